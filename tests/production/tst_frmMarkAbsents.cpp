// Absence marking: the salary an absence costs, once a day per employee, numbering under the lock.
#include "tests/production/ProductionFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmMarkAbsents.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::showActive;

// Qt Test runs init() and cleanup() around each test and each data row, so no stored absence
// carries over. A test seeds rows if it needs them, calls open(), fills the window through
// enter(), presses a button, then checks the fields, the messages caught by the script and the
// table itself.
class tst_frmMarkAbsents : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    // Owned here through a plain pointer: open() creates it and cleanup() deletes it. It is null
    // until open() runs.
    frmMarkAbsents* form = nullptr;

    // Rows that should count towards the proposed number must be stored before this call, since
    // the number box is already filled when it returns.
    void open()
    {
        form = new frmMarkAbsents();
        QVERIFY(showActive(form, 600, 520));
        form->Form_Activate();
    }
    // The start of a name is enough: typing "Driver" ends with "Driver One" chosen.
    void chooseEmployee(const QString& typed) { testsupport::choose(form->strLedgerName, typed); }
    // The leave type is a list index: 0 is stored as "Full Day", 1 as "Half Day".
    void enter(const QString& date, const QString& employee, int leaveType)
    {
        form->datDate->setText(date);
        // setText() moves no focus, so the handler that follows leaving the date box is called by
        // hand.
        form->datDate_LostFocus();
        chooseEmployee(employee);
        form->strLeaveType->setCurrentIndex(leaveType);
    }
    // Counts the whole table, rows seeded by the test included.
    int absences() { return f->scalar(QStringLiteral("SELECT count(*) FROM MarkAbsent")).toInt(); }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        f->addLedger(QStringLiteral("Driver One"), QStringLiteral("Driver"), 9000);
        f->addLedger(QStringLiteral("Muneem Ji"), QStringLiteral("Muneem"), 12000);
        // No salary is given for this one, which employeeWithoutSalaryIsRefused() depends on.
        f->addLedger(QStringLiteral("New Hand"), QStringLiteral("Employee"));
    }
    void cleanup()
    {
        // The window goes first, while the script and the database fixture it was used with still
        // exist. Deleting null is harmless when a test stopped before open().
        delete form;
        form = nullptr;
        script.reset();
        f.reset();
    }

    // The day's salary is the monthly 9000 divided by the days of that month, halved for a half
    // day and shown to two decimals: 9000 / 31 = 290.32, half of it 145.16, and 9000 / 28 = 321.43
    // for February 2027.
    void salaryOfTheAbsence_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("leaveType");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("perDay");
        QTest::newRow("30 days, full") << "16-11-2026" << 0 << "30.00"
                                       << "300.00";
        QTest::newRow("30 days, half") << "16-11-2026" << 1 << "30.00"
                                       << "150.00";
        QTest::newRow("31 days, full") << "16-12-2026" << 0 << "31.00"
                                       << "290.32";
        QTest::newRow("31 days, half") << "16-12-2026" << 1 << "31.00"
                                       << "145.16";
        QTest::newRow("february") << "10-02-2027" << 0 << "28.00"
                                  << "321.43";
    }
    void salaryOfTheAbsence()
    {
        QFETCH(QString, date);
        QFETCH(int, leaveType);
        QFETCH(QString, days);
        QFETCH(QString, perDay);
        open();
        enter(date, QStringLiteral("Driver"), leaveType);
        QCOMPARE(form->numPerMonthSalary->text(), QStringLiteral("9000.00"));
        QCOMPARE(form->numDaysInMonth->text(), days);
        QCOMPARE(form->numPerDaySalary->text(), perDay);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // value(0) gives an empty entry when nothing was shown, so the failure text can be built
        // either way.
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        const auto row = f->rows(QStringLiteral("SELECT numVoucherNo, strLedgerName, numPerDaySalary, strLeaveType "
                                                "FROM MarkAbsent"));
        QCOMPARE(row.size(), 1);
        QCOMPARE(row[0][0].toInt(), 1);
        // Compared as numbers, because the stored value need not keep the trailing zeros of a text
        // such as "300.00".
        QCOMPARE(row[0][2].toDouble(), perDay.toDouble());
        QCOMPARE(row[0][3].toString(), leaveType == 0 ? QStringLiteral("Full Day") : QStringLiteral("Half Day"));
        // The session mark must read "No" once the save is over; a save that left it set would
        // fail here.
        QCOMPARE(
            f->scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_frmMarkAbsents'"))
                .toString(),
            QStringLiteral("No"));
        // Number 1 is now stored, so the window already proposes the next.
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("2"));
    }

    // Each row is tried as a half day against a stored full day of Driver One on 16-12-2026. Only
    // the same day and the same employee together are refused; a different leave type does not
    // help.
    void onceADayPerEmployee_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("employee");
        QTest::addColumn<bool>("refused");
        QTest::newRow("same day, other leave type") << "16-12-2026"
                                                    << "Driver" << true;
        QTest::newRow("another day") << "17-12-2026"
                                     << "Driver" << false;
        QTest::newRow("another employee") << "16-12-2026"
                                          << "Muneem" << false;
    }
    void onceADayPerEmployee()
    {
        QFETCH(QString, date);
        QFETCH(QString, employee);
        QFETCH(bool, refused);
        f->execute(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, numPerMonthSalary, "
                                  "numDaysInMonth, numPerDaySalary, strLeaveType) VALUES (1, '2026-12-16', "
                                  "'Driver One', 9000, 31, 290.32, 'Full Day')"));
        open();
        enter(date, employee, 1);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(absences(), refused ? 1 : 2);
        // An empty text stands for no message, which also keeps first() from being called on an
        // empty list.
        QCOMPARE(script->shown().isEmpty() ? QString() : script->shown().first().text,
            refused ? QStringLiteral("Employee cannot marked absent more than once in a day.") : QString());
    }

    // The employee box emptied after a save or by Clear is no employee chosen: the monthly
    // salary goes with the other fields, not the salary of the list's first employee.
    void saveAndClearEmptyTheSalary_data()
    {
        QTest::addColumn<bool>("save");
        QTest::newRow("after a save") << true;
        QTest::newRow("after Clear") << false;
    }
    void saveAndClearEmptyTheSalary()
    {
        QFETCH(bool, save);
        open();
        // Muneem earns 12000 and the first ledger added 9000, so neither a leftover salary nor
        // that ledger's could pass for an empty box.
        enter(QStringLiteral("16-12-2026"), QStringLiteral("Muneem"), 0);
        QCOMPARE(form->numPerMonthSalary->text(), QStringLiteral("12000.00"));
        auto* button = form->findChild<QPushButton*>(save ? QStringLiteral("cmdSave") : QStringLiteral("cmdClear"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(absences(), save ? 1 : 0);
        QCOMPARE(form->strLedgerName->text(), QString());
        QCOMPARE(form->numPerMonthSalary->text(), QString());
    }

    void numberingTakesTheHighestStored()
    {
        // The gap after 2 tells the rules apart: highest plus one gives 8, while counting rows
        // would give 4 and filling the gap 3.
        for (int n : { 1, 2, 7 })
            f->execute(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName) VALUES (?, ?, ?)"),
                { n, QDate(2026, 12, n), QStringLiteral("Muneem Ji") });
        open();
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("8"));
        enter(QStringLiteral("16-12-2026"), QStringLiteral("Driver"), 0);
        // Another machine saves number 8 meanwhile: this absence takes the next number, saying so.
        f->execute(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName) VALUES (8, "
                                  "'2026-12-08', 'Muneem Ji')"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // The proposal 8 is worked out again at the save: the highest is now 8, so the row goes in
        // as 9.
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Saved as No. 9 (No. 8 was taken by another user meanwhile).") });
        QCOMPARE(f->scalar(QStringLiteral("SELECT strLedgerName FROM MarkAbsent WHERE numVoucherNo = 9")).toString(),
            QStringLiteral("Driver One"));
    }

    // A new absence is saved under the highest stored number plus one, whatever number was typed
    // over the proposal, a free one or one in use.
    void typedNumberGivesWayToTheNext_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("a free number") << "50";
        QTest::newRow("a number in use") << "2";
    }
    void typedNumberGivesWayToTheNext()
    {
        QFETCH(QString, typed);
        for (int n : { 1, 2, 7 })
            f->execute(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName) VALUES (?, ?, ?)"),
                { n, QDate(2026, 12, n), QStringLiteral("Muneem Ji") });
        open();
        enter(QStringLiteral("16-12-2026"), QStringLiteral("Driver"), 0);
        form->numVoucherNo->setText(typed);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // Dropping a typed number is silent, unlike losing the proposed one to another user.
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(f->scalar(QStringLiteral("SELECT strLedgerName FROM MarkAbsent WHERE numVoucherNo = 8")).toString(),
            QStringLiteral("Driver One"));
        // Three seeded rows plus the new one: typing 2 has not overwritten the absence stored
        // under 2.
        QCOMPARE(absences(), 4);
    }

    void employeeWithoutSalaryIsRefused()
    {
        open();
        enter(QStringLiteral("16-12-2026"), QStringLiteral("New"), 0);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // The size is checked before first(), which needs a non-empty list.
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().first().text, QStringLiteral("Enter Per Month Salary"));
        QCOMPARE(absences(), 0);
    }

    // The window asks for no right: a user without the entry rights marks an absence.
    void savingNeedsNoEntryRight()
    {
        // Logs in again over init(), and before open(), so the window is built under this user.
        ProductionFixture::logIn(false, false, false);
        open();
        QVERIFY(form->cmdSave->isEnabled());
        QVERIFY(form->cmdModify->isEnabled());
        QVERIFY(form->cmdDelete->isEnabled());
        enter(QStringLiteral("16-12-2026"), QStringLiteral("Driver"), 0);
        form->cmdSave_Click();
        QCOMPARE(absences(), 1);
    }

    // The stored row has the same employee and day as the record being modified, so the once-a-day
    // check must not count a record against itself. An empty message list shows that it does not.
    void modifyingTheRemarksKeepsTheDay()
    {
        f->execute(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, numPerMonthSalary, "
                                  "numDaysInMonth, numPerDaySalary, strLeaveType) VALUES (3, '2026-12-16', "
                                  "'Driver One', 9000, 31, 290.32, 'Full Day')"));
        open();
        form->FindKeyFieldOfMaster(3);
        QCOMPARE(form->strLedgerName->text(), QStringLiteral("Driver One"));
        // The first click starts the change and the second stores it, so the remarks are typed
        // between the two.
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        form->strRemarks->setText(QStringLiteral("Fever"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(f->scalar(QStringLiteral("SELECT strRemarks FROM MarkAbsent WHERE numVoucherNo = 3")).toString(),
            QStringLiteral("Fever"));
    }
};

// The moc file included below is needed because a Q_OBJECT class is defined in this source file,
// and it must come after the class.
TEJORA_TEST(tst_frmMarkAbsents)
#include "tst_frmMarkAbsents.moc"
