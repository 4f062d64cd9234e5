#include "accounts/LedgerBreakupViews.h"

#include "accounts/LedgerViewSupport.h"
#include "accounts/rptBreakups.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/ReportFilter.h"
#include "core/ReportViewSteps.h"
#include "core/ReportWidgets.h"
#include "core/clsADO.h"
#include "core/mdlPeriodList.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"

#include <QFrame>
#include <QLabel>
#include <climits>

namespace {

const QString kLedgerList = QStringLiteral("SELECT strLedgerName FROM Ac_LedgerMaster ORDER BY strLedgerName");
const QString kNoLedger = QStringLiteral("Select Ledger from the list.");

enum Col { colWhen, colOpening, colDebit, colCredit, colClosing, colCount };

// The rows a breakup query gives for the ledger bound in params, read whole: label or date,
// debit, credit, then whatever the query adds.
QList<QVariantList> readRows(const QString& query, const QList<db::QueryParameter>& params)
{
    objADO->SetQueryParameters(params + QList<db::QueryParameter> { {} });
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + query);
    QList<QVariantList> rows;
    for (; rst && rst->isOpen() && !rst->eof(); rst->moveNext()) {
        QVariantList row;
        for (int c = 0; c < rst->fieldCount(); ++c)
            row << rst->value(c);
        rows << row;
    }
    return rows;
}

// The balance of every row, run from the ledger's opening balance; each row's opening text is the
// closing text of the row before, the first row's the opening as the ledger list gives it ("0"
// for none, which counts as the credit side).
struct CarriedRow {
    QVariantList cells;
    QString opening;
    QString closing;
};

QList<CarriedRow> carryBalance(const QString& ledgerName, const QList<QVariantList>& rows)
{
    const std::optional<LedgerByName> ledger = FindLedgerByName(ledgerName);
    // The opening's side as the group summary reads it: "Dr" is the debit side, anything else (no
    // side at all included) the credit side.
    const bool credit
        = !ledger || ledger->opening == 0 || ledger->side.compare(QLatin1String("Dr"), Qt::CaseInsensitive) != 0;
    const double opening = ledger ? (credit ? -ledger->opening : ledger->opening) : 0;
    reportsteps::BalanceSetup setup;
    setup.roundMovements = true;
    setup.inColumn = 1;
    setup.outColumn = 2;
    bool debitSide = !credit;
    QString carried = ledger ? ledger->openingText() : QStringLiteral("0");
    QList<CarriedRow> out;
    for (const reportsteps::BalanceRow& r : reportsteps::runningBalance(rows, setup, { { QString(), opening } })) {
        CarriedRow row { r.cells, carried, carriedBalanceText(r.after, debitSide) };
        carried = row.closing;
        out << row;
    }
    return out;
}

QStringList gridLine(const CarriedRow& r, const QString& when)
{
    QStringList line(colCount);
    line[colWhen] = when;
    line[colOpening] = r.opening;
    line[colDebit] = vb::cstr(r.cells.value(1).toDouble());
    line[colCredit] = vb::cstr(r.cells.value(2).toDouble());
    line[colClosing] = r.closing;
    return line;
}

// A ledger chosen from the ledger master, required; the words over the list say what to do.
// Returns the top of the next row.
class LedgerBox {
public:
    int build(QFrame* frame, int top, int width, const QString& caption)
    {
        m_frame = frame;
        m_box = FilterNameList(frame, QStringLiteral("pikroSelectItem"), caption, top + 330, width);
        m_box->setListHeight(2400);
        // The caption stands over the list, and both run across the frame.
        using reportui::px;
        if (auto* label = frame->findChild<QLabel*>(QStringLiteral("lblpikroSelectItem"))) {
            label->setGeometry(px(240), px(top), px(width - 480), px(255));
            m_box->setGeometry(px(240), m_box->y(), px(width - 480), m_box->height());
        }
        return top + 330 + 450;
    }
    void fill()
    {
        FillLookupList(m_box, kLedgerList, { .dataCol = 0, .clearMissing = false });
        if (m_frame->isVisible())
            m_box->setFocus();
    }
    Pikro* box() const { return m_box; }
    QString name() const { return m_box->text(); }
    // A name the list lacks is refused as a ledger's, not in the words over the list.
    bool listed(const ReportFilter::Refuse& refuse) const
    {
        if (const QString refusal = UnlistedNameRefusal(m_box, QStringLiteral("Ledger")); !refusal.isEmpty())
            return refuse(refusal, m_box);
        return true;
    }
    QList<db::QueryParameter> parameters() const { return { { QStringLiteral("paramLedgerID"), 8, 255, name() } }; }

private:
    QFrame* m_frame = nullptr;
    Pikro* m_box = nullptr;
};

