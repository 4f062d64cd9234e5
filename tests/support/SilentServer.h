#pragma once
// Gateways on 127.0.0.1 that never answer: SilentServer takes every connection and never
// answers; UnreachableServer never completes a connection (its queue of waiting connections is
// kept full, so the system drops each new attempt and the caller waits as for a gateway that is
// switched off).

#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

class UnreachableServer {
public:
    UnreachableServer()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address {};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0
            || ::listen(m_listener, 0) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
        // Never accepted: these fill the queue, and every later attempt waits unanswered.
        for (int i = 0; i < 2; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (filler >= 0)
                ::connect(filler, reinterpret_cast<sockaddr*>(&address), size);
            m_fillers << filler;
        }
    }
    ~UnreachableServer()
    {
        for (int fd : m_fillers)
            if (fd >= 0)
                ::close(fd);
        if (m_listener >= 0)
            ::close(m_listener);
    }
    UnreachableServer(const UnreachableServer&) = delete;
    UnreachableServer& operator=(const UnreachableServer&) = delete;

    bool listening() const { return m_port != 0; }
    QString url(const QString& pathAndQuery) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(pathAndQuery);
    }

private:
    int m_listener = -1;
    QList<int> m_fillers;
    quint16 m_port = 0;
};
}
