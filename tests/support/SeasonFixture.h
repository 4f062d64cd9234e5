#pragma once
// A small season company for the report tests, made on the company objADO points at (the
// program's schema already in it, financial year 2024-25). Masters go in as the master tests
// seed them; every other voucher is keyed into its own entry form (typed, or its grid rows put
// as that form's tests put them) and saved with its button, and the general vouchers go through
// the accounting engine's own save (clsAccounts), so the stored rows and the balance buffer are
// what the program writes. Built once per test program (see build()).
//
// Masters
//   Locations (Pather)      Field North, Field South
//   Raw-storage sheds       Shed One, Shed Two (Kachi Bharai)
//   Fuel store              Coal Yard (Jalai Stock); stores items Coal (Ton), Deisel (Ltr)
//   Supplier                Jain Coal Co (Sundry Creditors)
//   Pather agent            Ramesh Agent (Agent Pathers)
//   Pathers (agent Ramesh)  Ram Lal Pather, Shyam Pather, Gopal Pather: brick 500 per 1000, tile 600 per 1000
//   Carriers                Mohan Carrier, Sohan Carrier
//   Unloading agents        Nikasi Agent One 100 per 1000, Nikasi Agent Two 120 per 1000 (Nikasi
//                           Personnel)
//   Pawa types              Double, Single
//   Fuel opening stock      Deisel 500 Ltr at Coal Yard (its opening lot; coal has none)
//   Sale agent              Suresh Broker (Brokers)
//   Parties                 Ram Traders (Ludhiana), Sham & Co (Jalandhar), Sundry Debtors
//   Items                   Brick A 5000/1000, Brick B 4500/1000, Tile T 8000/1000
//   Vehicles                PB10 1234 (tractor, 400 an hour, meter 100), PB10 5678 (truck, 600 an hour,
//                           meter 50), both owned
//   Opening balances        Cash 5000 Dr, State Bank 20000 Dr, Capital A/c 25000 Cr (all others nil)
//
// Moulding, typed into the moulding voucher (rates from the pathers: brick 0.50, tile 0.60 each)
//   ID Date        Location     Pather          Bricks Tiles  Labour
//   1  02-04-2024  Field North  Ram Lal Pather    1000   200   620.00
//                               Shyam Pather       800     0   400.00
//   2  20-04-2024  Field South  Gopal Pather      1200   300   780.00
//   3  10-05-2024  Field North  Ram Lal Pather     900   100   510.00
//                               Shyam Pather      1000     0   500.00
//   Moulded: 4900 bricks, 600 tiles (April 3000 / 500, May 1900 / 100); labour 2810.00
//
// Waste, 22-04-2024 at Field North: Ram Lal Pather 100 bricks at 500/1000 = 50.00, his labour,
// debited to Labour A/c
//
// Carrying (carrier rate 450 per 1000 at each ground)
//   05-04-2024  Field North -> Shed One  Ram Lal Pather  Mohan Carrier  1000 bricks, 200 tiles
//   22-04-2024  Field South -> Shed Two  Gopal Pather    Sohan Carrier  1000 bricks
//   Carrier earns 450 + 90 and 450; the pather his rate on carried items, 500 + 120 and 500;
//   all debited to Labour A/c (no labour heads set up, moulding paid on carried bricks)
//
// Loading into the kiln: 26-04-2024 Shed One 2500 bricks, chakka 1; 12-05-2024 Shed Two 1500
// bricks, chakka 2
//
// Firing: 28-04-2024 6 lines, 14-05-2024 4 lines
//
// Unloading, first step: 08-05-2024 Brick A 2400 out of Shed One's gher
//
// Orders: 18-04-2024 Ram Traders Brick A 3000 at 5000 per 1000 = 15000;
//         05-05-2024 Sham & Co Tile T 1000 at 8000 per 1000 = 8000
//
// Sale bills, typed into the sale voucher (item rate as proposed, freight per thousand by city:
// Ludhiana 600, Jalandhar 800)
//   No Date        Party / City            Item     Qty   Gross  Freight    Net  Cash
//   1  25-04-2024  Ram Traders / Ludhiana  Brick A  2000  10000     1200  11200  5000
//   2  15-05-2024  Sham & Co / Jalandhar   Tile T    500   4000      400   4400     0
//   Billed: gross 14000, freight 1600, net 15600; cash received 5000
//
// Purchase, typed into the purchase voucher
//   Bill JC-1 08-04-2024  Jain Coal Co: Coal 10 Ton at 5500 = 55000, freight included, no tax,
//   unloaded at Coal Yard
//
// Raw earth, 03-04-2024 from Khet A (carrier charge 450, loading 120 a load)
//   Challan 11  PB10 5678  Clay 300 ft  to Field North, loaded by PB10 1234
//   Challan 12  PB10 5678  Clay 300 ft  to Field South, loaded by PB10 1234
//
// Accessory issue, 02-04-2024: Sancha 3 to Ram Lal Pather (Sancha 10 and Tarpal 5 in stock)
//
// Material issue, 14-04-2024: Coal 4 Ton to Ramesh Agent for the kiln (no rate)
//
// Hourly vehicle work, 12-04-2024, on the day form
//   PB10 1234  meter 100 -> 106  6 h x 400 = 2400
//   PB10 5678  meter  50 ->  53  3 h x 600 = 1800
//
// Cash vouchers, typed into their forms
//   Receipt 1     20-05-2024  from Ram Traders 3000 in cash, discount 200
//   Payment 1     25-05-2024  to Mohan Carrier 700 in cash
//   Cash return 1 28-05-2024  to Sham & Co 400
//
// General vouchers (ID = number within the season)
//   1 Payment 06-04-2024  Ram Lal Pather Dr 1500        / Cash Cr 1500
//   2 Receipt 10-04-2024  Cash Dr 4000                  / Ram Traders Cr 4000
//   3 Journal 15-04-2024  Ram Traders Dr 12000          / Sale A/c Cr 12000
//   4 Payment 02-05-2024  Diesel A/c Dr 2500            / State Bank Cr 2500
//   5 Receipt 12-05-2024  State Bank Dr 6000            / Sham & Co Cr 6000
//   6 Journal 20-05-2024  Sham & Co Dr 9000             / Sale A/c Cr 9000
//   7 Payment 31-05-2024  Labour A/c Dr 1200, Shyam Pather Dr 800 / Cash Cr 2000
//
// Closing balances on 31-05-2024: Cash 12400 Dr (5000 + 4000 - 1500 - 2000 + 5000 + 3000 - 700 - 400),
// State Bank 23500 Dr, Sale A/c 35000 Cr, Freight A/c 1600 Cr, Ram Traders 11000 Dr,
// Sham & Co 7800 Dr, Ram Lal Pather 830 Dr, Shyam Pather 800 Dr, Gopal Pather 500 Cr,
// Mohan Carrier 160 Dr, Sohan Carrier 450 Cr, Diesel A/c 2500 Dr, Labour A/c 3360 Dr,
// Discount 200 Dr, Purchase A/c 55000 Dr, Jain Coal Co 55000 Cr, Capital A/c 25000 Cr;
// trial balance 117550 each side.
//
// June 1-15, keyed into the date-wise forms
//
// Date-wise carrying (carrier 450 per 1000 on bricks and tiles alike, no kat, no carrier agent;
// the pather his rate on carried items; all debited to Labour A/c)
//   Date        Carrier        Ground       Pather          Shed      Bricks Tiles  Carrier  Pather
//   03-06-2024  Mohan Carrier  Field North  Ram Lal Pather  Shed One     800   100   405.00  460.00
//               Sohan Carrier  Field South  Gopal Pather    Shed Two     200   100   135.00  160.00
//   05-06-2024  Mohan Carrier  Field North  Shyam Pather    Shed One    1000     0   450.00  500.00
//   Pawa line of 03-06-2024: 1 Shed One Double 4000, chappa 2
//   Carried 2000 bricks, 200 tiles; carriers 990.00, pathers 1120.00
//
// Date-wise firing, fuel from Coal Yard (the lot as the form finds it)
//   02-06-2024  Double 3 lines  Shed One  Coal    lot: purchase bill 1 (JC-1)  Running
//               Single 2 lines  Shed One  Deisel  lot: opening stock           Running
//   09-06-2024  Double 4 lines  Shed Two  Coal    lot: purchase bill 1 (JC-1)  Finished
//   The coal lot ends finished, the diesel lot open.
//
// Loading: 06-06-2024 Shed One 200 bricks, chakka 3; 07-06-2024 Shed One 100 bricks 300 tiles,
// chakka 4; 08-06-2024 Shed Two 100 tiles, chakka 5
//
// Unloading, first step, 10-06-2024: Brick B 1500 out of Shed Two's gher, Tile T 300 out of
// Shed One's
//
// Unloading, second step (chakka-wise heaps; the labourers paid qty x rate / 1000, debited to
// Labour A/c)
//   No Date        Item     Gher      Heaps             Total  Labourer          Qty  Rate  Amount
//   1  11-06-2024  Brick A  Shed One  1: 1200, 2: 800   2000  Nikasi Agent One 2000   100  200.00
//   2  12-06-2024  Brick B  Shed Two  2: 1000, 3: 500   1500  Nikasi Agent One 1000   100  100.00
//                                                              Nikasi Agent Two  500   120   60.00
//   3  12-06-2024  Tile T   Shed One  3: 300             300  Nikasi Agent Two  300   120   36.00
//   Pawa line of 11-06-2024: 1 Shed One Double 2000
//   Chakkas hold: 1 Brick A 1200; 2 Brick A 800, Brick B 1000; 3 Brick B 500, Tile T 300
//
// Stock after 15-06-2024, stage by stage
//   On the grounds (moulded - waste - carried): Field North 800 bricks (Shyam Pather's), Field
//     South 200 tiles (Gopal Pather's)
//   In the sheds (carried - loaded): Shed One 2800 - 2800 bricks, 300 - 300 tiles: nil; Shed Two
//     1200 - 1500 bricks: 300 short, 100 - 100 tiles: nil
//   Loaded into the kiln: 4300 bricks, 400 tiles (chakkas 1 2500; 2 1500; 3 200; 4 100 + 300
//     tiles; 5 100 tiles)
//   Out of the kiln, first step: Brick A 2400, Brick B 1500, Tile T 300; of these heaped (second
//     step): Brick A 2000, Brick B 1500, Tile T 300
//   Sold: Brick A 2000, Tile T 500 (billed before the heaps, without chakkas)
//
// Closing balances after June 15: Cash 12400 Dr, State Bank 23500 Dr, Sale A/c 35000 Cr,
// Freight A/c 1600 Cr, Ram Traders 11000 Dr, Sham & Co 7800 Dr, Ram Lal Pather 370 Dr
// (830 - 460), Shyam Pather 300 Dr (800 - 500), Gopal Pather 660 Cr (500 + 160), Mohan Carrier
// 695 Cr (160 Dr - 405 - 450), Sohan Carrier 585 Cr (450 + 135), Nikasi Agent One 300 Cr,
// Nikasi Agent Two 96 Cr, Diesel A/c 2500 Dr, Labour A/c 5866 Dr (3360 + 990 + 1120 + 396),
// Discount 200 Dr, Purchase A/c 55000 Dr, Jain Coal Co 55000 Cr, Capital A/c 25000 Cr; trial
// balance 118936 each side.
//
// June 16-20 (tests/support/season/Sales.h): sale bill 3 moves D'Souza Bros 15300 Dr, Sale A/c
// to 48500 Cr, Freight A/c to 3400 Cr; trial balance 134236 each side. After the extra charge of
// 26-07-2024 (season/Debtors.h): Ram Traders 11250 Dr, Freight A/c 3650 Cr; trial balance 134486
// each side. After the vehicles' vouchers of 02-04 September (season/Vehicles.h): Cash 13900 Dr,
// Ram Traders 8250 Dr, Diesel A/c 3500 Dr, Other Vehicle Expenses 500 Dr; trial balance still
// 134486 each side. After the truck's bill of 08-10-2024 (season/SaleBook.h): Sham & Co 13600 Dr,
// Sale A/c 53500 Cr, Freight A/c 4450 Cr; trial balance 140286 each side. Moulding, loading, firing, orders,
// issues, raw earth, unloading's first step and own vehicles' work move no ledger (no pathai
// link method, no labour heads, no hire ledgers).

