// The sale voucher's look-ups: party, city, driver, vehicle and contractors; the order
// reference and its balance; the chakka-wise pick-up of a brick or tile line.
#include "sales/frmSaleVoucher.h"

#include "accounts/clsAccounts.h"
#include "accounts/frmAc_CreateLedger.h"
#include "accounts/mdlAccount.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "masters/FreightRate.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"
#include "sales/frmChakkaInput.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTimer>

namespace {

// The list's row that the box stands for now (-1 when none).
int currentRow(Pikro* p)
{
    // An empty box stands for no row, even though the list's own row may still be on an earlier
    // pick.
    if (p->text().isEmpty())
        return -1;
    const int r = p->row();
    // Header rows do not count: with one fixed row and five rows in all, 1 to 4 are accepted,
    // while 0 and 5 give -1.
    return r >= p->fixedRows() && r < p->rows() ? r : -1;
}

// An empty string comes back for no current row, for a column the list does not have and for an
// empty cell alike, so a caller that must tell these apart has to ask currentRow itself.
QString cellOf(Pikro* p, int col)
{
    const int r = currentRow(p);
    return r < 0 || col >= p->cols() ? QString() : p->textMatrix(r, col);
}

// Rows read with bound values into a list, first row at the list's first data row.
void fillRows(Pikro* p, const QList<QVariantList>& rows, int cols)
{
    // At least one data row is kept even when the query found nothing: with one fixed row, three
    // results make four rows and no results make two. That first data row is blanked beforehand,
    // so an empty result does not leave old text in it.
    p->setCols(cols);
    p->setRows(p->fixedRows() + std::max<int>(1, int(rows.size())));
    for (int c = 0; c < cols; ++c)
        p->setTextMatrix(p->fixedRows(), c, QString());
    // A result narrower than cols leaves its missing cells unwritten, and columns beyond cols are
    // ignored.
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < cols && c < rows[i].size(); ++c)
            p->setTextMatrix(p->fixedRows() + i, c, vb::cstr(rows[i][c]));
}

// Runs a callback when the watched widget loses the focus, for the plain Qt boxes that have no
// lostFocus signal such as Pikro and Nedo give. The parent passed in owns the filter, so it lives
// as long as the form.
class FocusOut : public QObject {
public:
    FocusOut(QObject* parent, std::function<void()> f)
        : QObject(parent)
        , m_f(std::move(f))
    {
    }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut)
            m_f();
        // The base filter returns false, so the widget still gets its own focus-out handling. The
        // callback has already run by then.
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

}

