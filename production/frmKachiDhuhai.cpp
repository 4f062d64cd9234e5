/*
 * Records one carrying of bricks and tiles from a moulding location to a storage location, and
 * works out the labour amounts of the carrier and the pather. Leaving a box drives the work: the
 * names fetch moulded totals, carried totals and the carrier's rate, the quantities go through
 * checkCarried, and CalculateDhuhaiAmounts refills the disabled result boxes. validateFields
 * repeats the check before a save. Around the write, the days and ledgers touched are noted first
 * and their summaries and balances refreshed afterwards. The flags m_quietPather and m_checking
 * keep the form's own changes from setting off its handlers.
 */
#include "production/frmKachiDhuhai.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/BalanceRefresh.h"
#include "core/FormControls.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"
#include "production/CarrierSummary.h"
#include "production/PatherRates.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

const QString kError = QStringLiteral("Error!");

MasterEntryConfig carryingConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmKachiDhuhai"), QStringLiteral("Kachi Bharai"),
        QStringLiteral("KachiDhuhai"), QStringLiteral("numDhuhaiVno"), QStringLiteral("Voucher No"));
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Pathai Location"), 2 }, { QStringLiteral("Carrier Name (Kachi Bharai Wala)"), 3 },
        { QStringLiteral("Total Briks"), 4 }, { QStringLiteral("Total Tiles"), 5 },
        { QStringLiteral("Pather Name"), 6 }, { QStringLiteral("Unloaded At"), 7 },
        { QStringLiteral("Total Brik D Amount"), 10 }, { QStringLiteral("Total Tile D Amount"), 11 },
        { QStringLiteral("Total D Amount"), 12 }, { QStringLiteral("Brik P Amount"), 17 },
        { QStringLiteral("Tile P Amount"), 18 }, { QStringLiteral("Total P Amount"), 19 } };
    // The six rate boxes sit in the rates dialog, which is normally hidden, yet they are required
    // like the visible fields. A carrier without a rate row leaves numD_Rate blank, and that is
    // what holds back the save.
    c.requiredFields = { QStringLiteral("numDhuhaiVno"), QStringLiteral("datDate"), QStringLiteral("strLocationName"),
        QStringLiteral("strCarrierName"), QStringLiteral("strPatherName"), QStringLiteral("strRawStorageLocationID"),
        QStringLiteral("numD_Rate"), QStringLiteral("numD_RatePerItems"), QStringLiteral("numBrik_P_Rate"),
        QStringLiteral("numBrik_P_RatePerItems"), QStringLiteral("numTile_P_Rate"),
        QStringLiteral("numTile_P_RatePerItems") };
    c.enterOnlyWhenFilled = { QStringLiteral("strLocationName"), QStringLiteral("strPatherName"),
        QStringLiteral("strCarrierName"), QStringLiteral("strRawStorageLocationID") };
    c.noTipWhileDisplaying = c.enterOnlyWhenFilled;
    c.movementSource = QStringLiteral("KachiDhuhai");
    c.recordListQuery = QStringLiteral(
        "SELECT numDhuhaiVno, datDate, strLocationName, strCarrierName, numTotalBriks, numTotalTiles, strPatherName, "
        "strRawStorageLocationID FROM KachiDhuhai ORDER BY numDhuhaiVno");
    c.recordListFormat = QStringLiteral(
        "< V No |< Date |< Pathai Location |< Carrier |> Briks |> Tiles |< Pather Name |< Unloaded At");
    // The eight widths add up to 23350 of 24360, about 96 percent of the list. The divisor is
    // written as a real number because whole-number division would turn each share into 0.
    for (const int twips : { 1500, 2700, 4250, 4075, 1850, 1925, 3975, 3075 })
        c.recordListWidths << twips / 24360.0;
    c.listFillLeavesRecordsAtEnd = true;
    c.lockedBoxPlainFAsks = true;
    return c;
}

// A whole number as the format "#0" rounds it: halves away from zero.
QString wholeNumber(double value) { return QString::number(qint64(std::round(value))); }

}

frmKachiDhuhai::frmKachiDhuhai(QWidget* parent)
    : VoucherEntryForm(carryingConfig(), QStringLiteral("KachiDhuhai"), parent)
{
    buildUi();
    Form_Load();
    // Click focus keeps Show Rates out of the Tab chain while a new voucher is entered.
    // DisplayRecord puts it into the chain and ClearEntryFields takes it out again.
    chkShowRates->setFocusPolicy(Qt::ClickFocus);
}

// The base's destruction still moves the focus: this form no longer follows it.
frmKachiDhuhai::~frmKachiDhuhai() { disconnect(qApp, &QApplication::focusChanged, this, nullptr); }

