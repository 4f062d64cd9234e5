/*
 * Shows a trial balance in a four-column grid, either closing balances for a chosen period or the
 * stored opening balances alone, and prints it. A fill takes the period from the filter, works out
 * one signed closing per ledger, writes it unsigned under Debit or Credit, then formats the grid
 * and totals its text. Money is added as whole paise, so sums and zero tests are exact. The text
 * page and the opening balance print use the grid and its totals, while the ordinary report reads
 * the database again for the period last filled. Rows stay sorted by group, because merging, the
 * highlight band and the blanking of repeated group names depend on equal names being adjacent.
 */
#include "accounts/frmAC_ViewTrialBalance.h"

#include "accounts/LedgerViewSupport.h"
#include "accounts/ListOfDrAndCr.h"
#include "accounts/StatementLayout.h"
#include "accounts/StatementPrints.h"
#include "accounts/clsAccounts.h"
#include "accounts/mdlMovements.h"
#include "accounts/rptTrialBalanceNew.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/CompanyHeading.h"
#include "core/ReportWidgets.h"
#include "core/TextPage.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlPeriodList.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>

using reportui::px;

namespace {

const QString kFormName = QStringLiteral("frmAC_ViewTrialBalance");
// The bytes run blue, green, red: F9 is 249, EB is 235 and CA is 202. paintOpeningMode repeats the
// same colour as rgb() in the check box's style sheet, so change both together.
constexpr quint32 kOpeningBack = 0xF9EBCA; // RGB(202, 235, 249)

// Text that does not parse gives an invalid QDate, which the report print tests for with
// isValid().
QDate dateOf(const QString& text)
{
    const auto d = vb::parseDate(text);
    return d ? d->date() : QDate();
}

// General number form: no trailing zeros, no separators.
QString general(qint64 paise)
{
    // Zeros come off the right end first and then a bare point, so "12.50" becomes "12.5" and
    // "12.00" becomes "12." and then "12". This relies on the text having a decimal point: "100"
    // without one would be cut to "1".
    QString s = FormatPaise(paise);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

}

// Runs inside the base class initialiser, before any member of this class exists, so nothing here
// may depend on one.
ReportViewConfig frmAC_ViewTrialBalance::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(kFormName, QStringLiteral("Trial Balance"));
    c.filter = TrialBalanceFilter::factory();
    c.formatString = QStringLiteral("<Group |<Ledger Name |> Debit |> Credit");
    // The shares add up to 5170 of 5420, about 95 percent, so the columns together take slightly
    // less than the full width.
    c.widthFactors = { 1020.0 / 5420, 2360.0 / 5420, 920.0 / 5420, 870.0 / 5420 };
    // Range totals in whole rupees grouped by thousands; a sum of 0 leaves its box empty.
    c.rangeTotals = { { cDebit, QStringLiteral("txtDr"), QStringLiteral("Dr"), false, QStringLiteral("###,#") },
        { cCredit, QStringLiteral("txtCr"), QStringLiteral("Cr"), false, QStringLiteral("###,#") } };
    // These names are more than labels: the constructor looks up cmdRefresh by its name and
    // otherButton_Click compares against it, so a rename must be made in all three places.
    c.buttons = {
        { QStringLiteral("cmdFilter"), QStringLiteral("Fil&ter"), 1365, {} },
        { QStringLiteral("cmdFind"), QStringLiteral("&Find..."), 780, QStringLiteral("Cntrl + F") },
        { QStringLiteral("cmdClearBookmarks"), QStringLiteral("Clear &Bookmarks"), 1365, {} },
        { QStringLiteral("cmdRefresh"), QStringLiteral("Refres&h"), 900, {} },
        { QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 780, {} },
        { QStringLiteral("cmdPreview"), QStringLiteral("Pr&eview"), 780, {} },
        { QStringLiteral("cmdReturn"), QStringLiteral("&Return"), 780, QStringLiteral("Esc") },
    };
    c.filterSize = { 3750, 2700 };
    c.filterCaption = QStringLiteral(" Select ");
    // The filter and the find box stand 2000 twips from the top, centred across.
    c.dialogTop = 2000;
    // Into a group's block the cursor lands on its last row going down, its first going up.
    c.bandLandsByDirection = true;
    return c;
}

