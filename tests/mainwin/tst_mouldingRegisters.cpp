// The three pather registers of the moulding reports as a clerk with the right to view reports
// meets them on the season company: each opened by its Reports > Pathai command in the real main
// window, the filter typed where the focus is, keys sent to the focused widget from where the
// load leaves it (the grid), message and input boxes read. The pather-wise averages lead to the
// register on carried items, the registers to their vouchers; the print choice is asked from the
// grid by the buttons' access keys, and both prints are read as the clerk gets them.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/GuardedApplication.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printers.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/report/ReportParts.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "production/frmKachiDhuhai.h"
#include "production/frmRecordPathai.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using testsupport::settle;

namespace {

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

QStringList gridRow(FlexGrid* g, int r)
{
    QStringList out;
    for (int c = 0; c < g->cols(); ++c)
        out << g->textMatrix(r, c);
    return out;
}

// The grid's rows below its heading, separator and total rows included.
QList<QStringList> rowsOf(FlexGrid* g)
{
    QList<QStringList> rows;
    for (int r = g->fixedRows(); r < g->rows(); ++r)
        rows << gridRow(g, r);
    return rows;
}

QStringList separatorRow(int cols) { return QStringList(cols, QString(50, QLatin1Char('='))); }

// The text preview windows on screen, each closed after it was read.
QList<TextPreviewWindow*> textPreviews()
{
    QList<TextPreviewWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TextPreviewWindow*>(w); p && p->isVisible())
            out << p;
    return out;
}

void closeTextPreviews()
{
    for (TextPreviewWindow* p : textPreviews())
        p->close();
    settle();
}

// The text page written last, its lines without their CR LF (a form feed stays where it stands).
QList<QByteArray> textPageLines()
{
    QFile f(clsZarelsReporting::DefaultReportPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().split('\n');
}

}

