// The sale voucher's options frame, its labour dialog and its payment boxes.
#include "sales/frmSaleVoucher.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/OptionBoxes.h"
#include "core/clsGridInputs.h"
#include "core/mdlLocal.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/VbKeys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Builds two floating dialogs over the voucher form, one for options and one for the loading and
// unloading gangs, and answers the payment boxes. The option boxes are handed to an OptionBoxes
// object, many with a callback that shows, hides or recaptions the fields they govern, so the form
// follows its boxes. Captions are found through their buddy, which makes the buddy links part of
// the show and hide logic. The two labour grids share their handlers, and the loading gang can
// fill the unloading grid. buildOptions needs the form's voucher, freight and vehicle widgets to
// exist before it runs.
void frmSaleVoucher::setVisibleWithCaption(QWidget* box, bool on)
{
    box->setVisible(on);
    // A label counts as the caption when its buddy is this box. Only direct children of the box's
    // own parent are searched, so the box must have a parent, and a label in another frame keeps
    // its state.
    for (QLabel* label : box->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->buddy() == box)
            label->setVisible(on);
}

// Swaps the footer between two states: ticked shows the freight base and rate with their labels,
// unticked shows lblFreightOff in their place. It changes visibility only; emptying the rate and
// amount is left to the option's callback in buildOptions.
void frmSaleVoucher::ShowFreightSection()
{
    const bool on = chkShowFooterFreight->isChecked();
    for (QWidget* w :
        std::initializer_list<QWidget*> { lblFreightBase, strFreightBase, lblFreightRate, numFreightRate })
        w->setVisible(on);
    lblFreightOff->setVisible(!on);
}