frmAC_ViewTrialBalance::frmAC_ViewTrialBalance(QWidget* parent)
    : StatementView(config(), parent)
{
    // The cast is unchecked and holds only because config() sets TrialBalanceFilter::factory() as
    // the filter.
    auto* part = static_cast<TrialBalanceFilter*>(filter());
    pikroOptions = part->period();
    // Enter in the period list moves on to the dates, as in every box of the filter.
    pikroOptions->setAutoTab(true);
    chkShowZeroBalances = part->zeroBalances();
    // Found by object name among the buttons made from config(). The code below reads its height
    // straight away, so a name that matches nothing would crash here.
    cmdRefresh = findChild<QPushButton*>(QStringLiteral("cmdRefresh"));
    chkOrientation->hide();

    chkShowOpeningBalanceOnly = new QCheckBox(QStringLiteral("Show Opening Balance Only"), this);
    chkShowOpeningBalanceOnly->setObjectName(QStringLiteral("chkShowOpeningBalanceOnly"));
    chkShowOpeningBalanceOnly->resize(chkShowOpeningBalanceOnly->sizeHint().width(), cmdRefresh->height());
    connect(chkShowOpeningBalanceOnly, &QCheckBox::clicked, this,
        [this] { runGuarded([this] { chkShowOpeningBalanceOnly_Click(); }); });
    ProgBar = new QProgressBar(this);
    ProgBar->setObjectName(QStringLiteral("ProgBar"));
    ProgBar->resize(px(2000), cmdRefresh->height());
    ProgBar->hide();
    txtTotal = new QLineEdit(this);
    txtTotal->setObjectName(QStringLiteral("txtTotal"));
    txtTotal->setReadOnly(true);
    addUnderGrid(txtTotal);

    // The list is filled before its change signal is connected, so filling it does not run
    // pikroOptions_Change.
    runGuarded([this] { FillPeriodList(pikroOptions, true, true, false, false); });
    connect(pikroOptions, &Pikro::change, this, [this] { pikroOptions_Change(); });
    // The range of the totals starts where the current cell last moved to (so a Ctrl+click on
    // another row totals that row alone), and at the first data row after a plain click.
    connect(fGrid, &FlexGrid::rowColChange, this, [this] { lngRangeStartRow = fGrid->row(); });
    connect(fGrid, &FlexGrid::click, this, [this] { lngRangeStartRow = fGrid->fixedRows(); });
    fGrid->installEventFilter(this);
    chkShowZeroBalances->installEventFilter(this);
    setWindowTitle(QStringLiteral("Trial Balance"));
    // Set only once every widget exists. resizeEvent and FormatReportGrid return early while it is
    // false, because they use widgets created in this constructor.
    m_built = true;
    // With a null event the base layout is skipped and only the check box and the progress bar are
    // placed.
    resizeEvent(nullptr);
}

void frmAC_ViewTrialBalance::resizeEvent(QResizeEvent* event)
{
    if (event)
        ReportView::resizeEvent(event);
    if (!m_built)
        return;
    // The check box and the progress bar follow the button row.
    int x = cmdReturn->x() + cmdReturn->width() + px(20);
    chkShowOpeningBalanceOnly->move(x, 0);
    x += chkShowOpeningBalanceOnly->width() + px(30);
    ProgBar->move(x, 0);
}

void frmAC_ViewTrialBalance::pikroOptions_Change() { ApplyChosenPeriod(pikroOptions, datStartDate, datEndDate); }

void frmAC_ViewTrialBalance::otherButton_Click(const QString& name)
{
    if (name == QLatin1String("cmdRefresh"))
        cmdRefresh_Click();
}

void frmAC_ViewTrialBalance::cmdRefresh_Click() { FillReportGrid(); }

void frmAC_ViewTrialBalance::chkShowOpeningBalanceOnly_Click()
{
    if (frameFilter->isVisible())
        cmdFilter_Click();
    // Opening balances are read without any period, so the filter button is off while the box is
    // ticked. The zero balances tick still applies in this mode.
    cmdFilter->setEnabled(!chkShowOpeningBalanceOnly->isChecked());
    FillReportGrid();
}

