// The year commands wired into the real main window: rights, the previous-year mode shown by
// the window, and drill-down windows landing in its MDI area.

#include "YearTestBase.h"
#include "app/CommandRegistry.h"
#include "app/YearWindows.h"
#include "app/frmSelectYear.h"
#include "app/frmSetFinancialYear.h"
#include "app/mdiMain.h"
#include "core/KeyFieldHost.h"
#include "core/OpenSourceDocument.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Stands in for a document window. It is both a widget, which the MDI area can hold, and a
// KeyFieldHost, which receives the key, and it records each value passed so that a test sees the
// key and how many times it came.
class OrderForm : public QWidget, public KeyFieldHost {
public:
    QStringList keys;
    void FindKeyFieldOfMaster(const QString& value) override { keys.append(value); }
};

}

// Runs the year commands through the command registry against a real mdiMain and checks their
// result, the window's colour and caption, and the global dates. init() builds the main window
// before it registers the year commands; cleanup() clears the static hosts before the company
// ends. Tests that depend on rights call logIn() first, since init() logs nobody in.
class tst_YearMenus : public QObject {
    Q_OBJECT
    YearTestState state;
    std::unique_ptr<ui::TestScript> script;
    QPointer<mdiMain> main;
    std::unique_ptr<clsADO> users;

    // Leaves exactly one user, however often it is called. All rights but the administrator's are
    // on (-1) for both kinds of user, so a refusal can come only from chkAdmin being 0.
    void logIn(const QString& user, bool admin)
    {
        state.company->execute(QStringLiteral("CREATE TABLE IF NOT EXISTS Users (strUserName TEXT COLLATE NOCASE, "
                                              "strPassword TEXT, chkMakeEntries INTEGER, chkModifyEntries INTEGER, "
                                              "chkDeleteEntries INTEGER, chkAddModiDelMasters INTEGER, "
                                              "chkViewReports INTEGER, chkAdmin INTEGER)"));
        state.company->execute(QStringLiteral("DELETE FROM Users"));
        state.company->execute(
            QStringLiteral("INSERT INTO Users VALUES (?, '', -1, -1, -1, -1, -1, ?)"), { user, admin ? -1 : 0 });
        // The user's row comes through a connection of its own, as the program reads it from
        // the configuration database, which a year switch does not touch.
        users = std::make_unique<clsADO>();
        users->DBPath = state.company->folder();
        // The recordset was made by the users connection, so cleanup() lets it go before that
        // connection.
        rstCurrentUser = users->MakeRecordSet(QStringLiteral("SELECT * FROM Users"));
    }

