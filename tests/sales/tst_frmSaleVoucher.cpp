// The sale voucher driven through its controls against a company made from the real schema:
// a bill keyed through the grid editor and saved, its amounts, its display, its failures and
// its message after the commit.
#include "SalesEnv.h"
#include "SmsGateway.h"

#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DetailGrid.h"
#include "core/LockedList.h"
#include "core/clsGridInputs.h"
#include "core/mdlLocal.h"
#include "core/mdlSms.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "sales/frmSaleVoucher.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>
#include <cmath>

using testsupport::boxOf;
using testsupport::showActive;
using testsupport::typeInto;

namespace {

void logIn() { testsupport::logInWithEntryRights(); }

}

class tst_frmSaleVoucher : public QObject {
    Q_OBJECT
    std::unique_ptr<SalesEnv> env;
    std::unique_ptr<ui::TestScript> script;
    frmSaleVoucher* form = nullptr;

    void open()
    {
        form = new frmSaleVoucher();
        QVERIFY(showActive(form, 1366, 650));
        form->Form_Activate();
    }
    QWidget* editor() const
    {
        return form->fGrid_DSFOE->col() == frmSaleVoucher::colItem ? static_cast<QWidget*>(form->strItemName_DSFOE)
                                                                   : form->nedoGrdSrc_DSFOE;
    }
    void startGrid()
    {
        form->fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
        form->fGrid_DSFOE->setRow(1);
        form->fGrid_DSFOE->setCol(frmSaleVoucher::colItem);
        QApplication::processEvents();
        QTest::keyClick(form->fGrid_DSFOE, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Item, quantity, then Enter through rate, net rate and amount as proposed.
    void enterLine(const QString& item, const QString& quantity)
    {
        typeInto(editor(), item);
        typeInto(editor(), quantity);
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(boxOf(editor()), Qt::Key_Return);
            QApplication::processEvents();
        }
    }
    // The header of a bill to Ram Traders at Ludhiana (freight 600 per thousand).
    void header()
    {
        typeInto(form->strLedgerName, QStringLiteral("Ram"));
        typeInto(form->strPartyName, QStringLiteral("Ram Traders"));
        typeInto(form->strTargetLocation, QStringLiteral("Model Town"));
        typeInto(form->strCity, QStringLiteral("LDH"));
    }
    QString cell(int r, int c) const { return form->fGrid_DSFOE->textMatrix(r, c); }
    QString newCbal(const QString& ledger) const
    {
        if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger))
            return {};
        return rstBFR_TB->value(QStringLiteral("NewCbal")).toString();
    }
    // The figures of the bill of the issue: gross 2500, freight 300, VAT 2200, cash 2000.
    void keyBill()
    {
        header();
        startGrid();
        enterLine(QStringLiteral("BA"), QStringLiteral("500"));
        form->strTaxType->setCurrentIndex(1);
        typeInto(form->numTaxRate, QStringLiteral("4.4"));
        typeInto(form->numCashReceived, QStringLiteral("2000"));
        form->CalculateBillTotals();
    }

