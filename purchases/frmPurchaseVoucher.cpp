/*
 * Turns the lines and charges of a supplier's bill into its totals and readies them for saving.
 * GI_AddText keeps the quantity, rate and gross amount of a line in step; GI_Change sums the
 * lines, and CalculateBillAmounts carries the sum through subtotal, tax and rounding. Freight and
 * challan expenses are worked from a rate until the user types over them, which FreightTypedByHand
 * and OCAmountTypedByHand record. While m_displaying is set the charge and bill calculations stand
 * still, so showing a stored bill does not rework them. Validation works the challan expenses once
 * more, and beforeWriteMaster settles the stock mark.
 */
#include "purchases/frmPurchaseVoucher.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Field names of the line columns. The calculations and handlers reach a cell through lines->col
// with these, never by a fixed column number, so they have to stay equal to the names used in
// linesSetup.
const QString kItem = QStringLiteral("strItemNameOther");
const QString kQty = QStringLiteral("numActualPurchQuantity");
const QString kUnit = QStringLiteral("strUOM");
const QString kRate = QStringLiteral("numRate");
const QString kGross = QStringLiteral("numGrossAmount");

MasterEntryConfig purchaseConfig()
{
    // No save lock: two users' saves meet in the database's write lock, and the table's key
    // refuses a number saved twice.
    MasterEntryConfig c = lineVoucherConfig(QStringLiteral("frmPurchaseVoucher"), QStringLiteral("Purchase Voucher"),
        QStringLiteral("Purchase"), QStringLiteral("numPurchVoucherNo"), QStringLiteral("Voucher No"),
        QStringLiteral("List Of Purchase Vouchers"),
        QStringLiteral("numPurchVoucherNo AS numVoucherNo, strBillNo, datBillDate, strSupplierName, "
                       "numTotalGrossAmt, numFreight, strFreightType, numOtherCharges, numDiscount, strTaxType, "
                       "numTaxRate, numTaxAmount, strFreightCalcBase, numFreightRate, strOCRateBase, numOCRate, "
                       "numOCAmount, numRounding, numBillAmount, strNaration"));
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Bill No"), 1 },
        { QStringLiteral("Bill Date"), 2 }, { QStringLiteral("Purchased From"), 3 },
        { QStringLiteral("Total Gross Amount"), 4 }, { QStringLiteral("Freight Type"), 6 },
        { QStringLiteral("Freight"), 5 }, { QStringLiteral("Other Charges"), 7 }, { QStringLiteral("Discount"), 8 },
        { QStringLiteral("Tax Type"), 9 }, { QStringLiteral("Tax Rate"), 10 }, { QStringLiteral("Tax Amount"), 11 },
        { QStringLiteral("Bill Amount"), 12 }, { QStringLiteral("Naration"), 13 } };
    // These are the object names given to the controls in buildUi. The total and the bill amount
    // are disabled boxes the user cannot fill: they get their values from GI_Change and
    // CalculateBillAmounts.
    c.requiredFields = { QStringLiteral("numPurchVoucherNo"), QStringLiteral("strBillNo"),
        QStringLiteral("datBillDate"), QStringLiteral("strSupplierName"), QStringLiteral("numTotalGrossAmt"),
        QStringLiteral("strFreightType"), QStringLiteral("strTaxType"), QStringLiteral("numBillAmount") };
    c.noTipWhileDisplaying = { QStringLiteral("strSupplierName") };
    // The name has to match the object name buildUi gives the options frame.
    c.escHidesFirst = { QStringLiteral("frameOptions") };
    c.movementSource = QStringLiteral("Purchase");
    c.saveLock = false;
    return c;
}

// The unit is required but has no editor: choosing the item brings it, through
// strItemNameOther_DSFOE_KeyPress. The gross amount has one here, which applyGrossAmountStop takes
// away unless the option asks for it.
DetailGridSetup linesSetup()
{
    using C = DetailColumn;
    // Quantity, rate and gross amount share one number editor, so what makeNumberBox sets on it in
    // buildUi holds for all three columns.
    const QString number = QStringLiteral("nedoGrdSrc_DSFOE");
    return lineGridSetup({ .table = QStringLiteral("PurchaseDetails"),
        .keyField = QStringLiteral("numPurchVoucherNo"),
        .orderBy = QStringLiteral("numSrNo"),
        .columns = {
            serialColumn(QStringLiteral(">Sr"), 5.42803970223325),
            { .field = kItem, .heading = QStringLiteral("<Item Name"), .width = 37.2208436724566,
                .editor = C::PikroEditor, .editorName = QStringLiteral("strItemNameOther_DSFOE"), .required = true },
            { .field = kQty, .heading = QStringLiteral(">Quantity"), .format = QStringLiteral("#0.00"),
                .width = 12.4069478908189, .editor = C::NedoEditor, .editorName = number, .required = true },
            { .field = kUnit, .heading = QStringLiteral("<Unit"), .width = 9.15012406947891, .required = true },
            { .field = kRate, .heading = QStringLiteral(">Rate"), .format = QStringLiteral("#0.00"),
                .width = 11.3213399503722, .editor = C::NedoEditor, .editorName = number, .required = true },
            { .field = kGross, .heading = QStringLiteral(">Gross Amount"), .format = QStringLiteral("#0.00"),
                .width = 19.3858560794045, .editor = C::NedoEditor, .editorName = number, .required = true },
        } });
}

