#include "sales/frmSaleVoucher.h"

#include "accounts/clsAccounts.h"
#include "accounts/frmAc_CreateLedger.h"
#include "accounts/mdlAccount.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/OptionBoxes.h"
#include "core/clsADO.h"
#include "core/clsGridFunctions.h"
#include "core/clsGridInputs.h"
#include "core/mdlDialogFrames.h"
#include "core/mdlLocal.h"
#include "core/mdlSms.h"
#include "core/mdlVariables.h"
#include "masters/FreightRate.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <cmath>
#include <functional>
#include <utility>

namespace {

// Runs its step each time the watched control's font changes.
class OnFontChange : public QObject {
public:
    OnFontChange(QWidget* watched, std::function<void()> step)
        : QObject(watched)
        , m_step(std::move(step))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange)
            m_step();
        return false;
    }

private:
    std::function<void()> m_step;
};

// The room a floating dialog needs on the form it opens over: as wide as the dialog's boxes need
// at their text now, or would like (the form's own margins counted), and no height.
class DialogRoom : public QLayoutItem {
public:
    DialogRoom(QWidget* dialog, QWidget* form)
        : m_dialog(dialog)
        , m_form(form)
    {
    }
    QSize sizeHint() const override { return widthOf(m_dialog->sizeHint()); }
    QSize minimumSize() const override { return widthOf(m_dialog->minimumSizeHint()); }
    QSize maximumSize() const override { return { QWIDGETSIZE_MAX, 0 }; }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool isEmpty() const override { return true; }
    void setGeometry(const QRect& r) override { m_geometry = r; }
    QRect geometry() const override { return m_geometry; }

private:
    QSize widthOf(QSize dialog) const
    {
        const QMargins m = m_form->layout() ? m_form->layout()->contentsMargins() : QMargins();
        return { std::max(0, dialog.width() - m.left() - m.right()), 0 };
    }

    QWidget* m_dialog;
    QWidget* m_form;
    QRect m_geometry;
};

double round2(double v) { return std::round(v * 100.0) / 100.0; }
QString fixed2(double v) { return QString::number(round2(v), 'f', 2); }
QString plain(double v) { return vb::cstr(round2(v)); }

DetailGridSetup itemLines()
{
    using C = DetailColumn;
    const QString numbers = QStringLiteral("nedoGrdSrc_DSFOE");
    return { .name = QStringLiteral("fGrid_DSFOE"),
        .table = QStringLiteral("InvoiceDetails"),
        .keyField = QStringLiteral("numSaleVoucherNo"),
        .orderBy = QStringLiteral("numSrNo"),
        .columns = {
            serialColumn(QStringLiteral(">Sr"), 5.03),
            // The item name gives 300 twips of its share to the quantity.
            { .field = QStringLiteral("strItemName"), .heading = QStringLiteral("<Item Name"), .width = 33.0,
                .widthTwips = -300, .editor = C::PikroEditor, .editorName = QStringLiteral("strItemName_DSFOE"),
                .required = true },
            { .field = QStringLiteral("numQuantity"), .heading = QStringLiteral("> Loaded Qty"),
                .format = QStringLiteral("#0.00") },
            { .field = QStringLiteral("numBreakage"), .heading = QStringLiteral("> Breakage ") },
            // Quantity and amount are checked by the form, which refuses the line with its message.
            { .field = QStringLiteral("numTotalQuantity"), .heading = QStringLiteral("> Act Qty"),
                .format = QStringLiteral("0"), .width = 10.91, .widthTwips = 300, .editor = C::NedoEditor,
                .editorName = numbers },
            { .field = QStringLiteral("strUnit"), .heading = QStringLiteral("<Unit"), .width = 7.83 },
            // At its share; a rate its editor writes grouped ("5,000.00") widens it as far as
            // the figure needs.
            { .field = QStringLiteral("numRate"), .heading = QStringLiteral(">Rate"), .format = QStringLiteral("#0.00"),
                .width = 10.21, .editor = C::NedoEditor, .editorName = numbers },
            { .field = QStringLiteral("numRatePerItems"), .heading = QStringLiteral(">Rate Per Items"),
                .format = QStringLiteral("0") },
            { .field = QStringLiteral("numFreight"), .heading = QStringLiteral(">Freight"),
                .format = QStringLiteral("#0.00"), .editor = C::NedoEditor,
                .editorName = QStringLiteral("nedoGrdFRSrc_DSFOE") },
            { .field = QStringLiteral("numNetRate"), .heading = QStringLiteral(">Net Rate"),
                .format = QStringLiteral("#0.00"), .width = 13.84, .editor = C::NedoEditor, .editorName = numbers },
            { .field = QStringLiteral("numAmount"), .heading = QStringLiteral(">Amount"), .format = QStringLiteral("#0.00"),
                .width = 13.56, .editor = C::NedoEditor, .editorName = numbers },
            { .field = QStringLiteral("strItemType_DontUse"), .heading = QStringLiteral(" Item Type") },
            { .heading = QStringLiteral(" Freight Amt") },
        },
        .fixedCols = 1,
        .uniqueField = QStringLiteral("strItemName"),
        .allowEmptyCells = true,
        .emptyKeyEnter = DetailGridSetup::EnterLeavesBelowFirstLine,
        .leavingDropsEmptyLines = true };
}

MasterEntryConfig saleConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmSaleVoucher"), QStringLiteral("Sale Voucher"),
        QStringLiteral("InvoiceMaster"), QStringLiteral("numSaleVoucherNo"), QStringLiteral("Bill No"));
    c.numericKey = true;
    c.clearResetsDate = true; // a new bill starts on the working date
    c.keyCheckedByForm = true; // a stored bill number is refused by its own query
    c.dateCheckedByForm = true; // after the bill's own checks and totals
    c.filterFields = { { QStringLiteral("Bill No"), 0 }, { QStringLiteral("Date"), 1 }, { QStringLiteral("Ledger"), 3 },
        { QStringLiteral("Party Name"), 4 }, { QStringLiteral("Party Address"), 5 },
        { QStringLiteral("Contact Nos"), 6 }, { QStringLiteral("City"), 8 }, { QStringLiteral("GP Prefix"), 10 },
        { QStringLiteral("GP No"), 9 }, { QStringLiteral("Gross Amount"), 17 }, { QStringLiteral("Freight Base"), 18 },
        { QStringLiteral("Freight Rate"), 19 }, { QStringLiteral("Distance"), 20 },
        { QStringLiteral("Freight Amount"), 21 }, { QStringLiteral("Net Amount"), 22 },
        { QStringLiteral("Cash Received"), 23 }, { QStringLiteral("Receipt No"), 24 },
        { QStringLiteral("Naration"), 25 }, { QStringLiteral("Vehicle Number"), 14 },
        { QStringLiteral("Driver Name"), 11 }, { QStringLiteral("Drvr Lbr Rate"), 12 },
        { QStringLiteral("Drvr Lbr Rate Per Items"), 13 }, { QStringLiteral("Cash Paid For Deisel"), 15 },
        { QStringLiteral("Other Vehicle Exp"), 16 } };
    // The required fields are checked by the form, in their place among its checks.
    c.enterOnlyWhenFilled
        = { QStringLiteral("datDate"), QStringLiteral("strLedgerName"), QStringLiteral("strPartyName"),
              QStringLiteral("strCity"), QStringLiteral("strVillage"), QStringLiteral("strVehicleNumber"),
              QStringLiteral("strDriverName"), QStringLiteral("strLoadingBy"), QStringLiteral("strUnloadingBy") };
    c.movementSource = QStringLiteral("InvoiceMaster");
    // Esc closes an open options frame before anything else, wherever the focus is.
    c.escHidesFirst = { QStringLiteral("frameOptions") };
    c.listTitle = QStringLiteral("List Of Sale Vouchers");
    c.listQuery = QStringLiteral(
        "SELECT '' AS strSrNo, numSaleVoucherNo AS numVoucherNo, strBillNo, datDate, strAgentName, strLedgerName, "
        "strPartyName, strPartyAddress, strContactNos, strTargetLocation, strCity, numTotalQuantity, numGatePassNo, "
        "strGatePassPrefix, strDriverName, numDrvrLbrRate, strVehicleNumber, numCashPaidForDeisel, "
        "numOtherVehicleExp, numGrossAmount, strFreightBase, numFreightRate, numDistance, numFreightAmount, "
        "strTaxType, numTaxRate, numTaxAmount, numNetAmount, numCashReceived, numReceiptNo, strNaration FROM "
        "InvoiceMaster ORDER BY numSaleVoucherNo");
    return c;
}

}

frmSaleVoucher::frmSaleVoucher(QWidget* parent)
    : VoucherEntryForm(saleConfig(), QStringLiteral("InvoiceMaster"), parent)
{
    binder.ReadZeroesAsNulls = true;
    buildUi();
    Form_Load();
}

// The base's destruction still moves the focus: this form no longer follows it.
frmSaleVoucher::~frmSaleVoucher() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

