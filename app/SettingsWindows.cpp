#include "app/SettingsWindows.h"

#include "app/frmAboutUs.h"
#include "app/frmBackupAndRestore.h"
#include "app/frmManageCustomMenu.h"
#include "app/frmOptions.h"
#include "app/frmUserDetail.h"

void registerSettingsWindows(const std::function<void(const QString&, ui::FormRegistry::Factory)>& registerWindow)
{
    using R = ui::FormRegistry;
    const struct {
        const char* command;
        ui::FormRegistry::Factory factory;
    } rows[] = {
        { "mnuOptions", [] { return R::instance<frmOptions>(); } },
        { "mnuSMSUserDetail", [] { return R::instance<frmUserDetail>(); } },
        { "mnuManageCustomMenu", [] { return R::instance<frmManageCustomMenu>(); } },
        { "mnuBackupAndRestore", [] { return R::instance<frmBackupAndRestore>(); } },
        { "mnuAboutUs", [] { return R::instance<frmAboutUs>(); } },
    };
    for (const auto& row : rows)
        registerWindow(QString::fromLatin1(row.command), row.factory);
    // The main window's close opens the backup dialog by name.
    R::registerForm<frmBackupAndRestore>();
}
