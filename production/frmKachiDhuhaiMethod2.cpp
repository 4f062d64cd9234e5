#include "production/frmKachiDhuhaiMethod2.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/FormControls.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/clsGridFunctions.h"
#include "core/clsGridInputs.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kCarryingFormat = QStringLiteral(
    "Vourcher No|< Date |< Carrier Name |< Location Name |< Pather Name |> Briks |> Tiles |> Kharaba Briks |> "
    "Kharaba Tiles |> Total Briks|> Total Tiles |< Unloaded At |> K Bharai Rate|> K Bharai Rate Per Items|> Total "
    "Brik K Bhrai Amount|> Total Tile K Bharai Amount|> Total K Bharai Amount|> Brik Pathai Rate|> Brik Pathai Rate "
    "Per Items|> Tile Pathai Rate|> Tile Pathai RatePerItems|> Brik Pathai Amount|> Tile Pathai Amount|> Total "
    "Pathai Amount |> Brik Kat Rate|> Brik Kat Qty|> Tile Kat Rate|> Tile Kat Qty | Agent Carrier Rate |Agent "
    "Carrier Per item |Agent Carrier Amount|<Remarks");
const QString kPawaFormat = QStringLiteral("^Sr No |< Gher No |< Pawa Type |> Quantity |> Chappa |< Remarks");
const QString kKatFormat = QStringLiteral(
    "<Carrier Name |< Location |> Bricks |> Tiles |> Total|> Kat %|> Kat Qty|> Net Qty |> Dhuhai Rate|> Dhuhai Per "
    "Item|> Carrier Amt|> Agent Rate|> Agent Per Item|> Agent Amt|< Remarks|<Agent");

// Shares of each grid's width, percent (0 hides the column).
const QList<double> kCarryingWidths
    = { 0, 0, 10, 17, 19, 6, 6, 7, 7, 0, 0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15 };
const QList<double> kPawaWidths = { 8, 15, 20, 12, 12, 25 };
const QList<double> kKatWidths = { 16, 13, 8, 8, 9, 7, 8, 8, 0, 0, 0, 0, 0, 0, 19.5, 0 };

// The columns of KachiDhuhai the carrying grid shows, by column (none for the removed-only ones).
const char* const kCarryingFields[] = { "numDhuhaiVno", "datDate", "strCarrierName", "strLocationName", "strPatherName",
    "numTotalBriksBeforeKat", "numTotalTilesBeforeKat", "numKharabaBricks", "numKharabaTiles", "numTotalBriks",
    "numTotalTiles", "strRawStorageLocationID", "numD_Rate", "numD_RatePerItems", "numTotalBrik_D_Amount",
    "numTotalTile_D_Amount", "numTotal_D_Amount", "numBrik_P_Rate", "numBrik_P_RatePerItems", "numTile_P_Rate",
    "numTile_P_RatePerItems", "numBrik_P_Amount", "numTile_P_Amount", "numTotal_P_Amount", "numBrikKatRate",
    "numBrikKatQty", "numTileKatRate", "numTileKatQty", "numAgentCarrierRate", "numAgentCarrierPerItem",
    "numAgentCarrierAmount", "strRemarks" };

const QString kNA = QStringLiteral("NA");

QString num(double x) { return vb::cstr(x); }

// Halves away from zero, as the display formats round.
double roundTo(double x, const char* pattern) { return vb::val(vb::format(x, QString::fromLatin1(pattern))); }

db::Connection& cn() { return objADO->CmnConection(); }

// Where each of names stands in table's rows as DayEntryForm::storedRows gives them (led by the
// table's name); -1 for a name the table lacks.
QList<int> storedColumns(const QString& table, const QStringList& names)
{
    const QStringList columns = cn().columnNames(table);
    QList<int> at;
    for (const QString& name : names) {
        int found = -1;
        for (qsizetype i = 0; i < columns.size() && found < 0; ++i)
            if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
                found = int(i) + 1;
        at << found;
    }
    return at;
}

// The rows of table among the stored rows of a day.
QList<const QVariantList*> storedRowsOf(const QList<QVariantList>& stored, const QString& table)
{
    QList<const QVariantList*> out;
    for (const QVariantList& row : stored)
        if (row.value(0).toString() == table)
            out << &row;
    return out;
}

// Whether writing value would leave stored as it is: the same number, or the same text. A value
// of another kind (a NULL, a number stored as text) counts as a change.
bool sameAsStored(const QVariant& stored, const QVariant& value)
{
    if (value.typeId() == QMetaType::Double)
        return stored.typeId() == QMetaType::Double && stored.toDouble() == value.toDouble();
    if (value.typeId() == QMetaType::QString)
        return stored.typeId() == QMetaType::QString && stored.toString() == value.toString();
    return false;
}

QString keyOf(const QString& s) { return s.toLower(); }

}

frmKachiDhuhaiMethod2::frmKachiDhuhaiMethod2(QWidget* parent)
    : DayEntryForm(
        { .formName = QStringLiteral("frmKachiDhuhaiMethod2"),
            .caption = QStringLiteral("Kachi Bharai"),
            .movementSources = { QStringLiteral("KachiDhuhai"), QStringLiteral("KachiDhuhai_CarrierDetail") },
            // Open to every user: the day asks no entry right.
            .checkRights = false,
            .escHidesCellOf = { QStringLiteral("fGrid_DSFOE") } },
        parent)
{
    buildUi();
    Form_Load();
    // The day's default kat percentages until a day is loaded.
    numKatRateBriks = num(vb::val(GetOption(QStringLiteral("nedonumBriks"))));
    numKatRateTiles = num(vb::val(GetOption(QStringLiteral("nedonumTiles"))));
}

frmKachiDhuhaiMethod2::~frmKachiDhuhaiMethod2()
{
    qApp->removeEventFilter(this);
    disconnectControls();
    // The grids' inputs go before the grids and editors they listen to.
    for (clsGridInputs** inputs : { &GI, &GI_Pawa, &GI_Kat }) {
        delete *inputs;
        *inputs = nullptr;
    }
}

