/*
 * Shows one ledger's lines over a period with a balance carried from line to line, and opens the
 * voucher or the ledger behind a row. The filter frame's boxes are built first and then found by
 * object name in the constructor, which fills the group list before RefreshLists offers the
 * ledgers of the ticked groups. OK runs ValidateFilter and then FillReportGrid, which reads the
 * boxes directly, runs the balance over the ledger's rows and writes the grid in one go.
 * Form_Activate repeats the load when Auto Refresh is ticked and the transaction number has moved.
 * The group of the loaded ledger decides the headings, so it is set before the grid is formatted.
 */
#include "accounts/frmAC_ViewLedgersNew.h"

#include "accounts/LedgerViewSupport.h"
#include "accounts/clsAccounts.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/OpenSourceDocument.h"
#include "core/ReportFilter.h"
#include "core/ReportViewSteps.h"
#include "core/ReportWidgets.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlPeriodList.h"
#include "core/mdlVariables.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

using reportui::px;

namespace {

const QString kFormName = QStringLiteral("frmAC_ViewLedgersNew");
// Fills each cell of the two separator rows, the ID cell too, which fGrid_DblClick has to allow
// for.
const QString kRule(50, QLatin1Char('='));

// The filter frame's boxes: groups, ledger, named period and the two dates.
class LedgerFilter : public PeriodFilter {
public:
    // Positions are in twips and pass through px; top moves down box by box and the next free
    // position is returned. The object names are a contract: the view's constructor finds these
    // boxes by them.
    int build(QFrame* frame, int top, int width) override
    {
        const int boxLeft = 1700;
        const int boxWidth = width - boxLeft - 240;
        reportui::label(frame, QStringLiteral("lblstrGroups"), QStringLiteral("Select Group"), 240, top, 1400, 255);
        auto* selectAll = new QCheckBox(QStringLiteral("Select All"), frame);
        selectAll->setObjectName(QStringLiteral("chkSelectAll"));
        // The third state stands for "some groups ticked" and is set by strGroups_Click.
        selectAll->setTristate(true);
        selectAll->setGeometry(px(240), px(top + 330), px(1400), px(255));
        m_groups = new QListWidget(frame);
        m_groups->setObjectName(QStringLiteral("strGroups"));
        m_groups->setGeometry(px(boxLeft), px(top - 30), px(boxWidth), px(1560));
        // The list ends at top + 1530 (it starts 30 higher and is 1560 high), so 1650 leaves a gap
        // of 120 before the ledger box.
        top += 1650;

        reportui::label(
            frame, QStringLiteral("lblparamLedgerID"), QStringLiteral("Select Ledger"), 240, top, 1400, 255);
        m_ledger = new Pikro(frame);
        m_ledger->setObjectName(QStringLiteral("paramLedgerID"));
        m_ledger->readProperties(ui::PropertyBag());
        m_ledger->setGeometry(px(boxLeft), px(top - 30), px(boxWidth), px(315));
        top += 450;

        reportui::label(frame, QStringLiteral("lblpikroOptions"), QStringLiteral("Perio&d"), 240, top, 1400, 255);
        m_period = new Pikro(frame);
        m_period->setObjectName(QStringLiteral("pikroOptions"));
        m_period->readProperties(ui::PropertyBag());
        m_period->setGeometry(px(boxLeft), px(top - 30), px(boxWidth), px(315));
        top += 450;

        // The base class builds the two dates with its own captions and left edge; the captions
        // are then replaced and the boxes moved into line with the boxes above.
        top = PeriodFilter::build(frame, top, width);
        for (auto [name, caption] :
            { std::pair { "lbldatStartDate", "&Start Date" }, { "lbldatEndDate", "E&nd Date" } })
            if (auto* l = frame->findChild<QLabel*>(QLatin1String(name)))
                l->setText(QLatin1String(caption));
        for (Nedo* box : { m_start, m_end })
            box->move(px(boxLeft), box->y());

        // The print options: a series of every ledger from a start page.
        int left = 240;
        for (auto [name, caption] : { std::pair { "chkPrintAll", "Print All" },
                 { "chkPrintNarations", "Print Narations" }, { "chkPrintAsShown", "Print As Shown" } }) {
            auto* box = new QCheckBox(QLatin1String(caption), frame);
            box->setObjectName(QLatin1String(name));
            box->setGeometry(px(left), px(top), px(1560), px(255));
            left += 1600;
        }
        top += 360;
        reportui::label(frame, QStringLiteral("lblSelect(0)"), QStringLiteral("Start Page No"), 240, top, 1400, 255);
        auto* page = new Nedo(frame);
        page->setObjectName(QStringLiteral("numStartPageNo"));
        page->readProperties(ui::PropertyBag());
        page->setDataType(Nedo::dtWholeNumber);
        page->setDataFormat(QStringLiteral("#,###"));
        page->setAlignment(1);
        page->setAutoTab(true);
        page->setGeometry(px(boxLeft), px(top - 30), px(900), px(315));
        auto* start = reportui::button(
            frame, QStringLiteral("cmdStartPrinting"), QStringLiteral("Start Printing..."), 1500, 345);
        start->move(px(boxLeft + 1000), px(top - 45));
        return top + 420;
    }
    // The groups and the period name do not count here, since a load needs only a ledger and what
    // the base class asks for.
    bool isComplete() const override { return !m_ledger->text().isEmpty() && PeriodFilter::isComplete(); }
    // The view checks its filter itself (the ledger by name first).
    bool validate(const Refuse&) override { return true; }
    QList<db::QueryParameter> parameters() const override
    {
        // Only the ledger is given: FillReportGrid takes the dates straight from their boxes.
        return { { QStringLiteral("paramLedgerID"), 8, 255, m_ledger->text() } };
    }
    // Empty because FillReportGrid composes the whole title, dates included.
    QString caption() const override { return {}; }
    QWidget* firstBox() const override { return m_ledger; }

private:
    QListWidget* m_groups = nullptr;
    Pikro* m_ledger = nullptr;
    Pikro* m_period = nullptr;
};

// Whole paise written directly: "1234.5", "50", "-0.44".
QString paiseText(qint64 paise)
{
    // The digits come from whole numbers, so no binary fraction can show up in the text. -44 gives
    // "-", "0" and ".44".
    const qint64 a = paise < 0 ? -paise : paise;
    QString out = paise < 0 ? QStringLiteral("-") : QString();
    out += QString::number(a / 100);
    const int cents = int(a % 100);
    // Trailing zeros are dropped and a leading one is kept: 123450 gives "1234.5", 1205 gives
    // "12.05" and 5000 gives "50".
    if (cents != 0) {
        out += QLatin1Char('.');
        out += QLatin1Char(char('0' + cents / 10));
        if (cents % 10 != 0)
            out += QLatin1Char(char('0' + cents % 10));
    }
    return out;
}

// A value as the grid shows it: texts as they are, whole numbers plainly, an amount in whole
// paise written directly ("1234.5", "50"), any other number as its shortest text.
QString cellText(const QVariant& v)
{
    if (v.isNull())
        return {};
    switch (v.typeId()) {
    case QMetaType::QString:
        return v.toString();
    case QMetaType::LongLong:
    case QMetaType::Int:
        return QString::number(v.toLongLong());
    case QMetaType::Double: {
        const double x = v.toDouble();
        // Multiplying a double by 100 can miss the whole number slightly (0.29 * 100 is
        // 28.999999999999996), hence the rounding and the small tolerance. A value such as 0.125
        // is half a paisa off and keeps its full text. So do very large amounts, and negative
        // zero, whose sign a qint64 cannot hold.
        const double p = std::round(x * 100);
        if (std::abs(x * 100 - p) > 1e-6 || std::abs(p) >= 1e15 || (x == 0 && std::signbit(x)))
            return vb::cstr(x);
        return paiseText(qint64(p));
    }
    default:
        return v.toString();
    }
}

// A debit or credit as the ledger shows it: rounded to paise, however the voucher stored it.
QString amountText(const QVariant& v)
{
    // Values that are not doubles keep their plain text, so an empty cell stays empty.
    if (v.typeId() != QMetaType::Double)
        return cellText(v);
    // Unlike cellText, this drops fractions of a paisa: 33.333 becomes 3333 paise and shows as
    // "33.33".
    const double p = std::round(v.toDouble() * 100);
    if (std::abs(p) >= 1e15)
        return cellText(v);
    return paiseText(qint64(p));
}
}

