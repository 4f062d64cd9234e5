/*
 * Handles loads of earth taken from one source location, where the location decides which vehicles
 * and rates the lines can use. loadVehicles fills both vehicle lists for a location and remembers
 * it in m_vehiclesOf; leaving the location box, showing a record, clearing the form and refilling
 * the lists go through it. GI_AddText then copies the chosen vehicle's rate from its list into the
 * line's charge column. The remembered location has to match the lists, because
 * strLocationFrom_LostFocus compares against it to decide whether the typed lines go.
 */
#include "purchases/frmMitti_Master.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"

namespace {

// The handlers find a line's column by these field names through lines->col, so columns can change
// places in linesSetup without touching the handlers, as long as the names stay the same in both.
const QString kVehicle = QStringLiteral("strVehicleNo");
const QString kChallan = QStringLiteral("numChallanNo");
const QString kLoadedBy = QStringLiteral("strloadedby");
const QString kRemarks = QStringLiteral("strRemarks");
const QString kCarrier = QStringLiteral("numCarrierCharges");
const QString kLoading = QStringLiteral("numLoadingCharges");

MasterEntryConfig mittiConfig()
{
    MasterEntryConfig c
        = lineVoucherConfig(QStringLiteral("frmMitti_Master"), QStringLiteral("Raw Material Transaction"),
            QStringLiteral("Mitti_Master"), QStringLiteral("numVoucherNo"), QStringLiteral("Voucher No"),
            QStringLiteral("List Of Mitti_Master"), QStringLiteral("numVoucherNo, datDate, strLocationFrom"));
    // Each number is a position, counted from 0, in the column list given to lineVoucherConfig
    // above; a column inserted there shifts the numbers here.
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Location From"), 2 } };
    // A new voucher is saved under the next free number, whatever was typed into its box.
    c.renumberNewAtSave = true;
    c.requiredFields = { QStringLiteral("numVoucherNo"), QStringLiteral("datDate"), QStringLiteral("strLocationFrom") };
    c.noTipWhileDisplaying = { QStringLiteral("strLocationFrom") };
    c.pageKeys = true;
    c.freesAnyLock = true;
    c.refusedSaveKeepsNotice = true;
    c.duplicateKeyHidesNotice = true;
    c.checkRights = false;
    c.filterDialogBase = { 105, 228, 191 };
    return c;
}

// The two charge columns are required but name no editor: GI_AddText fills them, so a line gets
// its charges by having both its vehicles chosen.
DetailGridSetup linesSetup()
{
    using C = DetailColumn;
    // Material feet, challan number and remarks share this one editor, so a setting made on it,
    // such as the length limit in buildUi, holds for all three. The time has an editor of its own.
    const QString text = QStringLiteral("nedoGrdSrc_DSFOE");
    return lineGridSetup({ .table = QStringLiteral("Mitti_Detail"),
        .keyField = QStringLiteral("numVoucherNo"),
        .orderBy = QStringLiteral("numID"),
        .columns = {
            { .field = kVehicle, .heading = QStringLiteral("<Vehicle No"), .twips = 2000, .editor = C::PikroEditor,
                .editorName = QStringLiteral("strMittiVehicleNo_DSFOE"), .required = true },
            { .field = QStringLiteral("strMaterialType"), .heading = QStringLiteral("<Material Type"),
                .headingWide = true, .editor = C::PikroEditor, .editorName = QStringLiteral("strMaterialType_DSFOE"),
                .required = true },
            { .field = QStringLiteral("strTime"), .heading = QStringLiteral("<Time"), .twips = 1200,
                .editor = C::NedoEditor, .editorName = QStringLiteral("nedoGrdSrcTime_DSFOE"), .required = true },
            { .field = QStringLiteral("strMaterialFeet"), .heading = QStringLiteral("<Material Feet"),
                .headingWide = true, .editor = C::NedoEditor, .editorName = text, .required = true },
            { .field = kChallan, .heading = QStringLiteral(">Challan No"), .format = QStringLiteral("#0.00"),
                .headingWide = true, .editor = C::NedoEditor, .editorName = text, .required = true },
            { .field = QStringLiteral("strUnloadedLocation"), .heading = QStringLiteral("<Unloaded Location"),
                .headingWide = true, .editor = C::PikroEditor,
                .editorName = QStringLiteral("strUnloadedLocation_DSFOE"), .required = true },
            { .field = kLoadedBy, .heading = QStringLiteral("<Loaded Vehicle"), .twips = 2000, .editor = C::PikroEditor,
                .editorName = QStringLiteral("strloadedby_DSFOE"), .required = true },
            { .field = kRemarks, .heading = QStringLiteral("<Remarks"), .twips = 2000, .editor = C::NedoEditor,
                .editorName = text },
            { .field = kCarrier, .heading = QStringLiteral("<CarrierCharges"), .required = true },
            { .field = kLoading, .heading = QStringLiteral("<LoadingCharges"), .required = true },
        } });
}
}