void frmKachiDhuhaiMethod2::buildUi()
{
    fGrid_DSFOE = NamedGrid(this, QStringLiteral("fGrid_DSFOE"), cCount);
    fGrid_DSFOE->setMinimumSize(900, 260);
    fGrid_Pawa_DSFOE = NamedGrid(this, QStringLiteral("fGrid_Pawa_DSFOE"), pCount);
    fGrid_Pawa_DSFOE->setMinimumSize(300, 160);
    fGrid_Kat_DSFOE = NamedGrid(this, QStringLiteral("fGrid_Kat_DSFOE"), kCount);
    fGrid_Kat_DSFOE->setMinimumSize(600, 160);

    auto list = [this](const QString& name) {
        Pikro* p = NamedPikro(this, name);
        p->setSpaceSensitive(true);
        p->hide();
        return p;
    };
    strCarrierName = list(QStringLiteral("strCarrierName"));
    strCarrierName->setAutoTab(true);
    strLocationName = list(QStringLiteral("strLocationName"));
    strPatherName = list(QStringLiteral("strPatherName"));
    strRawStorageLocationID = list(QStringLiteral("strRawStorageLocationID"));
    strPawaType_DSFOE = list(QStringLiteral("strPawaType_DSFOE"));
    auto number = [this](const QString& name) {
        Nedo* n = NamedNedo(this, name, Nedo::dtNumberDecimal);
        n->setDataFormat(QStringLiteral("#,###.00"));
        n->setAlignment(1);
        n->hide();
        return n;
    };
    numNumbers = number(QStringLiteral("numNumbers"));
    numBrickQty_DSFOE = number(QStringLiteral("numBrickQty_DSFOE"));
    numKatPer = number(QStringLiteral("numKatPer"));
    numKatQty = number(QStringLiteral("numKatQty"));
    auto text = [this](const QString& name) {
        Nedo* n = NamedNedo(this, name, Nedo::dtAlfaNumeric);
        n->setMaxLength(200);
        n->setText(kNA);
        n->hide();
        return n;
    };
    nedoGrdStr_DSFOE = text(QStringLiteral("nedoGrdStr_DSFOE"));
    strRemarks_DSFOE = text(QStringLiteral("strRemarks_DSFOE"));
    strCarrRemarks_DSFOE = text(QStringLiteral("strCarrRemarks_DSFOE"));

    // The form's editor handlers run before the grids' own (which listen once bound).
    connect(
        strPatherName, &Pikro::keyPress, this, &frmKachiDhuhaiMethod2::strPatherName_KeyPress, Qt::DirectConnection);
    connect(
        strCarrierName, &Pikro::keyDown, this, [this](int& keyCode, int&) { carrierOrLocation_KeyDown(keyCode, true); },
        Qt::DirectConnection);
    connect(
        strLocationName, &Pikro::keyDown, this,
        [this](int& keyCode, int&) { carrierOrLocation_KeyDown(keyCode, false); }, Qt::DirectConnection);
    connect(
        strRawStorageLocationID, &Pikro::keyDown, this,
        [this](int& keyCode, int&) { strRawStorageLocationID_KeyDown(keyCode); }, Qt::DirectConnection);
    connect(
        strPawaType_DSFOE, &Pikro::keyDown, this, [this](int& keyCode, int&) { strPawaType_KeyDown(keyCode); },
        Qt::DirectConnection);
    connect(
        strCarrRemarks_DSFOE, &Nedo::keyDown, this, [this](int& keyCode, int&) { strCarrRemarks_KeyDown(keyCode); },
        Qt::DirectConnection);
    connect(numNumbers, &Nedo::gotFocus, this, &frmKachiDhuhaiMethod2::numNumbers_GotFocus);
    connect(nedoGrdStr_DSFOE, &Nedo::gotFocus, this, &frmKachiDhuhaiMethod2::nedoGrdStr_GotFocus);
    connect(numKatQty, &Nedo::gotFocus, this, &frmKachiDhuhaiMethod2::numKatQty_GotFocus);

    GI = new clsGridInputs(this);
    GI_Pawa = new clsGridInputs(this);
    GI_Kat = new clsGridInputs(this);
    connect(GI, &clsGridInputs::AddText, this, &frmKachiDhuhaiMethod2::GI_AddText, Qt::DirectConnection);
    connect(GI, &clsGridInputs::Change, this, &frmKachiDhuhaiMethod2::GI_Change, Qt::DirectConnection);
    connect(GI, &clsGridInputs::OnHotKey, this, &frmKachiDhuhaiMethod2::GI_OnHotKey, Qt::DirectConnection);
    connect(GI_Kat, &clsGridInputs::AddText, this, &frmKachiDhuhaiMethod2::GI_Kat_AddText, Qt::DirectConnection);
    connect(GI_Pawa, &clsGridInputs::AddText, this, &frmKachiDhuhaiMethod2::GI_Pawa_AddText, Qt::DirectConnection);
    GI->setGrid(fGrid_DSFOE);
    GI_Pawa->setGrid(fGrid_Pawa_DSFOE);
    GI_Kat->setGrid(fGrid_Kat_DSFOE);

    lblPawa = NamedLabel(this, QStringLiteral("lblPawa"), QStringLiteral("Pawa Detail"));
    lblKat = NamedLabel(this, QStringLiteral("lblKat"), QStringLiteral("Carrier Summary"));
    dayLayout()->addWidget(fGrid_DSFOE, 3);
    auto* lower = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(lblPawa);
    left->addWidget(fGrid_Pawa_DSFOE, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(lblKat);
    right->addWidget(fGrid_Kat_DSFOE, 1);
    lower->addLayout(left, 1);
    lower->addLayout(right, 2);
    dayLayout()->addLayout(lower, 2);

    setTabOrder(datDate, fGrid_DSFOE);
    setTabOrder(fGrid_DSFOE, fGrid_Pawa_DSFOE);
    setTabOrder(fGrid_Pawa_DSFOE, cmdSave);
    setTabOrder(cmdSave, cmdClear);
    setTabOrder(cmdClear, cmdReturn);
    setTabOrder(cmdReturn, fGrid_Kat_DSFOE);
}

// ------------------------------------------------------------------------------------- the grids

void frmKachiDhuhaiMethod2::applyWidths(FlexGrid* grid)
{
    const QList<double>& widths = grid == fGrid_DSFOE ? kCarryingWidths
        : grid == fGrid_Pawa_DSFOE                    ? kPawaWidths
                                                      : kKatWidths;
    clsGridFunctions().SpreadColumnWidths(*grid, widths);
}

void frmKachiDhuhaiMethod2::FormatEntryGrid()
{
    fGrid_DSFOE->setRedraw(false);
    fGrid_DSFOE->setFormatString(kCarryingFormat);
    for (auto [c, w] : { std::pair<int, QWidget*> { cCarrier, strCarrierName }, { cLocation, strLocationName },
             { cPather, strPatherName }, { cBriks, numNumbers }, { cTiles, numNumbers }, { cKharabaBriks, numNumbers },
             { cKharabaTiles, numNumbers }, { cUnloadedAt, strRawStorageLocationID }, { cRemarks, nedoGrdStr_DSFOE } })
        GI->SetUnset_IC(0, c, w, true);
    m_patherTyped = true;
    applyWidths(fGrid_DSFOE);
    fGrid_DSFOE->setCol(cCarrier);
    fGrid_DSFOE->setRedraw(true);

    fGrid_Pawa_DSFOE->setRedraw(false);
    fGrid_Pawa_DSFOE->setFormatString(kPawaFormat);
    GI_Pawa->setAutoNumCol(pSrNo);
    for (auto [c, w] :
        { std::pair<int, QWidget*> { pGherNo, strRawStorageLocationID }, { pPawaType, strPawaType_DSFOE },
            { pQty, numBrickQty_DSFOE }, { pChappa, numBrickQty_DSFOE }, { pRemarks, strRemarks_DSFOE } })
        GI_Pawa->SetUnset_IC(0, c, w, true);
    applyWidths(fGrid_Pawa_DSFOE);
    fGrid_Pawa_DSFOE->setCol(pGherNo);
    fGrid_Pawa_DSFOE->setRedraw(true);

    fGrid_Kat_DSFOE->setRedraw(false);
    GI_Kat->setAutoRowAdd(false);
    fGrid_Kat_DSFOE->setFormatString(kKatFormat);
    for (auto [c, w] :
        { std::pair<int, QWidget*> { kKatPer, numKatPer }, { kKatQty, numKatQty }, { kRemarks, strCarrRemarks_DSFOE } })
        GI_Kat->SetUnset_IC(0, c, w, true);
    applyWidths(fGrid_Kat_DSFOE);
    fGrid_Kat_DSFOE->setCol(kKatPer);
    fGrid_Kat_DSFOE->setRedraw(true);
}

QString frmKachiDhuhaiMethod2::cell(int r, int c) const { return fGrid_DSFOE->textMatrix(r, c); }

double frmKachiDhuhaiMethod2::value(int r, int c) const { return vb::val(fGrid_DSFOE->textMatrix(r, c)); }

void frmKachiDhuhaiMethod2::setCell(int r, int c, const QString& text) { fGrid_DSFOE->setTextMatrix(r, c, text); }

const frmKachiDhuhaiMethod2::Rate* frmKachiDhuhaiMethod2::rateOf(const QString& carrier, const QString& location) const
{
    const auto it = m_rates.constFind({ keyOf(carrier), keyOf(location) });
    return it == m_rates.cend() ? nullptr : &it.value();
}

// ------------------------------------------------------------------------------- lists and rates

void frmKachiDhuhaiMethod2::FillLookupLists()
{
    FillLookupList(strLocationName,
        QStringLiteral("SELECT strLocationName, strLocationFor FROM LocationMaster "
                       "WHERE strLocationFor IN ('Pather', 'Stock') ORDER BY strLocationName"),
        { .clearMissing = false });
    FillLookupList(strCarrierName,
        QStringLiteral("SELECT C.strLedgerName AS strNickName, C.strLedgerName, A.numLabourRate, A.numPerItems, "
                       "C.numKatPercent FROM Ac_LedgerMaster AS C "
                       "LEFT JOIN Ac_LedgerMaster AS A ON A.strLedgerName = C.strContracterName "
                       "WHERE C.strSecondaryGroupName = 'Carrier' ORDER BY C.strLedgerName"),
        { .dataCol = 1, .clearMissing = false });
    FillLookupList(strPatherName, QStringLiteral("PatherList"), { .dataCol = 1, .clearMissing = false });
    FillLookupList(strRawStorageLocationID,
        QStringLiteral("SELECT strLocationName FROM LocationMaster "
                       "WHERE strLocationFor IN ('Kachi Bharai', 'Stock') ORDER BY strLocationName"),
        { .clearMissing = false });
    FillLookupList(strPawaType_DSFOE, QStringLiteral("SELECT strPawaName FROM PawaMaster ORDER BY strPawaName"),
        { .clearMissing = false });
}

void frmKachiDhuhaiMethod2::activated()
{
    // The carrying rates are read again at every activation: a rate defined meanwhile counts.
    m_rates.clear();
    for (const QVariantList& row : cn().rows(QStringLiteral(
             "SELECT strLedgerName, strLocationName, numDhuhaiRateRs, numRatePerItems FROM KachiDhuhaiRates")))
        m_rates.insert({ keyOf(row.value(0).toString()), keyOf(row.value(1).toString()) },
            { row.value(2).toDouble(), row.value(3).toDouble() });
    // A new summary line pays the agent the carrier has now.
    m_agents.clear();
    for (const QVariantList& row : cn().rows(QStringLiteral(
             "SELECT C.strLedgerName, A.strLedgerName FROM Ac_LedgerMaster AS C JOIN Ac_LedgerMaster AS A "
             "ON A.strLedgerName = C.strContracterName WHERE C.strSecondaryGroupName = 'Carrier'")))
        m_agents.insert(keyOf(row.value(0).toString()), row.value(1).toString());
}

// ------------------------------------------------------------------------------------ a day

void frmKachiDhuhaiMethod2::clearDay()
{
    GI->Clear_Cstm();
    GI_Pawa->Clear_Cstm();
    GI_Kat->Clear_Cstm();
    FormatEntryGrid();
    m_deletedVouchers.clear();
    GI->Clear_Cstm();
    for (QString* box : { &numTotalBriks, &numTotalTiles, &numBrikKatQty, &numTileKatQty, &numKatRateBriks,
             &numKatRateTiles, &numTotalBriksB4Kat, &numTotalTilesB4Kat })
        box->clear();
    m_storedDetailLines = 0;
}

bool frmKachiDhuhaiMethod2::loadDay(const QDate& day)
{
    // The day's carryings as storedDay has just read them (a range on the date's index: a stored
    // time of day still falls inside the day), in voucher order: not read a second time.
    static const QStringList fields = [] {
        QStringList names;
        for (const char* f : kCarryingFields)
            names << QString::fromLatin1(f);
        return names;
    }();
    const QList<int> at = storedColumns(QStringLiteral("KachiDhuhai"), fields);
    const QList<const QVariantList*> rows = storedRowsOf(storedWhenShown(), QStringLiteral("KachiDhuhai"));
    if (rows.isEmpty())
        return false;
    // Removals of the day shown before are not carried over to this one.
    m_deletedVouchers.clear();
    GI->HideControls();
    GI_Pawa->HideControls();
    GI_Kat->HideControls();

    const QString dayText = day.toString(QStringLiteral("dd/MM/yyyy"));
    FlexGrid* g = fGrid_DSFOE;
    g->setRedraw(false);
    g->setRows(g->fixedRows() + int(rows.size()));
    int r = g->fixedRows();
    for (const QVariantList* row : rows) {
        auto field = [row, &at](int c) { return at[c] > 0 ? row->value(at[c]) : QVariant(); };
        numKatRateBriks = num(field(cBrikKatRate).toDouble());
        numKatRateTiles = num(field(cTileKatRate).toDouble());
        for (int c = 0; c < cCount; ++c) {
            const QVariant v = field(c);
            QString text;
            if (c == cDate)
                text = dayText;
            else if (c == cCarrier || c == cLocation || c == cUnloadedAt)
                text = v.toString();
            else if (c == cPather || c == cRemarks)
                text = v.toString().isEmpty() ? kNA : v.toString();
            else // a number never stored (a carrying entered one at a time) reads 0
                text = num(v.toDouble());
            g->setTextMatrix(r, c, text);
        }
        ++r;
    }
    g->setRedraw(true);

    FlexGrid* p = fGrid_Pawa_DSFOE;
    p->setRedraw(false);
    p->setRows(p->fixedRows());
    const QList<QVariantList> pawa
        = cn().rows(QStringLiteral("SELECT numSrNo, strGherNo, strPawaName, numQty, numChappa, strRemarks FROM "
                                   "KachiDhuhai_PawaDetail WHERE datDate >= ? AND datDate < ? ORDER BY numSrNo, rowid"),
            dayRange(day));
    for (const QVariantList& row : pawa) {
        const int i = p->rows();
        p->setRows(i + 1);
        for (int c = 0; c < pCount; ++c) {
            const QVariant v = row.value(c);
            p->setTextMatrix(i, c, v.isNull() ? QString() : vb::cstr(v));
        }
    }
    if (p->rows() == p->fixedRows()) {
        p->setRows(p->fixedRows() + 1);
        p->setTextMatrix(p->fixedRows(), pSrNo, QStringLiteral("1"));
    }
    p->setRedraw(true);

    // The summary lines as storedDay read them, in the order they were stored.
    static const QStringList katFields { QStringLiteral("strCarrierName"), QStringLiteral("strLocationName"),
        QStringLiteral("numBriksB4Kat"), QStringLiteral("numTilesB4Kat"), QStringLiteral("numTotalQty"),
        QStringLiteral("numKatPer"), QStringLiteral("numKatQty"), QStringLiteral("numNetQty"),
        QStringLiteral("numDhuhaiRate"), QStringLiteral("numDhuhaiRatePerItem"), QStringLiteral("numDhuhaiAmt"),
        QStringLiteral("numCarrierAgentRate"), QStringLiteral("numCarrierAgentPerItem"),
        QStringLiteral("numCarrierAgentAmt"), QStringLiteral("strRemarks"), QStringLiteral("strAgentName") };
    const QList<int> katAt = storedColumns(QStringLiteral("KachiDhuhai_CarrierDetail"), katFields);
    const QList<const QVariantList*> kat
        = storedRowsOf(storedWhenShown(), QStringLiteral("KachiDhuhai_CarrierDetail"));
    FlexGrid* k = fGrid_Kat_DSFOE;
    k->setRedraw(false);
    k->setRows(k->fixedRows() + int(kat.size()));
    int i = k->fixedRows();
    for (const QVariantList* row : kat) {
        for (int c = 0; c < kCount; ++c) {
            const QVariant v = katAt[c] > 0 ? row->value(katAt[c]) : QVariant();
            const bool text = c == kCarrier || c == kLocation || c == kRemarks || c == kAgentName;
            k->setTextMatrix(i, c, text ? v.toString() : num(v.toDouble()));
        }
        ++i;
    }
    k->setRedraw(true);
    m_storedDetailLines = int(pawa.size() + kat.size());

    numBrikKatQty = num(GI->Sum(cBrikKatQty, 1, 2));
    numTileKatQty = num(GI->Sum(cTileKatQty, 1, 2));
    ShowDayTotals();
    return true;
}

void frmKachiDhuhaiMethod2::ShowDayTotals()
{
    numTotalBriksB4Kat = num(GI->Sum(cBriks, 1, 2));
    numTotalTilesB4Kat = num(GI->Sum(cTiles, 1, 2));
    numTotalBriks = num(vb::val(numTotalBriksB4Kat) - vb::val(numBrikKatQty));
    numTotalTiles = num(vb::val(numTotalTilesB4Kat) - vb::val(numTileKatQty));
}

// -------------------------------------------------------------------------- the carrying grid

void frmKachiDhuhaiMethod2::GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel)
{
    switch (Col) {
    case cLocation: {
        const bool stock = strLocationName->textMatrix(strLocationName->row(), 1) == QLatin1String("Stock");
        if (stock) {
            m_patherTyped = false;
            GI->SetUnset_IC(1, cPather, strPatherName, true);
            setCell(Row, cPather, kNA);
            for (int c = cBrikPRate; c <= cTilePAmount; ++c)
                setCell(Row, c, QStringLiteral("0"));
        } else if (!m_patherTyped) {
            m_patherTyped = true;
            // Bound without hiding the editors: the location editor is still committing its entry.
            GI->SetUnset_IC(0, cPather, strPatherName, false);
        }
        break;
    }
    case cCarrier: {
        const int lr = strCarrierName->row();
        const double agentRate = vb::val(strCarrierName->textMatrix(lr, 2));
        const double agentPer = vb::val(strCarrierName->textMatrix(lr, 3));
        const bool agent = agentRate > 0 && agentPer > 0;
        setCell(Row, cAgentRate, agent ? num(agentRate) : QStringLiteral("0"));
        setCell(Row, cAgentPer, agent ? num(agentPer) : QStringLiteral("0"));
        setCell(Row, cAgentAmount, QStringLiteral("0"));
        for (int c = cDRate; c <= cTotalDAmount; ++c)
            setCell(Row, c, QStringLiteral("0"));
        setCell(Row, cBrikKatRate, num(vb::val(strCarrierName->textMatrix(lr, 4))));
        break;
    }
    case cPather: {
        if (cell(Row, cLocation).isEmpty()) {
            ui::MsgBox::show(QStringLiteral("Select Location first."), vbCritical, QStringLiteral("Error!"));
            Cancel = true;
            return;
        }
        if (!m_rates.isEmpty()) {
            const Rate* rate = rateOf(cell(Row, cCarrier), cell(Row, cLocation));
            if (!rate) {
                ui::MsgBox::show(QStringLiteral("Kachi Bharai Rates For the selected location and Carrier is not "
                                                "Defined. You wont be able to enter this record until you define "
                                                "Kachi Bharai Rates."),
                    vbInformation, QStringLiteral("Information!"));
                Cancel = true;
                return;
            }
            if (rate->rate == 0 || rate->perItems == 0) {
                ui::MsgBox::show(QStringLiteral("Kachi Bharai Rates For the selected location and Carrier is not "
                                                "Defined. You wont be able to save this record until you define "
                                                "Kachi Bharai Rates."),
                    vbInformation, QStringLiteral("Information!"));
                Cancel = true;
                return;
            }
        }
        GI_Change();
        break;
    }
    case cTiles:
        if (vb::val(Text) == 0 && value(Row, cBriks) == 0) {
            ui::MsgBox::show(QStringLiteral("Either of the Brik or Tile quantity must be given."), vbCritical,
                QStringLiteral("Error!"));
            Cancel = true;
        }
        break;
    case cUnloadedAt:
        if (Text == cell(Row, cLocation)) {
            ui::MsgBox::show(QStringLiteral("Location and Unload Location Cannot be Same."), vbInformation,
                QStringLiteral("Validation"));
            Cancel = true;
        }
        break;
    case cRemarks:
        RebuildKatGrid();
        break;
    default:
        break;
    }
}

