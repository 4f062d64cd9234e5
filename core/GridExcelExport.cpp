#include "core/GridExcelExport.h"

#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/xlsx/XlsxWorkbook.h"

#include <QFileInfo>
#include <map>

namespace {

const QString RuleMark = QStringLiteral("======");
constexpr int HeaderSheetRow = 3; // sheet row 4, counted from 0
constexpr int LightYellow = 36;

}

bool ExportGridToExcel(const FlexGrid &grid, const QString &companyName, const QString &caption,
                       const QString &path, const GridExportProgress &progress)
{
    const QString fileName = QFileInfo(path).fileName();
    const int rows = grid.rows();
    const int cols = grid.cols();
    auto report = [&](int value, int maximum, const QString &label) {
        if (progress)
            progress(value, maximum, label);
    };
    report(0, 3, QStringLiteral("Initializing Worksheet..."));

    XlsxWorkbook book;
    book.create(path);
    book.addSheet();
    report(3, 3, QStringLiteral("Initializing Worksheet..."));

    // Formats by sheet position: rows 1 to 4 bold over the grid's columns + 1, the header row
    // and every rule row filled over the grid's columns (hidden ones counted).
    std::vector<bool> ruleRow(rows, false);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (grid.textArray(r * cols + c).contains(RuleMark)) {
                ruleRow[r] = true;
                break;
            }
        }
    }
    auto formatAt = [&](int sheetRow, int sheetCol) {
        XlsxWorkbook::Format f;
        f.bold = sheetRow <= HeaderSheetRow && sheetCol <= cols;
        const int gridRow = sheetRow - HeaderSheetRow;
        const bool banded = sheetRow == HeaderSheetRow || (gridRow >= 0 && gridRow < rows && ruleRow[gridRow]);
        if (banded && sheetCol < cols)
            f.fillColorIndex = LightYellow;
        return f;
    };

    std::map<std::pair<int, int>, bool> written;
    std::map<int, qsizetype> widest;
    auto put = [&](int sheetRow, int sheetCol, const QString &text, bool asText) {
        written[{ sheetRow, sheetCol }] = true;
        double number = 0;
        if (!asText && XlsxWorkbook::looksNumeric(text, &number))
            book.writeNumber(sheetRow, sheetCol, number, formatAt(sheetRow, sheetCol));
        else
            book.writeString(sheetRow, sheetCol, text, formatAt(sheetRow, sheetCol));
    };

    for (int r = 0; r < rows; ++r) {
        int sheetCol = 0;
        const int sheetRow = HeaderSheetRow + r;
        for (int c = 0; c < cols; ++c) {
            if (grid.colWidth(c) < 31)
                continue;
            const int percent = rows ? static_cast<int>(vb::roundHalfEven(r * 100.0 / rows)) : 0;
            report(r, rows + 1,
                   QStringLiteral("Exporting to ") + fileName + QStringLiteral(" (") + QString::number(percent)
                       + QStringLiteral(" % Complete)"));
            const QString text = grid.textArray(r * cols + c);
            if (!text.contains(RuleMark) && !text.isEmpty()) {
                QString value = text;
                bool asText = true;
                if (text.contains(QLatin1Char('/')) && vb::isDate(text))
                    value = QLatin1Char('"') + text + QLatin1Char('"');
                else if (text.contains(QLatin1Char('/')))
                    value = text;
                else if (grid.colAlignment(c) == 1)
                    value = QChar(0xA0) + text;
                else
                    asText = false;
                put(sheetRow, sheetCol, value, asText);
                widest[sheetCol] = std::max(widest[sheetCol], value.size());
            }
            ++sheetCol;
        }
        if (ruleRow[r])
            book.setRowHeight(sheetRow, 3);
        report(r + 1, rows + 1, QString());
        ui::doEvents();
    }

    // Formatted ranges reach cells no value went to.
    for (int sheetRow = 0; sheetRow < HeaderSheetRow + rows; ++sheetRow) {
        for (int sheetCol = 0; sheetCol <= cols; ++sheetCol) {
            const XlsxWorkbook::Format f = formatAt(sheetRow, sheetCol);
            if ((f.bold || f.fillColorIndex) && !written.count({ sheetRow, sheetCol })
                && !(sheetCol == 0 && sheetRow <= 1))
                book.writeBlank(sheetRow, sheetCol, f);
        }
    }
    // Columns fitted to the grid's texts, before the title lines go in (as the sheet's
    // own fitting did), so a long company name does not widen column A.
    for (const auto &[col, length] : widest)
        book.setColumnWidth(col, static_cast<double>(length) + 2);
    book.writeString(0, 0, vb::trim(companyName), formatAt(0, 0));
    book.writeString(1, 0, caption, formatAt(1, 0));

    if (!book.close()) {
        ui::MsgBox::show(QStringLiteral("The Excel file could not be saved:") + QStringLiteral("\r") + path
                             + QStringLiteral("\r") + book.errorText(),
                         vbCritical, QStringLiteral("Export to Excel"));
        return false;
    }
    return true;
}