void frmSaleVoucher::buildUi()
{
    // The header in three columns beside the key and date rows, so that the whole bill fits a
    // 1366 x 768 screen.
    numSaleVoucherNo = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    strBillNo = newNedo(this, QStringLiteral("strBillNo"));
    strBillNo->setProperty("Tag", QStringLiteral("Bill No"));
    strBillNo->setMaxLength(50);
    strBillNo->setVisible(false);
    fieldsLayout()->addWidget(strBillNo, 0, 1);
    auto place = [&](QWidget* box, int index, const QString& caption, int row, int column) {
        QLabel* label = makeCaption(index, caption);
        label->setBuddy(box);
        fieldsLayout()->addWidget(label, row, column * 2);
        fieldsLayout()->addWidget(box, row, column * 2 + 1);
    };
    auto text = [&](int index, const QString& caption, const QString& name, const QString& tag, int row, int column,
                    int len = 255) {
        Nedo* box = newNedo(this, name);
        box->setMaxLength(len);
        box->setProperty("Tag", tag);
        place(box, index, caption, row, column);
        return box;
    };
    // The bill's number boxes show their figures as plain numbers (20000, 20.5), with no fixed
    // decimals, unless a format is named for one.
    auto number = [&](int index, const QString& caption, const QString& name, const QString& tag, int row, int column) {
        Nedo* box = newNedo(this, name, Nedo::dtNumberDecimal);
        makeNumberBox(box, QString());
        box->setProperty("Tag", tag);
        place(box, index, caption, row, column);
        return box;
    };
    auto list = [&](int index, const QString& caption, const QString& name, const QString& tag, int row, int column) {
        Pikro* p = newPikro(this, name, tag);
        place(p, index, caption, row, column);
        return p;
    };
    // The lists carry no tag but the agent's: their messages name the control.
    strAgentName
        = list(2, QStringLiteral("&2 Agent Name"), QStringLiteral("strAgentName"), QStringLiteral("Agent Name"), 0, 1);
    numOrderNo = list(35, QStringLiteral("Order No"), QStringLiteral("numOrderNo"), QString(), 0, 2);
    // A bill is made against an order only when the clerk picks one: passed over, the box stays empty.
    numOrderNo->setAllowZeroLengthString(true);
    strGatePassPrefix = text(
        11, QStringLiteral("GP Suffix"), QStringLiteral("strGatePassPrefix"), QStringLiteral("GP Suffix"), 0, 3, 50);
    numGatePassNo = newNedo(this, QStringLiteral("numGatePassNo"), Nedo::dtWholeNumber);
    numGatePassNo->setDataFormat(QString());
    numGatePassNo->setProperty("Tag", QStringLiteral("GP No"));
    place(numGatePassNo, 10, QStringLiteral(" GP No"), 1, 1);
    strLedgerName = list(3, QStringLiteral("&3 Ledger *"), QStringLiteral("strLedgerName"), QString(), 1, 2);
    strPartyName = text(
        4, QStringLiteral("&4 Party Name *"), QStringLiteral("strPartyName"), QStringLiteral("Party Name"), 1, 3);
    strPartyAddress = text(5, QStringLiteral("&5 Party Address"), QStringLiteral("strPartyAddress"),
        QStringLiteral("Party Address"), 2, 0);
    strContactNos = text(
        6, QStringLiteral("&6 Contact Nos"), QStringLiteral("strContactNos"), QStringLiteral("Contact Nos"), 2, 1);
    strTargetLocation = text(7, QStringLiteral("&7 Target Location *"), QStringLiteral("strTargetLocation"),
        QStringLiteral("Target Location"), 2, 2);
    strCity = list(8, QStringLiteral("&8 City *"), QStringLiteral("strCity"), QString(), 2, 3);
    strVillage = list(9, QStringLiteral("&9 Village "), QStringLiteral("strVillage"), QString(), 3, 0);
    numDistance = number(
        12, QStringLiteral("&G Distance (KM)"), QStringLiteral("numDistance"), QStringLiteral("Distance"), 3, 1);
    numDistance->setToolTip(QStringLiteral("Distance of Target Location from the Kiln"));
    numDrvrLbrRate = number(
        28, QStringLiteral("Driver Rate"), QStringLiteral("numDrvrLbrRate"), QStringLiteral("Drvr Lbr Rate"), 4, 0);
    numDrvrLbrRatePerItems = number(29, QStringLiteral("Per Items"), QStringLiteral("numDrvrLbrRatePerItems"),
        QStringLiteral("Drvr Lbr Rate Per Items"), 4, 1);
    // The labour totals stand on the form, beside the header's last rows.
    auto labourBox = [&](const QString& caption, const QString& name, int row, int column, bool locked) {
        auto* label = new QLabel(caption, this);
        Nedo* box = newNedo(this, name, Nedo::dtNumberDecimal);
        // The labour amounts are worked out to two decimals; the rates stand as typed.
        makeNumberBox(box, locked ? QStringLiteral("#0.00") : QString());
        box->setProperty("Tag", caption);
        box->setEnabled(!locked);
        label->setBuddy(box);
        fieldsLayout()->addWidget(label, row, column * 2);
        fieldsLayout()->addWidget(box, row, column * 2 + 1);
        return box;
    };
    numLoadingRate = labourBox(QStringLiteral("Loading Rate"), QStringLiteral("numLoadingRate"), 3, 2, false);
    numLoadingLabourAmt
        = labourBox(QStringLiteral("Loading Amount"), QStringLiteral("numLoadingLabourAmt"), 3, 3, true);
    numUnloadingRate = labourBox(QStringLiteral("Unloading Rate"), QStringLiteral("numUnloadingRate"), 4, 2, false);
    numUnloadingLabourAmt
        = labourBox(QStringLiteral("Unloading Amount"), QStringLiteral("numUnloadingLabourAmt"), 4, 3, true);

    // The vehicle's boxes in a frame of their own, shown while any vehicle option is ticked.
    frameVehicleDetails = new QFrame(this);
    frameVehicleDetails->setObjectName(QStringLiteral("frameVehicleDetails"));
    auto* vehicle = new QGridLayout(frameVehicleDetails);
    vehicle->setContentsMargins(0, 0, 0, 0);
    fieldsLayout()->addWidget(frameVehicleDetails, fieldsLayout()->rowCount(), 0, 1, 8);
    auto inVehicle = [&](QWidget* box, int index, const QString& caption, int row, int column) {
        QLabel* label = makeCaption(index, caption);
        label->setBuddy(box);
        vehicle->addWidget(label, row, column * 2);
        vehicle->addWidget(box, row, column * 2 + 1);
    };
    auto vehicleNumber
        = [&](int index, const QString& caption, const QString& name, const QString& tag, int row, int column) {
              Nedo* box = newNedo(frameVehicleDetails, name, Nedo::dtNumberDecimal);
              makeNumberBox(box, QString());
              box->setProperty("Tag", tag);
              inVehicle(box, index, caption, row, column);
              return box;
          };
    strVehicleNumber = newPikro(frameVehicleDetails, QStringLiteral("strVehicleNumber"), QString());
    inVehicle(strVehicleNumber, 20, QStringLiteral("&N Vehicle Number *"), 0, 0);
    strDriverName = newPikro(frameVehicleDetails, QStringLiteral("strDriverName"), QString());
    inVehicle(strDriverName, 21, QStringLiteral("&O Driver Name *"), 0, 1);
    // "Meter Reading" stands before the old reading's own caption, in its cell.
    numOldReading = newNedo(frameVehicleDetails, QStringLiteral("numOldReading"), Nedo::dtNumberDecimal);
    makeNumberBox(numOldReading, QString());
    numOldReading->setProperty("Tag", QStringLiteral("Old"));
    {
        auto* captions = new QHBoxLayout;
        captions->setContentsMargins(0, 0, 0, 0);
        captions->addWidget(makeCaption(41, QStringLiteral("Meter Reading")));
        QLabel* old = makeCaption(42, QStringLiteral("Old"));
        old->setBuddy(numOldReading);
        captions->addWidget(old);
        vehicle->addLayout(captions, 0, 4);
        vehicle->addWidget(numOldReading, 0, 5);
    }
    // The old reading is the vehicle's last one, never typed.
    numOldReading->setEnabled(false);
    numNewReading
        = vehicleNumber(43, QStringLiteral("New"), QStringLiteral("numNewReading"), QStringLiteral("New"), 0, 3);
    numNewReading->setRefusalCaption(QStringLiteral("New Meter Reading"));
    numDeiselQty = vehicleNumber(22, QStringLiteral("&Q Diesel (Liters)"), QStringLiteral("numDeiselQty"),
        QStringLiteral("Diesel (Liters)"), 1, 0);
    numCurDeiselRate = vehicleNumber(27, QStringLiteral("@"), QStringLiteral("numCurDeiselRate"),
        QStringLiteral("Current Rate of Deisel (Per Liter)"), 1, 1);
    numCashPaidForDeisel = vehicleNumber(24, QStringLiteral("&U Cash For Diesel"),
        QStringLiteral("numCashPaidForDeisel"), QStringLiteral("Cash For Diesel"), 1, 2);
    numOtherVehicleExp = vehicleNumber(25, QStringLiteral("&Y Other Vehicle Exp"), QStringLiteral("numOtherVehicleExp"),
        QStringLiteral("Other Vehicle Exp"), 1, 3);
    chkLoadUnLoading = new QCheckBox(QStringLiteral("Loading / Unloading"), frameVehicleDetails);
    chkLoadUnLoading->setObjectName(QStringLiteral("chkLoadUnLoading"));
    vehicle->addWidget(chkLoadUnLoading, 2, 0, 1, 2);
    auto vehicleList = [&](const QString& caption, const QString& name, int column) {
        auto* label = new QLabel(caption, frameVehicleDetails);
        Pikro* box = newPikro(frameVehicleDetails, name);
        label->setBuddy(box);
        vehicle->addWidget(label, 2, column * 2);
        vehicle->addWidget(box, 2, column * 2 + 1);
        return box;
    };
    strLoadingBy = vehicleList(QStringLiteral("Loading By"), QStringLiteral("strLoadingBy"), 1);
    strUnloadingBy = vehicleList(QStringLiteral("Unloading By"), QStringLiteral("strUnloadingBy"), 2);
    for (int c = 0; c < 4; ++c)
        vehicle->setColumnStretch(c * 2 + 1, 1);
    // Readings are shown for the kiln's own vehicles only (the vehicle look-ups decide).
    ShowMeterReadings(false);
    // The tab order goes by the header's fields, not by where the columns put them; the vehicle's
    // boxes follow the header.
    for (QWidget* w : std::initializer_list<QWidget*> { strAgentName, strLedgerName, numOrderNo, strPartyName,
             strPartyAddress, strContactNos, strTargetLocation, strCity, strVillage, numDistance, numGatePassNo,
             strGatePassPrefix, strVehicleNumber, strDriverName, numDrvrLbrRate, numDrvrLbrRatePerItems, numDeiselQty,
             numCurDeiselRate, numCashPaidForDeisel, numOtherVehicleExp, numOldReading, numNewReading })
        addTabStop(w);

    // The bill's amounts and payment: a floating dialog over the form, opened by Detail.
    frameDetail = new QFrame(this);
    frameDetail->setObjectName(QStringLiteral("frameDetail"));
    frameDetail->setAutoFillBackground(true);
    frameDetail->hide();
    auto* amounts = new QGridLayout(frameDetail);
    // The dialog's face (dressed below) lies under the boxes, outside the layout.
    auto* face = new QLabel(QStringLiteral(" Summary"), frameDetail);
    face->setObjectName(QStringLiteral("lblDetail"));
    face->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDetail.append(face);
    int row = 0;
    auto amountBox = [&](const QString& caption, const QString& name, int column, bool locked = false) {
        auto* label = new QLabel(caption, frameDetail);
        Nedo* box = newNedo(frameDetail, name, Nedo::dtNumberDecimal);
        makeNumberBox(box, QString());
        box->setProperty("Tag", caption);
        if (locked)
            box->setEnabled(false);
        label->setBuddy(box);
        amounts->addWidget(label, row, column * 2);
        amounts->addWidget(box, row, column * 2 + 1);
        return box;
    };
    auto listBox = [&](const QString& caption, const QString& name, int column) {
        auto* label = new QLabel(caption, frameDetail);
        Pikro* box = newPikro(frameDetail, name);
        label->setBuddy(box);
        amounts->addWidget(label, row, column * 2);
        amounts->addWidget(box, row, column * 2 + 1);
        return box;
    };
    // Five pairs to a row, the boxes sharing the width.
    for (int c = 0; c < 5; ++c)
        amounts->setColumnStretch(c * 2 + 1, 1);
    numTotalQuantity = amountBox(QStringLiteral("Total Quantity *"), QStringLiteral("numTotalQuantity"), 0, true);
    // A count of pieces, shown as its plain number.
    numTotalQuantity->setDataType(Nedo::dtAlfaNumeric);
    numTotalQuantity->setDataFormat(QString());
    numGrossAmount = amountBox(QStringLiteral("Gross Amount *"), QStringLiteral("numGrossAmount"), 1);
    numGrossAmount->setProperty("Tag", QStringLiteral("Gross Amount"));
    strFreightBase = new QComboBox(frameDetail);
    strFreightBase->setObjectName(QStringLiteral("strFreightBase"));
    strFreightBase->addItems({ QStringLiteral("Per Kilometer"), QStringLiteral("Per Thousand") });
    strFreightBase->setCurrentIndex(0);
    lblFreightBase = new QLabel(QStringLiteral("Freight Base"), frameDetail);
    lblFreightBase->setBuddy(strFreightBase);
    amounts->addWidget(lblFreightBase, row, 4);
    amounts->addWidget(strFreightBase, row, 5);
    numFreightRate = amountBox(QStringLiteral("Freight Rate"), QStringLiteral("numFreightRate"), 3);
    numFreightRate->setDataFormat(QStringLiteral("#,###.00"));
    lblFreightRate = qobject_cast<QLabel*>(amounts->itemAtPosition(row, 6)->widget());
    // Stands in the place of the freight base and rate while the footer freight is off.
    lblFreightOff = new QLabel(QStringLiteral("Freight Section has been turned off"), frameDetail);
    lblFreightOff->setObjectName(QStringLiteral("lblFreightOff"));
    lblFreightOff->setAlignment(Qt::AlignCenter);
    amounts->addWidget(lblFreightOff, row, 4, 1, 4);
    numFreightAmount = amountBox(QStringLiteral("Freight Amount"), QStringLiteral("numFreightAmount"), 4);
    ++row;
    strTaxType = new QComboBox(frameDetail);
    strTaxType->setObjectName(QStringLiteral("strTaxType"));
    strTaxType->addItems({ QStringLiteral("NA"), QStringLiteral("VAT"), QStringLiteral("CST") });
    strTaxType->setCurrentIndex(-1);
    auto* taxCaption = new QLabel(QStringLiteral("Tax"), frameDetail);
    taxCaption->setObjectName(QStringLiteral("lblTax"));
    taxCaption->setBuddy(strTaxType);
    amounts->addWidget(taxCaption, row, 0);
    amounts->addWidget(strTaxType, row, 1);
    numTaxRate = amountBox(QStringLiteral("Tax Rate"), QStringLiteral("numTaxRate"), 1);
    numTaxAmount = amountBox(QStringLiteral("Tax Amount"), QStringLiteral("numTaxAmount"), 2, true);
    numDiscount = amountBox(QStringLiteral("Discount (if any)"), QStringLiteral("numDiscount"), 3);
    // Written by the totals, yet a box the check of a missing net amount can put the cursor in.
    numNetAmount = amountBox(QStringLiteral("Net Amount *"), QStringLiteral("numNetAmount"), 4);
    numNetAmount->setProperty("Tag", QStringLiteral("Net Amount"));
    ++row;
    auto* taxNote = new QLabel(QStringLiteral("(Tax is calculate on total quantity)"), frameDetail);
    taxNote->setObjectName(QStringLiteral("lblTaxNote"));
    amounts->addWidget(taxNote, row, 0, 1, 6);
    ++row;
    numCashReceived = amountBox(QStringLiteral("Amount Received"), QStringLiteral("numCashReceived"), 0);
    numBalance = amountBox(QStringLiteral("Balance of this bill"), QStringLiteral("numBalance"), 1, true);
    numReceiptNo = amountBox(QStringLiteral("&J Receipt No"), QStringLiteral("numReceiptNo"), 2);
    lblReceiptNo = qobject_cast<QLabel*>(amounts->itemAtPosition(row, 4)->widget());
    numReceiptNo->setDataType(Nedo::dtWholeNumber);
    numReceiptNo->setDataFormat(QString());
    numReceiptNo->setProperty("Tag", QStringLiteral("Receipt No"));
    strPaymentMode = listBox(QStringLiteral("Payment Mode"), QStringLiteral("strPaymentMode"), 3);
    cmdOK = new QPushButton(QStringLiteral("OK"), frameDetail);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    connect(cmdOK, &QPushButton::clicked, this, &frmSaleVoucher::cmdOK_Click);
    ++row;
    // Cheque details, for any payment mode but cash.
    FrmChequeDetail = new QFrame(frameDetail);
    FrmChequeDetail->setObjectName(QStringLiteral("FrmChequeDetail"));
    auto* cheque = new QHBoxLayout(FrmChequeDetail);
    cheque->setContentsMargins(0, 0, 0, 0);
    strChequeNo = newNedo(FrmChequeDetail, QStringLiteral("strChequeNo"));
    strChequeNo->setMaxLength(20);
    strChequeNo->setProperty("Tag", QStringLiteral("Cheque No."));
    datChequeDate = newNedo(FrmChequeDetail, QStringLiteral("datChequeDate"), Nedo::dtDate);
    datChequeDate->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    datChequeDate->setMaxLength(10);
    datChequeDate->setProperty("Tag", QStringLiteral("Cheque Date"));
    strBankName = newNedo(FrmChequeDetail, QStringLiteral("strBankName"));
    strBankName->setProperty("Tag", QStringLiteral("Bank Name"));
    cheque->addWidget(new QLabel(QStringLiteral("Cheque No."), FrmChequeDetail));
    cheque->addWidget(strChequeNo, 1);
    cheque->addWidget(new QLabel(QStringLiteral("Cheque Date"), FrmChequeDetail));
    cheque->addWidget(datChequeDate, 1);
    cheque->addWidget(new QLabel(QStringLiteral("Bank Name"), FrmChequeDetail));
    cheque->addWidget(strBankName, 2);
    amounts->addWidget(FrmChequeDetail, row, 0, 1, 6);
    amounts->addWidget(cmdOK, row, 9);
    // Each figure box holds a bill's figures from the start, so that the window does not widen as
    // they come in (and a cell's editor, placed before, does not slip off its cell).
    QList<Nedo*> figures = frameDetail->findChildren<Nedo*>();
    figures << numLoadingRate << numLoadingLabourAmt << numUnloadingRate << numUnloadingLabourAmt;
    for (Nedo* box : std::as_const(figures)) {
        if (box->dataType() != Nedo::dtNumberDecimal && box->dataType() != Nedo::dtWholeNumber)
            continue;
        // At the box's text as it stands (the form scaled to the screen makes it larger or smaller),
        // with the room a flat box keeps round its text.
        auto hold = [box] {
            const int room = box->fontMetrics().horizontalAdvance(QStringLiteral("9,99,999.00")) + 8;
            box->setMinimumWidth(qMax(room, box->minimumSizeHint().width()));
        };
        hold();
        connect(box, &Nedo::change, box, hold);
        new OnFontChange(box, hold);
    }

    for (Nedo* box :
        { numGrossAmount, numFreightRate, numFreightAmount, numTaxRate, numDiscount, numLoadingRate, numUnloadingRate })
        connect(box, &Nedo::lostFocus, this, &frmSaleVoucher::CalculateBillTotals);
    connect(numGatePassNo, &Nedo::lostFocus, this, &frmSaleVoucher::numGatePassNo_LostFocus);
    connect(numNetAmount, &Nedo::change, this, &frmSaleVoucher::numBalance_Refresh);
    connect(numCashReceived, &Nedo::change, this, &frmSaleVoucher::numBalance_Refresh);
    connect(numReceiptNo, &Nedo::lostFocus, this, &frmSaleVoucher::ShowBillSummary);
    connect(strTaxType, &QComboBox::currentIndexChanged, this, &frmSaleVoucher::CalculateBillTotals);

    fDetail = new FlexGrid(this);
    fDetail->setObjectName(QStringLiteral("fDetail"));
    fDetail->setCols(4);
    fDetail->setFixedRows(0);
    fDetail->setFixedCols(0);
    fDetail->setRows(0);
    fDetail->setMinimumHeight(60);
    // Room for a bill's figures from the start, so that the window does not widen as they come in.
    fDetail->setRows(1);
    const QString room = QStringLiteral("9,99,999.00");
    fDetail->setTextMatrix(0, 0, QStringLiteral("Total Quantity"));
    fDetail->setTextMatrix(0, 1, room);
    fDetail->setTextMatrix(0, 2, QStringLiteral("Balance of this Bill"));
    fDetail->setTextMatrix(0, 3, room);
    clsGridFunctions().SpreadColumnWidths(*fDetail, { 26, 22, 26, 22 });
    fDetail->setRows(0);

    auto* gridCaption = new QLabel(QStringLiteral("&W  Item Details"), this);
    gridCaption->setObjectName(QStringLiteral("lblCaptions(17)"));
    lines = addDetailGrid(itemLines());
    fGrid_DSFOE = lines->grid();
    fGrid_DSFOE->setMinimumSize(640, 130);
    gridCaption->setBuddy(fGrid_DSFOE);
    GI = lines->inputs();
    strItemName_DSFOE = lines->pikro(QStringLiteral("strItemName_DSFOE"));
    strItemName_DSFOE->setSpaceSensitive(true);
    nedoGrdSrc_DSFOE = lines->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
    nedoGrdSrc_DSFOE->setDataType(Nedo::dtNumberDecimal);
    nedoGrdSrc_DSFOE->setAlignment(1);
    nedoGrdFRSrc_DSFOE = lines->nedo(QStringLiteral("nedoGrdFRSrc_DSFOE"));
    nedoGrdFRSrc_DSFOE->setDataType(Nedo::dtNumberDecimal);
    nedoGrdFRSrc_DSFOE->setAlignment(1);

    // The lines follow the header in the tab order, then the day the party is reminded of what it
    // owes on the bill, then the summary's boxes: Enter from the empty line goes on to them, not
    // to Save.
    addTabStop(fGrid_DSFOE);
    datPayReminder = newNedo(this, QStringLiteral("datPayReminder"), Nedo::dtDate);
    datPayReminder->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    datPayReminder->setMaxLength(10);
    datPayReminder->setProperty("Tag", QStringLiteral("Date"));
    QLabel* reminderCaption = makeCaption(36, QStringLiteral("Payment Reminder"));
    reminderCaption->setBuddy(datPayReminder);
    addTabStop(datPayReminder);
    strNaration = newNedo(this, QStringLiteral("strNaration"));
    strNaration->setProperty("Tag", QStringLiteral("Naration"));
    auto* narrationCaption = new QLabel(QStringLiteral("&K Narration"), this);
    narrationCaption->setBuddy(strNaration);
    addTabStop(strNaration);
    // The summary's boxes are passed over while their dialog is closed.
    for (QWidget* w :
        std::initializer_list<QWidget*> { numGrossAmount, strFreightBase, numFreightRate, numFreightAmount, strTaxType,
            numTaxRate, numDiscount, numCashReceived, numReceiptNo, strPaymentMode, strChequeNo, datChequeDate,
            strBankName, cmdOK, strLoadingBy, numLoadingRate, strUnloadingBy, numUnloadingRate })
        addTabStop(w);

    fgChakkaDet = new FlexGrid(this);
    fgChakkaDet->setObjectName(QStringLiteral("fgChakkaDet"));
    fgChakkaDet->setMinimumHeight(60);

    chkSendSms = new QCheckBox(QStringLiteral("Send SMS "), this);
    chkSendSms->setObjectName(QStringLiteral("chkSendSms"));
    strSMSMessage = new QPlainTextEdit(this);
    strSMSMessage->setObjectName(QStringLiteral("strSMSMessage"));
    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    txtLog->setMaximumHeight(40);

    chkDetail = new QCheckBox(QStringLiteral("Detail"), this);
    chkDetail->setObjectName(QStringLiteral("chkDetail"));
    cmdOptions = new QPushButton(QStringLiteral("Options >>"), this);
    cmdOptions->setObjectName(QStringLiteral("cmdOptions"));

    // The lines, with the bill's summary and chakka rows beside them.
    auto* gridRow = new QHBoxLayout;
    gridRow->addWidget(gridCaption);
    gridRow->addStretch(1);
    gridRow->addWidget(reminderCaption);
    gridRow->addWidget(datPayReminder);
    gridRow->addWidget(narrationCaption);
    gridRow->addWidget(strNaration, 1);
    extraLayout()->addLayout(gridRow);
    auto* middle = new QHBoxLayout;
    middle->addWidget(fGrid_DSFOE, 3);
    auto* side = new QVBoxLayout;
    side->addWidget(fDetail);
    side->addWidget(fgChakkaDet);
    middle->addLayout(side, 2);
    extraLayout()->addLayout(middle, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(chkDetail);
    buttons->addWidget(cmdOptions);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus(1)"));
    // The party's balance comes in with the party: it does not widen the window.
    lblStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    buttons->addWidget(lblStatus, 1);
    lblLastGatePass = new QLabel(this);
    lblLastGatePass->setObjectName(QStringLiteral("lblLastGatePass"));
    buttons->addWidget(lblLastGatePass);
    buttons->addWidget(txtLog, 1);
    buildPrintButtons(buttons);
    extraLayout()->addLayout(buttons);

    // The control the focus was last in on this form, also while another window has it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now))
            m_activeControl = now;
    });
    buildLabour();
    buildOptions();
    connectLookups();
    dressSummaryDialog();

    // The item's unit, rate and type are copied before the grid takes the chosen item.
    connect(
        strItemName_DSFOE, &Pikro::keyPress, this, &frmSaleVoucher::strItemName_DSFOE_KeyPress, Qt::DirectConnection);
    connect(GI, &clsGridInputs::AddText, this, &frmSaleVoucher::GI_AddText, Qt::DirectConnection);
    connect(GI, &clsGridInputs::Change, this, &frmSaleVoucher::GI_Change);
    connect(GI, &clsGridInputs::OnHotKey, this, &frmSaleVoucher::GI_OnHotKey, Qt::DirectConnection);
}

