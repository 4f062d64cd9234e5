// The group summaries as a clerk meets them: Accounts > Group Summary - Date Wise and - Month
// Wise on the program's own main window over the season company, as a clerk holding only the
// report right; the filter typed box by box, its refusals, the rows and totals worked out from
// the season's vouchers, and the drill-down from a month to its days of the group.

#include "accounts/frmAC_ViewLedgersNew.h"
#include "accounts/frmDatesCommon.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DatesTable.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/clsGridFunctions.h"
#include "core/mdlLocal.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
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

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

using Rows = QList<QStringList>;

QStringList rowOf(FlexGrid* g, int r, int cols)
{
    QStringList row;
    for (int c = 0; c < cols; ++c)
        row << g->textMatrix(r, c);
    return row;
}

QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() + QLatin1Char('<') + (w->parentWidget() ? w->parentWidget()->objectName() : QString())
             : QStringLiteral("<none>");
}

Rows rowsOf(FlexGrid* g, int cols)
{
    Rows out;
    for (int r = g->fixedRows(); r < g->rows(); ++r)
        out << rowOf(g, r, cols);
    return out;
}

// The back colour of a cell, read without moving the current cell for the view to see.
quint32 backAt(FlexGrid* g, int r, int c)
{
    const QSignalBlocker hold(g);
    const int kr = g->row(), kc = g->col();
    g->setRow(r);
    g->setCol(c);
    const quint32 colour = g->cellBackColor();
    g->setRow(kr);
    g->setCol(kc);
    return colour;
}

}

class tst_GroupViewsByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    // The day book's dialog its menu item opens.
    frmDatesCommon* dayBookByMenu()
    {
        return testsupport::openFormByMenu<frmDatesCommon>(
            *main, QStringLiteral("mnuDayBookGeneral"), QStringLiteral("frmDatesCommon"));
    }

    ReportView* openByMenu(const char* command, const char* form)
    {
        return testsupport::openFormByMenu<ReportView>(*main, QLatin1String(command), QLatin1String(form));
    }
    static void key(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        testsupport::settle();
    }
    // Types into the focused box (over what it shows) and leaves it by Enter.
    static void typeAndEnter(const QString& text)
    {
        QWidget* w = QApplication::focusWidget();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w, Qt::Key_Delete);
        QTest::keyClicks(w, text);
        testsupport::settle();
        key(Qt::Key_Return);
    }
    static void click(QPushButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
        testsupport::settle();
    }
    // April and May picked in the month-wise filter's two month lists, which take Enter as a pick
    // and stay: Tab moves on.
    static void monthsAprilToMay()
    {
        for (const QString& month : { QStringLiteral("April 2024"), QStringLiteral("May 2024") }) {
            QTest::keyClicks(QApplication::focusWidget(), month);
            testsupport::settle();
            key(Qt::Key_Return);
            key(Qt::Key_Tab);
        }
    }
    // The month-wise summary of Sundry Debtors for April to May, typed from the opening focus.
    static void loadDebtorsAprilToMay(ReportView* v)
    {
        typeAndEnter(QStringLiteral("Sundry Debtors"));
        monthsAprilToMay();
        click(v->cmdOK);
    }
    // The date-wise summary of Sundry Debtors for May, typed box by box.
    ReportView* mayByDate()
    {
        ReportView* v = openByMenu("mnuGrpSmryDateWise", "frmAC_ViewGroupSummary");
        if (!v)
            return nullptr;
        typeAndEnter(QStringLiteral("Sundry Debtors"));
        typeAndEnter(QStringLiteral("01-05-2024"));
        typeAndEnter(QStringLiteral("31-05-2024"));
        click(v->cmdOK);
        return v;
    }
    // Cash by month, every month.
    ReportView* cashByMonth()
    {
        ReportView* v = openByMenu("mnuLgrsMnthlyBreakup", "frmAC_ViewLedgerMonthly");
        if (!v)
            return nullptr;
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cash"));
        testsupport::settle();
        click(v->cmdOK);
        return v;
    }