#include "accounts/VoucherPosting.h"
#include "accounts/clsAccounts.h"
#include "accounts/frmCashReturn.h"
#include "accounts/frmPaymentVoucher.h"
#include "accounts/frmReceiptVoucher.h"
#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DetailGrid.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "production/frmBharai.h"
#include "production/frmEnterWaste.h"
#include "production/frmJalaiVoucher.h"
#include "production/frmJalaiVoucherNew.h"
#include "production/frmKachiDhuhai.h"
#include "production/frmKachiDhuhaiMethod2.h"
#include "production/frmNikasi.h"
#include "production/frmNikasiStep1.h"
#include "production/frmRecordPathai.h"
#include "purchases/frmHourlyBasisVehicleTransaction.h"
#include "purchases/frmIssueMiscItems.h"
#include "purchases/frmMaterialIssueVoucher.h"
#include "purchases/frmMitti_Master.h"
#include "purchases/frmPurchaseVoucher.h"
#include "sales/frmBookOrders.h"
#include "sales/frmSaleVoucher.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestUser.h"
#include "tests/support/season/FinishedStock.h"
#include "tests/support/season/Firing.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLockFile>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <exception>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace testsupport {

// Additions of the report areas, each in its own dates (tests/support/season/).
void seasonLabour();
void seasonDebtors();
void seasonVehicles();
void seasonSaleBook();