// True while the control (or the box inside it) holds the focus: a change the user typed.
bool isActive(const QWidget* control)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && (focus == control || control->isAncestorOf(focus));
}

QComboBox* choiceList(QWidget* parent, const QString& name, const QString& tag, const QStringList& items)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(false);
    list->addItems(items);
    // Qt selects the first item when items are added to an empty list, so the choice is taken back
    // here. A list then stays at index -1 until the user, a record or ClearEntryFields chooses.
    list->setCurrentIndex(-1);
    list->setProperty("Tag", tag);
    return list;
}

}

AmountBox::AmountBox(QWidget* parent)
    : Nedo(parent)
{
}

// The exact value is given only while the box still shows what setText left in it. If 1234.567 is
// displayed as 1234.57, the answer is 1234.567; once the user types 1300, the display differs from
// m_shown and the typed text is the answer.
QString AmountBox::text() const
{
    const QString shown = Nedo::text();
    return !m_exact.isEmpty() && shown == m_shown ? m_exact : shown;
}

void AmountBox::setText(const QString& text)
{
    Nedo::setText(text);
    // Read back after the base has laid the text out, because text() compares displays, not the
    // text passed in.
    m_shown = Nedo::text();
    const QString plain = QString(text).remove(QLatin1Char(',')).trimmed();
    bool number = false;
    plain.toDouble(&number);
    m_exact = number ? plain : QString();
}

// Holds a value saved with the bill that has no box on the screen, such as the automatic naration.
// It is a named child widget like the visible fields, and the form owns it as its parent.
StoredText::StoredText(QWidget* parent, const QString& name, int maxLength)
    : QWidget(parent)
    , m_maxLength(maxLength)
{
    setObjectName(name);
    // Hidden explicitly, since Qt shows a child along with its parent unless the child was hidden
    // by a call of its own.
    hide();
}

frmPurchaseVoucher::frmPurchaseVoucher(QWidget* parent)
    : LineVoucherForm(purchaseConfig(), QStringLiteral("Purchase"), parent)
{
    // The order matters: the controls first, then the option boxes, then the load and the
    // formatting, because applyGrossAmountStop reads chkStopCursoronGrossAmount each time the
    // lines are formatted.
    buildUi();
    // The options as last chosen; setting them here writes nothing back.
    chkStopCursoronGrossAmount->setChecked(vb::val(GetOption(QStringLiteral("chkStopCursoronGrossAmount"))) != 0);
    chkStopFreightRate->setChecked(vb::val(GetOption(QStringLiteral("chkStopFreightRate"))) != 0);
    Form_Load();
    FormatEntryGrid();
}

frmPurchaseVoucher::~frmPurchaseVoucher() = default;

