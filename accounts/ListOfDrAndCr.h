#pragma once
// The list of debtors and creditors: every ledger's closing balance for a period written to the
// connection's own work table TrialPrintBalance, the parties read back from it in one of three
// modes, and the list written as a small page for a phone.

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class FlexGrid;
class QProgressBar;

namespace db {
class Connection;
}

namespace drcrlist {

enum class Mode { Complete, City, SaleAgent };
// The balance choice's list index: any other index keeps every party, as All does.
enum Balance { AllBalances = 0, Debtors = 1, Creditors = 2 };

struct Choice {
    Mode mode = Mode::Complete;
    QString city;
    int balance = AllBalances;
    bool showNil = false;
};

// One listed row as the grid shows it.
struct Row {
    QString srNo;
    QString ledger;
    QString debit;
    QString credit;
    QString group;
    bool operator==(const Row&) const = default;
};

inline const QString AgentGroup = QStringLiteral("Agent Sales");

// Refills this connection's TrialPrintBalance (a TEMP table, so two users building at once never
// read each other's rows) with every ledger's closing balance at the end of the period: the
// absolute amount in Dr for a debit or nil balance, in Cr for a credit one.
void FillTrialPrintBalance(db::Connection& cn, const QDate& from, const QDate& to, QProgressBar* bar = nullptr);

// The list for a choice, read from the TrialPrintBalance just filled: the sale agents first in
// the sale-agent mode (their parties' balances of the same period), then the parties, creditors
// before debtors, each group by name.
QList<Row> ListRows(db::Connection& cn, const Choice& choice);

// What follows "List of Debtors and Creditors" in the title.
QString TitleSuffix(const Choice& choice);

// The first four columns of the grid's rows below its headings as ListOfDrCr.htm in folder,
// every text escaped, in the Windows code page (a character it lacks written as "?"), under a
// temporary name put in place whole (a link at that name is replaced, never followed);
// rowWritten runs after each row. Returns the error text, empty when written.
QString WriteMobilePage(
    const FlexGrid& grid, const QString& folder, const QDate& today, const std::function<void()>& rowWritten = {});

}
