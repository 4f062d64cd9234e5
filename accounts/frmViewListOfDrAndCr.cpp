#include "accounts/frmViewListOfDrAndCr.h"

#include "accounts/StatementPrints.h"
#include "accounts/rptListOfDrCrAllCities.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/CompanyHeading.h"
#include "core/LookupList.h"
#include "core/ReportFilter.h"
#include "core/ReportWidgets.h"
#include "core/SummaryPane.h"
#include "core/clsADO.h"
#include "core/frmPBar.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <algorithm>

using reportui::px;

namespace {

const QString FormName = QStringLiteral("frmViewListOfDrAndCr");

// The mode options, the city list and the balance choice; the period is the financial year,
// written into the two hidden date boxes at every activation.
class DrCrFilter : public PeriodFilter {
public:
    int build(QFrame* frame, int top, int width) override
    {
        m_frame = frame;
        auto option = [&](const char* name, const QString& caption) {
            auto* o = new QRadioButton(caption, frame);
            o->setObjectName(QLatin1String(name));
            o->setGeometry(px(240), px(top), px(width - 480), px(285));
            top += 360;
            return o;
        };
        m_agentWise = option("optSaleAgentWise", QStringLiteral("Sale Agent Wise"));
        m_cityWise = option("optCityWise", QStringLiteral("City Wise/All"));
        m_cityLabel
            = reportui::label(frame, QStringLiteral("Label2(1)"), QStringLiteral("City Name"), 240, top, 1200, 255);
        m_city = new Pikro(frame);
        m_city->setObjectName(QStringLiteral("strCity"));
        m_city->readProperties(ui::PropertyBag());
        // Enter completes the entry sought (a nick name's start gives its city) and moves on; a
        // text the list lacks is refused in words. The case typed stays; blanks count.
        m_city->setAutoTab(true);
        m_city->setDataType(Pikro::dtNone);
        m_city->setSpaceSensitive(true);
        m_city->setGeometry(px(1500), px(top - 30), px(width - 1800), px(315));
        top += 390;
        m_blankLabel = reportui::label(frame, QStringLiteral("Label2(0)"),
            QStringLiteral("Leave City Name Blank For Complete List"), 240, top, width - 480, 255);
        top += 390;
        reportui::label(frame, QStringLiteral("lblstrBalance"), QStringLiteral("Balance"), 240, top, 1200, 255);
        m_balance = new QComboBox(frame);
        m_balance->setObjectName(QStringLiteral("strBalance"));
        m_balance->addItems({ QStringLiteral("All"), QStringLiteral("Debtor"), QStringLiteral("Creditor") });
        m_balance->setCurrentIndex(0);
        m_balance->setGeometry(px(1500), px(top - 30), px(1800), px(315));
        top += 450;
        PeriodFilter::build(frame, top, width);
        // The period is the financial year, never the user's choice.
        for (QWidget* w : { static_cast<QWidget*>(m_start), static_cast<QWidget*>(m_end) })
            w->hide();
        for (const char* name : { "lbldatStartDate", "lbldatEndDate" })
            if (auto* l = frame->findChild<QLabel*>(QLatin1String(name)))
                l->hide();
        auto* printAll = reportui::button(frame, QStringLiteral("cmdPrintAll"), QStringLiteral("Print City Wise List"),
            2200, 345, QStringLiteral("Prints the parties without a sale agent city by city."));
        printAll->move(px(width / 2 - 1100), px(top));
        top += 450;
        showCity(false);
        QObject::connect(m_cityWise, &QRadioButton::toggled, frame, [this](bool on) {
            if (on)
                showCity(true);
        });
        QObject::connect(m_agentWise, &QRadioButton::toggled, frame, [this](bool on) {
            if (on)
                showCity(false);
        });
        return top;
    }
    void activated() override
    {
        const QString f = QStringLiteral("dd-MM-yyyy");
        m_start->setText(datFinYearStart.toString(f));
        m_end->setText(datFinYearEnd.toString(f));
    }
    void fillLists() override
    {
        FillLookupList(m_city,
            QStringLiteral("SELECT DISTINCT strNickName, strCity FROM Src_Cities ORDER BY strNickName"),
            { .dataCol = 1, .clearMissing = false });
    }
    // A driver's name is a city: the city-wise list of it.
    void setName(const QString& city) override
    {
        if (city.isEmpty())
            return;
        m_cityWise->setChecked(true);
        // A city's name (the list's value), not its nick name: shown as it stands.
        m_city->showStoredText(city);
    }
    // A city the list lacks is refused by name, as every report look-up refuses one; the
    // city-wise print reads the period alone and skips the check.
    bool validate(const Refuse& refuse) override
    {
        if (checksCity && m_cityWise->isChecked() && !m_city->text().isEmpty() && !cityListed())
            return refuse(QStringLiteral("City Name ") + m_city->text() + QStringLiteral(" not found."), m_city);
        return PeriodFilter::validate(refuse);
    }
    bool checksCity = true;
    Pikro* nameBox(QFrame*) const override { return nullptr; }
    QString caption() const override { return drcrlist::TitleSuffix(choice()); }
    QWidget* firstBox() const override { return m_agentWise->isChecked() ? m_agentWise : m_cityWise; }

