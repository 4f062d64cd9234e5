// The framework a clerk meets in every window, driven through windows opened by their menu
// commands in the real main window over the season company, keys sent where the focus is: the
// record binder through the units master, the dress of an entry form and a report view, the grid
// editor through the moulding voucher's lines, the export of a report to Excel and its text page.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DatesTable.h"
#include "core/ReportView.h"
#include "core/WindowTable.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlVariables.h"
#include "masters/frmCreateUnits.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "production/frmRecordPathai.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/output/SheetReader.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using testsupport::settle;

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

using clerksteps::focusName;
using clerksteps::windowCommands;

// The window a menu item puts in front; a dialog it asks with first is cancelled.
QWidget* openByMenu(mdiMain& main, const QString& command)
{
    QAction* item = main.menuItem(command);
    if (!item || !item->isEnabled())
        return nullptr;
    testsupport::withDialogsCancelled([item] { item->trigger(); });
    return clerksteps::windowInFront(main);
}

}

class tst_FrameworkInWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<mdiMain> main;

    // The window the menu item puts in front.
    QWidget* run(const char* command)
    {
        QAction* item = main->menuItem(QString::fromLatin1(command));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        settle();
        return CommandRegistry::instance().lastOpened();
    }

    // The list of cash returns of the season (one return: 28-05-2024, 400 to Sham & Co), loaded
    // by the OK of its filter, the focus where the load leaves it.
    ReportView* cashReturns()
    {
        auto* view = qobject_cast<ReportView*>(run("mnuListOfCashReturns"));
        if (!view)
            return nullptr;
        testsupport::typeText(view->datStartDate, QStringLiteral("01-04-2024"));
        testsupport::typeText(view->datEndDate, QStringLiteral("15-06-2024"));
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        settle();
        return view;
    }

    // The moulding voucher, new, with the focus in its lines' grid on the first line's pather.
    frmRecordPathai* mouldingAtItsLines()
    {
        auto* form = qobject_cast<frmRecordPathai*>(run("mnuPathai"));
        if (!form)
            return nullptr;
        FlexGrid* g = form->fGrid_DSFOE;
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(1);
        settle();
        return form;
    }

