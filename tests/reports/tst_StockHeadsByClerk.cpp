// The list of extra charges and the stock-head views on the season company as a clerk holding
// only the right to view reports meets them: opened by their menu items in the real main window,
// the filter typed where the focus stands, keys sent to the focused widget, the boxes read.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "accounts/frmReceivables.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "core/ReportView.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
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
using reportsteps::keysAsked;
using reportsteps::rangeTotal;
using reportsteps::rowsFrom;
using reportsteps::toRow;
using testsupport::SeasonFixture;

namespace {

const QString kSeparator = QString(50, QLatin1Char('='));

}

class tst_StockHeadsByClerk : public QObject {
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
        item->trigger();
        testsupport::settle();
        return activeView();
    }
    QString shown() const { return script->shownTexts().join(QLatin1Char('|')); }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        fx.start();
        SeasonFixture::build();
        // A second extra charge beside the season's 250 of 26-07: 1500.50 from Sham & Co on
        // 27-07-2024, no narration, saved through the voucher as the clerk saves it.
        {
            ui::TestScript saving;
            auto* f = SeasonFixture::openAt<frmReceivables>(QDate(2024, 7, 27), 700, 600);
            testsupport::typeInto(f->strDrSideLgrID, QStringLiteral("Sham & Co"), Qt::Key_Tab);
            testsupport::typeInto(f->numAmount, QStringLiteral("1500.50"), Qt::Key_Tab);
            testsupport::typeInto(f->strCrSideLgrID, QStringLiteral("Freight A/c"), Qt::Key_Tab);
            SeasonFixture::saveAndClose(f, f->cmdSave, saving, "second extra charge");
        }
        ReportsFixture::stubVoucherForms({ "frmReceivables", "frmPurchaseVoucher", "frmMaterialIssueVoucher" });
        QVERIFY(reportsteps::showToReportClerk(main, script));
    }
    void init()
    {
        for (const char* form : { "frmViewListofExtraCharges", "frmViewStockLedger", "frmViewStockSummary" }) {
            const QString name = QLatin1String(form);
            SaveOption(QStringLiteral("ColSet_") + name, QString());
            SaveOption(QStringLiteral("RptCap_") + name, QString());
        }
    }
    void cleanup()
    {
        const int unused = script->pendingAnswers();
        testsupport::unloadForms(true);
        script.reset();
        script = std::make_unique<ui::TestScript>();
        QCOMPARE(unused, 0);
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // 26-07 to 31-07-2024: the two extra charges in date order, the separator and the total
    // 250 + 1500.50 = 1750.50 ("#0.00", no thousands separator). A range from the first row down
    // to the Total row counts the total again: 250 + 1500.5 + 0 + 1750.5 = 3501, "3,501.00".
    // Esc closes the find frame, the filter frame, the totals frame, then asks; Enter opens the
    // receivable voucher of its row, nothing on the separator or the Total row.
    void extraChargesByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuListOfExtraCharges"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("List of Extra Charges"));
        QVERIFY(view->frameFilter->isVisible());
        // The period dialog stands in the middle of the window.
        QVERIFY(qAbs(view->frameFilter->x() - (view->width() - view->frameFilter->width()) / 2) <= 1);
        QVERIFY(qAbs(view->frameFilter->y() - (view->height() - view->frameFilter->height()) / 2) <= 1);
        QVERIFY(!view->chkAutoRefresh->isVisible() && view->chkAutoRefresh->isChecked());
        // Before any load the grid holds its title row and one empty row.
        QCOMPARE(view->fGrid->rows(), 2);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("26-07-2024"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        type(QStringLiteral("31-07-2024"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(view->windowTitle(), QStringLiteral("List of Extra Charges From 26-07-2024 To 31-07-2024"));
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isVisible() && view->chkAutoRefresh->isChecked());
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        const QList<QStringList> expected {
            { "26/07/2024", "1", "Ram Traders", "250", "Freight A/c", "Unloading At Site" },
            { "27/07/2024", "2", "Sham & Co", "1500.5", "Freight A/c", "" },
            QStringList(6, kSeparator),
            { "Total", "", "", "1750.50", "", "" },
        };
        QCOMPARE(rowsFrom(view->fGrid, 1), expected);

        rangeTotal(view->fGrid, 1, 4);
        auto* amount = view->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtAmt"));
        QVERIFY(amount);
        QVERIFY(view->frameTotals->isVisible());
        QCOMPARE(amount->text(), QStringLiteral("3,501.00"));
        auto* caption = view->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(1)"));
        QVERIFY(caption);
        QCOMPARE(caption->text(), QStringLiteral("Amount"));

        view->fGrid->setFocus();
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        click(view->cmdFilter);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->frameTotals->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        QCOMPARE(script->shownTexts(), QStringList {});
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(activeView(), view);
        script->clearRecords();

        view->fGrid->setFocus();
        for (int row : { 3, 4 }) {
            toRow(view, row);
            key(Qt::Key_Return);
            QCOMPARE(activeView(), view);
        }
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmReceivables")));
        toRow(view, 2);
        key(Qt::Key_Return);
        QCOMPARE(keysAsked("frmReceivables"), QStringList { QStringLiteral("2") });
    }

    // Closing the list keeps every column's width as it stands, also when it was never loaded;
    // the next opening formats the grid with the kept widths.
    void extraChargesKeepTheirWidthsAtClose()
    {
        const QString setting = QStringLiteral("ColSet_frmViewListofExtraCharges");
        ReportView* view = open(QStringLiteral("mnuListOfExtraCharges"));
        QVERIFY(view);
        QStringList widths;
        for (int c = 0; c < view->fGrid->cols(); ++c)
            widths << QStringLiteral("%1-%2").arg(c).arg(view->fGrid->colWidth(c));
        QCOMPARE(widths.size(), 6);
        click(view->cmdReturn);
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewListofExtraCharges")));
        QCOMPARE(GetOption(setting, true), widths.join(QLatin1Char(',')));

        // A kept setting of its own: the widths it names stand after the opening's format.
        SaveOption(setting, QStringLiteral("0-1200,1-900,2-2000,3-1000,4-0,5-1800"));
        view = open(QStringLiteral("mnuListOfExtraCharges"));
        QVERIFY(view);
        QList<int> shownWidths;
        for (int c = 0; c < view->fGrid->cols(); ++c)
            shownWidths << view->fGrid->colWidth(c);
        QCOMPARE(shownWidths, (QList<int> { 1200, 900, 2000, 1000, 0, 1800 }));

        // The chooser ticks what the setting shows; "On Account Of", kept hidden, ticked again by
        // Space comes back 1500 twips wide; OK keeps the setting and the caption at once, without a
        // question, and the next load's title starts with the caption.
        click(view->cmdColumns);
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QList<int> ticked;
        for (int i = 0; i < view->lstCols->count(); ++i)
            if (view->lstCols->item(i)->checkState() == Qt::Checked)
                ticked << i;
        QCOMPARE(ticked, (QList<int> { 0, 1, 2, 3, 5 }));
        view->lstCols->setCurrentRow(4);
        key(Qt::Key_Space);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtReportCaption"));
        type(QStringLiteral("Extras"));
        click(view->cmdColOK);
        QCOMPARE(script->shownTexts(), QStringList {});
        QVERIFY(!view->frameCols->isVisible());
        QCOMPARE(view->fGrid->colWidth(4), 1500);
        QCOMPARE(GetOption(setting, true), QStringLiteral("0-1200,1-900,2-2000,3-1000,4-1500,5-1800"));
        QCOMPARE(GetOption(QStringLiteral("RptCap_frmViewListofExtraCharges"), true), QStringLiteral("Extras"));
        QVERIFY(view->frameFilter->isVisible()); // still open from the opening
        click(view->findChild<QWidget*>(QStringLiteral("datStartDate")));
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("26-07-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("31-07-2024"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        QCOMPARE(view->windowTitle(), QStringLiteral("Extras From 26-07-2024 To 31-07-2024"));
    }

    // A period ending before it starts is refused in an "Error!" box; the filter frame stays open,
    // the list as it was, and the focus goes to the start date.
    void extraChargesRefuseAnEndBeforeTheStart()
    {
        ReportView* view = open(QStringLiteral("mnuListOfExtraCharges"));
        QVERIFY(view);
        const int rows = view->fGrid->rows();
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("31-07-2024"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        type(QStringLiteral("26-07-2024"));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("End Date cannot be less than Start Date.") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->fGrid->rows(), rows);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
    }

    // Coal from 01-04 to 31-05-2024 typed into the stock-head list: bill JC-1
    // brings 10 Ton on 08-04, the issue of 14-04 takes 4. A range over both rows down to the
    // Total row counts the total again: Purchase 10 + 10 = 20, the issues' box "Sale" 4 + 4 = 8.
    // Enter opens the voucher its key letter names; the ledger keeps no setting at its close.
    void stockLedgerByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuStockLedger"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Stock Ledger"));
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        QCOMPARE(focusName(), QStringLiteral("strItem"));
        type(QStringLiteral("Coal"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("31-05-2024"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(view->windowTitle(), QStringLiteral("Stock Ledger of Coal From 01-04-2024 To 31-05-2024"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QVERIFY(!view->chkAutoRefresh->isVisible());
        const QList<QStringList> expected {
            { "08/04/2024", "Purchase: Jain Coal Co", "Ton", "0.00", "10", "0", "0", "0", "10.00", "1P" },
            { "14/04/2024", "Issue: Ramesh Agent", "Ton", "10.00", "0", "4", "0", "0", "6.00", "1I" },
            QStringList(10, kSeparator),
            { "Total", "", "", "", "10", "4", "0.00", "0.00", "", "" },
        };
        QCOMPARE(rowsFrom(view->fGrid, 1), expected);
        QCOMPARE(view->fGrid->colWidth(9), 0);

        rangeTotal(view->fGrid, 1, 4);
        QVERIFY(view->frameTotals->isVisible());
        const auto box = [&](const char* name) {
            auto* b = view->frameTotals->findChild<QLineEdit*>(QLatin1String(name));
            return b ? b->text() : QStringLiteral("(none)");
        };
        QCOMPARE((QStringList { box("txtPurchase"), box("txtSale") }), (QStringList { "20.00", "8.00" }));

        view->fGrid->setFocus();
        for (int row : { 3, 4 }) {
            toRow(view, row);
            key(Qt::Key_Return);
            QCOMPARE(activeView(), view);
        }
        toRow(view, 2);
        key(Qt::Key_Return);
        QCOMPARE(keysAsked("frmMaterialIssueVoucher"), QStringList { QStringLiteral("1") });
        QCOMPARE(keysAsked("frmPurchaseVoucher"), QStringList {});
        // The text page by Preview and answer 2: the quantities with two decimals, a nil blank;
        // the page ends at its closing rule, with no form feed after it. The page is set to 80
        // characters: unset, the page would follow the columns instead.
        const qint16 keptWidth = intPrnPaperWidth;
        intPrnPaperWidth = 80;
        const auto restoreWidth = qScopeGuard([keptWidth] { intPrnPaperWidth = keptWidth; });
        script->answerInput(QStringLiteral("2"));
        click(view->cmdPreview);
        QFile file(clsZarelsReporting::DefaultReportPath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray page = file.readAll();
        QVERIFY(!page.contains('\f'));
        QVERIFY2(page.endsWith("-\r\n") || page.endsWith("-\n"), page.right(40).constData());
        QList<QByteArrayList> lines;
        for (const QByteArray& line : page.split('\n')) {
            QByteArrayList cells = line.split('|');
            for (QByteArray& cell : cells)
                cell = cell.trimmed();
            if (cells.size() >= 9 && cells.at(1).startsWith("Purchase: Jain"))
                lines << cells;
        }
        QCOMPARE(lines.size(), 1);
        // Opening 0 blank, purchase 10.00, the issue, consumption and return nil and blank.
        QCOMPARE(lines.at(0).mid(3, 6), (QByteArrayList { "", "10.00", "", "", "", "10.00" }));
        // The title stands centred on the page, one line: the page 80 characters wide (its columns
        // fit, so it is not widened), the left margin of 2 the rules start at; the title's 50
        // characters get 2 + (80 - 2) / 2 - 50 / 2 = 16 blanks before them.
        const QByteArray title("Stock Ledger of Coal From 01-04-2024 To 31-05-2024");
        const qsizetype at = page.indexOf(title);
        QVERIFY(at > 0);
        const qsizetype lineStart = page.lastIndexOf('\n', at) + 1;
        QCOMPARE(at - lineStart, qsizetype(16));
        script->clearRecords();
        click(view->cmdReturn);
        QCOMPARE(GetOption(QStringLiteral("ColSet_frmViewStockLedger"), true), QString());
    }

    // A refused filter says why in an "Error!" box and puts the focus back on the stock-head
    // list, whichever check refused it; nothing is loaded.
    void stockLedgerRefusals_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("no stock head") << ""
                                       << ""
                                       << ""
                                       << "Enter Item";
        QTest::newRow("end before start") << "Coal"
                                          << "31-05-2024"
                                          << "01-04-2024"
                                          << "End Date cannot be less than Start Date.";
    }
    void stockLedgerRefusals()
    {
        QFETCH(QString, item);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        ReportView* view = open(QStringLiteral("mnuStockLedger"));
        QVERIFY(view);
        QCOMPARE(focusName(), QStringLiteral("strItem"));
        if (!item.isEmpty()) {
            type(item);
            key(Qt::Key_Return);
            type(start);
            key(Qt::Key_Return);
            type(end);
        }
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->windowTitle(), QStringLiteral("Stock Ledger"));
        QCOMPARE(focusName(), QStringLiteral("strItem"));
    }

    // The summary loads at its opening with the grid in the focus; Enter on Coal hands the
    // financial year over to the ledger. A right-button press marks Deisel, "&Highlighted" keeps
    // it alone and "All (&H)" brings every row back. Esc closes the find box, then the totals box,
    // then asks.
    void stockSummaryByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuStockSummary"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Stock Summary"));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        // "Auto Refresh" stands ticked in the button row for the clerk to untick: there is no
        // filter whose OK would show it.
        QVERIFY(view->chkAutoRefresh->isChecked());
        QVERIFY(view->chkAutoRefresh->isVisible());
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 2 + 2);
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("Coal"));
        QCOMPARE(g->textMatrix(2, 0), QStringLiteral("Deisel"));
        QCOMPARE(g->textMatrix(4, 0), QStringLiteral("Total"));

        // Range over Coal and Deisel: the stock value 33000 + 0.
        rangeTotal(g, 1, 2);
        QVERIFY(view->frameTotals->isVisible());
        auto* value = view->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtStockValue"));
        QVERIFY(value);
        QCOMPARE(value->text(), QStringLiteral("33,000.00"));
        g->setFocus();
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        QVERIFY(view->frameTotals->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        QCOMPARE(script->shownTexts(), QStringList {});
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        script->clearRecords();

        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->cellRect(2, 0).center());
        testsupport::settle();
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        click(view->cmdShowSelected);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("All (&H)"));
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("Deisel"));
        // The last two rows left never open the ledger, whatever they hold.
        g->setFocus();
        key(Qt::Key_Return);
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewStockLedger")));
        click(view->cmdShowSelected);
        QCOMPARE(view->cmdShowSelected->text(), QStringLiteral("&Highlighted"));
        QCOMPARE(g->rows(), 1 + 2 + 2);

        g->setFocus();
        for (int row : { 3, 4 }) {
            toRow(view, row);
            key(Qt::Key_Return);
            QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewStockLedger")));
        }
        toRow(view, 1);
        key(Qt::Key_Return);
        ReportView* ledger = activeView();
        QVERIFY(ledger && ledger != view);
        QCOMPARE(ledger->objectName(), QStringLiteral("frmViewStockLedger"));
        QCOMPARE(ledger->windowTitle(), QStringLiteral("Stock Ledger of Coal From 01-04-2024 To 31-03-2025"));
        QVERIFY(!ledger->frameFilter->isVisible());
    }

    // With no setting kept nothing is ticked and OK keeps the chooser open, storing nothing.
    // "Average Rate" ticked by Space shows at its fitted width and is stored so at once, without
    // a question, until the next load hides the value columns again.
    void stockSummaryChooser()
    {
        const QString setting = QStringLiteral("ColSet_frmViewStockSummary");
        ReportView* view = open(QStringLiteral("mnuStockSummary"));
        QVERIFY(view);
        click(view->cmdColumns);
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QCOMPARE(view->lstCols->count(), 11);
        for (int i = 0; i < view->lstCols->count(); ++i)
            QCOMPARE(view->lstCols->item(i)->checkState(), Qt::Unchecked);
        click(view->cmdColOK);
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(GetOption(setting, true), QString());
        for (int i : { 0, 9 }) {
            view->lstCols->setFocus();
            view->lstCols->setCurrentRow(i);
            key(Qt::Key_Space);
        }
        click(view->cmdColOK);
        QCOMPARE(script->shownTexts(), QStringList {});
        QVERIFY(!view->frameCols->isVisible());
        // The chooser remembers the width the format fitted before it hid the value columns.
        const int width = view->fGrid->colWidth(9);
        QVERIFY(width > 0);
        QCOMPARE(view->fGrid->colWidth(1), 0);
        const QStringList parts = GetOption(setting, true).split(QLatin1Char(','));
        QCOMPARE(parts.size(), 11);
        QCOMPARE(parts.at(9), QStringLiteral("9-%1").arg(width));
        QCOMPARE(parts.at(1), QStringLiteral("1-0"));
        click(view->cmdShowSelected); // "&Highlighted": none marked, the first row stays
        click(view->cmdShowSelected); // "All (&H)" loads again
        QCOMPARE(view->fGrid->colWidth(9), 0);
    }

    // The older chakka-wise summary, which no menu item opens: its button row has neither filter
    // nor columns, the first activation loads it, Esc closes the find box and then asks, Enter on
    // a chakka row opens that chakka's ledger over the year, and closing keeps no setting.
    void olderChakkaSummaryByKeys()
    {
        const QString form = QStringLiteral("frmViewChakkeWiseStkSmry_Old");
        QVERIFY(!main->menuItem(form));
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        QVERIFY(view);
        view->show();
        view->activateWindow();
        testsupport::settle();
        view->Form_Activate();
        QStringList buttons;
        for (QPushButton* b : view->findChildren<QPushButton*>())
            if (b->isVisible() && b->parentWidget() == view)
                buttons << b->objectName();
        buttons.sort();
        QCOMPARE(buttons,
            (QStringList { "cmdAutoFit", "cmdClearBookmarks", "cmdFind", "cmdPreview", "cmdPrint", "cmdReturn" }));
        QVERIFY(!view->chkOrientation->isChecked());
        QVERIFY(view->chkAutoRefresh->isChecked());
        QVERIFY(view->chkAutoRefresh->isVisible());
        QCOMPARE(view->windowTitle(), QStringLiteral("Chakke Wise Stock Summary"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 7 + 2);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));

        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameFind->isVisible());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        script->clearRecords();

        g->setFocus();
        for (int row : { 8, 9 }) {
            toRow(view, row);
            key(Qt::Key_Return);
            QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmViewChakkeStockLedger")));
        }
        // Brick B's chakka 3 (row 5): the item's name stands merged over its rows.
        toRow(view, 5);
        key(Qt::Key_Return);
        auto* ledger = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewChakkeStockLedger")));
        QVERIFY(ledger);
        QCOMPARE(ledger->windowTitle(),
            QStringLiteral("Stock Ledger of Chakka No.: 3, Item: Brick B From 01-04-2024 To 31-03-2025"));
        ledger->close();
        click(view->cmdReturn);
        QVERIFY(!ui::FormRegistry::find(form));
        QCOMPARE(GetOption(QStringLiteral("ColSet_") + form, true), QString());
    }
};

TEJORA_TEST(tst_StockHeadsByClerk)
#include "tst_StockHeadsByClerk.moc"
