#include "masters/MastersWindows.h"

#include "masters/frmCreateUnits.h"

namespace {

template <class T>
void add(const std::function<void(const QString&, ui::FormRegistry::Factory)>& registerWindow, const char* command)
{
    ui::FormRegistry::registerForm<T>();
    if (registerWindow)
        registerWindow(QString::fromLatin1(command), [] { return ui::FormRegistry::instance<T>(); });
}

}

void registerMastersWindows(
    const std::function<void(const QString& command, ui::FormRegistry::Factory)>& registerWindow)
{
    add<frmCreateUnits>(registerWindow, "mnuDefineUnits");
}
