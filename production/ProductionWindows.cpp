#include "production/ProductionWindows.h"

#include "production/frmEnterWaste.h"
#include "production/frmKachiDhuhaiMethod2.h"
#include "production/frmMarkAbsents.h"
#include "production/frmRecordPathai.h"

const QList<WindowRow>& productionWindows()
{
    static const QList<WindowRow> rows = {
        WindowRow::form<frmRecordPathai>("mnuPathai"),
        WindowRow::form<frmEnterWaste>("mnuKharaba"),
        WindowRow::form<frmMarkAbsents>("mnuMarkAbsents"),
        WindowRow::form<frmKachiDhuhaiMethod2>("mnuKachiDhuhai"),
    };
    return rows;
}
