/*
 * Builds a ready company in the database and lets a test add sale bills to it. Constructing
 * SalesEnv runs the base constructor first, then inserts the masters and raises Cash on top of
 * what the base left. A test fills a Bill, whose net() works out the payable amount, and hands it
 * to addBill(), which turns it into one InvoiceMaster row.
 */
#pragma once
// A company from the real schema (AccountsEnv) with the ledgers a sale bill moves, a party, a
// bank, two finished items, a city and three freight slabs; bills written straight into the
// tables as the voucher writes them.
#include "tests/accounts/AccountsEnv.h"

struct Bill {
    int no = 0;
    QString party;
    double gross = 0;
    double freight = 0;
    QString taxType = QStringLiteral("NA");
    double tax = 0;
    double discount = 0;
    double cash = 0;
    QString mode;
    double diesel = 0;
    double otherExp = 0;
    QDate date = QDate(2024, 5, 1);

    // Tax counts only when taxType is not "NA": gross 5000, freight 600, tax 250 and discount 100
    // give 5500 under "NA" and 5750 otherwise. addBill() still stores the tax itself in both
    // cases.
    double net() const { return gross + freight + (taxType == QLatin1String("NA") ? 0 : tax) - discount; }
};
// Lets a Bill be held in a QVariant, and so serve as a column of test data.
Q_DECLARE_METATYPE(Bill)

struct SalesEnv : AccountsEnv {
    SalesEnv()
    {
        // Cash (1000 Dr) comes from AccountsEnv; the sale's own ledgers and a party.
        exec(QStringLiteral(
            "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, strDrCr, datDate, "
            "strCity, strPhone) VALUES ('Sale A/c', 'Sale Accounts', 10000, 'Cr', '2024-04-01', NULL, NULL), "
            "('Freight A/c', 'Direct Income', 800, 'Cr', '2024-04-01', NULL, NULL), "
            "('VAT on Sale A/c', 'Duties and Taxes', 0, 'Cr', '2024-04-01', NULL, NULL), "
            "('CST on Sale A/c', 'Duties and Taxes', 0, 'Cr', '2024-04-01', NULL, NULL), "
            "('Discount', 'Indirect Expenses', 0, 'Dr', '2024-04-01', NULL, NULL), "
            "('Deisel A/c', 'Direct Expenses', 0, 'Dr', '2024-04-01', NULL, NULL), "
            "('Other Vehicle Expenses', 'Direct Expenses', 0, 'Dr', '2024-04-01', NULL, NULL), "
            "('State Bank', 'Bank Accounts', 20000, 'Dr', '2024-04-01', NULL, NULL), "
            "('Ram Traders', 'Sundry Debtors', 1000, 'Dr', '2024-04-01', 'Ludhiana', '98140 11111'), "
            "('Sham & Co', 'Sundry Debtors', 0, 'Dr', '2024-04-01', 'Ludhiana', NULL)"));
        // Cash stands at 3000 Dr.
        exec(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 3000 WHERE strLedgerName = 'Cash'"));
        exec(QStringLiteral("INSERT INTO UoM (strUoM) VALUES ('Nos')"));
        // Rates are per 1000 pieces, so 1,250 of Brick A come to 1,250 x 5,000 / 1,000 = 6,250
        // before freight.
        exec(QStringLiteral(
            "INSERT INTO FinishedItems_Master (strItemName, strCategory, numSaleRate, numSaleRatePerUnits, strUoM, "
            "strNickName) VALUES ('Brick A', 'Brik', 5000, 1000, 'Nos', 'BA'), ('Tile B', 'Tile', 8000, 1000, 'Nos', "
            "'TB')"));
        exec(QStringLiteral("INSERT INTO Cities (strCity, strNickName, numDistance, strFreightBase, numFreightRate) "
                            "VALUES ('Ludhiana', 'LDH', 15, 'Per Kilometer', 0)"));
        exec(QStringLiteral("INSERT INTO FreightStructureDetails (numTo, numFreight) VALUES (10, 100), (20, 120), "
                            "(30, 150)"));
    }

    // Writes through `cn` when one is given, otherwise through the inherited `check`. The
    // statement inserts the bill row alone, with no item lines and no change to ledger openings.
    // The bound values must stay in the order of the question marks.
    void addBill(const Bill& b, db::Connection* cn = nullptr)
    {
        // A zero amount is stored as NULL, a net of zero included, so a bill without discount has
        // NULL in numDiscount.
        auto nz = [](double v) { return v == 0 ? QVariant() : QVariant(v); };
        (cn ? *cn : check)
            .execute(QStringLiteral(
                         "INSERT INTO InvoiceMaster (numSaleVoucherNo, strBillNo, datDate, strLedgerName, "
                         "strPartyName, strCity, numGrossAmount, numFreightAmount, strTaxType, numTaxAmount, "
                         "numDiscount, numNetAmount, numCashReceived, strPaymentMode, numCashPaidForDeisel, "
                         "numOtherVehicleExp, strVehicleNumber) VALUES (?, ?, ?, ?, ?, 'Ludhiana', ?, ?, ?, ?, ?, ?, "
                         "?, ?, ?, ?, 'PB10 1234')"),
                { b.no, QString::number(b.no), b.date, b.party, b.party, nz(b.gross), nz(b.freight), b.taxType,
                    nz(b.tax), nz(b.discount), nz(b.net()), nz(b.cash),
                    b.mode.isEmpty() ? QVariant() : QVariant(b.mode), nz(b.diesel), nz(b.otherExp) });
    }
};
