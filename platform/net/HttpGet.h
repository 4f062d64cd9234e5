#pragma once
// A synchronous HTTP GET with a timeout, for the SMS gateway. The reply's text goes back
// to the caller; the error text never holds the URL, whose query carries the account's
// password.

#include <QString>

#include <functional>

class QObject;

namespace net {

struct HttpReply {
    bool ok = false; // a reply arrived with a 2xx status
    int status = 0; // HTTP status, 0 when no reply arrived
    QString text; // the reply's body, whatever the status (UTF-8 unless the server says otherwise)
    // Why no reply arrived, as the request object numbered it (0x80072EE2 timed out,
    // 0x80072EFD no connection …, shown signed); 0 when a reply arrived, even one with an
    // error status. A gateway's own failure texts come with a reply, so callers that
    // classify the text check this number, not ok.
    int errorNumber = 0;
    QString errorText; // why it failed, without the URL; "" when ok
};

class HttpGet {
public:
    // Waits in a local event loop for at most timeoutMs. Only http and https are fetched.
    static HttpReply fetch(const QString& url, int timeoutMs = 30000);
    // The same request without waiting: done runs on this thread when the reply, a failure or
    // the time-out comes, unless context has gone by then. Input goes on meanwhile.
    static void fetchLater(const QString& url, int timeoutMs, QObject* context, std::function<void(HttpReply)> done);
};

// Percent-encoded UTF-8 for a query value: blanks, "&" and "=" arrive intact at the server.
QString urlEncode(const QString& text);

}