qint64 frmAC_ViewTrialBalance::ClosingPaise(
    double opening, const QString& side, double drBefore, double crBefore, double drWithin, double crWithin)
{
    const qint64 ob = ToPaise(opening);
    // Only "Dr" as stored is a debit opening; any other side, none included, counts as credit.
    const qint64 start = side == QLatin1String("Dr") ? ob + ToPaise(drBefore) - ToPaise(crBefore)
                                                     : ToPaise(drBefore) - (ob + ToPaise(crBefore));
    return start + ToPaise(drWithin) - ToPaise(crWithin);
}

// Gives one entry for each ledger in the master, zero balances included, by one of two routes.
// Both sort by group and then ledger, and the caller relies on that order. A closing balance
// depends on the end date alone; the start only divides the movements into before and within, and
// the first route does not use it.
QList<frmAC_ViewTrialBalance::LedgerClosing> frmAC_ViewTrialBalance::ClosingBalances(const QDate& start, const QDate& end)
{
    db::Connection& cn = objADO->CmnConection();
    QList<LedgerClosing> out;
    // Up to a date no movement lies beyond, the balance buffer known current holds every
    // ledger's movements as a fresh reading gives them.
    if (const std::optional<QHash<QString, double>> kept = KeptMovementsUpTo(end)) {
        const QList<QVariantList> rows = cn.rows(
            QStringLiteral("SELECT strSecondaryGroupName, strLedgerName, numOpeningBalance, strDrCr FROM Ac_LedgerMaster "
                           "ORDER BY strSecondaryGroupName, strLedgerName"));
        out.reserve(rows.size());
        for (const QVariantList& r : rows) {
            // The buffer holds one net figure per ledger, positive for debit, and a ledger it does
            // not list counts as 0. The net is split to suit ClosingPaise: -250.00 is passed as
            // debit 0 and credit 250.00.
            const double moved = kept->value(r.at(1).toString());
            out.append({ r.at(0).toString(), r.at(1).toString(),
                ClosingPaise(r.at(2).toDouble(), r.at(3).toString(), 0, 0, std::max(moved, 0.0), std::max(-moved, 0.0)) });
        }
        return out;
    }
    FillTrialBalanceWorkTable(cn, start, end, ProgBar);
    // The left join keeps ledgers that have no row in the work table. Their four totals come back
    // null and read as 0, so the closing balance equals the opening one.
    const QList<QVariantList> rows = cn.rows(QStringLiteral(
        "SELECT M.strSecondaryGroupName, M.strLedgerName, M.numOpeningBalance, M.strDrCr, "
        "T.numTotalDrAmtAdB4, T.numTotalCrAmtAdB4, T.numTotalDrAmt, T.numTotalCrAmt "
        "FROM Ac_LedgerMaster AS M LEFT JOIN temp.Ac_Temp_TB AS T ON T.strLedgerName = M.strLedgerName "
        "ORDER BY M.strSecondaryGroupName, M.strLedgerName"));
    out.reserve(rows.size());
    for (const QVariantList& r : rows)
        out.append({ r.at(0).toString(), r.at(1).toString(),
            ClosingPaise(r.at(2).toDouble(), r.at(3).toString(), r.at(4).toDouble(), r.at(5).toDouble(),
                r.at(6).toDouble(), r.at(7).toDouble()) });
    return out;
}