// Every box used here must have been created, as the pointers start as nullptr. A second call
// would connect the handlers twice and install a second pair of focus filters.
void frmSaleVoucher::connectLookups()
{
    connect(strLedgerName, &Pikro::change, this, &frmSaleVoucher::strLedgerName_Change);
    connect(strLedgerName, &Pikro::lostFocus, this, &frmSaleVoucher::strLedgerName_LostFocus);
    connect(strCity, &Pikro::change, this, &frmSaleVoucher::strCity_Change);
    // The lists are laid out anew at each focus, so a drop-down follows the box's width at that
    // moment.
    for (Pikro* list :
        { strAgentName, strCity, strVillage, strItemName_DSFOE, strLedgerName, strDriverName, strVehicleNumber })
        connect(list, &Pikro::gotFocus, this, [this, list] { layOutOnFocus(list); });
    // "Calc Freight on Per Thousand" is offered only while the freight goes by the kilometre.
    connect(strFreightBase, &QComboBox::currentIndexChanged, this,
        [this](int index) { chkCalcuateFreightOnThousand->setVisible(index == 0); });
    connect(strDriverName, &Pikro::change, this, &frmSaleVoucher::strDriverName_Change);
    connect(strVehicleNumber, &Pikro::change, this, &frmSaleVoucher::strVehicleNumber_Change);
    connect(strVehicleNumber, &Pikro::lostFocus, this, &frmSaleVoucher::strVehicleNumber_LostFocus);
    connect(strLoadingBy, &Pikro::lostFocus, this, &frmSaleVoucher::strLoadingBy_LostFocus);
    connect(strUnloadingBy, &Pikro::lostFocus, this, &frmSaleVoucher::strUnloadingBy_LostFocus);
    connect(numOrderNo, &Pikro::gotFocus, this, &frmSaleVoucher::numOrderNo_GotFocus);
    connect(numOrderNo, &Pikro::lostFocus, this, &frmSaleVoucher::numOrderNo_LostFocus);
    connect(numCashReceived, &Nedo::lostFocus, this, &frmSaleVoucher::numCashReceived_LostFocus);
    // The star marks the receipt number as required: it shows when the option is ticked and the
    // cash is not zero, so clearing the cash takes it away again.
    connect(numCashReceived, &Nedo::change, this, [this] {
        const bool starred = chkReceiptNoCompulsory->isChecked() && vb::val(numCashReceived->text()) != 0;
        lblReceiptNo->setText(starred ? QStringLiteral("&J Receipt No *") : QStringLiteral("&J Receipt No"));
    });
    connect(strPaymentMode, &Pikro::change, this, &frmSaleVoucher::strPaymentMode_Change);
    strSMSMessage->installEventFilter(new FocusOut(this, [this] { strSMSMessage_LostFocus(); }));
    // The footer freight follows the freight base chosen when the box is left.
    strFreightBase->installEventFilter(new FocusOut(this, [this] { CalculateBillTotals(); }));
    connect(nedoGrdSrc_DSFOE, &Nedo::gotFocus, this, &frmSaleVoucher::nedoGrdSrc_DSFOE_GotFocus);
    // The handler drops a key by setting KeyAscii to 0 through the reference. The connection must
    // therefore be direct, so that the sender sees the change as soon as the signal returns.
    connect(nedoGrdSrc_DSFOE, &Nedo::keyPress, this, &frmSaleVoucher::nedoGrdSrc_DSFOE_KeyPress, Qt::DirectConnection);
    connect(fGrid_DSFOE, &FlexGrid::enterCell, this, &frmSaleVoucher::fGrid_DSFOE_EnterCell);
}

// ------------------------------------------------------------------------------------ party

void frmSaleVoucher::ShowPayReminder()
{
    // A party without a current list row has an empty group here, which is neither of the two
    // names, so its reminder box is shown.
    const QString group = cellOf(strLedgerName, 6).trimmed();
    const bool shown = group != QLatin1String("Bank Accounts") && group != QLatin1String("Cash in Hand");
    datPayReminder->setVisible(shown);
    lblCaption(36)->setVisible(shown);
}

QString frmSaleVoucher::partyShown() const
{
    // The list's row is trusted only while its name (column 1) or its column 0 equals the text,
    // ignoring case. The listed name is then returned in the list's spelling; otherwise the row
    // belongs to another party and the text itself is the answer.
    const QString text = strLedgerName->text();
    const QString listed = cellOf(strLedgerName, 1);
    if (!listed.isEmpty()
        && (listed.compare(text, Qt::CaseInsensitive) == 0
            || cellOf(strLedgerName, 0).compare(text, Qt::CaseInsensitive) == 0))
        return listed;
    return text;
}

