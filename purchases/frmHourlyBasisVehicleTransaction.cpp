#include "purchases/frmHourlyBasisVehicleTransaction.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DetailGrid.h"
#include "core/FormControls.h"
#include "core/LookupList.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>
#include <QSet>

namespace {

const QString kVehicleFormat = QStringLiteral("< Vehicle No|> Old Reading |> New Reading |> Total Hour |> Hour Rate "
                                              "|> Amount |< Remarks |< Ledger Name |< VoucherNo ");
const QString kLedgerFormat = QStringLiteral("< Ledger Name|> Amount |< Remarks ");
const QList<double> kVehicleWidths = { 15, 10, 10, 10, 10, 10, 30, 0, 0 };
const QList<double> kLedgerWidths = { 30, 15, 45 };
const QString kNA = QStringLiteral("NA");

// The vehicle list: number, the ledger a hired vehicle credits ("NA" for the kiln's own), hour
// rate, opening reading, hired. In the order the list's search reads it, so that every vehicle
// typed is found.
const QString kVehicleList = QStringLiteral(
    "SELECT strVehicleNo, CASE WHEN ifnull(chkThisVehicleisHired, 0) <> 0 THEN strHiredVehicleLedger ELSE 'NA' END "
    "AS strLedgerName, numHourRate, numOpeningReading, CASE WHEN ifnull(chkThisVehicleisHired, 0) <> 0 THEN 'Yes' "
    "ELSE 'No' END AS isHired FROM VehicleMaster ORDER BY strVehicleNo COLLATE UPPERCODE");

// The day's rows of this form: a range on the date's index, rows of sale bills left out.
const QString kDayVehicleRows
    = QStringLiteral("datDate >= ? AND datDate < ? AND ifnull(numSaleVoucherNo, '') = ''");
const QString kDayCredits = QStringLiteral("datDate >= ? AND datDate < ?");

db::Connection& cn() { return objADO->CmnConection(); }

// A stored value as the grid shows it: numbers without fixed decimals, Null as nothing.
QString shown(const QVariant& v)
{
    if (v.isNull())
        return QString();
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Int:
    case QMetaType::LongLong:
        return vb::cstr(v.toDouble());
    default:
        return v.toString();
    }
}

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

}

frmHourlyBasisVehicleTransaction::frmHourlyBasisVehicleTransaction(QWidget* parent)
    : DayEntryForm(
        { .formName = QStringLiteral("frmHourlyBasisVehicleTransaction"),
            .caption = QStringLiteral("Hourly Basis Work "),
            .movementSources = { QStringLiteral("HourBaseVehicleDetail"), QStringLiteral("LedgerWiseWorkCredit") },
            .saveLock = false,
            // Open to every user: the save asks no entry right.
            .checkRights = false,
            .escHidesCellOf = { QStringLiteral("fGrid_DSFOE") },
            .leaveReloads = true,
            .presetDateOnce = true },
        parent)
{
    // A fixed border with the close button only, as the master forms.
    setProperty("workAreaFrame", QStringLiteral("fixed"));
    buildUi();
    Form_Load();
}

frmHourlyBasisVehicleTransaction::~frmHourlyBasisVehicleTransaction()
{
    qApp->removeEventFilter(this);
    disconnectControls();
    for (clsGridInputs** inputs : { &GI, &GI_Led }) {
        delete *inputs;
        *inputs = nullptr;
    }
}