void frmAC_ViewTrialBalance::FillReportGrid()
{
    const bool openingMode = chkShowOpeningBalanceOnly->isChecked();
    // Opening mode needs no dates. The other mode has no period to work with when both boxes are
    // empty, so it leaves the grid as it is.
    if (!openingMode && datStartDate->text().isEmpty() && datEndDate->text().isEmpty())
        return;
    // The work table's refill lets events run; a fill they start meanwhile would refill the
    // table under this one.
    if (m_filling)
        return;
    m_filling = true;
    ui::MousePointer::Busy busy;
    blnHighlightRow = true;
    blnEnterCellOn = true;
    const bool zeros = chkShowZeroBalances->isChecked();
    // The cells form one flat list, four to a row, starting with the heading row. Whatever is
    // appended later must also come in fours, or every following row shifts sideways.
    QStringList cells { QStringLiteral("Group"), QStringLiteral("Ledger Name"), QStringLiteral("Debit"),
        QStringLiteral("Credit") };
    // A failed fill leaves the window usable and says what went wrong.
    struct Restore {
        frmAC_ViewTrialBalance* v;
        // Runs on every way out, exceptions included. Otherwise one failed fill would leave
        // m_filling set and block all later fills, with the grid's redraw still off.
        ~Restore()
        {
            v->m_filling = false;
            v->fGrid->setRedraw(true);
            v->ProgBar->hide();
        }
    } restore { this };
    fGrid->setRedraw(false);
    if (!openingMode) {
        ProgBar->show();
        // Both boxes hold a date here (OK completes them, Refresh needs one of them).
        const QDate start = dateOf(datStartDate->text().isEmpty() ? datEndDate->text() : datStartDate->text());
        const QDate end = dateOf(datEndDate->text().isEmpty() ? datStartDate->text() : datEndDate->text());
        // Kept for PrintTrialBalanceReport, so that dates edited in the boxes after a fill do not
        // change the period it prints.
        m_filledStart = start;
        m_filledEnd = end;
        const QList<LedgerClosing> rows = ClosingBalances(start, end);
        ProgBar->setValue(ProgBar->value() + 1);
        cells.reserve((rows.size() + 1) * 4);
        for (const LedgerClosing& r : rows) {
            // An exact comparison is enough because the balance is an integer number of paise.
            if (!zeros && r.closing == 0)
                continue;
            const QString amount = FormatPaise(std::abs(r.closing));
            // The column carries the sign: -12000 appears as 120 rupees under Credit with Debit
            // empty. A balance of exactly 0 goes under Debit.
            cells << r.group << r.ledger << (r.closing >= 0 ? amount : QString())
                  << (r.closing < 0 ? amount : QString());
        }
        ProgBar->setValue(ProgBar->maximum());
        strReportTitle = QStringLiteral("Trial Balance --- From ") + datStartDate->text() + QStringLiteral(" To ")
            + datEndDate->text();
    } else {
        // Without the zero balances tick this keeps only openings above 0, which leaves out null
        // ones as well.
        const QString where = zeros ? QString() : QStringLiteral(" WHERE numOpeningBalance > 0");
        // The side is matched without regard to case, and a ledger whose side is neither Dr nor Cr
        // gets both amounts empty. printf fixes two decimals here, since these values go to the
        // grid as text without passing through FormatPaise.
        const QList<QVariantList> rows = objADO->CmnConection().rows(
            QStringLiteral("SELECT strSecondaryGroupName, strLedgerName, "
                           "CASE WHEN strDrCr = 'Dr' COLLATE NOCASE THEN printf('%.2f', numOpeningBalance) END, "
                           "CASE WHEN strDrCr = 'Cr' COLLATE NOCASE THEN printf('%.2f', numOpeningBalance) END "
                           "FROM Ac_LedgerMaster")
            + where + QStringLiteral(" ORDER BY strSecondaryGroupName, strLedgerName"));
        for (const QVariantList& r : rows)
            for (int c = 0; c < 4; ++c)
                cells << r.at(c).toString();
        strReportTitle = QStringLiteral("Trial Balance --- (Opening Balances Only)");
    }
    fGrid->clear();
    fGrid->setFixedCols(0);
    fGrid->setCols(4);
    // The row count must be taken before the list is moved into the grid below. It is at least 1
    // because of the heading row, so one fixed row is possible even when no ledger qualifies.
    fGrid->setRows(int(cells.size() / 4));
    fGrid->setFixedRows(1);
    fGrid->setTextArrayRange(0, std::move(cells));
    setWindowTitle(strReportTitle);
    FormatReportGrid();
    fGrid->setFocus();
    fGrid->setCol(0);
    // Must come after the text is in place, since the totals are read back from the grid.
    ShowTrialBalanceTotals();
}

void frmAC_ViewTrialBalance::FormatReportGrid()
{
    if (!m_built)
        return;
    // A grid that has not been filled yet is brought to four columns and a single row before the
    // shared formatting runs.
    if (fGrid->cols() != 4) {
        fGrid->setCols(4);
        fGrid->setRows(1);
    }
    ReportView::FormatReportGrid();
    fGrid->setMergeCells(3); // restrict rows
    // Only the group column merges equal neighbours. Merging the amounts would make two ledgers
    // with the same balance look like one.
    for (int c = 0; c < fGrid->cols(); ++c)
        fGrid->setMergeCol(c, c == 0);
    paintOpeningMode();
}

