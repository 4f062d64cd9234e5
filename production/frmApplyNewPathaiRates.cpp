#include "production/frmApplyNewPathaiRates.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/BalanceRefresh.h"
#include "core/FormControls.h"
#include "core/LongOperation.h"
#include "core/LookupList.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/mdlMessages.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

const QString kPathai = QStringLiteral("Pathai");
const QString kKachiBharai = QStringLiteral("Kachi Bharai");
const QString kNikasi = QStringLiteral("Nikasi");
// The kind of the carried-items window: the second and third passes of "Pathai".
const QString kCarried = QStringLiteral("Carried");

// The ticked names, filled for each apply; statements read it as a set.
const QString kNames = QStringLiteral("(SELECT strName FROM temp.ApplyRateNames)");

// One priced amount of an entry: quantity × rate ÷ per-items.
struct Part {
    QString qty, rate, per, amount;
};

// A table whose entries a kind prices again, reached through its stored query.
struct PricedTable {
    QString table; // written
    QString query; // the stored query that returns its rows in the date range (numRowID)
    QString nameCol; // the worker's name in the query
    Part brik; // the Brik rate (the one rate of the single-rate kinds)
    Part tile; // empty for the single-rate kinds
    QString total; // empty: no total column
    bool perThousand = false; // per-items set to 1000 rather than the row's own
};

class RateApply {
public:
    RateApply(db::Connection& cn, QVariantList queryValues)
        : m_cn(cn)
        , m_queryValues(std::move(queryValues))
    {
    }

    // Prices the ticked workers' rows of t again; a row whose per-items is 0 keeps that part as
    // it was.
    void price(const PricedTable& t, double brik, double tile)
    {
        // The name is matched on the rows as they are read ("+": not through the name index),
        // so the rows come in stored order rather than one name's rows after another's.
        const QString inSet
            = QStringLiteral("rowid IN (SELECT numRowID FROM %1 WHERE +%2 IN %3)").arg(t.query, t.nameCol, kNames);
        const bool twoRates = !t.tile.rate.isEmpty();
        // A part is priced when its rate is given and the row knows its per-items (or takes 1000).
        auto applies = [&](const Part& p, const QString& rate) -> QString {
            if (p.rate.isEmpty())
                return QStringLiteral("0");
            return t.perThousand ? QStringLiteral(":%1 > 0").arg(rate)
                                 : QStringLiteral("(:%1 > 0 AND ifnull(%2, 0) <> 0)").arg(rate, p.per);
        };
        auto amount = [&](const Part& p, const QString& rate) -> QString {
            if (p.rate.isEmpty())
                return QStringLiteral("0");
            const QString per = t.perThousand ? QStringLiteral("1000") : p.per;
            return QStringLiteral("CASE WHEN %1 THEN round(:%2 / %3 * ifnull(%4, 0), 2) ELSE %5 END")
                .arg(applies(p, rate), rate, per, p.qty, p.amount);
        };
        const QString b = QStringLiteral("brik");
        const QString tl = QStringLiteral("tile");
        QStringList sets;
        for (const auto& [p, rate] : { std::pair { t.brik, b }, std::pair { t.tile, tl } }) {
            if (p.rate.isEmpty())
                continue;
            sets << QStringLiteral("%1 = CASE WHEN %2 THEN :%3 ELSE %1 END").arg(p.rate, applies(p, rate), rate);
            sets << QStringLiteral("%1 = %2").arg(p.amount, amount(p, rate));
            if (t.perThousand)
                sets << QStringLiteral("%1 = CASE WHEN :%2 > 0 THEN 1000 ELSE %1 END").arg(p.per, rate);
        }
        // The total from the two amounts as the row now holds them.
        if (!t.total.isEmpty())
            sets << QStringLiteral("%1 = ifnull(%2, 0) + ifnull(%3, 0)")
                        .arg(t.total, amount(t.brik, b), amount(t.tile, tl));
        const QVariantList rates = twoRates ? QVariantList { brik, tile } : QVariantList { brik };
        // One write of each row priced again, one statement per table.
        exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3 AND (%4 OR %5)")
                 .arg(t.table, sets.join(QStringLiteral(", ")), inSet, applies(t.brik, b), applies(t.tile, tl)),
            rates);
    }

    // A default rate of the ticked workers (further bound values before the rate: none).
    void setDefault(const QString& sql, const QVariantList& values) { m_cn.execute(sql, values); }

