#include "platform/net/HttpGet.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace net {

namespace {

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

HttpReply HttpGet::fetch(const QString& url, int timeoutMs)
{
    HttpReply result;
    const QUrl target(url, QUrl::StrictMode);
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || target.host().isEmpty()) {
        result.errorText = QStringLiteral("The address is not valid.");
        return result;
    }
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        result.errorText = QStringLiteral("Only http and https addresses can be fetched.");
        return result;
    }

    QNetworkAccessManager manager;
    QNetworkRequest request(target);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(timeoutMs);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    bool timedOut = false;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        reply->abort();
    });
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer.stop();

    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isOpen())
        result.text = decodeBody(reply->readAll(), reply->header(QNetworkRequest::ContentTypeHeader).toString());
    const QNetworkReply::NetworkError error = reply->error();
    if (timedOut || error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) {
        result.errorText = QStringLiteral("The server did not answer in time.");
    } else if (error != QNetworkReply::NoError && result.status == 0) {
        // Qt's own error strings may quote the URL; describe the failure by its kind only.
        switch (error) {
        case QNetworkReply::ConnectionRefusedError:
            result.errorText = QStringLiteral("The server refused the connection.");
            break;
        case QNetworkReply::HostNotFoundError:
            result.errorText = QStringLiteral("The server was not found.");
            break;
        case QNetworkReply::RemoteHostClosedError:
            result.errorText = QStringLiteral("The server closed the connection.");
            break;
        case QNetworkReply::SslHandshakeFailedError:
            result.errorText = QStringLiteral("The secure connection could not be made.");
            break;
        default:
            result.errorText = QStringLiteral("The request failed (network error %1).").arg(int(error));
            break;
        }
    } else if (result.status < 200 || result.status > 299) {
        result.errorText = QStringLiteral("The server answered with status %1.").arg(result.status);
    }
    result.ok = result.errorText.isEmpty();
    return result;
}

QString urlEncode(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

}
