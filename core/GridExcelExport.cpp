#include "core/GridExcelExport.h"

#include "platform/grid/FlexGrid.h"
#include "platform/grid/FlexGridModel.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/xlsx/XlsxWorkbook.h"

#include <QFileInfo>
#include <QPointer>
#include <map>

namespace {

const QString RuleMark = QStringLiteral("======");
constexpr int HeaderSheetRow = 3; // sheet row 4, counted from 0
constexpr int LightYellow = 36;

// The grid as it stood when the export began: the export reads only this copy, so nothing
// the window does meanwhile can make it read past a changed grid.
struct GridCopy {
    int rows = 0;
    int cols = 0;
    QVector<QString> texts;
    QVector<bool> exported;
    QVector<int> alignment;

    explicit GridCopy(const FlexGrid& grid)
        : rows(grid.rows())
        , cols(grid.cols())
    {
        texts.reserve(qsizetype(rows) * cols);
        for (int i = 0; i < rows * cols; ++i)
            texts.append(grid.textArray(i));
        for (int c = 0; c < cols; ++c) {
            exported.append(grid.colWidth(c) >= 31);
            alignment.append(grid.colAlignment(c));
        }
    }
    const QString& text(int r, int c) const { return texts[qsizetype(r) * cols + c]; }
};
}

bool ExportGridToExcel(const FlexGrid& grid, const QString& companyName, const QString& caption, const QString& path,
    const GridExportProgress& progress)
{
    const QString fileName = QFileInfo(path).fileName();
    const GridCopy copy(grid);
    const int rows = copy.rows;
    const int cols = copy.cols;

    // A reload of the grid while the export lets window events run means the copy no longer
    // shows what the window does: the export stops and writes nothing.
    bool changed = false;
    QPointer<const FlexGrid> watched(&grid);
    QObject watcher;
    const FlexGridModel* model = grid.model();
    auto markChanged = [&changed] { changed = true; };
    QObject::connect(model, &QAbstractItemModel::modelReset, &watcher, markChanged);
    QObject::connect(model, &QAbstractItemModel::dataChanged, &watcher, markChanged);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, &watcher, markChanged);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, &watcher, markChanged);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, &watcher, markChanged);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, &watcher, markChanged);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, &watcher, markChanged);
    auto interrupted = [&] { return changed || !watched; };

    auto report = [&](int value, int maximum, const QString& label) {
        if (progress)
            progress(value, maximum, label);
    };
    report(0, 3, QStringLiteral("Initializing Worksheet..."));

    XlsxWorkbook book;
    book.create(path);
    book.addSheet(caption);
    report(3, 3, QStringLiteral("Initializing Worksheet..."));

    // Formats by sheet position: rows 1 to 4 bold over the grid's columns + 1, the header row
    // and every rule row filled over the grid's columns (hidden ones counted).
    std::vector<bool> ruleRow(rows, false);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (copy.text(r, c).contains(RuleMark)) {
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
    // Each cell's value without the blanks the grid pads its texts with (a no-break space
    // included), so that a name in the sheet is the name itself: a date between double quotes
    // stays a text, a text column's numbers and codes stay texts (a text cell keeps the leading
    // zeros), a figure of another column becomes a number, anything else is written as it stands.
    auto put = [&](int sheetRow, int sheetCol, const QString& padded, bool textColumn) {
        const XlsxWorkbook::Format f = formatAt(sheetRow, sheetCol);
        const QString text = padded.trimmed();
        double number = 0;
        if (text.isEmpty())
            return;
        written[{ sheetRow, sheetCol }] = true;
        const bool slash = text.contains(QLatin1Char('/'));
        if (!slash && !textColumn && XlsxWorkbook::looksNumeric(text, &number)) {
            book.writeNumber(sheetRow, sheetCol, number, f);
            widest[sheetCol] = std::max(widest[sheetCol], text.size());
            return;
        }
        const QString value = slash && vb::isDate(text) ? QLatin1Char('"') + text + QLatin1Char('"') : text;
        book.writeString(sheetRow, sheetCol, value, f);
        widest[sheetCol] = std::max(widest[sheetCol], value.size());
    };

    for (int r = 0; r < rows; ++r) {
        int sheetCol = 0;
        const int sheetRow = HeaderSheetRow + r;
        const int percent = static_cast<int>(vb::roundHalfEven(r * 100.0 / rows));
        report(r, rows + 1,
            QStringLiteral("Exporting to ") + fileName + QStringLiteral(" (") + QString::number(percent)
                + QStringLiteral(" % Complete)"));
        for (int c = 0; c < cols; ++c) {
            if (!copy.exported[c])
                continue;
            const QString& text = copy.text(r, c);
            if (!text.contains(RuleMark))
                put(sheetRow, sheetCol, text, copy.alignment[c] == FlexGrid::AlignLeftCenter);
            ++sheetCol;
        }
        if (ruleRow[r])
            book.setRowHeight(sheetRow, 3);
        report(r + 1, rows + 1, QString());
        ui::doEvents();
        if (interrupted())
            break;
    }

    if (interrupted()) {
        book.discard();
        ui::MsgBox::show(QStringLiteral("The report was refreshed during the export, so the Excel file was not "
                                        "saved:")
                + QStringLiteral("\r") + path + QStringLiteral("\r") + QStringLiteral("Export the report again."),
            vbExclamation, QStringLiteral("Export to Excel"));
        return false;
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
    for (const auto& [col, length] : widest)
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