void frmKachiDhuhaiMethod2::GI_Change()
{
    setDayEdited(true);
    const int r = fGrid_DSFOE->row();
    if (r < fGrid_DSFOE->fixedRows())
        return;
    setCell(r, cVno, num(value(r, cVno)));
    setCell(r, cDate, loadedDate().isValid() ? loadedDate().toString(QStringLiteral("dd/MM/yyyy")) : datDate->text());
    for (int c : { cTileKatRate, cBrikKatQty, cTileKatQty })
        setCell(r, c, QStringLiteral("0"));
    setCell(r, cTotalBriks, num(value(r, cBriks) - value(r, cBrikKatQty)));
    setCell(r, cTotalTiles, num(value(r, cTiles) - value(r, cTileKatQty)));
    const double dPer = value(r, cDRatePer);
    if (dPer > 0) {
        setCell(r, cBrikDAmount, num(value(r, cTotalBriks) * value(r, cDRate) / dPer));
        setCell(r, cTileDAmount, num(value(r, cTotalTiles) * value(r, cDRate) / dPer));
        setCell(r, cTotalDAmount, num(value(r, cBrikDAmount) + value(r, cTileDAmount)));
    } else {
        for (int c = cBrikDAmount; c <= cTotalDAmount; ++c)
            setCell(r, c, QStringLiteral("0"));
    }
    const double bPer = value(r, cBrikPRatePer);
    setCell(r, cBrikPAmount, bPer > 0 ? num(value(r, cBriks) * value(r, cBrikPRate) / bPer) : QStringLiteral("0"));
    const double tPer = value(r, cTilePRatePer);
    setCell(r, cTilePAmount, tPer > 0 ? num(value(r, cTiles) * value(r, cTilePRate) / tPer) : QStringLiteral("0"));
    setCell(r, cTotalPAmount, num(value(r, cBrikPAmount) + value(r, cTilePAmount)));
    ShowDayTotals();
}