// The ledger and a range of the financial year's months, either of which may be left empty (no
// start month: every month).
class LedgerMonthsFilter : public ReportFilter {
public:
    int build(QFrame* frame, int top, int width) override
    {
        top = m_ledger.build(frame, top, width, QStringLiteral("Select Ledger form the list below and clik OK"));
        m_first = FilterNameList(frame, QStringLiteral("pikroStartMonth"), QStringLiteral("Start Month"), top, width);
        m_last = FilterNameList(frame, QStringLiteral("pikroEndMonth"), QStringLiteral("End Month"), top + 450, width);
        return top + 900;
    }
    void setDefaults() override
    {
        for (Pikro* box : { m_first, m_last }) {
            FillPeriodList(box, false, false, true, false);
            box->setAllowZeroLengthString(true);
        }
    }
    void fillLists() override { m_ledger.fill(); }
    bool isComplete() const override { return !m_ledger.name().isEmpty(); }
    bool validate(const Refuse& refuse) override
    {
        if (m_ledger.name().isEmpty())
            return refuse(kNoLedger, m_ledger.box());
        return m_ledger.listed(refuse);
    }
    // The months are those of the financial year.
    QList<db::QueryParameter> parameters() const override
    {
        const QString f = QStringLiteral("dd/MM/yyyy");
        return m_ledger.parameters()
            + QList<db::QueryParameter> { { QStringLiteral("datStartDate"), 7, 0, datFinYearStart.toString(f) },
                  { QStringLiteral("datEndDate"), 7, 0, datFinYearEnd.toString(f) } };
    }
    QString caption() const override
    {
        QString text = m_ledger.name() + QStringLiteral(" (By Month)");
        if (!m_first->text().isEmpty())
            text += QStringLiteral(" From ") + m_first->text() + QStringLiteral(" To ") + m_last->text();
        return text;
    }
    QWidget* firstBox() const override { return m_ledger.box(); }
    void presetPeriod(const QString& first, const QString& last) override
    {
        m_first->setText(first);
        m_last->setText(last);
    }
    QString ledger() const { return m_ledger.name(); }
    // yyyymm of the first and last month shown; a box left empty opens that end.
    int firstKey() const { return m_first->text().isEmpty() ? 0 : key(m_first->text()); }
    int lastKey() const { return m_last->text().isEmpty() || m_first->text().isEmpty() ? INT_MAX : key(m_last->text()); }

private:
    static int key(const QString& label) { return MonthKeyOf(MonthOfLabel(label)); }

    LedgerBox m_ledger;
    Pikro* m_first = nullptr;
    Pikro* m_last = nullptr;
};

