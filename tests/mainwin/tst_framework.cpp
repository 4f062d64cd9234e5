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
#include "platform/ui/VbColor.h"
#include "production/frmRecordPathai.h"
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
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using testsupport::settle;

const QString NoBreak = QString(QChar(0xA0));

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

// The named control that holds the focus (the box inside a Nedo or Pikro stands for it).
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    while (w
        && (w->objectName().isEmpty() || w->objectName() == QLatin1String("txtSearch")
            || w->objectName() == QLatin1String("txtTextBox") || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("nothing");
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
        RegisterAreaWindows();
        home = std::make_unique<testsupport::TempProgramFolder>();
        dir = std::make_unique<QTemporaryDir>();
        testsupport::openFreshCompany(*dir, testsupport::SeasonFixture::seasonStart());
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
        // The heading row: Date, Voucher No, Party Name and Naration are left-aligned columns, so
        // their texts come behind a no-break space; Amount is right-aligned and no figure, so its
        // heading stays as the grid holds it.
        const QStringList headings { NoBreak + QStringLiteral(" Date "), NoBreak + QStringLiteral(" Voucher No "),
            NoBreak + QStringLiteral(" Party Name "), QStringLiteral(" Amount "),
            NoBreak + QStringLiteral(" Naration") };
        const QStringList refs { "A", "B", "C", "D", "E" };
        for (int c = 0; c < 5; ++c)
            QCOMPARE(sheet.text(refs[c] + QStringLiteral("4")), headings[c]);
        // The return: its date between double quotes, the voucher number a text behind its
        // no-break space, the amount a number, the empty narration the no-break space alone.
        QVERIFY(sheet.cells.at("A5").isString);
        QCOMPARE(sheet.text("A5"), QStringLiteral("\"28/05/2024\""));
        QVERIFY(sheet.cells.at("B5").isString);
        QCOMPARE(sheet.text("B5"), NoBreak + QStringLiteral("1"));
        QCOMPARE(sheet.text("C5"), NoBreak + QStringLiteral("Sham & Co"));
        QVERIFY(!sheet.cells.at("D5").isString);
        QCOMPARE(sheet.text("D5").toDouble(), 400.0);
        QCOMPARE(sheet.text("E5"), NoBreak);
        // The separator row: a thin yellow band, no text; the total row below it.
        QCOMPARE(sheet.rowHeights.at(6), 3.0);
        for (const char* ref : { "A6", "E6" }) {
            QCOMPARE(sheet.fill(ref), QStringLiteral("FFFFFF99"));
            QCOMPARE(sheet.text(ref), QString());
        }
        QCOMPARE(sheet.text("A7"), NoBreak + QStringLiteral("Total"));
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
        QEXPECT_FAIL("", "the grid editor sets a heavy focus frame (clsGridInputs::setGrid)", Continue);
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
        QEXPECT_FAIL("", "a character typed on the grid opens the cell's editor (clsGridInputs::setGrid)", Continue);
        QVERIFY(!form->GI->IC_R_Visible);
        QEXPECT_FAIL("", "the typed character goes into the editor", Continue);
        QCOMPARE(QApplication::focusWidget(), g);
        if (form->GI->IC_R_Visible)
            key(Qt::Key_Escape);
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
        QEXPECT_FAIL("", "a click on a cell opens its editor (clsGridInputs::setGrid, mouseUp)", Continue);
        QVERIFY(!form->GI->IC_R_Visible);
        if (form->GI->IC_R_Visible)
            key(Qt::Key_Escape);
        QVERIFY(!form->GI->IC_R_Visible);
        // A double click: a click, then the second press reported as a double click.
        testsupport::clickCell(g, 1, 3);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, 3).center());
        settle();
        QCOMPARE(g->col(), 3);
        QVERIFY(form->GI->IC_R_Visible);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
    }

    // Tab leaves the open cell (what was typed stays in it) and does not open the next one, as
    // Enter does.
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
        QCOMPARE(vb::val(g->textMatrix(1, 2)), 350.0);
        QEXPECT_FAIL(
            "", "Tab in an open cell opens the next cell as Enter does (clsGridInputs TabKeyFilter)", Continue);
        QCOMPARE(g->col(), 2);
        QEXPECT_FAIL("", "the next cell's editor is open", Continue);
        QVERIFY(!form->GI->IC_R_Visible);
    }
};

TEJORA_TEST(tst_FrameworkInWindows)
#include "tst_framework.moc"
