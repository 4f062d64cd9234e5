#include "production/ProductionWindows.h"

#include "production/frmEnterWaste.h"
#include "production/frmMarkAbsents.h"
#include "production/frmRecordPathai.h"

void registerProductionWindows(
    const std::function<void(const QString& command, ui::FormRegistry::Factory)>& registerWindow)
{
    ui::FormRegistry::registerForm<frmRecordPathai>();
    ui::FormRegistry::registerForm<frmEnterWaste>();
    ui::FormRegistry::registerForm<frmMarkAbsents>();
    if (!registerWindow)
        return;
    registerWindow(QStringLiteral("mnuPathai"), [] { return ui::FormRegistry::instance<frmRecordPathai>(); });
    registerWindow(QStringLiteral("mnuKharaba"), [] { return ui::FormRegistry::instance<frmEnterWaste>(); });
    registerWindow(QStringLiteral("mnuMarkAbsents"), [] { return ui::FormRegistry::instance<frmMarkAbsents>(); });
}