// ---------------------------------------------------------------- configuration

ReportViewConfig frmAC_ViewLedgersNew::config()
{
    // No query is named here, because the view overrides the loading and reads its rows in
    // FillReportGrid.
    ReportViewConfig c = ReportViewConfig::firstGeneration(kFormName, QStringLiteral("Ledger"));
    c.filter = [] { return std::make_unique<LedgerFilter>(); };
    // This list replaces the standard buttons. A click on "cmdNewWindow" arrives in
    // otherButton_Click, which knows it by this name.
    c.buttons = {
        { QStringLiteral("cmdFilter"), QStringLiteral("Fil&ter"), 1005, {} },
        { QStringLiteral("cmdNewWindow"), QStringLiteral("New Window"), 1125, {} },
        { QStringLiteral("cmdFind"), QStringLiteral("&Find..."), 780, QStringLiteral("Cntrl + F") },
        { QStringLiteral("cmdClearBookmarks"), QStringLiteral("Clear &Bookmarks"), 1365, {} },
        ReportViewConfig::columnsButton(),
        { QStringLiteral("cmdAutoFit"), QStringLiteral("&Auto Fit"), 810,
            QStringLiteral("Auto Adjusts Width of Columns") },
        { QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 780, QStringLiteral("Cntrl  + P") },
        { QStringLiteral("cmdPreview"), QStringLiteral("Pr&eview"), 780, QStringLiteral("Cntrl + F2") },
        { QStringLiteral("cmdReturn"), QStringLiteral("&Return"), 780, QStringLiteral("Esc") },
    };
    // The first two boxes add up a column each; the last belongs to no column and shows debit less
    // credit.
    c.rangeTotals = {
        { cDebit, QStringLiteral("txtDebitTotal"), QStringLiteral("Debit Total") },
        { cCredit, QStringLiteral("txtCreditTotal"), QStringLiteral("Credit Total") },
        { 0, QStringLiteral("txtDifference"), QStringLiteral("Diff.  (Dr-Cr)"), true },
    };
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.chooserKeepsCaption = false;
    c.escHidesTotalsFirst = true;
    c.filterSize = { 5200, 5500 };
    c.filterCaption = QStringLiteral(" Select ");
    // The voucher's key leads the drill-down; it is never shown.
    c.hiddenAfterFormat = { cID };
    return c;
}

