// The account masters driven as a clerk drives them, in the real main window over one company:
// the ledger master and the account group master by their menu commands, the voucher types and
// the labour posting set-up by the options' buttons; keys sent where the focus is, the message
// boxes read with their titles.

#include "accounts/frmAc_CreateGroup.h"
#include "accounts/frmAc_CreateLedger.h"
#include "accounts/frmAc_CreateVoucherTypes.h"
#include "accounts/frmLedgerPostingSetup.h"
#include "app/AreaWindows.h"
#include "app/GuardedApplication.h"
#include "app/frmOptions.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testsupport::settle;

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

using clerksteps::focusName;

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = QApplication::activeWindow();
    QVERIFY(target);
    QTest::keyClick(target, k, mods);
    // A button's access key presses it as a click seen going down and up.
    const auto down = [] {
        for (QWidget* top : QApplication::topLevelWidgets())
            for (const QPushButton* b : top->findChildren<QPushButton*>())
                if (b->isDown())
                    return true;
        return false;
    };
    QTRY_VERIFY(!down());
    settle();
}

void type(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClicks(target, text);
    settle();
}

QString boxes(const ui::TestScript& script)
{
    QStringList out;
    for (const auto& b : script.shown())
        out << b.title + QStringLiteral(": ") + b.text;
    return out.join(QLatin1Char('|'));
}

void click(QWidget* w)
{
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton);
    settle();
}

}

class tst_AccountMastersByClerk : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    void logInAs(std::initializer_list<testsupport::UserRight> rights)
    {
        testsupport::logInAs(QStringLiteral("Clerk"), rights);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.data()));
        main->MDIForm_Activate();
        settle();
    }
    void logInAsMasterKeeper()
    {
        logInAs({ { "chkMakeEntries" }, { "chkModifyEntries" }, { "chkDeleteEntries" }, { "chkAddModiDelMasters" } });
    }

    QWidget* openByMenu(const char* command)
    {
        QAction* item = main->menuItem(QString::fromLatin1(command));
        if (!item || !item->isEnabled()) {
            qWarning() << command << (item ? "disabled" : "missing");
            return nullptr;
        }
        item->trigger();
        settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        QWidget* w = sub ? sub->widget() : nullptr;
        if (w)
            (void)QTest::qWaitForWindowActive(w->window());
        return w;
    }

    // A new carrier named by keys, the focus sent on by Tab to its rates grid; null where the
    // window did not open.
    frmAc_CreateLedger* newCarrierToRates(const QString& name)
    {
        auto* form = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        if (!form)
            return nullptr;
        key(Qt::Key_Return);
        type(name);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(QStringLiteral("Carrier"));
        key(Qt::Key_Return);
        for (int i = 0; i < 20 && focusName() != QLatin1String("fGrid_DSFOE"); ++i)
            key(Qt::Key_Tab);
        return form;
    }

    // The options' button of the accounts tab pressed by Space; the window it opened.
    QWidget* openFromOptions(const QString& button, const QString& window)
    {
        logInAs({ { "chkAdmin" } });
        key(Qt::Key_F2);
        auto* options = qobject_cast<frmOptions*>(ui::FormRegistry::find(QStringLiteral("frmOptions")));
        if (!options || !QTest::qWaitForWindowActive(options))
            return nullptr;
        key(Qt::Key_Tab, Qt::ControlModifier);
        for (int i = 0; i < 20 && focusName() != button; ++i)
            key(Qt::Key_Return);
        if (focusName() != button)
            return nullptr;
        key(Qt::Key_Space);
        QWidget* opened = ui::FormRegistry::find(window);
        if (opened)
            (void)QTest::qWaitForWindowActive(opened->window());
        return opened;
    }

    void exec(const QString& sql) { objADO->CmnConection().execute(sql); }