frmMitti_Master::frmMitti_Master(QWidget* parent)
    : LineVoucherForm(mittiConfig(), QStringLiteral("Mitti_Master"), parent)
{
    // The controls have to exist before the form loads, since the overrides below use their
    // pointers unchecked. Called from this constructor's body, Form_Load reaches this class's
    // overrides through its virtual calls.
    buildUi();
    Form_Load();
}

frmMitti_Master::~frmMitti_Master() = default;

void frmMitti_Master::buildUi()
{
    numVoucherNo = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    setWorkingDayBox(datDate);
    strLocationFrom = newPikro(this, QStringLiteral("strLocationFrom"), QStringLiteral("Location From"));
    strLocationFrom->setSpaceSensitive(true);
    addFieldRow(2, QStringLiteral("&2 Location From *"), strLocationFrom);

    addLines(linesSetup(), QSize(640, 240), 3, QStringLiteral("&3  Details"));
    for (const char* name :
        { "strMittiVehicleNo_DSFOE", "strMaterialType_DSFOE", "strUnloadedLocation_DSFOE", "strloadedby_DSFOE" })
        lines->pikro(QString::fromLatin1(name))->setSpaceSensitive(true);
    // These editors come from addLines, so they can be fetched only after it, and by the very
    // names linesSetup gives them.
    strMittiVehicleNo_DSFOE = lines->pikro(QStringLiteral("strMittiVehicleNo_DSFOE"));
    strMaterialType_DSFOE = lines->pikro(QStringLiteral("strMaterialType_DSFOE"));
    strUnloadedLocation_DSFOE = lines->pikro(QStringLiteral("strUnloadedLocation_DSFOE"));
    strloadedby_DSFOE = lines->pikro(QStringLiteral("strloadedby_DSFOE"));
    nedoGrdSrcTime_DSFOE = lines->nedo(QStringLiteral("nedoGrdSrcTime_DSFOE"));
    nedoGrdSrcTime_DSFOE->setMaxLength(255);
    nedoGrdSrc_DSFOE = lines->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
    nedoGrdSrc_DSFOE->setMaxLength(255);

    connect(strLocationFrom, &Pikro::lostFocus, this, &frmMitti_Master::strLocationFrom_LostFocus);
    // A direct connection runs the handler inside the emit, so the grid inputs see the Cancel it
    // sets through the reference.
    connect(GI, &clsGridInputs::AddText, this, &frmMitti_Master::GI_AddText, Qt::DirectConnection);
}

bool frmMitti_Master::hasLines() const
{
    // Counting starts below the heading rows; one line with something in it is enough.
    for (int r = fGrid_DSFOE->fixedRows(); r < fGrid_DSFOE->rows(); ++r)
        if (!lines->lineEmpty(r))
            return true;
    return false;
}

// The vehicles with a rate row at the location, with their carrying and loading rates; the
// location goes to the database as a value.
void frmMitti_Master::loadVehicles(const QString& location)
{
    // Both lists get the same rows, and GI_AddText reads them by position: column 1 is the
    // carrying rate, column 2 the loading rate. Keep the order of the SELECT and those numbers
    // together.
    for (Pikro* list : { strMittiVehicleNo_DSFOE, strloadedby_DSFOE }) {
        db::Command command(&objADO->CmnConection(),
            QStringLiteral("SELECT V.strVehicleNo, C.numCarrierRate, C.numLoadingRate, C.strLocationName FROM "
                           "VehicleMaster AS V JOIN Mitti_Charges_Details AS C ON C.strVehicleNo = V.strVehicleNo "
                           "WHERE C.strLocationName = ? ORDER BY V.strVehicleNo"),
            db::Command::Text);
        command.appendParameter({ QStringLiteral("strLocationName"), 200, 0, location });
        db::Recordset rst;
        rst.open(command, 0, 1);
        objADO->PopulateGrid(rst, *list, false, true);
        DressLookupList(list);
    }
    m_vehiclesOf = location;
}