// The order matters: the boxes are found, the lists filled, the signals connected, and only then
// is m_built set. FormatReportGrid does nothing before that, and RefreshLists needs the groups
// already ticked.
frmAC_ViewLedgersNew::frmAC_ViewLedgersNew(QWidget* parent)
    : ReportView(config(), parent)
{
    // These names are the ones LedgerFilter::build gives; the lines below use the boxes without a
    // null check, so a renamed box must be renamed here too.
    paramLedgerID = frameFilter->findChild<Pikro*>(QStringLiteral("paramLedgerID"));
    pikroOptions = frameFilter->findChild<Pikro*>(QStringLiteral("pikroOptions"));
    strGroups = frameFilter->findChild<QListWidget*>(QStringLiteral("strGroups"));
    chkSelectAll = frameFilter->findChild<QCheckBox*>(QStringLiteral("chkSelectAll"));
    cmdNewWindow = findChild<QPushButton*>(QStringLiteral("cmdNewWindow"));
    chkOpenInNewWindow = new QCheckBox(QStringLiteral("Open in New Window"), this);
    chkOpenInNewWindow->setObjectName(QStringLiteral("chkOpenInNewWindow"));
    chkOpenInNewWindow->resize(qMax(px(1755), chkOpenInNewWindow->sizeHint().width()), chkOrientation->height());

    fGrid->setGridLines(1);
    fGrid->setGridColor(0x80000000);

    // The ledger list: column 0 searched and shown, the ledger's name its value.
    paramLedgerID->setCols(4);
    paramLedgerID->setDataCol(1);
    paramLedgerID->setListHeight(2400);
    // Limited to its entries: leaving it completes an entry (a nick-name one too) to the ledger's
    // name. Other views write a name in as it stands (showStoredText), never cut to another's.
    paramLedgerID->setLimitToList(true);
    // A box left empty stays empty, so OK asks for the ledger instead of taking the list's first.
    paramLedgerID->setAllowZeroLengthString(true);

    runGuarded([this] { FillPeriodList(pikroOptions, true, true, false, false); });
    connect(pikroOptions, &Pikro::change, this, [this] { pikroOptions_Change(); });

    {
        const QSignalBlocker quiet(chkSelectAll);
        chkSelectAll->setCheckState(Qt::Checked);
    }
    runGuarded([this] {
        strGroups->hide();
        strGroups->clear();
        auto rst = objADO->MakeRecordSet(
            QStringLiteral("Select strSecondaryGroupName from Ac_SecondaryGroups order by strSecondaryGroupName"));
        if (rst && rst->recordCount() > 0) {
            for (rst->moveFirst(); !rst->eof(); rst->moveNext()) {
                // The list widget owns the item from its construction. All groups start ticked, in
                // step with the ticked "Select All".
                auto* item = new QListWidgetItem(rst->value(0).toString(), strGroups);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(Qt::Checked);
            }
        }
        strGroups->show();
    });
    // Connected after the fill, so the ticks set above do not call strGroups_Click.
    connect(strGroups, &QListWidget::itemChanged, this, [this] { strGroups_Click(); });
    connect(chkSelectAll, &QCheckBox::clicked, this, [this] { chkSelectAll_Click(); });
    strGroups->installEventFilter(this);
    chkSelectAll->installEventFilter(this);

    // The user's own tick of Auto Refresh is kept for every window of the view.
    connect(chkAutoRefresh, &QCheckBox::clicked, this, [this](bool on) {
        // Saved under the key that cmdOK_Click reads back. The clicked signal does not come from
        // setChecked, so a tick set by code is not stored as the user's choice.
        runGuarded([&] {
            SaveOption(
                objectName() + QStringLiteral("_chkAutoRefresh"), on ? QStringLiteral("1") : QStringLiteral("0"));
        });
    });

    buildPrintControls();
    // From here on FormatReportGrid works and eventFilter reacts to the groups and "Select All".
    m_built = true;
    addToButtonRow(chkOpenInNewWindow);
    FormatReportGrid();
    // Every ledger of the ticked groups is offered from the start, whatever Auto Refresh says.
    runGuarded([this] { RefreshLists(); });
    paramLedgerID->setFocus();
}

// The new window starts with its own filter and no ledger, and this one keeps what it shows.
frmAC_ViewLedgersNew* frmAC_ViewLedgersNew::openFurtherWindow()
{
    ui::MousePointer::Busy busy;
    auto* w = new frmAC_ViewLedgersNew();
    ui::FormRegistry::add(w, kFormName, false);
    ReportView::showForm(w);
    // Pending events run before the window is handed back, so the caller gets one that has already
    // been shown.
    ui::doEvents();
    return w;
}

void frmAC_ViewLedgersNew::otherButton_Click(const QString& name)
{
    if (name == QLatin1String("cmdNewWindow"))
        cmdNewWindow_Click();
}

void frmAC_ViewLedgersNew::cmdNewWindow_Click() { openFurtherWindow(); }

void frmAC_ViewLedgersNew::cmdFilter_Click()
{
    // With the box ticked, a loaded ledger is left standing and the filter of a new window is used
    // instead. Before the first load there is nothing to keep, so the filter opens here.
    if (chkOpenInNewWindow->isChecked() && mblnLedgerLoaded) {
        openFurtherWindow();
        return;
    }
    ReportView::cmdFilter_Click();
}