// The ledger, a named period from the period list, and the two dates it fills (typed dates make
// the period "Custom Dates"); with no dates every day shows.
class LedgerDaysFilter : public PeriodFilter {
public:
    int build(QFrame* frame, int top, int width) override
    {
        top = m_ledger.build(frame, top, width, QStringLiteral("Select &Lgr/Dates form the list below and clik OK"));
        m_period = FilterNameList(frame, QStringLiteral("pikroOptions"), QStringLiteral("Perio&d"), top, width);
        top = PeriodFilter::build(frame, top + 450, width);
        for (auto [name, caption] :
            { std::pair { "lbldatStartDate", "&Start Date" }, { "lbldatEndDate", "E&nd Date" } })
            if (auto* l = frame->findChild<QLabel*>(QLatin1String(name)))
                l->setText(QLatin1String(caption));
        QObject::connect(m_period, &Pikro::change, m_period, [this] { ApplyChosenPeriod(m_period, m_start, m_end); });
        for (Nedo* box : { m_start, m_end })
            QObject::connect(box, &Nedo::change, box, [this, box] { dateTyped(box); });
        return top;
    }
    void setDefaults() override
    {
        PeriodFilter::setDefaults();
        FillPeriodList(m_period, true, true, false, false);
    }
    void fillLists() override { m_ledger.fill(); }
    bool isComplete() const override { return !m_ledger.name().isEmpty(); }
    bool validate(const Refuse& refuse) override
    {
        if (m_ledger.name().isEmpty())
            return refuse(QStringLiteral("Select Ledger/Dates from the list."), m_ledger.box());
        if (objADO->DateIsInvalid(m_start, QStringLiteral("Invalide Start Date"), true, true))
            return false;
        if (m_end->text().isEmpty())
            m_end->setText(m_start->text());
        if (objADO->DateIsInvalid(m_end, QStringLiteral("Invalide End Date"), true, true))
            return false;
        if (start().daysTo(end()) < 0)
            return refuse(QStringLiteral("End Date cannot be less than Start Date"), nullptr);
        return m_ledger.listed(refuse);
    }
    QList<db::QueryParameter> parameters() const override { return m_ledger.parameters(); }
    QString caption() const override
    {
        if (m_start->text().isEmpty())
            return m_ledger.name();
        return m_ledger.name() + PeriodFilter::caption();
    }
    QWidget* firstBox() const override { return m_ledger.box(); }
    // The period that has exactly these dates (a month) is shown as chosen.
    void presetPeriod(const QString& first, const QString& last) override
    {
        const auto a = vb::parseDate(first);
        const auto b = vb::parseDate(last);
        if (!a || !b)
            return;
        for (int r = 0; r < m_period->rows(); ++r) {
            const auto from = vb::parseDate(m_period->textMatrix(r, 1));
            const auto to = vb::parseDate(m_period->textMatrix(r, 2));
            if (from && to && from->date() == a->date() && to->date() == b->date()) {
                m_period->setText(m_period->textMatrix(r, 0));
                return;
            }
        }
    }
    QString ledger() const { return m_ledger.name(); }
    Pikro* periodBox() const { return m_period; }
    // The days shown; an empty box opens that end.
    QDate start() const { return dateOf(m_start); }
    QDate end() const { return dateOf(m_end); }

private:
    static QDate dateOf(const Nedo* box)
    {
        const auto d = vb::parseDate(box->text());
        return d ? d->date() : QDate();
    }
    // The user typing a date makes the period his own.
    void dateTyped(Nedo* box)
    {
        if (!box->hasFocus() || !box->isEnabled() || m_period->text() == QLatin1String("Custom Dates"))
            return;
        m_period->setShowTip(false);
        m_period->setText(QStringLiteral("Custom Dates"));
        m_period->setShowTip(true);
    }

    LedgerBox m_ledger;
    Pikro* m_period = nullptr;
};

ReportButton refreshButton(const QString& tip)
{
    return { QStringLiteral("cmdRefresh"), QStringLiteral("Refres&h"), 900, tip };
}

QList<ReportButton> breakupButtons(const ReportButton& filterButton)
{
    QList<ReportButton> row = ReportViewConfig::standardButtons(false, false);
    row.removeIf([](const ReportButton& b) { return b.name == QLatin1String("cmdAutoFit"); });
    row.prepend(filterButton);
    return row;
}

// The breakups' band stays put while the current cell moves along its row; their text page: no
// margins, always portrait, columns over 20 twips shared out of the grid's own width, the last
// page left open.
void breakupTextPage(ReportViewConfig& c)
{
    c.bandStaysOnTheRow = true;
    c.print.secondGenerationText = true;
    c.print.textWithoutMargins = true;
    c.print.textLandscape = false;
    c.print.textColumnMinWidth = 20;
    c.print.textSharesOfGridWidth = true;
    c.textPageEndsOpen = true;
}
}

// ---------------------------------------------------------------- month by month

frmAC_ViewLedgerMonthly::frmAC_ViewLedgerMonthly(QWidget* parent)
    : ReportView(config(), parent)
{
    // Its own data report has one layout: no "Landscape Printing" box.
    chkOrientation->hide();
}