// Sets which boxes the Tab key stops at. A box the party's row fills gets ClickFocus, so Tab
// passes it but the mouse still reaches it; one the row leaves empty keeps StrongFocus and has to
// be visited. The cash ledger, or a name without a row, brings no details, so all four boxes stay
// in the Tab order.
void frmSaleVoucher::strLedgerName_Change()
{
    ShowPayReminder();
    const int r = currentRow(strLedgerName);
    const bool cash = cellOf(strLedgerName, 1) == clsAccounts::GetReservedAccounts(0);
    if (r >= 0 && !cash) {
        strPartyName->setFocusPolicy(Qt::ClickFocus);
        strPartyAddress->setFocusPolicy(cellOf(strLedgerName, 2).isEmpty() ? Qt::StrongFocus : Qt::ClickFocus);
        // Contact numbers are also passed over when chkSkipContactNos is ticked, even if the party
        // has none on file.
        strContactNos->setFocusPolicy(
            cellOf(strLedgerName, 4).isEmpty() && !chkSkipContactNos->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        strCity->setFocusPolicy(cellOf(strLedgerName, 3).isEmpty() ? Qt::StrongFocus : Qt::ClickFocus);
    } else {
        for (QWidget* w : { static_cast<QWidget*>(strPartyName), static_cast<QWidget*>(strPartyAddress),
                 static_cast<QWidget*>(strContactNos), static_cast<QWidget*>(strCity) })
            w->setFocusPolicy(Qt::StrongFocus);
    }
}

void frmSaleVoucher::strLedgerName_LostFocus()
{
    strLastSavedLedger.clear();
    const QString ledger = cellOf(strLedgerName, 1);
    // Party details are copied into a new bill alone. A shown bill keeps the name and address it
    // was stored with, and the cash ledger leaves what the clerk typed.
    if (!recordShown() && !ledger.isEmpty() && ledger != clsAccounts::GetReservedAccounts(0)) {
        strPartyName->setText(ledger);
        strPartyAddress->setText(cellOf(strLedgerName, 2));
        // The city is taken even when it is not in the city list, and without opening the list:
        // an open list would stop the cursor in the box the party filled.
        const bool limited = strCity->limitToList();
        // Both settings are remembered before they are turned off, and put back once the text is
        // in, so the box returns to whatever state it had rather than to a fixed one.
        const bool listed = strCity->showList();
        strCity->setLimitToList(false);
        strCity->setShowTip(false);
        strCity->setShowList(false);
        strCity->setText(cellOf(strLedgerName, 3));
        strCity->setShowList(listed);
        strCity->setShowTip(true);
        strCity->setLimitToList(limited);
        strContactNos->setText(cellOf(strLedgerName, 4));
        // The buffered balances may not be open or may hold no rows, so both are tested before the
        // recordset is moved and searched.
        if (rstBFR_TB && rstBFR_TB->recordCount() > 0) {
            rstBFR_TB->moveFirst();
            if (rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger))
                lblStatus->setText(
                    QStringLiteral("Previous Balance: ") + rstBFR_TB->value(QStringLiteral("NewCbal")).toString());
        }
    }
    // Totals and the reminder are refreshed for shown bills as well, outside the new-bill branch.
    CalculateBillTotals();
    ShowPayReminder();
}

// ------------------------------------------------------------------------------------ place

void frmSaleVoucher::strCity_Change()
{
    // A new bill takes the city's freight: its rate, or the slab of its distance when the city
    // is charged by the kilometre.
    dblFreightRate = 0;
    // A city the list does not hold (the party's own, taken as it stands) has no row: the list's
    // position belongs to another city, whose distance and freight are not this one's.
    int r = currentRow(strCity);
    if (r >= 0 && strCity->textMatrix(r, 1).compare(strCity->text(), Qt::CaseInsensitive) != 0
        && strCity->textMatrix(r, 0).compare(strCity->text(), Qt::CaseInsensitive) != 0)
        r = -1;
    if (!recordShown() && r >= 0) {
        // The distance is filled before the rate is chosen, because the kilometre branch reads it
        // back from the box. A base containing "Kilometer" with distance 40 asks for the rate of
        // 40; another non-empty base takes column 3 as it stands, so 1500 there gives 1500; an
        // empty base gives 0.
        numDistance->setText(strCity->textMatrix(r, 2));
        const QString base = strCity->textMatrix(r, 4);
        if (base.isEmpty())
            dblFreightRate = 0;
        else if (base.contains(QLatin1String("Kilometer"), Qt::CaseInsensitive))
            dblFreightRate = FreightRateForDistance(vb::val(numDistance->text()));
        else
            dblFreightRate = vb::val(strCity->textMatrix(r, 3));
    }
    // The distance needs typing only when the city has none and the option does not skip it. A
    // city outside the list counts as having none.
    const bool hasDistance = r >= 0 && vb::val(strCity->textMatrix(r, 2)) != 0;
    numDistance->setFocusPolicy(hasDistance || chkSkipDistance->isChecked() ? Qt::ClickFocus : Qt::StrongFocus);
}

// ------------------------------------------------------------------------------------ vehicle

void frmSaleVoucher::strDriverName_Change()
{
    // A locked box or a driver outside the list leaves the two labour rates as they are, so a
    // shown bill's stored rates are not overwritten by today's.
    if (strDriverName->locked() || currentRow(strDriverName) < 0)
        return;
    numDrvrLbrRate->setText(cellOf(strDriverName, 2));
    numDrvrLbrRatePerItems->setText(cellOf(strDriverName, 3));
}