    drcrlist::Choice choice() const
    {
        drcrlist::Choice c;
        if (m_agentWise->isChecked())
            c.mode = drcrlist::Mode::SaleAgent;
        else if (m_cityWise->isChecked() && !m_city->text().isEmpty()) {
            c.mode = drcrlist::Mode::City;
            c.city = m_city->text();
        }
        c.balance = m_balance->currentIndex();
        return c;
    }

private:
    // The box holds a city's name (the list's value) or a nick name shown in the list, which then
    // gives way to the name.
    bool cityListed()
    {
        const QString text = m_city->text();
        for (int r = m_city->fixedRows(); r < m_city->rows(); ++r)
            if (m_city->textMatrix(r, 1).compare(text, Qt::CaseInsensitive) == 0)
                return true;
        for (int r = m_city->fixedRows(); r < m_city->rows(); ++r)
            if (m_city->textMatrix(r, 0).compare(text, Qt::CaseInsensitive) == 0) {
                m_city->setText(m_city->textMatrix(r, 1));
                return true;
            }
        return false;
    }
    void showCity(bool on)
    {
        m_city->setVisible(on);
        m_cityLabel->setVisible(on);
        m_blankLabel->setVisible(on);
    }

    QFrame* m_frame = nullptr;
    QRadioButton* m_agentWise = nullptr;
    QRadioButton* m_cityWise = nullptr;
    Pikro* m_city = nullptr;
    QLabel* m_cityLabel = nullptr;
    QLabel* m_blankLabel = nullptr;
    QComboBox* m_balance = nullptr;
};

QDate dateOf(const QVariant& text)
{
    const auto d = vb::parseDate(text.toString());
    return d ? d->date() : QDate();
}

}

ReportViewConfig frmViewListOfDrAndCr::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(FormName, QStringLiteral("List of Debtors and Creditors"));
    c.filter = [] { return std::make_unique<DrCrFilter>(); };
    c.buttons = ReportViewConfig::standardButtons(false);
    c.buttons << ReportButton { QStringLiteral("cmdMobile"), QStringLiteral("Go Mobile"), 1100,
        QStringLiteral("Writes the list as a page to read on a phone.") };
    c.formatString = QStringLiteral("< Sr No |< Ledger Name |> Debit |> Credit|> Group");
    c.widthFactors = { 0.0664206642066421, 0.570110701107011, 0.151291512915129, 0.166051660516605, 0 };
    // Under the list a rule of ten "=" and the sums, from the Debit column on; no caption.
    c.sumColumns = { { 2, QStringLiteral("#0.00") }, { 3, QStringLiteral("#0.00") }, { 4, QStringLiteral("#0.00") } };
    c.separatorRule = QString(10, QLatin1Char('='));
    c.separatorFirstColumn = 2;
    c.totalCaption.clear();
    c.progressBar = true;
    c.columnChooser = ReportViewConfig::ColumnChooser::WidthsOnly;
    // The hidden Group column tells an agent's row from a party's; no setting shows it.
    c.hiddenAfterFormat = { 4 };
    c.drillDown.kindColumn = 4;
    c.drillDown.exactKind = true;
    c.drillDown.choices.insert(
        drcrlist::AgentGroup, DrillTarget::reportView(QStringLiteral("frmViewAgentWisePartyDetails"), 1));
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewPartyLedger"), 1);
    c.filterSize = QSize(4200, 3400);
    return c;
}

