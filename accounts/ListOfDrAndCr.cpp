/*
 * Builds the list of debtors and creditors and writes it out as a page for a phone.
 * FillTrialPrintBalance stores a closing balance for each ledger in a temporary table, ListRows
 * turns query results into numbered display rows according to the choice made, and TitleSuffix
 * words that choice for a heading. WriteMobilePage works from a filled grid instead of the rows,
 * so it writes the text the grid holds.
 */
#include "accounts/ListOfDrAndCr.h"

#include "accounts/frmAC_ViewTrialBalance.h"
#include "accounts/mdlMovements.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/AnsiTextFile.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"

#include <QDir>
#include <QProgressBar>

namespace drcrlist {

namespace {

    // A stored query's rows on the given connection, its parameters in their declared order.
    QList<QVariantList> queryRows(db::Connection& cn, const QString& query, const QVariantList& params = {})
    {
        db::Recordset rs;
        rs.open(query, &cn, 0, 3, 8, params);
        QList<QVariantList> rows;
        for (; !rs.eof(); rs.moveNext()) {
            QVariantList row;
            for (int c = 0; c < rs.fieldCount(); ++c)
                row << rs.value(c);
            rows << row;
        }
        return rows;
    }

}

// The work table must be filled first, because the query below joins it. Everything runs on the
// one connection, since a temporary table is visible only to the connection that made it.
void FillTrialPrintBalance(db::Connection& cn, const QDate& from, const QDate& to, QProgressBar* bar)
{
    FillTrialBalanceWorkTable(cn, from, to, bar);
    // The key ignores case, so two ledger names that differ only in case would clash on insert.
    cn.createTempTable(QStringLiteral("TrialPrintBalance"),
        QStringLiteral("strSecondaryGroupName TEXT(255), strLedgerName TEXT(255) COLLATE NOCASE PRIMARY KEY, Dr REAL, "
                       "Cr REAL"));
    // The left join keeps ledgers that have no row in the work table; their null totals read as 0,
    // which leaves the opening balance as the closing one.
    const QList<QVariantList> ledgers = cn.rows(QStringLiteral(
        "SELECT M.strLedgerName, M.strSecondaryGroupName, M.numOpeningBalance, M.strDrCr, T.numTotalDrAmtAdB4, "
        "T.numTotalCrAmtAdB4, T.numTotalDrAmt, T.numTotalCrAmt "
        "FROM Ac_LedgerMaster AS M LEFT JOIN temp.Ac_Temp_TB AS T ON T.strLedgerName = M.strLedgerName"));
    if (bar)
        bar->setValue(bar->value() + 1);
    // Balances to the paisa as the trial balance takes them, so the two never disagree.
    for (const QVariantList& l : ledgers) {
        // The arguments follow the order of the select: opening amount and side, then debit and
        // credit before the period, then debit and credit within it.
        const qint64 closing = frmAC_ViewTrialBalance::ClosingPaise(l.at(2).toDouble(), l.at(3).toString(),
            l.at(4).toDouble(), l.at(5).toDouble(), l.at(6).toDouble(), l.at(7).toDouble());
        const QVariant amount = double(closing < 0 ? -closing : closing) / 100.0;
        // The sign picks the column and the other stays null. A closing of -125050 paise stores Cr
        // 1250.5 and a null Dr; a closing of 0 stores Dr 0.
        cn.execute(QStringLiteral("INSERT INTO temp.TrialPrintBalance (strSecondaryGroupName, strLedgerName, Dr, Cr) "
                                  "VALUES (?, ?, ?, ?)"),
            { l.at(1), l.at(0), closing >= 0 ? amount : QVariant(), closing < 0 ? amount : QVariant() });
    }
    if (bar)
        bar->setValue(bar->value() + 1);
}

// In sale agent mode the agents' rows come first and the parties follow in the same list, so
// numbering runs on: after two agents, "1 +" and "2 +", the first party is 3.
QList<Row> ListRows(db::Connection& cn, const Choice& choice)
{
    const bool debtorsOnly = choice.balance == Debtors;
    const bool creditorsOnly = choice.balance == Creditors;
    QList<Row> list;
    if (choice.mode == Mode::SaleAgent) {
        // The agents' own summary, as the sale agents' view shows it: over the whole book, not
        // the list's period.
        for (const QVariantList& a : queryRows(cn, QStringLiteral("SaleAgentWisePartiesSmry"))) {
            // Column 1 is the debit and column 2 the credit. A one-sided list drops a row for
            // having an amount on the opposite side, so an agent with neither amount stays in
            // both.
            if ((debtorsOnly && a.at(2).toDouble() > 0) || (creditorsOnly && a.at(1).toDouble() > 0))
                continue;
            // A null amount shows blank, while a stored 0 is still written as a number. AgentGroup
            // in the group field tells these rows from party rows.
            list << Row { QString::number(list.size() + 1) + QStringLiteral(" +"), a.at(0).toString(),
                a.at(1).isNull() ? QString() : vb::cstr(a.at(1).toDouble()),
                a.at(2).isNull() ? QString() : vb::cstr(a.at(2).toDouble()), AgentGroup };
        }
    }
    // The query takes the mode as a number: 2 for sale agents, 1 for a city, 0 for the complete
    // list. The city is passed in every mode.
    const int mode = choice.mode == Mode::SaleAgent ? 2 : choice.mode == Mode::City ? 1 : 0;
    const QList<QVariantList> parties = queryRows(cn, QStringLiteral("ListOfDrCrParties"), { mode, choice.city });
    const QString f = QStringLiteral("0.00");
    for (const QVariantList& p : parties) {
        const double dr = p.at(2).toDouble(), cr = p.at(3).toDouble();
        // Null amounts read as 0 here, so a party with neither side filled counts as nil.
        if (!choice.showNil && dr + cr == 0)
            continue;
        if ((debtorsOnly && cr > 0) || (creditorsOnly && dr > 0))
            continue;
        // The number comes from the rows kept so far, so skipped parties leave no gap.
        list << Row { QString::number(list.size() + 1), p.at(1).toString(), dr > 0 ? vb::format(dr, f) : QString(),
            cr > 0 ? vb::format(cr, f) : QString(), p.at(0).toString() };
    }
    return list;
}

// The text brings its own leading space or comma, so it can be joined straight to a title.
QString TitleSuffix(const Choice& choice)
{
    switch (choice.mode) {
    case Mode::SaleAgent:
        return QStringLiteral(" (Sale Agent Wise)");
    case Mode::City:
        return QStringLiteral(", City: ") + choice.city;
    case Mode::Complete:
        break;
    }
    return QStringLiteral(" (Complete)");
}

// Returns an empty string on success and the error's description on failure. The folder must be
// writable, and rowWritten, when given, runs once after each grid row, which suits a progress
// display.
QString WriteMobilePage(
    const FlexGrid& grid, const QString& folder, const QDate& today, const std::function<void()>& rowWritten)
{
    // A ledger's text is escaped, so a name with "&" or "<" reads as it is and cannot add markup
    // or script of its own to the page the phone opens.
    auto cell = [](const QString& width, const QString& align, const QString& text) {
        // All three values go in through one arg call, so a "%1" inside a ledger name stays as
        // text and is not taken for a placeholder.
        return QStringLiteral("<td width=\"%1\" height=\"15\"> <p align=\"%2\">%3</td>")
            .arg(width, align, text.toHtmlEscaped());
    };
    // Written in the Windows code page, as the phone's page has always been read; the file is
    // put in place whole when closed, and a link found at its name is replaced, never followed.
    try {
        vb::AnsiTextFile page;
        page.create(QDir(folder).filePath(QStringLiteral("ListOfDrCr.htm")));
        for (const QString& line :
            { QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"en-us\">"),
                QStringLiteral("<div align=\"left\">"),
                QStringLiteral(
                    "<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" style=\"border-collapse: collapse\" "
                    "bordercolor=\"#111111\" width=\"819\" height=\"30\" id=\"AutoNumber1\">"),
                QStringLiteral("<tr>"),
                QStringLiteral(
                    "<td width=\"819\" height=\"30\" colspan=\"10\">List of Debtors and Creditors as on %1</td>")
                    .arg(today.toString(QStringLiteral("dd/MM/yyyy"))),
                QStringLiteral("</tr>"), QStringLiteral("<tr>") })
            page.writeLine(line);
        const QList<std::pair<QString, QString>> heads { { QStringLiteral("10%"), QStringLiteral("Sr No") },
            { QStringLiteral("70%"), QStringLiteral("Party Name") }, { QStringLiteral("10%"), QStringLiteral("Debit") },
            { QStringLiteral("10%"), QStringLiteral("Credit") } };
        // These cells fill the row opened by the last line of the block above; it is closed after
        // the loop.
        for (const auto& [width, head] : heads) {
            page.writeLine(QStringLiteral("<td width=\"%1\" height=\"30\">").arg(width));
            page.writeLine(QStringLiteral("<p align=\"center\"><b>%1</b></td>").arg(head));
        }
        page.writeLine(QStringLiteral("</tr>"));
        const int rows = grid.rows();
        // Starting at fixedRows leaves out the grid's own headings, which the page has already
        // written for itself.
        for (int r = grid.fixedRows(); r < rows; ++r) {
            page.writeLine(QStringLiteral("<tr>"));
            page.writeLine(
                QStringLiteral("<td width=\"10%\" height=\"15\">%1</td>").arg(grid.textMatrix(r, 0).toHtmlEscaped()));
            // A grid with fewer columns gives empty cells, so each row keeps the four cells of the
            // heading.
            page.writeLine(cell(
                QStringLiteral("70%"), QStringLiteral("left"), grid.cols() > 1 ? grid.textMatrix(r, 1) : QString()));
            page.writeLine(cell(
                QStringLiteral("10%"), QStringLiteral("right"), grid.cols() > 2 ? grid.textMatrix(r, 2) : QString()));
            page.writeLine(cell(
                QStringLiteral("10%"), QStringLiteral("right"), grid.cols() > 3 ? grid.textMatrix(r, 3) : QString()));
            page.writeLine(QStringLiteral("</tr>"));
            if (rowWritten)
                rowWritten();
        }
        page.writeLine(QStringLiteral("</table>"));
        page.writeLine(QStringLiteral("</div>"));
        // Closing stays inside the try, so a vb::Error raised while the file is finished is
        // returned like one from a write.
        page.close();
    } catch (const vb::Error& e) {
        return e.description;
    }
    return {};
}

}