// A row the band leaves: the opening mode's colour or the window's.
void frmAC_ViewTrialBalance::paintRowLook(int row)
{
    // This moves the current cell and does not put it back, so the caller has to. The colours
    // cover the whole row through the selection up to the last column, which needs the repeat fill
    // style that paintOpeningMode sets.
    fGrid->setRow(row);
    fGrid->setCol(0);
    fGrid->setColSel(fGrid->cols() - 1);
    fGrid->setCellBackColor(chkShowOpeningBalanceOnly->isChecked() ? kOpeningBack : 0x80000005);
    fGrid->setCellForeColor(0x80000008);
}

// In the group column the band covers the group's block of ledgers; elsewhere the band stays
// where it was.
bool frmAC_ViewTrialBalance::currentBand(int row, int& first, int& last, quint32& colour) const
{
    colour = 0xD5F9E2;
    first = last = row;
    // Outside the group column, or off the data rows, the result is false with first and last both
    // equal to the given row.
    if (row < fGrid->fixedRows() || row >= fGrid->rows() || fGrid->col() != 0)
        return false;
    const QString group = fGrid->textMatrix(row, 0);
    // Walks up and then down while the group name stays the same. With groups A, A, B, B, B in
    // rows 1 to 5, row 4 gives first 3 and last 5. The same name further away, beyond another
    // group, would not be included.
    while (first > fGrid->fixedRows() && fGrid->textMatrix(first - 1, 0) == group)
        --first;
    while (last < fGrid->rows() - 1 && fGrid->textMatrix(last + 1, 0) == group)
        ++last;
    return true;
}

void frmAC_ViewTrialBalance::paintOpeningMode()
{
    const bool opening = chkShowOpeningBalanceOnly->isChecked();
    chkShowOpeningBalanceOnly->setStyleSheet(
        opening ? QStringLiteral("background-color: rgb(202, 235, 249);") : QString());
    if (fGrid->rows() <= fGrid->fixedRows())
        return;
    // Painting goes through the selection, so the current cell is remembered here and restored at
    // the end, limited to the rows and columns that exist.
    const int r = fGrid->row(), c = fGrid->col();
    fGrid->setFillStyle(FlexGrid::FillRepeat);
    fGrid->setRow(fGrid->fixedRows());
    fGrid->setCol(0);
    fGrid->setRowSel(fGrid->rows() - 1);
    fGrid->setColSel(fGrid->cols() - 1);
    fGrid->setCellBackColor(opening ? kOpeningBack : 0x80000005);
    fGrid->setRow(qMin(r, fGrid->rows() - 1));
    fGrid->setCol(qMin(c, fGrid->cols() - 1));
}

// Adds up what the grid shows, so it must run again after each change of the rows. Every cell
// becomes paise before it is added: ten cells of 0.10 make exactly 100.
void frmAC_ViewTrialBalance::ShowTrialBalanceTotals()
{
    qint64 dr = 0, cr = 0;
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
        dr += ToPaise(vb::leadingNumber(fGrid->textMatrix(r, cDebit)));
        cr += ToPaise(vb::leadingNumber(fGrid->textMatrix(r, cCredit)));
    }
    // Stored in rupees for the text page and the opening balance print, which take these totals
    // and do not add up the rows themselves.
    dblDrTotal = double(dr) / 100.0;
    dblCrTotal = double(cr) / 100.0;
    // The difference is taken in paise: 150000 debit and 120050 credit leave 29950, shown as
    // 299.5. A negative figure means the credits are larger.
    txtTotal->setText(QStringLiteral("Dr Total: ") + general(dr) + QStringLiteral("      Cr Total: ") + general(cr)
        + QStringLiteral("      Difference (Debit - Credit): ") + general(dr - cr));
}