void frmKachiDhuhai::buildUi()
{
    QGridLayout* g = fieldsLayout();
    // Captions are numbered in the order they are made, here from 0 to 19, so one inserted in
    // between shifts the numbers after it. The label for the moulded totals uses 25, which this
    // count must not reach, because other methods find that label by its number.
    int captionIndex = 0;
    auto caption = [&](const QString& text, QWidget* buddy, int row, int col, int span = 1) {
        QLabel* label = makeCaption(captionIndex++, text);
        if (buddy)
            label->setBuddy(buddy);
        g->addWidget(label, row, col, 1, span);
        return label;
    };
    // A band's head over its columns.
    auto head = [&](const QString& text, const QString& name, int row, int col, int span) {
        auto* label = new QLabel(text, this);
        label->setObjectName(name);
        g->addWidget(label, row, col, 1, span);
        return label;
    };
    auto box = [&](const QString& name, const QString& tag, int type, const QString& format) {
        Nedo* b = newNedo(this, name, type);
        b->setProperty("Tag", tag);
        if (!format.isEmpty())
            b->setDataFormat(format);
        if (type != Nedo::dtDate && type != Nedo::dtNoneButUpperCase)
            b->setAlignment(1);
        b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        return b;
    };
    // A disabled box cannot be typed in, but setText still fills it, so the results come from
    // CalculateDhuhaiAmounts or from a stored record.
    auto computed = [](Nedo* b) { b->setEnabled(false); };
    const QString whole = QStringLiteral("#,###");
    const QString decimal = QStringLiteral("#,###.00");

    // Header row.
    numDhuhaiVno = box(QStringLiteral("numDhuhaiVno"), QStringLiteral("Voucher No"), Nedo::dtWholeNumber, whole);
    datDate = box(QStringLiteral("datDate"), QStringLiteral("Date"), Nedo::dtDate, QStringLiteral("dd-MM-yyyy"));
    datDate->setMaxLength(10);
    datDate->setText(datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
    strLocationName = newPikro(this, QStringLiteral("strLocationName"), QStringLiteral("Pathai Location"));
    strPatherName = newPikro(this, QStringLiteral("strPatherName"), QStringLiteral("Pather Name"));
    caption(QStringLiteral("&0 Voucher No *"), numDhuhaiVno, 0, 0);
    g->addWidget(numDhuhaiVno, 0, 1);
    caption(QStringLiteral("&1 Date *"), datDate, 0, 2);
    g->addWidget(datDate, 0, 3);
    caption(QStringLiteral("&2 Pathai Location *"), strLocationName, 1, 0);
    g->addWidget(strLocationName, 1, 1);
    caption(QStringLiteral("&3 Pather Name *"), strPatherName, 1, 2);
    g->addWidget(strPatherName, 1, 3);

    // Quantities: bricks on the left, tiles on the right.
    numTotalBriksBeforeKat
        = box(QStringLiteral("numTotalBriksBeforeKat"), QStringLiteral("Before Kat"), Nedo::dtWholeNumber, whole);
    numBrikKatRate = box(QStringLiteral("numBrikKatRate"), QStringLiteral("Kat Rate"), Nedo::dtNumberDecimal, decimal);
    numBrikKatQty = box(QStringLiteral("numBrikKatQty"), QStringLiteral("Kat Qty"), Nedo::dtWholeNumber, whole);
    numTotalBriks = box(QStringLiteral("numTotalBriks"), QStringLiteral("Total Briks"), Nedo::dtWholeNumber, whole);
    numTotalTilesBeforeKat
        = box(QStringLiteral("numTotalTilesBeforeKat"), QStringLiteral("Before Kat"), Nedo::dtWholeNumber, whole);
    // A text box, unlike the brick rate. The calculation reads it with val, so 2.5 works as a rate
    // and a text that does not start with a number counts as 0. The lambda leaves this type's
    // alignment alone, so it is set separately.
    numTileKatRate
        = box(QStringLiteral("numTileKatRate"), QStringLiteral("Kat Rate"), Nedo::dtNoneButUpperCase, QString());
    numTileKatRate->setAlignment(1);
    numTileKatQty = box(QStringLiteral("numTileKatQty"), QStringLiteral("Kat Qty"), Nedo::dtWholeNumber, whole);
    numTotalTiles = box(QStringLiteral("numTotalTiles"), QStringLiteral("Total Tiles"), Nedo::dtWholeNumber, whole);
    head(QStringLiteral("Briks"), QStringLiteral("lblBriks"), 3, 0, 4)->setAlignment(Qt::AlignCenter);
    head(QStringLiteral("Tiles"), QStringLiteral("lblTiles"), 3, 4, 4)->setAlignment(Qt::AlignCenter);
    caption(QStringLiteral("&4 Before Kat"), numTotalBriksBeforeKat, 4, 0);
    caption(QStringLiteral("&5 Kat Rate"), numBrikKatRate, 4, 1);
    caption(QStringLiteral("&6 Kat Qty"), numBrikKatQty, 4, 2);
    caption(QStringLiteral("Actual Dhuhai"), nullptr, 4, 3);
    caption(QStringLiteral("&7 Before Kat"), numTotalTilesBeforeKat, 4, 4);
    caption(QStringLiteral("&8 Kat Rate"), numTileKatRate, 4, 5);
    caption(QStringLiteral("&9 Kat Qty"), numTileKatQty, 4, 6);
    caption(QStringLiteral("Actual Dhuhai"), nullptr, 4, 7);
    int col = 0;
    // The order of this list is the column order of row 5 and has to match the captions placed in
    // row 4.
    for (Nedo* b : { numTotalBriksBeforeKat, numBrikKatRate, numBrikKatQty, numTotalBriks, numTotalTilesBeforeKat,
             numTileKatRate, numTileKatQty, numTotalTiles })
        g->addWidget(b, 5, col++);

    // Carrier row.
    strCarrierName
        = newPikro(this, QStringLiteral("strCarrierName"), QStringLiteral("Carrier Name (Kachi Dhuhai Wala)"));
    strRawStorageLocationID = newPikro(this, QStringLiteral("strRawStorageLocationID"), QStringLiteral("Unloaded At"));
    caption(QStringLiteral("&A Carrier Name (Kachi Bharai Wala) *"), strCarrierName, 6, 0, 2);
    g->addWidget(strCarrierName, 6, 2, 1, 2);
    caption(QStringLiteral("&B Unloaded At *"), strRawStorageLocationID, 6, 4, 2);
    g->addWidget(strRawStorageLocationID, 6, 6, 1, 2);

    // Amounts: the carrier's and the pather's.
    numTotalBrik_D_Amount = box(
        QStringLiteral("numTotalBrik_D_Amount"), QStringLiteral("Total Brik D Amount"), Nedo::dtNumberDecimal, decimal);
    numTotalTile_D_Amount = box(
        QStringLiteral("numTotalTile_D_Amount"), QStringLiteral("Total Tile D Amount"), Nedo::dtNumberDecimal, decimal);
    numTotal_D_Amount
        = box(QStringLiteral("numTotal_D_Amount"), QStringLiteral("Total D Amount"), Nedo::dtNumberDecimal, decimal);
    numBrik_P_Amount
        = box(QStringLiteral("numBrik_P_Amount"), QStringLiteral("Brik P Amount"), Nedo::dtNumberDecimal, decimal);
    numTile_P_Amount
        = box(QStringLiteral("numTile_P_Amount"), QStringLiteral("Tile P Amount"), Nedo::dtNumberDecimal, decimal);
    numTotal_P_Amount
        = box(QStringLiteral("numTotal_P_Amount"), QStringLiteral("Total P Amount"), Nedo::dtNumberDecimal, decimal);
    head(QStringLiteral("Dhuhai Labour Amount (Rs.)"), QStringLiteral("lblDhuhaiLabour"), 7, 0, 3);
    head(QStringLiteral("Pathai Labour Amount (Rs.)"), QStringLiteral("lblPathaiLabour"), 7, 4, 3);
    // Brik, tile and total under each head, their boxes below.
    const QList<Nedo*> amounts = { numTotalBrik_D_Amount, numTotalTile_D_Amount, numTotal_D_Amount, numBrik_P_Amount,
        numTile_P_Amount, numTotal_P_Amount };
    const QStringList parts = { QStringLiteral("Brik"), QStringLiteral("Tile"), QStringLiteral("Total") };
    for (int k = 0; k < amounts.size(); ++k) {
        // Leaves column 3 free between the two groups: k from 0 to 2 goes into columns 0 to 2 and
        // k from 3 to 5 into columns 4 to 6, below the head that starts in column 4.
        const int col = k < 3 ? k : k + 1;
        caption(parts.at(k % 3), nullptr, 8, col);
        g->addWidget(amounts.at(k), 9, col);
    }
    chkShowRates = new QCheckBox(QStringLiteral("Show Rates"), this);
    chkShowRates->setObjectName(QStringLiteral("chkShowRates"));
    g->addWidget(chkShowRates, 9, 7);
    for (Nedo* b : { numBrikKatQty, numTotalBriks, numTileKatQty, numTotalTiles, numTotalBrik_D_Amount,
             numTotalTile_D_Amount, numTotal_D_Amount, numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount })
        computed(b);

    // The pather's moulded totals, top right.
    QLabel* info = makeCaption(25, QString());
    info->setStyleSheet(QStringLiteral("color: #0000FF;"));
    g->addWidget(info, 0, 4, 2, 4);

    // Has to run before the tab stops and connections below, which use the rate boxes and cmdOK
    // made there.
    buildRatesDialog();

    auto* listCaption = new QLabel(QStringLiteral("&8 List View"), this);
    listCaption->setObjectName(QStringLiteral("lblListView"));
    listCaption->setBuddy(fGrid);
    extraLayout()->addWidget(listCaption);

    // The rate boxes and cmdOK follow Show Rates in this list, so the dialog's fields are taken
    // right after the control that opens it.
    for (QWidget* w :
        std::initializer_list<QWidget*> { numDhuhaiVno, datDate, strLocationName, strPatherName, numTotalBriksBeforeKat,
            numBrikKatRate, numBrikKatQty, numTotalBriks, numTotalTilesBeforeKat, numTileKatRate, numTileKatQty,
            numTotalTiles, strCarrierName, strRawStorageLocationID, numTotalBrik_D_Amount, numTotalTile_D_Amount,
            numTotal_D_Amount, numBrik_P_Amount, numTile_P_Amount, chkShowRates, numBrik_P_Rate, numBrik_P_RatePerItems,
            numTile_P_Rate, numTile_P_RatePerItems, numD_Rate, numD_RatePerItems, cmdOK, numTotal_P_Amount })
        addTabStop(w);

    connect(datDate, &Nedo::lostFocus, this, &frmKachiDhuhai::datDate_LostFocus);
    connect(strLocationName, &Pikro::lostFocus, this, &frmKachiDhuhai::strLocationName_LostFocus);
    connect(strPatherName, &Pikro::lostFocus, this, &frmKachiDhuhai::strPatherName_LostFocus);
    connect(strPatherName, &Pikro::change, this, &frmKachiDhuhai::strPatherName_Change);
    connect(strCarrierName, &Pikro::lostFocus, this, &frmKachiDhuhai::strCarrierName_LostFocus);
    connect(numTotalBriksBeforeKat, &Nedo::lostFocus, this, &frmKachiDhuhai::numTotalBriksBeforeKat_LostFocus);
    connect(numTotalTilesBeforeKat, &Nedo::lostFocus, this, &frmKachiDhuhai::numTotalTilesBeforeKat_LostFocus);
    // Alt in a before-kat box runs its check at once.
    connect(numTotalBriksBeforeKat, &Nedo::keyDown, this, [this](int& keyCode, int&) {
        if (keyCode == vbKeyMenu)
            numTotalBriksBeforeKat_LostFocus();
    });
    connect(numTotalTilesBeforeKat, &Nedo::keyDown, this, [this](int& keyCode, int&) {
        if (keyCode == vbKeyMenu)
            numTotalTilesBeforeKat_LostFocus();
    });
    for (Nedo* b : { numBrikKatRate, numTileKatRate, numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate,
             numTile_P_RatePerItems, numD_Rate, numD_RatePerItems })
        connect(b, &Nedo::lostFocus, this, [this] {
            // A refused quantity sends the focus back through these boxes: nothing is calculated.
            if (!m_checking)
                CalculateDhuhaiAmounts();
        });
    connect(chkShowRates, &QCheckBox::clicked, this, &frmKachiDhuhai::chkShowRates_Click);
    // A check box has no signal for gaining or losing the focus, so the application's signal is
    // watched and filtered. As the sender outlives this form, the destructor cuts the link itself.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == chkShowRates)
            chkShowRates_GotFocus();
        else if (old == chkShowRates)
            chkShowRates_LostFocus();
    });
}

