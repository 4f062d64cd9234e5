// Long work of another machine, run in a process of its own: the other end of the tests of
// saves that wait for it.
//     longwork_holder <company database> <work name> <hold ms>
// Names the work (LongOperation), holds a write transaction for hold ms, commits and ends it;
// prints "running" once the work holds the database and "ended" after. With a hold of -1 it
// names the work, prints "running" and waits to be killed, holding no lock.

#include "core/LongOperation.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    db::Connection cn;
    cn.open(args.at(1));
    const int hold = args.at(3).toInt();
    QTextStream out(stdout);
    LongOperation work(args.at(2), &cn);
    if (hold < 0) {
        out << "running" << Qt::endl;
        return app.exec();
    }
    cn.beginTrans();
    cn.execute(QStringLiteral("UPDATE Defs SET strValue = strValue WHERE strOptionName = 'LONGWORK_TEST'"));
    out << "running" << Qt::endl;
    QThread::msleep(static_cast<unsigned long>(hold));
    cn.commitTrans();
    work.end();
    out << "ended" << Qt::endl;
    return 0;
}
