#include "sales/frmSaleVoucher.h"

#include "accounts/clsAccounts.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlLocal.h"
#include "core/mdlSms.h"
#include "core/mdlVariables.h"
#include "masters/FreightRate.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <cmath>

namespace {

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
            { .field = QStringLiteral("numSrNo"), .heading = QStringLiteral(">Sr"), .width = 5.03, .autoNumber = true },
            { .field = QStringLiteral("strItemName"), .heading = QStringLiteral("<Item Name"), .width = 33.0,
                .editor = C::PikroEditor, .editorName = QStringLiteral("strItemName_DSFOE"), .required = true },
            { .field = QStringLiteral("numQuantity"), .heading = QStringLiteral("> Loaded Qty") },
            { .field = QStringLiteral("numBreakage"), .heading = QStringLiteral("> Breakage ") },
            { .field = QStringLiteral("numTotalQuantity"), .heading = QStringLiteral("> Act Qty"), .width = 12.0,
                .editor = C::NedoEditor, .editorName = numbers, .required = true },
            { .field = QStringLiteral("strUnit"), .heading = QStringLiteral("<Unit"), .width = 7.83 },
            { .field = QStringLiteral("numRate"), .heading = QStringLiteral(">Rate"), .width = 10.21,
                .editor = C::NedoEditor, .editorName = numbers },
            { .field = QStringLiteral("numRatePerItems"), .heading = QStringLiteral(">Rate Per Items") },
            { .field = QStringLiteral("numFreight"), .heading = QStringLiteral(">Freight") },
            { .field = QStringLiteral("numNetRate"), .heading = QStringLiteral(">Net Rate"), .width = 13.84,
                .editor = C::NedoEditor, .editorName = numbers },
            { .field = QStringLiteral("numAmount"), .heading = QStringLiteral(">Amount"), .width = 13.56,
                .editor = C::NedoEditor, .editorName = numbers, .required = true },
            { .field = QStringLiteral("strItemType_DontUse"), .heading = QStringLiteral(" Item Type") },
            { .heading = QStringLiteral(" Freight Amt") },
        },
        .fixedCols = 1,
        .uniqueField = QStringLiteral("strItemName"),
        .allowEmptyCells = true,
        .emptyKeyEnter = DetailGridSetup::EnterLeavesBelowFirstLine };
}

MasterEntryConfig saleConfig()
{
    MasterEntryConfig c;
    c.formName = QStringLiteral("frmSaleVoucher");
    c.caption = QStringLiteral("Sale Voucher");
    c.recordSource = QStringLiteral("Select * from InvoiceMaster order by numSaleVoucherNo");
    c.keyField = QStringLiteral("numSaleVoucherNo");
    c.keyCaption = QStringLiteral("Bill No");
    c.numericKey = true;
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Agent Name"), 2 }, { QStringLiteral("Ledger Name"), 3 }, { QStringLiteral("Party Name"), 4 },
        { QStringLiteral("City"), 8 }, { QStringLiteral("Gate Pass No"), 9 }, { QStringLiteral("Vehicle Number"), 14 },
        { QStringLiteral("Net Amount"), 22 } };
    c.requiredFields = { QStringLiteral("numSaleVoucherNo"), QStringLiteral("strBillNo"), QStringLiteral("datDate"),
        QStringLiteral("strLedgerName"), QStringLiteral("strPartyName"), QStringLiteral("strCity"),
        QStringLiteral("numGrossAmount"), QStringLiteral("numNetAmount") };
    c.enterOnlyWhenFilled = { QStringLiteral("datDate"), QStringLiteral("strLedgerName"),
        QStringLiteral("strPartyName"), QStringLiteral("strCity") };
    c.movementSource = QStringLiteral("InvoiceMaster");
    c.saveFailedNote = QStringLiteral("Nothing was saved.");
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

frmSaleVoucher::~frmSaleVoucher() = default;