// The check box shows the focus as the number box does, and rests in the form's colours.
void frmKachiDhuhai::chkShowRates_GotFocus()
{
    QPalette p = chkShowRates->palette();
    p.setColor(chkShowRates->backgroundRole(), ui::vbColor(numDhuhaiVno->gotFocusBackColor()));
    p.setColor(chkShowRates->foregroundRole(), ui::vbColor(numDhuhaiVno->gotFocusForeColor()));
    chkShowRates->setAutoFillBackground(true);
    chkShowRates->setPalette(p);
}

void frmKachiDhuhai::chkShowRates_LostFocus()
{
    QPalette p = chkShowRates->palette();
    p.setColor(chkShowRates->backgroundRole(), palette().color(backgroundRole()));
    p.setColor(chkShowRates->foregroundRole(), Qt::black);
    chkShowRates->setPalette(p);
}

void frmKachiDhuhai::buildRatesDialog()
{
    frameRatesDialog = new QFrame(this);
    frameRatesDialog->setObjectName(QStringLiteral("frameRatesDialog"));
    frameRatesDialog->setAutoFillBackground(true);
    auto* layout = new QGridLayout(frameRatesDialog);
    // The dialog's face (dressed at load) lies under the rates, outside the layout.
    auto* face = new QLabel(frameRatesDialog);
    face->setObjectName(QStringLiteral("lblRatesDialog"));
    face->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblRatesDialog.append(face);

    // The boxes are children of the frame, so they hide and show with it. Their texts stay in
    // place while it is hidden, and the calculation reads them from there.
    auto rate = [this](const QString& name, const QString& tag) {
        Nedo* b = newNedo(frameRatesDialog, name, Nedo::dtNumberDecimal);
        makeNumberBox(b);
        b->setProperty("Tag", tag);
        return b;
    };
    numBrik_P_Rate = rate(QStringLiteral("numBrik_P_Rate"), QStringLiteral("Pathia Rate (Brik)"));
    numBrik_P_RatePerItems
        = rate(QStringLiteral("numBrik_P_RatePerItems"), QStringLiteral("Pathai Rate Per Items (Brik)"));
    numTile_P_Rate = rate(QStringLiteral("numTile_P_Rate"), QStringLiteral("Pathai Rate (Tile)"));
    numTile_P_RatePerItems
        = rate(QStringLiteral("numTile_P_RatePerItems"), QStringLiteral("Pathai Rate Per Items (Tile)"));
    numD_Rate = rate(QStringLiteral("numD_Rate"), QStringLiteral("Dhuhai Rate"));
    numD_RatePerItems = rate(QStringLiteral("numD_RatePerItems"), QStringLiteral("Duhuai Rate Per Items"));

    auto label = [this](const QString& text) {
        auto* l = new QLabel(text, frameRatesDialog);
        return l;
    };
    auto* pathai = new QLabel(QStringLiteral("Pathai Rates"), frameRatesDialog);
    pathai->setObjectName(QStringLiteral("lblPathaiRates"));
    layout->addWidget(pathai, 1, 0, 1, 5);
    layout->addWidget(label(QStringLiteral("Briks")), 2, 0);
    layout->addWidget(label(QStringLiteral("Rs. *")), 3, 0);
    layout->addWidget(numBrik_P_Rate, 3, 1);
    layout->addWidget(label(QStringLiteral("Per")), 3, 2);
    layout->addWidget(numBrik_P_RatePerItems, 3, 3);
    layout->addWidget(label(QStringLiteral("Briks")), 3, 4);
    layout->addWidget(label(QStringLiteral("Tiles")), 4, 0);
    layout->addWidget(label(QStringLiteral("Rs. *")), 5, 0);
    layout->addWidget(numTile_P_Rate, 5, 1);
    layout->addWidget(label(QStringLiteral("Per")), 5, 2);
    layout->addWidget(numTile_P_RatePerItems, 5, 3);
    layout->addWidget(label(QStringLiteral("Tiles")), 5, 4);
    auto* dhuhai = new QLabel(QStringLiteral("Dhuhai Rates"), frameRatesDialog);
    dhuhai->setObjectName(QStringLiteral("lblDhuhaiRates"));
    layout->addWidget(dhuhai, 6, 0, 1, 5);
    layout->addWidget(label(QStringLiteral("Rs. *")), 7, 0);
    layout->addWidget(numD_Rate, 7, 1);
    layout->addWidget(label(QStringLiteral("Per")), 7, 2);
    layout->addWidget(numD_RatePerItems, 7, 3);
    layout->addWidget(label(QStringLiteral("Items")), 7, 4);
    cmdOK = NamedButton(frameRatesDialog, QStringLiteral("cmdOK"), QStringLiteral("OK"));
    layout->addWidget(cmdOK, 8, 3, 1, 2);
    connect(cmdOK, &QPushButton::clicked, this, &frmKachiDhuhai::cmdOK_Click);
    frameRatesDialog->hide();
    // In its own colours, a red strip; it is not dragged.
    addFloatingDialog(lblRatesDialog, frameRatesDialog, QStringLiteral("Rates"), { 236, 225, 225 }, 0xE1, false);
}

