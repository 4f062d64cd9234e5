// The kiln registers and the chakka-wise stock summary on the season company as a clerk with the
// right to view reports meets them: each opened by its command in the real main window, the
// period typed where the focus is, keys sent to the focused widget, the real questions answered.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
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
using reportsteps::toRow;
using Rows = QList<QStringList>;

class tst_KilnViewsByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    ReportView* activeView() const { return reportsteps::activeView(*main); }
    // The view its command opens; the hidden items run their command as the Custom Menu does.
    ReportView* open(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (item && item->isVisible()) {
            if (!item->isEnabled())
                return nullptr;
            item->trigger();
        } else if (CommandRegistry::instance().run(command) != CommandRegistry::Result::Ran) {
            return nullptr;
        }
        testsupport::settle();
        return activeView();
    }
    static void typeInFocus(const char* text)
    {
        type(QLatin1String(text));
        key(Qt::Key_Return);
    }
    // A row's look, read from its first cell without moving the row mark.
    static bool fontAt(ReportView* view, int r, bool italic)
    {
        FlexGrid* g = view->fGrid;
        const bool was = view->blnEnterCellOn;
        view->blnEnterCellOn = false;
        const int kr = g->row(), kc = g->col();
        g->setRow(r);
        g->setCol(0);
        const bool on = italic ? g->cellFontItalic() : g->cellFontBold();
        g->setRow(kr);
        g->setCol(kc);
        view->blnEnterCellOn = was;
        return on;
    }
    static bool boldAt(ReportView* view, int r) { return fontAt(view, r, false); }
    static bool italicAt(ReportView* view, int r) { return fontAt(view, r, true); }
    // A printed line's fields against what they print cut to their columns' widths (a narrow
    // column cuts "-1800.00" to "-1800."); an empty field where an empty one is expected.
    static bool cutFrom(const QStringList& printed, const QStringList& whole)
    {
        if (printed.size() != whole.size())
            return false;
        for (int i = 0; i < whole.size(); ++i)
            if (printed.at(i).isEmpty() != whole.at(i).isEmpty() || !whole.at(i).startsWith(printed.at(i)))
                return false;
        return true;
    }
    static VoucherFormStub* stub(const char* name)
    {
        return dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QLatin1String(name)));
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        fx.start();
        ReportsFixture::stubVoucherForms({ "frmBharai", "frmNikasi" });
        testsupport::SeasonFixture::build();
        QVERIFY(reportsteps::showToReportClerk(main, script));
    }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

private:
    // The filter's boxes filled in the order the focus takes them, each left by Enter, then OK
    // pressed by its access key.
    static void fillAndPressOK(const QStringList& typed)
    {
        for (const QString& text : typed) {
            type(text);
            key(Qt::Key_Return);
        }
        altKey(Qt::Key_O);
    }
    static void altKey(Qt::Key k)
    {
        key(k, Qt::AltModifier);
        testsupport::settle();
    }
    // What the window in front shows of the drill-down: a voucher form its key, a view its caption.
    QString inFront(const QString& form) const
    {
        QWidget* w = ui::FormRegistry::find(form);
        if (auto* voucher = dynamic_cast<VoucherFormStub*>(w))
            return voucher->keys.join(QLatin1Char('|'));
        return w ? w->windowTitle() : QStringLiteral("not open");
    }

