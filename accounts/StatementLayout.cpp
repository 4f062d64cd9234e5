/*
 * Reads the ledgers' closing balances for a period and lays them out as two-sided statements in a
 * grid of text cells. ReadStatementLedgers() supplies the rows in the order the builders need,
 * since a heading is started whenever the group differs from the one before. BuildPLStatement()
 * gives the sheet together with the closing stock and the net result, values that
 * BuildBalanceSheet() takes as input. Both builders count in whole paise and let each side fill
 * downwards on its own through NextFreeRowOfSide(), so a cell left empty or filled decides where
 * the next entry lands.
 */
#include "accounts/StatementLayout.h"

#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/QueryParameter.h"
#include "platform/runtime/vb.h"

#include <cmath>


namespace {

// Text that does not parse as a date is passed on unchanged.
QString dayFirst(const QString& text)
{
    const auto d = vb::parseDate(text);
    return d ? d->date().toString(QStringLiteral("dd/MM/yyyy")) : text;
}

}

qint64 ToPaise(double amount) { return vb::paiseOf(amount); }

// The sign is taken off first and written by hand, because -5 / 100 is 0 in whole numbers and
// would lose it: -5 paise gives -0.05.
QString FormatPaise(qint64 paise)
{
    const bool negative = paise < 0;
    const qint64 a = negative ? -paise : paise;
    return (negative ? QStringLiteral("-") : QString()) + QString::number(a / 100) + QLatin1Char('.')
        + QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
}

QList<StatementLedger> ReadStatementLedgers(const QString& start, const QString& end, bool forSheet)
{
    // The parameters must be set before the query is made, as the period reaches it only through
    // them.
    objADO->SetQueryParameters({ { QStringLiteral("datStartDate"), 7, 0, dayFirst(start) },
        { QStringLiteral("datEndDate"), 7, 0, dayFirst(end) }, {} });
    // The balance sheet needs the ledgers of a primary group together and, within it, those of
    // each sub-group; the profit and loss statement needs the group alone. Another order would
    // repeat headings.
    const QString order = forSheet
        ? QStringLiteral("numHierarchyNo, strPrimaryGroupName, strSecondaryGroupName, strLedgerName")
        : QStringLiteral("strSecondaryGroupName, strLedgerName");
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(
        QStringLiteral("SELECT * FROM Ac_qry4PL_BS WHERE (Dr + Cr) > 0 ORDER BY ") + order);
    QList<StatementLedger> out;
    // No recordset and an empty one both give an empty list, so a caller cannot tell a failed
    // query from a period without balances.
    if (!rst || rst->recordCount() <= 0)
        return out;
    const db::Recordset& r = *rst;
    const int iName = r.fieldIndex(QStringLiteral("strLedgerName")),
              iGroup = r.fieldIndex(QStringLiteral("strSecondaryGroupName")),
              iShow = r.fieldIndex(QStringLiteral("strShowIn")),
              iPrimary = r.fieldIndex(QStringLiteral("strPrimaryGroupName")),
              iHier = r.fieldIndex(QStringLiteral("numHierarchyNo")), iDr = r.fieldIndex(QStringLiteral("Dr")),
              iCr = r.fieldIndex(QStringLiteral("Cr"));
    for (rst->moveFirst(); !rst->eof(); rst->moveNext()) {
        StatementLedger l;
        l.ledger = r.fieldText(iName);
        l.group = r.fieldText(iGroup);
        // Upper case here lets the builders compare with TA, PL and BS exactly.
        l.showIn = r.fieldText(iShow).toUpper();
        l.primary = r.fieldText(iPrimary);
        l.hierarchy = vb::leadingNumber(r.fieldText(iHier));
        l.drPaise = ToPaise(vb::leadingNumber(r.fieldText(iDr)));
        l.crPaise = ToPaise(vb::leadingNumber(r.fieldText(iCr)));
        out << l;
    }
    return out;
}

// ---------------------------------------------------------------- the sheet

TwoSidedSheet::TwoSidedSheet(int cols)
    : m_cols(cols)
{
}

int TwoSidedSheet::appendRow()
{
    m_rows << QStringList(m_cols);
    return rowCount() - 1;
}