void frmSaleVoucher::placeSummaryDialog()
{
    // As large as its boxes ask at their text now (the form scaled to the screen made it larger or
    // smaller), as far as the form holds it; its panel follows.
    const QSize least = frameDetail->minimumSizeHint();
    const QSize wish = frameDetail->sizeHint();
    frameDetail->resize(std::max(least.width(), std::min(wish.width(), width())),
        std::max(least.height(), std::min(wish.height(), height())));
    FitDialogOfLabelToFrame(lblDetail, frameDetail);
    centreDialog(frameDetail);
    // Filled while the summary was hidden, the payment mode's list took the width its box had
    // then (the control's default); shown, the box has its own and the list its 1200 twips.
    strPaymentMode->setListWidth(1200);
}

void frmSaleVoucher::centreDialog(QWidget* frame)
{
    frame->move(std::max(0, (width() - frame->width()) / 2), std::max(0, (height() - frame->height()) / 2));
    frame->raise();
    frame->show();
}

// The summary is dressed as a floating dialog at load, in the main window's dialog colour, with the
// cheque row shown; Detail sizes it to its boxes at their text then, and it keeps that size as the
// payment mode changes (the cheque row shares its line with OK).
void frmSaleVoucher::dressSummaryDialog()
{
    FrmChequeDetail->show();
    // The form keeps the room of the summary's boxes, as when they stood on it, so that the
    // dialog opens over the form and the bill's columns keep their width.
    extraLayout()->addItem(new DialogRoom(frameDetail, this));
    addFloatingDialog(lblDetail, frameDetail, QStringLiteral(" Summary"), { 225, 225, 225 });
}