private slots:
    void initTestCase() { RegisterAreaWindows(); }
    void init()
    {
        env = std::make_unique<SalesEnv>();
        env->exec(QStringLiteral("UPDATE Cities SET strFreightBase = 'Per Thousand', numFreightRate = 600"));
        datFinYearStart = QDate(2024, 4, 1);
        datFinYearEnd = QDate(2025, 3, 31);
        datWorkingDate = QDate(2024, 5, 10);
        blnUseChakka = false;
        logIn();
        script = std::make_unique<ui::TestScript>();
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
        script.reset();
        env.reset();
    }

    void opensOnAnEmptyTableWithNumberOne()
    {
        open();
        QCOMPARE(form->objectName(), QStringLiteral("frmSaleVoucher"));
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("1"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(0, frmSaleVoucher::colItem), QStringLiteral("Item Name"));
        QCOMPARE(form->fgChakkaDet->textMatrix(0, 1).trimmed(), QStringLiteral("Chakka No"));
        QCOMPARE(form->numDistance->toolTip(), QStringLiteral("Distance of Target Location from the Kiln"));
        QCOMPARE(form->cmdPrint->toolTip(), QStringLiteral("Prints Current Record"));
        QCOMPARE(form->cmdPreview->toolTip(), QStringLiteral("Prints Current Record"));
        form->FindKeyFieldOfMaster(7);
        QCOMPARE(script->shown().last().text, QStringLiteral("No Record entered yet."));
        env->addBill({ .no = 4, .party = QStringLiteral("Ram Traders"), .gross = 100 });
        delete form;
        open();
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("5"));
        form->FindKeyFieldOfMaster(7);
        QCOMPARE(script->shown().last().text, QStringLiteral("Bill No 7 not found."));
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Bill No"));
    }

    // The name each header box goes by in the messages that name a box.
    void boxesGoByTheirNames_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        const QStringList rows = { "numSaleVoucherNo|Bill No", "strBillNo|Bill No", "datDate|Date",
            "strAgentName|Agent Name", "strPartyName|Party Name", "strPartyAddress|Party Address",
            "strContactNos|Contact Nos", "strTargetLocation|Target Location", "numDistance|Distance",
            "numGatePassNo|GP No", "strGatePassPrefix|GP Suffix", "datPayReminder|Date", "strNaration|Naration",
            "numDrvrLbrRate|Drvr Lbr Rate", "numDrvrLbrRatePerItems|Drvr Lbr Rate Per Items",
            "numGrossAmount|Gross Amount", "numNetAmount|Net Amount", "numReceiptNo|Receipt No" };
        for (const QString& r : rows)
            QTest::newRow(qPrintable(r.section(u'|', 0, 0))) << r.section(u'|', 0, 0) << r.section(u'|', 1);
    }
    void boxesGoByTheirNames()
    {
        QFETCH(QString, box);
        QFETCH(QString, name);
        open();
        QWidget* w = form->findChild<QWidget*>(box);
        QVERIFY(w);
        QCOMPARE(w->property("Tag").toString(), name);
    }

    // The bill of the issue keyed through the grid editor: its tables, balances and buffer.
    void keyedBillIsSavedAndReachesEveryBalance()
    {
        CreateBuffers(QStringLiteral("TB"));
        double opening = 0;
        for (double v : env->balances())
            opening += v;
        open();
        keyBill();
        QCOMPARE(cell(1, frmSaleVoucher::colItem), QStringLiteral("Brick A"));
        QCOMPARE(cell(1, frmSaleVoucher::colUnit), QStringLiteral("Nos"));
        QCOMPARE(cell(1, frmSaleVoucher::colItemType), QStringLiteral("Brik"));
        QCOMPARE(cell(1, frmSaleVoucher::colFreight), QStringLiteral("600"));
        QCOMPARE(cell(1, frmSaleVoucher::colAmount), QStringLiteral("2800"));
        QCOMPARE(cell(1, frmSaleVoucher::colFreightAmt), QStringLiteral("300.00"));
        QCOMPARE(vb::val(form->numGrossAmount->text()), 2500.0);
        QCOMPARE(vb::val(form->numFreightAmount->text()), 300.0);
        QCOMPARE(vb::val(form->numTaxAmount->text()), 2200.0);
        QCOMPARE(vb::val(form->numNetAmount->text()), 5000.0);
        QCOMPARE(vb::val(form->numBalance->text()), 3000.0);
        // The side rows a bill may carry: a chakka split, a loader, a meter reading.
        blnUseChakka = true;
        form->fgChakkaDet->setTextMatrix(1, 0, QStringLiteral("Brick A"));
        form->fgChakkaDet->setTextMatrix(1, 1, QStringLiteral("C-7"));
        form->fgChakkaDet->setTextMatrix(1, 2, QStringLiteral("500"));
        form->fgChakkaDet->setTextMatrix(1, 3, QStringLiteral("5"));
        form->fgLoading_DSFOE->setTextMatrix(1, 0, QStringLiteral("1"));
        form->fgLoading_DSFOE->setTextMatrix(1, 1, QStringLiteral("Loader One"));
        form->fgLoading_DSFOE->setTextMatrix(1, 2, QStringLiteral("150"));
        form->numOldReading->setVisible(true);
        form->numNewReading->setVisible(true);
        form->numOldReading->setText(QStringLiteral("100"));
        form->numNewReading->setText(QStringLiteral("104"));

        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(
            env->scalar(QStringLiteral(
                            "SELECT strLedgerName || '|' || strBillNo || '|' || datDate || '|' || "
                            "numGrossAmount || '|' || numNetAmount || '|' || numCashReceived || '|' || "
                            "strTaxType || '|' || ifnull(numDiscount, 'null') || '|' || strCity FROM InvoiceMaster"))
                .toString(),
            QStringLiteral("Ram Traders|1|2024-05-10|2500.0|5000.0|2000.0|VAT|null|Ludhiana"));
        QCOMPARE(env->scalar(QStringLiteral("SELECT numSrNo || '|' || strItemName || '|' || numTotalQuantity || '|' || "
                                            "numRate || '|' || numRatePerItems || '|' || numFreight || '|' || "
                                            "numAmount || '|' || strItemType_DontUse FROM InvoiceDetails"))
                     .toString(),
            QStringLiteral("1.0|Brick A|500.0|5000.0|1000.0|600.0|2800.0|Brik"));
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Invoice_Chakka_Details WHERE numSaleVoucherNo = 1 "
                                            "AND strChakkaNo = 'C-7' AND numQuantity = 500"))
                     .toInt(),
            1);
        QCOMPARE(env->scalar(QStringLiteral("SELECT strLabourName || '|' || strLoading || '|' || numTotalLabour || '|' "
                                            "|| numLabourAmt FROM InvoiceLoadingDetail"))
                     .toString(),
            QStringLiteral("Loader One|Loading|1.0|75.0"));
        QCOMPARE(env->scalar(QStringLiteral("SELECT numVoucherNo || '|' || numTotalHr || '|' || strRemarks || '|' || "
                                            "numSaleVoucherNo || '|' || datDate FROM HourBaseVehicleDetail"))
                     .toString(),
            QStringLiteral("1|4.0|Sale Voucher No : 1|1|2024-05-10"));

        // The buffer moved with the bill, the balances a sale moves written as plain numbers.
        QCOMPARE(newCbal(QStringLiteral("Ram Traders")), QStringLiteral("4000 Dr"));
        QCOMPARE(newCbal(QStringLiteral("Cash")), QStringLiteral("5000 Dr"));
        QCOMPARE(newCbal(QStringLiteral("Sale A/c")), QStringLiteral("12500 Cr"));
        QCOMPARE(newCbal(QStringLiteral("Freight A/c")), QStringLiteral("1100 Cr"));
        QCOMPARE(newCbal(QStringLiteral("VAT on Sale A/c")), QStringLiteral("2200.00 Cr"));
        // The bill once in the balances, the period's sums and the day book; the sides agree.
        const auto balances = env->balances();
        QCOMPARE(balances.value(QStringLiteral("Ram Traders")), 1000.0 + 5000 - 2000);
        double total = 0;
        for (double v : balances)
            total += v;
        QVERIFY(qAbs(total - opening) < 0.005);
        const QVariantList period { QDate(2024, 4, 1), QDate(2025, 3, 31) };
        double dr = 0, cr = 0;
        for (const auto& row : env->query(QStringLiteral("Ac_qryTB_New_Dr"), period))
            if (row.at(0).toString() == QLatin1String("Ram Traders"))
                dr = row.at(2).toDouble();
        for (const auto& row : env->query(QStringLiteral("Ac_qryTB_New_Cr"), period))
            if (row.at(0).toString() == QLatin1String("Ram Traders"))
                cr = row.at(2).toDouble();
        QCOMPARE(dr, 5000.0);
        QCOMPARE(cr, 2000.0);
        int lines = 0;
        double dayDr = 0, dayCr = 0;
        for (const auto& row : env->query(QStringLiteral("Ac_qryDayBookParam"), period)) {
            if (row.at(2).toString() != QLatin1String("Sale"))
                continue;
            ++lines;
            dayDr += row.at(6).toDouble();
            dayCr += row.at(7).toDouble();
        }
        QCOMPARE(lines, 6);
        QCOMPARE(dayDr, dayCr);

        // Back to a new bill with the next number.
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(form->fGrid_DSFOE->rows(), 2);
        QCOMPARE(cell(1, frmSaleVoucher::colItem), QString());

        // Modified with a new reading and number: one reading row under its old number.
        form->FindKeyFieldOfMaster(1);
        QCOMPARE(vb::val(form->numNewReading->text()), 104.0);
        form->cmdModify_Click();
        form->numNewReading->setText(QStringLiteral("110"));
        form->numSaleVoucherNo->setText(QStringLiteral("9"));
        form->cmdModify_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(env->scalar(QStringLiteral("SELECT group_concat(numVoucherNo || '|' || numTotalHr || '|' || "
                                            "numSaleVoucherNo) FROM HourBaseVehicleDetail"))
                     .toString(),
            QStringLiteral("1|10.0|9"));
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT group_concat(numSaleVoucherNo) FROM (SELECT numSaleVoucherNo FROM "
                                       "InvoiceDetails UNION ALL SELECT numSaleVoucherNo FROM "
                                       "Invoice_Chakka_Details UNION ALL SELECT numSaleVoucherNo FROM "
                                       "InvoiceLoadingDetail UNION ALL SELECT numSaleVoucherNo FROM InvoiceMaster)"))
                .toString(),
            QStringLiteral("9,9,9,9"));
        // The balance the same, its text as the new bill left it.
        QCOMPARE(newCbal(QStringLiteral("Ram Traders")), QStringLiteral("4000 Dr"));
    }

    // The stored bill comes back as saved, and the screenshot of it is kept for the docs.
    void savedBillIsShownWithItsStoredAmounts()
    {
        open();
        keyBill();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        form->FindKeyFieldOfMaster(1);
        QCOMPARE(form->strCity->text(), QStringLiteral("Ludhiana"));
        form->datDate->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // TEJORA_SCREENS=1 renews the picture of the docs.
        const QString dir = testsupport::sourcePath(QStringLiteral("docs/screens"));
        if (qEnvironmentVariableIsSet("TEJORA_SCREENS") && QDir().mkpath(dir))
            form->grab().save(dir + QStringLiteral("/frmSaleVoucher.png"));
        // A stored amount is shown as stored even where the lines would give another.
        env->exec(QStringLiteral("UPDATE InvoiceMaster SET numNetAmount = 4999.5"));
        delete form;
        open();
        form->FindKeyFieldOfMaster(1);
        QVERIFY(form->recordShown());
        QCOMPARE(form->numNetAmount->text(), QStringLiteral("4999.5"));
        QCOMPARE(form->strTaxType->currentText(), QStringLiteral("VAT"));
        QCOMPARE(cell(1, frmSaleVoucher::colItem), QStringLiteral("Brick A"));
        QCOMPARE(cell(1, frmSaleVoucher::colFreightAmt), QStringLiteral("300.00"));
        QCOMPARE(form->fDetail->textMatrix(0, 2), QStringLiteral("Net Amount"));
        QCOMPARE(form->fDetail->textMatrix(2, 0), QStringLiteral("Freight"));
        QCOMPARE(form->fDetail->textMatrix(3, 0), QStringLiteral("VAT"));
        // The summary's columns take 26, 22, 26 and 22 % of its width in whole twips, its longer
        // texts ("Balance of this Bill") or not.
        const double width = form->fDetail->width() * 15.0;
        const QList<double> shares { 26, 22, 26, 22 };
        for (int c = 0; c < 4; ++c)
            QCOMPARE(form->fDetail->colWidth(c), int(std::lround(width * shares[c] / 100)));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
    }

    // A stored bill on view: only "Charge Freight on Per Thousand or Per KM", "Show Freight Column
    // beside Rate Column" and the details box stay usable among the check boxes; Modify frees
    // them all again.
    void viewModeLeavesThreeCheckBoxes()
    {
        open();
        keyBill();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        form->FindKeyFieldOfMaster(1);
        QVERIFY(form->recordShown());
        const QList<QCheckBox*> free { form->chkShowFooterFreight, form->chkShowFreightColumn, form->chkDetail };
        int locked = 0;
        for (QCheckBox* c : form->findChildren<QCheckBox*>()) {
            if (!c->objectName().startsWith(QLatin1String("chk")))
                continue;
            QVERIFY2(c->isEnabled() == free.contains(c), qPrintable(c->objectName()));
            locked += free.contains(c) ? 0 : 1;
        }
        QVERIFY(locked >= 10); // the bill options, "Send SMS " and the labour box among them
        QVERIFY(!form->chkMannualBilling->isEnabled());
        QVERIFY(!form->chkSendSms->isEnabled());
        QVERIFY(!form->chkLoadUnLoading->isEnabled());
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        for (QCheckBox* c : form->findChildren<QCheckBox*>())
            if (c->objectName().startsWith(QLatin1String("chk")))
                QVERIFY2(c->isEnabled(), qPrintable(c->objectName()));
    }

    // A stored bill's lines show in their formats, and a labour line that is not "Loading" shows
    // in the unloading grid whatever its text.
    void storedLinesShowInTheirFormats()
    {
        env->addBill({ .no = 3, .party = QStringLiteral("Ram Traders"), .gross = 5000 });
        env->exec(QStringLiteral(
            "INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, numQuantity, numBreakage, "
            "numTotalQuantity, strUnit, numRate, numRatePerItems, numFreight, numNetRate, numAmount, "
            "strItemType_DontUse) VALUES (3, 1, 'Brick A', 1000, 0, 1000, 'Nos', 5000, 1000, 40, 5040, 5040, "
            "'Brik')"));
        env->exec(QStringLiteral("INSERT INTO Invoice_Chakka_Details (numSaleVoucherNo, strItemName, strChakkaNo, "
                                 "numQuantity, numRoraWaste) VALUES (3, 'Brick A', 'C1', 1000, 2)"));
        env->exec(QStringLiteral(
            "INSERT INTO InvoiceLoadingDetail (numSaleVoucherNo, strLoading, numSrNo, strLabourName, numLoadingRate, "
            "numTotalLabour, numLabourAmt) VALUES (3, 'Loading', 1, 'Ram Traders', 100, 2, 50), "
            "(3, 'UnLoading', 1, 'Sham & Co', 80, 2, 40), (3, NULL, 2, 'State Bank', 60, 2, 30)"));
        open();
        form->FindKeyFieldOfMaster(3);
        QStringList line;
        for (int c = 0; c <= frmSaleVoucher::colFreightAmt; ++c)
            line << cell(1, c);
        QCOMPARE(line,
            QStringList({ "1", "Brick A", "1000.00", "0", "1000", "Nos", "5000.00", "1000", "40.00", "5040.00",
                "5040.00", "Brik", "40.00" }));
        auto row = [](FlexGrid* g, int r) {
            QStringList cells;
            for (int c = 0; c < g->cols(); ++c)
                cells << g->textMatrix(r, c);
            return cells.join(QLatin1Char('|'));
        };
        QCOMPARE(row(form->fgChakkaDet, 1), QStringLiteral("Brick A|C1|1000|2"));
        QCOMPARE(form->fgLoading_DSFOE->rows(), 2);
        QCOMPARE(row(form->fgLoading_DSFOE, 1), QStringLiteral("1|Ram Traders|100.00|2|50.00"));
        QCOMPARE(form->fGUnloading_DSFOE->rows(), 3);
        QCOMPARE(row(form->fGUnloading_DSFOE, 1), QStringLiteral("1|Sham & Co|80.00|2|40.00"));
        QCOMPARE(row(form->fGUnloading_DSFOE, 2), QStringLiteral("2|State Bank|60.00|2|30.00"));
    }

    // The meter reading of a bill on view: the last of its reading rows, a reading never stored
    // as 0.
    void meterReadingShowsTheLastRow_data()
    {
        QTest::addColumn<QString>("rows");
        QTest::addColumn<double>("oldReading");
        QTest::addColumn<double>("newReading");
        QTest::newRow("one row") << "(5, 100, 104, 3)" << 100.0 << 104.0;
        QTest::newRow("the last of two") << "(5, 100, 104, 3), (8, 104, 110, 3)" << 104.0 << 110.0;
        QTest::newRow("old reading never stored") << "(5, NULL, 120, 3)" << 0.0 << 120.0;
    }
    void meterReadingShowsTheLastRow()
    {
        QFETCH(QString, rows);
        QFETCH(double, oldReading);
        QFETCH(double, newReading);
        env->addBill({ .no = 3, .party = QStringLiteral("Ram Traders"), .gross = 5000 });
        env->exec(QStringLiteral("INSERT INTO HourBaseVehicleDetail (numVoucherNo, numOldReading, numNewReading, "
                                 "numSaleVoucherNo) VALUES ")
            + rows);
        open();
        form->FindKeyFieldOfMaster(3);
        // Both figures show, a reading never stored as a figure too.
        QVERIFY(!form->numOldReading->text().isEmpty());
        QVERIFY(!form->numNewReading->text().isEmpty());
        QCOMPARE(vb::val(form->numOldReading->text()), oldReading);
        QCOMPARE(vb::val(form->numNewReading->text()), newReading);
    }

    // A stored bill without lines shows each grid with its heading only; Modify gives the item
    // grid and each gang one empty line to enter in.
    void aBillWithoutLinesShowsHeadingsOnly()
    {
        env->addBill({ .no = 3, .party = QStringLiteral("Ram Traders"), .gross = 5000 });
        open();
        form->FindKeyFieldOfMaster(3);
        QVERIFY(form->recordShown());
        for (FlexGrid* g : { form->fGrid_DSFOE, form->fgChakkaDet, form->fgLoading_DSFOE, form->fGUnloading_DSFOE })
            QVERIFY2(g->rows() == 1, qPrintable(g->objectName()));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        for (FlexGrid* g : { form->fGrid_DSFOE, form->fgLoading_DSFOE, form->fGUnloading_DSFOE })
            QVERIFY2(g->rows() == 2, qPrintable(g->objectName()));
    }

    // A stored name the look-up list does not hold (a city taken from the ledger, an agent since
    // removed) is shown whole on reopening, after the lists are refilled as a dialog closes, after
    // the clerk passes through the box, and is saved back unchanged by Modify.
    void storedLookupValueIsShownAndKept_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("stored");
        QTest::newRow("city") << QStringLiteral("strCity") << QStringLiteral("Meerut");
        QTest::newRow("village") << QStringLiteral("strVillage") << QStringLiteral("Mohalla Nine");
        QTest::newRow("unloading by") << QStringLiteral("strUnloadingBy") << QStringLiteral("Mohan Unloaders");
        QTest::newRow("agent") << QStringLiteral("strAgentName") << QStringLiteral("Mohan Agent");
        QTest::newRow("loading by") << QStringLiteral("strLoadingBy") << QStringLiteral("Mohan Loaders");
    }
    void storedLookupValueIsShownAndKept()
    {
        QFETCH(QString, field);
        QFETCH(QString, stored);
        open();
        keyBill();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        env->exec(QStringLiteral("UPDATE InvoiceMaster SET %1 = '%2'").arg(field, stored));
        delete form;
        open();
        form->FindKeyFieldOfMaster(1);
        auto* box = form->findChild<Pikro*>(field);
        QVERIFY(box);
        QCOMPARE(box->text(), stored);
        form->Form_Activate();
        QCOMPARE(box->text(), stored);
        form->cmdModify_Click();
        boxOf(box)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(boxOf(box), Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(box->text(), stored);
        form->Form_Activate();
        QCOMPARE(box->text(), stored);
        form->cmdModify_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(env->scalar(QStringLiteral("SELECT %1 FROM InvoiceMaster").arg(field)).toString(), stored);
    }

    // The line arithmetic: a typed amount gives back the rate; zero quantities and amounts are
    // refused; a deleted line takes its chakka rows along.
    void lineArithmetic()
    {
        open();
        header();
        form->dblFreightRate = 50;
        startGrid();
        typeInto(editor(), QStringLiteral("BA"));
        typeInto(editor(), QStringLiteral("0")); // refused: the quantity cell stays empty
        QCOMPARE(cell(1, frmSaleVoucher::colActQty), QString());
        typeInto(editor(), QStringLiteral("1000"));
        typeInto(editor(), QStringLiteral("900"));
        QTest::keyClick(boxOf(editor()), Qt::Key_Return); // net rate as computed
        QApplication::processEvents();
        typeInto(editor(), QStringLiteral("1050"));
        QCOMPARE(cell(1, frmSaleVoucher::colRate), QStringLiteral("1000.00"));
        QCOMPARE(cell(1, frmSaleVoucher::colNetRate), QStringLiteral("1050.00"));
        QCOMPARE(vb::val(cell(1, frmSaleVoucher::colAmount)), 1050.0);
        QCOMPARE(cell(1, frmSaleVoucher::colFreightAmt), QStringLiteral("50.00"));
        QCOMPARE(vb::val(form->numGrossAmount->text()), 1000.0);

        form->fgChakkaDet->setRows(3);
        form->fgChakkaDet->setTextMatrix(1, 0, QStringLiteral("Brick A"));
        form->fgChakkaDet->setTextMatrix(2, 0, QStringLiteral("Tile B"));
        form->fGrid_DSFOE->setRow(1);
        form->RemoveChakkaRowsOfLine();
        QCOMPARE(form->fgChakkaDet->rows(), 2);
        QCOMPARE(form->fgChakkaDet->textMatrix(1, 0), QStringLiteral("Tile B"));
        form->fGrid_DSFOE->setTextMatrix(1, frmSaleVoucher::colItem, QStringLiteral("Tile B"));
        form->RemoveChakkaRowsOfLine(); // the last row is emptied, never removed
        QCOMPARE(form->fgChakkaDet->rows(), 2);
        QCOMPARE(form->fgChakkaDet->textMatrix(1, 0), QString());
    }

    void billTotals_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("loading 150 on 2000") << "labour" << 2000.0 << "300.00";
        QTest::newRow("tax 0.25 on 4000") << "tax" << 4000.0 << "1000";
        QTest::newRow("slab of 15 km") << "slab" << 15.0 << "120.00";
        QTest::newRow("slab of 20 km") << "slab" << 20.0 << "120.00";
        QTest::newRow("slab of 45 km") << "slab" << 45.0 << "150.00";
        QTest::newRow("slab of 5 km") << "slab" << 5.0 << "100.00";
    }
    void billTotals()
    {
        QFETCH(QString, what);
        QFETCH(double, input);
        QFETCH(QString, expected);
        open();
        FlexGrid* g = form->fGrid_DSFOE;
        g->setTextMatrix(1, frmSaleVoucher::colItem, QStringLiteral("Brick A"));
        g->setTextMatrix(1, frmSaleVoucher::colActQty, QString::number(input));
        if (what == QLatin1String("labour")) {
            form->numLoadingRate->setText(QStringLiteral("150"));
            form->CalculateBillTotals();
            QCOMPARE(form->numLoadingLabourAmt->text(), expected);
        } else if (what == QLatin1String("tax")) {
            form->numTaxRate->setText(QStringLiteral("0.25"));
            form->CalculateBillTotals();
            QCOMPARE(form->numTaxAmount->text(), expected);
            // Tax typed with tax type "NA" is not shown in the summary.
            for (int r = 0; r < form->fDetail->rows(); ++r)
                QVERIFY(form->fDetail->textMatrix(r, 0) != QLatin1String("NA"));
        } else {
            form->chkShowFooterFreight->setChecked(true);
            form->strFreightBase->setCurrentIndex(0);
            form->numDistance->setText(QString::number(input));
            form->CalculateBillTotals();
            QCOMPARE(form->numFreightRate->text(), expected);
            // The bill's freight stays the lines' freight.
            QCOMPARE(vb::val(form->numFreightAmount->text()), 0.0);
        }
    }

    // Leaving the gate pass box recomputes the bill: the tax is the rate per item on the total
    // quantity (0.25 x 4000 = 1000) and the net amount follows (gross 2000 + tax 1000).
    void leavingTheGatePassRecomputes()
    {
        open();
        FlexGrid* g = form->fGrid_DSFOE;
        g->setTextMatrix(1, frmSaleVoucher::colItem, QStringLiteral("Brick A"));
        g->setTextMatrix(1, frmSaleVoucher::colActQty, QStringLiteral("4000"));
        form->numGrossAmount->setText(QStringLiteral("2000"));
        form->numTaxRate->setText(QStringLiteral("0.25"));
        typeInto(form->numGatePassNo, QStringLiteral("12"), Qt::Key_Tab);
        QCOMPARE(vb::val(form->numTaxAmount->text()), 1000.0);
        QCOMPARE(vb::val(form->numNetAmount->text()), 3000.0);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
    }

    // Leaving the freight base box recomputes the footer freight: 15 km by the kilometre takes the
    // 20 km slab's rate.
    void leavingTheFreightBaseRecomputes()
    {
        open();
        form->chkShowFooterFreight->setChecked(true);
        form->numDistance->setText(QStringLiteral("15"));
        QCOMPARE(vb::val(form->numFreightRate->text()), 0.0);
        form->strFreightBase->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->strFreightBase, Qt::Key_Home);
        QApplication::processEvents();
        QCOMPARE(form->strFreightBase->currentIndex(), 0);
        QTest::keyClick(form->strFreightBase, Qt::Key_Tab);
        QApplication::processEvents();
        QVERIFY(!form->strFreightBase->hasFocus());
        QCOMPARE(form->numFreightRate->text(), QStringLiteral("120.00"));
    }

    // The freight base opens on "Per Kilometer" and the tax type with nothing chosen; both keep
    // what the clerk chose for the next bill, after Clear and after a save. With the footer freight
    // on, 15 km takes the 20 km slab's rate, 120, without the base being picked.
    void theListsKeepTheirChoiceForTheNextBill()
    {
        open();
        QCOMPARE(form->strFreightBase->currentText(), QStringLiteral("Per Kilometer"));
        QCOMPARE(form->strTaxType->currentIndex(), -1);
        form->chkShowFooterFreight->setChecked(true);
        form->numDistance->setText(QStringLiteral("15"));
        form->CalculateBillTotals();
        QCOMPARE(form->numFreightRate->text(), QStringLiteral("120.00"));
        form->strTaxType->setCurrentIndex(2);
        QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        QCOMPARE(form->strFreightBase->currentText(), QStringLiteral("Per Kilometer"));
        QCOMPARE(form->strTaxType->currentText(), QStringLiteral("CST"));
        form->numDistance->setText(QStringLiteral("15"));
        form->CalculateBillTotals();
        QCOMPARE(form->numFreightRate->text(), QStringLiteral("120.00"));
        QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        keyBill(); // tax type VAT
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(form->strTaxType->currentText(), QStringLiteral("VAT"));
        QCOMPARE(form->strFreightBase->currentText(), QStringLiteral("Per Kilometer"));
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT strFreightBase || ':' || strTaxType FROM InvoiceMaster")).toString(),
            QStringLiteral("Per Kilometer:VAT"));
    }

    // The summary's labels: "Tax" by the tax type, the note under the tax boxes, and in the place
    // of the freight base and rate "Freight Section has been turned off" while the footer freight
    // is off; the clerk's tick in the options brings the base and rate back.
    void theSummaryCarriesItsLabels()
    {
        open();
        QTest::mouseClick(form->chkDetail, Qt::LeftButton, {}, QPoint(8, form->chkDetail->height() / 2));
        auto label = [this](const char* name) { return form->frameDetail->findChild<QLabel*>(QLatin1String(name)); };
        QVERIFY(label("lblTax") && label("lblTaxNote") && label("lblFreightOff"));
        QCOMPARE(label("lblTax")->text(), QStringLiteral("Tax"));
        QCOMPARE(label("lblTaxNote")->text(), QStringLiteral("(Tax is calculate on total quantity)"));
        QCOMPARE(label("lblFreightOff")->text(), QStringLiteral("Freight Section has been turned off"));
        QVERIFY(label("lblTax")->isVisible() && label("lblTaxNote")->isVisible());
        QVERIFY(!form->chkShowFooterFreight->isChecked());
        QVERIFY(label("lblFreightOff")->isVisible());
        QVERIFY(!form->strFreightBase->isVisible() && !form->numFreightRate->isVisible());
        QVERIFY(form->numFreightAmount->isVisible());
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        QVERIFY(form->chkShowFooterFreight->isVisible());
        QTest::mouseClick(
            form->chkShowFooterFreight, Qt::LeftButton, {}, QPoint(5, form->chkShowFooterFreight->height() / 2));
        QVERIFY(form->chkShowFooterFreight->isChecked());
        QVERIFY(!label("lblFreightOff")->isVisible());
        QVERIFY(form->strFreightBase->isVisible() && form->numFreightRate->isVisible());
    }

    // With manual billing the cursor goes to the bill number wherever it goes to the first field:
    // Clear, New and Modify; without it to the date.
    void manualBillingPutsTheCursorInTheBillNo_data()
    {
        QTest::addColumn<bool>("manual");
        QTest::newRow("manual billing") << true;
        QTest::newRow("numbered bills") << false;
    }
    void manualBillingPutsTheCursorInTheBillNo()
    {
        QFETCH(bool, manual);
        SaveOption(QStringLiteral("chkMannualBilling"), manual ? QStringLiteral("1") : QStringLiteral("0"));
        env->addBill({ .no = 3, .party = QStringLiteral("Ram Traders"), .gross = 5000 });
        open();
        QWidget* first = manual ? static_cast<QWidget*>(form->strBillNo) : form->datDate;
        auto focusIsFirst = [first] {
            QApplication::processEvents();
            QWidget* f = QApplication::focusWidget();
            return f && (f == first || first->isAncestorOf(f));
        };
        form->strPartyName->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        QVERIFY(focusIsFirst());
        form->FindKeyFieldOfMaster(3);
        QVERIFY(form->recordShown());
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY(focusIsFirst());
        form->strPartyName->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton); // "&New"
        QVERIFY(focusIsFirst());
    }

    // A new bill's summary is one empty row, at opening, after Clear and after a save; the figures
    // of a bill fill it as they come in.
    void aNewBillStartsWithAnEmptySummary()
    {
        auto empty = [this] {
            if (form->fDetail->rows() != 1)
                return false;
            for (int c = 0; c < form->fDetail->cols(); ++c)
                if (!form->fDetail->textMatrix(0, c).isEmpty())
                    return false;
            return true;
        };
        open();
        QVERIFY(empty());
        keyBill();
        QCOMPARE(form->fDetail->textMatrix(0, 0), QStringLiteral("Total Quantity"));
        QCOMPARE(form->fDetail->textMatrix(0, 1), QStringLiteral("500"));
        QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        QVERIFY(empty());
        keyBill();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shown().value(0).text));
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("2"));
        QVERIFY(empty());
    }

    // Of two reading rows of a bill the last one read is shown: 150 to 180, not 100 to 150.
    void theLastReadingRowIsShown()
    {
        env->addBill({ .no = 3, .party = QStringLiteral("Ram Traders"), .gross = 5000 });
        env->exec(QStringLiteral(
            "INSERT INTO HourBaseVehicleDetail (numVoucherNo, datDate, strVehicle, strLedgerName, numOldReading, "
            "numNewReading, numTotalHr, numHourRate, numAmount, strRemarks, numSaleVoucherNo) VALUES "
            "(4, '2024-05-10', 'PB10 1234', 'NA', 100, 150, 50, 0, 0, 'Sale Voucher No : 3', 3), "
            "(5, '2024-05-10', 'PB10 1234', 'NA', 150, 180, 30, 0, 0, 'Sale Voucher No : 3', 3)"));
        open();
        form->FindKeyFieldOfMaster(3);
        QVERIFY(form->recordShown());
        QCOMPARE(vb::val(form->numOldReading->text()), 150.0);
        QCOMPARE(vb::val(form->numNewReading->text()), 180.0);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY(!form->numOldReading->isEnabled());
        QVERIFY(form->numNewReading->isEnabled() && !form->numNewReading->locked());
    }

    // The freight column beside the rate takes its width from the item name: the shown lines
    // keep within the grid's width either way (item 23.63 % and freight 9.37 % of it when shown,
    // item 33 % when hidden, the item less 300 twips and Act Qty 10.91 % plus 300 twips).
    void freightColumnTakesItsWidthFromTheItemName()
    {
        open();
        FlexGrid* g = form->fGrid_DSFOE;
        const auto share = [g](int col) { return double(g->colWidth(col)) / ui::twips::fromPixels(g->width()); };
        const auto total = [g] {
            int sum = 0;
            for (int c = 0; c < g->cols(); ++c)
                sum += g->colWidth(c);
            return sum;
        };
        const double grid = ui::twips::fromPixels(g->width());
        const auto twipsOf = [grid](double percent, int twips) { return (grid * percent / 100 + twips) / grid; };
        QVERIFY(!form->chkShowFreightColumn->isChecked());
        QCOMPARE(g->colWidth(frmSaleVoucher::colFreight), 0);
        QVERIFY(qAbs(share(frmSaleVoucher::colItem) - twipsOf(33, -300)) < 0.002);
        QVERIFY(qAbs(share(frmSaleVoucher::colActQty) - twipsOf(10.91, 300)) < 0.002);
        const int hidden = total();
        form->chkShowFreightColumn->click();
        QVERIFY(form->chkShowFreightColumn->isChecked());
        QVERIFY(qAbs(share(frmSaleVoucher::colFreight) - 0.09368) < 0.002);
        QVERIFY(qAbs(share(frmSaleVoucher::colItem) - twipsOf(23.632, -300)) < 0.002);
        QVERIFY(qAbs(total() - hidden) <= 2);
        QVERIFY(total() <= ui::twips::fromPixels(g->width()));
        form->chkShowFreightColumn->click();
        QVERIFY(qAbs(share(frmSaleVoucher::colItem) - twipsOf(33, -300)) < 0.002);
    }

    // Ticking "Show Loaded Quantity and Breakage Columns" by hand stores the option and leaves the
    // lines typed so far as they are; the columns come with the next bill.
    void breakageOptionKeepsTheTypedLines()
    {
        open();
        header();
        startGrid();
        enterLine(QStringLiteral("BA"), QStringLiteral("500"));
        QCOMPARE(cell(1, frmSaleVoucher::colItem), QStringLiteral("Brick A"));
        QCOMPARE(form->fGrid_DSFOE->colWidth(frmSaleVoucher::colLoaded), 0);
        form->chkShowBreakageAndLoadedQty->click();
        QVERIFY(form->chkShowBreakageAndLoadedQty->isChecked());
        QCOMPARE(env->scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = "
                                            "'chkShowBreakageAndLoadedQty'"))
                     .toString(),
            QStringLiteral("1"));
        QCOMPARE(cell(1, frmSaleVoucher::colItem), QStringLiteral("Brick A"));
        QCOMPARE(vb::val(cell(1, frmSaleVoucher::colActQty)), 500.0);
        QCOMPARE(form->fGrid_DSFOE->colWidth(frmSaleVoucher::colLoaded), 0);
        form->cmdClear_Click();
        QVERIFY(form->fGrid_DSFOE->colWidth(frmSaleVoucher::colLoaded) > 0);
        QVERIFY(form->fGrid_DSFOE->colWidth(frmSaleVoucher::colBreakage) > 0);
    }

    // Showing or hiding the freight column by hand leaves the lines where they are: the ones
    // typed into a new bill and the ones of a bill on view.
    void freightColumnKeepsTheLines()
    {
        open();
        header();
        startGrid();
        enterLine(QStringLiteral("BA"), QStringLiteral("500"));
        form->chkShowFreightColumn->click();
        QVERIFY(form->fGrid_DSFOE->colWidth(frmSaleVoucher::colFreight) > 0);
        QCOMPARE(cell(1, frmSaleVoucher::colItem), QStringLiteral("Brick A"));
        QCOMPARE(vb::val(cell(1, frmSaleVoucher::colAmount)), 2800.0);

        env->addBill({ .no = 3, .party = QStringLiteral("Ram Traders"), .gross = 2500 });
        env->exec(
            QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, numTotalQuantity, "
                           "strUnit, numRate, numRatePerItems, numNetRate, numAmount, strItemType_DontUse) VALUES "
                           "(3, 1, 'Tile B', 250, 'Nos', 8000, 1000, 8000, 2000, 'Tile')"));
        form->cmdClear_Click();
        form->FindKeyFieldOfMaster(3);
        QCOMPARE(cell(1, frmSaleVoucher::colItem), QStringLiteral("Tile B"));
        form->chkShowFreightColumn->click();
        QCOMPARE(form->fGrid_DSFOE->colWidth(frmSaleVoucher::colFreight), 0);
        QCOMPARE(cell(1, frmSaleVoucher::colItem), QStringLiteral("Tile B"));
        QCOMPARE(vb::val(cell(1, frmSaleVoucher::colAmount)), 2000.0);
    }

    // "Detail" goes to the tax type, which a bill on view locks but leaves enabled, and is never
    // left ticked.
    void detailGoesToTheTaxBoxes_data()
    {
        QTest::addColumn<bool>("onView");
        QTest::addColumn<QString>("focus");
        QTest::newRow("new bill") << false << QStringLiteral("strTaxType");
        QTest::newRow("bill on view") << true << QStringLiteral("strTaxType");
    }
    void detailGoesToTheTaxBoxes()
    {
        QFETCH(bool, onView);
        QFETCH(QString, focus);
        env->addBill({ .no = 3, .party = QStringLiteral("Ram Traders"), .gross = 2500 });
        open();
        if (onView)
            form->FindKeyFieldOfMaster(3);
        QVERIFY(form->strTaxType->isEnabled());
        QCOMPARE(LockedList::isLocked(form->strTaxType), onView);
        QTest::mouseClick(form->chkDetail, Qt::LeftButton);
        QApplication::processEvents();
        QVERIFY(!form->chkDetail->isChecked());
        QWidget* f = QApplication::focusWidget();
        while (f && f->objectName() != focus && f->parentWidget())
            f = f->parentWidget();
        QVERIFY2(f && f->objectName() == focus, qPrintable(QApplication::focusWidget()->objectName()));
    }

    // A refusal at the last write leaves the bill, the balances and the buffer as they were, and
    // sends nothing; a committed new, modified or deleted bill sends one message.
    void failedSaveChangesNothingAndSendsNothing()
    {
        SmsGateway gateway;
        env->exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('txtAPI', ?), ('un', 'kiln'), "
                                 "('ps', 'secret'), ('si', 'KILNCO')"),
            { gateway.api() });
        CreateBuffers(QStringLiteral("TB"));
        open();
        keyBill();
        form->chkSendSms->setChecked(true);
        form->strContactNos->setText(QStringLiteral("98140 11111"));
        form->strSMSMessage->setPlainText(QStringLiteral("Bill 1: Rs 5000"));
        // A loader whose rate is no number: the labour row, the last write, is refused.
        form->fgLoading_DSFOE->setTextMatrix(1, 1, QStringLiteral("Loader One"));
        form->fgLoading_DSFOE->setTextMatrix(1, 2, QStringLiteral("abc"));
        form->numLoadingRate->setText(QString());
        const QString before = env->dump(QStringLiteral("InvoiceMaster")) + env->dump(QStringLiteral("InvoiceDetails"));
        const QString party = newCbal(QStringLiteral("Ram Traders"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QTest::qWait(300);
        QCOMPARE(script->shown().size(), 1);
        // The database's refusal in the program's general error box, as it stands.
        QVERIFY(script->shown().last().text.startsWith(QStringLiteral("Message Code ")));
        QVERIFY(!script->shown().last().text.contains(QStringLiteral("Nothing was saved.")));
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(env->dump(QStringLiteral("InvoiceMaster")) + env->dump(QStringLiteral("InvoiceDetails")), before);
        QCOMPARE(newCbal(QStringLiteral("Ram Traders")), party);
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM HourBaseVehicleDetail")).toInt(), 0);
        QCOMPARE(gateway.requests, 0);

        // Mended, the bill is saved and one message goes.
        form->fgLoading_DSFOE->setTextMatrix(1, 2, QStringLiteral("150"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QTRY_COMPARE(gateway.requests, 1);
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM InvoiceMaster")).toInt(), 1);

        // Modified: one message more; deleted: one more again.
        form->FindKeyFieldOfMaster(1);
        form->cmdModify_Click();
        form->chkSendSms->setChecked(true);
        form->strSMSMessage->setPlainText(QStringLiteral("Bill 1 changed"));
        typeInto(form->numDiscount, QStringLiteral("100"));
        form->cmdModify_Click();
        QTRY_COMPARE(gateway.requests, 2);
        QCOMPARE(env->scalar(QStringLiteral("SELECT numNetAmount FROM InvoiceMaster")).toDouble(), 4900.0);
        QCOMPARE(newCbal(QStringLiteral("Ram Traders")), QStringLiteral("3900.00 Dr"));
        QCOMPARE(newCbal(QStringLiteral("Discount")), QStringLiteral("100.00 Dr"));
        form->FindKeyFieldOfMaster(1);
        form->chkSendSms->setChecked(true);
        form->strSMSMessage->setPlainText(QStringLiteral("Bill 1 deleted"));
        script->answer(vbYes);
        form->cmdDelete_Click();
        QTRY_COMPARE(gateway.requests, 3);
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM InvoiceMaster")).toInt(), 0);
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM InvoiceLoadingDetail")).toInt(), 0);
        QCOMPARE(newCbal(QStringLiteral("Ram Traders")), QStringLiteral("1000.00 Dr"));
        QCOMPARE(newCbal(QStringLiteral("Sale A/c")), QStringLiteral("10000.00 Cr"));
    }

    // Through the main window: 10^308 typed key by key into the bill's quantity cell or into one of
    // its amount boxes is refused in words, the box or cell never holds it, no arithmetic error
    // escapes, and the bill stores nothing.
    void hugeNumbersRefusedInEveryBox_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("told");
        QTest::newRow("quantity cell") << ""
                                       << "Act Qty is too large to be stored.";
        QTest::newRow("tax rate") << "numTaxRate"
                                  << "Tax Rate is too large to be stored.";
        QTest::newRow("discount") << "numDiscount"
                                  << "Discount (if any) is too large to be stored.";
        QTest::newRow("cash received") << "numCashReceived"
                                       << "Amount Received is too large to be stored.";
        QTest::newRow("driver's labour rate") << "numDrvrLbrRate"
                                              << "Drvr Lbr Rate is too large to be stored.";
        QTest::newRow("driver's items") << "numDrvrLbrRatePerItems"
                                        << "Drvr Lbr Rate Per Items is too large to be stored.";
    }
    void hugeNumbersRefusedInEveryBox()
    {
        QFETCH(QString, box);
        QFETCH(QString, told);
        // The driver's boxes show with the driver's name.
        if (box.startsWith(QLatin1String("numDrvr")))
            SaveOption(QStringLiteral("chkShowDriverName"), QStringLiteral("1"));
        mdiMain main;
        QVERIFY(testsupport::showMainWindow(main));
        const auto unload = qScopeGuard([this] {
            testsupport::unloadForms();
            form = nullptr;
        });
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuSaleVoucher")), CommandRegistry::Result::Ran);
        testsupport::settle();
        form = qobject_cast<frmSaleVoucher*>(CommandRegistry::instance().lastOpened());
        QVERIFY(form);
        const QString huge = QStringLiteral("1") + QString(308, QLatin1Char('0'));
        header();
        startGrid();
        typeInto(editor(), QStringLiteral("BA"));
        Nedo* target = box.isEmpty() ? form->nedoGrdSrc_DSFOE : form->findChild<Nedo*>(box);
        QVERIFY(target);
        if (!box.isEmpty()) {
            typeInto(editor(), QStringLiteral("500"));
            // Rate, net rate and amount as proposed.
            for (int i = 0; i < 4 && form->nedoGrdSrc_DSFOE->isVisible(); ++i)
                typeInto(editor(), QString());
            script->clearRecords();
            form->strTaxType->setCurrentIndex(1);
        }
        try {
            typeInto(target, huge);
            testsupport::settle();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QVERIFY(!script->shown().isEmpty());
        for (const QString& text : script->shownTexts())
            QCOMPARE(text, told);
        // A box takes back what it held; a cell keeps the text open in its editor, unstored.
        if (!box.isEmpty())
            QVERIFY(numberFitsField(target->text()));
        QVERIFY(numberFitsField(cell(1, frmSaleVoucher::colActQty)));
        try {
            form->cmdSave->click();
            testsupport::settle();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        for (const QString& text : script->shownTexts())
            QVERIFY2(!text.contains(QLatin1String("Overflow")), qPrintable(text));
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM InvoiceMaster")).toInt(), 0);
    }

    // A quantity beyond what can be stored is refused in the line's box; the bill saves nothing
    // and no arithmetic error escapes.
    void hugeQuantityRefusedAtEntry()
    {
        open();
        header();
        startGrid();
        typeInto(editor(), QStringLiteral("BA"));
        typeInto(editor(), QStringLiteral("1") + QString(308, QLatin1Char('0')));
        QCOMPARE(script->shown().size(), 1);
        QVERIFY(script->shown().first().text.endsWith(QLatin1String(" is too large to be stored.")));
        QVERIFY(cell(1, frmSaleVoucher::colLoaded).size() < 14);
        form->cmdSave->click();
        for (const auto& box : script->shown())
            QVERIFY2(!box.text.contains(QLatin1String("Overflow")), qPrintable(box.text));
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM InvoiceMaster")).toInt(), 0);
    }
};

TEJORA_TEST(tst_frmSaleVoucher)
#include "tst_frmSaleVoucher.moc"
