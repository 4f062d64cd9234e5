// The shared data services as the clerk meets them in the real main window over the season
// company: a ledger row opens the entry that made it, a date is checked against the year as it
// is stored now, Enter moves on like Tab in a report's find box, and the application path is
// changed through its menu item.

#include "accounts/frmAC_ViewLedgersNew.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/Startup.h"
#include "app/frmConnectDatabase.h"
#include "app/mdiMain.h"
#include "core/ControlText.h"
#include "core/DatesTable.h"
#include "core/InstallationSettings.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using testsupport::settle;

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

using clerksteps::focusName;

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    if (QWidget* target = QApplication::focusWidget())
        QTest::keyClick(target, k, mods);
    settle();
}

void type(const QString& text)
{
    if (QWidget* target = QApplication::focusWidget())
        QTest::keyClicks(target, text);
    settle();
}

// A plain text box clicked into and its text typed over.
void retype(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    settle();
}

// The text of a window's named control.
QString textOf(QWidget* form, const QString& name)
{
    return form ? controlText(form->findChild<QWidget*>(name)) : QString();
}

// Another machine's connection to the company's database.
void fromAnotherMachine(const QString& sql)
{
    db::Connection other;
    other.open(objADO->GetDB_Path_Name(), objADO->DbPassword);
    other.execute(sql);
    other.close();
}

}

class tst_DataServices : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<mdiMain> main;

    // The window a menu item puts in front.
    QWidget* openByMenu(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (!item)
            return nullptr;
        item->trigger();
        settle();
        return CommandRegistry::instance().lastOpened();
    }

    // The ledger view opened by its menu item, the ledger typed into its name box, the year
    // shown by OK; the focus is then in the grid.
    ReportView* ledgerOf(const QString& ledger)
    {
        QWidget* win = openByMenu(QStringLiteral("mnuLgrActualEntries"));
        if (!win)
            return nullptr;
        auto* name = win->findChild<QWidget*>(QStringLiteral("paramLedgerID"));
        auto* ok = win->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        if (!name || !ok)
            return nullptr;
        testsupport::typeInto(name, ledger);
        QTest::mouseClick(ok, Qt::LeftButton);
        settle();
        return qobject_cast<ReportView*>(win);
    }

    // Moves the grid's current row by the arrow keys to the first row whose hidden source
    // reference ends with `source`; false when there is none.
    static bool arrowTo(FlexGrid& g, int idCol, const QString& source)
    {
        int target = -1;
        for (int r = g.fixedRows(); r < g.rows() && target < 0; ++r)
            if (g.textMatrix(r, idCol).endsWith(source))
                target = r;
        if (target < 0)
            return false;
        for (int i = 0; i < g.rows() && g.row() != target; ++i)
            key(g.row() < target ? Qt::Key_Down : Qt::Key_Up);
        return g.row() == target;
    }