private slots:
    void initTestCase()
    {
        testsupport::startOnFreshCompany(home, dir, testsupport::SeasonFixture::seasonStart());
        datWorkingDate = QDate(2024, 6, 20);
        testsupport::SeasonFixture::build();
        RefillDatesTable(objADO->CmnConection(), datFinYearStart, datFinYearEnd);
        CurrentCompany.strCompName = QStringLiteral("  Shree Ram Bricks ");
        testsupport::logInWithEveryRight();
        main = std::make_unique<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }

    void cleanup() { testsupport::unloadForms(); }

    void cleanupTestCase()
    {
        testsupport::unloadForms();
        blnCloseWithoutAsking = true;
        main.reset();
        blnCloseWithoutAsking = false;
        testsupport::closeFreshCompany();
        dir.reset();
        home.reset();
    }

    // Save with the unit left empty tells which box and puts the focus there; a box of blanks is
    // stored as nothing.
    void unitsMasterThroughItsBinder()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkAddModiDelMasters" }, { "chkMakeEntries" } });
        auto* form = qobject_cast<frmCreateUnits*>(run("mnuDefineUnits"));
        QVERIFY(form);
        ui::TestScript script;
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        settle();
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Enter Unit") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
        type(QStringLiteral("Quintal"));
        auto* other = form->findChild<QWidget*>(QStringLiteral("strOtherInformation"));
        QVERIFY(other);
        testsupport::typeText(other, QStringLiteral("   "));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        settle();
        QCOMPARE(script.shown().size(), 1);
        const auto rows = objADO->CmnConection().rows(
            QStringLiteral("SELECT strOtherInformation FROM UoM WHERE strUoM = 'Quintal'"));
        QCOMPARE(rows.size(), 1);
        QVERIFY(rows.first().first().isNull());
        objADO->CmnConection().execute(QStringLiteral("DELETE FROM UoM WHERE strUoM = 'Quintal'"));
    }

    // The common dress: an entry form light grey with brick-red buttons, its boxes flat in the
    // common face with their own focus colour; a report view's boxes at 10 points with theirs.
    void entryFormAndReportViewDressed()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkAddModiDelMasters" }, { "chkViewReports" } });
        auto* form = qobject_cast<frmCreateUnits*>(run("mnuDefineUnits"));
        QVERIFY(form);
        QCOMPARE(form->property("BackColor").toUInt(), ui::rgb(225, 225, 225));
        QCOMPARE(form->cmdSave->property("BackColor").toUInt(), ui::rgb(185, 38, 17));
        QCOMPARE(form->strUoM->property("GotFocusBackColor").toUInt(), ui::rgb(208, 239, 239));
        QCOMPARE(form->strUoM->property("GotFocusForeColor").toUInt(), 0u);
        QCOMPARE(form->strUoM->property("BorderStyle").toInt(), 0);
        QCOMPARE(form->strUoM->font().family(), QStringLiteral("Segoui"));

        ReportView* view = cashReturns();
        QVERIFY(view);
        QCOMPARE(view->property("BackColor").toUInt(), ui::rgb(225, 225, 225));
        QCOMPARE(view->datStartDate->property("GotFocusBackColor").toUInt(), ui::rgb(235, 248, 248));
        QCOMPARE(view->datStartDate->font().pointSize(), 10);
        QCOMPARE(view->cmdOK->property("BackColor").toUInt(), ui::rgb(185, 38, 17));
    }

    // The entry forms and dialogs named as dressed on their load are, opened by their commands:
    // light grey, their buttons brick red.
    void formsDressedOnTheirLoad_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::newRow("units master") << "mnuDefineUnits"
                                      << "frmCreateUnits";
        QTest::newRow("general voucher") << "mnuVoucher"
                                         << "frmAc_Voucher";
        QTest::newRow("users") << "mnuManageUsers"
                               << "frmManageUsers";
        QTest::newRow("options") << "mnuOptions"
                                 << "frmOptions";
        QTest::newRow("custom menu") << "mnuManageCustomMenu"
                                     << "frmManageCustomMenu";
        QTest::newRow("backup and restore") << "mnuBackupAndRestore"
                                            << "frmBackupAndRestore";
    }
    void formsDressedOnTheirLoad()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        testsupport::logInWithEveryRight();
        ui::TestScript script;
        QString seen; // a dialog closed goes with its close
        QVariant back, button;
        const auto look = [&](QWidget* w) {
            seen = w->objectName();
            back = w->property("BackColor");
            if (auto* b = w->findChild<QPushButton*>())
                button = b->property("BackColor");
        };
        // A dialog shown modally is looked at while it is up, then closed.
        QTimer modal;
        modal.setInterval(20);
        connect(&modal, &QTimer::timeout, this, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                look(d);
                d->reject();
            }
        });
        modal.start();
        QAction* item = main->menuItem(command);
        QVERIFY(item && item->isEnabled());
        item->trigger();
        settle();
        modal.stop();
        if (seen.isEmpty())
            if (QWidget* w = ui::FormRegistry::find(form))
                look(w);
        QCOMPARE(seen, form);
        QCOMPARE(back.toUInt(), ui::rgb(225, 225, 225));
        QCOMPARE(button.toUInt(), ui::rgb(185, 38, 17));
    }

    // The vehicle forms are laid out for 1024 by 768, the units master for 800 by 600: on this
    // screen their boxes' text, alike before the scaling, ends in the ratio of the two designs'
    // widths (800 / 1024). The older vehicle form opens by its name only.
    void vehicleMasterScaledFromItsOwnDesign_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("vehicle master, from its command") << "frmVehicleMaster";
        QTest::newRow("older vehicle form") << "frmAddVehicle";
    }
    void vehicleMasterScaledFromItsOwnDesign()
    {
        QFETCH(QString, form);
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkAddModiDelMasters" } });
        auto* units = qobject_cast<frmCreateUnits*>(run("mnuDefineUnits"));
        QVERIFY(units);
        const double unitText = units->strUoM->font().pointSizeF();
        QWidget* vehicles
            = form == QLatin1String("frmVehicleMaster") ? run("mnuAddVechicle") : ui::FormRegistry::open(form);
        QVERIFY(vehicles);
        QCOMPARE(vehicles->objectName(), form);
        auto* number = vehicles->findChild<Nedo*>(QStringLiteral("strVehicleNo"));
        QVERIFY(number);
        QVERIFY2(qAbs(number->font().pointSizeF() - unitText * 800.0 / 1024.0) < 0.01,
            qPrintable(QStringLiteral("%1 points beside the units master's %2")
                           .arg(number->font().pointSizeF())
                           .arg(unitText)));
    }

    // Ctrl+E from the loaded view's grid writes the workbook the file dialog named: the company
    // and the caption on top, the grid from row 4, each cell's value as the export gives it.
    void reportExportedToExcel()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkViewReports" } });
        ReportView* view = cashReturns();
        QVERIFY(view);
        QCOMPARE(QApplication::focusWidget(), view->fGrid);
        const QString caption = view->windowTitle();
        ui::TestScript script;
        const QString file = dir->filePath(QStringLiteral("returns.xlsx"));
        script.answerFile(file);
        key(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(script.dialogs().size(), 1);
        QCOMPARE(script.dialogs().first().title, QStringLiteral("Save Excel File As"));
        QVERIFY(script.shown().isEmpty());
        QVERIFY(QFile::exists(file));
        QVERIFY(view->isEnabled());

        const sheetreader::Sheet sheet = sheetreader::readSheet(file);
        QCOMPARE(sheet.text("A1"), QStringLiteral("Shree Ram Bricks"));
        QCOMPARE(sheet.text("A2"), caption);
        // The heading row: the grid's headings without the blanks they are padded with.
        const QStringList headings { QStringLiteral("Date"), QStringLiteral("Voucher No"), QStringLiteral("Party Name"),
            QStringLiteral("Amount"), QStringLiteral("Naration") };
        const QStringList refs { "A", "B", "C", "D", "E" };
        for (int c = 0; c < 5; ++c)
            QCOMPARE(sheet.text(refs[c] + QStringLiteral("4")), headings[c]);
        // The return: its date between double quotes, the voucher number of a text column a text,
        // the amount a number, the empty narration no cell.
        QVERIFY(sheet.cells.at("A5").isString);
        QCOMPARE(sheet.text("A5"), QStringLiteral("\"28/05/2024\""));
        QVERIFY(sheet.cells.at("B5").isString);
        QCOMPARE(sheet.text("B5"), QStringLiteral("1"));
        QCOMPARE(sheet.text("C5"), QStringLiteral("Sham & Co"));
        QVERIFY(!sheet.cells.at("D5").isString);
        QCOMPARE(sheet.text("D5").toDouble(), 400.0);
        QVERIFY(!sheet.cells.count("E5"));
        // The separator row: a thin yellow band, no text; the total row below it.
        QCOMPARE(sheet.rowHeights.at(6), 3.0);
        for (const char* ref : { "A6", "E6" }) {
            QCOMPARE(sheet.fill(ref), QStringLiteral("FFFFFF99"));
            QCOMPARE(sheet.text(ref), QString());
        }
        QCOMPARE(sheet.text("A7"), QStringLiteral("Total"));
        QCOMPARE(sheet.text("D7").toDouble(), 400.0);
        QVERIFY(!sheet.cells.at("D7").isString);
        // Rows 1 to 4 bold over the grid's columns and one more; the heading row yellow over five.
        QVERIFY(sheet.bold("A1") && sheet.bold("A4") && sheet.bold("F4"));
        QCOMPARE(sheet.fill("E4"), QStringLiteral("FFFFFF99"));
        QCOMPARE(sheet.fill("F4"), QString());
        QVERIFY(!sheet.bold("A5"));
    }

    // Auto Fit makes every shown column as wide as its longest text and a blank, its heading
    // included and the separator's rule passed over; the headings stay as they were.
    void reportColumnsFittedToTheirTexts()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkViewReports" } });
        ReportView* view = cashReturns();
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QTest::mouseClick(view->cmdAutoFit, Qt::LeftButton);
        settle();
        const QFontMetrics fm(g->font());
        // The grid sizes a column to its format text's segment: the text's width and 8 pixels.
        const auto fitted = [&](const QString& longest) { return (fm.horizontalAdvance(longest + u' ') + 8) * 15; };
        QCOMPARE(g->colWidth(0), fitted(QStringLiteral("28/05/2024")));
        QCOMPARE(g->colWidth(1), fitted(QStringLiteral(" Voucher No ")));
        QCOMPARE(g->colWidth(2), fitted(QStringLiteral(" Party Name ")));
        QCOMPARE(g->colWidth(3), fitted(QStringLiteral(" Amount ")));
        QCOMPARE(g->colWidth(4), fitted(QStringLiteral(" Naration")));
        QCOMPARE(g->textMatrix(0, 2), QStringLiteral(" Party Name "));
        QCOMPARE(g->colAlignment(3), int(FlexGrid::AlignRightCenter));
    }

    // Preview, print mode 2: the page goes to LGR.TXT in the program folder and the built-in
    // viewer shows it; nothing is started.
    void reportPreviewedAsATextPage()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkViewReports" } });
        ReportView* view = cashReturns();
        QVERIFY(view);
        ui::TestScript script;
        script.answerInput(QStringLiteral("2"));
        QTest::mouseClick(view->cmdPreview, Qt::LeftButton);
        settle();
        QCOMPARE(script.inputs().size(), 1);
        QCOMPARE(script.inputs().first().title, QStringLiteral("Print Settings"));
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QVERIFY(script.programsRun().isEmpty());
        const QString page = home->filePath(QStringLiteral("LGR.TXT"));
        QCOMPARE(clsZarelsReporting::DefaultReportPath(), page);
        QFile text(page);
        QVERIFY(text.open(QIODevice::ReadOnly));
        const QByteArray bytes = text.readAll();
        QVERIFY(bytes.contains("Shree Ram Bricks"));
        QVERIFY(bytes.contains("Sham & Co"));
        QVERIFY(bytes.endsWith("\x0c"));
        TextPreviewWindow* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<TextPreviewWindow*>(w); p && p->isVisible() && p->file() == page)
                shown = p;
        QVERIFY(shown);
        shown->close();
    }

    // A line typed key by key: Enter opens the pather's list, each Enter puts the text in and
    // moves to the next typed cell, the amounts are calculated and the totals follow; a second
    // line of the same pather is refused under the column's heading; Esc leaves the cell as it
    // was; Delete removes a line, Insert puts an empty one before a complete line.
    void mouldingLinesByKeys()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkMakeEntries" } });
        frmRecordPathai* form = mouldingAtItsLines();
        QVERIFY(form);
        FlexGrid* g = form->fGrid_DSFOE;
        ui::TestScript script;
        key(Qt::Key_Return);
        QVERIFY(form->strPatherName_DSFOE->isVisible());
        QVERIFY(form->GI->IC_R_Visible);
        type(QStringLiteral("Ram L"));
        key(Qt::Key_Return);
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("Ram Lal Pather"));
        QCOMPARE(g->col(), 2);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        type(QStringLiteral("1000"));
        key(Qt::Key_Return);
        type(QStringLiteral("200"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdStr_DSFOE"));
        key(Qt::Key_Return);
        // Ram Lal's rates: brick 500 and tile 600 per 1000: 1000 x 500 / 1000 = 500.00,
        // 200 x 600 / 1000 = 120.00, together 620.00.
        QCOMPARE(g->textMatrix(1, 8), QStringLiteral("500.00"));
        QCOMPARE(g->textMatrix(1, 9), QStringLiteral("120.00"));
        QCOMPARE(g->textMatrix(1, 10), QStringLiteral("620.00"));
        QCOMPARE(form->numTotalBriks->text(), QStringLiteral("1000"));
        QCOMPARE(form->numTotalTiles->text(), QStringLiteral("200"));
        QCOMPARE(form->numTotalItems->text(), QStringLiteral("1200"));
        // Past the line's last typed cell: a second line, numbered, its pather's list open.
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("2"));
        QCOMPARE(focusName(), QStringLiteral("strPatherName_DSFOE"));
        QVERIFY(script.shown().isEmpty());

        type(QStringLiteral("Ram L"));
        key(Qt::Key_Return);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Duplicate Pather Name") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(g->textMatrix(2, 1), QString());
        QCOMPARE(focusName(), QStringLiteral("strPatherName_DSFOE"));
        key(Qt::Key_Escape);
        QVERIFY(!form->GI->IC_R_Visible);
        QCOMPARE(QApplication::focusWidget(), g);
        QCOMPARE(g->textMatrix(2, 1), QString());

        key(Qt::Key_Delete);
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("Ram Lal Pather"));
        g->setRow(1);
        key(Qt::Key_Insert);
        QCOMPARE(g->rows(), 3);
        QCOMPARE(g->textMatrix(1, 1), QString());
        QCOMPARE(g->textMatrix(2, 1), QStringLiteral("Ram Lal Pather"));
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("2"));
        QCOMPARE(script.shown().size(), 1);
    }

    // The grid under the editor draws no frame round its current cell.
    void gridShowsNoFocusFrame()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkMakeEntries" } });
        frmRecordPathai* form = mouldingAtItsLines();
        QVERIFY(form);
        QCOMPARE(form->fGrid_DSFOE->focusRect(), 0);
    }

    // Keys typed on a cell are no text of the grid's: no editor opens and the cell keeps its text.
    void typingOnACellOpensNoEditor()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkMakeEntries" } });
        frmRecordPathai* form = mouldingAtItsLines();
        QVERIFY(form);
        FlexGrid* g = form->fGrid_DSFOE;
        g->setCol(2);
        settle();
        type(QStringLiteral("7"));
        QVERIFY(!form->GI->IC_R_Visible);
        QCOMPARE(QApplication::focusWidget(), g);
        QCOMPARE(g->textMatrix(1, 2), QString());
    }

    // A single click makes a cell current; a double click opens its editor.
    void onlyADoubleClickOpensACell()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkMakeEntries" } });
        frmRecordPathai* form = mouldingAtItsLines();
        QVERIFY(form);
        FlexGrid* g = form->fGrid_DSFOE;
        testsupport::clickCell(g, 1, 2);
        settle();
        QCOMPARE(g->col(), 2);
        QVERIFY(!form->GI->IC_R_Visible);
        QCOMPARE(QApplication::focusWidget(), g);
        // A double click: a click, then the second press reported as a double click.
        testsupport::clickCell(g, 1, 3);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, 3).center());
        settle();
        QCOMPARE(g->col(), 3);
        QVERIFY(form->GI->IC_R_Visible);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
    }

    // Tab leaves the open cell (what was typed dropped, the cell as it was) and the grid, to the
    // window's next control; it does not open the next cell as Enter does.
    void tabLeavesTheCell()
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkMakeEntries" } });
        frmRecordPathai* form = mouldingAtItsLines();
        QVERIFY(form);
        FlexGrid* g = form->fGrid_DSFOE;
        QVERIFY(!form->GI->UseTab());
        g->setCol(2);
        settle();
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        type(QStringLiteral("350"));
        key(Qt::Key_Tab);
        QCOMPARE(g->textMatrix(1, 2), QString());
        QCOMPARE(g->col(), 2);
        QVERIFY(!form->GI->IC_R_Visible);
        QCOMPARE(focusName(), QStringLiteral("cmdSave")); // the control after the grid
    }
};

