#include "core/ExportTarget.h"

#include "core/CompanyHeading.h"
#include "core/GridExcelExport.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MsgBox.h"

#include <QFileInfo>
#include <QWidget>

bool ExportActiveGridToExcel(QWidget* activeWindow)
{
    if (!activeWindow || !activeWindow->objectName().contains(QLatin1String("View"), Qt::CaseInsensitive)) {
        ui::MsgBox::show(QStringLiteral("Open the report you want to Export to Excel, then Press Cntrl+E or click "
                                        "this option."),
            vbOKOnly, QStringLiteral("Information!"));
        return false;
    }
    FlexGrid* grid = nullptr;
    QString caption;
    if (auto* source = dynamic_cast<GridExportSource*>(activeWindow)) {
        grid = source->exportGrid();
        caption = source->exportCaption();
    } else {
        grid = activeWindow->findChild<FlexGrid*>(QStringLiteral("fGrid"));
        caption = activeWindow->windowTitle();
    }
    if (!grid)
        return false;

    QString path = ui::FileDialogs::save(
        QStringLiteral("Save Excel File As"), QStringLiteral("Excel Files (*.XLSX)|*.XLSX"), true);
    if (path.isEmpty())
        return false;
    // The workbook is written in the current format; a name without an extension gets its one.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx");
    return ExportGridToExcel(*grid, CurrentCompanyHeading().nameLine(), caption, path);
}