void frmSaleVoucher::buildUi()
{
    auto text = [&](int index, const QString& caption, const QString& name, const QString& tag, int len = 255) {
        return addNedoField(index, caption, name, tag, len);
    };
    auto number = [&](int index, const QString& caption, const QString& name, const QString& tag) {
        Nedo* box = addNedoField(index, caption, name, tag, 0, false, Nedo::dtNumberDecimal);
        makeNumberBox(box, QStringLiteral("0.00"));
        return box;
    };
    auto list = [&](int index, const QString& caption, const QString& name, const QString& tag) {
        Pikro* p = newPikro(this, name, tag);
        addFieldRow(index, caption, p);
        return p;
    };

    numSaleVoucherNo = addVoucherNoField(0);
    strBillNo = newNedo(this, QStringLiteral("strBillNo"));
    strBillNo->setProperty("Tag", QStringLiteral("Bill No"));
    strBillNo->setVisible(false);
    datDate = addVoucherDateField(1);
    strAgentName
        = text(2, QStringLiteral("&2 Agent Name"), QStringLiteral("strAgentName"), QStringLiteral("Agent Name"));
    strLedgerName = list(3, QStringLiteral("&3 Ledger *"), QStringLiteral("strLedgerName"), QStringLiteral("Ledger"));
    strPartyName
        = text(4, QStringLiteral("&4 Party Name *"), QStringLiteral("strPartyName"), QStringLiteral("Party Name"));
    strPartyAddress = text(
        5, QStringLiteral("&5 Party Address"), QStringLiteral("strPartyAddress"), QStringLiteral("Party Address"));
    strContactNos
        = text(6, QStringLiteral("&6 Contact Nos"), QStringLiteral("strContactNos"), QStringLiteral("Contact Nos"));
    strTargetLocation = text(7, QStringLiteral("&7 Target Location *"), QStringLiteral("strTargetLocation"),
        QStringLiteral("Target Location"));
    strCity = list(8, QStringLiteral("&8 City *"), QStringLiteral("strCity"), QStringLiteral("City"));
    strVillage = list(9, QStringLiteral("&9 Village "), QStringLiteral("strVillage"), QStringLiteral("Village"));
    numDistance
        = number(10, QStringLiteral("&G Distance (KM)"), QStringLiteral("numDistance"), QStringLiteral("Distance"));
    strGatePassPrefix
        = text(11, QStringLiteral("GP Suffix"), QStringLiteral("strGatePassPrefix"), QStringLiteral("GP Suffix"), 50);
    numGatePassNo = addNedoField(12, QStringLiteral("& GP No"), QStringLiteral("numGatePassNo"),
        QStringLiteral("GP No"), 0, false, Nedo::dtWholeNumber);
    strVehicleNumber = list(13, QStringLiteral("&N Vehicle Number *"), QStringLiteral("strVehicleNumber"),
        QStringLiteral("Vehicle Number"));
    strDriverName
        = list(14, QStringLiteral("&O Driver Name *"), QStringLiteral("strDriverName"), QStringLiteral("Driver Name"));
    numCashPaidForDeisel = number(15, QStringLiteral("&U Cash For Diesel"), QStringLiteral("numCashPaidForDeisel"),
        QStringLiteral("Cash For Diesel"));
    numOtherVehicleExp = number(16, QStringLiteral("&Y Other Vehicle Exp"), QStringLiteral("numOtherVehicleExp"),
        QStringLiteral("Other Vehicle Exp"));
    numOldReading = newNedo(this, QStringLiteral("numOldReading"), Nedo::dtNumberDecimal);
    numNewReading = newNedo(this, QStringLiteral("numNewReading"), Nedo::dtNumberDecimal);
    // Readings are shown for the kiln's own vehicles only (the vehicle look-ups decide).
    numOldReading->setVisible(false);
    numNewReading->setVisible(false);

    // Labour, amounts and payment: boxes in their own grid under the lines.
    auto* amounts = new QGridLayout;
    int row = 0;
    auto amountBox = [&](const QString& caption, const QString& name, int column, bool locked = false) {
        auto* label = new QLabel(caption, this);
        Nedo* box = newNedo(this, name, Nedo::dtNumberDecimal);
        makeNumberBox(box, QStringLiteral("0.00"));
        box->setProperty("Tag", caption);
        if (locked)
            box->setEnabled(false);
        amounts->addWidget(label, row, column * 2);
        amounts->addWidget(box, row, column * 2 + 1);
        return box;
    };
    auto textBox = [&](const QString& caption, const QString& name, int column) {
        auto* label = new QLabel(caption, this);
        Nedo* box = newNedo(this, name);
        box->setProperty("Tag", caption);
        amounts->addWidget(label, row, column * 2);
        amounts->addWidget(box, row, column * 2 + 1);
        return box;
    };
    numTotalQuantity = amountBox(QStringLiteral("Total Quantity *"), QStringLiteral("numTotalQuantity"), 0, true);
    numGrossAmount = amountBox(QStringLiteral("Gross Amount *"), QStringLiteral("numGrossAmount"), 1);
    numNetAmount = amountBox(QStringLiteral("Net Amount *"), QStringLiteral("numNetAmount"), 2, true);
    ++row;
    strFreightBase = new QComboBox(this);
    strFreightBase->setObjectName(QStringLiteral("strFreightBase"));
    strFreightBase->addItems({ QStringLiteral("Per Kilometer"), QStringLiteral("Per Thousand") });
    strFreightBase->setCurrentIndex(-1);
    amounts->addWidget(new QLabel(QStringLiteral("Freight Base"), this), row, 0);
    amounts->addWidget(strFreightBase, row, 1);
    numFreightRate = amountBox(QStringLiteral("Freight Rate"), QStringLiteral("numFreightRate"), 1);
    numFreightAmount = amountBox(QStringLiteral("Freight Amount"), QStringLiteral("numFreightAmount"), 2);
    ++row;
    strTaxType = new QComboBox(this);
    strTaxType->setObjectName(QStringLiteral("strTaxType"));
    strTaxType->addItems({ QStringLiteral("NA"), QStringLiteral("VAT"), QStringLiteral("CST") });
    strTaxType->setCurrentIndex(0);
    amounts->addWidget(new QLabel(QStringLiteral("Tax"), this), row, 0);
    amounts->addWidget(strTaxType, row, 1);
    numTaxRate = amountBox(QStringLiteral("(Tax is calculate on total quantity)"), QStringLiteral("numTaxRate"), 1);
    numTaxAmount = amountBox(QStringLiteral("Tax Amount"), QStringLiteral("numTaxAmount"), 2, true);
    ++row;
    numDiscount = amountBox(QStringLiteral("Discount (if any)"), QStringLiteral("numDiscount"), 0);
    numCashReceived = amountBox(QStringLiteral("Amount Received"), QStringLiteral("numCashReceived"), 1);
    numBalance = amountBox(QStringLiteral("Balance of this bill"), QStringLiteral("numBalance"), 2, true);
    ++row;
    numReceiptNo = amountBox(QStringLiteral("&J Receipt No"), QStringLiteral("numReceiptNo"), 0);
    numReceiptNo->setDataType(Nedo::dtWholeNumber);
    strPaymentMode = newPikro(this, QStringLiteral("strPaymentMode"), QStringLiteral("Payment Mode"));
    amounts->addWidget(new QLabel(QStringLiteral("Payment Mode"), this), row, 2);
    amounts->addWidget(strPaymentMode, row, 3);
    strNaration = textBox(QStringLiteral("&K Narration"), QStringLiteral("strNaration"), 2);
    ++row;
    strLoadingBy = textBox(QStringLiteral("Loading By"), QStringLiteral("strLoadingBy"), 0);
    numLoadingRate = amountBox(QStringLiteral("Loading Rate"), QStringLiteral("numLoadingRate"), 1);
    numLoadingLabourAmt = amountBox(QStringLiteral("Loading Amount"), QStringLiteral("numLoadingLabourAmt"), 2, true);
    ++row;
    strUnloadingBy = textBox(QStringLiteral("Unloading By"), QStringLiteral("strUnloadingBy"), 0);
    numUnloadingRate = amountBox(QStringLiteral("Unloading Rate"), QStringLiteral("numUnloadingRate"), 1);
    numUnloadingLabourAmt
        = amountBox(QStringLiteral("Unloading Amount"), QStringLiteral("numUnloadingLabourAmt"), 2, true);

    for (Nedo* box :
        { numGrossAmount, numFreightRate, numFreightAmount, numTaxRate, numDiscount, numLoadingRate, numUnloadingRate })
        connect(box, &Nedo::lostFocus, this, &frmSaleVoucher::CalculateBillTotals);
    connect(numNetAmount, &Nedo::change, this, &frmSaleVoucher::numBalance_Refresh);
    connect(numCashReceived, &Nedo::change, this, &frmSaleVoucher::numBalance_Refresh);
    connect(numReceiptNo, &Nedo::lostFocus, this, &frmSaleVoucher::ShowBillSummary);
    connect(strLedgerName, &Pikro::lostFocus, this, &frmSaleVoucher::CalculateBillTotals);
    connect(strCity, &Pikro::change, this, &frmSaleVoucher::strCity_Change);
    connect(strTaxType, &QComboBox::currentIndexChanged, this, &frmSaleVoucher::CalculateBillTotals);

    fDetail = new FlexGrid(this);
    fDetail->setObjectName(QStringLiteral("fDetail"));
    fDetail->setCols(4);
    fDetail->setFixedRows(0);
    fDetail->setFixedCols(0);
    fDetail->setRows(0);
    fDetail->setMinimumHeight(90);

    auto* gridCaption = new QLabel(QStringLiteral("&H Item Details"), this);
    gridCaption->setObjectName(QStringLiteral("lblCaptions(17)"));
    lines = addDetailGrid(itemLines());
    fGrid_DSFOE = lines->grid();
    fGrid_DSFOE->setMinimumSize(700, 180);
    gridCaption->setBuddy(fGrid_DSFOE);
    GI = lines->inputs();
    strItemName_DSFOE = lines->pikro(QStringLiteral("strItemName_DSFOE"));
    strItemName_DSFOE->setSpaceSensitive(true);
    nedoGrdSrc_DSFOE = lines->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
    nedoGrdSrc_DSFOE->setDataType(Nedo::dtNumberDecimal);
    nedoGrdSrc_DSFOE->setAlignment(1);

    fgChakkaDet = new FlexGrid(this);
    fgChakkaDet->setObjectName(QStringLiteral("fgChakkaDet"));
    fgLoading_DSFOE = new FlexGrid(this);
    fgLoading_DSFOE->setObjectName(QStringLiteral("fgLoading_DSFOE"));
    fGUnloading_DSFOE = new FlexGrid(this);
    fGUnloading_DSFOE->setObjectName(QStringLiteral("fGUnloading_DSFOE"));
    for (FlexGrid* g : { fgChakkaDet, fgLoading_DSFOE, fGUnloading_DSFOE })
        g->setMinimumHeight(70);

    chkSendSms = new QCheckBox(QStringLiteral("Send SMS"), this);
    chkSendSms->setObjectName(QStringLiteral("chkSendSms"));
    strSMSMessage = new QPlainTextEdit(this);
    strSMSMessage->setObjectName(QStringLiteral("strSMSMessage"));
    strSMSMessage->setMaximumHeight(50);
    txtLog = new QPlainTextEdit(this);
    txtLog->setObjectName(QStringLiteral("txtLog"));
    txtLog->setReadOnly(true);
    txtLog->setMaximumHeight(50);

    extraLayout()->addWidget(gridCaption);
    extraLayout()->addWidget(fGrid_DSFOE, 1);
    auto* side = new QHBoxLayout;
    side->addWidget(fgChakkaDet, 1);
    side->addWidget(fgLoading_DSFOE, 1);
    side->addWidget(fGUnloading_DSFOE, 1);
    extraLayout()->addLayout(side);
    extraLayout()->addLayout(amounts);
    extraLayout()->addWidget(fDetail);
    auto* sms = new QHBoxLayout;
    sms->addWidget(chkSendSms);
    sms->addWidget(strSMSMessage, 1);
    sms->addWidget(txtLog, 1);
    extraLayout()->addLayout(sms);
    buildPrintButtons();

    // The item's unit, rate and type are copied before the grid takes the chosen item.
    connect(
        strItemName_DSFOE, &Pikro::keyPress, this, &frmSaleVoucher::strItemName_DSFOE_KeyPress, Qt::DirectConnection);
    connect(GI, &clsGridInputs::AddText, this, &frmSaleVoucher::GI_AddText, Qt::DirectConnection);
    connect(GI, &clsGridInputs::Change, this, &frmSaleVoucher::GI_Change);
    connect(GI, &clsGridInputs::OnHotKey, this, &frmSaleVoucher::GI_OnHotKey, Qt::DirectConnection);
}