void frmAC_ViewTrialBalance::fGrid_DblClick()
{
    const int r = fGrid->row();
    if (r < fGrid->fixedRows() || r >= fGrid->rows() || fGrid->cols() != 4)
        return;
    const QString ledger = fGrid->textMatrix(r, cLedger);
    if (ledger.isEmpty())
        return;
    runGuarded([&] {
        // Opening balances belong to the ledger's own record, so this mode opens the ledger form
        // at that name. Otherwise the ledger's entries are opened for the dates in the boxes.
        if (chkShowOpeningBalanceOnly->isChecked()) {
            OpenFormAtKey(QStringLiteral("frmAc_CreateLedger"), ledger);
            return;
        }
        // The test compares displayed text, so the group name in the grid must equal the name
        // returned for group 19 exactly, letter case included.
        const bool party = fGrid->textMatrix(r, cGroup) == clsAccounts::GetGroupName(19);
        OpenLedgerInView(party ? QStringLiteral("frmViewPartyLedger") : QStringLiteral("frmAC_ViewLedgersNew"), ledger,
            datStartDate->text(), datEndDate->text());
    });
}

// Searches the current column for the first row starting with the keys typed so far, ignoring
// case: "ca" stops at "Cash". When nothing matches, the cursor stays but the key is kept, so
// Backspace is needed before a shorter prefix is tried again. Deleting the last key returns to the
// first data row.
void frmAC_ViewTrialBalance::typePrefix(const QString& key, bool backspace)
{
    if (backspace) {
        if (!strTypedPrefix.isEmpty())
            strTypedPrefix.chop(1);
    } else {
        strTypedPrefix += key;
    }
    const int col = qBound(0, fGrid->col(), fGrid->cols() - 1);
    if (fGrid->rows() <= fGrid->fixedRows())
        return;
    if (strTypedPrefix.isEmpty()) {
        fGrid->setRow(fGrid->fixedRows());
        return;
    }
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
        if (fGrid->textMatrix(r, col).startsWith(strTypedPrefix, Qt::CaseInsensitive)) {
            fGrid->setRow(r);
            if (!fGrid->rowIsVisible(r))
                fGrid->setTopRow(r);
            return;
        }
    }
}

bool frmAC_ViewTrialBalance::eventFilter(QObject* watched, QEvent* event)
{
    // Enter on the zero-balances box moves on, as in every box of the filter.
    if (watched == chkShowZeroBalances && event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            ui::sendTab(chkShowZeroBalances);
            return true;
        }
    }
    if (watched == fGrid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Shift is left out of the mask so that capitals still count as typing. Ctrl and Alt
        // combinations fall through to the base class, which keeps shortcuts such as Ctrl+F
        // working.
        const auto mods = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
        if (key->key() == Qt::Key_Backspace) {
            typePrefix(QString(), true);
            return true;
        }
        // Enter, Esc and Tab carry control characters or no text, so they fail this test and reach
        // the base class. A space passes, which lets names of several words be typed.
        if (mods == Qt::NoModifier && !key->text().isEmpty() && key->text().at(0).isPrint()) {
            typePrefix(key->text(), false);
            return true;
        }
    }
    return StatementView::eventFilter(watched, event);
}

