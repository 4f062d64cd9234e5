#include "production/frmViewJalaiStockReport.h"

#include "core/ReportFilterCondition.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

namespace {

const int kFirstLineType = 9;
const int kTotalLines = 8;
const int kVoucherNo = 7;
// The result ends in a column of no lines after the line types: the column every load hides, so
// that hiding it hides no line type.
const char* const kEndField = "numEnd";
const char* const kEndCaption = "End";

}

frmViewJalaiStockReport::frmViewJalaiStockReport(QWidget* parent)
    : ReportView(config(), parent)
{
}

QStringList frmViewJalaiStockReport::lineTypes()
{
    QStringList out;
    try {
        for (const auto& row : objADO->CmnConection().rows(
                 QStringLiteral("SELECT strPawaName FROM PawaMaster WHERE IFNULL(strPawaName, '') <> '' UNION "
                                "SELECT strLineType FROM Jalai WHERE IFNULL(strLineType, '') <> '' ORDER BY 1")))
            out << row.value(0).toString();
    } catch (const std::exception&) {
        // No company open yet: no line types to offer.
    }
    return out;
}

ReportViewConfig frmViewJalaiStockReport::config()
{
    // The criteria are the company's: its line types are read when the window is made.
    const auto filter = [] {
        ConditionFilter::Setup s;
        s.criteria = { { QStringLiteral("Stock Start"), QStringLiteral("datStockStart") },
            { QStringLiteral("Finished Date"), QStringLiteral("datFinishedDate") },
            { QStringLiteral("Gher No"), QStringLiteral("strGherNo") },
            { QStringLiteral("Stock Location"), QStringLiteral("strStockLocation") },
            { QStringLiteral("Weight"), QStringLiteral("numWeight") },
            { QStringLiteral("stock Status"), QStringLiteral("stockStatus") },
            { QStringLiteral("Stock Source"), QStringLiteral("strStockSource") },
            { QStringLiteral("Stock Voucher No"), QStringLiteral("numStockVoucherNo") },
            { QStringLiteral("Total Lines Burn"), QStringLiteral("numTotalLinesBurn") } };
        const QStringList types = lineTypes();
        for (int i = 0; i < types.size(); ++i)
            s.criteria << reportcondition::Criterion { types.at(i), lineField(i) };
        s.source = QStringLiteral("JalaiStockReport");
        s.nameList = { QStringLiteral("strItem"), QStringLiteral("Item"), QStringLiteral("Enter Item"),
            QStringLiteral("SELECT DISTINCT strItemNameOther FROM ItemMaster ORDER BY strItemNameOther"),
            QStringLiteral(" For ") };
        return std::unique_ptr<ReportFilter>(std::make_unique<ConditionFilter>(s));
    };
    ReportViewConfig c
        = conditionRegister(QStringLiteral("frmViewJalaiStockReport"), QStringLiteral("Jalai Stock Report"), filter);
    c.query = QStringLiteral("JalaiStockReport");
    c.formatString = QStringLiteral("< Stock Start |< Finished Date |< Gher No |< Stock Location |> Weight |< stock "
                                    "Status |< Stock Source |> Stock Voucher No |> Total Lines ");
    c.widthFactors = { 0.09, 0.09, 0.15, 0.1, 0.07, 0.08, 0.13, 0, 0.08 };
    // The item's list on a line of its own above the period.
    c.filterSize = conditionFrameSize(true);
    c.filterDrawing = conditionFrameDrawing(true);
    c.totalRows = true;
    c.addSumsAndRangeTotals(QStringLiteral("#0.00"),
        { { 4, QStringLiteral("Weight") }, { kTotalLines, QStringLiteral("Total Lines Burn") } });
    // The line types vary by company: without a kept setting the columns fit their texts.
    c.autoFitWithoutSetting = true;
    // The line types' columns stay out of the chooser's reach.
    c.chooserColumns = 9;
    // The lot's voucher number only keys the lot.
    c.hiddenAfterFormat = { kVoucherNo };
    c.hidesLastColumn = true;
    return c;
}

QString frmViewJalaiStockReport::gridFormatString() const
{
    QString format = config().formatString;
    for (const QString& type : m_lineTypes)
        format += QStringLiteral("|> ") + type + QLatin1Char(' ');
    // The end column comes with a result.
    if (m_loaded)
        format += QStringLiteral("|> ") + QLatin1String(kEndCaption) + QLatin1Char(' ');
    return format;
}

void frmViewJalaiStockReport::LoadRows(const QList<db::QueryParameter>& params)
{
    m_lineTypes = lineTypes();
    m_loaded = true;
    // A column per line type, its name bound as a value; the condition's values follow them.
    QString columns;
    QList<db::QueryParameter> typeValues;
    for (int i = 0; i < m_lineTypes.size(); ++i) {
        columns += QStringLiteral(", (SELECT IFNULL(SUM(a.numTotalLinesJalied), 0) FROM Jalai AS a WHERE "
                                  "a.strItemName = :strItem AND a.strStockLocation = JalaiStockReport.strStockLocation "
                                  "AND IFNULL(a.numStockVoucherNo, 0) = JalaiStockReport.numStockVoucherNo AND "
                                  "a.strLineType = ? AND a.datDate >= date(:datStartDate) AND a.datDate < "
                                  "date(:datEndDate, '+1 day')) AS ")
            + db::Connection::quoteIdentifier(lineField(i));
        typeValues << db::QueryParameter { QStringLiteral("strLineType"), 8, 255, m_lineTypes.at(i) };
    }
    columns += QStringLiteral(", 0 AS ") + QLatin1String(kEndField);
    const QString condition = filter()->condition();
    const auto* host = dynamic_cast<const ConditionFilter*>(filter());
    const qsizetype conditionValues = condition.isEmpty() || !host ? 0 : host->MakeConditionClause().values.size();
    QList<db::QueryParameter> all = params.mid(0, params.size() - conditionValues);
    all << typeValues << params.mid(params.size() - conditionValues);
    all << db::QueryParameter {};
    objADO->SetQueryParameters(all);
    QString sql = QStringLiteral("SELECT * FROM (SELECT JalaiStockReport.*") + columns
        + QStringLiteral(" FROM JalaiStockReport)");
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(sql);
    objADO->PopulateGrid(*rst, *fGrid, false, true);
    // Total Lines is what the line-type columns add up to.
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
        double lines = 0;
        for (int c = kFirstLineType; c < fGrid->cols(); ++c)
            lines += vb::val(fGrid->textMatrix(r, c));
        fGrid->setTextMatrix(r, kTotalLines, QString::number(lines));
    }
}

void frmViewJalaiStockReport::AddTotalRows()
{
    ReportView::AddTotalRows();
    const int total = fGrid->rows() - 1;
    for (int c = kFirstLineType; c < fGrid->cols(); ++c) {
        double sum = 0;
        for (int r = fGrid->fixedRows(); r < total - 1; ++r)
            sum += vb::val(fGrid->textMatrix(r, c));
        fGrid->setTextMatrix(total, c, vb::format(sum, QStringLiteral("#0.00")));
    }
}
