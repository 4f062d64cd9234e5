// The profit and loss statement as a clerk meets it: Accounts > Profit and Loss Statement on the
// program's own main window over the season company, as a clerk holding only the report right;
// the filter's boxes, the typed closing stock kept for the next opening, the grid's keys, the
// drill-down by Enter, the close question and the widths kept at the close.

#include "accounts/frmAC_ViewLedgersNew.h"
#include "accounts/frmAC_ViewTrialBalance.h"
#include "accounts/frmAc_ViewBalanceSheet.h"
#include "accounts/frmAc_ViewPLStatement.h"
#include "accounts/frmViewPartyLedger.h"
#include "accounts/rptPLStatement.h"
#include "accounts/rptTrialBalanceNew.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DatesTable.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/GridTexts.h"
#include "tests/support/MainWindow.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"
#include "tests/output/SheetReader.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <cmath>

class tst_StatementsByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    frmAc_ViewPLStatement* openByMenu()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuPLStatement"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        testsupport::settle();
        return qobject_cast<frmAc_ViewPLStatement*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewPLStatement")));
    }
    frmAC_ViewTrialBalance* openTrialBalance()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuTrialBalance"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        testsupport::settle();
        return qobject_cast<frmAC_ViewTrialBalance*>(ui::FormRegistry::find(QStringLiteral("frmAC_ViewTrialBalance")));
    }
    // The season's two months typed into the trial balance's filter as Custom Dates.
    static void typeSeasonDates(frmAC_ViewTrialBalance* v)
    {
        testsupport::typeInto(v->pikroOptions, QStringLiteral("Custom Dates"));
        testsupport::typeInto(v->datStartDate, QStringLiteral("01-04-2024"));
        testsupport::typeInto(v->datEndDate, QStringLiteral("31-05-2024"));
    }
    static void pressOK(ReportView* v)
    {
        QTest::mouseClick(v->cmdOK, Qt::LeftButton, {}, v->cmdOK->rect().center());
        testsupport::settle();
    }
    // The trial balance opened by its menu item and loaded over the season's two months.
    frmAC_ViewTrialBalance* loadTrialBalance()
    {
        frmAC_ViewTrialBalance* v = openTrialBalance();
        if (v) {
            typeSeasonDates(v);
            pressOK(v);
        }
        return v;
    }
    static void key(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        testsupport::settle();
    }
    // The caption strip of a floating dialog: the one label of its array that carries a text.
    static QString dialogCaption(QWidget* frame, const char* array)
    {
        QStringList texts;
        for (auto* l : frame->findChildren<QLabel*>())
            if (l->objectName().startsWith(QLatin1String(array)) && !l->text().isEmpty())
                texts << l->text();
        return texts.join(QLatin1Char('|'));
    }
    // The colour painted at a cell, as the clerk sees it.
    static QColor shownColour(FlexGrid* g, int row, int col)
    {
        testsupport::settle();
        const QRect rc = g->cellRect(row, col);
        return g->viewport()->grab().toImage().pixelColor(rc.left() + 3, rc.top() + 2);
    }
    // Where a dialog stands: 2000 twips from the top, centred across the window.
    static bool standsAtTheTrialBalancePlace(QWidget* view, QWidget* frame)
    {
        return frame->y() == ui::twips::toPixels(2000)
            && std::abs(frame->x() + frame->width() / 2 - view->width() / 2) <= 1;
    }

