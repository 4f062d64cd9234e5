#include "core/mdlSms.h"

#include "core/InstallationSettings.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/net/HttpGet.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextEdit>
#include <openssl/evp.h>

namespace {

constexpr char machineTag[] = "enc1:"; // this machine's own secret key
constexpr char protectedTag[] = "enc2:"; // the installation's database key
constexpr int nonceSize = 12;
constexpr int tagSize = 16;
// Binds the cipher text to its use: a value copied to another key does not decrypt.
constexpr char associated[] = "Defs/ps";

QString boxText(QWidget* box)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        return plain->toPlainText();
    if (auto* rich = qobject_cast<QTextEdit*>(box))
        return rich->toPlainText();
    if (auto* line = qobject_cast<QLineEdit*>(box))
        return line->text();
    return box ? box->property("Text").toString() : QString();
}

void setBoxText(QWidget* box, const QString& text)
{
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(box))
        rich->setPlainText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (box)
        box->setProperty("Text", text);
}

void appendLine(QWidget* box, const QString& line) { setBoxText(box, boxText(box) + QStringLiteral("\r\n") + line); }

// The key of the stored password: derived from the database key, which every machine of the
// installation holds; this machine's own key when the installation has none.
QByteArray installationKey()
{
    const QByteArray password = InstallationSettings::databasePassword().toUtf8();
    if (password.isEmpty())
        return QByteArray();
    static QByteArray cachedFor, cached;
    if (password == cachedFor && !cached.isEmpty())
        return cached;
    static const char salt[] = "Tejora/Defs/ps";
    QByteArray key(32, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), reinterpret_cast<const unsigned char*>(salt),
            int(sizeof(salt) - 1), 100000, EVP_sha256(), int(key.size()), reinterpret_cast<unsigned char*>(key.data()))
        != 1)
        return QByteArray();
    cachedFor = password;
    cached = key;
    return key;
}

struct CipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

}

namespace sms {

namespace {
    int timeoutMs = 10000;
}

int TimeoutMs() { return timeoutMs; }

void SetTimeoutMs(int ms) { timeoutMs = ms; }

QString BuildUrl(const QString& templateUrl, const QString& userName, const QString& password, const QString& senderId,
    const QString& recipients, const QString& message)
{
    // One pass over the template: a filled value is never searched again, so a value that begins
    // with a placeholder's word ("=" + "Message1") stays as it is.
    static const QRegularExpression placeholders(
        QStringLiteral("=(username|password|senderid|recipient|Message)"), QRegularExpression::CaseInsensitiveOption);
    QString url;
    qsizetype from = 0;
    for (auto it = placeholders.globalMatch(templateUrl); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString word = m.captured(1).toLower();
        const QString& value = word == QLatin1String("username") ? userName
            : word == QLatin1String("password")                  ? password
            : word == QLatin1String("senderid")                  ? senderId
            : word == QLatin1String("recipient")                 ? recipients
                                                                 : message;
        url += templateUrl.mid(from, m.capturedStart() - from) + QLatin1Char('=') + net::urlEncode(value);
        from = m.capturedEnd();
    }
    return url + templateUrl.mid(from);
}

QStringList ReplyLines(const QString& reply, int httpStatus, const QString& recipients)
{
    const bool accepted = httpStatus >= 200 && httpStatus < 300;
    const QString sent = QStringLiteral("Sent Successfully To: ") + recipients;
    const QString failed = QStringLiteral("Message sending failed!");
    auto has = [&reply](const char* text) { return reply.contains(QString::fromLatin1(text), Qt::CaseInsensitive); };
    if (has("Sent Successfully") || reply.left(3).compare(QStringLiteral("\nbb"), Qt::CaseInsensitive) == 0) {
        if (accepted)
            return { sent };
    } else if (has("Please enter Username or Password.")) {
        return { QStringLiteral("Incorrect Username or Password."), failed };
    } else if (has("Invalid Senderid!!")) {
        return { QStringLiteral("Invalid Sender ID."), failed };
    } else if (has("Invalid Mobile Number")) {
        return { QStringLiteral("Sending failed...."), reply };
    } else {
        for (const char* text : { "Message is blank", "Invalid Username and Password", "Account is Expire",
                 "You have Exceeded your SMS Limit", "Invalid SenderID" })
            if (has(text))
                return { QString::fromLatin1(text), failed };
        if (accepted)
            return { sent };
    }
    return { QStringLiteral("Sending failed...."),
        QStringLiteral("The gateway answered with status %1.").arg(httpStatus), failed };
}

bool IsProtected(const QString& stored)
{
    return stored.startsWith(QLatin1String(protectedTag)) || stored.startsWith(QLatin1String(machineTag));
}

bool IsUnreadable(const QString& stored) { return IsProtected(stored) && UnprotectPassword(stored).isEmpty(); }

QString Reprotected(const QString& stored)
{
    if (stored.isEmpty() || stored.startsWith(QLatin1String(protectedTag)) || installationKey().isEmpty())
        return stored.isEmpty() || IsProtected(stored) ? stored : ProtectPassword(stored);
    const QString password = UnprotectPassword(stored);
    if (password.isEmpty())
        return stored;
    const QString again = ProtectPassword(password);
    return again.isEmpty() ? stored : again;
}

QString ProtectPassword(const QString& password)
{
    QByteArray key = installationKey();
    const char* prefix = protectedTag;
    if (key.isEmpty()) {
        key = InstallationSettings::secretKey();
        prefix = machineTag;
    }
    if (key.size() != 32)
        return QString();
    QByteArray nonce(nonceSize, Qt::Uninitialized);
    for (int i = 0; i < nonceSize; ++i)
        nonce[i] = char(QRandomGenerator::system()->bounded(256));
    const QByteArray plain = password.toUtf8();
    QByteArray cipher(plain.size() + 16, Qt::Uninitialized);
    QByteArray tag(tagSize, Qt::Uninitialized);
    CipherCtx c;
    int len = 0, total = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(nonce.constData());
    if (!c.ctx || EVP_EncryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) != 1
        || EVP_EncryptInit_ex(c.ctx, nullptr, nullptr, k, iv) != 1
        || EVP_EncryptUpdate(
               c.ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(associated), int(sizeof(associated) - 1))
            != 1
        || EVP_EncryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(cipher.data()), &len,
               reinterpret_cast<const unsigned char*>(plain.constData()), int(plain.size()))
            != 1)
        return QString();
    total = len;
    if (EVP_EncryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(cipher.data()) + total, &len) != 1)
        return QString();
    total += len;
    cipher.truncate(total);
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, tagSize, tag.data()) != 1)
        return QString();
    return QString::fromLatin1(prefix) + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

