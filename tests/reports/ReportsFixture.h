#pragma once
// A company with moulding, carrying and pather rows for the report views, objADO pointed at it,
// a scripted message box responder, and a stand-in for the voucher forms that views open.

#include "accounts/mdlAccount.h"
#include "core/CompanyHeading.h"
#include "core/KeyFieldHost.h"
#include "core/ReportView.h"
#include "core/SchemaManager.h"
#include "app/mdlUpgrades.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"

#include <QApplication>
#include <QStringList>
#include <QWidget>
#include <memory>

// Stands in for an entry form that report views open at a voucher.
class VoucherFormStub : public QWidget, public KeyFieldHost {
public:
    explicit VoucherFormStub(const QString& name) { setObjectName(name); }
    void FindKeyFieldOfMaster(const QString& value) override { keys << value; }
    QStringList keys;
};

// A grid row's texts, column by column.
inline QStringList gridRow(FlexGrid* g, int r)
{
    QStringList out;
    for (int c = 0; c < g->cols(); ++c)
        out << g->textMatrix(r, c);
    return out;
}

struct ReportsFixture {
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<testsupport::CompanyDatabase> company;

    void start()
    {
        finish();
        home = std::make_unique<testsupport::TempProgramFolder>();
        company = std::make_unique<testsupport::CompanyDatabase>();
        company->addFinancialYear(QDate(2024, 4, 1), QDate(2025, 3, 31));
        createTables();
        objADO->CloseConnection();
        objADO->DBPath = company->folder();
        objADO->DBName = QString();
        objADO->DbPassword = QString();
        datFinYearStart = QDate(2024, 4, 1);
        datFinYearEnd = QDate(2025, 3, 31);
        SetCompanyHeadingSource([] {
            return CompanyHeading { QStringLiteral("  Tejora Bricks  "), QStringLiteral("Kiln Road"),
                QStringLiteral("Sonipat") };
        });
        stubVoucherForms({ "frmRecordPathai", "frmKachiDhuhai" });
    }

    // A view opened by name as the main window shows it, sized and activated.
    static ReportView* openView(const QString& form)
    {
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        if (!view)
            return nullptr;
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        return view;
    }

    // Entry forms the views drill to, opened by name as stubs that record the key asked for.
    static void stubVoucherForms(std::initializer_list<const char*> names)
    {
        for (const char* name : names) {
            const QString n = QLatin1String(name);
            if (!stubbed().contains(n))
                stubbed() << n;
            stubForm(n);
        }
    }

    // Stands in again for every form stubbed so far: an area's window table registered after a
    // stub (one row file's windows over another's stand-ins) must not bring the real form back.
    static void restoreStubs()
    {
        for (const QString& n : stubbed())
            stubForm(n);
    }

    // Also drops the balance buffers a view or a save built, so the next test builds its own.
    void finish()
    {
        rstBFR_TB.reset();
        rstBFR_VM.reset();
        rstBFR_Entries.reset();
        testsupport::unloadForms();
        rptCommon::releaseShared();
        ResetSession();
        company.reset();
        home.reset();
    }