private:
    // A statement reading the stored queries: their parameters first, then the text's own.
    void exec(const QString& sql, const QVariantList& own) { m_cn.execute(sql, m_queryValues + own); }

    db::Connection& m_cn;
    QVariantList m_queryValues;
};

PricedTable mouldingLines()
{
    return { QStringLiteral("PathaiDetails"), QStringLiteral("ImposePRatesPathai"), QStringLiteral("strPatherName"),
        { QStringLiteral("numTotalBriksMoulded"), QStringLiteral("numBrikP_Rate"),
            QStringLiteral("numBrikP_RatePerItems"), QStringLiteral("numBrikPAmount") },
        { QStringLiteral("numTotalTilesMoulded"), QStringLiteral("numTileP_Rate"),
            QStringLiteral("numTileP_RatePerItems"), QStringLiteral("numTilePAmount") },
        QStringLiteral("numTotalPAmount"), false };
}

PricedTable carriedItems()
{
    return { QStringLiteral("KachiDhuhai"), QStringLiteral("ImposePRatesDhuhai"), QStringLiteral("strPatherName"),
        { QStringLiteral("numTotalBriksBeforeKat"), QStringLiteral("numBrik_P_Rate"),
            QStringLiteral("numBrik_P_RatePerItems"), QStringLiteral("numBrik_P_Amount") },
        { QStringLiteral("numTotalTilesBeforeKat"), QStringLiteral("numTile_P_Rate"),
            QStringLiteral("numTile_P_RatePerItems"), QStringLiteral("numTile_P_Amount") },
        QStringLiteral("numTotal_P_Amount"), false };
}

PricedTable wasteEntries()
{
    return { QStringLiteral("Kharaba"), QStringLiteral("ImposePRatesKharaba"), QStringLiteral("strPatherName"),
        { QStringLiteral("numTotalBrikWaste"), QStringLiteral("numBrik_P_Rate"),
            QStringLiteral("numBrik_P_RatePerItems"), QStringLiteral("numBrik_P_Amount") },
        { QStringLiteral("numTotalTileWaste"), QStringLiteral("numTile_P_Rate"),
            QStringLiteral("numTile_P_RatePerItems"), QStringLiteral("numTile_P_Amount") },
        QStringLiteral("numTotal_P_Amount"), true };
}

PricedTable carrierDays()
{
    return { QStringLiteral("KachiDhuhai_CarrierDetail"), QStringLiteral("ImposeCRatesKBharai"),
        QStringLiteral("strCarrierName"),
        { QStringLiteral("numNetQty"), QStringLiteral("numDhuhaiRate"), QStringLiteral("numDhuhaiRatePerItem"),
            QStringLiteral("numDhuhaiAmt") },
        {}, QString(), true };
}

PricedTable unloadingLines()
{
    return { QStringLiteral("NikasiLabourDetail"), QStringLiteral("ImposeCRatesNikasi"),
        QStringLiteral("strLedgerName"),
        { QStringLiteral("numNikasiQty"), QStringLiteral("numRate"), QStringLiteral("numPerItems"),
            QStringLiteral("numAmount") },
        {}, QString(), true };
}