QString TwoSidedSheet::cell(int r, int c) const
{
    if (r < 0 || r >= rowCount() || c < 0 || c >= m_cols)
        return {};
    return m_rows.at(r).at(c);
}

// Missing rows are added up to r, but the column is not checked: c must lie from 0 to m_cols - 1
// and r must not be negative.
void TwoSidedSheet::setCell(int r, int c, const QString& text)
{
    while (r >= rowCount())
        appendRow();
    m_rows[r][c] = text;
}

// Searches upwards for the last row with text in either column and returns the one below, adding
// it if the sheet ends there. With the left side filled to row 6 and the right to row 3, the right
// side gets row 4 and the left row 7. A side with nothing yet gets row 0.
int TwoSidedSheet::NextFreeRowOfSide(int colA, int colB)
{
    if (m_rows.isEmpty())
        return appendRow();
    for (int r = rowCount() - 1; r >= 0; --r) {
        if (!m_rows.at(r).at(colA).isEmpty() || !m_rows.at(r).at(colB).isEmpty()) {
            if (r + 1 >= rowCount())
                appendRow();
            return r + 1;
        }
    }
    return 0;
}

int TwoSidedSheet::appendRule(QChar ch)
{
    const int r = appendRow();
    // The rule fills every column, so NextFreeRowOfSide() counts the row as used on both sides and
    // later entries start below it.
    m_rows[r] = QStringList(m_cols, QString(50, ch));
    return r;
}

// ---------------------------------------------------------------- profit and loss

namespace {

// The four column numbers of one half of the sheet and the group now open there. A groupRow of -1
// means no heading is open.
struct Side {
    int caption, item, detail, summed;
    QString lastGroup;
    int groupRow = -1;
    qint64 groupTotal = 0;
};

class PLBuilder {
public:
    explicit PLBuilder(PLResult& out)
        : s(out.sheet)
    {
    }

    // Refers to the sheet inside the caller's PLResult, which must outlive the builder.
    TwoSidedSheet& s;
    Side exp { 0, 1, 2, 3 };
    Side inc { 4, 5, 6, 7 };
    // Expenses and incomes so far, in paise. They run on across sections; BuildPLStatement()
    // itself changes them when it carries the gross result over.
    qint64 E = 0, I = 0;

    int next(const Side& side) { return s.NextFreeRowOfSide(side.caption, side.item); }

    // A ledger line under the heading of its group on its side; a new group starts a heading.
    void place(Side& side, const QString& group, const QString& caption, const QString& ledger, qint64 amount)
    {
        int r = next(side);
        // A ledger without a group name leaves lastGroup empty, so the next ledger on that side
        // opens a new heading even if its group is empty too.
        if (side.lastGroup.isEmpty() || side.lastGroup != group) {
            s.setCell(r, side.caption, caption);
            side.groupRow = r;
            side.groupTotal = 0;
            s.appendRow();
            // The heading now occupies its row, so asking again gives the row below it.
            r = next(side);
        }
        side.lastGroup = group;
        s.setCell(r, side.item, ledger);
        s.setCell(r, side.detail, FormatPaise(amount));
        (&side == &exp ? E : I) += amount;
        side.groupTotal += amount;
        // Rewritten after each ledger, so the heading's total is right whenever the group happens
        // to end.
        writeGroupTotal(side);
    }

    void writeGroupTotal(const Side& side)
    {
        if (side.groupRow >= 0 && side.groupTotal > 0)
            s.setCell(side.groupRow, side.summed, FormatPaise(side.groupTotal));
    }

    // Every ledger stands on the side its balance lies: a debit with the expenses, a credit with
    // the incomes, under its own group.
    void placeLedger(const StatementLedger& l, const QString& caption)
    {
        if (l.drPaise > 0)
            place(exp, l.group, caption, l.ledger, l.drPaise);
        else if (l.crPaise > 0)
            place(inc, l.group, caption, l.ledger, l.crPaise);
    }

    // Forgetting the last group makes the next section start its own headings, even for a group of
    // the same name.
    void closeSection()
    {
        for (Side* side : { &exp, &inc }) {
            writeGroupTotal(*side);
            side->groupRow = -1;
            side->groupTotal = 0;
            side->lastGroup.clear();
        }
    }
};

}