void frmSaleVoucher::revealControl(QWidget* box)
{
    if (box && frameDetail->isAncestorOf(box))
        showSummaryDialog();
}

void frmSaleVoucher::showSummaryDialog()
{
    if (!frameDetail->isVisible())
        placeSummaryDialog();
    frameDetail->raise();
}

// ------------------------------------------------------------------------------------ grids

void frmSaleVoucher::FormatEntryGrid()
{
    // The item grid is laid out by the template; the options show or hide its optional columns.
    lines->format();
    // The optional columns take input only while they are shown: with loaded quantity and
    // breakage, Act Qty is their difference and is not typed.
    if (chkShowBreakageAndLoadedQty->isChecked()) {
        lines->setColumnWidth(colLoaded, 10);
        lines->setColumnWidth(colBreakage, 8);
        GI->SetUnset_IC(0, colLoaded, nedoGrdSrc_DSFOE, true);
        GI->SetUnset_IC(0, colBreakage, nedoGrdSrc_DSFOE, true);
        GI->SetUnset_IC(1, colActQty, nedoGrdSrc_DSFOE, true);
    } else {
        lines->setColumnWidth(colLoaded, 0);
        lines->setColumnWidth(colBreakage, 0);
        GI->SetUnset_IC(1, colLoaded, nedoGrdSrc_DSFOE, true);
        GI->SetUnset_IC(1, colBreakage, nedoGrdSrc_DSFOE, true);
    }
    ShowFreightColumn();
    FormatSideGrids();
}

void frmSaleVoucher::ShowFreightColumn()
{
    // The freight column takes its width from the item name's, so the lines keep the grid's width.
    if (chkShowFreightColumn->isChecked()) {
        lines->setColumnWidth(colItem, 33.0 - 9.368);
        lines->setColumnWidth(colFreight, 9.368);
        GI->SetUnset_IC(0, colFreight, nedoGrdFRSrc_DSFOE, true);
    } else {
        lines->setColumnWidth(colItem, 33.0);
        lines->setColumnWidth(colFreight, 0);
        GI->SetUnset_IC(1, colFreight, nedoGrdFRSrc_DSFOE, true);
    }
}

void frmSaleVoucher::FormatSideGrids()
{
    fgChakkaDet->setRows(1);
    fgChakkaDet->setFixedRows(1);
    fgChakkaDet->setFixedCols(0);
    fgChakkaDet->setFormatString(QStringLiteral("Item | Chakka No | Quantity | Rora Waste"));
    fgChakkaDet->setRows(2);
    clsGridFunctions().SpreadColumnWidths(*fgChakkaDet, { 40, 18, 18, 18 });
    fgLoading_DSFOE->setRows(1);
    fgLoading_DSFOE->setFixedRows(1);
    fgLoading_DSFOE->setFixedCols(0);
    fgLoading_DSFOE->setFormatString(QStringLiteral("^Sr|<Labour Name|> LoadingRate |> Total Labour|<Labour Amt"));
    fgLoading_DSFOE->setRows(2);
    fGUnloading_DSFOE->setRows(1);
    fGUnloading_DSFOE->setFixedRows(1);
    fGUnloading_DSFOE->setFixedCols(0);
    fGUnloading_DSFOE->setFormatString(QStringLiteral("^Sr|<Labour Name|> UnLoadingRate |> Total Labour|<Labour Amt"));
    fGUnloading_DSFOE->setRows(2);
    const QList<QPair<clsGridInputs*, Pikro*>> gangs
        = { { GI_Load, strLoadingLabour_DSFOE }, { GI_UnLoad, strUnLoadingLabour_DSFOE } };
    for (const auto& [gi, editor] : gangs) {
        gi->Clear_Cstm();
        gi->setAutoNumCol(0);
        gi->SetUnset_IC(0, 1, editor, true);
        gi->RestrictDuplicates(clsGridInputs::rdSingleCol, QStringLiteral("1"), true);
    }
    for (FlexGrid* g : { fgLoading_DSFOE, fGUnloading_DSFOE }) {
        const int w = std::max(g->width(), 360) * 15;
        g->setColWidth(0, w * 15 / 100);
        g->setColWidth(1, w * 75 / 100);
        for (int c = 2; c < 5; ++c)
            g->setColWidth(c, 0);
    }
}

void frmSaleVoucher::strItemName_DSFOE_KeyPress(int& KeyAscii)
{
    if (KeyAscii != 13 || !strItemName_DSFOE->isVisible() || strItemName_DSFOE->text().isEmpty())
        return;
    const int r = fGrid_DSFOE->row();
    const int lr = strItemName_DSFOE->row();
    fGrid_DSFOE->setTextMatrix(r, colUnit, strItemName_DSFOE->textMatrix(lr, 2));
    if (vb::val(fGrid_DSFOE->textMatrix(r, colRate)) == 0)
        fGrid_DSFOE->setTextMatrix(r, colRate, strItemName_DSFOE->textMatrix(lr, 3));
    fGrid_DSFOE->setTextMatrix(r, colRatePer, strItemName_DSFOE->textMatrix(lr, 4));
    fGrid_DSFOE->setTextMatrix(r, colItemType, strItemName_DSFOE->textMatrix(lr, 5));
}

void frmSaleVoucher::GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel)
{
    if (Col == colItem) {
        itemEditRow = Row;
        itemBeforeEdit = fGrid_DSFOE->textMatrix(Row, colItem);
    }
    const bool againstOrder = vb::val(numOrderNo->text()) != 0;
    if (againstOrder) {
        openOrderBalance();
        bool pending = false;
        for (const OrderItem& o : std::as_const(orderBalance))
            pending = pending || round2(o.pending) > 0;
        if (!pending) {
            ui::MsgBox::show(QStringLiteral("No items pending against selected order."), vbInformation | vbOKOnly,
                QStringLiteral("Information!"));
            Cancel = true;
            return;
        }
    }
    if (Col == colItem && againstOrder && !Text.isEmpty()) {
        // The item as the list gives it (the text may be its nick name).
        Pikro* list = strItemName_DSFOE;
        const bool listed = (list->limitToList() || list->entryFound()) && list->row() >= list->fixedRows()
            && list->row() < list->rows();
        const OrderItem* ordered = orderedItem(listed ? list->textMatrix(list->row(), list->dataCol()) : Text);
        Cancel = !ordered;
        // The order's committed rate, not the item master's.
        if (ordered)
            fGrid_DSFOE->setTextMatrix(Row, colRate, fixed2(ordered->committedRate));
        return;
    }
    if ((Col == colActQty || Col == colAmount) && vb::val(Text) == 0) {
        Cancel = true;
        return;
    }
    if (Col != colActQty || !againstOrder)
        return;
    const QString item = fGrid_DSFOE->textMatrix(Row, colItem);
    if (item.isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Select Item."), vbCritical | vbOKOnly, QStringLiteral("Error!"));
        Cancel = true;
        return;
    }
    const OrderItem* ordered = orderedItem(item);
    if (!ordered) {
        Cancel = true;
        return;
    }
    const double pending = std::max(0.0, round2(ordered->pending));
    if (vb::val(Text) > pending) {
        ui::MsgBox::show(pending == 0
                ? QStringLiteral("No items are pending in the selected order.")
                : QStringLiteral("Only ") + vb::cstr(round2(ordered->pending - ordered->ownStored))
                    + QStringLiteral(" items are pending in the selected order."),
            vbInformation | vbOKOnly, QStringLiteral("Information!"));
        Cancel = true;
    }
}