// A season's re-pricing reads each table it prices several times over (what the rows move before
// and after, the rows to price, their writes): a page cache that holds those tables spares reading
// and decrypting each page again on every pass. The connection's own size returns afterwards.
class PageCacheForTheSeason {
public:
    explicit PageCacheForTheSeason(db::Connection& cn)
        : m_cn(cn)
        , m_size(cn.scalar(QStringLiteral("PRAGMA cache_size")).toLongLong())
    {
        // A positive size counts pages, a negative one KiB.
        const qint64 kib
            = m_size < 0 ? -m_size : m_size * cn.scalar(QStringLiteral("PRAGMA page_size")).toLongLong() / 1024;
        if (kib < kCacheKiB)
            m_cn.execute(QStringLiteral("PRAGMA cache_size = -%1").arg(kCacheKiB));
        else
            m_size = 0;
    }
    ~PageCacheForTheSeason()
    {
        if (m_size == 0)
            return;
        try {
            m_cn.execute(QStringLiteral("PRAGMA cache_size = %1").arg(m_size));
        } catch (const db::DbError&) {
            // The connection keeps the larger cache; nothing else depends on its size.
        }
    }
    PageCacheForTheSeason(const PageCacheForTheSeason&) = delete;
    PageCacheForTheSeason& operator=(const PageCacheForTheSeason&) = delete;

private:
    static constexpr qint64 kCacheKiB = 64 * 1024;
    db::Connection& m_cn;
    qint64 m_size;
};

// The balance buffer's names of the tables a kind prices again.
QStringList movementSources(const QString& kind)
{
    if (kind == kPathai)
        return { QStringLiteral("PathaiDetails"), QStringLiteral("KachiDhuhai"), QStringLiteral("Kharaba") };
    if (kind == kCarried)
        return { QStringLiteral("KachiDhuhai") };
    if (kind == kKachiBharai)
        return { QStringLiteral("KachiDhuhai_CarrierDetail") };
    return { QStringLiteral("Nikasi") };
}

}

frmApplyNewPathaiRates::frmApplyNewPathaiRates(QWidget* parent)
    : frmApplyNewPathaiRates(Variant::AllKinds, parent)
{
}

frmApplyNewPathaiRates::frmApplyNewPathaiRates(Variant variant, QWidget* parent)
    : QWidget(parent)
    , m_variant(variant)
{
    setObjectName(variant == Variant::AllKinds ? QStringLiteral("frmApplyNewPathaiRates")
                                               : QStringLiteral("frmApplyNewDuhaiRates"));
    setWindowTitle(
        variant == Variant::AllKinds ? QStringLiteral("Apply New Rates") : QStringLiteral("Apply New Dhuhai Rates"));
    buildUi();
    ScaleFormToScreen(1, this);
    if (strLocation) {
        FillLookupList(strLocation, QStringLiteral("PathaiLocations"));
        strLocation->setText(QString());
    }
    if (cmbVoucherType)
        cmbVoucherType_Click();
    clearGrid();
}

frmApplyNewPathaiRates::~frmApplyNewPathaiRates() = default;

frmApplyNewDuhaiRates::frmApplyNewDuhaiRates(QWidget* parent)
    : frmApplyNewPathaiRates(Variant::CarriedItems, parent)
{
}

