#pragma once
// The sales company (SalesEnv) with items quoted per 100 and per 3 pieces, a party address,
// orders and bills written straight into their tables, and a logged-in user with every right.
#include "tests/sales/SalesEnv.h"

#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "tests/support/TestUser.h"

struct OrdersEnv : SalesEnv {
    OrdersEnv()
    {
        exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, numSaleRate, "
                            "numSaleRatePerUnits, strUoM) VALUES ('Hundreds', 'Brik', 35, 100, 'Nos'), "
                            "('Thirds', 'Tile', 10, 3, 'Nos')"));
        exec(
            QStringLiteral("UPDATE Ac_LedgerMaster SET strAddress = 'Model Town' WHERE strLedgerName = 'Ram Traders'"));
        datFinYearStart = QDate(2024, 4, 1);
        datFinYearEnd = QDate(2025, 3, 31);
        datWorkingDate = QDate(2024, 5, 10);
    }

    // An order of one line per (item, quantity); amounts as quantity x 1.
    void addOrder(
        int no, const QString& party, const QList<QPair<QString, double>>& lines, const QDate& date = QDate(2024, 5, 1))
    {
        double total = 0;
        for (const auto& l : lines)
            total += l.second;
        exec(QStringLiteral("INSERT INTO OrderMaster (numOrderNo, datDate, strLedgerName, numTotalQuantity, "
                            "numTotalAmount) VALUES (?, ?, ?, ?, ?)"),
            { no, date, party, total, total });
        int sr = 1;
        for (const auto& l : lines)
            exec(QStringLiteral("INSERT INTO OrderDetail (numOrderNo, numSrNo, strItemName, numQuantity, "
                                "numCommittedRate, numAmount) VALUES (?, ?, ?, ?, 1, ?)"),
                { no, sr++, l.first, l.second, l.second });
    }

    // A bill delivering against an order (0: none), one line per (item, quantity).
    void addOrderBill(int no, const QString& party, int orderNo, const QList<QPair<QString, double>>& lines,
        const QDate& date = QDate(2024, 5, 2))
    {
        addBill({ .no = no, .party = party, .gross = 100, .date = date });
        if (orderNo)
            exec(QStringLiteral("UPDATE InvoiceMaster SET numOrderNo = ? WHERE numSaleVoucherNo = ?"), { orderNo, no });
        int sr = 1;
        for (const auto& l : lines)
            exec(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                "numTotalQuantity) VALUES (?, ?, ?, ?)"),
                { no, sr++, l.first, l.second });
    }

    static void logIn(bool viewReports = true)
    {
        testsupport::logInAs(QStringLiteral("Tester"),
            { { "chkMakeEntries" }, { "chkModifyEntries" }, { "chkDeleteEntries" }, { "chkViewReports", viewReports } });
    }
};