QWidget* frmKachiDhuhai::keyFocusTarget() const { return datDate; }

// The lock of the location box stands for the whole form, so this answer holds as long as that box
// is locked and unlocked together with the others.
bool frmKachiDhuhai::inViewMode() const { return strLocationName->locked(); }

// ------------------------------------------------------------------------------ calculation

// Every operand is read from its box as the box shows it, so amounts go on at two decimals and
// the totals add the amounts shown.
void frmKachiDhuhai::CalculateDhuhaiAmounts()
{
    // val gives 0 for a blank text, so boxes not filled yet count as 0 and do not stop the
    // calculation.
    auto v = [](const Nedo* b) { return vb::val(b->text()); };
    // The kat is a percentage of the quantity: 10000 bricks at 2.5 give 250 and leave 9750. With
    // 30 bricks at 5 the 1.5 is rounded to 2 and 28 remain. The kat quantities must be set first,
    // because the totals below read them back from their boxes.
    numBrikKatQty->setText(wholeNumber(v(numBrikKatRate) * v(numTotalBriksBeforeKat) / 100));
    numTileKatQty->setText(wholeNumber(v(numTileKatRate) * v(numTotalTilesBeforeKat) / 100));
    numTotalBriks->setText(vb::cstr(v(numTotalBriksBeforeKat) - v(numBrikKatQty)));
    numTotalTiles->setText(vb::cstr(v(numTotalTilesBeforeKat) - v(numTileKatQty)));
    // The carrier's amounts use the quantity after kat: 9750 bricks at 400 per 1000 give 3900. A
    // per of 0 or blank skips the division, and the three boxes keep their last text. One rate
    // serves both bricks and tiles.
    if (v(numD_RatePerItems) > 0) {
        numTotalBrik_D_Amount->setText(vb::cstr(v(numTotalBriks) * v(numD_Rate) / v(numD_RatePerItems)));
        numTotalTile_D_Amount->setText(vb::cstr(v(numTotalTiles) * v(numD_Rate) / v(numD_RatePerItems)));
        numTotal_D_Amount->setText(vb::cstr(v(numTotalBrik_D_Amount) + v(numTotalTile_D_Amount)));
    }
    // The pather's amounts use the quantity before kat, so the same voucher counts 10000 bricks
    // here, and 300 per 1000 gives 3000. Bricks and tiles have their own rates, and each is
    // skipped by itself when its per is 0.
    if (v(numBrik_P_RatePerItems) > 0)
        numBrik_P_Amount->setText(vb::cstr(v(numTotalBriksBeforeKat) * v(numBrik_P_Rate) / v(numBrik_P_RatePerItems)));
    if (v(numTile_P_RatePerItems) > 0)
        numTile_P_Amount->setText(vb::cstr(v(numTotalTilesBeforeKat) * v(numTile_P_Rate) / v(numTile_P_RatePerItems)));
    numTotal_P_Amount->setText(vb::cstr(v(numBrik_P_Amount) + v(numTile_P_Amount)));
}

