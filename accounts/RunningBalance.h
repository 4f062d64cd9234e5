#pragma once
// A ledger balance carried line by line as the ledger views show it ("1234.50 Dr"). Amounts are
// counted in whole paise, so a long ledger never drifts and a balance that comes back to 0 is
// exactly 0; a balance of 0 keeps the side of the balance before it.

#include <QString>
#include <QtGlobal>

class RunningBalance {
public:
    RunningBalance() = default;
    // An opening balance: the amount and its side (see isCreditSide).
    RunningBalance(double amount, const QString& side);

    // The one rule for a stored opening side, as every balance query reads it too
    // (upper(trim(strDrCr)) = 'CR'): "Cr" in any case and with blanks around is credit, anything
    // else debit. The ledger save accepts "Dr" and "Cr" only.
    static bool isCreditSide(const QString& side);
    // "Dr" or "Cr" for a side typed in any case and with blanks around; empty for anything else.
    static QString normalSide(const QString& side);

    // Adds a line: debit and credit amounts (each rounded to paise first).
    void post(double debit, double credit);

    qint64 paise() const { return m_paise; } // debit positive
    double amount() const { return double(qAbs(m_paise)) / 100.0; } // without sign
    bool isDebit() const { return m_debit; }
    QString side() const { return m_debit ? QStringLiteral("Dr") : QStringLiteral("Cr"); }
    // "#0.00" of the amount, a blank and the side.
    QString text() const;

    static qint64 toPaise(double amount);
    static QString formatPaise(qint64 paise); // "#0.00" of the value without sign

private:
    qint64 m_paise = 0;
    bool m_debit = true;
};
