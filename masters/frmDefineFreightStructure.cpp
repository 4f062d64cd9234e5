#include "masters/frmDefineFreightStructure.h"

#include "controls/nedo/Nedo.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/Twips.h"

#include <QFont>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

MasterEntryConfig freightConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmDefineFreightStructure"),
        QStringLiteral("Define Freight Structure"), QStringLiteral("FreightStructureDetails"), QStringLiteral("numTo"),
        QStringLiteral("Upto (KM)"));
    c.numericKey = true;
    c.filterFields = { { QStringLiteral("Upto (KM)"), 0 }, { QStringLiteral("Freight (Rs)"), 1 } };
    c.requiredFields = { QStringLiteral("numTo"), QStringLiteral("numFreight") };
    c.checkRights = true;
    c.fixedFrame = true;
    return c;
}

Nedo* wholeNumberBox(Nedo* box)
{
    box->setDataType(Nedo::dtWholeNumber);
    box->setDataFormat(QStringLiteral("#,###"));
    box->setAlignment(1);
    return box;
}

}

frmDefineFreightStructure::frmDefineFreightStructure(QWidget* parent)
    : MasterEntryForm(freightConfig(), parent)
{
    buildUi();
    Form_Load();
}

frmDefineFreightStructure::~frmDefineFreightStructure() = default;

void frmDefineFreightStructure::buildUi()
{
    // Made before the boxes, the grid stands last in the tab order, behind the buttons: Enter
    // from the freight box goes on to Save.
    fGrid = new FlexGrid(this);
    numTo = wholeNumberBox(
        addNedoField(0, QStringLiteral("&0 Upto (KM) *"), QStringLiteral("numTo"), QStringLiteral("Upto (KM)")));
    numFreight = wholeNumberBox(addNedoField(
        1, QStringLiteral("&1 Freight (Rs) *"), QStringLiteral("numFreight"), QStringLiteral("Freight (Rs)")));
    QLabel* note = makeCaption(2, QStringLiteral("Note: Freight will be calculated for each Thousand Briks or Tiles"));
    QFont bold = note->font();
    bold.setBold(true);
    note->setFont(bold);
    note->setWordWrap(true);
    addFieldRow(2, QString(), note, 2);
    numFreightRatePerThousand = wholeNumberBox(newNedo(this, QStringLiteral("numFreightRatePerThousand")));
    numFreightRatePerThousand->setProperty("Tag", QStringLiteral("Freight (Rs)"));
    numFreightRatePerThousand->hide();

    fGrid->setObjectName(QStringLiteral("fGrid"));
    fGrid->setCols(2);
    fGrid->setRows(1);
    fGrid->setFixedRows(1);
    fGrid->setFixedCols(0);
    fGrid->setMinimumSize(260, 200);
    connect(fGrid, &FlexGrid::dblClick, this, &frmDefineFreightStructure::fGrid_DblClick);
    extraLayout()->addWidget(fGrid, 1);
}

void frmDefineFreightStructure::afterRecordsetsOpened() { RefreshGrid(false); }

void frmDefineFreightStructure::afterCommit(SaveMode mode) { RefreshGrid(mode == SaveMode::Modify); }

// The grid lists the slabs in the list's own order (a slab added since it was read stands last)
// and leaves the list past its end, so Next or Previous then shows the last slab; after a
// modify the slab on show stays current, so Next shows the following slab.
void frmDefineFreightStructure::RefreshGrid(bool keepPlace)
{
    db::Recordset* rs = masterRecordset();
    QList<QPair<double, QVariant>> slabs;
    if (rs && rs->recordCount() > 0) {
        std::optional<db::Recordset::Bookmark> mark;
        try {
            if (keepPlace && !rs->bof() && !rs->eof())
                mark = rs->bookmark();
        } catch (...) {
        }
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            slabs.append({ rs->value(QStringLiteral("numTo")).toDouble(), rs->value(QStringLiteral("numFreight")) });
        if (mark)
            rs->setBookmark(*mark);
    }
    fGrid->setRedraw(false);
    fGrid->setRows(1 + int(slabs.size()));
    fGrid->setFormatString(QStringLiteral("<Upto |> Freight "));
    int r = 1;
    for (const auto& [to, freight] : std::as_const(slabs)) {
        fGrid->setTextMatrix(r, 0, QString::number(qlonglong(to)));
        fGrid->setTextMatrix(r, 1, freight.isNull() ? QString() : QString::number(freight.toDouble(), 'g', 15));
        ++r;
    }
    setColumnShares(*fGrid, ui::twips::fromPixels(std::max(fGrid->width(), 260)), { 38.860103626943, 45.660621761658 });
    fGrid->setRedraw(true);
}

void frmDefineFreightStructure::FindKeyFieldOfMaster(const QString& strValToBeSrchdFrmMstr)
{
    QString text = strValToBeSrchdFrmMstr;
    text.remove(QLatin1Char(','));
    const double number = vb::roundHalfEven(vb::val(text));
    if (number == 0 || std::abs(number) > 2147483647.0)
        return;
    MasterEntryForm::FindKeyFieldOfMaster(QString::number(qlonglong(number)));
}

// The double-clicked slab is shown; on an empty list the template says there is none.
void frmDefineFreightStructure::fGrid_DblClick()
{
    const int row = fGrid->row();
    const QString text = row >= fGrid->fixedRows() && row < fGrid->rows() ? fGrid->textMatrix(row, 0) : QString();
    MasterEntryForm::FindKeyFieldOfMaster(QString::number(qlonglong(vb::roundHalfEven(vb::val(text)))));
}
