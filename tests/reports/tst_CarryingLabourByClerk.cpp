// The carrying registers and the labour lists as a clerk drives them on the season company:
// opened by their menu commands in the main window, keys sent where the window puts the focus,
// the real message boxes read.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportFilterCondition.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/rptCommon.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/report/ReportLabel.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using reportsteps::click;
using reportsteps::typePeriod;

namespace {

const QString kRule(50, QLatin1Char('='));

QList<QStringList> allRows(FlexGrid* g) { return reportsteps::rowsFrom(g, g->fixedRows()); }

// A Nedo box's text; "(none)" when the window has no box of that name.
QString boxText(QWidget* w, const char* name)
{
    auto* box = w ? w->findChild<Nedo*>(QLatin1String(name)) : nullptr;
    return box ? box->text() : QStringLiteral("(none)");
}

// The captions of the buttons and boxes shown in the window's top row, left to right.
QStringList buttonRow(ReportView* v)
{
    QList<QAbstractButton*> row;
    for (QAbstractButton* b : v->findChildren<QAbstractButton*>()) {
        const QPoint at = b->mapTo(v, QPoint(0, 0));
        if (b->isVisible() && at.y() < v->cmdReturn->mapTo(v, QPoint(0, 0)).y() + v->cmdReturn->height())
            row << b;
    }
    std::sort(row.begin(), row.end(), [v](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(v, QPoint(0, 0)).x() < b->mapTo(v, QPoint(0, 0)).x();
    });
    QStringList out;
    for (QAbstractButton* b : row)
        out << b->text();
    return out;
}

QStringList listEntries(Pikro* p)
{
    QStringList out;
    for (int r = 0; r < p->rows(); ++r)
        out << p->textMatrix(r, 0);
    return out;
}

}

