/*
 * Fills a stock ledger's grid from the query named in the configuration. LoadRows reads every
 * movement the key parameters select, whatever its date, runs the balance over them from the
 * year's opening, and only then limits the rows to the period. The Shape given to the constructor
 * decides which query columns and balances land in which grid column.
 */
#include "core/StockLedgerView.h"

#include "controls/nedo/Nedo.h"
#include "core/ReportViewSteps.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

namespace {

const QString kDateText = QStringLiteral("dd/MM/yyyy");

// A null, such as the opening of an item that has none stored, counts as 0.
double number(const QVariant& v) { return v.isNull() ? 0.0 : vb::leadingNumber(v.toString()); }

}

StockLedgerView::StockLedgerView(const ReportViewConfig& config, Shape shape, QWidget* parent)
    : ReportView(config, parent)
    , m_shape(std::move(shape))
{
}

QString StockLedgerView::quantityFormat(int decimals)
{
    // Two decimals give "0.00"; zero or fewer give "0" with no decimal point.
    return decimals > 0 ? QStringLiteral("0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("0");
}

double StockLedgerView::openingQuantity(const QList<db::QueryParameter>& keys) const
{
    QVariantList values;
    // Values are bound by position, so the order of the keys must be that of the placeholders in
    // the opening query.
    for (const db::QueryParameter& k : keys)
        values << k.value;
    return number(objADO->CmnConection().scalar(m_shape.openingQuery, values));
}

void StockLedgerView::LoadRows(const QList<db::QueryParameter>& params)
{
    // Only the leading parameters go to the query; the dates are taken from the boxes and applied
    // here, since the balance also needs the movements before the period.
    const QList<db::QueryParameter> keys = params.mid(0, m_shape.keyParameters);
    const QString startText = datStartDate->text();
    const QDate start = vb::parseDate(startText)->date();
    const QDate end = vb::parseDate(datEndDate->text())->date();

    QList<db::QueryParameter> handed = keys;
    handed << db::QueryParameter {}; // the spare last element is never sent
    objADO->SetQueryParameters(handed);
    std::unique_ptr<db::Recordset> rst
        = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM \"%1\"").arg(config().query));
    QList<QVariantList> rows;
    QList<QStringList> texts;
    const int fields = rst->fieldCount();
    if (rst->recordCount() > 0)
        for (rst->moveFirst(); !rst->eof(); rst->moveNext()) {
            QVariantList row;
            QStringList text;
            for (int f = 0; f < fields; ++f) {
                const QVariant v = rst->value(f);
                row << v;
                text << (f == 0 ? StoredDate(v).toString(kDateText) : rst->fieldText(f));
            }
            // The size is taken before this row's texts are appended, so it equals their index:
            // the first row stores 0, the second 1. Rows and texts must therefore grow together,
            // and this cell must stay the last of its row.
            row << int(texts.size()); // finds the row's texts again
            rows << row;
            texts << text;
        }

    // The balance runs over every movement at the quantities' decimals; the period picks the rows.
    const double opening = openingQuantity(keys);
    reportsteps::BalanceSetup setup;
    setup.dateColumn = 0;
    setup.from = start;
    setup.inColumn = m_shape.netColumn;
    setup.decimals = m_shape.decimals;
    const QList<reportsteps::BalanceRow> balanced
        = reportsteps::runningBalance(rows, setup, { { QString(), opening } });

    const QString fmt = quantityFormat(m_shape.decimals);
    QList<QStringList> table;
    for (const reportsteps::BalanceRow& b : balanced) {
        // Stopping at the first row past the end date relies on the movements being in date order;
        // a row dated on the end day itself is still shown.
        if (StoredDate(b.cells.value(0)) > end)
            break;
        const QStringList& source = texts.at(b.cells.last().toInt());
        QStringList line;
        for (int column : m_shape.gridColumns) {
            // With two decimals, a balance of 10 before a movement of 2.5 shows as "10.00" in a -1
            // column and "12.50" in a -2 column; other numbers pick the text of that query column.
            if (column == -1)
                line << vb::format(b.before, fmt);
            else if (column == -2)
                line << vb::format(b.after, fmt);
            else
                line << source.value(column);
        }
        table << line;
    }
    // Without movements one row holds the opening as of the period's first day, dated as the start
    // box reads, the opening and closing as whole numbers.
    if (rows.isEmpty()) {
        QStringList line(m_shape.gridColumns.size());
        line[0] = startText;
        // Both positions index the grid's columns, so the shape must list more columns than the
        // larger of them: at least seven with the defaults 3 and 6.
        line[m_shape.openingColumn] = line[m_shape.closingColumn] = vb::format(opening, QStringLiteral("0"));
        table << line;
    }

    reportsteps::fillRowsUnderHeadings(*fGrid, int(m_shape.gridColumns.size()), table);
}