void frmApplyNewPathaiRates::buildUi()
{
    const bool all = m_variant == Variant::AllKinds;
    static const char* texts[] = { "New Rates (Per Thousand)", "Effective From", "Brik", "Tile",
        "Double click or press space bar to select or deselect", "Voucher", "Location" };
    for (int i = 0; i < 7; ++i) {
        if (!all && (i == 5 || i == 6))
            continue;
        Label1[i] = NamedLabel(this, QStringLiteral("Label1(%1)").arg(i), QString::fromLatin1(texts[i]));
    }
    datEffectiveDate = NamedNedo(this, QStringLiteral("datEffectiveDate"), Nedo::dtDate);
    datEffectiveDate->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    datEffectiveDate->setMaxLength(10);
    auto rateBox = [this](const QString& name) {
        Nedo* b = NamedNedo(this, name, Nedo::dtNumberDecimal);
        b->setDataFormat(QStringLiteral("#,###.00"));
        b->setAlignment(1);
        return b;
    };
    numBrikRate = rateBox(QStringLiteral("numBrikRate"));
    numTileRate = rateBox(QStringLiteral("numTileRate"));
    if (all) {
        cmbVoucherType = new QComboBox(this);
        cmbVoucherType->setObjectName(QStringLiteral("cmbVoucherType"));
        cmbVoucherType->setEditable(false);
        cmbVoucherType->addItems({ kPathai, kKachiBharai, kNikasi });
        cmbVoucherType->setCurrentIndex(0);
        cmbVoucherType->installEventFilter(this);
        strLocation = NamedPikro(this, QStringLiteral("strLocation"));
        connect(cmbVoucherType, &QComboBox::currentIndexChanged, this, &frmApplyNewPathaiRates::cmbVoucherType_Click);
        connect(strLocation, &Pikro::lostFocus, this, &frmApplyNewPathaiRates::strLocation_LostFocus);
    } else {
        connect(datEffectiveDate, &Nedo::lostFocus, this, &frmApplyNewPathaiRates::datEffectiveDate_LostFocus);
    }
    fGrid = new FlexGrid(this);
    fGrid->setObjectName(QStringLiteral("fGrid"));
    fGrid->setFixedRows(1);
    fGrid->setFixedCols(0);
    fGrid->setCols(2);
    fGrid->setMinimumHeight(200);
    connect(fGrid, &FlexGrid::dblClick, this, &frmApplyNewPathaiRates::fGrid_DblClick);
    connect(fGrid, &FlexGrid::keyPress, this, [this](int& keyAscii) {
        if (keyAscii == ' ') {
            keyAscii = 0;
            fGrid_DblClick();
        }
    });
    cmdApply = NamedButton(this, QStringLiteral("cmdApply"), QStringLiteral("&Apply"));
    cmdReturn = NamedButton(this, QStringLiteral("cmdReturn"), QStringLiteral("&Return"));
    cmdSelectNone = NamedButton(this, QStringLiteral("cmdSelectNone"), QStringLiteral("Select &None"));
    cmdSelectAll = NamedButton(this, QStringLiteral("cmdSelectAll"), QStringLiteral("Select &All"));
    connect(cmdApply, &QPushButton::clicked, this, &frmApplyNewPathaiRates::cmdApply_Click);
    // Pressed, by a click or its access key, Return takes the focus as it closes the window.
    connect(cmdReturn, &QPushButton::pressed, cmdReturn, [this] { cmdReturn->setFocus(Qt::ShortcutFocusReason); });
    connect(cmdReturn, &QPushButton::clicked, this, &frmApplyNewPathaiRates::cmdReturn_Click);
    connect(cmdSelectNone, &QPushButton::clicked, this, &frmApplyNewPathaiRates::cmdSelectNone_Click);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmApplyNewPathaiRates::cmdSelectAll_Click);
    // Esc is the Select None button's: the window stays open.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, &frmApplyNewPathaiRates::cmdSelectNone_Click);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    int row = 0;
    top->addWidget(Label1[1], row, 0);
    top->addWidget(datEffectiveDate, row++, 1);
    if (all) {
        top->addWidget(Label1[5], row, 0);
        top->addWidget(cmbVoucherType, row++, 1);
        top->addWidget(Label1[6], row, 0);
        top->addWidget(strLocation, row++, 1);
    }
    top->addWidget(Label1[0], row++, 0, 1, 2);
    top->addWidget(Label1[2], row, 0);
    top->addWidget(numBrikRate, row++, 1);
    top->addWidget(Label1[3], row, 0);
    top->addWidget(numTileRate, row++, 1);
    outer->addLayout(top);
    auto* ticks = new QHBoxLayout;
    ticks->addWidget(Label1[4], 1);
    ticks->addWidget(cmdSelectAll);
    ticks->addWidget(cmdSelectNone);
    outer->addLayout(ticks);
    outer->addWidget(fGrid, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdApply);
    buttons->addWidget(cmdReturn);
    outer->addLayout(buttons);

    QList<QWidget*> order { datEffectiveDate };
    if (all)
        order << cmbVoucherType << strLocation;
    order << numBrikRate << numTileRate << fGrid << cmdApply << cmdReturn << cmdSelectNone << cmdSelectAll;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    for (Nedo* b : { datEffectiveDate, numBrikRate, numTileRate })
        b->setAutoTab(true);
}