const frmSaleVoucher::OrderItem* frmSaleVoucher::orderedItem(const QString& item) const
{
    const auto it = orderBalance.constFind(item.toLower());
    if (it != orderBalance.constEnd())
        return &*it;
    ui::MsgBox::show(QStringLiteral("Selected Item not found in the Order."), vbInformation | vbOKOnly,
        QStringLiteral("Information!"));
    return nullptr;
}

void frmSaleVoucher::GI_Change()
{
    if (m_displaying)
        return;
    const int r = fGrid_DSFOE->row();
    const int c = fGrid_DSFOE->col();
    // A line given another item no longer takes stock from the chakkas of the former one.
    if (c == colItem && r == itemEditRow && !itemBeforeEdit.isEmpty()
        && fGrid_DSFOE->textMatrix(r, colItem).compare(itemBeforeEdit, Qt::CaseInsensitive) != 0)
        removeChakkaRowsOf(itemBeforeEdit);
    itemEditRow = -1;
    if (r >= fGrid_DSFOE->fixedRows() && r < fGrid_DSFOE->rows()) {
        auto cell = [&](int col) { return vb::val(fGrid_DSFOE->textMatrix(r, col)); };
        auto set = [&](int col, const QString& t) { fGrid_DSFOE->setTextMatrix(r, col, t); };
        if (!chkShowBreakageAndLoadedQty->isChecked()) {
            set(colLoaded, QStringLiteral("0"));
            set(colBreakage, QStringLiteral("0"));
        } else {
            set(colActQty, vb::cstr(cell(colLoaded) - cell(colBreakage)));
        }
        const double per = cell(colRatePer);
        if (per != 0) {
            if (c == colFreight && cell(colFreight) != dblFreightRate)
                dblFreightRate = cell(colFreight);
            set(colFreight, vb::cstr(dblFreightRate));
            const double freight = dblFreightRate;
            if (c == colRate || c == colFreight)
                set(colNetRate, fixed2(cell(colRate) + freight));
            else if (c == colNetRate)
                set(colRate, fixed2(cell(colNetRate) - freight));
            const double qty = cell(colActQty);
            const double computed = qty * (cell(colRate) / per) + freight * qty / per;
            if (c == colAmount && cell(colAmount) != computed && qty != 0) {
                const double rate = (cell(colAmount) - freight / per * qty) / qty * per;
                set(colRate, fixed2(rate));
                set(colNetRate, fixed2(vb::val(fixed2(rate)) + freight));
            } else {
                set(colAmount, vb::cstr(computed));
            }
            if (c != colRate && c != colNetRate && c != colAmount && c != colFreight
                && fGrid_DSFOE->textMatrix(r, colNetRate).isEmpty())
                set(colNetRate, fixed2(cell(colRate) + freight));
            set(colFreightAmt, fixed2(freight * qty / per));
        }
    }
    numGrossAmount->setText(plain(GI->Sum(colAmount, 1, 2) - GI->Sum(colFreightAmt, 1, 2)));
    CalculateBillTotals();
}

void frmSaleVoucher::GI_OnHotKey(bool& Delete, bool& /*Insert*/, int& HotKey)
{
    if (Delete && HotKey == 46)
        RemoveChakkaRowsOfLine();
}

void frmSaleVoucher::RemoveChakkaRowsOfLine()
{
    removeChakkaRowsOf(fGrid_DSFOE->textMatrix(fGrid_DSFOE->row(), colItem));
}

// The grid never loses its last data row: that one is emptied instead.
void frmSaleVoucher::removeChakkaRowsOf(const QString& item)
{
    const int first = fgChakkaDet->fixedRows();
    for (int r = fgChakkaDet->rows() - 1; r >= first; --r) {
        if (fgChakkaDet->textMatrix(r, 0) != item)
            continue;
        if (fgChakkaDet->rows() - first == 1) {
            for (int c = 0; c < fgChakkaDet->cols(); ++c)
                fgChakkaDet->setTextMatrix(r, c, QString());
            break;
        }
        fgChakkaDet->removeItem(r);
    }
}

// ------------------------------------------------------------------------------------ amounts

void frmSaleVoucher::CalculateBillTotals()
{
    // A stored bill is shown with the amounts it was saved with.
    if (m_displaying)
        return;
    numTotalQuantity->setText(plain(GI->Sum(colActQty, 1, 2)));
    const double base
        = chkShowBreakageAndLoadedQty->isChecked() ? GI->Sum(colLoaded, 1, 2) : vb::val(numTotalQuantity->text());
    numLoadingLabourAmt->setText(fixed2(vb::val(numLoadingRate->text()) / 1000.0 * base));
    numUnloadingLabourAmt->setText(fixed2(vb::val(numUnloadingRate->text()) / 1000.0 * base));
    CalculateFooterFreight();
    // The lines' freight is the bill's freight; the footer leaves only its rate.
    numFreightAmount->setText(plain(GI->Sum(colFreightAmt, 1, 2)));
    numTaxAmount->setText(plain(vb::val(numTaxRate->text()) * vb::val(numTotalQuantity->text())));
    numNetAmount->setText(plain(vb::val(numGrossAmount->text()) + vb::val(numFreightAmount->text())
        + vb::val(numTaxAmount->text()) - vb::val(numDiscount->text())));
    if (strLedgerName->text() == clsAccounts::GetReservedAccounts(0))
        numCashReceived->setText(numNetAmount->text());
    numBalance_Refresh();
    ShowBillSummary();
}

void frmSaleVoucher::CalculateFooterFreight()
{
    if (!chkShowFooterFreight->isChecked()) {
        numFreightAmount->setText(QString());
        numFreightRate->setText(QString());
        return;
    }
    if (strFreightBase->currentIndex() != 0)
        return;
    const double distance = vb::val(numDistance->text());
    const double rate = FreightRateForDistance(distance);
    if (rate == 0)
        return;
    numFreightRate->setText(vb::cstr(rate));
    if (!chkCalcuateFreightOnThousand->isChecked()) {
        numFreightAmount->setText(plain(distance * rate));
        return;
    }
    // Per that many items of the item last picked; nothing without one.
    const double units
        = strItemName_DSFOE->rows() > 0 ? vb::val(strItemName_DSFOE->textMatrix(strItemName_DSFOE->row(), 4)) : 0;
    if (units != 0)
        numFreightAmount->setText(plain(vb::val(numTotalQuantity->text()) * (rate / units) * distance));
}

void frmSaleVoucher::numGatePassNo_LostFocus()
{
    const QString text = numGatePassNo->text().trimmed();
    if (!text.isEmpty() && !numGatePassNo->locked() && !vb::isNumeric(text)) {
        fail(QStringLiteral("Only numeric Gate Pass No is acceptable."), numGatePassNo);
        return;
    }
    CalculateBillTotals();
}

void frmSaleVoucher::numBalance_Refresh()
{
    numBalance->setText(plain(vb::val(numNetAmount->text()) - vb::val(numCashReceived->text())));
}

void frmSaleVoucher::ShowBillSummary()
{
    fDetail->setRedraw(false);
    fDetail->setRows(0);
    auto addLeft = [&](const QString& caption, const QString& value) {
        const int r = fDetail->rows();
        fDetail->setRows(r + 1);
        fDetail->setTextMatrix(r, 0, caption);
        fDetail->setTextMatrix(r, 1, value);
    };
    addLeft(QStringLiteral("Total Quantity"), vb::cstr(vb::val(numTotalQuantity->text())));
    addLeft(QStringLiteral("Gross Amount"), numGrossAmount->text());
    if (vb::val(numFreightAmount->text()) > 0)
        addLeft(QStringLiteral("Freight"), numFreightAmount->text());
    if (vb::val(numTaxAmount->text()) > 0 && strTaxType->currentText() != QLatin1String("NA")
        && strTaxType->currentIndex() >= 0)
        addLeft(strTaxType->currentText(), numTaxAmount->text());
    const QList<QPair<QString, QString>> right = { { QStringLiteral("Net Amount"), numNetAmount->text() },
        { QStringLiteral("Amount Received"), numCashReceived->text() },
        { QStringLiteral("Balance of this Bill"), numBalance->text() },
        { QStringLiteral("Receipt No"), numReceiptNo->text() } };
    for (int r = 0; r < right.size(); ++r) {
        if (fDetail->rows() <= r)
            fDetail->setRows(r + 1);
        fDetail->setTextMatrix(r, 2, right[r].first);
        fDetail->setTextMatrix(r, 3, right[r].second);
    }
    clsGridFunctions().SpreadColumnWidths(*fDetail, { 26, 22, 26, 22 });
    fDetail->setRedraw(true);
}

void frmSaleVoucher::SplitLabourAmounts()
{
    const double quantity = std::round(GI->Sum(colActQty, 1, 2));
    for (FlexGrid* g : { fgLoading_DSFOE, fGUnloading_DSFOE }) {
        for (int r = g->rows() - 1; r >= g->fixedRows(); --r)
            if (g->textMatrix(r, 1).trimmed().isEmpty() && g->rows() - g->fixedRows() > 1)
                g->removeItem(r);
        int n = 0;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            if (!g->textMatrix(r, 1).trimmed().isEmpty())
                ++n;
        for (int r = g->fixedRows(); r < g->rows(); ++r) {
            if (g->textMatrix(r, 1).trimmed().isEmpty())
                continue;
            const double share = vb::val(fixed2(vb::val(g->textMatrix(r, 2)) / n));
            g->setTextMatrix(r, 3, QString::number(n));
            g->setTextMatrix(r, 4, fixed2(quantity * share / 1000.0));
        }
    }
}

// ------------------------------------------------------------------------------------ frame roles

// A list over a look-up query: each row under its nick name and, when that differs, under its
// name too, so that a stored name is found again when a bill is shown.
// One row per entry: its nick name (its name when it has none), then the name the list stands for
// and also searches.
static QString nickAndName(const QString& source, const QString& name, const QString& rest, const QString& where = {})
{
    const QString filter = where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
    return QStringLiteral("SELECT strNickName, %2, %3 FROM %1%4 ORDER BY strNickName COLLATE UPPERCODE")
        .arg(source, name, rest, filter);
}

