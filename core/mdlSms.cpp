#include "core/mdlSms.h"

#include "core/InstallationSettings.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/net/HttpGet.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextEdit>
#include <openssl/evp.h>

namespace {

constexpr char protectedTag[] = "enc1:";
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

struct CipherCtx {
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    ~CipherCtx() { EVP_CIPHER_CTX_free(ctx); }
};

}

namespace sms {

QString BuildUrl(const QString& templateUrl, const QString& userName, const QString& password, const QString& senderId,
    const QString& recipients, const QString& message)
{
    QString url = templateUrl;
    const std::pair<const char*, QString> fills[] = {
        { "=username", userName },
        { "=password", password },
        { "=senderid", senderId },
        { "=recipient", recipients },
        { "=Message", message },
    };
    for (const auto& [placeholder, value] : fills) {
        // The encoded value holds no "=" and so can never be taken for a later placeholder.
        url.replace(QString::fromLatin1(placeholder), QLatin1Char('=') + net::urlEncode(value), Qt::CaseInsensitive);
    }
    return url;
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

bool IsProtected(const QString& stored) { return stored.startsWith(QLatin1String(protectedTag)); }

QString ProtectPassword(const QString& password)
{
    const QByteArray key = InstallationSettings::secretKey();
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
    return QString::fromLatin1(protectedTag) + QString::fromLatin1((nonce + cipher + tag).toBase64());
}

QString UnprotectPassword(const QString& stored)
{
    if (!IsProtected(stored))
        return stored;
    const QByteArray data = QByteArray::fromBase64(stored.mid(int(sizeof(protectedTag) - 1)).toLatin1());
    const QByteArray key = InstallationSettings::secretKey();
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
    const QString ps = sms::UnprotectPassword(GetOption(QStringLiteral("ps")));
    const QString si = GetOption(QStringLiteral("si"));
    const QString api = GetOption(QStringLiteral("txtAPI"));
    if (un.isEmpty() || ps.isEmpty() || si.isEmpty()) {
        ui::MousePointer::set(vbDefault);
        ui::MsgBox::show(
            QStringLiteral("User Detail not found. Message sending failed."), vbCritical, QStringLiteral("Error!"));
        return;
    }
    setBoxText(txtStatus, QStringLiteral("Sending Text..."));
    const QString url = sms::BuildUrl(api, un, ps, si, strRecipients, strSmsText);
    const net::HttpReply reply = net::HttpGet::fetch(url, sms::TimeoutMs);
    QApplication::processEvents();
    ui::MousePointer::set(vbDefault);
    if (reply.errorNumber != 0 || reply.status == 0) {
        // The text never holds the address: its query carries the password.
        ui::MsgBox::show(QString::number(reply.errorNumber) + QStringLiteral(": ") + reply.errorText, vbCritical,
            QStringLiteral("Send Failed"));
        return;
    }
    for (const QString& line : sms::ReplyLines(reply.text, reply.status, strRecipients))
        appendLine(txtStatus, line);
}

void SendSmsAfterCommit(QWidget* txtStatus, const QString& strSmsText, const QString& strRecipients)
{
    objADO->RunAfterCommit([box = QPointer<QWidget>(txtStatus), strSmsText, strRecipients] {
        SendSms(box.data(), strSmsText, strRecipients);
    });
}
