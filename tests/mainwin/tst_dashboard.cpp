// The main window's own commands on a company made from the real schema: the working date,
// help, the letter pad, the accounts menu's windows, the dashboard and the summary pane.

#include "accounts/mdlAccount.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/frmBackPicture.h"
#include "app/mdiMain.h"
#include "core/BalanceRefresh.h"
#include "core/SummaryPane.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printers.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/accounts/AccountsEnv.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A window named as a real one whose own issue is not built yet.
class StandIn : public QWidget {
    Q_OBJECT
public:
    explicit StandIn(const QString& name)
    {
        setObjectName(name);
        setWindowTitle(name);
        resize(300, 200);
    }
};

// Puts a factory for a plain window under the form's name, so a menu command that opens that form
// has something to show. The optional build step adds the child controls a test wants to look at.
void registerStandIn(const QString& form, std::function<void(StandIn*)> build = {})
{
    // The factory holds its own copies of the name and the build step, because it is run long
    // after this function has returned. A second request gives back the window already loaded
    // instead of making another.
    ui::FormRegistry::registerForm(form, [form, build]() -> QWidget* {
        if (QWidget* w = ui::FormRegistry::find(form))
            return w;
        auto* w = new StandIn(form);
        // Building comes before the window is entered in the registry, so whoever finds it there
        // by name already finds its controls too.
        if (build)
            build(w);
        ui::FormRegistry::add(w, form);
        return w;
    });
    emit CommandRegistry::instance().commandsChanged();
}

// The pixels of a chart's pie (below its title) in the dark and the light grey.
std::pair<int, int> greys(const QImage& chart)
{
    // The match is on two exact colours, so title text, background and blended edge pixels count
    // in neither number. The callers therefore compare a share of the two counts with a tolerance,
    // not a pixel total. The dark count comes first in the pair.
    int dark = 0, light = 0;
    for (int y = 20; y < chart.height(); ++y)
        for (int x = 0; x < chart.width(); ++x) {
            const QRgb p = chart.pixel(x, y);
            if (p == qRgb(38, 38, 38))
                ++dark;
            else if (p == qRgb(177, 177, 177))
                ++light;
        }
    return { dark, light };
}

// The menu items that a user without the report right is refused. The form behind an item is
// looked up with mdiMain::menuRow, so a name added here must have a row there with a form.
const QStringList kReportItems = { "mnuLgrActualEntries", "mnuPartyLedger", "mnuDayBookGeneral", "mnuTrialBalance",
    "mnuPLStatement", "mnuGrpSmryMonthWise", "mnuGrpSmryDateWise", "mnuLgrsMnthlyBreakup", "mnuLgrsDailyBreakup" };

}

// Qt Test runs init and cleanup around each test function and around each row of its data
// function, so a test starts with a new database and no window. What a test wants the company
// opening to find must be written before openMain; much of the state under test lives in globals
// such as CurrentCompany, datWorkingDate and blnCloseWithoutAsking.
class tst_dashboard : public QObject {
    Q_OBJECT

    std::unique_ptr<AccountsEnv> env;
    // A guarded pointer, because some tests close the main window and it may be deleted by that.
    // It then turns null, which is why those tests ask for "gone or not visible".
    QPointer<mdiMain> w;

    // Makes the given user the one row of Users and loads it as the current user. Rights are
    // stored as -1 for yes and 0 for no: logIn("clerk", false, false) writes -1 for the four entry
    // and master rights and 0 for reports and admin. With the main window already open,
    // MDIForm_Activate has to follow before the menus go by the new rights.
    void logIn(const QString& user, bool reports, bool admin = true)
    {
        env->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS Users (strUserName TEXT, strPassword TEXT, "
                                 "chkMakeEntries INTEGER, chkModifyEntries INTEGER, chkDeleteEntries INTEGER, "
                                 "chkAddModiDelMasters INTEGER, chkViewReports INTEGER, chkAdmin INTEGER)"));
        env->exec(QStringLiteral("DELETE FROM Users"));
        env->exec(QStringLiteral("INSERT INTO Users VALUES (?, '', -1, -1, -1, -1, ?, ?)"),
            { user, reports ? -1 : 0, admin ? -1 : 0 });
        // No condition on the name is needed: the table was emptied above, so the row just written
        // is the one read.
        rstCurrentUser = objADO->MakeRecordSet(QStringLiteral("SELECT * FROM Users"));
        strCurrentUser = user;
    }

    // The main window with the company open and its dashboard loaded by the layout.
    mdiMain* openMain()
    {
        // Returns null when the accounts cannot be opened, so the tests wrap the call in QVERIFY
        // and stop there. The size is fixed because the layout checks depend on the room the
        // dashboard gets.
        w = ui::FormRegistry::instance<mdiMain>();
        w->resize(1100, 720);
        if (!w->OpenNeccessaryAccounts())
            return nullptr;
        w->show();
        // The activation is called directly, so its work is done when this function returns and
        // does not wait for the window system to activate the window.
        w->MDIForm_Activate();
        return w;
    }

    // Asks the main window afresh at each call, and gives null once that window is gone.
    frmBackPicture* dashboard() const { return w ? w->backPicture() : nullptr; }

    // A commit through the program's connection moves the change counter.
    void commitSomething(const QString& sql)
    {
        // Takes the connection the program itself works on, with an explicit transaction around
        // the statement. Writing through env->exec is the other case: the cash test uses it to
        // play a save from another machine.
        db::Connection& c = objADO->CmnConection();
        c.beginTrans();
        c.execute(sql);
        c.commitTrans();
    }