void frmHourlyBasisVehicleTransaction::buildUi()
{
    cmbType = new QComboBox(this);
    cmbType->setObjectName(QStringLiteral("cmbType"));
    cmbType->addItems({ QStringLiteral("Vehicle"), QStringLiteral("Ledger") });
    cmbType->setCurrentIndex(0);
    // Beside the date box, in the base's top row.
    if (auto* top = qobject_cast<QBoxLayout*>(layout()->itemAt(0)->layout()))
        top->insertWidget(top->indexOf(datDate) + 1, cmbType);

    auto makeGrid = [this](const QString& name, int cols) {
        FlexGrid* g = NamedGrid(this, name, cols);
        // Narrow enough for the work area beside the shortcut bar on a 1024-wide screen; columns take
        // shares of the width.
        g->setMinimumSize(760, 340);
        return g;
    };
    fGrid_DSFOE = makeGrid(QStringLiteral("fGrid_DSFOE"), cCount);
    FGridLedger_DSFOE = makeGrid(QStringLiteral("FGridLedger_DSFOE"), lCount);

    strVehicleName = NamedPikro(this, QStringLiteral("strVehicleName"));
    strVehicleName->setSpaceSensitive(true);
    strVehicleName->hide();
    strLedgerName = NamedPikro(this, QStringLiteral("strLedgerName"));
    strLedgerName->setSpaceSensitive(true);
    strLedgerName->setAutoTab(true);
    strLedgerName->hide();
    numNumbers = NamedNedo(this, QStringLiteral("numNumbers"), Nedo::dtNumberDecimal);
    numNumbers->setDataFormat(QStringLiteral("#,###.00"));
    numNumbers->setAlignment(1);
    numNumbers->hide();
    strRemarks_DSFOE = NamedNedo(this, QStringLiteral("strRemarks_DSFOE"), Nedo::dtAlfaNumeric);
    strRemarks_DSFOE->setMaxLength(200);
    strRemarks_DSFOE->setText(kNA);
    strRemarks_DSFOE->hide();

    cmdDelete = NamedButton(this, QStringLiteral("cmdDelete"), QStringLiteral("&Delete"));
    cmdDelete->hide();
    connect(cmdDelete, &QPushButton::clicked, this, &frmHourlyBasisVehicleTransaction::cmdDelete_Click);

    // The form's editor handlers run before the grids' own (which listen once bound).
    connect(
        strVehicleName, &Pikro::keyDown, this,
        [this](int& keyCode, int&) {
            if (keyCode == 13 && enterLeavesGrid(strVehicleName, fGrid_DSFOE))
                keyCode = 0;
        },
        Qt::DirectConnection);
    connect(
        strLedgerName, &Pikro::keyDown, this,
        [this](int& keyCode, int&) {
            if (keyCode == 13 && enterLeavesGrid(strLedgerName, FGridLedger_DSFOE))
                keyCode = 0;
        },
        Qt::DirectConnection);
    connect(numNumbers, &Nedo::gotFocus, this, &frmHourlyBasisVehicleTransaction::numNumbers_GotFocus);

    GI = new clsGridInputs(this);
    GI_Led = new clsGridInputs(this);
    connect(GI, &clsGridInputs::AddText, this, &frmHourlyBasisVehicleTransaction::GI_AddText, Qt::DirectConnection);
    connect(GI_Led, &clsGridInputs::AddText, this, &frmHourlyBasisVehicleTransaction::GI_Led_AddText,
        Qt::DirectConnection);
    GI->setGrid(fGrid_DSFOE);
    GI_Led->setGrid(FGridLedger_DSFOE);

    // Both grids take the same place; one is shown at a time.
    dayLayout()->addWidget(fGrid_DSFOE, 1);
    dayLayout()->addWidget(FGridLedger_DSFOE, 1);
    connect(cmbType, &QComboBox::currentIndexChanged, this, &frmHourlyBasisVehicleTransaction::cmbType_Click);
    cmbType_Click();

    for (int i = 0; layout() && i < layout()->count(); ++i) {
        auto* row = qobject_cast<QBoxLayout*>(layout()->itemAt(i)->layout());
        if (row && row->indexOf(cmdReturn) >= 0) {
            row->insertWidget(row->indexOf(cmdReturn) + 1, cmdDelete);
            break;
        }
    }
    setTabOrder(datDate, cmbType);
    setTabOrder(cmbType, fGrid_DSFOE);
    setTabOrder(fGrid_DSFOE, FGridLedger_DSFOE);
    setTabOrder(FGridLedger_DSFOE, cmdSave);
    setTabOrder(cmdSave, cmdClear);
    setTabOrder(cmdClear, cmdReturn);
    setTabOrder(cmdReturn, cmdDelete);
}

bool frmHourlyBasisVehicleTransaction::vehicleKind() const { return cmbType->currentIndex() == 0; }

FlexGrid* frmHourlyBasisVehicleTransaction::shownGrid() const
{
    return vehicleKind() ? fGrid_DSFOE : FGridLedger_DSFOE;
}

void frmHourlyBasisVehicleTransaction::cmbType_Click()
{
    // Only the view changes: both grids keep their rows.
    const bool vehicles = vehicleKind();
    (vehicles ? GI_Led : GI)->HideControls();
    fGrid_DSFOE->setVisible(vehicles);
    FGridLedger_DSFOE->setVisible(!vehicles);
    takeSharedEditors();
}

void frmHourlyBasisVehicleTransaction::takeSharedEditors()
{
    // The grids share the number and remarks editors: only the grid shown takes what they
    // commit, else a value typed for one grid would land in the hidden one's current cell.
    GI->AutoControl = vehicleKind();
    GI_Led->AutoControl = !vehicleKind();
}