    // The program's own schema and seed rows; the moulding tables as the voucher form writes them when the
    // schema does not carry them yet.
    void createTables()
    {
        for (const QString& file : SchemaManager::schemaFiles()) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            for (QString st : SchemaManager::statements(QString::fromUtf8(f.readAll()))) {
                st.replace(QStringLiteral("CREATE TABLE "), QStringLiteral("CREATE TABLE IF NOT EXISTS "));
                st.replace(QStringLiteral("CREATE INDEX "), QStringLiteral("CREATE INDEX IF NOT EXISTS "));
                st.replace(QStringLiteral("CREATE UNIQUE INDEX "), QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS "));
                try {
                    company->execute(st);
                } catch (...) {
                }
            }
        }
        // The fixed rows every company is made with (groups, voucher types, options), and the
        // group the first activation adds.
        for (const QString& file : SchemaManager::seedFiles()) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            for (const QString& st : SchemaManager::statements(QString::fromUtf8(f.readAll())))
                company->execute(st);
        }
        mdlUpgrades::AddAgentOtherLabour(company->connection());
        // A day a row over the financial year, as setting the year fills it (the month lists read it).
        company->execute(QStringLiteral(
            "WITH RECURSIVE d(x) AS (SELECT '2024-04-01' UNION ALL SELECT date(x, '+1 day') FROM d WHERE x < "
            "'2025-03-31') INSERT OR IGNORE INTO tblDates (datDate) SELECT x FROM d"));
        company->execute(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS Pathai_Master (numID INTEGER PRIMARY KEY, datDate DATE, strLocationName TEXT "
            "COLLATE NOCASE, numTotalBriks REAL DEFAULT 0, numTotalTiles REAL DEFAULT 0, numTotalItems REAL DEFAULT 0, "
            "strRemarks TEXT)"));
        company->execute(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS PathaiDetails (numID INTEGER REFERENCES Pathai_Master (numID) ON DELETE "
            "CASCADE, numSrNo INTEGER, strPatherName TEXT COLLATE NOCASE, numTotalBriksMoulded REAL DEFAULT 0, "
            "numTotalTilesMoulded REAL DEFAULT 0, numBrikP_Rate REAL DEFAULT 0, numBrikP_RatePerItems REAL DEFAULT 0, "
            "numTileP_Rate REAL DEFAULT 0, numTileP_RatePerItems REAL DEFAULT 0, numBrikPAmount REAL DEFAULT 0, "
            "numTilePAmount REAL DEFAULT 0, numTotalPAmount REAL DEFAULT 0, strRemarks TEXT, numAgentBricks REAL, "
            "numAgentTiles REAL, strAgentName TEXT, PRIMARY KEY (numID, numSrNo))"));
    }

    void addLedger(const QString& name, const QString& nick, const QString& group = QStringLiteral("Pather"))
    {
        company->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, "
                                        "strSecondaryGroupName) VALUES (?, ?, ?)"),
            { name, nick, group });
    }

    void addVoucher(int id, const QString& date, const QString& location, double briks, double tiles)
    {
        company->execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName, numTotalBriks, "
                                        "numTotalTiles, numTotalItems) VALUES (?, ?, ?, ?, ?, ?)"),
            { id, date, location, briks, tiles, briks + tiles });
    }

    void addLine(int id, int sr, const QString& pather, double briks, double tiles, double brikAmt, double tileAmt)
    {
        company->execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, "
                                        "numTotalBriksMoulded, numTotalTilesMoulded, numBrikPAmount, numTilePAmount, "
                                        "numTotalPAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            { id, sr, pather, briks, tiles, brikAmt, tileAmt, brikAmt + tileAmt });
    }

    void addCarrying(int vno, const QString& date, const QString& pather, double briks, double tiles,
        const QString& carrier, double brikAmt, double tileAmt)
    {
        company->execute(QStringLiteral("INSERT INTO KachiDhuhai (numDhuhaiVno, datDate, strLocationName, "
                                        "strCarrierName, numTotalBriks, numTotalTiles, strPatherName, "
                                        "numBrik_P_Amount, numTile_P_Amount, numTotal_P_Amount) VALUES "
                                        "(?, ?, 'Ground A', ?, ?, ?, ?, ?, ?, ?)"),
            { vno, date, carrier, briks, tiles, pather, brikAmt, tileAmt, brikAmt + tileAmt });
    }

    // Three vouchers in April 2024, one in May, one outside the year.
    void seedMoulding()
    {
        addLedger(QStringLiteral("Ram Lal Pather"), QStringLiteral("RAM"));
        addLedger(QStringLiteral("Shyam Pather"), QStringLiteral("SHY"));
        addVoucher(1, QStringLiteral("2024-04-02"), QStringLiteral("Field North"), 1200, 300);
        addVoucher(2, QStringLiteral("2024-04-03"), QStringLiteral("Field South"), 800, 0);
        addVoucher(3, QStringLiteral("2024-04-05"), QStringLiteral("Field North"), 1000, 250);
        addVoucher(4, QStringLiteral("2024-05-10"), QStringLiteral("Field East"), 500, 100);
        addLine(1, 1, QStringLiteral("Ram Lal Pather"), 700, 300, 350, 150);
        addLine(1, 2, QStringLiteral("Shyam Pather"), 500, 0, 250, 0);
        addLine(2, 1, QStringLiteral("Ram Lal Pather"), 800, 0, 400, 0);
        addLine(3, 1, QStringLiteral("Shyam Pather"), 1000, 250, 500, 125.5);
        addLine(4, 1, QStringLiteral("Ram Lal Pather"), 500, 100, 250, 50);
        // Carriers are ledgers: a carrying refers to its carrier's ledger.
        addLedger(QStringLiteral("Mohan"), QStringLiteral("MOH"), QStringLiteral("Carrier"));
        addLedger(QStringLiteral("Sohan"), QStringLiteral("SOH"), QStringLiteral("Carrier"));
        addCarrying(11, QStringLiteral("2024-04-04"), QStringLiteral("Ram Lal Pather"), 900, 200,
            QStringLiteral("Mohan"), 450, 100);
        addCarrying(12, QStringLiteral("2024-04-06"), QStringLiteral("Ram Lal Pather"), 600, 0,
            QStringLiteral("Sohan"), 300, 0);
        addCarrying(13, QStringLiteral("2024-04-06"), QStringLiteral("Shyam Pather"), 100, 0,
            QStringLiteral("Sohan"), 50, 0);
    }

private:
    static QStringList& stubbed()
    {
        static QStringList names;
        return names;
    }
    static void stubForm(const QString& n)
    {
        ui::FormRegistry::registerForm(n, [n]() -> QWidget* {
            if (QWidget* w = ui::FormRegistry::find(n))
                return w;
            auto* w = new VoucherFormStub(n);
            ui::FormRegistry::add(w, n);
            return w;
        });
    }
};