    // The caption tells the mode: the same menu item offers the previous years or the return to
    // the current one.
    QString menuCaption() const { return main->menuItem(QStringLiteral("mnuVewPreviousYears"))->text(); }

private slots:
    void init()
    {
        script = std::make_unique<ui::TestScript>();
        state.start();
        state.company->addFinancialYear(QDate(2024, 4, 1), QDate(2025, 3, 31));
        main = ui::FormRegistry::instance<mdiMain>();
        registerYearWindows();
    }
    void cleanup()
    {
        // These two hosts are static and would outlast the test, so they are emptied before the
        // windows they may lead to are destroyed.
        frmSelectYear::setHost(nullptr);
        SourceDocuments::setWindowHost({});
        rstCurrentUser.reset();
        users.reset();
        script.reset();
        state.finish();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The refusal has to come before the window is built, so the test also checks that
    // frmSelectYear was not loaded.
    void onlyAnAdministratorSwitchesYears()
    {
        logIn(QStringLiteral("clerk"), false);
        QCOMPARE(
            CommandRegistry::instance().run(QStringLiteral("mnuVewPreviousYears")), CommandRegistry::Result::Refused);
        QCOMPARE(script->shownTexts(), QStringList { "clerk is not authorized to use this option." });
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmSelectYear")));
        QCOMPARE(
            CommandRegistry::instance().run(QStringLiteral("mnuSetFinancialYear")), CommandRegistry::Result::Refused);
    }

    void theMainWindowShowsTheOldYear()
    {
        logIn(QStringLiteral("owner"), true);
        // The path ends in a slash because file names are appended to it directly, and because
        // DBPath is compared with it in that form.
        const QString archive = state.company->folder() + QStringLiteral("2023-2024/");
        QVERIFY(QDir().mkpath(archive));
        QVERIFY(QFile::copy(state.company->filePath(), archive + QStringLiteral("Data.mdb")));
        {
            // The block closes this connection before the program opens the same file. The copy is
            // redated to the year before, so the global dates show which of the two files is open.
            db::Connection old;
            old.open(archive + QStringLiteral("Data.mdb"));
            old.execute(
                QStringLiteral("UPDATE Ac_FinancialYear SET datStartDate = '2023-04-01', datEndDate = '2024-03-31'"));
        }
        // The normal colour is read and not assumed, so the return to the current year can be
        // compared with it.
        const QColor own = main->mdiArea->background().color();

        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuVewPreviousYears")), CommandRegistry::Result::Ran);
        auto* dialog = qobject_cast<frmSelectYear*>(ui::FormRegistry::find(QStringLiteral("frmSelectYear")));
        QVERIFY(dialog && dialog->isVisible());
        dialog->listPrevYears->setCurrentRow(0);
        QTest::mouseClick(dialog->cmdOK, Qt::LeftButton);
        QCOMPARE(objADO->DBPath, archive);
        QCOMPARE(main->mdiArea->background().color(), QColor(255, 255, 0));
        QCOMPARE(menuCaption(), QStringLiteral("Resume Current Year"));
        QCOMPARE(datFinYearStart, QDate(2023, 4, 1));

        // With an old year open the same command switches straight back. It builds no window,
        // hence NotBuilt although the command did its work.
        QCOMPARE(
            CommandRegistry::instance().run(QStringLiteral("mnuVewPreviousYears")), CommandRegistry::Result::NotBuilt);
        QCOMPARE(objADO->DBPath, state.company->folder());
        QCOMPARE(main->mdiArea->background().color(), own);
        QCOMPARE(menuCaption(), QStringLiteral("View Previous Years"));
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
        QVERIFY(script->shown().isEmpty()); // both company openings went through
    }

    // The year dialogs stand by the size of the main window's work area, counted from the
    // screen's corner: the previous years at the top, centred across it; the financial year
    // centred on it, 500 twips above its middle.
    void yearDialogsStandByTheWorkArea()
    {
        logIn(QStringLiteral("owner"), true);
        QVERIFY(QDir().mkpath(state.company->folder() + QStringLiteral("2023-2024")));
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        // The size is read after the window is exposed, when the layout has given the work area
        // its real size.
        const QSize work = main->mdiArea->size();

        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuVewPreviousYears")), CommandRegistry::Result::Ran);
        auto* years = qobject_cast<frmSelectYear*>(ui::FormRegistry::find(QStringLiteral("frmSelectYear")));
        QVERIFY(years && years->isVisible());
        QCOMPARE(years->frameGeometry().topLeft(), QPoint(work.width() / 2 - years->frameGeometry().width() / 2, 0));
        years->close();

        auto* year = ui::FormRegistry::instance<frmSetFinancialYear>();
        year->show();
        QVERIFY(QTest::qWaitForWindowExposed(year));
        // The frame is copied while the dialog is on screen, because it is closed before the
        // comparison.
        const QRect seen = year->frameGeometry();
        year->close();
        // At 15 twips to the pixel, 500 / 15 is 33 in whole numbers. With a work area 600 high and
        // a frame 200 high the top would be 300 - 100 - 33 = 167.
        QCOMPARE(seen.topLeft(),
            QPoint(work.width() / 2 - seen.width() / 2, work.height() / 2 - seen.height() / 2 - 500 / 15));
        main->hide();
    }

    // The text before the first comma is the key and the last part names the kind of document, so
    // "17,,Orders" opens frmBookOrders and hands it 17 once. The form's parent must be a subwindow
    // of the main window's own area; a form opened on its own would have none.
    void drillDownOpensInsideTheMainWindow()
    {
        ui::FormRegistry::registerForm(QStringLiteral("frmBookOrders"), [] { return new OrderForm; });
        QCOMPARE(OpenSourceDocument(QStringLiteral("17,,Orders")), SourceDocumentResult::Opened);
        auto* form = dynamic_cast<OrderForm*>(ui::FormRegistry::find(QStringLiteral("frmBookOrders")));
        QVERIFY(form);
        QCOMPARE(form->keys, QStringList { "17" });
        auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        QVERIFY(frame);
        QCOMPARE(frame->mdiArea(), main->mdiArea);
    }
};

TEJORA_TEST(tst_YearMenus)
#include "tst_YearMenus.moc"
