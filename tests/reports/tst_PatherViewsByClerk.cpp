// The pather-wise raw stock ledger as a clerk with the right to view reports meets it on the
// season company: opened by its menu items in the real main window, the filter typed where the
// focus is, keys sent to the focused widget, the real messages read.
//
// Ram Lal Pather from 01-04-2024 to 31-05-2024 (see SeasonFixture.h), paid on carried items
// (the company's pay basis 0): his moulding rows lose their labour, the carrying keeps it.
//   Date        ID  Pathai           Pamayash       Kachi Bharai     Labour (brick, tile, total)  Paid
//   02-04-2024  1P  1000  200 1200   0   0   0      0    0    0      (500  120  620 emptied)       -
//   05-04-2024  ?D  0     0   0      0   0   0      1000 200  1200   500  120  620                 0
//   06-04-2024  ?V  payment                                          0    0    0                 1500
//   22-04-2024  ?K  0     0   0      100 0   100    0    0    0      50   0    50                  0
//   10-05-2024  3P  900   100 1000   0   0   0      0    0    0      (450  60   510 emptied)       -
// Totals: moulded 1900 + 300 = 2200, waste 100, carried 1000 + 200 = 1200; labour 550.00,
// 120.00, 670.00; paid 1500.00; balance 670 - 1500 = -830.00.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <cmath>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using reportsteps::click;

class tst_PatherViewsByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    QWidget* active() const { return reportsteps::activeWidget(*main); }
    ReportView* open(const QString& command) { return reportsteps::openByMenu(*main, command); }
    // Each box of the filter emptied and typed from the pather list on, Enter between them.
    static void typeFilter(const QString& pather, const QString& start, const QString& end)
    {
        QCOMPARE(focusName(), QStringLiteral("strPather"));
        for (const QString& text : { pather, start, end }) {
            key(Qt::Key_A, Qt::ControlModifier);
            key(Qt::Key_Delete);
            if (!text.isEmpty())
                type(text);
            if (&text != &end)
                key(Qt::Key_Return);
        }
    }

