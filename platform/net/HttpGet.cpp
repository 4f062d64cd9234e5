#include "platform/net/HttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <utility>

namespace net {

namespace {

    // The request object's numbers for failures before any reply (0x80072EE2 …), as Err shows them.
    constexpr int errorTimedOut = int(0x80072EE2);
    constexpr int errorInvalidUrl = int(0x80072EE5);
    constexpr int errorUnrecognisedScheme = int(0x80072EE6);
    constexpr int errorNameNotResolved = int(0x80072EE7);
    constexpr int errorCannotConnect = int(0x80072EFD);
    constexpr int errorConnectionReset = int(0x80072EFE);
    constexpr int errorSecureFailure = int(0x80072F8F);

    // The failures told apart by their kind; any other is described by Qt's number.
    struct Failure {
        QNetworkReply::NetworkError error;
        int number;
        const char* text;
    };
    constexpr Failure failures[] = {
        {QNetworkReply::ConnectionRefusedError, errorCannotConnect, "The server refused the connection."},
        {QNetworkReply::HostNotFoundError, errorNameNotResolved, "The server was not found."},
        {QNetworkReply::RemoteHostClosedError, errorConnectionReset, "The server closed the connection."},
        {QNetworkReply::SslHandshakeFailedError, errorSecureFailure, "The secure connection could not be made."},
    };

    QString decodeBody(const QByteArray& body, const QString& contentType)
    {
        const qsizetype at = contentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
        if (at >= 0) {
            QString charset = contentType.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed();
            charset.remove(QLatin1Char('"'));
            QStringDecoder decoder(charset.toLatin1().constData());
            if (decoder.isValid())
                return decoder.decode(body);
        }
        return QString::fromUtf8(body);
    }

}

namespace {

    // A reply refused before any request: only http and https addresses with a host.
    bool refusedAddress(const QUrl& target, HttpReply& result)
    {
        const QString scheme = target.scheme().toLower();
        const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
        if (!scheme.isEmpty() && !web) {
            result.errorNumber = errorUnrecognisedScheme;
            result.errorText = QStringLiteral("Only http and https addresses can be fetched.");
            return true;
        }
        if (!web || !target.isValid() || target.host().isEmpty()) {
            result.errorNumber = errorInvalidUrl;
            result.errorText = QStringLiteral("The address is not valid.");
            return true;
        }
        return false;
    }

    QNetworkRequest requestOf(const QUrl& target)
    {
        QNetworkRequest request(target);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        return request;
    }

    HttpReply timedOutReply()
    {
        HttpReply result;
        result.errorNumber = errorTimedOut;
        result.errorText = QStringLiteral("The server did not answer in time.");
        return result;
    }

    HttpReply resultOf(QNetworkReply* reply, bool timedOut)
    {
        const QNetworkReply::NetworkError error = reply->error();
        if (timedOut || error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError)
            return timedOutReply();
        HttpReply result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->isOpen())
            result.text = decodeBody(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString());
        if (error != QNetworkReply::NoError && result.status == 0) {
            // Qt's own error strings may quote the URL; describe the failure by its kind only.
            result.errorNumber = errorCannotConnect;
            result.errorText = QStringLiteral("The request failed (network error %1).").arg(int(error));
            for (const Failure& f : failures) {
                if (f.error == error) {
                    result.errorNumber = f.number;
                    result.errorText = QString::fromLatin1(f.text);
                    break;
                }
            }
        } else if (result.status < 200 || result.status > 299) {
            if (result.status == 0)
                result.errorNumber = errorCannotConnect;
            result.errorText = QStringLiteral("The server answered with status %1.").arg(result.status);
        }
        result.ok = result.errorText.isEmpty();
        return result;
    }

}

HttpReply HttpGet::fetch(const QString& url, int timeoutMs)
{
    HttpReply result;
    const QUrl target(url, QUrl::StrictMode);
    if (refusedAddress(target, result))
        return result;

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(requestOf(target)));

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    // The limit ends the wait itself, whether or not the network layer has let go of the
    // request by then (a connection still being made).
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
        loop.quit();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();
    return resultOf(reply.get(), timedOut);
}

void HttpGet::fetchLater(const QString& url, int timeoutMs, QObject* context, std::function<void(HttpReply)> done)
{
    HttpReply refused;
    const QUrl target(url, QUrl::StrictMode);
    if (refusedAddress(target, refused)) {
        // Still later, as a reply would come.
        QTimer::singleShot(0, context, [done, refused] { done(refused); });
        return;
    }
    // The manager lives as long as its one request; the context only decides whether done runs.
    auto* manager = new QNetworkAccessManager;
    QNetworkReply* reply = manager->get(requestOf(target));
    // Whichever comes first, the reply or the limit, is reported, and only once.
    auto reported = std::make_shared<bool>(false);
    QPointer<QObject> alive(context);
    auto report = [manager, reported, alive, done](const HttpReply& result) {
        if (std::exchange(*reported, true))
            return;
        manager->deleteLater();
        if (alive)
            done(result);
    };
    QObject::connect(reply, &QNetworkReply::finished, manager, [reply, report] { report(resultOf(reply, false)); });
    auto* timer = new QTimer(manager);
    timer->setSingleShot(true);
    // At the limit the request is given up and said so at once, not when the network layer
    // lets go of a connection still being made.
    QObject::connect(timer, &QTimer::timeout, manager, [manager, reply, reported, report] {
        if (*reported)
            return;
        QObject::disconnect(reply, &QNetworkReply::finished, manager, nullptr); // the abort's own finish
        reply->abort();
        report(timedOutReply());
    });
    timer->start(timeoutMs);
}

QString urlEncode(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}