QString UnprotectPassword(const QString& stored)
{
    if (!IsProtected(stored))
        return stored;
    const QByteArray data = QByteArray::fromBase64(stored.mid(int(sizeof(protectedTag) - 1)).toLatin1());
    const QByteArray key
        = stored.startsWith(QLatin1String(protectedTag)) ? installationKey() : InstallationSettings::secretKey();
    if (key.size() != 32 || data.size() < nonceSize + tagSize)
        return QString();
    const QByteArray nonce = data.left(nonceSize);
    const QByteArray cipher = data.mid(nonceSize, data.size() - nonceSize - tagSize);
    QByteArray tag = data.right(tagSize);
    QByteArray plain(cipher.size() + 16, Qt::Uninitialized);
    CipherCtx c;
    int len = 0, total = 0;
    const auto* k = reinterpret_cast<const unsigned char*>(key.constData());
    const auto* iv = reinterpret_cast<const unsigned char*>(nonce.constData());
    if (!c.ctx || EVP_DecryptInit_ex(c.ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1
        || EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_IVLEN, nonceSize, nullptr) != 1
        || EVP_DecryptInit_ex(c.ctx, nullptr, nullptr, k, iv) != 1
        || EVP_DecryptUpdate(
               c.ctx, nullptr, &len, reinterpret_cast<const unsigned char*>(associated), int(sizeof(associated) - 1))
            != 1
        || EVP_DecryptUpdate(c.ctx, reinterpret_cast<unsigned char*>(plain.data()), &len,
               reinterpret_cast<const unsigned char*>(cipher.constData()), int(cipher.size()))
            != 1)
        return QString();
    total = len;
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, tagSize, tag.data()) != 1
        || EVP_DecryptFinal_ex(c.ctx, reinterpret_cast<unsigned char*>(plain.data()) + total, &len) != 1)
        return QString(); // another installation's key, or a damaged value
    total += len;
    plain.truncate(total);
    return QString::fromUtf8(plain);
}

}

void SendSms(QWidget* txtStatus, const QString& strSmsText, const QString& strRecipients)
{
    ui::MousePointer::set(vbHourglass);
    const QString un = GetOption(QStringLiteral("un"));
    const QString stored = GetOption(QStringLiteral("ps"));
    const QString ps = sms::UnprotectPassword(stored);
    const QString si = GetOption(QStringLiteral("si"));
    const QString api = GetOption(QStringLiteral("txtAPI"));
    if (sms::IsUnreadable(stored)) {
        ui::MsgBox::show(QStringLiteral("The SMS password was saved under another key and cannot be read on this "
                                        "machine. Enter it again in User Detail. Message sending failed."),
            vbCritical, QStringLiteral("Error!"));
        ui::MousePointer::set(vbDefault);
        return;
    }
    if (un.isEmpty() || ps.isEmpty() || si.isEmpty()) {
        ui::MsgBox::show(
            QStringLiteral("User Detail not found. Message sending failed."), vbCritical, QStringLiteral("Error!"));
        ui::MousePointer::set(vbDefault);
        return;
    }
    // A password only this machine could read is kept from now on under the installation's key.
    if (const QString shared = sms::Reprotected(stored); shared != stored) {
        try {
            SaveOption(QStringLiteral("ps"), shared);
        } catch (...) {
            // Kept as it was; it is tried again with the next message.
        }
    }
    setBoxText(txtStatus, QStringLiteral("Sending Text..."));
    const QString url = sms::BuildUrl(api, un, ps, si, strRecipients, strSmsText);
    QPointer<QWidget> box(txtStatus);
    // The clerk waits for the gateway's answer, at most the time limit; only repaints run meanwhile.
    const net::HttpReply reply = net::HttpGet::fetch(url, sms::TimeoutMs());
    if (reply.errorNumber != 0 || reply.status == 0) {
        ui::MousePointer::set(vbDefault);
        // The text never holds the address: its query carries the password.
        ui::MsgBox::show(QString::number(reply.errorNumber) + QStringLiteral(": ") + reply.errorText, vbCritical,
            QStringLiteral("Send Failed"));
        return;
    }
    if (box) {
        for (const QString& line : sms::ReplyLines(reply.text, reply.status, strRecipients))
            appendLine(box.data(), line);
    }
    ui::MousePointer::set(vbDefault);
}

void SendSmsAfterCommit(QWidget* txtStatus, const QString& strSmsText, const QString& strRecipients)
{
    objADO->RunAfterCommit([box = QPointer<QWidget>(txtStatus), strSmsText, strRecipients] {
        SendSms(box.data(), strSmsText, strRecipients);
    });
}