private slots:
    void initTestCase()
    {
        testsupport::startOnFreshCompany(home, dir, testsupport::SeasonFixture::seasonStart());
        testsupport::SeasonFixture::build();
        // The days of the year, as the company's opening leaves them.
        RefillDatesTable(objADO->CmnConection(), QDate(2024, 4, 1), QDate(2025, 3, 31));
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }
    void cleanup()
    {
        for (Report* r :
            { static_cast<Report*>(&rptTrialBalanceNew::shared()), static_cast<Report*>(&rptPLStatement::shared()) })
            if (r->previewWindow())
                r->previewWindow()->close();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TextPreviewWindow*>(w))
                w->close();
        testsupport::closeOpenedWindows(main);
    }
    void cleanupTestCase() { testsupport::closeMainWindowAndCompany(main, dir, true); }

    // The filter as it opens: the labels of the two dates and of the two number boxes, the boxes
    // typed numbers shown as "#,###.00" on the right.
    void filterAsOpened_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        QTest::newRow("start") << "lbldatStartDate"
                               << "Start Date.....................";
        QTest::newRow("end") << "lbldatEndDate"
                             << "End Date.......................";
        QTest::newRow("closing stock") << "lblnumClosingStock"
                                       << "Closing Stock (Rs.)";
        QTest::newRow("percentage") << "lblnumGPPercentage"
                                    << "GP Percentage";
    }
    void filterAsOpened()
    {
        QFETCH(QString, label);
        QFETCH(QString, caption);
        frmAc_ViewPLStatement* v = openByMenu();
        QVERIFY(v && v->isVisible());
        QVERIFY(v->frameFilter->isVisible());
        // The boxes open on the year they complete to.
        QCOMPARE(v->datStartDate->text() + QLatin1Char('|') + v->datEndDate->text(),
            QStringLiteral("01-04-2024|31-03-2025"));
        QCOMPARE(dialogCaption(v->frameFilter, "lblDialogFilter"), QStringLiteral(" Select "));
        auto* l = v->frameFilter->findChild<QLabel*>(label);
        QVERIFY(l);
        QCOMPARE(l->text(), caption);
        QVERIFY2(l->sizeHint().width() <= l->width(), "the label is cut");
        for (Nedo* box : { v->numClosingStock, v->numGPPercentage }) {
            QCOMPARE(box->dataFormat(), QStringLiteral("#,###.00"));
            QCOMPARE(box->alignment(), 1);
        }
    }

    // A typed closing stock (the option that the stock is not worked out) is kept as the clerk
    // leaves the box and shown at the next opening.
    void typedClosingStockKept()
    {
        SaveOption(QStringLiteral("DoNotCalStkClsBalAuto"), QStringLiteral("1"));
        SaveOption(QStringLiteral("Stock_Closing_Balance"), QStringLiteral("1234.5"));
        frmAc_ViewPLStatement* v = openByMenu();
        QVERIFY(v);
        QCOMPARE(vb::val(v->numClosingStock->text()), 1234.5);
        // Enter through the two dates (each filled with the year's bound) into the stock box.
        QVERIFY(v->datStartDate->isAncestorOf(QApplication::focusWidget()));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(v->datStartDate->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(v->datEndDate->text(), QStringLiteral("31-03-2025"));
        QVERIFY(v->numClosingStock->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("2500"));
        key(Qt::Key_Return);
        QVERIFY(v->numGPPercentage->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(GetOption(QStringLiteral("Stock_Closing_Balance")), QStringLiteral("2500"));
        testsupport::closeOpenedWindows(main);
        v = openByMenu();
        QVERIFY(v);
        QCOMPARE(vb::val(v->numClosingStock->text()), 2500.0);
        SaveOption(QStringLiteral("DoNotCalStkClsBalAuto"), QStringLiteral("0"));
    }

    // From the grid after OK: N with no column chosen opens the find box, Esc closes it; Enter on
    // a ledger's name opens its ledger for the period; Esc asks to close (No keeps the view), and
    // the close keeps every column's width as "index-width" joined by commas.
    void gridKeysAndClose()
    {
        SaveOption(QStringLiteral("ColSet_frmAc_ViewPLStatement"), QString());
        frmAc_ViewPLStatement* v = openByMenu();
        QVERIFY(v);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        pressOK(v);
        QVERIFY(!v->frameFilter->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));

        key(Qt::Key_N);
        QVERIFY(v->frameFind->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->lstFind));
        key(Qt::Key_Escape);
        QVERIFY(!v->frameFind->isVisible());
        // Back to the grid as the clerk goes, by a click on its first data cell.
        testsupport::clickCell(v->fGrid, frmAc_ViewPLStatement::kFixedRows, 0);
        testsupport::settle();

        // The first ledger name of the incomes side, reached by the arrow keys.
        int target = -1;
        for (int r = frmAc_ViewPLStatement::kFixedRows; r < v->fGrid->rows() && target < 0; ++r) {
            const QString t = v->fGrid->textMatrix(r, frmAc_ViewPLStatement::cCrItem);
            if (!t.isEmpty() && !t.contains(QLatin1String("__")))
                target = r;
        }
        QVERIFY(target > 0);
        const QString ledger = v->fGrid->textMatrix(target, frmAc_ViewPLStatement::cCrItem);
        while (v->fGrid->col() < frmAc_ViewPLStatement::cCrItem)
            key(Qt::Key_Right);
        while (v->fGrid->row() < target)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        auto* lv = qobject_cast<frmAC_ViewLedgersNew*>(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")));
        QVERIFY(lv && lv->isVisible());
        QCOMPARE(lv->paramLedgerID->text(), ledger);
        QCOMPARE(lv->datStartDate->text(), v->datStartDate->text());
        QCOMPARE(lv->datEndDate->text(), v->datEndDate->text());
        ui::FormRegistry::unload(lv);
        testsupport::settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));

        QStringList widths;
        for (int c = 0; c < v->fGrid->cols(); ++c)
            widths << QStringLiteral("%1-%2").arg(c).arg(v->fGrid->colWidth(c));
        QCOMPARE(widths.size(), 8);
        {
            ui::TestScript script;
            script.answer(vbNo);
            key(Qt::Key_Escape);
            QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
            QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
            QVERIFY(ui::FormRegistry::find(QStringLiteral("frmAc_ViewPLStatement")));
        }
        {
            ui::TestScript script;
            script.answer(vbYes);
            key(Qt::Key_Escape);
            QCOMPARE(script.shownTexts().size(), 1);
        }
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmAc_ViewPLStatement")), nullptr);
        QCOMPARE(GetOption(QStringLiteral("ColSet_frmAc_ViewPLStatement")), widths.join(QLatin1Char(',')));
    }

    // OK in the statement's filter as the clerk leaves it: each refusal in its words (title
    // "Error!"), the filter kept open; equal dates pass, and so do the boxes as they open (the
    // year); the boxes are typed only where given.
    void plFilterRefusals_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message"); // empty: the statement is built
        QTest::newRow("boxes as opened") << ""
                                         << ""
                                         << "";
        QTest::newRow("start before the year") << "31-03-2024"
                                               << "31-05-2024"
                                               << "Start Date.\nDate must be between ";
        QTest::newRow("end a day before the start") << "10-05-2024"
                                                    << "09-05-2024"
                                                    << "End Date cannot be less than Start Date.";
        QTest::newRow("equal dates") << "10-05-2024"
                                     << "10-05-2024"
                                     << "";
    }
    void plFilterRefusals()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        frmAc_ViewPLStatement* v = openByMenu();
        QVERIFY(v);
        // Enter from the end box enters the closing stock box, whose working out checks the
        // period first (the stock worked out: the option is off).
        ui::TestScript script;
        script.answer(vbOK).answer(vbOK);
        if (!end.isEmpty()) {
            testsupport::typeInto(v->datStartDate, start);
            testsupport::typeInto(v->datEndDate, end);
            QCOMPARE(script.shown().size(), message.isEmpty() ? 0 : 1);
        }
        pressOK(v);
        if (message.isEmpty()) {
            QCOMPARE(script.shownTexts(), QStringList());
            QVERIFY(!v->frameFilter->isVisible());
            QCOMPARE(v->windowTitle(),
                QStringLiteral("Profit and Loss Statement as on ")
                    + (end.isEmpty() ? QStringLiteral("31-03-2025") : end));
            return;
        }
        QCOMPARE(script.shown().size(), end.isEmpty() ? 1 : 2);
        for (const auto& box : script.shown()) {
            QVERIFY2(box.text.startsWith(message), qPrintable(box.text));
            QCOMPARE(box.title, QStringLiteral("Error!"));
        }
        QVERIFY(v->frameFilter->isVisible());
        QCOMPARE(v->datStartDate->text(), start.isEmpty() ? QStringLiteral("01-04-2024") : start);
    }

    // The trial balance as it opens: its caption, the filter's labels and boxes, the period list
    // (custom dates, the year's months, quarters, halves, the year), the buttons' words and tips.
    void trialBalanceAsOpened()
    {
        frmAC_ViewTrialBalance* v = openTrialBalance();
        QVERIFY(v && v->isVisible());
        QCOMPARE(v->windowTitle(), QStringLiteral("Trial Balance"));
        QVERIFY(v->frameFilter->isVisible());
        QVERIFY(!v->frameFind->isVisible());
        // Both dialogs stand 2000 twips from the top, centred across, whenever they are shown.
        QCOMPARE(dialogCaption(v->frameFilter, "lblDialogFilter"), QStringLiteral(" Select "));
        QCOMPARE(dialogCaption(v->frameFind, "lblDialogFind"), QStringLiteral(" Find"));
        QVERIFY2(standsAtTheTrialBalancePlace(v, v->frameFilter),
            qPrintable(QStringLiteral("filter at %1,%2 in %3")
                           .arg(v->frameFilter->x())
                           .arg(v->frameFilter->y())
                           .arg(v->width())));
        for (QPushButton* b : { v->cmdFilter, v->cmdFilter }) {
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            testsupport::settle();
        }
        QVERIFY(v->frameFilter->isVisible());
        QVERIFY(standsAtTheTrialBalancePlace(v, v->frameFilter));
        QTest::mouseClick(v->cmdFind, Qt::LeftButton, {}, v->cmdFind->rect().center());
        testsupport::settle();
        QVERIFY(v->frameFind->isVisible() && !v->frameFilter->isVisible());
        QVERIFY2(standsAtTheTrialBalancePlace(v, v->frameFind),
            qPrintable(
                QStringLiteral("find at %1,%2 in %3").arg(v->frameFind->x()).arg(v->frameFind->y()).arg(v->width())));
        QTest::mouseClick(v->cmdFilter, Qt::LeftButton, {}, v->cmdFilter->rect().center());
        testsupport::settle();
        QCOMPARE(v->fGrid->rows(), v->fGrid->fixedRows());
        for (auto [name, caption] : { std::pair { "lblpikroOptions", "Perio&d" }, { "lbldatStartDate", "&Start Date" },
                 { "lbldatEndDate", "E&nd Date" } }) {
            auto* l = v->frameFilter->findChild<QLabel*>(QLatin1String(name));
            QVERIFY2(l, name);
            QCOMPARE(l->text(), QLatin1String(caption));
        }
        QCOMPARE(v->datStartDate->text() + QLatin1Char('|') + v->datEndDate->text(),
            QStringLiteral("01-04-2024|31-03-2025"));
        QCOMPARE(v->chkShowZeroBalances->text(), QStringLiteral("Show Zero Balances"));
        QVERIFY(!v->chkShowZeroBalances->isChecked());
        QCOMPARE(v->chkShowOpeningBalanceOnly->text(), QStringLiteral("Show Opening Balance Only"));
        QVERIFY(!v->chkShowOpeningBalanceOnly->isChecked());
        QCOMPARE(v->cmdRefresh->text(), QStringLiteral("Refres&h"));
        // Tips only where the window's keys stand behind them.
        const QList<std::pair<const char*, const char*>> tips
            = { { "cmdFind", "Cntrl + F" }, { "cmdPrint", "" }, { "cmdPreview", "" }, { "cmdReturn", "Esc" } };
        for (auto [name, tip] : tips) {
            auto* b = v->findChild<QPushButton*>(QLatin1String(name));
            QVERIFY2(b, name);
            QCOMPARE(b->toolTip(), QLatin1String(tip));
        }
        QStringList periods;
        for (int r = 0; r < v->pikroOptions->rows(); ++r)
            periods << v->pikroOptions->textMatrix(r, 0);
        QCOMPARE(periods.size(), 20);
        QCOMPARE(periods.first(), QStringLiteral("Custom Dates"));
        QCOMPARE(periods.at(1), QStringLiteral("April 2024"));
        QCOMPARE(periods.at(12), QStringLiteral("March 2025"));
        QCOMPARE(periods.at(13), QStringLiteral("First Quarter"));
        QCOMPARE(periods.last(), QStringLiteral("Yearly"));
    }

    // The season's first two months exported by Ctrl+E from the loaded grid: each cell of the
    // workbook holds the grid's text without its padding (no blank or no-break space at either
    // end), so a name in the sheet is the ledger's name; the headings are the grid's words; a
    // name stays a text and an amount is a number.
    void trialBalanceWorkbookHoldsTheNames()
    {
        frmAC_ViewTrialBalance* v = loadTrialBalance();
        QVERIFY(v);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));
        const QString file = dir->filePath(QStringLiteral("trial.xlsx"));
        ui::TestScript script;
        script.answerFile(file);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::ControlModifier);
        testsupport::settle();
        QVERIFY(QFile::exists(file));
        const sheetreader::Sheet sheet = sheetreader::readSheet(file);
        QCOMPARE(sheet.text("A4") + '|' + sheet.text("B4") + '|' + sheet.text("C4") + '|' + sheet.text("D4"),
            QStringLiteral("Group|Ledger Name|Debit|Credit"));
        QStringList padded;
        for (const auto& [ref, cell] : sheet.cells)
            if (cell.isString && cell.value != cell.value.trimmed())
                padded << ref + QStringLiteral(" \"") + cell.value + QLatin1Char('"');
        QVERIFY2(padded.isEmpty(), qPrintable(padded.join(QStringLiteral(", "))));
        // The rows as the grid has them (grid row r on sheet row 4 + r).
        const struct {
            const char* ledger;
            double debit;
        } expected[] = { { "Ram Traders", 11000 }, { "Cash", 12400 } };
        for (const auto& e : expected) {
            int row = -1;
            for (int r = v->fGrid->fixedRows(); r < v->fGrid->rows(); ++r)
                if (v->fGrid->textMatrix(r, frmAC_ViewTrialBalance::cLedger) == QLatin1String(e.ledger))
                    row = r;
            QVERIFY2(row > 0, e.ledger);
            const QString at = QString::number(4 + row);
            QVERIFY(sheet.cells.count(QStringLiteral("B") + at));
            QVERIFY(sheet.cells.at(QStringLiteral("B") + at).isString);
            QCOMPARE(sheet.text(QStringLiteral("B") + at), QLatin1String(e.ledger));
            QVERIFY(!sheet.cells.at(QStringLiteral("C") + at).isString);
            QCOMPARE(sheet.text(QStringLiteral("C") + at).toDouble(), e.debit);
        }
    }

    // The season's first two months as the clerk keys them: both sides 117550 (the fixture's own
    // table); Enter on a party of Sundry Debtors opens its party ledger, on Cash the ledger view,
    // each for this period; Ctrl+F from the grid opens the find box.
    void trialBalanceByKeys()
    {
        frmAC_ViewTrialBalance* v = openTrialBalance();
        QVERIFY(v);
        QVERIFY(v->pikroOptions->isAncestorOf(QApplication::focusWidget()));
        // A month fills and locks the two boxes; Custom Dates opens them again, emptied.
        testsupport::typeText(v->pikroOptions, QStringLiteral("May 2024"));
        QCOMPARE(v->datStartDate->text(), QStringLiteral("01-05-2024"));
        QVERIFY(!v->datStartDate->isEnabled());
        testsupport::typeInto(v->pikroOptions, QStringLiteral("Custom Dates"));
        QVERIFY(v->datStartDate->isEnabled());
        QCOMPARE(v->datStartDate->text() + v->datEndDate->text(), QString());
        QVERIFY(v->datStartDate->isAncestorOf(QApplication::focusWidget()));
        testsupport::typeInto(v->datStartDate, QStringLiteral("01-04-2024"));
        QVERIFY(v->datEndDate->isAncestorOf(QApplication::focusWidget()));
        testsupport::typeInto(v->datEndDate, QStringLiteral("31-05-2024"));
        // Enter on the zero-balances box moves on without ticking it.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->chkShowZeroBalances));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->cmdOK));
        QVERIFY(!v->chkShowZeroBalances->isChecked());
        pressOK(v);
        QVERIFY(!v->frameFilter->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));
        QCOMPARE(v->windowTitle(), QStringLiteral("Trial Balance --- From 01-04-2024 To 31-05-2024"));
        QCOMPARE(v->txtTotal->text(),
            QStringLiteral("Dr Total: 117550      Cr Total: 117550      Difference (Debit - Credit): 0"));

        struct Target {
            const char* ledger;
            const char* window;
            const char* debit;
        };
        for (const Target& t : { Target { "Ram Traders", "frmViewPartyLedger", "11000.00" },
                 Target { "Cash", "frmAC_ViewLedgersNew", "12400.00" } }) {
            int row = -1;
            for (int r = v->fGrid->fixedRows(); r < v->fGrid->rows(); ++r)
                if (v->fGrid->textMatrix(r, frmAC_ViewTrialBalance::cLedger) == QLatin1String(t.ledger))
                    row = r;
            QVERIFY2(row > 0, t.ledger);
            QCOMPARE(v->fGrid->textMatrix(row, frmAC_ViewTrialBalance::cDebit), QLatin1String(t.debit));
            QCOMPARE(v->fGrid->textMatrix(row, frmAC_ViewTrialBalance::cCredit), QString());
            while (v->fGrid->col() < frmAC_ViewTrialBalance::cLedger)
                key(Qt::Key_Right);
            while (v->fGrid->row() < row)
                key(Qt::Key_Down);
            while (v->fGrid->row() > row)
                key(Qt::Key_Up);
            key(Qt::Key_Return);
            QWidget* target = ui::FormRegistry::find(QLatin1String(t.window));
            QVERIFY2(target && target->isVisible(), t.window);
            auto* param = target->findChild<QWidget*>(QStringLiteral("paramLedgerID"));
            QVERIFY(param);
            QCOMPARE(param->property("Text").toString(), QLatin1String(t.ledger));
            auto* start = target->findChild<Nedo*>(QStringLiteral("datStartDate"));
            auto* end = target->findChild<Nedo*>(QStringLiteral("datEndDate"));
            QVERIFY(start && end);
            QCOMPARE(start->text(), QStringLiteral("01-04-2024"));
            QCOMPARE(end->text(), QStringLiteral("31-05-2024"));
            ui::FormRegistry::unload(target);
            testsupport::settle();
            // Back in the grid by a click on the ledger's name (where the focus lands after the
            // other window closes is the frame's matter).
            testsupport::clickCell(v->fGrid, row, frmAC_ViewTrialBalance::cLedger);
            testsupport::settle();
        }

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        testsupport::settle();
        QVERIFY(v->frameFind->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->lstFind));
        key(Qt::Key_Escape);
        QVERIFY(!v->frameFind->isVisible());

        // Ctrl+click on another row (State Bank, 23500 Dr) totals that row alone, in whole rupees
        // grouped by thousands, a sum of 0 leaving its box empty; Esc closes the totals first,
        // then asks to close the view.
        int bank = -1;
        for (int r = v->fGrid->fixedRows(); r < v->fGrid->rows(); ++r)
            if (v->fGrid->textMatrix(r, frmAC_ViewTrialBalance::cLedger) == QLatin1String("State Bank"))
                bank = r;
        QVERIFY(bank > 0);
        const int other = bank == v->fGrid->fixedRows() ? bank + 1 : v->fGrid->fixedRows();
        testsupport::clickCell(v->fGrid, other, frmAC_ViewTrialBalance::cLedger);
        testsupport::settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(v->fGrid, bank, frmAC_ViewTrialBalance::cLedger, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        testsupport::settle();
        QVERIFY(v->frameTotals->isVisible());
        auto* dr = v->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtDr"));
        auto* cr = v->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtCr"));
        QVERIFY(dr && cr);
        QCOMPARE(dr->text(), QStringLiteral("23,500"));
        QCOMPARE(cr->text(), QString());
        // A further Ctrl+click, on Cash (12400 Dr) below the first data row, totals Cash alone
        // too: the range starts at the row the click moves to, not at the first data row.
        int cash = -1;
        for (int r = v->fGrid->fixedRows(); r < v->fGrid->rows(); ++r)
            if (v->fGrid->textMatrix(r, frmAC_ViewTrialBalance::cLedger) == QLatin1String("Cash"))
                cash = r;
        QVERIFY(cash > v->fGrid->fixedRows() && cash != bank);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(v->fGrid, cash, frmAC_ViewTrialBalance::cLedger, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        testsupport::settle();
        QCOMPARE(dr->text() + QLatin1Char('|') + cr->text(), QStringLiteral("12,400|"));
        // A plain click on the second data row, then a Ctrl+click on the same cell: the range runs
        // from the first data row to it. The closing balances of the 31st of May, debit positive.
        const QHash<QString, int> closing { { "Cash", 12400 }, { "State Bank", 23500 }, { "Sale A/c", -35000 },
            { "Freight A/c", -1600 }, { "Ram Traders", 11000 }, { "Sham & Co", 7800 }, { "Ram Lal Pather", 830 },
            { "Shyam Pather", 800 }, { "Gopal Pather", -500 }, { "Mohan Carrier", 160 }, { "Sohan Carrier", -450 },
            { "Diesel A/c", 2500 }, { "Labour A/c", 3360 }, { "Discount", 200 }, { "Purchase A/c", 55000 },
            { "Jain Coal Co", -55000 }, { "Capital A/c", -25000 } };
        const int second = v->fGrid->fixedRows() + 1;
        int sumDr = 0, sumCr = 0;
        for (int r = v->fGrid->fixedRows(); r <= second; ++r) {
            const QString name = v->fGrid->textMatrix(r, frmAC_ViewTrialBalance::cLedger);
            QVERIFY2(closing.contains(name), qPrintable(name));
            (closing.value(name) > 0 ? sumDr : sumCr) += std::abs(closing.value(name));
        }
        auto grouped = [](int n) {
            return n == 0  ? QString()
                : n < 1000 ? QString::number(n)
                           : QStringLiteral("%1,%2").arg(n / 1000).arg(n % 1000, 3, 10, QLatin1Char('0'));
        };
        testsupport::clickCell(v->fGrid, second, frmAC_ViewTrialBalance::cLedger);
        testsupport::settle();
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(v->fGrid, second, frmAC_ViewTrialBalance::cLedger, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control);
        testsupport::settle();
        QCOMPARE(dr->text() + QLatin1Char('|') + cr->text(), grouped(sumDr) + QLatin1Char('|') + grouped(sumCr));
        key(Qt::Key_Escape);
        QVERIFY(!v->frameTotals->isVisible());
        ui::TestScript script;
        script.answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
        QVERIFY(v->isVisible());
    }

    // Any key pressed with Ctrl on the trial balance's grid arms its range totals until they
    // show, whatever goes up or takes the focus meanwhile. The season's first two months: Ctrl+F
    // on the grid (the find box takes the focus, the keys go up there), then a plain click on
    // State Bank (23500 Dr) totals that row alone, as the click's move of the current cell starts
    // the range there: 23,500 and an empty credit. Ctrl pressed and let go on the grid, then a
    // plain click on Cash (12400 Dr): 12,400. The totals shown, the next plain click shows none.
    void trialBalanceAnyCtrlKeyArmsTheTotals()
    {
        frmAC_ViewTrialBalance* v = loadTrialBalance();
        QVERIFY(v);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));
        const auto rowOf = [v](const char* ledger) {
            for (int r = v->fGrid->fixedRows(); r < v->fGrid->rows(); ++r)
                if (v->fGrid->textMatrix(r, frmAC_ViewTrialBalance::cLedger) == QLatin1String(ledger))
                    return r;
            return -1;
        };
        const int bank = rowOf("State Bank"), cash = rowOf("Cash");
        QVERIFY(bank > 0 && cash > 0);
        auto* dr = v->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtDr"));
        auto* cr = v->frameTotals->findChild<QLineEdit*>(QStringLiteral("txtCr"));
        QVERIFY(dr && cr);
        // A plain click on a row: the totals it shows ("debit|credit"), then closed by their OK.
        const auto totalsOfAClickOn = [&](int row) {
            testsupport::clickCell(v->fGrid, row, frmAC_ViewTrialBalance::cLedger);
            testsupport::settle();
            if (!v->frameTotals->isVisible())
                return QStringLiteral("<no totals>");
            const QString totals = dr->text() + QLatin1Char('|') + cr->text();
            QTest::mouseClick(v->lblOK, Qt::LeftButton);
            testsupport::settle();
            return totals;
        };

        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::NoModifier);
        testsupport::settle();
        QVERIFY(v->frameFind->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->lstFind));
        QCOMPARE(totalsOfAClickOn(bank), QStringLiteral("23,500|"));

        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::NoModifier);
        QCOMPARE(totalsOfAClickOn(cash), QStringLiteral("12,400|"));
        QCOMPARE(totalsOfAClickOn(bank), QStringLiteral("<no totals>"));
    }

    // Every window with a period list: a month fills and locks the dates; "Custom Dates" chosen
    // frees both boxes and leaves them empty; a box left empty then completes to its end of the
    // year (01-04-2024 for the start).
    void customDatesEmptyTheBoxes_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("list");
        QTest::newRow("trial balance") << "mnuTrialBalance"
                                       << "pikroOptions";
        QTest::newRow("ledger view") << "mnuLgrActualEntries"
                                     << "pikroOptions";
        QTest::newRow("daily breakup") << "mnuLgrsDailyBreakup"
                                       << "pikroOptions";
        QTest::newRow("day book") << "mnuDayBookGeneral"
                                  << "pikroPeriods";
    }
    void customDatesEmptyTheBoxes()
    {
        QFETCH(QString, command);
        QFETCH(QString, list);
        QAction* item = main->menuItem(command);
        QVERIFY(item && item->isEnabled());
        item->trigger();
        testsupport::settle();
        Pikro* periods = nullptr;
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == list && w->isVisible())
                periods = qobject_cast<Pikro*>(w);
        QVERIFY(periods);
        auto* start = periods->parentWidget()->findChild<Nedo*>(QStringLiteral("datStartDate"));
        auto* end = periods->parentWidget()->findChild<Nedo*>(QStringLiteral("datEndDate"));
        QVERIFY(start && end);
        testsupport::typeInto(periods, QStringLiteral("May 2024"));
        QCOMPARE(start->text() + QLatin1Char('|') + end->text(), QStringLiteral("01-05-2024|31-05-2024"));
        QVERIFY(!start->isEnabled() && !end->isEnabled());
        testsupport::typeInto(periods, QStringLiteral("Custom Dates"));
        QVERIFY(start->isEnabled() && end->isEnabled());
        QCOMPARE(start->text() + end->text(), QString());
        testsupport::typeInto(start, QString(), Qt::Key_Tab);
        QCOMPARE(start->text(), QStringLiteral("01-04-2024"));
    }

    // A kept setting gives its columns their widths by position; columns it does not name keep the
    // grid's width times their shares; a setting without a comma sets no width (each column keeps
    // the grid's own). Each width stands as given but for a figure it would cut: that column
    // widens as far as its widest figure needs, and no figure is cut.
    void keptWidthsByPosition_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("given"); // -1: the column's share, -2: the grid's own width
        QTest::newRow("two columns") << "0-900,1-700" << QList<int> { 900, 700, -1, -1, -1, -1, -1, -1 };
        QTest::newRow("no comma") << "0-900" << QList<int> { -2, -2, -2, -2, -2, -2, -2, -2 };
        QTest::newRow("by position") << "5-900,4-700" << QList<int> { 900, 700, -1, -1, -1, -1, -1, -1 };
    }
    void keptWidthsByPosition()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, given);
        SaveOption(QStringLiteral("ColSet_frmAc_ViewPLStatement"), setting);
        frmAc_ViewPLStatement* v = openByMenu();
        QVERIFY(v);
        static const double shares[] = { 0.10062893081761, 0.205974842767296, 0.089622641509434, 0.0738993710691824,
            0.102201257861635, 0.221698113207547, 0.0927672955974843, 0.0911949685534591 };
        const double gridWidth = ui::twips::fromPixels(v->fGrid->width());
        const int own = FlexGrid().colWidth(0);
        // As opened, and again once OK has filled the statement (its texts widen no column).
        for (const bool built : { false, true }) {
            if (built) {
                pressOK(v);
                QVERIFY(v->fGrid->rows() > 4);
            }
            for (int c = 0; c < 8; ++c) {
                const int expected = given.at(c) >= 0 ? given.at(c)
                    : given.at(c) == -2               ? own
                                                      : int(std::lround(gridWidth * shares[c]));
                QVERIFY2(testsupport::fromGivenWidth(*v->fGrid, c, expected, 15),
                    qPrintable(QStringLiteral("%1 column %2: %3 for %4")
                                   .arg(built ? QStringLiteral("built,") : QStringLiteral("opened,"))
                                   .arg(c)
                                   .arg(v->fGrid->colWidth(c))
                                   .arg(expected)));
            }
            QCOMPARE(testsupport::cutFigures(*v->fGrid), QStringList());
        }
        if (setting.contains(QLatin1Char(',')))
            return;
        // The balance sheet, built from the statement by its button, keeps its widths as well.
        SaveOption(QStringLiteral("ColSet_frmAc_ViewBalanceSheet"), setting);
        QTest::mouseClick(v->cmdBalanceSheet, Qt::LeftButton, {}, v->cmdBalanceSheet->rect().center());
        testsupport::settle();
        auto* sheet
            = qobject_cast<frmAc_ViewBalanceSheet*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewBalanceSheet")));
        QVERIFY(sheet && sheet->isVisible());
        QVERIFY(sheet->fGrid->rows() > 4);
        for (int c = 0; c < sheet->fGrid->cols(); ++c)
            QVERIFY2(testsupport::fromGivenWidth(*sheet->fGrid, c, own, 15),
                qPrintable(QStringLiteral("balance sheet column %1: %2").arg(c).arg(sheet->fGrid->colWidth(c))));
        QCOMPARE(testsupport::cutFigures(*sheet->fGrid), QStringList());
    }

    // Preview pressed on the trial balance of April and May: the mode asked in its box; 1 the
    // report, 2 the text page with the totals of both sides (117550, the fixture's table). On the
    // statement no mode is asked: its report, titled with the end date as the box shows it.
    void previewPressed_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("route"); // report or text
        QTest::newRow("trial balance, 1") << "tb"
                                          << "1"
                                          << "report";
        QTest::newRow("trial balance, 2") << "tb"
                                          << "2"
                                          << "text";
        QTest::newRow("statement") << "pl"
                                   << ""
                                   << "report";
    }
    void previewPressed()
    {
        QFETCH(QString, view);
        QFETCH(QString, answer);
        QFETCH(QString, route);
        const bool tb = view == QLatin1String("tb");
        ReportView* v = nullptr;
        if (tb) {
            frmAC_ViewTrialBalance* t = openTrialBalance();
            QVERIFY(t);
            typeSeasonDates(t);
            v = t;
        } else {
            v = openByMenu();
            QVERIFY(v);
            key(Qt::Key_Return);
            testsupport::typeInto(v->datEndDate, QStringLiteral("31-05-2024"));
        }
        pressOK(v);
        QVERIFY(!v->frameFilter->isVisible());
        QFile::remove(clsZarelsReporting::DefaultReportPath());

        ui::TestScript script;
        if (tb)
            script.answerInput(answer);
        auto* preview = v->findChild<QPushButton*>(QStringLiteral("cmdPreview"));
        QTest::mouseClick(preview, Qt::LeftButton, {}, preview->rect().center());
        testsupport::settle();
        QCOMPARE(script.inputs().size(), tb ? 1 : 0);
        if (tb) {
            QCOMPARE(script.inputs().first().title, QStringLiteral("Print Settings"));
            QCOMPARE(script.inputs().first().prompt,
                QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in DOS "
                               "mode\r\rEnter Choice:"));
            QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING")), answer);
        }
        QCOMPARE(script.shownTexts(), QStringList());
        Report& rpt
            = tb ? static_cast<Report&>(rptTrialBalanceNew::shared()) : static_cast<Report&>(rptPLStatement::shared());
        const bool shown = rpt.previewWindow() && rpt.previewWindow()->isVisible();
        QCOMPARE(shown, route == QLatin1String("report"));
        if (route == QLatin1String("report")) {
            const QString title = tb ? QStringLiteral("Trial Balance --- From 01-04-2024 To 31-05-2024")
                                     : QStringLiteral("Trading Profit and Loss Statement as on 31-05-2024");
            QVERIFY2(rpt.textListing().contains(QLatin1Char('"') + title + QLatin1Char('"')),
                qPrintable(rpt.textListing().left(600)));
        } else {
            QFile f(clsZarelsReporting::DefaultReportPath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray page = f.readAll();
            QVERIFY2(page.contains("Trial Balance --- From 01-04-2024 To 31-05-2024"), page.left(400).constData());
            QVERIFY2(page.contains("117550.00|") || page.contains("117550.00 |"), page.right(600).constData());
            QVERIFY(page.contains("Differance (Debit - Credit) = 0.00"));
            // The totals line keeps the columns of the header line: its three separators stand
            // under the header's, "Total" in the ledger's column.
            QByteArray header, totals;
            for (const QByteArray& line : page.split('\n')) {
                if (header.isEmpty() && line.contains("Group") && line.contains("Ledger Name"))
                    header = line;
                if (line.contains("|Total"))
                    totals = line;
            }
            const auto bars = [](const QByteArray& line) {
                QList<int> at;
                for (int i = 0; i < line.size(); ++i)
                    if (line.at(i) == '|')
                        at << i;
                return at;
            };
            QVERIFY2(!header.isEmpty() && !totals.isEmpty(), page.right(600).constData());
            QCOMPARE(bars(totals), bars(header));
            QCOMPARE(totals.indexOf("Total"), bars(header).value(0) + 1);
            QVERIFY(totals.left(bars(header).value(0)).trimmed().isEmpty());
        }
    }

    // Moving in another column than the group's paints no band: the block painted last stays.
    void trialBalanceBandOnlyInTheGroupColumn()
    {
        frmAC_ViewTrialBalance* v = openTrialBalance();
        QVERIFY(v);
        pressOK(v);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));
        const QColor band(0xE2, 0xF9, 0xD5); // &HD5F9E2
        const int first = v->fGrid->fixedRows();
        // The first group's block, whose rows share the group's text.
        int last = first;
        while (last + 1 < v->fGrid->rows() && v->fGrid->textMatrix(last + 1, 0) == v->fGrid->textMatrix(first, 0))
            ++last;
        QVERIFY(last + 2 < v->fGrid->rows());
        // Into the group's first row from below (the cursor stands there after the load, where a
        // click of its own cell is no move).
        testsupport::clickCell(v->fGrid, last + 1, frmAC_ViewTrialBalance::cLedger);
        testsupport::clickCell(v->fGrid, first, frmAC_ViewTrialBalance::cGroup);
        QCOMPARE(shownColour(v->fGrid, last, frmAC_ViewTrialBalance::cCredit), band);
        key(Qt::Key_Right);
        while (v->fGrid->row() < last + 2)
            key(Qt::Key_Down);
        QCOMPARE(v->fGrid->col(), int(frmAC_ViewTrialBalance::cLedger));
        QVERIFY(shownColour(v->fGrid, last + 2, frmAC_ViewTrialBalance::cCredit) != band);
        QVERIFY(shownColour(v->fGrid, last + 1, frmAC_ViewTrialBalance::cCredit) != band);
        QCOMPARE(shownColour(v->fGrid, first, frmAC_ViewTrialBalance::cCredit), band);
    }

    // Moving into a group's block in the group column: going down the cursor stands on the block's
    // last row, going up on its first, the rows of the block banded before passed over; from
    // another column into the same row nothing moves and nothing is painted. A find landing in
    // the group column lands the same way; after Find Next the band stays where it stood; a hit
    // in another column keeps its row. A step is an arrow key, "find:<text>" Find First in the
    // Group column ("ledger:<text>" in the Ledger Name column), "next" Find Next and "grid" a
    // click on the cursor's cell (the focus back in the grid); each expectation is the cursor's
    // row/column and the rows painted &HD5F9E2.
    void trialBalanceLandsByTheWayItMoves_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expected");
        // The closing balances of the 31st of May (as in trialBalanceByKeys), by group and ledger:
        //  1 Bank Accounts      2 Capital Account    3-4 Carrier        5 Cash in Hand
        //  6 Direct Expenses    7 Direct Income      8-9 Indirect Exp.  10-12 Pather
        //  13 Purchase Accounts 14 Sale Accounts     15 Sundry Creditors 16-17 Sundry Debtors
        // Down from the first row: each press lands on the next block's last row, to 17.
        const QStringList downs(11, QStringLiteral("Down"));
        const QStringList landed { "2/0 2-2", "4/0 3-4", "5/0 5-5", "6/0 6-6", "7/0 7-7", "9/0 8-9", "12/0 10-12",
            "13/0 13-13", "14/0 14-14", "15/0 15-15", "17/0 16-17" };
        QTest::newRow("down") << downs << landed;
        // From 17 up: 16 is banded already and passed over to Sundry Creditors; Pather entered at
        // 12 puts the cursor on 10.
        const QStringList upLanded { "15/0 15-15", "14/0 14-14", "13/0 13-13", "10/0 10-12", "8/0 8-9" };
        QTest::newRow("up") << downs + QStringList(5, QStringLiteral("Up")) << landed + upLanded;
        // On Pather's last row (12): Up enters 11 and 10, both banded, and goes on into Indirect
        // Expenses, landing on its first row; Down from there passes 9 and lands on Pather's last.
        QTest::newRow("within a block") << downs.mid(0, 7) + QStringList { "Up", "Down" }
                                        << landed.mid(0, 7) + QStringList { "8/0 8-9", "12/0 10-12" };
        // Down the ledger column to Sohan Carrier (4), then Left: the row is the row left, so the
        // band stays on Capital Account; Up then enters Carrier at 3, its first row.
        QTest::newRow("from another column") << QStringList { "Down", "Right", "Down", "Down", "Left",
            "Up" } << QStringList { "2/0 2-2", "2/1 2-2", "3/1 2-2", "4/1 2-2", "4/0 2-2", "3/0 3-4" };
        // "Sundry" first matches Sundry Creditors (15, one row); Find Next from 16 lands on Sundry
        // Debtors' last row without painting (the find switched the band off); Up then enters 16,
        // the block's first row, still painting nothing.
        QTest::newRow("find down") << QStringList { "find:Sundry", "next", "grid", "Up" }
                                   << QStringList { "15/0 15-15", "17/0 15-15", "17/0 15-15", "16/0 15-15" };
        // A find in the ledger column from the group column shows the ledger it found (Mohan
        // Carrier, the first of two), its group banded.
        QTest::newRow("find in the ledger column")
            << QStringList { "ledger:Mohan Carrier" } << QStringList { "3/1 3-4" };
        // On Sundry Debtors' last row a find of its own group lands on its first row; one of
        // Carrier from there on Carrier's first.
        QTest::newRow("find up") << downs + QStringList { "find:Sundry Debtors", "find:Carrier" }
                                 << landed + QStringList { "16/0 16-17", "3/0 3-4" };
    }
    void trialBalanceLandsByTheWayItMoves()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expected);
        frmAC_ViewTrialBalance* v = openTrialBalance();
        QVERIFY(v);
        testsupport::typeText(v->pikroOptions, QStringLiteral("May 2024"));
        pressOK(v);
        FlexGrid* g = v->fGrid;
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g));
        QStringList groups;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            groups << g->textMatrix(r, frmAC_ViewTrialBalance::cGroup);
        QCOMPARE(groups.join(QLatin1Char('|')),
            QStringLiteral("Bank Accounts|Capital Account|Carrier|Carrier|Cash in Hand|Direct Expenses|Direct Income|"
                           "Indirect Expenses|Indirect Expenses|Pather|Pather|Pather|Purchase Accounts|"
                           "Sale Accounts|Sundry Creditors|Sundry Debtors|Sundry Debtors"));
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->col(), 0);
        // Where the cursor stands and which rows wear the band ("first-last"; "-" none, "?" not
        // one run).
        const auto seen = [&] {
            QList<int> banded;
            for (int r = g->fixedRows(); r < g->rows(); ++r)
                if (testsupport::cellBackColour(g, v->blnEnterCellOn, r, frmAC_ViewTrialBalance::cCredit) == 0xD5F9E2)
                    banded << r;
            QString band = QStringLiteral("-");
            if (!banded.isEmpty())
                band = banded.last() - banded.first() + 1 == banded.size()
                    ? QStringLiteral("%1-%2").arg(banded.first()).arg(banded.last())
                    : QStringLiteral("?");
            return QStringLiteral("%1/%2 %3").arg(g->row()).arg(g->col()).arg(band);
        };
        ui::TestScript script;
        for (int i = 0; i < steps.size(); ++i) {
            const QString& step = steps.at(i);
            if (step.startsWith(QLatin1String("find:")) || step.startsWith(QLatin1String("ledger:"))) {
                const int column = step.startsWith(QLatin1String("find:")) ? frmAC_ViewTrialBalance::cGroup
                                                                           : frmAC_ViewTrialBalance::cLedger;
                // The find box stays up between finds, on the column chosen first.
                if (!v->frameFind->isVisible()) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
                    testsupport::settle();
                    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->lstFind));
                    while (v->lstFind->currentIndex() < column)
                        key(Qt::Key_Down);
                }
                QCOMPARE(v->lstFind->currentText(), g->textMatrix(0, column));
                QTest::mouseClick(v->txtFind, Qt::LeftButton);
                testsupport::settle();
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->txtFind));
                QTest::keyClick(v->txtFind, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(v->txtFind, step.mid(step.indexOf(QLatin1Char(':')) + 1));
                QTest::mouseClick(v->cmdFindFirst, Qt::LeftButton, {}, v->cmdFindFirst->rect().center());
            } else if (step == QLatin1String("next")) {
                QTest::mouseClick(v->cmdFindNext, Qt::LeftButton, {}, v->cmdFindNext->rect().center());
            } else if (step == QLatin1String("grid")) {
                testsupport::clickCell(g, g->row(), g->col());
            } else {
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g));
                const QHash<QString, Qt::Key> keys { { "Down", Qt::Key_Down }, { "Up", Qt::Key_Up },
                    { "Left", Qt::Key_Left }, { "Right", Qt::Key_Right } };
                QVERIFY2(keys.contains(step), qPrintable(step));
                QTest::keyClick(QApplication::focusWidget(), keys.value(step));
            }
            testsupport::settle();
            QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
            QCOMPARE(QStringLiteral("%1: %2").arg(i + 1).arg(seen()),
                QStringLiteral("%1: %2").arg(i + 1).arg(expected.at(i)));
        }
    }

    // Find First takes every band away with the marks: the group block banded before the find,
    // with the cursor gone on to the ledger's name, is left in the window's colours.
    void trialBalanceFindFirstLeavesNoBandBehind()
    {
        frmAC_ViewTrialBalance* v = openTrialBalance();
        QVERIFY(v);
        pressOK(v);
        FlexGrid* g = v->fGrid;
        const QColor band(0xE2, 0xF9, 0xD5); // &HD5F9E2
        // The first group of two ledgers or more, with a row after it.
        int first = g->fixedRows(), last = first;
        for (; first < g->rows(); first = last + 1) {
            last = first;
            while (last + 1 < g->rows() && g->textMatrix(last + 1, 0) == g->textMatrix(first, 0))
                ++last;
            if (last > first && last + 1 < g->rows())
                break;
        }
        QVERIFY2(last > first && last + 1 < g->rows(), "no group of two ledgers");
        testsupport::clickCell(g, first, frmAC_ViewTrialBalance::cGroup);
        // On to the ledger's name: the block stays banded.
        key(Qt::Key_Right);
        for (int r = first; r <= last; ++r)
            QCOMPARE(shownColour(g, r, frmAC_ViewTrialBalance::cCredit), band);

        const QString ledger = g->textMatrix(last + 1, frmAC_ViewTrialBalance::cLedger);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        testsupport::settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->lstFind));
        while (v->lstFind->currentIndex() < frmAC_ViewTrialBalance::cLedger)
            key(Qt::Key_Down);
        QCOMPARE(v->lstFind->currentText(), g->textMatrix(0, frmAC_ViewTrialBalance::cLedger));
        QTest::mouseClick(v->txtFind, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->txtFind));
        QTest::keyClicks(v->txtFind, ledger);
        QTest::mouseClick(v->cmdFindFirst, Qt::LeftButton, {}, v->cmdFindFirst->rect().center());
        testsupport::settle();
        QCOMPARE(g->row(), last + 1);
        for (int r = first; r <= last; ++r)
            QVERIFY2(shownColour(g, r, frmAC_ViewTrialBalance::cCredit) != band, qPrintable(QString::number(r)));
    }

    // The balance sheet's row under the cursor is painted rose with black text across both sides;
    // the row left gets its columns' colours back.
    void balanceSheetRowBand()
    {
        frmAc_ViewPLStatement* v = openByMenu();
        QVERIFY(v);
        pressOK(v);
        QTest::mouseClick(v->cmdBalanceSheet, Qt::LeftButton, {}, v->cmdBalanceSheet->rect().center());
        testsupport::settle();
        auto* sheet
            = qobject_cast<frmAc_ViewBalanceSheet*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewBalanceSheet")));
        QVERIFY(sheet && sheet->isVisible());
        FlexGrid* g = sheet->fGrid;
        const int first = frmAc_ViewBalanceSheet::kFixedRows;
        QVERIFY(g->rows() > first + 2);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(g));
        testsupport::clickCell(g, first, 0);
        key(Qt::Key_Down);
        QCOMPARE(g->row(), first + 1);
        const QColor band(0xF4, 0xD7, 0xF1); // &HF1D7F4
        for (int c : { 0, 4, 5, 9 })
            QCOMPARE(shownColour(g, first + 1, c), band);
        key(Qt::Key_Down);
        QCOMPARE(shownColour(g, first + 2, 0), band);
        QCOMPARE(shownColour(g, first + 1, 0), QColor(0xF7, 0xFB, 0xDD)); // &HDDFBF7
        QCOMPARE(shownColour(g, first + 1, 9), QColor(0xFF, 0xFF, 0xC0)); // &HC0FFFF
    }

    // The Windows print of a period works every balance out again into the connection's
    // TrialPrintBalance, the zero balances as the box stands when the print runs: ticked after
    // the fill (and the filter cancelled), the ledger of no balance prints, blank on both sides.
    void trialBalancePrintWorksBalancesOutAgain()
    {
        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "numOpeningBalance, strDrCr, datDate) VALUES ('Nil Party', 'Sundry Debtors', 0, "
                                  "'Dr', '2024-04-01')"));
        const auto drop = qScopeGuard(
            [&cn] { cn.execute(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'Nil Party'")); });
        frmAC_ViewTrialBalance* v = loadTrialBalance();
        QVERIFY(v);
        for (int r = v->fGrid->fixedRows(); r < v->fGrid->rows(); ++r)
            QVERIFY(v->fGrid->textMatrix(r, frmAC_ViewTrialBalance::cLedger) != QLatin1String("Nil Party"));
        QTest::mouseClick(v->cmdFilter, Qt::LeftButton, {}, v->cmdFilter->rect().center());
        testsupport::settle();
        QTest::mouseClick(v->chkShowZeroBalances, Qt::LeftButton, {}, v->chkShowZeroBalances->rect().center());
        QVERIFY(v->chkShowZeroBalances->isChecked());
        QTest::mouseClick(v->cmdCancel, Qt::LeftButton, {}, v->cmdCancel->rect().center());
        testsupport::settle();
        QVERIFY(!v->frameFilter->isVisible());

        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        auto* preview = v->findChild<QPushButton*>(QStringLiteral("cmdPreview"));
        QTest::mouseClick(preview, Qt::LeftButton, {}, preview->rect().center());
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList());
        // The closing balances of the 31st of May (the season's table): Cash 12400 Dr, Sale A/c
        // 35000 Cr; the ledger of no balance on the debit side at 0.
        const auto row = [&cn](const char* ledger) {
            const QList<QVariantList> rows = cn.rows(
                QStringLiteral("SELECT strSecondaryGroupName, CASE WHEN Dr IS NULL THEN 'null' "
                               "ELSE printf('%.2f', Dr) END, CASE WHEN Cr IS NULL THEN 'null' ELSE printf('%.2f', Cr) "
                               "END FROM temp.TrialPrintBalance WHERE strLedgerName = ?"),
                { QString::fromLatin1(ledger) });
            return rows.size() == 1
                ? QStringLiteral("%1|%2|%3")
                      .arg(rows[0].at(0).toString(), rows[0].at(1).toString(), rows[0].at(2).toString())
                : QStringLiteral("%1 rows").arg(rows.size());
        };
        QCOMPARE(row("Nil Party"), QStringLiteral("Sundry Debtors|0.00|null"));
        QCOMPARE(row("Cash").section(QLatin1Char('|'), 1), QStringLiteral("12400.00|null"));
        QCOMPARE(row("Sale A/c").section(QLatin1Char('|'), 1), QStringLiteral("null|35000.00"));
        const QString listing = rptTrialBalanceNew::shared().textListing();
        QVERIFY2(listing.contains(QStringLiteral("\"Nil Party\"")), qPrintable(listing.left(800)));
    }

    // With the closing stock worked out (the option not set), the figure in the box is never
    // kept: 700 typed over the computed stock stays out of the settings however the clerk closes
    // the window, the program's end last (the main window goes with it).
    void workedOutClosingStockNotKeptAtClose_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("Return by its key") << "Alt+R";
        QTest::newRow("the window's close box") << "close box";
        QTest::newRow("the program's end") << "main window";
    }
    void workedOutClosingStockNotKeptAtClose()
    {
        QFETCH(QString, way);
        SaveOption(QStringLiteral("DoNotCalStkClsBalAuto"), QStringLiteral("0"));
        SaveOption(QStringLiteral("Stock_Closing_Balance"), QStringLiteral("2500"));
        frmAc_ViewPLStatement* v = openByMenu();
        QVERIFY(v && v->CLOSING_STOCK_AUTO_CALCULATE);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QVERIFY(v->numClosingStock->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("700"));
        testsupport::settle();
        QCOMPARE(vb::val(v->numClosingStock->text()), 700.0);
        QPointer<frmAc_ViewPLStatement> alive(v);
        ui::TestScript script;
        script.answer(vbYes);
        if (way == QLatin1String("Esc")) {
            // The first Esc puts the filter away, the second asks.
            key(Qt::Key_Escape);
            QVERIFY(!v->frameFilter->isVisible());
            key(Qt::Key_Escape);
            QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        } else if (way == QLatin1String("Alt+R")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        } else if (way == QLatin1String("close box")) {
            QVERIFY(main->mdiArea->activeSubWindow() && main->mdiArea->activeSubWindow()->widget() == v);
            main->mdiArea->activeSubWindow()->close();
        } else {
            blnCloseWithoutAsking = true;
            main->close();
        }
        QTRY_VERIFY(!alive || !alive->isVisible());
        testsupport::settle();
        QCOMPARE(GetOption(QStringLiteral("Stock_Closing_Balance")), QStringLiteral("2500"));
        ClearProgramEndRequest();
    }
};

TEJORA_TEST(tst_StatementsByClerk)
#include "tst_StatementsByClerk.moc"
