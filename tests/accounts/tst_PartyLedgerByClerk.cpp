// The party ledger as a clerk meets it: Accounts > Party Ledger on the program's own main window
// over the season company, as a clerk holding only the report right.

#include "accounts/frmViewPartyLedger.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DatesTable.h"
#include "core/clsADO.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;

class tst_PartyLedgerByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    frmViewPartyLedger* view() const
    {
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<frmViewPartyLedger*>(sub->widget()) : nullptr;
    }
    frmViewPartyLedger* openByMenu()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuPartyLedger"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        testsupport::settle();
        return view();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        home = std::make_unique<testsupport::TempProgramFolder>();
        dir = std::make_unique<QTemporaryDir>();
        testsupport::openFreshCompany(*dir, testsupport::SeasonFixture::seasonStart());
        testsupport::SeasonFixture::build();
        RefillDatesTable(objADO->CmnConection(), QDate(2024, 4, 1), QDate(2025, 3, 31));
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }
    void cleanupTestCase() { testsupport::closeMainWindowAndCompany(main, dir, true); }

    // The party chosen by its nick name and the dates typed, OK pressed: the opening row takes the
    // balance carried into the period on its own side, the rows their running balances, the total
    // row the sums with the opening counted in.
    // Ram Traders (opening 0): 10-04 receipt GV2 Cr 4000 -> 4000.00 Cr; 15-04 journal GV3 Dr 12000
    // -> 8000.00 Dr; 25-04 bill 1 Dr 11200 -> 19200.00 Dr and its cash Cr 5000 -> 14200.00 Dr;
    // 20-05 receipt 1 Cr 3000 + 200 discount -> 11000.00 Dr; 26-07 receivable Dr 250 ->
    // 11250.00 Dr; 03-09 receipt 2 Cr 3000 -> 8250.00 Dr.
    // Sale A/c (opening 0 Cr) is credited 12000 (15-04), 10000 (bill 1), 4000 (bill 2) and 9000
    // (20-05): its opening text is the seed 0, which is no credit text, so the opening row shows
    // 0.00 under Debit.
    void statementByKeys_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<int>("openingColumn");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QStringList>("balances");
        QTest::addColumn<QString>("debit");
        QTest::addColumn<QString>("credit");
        using P = frmViewPartyLedger;
        QTest::newRow("the year") << "Ram T"
                                  << "01-04-2024"
                                  << "31-03-2025" << int(P::cDebit) << "0.00"
                                  << QStringList { "4000.00 Cr", "8000.00 Dr", "19200.00 Dr", "14200.00 Dr",
                                         "11000.00 Dr", "11250.00 Dr", "8250.00 Dr" }
                                  << "23450.00"
                                  << "15200.00";
        // Carried into 16-04: 8000.00 Dr; 8000 + 11200 debited, 5000 + 3200 credited.
        QTest::newRow("after two vouchers") << "Ram T"
                                            << "16-04-2024"
                                            << "31-05-2024" << int(P::cDebit) << "8000.00"
                                            << QStringList { "19200.00 Dr", "14200.00 Dr", "11000.00 Dr" } << "19200.00"
                                            << "8200.00";
        QTest::newRow("before every voucher") << "Ram T"
                                              << "01-04-2024"
                                              << "05-04-2024" << int(P::cDebit) << "0.00" << QStringList {} << "0.00"
                                              << "0.00";
        QTest::newRow("zero opening on the credit side")
            << "Sale A"
            << "01-04-2024"
            << "31-05-2024" << int(P::cDebit) << "0.00"
            << QStringList { "12000.00 Cr", "22000.00 Cr", "26000.00 Cr", "35000.00 Cr" } << "0.00"
            << "35000.00";
    }
    void statementByKeys()
    {
        QFETCH(QString, typed);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(int, openingColumn);
        QFETCH(QString, opening);
        QFETCH(QStringList, balances);
        QFETCH(QString, debit);
        QFETCH(QString, credit);
        using P = frmViewPartyLedger;
        P* v = openByMenu();
        QVERIFY(v);
        QCOMPARE(focusName(), QStringLiteral("paramLedgerID"));
        type(typed);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(start);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        type(end);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        QTest::mouseClick(v->cmdOK, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        const QString party = v->paramLedgerID->text();
        QCOMPARE(v->windowTitle(),
            QStringLiteral("Party Ledger of ") + party + QStringLiteral(" From ") + start + QStringLiteral(" To ")
                + end);

        const FlexGrid& g = *v->fGrid;
        QCOMPARE(g.rows(), 1 + 1 + int(balances.size()) + 2);
        QCOMPARE(g.textMatrix(1, P::cItemName), QStringLiteral("Opening Balane"));
        QCOMPARE(g.textMatrix(1, P::cVoucherType), QStringLiteral("OpeningBalane"));
        QCOMPARE(g.textMatrix(1, openingColumn), opening);
        QCOMPARE(g.textMatrix(1, openingColumn == P::cDebit ? P::cCredit : P::cDebit), QString());
        QStringList shown;
        for (int r = 2; r < g.rows() - 2; ++r)
            shown << g.textMatrix(r, P::cBalance);
        QCOMPARE(shown, balances);
        QCOMPARE(g.textMatrix(g.rows() - 2, P::cNaration), QString(50, QLatin1Char('=')));
        QCOMPARE(g.textMatrix(g.rows() - 1, P::cDate), QStringLiteral("Total"));
        QCOMPARE(g.textMatrix(g.rows() - 1, P::cDebit), debit);
        QCOMPARE(g.textMatrix(g.rows() - 1, P::cCredit), credit);
    }
};

TEJORA_TEST(tst_PartyLedgerByClerk)
#include "tst_PartyLedgerByClerk.moc"