bool frmAC_ViewLedgersNew::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the two print options moves on, as in the other boxes of the filter.
    if (event->type() == QEvent::KeyPress && watched && (watched == chkPrintAll || watched == chkPrintNarations)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The key is used up here, so Enter does not reach the check box.
            ui::sendTab(static_cast<QWidget*>(watched));
            return true;
        }
    }
    // Focus and key events can arrive while the constructor is still at work, hence the test of
    // m_built. Only Enter is used up; a loss of focus still goes on to the base class.
    if (m_built && (watched == strGroups || watched == chkSelectAll)) {
        if (event->type() == QEvent::KeyPress && watched == strGroups) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                ui::sendTab(strGroups);
                return true;
            }
        }
        // Ticking a group does not rebuild the ledger list by itself; that waits until the focus
        // leaves. Going from "Select All" to the groups is passed over because leaving the groups
        // will do it.
        if (event->type() == QEvent::FocusOut) {
            // Leaving the groups rebuilds the ledger list; so does leaving "Select All" for
            // anything but the groups.
            const bool toGroups = watched == chkSelectAll && QApplication::focusWidget() == strGroups;
            if (!toGroups)
                runGuarded([this] { RefreshLists(); });
        }
    }
    return ReportView::eventFilter(watched, event);
}

// ---------------------------------------------------------------- lists

