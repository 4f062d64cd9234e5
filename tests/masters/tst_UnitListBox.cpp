// The unit list of the finished items master as the clerk meets it, the window opened from the
// Masters menu: the tip under the box while a unit is typed, a key the list takes back, a pasted
// text the list refuses, the list dropped by F4.

#include "tests/masters/MastersFixture.h"
#include "tests/support/TestMain.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "masters/frmDefineFinishedItems.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestUser.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

class tst_UnitListBox : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;
    std::unique_ptr<mdiMain> main;
    QPointer<frmDefineFinishedItems> form;

    Pikro* unit() const { return form->strUoM; }
    QLabel* tip() const { return unit()->findChild<QLabel*>(QStringLiteral("lblLables(1)")); }
    QLineEdit* box() const { return testsupport::boxOf(unit()); }

    // Tab until the unit box holds the focus, as the clerk moves there.
    bool tabToUnit()
    {
        for (int i = 0; i < 30 && clerksteps::focusName() != QLatin1String("strUoM"); ++i)
            clerksteps::key(Qt::Key_Tab);
        return clerksteps::focusName() == QLatin1String("strUoM");
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        fx = std::make_unique<MastersFixture>();
        // With the company's own Ltr and Ton the list reads Bags, Cft, Dozen, Gram, Kg, Ltr, Metre,
        // Nos, Ton: nine rows, more than the dropped list shows at once.
        fx->execute(QStringLiteral("INSERT INTO UoM (strUoM) VALUES ('Nos'), ('Bags'), ('Cft'), ('Dozen'), ('Gram'), "
                                   "('Kg'), ('Metre')"));
        fx->execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, strUoM) VALUES "
                                   "('Red Brick', 'Brik', 'Ton')"));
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
    void init()
    {
        QCOMPARE(
            CommandRegistry::instance().run(QStringLiteral("mnuDefineFinishedItems")), CommandRegistry::Result::Ran);
        testsupport::settle();
        form = qobject_cast<frmDefineFinishedItems*>(CommandRegistry::instance().lastOpened());
        QVERIFY(form);
        QVERIFY(tabToUnit());
    }
    void cleanup() { testsupport::unloadForms(); }

    // A unit typed shows, under the box, the unit Enter would take (" Nos " for "n"); the control
    // grows by the tip's height and 10 twips to hold it, and leaving the box hides it.
    void tipShowsUnderTheBox()
    {
        const int closedHeight = unit()->heightTwips();
        clerksteps::type(QStringLiteral("n"));
        QCOMPARE(unit()->text(), QStringLiteral("n"));
        QVERIFY(!unit()->listIsOpen());
        QVERIFY(tip()->isVisible());
        QCOMPARE(tip()->text(), QStringLiteral(" Nos "));
        const int tipHeight = unit()->partGeometry(QStringLiteral("lblLables(1)")).height();
        QCOMPARE(unit()->heightTwips(), closedHeight + tipHeight + 10);
        QVERIFY(!tip()->visibleRegion().isEmpty());
        clerksteps::key(Qt::Key_Tab);
        QVERIFY(!tip()->isVisible());
        QCOMPARE(unit()->text(), QStringLiteral("Nos"));
        QCOMPARE(unit()->heightTwips(), closedHeight);
    }

    // F4 drops the list under the box: the control as high as the list, the box and 20 twips, as
    // wide as when closed. A unit typed while it is down is brought into view; F4 again closes it
    // and the typed text stays.
    void f4DropsAndClosesTheList()
    {
        const int closedWidth = unit()->widthTwips();
        const int closedHeight = unit()->heightTwips();
        // Closed: the button 30 twips in from the right, 210 wide; the box from 30 to 40 short of it.
        QCOMPARE(unit()->partGeometry(QStringLiteral("cmdShowList")),
            QRect(closedWidth - 210 - 30, 30, 210, closedHeight - 60));
        QCOMPARE(unit()->partGeometry(QStringLiteral("txtSearch")),
            QRect(30, 30, closedWidth - 210 - 30 - 40, closedHeight - 60));
        clerksteps::key(Qt::Key_F4);
        QVERIFY(unit()->listIsOpen());
        QCOMPARE(unit()->heightTwips(), unit()->listHeight() + closedHeight + 20);
        QCOMPARE(unit()->widthTwips(), closedWidth);
        QCOMPARE(unit()->height(), ui::twips::toPixels(unit()->listHeight() + closedHeight + 20));
        QCOMPARE(unit()->textMatrix(unit()->row(), 0), QStringLiteral("Bags"));
        QCOMPARE(unit()->textMatrix(8, 0), QStringLiteral("Ton"));
        QVERIFY(!unit()->rowIsVisible(8));
        clerksteps::type(QStringLiteral("t"));
        QCOMPARE(unit()->row(), 8);
        QVERIFY(unit()->rowIsVisible(8));
        clerksteps::key(Qt::Key_F4);
        QVERIFY(!unit()->listIsOpen());
        QCOMPARE(unit()->heightTwips(), closedHeight);
        QCOMPARE(unit()->text(), QStringLiteral("t"));
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strUoM"));
    }

    // A shown record's unit stands locked: the box keeps "Ton" and takes no key, F4 drops no list
    // and Enter completes nothing; the list reads as not enabled while its box stays enabled.
    void lockedUnitTakesNoKey()
    {
        ui::TestScript script;
        QTest::mouseClick(form->cmdFirst, Qt::LeftButton);
        testsupport::settle();
        QVERIFY(tabToUnit());
        QCOMPARE(unit()->text(), QStringLiteral("Ton"));
        QVERIFY(unit()->locked());
        QVERIFY(!unit()->enabled());
        QVERIFY(box()->isEnabled() && box()->isReadOnly());
        clerksteps::key(Qt::Key_F4);
        QVERIFY(!unit()->listIsOpen());
        clerksteps::type(QStringLiteral("b"));
        QCOMPARE(unit()->text(), QStringLiteral("Ton"));
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strUoM"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        testsupport::settle();
        QCOMPARE(unit()->text(), QStringLiteral("Ton"));
        QVERIFY(script.shown().isEmpty());
    }

    // A key after which no unit matches is taken back ("nx" leaves "n") without a word; Enter then
    // refuses the whole text in words, never takes the unit the kept text finds, Nos: the box is
    // emptied and keeps the focus, and the unit typed next goes in as typed.
    void unmatchedKeyIsTakenBackThenRefused()
    {
        ui::TestScript script;
        QStringList changes; // the text each Change of the list shows beside the rate's "Per"
        connect(unit(), &Pikro::change, this, [&] { changes << unit()->text(); });
        clerksteps::type(QStringLiteral("n"));
        QCOMPARE(changes, QStringList({ "n" }));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
        // As the key is handled: the previous text, the caret at its end, the list dropped on the
        // unit found, one Change for the text that stays.
        QCOMPARE(unit()->text(), QStringLiteral("n"));
        QCOMPARE(box()->cursorPosition(), 1);
        QVERIFY(unit()->listIsOpen());
        QVERIFY(unit()->entryFound());
        QCOMPARE(unit()->textMatrix(unit()->row(), 0), QStringLiteral("Nos"));
        QCOMPARE(changes, QStringList({ "n", "n" }));
        testsupport::settle();
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(unit()->text(), QStringLiteral("n"));
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strUoM"));
        clerksteps::key(Qt::Key_Return);
        QCOMPARE(script.shownTexts(), QStringList({ "\"nx\" is not in the list. Type or choose one of its entries." }));
        QCOMPARE(script.shown().first().title, QStringLiteral("Not in the List"));
        QCOMPARE(script.shown().first().icon, vbExclamation);
        QCOMPARE(unit()->text(), QString());
        QVERIFY(!unit()->listIsOpen());
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strUoM"));
        clerksteps::type(QStringLiteral("b"));
        clerksteps::key(Qt::Key_Return);
        QCOMPARE(unit()->text(), QStringLiteral("Bags"));
        QCOMPARE(script.shown().size(), 1);
    }

    // Ctrl+V as the clerk presses it: Ctrl first completes the empty box to the list's current
    // unit, Bags, and the text pasted after it counts with those four characters. Ten in all are
    // searched as typed, what the list takes back of them taken back without a word as a typed key
    // is, and the whole text refused when the box is left; eleven are refused whole at once.
    void pastedText_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("toldAtTab");
        QTest::newRow("Bags and 6 characters")
            << "123456"
            << "Bags" << QString() << QString()
            << "\"Bags123456\" is not in the list. Type or choose one of its entries.";
        QTest::newRow("Bags and 7 characters")
            << "1234567" << QString() << "Data on Clipboard can not be pasted here. Try typing few intial chars."
            << "Paste Denied" << QString();
    }
    void pastedText()
    {
        QFETCH(QString, clip);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        QFETCH(QString, toldAtTab);
        ui::TestScript script;
        QApplication::clipboard()->setText(clip);
        if (QApplication::clipboard()->text() != clip)
            QSKIP("no clipboard on this platform");
        clerksteps::key(Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(unit()->text(), kept);
        QCOMPARE(clerksteps::focusName(), QStringLiteral("strUoM"));
        if (message.isEmpty()) {
            QVERIFY(script.shown().isEmpty());
        } else {
            QCOMPARE(script.shownTexts(), QStringList({ message }));
            QTEST(script.shown().first().title, "title");
        }
        // Left, the box is empty: what the list took back is refused, an emptied box stays empty.
        script.clearRecords();
        clerksteps::key(Qt::Key_Tab);
        QCOMPARE(script.shownTexts(), toldAtTab.isEmpty() ? QStringList() : QStringList({ toldAtTab }));
        QCOMPARE(unit()->text(), QString());
    }
};

TEJORA_TEST(tst_UnitListBox)
#include "tst_UnitListBox.moc"