private slots:
    void initTestCase()
    {
        testsupport::startOnFreshCompany(home, dir, QDate(2026, 4, 1));
        testsupport::logInWithEveryRight();
        main = ui::FormRegistry::instance<mdiMain>();
        {
            ui::TestScript script;
            QVERIFY(main->OpenNeccessaryAccounts());
        }
        QVERIFY(testsupport::showMainWindow(*main));
        exec(QStringLiteral("INSERT INTO Village (strNickName, strAreaName) VALUES ('Ldw', 'Ladwa')"));
        exec(QStringLiteral("INSERT INTO LocationMaster (strLocationName) VALUES ('Bhatta 1'), ('Bhatta 2')"));
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate) VALUES "
                            "('Ramu', 'Sundry Debtors', '2026-04-01')"));
    }

    void cleanup()
    {
        for (QWidget* w : ui::FormRegistry::loadedForms())
            if (w != main && w->objectName() != QLatin1String("frmBackPicture"))
                ui::FormRegistry::unload(w);
        settle();
    }

    void cleanupTestCase()
    {
        blnCloseWithoutAsking = true;
        testsupport::unloadForms();
        settle();
        testsupport::closeFreshCompany();
        blnCloseWithoutAsking = false;
        dir.reset();
        home.reset();
    }

    // Tab passes the buttons' row from Find to Options and then to List, in a new entry and with
    // a ledger on show.
    void optionsBeforeListInTabOrder()
    {
        logInAsMasterKeeper();
        ui::TestScript script;
        auto* form = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        QVERIFY(form);
        for (QPushButton* shown : { static_cast<QPushButton*>(nullptr), form->cmdFirst }) {
            if (shown)
                click(shown);
            form->cmdFindKeyFieldOfMaster->setFocus(Qt::TabFocusReason);
            settle();
            QCOMPARE(focusName(), QStringLiteral("cmdFindKeyFieldOfMaster"));
            key(Qt::Key_Tab);
            QCOMPARE(focusName(), QStringLiteral("cmdOptions"));
            key(Qt::Key_Tab);
            QCOMPARE(focusName(), QStringLiteral("cmdList"));
        }
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    // A new carrier typed by keys from where the window puts the focus: Enter stays on an empty
    // name and an empty group; the carrier's fields follow the group; Save with no rate asks for
    // the rates and puts the focus in their grid.
    void newCarrierByKeys()
    {
        logInAsMasterKeeper();
        ui::TestScript script;
        auto* form = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Create Ledger"));
        QCOMPARE(form->cmdList->text(), QStringLiteral("List"));
        QCOMPARE(form->cmdOptions->text(), QStringLiteral("Options"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        type(QStringLiteral("kallu"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strNickName"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strSecondaryGroupName"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strSecondaryGroupName"));
        type(QStringLiteral("Carrier"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numOpeningBalance"));
        QVERIFY(form->frameKachiDhuhaiRates->isVisible());
        QVERIFY(form->strContracterName->isVisible());
        QVERIFY(!form->framePahaiRates->isVisible() && !form->frameLabourRates->isVisible());
        key(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(boxes(script), QStringLiteral("Error!: Enter Kachi Dhuhai Rates."));
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(objADO->CmnConection()
                     .scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName = 'Kallu'"))
                     .toInt(),
            0);
    }

    // A carrier's rates typed into their grid by keys: the count offers 1000, Enter on an empty
    // location below the first line leaves the grid; the stored rates show with two decimals,
    // and Enter on the locked grid of the shown carrier moves on.
    void carrierRatesByKeys()
    {
        logInAsMasterKeeper();
        ui::TestScript script;
        auto* form = newCarrierToRates(QStringLiteral("Kallu Ram"));
        QVERIFY(form);
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLocationName_DSFOE"));
        type(QStringLiteral("Bhatta 1"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoRate_DSFOE"));
        type(QStringLiteral("120"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(form->rates->nedo(QStringLiteral("nedoGrdSrc_DSFOE"))->text(), QStringLiteral("1000"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLocationName_DSFOE"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numKatPercent"));
        key(Qt::Key_S, Qt::AltModifier);
        QVERIFY2(script.shown().isEmpty(), qPrintable(boxes(script)));
        QCOMPARE(objADO->CmnConection()
                     .rows(QStringLiteral("SELECT strLocationName, numDhuhaiRateRs, numRatePerItems FROM "
                                          "KachiDhuhaiRates WHERE strLedgerName = 'Kallu Ram'"))
                     .size(),
            1);
        script.answerInput(QStringLiteral("Kallu"));
        key(Qt::Key_F, Qt::ControlModifier);
        FlexGrid* g = form->rates->grid();
        QCOMPARE(g->rows(), g->fixedRows() + 1);
        QCOMPARE((QStringList { g->textMatrix(1, 0), g->textMatrix(1, 1), g->textMatrix(1, 2) }),
            (QStringList { "Bhatta 1", "120.00", "1000.00" }));
        g->setFocus();
        settle();
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numKatPercent"));
        QVERIFY2(script.shown().isEmpty(), qPrintable(boxes(script)));
    }

    // Letters typed on a rate cell put nothing in it: the grid takes no text, Enter opens the
    // cell's editor. A location the list lacks typed there is refused in words at Enter and the
    // box emptied; Enter then leaves the cell empty instead of taking the list's first location,
    // and the row stored is the one the clerk typed.
    void unlistedLocationRefusedInWords()
    {
        logInAsMasterKeeper();
        ui::TestScript script;
        auto* form = newCarrierToRates(QStringLiteral("Kalu Dass"));
        QVERIFY(form);
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        FlexGrid* g = form->rates->grid();
        type(QStringLiteral("Field A"));
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(g->textMatrix(1, 0), QString());
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLocationName_DSFOE"));
        Pikro* location = form->rates->pikro(QStringLiteral("strLocationName_DSFOE"));
        type(QStringLiteral("150"));
        QCOMPARE(boxes(script), QString()); // told when committed
        key(Qt::Key_Return);
        QCOMPARE(boxes(script),
            QStringLiteral("Not in the List: \"150\" is not in the list. Type or choose one of its entries."));
        QCOMPARE(focusName(), QStringLiteral("strLocationName_DSFOE"));
        QCOMPARE(location->text(), QString());
        key(Qt::Key_Return);
        QCOMPARE(g->textMatrix(1, 0), QString());
        QCOMPARE(focusName(), QStringLiteral("strLocationName_DSFOE"));
        QCOMPARE(g->col(), 0);
        script.clearRecords();
        type(QStringLiteral("Bhatta 2"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoRate_DSFOE"));
        type(QStringLiteral("150"));
        key(Qt::Key_Return);
        key(Qt::Key_Return); // the count offered, 1000
        QCOMPARE(focusName(), QStringLiteral("strLocationName_DSFOE"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numKatPercent"));
        key(Qt::Key_S, Qt::AltModifier);
        QVERIFY2(script.shown().isEmpty(), qPrintable(boxes(script)));
        const QList<QVariantList> stored = objADO->CmnConection().rows(
            QStringLiteral("SELECT strLocationName, numDhuhaiRateRs, numRatePerItems FROM KachiDhuhaiRates WHERE "
                           "strLedgerName = 'Kalu Dass'"));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first().at(0).toString(), QStringLiteral("Bhatta 2"));
        QCOMPARE(stored.first().at(1).toDouble(), 150.0);
        QCOMPARE(stored.first().at(2).toDouble(), 1000.0);
    }

    // The filter by keys from the opening focus: Alt+T, an entry of "Search On" by the arrow
    // keys, the criteria typed, Apply pressed by Space; each refusal with its box and the focus
    // back in the criteria, a match shown with the focus on Next.
    void filterByKeys_data()
    {
        QTest::addColumn<int>("entry"); // -1: none chosen
        QTest::addColumn<QString>("criteria");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<QString>("focus");
        QTest::newRow("nothing chosen") << -1 << "Ramu"
                                        << "Error!: Select an item from List and enter value in Condition."
                                        << ""
                                        << "";
        QTest::newRow("star alone") << 0 << "*"
                                    << "Error!: Invalid Search Criteria."
                                    << ""
                                    << "txtSearchCriteria";
        QTest::newRow("apostrophe") << 0 << "Ram's"
                                    << "Error!: Invalid Search Criteria."
                                    << ""
                                    << "txtSearchCriteria";
        QTest::newRow("no match") << 0 << "Zzq"
                                  << "Tejora: No matching record found"
                                  << ""
                                  << "txtSearchCriteria";
        QTest::newRow("date, no date") << 2 << "abc"
                                       << "Error!: Invalid Date"
                                       << ""
                                       << "txtSearchCriteria";
        QTest::newRow("part of a name") << 0 << "amu"
                                        << ""
                                        << "Ramu"
                                        << "cmdNext";
    }
    void filterByKeys()
    {
        QFETCH(int, entry);
        QFETCH(QString, criteria);
        QFETCH(QString, shown);
        QFETCH(QString, ledger);
        QFETCH(QString, focus);
        logInAsMasterKeeper();
        ui::TestScript script;
        auto* form = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        QVERIFY(form);
        key(Qt::Key_T, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("lstSearch"));
        for (int i = 0; i <= entry; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("txtSearchCriteria"));
        type(criteria);
        for (int i = 0; i < 5 && focusName() != QLatin1String("cmdApplyFilter"); ++i)
            key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdApplyFilter"));
        key(Qt::Key_Space);
        QCOMPARE(boxes(script), shown);
        QWidget* filter = form->findChild<QWidget*>(QStringLiteral("FrameSearch"));
        QCOMPARE(filter->isVisible(), ledger.isEmpty());
        if (!ledger.isEmpty())
            QCOMPARE(form->strLedgerName->text(), ledger);
        if (!focus.isEmpty())
            QCOMPARE(focusName(), focus);
    }

    // "Search On" is a drop-down list of fixed entries with nothing chosen when the frame opens.
    void searchOnIsADropDownList()
    {
        logInAsMasterKeeper();
        auto* form = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        QVERIFY(form);
        key(Qt::Key_T, Qt::AltModifier);
        auto* search = form->findChild<QComboBox*>(QStringLiteral("lstSearch"));
        QVERIFY(search && search->isVisible());
        QVERIFY(!search->isEditable());
        QVERIFY(search->count() > 0);
        QCOMPARE(search->currentIndex(), -1);
    }

    // "City is Compulsory" ticked: Enter stays on an empty City of a debtor, and the label says
    // so; a carrier's empty City lets Enter move on.
    void compulsoryCityKeepsEnter()
    {
        logInAsMasterKeeper();
        auto* form = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        QVERIFY(form);
        click(form->cmdOptions);
        QCOMPARE(focusName(), QStringLiteral("chkCityCompulsory"));
        if (!form->chkCityCompulsory->isChecked())
            key(Qt::Key_Space);
        QVERIFY(form->chkCityCompulsory->isChecked());
        key(Qt::Key_Escape);
        for (const char* group : { "Sundry Debtors", "Carrier" }) {
            const bool debtor = QLatin1String(group) == QLatin1String("Sundry Debtors");
            click(testsupport::boxOf(form->strSecondaryGroupName));
            testsupport::boxOf(form->strSecondaryGroupName)->clear();
            type(QString::fromLatin1(group));
            key(Qt::Key_Return);
            if (debtor)
                QCOMPARE(
                    form->findChild<QLabel*>(QStringLiteral("lblCaptions(8)"))->text(), QStringLiteral("&8 City *"));
            click(testsupport::boxOf(form->strCity));
            QCOMPARE(focusName(), QStringLiteral("strCity"));
            key(Qt::Key_Return);
            QCOMPARE(focusName() == QLatin1String("strCity"), debtor);
        }
        SaveOption(QStringLiteral("chkCityCompulsory"), QStringLiteral("0"));
    }

    // The labour rate typed for a new Nikasi Personnel ledger is the next new one's when its
    // group box is left, with 1000 items; a stored ledger shown keeps its own.
    void nextNikasiLedgerTakesTheLastRate()
    {
        logInAsMasterKeeper();
        ui::TestScript script;
        auto* form = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        QVERIFY(form);
        key(Qt::Key_Return);
        type(QStringLiteral("Nikku"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(QStringLiteral("Nikasi Personnel"));
        key(Qt::Key_Return);
        QVERIFY(form->frameLabourRates->isVisible());
        click(testsupport::boxOf(form->numLabourRate));
        type(QStringLiteral("55"));
        key(Qt::Key_Tab);
        QCOMPARE(vb::val(GetOption(QStringLiteral("Nikasi Personnel_LabourRate"), true)), 55.0);
        key(Qt::Key_S, Qt::AltModifier);
        QVERIFY2(script.shown().isEmpty(), qPrintable(boxes(script)));
        QCOMPARE(objADO->CmnConection()
                     .scalar(QStringLiteral("SELECT numLabourRate FROM Ac_LedgerMaster WHERE strLedgerName = 'Nikku'"))
                     .toDouble(),
            55.0);
        // The next new ledger of the group.
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        type(QStringLiteral("Nikku Two"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(form->strSecondaryGroupName->text(), QStringLiteral("Nikasi Personnel"));
        key(Qt::Key_Return);
        QCOMPARE(vb::val(form->numLabourRate->text()), 55.0);
        QCOMPARE(vb::val(form->numPerItems->text()), 1000.0);
    }

    // A second "Create Ledger" window stands in its own light yellow; the first keeps the
    // window's own colour.
    void furtherWindowInItsOwnColour()
    {
        logInAsMasterKeeper();
        QWidget* first = openByMenu("mnuCreateLedger");
        QWidget* second = openByMenu("mnuCreateLedger");
        QVERIFY(first && second && first != second);
        QCOMPARE(second->palette().color(QPalette::Window), QColor(255, 255, 192));
        QVERIFY(first->palette().color(QPalette::Window) != QColor(255, 255, 192));
    }

    // A fresh window shows none of a group's own boxes, and its heading over the related details.
    void freshWindowByItsLoad()
    {
        logInAsMasterKeeper();
        QWidget* form = openByMenu("mnuCreateLedger");
        QVERIFY(form);
        for (const char* name : { "numSalaryPerMonth", "lblSalary", "numDailyWageRate", "lblDailyWage",
                 "strContracterName", "lblCaptions(12)" }) {
            QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(w && !w->isVisibleTo(form), name);
        }
        bool heading = false;
        for (QLabel* l : form->findChildren<QLabel*>())
            heading = heading || (l->text() == QLatin1String("Related Information") && l->isVisibleTo(form));
        QVERIFY(heading);
    }

    // A ledger saved, then another window taken in front: leaving the ledger master refreshes
    // the dashboard's balances at once.
    void leavingAfterASaveRefreshesTheBalances()
    {
        logInAsMasterKeeper();
        ui::TestScript script;
        auto* form = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        QVERIFY(form);
        key(Qt::Key_Return);
        type(QStringLiteral("Office Rent"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(QStringLiteral("Indirect Expenses"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numOpeningBalance"));
        key(Qt::Key_S, Qt::AltModifier);
        QVERIFY2(script.shown().isEmpty(), qPrintable(boxes(script)));
        QVERIFY(form->ledgerSaved());
        QVERIFY(openByMenu("mnuCreateGroup"));
        QVERIFY(!form->ledgerSaved());
    }

    // A ledger made from the bill's party box by F1 comes into that box when the clerk returns
    // to the bill.
    void ledgerMadeForTheBillComesIntoItsPartyBox()
    {
        logInAs({ { "chkMakeEntries" }, { "chkAddModiDelMasters" } });
        ui::TestScript script;
        key(Qt::Key_F6);
        QWidget* bill = QApplication::focusWidget();
        while (bill && bill->objectName() != QLatin1String("frmSaleVoucher"))
            bill = bill->parentWidget();
        QVERIFY(bill);
        auto* party = bill->findChild<Pikro*>(QStringLiteral("strLedgerName"));
        QVERIFY(party);
        click(testsupport::boxOf(party));
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        key(Qt::Key_F1);
        QWidget* ledgers = QApplication::focusWidget();
        while (ledgers && ledgers->objectName() != QLatin1String("frmAc_CreateLedger"))
            ledgers = ledgers->parentWidget();
        QVERIFY(ledgers);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        type(QStringLiteral("Naya Grahak"));
        key(Qt::Key_Return);
        key(Qt::Key_S, Qt::AltModifier);
        QVERIFY2(script.shown().isEmpty(), qPrintable(boxes(script)));
        QCOMPARE(objADO->CmnConection()
                     .scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName = 'Naya Grahak'"))
                     .toInt(),
            1);
        key(Qt::Key_R, Qt::AltModifier);
        // Offscreen no window manager hands the activation back to the main window.
        if (!QApplication::activeWindow()) {
            main->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(main.data()));
        }
        QTRY_COMPARE(focusName(), QStringLiteral("strLedgerName"));
        QCOMPARE(party->text(), QStringLiteral("Naya Grahak"));
    }

    // A name the window has read is refused by its own check; one another machine saved after
    // the window read its ledgers is refused by the table's key.
    void duplicateNamesRefused_data()
    {
        QTest::addColumn<bool>("savedMeanwhile");
        QTest::addColumn<QString>("shown");
        QTest::newRow("read by the window") << false << "Error!: Duplicate Ledger Name.";
        QTest::newRow("saved meanwhile elsewhere") << true << "Error!: Duplicate Key Value.";
    }
    void duplicateNamesRefused()
    {
        QFETCH(bool, savedMeanwhile);
        QFETCH(QString, shown);
        logInAsMasterKeeper();
        const QString name = savedMeanwhile ? QStringLiteral("Sunil Kumar") : QStringLiteral("Sunil Das");
        const QString insert = QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                              "numOpeningBalance, strDrCr) VALUES ('%1', 'Indirect Expenses', 0, 'Dr')")
                                   .arg(name);
        if (!savedMeanwhile)
            exec(insert);
        auto* form = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        QVERIFY(form);
        if (savedMeanwhile) {
            db::Connection other;
            other.open(objADO->DB_Path_Name(), objADO->DbPassword);
            other.execute(insert);
        }
        ui::TestScript script;
        key(Qt::Key_Return);
        type(name);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(QStringLiteral("Indirect Expenses"));
        key(Qt::Key_Return);
        key(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(boxes(script), shown);
        QCOMPARE(objADO->CmnConection()
                     .scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName = ?"), { name })
                     .toInt(),
            1);
    }

    // A further "Create Ledger" marks the windows already open to read their records again,
    // which the first of them does when it is next activated.
    void furtherWindowMakesTheOpenOnesReadAgain()
    {
        logInAsMasterKeeper();
        QPointer<frmAc_CreateLedger> first = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        QVERIFY(first);
        QVERIFY(!first->blnRefreshRst);
        QWidget* second = openByMenu("mnuCreateLedger");
        QVERIFY(second && second != first);
        QVERIFY(first->blnRefreshRst);
        auto* sub = qobject_cast<QMdiSubWindow*>(first->parentWidget());
        QVERIFY(sub);
        main->mdiArea->setActiveSubWindow(sub);
        QVERIFY(QTest::qWaitForWindowActive(main.data()));
        settle();
        QTRY_VERIFY(!first->blnRefreshRst);
    }

    // The buttons' refusals and the find, pressed by their keys from the opening focus: each box
    // with its text and title, the focus where the window puts it after.
    void buttonsRefuseAndFindByKeys_data()
    {
        QTest::addColumn<int>("keyPressed");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("focus");
        QTest::newRow("Modify, no ledger shown")
            << int(Qt::Key_M) << int(Qt::AltModifier) << QString() << "Tejora: Search the record you want to modify."
            << "datDate";
        QTest::newRow("Delete, no ledger shown")
            << int(Qt::Key_D) << int(Qt::AltModifier) << QString() << "Tejora: Search the record you want to Delete."
            << "datDate";
        QTest::newRow("Ctrl+F, not found") << int(Qt::Key_F) << int(Qt::ControlModifier) << "Zz"
                                           << "Find Ledger Name: Ledger Name Zz not found."
                                           << "datDate";
    }
    void buttonsRefuseAndFindByKeys()
    {
        QFETCH(int, keyPressed);
        QFETCH(int, modifiers);
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        QFETCH(QString, focus);
        logInAsMasterKeeper();
        ui::TestScript script;
        if (!answer.isEmpty())
            script.answerInput(answer);
        QVERIFY(openByMenu("mnuCreateLedger"));
        key(Qt::Key(keyPressed), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(boxes(script), shown);
        if (!answer.isEmpty()) {
            QCOMPARE(script.inputs().size(), 1);
            QCOMPARE(script.inputs().first().prompt, QStringLiteral("Enter Ledger Name"));
            QCOMPARE(script.inputs().first().title, QStringLiteral("Find Ledger Name"));
        }
        QCOMPARE(focusName(), focus);
    }

    // A ledger found by Ctrl+F stands locked: a letter typed into its name tells the clerk to
    // press Modify first and leaves the name as it was.
    void lockedNameTellsToModify()
    {
        logInAsMasterKeeper();
        ui::TestScript script;
        script.answerInput(QStringLiteral("Ram"));
        auto* form = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        QVERIFY(form);
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY2(script.shown().isEmpty(), qPrintable(boxes(script)));
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("Ramu"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        click(testsupport::boxOf(form->strLedgerName));
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        type(QStringLiteral("x"));
        QCOMPARE(
            boxes(script), QStringLiteral("Information!: For modifications you have to click Modify button first."));
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("Ramu"));
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
    }

    // Esc closes the options frame, then the filter frame, and only then asks to close the
    // window; No keeps it.
    void escapeClosesFramesFirst()
    {
        logInAsMasterKeeper();
        ui::TestScript script;
        auto* form = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        QVERIFY(form);
        key(Qt::Key_T, Qt::AltModifier);
        QWidget* filter = form->findChild<QWidget*>(QStringLiteral("FrameSearch"));
        QVERIFY(filter && filter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstSearch"));
        click(form->cmdOptions);
        QVERIFY(form->frameOptions->isVisible());
        QCOMPARE(focusName(), QStringLiteral("chkCityCompulsory"));
        key(Qt::Key_Escape);
        QVERIFY(!form->frameOptions->isVisible());
        QVERIFY(filter->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!filter->isVisible());
        QVERIFY(script.shown().isEmpty());
        script.answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(boxes(script), QStringLiteral("Confirm: Do you want to close this form?"));
        QVERIFY(form->isVisible());
    }

    // The group list drops as wide as its box stands once the group's fields show, its height
    // 2000 twips on its focus, its names 350 twips narrower; the village list 4000 twips wide with
    // its nick names 3650, dropped whole (past the window's side where it leaves too little room).
    void listsDressedOnTheirFocus()
    {
        logInAsMasterKeeper();
        auto* form = qobject_cast<frmAc_CreateLedger*>(openByMenu("mnuCreateLedger"));
        QVERIFY(form);
        key(Qt::Key_Return);
        type(QStringLiteral("Lallu"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strSecondaryGroupName"));
        type(QStringLiteral("Sundry Debtors"));
        key(Qt::Key_Return);
        QVERIFY(form->strVillage->isVisible());
        QCOMPARE(focusName(), QStringLiteral("numOpeningBalance"));
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("strSecondaryGroupName"));
        Pikro* group = form->strSecondaryGroupName;
        const int width = int(ui::twips::fromPixels(group->width()));
        QCOMPARE(group->listWidth(), width);
        QVERIFY(group->listHeight() <= 2000); // as high as its rows need, at most 2000
        QCOMPARE(group->colWidth(0), width - 350);
        click(testsupport::boxOf(form->strVillage));
        QCOMPARE(focusName(), QStringLiteral("strVillage"));
        Pikro* village = form->strVillage;
        QCOMPARE(village->listWidth(), 4000);
        QCOMPARE(village->colWidth(0), 3650);
        key(Qt::Key_F4);
        QVERIFY(village->grid()->isVisible());
        QCOMPARE(village->grid()->width(), ui::twips::toPixels(4000));
        QCOMPARE(village->grid()->visibleRegion().boundingRect(), village->grid()->rect());
    }

    // The account group master: Show In on "TA" and no side chosen at its opening; "BS" puts the
    // primary group in the side's place; the checks' boxes as Alt+S meets them.
    void groupMasterByKeys()
    {
        logInAsMasterKeeper();
        ui::TestScript script;
        auto* form = qobject_cast<frmAc_CreateGroup*>(openByMenu("mnuCreateGroup"));
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Create Group"));
        QCOMPARE(form->strShowIn->currentText(), QStringLiteral("TA"));
        QStringList sides;
        for (int i = 0; i < form->strPL_TA_Side->count(); ++i)
            sides << form->strPL_TA_Side->itemText(i);
        QCOMPARE(sides, (QStringList { QString(), "Left", "Right" }));
        QCOMPARE(form->strPL_TA_Side->currentText(), QString());
        QVERIFY(form->strPL_TA_Side->isVisible() && !form->strPrimaryGroupName->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strSecondaryGroupName"));
        type(QStringLiteral("o'brien"));
        key(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(boxes(script), QStringLiteral("Error!:  ' is not allowed in Group Name."));
        script.clearRecords();
        testsupport::boxOf(form->strSecondaryGroupName)->clear();
        click(testsupport::boxOf(form->strSecondaryGroupName));
        type(QStringLiteral("brokers"));
        key(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(boxes(script), QStringLiteral("Error!: Enter Profit/Loss Side"));
        script.clearRecords();
        form->strShowIn->setFocus();
        settle();
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(form->strShowIn->currentText(), QStringLiteral("BS"));
        QVERIFY(!form->strPL_TA_Side->isVisible() && form->strPrimaryGroupName->isVisible());
        key(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(boxes(script), QStringLiteral("Error!: Enter Primary Group Name"));
        script.clearRecords();
        script.answerInput(QStringLiteral("Zz"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script.inputs().first().prompt, QStringLiteral("Enter Group Name"));
        QCOMPARE(script.inputs().first().title, QStringLiteral("Find Group Name"));
        QCOMPARE(boxes(script), QStringLiteral("Find Group Name: Group Name Zz not found."));
        // Saved: the user's own group; the name, the primary group and the tick emptied for the
        // next, Show In kept, the lock free.
        script.clearRecords();
        click(testsupport::boxOf(form->strPrimaryGroupName));
        type(QStringLiteral("Current Liabilities"));
        click(form->chkOtherDetailsRequired);
        key(Qt::Key_S, Qt::AltModifier);
        QVERIFY2(script.shown().isEmpty(), qPrintable(boxes(script)));
        const auto stored = objADO->CmnConection().rows(
            QStringLiteral("SELECT strShowIn, ifnull(strPL_TA_Side, ''), strPrimaryGroupName, chkOtherDetailsRequired, "
                           "chkDelOrNot FROM Ac_SecondaryGroups WHERE strSecondaryGroupName = 'Brokers'"));
        QCOMPARE(stored.size(), 1);
        QCOMPARE(stored.first(), (QVariantList { "BS", "", "Current Liabilities", -1, -1 }));
        QCOMPARE(form->strSecondaryGroupName->text(), QString());
        QCOMPARE(form->strPrimaryGroupName->text(), QString());
        QVERIFY(!form->chkOtherDetailsRequired->isChecked());
        QCOMPARE(form->strShowIn->currentText(), QStringLiteral("BS"));
        QCOMPARE(GetOption(QStringLiteral("IN_SESSION_frmCreateGroup"), true), QStringLiteral("No"));
        // A built-in group found stands with its name shut and no Delete; Page Down shows the
        // group after it in name order.
        script.answerInput(QStringLiteral("Sundry Debtors"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(form->strSecondaryGroupName->text(), QStringLiteral("Sundry Debtors"));
        QVERIFY(!form->strSecondaryGroupName->isEnabled());
        QVERIFY(!form->cmdDelete->isEnabled());
        const QString next = objADO->CmnConection()
                                 .scalar(QStringLiteral("SELECT min(strSecondaryGroupName) FROM Ac_SecondaryGroups "
                                                        "WHERE strSecondaryGroupName > 'Sundry Debtors'"))
                                 .toString();
        key(Qt::Key_PageDown);
        QCOMPARE(form->strSecondaryGroupName->text(), next);
        script.answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(boxes(script), QStringLiteral("Confirm: Do you want to close this form?"));
    }

    // A primary group removed while a group of it is shown is emptied from the box when the window
    // is next activated, the focus there for the clerk to choose another.
    void removedPrimaryGroupIsEmptiedOnActivation()
    {
        logInAsMasterKeeper();
        ui::TestScript script;
        auto& company = objADO->CmnConection();
        company.execute(QStringLiteral("INSERT INTO Ac_PrimaryGroups (strPrimaryGroupName) VALUES ('Temp Head')"));
        company.execute(
            QStringLiteral("INSERT INTO Ac_SecondaryGroups (strSecondaryGroupName, strShowIn, "
                           "strPrimaryGroupName, chkDelOrNot) VALUES ('Temp Group', 'BS', 'Temp Head', -1)"));
        auto* form = qobject_cast<frmAc_CreateGroup*>(openByMenu("mnuCreateGroup"));
        QVERIFY(form);
        script.answerInput(QStringLiteral("Temp Group"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(form->strPrimaryGroupName->text(), QStringLiteral("Temp Head"));
        company.execute(QStringLiteral("DELETE FROM Ac_PrimaryGroups WHERE strPrimaryGroupName = 'Temp Head'"));
        QWidget* ledger = openByMenu("mnuCreateLedger");
        QVERIFY(ledger && ledger != form);
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        settle();
        QCOMPARE(form->strPrimaryGroupName->text(), QString());
        QCOMPARE(focusName(), QStringLiteral("strPrimaryGroupName"));
        // A primary group still listed stays as stored.
        script.answerInput(QStringLiteral("Sundry Debtors"));
        key(Qt::Key_F, Qt::ControlModifier);
        const QString primary = form->strPrimaryGroupName->text();
        QVERIFY(!primary.isEmpty());
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(ledger->parentWidget()));
        settle();
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        settle();
        QCOMPARE(form->strPrimaryGroupName->text(), primary);
        QVERIFY2(script.shown().isEmpty(), qPrintable(boxes(script)));
    }

    // A built-in voucher type found by Ctrl+F keeps its name and stays; Modify is offered for its
    // groups; Page Up and Page Down show the previous and the next type; Esc asks under "Confirm".
    void voucherTypesByKeys()
    {
        ui::TestScript script;
        auto* form = qobject_cast<frmAc_CreateVoucherTypes*>(
            openFromOptions(QStringLiteral("cmdManageVoucherTypes"), QStringLiteral("frmAc_CreateVoucherTypes")));
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Voucher Types"));
        QTRY_VERIFY(QApplication::focusWidget() && form->isAncestorOf(QApplication::focusWidget()));
        script.answerInput(QStringLiteral("Receipts"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script.inputs().first().prompt, QStringLiteral("Enter Voucher Type Name"));
        QCOMPARE(script.inputs().first().title, QStringLiteral("Find Voucher Type Name"));
        QVERIFY2(script.shown().isEmpty(), qPrintable(boxes(script)));
        QCOMPARE(form->strVoucherTypeID->text(), QStringLiteral("Receipts"));
        QVERIFY(!form->strVoucherTypeID->isEnabled());
        QVERIFY(!form->cmdDelete->isEnabled());
        QVERIFY(form->cmdModify->isEnabled());
        // The types in name order: "Payment" stands before "Receipts", the last.
        key(Qt::Key_PageUp);
        QCOMPARE(form->strVoucherTypeID->text(), QStringLiteral("Payment"));
        key(Qt::Key_PageDown);
        QCOMPARE(form->strVoucherTypeID->text(), QStringLiteral("Receipts"));
        script.answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(boxes(script), QStringLiteral("Confirm: Do you want to close this form?"));
        QVERIFY(form->isVisible());
    }

    // A new type's checks by keys: no debit group is refused with the focus in the debit grid;
    // a built-in name typed letter by letter shuts the name box as soon as it matches.
    void voucherTypeChecksByKeys()
    {
        ui::TestScript script;
        auto* form = qobject_cast<frmAc_CreateVoucherTypes*>(
            openFromOptions(QStringLiteral("cmdManageVoucherTypes"), QStringLiteral("frmAc_CreateVoucherTypes")));
        QVERIFY(form);
        click(testsupport::boxOf(form->strVoucherTypeID));
        type(QStringLiteral("wages"));
        QCOMPARE(form->strVoucherTypeID->text(), QStringLiteral("Wages"));
        key(Qt::Key_S, Qt::AltModifier);
        QCOMPARE(boxes(script), QStringLiteral("Error!: Specify Groups that can be Debited in this Voucher Type."));
        QCOMPARE(focusName(), QStringLiteral("fgridDr_DSFOE"));
        QCOMPARE(objADO->CmnConection()
                     .scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherTypes WHERE strVoucherTypeID = 'Wages'"))
                     .toInt(),
            0);
        key(Qt::Key_C, Qt::AltModifier);
        QCOMPARE(form->strVoucherTypeID->text(), QString());
        click(testsupport::boxOf(form->strVoucherTypeID));
        type(QStringLiteral("Journa"));
        QVERIFY(form->strVoucherTypeID->isEnabled());
        type(QStringLiteral("l"));
        QCOMPARE(form->strVoucherTypeID->text(), QStringLiteral("Journal"));
        QVERIFY(!form->strVoucherTypeID->isEnabled());
        QVERIFY(!form->cmdDelete->isEnabled());
    }

    // The posting set-up: the five heads and no more, whatever keys the grid gets; Esc asks
    // under "Confirm!".
    void postingSetupByKeys()
    {
        ui::TestScript script;
        auto* form = qobject_cast<frmLedgerPostingSetup*>(
            openFromOptions(QStringLiteral("cmdPostingSetup"), QStringLiteral("frmLedgerPostingSetup")));
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Ledger Posting Setup"));
        FlexGrid* g = form->fGrid;
        QStringList heads;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            heads << g->textMatrix(r, 0);
        QCOMPARE(heads,
            (QStringList { "Pathai Labour", "Kachi Dhuhai Labour", "Nikasi Labour", "Bharai Labour", "Jalai Labour" }));
        g->setFocus();
        settle();
        for (Qt::Key k : { Qt::Key_Insert, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                 Qt::Key_Down, Qt::Key_Delete })
            key(k);
        QCOMPARE(g->rows(), g->fixedRows() + 5);
        QCOMPARE(g->textMatrix(g->rows() - 1, 0), QStringLiteral("Jalai Labour"));
        // A ledger for the first head, typed into its cell's list; Esc with the list's editor
        // open closes only the editor.
        key(Qt::Key_Home, Qt::ControlModifier);
        g->setRow(g->fixedRows());
        g->setCol(1);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        type(QStringLiteral("Cash"));
        key(Qt::Key_Return);
        QCOMPARE(g->textMatrix(g->fixedRows(), 1), QStringLiteral("Cash"));
        g->setRow(g->fixedRows() + 1);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        key(Qt::Key_Escape);
        QVERIFY(script.shown().isEmpty());
        QVERIFY(form->isVisible());
        key(Qt::Key_S, Qt::AltModifier);
        QVERIFY2(script.shown().isEmpty(), qPrintable(boxes(script)));
        QCOMPARE(objADO->CmnConection().rows(QStringLiteral("SELECT strLabourHead FROM SetupPosting")).size(), 0);
        QCOMPARE(g->textMatrix(g->fixedRows(), 1), QStringLiteral("Cash"));
        // Return has no action of its own.
        key(Qt::Key_R, Qt::AltModifier);
        QVERIFY(form->isVisible());
        QVERIFY(script.shown().isEmpty());
        script.answer(vbNo);
        for (int i = 0; i < 3 && script.shown().isEmpty(); ++i)
            key(Qt::Key_Escape);
        QCOMPARE(boxes(script), QStringLiteral("Confirm!: Do you want to close this form?"));
        QVERIFY(form->isVisible());
    }
};

TEJORA_TEST(tst_AccountMastersByClerk)
#include "tst_accountMastersByClerk.moc"
