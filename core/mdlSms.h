#pragma once
// Text messages through the company's SMS gateway: the account lives in Defs (un, ps, si,
// txtAPI), the password kept encrypted with the installation's secret key.

#include <QString>

class QWidget;

// Fills the placeholders of txtAPI, requests it and appends the gateway's verdict to
// txtStatus (a text box: QPlainTextEdit, QTextEdit or QLineEdit). Never throws for a failed
// request; the caller's work goes on.
void SendSms(QWidget* txtStatus, const QString& strSmsText, const QString& strRecipients);
// The same, run once the transaction open on objADO's connection commits (at once outside a
// transaction); a rollback sends nothing.
void SendSmsAfterCommit(QWidget* txtStatus, const QString& strSmsText, const QString& strRecipients);

namespace sms {

// The request address: each "=username", "=password", "=senderid", "=recipient" and
// "=Message" (any case, every occurrence) replaced by "=" and the percent-encoded value.
QString BuildUrl(const QString& templateUrl, const QString& userName, const QString& password, const QString& senderId,
    const QString& recipients, const QString& message);

// The lines a reply adds to the status box. A reply counts as sent only with a 2xx status.
QStringList ReplyLines(const QString& reply, int httpStatus, const QString& recipients);

// The stored form of the account password ("enc1:" + base64 of nonce, cipher text and tag).
// Empty when the installation's key is not available.
QString ProtectPassword(const QString& password);
// The password of a stored value: decrypted when protected (empty when it cannot be), else
// the value itself (an older plain password).
QString UnprotectPassword(const QString& stored);
bool IsProtected(const QString& stored);

// The request's time-out.
inline constexpr int TimeoutMs = 30000;

}
