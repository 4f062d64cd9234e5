// The clerk's keys typed ahead of the program, from the command's key on, beside the same keys
// typed slowly: each entry form's road lands where the window's own steps put the focus, and
// what is stored is what the clerk typed, either way.

#include "accounts/frmAc_Voucher.h"
#include "accounts/frmDatesCommon.h"
#include "accounts/mdlAccount.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/clerk/TypedAhead.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"
#include "tests/support/WindowManager.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <sqlite3.h>

namespace {

using namespace typedahead;
using clerksteps::focusName;
using testsupport::settle;

db::Connection& store() { return objADO->CmnConection(); }

QStringList column(db::Connection& cn, const QString& sql)
{
    QStringList out;
    for (const QVariantList& row : cn.rows(sql))
        out << row.value(0).toString();
    return out;
}

// A clerk's road through one entry form: the menu command that opens it (its key, or its menu
// opened by keys, goes first), the keys from there to its save, a query of what it stores (one
// text a row), the rows it adds (worked out from the form's own rules), and what it says on the
// way.
struct Road {
    const char* name;
    const char* command;
    QList<Key> keys;
    const char* stored;
    QStringList rows;
    QStringList said {};
};

Key alt(Qt::Key k) { return press(k, Qt::AltModifier); }
Key down() { return press(Qt::Key_Down); }

const QList<Road>& roads()
{
    static const QList<Road> table {
        // The type, the date kept; a line Dr Sohan Lal 100, the side Cr proposed for the next,
        // Cash with the balancing 100 proposed, the narration (proper-cased), Alt+S.
        { "general voucher", "mnuVoucher",
            { text("Journal"), enter(), enter(), enter(), text("Sohan"), enter(), text("100"), enter(), enter(),
                text("Cash"), enter(), enter(), text("goods paid"), enter(), alt(Qt::Key_S) },
            "SELECT m.strVoucherTypeID || '|' || m.strNaration || '|' || m.strVoucherDisplay || '|' || "
            "e.strDrSideLgrID || ' ' || printf('%.2f', e.numDrAmount) || ' / ' || e.strCrSideLgrID || ' ' || "
            "printf('%.2f', e.numCrAmount) FROM Ac_VoucherMaster m JOIN Ac_Entries_Ac e ON e.numVoucherID = "
            "m.numVoucherID",
            { "Journal|Goods Paid|Dr,Cr|Sohan Lal 100.00 / Cash 100.00" } },
        // The same voucher, a ledger its list lacks typed first: its letters taken back without a
        // word while typed, the whole text refused once at Enter (each letter as the box put it,
        // a word's first in capitals: the box was empty again), the emptied box keeping the focus
        // for the ledger typed next.
        { "general voucher, a ledger its list lacks", "mnuVoucher",
            { text("Journal"), enter(), enter(), enter(), text("Qzx Stock"), enter(), text("Sohan"), enter(),
                text("100"), enter(), enter(), text("Cash"), enter(), enter(), text("goods paid"), enter(),
                alt(Qt::Key_S) },
            "SELECT m.strVoucherTypeID || '|' || m.strNaration || '|' || m.strVoucherDisplay || '|' || "
            "e.strDrSideLgrID || ' ' || printf('%.2f', e.numDrAmount) || ' / ' || e.strCrSideLgrID || ' ' || "
            "printf('%.2f', e.numCrAmount) FROM Ac_VoucherMaster m JOIN Ac_Entries_Ac e ON e.numVoucherID = "
            "m.numVoucherID",
            { "Journal|Goods Paid|Dr,Cr|Sohan Lal 100.00 / Cash 100.00" },
            { "\"QZX Stock\" is not in the list. Type or choose one of its entries." } },
        // The date kept, the party, 500, no discount, Cash, the narration, Alt+S.
        { "cash receipt", "mnuReceipts",
            { enter(), text("Sohan"), enter(), text("500"), enter(), enter(), text("Cash"), enter(), text("Advance"),
                enter(), alt(Qt::Key_S) },
            "SELECT strCrSideLgrID || ' to ' || strDrSideLgrID || ' ' || printf('%.2f', numAmount) || ' less ' || "
            "printf('%.2f', numDiscount) || ' ' || strNaration FROM Ac_Receipts",
            { "Sohan Lal to Cash 500.00 less 0.00 Advance" } },
        // The party paid first, then the cash it is paid from.
        { "cash payment", "mnuPayments",
            { enter(), text("Rent"), enter(), text("250"), enter(), enter(), text("Cash"), enter(), text("December"),
                enter(), alt(Qt::Key_S) },
            "SELECT strDrSideLgrID || ' from ' || strCrSideLgrID || ' ' || printf('%.2f', numAmount) || ' ' || "
            "strNaration FROM Ac_Payments",
            { "Rent from Cash 250.00 December" } },
        // Both boxes proper-cased.
        { "units", "mnuDefineUnits", { text("dozen"), enter(), text("twelve"), alt(Qt::Key_S) },
            "SELECT strUoM || '|' || ifnull(strOtherInformation, '') FROM UoM", { "Dozen|Twelve" } },
        // A state typed into the grid's one row, Enter in the empty row after it leaves the grid for
        // OK, pressed by Space; the list written back whole, proper-cased.
        { "states", "mnuAddStates", { enter(), text("punjab"), enter(), enter(), press(Qt::Key_Space) },
            "SELECT strState FROM Ac_States", { "Punjab" } },
        // Freight by the distance, as the form opens; the freight rate's hidden box stored as 0.
        { "cities", "mnuAddCities",
            { text("ambala"), enter(), text("amb"), enter(), enter(), text("25"), alt(Qt::Key_S) },
            "SELECT strCity || '|' || ifnull(strNickName, '') || '|' || ifnull(strFreightBase, '') || '|' || "
            "printf('%.2f', numDistance) || '|' || printf('%.2f', numFreightRate) FROM Cities",
            { "Ambala|Amb|Kilometer|25.00|0.00" } },
        // The freight fields are never shown: "Kilometer" chosen at load, the numbers 0.
        { "villages", "mnuAddVillage", { text("rampur"), enter(), text("rp"), alt(Qt::Key_S) },
            "SELECT strAreaName || '|' || ifnull(strNickName, '') || '|' || ifnull(strFreightBase, '') || '|' || "
            "printf('%.2f', numDistance) || '|' || printf('%.2f', numFreightRate) FROM Village",
            { "Rampur|Rp|Kilometer|0.00|0.00" } },
        // "Brik" as the form opens, the rate per 1000 proposed; one chakka's opening quantity.
        { "finished items", "mnuDefineFinishedItems",
            { text("brick b"), enter(), text("bb"), enter(), enter(), text("Nos"), enter(), text("4500"), enter(),
                enter(), enter(), enter(), enter(), text("2"), enter(), text("300"), enter(), alt(Qt::Key_S) },
            "SELECT m.strItemName || '|' || ifnull(m.strNickName, '') || '|' || m.strCategory || '|' || m.strUoM || "
            "'|' || printf('%.2f', m.numSaleRate) || '/' || printf('%.0f', m.numSaleRatePerUnits) || '|' || "
            "printf('%.2f', ifnull(m.numValuationRatePerItem, 0)) || '|' || ifnull(b.strChakkaNo, '-') || ' ' || "
            "printf('%.0f', ifnull(b.numOpeningQty, 0)) FROM FinishedItems_Master m LEFT JOIN FinishedItems_O_Bal b "
            "ON b.strItemName = m.strItemName",
            { "Brick B|Bb|Brik|Nos|4500.00/1000|0.00|2 300" } },
        // A head counted in tons with one lot at the fuel store: the header totals follow the grid,
        // the method "Auto Consumption" as the form opens, no base chosen, the counts 0.
        { "stock heads", "mnuAddStockHeads",
            { text("sand"), enter(), text("sd"), enter(), text("Ton"), enter(), enter(), enter(), enter(), enter(),
                enter(), enter(), enter(), enter(), text("Coal"), enter(), text("10"), enter(), text("5000"), enter(),
                alt(Qt::Key_S) },
            "SELECT m.strItemNameOther || '|' || ifnull(m.strNickName, '') || '|' || m.strUOM || '|' || "
            "printf('%.2f', m.numOpeningStock) || '|' || printf('%.2f', m.numStockValue) || '|' || "
            "ifnull(m.strConsumptionMethod, '') || '|' || ifnull(m.strConsumptionBase, '') || '|' || "
            "printf('%.2f', ifnull(m.numNumberOfItems, 0)) || '|' || printf('%.2f', ifnull(m.numQtyConsumed, 0)) || "
            "'|' || ifnull(o.strLocationName, '-') || ' ' || printf('%.2f', ifnull(o.numOpeningStock, 0)) || ' ' || "
            "printf('%.2f', ifnull(o.numStockValue, 0)) || ' ' || ifnull(o.strFinished, '') FROM ItemMaster m LEFT "
            "JOIN "
            "ItemMaster_OpnStock o ON o.strItemNameOther = m.strItemNameOther",
            { "Sand|Sd|Ton|10.00|5000.00|Auto Consumption||0.00|0.00|Coal Yard 10.00 5000.00 Stock" } },
        // "Pather" as the form opens; the opening raw stock boxes hidden and stored as 0.
        { "locations", "mnuAddPathaiLocation",
            { text("field east"), enter(), text("fe"), enter(), enter(), text("near canal"), alt(Qt::Key_S) },
            "SELECT strLocationName || '|' || ifnull(strNickName, '') || '|' || ifnull(strLocationFor, '') || '|' || "
            "ifnull(strOtherInformation, '') || '|' || printf('%.2f', numOpeningRawBriks) || '|' || printf('%.2f', "
            "numOpeningRawTiles) FROM LocationMaster",
            { "Field East|Fe|Pather|Near Canal|0.00|0.00" } },
        { "pawa types", "mnuAddPawa",
            { text("single"), enter(), text("1200"), enter(), text("one row"), alt(Qt::Key_S) },
            "SELECT strPawaName || '|' || printf('%.2f', numBriksQty) || '|' || ifnull(strRemarks, '') FROM PawaMaster",
            { "Single|1200.00|One Row" } },
        { "raw-material types", "mnuMaterialType", { text("sand"), enter(), text("river bed"), alt(Qt::Key_S) },
            "SELECT strMaterialType || '|' || ifnull(strRemarks, '') FROM Material_Type", { "Sand|River Bed" } },
        // The landlord and remarks left empty (Null), the lead typed.
        { "raw-material locations", "mnuMittiLocation",
            { text("khet b"), enter(), text("village road"), enter(), enter(), text("3.5"), alt(Qt::Key_S) },
            "SELECT strLocationName || '|' || strAddress || '|' || ifnull(strLandLrdName, 'Null') || '|' || "
            "printf('%.2f', numLeadKM) || '|' || ifnull(strRemarks, 'Null') FROM Mitti_Location",
            { "Khet B|Village Road|Null|3.50|Null" } },
        // An own truck: the type as the form opens it, the driver from the Driver ledgers, no dates.
        { "vehicles", "mnuAddVechicle",
            { text("pb11 2222"), enter(), text("tk2"), enter(), enter(), text("Gopal"), enter(), enter(), enter(),
                text("50"), enter(), text("new"), alt(Qt::Key_S) },
            "SELECT strVehicleNo || '|' || ifnull(strNickName, '') || '|' || strType || '|' || ifnull(strDriverName, "
            "'') "
            "|| '|' || ifnull(datInsuranceDate, 'Null') || '|' || ifnull(datServiceDate, 'Null') || '|' || "
            "printf('%.2f', numOpeningReading) || '|' || ifnull(strRemarks, '') || '|' || chkThisVehicleisHired FROM "
            "VehicleMaster",
            { "Pb11 2222|Tk2|Truck|Gopal Driver|Null|Null|50.00|New|0" } },
        // A slab up to 50 km at 800 a thousand; the hidden rate written as 0.
        { "freight slabs", "mnuDefineFreight", { text("50"), enter(), text("800"), alt(Qt::Key_S) },
            "SELECT printf('%.0f', numTo) || '|' || printf('%.0f', numFreight) || '|' || printf('%.0f', "
            "ifnull(numFreightRatePerThousand, 0)) FROM FreightStructureDetails",
            { "50|800|0" } },
        // Agreement 1 (the first), a lease from 01-01-2027 for 2 years: its end proposed 24 months on;
        // the water charges chosen by their first letter.
        { "lease agreements", "mnuAddAgreements",
            { text("16-12-2026"), enter(), text("khet c"), enter(), text("kc"), enter(), text("ram singh"), enter(),
                text("rampur"), enter(), enter(), enter(), enter(), enter(), text("01-01-2027"), enter(), text("2"),
                enter(), enter(), text("50000"), enter(), text("I"), enter(), text("yearly"), alt(Qt::Key_S) },
            "SELECT numVoucherNo || '|' || date(datEntryDate) || '|' || strLocation || '|' || "
            "ifnull(strLocationShortName, '') || '|' || strOwnerName || '|' || strOwnerAddress || '|' || "
            "date(datLeaseStartDate) || '|' || printf('%.2f', numLeaseDuration) || '|' || date(datLeaseEndDate) || '|' "
            "|| printf('%.2f', numTotalLeaseAmount) || '|' || strWaterCharges || '|' || ifnull(strRemarks, '') FROM "
            "Lease",
            { "1|2026-12-16|Khet C|Kc|Ram Singh|Rampur|2027-01-01|2.00|2029-01-01|50000.00|Included|Yearly" } },
        // A balance-sheet group under a primary group from its list; the side left empty for it,
        // and the group marked as made here.
        { "account groups", "mnuCreateGroup",
            { text("brokers"), enter(), text("B"), enter(), text("Current L"), enter(), alt(Qt::Key_S) },
            "SELECT strSecondaryGroupName || '|' || strShowIn || '|' || ifnull(strPL_TA_Side, '') || '|' || "
            "ifnull(strPrimaryGroupName, '') || '|' || (chkOtherDetailsRequired <> 0) || '|' || (chkDelOrNot <> 0) "
            "FROM "
            "Ac_SecondaryGroups",
            { "Brokers|BS||Current Liabilities|0|1" } },
        // The working date kept; a customer (the group preset) with an opening debit balance.
        { "customers", "mnuAddCustomer",
            { enter(), text("shyam traders"), enter(), text("st"), enter(), text("1000"), alt(Qt::Key_S) },
            "SELECT strLedgerName || '|' || ifnull(strNickName, '') || '|' || date(datDate) || '|' || "
            "strSecondaryGroupName || '|' || printf('%.2f', numOpeningBalance) || '|' || strDrCr FROM Ac_LedgerMaster",
            { "Shyam Traders|St|2026-12-16|Sundry Debtors|1000.00|Dr" } },
        // A ledger of a group chosen from the list.
        { "ledgers", "mnuCreateLedger",
            { enter(), text("electricity"), enter(), enter(), text("Indirect Ex"), enter(), alt(Qt::Key_S) },
            "SELECT strLedgerName || '|' || ifnull(strNickName, '') || '|' || date(datDate) || '|' || "
            "strSecondaryGroupName || '|' || printf('%.2f', numOpeningBalance) || '|' || strDrCr FROM Ac_LedgerMaster",
            { "Electricity||2026-12-16|Indirect Expenses|0.00|Dr" } },
        // A pather (the group preset) under his agent, with his moulding rates.
        { "pathers", "mnuAddPathers",
            { enter(), text("hari pather"), enter(), enter(), enter(), enter(), enter(), text("Ramesh"), enter(),
                enter(), enter(), enter(), enter(), enter(), enter(), enter(), enter(), text("450"), enter(),
                text("1000"), enter(), text("550"), enter(), text("1000"), alt(Qt::Key_S) },
            "SELECT strLedgerName || '|' || strSecondaryGroupName || '|' || ifnull(strContracterName, '') || '|' || "
            "printf('%.2f', numBrikP_Rate) || '/' || printf('%.0f', numBrikP_RatePerItems) || '|' || printf('%.2f', "
            "numTileP_Rate) || '/' || printf('%.0f', numTileP_RatePerItems) FROM Ac_LedgerMaster",
            { "Hari Pather|Pather|Ramesh Agent|450.00/1000|550.00/1000" } },
        // A carrier (the group preset) with no agent, and his carrying rate at the moulding ground in
        // the ledger master's grid: 400 a thousand.
        { "carriers", "mnuAddCarriers",
            { enter(), text("bhola carrier"), enter(), enter(), enter(), enter(), enter(), enter(), enter(), enter(),
                enter(), enter(), enter(), enter(), enter(), enter(), enter(), text("Field"), enter(), text("400"),
                enter(), text("1000"), enter(), enter(), alt(Qt::Key_S) },
            "SELECT strLedgerName || '|' || strSecondaryGroupName || '|' || ifnull(strContracterName, '') FROM "
            "Ac_LedgerMaster UNION ALL SELECT 'rate ' || strLedgerName || '|' || strLocationName || '|' || "
            "printf('%.2f', numDhuhaiRateRs) || '/' || printf('%.0f', numRatePerItems) FROM KachiDhuhaiRates",
            { "Bhola Carrier|Carrier|", "rate Bhola Carrier|Field North|400.00/1000" } },
        // The opening load saved as two settings, and told.
        { "opening kiln load", "mnuOpeningBharai", { text("25000"), enter(), text("1200"), alt(Qt::Key_S) },
            "SELECT strOptionName || '=' || strValue FROM Defs WHERE strOptionName IN ('numOpeningBriksBharai', "
            "'numOpeningTilesBharai') ORDER BY strOptionName",
            { "numOpeningBriksBharai=25000", "numOpeningTilesBharai=1200" }, { "Saved Successfully." } },
        // Entry 1 on the working date.
        { "opening of unloading step 1", "mnuOpeningOfNikasiStep1",
            { enter(), text("BA"), enter(), text("4000"), enter(), text("old stock"), alt(Qt::Key_S) },
            "SELECT numNikasiS1OsVno || '|' || date(datDate) || '|' || strItemName || '|' || printf('%.2f', "
            "numTotalNikasi) || '|' || ifnull(strRemarks, '') FROM NikasiStep1OStock",
            { "1|2026-12-16|Brick A|4000.00|Old Stock" } },
        // Voucher 1, its date typed (the box opens empty), "Plus" as the form opens.
        { "finished-stock adjustment", "mnuStockAdjustment",
            { text("16-12-2026"), enter(), text("Brick"), enter(), text("3"), enter(), enter(), text("150"), enter(),
                text("breakage"), alt(Qt::Key_S) },
            "SELECT numVoucherNo || '|' || date(datDate) || '|' || strItemName || '|' || strChakkarNo || '|' || "
            "strAdjType || '|' || printf('%.2f', numQty) || '|' || ifnull(strRemarks, '') FROM StockAdjustment",
            { "1|2026-12-16|Brick A|3|Plus|150.00|Breakage" } },
        // A full day of a driver earning 9300 a month: December's 31 days, 300 a day.
        { "absence marking", "mnuMarkAbsents",
            { enter(), text("Gopal"), enter(), text("F"), enter(), text("sick"), alt(Qt::Key_S) },
            "SELECT numVoucherNo || '|' || date(datDate) || '|' || strLedgerName || '|' || printf('%.2f', "
            "numPerMonthSalary) || '|' || printf('%.2f', numDaysInMonth) || '|' || printf('%.2f', numPerDaySalary) || "
            "'|' || ifnull(strRemarks, '') || '|' || strLeaveType FROM MarkAbsent",
            { "1|2026-12-16|Gopal Driver|9300.00|31.00|300.00|Sick|Full Day" } },
        // Voucher 1 on the working date.
        { "cash return", "mnuCashReturn",
            { enter(), text("Jain"), enter(), text("750"), enter(), text("returned"), alt(Qt::Key_S) },
            "SELECT numVoucherNo || '|' || date(datDate) || '|' || strDrSideLgrID || '|' || printf('%.2f', numAmount) "
            "|| '|' || ifnull(strNaration, '') FROM CashReturn",
            { "1|2026-12-16|Jain Coal Co|750.00|Returned" } },
        // Voucher 1: 200 bricks at the pather's 500 a thousand, 100.00; no tiles.
        { "waste", "mnuKharaba",
            { enter(), text("Field"), enter(), text("Ram Lal"), enter(), text("200"), enter(), enter(), text("wet"),
                alt(Qt::Key_S) },
            "SELECT numKharabaVno || '|' || date(datDate) || '|' || strLocationName || '|' || strPatherName || '|' || "
            "printf('%.0f', numTotalBrikWaste) || '|' || printf('%.0f', numTotalTileWaste) || '|' || "
            "ifnull(strNaration, '') || '|' || printf('%.0f', numBrik_P_Rate) || '/' || printf('%.0f', "
            "numBrik_P_RatePerItems) || '|' || printf('%.0f', numTile_P_Rate) || '/' || printf('%.0f', "
            "numTile_P_RatePerItems) || '|' || printf('%.2f', numBrik_P_Amount) || '|' || printf('%.2f', "
            "numTile_P_Amount) || '|' || printf('%.2f', numTotal_P_Amount) FROM Kharaba",
            { "1|2026-12-16|Field North|Ram Lal Pather|200|0|Wet|500/1000|600/1000|100.00|0.00|100.00" } },
        // Voucher 1: one pather's line, 1000 bricks at 500 and 200 tiles at 600 a thousand, 500.00
        // and 120.00; his agent with him. Enter in the next line's empty pather leaves the grid.
        { "moulding", "mnuPathai",
            { enter(), text("Field"), enter(), text("morning"), enter(), enter(), text("Ram Lal"), enter(),
                text("1000"), enter(), text("200"), enter(), enter(), enter(), alt(Qt::Key_S) },
            "SELECT m.numID || '|' || date(m.datDate) || '|' || m.strLocationName || '|' || printf('%.0f', "
            "m.numTotalBriks) || '|' || printf('%.0f', m.numTotalTiles) || '|' || printf('%.0f', m.numTotalItems) || "
            "'|' || ifnull(m.strRemarks, '') || '|' || d.numSrNo || ' ' || d.strPatherName || ' ' || printf('%.0f', "
            "d.numTotalBriksMoulded) || ' ' || printf('%.0f', d.numTotalTilesMoulded) || ' ' || printf('%.2f', "
            "d.numBrikPAmount) || ' ' || printf('%.2f', d.numTilePAmount) || ' ' || printf('%.2f', d.numTotalPAmount) "
            "|| ' ' || ifnull(d.strAgentName, '') FROM Pathai_Master m JOIN PathaiDetails d ON d.numID = m.numID",
            { "1|2026-12-16|Field North|1000|200|1200|Morning|1 Ram Lal Pather 1000 200 500.00 120.00 620.00 Ramesh "
              "Agent" } },
        // The day's one carrying: 1000 bricks lifted at the pather's ground, unloaded at the shed; the
        // pather's 500 a thousand on them, 500.00; a pawa line at the shed. The carrier's summary:
        // no kat, 1000 net at his 450 a thousand, 450.00. Enter on Save presses it.
        { "carrying day", "mnuKachiDhuhai",
            { enter(), enter(), text("Mohan"), enter(), text("Field"), enter(), text("Ram Lal"), enter(), text("1000"),
                enter(), enter(), enter(), enter(), text("Shed"), enter(), enter(), enter(), enter(), text("Shed"),
                enter(), text("Double"), enter(), text("1000"), enter(), enter(), enter(), enter(), enter(), enter(),
                enter(), enter(), enter() },
            "SELECT 'carrying ' || numDhuhaiVno || '|' || date(datDate) || '|' || strCarrierName || '|' || "
            "strLocationName || '|' || strPatherName || '|' || strRawStorageLocationID || '|' || printf('%.0f', "
            "numTotalBriksBeforeKat) || '|' || printf('%.0f', numKharabaBricks) || '|' || printf('%.0f', "
            "numTotalBriks) "
            "|| '|' || printf('%.2f', numTotal_D_Amount) || '|' || printf('%.2f', numTotal_P_Amount) || '|' || "
            "ifnull(strRemarks, 'Null') FROM KachiDhuhai UNION ALL SELECT 'carrier ' || strCarrierName || '|' || "
            "strLocationName || '|' || printf('%.0f', numBriksB4Kat) || '|' || printf('%.0f', numTotalQty) || '|' || "
            "printf('%.2f', numKatPer) || '|' || printf('%.0f', numKatQty) || '|' || printf('%.0f', numNetQty) || '|' "
            "|| printf('%.0f', numDhuhaiRate) || '/' || printf('%.0f', numDhuhaiRatePerItem) || '|' || printf('%.2f', "
            "numDhuhaiAmt) || '|' || ifnull(strRemarks, 'Null') FROM KachiDhuhai_CarrierDetail UNION ALL SELECT 'pawa "
            "' || numSrNo || '|' || date(datDate) || '|' || strGherNo || '|' || strPawaName || '|' || printf('%.0f', "
            "numQty) || '|' || printf('%.0f', numChappa) || '|' || ifnull(strRemarks, 'Null') FROM "
            "KachiDhuhai_PawaDetail",
            { "carrying 1|2026-12-16|Mohan Carrier|Field North|Ram Lal Pather|Shed One|1000|0|1000|0.00|500.00|Null",
                "carrier Mohan Carrier|Field North|1000|1000|0.00|0|1000|450/1000|450.00|NA",
                "pawa 1|2026-12-16|Shed One|Double|1000|0|NA" },
            { "Saved Successfully." } },
        // Voucher 1 from the shed's gher, 2000 bricks into chakkar C1.
        { "kiln loading", "mnuBharai",
            { enter(), text("Mohan"), enter(), text("Shed"), enter(), text("2000"), enter(), enter(), text("c1"),
                enter(), text("first fill"), alt(Qt::Key_S) },
            "SELECT numBharaiVno || '|' || date(datDate) || '|' || ifnull(strCarrierName, 'Null') || '|' || "
            "strRawStorageLocationID || '|' || printf('%.0f', numTotalBriksFilled) || '|' || printf('%.0f', "
            "numTotalTilesFilled) || '|' || ifnull(strChakkarNo, 'Null') || '|' || ifnull(strRemarks, 'Null') FROM "
            "Bharai",
            { "1|2026-12-16|Mohan Carrier|Shed One|2000|0|C1|First Fill" } },
        // The day's one firing row: 3 lines of the Double pawa in the shed's gher, coal from the
        // fuel store's opening batch (0), left running; the remarks "NA" as proposed.
        { "firing day", "mnuJalaiVoucher",
            { enter(), enter(), text("Double"), enter(), text("3"), enter(), text("Shed"), enter(), text("Coal"),
                enter(), text("Coal Yard"), enter(), down(), enter(), enter(), enter(), alt(Qt::Key_S) },
            "SELECT numVoucherNo || '|' || date(datDate) || '|' || strLineType || '|' || printf('%.0f', "
            "numTotalLinesJalied) || '|' || strGherNo || '|' || strItemName || '|' || strStockLocation || '|' || "
            "strStockStatus || '|' || strRemarks || '|' || numStockVoucherNo FROM Jalai UNION ALL SELECT 'batch ' || "
            "strItemNameOther || ' ' || strLocationName || ' ' || strFinished FROM ItemMaster_OpnStock",
            { "1|2026-12-16|Double|3|Shed One|Coal|Coal Yard|Running|NA|0" }, { "Saved Successfully." } },
        // The step's voucher 1 (its menu item hidden, its key kept): no chakkar, no remarks.
        { "unloading step 1", "mnuNikasiStep1",
            { enter(), text("BA"), enter(), enter(), text("1250"), enter(), alt(Qt::Key_S) },
            "SELECT numNikasiS1Vno || '|' || date(datDate) || '|' || strItemName || '|' || ifnull(strChakkarNo, "
            "'Null') || '|' || printf('%.0f', numTotalNikasi) || '|' || ifnull(strRemarks, 'Null') FROM NikasiStep1",
            { "1|2026-12-16|Brick A|Null|1250|Null" } },
        // Chakkas not in use: the total typed, saved as the one heap of chakka "1". The unloader's
        // 2000 at his 100 a thousand, 200.00.
        { "unloading", "mnuNikasi",
            { enter(), text("BA"), enter(), text("Shed"), enter(), text("2000"), enter(), text("first lot"), enter(),
                enter(), text("Nikasi"), enter(), text("2000"), enter(), enter(), enter(), alt(Qt::Key_S) },
            "SELECT 'voucher ' || numNikasiVno || '|' || date(datDate) || '|' || strItemName || '|' || strChakkarNo || "
            "'|' || printf('%.0f', numTotalNikasi) || '|' || ifnull(strRemarks, 'Null') FROM Nikasi UNION ALL SELECT "
            "'heap ' || numSrNo || '|' || strChakkaNo || '|' || printf('%.0f', numQtyHeapedUp) FROM "
            "NikasiDetails UNION ALL SELECT 'labour ' || strLedgerName || '|' || "
            "printf('%.0f', numNikasiQty) || '|' || printf('%.0f', numRate) || '/' || printf('%.0f', numPerItems) || "
            "'|' || printf('%.2f', numAmount) FROM NikasiLabourDetail UNION ALL SELECT 'pawa ' || numSrNo FROM "
            "Nikasi_PawaDetail",
            { "voucher 1|2026-12-16|Brick A|Shed One|2000|First Lot", "heap 1|1|2000",
                "labour Nikasi Agent One|2000|100/1000|200.00" } },
        // Order 1: 2000 of Brick A at 5000 for its 1000 pieces, 10000.00; 1000 paid in advance.
        // Enter in the next line's empty item leaves the grid.
        { "order booking", "mnuOrderBook",
            { text("Ram T"), enter(), enter(), enter(), text("urgent"), enter(), text("1000"), enter(), enter(),
                text("Brick"), enter(), text("2000"), enter(), text("5000"), enter(), enter(), alt(Qt::Key_S) },
            "SELECT m.numOrderNo || '|' || date(m.datDate) || '|' || m.strLedgerName || '|' || ifnull(m.strRemarks, "
            "'') || '|' || printf('%.2f', m.numAdvance) || '|' || printf('%.2f', m.numTotalQuantity) || '|' || "
            "printf('%.2f', m.numTotalAmount) || '|' || d.numSrNo || ' ' || d.strItemName || ' ' || printf('%.0f', "
            "d.numQuantity) || ' ' || printf('%.0f', d.numCommittedRate) || ' ' || printf('%.2f', d.numAmount) FROM "
            "OrderMaster m JOIN OrderDetail d ON d.numOrderNo = m.numOrderNo",
            { "1|2026-12-16|Ram Traders|Urgent|1000.00|2000.00|10000.00|1 Brick A 2000 5000 10000.00" } },
        // Voucher 1: the party owes 300 on account of the extra charges, proposed as the credit.
        { "receivables", "mnuReceivables",
            { enter(), text("Ram T"), enter(), text("300"), enter(), enter(), text("loading"), alt(Qt::Key_S) },
            "SELECT numRecvblVoucherNo || '|' || date(datDate) || '|' || strDrSideLgrID || '|' || printf('%.2f', "
            "numAmount) || '|' || strCrSideLgrID || '|' || ifnull(strNaration, '') FROM Ac_Receivables",
            { "1|2026-12-16|Ram Traders|300.00|Extra Charges|Loading" } },
        // The day's one payment, from the cash, mapped to no vehicle: payment voucher 1.
        { "bulk payments", "mnuBulkPayment",
            { enter(), enter(), text("Jain"), enter(), text("400"), enter(), text("coal"), enter(), enter(), enter(),
                alt(Qt::Key_S) },
            "SELECT numPaymentVoucherNo || '|' || date(datDate) || '|' || strDrSideLgrID || '|' || printf('%.2f', "
            "numAmount) || '|' || strCrSideLgrID || '|' || printf('%.2f', numDiscount) || '|' || ifnull(strVehicleNo, "
            "'Null') || '|' || ifnull(strNaration, '') FROM Ac_Payments",
            { "1|2026-12-16|Jain Coal Co|400.00|Cash|0.00|Null|Coal" } },
        // Bill B-7, voucher 1: 100 tons of coal at 50, 5000.00; the freight included, no tax, nothing
        // added or taken off; the two required choices made by their first letters.
        { "purchase", "mnuPurchase",
            { text("b-7"), enter(), enter(), text("Jain"), enter(), enter(), text("Coal"), enter(), text("100"),
                enter(), text("50"), enter(), enter(), enter(), enter(), text("I"), enter(), enter(), enter(), enter(),
                enter(), enter(), enter(), enter(), enter(), enter(), enter(), text("N"), alt(Qt::Key_S) },
            "SELECT m.numPurchVoucherNo || '|' || m.strBillNo || '|' || date(m.datBillDate) || '|' || "
            "m.strSupplierName || '|' || printf('%.2f', m.numTotalGrossAmt) || '|' || m.strFreightType || '|' || "
            "m.strTaxType || '|' || printf('%.2f', m.numBillAmount) || '|' || ifnull(m.strStockFinished, '') || '|' || "
            "ifnull(m.strAutoNaration, '') || '|' || d.numSrNo || ' "
            "' || d.strItemNameOther || ' ' || printf('%.0f', d.numActualPurchQuantity) || ' ' || d.strUOM || ' ' || "
            "printf('%.2f', d.numRate) || ' ' || printf('%.2f', d.numGrossAmount) FROM Purchase m JOIN "
            "PurchaseDetails d ON d.numPurchVoucherNo = m.numPurchVoucherNo",
            { "1|B-7|2026-12-16|Jain Coal Co|5000.00|Included|NA|5000.00|Stock|Coal 100 Ton / Rs. 5000.00|1 Coal 100 "
              "Ton 50.00 "
              "5000.00" } },
        // Voucher 1: 5 tons of coal issued, at no rate; its remarks "NA" as proposed.
        { "material issue", "mnuMaterialIssue",
            { enter(), text("Jain"), enter(), enter(), text("I"), enter(), text("Coal"), enter(), text("5"), enter(),
                enter(), enter(), text("fuel"), alt(Qt::Key_S) },
            "SELECT m.numSalVno || '|' || date(m.datDate) || '|' || m.strIssuedTo || '|' || ifnull(m.strVehicleNo, "
            "'Null') || '|' || ifnull(m.strNaration, '') || '|' || d.numSrNo || ' ' || d.strVchType || ' ' || "
            "d.strItemNameOther || ' ' || printf('%.0f', d.numActualSaleQuantity) || ' ' || d.strUOM || ' ' || "
            "printf('%.2f', d.numRate) || ' ' || printf('%.2f', d.numAmount) || ' ' || ifnull(d.strRemarks, '') FROM "
            "Issues_Master m JOIN Issues_Details d ON d.numSalVno = m.numSalVno",
            { "1|2026-12-16|Jain Coal Co|Null|Fuel|1 Issue Coal 5 Ton 0.00 0.00 NA" } },
        // Voucher 1: a load from Khet A by the tractor, loaded by the tractor too: its carrier rate
        // there, 450, and its loading rate, 0; the remarks "NA" as proposed.
        { "raw-earth transport", "mnuMittiTransaction",
            { enter(), text("Khet"), enter(), enter(), text("PB10"), enter(), text("Clay"), enter(), text("10 am"),
                enter(), text("300"), enter(), text("57"), enter(), text("Field"), enter(), text("PB10"), enter(),
                enter(), enter(), alt(Qt::Key_S) },
            "SELECT m.numVoucherNo || '|' || date(m.datDate) || '|' || m.strLocationFrom || '|' || d.strVehicleNo || "
            "' ' || d.strMaterialType || ' ' || d.strTime || ' ' || d.strMaterialFeet || ' ' || printf('%.0f', "
            "d.numChallanNo) || ' ' "
            "|| d.strUnloadedLocation || ' ' || d.strloadedby || ' ' || d.strRemarks || ' ' || printf('%.0f', "
            "d.numCarrierCharges) || ' ' || printf('%.0f', d.numLoadingCharges) FROM Mitti_Master m JOIN Mitti_Detail "
            "d ON d.numVoucherNo = m.numVoucherNo",
            { "1|2026-12-16|Khet A|PB10 1234 Clay 10 Am 300 57 Field North PB10 1234 NA 450 0" } },
        // The tractor from its opening reading 100 to 104: 4 hours at 400, 1600.
        { "hourly vehicle work", "mnuHourlyBasisVehicleTran",
            { enter(), enter(), enter(), text("PB10"), enter(), press(Qt::Key_A, Qt::ControlModifier), text("104"),
                enter(), enter(), enter(), enter(), alt(Qt::Key_S) },
            "SELECT strVehicle || '|' || printf('%.1f', numOldReading) || '|' || printf('%.1f', numNewReading) || '|' "
            "|| printf('%.1f', numTotalHr) || '|' || printf('%.2f', numHourRate) || '|' || printf('%.2f', numAmount) "
            "|| '|' || strRemarks || '|' || strLedgerName FROM HourBaseVehicleDetail",
            { "PB10 1234|100.0|104.0|4.0|400.00|1600.00|NA|NA" }, { "Saved Successfully." } },
        // Bill 1 to a debtor of Ludhiana, no agent, the village passed by Tab: 2000 of Brick A at
        // its 5000 a thousand, 10000.00; the city's freight of 600 a thousand on them, 1200.00, in
        // the line's net rate 5600; 11200.00 in all. The loaded quantity is not asked: 0.
        { "sale bill", "mnuSaleVoucher",
            { enter(), enter(), text("Ram T"), enter(), enter(), enter(), enter(), press(Qt::Key_Tab), enter(), enter(),
                enter(), text("BA"), enter(), text("2000"), enter(), enter(), enter(), enter(), enter(), enter(),
                alt(Qt::Key_S) },
            "SELECT 'bill ' || numSaleVoucherNo || '|' || strBillNo || '|' || date(datDate) || '|' || strLedgerName "
            "|| '|' || ifnull(strCity, '') || '|' || printf('%.0f', numTotalQuantity) || '|' || printf('%.2f', "
            "numGrossAmount) || '|' || printf('%.2f', ifnull(numFreightAmount, 0)) || '|' || printf('%.2f', "
            "numNetAmount) FROM InvoiceMaster UNION ALL SELECT 'line ' || printf('%.0f', numSrNo) || '|' || "
            "strItemName "
            "|| '|' || printf('%.0f', numQuantity) || '|' || printf('%.0f', numTotalQuantity) || '|' || printf('%.2f', "
            "numRate) || '/' || printf('%.0f', numRatePerItems) || '|' || printf('%.2f', numFreight) || '|' || "
            "printf('%.2f', numNetRate) || '|' || printf('%.2f', numAmount) FROM InvoiceDetails",
            { "bill 1|1|2026-12-16|Ram Traders|Ludhiana|2000|10000.00|1200.00|11200.00",
                "line 1|Brick A|0|2000|5000.00/1000|600.00|5600.00|11200.00" } },
    };
    return table;
}

// The rows of `sql` on the company that are not on the copy of it the roads start from (each
// text counted as often as it stands).
QStringList addedRows(db::Connection& now, db::Connection& before, const QString& sql)
{
    QStringList rows = column(now, sql);
    for (const QString& kept : column(before, sql))
        rows.removeOne(kept);
    return rows;
}
}