// The order matters: the boxes are made first, then the frame is dressed, then the signals and
// callbacks are tied, since the callbacks reach for boxes and lists made above them. chkSendSms
// and strSMSMessage are not created here but moved in from the form, so they must already exist.
void frmSaleVoucher::buildOptions()
{
    frameOptions = new QFrame(this);
    frameOptions->setObjectName(QStringLiteral("frameOptions"));
    frameOptions->setAutoFillBackground(true);
    frameOptions->hide();
    auto* grid = new QGridLayout(frameOptions);
    // The dialog's face (dressed at load) lies under the options, outside the layout.
    auto* face = new QLabel(frameOptions);
    face->setObjectName(QStringLiteral("lblOptions"));
    face->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The face joins lblOptions before addFloatingDialog is called, because that call is handed
    // the list.
    lblOptions.append(face);
    // Makes one tick box, names it and puts it in the grid. The captures by reference are fine
    // because the helper is used only while this method runs.
    auto box = [&](const char* name, const char* caption, int row, int column) {
        auto* c = new QCheckBox(QString::fromLatin1(caption), frameOptions);
        c->setObjectName(QString::fromLatin1(name));
        grid->addWidget(c, row, column);
        return c;
    };
    chkShowFreightColumn = box("chkShowFreightColumn", "Show Freight Column beside Rate Column", 1, 0);
    chkShowFooterFreight = box("chkShowFooterFreight", "Charge Freight on Per Thousand or Per KM", 1, 1);
    chkShowPartyAddress = box("chkShowPartyAddress", "Show Party Address", 2, 0);
    chkSkipContactNos = box("chkSkipContactNos", "Skip Contact Nos", 2, 1);
    chkShowVehicleNo = box("chkShowVehicleNo", "Show Vehicle Number", 3, 0);
    chkShowDriverName = box("chkShowDriverName", "Show Driver Name", 3, 1);
    chkShowDeiselLtrs = box("chkShowDeiselLtrs", "Show Diesel (Liters)", 4, 0);
    chkShowCashPaidForDeisel = box("chkShowCashPaidForDeisel", "Show Cash Paid For Diesel", 4, 1);
    chkShowOtherVehicleExpenses = box("chkShowOtherVehicleExpenses", "Show Other Vehicle Expenses", 5, 0);
    chkAutoShowGPNo = box("chkAutoShowGPNo", "Auto Generate GP No", 5, 1);
    chkGPNoIsCompulsory = box("chkGPNoIsCompulsory", "GP No is Compulsory", 6, 0);
    chkReceiptNoCompulsory = box("chkReceiptNoCompulsory", "Receipt No is Compulsory", 6, 1);
    chkSkipDistance = box("chkSkipDistance", "Skip Distance", 7, 0);
    chkMannualBilling = box("chkMannualBilling", "Mannual Billing", 7, 1);
    chkShowBreakageAndLoadedQty = box("chkShowBreakageAndLoadedQty", "Show Loaded Quantity and Breakage Columns", 8, 0);
    // Offered here: nothing else on the form would ever show it.
    chkCalcuateFreightOnThousand = box("chkCalcuateFreightOnThousand", "Calc Freight on Per Thousand", 8, 1);
    chkShowVat = box("chkShowVat", "Show Vat No in Print", 9, 0);
    auto* label3 = new QLabel(QStringLiteral("Party Detail"), frameOptions);
    // CmbPrintFormat_Click looks this label up by its object name, as no member points to it.
    // Under another name the caption would stay visible beside a hidden list.
    label3->setObjectName(QStringLiteral("Label3"));
    CmbPartyDetail = new QComboBox(frameOptions);
    CmbPartyDetail->setObjectName(QStringLiteral("CmbPartyDetail"));
    // The position is what counts, not the text: billPrintOptions passes the index on as
    // partyDetail, so "Both" travels as 2. Reordering the entries changes the meaning of a chosen
    // index.
    CmbPartyDetail->addItems({ QStringLiteral("Ledger Name"), QStringLiteral("Party Name"), QStringLiteral("Both") });
    auto* label2 = new QLabel(QStringLiteral("Print Format"), frameOptions);
    label2->setObjectName(QStringLiteral("Label2"));
    CmbPrintFormat = new QComboBox(frameOptions);
    CmbPrintFormat->setObjectName(QStringLiteral("CmbPrintFormat"));
    // The index picks the layout in PrintSaleBill: 0 prints Format 1, 1 Format 2 and 2 Format 3. A
    // new entry needs its own case there, or choosing it prints nothing.
    CmbPrintFormat->addItems({ QStringLiteral("Format 1"), QStringLiteral("Format 2"), QStringLiteral("Format 3") });
    auto* lists = new QHBoxLayout;
    lists->addWidget(label3);
    lists->addWidget(CmbPartyDetail, 1);
    lists->addWidget(label2);
    lists->addWidget(CmbPrintFormat, 1);
    grid->addLayout(lists, 10, 0, 1, 2);
    chkSendSms->setParent(frameOptions);
    strSMSMessage->setParent(frameOptions);
    strSMSMessage->setMaximumHeight(60);
    grid->addWidget(chkSendSms, 11, 0);
    grid->addWidget(strSMSMessage, 12, 0, 1, 2);
    cmdOptionsOK = new QPushButton(QStringLiteral("OK"), frameOptions);
    cmdOptionsOK->setObjectName(QStringLiteral("cmdOptionsOK"));
    grid->addWidget(cmdOptionsOK, 13, 1, Qt::AlignRight);
    addFloatingDialog(lblOptions, frameOptions, QStringLiteral(" Options"), { 225, 225, 225 });

    connect(cmdOptions, &QPushButton::clicked, this, &frmSaleVoucher::cmdOptions_Click);
    connect(cmdOptionsOK, &QPushButton::clicked, this, &frmSaleVoucher::cmdOptionsOK_Click);
    // These two boxes are tied to toggled, so their handlers also run when code changes the tick,
    // including when the handlers take the tick off themselves.
    connect(chkDetail, &QCheckBox::toggled, this, &frmSaleVoucher::chkDetail_Click);
    connect(chkLoadUnLoading, &QCheckBox::toggled, this, &frmSaleVoucher::chkLoadUnLoading_Click);

    options = new OptionBoxes(this);
    // Captures only the form's pointer and is copied into each callback that uses it, so the
    // callbacks can still call it after this method has returned.
    auto vehicleFrame = [this] { ShowVehicleDetailsFrame(); };
    // The column follows the box at once; the lines on screen, typed or shown, stay.
    options->addCheckBox(chkShowFreightColumn, [this](bool byHand) {
        if (byHand)
            ShowFreightColumn();
    });
    // The freight section follows the box however it is set.
    connect(chkShowFooterFreight, &QCheckBox::toggled, this, &frmSaleVoucher::ShowFreightSection);
    // toggled fires only on a change, so a box that simply starts unticked would never set the
    // section. This call gives it its first state.
    ShowFreightSection();
    // Unticking empties the rate and the amount before the totals are worked out again; the other
    // way round, the totals would be taken while the old freight still stood in its boxes.
    options->addCheckBox(chkShowFooterFreight, [this, vehicleFrame](bool) {
        if (!chkShowFooterFreight->isChecked()) {
            numFreightRate->setText(QString());
            numFreightAmount->setText(QString());
            CalculateBillTotals();
        }
        vehicleFrame();
    });
    options->addCheckBox(chkShowPartyAddress, [this, vehicleFrame](bool) {
        setVisibleWithCaption(strPartyAddress, chkShowPartyAddress->isChecked());
        vehicleFrame();
    });
    options->addCheckBox(chkSkipContactNos);
    options->addCheckBox(chkShowVehicleNo, [this, vehicleFrame](bool byHand) {
        // The lookup lists are filled only when the box is ticked by hand, and before the vehicle
        // box appears. A tick set any other way does not fill them here.
        if (byHand && chkShowVehicleNo->isChecked())
            FillLookupLists();
        setVisibleWithCaption(strVehicleNumber, chkShowVehicleNo->isChecked());
        ShowMeterReadings(chkShowVehicleNo->isChecked());
        vehicleFrame();
    });
    options->addCheckBox(chkShowDriverName, [this, vehicleFrame](bool byHand) {
        if (byHand && chkShowDriverName->isChecked())
            FillLookupLists();
        setVisibleWithCaption(strDriverName, chkShowDriverName->isChecked());
        vehicleFrame();
    });
    options->addCheckBox(chkShowDeiselLtrs, [this, vehicleFrame](bool) {
        setVisibleWithCaption(numDeiselQty, chkShowDeiselLtrs->isChecked());
        setVisibleWithCaption(numCurDeiselRate, chkShowDeiselLtrs->isChecked());
        vehicleFrame();
    });
    options->addCheckBox(chkShowCashPaidForDeisel, [this, vehicleFrame](bool) {
        setVisibleWithCaption(numCashPaidForDeisel, chkShowCashPaidForDeisel->isChecked());
        vehicleFrame();
    });
    options->addCheckBox(chkShowOtherVehicleExpenses, [this, vehicleFrame](bool) {
        setVisibleWithCaption(numOtherVehicleExp, chkShowOtherVehicleExpenses->isChecked());
        vehicleFrame();
    });
    options->addCheckBox(chkAutoShowGPNo);
    options->addCheckBox(chkGPNoIsCompulsory, [this](bool) {
        // The star in the caption marks the number as required and goes again when the box is
        // unticked.
        lblCaption(10)->setText(
            chkGPNoIsCompulsory->isChecked() ? QStringLiteral(" GP No *") : QStringLiteral(" GP No"));
    });
    options->addCheckBox(chkReceiptNoCompulsory);
    options->addCheckBox(chkSkipDistance);
    // Voucher number and bill number share one place, and exactly one of them is visible: the bill
    // number under manual billing, the voucher number otherwise.
    options->addCheckBox(chkMannualBilling, [this](bool) {
        const bool manual = chkMannualBilling->isChecked();
        numSaleVoucherNo->setVisible(!manual);
        strBillNo->setVisible(manual);
        // The caption keeps the room of the longer one: the bill number box stands exactly where
        // the voucher number box stood.
        QLabel longer(QStringLiteral("&0 Voucher No *"));
        // The throwaway label is measured in the caption's own font, since the width of the longer
        // text depends on it. The minimum width then holds for both captions, so switching to the
        // shorter "Bill No" moves nothing.
        longer.setFont(lblCaption(0)->font());
        lblCaption(0)->setMinimumWidth(longer.sizeHint().width());
        lblCaption(0)->setText(manual ? QStringLiteral("&0 Bill No *") : QStringLiteral("&0 Voucher No *"));
        // The buddy moves with the caption, so Alt+0 lands in the box that is visible and
        // setVisibleWithCaption would still match the label to the right box. The cast gives both
        // arms of the choice a common pointer type.
        lblCaption(0)->setBuddy(manual ? static_cast<QWidget*>(strBillNo) : numSaleVoucherNo);
    });
    // Read where it acts: the columns come with the next bill, the lines typed so far stay.
    options->addCheckBox(chkShowBreakageAndLoadedQty);
    options->addCheckBox(chkShowVat);
    options->addCheckBox(chkCalcuateFreightOnThousand, [this](bool byHand) {
        if (byHand)
            CalculateFooterFreight();
    });
    // The message box stays visible but can be edited only while sending is ticked; its text is
    // kept.
    options->addCheckBox(chkSendSms, [this](bool) { strSMSMessage->setEnabled(chkSendSms->isChecked()); });
    options->addList(CmbPrintFormat, [this] { CmbPrintFormat_Click(); });
    options->addList(CmbPartyDetail);
}