void frmKachiDhuhaiMethod2::GI_OnHotKey(bool& /*Delete*/, bool& /*Insert*/, int& HotKey)
{
    if (HotKey != 46)
        return;
    const int r = fGrid_DSFOE->row();
    if (r < fGrid_DSFOE->fixedRows())
        return;
    const double vno = value(r, cVno);
    if (vno > 0)
        m_deletedVouchers.append(vno);
}

void frmKachiDhuhaiMethod2::strPatherName_KeyPress(int& /*KeyAscii*/)
{
    if (!strPatherName->isVisible())
        return;
    const int r = fGrid_DSFOE->row();
    const int lr = strPatherName->row();
    for (int i = 0; i < 4; ++i)
        setCell(r, cBrikPRate + i, strPatherName->textMatrix(lr, 2 + i));
}

void frmKachiDhuhaiMethod2::carrierOrLocation_KeyDown(int& KeyCode, bool rebuild)
{
    Pikro* editor = rebuild ? strCarrierName : strLocationName;
    if (KeyCode != 13 || !editor->text().isEmpty() || fGrid_DSFOE->row() <= fGrid_DSFOE->fixedRows())
        return;
    KeyCode = 0;
    if (rebuild)
        RebuildKatGrid();
    GI->HideControls();
    fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
    ui::sendTab(fGrid_DSFOE);
}