class tst_clerkTypedAhead : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;
    std::unique_ptr<db::Connection> start; // the company as the roads find it

    // The company put back as the roads find it, page by page into the open connection, and the
    // balances read again.
    void restoreMasters()
    {
        sqlite3_backup* copy = sqlite3_backup_init(store().handle(), "main", start->handle(), "main");
        QVERIFY(copy);
        const int rc = sqlite3_backup_step(copy, -1);
        sqlite3_backup_finish(copy);
        QCOMPARE(rc, SQLITE_DONE);
        store().bumpChangeCounter();
        CreateBuffers(QStringLiteral("All"));
    }

    QStringList added(const QString& sql) { return addedRows(store(), *start, sql); }

    // The road typed the way the row asks: queued ahead, or slowly.
    static bool typeRoad(bool ahead, const QList<Key>& road) { return ahead ? typeAhead(road) : typeSlowly(road); }

    static void addWays()
    {
        QTest::addColumn<bool>("ahead");
        QTest::newRow("typed slowly") << false;
        QTest::newRow("typed ahead") << true;
    }

    // The masters the roads pick from, one or two of each kind.
    static void roadMasters()
    {
        const char* sql[] = {
            "INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Field North', 'Pather'), "
            "('Shed One', 'Kachi Bharai'), ('Coal Yard', 'Jalai Stock')",
            "INSERT OR IGNORE INTO UoM (strUoM) VALUES ('Nos'), ('Ton')",
            "INSERT OR IGNORE INTO ItemMaster (strItemNameOther, strNickName, strUOM) VALUES ('Coal', 'CL', 'Ton')",
            "INSERT INTO PawaMaster (strPawaName) VALUES ('Double')",
            "INSERT INTO Mitti_Location (strLocationName) VALUES ('Khet A')",
            "INSERT OR IGNORE INTO Material_Type (strMaterialType) VALUES ('Clay')",
            "INSERT INTO FinishedItems_Master (strItemName, strCategory, numSaleRate, numSaleRatePerUnits, strUoM, "
            "strNickName) VALUES ('Brick A', 'Brik', 5000, 1000, 'Nos', 'BA')",
            "INSERT OR IGNORE INTO Cities (strCity, strNickName, numDistance, strFreightBase, numFreightRate) VALUES "
            "('Ludhiana', 'LDH', 15, 'Per Thousand', 600)",
            "INSERT INTO VehicleMaster (strVehicleNo, strNickName, strType, numHourRate, numOpeningReading) VALUES "
            "('PB10 1234', 'TR', 'Tractor', 400, 100)",
            "INSERT INTO KachiDhuhaiRates VALUES ('Mohan Carrier', 'Field North', 450, 1000)",
            "INSERT INTO Mitti_Charges_Details VALUES ('PB10 1234', 'Khet A', 450, 0)",
            "INSERT INTO ItemMaster_OpnStock (strItemNameOther, strLocationName, numOpeningStock, numStockValue, "
            "strFinished) VALUES ('Coal', 'Coal Yard', 50, 0, 'No')",
        };
        const char* ledgers[][3] = { { "Cash", "Cash in Hand", "Dr" }, { "Sohan Lal", "Sundry Creditors", "Dr" },
            { "Rent", "Indirect Expenses", "Dr" }, { "Sale A/c", "Sale Accounts", "Cr" },
            { "Purchase A/c", "Purchase Accounts", "Dr" }, { "Labour A/c", "Indirect Expenses", "Dr" },
            { "Freight A/c", "Direct Income", "Cr" }, { "Ramesh Agent", "Agent Pathers", "Cr" },
            { "Ram Lal Pather", "Pather", "Cr" }, { "Mohan Carrier", "Carrier", "Cr" },
            { "Nikasi Agent One", "Nikasi Personnel", "Cr" }, { "Ram Traders", "Sundry Debtors", "Dr" },
            { "Jain Coal Co", "Sundry Creditors", "Cr" }, { "Gopal Driver", "Driver", "Cr" } };
        for (const auto& l : ledgers)
            store().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                           "numOpeningBalance, strDrCr, datDate) VALUES (?, ?, 0, ?, '2026-04-01')"),
                { QString::fromLatin1(l[0]), QString::fromLatin1(l[1]), QString::fromLatin1(l[2]) });
        for (const char* q : sql)
            store().execute(QLatin1String(q));
        store().execute(
            QStringLiteral("UPDATE Ac_LedgerMaster SET strCity = 'Ludhiana' WHERE strLedgerName = 'Ram Traders'"));
        store().execute(
            QStringLiteral("UPDATE Ac_LedgerMaster SET strContracterName = 'Ramesh Agent', numBrikP_Rate = 500, "
                           "numBrikP_RatePerItems = 1000, numTileP_Rate = 600, numTileP_RatePerItems = 1000 "
                           "WHERE strLedgerName = 'Ram Lal Pather'"));
        store().execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numLabourRate = 100, numPerItems = 1000 WHERE "
                                       "strLedgerName = 'Nikasi Agent One'"));
        store().execute(QStringLiteral("UPDATE Ac_LedgerMaster SET numSalaryPerMonth = 9300 WHERE strLedgerName = "
                                       "'Gopal Driver'"));
    }