void frmSaleVoucher::ShowVehicleDetailsFrame()
{
    // Five options keep the frame open, and one of them is enough. The address and footer freight
    // boxes do not count, although their callbacks also come through here.
    const bool any = chkShowCashPaidForDeisel->isChecked() || chkShowDeiselLtrs->isChecked()
        || chkShowDriverName->isChecked() || chkShowOtherVehicleExpenses->isChecked() || chkShowVehicleNo->isChecked();
    frameVehicleDetails->setVisible(any);
    // The driver's rates go with the driver.
    setVisibleWithCaption(numDrvrLbrRate, any && chkShowDriverName->isChecked());
    // Both rates need the driver option itself. With only "Show Diesel (Liters)" ticked, the frame
    // stands but the driver's rates and their captions are hidden.
    setVisibleWithCaption(numDrvrLbrRatePerItems, any && chkShowDriverName->isChecked());
}

// The VAT box and the party detail list are offered for the second and third formats only. Index
// 0, and -1 when nothing is selected, hide them; their values are kept, and billPrintOptions still
// reads them.
void frmSaleVoucher::CmbPrintFormat_Click()
{
    const bool other = CmbPrintFormat->currentIndex() > 0;
    chkShowVat->setVisible(other);
    CmbPartyDetail->setVisible(other);
    if (auto* l = frameOptions->findChild<QLabel*>(QStringLiteral("Label3")))
        l->setVisible(other);
}