class tst_MouldingRegistersByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // The window a Reports > Pathai command opens, as the main window shows it: clicked in the
    // menu where the item shows, else run as the custom menu runs a hidden item's command.
    ReportView* openByMenu(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (!item)
            return nullptr;
        if (item->isVisible()) {
            if (!item->isEnabled())
                return nullptr;
            item->trigger();
        } else if (CommandRegistry::instance().run(command) != CommandRegistry::Result::Ran) {
            return nullptr;
        }
        settle();
        return qobject_cast<ReportView*>(CommandRegistry::instance().lastOpened());
    }

    // A date box typed over where the focus is, left with Enter.
    static void typeDate(const char* name, const char* date)
    {
        QCOMPARE(focusName(), QLatin1String(name));
        type(QLatin1String(date));
        key(Qt::Key_Return);
    }

    // The filter as the clerk fills it from where the window puts the focus: the pather typed
    // into his list (a view that has one), the two dates, then Enter on OK. The load leaves the
    // focus in the grid.
    static void loadFromTheFilter(ReportView* view, const QString& pather, const char* start, const char* end)
    {
        if (!pather.isEmpty()) {
            QCOMPARE(focusName(), QStringLiteral("strPather"));
            type(pather);
            key(Qt::Key_Return);
            QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        }
        typeDate("datStartDate", start);
        typeDate("datEndDate", end);
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        key(Qt::Key_Return);
        QVERIFY(!view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
    }

    // The grid's current row moved to `row` with the arrow keys.
    static void toRow(FlexGrid* g, int row)
    {
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        for (int i = 0; i < g->rows() && g->row() != row; ++i)
            key(g->row() < row ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(g->row(), row);
    }

    // The window the clerk works in: the main window's active child.
    ReportView* activeView() const
    {
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<ReportView*>(sub->widget()) : nullptr;
    }

    static void defaultPageSettings()
    {
        // As the company's opening loads them where none is set (80 by 70, margins 2, 1, 5, 5).
        intPrnPaperWidth = 80;
        intPrnPaperLength = 70;
        intPrnLeftMargin = 2;
        intPrnRightMargin = 1;
        intPrnTopMargin = 5;
        intPrnBottomMargin = 5;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(guardedApplication);
        testsupport::startOnFreshCompany(home, dir, QDate(2024, 4, 1));
        datWorkingDate = QDate(2024, 6, 20);
        // The company record's texts as kept: fixed length, padded with blanks.
        CurrentCompany.strCompName = QStringLiteral("Tejora Bricks").leftJustified(100);
        CurrentCompany.strAddress = QStringLiteral("Kiln Road").leftJustified(100);
        CurrentCompany.strDistrict = QStringLiteral("Sonipat").leftJustified(100);
        try {
            testsupport::SeasonFixture::build();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(clerksteps::showMain(*main, QSize(1366, 768)));
        script = std::make_unique<ui::TestScript>();
    }
    void cleanup()
    {
        closeTextPreviews();
        rptCommon::releaseShared();
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
    }
    void cleanupTestCase()
    {
        script.reset();
        testsupport::unloadForms();
        delete main.data();
        testsupport::closeFreshCompany();
        CurrentCompany = CompanyRecord();
        dir.reset();
        home.reset();
    }

    // Pather Wise Average Register, 01-04-2024 to 31-05-2024, one row per pather with the days he
    // moulded: Gopal 1200 bricks and 300 tiles on one day; Ram Lal 1000 + 900 bricks and 200 +
    // 100 tiles on two days (averages 950, 150, 1100); Shyam 800 + 1000 bricks on two days (900).
    // The total row sums the averages too. Enter on Ram Lal's row opens his register on carried
    // items for the same period: the carrying of 05-04-2024, 1000 bricks and 200 tiles from Field
    // North by Mohan Carrier, his labour 1000 x 0.50 = 500 and 200 x 0.60 = 120. Enter there opens
    // that carrying voucher.
    void averagesLeadToTheCarriedRegisterAndItsVoucher()
    {
        ReportView* view = openByMenu(QStringLiteral("mnuPatherWiseAvgPathai"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Pather Wise Average Pathai"));
        QVERIFY(view->frameFilter->isVisible());
        loadFromTheFilter(view, {}, "01-04-2024", "31-05-2024");
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Pather Wise Average Pathai From 01-04-2024 To 31-05-2024"));
        const QList<QStringList> averages = {
            { "Gopal Pather", "1200", "300", "1500", "1200", "300", "1500" },
            { "Ram Lal Pather", "1900", "300", "2200", "950", "150", "1100" },
            { "Shyam Pather", "1800", "0", "1800", "900", "0", "900" },
            separatorRow(7),
            { "Total", "4900", "600", "5500", "3050", "450", "3500" },
        };
        QCOMPARE(rowsOf(view->fGrid), averages);
        // No column setting stored: each column the grid's width times its factor.
        const double gridWidth = ui::twips::fromPixels(view->fGrid->width());
        const QList<double> factors = { 0.308118081180812, 0.105166051660517, 0.101476014760148, 0.107011070110701,
            0.108856088560886, 0.123616236162362, 0.114391143911439 };
        for (int c = 0; c < factors.size(); ++c)
            QCOMPARE(view->fGrid->colWidth(c), int(std::lround(gridWidth * factors.at(c))));

        // The separator and total rows lead nowhere.
        for (int row : { 4, 5 }) {
            toRow(view->fGrid, row);
            key(Qt::Key_Return);
            QCOMPARE(activeView(), view);
        }
        toRow(view->fGrid, 2);
        key(Qt::Key_Return);
        ReportView* carried = activeView();
        QVERIFY(carried && carried != view);
        QCOMPARE(carried->objectName(), QStringLiteral("frmViewRegisterofPathers"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(carried->windowTitle(),
            QStringLiteral("Register of Pathers (Labour on Carried Items): Pather Name:- Ram Lal Pather From "
                           "01-04-2024 To 31-05-2024"));
        QList<QStringList> rows = rowsOf(carried->fGrid);
        QCOMPARE(rows.size(), 3);
        const QString vno = rows[0][1];
        rows[0][1] = QString();
        QCOMPARE(rows,
            (QList<QStringList> {
                { "05/04/2024", "", "Field North", "1000", "200", "Mohan Carrier", "500", "120", "620" },
                separatorRow(9), { "Total", "", "", "1000", "200", "", "500.00", "120.00", "620.00" } }));
        QCOMPARE(carried->fGrid->colWidth(1), 0); // the voucher number is read, not shown
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        toRow(carried->fGrid, 1);
        key(Qt::Key_Return);
        auto* voucher = qobject_cast<frmKachiDhuhai*>(ui::FormRegistry::find(QStringLiteral("frmKachiDhuhai")));
        QVERIFY(voucher && voucher->isVisible());
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(voucher->numDhuhaiVno->text(), vno);
        QCOMPARE(voucher->strPatherName->text(), QStringLiteral("Ram Lal Pather"));
    }

    // Each pather register as the clerk opens it: the pather list first, OK without a pather
    // refused in the filter's words, then Ram Lal Pather typed by his nick name for April and May.
    // Carried items: the one carrying of 05-04-2024 (worked in the averages' test above).
    // Actual moulding: vouchers 1 (02-04-2024, 1000 bricks, 200 tiles: 500 + 120) and 3
    // (10-05-2024, 900 and 100: 450 + 60) at Field North. Enter on a row opens its voucher.
    void patherRegistersByTheClerk_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("builtInTitle");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QList<double>>("factors");
        QTest::addColumn<QString>("voucherForm");
        QTest::addColumn<int>("drillRow");
        QTest::addColumn<QString>("label");
        QTest::newRow("carried")
            << "mnuRegisterOfPathers"
            << "Register of Pathers (Labour on Carried Items)"
            << "Register of Pathers (Labour on Carried Items): Pather Name:- Ram Lal Pather From 01-04-2024 To "
               "31-05-2024"
            << QList<QStringList> { { "05/04/2024", "*", "Field North", "1000", "200", "Mohan Carrier", "500", "120",
                                        "620" },
                   separatorRow(9), { "Total", "", "", "1000", "200", "", "500.00", "120.00", "620.00" } }
            << QList<double> { 0.103321033210332, 0, 0.190036900369004, 0.0904059040590406, 0.0867158671586716,
                   0.18450184501845, 0.103321033210332, 0.0793357933579336, 0.108856088560886 }
            << "frmKachiDhuhai" << 1 << "Pather";
        QTest::newRow("actual")
            << "mnuRegisterOfPathersActualPathai"
            << "Register of Pather (Labour on Actual Pathai)"
            << "Register of Pather (Labour on Actual Pathai)   Ram Lal Pather From 01-04-2024 To 31-05-2024"
            << QList<QStringList> { { "02/04/2024", "1", "Field North", "1000", "200", "500", "120", "620" },
                   { "10/05/2024", "3", "Field North", "900", "100", "450", "60", "510" }, separatorRow(8),
                   { "Total", "", "", "1900", "300", "950.00", "180.00", "1130.00" } }
            << QList<double> { 0.112546125461255, 0.044280442804428, 0.256457564575646, 0.0996309963099631,
                   0.0996309963099631, 0.118081180811808, 0.118081180811808, 0.121771217712177 }
            << "frmRecordPathai" << 2 << "Pather Name";
    }
    void patherRegistersByTheClerk()
    {
        QFETCH(QString, command);
        QFETCH(QString, builtInTitle);
        QFETCH(QString, caption);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QList<double>, factors);
        QFETCH(QString, voucherForm);
        QFETCH(int, drillRow);
        QFETCH(QString, label);
        // No column setting: the actual-moulding register stores its widths when it closes.
        SaveOption(QStringLiteral("ColSet_frmViewRegisterOfPather2"), QString(), true);
        ReportView* view = openByMenu(command);
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), builtInTitle);
        auto* patherLabel = view->findChild<QLabel*>(QStringLiteral("lblstrPather"));
        QVERIFY(patherLabel && patherLabel->isVisible());
        QCOMPARE(patherLabel->text(), label);
        QCOMPARE(focusName(), QStringLiteral("strPather"));

        // OK with the dates but no pather.
        key(Qt::Key_Tab);
        typeDate("datStartDate", "01-04-2024");
        typeDate("datEndDate", "31-05-2024");
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        key(Qt::Key_Return);
        QCOMPARE(script->shownTexts(), QStringList { "Enter Pather" });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(script->shown().first().icon, 0);
        QCOMPARE(focusName(), QStringLiteral("strPather"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->fGrid->rows(), view->fGrid->fixedRows());
        QCOMPARE(view->windowTitle(), builtInTitle);
        script->clearRecords();

        // The nick name typed, the list gives the ledger name; the dates stand as typed.
        loadFromTheFilter(view, QStringLiteral("Ram"), "01-04-2024", "31-05-2024");
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), caption);
        QList<QStringList> shown = rowsOf(view->fGrid);
        const QString vno = view->fGrid->textMatrix(drillRow, 1);
        QVERIFY(vno.toInt() > 0);
        // The carrying's number is read from its hidden column, not worked out here.
        for (qsizetype r = 0; r < shown.size() && r < rows.size(); ++r)
            if (rows.at(r).value(1) == QLatin1String("*"))
                shown[r][1] = QStringLiteral("*");
        QCOMPARE(shown, rows);

        // The find list names every column, a hidden one too.
        QCOMPARE(view->lstFind->count(), int(factors.size()));
        // No column setting stored: the grid's width times each column's factor, narrower than its
        // heading if so (" Voucher No " is wider than 480/10840 of this grid), and again after the
        // window is made smaller; no figure is cut.
        auto widthsFollowTheGrid = [&] {
            settle();
            const double gridWidth = ui::twips::fromPixels(view->fGrid->width());
            for (int c = 0; c < factors.size(); ++c)
                QVERIFY2(testsupport::fromGivenWidth(*view->fGrid, c, std::lround(gridWidth * factors.at(c))),
                    qPrintable(
                        QStringLiteral("column %1: %2 in %3").arg(c).arg(view->fGrid->colWidth(c)).arg(gridWidth)));
            QCOMPARE(testsupport::cutFigures(*view->fGrid), QStringList());
        };
        widthsFollowTheGrid();
        auto* frame = qobject_cast<QMdiSubWindow*>(view->parentWidget());
        QVERIFY(frame && !QTest::currentTestFailed());
        const QSize was = frame->size();
        frame->resize(900, 560);
        widthsFollowTheGrid();
        frame->resize(was);
        widthsFollowTheGrid();
        if (QTest::currentTestFailed())
            return;

        // Filter (Alt+T) from the grid shows the frame again with the focus in the pather list;
        // Alt+T once more hides it and the grid is where the clerk left it.
        key(Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strPather"));
        QCOMPARE(view->strNameList->text(), QStringLiteral("Ram Lal Pather"));
        key(Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(!view->frameFilter->isVisible());
        // The clerk clicks back into the grid.
        QTest::mouseClick(view->fGrid->viewport(), Qt::LeftButton, {}, view->fGrid->cellRect(1, 0).center());
        settle();
        QCOMPARE(focusName(), QStringLiteral("fGrid"));

        // The separator row leads nowhere; a voucher's row opens that voucher.
        toRow(view->fGrid, int(rows.size()) - 1);
        key(Qt::Key_Return);
        QCOMPARE(activeView(), view);
        QVERIFY(!ui::FormRegistry::isLoaded(voucherForm));
        toRow(view->fGrid, drillRow);
        key(Qt::Key_Return);
        QWidget* voucher = ui::FormRegistry::find(voucherForm);
        QVERIFY(voucher && voucher->isVisible());
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        auto* number = voucher->findChild<Nedo*>(
            voucherForm == QLatin1String("frmKachiDhuhai") ? QStringLiteral("numDhuhaiVno") : QStringLiteral("numID"));
        QVERIFY(number);
        QCOMPARE(number->text(), vno);
    }

    // A clerk without the right to view reports is told so and gets no window.
    void registersNeedTheReportsRight_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::newRow("averages") << "mnuPatherWiseAvgPathai"
                                  << "frmViewPatherWiseAveragePathai";
        QTest::newRow("carried") << "mnuRegisterOfPathers"
                                 << "frmViewRegisterofPathers";
        QTest::newRow("actual") << "mnuRegisterOfPathersActualPathai"
                                << "frmViewRegisterOfPather2";
    }
    void registersNeedTheReportsRight()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkMakeEntries" }, { "chkViewReports", false } });
        QVERIFY(!openByMenu(command));
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        QCOMPARE(script->shownTexts(), QStringList { "Clerk is not authorized to use this option." });
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(script->shown().first().icon, int(vbInformation));
        QVERIFY(!ui::FormRegistry::isLoaded(form));
    }

    // The print choice asked from the loaded grid by the buttons' access keys (Alt+E Preview,
    // Alt+P Print), offering what is stored; the answer stored and the page shown.
    void printChoiceFromTheGrid_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<char>("accessKey");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("1, preview") << "" << 'E' << QStringList { "1" } << "1" << QStringList() << "report";
        QTest::newRow("2, preview") << "1" << 'E' << QStringList { "2" } << "2" << QStringList() << "text";
        QTest::newRow("3.5, preview") << "2" << 'E' << QStringList { "3.5" } << "4" << QStringList() << "text";
        QTest::newRow("words, print") << "2" << 'P' << QStringList { "abc" } << "2" << QStringList() << "nothing";
        QTest::newRow("cancel, print") << "3" << 'P' << QStringList { "" } << "3" << QStringList() << "nothing";
        QTest::newRow("-2 then cancel") << "3" << 'P' << QStringList { "-2", "" } << "-2"
                                        << QStringList { "Invalid Choice" } << "nothing";
        // Without a printer the page print fails: the engine's reason titled with its number, the
        // report unloaded and the focus back in the view.
        QTest::newRow("1, print, no printer")
            << "1" << 'P' << QStringList { "1" } << "1"
            << QStringList { "Printer error: no printer is installed on this computer. To keep the pages as a file, "
                             "open them with Preview and use Export PDF there." }
            << "failed";
    }
    void printChoiceFromTheGrid()
    {
        QFETCH(QString, stored);
        QFETCH(char, accessKey);
        QFETCH(QStringList, answers);
        QFETCH(QString, storedAfter);
        QFETCH(QStringList, messages);
        QFETCH(QString, outcome);
        if (outcome == QLatin1String("failed") && !Printers::defaultPrinter().isEmpty())
            QSKIP("a printer is installed here");
        SaveOption(QStringLiteral("PRINTER_SETTING"), stored, true);
        defaultPageSettings();
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        ReportView* view = openByMenu(QStringLiteral("mnuPatherWiseAvgPathai"));
        QVERIFY(view);
        loadFromTheFilter(view, {}, "01-04-2024", "31-05-2024");
        for (const QString& answer : answers)
            script->answerInput(answer);
        key(accessKey == 'E' ? Qt::Key_E : Qt::Key_P, Qt::AltModifier);
        // The button is let go a moment after its access key.
        QTRY_COMPARE(script->inputs().size(), answers.size());
        settle();
        QCOMPARE(script->inputs().first().title, QStringLiteral("Print Settings"));
        QCOMPARE(script->inputs().first().prompt,
            QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in DOS "
                           "mode\r\rEnter Choice:"));
        QCOMPARE(script->inputs().first().proposed, stored);
        if (answers.size() > 1)
            QCOMPARE(script->inputs().at(1).proposed, answers.first());
        QCOMPARE(script->shownTexts(), messages);
        for (const auto& shown : script->shown())
            QCOMPARE(
                shown.title, outcome == QLatin1String("failed") ? QStringLiteral("482") : QStringLiteral("Error!"));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), storedAfter);

        ReportPreviewWindow* report = rptCommon::shared().previewWindow();
        QCOMPARE(report && report->isVisible(), outcome == QLatin1String("report"));
        QCOMPARE(textPreviews().size(), outcome == QLatin1String("text") ? 1 : 0);
        QCOMPARE(QFile::exists(clsZarelsReporting::DefaultReportPath()), outcome == QLatin1String("text"));
        if (outcome == QLatin1String("failed")) {
            QVERIFY(!rptCommon::shared().label(QStringLiteral("lblPH_0"))->isVisible());
            QVERIFY(QApplication::focusWidget() == view || view->isAncestorOf(QApplication::focusWidget()));
        } else if (outcome == QLatin1String("report")) {
            QCOMPARE(rptCommon::shared().title(), view->windowTitle());
            db::Recordset* data = rptCommon::shared().dataSource();
            QVERIFY(data);
            QCOMPARE(data->fieldCount(), 7);
            QCOMPARE(data->recordCount(), 5);
        } else if (outcome == QLatin1String("text")) {
            // Width 80, margins 2 and 1: the name and address centred on 78 characters
            // (39 - 13 / 2 = 32.5 gives 32 blanks, 39 - 18 / 2 = 30), the rule 77 wide; eight head
            // lines, the five grid rows, the closing rule and the form feed.
            const QList<QByteArray> lines = textPageLines();
            QCOMPARE(lines.size(), 15);
            QCOMPARE(lines.at(0), QByteArray(34, ' ') + "Tejora Bricks\r");
            QCOMPARE(lines.at(1), QByteArray(32, ' ') + "Kiln Road, Sonipat\r");
            QCOMPARE(lines.at(2), QByteArray("\r"));
            QCOMPARE(lines.at(3), QByteArray("\r"));
            QCOMPARE(lines.at(4), QByteArray("  Pather Wise Average Pathai From 01-04-2024 To 31-05-2024\r"));
            const QByteArray rule = QByteArray("  ") + QByteArray(77, '-') + "\r";
            QCOMPARE(lines.at(5), rule);
            QCOMPARE(lines.at(7), rule);
            QVERIFY(lines.at(12).startsWith("  Total "));
            QCOMPARE(lines.at(13), rule);
            QCOMPARE(lines.at(14), QByteArray("\f"));
        }
    }

    // The text page of a register previewed from its grid (Alt+E, answer 2), on the default page
    // (width 80, margins 2 and 1), portrait or landscape (80 x 1.55 = 124). The separator row's
    // "=" runs show each column's width. The page is as wide as the columns but the last and
    // three more when they pass the paper width of 80, else the page width stands: the rule is
    // that width less the margins. A date column keeps its whole date.
    void textPageOfTheRegisters_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("pather");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QByteArray>("firstRowStart");
        QTest::newRow("averages, portrait") << "mnuPatherWiseAvgPathai"
                                            << "" << false << QByteArray("  Gopal Pather ");
        QTest::newRow("averages, landscape") << "mnuPatherWiseAvgPathai"
                                             << "" << true << QByteArray("  Gopal Pather ");
        QTest::newRow("carried, portrait") << "mnuRegisterOfPathers"
                                           << "Ram" << false << QByteArray("  05/04/2024|");
        QTest::newRow("actual, landscape") << "mnuRegisterOfPathersActualPathai"
                                           << "Ram" << true << QByteArray("  02/04/2024 ");
    }
    void textPageOfTheRegisters()
    {
        QFETCH(QString, command);
        QFETCH(QString, pather);
        QFETCH(bool, landscape);
        QFETCH(QByteArray, firstRowStart);
        defaultPageSettings();
        SaveOption(QStringLiteral("PRINTER_SETTING"), QStringLiteral("2"), true);
        ReportView* view = openByMenu(command);
        QVERIFY(view);
        loadFromTheFilter(view, pather, "01-04-2024", "31-05-2024");
        if (landscape) {
            // Ticked with the mouse; the grid takes the focus back for the keys.
            QTest::mouseClick(view->chkOrientation, Qt::LeftButton, {}, QPoint(4, view->chkOrientation->height() / 2));
            QVERIFY(view->chkOrientation->isChecked());
            view->fGrid->setFocus();
        }
        script->answerInput(QStringLiteral("2"));
        key(Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(textPreviews().size(), 1);
        const QList<QByteArray> lines = textPageLines();
        QVERIFY(lines.size() > 10);
        // The first row follows the second rule (the title may take two lines).
        qsizetype first = -1;
        for (qsizetype i = 0, rules = 0; i < lines.size() && first < 0; ++i)
            if (lines.at(i).startsWith("  ---") && ++rules == 2)
                first = i + 1;
        QVERIFY(first > 0 && first < lines.size());
        QVERIFY2(lines.at(first).startsWith(firstRowStart), lines.at(first).constData());
        // The separator row: runs of "=" between the bars.
        QByteArray separator;
        for (const QByteArray& line : lines)
            if (line.startsWith("  ===="))
                separator = line.mid(2).chopped(1);
        QVERIFY(!separator.isEmpty());
        const QList<QByteArray> runs = separator.split('|');
        const int lastWidth = int(runs.last().size());
        const int allButLast = int(separator.size()) - lastWidth;
        const int pageWidth = landscape ? 124 : 80;
        const int rule = allButLast > 80 ? allButLast : pageWidth - 3;
        QCOMPARE(lines.at(first - 3), QByteArray("  ") + QByteArray(rule, '-') + "\r");
    }

    // The actual-moulding register keeps the columns a clerk chose: Location Name unticked in the
    // column chooser (Alt+C from the grid, Down twice and Space in the list, OK clicked) is stored
    // at once as each column's number and width, 0 for the hidden one; closed and opened again by
    // its command (the closing stores the widths as they stand), the load lays the columns out
    // from that setting.
    void chosenColumnsKeptAcrossOpenings()
    {
        const QString setting = QStringLiteral("ColSet_frmViewRegisterOfPather2");
        SaveOption(setting, QString(), true); // the earlier openings stored their widths at closing
        ReportView* view = openByMenu(QStringLiteral("mnuRegisterOfPathersActualPathai"));
        QVERIFY(view);
        loadFromTheFilter(view, QStringLiteral("Ram"), "01-04-2024", "31-05-2024");
        // The widths each column is given: its share of the grid's width, narrower than its heading
        // if so; the chooser's entries hold them.
        settle();
        const double gridWidth = ui::twips::fromPixels(view->fGrid->width());
        QList<int> chosen;
        int c = 0;
        for (double factor : { 0.112546125461255, 0.044280442804428, 0.256457564575646, 0.0996309963099631,
                 0.0996309963099631, 0.118081180811808, 0.118081180811808, 0.121771217712177 }) {
            QVERIFY(testsupport::fromGivenWidth(*view->fGrid, c, std::lround(gridWidth * factor)));
            chosen << view->fGrid->colWidth(c++);
        }
        key(Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(view->frameCols->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QCOMPARE(view->lstCols->count(), 8);
        // Without a stored setting every entry stands unticked; the clerk ticks all but the third.
        for (int r = 0; r < 8; ++r)
            QCOMPARE(view->lstCols->item(r)->checkState(), Qt::Unchecked);
        key(Qt::Key_Home);
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(view->lstCols->currentRow(), r);
            if (r != 2)
                key(Qt::Key_Space);
            key(Qt::Key_Down);
        }
        QCOMPARE(view->lstCols->item(2)->checkState(), Qt::Unchecked);
        QCOMPARE(view->lstCols->item(3)->checkState(), Qt::Checked);
        QTest::mouseClick(view->cmdColOK, Qt::LeftButton);
        settle();
        QVERIFY(script->shown().isEmpty());
        QVERIFY(!view->frameCols->isVisible());
        chosen[2] = 0;
        QStringList elements;
        for (int c = 0; c < chosen.size(); ++c)
            elements << QStringLiteral("%1-%2").arg(c).arg(chosen.at(c));
        QCOMPARE(GetOption(setting, true), elements.join(QLatin1Char(',')));

        testsupport::closeOpenedWindows(main);
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmViewRegisterOfPather2")));
        ReportView* again = openByMenu(QStringLiteral("mnuRegisterOfPathersActualPathai"));
        QVERIFY(again);
        loadFromTheFilter(again, QStringLiteral("Ram"), "01-04-2024", "31-05-2024");
        QList<int> shown;
        for (int c = 0; c < again->fGrid->cols(); ++c)
            shown << again->fGrid->colWidth(c);
        QCOMPARE(shown, chosen);
        QCOMPARE(again->lstCols->item(2)->checkState(), Qt::Unchecked);
        SaveOption(setting, QString(), true);
    }

    // A double click on a pather's row drills as Enter does: Shyam Pather carried nothing in April
    // and May, so his register holds its separator and a total row of zeros.
    void doubleClickOnAPatherWithoutCarrying()
    {
        ReportView* view = openByMenu(QStringLiteral("mnuPatherWiseAvgPathai"));
        QVERIFY(view);
        loadFromTheFilter(view, {}, "01-04-2024", "31-05-2024");
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->textMatrix(3, 0), QStringLiteral("Shyam Pather"));
        // A double click is a click and the second press (the test's double click sends that alone).
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(3, 2).center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(3, 2).center());
        settle();
        ReportView* carried = activeView();
        QVERIFY(carried && carried != view);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(carried->windowTitle(),
            QStringLiteral("Register of Pathers (Labour on Carried Items): Pather Name:- Shyam Pather From "
                           "01-04-2024 To 31-05-2024"));
        QCOMPARE(rowsOf(carried->fGrid),
            (QList<QStringList> { separatorRow(9), { "Total", "", "", "0", "0", "", "0.00", "0.00", "0.00" } }));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
    }

    // Range totals as the clerk takes them: a click on the first row, Ctrl held on the grid and a
    // click on the last; each of the view's boxes shows its column's sum as "###,0.00".
    // Averages, Gopal and Ram Lal: 1200 + 1900, 300 + 300, 1500 + 2200, 1200 + 950, 300 + 150,
    // 1500 + 1100. Carried items, Ram Lal's one carrying. Actual moulding, vouchers 1 and 3:
    // 1000 + 900, 200 + 100, 500 + 450, 120 + 60, 620 + 510.
    void rangeTotalsOfTheRegisters_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("pather");
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("averages") << "mnuPatherWiseAvgPathai"
                                  << "" << 2
                                  << QStringList { "txtBriks", "txtTiles", "txtTotal", "txtAvgBriks", "txtAvgTiles",
                                         "txtAvgTotal" }
                                  << QStringList { "Briks", "Tiles", "Total", "Avg Briks", "Avg Tiles", "Avg Total" }
                                  << QStringList { "3,100.00", "600.00", "3,700.00", "2,150.00", "450.00", "2,600.00" };
        QTest::newRow("carried") << "mnuRegisterOfPathers"
                                 << "Ram" << 1
                                 << QStringList { "txtTotalBriks", "txtTotalTiles", "txtBrikAmount", "txtTileAmount",
                                        "txtLabour" }
                                 << QStringList { "Total Briks", "Total Tiles", "Brik Amount", "Tile Amount", "Labour" }
                                 << QStringList { "1,000.00", "200.00", "500.00", "120.00", "620.00" };
        QTest::newRow("actual") << "mnuRegisterOfPathersActualPathai"
                                << "Ram" << 2
                                << QStringList { "txtTotalBriks", "txtTotalTiles", "txtBrikAmount", "txtTileAmount",
                                       "txtTotalLabour" }
                                << QStringList { "Total Briks", "Total Tiles", "Brik Amount", "Tile Amount",
                                       "Total Labour" }
                                << QStringList { "1,900.00", "300.00", "950.00", "180.00", "1,130.00" };
    }
    void rangeTotalsOfTheRegisters()
    {
        QFETCH(QString, command);
        QFETCH(QString, pather);
        QFETCH(int, lastRow);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, totals);
        ReportView* view = openByMenu(command);
        QVERIFY(view);
        loadFromTheFilter(view, pather, "01-04-2024", "31-05-2024");
        FlexGrid* g = view->fGrid;
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, 0).center());
        settle();
        QVERIFY(!view->frameTotals->isVisible());
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, g->cellRect(lastRow, 0).center());
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        settle();
        QVERIFY(view->frameTotals->isVisible());
        QStringList shownCaptions, shownTotals;
        for (int k = 0; k < boxes.size(); ++k) {
            auto* caption = view->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(%1)").arg(k + 1));
            auto* box = view->frameTotals->findChild<QLineEdit*>(boxes.at(k));
            QVERIFY2(caption && box, qPrintable(boxes.at(k)));
            shownCaptions << caption->text();
            shownTotals << box->text();
        }
        QCOMPARE(shownCaptions, captions);
        QCOMPARE(shownTotals, totals);
        QVERIFY(!view->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(%1)").arg(boxes.size() + 1)));
        // Esc from the grid closes the totals first.
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        QVERIFY(script->shown().isEmpty());
    }
};

TEJORA_TEST(tst_MouldingRegistersByClerk)
#include "tst_mouldingRegisters.moc"