PLResult BuildPLStatement(const PLInput& in)
{
    PLResult out;
    PLBuilder b(out);
    TwoSidedSheet& s = out.sheet;
    s.appendRow();
    // Two ways to work: with a percentage the gross profit is fixed and the closing stock is
    // derived from it; without one the stock is given and the gross result is derived.
    const bool manual = in.gpPercentage > 0;
    const QString opening = QStringLiteral("Opening Stock"), closing = QStringLiteral("Closing Stock");
    auto eq = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; };

    // Opening stock.
    for (const StatementLedger& l : in.ledgers)
        if (eq(l.group, opening))
            b.placeLedger(l, opening);
    b.closeSection();

    // Purchases and sales.
    qint64 sales = 0;
    for (const StatementLedger& l : in.ledgers) {
        if (eq(l.group, in.purchase)) {
            b.placeLedger(l, QStringLiteral("Purchase"));
        } else if (eq(l.group, in.sale)) {
            // A sale ledger with a debit balance is placed with the expenses and left out of the
            // sales that the percentage is applied to.
            b.placeLedger(l, QStringLiteral("Sale"));
            if (l.drPaise <= 0)
                sales += l.crPaise;
        }
    }
    // Sales of 100000.00 are 10000000 paise; at 12.5 percent that gives 1250000, or 12500.00,
    // rounded to a whole paisa.
    const qint64 grossProfit = manual ? qint64(std::llround(double(sales) * in.gpPercentage / 100.0)) : 0;
    b.closeSection();

    // Closing stock.
    int reservedRow = -1;
    if (!manual) {
        const qint64 box = ToPaise(in.closingStockBox);
        // An amount in the box takes the place of the Closing Stock ledgers; with 0 the ledgers
        // themselves are listed.
        if (box == 0) {
            for (const StatementLedger& l : in.ledgers)
                if (eq(l.group, closing))
                    b.placeLedger(l, closing);
        } else {
            b.place(b.inc, closing, closing, QString(), box);
        }
        b.closeSection();
    } else {
        // The stock is not known until all trading entries are in. Writing the caption now holds
        // the row, so later incomes go below it.
        reservedRow = b.next(b.inc);
        s.setCell(reservedRow, 4, closing);
    }

    // Direct expenses and incomes, then any other trading group by its name.
    for (const StatementLedger& l : in.ledgers)
        if (eq(l.group, in.directExpenses) || eq(l.group, in.directIncome))
            b.placeLedger(l, l.group);
    for (const StatementLedger& l : in.ledgers) {
        if (l.showIn != QLatin1String("TA"))
            continue;
        // Ledgers of these six groups were dealt with above, whatever their showIn, and placing
        // them here would count them twice.
        bool named = false;
        for (const QString& g : { opening, closing, in.purchase, in.sale, in.directExpenses, in.directIncome })
            named = named || eq(l.group, g);
        if (!named)
            b.placeLedger(l, l.group);
    }
    b.writeGroupTotal(b.exp);
    b.writeGroupTotal(b.inc);

    // Gross result carried over.
    qint64& E = b.E;
    qint64& I = b.I;
    if (manual) {
        const int r = b.next(b.exp);
        s.setCell(r, 0, QStringLiteral("Gross Profit c/o"));
        s.setCell(r, 3, FormatPaise(grossProfit));
        E += grossProfit;
        // The stock is what the incomes lack once the gross profit stands with the expenses.
        // Opening stock 200, purchases 700, sales 1000 and 25 percent give 900 + 250 - 1000 = 150.
        s.setCell(reservedRow, 7, FormatPaise(E - I));
        out.closingStock = double(E - I) / 100.0;
    } else {
        if (E < I) {
            const int r = b.next(b.exp);
            s.setCell(r, 0, QStringLiteral("Gross Profit c/o"));
            s.setCell(r, 3, FormatPaise(I - E));
        } else if (E > I) {
            const int r = b.next(b.inc);
            s.setCell(r, 4, QStringLiteral("Gross Loss c/o"));
            s.setCell(r, 7, FormatPaise(E - I));
        }
        out.closingStock = double(ToPaise(in.closingStockBox)) / 100.0;
    }

    // Trading totals.
    s.appendRule(QLatin1Char('_'));
    int r = s.appendRow();
    s.setCell(r, 0, QStringLiteral("Total"));
    s.setCell(r, 4, QStringLiteral("Total"));
    // The balancing entry lifts the smaller side to the larger, so both halves show the larger
    // sum.
    s.setCell(r, 3, FormatPaise(qMax(E, I)));
    s.setCell(r, 7, FormatPaise(qMax(E, I)));
    s.appendRule(QChar(0x00AF));
    const int bf = s.appendRow();

    // Brought forward.
    if (manual) {
        s.setCell(bf, 4, QStringLiteral("Gross Profit B/F"));
        s.setCell(bf, 7, FormatPaise(grossProfit));
        // The trading part is settled, so the second part starts from the gross profit alone.
        I = grossProfit;
        E = 0;
    } else if (E > I) {
        s.setCell(bf, 0, QStringLiteral("Gross Loss B/F"));
        s.setCell(bf, 3, FormatPaise(E - I));
        E -= I;
        I = 0;
    } else if (E < I) {
        s.setCell(bf, 4, QStringLiteral("Gross Profit B/F"));
        s.setCell(bf, 7, FormatPaise(I - E));
        I -= E;
        E = 0;
    } else {
        // Nothing is brought forward, and the row stays free for the first entries of the next
        // part.
        E = I = 0;
    }

    // Profit and loss part.
    b.closeSection();
    for (const StatementLedger& l : in.ledgers)
        if (l.showIn == QLatin1String("PL"))
            b.placeLedger(l, l.group);

    // Net result.
    if (E < I) {
        // A profit is written with the expenses and a loss with the incomes, each closing the gap
        // on the smaller side.
        const int n = b.next(b.exp);
        s.setCell(n, 0, QStringLiteral("Net Profit"));
        s.setCell(n, 3, FormatPaise(I - E));
        out.profitLoss = QStringLiteral("Net Profit");
        out.profitLossAmount = double(I - E) / 100.0;
    } else if (E > I) {
        const int n = b.next(b.inc);
        s.setCell(n, 4, QStringLiteral("Net Loss"));
        s.setCell(n, 7, FormatPaise(E - I));
        out.profitLoss = QStringLiteral("Net Loss");
        out.profitLossAmount = double(E - I) / 100.0;
    } else {
        // An even result is still named Net Profit, with 0. BuildBalanceSheet() compares these
        // exact words and takes the amount without sign.
        out.profitLoss = QStringLiteral("Net Profit");
        out.profitLossAmount = 0;
    }
    s.appendRule(QLatin1Char('_'));
    r = s.appendRow();
    s.setCell(r, 0, QStringLiteral("Total"));
    s.setCell(r, 4, QStringLiteral("Total"));
    s.setCell(r, 3, FormatPaise(qMax(E, I)));
    s.setCell(r, 7, FormatPaise(qMax(E, I)));
    return out;
}

