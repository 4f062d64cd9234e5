#include "app/GuardedApplication.h"
#include "app/Startup.h"
#include "core/mdlVariables.h"
#include "platform/ui/DesignFaces.h"

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tejora"));
    ui::registerFontSubstitutions();
    try {
        return Startup::run(app);
    } catch (const ProgramEnd& end) {
        return end.exitCode;
    } catch (...) {
        // Before the event loop runs (the login's load): shown, then the program ends.
        GuardedApplication::report();
        return 1;
    }
}