TEJORA_TEST(tst_FrameworkInWindows)

// Every grid with an editor in the windows the menus open (and the two the options window opens
// by its buttons), as the clerk meets it: the grid draws no focus frame; a click makes a cell
// current and a typed character opens nothing; Enter opens the cell and puts its text in; Tab
// from the open cell, or a click on another cell, puts the editor away with the cell as it was,
// Tab moving the focus on from the grid; a list editor lies within its cell, as wide as it.
class tst_GridEditorSweep : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<mdiMain> main;

    // The windows to sweep: those of the menu commands and of the options window's buttons.
    QStringList windows() const
    {
        QStringList all = windowCommands();
        all << QStringLiteral("mnuOptions>cmdManageVoucherTypes>frmAc_CreateVoucherTypes")
            << QStringLiteral("mnuOptions>cmdPostingSetup>frmLedgerPostingSetup");
        return all;
    }

    // Those and ("=form") every other registered window (one whose menu item is hidden included),
    // opened by name as its openers open it.
    QStringList registeredWindows() const
    {
        QStringList all = windows();
        QStringList reached;
        for (const QString& where : std::as_const(all)) {
            if (where.contains(QLatin1Char('>'))) {
                reached << where.section(QLatin1Char('>'), -1);
                continue;
            }
            const QAction* item = main->menuItem(where);
            if (item && item->isEnabled() && item->isVisible())
                reached << QString::fromLatin1(mdiMain::menuRow(where).form);
        }
        for (const WindowRow& row : AreaWindowRows())
            if (row.create && !reached.contains(row.formName, Qt::CaseInsensitive)) {
                reached << row.formName;
                all << QLatin1Char('=') + row.formName;
            }
        return all;
    }

    // As open(), a window that opens on a stored record, its lines locked, then put to a new
    // entry by its "&New" button, as the clerk does to type lines.
    QWidget* openForEntry(const QString& where)
    {
        QWidget* win = open(where);
        if (!win)
            return nullptr;
        bool locked = false;
        for (FlexGrid* g : win->findChildren<FlexGrid*>())
            if (clsGridInputs* gi = clsGridInputs::of(g); gi && gi->AutoControl && gi->Locked())
                locked = true;
        auto* save = win->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        if (locked && save && save->isVisible() && save->isEnabled() && save->text() == QLatin1String("&New")) {
            QTest::mouseClick(save, Qt::LeftButton);
            settle();
        }
        return win;
    }

    // The window a menu command opens, or ("command>button>form") the one a button of that
    // window opens, that window closed, or ("=form") the window opened by name.
    QWidget* open(const QString& where)
    {
        if (where.startsWith(QLatin1Char('='))) {
            ui::TestScript opening; // what a window says as it opens is answered by default
            QWidget* win = ui::FormRegistry::open(where.mid(1));
            // A dialog of its own is no window of the work area.
            if (!win || qobject_cast<QDialog*>(win))
                return nullptr;
            ReportView::showForm(win);
            settle();
            return win->isVisible() ? win : nullptr;
        }
        const QStringList parts = where.split(QLatin1Char('>'));
        QWidget* win = openByMenu(*main, parts.first());
        // The vehicle master shows its rate grid with the hire details: ticked as the clerk does.
        if (auto* hired = win ? win->findChild<QCheckBox*>(QStringLiteral("chkThisVehicleisHired")) : nullptr;
            hired && !hired->isChecked()) {
            QTest::mouseClick(hired, Qt::LeftButton, {}, QPoint(6, hired->height() / 2));
            settle();
        }
        if (!win || parts.size() == 1)
            return win;
        auto* button = win->findChild<QPushButton*>(parts.at(1));
        // Its tab chosen first, as the clerk clicks it.
        if (auto* tabs = win->findChild<QTabBar*>(); tabs && button) {
            for (int i = 0; i < tabs->count() && !button->isEnabled(); ++i) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                settle();
            }
        }
        if (!button || !button->isEnabled())
            return nullptr;
        button->click();
        settle();
        QWidget* opened = ui::FormRegistry::find(parts.value(2));
        // The clerk closes the first window to work in the one it opened.
        win->close();
        settle();
        if (opened && !QTest::qWaitForWindowActive(opened->window()))
            return nullptr;
        return opened;
    }

    // The grids of a window whose editor is in use, as the window shows them.
    static QList<FlexGrid*> editorGrids(QWidget* win)
    {
        QList<FlexGrid*> grids;
        for (FlexGrid* g : win->findChildren<FlexGrid*>())
            if (clsGridInputs* gi = clsGridInputs::of(g);
                gi && g->isVisible() && g->isEnabled() && gi->AutoControl && !gi->Locked())
                grids << g;
        return grids;
    }

    // Whether the focus is in `w` or a part of it.
    static bool focusIn(const QWidget* w)
    {
        for (const QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
            if (f == w)
                return true;
        return false;
    }

    // The grid focused as the clerk reaches it, an editor its host opened on the way closed.
    static void focusGrid(FlexGrid* g)
    {
        g->setFocus(Qt::TabFocusReason);
        settle();
        if (clsGridInputs::of(g)->IC_R_Visible)
            key(Qt::Key_Escape);
    }

    // The current cell moved to column `col` of the first data row by keys from the grid.
    static bool moveTo(FlexGrid* g, int col)
    {
        if (g->row() != g->fixedRows())
            key(Qt::Key_Home, Qt::ControlModifier);
        key(Qt::Key_Home);
        for (int i = 0; i < g->cols() && g->col() < col; ++i)
            key(Qt::Key_Right);
        return g->row() == g->fixedRows() && g->col() == col;
    }

    // The text a clerk types into a column's editor, "" when none will do.
    static QString valueFor(QWidget* control)
    {
        if (auto* list = qobject_cast<Pikro*>(control)) {
            for (int r = list->fixedRows(); r < list->rows(); ++r)
                if (const QString t = list->textMatrix(r, list->searchCol()); !t.trimmed().isEmpty())
                    return t;
            return {};
        }
        if (auto* box = qobject_cast<Nedo*>(control)) {
            switch (box->dataType()) {
            case Nedo::dtDate:
                return QStringLiteral("20-06-2024");
            case Nedo::dtNumberDecimal:
            case Nedo::dtWholeNumber:
                return QStringLiteral("5");
            default:
                return QStringLiteral("Tab");
            }
        }
        return {};
    }

    // The first shown column whose editor takes a typed value.
    static int typedColumn(FlexGrid* g)
    {
        clsGridInputs* gi = clsGridInputs::of(g);
        for (int c = g->fixedCols(); c < g->cols(); ++c)
            if (QWidget* w = gi->controlOf(c); w && g->colWidth(c) > 0 && !valueFor(w).isEmpty())
                return c;
        return -1;
    }

    // Opens the cell (first data row, `col`) by keys and types `value` over its editor's text; false
    // (and the reason in `fault`) when the cell did not open.
    static bool openAndType(FlexGrid* g, int col, const QString& value, QString& fault)
    {
        clsGridInputs* gi = clsGridInputs::of(g);
        focusGrid(g);
        if (!moveTo(g, col)) {
            fault = QStringLiteral("column %1 not reached by keys").arg(col);
            return false;
        }
        key(Qt::Key_Return);
        if (!gi->IC_R_Visible || !focusIn(gi->controlOf(col))) {
            fault = QStringLiteral("Enter opened no editor on column %1").arg(col);
            return false;
        }
        // What the editor came with, typed over.
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()); box && !box->text().isEmpty()) {
            key(Qt::Key_End);
            key(Qt::Key_Home, Qt::ShiftModifier);
            key(Qt::Key_Backspace);
        }
        type(value);
        return true;
    }

    // Esc closes an open cell; where a window asks to close first (an open cell of a grid whose
    // Esc the window leaves to the question), No keeps it, and the Esc closes the cell then.
    static void keepTheWindowOnEsc(ui::TestScript& script)
    {
        script.setBoxResponder([](const ui::TestScript::Box& box) {
            return box.text == QLatin1String("Do you want to close this form?") ? int(vbNo) : 0;
        });
    }

    // The checks of one grid of a window as it opened; "" when all held, else what was seen.
    QString tabAndClickFaults(QWidget* win, FlexGrid* g)
    {
        QStringList faults;
        clsGridInputs* gi = clsGridInputs::of(g);
        if (g->focusRect() != FlexGrid::FocusNone)
            faults << QStringLiteral("focus frame %1").arg(g->focusRect());
        const int col = typedColumn(g);
        const int row = g->fixedRows();
        if (col < 0 || g->rows() <= row)
            return QStringLiteral("no cell takes a typed value");
        const QString before = g->textMatrix(row, col);
        focusGrid(g);
        g->scrollCellIntoView(row, col);
        testsupport::clickCell(g, row, col);
        settle();
        if (g->row() != row || g->col() != col || gi->IC_R_Visible || QApplication::focusWidget() != g)
            faults << QStringLiteral("a click on %1,%2 left cell %3,%4, editor %5, focus on %6")
                          .arg(row)
                          .arg(col)
                          .arg(g->row())
                          .arg(g->col())
                          .arg(gi->IC_R_Visible ? QStringLiteral("open") : QStringLiteral("closed"), focusName());
        if (gi->IC_R_Visible)
            key(Qt::Key_Escape);
        // Letters, a blank and a figure: no key but Enter opens a cell, none writes into it.
        type(QStringLiteral("Field A 7"));
        if (gi->IC_R_Visible || QApplication::focusWidget() != g || g->textMatrix(row, col) != before)
            faults << QStringLiteral("a typed \"Field A 7\" opened the cell or changed it");
        if (gi->IC_R_Visible)
            key(Qt::Key_Escape);
        const QString value = valueFor(gi->controlOf(col));
        QString fault;
        if (!openAndType(g, col, value, fault))
            return (faults << fault).join(QStringLiteral("; "));
        key(Qt::Key_Tab);
        const QString put = g->rows() > row ? g->textMatrix(row, col) : QStringLiteral("(no row)");
        bool inEditor = false;
        for (int c = 0; c <= g->cols(); ++c)
            inEditor = inEditor || (gi->controlOf(c) && focusIn(gi->controlOf(c)));
        // On to the window's next control, the cell as it was.
        if (gi->IC_R_Visible || focusIn(g) || inEditor || put != before || g->col() != col
            || !win->isAncestorOf(QApplication::focusWidget()))
            faults << QStringLiteral("Tab after \"%1\" left the cell \"%2\", editor %3, on column %4, focus on %5")
                          .arg(value, put, gi->IC_R_Visible ? QStringLiteral("open") : QStringLiteral("closed"))
                          .arg(g->col())
                          .arg(focusName());
        // A press on another cell of the grid puts the editor away as well, the cell as it was.
        if (openAndType(g, col, value, fault)) {
            const int other = g->rows() > row + 1 ? row + 1 : row;
            const int otherCol = other == row ? (col > g->fixedCols() ? g->fixedCols() : col + 1) : col;
            g->scrollCellIntoView(other, otherCol);
            testsupport::clickCell(g, other, otherCol);
            settle();
            const QString clicked = g->rows() > row ? g->textMatrix(row, col) : QStringLiteral("(no row)");
            if (gi->IC_R_Visible || clicked != before)
                faults << QStringLiteral("a click on another cell after \"%1\" left the cell \"%2\", editor %3")
                              .arg(
                                  value, clicked, gi->IC_R_Visible ? QStringLiteral("open") : QStringLiteral("closed"));
            if (gi->IC_R_Visible)
                key(Qt::Key_Escape);
        } else {
            faults << QStringLiteral("again: ") + fault;
        }
        // Enter puts the text in.
        if (openAndType(g, col, value, fault)) {
            key(Qt::Key_Return);
            const QString entered = g->rows() > row ? g->textMatrix(row, col) : QStringLiteral("(no row)");
            if (entered.isEmpty() || entered == before)
                faults << QStringLiteral("Enter after \"%1\" left the cell \"%2\"").arg(value, entered);
            if (gi->IC_R_Visible)
                key(Qt::Key_Escape);
        } else {
            faults << QStringLiteral("again: ") + fault;
        }
        return faults.join(QStringLiteral("; "));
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

    void cleanup() { testsupport::unloadForms(true); }

    void cleanupTestCase()
    {
        testsupport::unloadForms();
        blnCloseWithoutAsking = true;
        main.reset();
        blnCloseWithoutAsking = false;
        testsupport::closeFreshCompany();
        dir.reset();
        home.reset();
    }

    // No focus frame; a click and typed letters, blanks and figures open nothing; Enter opens and
    // puts the text in; Tab leaves the open cell and the grid, and a click leaves the cell, what
    // was typed dropped. Each grid in a window of its own, as the window opens (put to a new entry
    // where it opens on a stored record), every registered window with a grid editor included.
    void everyGridOpensByEnterOnlyAndTabLeavesIt()
    {
        ui::TestScript script;
        keepTheWindowOnEsc(script);
        QStringList faults, swept;
        for (const QString& where : registeredWindows()) {
            QPointer<QWidget> win = openForEntry(where);
            const qsizetype count = win ? editorGrids(win).size() : 0;
            testsupport::unloadForms(true);
            for (qsizetype i = 0; i < count; ++i) {
                win = openForEntry(where);
                const QList<FlexGrid*> grids = win ? editorGrids(win) : QList<FlexGrid*>();
                if (i >= grids.size()) {
                    faults << where + QStringLiteral(": grid %1 not shown again").arg(i);
                    break;
                }
                FlexGrid* g = grids.at(i);
                const QString name = QStringLiteral("%1 (%2.%3)").arg(where, win->objectName(), g->objectName());
                swept << name;
                if (const QString f = tabAndClickFaults(win, g); !f.isEmpty())
                    faults << name + QStringLiteral(": ") + f;
                testsupport::unloadForms(true);
            }
        }
        qInfo().noquote() << swept.size() << "grids:" << swept.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 33);
        // The voucher types window's two group grids among them.
        QCOMPARE(swept.filter(QStringLiteral("frmAc_CreateVoucherTypes.fgrid")).size(), 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QStringList others = script.shownTexts();
        others.removeAll(QStringLiteral("Do you want to close this form?"));
        QVERIFY2(others.isEmpty(), qPrintable(others.join(QStringLiteral(" | "))));
    }

    // Each list editor's column, opened by keys: the editor, box and button together, is as wide
    // as the cell and starts at the cell's left edge; its list, dropped by F4, no narrower than
    // the cell, the searched column filling it but for the scroll bar's room.
    void everyListEditorLiesWithinItsCell()
    {
        const QStringList layOutOnFocus { QStringLiteral("frmSaleVoucher.strItemName_DSFOE") };
        ui::TestScript script;
        keepTheWindowOnEsc(script);
        QStringList faults, swept;
        for (const QString& where : windows()) {
            QPointer<QWidget> win = open(where);
            for (FlexGrid* g : win ? editorGrids(win) : QList<FlexGrid*>()) {
                clsGridInputs* gi = clsGridInputs::of(g);
                for (int col = g->fixedCols(); win && col < g->cols(); ++col) {
                    auto* list = qobject_cast<Pikro*>(gi->controlOf(col));
                    if (!list || g->colWidth(col) <= 0)
                        continue;
                    const QString name = QStringLiteral("%1 (%2.%3 column %4, %5)")
                                             .arg(where, win->objectName(), g->objectName())
                                             .arg(col)
                                             .arg(list->objectName());
                    swept << name;
                    focusGrid(g);
                    if (!moveTo(g, col)) {
                        faults << name + QStringLiteral(": not reached by keys");
                        continue;
                    }
                    key(Qt::Key_Return);
                    QLineEdit* box = testsupport::boxOf(list);
                    if (!gi->IC_R_Visible || !list->isVisible() || !box) {
                        faults << name + QStringLiteral(": Enter opened no editor");
                        continue;
                    }
                    const QRect cell = g->cellRect(g->row(), col);
                    const QRect shown(g->viewport()->mapFromGlobal(list->mapToGlobal(QPoint(0, 0))), list->size());
                    if (shown.width() != ui::twips::toPixels(g->cellWidth()) || qAbs(shown.left() - cell.left()) > 3)
                        faults << name
                                + QStringLiteral(": list %1 px from %2 over a cell of %3 px from %4")
                                      .arg(shown.width())
                                      .arg(shown.left())
                                      .arg(cell.width())
                                      .arg(cell.left());
                    // Dropped by F4, at least as wide as the cell, its searched column filling it
                    // but for the scroll bar's room; a list its window lays out on its focus goes
                    // by its own widths instead.
                    key(Qt::Key_F4);
                    const bool ownLayout = layOutOnFocus.contains(win->objectName() + '.' + list->objectName());
                    if (!list->listIsOpen())
                        faults << name + QStringLiteral(": F4 dropped no list");
                    else if (list->listWidth() < g->cellWidth() - 15
                        || (!ownLayout && list->colWidth(list->searchCol()) < list->listWidth() - 300))
                        faults << name
                                + QStringLiteral(": list %1 twips over a cell of %2, its searched column %3")
                                      .arg(list->listWidth())
                                      .arg(g->cellWidth())
                                      .arg(list->colWidth(list->searchCol()));
                    if (list->listIsOpen())
                        key(Qt::Key_Escape);
                    if (win && gi->IC_R_Visible)
                        key(Qt::Key_Escape);
                }
            }
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "list columns:" << swept.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 54);
        QCOMPARE(swept.filter(QStringLiteral("frmAc_CreateVoucherTypes.fgrid")).size(), 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each list editor's column of the first line, opened by keys, its box emptied and Enter
    // pressed: the cell never takes the list's first entry; it stays as it was or empty (the
    // window's handler saw the empty text and said so, or took it).
    void everyListCellLeftEmptyGetsNoEntry()
    {
        ui::TestScript script;
        keepTheWindowOnEsc(script);
        QStringList faults, swept, told;
        for (const QString& where : windows()) {
            QPointer<QWidget> win = open(where);
            for (FlexGrid* g : win ? editorGrids(win) : QList<FlexGrid*>()) {
                clsGridInputs* gi = clsGridInputs::of(g);
                for (int col = g->fixedCols(); win && col < g->cols(); ++col) {
                    auto* list = qobject_cast<Pikro*>(gi->controlOf(col));
                    if (!list || g->colWidth(col) <= 0 || valueFor(list).isEmpty() || !g->isVisible())
                        continue;
                    const QString name = QStringLiteral("%1 (%2.%3 column %4)")
                                             .arg(where, win->objectName(), g->objectName())
                                             .arg(col);
                    const int row = g->fixedRows();
                    const QString before = g->rows() > row ? g->textMatrix(row, col) : QString();
                    QString fault;
                    script.clearRecords();
                    if (!openAndType(g, col, QString(), fault)) {
                        faults << name + QStringLiteral(": ") + fault;
                        continue;
                    }
                    swept << name;
                    key(Qt::Key_Return);
                    const QString after = g->rows() > row ? g->textMatrix(row, col) : QString();
                    if (!after.isEmpty() && after != before)
                        faults << QStringLiteral("%1: Enter on the empty box put in \"%2\"").arg(name, after);
                    QStringList shown = script.shownTexts();
                    shown.removeAll(QStringLiteral("Do you want to close this form?"));
                    if (!shown.isEmpty())
                        told << name + QStringLiteral(": ") + shown.join(QLatin1Char('|'));
                    if (win && gi->IC_R_Visible)
                        key(Qt::Key_Escape);
                }
            }
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "list columns:" << swept.join(QStringLiteral(", "));
        qInfo().noquote() << "told:" << told.join(QStringLiteral("; "));
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
        QVERIFY(swept.size() >= 40);
    }

    // A text no entry of a list begins with, as the clerk would type it into that list: digits
    // for a list of numbers, else a sign no name has.
    static QString unlistedFor(Pikro* list)
    {
        const auto listed = [list](const QString& typed) {
            for (int r = list->fixedRows(); r < list->rows(); ++r)
                for (int c : { list->searchCol(), list->dataCol() })
                    if (list->textMatrix(r, c).startsWith(typed, Qt::CaseInsensitive))
                        return true;
            return false;
        };
        QString typed = list->dataType() == Pikro::dtNumberDecimal ? QStringLiteral("9") : QStringLiteral("~");
        while (listed(typed) && typed.size() < 20)
            typed += typed.back();
        return typed;
    }

    // Each list editor's column of the first line in every registered window, opened by keys and a
    // text its list lacks typed: a list held to its entries says nothing while it is typed, refuses
    // it in words at Enter ("… is not in the list …", "Not in the List") and empties its box, and
    // Enter then puts no entry into the cell;
    // a list that takes any text says nothing. A list of choices (a drop-down list box) takes no
    // text of its own.
    void everyListEditorRefusesAnUnlistedText()
    {
        ui::TestScript script;
        keepTheWindowOnEsc(script);
        const QString refusal = QStringLiteral("\" is not in the list. Type or choose one of its entries.");
        QStringList faults, refusing, free, choices;
        QSet<QString> windowsSeen, gridsSeen;
        for (const QString& where : registeredWindows()) {
            QPointer<QWidget> win = openForEntry(where);
            for (FlexGrid* g : win ? editorGrids(win) : QList<FlexGrid*>()) {
                clsGridInputs* gi = clsGridInputs::of(g);
                for (int col = g->fixedCols(); win && col < g->cols(); ++col) {
                    const QString name = QStringLiteral("%1 (%2.%3 column %4)")
                                             .arg(where, win->objectName(), g->objectName())
                                             .arg(col);
                    if (auto* combo = qobject_cast<QComboBox*>(gi->controlOf(col))) {
                        choices << name;
                        windowsSeen << where;
                        gridsSeen << where + g->objectName();
                        if (combo->isEditable())
                            faults << name + QStringLiteral(": its list of choices takes a text of its own");
                        continue;
                    }
                    auto* list = qobject_cast<Pikro*>(gi->controlOf(col));
                    if (!list || g->colWidth(col) <= 0 || !g->isVisible())
                        continue;
                    windowsSeen << where;
                    gridsSeen << where + g->objectName();
                    const int row = g->fixedRows();
                    const QString before = g->rows() > row ? g->textMatrix(row, col) : QString();
                    const QString typed = unlistedFor(list);
                    QString fault;
                    script.clearRecords();
                    if (!openAndType(g, col, typed, fault)) {
                        faults << name + QStringLiteral(": ") + fault;
                        continue;
                    }
                    QStringList shown = script.shownTexts();
                    shown.removeAll(QStringLiteral("Do you want to close this form?"));
                    if (list->limitToList()) {
                        refusing << name;
                        // Nothing is told while the text is typed; Enter, its commit, is refused.
                        if (!shown.isEmpty())
                            faults << QStringLiteral("%1: \"%2\" typed: told %3 before Enter")
                                          .arg(name, typed, shown.join(QLatin1Char('|')));
                        script.clearRecords();
                        key(Qt::Key_Return);
                        shown = script.shownTexts();
                        shown.removeAll(QStringLiteral("Do you want to close this form?"));
                        const bool told = shown.size() == 1 && shown.first().endsWith(refusal)
                            && script.shown().last().title == QLatin1String("Not in the List");
                        if (!told || !list->text().isEmpty() || !list->isVisible())
                            faults << QStringLiteral("%1: \"%2\" typed, Enter: told %3, the box \"%4\" %5")
                                          .arg(name, typed, shown.join(QLatin1Char('|')), list->text(),
                                              list->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"));
                        key(Qt::Key_Return);
                        const QString after = g->rows() > row ? g->textMatrix(row, col) : QString();
                        if (!after.isEmpty() && after != before)
                            faults << QStringLiteral("%1: Enter after the refusal put in \"%2\"").arg(name, after);
                    } else {
                        free << name;
                        if (!shown.isEmpty())
                            faults << QStringLiteral("%1: a list taking any text told %2")
                                          .arg(name, shown.join(QLatin1Char('|')));
                    }
                    if (win && gi->IC_R_Visible)
                        key(Qt::Key_Escape);
                }
            }
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << windowsSeen.size() << "windows," << gridsSeen.size() << "grids with list editors;"
                          << refusing.size() << "list columns held to their lists:" << refusing.join(", ");
        qInfo().noquote() << free.size() << "list columns taking any text:" << free.join(", ");
        qInfo().noquote() << choices.size() << "columns of a list of choices:" << choices.join(", ");
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
        QVERIFY(refusing.size() >= 59);
    }

    // Each number editor's column of the first line, opened by keys, a figure typed and put in
    // with Enter: the cell takes the figure as typed (12.5 in a box of two decimals, 7 in a box of
    // whole numbers), not as the box prints it; a window that refuses the figure there leaves the
    // cell as it was and says why.
    void everyNumberCellTakesTheFigureAsTyped()
    {
        ui::TestScript script;
        keepTheWindowOnEsc(script);
        QStringList faults, swept, refused;
        for (const QString& where : windows()) {
            QPointer<QWidget> win = open(where);
            for (FlexGrid* g : win ? editorGrids(win) : QList<FlexGrid*>()) {
                clsGridInputs* gi = clsGridInputs::of(g);
                for (int col = g->fixedCols(); win && col < g->cols(); ++col) {
                    auto* box = qobject_cast<Nedo*>(gi->controlOf(col));
                    if (!box || g->colWidth(col) <= 0 || !g->isVisible()
                        || (box->dataType() != Nedo::dtNumberDecimal && box->dataType() != Nedo::dtWholeNumber))
                        continue;
                    const QString name = QStringLiteral("%1 (%2.%3 column %4)")
                                             .arg(where, win->objectName(), g->objectName())
                                             .arg(col);
                    const int row = g->fixedRows();
                    const QString before = g->rows() > row ? g->textMatrix(row, col) : QString();
                    const QString figure
                        = box->dataType() == Nedo::dtWholeNumber ? QStringLiteral("7") : QStringLiteral("12.5");
                    QString fault;
                    script.clearRecords();
                    if (!openAndType(g, col, figure, fault)) {
                        // A cell the window opens only once the line has its name (an item, a
                        // pather) is reached with the line by the windows' own tests.
                        refused << name + QStringLiteral(": ") + fault;
                        continue;
                    }
                    // The same editor may serve the cell that Enter moves on to: the cell typed in.
                    key(Qt::Key_Return);
                    const QString after = g->rows() > row ? g->textMatrix(row, col) : QString();
                    QStringList shown = script.shownTexts();
                    shown.removeAll(QStringLiteral("Do you want to close this form?"));
                    if (after == before && !shown.isEmpty())
                        refused << name + QStringLiteral(": ") + shown.join(QLatin1Char('|'));
                    else if (after != figure)
                        faults << QStringLiteral("%1: %2 typed, the cell holds \"%3\"").arg(name, figure, after);
                    else
                        swept << name;
                    if (win && gi->IC_R_Visible)
                        key(Qt::Key_Escape);
                }
            }
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "number columns:" << swept.join(QStringLiteral(", "));
        qInfo().noquote() << "refused or not reached:" << refused.join(QStringLiteral("; "));
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
        QVERIFY(swept.size() >= 20);
    }

    // Each list editor storing another column than it searches (a name found by its nick name):
    // an entry other than the first, put in by its searched text, then the cell opened again and
    // confirmed with Enter: the cell keeps that entry, never the first one whose searched text
    // begins like the stored value.
    void everyListCellConfirmedKeepsItsEntry()
    {
        ui::TestScript script;
        keepTheWindowOnEsc(script);
        QStringList faults, swept;
        for (const QString& where : windows()) {
            QPointer<QWidget> win = open(where);
            for (FlexGrid* g : win ? editorGrids(win) : QList<FlexGrid*>()) {
                clsGridInputs* gi = clsGridInputs::of(g);
                for (int col = g->fixedCols(); win && col < g->cols(); ++col) {
                    auto* list = qobject_cast<Pikro*>(gi->controlOf(col));
                    if (!list || !list->limitToList() || list->dataCol() == list->searchCol() || g->colWidth(col) <= 0
                        || !g->isVisible() || list->rows() < list->fixedRows() + 2)
                        continue;
                    const int entry = list->rows() - 1; // the last, so no other row is found first
                    const QString searched = list->textMatrix(entry, list->searchCol());
                    const QString value = list->textMatrix(entry, list->dataCol());
                    if (searched.trimmed().isEmpty() || value.trimmed().isEmpty()
                        || value.compare(searched, Qt::CaseInsensitive) == 0)
                        continue;
                    const QString name = QStringLiteral("%1 (%2.%3 column %4)")
                                             .arg(where, win->objectName(), g->objectName())
                                             .arg(col);
                    QString fault;
                    if (!openAndType(g, col, searched, fault))
                        continue;
                    key(Qt::Key_Return);
                    const int row = g->fixedRows();
                    const QString put = g->textMatrix(row, col);
                    if (gi->IC_R_Visible)
                        key(Qt::Key_Escape);
                    if (put != value)
                        continue; // the window took the line another way; its own tests drive it
                    focusGrid(g);
                    if (!moveTo(g, col))
                        continue;
                    key(Qt::Key_Return);
                    if (!gi->IC_R_Visible)
                        continue;
                    swept << name;
                    key(Qt::Key_Return);
                    if (g->textMatrix(row, col) != value)
                        faults << QStringLiteral("%1: \"%2\" confirmed became \"%3\"")
                                      .arg(name, value, g->textMatrix(row, col));
                    if (win && gi->IC_R_Visible)
                        key(Qt::Key_Escape);
                }
            }
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "list columns:" << swept.join(QStringLiteral(", "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(!swept.isEmpty());
    }

    // A list editor's entry picked by its first letters and put in with Enter: where the same
    // editor opens next on another cell (a grid with one editable column), it holds that cell's
    // text, not the name just picked.
    void listEditorReopensWithTheNextCellsText()
    {
        ui::TestScript script;
        keepTheWindowOnEsc(script);
        QStringList faults, swept;
        for (const QString& where : windows()) {
            QPointer<QWidget> win = open(where);
            for (FlexGrid* g : win ? editorGrids(win) : QList<FlexGrid*>()) {
                clsGridInputs* gi = clsGridInputs::of(g);
                for (int col = g->fixedCols(); col < g->cols(); ++col) {
                    auto* list = qobject_cast<Pikro*>(gi->controlOf(col));
                    const QString value = list ? valueFor(list) : QString();
                    if (value.size() < 3 || g->colWidth(col) <= 0)
                        continue;
                    QString fault;
                    if (!openAndType(g, col, value.left(3), fault))
                        continue;
                    const int row = g->row();
                    key(Qt::Key_Return);
                    if (gi->IC_R_Visible && gi->controlOf(g->col()) == list && g->row() != row) {
                        const QString name = QStringLiteral("%1 (%2.%3 column %4)")
                                                 .arg(where, win->objectName(), g->objectName())
                                                 .arg(col);
                        swept << name;
                        if (list->text() != g->text())
                            faults << name
                                    + QStringLiteral(": on row %1 the editor holds \"%2\" over \"%3\"")
                                          .arg(g->row())
                                          .arg(list->text(), g->text());
                    }
                    if (gi->IC_R_Visible)
                        key(Qt::Key_Escape);
                }
            }
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "list columns:" << swept.join(QStringLiteral(", "));
        // The voucher types window's two group grids among them (the sale voucher's labour gangs,
        // in a frame shown later, are driven by the sale voucher's own tests).
        QVERIFY(swept.size() >= 3);
        QCOMPARE(swept.filter(QStringLiteral("frmAc_CreateVoucherTypes.fgrid")).size(), 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TEJORA_TEST(tst_GridEditorSweep)
#include "tst_framework.moc"