void frmKachiDhuhaiMethod2::numNumbers_GotFocus()
{
    if (fGrid_DSFOE->text().isEmpty())
        numNumbers->setText(QStringLiteral("0"));
}

void frmKachiDhuhaiMethod2::nedoGrdStr_GotFocus()
{
    if (nedoGrdStr_DSFOE->text().trimmed().isEmpty())
        nedoGrdStr_DSFOE->setText(kNA);
}

// ------------------------------------------------------------------------ the kat grid

void frmKachiDhuhaiMethod2::addToKatLine(CarrierLine& l, int r, bool first) const
{
    l.bricks += value(r, cBriks) - value(r, cKharabaBriks);
    l.tiles += value(r, cTiles) - value(r, cKharabaTiles);
    if (first) {
        l.carrier = cell(r, cCarrier);
        l.location = cell(r, cLocation);
        l.katPer = value(r, cBrikKatRate);
        if (!m_rates.isEmpty()) {
            if (const Rate* rate = rateOf(l.carrier, l.location)) {
                l.dRate = rate->rate;
                l.dPer = rate->perItems;
                l.rateFound = true;
            }
        }
        l.agent = m_agents.value(keyOf(l.carrier));
        l.agentRate = value(r, cAgentRate);
        l.agentPer = value(r, cAgentPer);
        l.remarks = kNA;
    }
}

QList<CarrierLine> frmKachiDhuhaiMethod2::katLinesOf(const QList<int>& rows) const
{
    QList<CarrierLine> lines;
    QHash<QPair<QString, QString>, qsizetype> lineOf; // carrier and location -> line
    for (int r : rows) {
        const QString carrier = cell(r, cCarrier);
        const QString location = cell(r, cLocation);
        if (carrier.isEmpty() || location.isEmpty())
            continue;
        const auto found = lineOf.constFind({ keyOf(carrier), keyOf(location) });
        if (found != lineOf.cend()) {
            addToKatLine(lines[found.value()], r, false);
            continue;
        }
        lineOf.insert({ keyOf(carrier), keyOf(location) }, lines.size());
        lines.append(CarrierLine {});
        addToKatLine(lines.last(), r, true);
    }
    // Worked out on the line's whole quantities, once.
    for (CarrierLine& l : lines)
        l.compute(true);
    return lines;
}

void frmKachiDhuhaiMethod2::showKatLine(int r, const CarrierLine& l)
{
    FlexGrid* k = fGrid_Kat_DSFOE;
    k->setTextMatrix(r, kCarrier, l.carrier);
    k->setTextMatrix(r, kLocation, l.location);
    k->setTextMatrix(r, kBricks, num(l.bricks));
    k->setTextMatrix(r, kTiles, num(l.tiles));
    k->setTextMatrix(r, kTotal, num(l.bricks + l.tiles));
    k->setTextMatrix(r, kKatPer, num(l.katPer));
    k->setTextMatrix(r, kKatQty, vb::format(l.katQty, QStringLiteral("0")));
    k->setTextMatrix(r, kNetQty, num(l.net));
    k->setTextMatrix(r, kDRate, l.rateFound ? num(l.dRate) : QString());
    k->setTextMatrix(r, kDRatePer, l.rateFound ? num(l.dPer) : QString());
    k->setTextMatrix(r, kCarrierAmt, l.dPer > 0 ? vb::format(l.dAmount, QStringLiteral("0.00")) : QStringLiteral("0"));
    k->setTextMatrix(r, kAgentRate, num(l.agentRate));
    k->setTextMatrix(r, kAgentPer, num(l.agentPer));
    k->setTextMatrix(
        r, kAgentAmt, l.agentPer > 0 ? vb::format(l.agentAmount, QStringLiteral("0.00")) : QStringLiteral("0"));
    k->setTextMatrix(r, kRemarks, l.remarks);
    k->setTextMatrix(r, kAgentName, l.agent);
}