QString frmApplyNewPathaiRates::kind() const { return cmbVoucherType ? cmbVoucherType->currentText() : kCarried; }

bool frmApplyNewPathaiRates::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmbVoucherType) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            cmbVoucherType_LostFocus();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ------------------------------------------------------------------------------ the list

void frmApplyNewPathaiRates::cmbVoucherType_Click()
{
    clearGrid();
    const QString k = kind();
    for (QWidget* w : { static_cast<QWidget*>(Label1[6]), static_cast<QWidget*>(strLocation) })
        w->setVisible(k == kKachiBharai);
    for (QWidget* w : { static_cast<QWidget*>(Label1[3]), static_cast<QWidget*>(numTileRate) })
        w->setVisible(k == kPathai);
}

void frmApplyNewPathaiRates::cmbVoucherType_LostFocus()
{
    if (kind() != kKachiBharai)
        fillGrid();
}

void frmApplyNewPathaiRates::strLocation_LostFocus()
{
    if (kind() == kKachiBharai)
        fillGrid();
}

void frmApplyNewPathaiRates::datEffectiveDate_LostFocus() { fillGrid(); }

void frmApplyNewPathaiRates::clearGrid()
{
    fGrid->setRedraw(false);
    fGrid->setRows(fGrid->fixedRows());
    fGrid->setCols(2);
    fGrid->setRedraw(true);
}

// The workers of the kind with entries on or after the date, each unticked.
void frmApplyNewPathaiRates::fillGrid()
{
    const auto date = vb::parseDate(datEffectiveDate->text());
    if (datEffectiveDate->text().trimmed().isEmpty() || !date)
        return;
    const QString k = kind();
    QString query = QStringLiteral("ImposePRatesPathai");
    QString nameCol = QStringLiteral("strPatherName");
    QString header = QStringLiteral("< Pather Name |^ Yes/No");
    QList<QueryParameter> params { { QStringLiteral("datStartDate"), 7, 0, date->date() } };
    if (k == kKachiBharai) {
        query = QStringLiteral("ImposeCRatesKBharai");
        nameCol = QStringLiteral("strCarrierName");
        header = QStringLiteral("< Carrier Name |^ Yes/No");
        params.append({ QStringLiteral("strLocation"), 8, 0, strLocation->text() });
    } else if (k == kNikasi) {
        query = QStringLiteral("ImposeCRatesNikasi");
        nameCol = QStringLiteral("strLedgerName");
        header = QStringLiteral("< Carrier Name |^ Yes/No");
    } else if (k == kCarried) {
        query = QStringLiteral("ImposePRatesDhuhai");
    }
    params.append(QueryParameter {});
    try {
        objADO->SetQueryParameters(params);
        auto rst = objADO->MakeRstFromParamQry(QStringLiteral("SELECT %1, 'No' AS strYesNo FROM %2 WHERE "
                                                              "ifnull(%1, '') <> '' GROUP BY %1 ORDER BY %1")
                                                   .arg(nameCol, query));
        fGrid->setRedraw(false);
        clearGrid();
        if (rst && rst->recordCount() > 0)
            objADO->PopulateGrid(rst.get(), *fGrid, false, true);
        else
            fGrid->setRows(fGrid->fixedRows() + 1);
        fGrid->setCol(1);
        fGrid->setFormatString(header);
        const int twips = std::max(fGrid->width(), 300) * 15;
        fGrid->setColWidth(0, int(twips * 0.8) - 350);
        fGrid->setColWidth(1, int(twips * 0.2));
        fGrid->setRedraw(true);
    } catch (const db::DbError& e) {
        fGrid->setRedraw(true);
        ui::MsgBox::show(e.message, vbOKOnly, QString::number(e.sqliteCode));
    }
}