bool frmHourlyBasisVehicleTransaction::handleKey(int key)
{
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && cmbType->hasFocus()) {
        ui::sendTab(cmbType);
        return true;
    }
    return false;
}

bool frmHourlyBasisVehicleTransaction::enterLeavesGrid(Pikro* editor, FlexGrid* grid)
{
    // Enter on an empty name below the first row is done with the grid: on to Save.
    if (!editor->text().isEmpty() || grid->row() <= grid->fixedRows())
        return false;
    (grid == fGrid_DSFOE ? GI : GI_Led)->HideControls();
    grid->setFocus(Qt::OtherFocusReason);
    ui::sendTab(grid);
    return true;
}

// ------------------------------------------------------------------------------------- the grids

void frmHourlyBasisVehicleTransaction::FormatEntryGrid()
{
    // Both bind (and so listen to) their editors.
    GI->AutoControl = true;
    GI_Led->AutoControl = true;
    fGrid_DSFOE->setRedraw(false);
    fGrid_DSFOE->setFormatString(kVehicleFormat);
    for (auto [c, w] : { std::pair<int, QWidget*> { cVehicle, strVehicleName }, { cNewReading, numNumbers },
             { cTotalHr, numNumbers }, { cAmount, numNumbers }, { cRemarks, strRemarks_DSFOE } })
        GI->SetUnset_IC(0, c, w, true);
    fGrid_DSFOE->setCol(0);
    fGrid_DSFOE->setRedraw(true);

    FGridLedger_DSFOE->setRedraw(false);
    FGridLedger_DSFOE->setFormatString(kLedgerFormat);
    for (auto [c, w] : { std::pair<int, QWidget*> { lLedger, strLedgerName }, { lAmount, numNumbers },
             { lRemarks, strRemarks_DSFOE } })
        GI_Led->SetUnset_IC(0, c, w, true);
    FGridLedger_DSFOE->setCol(0);
    FGridLedger_DSFOE->setRedraw(true);
    applyWidths();
    takeSharedEditors();
}

void frmHourlyBasisVehicleTransaction::applyWidths()
{
    // Both grids share one place: the shown one's width serves for the other as well.
    const double width = ui::twips::fromPixels(std::max(std::max(fGrid_DSFOE->width(), FGridLedger_DSFOE->width()), 100));
    setColumnShares(*fGrid_DSFOE, width, kVehicleWidths);
    setColumnShares(*FGridLedger_DSFOE, width, kLedgerWidths);
}

void frmHourlyBasisVehicleTransaction::resizeEvent(QResizeEvent* event)
{
    DayEntryForm::resizeEvent(event);
    applyWidths();
}

QString frmHourlyBasisVehicleTransaction::cell(int r, int c) const { return fGrid_DSFOE->textMatrix(r, c); }

void frmHourlyBasisVehicleTransaction::FillLookupLists()
{
    FillLookupList(strVehicleName, kVehicleList, { .clearMissing = false });
    FillLookupList(strLedgerName, QStringLiteral("SELECT strLedgerName FROM Ac_LedgerMaster ORDER BY strLedgerName"),
        { .clearMissing = false });
}

void frmHourlyBasisVehicleTransaction::numNumbers_GotFocus()
{
    // An empty cell of either grid starts at 0.
    const FlexGrid* g = shownGrid();
    if (g->textMatrix(g->row(), g->col()).isEmpty())
        numNumbers->setText(QStringLiteral("0"));
}

// ------------------------------------------------------------------------------- row arithmetic

QString frmHourlyBasisVehicleTransaction::hoursFromReadings(const QString& newReading, const QString& oldReading)
{
    const double hours = vb::val(newReading) - vb::val(oldReading);
    return hours <= 0 ? QStringLiteral("0") : vb::cstr(hours);
}

// Money counts at paise: the amount shown is the one stored and credited (2.5 hours at 333.33
// are 833.33).
QString frmHourlyBasisVehicleTransaction::amountOf(const QString& hours, const QString& rate)
{
    return vb::cstr(vb::roundPaise(vb::val(hours) * vb::val(rate)));
}

int frmHourlyBasisVehicleTransaction::LastNewReading(const QString& vehicle, int Row) const
{
    int result = -1;
    for (int r = fGrid_DSFOE->fixedRows(); r < Row && r < fGrid_DSFOE->rows(); ++r)
        if (cell(r, cVehicle) == vehicle)
            result = int(vb::roundHalfEven(vb::val(cell(r, cNewReading))));
    if (result != -1)
        return result;
    // Every row of the table counts, whatever its date, sale bills' rows too: the highest
    // number is the last reading.
    const auto rows = cn().rows(QStringLiteral("SELECT numNewReading FROM HourBaseVehicleDetail WHERE strVehicle = ? "
                                               "ORDER BY numVoucherNo DESC LIMIT 1"),
        { vehicle });
    if (rows.isEmpty())
        return -1;
    return int(vb::roundHalfEven(rows.first().value(0).toDouble()));
}

