/*
 * Hands the grid of the given window to ExportGridToExcel after checking the window's name,
 * finding its grid and caption and asking for a path. While the workbook is written, an
 * ExportWindows object keeps the window disabled and feeds the writer's progress calls to the
 * shared progress window. Every early return comes before that object is made, so a refused or
 * cancelled export has nothing to undo.
 */
#include "core/ExportTarget.h"

#include "core/CompanyHeading.h"
#include "core/GridExcelExport.h"
#include "core/frmPBar.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QWidget>

namespace {

const QString OpenReportFirst
    = QStringLiteral("Open the report you want to Export to Excel, then Press Cntrl+E or click this option.");

// The report window stays disabled and the progress window up for the export's length,
// however it ends.
class ExportWindows {
public:
    ExportWindows(QWidget* report, const QString& fileName)
        : m_report(report)
    {
        // Disabled, the window hands its focus on; it takes it back when enabled again.
        if (QWidget* focus = QApplication::focusWidget(); focus && report->isAncestorOf(focus))
            m_focus = focus;
        // The focus has to be noted before this call, which moves it; focus outside the report is
        // not noted and so is left alone at the end.
        m_report->setEnabled(false);
        frmPBar* pb = frmPBar::instance();
        pb->setWindowTitle(fileName);
        pb->lblProgress->setText(QStringLiteral("Initializing Worksheet..."));
        pb->lblProgress->setVisible(true);
        pb->pBar->setVisible(true);
        pb->pBar->setRange(0, 3);
        pb->pBar->setValue(0);
        pb->show();
        pb->raise();
        pb->activateWindow();
    }
    // The report is enabled before the focus goes back, because a disabled widget cannot take it.
    // Both pointers turn null if their widgets die during the export.
    ~ExportWindows()
    {
        frmPBar::unload();
        if (m_report) {
            m_report->setEnabled(true);
            if (m_focus && m_focus->isVisible() && m_focus->isEnabled()) {
                m_focus->activateWindow();
                m_focus->setFocus(Qt::OtherFocusReason);
            }
        }
    }
    // The value is held to maximum, 12 of 10 showing as 10, since QProgressBar ignores a value
    // beyond its range. An empty label keeps the text already shown.
    void progress(int value, int maximum, const QString& label)
    {
        frmPBar* pb = frmPBar::instance();
        pb->pBar->setRange(0, maximum);
        pb->pBar->setValue(std::min(value, maximum));
        if (!label.isEmpty())
            pb->lblProgress->setText(label);
    }

private:
    QPointer<QWidget> m_report;
    QPointer<QWidget> m_focus;
};

}

bool ExportActiveGridToExcel(QWidget* activeWindow)
{
    if (!activeWindow || !activeWindow->objectName().contains(QLatin1String("View"), Qt::CaseInsensitive)) {
        ui::MsgBox::show(OpenReportFirst, vbOKOnly, QStringLiteral("Information!"));
        return false;
    }
    FlexGrid* grid = nullptr;
    QString caption;
    // A window offering GridExportSource is taken at its word: a null grid from it leads to the
    // message, not to a search for "fGrid".
    if (auto* source = dynamic_cast<GridExportSource*>(activeWindow)) {
        grid = source->exportGrid();
        caption = source->exportCaption();
    } else {
        grid = activeWindow->findChild<FlexGrid*>(QStringLiteral("fGrid"));
        caption = activeWindow->windowTitle();
    }
    if (!grid) {
        ui::MsgBox::show(OpenReportFirst, vbOKOnly, QStringLiteral("Information!"));
        return false;
    }

    QString path = ui::FileDialogs::save(
        QStringLiteral("Save Excel File As"), QStringLiteral("Excel Files (*.XLSX)|*.XLSX"), true);
    if (path.isEmpty())
        return false;
    // The workbook is written in the current format; a name without an extension gets its one.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xlsx");
    // Lives until the writer has returned, so the callback's reference stays valid throughout.
    ExportWindows windows(activeWindow, QFileInfo(path).fileName());
    return ExportGridToExcel(*grid, CurrentCompanyHeading().nameLine(), caption, path,
        [&windows](int value, int maximum, const QString& label) { windows.progress(value, maximum, label); });
}
