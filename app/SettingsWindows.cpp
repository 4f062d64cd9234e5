#include "app/SettingsWindows.h"

#include "app/frmAboutUs.h"
#include "app/frmBackupAndRestore.h"
#include "app/frmManageCustomMenu.h"
#include "app/frmOptions.h"
#include "app/frmUserDetail.h"

const QList<WindowRow>& settingsWindows()
{
    // The main window's close opens the backup dialog by name as well.
    static const QList<WindowRow> rows = {
        WindowRow::form<frmOptions>("mnuOptions"),
        WindowRow::form<frmUserDetail>("mnuSMSUserDetail"),
        WindowRow::form<frmManageCustomMenu>("mnuManageCustomMenu"),
        WindowRow::form<frmBackupAndRestore>("mnuBackupAndRestore"),
        WindowRow::form<frmAboutUs>("mnuAboutUs"),
    };
    return rows;
}
