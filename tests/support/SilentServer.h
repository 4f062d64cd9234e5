#pragma once
// A server on 127.0.0.1 that takes every connection and never answers: a gateway that hangs.

#include <QObject>
#include <QString>
#include <QTcpServer>

namespace testsupport {

class SilentServer : public QObject {
public:
    SilentServer()
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (m_server.nextPendingConnection())
                ++m_connections;
        });
    }
    bool listening() const { return m_server.isListening(); }
    int connections() const { return m_connections; }
    // http://127.0.0.1:<port> followed by pathAndQuery.
    QString url(const QString& pathAndQuery) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(pathAndQuery);
    }

private:
    QTcpServer m_server;
    int m_connections = 0;
};

}