struct SeasonFixture {
    static QDate seasonStart() { return QDate(2024, 4, 1); }
    static QDate seasonEnd() { return QDate(2024, 5, 31); }

    // Builds the whole season on objADO's company. The first build is kept as a template: every
    // later build copies it over the company (a fresh copy each time, so what one test saves never
    // reaches the next) and leaves the session as a build leaves it. The template is shared by
    // the processes of one test program (each test class runs in its own): the first to build
    // leaves it beside the program, the others wait for it and copy it; a program built anew
    // builds its season anew.
    static void build()
    {
        if (copyTemplate())
            return;
        SharedTemplate shared;
        if (shared.load() && copyTemplate())
            return;
        const KeepAsTemplate keep(&shared);
        InstallBalanceRefresh();
        objADO->OpenConnection();
        db::Connection& cn = objADO->CmnConection();
        masters(cn);
        CreateBuffers(QStringLiteral("All"));
        generalVouchers();
        logInWithEntryRights();
        moulding();
        waste();
        carrying();
        loading();
        firing();
        unloading();
        orders();
        saleBills();
        cashVouchers();
        purchases();
        vehicleWork();
        issues();
        rawEarth();
        accessories();
        juneCarrying();
        juneFiring();
        juneLoading();
        juneUnloading();
        seasonLabour();
        season::finishedStock();
        season::Firing::build();
        juneSales();
        seasonDebtors();
        seasonVehicles();
        seasonSaleBook();
    }

    struct Template {
        QTemporaryDir dir;
        QString file;
        QDate workingDate;
    };
    static std::unique_ptr<Template>& kept()
    {
        static std::unique_ptr<Template> t;
        return t;
    }
    // Only a company in clear is kept: a keyed copy would need the key to be read back.
    static bool keepable() { return objADO->DbPassword.isEmpty(); }

    // The template of the program's other processes: <program>.season-<size>-<time>.mdb beside
    // the program, with its working date in a file of the same name and ".date". While it lives
    // it holds the lock under which one process builds the template and the others wait.
    class SharedTemplate {
    public:
        SharedTemplate()
        {
            const QFileInfo program(QCoreApplication::applicationFilePath());
            m_prefix = program.fileName() + QStringLiteral(".season-");
            m_file = program.absolutePath() + QLatin1Char('/') + m_prefix
                + QStringLiteral("%1-%2.mdb").arg(program.size()).arg(program.lastModified().toMSecsSinceEpoch());
            m_lock = std::make_unique<QLockFile>(m_file + QStringLiteral(".lock"));
            m_lock->setStaleLockTime(10 * 60 * 1000); // a slow build is no stale one; a dead builder is
        }
        // Waits for a build another process may be making; true when the template was there
        // and is now this process's own.
        bool load()
        {
            if (!keepable() || !m_lock->tryLock(15 * 60 * 1000))
                return false;
            QFile dateFile(m_file + QStringLiteral(".date"));
            if (!QFileInfo::exists(m_file) || !dateFile.open(QIODevice::ReadOnly))
                return false;
            const QDate workingDate = QDate::fromString(QString::fromLatin1(dateFile.readAll()).trimmed(), Qt::ISODate);
            if (!workingDate.isValid())
                return false;
            auto t = std::make_unique<Template>();
            t->file = m_file;
            t->workingDate = workingDate;
            kept() = std::move(t);
            return true;
        }
        // Leaves the kept template for the program's other processes (a failure only costs them
        // a build of their own) and drops those of earlier builds of the program.
        void publish(const Template& t)
        {
            QDir folder = QFileInfo(m_file).absoluteDir();
            for (const QString& old : folder.entryList({ m_prefix + QLatin1Char('*') }, QDir::Files))
                if (!old.endsWith(QLatin1String(".lock")))
                    folder.remove(old);
            QFile date(m_file + QStringLiteral(".date"));
            const QString part = m_file + QStringLiteral(".part");
            QFile::remove(part);
            if (!date.open(QIODevice::WriteOnly) || date.write(t.workingDate.toString(Qt::ISODate).toLatin1()) < 0
                || !date.flush() || !QFile::copy(t.file, part)
                || std::rename(QFile::encodeName(part), QFile::encodeName(m_file)) != 0)
                QFile::remove(part);
        }

    private:
        QString m_prefix;
        QString m_file;
        std::unique_ptr<QLockFile> m_lock;
    };

    // Keeps the company as build() leaves it, unless the build failed.
    struct KeepAsTemplate {
        SharedTemplate* shared = nullptr;
        const int failures = std::uncaught_exceptions();
        explicit KeepAsTemplate(SharedTemplate* s)
            : shared(s)
        {
        }
        ~KeepAsTemplate()
        {
            if (std::uncaught_exceptions() > failures || kept() || !keepable())
                return;
            auto t = std::make_unique<Template>();
            t->file = t->dir.filePath(QStringLiteral("Season.mdb"));
            t->workingDate = datWorkingDate;
            try {
                objADO->CmnConection().backupTo(t->file);
                if (shared)
                    shared->publish(*t);
                kept() = std::move(t);
            } catch (...) {
            }
        }
    };

    // The kept season copied page by page into objADO's open company, which every other
    // connection to the file then reads; the buffers rebuilt and the clerk logged in again.
    static bool copyTemplate()
    {
        if (!kept() || !keepable())
            return false;
        InstallBalanceRefresh();
        objADO->OpenConnection();
        db::Connection source;
        source.open(kept()->file);
        sqlite3_backup* copy = sqlite3_backup_init(objADO->CmnConection().handle(), "main", source.handle(), "main");
        if (!copy)
            throw std::runtime_error("season template not copied");
        const int rc = sqlite3_backup_step(copy, -1);
        sqlite3_backup_finish(copy);
        if (rc != SQLITE_DONE)
            throw std::runtime_error("season template not copied");
        objADO->CmnConection().bumpChangeCounter();
        CreateBuffers(QStringLiteral("All"));
        logInWithEntryRights();
        datWorkingDate = kept()->workingDate;
        blnUseChakka = false;
        return true;
    }