void frmSaleVoucher::strVehicleNumber_Change()
{
    // Either the list's column 1 or the typed text may say Self, so the rule also holds when the
    // text has no row.
    const bool self = cellOf(strVehicleNumber, 1) == QLatin1String("Self") || strVehicleNumber->text() == "Self";
    strDriverName->setFocusPolicy(self ? Qt::ClickFocus : Qt::StrongFocus);
    // A driver is required for any vehicle but the party's own.
    strDriverName->setAllowZeroLengthString(self);
    lblCaption(21)->setText(self ? QStringLiteral("&O Driver Name") : QStringLiteral("&O Driver Name *"));
}

void frmSaleVoucher::strVehicleNumber_LostFocus()
{
    // Applied again on leaving, so that the driver's Tab stop, requirement and caption agree with
    // the final text before the early return below.
    strVehicleNumber_Change();
    if (recordShown() || currentRow(strVehicleNumber) < 0)
        return;
    strDriverName->setText(cellOf(strVehicleNumber, 2));
    // Column 3 must be exactly "No" for the meter boxes to appear. Any other value, an empty one
    // included, hides them and clears the new reading so that a leftover figure does not stay in a
    // hidden box.
    if (cellOf(strVehicleNumber, 3) != QLatin1String("No")) {
        ShowMeterReadings(false);
        numNewReading->setText(QString());
        return;
    }
    ShowMeterReadings(true);
    const int last = LastMeterReading(strVehicleNumber->text());
    // The old reading continues from the vehicle's last bill: a last new reading of 45210 becomes
    // this bill's old reading. A vehicle without one takes column 4 of its list row.
    numOldReading->setText(last == -1 ? cellOf(strVehicleNumber, 4) : QString::number(last));
}

int frmSaleVoucher::LastMeterReading(const QString& vehicle) const
{
    // Latest means the highest voucher number, not the latest date or the largest reading.
    const auto rows = objADO->CmnConection().rows(
        QStringLiteral(
            "SELECT numNewReading FROM HourBaseVehicleDetail WHERE strVehicle = ? ORDER BY numVoucherNo DESC "
            "LIMIT 1"),
        { vehicle });
    // A stored fraction is rounded to the nearest whole number, so 1234.6 gives 1235. Since -1
    // means no row was found, a stored reading of 0 is still a reading.
    return rows.isEmpty() ? -1 : int(std::lround(vb::val(vb::cstr(rows[0][0]))));
}

void frmSaleVoucher::ShowMeterReadings(bool show)
{
    lblCaption(41)->setVisible(show);
    setVisibleWithCaption(numOldReading, show);
    setVisibleWithCaption(numNewReading, show);
}

// ------------------------------------------------------------------------------------ contractors

void frmSaleVoucher::strLoadingBy_LostFocus()
{
    if (strLoadingBy->locked())
        return;
    // A shown bill whose contractor has not changed keeps its stored rate, so tabbing through the
    // box does not reprice it from the list. If the amount or the rate is zero there is nothing to
    // keep, and the list's rate is taken.
    if (recordShown() && strLoadingBy->text() == ShownLoadingBy && vb::val(numLoadingLabourAmt->text()) != 0
        && vb::val(numLoadingRate->text()) != 0)
        return;
    // Column 2 holds the contractor's rate; a name without a row yields an empty cell and thus a
    // rate of 0. The rate must be set before the totals are worked out.
    numLoadingRate->setText(
        strLoadingBy->text().isEmpty() ? QStringLiteral("0") : vb::cstr(vb::val(cellOf(strLoadingBy, 2))));
    CalculateBillTotals();
}

void frmSaleVoucher::strUnloadingBy_LostFocus()
{
    if (strUnloadingBy->locked())
        return;
    // The same rule as for loading: an unchanged contractor on a shown bill keeps a rate and
    // amount that are both non-zero.
    if (recordShown() && strUnloadingBy->text() == ShownUnloadingBy && vb::val(numUnloadingLabourAmt->text()) != 0
        && vb::val(numUnloadingRate->text()) != 0)
        return;
    numUnloadingRate->setText(
        strUnloadingBy->text().isEmpty() ? QStringLiteral("0") : vb::cstr(vb::val(cellOf(strUnloadingBy, 2))));
    CalculateBillTotals();
}