void frmHourlyBasisVehicleTransaction::GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel)
{
    Q_UNUSED(Cancel);
    FlexGrid* g = fGrid_DSFOE;
    if (Col == cVehicle) {
        if (!Text.isEmpty()) {
            const int list = strVehicleName->row();
            // Another vehicle in a filled row takes its rate and ledger only: the readings, hours
            // and amount typed stay as the clerk left them.
            if (cell(Row, cOldReading).isEmpty()) {
                const int last = LastNewReading(Text, Row);
                g->setTextMatrix(
                    Row, cOldReading, last == -1 ? strVehicleName->textMatrix(list, 3) : QString::number(last));
            }
            if (cell(Row, cVno).isEmpty())
                g->setTextMatrix(Row, cVno, QStringLiteral("0"));
            if (cell(Row, cRemarks).isEmpty())
                g->setTextMatrix(Row, cRemarks, kNA);
            g->setTextMatrix(Row, cHourRate, vb::format(vb::val(strVehicleName->textMatrix(list, 2)), QStringLiteral("0.00")));
            g->setTextMatrix(Row, cLedger, strVehicleName->textMatrix(list, 1));
        }
    } else if (Col == cNewReading) {
        g->setTextMatrix(Row, cTotalHr, hoursFromReadings(Text, cell(Row, cOldReading)));
        g->setTextMatrix(Row, cAmount, amountOf(cell(Row, cTotalHr), cell(Row, cHourRate)));
    } else if (Col == cTotalHr) {
        g->setTextMatrix(Row, cAmount, amountOf(Text, cell(Row, cHourRate)));
    }
    setDayEdited(true);
}

void frmHourlyBasisVehicleTransaction::GI_Led_AddText(int& Row, int& Col, QString& Text, bool& Cancel)
{
    Q_UNUSED(Cancel);
    if (Col == lLedger && !Text.isEmpty() && FGridLedger_DSFOE->textMatrix(Row, lRemarks).isEmpty())
        FGridLedger_DSFOE->setTextMatrix(Row, lRemarks, kNA);
    setDayEdited(true);
}

// ------------------------------------------------------------------------------------ a day

void frmHourlyBasisVehicleTransaction::clearDay()
{
    GI->Clear_Cstm();
    GI_Led->Clear_Cstm();
    FormatEntryGrid();
    GI->Clear_Cstm();
    GI_Led->Clear_Cstm();
    m_storedNumbers.clear();
    m_storedCredits = 0;
}

bool frmHourlyBasisVehicleTransaction::loadDay(const QDate& day)
{
    // Read afresh for every day: what others saved since the form opened shows.
    const auto vehicles = cn().rows(QStringLiteral("SELECT strVehicle, numOldReading, numNewReading, numTotalHr, "
                                                   "numHourRate, numAmount, strRemarks, strLedgerName, numVoucherNo "
                                                   "FROM HourBaseVehicleDetail WHERE ")
            + kDayVehicleRows + QStringLiteral(" ORDER BY numVoucherNo"),
        dayRange(day));
    const auto credits = cn().rows(QStringLiteral("SELECT strLedgerName, numAmount, strRemarks FROM "
                                                  "LedgerWiseWorkCredit WHERE ")
            + kDayCredits + QStringLiteral(" ORDER BY atoID"),
        dayRange(day));
    if (vehicles.isEmpty() && credits.isEmpty())
        return false;
    clearDay();
    auto fill = [](FlexGrid* g, const QList<QVariantList>& rows, int cols) {
        if (rows.isEmpty())
            return;
        g->setRedraw(false);
        g->setRows(g->fixedRows() + int(rows.size()));
        int r = g->fixedRows();
        for (const QVariantList& row : rows) {
            for (int c = 0; c < cols; ++c)
                g->setTextMatrix(r, c, shown(row.value(c)));
            ++r;
        }
        g->setRow(g->fixedRows());
        g->setCol(0);
        g->setRedraw(true);
    };
    fill(fGrid_DSFOE, vehicles, cCount);
    fill(FGridLedger_DSFOE, credits, lCount);
    for (const QVariantList& row : vehicles)
        m_storedNumbers.append(row.value(cVno).toLongLong());
    m_storedCredits = int(credits.size());
    return true;
}