private slots:
    void init()
    {
        // The environment comes first, since logIn below already writes to its database and reads
        // the user back through objADO.
        env = std::make_unique<AccountsEnv>();
        // Starting from an empty record drops what the previous test left behind. A residence
        // phone set by residencePhoneFollowsTheOffice would otherwise turn up in the letter pad of
        // a later test.
        CurrentCompany = CompanyRecord();
        // The blanks around the name, the road and the phone show whether a caption is trimmed: "
        // Shree Bricks " must come out as "Shree Bricks". The district stays empty for the address
        // with two separators in a row.
        CurrentCompany.strCompName = QStringLiteral("  Shree Bricks ");
        CurrentCompany.strAddress = QStringLiteral("Kiln Road ");
        CurrentCompany.strDistrict = QString();
        CurrentCompany.strState = QStringLiteral("Punjab");
        CurrentCompany.strPhoneOff = QStringLiteral(" 0181-222 ");
        logIn(QStringLiteral("owner"), true);
        // cleanup leaves this flag set, so it is put back here; otherwise the tests of the closing
        // question would see no question.
        blnCloseWithoutAsking = false;
    }

    void cleanup()
    {
        blnCloseWithoutAsking = true; // no question while the windows go
        // The windows go while the database is still there, and the environment is released last,
        // so nothing a window does on closing meets a database already gone.
        testsupport::unloadForms();
        // The query catalogue outlives a single test. The made-up queries of the summary and
        // closing stock tests are taken out by name, so the next test does not run on their
        // invented figures. A test that adds a further query has to add its name here.
        for (const char* q : { "itemSummary_Cmbnd", "itemSummaryPwise_Cmbnd", "itemSummaryVwise_Cmbnd",
                 "TotalCashReceipt", "TotalCashReceivedPartyWise", "SaleB4Freight", "PakkaStkSmry_Final", "StkSmry" })
            db::QueryCatalog::removeQuery(QString::fromLatin1(q));
        env.reset();
    }

    void changeDateAsksAgainAfterAnInvalidDate()
    {
        QVERIFY(openMain());
        ui::TestScript script;
        // The answers are used in the order they were queued. 31 February is no date, so the first
        // gives the error box and a second question, which the second answer settles.
        script.answerInput(QStringLiteral("31/02/2015")).answerInput(QStringLiteral("05/04/2015"));
        CommandRegistry::instance().run(QStringLiteral("mnuChangeDate"));
        QCOMPARE(script.inputs().size(), 2);
        QCOMPARE(script.inputs().at(0).prompt, QStringLiteral("Enter Date:"));
        QCOMPARE(script.inputs().at(0).title, QStringLiteral("Change Date"));
        // The second question proposes today's date again, not the text that was just refused.
        QCOMPARE(script.inputs().at(1).proposed, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(script.shownTexts(), QStringList { "Invalid Date." });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        // One accepted date has to reach four places: the global working date, the label of the
        // main window, the label of the dashboard and the stored option, which keeps it as
        // dd/MM/yyyy text.
        QCOMPARE(datWorkingDate, QDate(2015, 4, 5));
        QCOMPARE(w->lblCurrrentDate->text(), QStringLiteral("Current Date\n05/04/2015"));
        QCOMPARE(dashboard()->lblCurrentDate->text(), QStringLiteral("Selected Date : 05/04/2015"));
        QCOMPARE(env->option(QStringLiteral("datDefDate")), QStringLiteral("05/04/2015"));

        // Cancelled: nothing changes. The next activation writes the label in its own form.
        script.answerInput(QString());
        // An empty answer is how the script plays Cancel. The checks that follow compare with the
        // date accepted above, so they would also catch a cancel that falls back to today.
        CommandRegistry::instance().run(QStringLiteral("mnuChangeDate"));
        QCOMPARE(datWorkingDate, QDate(2015, 4, 5));
        QCOMPARE(env->option(QStringLiteral("datDefDate")), QStringLiteral("05/04/2015"));
        QCOMPARE(w->lblCurrrentDate->text(), QStringLiteral("Current Date\n05/04/2015"));
        dashboard()->Form_Activate();
        QCOMPARE(dashboard()->lblCurrentDate->text(), QStringLiteral("Selected Date: 05/04/2015"));
    }

    void helpOpensOnlyAnExistingDocument()
    {
        QVERIFY(openMain());
        // One script serves the whole test, so its lists grow from step to step. The single input
        // counted in the second step also confirms that the first step asked nothing.
        ui::TestScript script;
        // A stored path that vanished: nothing opens, the key is cleared, the next Help asks.
        SaveOption(QStringLiteral("strHelpPath"), env->data.path() + QStringLiteral("/gone/brick.chm"));
        CommandRegistry::instance().run(QStringLiteral("mnuShowHelp"));
        QVERIFY(script.documentsOpened().isEmpty());
        QVERIFY(script.inputs().isEmpty());
        // The emptied option is what makes the next run ask for a path, so the steps of this test
        // cannot be reordered.
        QCOMPARE(env->option(QStringLiteral("strHelpPath")), QString());

        // A program typed as the path is never started and is forgotten.
        const QString program = env->data.path() + QStringLiteral("/brick.sh");
        // The script file really exists and is made executable below. Its refusal is therefore due
        // to what it is, not to a path that leads nowhere.
        QFile f(program);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ntouch ran\n");
        f.close();
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
        script.answerInput(program);
        CommandRegistry::instance().run(QStringLiteral("mnuShowHelp"));
        QCOMPARE(script.inputs().size(), 1);
        QCOMPARE(script.inputs().first().prompt, QStringLiteral("Help file not found. Enter path of brick.chm file"));
        QVERIFY(script.documentsOpened().isEmpty());
        // Neither list may grow: the file must not be opened as a document, nor started as a
        // program.
        QVERIFY(script.programsRun().isEmpty());
        QCOMPARE(env->option(QStringLiteral("strHelpPath")), QString());

        // A help document typed once is kept and opened.
        const QString elsewhere = env->data.path() + QStringLiteral("/brick.chm");
        QFile chm(elsewhere);
        QVERIFY(chm.open(QIODevice::WriteOnly));
        chm.write("ITSF");
        chm.close();
        script.answerInput(elsewhere);
        // The option was cleared by the step before, so Help asks again and this time gets the
        // path of a document it accepts.
        CommandRegistry::instance().run(QStringLiteral("mnuShowHelp"));
        QCOMPARE(script.documentsOpened(), QStringList { elsewhere });
        QCOMPARE(env->option(QStringLiteral("strHelpPath")), elsewhere);

        // The help file beside the program wins without a look at the setting.
        const QString beside = env->home.filePath(QStringLiteral("brick.chm"));
        QFile::copy(elsewhere, beside);
        // This path leads nowhere. Had Help looked at it, the option would have been cleared as in
        // the first step; finding it unchanged at the end shows that the file beside the program
        // was enough.
        SaveOption(QStringLiteral("strHelpPath"), QStringLiteral("/nowhere.chm"));
        CommandRegistry::instance().run(QStringLiteral("mnuShowHelp"));
        QCOMPARE(script.documentsOpened().last(), beside);
        QCOMPARE(env->option(QStringLiteral("strHelpPath")), QStringLiteral("/nowhere.chm"));
    }

    void letterPad_data()
    {
        // The first column is the text typed into the question, the second one of three outcomes.
        // In these rows 2 previews, other numbers except 0 print, and text that is no number
        // counts like 0 or a cancel.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("does");
        QTest::newRow("2 previews") << "2"
                                    << "preview";
        QTest::newRow("1 prints") << "1"
                                  << "print";
        QTest::newRow("1.4 prints") << "1.4"
                                    << "print";
        QTest::newRow("3 prints") << "3"
                                  << "print";
        QTest::newRow("letters do nothing") << "abc"
                                            << "nothing";
        QTest::newRow("0 does nothing") << "0"
                                        << "nothing";
        QTest::newRow("cancel does nothing") << ""
                                             << "nothing";
    }
    void letterPad()
    {
        QFETCH(QString, answer);
        QFETCH(QString, does);
        QVERIFY(openMain());
        const QString pdf = env->data.path() + QStringLiteral("/letterpad.pdf");
        int printed = 0;
        // Takes the place of the real printing, so the test writes a PDF and counts the calls
        // without needing a printer. The function refers to local variables of this test, so it
        // must not be called once the test function has returned, although the window lives on
        // until cleanup.
        w->printLetterPad = [&](const Report& rpt) {
            ++printed;
            return rpt.exportPdf(pdf);
        };
        ui::TestScript script;
        script.answerInput(answer);
        CommandRegistry::instance().run(QStringLiteral("mnuLetterPad"));
        QCOMPARE(script.inputs().first().prompt, QStringLiteral("Enter 1 to Print and 2 to Preview"));
        QCOMPARE(script.inputs().first().proposed, QStringLiteral("1"));
        QVERIFY(script.shown().isEmpty());
        // May be null when the answer did nothing, so the pointer is tested before use here and is
        // used freely only below the early return.
        Report* rpt = w->letterPad();
        // The three comparisons hold for each row, so an answer that previews is also checked for
        // not printing, and the other way round. For "2" they expect no call, no PDF file and a
        // visible preview.
        QCOMPARE(printed, does == QLatin1String("print") ? 1 : 0);
        QCOMPARE(QFile::exists(pdf), does == QLatin1String("print"));
        QCOMPARE(rpt && rpt->previewWindow() && rpt->previewWindow()->isVisible(), does == QLatin1String("preview"));
        if (does == QLatin1String("nothing"))
            return;
        // From here on the report exists, printed or previewed, and both ways have to carry the
        // same captions and fit on one page.
        QCOMPARE(rpt->label(QStringLiteral("lblCompanyName"))->caption(), QStringLiteral("Shree Bricks"));
        // No district: two separators in a row; no residence phone: the office phone only.
        QCOMPARE(rpt->label(QStringLiteral("lblAddress"))->caption(), QStringLiteral("Kiln Road, , Punjab"));
        QCOMPARE(rpt->label(QStringLiteral("lblPhones"))->caption(), QStringLiteral("Phone: (O) 0181-222"));
        QCOMPARE(rpt->pageCount(), 1);
        // The picture is taken once, from the preview row, and goes to the output folder to be
        // looked at; nothing compares it.
        if (does == QLatin1String("preview"))
            QVERIFY(rpt->pageImage(1).save(testsupport::outputDir() + QStringLiteral("/rptLetterPad.png")));
    }

    // "1" with no printer installed: the reason alone, titled with the error's number, as every
    // print of the program tells it; the letter pad is not left laid out.
    void letterPadWithoutAPrinter()
    {
        // Unlike the test above, this one leaves printLetterPad as the program sets it, so "1"
        // takes the real way to the printer. On a machine with a printer that would put out paper,
        // hence the skip.
        if (!Printers::defaultPrinter().isEmpty())
            QSKIP("A printer is installed: nothing is sent to it from a test.");
        QVERIFY(openMain());
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        CommandRegistry::instance().run(QStringLiteral("mnuLetterPad"));
        // The expected text is asked from Printers with an empty printer name, the same value the
        // skip above tests for. The list comparison also makes sure that this is the one message
        // shown.
        QCOMPARE(script.shownTexts(), QStringList { Printers::failureText(QString()) });
        QCOMPARE(script.shown().first().title, QStringLiteral("482"));
        QCOMPARE(script.shown().first().buttons, int(vbOKOnly));
    }

    void residencePhoneFollowsTheOffice()
    {
        // Set before the window opens, on top of the record init has filled. The blanks around the
        // number must go, and a comma joins it to the office phone: "(O) 0181-222, (R) 98140".
        CurrentCompany.strPhoneResi = QStringLiteral(" 98140 ");
        QVERIFY(openMain());
        ui::TestScript script;
        script.answerInput(QStringLiteral("2"));
        CommandRegistry::instance().run(QStringLiteral("mnuLetterPad"));
        QCOMPARE(w->letterPad()->label(QStringLiteral("lblPhones"))->caption(),
            QStringLiteral("Phone: (O) 0181-222, (R) 98140"));
    }

    void reportItemsNeedTheReportRight()
    {
        for (const QString& item : kReportItems)
            registerStandIn(QString::fromLatin1(mdiMain::menuRow(item).form));
        registerStandIn(QStringLiteral("frmAc_Voucher"));
        logIn(QStringLiteral("clerk"), false, false);
        QVERIFY(openMain());
        ui::TestScript script;
        for (const QString& item : kReportItems) {
            // A refusal has three marks: the result of the run, the message with the user's name
            // in it, and the form not being loaded.
            QCOMPARE(CommandRegistry::instance().run(item), CommandRegistry::Result::Refused);
            QCOMPARE(script.shown().last().text, QStringLiteral("clerk is not authorized to use this option."));
            QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));
            QVERIFY(!ui::FormRegistry::find(QString::fromLatin1(mdiMain::menuRow(item).form)));
        }
        // One message for one item. The same count is compared again after the voucher, which
        // shows that opening it added no message.
        QCOMPARE(script.shown().size(), kReportItems.size());
        // The voucher is no report, so the same clerk, without the report right and without admin,
        // still gets it.
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuVoucher")), CommandRegistry::Result::Ran);
        QWidget* voucher = ui::FormRegistry::find(QStringLiteral("frmAc_Voucher"));
        QVERIFY(voucher && voucher->isVisible());
        // A subwindow as parent shows that the window was placed inside the main window's area and
        // is not a loose top-level window.
        QVERIFY(qobject_cast<QMdiSubWindow*>(voucher->parentWidget()));
        QCOMPARE(script.shown().size(), kReportItems.size());
    }

    void everyLedgerClickIsAFurtherWindow()
    {
        RegisterAreaWindows();
        QVERIFY(openMain());
        // The view is opened by its name first, so there is one window that the registry knows
        // under that name before the menu item adds more.
        QWidget* mainView = ui::FormRegistry::open(QStringLiteral("frmAC_ViewLedgersNew"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(
                CommandRegistry::instance().run(QStringLiteral("mnuLgrActualEntries")), CommandRegistry::Result::Ran);
        QList<QWidget*> views;
        // The further windows carry the same object name as the first, so a search by name would
        // not tell them apart. The loop goes through the loaded forms and leaves out the first by
        // its address.
        for (QWidget* f : ui::FormRegistry::loadedForms())
            if (f->objectName() == QLatin1String("frmAC_ViewLedgersNew") && f != mainView)
                views.append(f);
        QCOMPARE(views.size(), 3);
        for (QWidget* v : views)
            QVERIFY(v->isVisible() && qobject_cast<QMdiSubWindow*>(v->parentWidget()));
        // The main window of the view is still the one reached by name.
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")), mainView);
    }

    void dayBookIsThePeriodDialogSetForIt()
    {
        RegisterAreaWindows();
        QVERIFY(openMain());
        CommandRegistry::instance().run(QStringLiteral("mnuDayBookGeneral"));
        // The day book has no dialog of its own: it shares frmDatesCommon, and the title, the Task
        // property and the set of visible controls show what the dialog was opened for.
        QWidget* dlg = ui::FormRegistry::find(QStringLiteral("frmDatesCommon"));
        QVERIFY(dlg && dlg->isVisible());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Day Book"));
        QCOMPARE(dlg->property("Task").toInt(), 0);
        // Layout 5: the period list, Preview and Print.
        for (const char* shown : { "pikroPeriods", "lstTypes", "cmdPreview", "cmdPrint", "cmdReturn" })
            QVERIFY2(dlg->findChild<QWidget*>(QLatin1String(shown))->isVisible(), shown);
        // The button is part of the shared dialog and has to be there, only hidden, since the
        // check reads it without testing for null.
        QVERIFY(!dlg->findChild<QWidget*>(QStringLiteral("cmdOK"))->isVisible());
    }

    void profitAndLossClosingStock_data()
    {
        // An invalid QVariant stands for an option with no row in Defs. Among these rows just "1"
        // turns the automatic closing stock off, and then the stored stock goes into the box, as 0
        // when it is absent or no number. The other settings leave the box empty, even with a
        // stored stock of 55.
        QTest::addColumn<QVariant>("typedSetting");
        QTest::addColumn<QVariant>("stock");
        QTest::addColumn<bool>("automatic");
        QTest::addColumn<QString>("box");
        QTest::newRow("absent") << QVariant() << QVariant() << true << "";
        QTest::newRow("0") << QVariant("0") << QVariant("55") << true << "";
        QTest::newRow("2") << QVariant("2") << QVariant("55") << true << "";
        QTest::newRow("1 without a stock") << QVariant("1") << QVariant() << false << "0";
        QTest::newRow("1 with a stock") << QVariant("1") << QVariant("1234.50") << false << "1234.5";
        QTest::newRow("1 with no number") << QVariant("1") << QVariant("abc") << false << "0";
    }
    void profitAndLossClosingStock()
    {
        QFETCH(QVariant, typedSetting);
        QFETCH(QVariant, stock);
        QFETCH(bool, automatic);
        QFETCH(QString, box);
        registerStandIn(QStringLiteral("frmAc_ViewPLStatement"), [](StandIn* w) {
            auto* edit = new QLineEdit(w);
            edit->setObjectName(QStringLiteral("numClosingStock"));
        });
        // Both options are removed first, so "absent" really means no row, whatever the
        // environment has put into Defs. The two inserts below then write just the options the row
        // has.
        env->exec(QStringLiteral("DELETE FROM Defs WHERE strOptionName IN ('DoNotCalStkClsBalAuto', "
                                 "'Stock_Closing_Balance')"));
        if (typedSetting.isValid())
            env->exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('DoNotCalStkClsBalAuto', ?)"),
                { typedSetting });
        if (stock.isValid())
            env->exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('Stock_Closing_Balance', ?)"),
                { stock });
        QVERIFY(openMain());
        CommandRegistry::instance().run(QStringLiteral("mnuPLStatement"));
        QWidget* view = ui::FormRegistry::find(QStringLiteral("frmAc_ViewPLStatement"));
        QVERIFY(view && view->isVisible());
        // The statement learns how to get the closing stock from properties set on its window. In
        // automatic mode they hold the query and the field to add up, numVal; otherwise both are
        // empty. closingStockQueryRuns checks that this query gives such a field.
        QCOMPARE(view->property("CLOSING_STOCK_AUTO_CALCULATE").toBool(), automatic);
        QCOMPARE(
            view->property("CLOSING_STOCK_FIELD_NAME").toString(), automatic ? QStringLiteral("numVal") : QString());
        QCOMPARE(view->property("CLOSING_STOCK_QUERY_STRING").toString(),
            automatic ? mdiMain::ClosingStockQuery() : QString());
        QCOMPARE(view->property("CLOSING_ADDITIONAL_PARAMETERS").toString(), QString());
        // The statement's box is a typed number box showing its own format.
        QWidget* stockBox = view->findChild<QWidget*>(QStringLiteral("numClosingStock"));
        QVERIFY(stockBox);
        // Qt property names are case-sensitive: a line edit has "text", the typed number box has
        // "Text". Asking the meta object first lets the same check read both kinds.
        const QString shown
            = stockBox->property(stockBox->metaObject()->indexOfProperty("Text") >= 0 ? "Text" : "text").toString();
        // Emptiness is compared by itself, because an empty text also converts to 0 and would pass
        // for the rows that expect "0". The numeric comparison after it lets "1234.50" and
        // "1234.5" count as equal.
        QCOMPARE(shown.isEmpty(), box.isEmpty());
        QCOMPARE(shown.toDouble(), box.toDouble());
    }

    // The query handed to the statement gives the finished stock's value and the stock heads'
    // value, an empty or Null value counting as 0.
    void closingStockQueryRuns()
    {
        db::QueryCatalog::addQuery(QStringLiteral("PakkaStkSmry_Final"),
            QStringLiteral("SELECT 'Brick' AS strItemName, 100.5 AS numValue UNION ALL SELECT 'Tile', 20"));
        db::QueryCatalog::addQuery(QStringLiteral("StkSmry"),
            QStringLiteral(
                "SELECT '30' AS numStockValue UNION ALL SELECT NULL UNION ALL SELECT '' UNION ALL SELECT '7.5'"));
        // No main window is opened in this test, so the connection has to be opened here before
        // the query can run.
        QVERIFY(objADO->OpenConnection());
        auto rst = objADO->MakeRecordSet(mdiMain::ClosingStockQuery());
        QVERIFY(rst);
        QCOMPARE(rst->recordCount(), 2);
        double total = 0;
        for (rst->moveFirst(); !rst->eof(); rst->moveNext())
            total += rst->value(QStringLiteral("numVal")).toDouble();
        // The finished stock gives 100.5 + 20 = 120.5 and the stock heads give 30 + 0 + 0 + 7.5 =
        // 37.5, together 158. The two rows counted above are one for each of these sources.
        QCOMPARE(total, 158.0);
    }

    void dashboardLoadsWithTheCompany()
    {
        QVERIFY(openMain());
        frmBackPicture* back = dashboard();
        QVERIFY(back);
        auto* frame = qobject_cast<QMdiSubWindow*>(back->parentWidget());
        QVERIFY(frame);
        // The dashboard sits in an ordinary subwindow that is stretched over the whole visible
        // area, so it works as the background of the main window.
        QCOMPARE(frame->geometry(), w->mdiArea->viewport()->rect());
        QCOMPARE(back->lblCompany->text(), QStringLiteral("Shree Bricks"));
        QCOMPARE(back->lblWelcome->text(), QStringLiteral("Welcome owner"));
        QCOMPARE(back->lblFinancialYear->text(), QStringLiteral("Year: 2024-2025"));
        QCOMPARE(back->lblToday->text(),
            QStringLiteral("Current Date  : ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(back->lblCashInHand->text(), QStringLiteral("1000.00 Dr"));
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // The clock gets a fixed time just before the picture is taken, so the saved image does
        // not carry the time of the run.
        back->lblTime->setText(frmBackPicture::ClockText(QTime(21, 5), true));
        QVERIFY(w->grab().save(testsupport::outputDir() + QStringLiteral("/frmBackPicture.png")));
        // Icons in three rows of four, between the panels and clear of both.
        QCOMPARE(back->PivMainIcon.size(), 12);
        // The positions count from 0, so with four icons to a row 5 and 6 share the second row,
        // while 1 stands in the first, above 5.
        QCOMPARE(back->PivMainIcon.at(5)->y(), back->PivMainIcon.at(6)->y());
        QVERIFY(back->PivMainIcon.at(5)->y() > back->PivMainIcon.at(1)->y());
        QCOMPARE(back->FrameRight->geometry().right(), back->width() - 1);
        QVERIFY(back->FrameIcons->geometry().left() >= back->PicLeft->geometry().right());
        QVERIFY(back->FrameIcons->geometry().right() <= back->FrameRight->geometry().left());
        // With room for both panels and the icons, the icons keep their designed places.
        frame->resize((3650 + 10035 + 3255) / 15 + 10, 8865 / 15);
        QCOMPARE(back->PivMainIcon.at(5)->pos(), QPoint(2580 / 15, 2580 / 15));
        // The frame was just made wider than the main window. The resize handler has to bring it
        // back to exactly the visible area.
        w->MDIForm_Resize();
        QCOMPARE(frame->geometry(), w->mdiArea->viewport()->rect());

        // A window opened from the menu stands over the dashboard; closing every window keeps it.
        registerStandIn(QStringLiteral("frmRecordPathai"));
        CommandRegistry::instance().run(QStringLiteral("mnuPathai"));
        QWidget* pathai = ui::FormRegistry::find(QStringLiteral("frmRecordPathai"));
        QVERIFY(pathai && pathai->isVisible());
        w->mnuCloseAllOpenWindows_Click();
        // Windows that delete themselves later are still there after the close. Sending the
        // pending deletions now makes sure that the dashboard checked next has survived them and
        // is not merely waiting for its turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(dashboard(), back);
        // Cascading rearranges subwindows, but the dashboard must go on filling the area.
        w->mnuCascade_Click();
        QCOMPARE(frame->geometry(), w->mdiArea->viewport()->rect());
    }

    void iconsRunTheirCommandsWhileTheMenuIsEnabled()
    {
        registerStandIn(QStringLiteral("frmRecordPathai"));
        QVERIFY(openMain());
        frmBackPicture* back = dashboard();
        ui::TestScript script;
        // The icon at position 0 opens the same window as mnuPathai, and whether it may act hangs
        // on the Process menu being enabled.
        w->menuItem(QStringLiteral("mnuProcess"))->setEnabled(false);
        // The icons act on the press, not on the release. Press and release are therefore sent
        // separately, with the look and the effect checked in between.
        QTest::mousePress(back->PivMainIcon.at(0), Qt::LeftButton);
        QCOMPARE(back->PivMainIcon.at(0)->frameShadow(), QFrame::Sunken); // the pressed look still shows
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmRecordPathai")));
        QTest::mouseRelease(back->PivMainIcon.at(0), Qt::LeftButton);
        QCOMPARE(back->PivMainIcon.at(0)->frameShape(), QFrame::NoFrame);

        w->menuItem(QStringLiteral("mnuProcess"))->setEnabled(true);
        QTest::mousePress(back->PivMainIcon.at(0), Qt::RightButton); // any button
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmRecordPathai")));

        // Help always acts, whatever the rights.
        logIn(QStringLiteral("clerk"), false, false);
        // The new user is in the globals already, but the menus take over the rights during the
        // activation.
        w->MDIForm_Activate();
        // An empty file beside the program is enough for Help to open it without asking for a
        // path.
        QFile chm(env->home.filePath(QStringLiteral("brick.chm")));
        QVERIFY(chm.open(QIODevice::WriteOnly));
        chm.close();
        w->menuItem(QStringLiteral("mnuHelp"))->setEnabled(false);
        QTest::mousePress(back->PivMainIcon.at(11), Qt::LeftButton);
        QCOMPARE(script.documentsOpened(), QStringList { env->home.filePath(QStringLiteral("brick.chm")) });

        // Reports icon and a right click pop up the Reports menu only while it is enabled.
        QTest::mousePress(back->PivMainIcon.at(9), Qt::LeftButton);
        // The clerk logged in above has no report right, so the Reports menu is disabled and the
        // icon brings up nothing. The same press works once the owner is back and the window has
        // been activated.
        QVERIFY(script.menus().isEmpty());
        logIn(QStringLiteral("owner"), true);
        w->MDIForm_Activate();
        QTest::mousePress(back->PivMainIcon.at(9), Qt::LeftButton);
        QCOMPARE(script.menus().size(), 1);
        QVERIFY(script.menus().first().entries.contains(QStringLiteral("1   Accounts")));
        // The click goes close to the lower left corner of the dashboard, so the dashboard itself
        // receives it and not one of the icons. It has to bring up the second menu.
        QTest::mouseClick(back, Qt::RightButton, {}, QPoint(5, back->height() - 5));
        QCOMPARE(script.menus().size(), 2);

        // The change-date button acts only while its item is enabled.
        w->menuItem(QStringLiteral("mnuChangeDate"))->setEnabled(false);
        QTest::mouseClick(back->ImgCngDate, Qt::LeftButton);
        // The script has recorded no question so far, so an empty list shows that the disabled
        // button did nothing. The later count of one is the question of the second click, which is
        // then cancelled.
        QVERIFY(script.inputs().isEmpty());
        w->menuItem(QStringLiteral("mnuChangeDate"))->setEnabled(true);
        script.answerInput(QString());
        QTest::mouseClick(back->ImgCngDate, Qt::LeftButton);
        QCOMPARE(script.inputs().size(), 1);
    }

    void clockBlinksItsColon()
    {
        QVERIFY(openMain());
        frmBackPicture* back = dashboard();
        // The time is written in twelve hours with a leading zero, so 21:05 becomes 09:05 PM. The
        // second argument says whether the colon is drawn or a blank takes its place.
        QCOMPARE(frmBackPicture::ClockText(QTime(21, 5), true), QStringLiteral("09:05 PM"));
        back->lblTime->setText(frmBackPicture::ClockText(QTime(21, 5), true));
        // The tick is called with a time of its own, so the test does not depend on the real
        // clock. Nothing here runs the event loop, so the live timer cannot slip in a tick between
        // the calls and upset the alternation.
        back->timerTime_Timer(QTime(21, 5, 1));
        QCOMPARE(back->lblTime->text(), QStringLiteral("09 05 PM"));
        back->timerTime_Timer(QTime(21, 5, 2));
        QCOMPARE(back->lblTime->text(), QStringLiteral("09:05 PM"));
        back->timerTime_Timer(QTime(9, 59, 3));
        QCOMPARE(back->lblTime->text(), QStringLiteral("09 59 AM"));
        QVERIFY(back->timerTime->isActive());
    }

    void balanceRebuiltOnlyAfterACommit()
    {
        QVERIFY(openMain());
        frmBackPicture* back = dashboard();
        // This activation brings the buffer up to date first, so the recordset remembered next is
        // one that no outstanding commit can replace.
        back->Form_Activate();
        const db::Recordset* before = rstBFR_TB.get();
        back->RefreshTB();
        BalanceRefresh::RefreshTB(); // the ledger master's call
        // The same address means that neither call has built a new recordset: with no commit in
        // between, both the dashboard's call and the shared one leave the buffer alone.
        QCOMPARE(rstBFR_TB.get(), before);
        QCOMPARE(back->lblCashInHand->text(), QStringLiteral("1000.00 Dr"));

        // Cash on the credit side: the activation starts the blinking, a debit stops it.
        commitSomething(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 250, strDrCr = 'Cr' "
                                       "WHERE strLedgerName = 'Cash'"));
        // The shared refresh rebuilds the buffer and also writes the new figure on the label, but
        // it does not start the blinking. That happens in the activation further down, hence the
        // two opposite checks of the timer.
        BalanceRefresh::RefreshTB();
        QVERIFY(rstBFR_TB.get() != before);
        QCOMPARE(back->lblCashInHand->text(), QStringLiteral("250.00 Cr"));
        QVERIFY(!back->timerShowNegativeCash->isActive());
        back->Form_Activate();
        QVERIFY(back->timerShowNegativeCash->isActive());
        // The dashboard notes the change counter it has caught up with. While the two are equal
        // there is nothing to rebuild.
        QCOMPARE(back->lngLastTransactionNo, objADO->TRANSACTION_NO);

        commitSomething(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 10, strDrCr = 'Dr' "
                                       "WHERE strLedgerName = 'Cash'"));
        back->Form_Activate();
        QCOMPARE(back->lblCashInHand->text(), QStringLiteral("10.00 Dr"));
        QVERIFY(!back->timerShowNegativeCash->isActive());
        // The blinking colours the background of the label, so stopping the timer is not enough:
        // the label must not keep the colour of its last blink.
        QVERIFY(!back->lblCashInHand->autoFillBackground());

        // The comparison is case-sensitive.
        back->lblCashInHand->setText(QStringLiteral("5.00 cr"));
        back->ApplyNegativeCashRule();
        QVERIFY(!back->timerShowNegativeCash->isActive());
    }

    void cashShowsSavesWhileTheDashboardStaysBehind_data()
    {
        QTest::addColumn<bool>("here");
        QTest::newRow("a cash receipt saved here") << true;
        QTest::newRow("a save on another machine") << false;
    }

    // The dashboard's cash figure follows each save while the window that saved stays open in
    // front of it: 1000 Dr opening and 500 received in cash make 1500 Dr; another machine moving
    // the opening to 1500 Dr shows the same.
    void cashShowsSavesWhileTheDashboardStaysBehind()
    {
        QFETCH(bool, here);
        // A party with nothing at the opening and the nickname RT, which is what gets typed into
        // the receipt. As it starts at 0, the receipt is the one thing that moves the cash.
        env->exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                                 "numOpeningBalance, strDrCr, datDate) VALUES ('Ram Traders', 'RT', 'Sundry "
                                 "Debtors', 0, 'Dr', '2024-04-01')"));
        RegisterAreaWindows();
        QVERIFY(openMain());
        // The working date is put inside the company's year 2024-2025 before the receipt window
        // opens.
        datWorkingDate = QDate(2024, 5, 20);
        frmBackPicture* back = dashboard();
        QVERIFY(back);
        QCOMPARE(back->lblCashInHand->text(), QStringLiteral("1000.00 Dr"));
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuReceipts")), CommandRegistry::Result::Ran);
        QWidget* receipt = ui::FormRegistry::find(QStringLiteral("frmReceiptVoucher"));
        QVERIFY(receipt && receipt->isVisible());
        if (here) {
            // Enters a value as a clerk would: take the focus, clear what stands there, type, and
            // leave with Tab so the box takes the entry. The named control is a compound one whose
            // inner edit is called txtSearch or txtTextBox, so both names are tried. A check that
            // fails in here ends just this function, not the test around it.
            auto type = [receipt](const char* box, const QString& text) {
                QWidget* control = receipt->findChild<QWidget*>(QLatin1String(box));
                QVERIFY2(control, box);
                QLineEdit* edit = control->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
                if (!edit)
                    edit = control->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
                QVERIFY2(edit, box);
                edit->setFocus(Qt::OtherFocusReason);
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Backspace);
                QTest::keyClicks(edit, text);
                QTest::keyClick(edit, Qt::Key_Tab);
                QCoreApplication::processEvents();
            };
            // Ram Traders stands on the credit side and Cash on the debit side, so cash grows by
            // the amount: 1000 + 500 = 1500 Dr.
            type("strCrSideLgrID", QStringLiteral("RT"));
            type("numAmount", QStringLiteral("500"));
            type("strDrSideLgrID", QStringLiteral("Cash"));
            auto* save = receipt->findChild<QPushButton*>(QStringLiteral("cmdSave"));
            QVERIFY(save);
            QTest::mouseClick(save, Qt::LeftButton);
            QCoreApplication::processEvents();
            // Makes sure that the receipt really reached the table before the label is looked at.
            // If it did not, the failure prints the messages the program showed, which usually say
            // why.
            QVERIFY2(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_Receipts")).toInt() == 1,
                qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        } else {
            // Written past the receipt window, straight into the opening balance, so no save
            // handler of this program can pass the news on to the dashboard.
            env->exec(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 1500 WHERE strLedgerName = "
                                     "'Cash'"));
        }
        QVERIFY(receipt->isVisible());
        QTest::qWait(50); // the window opened puts the focus on its first box
        QWidget* typing = QApplication::focusWidget();
        // Nothing in the test activates the dashboard here. The wait lets events and timers run
        // until the label changes by itself, for five seconds at most.
        QTRY_COMPARE_WITH_TIMEOUT(back->lblCashInHand->text(), QStringLiteral("1500.00 Dr"), 5000);
        // The figure changes behind the clerk's back: the window in front keeps the keyboard.
        QCOMPARE(QApplication::activeWindow(), w.data());
        // The widget that had the keyboard before the wait must still have it, so the refresh may
        // not activate the dashboard on its way.
        QCOMPARE(QApplication::focusWidget(), typing);
        QVERIFY(bufferMismatch().isEmpty());
    }

    // A company without its ledger 'Cash' gets it from the opening, which shows it at once;
    // a buffer still without it when the dashboard loads leaves the label's own text.
    void cashLabelAtTheFirstLoad_data()
    {
        // Chooses whether the ledger is taken away a second time, after the opening has put it
        // back.
        QTest::addColumn<bool>("goneAtLoad");
        QTest::addColumn<QString>("shown");
        QTest::newRow("opened by the company opening") << false << "0.00 Dr";
        QTest::newRow("no ledger Cash at the load") << true << "Cash in Hand";
    }
    void cashLabelAtTheFirstLoad()
    {
        QFETCH(bool, goneAtLoad);
        QFETCH(QString, shown);
        env->exec(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'Cash'"));
        // These are the steps of openMain written out, because the second row has to get between
        // the opening of the accounts and the first activation.
        w = ui::FormRegistry::instance<mdiMain>();
        w->resize(1100, 720);
        QVERIFY(w->OpenNeccessaryAccounts());
        if (goneAtLoad) {
            env->exec(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'Cash'"));
            // Deleting the row is not enough, since the dashboard reads the buffered trial
            // balance. Rebuilding the buffer now gives one without Cash before the dashboard
            // loads.
            CreateBuffers(QStringLiteral("TB"));
        }
        w->show();
        w->MDIForm_Activate();
        QVERIFY(dashboard());
        QCOMPARE(dashboard()->lblCashInHand->text(), shown);
    }

    void graphsDrawnWhereTheirTablesExist()
    {
        // A company made before the purchase and firing tables: they are left out here.
        env->exec(QStringLiteral("DROP TABLE PurchaseDetails"));
        env->exec(QStringLiteral("DROP TABLE Jalai"));
        QVERIFY(openMain());
        frmBackPicture* back = dashboard();
        // The state before any drawing. The later checks ask whether a picture has changed from
        // these, not what it looks like.
        const QImage blankCoal = back->pictCoal->pixmap().toImage();
        const QImage blankFinished = back->pictFinished->pixmap().toImage();
        // No purchase or firing tables and no stock query yet: nothing drawn, nothing said.
        ui::TestScript script;
        back->DrawGraphs();
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(back->pictCoal->pixmap().toImage(), blankCoal);

        env->exec(QStringLiteral("CREATE TABLE PurchaseDetails (strItemNameOther TEXT, numActualPurchQuantity REAL)"));
        env->exec(QStringLiteral("CREATE TABLE Jalai (numTotalLinesJalied REAL)"));
        // The Sand row is there to be left out: coal comes to 30 + 10 = 40 against the 25 lines
        // fired.
        env->exec(QStringLiteral("INSERT INTO PurchaseDetails VALUES ('Coal', 30), ('Coal', 10), ('Sand', 99)"));
        env->exec(QStringLiteral("INSERT INTO Jalai VALUES (25)"));
        // The tables were made while the program's connection was open. Closing it means that the
        // next drawing reads through a connection opened after they existed.
        objADO->CloseConnection();
        // The timer of the activation draws them.
        w->MDIForm_Activate();
        QTRY_VERIFY_WITH_TIMEOUT(back->pictCoal->pixmap().toImage() != blankCoal, 3000);
        QVERIFY(script.shown().isEmpty());
        // No finished item joins yet: one row of empty sums, a chart of two empty segments.
        const QImage emptyFinished = back->pictFinished->pixmap().toImage();
        QVERIFY(emptyFinished != blankFinished);
        // The finished stock needs an item in the master and an unloading entry under the same
        // name; with both there the empty sums turn into figures and the picture has to change.
        env->exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName) VALUES ('Brick')"));
        env->exec(QStringLiteral("INSERT INTO Nikasi (numNikasiVno, datDate, strItemName, numTotalNikasi) VALUES (1, "
                                 "'2024-05-01', 'Brick', 900)"));
        back->DrawGraphs();
        QVERIFY(back->pictFinished->pixmap().toImage() != emptyFinished);
    }

    // A chart whose query the engine refuses keeps its drawing, and the clerk reads why in the
    // error box, once until the chart is drawn again: the charts are drawn after every activation
    // of the main window, the one that closes the box among them.
    void chartFailureShownOnce()
    {
        QVERIFY(openMain());
        frmBackPicture* back = dashboard();
        ui::TestScript script;
        // A first drawing that succeeds gives the picture that must survive the failures below,
        // and shows that the company's own table causes no message.
        back->DrawGraphs();
        QVERIFY(script.shown().isEmpty());
        const QImage coal = back->pictCoal->pixmap().toImage();
        // A purchase table without the quantity column, in front of the company's own.
        objADO->CmnConection().execute(QStringLiteral("CREATE TEMP TABLE PurchaseDetails (strItemNameOther TEXT)"));
        w->MDIForm_Activate();
        // The drawing is left to the timer of the activation, so the test waits for the message.
        // SQLite looks up a plain table name among the temporary tables first, which is why the
        // same query now fails on the column.
        QTRY_COMPARE_WITH_TIMEOUT(script.shown().size(), 1, 3000);
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY2(script.shown().first().text.startsWith(QStringLiteral("Message Code "))
                && script.shown().first().text.contains(QStringLiteral("numActualPurchQuantity")),
            qPrintable(script.shown().first().text));
        QCOMPARE(back->pictCoal->pixmap().toImage(), coal);
        // The same failure again, and the count stays at one: the message is held back while the
        // chart has not been drawn in between.
        back->DrawGraphs();
        QCOMPARE(script.shown().size(), 1);
        // Drawn again, then refused again: told again.
        objADO->CmnConection().execute(QStringLiteral("DROP TABLE temp.PurchaseDetails"));
        // With the temporary table gone, the name means the company's own table again. This
        // successful drawing is what allows the next failure to be told.
        back->DrawGraphs();
        QCOMPARE(script.shown().size(), 1);
        objADO->CmnConection().execute(QStringLiteral("CREATE TEMP TABLE PurchaseDetails (strItemNameOther TEXT)"));
        back->DrawGraphs();
        QCOMPARE(script.shown().size(), 2);
        objADO->CmnConection().execute(QStringLiteral("DROP TABLE temp.PurchaseDetails"));
    }

    void finishedStockChart_data()
    {
        // The expected share is opening plus unloaded, divided by opening plus unloaded plus sold.
        // For 14,000 unloaded and 4,000 sold that is 14000 / 18000, about 0.78; with nothing sold
        // the whole pie is light.
        QTest::addColumn<double>("opening");
        QTest::addColumn<double>("unloaded");
        QTest::addColumn<double>("sold");
        QTest::addColumn<double>("lightShare");
        // The light part is what was unloaded and stood at the opening, the dark part what was sold.
        QTest::newRow("14,000 unloaded, 4,000 sold") << 0.0 << 14000.0 << 4000.0 << 14000.0 / 18000;
        QTest::newRow("with 1,000 at the opening") << 1000.0 << 14000.0 << 4000.0 << 15000.0 / 19000;
        QTest::newRow("nothing sold yet") << 0.0 << 14000.0 << 0.0 << 1.0;
    }

    // The finished-stock chart on the company's own unloading and sale tables, through the
    // finished stock query, after a new start of the program as well as while it runs.
    void finishedStockChart()
    {
        QFETCH(double, opening);
        QFETCH(double, unloaded);
        QFETCH(double, sold);
        QFETCH(double, lightShare);
        env->exec(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory) VALUES ('Brick A', "
                                 "'Brik')"));
        // An opening of 0 writes no row at all, so the query is also tried on an item without an
        // opening entry.
        if (opening > 0)
            env->exec(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) "
                                     "VALUES ('Brick A', '1', ?)"),
                { opening });
        env->exec(QStringLiteral("INSERT INTO Nikasi (numNikasiVno, datDate, strItemName, numTotalNikasi) VALUES (1, "
                                 "'2024-05-01', 'Brick A', ?)"),
            { unloaded });
        // A sale takes a master row and a detail row under the same voucher number. When nothing
        // is sold both tables get nothing, so the query has to cope with an item that has no sale.
        if (sold > 0) {
            env->exec(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName) VALUES (1, "
                                     "'2024-05-02', 'Cash')"));
            env->exec(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                     "numQuantity, numTotalQuantity) VALUES (1, 1, 'Brick A', ?, ?)"),
                { sold, sold });
        }
        QVERIFY(openMain());
        frmBackPicture* back = dashboard();
        // Remembered before the event loop runs: the activation has started the timer, but the
        // chart cannot be drawn until the wait below.
        const QImage blank = back->pictFinished->pixmap().toImage();
        ui::TestScript script;
        // The timer of the main window's activation draws the charts.
        QTRY_VERIFY_WITH_TIMEOUT(back->pictFinished->pixmap().toImage() != blank, 3000);
        QVERIFY(script.shown().isEmpty());
        const auto [dark, light] = greys(back->pictFinished->pixmap().toImage());
        // This also keeps the division below meaningful, since without a pie both counts would be
        // close to 0.
        QVERIFY(dark + light > 500); // a pie is there
        const double share = double(light) / (dark + light);
        // The tolerance of 0.04 allows for the edges and lines of the pie, whose pixels belong to
        // neither grey.
        QVERIFY2(qAbs(share - lightShare) < 0.04, qPrintable(QString::number(share)));
    }

    // The coal chart on the company's own purchase and firing tables: purchases of Coal dark,
    // the fired lines light. Measured as the share of the pie's pixels in each grey.
    void coalChart_data()
    {
        // "Coal 30" and "COAL 10" both count, as capitals make no difference, and Sand does not:
        // 40 dark against 15 + 10 = 25 light gives 25 / 65, about 0.38. The negative shares are
        // markers, not values: -1 asks for no light pixel, and -2 leaves just the check that a pie
        // is there.
        QTest::addColumn<QStringList>("purchases"); // "item quantity"
        QTest::addColumn<QList<double>>("fired");
        QTest::addColumn<double>("lightShare"); // -1: no light part at all
        QTest::newRow("purchases and firing")
            << QStringList { "Coal 30", "COAL 10", "Sand 99" } << QList<double> { 15, 10 } << 25.0 / 65;
        QTest::newRow("no coal purchases") << QStringList { "Sand 99" } << QList<double> { 25 } << 1.0;
        QTest::newRow("no firing") << QStringList { "Coal 40" } << QList<double> {} << -1.0;
        // Both 0: the chart object's own all-zero drawing, whatever it is.
        QTest::newRow("neither") << QStringList {} << QList<double> {} << -2.0;
    }
    void coalChart()
    {
        QFETCH(QStringList, purchases);
        QFETCH(QList<double>, fired);
        QFETCH(double, lightShare);
        // Items the company already has are passed over without an error, so the purchases can
        // refer to both names either way.
        env->exec(QStringLiteral("INSERT OR IGNORE INTO ItemMaster (strItemNameOther) VALUES ('Coal'), ('Sand')"));
        env->exec(QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo) VALUES (1)"));
        int sr = 0;
        // A purchase is written as one text and split at the blank: "Coal 30" becomes the item
        // Coal and the quantity 30. The rows get running numbers within the one voucher made
        // above.
        for (const QString& p : purchases)
            env->exec(QStringLiteral("INSERT INTO PurchaseDetails (numPurchVoucherNo, numSrNo, strItemNameOther, "
                                     "numActualPurchQuantity) VALUES (1, ?, ?, ?)"),
                { ++sr, p.section(QLatin1Char(' '), 0, 0), p.section(QLatin1Char(' '), 1).toDouble() });
        int no = 0;
        for (double lines : fired)
            env->exec(QStringLiteral("INSERT INTO Jalai (numVoucherNo, datDate, numTotalLinesJalied) VALUES (?, "
                                     "'2024-05-01', ?)"),
                { ++no, lines });
        QVERIFY(openMain());
        frmBackPicture* back = dashboard();
        const QImage blankFinished = back->pictFinished->pixmap().toImage();
        ui::TestScript script;
        // Drawn by a direct call, so the picture can be read at once without waiting for the
        // timer.
        back->DrawGraphs();
        QVERIFY(script.shown().isEmpty());
        const QImage coal = back->pictCoal->pixmap().toImage();
        QVERIFY(!coal.isNull());
        const auto [dark, light] = greys(coal);
        QVERIFY(dark + light > 500); // a pie is there
        if (lightShare == -1.0) {
            QCOMPARE(light, 0);
        } else if (lightShare >= 0) {
            const double share = double(light) / (dark + light);
            QVERIFY2(qAbs(share - lightShare) < 0.04, qPrintable(QString::number(share)));
        }
        // No finished item: the finished-stock query gives one row of empty sums, which is drawn.
        QVERIFY(back->pictFinished->pixmap().toImage() != blankFinished);
        // One row is enough for the picture to look at. The tag is turned into a QByteArray so
        // that the texts are compared and not two addresses.
        if (QTest::currentDataTag() == QByteArray("purchases and firing")) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            back->lblTime->setText(frmBackPicture::ClockText(QTime(21, 5), true));
            QVERIFY(w->grab().save(testsupport::outputDir() + QStringLiteral("/frmBackPicture_charts.png")));
        }
    }

    // The question is asked once while the dashboard lives: No keeps the program open, and the
    // next attempt closes it without asking again.
    void closeQuestionAskedOnce()
    {
        QVERIFY(openMain());
        ui::TestScript script;
        // Opening the company may not be what decides this test, so the flag is cleared again
        // right before the close.
        blnCloseWithoutAsking = false;
        script.answer(vbNo);
        w->close();
        QCOMPARE(script.shownTexts(), QStringList { "Are you Sure to Close Tejora?" });
        QCOMPARE(script.shown().first().buttons, int(vbYesNo));
        QCOMPARE(script.shown().first().icon, int(vbQuestion));
        QCOMPARE(script.shown().first().title, QStringLiteral("Tejora")); // the application's title
        QVERIFY(w && w->isVisible());
        QVERIFY(dashboard());
        // No further answer is queued. The count staying at one shows that the second close went
        // through without a question.
        w->close();
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(!w || !w->isVisible());
    }

    // Once another top-level window has been in front, the frame's close asks nothing; Quit!
    // asks again.
    void closeAfterAnotherWindowInFront_data()
    {
        QTest::addColumn<bool>("byQuit");
        QTest::newRow("the frame's close") << false;
        QTest::newRow("Quit!") << true;
    }

    void closeAfterAnotherWindowInFront()
    {
        QFETCH(bool, byQuit);
        QVERIFY(openMain());
        // Activation is up to the window system and comes later, so it is waited for here and at
        // both changes below. Otherwise the main window might not have seen that another one came
        // to the front.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        blnCloseWithoutAsking = false;
        {
            // The second window lives just inside this block and is destroyed before the main
            // window is brought back.
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        }
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        ui::TestScript script;
        // The answer is queued for both rows, but the frame's close has no question to use it on.
        // Through Quit! the No keeps the window open.
        script.answer(vbNo);
        if (byQuit)
            w->menuItem(QStringLiteral("mnuQuit"))->trigger();
        else
            w->close();
        if (byQuit) {
            QCOMPARE(script.shownTexts(), QStringList { "Are you Sure to Close Tejora?" });
            QVERIFY(w && w->isVisible());
        } else {
            QCOMPARE(script.shownTexts(), QStringList());
            QVERIFY(!w || !w->isVisible());
        }
    }

    void switchingCompanyNeverAsks()
    {
        QVERIFY(openMain());
        ui::TestScript script;
        blnCloseWithoutAsking = false;
        QTest::mouseClick(dashboard()->ImgSwitch, Qt::LeftButton);
        // Clicking the picture sets the flag itself. That is what keeps the closing of the old
        // company's windows free of the question.
        QVERIFY(blnCloseWithoutAsking);
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmCreateSelectCompany")));
        QVERIFY(script.shown().isEmpty());
    }

    void loggingOutNeverAsks()
    {
        QVERIFY(openMain());
        // Logging out may close the dashboard during the click, so it is held by a guarded pointer
        // and asked at the end only if it is still there. QueryClose must then agree to the
        // closing.
        QPointer<frmBackPicture> back = dashboard();
        ui::TestScript script;
        blnCloseWithoutAsking = false;
        // The login of this test finds no installation and stops early; the flag is what the
        // closing of every window at a change of user reads.
        QTest::mouseClick(back->ImgLogout1, Qt::LeftButton);
        QVERIFY(blnCloseWithoutAsking);
        QVERIFY(!script.shownTexts().contains(QStringLiteral("Are you Sure to Close Tejora?")));
        if (back)
            QVERIFY(back->QueryClose());
    }

    void escapeClosesTheProgram()
    {
        QVERIFY(openMain());
        ui::TestScript script;
        script.answer(vbYes);
        // Where the opening leaves the focus: the dashboard.
        QVERIFY(dashboard()->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == dashboard());
        // The key goes to whatever holds the focus, as it would from the keyboard, so Escape has
        // to find its way from there to the closing of the program.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { "Are you Sure to Close Tejora?" });
        QVERIFY(!w || !w->isVisible());
    }

    void customMenuDropsDownWhenKeptOpen()
    {
        // An option named Menu_ plus the item's name puts that item, with this caption, into the
        // custom menu. It has to be stored before the main window is opened, so the menu already
        // has an entry when its visibility is checked.
        env->exec(
            QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('Menu_mnuPathai', '&2   Pathai')"));
        QVERIFY(openMain());
        intKeepCustomMenuOpened = 1;
        QMenu* custom = w->menu(QStringLiteral("mnuMainCustom"));
        QVERIFY(custom->menuAction()->isVisible());
        dashboard()->Form_Activate();
        QCOMPARE(w->menuBar()->activeAction(), custom->menuAction());
        // The menu is closed again by hand; left open, it would still be the active one at the
        // last check and hide what the second activation does.
        w->menuBar()->setActiveAction(nullptr);
        // Not while another window is open.
        registerStandIn(QStringLiteral("frmRecordPathai"));
        CommandRegistry::instance().run(QStringLiteral("mnuPathai"));
        dashboard()->Form_Activate();
        QVERIFY(w->menuBar()->activeAction() != custom->menuAction());
    }

    void fillData_data()
    {
        // The columns hold the grid as it should look: item columns, receipt, an empty separator,
        // then the extra columns of the freight query. That query's total goes under numQty. A
        // receipt of NULL shows as 0.00, while a query without a row leaves the column empty but
        // in place. Without items there is no receipt column, and the freight row moves up to row
        // 1.
        QTest::addColumn<QString>("receipt"); // the receipt query's total; "none" = no row
        QTest::addColumn<bool>("items");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("row1");
        QTest::addColumn<QStringList>("freightRow");
        QTest::newRow("1500") << "1500" << true
                              << QStringList { "strItemName", "numQty", "Receipt", "", "numFreight", "numTax" }
                              << QStringList { "Brick", "4000", "1500.00", "", "", "" }
                              << QStringList { "Sale Before Freight", "8800.5", "", "", "120", "" };
        QTest::newRow("null") << "null" << true
                              << QStringList { "strItemName", "numQty", "Receipt", "", "numFreight", "numTax" }
                              << QStringList { "Brick", "4000", "0.00", "", "", "" }
                              << QStringList { "Sale Before Freight", "8800.5", "", "", "120", "" };
        QTest::newRow("no receipt row") << "none" << true
                                        << QStringList { "strItemName", "numQty", "", "", "numFreight", "numTax" }
                                        << QStringList { "Brick", "4000", "", "", "", "" }
                                        << QStringList { "Sale Before Freight", "8800.5", "", "", "120", "" };
        QTest::newRow("no item rows") << "1500" << false << QStringList { "", "", "", "numFreight", "numTax" }
                                      << QStringList { "Sale Before Freight", "8800.5", "", "120", "" }
                                      << QStringList {};
    }
    void fillData()
    {
        QFETCH(QString, receipt);
        QFETCH(bool, items);
        QFETCH(QStringList, header);
        QFETCH(QStringList, row1);
        QFETCH(QStringList, freightRow);
        // The first line names the parameters of the query. The condition uses both dates, so the
        // row appears just when they are bound and in order; adding "AND 0" gives a query with its
        // columns but no rows.
        db::QueryCatalog::addQuery(QStringLiteral("itemSummary_Cmbnd"),
            QStringLiteral("-- params: datStartDate, datEndDate\nSELECT 'Brick' AS strItemName, 4000 AS numQty "
                           "WHERE :datStartDate <= :datEndDate")
                + (items ? QString() : QStringLiteral(" AND 0")));
        const QString total = receipt == QLatin1String("null") ? QStringLiteral("NULL") : receipt;
        // For "none" the total is a plain 0 to keep the statement valid, and the added condition
        // removes the row. For "null" the row stays and its total is NULL.
        db::QueryCatalog::addQuery(QStringLiteral("TotalCashReceipt"),
            QStringLiteral("-- params: datStartDate, datEndDate\nSELECT 'Cash' AS strLedgerName, %1 AS numTotal "
                           "WHERE :datStartDate <= :datEndDate%2")
                .arg(receipt == QLatin1String("none") ? QStringLiteral("0") : total,
                    receipt == QLatin1String("none") ? QStringLiteral(" AND 0") : QString()));
        db::QueryCatalog::addQuery(QStringLiteral("SaleB4Freight"),
            QStringLiteral("-- params: datStartDate, datEndDate\nSELECT 'x' AS strKey, 8800.5 AS numTotal, "
                           "120 AS numFreight, NULL AS numTax WHERE :datStartDate <= :datEndDate"));
        QVERIFY(openMain());
        // As the party ledger reaches the pane.
        SummaryPane::Show();
        QVERIFY(w->pictSummary->isVisible());
        // Four empty arguments ask for the full summary; with no dates given, the queries still
        // have to receive a valid period, or their conditions would give no rows.
        SummaryPane::FillData(QString(), QString(), QString(), QString());
        FlexGrid* g = w->fGrid;
        auto rowText = [g](int r) {
            QStringList cells;
            for (int c = 0; c < g->cols(); ++c)
                cells << g->textMatrix(r, c).trimmed(); // the header as the grid's format string leaves it
            return cells;
        };
        QCOMPARE(rowText(0), header);
        QCOMPARE(rowText(1), row1);
        if (!freightRow.isEmpty())
            QCOMPARE(rowText(2), freightRow);
        QCOMPARE(g->rows(), items ? 3 : 2);
        // With items the separator follows two item columns and the receipt, so it is column 3.
        // Without items it is column 2, one less than before, as the receipt column is gone.
        const int separator = items ? 3 : 2; // after the receipt column, empty or not
        QCOMPARE(g->colWidth(separator), 100);
        // The back colour is read from the current cell, so the row and the column have to be set
        // first. The last row is taken, which shows that the colour reaches down to the freight
        // row.
        g->setRow(g->rows() - 1);
        g->setCol(separator);
        QCOMPARE(g->cellBackColor(), quint32(0xFF00FF));
        // Repainting must be switched on again after the filling, or the grid would stay as it was
        // on the screen.
        QVERIFY(g->redraw());

        // The dashboard's activation hides and clears the pane.
        dashboard()->Form_Activate();
        QVERIFY(!w->pictSummary->isVisible());
        QCOMPARE(g->textMatrix(0, 0), QString());
    }

    void fillDataChoosesTheSummary()
    {
        // Each of the three summary queries gives a different word in its first column, so the
        // grid itself shows which one was run, and the echoed parameters show what it was given.
        db::QueryCatalog::addQuery(QStringLiteral("itemSummary_Cmbnd"),
            QStringLiteral("-- params: datStartDate, datEndDate\nSELECT 'all' AS strWhat, :datStartDate AS datFrom, "
                           ":datEndDate AS datTo"));
        db::QueryCatalog::addQuery(QStringLiteral("itemSummaryPwise_Cmbnd"),
            QStringLiteral("-- params: datStartDate, datEndDate, strPartyName\nSELECT 'party' AS strWhat, "
                           ":strPartyName AS strName, :datStartDate AS datFrom"));
        db::QueryCatalog::addQuery(QStringLiteral("itemSummaryVwise_Cmbnd"),
            QStringLiteral("-- params: datStartDate, datEndDate, strVehicle\nSELECT 'vehicle' AS strWhat, "
                           ":strVehicle AS strName"));
        // The columns have no names here, so the receipt total has to be taken by its position, as
        // the second one.
        db::QueryCatalog::addQuery(QStringLiteral("TotalCashReceivedPartyWise"),
            QStringLiteral("-- params: datStartDate, datEndDate, strPartyName\nSELECT :strPartyName, 75.5"));
        db::QueryCatalog::addQuery(QStringLiteral("TotalCashReceipt"),
            QStringLiteral(
                "-- params: datStartDate, datEndDate\nSELECT 'Cash', 10 WHERE :datStartDate <= :datEndDate"));
        db::QueryCatalog::addQuery(QStringLiteral("SaleB4Freight"),
            QStringLiteral("-- params: datStartDate, datEndDate\nSELECT 'x' AS strKey, 5 AS numTotal, 7 AS numExtra "
                           "WHERE :datStartDate <= :datEndDate"));
        QVERIFY(openMain());
        FlexGrid* g = w->fGrid;
        // Party wins over vehicle; its receipt column, no freight row.
        w->FillData(QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), QStringLiteral("Ram & Sons"),
            QStringLiteral("PB-01"));
        // Both a party and a vehicle are given, and the party's query is the one that runs. Its
        // three columns and the receipt make four, with neither separator nor freight row.
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("party"));
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("Ram & Sons"));
        QCOMPARE(g->textMatrix(0, 3), QStringLiteral("Receipt"));
        QCOMPARE(g->textMatrix(1, 3), QStringLiteral("75.50"));
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->cols(), 4);

        w->FillData(QStringLiteral("01/05/2024"), QStringLiteral("31/05/2024"), QString(), QStringLiteral("PB-01"));
        // A vehicle alone gets its own two columns and nothing more: no receipt, no separator and
        // no freight row.
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("vehicle"));
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("PB-01"));
        QCOMPARE(g->cols(), 2);
        QCOMPARE(g->rows(), 2);

        // The full summary over the financial year, then a second call replaces it all.
        w->FillData(QString(), QString(), QString(), QString());
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("all"));
        QCOMPARE(g->rows(), 3);
        // Three item columns, the receipt, the separator and numExtra make six, so the 7 of the
        // freight query stands in column 5 of row 2.
        QCOMPARE(g->cols(), 6);
        QCOMPARE(g->textMatrix(0, 3), QStringLiteral("Receipt"));
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("Sale Before Freight"));
        QCOMPARE(g->textMatrix(2, 5), QStringLiteral("7"));
        QCOMPARE(g->textMatrix(0, 5), QStringLiteral("numExtra"));
        w->FillData(QString(), QString(), QString(), QStringLiteral("PB-01"));
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->cols(), 2);
        // The grid has shrunk from six columns to two. No cell that is left may carry the
        // separator's colour or another trace of the wider filling.
        for (int c = 0; c < g->cols(); ++c) {
            g->setRow(1);
            g->setCol(c);
            QCOMPARE(g->cellBackColor(), quint32(0));
        }
    }
};

// StandIn and this class carry Q_OBJECT inside a .cpp file, so the generated moc code has to be
// included at the end, after both are defined; without it the program would not link.
TEJORA_TEST(tst_dashboard)
#include "tst_dashboard.moc"
