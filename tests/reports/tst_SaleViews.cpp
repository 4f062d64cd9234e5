// The sale views agree with each other on the season company: the sale book's bills with the
// sale register, its receipts with the cash ledger, the months with the register's year; and
// the book's rows open their vouchers by their number's suffix.

#include "GridHints.h"
#include "SaleViewsFixture.h"

#include "accounts/mdlAccount.h"
#include "controls/nedo/Nedo.h"
#include "core/CompanyHeading.h"
#include "core/ReportFilterCondition.h"
#include "core/ReportView.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "sales/SaleViews.h"
#include "tests/support/GridTexts.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {

// The register's columns after its moves: net amount and cash received.
constexpr int kRegisterNet = 19;
constexpr int kRegisterCash = 20;
// The sale book's debit and credit columns.
constexpr int kBookDebit = 12;
constexpr int kBookCredit = 13;

}

class tst_SaleViews : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    static ReportView* load(const QString& form, const QString& from, const QString& to)
    {
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        view->setFilterAndLoad(from, to);
        return view;
    }
    static double total(ReportView* view, int col)
    {
        return view->fGrid->textMatrix(view->fGrid->rows() - 1, col).toDouble();
    }
    // A column summed over the data rows whose voucher number ends in suffix (empty: the bills).
    static double sumOf(ReportView* view, int col, const QString& suffix)
    {
        const FlexGrid* g = view->fGrid;
        double sum = 0;
        for (int r = g->fixedRows(); r < g->rows() - 2; ++r) {
            const QString key = g->textMatrix(r, 1);
            const bool bill = !key.isEmpty() && key.back().isDigit();
            if (suffix.isEmpty() ? bill : key.endsWith(suffix))
                sum += g->textMatrix(r, col).toDouble();
        }
        return sum;
    }

