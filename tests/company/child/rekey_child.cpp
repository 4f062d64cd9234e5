// Runs a change of the database key in a process of its own and kills itself (SIGKILL: no
// clean-up of any kind) right after the given step, as a power cut or a killed program would
// stop it. TEJORA_HOME names the program folder.
//     rekey_child <data folder> <old key> <new key> <step, 1-based; 0 = run to the end>
// Prints each step as it is done.

#include "app/DatabaseRekey.h"

#include <QCoreApplication>
#include <QTextStream>

#include <csignal>
#include <stdexcept>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    const int stopAt = args.at(4).toInt();
    int done = 0;
    QTextStream out(stdout);
    try {
        DatabaseRekey::changeKey(args.at(1), args.at(2), args.at(3), {}, [&](const QString& step) {
            out << step << Qt::endl;
            if (++done == stopAt)
                std::raise(SIGKILL);
        });
    } catch (const std::exception& e) {
        out << "failed: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}