void frmSaleVoucher::cmdOptions_Click()
{
    // The frame's own visibility decides between opening and closing, not a separate flag, so the
    // button stays right after OK has closed the frame. Every path that hides the frame must also
    // put the ">>" caption back.
    if (frameOptions->isVisible()) {
        frameOptions->hide();
        cmdOptions->setText(QStringLiteral("Options >>"));
        return;
    }
    centreDialog(frameOptions);
    chkShowFreightColumn->setFocus(Qt::OtherFocusReason);
    cmdOptions->setText(QStringLiteral("Options <<"));
}

void frmSaleVoucher::cmdOptionsOK_Click()
{
    // The two lists are written on OK only; closing the frame with the Options button skips these
    // calls.
    options->writeList(CmbPrintFormat);
    options->writeList(CmbPartyDetail);
    frameOptions->hide();
    cmdOptions->setText(QStringLiteral("Options >>"));
}

void frmSaleVoucher::chkDetail_Click()
{
    if (chkDetail->isChecked()) {
        placeSummaryDialog();
        // The freight details are never offered here: the summary opens on the tax.
        if (strTaxType->isEnabled())
            strTaxType->setFocus(Qt::OtherFocusReason);
        else
            numTaxRate->setFocus(Qt::OtherFocusReason);
    }
    // A push button in the look of a check box: never left ticked.
    if (chkDetail->isChecked())
        chkDetail->setChecked(false);
}

void frmSaleVoucher::chkLoadUnLoading_Click()
{
    if (chkLoadUnLoading->isChecked()) {
        centreDialog(FrameLoading);
        if (fgLoading_DSFOE->isEnabled())
            fgLoading_DSFOE->setFocus(Qt::OtherFocusReason);
        // Taking the tick off fires toggled and enters this method again, where the unticked box
        // ends it at once. If the tick stayed, the next click would only remove it and the dialog
        // would not open.
        chkLoadUnLoading->setChecked(false);
    }
}

