// "Set Financial Year": its checks in order, the year row it writes, the table of days and the
// global dates, driven through the dialog's controls.

#include "YearTestBase.h"
#include "app/CommandRegistry.h"
#include "app/YearWindows.h"
#include "app/frmSelectYear.h"
#include "app/frmSetFinancialYear.h"
#include "controls/nedo/Nedo.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using testsupport::typeText;

// Drives the dialog through its own controls and then reads three things: the boxes the script
// recorded, the rows of Ac_FinancialYear and tblDates, and the global year dates. init() starts a
// company and logs a user in before the tests open the dialog, and cleanup() destroys the dialog
// before that company is finished. Tests get the dialog through openDialog(), which stores it in
// dlg, and the other helpers read dlg, so they may be called only while it points at a living
// dialog.
class tst_SetFinancialYear : public QObject {
    Q_OBJECT
    YearTestState state;
    // A QPointer becomes null when the dialog is destroyed, so a test can tell a closed dialog
    // that still exists from one that is gone, and cleanup() does not unload a dead pointer.
    QPointer<frmSetFinancialYear> dlg;
    std::unique_ptr<ui::TestScript> noModalBoxes; // a box no test expects is recorded, never shown

    // The two switches are set as properties before show(), so the dialog carries them by the time
    // it can be used. The defaults fill the days table and hold the year to its normal length.
    frmSetFinancialYear* openDialog(bool populate = true, bool allowLonger = false)
    {
        dlg = ui::FormRegistry::instance<frmSetFinancialYear>();
        dlg->setProperty("POPULATE_DATES_TABLE", populate);
        dlg->setProperty("ALLOW_MORE_THAN_12_MONTHS", allowLonger);
        dlg->show();
        QApplication::setActiveWindow(dlg);
        // Typing and the focus checks need an active window. QVERIFY returns without a value when
        // it fails, which this function cannot do, so it stands in a lambda; a failure is recorded
        // but the dialog is still returned.
        [&] { QVERIFY(QTest::qWaitForWindowActive(dlg)); }();
        return dlg;
    }

    // Looks the box up by object name and gives null for a name the dialog does not have, which
    // the callers dereference unchecked.
    Nedo* box(const char* name) const { return dlg->findChild<Nedo*>(QString::fromLatin1(name)); }