private slots:
    void initTestCase() { registerSaleViews(); }
    void init()
    {
        fx.start();
        testsupport::SeasonFixture::build();
    }
    void cleanup() { fx.finish(); }

    void saleBookAgreesWithTheRegisterAndTheCash_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<double>("net"); // the bills' net amounts
        QTest::addColumn<double>("cash"); // cash received on the bills
        QTest::addColumn<double>("received"); // receipts into the cash ledger
        QTest::newRow("April and May") << "01-04-2024"
                                       << "31-05-2024" << 15600.0 << 5000.0 << 3000.0;
        QTest::newRow("through June's bill") << "01-04-2024"
                                             << "20-06-2024" << 30900.0 << 5000.0 << 3000.0;
        QTest::newRow("receipts without bills") << "16-05-2024"
                                                << "31-05-2024" << 0.0 << 0.0 << 3000.0;
    }
    void saleBookAgreesWithTheRegisterAndTheCash()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(double, net);
        QFETCH(double, cash);
        QFETCH(double, received);
        ui::TestScript script;
        ReportView* reg = load(QStringLiteral("frmViewSaleRegister"), from, to);
        if (net == 0) {
            // A register without bills says so instead of a grid of nils.
            QCOMPARE(script.shownTexts(), QStringList { "No Data Found." });
        } else {
            QCOMPARE(total(reg, kRegisterNet), net);
            QCOMPARE(total(reg, kRegisterCash), cash);
        }
        ReportView* book = load(QStringLiteral("frmViewSaleBook"), from, to);
        QCOMPARE(sumOf(book, kBookDebit, {}), net);
        QCOMPARE(sumOf(book, kBookCredit, {}), cash);
        QCOMPARE(sumOf(book, kBookCredit, QStringLiteral("RC")), received);
        const QString sql = QStringLiteral("SELECT ifnull(sum(numDr), 0) FROM Ac_qryMovements WHERE strSource = "
                                           "'Ac_Receipts' AND strLedgerName = 'Cash' AND datDate BETWEEN '%1' AND '%2'")
                                .arg(QDate::fromString(from, QStringLiteral("dd-MM-yyyy")).toString(Qt::ISODate),
                                    QDate::fromString(to, QStringLiteral("dd-MM-yyyy")).toString(Qt::ISODate));
        const auto rows = objADO->CmnConection().rows(db::QueryCatalog::expand(sql).sql);
        QCOMPARE(rows.value(0).value(0).toDouble(), received);
    }

    void monthsAddUpToTheRegistersYear()
    {
        ReportView* months = load(QStringLiteral("frmViewSaleSmryGrpdByMonth"), {}, {});
        double sum = 0;
        for (int r = 1; r < months->fGrid->rows(); ++r)
            sum += months->fGrid->textMatrix(r, 2).toDouble();
        QCOMPARE(sum, 36700.0); // 11200 + 4400 + 15300 + 5800
        ReportView* reg
            = load(QStringLiteral("frmViewSaleRegister"), QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
        QCOMPARE(total(reg, kRegisterNet), sum);
    }

    void saleBookRowOpensItsVoucher_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("key");
        QTest::newRow("bill") << 2 << "frmSaleVoucher"
                              << "2";
        QTest::newRow("receipt") << 3 << "frmReceiptVoucher"
                                 << "1";
        QTest::newRow("cash return") << 4 << "frmCashReturn"
                                     << "1";
    }
    void saleBookRowOpensItsVoucher()
    {
        QFETCH(int, row);
        QFETCH(QString, form);
        QFETCH(QString, key);
        auto* book = qobject_cast<frmViewSaleBook*>(ui::FormRegistry::open(QStringLiteral("frmViewSaleBook")));
        QVERIFY(book);
        book->strSBDblClkConfig()->setCurrentIndex(book->strSBDblClkConfig()->findText(QStringLiteral("Sale Voucher")));
        book->resize(1100, 600);
        book->show();
        book->Form_Activate();
        book->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        book->fGrid->setRow(row);
        book->fGrid->setFocus();
        QTest::keyClick(book->fGrid, Qt::Key_Return);
        auto* opened = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(form));
        QVERIFY2(opened, qPrintable(form));
        QCOMPARE(opened->keys, QStringList { key });
    }

    // "Sort By" orders the bill lines alone; the receipt and the cash return keep their place.
    void saleBookSortsItsBills_data()
    {
        QTest::addColumn<QString>("sortBy");
        QTest::addColumn<QStringList>("keys"); // the Voucher No column, top to bottom
        QTest::newRow("date") << "Date" << QStringList { "1", "2", "1RC", "1CR" };
        QTest::newRow("net amount, 4400 before 11200") << "Net Amount" << QStringList { "2", "1", "1RC", "1CR" };
        QTest::newRow("party name") << "Party Name" << QStringList { "1", "2", "1RC", "1CR" };
        QTest::newRow("cash received, 0 before 5000") << "Cash Received" << QStringList { "2", "1", "1RC", "1CR" };
    }
    void saleBookSortsItsBills()
    {
        QFETCH(QString, sortBy);
        QFETCH(QStringList, keys);
        auto* book = qobject_cast<frmViewSaleBook*>(ui::FormRegistry::open(QStringLiteral("frmViewSaleBook")));
        QVERIFY(book);
        book->strSortBy()->setCurrentIndex(book->strSortBy()->findText(sortBy));
        book->resize(1100, 600);
        book->show();
        book->Form_Activate();
        book->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        QStringList shown;
        for (int r = 1; r < book->fGrid->rows() - 2; ++r)
            shown << book->fGrid->textMatrix(r, 1);
        QCOMPARE(shown, keys);
        QCOMPARE(total(book, kBookDebit), 16000.0);
    }

    // A period without any sale, receipt or return shows an empty book, not the last one's rows.
    void emptyPeriodEmptiesTheBook()
    {
        ReportView* book
            = load(QStringLiteral("frmViewSaleBook"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        QCOMPARE(book->fGrid->rows(), 1 + 4 + 2);
        book->setFilterAndLoad(QStringLiteral("01-06-2024"), QStringLiteral("15-06-2024"));
        QCOMPARE(book->fGrid->rows(), 1 + 2);
        QCOMPARE(book->fGrid->textMatrix(2, 0), QStringLiteral("Total"));
        QCOMPARE(total(book, kBookDebit), 0.0);
    }

    // A period with receipts but no sale bill shows its own receipts, never the last period's
    // bills under the new period's title.
    void periodOfReceiptsAloneShowsThem()
    {
        ReportView* book
            = load(QStringLiteral("frmViewSaleBook"), QStringLiteral("01-04-2024"), QStringLiteral("15-05-2024"));
        QCOMPARE(book->fGrid->rows(), 1 + 2 + 2); // bills 1 and 2, separator, Total
        // 16-27 May: receipt 1 of 20 May alone (3000 from Ram Traders into Cash); the cash
        // return of 28 May falls outside.
        book->setFilterAndLoad(QStringLiteral("16-05-2024"), QStringLiteral("27-05-2024"));
        QCOMPARE(book->windowTitle(), QStringLiteral("Sale Book From 16-05-2024 To 27-05-2024"));
        QCOMPARE(book->fGrid->rows(), 1 + 1 + 2);
        QCOMPARE(book->fGrid->textMatrix(1, 1), QStringLiteral("1RC"));
        QCOMPARE(book->fGrid->textMatrix(1, 3), QStringLiteral("Cash"));
        QCOMPARE(book->fGrid->textMatrix(1, 4), QStringLiteral("Ram Traders"));
        QCOMPARE(book->fGrid->textMatrix(1, kBookCredit), QStringLiteral("3000.00"));
        QCOMPARE(book->fGrid->textMatrix(3, 0), QStringLiteral("Total"));
        QCOMPARE(book->fGrid->textMatrix(3, kBookDebit), QStringLiteral("0.00"));
        QCOMPARE(book->fGrid->textMatrix(3, kBookCredit), QStringLiteral("3000.00"));
    }

    // A receipt numbered as the bill just before it ("3RC" after bill 3) is a receipt of its own:
    // its amount shows and counts in the Total, as every receipt's does.
    void receiptNumberedAsTheLastBillCounts()
    {
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, "
                           "strCrSideLgrID, strNaration) VALUES (3, ?, 'Cash', 700, ?, 'on account')"),
            { QDate(2024, 6, 18), QStringLiteral("D'Souza Bros") });
        // 16-20 June: bill 3 of 17 June (net 15300, no cash), then receipt 3 of 18 June (700).
        ReportView* book
            = load(QStringLiteral("frmViewSaleBook"), QStringLiteral("16-06-2024"), QStringLiteral("20-06-2024"));
        const FlexGrid* g = book->fGrid;
        QCOMPARE(g->rows(), 1 + 2 + 2);
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("3"));
        QCOMPARE(g->textMatrix(2, 1), QStringLiteral("3RC"));
        // A first line: freight amount and debit read nothing, the credit is the amount received.
        QCOMPARE(QStringList({ g->textMatrix(2, 11), g->textMatrix(2, 12), g->textMatrix(2, 13) }),
            QStringList({ "0.00", "0.00", "700.00" }));
        // Total: debit the bill's 15300, credit its 0 and the receipt's 700.
        QCOMPARE(g->textMatrix(4, 0), QStringLiteral("Total"));
        QCOMPARE(g->textMatrix(4, kBookDebit), QStringLiteral("15300.00"));
        QCOMPARE(g->textMatrix(4, kBookCredit), QStringLiteral("700.00"));
    }

    // A register that finds no bill says "No Data Found." and keeps the grid and title of its
    // last load; "%" is a character like any other, so no party's name holds it.
    void registerWithoutBillsKeepsItsGrid_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("condition"); // field, comparison, value
        QTest::newRow("no bill in the period") << "01-06-2024"
                                               << "15-06-2024" << QStringList {};
        QTest::newRow("a value with a percent sign") << "01-04-2024"
                                                     << "20-06-2024" << QStringList { "_Party Name", " Like ", "%" };
    }
    void registerWithoutBillsKeepsItsGrid()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, condition);
        ReportView* reg
            = load(QStringLiteral("frmViewSaleRegister"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        const QString title = QStringLiteral("Sale Register From 01-04-2024 To 31-05-2024");
        QCOMPARE(reg->windowTitle(), title);
        QCOMPARE(reg->fGrid->rows(), 1 + 2 + 2);
        if (!condition.isEmpty()) {
            auto* host = dynamic_cast<ConditionFilter*>(reg->filter());
            QVERIFY(host);
            host->setRows({ reportcondition::Row {
                {}, condition.value(0), condition.value(1), condition.value(2), QStringLiteral("And") } });
        }
        ui::TestScript script;
        reg->setFilterAndLoad(from, to);
        QCOMPARE(script.shownTexts(), QStringList { "No Data Found." });
        QCOMPARE(script.shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(script.shown().first().icon, int(vbInformation));
        QCOMPARE(reg->windowTitle(), title);
        QCOMPARE(reg->fGrid->rows(), 1 + 2 + 2);
        QCOMPARE(reg->fGrid->textMatrix(2, 3), QStringLiteral("Sham & Co"));
        QCOMPARE(total(reg, kRegisterNet), 15600.0);
    }

    // The register's conditions are equalities joined by And: each hides the column it fixes, and
    // two values of one field find no bill.
    void registerHidesTheColumnsItsConditionsFix_data()
    {
        QTest::addColumn<QStringList>("conditions"); // field|value
        QTest::addColumn<int>("bills"); // 0: "No Data Found."
        QTest::addColumn<bool>("partyHidden");
        QTest::addColumn<bool>("cityHidden");
        QTest::addColumn<QString>("title");
        QTest::newRow("one party") << QStringList { "_Party Name|Ram Traders" } << 1 << true << false
                                   << "Sale Register From 01-04-2024 To 31-05-2024 Party Name: Ram Traders,";
        QTest::newRow("a party and its city")
            << QStringList { "_Party Name|Ram Traders", "_City|Ludhiana" } << 1 << true << true
            << "Sale Register From 01-04-2024 To 31-05-2024 Party Name: Ram Traders,  City: Ludhiana,";
        QTest::newRow("two parties") << QStringList { "_Party Name|Ram Traders", "_Party Name|Sham & Co" } << 0 << false
                                     << false << QString();
    }
    void registerHidesTheColumnsItsConditionsFix()
    {
        QFETCH(QStringList, conditions);
        QFETCH(int, bills);
        QFETCH(bool, partyHidden);
        QFETCH(bool, cityHidden);
        QFETCH(QString, title);
        auto* reg = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewSaleRegister")));
        QVERIFY(reg);
        reg->resize(1100, 600);
        reg->show();
        reg->Form_Activate();
        auto* host = dynamic_cast<ConditionFilter*>(reg->filter());
        QVERIFY(host);
        QCOMPARE(host->fgCondition->cols(), 4);
        QCOMPARE(host->fgCondition->textMatrix(0, 3).trimmed(), QStringLiteral("Filter Value"));
        QList<reportcondition::Row> rows;
        for (const QString& c : conditions) {
            const QStringList p = c.split(QLatin1Char('|'));
            rows << reportcondition::Row { {}, p.at(0), {}, p.at(1), {} };
        }
        host->setRows(rows);
        ui::TestScript script;
        reg->setFilterAndLoad(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        if (bills == 0) {
            QCOMPARE(script.shownTexts(), QStringList { "No Data Found." });
            return;
        }
        QCOMPARE(script.shownTexts(), QStringList {});
        QCOMPARE(reg->windowTitle(), title);
        FlexGrid* g = reg->fGrid;
        QCOMPARE(g->rows(), 1 + bills + 2);
        QCOMPARE(g->textMatrix(0, 3), QStringLiteral("Party Name"));
        QCOMPARE(g->textMatrix(0, 5), QStringLiteral("City"));
        QCOMPARE(g->colWidth(3) == 0, partyHidden);
        QCOMPARE(g->colWidth(5) == 0, cityHidden);
    }

    // A condition row takes the bill table's field of its criterion, and the value list offers
    // the cities the season's bills hold (Ludhiana for bills 1 and 3, Jalandhar for bill 2).
    void registerOffersTheBillsValues()
    {
        auto* reg = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewSaleRegister")));
        QVERIFY(reg);
        reg->resize(1100, 600);
        reg->show();
        reg->Form_Activate();
        auto* host = dynamic_cast<ConditionFilter*>(reg->filter());
        QVERIFY(host);
        host->setRows({ reportcondition::Row { {}, QStringLiteral("_City"), {}, QString(), {} } });
        FlexGrid* grid = host->fgCondition;
        QCOMPARE(grid->textMatrix(1, 0), QStringLiteral("City"));
        QCOMPARE(grid->textMatrix(1, 1), QStringLiteral("[_City]"));
        QCOMPARE(grid->textMatrix(1, 2), QStringLiteral("strCity"));
        grid->setRow(1);
        grid->setCol(3);
        emit host->strValue->gotFocus();
        QStringList offered;
        for (int r = 0; r < host->strValue->rows(); ++r)
            offered << host->strValue->textMatrix(r, 0);
        QVERIFY(offered.contains(QStringLiteral("Ludhiana")));
        QVERIFY(offered.contains(QStringLiteral("Jalandhar")));
    }

    // "Party Ledger" opens the row's account for the book's own period, not the financial year.
    void saleBookLedgerOpensForTheBooksPeriod_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<QString>("typed"); // written over the row's Ledger Name first (empty: none)
        QTest::newRow("the receipt, April and May") << "01-04-2024"
                                                    << "31-05-2024" << 3 << "Ram Traders"
                                                    << "";
        QTest::newRow("the cash return, late May") << "16-05-2024"
                                                   << "31-05-2024" << 2 << "Sham & Co"
                                                   << "";
        // Only "Cash" spelt so opens the ledger view; "cash" goes to the party ledger.
        QTest::newRow("cash in small letters") << "01-04-2024"
                                               << "31-05-2024" << 3 << "Ram Traders"
                                               << "cash";
    }
    void saleBookLedgerOpensForTheBooksPeriod()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, row);
        QFETCH(QString, ledger);
        QFETCH(QString, typed);
        auto* book = qobject_cast<frmViewSaleBook*>(ui::FormRegistry::open(QStringLiteral("frmViewSaleBook")));
        QVERIFY(book);
        book->strSBDblClkConfig()->setCurrentIndex(book->strSBDblClkConfig()->findText(QStringLiteral("Party Ledger")));
        book->resize(1100, 600);
        book->show();
        book->Form_Activate();
        book->setFilterAndLoad(from, to);
        QCOMPARE(book->fGrid->textMatrix(row, 18), ledger);
        if (!typed.isEmpty())
            book->fGrid->setTextMatrix(row, 18, typed);
        book->fGrid->setRow(row);
        book->fGrid->setFocus();
        ui::TestScript script;
        QTest::keyClick(book->fGrid, Qt::Key_Return);
        auto* party = qobject_cast<ReportView*>(ui::FormRegistry::find(QStringLiteral("frmViewPartyLedger")));
        QVERIFY(party);
        QCOMPARE(party->datStartDate->text(), from);
        QCOMPARE(party->datEndDate->text(), to);
        // The party ledger answers a name it does not know itself.
        QCOMPARE(script.shownTexts(),
            typed.isEmpty() ? QStringList() : QStringList { QStringLiteral("Select Party cash not found.") });
    }

    // The book's column chooser keeps a choice at once, without a question and without the report
    // caption; a column the layout hides comes back 1500 twips wide. Closing keeps the widths
    // the grid then has.
    void saleBookKeepsItsColumns()
    {
        ReportView* book
            = load(QStringLiteral("frmViewSaleBook"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        FlexGrid* g = book->fGrid;
        testsupport::settle();
        // The date and the party at their shares, or as wide as a figure a share would cut.
        const double width = ui::twips::fromPixels(g->width());
        QVERIFY(testsupport::fromGivenWidth(*g, 0, width * 0.0810344827586207));
        QVERIFY(testsupport::fromGivenWidth(*g, 4, width * 0.188793103448276));
        const int date = g->colWidth(0);
        const int party = g->colWidth(4);
        QCOMPARE(g->colWidth(1), 0); // Voucher No, hidden by the layout
        ui::TestScript script;
        QTest::mouseClick(book->cmdColumns, Qt::LeftButton);
        QVERIFY(book->frameCols->isVisible());
        for (int i : { 0, 1, 4 })
            book->lstCols->item(i)->setCheckState(Qt::Checked);
        book->txtReportCaption->setText(QStringLiteral("Bills"));
        QTest::mouseClick(book->cmdColOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList {});
        QVERIFY(!book->frameCols->isVisible());
        QStringList kept;
        for (int c = 0; c < g->cols(); ++c)
            kept << QStringLiteral("%1-%2").arg(c).arg(c == 0 ? date : c == 1 ? 1500 : c == 4 ? party : 0);
        QCOMPARE(fx.company->option(QStringLiteral("ColSet_frmViewSaleBook")).toString(), kept.join(QLatin1Char(',')));
        QCOMPARE(fx.company->option(QStringLiteral("RptCap_frmViewSaleBook")).toString(), QString());

        g->setColWidth(4, 2222);
        kept[4] = QStringLiteral("4-2222");
        QTest::mouseClick(book->cmdReturn, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(fx.company->option(QStringLiteral("ColSet_frmViewSaleBook")).toString(), kept.join(QLatin1Char(',')));
    }

    // The sale book's totals dialog: its four boxes under their captions, from the top.
    void saleBookTotalsCaptions()
    {
        ReportView* book
            = load(QStringLiteral("frmViewSaleBook"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        QStringList captions, boxes;
        for (int k = 1; k <= 4; ++k)
            if (auto* label = book->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(%1)").arg(k)))
                captions << label->text();
        for (QLineEdit* box : book->totalBoxes)
            boxes << box->objectName();
        QCOMPARE(captions, (QStringList { "Total Quantity", "Freight", "Amount", "Cash Received" }));
        QCOMPARE(boxes, (QStringList { "txtTotalQuantity", "txtFreight", "txtAmount", "txtCashReceived" }));
    }

    // The sale book's text page in landscape grows to every column, the last one too: its columns
    // come to more than the paper width of 80, so the page is their total plus 3 and its rules,
    // that less the margins of 2 and 1, run as far as the separator row's last "=" cell (every
    // column cut to its width, "|" between); the company's name is centred on that page.
    void saleBookTextPageGrowsToEveryColumn()
    {
        intPrnPaperWidth = 80;
        intPrnPaperLength = 70;
        intPrnLeftMargin = 2;
        intPrnRightMargin = 1;
        intPrnTopMargin = 5;
        intPrnBottomMargin = 5;
        ReportView* book
            = load(QStringLiteral("frmViewSaleBook"), QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        QVERIFY(book->chkOrientation->isChecked());
        ui::TestScript script;
        book->PrintPreviewToDos(true, 1);
        QFile f(clsZarelsReporting::DefaultReportPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QByteArray rule, separator;
        for (const QByteArray& line : lines) {
            const QByteArray text = line.chopped(line.endsWith('\r') ? 1 : 0);
            if (rule.isEmpty() && text.startsWith("  --"))
                rule = text;
            if (separator.isEmpty() && text.startsWith("  ==="))
                separator = text;
        }
        QVERIFY(!rule.isEmpty() && !separator.isEmpty());
        QVERIFY(separator.size() - 2 > 80);
        QCOMPARE(rule.size(), separator.size());
        QVERIFY(separator.endsWith('='));
        const int page = int(rule.size()) - 2 + 3;
        const QByteArray name = CurrentCompanyHeading().nameLine().toLatin1();
        const int before = 2 + int(vb::roundHalfEven((page - 2) / 2.0 - name.size() / 2.0));
        QCOMPARE(lines.at(0), QByteArray(before, ' ') + name + "\r");
    }

    // The month-wise summary keeps its widths at close, one entry a column; it opens with Auto
    // Fit's widths all the same.
    void monthsKeepTheirWidthsAtClose()
    {
        ReportView* months = load(QStringLiteral("frmViewSaleSmryGrpdByMonth"), {}, {});
        FlexGrid* g = months->fGrid;
        QList<int> fitted;
        QStringList entries;
        for (int c = 0; c < g->cols(); ++c) {
            fitted << g->colWidth(c);
            entries << QStringLiteral("%1-%2").arg(c).arg(c == 2 ? 2222 : g->colWidth(c));
        }
        g->setColWidth(2, 2222);
        months->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(GetOption(QStringLiteral("ColSet_frmViewSaleSmryGrpdByMonth")), entries.join(QLatin1Char(',')));
        months = load(QStringLiteral("frmViewSaleSmryGrpdByMonth"), {}, {});
        for (int c = 0; c < months->fGrid->cols(); ++c)
            QCOMPARE(months->fGrid->colWidth(c), fitted.at(c));
    }

    // The sale book and the month-wise summary on screen, kept for review.
    void pictures_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QStringList>("cells"); // "row,col=text"
        QTest::newRow("sale book") << "frmViewSaleBook" << QStringList { "01-04-2024", "20-06-2024" }
                                   << QStringList { "1,4=Ram Traders", "3,5=Brick B", "5,4=Sham & Co", "7,0=Total" };
        QTest::newRow("month-wise summary") << "frmViewSaleSmryGrpdByMonth" << QStringList {}
                                            << QStringList { "1,0=April 24", "3,0=June 24", "3,5=3000" };
    }
    void pictures()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        QFETCH(QStringList, cells);
        ReportView* view = load(form, filter.value(0), filter.value(1));
        view->resize(1200, 650);
        QApplication::processEvents();
        QList<testsupport::Shown> shown = testsupport::buttonsOf(view);
        for (const QString& cell : cells) {
            const QString at = cell.section(QLatin1Char('='), 0, 0);
            shown << testsupport::Shown { QStringLiteral("fGrid[%1]").arg(at), cell.section(QLatin1Char('='), 1) };
        }
        QCOMPARE(testsupport::keepPicture(view, form + QStringLiteral(".png"), shown), QString());
    }

    // The rate and vehicle views have no range totals: every move over the grid shows the find
    // hint alone.
    void gridHintIsTheFindHint_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("filter");
        QTest::newRow("average rate") << "frmViewAverageRate" << QStringList { "01-04-2024", "20-06-2024", "" };
        QTest::newRow("sale lines behind the rate")
            << "frmViewTrackRates" << QStringList { "01-04-2024", "31-05-2024", "" };
        QTest::newRow("vehicle-wise sale")
            << "frmViewVehicleWiseSale" << QStringList { "06-10-2024", "10-10-2024", "PB10 5678" };
    }
    void gridHintIsTheFindHint()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, filter);
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        QVERIFY(view);
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        view->setFilterAndLoad(filter.at(0), filter.at(1), filter.at(2));
        FlexGrid* g = view->fGrid;
        QVERIFY(g->rows() > 1);
        const QStringList shown = gridhints::overGrid(view);
        QCOMPARE(shown, QStringList(31, gridhints::kFind));
    }
};

TEJORA_TEST(tst_SaleViews)
#include "tst_SaleViews.moc"
