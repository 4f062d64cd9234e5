#include "accounts/frmAC_ViewGrpSmryMnthly.h"

#include "accounts/rptBreakups.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportFilter.h"
#include "core/ReportViewSteps.h"
#include "core/clsADO.h"
#include "core/mdlPeriodList.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

#include <QCoreApplication>
#include <QFrame>
#include <cmath>

namespace {

enum Col { colMonth, colOpening, colDebit, colCredit, colKey, colBalance, colCount };

// The group, then the first and last month of the range, chosen from the financial year's months.
class MonthRangeFilter : public NameFilter {
public:
    MonthRangeFilter()
        : NameFilter({ QStringLiteral("strGroup"), QStringLiteral("Group"), QStringLiteral("Enter Group"),
              QStringLiteral("SELECT DISTINCT strSecondaryGroupName FROM Ac_SecondaryGroups ORDER BY "
                             "strSecondaryGroupName"),
              QStringLiteral(" For ") })
    {
    }

    int build(QFrame* frame, int top, int width) override
    {
        top = NameFilter::build(frame, top, width);
        m_first = FilterNameList(frame, QStringLiteral("numStartMonth"), QStringLiteral("Start Month"), top, width);
        m_last = FilterNameList(frame, QStringLiteral("numEndMonth"), QStringLiteral("End Month"), top + 450, width);
        return top + 900;
    }
    // The group list drops 2400 twips high, whatever the company's list option says.
    void fillLists() override
    {
        NameFilter::fillLists();
        if (auto* groups = firstBox() ? qobject_cast<Pikro*>(firstBox()) : nullptr)
            groups->setListHeight(2400);
    }
    void setDefaults() override
    {
        FillPeriodList(m_first, false, false, true, false);
        FillPeriodList(m_last, false, false, true, false);
    }
    bool isComplete() const override
    {
        return NameFilter::isComplete() && !m_first->text().isEmpty() && !m_last->text().isEmpty();
    }
    bool validate(const Refuse& refuse) override
    {
        if (!NameFilter::validate(refuse))
            return false;
        if (m_first->text().isEmpty())
            return refuse(QStringLiteral("Enter Start Month"), firstBox());
        if (m_last->text().isEmpty())
            return refuse(QStringLiteral("Enter End Month"), firstBox());
        return true;
    }
    QString caption() const override
    {
        return NameFilter::caption() + QStringLiteral(" From ") + m_first->text() + QStringLiteral(" To ")
            + m_last->text();
    }
    void presetPeriod(const QString& first, const QString& last) override
    {
        m_first->setText(first);
        m_last->setText(last);
    }
    QString group() const { return NameFilter::parameters().value(0).value.toString(); }
    int firstKey() const { return monthKey(m_first); }
    int lastKey() const { return monthKey(m_last); }

private:
    // yyyymm of the month the box names ("April 2024"), else of its list's current row.
    static int monthKey(const Pikro* box)
    {
        QDate d = MonthOfLabel(box->text());
        if (!d.isValid() && box->row() >= 0 && box->row() < box->rows())
            d = vb::parseDate(box->textMatrix(box->row(), 1)).value_or(QDateTime()).date();
        return MonthKeyOf(d);
    }

    Pikro* m_first = nullptr;
    Pikro* m_last = nullptr;
};

// "0.00 Dr" for nil and debit, "0.00 Cr" for credit; debit positive.
QString balanceText(double b)
{
    return vb::format(std::abs(b), QStringLiteral("#0.00")) + (b < 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
}

}

frmAC_ViewGrpSmryMnthly::frmAC_ViewGrpSmryMnthly(QWidget* parent)
    : ReportView(config(), parent)
{
    // Its own data report has one layout: no "Landscape Printing" box.
    chkOrientation->hide();
}

ReportViewConfig frmAC_ViewGrpSmryMnthly::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmAC_ViewGrpSmryMnthly"), QStringLiteral("Group Summary - Month Wise"));
    c.loadedTitle = QStringLiteral("Month Wise Group Summary");
    c.query = QStringLiteral("Ac_qryGroupSmryMnthlyFinal");
    c.filter = [] { return std::make_unique<MonthRangeFilter>(); };
    c.filterSize = { 5200, 2280 };
    c.filterCaption = QStringLiteral(" Select ");
    c.buttons = ReportViewConfig::standardButtons(false);
    c.buttons.removeIf([](const ReportButton& b) { return b.name == QLatin1String("cmdAutoFit"); });
    c.formatString = QStringLiteral("Month |> Opening Balance |> Debit Total |> Credit Total | Mnth |> Balance");
    c.autoFitWithoutSetting = true;
    // The month, opening, debit and credit columns get 200 twips beyond their fitted widths.
    c.widthOffsets = { { colMonth, 200 }, { colOpening, 200 }, { colDebit, 200 }, { colCredit, 200 } };
    c.widthFactors = { -1, -1, -1, -1, 0, -1 };
    c.columnsMove = false;
    c.bandStaysOnTheRow = true;
    // A run of months totals its debits and credits to the paisa.
    c.rangeTotals = {
        { 2, QStringLiteral("txtDrAmount"), QStringLiteral("Dr Amount"), false, QStringLiteral("###,0.00") },
        { 3, QStringLiteral("txtCrAmount"), QStringLiteral("Cr Amount"), false, QStringLiteral("###,0.00") },
    };
    // The totals dialog as this view lays it out: taller rows, a narrower title, the body inset.
    c.totalsLayout = { { 750, 1140 }, 1785, 270, 270, 300, 465, 15, 75 };
    c.print.secondGenerationText = true;
    c.print.textWithoutMargins = true;
    c.print.textLandscape = false;
    c.print.choiceSignDigitsPoint = true;
    c.textPageEndsOpen = true;
    return c;
}