// Writes the grid as it stands to a text page, leaving out columns that PrintableColumns does not
// return. The totals at the foot are the stored ones, so they match the last fill.
void frmAC_ViewTrialBalance::PrintPreviewToDos(bool Preview, int Output)
{
    clsZarelsReporting rpt;
    SetUpTextPage(rpt, TextPageMargins::SetOrUsual);
    int page = 1;

    // Each column takes its share of the grid's width (not of the columns' sum).
    const QList<int> printable = PrintableColumns(*fGrid, 20);
    SetTextColumns(rpt, TextColumnShares(*fGrid, printable, rpt, qMax(1.0, ui::twips::fromPixels(fGrid->width()))));
    if (printable.isEmpty())
        rpt.setColumns(1);
    // Adds the widths of all columns except the last. A paper width of 0 counts as 80, so a sum of
    // 90 with no width set widens the report to 93.
    int sum = 0;
    for (qint16 k = 1; k <= rpt.Columns() - 1; ++k)
        sum += rpt.ColWidth(k);
    if (sum > (intPrnPaperWidth != 0 ? intPrnPaperWidth : 80))
        rpt.setReportWidth(sum + 3);

    WriteTextPageHead(rpt, CurrentCompanyHeading());
    {
        ui::MousePointer::Busy busy;
        // Holds the group of the row above. A row with the same group prints a blank there, so
        // each name appears once per run of rows.
        QString group;
        for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
            QList<std::pair<QString, int>> cells;
            for (int col : printable) {
                const QString cell = fGrid->textMatrix(r, col);
                // The third part of the format is a space, so an amount of 0 prints as a blank and
                // not as 0.00.
                if (col == cDebit || col == cCredit)
                    cells.append({ cell.isEmpty() ? cell : vb::format(vb::val(cell), QStringLiteral("#0.00;; ")), 1 });
                else if (col == cGroup)
                    cells.append({ group.isEmpty() || group != cell ? cell : QString(), 0 });
                else
                    cells.append({ cell, 0 });
            }
            WriteTextRow(rpt, cells);
            group = fGrid->textMatrix(r, cGroup);
            // The page number is handed over to be updated, so a changed value is the sign that a
            // break took place.
            const int before = page;
            breakTextPageWhenFull(rpt, page);
            // The first row of a new page names its group again.
            if (page != before)
                group.clear();
        }
        rpt.DrawLine(QStringLiteral("-"));
        // Four grid columns with a separator between neighbours make seven text columns: the odd
        // ones hold data and the even ones the bars. With fewer, column 7 for the credit total
        // does not exist.
        if (rpt.Columns() >= 7) {
            rpt.WriteColumns(1, QString(), 0, false);
            rpt.WriteColumns(2, QStringLiteral("|"), 2, false);
            rpt.WriteColumns(3, QStringLiteral("Total"), 0, false);
            rpt.WriteColumns(4, QStringLiteral("|"), 2, false);
            rpt.WriteColumns(5, vb::format(dblDrTotal, QStringLiteral("#0.00")), 1, false);
            rpt.WriteColumns(6, QStringLiteral("|"), 2, false);
            rpt.WriteColumns(7, vb::format(dblCrTotal, QStringLiteral("#0.00")), 1, false);
            rpt.NewLine();
        } else {
            // A window too narrow for every column: the totals as one line.
            rpt.WriteLine(QStringLiteral("Total ") + vb::format(dblDrTotal, QStringLiteral("#0.00")) + QLatin1Char(' ')
                    + vb::format(dblCrTotal, QStringLiteral("#0.00")),
                false, 0);
        }
        rpt.DrawLine(QStringLiteral("-"));
        // Both totals go back to paise before the subtraction, so equal sides give exactly 0.00
        // with no floating point remainder.
        rpt.WriteLine(QStringLiteral("Differance (Debit - Credit) = ")
                + vb::format(double(ToPaise(dblDrTotal) - ToPaise(dblCrTotal)) / 100.0, QStringLiteral("#0.00")),
            false, 0);
    }
    rpt.ShowReport(Preview ? 1 : 2, Output, QString());
}

void frmAC_ViewTrialBalance::PrintGridToCommonReport(bool Preview)
{
    if (chkShowOpeningBalanceOnly->isChecked())
        PrintOpeningBalances(Preview);
    else
        PrintTrialBalanceReport(Preview);
}

