#pragma once
// Another machine on the same data folder, as a second process: the test executable started
// again with TEJORA_PEER_DATABASE set opens that database on a connection of its own, runs the
// statements of TEJORA_PEER_SQL (separated by a line holding ";" alone), each committed on its
// own, and ends before main() runs. A test source that starts peers includes this header.
//
//     QVERIFY(testsupport::runPeer(env.file(), { "INSERT INTO …", "UPDATE …" }));

#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace testsupport {

struct PeerChild {
    PeerChild()
    {
        const QByteArray path = qgetenv("TEJORA_PEER_DATABASE");
        if (path.isEmpty())
            return;
        int rc = 0;
        try {
            db::Connection c;
            c.open(QString::fromLocal8Bit(path), QString::fromUtf8(qgetenv("TEJORA_PEER_KEY")));
            const QString sql = QString::fromUtf8(qgetenv("TEJORA_PEER_SQL"));
            for (const QString& statement : sql.split(QStringLiteral("\n;\n"), Qt::SkipEmptyParts))
                c.execute(statement);
        } catch (const std::exception& e) {
            std::fputs(e.what(), stderr);
            rc = 3;
        }
        std::fflush(nullptr);
        std::_Exit(rc);
    }
};
inline const PeerChild peerChild;

// Starts the statements in another process on the database at path and returns at once: the
// peer may be left waiting on a lock the test holds.
inline std::unique_ptr<QProcess> startPeer(const QString& path, const QStringList& statements, const QString& key = {})
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TEJORA_PEER_DATABASE"), path);
    env.insert(QStringLiteral("TEJORA_PEER_KEY"), key);
    env.insert(QStringLiteral("TEJORA_PEER_SQL"), statements.join(QStringLiteral("\n;\n")));
    process->setProcessEnvironment(env);
    process->start(QCoreApplication::applicationFilePath(), {});
    return process;
}

// True when the peer ended, every statement run.
inline bool peerSucceeded(QProcess& process)
{
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(30000))
        return false;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("peer process failed: %s", process.readAllStandardError().constData());
        return false;
    }
    return true;
}

// Runs the statements in another process on the database at path; true when every one ran.
inline bool runPeer(const QString& path, const QStringList& statements, const QString& key = {})
{
    return peerSucceeded(*startPeer(path, statements, key));
}

}