void frmAC_ViewGrpSmryMnthly::LoadRows(const QList<db::QueryParameter>& params)
{
    auto* months = static_cast<MonthRangeFilter*>(filter());
    objADO->SetQueryParameters(params + QList<db::QueryParameter> { {} });
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + config().query);
    QList<QVariantList> rows;
    for (; rst && rst->isOpen() && !rst->eof(); rst->moveNext())
        rows << QVariantList { rst->value(0), rst->value(1), rst->value(2), rst->value(3) };

    // The balance runs over every row, the opening balances first; the range only narrows what shows.
    reportsteps::BalanceSetup setup;
    setup.roundMovements = true;
    setup.inColumn = 1;
    setup.outColumn = 2;
    const auto run = reportsteps::runningBalance(rows, setup);
    const int first = months->firstKey();
    const int last = months->lastKey();
    QList<QStringList> table { QStringList(colCount) };
    m_lastBalance = 0;
    m_anyMonth = false;
    bool before = true; // no month shown yet: the opening column of the first is empty
    for (const reportsteps::BalanceRow& r : run) {
        const int key = r.cells.value(3).toInt();
        if (key > last)
            continue;
        m_lastBalance = r.after;
        if (key < first)
            continue;
        QStringList line(colCount);
        line[colMonth] = r.cells.value(0).toString();
        line[colOpening] = key == rows.value(0).value(3).toInt() && before ? QString() : balanceText(r.before);
        line[colDebit] = vb::cstr(r.cells.value(1).toDouble());
        line[colCredit] = vb::cstr(r.cells.value(2).toDouble());
        line[colKey] = QString::number(key);
        line[colBalance] = balanceText(r.after);
        table << line;
        m_anyMonth = true;
        before = false;
    }
    reportsteps::fillGrid(*fGrid, table);
    // fillGrid keeps one body row; with no month, the last load's first month must not stay.
    if (!m_anyMonth)
        fGrid->setRows(fGrid->fixedRows());
    m_groupShown = months->group();
}

// The total row's balance is where the group stands at the end of the last month asked for.
// A start month after the end month asks for no month at all: no balance belongs to that, and
// the cell is nil, on the credit side as every total whose debits do not exceed its credits.
void frmAC_ViewGrpSmryMnthly::AddTotalRows()
{
    const auto* months = static_cast<const MonthRangeFilter*>(filter());
    const bool noMonthAsked = months->firstKey() > months->lastKey();
    double dr = 0, cr = 0;
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
        dr += vb::val(fGrid->textMatrix(r, colDebit));
        cr += vb::val(fGrid->textMatrix(r, colCredit));
    }
    ReportView::AddTotalRows();
    const int tot = fGrid->rows() - 1;
    fGrid->setTextMatrix(tot, colDebit, vb::format(dr, QStringLiteral("#0.00")));
    fGrid->setTextMatrix(tot, colCredit, vb::format(cr, QStringLiteral("#0.00")));
    fGrid->setTextMatrix(tot, colBalance, noMonthAsked ? QStringLiteral("0.00 Cr") : balanceText(m_lastBalance));
}

void frmAC_ViewGrpSmryMnthly::applyColumnWidths()
{
    ReportView::applyColumnWidths();
    if (fGrid->cols() > colKey)
        fGrid->setColWidth(colKey, 0);
}

void frmAC_ViewGrpSmryMnthly::PrintGridToCommonReport(bool Preview)
{
    PrintGridToOwnReport(rptAc_GroupSmryMonthWise::shared(), &rptAc_GroupSmryMonthWise::releaseShared, *fGrid,
        strReportTitle, Preview, this);
}

void frmAC_ViewGrpSmryMnthly::fGrid_DblClick()
{
    const int row = fGrid->row();
    if (row < fGrid->fixedRows() || row >= fGrid->rows())
        return;
    const QString label = fGrid->textMatrix(row, colMonth);
    const int key = fGrid->textMatrix(row, colKey).toInt();
    if (label.isEmpty() || label.contains(QLatin1String("==")) || key < 100)
        return;
    const QDate first(key / 100, key % 100, 1);
    auto* summary = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewGroupSummary")));
    if (!summary)
        return;
    showForm(summary);
    // Its first activation runs now, not in the middle of the load below.
    QCoreApplication::processEvents();
    const QString format = QStringLiteral("dd-MM-yyyy");
    summary->setFilterAndLoad(first.toString(format), first.addMonths(1).addDays(-1).toString(format), m_groupShown);
}