frmViewListOfDrAndCr::frmViewListOfDrAndCr(QWidget* parent)
    : ReportView(config(), parent)
{
    optSaleAgentWise = frameFilter->findChild<QRadioButton*>(QStringLiteral("optSaleAgentWise"));
    optCityWise = frameFilter->findChild<QRadioButton*>(QStringLiteral("optCityWise"));
    strCity = frameFilter->findChild<Pikro*>(QStringLiteral("strCity"));
    strBalance = frameFilter->findChild<QComboBox*>(QStringLiteral("strBalance"));
    cmdPrintAll = frameFilter->findChild<QPushButton*>(QStringLiteral("cmdPrintAll"));
    cmdMobile = findChild<QPushButton*>(QStringLiteral("cmdMobile"));
    connect(cmdPrintAll, &QPushButton::clicked, this, [this] { runGuarded([this] { cmdPrintAll_Click(); }); });
    for (QRadioButton* option : { optSaleAgentWise, optCityWise })
        option->installEventFilter(this);

    chkShowNilAccounts = new QCheckBox(QStringLiteral("Show &Nil Accounts"), this);
    chkShowNilAccounts->setObjectName(QStringLiteral("chkShowNilAccounts"));
    chkShowNilAccounts->resize(std::max(px(1800), chkShowNilAccounts->sizeHint().width()), px(255));
    addToButtonRow(chkShowNilAccounts);
    // The user's own click rebuilds at once; with the filter up, the next OK takes it.
    connect(chkShowNilAccounts, &QCheckBox::clicked, this, [this] {
        if (!frameFilter->isVisible())
            runGuarded([this] { FillReportGrid(); });
    });
}

// Enter on a mode option moves on to the next control.
bool frmViewListOfDrAndCr::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == optSaleAgentWise || watched == optCityWise)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ui::sendTab(static_cast<QWidget*>(watched));
            return true;
        }
    }
    return ReportView::eventFilter(watched, event);
}

drcrlist::Choice frmViewListOfDrAndCr::choice() const
{
    drcrlist::Choice c = static_cast<const DrCrFilter*>(filter())->choice();
    c.showNil = chkShowNilAccounts->isChecked();
    return c;
}

// The list stands over the whole window: the main window's summary pane goes at every activation.
void frmViewListOfDrAndCr::Form_Activate()
{
    SummaryPane::Hide();
    ReportView::Form_Activate();
}

void frmViewListOfDrAndCr::cmdOK_Click()
{
    m_okLoad = true;
    const auto reset = qScopeGuard([this] { m_okLoad = false; });
    ReportView::cmdOK_Click();
}

// Nothing is built while the filter is up (its first activation would build a list the user has
// not chosen yet), nor while a build is running.
void frmViewListOfDrAndCr::FillReportGrid()
{
    if ((frameFilter->isVisible() && !m_okLoad) || m_building)
        return;
    m_building = true;
    const auto reset = qScopeGuard([this] { m_building = false; });
    ReportView::FillReportGrid();
}

void frmViewListOfDrAndCr::LoadRows(const QList<db::QueryParameter>& params)
{
    db::Connection& cn = objADO->CmnConection();
    ProgBar->setMaximum(7);
    ProgBar->setValue(1);
    ProgBar->repaint();
    drcrlist::FillTrialPrintBalance(cn, dateOf(params.value(0).value), dateOf(params.value(1).value), ProgBar);
    const QList<drcrlist::Row> rows = drcrlist::ListRows(cn, choice());
    FlexGrid& g = *fGrid;
    g.setCols(5);
    g.setRows(g.fixedRows() + int(rows.size()));
    int r = g.fixedRows();
    for (const drcrlist::Row& row : rows) {
        const QStringList cells { row.srNo, row.ledger, row.debit, row.credit, row.group };
        for (int c = 0; c < cells.size(); ++c)
            g.setTextMatrix(r, c, cells.at(c));
        ++r;
    }
}