// ------------------------------------------------------------------------------------ orders

void frmSaleVoucher::numOrderNo_GotFocus()
{
    // As wide as the box: the order number in half of it less 350 twips, the balance in the rest.
    auto layOut = [this] {
        // The list may not have been filled yet, so a second column is made before its width is
        // set.
        if (numOrderNo->cols() < 2)
            numOrderNo->setCols(2);
        // A box 3000 twips wide gives 1150 to the order number and 1500 to the balance, leaving
        // 350 over. In a box under 700 twips the first width would fall below zero, so it is held
        // at 0.
        const int width = int(ui::twips::fromPixels(numOrderNo->width()));
        numOrderNo->setListWidth(width);
        numOrderNo->setColWidth(0, std::max(0, width / 2 - 350));
        numOrderNo->setColWidth(1, width - width / 2);
    };
    // Done before the locked test, so the list also has its widths when the bill is only being
    // shown.
    layOut();
    if (numOrderNo->locked())
        return;
    if (strLedgerName->text().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Select Party first."), vbCritical | vbOKOnly, QStringLiteral("Error!"));
        strLedgerName->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The party the box shows: a shown bill's party need not be the list's current row.
    const QString party = partyShown();
    // Ordered quantities count as plus and billed ones as minus, added up per order for this
    // party: lines of 5000 and 3000 with 6000 billed leave 2000. An order whose sum is zero or
    // less drops out. UNION ALL matters, since a plain UNION would merge equal lines and lose
    // quantity.
    const auto rows = objADO->CmnConection().rows(
        QStringLiteral("SELECT numOrderNo, sum(numQuantity) FROM ("
                       "SELECT M.numOrderNo AS numOrderNo, ifnull(D.numQuantity, 0) AS numQuantity FROM OrderMaster "
                       "AS M JOIN OrderDetail AS D ON D.numOrderNo = M.numOrderNo WHERE M.strLedgerName = ?1 "
                       "UNION ALL SELECT I.numOrderNo, -ifnull(L.numTotalQuantity, 0) FROM InvoiceMaster AS I JOIN "
                       "InvoiceDetails AS L ON L.numSaleVoucherNo = I.numSaleVoucherNo WHERE I.numOrderNo IS NOT "
                       "NULL AND I.strLedgerName = ?1) GROUP BY numOrderNo HAVING sum(numQuantity) > 0 ORDER BY "
                       "numOrderNo"),
        { party });
    // The number is remembered because the list below is rebuilt from scratch; it is put back
    // after the new rows are in, with the tip off meanwhile.
    const QString kept = numOrderNo->text();
    numOrderNo->setCols(2);
    numOrderNo->setRows(2);
    numOrderNo->setFixedRows(1);
    numOrderNo->setFormatString(QStringLiteral("< Order No |> Balance Qty"));
    fillRows(numOrderNo, rows, 2);
    // The columns have just been rebuilt, so the widths are set again.
    layOut();
    // Searched entry by entry, so that any open order can be typed; the tip names its balance.
    numOrderNo->setSearchType(Pikro::stNumber);
    numOrderNo->setMakeSearchTip(QStringLiteral("[0] - [1]"));
    numOrderNo->setLimitToList(true);
    numOrderNo->setShowTip(false);
    numOrderNo->setText(QString());
    numOrderNo->setText(kept);
    numOrderNo->setShowTip(true);
}

void frmSaleVoucher::numOrderNo_LostFocus()
{
    // The grid's editor may have been left locked by a line that belonged to an order; its own
    // focus handler decides again at the next cell.
    nedoGrdSrc_DSFOE->setLocked(false);
    // On a new bill the first order number left in the box becomes the reference. Leaving with 12
    // asks nothing; coming back and typing 15 asks, and answering No restores 12. A shown bill is
    // compared with ShownOrderNo instead.
    if (FirstOrderNo.isEmpty())
        FirstOrderNo = numOrderNo->text();
    const QString reference = recordShown() ? ShownOrderNo : FirstOrderNo;
    if (numOrderNo->text() == reference)
        return;
    if (ui::MsgBox::show(QStringLiteral("If you change order no then entire entry relating to items will be erased.\n"
                                        "Do you want to continue?"),
            vbYesNo | vbQuestion, QStringLiteral("Confirm!"))
        == vbYes) {
        // The lines belong to the former order, so they go. Clearing the balance key makes the
        // next openOrderBalance read the database again.
        FormatEntryGrid();
        orderBalanceOf.clear();
    } else {
        numOrderNo->setShowTip(false);
        numOrderNo->setText(reference);
        numOrderNo->setShowTip(true);
    }
}

void frmSaleVoucher::openOrderBalance()
{
    // The bill being modified counts with its lines as they are now, not as stored.
    const QString order = QString::number(vb::val(numOrderNo->text()), 'f', 0) + QLatin1Char('/')
        + (recordShown() ? shownKey().toString() : QString());
    // The key joins the order with the shown bill, such as "12/345", or "12/" for a new bill.
    // While it matches, the balances are not read again, so code that needs fresh figures must
    // clear orderBalanceOf first.
    if (orderBalanceOf == order)
        return;
    // One read per bill and order: ordered quantity less every other stored bill against it, and
    // what the bill on screen holds of it as stored (the pending the clerk is told leaves that out).
    orderBalance.clear();
    // With 5000 ordered, 1500 on other bills and 800 stored on the shown bill, the item gets
    // pending 3500 and ownStored 800. A new bill passes -1 as its number, so that no bill is taken
    // for its own.
    const auto rows = objADO->CmnConection().rows(
        QStringLiteral(
            "SELECT strItemName, sum(q), sum(r), sum(s) FROM (SELECT strItemName, ifnull(numQuantity, 0) AS q, "
            "ifnull(numCommittedRate, 0) AS r, 0 AS s FROM OrderDetail WHERE numOrderNo = ?1 UNION ALL SELECT "
            "L.strItemName, CASE WHEN I.numSaleVoucherNo = ?2 THEN 0 ELSE -ifnull(L.numTotalQuantity, 0) END, 0, "
            "CASE WHEN I.numSaleVoucherNo = ?2 THEN ifnull(L.numTotalQuantity, 0) ELSE 0 END FROM InvoiceDetails AS "
            "L JOIN InvoiceMaster AS I ON I.numSaleVoucherNo = L.numSaleVoucherNo WHERE I.numOrderNo = ?1) GROUP BY "
            "strItemName COLLATE NOCASE"),
        { vb::val(numOrderNo->text()), recordShown() ? shownKey() : QVariant(-1) });
    // The query groups names without regard to case and the hash does not, so keys are stored in
    // lower case and a look-up must lower its item name too.
    for (const auto& r : rows)
        orderBalance.insert(r[0].toString().toLower(), { r[1].toDouble(), r[2].toDouble(), r[3].toDouble() });
    orderBalanceOf = order;
}

// ------------------------------------------------------------------------------------ chakkas

void frmSaleVoucher::fGrid_DSFOE_EnterCell()
{
    // The tag tells the editor's focus handler whether it may open the chakka dialog: "No" forbids
    // it. With the loaded quantity shown, the dialog belongs to colLoaded, which gets "No" here,
    // so in that layout a key press opens it instead of the focus.
    nedoGrdSrc_DSFOE->setProperty(
        "Tag", fGrid_DSFOE->col() == colActQty ? QStringLiteral("Yes") : QStringLiteral("No"));
}

bool frmSaleVoucher::lastRate(const QString& party, const QString& item, double* rate) const
{
    // Read by key each time: the latest bill of the party holding the item.
    const auto rows = objADO->CmnConection().rows(
        QStringLiteral("SELECT D.numRate FROM InvoiceDetails AS D JOIN InvoiceMaster AS M ON M.numSaleVoucherNo = "
                       "D.numSaleVoucherNo WHERE M.strLedgerName = ? AND D.strItemName = ? ORDER BY "
                       "D.numSaleVoucherNo DESC LIMIT 1"),
        { party, item });
    // On false the caller's rate is left untouched.
    if (rows.isEmpty())
        return false;
    *rate = rows[0][0].toDouble();
    return true;
}

// Prepares the editor for the cell it enters: it locks what an order fixes, opens the chakka
// dialog for a brick or tile quantity, or proposes the party's last rate. The key handler also
// calls it directly.
void frmSaleVoucher::nedoGrdSrc_DSFOE_GotFocus()
{
    const int r = fGrid_DSFOE->row();
    const int c = fGrid_DSFOE->col();
    if (r < fGrid_DSFOE->fixedRows() || r >= fGrid_DSFOE->rows())
        return;
    // On a bill against an order the clerk may change quantities only; the remaining columns are
    // locked in the editor. Without an order the lock is left as it is, which relies on
    // numOrderNo_LostFocus having released it.
    if (vb::val(numOrderNo->text()) != 0)
        nedoGrdSrc_DSFOE->setLocked(c != colLoaded && c != colBreakage && c != colActQty);
    const QString type = fGrid_DSFOE->textMatrix(r, colItemType);
    const bool chakkaLine = type == QLatin1String("Brik") || type == QLatin1String("Tile");
    const int quantityCol = chkShowBreakageAndLoadedQty->isChecked() ? colLoaded : colActQty;
    if (nedoGrdSrc_DSFOE->property("Tag").toString() != QLatin1String("No") && chakkaLine) {
        if (blnUseChakka && c == quantityCol) {
            const QString item = fGrid_DSFOE->textMatrix(r, colItem);
            frmChakkaInput dialog(this);
            dialog.setWindowTitle(item);
            // The item is a bound value, never part of the text.
            dialog.fillChakkas(objADO->CmnConection().rows(
                db::QueryCatalog::expand(QStringLiteral("SELECT strChakkaNo, numBalance FROM ChakkaWiseStock WHERE "
                                                        "strItemName = ? ORDER BY strChakkaNo"))
                    .sql,
                { item }));
            // Rows picked earlier for this item go back into the dialog, so reopening it edits the
            // split rather than starting a new one.
            QList<QStringList> earlier;
            for (int k = fgChakkaDet->fixedRows(); k < fgChakkaDet->rows(); ++k)
                if (fgChakkaDet->textMatrix(k, 0) == item)
                    earlier.append({ fgChakkaDet->textMatrix(k, 1), fgChakkaDet->textMatrix(k, 2),
                        fgChakkaDet->textMatrix(k, 3) });
            dialog.setRows(earlier);
            // At the voucher's top right: its outer top, the right edge of its inside.
            const auto* sub = qobject_cast<const QMdiSubWindow*>(parentWidget());
            const int top = sub ? sub->mapToGlobal(QPoint(0, 0)).y()
                                : (isWindow() ? frameGeometry().top() : mapToGlobal(QPoint(0, 0)).y());
            dialog.move(mapToGlobal(QPoint(std::max(0, width() - dialog.width()), 0)).x(), top);
            // Cancelling leaves the chakka rows and the quantity as they were.
            if (dialog.exec() == QDialog::Accepted)
                ReturnChakkaRows(item, dialog);
            // The editor gets the focus back after the dialog closes; with the tag still open that
            // would bring the dialog up again.
            nedoGrdSrc_DSFOE->setProperty("Tag", QStringLiteral("No"));
            window()->activateWindow();
            // The quantity goes through the grid's usual checks, as if typed.
            QTimer::singleShot(0, nedoGrdSrc_DSFOE, [this] {
                // The call comes from the event loop, after this handler has returned, and the
                // grid may have hidden the editor by then. An Enter sent to it would then belong
                // to no cell.
                if (!nedoGrdSrc_DSFOE->isVisible())
                    return;
                // The key goes to the inner text box, where real typing arrives, or to the control
                // itself if that box is not found. Enter is exempt in the key handler, so it does
                // not open the dialog again.
                QWidget* box = nedoGrdSrc_DSFOE->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
                box = box ? box : nedoGrdSrc_DSFOE;
                QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                QApplication::sendEvent(box, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
                QApplication::sendEvent(box, &release);
            });
        }
    } else {
        // With the tag at "No" the editor's own text is judged, otherwise the cell's. An empty or
        // zero value is shown as "0".
        const QString value = nedoGrdSrc_DSFOE->property("Tag").toString() == QLatin1String("No")
            ? nedoGrdSrc_DSFOE->text()
            : fGrid_DSFOE->textMatrix(r, c);
        if (vb::val(value) == 0)
            nedoGrdSrc_DSFOE->setText(QStringLiteral("0"));
    }
    // A past rate is proposed only on a new bill without an order, for a line that has its item.
    // When the party never bought the item, the editor keeps its text.
    if (c == colRate && !recordShown() && !strLedgerName->text().isEmpty() && vb::val(numOrderNo->text()) == 0
        && !fGrid_DSFOE->textMatrix(r, colItem).isEmpty()) {
        double rate = 0;
        if (lastRate(cellOf(strLedgerName, 1).isEmpty() ? strLedgerName->text() : cellOf(strLedgerName, 1),
                fGrid_DSFOE->textMatrix(r, colItem), &rate))
            nedoGrdSrc_DSFOE->setText(vb::cstr(rate));
    }
}

void frmSaleVoucher::ReturnChakkaRows(const QString& /*shownItem*/, frmChakkaInput& dialog)
{
    // Replaces all of the item's chakka rows with the dialog's: rows for A, B and an empty one,
    // with two new rows for A, end as B, A, A.
    nedoGrdSrc_DSFOE->setText(dialog.totalQuantity());
    // The item as the line holds it now.
    const QString item = fGrid_DSFOE->textMatrix(fGrid_DSFOE->row(), colItem);
    const int first = fgChakkaDet->fixedRows();
    // Walks from the bottom up, because removing a row shifts those below it and a forward walk
    // would skip one.
    for (int r = fgChakkaDet->rows() - 1; r >= first; --r) {
        const QString rowItem = fgChakkaDet->textMatrix(r, 0);
        if (rowItem.compare(item, Qt::CaseInsensitive) != 0 && !rowItem.isEmpty())
            continue;
        // The last remaining data row is taken off by cutting the grid back to its header rows
        // instead of by removeItem.
        if (fgChakkaDet->rows() - first == 1) {
            fgChakkaDet->setRows(first);
            break;
        }
        fgChakkaDet->removeItem(r);
    }
    for (const QStringList& row : dialog.rows()) {
        const int n = fgChakkaDet->rows();
        fgChakkaDet->setRows(n + 1);
        fgChakkaDet->setTextMatrix(n, 0, item);
        // A dialog row with fewer than three values leaves the rest empty, since value(c) returns
        // an empty string past the end.
        for (int c = 0; c < 3; ++c)
            fgChakkaDet->setTextMatrix(n, c + 1, row.value(c));
    }
    // With no rows left the grid still gets one empty line, the state the other code starts from.
    if (fgChakkaDet->rows() == first)
        fgChakkaDet->setRows(first + 1);
}

void frmSaleVoucher::nedoGrdSrc_DSFOE_KeyPress(int& KeyAscii)
{
    // The quantity of a chakka-wise line comes only from the dialog: any key but Enter and Esc
    // opens it and is dropped.
    const int r = fGrid_DSFOE->row();
    // Enter and Esc pass through so that the cell can be confirmed or left; without chakka-wise
    // stock, or outside the data rows, each key is ordinary typing.
    if (KeyAscii == 13 || KeyAscii == 27 || !blnUseChakka || r < fGrid_DSFOE->fixedRows() || r >= fGrid_DSFOE->rows())
        return;
    const QString type = fGrid_DSFOE->textMatrix(r, colItemType);
    const int quantityCol = chkShowBreakageAndLoadedQty->isChecked() ? colLoaded : colActQty;
    if ((type != QLatin1String("Brik") && type != QLatin1String("Tile")) || fGrid_DSFOE->col() != quantityCol)
        return;
    // Entering the cell or closing an earlier dialog may have left the tag at "No", so it is
    // opened again first. The handler is then called directly, because the editor already has the
    // focus and no new focus event would come.
    nedoGrdSrc_DSFOE->setProperty("Tag", QStringLiteral("Yes"));
    KeyAscii = 0;
    nedoGrdSrc_DSFOE_GotFocus();
}
