#include "platform/net/HttpGet.h"
#include "tests/support/TestMain.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <optional>

namespace {

// A one-page HTTP server on 127.0.0.1 that answers each request with a set status and
// body, or keeps silent to let the client time out.
class LocalServer : public QObject {
public:
    int status = 200;
    QByteArray body = "OK";
    QByteArray contentType = "text/plain; charset=utf-8";
    bool silent = false;
    QByteArray lastRequestLine;

    LocalServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }

    QString url(const QString& pathAndQuery) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery);
    }

private:
    QTcpServer m_server;
    QByteArray m_buffer;

    void serve(QTcpSocket* socket)
    {
        m_buffer += socket->readAll();
        if (!m_buffer.contains("\r\n\r\n"))
            return;
        lastRequestLine = m_buffer.left(m_buffer.indexOf("\r\n"));
        m_buffer.clear();
        if (silent)
            return;
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(status) + " Status\r\n";
        reply += "Content-Type: " + contentType + "\r\n";
        reply += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n";
        reply += body;
        socket->write(reply);
        socket->disconnectFromHost();
    }
};

}

class tst_HttpGet : public QObject {
    Q_OBJECT

private slots:
    void replyTextArrives()
    {
        LocalServer server;
        server.body = QStringLiteral("Message Submitted ₹").toUtf8();
        const net::HttpReply reply = net::HttpGet::fetch(server.url(QStringLiteral("/send?x=1")), 5000);
        QVERIFY2(reply.ok, qPrintable(reply.errorText));
        QCOMPARE(reply.status, 200);
        QCOMPARE(reply.text, QStringLiteral("Message Submitted ₹"));
        QCOMPARE(reply.errorText, QString());
        QCOMPARE(reply.errorNumber, 0);
        QCOMPARE(server.lastRequestLine, QByteArray("GET /send?x=1 HTTP/1.1"));
    }

    void parametersArriveEncoded()
    {
        LocalServer server;
        const QString message = QStringLiteral("Bill 12 & 13 = ₹500 paid");
        const QString url = server.url(QStringLiteral("/api?user=a&msg=") + net::urlEncode(message));
        QVERIFY(net::HttpGet::fetch(url, 5000).ok);
        const QByteArray query = server.lastRequestLine.split(' ').at(1);
        const QByteArray sent = query.mid(query.indexOf("msg=") + 4);
        QCOMPARE(QString::fromUtf8(QByteArray::fromPercentEncoding(sent)), message);
        QVERIFY(!sent.contains('&'));
        QVERIFY(!sent.contains(' '));
    }