private slots:
    void initTestCase()
    {
        testsupport::startOnFreshCompany(home, dir, testsupport::SeasonFixture::seasonStart());
        datWorkingDate = QDate(2024, 6, 20);
        testsupport::SeasonFixture::build();
        RefillDatesTable(objADO->CmnConection(), datFinYearStart, datFinYearEnd);
        testsupport::logInWithEveryRight();
        main = std::make_unique<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }

    void cleanupTestCase()
    {
        testsupport::unloadForms();
        main.reset();
        testsupport::closeFreshCompany();
        dir.reset();
        home.reset();
    }

    void cleanup()
    {
        blnCloseWithoutAsking = true;
        testsupport::unloadForms();
        blnCloseWithoutAsking = false;
        ClearProgramEndRequest();
    }

    // Enter on a ledger row of another entry opens that entry's window at it; a second row of
    // the same kind moves the open window to its entry.
    void ledgerRowOpensItsEntry_data()
    {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<QString>("source"); // how the row's source reference ends
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("keyBox");
        QTest::addColumn<QString>("shown");
        QTest::newRow("sale bill") << "Ram Traders"
                                   << "1,CUSTOM,frmSaleVoucher"
                                   << "frmSaleVoucher"
                                   << "numSaleVoucherNo"
                                   << "1";
        QTest::newRow("receipt") << "Ram Traders"
                                 << "1,CUSTOM,frmReceiptVoucher"
                                 << "frmReceiptVoucher"
                                 << "numReceiptVoucherNo"
                                 << "1";
        QTest::newRow("payment") << "Mohan Carrier"
                                 << "1,CUSTOM,frmPaymentVoucher"
                                 << "frmPaymentVoucher"
                                 << "numPaymentVoucherNo"
                                 << "1";
        QTest::newRow("cash return") << "Sham & Co"
                                     << "1,CUSTOM,CashReturn"
                                     << "frmCashReturn"
                                     << "numVoucherNo"
                                     << "1";
        QTest::newRow("unloading") << "Nikasi Agent Two"
                                   << "3,CUSTOM,Nikasi"
                                   << "frmNikasi"
                                   << "numNikasiVno"
                                   << "3";
        // Carrying of the first kind opens the date-wise form at the day before the "~".
        QTest::newRow("carrying") << "Mohan Carrier"
                                  << ",CUSTOM,frmKachiDhuhai"
                                  << "frmKachiDhuhaiMethod2"
                                  << "datDate"
                                  << "05-04-2024";
        QTest::newRow("date-wise carrying") << "Sohan Carrier"
                                            << "03/06/2024,CUSTOM,frmKachiDhuhaiMethod2"
                                            << "frmKachiDhuhaiMethod2"
                                            << "datDate"
                                            << "03-06-2024";
    }
    void ledgerRowOpensItsEntry()
    {
        QFETCH(QString, ledger);
        QFETCH(QString, source);
        QFETCH(QString, form);
        QFETCH(QString, keyBox);
        QFETCH(QString, shown);
        ui::TestScript script;
        ReportView* view = ledgerOf(ledger);
        QVERIFY(view);
        FlexGrid& g = *view->fGrid;
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QVERIFY2(arrowTo(g, frmAC_ViewLedgersNew::cID, source), qPrintable(source));
        key(Qt::Key_Return);
        QWidget* opened = ui::FormRegistry::find(form);
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        QCOMPARE(main->mdiArea->activeSubWindow() ? main->mdiArea->activeSubWindow()->widget() : nullptr, opened);
        QCOMPARE(textOf(opened, keyBox), shown);
        if (form == QLatin1String("frmKachiDhuhaiMethod2")) {
            // The day's carrying is loaded (its first carrier in column 2).
            auto* day = opened->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
            QVERIFY(day && day->rows() > day->fixedRows());
            QCOMPARE(day->textMatrix(day->fixedRows(), 2), QStringLiteral("Mohan Carrier"));
        }
        QCOMPARE(script.shownTexts(), QStringList());
    }

    // The one sale voucher window, open on one bill, is moved to the bill of the next row.
    void openWindowMovesToTheNextEntry()
    {
        ui::TestScript script;
        ReportView* first = ledgerOf(QStringLiteral("Ram Traders"));
        QVERIFY(first);
        QVERIFY(arrowTo(*first->fGrid, frmAC_ViewLedgersNew::cID, QStringLiteral("1,CUSTOM,frmSaleVoucher")));
        key(Qt::Key_Return);
        QWidget* voucher = ui::FormRegistry::find(QStringLiteral("frmSaleVoucher"));
        QCOMPARE(textOf(voucher, QStringLiteral("numSaleVoucherNo")), QStringLiteral("1"));
        QCOMPARE(textOf(voucher, QStringLiteral("strLedgerName")), QStringLiteral("Ram Traders"));

        ReportView* second = ledgerOf(QStringLiteral("Sham & Co"));
        QVERIFY(second && second != first);
        QVERIFY(arrowTo(*second->fGrid, frmAC_ViewLedgersNew::cID, QStringLiteral("2,CUSTOM,frmSaleVoucher")));
        key(Qt::Key_Return);
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmSaleVoucher")), voucher);
        QCOMPARE(main->mdiArea->activeSubWindow()->widget(), voucher);
        QCOMPARE(textOf(voucher, QStringLiteral("numSaleVoucherNo")), QStringLiteral("2"));
        QCOMPARE(textOf(voucher, QStringLiteral("strLedgerName")), QStringLiteral("Sham & Co"));
        QCOMPARE(script.shownTexts(), QStringList());
    }

    // A row whose source is none of the entries a ledger row can name (hourly work of a hired
    // vehicle) opens nothing: the ledger stays in front with the focus on its row.
    void rowOfAnotherSourceOpensNothing()
    {
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO HourBaseVehicleDetail (numVoucherNo, datDate, strVehicle, strLedgerName, "
                           "numOldReading, numNewReading, numTotalHr, numHourRate, numAmount, strRemarks) VALUES "
                           "(90, '2024-06-18', 'PB10 9999', 'Jain Coal Co', 0, 2, 2, 500, 1000, 'hired')"));
        ui::TestScript script;
        ReportView* view = ledgerOf(QStringLiteral("Jain Coal Co"));
        QVERIFY(view);
        const int loaded = ui::FormRegistry::loadedForms().size();
        QVERIFY(arrowTo(*view->fGrid, frmAC_ViewLedgersNew::cID,
            QStringLiteral("18/06/2024,CUSTOM,frmHourlyBasisVehicleTransaction")));
        const int row = view->fGrid->row();
        key(Qt::Key_Return);
        objADO->CmnConection().execute(QStringLiteral("DELETE FROM HourBaseVehicleDetail WHERE numVoucherNo = 90"));
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmHourlyBasisVehicleTransaction")));
        QCOMPARE(ui::FormRegistry::loadedForms().size(), loaded);
        QCOMPARE(main->mdiArea->activeSubWindow()->widget(), view);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(view->fGrid->row(), row);
        QCOMPARE(script.shownTexts(), QStringList());
    }

    // The date check reads the year as it is stored now: an end of the year moved by another
    // machine is the bound of the next check, and so is its moving back.
    void dateCheckSeesTheYearAsStoredNow()
    {
        const auto moveYearEnd = [](const char* end) {
            fromAnotherMachine(QStringLiteral("UPDATE Ac_FinancialYear SET datEndDate = '%1' WHERE CurrentYear = 1")
                                   .arg(QLatin1String(end)));
        };
        ui::TestScript script;
        QWidget* win = openByMenu(QStringLiteral("mnuSaleRegister"));
        auto* view = qobject_cast<ReportView*>(win);
        QVERIFY(view);
        auto* end = view->frameFilter->findChild<QWidget*>(QStringLiteral("datEndDate"));
        QVERIFY(end);
        const QString refused = QStringLiteral("End Date.\nDate must be between 01/04/2024 and %1");

        testsupport::typeText(end, QStringLiteral("30-06-2025"));
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        settle();
        QCOMPARE(script.shownTexts(), QStringList { refused.arg(QStringLiteral("31/03/2025")) });
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));

        moveYearEnd("2025-06-30");
        script.clearRecords();
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        settle();
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(datFinYearEnd, QDate(2025, 6, 30));

        moveYearEnd("2025-03-31");
        view->cmdFilter->click();
        settle();
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        settle();
        QCOMPARE(script.shownTexts(), QStringList { refused.arg(QStringLiteral("31/03/2025")) });
        QCOMPARE(datFinYearEnd, QDate(2025, 3, 31));
    }

    // Enter in a report's find list and find box, and on the two options of the list of debtors
    // and creditors, moves the focus where Tab does, and does nothing else.
    void enterMovesOnAsTab_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("from");
        QTest::newRow("find list") << "mnuSaleRegister"
                                   << "lstFind";
        QTest::newRow("find box") << "mnuSaleRegister"
                                  << "txtFind";
        QTest::newRow("sale agent wise") << "mnuListOfDrAndCr"
                                         << "optSaleAgentWise";
        QTest::newRow("city wise") << "mnuListOfDrAndCr"
                                   << "optCityWise";
    }
    void enterMovesOnAsTab()
    {
        QFETCH(QString, command);
        QFETCH(QString, from);
        ui::TestScript script;
        auto* view = qobject_cast<ReportView*>(openByMenu(command));
        QVERIFY(view);
        QWidget* start = view->findChild<QWidget*>(from);
        QVERIFY(start);
        if (from.startsWith(QLatin1String("opt"))) {
            // The clerk picks the option in the filter.
            QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(8, start->height() / 2));
            settle();
        } else {
            QTest::mouseClick(view->cmdOK, Qt::LeftButton);
            settle();
            QCOMPARE(focusName(), QStringLiteral("fGrid"));
            key(Qt::Key_F, Qt::ControlModifier);
            QCOMPARE(focusName(), QStringLiteral("lstFind"));
            if (from == QLatin1String("txtFind")) {
                key(Qt::Key_Tab);
                type(QStringLiteral("Ram"));
            }
        }
        QCOMPARE(focusName(), from);
        const int row = view->fGrid->row();
        key(Qt::Key_Return);
        const QString byEnter = focusName();
        QVERIFY(byEnter != from);
        key(Qt::Key_Backtab);
        QCOMPARE(focusName(), from);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), byEnter);
        QCOMPARE(view->fGrid->row(), row);
        QCOMPARE(script.shownTexts(), QStringList());
    }

    // Esc from a loaded report's grid asks the standard question: Yes and No, the critical-stop
    // icon, title "Confirm"; No keeps the window, Yes closes it.
    void closeQuestionIsTheStandardOne()
    {
        ui::TestScript script;
        QPointer<QWidget> view = openByMenu(QStringLiteral("mnuSaleRegister"));
        QVERIFY(view);
        QTest::mouseClick(qobject_cast<ReportView*>(view.data())->cmdOK, Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        script.answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { "Do you want to Close this form?" });
        const ui::TestScript::Box box = script.shown().last();
        QCOMPARE(box.title, QStringLiteral("Confirm"));
        QCOMPARE(box.buttons, vbYesNo);
        QCOMPARE(box.icon, vbCritical);
        QVERIFY(view && view->isVisible());
        script.answer(vbYes);
        key(Qt::Key_Escape);
        QCOMPARE(script.shown().size(), 2);
        QVERIFY(!view || !view->isVisible());
    }

    // The application path dialog through its menu item: it shows the stored folder, keeps it
    // when Browse is cancelled, refuses a folder that is gone or holds no application, and stores
    // a typed folder with its final separator in the one row Path, then asks for a restart.
    void changeApplicationPathByItsMenuItem()
    {
        const QString local = Startup::localDatabasePath();
        const QString password = InstallationSettings::databasePassword();
        const QString data = dir->path() + QLatin1Char('/');
        Startup::createLocalDatabase(local, password);
        {
            db::Connection ldata;
            ldata.open(local, password);
            ldata.execute(QStringLiteral("DELETE FROM Defs"));
            ldata.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('Path', ?)"), { data });
        }
        QVERIFY(QDir(home->path()).mkpath(QStringLiteral("Empty")));
        const QString empty = home->filePath(QStringLiteral("Empty"));

        ui::TestScript script;
        int shown = 0;
        frmConnectDatabase::testDriver = [&](frmConnectDatabase& d) {
            ++shown;
            d.show();
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QCOMPARE(d.windowTitle(), QStringLiteral("Connect to the Application"));
            QCOMPARE(d.Label1->text(), QStringLiteral("Application Path"));
            QCOMPARE(d.cmdBrowse->text(), QStringLiteral("Browse..."));
            QCOMPARE(d.cmdOK->text(), QStringLiteral("OK"));
            QCOMPARE(d.txtDBPath->text(), data);

            // Browse cancelled: the box as it was.
            script.answerFile(QString());
            QTest::mouseClick(d.cmdBrowse, Qt::LeftButton);
            settle();
            QCOMPARE(d.txtDBPath->text(), data);
            QCOMPARE(script.dialogs().size(), 1);
            QCOMPARE(script.dialogs().last().kind, ui::TestScript::DialogKind::Folder);
            QCOMPARE(script.dialogs().last().title, QStringLiteral("Select Application Path"));
            QCOMPARE(script.dialogs().last().name, data); // it starts in the folder of the box

            // A folder that is not there: refused, the box emptied, the focus moved on.
            script.answerFile(home->filePath(QStringLiteral("Gone")));
            QTest::mouseClick(d.cmdBrowse, Qt::LeftButton);
            settle();
            QCOMPARE(script.shownTexts(), QStringList { "Invalid Folder" });
            QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
            QCOMPARE(d.txtDBPath->text(), QString());
            QCOMPARE(focusName(), QStringLiteral("cmdOK"));

            // A folder without the company index or the template: refused, the dialog stays.
            script.clearRecords();
            retype(d.txtDBPath, empty);
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
            settle();
            QCOMPARE(script.shownTexts(), QStringList { "Application does not exist at the given path." });
            QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
            QCOMPARE(script.shown().last().icon, vbCritical);
            QVERIFY(d.isVisible());
            QVERIFY(!d.stored());
            QVERIFY(!ProgramEndRequested());

            // The data folder (it holds Data.mdb), typed without its final separator.
            script.clearRecords();
            retype(d.txtDBPath, dir->path());
            QTest::mouseClick(d.cmdOK, Qt::LeftButton);
            settle();
            QCOMPARE(script.shownTexts(), QStringList { "Please restart the application." });
            QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));
            QCOMPARE(script.shown().last().icon, vbInformation);
            QVERIFY(d.stored());
            QVERIFY(!d.isVisible());
        };
        main->menuItem(QStringLiteral("mnuChangeApplicationPath"))->trigger();
        settle();
        frmConnectDatabase::testDriver = nullptr;
        QCOMPARE(shown, 1);
        QVERIFY(ProgramEndRequested());
        db::Connection ldata;
        ldata.open(local, password);
        QCOMPARE(ldata.scalar(QStringLiteral("SELECT COUNT(*) FROM Defs")).toInt(), 1);
        QCOMPARE(
            ldata.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'Path'")).toString(), data);
    }
};

TEJORA_TEST(tst_DataServices)
#include "tst_dataServices.moc"