void frmSaleVoucher::FillLookupLists()
{
    FillLookupList(strLedgerName,
        nickAndName(QStringLiteral("Src_LedgerMaster"), QStringLiteral("strLedgerName"),
            QStringLiteral("strAddress, strCity, strPhone, strVillage, strSecondaryGroupName"),
            QStringLiteral("strSecondaryGroupName IN ('Bank Accounts', 'Sundry Debtors', 'Sundry Creditors', 'Cash in "
                           "Hand', 'Agent Carriers', 'Agent Pathers', 'Agent Sales', 'Capital Account', 'Carrier', "
                           "'Driver', 'Employee', 'Jalai Personnel', 'Muneem', 'Nikasi Personnel', 'Pather')")),
        { .dataCol = 1 });
    // Agents and contractors: the sales agents and labour contractors, the rate in column 2.
    const QString contractors = nickAndName(QStringLiteral("Src_LedgerMaster"), QStringLiteral("strLedgerName"),
        QStringLiteral("numLabourRate"),
        QStringLiteral("strSecondaryGroupName IN ('Agent Sales', 'Agent Other Labour')"));
    FillLookupList(strAgentName, contractors, { .dataCol = 1 });
    FillLookupList(strLoadingBy, contractors, { .dataCol = 1 });
    FillLookupList(strUnloadingBy, contractors, { .dataCol = 1 });
    const QString labourers = QStringLiteral("SELECT strLedgerName FROM Src_LedgerMaster WHERE strSecondaryGroupName "
                                             "IN ('Agent Other Labour', 'Driver') ORDER BY strLedgerName");
    for (Pikro* gang : { strLoadingLabour_DSFOE, strUnLoadingLabour_DSFOE }) {
        FillLookupList(gang, labourers);
        gang->setAllowZeroLengthString(true);
        layOutList(gang, -1, -350);
    }
    FillLookupList(strPaymentMode,
        QStringLiteral("SELECT strLedgerName FROM Src_LedgerMaster WHERE strSecondaryGroupName IN ('Cash in Hand', "
                       "'Bank Accounts') ORDER BY strLedgerName"));
    // A bill not paid has no mode: the box may be left empty.
    strPaymentMode->setAllowZeroLengthString(true);
    strPaymentMode->setListWidth(1200);
    // A ledger just made in the ledger master, while the party box waited, is the party.
    QWidget* active = m_activeControl;
    if (active && (active == strLedgerName || strLedgerName->isAncestorOf(active)) && !strLastSavedLedger.isEmpty()) {
        strLedgerName->showStoredText(strLastSavedLedger);
        for (int r = strLedgerName->fixedRows(); r < strLedgerName->rows(); ++r)
            if (strLedgerName->textMatrix(r, 1) == strLastSavedLedger)
                strLedgerName->setRow(r);
    }
    FillLookupList(strCity,
        nickAndName(QStringLiteral("Src_Cities"), QStringLiteral("strCity"),
            QStringLiteral("numDistance, numFreightRate, strFreightBase")),
        { .dataCol = 1 });
    FillLookupList(strVillage,
        nickAndName(QStringLiteral("Src_Village"), QStringLiteral("strAreaName"),
            QStringLiteral("numDistance, numFreightRate, strFreightBase")),
        { .dataCol = 1 });
    FillLookupList(strItemName_DSFOE,
        nickAndName(QStringLiteral("Src_FinishedItems"), QStringLiteral("strItemName"),
            QStringLiteral("strUoM, numSaleRate, numSaleRatePerUnits, strCategory")),
        { .dataCol = 1 });
    // The vehicle and driver lists are read only while their boxes are offered.
    if (chkShowVehicleNo->isChecked())
        FillLookupList(strVehicleNumber,
            nickAndName(QStringLiteral("Src_Vehicles"), QStringLiteral("strVehicleNo"),
                QStringLiteral("strDriverName, IsHired, numOpeningReading")),
            { .dataCol = 1 });
    if (chkShowDriverName->isChecked())
        FillLookupList(strDriverName,
            nickAndName(QStringLiteral("Src_LedgerMaster"), QStringLiteral("strLedgerName"),
                QStringLiteral("numLabourRate, numPerItems"), QStringLiteral("strSecondaryGroupName = 'Driver'")),
            { .dataCol = 1 });
    for (Pikro* list : { strLedgerName, strCity, strVillage, strVehicleNumber, strDriverName })
        layOutOnFocus(list);
}

void frmSaleVoucher::layOutList(Pikro* list, int listWidth, int col0)
{
    // A width below 0 is the box's own; the list is never narrower than its box, and column 0
    // keeps the room the list gives beside it.
    const int box = int(ui::twips::fromPixels(list->width()));
    const int spare = listWidth < 0 ? -col0 : listWidth - col0;
    list->setListWidth(listWidth < 0 ? box : listWidth);
    list->setColWidth(0, std::max(0, list->listWidth() - spare));
}

void frmSaleVoucher::layOutOnFocus(Pikro* list)
{
    // Each list's drop-down, as it opens on focus.
    if (list == strAgentName)
        layOutList(list, 4000, 3700);
    else if (list == strCity || list == strVillage || list == strItemName_DSFOE)
        layOutList(list, 4000, 3650);
    else
        layOutList(list, -1, -350);
}

void frmSaleVoucher::LoadBillOptions()
{
    // Restoring runs every box's handler and writes nothing.
    options->restore();
    strSMSMessage->setPlainText(GetOption(QStringLiteral("strSMSMessage")));
    ShowVehicleDetailsFrame();
}

void frmSaleVoucher::afterRecordsetsOpened()
{
    LoadBillOptions();
    VoucherEntryForm::afterRecordsetsOpened();
    ProposeGatePass();
    FormatEntryGrid();
    ClearBillSummary();
}

