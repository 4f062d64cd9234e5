#include "app/Startup.h"
#include "core/mdlShaper.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tejora"));
    shaper::registerFontSubstitutions();
    return Startup::run(app);
}
