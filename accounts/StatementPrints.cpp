/*
 * Turns the rows of the statement grids into in-memory record sets for the reports, then previews
 * or prints a report. Rows can go in as plain text, the balance sheet's lines are first rearranged
 * into print records, and the trial balance is grouped by its first column. The opening balances
 * read the grid directly, because column widths, alignment and row heights decide what is printed.
 * The builders keep no state between calls, and the caller owns each set returned. The last step
 * takes a report its caller has prepared and sends failures down one path that unloads it.
 */
#include "accounts/StatementPrints.h"

#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <QWidget>

// A name's position is its cell number in a print record: 0 to 4 are the liabilities side and 5 to
// 9 the assets side, so reordering the names would put cells under the wrong field.
const QStringList kBalanceSheetPrintFields = { QStringLiteral("Dr_Group"), QStringLiteral("Dr_SubGroup"),
    QStringLiteral("Dr_Item"), QStringLiteral("Dr_Detail"), QStringLiteral("Dr_Summed"), QStringLiteral("Cr_Group"),
    QStringLiteral("Cr_SubGroup"), QStringLiteral("Cr_Item"), QStringLiteral("Cr_Detail"),
    QStringLiteral("Cr_Summed") };

QList<QStringList> GridDataRows(const FlexGrid& grid)
{
    QList<QStringList> rows;
    const int cols = grid.cols();
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        QStringList row;
        row.reserve(cols);
        for (int c = 0; c < cols; ++c)
            row << grid.textMatrix(r, c);
        rows << row;
    }
    return rows;
}

std::unique_ptr<db::Recordset> TextRecordset(const QStringList& fields, const QList<QStringList>& rows)
{
    auto rs = std::make_unique<db::Recordset>(db::Recordset::inMemory());
    for (const QString& f : fields)
        rs->appendField(f, db::FieldType::Text, 0, true);
    rs->open();
    for (const QStringList& row : rows) {
        rs->addNew();
        // The fields set the width of a record: a row of three cells under five fields gets two
        // empty texts, and cells beyond the last field are dropped.
        for (int c = 0; c < fields.size(); ++c)
            rs->setValue(c, c < row.size() ? row.at(c) : QString());
        rs->update();
    }
    return rs;
}

std::unique_ptr<db::Recordset> TrialBalancePrintSet(const QList<QStringList>& rows)
{
    db::Recordset flat = db::Recordset::inMemory();
    flat.appendField(QStringLiteral("strSecondaryGroupName"), db::FieldType::Text, 0, true);
    flat.appendField(QStringLiteral("strLedgerName"), db::FieldType::Text, 0, true);
    flat.appendField(QStringLiteral("Dr"), db::FieldType::Double, 0, true);
    flat.appendField(QStringLiteral("Cr"), db::FieldType::Double, 0, true);
    flat.open();
    for (const QStringList& row : rows) {
        if (row.size() < 4)
            continue;
        flat.addNew();
        flat.setValue(0, row.at(0));
        flat.setValue(1, row.at(1));
        flat.setValue(2, vb::val(row.at(2)));
        flat.setValue(3, vb::val(row.at(3)));
        flat.update();
    }
    return std::make_unique<db::Recordset>(
        flat.groupBy({ QStringLiteral("strSecondaryGroupName") }, QStringLiteral("rstGrouped")));
}