class tst_CarryingLabourByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    ReportView* activeView() const { return reportsteps::activeView(*main); }
    // The window a menu command opened: through its menu item where the menu shows it, else
    // through the command (items hidden as designed).
    ReportView* open(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (item && item->isVisible() && item->isEnabled())
            item->trigger();
        else if (CommandRegistry::instance().run(command) != CommandRegistry::Result::Ran)
            return nullptr;
        testsupport::settle();
        return activeView();
    }
    // The grid in the focus and its current row moved to `row`, and its column to `col`, by the
    // arrow keys.
    static void toCell(ReportView* view, int row, int col = 0)
    {
        FlexGrid* g = view->fGrid;
        if (focusName() != QLatin1String("fGrid"))
            testsupport::clickCell(g, g->fixedRows(), 0);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        for (int i = 0; i < g->rows() && g->row() != row; ++i)
            key(g->row() < row ? Qt::Key_Down : Qt::Key_Up);
        for (int i = 0; i < g->cols() && g->col() != col; ++i)
            key(g->col() < col ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(g->row(), row);
        QCOMPARE(g->col(), col);
    }
    // The one-day register of 5 April as the difference view opens it: Enter on the day's carried
    // bricks.
    void oneDayRegister(ReportView*& reg)
    {
        ReportView* difference = open(QStringLiteral("mnuDhuhaiPathaiDifference"));
        QVERIFY(difference);
        typePeriod("01-04-2024", "15-06-2024");
        click(difference->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(difference->fGrid->textMatrix(2, 0), QStringLiteral("05/04/2024"));
        toCell(difference, 2, 2);
        key(Qt::Key_Return);
        ReportView* opened = activeView();
        QVERIFY(opened && opened != difference);
        QCOMPARE(opened->objectName(), QStringLiteral("frmViewDateWiseDhuhaiRegister"));
        reg = opened;
    }
    // The chooser's list moved to `item` by the arrow keys.
    static void toItem(QListWidget* list, int item)
    {
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        for (int i = 0; i < list->count() && list->currentRow() != item; ++i)
            key(list->currentRow() < item ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(list->currentRow(), item);
    }
    QString shown() const { return script->shownTexts().join(QLatin1Char('|')); }
    // OK on the empty filter first (its message dropped), then Ramesh Agent for April and May.
    void loadRamesh(ReportView* v)
    {
        click(v->cmdOK);
        script->clearRecords();
        type(QStringLiteral("Ramesh Agent"));
        key(Qt::Key_Return);
        typePeriod("01-04-2024", "31-05-2024");
        click(v->cmdOK);
    }

private slots:
    void initTestCase()
    {
        fx.start();
        // The real carrying voucher form, not the fixture's stand-in.
        RegisterAreaWindows();
        testsupport::SeasonFixture::build();
        // A carriers' agent: the labour list offers him, the pather register does not.
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                           "strDrCr, datDate) VALUES ('Kartar Carrier Agent', 'Agent Carriers', 0, 'Dr', ?)"),
            { QDate(2024, 4, 1) });
        QVERIFY(reportsteps::showToReportClerk(main, script));
    }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // The difference view's carried bricks of 5 April open the one-day register: its caption
    // and date boxes hold the day; voucher 1 (Mohan, 1000 bricks, 200 tiles), the rule and the
    // Total. Enter on the rule or the Total opens nothing, on the voucher its carrying voucher. A
    // range from the voucher to the Total adds the Total's figures once more: 2000 and 400.
    void oneDayRegisterFromTheDifference()
    {
        ReportView* reg = nullptr;
        oneDayRegister(reg);
        QVERIFY(reg);
        QCOMPARE(reg->windowTitle(), QStringLiteral("Date Wise Dhuhai Register From 05-04-2024 To 05-04-2024"));
        QCOMPARE(boxText(reg, "datStartDate"), QStringLiteral("05-04-2024"));
        QCOMPARE(boxText(reg, "datEndDate"), QStringLiteral("05-04-2024"));
        QVERIFY(!reg->frameFilter->isVisible());
        QVERIFY(reg->chkAutoRefresh->isVisible());
        QCOMPARE(buttonRow(reg),
            (QStringList { "Fil&ter", "&Find...", "Clear &Bookmarks", "&Columns...", "&Auto Fit", "&Print", "Pr&eview",
                "&Return", "Landscape Printing", "Auto Refresh" }));
        QCOMPARE(allRows(reg->fGrid),
            (QList<QStringList> { { "05/04/2024", "1", "Mohan Carrier", "Field North", "1000", "200", "Ram Lal Pather",
                                      "Shed One", "", "" },
                QStringList(10, kRule), { "Total", "", "", "", "1000", "200", "", "", "", "" } }));

        FlexGrid* g = reg->fGrid;
        testsupport::clickCell(g, 1, 0);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 3, 0, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control, Qt::NoModifier);
        auto* bricks = reg->findChild<QLineEdit*>(QStringLiteral("txtTotalBriks"));
        auto* tiles = reg->findChild<QLineEdit*>(QStringLiteral("txtTotalTiles"));
        QVERIFY(bricks && tiles && reg->frameTotals->isVisible());
        QCOMPARE((QStringList { bricks->text(), tiles->text() }), (QStringList { "2,000.00", "400.00" }));
        key(Qt::Key_Escape);
        QVERIFY(!reg->frameTotals->isVisible());
        QCOMPARE((QStringList { bricks->text(), tiles->text() }), (QStringList { "", "" }));

        for (int row : { 2, 3 }) {
            toCell(reg, row);
            key(Qt::Key_Return);
            QCOMPARE(activeView(), reg);
            QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmKachiDhuhai")));
        }
        toCell(reg, 1, 4);
        key(Qt::Key_Return);
        QWidget* voucher = ui::FormRegistry::find(QStringLiteral("frmKachiDhuhai"));
        QVERIFY(voucher);
        QCOMPARE(boxText(voucher, "numDhuhaiVno"), QStringLiteral("1"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // A report caption kept for the one-day register stands in its title in place of its own.
    void oneDayRegisterUnderItsKeptCaption()
    {
        SaveOption(QStringLiteral("RptCap_frmViewDateWiseDhuhaiRegister"), QStringLiteral("Bharai of the Day"));
        auto forget
            = qScopeGuard([] { SaveOption(QStringLiteral("RptCap_frmViewDateWiseDhuhaiRegister"), QString()); });
        ReportView* reg = nullptr;
        oneDayRegister(reg);
        QVERIFY(reg);
        QCOMPARE(reg->windowTitle(), QStringLiteral("Bharai of the Day From 05-04-2024 To 05-04-2024"));
    }

    // Vno left out through the chooser (No to keeping it): the voucher row still opens its voucher,
    // a narrower window refits the other columns and keeps Vno hidden, and Vno ticked again gets
    // its fitted width back.
    void oneDayRegisterWithVnoHidden()
    {
        ReportView* reg = nullptr;
        oneDayRegister(reg);
        QVERIFY(reg);
        FlexGrid* g = reg->fGrid;
        const int vno = g->colWidth(1);
        QVERIFY(vno > 0);
        click(reg->cmdColumns);
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QCOMPARE(reg->lstCols->count(), 10);
        QCOMPARE(reg->lstCols->item(1)->text(), QStringLiteral(" Vno "));
        // Nothing kept yet: every column unticked; the clerk ticks all but Vno.
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(reg->lstCols->item(i)->checkState(), Qt::Unchecked);
            if (i != 1) {
                toItem(reg->lstCols, i);
                key(Qt::Key_Space);
                QCOMPARE(reg->lstCols->item(i)->checkState(), Qt::Checked);
            }
        }
        script->answer(vbNo);
        click(reg->cmdColOK);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to make new setting Permanent?") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm!"));
        script->clearRecords();
        QCOMPARE(g->colWidth(1), 0);

        QWidget* sub = reg->parentWidget();
        sub->resize(sub->width() - 300, sub->height());
        testsupport::settle();
        QCOMPARE(g->colWidth(1), 0);
        QVERIFY(g->colWidth(2) > 0);

        toCell(reg, 1, 0);
        key(Qt::Key_Return);
        QWidget* voucher = ui::FormRegistry::find(QStringLiteral("frmKachiDhuhai"));
        QVERIFY(voucher);
        QCOMPARE(boxText(voucher, "numDhuhaiVno"), QStringLiteral("1"));
        ui::FormRegistry::unload(voucher);
        testsupport::settle();
        QCOMPARE(activeView(), reg);

        // Both prints leave Vno out: nine fields of three rows in the Windows mode; the text page's
        // Total Briks 1000 as 1000.00 and its Total Tiles 200 as 200.00, no Vno heading.
        script->answerInput(QStringLiteral("1"));
        click(reg->cmdPreview);
        db::Recordset* data = rptCommon::shared().dataSource();
        QVERIFY(data);
        QCOMPARE(data->fieldCount(), 9);
        QStringList firsts;
        for (data->moveFirst(); !data->eof(); data->moveNext())
            firsts << data->field(0).text() + QLatin1Char('|') + data->field(1).text() + QLatin1Char('|')
                    + data->field(3).text();
        QCOMPARE(firsts,
            (QStringList { "05/04/2024|Mohan Carrier|1000", kRule + '|' + kRule + '|' + kRule, "Total||1000" }));
        script->answerInput(QStringLiteral("2"));
        click(reg->cmdPreview);
        QFile page(clsZarelsReporting::DefaultReportPath());
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(page.readAll());
        QVERIFY2(!text.contains(QLatin1String("Vno")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("1000.00")) && text.contains(QLatin1String("200.00")), qPrintable(text));
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));

        // The previews closed, back to the register.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != main.get() && w->isVisible() && w->isWindow())
                w->close();
        testsupport::settle();
        QApplication::setActiveWindow(main.get());
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(reg->parentWidget()));
        testsupport::settle();
        click(reg->cmdColumns);
        toItem(reg->lstCols, 1);
        key(Qt::Key_Space);
        script->answer(vbNo);
        click(reg->cmdColOK);
        QCOMPARE(g->colWidth(1), vno);
    }

    // Find in the summary's Date column wants a date: "abc" is refused in words, 22/04/2024
    // found.
    void carryingSummaryFindsADate()
    {
        ReportView* summary = open(QStringLiteral("mnuDateWiseKachiBharaiSummary"));
        QVERIFY(summary);
        typePeriod("01-04-2024", "31-05-2024");
        click(summary->cmdOK);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(summary->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        key(Qt::Key_Down);
        QCOMPARE(summary->lstFind->currentText(), QStringLiteral(" Date "));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        type(QStringLiteral("abc"));
        click(summary->cmdFindFirst);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Invalid Date") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        script->clearRecords();
        summary->txtFind->clear();
        QTest::mouseClick(summary->txtFind, Qt::LeftButton);
        type(QStringLiteral("22/04/2024"));
        click(summary->cmdFindFirst);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(summary->fGrid->row(), 2);
    }

    // Each window's top row as it opens, left to right.
    void buttonRowsInTheirOrder_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("row");
        const QStringList second { "Fil&ter", "&Find...", "Clear &Bookmarks", "&Auto Fit", "&Highlighted", "&Print",
            "Pr&eview", "&Return", "Landscape Printing" };
        QTest::newRow("carrying register") << "mnuDtWiseDhuhaiRegister" << second;
        QTest::newRow("carrying summary") << "mnuDateWiseKachiBharaiSummary" << second;
        QTest::newRow("agent-wise labour list")
            << "mnuAgentWiseLabourList"
            << QStringList { "Fil&ter", "&Find...", "Clear &Bookmarks", "&Columns...", "&Auto Fit", "&Highlighted",
                   "&Print", "Pr&eview", "&Return", "Landscape Printing" };
        QTest::newRow("labour on pending stock")
            << "mnuLabourOnPendingStock"
            << QStringList { "&Find...", "Clear &Bookmarks", "&Columns...", "&Auto Fit", "&Highlighted", "&Print",
                   "Pr&eview", "&Return", "Landscape Printing" };
        QTest::newRow("pather register") << "mnuPatherRegister"
                                         << QStringList { "Fil&ter", "&Find...", "Clear &Bookmarks", "&Auto Fit",
                                                "&Highlighted", "&Print", "Pr&eview", "&Columns...", "&Return",
                                                "Landscape Printing" };
    }
    void buttonRowsInTheirOrder()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, row);
        ReportView* view = open(command);
        QVERIFY(view);
        QCOMPARE(buttonRow(view), row);
    }

    // The summary of April and May by keys: a row per day, the rule, the Total, the grid in the
    // focus. Enter on the rule or the Total opens nothing; on 22 April the register of that day,
    // where Enter on its voucher opens nothing either; Esc there asks before it closes.
    void carryingSummaryByKeys()
    {
        ReportView* summary = open(QStringLiteral("mnuDateWiseKachiBharaiSummary"));
        QVERIFY(summary);
        QCOMPARE(summary->windowTitle(), QStringLiteral("Date Wise Kachi Bharai Summary"));
        typePeriod("01-04-2024", "31-05-2024");
        click(summary->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(
            summary->windowTitle(), QStringLiteral("Date Wise Kachi Bharai Summary From 01-04-2024 To 31-05-2024"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QVERIFY(summary->chkAutoRefresh->isVisible() && summary->chkAutoRefresh->isChecked());
        // 5 April: Mohan 1000 and 200; 22 April: Sohan 1000 bricks.
        QCOMPARE(allRows(summary->fGrid),
            (QList<QStringList> { { "05/04/2024", "1000", "200", "1200" }, { "22/04/2024", "1000", "0", "1000" },
                QStringList(4, kRule), { "Total", "2000", "200", "2200" } }));
        for (int row : { 3, 4 }) {
            toCell(summary, row);
            key(Qt::Key_Return);
            QCOMPARE(activeView(), summary);
            QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewDateWiseDhuhaiRegister2")));
        }
        toCell(summary, 2);
        key(Qt::Key_Return);
        ReportView* reg = activeView();
        QVERIFY(reg && reg->objectName() == QLatin1String("frmViewDateWiseDhuhaiRegister2"));
        QCOMPARE(reg->windowTitle(), QStringLiteral("Date Wise Kachi Bharai Register From 22-04-2024 To 22-04-2024"));
        QCOMPARE(gridRow(reg->fGrid, 1).mid(0, 6),
            (QStringList { "22/04/2024", "2", "Sohan Carrier", "Field South", "1000", "0" }));

        toCell(reg, 1);
        key(Qt::Key_Return);
        QCOMPARE(activeView(), reg);
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmKachiDhuhai")));
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));

        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(activeView(), reg);
        script->clearRecords();
        script->answer(vbYes);
        key(Qt::Key_Escape);
        testsupport::settle();
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewDateWiseDhuhaiRegister2")));
    }

    // The register's OK with an end before its start refuses in words and keeps the frame open,
    // the focus in the start date and Auto Refresh shown ticked.
    void carryingRegisterRefusesAReversedPeriod()
    {
        ReportView* reg = open(QStringLiteral("mnuDtWiseDhuhaiRegister"));
        QVERIFY(reg);
        QCOMPARE(reg->windowTitle(), QStringLiteral("Date Wise Dhuhai Register"));
        typePeriod("10-05-2024", "01-05-2024");
        click(reg->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("End Date cannot be less than Start Date.") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QVERIFY(reg->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        QVERIFY(reg->chkAutoRefresh->isVisible() && reg->chkAutoRefresh->isChecked());
        QCOMPARE(reg->windowTitle(), QStringLiteral("Date Wise Dhuhai Register"));
    }

    // Printed before any load, the register gives its heading row alone under an empty title.
    void carryingRegisterPrintedBeforeALoad()
    {
        ReportView* reg = open(QStringLiteral("mnuDtWiseDhuhaiRegister"));
        QVERIFY(reg);
        click(reg->cmdCancel);
        QVERIFY(!reg->frameFilter->isVisible());
        script->answerInput(QStringLiteral("1"));
        click(reg->cmdPreview);
        QCOMPARE(script->inputs().size(), 1);
        db::Recordset* data = rptCommon::shared().dataSource();
        QVERIFY(data);
        QCOMPARE(data->fieldCount(), 10);
        QVERIFY(data->eof());
        ReportLabel* title = rptCommon::shared().label(QStringLiteral("lblReportTitle"));
        QVERIFY(title);
        QCOMPARE(title->caption(), QString());
        QCOMPARE(rptCommon::shared().label(QStringLiteral("lblPH_0"))->caption().trimmed(), QStringLiteral("Date"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // From the loaded register's grid: N with no find column chosen opens the find frame; Filter
    // hides it and shows the filter, a second Filter hides that; Esc then asks.
    void carryingRegisterKeysFromTheGrid()
    {
        ReportView* reg = open(QStringLiteral("mnuDtWiseDhuhaiRegister"));
        QVERIFY(reg);
        typePeriod("01-04-2024", "30-04-2024");
        click(reg->cmdOK);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_N);
        QVERIFY(reg->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        click(reg->cmdFilter);
        QVERIFY(!reg->frameFind->isVisible());
        QVERIFY(reg->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        click(reg->cmdFilter);
        QVERIFY(!reg->frameFilter->isVisible());
        toCell(reg, 1);
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(activeView(), reg);
    }

    // The print mode asked in the register's words is proposed again by the next view: 2 given
    // in the register is the summary's default.
    void printModeCarriedToTheNextView()
    {
        ReportView* reg = open(QStringLiteral("mnuDtWiseDhuhaiRegister"));
        QVERIFY(reg);
        typePeriod("01-04-2024", "30-04-2024");
        click(reg->cmdOK);
        script->answerInput(QStringLiteral("2"));
        click(reg->cmdPrint);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Print Settings"));
        QCOMPARE(script->inputs().at(0).prompt,
            QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in DOS "
                           "mode\r\rEnter Choice:"));
        testsupport::unloadForms(true);
        script->clearRecords();

        ReportView* summary = open(QStringLiteral("mnuDateWiseKachiBharaiSummary"));
        QVERIFY(summary);
        typePeriod("01-04-2024", "30-04-2024");
        click(summary->cmdOK);
        script->answerInput(QString());
        click(summary->cmdPrint);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().at(0).proposed, QStringLiteral("2"));
    }

    // The condition grid of the carrying register by keys: its field list in order; a value its
    // field refuses is refused as it is entered, the editor kept open with the text typed and
    // the cell left as it was; Esc then closes the editor alone.
    void conditionValueRefusedOnEntry_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("a date") << "Date"
                                << "31-13-2024"
                                << "Invalid Date.";
        QTest::newRow("a number") << "Total Briks"
                                  << "abc"
                                  << "Invalid Number.";
    }
    void conditionValueRefusedOnEntry()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ReportView* reg = open(QStringLiteral("mnuDtWiseDhuhaiRegister"));
        QVERIFY(reg);
        auto* host = dynamic_cast<ConditionFilter*>(reg->filter());
        QVERIFY(host);
        typePeriod("01-04-2024", "31-05-2024");
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        QCOMPARE(listEntries(reg->findChild<Pikro*>(QStringLiteral("strCriteria"))),
            (QStringList { "Date", "Dhuhai Vno", "Location Name", "Carrier Name", "Total Briks", "Total Tiles",
                "Pather Name", "Unloaded at", "Remarks", "Contracter Name" }));
        type(field);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strComparison"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        type(value);
        key(Qt::Key_Return);
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(script->shown().at(0).icon, vbCritical);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        QCOMPARE(reg->findChild<Pikro*>(QStringLiteral("strValue"))->text(), value);
        QCOMPARE(host->fgCondition->textMatrix(1, 3), QString());
        key(Qt::Key_Escape);
        QVERIFY(!reg->findChild<Pikro*>(QStringLiteral("strValue"))->isVisible());
        QVERIFY(reg->frameFilter->isVisible());
        QCOMPARE(host->fgCondition->textMatrix(1, 3), QString());
    }

    // Enter in the empty field editor leaves the condition grid for the frame's next control and
    // stores nothing.
    void emptyFieldLeavesTheConditionGrid()
    {
        ReportView* reg = open(QStringLiteral("mnuDtWiseDhuhaiRegister"));
        QVERIFY(reg);
        auto* host = dynamic_cast<ConditionFilter*>(reg->filter());
        typePeriod("01-04-2024", "31-05-2024");
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        key(Qt::Key_Return);
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now);
        QVERIFY2(now != host->fgCondition && focusName() != QLatin1String("strCriteria"), qPrintable(focusName()));
        QVERIFY(reg->frameFilter->isAncestorOf(now));
        QCOMPARE(host->fgCondition->rows(), 2);
        QCOMPARE(gridRow(host->fgCondition, 1), QStringList(5));
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // A condition typed whole by keys adds a blank row after it; from the grid Delete takes the
    // current row away, and empties the one row left; Insert on that empty row adds none.
    void conditionRowsByInsertAndDelete()
    {
        ReportView* reg = open(QStringLiteral("mnuDtWiseDhuhaiRegister"));
        QVERIFY(reg);
        auto* host = dynamic_cast<ConditionFilter*>(reg->filter());
        FlexGrid* grid = host->fgCondition;
        typePeriod("01-04-2024", "31-05-2024");
        key(Qt::Key_Return);
        type(QStringLiteral("Carrier Name"));
        key(Qt::Key_Return);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        // The carriers of the period; " = " takes only a listed one.
        auto* value = reg->findChild<Pikro*>(QStringLiteral("strValue"));
        QCOMPARE(listEntries(value), (QStringList { "Mohan Carrier", "Sohan Carrier" }));
        QVERIFY(value->limitToList());
        QCOMPARE(grid->colWidth(1), 0);
        type(QStringLiteral("Sohan Carrier"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLogical"));
        key(Qt::Key_Return);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(grid->rows(), 3);
        QCOMPARE(gridRow(grid, 1), (QStringList { "Carrier Name", "strCarrierName", " = ", "Sohan Carrier", "And" }));
        if (focusName() != QLatin1String("fgCondition"))
            key(Qt::Key_Escape);
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        QCOMPARE(grid->row(), 2);
        key(Qt::Key_Up);
        key(Qt::Key_Insert);
        QCOMPARE(grid->rows(), 4); // a blank row in the complete row's place
        QCOMPARE(gridRow(grid, 1), QStringList(5));
        QCOMPARE(gridRow(grid, 2).value(3), QStringLiteral("Sohan Carrier"));
        key(Qt::Key_Delete);
        QCOMPARE(grid->rows(), 3);
        QCOMPARE(gridRow(grid, 1).value(3), QStringLiteral("Sohan Carrier"));
        key(Qt::Key_Delete);
        key(Qt::Key_Delete);
        QCOMPARE(grid->rows(), 2);
        QCOMPARE(gridRow(grid, 1), QStringList(5));
        key(Qt::Key_Insert);
        QCOMPARE(grid->rows(), 2);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // The carrying summary's Highlighted with no row marked keeps the first day alone; its
    // Landscape Printing box, ticked by the clerk, is ticked again on the next opening.
    void carryingSummaryKeepsOneRowAndItsOrientation()
    {
        ReportView* summary = open(QStringLiteral("mnuDateWiseKachiBharaiSummary"));
        QVERIFY(summary);
        typePeriod("01-04-2024", "31-05-2024");
        click(summary->cmdOK);
        toCell(summary, 2);
        click(summary->cmdShowSelected);
        QCOMPARE(summary->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        QCOMPARE(allRows(summary->fGrid), (QList<QStringList> { { "05/04/2024", "1000", "200", "1200" } }));
        QVERIFY(!summary->chkOrientation->isChecked());
        click(summary->chkOrientation);
        QVERIFY(summary->chkOrientation->isChecked());
        click(summary->cmdReturn);
        summary = open(QStringLiteral("mnuDateWiseKachiBharaiSummary"));
        QVERIFY(summary);
        QVERIFY(summary->chkOrientation->isChecked());
        click(summary->chkOrientation);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // Widths fitted by Auto Fit come back when the window opens next where its widths are kept at
    // closing; the pather register gives its columns their shares of the grid again.
    void autoFitWidthsAtTheNextOpening_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("filter"); // 0: none, 1: a period, 2: an agent and a period
        QTest::addColumn<bool>("kept");
        QTest::newRow("carrying register") << "mnuDtWiseDhuhaiRegister" << 1 << true;
        QTest::newRow("carrying summary") << "mnuDateWiseKachiBharaiSummary" << 1 << true;
        QTest::newRow("agent-wise labour list") << "mnuAgentWiseLabourList" << 2 << true;
        QTest::newRow("labour on pending stock") << "mnuLabourOnPendingStock" << 0 << true;
        QTest::newRow("pather register") << "mnuPatherRegister" << 2 << false;
    }
    void autoFitWidthsAtTheNextOpening()
    {
        QFETCH(QString, command);
        QFETCH(int, filter);
        QFETCH(bool, kept);
        auto widths = [](ReportView* v) {
            QList<int> w;
            for (int c = 0; c < v->fGrid->cols(); ++c)
                w << v->fGrid->colWidth(c);
            return w;
        };
        auto load = [&](ReportView* v) {
            if (filter == 0)
                return;
            if (filter == 2) {
                click(v->cmdOK);
                script->clearRecords();
                type(QStringLiteral("Ramesh Agent"));
                key(Qt::Key_Return);
            }
            typePeriod("01-04-2024", "31-05-2024");
            click(v->cmdOK);
        };
        ReportView* view = open(command);
        QVERIFY(view);
        const QString setting = QStringLiteral("ColSet_") + view->objectName();
        SaveOption(setting, QString());
        click(view->cmdReturn);
        view = open(command);
        load(view);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        const QList<int> shares = widths(view);
        click(view->cmdAutoFit);
        const QList<int> fitted = widths(view);
        QVERIFY(fitted != shares);
        QVERIFY(fitted.value(1) < 3000); // the rule of fifty "=" is not measured
        click(view->cmdReturn);
        QVERIFY(!GetOption(setting, true).isEmpty());

        view = open(command);
        QVERIFY(view);
        load(view);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(widths(view), kept ? fitted : shares);
        SaveOption(setting, QString());
    }

    // Enter on an editor left empty stores nothing and stays in it.
    void emptyEditorKeepsTheFocus()
    {
        ReportView* reg = open(QStringLiteral("mnuDtWiseDhuhaiRegister"));
        QVERIFY(reg);
        auto* host = dynamic_cast<ConditionFilter*>(reg->filter());
        typePeriod("01-04-2024", "31-05-2024");
        key(Qt::Key_Return);
        type(QStringLiteral("Remarks"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strComparison"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strComparison"));
        QCOMPARE(host->fgCondition->textMatrix(1, 2), QString());
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        QCOMPARE(host->fgCondition->textMatrix(1, 2), QStringLiteral(" Like "));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        QCOMPARE(host->fgCondition->textMatrix(1, 3), QString());
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // The labour views' chooser: a column left out is hidden at once and kept at 0 without a
    // question; on the next opening it stays hidden and unticked, and ticked again it is shown
    // 1500 twips wide.
    void columnShownAgainGetsItsFixedWidth_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("agent");
        QTest::newRow("agent-wise labour list") << "mnuAgentWiseLabourList"
                                                << "frmViewAgentWiseLabourList" << true;
        QTest::newRow("labour on pending stock") << "mnuLabourOnPendingStock"
                                                 << "frmViewLbrOnPendingStock" << false;
    }
    void columnShownAgainGetsItsFixedWidth()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(bool, agent);
        auto load = [&](ReportView* v) {
            if (!agent)
                return;
            loadRamesh(v);
        };
        // Every column kept shown, 1200 twips wide.
        const QString setting = QStringLiteral("ColSet_") + form;
        QStringList kept;
        for (int c = 0; c < 6; ++c)
            kept << QString::number(c) + QStringLiteral("-1200");
        SaveOption(setting, kept.join(QLatin1Char(',')));
        auto forget = qScopeGuard([setting] { SaveOption(setting, QString()); });
        ReportView* view = open(command);
        QVERIFY(view);
        load(view);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(view->fGrid->colWidth(1), 1200);
        click(view->cmdColumns);
        QCOMPARE(view->lstCols->item(1)->checkState(), Qt::Checked);
        toItem(view->lstCols, 1);
        key(Qt::Key_Space);
        click(view->cmdColOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(view->fGrid->colWidth(1), 0);
        QCOMPARE(GetOption(setting, true).split(QLatin1Char(',')).value(1), QStringLiteral("1-0"));

        click(view->cmdReturn);
        view = open(command);
        QVERIFY(view);
        load(view);
        QCOMPARE(view->fGrid->colWidth(1), 0);
        click(view->cmdColumns);
        QCOMPARE(view->lstCols->item(1)->checkState(), Qt::Unchecked);
        toItem(view->lstCols, 1);
        key(Qt::Key_Space);
        click(view->cmdColOK);
        QCOMPARE(view->fGrid->colWidth(1), 1500);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // Auto Refresh after a save elsewhere: the view reloads with what its boxes hold now (an end
    // date typed and the frame cancelled), keeps its row and its agent, and lists an agent added
    // meanwhile.
    void labourViewsRefreshAfterASave_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("agentBox");
        QTest::addColumn<QString>("title");
        QTest::newRow("agent-wise labour list")
            << "mnuAgentWiseLabourList"
            << "strAgentName"
            << "Agent Wise Labour List of Ramesh Agent From 01-04-2024 To 30-04-2024";
        QTest::newRow("pather register") << "mnuPatherRegister"
                                         << "strPatherAgent"
                                         << "Pather Register for Ramesh Agent";
    }
    void labourViewsRefreshAfterASave()
    {
        QFETCH(QString, command);
        QFETCH(QString, agentBox);
        QFETCH(QString, title);
        ReportView* view = open(command);
        QVERIFY(view);
        loadRamesh(view);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        toCell(view, 2);
        click(view->cmdFilter);
        QCOMPARE(focusName(), agentBox);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        type(QStringLiteral("30-04-2024"));
        click(view->cmdCancel);

        QMdiSubWindow* own = main->mdiArea->activeSubWindow();
        QVERIFY(open(QStringLiteral("mnuDateWiseKachiBharaiSummary")));
        db::Connection& cn = objADO->CmnConection();
        cn.beginTrans();
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "numOpeningBalance, strDrCr, datDate) VALUES ('Zorawar Agent', 'Agent Pathers', 0, "
                                  "'Dr', ?)"),
            { QDate(2024, 4, 1) });
        cn.commitTrans();
        auto away = qScopeGuard([] {
            objADO->CmnConection().execute(
                QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'Zorawar Agent'"));
        });
        main->mdiArea->setActiveSubWindow(own);
        testsupport::settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(view->windowTitle(), title);
        QCOMPARE(view->fGrid->row(), 2);
        auto* agent = view->findChild<Pikro*>(agentBox);
        QCOMPARE(agent->text(), QStringLiteral("Ramesh Agent"));
        QVERIFY(listEntries(agent).contains(QStringLiteral("Zorawar Agent")));
    }

    // Leaving an open editor by Tab or by a click on another control closes it without storing
    // what was typed; the filter stays.
    void leavingAnEditorDropsWhatWasTyped_data()
    {
        QTest::addColumn<bool>("byTab"); // else a click on the start date
        QTest::newRow("Tab") << true;
        QTest::newRow("a click elsewhere") << false;
    }
    void leavingAnEditorDropsWhatWasTyped()
    {
        QFETCH(bool, byTab);
        ReportView* reg = open(QStringLiteral("mnuDtWiseDhuhaiRegister"));
        QVERIFY(reg);
        auto* host = dynamic_cast<ConditionFilter*>(reg->filter());
        typePeriod("01-04-2024", "31-05-2024");
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        type(QStringLiteral("Remarks"));
        if (byTab)
            key(Qt::Key_Tab);
        else
            click(testsupport::boxOf(reg->datStartDate));
        QVERIFY(!reg->findChild<Pikro*>(QStringLiteral("strCriteria"))->isVisible());
        QVERIFY(focusName() != QLatin1String("fgCondition"));
        // As in every grid, only Enter puts in what was typed: the line stays empty.
        const QStringList row = gridRow(host->fgCondition, 1);
        QCOMPARE(row, QStringList(row.size()));
        QVERIFY(reg->frameFilter->isVisible());
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // Cancel in the column chooser puts the ticks back as they were and changes no width.
    void chooserCancelPutsTheTicksBack_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("columns");
        QTest::newRow("agent-wise labour list") << "mnuAgentWiseLabourList"
                                                << "frmViewAgentWiseLabourList" << 6;
        QTest::newRow("pather register") << "mnuPatherRegister"
                                         << "frmViewPatherRegister" << 10;
    }
    void chooserCancelPutsTheTicksBack()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(int, columns);
        // Every column kept shown.
        QStringList kept;
        for (int c = 0; c < columns; ++c)
            kept << QString::number(c) + QStringLiteral("-1200");
        SaveOption(QStringLiteral("ColSet_") + form, kept.join(QLatin1Char(',')));
        auto forget = qScopeGuard([form] { SaveOption(QStringLiteral("ColSet_") + form, QString()); });
        ReportView* view = open(command);
        QVERIFY(view);
        loadRamesh(view);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        auto state = [view] {
            QStringList out;
            for (int i = 0; i < view->lstCols->count(); ++i)
                out << QString::number(view->lstCols->item(i)->checkState()) + QLatin1Char('/')
                        + QString::number(view->fGrid->colWidth(i));
            return out;
        };
        const QStringList before = state();
        QVERIFY(before.value(1).startsWith(QLatin1String("2/"))); // ticked
        click(view->cmdColumns);
        toItem(view->lstCols, 1);
        key(Qt::Key_Space);
        QVERIFY(state() != before);
        click(view->cmdColCancle);
        QVERIFY(!view->frameCols->isVisible());
        QCOMPARE(state(), before);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // The labour list's range from Gopal to the Total row adds the Total once more: 500 + 670 +
    // 0 (Shyam) + 1170 = 2,340.00; Esc closes the totals first, emptied, and asks nothing.
    void labourListRangeTotal()
    {
        ReportView* view = open(QStringLiteral("mnuAgentWiseLabourList"));
        QVERIFY(view);
        loadRamesh(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 6);
        testsupport::clickCell(g, 1, 0);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 5, 0, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control, Qt::NoModifier);
        auto* labour = view->findChild<QLineEdit*>(QStringLiteral("txtTotalLabour"));
        QVERIFY(labour && view->frameTotals->isVisible());
        QCOMPARE(labour->text(), QStringLiteral("2,340.00"));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        QCOMPARE(labour->text(), QString());
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // The labour list and the pather register open on their filter: the agent list holds its
    // groups' ledgers once in name order; OK with no agent names what is missing, keeps the grid
    // and puts the focus in the agent box; an end before the start is refused; Esc closes the
    // frame, then asks before the window closes.
    void labourFiltersByKeys_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("agentBox");
        QTest::addColumn<QStringList>("agents");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("lastRow");
        QTest::newRow("agent-wise labour list")
            << "mnuAgentWiseLabourList"
            << "strAgentName" << QStringList { "Balwant Agent", "Kartar Carrier Agent", "Ramesh Agent" }
            << "Enter Agent Name"
            << "Agent Wise Labour List of Ramesh Agent From 01-04-2024 To 31-05-2024"
            << QStringList { "Total", "", "", "", "", "1170.00" };
        QTest::newRow("pather register") << "mnuPatherRegister"
                                         << "strPatherAgent" << QStringList { "Balwant Agent", "Ramesh Agent" }
                                         << "Enter Pather Agent"
                                         << "Pather Register for Ramesh Agent"
                                         << QStringList { "Total", "4900.00", "600.00", "2000.00", "200.00", "1170.00",
                                                "2300.00", "-1130.00", "2900", "400" };
    }
    void labourFiltersByKeys()
    {
        QFETCH(QString, command);
        QFETCH(QString, agentBox);
        QFETCH(QStringList, agents);
        QFETCH(QString, missing);
        QFETCH(QString, title);
        QFETCH(QStringList, lastRow);
        ReportView* view = open(command);
        QVERIFY(view);
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        auto* agent = view->findChild<Pikro*>(agentBox);
        QVERIFY(agent);
        QCOMPARE(listEntries(agent), agents);
        // The date boxes open on the financial year.
        QCOMPARE(boxText(view, "datStartDate"), QStringLiteral("01-04-2024"));
        QCOMPARE(boxText(view, "datEndDate"), QStringLiteral("31-03-2025"));
        const int rows = view->fGrid->rows();

        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { missing });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), agentBox);
        QCOMPARE(view->fGrid->rows(), rows);
        QVERIFY(view->chkAutoRefresh->isVisible() && view->chkAutoRefresh->isChecked());
        script->clearRecords();

        type(QStringLiteral("Ramesh Agent"));
        key(Qt::Key_Return);
        typePeriod("10-05-2024", "01-05-2024");
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("End Date cannot be less than Start Date.") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), agentBox);
        QCOMPARE(view->fGrid->rows(), rows);
        script->clearRecords();

        key(Qt::Key_Return);
        typePeriod("01-04-2024", "31-05-2024");
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(view->windowTitle(), title);
        QVERIFY(!view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(gridRow(view->fGrid, view->fGrid->rows() - 1), lastRow);
        QCOMPARE(gridRow(view->fGrid, view->fGrid->rows() - 2), QStringList(lastRow.size(), kRule));

        // The grid's Enter opens nothing.
        toCell(view, 1);
        key(Qt::Key_Return);
        QCOMPARE(activeView(), view);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));

        click(view->cmdFilter);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), agentBox);
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(activeView(), view);
    }

    // Labour on pending stock loads as it opens, the grid in the focus. A range of D'Souza and
    // Gopal fills the five boxes (600 + 400, 100 + 200, 300 + 200, 60 + 120, 360 + 320); Esc
    // closes them, empties them and asks nothing. Enter on the rule or the Total opens nothing, on
    // Ram Lal his raw stock ledger for the financial year.
    void pendingLabourByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuLabourOnPendingStock"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Labour on Pending Stock"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 4 + 2);
        QCOMPARE(gridRow(g, 6), (QStringList { "Total", "1800.00", "300.00", "900.00", "180.00", "1080.00" }));

        testsupport::clickCell(g, 1, 0);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 2, 0, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control, Qt::NoModifier);
        QVERIFY(view->frameTotals->isVisible());
        QStringList boxes;
        for (const char* name :
            { "txtBalanceBriks", "txtBalanceTiles", "txtBrikLabour", "txtTileLabour", "txtTotalLabour" }) {
            auto* box = view->findChild<QLineEdit*>(QLatin1String(name));
            boxes << (box ? box->text() : QStringLiteral("(none)"));
        }
        QCOMPARE(boxes, (QStringList { "1,000.00", "300.00", "500.00", "180.00", "680.00" }));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        for (const char* name :
            { "txtBalanceBriks", "txtBalanceTiles", "txtBrikLabour", "txtTileLabour", "txtTotalLabour" })
            QCOMPARE(view->findChild<QLineEdit*>(QLatin1String(name))->text(), QString());
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(activeView(), view);

        for (int row : { 5, 6 }) {
            toCell(view, row);
            key(Qt::Key_Return);
            QCOMPARE(activeView(), view);
        }
        toCell(view, 3);
        key(Qt::Key_Return);
        ReportView* ledger = activeView();
        QVERIFY(ledger && ledger != view);
        QCOMPARE(ledger->windowTitle(),
            QStringLiteral("Raw Stock Ledger of Pather Ram Lal Pather From 01-04-2024 To 31-03-2025"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
    }

    // The column chooser's report caption: the labour list keeps it at OK without a question,
    // titles its next load with it and reads it back on its next opening; the pather register
    // asks first and keeps its own title.
    void reportCaptionKept_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("readBack"); // into the caption box on the next opening
        QTest::newRow("agent-wise labour list") << "mnuAgentWiseLabourList" << QStringList {}
                                                << "Labour Sheet of Ramesh Agent From 01-04-2024 To 31-05-2024" << true;
        QTest::newRow("pather register") << "mnuPatherRegister"
                                         << QStringList { "Do you want to make new setting Permanent?" }
                                         << "Pather Register for Ramesh Agent" << false;
    }
    void reportCaptionKept()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, asked);
        QFETCH(QString, title);
        QFETCH(bool, readBack);
        // Every column kept shown, so the chooser opens with them ticked.
        const QString form = command == QLatin1String("mnuPatherRegister")
            ? QStringLiteral("frmViewPatherRegister")
            : QStringLiteral("frmViewAgentWiseLabourList");
        QStringList kept;
        for (int c = 0; c < (form == QLatin1String("frmViewPatherRegister") ? 10 : 6); ++c)
            kept << QString::number(c) + QStringLiteral("-1200");
        SaveOption(QStringLiteral("ColSet_") + form, kept.join(QLatin1Char(',')));
        ReportView* view = open(command);
        QVERIFY(view);
        const QString key = QStringLiteral("RptCap_") + view->objectName();
        auto forget = qScopeGuard([key] { SaveOption(key, QString()); });
        click(view->cmdOK); // "Enter ... Agent": the focus to the agent box
        script->clearRecords();
        type(QStringLiteral("Ramesh Agent"));
        clerksteps::key(Qt::Key_Return);
        typePeriod("01-04-2024", "31-05-2024");
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));

        click(view->cmdColumns);
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QTest::mouseClick(view->txtReportCaption, Qt::LeftButton);
        type(QStringLiteral("Labour Sheet"));
        if (!asked.isEmpty())
            script->answer(vbYes);
        click(view->cmdColOK);
        QCOMPARE(script->shownTexts(), asked);
        if (!asked.isEmpty())
            QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm!"));
        QVERIFY(!view->frameCols->isVisible());
        QCOMPARE(GetOption(key), QStringLiteral("Labour Sheet"));
        script->clearRecords();

        click(view->cmdFilter);
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(view->windowTitle(), title);

        click(view->cmdReturn);
        view = open(command);
        QVERIFY(view);
        if (readBack)
            QCOMPARE(view->txtReportCaption->text(), QStringLiteral("Labour Sheet"));
    }
};

TEJORA_TEST(tst_CarryingLabourByClerk)
#include "tst_CarryingLabourByClerk.moc"