QList<DayLines> frmHourlyBasisVehicleTransaction::dayLines()
{
    // Only the grid shown is saved, so only its rows are checked.
    FlexGrid* g = shownGrid();
    const int cols = g->cols();
    auto empty = [g, cols](int r) {
        for (int c = 0; c < cols; ++c)
            if (!blank(g->textMatrix(r, c)))
                return false;
        return true;
    };
    const bool vehicles = g == fGrid_DSFOE;
    auto gap = [g, cols, vehicles](int r) {
        for (int c = 0; c < cols; ++c) {
            if (!blank(g->textMatrix(r, c)))
                continue;
            // What the vehicle brings (its reading, its ledger, the row number) is mended by
            // choosing it again: the cursor goes to the vehicle.
            if (vehicles && (c == cOldReading || c == cHourRate || c == cLedger || c == cVno))
                return int(cVehicle);
            return c;
        }
        return -1;
    };
    return { { g, vehicles ? GI : GI_Led, empty, gap, true } };
}

bool frmHourlyBasisVehicleTransaction::rewritesStored() const
{
    return vehicleKind() ? !m_storedNumbers.isEmpty() : m_storedCredits > 0;
}

bool frmHourlyBasisVehicleTransaction::removesStored() const
{
    if (!vehicleKind())
        return int(rowsToSave(FGridLedger_DSFOE).size()) < m_storedCredits;
    QSet<qint64> kept;
    for (int r : rowsToSave(fGrid_DSFOE))
        kept.insert(qint64(vb::val(cell(r, cVno))));
    for (qint64 n : m_storedNumbers)
        if (!kept.contains(n))
            return true;
    return false;
}

QList<QVariantList> frmHourlyBasisVehicleTransaction::storedDay(const QDate& day) const
{
    return storedRows(QStringLiteral("HourBaseVehicleDetail"), kDayVehicleRows, dayRange(day))
        + storedRows(QStringLiteral("LedgerWiseWorkCredit"), kDayCredits, dayRange(day));
}

void frmHourlyBasisVehicleTransaction::writeDay(const QDate& day)
{
    if (vehicleKind())
        writeVehicleRows(day);
    else
        writeLedgerRows(day);
}

void frmHourlyBasisVehicleTransaction::writeVehicleRows(const QDate& day)
{
    db::Connection& c = cn();
    // Read under the lock, inside the transaction, before the day's rows go: sale bills' rows count.
    qint64 next = c.scalar(QStringLiteral("SELECT ifnull(max(numVoucherNo), 0) + 1 FROM HourBaseVehicleDetail"))
                      .toLongLong();
    c.execute(QStringLiteral("DELETE FROM HourBaseVehicleDetail WHERE ") + kDayVehicleRows, dayRange(day));
    for (int r : rowsToSave(fGrid_DSFOE)) {
        qint64 number = qint64(vb::val(cell(r, cVno)));
        // A loaded row keeps its number unless another row has taken it meanwhile.
        if (number > 0
            && c.scalar(QStringLiteral("SELECT count(*) FROM HourBaseVehicleDetail WHERE numVoucherNo = ?"), { number })
                    .toInt()
                > 0)
            number = 0;
        if (number <= 0)
            number = next++;
        c.execute(QStringLiteral("INSERT INTO HourBaseVehicleDetail (numVoucherNo, datDate, strVehicle, "
                                 "numOldReading, numNewReading, numTotalHr, numHourRate, numAmount, strRemarks, "
                                 "strLedgerName) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { number, day.toString(Qt::ISODate), cell(r, cVehicle), vb::val(cell(r, cOldReading)),
                vb::val(cell(r, cNewReading)), vb::val(cell(r, cTotalHr)), vb::val(cell(r, cHourRate)),
                vb::roundPaise(vb::val(cell(r, cAmount))), cell(r, cRemarks), cell(r, cLedger) });
    }
}

void frmHourlyBasisVehicleTransaction::writeLedgerRows(const QDate& day)
{
    db::Connection& c = cn();
    const FlexGrid* g = FGridLedger_DSFOE;
    c.execute(QStringLiteral("DELETE FROM LedgerWiseWorkCredit WHERE ") + kDayCredits, dayRange(day));
    for (int r : rowsToSave(g))
        c.execute(QStringLiteral("INSERT INTO LedgerWiseWorkCredit (datDate, strLedgerName, numAmount, strRemarks) "
                                 "VALUES (?, ?, ?, ?)"),
            { day.toString(Qt::ISODate), g->textMatrix(r, lLedger), vb::roundPaise(vb::val(g->textMatrix(r, lAmount))),
                g->textMatrix(r, lRemarks) });
}