private slots:
    void initTestCase() { QVERIFY(reportsteps::startSeasonForReportClerk(fx, main, script)); }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // Both menu items show the one view: its caption, the filter up with the pather list filled
    // and focused, Auto Refresh ticked and hidden, Landscape Printing ticked.
    void ledgerOpensOnItsFilter_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("raw stock ledger") << "mnuPatherWiseRawStkLdgr";
        QTest::newRow("pather wise detail") << "mnuPatherWiseDetail";
    }
    void ledgerOpensOnItsFilter()
    {
        QFETCH(QString, command);
        ReportView* view = open(command);
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("frmViewPthWiseRawStockLedger"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Raw Stock Ledger (Pather Wise)"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strPather"));
        auto* pathers = view->findChild<Pikro*>(QStringLiteral("strPather"));
        QVERIFY(pathers);
        // Ordered by the shown names; the ledger name is what a choice puts into the box.
        QStringList names;
        for (int r = pathers->fixedRows(); r < pathers->rows(); ++r)
            names << pathers->textMatrix(r, 0);
        QCOMPARE(
            names.join(QLatin1Char('|')), QStringLiteral("D'Souza Pather|Gopal Pather|Ram Lal Pather|Shyam Pather"));
        QVERIFY(view->chkAutoRefresh->isChecked());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        QVERIFY(view->chkOrientation->isChecked());
        QCOMPARE(view->cmdFilter->text(), QStringLiteral("Fil&ter"));
        QCOMPARE(view->cmdOK->text(), QStringLiteral("&OK"));
        QCOMPARE(view->cmdCancel->text(), QStringLiteral("&Cancel"));
    }

    // The filter's checks one at a time, each titled "Error!"; a refused filter leaves the focus
    // in the pather list; equal dates pass.
    void filterChecks_data()
    {
        QTest::addColumn<QString>("pather");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message"); // empty: the ledger loads
        QTest::addColumn<QString>("focus");
        QTest::newRow("no pather, no dates") << ""
                                             << ""
                                             << ""
                                             << "Enter Pather"
                                             << "strPather";
        // An emptied date box is completed to the year's first or last day as it is left.
        QTest::newRow("start date emptied") << "Ram Lal Pather"
                                            << ""
                                            << "30-04-2024"
                                            << ""
                                            << "fGrid";
        QTest::newRow("end date emptied") << "Ram Lal Pather"
                                          << "01-05-2024"
                                          << ""
                                          << ""
                                          << "fGrid";
        QTest::newRow("end a day before start") << "Ram Lal Pather"
                                                << "10-05-2024"
                                                << "09-05-2024"
                                                << "End Date cannot be less than Start Date."
                                                << "strPather";
        QTest::newRow("equal dates") << "Ram Lal Pather"
                                     << "10-05-2024"
                                     << "10-05-2024"
                                     << ""
                                     << "fGrid";
    }
    void filterChecks()
    {
        QFETCH(QString, pather);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        ReportView* view = open(QStringLiteral("mnuPatherWiseRawStkLdgr"));
        QVERIFY(view);
        typeFilter(pather, start, end);
        click(view->cmdOK);
        if (message.isEmpty()) {
            QCOMPARE(script->shownTexts(), QStringList());
            QVERIFY(!view->frameFilter->isVisible());
            QCOMPARE(view->windowTitle(),
                QStringLiteral("Raw Stock Ledger of Pather Ram Lal Pather From %1 To %2")
                    .arg(start.isEmpty() ? QStringLiteral("01-04-2024") : start,
                        end.isEmpty() ? QStringLiteral("31-03-2025") : end));
        } else {
            QCOMPARE(script->shownTexts(), QStringList { message });
            QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
            QVERIFY(view->frameFilter->isVisible());
            QCOMPARE(view->windowTitle(), QStringLiteral("Raw Stock Ledger (Pather Wise)"));
        }
        QCOMPARE(focusName(), focus);
        QVERIFY(view->chkAutoRefresh->isVisible());
    }

    // The loaded ledger: its caption, rows, separator and Total row worked out by hand, the two
    // heading rows, widths of 6 % of the grid with the ID hidden, the find list's entries, the
    // first movement current; Enter and a double click in the grid change nothing; Fil&ter
    // shows the filter again on the pather list and Cancel hides it.
    void ledgerByKeys()
    {
        SaveOption(QStringLiteral("PATHAI_LINK_METHOD"), QStringLiteral("0"), true);
        ReportView* view = open(QStringLiteral("mnuPatherWiseRawStkLdgr"));
        QVERIFY(view);
        typeFilter(QStringLiteral("Ram Lal Pather"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Raw Stock Ledger of Pather Ram Lal Pather From 01-04-2024 To 31-05-2024"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 2 + 5 + 2);
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->col(), 0);
        QStringList top, under;
        for (int c = 0; c < 16; ++c) {
            top << g->textMatrix(0, c);
            under << g->textMatrix(1, c);
        }
        QCOMPARE(top,
            (QStringList { "Date", "ID", "Pathai", "Pathai", "Pathai", "Pamayash", "Pamayash", "Pamayash",
                "Kachi Bharai", "Kachi Bharai", "Kachi Bharai", "Payment", "Payment", "Payment", "Payment",
                "Payment" }));
        QCOMPARE(under,
            (QStringList { "", "ID", "Briks", "Tiles", "Total", "Briks", "Tiles", "Total", "Briks", "Tiles", "Total",
                "Briks Amt", "Tiles Amt", "Total", "Paid", "Balance" }));
        // Quantities of each movement (columns 2 to 10) and the labour left on it (11 to 13).
        const QList<QStringList> rows { { "1000", "200", "1200", "0", "0", "0", "0", "0", "0", "", "", "" },
            { "0", "0", "0", "0", "0", "0", "1000", "200", "1200", "500", "120", "620" },
            { "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0" },
            { "0", "0", "0", "100", "0", "100", "0", "0", "0", "50", "0", "50" },
            { "900", "100", "1000", "0", "0", "0", "0", "0", "0", "", "", "" } };
        for (int k = 0; k < rows.size(); ++k)
            QCOMPARE(gridRow(g, 2 + k).mid(2, 12), rows.at(k));
        QCOMPARE(gridRow(g, 7), QStringList(16, QString(50, QLatin1Char('='))));
        QCOMPARE(gridRow(g, 8),
            (QStringList { "Total", "", "1900", "300", "2200", "100", "0", "100", "1000", "200", "1200", "550.00",
                "120.00", "670.00", "1500.00", "-830.00" }));
        const int share = int(std::lround(ui::twips::fromPixels(g->width()) * 6 / 100.0));
        // The date column is widened by the frame until a date shows whole.
        QVERIFY(g->colWidth(0) >= share);
        for (int c = 1; c < 16; ++c)
            QCOMPARE(g->colWidth(c), c == 1 ? 0 : share);
        QCOMPARE(view->lstFind->count(), 16);

        const int windows = int(main->mdiArea->subWindowList().size());
        for (int r : { 3, 8 }) {
            while (g->row() < r)
                key(Qt::Key_Down);
            key(Qt::Key_Return);
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->viewport()->rect().center());
            testsupport::settle();
            QCOMPARE(active(), view);
            QCOMPARE(int(main->mdiArea->subWindowList().size()), windows);
            QCOMPARE(script->shownTexts(), QStringList());
        }

        click(view->cmdFilter);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strPather"));
        click(view->cmdCancel);
        QVERIFY(!view->frameFilter->isVisible());
        QCOMPARE(gridRow(g, 8).at(15), QStringLiteral("-830.00"));

        // Under the headings Pathai and Kachi Bharai tinted, the other columns in the window's
        // colour, the separator like any row; the heading rows on the button face (read off the
        // screen, the current row being the Total row).
        const QImage shot = g->viewport()->grab().toImage();
        const auto colours = [&](std::initializer_list<int> rows) {
            QStringList out;
            for (int r : rows)
                for (int c : { 0, 2, 5, 8, 11 })
                    out << shot.pixelColor(g->cellRect(r, c).topLeft() + QPoint(3, 3)).name();
            return out;
        };
        const QString face = g->palette().color(QPalette::Button).name(),
                      window = g->palette().color(QPalette::Base).name(), tint = QColor(253, 236, 245).name();
        QCOMPARE(colours({ 4, 7 }),
            (QStringList { window, tint, window, tint, window, window, tint, window, tint, window }));
        QCOMPARE(colours({ 0, 1 }), QStringList(10, face));
    }

    // The find list and the column chooser name each column by both heading rows joined by a
    // blank ("Date " with nothing under it, the hidden "ID ID").
    void columnListsJoinBothHeadingRows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("pather");
        QTest::addColumn<QStringList>("entries");
        QStringList ledger { "Date ", "ID ID" };
        for (const char* band : { "Pathai", "Pamayash", "Kachi Bharai" })
            for (const char* part : { "Briks", "Tiles", "Total" })
                ledger << QStringLiteral("%1 %2").arg(QLatin1String(band), QLatin1String(part));
        for (const char* part : { "Briks Amt", "Tiles Amt", "Total", "Paid", "Balance" })
            ledger << QStringLiteral("Payment ") + QLatin1String(part);
        QStringList summary { "Pather Name " };
        for (const char* band : { "Pathai", "Pamayash", "Dhuhai", "Kharaba", "Closing", "Dhuhai + Pamayash" })
            for (const char* part : { "Briks", "Tiles", "Total" })
                summary << QStringLiteral("%1 %2").arg(QLatin1String(band), QLatin1String(part));
        for (const char* part : { "Brick Amt", "Tile Amt", "Total", "Paid", "Balance" })
            summary << QStringLiteral("Payment ") + QLatin1String(part);
        QTest::newRow("ledger") << "mnuPatherWiseRawStkLdgr"
                                << "Ram Lal Pather" << ledger;
        QTest::newRow("summary") << "mnuPatherWiseRawStockSmry"
                                 << "" << summary;
    }
    void columnListsJoinBothHeadingRows()
    {
        QFETCH(QString, command);
        QFETCH(QString, pather);
        QFETCH(QStringList, entries);
        SaveOption(QStringLiteral("PATHAI_LINK_METHOD"), QStringLiteral("0"), true);
        ReportView* view = open(command);
        QVERIFY(view);
        if (pather.isEmpty()) {
            QCOMPARE(focusName(), QStringLiteral("datStartDate"));
            type(QStringLiteral("01-04-2024"));
            key(Qt::Key_Return);
            type(QStringLiteral("31-05-2024"));
        } else {
            typeFilter(pather, QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        }
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList());
        QStringList find, chooser;
        for (int i = 0; i < view->lstFind->count(); ++i)
            find << view->lstFind->itemText(i);
        for (int i = 0; i < view->lstCols->count(); ++i)
            chooser << view->lstCols->item(i)->text();
        QCOMPARE(find, entries);
        QCOMPARE(chooser, entries);
    }

    // The summary from each of its menu items: its caption, the period typed from the start box;
    // a refused period leaves the focus in the start box. Loaded: the pathers' labour and payments
    // (Ram Lal paid on carried items: 550.00 + 120.00 = 670.00, paid 1500.00, -830.00), the
    // separator and the Total row; Enter on the Total row leads nowhere, on a pather to his
    // ledger of the same period.
    void summaryByKeys_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("raw stock summary") << "mnuPatherWiseRawStockSmry";
        QTest::newRow("all in one") << "mnuAllInOnePatherSummary";
        QTest::newRow("summary and ledger") << "mnuPatherSummaryandLedger";
    }
    void summaryByKeys()
    {
        QFETCH(QString, command);
        SaveOption(QStringLiteral("PATHAI_LINK_METHOD"), QStringLiteral("0"), true);
        ReportView* view = open(command);
        QVERIFY(view);
        QCOMPARE(view->objectName(), QStringLiteral("frmViewPatherWiseRawStockSummary"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Pather Wise Raw Stock Summary"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("31-05-2024"));
        key(Qt::Key_Return);
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("01-04-2024"));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { "End Date cannot be less than Start Date." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        script->clearRecords();

        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(view->windowTitle(), QStringLiteral("Pather Wise Raw Stock Summary From 01-04-2024 To 31-05-2024"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->row(), 2);
        QCOMPARE(g->textMatrix(0, 16), QStringLiteral("Dhuhai + Pamayash"));
        int ram = -1;
        for (int r = 2; r < g->rows(); ++r)
            if (g->textMatrix(r, 0) == QLatin1String("Ram Lal Pather"))
                ram = r;
        QVERIFY(ram > 0);
        QCOMPARE(gridRow(g, ram).mid(19), (QStringList { "550.00", "120.00", "670.00", "1500.00", "-830.00" }));
        const int total = g->rows() - 1;
        QCOMPARE(gridRow(g, total - 1), QStringList(24, QString(50, QLatin1Char('='))));
        QCOMPARE(g->textMatrix(total, 0), QStringLiteral("Total"));
        double balances = 0;
        for (int r = 2; r < total - 1; ++r)
            balances += g->textMatrix(r, 23).toDouble();
        QCOMPARE(g->textMatrix(total, 23), QString::number(balances, 'f', 2));
        // Under the headings the groups alternate: window, tint, window, ... from the name on (the
        // groups on view at the window's width).
        const QImage shot = g->viewport()->grab().toImage();
        QStringList shown;
        for (int r : { 3, total - 1 })
            for (int c : { 0, 1, 4, 7, 10, 13 })
                shown << shot.pixelColor(g->cellRect(r, c).topLeft() + QPoint(3, 3)).name();
        const QString window = g->palette().color(QPalette::Base).name(), tint = QColor(253, 236, 245).name();
        QStringList groups;
        for (int k = 0; k < 6; ++k)
            groups << (k % 2 ? tint : window);
        QCOMPARE(shown, groups + groups);
        QStringList heads;
        for (int c : { 0, 1, 4, 7 })
            heads << shot.pixelColor(g->cellRect(0, c).topLeft() + QPoint(3, 3)).name();
        QCOMPARE(heads, QStringList(4, g->palette().color(QPalette::Button).name()));

        while (g->row() < total)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(active(), view);
        while (g->row() > ram)
            key(Qt::Key_Up);
        key(Qt::Key_Return);
        auto* ledger = qobject_cast<ReportView*>(active());
        QVERIFY(ledger);
        QCOMPARE(ledger->objectName(), QStringLiteral("frmViewPthWiseRawStockLedger"));
        QCOMPARE(ledger->windowTitle(),
            QStringLiteral("Raw Stock Ledger of Pather Ram Lal Pather From 01-04-2024 To 31-05-2024"));
        QVERIFY(!ledger->frameFilter->isVisible());
        QCOMPARE(gridRow(ledger->fGrid, ledger->fGrid->rows() - 1).at(15), QStringLiteral("-830.00"));
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // The older summary, reached by its name alone, loads at once: the heading rows on the button
    // face, Pathai and Kharaba tinted under them, Dhuhai and Closing in the window's colour;
    // Enter on a pather leads to his ledger over the year, on the Total row nowhere.
    void olderSummaryByKeys()
    {
        QWidget* opened = ui::FormRegistry::open(QStringLiteral("frmViewPatherWiseRawStockSummary_Old"));
        CommandRegistry::instance().host(opened);
        opened->show();
        opened->setFocus();
        testsupport::settle();
        auto* view = qobject_cast<ReportView*>(active());
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Pather Wise Raw Stock Summary"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        FlexGrid* g = view->fGrid;
        const int total = g->rows() - 1;
        QCOMPARE(g->textMatrix(total, 0), QStringLiteral("Total"));
        const QImage shot = g->viewport()->grab().toImage();
        QStringList shown;
        for (int r : { 0, 3, total - 1 })
            for (int c : { 0, 1, 4, 7, 10 })
                shown << shot.pixelColor(g->cellRect(r, c).topLeft() + QPoint(3, 3)).name();
        const QString face = g->palette().color(QPalette::Button).name(),
                      window = g->palette().color(QPalette::Base).name(), tint = QColor(253, 236, 245).name();
        QCOMPARE(shown,
            (QStringList { face, face, face, face, face, window, tint, window, tint, window, window, tint, window, tint,
                window }));

        while (g->row() < total)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(active(), view);
        while (g->textMatrix(g->row(), 0) != QLatin1String("Ram Lal Pather") && g->row() > 2)
            key(Qt::Key_Up);
        key(Qt::Key_Return);
        auto* ledger = qobject_cast<ReportView*>(active());
        QVERIFY(ledger);
        QCOMPARE(ledger->windowTitle(),
            QStringLiteral("Raw Stock Ledger of Pather Ram Lal Pather From 01-04-2024 To 31-03-2025"));
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // "Landscape Printing" clicked by the clerk: the summary keeps it for its next opening, the
    // ledger opens ticked again whatever was clicked.
    void landscapeKeptInTheSummaryAlone_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("atOpen");
        QTest::addColumn<QString>("stored"); // after one click
        QTest::newRow("ledger") << "mnuPatherWiseRawStkLdgr"
                                << "frmViewPthWiseRawStockLedger" << true << "";
        QTest::newRow("summary") << "mnuPatherWiseRawStockSmry"
                                 << "frmViewPatherWiseRawStockSummary" << false << "1";
    }
    void landscapeKeptInTheSummaryAlone()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(bool, atOpen);
        QFETCH(QString, stored);
        const QString key = form + QStringLiteral("_chkOrientation");
        for (int pass = 0; pass < 2; ++pass) {
            ReportView* view = open(command);
            QVERIFY(view);
            QCOMPARE(view->chkOrientation->isChecked(), pass == 0 ? atOpen : (stored.isEmpty() ? atOpen : !atOpen));
            QCOMPARE(view->chkOrientation->text(), QStringLiteral("Landscape Printing"));
            if (pass == 0) {
                QTest::mouseClick(
                    view->chkOrientation, Qt::LeftButton, {}, QPoint(5, view->chkOrientation->height() / 2));
                testsupport::settle();
                QCOMPARE(view->chkOrientation->isChecked(), !atOpen);
                QCOMPARE(GetOption(key, true), stored);
            }
            testsupport::unloadForms(true);
        }
        SaveOption(key, QString(), true);
    }

    // Preview with the answer 3: the ledger's text page writes every row, the separator and the
    // Total row too, its figures in two decimals with a zero left blank and an empty cell empty,
    // the date as the grid shows it; each cell cut to its column.
    void ledgerTextPageRows()
    {
        SaveOption(QStringLiteral("PATHAI_LINK_METHOD"), QStringLiteral("0"), true);
        ReportView* view = open(QStringLiteral("mnuPatherWiseRawStkLdgr"));
        QVERIFY(view);
        typeFilter(QStringLiteral("Ram Lal Pather"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList());
        script->answerInput(QStringLiteral("3"));
        click(view->cmdPreview);
        QCOMPARE(script->shownTexts(), QStringList());
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QList<QStringList> written;
        for (QByteArray line : f.readAll().split('\n')) {
            if (line.endsWith('\r'))
                line.chop(1);
            QStringList cells = QString::fromLatin1(line).split(QLatin1Char('|'));
            if (cells.size() == 15)
                written << cells;
        }
        // Both heading lines, five movements, the separator, the Total row (the hidden ID column
        // left out).
        QCOMPARE(written.size(), 2 + 5 + 2);
        const QStringList payment { "06/04/2024", "", "", "", "", "", "", "", "", "", "", "", "", "1500.00",
            "-1500.00" };
        const QStringList moulding { "02/04/2024", "1000.00", "200.00", "1200.00", "", "", "", "", "", "", "", "", "",
            "", "" };
        const QStringList total { "Total", "1900.00", "300.00", "2200.00", "100.00", "", "100.00", "1000.00", "200.00",
            "1200.00", "550.00", "120.00", "670.00", "1500.00", "-830.00" };
        const auto cut = [](const QStringList& expected, const QStringList& cells) {
            QStringList out;
            for (int k = 0; k < cells.size(); ++k)
                out << expected.at(k).left(int(cells.at(k).size()) - (k == 0 ? 2 : 0));
            return out;
        };
        const auto trimmed = [](QStringList cells) {
            for (QString& c : cells)
                c = c.trimmed();
            return cells;
        };
        QCOMPARE(trimmed(written.at(2)), cut(moulding, written.at(2)));
        QCOMPARE(trimmed(written.at(4)), cut(payment, written.at(4)));
        QCOMPARE(trimmed(written.at(8)), cut(total, written.at(8)));
        QVERIFY(written.at(7).at(1).trimmed().startsWith(QLatin1String("===")));
    }

    // The view's keys from the loaded grid: Ctrl+F opens and closes the find box, Ctrl+Shift+F
    // does nothing, N with no column chosen opens it; one Esc closes one dialog, then asks "Do
    // you want to Close this form?": No leaves the view as it was, Yes closes it.
    void keysFromTheGrid_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("ledger") << "mnuPatherWiseRawStkLdgr";
        QTest::newRow("summary") << "mnuPatherWiseRawStockSmry";
    }
    void keysFromTheGrid()
    {
        QFETCH(QString, command);
        ReportView* view = open(command);
        QVERIFY(view);
        if (focusName() == QLatin1String("strPather")) {
            type(QStringLiteral("Ram Lal Pather"));
            key(Qt::Key_Return);
        }
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        const QString title = view->windowTitle();

        key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!view->frameFind->isVisible());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!view->frameFind->isVisible());
        view->fGrid->setFocus();
        key(Qt::Key_N);
        QVERIFY(view->frameFind->isVisible());

        // Each of the two dialogs hides the other as it opens.
        click(view->cmdFilter);
        QVERIFY(!view->frameFind->isVisible());
        QVERIFY(view->frameFilter->isVisible());
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        QVERIFY(!view->frameFilter->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        click(view->cmdFilter);
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFilter->isVisible());
        QCOMPARE(script->shownTexts(), QStringList());

        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QCOMPARE(active(), view);
        QCOMPARE(view->windowTitle(), title);
        const QString form = view->objectName();
        script->answer(vbYes);
        key(Qt::Key_Escape);
        QVERIFY(!ui::FormRegistry::find(form));
    }

    // A range total by the mouse on the ledger: a plain click on the first movement, Ctrl held
    // on the grid and a click on the payment row add columns 2 to 13 of the three rows (the
    // moulding's emptied labour counting 0) into the totals frame, "###,0.00"; Esc closes and
    // empties it before any question.
    void ledgerRangeTotalByTheMouse()
    {
        SaveOption(QStringLiteral("PATHAI_LINK_METHOD"), QStringLiteral("0"), true);
        ReportView* view = open(QStringLiteral("mnuPatherWiseRawStkLdgr"));
        QVERIFY(view);
        typeFilter(QStringLiteral("Ram Lal Pather"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        FlexGrid* g = view->fGrid;
        QWidget* cells = g->viewport();
        QTest::mouseClick(cells, Qt::LeftButton, {}, g->cellRect(2, 3).center());
        testsupport::settle();
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        QTest::mouseClick(cells, Qt::LeftButton, Qt::ControlModifier, g->cellRect(4, 3).center());
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        testsupport::settle();
        QVERIFY(view->frameTotals->isVisible());
        QStringList totals;
        for (const QLineEdit* box : view->totalBoxes)
            totals << box->text();
        // Pathai 1000 200 1200, Pamayash none, Kachi Bharai 1000 200 1200, labour 500 120 620.
        QCOMPARE(totals,
            (QStringList { "1,000.00", "200.00", "1,200.00", "0.00", "0.00", "0.00", "1,000.00", "200.00", "1,200.00",
                "500.00", "120.00", "620.00" }));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        QCOMPARE(view->totalBoxes.first()->text(), QString());
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // The ledger's column chooser by keys: the Date and the first two Pathai columns ticked with
    // the space bar, OK pressed asks "Do you want to make new setting Permanent?"; the unticked
    // columns hide at once, and on Yes the setting (one entry per column, the ID's 0) and the
    // caption are stored and the view reopens with them, on No it reopens with every column.
    void ledgerChooserByKeys_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(vbYes);
        QTest::newRow("no") << int(vbNo);
    }
    void ledgerChooserByKeys()
    {
        QFETCH(int, answer);
        const QString key = QStringLiteral("ColSet_frmViewPthWiseRawStockLedger");
        ReportView* view = open(QStringLiteral("mnuPatherWiseRawStkLdgr"));
        QVERIFY(view);
        typeFilter(QStringLiteral("Ram Lal Pather"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        FlexGrid* g = view->fGrid;
        testsupport::settle();
        const int share = int(std::lround(ui::twips::fromPixels(g->width()) * 6 / 100.0));
        const int dateWidth = g->colWidth(0);
        click(view->cmdColumns);
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QCOMPARE(view->lstCols->count(), 16);
        for (int i = 0; i < view->lstCols->count(); ++i)
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Unchecked);
        for (int i : { 0, 2, 3 }) {
            view->lstCols->setCurrentRow(i);
            clerksteps::key(Qt::Key_Space);
        }
        script->answer(answer);
        click(view->cmdColOK);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to make new setting Permanent?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm!"));
        QVERIFY(!view->frameCols->isVisible());
        testsupport::settle();
        QList<int> widths;
        for (int c = 0; c < 6; ++c)
            widths << g->colWidth(c);
        QCOMPARE(widths, (QList<int> { dateWidth, 0, share, share, 0, 0 }));
        // The chooser gives a ticked column its design width, the date's widening aside.
        QStringList entries { QStringLiteral("0-%1").arg(share), QStringLiteral("1-0"),
            QStringLiteral("2-%1").arg(share), QStringLiteral("3-%1").arg(share) };
        for (int c = 4; c < 16; ++c)
            entries << QStringLiteral("%1-0").arg(c);
        QCOMPARE(GetOption(key, true), answer == vbYes ? entries.join(QLatin1Char(',')) : QString());

        testsupport::unloadForms(true);
        script->clearRecords();
        view = open(QStringLiteral("mnuPatherWiseRawStkLdgr"));
        QVERIFY(view);
        typeFilter(QStringLiteral("Ram Lal Pather"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        testsupport::settle();
        QCOMPARE(view->fGrid->colWidth(4), answer == vbYes ? 0 : share);
        QCOMPARE(view->fGrid->colWidth(2), share);
        QCOMPARE(view->fGrid->colWidth(1), 0);
        SaveOption(key, QString(), true);
    }

    // The find box on the loaded ledger by keys: Find First with no column chosen and with no
    // text asks for them; the Date column refuses a text that is no date; a date found becomes
    // the current row; a figure the column lacks is "<text> not found".
    void ledgerFindByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuPatherWiseRawStkLdgr"));
        QVERIFY(view);
        typeFilter(QStringLiteral("Ram Lal Pather"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        click(view->cmdOK);
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        QCOMPARE(view->lstFind->currentIndex(), -1);
        click(view->cmdFindFirst);
        QCOMPARE(script->shownTexts(), QStringList { "Select the column from list you want to search in." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        script->clearRecords();

        key(Qt::Key_Down); // the Date column
        QCOMPARE(view->lstFind->currentIndex(), 0);
        click(view->cmdFindFirst);
        QCOMPARE(script->shownTexts(), QStringList { "Enter Find Text" });
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        script->clearRecords();
        type(QStringLiteral("ram"));
        click(view->cmdFindFirst);
        QCOMPARE(script->shownTexts(), QStringList { "Invalid Date" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        script->clearRecords();
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("10/05/2024"));
        click(view->cmdFindFirst);
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(view->fGrid->row(), 6);

        click(view->txtFind);
        key(Qt::Key_Backtab);
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        key(Qt::Key_Down);
        key(Qt::Key_Down); // Pathai Briks
        QCOMPARE(view->lstFind->currentIndex(), 2);
        QCOMPARE(view->txtFind->text(), QString()); // another column empties the text
        key(Qt::Key_Return); // moves on to the find text
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        type(QStringLiteral("999"));
        click(view->cmdFindFirst);
        QCOMPARE(script->shownTexts(), QStringList { "999 not found" });
        QCOMPARE(view->fGrid->row(), 6);
    }

    // A report caption stored for the view heads the loaded caption in place of "Raw Stock
    // Ledger".
    void storedCaptionHeadsTheTitle()
    {
        SaveOption(QStringLiteral("RptCap_frmViewPthWiseRawStockLedger"), QStringLiteral("Ram's Account"), true);
        ReportView* view = open(QStringLiteral("mnuPatherWiseRawStkLdgr"));
        QVERIFY(view);
        typeFilter(QStringLiteral("Ram Lal Pather"), QStringLiteral("01-04-2024"), QStringLiteral("30-04-2024"));
        click(view->cmdOK);
        SaveOption(QStringLiteral("RptCap_frmViewPthWiseRawStockLedger"), QString(), true);
        QCOMPARE(view->windowTitle(),
            QStringLiteral("Ram's Account of Pather Ram Lal Pather From 01-04-2024 To 30-04-2024"));
    }
};

TEJORA_TEST(tst_PatherViewsByClerk)
#include "tst_PatherViewsByClerk.moc"