ReportViewConfig frmAC_ViewLedgerMonthly::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmAC_ViewLedgerMonthly"), QStringLiteral("Ledger By Month"));
    c.loadedTitle = QStringLiteral("Ledger of ");
    c.query = QStringLiteral("Ac_qryLedgerMonthly");
    c.filter = [] { return std::make_unique<LedgerMonthsFilter>(); };
    c.filterSize = { 5200, 3030 };
    c.filterCaption = QStringLiteral(" Select Ledger");
    c.buttons = breakupButtons({ QStringLiteral("cmdSelectLedger"), QStringLiteral("&Select Ledger..."), 1500, {} });
    c.buttons.insert(c.buttons.size() - 1, refreshButton(QStringLiteral("Cntrl + F2")));
    c.formatString = QStringLiteral("Month |> Opening Balance |> Debit Total |> Credit Total |> Closing Balance");
    // A fifth of the grid each, the months 300 twips narrower so that all five fit.
    c.widthFactors = { 0.2, 0.2, 0.2, 0.2, 0.2 };
    c.widthOffsets = { { 0, -300 } };
    c.totalRows = false;
    c.columnsMove = false;
    c.findTickEnterMovesOn = false;
    breakupTextPage(c);
    c.print.choiceSignDigitsPoint = true;
    // A run of months adds up to whole rupees, a nil sum left blank.
    c.rangeTotals = {
        { colDebit, QStringLiteral("txtDrTotal"), QStringLiteral("Dr Total"), false, QStringLiteral("###,#") },
        { colCredit, QStringLiteral("txtCrTotal"), QStringLiteral("Cr Total"), false, QStringLiteral("###,#") },
    };
    // The totals dialog as this view lays it out: taller rows, a narrower title, the body inset.
    c.totalsLayout = { { 510, 900 }, 1725, 270, 270, 300, 465, 15, 75 };
    return c;
}

void frmAC_ViewLedgerMonthly::LoadRows(const QList<db::QueryParameter>& params)
{
    auto* months = static_cast<LedgerMonthsFilter*>(filter());
    const QList<QVariantList> rows = readRows(config().query, params);
    if (rows.isEmpty())
        ui::MsgBox::show(QStringLiteral("No Data found"), vbOKOnly, QStringLiteral("Information!"));
    // The balance runs over every month of the year; the range only narrows what shows.
    const int first = months->firstKey();
    const int last = months->lastKey();
    QList<QStringList> table { QStringList(colCount) };
    for (const CarriedRow& r : carryBalance(months->ledger(), rows)) {
        const int key = r.cells.value(3).toInt();
        if (key >= first && key <= last)
            table << gridLine(r, r.cells.value(0).toString());
    }
    reportsteps::fillGrid(*fGrid, table);
    // fillGrid keeps one body row; with no month shown the last load's rows must not stay.
    if (table.size() == 1)
        fGrid->setRows(fGrid->fixedRows());
    const std::optional<LedgerByName> ledger = FindLedgerByName(months->ledger());
    m_ledgerShown = ledger ? ledger->name : months->ledger();
}

void frmAC_ViewLedgerMonthly::otherButton_Click(const QString& name)
{
    if (name == QLatin1String("cmdSelectLedger")) {
        cmdFilter_Click();
    } else if (name == QLatin1String("cmdRefresh")) {
        FillFilterList();
        if (static_cast<LedgerMonthsFilter*>(filter())->ledger().isEmpty())
            fGrid->setRows(fGrid->fixedRows());
        else
            FillReportGrid();
    }
}

bool frmAC_ViewLedgerMonthly::ledgerChosen()
{
    if (!static_cast<LedgerMonthsFilter*>(filter())->ledger().isEmpty())
        return true;
    ui::MsgBox::show(kNoLedger, vbOKOnly, QStringLiteral("Error!"));
    if (frameFilter->isVisible())
        filter()->firstBox()->setFocus();
    return false;
}

void frmAC_ViewLedgerMonthly::cmdPrint_Click()
{
    if (ledgerChosen())
        ChoosePrintMode(false);
}

void frmAC_ViewLedgerMonthly::cmdPreview_Click()
{
    if (ledgerChosen())
        ChoosePrintMode(true);
}

void frmAC_ViewLedgerMonthly::PrintGridToCommonReport(bool Preview)
{
    PrintGridToOwnReport(rptAC_MonthlyBrkUp::shared(), &rptAC_MonthlyBrkUp::releaseShared, *fGrid, strReportTitle,
        Preview, this, [](int, int col, const QString& text) {
            return col == colWhen || vb::val(text) > 0 ? text : QString();
        });
}

// A month opens its days, for the ledger whose months are shown.
void frmAC_ViewLedgerMonthly::fGrid_DblClick()
{
    const int row = fGrid->row();
    if (row < fGrid->fixedRows() || row >= fGrid->rows() || m_ledgerShown.isEmpty())
        return;
    const QDate month = MonthOfLabel(fGrid->textMatrix(row, colWhen));
    if (!month.isValid())
        return;
    auto* days = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmAc_ViewLedgersDailyBreakup")));
    if (!days)
        return;
    showForm(days);
    ui::doEvents();
    const QString format = QStringLiteral("dd-MM-yyyy");
    days->setFilterAndLoad(
        month.toString(format), month.addMonths(1).addDays(-1).toString(format), m_ledgerShown);
}

