// Lists of nick names as the clerk meets them, each window opened from its menu: the waste
// voucher's pathers, the party list of the sale voucher, the pather register's and the vehicle
// statement's filters. Typing searches the nick names alone; the name behind one is its value.

#include "tests/masters/MastersFixture.h"
#include "tests/support/TestMain.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestUser.h"

#include <QTest>

class tst_NickNameList : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;
    std::unique_ptr<mdiMain> main;

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        fx = std::make_unique<MastersFixture>();
        // Ramu goes by RM; Shyam has no nick name, so his name stands in the list. Mohan Lal, a
        // debtor, goes by ML; the truck HR 55 1234 by Hathi.
        fx->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                                   "VALUES ('Ramu', 'RM', 'Pather'), ('Shyam', NULL, 'Pather'), "
                                   "('Mohan Lal', 'ML', 'Sundry Debtors')"));
        fx->execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, strType) "
                                   "VALUES ('HR 55 1234', 'Hathi', 'Truck')"));
        testsupport::logInAs(QStringLiteral("clerk"),
            { { "chkMakeEntries" }, { "chkModifyEntries" }, { "chkDeleteEntries" }, { "chkAddModiDelMasters" },
                { "chkViewReports" }, { "chkAdmin", false } });
        main = std::make_unique<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }
    void cleanupTestCase()
    {
        testsupport::unloadForms();
        main.reset();
        fx.reset();
    }

    // The first letters of a name behind a nick name begin no nick name, so the list, taking only
    // its entries, takes the second letter back and stays on the nick name the first begins:
    // "Ra" (Ramu) leaves "R" on RM, "Mo" (Mohan Lal) "M" on ML, "HR" (the truck) "H" on Hathi.
    void nickNamesAreSearched_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stays");
        QTest::addColumn<QString>("found");
        QTest::newRow("waste voucher's pather") << "mnuKharaba"
                                                << "strPatherName"
                                                << "Ra"
                                                << "R"
                                                << "RM";
        QTest::newRow("sale voucher's party") << "mnuSaleVoucher"
                                              << "strLedgerName"
                                              << "Mo"
                                              << "M"
                                              << "ML";
        QTest::newRow("pather register's filter") << "mnuRegisterOfPathers"
                                                  << "strPather"
                                                  << "Ra"
                                                  << "R"
                                                  << "RM";
        QTest::newRow("vehicle statement's filter") << "mnuVehicleWisePLDetail"
                                                    << "strVehicle"
                                                    << "HR"
                                                    << "H"
                                                    << "Hathi";
    }
    void nickNamesAreSearched()
    {
        QFETCH(QString, command);
        QFETCH(QString, list);
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Ran);
        testsupport::settle();
        for (int i = 0; i < 40 && clerksteps::focusName() != list; ++i)
            clerksteps::key(Qt::Key_Tab);
        QCOMPARE(clerksteps::focusName(), list);
        auto* names = qobject_cast<Pikro*>(clerksteps::focusedControl());
        QVERIFY(names);
        QFETCH(QString, typed);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTEST(names->text(), "stays");
        QVERIFY(names->entryFound());
        QTEST(names->textMatrix(names->row(), 0), "found");
        testsupport::unloadForms();
    }
};

TEJORA_TEST(tst_NickNameList)
#include "tst_NickNameList.moc"