std::unique_ptr<db::Recordset> OpeningBalancePrintSet(const FlexGrid& grid, double drTotal, double crTotal)
{
    QList<int> columns;
    QStringList fields;
    // The list of columns maps a field number to its grid column. If column 1 is 0 wide and
    // columns 0, 2 and 3 are wide, Field0, Field1 and Field2 read columns 0, 2 and 3.
    for (int c = 0; c < grid.cols(); ++c)
        if (grid.colWidth(c) > 30) {
            fields << QStringLiteral("Field") + QString::number(columns.size());
            columns << c;
        }
    auto rs = std::make_unique<db::Recordset>(db::Recordset::inMemory());
    for (const QString& f : fields)
        rs->appendField(f, db::FieldType::Text, 0, true);
    if (columns.isEmpty())
        return rs;
    rs->open();
    const int first = grid.fixedRows();
    for (int r = first; r < grid.rows(); ++r) {
        if (grid.rowHeight(r) <= 0)
            continue;
        rs->addNew();
        for (int n = 0; n < columns.size(); ++n) {
            const int c = columns.at(n);
            const QString cell = grid.textMatrix(r, c);
            // The heading as the format string leaves it ("Group ") names the column all the same.
            if (grid.textMatrix(0, c).trimmed() == QLatin1String("Group")) {
                const bool repeat = r != first && grid.textMatrix(r, 0) == grid.textMatrix(r - 1, 0);
                rs->setValue(n, repeat ? QVariant() : QVariant(cell));
            } else if (grid.colAlignment(c) == FlexGrid::AlignRightCenter) {
                rs->setValue(n, vb::format(QVariant(cell), QStringLiteral("#0.00")));
            } else {
                rs->setValue(n, cell);
            }
        }
        rs->update();
    }
    const int n = int(columns.size());
    rs->addNew();
    for (int k = 0; k < qMin(4, n); ++k)
        rs->setValue(k, QString(50, QLatin1Char('=')));
    rs->update();
    const QString total[] = { QStringLiteral("Total"), QString(), vb::format(drTotal, QStringLiteral("#0.00")),
        vb::format(crTotal, QStringLiteral("#0.00")) };
    rs->addNew();
    for (int k = 0; k < qMin(4, n); ++k)
        rs->setValue(k, total[k]);
    rs->update();
    return rs;
}

QList<QStringList> BalanceSheetPrintRecords(
    const QList<QStringList>& rows, bool summary, const QString& creditors, const QString& debtors)
{
    struct Side {
        int first; // main group; then sub group, item, detail, summed
        QString sundry;
        // Carried from row to row, since the ledger lines below a sub group leave the sub group
        // cell empty.
        bool inSundry = false;
    };
    Side sides[] = { { 0, creditors }, { 5, debtors } };
    QList<QStringList> out;
    auto cell = [](const QStringList& row, int c) { return c < row.size() ? row.at(c) : QString(); };
    for (const QStringList& row : rows) {
        for (Side& side : sides) {
            const QString main = cell(row, side.first), sub = cell(row, side.first + 1);
            if (summary) {
                // In the summary, the row naming the sundry sub group turns the flag on and is
                // itself written; the rows below it with empty main and sub group cells are
                // dropped; the next row naming another sub group turns it off.
                if (!sub.isEmpty())
                    side.inSundry = sub == side.sundry; // exactly, letter case included
                if (side.inSundry && main.isEmpty() && sub.isEmpty())
                    continue;
            }
            const bool assets = side.first == 5;
            if (!assets || summary) {
                if (out.isEmpty())
                    out << QStringList(10);
                const QStringList& last = out.last();
                // A side writes beside the other side's line unless its own place there is taken.
                if (!last.at(side.first).isEmpty() || !last.at(side.first + 1).isEmpty()
                    || !last.at(side.first + 2).isEmpty())
                    out << QStringList(10);
            } else {
                // Two detail rows make three records: liabilities 1 alone, liabilities 2 beside
                // assets 1, then assets 2 alone. The liabilities half of the record just added for
                // assets is still empty, so the next liabilities line goes there.
                out << QStringList(10);
            }
            for (int k = 0; k < 5; ++k)
                out.last()[side.first + k] = cell(row, side.first + k);
        }
    }
    return out;
}

bool ShowOrPrintReport(Report& rpt, bool preview, void (*release)(), QWidget* focusBack)
{
    // The pointer goes back to normal before the message, so the box is not shown under a busy
    // pointer, and the report is unloaded before the focus moves.
    const auto fail = [&](int number, const QString& description) {
        ui::MousePointer::set(0);
        ui::MsgBox::show(description, vbOKOnly, ui::MsgBox::errorTitle(number));
        release();
        if (focusBack)
            focusBack->setFocus();
        return false;
    };
    try {
        rpt.refresh();
        if (preview) {
            ReportPreviewWindow* window = rpt.showPreview();
            if (window) {
                window->raise();
                window->activateWindow();
            }
        } else if (!rpt.printReport()) {
            // A print that returns false is turned into an exception, to share the handler below
            // with errors raised by the refresh or the preview.
            throw vb::Error(482, rpt.objectName(), rpt.printFailure());
        }
        return true;
    } catch (const vb::Error& e) {
        return fail(e.number, e.description);
    } catch (const std::exception& e) {
        return fail(-1, QString::fromLocal8Bit(e.what()));
    }
}
