// Takes a form's save lock in a process of its own and holds it (renewing its lease) until
// killed: the other end of the save-lock tests.
//     savelock_holder <company database> <form name> <lease ms>
// Prints "taken" once it holds the lock, "busy" when it could not take it.

#include "core/SaveLock.h"
#include "platform/db/Connection.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    db::Connection cn;
    cn.open(args.at(1));
    SaveLock::setLeaseMs(args.at(3).toInt());
    SaveLock lock(args.at(2), &cn);
    QTextStream out(stdout);
    if (!lock.tryTake()) {
        out << "busy" << Qt::endl;
        return 1;
    }
    out << "taken" << Qt::endl;
    return app.exec();
}
