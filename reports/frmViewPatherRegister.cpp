/*
 * Builds one agent's register by taking his list of pathers as the rows and laying three period
 * queries over it, each read once into a hash by pather name, so a pather without movements still
 * gets a row. LoadRows works out the cells and balances and keeps running sums in m_totals;
 * AddTotalRows writes those sums, so it must come after LoadRows. FillReportGrid lets the base do
 * its work and then replaces the title. The ten columns have fixed positions shared by the
 * headings, the cell array and the totals.
 */
#include "reports/frmViewPatherRegister.h"

#include "core/ReportFilter.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

#include <QHash>
#include <cmath>
#include <optional>

namespace {

constexpr int kCols = 10;

// Halves go away from zero: 0.125 becomes 0.13 and -0.125 becomes -0.13.
double round2(double x) { return std::round(x * 100.0) / 100.0; }

// A null field counts as 0, so an empty sum from a query can't upset the arithmetic.
double num(const QVariant& v) { return v.isNull() ? 0.0 : vb::val(v.toString()); }

// One register query read whole, each pather's first row kept under his name.
struct PatherRows {
    QHash<QString, QList<double>> byName;
};

// The values stand in the order of the columns asked for, and LoadRows picks them by that
// position. Later rows of a name already held are passed over, not added, so a query has to bring
// one row per pather with his whole sum. Names match by exact text, case included.
PatherRows readRows(
    const QString& query, const QList<db::QueryParameter>& params, const QString& key, const QStringList& columns)
{
    objADO->SetQueryParameters(params);
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + query);
    PatherRows out;
    // A query that gives no open recordset yields an empty hash, and its columns then stay blank
    // for everyone.
    if (!rst || !rst->isOpen())
        return out;
    for (; !rst->eof(); rst->moveNext()) {
        const QString name = rst->value(key).toString();
        if (out.byName.contains(name))
            continue;
        QList<double> values;
        for (const QString& c : columns)
            values << num(rst->value(c));
        out.byName.insert(name, values);
    }
    return out;
}

}

frmViewPatherRegister::frmViewPatherRegister(QWidget* parent)
    : ReportView(config(), parent)
{
}

ReportViewConfig frmViewPatherRegister::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewPatherRegister"), QStringLiteral("Pather Register"));
    c.setUserFilter(PeriodNameFilter::anyPeriodFactory(
        { QStringLiteral("strPatherAgent"), QStringLiteral("Pather Agent"), QStringLiteral("Enter Pather Agent"),
            QStringLiteral("SELECT DISTINCT strLedgerName, strLedgerName AS strAgent FROM Ac_LedgerMaster Where "
                           "strSecondaryGroupName = 'Agent Pathers' ORDER BY strLedgerName"),
            QStringLiteral(" for ") }));
    c.filterSize = { 5970, 2280 };
    c.totalRows = true;
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantA;
    // Whatever the chooser's question was answered, closing keeps the widths the grid has.
    c.widthsKeptAtClose = true;
    // Goes in just before the last button, so the list must already hold one.
    c.buttons.insert(c.buttons.size() - 1, ReportViewConfig::columnsButton());
    c.formatString = QStringLiteral("< Ledger Name|>Pathai Bricks|>Pathai Tiles|>Dhuai Bricks|>Dhuai Tiles|>Amount|>"
                                    "Paid|>Balance Amt|>Balance Bricks|>Balance Tiles");
    c.widthFactors = { 0.18, 0.09, 0.09, 0.09, 0.085, 0.09, 0.09, 0.09, 0.095, 0.09 };
    return c;
}

void frmViewPatherRegister::FillReportGrid()
{
    // The base goes first, so that the title set below is the one that remains.
    ReportView::FillReportGrid();
    // The register is titled by its agent alone, whatever the period.
    if (filter()->isComplete()) {
        strReportTitle = QStringLiteral("Pather Register for ") + filter()->parameters().value(0).value.toString();
        setWindowTitle(strReportTitle);
    }
}