// Every ledger's balance at the end of the period the grid's title names, worked out again from
// the ledgers and the work table as the print runs (the zero balances as the box says now), kept
// in the connection's TrialPrintBalance and printed from there.
void frmAC_ViewTrialBalance::PrintTrialBalanceReport(bool Preview)
{
    ui::MousePointer::set(vbHourglass);
    QDate start = m_filledStart, end = m_filledEnd;
    // The period is chosen in three steps: the last fill, then the date boxes, then the whole
    // financial year if either date is still invalid.
    if (!start.isValid() || !end.isValid()) {
        // Nothing filled yet: the boxes' period, as a fill would take it.
        start = dateOf(datStartDate->text().isEmpty() ? datEndDate->text() : datStartDate->text());
        end = dateOf(datEndDate->text().isEmpty() ? datStartDate->text() : datEndDate->text());
        if (!start.isValid() || !end.isValid()) {
            start = datFinYearStart;
            end = datFinYearEnd;
        }
    }
    db::Connection& cn = objADO->CmnConection();
    // The work table is the connection's own and other views refill it for their periods.
    drcrlist::FillTrialPrintBalance(cn, start, end);
    // Removes rows that have no credit and a debit of 0 or null. Any row with a credit value
    // stays. This must run after the table is filled and before it is read below.
    if (!chkShowZeroBalances->isChecked())
        cn.execute(QStringLiteral("DELETE FROM temp.TrialPrintBalance WHERE Cr IS NULL AND ifnull(Dr, 0) = 0"));
    QList<QStringList> rows;
    // Groups are sorted without regard to case, so names differing only in case stand together,
    // and the order can differ from the grid's. A null amount becomes empty text and not 0.00,
    // which keeps the unused side blank.
    for (const QVariantList& r : cn.rows(QStringLiteral("SELECT strSecondaryGroupName, strLedgerName, Dr, Cr FROM "
                                                        "temp.TrialPrintBalance ORDER BY strSecondaryGroupName COLLATE "
                                                        "NOCASE, strLedgerName")))
        rows << QStringList { r.at(0).toString(), r.at(1).toString(),
            r.at(2).isNull() ? QString() : QString::number(r.at(2).toDouble(), 'f', 2),
            r.at(3).isNull() ? QString() : QString::number(r.at(3).toDouble(), 'f', 2) };
    std::unique_ptr<db::Recordset> source = TrialBalancePrintSet(rows);
    rptTrialBalanceNew& rpt = rptTrialBalanceNew::shared();
    rpt.bind(std::move(source));
    const CompanyHeading company = CurrentCompanyHeading();
    rpt.label(QStringLiteral("lblCompanyName"))->setCaption(vb::trim(company.strCompName));
    rpt.label(QStringLiteral("lblAddress"))
        ->setCaption(vb::trim(company.strAddress) + QLatin1Char(',') + vb::trim(company.strDistrict));
    rpt.label(QStringLiteral("lblReportTitle"))->setCaption(strReportTitle);
    rpt.textBox(QStringLiteral("txtGH_strSecondaryGroupName"))->setDataMember(QString());
    rpt.textBox(QStringLiteral("txtGH_strSecondaryGroupName"))->setDataField(QStringLiteral("strSecondaryGroupName"));
    // Detail lines, group footers and grand totals all read the same Dr and Cr fields of the child
    // set rstGrouped, while the group heading above takes its name from the outer set.
    for (const auto& [name, field] :
        { std::pair { "txtDet_strLedgerName", "strLedgerName" }, { "txtDet_Dr", "Dr" }, { "txtDet_Cr", "Cr" },
            { "funGF_Dr", "Dr" }, { "funGF_Cr", "Cr" }, { "funGrandTotalDr", "Dr" }, { "funGrandTotalCr", "Cr" } }) {
        ReportTextBox* box = rpt.textBox(QLatin1String(name));
        box->setDataMember(QStringLiteral("rstGrouped"));
        box->setDataField(QLatin1String(field));
    }
    // The function that releases the shared report is handed over with it, so rpt must be treated
    // as gone after this call.
    ShowOrPrintReport(rpt, Preview, &rptTrialBalanceNew::releaseShared, this);
    ui::MousePointer::set(vbDefault);
}

void frmAC_ViewTrialBalance::PrintOpeningBalances(bool Preview)
{
    ui::MousePointer::set(vbHourglass);
    fGrid->setLeftCol(fGrid->fixedCols());
    // The rows come from the grid and the totals from the members, so both must belong to the same
    // fill. FillReportGrid ensures this by totalling as its last step.
    std::unique_ptr<db::Recordset> source = OpeningBalancePrintSet(*fGrid, dblDrTotal, dblCrTotal);
    ui::MousePointer::set(vbDefault);
    rptCommon& rpt = rptCommon::shared();
    // Back to the design: nothing of an earlier print's layout stays.
    rpt.unload();
    // Orientation, data and layout are set after the unload; set before it, they would be lost
    // with the earlier print's layout.
    rpt.setOrientation(1);
    rpt.bind(std::move(source), strReportTitle);
    rpt.LayOutCommonReport(*fGrid, strReportTitle, rptCommon::PortraitWidth, CurrentCompanyHeading());
    ShowOrPrintReport(rpt, Preview, &rptCommon::releaseShared, this);
}