private slots:
    // Each kiln register as its command opens it: the built-in title until a load, the filter
    // typed where the focus goes, OK by its key, the rows, the separator of 50 "=" and the Total
    // row in whole numbers, the grid in the focus. Enter on the separator or Total row opens
    // nothing; on a line it opens what lies behind it, for the register's period. Its lines
    // totalled by a click and a Ctrl-click fill its own boxes, which Esc empties again; a
    // chakkar typed in small letters stands capitalised.
    // Season loadings: 1 26-04 Shed One 2500 bricks chakkar 1, 2 12-05 Shed Two 1500 chakkar 2,
    // 3 06-06 Shed One 200 chakkar 3, 4 07-06 100 bricks 300 tiles chakkar 4, 5 08-06 100 tiles
    // chakkar 5. Unloadings naming Shed One: 1 11-06 Brick A 2000, 3 12-06 Tile T 300 (tiles);
    // Shed Two: 2 12-06 Brick B 1500. Balance = filled - taken out.
    void kilnRegisterByKeys_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<Rows>("lines");
        QTest::addColumn<QStringList>("total");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<int>("enterRow");
        QTest::addColumn<int>("enterCol");
        QTest::addColumn<QString>("opens");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("sums");
        const QStringList loadingBoxes { "txtTotalBriksFilled", "txtTotalTilesFilled", "txtLargePawe", "txtSmallPawe" };
        const QStringList loadingCaptions { "Total Briks Filled", "Total Tiles Filled", "Large Pawe", "Small Pawe" };
        const QStringList balanceBoxes { "txtBriksFilled", "txtBriksNikasee", "txtBrikBalanceInKiln", "txtTilesFilled",
            "txtTilesNikasee", "txtTilesBalanceInKiln" };
        const QStringList balanceCaptions { "Briks Filled", "Briks Nikasee", "Brik Balance In Kiln", "Tiles Filled",
            "Tiles Nikasee", "Tiles Balance In Kiln" };
        // Every line of each register totalled by a click on the first and a Ctrl-click on the last.
        const QStringList balanceSums { "4,300.00", "3,500.00", "800.00", "400.00", "300.00", "100.00" };
        QTest::newRow("loading register")
            << "mnuBharaiRegister" << QStringList { "01-04-2024", "31-05-2024" } << "Bharai Register"
            << "Bharai Register From 01-04-2024 To 31-05-2024"
            << Rows { { "26/04/2024", "1", "Shed One", "2500", "0", "0", "0", "1", "" },
                   { "12/05/2024", "2", "Shed Two", "1500", "0", "0", "0", "2", "" } }
            << QStringList { "Total", "", "", "4000", "0", "0", "0", "", "" } << 1 << 2 << 0 << "frmBharai"
            << "2" << loadingBoxes << loadingCaptions << QStringList { "4,000.00", "0.00", "0.00", "0.00" };
        QTest::newRow("chakkar-wise loading register")
            << "mnuChakkarWiseBharai" << QStringList { "4", "01-04-2024", "30-06-2024" } << "Chakkar Wise Bharai"
            << "Chakkar Wise Bharai of Chakar No.: 4 From 01-04-2024 To 30-06-2024"
            << Rows { { "07/06/2024", "4", "Shed One", "100", "300", "0", "0" } }
            << QStringList { "Total", "", "", "100", "300", "0", "0" } << 1 << 1 << 3 << "frmBharai"
            << "4" << loadingBoxes << loadingCaptions << QStringList { "100.00", "300.00", "0.00", "0.00" };
        QTest::newRow("chakkar-wise unloading register")
            << "mnuChakkarWiseNikasiRegister" << QStringList { "shed one", "01-04-2024", "15-06-2024" }
            << "Chakkar Wise Nikasi Register"
            << "Chakkar Wise Nikasi Register of Chakkar No.: Shed One From 01-04-2024 To 15-06-2024"
            << Rows { { "11/06/2024", "1", "Brick A", "2000", "", "" }, { "12/06/2024", "3", "Tile T", "", "300", "" } }
            << QStringList { "Total", "", "", "2000", "300", "" } << 1 << 2 << 2 << "frmNikasi"
            << "3" << QStringList { "txtBriks", "txtTiles" } << QStringList { "Total Briks", "Total Tiles" }
            << QStringList { "2,000.00", "300.00" };
        const Rows balance { { "1", "2500", "0", "2500", "0", "0", "0" }, { "2", "1500", "0", "1500", "0", "0", "0" },
            { "3", "200", "0", "200", "0", "0", "0" }, { "4", "100", "0", "100", "300", "0", "300" },
            { "5", "0", "0", "0", "100", "0", "100" }, { "Shed One", "0", "2000", "-2000", "0", "300", "-300" },
            { "Shed Two", "0", "1500", "-1500", "0", "0", "0" } };
        const QStringList balanceTotal { "Total", "4300", "3500", "800", "400", "300", "100" };
        const char* balanceCaption = "Chakkar Wise Balance in the Kiln From 01-04-2024 To 15-06-2024";
        QTest::newRow("balance, tiles filled")
            << "mnuChakkarWiseBalanceIntheKiln" << QStringList { "01-04-2024", "15-06-2024" }
            << "Chakkar Wise Balance in the Kiln" << balanceCaption << balance << balanceTotal << -1 << 4 << 4
            << "frmViewChakkarWiseBharai"
            << "Chakkar Wise Bharai of Chakar No.: 4 From 01-04-2024 To 15-06-2024" << balanceBoxes << balanceCaptions
            << balanceSums;
        QTest::newRow("balance, bricks taken out")
            << "mnuChakkarWiseBalanceIntheKiln" << QStringList { "01-04-2024", "15-06-2024" }
            << "Chakkar Wise Balance in the Kiln" << balanceCaption << balance << balanceTotal << -1 << 6 << 2
            << "frmViewChakkarWiseNikasiRegister"
            << "Chakkar Wise Nikasi Register of Chakkar No.: Shed One From 01-04-2024 To 15-06-2024" << balanceBoxes
            << balanceCaptions << balanceSums;
        QTest::newRow("balance, a balance opens nothing")
            << "mnuChakkarWiseBalanceIntheKiln" << QStringList { "01-04-2024", "15-06-2024" }
            << "Chakkar Wise Balance in the Kiln" << balanceCaption << balance << balanceTotal << -1 << 4 << 6
            << "frmViewChakkarWiseBharai"
            << "not open" << balanceBoxes << balanceCaptions << balanceSums;
    }
    void kilnRegisterByKeys()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, typed);
        QFETCH(QString, title);
        QFETCH(QString, caption);
        QFETCH(Rows, lines);
        QFETCH(QStringList, total);
        QFETCH(int, hidden);
        QFETCH(int, enterRow);
        QFETCH(int, enterCol);
        QFETCH(QString, opens);
        QFETCH(QString, seen);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, sums);
        ReportView* view = open(command);
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), title);
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        // The date boxes open on the year they complete to.
        for (const auto& [box, date] : { std::pair { "datStartDate", "01-04-2024" }, { "datEndDate", "31-03-2025" } }) {
            auto* shown = view->findChild<Nedo*>(QLatin1String(box));
            QVERIFY(shown);
            QCOMPARE(shown->text(), QLatin1String(date));
        }
        fillAndPressOK(typed);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), caption);
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isVisible() && view->chkAutoRefresh->isChecked());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), g->fixedRows() + int(lines.size()) + 2);
        for (int i = 0; i < lines.size(); ++i)
            QCOMPARE(gridRow(g, g->fixedRows() + i), lines.at(i));
        QCOMPARE(gridRow(g, g->rows() - 2), QStringList(g->cols(), QString(50, QLatin1Char('='))));
        QCOMPARE(gridRow(g, g->rows() - 1), total);
        if (hidden >= 0)
            QCOMPARE(g->colWidth(hidden), 0);

        QStringList shownCaptions;
        for (int k = 1; k <= captions.size(); ++k)
            if (auto* label = view->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(%1)").arg(k)))
                shownCaptions << label->text();
        QCOMPARE(shownCaptions, captions);
        const auto totals = [&] {
            QStringList texts;
            for (const QString& name : boxes) {
                auto* box = view->frameTotals->findChild<QLineEdit*>(name);
                texts << (box ? box->text() : QStringLiteral("no box ") + name);
            }
            return texts;
        };
        testsupport::clickCell(g, g->fixedRows(), 0);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, g->rows() - 3, 0, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        testsupport::settle();
        QVERIFY(view->frameTotals->isVisible());
        QCOMPARE(totals(), sums);
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        QCOMPARE(totals(), QStringList(boxes.size(), QString()));

        QMdiSubWindow* own = main->mdiArea->activeSubWindow();
        for (int r : { g->rows() - 2, g->rows() - 1 }) {
            toRow(g, r);
            key(Qt::Key_Return);
            QCOMPARE(main->mdiArea->activeSubWindow(), own);
        }
        QCOMPARE(inFront(opens), QStringLiteral("not open"));
        toRow(g, enterRow);
        for (int i = 0; i < g->cols() && g->col() != enterCol; ++i)
            key(g->col() < enterCol ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(g->col(), enterCol);
        key(Qt::Key_Return);
        QCOMPARE(inFront(opens), seen);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // A refused OK says why in the filter's words, titled "Error!", loads nothing and leaves the
    // filter open with the focus in its first box.
    void filterRefusedInWords_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("first");
        QTest::newRow("loading register, end before start")
            << "mnuBharaiRegister" << QStringList { "01-06-2024", "31-05-2024" }
            << "End Date cannot be less than Start Date."
            << "datStartDate";
        QTest::newRow("balance, end before start")
            << "mnuChakkarWiseBalanceIntheKiln" << QStringList { "01-06-2024", "31-05-2024" }
            << "End Date cannot be less than Start Date."
            << "datStartDate";
        QTest::newRow("chakkar-wise loading register, no chakkar")
            << "mnuChakkarWiseBharai" << QStringList {} << "Enter Chakkar No"
            << "strChakkarNo";
        QTest::newRow("chakkar-wise unloading register, end before start")
            << "mnuChakkarWiseNikasiRegister" << QStringList { "Shed One", "01-06-2024", "31-05-2024" }
            << "End Date cannot be less than Start Date."
            << "strChakkarNo";
    }
    void filterRefusedInWords()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, first);
        ReportView* view = open(command);
        QVERIFY(view);
        fillAndPressOK(typed);
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), first);
        QCOMPARE(view->fGrid->rows(), view->fGrid->fixedRows());
    }

    // The column memory of a kiln view by keys. With no setting the chooser opens with nothing
    // ticked and its OK then does nothing; the columns ticked are shown (a hidden one at 1500)
    // and the others hidden, kept with the report title at once and without a word; a close
    // keeps every width; the next opening shows them, ticks the columns wider than 0, and a
    // Cancel after a change puts the ticks back as kept.
    void columnMemoryByKeys()
    {
        const QString setting = QStringLiteral("ColSet_frmViewBharaiRegister");
        const QString title = QStringLiteral("RptCap_frmViewBharaiRegister");
        SaveOption(setting, QString());
        SaveOption(title, QString());
        const auto restore = qScopeGuard([&] {
            testsupport::unloadForms(true); // its close keeps its widths
            SaveOption(setting, QString());
            SaveOption(title, QString());
        });
        ReportView* view = open(QStringLiteral("mnuBharaiRegister"));
        QVERIFY(view);
        fillAndPressOK({ "01-04-2024", "31-05-2024" });
        FlexGrid* g = view->fGrid;
        const int dateWidth = g->colWidth(0);
        QVERIFY(dateWidth > 0);
        altKey(Qt::Key_C);
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        for (int i = 0; i < view->lstCols->count(); ++i)
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Unchecked);
        const int liftedWidth = g->colWidth(2);
        click(view->cmdColOK);
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(g->colWidth(2), liftedWidth);
        QCOMPARE(g->colWidth(1), 0);
        QCOMPARE(GetOption(setting, true), QString());

        // Date and Voucher No ticked, a title typed, OK.
        view->lstCols->setFocus();
        for (int i = 0; i < view->lstCols->count() && view->lstCols->currentRow() != 0; ++i)
            key(Qt::Key_Up);
        key(Qt::Key_Space);
        key(Qt::Key_Down);
        key(Qt::Key_Space);
        click(view->txtReportCaption);
        type(QStringLiteral("Loading Book"));
        click(view->cmdColOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QVERIFY(!view->frameCols->isVisible());
        const QString chosen = QStringLiteral("0-%1,1-1500,2-0,3-0,4-0,5-0,6-0,7-0,8-0").arg(dateWidth);
        QCOMPARE(GetOption(setting, true), chosen);
        QCOMPARE(GetOption(title, true), QStringLiteral("Loading Book"));
        QCOMPARE(g->colWidth(1), 1500);
        QCOMPARE(g->colWidth(3), 0);

        altKey(Qt::Key_R);
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewBharaiRegister")));
        QCOMPARE(GetOption(setting, true), chosen);

        view = open(QStringLiteral("mnuBharaiRegister"));
        QVERIFY(view);
        fillAndPressOK({ "01-04-2024", "31-05-2024" });
        g = view->fGrid;
        QCOMPARE(view->windowTitle(), QStringLiteral("Loading Book From 01-04-2024 To 31-05-2024"));
        QCOMPARE((QList<int> { g->colWidth(0), g->colWidth(1), g->colWidth(2), g->colWidth(8) }),
            (QList<int> { dateWidth, 1500, 0, 0 }));
        altKey(Qt::Key_C);
        QList<Qt::CheckState> ticks;
        for (int i = 0; i < view->lstCols->count(); ++i)
            ticks << view->lstCols->item(i)->checkState();
        QList<Qt::CheckState> kept(9, Qt::Unchecked);
        kept[0] = kept[1] = Qt::Checked;
        QCOMPARE(ticks, kept);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Space);
        QCOMPARE(view->lstCols->item(view->lstCols->currentRow())->checkState(), Qt::Checked);
        click(view->cmdColCancle);
        QVERIFY(!view->frameCols->isVisible());
        ticks.clear();
        for (int i = 0; i < view->lstCols->count(); ++i)
            ticks << view->lstCols->item(i)->checkState();
        QCOMPARE(ticks, kept);
        QCOMPARE(g->colWidth(2), 0);

        // A title typed and the chooser cancelled: the next load takes it, the setting does not.
        altKey(Qt::Key_C);
        click(view->txtReportCaption);
        view->txtReportCaption->selectAll();
        type(QStringLiteral("Kiln Book"));
        click(view->cmdColCancle);
        altKey(Qt::Key_T);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        altKey(Qt::Key_O);
        QCOMPARE(view->windowTitle(), QStringLiteral("Kiln Book From 01-04-2024 To 31-05-2024"));
        QCOMPARE(GetOption(title, true), QStringLiteral("Loading Book"));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // The chakka-wise stock summary of the year by keys. Brick A (season): chakka 1 heaped 1200
    // and sold 2000 + 1000, chakka 2 heaped 800 and adjusted -800; the year heaped 3800, sold
    // 2000 + 1000 + 3000 + 500 and adjusted -800 + 200, balance 3800 - 6500 - 600 = -3300.
    // Rows 1 to 3 totalled by a click and a Ctrl-click: nikasi 1200 + 800 + 2000, sold 3000 +
    // 3000, rora nil. A right-click marks a row, "&Highlighted" keeps it with the total rows,
    // "All (&H)" brings every row back; Auto Refresh reloads after a save, on the row it was on,
    // the marks gone.
    void chakkaSummaryByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuChakkeWiseStkSmry"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Chakka Wise Stock Summary"));
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        fillAndPressOK({ "01-04-2024", "31-03-2025" });
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("Chakka Wise Stock Summary From 01-04-2024 To 31-03-2025"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        const int rows = g->rows();
        QCOMPARE(
            gridRow(g, 1), (QStringList { "Brick A", "1", "0.00", "1200.00", "3000.00", "0.00", "0.00", "-1800.00" }));
        QCOMPARE(gridRow(g, 2), (QStringList { "Brick A", "2", "0.00", "800.00", "0.00", "0.00", "-800.00", "0.00" }));
        QCOMPARE(
            gridRow(g, 3), (QStringList { "Total", "", "0.00", "2000.00", "3000.00", "0.00", "-800.00", "-1800.00" }));
        QCOMPARE(gridRow(g, rows - 2), QStringList(8, QString(50, QLatin1Char('='))));
        QCOMPARE(gridRow(g, rows - 1),
            (QStringList { "Grand Total", "", "0.00", "3800.00", "6500.00", "0.00", "-600.00", "-3300.00" }));
        QVERIFY(boldAt(view, 3) && boldAt(view, rows - 1) && !boldAt(view, 1) && !boldAt(view, rows - 2));

        testsupport::clickCell(g, 3, 3);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 1, 3, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        testsupport::settle();
        QVERIFY(view->frameTotals->isVisible());
        const auto boxes = [view] {
            QStringList texts;
            for (const char* name : { "txtNikasiQty", "txtQtySold", "txtRorWaste" })
                if (auto* box = view->frameTotals->findChild<QLineEdit*>(QLatin1String(name)))
                    texts << box->text();
            return texts;
        };
        QCOMPARE(boxes(), (QStringList { "4,000.00", "6,000.00", "0.00" }));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        QCOMPARE(boxes(), (QStringList { "", "", "" }));
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));

        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->cellRect(2, 1).center());
        testsupport::settle();
        QVERIFY(boldAt(view, 2) && italicAt(view, 2));
        altKey(Qt::Key_H);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        QStringList left;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            left << g->textMatrix(r, 0) + QLatin1Char(' ') + g->textMatrix(r, 1);
        QCOMPARE(left, (QStringList { "Brick A 2", "Total ", "Total ", "Total ", "Grand Total " }));
        altKey(Qt::Key_H);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        QCOMPARE(g->rows(), rows);
        QVERIFY(!boldAt(view, 2));

        // Marked again, the mark on row 7, a save elsewhere, and back to the summary.
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->cellRect(2, 1).center());
        testsupport::settle();
        QVERIFY(boldAt(view, 2));
        testsupport::clickCell(g, 1, 0);
        toRow(g, 7);
        QMdiSubWindow* own = main->mdiArea->activeSubWindow();
        QVERIFY(open(QStringLiteral("mnuBharaiRegister")));
        objADO->TRANSACTION_NO += 1;
        main->mdiArea->setActiveSubWindow(own);
        testsupport::settle();
        QVERIFY(!boldAt(view, 2));
        QCOMPARE(g->row(), 7);
        QCOMPARE(g->rows(), rows);
    }

    // The summary's text page by Preview's key, choice 2, upright and on "Landscape Printing"
    // (kept in the settings when clicked): a rule as wide as the page less its margins (80 - 2 -
    // 1, or 120 - 2 - 1), an item's name on the first of its rows only, zero printed blank, the
    // separator's "=" cut to each column, "|" between the columns, and a form feed after the
    // closing rule.
    void chakkaSummaryTextPage_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("rule");
        QTest::newRow("upright") << false << 77;
        QTest::newRow("landscape") << true << 117;
    }
    void chakkaSummaryTextPage()
    {
        QFETCH(bool, landscape);
        QFETCH(int, rule);
        const QString kept = QStringLiteral("frmViewChakkaWiseStockSummary_chkOrientation");
        SaveOption(kept, QStringLiteral("0"));
        const auto restore = qScopeGuard([&] { SaveOption(kept, QStringLiteral("0")); });
        ReportView* view = open(QStringLiteral("mnuChakkeWiseStkSmry"));
        QVERIFY(view);
        fillAndPressOK({ "01-04-2024", "31-03-2025" });
        QCOMPARE(view->chkOrientation->isChecked(), false);
        if (landscape) {
            click(view->chkOrientation);
            QCOMPARE(GetOption(kept, true), QStringLiteral("1"));
            testsupport::clickCell(view->fGrid, 1, 0);
        }
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        script->answerInput(QStringLiteral("2"));
        altKey(Qt::Key_E);
        QCOMPARE(script->inputs().size(), 1);
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray page = f.readAll();
        QVERIFY(page.contains("Chakka Wise Stock Summary From 01-04-2024 To 31-03-2025"));
        const QByteArray line = "  " + QByteArray(rule, '-') + "\r\n";
        QVERIFY(page.contains(line));
        QVERIFY(page.endsWith(line + '\f'));
        QList<QStringList> printed;
        for (const QByteArray& text : page.split('\n'))
            if (text.count('|') == 7) {
                QStringList fields;
                for (const QByteArray& field : text.trimmed().split('|'))
                    fields << QString::fromLatin1(field.trimmed());
                printed << fields;
            }
        QVERIFY(printed.size() >= 5);
        // The heading line, then Brick A's chakkas and total.
        QVERIFY2(cutFrom(printed.at(1), { "Brick A", "1", "", "1200.00", "3000.00", "", "", "-1800.00" }),
            qPrintable(printed.at(1).join(QLatin1Char('|'))));
        QVERIFY2(cutFrom(printed.at(2), { "", "2", "", "800.00", "", "", "-800.00", "" }),
            qPrintable(printed.at(2).join(QLatin1Char('|'))));
        QVERIFY2(cutFrom(printed.at(3), { "Total", "", "", "2000.00", "3000.00", "", "-800.00", "-1800.00" }),
            qPrintable(printed.at(3).join(QLatin1Char('|'))));
        QCOMPARE(printed.at(4).first(), QStringLiteral("Brick B"));
        const QStringList separator = printed.at(printed.size() - 2);
        for (const QString& field : separator)
            QVERIFY2(!field.isEmpty() && field.count(QLatin1Char('=')) == field.size(), qPrintable(field));
        QVERIFY2(cutFrom(printed.last(), { "Grand Total", "", "", "3800.00", "6500.00", "", "-600.00", "-3300.00" }),
            qPrintable(printed.last().join(QLatin1Char('|'))));
    }

    // The loading register's text page by Preview's key: the hidden voucher number left out,
    // every number with two decimals and zero blank, the separator and the Total row printed too.
    void kilnRegisterTextPage()
    {
        ReportView* view = open(QStringLiteral("mnuBharaiRegister"));
        QVERIFY(view);
        fillAndPressOK({ "01-04-2024", "31-05-2024" });
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        script->answerInput(QStringLiteral("2"));
        altKey(Qt::Key_E);
        QCOMPARE(script->inputs().size(), 1);
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray page = f.readAll();
        QVERIFY(page.contains("Bharai Register From 01-04-2024 To 31-05-2024"));
        QList<QStringList> printed;
        for (const QByteArray& text : page.split('\n'))
            if (text.count('|') == 7) {
                QStringList fields;
                for (const QByteArray& field : text.trimmed().split('|'))
                    fields << QString::fromLatin1(field.trimmed());
                printed << fields;
            }
        QCOMPARE(printed.size(), 5); // the headings, two vouchers, the separator, the Total row
        QVERIFY2(cutFrom(printed.at(1), { "26/04/2024", "Shed One", "2500.00", "", "", "", "1", "" }),
            qPrintable(printed.at(1).join(QLatin1Char('|'))));
        for (const QString& field : printed.at(3))
            QVERIFY2(!field.isEmpty() && field.count(QLatin1Char('=')) == field.size(), qPrintable(field));
        QVERIFY2(cutFrom(printed.at(4), { "Total", "", "4000.00", "", "", "", "", "" }),
            qPrintable(printed.at(4).join(QLatin1Char('|'))));
    }

    // A figure of the balance opens its register's one window: asked again from another row,
    // the same window shows the new chakkar.
    void balanceReusesItsRegister()
    {
        ReportView* balance = open(QStringLiteral("mnuChakkarWiseBalanceIntheKiln"));
        QVERIFY(balance);
        fillAndPressOK({ "01-04-2024", "15-06-2024" });
        QMdiSubWindow* own = main->mdiArea->activeSubWindow();
        FlexGrid* g = balance->fGrid;
        toRow(g, 4);
        for (int i = 0; i < g->cols() && g->col() != 1; ++i)
            key(g->col() < 1 ? Qt::Key_Right : Qt::Key_Left);
        QCOMPARE(g->col(), 1);
        key(Qt::Key_Return);
        QWidget* first = ui::FormRegistry::find(QStringLiteral("frmViewChakkarWiseBharai"));
        QVERIFY(first);
        QCOMPARE(activeView(), first);
        main->mdiArea->setActiveSubWindow(own);
        testsupport::settle();
        testsupport::clickCell(g, 1, 1);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_Return);
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmViewChakkarWiseBharai")), first);
        QCOMPARE(activeView(), first);
        QCOMPARE(
            first->windowTitle(), QStringLiteral("Chakkar Wise Bharai of Chakar No.: 1 From 01-04-2024 To 15-06-2024"));
        int views = 0;
        for (QMdiSubWindow* sub : main->mdiArea->subWindowList())
            views += sub->widget() && sub->widget()->objectName() == QLatin1String("frmViewChakkarWiseBharai");
        QCOMPARE(views, 1);
    }

    // "Do Not Show Chakka with Zero Stock", unticked when the summary opens, ticked by Space where
    // the focus comes after the end date. Brick Z: chakka 1 opens with 5 and sells 5 in the year
    // (balance nil, shown either way), chakka 2 opens with 5 adjusted away before the year (every
    // figure nil), and so does Brick Y's only chakka 1. Brick X: chakka 1 opens with 0 and never
    // moves (every figure nil); chakka 2 has no opening, 10 added before the year and 10 taken
    // away in it (opening 10.00, adjustment -10.00, balance nil: shown either way). Unticked, the
    // nil pairs show 0.00 and Brick Y has no Total row; ticked, they are left out with Brick Y's name.
    void zeroChakkaByKeys_data()
    {
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("unticked") << false
                                  << QStringList { "Brick X 1 0.00 0.00 0.00 0.00 0.00 0.00",
                                         "Brick X 2 10.00 0.00 0.00 0.00 -10.00 0.00",
                                         "Total  10.00 0.00 0.00 0.00 -10.00 0.00",
                                         "Brick Y 1 0.00 0.00 0.00 0.00 0.00 0.00",
                                         "Brick Z 1 5.00 0.00 5.00 0.00 0.00 0.00",
                                         "Brick Z 2 0.00 0.00 0.00 0.00 0.00 0.00",
                                         "Total  5.00 0.00 5.00 0.00 0.00 0.00" };
        QTest::newRow("ticked") << true
                                << QStringList { "Brick X 2 10.00 0.00 0.00 0.00 -10.00 0.00",
                                       "Total  10.00 0.00 0.00 0.00 -10.00 0.00",
                                       "Brick Z 1 5.00 0.00 5.00 0.00 0.00 0.00",
                                       "Total  5.00 0.00 5.00 0.00 0.00 0.00" };
    }
    void zeroChakkaByKeys()
    {
        QFETCH(bool, tick);
        QFETCH(QStringList, listed);
        db::Connection& cn = objADO->CmnConection();
        const auto run = [&cn](const char* sql) { cn.execute(QLatin1String(sql)); };
        run("INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory, strUoM) VALUES "
            "('Brick X', 'BX', 'Brik', 'Nos'), ('Brick Y', 'BY', 'Brik', 'Nos'), ('Brick Z', 'BZ', 'Brik', 'Nos')");
        run("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) VALUES "
            "('Brick X', '1', 0), ('Brick Y', '1', 5), ('Brick Z', '1', 5), ('Brick Z', '2', 5)");
        run("INSERT INTO StockAdjustment (numVoucherNo, strItemName, strChakkarNo, strAdjType, numQty, datDate) "
            "VALUES (903, 'Brick Z', '2', 'Minus', 5, '2024-03-20'), (904, 'Brick Y', '1', 'Minus', 5, '2024-03-21'), "
            "(905, 'Brick X', '2', 'Plus', 10, '2024-03-22'), (906, 'Brick X', '2', 'Minus', 10, '2024-06-01')");
        run("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate) VALUES (9901, '2024-08-01')");
        run("INSERT INTO Invoice_Chakka_Details (numSaleVoucherNo, strItemName, strChakkaNo, numQuantity, "
            "numRoraWaste) VALUES (9901, 'Brick Z', '1', 5, 0)");
        const auto away = qScopeGuard([&run] {
            run("DELETE FROM Invoice_Chakka_Details WHERE numSaleVoucherNo = 9901");
            run("DELETE FROM InvoiceMaster WHERE numSaleVoucherNo = 9901");
            run("DELETE FROM StockAdjustment WHERE numVoucherNo IN (903, 904, 905, 906)");
            run("DELETE FROM FinishedItems_O_Bal WHERE strItemName IN ('Brick X', 'Brick Y', 'Brick Z')");
            run("DELETE FROM FinishedItems_Master WHERE strItemName IN ('Brick X', 'Brick Y', 'Brick Z')");
        });
        ReportView* view = open(QStringLiteral("mnuChakkeWiseStkSmry"));
        QVERIFY(view);
        auto* zero = view->findChild<QCheckBox*>(QStringLiteral("chkDoNoShowZeroChakka"));
        QVERIFY(zero);
        QCOMPARE(zero->text(), QStringLiteral("Do Not Show Chakka with Zero Stock"));
        QVERIFY(!zero->isChecked());
        for (const char* date : { "01-04-2024", "31-03-2025" }) {
            type(QLatin1String(date));
            key(Qt::Key_Return);
        }
        QCOMPARE(focusName(), QStringLiteral("chkDoNoShowZeroChakka"));
        if (tick)
            key(Qt::Key_Space);
        QCOMPARE(zero->isChecked(), tick);
        altKey(Qt::Key_O);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QStringList shown;
        bool ours = false;
        for (int r = g->fixedRows(); r < g->rows(); ++r) {
            const QString item = g->textMatrix(r, 0);
            ours = item.startsWith(QLatin1String("Brick X")) || item.startsWith(QLatin1String("Brick Y"))
                || item.startsWith(QLatin1String("Brick Z")) || (ours && item == QLatin1String("Total"));
            if (ours)
                shown << gridRow(g, r).join(QLatin1Char(' '));
        }
        QCOMPARE(shown.join(QLatin1Char('|')), listed.join(QLatin1Char('|')));
        // The season's grand total with Brick Z's opening 5 and sale 5, Brick X's opening 10 and
        // adjustment -10.
        QCOMPARE(gridRow(g, g->rows() - 1),
            (QStringList { "Grand Total", "", "15.00", "3800.00", "6505.00", "0.00", "-610.00", "-3300.00" }));
    }

    // A kept setting of another length than the grid: the columns it names take its widths (a 0
    // hides one), those it
    // does not reach are hidden by the chooser's OK that every layout runs, and items past the
    // last column are ignored; a lone item gives the first column its width.
    void keptSettingOfAnotherLength_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("shorter") << "0-1500,1-0,2-1200" << QList<int> { 1500, 0, 1200, 0, 0, 0, 0, 0, 0 };
        QTest::newRow("longer") << "0-1500,1-0,2-1200,3-900,4-900,5-900,6-900,7-800,8-700,9-500"
                                << QList<int> { 1500, 0, 1200, 900, 900, 900, 900, 800, 700 };
        QTest::newRow("one item") << "0-1500" << QList<int> { 1500, 0, 0, 0, 0, 0, 0, 0, 0 };
    }
    void keptSettingOfAnotherLength()
    {
        QFETCH(QString, kept);
        QFETCH(QList<int>, widths);
        const QString setting = QStringLiteral("ColSet_frmViewBharaiRegister");
        SaveOption(setting, kept);
        const auto restore = qScopeGuard([&] {
            testsupport::unloadForms(true);
            SaveOption(setting, QString());
        });
        ReportView* view = open(QStringLiteral("mnuBharaiRegister"));
        QVERIFY(view);
        fillAndPressOK({ "01-04-2024", "31-05-2024" });
        QList<int> shown;
        for (int c = 0; c < view->fGrid->cols(); ++c)
            shown << view->fGrid->colWidth(c);
        QCOMPARE(shown, widths);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // A loading without a chakkar stands under "NA" in the balance (300 bricks on 12-07), and
    // Enter on that row, in any column, says so in words titled "Information!" and opens nothing;
    // the grid keeps the focus.
    void naChakkarRefusedByKeys()
    {
        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral("INSERT INTO Bharai (numBharaiVno, datDate, strRawStorageLocationID, "
                                  "numTotalBriksFilled, strChakkarNo) VALUES (90, '2024-07-12', 'Shed One', 300, '')"));
        const auto away
            = qScopeGuard([&cn] { cn.execute(QStringLiteral("DELETE FROM Bharai WHERE numBharaiVno = 90")); });
        ReportView* balance = open(QStringLiteral("mnuChakkarWiseBalanceIntheKiln"));
        QVERIFY(balance);
        fillAndPressOK({ "11-07-2024", "15-07-2024" });
        FlexGrid* g = balance->fGrid;
        QCOMPARE(g->rows(), 4);
        QCOMPARE(gridRow(g, 1), (QStringList { "NA", "300", "0", "300", "0", "0", "0" }));
        for (int column : { 0, 1, 2 }) {
            script->clearRecords();
            toRow(g, 1);
            for (int i = 0; i < g->cols() && g->col() != column; ++i)
                key(g->col() < column ? Qt::Key_Right : Qt::Key_Left);
            key(Qt::Key_Return);
            QCOMPARE(script->shownTexts(), QStringList { "No details can be displayed in case Chakkar No is 'NA'" });
            QCOMPARE(script->shown().at(0).title, QStringLiteral("Information!"));
            QCOMPARE(focusName(), QStringLiteral("fGrid"));
        }
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewChakkarWiseBharai")));
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewChakkarWiseNikasiRegister")));
    }

    // Without the right to view reports each command is refused in words and opens nothing,
    // the hidden ones run as the Custom Menu runs them too.
    void refusedWithoutTheReportRight_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::newRow("loading register") << "mnuBharaiRegister"
                                          << "frmViewBharaiRegister";
        QTest::newRow("kiln balance") << "mnuChakkarWiseBalanceIntheKiln"
                                      << "frmViewChakkarWiseBalInKiln";
        QTest::newRow("chakkar-wise loading register") << "mnuChakkarWiseBharai"
                                                       << "frmViewChakkarWiseBharai";
        QTest::newRow("chakkar-wise unloading register") << "mnuChakkarWiseNikasiRegister"
                                                         << "frmViewChakkarWiseNikasiRegister";
        QTest::newRow("chakka-wise stock summary") << "mnuChakkeWiseStkSmry"
                                                   << "frmViewChakkaWiseStockSummary";
    }
    void refusedWithoutTheReportRight()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        testsupport::logInAs(QStringLiteral("Helper"), { { "chkViewReports", false } });
        const auto back = qScopeGuard([] { testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } }); });
        QAction* item = main->menuItem(command);
        if (item && item->isVisible() && item->isEnabled())
            item->trigger();
        else
            QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Refused);
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList { "Helper is not authorized to use this option." });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Information!"));
        QVERIFY(!ui::FormRegistry::find(form));
    }
};

TEJORA_TEST(tst_KilnViewsByClerk)
#include "tst_KilnViewsByClerk.moc"