void frmPurchaseVoucher::buildUi()
{
    numPurchVoucherNo = addVoucherNoField(0);
    strBillNo = addNedoField(1, QStringLiteral("&1 Bill No *"), QStringLiteral("strBillNo"), QStringLiteral("Bill No"),
        50, true, Nedo::dtProperCase);
    datBillDate = addNedoField(2, QStringLiteral("&2 Bill Date *"), QStringLiteral("datBillDate"),
        QStringLiteral("Bill Date"), 10, true, Nedo::dtDate);
    datBillDate->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    datBillDate->setText(datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
    setWorkingDayBox(datBillDate);
    strSupplierName = newPikro(this, QStringLiteral("strSupplierName"), QStringLiteral("Purchased From"));
    addFieldRow(3, QStringLiteral("&3 Purchased From *"), strSupplierName);

    addLines(linesSetup(), QSize(440, 200), 4, QStringLiteral("&A  Item Details"));
    strItemNameOther_DSFOE = lines->pikro(QStringLiteral("strItemNameOther_DSFOE"));
    strItemNameOther_DSFOE->setSpaceSensitive(true);
    nedoGrdSrc_DSFOE = lines->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
    makeNumberBox(nedoGrdSrc_DSFOE);

    // The boxes under the lines come last in the tab order, after the amounts: each is placed
    // beside its caption here and given its tab stop below.
    const auto underTheLines = [this](int captionIndex, const QString& caption, QWidget* control) {
        // The row is added with its caption alone; the buddy link lets the caption's shortcut key
        // reach the control although it is placed separately.
        QLabel* label = addFieldRow(captionIndex, caption, nullptr);
        label->setBuddy(control);
        int row = 0, column = 0, rows = 0, columns = 0;
        // addFieldRow decides the row, so it is looked up from the caption; the control then goes
        // into column 1 of that same row.
        fieldsLayout()->getItemPosition(fieldsLayout()->indexOf(label), &row, &column, &rows, &columns);
        fieldsLayout()->addWidget(control, row, 1);
    };
    const auto box = [](Nedo* b, const QString& tag, int maxLength) {
        b->setMaxLength(maxLength);
        b->setProperty("Tag", tag);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return b;
    };
    datNxtOrderDate
        = box(newNedo(this, QStringLiteral("datNxtOrderDate"), Nedo::dtDate), QStringLiteral("Next Order Date"), 10);
    datNxtOrderDate->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    underTheLines(40, QStringLiteral("Next Order Date"), datNxtOrderDate);
    strUnloadLocation = newPikro(this, QStringLiteral("strUnloadLocation"), QStringLiteral("Unload Location"));
    strUnloadLocation->setAllowZeroLengthString(true);
    underTheLines(41, QStringLiteral("Unload Location"), strUnloadLocation);
    strNaration
        = box(newNedo(this, QStringLiteral("strNaration"), Nedo::dtProperCase), QStringLiteral("Naration"), 255);
    underTheLines(42, QStringLiteral("&9 Naration"), strNaration);
    strAutoNaration = new StoredText(this, QStringLiteral("strAutoNaration"), 200);
    strStockFinished = new StoredText(this, QStringLiteral("strStockFinished"), 50);

    // The amounts, a column on the right.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("frameAmounts"));
    auto* g = new QGridLayout(panel);
    g->setContentsMargins(0, 0, 0, 0);
    // The grid row being filled. The caption helper uses it without advancing it; the last widget
    // placed on a row does that with row++, so a caption has to come before that widget.
    int row = 0;
    // The boxes are created with the form as parent, but adding them to the panel's layout makes
    // the panel their parent, as Qt layouts do. The form's pointers stay valid.
    auto amountBox = [this](const QString& name, const QString& tag = {}) {
        Nedo* box = new AmountBox(this);
        box->setObjectName(name);
        // Loaded from an empty bag before anything else is set, so the data type and the number
        // settings that follow have the last word.
        box->readProperties(ui::PropertyBag());
        box->setDataType(Nedo::dtNumberDecimal);
        makeNumberBox(box);
        box->setMinimumWidth(110);
        if (!tag.isEmpty())
            box->setProperty("Tag", tag);
        return box;
    };
    auto caption = [&](int index, const QString& text) {
        QLabel* label = makeCaption(index, text);
        g->addWidget(label, row, 0);
        return label;
    };

    numTotalGrossAmt = amountBox(QStringLiteral("numTotalGrossAmt"), QStringLiteral("Total Gross Amount"));
    // Disabled because it is the sum of the lines; GI_Change writes it. The subtotal, tax amount
    // and bill amount below are disabled for the same reason and written by CalculateBillAmounts.
    numTotalGrossAmt->setEnabled(false);
    caption(5, QStringLiteral("Total Gross Amount *"));
    g->addWidget(numTotalGrossAmt, row++, 2);

    // The calculations test the index, not the text: 0 is Quantity, and any other index counts on
    // the gross amount. Reordering the items would change what a rate means. The challan base
    // works the same way.
    strFreightCalcBase = choiceList(this, QStringLiteral("strFreightCalcBase"), QStringLiteral("Freight Base"),
        { QStringLiteral("Quantity"), QStringLiteral("Amount") });
    numFreightRate = amountBox(QStringLiteral("numFreightRate"));
    // CalculateBillAmounts takes index 0 as Included. Excluded and no choice at all are treated
    // alike there.
    strFreightType = choiceList(this, QStringLiteral("strFreightType"), QStringLiteral("Freight Type"),
        { QStringLiteral("Included"), QStringLiteral("Excluded") });
    numFreight = amountBox(QStringLiteral("numFreight"));
    // The freight on two rows (its base, then rate and type), so the bill fits a wide screen's work area.
    caption(6, QStringLiteral("&4 Freight"))->setBuddy(strFreightCalcBase);
    g->addWidget(strFreightCalcBase, row++, 1);
    auto* rateLabel = new QLabel(QStringLiteral("Freight Rate"), panel);
    rateLabel->setObjectName(QStringLiteral("lblFreightRate"));
    g->addWidget(rateLabel, row, 0);
    auto* freightRow = new QHBoxLayout;
    freightRow->addWidget(numFreightRate);
    freightRow->addWidget(strFreightType);
    g->addLayout(freightRow, row, 1);
    g->addWidget(numFreight, row++, 2);

    strLoadingBy = newPikro(this, QStringLiteral("strLoadingBy"), QStringLiteral("Loading By"));
    strLoadingBy->setAllowZeroLengthString(true);
    numLoadingAmt = amountBox(QStringLiteral("numLoadingAmt"));
    caption(7, QStringLiteral("&5 Loading"))->setBuddy(strLoadingBy);
    g->addWidget(strLoadingBy, row, 1);
    g->addWidget(numLoadingAmt, row++, 2);
    strUnloadingBy = newPikro(this, QStringLiteral("strUnloadingBy"), QStringLiteral("Unloading By"));
    strUnloadingBy->setAllowZeroLengthString(true);
    numUnLoadingAmt = amountBox(QStringLiteral("numUnLoadingAmt"));
    caption(8, QStringLiteral("&6 Unloading"))->setBuddy(strUnloadingBy);
    g->addWidget(strUnloadingBy, row, 1);
    g->addWidget(numUnLoadingAmt, row++, 2);

    strOCRateBase = choiceList(this, QStringLiteral("strOCRateBase"), QStringLiteral("Challan Base"),
        { QStringLiteral("Quantity"), QStringLiteral("Amount") });
    numOCRate = amountBox(QStringLiteral("numOCRate"));
    numOCAmount = amountBox(QStringLiteral("numOCAmount"));
    caption(9, QStringLiteral("&7 Challan Expenses"))->setBuddy(strOCRateBase);
    auto* ocRow = new QHBoxLayout;
    ocRow->addWidget(strOCRateBase);
    ocRow->addWidget(numOCRate);
    g->addLayout(ocRow, row, 1);
    g->addWidget(numOCAmount, row++, 2);

    numOtherCharges = amountBox(QStringLiteral("numOtherCharges"));
    caption(10, QStringLiteral("&8 Other Charges"))->setBuddy(numOtherCharges);
    g->addWidget(numOtherCharges, row++, 2);
    numDiscount = amountBox(QStringLiteral("numDiscount"));
    caption(11, QStringLiteral("&9 Discount"))->setBuddy(numDiscount);
    g->addWidget(numDiscount, row++, 2);
    numSubTotal = amountBox(QStringLiteral("numSubTotal"));
    numSubTotal->setEnabled(false);
    caption(12, QStringLiteral("Sub Total"));
    g->addWidget(numSubTotal, row++, 2);

    strTaxType = choiceList(this, QStringLiteral("strTaxType"), QStringLiteral("Tax Type"),
        { QStringLiteral("VAT"), QStringLiteral("CST"), QStringLiteral("Tax Free"), QStringLiteral("Exempted"),
            QStringLiteral("NA") });
    numTaxRate = amountBox(QStringLiteral("numTaxRate"));
    numTaxAmount = amountBox(QStringLiteral("numTaxAmount"));
    numTaxAmount->setEnabled(false);
    caption(13, QStringLiteral("&A Tax Type *"))->setBuddy(strTaxType);
    auto* taxRow = new QHBoxLayout;
    taxRow->addWidget(strTaxType);
    taxRow->addWidget(numTaxRate);
    g->addLayout(taxRow, row, 1);
    g->addWidget(numTaxAmount, row++, 2);

    numRounding = amountBox(QStringLiteral("numRounding"));
    // numRounding_GotFocus rounds the bill down, so the figure it puts here is zero or negative,
    // such as -0.40 for a bill of 1180.40.
    numRounding->setAllowNegativeNumbers(true);
    caption(14, QStringLiteral("Rounding (+/-)"))->setBuddy(numRounding);
    g->addWidget(numRounding, row++, 2);
    numBillAmount = amountBox(QStringLiteral("numBillAmount"), QStringLiteral("Bill Amount"));
    numBillAmount->setEnabled(false);
    caption(15, QStringLiteral("Bill Amount *"));
    g->addWidget(numBillAmount, row++, 2);
    // The amounts without a tag of their own are named by their captions when a paste is refused.
    const QList<QPair<Nedo*, QString>> named
        = { { numFreightRate, QStringLiteral("Freight Rate") }, { numFreight, QStringLiteral("Freight") },
              { numLoadingAmt, QStringLiteral("Loading") }, { numUnLoadingAmt, QStringLiteral("Unloading") },
              { numOCRate, QStringLiteral("Challan Rate") }, { numOCAmount, QStringLiteral("Challan Expenses") },
              { numOtherCharges, QStringLiteral("Other Charges") }, { numDiscount, QStringLiteral("Discount") },
              { numSubTotal, QStringLiteral("Sub Total") }, { numTaxRate, QStringLiteral("Tax Rate") },
              { numTaxAmount, QStringLiteral("Tax Amount") }, { numRounding, QStringLiteral("Rounding") } };
    for (const auto& [box, name] : named)
        box->setRefusalCaption(name);
    // The empty row after the last amount takes the spare height, which keeps the amounts together
    // at the top.
    g->setRowStretch(row, 1);
    // The panel spans the rows the field layout has at this moment, so the header, the lines and
    // the boxes under them have to be added before this call.
    fieldsLayout()->addWidget(panel, 0, 2, fieldsLayout()->rowCount(), 1);
    fieldsLayout()->setColumnStretch(1, 3);
    fieldsLayout()->setColumnStretch(2, 2);

    // Tab order: header, lines, amounts, then the boxes under the lines.
    for (QWidget* w : QList<QWidget*> { strFreightCalcBase, numFreightRate, strFreightType, numFreight, strLoadingBy,
             numLoadingAmt, strUnloadingBy, numUnLoadingAmt, strOCRateBase, numOCRate, numOCAmount, numOtherCharges,
             numDiscount, strTaxType, numTaxRate, numRounding, datNxtOrderDate, strUnloadLocation, strNaration })
        addTabStop(w);

    // The options, a floating frame under their button.
    cmdOptions = new QPushButton(QStringLiteral("Options >>"), this);
    cmdOptions->setObjectName(QStringLiteral("cmdOptions"));
    fieldsLayout()->addWidget(cmdOptions, 0, 3, Qt::AlignTop);
    // A child of the form that is put in no layout, so it can lie over the other controls;
    // cmdOptions_Click places it.
    frameOptions = new QFrame(this);
    frameOptions->setObjectName(QStringLiteral("frameOptions"));
    frameOptions->setAutoFillBackground(true);
    auto* o = new QVBoxLayout(frameOptions);
    // The dialog's face (dressed at load) lies under the options, outside the layout.
    auto* face = new QLabel(frameOptions);
    face->setObjectName(QStringLiteral("lblOptions"));
    face->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblOptions.append(face);
    chkStopCursoronGrossAmount = new QCheckBox(QStringLiteral("Stop Cursor on Gross Amount"), frameOptions);
    chkStopCursoronGrossAmount->setObjectName(QStringLiteral("chkStopCursoronGrossAmount"));
    o->addWidget(chkStopCursoronGrossAmount);
    chkStopFreightRate = new QCheckBox(QStringLiteral("Do not add freight on Excluding"), frameOptions);
    chkStopFreightRate->setObjectName(QStringLiteral("chkStopFreightRate"));
    o->addWidget(chkStopFreightRate);
    cmdOptionsOK = new QPushButton(QStringLiteral("OK"), frameOptions);
    cmdOptionsOK->setObjectName(QStringLiteral("cmdOptionsOK"));
    o->addWidget(cmdOptionsOK, 0, Qt::AlignRight);
    frameOptions->hide();
    // Dressed as the filter frame is, in the main window's dialog colour.
    addFloatingDialog(lblOptions, frameOptions, QStringLiteral(" Options"), { 225, 225, 225 });

    connect(cmdOptions, &QPushButton::clicked, this, &frmPurchaseVoucher::cmdOptions_Click);
    connect(cmdOptionsOK, &QPushButton::clicked, this, &frmPurchaseVoucher::cmdOptionsOK_Click);
    // Only a click writes the option: setting the box from code saves nothing.
    connect(
        chkStopCursoronGrossAmount, &QCheckBox::clicked, this, &frmPurchaseVoucher::chkStopCursoronGrossAmount_Click);
    connect(chkStopFreightRate, &QCheckBox::clicked, this, &frmPurchaseVoucher::chkStopFreightRate_Click);

    // The change signal also comes when setAmount writes the box. Only a change made while the box
    // holds the focus marks the freight as typed, and from then on CalculateFreight leaves it
    // alone until ClearEntryFields. The challan expenses follow the same rule.
    connect(numFreight, &Nedo::change, this, [this] {
        if (isActive(numFreight))
            FreightTypedByHand = true;
    });
    connect(numOCAmount, &Nedo::change, this, [this] {
        if (isActive(numOCAmount))
            OCAmountTypedByHand = true;
    });
    // With a rate above 0 the freight is worked out, so Tab skips its box and only a click enters
    // it to override the figure. With a rate of 0 or none, Tab stops there for the amount to be
    // typed.
    connect(numFreightRate, &Nedo::change, this, [this] {
        if (isActive(numFreightRate))
            numFreight->setFocusPolicy(amount(numFreightRate) <= 0 ? Qt::StrongFocus : Qt::ClickFocus);
    });
    connect(numOCRate, &Nedo::change, this, [this] {
        if (isActive(numOCRate))
            numOCAmount->setFocusPolicy(amount(numOCRate) <= 0 ? Qt::StrongFocus : Qt::ClickFocus);
    });
    connect(numFreightRate, &Nedo::lostFocus, this, &frmPurchaseVoucher::CalculateFreight);
    // QComboBox emits activated only for a choice the user makes, so setting the index from code,
    // as ClearEntryFields does, starts no calculation.
    connect(strFreightCalcBase, &QComboBox::activated, this, &frmPurchaseVoucher::CalculateFreight);
    connect(numOCRate, &Nedo::lostFocus, this, &frmPurchaseVoucher::CalculateChallanExpenses);
    connect(strOCRateBase, &QComboBox::activated, this, &frmPurchaseVoucher::CalculateChallanExpenses);
    // These boxes feed the bill directly, so leaving one reworks it. The rates go through their
    // own calculation first, which ends in the same call.
    for (Nedo* box : { numFreight, numOCAmount, numOtherCharges, numDiscount, numRounding })
        connect(box, &Nedo::lostFocus, this, &frmPurchaseVoucher::CalculateBillAmounts);
    connect(strFreightType, &QComboBox::activated, this, &frmPurchaseVoucher::CalculateBillAmounts);
    // The tax type has no handler of its own: its effect comes through this box, which fetches the
    // type's rate on entry and reworks the bill on leaving.
    connect(numTaxRate, &Nedo::gotFocus, this, &frmPurchaseVoucher::numTaxRate_GotFocus);
    connect(numTaxRate, &Nedo::lostFocus, this, &frmPurchaseVoucher::numTaxRate_LostFocus);
    connect(numRounding, &Nedo::gotFocus, this, &frmPurchaseVoucher::numRounding_GotFocus);
    // An amount without an agent has no meaning, so clearing the name clears the amount too. The
    // bill needs no rework here, because CalculateBillAmounts counts neither loading nor
    // unloading.
    connect(strLoadingBy, &Pikro::lostFocus, this, [this] {
        if (!strLoadingBy->locked() && strLoadingBy->text().trimmed().isEmpty())
            numLoadingAmt->setText(QString());
    });
    connect(strUnloadingBy, &Pikro::lostFocus, this, [this] {
        if (!strUnloadingBy->locked() && strUnloadingBy->text().trimmed().isEmpty())
            numUnLoadingAmt->setText(QString());
    });

    // The form's handlers run before the grid inputs' own (which listen from the first formatting).
    connect(strItemNameOther_DSFOE, &Pikro::keyPress, this, &frmPurchaseVoucher::strItemNameOther_DSFOE_KeyPress,
        Qt::DirectConnection);
    // Direct, as the handler takes its arguments by reference and has to run before the emit
    // returns.
    connect(GI, &clsGridInputs::AddText, this, &frmPurchaseVoucher::GI_AddText, Qt::DirectConnection);
    connect(GI, &clsGridInputs::Change, this, &frmPurchaseVoucher::GI_Change);
}

QWidget* frmPurchaseVoucher::keyFocusTarget() const { return strBillNo; }

// The amount a box stands for: a computed one at full precision (AmountBox).
double frmPurchaseVoucher::amount(const Nedo* box) const { return vb::val(box->property("Text").toString()); }

// A box already showing the amount is left alone: setting it lays its text out again. Money is
// kept at paise, so the stored tax, rounding and bill balance as the ledgers count them.
void frmPurchaseVoucher::setAmount(Nedo* box, double value)
{
    // Rounded before the comparison, so the value tested is the one that would be written: 12.3456
    // becomes 12.35, and a box already holding 12.35 is left alone.
    value = vb::roundPaise(value);
    const QString shown = box->property("Text").toString();
    // A blank box is written even when the value is 0, since read as a number it would pass for 0
    // already and stay blank.
    if (!shown.trimmed().isEmpty() && vb::val(shown) == value)
        return;
    box->setProperty("Text", vb::cstr(value));
}

// ---------------------------------------------------------------------------------------------
// Amounts

void frmPurchaseVoucher::CalculateBillAmounts()
{
    // Loading a record sets the fields one after another; reworking the bill halfway would mix new
    // figures with those of the record shown before.
    if (m_displaying)
        return;
    // Example: gross 1000, other charges 50, discount 100 and challan expenses 30 give 980.
    // Excluded freight of 120 makes it 1100, tax at 12.5 percent adds 137.50, and a rounding of
    // -0.50 takes the bill from 1237.50 to 1237.00.
    double sub = amount(numTotalGrossAmt) + amount(numOtherCharges) - amount(numDiscount) + amount(numOCAmount);
    // Freight already included in the price must not be counted again. Excluded freight is added,
    // unless the option to leave it out is ticked.
    const bool included = strFreightType->currentIndex() == 0;
    if (!included && !chkStopFreightRate->isChecked())
        sub += amount(numFreight);
    setAmount(numSubTotal, sub);
    // Each step reads back the box written just before it, so the tax is taken on the subtotal as
    // rounded to paise and the stored figures add up. The steps cannot change places.
    setAmount(numTaxAmount, amount(numSubTotal) * amount(numTaxRate) / 100);
    setAmount(numBillAmount, amount(numSubTotal) + amount(numTaxAmount));
    // Adds the rounding to the bill the line above has just set afresh. Without that line each
    // call would add the rounding once more.
    setAmount(numBillAmount, amount(numBillAmount) + amount(numRounding));
}

void frmPurchaseVoucher::CalculateFreight()
{
    // A locked rate box means the bill is not open for entry, so neither the freight nor the bill
    // is touched.
    if (m_displaying || numFreightRate->locked())
        return;
    if (!FreightTypedByHand) {
        const double rate = amount(numFreightRate);
        // On Quantity the rate is money per unit: 2 on 150 units gives 300. Otherwise it is a
        // percentage of the gross amount: 2 on 15000 also gives 300.
        setAmount(numFreight,
            strFreightCalcBase->currentIndex() == 0 ? rate * GI->Sum(lines->col(kQty), 1, 2)
                                                    : rate * GI->Sum(lines->col(kGross), 1, 2) / 100);
    }
    // Run even when the freight was typed by hand and is left as it is, so the bill still follows
    // it.
    CalculateBillAmounts();
}

void frmPurchaseVoucher::CalculateChallanExpenses()
{
    if (m_displaying || numOCRate->locked())
        return;
    if (!OCAmountTypedByHand) {
        const double rate = amount(numOCRate);
        // Worked as the freight is: rate times total quantity, or rate percent of total gross.
        // With a rate of 1.5, 200 units give 300 and a gross of 20000 gives 300.
        setAmount(numOCAmount,
            strOCRateBase->currentIndex() == 0 ? rate * GI->Sum(lines->col(kQty), 1, 2)
                                               : rate * GI->Sum(lines->col(kGross), 1, 2) / 100);
    }
    CalculateBillAmounts();
}

// Entering the rounding makes the bill whole, once: a rounding already given stays.
void frmPurchaseVoucher::numRounding_GotFocus()
{
    if (numRounding->locked() || amount(numRounding) != 0)
        return;
    // Brings the bill up to date while the rounding is still 0, so the fraction taken next is that
    // of the unrounded bill.
    CalculateBillAmounts();
    const double bill = amount(numBillAmount);
    // Always downwards: a bill of 1237.50 gets -0.50 and becomes 1237.00, and one of 1237.90 gets
    // -0.90. A whole bill gets 0. The call after it puts the rounding into the bill.
    setAmount(numRounding, std::floor(bill) - bill);
    CalculateBillAmounts();
}

// A new bill takes the rate last typed for its tax type, in place of whatever the box held (with
// no type chosen, none). A saved bill under modification keeps its own rate, none included:
// passing the box must not change a stored bill.
void frmPurchaseVoucher::numTaxRate_GotFocus()
{
    if (numTaxRate->locked() || recordShown())
        return;
    const QString type = strTaxType->currentIndex() < 0 ? QString() : strTaxType->currentText();
    // Rates are kept per tax type under keys such as VAT_Rate, the same keys numTaxRate_LostFocus
    // writes. The two have to build them alike.
    numTaxRate->setText(GetOption(type + QStringLiteral("_Rate")));
}

void frmPurchaseVoucher::numTaxRate_LostFocus()
{
    if (numTaxRate->locked())
        return;
    CalculateBillAmounts();
    // Saved only with a type chosen, so no rate is stored under a key without one. This also runs
    // for a saved bill being modified, and its rate is then the one the next new bill of that type
    // starts with.
    if (strTaxType->currentIndex() >= 0)
        SaveOption(strTaxType->currentText() + QStringLiteral("_Rate"), numTaxRate->text());
}

// ---------------------------------------------------------------------------------------------
// Options

void frmPurchaseVoucher::cmdOptions_Click()
{
    if (frameOptions->isVisible()) {
        frameOptions->hide();
        cmdOptions->setText(QStringLiteral("Options >>"));
        return;
    }
    const QPoint below = cmdOptions->mapTo(this, QPoint(cmdOptions->width(), cmdOptions->height()));
    // Lines the frame's right edge up with the button's, one pixel below it. With the button
    // ending at 900 and a frame 240 wide, the frame starts at 660; if that came out negative, it
    // starts at the form's left edge instead.
    frameOptions->move(std::max(0, below.x() - frameOptions->width()), below.y() + 1);
    frameOptions->show();
    // The frame shares its parent with the other controls, so it has to be lifted above them to be
    // seen whole.
    frameOptions->raise();
    cmdOptions->setText(QStringLiteral("Options <<"));
}

void frmPurchaseVoucher::cmdOptionsOK_Click() { frameOptions->hide(); }

void frmPurchaseVoucher::chkStopCursoronGrossAmount_Click()
{
    SaveOption(QStringLiteral("chkStopCursoronGrossAmount"),
        chkStopCursoronGrossAmount->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // The option takes effect through the formatting, which sets up the column editors again.
    // GI_Change follows so that the total and the bill agree with what the grid then holds.
    FormatEntryGrid();
    GI_Change();
}

void frmPurchaseVoucher::chkStopFreightRate_Click()
{
    SaveOption(QStringLiteral("chkStopFreightRate"),
        chkStopFreightRate->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---------------------------------------------------------------------------------------------
// Lines

void frmPurchaseVoucher::FormatEntryGrid()
{
    // Formatting gives every column the editor named in linesSetup, the gross amount included, so
    // the option has to be applied again after each format.
    lines->format();
    applyGrossAmountStop();
}

void frmPurchaseVoucher::applyGrossAmountStop()
{
    // Ticked, the cursor stops on the gross amount because the column keeps its editor. Unticked,
    // the column gets a null editor, and the gross comes from quantity times rate alone.
    if (!chkStopCursoronGrossAmount->isChecked())
        GI->SetUnset_IC(1, lines->col(kGross), nullptr);
}

void frmPurchaseVoucher::GI_AddText(int& Row, int& Col, QString& Text, bool& /*Cancel*/)
{
    const double typed = vb::val(Text.remove(QLatin1Char(',')));
    // Reads the other cells of the line. For the column being entered the handler uses typed
    // instead, as the new text is still on its way to the cell.
    auto cell = [&](const QString& field) { return vb::val(fGrid_DSFOE->textMatrix(Row, lines->col(field))); };
    auto put = [&](const QString& field, double v) {
        fGrid_DSFOE->setTextMatrix(Row, lines->col(field), vb::format(v, QStringLiteral("0.00")));
    };
    // Quantity 12 at rate 50 gives a gross of 600; typing 630 as the gross then turns the rate
    // into 52.50. A rate is worked back only for a quantity above 0, which avoids dividing by
    // zero. It keeps two decimals, so a gross of 100 for 3 units gives 33.33 and the gross is not
    // recalculated from it.
    if (Col == lines->col(kQty))
        put(kGross, typed * cell(kRate));
    else if (Col == lines->col(kRate))
        put(kGross, typed * cell(kQty));
    else if (Col == lines->col(kGross) && cell(kQty) > 0)
        put(kRate, typed / cell(kQty));
}

void frmPurchaseVoucher::GI_Change()
{
    // The total has to be written first, because CalculateBillAmounts reads it from the box and
    // not from the lines.
    setAmount(numTotalGrossAmt, GI->Sum(lines->col(kGross), 1, 2));
    CalculateBillAmounts();
}

// A stock head chosen brings its unit.
void frmPurchaseVoucher::strItemNameOther_DSFOE_KeyPress(int& KeyAscii)
{
    // The unit is selected along with the item names in FillLookupLists; dropping strUOM from that
    // query would leave the required unit column without a source.
    unitFromItem(KeyAscii, strItemNameOther_DSFOE, kUnit);
}

void frmPurchaseVoucher::FillLookupLists()
{
    // The user searches by nick name, while dataCol 1 points at the second selected column, the
    // ledger name. The item and agent lists are built the same way, so the first two columns of
    // these queries have to keep their places.
    FillLookupList(strSupplierName,
        QStringLiteral("SELECT strNickName, strLedgerName FROM Src_LedgerMaster WHERE strSecondaryGroupName IN "
                       "('Sundry Debtors', 'Cash in Hand', 'Bank Accounts', 'Sundry Creditors') ORDER BY strNickName "
                       "COLLATE UPPERCODE"),
        { .dataCol = 1 });
    FillLookupList(strItemNameOther_DSFOE,
        QStringLiteral("SELECT DISTINCT strNickName, strItemNameOther, strUOM FROM Src_ItemNameOther ORDER BY "
                       "strNickName COLLATE UPPERCODE"),
        { .dataCol = 1, .focusWhenCleared = false });
    const QString agents
        = QStringLiteral("SELECT strNickName, strLedgerName, numLabourRate, numPerItems FROM Src_LedgerMaster WHERE "
                         "strSecondaryGroupName = 'Agent Other Labour' ORDER BY strNickName COLLATE UPPERCODE");
    // The labour agents' and the unload location's names leave 350 twips beside them.
    FillLookupList(strLoadingBy, agents, { .dataCol = 1, .columnRoom = 350 });
    FillLookupList(strUnloadingBy, agents, { .dataCol = 1, .columnRoom = 350 });
    FillLookupList(strUnloadLocation,
        QStringLiteral("SELECT strLocationName FROM LocationMaster WHERE strLocationFor IN ('Jalai Stock', "
                       "'Miscellaneous') ORDER BY strLocationName COLLATE UPPERCODE"),
        { .columnRoom = 350 });
}

void frmPurchaseVoucher::DisplayRecord()
{
    // Set around the whole load, since filling the boxes and lines can fire the same signals as
    // typing. It has to be cleared afterwards, or the bill would no longer react to entry.
    m_displaying = true;
    VoucherEntryForm::DisplayRecord();
    m_displaying = false;
}

void frmPurchaseVoucher::ClearEntryFields()
{
    LineVoucherForm::ClearEntryFields();
    // A cleared form starts with freight and challan expenses worked from their rates again,
    // whatever was typed over them on the bill before.
    FreightTypedByHand = false;
    OCAmountTypedByHand = false;
    // The window opens with neither base chosen (a rate then counts on the gross amount, and the
    // bill stores no base, as it was worked); each bill typed after it starts on Quantity.
    strFreightCalcBase->setCurrentIndex(0);
    strOCRateBase->setCurrentIndex(0);
    // A rate on the bill before may have taken these boxes out of the Tab order. The cleared form
    // has no rate yet, so Tab has to reach them again.
    numFreight->setFocusPolicy(Qt::StrongFocus);
    numOCAmount->setFocusPolicy(Qt::StrongFocus);
    // The base has formatted the lines already.
    applyGrossAmountStop();
}

// After the grid dropped its empty lines (and the user let incomplete ones go).
bool frmPurchaseVoucher::validateBeforeKeyCheck()
{
    if (!firstLineTyped(QStringLiteral("Incomplete Item Details.")))
        return false;
    const int first = fGrid_DSFOE->fixedRows();
    // One entry per filled line: item, quantity, unit and gross, for example "Cement 10.00 Bag /
    // Rs. 3500.00". The entries are joined by commas into the bill's automatic naration, rebuilt
    // at each save so it follows the lines.
    QStringList parts;
    for (int r = first; r < fGrid_DSFOE->rows(); ++r) {
        if (lines->lineEmpty(r))
            continue;
        parts << lines->cellText(r, kItem) + QLatin1Char(' ') + lines->cellText(r, kQty) + QLatin1Char(' ')
                + lines->cellText(r, kUnit) + QStringLiteral(" / Rs. ") + lines->cellText(r, kGross);
    }
    // The limit equals the length strAutoNaration was created with in buildUi; a longer text is
    // cut there, even in the middle of an entry. Change both together.
    strAutoNaration->setText(parts.join(QLatin1Char(',')).left(200));
    // Only a missing mark is filled in. When a bill is modified, beforeWriteMaster can still
    // replace this with the mark stored in the database.
    if (strStockFinished->text().isEmpty())
        strStockFinished->setText(QStringLiteral("Stock"));
    return true;
}

bool frmPurchaseVoucher::validateFields()
{
    if (!VoucherEntryForm::validateFields())
        return false;
    // A change to the lines runs GI_Change, which does not refresh the challan expenses, so they
    // are worked again here from the final lines. The call ends in CalculateBillAmounts, so the
    // totals to be saved follow.
    CalculateChallanExpenses();
    return !objADO->DateIsInvalid(datBillDate, QStringLiteral("Invalid Bill Date"), true, true);
}

// The firing entry keeps the lot's stock mark: a modified bill writes back the mark stored now,
// not the one it showed.
void frmPurchaseVoucher::beforeWriteMaster(SaveMode mode)
{
    // A new bill has no stored mark to keep and goes out with the one set during validation.
    if (mode != SaveMode::Modify)
        return;
    // Looked up by shownKey, the number of the bill on display, and read just before the write so
    // that a mark changed while the bill was open is not overwritten with the older one.
    const QVariant stored = objADO->CmnConection().scalar(
        QStringLiteral("SELECT strStockFinished FROM Purchase WHERE numPurchVoucherNo = ?"), { shownKey() });
    // With no row found or an empty mark stored, the value already held is written instead.
    if (!stored.isNull() && !stored.toString().isEmpty())
        strStockFinished->setText(stored.toString());
}