private slots:
    void initTestCase()
    {
        testsupport::startOnFreshCompany(home, dir, testsupport::SeasonFixture::seasonStart());
        testsupport::SeasonFixture::build();
        RefillDatesTable(objADO->CmnConection(), QDate(2024, 4, 1), QDate(2025, 3, 31));
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }
    void cleanup()
    {
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        testsupport::closeOpenedWindows(main);
    }
    void cleanupTestCase() { testsupport::closeMainWindowAndCompany(main, dir, true); }

    // Every command of these views asks for the report right; the ledger list's handler asks for
    // none of its own, but the Reports menu's right holds on every road to its items.
    void rightOnEveryCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("needsRight");
        QTest::newRow("date wise") << "mnuGrpSmryDateWise"
                                   << "frmAC_ViewGroupSummary" << true;
        QTest::newRow("month wise") << "mnuGrpSmryMonthWise"
                                    << "frmAC_ViewGrpSmryMnthly" << true;
        QTest::newRow("monthly breakup") << "mnuLgrsMnthlyBreakup"
                                         << "frmAC_ViewLedgerMonthly" << true;
        QTest::newRow("daily breakup") << "mnuLgrsDailyBreakup"
                                       << "frmAc_ViewLedgersDailyBreakup" << true;
        QTest::newRow("day book") << "mnuDayBookGeneral"
                                  << "frmDatesCommon" << true;
        QTest::newRow("ledger list") << "mnuLedgerList"
                                     << "frmViewLedgerList" << true;
    }
    void rightOnEveryCommand()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(bool, needsRight);
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports", false } });
        QAction* item = main->menuItem(command);
        QVERIFY(item && item->isEnabled());
        ui::TestScript script;
        item->trigger();
        testsupport::settle();
        QWidget* opened = ui::FormRegistry::find(form);
        if (!needsRight) {
            QVERIFY(script.shown().isEmpty());
            QVERIFY(opened && opened->isVisible());
            return;
        }
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("Clerk is not authorized to use this option."));
        QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
        QVERIFY(!opened || !opened->isVisible());
    }

    // The date-wise summary from its command, typed box by box: the focus in the group list,
    // Enter from box to box, the balance type by the arrow key and Enter on it moving on, OK.
    // Sundry Debtors over May (the season's vouchers): Ram Traders opens at 11200 - 5000 - 4000
    // + 12000 = 14200 Dr and takes 3000 + 200 in; Sham & Co opens at nil and takes 4400 + 9000
    // + 400 on the debit and 6000 on the credit side; D'Souza Bros has nothing.
    void dateWiseByKeys_data()
    {
        QTest::addColumn<int>("downs");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("total");
        const QStringList dsouza { "D'Souza Bros", "0.00 Dr", "0.00", "0.00", "0.00 Dr" };
        const QStringList ram { "Ram Traders", "14200.00 Dr", "0.00", "3200.00", "11000.00 Dr" };
        const QStringList sham { "Sham & Co", "0.00 Dr", "13800.00", "6000.00", "7800.00 Dr" };
        const QStringList total { "Total", "14200.00 Dr", "13800.00", "9200.00", "18800.00 Dr" };
        QTest::newRow("all") << 0 << Rows { dsouza, ram, sham } << total;
        QTest::newRow("debit only, nil a debit") << 1 << Rows { dsouza, ram, sham } << total;
        QTest::newRow("credit only, none")
            << 2 << Rows {} << QStringList { "Total", "0.00 Dr", "0.00", "0.00", "0.00 Dr" };
    }
    void dateWiseByKeys()
    {
        QFETCH(int, downs);
        QFETCH(Rows, rows);
        QFETCH(QStringList, total);
        ReportView* v = openByMenu("mnuGrpSmryDateWise", "frmAC_ViewGroupSummary");
        QVERIFY(v);
        QVERIFY(v->frameFilter->isVisible());
        QVERIFY(v->chkAutoRefresh->isChecked());
        QVERIFY(!v->chkAutoRefresh->isVisible());
        auto* group = v->findChild<Pikro*>(QStringLiteral("strGroup"));
        auto* type = v->findChild<QComboBox*>(QStringLiteral("CmbBalanceType"));
        QVERIFY(group && type);
        QCOMPARE(type->currentText(), QStringLiteral("All"));
        QVERIFY(group->isAncestorOf(QApplication::focusWidget()));
        // The company's list options unset: 2000 twips high, 12 point.
        QCOMPARE(group->listHeight(), 2000);
        QCOMPARE(group->font().pointSizeF(), 12.0);
        typeAndEnter(QStringLiteral("Sundry Debtors"));
        QVERIFY(v->datStartDate->isAncestorOf(QApplication::focusWidget()));
        typeAndEnter(QStringLiteral("01-05-2024"));
        QVERIFY(v->datEndDate->isAncestorOf(QApplication::focusWidget()));
        typeAndEnter(QStringLiteral("31-05-2024"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(type));
        for (int i = 0; i < downs; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->cmdOK));
        click(v->cmdOK);
        QVERIFY(!v->frameFilter->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));
        QVERIFY(v->chkAutoRefresh->isVisible() && v->chkAutoRefresh->isChecked());
        QCOMPARE(v->windowTitle(),
            QStringLiteral("Group Summary: Group Name: Sundry Debtors From 01-05-2024 To 31-05-2024"));
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->rows(), g->fixedRows() + int(rows.size()) + 2);
        Rows shown;
        for (int r = g->fixedRows(); r < g->rows() - 2; ++r)
            shown << rowOf(g, r, 5);
        QCOMPARE(shown, rows);
        const int sep = g->rows() - 2;
        QCOMPARE(g->textMatrix(sep, 0), QString());
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(g->textMatrix(sep, c), QString(50, QLatin1Char('=')));
        QCOMPARE(rowOf(g, g->rows() - 1, 5), total);
    }

    // Each refusal in words, titled "Error!", the filter kept open and the focus back in the
    // group list whichever box failed.
    void dateWiseRefusals_data()
    {
        QTest::addColumn<QString>("groupText");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("no group") << ""
                                  << "01-05-2024"
                                  << "31-05-2024"
                                  << "Enter Group";
        QTest::newRow("start outside the year") << "Sundry Debtors"
                                                << "01-04-2025"
                                                << "30-04-2025"
                                                << "Start Date.\nDate must be between 01/04/2024 and 31/03/2025";
        QTest::newRow("end before start") << "Sundry Debtors"
                                          << "31-05-2024"
                                          << "01-05-2024"
                                          << "End Date cannot be less than Start Date.";
    }
    void dateWiseRefusals()
    {
        QFETCH(QString, groupText);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        ReportView* v = openByMenu("mnuGrpSmryDateWise", "frmAC_ViewGroupSummary");
        QVERIFY(v);
        auto* group = v->findChild<Pikro*>(QStringLiteral("strGroup"));
        QVERIFY(group);
        typeAndEnter(groupText);
        typeAndEnter(start);
        typeAndEnter(end);
        ui::TestScript script;
        click(v->cmdOK);
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(v->frameFilter->isVisible());
        QVERIFY(group->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(v->fGrid->rows(), v->fGrid->fixedRows()); // nothing loaded
    }

    // The month-wise summary from its command: the group and the two months typed, the months'
    // running balance and the total row; a double click on May opens the date-wise summary of
    // the group for May, the Total row opens nothing. Sundry Debtors: April 11200 + 12000 on the
    // debit and 5000 + 4000 on the credit side, closing 14200 Dr; May as in dateWiseByKeys,
    // closing 18800 Dr.
    void monthWiseByKeys()
    {
        ReportView* v = openByMenu("mnuGrpSmryMonthWise", "frmAC_ViewGrpSmryMnthly");
        QVERIFY(v);
        QVERIFY(v->frameFilter->isVisible());
        QVERIFY(!v->chkAutoRefresh || !v->chkAutoRefresh->isVisible());
        auto* group = v->findChild<Pikro*>(QStringLiteral("strGroup"));
        QVERIFY(group && group->isAncestorOf(QApplication::focusWidget()));
        // 2400 twips, trimmed to whole rows of the list (the shared lists' 2000 otherwise).
        QVERIFY2(group->listHeight() > 2000 && group->listHeight() <= 2400,
            qPrintable(QString::number(group->listHeight())));
        typeAndEnter(QStringLiteral("Sundry Debtors"));
        // The month lists take Enter as a pick and stay: Tab moves on.
        monthsAprilToMay();
        click(v->cmdOK);
        QVERIFY(!v->frameFilter->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));
        QCOMPARE(v->windowTitle(),
            QStringLiteral("Month Wise Group Summary For Sundry Debtors From April 2024 To May 2024"));
        FlexGrid* g = v->fGrid;
        const Rows months { { "April 2024", "", "23200", "9000", "202404", "14200.00 Dr" },
            { "May 2024", "14200.00 Dr", "13800", "9200", "202405", "18800.00 Dr" } };
        QCOMPARE(g->rows(), g->fixedRows() + 4);
        QCOMPARE(rowOf(g, 1, 6), months.at(0));
        QCOMPARE(rowOf(g, 2, 6), months.at(1));
        QCOMPARE(rowOf(g, 3, 6), QStringList(6, QString(50, QLatin1Char('='))));
        QCOMPARE(g->colWidth(4), 0);
        // The balance under Total is where the group stands after the last month shown (a sum of
        // the months' running balances, 33000.00 Dr here, would count April's balance twice).
        QCOMPARE(rowOf(g, 4, 6), (QStringList { "Total", "", "37000.00", "18200.00", "", "18800.00 Dr" }));

        // Nothing from the Total row.
        testsupport::clickCell(g, 4, 0);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(4, 0).center());
        testsupport::settle();
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmAC_ViewGroupSummary")));
        testsupport::clickCell(g, 2, 0);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(2, 0).center());
        testsupport::settle();
        auto* days = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmAC_ViewGroupSummary")));
        QVERIFY(days && days->isVisible());
        QCOMPARE(days->windowTitle(),
            QStringLiteral("Group Summary: Group Name: Sundry Debtors From 01-05-2024 To 31-05-2024"));
        QCOMPARE(rowOf(days->fGrid, days->fGrid->rows() - 1, 5),
            (QStringList { "Total", "14200.00 Dr", "13800.00", "9200.00", "18800.00 Dr" }));
    }

    // The Total row under a range of months: the debits and credits of the months shown, and
    // the balance the group closes the last month on. Not the sum of the months' running
    // balances (April 14200 Dr and May 18800 Dr would give 33000.00 Dr): each running balance
    // holds the months before it, so a sum counts the same money again. A start month after the
    // end month shows no month: nothing totalled, no balance, nil on the credit side.
    void monthWiseTotalRow_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<int>("months");
        QTest::addColumn<QStringList>("total");
        QTest::newRow("April to May") << "April 2024"
                                      << "May 2024" << 2
                                      << QStringList { "Total", "", "37000.00", "18200.00", "", "18800.00 Dr" };
        QTest::newRow("May to April") << "May 2024"
                                      << "April 2024" << 0
                                      << QStringList { "Total", "", "0.00", "0.00", "", "0.00 Cr" };
    }
    void monthWiseTotalRow()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(int, months);
        QFETCH(QStringList, total);
        ReportView* v = openByMenu("mnuGrpSmryMonthWise", "frmAC_ViewGrpSmryMnthly");
        QVERIFY(v);
        typeAndEnter(QStringLiteral("Sundry Debtors"));
        for (const QString& month : { first, last }) {
            QTest::keyClicks(QApplication::focusWidget(), month);
            testsupport::settle();
            key(Qt::Key_Return);
            key(Qt::Key_Tab);
        }
        click(v->cmdOK);
        QVERIFY(!v->frameFilter->isVisible());
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->rows(), g->fixedRows() + months + 2);
        QCOMPARE(rowOf(g, g->rows() - 2, 6), QStringList(6, QString(50, QLatin1Char('='))));
        QCOMPARE(rowOf(g, g->rows() - 1, 6), total);
    }

    // The month-wise summary's widths after a load: each column as wide as its longest text (the
    // rows of "=" left out), as the fit by the longest string makes it, then Month, Opening
    // Balance, Debit Total and Credit Total 200 twips wider; Balance as fitted, Mnth hidden. So
    // again after the window's resize.
    void monthWiseColumnsFittedAndWidened()
    {
        ReportView* v = openByMenu("mnuGrpSmryMonthWise", "frmAC_ViewGrpSmryMnthly");
        QVERIFY(v);
        loadDebtorsAprilToMay(v);
        QVERIFY(!v->frameFilter->isVisible());
        for (const bool resized : { false, true }) {
            if (resized) {
                QWidget* frame = v->parentWidget();
                frame->resize(frame->width() - 90, frame->height());
                testsupport::settle();
            }
            FlexGrid* g = v->fGrid;
            // The same texts fitted by the longest string alone, as the grid's own fit has them.
            FlexGrid fitted;
            fitted.setFitsHeadingsAndFigures(false);
            fitted.setFont(g->font());
            fitted.setCols(g->cols());
            fitted.setRows(g->rows());
            fitted.setFixedRows(g->fixedRows());
            for (int r = 0; r < g->rows(); ++r)
                for (int c = 0; c < g->cols(); ++c)
                    fitted.setTextMatrix(r, c, g->textMatrix(r, c));
            clsGridFunctions().SizeColumnsToLargestString(fitted, QStringLiteral("=="));
            const int wider[] = { 200, 200, 200, 200, 0, 0 };
            for (int c = 0; c < 6; ++c) {
                const int expected = c == 4 ? 0 : fitted.colWidth(c) + wider[c];
                QVERIFY2(g->colWidth(c) == expected,
                    qPrintable(QStringLiteral("%1column %2: %3 for %4")
                                   .arg(resized ? QStringLiteral("resized, ") : QString())
                                   .arg(c)
                                   .arg(g->colWidth(c))
                                   .arg(expected)));
            }
        }
    }

    // The words over the ledger list of the two breakups, whole, above the list; in the daily
    // breakup Alt+L takes the focus to the ledger list, and Filter shows the dialog again with
    // the focus in the period list.
    void breakupLedgerCaptions_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("caption");
        QTest::newRow("monthly") << "mnuLgrsMnthlyBreakup"
                                 << "frmAC_ViewLedgerMonthly"
                                 << "Select Ledger form the list below and clik OK";
        QTest::newRow("daily") << "mnuLgrsDailyBreakup"
                               << "frmAc_ViewLedgersDailyBreakup"
                               << "Select &Lgr/Dates form the list below and clik OK";
    }
    void breakupLedgerCaptions()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(QString, caption);
        ReportView* v = openByMenu(qPrintable(command), qPrintable(form));
        QVERIFY(v);
        auto* ledger = v->findChild<Pikro*>(QStringLiteral("pikroSelectItem"));
        QVERIFY(ledger && ledger->isAncestorOf(QApplication::focusWidget()));
        QLabel* words = nullptr;
        for (QLabel* l : v->frameFilter->findChildren<QLabel*>())
            if (l->text() == caption)
                words = l;
        QVERIFY2(words && words->isVisible(), qPrintable(caption));
        QVERIFY(words->geometry().bottom() < ledger->geometry().top());
        QVERIFY2(words->sizeHint().width() <= words->width(), "the words are cut");
        QVERIFY(v->frameFilter->rect().contains(words->geometry()));
        QVERIFY(v->frameFilter->rect().contains(v->cmdCancel->geometry()));
    }
    void dailyFilterAndLedgerKey()
    {
        ReportView* v = openByMenu("mnuLgrsDailyBreakup", "frmAc_ViewLedgersDailyBreakup");
        QVERIFY(v);
        auto* ledger = v->findChild<Pikro*>(QStringLiteral("pikroSelectItem"));
        auto* period = v->findChild<Pikro*>(QStringLiteral("pikroOptions"));
        QVERIFY(ledger && period);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cash"));
        testsupport::settle();
        testsupport::typeInto(period, QStringLiteral("May 2024"));
        click(v->cmdOK);
        QVERIFY(!v->frameFilter->isVisible());
        QCOMPARE(v->fGrid->rows(), v->fGrid->fixedRows() + 4);
        auto* filterButton = v->findChild<QPushButton*>(QStringLiteral("cmdFilter"));
        QVERIFY(filterButton);
        click(filterButton);
        QVERIFY(v->frameFilter->isVisible());
        QVERIFY2(period->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
        testsupport::settle();
        QVERIFY2(ledger->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
        QCOMPARE(ledger->text(), QStringLiteral("Cash"));
        QVERIFY(v->frameFilter->isVisible());
        click(filterButton);
        QVERIFY(!v->frameFilter->isVisible());
    }

    // The ledger list from its command: the group typed, OK; the caption, the fourteen titles,
    // the group's ledgers with their particulars by position, the widths the fractions of the
    // grid give (the last column the grid's own), a figure they would cut widening its column;
    // a double click changes nothing; OK with no group is refused in words.
    void ledgerListByKeys()
    {
        ReportView* v = openByMenu("mnuLedgerList", "frmViewLedgerList");
        QVERIFY(v);
        QVERIFY(v->frameFilter->isVisible());
        QVERIFY(v->chkAutoRefresh->isChecked() && !v->chkAutoRefresh->isVisible());
        auto* group = v->findChild<Pikro*>(QStringLiteral("strGroupName"));
        QVERIFY(group && group->isAncestorOf(QApplication::focusWidget()));
        {
            ui::TestScript script;
            click(v->cmdOK);
            QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Enter Group Name") });
            QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
            QVERIFY(v->frameFilter->isVisible());
            QVERIFY(group->isAncestorOf(QApplication::focusWidget()));
            QCOMPARE(v->fGrid->rows(), v->fGrid->fixedRows());
        }
        typeAndEnter(QStringLiteral("Sundry Debtors"));
        click(v->cmdOK);
        QVERIFY(!v->frameFilter->isVisible());
        QVERIFY(v->chkAutoRefresh->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));
        QCOMPARE(v->windowTitle(), QStringLiteral("Ledger List For Sundry Debtors"));
        FlexGrid* g = v->fGrid;
        QStringList titles = rowOf(g, 0, g->cols());
        for (QString& t : titles)
            t = t.trimmed();
        QCOMPARE(titles,
            (QStringList { "Ledger Name", "Nick Name", "Opening Balance", "Misc Info", "Contact Person", "Address",
                "City", "Village", "Phone", "V R N No", "T I N Sale Tax No", "State", "P I N Code", "P A N No" }));
        QStringList names;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            names << g->textMatrix(r, 0);
        names.sort();
        QCOMPARE(names, (QStringList { "D'Souza Bros", "Ram Traders", "Sham & Co" }));
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            if (g->textMatrix(r, 0) == QLatin1String("Sham & Co"))
                QCOMPARE(g->textMatrix(r, 6), QStringLiteral("Jalandhar"));
        // Each of the first thirteen given a fraction of the grid's width in twips, whole twips.
        testsupport::settle();
        const double width = ui::twips::fromPixels(double(g->width()));
        const QList<double> fractions { 0.136922503725782, 0.124347988077496, 0.187220566318927, 0.107581967213115,
            0.16067436661699, 0.16067436661699, 0.107581967213115, 0.0922131147540984, 0.110376304023845,
            0.164865871833085, 0.164865871833085, 0.11177347242921, 0.11177347242921 };
        QList<int> given;
        for (double f : fractions)
            given << int(std::lround(width * f));
        const QStringList faults = testsupport::layoutFaults(*g, given);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
        const Rows before = rowsOf(g, g->cols());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(1, 0).center());
        testsupport::settle();
        QCOMPARE(rowsOf(g, g->cols()), before);
    }

    // The day book dialog from its command: its labels, its place (1000 twips down, centred
    // across the main window's client area), the focus in the period list, and a month typed
    // and left by Enter filling and locking both dates, the focus on to the type list.
    void dayBookAsOpened()
    {
        auto* dlg = dayBookByMenu();
        QVERIFY(dlg && dlg->isVisible());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Day Book"));
        QCOMPARE((QStringList { dlg->lblPeriod->text(), dlg->lblStartDate->text(), dlg->lblEndDate->text(),
                     dlg->lblSelVTypes->text() }),
            (QStringList { "Perio&d.................", "&Start Date...........", "E&nd Date............",
                "Select Voucher Types" }));
        // The frame's place in the work area, its outer width at load the design width of
        // 4065 twips (271 pixels) and its border.
        auto* frame = qobject_cast<QMdiSubWindow*>(dlg->parentWidget());
        QVERIFY(frame && frame->mdiArea());
        const int outer = 271 + frame->contentsMargins().left() + frame->contentsMargins().right();
        QCOMPARE(frame->pos(), QPoint((frame->mdiArea()->viewport()->width() - outer) / 2, 67));
        QVERIFY(dlg->pikroPeriods->isAncestorOf(QApplication::focusWidget()));
        typeAndEnter(QStringLiteral("May 2024"));
        QCOMPARE(dlg->datStartDate->text() + QLatin1Char('|') + dlg->datEndDate->text(),
            QStringLiteral("01-05-2024|31-05-2024"));
        QVERIFY(!dlg->datStartDate->isEnabled() && !dlg->datEndDate->isEnabled());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dlg->lstTypes));
    }

    // The monthly breakup from its command: OK and Preview with no ledger refused in words; Cash
    // typed, no months: opens at "5000 Dr" as the list holds it; April takes 4000 + 5000 in and
    // pays 1500 out (12500 Dr), May takes 3000 and pays 2000 + 700 + 400 (12400 Dr). May to May
    // hides April, its balance carried. A double click on May opens the daily breakup of Cash
    // for May: its days carry April's closing.
    void breakupsByKeys()
    {
        ReportView* v = openByMenu("mnuLgrsMnthlyBreakup", "frmAC_ViewLedgerMonthly");
        QVERIFY(v);
        QVERIFY(v->frameFilter->isVisible());
        auto* ledger = v->findChild<Pikro*>(QStringLiteral("pikroSelectItem"));
        QVERIFY(ledger && ledger->isAncestorOf(QApplication::focusWidget()));
        for (QPushButton* b : { v->cmdOK, v->cmdPreview }) {
            ui::TestScript script;
            click(b);
            QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Select Ledger from the list.") });
            QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
            QVERIFY(ledger->isAncestorOf(QApplication::focusWidget()));
        }
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Cash"));
        testsupport::settle();
        click(v->cmdOK);
        QVERIFY(!v->frameFilter->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));
        QCOMPARE(v->windowTitle(), QStringLiteral("Ledger of Cash (By Month)"));
        FlexGrid* g = v->fGrid;
        QVERIFY(g->rows() >= 3);
        QCOMPARE(rowOf(g, 1, 5), (QStringList { "April 2024", "5000 Dr", "9000", "1500", "12500.00 Dr" }));
        QCOMPARE(rowOf(g, 2, 5), (QStringList { "May 2024", "12500.00 Dr", "3000", "3100", "12400.00 Dr" }));

        auto* select = v->findChild<QPushButton*>(QStringLiteral("cmdSelectLedger"));
        QVERIFY(select);
        QCOMPARE(select->text(), QStringLiteral("&Select Ledger..."));
        click(select);
        QVERIFY(v->frameFilter->isVisible());
        auto* first = v->findChild<Pikro*>(QStringLiteral("pikroStartMonth"));
        auto* last = v->findChild<Pikro*>(QStringLiteral("pikroEndMonth"));
        QVERIFY(first && last);
        testsupport::typeInto(first, QStringLiteral("May 2024"));
        testsupport::typeInto(last, QStringLiteral("May 2024"));
        click(v->cmdOK);
        QCOMPARE(v->windowTitle(), QStringLiteral("Ledger of Cash (By Month) From May 2024 To May 2024"));
        Rows shown;
        int may = -1;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            if (g->rowHeight(r) > 0) {
                shown << rowOf(g, r, 5);
                may = r;
            }
        QCOMPARE(shown, (Rows { { "May 2024", "12500.00 Dr", "3000", "3100", "12400.00 Dr" } }));

        testsupport::clickCell(g, may, 0);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(may, 0).center());
        testsupport::settle();
        auto* days = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmAc_ViewLedgersDailyBreakup")));
        QVERIFY(days && days->isVisible());
        QCOMPARE(days->windowTitle(), QStringLiteral("Ledgers (Daily Breakup):- Cash From 01-05-2024 To 31-05-2024"));
        FlexGrid* d = days->fGrid;
        // Receipt 1, payment 1, cash return 1 and general voucher 7.
        QCOMPARE(rowsOf(d, 5),
            (Rows { { "20-05-2024", "12500.00 Dr", "3000", "0", "15500.00 Dr" },
                { "25-05-2024", "15500.00 Dr", "0", "700", "14800.00 Dr" },
                { "28-05-2024", "14800.00 Dr", "0", "400", "14400.00 Dr" },
                { "31-05-2024", "14400.00 Dr", "0", "2000", "12400.00 Dr" } }));

        // Its find box: a text in the date column must be a date; Enter on the tick stays.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        testsupport::settle();
        QVERIFY(days->frameFind->isVisible());
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("31/02/2024"));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(days->chkFindWholeWord));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(days->chkFindWholeWord));
        ui::TestScript script;
        click(days->cmdFindFirst);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Invalid Date") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(days->txtFind));
    }

    // The daily breakup's refusals, each in its own words and titled "Error!", nothing loaded.
    void dailyRefusals_data()
    {
        QTest::addColumn<QString>("ledgerText");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("no ledger") << ""
                                   << "01-05-2024"
                                   << "31-05-2024"
                                   << "Select Ledger/Dates from the list.";
        QTest::newRow("start outside the year")
            << "Cash"
            << "01-04-2025"
            << "30-04-2025"
            << "Invalide Start Date\nDate must be between 01/04/2024 and 31/03/2025";
        QTest::newRow("end before start") << "Cash"
                                          << "31-05-2024"
                                          << "01-05-2024"
                                          << "End Date cannot be less than Start Date";
    }
    void dailyRefusals()
    {
        QFETCH(QString, ledgerText);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        ReportView* v = openByMenu("mnuLgrsDailyBreakup", "frmAc_ViewLedgersDailyBreakup");
        QVERIFY(v);
        auto* ledger = v->findChild<Pikro*>(QStringLiteral("pikroSelectItem"));
        QVERIFY(ledger && ledger->isAncestorOf(QApplication::focusWidget()));
        typeAndEnter(ledgerText);
        testsupport::typeInto(v->datStartDate, start);
        testsupport::typeInto(v->datEndDate, end);
        ui::TestScript script;
        click(v->cmdOK);
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(v->frameFilter->isVisible());
        QCOMPARE(v->fGrid->rows(), v->fGrid->fixedRows());
    }

    // The find box from the loaded group summary's grid, by keys: N opens it on no column, Find
    // First then asks for one; a column chosen by the arrow key empties the text; Enter moves
    // from the list to the text, from the text to the tick and from the tick on; Find First marks
    // Sham & Co's name white on blue; Find Next past the last match says so; N in the grid with
    // a column and a text finds on; Esc hides the box.
    void findByKeysFromTheGrid()
    {
        ReportView* v = openByMenu("mnuGrpSmryDateWise", "frmAC_ViewGroupSummary");
        QVERIFY(v);
        typeAndEnter(QStringLiteral("Sundry Debtors"));
        typeAndEnter(QStringLiteral("01-05-2024"));
        typeAndEnter(QStringLiteral("31-05-2024"));
        click(v->cmdOK);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->fGrid));
        key(Qt::Key_N);
        QVERIFY(v->frameFind->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->lstFind));
        QCOMPARE(v->lstFind->currentIndex(), -1);
        {
            ui::TestScript script;
            click(v->cmdFindFirst);
            QCOMPARE(script.shownTexts(),
                QStringList { QStringLiteral("Select the column from list you want to search in.") });
            QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->lstFind));
        }
        v->txtFind->setText(QStringLiteral("left over"));
        key(Qt::Key_Down);
        QCOMPARE(v->lstFind->currentIndex(), 0);
        QCOMPARE(v->txtFind->text(), QString());
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->txtFind));
        QTest::keyClicks(v->txtFind, QStringLiteral("sham"));
        key(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(v->chkFindWholeWord));
        key(Qt::Key_Return);
        QVERIFY(QApplication::focusWidget() != v->chkFindWholeWord);
        click(v->cmdFindFirst);
        FlexGrid* g = v->fGrid;
        QCOMPARE(g->textMatrix(g->row(), 0), QStringLiteral("Sham & Co"));
        QCOMPARE(g->col(), 0);
        QCOMPARE(g->cellBackColor(), 0xFF0000u);
        {
            ui::TestScript script;
            click(v->cmdFindNext);
            QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("sham not found") });
        }
        key(Qt::Key_Escape);
        QVERIFY(!v->frameFind->isVisible());
        // From the grid, N with a column and a text runs Find Next with the box closed.
        testsupport::clickCell(g, 1, 0);
        testsupport::settle();
        {
            ui::TestScript script;
            key(Qt::Key_N);
            QVERIFY(script.shown().isEmpty());
            QCOMPARE(g->textMatrix(g->row(), 0), QStringLiteral("Sham & Co"));
            QVERIFY(!v->frameFind->isVisible());
        }
    }

    // From a ledger's row of the date-wise summary, by a double click or by Enter: the ledger
    // view of that ledger for the summary's period. The separator and Total rows open nothing.
    void dateWiseDrillsToTheLedger_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("double click") << false;
        QTest::newRow("enter") << true;
    }
    void dateWiseDrillsToTheLedger()
    {
        QFETCH(bool, byEnter);
        ReportView* v = openByMenu("mnuGrpSmryDateWise", "frmAC_ViewGroupSummary");
        QVERIFY(v);
        typeAndEnter(QStringLiteral("Sundry Debtors"));
        typeAndEnter(QStringLiteral("01-05-2024"));
        typeAndEnter(QStringLiteral("31-05-2024"));
        click(v->cmdOK);
        FlexGrid* g = v->fGrid;
        auto drill = [&](int row) {
            testsupport::clickCell(g, row, 0);
            testsupport::settle();
            if (byEnter)
                key(Qt::Key_Return);
            else
                QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(row, 0).center());
            testsupport::settle();
        };
        for (int row : { g->rows() - 2, g->rows() - 1 }) {
            drill(row);
            auto* ledger
                = qobject_cast<frmAC_ViewLedgersNew*>(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")));
            QVERIFY2(!ledger || !ledger->isVisible(), qPrintable(g->textMatrix(row, 0)));
        }
        int ram = -1;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            if (g->textMatrix(r, 0) == QLatin1String("Ram Traders"))
                ram = r;
        QVERIFY(ram > 0);
        drill(ram);
        auto* ledger
            = qobject_cast<frmAC_ViewLedgersNew*>(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")));
        QVERIFY(ledger && ledger->isVisible());
        QCOMPARE(ledger->paramLedgerID->text(), QStringLiteral("Ram Traders"));
        QCOMPARE(ledger->datStartDate->text() + QLatin1Char('|') + ledger->datEndDate->text(),
            QStringLiteral("01-05-2024|31-05-2024"));
    }

    // Auto Refresh of the date-wise summary: a counted save elsewhere and the view chosen again
    // reloads the same filter and keeps the current row; unticked, it reloads nothing. (A ledger
    // of the group added meanwhile shows the reload; taken out again at the end.)
    void dateWiseAutoRefresh()
    {
        db::Connection& cn = objADO->CmnConection();
        ReportView* v = openByMenu("mnuGrpSmryDateWise", "frmAC_ViewGroupSummary");
        QVERIFY(v);
        typeAndEnter(QStringLiteral("Sundry Debtors"));
        typeAndEnter(QStringLiteral("01-05-2024"));
        typeAndEnter(QStringLiteral("31-05-2024"));
        click(v->cmdOK);
        FlexGrid* g = v->fGrid;
        const int rows = g->rows();
        testsupport::clickCell(g, 2, 0);
        testsupport::settle();
        QMdiSubWindow* own = main->mdiArea->activeSubWindow();
        auto chooseAgain = [&] {
            QVERIFY(openByMenu("mnuLedgerList", "frmViewLedgerList"));
            objADO->TRANSACTION_NO += 1;
            main->mdiArea->setActiveSubWindow(own);
            testsupport::settle();
        };
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "numOpeningBalance, strDrCr, datDate) VALUES ('Zed Traders', 'Sundry Debtors', "
                                  "100, 'Dr', ?)"),
            { QDate(2024, 4, 1) });
        chooseAgain();
        QCOMPARE(g->rows(), rows + 1);
        QCOMPARE(g->row(), 2);
        QCOMPARE(v->windowTitle(),
            QStringLiteral("Group Summary: Group Name: Sundry Debtors From 01-05-2024 To 31-05-2024"));

        v->chkAutoRefresh->click();
        QVERIFY(!v->chkAutoRefresh->isChecked());
        cn.execute(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'Zed Traders'"));
        chooseAgain();
        QCOMPARE(g->rows(), rows + 1);
        // OK ticks the box again and loads without the ledger taken out.
        click(v->cmdFilter);
        click(v->cmdOK);
        QVERIFY(v->chkAutoRefresh->isChecked());
        QCOMPARE(g->rows(), rows);
    }

    // Clear Bookmarks paints the band again only where its moves to the first data cell and back
    // change the current cell as entering a cell paints: any cell of the date-wise summary but
    // its first, in the breakup (whose band stays on its row) any row but the first.
    void clearBookmarksPaintsOnlyAMovedCell_data()
    {
        QTest::addColumn<bool>("byMonth");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<bool>("painted");
        QTest::newRow("summary, first cell") << false << 1 << 0 << false;
        QTest::newRow("summary, first row, third column") << false << 1 << 2 << true;
        QTest::newRow("summary, second row") << false << 2 << 0 << true;
        QTest::newRow("breakup, first row") << true << 1 << 2 << false;
        QTest::newRow("breakup, first cell") << true << 1 << 0 << false;
        QTest::newRow("breakup, second row") << true << 2 << 2 << true;
    }
    void clearBookmarksPaintsOnlyAMovedCell()
    {
        QFETCH(bool, byMonth);
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(bool, painted);
        ReportView* v = byMonth ? cashByMonth() : mayByDate();
        QVERIFY(v);
        FlexGrid* g = v->fGrid;
        QVERIFY(g->rows() > 3);
        testsupport::clickCell(g, row, col);
        testsupport::settle();
        QCOMPARE(backAt(g, row, 0), 0xD5F9E2u);
        click(v->cmdClearBookmarks);
        QCOMPARE(g->row(), row);
        QCOMPARE(g->col(), col);
        QCOMPARE(backAt(g, row, 0) == 0xD5F9E2u, painted);
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            if (r != row)
                QVERIFY(backAt(g, r, 0) != 0xD5F9E2u);
        // A move along the row: the breakup's band stays as it stood, the summary paints the row.
        testsupport::clickCell(g, row, col == 1 ? 2 : 1);
        testsupport::settle();
        QCOMPARE(backAt(g, row, 0) == 0xD5F9E2u, byMonth ? painted : true);
    }

    // The print choice typed into the box: a sign, digits and one point make the number, then
    // the nearest whole one (a half to the even one); no exponent, no "&H". The choice is stored
    // before it is acted on; "&H2" reads 0, so nothing is stored and nothing printed; a negative
    // choice is refused in words and asked again, the box offering it.
    void printChoiceReadByKeys_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("said");
        QTest::newRow("exponent E") << "1e1x"
                                    << "1" << QStringList {};
        QTest::newRow("exponent D") << "1d2"
                                    << "1" << QStringList {};
        QTest::newRow("2.6") << "2.6"
                             << "3" << QStringList {};
        QTest::newRow("blanks and letters") << " 2 .5abc"
                                            << "2" << QStringList {};
        QTest::newRow("hexadecimal") << "&H2"
                                     << "5" << QStringList {};
        QTest::newRow("negative") << "-1"
                                  << "-1" << QStringList { "Error!: Invalid Choice" };
    }
    void printChoiceReadByKeys()
    {
        QFETCH(QString, answer);
        QFETCH(QString, stored);
        QFETCH(QStringList, said);
        ReportView* v = openByMenu("mnuGrpSmryMonthWise", "frmAC_ViewGrpSmryMnthly");
        QVERIFY(v);
        loadDebtorsAprilToMay(v);
        QVERIFY(v->fGrid->rows() > v->fGrid->fixedRows());
        SaveOption(QStringLiteral("PRINTER_SETTING"), QStringLiteral("5"), true);
        // The boxes are modal: each is answered from inside its own loop, the first by the answer
        // typed over the proposal, a second by Esc.
        QStringList proposed, shown;
        QList<QPointer<QWidget>> answered;
        QTimer driver;
        driver.setInterval(20);
        connect(&driver, &QTimer::timeout, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box || answered.contains(box))
                return;
            answered << box;
            if (auto* input = qobject_cast<QInputDialog*>(box)) {
                proposed << input->textValue();
                auto* edit = input->findChild<QLineEdit*>();
                if (proposed.size() == 1 && edit) {
                    edit->selectAll();
                    QTest::keyClicks(edit, answer);
                    QTest::keyClick(edit, Qt::Key_Return);
                } else {
                    QTest::keyClick(input, Qt::Key_Escape);
                }
            } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
                shown << message->windowTitle() + QStringLiteral(": ") + message->text();
                QTest::keyClick(message, Qt::Key_Return);
            } else {
                shown << box->windowTitle();
                box->close();
            }
        });
        driver.start();
        click(v->cmdPreview);
        driver.stop();
        QCOMPARE(shown, said);
        QCOMPARE(proposed.value(0), QStringLiteral("5"));
        if (said.isEmpty())
            QCOMPARE(proposed.size(), 1);
        else
            QCOMPARE(proposed, (QStringList { "5", stored }));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), stored);
    }

    // Each view's button row from its command, left to right, and the boxes beside it.
    void buttonRows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("date wise") << "mnuGrpSmryDateWise"
                                   << "frmAC_ViewGroupSummary"
                                   << QStringList { "Fil&ter", "&Find...", "Clear &Bookmarks", "&Columns...",
                                          "&Auto Fit", "&Print", "Pr&eview", "&Return", "Landscape Printing" };
        QTest::newRow("month wise") << "mnuGrpSmryMonthWise"
                                    << "frmAC_ViewGrpSmryMnthly"
                                    << QStringList { "Fil&ter", "&Find...", "Clear &Bookmarks", "&Print", "Pr&eview",
                                           "&Return" };
        QTest::newRow("monthly breakup") << "mnuLgrsMnthlyBreakup"
                                         << "frmAC_ViewLedgerMonthly"
                                         << QStringList { "&Select Ledger...", "&Find...", "Clear &Bookmarks", "&Print",
                                                "Pr&eview", "Refres&h", "&Return" };
        QTest::newRow("daily breakup") << "mnuLgrsDailyBreakup"
                                       << "frmAc_ViewLedgersDailyBreakup"
                                       << QStringList { "Fil&ter", "&Find...", "Clear &Bookmarks", "Refres&h", "&Print",
                                              "Pr&eview", "&Return" };
        QTest::newRow("ledger list") << "mnuLedgerList"
                                     << "frmViewLedgerList"
                                     << QStringList { "Fil&ter", "&Find...", "Clear &Bookmarks", "&Columns...",
                                            "&Auto Fit", "&Highlighted", "&Print", "Pr&eview", "&Return",
                                            "Landscape Printing" };
    }
    void buttonRows()
    {
        QFETCH(QString, command);
        QFETCH(QString, form);
        QFETCH(QStringList, buttons);
        ReportView* v = openByMenu(command.toLatin1().constData(), form.toLatin1().constData());
        QVERIFY(v);
        QList<QAbstractButton*> row;
        for (QAbstractButton* b : v->findChildren<QAbstractButton*>())
            if (b->parentWidget() == v && b->isVisible())
                row << b;
        std::sort(row.begin(), row.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        QStringList texts;
        for (QAbstractButton* b : row)
            texts << b->text();
        QCOMPARE(texts, buttons);
    }
};

TEJORA_TEST(tst_GroupViewsByClerk)
#include "tst_GroupViewsByClerk.moc"