void frmApplyNewPathaiRates::fGrid_DblClick()
{
    const int r = fGrid->row();
    if (r < fGrid->fixedRows() || r >= fGrid->rows() || fGrid->textMatrix(r, 0).isEmpty())
        return;
    fGrid->setCol(1);
    const bool on = fGrid->textMatrix(r, 1) != QLatin1String("Yes");
    fGrid->setTextMatrix(r, 1, on ? QStringLiteral("Yes") : QStringLiteral("No"));
    fGrid->setCellFontBold(on);
}

void frmApplyNewPathaiRates::setAllTicks(bool on)
{
    fGrid->setRedraw(false);
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r)
        if (!fGrid->textMatrix(r, 0).isEmpty())
            fGrid->setTextMatrix(r, 1, on ? QStringLiteral("Yes") : QStringLiteral("No"));
    fGrid->setRedraw(true);
}

void frmApplyNewPathaiRates::cmdSelectAll_Click() { setAllTicks(true); }

void frmApplyNewPathaiRates::cmdSelectNone_Click() { setAllTicks(false); }

QStringList frmApplyNewPathaiRates::tickedNames() const
{
    QStringList names;
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r)
        if (fGrid->textMatrix(r, 1) == QLatin1String("Yes") && !fGrid->textMatrix(r, 0).isEmpty())
            names << fGrid->textMatrix(r, 0);
    return names;
}

// ------------------------------------------------------------------------------ the apply

