#include "app/GuardedApplication.h"

#include "core/mdlMessages.h"
#include "core/mdlVariables.h"

#include <QtGlobal>

namespace {

// A handler that throws again while its message is up (a paint handler repaints under the
// box) would stack boxes without end; those are logged instead.
int reportsShowing = 0;

}

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramEnd&) {
        // The quit is already asked for; the event loops end on their own.
        return true;
    } catch (...) {
        report();
        return true;
    }
}

void GuardedApplication::report()
{
    const std::exception_ptr error = std::current_exception();
    if (reportsShowing > 0) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            qWarning("Error while an error message is shown: %s", e.what());
        } catch (...) {
            qWarning("Error while an error message is shown");
        }
        return;
    }
    ++reportsShowing;
    try {
        ShowErrorMessage(error);
    } catch (...) {
        qWarning("The error message could not be shown");
    }
    --reportsShowing;
}
