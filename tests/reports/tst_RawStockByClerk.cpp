// The raw stock views by place on the season company as a clerk holding only the right to view
// reports meets them: opened by their menu items in the real main window, the filter typed where
// the focus stands, keys sent to the focused widget, the message boxes read.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/rptCommon.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using reportsteps::click;
using reportsteps::rowsFrom;
using reportsteps::toRow;

namespace {

const QString kSeparator = QString(50, QLatin1Char('='));

}

class tst_RawStockByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    ReportView* activeView() const { return reportsteps::activeView(*main); }
    ReportView* open(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (!item)
            return nullptr;
        // An item hidden in the menu is run by its command's name, as the custom menu runs it.
        if (item->isVisible())
            item->trigger();
        else
            CommandRegistry::instance().run(command);
        testsupport::settle();
        return activeView();
    }
    // The location, then the period, typed from where the filter puts the focus.
    static void typeFilter(const QString& location, const QString& start, const QString& end)
    {
        QCOMPARE(focusName(), QStringLiteral("strLocation"));
        type(location);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(start);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        type(end);
        key(Qt::Key_Return);
    }
    QString shown() const { return script->shownTexts().join(QLatin1Char('|')); }

private slots:
    // Field North, a moulding ground the clerk has since made a stock place, keeps its season's
    // movements; Field South stays a moulding ground.
    void initTestCase()
    {
        QVERIFY(reportsteps::startSeasonForReportClerk(fx, main, script));
        objADO->CmnConection().execute(
            QStringLiteral("UPDATE LocationMaster SET strLocationFor = 'Stock' WHERE strLocationName = 'Field North'"));
    }
    // Each test starts from the views' design settings.
    void init()
    {
        for (const char* form :
            { "frmViewLocWiseStkSmry", "frmViewLocWiseRawStockLedger", "frmViewRawStorageWiseStkSmry",
                "frmViewRawStrLocWiseStkLedger", "frmViewGherWiseBharaiandNikasi", "frmViewPawaWiseBharaiandNikasi" }) {
            const QString name = QLatin1String(form);
            SaveOption(QStringLiteral("ColSet_") + name, QString());
            SaveOption(QStringLiteral("RptCap_") + name, QString());
            SaveOption(name + QStringLiteral("_chkOrientation"), QString());
        }
    }
    void cleanup()
    {
        const int unused = script->pendingAnswers();
        testsupport::unloadForms(true);
        script.reset(); // its queue goes with it
        script = std::make_unique<ui::TestScript>();
        QCOMPARE(unused, 0);
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // Field North from 03-04-2024: the bricks and tiles moulded on 02-04 (1800 / 200) stand as
    // the first row's opening; carried 1000 / 200 on 05-04 (1D), 100 bricks wasted on 22-04 (1K),
    // moulded 1900 / 100 on 10-05 (3P). Each closing is opening + IN - OUT, the grand total both
    // closings; the total row sums the IN and OUT columns alone.
    void locationLedgerByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuLocWiseRawStkLedger"));
        QVERIFY(view);
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        QVERIFY(view->chkOrientation->isChecked());
        typeFilter(QStringLiteral("Field North"), QStringLiteral("03-04-2024"), QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isVisible() && view->chkAutoRefresh->isChecked());
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Raw Stock Ledger of Location Field North From 03-04-2024 To 31-05-2024"));
        FlexGrid* g = view->fGrid;
        QList<QStringList> rows = rowsFrom(g, 2);
        for (QStringList& row : rows)
            row = row.mid(0, 10); // the voucher reference rides hidden after the grand total
        const QList<QStringList> expected {
            { "05/04/2024", "1800", "0", "1000", "800", "200", "0", "200", "0", "800" },
            { "22/04/2024", "800", "0", "100", "700", "0", "0", "0", "0", "700" },
            { "10/05/2024", "700", "1900", "0", "2600", "0", "100", "0", "100", "2700" },
            QStringList(10, kSeparator),
            { "Total", "", "1900", "1100", "", "", "100", "200", "", "" },
        };
        QCOMPARE(rows, expected);

        // Enter on the carrying row opens carrying voucher 1; Esc then asks before closing.
        toRow(view, 2);
        key(Qt::Key_Return);
        auto* carrying = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QStringLiteral("frmKachiDhuhai")));
        QVERIFY(carrying);
        QCOMPARE(carrying->keys, QStringList { QStringLiteral("1") });
    }

    // Shed One from 10-04-2024: the 1000 / 200 carried in on 05-04 stand as the opening of the
    // one movement in the period, the 2500 bricks loaded into the kiln on 26-04 (1B).
    void shedLedgerByKeys()
    {
        ReportView* view = open(QStringLiteral("mnRawStorageLocationWiseStkLedger"));
        QVERIFY(view);
        QVERIFY(!view->chkOrientation->isChecked());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        typeFilter(QStringLiteral("Shed One"), QStringLiteral("10-04-2024"), QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QVERIFY(view->chkAutoRefresh->isVisible() && view->chkAutoRefresh->isChecked());
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Raw Storage Location Wise Stock Ledger (%1 From 10-04-2024 To 31-05-2024)")
                .arg(view->findChild<QWidget*>(QStringLiteral("strLocation"))->property("Text").toString()));
        const QList<QStringList> expected {
            { "26/04/2024", "1B", "1000", "0", "2500", "-1500", "200", "0", "0", "200" },
            QStringList(10, kSeparator),
            { "Total", "", "", "0", "2500", "", "", "0", "0", "" },
        };
        QCOMPARE(rowsFrom(view->fGrid, 1), expected);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));

        // "Voucher No" ticked in the chooser shows 1500 twips wide; OK keeps the setting and the
        // caption without a question, and the next opening shows them again.
        QCOMPARE(view->fGrid->colWidth(1), 0);
        click(view->cmdColumns);
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        for (int i = 0; i < 10; ++i) {
            view->lstCols->setCurrentRow(i);
            if (view->lstCols->item(i)->checkState() != Qt::Checked)
                key(Qt::Key_Space);
        }
        click(view->cmdColOK);
        QCOMPARE(script->shownTexts(), QStringList {});
        QCOMPARE(view->fGrid->colWidth(1), 1500);
        const QString setting = GetOption(QStringLiteral("ColSet_frmViewRawStrLocWiseStkLedger"), true);
        QVERIFY2(setting.split(QLatin1Char(',')).value(1) == QLatin1String("1-1500"), qPrintable(setting));
        click(view->cmdReturn);
        view = open(QStringLiteral("mnRawStorageLocationWiseStkLedger"));
        QVERIFY(view);
        typeFilter(QStringLiteral("Shed One"), QStringLiteral("10-04-2024"), QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        QCOMPARE(view->fGrid->colWidth(1), 1500);
    }

    // The gher view's chooser opens with every column unticked; OK with nothing ticked keeps it
    // open and stores nothing; columns 0, 1 and 7 ticked by Space and a caption typed after Enter
    // are stored without a question, and the next load's caption starts with the report caption.
    // Esc with the chooser open asks at once; "Landscape Printing" is kept for the next opening.
    void gherChooserByKeys()
    {
        const QString form = QStringLiteral("frmViewGherWiseBharaiandNikasi");
        ReportView* view = open(QStringLiteral("mnuGherWiseBharaiNikasi"));
        QVERIFY(view);
        click(view->cmdColumns);
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QCOMPARE(view->lstCols->count(), 8);
        for (int i = 0; i < 8; ++i)
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Unchecked);
        click(view->cmdColOK);
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(GetOption(QStringLiteral("ColSet_") + form, true), QString());
        for (int i : { 0, 1, 7 }) {
            view->lstCols->setFocus();
            view->lstCols->setCurrentRow(i);
            key(Qt::Key_Space);
        }
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtReportCaption"));
        type(QStringLiteral("Gher Report"));
        click(view->cmdColOK);
        QCOMPARE(script->shownTexts(), QStringList {});
        QVERIFY(!view->frameCols->isVisible());
        QStringList entries = GetOption(QStringLiteral("ColSet_") + form, true).split(QLatin1Char(','));
        QCOMPARE(entries.size(), 8);
        for (int c = 0; c < 8; ++c)
            QCOMPARE(entries.at(c) == QStringLiteral("%1-0").arg(c), c >= 2 && c <= 6);
        QCOMPARE(GetOption(QStringLiteral("RptCap_") + form, true), QStringLiteral("Gher Report"));

        QVERIFY(view->frameFilter->isVisible()); // still open from the opening
        click(view->findChild<QWidget*>(QStringLiteral("datStartDate")));
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("15-06-2024"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(view->windowTitle(), QStringLiteral("Gher Report From 01-04-2024 To 15-06-2024"));
        click(view->cmdColumns);
        QList<int> ticked;
        for (int i = 0; i < view->lstCols->count(); ++i)
            if (view->lstCols->item(i)->checkState() == Qt::Checked)
                ticked << i;
        QCOMPARE(ticked, (QList<int> { 0, 1, 7 }));
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QVERIFY(ui::FormRegistry::find(form));
        script->clearRecords();

        QVERIFY(!view->chkOrientation->isChecked());
        click(view->chkOrientation);
        QCOMPARE(GetOption(form + QStringLiteral("_chkOrientation"), true), QStringLiteral("1"));
        click(view->cmdReturn);
        view = open(QStringLiteral("mnuGherWiseBharaiNikasi"));
        QVERIFY(view);
        QVERIFY(view->chkOrientation->isChecked());
        QCOMPARE(view->txtReportCaption->text(), QStringLiteral("Gher Report"));
    }

    // Before the first loading of the kiln (26-04) no gher has a line: the separator row and a
    // total of 0.00 in each figure column; Enter on either opens nothing, as before any load.
    void gherViewOfAnEmptyPeriod()
    {
        ReportView* view = open(QStringLiteral("mnuGherWiseBharaiNikasi"));
        QVERIFY(view);
        // Before the first load Enter on the grid opens nothing either.
        click(view->cmdCancel);
        testsupport::clickCell(view->fGrid, 1, 0);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_Return);
        QCOMPARE(activeView(), view);
        click(view->cmdFilter);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("20-04-2024"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QStringList total(8, QStringLiteral("0.00"));
        total[0] = QStringLiteral("Total");
        QCOMPARE(rowsFrom(view->fGrid, 1), (QList<QStringList> { QStringList(8, kSeparator), total }));
        for (int row : { 1, 2 }) {
            toRow(view, row);
            key(Qt::Key_Return);
            QCOMPARE(activeView(), view);
        }
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewPawaWiseBharaiandNikasi")));
    }

    // Enter on a gher of the gher view hands its period and the one condition over to the pawa
    // view; a second hand-over replaces the first. Enter on a pawa row opens nothing, and Remove
    // Filter with OK shows every gher under a title without its Where part.
    void pawaViewHandedOverAndUnfiltered()
    {
        ReportView* gher = open(QStringLiteral("mnuGherWiseBharaiNikasi"));
        QVERIFY(gher);
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("15-06-2024"));
        key(Qt::Key_Return);
        click(gher->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        const QString period = QStringLiteral("Pawa Wise Bharai and Nikasi From 01-04-2024 To 15-06-2024");
        ReportView* pawa = nullptr;
        for (int row : { 1, 2 }) {
            main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(gher->parentWidget()));
            testsupport::settle();
            gher->fGrid->setFocus();
            toRow(gher, row);
            const QString name = gher->fGrid->textMatrix(row, 0);
            key(Qt::Key_Return);
            pawa = activeView();
            QVERIFY(pawa && pawa != gher);
            QCOMPARE(pawa->windowTitle(), period + QStringLiteral(" Where Gher No = ") + name);
            FlexGrid* rows = pawa->fGrid;
            for (int r = 1; r < rows->rows() - 2; ++r)
                QCOMPARE(rows->textMatrix(r, 0), name);
        }
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        // Shed Two has no pawa line: the separator and a total of 0.00; one condition is left.
        const QStringList sep(5, kSeparator);
        QCOMPARE(rowsFrom(pawa->fGrid, 1), (QList<QStringList> { sep, { "Total", "", "0.00", "0.00", "0.00" } }));
        auto* conditions = pawa->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        QVERIFY(conditions);
        QCOMPARE(conditions->rows(), conditions->fixedRows() + 1);
        QCOMPARE(gridRow(conditions, conditions->fixedRows()),
            (QStringList { "Gher No", "strGherNo", "=", "Shed Two", "And" }));
        toRow(pawa, 1);
        key(Qt::Key_Return);
        QCOMPARE(activeView(), pawa);

        click(pawa->cmdFilter);
        click(pawa->findChild<QPushButton*>(QStringLiteral("cmdRemoveFilter")));
        click(pawa->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(pawa->windowTitle(), period);
        // The one pawa line of the period: Shed One, Double, 4000 loaded on 03-06, 2000 unloaded.
        QCOMPARE(rowsFrom(pawa->fGrid, 1),
            (QList<QStringList> { { "Shed One", "Double", "4000", "2000", "2000" }, sep,
                { "Total", "", "4000.00", "2000.00", "2000.00" } }));

        // Widths set by Auto Fit come back at the next opening.
        QList<int> given, fitted;
        for (int c = 0; c < 5; ++c)
            given << pawa->fGrid->colWidth(c);
        click(pawa->cmdAutoFit);
        for (int c = 0; c < 5; ++c)
            fitted << pawa->fGrid->colWidth(c);
        QVERIFY(fitted != given);
        click(pawa->cmdReturn);
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewPawaWiseBharaiandNikasi")));
        main->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(gher->parentWidget()));
        testsupport::settle();
        gher->fGrid->setFocus();
        toRow(gher, 1);
        key(Qt::Key_Return);
        pawa = activeView();
        QVERIFY(pawa && pawa != gher);
        QList<int> reopened;
        for (int c = 0; c < 5; ++c)
            reopened << pawa->fGrid->colWidth(c);
        QCOMPARE(reopened, fitted);

        // "Landscape Printing" is kept under the view's own key.
        QVERIFY(!pawa->chkOrientation->isChecked());
        click(pawa->chkOrientation);
        QCOMPARE(GetOption(QStringLiteral("frmViewPawaWiseBharaiandNikasi_chkOrientation"), true), QStringLiteral("1"));
    }

    // Enter on the pather summary's "Pamayash" row opens the measurement detail for the same
    // period, loaded, the focus in its grid on the first data row; there Enter opens nothing. The
    // season's blocks: 05-04 (no pamayash) stands outside; 22-04 (100 bricks) opens the block
    // that takes 03-06 and 05-06 too.
    void measurementDetailFromThePatherSummary()
    {
        ReportView* pathers = open(QStringLiteral("mnuPatherWiseRawStockSmry"));
        QVERIFY(pathers);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("15-06-2024"));
        key(Qt::Key_Return);
        click(pathers->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        int row = -1;
        for (int r = pathers->fGrid->fixedRows(); r < pathers->fGrid->rows() - 2; ++r)
            if (pathers->fGrid->textMatrix(r, 0) == QLatin1String("Pamayash"))
                row = r;
        QVERIFY(row > 0);
        toRow(pathers, row);
        key(Qt::Key_Return);
        ReportView* detail = activeView();
        QVERIFY(detail && detail != pathers);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(detail->objectName(), QStringLiteral("frmViewPamayashandBharaiDetail"));
        QCOMPARE(detail->windowTitle(), QStringLiteral("Pamayash and Bharai Detail From 01-04-2024 To 15-06-2024"));
        QVERIFY(!detail->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = detail->fGrid;
        QCOMPARE(QPoint(g->col(), g->row()), QPoint(0, 2));
        QCOMPARE(gridRow(g, g->rows() - 1),
            (QStringList { "Grand Total", "100", "0", "100", "3000", "200", "3200", "-2900", "-200", "-3100" }));
        key(Qt::Key_Return);
        QCOMPARE(activeView(), detail);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));

        // The page print heads each column with the top heading row alone.
        script->answerInput(QStringLiteral("1"));
        click(detail->cmdPreview);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        rptCommon& rpt = rptCommon::shared();
        QStringList printed;
        for (int i = 0; i < 5; ++i)
            printed << rpt.label(QStringLiteral("lblPH_%1").arg(i))->caption();
        QCOMPARE(printed, (QStringList { "Date", "Pamayash", "Pamayash", "Pamayash", "Dhuhai" }));

        // The text page too: one heading line of the top row between the two rules.
        script->answerInput(QStringLiteral("3"));
        click(detail->cmdPreview);
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QList<int> rules;
        for (int i = 0; i < lines.size() && rules.size() < 2; ++i)
            if (lines.at(i).trimmed().startsWith("-----"))
                rules << i;
        QCOMPARE(rules.size(), 2);
        QCOMPARE(rules.at(1) - rules.at(0), 2);
        // Each heading centred in its text column and cut to its width.
        const QStringList cells = QString::fromLatin1(lines.at(rules.at(0) + 1)).split(QLatin1Char('|'));
        const QStringList headings { "Date", "Pamayash", "Pamayash", "Pamayash", "Dhuhai" };
        QVERIFY(cells.size() > headings.size());
        for (int k = 0; k < headings.size(); ++k) {
            const QString cell = cells.at(k).trimmed();
            QVERIFY2(!cell.isEmpty() && headings.at(k).startsWith(cell), qPrintable(cells.at(k)));
        }
    }

    // The text page prints the figures with two decimals and a zero as a blank; the ledger's
    // bricks opening as the grid shows it (Field North from 03-04-2024, the carrying of 05-04:
    // 1800 opening, 1000 out, 800 left; tiles 200 opening, 200 out). The summary's Field North
    // over the year: in 3700 / 300, out 2900 / 300, left 800 bricks.
    void textPageFigures_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QString>("rowKey");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("location ledger") << "mnuLocWiseRawStkLedger"
                                         << QStringList { "Field North", "03-04-2024", "31-05-2024" } << "05/04/2024"
                                         << QStringList { "05/04/2024", "1800", "", "1000.00", "800.00", "200.00", "",
                                                "200.00", "", "800.00" };
        QTest::newRow("location summary")
            << "mnuLocWiseRawStkSmry" << QStringList {} << "Field North"
            << QStringList { "Field North", "", "3700.00", "2900.00", "800.00", "", "300.00", "300.00", "", "800.00" };
    }
    void textPageFigures()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, filter);
        QFETCH(QString, rowKey);
        QFETCH(QStringList, cells);
        ReportView* view = open(command);
        QVERIFY(view);
        if (!filter.isEmpty()) {
            typeFilter(filter.at(0), filter.at(1), filter.at(2));
            click(view->cmdOK);
        }
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        script->answerInput(QStringLiteral("3"));
        click(view->cmdPreview);
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QStringList printed;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.contains(rowKey.toLatin1())) {
                for (const QString& cell : QString::fromLatin1(line).split(QLatin1Char('|')))
                    printed << cell.trimmed();
                break;
            }
        QCOMPARE(printed.mid(0, 10), cells);
    }

    // The location summary's stored setting counts only as zero or not zero: the columns it
    // names with a width show at the width the view gives them, the others are hidden. OK with
    // nothing ticked leaves the chooser open and the grid as it was; the next resize shows
    // every column again.
    void locationSummaryShowsWhatTheSettingNames()
    {
        ReportView* view = open(QStringLiteral("mnuLocWiseRawStkSmry"));
        QVERIFY(view);
        QList<int> given;
        for (int c = 0; c < 10; ++c)
            given << view->fGrid->colWidth(c);
        click(view->cmdReturn);
        SaveOption(QStringLiteral("ColSet_frmViewLocWiseStkSmry"),
            QStringLiteral("0-500,1-0,2-0,3-0,4-500,5-0,6-0,7-0,8-500,9-500"));

        view = open(QStringLiteral("mnuLocWiseRawStkSmry"));
        QVERIFY(view);
        QList<int> shown, expected;
        for (int c = 0; c < 10; ++c) {
            shown << view->fGrid->colWidth(c);
            expected << (c == 0 || c == 4 || c == 8 || c == 9 ? given.at(c) : 0);
        }
        QCOMPARE(shown, expected);

        click(view->cmdColumns);
        for (int i = 0; i < view->lstCols->count(); ++i)
            if (view->lstCols->item(i)->checkState() == Qt::Checked) {
                view->lstCols->setCurrentRow(i);
                key(Qt::Key_Space);
            }
        click(view->cmdColOK);
        QCOMPARE(script->shownTexts(), QStringList {});
        QVERIFY(view->frameCols->isVisible());
        for (int c = 0; c < 10; ++c)
            QCOMPARE(view->fGrid->colWidth(c), expected.at(c));
        QWidget* frame = view->parentWidget();
        frame->resize(frame->width() - 40, frame->height());
        testsupport::settle();
        QVERIFY(!view->frameCols->isVisible());
        for (int c = 0; c < 10; ++c)
            QVERIFY2(view->fGrid->colWidth(c) > 0, qPrintable(QString::number(c)));
    }

    // The shed summary opens with no column ticked though all show; OK then changes nothing and
    // leaves the chooser open. Closing keeps all nine widths, so the next opening ticks them all;
    // "Landscape Printing" is unticked at each opening.
    void shedSummaryKeepsItsWidthsOnClosing()
    {
        ReportView* view = open(QStringLiteral("mnuRawStroageLocationWiseStkSmry"));
        QVERIFY(view);
        QVERIFY(!view->chkOrientation->isChecked());
        click(view->cmdColumns);
        QCOMPARE(view->lstCols->count(), 9);
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Unchecked);
            QVERIFY(view->fGrid->colWidth(i) > 0);
        }
        click(view->cmdColOK);
        QCOMPARE(script->shownTexts(), QStringList {});
        QVERIFY(view->frameCols->isVisible());
        click(view->chkOrientation);
        QList<int> widths;
        for (int c = 0; c < 9; ++c)
            widths << view->fGrid->colWidth(c);
        click(view->cmdReturn);
        const QStringList entries
            = GetOption(QStringLiteral("ColSet_frmViewRawStorageWiseStkSmry"), true).split(QLatin1Char(','));
        QCOMPARE(entries.size(), 9);
        for (int c = 0; c < 9; ++c)
            QCOMPARE(entries.at(c), QStringLiteral("%1-%2").arg(c).arg(widths.at(c)));

        view = open(QStringLiteral("mnuRawStroageLocationWiseStkSmry"));
        QVERIFY(view);
        QVERIFY(!view->chkOrientation->isChecked());
        click(view->cmdColumns);
        for (int i = 0; i < 9; ++i)
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Checked);
    }

    // With a range total and the find box both open, Esc closes the find box, then the totals
    // (emptying their boxes), then asks to close the view.
    void escClosesFindThenTotalsThenAsks_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("filter"); // the place (if any), start and end
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("location ledger") << "mnuLocWiseRawStkLedger"
                                         << QStringList { "Field North", "01-04-2024", "31-05-2024" } << 2 << 3;
        QTest::newRow("shed ledger") << "mnRawStorageLocationWiseStkLedger"
                                     << QStringList { "Shed One", "10-04-2024", "31-05-2024" } << 1 << 1;
        QTest::newRow("shed summary") << "mnuRawStroageLocationWiseStkSmry" << QStringList {} << 2 << 1;
        QTest::newRow("gher view") << "mnuGherWiseBharaiNikasi" << QStringList { "01-04-2024", "15-06-2024" } << 1 << 2;
    }
    void escClosesFindThenTotalsThenAsks()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, filter);
        QFETCH(int, first);
        QFETCH(int, last);
        ReportView* view = open(command);
        QVERIFY(view);
        if (filter.size() == 3)
            typeFilter(filter.at(0), filter.at(1), filter.at(2));
        if (filter.size() == 2) {
            type(filter.at(0));
            key(Qt::Key_Return);
            type(filter.at(1));
            key(Qt::Key_Return);
        }
        if (!filter.isEmpty())
            click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        FlexGrid* g = view->fGrid;
        testsupport::clickCell(g, first, 2);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, last, 2, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        QVERIFY(view->frameTotals->isVisible());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        QVERIFY(view->frameTotals->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        for (const QLineEdit* box : view->totalBoxes)
            QCOMPARE(box->text(), QString());
        QCOMPARE(script->shownTexts(), QStringList {});
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
    }

    // A movement on the first or the last day of the period is shown (the 26-04 loading from
    // Shed One after its 1000 / 200 carried in).
    void shedLedgerTakesBothBoundDays_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::newRow("first day") << "26-04-2024"
                                   << "31-05-2024";
        QTest::newRow("last day") << "10-04-2024"
                                  << "26-04-2024";
    }
    void shedLedgerTakesBothBoundDays()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        ReportView* view = open(QStringLiteral("mnRawStorageLocationWiseStkLedger"));
        QVERIFY(view);
        typeFilter(QStringLiteral("Shed One"), start, end);
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(gridRow(view->fGrid, 1),
            (QStringList { "26/04/2024", "1B", "1000", "0", "2500", "-1500", "200", "0", "0", "200" }));
        QCOMPARE(view->fGrid->rows(), 4);
    }

    // The location list offers the stock places alone: a moulding ground or a raw-storage shed
    // typed there is not taken. Filter after a load brings the filter back with the focus on the
    // location.
    void locationListHoldsTheStockPlaces_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("moulding ground") << "Field South";
        QTest::newRow("raw-storage shed") << "Shed One";
    }
    void locationListHoldsTheStockPlaces()
    {
        QFETCH(QString, place);
        ReportView* view = open(QStringLiteral("mnuLocWiseRawStkLedger"));
        QVERIFY(view);
        auto* list = view->findChild<Pikro*>(QStringLiteral("strLocation"));
        QVERIFY(list);
        QStringList offered;
        for (int r = 0; r < list->rows(); ++r)
            offered << list->textMatrix(r, 0);
        QCOMPARE(offered, QStringList { QStringLiteral("Field North") });
        QCOMPARE(focusName(), QStringLiteral("strLocation"));
        type(place);
        QCOMPARE(script->shown().size(), 0); // told when the clerk commits it
        key(Qt::Key_Return);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Not in the List"));
        QCOMPARE(focusName(), QStringLiteral("strLocation"));
        QCOMPARE(list->property("Text").toString(), QString());
        script->clearRecords();

        typeFilter(QStringLiteral("Field North"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QVERIFY(!view->frameFilter->isVisible());
        click(view->cmdFilter);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strLocation"));
        click(view->cmdCancel);
        QVERIFY(!view->frameFilter->isVisible());
    }

    // A clerk without the right to view reports, running a raw stock command (as the custom menu
    // runs even the hidden ones), is told so and gets no window.
    void rawStockCommandsNeedTheReportsRight_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::newRow("location summary") << "mnuLocWiseRawStkSmry"
                                          << "frmViewLocWiseStkSmry";
        QTest::newRow("location ledger") << "mnuLocWiseRawStkLedger"
                                         << "frmViewLocWiseRawStockLedger";
        QTest::newRow("shed summary") << "mnuRawStroageLocationWiseStkSmry"
                                      << "frmViewRawStorageWiseStkSmry";
        QTest::newRow("shed ledger") << "mnRawStorageLocationWiseStkLedger"
                                     << "frmViewRawStrLocWiseStkLedger";
    }
    void rawStockCommandsNeedTheReportsRight()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports", false } });
        const auto back = qScopeGuard([] { testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } }); });
        QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Refused);
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Clerk is not authorized to use this option.") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Information!"));
        QCOMPARE(script->shown().at(0).icon, int(vbInformation));
        QVERIFY(!ui::FormRegistry::find(form));
    }

    // A shed summary column unticked stays hidden after closing and opening again; ticked then,
    // it comes back 1500 twips wide, its remembered width being 0.
    void shedSummaryColumnHiddenAndTickedAgain()
    {
        ReportView* view = open(QStringLiteral("mnuRawStroageLocationWiseStkSmry"));
        QVERIFY(view);
        click(view->cmdColumns);
        for (int i = 0; i < 9; ++i)
            if (i != 2) {
                view->lstCols->setCurrentRow(i);
                key(Qt::Key_Space);
            }
        click(view->cmdColOK);
        QCOMPARE(view->fGrid->colWidth(2), 0);
        click(view->cmdReturn);

        view = open(QStringLiteral("mnuRawStroageLocationWiseStkSmry"));
        QVERIFY(view);
        QCOMPARE(view->fGrid->colWidth(2), 0);
        click(view->cmdColumns);
        QCOMPARE(view->lstCols->item(2)->checkState(), Qt::Unchecked);
        QCOMPARE(view->lstCols->item(3)->checkState(), Qt::Checked);
        view->lstCols->setCurrentRow(2);
        key(Qt::Key_Space);
        click(view->cmdColOK);
        QCOMPARE(script->shownTexts(), QStringList {});
        QCOMPARE(view->fGrid->colWidth(2), 1500);
    }

    // Widths set by Auto Fit in the shed summary are kept when the window is closed and shown at
    // the next opening.
    void shedSummaryKeepsAutoFitWidthsOnClosing()
    {
        ReportView* view = open(QStringLiteral("mnuRawStroageLocationWiseStkSmry"));
        QVERIFY(view);
        QList<int> given, fitted, reopened;
        for (int c = 0; c < 9; ++c)
            given << view->fGrid->colWidth(c);
        click(view->cmdAutoFit);
        for (int c = 0; c < 9; ++c)
            fitted << view->fGrid->colWidth(c);
        QVERIFY(fitted != given);
        click(view->cmdReturn);
        view = open(QStringLiteral("mnuRawStroageLocationWiseStkSmry"));
        QVERIFY(view);
        for (int c = 0; c < 9; ++c)
            reopened << view->fGrid->colWidth(c);
        QCOMPARE(reopened, fitted);
    }

    // No to the location summary's question keeps neither the setting nor the caption.
    void locationSummaryAnsweredNoStoresNothing()
    {
        ReportView* view = open(QStringLiteral("mnuLocWiseRawStkSmry"));
        QVERIFY(view);
        click(view->cmdColumns);
        key(Qt::Key_Space);
        view->txtReportCaption->setFocus();
        type(QStringLiteral("Raw Stock 2024-25"));
        script->answer(vbNo);
        click(view->cmdColOK);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to make new setting Permanent?") });
        QCOMPARE(GetOption(QStringLiteral("ColSet_frmViewLocWiseStkSmry"), true), QString());
        QCOMPARE(GetOption(QStringLiteral("RptCap_frmViewLocWiseStkSmry"), true), QString());
    }

    // OK refused by the filter check: each message under "Error!", nothing loaded, the focus
    // back on the location.
    void ledgerFilterRefusals_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        for (const char* command : { "mnuLocWiseRawStkLedger", "mnRawStorageLocationWiseStkLedger" }) {
            const QString place = QLatin1String(command).startsWith(QLatin1String("mnu")) ? "Field North" : "Shed One";
            QTest::addRow("%s, no location", command) << command << ""
                                                      << "01-04-2024"
                                                      << "31-05-2024"
                                                      << "Enter Location";
            QTest::addRow("%s, end before start", command) << command << place << "31-05-2024"
                                                           << "01-04-2024"
                                                           << "End Date cannot be less than Start Date.";
        }
    }
    void ledgerFilterRefusals()
    {
        QFETCH(QString, command);
        QFETCH(QString, location);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        ReportView* view = open(command);
        QVERIFY(view);
        const QString caption = view->windowTitle();
        typeFilter(location, start, end);
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strLocation"));
        QCOMPARE(view->windowTitle(), caption);
    }

    // A period without a movement: the heading, the row of "=" and the total row with 0 under
    // the four IN and OUT columns; the opening (Field North's 2600 / 100) stands nowhere.
    void locationLedgerOfAnEmptyPeriod()
    {
        ReportView* view = open(QStringLiteral("mnuLocWiseRawStkLedger"));
        QVERIFY(view);
        typeFilter(QStringLiteral("Field North"), QStringLiteral("15-05-2024"), QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QList<QStringList> rows = rowsFrom(view->fGrid, 2);
        for (QStringList& row : rows)
            row = row.mid(0, 10);
        QCOMPARE(rows,
            (QList<QStringList> { QStringList(10, kSeparator), { "Total", "", "0", "0", "", "", "0", "0", "", "" } }));
    }

    // Enter on a summary's place row opens its ledger for the financial year, loaded; on the
    // separator and the total row it opens nothing.
    void summaryEnterOpensTheLedgerOfTheRow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("ledgerTitle"); // empty: nothing opens
        // The summary hands the year over as its dates; the ledger's date boxes show them in
        // their own form, and its title takes them as they stand there.
        QTest::newRow("location row") << "mnuLocWiseRawStkSmry" << 2
                                      << "Raw Stock Ledger of Location Field North From 01-04-2024 To 31-03-2025";
        QTest::newRow("location separator") << "mnuLocWiseRawStkSmry" << 3 << "";
        QTest::newRow("location total") << "mnuLocWiseRawStkSmry" << 4 << "";
        QTest::newRow("shed row") << "mnuRawStroageLocationWiseStkSmry" << 1
                                  << "Raw Storage Location Wise Stock Ledger (Shed One From 01-04-2024 To 31-03-2025)";
        QTest::newRow("shed separator") << "mnuRawStroageLocationWiseStkSmry" << 3 << "";
        QTest::newRow("shed total") << "mnuRawStroageLocationWiseStkSmry" << 4 << "";
    }
    void summaryEnterOpensTheLedgerOfTheRow()
    {
        QFETCH(QString, command);
        QFETCH(int, row);
        QFETCH(QString, ledgerTitle);
        ReportView* view = open(command);
        QVERIFY(view);
        toRow(view, row);
        key(Qt::Key_Return);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        ReportView* now = activeView();
        if (ledgerTitle.isEmpty()) {
            QCOMPARE(now, view);
            return;
        }
        QVERIFY(now && now != view);
        QCOMPARE(now->windowTitle(), ledgerTitle);
        QVERIFY(!now->frameFilter->isVisible());
    }

    // A shed whose nick name is not its name: the summary lists it as "S2" (first, by nick name),
    // and Enter or a double click on its row opens Shed Two's ledger for the year, the list keeping
    // the text handed over. Shed Two: 1000 bricks carried in on 22-04, 1500 loaded on 12-05, 200
    // bricks and 100 tiles carried in on 03-06, 100 tiles loaded on 08-06; no opening stock.
    void summaryOpensTheLedgerOfANickNamedShed_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("Enter") << false;
        QTest::newRow("double click") << true;
    }
    void summaryOpensTheLedgerOfANickNamedShed()
    {
        QFETCH(bool, byDoubleClick);
        const auto setNick = [](const QVariant& nick) {
            objADO->CmnConection().execute(
                QStringLiteral("UPDATE LocationMaster SET strNickName = ? WHERE strLocationName = 'Shed Two'"),
                { nick });
        };
        setNick(QStringLiteral("S2"));
        const auto restore = qScopeGuard([&setNick] { setNick(QVariant()); });
        ReportView* summary = open(QStringLiteral("mnuRawStroageLocationWiseStkSmry"));
        QVERIFY(summary);
        QCOMPARE(summary->fGrid->textMatrix(1, 0), QStringLiteral("S2"));
        if (byDoubleClick) {
            FlexGrid* g = summary->fGrid;
            testsupport::clickCell(g, 1, 0);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, 0).center());
            testsupport::settle();
        } else {
            toRow(summary, 1);
            key(Qt::Key_Return);
        }
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        ReportView* ledger = activeView();
        QVERIFY(ledger && ledger != summary);
        QCOMPARE(ledger->windowTitle(),
            QStringLiteral("Raw Storage Location Wise Stock Ledger (S2 From 01-04-2024 To 31-03-2025)"));
        QCOMPARE(ledger->findChild<QWidget*>(QStringLiteral("strLocation"))->property("Text").toString(),
            QStringLiteral("S2"));
        QVERIFY(!ledger->frameFilter->isVisible());
        // The voucher column (hidden) left out: date, then bricks and tiles opening, in, out, balance.
        QList<QStringList> rows = rowsFrom(ledger->fGrid, 1);
        for (QStringList& row : rows)
            row.removeAt(1);
        const QList<QStringList> expected {
            { "22/04/2024", "0", "1000", "0", "1000", "0", "0", "0", "0" },
            { "12/05/2024", "1000", "0", "1500", "-500", "0", "0", "0", "0" },
            { "03/06/2024", "-500", "200", "0", "-300", "0", "100", "0", "100" },
            { "08/06/2024", "-300", "0", "0", "-300", "100", "0", "100", "0" },
            QStringList(9, kSeparator),
            { "Total", "", "1200", "1500", "", "", "100", "100", "" },
        };
        QCOMPARE(rows, expected);
    }

    // A report caption typed into a summary's column chooser is kept for the next opening, but
    // the window and its prints keep the built-in title; the location summary asks first.
    void summaryKeepsItsTitleWhateverTheCaption_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("asks");
        QTest::newRow("locations") << "mnuLocWiseRawStkSmry"
                                   << "Location Wise Raw Stock Summary" << true;
        QTest::newRow("sheds") << "mnuRawStroageLocationWiseStkSmry"
                               << "Raw Storage Location Wise Stock Summary" << false;
    }
    void summaryKeepsItsTitleWhateverTheCaption()
    {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(bool, asks);
        ReportView* view = open(command);
        QVERIFY(view);
        click(view->cmdColumns);
        QVERIFY(view->frameCols->isVisible());
        // Nothing is ticked without a stored setting: the first column ticked by Space.
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        key(Qt::Key_Space);
        view->txtReportCaption->selectAll();
        QTest::keyClicks(view->txtReportCaption, QStringLiteral("Raw Stock 2024-25"));
        if (asks)
            script->answer(vbYes);
        click(view->cmdColOK);
        QCOMPARE(script->shownTexts(),
            asks ? QStringList { QStringLiteral("Do you want to make new setting Permanent?") } : QStringList {});
        if (asks)
            QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm!"));
        const QString form = view->objectName();
        click(view->cmdReturn);
        QVERIFY(!ui::FormRegistry::find(form));

        view = open(command);
        QVERIFY(view);
        QCOMPARE(view->txtReportCaption->text(), QStringLiteral("Raw Stock 2024-25"));
        QCOMPARE(view->windowTitle(), title);
        QCOMPARE(view->strReportTitle, title);
    }

    // The summary has one row per stock place: Field North over the year (moulded 3700 / 300;
    // carried 1000 / 200 on 05-04, 800 / 100 on 03-06 and 1000 bricks on 05-06, 100 bricks
    // wasted on 22-04: out 2900 / 300), the moulding ground Field South none; the total row
    // is that one row.
    void locationSummaryHoldsTheStockPlaces()
    {
        ReportView* view = open(QStringLiteral("mnuLocWiseRawStkSmry"));
        QVERIFY(view);
        const QList<QStringList> expected {
            { "Field North", "0", "3700", "2900", "800", "0", "300", "300", "0", "800" },
            QStringList(10, kSeparator),
            { "Total", "0", "3700", "2900", "800", "0", "300", "300", "0", "800" },
        };
        QCOMPARE(rowsFrom(view->fGrid, 2), expected);
    }

    // Both location views name each column in the find list and the column chooser by its two
    // heading rows joined by a blank, ten entries; the ledger's voucher reference is in neither,
    // and a chooser with every entry ticked keeps it hidden.
    void locationViewsNameColumnsByBothHeadingRows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("first");
        QTest::newRow("ledger") << "mnuLocWiseRawStkLedger"
                                << "Date ";
        QTest::newRow("summary") << "mnuLocWiseRawStkSmry"
                                 << "Location Name ";
    }
    void locationViewsNameColumnsByBothHeadingRows()
    {
        QFETCH(QString, command);
        QFETCH(QString, first);
        ReportView* view = open(command);
        QVERIFY(view);
        if (view->frameFilter->isVisible()) {
            typeFilter(QStringLiteral("Field North"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
            click(view->cmdOK);
            QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        }
        const QStringList names { first, "Bricks Opening", "Bricks IN", "Bricks OUT", "Bricks Closing",
            "Tiles Opening", "Tiles IN", "Tiles OUT", "Tiles Closing", "Grand Total " };
        QStringList found, chooser;
        for (int i = 0; i < view->lstFind->count(); ++i)
            found << view->lstFind->itemText(i);
        for (int i = 0; i < view->lstCols->count(); ++i)
            chooser << view->lstCols->item(i)->text();
        QCOMPARE(found, names);
        QCOMPARE(chooser, names);

        click(view->cmdColumns);
        for (int i = 0; i < view->lstCols->count(); ++i) {
            view->lstCols->setCurrentRow(i);
            if (view->lstCols->item(i)->checkState() != Qt::Checked)
                key(Qt::Key_Space);
        }
        script->answer(vbNo);
        click(view->cmdColOK);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to make new setting Permanent?") });
        for (int c = 0; c < 10; ++c)
            QVERIFY2(view->fGrid->colWidth(c) > 0, qPrintable(QString::number(c)));
        for (int c = 10; c < view->fGrid->cols(); ++c)
            QCOMPARE(view->fGrid->colWidth(c), 0);
    }

    // Esc with the location summary's column chooser open asks to close the view at once.
    void summaryEscWithTheChooserOpenAsks()
    {
        ReportView* view = open(QStringLiteral("mnuLocWiseRawStkSmry"));
        QVERIFY(view);
        click(view->cmdColumns);
        QVERIFY(view->frameCols->isVisible());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmViewLocWiseStkSmry")));
    }
};

TEJORA_TEST(tst_RawStockByClerk)
#include "tst_RawStockByClerk.moc"
