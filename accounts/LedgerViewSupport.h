#pragma once
// What the ledger and party ledger views share: a ledger read by its name, and opening a window
// by its form name at a record (drill-down targets are registered by their own areas).

#include <QDate>
#include <QString>
#include <optional>

struct LedgerByName {
    QString name; // as stored
    QString group; // strSecondaryGroupName
    double opening = 0; // numOpeningBalance
    QString side; // strDrCr
    // The opening balance as the ledger lists give it: "1500 Dr", or "0" for none.
    QString openingText() const;
};

// A carried balance as the breakup views write it ("1250.00 Dr", debit positive): a balance of 0
// keeps the side of the one before it, which debitSide holds and which a non-zero balance sets.
QString carriedBalanceText(double balance, bool& debitSide);

// The date typed in a period box, or a null date.
QDate PeriodBoxDate(const QString& text);

// The ledger of that name (case ignored), or nothing.
std::optional<LedgerByName> FindLedgerByName(const QString& name);

// Opens the window of that form name (its single instance), shows it in the work area, lets it
// settle and calls its FindKeyFieldOfMaster with the key. A form not in this program yet is
// reported to the user. Returns the window, or nullptr when none was opened.
class QWidget;
QWidget* OpenFormAtKey(const QString& formName, const QString& key);