    void urlEncode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("encoded");
        QTest::newRow("plain") << "abc123"
                               << "abc123";
        QTest::newRow("blank") << "a b"
                               << "a%20b";
        QTest::newRow("ampersand and equals") << "a&b=c"
                                              << "a%26b%3Dc";
        QTest::newRow("plus and percent") << "1+1%"
                                          << "1%2B1%25";
        QTest::newRow("utf-8") << QStringLiteral("₹") << "%E2%82%B9";
        QTest::newRow("unreserved kept") << "-._~"
                                         << "-._~";
    }

    void urlEncode()
    {
        QFETCH(QString, text);
        QFETCH(QString, encoded);
        QCOMPARE(net::urlEncode(text), encoded);
    }

    void errorStatusIsNoSuccess()
    {
        LocalServer server;
        server.status = 404;
        server.body = "Not here";
        const QString url = server.url(QStringLiteral("/send?password=Secret123"));
        const net::HttpReply reply = net::HttpGet::fetch(url, 5000);
        QVERIFY(!reply.ok);
        QCOMPARE(reply.status, 404);
        QCOMPARE(reply.text, QStringLiteral("Not here"));
        QCOMPARE(reply.errorNumber, 0); // a reply arrived: the caller reads its text
        QVERIFY(!reply.errorText.isEmpty());
        QVERIFY(!reply.errorText.contains(QLatin1String("Secret123")));
    }

    void silentServerTimesOut()
    {
        LocalServer server;
        server.silent = true;
        const QString url = server.url(QStringLiteral("/send?password=Secret123"));
        const net::HttpReply reply = net::HttpGet::fetch(url, 300);
        QVERIFY(!reply.ok);
        QCOMPARE(reply.status, 0);
        QCOMPARE(reply.errorText, QStringLiteral("The server did not answer in time."));
        QCOMPARE(reply.errorNumber, int(0x80072EE2));
    }

    // The request without waiting: the call returns at once, the reply or the time-out comes
    // later on this thread, and nothing comes once the context has gone.
    void fetchLaterReportsAfterwards_data()
    {
        QTest::addColumn<bool>("silent");
        QTest::newRow("answered") << false;
        QTest::newRow("silent") << true;
    }
    void fetchLaterReportsAfterwards()
    {
        QFETCH(bool, silent);
        LocalServer server;
        server.silent = silent;
        QObject context;
        std::optional<net::HttpReply> reply;
        QElapsedTimer clock;
        clock.start();
        net::HttpGet::fetchLater(
            server.url(QStringLiteral("/send?x=1")), 300, &context, [&reply](const net::HttpReply& r) { reply = r; });
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!reply);
        QTRY_VERIFY(reply.has_value());
        QCOMPARE(reply->ok, !silent);
        QCOMPARE(reply->text, silent ? QString() : QStringLiteral("OK"));
        QCOMPARE(reply->errorNumber, silent ? int(0x80072EE2) : 0);

        bool called = false;
        {
            QObject gone;
            net::HttpGet::fetchLater(server.url(QStringLiteral("/send?x=2")), 300, &gone,
                [&called](const net::HttpReply&) { called = true; });
        }
        QTest::qWait(600);
        QVERIFY(!called);
    }

    void refusedConnectionKeepsTheUrlOut()
    {
        quint16 port;
        {
            QTcpServer closed;
            closed.listen(QHostAddress::LocalHost, 0);
            port = closed.serverPort();
        }
        const QString url = QStringLiteral("http://127.0.0.1:%1/send?password=Secret123").arg(port);
        const net::HttpReply reply = net::HttpGet::fetch(url, 5000);
        QVERIFY(!reply.ok);
        QVERIFY(!reply.errorText.isEmpty());
        QVERIFY(!reply.errorText.contains(QLatin1String("Secret123")));
        QVERIFY(!reply.errorText.contains(QLatin1String("127.0.0.1")));
        QCOMPARE(reply.errorNumber, int(0x80072EFD));
    }

    void otherSchemesAreRefused_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("errorNumber");
        const int unrecognised = int(0x80072EE6);
        const int invalid = int(0x80072EE5);
        QTest::newRow("file") << "file:///etc/passwd" << unrecognised;
        QTest::newRow("ftp") << "ftp://127.0.0.1/x?password=Secret123" << unrecognised;
        QTest::newRow("data") << "data:text/plain,hello" << unrecognised;
        QTest::newRow("no scheme") << "127.0.0.1/send" << invalid;
        QTest::newRow("no host") << "http:///send" << invalid;
        QTest::newRow("empty") << "" << invalid;
    }

    void otherSchemesAreRefused()
    {
        QFETCH(QString, url);
        QFETCH(int, errorNumber);
        const net::HttpReply reply = net::HttpGet::fetch(url, 1000);
        QCOMPARE(reply.errorNumber, errorNumber);
        QVERIFY(!reply.ok);
        QCOMPARE(reply.status, 0);
        QCOMPARE(reply.text, QString());
        QVERIFY(!reply.errorText.isEmpty());
        QVERIFY(!reply.errorText.contains(QLatin1String("Secret123")));
    }
};

TEJORA_TEST(tst_HttpGet)
#include "tst_HttpGet.moc"