    static void masters(db::Connection& cn)
    {
        auto exec = [&cn](const char* sql, const QVariantList& p = {}) { cn.execute(QLatin1String(sql), p); };
        for (const char* loc : { "Field North", "Field South" })
            exec("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES (?, 'Pather')",
                { QLatin1String(loc) });
        exec("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Coal Yard', 'Jalai Stock')");
        exec("INSERT OR IGNORE INTO ItemMaster (strItemNameOther, strNickName, strUOM) VALUES ('Coal', 'CL', 'Ton'), "
             "('Deisel', 'DS', 'Ltr')");
        exec("INSERT INTO ItemMaster_OpnStock (strItemNameOther, strLocationName, numOpeningStock) VALUES ('Deisel', "
             "'Coal Yard', 500)");
        exec("INSERT INTO PawaMaster (strPawaName) VALUES ('Double'), ('Single')");
        exec("INSERT INTO Mitti_Location (strLocationName) VALUES ('Khet A')");
        exec("INSERT OR IGNORE INTO Material_Type (strMaterialType) VALUES ('Clay')");
        exec("INSERT INTO AccessoryMaster (strAccessoryName, numTotalQtyAvailable) VALUES ('Sancha', 10), "
             "('Tarpal', 5)");
        for (const char* shed : { "Shed One", "Shed Two" })
            exec("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES (?, 'Kachi Bharai')",
                { QLatin1String(shed) });
        exec("INSERT OR IGNORE INTO UoM (strUoM) VALUES ('Nos')");
        exec("INSERT INTO FinishedItems_Master (strItemName, strCategory, numSaleRate, numSaleRatePerUnits, strUoM, "
             "strNickName) VALUES ('Brick A', 'Brik', 5000, 1000, 'Nos', 'BA'), ('Brick B', 'Brik', 4500, 1000, "
             "'Nos', 'BB'), ('Tile T', 'Tile', 8000, 1000, 'Nos', 'TT')");
        exec("INSERT OR IGNORE INTO Cities (strCity, strNickName, numDistance, strFreightBase, numFreightRate) VALUES "
             "('Ludhiana', 'LDH', 15, 'Per Thousand', 600), ('Jalandhar', 'JAL', 40, 'Per Thousand', 800)");
        exec("INSERT OR IGNORE INTO Ac_VoucherTypes (strVoucherTypeID) VALUES ('Payment'), ('Receipt'), ('Journal')");

        auto ledger = [&cn](const QString& name, const QString& group, double opening = 0,
                          const QString& side = QStringLiteral("Dr"), const QString& city = {}) {
            cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                      "numOpeningBalance, strDrCr, datDate, strCity) VALUES (?, ?, ?, ?, ?, ?)"),
                { name, group, opening, side, seasonStart(), city.isEmpty() ? QVariant() : QVariant(city) });
        };
        ledger(QStringLiteral("Cash"), QStringLiteral("Cash in Hand"), 5000);
        ledger(QStringLiteral("State Bank"), QStringLiteral("Bank Accounts"), 20000);
        ledger(QStringLiteral("Capital A/c"), QStringLiteral("Capital Account"), 25000, QStringLiteral("Cr"));
        ledger(QStringLiteral("Sale A/c"), QStringLiteral("Sale Accounts"), 0, QStringLiteral("Cr"));
        ledger(QStringLiteral("Diesel A/c"), QStringLiteral("Direct Expenses"));
        // The ledgers a purchase bill moves, and a supplier.
        ledger(QStringLiteral("Purchase A/c"), QStringLiteral("Purchase Accounts"));
        ledger(QStringLiteral("VAT on Purchase A/c"), QStringLiteral("Duties and Taxes"));
        ledger(QStringLiteral("CST on Purchase A/c"), QStringLiteral("Duties and Taxes"));
        ledger(QStringLiteral("Loading Charges"), QStringLiteral("Direct Expenses"));
        ledger(QStringLiteral("Jain Coal Co"), QStringLiteral("Sundry Creditors"), 0, QStringLiteral("Cr"));
        // The ledgers a sale bill moves.
        ledger(QStringLiteral("Freight A/c"), QStringLiteral("Direct Income"), 0, QStringLiteral("Cr"));
        ledger(QStringLiteral("VAT on Sale A/c"), QStringLiteral("Duties and Taxes"), 0, QStringLiteral("Cr"));
        ledger(QStringLiteral("CST on Sale A/c"), QStringLiteral("Duties and Taxes"), 0, QStringLiteral("Cr"));
        ledger(QStringLiteral("Discount"), QStringLiteral("Indirect Expenses"));
        ledger(QStringLiteral("Deisel A/c"), QStringLiteral("Direct Expenses"));
        ledger(QStringLiteral("Other Vehicle Expenses"), QStringLiteral("Direct Expenses"));
        ledger(QStringLiteral("Labour A/c"), QStringLiteral("Indirect Expenses"));
        ledger(QStringLiteral("Ramesh Agent"), QStringLiteral("Agent Pathers"));
        ledger(QStringLiteral("Nikasi Agent One"), QStringLiteral("Nikasi Personnel"));
        ledger(QStringLiteral("Nikasi Agent Two"), QStringLiteral("Nikasi Personnel"));
        exec("UPDATE Ac_LedgerMaster SET numLabourRate = 100, numPerItems = 1000 WHERE strLedgerName = 'Nikasi "
             "Agent One'");
        exec("UPDATE Ac_LedgerMaster SET numLabourRate = 120, numPerItems = 1000 WHERE strLedgerName = 'Nikasi "
             "Agent Two'");
        ledger(QStringLiteral("Mohan Carrier"), QStringLiteral("Carrier"));
        ledger(QStringLiteral("Sohan Carrier"), QStringLiteral("Carrier"));
        ledger(QStringLiteral("Suresh Broker"), QStringLiteral("Brokers"));
        ledger(QStringLiteral("Ram Traders"), QStringLiteral("Sundry Debtors"), 0, QStringLiteral("Dr"),
            QStringLiteral("Ludhiana"));
        ledger(QStringLiteral("Sham & Co"), QStringLiteral("Sundry Debtors"), 0, QStringLiteral("Dr"),
            QStringLiteral("Jalandhar"));
        for (const char* pather : { "Ram Lal Pather", "Shyam Pather", "Gopal Pather" }) {
            ledger(QLatin1String(pather), QStringLiteral("Pather"));
            exec("UPDATE Ac_LedgerMaster SET strContracterName = 'Ramesh Agent', numBrikP_Rate = 500, "
                 "numBrikP_RatePerItems = 1000, numTileP_Rate = 600, numTileP_RatePerItems = 1000 WHERE "
                 "strLedgerName = ?",
                { QLatin1String(pather) });
        }
        exec("INSERT INTO VehicleMaster (strVehicleNo, strNickName, strType, numHourRate, numOpeningReading) VALUES "
             "('PB10 1234', 'TR', 'Tractor', 400, 100), ('PB10 5678', 'TK', 'Truck', 600, 50)");
        exec("INSERT INTO KachiDhuhaiRates VALUES ('Mohan Carrier', 'Field North', 450, 1000), ('Sohan Carrier', "
             "'Field South', 450, 1000)");
        exec("INSERT INTO Mitti_Charges_Details VALUES ('PB10 5678', 'Khet A', 450, 0), ('PB10 1234', 'Khet A', 0, "
             "120)");
    }

    // One general voucher saved as the voucher form saves it; lines "D:ledger:amount" or
    // "C:ledger:amount" in grid order.
    static void voucher(qint64 id, const QString& type, const QDate& date, const QStringList& lines,
        const QString& naration, const QString& vehicle = {})
    {
        clsAccounts engine;
        engine.CreateBuffer();
        for (const QString& line : lines) {
            const QStringList p = line.split(QLatin1Char(':'));
            EntryRecord rec;
            if (p.at(0) == QLatin1String("D")) {
                rec.strDrSideLgrID = p.at(1);
                rec.numDrAmount = p.at(2).toDouble();
                engine.DoEntry(0, rec, id);
            } else {
                rec.strCrSideLgrID = p.at(1);
                rec.numCrAmount = p.at(2).toDouble();
                engine.DoEntry(1, rec, id);
            }
        }
        VoucherRecord h;
        h.numVoucherID = id;
        h.numVoucherNo = id;
        h.strVoucherTypeID = type;
        h.datVoucherDate = date;
        h.strNaration = naration;
        h.strSaleTransactionID = QStringLiteral("-1");
        h.strVoucherDisplay = QStringLiteral("Dr,Cr");
        h.strVehicleNo = vehicle;
        engine.Voucher(VoucherAction::New, h, 0, true);
    }

    // Opens an entry form as the clerk sees it, at the date given as working date.
    template <class F> static F* openAt(const QDate& date, int width = 900, int height = 640)
    {
        datWorkingDate = date;
        auto* form = new F();
        form->resize(width, height);
        form->show();
        qApp->setActiveWindow(form);
        form->Form_Activate();
        QApplication::processEvents();
        return form;
    }

    // Saves with the form's button; any message shown meanwhile but the one the form is known
    // to end its save with stops the build.
    static void saveAndClose(QWidget* form, QPushButton* save, const ui::TestScript& script, const char* what,
        const QString& saidOnSave = {})
    {
        QTest::mouseClick(save, Qt::LeftButton);
        QApplication::processEvents();
        QString shown;
        for (const auto& box : script.shown())
            if (box.text != saidOnSave && shown.isEmpty())
                shown = box.text;
        delete form;
        if (!shown.isEmpty())
            throw std::runtime_error((QLatin1String(what) + QStringLiteral(" not saved: ") + shown).toStdString());
    }

    // A receipt, a payment and a cash return, each typed into its own cash voucher.
    static void cashVouchers()
    {
        {
            ui::TestScript script;
            auto* f = openAt<frmReceiptVoucher>(QDate(2024, 5, 20), 700, 600);
            typeInto(f->strCrSideLgrID, QStringLiteral("Ram Traders"), Qt::Key_Tab);
            typeInto(f->numAmount, QStringLiteral("3000"), Qt::Key_Tab);
            typeInto(f->numDiscount, QStringLiteral("200"), Qt::Key_Tab);
            typeInto(f->strDrSideLgrID, QStringLiteral("Cash"), Qt::Key_Tab);
            saveAndClose(f, f->cmdSave, script, "receipt");
        }
        {
            ui::TestScript script;
            auto* f = openAt<frmPaymentVoucher>(QDate(2024, 5, 25), 700, 600);
            typeInto(f->strDrSideLgrID, QStringLiteral("Mohan Carrier"), Qt::Key_Tab);
            typeInto(f->numAmount, QStringLiteral("700"), Qt::Key_Tab);
            typeInto(f->strCrSideLgrID, QStringLiteral("Cash"), Qt::Key_Tab);
            saveAndClose(f, f->cmdSave, script, "payment");
        }
        {
            ui::TestScript script;
            auto* f = openAt<frmCashReturn>(QDate(2024, 5, 28), 700, 600);
            typeInto(f->strDrSideLgrID, QStringLiteral("Sham & Co"), Qt::Key_Tab);
            typeInto(f->numAmount, QStringLiteral("400"), Qt::Key_Tab);
            saveAndClose(f, f->cmdSave, script, "cash return");
        }
    }

    static void choose(QComboBox* list, const QString& entry)
    {
        const int i = list->findText(entry);
        list->setCurrentIndex(i);
        emit list->activated(i);
    }

    // One purchase bill of coal for the firing, its lines put into the grid as the purchase
    // tests put them, freight included, no tax, unloaded at the coal yard.
    static void purchases()
    {
        ui::TestScript script;
        auto* form = openAt<frmPurchaseVoucher>(QDate(2024, 4, 8), 1100, 650);
        typeInto(form->strBillNo, QStringLiteral("JC-1"));
        typeInto(form->strSupplierName, QStringLiteral("Jain Coal Co"));
        putRows(form->fGrid_DSFOE, { { "1", "Coal", "10", "Ton", "5500", "55000.00" } });
        form->GI_Change();
        choose(form->strFreightType, QStringLiteral("Included"));
        choose(form->strTaxType, QStringLiteral("NA"));
        form->CalculateBillAmounts();
        form->strUnloadLocation->setText(QStringLiteral("Coal Yard"));
        saveAndClose(form, form->cmdSave, script, "purchase bill");
    }

    // One day of hourly vehicle work: the day typed into the date box, the rows put into the
    // grid as the vehicle-work tests put them (vehicle, old and new reading, hours, rate, amount,
    // remarks, ledger, number).
    static void vehicleWork()
    {
        ui::TestScript script;
        auto* form = openAt<frmHourlyBasisVehicleTransaction>(QDate(2024, 4, 12), 1200, 650);
        typeInto(form->datDate, QStringLiteral("12-04-2024"), Qt::Key_Tab);
        putRows(form->fGrid_DSFOE,
            { { "PB10 1234", "100", "106", "6", "400", "2400", "NA", "NA", "0" },
                { "PB10 5678", "50", "53", "3", "600", "1800", "NA", "NA", "0" } });
        saveAndClose(form, form->cmdSave, script, "vehicle work", QStringLiteral("Saved Successfully."));
    }

    // Coal issued from the store for the firing, its line put into the grid as the issue tests
    // put it.
    static void issues()
    {
        ui::TestScript script;
        auto* form = openAt<frmMaterialIssueVoucher>(QDate(2024, 4, 14), 1100, 650);
        typeInto(form->strIssuedTo, QStringLiteral("Ramesh Agent"));
        putRows(form->fGrid_DSFOE, { { "1", "Issue", "Coal", "4", "Ton", "0", "0", "For The Kiln" } });
        form->ApplyDieselRule();
        saveAndClose(form, form->cmdSave, script, "material issue");
    }

    // Raw earth carried from the field to the moulding grounds: two loads on one voucher, put
    // into the grid as the raw-earth tests put them.
    static void rawEarth()
    {
        ui::TestScript script;
        auto* form = openAt<frmMitti_Master>(QDate(2024, 4, 3), 1100, 650);
        typeInto(form->strLocationFrom, QStringLiteral("Khet A"));
        putRows(form->fGrid_DSFOE,
            { { "PB10 5678", "Clay", "9 Am", "300", "11", "Field North", "PB10 1234", "NA", "450", "120" },
                { "PB10 5678", "Clay", "2 Pm", "300", "12", "Field South", "PB10 1234", "NA", "450", "120" } });
        saveAndClose(form, form->cmdSave, script, "raw-earth voucher");
    }

    // Moulding frames handed to a pather.
    static void accessories()
    {
        ui::TestScript script;
        auto* form = openAt<frmIssueMiscItems>(QDate(2024, 4, 2), 1100, 650);
        typeInto(form->strLedgerName, QStringLiteral("Ram Lal Pather"));
        putRows(form->fGrid_DSFOE, { { "1", "Sancha", "3", "02-04-2024", "NA" } });
        saveAndClose(form, form->cmdSave, script, "accessory issue");
    }

    // Moulded bricks spoilt on the ground, charged back to the pather at his rate.
    static void waste()
    {
        ui::TestScript script;
        auto* form = openAt<frmEnterWaste>(QDate(2024, 4, 22));
        form->strLocationName->setText(QStringLiteral("Field North"));
        typeInto(form->strPatherName, QStringLiteral("Ram Lal Pather"));
        typeInto(form->numTotalBrikWaste, QStringLiteral("100"));
        typeInto(form->numTotalTileWaste, QStringLiteral("0"));
        form->ComputePatherAmounts();
        saveAndClose(form, form->cmdSave, script, "waste voucher");
    }

    // Raw bricks loaded into the kiln from the sheds, one chakka each.
    static void loading()
    {
        load(QDate(2024, 4, 26), "Shed One", "2500", "0", "1");
        load(QDate(2024, 5, 12), "Shed Two", "1500", "0", "2");
    }

    static void load(const QDate& date, const char* shed, const char* briks, const char* tiles, const char* chakka)
    {
        ui::TestScript script;
        auto* form = openAt<frmBharai>(date);
        typeInto(form->strRawStorageLocationID, QLatin1String(shed));
        typeInto(form->numTotalBriksFilled, QLatin1String(briks));
        typeInto(form->numTotalTilesFilled, QLatin1String(tiles));
        typeInto(form->strChakkarNo, QLatin1String(chakka));
        saveAndClose(form, form->cmdSave, script, "loading voucher");
    }

    // Orders booked before the bills, one line each keyed through the grid editor.
    static void orders()
    {
        const struct {
            QDate date;
            const char* party;
            const char* item;
            const char* quantity;
            const char* rate;
        } booked[] = { { QDate(2024, 4, 18), "Ram Traders", "Brick A", "3000", "5000" },
            { QDate(2024, 5, 5), "Sham & Co", "Tile T", "1000", "8000" } };
        for (const auto& o : booked) {
            ui::TestScript script;
            auto* form = openAt<frmBookOrders>(o.date, 900, 700);
            typeInto(form->strLedgerName, QLatin1String(o.party));
            startGrid(form->fGrid_DSFOE, 1, frmBookOrders::colItem);
            typeInto(form->strItemName_DSFOE, QLatin1String(o.item));
            typeInto(form->nedoGrdSrc_DSFOE, QLatin1String(o.quantity));
            typeInto(form->nedoGrdSrc_DSFOE, QLatin1String(o.rate));
            saveAndClose(form, form->cmdSave, script, "order");
        }
    }

    // Moulded bricks carried from the grounds to the sheds, at the carrier's rate for the ground.
    static void carrying()
    {
        const struct {
            QDate date;
            const char* ground;
            const char* pather;
            const char* carrier;
            const char* shed;
            const char* briks;
            const char* tiles;
        } carried[]
            = { { QDate(2024, 4, 5), "Field North", "Ram Lal Pather", "Mohan Carrier", "Shed One", "1000", "200" },
                  { QDate(2024, 4, 22), "Field South", "Gopal Pather", "Sohan Carrier", "Shed Two", "1000", "0" } };
        for (const auto& c : carried) {
            ui::TestScript script;
            auto* form = openAt<frmKachiDhuhai>(c.date);
            typeInto(form->strLocationName, QLatin1String(c.ground));
            typeInto(form->strPatherName, QLatin1String(c.pather));
            typeInto(form->strCarrierName, QLatin1String(c.carrier));
            typeInto(form->strRawStorageLocationID, QLatin1String(c.shed));
            typeInto(form->numTotalBriksBeforeKat, QLatin1String(c.briks));
            typeInto(form->numTotalTilesBeforeKat, QLatin1String(c.tiles));
            saveAndClose(form, form->cmdSave, script, "carrying voucher");
        }
    }

    // Lines fired, one voucher a day.
    static void firing()
    {
        const struct {
            QDate date;
            const char* lines;
        } fired[] = { { QDate(2024, 4, 28), "6" }, { QDate(2024, 5, 14), "4" } };
        for (const auto& d : fired) {
            ui::TestScript script;
            auto* form = openAt<frmJalaiVoucher>(d.date);
            form->numTotalLinesJalied->setText(QLatin1String(d.lines));
            saveAndClose(form, form->cmdSave, script, "firing voucher");
        }
    }

    // Burnt bricks taken out of the kiln (first step), from the shed's gher.
    static void unloading() { unloadStep1(QDate(2024, 5, 8), "BA", "Shed One", "2400"); }

    static void unloadStep1(const QDate& date, const char* item, const char* gher, const char* quantity)
    {
        ui::TestScript script;
        auto* form = openAt<frmNikasiStep1>(date);
        typeInto(form->strItemName, QLatin1String(item));
        typeInto(form->strChakkarNo, QLatin1String(gher));
        form->numTotalNikasi->setText(QLatin1String(quantity));
        saveAndClose(form, form->cmdSave, script, "unloading voucher");
    }

    // ---------------------------------------------------------------------------- June 1-15

    struct CarryLine {
        const char* carrier;
        const char* ground;
        const char* pather;
        int briks;
        int tiles;
        const char* shed;
    };
    struct PawaLine {
        const char* gher;
        const char* type;
        int quantity;
        int chappa;
    };

    // One day of the date-wise carrying: its lines put into the grid as that form's tests put
    // them (the pather's rates from his ledger, the carrier's from the rate table at the save),
    // its pawa lines, saved with its button.
    static void carryDay(const QDate& date, const QList<CarryLine>& lines, const QList<PawaLine>& pawa)
    {
        using F = frmKachiDhuhaiMethod2;
        ui::TestScript script;
        auto* form = openAt<F>(date, 1200, 700);
        typeInto(form->datDate, date.toString(QStringLiteral("dd-MM-yyyy")), Qt::Key_Tab);
        FlexGrid* g = form->fGrid_DSFOE;
        int r = g->fixedRows();
        for (const CarryLine& l : lines) {
            if (g->rows() <= r)
                g->setRows(r + 1);
            const QStringList cells = { QString(), QString(), QLatin1String(l.carrier), QLatin1String(l.ground),
                QLatin1String(l.pather), QString::number(l.briks), QString::number(l.tiles), QStringLiteral("0"),
                QStringLiteral("0"), QString(), QString(), QLatin1String(l.shed) };
            for (int c = 0; c < F::cCount; ++c)
                g->setTextMatrix(r, c, c < cells.size() ? cells[c] : QStringLiteral("0"));
            g->setTextMatrix(r, F::cRemarks, QStringLiteral("NA"));
            const auto rates = objADO->CmnConection().rows(
                QStringLiteral("SELECT numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems "
                               "FROM Ac_LedgerMaster WHERE strLedgerName = ?"),
                { QLatin1String(l.pather) });
            for (int i = 0; i < 4; ++i)
                g->setTextMatrix(r, F::cBrikPRate + i, QString::number(rates.value(0).value(i).toDouble()));
            g->setRow(r);
            form->GI_Change();
            ++r;
        }
        FlexGrid* p = form->fGrid_Pawa_DSFOE;
        p->setRows(p->fixedRows() + int(pawa.size()));
        for (int i = 0; i < pawa.size(); ++i) {
            const QStringList cells
                = { QString::number(i + 1), QLatin1String(pawa[i].gher), QLatin1String(pawa[i].type),
                      QString::number(pawa[i].quantity), QString::number(pawa[i].chappa), QStringLiteral("NA") };
            for (int c = 0; c < cells.size(); ++c)
                p->setTextMatrix(p->fixedRows() + i, c, cells[c]);
        }
        form->RebuildKatGrid();
        saveAndClose(form, form->cmdSave, script, "date-wise carrying", QStringLiteral("Saved Successfully."));
    }

    static void juneCarrying()
    {
        carryDay(QDate(2024, 6, 3),
            { { "Mohan Carrier", "Field North", "Ram Lal Pather", 800, 100, "Shed One" },
                { "Sohan Carrier", "Field South", "Gopal Pather", 200, 100, "Shed Two" } },
            { { "Shed One", "Double", 4000, 2 } });
        carryDay(QDate(2024, 6, 5), { { "Mohan Carrier", "Field North", "Shyam Pather", 1000, 0, "Shed One" } }, {});
    }

    struct FireLine {
        const char* type;
        const char* lines;
        const char* gher;
        const char* fuel;
        const char* status;
    };

    // One day of the date-wise firing: each line's fuel lot found as the form finds it when the
    // store is entered, saved with its button.
    static void fireDay(const QDate& date, const QList<FireLine>& lines)
    {
        using F = frmJalaiVoucherNew;
        ui::TestScript script;
        auto* form = openAt<F>(date, 1100, 600);
        typeInto(form->datDate, date.toString(QStringLiteral("dd-MM-yyyy")), Qt::Key_Tab);
        FlexGrid* g = form->fGrid_DSFOE;
        g->setRows(g->fixedRows() + int(lines.size()));
        for (int i = 0; i < lines.size(); ++i) {
            int r = g->fixedRows() + i;
            const FireLine& l = lines[i];
            const QStringList cells = { QLatin1String(l.type), QLatin1String(l.lines), QLatin1String(l.gher),
                QLatin1String(l.fuel), QStringLiteral("Coal Yard"), QLatin1String(l.status), QStringLiteral("NA"),
                QStringLiteral("0"), QString() };
            for (int c = 0; c < cells.size(); ++c)
                g->setTextMatrix(r, c, cells[c]);
            int col = F::cLocation;
            bool cancel = false;
            QString store = QStringLiteral("Coal Yard");
            form->GI_AddText(r, col, store, cancel);
            if (cancel)
                throw std::runtime_error("firing line refused");
        }
        form->setDayEdited(true);
        saveAndClose(form, form->cmdSave, script, "date-wise firing", QStringLiteral("Saved Successfully."));
    }

    static void juneFiring()
    {
        fireDay(QDate(2024, 6, 2),
            { { "Double", "3", "Shed One", "Coal", "Running" }, { "Single", "2", "Shed One", "Deisel", "Running" } });
        fireDay(QDate(2024, 6, 9), { { "Double", "4", "Shed Two", "Coal", "Finished" } });
    }

    static void juneLoading()
    {
        load(QDate(2024, 6, 6), "Shed One", "200", "0", "3");
        load(QDate(2024, 6, 7), "Shed One", "100", "300", "4");
        load(QDate(2024, 6, 8), "Shed Two", "0", "100", "5");
    }

    struct Labourer {
        const char* name;
        int quantity;
        int rate;
    };

    // One unloading voucher (second step): heaps by chakka and the labourers at their rates put
    // into the grids as that form's tests put them, the date's pawa lines, saved with its button.
    static void unloadStep2(const QDate& date, const char* item, const char* gher,
        const QList<QPair<const char*, int>>& heaps, const QList<Labourer>& labour, const QList<PawaLine>& pawa)
    {
        ui::TestScript script;
        blnUseChakka = true;
        auto* form = openAt<frmNikasi>(date, 1000, 620);
        typeInto(form->strItemName, QLatin1String(item));
        typeInto(form->strChakkarNo, QLatin1String(gher));
        QList<QStringList> rows;
        for (const auto& h : heaps)
            rows << QStringList { QString::number(rows.size() + 1), QLatin1String(h.first), QString::number(h.second) };
        putRows(form->fGrid_DSFOE, rows);
        rows.clear();
        for (const Labourer& l : labour)
            rows << QStringList { QLatin1String(l.name), QString::number(l.quantity), QString::number(l.rate),
                QStringLiteral("1000"), QString::number(l.quantity * l.rate / 1000.0, 'f', 2) };
        putRows(form->fgLabourDet_DSFOE, rows);
        if (!pawa.isEmpty()) {
            rows.clear();
            for (const PawaLine& p : pawa)
                rows << QStringList { QString::number(rows.size() + 1), QLatin1String(p.gher), QLatin1String(p.type),
                    QString::number(p.quantity), QStringLiteral("NA"), QStringLiteral("NA") };
            putRows(form->fGrid_Pawa_DSFOE, rows);
        }
        form->GI_Change();
        saveAndClose(form, form->cmdSave, script, "unloading voucher");
        blnUseChakka = false;
    }

    static void juneUnloading()
    {
        unloadStep1(QDate(2024, 6, 10), "BB", "Shed Two", "1500");
        unloadStep1(QDate(2024, 6, 10), "TT", "Shed One", "300");
        unloadStep2(QDate(2024, 6, 11), "BA", "Shed One", { { "1", 1200 }, { "2", 800 } },
            { { "Nikasi Agent One", 2000, 100 } }, { { "Shed One", "Double", 2000, 0 } });
        unloadStep2(QDate(2024, 6, 12), "BB", "Shed Two", { { "2", 1000 }, { "3", 500 } },
            { { "Nikasi Agent One", 1000, 100 }, { "Nikasi Agent Two", 500, 120 } }, {});
        unloadStep2(QDate(2024, 6, 12), "TT", "Shed One", { { "3", 300 } }, { { "Nikasi Agent Two", 300, 120 } }, {});
    }

    struct MouldLine {
        QString pather;
        int briks;
        int tiles;
    };

    // One moulding voucher typed key by key into the moulding form and saved with its button;
    // any message shown on the way stops the build.
    static void mould(const QDate& date, const QString& location, const QList<MouldLine>& lines)
    {
        ui::TestScript script;
        auto* form = openAt<frmRecordPathai>(date);
        auto editor = [form]() -> QWidget* {
            const int c = form->fGrid_DSFOE->col();
            if (c == form->lines->col(QStringLiteral("strPatherName")))
                return form->strPatherName_DSFOE;
            if (c == form->lines->col(QStringLiteral("strRemarks")))
                return form->nedoGrdStr_DSFOE;
            return form->nedoGrdSrc_DSFOE;
        };
        typeInto(form->strLocationName, location);
        startGrid(form->fGrid_DSFOE, 1, 1);
        for (const MouldLine& l : lines) {
            typeInto(editor(), l.pather);
            typeInto(editor(), QString::number(l.briks));
            typeInto(editor(), QString::number(l.tiles));
            QTest::keyClick(boxOf(editor()), Qt::Key_Return);
            QApplication::processEvents();
        }
        saveAndClose(form, form->cmdSave, script, "moulding voucher");
    }

    static void moulding()
    {
        mould(QDate(2024, 4, 2), QStringLiteral("Field North"),
            { { QStringLiteral("Ram Lal Pather"), 1000, 200 }, { QStringLiteral("Shyam Pather"), 800, 0 } });
        mould(QDate(2024, 4, 20), QStringLiteral("Field South"), { { QStringLiteral("Gopal Pather"), 1200, 300 } });
        mould(QDate(2024, 5, 10), QStringLiteral("Field North"),
            { { QStringLiteral("Ram Lal Pather"), 900, 100 }, { QStringLiteral("Shyam Pather"), 1000, 0 } });
    }

    // The short name a master gives an entry (a city, a vehicle): what the clerk types into a list
    // of nick names to choose it. The entry itself when it has none.
    static QString nickName(const char* table, const char* nameColumn, const QString& name)
    {
        const QString nick = objADO->CmnConection()
                                 .scalar(QStringLiteral("SELECT strNickName FROM %1 WHERE %2 = ?")
                                             .arg(QLatin1String(table), QLatin1String(nameColumn)),
                                     { name })
                                 .toString();
        return nick.isEmpty() ? name : nick;
    }

    // One sale bill typed into the sale voucher: party, city, one item line with its proposed
    // rate and the city's freight, the cash received (into the payment mode when one is given);
    // saved with its button. A vehicle is typed into its box, which its option shows (the option
    // stays ticked). The city and the vehicle are chosen by their nick names.
    static void saleBill(const QDate& date, const QString& party, const QString& city, const QString& item,
        int quantity, int cash, const QString& agent = {}, const QString& vehicle = {}, const QString& paymentMode = {})
    {
        ui::TestScript script;
        blnUseChakka = false;
        auto* form = openAt<frmSaleVoucher>(date, 1366, 650);
        auto editor = [form]() -> QWidget* {
            return form->fGrid_DSFOE->col() == frmSaleVoucher::colItem ? static_cast<QWidget*>(form->strItemName_DSFOE)
                                                                       : form->nedoGrdSrc_DSFOE;
        };
        typeInto(form->strLedgerName, party);
        typeInto(form->strPartyName, party);
        typeInto(form->strTargetLocation, city);
        typeInto(form->strCity, nickName("Cities", "strCity", city));
        if (!agent.isEmpty())
            typeInto(form->strAgentName, agent);
        if (!vehicle.isEmpty()) {
            if (!form->chkShowVehicleNo->isChecked())
                form->chkShowVehicleNo->click();
            typeInto(form->strVehicleNumber, nickName("VehicleMaster", "strVehicleNo", vehicle));
        }
        startGrid(form->fGrid_DSFOE, 1, frmSaleVoucher::colItem);
        typeInto(editor(), item);
        typeInto(editor(), QString::number(quantity));
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(boxOf(editor()), Qt::Key_Return);
            QApplication::processEvents();
        }
        // The cash and its mode go into the summary, opened by Detail and closed by its OK.
        if (cash || !paymentMode.isEmpty()) {
            QTest::mouseClick(form->chkDetail, Qt::LeftButton, {}, QPoint(8, form->chkDetail->height() / 2));
            if (cash)
                typeInto(form->numCashReceived, QString::number(cash));
            if (!paymentMode.isEmpty())
                typeInto(form->strPaymentMode, paymentMode);
            QTest::mouseClick(form->cmdOK, Qt::LeftButton);
        }
        form->CalculateBillTotals();
        saveAndClose(form, form->cmdSave, script, "sale bill");
    }

    // The sales of 16-20 June (tests/support/season/Sales.h).
    static void juneSales();

    static void saleBills()
    {
        saleBill(QDate(2024, 4, 25), QStringLiteral("Ram Traders"), QStringLiteral("Ludhiana"), QStringLiteral("BA"),
            2000, 5000);
        saleBill(
            QDate(2024, 5, 15), QStringLiteral("Sham & Co"), QStringLiteral("Jalandhar"), QStringLiteral("TT"), 500, 0);
    }

    static void generalVouchers()
    {
        voucher(1, QStringLiteral("Payment"), QDate(2024, 4, 6), { "D:Ram Lal Pather:1500", "C:Cash:1500" },
            QStringLiteral("Advance to pather"));
        voucher(2, QStringLiteral("Receipt"), QDate(2024, 4, 10), { "D:Cash:4000", "C:Ram Traders:4000" },
            QStringLiteral("Received from party"));
        voucher(3, QStringLiteral("Journal"), QDate(2024, 4, 15), { "D:Ram Traders:12000", "C:Sale A/c:12000" },
            QStringLiteral("Bricks sold on account"));
        voucher(4, QStringLiteral("Payment"), QDate(2024, 5, 2), { "D:Diesel A/c:2500", "C:State Bank:2500" },
            QStringLiteral("Diesel for the tractor"));
        voucher(5, QStringLiteral("Receipt"), QDate(2024, 5, 12), { "D:State Bank:6000", "C:Sham & Co:6000" },
            QStringLiteral("Cheque from party"));
        voucher(6, QStringLiteral("Journal"), QDate(2024, 5, 20), { "D:Sham & Co:9000", "C:Sale A/c:9000" },
            QStringLiteral("Bricks sold on account"));
        voucher(7, QStringLiteral("Payment"), QDate(2024, 5, 31),
            { "D:Labour A/c:1200", "D:Shyam Pather:800", "C:Cash:2000" }, QStringLiteral("Wages for May"));
    }
};

} // namespace testsupport

#include "tests/support/season/Debtors.h"
#include "tests/support/season/Labour.h"
#include "tests/support/season/SaleBook.h"
#include "tests/support/season/Sales.h"
#include "tests/support/season/Vehicles.h"
