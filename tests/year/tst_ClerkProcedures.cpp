// The shared procedures as the clerk meets them in the real main window, each window opened by
// its menu item under exactly the rights it needs: the dialog panels of a report view, the
// period list, the trial balance's work table, the salary posting, the financial year and the
// previous years.
//
// The company: year 01-04-2024 to 31-03-2025, every day of it in tblDates.
//   Munshi Ram, Employee, joined 10-04-2024, 3000 a month. Every month of the year has begun by
//   today: April pays 10 to 30 April, 21 of 30 days, 3000 x 21 / 30 = 2100.00; May to March pay
//   3000.00 each, to Munshi Ram's credit and Salary A/c's debit, on the month's last day.
//   Journal vouchers: 10-04 Cash Dr 100 / D'Souza Cr 100 and Pather A Dr 40 / Cash Cr 40;
//   01-05 Cash Dr 250 / D'Souza Cr 250; 31-05 Pather A Dr 10 / Cash Cr 10.
//   Balances at 30 April: Cash 100 - 40 = 60 Dr, D'Souza 100 Cr, Pather A 40 Dr, Munshi Ram
//   2100 Cr, Salary A/c 2100 Dr. At 31 May: Cash 60 + 250 - 10 = 300 Dr, D'Souza 350 Cr,
//   Pather A 50 Dr, Munshi Ram 2100 + 3000 = 5100 Cr, Salary A/c 5100 Dr.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/frmBackPicture.h"
#include "app/frmSelectYear.h"
#include "app/frmSetFinancialYear.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DatesTable.h"
#include "core/ReportView.h"
#include "core/mdlDialogFrames.h"
#include "core/mdlLocal.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using testsupport::settle;

namespace {

void exec(const QString& sql, const QVariantList& values = {}) { objADO->CmnConection().execute(sql, values); }

using clerksteps::focusName;

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    if (QWidget* target = QApplication::focusWidget())
        QTest::keyClick(target, k, mods);
    settle();
}