    // A missing button fails the test, but QVERIFY leaves just this helper, so the caller goes on
    // to its next line.
    void clickButton(const char* name)
    {
        auto* button = dlg->findChild<QPushButton*>(QString::fromLatin1(name));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Rows come back in rowid order as start, end and current-year flag. Comparing the whole list
    // therefore also catches a second row added where the first should have been rewritten.
    QList<QVariantList> years()
    {
        return state.company->connection().rows(
            QStringLiteral("SELECT datStartDate, datEndDate, CurrentYear FROM Ac_FinancialYear ORDER BY rowid"));
    }

    // The focus may sit on the box itself or on an editor inside it, so both count. An empty
    // string means that neither date box has it.
    QString focusedBox() const
    {
        for (const char* name : { "datStartDate", "datEndDate" }) {
            QWidget* b = box(name);
            if (b == dlg->focusWidget() || b->isAncestorOf(dlg->focusWidget()))
                return QString::fromLatin1(name);
        }
        return QString();
    }

private slots:
    // The recorder is in place before the company starts, so a box raised during the start is
    // caught too.
    void init()
    {
        noModalBoxes = std::make_unique<ui::TestScript>();
        state.start();
        // The year is an administrator's to set.
        testsupport::logInWithEveryRight();
    }
    void cleanup()
    {
        noModalBoxes.reset();
        if (dlg)
            ui::FormRegistry::unload(dlg);
        // A posted deletion waits for an event loop that a test slot does not return to by itself,
        // so it is delivered by hand here. The dialog must be gone before finish() takes its
        // company away.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.finish();
    }

    // The stored dates appear as day-month-year with dashes, the form the other tests type and
    // compare. The progress bar and its caption stay hidden until there is work to show.
    void loadShowsTheFirstRow()
    {
        state.company->addFinancialYear(QDate(2024, 4, 1), QDate(2025, 3, 31));
        openDialog();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Set Financial Year"));
        QCOMPARE(box("datStartDate")->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(box("datEndDate")->text(), QStringLiteral("31-03-2025"));
        QVERIFY(!dlg->findChild<QProgressBar*>(QStringLiteral("pBar"))->isVisible());
        QVERIFY(!dlg->findChild<QWidget*>(QStringLiteral("lblPbarCaption"))->isVisible());
    }

    // Each row gives the typed dates, the length switch, the message expected and the box that
    // must hold the focus afterwards. Rows with an empty message are accepted, and their focus
    // column is not read.
    void checksInOrder_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("allowLonger");
        QTest::addColumn<QString>("message"); // "" = accepted
        QTest::addColumn<QString>("focus");
        // Both boxes are empty here, yet the start date alone is asked for, which fixes the order
        // of the first two checks.
        QTest::newRow("no start") << ""
                                  << "" << false << "Enter Start Date."
                                  << "datStartDate";
        QTest::newRow("no end") << "01-04-2024"
                                << "" << false << "Enter End Date."
                                << "datEndDate";
        QTest::newRow("end before start") << "01-04-2024"
                                          << "31-03-2024" << false << "End Date cannot be less than Start Date."
                                          << "datEndDate";
        // Allowing a longer year lifts the length limit, not the rule that the end may not come
        // before the start.
        QTest::newRow("end before start, longer allowed")
            << "01-04-2024"
            << "31-03-2024" << true << "End Date cannot be less than Start Date."
            << "datEndDate";
        // The length is the difference between the two dates. From 1 April 2023 to 2 April 2024 is
        // 367 days, because 29 February 2024 lies between, and that is refused; one day less, 366,
        // passes in the row further down.
        QTest::newRow("367 days") << "01-04-2023"
                                  << "02-04-2024" << false << "Invalid Financial Year."
                                  << "datEndDate";
        QTest::newRow("367 days, longer allowed") << "01-04-2023"
                                                  << "02-04-2024" << true << ""
                                                  << "";
        QTest::newRow("366 days") << "01-04-2023"
                                  << "01-04-2024" << false << ""
                                  << "";
        // Start and end may be the same day: the difference of 0 is not taken as an end before the
        // start.
        QTest::newRow("one day") << "15-06-2024"
                                 << "15-06-2024" << false << ""
                                 << "";
        // The date box empties a day that does not exist when the focus leaves it.
        QTest::newRow("no such start day") << "31-02-2023"
                                           << "31-03-2024" << false << "Enter Start Date."
                                           << "datStartDate";
        QTest::newRow("no such end day") << "01-04-2023"
                                         << "31-02-2024" << false << "Enter End Date."
                                         << "datEndDate";
    }
    // The days table is left out with populate false, so an accepted row is judged by the year row
    // alone.
    void checksInOrder()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, allowLonger);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        openDialog(false, allowLonger);
        typeText(box("datStartDate"), start);
        typeText(box("datEndDate"), end);
        // A second script starts with an empty record, so what it lists after the click comes from
        // the OK button and not from opening or typing.
        ui::TestScript script;
        clickButton("cmdOK");
        if (message.isEmpty()) {
            QVERIFY(script.shown().isEmpty());
            // After a successful OK the dialog may be hidden and waiting for deletion or already
            // destroyed; either counts as closed.
            QVERIFY(!dlg || !dlg->isVisible());
            QCOMPARE(years().size(), 1);
            return;
        }
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(script.shown().first().buttons, vbOKOnly);
        QVERIFY(dlg && dlg->isVisible());
        QCOMPARE(focusedBox(), focus);
        // The table began empty, so any row here would mean that a refused date had been saved.
        QVERIFY(years().isEmpty());
    }

    // An empty table gets one row, flagged as the current year, so the next company opening
    // finds it instead of ending the program.
    void newYearRowIsTheCurrentYear()
    {
        openDialog();
        typeText(box("datStartDate"), QStringLiteral("01-04-2024"));
        typeText(box("datEndDate"), QStringLiteral("31-03-2025"));
        ui::TestScript script;
        clickButton("cmdOK");
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(years(), QList<QVariantList>({ { "2024-04-01", "2025-03-31", 1 } }));
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
        QCOMPARE(datFinYearEnd, QDate(2025, 3, 31));

        // The globals are cleared first, so the start date compared below can only come from the
        // row just written.
        datFinYearStart = datFinYearEnd = QDate();
        objADO->Initialize_fYearVars();
        QVERIFY(!ProgramEndRequested());
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
    }

    // The old row is stored with its current-year flag off, so the 1 expected afterwards shows
    // that OK sets the flag as well as the dates.
    void okRewritesTheFirstRowAndTheDays()
    {
        state.company->addFinancialYear(QDate(2023, 4, 1), QDate(2024, 3, 31), false);
        state.fillDays(QDate(2023, 4, 1), QDate(2024, 3, 31));
        openDialog();
        // The bar is looked up before OK because it is read after the dialog has closed. Those
        // reads need the closed dialog to exist still, so no deferred deletion may be delivered
        // between the click and the last use of bar.
        auto* bar = dlg->findChild<QProgressBar*>(QStringLiteral("pBar"));
        typeText(box("datStartDate"), QStringLiteral("01-04-2024"));
        typeText(box("datEndDate"), QStringLiteral("31-03-2025"));
        clickButton("cmdOK");

        QCOMPARE(years(), QList<QVariantList>({ { "2024-04-01", "2025-03-31", 1 } }));
        // The old year held 366 days with 29 February 2024 in it; 1 April 2024 to 31 March 2025
        // has 365. The count together with the smallest and largest date shows that the old days
        // went and the new ones reach both ends.
        QCOMPARE(state.dayCount(), 365);
        QCOMPARE(state.company->scalar(QStringLiteral("SELECT MIN(datDate) FROM tblDates")).toString(),
            QStringLiteral("2024-04-01"));
        QCOMPARE(state.company->scalar(QStringLiteral("SELECT MAX(datDate) FROM tblDates")).toString(),
            QStringLiteral("2025-03-31"));
        // The bar's value ends at the number of days, 365, below its maximum of 374, so a finished
        // run does not fill the bar.
        QCOMPARE(bar->maximum(), 374);
        QCOMPARE(bar->value(), 365);
        QVERIFY(bar->isHidden());
        QCOMPARE(datFinYearEnd, QDate(2025, 3, 31));
    }

    // The new end makes a year of fifteen months, 456 days from start to end, which passes because
    // the longer year is allowed. The 30 April days stay as they were, although the year row
    // changes.
    void daysKeptWhenNotAsked()
    {
        state.company->addFinancialYear(QDate(2023, 4, 1), QDate(2024, 3, 31));
        state.fillDays(QDate(2023, 4, 1), QDate(2023, 4, 30));
        openDialog(false, true);
        typeText(box("datEndDate"), QStringLiteral("30-06-2024"));
        clickButton("cmdOK");
        QCOMPARE(years(), QList<QVariantList>({ { "2023-04-01", "2024-06-30", 1 } }));
        QCOMPARE(state.dayCount(), 30);
    }

    // The globals are given known values beforehand, so a cancel that copied the typed dates into
    // them would show as clearly as one that saved the row.
    void cancelChangesNothing()
    {
        state.company->addFinancialYear(QDate(2023, 4, 1), QDate(2024, 3, 31));
        state.fillDays(QDate(2023, 4, 1), QDate(2023, 4, 30));
        datFinYearStart = QDate(2023, 4, 1);
        datFinYearEnd = QDate(2024, 3, 31);
        openDialog();
        typeText(box("datStartDate"), QStringLiteral("01-04-2024"));
        typeText(box("datEndDate"), QStringLiteral("31-03-2025"));
        clickButton("cmdCancel");
        QVERIFY(!dlg || !dlg->isVisible());
        QCOMPARE(years(), QList<QVariantList>({ { "2023-04-01", "2024-03-31", 1 } }));
        QCOMPARE(state.dayCount(), 30);
        QCOMPARE(datFinYearStart, QDate(2023, 4, 1));
        QCOMPARE(datFinYearEnd, QDate(2024, 3, 31));
    }

    // A failure while refilling the days rolls the year row back too; the dialog stays open.
    void failedRefillKeepsTheOldYear()
    {
        state.company->addFinancialYear(QDate(2023, 4, 1), QDate(2024, 3, 31));
        // With its table missing, the refill must fail after a valid pair of dates has passed the
        // dialog's checks.
        state.company->execute(QStringLiteral("DROP TABLE tblDates"));
        datFinYearStart = QDate(2023, 4, 1);
        openDialog();
        typeText(box("datStartDate"), QStringLiteral("01-04-2024"));
        typeText(box("datEndDate"), QStringLiteral("31-03-2025"));
        ui::TestScript script;
        clickButton("cmdOK");
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.shown().first().text.startsWith(QStringLiteral("Message Code")));
        QVERIFY(dlg && dlg->isVisible());
        // OK has to be enabled again after the failure, or the user could not try once more in the
        // same dialog.
        QVERIFY(dlg->findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
        QCOMPARE(years(), QList<QVariantList>({ { "2023-04-01", "2024-03-31", 1 } }));
        QCOMPARE(datFinYearStart, QDate(2023, 4, 1));

        // Mended, the same dialog saves.
        state.company->execute(QStringLiteral("CREATE TABLE tblDates (datDate DATE PRIMARY KEY)"));
        clickButton("cmdOK");
        QCOMPARE(years(), QList<QVariantList>({ { "2024-04-01", "2025-03-31", 1 } }));
        QCOMPARE(state.dayCount(), 365);
    }

    // The preset takes the end of the old year: the new start is the next day, and the new end has
    // the same day and month one year later. So 31 December 2023 gives 01-01-2024 to 31-12-2024.
    void yearEndPreset_data()
    {
        QTest::addColumn<QDate>("oldEnd");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("31 March") << QDate(2024, 3, 31) << "01-04-2024"
                                  << "31-03-2025";
        // 29/02/2025 is no date: the date box holds none, and OK asks for the end date.
        QTest::newRow("leap day") << QDate(2024, 2, 29) << "01-03-2024"
                                  << "";
        QTest::newRow("31 December") << QDate(2023, 12, 31) << "01-01-2024"
                                     << "31-12-2024";
    }
    // The company has no year row, so the dates shown come from PresetNewYear() and the final OK
    // must leave exactly one row. With Cancel hidden, a valid OK is the way out tested here.
    void yearEndPreset()
    {
        QFETCH(QDate, oldEnd);
        QFETCH(QString, start);
        QFETCH(QString, end);
        openDialog();
        dlg->PresetNewYear(oldEnd);
        QCOMPARE(box("datStartDate")->text(), start);
        QCOMPARE(box("datEndDate")->text(), end);
        QVERIFY(dlg->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isHidden());
        // Escape and the close box do not get past the new year.
        QTest::keyClick(dlg, Qt::Key_Escape);
        dlg->close();
        // Both attempts to leave are refused, so the same dialog object must still be there and
        // visible.
        QVERIFY(dlg && dlg->isVisible());
        if (end.isEmpty()) {
            ui::TestScript script;
            clickButton("cmdOK");
            QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Enter End Date.") });
            QVERIFY(dlg && dlg->isVisible());
            typeText(box("datEndDate"), QStringLiteral("28-02-2025"));
        }
        clickButton("cmdOK");
        QVERIFY(!dlg || !dlg->isVisible());
        QCOMPARE(years().size(), 1);
    }

    // The dialog is unloaded when it closes, so the next opening starts from the defaults and
    // reads the table again.
    void everyOpeningStartsAfresh()
    {
        state.company->addFinancialYear(QDate(2024, 4, 1), QDate(2025, 3, 31));
        openDialog(false, true);
        typeText(box("datStartDate"), QStringLiteral("01-05-2024"));
        clickButton("cmdCancel");
        // Delivers the posted deletion so that dlg turns null. Without it the registry lookup
        // below would not be shown to make a fresh dialog.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!dlg);

        // This instance is not shown, so the defaults and the stored start date must be in place
        // as soon as the registry returns it. The 01-05-2024 typed before the cancel must not come
        // back.
        dlg = ui::FormRegistry::instance<frmSetFinancialYear>();
        QCOMPARE(dlg->property("POPULATE_DATES_TABLE").toBool(), true);
        QCOMPARE(dlg->property("ALLOW_MORE_THAN_12_MONTHS").toBool(), false);
        QCOMPARE(box("datStartDate")->text(), QStringLiteral("01-04-2024"));
    }

    // Both commands and both forms must be known after one call of registerYearWindows(). The
    // dialog the factory returns goes into dlg, so cleanup() unloads it like the others.
    void menuCommandOpensTheDialog()
    {
        registerYearWindows();
        QVERIFY(CommandRegistry::instance().factory(QStringLiteral("mnuSetFinancialYear")));
        QVERIFY(CommandRegistry::instance().factory(QStringLiteral("mnuVewPreviousYears")));
        QVERIFY(ui::FormRegistry::isRegistered(QStringLiteral("frmSetFinancialYear")));
        QVERIFY(ui::FormRegistry::isRegistered(QStringLiteral("frmSelectYear")));
        QWidget* w = CommandRegistry::instance().factory(QStringLiteral("mnuSetFinancialYear"))();
        dlg = qobject_cast<frmSetFinancialYear*>(w);
        QVERIFY(dlg);
        QCOMPARE(dlg->property("POPULATE_DATES_TABLE").toBool(), true);
        QCOMPARE(dlg->property("ALLOW_MORE_THAN_12_MONTHS").toBool(), false);
        // The host is held by the class and not by a dialog, so it is cleared here lest it carry
        // over into the next test.
        frmSelectYear::setHost(nullptr);
    }
};

TEJORA_TEST(tst_SetFinancialYear)
#include "tst_SetFinancialYear.moc"