// ---------------------------------------------------------------- balance sheet

BSResult BuildBalanceSheet(const BSInput& in)
{
    BSResult out;
    TwoSidedSheet& s = out.sheet;
    s.appendRow();
    // Five columns per half: primary group, sub-group, ledger, amount and group total. groupTotal
    // restarts with each primary group while total runs on to the end.
    struct SheetSide {
        int main, sub, ledger, detail, summed;
        QString lastMain, lastSub;
        int mainRow = -1;
        qint64 groupTotal = 0;
        qint64 total = 0;
    };
    SheetSide liab { 0, 1, 2, 3, 4 };
    SheetSide assets { 5, 6, 7, 8, 9 };
    // The sub-group column is not looked at, so a row holding just a sub-group name still counts
    // as free. That is why the code below steps past it with r + 1.
    auto next = [&](const SheetSide& side) { return s.NextFreeRowOfSide(side.main, side.ledger); };
    const qint64 stock = ToPaise(in.closingStock);
    int stockRow = -1;

    for (const StatementLedger& l : in.ledgers) {
        if (l.showIn != QLatin1String("BS"))
            continue;
        // In this mode the stock comes in through closingStock, and listing its ledgers too would
        // count it twice.
        if (in.manualGP && l.group.compare(QStringLiteral("Closing Stock"), Qt::CaseInsensitive) == 0)
            continue;
        SheetSide* side = nullptr;
        qint64 amount = 0;
        if (l.crPaise > 0) {
            side = &liab;
            amount = l.crPaise;
        } else if (l.drPaise > 0) {
            side = &assets;
            amount = l.drPaise;
        } else {
            continue;
        }
        int r = next(*side);
        if (side->lastMain.isEmpty() || side->lastMain != l.primary) {
            side->groupTotal = 0;
            s.setCell(r, side->main, l.primary);
            s.appendRow();
            side->mainRow = r;
            r = r + 1;
        }
        // Runs once, at the first asset ledger of the current assets. It must follow the heading
        // step, which sets groupTotal to 0 and would otherwise wipe out the stock just added.
        if (side == &assets && stockRow < 0 && l.primary == in.currentAssets) {
            stockRow = next(assets);
            // Text in the main column marks the row as used for next(); the row gets its final
            // texts after the loop.
            s.setCell(stockRow, 5, QStringLiteral("Closing Stock"));
            s.setCell(stockRow, 6, QStringLiteral("Closing Stock"));
            assets.groupTotal += stock;
            assets.total += stock;
            r = next(assets);
        }
        side->lastMain = l.primary;
        if (side->lastSub.isEmpty() || side->lastSub != l.group) {
            r = next(*side);
            s.setCell(r, side->sub, l.group);
            s.appendRow();
            r = r + 1;
            side->lastSub = l.group;
        }
        s.setCell(r, side->ledger, l.ledger);
        s.setCell(r, side->detail, FormatPaise(amount));
        side->total += amount;
        side->groupTotal += amount;
        for (SheetSide* x : { &liab, &assets })
            if (x->mainRow >= 0)
                s.setCell(x->mainRow, x->summed, FormatPaise(x->groupTotal));
    }
    if (stockRow >= 0) {
        // The main column must not be left empty: the sub-group pass at the end restarts its sum
        // at any row with text there, which keeps the stock out of the sub-group totals.
        s.setCell(stockRow, 5, QStringLiteral("."));
        s.setCell(stockRow, 6, QStringLiteral("Closing Stock"));
        s.setCell(stockRow, 8, FormatPaise(stock));
    }
    const qint64 result = ToPaise(in.profitLossAmount);
    if (in.profitLoss == QLatin1String("Net Profit")) {
        const int r = next(liab);
        s.setCell(r, 0, QStringLiteral("Net Profit"));
        s.setCell(r, 4, FormatPaise(result));
        liab.total += result;
    } else if (in.profitLoss == QLatin1String("Net Loss")) {
        const int r = next(assets);
        s.setCell(r, 5, QStringLiteral("Net Loss"));
        s.setCell(r, 9, FormatPaise(result));
        assets.total += result;
    }
    // The totals stand as computed: sides that differ (openings that do not balance) show it.
    out.differencePaise = assets.total - liab.total;
    // The row number is kept because the rule has text in the ledger column, so the pass below
    // would not see it as the end of the last sub-group.
    const int sep = s.appendRule(QLatin1Char('_'));
    const int tot = s.appendRow();
    s.setCell(tot, 0, QStringLiteral("Total"));
    s.setCell(tot, 5, QStringLiteral("Total"));
    s.setCell(tot, 4, FormatPaise(liab.total));
    s.setCell(tot, 9, FormatPaise(assets.total));
    out.liabilitiesPaise = liab.total;
    out.assetsPaise = assets.total;

    // Sub-group totals, in bold on each sub-group row.
    for (SheetSide* side : { &liab, &assets }) {
        qint64 sum = 0;
        int subRow = -1;
        for (int r = 0; r < s.rowCount(); ++r) {
            // An empty ledger cell ends a sub-group. Ledgers of 500.00 and 250.00 below a
            // sub-group row put 750.00 on that row. This comes before subRow moves on, so the sum
            // goes to the sub-group it belongs to, on a row already passed and not added again.
            if ((s.cell(r, side->ledger).isEmpty() || r == sep) && sum != 0 && subRow >= 0) {
                s.setCell(subRow, side->detail, FormatPaise(sum));
                s.setBold(subRow, side->detail);
                sum = 0;
            }
            if (r != sep)
                sum += ToPaise(vb::leadingNumber(s.cell(r, side->detail)));
            if (!s.cell(r, side->main).isEmpty())
                sum = 0;
            if (!s.cell(r, side->sub).isEmpty())
                subRow = r;
        }
    }
    return out;
}