// Every row of a grid or a list as its cells joined by "|".
QStringList rowsOf(FlexGrid* g, int first = 0)
{
    QStringList out;
    for (int r = first; r < g->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->cols(); ++c)
            cells << g->textMatrix(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QStringList rowsOf(Pikro* list)
{
    QStringList out;
    for (int r = 0; r < list->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < list->cols(); ++c)
            cells << list->textMatrix(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// PostSalary as "month: first day - last day = amount" in date order.
QStringList salaryRows()
{
    QStringList out;
    for (const auto& r : objADO->CmnConection().rows(QStringLiteral(
             "SELECT strMonth, datFirstDate, datLastDate, numAmount FROM PostSalary ORDER BY datFirstDate")))
        out << QStringLiteral("%1: %2 - %3 = %4")
                   .arg(r[0].toString(), r[1].toString(), r[2].toString(), QString::number(r[3].toDouble(), 'f', 2));
    return out;
}

QStringList yearOfSalary(int aprilAmount, int monthly)
{
    QStringList rows { QStringLiteral("Apr-2024: 2024-04-10 - 2024-04-30 = %1.00").arg(aprilAmount) };
    for (QDate m(2024, 5, 1); m <= QDate(2025, 3, 1); m = m.addMonths(1))
        rows << QStringLiteral("%1-%2: %3 - %4 = %5.00")
                    .arg(QLocale::c().monthName(m.month(), QLocale::ShortFormat))
                    .arg(m.year())
                    .arg(m.toString(Qt::ISODate), m.addMonths(1).addDays(-1).toString(Qt::ISODate))
                    .arg(monthly);
    return rows;
}

QString today() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

}

class tst_ClerkProcedures : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    // Made through the form registry, as the program's start makes it: windows that look for the
    // main window by its name find it.
    QPointer<mdiMain> main;
    QStringList salaryAtStart;
    QString salaryDateAtStart;

    // The main window comes to the front again, as after another program: its activation applies
    // the rights and posts the salaries when due.
    void activateMain()
    {
        QWidget other;
        QVERIFY(testsupport::showActive(&other, 200, 100));
        other.hide();
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        settle();
    }

    void logInAs(std::initializer_list<testsupport::UserRight> rights)
    {
        testsupport::logInAs(QStringLiteral("Ramesh"), rights);
        activateMain();
    }

    // The window a menu item opens, the rights of the user applied.
    QWidget* openByMenu(const char* command, const char* form)
    {
        QAction* item = main->menuItem(QString::fromLatin1(command));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        settle();
        return ui::FormRegistry::find(QString::fromLatin1(form));
    }

    ReportView* openTrialBalance()
    {
        logInAs({ { "chkViewReports" } });
        return qobject_cast<ReportView*>(openByMenu("mnuTrialBalance", "frmAC_ViewTrialBalance"));
    }

    // The period chosen in the filter's list by typing, then OK pressed.
    static void loadPeriod(ReportView* view, const QString& period)
    {
        testsupport::typeInto(view->findChild<Pikro*>(QStringLiteral("pikroOptions")), period);
        QTest::mouseClick(view->frameFilter->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        settle();
    }

    // The archived year as the closing leaves it: the company database copied into its folder,
    // its year the one before.
    QString makeArchive(const QString& name)
    {
        const QString folder = objADO->DBPath + name + QLatin1Char('/');
        QDir().mkpath(folder);
        objADO->CmnConection().backupTo(folder + QStringLiteral("Data.mdb"));
        db::Connection archive;
        archive.open(folder + QStringLiteral("Data.mdb"), objADO->DbPassword);
        archive.execute(
            QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = '2023-04-01', datEndDate = '2024-03-31'"));
        archive.close();
        return folder;
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        home = std::make_unique<testsupport::TempProgramFolder>();
        dir = testsupport::openCompanyWithEveryRight(QDate(2024, 4, 1));
        RefillDatesTable(objADO->CmnConection(), datFinYearStart, datFinYearEnd);
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate, "
                            "numSalaryPerMonth) VALUES ('Munshi Ram', 'Employee', '2024-04-10', 3000), "
                            "('D''Souza', 'Sundry Creditors', '2024-04-01', 0), "
                            "('Pather A', 'Pather', '2024-04-01', 0)"));
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
        // What the main window's first activation posted.
        salaryAtStart = salaryRows();
        salaryDateAtStart = GetOption(QStringLiteral("Post_Salary_Date"), true);
        QVERIFY(main->OpenNeccessaryAccounts());
        exec(QStringLiteral("INSERT OR IGNORE INTO Ac_VoucherTypes (strVoucherTypeID) VALUES ('Journal')"));
        exec(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                            "datVoucherDate) VALUES (1, 1, 'Journal', '2024-04-10'), (2, 2, 'Journal', "
                            "'2024-05-01'), (3, 3, 'Journal', '2024-05-31')"));
        exec(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, strCrSideLgrID, "
                            "numCrAmount) VALUES (1, 'Cash', 100, 'D''Souza', 100), (1, 'Pather A', 40, 'Cash', 40), "
                            "(2, 'Cash', 250, 'D''Souza', 250), (3, 'Pather A', 10, 'Cash', 10)"));
    }
    // The windows a test opened closed again; the main window and its dashboard stay.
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
        testsupport::closeFreshCompany();
        dir.reset();
        home.reset();
    }

    // The first activation of the day posts the salaries and notes the day; a later one the same
    // day posts nothing; one after a day already noted posts again.
    void salaryPostedByTheMainWindow()
    {
        QCOMPARE(salaryAtStart, yearOfSalary(2100, 3000));
        QCOMPARE(salaryDateAtStart, today());

        exec(QStringLiteral("DELETE FROM PostSalary"));
        logInAs({ { "chkViewReports" } });
        QVERIFY(salaryRows().isEmpty());

        SaveOption(QStringLiteral("Post_Salary_Date"), QStringLiteral("18/12/2020"));
        activateMain();
        QCOMPARE(salaryRows(), yearOfSalary(2100, 3000));
        QCOMPARE(GetOption(QStringLiteral("Post_Salary_Date"), true), today());
    }

    // The ledger window posts again when it closes; the menu item posts and says so.
    void salaryPostedByTheLedgerWindowAndTheMenu()
    {
        ui::TestScript script;
        script.setBoxResponder([](const ui::TestScript::Box& box) { return box.buttons == vbYesNo ? int(vbYes) : 0; });
        logInAs({ { "chkAddModiDelMasters" } });
        QWidget* ledgers = openByMenu("mnuCreateLedger", "frmAc_CreateLedger");
        QVERIFY(ledgers);
        // A salary changed meanwhile: 6000 a month, April 21 days of 30 = 4200.00.
        exec(QStringLiteral("UPDATE Ac_LedgerMaster SET numSalaryPerMonth = 6000 WHERE strLedgerName = 'Munshi Ram'"));
        QCOMPARE(salaryRows(), yearOfSalary(2100, 3000));
        QVERIFY(ledgers->close());
        settle();
        QCOMPARE(salaryRows(), yearOfSalary(4200, 6000));

        exec(QStringLiteral("UPDATE Ac_LedgerMaster SET numSalaryPerMonth = 3000 WHERE strLedgerName = 'Munshi Ram'"));
        script.clearRecords();
        main->menuItem(QStringLiteral("mnuPostSalary"))->trigger();
        settle();
        QCOMPARE(script.shownTexts(), QStringList { "Salary Posted Successfully" });
        QCOMPARE(script.shown().first().icon, vbInformation);
        QCOMPARE(salaryRows(), yearOfSalary(2100, 3000));
    }

    // The trial balance's list of periods: "Custom Dates", the months of tblDates, the quarters,
    // half years and the year, their dates hidden; "Custom Dates" shows in the box. A period
    // chosen puts its dates into the date boxes and locks them; "Custom Dates" frees them.
    void periodListOfTheTrialBalance()
    {
        ReportView* view = openTrialBalance();
        QVERIFY(view);
        auto* periods = view->findChild<Pikro*>(QStringLiteral("pikroOptions"));
        QVERIFY(periods);
        QCOMPARE(rowsOf(periods),
            QStringList({ "Custom Dates||", "April 2024|01-04-2024|30-04-2024", "May 2024|01-05-2024|31-05-2024",
                "June 2024|01-06-2024|30-06-2024", "July 2024|01-07-2024|31-07-2024",
                "August 2024|01-08-2024|31-08-2024", "September 2024|01-09-2024|30-09-2024",
                "October 2024|01-10-2024|31-10-2024", "November 2024|01-11-2024|30-11-2024",
                "December 2024|01-12-2024|31-12-2024", "January 2025|01-01-2025|31-01-2025",
                "February 2025|01-02-2025|28-02-2025", "March 2025|01-03-2025|31-03-2025",
                "First Quarter|01/04/2024|30/06/2024", "Second Quarter|01/07/2024|30/09/2024",
                "Third Quarter|01/10/2024|31/12/2024", "Fourth Quarter|01/01/2025|31/03/2025",
                "First Half Year|01/04/2024|30/09/2024", "Last Half Year|01/10/2024|31/03/2025",
                "Yearly|01/04/2024|31/03/2025" }));
        QCOMPARE(periods->text(), QStringLiteral("Custom Dates"));
        QCOMPARE(periods->colWidth(0), periods->listWidth() - 300);
        QCOMPARE(periods->colWidth(1), 0);
        QCOMPARE(periods->colWidth(2), 0);

        testsupport::typeInto(periods, QStringLiteral("Second Quarter"));
        QCOMPARE(view->datStartDate->text(), QStringLiteral("01-07-2024"));
        QCOMPARE(view->datEndDate->text(), QStringLiteral("30-09-2024"));
        QVERIFY(!view->datStartDate->isEnabled() && !view->datEndDate->isEnabled());
        testsupport::typeInto(periods, QStringLiteral("Custom Dates"));
        QVERIFY(view->datStartDate->isEnabled() && view->datEndDate->isEnabled());
    }

    // The month-wise group summary's two lists hold the months only, nothing chosen.
    void monthListsOfTheGroupSummary()
    {
        logInAs({ { "chkViewReports" } });
        QWidget* view = openByMenu("mnuGrpSmryMonthWise", "frmAC_ViewGrpSmryMnthly");
        QVERIFY(view);
        for (const char* name : { "numStartMonth", "numEndMonth" }) {
            auto* months = view->findChild<Pikro*>(QString::fromLatin1(name));
            QVERIFY2(months, name);
            QCOMPARE(months->rows(), 12);
            QCOMPARE(months->cols(), 3);
            QCOMPARE(rowsOf(months).first(), QStringLiteral("April 2024|01-04-2024|30-04-2024"));
            QCOMPARE(rowsOf(months).last(), QStringLiteral("March 2025|01-03-2025|31-03-2025"));
            QCOMPARE(months->text(), QString());
        }
    }

    // Each period loaded shows the balances of its own end and the openings of its own start,
    // whatever period was loaded before; a party with an apostrophe counts like any other.
    void trialBalanceOfTwoPeriods()
    {
        ReportView* view = openTrialBalance();
        QVERIFY(view);
        loadPeriod(view, QStringLiteral("May 2024"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Trial Balance --- From 01-05-2024 To 31-05-2024"));
        const QStringList may { "Cash in Hand|Cash|300.00|", "Employee|Munshi Ram||5100.00",
            "Indirect Expenses|Salary A/c|5100.00|", "Pather|Pather A|50.00|", "Sundry Creditors|D'Souza||350.00" };
        QCOMPARE(rowsOf(view->fGrid, 1), may);
        auto* bar = view->findChild<QProgressBar*>(QStringLiteral("ProgBar"));
        QVERIFY(bar);
        QCOMPARE(bar->maximum(), 6);

        view->cmdFilter->click();
        settle();
        loadPeriod(view, QStringLiteral("April 2024"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Trial Balance --- From 01-04-2024 To 30-04-2024"));
        const QStringList april { "Cash in Hand|Cash|60.00|", "Employee|Munshi Ram||2100.00",
            "Indirect Expenses|Salary A/c|2100.00|", "Pather|Pather A|40.00|", "Sundry Creditors|D'Souza||100.00" };
        QCOMPARE(rowsOf(view->fGrid, 1), april);
    }

    // The side of an opening balance: only "Dr" as stored is a debit; in the opening list "Dr"
    // and "Cr" in any case take their column, any other side neither. Four ledgers of opening
    // 100 without entries, so that April's closing balance is the opening on its side.
    void trialBalanceReadsTheOpeningSide()
    {
        db::Connection& db = objADO->CmnConection();
        db.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "numOpeningBalance, strDrCr, datDate) VALUES ('Side 1', 'Side Group', 100, 'Dr', "
                                  "'2024-04-01'), ('Side 2', 'Side Group', 100, 'Cr', '2024-04-01'), ('Side 3', "
                                  "'Side Group', 100, '', '2024-04-01'), ('Side 4', 'Side Group', 100, 'dr', "
                                  "'2024-04-01')"));
        auto forget = qScopeGuard([&db] {
            db.execute(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strSecondaryGroupName = 'Side Group'"));
        });
        ReportView* view = openTrialBalance();
        QVERIFY(view);
        const auto sides = [view] { return rowsOf(view->fGrid, 1).filter(QStringLiteral("Side Group|")); };
        loadPeriod(view, QStringLiteral("April 2024"));
        QCOMPARE(sides(),
            QStringList({ "Side Group|Side 1|100.00|", "Side Group|Side 2||100.00", "Side Group|Side 3||100.00",
                "Side Group|Side 4||100.00" }));
        auto* opening = view->findChild<QCheckBox*>(QStringLiteral("chkShowOpeningBalanceOnly"));
        QVERIFY(opening && opening->isVisible());
        QTest::mouseClick(opening, Qt::LeftButton, {}, QPoint(8, opening->height() / 2));
        settle();
        QVERIFY(opening->isChecked());
        QCOMPARE(sides(),
            QStringList({ "Side Group|Side 1|100.00|", "Side Group|Side 2||100.00", "Side Group|Side 3||",
                "Side Group|Side 4|100.00|" }));
    }

    // The find and filter panels of a report view: label 0 at 32, 32 twips, the frame 64 twips
    // larger each way, the four edges in the shades of the dialog colour 225, the blue caption
    // strip with white text in front of the panel, the dialog's controls in front of it all.
    void panelsOfAReportView_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("control");
        QTest::newRow("find, from the loaded grid") << "frameFind"
                                                    << "lblDialogFind"
                                                    << " Find"
                                                    << "txtFind";
        QTest::newRow("filter, at opening") << "frameFilter"
                                            << "lblDialogFilter"
                                            << " Select "
                                            << "cmdOK";
    }
    void panelsOfAReportView()
    {
        QFETCH(QString, frame);
        QFETCH(QString, face);
        QFETCH(QString, caption);
        QFETCH(QString, control);
        ReportView* view = openTrialBalance();
        QVERIFY(view);
        if (frame == QLatin1String("frameFind")) {
            loadPeriod(view, QStringLiteral("April 2024"));
            QCOMPARE(focusName(), QStringLiteral("fGrid"));
            key(Qt::Key_F, Qt::ControlModifier);
        }
        auto* panel = view->findChild<QFrame*>(frame);
        QVERIFY(panel && panel->isVisible());
        auto layer
            = [&](int i) { return panel->findChild<QLabel*>(i == 0 ? face : face + QStringLiteral("(%1)").arg(i)); };
        for (int i = 0; i <= 5; ++i)
            QVERIFY2(layer(i) && layer(i)->isVisible(), qPrintable(QString::number(i)));
        QVERIFY(!layer(6));
        const QRect body = twipsGeometry(layer(0));
        QCOMPARE(body.topLeft(), QPoint(32, 32));
        QCOMPARE(twipsGeometry(panel).size(), body.size() + QSize(64, 64));
        QCOMPARE(twipsGeometry(layer(1)), QRect(16, 16, body.width() + 8, body.height() + 8));
        QCOMPARE(twipsGeometry(layer(2)), QRect(16, 16, body.width() + 24, body.height() + 24));
        QCOMPARE(twipsGeometry(layer(3)), QRect(0, 0, body.width() + 48, body.height() + 48));
        QCOMPARE(twipsGeometry(layer(4)), QRect(0, 0, body.width() + 64, body.height() + 64));
        const QRect strip = twipsGeometry(layer(5));
        QCOMPARE(strip.topLeft(), QPoint(40, 40));
        QCOMPARE(strip.width(), body.width() - 24);
        QCOMPARE(layer(5)->text(), caption);
        const QList<quint32> backs { ui::rgb(225, 225, 225), ui::rgb(255, 255, 255), ui::rgb(156, 156, 156),
            ui::rgb(251, 251, 251), 0u, 0xFF0000u };
        for (int i = 0; i <= 5; ++i)
            QCOMPARE(layer(i)->property("BackColor").toUInt(), backs.at(i));
        QCOMPARE(layer(5)->property("ForeColor").toUInt(), 0xFFFFFFu);

        // What the clerk sees at each place of the panel.
        QWidget* box = panel->findChild<QWidget*>(control);
        QVERIFY(box);
        QCOMPARE(panel->childAt(box->geometry().center()), box);
        QCOMPARE(panel->childAt(panel->width() - 1, panel->height() - 1), layer(4));
        QCOMPARE(panel->childAt(layer(0)->geometry().bottomRight() - QPoint(2, 2)), layer(0));
        QCOMPARE(panel->childAt(layer(5)->geometry().center()), layer(5));
    }

    // "Set Financial Year" from the menu: the year read, a year longer than 366 days accepted,
    // the days of the new year written, the globals and the period lists following it; Cancel
    // changes nothing.
    void financialYearFromTheMenu()
    {
        ui::TestScript script;
        logInAs({ { "chkAdmin" } });
        QStringList seen;
        bool ran = false;
        auto drive = [&](bool confirm) {
            auto* dlg = qobject_cast<frmSetFinancialYear*>(QApplication::activeModalWidget());
            if (!dlg) {
                seen << QStringLiteral("no dialog");
                return;
            }
            ran = true;
            QApplication::setActiveWindow(dlg);
            QVERIFY(QTest::qWaitForWindowActive(dlg));
            seen << dlg->windowTitle() << dlg->datStartDate->text() << dlg->datEndDate->text() << focusName()
                 << dlg->Label1.value(0)->text() << dlg->Label1.value(1)->text() << dlg->cmdOK->text()
                 << dlg->cmdCancel->text() << (dlg->pBar->isVisible() ? "bar shown" : "bar hidden");
            testsupport::typeText(dlg->datStartDate, QStringLiteral("01-04-2025"));
            key(Qt::Key_Return);
            seen << focusName();
            testsupport::typeText(dlg->datEndDate, QStringLiteral("30-06-2026"));
            QTest::mouseClick(confirm ? dlg->cmdOK : dlg->cmdCancel, Qt::LeftButton);
        };
        // Cancel first.
        QTimer::singleShot(0, this, [&] { drive(false); });
        main->menuItem(QStringLiteral("mnuSetFinancialYear"))->trigger();
        settle();
        QVERIFY(ran);
        QCOMPARE(seen,
            QStringList({ "Set Financial Year", "01-04-2024", "31-03-2025", "datStartDate", "Start Date", "End Date",
                "&OK", "&Cancel", "bar hidden", "datEndDate" }));
        QCOMPARE(objADO->CmnConection().rows(QStringLiteral("SELECT datStartDate, datEndDate FROM Ac_FinancialYear")),
            QList<QVariantList>({ { "2024-04-01", "2025-03-31" } }));
        QCOMPARE(datFinYearEnd, QDate(2025, 3, 31));
        QCOMPARE(objADO->CmnConection().scalar(QStringLiteral("SELECT count(*) FROM tblDates")).toInt(), 365);

        // 01-04-2025 to 30-06-2026: 456 days, accepted from the menu.
        seen.clear();
        ran = false;
        QTimer::singleShot(0, this, [&] { drive(true); });
        main->menuItem(QStringLiteral("mnuSetFinancialYear"))->trigger();
        settle();
        QVERIFY(ran);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(objADO->CmnConection().rows(QStringLiteral("SELECT datStartDate, datEndDate FROM Ac_FinancialYear")),
            QList<QVariantList>({ { "2025-04-01", "2026-06-30" } }));
        QCOMPARE(objADO->CmnConection().scalar(QStringLiteral("SELECT count(*) FROM tblDates")).toInt(), 456);
        QCOMPARE(objADO->CmnConection().scalar(QStringLiteral("SELECT min(datDate) FROM tblDates")).toString(),
            QStringLiteral("2025-04-01"));
        QCOMPARE(objADO->CmnConection().scalar(QStringLiteral("SELECT max(datDate) FROM tblDates")).toString(),
            QStringLiteral("2026-06-30"));
        QCOMPARE(datFinYearStart, QDate(2025, 4, 1));
        QCOMPARE(datFinYearEnd, QDate(2026, 6, 30));

        // Back to the company's own year, as the other tests keep it.
        exec(QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = '2024-04-01', datEndDate = '2025-03-31'"));
        RefillDatesTable(objADO->CmnConection(), QDate(2024, 4, 1), QDate(2025, 3, 31));
        QVERIFY(main->OpenNeccessaryAccounts());
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
    }

    // The dashboard's button of the year: refused in words to a user who is no administrator,
    // the dialog for one who is.
    void financialYearFromTheDashboard()
    {
        ui::TestScript script;
        logInAs({ { "chkViewReports" } });
        QVERIFY(main->backPicture());
        QLabel* button = main->backPicture()->ImgFinYr;
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        QCOMPARE(script.shownTexts(), QStringList { "Ramesh is not authorized to use this option." });
        QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(script.shown().first().icon, vbInformation);
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmSetFinancialYear")));

        logInAs({ { "chkAdmin" } });
        QString shown;
        QTimer::singleShot(0, this, [&] {
            if (auto* dlg = qobject_cast<frmSetFinancialYear*>(QApplication::activeModalWidget())) {
                shown = dlg->windowTitle();
                QTest::mouseClick(dlg->cmdCancel, Qt::LeftButton);
            }
        });
        QTest::mouseClick(main->backPicture()->ImgFinYr, Qt::LeftButton);
        settle();
        QCOMPARE(shown, QStringLiteral("Set Financial Year"));
        QCOMPARE(script.shown().size(), 1);
    }

    // "View Previous Years": the dialog lists the entries of the company folder that begin with
    // "2", stays modeless, asks for a choice, and a double click on a year opens it in yellow;
    // the menu item then brings the current year back.
    void previousYearFromTheMenu()
    {
        ui::TestScript script;
        logInAs({ { "chkAdmin" } });
        const QString company = objADO->DBPath;
        const QString archive = makeArchive(QStringLiteral("2023-2024"));
        {
            QFile note(company + QStringLiteral("2x.txt"));
            QVERIFY(note.open(QIODevice::WriteOnly));
        }
        QAction* item = main->menuItem(QStringLiteral("mnuVewPreviousYears"));
        QCOMPARE(item->text(), QStringLiteral("View Previous Years"));
        const QColor own = main->mdiArea->background().color();
        auto* dlg = qobject_cast<frmSelectYear*>(openByMenu("mnuVewPreviousYears", "frmSelectYear"));
        QVERIFY(dlg && dlg->isVisible());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Select Period"));
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Select Year"));
        QStringList listed;
        for (int i = 0; i < dlg->listPrevYears->count(); ++i)
            listed << dlg->listPrevYears->item(i)->text();
        QCOMPARE(listed, QStringList({ "2023-2024", "2x.txt" }));
        QVERIFY(script.shown().isEmpty());

        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { "No Period Selected." });
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
        QVERIFY(dlg->isVisible());

        QListWidgetItem* year = dlg->listPrevYears->item(0);
        const QRect at = dlg->listPrevYears->visualItemRect(year);
        QTest::mouseClick(dlg->listPrevYears->viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseDClick(dlg->listPrevYears->viewport(), Qt::LeftButton, {}, at.center());
        settle();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(objADO->DBPath, archive);
        QCOMPARE(QDir::currentPath() + QLatin1Char('/'), archive);
        QCOMPARE(datFinYearStart, QDate(2023, 4, 1));
        QCOMPARE(main->mdiArea->background().color(), QColor(255, 255, 0));
        QCOMPARE(item->text(), QStringLiteral("Resume Current Year"));

        item->trigger();
        settle();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(objADO->DBPath, company);
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
        QCOMPARE(main->mdiArea->background().color(), own);
        QCOMPARE(item->text(), QStringLiteral("View Previous Years"));
        QFile::remove(company + QStringLiteral("2x.txt"));
    }
};

TEJORA_TEST(tst_ClerkProcedures)
#include "tst_ClerkProcedures.moc"