// A list of balances is read as of the moment it was printed: the printed title carries it.
void frmViewListOfDrAndCr::PrintGridToCommonReport(bool Preview)
{
    const QString title = strReportTitle;
    const auto restore = qScopeGuard([this, title] { strReportTitle = title; });
    strReportTitle = title + QLatin1Char('(') + vb::cstr(QVariant(QDateTime::currentDateTime())) + QLatin1Char(')');
    ReportView::PrintGridToCommonReport(Preview);
}

// The separator and total rows name no party either: they open the party ledger on an empty
// party, which the ledger refuses in its own words.
void frmViewListOfDrAndCr::fGrid_DblClick()
{
    const int r = fGrid->row();
    if (r < fGrid->fixedRows() || r < fGrid->rows() - 2 || !filterConfirmed()) {
        ReportView::fGrid_DblClick();
        return;
    }
    auto* ledger = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewPartyLedger")));
    if (!ledger)
        return;
    showForm(ledger);
    ui::doEvents();
    presetDrillView(*ledger, r, ReportView::config().drillDown.fixed);
    ledger->cmdOK_Click();
}

void frmViewListOfDrAndCr::otherButton_Click(const QString& name)
{
    if (name == QLatin1String("cmdMobile"))
        cmdMobile_Click();
}

void frmViewListOfDrAndCr::cmdMobile_Click()
{
    const QString key = QStringLiteral("strMobileTargetFolder");
    QString folder = ui::FileDialogs::folder(QStringLiteral("Select Drive or Folder"), GetOption(key));
    if (folder.isEmpty())
        return;
    if (!QDir(folder).exists()) {
        ui::MsgBox::show(QStringLiteral("Invalid Folder"), vbOKOnly, QStringLiteral("Error!"));
        SaveOption(key, QString());
        return;
    }
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    SaveOption(key, folder);
    QString error;
    {
        ui::MousePointer::Busy busy;
        // The progress window counts the grid's rows as they are written, heading row included
        // in its length.
        const auto unload = qScopeGuard([] { frmPBar::unload(); });
        frmPBar* progress = frmPBar::instance();
        progress->lblProgress->setText(QStringLiteral("Exporting..."));
        progress->pBar->setValue(0);
        progress->pBar->setMaximum(fGrid->rows());
        progress->show();
        progress->repaint();
        error = drcrlist::WriteMobilePage(*fGrid, folder, QDate::currentDate(), [progress] {
            progress->pBar->setValue(progress->pBar->value() + 1);
            progress->pBar->repaint();
        });
    }
    if (!error.isEmpty()) {
        ui::MsgBox::show(QStringLiteral("The list could not be written: ") + error, vbOKOnly | vbCritical,
            QStringLiteral("Go Mobile"));
        return;
    }
    ui::MsgBox::show(QStringLiteral("Exported Successfully."), vbOKOnly, QStringLiteral("Go Mobile"));
}

// The parties without a sale agent city by city, over the period of the hidden boxes; the
// grid, its caption and the filter stay as they are.
void frmViewListOfDrAndCr::cmdPrintAll_Click()
{
    auto* drcr = static_cast<DrCrFilter*>(filter());
    drcr->checksCity = false;
    const bool valid = ValidateFilter();
    drcr->checksCity = true;
    if (!valid)
        return;
    ui::MousePointer::Busy busy;
    db::Connection& cn = objADO->CmnConection();
    drcrlist::FillTrialPrintBalance(cn, dateOf(datStartDate->text()), dateOf(datEndDate->text()));
    rptListOfDrCrAllCities& rpt = rptListOfDrCrAllCities::shared();
    rpt.bind(rptListOfDrCrAllCities::citySet(cn));
    const CompanyHeading company = CurrentCompanyHeading();
    rpt.label(QStringLiteral("lblCompanyName"))->setCaption(vb::trim(company.strCompName));
    rpt.label(QStringLiteral("lblAddress"))
        ->setCaption(vb::trim(company.strAddress) + QLatin1Char(',') + vb::trim(company.strDistrict));
    rpt.label(QStringLiteral("lblReportTitle"))
        ->setCaption(QStringLiteral("List of Debtors and Creditors as on : ")
            + vb::cstr(QVariant(QDateTime::currentDateTime())));
    ShowOrPrintReport(rpt, true, &rptListOfDrCrAllCities::releaseShared, this);
}
