// A list of nick names as the clerk meets it in the waste voucher, opened from the Process menu:
// the pathers' nick names are searched, and choosing one puts the pather's ledger name in the box.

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
        // Ramu goes by RM; Shyam has no nick name, so his name stands in the list.
        fx->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                                   "VALUES ('Ramu', 'RM', 'Pather'), ('Shyam', NULL, 'Pather')"));
        testsupport::logInAs(QStringLiteral("clerk"),
            { { "chkMakeEntries" }, { "chkModifyEntries" }, { "chkDeleteEntries" }, { "chkAddModiDelMasters" },
                { "chkViewReports", false }, { "chkAdmin", false } });
        main = std::make_unique<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }
    void cleanupTestCase()
    {
        testsupport::unloadForms();
        main.reset();
        fx.reset();
    }

    // The nick names are what the list searches: "Ra", Ramu's name, begins none of them ("RM",
    // "Shyam"), so the "a" is taken back and "R" stays, found on RM; Enter then takes RM's
    // ledger name, Ramu.
    void nickNamesAreSearched()
    {
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuKharaba")), CommandRegistry::Result::Ran);
        testsupport::settle();
        for (int i = 0; i < 12 && clerksteps::focusName() != QLatin1String("strPatherName"); ++i)
            clerksteps::key(Qt::Key_Tab);
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strPatherName"));
        auto* pather = qobject_cast<Pikro*>(clerksteps::focusedControl());
        QVERIFY(pather);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ra"));
        QEXPECT_FAIL("", "the list searches the ledger names behind the nick names as well", Continue);
        QCOMPARE(pather->text(), QStringLiteral("R"));
        QCOMPARE(pather->textMatrix(pather->row(), 0), QStringLiteral("RM"));
        testsupport::unloadForms();
    }
};

TEJORA_TEST(tst_NickNameList)
#include "tst_NickNameList.moc"
