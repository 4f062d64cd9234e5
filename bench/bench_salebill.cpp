// sale-bill-print: a 20-line bill in format 2 (two copies) prepared and laid out on a season of
// 2,000 ledgers, 100,000 vouchers and 20,000 bills: its rows read, the party's balance read, the
// layout filled and its pages made. Against the same layout filled from the same rows already in
// memory. Target: under 300 ms, ratio at most 2. The balance line reads the ledger's movements
// through every voucher table's member, each finding only the party's lines by its index.
#include "bench/Bench.h"
#include "bench/BenchCompany.h"

#include "core/CompanyHeading.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/TestScript.h"
#include "sales/SaleBillPrint.h"

#include <QDate>
#include <cstdio>

namespace {

// Adds 20,001 sale bills to a generated season and times the printing of the last one, from query
// to laid-out text. The reference lays out the same rows from a Recordset held in memory, with a
// balance line read beforehand, so the difference between the sides is the reading. Both fill the
// one shared report in turn and copy its listing out, and the listings must be equal. The report,
// the heading source and the connection are let go at the end, after the last use of each.
constexpr int kBills = 20000;
constexpr int kLines = 20;
constexpr int kBill = kBills + 1;

void addBills(db::Connection& c)
{
    bench::season::fill(c);
    c.beginTrans();
    for (const char* l : { "Sale A/c", "Freight A/c", "VAT on Sale A/c", "CST on Sale A/c", "Discount", "Deisel A/c",
             "Other Vehicle Expenses" })
        c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES (?, "
                                 "'Sale Accounts')"),
            { QString::fromLatin1(l) });
    // The parties are the ledgers left once pathers and employees are taken off. The remainder by
    // this count keeps the index passed to party() below it.
    const int parties = bench::season::kLedgers - bench::season::kPathers - bench::season::kEmployees;
    // Runs one past kBills: the extra bill, 20,001, is the printed one and has 20 lines where the
    // others have three, which makes 60,020 detail rows.
    for (int b = 1; b <= kBills + 1; ++b) {
        const int lines = b == kBill ? kLines : 3;
        const QString party = bench::season::party(b % parties);
        // The amounts grow with the number of lines. The printed bill has 20 x 5,000 = 100,000
        // gross, 10,000 tax and 200 freight, so 110,200 net. Its number divides by three, so it
        // also has 1,000 cash received, where two bills in three have NULL.
        c.execute(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, strBillNo, datDate, strLedgerName, "
                                 "strPartyName, strCity, numDistance, numGatePassNo, numGrossAmount, "
                                 "numFreightAmount, strTaxType, numTaxRate, numTaxAmount, numNetAmount, "
                                 "numCashReceived, strNaration) VALUES (?, ?, ?, ?, ?, 'Ludhiana', 12, ?, ?, 200, "
                                 "'VAT', 0.5, ?, ?, ?, 'Sent by truck')"),
            { b, QString::number(b), QDate(2024, 4, 1).addDays(b % 360), party, party, b, 5000.0 * lines, 500.0 * lines,
                5500.0 * lines + 200, b % 3 ? QVariant() : QVariant(1000) });
        for (int l = 1; l <= lines; ++l)
            c.execute(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                     "numTotalQuantity, strUnit, numRate, numRatePerItems, numFreight, numNetRate, "
                                     "numAmount, strItemType_DontUse) VALUES (?, ?, ?, 1000, 'Nos', 5000, 1000, 0, "
                                     "5000, 5000, 'Brik')"),
                { b, l, QStringLiteral("Item %1").arg(l, 2, 10, QLatin1Char('0')) });
    }
    c.commitTrans();
}

}