void frmSaleVoucher::loadSideRows(const QVariant& key)
{
    db::Connection& cn = objADO->CmnConection();
    FormatSideGrids();
    // A stored bill's grids hold its rows only: none, no empty line.
    for (FlexGrid* g : { fgChakkaDet, fgLoading_DSFOE, fGUnloading_DSFOE })
        g->setRows(g->fixedRows());
    // Each column in its display format (empty: as stored).
    auto fill = [&](FlexGrid* g, const QList<QVariantList>& rows, const QStringList& formats) {
        if (rows.isEmpty())
            return;
        g->setRows(g->fixedRows() + int(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            for (int c = 0; c < rows[i].size(); ++c) {
                const QVariant& v = rows[i][c];
                const QString format = formats.value(c);
                g->setTextMatrix(g->fixedRows() + i, c,
                    format.isEmpty() || v.isNull() ? v.toString() : vb::format(v.toDouble(), format));
            }
    };
    fill(fgChakkaDet,
        cn.rows(QStringLiteral("SELECT strItemName, strChakkaNo, numQuantity, numRoraWaste FROM Invoice_Chakka_Details "
                               "WHERE numSaleVoucherNo = ? ORDER BY rowid"),
            { key }),
        { QString(), QString(), QStringLiteral("0"), QStringLiteral("0") });
    const QStringList labour { QString(), QString(), QStringLiteral("0.00"), QStringLiteral("0"),
        QStringLiteral("0.00") };
    fill(fgLoading_DSFOE,
        cn.rows(QStringLiteral(
                    "SELECT numSrNo, strLabourName, numLoadingRate, numTotalLabour, numLabourAmt FROM "
                    "InvoiceLoadingDetail WHERE numSaleVoucherNo = ? AND strLoading = 'Loading' ORDER BY numSrNo"),
            { key }),
        labour);
    // Every line that is not a loading line is an unloading line, whatever its text says.
    fill(fGUnloading_DSFOE,
        cn.rows(QStringLiteral("SELECT numSrNo, strLabourName, numLoadingRate, numTotalLabour, numLabourAmt FROM "
                               "InvoiceLoadingDetail WHERE numSaleVoucherNo = ? AND strLoading IS NOT 'Loading' ORDER "
                               "BY numSrNo"),
            { key }),
        labour);
    // Of several reading rows (the save keeps one) the last in number order stands; a reading never
    // stored shows as 0.
    const auto reading = cn.rows(QStringLiteral("SELECT numVoucherNo, ifnull(numOldReading, 0), "
                                                "ifnull(numNewReading, 0) FROM HourBaseVehicleDetail WHERE "
                                                "numSaleVoucherNo = ? ORDER BY numVoucherNo"),
        { key });
    const QVariantList last = reading.isEmpty() ? QVariantList() : reading.last();
    ReadingVoucherNo = reading.isEmpty() ? -1 : int(std::lround(last[0].toDouble()));
    numOldReading->setText(reading.isEmpty() ? QString() : vb::cstr(last[1]));
    numNewReading->setText(reading.isEmpty() ? QString() : vb::cstr(last[2]));
    // A bill with a reading keeps it through a modification.
    if (!reading.isEmpty())
        ShowMeterReadings(true);
}

void frmSaleVoucher::DisplayRecord()
{
    m_displaying = true;
    // The lists show the stored names without opening their tips.
    const QList<Pikro*> lists { strLedgerName, strCity, strVillage, strVehicleNumber, strDriverName, strPaymentMode,
        strAgentName, strLoadingBy, strUnloadingBy, numOrderNo };
    for (Pikro* p : lists)
        p->setShowTip(false);
    VoucherEntryForm::DisplayRecord();
    for (Pikro* p : lists)
        p->setShowTip(true);
    // Stored amounts are shown as saved; the hidden freight part of each line is rebuilt.
    for (int r = fGrid_DSFOE->fixedRows(); r < fGrid_DSFOE->rows(); ++r) {
        const double per = vb::val(fGrid_DSFOE->textMatrix(r, colRatePer));
        if (per != 0)
            fGrid_DSFOE->setTextMatrix(r, colFreightAmt,
                fixed2(vb::val(fGrid_DSFOE->textMatrix(r, colFreight)) * vb::val(fGrid_DSFOE->textMatrix(r, colActQty))
                    / per));
    }
    if (db::Recordset* rs = masterRecordset()) {
        const QString type = rs->value(QStringLiteral("strTaxType")).toString();
        strTaxType->setCurrentIndex(type.isEmpty() ? 0 : strTaxType->findText(type));
        strFreightBase->setCurrentIndex(
            strFreightBase->findText(rs->value(QStringLiteral("strFreightBase")).toString()));
        loadSideRows(rs->value(QStringLiteral("numSaleVoucherNo")));
    }
    ShownLoadingBy = strLoadingBy->text();
    ShownUnloadingBy = strUnloadingBy->text();
    ShownOrderNo = numOrderNo->text();
    CurrentGatePassNo = qint64(vb::val(numGatePassNo->text()));
    orderBalanceOf.clear();
    FrmChequeDetail->setVisible(strPaymentMode->text() != QLatin1String("Cash"));
    m_displaying = false;
    // A line edited later keeps the bill's freight.
    dblFreightRate = fGrid_DSFOE->rows() > fGrid_DSFOE->fixedRows()
        ? vb::val(fGrid_DSFOE->textMatrix(fGrid_DSFOE->fixedRows(), colFreight))
        : 0;
    numBalance_Refresh();
    ShowBillSummary();
}

void frmSaleVoucher::ClearEntryFields()
{
    // The SMS text is a setting, not part of the bill.
    const QString sms = strSMSMessage->toPlainText();
    VoucherEntryForm::ClearEntryFields();
    strSMSMessage->setPlainText(sms);
    // The tax type and freight base stay as chosen for the next bill.
    numOldReading->setText(QString());
    numNewReading->setText(QString());
    ShowMeterReadings(false);
    ReadingVoucherNo = -1;
    ShownOrderNo.clear();
    FirstOrderNo.clear();
    orderBalanceOf.clear();
    ShownLoadingBy.clear();
    ShownUnloadingBy.clear();
    lblStatus->clear();
    nedoGrdSrc_DSFOE->setLocked(false);
    itemEditRow = -1;
    if (masterRecordset())
        ProposeGatePass();
    dblFreightRate = 0;
    FormatEntryGrid();
    ClearBillSummary();
}

void frmSaleVoucher::ClearBillSummary()
{
    // A new bill's summary is one empty row until its figures come in.
    fDetail->setRows(0);
    fDetail->setRows(1);
    clsGridFunctions().SpreadColumnWidths(*fDetail, { 26, 22, 26, 22 });
}

void frmSaleVoucher::ProposeGatePass()
{
    lblLastGatePass->clear();
    const auto last = objADO->CmnConection().rows(QStringLiteral(
        "SELECT numGatePassNo, strGatePassPrefix FROM InvoiceMaster ORDER BY numSaleVoucherNo DESC LIMIT 1"));
    if (last.isEmpty())
        return;
    const QString number = last[0][0].isNull() ? QString() : vb::cstr(last[0][0]);
    const QString suffix = last[0][1].toString();
    lblLastGatePass->setText(QStringLiteral("Last Gate Pass: ") + number + QLatin1Char('-') + suffix);
    strGatePassPrefix->setText(suffix);
    if (chkAutoShowGPNo->isChecked())
        numGatePassNo->setText(vb::cstr(vb::val(number) + 1));
}

void frmSaleVoucher::LockDataControls(bool locked)
{
    VoucherEntryForm::LockDataControls(locked);
    GI_Load->setLocked(locked);
    GI_UnLoad->setLocked(locked);
    // A stored bill on view leaves every check box off limits (the base) but these three.
    for (QWidget* w : { chkShowFooterFreight, chkShowFreightColumn, chkDetail })
        w->setEnabled(true);
    strSMSMessage->setEnabled(chkSendSms->isChecked());
    strSMSMessage->setReadOnly(locked);
}

void frmSaleVoucher::afterModifyStarted()
{
    // A gang without labourers gets a line to name one in.
    for (FlexGrid* g : { fgLoading_DSFOE, fGUnloading_DSFOE })
        if (g->rows() == g->fixedRows())
            g->setRows(g->fixedRows() + 1);
}

QWidget* frmSaleVoucher::keyFocusTarget() const
{
    if (chkMannualBilling && chkMannualBilling->isChecked())
        return strBillNo;
    return VoucherEntryForm::keyFocusTarget();
}

bool frmSaleVoucher::handleKey(int& keyCode, int shift)
{
    QWidget* focus = QApplication::focusWidget();
    auto inside = [focus](QWidget* box) { return focus && (focus == box || box->isAncestorOf(focus)); };
    // Enter stays in a compulsory gate pass or receipt number until it holds one.
    if (keyCode == vbKeyReturn && shift == 0) {
        const bool stays
            = (inside(numGatePassNo) && chkGPNoIsCompulsory->isChecked() && vb::val(numGatePassNo->text()) == 0)
            || (inside(numReceiptNo) && chkReceiptNoCompulsory->isChecked() && vb::val(numCashReceived->text()) > 0
                && vb::val(numReceiptNo->text()) == 0);
        if (stays) {
            keyCode = 0;
            return true;
        }
    }
    // On a bill against an order only the quantities are typed: the rate is the order's.
    const bool typing = keyCode != vbKeyEscape && keyCode != vbKeyReturn && keyCode != 144 && keyCode != vbKeyShift
        && keyCode != vbKeyControl && keyCode != vbKeyMenu && (keyCode < vbKeyLeft || keyCode > vbKeyDown)
        && !(keyCode == vbKeyF && shift == vbCtrlMask);
    if (typing && inside(nedoGrdSrc_DSFOE) && nedoGrdSrc_DSFOE->locked() && vb::val(numOrderNo->text()) != 0) {
        keyCode = 0;
        ui::MsgBox::show(QStringLiteral("In case Sale is against Order then item rate and amount cannot be changed."),
            vbInformation | vbOKOnly, QStringLiteral("Information!"));
        nedoGrdSrc_DSFOE->setFocus(Qt::OtherFocusReason);
        return true;
    }
    for (QFrame* frame : { FrameLoading, frameOptions, frameDetail }) {
        if (!frame->isVisible() || !focus || !frame->isAncestorOf(focus))
            continue;
        if (keyCode == vbKeyEscape) {
            // An open cell editor first, then the dialog.
            if (GI_Load->IC_R_Visible || GI_UnLoad->IC_R_Visible) {
                GI_Load->HideControls();
                GI_UnLoad->HideControls();
            } else {
                frame->hide();
            }
            keyCode = 0;
            return true;
        }
        // Enter stays with the labour grids' editors.
        return keyCode == vbKeyReturn && frame == FrameLoading;
    }
    return false;
}

// ------------------------------------------------------------------------------------ checks and save

void frmSaleVoucher::refuseLine(int row, int col, const QString& message)
{
    ui::MsgBox::show(message, vbCritical | vbOKOnly, QStringLiteral("Error!"));
    fGrid_DSFOE->setRow(row);
    fGrid_DSFOE->setCol(col);
    fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
}

bool frmSaleVoucher::fail(const QString& message, QWidget* focus, bool critical)
{
    ui::MsgBox::show(message, (critical ? vbCritical : 0) | vbOKOnly, QStringLiteral("Error!"));
    // A box of the closed summary is shown with its dialog, or the focus would be lost.
    if (focus && frameDetail->isAncestorOf(focus))
        showSummaryDialog();
    if (focus && focus->isVisible() && focus->isEnabled())
        focus->setFocus(Qt::OtherFocusReason);
    return false;
}

bool frmSaleVoucher::validateBeforeKeyCheck()
{
    // Chakka rows: an empty rora waste is none; a row without item, chakka or quantity is
    // dropped, the grid keeping one line.
    for (int r = fgChakkaDet->rows() - 1; r >= fgChakkaDet->fixedRows(); --r) {
        bool partial = false;
        for (int c = 0; c < 3; ++c)
            partial = partial || fgChakkaDet->textMatrix(r, c).trimmed().isEmpty();
        if (!partial) {
            if (fgChakkaDet->textMatrix(r, 3).trimmed().isEmpty())
                fgChakkaDet->setTextMatrix(r, 3, QStringLiteral("0"));
            continue;
        }
        if (fgChakkaDet->rows() - fgChakkaDet->fixedRows() > 1)
            fgChakkaDet->removeItem(r);
        else
            for (int c = 0; c < fgChakkaDet->cols(); ++c)
                fgChakkaDet->setTextMatrix(r, c, QString());
    }
    // Lines are checked from the last up: of several faulty lines the lowest is reported.
    const int first = fGrid_DSFOE->fixedRows();
    bool anyItem = false;
    for (int r = fGrid_DSFOE->rows() - 1; r >= first; --r) {
        if (fGrid_DSFOE->textMatrix(r, colItem).isEmpty())
            continue;
        anyItem = true;
        auto v = [&](int c) { return vb::val(fGrid_DSFOE->textMatrix(r, c)); };
        if (v(colActQty) == 0)
            return refuseLine(r, colActQty, QStringLiteral("Enter Quantity")), false;
        if (fGrid_DSFOE->textMatrix(r, colUnit).trimmed().isEmpty())
            return refuseLine(r, colItem, QStringLiteral("Enter Unit")), false;
        if (v(colRate) == 0)
            return refuseLine(r, colRate, QStringLiteral("Enter Rate")), false;
        if (v(colRatePer) == 0)
            return refuseLine(r, colItem, QStringLiteral("Enter Rate Per Items")), false;
        if (v(colAmount) == 0)
            return refuseLine(r, colAmount, QStringLiteral("Enter Amount")), false;
        if (fGrid_DSFOE->textMatrix(r, colItemType).trimmed().isEmpty())
            return refuseLine(r, colItem, QStringLiteral("Item Type is Empty")), false;
    }
    // A bill left without any item line is worth what its lines are, nothing: it is never stored
    // with the gross amount of lines it no longer has.
    if (!anyItem)
        numGrossAmount->setText(plain(GI->Sum(colAmount, 1, 2) - GI->Sum(colFreightAmt, 1, 2)));
    if (blnUseChakka && !chakkaRowsMatchLines())
        return false;
    // The total quantity is that of the lines as they stand now; a gross amount typed after the
    // last line was edited stands (the lines' change sets it otherwise).
    numTotalQuantity->setText(plain(GI->Sum(colActQty, 1, 2)));
    // No tax type chosen is "NA"; the bill's figures stand as they are.
    if (strTaxType->currentIndex() < 0) {
        const QSignalBlocker quiet(strTaxType);
        strTaxType->setCurrentIndex(0);
    }
    if (vb::val(numTaxAmount->text()) > 0 && strTaxType->currentText() == QLatin1String("NA")) {
        return fail(QStringLiteral("You cannot impose tax if Tax Type is 'NA'"), strTaxType);
    }
    if (!chkShowFooterFreight->isChecked()) {
        numFreightRate->setText(QString());
        // The lines' freight stays the bill's freight.
        numFreightAmount->setText(plain(GI->Sum(colFreightAmt, 1, 2)));
    }
    // Without chakka-wise stock every brick or tile line is booked on chakka "1".
    if (!blnUseChakka) {
        fgChakkaDet->setRows(fgChakkaDet->fixedRows());
        for (int r = first; r < fGrid_DSFOE->rows(); ++r) {
            const QString type = fGrid_DSFOE->textMatrix(r, colItemType);
            if (type != QLatin1String("Brik") && type != QLatin1String("Tile"))
                continue;
            const int n = fgChakkaDet->rows();
            fgChakkaDet->setRows(n + 1);
            fgChakkaDet->setTextMatrix(n, 0, fGrid_DSFOE->textMatrix(r, colItem));
            fgChakkaDet->setTextMatrix(n, 1, QStringLiteral("1"));
            fgChakkaDet->setTextMatrix(n, 2, vb::cstr(vb::val(fGrid_DSFOE->textMatrix(r, colActQty))));
            fgChakkaDet->setTextMatrix(n, 3, QStringLiteral("0"));
        }
        if (fgChakkaDet->rows() == fgChakkaDet->fixedRows())
            fgChakkaDet->setRows(fgChakkaDet->fixedRows() + 1);
    }
    return true;
}

void frmSaleVoucher::beforeWriteMaster(SaveMode mode)
{
    VoucherEntryForm::beforeWriteMaster(mode);
    m_bufferSides.clear();
    if (mode != SaveMode::Add)
        return;
    const QString party = partyShown();
    QStringList ledgers = { party, QStringLiteral("Deisel A/c"), QStringLiteral("Freight A/c"),
        QStringLiteral("Other Vehicle Expenses"), QStringLiteral("Sale A/c") };
    if (clsAccounts::GetReservedAccounts(0) != party)
        ledgers << clsAccounts::GetReservedAccounts(0);
    for (const QString& ledger : std::as_const(ledgers)) {
        const QString text = BufferedBalanceText(ledger);
        if (!text.isEmpty())
            m_bufferSides.append({ ledger, text.right(2) });
    }
}

void frmSaleVoucher::afterCommit(SaveMode mode)
{
    VoucherEntryForm::afterCommit(mode);
    // The buffer has taken the bill already; the balances a new bill moved read as plain numbers
    // (4000 Dr, 1234.5 Cr), a balance come to nothing keeping its side.
    const auto sides = std::exchange(m_bufferSides, {});
    if (mode != SaveMode::Add)
        return;
    for (const auto& [ledger, before] : sides) {
        const QString now = BufferedBalanceText(ledger);
        if (now.isEmpty())
            continue;
        const double balance = vb::roundPaise(BalanceValue(now));
        const QString side = balance > 0 ? QStringLiteral("Dr") : balance < 0 ? QStringLiteral("Cr") : before;
        rstBFR_TB->setValue(QStringLiteral("NewCbal"), vb::cstr(std::fabs(balance)) + QLatin1Char(' ') + side);
    }
}

bool frmSaleVoucher::chakkaRowsMatchLines()
{
    const int first = fGrid_DSFOE->fixedRows();
    const int firstChakka = fgChakkaDet->fixedRows();
    QHash<QString, int> lineOf;
    for (int r = first; r < fGrid_DSFOE->rows(); ++r)
        if (!fGrid_DSFOE->textMatrix(r, colItem).isEmpty())
            lineOf.insert(fGrid_DSFOE->textMatrix(r, colItem).toLower(), r);
    // Rows of an item no longer on the bill (its line dropped or given another item) go with it.
    QHash<QString, double> picked;
    for (int r = fgChakkaDet->rows() - 1; r >= firstChakka; --r) {
        const QString item = fgChakkaDet->textMatrix(r, 0);
        if (item.isEmpty())
            continue;
        if (lineOf.contains(item.toLower())) {
            picked[item.toLower()] += vb::val(fgChakkaDet->textMatrix(r, 2));
            continue;
        }
        if (fgChakkaDet->rows() - firstChakka > 1)
            fgChakkaDet->removeItem(r);
        else
            for (int c = 0; c < fgChakkaDet->cols(); ++c)
                fgChakkaDet->setTextMatrix(r, c, QString());
    }
    // Every brick or tile line takes its quantity from its chakkas, no more and no less.
    for (int r = first; r < fGrid_DSFOE->rows(); ++r) {
        const QString type = fGrid_DSFOE->textMatrix(r, colItemType);
        const QString item = fGrid_DSFOE->textMatrix(r, colItem);
        if (item.isEmpty() || (type != QLatin1String("Brik") && type != QLatin1String("Tile")))
            continue;
        const double fromChakkas = round2(picked.value(item.toLower()));
        const double loaded = round2(vb::val(fGrid_DSFOE->textMatrix(r, colLoaded)));
        const double billed = round2(vb::val(fGrid_DSFOE->textMatrix(r, colActQty)));
        if (fromChakkas == billed || (loaded != 0 && fromChakkas == loaded))
            continue;
        refuseLine(r, chkShowBreakageAndLoadedQty->isChecked() ? colLoaded : colActQty,
            QStringLiteral("The chakkas of %1 hold %2, its line %3. Pick its chakkas again.")
                .arg(item, vb::cstr(fromChakkas),
                    vb::cstr(chkShowBreakageAndLoadedQty->isChecked() && loaded != 0 ? loaded : billed)));
        return false;
    }
    return true;
}

bool frmSaleVoucher::validateFields()
{
    if (strLedgerName->text() == clsAccounts::GetReservedAccounts(0)
        && vb::val(numCashReceived->text()) != vb::val(numNetAmount->text()))
        return fail(QStringLiteral("In case of Cash Sale 'Cash Received' must be equal to 'Net Amount'."),
            numCashReceived, false);
    // Without manual billing the bill number is the voucher number.
    if (!chkMannualBilling->isChecked())
        strBillNo->setText(numSaleVoucherNo->text().remove(QLatin1Char(',')));
    QList<QWidget*> required { numSaleVoucherNo, strBillNo, datDate, strLedgerName, strPartyName, strCity,
        numGrossAmount, numNetAmount };
    if (vb::val(numDeiselQty->text()) > 0)
        required << numCurDeiselRate;
    if (chkReceiptNoCompulsory->isChecked() && vb::val(numCashReceived->text()) > 0)
        required << numReceiptNo;
    // In their order, so that the summary opens only for the box the message names.
    for (QWidget* w : std::as_const(required)) {
        if (frameDetail->isAncestorOf(w) && vb::val(static_cast<Nedo*>(w)->text()) == 0)
            showSummaryDialog();
        if (binder.RequiredFieldsREmpty({ w }))
            return false;
    }
    if (!VoucherEntryForm::validateFields())
        return false;
    if (!strVehicleNumber->isHidden()) {
        if (binder.RequiredFieldsREmpty({ strVehicleNumber }))
            return false;
    } else {
        strVehicleNumber->setText(QString());
    }
    if (!strDriverName->isHidden()) {
        if (strVehicleNumber->text() != QLatin1String("Self") && binder.RequiredFieldsREmpty({ strDriverName }))
            return false;
    } else {
        strDriverName->setText(QString());
    }
    // No reminder for a bank or cash party.
    if (datPayReminder->isHidden())
        datPayReminder->setText(QString());
    if (vb::val(numDrvrLbrRatePerItems->text()) == 0)
        numDrvrLbrRatePerItems->setText(QStringLiteral("1000"));
    if (!numGatePassNo->text().trimmed().isEmpty() && !vb::isNumeric(numGatePassNo->text()))
        return fail(QStringLiteral("Only numeric Gate Pass No is acceptable."), numGatePassNo);
    CalculateBillTotals();
    if (!voucherDateValid()) {
        keyFocusTarget()->setFocus(Qt::OtherFocusReason);
        return false;
    }
    SplitLabourAmounts();
    // A changed bill number is searched among the stored bills here, before its gate pass.
    const int billNo = enteredVoucherNo();
    try {
        db::Connection& cn = objADO->CmnConection();
        // A proposed number taken meanwhile moves on in the save's transaction instead.
        if (billNo != currentVoucherNo() && !keyProposed()
            && !cn.rows(QStringLiteral("SELECT 1 FROM InvoiceMaster WHERE numSaleVoucherNo = ?"), { billNo }).isEmpty())
            return fail(QStringLiteral("Duplicate Bill No."), keyFocusTarget(), false);
        // Gate pass numbers are unique within their series only.
        const double gatePass = vb::val(numGatePassNo->text());
        const qint64 current = recordShown() ? CurrentGatePassNo : 0;
        if (gatePass > 0 && qint64(gatePass) != current
            && !cn.rows(QStringLiteral("SELECT 1 FROM InvoiceMaster WHERE ifnull(strGatePassPrefix, '') = ? AND "
                                       "numGatePassNo = ? AND numSaleVoucherNo <> ?"),
                      { strGatePassPrefix->text(), gatePass, recordShown() ? shownKey() : QVariant(-1) })
                    .isEmpty())
            return fail(QStringLiteral("Duplicate Gate Pass No."), keyFocusTarget());
    } catch (const db::DbError& e) {
        ui::MsgBox::show(e.message, vbOKOnly, QString::number(e.sqliteCode));
        return false;
    }
    return true;
}

void frmSaleVoucher::DeleteDetailRows(const QVariantList& keys)
{
    db::Connection& cn = objADO->CmnConection();
    for (const QVariant& key : keys) {
        if (key.isNull())
            continue;
        cn.execute(QStringLiteral("DELETE FROM Invoice_Chakka_Details WHERE numSaleVoucherNo = ?"), { key });
        cn.execute(QStringLiteral("DELETE FROM InvoiceLoadingDetail WHERE numSaleVoucherNo = ?"), { key });
        cn.execute(QStringLiteral("DELETE FROM HourBaseVehicleDetail WHERE numSaleVoucherNo = ?"), { key });
    }
}

void frmSaleVoucher::WriteDetailRows(int billNo)
{
    db::Connection& cn = objADO->CmnConection();
    // Chakka rows, unless a row is left unfilled (no split).
    bool complete = fgChakkaDet->rows() > fgChakkaDet->fixedRows();
    for (int r = fgChakkaDet->fixedRows(); r < fgChakkaDet->rows() && complete; ++r)
        for (int c = 0; c < 4; ++c)
            if (fgChakkaDet->textMatrix(r, c).trimmed().isEmpty())
                complete = false;
    if (complete) {
        for (int r = fgChakkaDet->fixedRows(); r < fgChakkaDet->rows(); ++r)
            cn.execute(QStringLiteral("INSERT INTO Invoice_Chakka_Details (numSaleVoucherNo, strItemName, strChakkaNo, "
                                      "numQuantity, numRoraWaste) VALUES (?, ?, ?, ?, ?)"),
                { billNo, fgChakkaDet->textMatrix(r, 0), fgChakkaDet->textMatrix(r, 1),
                    vb::val(fgChakkaDet->textMatrix(r, 2)), vb::val(fgChakkaDet->textMatrix(r, 3)) });
    }
    // The meter reading of one of the kiln's own vehicles.
    if (!numNewReading->isHidden() && vb::val(numNewReading->text()) > 0) {
        if (ReadingVoucherNo < 1)
            ReadingVoucherNo
                = cn.scalar(QStringLiteral("SELECT ifnull(max(numVoucherNo), 0) + 1 FROM HourBaseVehicleDetail"))
                      .toInt();
        const double oldReading = vb::val(numOldReading->text());
        const double newReading = vb::val(numNewReading->text());
        cn.execute(
            QStringLiteral("INSERT INTO HourBaseVehicleDetail (numVoucherNo, datDate, strVehicle, strLedgerName, "
                           "numOldReading, numNewReading, numTotalHr, numHourRate, numAmount, strRemarks, "
                           "numSaleVoucherNo) VALUES (?, ?, ?, 'NA', ?, ?, ?, 0, 0, ?, ?)"),
            { ReadingVoucherNo, vb::parseDate(datDate->text()).value_or(QDateTime()).date(), strVehicleNumber->text(),
                oldReading, newReading, newReading - oldReading,
                QStringLiteral("Sale Voucher No : ") + QString::number(billNo), billNo });
    }
    // Labour lines; a rate or amount that is no number fails the save (the table's checks).
    auto number = [](const QString& t) -> QVariant {
        bool ok = false;
        const double v = t.trimmed().toDouble(&ok);
        return ok ? QVariant(v) : QVariant(t);
    };
    const QList<QPair<FlexGrid*, QString>> gangs
        = { { fgLoading_DSFOE, QStringLiteral("Loading") }, { fGUnloading_DSFOE, QStringLiteral("UnLoading") } };
    for (const auto& [g, kind] : gangs) {
        for (int r = g->fixedRows(); r < g->rows(); ++r) {
            if (g->textMatrix(r, 1).trimmed().isEmpty())
                continue;
            cn.execute(QStringLiteral(
                           "INSERT INTO InvoiceLoadingDetail (numSaleVoucherNo, numSrNo, strLabourName, "
                           "strLoading, numLoadingRate, numTotalLabour, numLabourAmt) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                { billNo, number(g->textMatrix(r, 0)), g->textMatrix(r, 1), kind, number(g->textMatrix(r, 2)),
                    number(g->textMatrix(r, 3)), number(g->textMatrix(r, 4)) });
        }
    }
}

void frmSaleVoucher::writeDetails(SaveMode mode)
{
    const QVariant oldKey = shownKey();
    const int billNo = enteredVoucherNo();
    if (mode != SaveMode::Add)
        DeleteDetailRows({ oldKey, mode == SaveMode::Modify ? QVariant(billNo) : QVariant() });
    if (mode != SaveMode::Delete)
        WriteDetailRows(billNo);
    // The message goes to the bill's numbers once the new, changed or deleted bill is committed;
    // a rollback sends nothing.
    const QString recipients = strContactNos->text().trimmed();
    const QString message = strSMSMessage->toPlainText().trimmed();
    if (chkSendSms->isChecked() && !recipients.isEmpty() && !message.isEmpty())
        SendSmsAfterCommit(txtLog, message, recipients);
}
