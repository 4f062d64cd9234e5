// The report filters' look-up boxes as the clerk meets them in the real main window: a box opens
// empty, an empty or emptied box is asked for in the filter's words when OK is pressed, never
// taken as the list's first entry, and a chosen entry loads.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using testsupport::settle;

// Runs report commands in a main window that is built afresh, over a fresh company, for each test
// and data row. A test creates its TestScript first, runs a command, takes the view the command
// registry opened last and finds the look-up box in it by object name. It then works the box and
// OK with key and mouse events. The result is read from the texts the script recorded, the box's
// text and the window title, which names the party once a report has loaded.
class tst_FilterLookups : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    // A QPointer turns null by itself when the window is destroyed, so it cannot be left dangling.
    QPointer<mdiMain> main;

    // Gives null when the command did not run. The callers' qobject_cast passes that null on, and
    // so does a window that is no ReportView, so their QVERIFY(view) catches both.
    static QWidget* run(const QString& command)
    {
        if (CommandRegistry::instance().run(command) != CommandRegistry::Result::Ran)
            return nullptr;
        settle();
        return CommandRegistry::instance().lastOpened();
    }

    static void clickOK(QWidget* view)
    {
        auto* ok = view->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QVERIFY(ok);
        QTest::mouseClick(ok, Qt::LeftButton);
        settle();
    }

private slots:
    // Runs once, before the first init(), so the area windows are registered before any command is
    // run.
    void initTestCase() { RegisterAreaWindows(); }

    void init()
    {
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            // The tests type against these rows: GB is the nick name of Gupta Builders, and Jain
            // begins Jain Coal Co. A changed name here needs the same change in the typed and
            // expected texts below.
            objADO->CmnConection().execute(QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) VALUES "
                "('Gupta Builders', 'GB', 'Sundry Debtors'), ('Jain Coal Co', 'JC', 'Sundry Creditors'), "
                "('Gopal Pather', 'Gop', 'Pather')"));
        }));
    }

    // Qt Test calls this after each data row as well, so no row sees text or windows left by the
    // one before.
    void cleanup() { testsupport::closeMainWindowAndCompany(main, dir); }

    void emptyBoxIsAskedFor_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed"); // typed and then cleared before OK; none: left as opened
        QTest::addColumn<QString>("asked");
        QTest::newRow("party ledger, cleared") << "mnuPartyLedger"
                                               << "paramLedgerID"
                                               << "GB"
                                               << "Enter param Ledger I D";
        QTest::newRow("party ledger, as opened") << "mnuPartyLedger"
                                                 << "paramLedgerID"
                                                 << ""
                                                 << "Enter param Ledger I D";
        // The box has the same object name as in the party ledger, but this view asks in other
        // words. The expected text therefore belongs to the command, and it is compared whole,
        // full stop included.
        QTest::newRow("ledger, cleared") << "mnuLgrActualEntries"
                                         << "paramLedgerID"
                                         << "GB"
                                         << "Enter Ledger.";
        QTest::newRow("ledger list, no group") << "mnuLedgerList"
                                               << "strGroupName"
                                               << ""
                                               << "Enter Group Name";
        QTest::newRow("pather raw stock ledger") << "mnuPatherWiseRawStkLdgr"
                                                 << "strPather"
                                                 << ""
                                                 << "Enter Pather";
        QTest::newRow("register of pathers, carried items") << "mnuRegisterOfPathers"
                                                            << "strPather"
                                                            << ""
                                                            << "Enter Pather";
        QTest::newRow("register of pathers, actual moulding") << "mnuRegisterOfPathersActualPathai"
                                                              << "strPather"
                                                              << ""
                                                              << "Enter Pather";
        QTest::newRow("party-wise purchase register, cleared") << "mnuPartyWisePurchaseRegister"
                                                               << "strPartyName"
                                                               << "Jain"
                                                               << "Enter Party Name";
    }
    // No filter box of these presets a name: each opens empty, and OK on an empty box asks for
    // the name instead of loading the list's first entry.
    void emptyBoxIsAskedFor()
    {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, asked);
        ui::TestScript script;
        auto* view = qobject_cast<ReportView*>(run(command));
        QVERIFY(view);
        auto* names = view->findChild<Pikro*>(box);
        QVERIFY2(names, qPrintable(box));
        // A null QString compares equal to an empty one, so either passes.
        QCOMPARE(names->text(), QString());
        // Whatever else takes the focus in the frame, the box stays empty.
        testsupport::boxOf(names)->setFocus(Qt::OtherFocusReason);
        settle();
        // The key goes to whichever widget holds the focus by now, which need not be the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        QCOMPARE(names->text(), QString());
        if (!typed.isEmpty()) {
            testsupport::typeInto(names, typed, Qt::Key_Tab);
            // The typed text must have left something in the box, or clearing it would prove
            // nothing.
            QVERIFY(!names->text().isEmpty());
            QLineEdit* line = testsupport::boxOf(names);
            // typeInto() was given Tab as its last key, so the focus is brought back before the
            // text is selected and deleted. Deleting by key takes the path of a clerk's edit,
            // which setting the text from code would not.
            line->setFocus(Qt::OtherFocusReason);
            settle();
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Backspace);
            settle();
        }
        const QString captionBefore = view->windowTitle();
        clickOK(view);
        // The whole list is compared, so a second message fails the test as surely as a missing
        // one.
        QCOMPARE(script.shownTexts(), QStringList { asked });
        QCOMPARE(names->text(), QString());
        // A load would have changed the title, as chosenPartyLoads() shows, so the same title
        // means that nothing was loaded.
        QCOMPARE(view->windowTitle(), captionBefore);
        QVERIFY(view->frameFilter->isVisible());
    }

    // A chosen party still loads, Enter moving on from the box as before.
    void chosenPartyLoads()
    {
        ui::TestScript script;
        auto* view = qobject_cast<ReportView*>(run(QStringLiteral("mnuPartyLedger")));
        QVERIFY(view);
        auto* party = view->findChild<Pikro*>(QStringLiteral("paramLedgerID"));
        QVERIFY(party);
        testsupport::typeInto(party, QStringLiteral("GB"));
        // The nick name typed has become the full ledger name: GB gives Gupta Builders.
        QCOMPARE(party->text(), QStringLiteral("Gupta Builders"));
        clickOK(view);
        QVERIFY(script.shownTexts().isEmpty());
        // Only the party's part of the title is checked, so the test does not depend on the rest
        // of its wording.
        QVERIFY(view->windowTitle().contains(QLatin1String(" of Gupta Builders")));
    }
};

TEJORA_TEST(tst_FilterLookups)
#include "tst_FilterLookups.moc"
