/*
 * Connections are served by signal handlers, so requests and lastRequest change only while the
 * owning thread's event loop runs.
 */
#pragma once
// A local SMS gateway that counts the requests it answers and keeps the last one.

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

class SmsGateway : public QObject {
public:
    int requests = 0;
    QByteArray lastRequest;
    SmsGateway()
    {
        // No port is given, so the system picks a free one, which api() reads back.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray request = s->readAll();
                    if (!request.contains("\r\n\r\n"))
                        return;
                    ++requests;
                    lastRequest = request;
                    // Content-Length must match the body: "Sent" is 4 bytes.
                    s->write("HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nSent");
                    // Closes only after the pending reply has been written.
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString api() const
    {
        return QStringLiteral("http://127.0.0.1:%1/send?to=recipient&text=Message").arg(server.serverPort());
    }

private:
    QTcpServer server;
};