// A new voucher may carry, with what was carried before, no more than the pather moulded at the
// location. A stored voucher (shown or being modified) is only recalculated.
bool frmKachiDhuhai::checkCarried(Nedo* box, bool briks)
{
    if (recordShown())
        return true;
    // Shows the message, moves the focus to the box that needs attention and returns false, so
    // each test can return the result directly. The quantity is wiped when the names or totals are
    // missing, but stays for correction when it is merely too high.
    auto refuse = [&](const QString& message, QWidget* focus, bool empty) {
        ui::MsgBox::show(message, vbCritical, kError);
        if (empty)
            box->setText(QString());
        focus->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (strLocationName->text().isEmpty())
        return refuse(QStringLiteral("Enter Location."), strLocationName, true);
    if (strPatherName->text().isEmpty())
        return refuse(QStringLiteral("Enter Pather Name."), strPatherName, true);
    // Empty until strPatherName_LostFocus has read both sums for a pather and a location; without
    // them there is nothing to compare with.
    if (!rstCarriedTotals)
        return refuse(QStringLiteral("Error Validating Kachi Bharai."), strLocationName, true);
    const double value = vb::val(box->text());
    // A blank or 0 quantity passes, since a voucher may carry bricks alone or tiles alone.
    // validateFields asks for at least one of them.
    if (value <= 0)
        return true;
    const double carried = briks ? rstCarriedTotals->briks : rstCarriedTotals->tiles;
    const double moulded = briks ? dblBriksMoulded : dblTilesMoulded;
    // The limit itself is allowed. With 20000 moulded and 15000 already carried, 5000 passes and
    // 5001 is refused. The figure compared is the one before kat.
    if (value + carried > moulded) {
        const QString what = briks ? QStringLiteral("Briks") : QStringLiteral("Tiles");
        return refuse(QStringLiteral("Total Carried %1 cannot be greater than %2\r%3 %1 has already been carried "
                                     "from the selected location.")
                          .arg(what, vb::cstr(moulded), vb::cstr(carried)),
            box, false);
    }
    return true;
}

void frmKachiDhuhai::numTotalBriksBeforeKat_LostFocus() { leaveCarriedTotal(numTotalBriksBeforeKat, true); }

void frmKachiDhuhai::numTotalTilesBeforeKat_LostFocus() { leaveCarriedTotal(numTotalTilesBeforeKat, false); }

void frmKachiDhuhai::leaveCarriedTotal(Nedo* box, bool briks)
{
    if (m_checking)
        return;
    // The message box and the focus moves in checkCarried can make a quantity box lose the focus
    // again. The flag stops that from starting a second check, and a second message, inside the
    // first.
    m_checking = true;
    const bool ok = checkCarried(box, briks);
    m_checking = false;
    // A refused quantity is not calculated, so the result boxes keep their last figures until it
    // is corrected.
    if (ok)
        CalculateDhuhaiAmounts();
}

// ----------------------------------------------------------------------------- rates dialog

void frmKachiDhuhai::chkShowRates_Click()
{
    // The check box acts as a button: it never stays ticked.
    chkShowRates->setChecked(false);
    // Centred at each opening, because the form may have been resized since the last one. A frame
    // 400 wide on a form 1000 wide starts at 300.
    frameRatesDialog->move((width() - frameRatesDialog->width()) / 2, (height() - frameRatesDialog->height()) / 2);
    frameRatesDialog->show();
    frameRatesDialog->raise();
    numBrik_P_Rate->setFocus(Qt::OtherFocusReason);
}

// Just hides the frame: the rates have already gone into the amounts when their boxes lost the
// focus.
void frmKachiDhuhai::cmdOK_Click() { frameRatesDialog->hide(); }

// ------------------------------------------------------------------------------ look-ups

void frmKachiDhuhai::FillLookupLists()
{
    // Refilling can change the pather's text and so fire strPatherName_Change, which would replace
    // the rates in the boxes although nobody chose another pather.
    m_quietPather = true;
    FillLookupList(strLocationName, QStringLiteral("PathaiLocations"));
    // Column 1 is the ledger name, the value lookUpCarrierRate compares with strLedgerName; the
    // nickname in column 0 would not find a rate.
    FillLookupList(strCarrierName,
        QStringLiteral("SELECT strNickName, strLedgerName FROM Src_LedgerMaster "
                       "WHERE strSecondaryGroupName = 'Carrier' ORDER BY strNickName"),
        { .dataCol = 1 });
    FillLookupList(strPatherName, QStringLiteral("PatherList"), { .dataCol = 1 });
    FillLookupList(strRawStorageLocationID,
        QStringLiteral("SELECT DISTINCT strLocationName FROM LocationMaster WHERE strLocationFor = 'Kachi Bharai' "
                       "ORDER BY strLocationName"));
    m_quietPather = false;
}

// Copies the rates of a pather chosen by the user. A locked box means a voucher is being viewed,
// and its own rates must stay as stored.
void frmKachiDhuhai::strPatherName_Change()
{
    if (m_quietPather || strPatherName->locked())
        return;
    ShowPatherRates(*strPatherName, numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems);
}

// The pather's moulded totals at the location (shown) and what was carried of them (kept for
// the check of a new voucher's quantities).
void frmKachiDhuhai::strPatherName_LostFocus()
{
    const QString pather = strPatherName->text();
    const QString location = strLocationName->text();
    if (pather.isEmpty() || location.isEmpty())
        return;
    // Set to 0 before the queries, so when no moulded sum comes back the limit is 0 and not that
    // of the previous pather.
    dblBriksMoulded = 0;
    dblTilesMoulded = 0;
    // Both sums take the location and the pather as bound values.
    auto sums = [&](const QString& query) -> std::optional<std::pair<double, double>> {
        objADO->SetQueryParameters({ { QStringLiteral("strLocationName"), 8, 0, location },
            { QStringLiteral("strPatherName"), 8, 0, pather }, {} });
        auto rst = objADO->MakeRstFromParamQry(query);
        if (!rst || rst->recordCount() == 0)
            return std::nullopt;
        rst->moveFirst();
        return std::make_pair(rst->value(0).toDouble(), rst->value(1).toDouble());
    };
    QLabel* info = lblCaption(25);
    const auto moulded = sums(QStringLiteral("KachiDhuhaiMouldedTotals"));
    if (!moulded) {
        info->setText(QStringLiteral("Total Briks Moulded: 0  Total Tiles Mouled: 0"));
        return;
    }
    dblBriksMoulded = moulded->first;
    dblTilesMoulded = moulded->second;
    info->setText(QStringLiteral("Total Briks: ") + vb::cstr(dblBriksMoulded) + QStringLiteral(" Total Tiles: ")
        + vb::cstr(dblTilesMoulded));
    const auto carried = sums(QStringLiteral("KachiDhuhaiCarriedTotals"));
    // No carried row counts as 0, since the first carrying from a location has nothing before it.
    // Setting the value is also what lets checkCarried get past its test for missing totals.
    rstCarriedTotals = CarriedTotals { carried ? carried->first : 0, carried ? carried->second : 0 };
}

// The date is not among the values bound to the two sums, so leaving it reads the same totals
// afresh.
void frmKachiDhuhai::datDate_LostFocus() { strPatherName_LostFocus(); }

void frmKachiDhuhai::strCarrierName_LostFocus() { lookUpCarrierRate(true); }

// The location is half of both look-ups: with the pather it selects the moulded and carried
// totals, with the carrier the rate. A change here therefore has to repeat both.
void frmKachiDhuhai::strLocationName_LostFocus()
{
    strPatherName_LostFocus();
    lookUpCarrierRate(false);
}

// The carrier's rate at the moulding location, looked up in every mode: a shown voucher shows the
// rate in force now, and Modify saves that one.
void frmKachiDhuhai::lookUpCarrierRate(bool fromCarrier)
{
    // The partner of the box just left. While it is blank, the rate is neither looked up nor
    // reported as missing, so the two names can be entered in either order.
    const QString other = fromCarrier ? strLocationName->text() : strCarrierName->text();
    if (!other.isEmpty()) {
        db::Connection& cn = objADO->CmnConection();
        // With no rows at all in the rate table, the two rate boxes keep what they hold and no
        // message appears.
        if (cn.scalar(QStringLiteral("SELECT count(*) FROM KachiDhuhaiRates")).toInt() > 0) {
            const QList<QVariantList> rows
                = cn.rows(QStringLiteral("SELECT numDhuhaiRateRs, numRatePerItems FROM KachiDhuhaiRates "
                                         "WHERE strLedgerName = ? AND strLocationName = ?"),
                    { strCarrierName->text(), strLocationName->text() });
            bool undefined = rows.isEmpty();
            if (!rows.isEmpty()) {
                const double rate = rows[0].value(0).toDouble();
                const double per = rows[0].value(1).toDouble();
                numD_Rate->setText(vb::cstr(rate));
                numD_RatePerItems->setText(vb::cstr(per));
                // A row with a 0 in either column counts as undefined too: a rate of 0 per 1000 is
                // put into the boxes, and the message still follows.
                undefined = rate == 0 || per == 0;
            } else {
                // Blanked, so the rate of the carrier or location chosen before does not stay
                // behind for the new pair.
                numD_Rate->setText(QString());
                numD_RatePerItems->setText(QString());
            }
            if (undefined)
                ui::MsgBox::show(QStringLiteral("Kachi Bharai Rates For the selected location and Carrier is not "
                                                "Defined. You wont be able to save this record until you define "
                                                "Kachi Bharai Rates."),
                    vbInformation, QStringLiteral("Information!"));
        }
    }
    // Runs even when no rate was looked up, because both callers rely on it to bring the amounts
    // in line with the boxes.
    CalculateDhuhaiAmounts();
}

// ------------------------------------------------------------------------------ frame steps

void frmKachiDhuhai::DisplayRecord()
{
    // Filling in the record sets the pather's box. Without the flag the change handler could put
    // the pather's present rates over those stored with the voucher.
    m_quietPather = true;
    VoucherEntryForm::DisplayRecord();
    // The lists stand on the shown ledger's row: leaving a list puts its row's ledger back.
    for (Pikro* list : { strPatherName, strCarrierName }) {
        const QString name = list->text();
        for (int r = list->fixedRows(); r < list->rows(); ++r) {
            // Column 1 holds the ledger name in these two lists. The comparison ignores case and
            // the first match wins; a name that is no longer listed leaves the current row where
            // it was.
            if (list->textMatrix(r, 1).compare(name, Qt::CaseInsensitive) == 0) {
                list->setRow(r);
                break;
            }
        }
    }
    m_quietPather = false;
    // On a shown voucher the check box joins the Tab chain, so the rates can be reached from the
    // keyboard.
    chkShowRates->setFocusPolicy(Qt::StrongFocus);
}

void frmKachiDhuhai::ClearEntryFields()
{
    VoucherEntryForm::ClearEntryFields();
    chkShowRates->setFocusPolicy(Qt::ClickFocus);
    if (QLabel* info = lblCaption(25))
        info->clear();
    // With both limits at 0, a quantity on the next new voucher is refused until the sums have
    // been read for its own pather and location.
    dblBriksMoulded = 0;
    dblTilesMoulded = 0;
}

void frmKachiDhuhai::LockDataControls(bool locked)
{
    VoucherEntryForm::LockDataControls(locked);
    // Set after the base has applied its lock, so the rates can be opened on a locked voucher as
    // well.
    chkShowRates->setEnabled(true);
}

bool frmKachiDhuhai::validateFields()
{
    if (numDhuhaiVno->text().contains(QLatin1Char('\''))) {
        ui::MsgBox::show(QStringLiteral(" ' is not allowed in Voucher No."), vbOKOnly, kError);
        return false;
    }
    if (!VoucherEntryForm::validateFields())
        return false;
    if (!recordShown()) {
        // The pather or location may have changed after the quantities were checked, or a
        // quantity raised without leaving its box: the totals are read again for what is chosen
        // now and both quantities checked once more.
        strPatherName_LostFocus();
        // checkCarried is called directly here, so the guard that leaveCarriedTotal normally sets
        // has to be set by hand. The && stops at a refused brick quantity, so the user gets one
        // message at a time.
        m_checking = true;
        const bool within = checkCarried(numTotalBriksBeforeKat, true) && checkCarried(numTotalTilesBeforeKat, false);
        m_checking = false;
        if (!within)
            return false;
    }
    // Tests the quantities after kat, so a voucher whose kat takes everything is refused like an
    // empty one. Bricks or tiles alone are enough.
    if (vb::val(numTotalTiles->text()) == 0 && vb::val(numTotalBriks->text()) == 0) {
        ui::MsgBox::show(
            QStringLiteral("Either of 'Total Tiles' or 'Total Briks' must be entered."), vbCritical, kError);
        numTotalBriksBeforeKat->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Refused when both totals are 0; a voucher with 0 for the carrier and 3000 for the pather
    // passes.
    if (vb::val(numTotal_D_Amount->text()) == 0 && vb::val(numTotal_P_Amount->text()) == 0) {
        ui::MsgBox::show(QStringLiteral("Either of 'Total Kachi Bharai Labour Amount' or 'Total Pathai Labour Amount' "
                                        "must be entered."),
            vbCritical, kError);
        return false;
    }
    // A rate or quantity typed without leaving its box has not been calculated yet, so the amounts
    // are brought up to date before the save takes them.
    CalculateDhuhaiAmounts();
    if (objADO->DateIsInvalid(datDate, QStringLiteral("Invalid Date"), true, true)) {
        datDate->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

// A carrying's movements are keyed by its day, with the day's carrier summary beside them.
void frmKachiDhuhai::noteCarryingDays(SaveMode mode)
{
    // Starting from empty makes a repeated call harmless, should a deletion come through both
    // beforeWriteMaster and writeDetails.
    m_days.clear();
    m_dayLedgers.clear();
    db::Connection& cn = objADO->CmnConection();
    // The old day comes from the table, because the date box may already hold a new one. A voucher
    // moved from the 3rd to the 5th notes both days, a new one just the typed day and a deleted
    // one just the stored day.
    if (mode != SaveMode::Add) {
        const QVariant stored
            = cn.scalar(QStringLiteral("SELECT datDate FROM KachiDhuhai WHERE numDhuhaiVno = ?"), { shownKey() });
        if (!stored.isNull())
            m_days.append(vb::cdate(stored).date());
    }
    if (mode != SaveMode::Delete) {
        const auto typed = vb::parseDate(datDate->text());
        // An unchanged date gives the same day twice, and the test keeps it from being refreshed
        // twice.
        if (typed && !m_days.contains(typed->date()))
            m_days.append(typed->date());
    }
    // These are the ledgers as they stand before the write. If the voucher changes its carrier,
    // the old carrier may be gone from the day afterwards, and his balance would be missed without
    // this reading.
    for (const QDate& day : std::as_const(m_days)) {
        const QString key = day.toString(Qt::ISODate);
        m_dayLedgers += BalanceRefresh::ledgersOf(QStringLiteral("KachiDhuhai"), key);
        m_dayLedgers += BalanceRefresh::ledgersOf(QStringLiteral("KachiDhuhai_CarrierDetail"), key);
    }
}

void frmKachiDhuhai::beforeWriteMaster(SaveMode mode) { noteCarryingDays(mode); }

void frmKachiDhuhai::writeDetails(SaveMode mode)
{
    // A deletion writes its lines before the voucher goes: the days are noted while it stands.
    if (mode == SaveMode::Delete)
        noteCarryingDays(mode);
}

void frmKachiDhuhai::afterWrites(SaveMode /*mode*/)
{
    db::Connection& cn = objADO->CmnConection();
    // Begins with the ledgers noted before the write and adds those found after it, so both the
    // old and the new names get their balances refreshed.
    QStringList ledgers = m_dayLedgers;
    for (const QDate& day : std::as_const(m_days)) {
        // The day's summary is refreshed before the ledgers are read again, so the second reading
        // finds the carrier details in their new state.
        CarrierSummary::refreshDay(cn, day);
        const QString key = day.toString(Qt::ISODate);
        ledgers += BalanceRefresh::ledgersOf(QStringLiteral("KachiDhuhai"), key);
        ledgers += BalanceRefresh::ledgersOf(QStringLiteral("KachiDhuhai_CarrierDetail"), key);
    }
    BalanceRefresh::refreshAfterCommit(ledgers);
    // Emptied after use, so the next save does not refresh the days and ledgers of this one again.
    m_days.clear();
    m_dayLedgers.clear();
}