void frmSaleVoucher::cmdOK_Click()
{
    // Cash above zero needs a payment mode. With 500 received and no mode, the message appears,
    // the frame stays open and the focus goes to the mode; an empty or zero cash box passes
    // without one.
    if (vb::val(numCashReceived->text()) > 0 && strPaymentMode->text().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Select Payment Code"), vbCritical | vbOKOnly, QStringLiteral("Error!"));
        strPaymentMode->setFocus(Qt::OtherFocusReason);
        return;
    }
    frameDetail->hide();
    // The bill goes on to its save.
    if (cmdSave->isEnabled())
        cmdSave->setFocus(Qt::OtherFocusReason);
    else
        chkDetail->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------------------------------------ labour

void frmSaleVoucher::buildLabour()
{
    FrameLoading = new QFrame(this);
    FrameLoading->setObjectName(QStringLiteral("FrameLoading"));
    FrameLoading->setAutoFillBackground(true);
    FrameLoading->hide();
    auto* box = new QVBoxLayout(FrameLoading);
    // The dialog's face (dressed at load) lies under the grids, outside the layout.
    auto* face = new QLabel(FrameLoading);
    face->setObjectName(QStringLiteral("lblLoading"));
    face->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblLoading.append(face);
    // Builds the heading, grid, hidden editor and input helper of one gang. The addresses of the
    // form's members are passed in so that the helper can fill them, and everything after these
    // calls relies on them being set.
    auto gang = [&](const QString& caption, const QString& grid, const QString& editor, FlexGrid** g, Pikro** p,
                    clsGridInputs** gi) {
        box->addWidget(new QLabel(caption, FrameLoading));
        *g = new FlexGrid(FrameLoading);
        (*g)->setObjectName(grid);
        (*g)->setMinimumSize(360, 110);
        box->addWidget(*g);
        *p = newPikro(FrameLoading, editor);
        (*p)->hide();
        *gi = new clsGridInputs(this);
        (*gi)->setGrid(*g);
    };
    gang(QStringLiteral("Loading Labour"), QStringLiteral("fgLoading_DSFOE"), QStringLiteral("strLoadingLabour_DSFOE"),
        &fgLoading_DSFOE, &strLoadingLabour_DSFOE, &GI_Load);
    gang(QStringLiteral("Unloading Labour"), QStringLiteral("fGUnloading_DSFOE"),
        QStringLiteral("strUnLoadingLabour_DSFOE"), &fGUnloading_DSFOE, &strUnLoadingLabour_DSFOE, &GI_UnLoad);
    cmdOkLoading = new QPushButton(QStringLiteral("OK"), FrameLoading);
    cmdOkLoading->setObjectName(QStringLiteral("cmdOkLoading"));
    box->addWidget(cmdOkLoading, 0, Qt::AlignRight);
    addFloatingDialog(lblLoading, FrameLoading, QStringLiteral(" Loading / Unloading"), { 225, 225, 225 });
    // The dialog closes only if the cell editors still open in it can be committed; otherwise it
    // stays up with the entry in place.
    connect(cmdOkLoading, &QPushButton::clicked, this, [this] {
        if (clsGridInputs::CommitOpenControls(FrameLoading))
            FrameLoading->hide();
    });
    // Row, column, text and cancel come as references that the handler may change, so it has to
    // run inside the emit; a queued call could not hand anything back. The lambda adds which gang
    // is meant, as both share labourAddText.
    connect(
        GI_Load, &clsGridInputs::AddText, this,
        [this](int& r, int& c, QString& t, bool& cancel) { labourAddText(GI_Load, r, c, t, cancel); },
        Qt::DirectConnection);
    connect(
        GI_UnLoad, &clsGridInputs::AddText, this,
        [this](int& r, int& c, QString& t, bool& cancel) { labourAddText(GI_UnLoad, r, c, t, cancel); },
        Qt::DirectConnection);
    // Enter on an empty name below the first row leaves the grid without its empty rows; the
    // unloading gang defaults to the loading gang.
    auto leave = [this](Pikro* editor, clsGridInputs* gi, FlexGrid* g, bool copy) {
        // The editor, helper, grid and flag are captured by value, because they are parameters of
        // a call that is long over when a key is pressed.
        connect(editor, &Pikro::keyDown, this, [=, this](int& keyCode, int&) {
            // The first data row is excluded: with one fixed row, Enter on an empty name in row 1
            // is left alone, while in row 2 it leaves the grid.
            if (keyCode != vbKeyReturn || g->row() <= g->fixedRows() || g->col() != 1 || !editor->text().isEmpty())
                return;
            keyCode = 0;
            // The editor is hidden before the row under it can be deleted, and the empty rows go
            // before the copy, so that they are not carried into the unloading grid.
            gi->HideControls();
            gi->DeleteRows(0);
            if (copy)
                CopyLabourersToUnloading();
            cmdOkLoading->setFocus(Qt::OtherFocusReason);
        });
    };
    leave(strLoadingLabour_DSFOE, GI_Load, fgLoading_DSFOE, true);
    leave(strUnLoadingLabour_DSFOE, GI_UnLoad, fGUnloading_DSFOE, false);
}

void frmSaleVoucher::labourAddText(clsGridInputs* gi, int& Row, int& Col, QString& Text, bool& /*Cancel*/)
{
    // Only a name entered in column 1 brings in the defaults; other columns and an empty name
    // change nothing.
    if (Col != 1 || Text.isEmpty())
        return;
    FlexGrid* g = gi == GI_Load ? fgLoading_DSFOE : fGUnloading_DSFOE;
    // Each default goes into an empty cell only, so correcting a name later keeps a rate already
    // typed. Passing the stored rate through val and cstr turns an empty option into "0".
    if (g->textMatrix(Row, 2).isEmpty())
        g->setTextMatrix(Row, 2, vb::cstr(vb::val(GetOption(QStringLiteral("numFinishedBriksLoadingRate")))));
    if (g->textMatrix(Row, 3).isEmpty())
        g->setTextMatrix(Row, 3, QStringLiteral("0"));
    if (g->textMatrix(Row, 4).isEmpty())
        g->setTextMatrix(Row, 4, QStringLiteral("0"));
}

void frmSaleVoucher::CopyLabourersToUnloading()
{
    FlexGrid* from = fgLoading_DSFOE;
    FlexGrid* to = fGUnloading_DSFOE;
    // Copies only into an untouched grid, meaning a single data row without a name. Names already
    // entered for unloading are not overwritten, and leaving the loading grid again does not add
    // the gang twice.
    if (to->rows() != to->fixedRows() + 1 || !to->textMatrix(to->fixedRows(), 1).isEmpty())
        return;
    // The blank row is dropped first, so the copies start right below the fixed rows. With one
    // fixed row and three loading names, the grid goes from 1 row to 4.
    to->setRows(to->fixedRows());
    for (int r = from->fixedRows(); r < from->rows(); ++r) {
        const int n = to->rows();
        to->setRows(n + 1);
        // Columns 0 to 4 are copied, so the rate and the two figures beside it come along with the
        // name.
        for (int c = 0; c < 5; ++c)
            to->setTextMatrix(n, c, from->textMatrix(r, c));
    }
    // An empty loading grid would leave nothing to type in, so one blank row is put back. That is
    // also the state the check at the top accepts as untouched.
    if (to->rows() == to->fixedRows())
        to->setRows(to->fixedRows() + 1);
}

// ------------------------------------------------------------------------------------ payment

void frmSaleVoucher::numCashReceived_LostFocus()
{
    // Every pass through the cash box sets the mode again: cash makes it "Cash", none empties it.
    strPaymentMode->setText(vb::val(numCashReceived->text()) > 0 ? QStringLiteral("Cash") : QString());
    // Called directly so that the cheque frame follows in the same pass, even when the mode's text
    // has not changed.
    strPaymentMode_Change();
}

// Only the exact text "Cash" hides the cheque details and empties them, so no cheque number, date
// or bank stays behind on a cash bill. Any other mode, an empty one included, shows the frame.
void frmSaleVoucher::strPaymentMode_Change()
{
    if (strPaymentMode->text() == QLatin1String("Cash")) {
        FrmChequeDetail->hide();
        strChequeNo->setText(QString());
        datChequeDate->setText(QString());
        strBankName->setText(QString());
    } else {
        FrmChequeDetail->show();
    }
}

void frmSaleVoucher::strSMSMessage_LostFocus()
{
    // The message is stored from here, not by the frame's OK, which writes just the two lists.
    SaveOption(QStringLiteral("strSMSMessage"), strSMSMessage->toPlainText());
}
