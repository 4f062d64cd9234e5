#include "production/frmEnterWaste.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/FormControls.h"
#include "core/LookupList.h"
#include "core/mdlVariables.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "production/PatherRates.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QScopedValueRollback>

namespace {

MasterEntryConfig wasteConfig()
{
    MasterEntryConfig c
        = MasterEntryConfig::forTable(QStringLiteral("frmEnterWaste"), QStringLiteral("Pamayash (Wastage)"),
            QStringLiteral("Kharaba"), QStringLiteral("numKharabaVno"), QStringLiteral("Voucher No"));
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Location Name"), 2 }, { QStringLiteral("Pather Name"), 3 },
        { QStringLiteral("Total Brik Waste"), 4 }, { QStringLiteral("Total Tile Waste"), 5 },
        { QStringLiteral("Naration"), 6 }, { QStringLiteral("Brik Pathai Rate"), 7 },
        { QStringLiteral("Brik Pathai Rate Per Items"), 8 }, { QStringLiteral("Brik Pathai Amount"), 11 },
        { QStringLiteral("Tile Pathai Rate"), 9 }, { QStringLiteral("Tile Pathai Rate Per Items"), 10 },
        { QStringLiteral("Tile Pathai Amount"), 12 }, { QStringLiteral("Total Pathai Amount"), 13 } };
    c.listTitle = QStringLiteral("Kharaba Register");
    c.listQuery = QStringLiteral("SELECT * FROM KharabaVoucherList");
    c.requiredFields = { QStringLiteral("numKharabaVno"), QStringLiteral("datDate"), QStringLiteral("strLocationName"),
        QStringLiteral("strPatherName"), QStringLiteral("numTotal_P_Amount") };
    c.enterOnlyWhenFilled
        = { QStringLiteral("datDate"), QStringLiteral("strLocationName"), QStringLiteral("strPatherName") };
    c.noTipWhileDisplaying = { QStringLiteral("strLocationName"), QStringLiteral("strPatherName") };
    c.movementSource = QStringLiteral("Kharaba");
    c.dateCheckedByForm = true; // after the quantities and rates
    c.lockedBoxPlainFAsks = true;
    return c;
}

}

frmEnterWaste::frmEnterWaste(QWidget* parent)
    : VoucherEntryForm(wasteConfig(), QStringLiteral("Kharaba"), parent)
{
    buildUi();
    Form_Load();
    numBrik_P_Rate->setEnabled(false);
    numTile_P_Rate->setEnabled(false);
}

frmEnterWaste::~frmEnterWaste() = default;

void frmEnterWaste::buildUi()
{
    numKharabaVno = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    strLocationName = newPikro(this, QStringLiteral("strLocationName"), QStringLiteral("Location Name"));
    addFieldRow(2, QStringLiteral("&2 Location Name *"), strLocationName);
    strPatherName = newPikro(this, QStringLiteral("strPatherName"), QStringLiteral("Pather Name"));
    addFieldRow(3, QStringLiteral("&3 Pather Name *"), strPatherName);
    connect(strPatherName, &Pikro::change, this, &frmEnterWaste::strPatherName_Change);
    numTotalBrikWaste = addNumberField(4, QStringLiteral("&4 Total Brik Waste"), QStringLiteral("numTotalBrikWaste"),
        QStringLiteral("Total Brik Waste"));
    numTotalTileWaste = addNumberField(5, QStringLiteral("&5 Total Tile Waste"), QStringLiteral("numTotalTileWaste"),
        QStringLiteral("Total Tile Waste"));
    strNaration = addNedoField(
        6, QStringLiteral("&6 Naration"), QStringLiteral("strNaration"), QStringLiteral("Naration"), 100);

    auto* hint = makeCaption(16, QStringLiteral("To Edit Rate Double Click on Pathai Rate Caption"));
    addFieldRow(16, QString(), hint, 2);
    // Each rate row stands in a rectangle, headed by its caption in the form's colour.
    auto rateRectangle = [this](int shape, int headIndex, const QString& head) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("Shape1(%1)").arg(shape));
        frame->setFrameShape(QFrame::Box);
        auto* grid = new QGridLayout(frame);
        grid->setColumnStretch(1, 1);
        QLabel* caption = makeCaption(headIndex, head);
        caption->setAutoFillBackground(true);
        caption->setBackgroundRole(QPalette::Window);
        grid->addWidget(caption, 0, 0, 1, 2);
        // Across the whole width of the data rows, captions included.
        const int row = fieldsLayout()->rowCount();
        addFieldRow(headIndex, QString(), nullptr);
        fieldsLayout()->addWidget(frame, row, 0, 1, 3);
        return grid;
    };
    auto rateBox
        = [this](QGridLayout* grid, int captionIndex, const QString& caption, const QString& name, const QString& tag) {
              Nedo* box = newNedo(this, name);
              makeNumberBox(box);
              box->setProperty("Tag", tag);
              box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
              const int row = grid->rowCount();
              grid->addWidget(makeCaption(captionIndex, caption), row, 0);
              grid->addWidget(box, row, 1);
              addTabStop(box);
              return box;
          };
    QGridLayout* brik = rateRectangle(0, 14, QStringLiteral("Pathai Labour of Birks"));
    numBrik_P_Rate = rateBox(brik, 7, QStringLiteral("Pathai Rate (Rs.) *"), QStringLiteral("numBrik_P_Rate"),
        QStringLiteral("Brik Pathai Rate"));
    numBrik_P_RatePerItems = rateBox(brik, 8, QStringLiteral("Per *"), QStringLiteral("numBrik_P_RatePerItems"),
        QStringLiteral("Brik Pathai Rate Per Items"));
    numBrik_P_Amount = rateBox(brik, 9, QStringLiteral("Amount (Rs.) *"), QStringLiteral("numBrik_P_Amount"),
        QStringLiteral("Brik Pathai Amount"));
    QGridLayout* tile = rateRectangle(1, 15, QStringLiteral("Pathai Labour of Tiles"));
    numTile_P_Rate = rateBox(tile, 10, QStringLiteral("Pathai Rate (Rs) *"), QStringLiteral("numTile_P_Rate"),
        QStringLiteral("Tile Pathai Rate"));
    numTile_P_RatePerItems = rateBox(tile, 11, QStringLiteral("Per *"), QStringLiteral("numTile_P_RatePerItems"),
        QStringLiteral("Tile Pathai Rate Per Items"));
    numTile_P_Amount = rateBox(tile, 12, QStringLiteral("Amount (Rs.) *"), QStringLiteral("numTile_P_Amount"),
        QStringLiteral("Tile Pathai Amount"));
    numTotal_P_Amount = addNumberField(13, QStringLiteral("Total Pathai Labour (Rs.) *"),
        QStringLiteral("numTotal_P_Amount"), QStringLiteral("Total Pathai Amount"));

    for (Nedo* box :
        { numBrik_P_RatePerItems, numBrik_P_Amount, numTile_P_RatePerItems, numTile_P_Amount, numTotal_P_Amount })
        box->setEnabled(false);
    for (Nedo* box : { numTotalBrikWaste, numTotalTileWaste, numBrik_P_Rate, numBrik_P_RatePerItems, numBrik_P_Amount,
             numTile_P_Rate, numTile_P_RatePerItems, numTile_P_Amount })
        connect(box, &Nedo::lostFocus, this, &frmEnterWaste::ComputePatherAmounts);
}