private slots:
    void initTestCase()
    {
        // A program end asked for by an earlier test class leaves every new event loop quitting
        // at once, a real message box's too: the application's own loop, run once before this
        // class's main window is made, clears that.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
        RegisterAreaWindows();
        dir = testsupport::openCompanyWithEveryRight(QDate(2026, 4, 1));
        datWorkingDate = QDate(2026, 12, 16);
        roadMasters();
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main, clerksteps::screenSize()));
        QVERIFY(main->OpenNeccessaryAccounts());
        settle();
        // The company's opening read the working date from its settings (today, as none is kept).
        datWorkingDate = QDate(2026, 12, 16);
        script = std::make_unique<ui::TestScript>();
        // The company as every road finds it.
        const QString copy = dir->filePath(QStringLiteral("roads.db"));
        store().backupTo(copy);
        start = std::make_unique<db::Connection>();
        start->open(copy);
    }

    void cleanupTestCase()
    {
        start.reset();
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }

    void init()
    {
        testsupport::logInWithEveryRight();
        // The keys start where the clerk starts: the main window active, its work area focused.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        settle();
    }

    void cleanup()
    {
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
    }

    // Every grid of every window the menus open: a column the clerk types into is no heading
    // column, and the headings are the one fixed row the windows draw. A fixed column an editor
    // is bound to loses its current cell to the first resize, and the editor's Enter moves on
    // from the column after it.
    void noTypedColumnIsAHeading()
    {
        QStringList faults;
        int grids = 0, editable = 0, windows = 0;
        for (const QString& command : clerksteps::windowCommands()) {
            QPointer<QWidget> win;
            testsupport::withDialogsCancelled([&] {
                if (CommandRegistry::instance().run(command) == CommandRegistry::Result::Ran)
                    win = CommandRegistry::instance().lastOpened();
            });
            if (!win) {
                testsupport::closeOpenedWindows(main);
                continue;
            }
            ++windows;
            for (FlexGrid* g : win->findChildren<FlexGrid*>()) {
                if (qobject_cast<Pikro*>(g->parentWidget()))
                    continue; // a list's own rows
                ++grids;
                // The general voucher's lines have editors of the window's own: side, ledger and
                // the two amounts.
                QList<int> typed;
                if (const clsGridInputs* gi = clsGridInputs::of(g)) {
                    for (int c = 0; c < g->cols(); ++c)
                        if (gi->controlOf(c))
                            typed << c;
                } else if (auto* voucher = qobject_cast<frmAc_Voucher*>(win.data()); voucher && g == voucher->fGrid) {
                    typed = { 0, 1, 3, 4 };
                }
                if (typed.isEmpty())
                    continue;
                ++editable;
                const QString name = QStringLiteral("%1 %2").arg(win->objectName(), g->objectName());
                if (g->fixedRows() != 1)
                    faults << QStringLiteral("%1: %2 fixed rows").arg(name).arg(g->fixedRows());
                for (int c : typed)
                    if (c < g->fixedCols())
                        faults << QStringLiteral("%1: column %2 (%3) typed but fixed")
                                      .arg(name)
                                      .arg(c)
                                      .arg(g->textMatrix(0, c));
            }
            testsupport::closeOpenedWindows(main);
        }
        qInfo("%d windows, %d grids, %d with typed columns", windows, grids, editable);
        QVERIFY2(editable > 20, qPrintable(QString::number(editable)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every list editor of every grid the menus open, typed into at a clerk's pace (each key's
    // events handled before the next, as in a real window): a word its list lacks is taken back
    // without a word while it is typed, and refused once, for the whole word, at Enter; the cell's
    // box is then empty and keeps the focus.
    void listEditorsRefuseAtTheCommit()
    {
        // No list holds a word beginning so: the first letter is taken back already.
        const QString typed = QStringLiteral("Qzx Stock");
        const QString told = QStringLiteral("\"%1\" is not in the list. Type or choose one of its entries.").arg(typed);
        QStringList faults, swept, free, unopened;
        for (const QString& command : clerksteps::windowCommands()) {
            QPointer<QWidget> win;
            testsupport::withDialogsCancelled([&] {
                if (CommandRegistry::instance().run(command) == CommandRegistry::Result::Ran)
                    win = CommandRegistry::instance().lastOpened();
            });
            QList<QPointer<FlexGrid>> grids;
            for (FlexGrid* g : win ? win->findChildren<FlexGrid*>() : QList<FlexGrid*>())
                grids << g;
            for (const QPointer<FlexGrid>& g : grids) {
                if (!g || !clsGridInputs::of(g) || !g->isVisible() || clsGridInputs::of(g)->Locked())
                    continue;
                for (int c = g->fixedCols(); win && g && c < g->cols(); ++c) {
                    clsGridInputs* gi = clsGridInputs::of(g);
                    auto* list = gi ? qobject_cast<Pikro*>(gi->controlOf(c)) : nullptr;
                    if (!list)
                        continue;
                    const QString name = QStringLiteral("%1 %2 %3")
                                             .arg(win->objectName(), g->objectName(), g->textMatrix(0, c).trimmed());
                    if (!list->limitToList()) {
                        free << name;
                        continue;
                    }
                    // The cell reached as the clerk reaches it: the grid focused, Enter on the cell.
                    script->clearRecords();
                    g->setFocus(Qt::OtherFocusReason);
                    g->setRow(g->fixedRows());
                    g->setCol(c);
                    settle();
                    clerksteps::key(Qt::Key_Return);
                    if (!list->isVisible() || !list->isAncestorOf(QApplication::focusWidget())) {
                        unopened << name;
                        continue;
                    }
                    script->clearRecords();
                    for (QChar ch : typed) {
                        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
                        settle();
                    }
                    const QStringList midWord = script->shownTexts();
                    clerksteps::key(Qt::Key_Return);
                    if (!win || !g)
                        break;
                    const QStringList atEnter = script->shownTexts();
                    swept << name;
                    if (!midWord.isEmpty())
                        faults << name + QStringLiteral(": told while typed: ") + midWord.join(QLatin1Char('|'));
                    // An upper-case list tells the word as its box shows the letters.
                    else if (atEnter.size() != 1 || atEnter.first().compare(told, Qt::CaseInsensitive) != 0)
                        faults << name + QStringLiteral(": at Enter: ") + atEnter.join(QLatin1Char('|'));
                    else if (!list->text().isEmpty() || !list->isAncestorOf(QApplication::focusWidget()))
                        faults << QStringLiteral("%1: after the refusal \"%2\", the focus on %3")
                                      .arg(name, list->text(), focusName());
                    if (g && !g->textMatrix(g->fixedRows(), c).isEmpty())
                        faults << name + QStringLiteral(": the cell took ") + g->textMatrix(g->fixedRows(), c);
                    clerksteps::key(Qt::Key_Escape);
                }
            }
            testsupport::withDialogsCancelled([&] { testsupport::closeOpenedWindows(main); });
        }
        qInfo().noquote() << swept.size() << "list editors swept," << free.size() << "free-text lists skipped ("
                          << free.join(QStringLiteral(", ")) << ")," << unopened.size() << "not opened by Enter ("
                          << unopened.join(QStringLiteral(", ")) << ")";
        QVERIFY2(swept.size() > 10, qPrintable(swept.join(QStringLiteral(", "))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void lookUpsRefuseAtTheCommit_data()
    {
        QTest::addColumn<Qt::Key>("commit");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Tab") << Qt::Key_Tab;
    }
    // Every look-up limited to its list of every window the menus open (entry forms, their
    // dialogs and the report views' filters), each as the clerk reaches it, by a click into its
    // box, and typed into at a clerk's pace: a text its list lacks is taken back without a word
    // while it is typed and refused once, for the whole text, when Enter or Tab commits it,
    // whatever the window does with those keys; the box is then empty and keeps the focus, and
    // nothing is stored. The start of a listed entry typed and committed the same way still
    // completes to an entry that begins so.
    void lookUpsRefuseAtTheCommit()
    {
        QFETCH(Qt::Key, commit);
        // No list holds a text beginning so: the first key is taken back already.
        const QString letters = QStringLiteral("Qzx Stock");
        const QString digits = QStringLiteral("987");
        const auto putBack = qScopeGuard([this] { restoreMasters(); });
        QStringList faults, unreached;
        QSet<QString> forms;
        int windows = 0, swept = 0, completed = 0, closed = 0;
        for (const QString& command : clerksteps::windowCommands()) {
            QPointer<QWidget> win;
            testsupport::withDialogsCancelled([&] {
                if (CommandRegistry::instance().run(command) == CommandRegistry::Result::Ran)
                    win = CommandRegistry::instance().lastOpened();
            });
            if (!win) {
                testsupport::withDialogsCancelled([&] { testsupport::closeOpenedWindows(main); });
                continue;
            }
            ++windows;
            forms << win->objectName();
            settle();
            // The lists that edit a grid's cells are swept with the grids.
            QList<QWidget*> editors;
            for (FlexGrid* g : win->findChildren<FlexGrid*>())
                if (const clsGridInputs* gi = clsGridInputs::of(g))
                    for (int c = 0; c < g->cols(); ++c)
                        editors << gi->controlOf(c);
            if (auto* voucher = qobject_cast<frmAc_Voucher*>(win.data()))
                editors << voucher->pikroParticulars;
            QList<QPointer<Pikro>> lists;
            for (Pikro* list : win->findChildren<Pikro*>())
                if (!editors.contains(list))
                    lists << list;
            for (const QPointer<Pikro>& list : lists) {
                if (!win || !list || !list->limitToList())
                    continue;
                if (!list->isVisible() || !list->isEnabled() || list->locked()) {
                    ++closed; // not the clerk's as the window opens
                    continue;
                }
                const QString name = win->objectName() + QLatin1Char(' ') + list->objectName();
                QLineEdit* box = testsupport::boxOf(list);
                // A sale's orders are its party's: the party comes first.
                if (list->objectName() == QLatin1String("numOrderNo"))
                    testsupport::typeInto(
                        win->findChild<Pikro*>(QStringLiteral("strLedgerName")), QStringLiteral("Ram T"));
                script->clearRecords();
                QTest::mouseClick(box, Qt::LeftButton);
                settle();
                if (!win || !list || QApplication::focusWidget() != box || !script->shownTexts().isEmpty()) {
                    unreached << name + QStringLiteral(" (") + script->shownTexts().join(QLatin1Char('|'))
                            + QLatin1Char(')');
                    continue;
                }
                const QString typed = list->dataType() == Pikro::dtNumberDecimal ? digits : letters;
                const int writes = sqlite3_total_changes(store().handle());
                box->selectAll(); // typed over what it shows
                for (QChar ch : typed) {
                    QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
                    settle();
                }
                const QStringList midWord = script->shownTexts();
                clerksteps::key(commit);
                if (!win || !list)
                    break;
                ++swept;
                const QList<ui::TestScript::Box> told = script->shown();
                // A list of capitals, or of proper-cased names, tells the text as its box put the keys.
                const QString refusal
                    = QStringLiteral("\"%1\" is not in the list. Type or choose one of its entries.").arg(typed);
                if (!midWord.isEmpty())
                    faults << name + QStringLiteral(": told while typed: ") + midWord.join(QLatin1Char('|'));
                else if (told.size() != 1 || told.first().text.compare(refusal, Qt::CaseInsensitive) != 0
                    || told.first().title != QLatin1String("Not in the List") || told.first().icon != vbExclamation)
                    faults << name + QStringLiteral(": committed: \"%1\", told: ").arg(list->text())
                            + script->shownTexts().join(QLatin1Char('|'));
                else if (!list->text().isEmpty() || QApplication::focusWidget() != box)
                    faults << QStringLiteral("%1: after the refusal \"%2\", the focus on %3")
                                  .arg(name, list->text(), focusName());
                if (sqlite3_total_changes(store().handle()) != writes)
                    faults << name + QStringLiteral(": the refused text stored something");
                // The start of the list's first entry: completed to an entry that begins so.
                if (QApplication::focusWidget() != box || list->rows() <= list->fixedRows())
                    continue;
                const QString entry = list->textMatrix(list->fixedRows(), list->searchCol());
                const QString start = entry.left(2);
                if (start.trimmed().isEmpty())
                    continue;
                script->clearRecords();
                box->selectAll();
                for (QChar ch : start) {
                    QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
                    settle();
                }
                const int row = list->row();
                const QString expected = list->textMatrix(row, list->dataCol());
                const bool begins = list->textMatrix(row, list->searchCol()).startsWith(start, Qt::CaseInsensitive);
                clerksteps::key(commit);
                if (!win || !list)
                    break;
                ++completed;
                for (const QString& t : script->shownTexts())
                    if (t.contains(QLatin1String("is not in the list")))
                        faults << name + QStringLiteral(": \"%1\" refused: ").arg(start) + t;
                if (!begins || list->text() != expected)
                    faults << name
                            + QStringLiteral(": \"%1\" completed to \"%2\", not \"%3\"")
                                  .arg(start, list->text(), expected);
            }
            testsupport::withDialogsCancelled([&] { testsupport::closeOpenedWindows(main); });
        }
        qInfo().noquote() << windows << "windows (" << forms.size() << "forms )," << swept << "look-ups swept,"
                          << completed << "completed from a start," << closed
                          << "hidden, disabled or locked as the window opens," << unreached.size()
                          << "not reached by a click (" << unreached.join(QStringLiteral(", ")) << ")";
        for (const QString& fault : std::as_const(faults))
            qInfo().noquote() << fault;
        QVERIFY2(swept > 40, qPrintable(QString::number(swept)));
        QVERIFY2(
            faults.isEmpty(), qPrintable(QStringLiteral("%1 faults in %2 look-ups").arg(faults.size()).arg(swept)));
    }

    // The day book's period, a start date outside the year typed and Preview pressed by its key:
    // the message shown for real and answered by Enter, the window manager gives the window back
    // and the box comes back with its text selected, so the date typed next replaces it.
    void refusedDateComesBackSelectedOnScreen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("end"); // typed into the end date first, Preview pressed from there
        QTest::addColumn<bool>("byTab"); // Preview reached by Tab and pressed by Enter, not by Alt+E
        QTest::newRow("Alt+E from the start date") << "01-04-2025"
                                                   << "" << false;
        QTest::newRow("Alt+E from the end date") << "01-04-2025"
                                                 << "30-04-2026" << false;
        QTest::newRow("Tab to Preview, Enter") << "01-04-2025"
                                               << "30-04-2026" << true;
    }
    void refusedDateComesBackSelectedOnScreen()
    {
        QFETCH(QString, typed);
        QFETCH(QString, end);
        QFETCH(bool, byTab);
        const QString told = QStringLiteral("Invalid Start Date.\nDate must be between 01/04/2026 and 31/03/2027");
        if (!testsupport::onRealScreen())
            QSKIP("the window manager's activation after a real message box: the real-window pass runs it");
        script.reset(); // the boxes shown for real
        const auto restore = qScopeGuard([this] { script = std::make_unique<ui::TestScript>(); });
        auto* dlg = testsupport::openFormByMenu<frmDatesCommon>(
            *main, QStringLiteral("mnuDayBookGeneral"), QStringLiteral("frmDatesCommon"));
        QVERIFY(dlg && dlg->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(dlg->window(), testsupport::kWindowManagerMs));
        QTRY_VERIFY_WITH_TIMEOUT(dlg->isAncestorOf(QApplication::focusWidget()), testsupport::kWindowManagerMs);
        if (dlg->pikroPeriods->isAncestorOf(QApplication::focusWidget())) {
            clerksteps::type(QStringLiteral("Custom Dates"));
            clerksteps::key(Qt::Key_Return);
        }
        QVERIFY2(dlg->datStartDate->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
        QLineEdit* box = testsupport::boxOf(dlg->datStartDate);
        clerksteps::type(typed);
        if (!end.isEmpty()) {
            clerksteps::key(Qt::Key_Return);
            QVERIFY2(dlg->datEndDate->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
            clerksteps::type(end);
        }
        testsupport::EnterOnEveryMessage answer;
        const QStringList& shown = answer.shown;
        if (byTab) {
            for (int i = 0; i < 12 && !dlg->cmdPreview->hasFocus(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(dlg->cmdPreview->hasFocus(), qPrintable(focusName()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        }
        QVERIFY(QTest::qWaitFor([&] { return !shown.isEmpty(); }, testsupport::kModalShownMs));
        answer.stop();
        QCOMPARE(shown, QStringList { told });
        // The box gone, the window manager hands the window its keyboard back.
        QVERIFY(QTest::qWaitForWindowActive(dlg->window(), testsupport::kWindowManagerMs));
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), testsupport::kWindowManagerMs);
        settle();
        QCOMPARE(box->selectedText(), typed);
        clerksteps::type(QStringLiteral("01-05-2026"));
        QCOMPARE(dlg->datStartDate->text(), QStringLiteral("01-05-2026"));
        dlg->close();
        settle();
        // The next row opens the dialog again once the main window is back: a window the window
        // manager shows while it is still handing the keyboard on may never be given it.
        QVERIFY(QTest::qWaitForWindowActive(main, testsupport::kWindowManagerMs));
    }

    // The day book's period refused from its Preview button (reached by Tab, pressed by Enter),
    // the message shown for real and answered by Enter: the window puts the clerk back in the
    // refused date before the window manager has given it the keyboard back, and the clerk's
    // next date, its first keys already typed then, replaces the refused one whenever the window
    // comes back. (Headless, nothing gives the window back: the test activates it.)
    void refusedDateTakesTheKeysTypedBeforeTheWindowComesBack_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end"); // typed after Enter in the start date, when given
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("ahead"); // characters of the next date typed before the window is back
        const QString year = QStringLiteral("\nDate must be between 01/04/2026 and 31/03/2027");
        for (int ahead : { 10, 4 }) {
            const char* way = ahead == 10 ? "the whole date" : "its first four keys";
            QTest::addRow("start outside the year, %s ahead", way)
                << "01-04-2025" << "" << "datStartDate" << "Invalid Start Date." + year << ahead;
            QTest::addRow("start outside the year after the end, %s ahead", way)
                << "01-04-2025" << "30-04-2026" << "datStartDate" << "Invalid Start Date." + year << ahead;
            QTest::addRow("end outside the year, %s ahead", way)
                << "01-04-2026" << "30-04-2027" << "datEndDate" << "Invalid End Date." + year << ahead;
        }
    }
    void refusedDateTakesTheKeysTypedBeforeTheWindowComesBack()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, refused);
        QFETCH(QString, told);
        QFETCH(int, ahead);
        const QString next = QStringLiteral("01-05-2026");
        script.reset(); // the boxes shown for real
        const auto restore = qScopeGuard([this] { script = std::make_unique<ui::TestScript>(); });
        auto* dlg = testsupport::openFormByMenu<frmDatesCommon>(
            *main, QStringLiteral("mnuDayBookGeneral"), QStringLiteral("frmDatesCommon"));
        QVERIFY(dlg && dlg->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(dlg->window(), testsupport::kWindowManagerMs));
        QTRY_VERIFY_WITH_TIMEOUT(dlg->isAncestorOf(QApplication::focusWidget()), testsupport::kWindowManagerMs);
        QVERIFY2(dlg->pikroPeriods->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
        clerksteps::type(QStringLiteral("Custom Dates"));
        clerksteps::key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        clerksteps::type(start);
        if (!end.isEmpty()) {
            clerksteps::key(Qt::Key_Return);
            QCOMPARE(focusName(), QStringLiteral("datEndDate"));
            clerksteps::type(end);
        }
        for (int i = 0; i < 12 && !dlg->cmdPreview->hasFocus(); ++i)
            clerksteps::key(Qt::Key_Tab);
        QVERIFY2(dlg->cmdPreview->hasFocus(), qPrintable(focusName()));
        testsupport::EnterOnEveryMessage answer;
        const QStringList& shown = answer.shown;
        // Enter presses the focused button at once: when the key returns, the refusal has been
        // answered and the step is over. What the step posted is done; nothing of the window
        // system's is read, so the window still waits for its keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shown, QStringList { told });
        // Headless the window comes back only when told; a real screen's window manager may
        // have handed the keyboard back already, and the keys must land all the same.
        QVERIFY(testsupport::onRealScreen() || !main->isActiveWindow());
        Nedo* box = dlg->findChild<Nedo*>(refused);
        QVERIFY(box);
        QCOMPARE(main->focusWidget(), testsupport::boxOf(box));
        typedahead::typeBeforeTheWindowComesBack(main->windowHandle(), next.left(ahead));
        if (!testsupport::onRealScreen())
            main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main, testsupport::kWindowManagerMs));
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::boxOf(box)->hasFocus(), testsupport::kWindowManagerMs);
        settle();
        clerksteps::type(next.mid(ahead));
        QCOMPARE(box->text(), next);
        QCOMPARE(shown, QStringList { told });
        answer.stop();
        dlg->close();
        settle();
    }

    // Every date box of every window the menus open, refused as the clerk meets it: a date
    // outside the year typed in, the window's button (OK, Preview, Show or Save) reached by Tab
    // and pressed by Enter, the message shown for real and answered by Enter. Where the window
    // then puts the clerk in a date box (the refused one, or the filter's first box), the next
    // date, typed before the window manager has given the window the keyboard back, replaces
    // that box's text, and stands when the window comes back. Headless, nothing gives the window
    // back (the test activates it); on a real screen the window manager does, for a table of
    // windows of each kind.
    void everyRefusedDateTakesTheKeysTypedBeforeTheWindowComesBack()
    {
        const QString outside = QStringLiteral("01-04-2025");
        const QString next = QStringLiteral("01-05-2026");
        const QStringList captions { "&OK", "Pr&eview", "&Show", "&Save" };
        const QStringList onScreen { "mnuDayBookGeneral", "mnuSaleRegister", "mnuPLStatement", "mnuLgrActualEntries",
            "mnuBulkPayment", "mnuVoucher", "mnuKachiDhuhai" };
        QStringList faults, swept, elsewhere;
        int backAtOnce = 0;
        int windows = 0, boxes = 0;
        for (const QString& command : clerksteps::windowCommands()) {
            if (testsupport::onRealScreen() && !onScreen.contains(command))
                continue;
            QPointer<QWidget> win;
            testsupport::withDialogsCancelled([&] {
                if (CommandRegistry::instance().run(command) == CommandRegistry::Result::Ran)
                    win = CommandRegistry::instance().lastOpened();
            });
            if (!win || !win->isVisible() || !QTest::qWaitForWindowActive(win->window(), testsupport::kWindowManagerMs)) {
                testsupport::withDialogsCancelled([&] { testsupport::closeOpenedWindows(main); });
                continue;
            }
            settle();
            if (auto* filter = win->findChild<QWidget*>(QStringLiteral("frameFilter")); filter && filter->isVisible())
                clerksteps::fillFilter(filter, QDate(2026, 4, 1), QDate(2026, 12, 16));
            const auto dates = [&win] {
                QList<QPointer<Nedo>> out;
                for (Nedo* n : win ? win->findChildren<Nedo*>() : QList<Nedo*>())
                    if (n->dataType() == Nedo::dtDate && n->isVisible() && n->isEnabled() && !n->locked())
                        out << n;
                return out;
            };
            if (!dates().isEmpty())
                ++windows;
            for (const QPointer<Nedo>& d : dates()) {
                if (!win || !d || !d->isVisible() || !d->isEnabled())
                    continue;
                const QString name = QStringLiteral("%1 %2").arg(win->objectName(), d->objectName());
                QLineEdit* box = testsupport::boxOf(d);
                script->clearRecords();
                for (int i = 0; i < 60 && win && QApplication::focusWidget() && QApplication::focusWidget() != box; ++i)
                    clerksteps::key(Qt::Key_Tab);
                QAbstractButton* commit = nullptr;
                for (QWidget* up = d->parentWidget(); win && up && !commit && up != win->parentWidget();
                     up = up->parentWidget())
                    for (QAbstractButton* b : up->findChildren<QAbstractButton*>())
                        if (!commit && b->isVisible() && b->isEnabled() && captions.contains(b->text()))
                            commit = b;
                if (!win || QApplication::focusWidget() != box || !script->shownTexts().isEmpty() || !commit)
                    continue;
                ++boxes;
                QList<std::pair<QPointer<Nedo>, QString>> kept;
                for (const QPointer<Nedo>& n : dates())
                    kept.append({ n, n->text() });
                clerksteps::type(outside);
                // The button reached by Tab and pressed by Enter, keys whose steps end before the
                // key returns: what they posted is done, nothing of the window system's is read.
                QStringList shown;
                QTimer answer;
                answer.setInterval(20);
                connect(&answer, &QTimer::timeout, this, [&] {
                    QWidget* modal = testsupport::answerableModal();
                    if (auto* message = qobject_cast<QMessageBox*>(modal)) {
                        shown << message->text().replace(u'\n', u' ');
                        QTest::keyClick(message, Qt::Key_Return);
                    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                        shown << QStringLiteral("(%1)").arg(dialog->windowTitle());
                        dialog->reject();
                    }
                });
                script.reset();
                answer.start();
                for (int i = 0; i < 60 && win && shown.isEmpty() && QApplication::focusWidget() != commit; ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QCoreApplication::sendPostedEvents();
                }
                if (win && shown.isEmpty() && QApplication::focusWidget() == commit) {
                    QTest::keyClick(commit, Qt::Key_Return);
                    QCoreApplication::sendPostedEvents();
                }
                answer.stop();
                QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : main->focusWidget();
                Nedo* target = nullptr;
                for (const QPointer<Nedo>& n : dates())
                    if (to && to == testsupport::boxOf(n))
                        target = n;
                const QString told = name + QStringLiteral(": ") + shown.join(QLatin1Char('|'));
                if (!win || shown.isEmpty() || shown.first().startsWith(u'(') || !target) {
                    if (!shown.isEmpty())
                        elsewhere << told + QStringLiteral(" -> ")
                                + (to && to->parentWidget() ? to->parentWidget()->objectName() : QStringLiteral("nothing"));
                } else {
                    swept << told + QStringLiteral(" -> ") + target->objectName();
                    // Headless the window comes back only when told; a real screen's window
                    // manager may have handed the keyboard back already, and the date typed must
                    // replace the text all the same.
                    if (main->isActiveWindow() && !testsupport::onRealScreen())
                        faults << told + QStringLiteral(": the window had the keyboard back at once");
                    else if (main->isActiveWindow())
                        ++backAtOnce;
                    typedahead::typeBeforeTheWindowComesBack(main->windowHandle(), next);
                    const QString before = target->text();
                    if (!testsupport::onRealScreen())
                        main->activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(main, testsupport::kWindowManagerMs));
                    settle();
                    if (before != next || target->text() != next)
                        faults << QStringLiteral("%1: %2 took %3, %4 once the window was back")
                                      .arg(told, target->objectName(), before, target->text());
                }
                script = std::make_unique<ui::TestScript>();
                if (!main->isActiveWindow()) {
                    main->activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(main, testsupport::kWindowManagerMs));
                }
                testsupport::withDialogsCancelled([&] {
                    for (const auto& [n, text] : kept)
                        if (n && n->text() != text)
                            n->setText(text);
                });
                script->clearRecords();
            }
            testsupport::withDialogsCancelled([&] { testsupport::closeOpenedWindows(main); });
        }
        qInfo().noquote() << backAtOnce << "windows had the keyboard back before the date was typed";
        qInfo().noquote() << windows << "windows with date boxes," << boxes << "date boxes given a date outside the year and their"
                          << "window's button;" << swept.size() << "refusals put the clerk in a date box:\n"
                          << swept.join(QLatin1Char('\n')) << "\n" << elsewhere.size()
                          << "messages left him elsewhere:\n" << elsewhere.join(QLatin1Char('\n'));
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(swept.size() >= (testsupport::onRealScreen() ? 5 : 50), qPrintable(swept.join(QLatin1Char('\n'))));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 of %2 boxes").arg(faults.size()).arg(swept.size())));
    }

    void entryRoadStoresWhatWasTyped_data()
    {
        QTest::addColumn<bool>("ahead");
        QTest::addColumn<int>("road"); // its place in roads()
        const QList<Road>& table = roads();
        for (int i = 0; i < table.size(); ++i) {
            QTest::addRow("%s, typed slowly", table.at(i).name) << false << i;
            QTest::addRow("%s, typed ahead", table.at(i).name) << true << i;
        }
    }
    // Each entry form's road from its command's key to its save, typed slowly and typed ahead:
    // the rows worked out for it are stored either way, nothing else is said than its own words,
    // and the company is then put back as the roads found it.
    void entryRoadStoresWhatWasTyped()
    {
        QFETCH(bool, ahead);
        QFETCH(int, road);
        const Road& r = roads().at(road);
        const auto putBack = qScopeGuard([this] {
            testsupport::withDialogsCancelled([this] { testsupport::closeOpenedWindows(main); });
            restoreMasters();
        });
        QList<Key> keys = commandKeys(*main, QString::fromLatin1(r.command));
        keys += r.keys;
        QVERIFY(typeRoad(ahead, keys));
        QCOMPARE(script->shownTexts().join(QLatin1Char('\n')), r.said.join(QLatin1Char('\n')));
        QCOMPARE(added(QString::fromLatin1(r.stored)).join(QLatin1Char('\n')), r.rows.join(QLatin1Char('\n')));
    }

    void focusStaysWhereTheKeysLeftIt_data()
    {
        QTest::addColumn<int>("road");
        const QList<Road>& table = roads();
        for (int i = 0; i < table.size(); ++i)
            QTest::addRow("%s", table.at(i).name) << i;
    }
    // Each road up to its save key, typed slowly and then typed ahead: once what the window
    // queued meanwhile (a timer, a queued call, a resize, the window system's activation) has
    // run, the focus is where the slow way left it, on the same cell of a grid and with the same
    // text in it; so the save key, or the next key, lands there either way.
    void focusStaysWhereTheKeysLeftIt()
    {
        QFETCH(int, road);
        const Road& r = roads().at(road);
        QList<Key> keys = commandKeys(*main, QString::fromLatin1(r.command));
        keys += r.keys;
        keys.removeLast();
        const auto whereTheFocusIs = [] {
            QWidget* control = clerksteps::focusedControl();
            QString place = focusName();
            for (QWidget* w = control; w; w = w->parentWidget())
                if (auto* g = qobject_cast<FlexGrid*>(w); g && !qobject_cast<Pikro*>(g->parentWidget())) {
                    place += QStringLiteral(" at %1,%2").arg(g->row()).arg(g->col());
                    break;
                }
            if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                place += QStringLiteral(" \"%1\"").arg(box->text());
            return place;
        };
        QStringList places;
        for (bool ahead : { false, true }) {
            QVERIFY(typeRoad(ahead, keys));
            settle();
            places << whereTheFocusIs();
            testsupport::withDialogsCancelled([this] { testsupport::closeOpenedWindows(main); });
            restoreMasters();
            script->clearRecords();
            init();
        }
        QCOMPARE(places.at(1), places.at(0));
    }

    void voucherFirstLineTypedAhead_data() { addWays(); }
    // F5, the type, the date kept, the proposed Dr, "Sohan" and Enter: the line reads Dr | Sohan
    // Lal with the focus in its amount, however fast the keys came while the window opened.
    void voucherFirstLineTypedAhead()
    {
        QFETCH(bool, ahead);
        QVERIFY(
            typeRoad(ahead, { press(Qt::Key_F5), text("Journal"), enter(), enter(), enter(), text("Sohan"), enter() }));
        auto* form = qobject_cast<frmAc_Voucher*>(ui::FormRegistry::find(QStringLiteral("frmAc_Voucher")));
        QVERIFY(form);
        QCOMPARE(form->strVoucherTypeID->text(), QStringLiteral("Journal"));
        QCOMPARE(form->fGrid->textMatrix(1, 0), QStringLiteral("Dr"));
        QCOMPARE(form->fGrid->textMatrix(1, 1), QStringLiteral("Sohan Lal"));
        QCOMPARE(focusName(), QStringLiteral("nedoAmount"));
        QCOMPARE(script->shownTexts(), QStringList());
    }
};

TEJORA_TEST(tst_clerkTypedAhead)

#include "tst_clerkTypedAhead.moc"