void frmMitti_Master::strLocationFrom_LostFocus()
{
    if (strLocationFrom->locked())
        return;
    const QString location = strLocationFrom->text();
    // An emptied box changes nothing: the lists and lines stay with the location before. Case is
    // ignored, so retyping "North Pit" as "north pit" does not cost the user the lines.
    if (location.isEmpty() || location.compare(m_vehiclesOf, Qt::CaseInsensitive) == 0)
        return;
    // The lines carry the old location's vehicles and rates: they go with it.
    if (hasLines())
        lines->format();
    loadVehicles(location);
}

void frmMitti_Master::GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel)
{
    // Only the two vehicle columns are handled here; text for the other columns passes through
    // untouched.
    const bool carrier = Col == lines->col(kVehicle);
    if (carrier || Col == lines->col(kLoadedBy)) {
        if (Text.isEmpty()) {
            ui::MsgBox::show(QStringLiteral("Please Select any Vehicle."), vbOKOnly | vbInformation);
            Cancel = true;
            return;
        }
        Pikro* list = carrier ? strMittiVehicleNo_DSFOE : strloadedby_DSFOE;
        // The charge comes from the list's current row, not from a search for Text, so that row
        // has to be the chosen vehicle's. With a row holding rates 120 and 40, choosing it as
        // carrier writes 120 to the carrying charge; choosing it as loader writes 40 to the
        // loading charge.
        fGrid_DSFOE->setTextMatrix(
            Row, lines->col(carrier ? kCarrier : kLoading), list->textMatrix(list->row(), carrier ? 1 : 2));
        if (carrier && fGrid_DSFOE->textMatrix(Row, lines->col(kRemarks)).isEmpty())
            fGrid_DSFOE->setTextMatrix(Row, lines->col(kRemarks), QStringLiteral("NA"));
    }
}

// Activation refreshes the lists, and the vehicles of the location shown, keeping the lines.
void frmMitti_Master::FillLookupLists()
{
    FillLookupList(strLocationFrom,
        QStringLiteral("SELECT DISTINCT strLocationName FROM Mitti_Location ORDER BY strLocationName"));
    FillLookupList(strMaterialType_DSFOE,
        QStringLiteral("SELECT DISTINCT strMaterialType FROM Material_Type ORDER BY strMaterialType"),
        { .focusWhenCleared = false });
    FillLookupList(strUnloadedLocation_DSFOE,
        QStringLiteral("SELECT strLocationName FROM LocationMaster WHERE strLocationFor = 'Pather' ORDER BY "
                       "strLocationName"),
        { .focusWhenCleared = false });
    // The argument is a reference to m_vehiclesOf itself, so loadVehicles must not clear that
    // member before it has bound the location to its queries.
    if (!m_vehiclesOf.isEmpty())
        loadVehicles(m_vehiclesOf);
}

void frmMitti_Master::DisplayRecord()
{
    // The base has to put the record's location in its box first. Loading its vehicles then also
    // sets m_vehiclesOf, so passing through the unchanged location box leaves the shown lines
    // alone.
    VoucherEntryForm::DisplayRecord();
    loadVehicles(strLocationFrom->text());
}

void frmMitti_Master::ClearEntryFields()
{
    LineVoucherForm::ClearEntryFields();
    // With no location remembered, the first one entered on the cleared form counts as a change
    // and loads its vehicles, even if it is the one used on the voucher before.
    m_vehiclesOf.clear();
    loadVehicles(QString());
}

// After the grid dropped its empty lines (and the user let incomplete ones go).
bool frmMitti_Master::validateBeforeKeyCheck()
{
    if (!firstLineTyped())
        return false;
    const int first = fGrid_DSFOE->fixedRows();
    // The challan is stored as the number it begins with (57A as 57).
    for (int r = first; r < fGrid_DSFOE->rows(); ++r)
        remarksOrNA(r, kRemarks);
    return true;
}