void frmKachiDhuhaiMethod2::RebuildKatGrid()
{
    FlexGrid* k = fGrid_Kat_DSFOE;
    GI_Kat->HideControls();
    // A line shown before keeps the agent it pays and his rate.
    QList<int> shown;
    for (int r = k->fixedRows(); r < k->rows(); ++r)
        shown.append(r);
    const QList<CarrierLine> before = shownKatLines(shown);
    QList<int> rows;
    for (int r = fGrid_DSFOE->fixedRows(); r < fGrid_DSFOE->rows(); ++r)
        rows.append(r);
    QList<CarrierLine> lines = katLinesOf(rows);
    for (CarrierLine& l : lines) {
        for (const CarrierLine& b : before) {
            if (keyOf(b.carrier) != keyOf(l.carrier) || keyOf(b.location) != keyOf(l.location))
                continue;
            l.agent = b.agent;
            l.agentRate = b.agentRate;
            l.agentPer = b.agentPer;
            l.compute(true);
            break;
        }
    }
    k->setRedraw(false);
    k->setRows(k->fixedRows() + int(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        showKatLine(k->fixedRows() + i, lines[i]);
    k->setRedraw(true);
}

void frmKachiDhuhaiMethod2::GI_Kat_AddText(int& Row, int& Col, QString& Text, bool& /*Cancel*/)
{
    FlexGrid* k = fGrid_Kat_DSFOE;
    auto v = [k, Row](int c) { return vb::val(k->textMatrix(Row, c)); };
    double katQty = 0;
    if (Col == kKatPer) {
        katQty = vb::val(Text) * v(kTotal) / 100;
        k->setTextMatrix(Row, kKatQty, vb::format(katQty, QStringLiteral("0")));
        katQty = roundTo(katQty, "0");
    } else if (Col == kKatQty) {
        katQty = vb::val(Text);
        if (v(kTotal) > 0)
            k->setTextMatrix(Row, kKatPer, vb::format(katQty * 100 / v(kTotal), QStringLiteral("0.00")));
    } else {
        return;
    }
    if (k->textMatrix(Row, kKatPer).isEmpty())
        k->setTextMatrix(Row, kKatPer, QStringLiteral("0"));
    if (k->textMatrix(Row, kKatQty).isEmpty())
        k->setTextMatrix(Row, kKatQty, QStringLiteral("0"));
    const double net = v(kTotal) - katQty;
    k->setTextMatrix(Row, kNetQty, num(net));
    if (v(kDRatePer) > 0)
        k->setTextMatrix(Row, kCarrierAmt, vb::format(net * v(kDRate) / v(kDRatePer), QStringLiteral("0.00")));
    if (v(kAgentPer) > 0)
        k->setTextMatrix(Row, kAgentAmt, vb::format(net * v(kAgentRate) / v(kAgentPer), QStringLiteral("0.00")));
    setDayEdited(true);
}

void frmKachiDhuhaiMethod2::numKatQty_GotFocus()
{
    const int r = fGrid_Kat_DSFOE->row();
    if (r >= fGrid_Kat_DSFOE->fixedRows() && vb::val(fGrid_Kat_DSFOE->textMatrix(r, kKatQty)) == 0)
        numKatQty->setText(QStringLiteral("0"));
}

void frmKachiDhuhaiMethod2::strCarrRemarks_KeyDown(int& KeyCode)
{
    FlexGrid* k = fGrid_Kat_DSFOE;
    if (KeyCode != 13 || k->row() != k->rows() - 1)
        return;
    // The last summary line's remark is kept, then on to Save.
    KeyCode = 0;
    k->setTextMatrix(k->row(), kRemarks, strCarrRemarks_DSFOE->text());
    GI_Kat->HideControls();
    cmdSave->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------------------------ the pawa grid

void frmKachiDhuhaiMethod2::GI_Pawa_AddText(int& Row, int& Col, QString& Text, bool& /*Cancel*/)
{
    if (Col != pPawaType || Text.isEmpty())
        return;
    FlexGrid* p = fGrid_Pawa_DSFOE;
    if (p->textMatrix(Row, pChappa).isEmpty())
        p->setTextMatrix(Row, pChappa, QStringLiteral("0"));
    if (p->textMatrix(Row, pRemarks).isEmpty())
        p->setTextMatrix(Row, pRemarks, kNA);
    setDayEdited(true);
}

void frmKachiDhuhaiMethod2::strPawaType_KeyDown(int& KeyCode)
{
    if (KeyCode != 13 || !strPawaType_DSFOE->text().isEmpty()
        || fGrid_Pawa_DSFOE->row() <= fGrid_Pawa_DSFOE->fixedRows())
        return;
    KeyCode = 0;
    GI_Pawa->HideControls();
    fGrid_Kat_DSFOE->setFocus(Qt::OtherFocusReason);
}

void frmKachiDhuhaiMethod2::strRawStorageLocationID_KeyDown(int& KeyCode)
{
    if (KeyCode != 13 || !strRawStorageLocationID->text().isEmpty()
        || fGrid_Pawa_DSFOE->row() <= fGrid_Pawa_DSFOE->fixedRows())
        return;
    KeyCode = 0;
    GI->HideControls();
    GI_Pawa->HideControls();
    fGrid_Kat_DSFOE->setFocus(Qt::OtherFocusReason);
}

// ------------------------------------------------------------------------------- the save

bool frmKachiDhuhaiMethod2::carryingLineEmpty(int r) const
{
    for (int c : { cCarrier, cLocation, cBriks, cTiles, cKharabaBriks, cKharabaTiles, cUnloadedAt })
        if (!cell(r, c).isEmpty())
            return false;
    for (int c : { cPather, cRemarks })
        if (!cell(r, c).isEmpty() && cell(r, c).compare(kNA, Qt::CaseInsensitive) != 0)
            return false;
    return true;
}

int frmKachiDhuhaiMethod2::carryingLineGap(int r) const
{
    int gap = -1;
    for (int c = 0; c < cCount; ++c) {
        if (!cell(r, c).isEmpty())
            continue;
        // The cursor goes to a cell the user can type.
        for (int t :
            { cCarrier, cLocation, cPather, cBriks, cTiles, cKharabaBriks, cKharabaTiles, cUnloadedAt, cRemarks })
            if (cell(r, t).isEmpty())
                return t;
        gap = cCarrier;
        break;
    }
    return gap;
}

QList<DayLines> frmKachiDhuhaiMethod2::dayLines()
{
    QList<DayLines> out;
    out.append({ fGrid_DSFOE, GI, [this](int r) { return carryingLineEmpty(r); },
        [this](int r) { return carryingLineGap(r); }, true });
    FlexGrid* p = fGrid_Pawa_DSFOE;
    out.append({ p, GI_Pawa,
        [p](int r) {
            for (int c = pGherNo; c < pCount; ++c)
                if (!p->textMatrix(r, c).isEmpty())
                    return false;
            return true;
        },
        [p](int r) { return p->textMatrix(r, pPawaType).isEmpty() ? int(pPawaType) : -1; }, false });
    FlexGrid* k = fGrid_Kat_DSFOE;
    out.append({ k, GI_Kat,
        [k](int r) {
            for (int c = 0; c < kCount; ++c)
                if (!k->textMatrix(r, c).isEmpty())
                    return false;
            return true;
        },
        [k](int r) { return k->textMatrix(r, kCarrier).isEmpty() ? int(kKatPer) : -1; }, false });
    return out;
}

QList<QVariantList> frmKachiDhuhaiMethod2::storedDay(const QDate& day) const
{
    const QString range = QStringLiteral("datDate >= ? AND datDate < ?");
    const QVariantList values = dayRange(day);
    return storedRows(QStringLiteral("KachiDhuhai"), range, values)
        + storedRows(QStringLiteral("KachiDhuhai_PawaDetail"), range, values)
        + storedRows(QStringLiteral("KachiDhuhai_CarrierDetail"), range, values);
}

bool frmKachiDhuhaiMethod2::validateDay()
{
    ShowDayTotals();
    if (vb::val(numBrikKatQty) > 0 && vb::val(numTotalBriksB4Kat) == 0) {
        ui::MsgBox::show(QStringLiteral("You cannot enter Kat Quantity if total briks are zero."), vbCritical,
            QStringLiteral("Error!"));
        numBrikKatQty = QStringLiteral("0");
        fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (vb::val(numTileKatQty) > 0 && vb::val(numTotalTilesB4Kat) == 0) {
        ui::MsgBox::show(QStringLiteral("You cannot enter Kat Quantity if total Tiles are zero."), vbCritical,
            QStringLiteral("Error!"));
        numTileKatQty = QStringLiteral("0");
        fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

bool frmKachiDhuhaiMethod2::rewritesStored() const
{
    if (m_storedDetailLines > 0)
        return true;
    for (int r : rowsToSave(fGrid_DSFOE))
        if (value(r, cVno) > 0)
            return true;
    return false;
}

bool frmKachiDhuhaiMethod2::removesStored() const
{
    for (double v : m_deletedVouchers)
        if (v > 0)
            return true;
    return false;
}

QList<CarrierLine> frmKachiDhuhaiMethod2::shownKatLines(const QList<int>& rows) const
{
    QList<CarrierLine> lines;
    FlexGrid* k = fGrid_Kat_DSFOE;
    for (int r : rows) {
        auto v = [k, r](int c) { return vb::val(k->textMatrix(r, c)); };
        CarrierLine l;
        l.carrier = k->textMatrix(r, kCarrier);
        l.location = k->textMatrix(r, kLocation);
        l.agent = k->textMatrix(r, kAgentName);
        l.bricks = v(kBricks);
        l.tiles = v(kTiles);
        l.katPer = v(kKatPer);
        l.katQty = v(kKatQty);
        l.net = v(kNetQty);
        l.dRate = v(kDRate);
        l.dPer = v(kDRatePer);
        l.dAmount = v(kCarrierAmt);
        l.agentRate = v(kAgentRate);
        l.agentPer = v(kAgentPer);
        l.agentAmount = v(kAgentAmt);
        l.remarks = k->textMatrix(r, kRemarks);
        l.rateFound = !k->textMatrix(r, kDRate).isEmpty();
        lines.append(l);
    }
    return lines;
}

QList<CarrierLine> frmKachiDhuhaiMethod2::katLinesToSave() const
{
    // The summary as shown may lag behind the carrying grid (a line deleted or typed without the
    // grid being left, a carrying entered one at a time that holds its own pay): every carrying
    // saved here is paid through it, so it is brought to them. A line shown keeps what was typed
    // or stored in it; its kat and amounts are worked out again only when its quantities moved.
    QList<CarrierLine> carried = katLinesOf(rowsToSave(fGrid_DSFOE));
    QHash<QPair<QString, QString>, qsizetype> carriedAt; // one line per carrier and location
    for (qsizetype i = 0; i < carried.size(); ++i)
        carriedAt.insert({ keyOf(carried[i].carrier), keyOf(carried[i].location) }, i);
    QList<bool> taken(carried.size(), false);
    QList<CarrierLine> lines;
    for (CarrierLine l : shownKatLines(rowsToSave(fGrid_Kat_DSFOE))) {
        const qsizetype i = carriedAt.value({ keyOf(l.carrier), keyOf(l.location) }, -1);
        if (i < 0 || taken[i])
            continue;
        taken[i] = true;
        const CarrierLine& c = carried[i];
        if (c.bricks != l.bricks || c.tiles != l.tiles) {
            l.bricks = c.bricks;
            l.tiles = c.tiles;
            l.compute(false);
        }
        lines.append(l);
    }
    for (int i = 0; i < carried.size(); ++i)
        if (!taken[i])
            lines.append(carried[i]);
    return lines;
}

void frmKachiDhuhaiMethod2::writeDay(const QDate& day)
{
    db::Connection& c = cn();
    // Read under the save lock: no other save of this form numbers carryings meanwhile.
    qlonglong next = c.scalar(QStringLiteral("SELECT max(numDhuhaiVno) FROM KachiDhuhai")).toLongLong() + 1;
    const QList<CarrierLine> katLines = katLinesToSave();

    // Every field but the voucher number, the pather and the remark, which are written apart.
    static const QList<int> numbers = { cBriks, cTiles, cKharabaBriks, cKharabaTiles, cTotalBriks, cTotalTiles, cDRate,
        cDRatePer, cBrikDAmount, cTileDAmount, cTotalDAmount, cBrikPRate, cBrikPRatePer, cTilePRate, cTilePRatePer,
        cBrikPAmount, cTilePAmount, cTotalPAmount, cBrikKatRate, cBrikKatQty, cTileKatRate, cTileKatQty, cAgentRate,
        cAgentPer, cAgentAmount };
    static const QStringList written = [] {
        QStringList names { QStringLiteral("datDate"), QStringLiteral("strCarrierName"),
            QStringLiteral("strLocationName"), QStringLiteral("strRawStorageLocationID") };
        for (int col : numbers)
            names << QString::fromLatin1(kCarryingFields[col]);
        names << QStringLiteral("numKharabaBrickAmt") << QStringLiteral("numKharabaTileAmt")
              << QStringLiteral("strPatherName") << QStringLiteral("strRemarks");
        return names;
    }();
    const int fixedFields = int(written.size()) - 2; // the pather and the remark follow when given

    // The day's carryings as stored, by voucher: the save has checked under its lock that they
    // still are as shown. A carrying whose every field would be written as it stands is left
    // alone, and none of them is looked up one by one.
    const QList<int> storedAt = storedColumns(QStringLiteral("KachiDhuhai"), written);
    const int vnoAt = storedColumns(QStringLiteral("KachiDhuhai"), { QStringLiteral("numDhuhaiVno") }).value(0);
    QHash<qlonglong, const QVariantList*> storedCarryings;
    if (vnoAt > 0) {
        for (const QVariantList* row : storedRowsOf(storedWhenShown(), QStringLiteral("KachiDhuhai")))
            storedCarryings.insert(row->value(vnoAt).toLongLong(), row);
    }
    auto unchanged = [&storedAt](const QVariantList& stored, const QList<int>& fields, const QVariantList& values) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            const int at = storedAt[fields[i]];
            if (at <= 0 || at >= stored.size() || !sameAsStored(stored[at], values[i]))
                return false;
        }
        return true;
    };

    for (double v : std::as_const(m_deletedVouchers)) {
        const QVariant stored
            = c.scalar(QStringLiteral("SELECT datDate FROM KachiDhuhai WHERE numDhuhaiVno = ?"), { qlonglong(v) });
        storedCarryings.remove(qlonglong(v));
        if (stored.isNull())
            continue;
        ledgersMovingFrom(vb::cdate(stored).date());
        c.execute(QStringLiteral("DELETE FROM KachiDhuhai WHERE numDhuhaiVno = ?"), { qlonglong(v) });
    }

    const QString dayText = day.toString(QStringLiteral("yyyy-MM-dd"));
    // The same few texts (rates, zeros) fill most cells: each is read as a number once.
    QHash<QString, double> read;
    for (int r : rowsToSave(fGrid_DSFOE)) {
        double x[cCount] = {};
        for (int col : numbers) {
            const QString text = cell(r, col);
            const auto known = read.constFind(text);
            x[col] = known != read.cend() ? known.value() : read.insert(text, vb::val(text)).value();
        }
        QList<int> fields; // into written
        for (int i = 0; i < fixedFields; ++i)
            fields << i;
        QVariantList values { dayText, cell(r, cCarrier), cell(r, cLocation), cell(r, cUnloadedAt) };
        values.reserve(written.size() + 1);
        for (int col : numbers) {
            double v = x[col];
            // The day's kat and carrier pay are the summary's: none stays on the carrying.
            if ((col >= cDRate && col <= cTotalDAmount) || col == cBrikKatQty || col == cTileKatRate
                || col == cTileKatQty)
                v = 0;
            else if (col == cTotalBriks)
                v = x[cBriks];
            else if (col == cTotalTiles)
                v = x[cTiles];
            values << v;
        }
        double wasteBricks = 0, wasteTiles = 0;
        if (x[cKharabaBriks] > 0 && x[cBrikPRatePer] > 0)
            wasteBricks = roundTo(x[cKharabaBriks] * x[cBrikPRate] / x[cBrikPRatePer], "0.00");
        if (x[cKharabaTiles] > 0 && x[cTilePRatePer] > 0)
            wasteTiles = roundTo(x[cKharabaTiles] * x[cTilePRate] / x[cTilePRatePer], "0.00");
        values << wasteBricks << wasteTiles;
        // "NA" stands for none and is not stored: a stored carrying keeps what it held.
        const QString pather = cell(r, cPather);
        if (pather != kNA) {
            fields << fixedFields;
            values << pather;
        }
        const QString remarks = cell(r, cRemarks);
        if (remarks.toUpper() != kNA) {
            fields << fixedFields + 1;
            values << remarks;
        }

        qlonglong vno = qlonglong(value(r, cVno));
        bool update = false;
        if (vno > 0) {
            if (const QVariantList* stored = storedCarryings.take(vno)) {
                update = true;
                if (unchanged(*stored, fields, values))
                    continue;
            } else {
                const QVariant storedDate
                    = c.scalar(QStringLiteral("SELECT datDate FROM KachiDhuhai WHERE numDhuhaiVno = ?"), { vno });
                if (!storedDate.isNull()) {
                    update = true;
                    const QDate storedDay = vb::cdate(storedDate).date();
                    if (storedDay != day)
                        ledgersMovingFrom(storedDay);
                }
            }
        } else {
            vno = next++;
        }
        QStringList names;
        for (int i : std::as_const(fields))
            names << written[i];
        if (update) {
            QStringList sets;
            for (const QString& n : std::as_const(names))
                sets << n + QStringLiteral(" = ?");
            values << vno;
            c.execute(
                QStringLiteral("UPDATE KachiDhuhai SET %1 WHERE numDhuhaiVno = ?").arg(sets.join(QStringLiteral(", "))),
                values);
        } else {
            names.prepend(QStringLiteral("numDhuhaiVno"));
            values.prepend(vno);
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks << QStringLiteral("?");
            c.execute(QStringLiteral("INSERT INTO KachiDhuhai (%1) VALUES (%2)")
                          .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                values);
        }
    }

    c.execute(QStringLiteral("DELETE FROM KachiDhuhai_PawaDetail WHERE datDate >= ? AND datDate < ?"),
        dayRange(day));
    FlexGrid* p = fGrid_Pawa_DSFOE;
    for (int r : rowsToSave(p)) {
        auto text = [p, r](int col) {
            const QString t = p->textMatrix(r, col);
            return t.isEmpty() ? QVariant() : QVariant(t);
        };
        c.execute(
            QStringLiteral("INSERT INTO KachiDhuhai_PawaDetail (datDate, numSrNo, strGherNo, strPawaName, numQty, "
                           "numChappa, strRemarks) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            { day, qlonglong(vb::val(p->textMatrix(r, pSrNo))), text(pGherNo), text(pPawaType),
                vb::val(p->textMatrix(r, pQty)), vb::val(p->textMatrix(r, pChappa)), text(pRemarks) });
    }

    c.execute(QStringLiteral("DELETE FROM KachiDhuhai_CarrierDetail WHERE datDate >= ? AND datDate < ?"),
        dayRange(day));
    for (const CarrierLine& l : katLines)
        c.execute(QStringLiteral("INSERT INTO KachiDhuhai_CarrierDetail (datDate, strCarrierName, strLocationName, "
                                 "numBriksB4Kat, numTilesB4Kat, numTotalQty, numKatPer, numKatQty, numNetQty, "
                                 "numDhuhaiRate, numDhuhaiRatePerItem, numDhuhaiAmt, numCarrierAgentRate, "
                                 "numCarrierAgentPerItem, numCarrierAgentAmt, strRemarks, strAgentName) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            { day, l.carrier, l.location.isEmpty() ? QVariant() : QVariant(l.location), l.bricks, l.tiles,
                l.bricks + l.tiles, l.katPer, l.katQty, l.net, l.dRate, l.dPer, l.dAmount, l.agentRate, l.agentPer,
                l.agentAmount, l.remarks.isEmpty() ? QVariant() : QVariant(l.remarks),
                l.agent.isEmpty() ? QVariant() : QVariant(l.agent) });
}

bool frmKachiDhuhaiMethod2::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t == QEvent::Resize && (watched == fGrid_DSFOE || watched == fGrid_Pawa_DSFOE || watched == fGrid_Kat_DSFOE))
        applyWidths(static_cast<FlexGrid*>(watched));
    if (watched == fGrid_DSFOE && t == QEvent::FocusOut)
        RebuildKatGrid();
    // Focus put on the carrying grid with the box showing another day (the drill-down): the box
    // is left, so its day is loaded as leaving it would. A grid entered after Clear or a save
    // emptied the grids loads the day in the base.
    if (watched == fGrid_DSFOE && t == QEvent::FocusIn && boxTyped() && boxShowsAnotherDay())
        datDate_LostFocus();
    return DayEntryForm::eventFilter(watched, event);
}