void frmAC_ViewLedgersNew::RefreshLists()
{
    // Group names are compared in lower case, here and against each ledger below, so a difference
    // in letter case does not hide a ledger.
    QSet<QString> ticked;
    for (int i = 0; i < strGroups->count(); ++i)
        if (strGroups->item(i)->checkState() == Qt::Checked)
            ticked.insert(strGroups->item(i)->text().toLower());
    // With no group ticked the chosen ledger goes too, and the list keeps a single row.
    if (ticked.isEmpty()) {
        paramLedgerID->clear();
        paramLedgerID->setText(QString());
        paramLedgerID->setRows(1);
        return;
    }

    // Every ledger under its name, a nick-named one also under "nick-name": either is found by typing.
    struct Entry {
        QString shown, name, opening, group;
    };
    QList<Entry> entries;
    // Nulls become '' or 0 in the query, so the values can be read without a check. A ledger
    // without a group reads as '' and is listed only if a ticked group has that same empty name.
    const QList<QVariantList> rows = objADO->CmnConection().rows(QStringLiteral(
        "SELECT ifnull(strNickName, ''), strLedgerName, ifnull(numOpeningBalance, 0), ifnull(strDrCr, ''), "
        "ifnull(strSecondaryGroupName, '') FROM Ac_LedgerMaster"));
    for (const QVariantList& r : rows) {
        const QString group = r.at(4).toString();
        if (!ticked.contains(group.toLower()))
            continue;
        // Built only to get the opening balance written as elsewhere. A ledger "Gupta Builders"
        // with the nick-name "GB" makes two entries, "GB-Gupta Builders" and "Gupta Builders", and
        // both carry the plain name as their value.
        const LedgerByName l { r.at(1).toString(), group, r.at(2).toDouble(), r.at(3).toString() };
        const QString nick = r.at(0).toString();
        if (!nick.isEmpty())
            entries.append({ nick + QLatin1Char('-') + l.name, l.name, l.openingText(), group });
        entries.append({ l.name, l.name, l.openingText(), group });
    }
    // Sorted by the text shown, so a nick-name entry stands under its nick-name. Entries with
    // equal texts keep the order in which they were read.
    std::stable_sort(entries.begin(), entries.end(),
        [](const Entry& a, const Entry& b) { return a.shown.compare(b.shown, Qt::CaseInsensitive) < 0; });

    // Taken now because the text is emptied before it is known whether the ledger is still listed.
    const QString kept = paramLedgerID->text();
    paramLedgerID->clear();
    paramLedgerID->setCols(4);
    // At least one row stays even when the ticked groups hold no ledger.
    paramLedgerID->setRows(qMax(1, int(entries.size())));
    // The cells are laid out row by row, four to an entry, so the order here fixes the columns: 0
    // the text shown, 1 the name, 2 the opening balance, 3 the group. ledgerNameOf relies on
    // columns 0 and 1.
    QStringList cells;
    cells.reserve(entries.size() * 4);
    for (const Entry& e : entries)
        cells << e.shown << e.name << e.opening << e.group;
    if (!cells.isEmpty())
        paramLedgerID->setTextArrayRange(0, std::move(cells));
    // The first ledger shows in the dropped list as high as the others.
    paramLedgerID->setRowHeight(0, -1);
    lngLedgerCount = int(entries.size());

    paramLedgerID->setDataCol(1);
    paramLedgerID->setListHeight(2400);
    // The list is as wide as the box, in twips, and column 0 takes that less 300. The other
    // columns get width 0: they hold data and are not shown.
    const int width = int(ui::twips::fromPixels(paramLedgerID->width()));
    paramLedgerID->setListWidth(qMax(1, width));
    paramLedgerID->setColAlignment(0, 1);
    paramLedgerID->setColWidth(0, qMax(0, width - 300));
    for (int c = 1; c < paramLedgerID->cols(); ++c)
        paramLedgerID->setColWidth(c, 0);
    paramLedgerID->setCol(0);

    // The chosen ledger stays while one of its entries is still listed.
    paramLedgerID->setShowTip(false);
    paramLedgerID->setShowList(false);
    paramLedgerID->setText(QString());
    // This looks in the list just filled, so it has to come after the fill. A kept nick-name entry
    // leads to its ledger's name; a ledger whose group is no longer ticked is not found, and the
    // box stays empty.
    const QString name = ledgerNameOf(kept);
    const bool listed = std::any_of(entries.cbegin(), entries.cend(),
        [&](const Entry& e) { return e.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (!kept.isEmpty() && listed) {
        paramLedgerID->setText(kept);
        // The ledger's own entry, under its plain name, rather than its nick-name entry.
        for (int r = 0; r < paramLedgerID->rows(); ++r)
            if (paramLedgerID->textMatrix(r, 0).compare(name, Qt::CaseInsensitive) == 0) {
                // Set after the text, so that the current row is the plain entry in the end.
                paramLedgerID->setRow(r);
                break;
            }
    }
    paramLedgerID->setShowList(true);
    paramLedgerID->setShowTip(true);
    if (!kept.isEmpty() && !listed && paramLedgerID->isEnabled() && paramLedgerID->isVisible())
        paramLedgerID->setFocus();
    // While the filter is open the ledger box takes the focus after the list is rebuilt, whether
    // or not the ledger was kept.
    if (frameFilter->isVisible())
        paramLedgerID->setFocus();
}

QString frmAC_ViewLedgersNew::ledgerNameOf(const QString& text) const
{
    // Three passes, from strict to loose: the full name, the full text shown, then a beginning.
    // The full name has to come first: with "Gupta" and "Gupta Builders" listed, "Gupta" fits both
    // as a beginning but means the first.
    if (text.isEmpty())
        return {};
    for (int r = 0; r < paramLedgerID->rows(); ++r) {
        if (paramLedgerID->textMatrix(r, 1).compare(text, Qt::CaseInsensitive) == 0)
            return paramLedgerID->textMatrix(r, 1);
    }
    for (int r = 0; r < paramLedgerID->rows(); ++r) {
        if (paramLedgerID->textMatrix(r, 0).compare(text, Qt::CaseInsensitive) == 0)
            return paramLedgerID->textMatrix(r, 1);
    }
    // A beginning typed: of the name or of the entry shown ("GB-Gupta Builders"), when it names
    // one ledger only.
    QString found;
    for (int r = 0; r < paramLedgerID->rows(); ++r) {
        const QString name = paramLedgerID->textMatrix(r, 1);
        if (!name.startsWith(text, Qt::CaseInsensitive)
            && !paramLedgerID->textMatrix(r, 0).startsWith(text, Qt::CaseInsensitive))
            continue;
        // A second ledger with the same beginning makes the text ambiguous, and it goes back as
        // typed. The two entries of one nick-named ledger have the same name and count as one.
        if (!found.isEmpty() && found.compare(name, Qt::CaseInsensitive) != 0)
            return text;
        found = name;
    }
    // Text that fits no entry is also returned unchanged, which leaves it to FindLedgerByName
    // whether such a ledger exists.
    return found.isEmpty() ? text : found;
}

void frmAC_ViewLedgersNew::strGroups_Click()
{
    // The itemChanged signal also comes from changes made by code; only those made while the list
    // has the focus count as the user's.
    if (!strGroups->hasFocus())
        return;
    // Out of 5 groups, 0 ticked clears "Select All", 5 tick it, and 1 to 4 turn it grey.
    int ticked = 0;
    for (int i = 0; i < strGroups->count(); ++i)
        ticked += strGroups->item(i)->checkState() == Qt::Checked ? 1 : 0;
    const QSignalBlocker quiet(chkSelectAll);
    chkSelectAll->setCheckState(ticked == 0 ? Qt::Unchecked
            : ticked == strGroups->count()  ? Qt::Checked
                                            : Qt::PartiallyChecked);
}

void frmAC_ViewLedgersNew::chkSelectAll_Click()
{
    // A tristate box steps from unticked to grey to ticked. A click on the unticked box therefore
    // arrives here as grey and is raised to ticked below, so the user only switches between all
    // and none.
    if (strGroups->count() == 0)
        return;
    // A click on a grey box ticks everything; it never goes back to grey.
    if (chkSelectAll->checkState() == Qt::PartiallyChecked) {
        const QSignalBlocker quiet(chkSelectAll);
        chkSelectAll->setCheckState(Qt::Checked);
    }
    const Qt::CheckState state = chkSelectAll->checkState() == Qt::Unchecked ? Qt::Unchecked : Qt::Checked;
    {
        // Blocked so that the ticks do not come back one by one through strGroups_Click. The
        // ledger list is not rebuilt here; eventFilter does that when the focus moves away.
        const QSignalBlocker quiet(strGroups);
        for (int i = 0; i < strGroups->count(); ++i)
            strGroups->item(i)->setCheckState(state);
    }
    strGroups->setCurrentRow(0);
}

// The period's name plays no part in the load: ValidateFilter and FillReportGrid read only the two
// date boxes.
void frmAC_ViewLedgersNew::pikroOptions_Change() { ApplyChosenPeriod(pikroOptions, datStartDate, datEndDate); }

// ---------------------------------------------------------------- OK, activation, check

void frmAC_ViewLedgersNew::Form_Activate()
{
    if (!chkAutoRefresh->isChecked())
        return;
    // The number is read before the reload and stored after it, so a transaction that comes in
    // during the load still counts as new at the next activation.
    const int now = objADO->CurrentTransactionNo();
    if (lngSeenTransactionNo != now) {
        RefreshLists();
        FillReportGrid();
    }
    lngSeenTransactionNo = now;
}

void frmAC_ViewLedgersNew::cmdOK_Click()
{
    {
        // Ticked for the load so that it keeps the grid's row; the user's setting returns after it.
        const QSignalBlocker quiet(chkAutoRefresh);
        chkAutoRefresh->setChecked(true);
    }
    runGuarded([this] {
        // A refused filter stays open with the focus on the ledger. If the load throws, the frame
        // is not hidden and the seen number stays as it was.
        if (ValidateFilter()) {
            const int now = objADO->CurrentTransactionNo();
            FillReportGrid();
            frameFilter->hide();
            lngSeenTransactionNo = now;
        } else {
            paramLedgerID->setFocus();
        }
    });
    // Guarded apart from the load, so a failed load does not keep the user's setting from coming
    // back.
    runGuarded([this] {
        const QSignalBlocker quiet(chkAutoRefresh);
        chkAutoRefresh->setChecked(vb::val(GetOption(objectName() + QStringLiteral("_chkAutoRefresh"))) != 0);
    });
    chkAutoRefresh->show();
}

bool frmAC_ViewLedgersNew::ValidateFilter()
{
    // It returns false so that a check can report and leave in one statement. The focus is moved
    // only while the filter is visible.
    auto refuse = [this](const QString& text, QWidget* focus) {
        ui::MsgBox::show(text, vbOKOnly, QStringLiteral("Error!"));
        if (focus && frameFilter->isVisible())
            focus->setFocus();
        return false;
    };
    const QString text = paramLedgerID->text();
    if (text.isEmpty())
        return refuse(QStringLiteral("Enter Ledger."), paramLedgerID);
    // The group and the opening balance are the named ledger's own, so a name must be a ledger.
    const std::optional<LedgerByName> ledger = FindLedgerByName(ledgerNameOf(text));
    if (!ledger)
        return refuse(QStringLiteral("Ledger ") + text + QStringLiteral(" not found."), paramLedgerID);
    // A nick-name entry, a beginning or another letter case is replaced by the stored name. The
    // signals are blocked so that this correction does not count as a change by the user.
    if (ledger->name != text) {
        const QSignalBlocker quiet(paramLedgerID);
        paramLedgerID->showStoredText(ledger->name);
    }
    // An empty date box takes that end of the financial year, so leaving both empty asks for the
    // whole year.
    if (datStartDate->text().isEmpty())
        datStartDate->setText(datFinYearStart.toString(QStringLiteral("dd/MM/yyyy")));
    if (datEndDate->text().isEmpty())
        datEndDate->setText(datFinYearEnd.toString(QStringLiteral("dd/MM/yyyy")));
    // The order is checked only when both dates can be read; others are left to DateIsInvalid
    // below. The same day twice is accepted as a period of one day.
    const QDate start = PeriodBoxDate(datStartDate->text());
    const QDate end = PeriodBoxDate(datEndDate->text());
    if (start.isValid() && end.isValid() && start.daysTo(end) < 0)
        return refuse(QStringLiteral("End Date cannot be less than Start Date."), nullptr);
    if (objADO->DateIsInvalid(datStartDate, QStringLiteral("Invalid Start Date."), true, true))
        return false;
    if (objADO->DateIsInvalid(datEndDate, QStringLiteral("Invalid End Date."), true, true))
        return false;
    return true;
}

// ---------------------------------------------------------------- loading

bool frmAC_ViewLedgersNew::isCashLayout() const
{
    // This goes by the ledger's group, not its name: each ledger of standard group 2 gets the
    // Receipts and Payments headings, while the "Cash Book" title belongs only to the ledger named
    // as reserved account 0.
    return strLedgerGroup.compare(clsAccounts::GetGroupName(2), Qt::CaseInsensitive) == 0;
}

void frmAC_ViewLedgersNew::FillReportGrid()
{
    blnEnterCellOn = true;
    blnHighlightRow = true;
    if (paramLedgerID->text().isEmpty() || datStartDate->text().isEmpty() || datEndDate->text().isEmpty())
        return;
    // Noted before the grid is cleared for the load, which would lose it.
    lngKeptRow = fGrid->row();
    const std::optional<LedgerByName> ledger = FindLedgerByName(ledgerNameOf(paramLedgerID->text()));
    const QDate start = PeriodBoxDate(datStartDate->text());
    const QDate end = PeriodBoxDate(datEndDate->text());
    // Returns without a message and leaves the grid as it is; telling the user is the work of
    // ValidateFilter.
    if (!ledger || !start.isValid() || !end.isValid())
        return;

    ui::MousePointer::Busy busy;
    strLedgerGroup = ledger->group;
    // The ledger's lines, read in one pass: a year's ledger may hold tens of thousands.
    const QString sql = db::QueryCatalog::expand(QStringLiteral("SELECT * FROM Ac_qryLedgerNew")).sql;
    // The ledger is the only value passed, not the period: the rows before the start date are
    // needed for the opening balance.
    const QList<QVariantList> rows = objADO->CmnConection().rows(sql, { ledger->name });
    // The query's columns, in its order.
    enum { qDate, qPartDr, qPartCr, qInfoDr, qInfoCr, qNo, qType, qNaration, qDr, qCr, qRef };

    Figures f;
    // A ledger without an opening starts from nothing: its first line's own sign gives the side
    // (a line that leaves it at 0 reads Cr), and a period no line precedes opens at 0.00 Dr.
    const bool noOpening = RunningBalance::toPaise(ledger->opening) == 0;
    // A zero opening is always made a Dr one here, whatever side the ledger has stored.
    f.opening = noOpening ? RunningBalance(0, QStringLiteral("Dr")) : RunningBalance(ledger->opening, ledger->side);
    reportsteps::BalanceSetup setup;
    setup.roundMovements = true;
    setup.inColumn = qDr;
    setup.outColumn = qCr;
    // The run starts from the opening as a signed amount, debit positive; the debit column adds
    // and the credit column takes away, each movement rounded to paise. The entry at i belongs to
    // the row at i.
    const QList<reportsteps::BalanceRow> carried
        = reportsteps::runningBalance(rows, setup, { { QString(), double(f.opening.paise()) / 100.0 } });
    // A balance of 0 keeps the side of the balance before it.
    bool debitSide = !noOpening && f.opening.isDebit();
    // Turns a signed amount into a balance with its side and remembers that side, so it must be
    // called for the rows in order. From 100 Dr, a credit of 150 gives -50, read as 50 Cr; a debit
    // of 50 then gives 0, which stays Cr.
    auto balanceOf = [&debitSide](double amount) {
        // The sign is judged on whole paise, so a tiny remainder of the floating-point sums cannot
        // change the side.
        const qint64 paise = RunningBalance::toPaise(amount);
        if (paise != 0)
            debitSide = paise > 0;
        return RunningBalance(double(qAbs(paise)) / 100.0, debitSide ? QStringLiteral("Dr") : QStringLiteral("Cr"));
    };
    QStringList lines; // kCols cells per shown line
    lines.reserve(rows.size() * kCols);
    // The ledger's very first line opens with the ledger's own opening as listed.
    QString before = ledger->openingText();
    QString after;
    bool first = true;
    QHash<QString, std::pair<QDate, QString>> dates;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantList& row = rows.at(i);
        if (!first)
            before = after;
        first = false;
        // Worked out before the dates are tested, because rows outside the period also pass on the
        // side of a zero balance and the opening text of the next row.
        const RunningBalance balance = balanceOf(carried.at(i).after);
        after = balance.text();
        // A year has few dates: each is read and written once.
        const QVariant& raw = row.at(qDate);
        const QString key = raw.toString();
        auto known = dates.constFind(key);
        if (known == dates.cend())
            known = dates.insert(key, { StoredDate(raw), StoredDate(raw).toString(QStringLiteral("dd/MM/yyyy")) });
        const QDate d = known->first;
        // The last row before the start leaves its balance as the period's opening. An invalid
        // QDate compares lower than a valid one, so a row whose date cannot be read counts as
        // earlier.
        if (d < start) {
            f.opening = balance;
            continue;
        }
        if (d > end)
            continue;
        // Each amount is turned into paise before it is added, so the totals are sums of whole
        // numbers and no fraction builds up.
        f.debitPaise += RunningBalance::toPaise(row.at(qDr).toDouble());
        f.creditPaise += RunningBalance::toPaise(row.at(qCr).toDouble());
        f.closing = balance;
        ++f.lines;
        // The eleven cells must follow the column order of gridFormatString. The debit and credit
        // texts of the particulars, and likewise of the details, are joined into one cell.
        lines << known->second << before << cellText(row.at(qNo))
              << cellText(row.at(qPartDr)) + cellText(row.at(qPartCr))
              << cellText(row.at(qInfoDr)) + cellText(row.at(qInfoCr)) << cellText(row.at(qType))
              << cellText(row.at(qNaration)) << amountText(row.at(qDr)) << amountText(row.at(qCr))
              << cellText(row.at(qRef)) << after;
    }
    // A period without lines closes on the balance it opened with.
    if (f.lines == 0)
        f.closing = f.opening;

    // Header, opening row, lines, separator, total, opening added, grand total, separator, closing.
    const QString title = ledger->name.compare(clsAccounts::GetReservedAccounts(0), Qt::CaseInsensitive) == 0
        ? QStringLiteral("Cash Book (From ") + datStartDate->text() + QStringLiteral(" To ") + datEndDate->text()
            + QLatin1Char(')')
        : QStringLiteral("Ledger of ") + ledger->name + QStringLiteral(" From ") + datStartDate->text()
            + QStringLiteral(" To ") + datEndDate->text();
    strReportTitle = title;
    setWindowTitle(title);
    strLedgerGroup = ledger->group;

    // The rows asked for must match those written below: a header, the opening, the lines and six
    // closing rows. Three lines make 11 rows, or 121 cells.
    const bool wasShown = clearGridForLoad(kCols, 1 + 1 + f.lines + 6);
    auto row = [](std::initializer_list<std::pair<int, QString>> cells) {
        QStringList r;
        for (int c = 0; c < kCols; ++c)
            r << QString();
        for (const auto& [c, text] : cells)
            r[c] = text;
        return r;
    };
    auto amount = [](qint64 paise) {
        return (paise < 0 ? QStringLiteral("-") : QString()) + RunningBalance::formatPaise(paise);
    };
    // The amount and the side are kept apart, since the side only chooses the column it goes into.
    const qint64 open = f.opening.paise() < 0 ? -f.opening.paise() : f.opening.paise();
    const bool openDr = f.opening.isDebit();
    QStringList cells;
    cells.reserve((f.lines + 8) * kCols);
    // The header row is written blank, as its headings come from gridFormatString.
    cells << row({});
    cells << row({ { cNaration, QStringLiteral("Opening Balance") }, { cBalance, f.opening.text() } });
    cells << lines;
    const QStringList rule(kCols, kRule);
    cells << rule;
    cells << row({ { cNaration, QStringLiteral("Total") }, { cDebit, amount(f.debitPaise) },
        { cCredit, amount(f.creditPaise) } });
    cells << row({ { cNaration, QStringLiteral("Add Opening Balance") },
        { openDr ? cDebit : cCredit, RunningBalance::formatPaise(open) } });
    // The opening joins the total of its own side. With 100 Dr brought forward, debits of 50 and
    // credits of 30, the grand totals are 150 and 30.
    cells << row({ { cNaration, QStringLiteral("Grand Total") }, { cDebit, amount(f.debitPaise + (openDr ? open : 0)) },
        { cCredit, amount(f.creditPaise + (openDr ? 0 : open)) } });
    cells << rule;
    // The closing balance stands in the column opposite its side, where it evens out the grand
    // totals: 120 Dr goes under the credits, and 30 and 120 make the 150 of the debits.
    cells << row({ { cNaration, isCashLayout() ? QStringLiteral("Cash in Hand") : QStringLiteral("Balance") },
        { f.closing.isDebit() ? cCredit : cDebit, f.closing.text() } });
    fGrid->setTextArrayRange(0, std::move(cells));
    m_figures = f;
    // Set only after the grid is filled; from now on cmdFilter_Click may leave this ledger in
    // place and open another window.
    mblnLedgerLoaded = true;

    showLoadedGrid(wasShown);
}

// ---------------------------------------------------------------- format

QString frmAC_ViewLedgersNew::gridFormatString() const
{
    // Both layouts have the same columns in the same order, and only the two amount headings
    // differ. "<" aligns a column left and ">" right.
    return isCashLayout()
        ? QStringLiteral("<Date |> Opening |< Voucher No |< Particulars |< Details |< Vchr Type |< Naration "
                         "|> Receipts |> Payments |< ID |> Balance")
        : QStringLiteral("<Date |> Opening |< Voucher No |< Particulars |< Details |< Vchr Type |< Naration "
                         "|> Debit |> Credit |< ID |> Balance");
}

void frmAC_ViewLedgersNew::applyColumnWidths()
{
    // Widths held in strColSetting win over the designed ones, and a grid without the ledger's
    // columns is left alone.
    if (!strColSetting.isEmpty() || fGrid->cols() != kCols)
        return;
    // The designed widths as given, narrower than a heading or words if so; a figure they would
    // cut (a date, a voucher number, a balance) widens its column.
    static const int widths[kCols] = { 945, 1285, 450, 2745, 2010, 690, 1695, 1350, 1230, 0, 1635 };
    for (int c = 0; c < kCols; ++c) {
        fGrid->setColWidth(c, widths[c]);
        fGrid->setColWidthGiven(c, true);
    }
}

void frmAC_ViewLedgersNew::FormatReportGrid()
{
    // Called too early, this would format a grid whose view is not set up yet.
    if (!m_built)
        return;
    formatGridOfColumns(kCols);
}

// ---------------------------------------------------------------- drill-down

void frmAC_ViewLedgersNew::fGrid_DblClick()
{
    // The ID cell decides where a row leads, so the order of the tests matters: no ID, then the
    // heading and last rows, then a custom document, then a voucher number.
    const int r = fGrid->row();
    if (fGrid->cols() != kCols || r < 0 || r >= fGrid->rows())
        return;
    const QString id = fGrid->textMatrix(r, cID);
    if (id.isEmpty()) {
        // The opening, total and closing rows lead to the ledger itself.
        runGuarded([this] { OpenFormAtKey(QStringLiteral("frmAc_CreateLedger"), paramLedgerID->text()); });
        return;
    }
    // Takes out the heading row, whose ID cell holds a heading, and the second separator, which is
    // the last row but one. The first separator gets past this test but fails on the voucher
    // number, as "=" gives no number.
    if (r < fGrid->fixedRows() || r >= fGrid->rows() - 2)
        return;
    if (id.contains(QLatin1String("CUSTOM"), Qt::CaseSensitive)) {
        runGuarded([&] { OpenSourceDocument(id); });
        return;
    }
    if (fGrid->textMatrix(r, cOpening).isEmpty())
        return;
    // The number at the start of the cell is the voucher's key; it must lie from 1 to the largest
    // int, so that the conversion below cannot overflow.
    const double number = vb::leadingNumber(fGrid->textMatrix(r, cVoucherNo));
    if (number < 1 || number > 2147483647.0)
        return;
    const int voucherId = vb::clng(number);
    runGuarded([&] {
        ui::MousePointer::set(11);
        OpenFormAtKey(QStringLiteral("frmAc_Voucher"), QString::number(voucherId));
        ui::MousePointer::set(0);
    });
}