void frmApplyNewPathaiRates::cmdApply_Click()
{
    // The menu offers the window to administrators; the apply asks again, as the window can be
    // reached by name too.
    if (!UserHasRight("chkAdmin")) {
        ui::MsgBox::show(strCurrentUser + QStringLiteral(" is not authorized to use this option."), vbInformation);
        return;
    }
    if (datEffectiveDate->text().trimmed().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Enter Effective Date."), vbInformation, QStringLiteral("Information!"));
        datEffectiveDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (objADO->DateIsInvalid(datEffectiveDate, QStringLiteral("Invalid Date"), true, true)) {
        datEffectiveDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString k = kind();
    const bool tileShown = k == kPathai || k == kCarried;
    const double brik = vb::val(numBrikRate->text());
    const double tile = tileShown ? vb::val(numTileRate->text()) : 0;
    if (brik == 0 && tile == 0) {
        ui::MsgBox::show(QStringLiteral("At least one rate (Brik or Tile) must be specified."), vbCritical,
            QStringLiteral("Error!"));
        return;
    }
    bool applied = false;
    {
        ui::MousePointer::Busy busy;
        applied = applyRates(k, tickedNames());
    }
    if (!applied)
        return;
    ui::MsgBox::show(QStringLiteral("New rates applied successfully."), vbInformation, QStringLiteral("Information!"));
    if (m_variant == Variant::AllKinds) {
        clearGrid();
        cmbVoucherType->setFocus(Qt::OtherFocusReason);
    }
}

// Every pass of the kind in one transaction, each a set-based update of the ticked workers'
// rows; a failure rolls all of them back. Once committed, the ledgers whose movements the
// re-priced rows make are refreshed in the balance buffer.
bool frmApplyNewPathaiRates::applyRates(const QString& k, const QStringList& names)
{
    db::Connection& cn = objADO->CmnConection();
    const QDate date = vb::parseDate(datEffectiveDate->text())->date();
    const double brik = std::max(0.0, vb::val(numBrikRate->text()));
    const double tile = (k == kPathai || k == kCarried) ? std::max(0.0, vb::val(numTileRate->text())) : 0;
    QVariantList queryValues { date };
    const QString location = strLocation ? strLocation->text() : QString();
    if (k == kKachiBharai)
        queryValues << location;
    try {
        // Kept for the connection's life and emptied in each apply's transaction: a table
        // created and dropped each time would change the schema, and every prepared statement
        // (the movement queries' too) would be prepared again.
        cn.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS ApplyRateNames (strName TEXT COLLATE NOCASE)"));
        LongOperation running(windowTitle(), &cn);
        PageCacheForTheSeason cache(cn);
        cn.beginTrans();
        try {
            // What the re-priced sources move, noted before their writes: once committed, the
            // buffer adds what they move then less what they moved, rather than reading every
            // line of the ledgers they touch (a busy labour head's whole season).
            QStringList ledgers;
            for (const QString& source : movementSources(k))
                ledgers += BalanceRefresh::ledgersOf(source, QString());
            for (const QString& name : names)
                cn.execute(QStringLiteral("INSERT INTO temp.ApplyRateNames (strName) VALUES (?)"), { name });
            RateApply apply(cn, queryValues);
            const QString inNames = QStringLiteral(" IN ") + kNames;
            auto pathersLedgers = [&] {
                if (brik > 0)
                    apply.setDefault(
                        QStringLiteral("UPDATE Ac_LedgerMaster SET numBrikP_Rate = ? WHERE strLedgerName") + inNames,
                        { brik });
                if (tile > 0)
                    apply.setDefault(
                        QStringLiteral("UPDATE Ac_LedgerMaster SET numTileP_Rate = ? WHERE strLedgerName") + inNames,
                        { tile });
            };
            if (k == kPathai) {
                apply.price(mouldingLines(), brik, tile);
                apply.price(carriedItems(), brik, tile);
                pathersLedgers();
                apply.price(wasteEntries(), brik, tile);
            } else if (k == kCarried) {
                apply.price(carriedItems(), brik, tile);
                pathersLedgers();
            } else if (k == kKachiBharai) {
                apply.price(carrierDays(), brik, tile);
                // A carrier without a rate at the location gets none here.
                apply.setDefault(QStringLiteral("UPDATE KachiDhuhaiRates SET numDhuhaiRateRs = ?, numRatePerItems = "
                                                "1000 WHERE strLocationName = ? AND strLedgerName")
                        + inNames,
                    { brik, location });
            } else {
                apply.price(unloadingLines(), brik, tile);
                apply.setDefault(
                    QStringLiteral("UPDATE Ac_LedgerMaster SET numLabourRate = ? WHERE strLedgerName") + inNames,
                    { brik });
            }
            // Prices change, names do not: a ledger the re-priced rows move now and did not
            // before is found by the refresh among what they move now. Nothing moved before:
            // the ticked workers, so that the refresh runs.
            if (ledgers.isEmpty())
                ledgers = names;
            cn.execute(QStringLiteral("DELETE FROM temp.ApplyRateNames"));
            BalanceRefresh::refreshAfterCommit(ledgers);
            cn.commitTrans();
        } catch (...) {
            cn.rollbackIfOpen();
            throw;
        }
    } catch (const db::DbError& e) {
        ui::MsgBox::show(QStringLiteral("The new rates could not be applied: ") + e.message
                + QStringLiteral("\rNothing was changed."),
            vbCritical, QStringLiteral("Error!"));
        return false;
    }
    return true;
}

void frmApplyNewPathaiRates::cmdReturn_Click()
{
    if (!cmdReturn->hasFocus()
        && !ConfirmYesNo(QStringLiteral("Do you want to close this form?"), QStringLiteral("Confirm!")))
        return;
    close();
}