// ------------------------------------------------------------------------------------ grids

void frmSaleVoucher::FormatEntryGrid()
{
    // The item grid is laid out by the template; the options show or hide its optional columns.
    lines->format();
    if (chkShowBreakageAndLoadedQty) {
        fGrid_DSFOE->setColWidth(colLoaded, 1000);
        fGrid_DSFOE->setColWidth(colBreakage, 1000);
    }
    if (chkShowFreightColumn)
        fGrid_DSFOE->setColWidth(colFreight, 900);
    FormatSideGrids();
}

void frmSaleVoucher::FormatSideGrids()
{
    fgChakkaDet->setRows(1);
    fgChakkaDet->setFixedRows(1);
    fgChakkaDet->setFixedCols(0);
    fgChakkaDet->setFormatString(QStringLiteral("Item | Chakka No | Quantity | Rora Waste"));
    fgChakkaDet->setRows(2);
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

void frmSaleVoucher::GI_AddText(int& /*Row*/, int& Col, QString& Text, bool& Cancel)
{
    // The order checks of a bill made against an order come with the order reference.
    if ((Col == colActQty || Col == colAmount) && vb::val(Text) == 0)
        Cancel = true;
}

void frmSaleVoucher::GI_Change()
{
    if (m_displaying)
        return;
    const int r = fGrid_DSFOE->row();
    const int c = fGrid_DSFOE->col();
    if (r >= fGrid_DSFOE->fixedRows() && r < fGrid_DSFOE->rows()) {
        auto cell = [&](int col) { return vb::val(fGrid_DSFOE->textMatrix(r, col)); };
        auto set = [&](int col, const QString& t) { fGrid_DSFOE->setTextMatrix(r, col, t); };
        if (!chkShowBreakageAndLoadedQty) {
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
    const QString item = fGrid_DSFOE->textMatrix(fGrid_DSFOE->row(), colItem);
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
    const double base = chkShowBreakageAndLoadedQty ? GI->Sum(colLoaded, 1, 2) : vb::val(numTotalQuantity->text());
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
    if (!chkShowFooterFreight) {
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
    if (!chkCalcuateFreightOnThousand) {
        numFreightAmount->setText(plain(distance * rate));
        return;
    }
    // Per that many items of the item last picked; nothing without one.
    const double units
        = strItemName_DSFOE->rows() > 0 ? vb::val(strItemName_DSFOE->textMatrix(strItemName_DSFOE->row(), 4)) : 0;
    if (units != 0)
        numFreightAmount->setText(plain(vb::val(numTotalQuantity->text()) * (rate / units) * distance));
}

void frmSaleVoucher::strCity_Change()
{
    // A new bill takes the city's freight: its rate, or the slab of its distance when the city
    // is charged by the kilometre.
    dblFreightRate = 0;
    if (recordShown() || strCity->text().isEmpty())
        return;
    const int r = strCity->row();
    if (r < 0 || r >= strCity->rows())
        return;
    dblFreightRate = strCity->textMatrix(r, 4).contains(QLatin1String("Kilometer"), Qt::CaseInsensitive)
        ? FreightRateForDistance(vb::val(strCity->textMatrix(r, 2)))
        : vb::val(strCity->textMatrix(r, 3));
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
    const int w = fDetail->width() * 15;
    fDetail->setColWidth(0, w * 26 / 100);
    fDetail->setColWidth(1, w * 22 / 100);
    fDetail->setColWidth(2, w * 26 / 100);
    fDetail->setColWidth(3, w * 22 / 100);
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
static QString nickAndName(const QString& source, const QString& name, const QString& rest, const QString& where = {})
{
    const QString filter = where.isEmpty() ? QString() : QStringLiteral(" AND ") + where;
    return QStringLiteral(
        "SELECT strNickName, %2, %3 FROM (SELECT strNickName, %2, %3 FROM %1 WHERE strNickName <> %2%4 "
        "UNION ALL SELECT %2 AS strNickName, %2, %3 FROM %1 WHERE 1 = 1%4) ORDER BY strNickName")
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
    FillLookupList(strPaymentMode,
        QStringLiteral("SELECT strLedgerName FROM Src_LedgerMaster WHERE strSecondaryGroupName IN ('Cash in Hand', "
                       "'Bank Accounts') ORDER BY strLedgerName"));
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
    FillLookupList(strVehicleNumber,
        nickAndName(QStringLiteral("Src_Vehicles"), QStringLiteral("strVehicleNo"),
            QStringLiteral("strDriverName, IsHired, numOpeningReading")),
        { .dataCol = 1 });
    FillLookupList(strDriverName,
        nickAndName(QStringLiteral("Src_LedgerMaster"), QStringLiteral("strLedgerName"),
            QStringLiteral("numLabourRate, numPerItems"), QStringLiteral("strSecondaryGroupName = 'Driver'")),
        { .dataCol = 1 });
}

void frmSaleVoucher::LoadBillOptions()
{
    auto on = [](const char* name) { return GetOption(QString::fromLatin1(name)).toDouble() != 0; };
    // The loaded quantity and breakage columns come with their editors and the bill options
    // window; until then Act Qty is typed.
    chkShowFreightColumn = on("chkShowFreightColumn");
    chkShowFooterFreight = on("chkShowFooterFreight");
    chkCalcuateFreightOnThousand = on("chkCalcuateFreightOnThousand");
    chkReceiptNoCompulsory = on("chkReceiptNoCompulsory");
    chkSendSms->setChecked(on("chkSendSms"));
}

void frmSaleVoucher::afterRecordsetsOpened()
{
    LoadBillOptions();
    VoucherEntryForm::afterRecordsetsOpened();
    FormatEntryGrid();
    ShowBillSummary();
}

void frmSaleVoucher::loadSideRows(const QVariant& key)
{
    db::Connection& cn = objADO->CmnConection();
    FormatSideGrids();
    auto fill = [&](FlexGrid* g, const QList<QVariantList>& rows) {
        if (rows.isEmpty())
            return;
        g->setRows(g->fixedRows() + int(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            for (int c = 0; c < rows[i].size(); ++c)
                g->setTextMatrix(g->fixedRows() + i, c, rows[i][c].toString());
    };
    fill(fgChakkaDet,
        cn.rows(QStringLiteral("SELECT strItemName, strChakkaNo, numQuantity, numRoraWaste FROM Invoice_Chakka_Details "
                               "WHERE numSaleVoucherNo = ? ORDER BY rowid"),
            { key }));
    fill(fgLoading_DSFOE,
        cn.rows(QStringLiteral(
                    "SELECT numSrNo, strLabourName, numLoadingRate, numTotalLabour, numLabourAmt FROM "
                    "InvoiceLoadingDetail WHERE numSaleVoucherNo = ? AND strLoading = 'Loading' ORDER BY numSrNo"),
            { key }));
    fill(fGUnloading_DSFOE,
        cn.rows(QStringLiteral("SELECT numSrNo, strLabourName, numLoadingRate, numTotalLabour, numLabourAmt FROM "
                               "InvoiceLoadingDetail WHERE numSaleVoucherNo = ? AND strLoading = 'UnLoading' ORDER BY "
                               "numSrNo"),
            { key }));
    const auto reading = cn.rows(QStringLiteral("SELECT numVoucherNo, numOldReading, numNewReading FROM "
                                                "HourBaseVehicleDetail WHERE numSaleVoucherNo = ?"),
        { key });
    ReadingVoucherNo = reading.isEmpty() ? -1 : reading[0][0].toInt();
    numOldReading->setText(reading.isEmpty() ? QString() : vb::cstr(reading[0][1]));
    numNewReading->setText(reading.isEmpty() ? QString() : vb::cstr(reading[0][2]));
    // A bill with a reading keeps it through a modification.
    if (!reading.isEmpty()) {
        numOldReading->setVisible(true);
        numNewReading->setVisible(true);
    }
}

void frmSaleVoucher::DisplayRecord()
{
    m_displaying = true;
    // The lists show the stored names without opening their tips.
    const QList<Pikro*> lists { strLedgerName, strCity, strVillage, strVehicleNumber, strDriverName, strPaymentMode };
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
    VoucherEntryForm::ClearEntryFields();
    strTaxType->setCurrentIndex(0);
    strFreightBase->setCurrentIndex(-1);
    numOldReading->setText(QString());
    numNewReading->setText(QString());
    numOldReading->setVisible(false);
    numNewReading->setVisible(false);
    ReadingVoucherNo = -1;
    dblFreightRate = 0;
    FormatEntryGrid();
    ShowBillSummary();
}

void frmSaleVoucher::LockDataControls(bool locked)
{
    VoucherEntryForm::LockDataControls(locked);
    strTaxType->setEnabled(!locked);
    strFreightBase->setEnabled(!locked);
}

QWidget* frmSaleVoucher::keyFocusTarget() const { return datDate; }

// ------------------------------------------------------------------------------------ checks and save

void frmSaleVoucher::refuseLine(int row, int col, const QString& message)
{
    ui::MsgBox::show(message, vbCritical | vbOKOnly, QStringLiteral("Error!"));
    fGrid_DSFOE->setRow(row);
    fGrid_DSFOE->setCol(col);
    fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
}

bool frmSaleVoucher::validateBeforeKeyCheck()
{
    // Chakka rows left partly filled are dropped; the grid keeps one line.
    for (int r = fgChakkaDet->rows() - 1; r >= fgChakkaDet->fixedRows(); --r) {
        bool partial = false;
        for (int c = 0; c < 4; ++c)
            partial = partial || fgChakkaDet->textMatrix(r, c).trimmed().isEmpty();
        if (!partial)
            continue;
        if (fgChakkaDet->rows() - fgChakkaDet->fixedRows() > 1)
            fgChakkaDet->removeItem(r);
        else
            for (int c = 0; c < fgChakkaDet->cols(); ++c)
                fgChakkaDet->setTextMatrix(r, c, QString());
    }
    // Lines are checked from the last up: of several faulty lines the lowest is reported.
    const int first = fGrid_DSFOE->fixedRows();
    for (int r = fGrid_DSFOE->rows() - 1; r >= first; --r) {
        if (fGrid_DSFOE->textMatrix(r, colItem).isEmpty())
            continue;
        auto v = [&](int c) { return vb::val(fGrid_DSFOE->textMatrix(r, c)); };
        if (v(colActQty) == 0)
            return refuseLine(r, colActQty, QStringLiteral("Enter Quantity")), false;
        if (fGrid_DSFOE->textMatrix(r, colUnit).trimmed().isEmpty())
            return refuseLine(r, colUnit, QStringLiteral("Enter Unit")), false;
        if (v(colRate) == 0)
            return refuseLine(r, colRate, QStringLiteral("Enter Rate")), false;
        if (v(colRatePer) == 0)
            return refuseLine(r, colRatePer, QStringLiteral("Enter Rate Per Items")), false;
        if (fGrid_DSFOE->textMatrix(r, colItemType).trimmed().isEmpty())
            return refuseLine(r, colItemType, QStringLiteral("Item Type is Empty")), false;
        if (v(colAmount) == 0)
            return refuseLine(r, colAmount, QStringLiteral("Enter Amount")), false;
    }
    // The stored figures are those of the lines as they stand now.
    numGrossAmount->setText(plain(GI->Sum(colAmount, 1, 2) - GI->Sum(colFreightAmt, 1, 2)));
    CalculateBillTotals();
    return true;
}

bool frmSaleVoucher::validateFields()
{
    if (strTaxType->currentText() == QLatin1String("NA") && vb::val(numTaxRate->text()) != 0) {
        ui::MsgBox::show(QStringLiteral("You cannot impose tax if Tax Type is 'NA'"), vbCritical | vbOKOnly,
            QStringLiteral("Error!"));
        numTaxRate->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (strLedgerName->text() == clsAccounts::GetReservedAccounts(0)
        && vb::val(numCashReceived->text()) != vb::val(numNetAmount->text())) {
        ui::MsgBox::show(QStringLiteral("In case of Cash Sale 'Cash Received' must be equal to 'Net Amount'."),
            vbCritical | vbOKOnly, QStringLiteral("Error!"));
        numCashReceived->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Without manual billing the bill number is the voucher number.
    strBillNo->setText(numSaleVoucherNo->text().remove(QLatin1Char(',')));
    if (!VoucherEntryForm::validateFields())
        return false;
    if (!numGatePassNo->text().trimmed().isEmpty() && !vb::isNumeric(numGatePassNo->text())) {
        ui::MsgBox::show(QStringLiteral("Only numeric Gate Pass No is acceptable."), vbCritical | vbOKOnly,
            QStringLiteral("Error!"));
        numGatePassNo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (objADO->DateIsInvalid(datDate, QStringLiteral("Invalid Date"), true, true))
        return false;
    SplitLabourAmounts();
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
    if (mode == SaveMode::Delete)
        return;
    WriteDetailRows(billNo);
    // The message goes once the bill is committed; a rollback or a deletion sends nothing.
    const QString recipients = strContactNos->text().trimmed();
    const QString message = strSMSMessage->toPlainText().trimmed();
    if (chkSendSms->isChecked() && !recipients.isEmpty() && !message.isEmpty())
        SendSmsAfterCommit(txtLog, message, recipients);
}
