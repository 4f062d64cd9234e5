#pragma once
// Text messages through the company's SMS gateway: the account lives in Defs (un, ps, si,
// txtAPI), the password kept encrypted under the installation's database key, which every
// machine of the installation holds.

#include <QString>

class QWidget;

// Fills the placeholders of txtAPI and requests it, under the hourglass, waiting for the gateway
// at most the time limit: its verdict is appended to txtStatus (a text box: QPlainTextEdit,
// QTextEdit or QLineEdit); a failure, a gateway silent past the limit included, is shown in one
// message. Returns normally either way, so the caller's work goes on.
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

// The stored form of the account password: "enc2:" + base64 of nonce, cipher text and tag,
// under a key derived from the installation's database key; without a database key "enc1:",
// under this machine's own secret key. Empty when no key is available.
QString ProtectPassword(const QString& password);
// The password of a stored value: decrypted when protected (empty when it cannot be), else
// the value itself (an older plain password).
QString UnprotectPassword(const QString& stored);
bool IsProtected(const QString& stored);
// A protected value that this machine cannot decrypt (saved under another key).
bool IsUnreadable(const QString& stored);
// The stored value as every machine of the installation reads it: a plain or machine-keyed
// password readable here is protected under the database key; anything else is returned as is.
QString Reprotected(const QString& stored);

// The request's time limit, 10 seconds: a gateway that does not answer is given up then.
// Tests shorten it.
int TimeoutMs();
void SetTimeoutMs(int ms);
}