TEJORA_BENCH(sale_bill_print, "sale-bill-print", "prepare and lay out a 20-line format 2 sale bill on a season")
{
    // Made before the company is opened and kept to the end, so that a message shown at any step
    // is there for the check.
    ui::TestScript script;
    bench::openGeneratedCompany(QStringLiteral("sale-bill-print"), addBills);
    // A fixed heading gives both sides the same text at the top of the bill.
    SetCompanyHeadingSource([] {
        CompanyHeading h;
        h.strCompName = QStringLiteral("Shree Ram Bricks");
        h.strAddress = QStringLiteral("G T Road");
        h.strDistrict = QStringLiteral("Ludhiana");
        h.strPhoneOff = QStringLiteral("0161-2500000");
        return h;
    });
    const SaleBillFormat format = SaleBillFormat::Format2;
    SaleBillOptions options;
    // One report object serves both sides, so a listing has to be taken before the other side
    // fills it again. The reference is not to be used after releaseShared.
    SaleBillReport& rpt = SaleBillReport::shared(format);

    // The reference: the query's rows read once into memory, then grouped and laid out.
    db::Recordset memory = db::Recordset::inMemory();
    // Declared outside the block because the reference runs and the check need it after the
    // query's own Recordset is gone.
    QString balance;
    {
        QList<db::QueryParameter> params;
        params << db::QueryParameter { QStringLiteral("numVouchNo"), 5, 0, double(kBill) } << db::QueryParameter();
        objADO->SetQueryParameters(params);
        auto rows = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + SaleBillQuery(format, 0),
            clsADO::CursorType::Static, clsADO::LockType::BatchOptimistic);
        // The fields are copied by name and position before open, which fixes the layout of the
        // memory set. Variant lets each cell keep whatever type the query gave.
        for (int i = 0; i < rows->fieldCount(); ++i)
            memory.appendField(rows->fieldName(i), db::FieldType::Variant);
        memory.open();
        for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
            memory.addNew();
            for (int i = 0; i < rows->fieldCount(); ++i)
                memory.setValue(i, rows->value(i));
            memory.update();
        }
        // The copying loop leaves the cursor past the last row, so it has to go back before the
        // ledger name can be read.
        rows->moveFirst();
        balance = SaleBillBalanceLine(rows->value(QStringLiteral("strLedgerName")).toString());
    }
    QString referenceListing, listing;
    const int rc = bench::compare(
        QStringLiteral("sale-bill-print"),
        [&](bench::Run& run) {
            // The whole path is timed: query, balance, layout and text. The ledger name comes from
            // the bill just opened, so the balance cannot be read before it.
            run.time([&] {
                auto bill = OpenSaleBill(format, options.partyDetail, kBill);
                bill->moveFirst();
                const QString line = SaleBillBalanceLine(bill->value(QStringLiteral("strLedgerName")).toString());
                rpt.fill(*bill, options, line);
                listing = rpt.textListing();
            });
        },
        [&](bench::Run& run) {
            run.time([&] {
                // The grouping is done again in each run, so it counts on both sides; the query
                // and the balance line count on the first side alone.
                auto bill = GroupSaleBill(format, memory);
                rpt.fill(*bill, options, balance);
                referenceListing = rpt.textListing();
            });
        },
        [&](int) {
            QStringList faults;
            // Equal listings show that the fast side and the full side did the same work.
            if (listing != referenceListing)
                faults << QStringLiteral("the bill read from the database prints otherwise than from memory");
            // Each copy has a fixed number of line rows, 21 by the message, so the 20-line bill
            // must give 42 in two copies, the unused row included.
            if (listing.count(QStringLiteral("\nDet ")) != 2 * SaleBillReport::CopyRows)
                faults << QStringLiteral("not two copies of 21 line rows");
            // The empty case is tested first because any text contains the empty string, which
            // would let a missing balance through.
            if (balance.isEmpty() || !listing.contains(balance))
                faults << QStringLiteral("no balance line");
            if (!script.shown().isEmpty())
                faults << QStringLiteral("message: ") + script.shown().first().text;
            return faults;
        });
    // Measured by itself for one party, nine times, to show how much of the total the balance
    // takes. It is printed and has no part in the result.
    const double balanceOnly = bench::medianMs(9, [&](int) { SaleBillBalanceLine(bench::season::party(1)); });
    std::fprintf(stdout, "sale-bill-print: of which the balance line %.1f ms\n", balanceOnly);

    SaleBillReport::releaseShared(format);
    SetCompanyHeadingSource({});
    objADO.reset();
    const auto [ours, bare] = bench::lastMedians();
    // The target decides the printed word alone. With 250 ms against 100 ms the ratio of 2.5
    // prints MISSED, yet the bench still returns the comparison's result.
    const bool onTarget = rc == 0 && ours < 300.0 && ours <= 2 * bare;
    std::fprintf(stdout, "sale-bill-print: target < 300 ms and ratio <= 2: %s\n", onTarget ? "met" : "MISSED");
    return rc;
}