// The four queries are read once each and merged in memory by pather name.
void frmViewPatherRegister::LoadRows(const QList<db::QueryParameter>& params)
{
    // A basis other than 0 or 1 takes the amount from neither query: every pather's stays empty.
    const double basis = vb::val(GetOption(payBasisOption()));
    const bool onMoulding = basis == 1;
    const bool onCarrying = basis == 0;
    // The filter gives agent, start and end, while the period queries take start, end and agent.
    const db::QueryParameter agent = params.value(0);
    const QList<db::QueryParameter> period
        = { params.value(1), params.value(2), { QStringLiteral("strPatherAgent"), 8, 0, agent.value }, {} };

    objADO->SetQueryParameters({ { QStringLiteral("strPatherAgent"), 8, 255, agent.value }, {} });
    std::unique_ptr<db::Recordset> pathers
        = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM PatherAgentWisePatherList"));
    const PatherRows pathai = readRows(QStringLiteral("PatherRegister_Pathai"), period, QStringLiteral("strPatherName"),
        { QStringLiteral("PathaiBricks"), QStringLiteral("PathaiTiles"), QStringLiteral("PathaiAmount") });
    const PatherRows dhuai = readRows(QStringLiteral("PatherRegister_Dhuai"), period, QStringLiteral("strPatherName"),
        { QStringLiteral("DhuaiBriks"), QStringLiteral("DhuaiTiles"), QStringLiteral("PathaiAmount") });
    const PatherRows paid = readRows(QStringLiteral("PatherRegister_Payment"), period, QStringLiteral("strDrSideLgrID"),
        { QStringLiteral("PaidAmount") });

    m_totals = QList<double>(kCols, 0.0);
    QList<QStringList> table;
    // Row 0 is a placeholder for the heading row, which keeps table and grid row numbers equal;
    // the copy below starts at row 1.
    table << QStringList(kCols);
    for (; pathers && pathers->isOpen() && !pathers->eof(); pathers->moveNext()) {
        const QString name = pathers->value(QStringLiteral("strLedgerName")).toString();
        // An unset cell shows as empty text, a found 0 as a figure; in the sums both count as
        // nothing.
        QList<std::optional<double>> v(kCols);
        if (const auto it = pathai.byName.constFind(name); it != pathai.byName.cend()) {
            v[1] = it->at(0);
            v[2] = it->at(1);
            if (onMoulding)
                v[5] = round2(it->at(2));
        }
        if (const auto it = dhuai.byName.constFind(name); it != dhuai.byName.cend()) {
            v[3] = it->at(0);
            v[4] = it->at(1);
            if (onCarrying)
                v[5] = round2(it->at(2));
        }
        if (const auto it = paid.byName.constFind(name); it != paid.byName.cend())
            v[6] = round2(it->at(0));
        // Balances are set for everyone, even with no movement. Moulding worth 500 with 200 paid
        // leaves 300, and 1000 bricks moulded with 400 carried leave 600; more carried than
        // moulded gives a negative.
        v[7] = round2(v[5].value_or(0) - v[6].value_or(0));
        v[8] = v[1].value_or(0) - v[3].value_or(0);
        v[9] = v[2].value_or(0) - v[4].value_or(0);

        QStringList row { name };
        for (int c = 1; c < kCols; ++c) {
            row << (v[c] ? vb::cstr(*v[c]) : QString());
            const double add = v[c].value_or(0);
            // Counts are carried as whole numbers, amounts as they were rounded.
            m_totals[c] = (c <= 4 || c >= 8) ? std::nearbyint(m_totals[c] + add) : m_totals[c] + add;
        }
        table << row;
    }
    FlexGrid& g = *fGrid;
    g.setRedraw(false);
    g.setFixedCols(0);
    g.setCols(kCols);
    g.setRows(int(table.size()));
    g.setFixedRows(1);
    for (int r = 1; r < table.size(); ++r)
        for (int c = 0; c < kCols; ++c)
            g.setTextMatrix(r, c, table.at(r).at(c));
}

// The totals are the build's running sums, not sums of the grid's text.
void frmViewPatherRegister::AddTotalRows()
{
    const int cols = fGrid->cols();
    fGrid->addItem(QString());
    const int sep = fGrid->rows() - 1;
    for (int c = 0; c < cols; ++c)
        fGrid->setTextMatrix(sep, c, QString(50, QLatin1Char('=')));
    fGrid->addItem(QString());
    const int tot = fGrid->rows() - 1;
    fGrid->setTextMatrix(tot, 0, QStringLiteral("Total"));
    // Columns 1 to 7 take two decimals and the last two none, so a sum of 1500 reads 1500.00 or
    // 1500. The size test leaves the cells blank if no build has filled m_totals.
    for (int c = 1; c < cols && c < m_totals.size(); ++c)
        fGrid->setTextMatrix(tot, c, vb::format(m_totals.at(c), c <= 7 ? QStringLiteral("0.00") : QStringLiteral("0")));
}