// ---------------------------------------------------------------- day by day

frmAc_ViewLedgersDailyBreakup::frmAc_ViewLedgersDailyBreakup(QWidget* parent)
    : ReportView(config(), parent)
{
    // Its own data report has one layout: no "Landscape Printing" box.
    chkOrientation->hide();
}

ReportViewConfig frmAc_ViewLedgersDailyBreakup::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmAc_ViewLedgersDailyBreakup"), QStringLiteral("Ledgers (Daily Breakup)"));
    c.loadedTitle = QStringLiteral("Ledgers (Daily Breakup):- ");
    c.query = QStringLiteral("Ac_qryLedgerDaily_DailyBrkup");
    c.filter = [] { return std::make_unique<LedgerDaysFilter>(); };
    c.filterSize = { 5200, 3480 };
    c.filterCaption = QStringLiteral(" Select ");
    c.buttons = breakupButtons({ QStringLiteral("cmdFilter"), QStringLiteral("Fil&ter"), 1365, {} });
    c.buttons.insert(3, refreshButton(QStringLiteral("Esc")));
    c.formatString = QStringLiteral("Date |> Opening Balance |> Debit Amount |> Credit Amount |> Closing Balance");
    // A fifth of the grid each, the dates 350 twips narrower so that all five fit.
    c.widthFactors = { 0.2, 0.2, 0.2, 0.2, 0.2 };
    c.widthOffsets = { { 0, -350 } };
    c.totalRows = false;
    c.columnsMove = false;
    c.findTickEnterMovesOn = false;
    breakupTextPage(c);
    c.print.choiceSignDigitsPoint = true;
    c.rangeTotals.clear();
    return c;
}

void frmAc_ViewLedgersDailyBreakup::LoadRows(const QList<db::QueryParameter>& params)
{
    auto* days = static_cast<LedgerDaysFilter*>(filter());
    const QList<QVariantList> rows = readRows(config().query, params);
    // Every day carries into the balance; the period only narrows what shows.
    const QDate first = days->start();
    const QDate last = days->end();
    QList<QStringList> table { QStringList(colCount) };
    for (const CarriedRow& r : carryBalance(days->ledger(), rows)) {
        const QDate day = StoredDate(r.cells.value(0));
        if ((first.isValid() && day < first) || (last.isValid() && day > last))
            continue;
        table << gridLine(r, day.toString(QStringLiteral("dd-MM-yyyy")));
    }
    if (rows.isEmpty())
        ui::MsgBox::show(QStringLiteral("No Data Found."), vbOKOnly, QStringLiteral("Information!"));
    reportsteps::fillGrid(*fGrid, table);
    if (table.size() == 1)
        fGrid->setRows(fGrid->fixedRows());
    const std::optional<LedgerByName> ledger = FindLedgerByName(days->ledger());
    m_ledgerShown = ledger ? ledger->name : days->ledger();
}

// Filter reopens the dialog on the period: the clerk moves on to other days of the ledger shown.
void frmAc_ViewLedgersDailyBreakup::cmdFilter_Click()
{
    frameFind->hide();
    centreFrame(frameFilter);
    frameFilter->raise();
    frameFilter->setVisible(!frameFilter->isVisible());
    if (frameFilter->isVisible())
        static_cast<LedgerDaysFilter*>(filter())->periodBox()->setFocus();
}

void frmAc_ViewLedgersDailyBreakup::otherButton_Click(const QString& name)
{
    if (name == QLatin1String("cmdRefresh"))
        FillReportGrid();
}

void frmAc_ViewLedgersDailyBreakup::PrintGridToCommonReport(bool Preview)
{
    PrintGridToOwnReport(
        rptAc_DailyBreakup::shared(), &rptAc_DailyBreakup::releaseShared, *fGrid, strReportTitle, Preview, this);
}

// A day opens the ledger view for that day alone.
void frmAc_ViewLedgersDailyBreakup::fGrid_DblClick()
{
    const int row = fGrid->row();
    if (row < fGrid->fixedRows() || row >= fGrid->rows() || m_ledgerShown.isEmpty())
        return;
    const auto day = vb::parseDate(fGrid->textMatrix(row, colWhen));
    if (!day)
        return;
    auto* ledger = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewLedgersNew")));
    if (!ledger)
        return;
    showForm(ledger);
    ui::doEvents();
    const QString text = day->date().toString(QStringLiteral("dd-MM-yyyy"));
    ledger->setFilterAndLoad(text, text, m_ledgerShown);
}