void frmEnterWaste::FillLookupLists()
{
    m_quietPather = true;
    FillLookupList(strLocationName, QStringLiteral("KharabaLocations"));
    FillLookupList(strPatherName, QStringLiteral("PatherList"), { .dataCol = 1 });
    m_quietPather = false;
}

void frmEnterWaste::strPatherName_Change()
{
    if (m_quietPather || strPatherName->locked())
        return;
    ShowPatherRates(*strPatherName, numBrik_P_Rate, numBrik_P_RatePerItems, numTile_P_Rate, numTile_P_RatePerItems);
    numBrik_P_Rate->setEnabled(false);
    numTile_P_Rate->setEnabled(false);
}

void frmEnterWaste::lblCaptions_DblClick(int index)
{
    if (index == 7)
        numBrik_P_Rate->setEnabled(true);
    else if (index == 10)
        numTile_P_Rate->setEnabled(true);
}

bool frmEnterWaste::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int index : { 7, 10 }) {
            if (watched == lblCaption(index)) {
                lblCaptions_DblClick(index);
                return true;
            }
        }
    }
    return VoucherEntryForm::eventFilter(watched, event);
}

void frmEnterWaste::ComputePatherAmounts()
{
    const double briks = vb::val(numTotalBrikWaste->text());
    const double tiles = vb::val(numTotalTileWaste->text());
    const double brikPer = vb::val(numBrik_P_RatePerItems->text());
    const double tilePer = vb::val(numTile_P_RatePerItems->text());
    if (brikPer > 0)
        numBrik_P_Amount->setText(vb::cstr(briks * vb::val(numBrik_P_Rate->text()) / brikPer));
    if (tilePer > 0)
        numTile_P_Amount->setText(vb::cstr(tiles * vb::val(numTile_P_Rate->text()) / tilePer));
    // The total adds the amounts as shown, so what is stored adds up.
    numTotal_P_Amount->setText(vb::cstr(vb::val(numBrik_P_Amount->text()) + vb::val(numTile_P_Amount->text())));
}

void frmEnterWaste::DisplayRecord()
{
    m_quietPather = true;
    VoucherEntryForm::DisplayRecord();
    m_quietPather = false;
}

// The pather box emptied is no pather chosen: the rates are emptied with the other fields.
void frmEnterWaste::ClearEntryFields()
{
    const QScopedValueRollback quiet(m_quietPather, true);
    VoucherEntryForm::ClearEntryFields();
}

bool frmEnterWaste::validateFields()
{
    if (!VoucherEntryForm::validateFields())
        return false;
    const double briks = vb::val(numTotalBrikWaste->text());
    const double tiles = vb::val(numTotalTileWaste->text());
    if (briks == 0 && tiles == 0) {
        ui::MsgBox::show(QStringLiteral("Either of 'Total Brik Waste' or 'Total Tile Waste' must be entered."),
            vbOKOnly, QStringLiteral("Error!"));
        numTotalBrikWaste->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (briks > 0 && binder.RequiredFieldsREmpty({ numBrik_P_Rate, numBrik_P_RatePerItems }))
        return false;
    if (tiles > 0 && binder.RequiredFieldsREmpty({ numTile_P_Rate, numTile_P_RatePerItems }))
        return false;
    ComputePatherAmounts();
    return voucherDateValid();
}
