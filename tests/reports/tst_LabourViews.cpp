// The pather labour reports against each other on the season company: the pather register's
// balances are the pathers' ledger balances whichever pay basis the company uses.

#include "ReportsFixture.h"

#include "accounts/AccountsWindows.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "reports/ReportsWindows.h"
#include "reports/frmViewPatherRegister.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

const QString kStart = QStringLiteral("01-04-2024");
const QString kEnd = QStringLiteral("31-05-2024");
const QString kAgent = QStringLiteral("Ramesh Agent");

ReportView* load(const QString& form, const QString& name = {})
{
    auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
    view->resize(1100, 600);
    view->show();
    view->Form_Activate();
    view->setFilterAndLoad(kStart, kEnd, name);
    return view;
}

// Column texts of the data rows (above the separator and total rows), by the text of column 0.
QHash<QString, QString> column(FlexGrid* g, int col, int lastRowsLeftOut)
{
    QHash<QString, QString> out;
    for (int r = g->fixedRows(); r < g->rows() - lastRowsLeftOut; ++r)
        out.insert(g->textMatrix(r, 0), g->textMatrix(r, col));
    return out;
}

}

class tst_LabourViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(reportsWindows());
        WindowRow::registerForms(accountsWindows());
        testsupport::SeasonFixture::build();
    }
    void cleanup()
    {
        fx.finish();
    }

    void registerBalanceIsTheLedgerBalance_data()
    {
        QTest::addColumn<QString>("basis");
        QTest::addColumn<QStringList>("amounts"); // Gopal, Ram Lal, Shyam
        QTest::addColumn<QStringList>("balances");
        // Carried: Gopal 500, Ram Lal 620; Ram Lal's waste 50 is his labour on either basis.
        QTest::newRow("labour on carried items") << "0" << QStringList { "500", "670", "" }
                                                 << QStringList { "500", "-830", "-800" };
        // Moulded: Gopal 780, Ram Lal 620 + 510 + waste 50, Shyam 400 + 500.
        QTest::newRow("labour on actual moulding") << "1" << QStringList { "780", "1180", "900" }
                                                   << QStringList { "780", "-320", "100" };
    }
    void registerBalanceIsTheLedgerBalance()
    {
        QFETCH(QString, basis);
        QFETCH(QStringList, amounts);
        QFETCH(QStringList, balances);
        SaveOption(frmViewPatherRegister::payBasisOption(), basis, true);
        const QStringList pathers { "Gopal Pather", "Ram Lal Pather", "Shyam Pather" };

        ReportView* reg = load(QStringLiteral("frmViewPatherRegister"), kAgent);
        const auto amount = column(reg->fGrid, 5, 2);
        const auto balance = column(reg->fGrid, 7, 2);
        ReportView* ledgers = load(QStringLiteral("frmViewPatherWiseLedger"));
        const auto side = column(ledgers->fGrid, 1, 0);
        const auto closing = column(ledgers->fGrid, 5, 0);
        for (int i = 0; i < pathers.size(); ++i) {
            const QString& p = pathers.at(i);
            QCOMPARE(amount.value(p), amounts.at(i));
            QCOMPARE(balance.value(p), balances.at(i));
            // The register counts what the pather is owed; a debit closing is owed by him.
            const double owed = side.value(p) == QLatin1String("Cr") ? closing.value(p).toDouble()
                                                                      : -closing.value(p).toDouble();
            QCOMPARE(owed, balance.value(p).toDouble());
        }

        // The ledger view the pather-wise ledger leads to closes on the same balance.
        FlexGrid* g = ledgers->fGrid;
        g->setRow(3);
        g->setFocus();
        QTest::keyClick(g, Qt::Key_Return);
        auto* ledger = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmAC_ViewLedgersNew")));
        QVERIFY(ledger);
        QCOMPARE(ledger->windowTitle(),
            QStringLiteral("Ledger of Ram Lal Pather From ") + kStart + QStringLiteral(" To ") + kEnd);
        QStringList lastRow;
        for (int c = 0; c < ledger->fGrid->cols(); ++c)
            lastRow << ledger->fGrid->textMatrix(ledger->fGrid->rows() - 1, c);
        const QString ramLal = balance.value(QStringLiteral("Ram Lal Pather"));
        const QString shown = QString::number(std::abs(ramLal.toDouble()), 'f', 2);
        QVERIFY2(lastRow.join(QLatin1Char('|')).contains(shown), qPrintable(lastRow.join(QLatin1Char('|'))));
    }

    // The register and the labour list take any period, inside the financial year or not.
    void periodOutsideTheYearIsTaken_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<int>("rows");
        QTest::newRow("pather register") << "frmViewPatherRegister" << 3;
        QTest::newRow("agent-wise labour list") << "frmViewAgentWiseLabourList" << 3; // Shyam moulded, paid nothing yet
    }
    void periodOutsideTheYearIsTaken()
    {
        QFETCH(QString, form);
        QFETCH(int, rows);
        ui::TestScript script;
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        view->show();
        view->Form_Activate();
        view->setFilterAndLoad(QStringLiteral("01-01-2024"), kEnd, kAgent);
        QCOMPARE(script.shown().size(), 0);
        QCOMPARE(view->fGrid->rows(), 1 + rows + 2);
    }

    // The labour list's filter says that its dates are not bound to the financial year, under the
    // dates and clear of the buttons.
    void labourListNotesItsFreePeriod()
    {
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewAgentWiseLabourList")));
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        QVERIFY(view->frameFilter->isVisible());
        QLabel* note = nullptr;
        for (QLabel* l : view->frameFilter->findChildren<QLabel*>())
            if (l->text() == QLatin1String("Dates are not bound to financial year"))
                note = l;
        QVERIFY(note);
        QVERIFY(note->isVisible());
        const QRect at = note->geometry();
        QVERIFY(view->frameFilter->rect().contains(at));
        auto* end = view->frameFilter->findChild<QWidget*>(QStringLiteral("datEndDate"));
        QVERIFY(end && at.top() >= end->geometry().bottom());
        for (const char* name : { "cmdOK", "cmdCancel" }) {
            auto* button = view->frameFilter->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(button && !button->geometry().intersects(at), name);
        }
    }

    // Summary A (moulding) and B (carried) differ by the labour on what was moulded and not carried
    // yet: the register's balance bricks and tiles at the pathers' rates (0.50 and 0.60 each).
    void summariesDifferByUncarriedLabour()
    {
        ReportView* a = load(QStringLiteral("frmViewPatherAgentWiseActualSummary"), kAgent);
        ReportView* b = load(QStringLiteral("frmViewPatherAgentWisePatherSummary"), kAgent);
        ReportView* reg = load(QStringLiteral("frmViewPatherRegister"), kAgent);
        auto total = [](ReportView* v, int col) { return v->fGrid->textMatrix(v->fGrid->rows() - 1, col).toDouble(); };
        double uncarried = 0;
        for (int r = reg->fGrid->fixedRows(); r < reg->fGrid->rows() - 2; ++r)
            uncarried += reg->fGrid->textMatrix(r, 8).toDouble() * 0.5 + reg->fGrid->textMatrix(r, 9).toDouble() * 0.6;
        // Ram Lal 900 bricks and 100 tiles (510), Shyam 1800 bricks (900), Gopal 200 and 300 (280).
        QCOMPARE(uncarried, 1690.0);
        QCOMPARE(total(a, 6) - total(b, 6), uncarried);
    }

    // A rate for no number of items (0 or empty) gives that pather no labour rather than a wrong
    // one: the cells stay blank, the totals leave him out, and the status bar names him.
    void labourBlankWithoutItemsOfRate_data()
    {
        QTest::addColumn<QString>("update");
        QTest::addColumn<QString>("pather");
        QTest::addColumn<QStringList>("labour"); // brick, tile, total
        QTest::addColumn<QStringList>("totals"); // brick, tile, total
        QTest::newRow("bricks for 0 items")
            << "UPDATE Ac_LedgerMaster SET numBrikP_RatePerItems = 0 WHERE strLedgerName = ?" << "Gopal Pather"
            << QStringList { "", "120.00", "" } << QStringList { "700.00", "180.00", "760.00" };
        QTest::newRow("tiles for no items")
            << "UPDATE Ac_LedgerMaster SET numTileP_RatePerItems = NULL WHERE strLedgerName = ?" << "D'Souza Pather"
            << QStringList { "300.00", "", "" } << QStringList { "900.00", "120.00", "720.00" };
    }
    void labourBlankWithoutItemsOfRate()
    {
        QFETCH(QString, update);
        QFETCH(QString, pather);
        QFETCH(QStringList, labour);
        QFETCH(QStringList, totals);
        objADO->CmnConection().execute(update, { pather });
        ui::TestScript script;
        ReportView* view = load(QStringLiteral("frmViewLbrOnPendingStock"));
        QCOMPARE(script.shownTexts(), QStringList {});
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 4 + 2);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(column(g, 3 + k, 2).value(pather), labour.at(k));
            QCOMPARE(g->textMatrix(g->rows() - 1, 3 + k), totals.at(k));
        }
        QCOMPARE(column(g, 5, 2).value(QStringLiteral("Shyam Pather")), QStringLiteral("400.00"));
        QVERIFY2(view->sBar->text().contains(pather), qPrintable(view->sBar->text()));
        QCOMPARE(view->sBar->text().count(QStringLiteral("Pather")), 1);
    }

    // With no period the summary query gives the whole balance: the same closing stock per pather
    // as the pather-wise summary over the whole financial year, which holds every voucher.
    void pendingStockIsTheYearsClosingStock()
    {
        ReportView* pending = load(QStringLiteral("frmViewLbrOnPendingStock"));
        auto* year
            = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewPatherWiseRawStockSummary")));
        year->show();
        year->Form_Activate();
        year->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
        // The summary's closing bricks and tiles (columns 13 and 14); its last three rows are the
        // measured waste, the separator and the total.
        for (int k = 0; k < 2; ++k) {
            const QHash<QString, QString> closing = column(year->fGrid, 13 + k, 3);
            const QHash<QString, QString> left = column(pending->fGrid, 1 + k, 2);
            QCOMPARE(left.size(), 4);
            for (auto it = left.cbegin(); it != left.cend(); ++it)
                QCOMPARE(it.value(), closing.value(it.key()));
        }
        QCOMPARE(column(pending->fGrid, 1, 2).value(QStringLiteral("Shyam Pather")), QStringLiteral("800"));
    }

    // Closing the pather register keeps the widths its grid has, whatever the chooser's question
    // was answered: a column hidden with "No" is hidden again when the register opens next.
    void patherRegisterKeepsWidthsAtClose()
    {
        ReportView* reg = load(QStringLiteral("frmViewPatherRegister"), kAgent);
        FlexGrid* g = reg->fGrid;
        QCOMPARE(g->cols(), 10);
        ui::TestScript script;
        script.answer(vbNo);
        QTest::mouseClick(reg->cmdColumns, Qt::LeftButton);
        QVERIFY(reg->frameCols->isVisible());
        for (int i = 0; i < reg->lstCols->count(); ++i)
            reg->lstCols->item(i)->setCheckState(i == 2 ? Qt::Unchecked : Qt::Checked);
        QTest::mouseClick(reg->cmdColOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { "Do you want to make new setting Permanent?" });
        QCOMPARE(g->colWidth(2), 0);
        const QString key = QStringLiteral("ColSet_frmViewPatherRegister");
        QCOMPARE(fx.company->option(key).toString(), QString());
        QStringList widths;
        for (int c = 0; c < g->cols(); ++c)
            widths << QStringLiteral("%1-%2").arg(c).arg(g->colWidth(c));
        QTest::mouseClick(reg->cmdReturn, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(fx.company->option(key).toString(), widths.join(QLatin1Char(',')));

        ReportView* again = load(QStringLiteral("frmViewPatherRegister"), kAgent);
        QCOMPARE(again->fGrid->colWidth(2), 0);
        QVERIFY(again->fGrid->colWidth(1) > 0);
    }

    // The chooser's OK with nothing ticked first empties the setting in force: the grid keeps its
    // widths and the chooser stays open, but the next layout pass gives the columns their default
    // shares of the grid's width, the column hidden before included.
    void emptyChoiceLeavesDefaultWidths_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<double>("share");
        QTest::addColumn<bool>("asks");
        QTest::newRow("pather register") << "frmViewPatherRegister" << kAgent << 2 << 0.09 << true;
        QTest::newRow("labour on pending stock")
            << "frmViewLbrOnPendingStock" << QString() << 1 << 0.175041937130771 << false;
    }
    void emptyChoiceLeavesDefaultWidths()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(int, hidden);
        QFETCH(double, share);
        QFETCH(bool, asks);
        ReportView* v = load(form, name);
        FlexGrid* g = v->fGrid;
        ui::TestScript script;
        if (asks)
            script.answer(vbYes);
        QTest::mouseClick(v->cmdColumns, Qt::LeftButton);
        for (int i = 0; i < v->lstCols->count(); ++i)
            v->lstCols->item(i)->setCheckState(i == hidden ? Qt::Unchecked : Qt::Checked);
        QTest::mouseClick(v->cmdColOK, Qt::LeftButton);
        QCOMPARE(g->colWidth(hidden), 0);
        QTest::mouseClick(v->cmdColumns, Qt::LeftButton);
        for (int i = 0; i < v->lstCols->count(); ++i)
            v->lstCols->item(i)->setCheckState(Qt::Unchecked);
        QTest::mouseClick(v->cmdColOK, Qt::LeftButton);
        QVERIFY(v->frameCols->isVisible());
        QCOMPARE(g->colWidth(hidden), 0);
        // A layout pass at a width that holds the texts, so no column gives up room to another's.
        v->resize(1200, 600);
        QApplication::processEvents();
        QVERIFY(!v->frameCols->isVisible());
        const double width = ui::twips::fromPixels(g->width());
        QCOMPARE(g->colWidth(hidden), int(vb::roundHalfEven(width * share)));
    }

    // The agent summary's text page, with every page-setup option 0: 80 characters with 2 on the
    // left and 1 on the right (120 in landscape), the seven columns in their shares of the usable
    // width less 1 with a "|" between, and a page ending when the line count reaches 68 (33).
    void agentSummaryTextPage_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<int>("pageEnd");
        // 77 and 117 characters shared out over 10395 twips; the portrait date column's share of 8
        // widened to its 10-character dates.
        QTest::newRow("portrait") << false << QList<int> { 10, 10, 15, 14, 9, 9, 5 } << 68;
        QTest::newRow("landscape") << true << QList<int> { 13, 15, 23, 22, 15, 14, 8 } << 33;
    }
    void agentSummaryTextPage()
    {
        QFETCH(bool, landscape);
        QFETCH(QList<int>, widths);
        QFETCH(int, pageEnd);
        intPrnPaperWidth = 0;
        intPrnPaperLength = 0;
        intPrnLeftMargin = 0;
        intPrnRightMargin = 0;
        intPrnTopMargin = 0;
        intPrnBottomMargin = 0;
        ReportView* view = load(QStringLiteral("frmViewPatherAgentWiseActualSummary"), kAgent);
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->cols(), 7);
        const int twips[] = { 1245, 1440, 2130, 2070, 1380, 1320, 810 };
        for (int c = 0; c < 7; ++c)
            g->setColWidth(c, twips[c]);
        // Enough rows for a second page.
        while (g->rows() < 80)
            g->addItem(QStringLiteral("01/04/2024\tX\t0\t1200\t1234.5\t\t"));
        view->chkOrientation->setChecked(landscape);
        ui::TestScript script;
        view->PrintPreviewToDos(true, 0);
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList pages = vb::fromAnsi(f.readAll()).split(QLatin1Char('\f'));
        const QStringList first = pages.first().split(QStringLiteral("\r\n"));
        // Name, address, two empty lines, the title, a rule, then the title line.
        int at = 5;
        while (!first.at(at).startsWith(QLatin1String("  --")))
            ++at;
        const QString titles = first.at(at + 1);
        // The bars stand after each text column of the widths worked out above.
        QList<int> bars;
        for (int k = 0, from = 2; k < 6; ++k) {
            from += widths.at(k);
            bars << from;
            ++from;
        }
        QList<int> found;
        for (int i = 0; i < titles.size(); ++i)
            if (titles.at(i) == QLatin1Char('|'))
                found << i;
        QCOMPARE(found, bars);
        // One of the added rows: a zero blank, a count of 1200 as 1200.00, 1234.5 as 1234.50.
        QString row;
        for (const QString& line : first)
            if (line.mid(bars.at(0) + 1, 1) == QLatin1String("X"))
                row = line;
        QCOMPARE(row.mid(bars.at(1) + 1, widths.at(2)), QString(widths.at(2), QLatin1Char(' ')));
        QCOMPARE(row.mid(bars.at(2) + 1, widths.at(3)).trimmed(), QStringLiteral("1200.00"));
        QCOMPARE(row.mid(bars.at(3) + 1, widths.at(4)).trimmed(), QStringLiteral("1234.50"));
        // The page ends after line pageEnd - 1 with a rule and "Page 1".
        QCOMPARE(first.size(), pageEnd - 1 + 2 + 1);
        QCOMPARE(first.at(pageEnd).trimmed(), QStringLiteral("Page 1"));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("cells"); // "fGrid[r,c]=text"
        QTest::newRow("pather register") << "frmViewPatherRegister"
                                         << QStringList { "fGrid[2,0]=Ram Lal Pather", "fGrid[2,7]=-830",
                                                "fGrid[5,7]=-1130.00" };
        QTest::newRow("agent summary B") << "frmViewPatherAgentWisePatherSummary"
                                         << QStringList { "fGrid[1,1]=Ram Lal Pather", "fGrid[4,6]=1120.00" };
    }
    void pictures()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, cells);
        ReportView* view = load(form, kAgent);
        view->resize(1200, 420);
        QApplication::processEvents();
        QList<testsupport::Shown> shown = testsupport::buttonsOf(view);
        for (const QString& cell : cells)
            shown << testsupport::Shown { cell.section(QLatin1Char('='), 0, 0), cell.section(QLatin1Char('='), 1) };
        QCOMPARE(testsupport::keepPicture(view, form + QStringLiteral(".png"), shown), QString());
    }
};

TEJORA_TEST(tst_LabourViews)
#include "tst_LabourViews.moc"
