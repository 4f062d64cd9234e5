// The purchase voucher: the bill's arithmetic, freight and challan expenses, lines typed in the
// grid, the options, the checks before a save, incomplete lines, the save lock and numbering
// between two machines, one transaction for the bill, and the ledgers the bill moves.
#include "tests/production/ProductionFixture.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "accounts/frmAC_ViewTrialBalance.h"
#include "accounts/frmAc_CreateLedger.h"
#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "purchases/frmPurchaseVoucher.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::boxOf;
using testsupport::putRows;
using testsupport::showActive;
using testsupport::startGrid;
using testsupport::typeInto;

class tst_frmPurchaseVoucher : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    db::Connection other; // the second machine
    frmPurchaseVoucher* form = nullptr;

    void open()
    {
        form = new frmPurchaseVoucher();
        QVERIFY(showActive(form, 1100, 650));
        form->Form_Activate();
    }
    static void focusOn(QWidget* control)
    {
        boxOf(control)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    static void choose(QComboBox* list, const QString& entry)
    {
        const int i = list->findText(entry);
        list->setCurrentIndex(i);
        emit list->activated(i);
    }
    // A bill ready to save: header, lines (item, quantity, unit, rate, gross), types.
    void enterBill(const QString& supplier, const QList<QStringList>& rows, const QString& taxType = "NA")
    {
        typeInto(form->strBillNo, QStringLiteral("B-17"));
        typeInto(form->strSupplierName, supplier);
        QList<QStringList> numbered;
        int sr = 1;
        for (const QStringList& r : rows)
            numbered << (QStringList { QString::number(sr++) } + r);
        putRows(form->fGrid_DSFOE, numbered);
        form->GI_Change();
        choose(form->strFreightType, QStringLiteral("Included"));
        choose(form->strTaxType, taxType);
        form->CalculateBillAmounts();
    }
    QString stored(const QString& sql) { return f->scalar(sql).toString(); }
    static QString throughCatalog(const QString& sql)
    {
        db::Recordset rst;
        rst.open(sql, &objADO->CmnConection(), 0, 1, 1);
        return rst.recordCount() == 0 ? QString() : (rst.moveFirst(), rst.value(0).toString());
    }
    // Each ledger's movements of the bills, as "ledger=credit-minus-debit".
    static QString purchaseMovements()
    {
        return throughCatalog(QStringLiteral(
            "SELECT group_concat(strLedgerName || '=' || (numCr - numDr)) FROM (SELECT strLedgerName, sum(numCr) AS "
            "numCr, sum(numDr) AS numDr FROM Ac_qryMovements WHERE strSource = 'Purchase' GROUP BY strLedgerName "
            "ORDER BY strLedgerName)"));
    }
    // The season's trial balance as its window shows it: the line of totals.
    static QString trialBalanceTotals()
    {
        frmAC_ViewTrialBalance tb;
        tb.resize(1200, 700);
        tb.show();
        tb.datStartDate->setText(QStringLiteral("01/04/2026"));
        tb.datEndDate->setText(QStringLiteral("31/03/2027"));
        tb.cmdOK_Click();
        return tb.txtTotal->text();
    }

    // The balance buffer against a fresh build; empty when they agree.
    static QString bufferMismatch()
    {
        auto fresh = BuildBalanceBuffer();
        for (fresh->moveFirst(); !fresh->eof(); fresh->moveNext()) {
            const QString name = fresh->value(QStringLiteral("strLedgerName")).toString();
            if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), name))
                return name + QStringLiteral(" missing");
            const double buffered = BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString());
            if (qAbs(buffered - fresh->value(QStringLiteral("Cbal")).toDouble()) > 0.005)
                return name + QStringLiteral(" differs");
        }
        return QString();
    }
    bool lockFree()
    {
        SaveLock probe(QStringLiteral("frmPurchaseVoucher"), &other);
        const bool free = probe.tryTake();
        if (free)
            probe.release();
        return free;
    }
    const QList<QStringList> kCoal { { "Coal", "10", "Ton", "5500", "55000.00" } };

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        SaveLock::setRetryPauseMs(0);
        f->execute(QStringLiteral(
            "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) VALUES "
            "('Jain Coal Co', 'JC', 'Sundry Creditors'), ('Mehta Traders', 'MT', 'Sundry Creditors'), "
            "('Ramu Agent', 'RA', 'Agent Other Labour'), ('Purchase A/c', NULL, 'Purchase Accounts'), "
            "('VAT on Purchase A/c', NULL, 'Duties and Taxes'), ('CST on Purchase A/c', NULL, 'Duties and Taxes'), "
            "('Loading Charges', NULL, 'Direct Expenses')"));
        f->execute(QStringLiteral("INSERT OR IGNORE INTO ItemMaster (strItemNameOther, strNickName, strUOM) VALUES "
                                  "('Coal', 'CL', 'Ton'), ('Deisel', 'DS', 'Ltr')"));
        f->addLocation(QStringLiteral("Yard"), QStringLiteral("Jalai Stock"));
        other.open(f->filePath());
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
        other.close();
        script.reset();
        f.reset();
    }

    // Sub-total by the freight type and the option, tax, and the rounding that makes it whole.
    void billArithmetic_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("noFreightOnExcluding");
        QTest::addColumn<QString>("subTotal");
        QTest::newRow("included") << "Included" << false << "10070.00";
        QTest::newRow("excluded") << "Excluded" << false << "10370.00";
        QTest::newRow("excluded, not added") << "Excluded" << true << "10070.00";
    }
    void billArithmetic()
    {
        QFETCH(QString, type);
        QFETCH(bool, noFreightOnExcluding);
        QFETCH(QString, subTotal);
        open();
        form->chkStopFreightRate->setChecked(noFreightOnExcluding);
        form->numTotalGrossAmt->setText(QStringLiteral("10000"));
        form->numOCAmount->setText(QStringLiteral("20"));
        form->numFreight->setText(QStringLiteral("300"));
        choose(form->strFreightType, type);
        typeInto(form->numOtherCharges, QStringLiteral("100"), Qt::Key_Tab);
        typeInto(form->numDiscount, QStringLiteral("50"), Qt::Key_Tab);
        QCOMPARE(form->numSubTotal->text(), subTotal);
        QCOMPARE(form->numBillAmount->text(), subTotal);
        if (type != QLatin1String("Excluded") || noFreightOnExcluding)
            return;
        form->numTaxRate->setText(QStringLiteral("5"));
        form->CalculateBillAmounts();
        QCOMPARE(form->numTaxAmount->text(), QStringLiteral("518.50"));
        QCOMPARE(form->numBillAmount->text(), QStringLiteral("10888.50"));
        focusOn(form->numRounding);
        QCOMPARE(vb::val(form->numRounding->text()), -0.5);
        QCOMPARE(form->numBillAmount->text(), QStringLiteral("10888.00"));
        // A rounding already given stays when the box is entered again.
        focusOn(form->numDiscount);
        focusOn(form->numRounding);
        QCOMPARE(vb::val(form->numRounding->text()), -0.5);
    }

    // Computed amounts count at paise, each step reading the last one's amount: 5 % of 10,000.10
    // is 500.005 -> 500.01, the bill 10,500.11, its rounding -0.11 and the bill then 10,500;
    // 5.13 % of 10,370 is 531.981 -> 531.98, the bill 10,901.98, rounding -0.98, bill 10,901;
    // 5 % of 85,219.70 is 4,260.985 -> 4,260.99 (stored as the ledger is posted), the bill
    // 89,480.69, rounding -0.69, bill 89,480.
    void amountsCountAtPaise_data()
    {
        QTest::addColumn<QString>("gross");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("tax");
        QTest::addColumn<QString>("billBeforeRounding");
        QTest::addColumn<QString>("storedAmounts");
        QTest::newRow("half a paisa") << "10000.10" << "5" << "500.01" << "10,500.11" << "500.01|-0.11|10500.0";
        QTest::newRow("a tenth of a paisa") << "10370" << "5.13" << "531.98" << "10,901.98" << "531.98|-0.98|10901.0";
        QTest::newRow("85,219.70 at 5 %") << "85219.70"
                                            << "5"
                                            << "4260.99"
                                            << "89,480.69"
                                            << "4260.99|-0.69|89480.0";
    }
    void amountsCountAtPaise()
    {
        QFETCH(QString, gross);
        QFETCH(QString, rate);
        QFETCH(QString, tax);
        QFETCH(QString, billBeforeRounding);
        QFETCH(QString, storedAmounts);
        open();
        enterBill(QStringLiteral("JC"), { { "Coal", "1", "Ton", gross, gross } }, QStringLiteral("VAT"));
        form->numTaxRate->setText(rate);
        form->CalculateBillAmounts();
        QCOMPARE(form->numTaxAmount->property("Text").toString(), tax);
        QCOMPARE(form->numBillAmount->GetFormattedText(), billBeforeRounding);
        focusOn(form->numRounding);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(
            stored(QStringLiteral("SELECT numTaxAmount || '|' || numRounding || '|' || numBillAmount FROM Purchase")),
            storedAmounts);
    }

    // The supplier is found by its nick name in any letter case, whatever the names' case order.
    void supplierFoundByNickName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("supplier");
        QTest::newRow("ss") << "ss" << "Sharma Sinha";
        QTest::newRow("Sag") << "Sag" << "Sagar Stores";
        QTest::newRow("SA") << "SA" << "Shyam Agencies";
    }
    void supplierFoundByNickName()
    {
        QFETCH(QString, typed);
        QFETCH(QString, supplier);
        f->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                                  "VALUES ('Shyam Agencies', 'SA', 'Sundry Creditors'), ('Sharma Sinha', 'SS', "
                                  "'Sundry Creditors'), ('Sagar Stores', 'Sagar', 'Sundry Creditors')"));
        open();
        typeInto(form->strSupplierName, typed, Qt::Key_Tab);
        QCOMPARE(form->strSupplierName->text(), supplier);
    }

    // Freight from its rate on the quantity or the gross amount; typed by hand it stays.
    // The bases open with no entry chosen, which counts as the gross amount.
    void freightAndChallanFromRates()
    {
        open();
        QCOMPARE(form->strFreightCalcBase->currentText(), QString());
        QCOMPARE(form->strOCRateBase->currentText(), QString());
        putRows(form->fGrid_DSFOE,
            { { "1", "Coal", "100", "Ton", "60", "6000.00" }, { "2", "Coal", "50", "Ton", "80", "4000.00" } });
        form->GI_Change();
        QCOMPARE(form->numTotalGrossAmt->text(), QStringLiteral("10000.00"));
        typeInto(form->numFreightRate, QStringLiteral("2"), Qt::Key_Tab);
        QCOMPARE(form->numFreight->text(), QStringLiteral("200.00"));
        QCOMPARE(form->numFreight->focusPolicy(), Qt::ClickFocus);
        choose(form->strFreightCalcBase, QStringLiteral("Quantity"));
        QCOMPARE(form->numFreight->text(), QStringLiteral("300.00"));
        choose(form->strFreightCalcBase, QStringLiteral("Amount"));
        QCOMPARE(form->numFreight->text(), QStringLiteral("200.00"));
        choose(form->strOCRateBase, QStringLiteral("Quantity"));
        typeInto(form->numOCRate, QStringLiteral("1"), Qt::Key_Tab);
        QCOMPARE(form->numOCAmount->text(), QStringLiteral("150.00"));
        // Typed by hand, the freight no longer follows the rate until the form is cleared.
        typeInto(form->numFreight, QStringLiteral("250"), Qt::Key_Tab);
        typeInto(form->numFreightRate, QStringLiteral("3"), Qt::Key_Tab);
        QCOMPARE(form->numFreight->text(), QStringLiteral("250.00"));
        form->cmdClear_Click();
        QVERIFY(!form->FreightTypedByHand);
        QCOMPARE(form->strFreightCalcBase->currentText(), QStringLiteral("Quantity"));
    }

    // A bill typed in the window as it opens, neither base chosen: the rates count on the gross
    // amount (lines 100 and 50 Ton, gross 6000 + 4000 = 10000; freight 2% = 200, challan 1% =
    // 100), the bill stores no base, shows none again, and saved again after Modify its challan
    // is worked on the gross once more (100, not 1 x 150 Ton). The next bill starts on Quantity.
    void unchosenBasesCountOnTheGross()
    {
        open();
        QCOMPARE(form->strFreightCalcBase->currentIndex(), -1);
        QCOMPARE(form->strOCRateBase->currentIndex(), -1);
        enterBill(QStringLiteral("JC"),
            { { "Coal", "100", "Ton", "60", "6000.00" }, { "Coal", "50", "Ton", "80", "4000.00" } });
        typeInto(form->numFreightRate, QStringLiteral("2"), Qt::Key_Tab);
        typeInto(form->numOCRate, QStringLiteral("1"), Qt::Key_Tab);
        QCOMPARE(form->numFreight->text(), QStringLiteral("200.00"));
        QCOMPARE(form->numOCAmount->text(), QStringLiteral("100.00"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        // Freight "Included": sub-total 10000 + 100 = 10100, no tax.
        const QString bill = QStringLiteral(
            "SELECT ifnull(strFreightCalcBase, '') || '|' || ifnull(strOCRateBase, '') || '|' || numFreight || '|' "
            "|| numOCAmount || '|' || numBillAmount FROM Purchase");
        QCOMPARE(stored(bill), QStringLiteral("||200.0|100.0|10100.0"));
        QCOMPARE(form->strFreightCalcBase->currentText(), QStringLiteral("Quantity"));
        QCOMPARE(form->strOCRateBase->currentText(), QStringLiteral("Quantity"));
        QTest::mouseClick(form->cmdFirst, Qt::LeftButton);
        QCOMPARE(form->numPurchVoucherNo->text(), QStringLiteral("1"));
        QCOMPARE(form->strFreightCalcBase->currentIndex(), -1);
        QCOMPARE(form->strOCRateBase->currentIndex(), -1);
        QCOMPARE(form->numFreight->text(), QStringLiteral("200.00"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(stored(bill), QStringLiteral("||200.0|100.0|10100.0"));
    }

    // Lines typed in the grid: the unit comes with the stock head, quantity × rate gives the
    // gross amount; with the option the gross amount is typed and gives the rate.
    void linesTypedInTheGrid()
    {
        open();
        startGrid(form->fGrid_DSFOE, 1, 1);
        typeInto(form->strItemNameOther_DSFOE, QStringLiteral("Coal"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 1), QStringLiteral("Coal"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 3), QStringLiteral("Ton"));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("10"));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("5.5"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 5), QStringLiteral("55.00"));
        QCOMPARE(form->numTotalGrossAmt->text(), QStringLiteral("55.00"));
        // Setting the options from code writes nothing; a click writes the key and empties the grid.
        QVERIFY(GetOption(QStringLiteral("chkStopCursoronGrossAmount"), true).isEmpty());
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        QVERIFY(form->frameOptions->isVisible());
        QTest::mouseClick(form->chkStopCursoronGrossAmount, Qt::LeftButton);
        QCOMPARE(GetOption(QStringLiteral("chkStopCursoronGrossAmount"), true), QStringLiteral("1"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 1), QString());
        QTest::mouseClick(form->cmdOptionsOK, Qt::LeftButton);
        QVERIFY(!form->frameOptions->isVisible());
        startGrid(form->fGrid_DSFOE, 1, 1);
        typeInto(form->strItemNameOther_DSFOE, QStringLiteral("Coal"));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("10"));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("5.5"));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("60"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 4), QStringLiteral("6.00"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 5), QStringLiteral("60"));
        // A gross amount on a line without a quantity changes nothing else.
        putRows(form->fGrid_DSFOE, { { "1", "Coal", "", "Ton", "7", "" } });
        int row = 1, col = 5;
        QString text = QStringLiteral("90");
        bool cancel = false;
        form->GI_AddText(row, col, text, cancel);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 4), QStringLiteral("7"));
    }

    // A saved bill: its lines, the narration built from them, the stock mark, the next number.
    void savesTheBill()
    {
        open();
        enterBill(QStringLiteral("JC"),
            { { "Coal", "10", "Ton", "5500", "55000.00" }, { "Deisel", "200", "Ltr", "80", "16000.00" } });
        form->strUnloadLocation->setText(QStringLiteral("Yard"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(stored(QStringLiteral("SELECT strAutoNaration FROM Purchase")),
            QStringLiteral("Coal 10 Ton / Rs. 55000.00,Deisel 200 Ltr / Rs. 16000.00"));
        QCOMPARE(stored(QStringLiteral("SELECT strSupplierName || '|' || numTotalGrossAmt || '|' || numBillAmount || "
                                       "'|' || strStockFinished || '|' || strUnloadLocation FROM Purchase")),
            QStringLiteral("Jain Coal Co|71000.0|71000.0|Stock|Yard"));
        QCOMPARE(f->rows(QStringLiteral("SELECT numSrNo, strItemNameOther, numActualPurchQuantity, strUOM, numRate, "
                                        "numGrossAmount FROM PurchaseDetails ORDER BY numSrNo")),
            (QList<QVariantList> { { 1, QStringLiteral("Coal"), 10.0, QStringLiteral("Ton"), 5500.0, 55000.0 },
                { 2, QStringLiteral("Deisel"), 200.0, QStringLiteral("Ltr"), 80.0, 16000.0 } }));
        QCOMPARE(form->numPurchVoucherNo->text(), QStringLiteral("2"));
        // The firing entry's mark of the lot survives a modification of the bill.
        form->FindKeyFieldOfMaster(1);
        form->cmdModify_Click();
        f->execute(QStringLiteral("UPDATE Purchase SET strStockFinished = 'Yes'"));
        form->strNaration->setText(QStringLiteral("Second lot"));
        form->cmdModify_Click();
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(stored(QStringLiteral("SELECT strStockFinished || '|' || ifnull(strNaration, '') FROM Purchase")),
            QStringLiteral("Yes|"));
        // Shown again as stored, the modification goes through and keeps the mark.
        script->clearRecords();
        form->cmdModify_Click();
        form->strNaration->setText(QStringLiteral("Second lot"));
        form->cmdModify_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(stored(QStringLiteral("SELECT strStockFinished || '|' || strNaration FROM Purchase")),
            QStringLiteral("Yes|Second Lot"));
    }

    // Another machine changed a bill before the clerk found it here: it shows as stored, and the
    // first Modify saves.
    void changedElsewhereBeforeShownSaves()
    {
        open();
        enterBill(QStringLiteral("JC"), kCoal);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        other.execute(QStringLiteral("UPDATE Purchase SET strNaration = 'Theirs' WHERE numPurchVoucherNo = 1"));
        script->answerInput(QStringLiteral("1"));
        QTest::mouseClick(form->cmdFindKeyFieldOfMaster, Qt::LeftButton);
        QCOMPARE(form->strNaration->text(), QStringLiteral("Theirs"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        typeInto(form->strBillNo, QStringLiteral("B-18"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(stored(QStringLiteral("SELECT strBillNo || '|' || strNaration FROM Purchase")),
            QStringLiteral("B-18|Theirs"));
    }

    // The checks before a save, in their order.
    void checksBeforeSaving_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("no line") << "noLine" << QStringList { "Incomplete Item Details." };
        QTest::newRow("no supplier") << "noSupplier" << QStringList { "Enter Purchased From" };
        QTest::newRow("no tax type") << "noTaxType" << QStringList { "Enter Tax Type" };
        QTest::newRow("date outside the year")
            << "lateDate" << QStringList { "Invalid Bill Date\rDate must be between 01-04-2026 and 31-03-2027" };
    }
    void checksBeforeSaving()
    {
        QFETCH(QString, what);
        QFETCH(QStringList, messages);
        open();
        enterBill(QStringLiteral("JC"), what == QLatin1String("noLine") ? QList<QStringList> {} : kCoal);
        if (what == QLatin1String("noSupplier"))
            form->strSupplierName->setText(QString());
        if (what == QLatin1String("noTaxType"))
            form->strTaxType->setCurrentIndex(-1);
        if (what == QLatin1String("lateDate"))
            form->datBillDate->setText(QStringLiteral("01-04-2027"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QStringList shown = script->shownTexts();
        for (QString& s : shown)
            s.replace(QLatin1Char('\n'), QLatin1Char('\r'));
        if (what == QLatin1String("lateDate")) {
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown.first().startsWith(QStringLiteral("Invalid Bill Date")), qPrintable(shown.first()));
        } else {
            QCOMPARE(shown, messages);
        }
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Purchase")).toInt(), 0);
        QVERIFY(lockFree());
    }

    // A partly filled line is asked about: Yes saves the complete lines, No writes nothing and
    // puts the cursor on it; with no complete line the form's own message follows.
    void incompleteLinesAsk_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(vbYes);
        QTest::newRow("no") << int(vbNo);
    }
    void incompleteLinesAsk()
    {
        QFETCH(int, answer);
        open();
        enterBill(
            QStringLiteral("JC"), { { "Coal", "10", "Ton", "5500", "55000.00" }, { "Deisel", "", "Ltr", "", "" } });
        script->answer(answer);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Row 2 is incomplete (Quantity is empty) and will not be saved. Save the other rows?") });
        if (answer == vbYes) {
            QCOMPARE(stored(QStringLiteral("SELECT group_concat(strItemNameOther) FROM PurchaseDetails")),
                QStringLiteral("Coal"));
            return;
        }
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Purchase")).toInt(), 0);
        QCOMPARE(form->fGrid_DSFOE->row(), 2);
        QCOMPARE(form->fGrid_DSFOE->rows(), 3);
        // Only the incomplete line: the question, then the form's message.
        script->clearRecords();
        form->fGrid_DSFOE->removeItem(1);
        script->answer(vbYes);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(),
            (QStringList { QStringLiteral("Row 1 is incomplete (Quantity is empty) and will not be saved. Save the other rows?"),
                QStringLiteral("Incomplete Item Details.") }));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Purchase")).toInt(), 0);
    }

    // The rate last typed for a tax type comes back for a new bill, in place of the rate its box
    // held.
    void taxRateRecall()
    {
        open();
        choose(form->strTaxType, QStringLiteral("Tax Free"));
        focusOn(form->numTaxRate);
        QCOMPARE(vb::val(form->numTaxRate->text()), 0.0);
        typeInto(form->numTaxRate, QStringLiteral("5"), Qt::Key_Tab);
        QCOMPARE(GetOption(QStringLiteral("Tax Free_Rate"), true), QStringLiteral("5.00"));
        form->numTaxRate->setText(QString());
        focusOn(form->numTaxRate);
        QCOMPARE(vb::val(form->numTaxRate->text()), 5.0);
        form->numTaxRate->setText(QStringLiteral("12"));
        focusOn(form->numDiscount);
        focusOn(form->numTaxRate);
        QCOMPARE(vb::val(form->numTaxRate->text()), 12.0);
        // Another bill's rate typed meanwhile (5) replaces the 12 this new bill holds.
        focusOn(form->numDiscount);
        SaveOption(QStringLiteral("Tax Free_Rate"), QStringLiteral("5.00"), true);
        focusOn(form->numTaxRate);
        QCOMPARE(vb::val(form->numTaxRate->text()), 5.0);
        // No tax type: nothing stored under a bare "_Rate".
        form->strTaxType->setCurrentIndex(-1);
        typeInto(form->numTaxRate, QStringLiteral("7"), Qt::Key_Tab);
        QVERIFY(GetOption(QStringLiteral("_Rate"), true).isEmpty());
    }

    // A bill credits its supplier once with the bill amount and the agent his labour; the
    // purchase, tax and loading heads take the other sides. The buffer follows every save,
    // change of supplier and delete exactly as a fresh build does.
    void ledgersOfTheBill()
    {
        CreateBuffers(QStringLiteral("TB"));
        InstallBalanceRefresh();
        open();
        enterBill(QStringLiteral("JC"), { { "Coal", "10", "Ton", "1000", "10000.00" } }, QStringLiteral("VAT"));
        typeInto(form->strLoadingBy, QStringLiteral("RA"));
        form->numLoadingAmt->setText(QStringLiteral("400"));
        form->numTaxRate->setText(QStringLiteral("5"));
        form->CalculateBillAmounts();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(purchaseMovements(),
            QStringLiteral("Jain Coal Co=10500.0,Loading Charges=-400.0,Purchase A/c=-10000.0,Ramu Agent=400.0,VAT on "
                           "Purchase A/c=-500.0"));
        QCOMPARE(throughCatalog(QStringLiteral("SELECT count(*) || '|' || sum(numCr) FROM Ac_qryMovements WHERE "
                                               "strLedgerName = 'Jain Coal Co'")),
            QStringLiteral("1|10500.0"));
        QCOMPARE(throughCatalog(QStringLiteral("SELECT strSaleTransactionID FROM Ac_qryMovements WHERE strLedgerName "
                                               "= 'Jain Coal Co'")),
            QStringLiteral("1,CUSTOM,frmPurchaseVoucher"));
        QCOMPARE(bufferMismatch(), QString());
        FillTrialBalanceWorkTable(QDate(2026, 4, 1), QDate(2027, 3, 31), nullptr);
        QCOMPARE(stored(QStringLiteral("SELECT count(*) || '|' || (sum(numTotalCrAmt) - sum(numTotalDrAmt)) FROM "
                                       "temp.Ac_Temp_TB WHERE strLedgerName = 'Jain Coal Co'")),
            QStringLiteral("1|10500.0"));

        // Another supplier: both ledgers move.
        form->FindKeyFieldOfMaster(1);
        form->cmdModify_Click();
        typeInto(form->strSupplierName, QStringLiteral("MT"));
        form->cmdModify_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(throughCatalog(QStringLiteral("SELECT count(*) FROM Ac_qryMovements WHERE strLedgerName = 'Jain Coal "
                                               "Co'")),
            QStringLiteral("0"));
        QCOMPARE(bufferMismatch(), QString());

        form->FindKeyFieldOfMaster(1);
        script->answer(vbYes);
        form->cmdDelete_Click();
        QCOMPARE(throughCatalog(QStringLiteral("SELECT count(*) FROM Ac_qryMovements WHERE strSource = 'Purchase'")),
            QStringLiteral("0"));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM PurchaseDetails")).toInt(), 0);
        QCOMPARE(bufferMismatch(), QString());
    }

    // "Purchase A/c" of an older company (Auto Opened not ticked) keeps its name: the bill saved
    // after an attempt to rename it still posts to it, and the trial balance agrees. By hand:
    // Purchase A/c Dr 55000 and Loading Charges Dr 400 = 55400; Jain Coal Co Cr 55000 and Ramu
    // Agent Cr 400 = 55400.
    void purchaseHeadKeepsItsName()
    {
        testsupport::logInWithEveryRight();
        CreateBuffers(QStringLiteral("TB"));
        InstallBalanceRefresh();
        {
            frmAc_CreateLedger ledgers;
            ledgers.show();
            ledgers.Form_Activate();
            ledgers.FindKeyFieldOfMaster(QStringLiteral("Purchase A/c"));
            QCOMPARE(ledgers.keyValue(), QStringLiteral("Purchase A/c"));
            ledgers.cmdModify->click();
            ledgers.strLedgerName->setText(QStringLiteral("Coal Purchase A/c"));
            ledgers.cmdModify->click();
        }
        QCOMPARE(script->shownTexts(),
            QStringList { "Purchase A/c is a Reserved Account: it can not be renamed or deleted." });
        script->clearRecords();
        open();
        enterBill(QStringLiteral("JC"), kCoal);
        typeInto(form->strLoadingBy, QStringLiteral("RA"));
        form->numLoadingAmt->setText(QStringLiteral("400"));
        form->CalculateBillAmounts();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(bufferMismatch(), QString());
        const QString totals = trialBalanceTotals();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(totals, QStringLiteral("Dr Total: 55400      Cr Total: 55400      Difference (Debit - Credit): 0"));
    }

    // Bills stored with their tax at full precision (sub-total x rate / 100): the buffer, its
    // refresh after a bill is changed and after the supplier is renamed, and the trial balance
    // count each line at paise, as the bill shows it. By hand, each bill rounded to a whole
    // amount:
    //   143,265.65 x 11 %   = 15,759.2215 -> 15,759.22, bill 159,024, purchase 143,264.78
    //    10,000.45 x 5 %    =    500.0225 ->    500.02, bill  10,500, purchase   9,999.98
    //     1,234.57 x 12.5 % =    154.32125 ->   154.32, bill   1,388, purchase   1,233.68
    // VAT on Purchase A/c 16,413.56 Dr (the unrounded taxes sum to 16,413.56525), Purchase A/c
    // 154,498.44 Dr (unrounded 154,498.43475), the supplier 170,912.00 Cr.
    void taxCountsAtPaise()
    {
        testsupport::logInWithEveryRight();
        int no = 1;
        for (const auto& [gross, rate] : { std::pair { 143265.65, 11.0 }, { 10000.45, 5.0 }, { 1234.57, 12.5 } }) {
            const double tax = gross * rate / 100;
            const double bill = std::floor(gross + tax);
            f->execute(
                QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, strBillNo, datBillDate, strSupplierName, "
                               "numTotalGrossAmt, strFreightType, numSubTotal, strTaxType, numTaxRate, "
                               "numTaxAmount, numRounding, numBillAmount, strStockFinished) VALUES (?, ?, "
                               "'2026-06-10', 'Jain Coal Co', ?, 'Included', ?, 'VAT', ?, ?, ?, ?, 'Stock')"),
                { no, QStringLiteral("B-%1").arg(no), gross, gross, rate, tax, bill - (gross + tax), bill });
            f->execute(QStringLiteral("INSERT INTO PurchaseDetails (numPurchVoucherNo, numSrNo, strItemNameOther, "
                                      "numActualPurchQuantity, strUOM, numRate, numGrossAmount) VALUES (?, 1, 'Coal', "
                                      "1, 'Ton', ?, ?)"),
                { no++, gross, gross });
        }
        CreateBuffers(QStringLiteral("TB"));
        InstallBalanceRefresh();
        auto balances = [&](const QString& supplier) {
            QStringList out;
            for (const QString& ledger :
                { QStringLiteral("VAT on Purchase A/c"), QStringLiteral("Purchase A/c"), supplier })
                out << ledger + QLatin1Char(' ')
                        + (rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger)
                                ? rstBFR_TB->value(QStringLiteral("NewCbal")).toString()
                                : QString());
            return out;
        };
        const QStringList before { "VAT on Purchase A/c 16413.56 Dr", "Purchase A/c 154498.44 Dr",
            "Jain Coal Co 170912.00 Cr" };
        QCOMPARE(balances(QStringLiteral("Jain Coal Co")), before);

        // The first bill changed through the form: it shows and saves the tax as 15,759.22.
        open();
        form->FindKeyFieldOfMaster(1);
        form->cmdModify_Click();
        form->strNaration->setText(QStringLiteral("Second lot"));
        form->cmdModify_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(stored(QStringLiteral("SELECT strNaration FROM Purchase WHERE numPurchVoucherNo = 1")),
            QStringLiteral("Second Lot"));
        QCOMPARE(balances(QStringLiteral("Jain Coal Co")), before);
        QCOMPARE(bufferMismatch(), QString());

        {
            frmAc_CreateLedger ledgers;
            ledgers.show();
            ledgers.Form_Activate();
            ledgers.FindKeyFieldOfMaster(QStringLiteral("Jain Coal Co"));
            ledgers.cmdModify->click();
            ledgers.strLedgerName->setText(QStringLiteral("Jain Coal Company"));
            ledgers.cmdModify->click();
        }
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(balances(QStringLiteral("Jain Coal Company")),
            (QStringList { before.at(0), before.at(1), "Jain Coal Company 170912.00 Cr" }));
        QCOMPARE(bufferMismatch(), QString());

        QCOMPARE(trialBalanceTotals(),
            QStringLiteral("Dr Total: 170912      Cr Total: 170912      Difference (Debit - Credit): 0"));
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // A failure on the last line leaves the bill, its lines and the buffer as they were.
    void failedLineLeavesTheBillWhole()
    {
        CreateBuffers(QStringLiteral("TB"));
        InstallBalanceRefresh();
        open();
        enterBill(QStringLiteral("JC"), kCoal);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        const QString before = stored(QStringLiteral(
            "SELECT (SELECT group_concat(strSupplierName || numBillAmount) FROM Purchase) || '|' || (SELECT "
            "group_concat(strItemNameOther || numGrossAmount) FROM PurchaseDetails)"));
        f->execute(QStringLiteral("CREATE TRIGGER injected BEFORE INSERT ON PurchaseDetails WHEN NEW.numSrNo = 2 BEGIN "
                                  "SELECT RAISE(ABORT, 'disk full'); END"));
        form->FindKeyFieldOfMaster(1);
        form->cmdModify_Click();
        typeInto(form->strSupplierName, QStringLiteral("MT"));
        putRows(form->fGrid_DSFOE,
            { { "1", "Coal", "10", "Ton", "6000", "60000.00" }, { "2", "Deisel", "10", "Ltr", "90", "900.00" } });
        form->GI_Change();
        form->cmdModify_Click();
        QCOMPARE(script->shown().size(), 1);
        QVERIFY2(script->shown().first().text.contains(QStringLiteral("disk full")),
            qPrintable(script->shown().first().text));
        QCOMPARE(stored(QStringLiteral(
                     "SELECT (SELECT group_concat(strSupplierName || numBillAmount) FROM Purchase) || '|' || (SELECT "
                     "group_concat(strItemNameOther || numGrossAmount) FROM PurchaseDetails)")),
            before);
        QCOMPARE(bufferMismatch(), QString());
        QVERIFY(lockFree());
    }

    // Two machines: a bill saved elsewhere meanwhile pushes this one to the next number, and the
    // clerk is told; a number typed here that is taken is refused, never replaced; a key
    // "IN_SESSION_frmPurchaseVoucher" holding "Yes" is no lock of this form's.
    void twoMachines()
    {
        open();
        QCOMPARE(form->numPurchVoucherNo->text(), QStringLiteral("1"));
        other.execute(QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, strBillNo) VALUES (1, 'Elsewhere')"));
        enterBill(QStringLiteral("JC"), kCoal);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Saved as No. 2 (No. 1 was taken by another user meanwhile).") });
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(numPurchVoucherNo || strBillNo) FROM (SELECT * FROM "
                                       "Purchase ORDER BY 1)")),
            QStringLiteral("1Elsewhere,2B-17"));
        QCOMPARE(form->numPurchVoucherNo->text(), QStringLiteral("3"));

        form->numPurchVoucherNo->setText(QStringLiteral("7"));
        enterBill(QStringLiteral("JC"), kCoal);
        other.execute(QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, strBillNo) VALUES (7, 'Typed')"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts().last(), QStringLiteral("Duplicate Voucher No."));
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(numPurchVoucherNo || strBillNo) FROM (SELECT * FROM "
                                       "Purchase ORDER BY 1)")),
            QStringLiteral("1Elsewhere,2B-17,7Typed"));
        QCOMPARE(form->numPurchVoucherNo->text(), QStringLiteral("7"));
        script->clearRecords();
        form->numPurchVoucherNo->setText(QStringLiteral("3"));

        SaveLock theirs(QStringLiteral("frmPurchaseVoucher"), &other);
        QVERIFY(theirs.tryTake());
        enterBill(QStringLiteral("JC"), kCoal);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(
            stored(QStringLiteral("SELECT group_concat(numPurchVoucherNo) FROM (SELECT * FROM Purchase ORDER BY 1)")),
            QStringLiteral("1,2,3,7"));
        theirs.release();
    }

    void screenshot();
};

void tst_frmPurchaseVoucher::screenshot()
{
    open();
    enterBill(QStringLiteral("JC"),
        { { "Coal", "10", "Ton", "5500", "55000.00" }, { "Deisel", "200", "Ltr", "80", "16000.00" } },
        QStringLiteral("VAT"));
    typeInto(form->strLoadingBy, QStringLiteral("RA"));
    form->numLoadingAmt->setText(QStringLiteral("400"));
    form->numTaxRate->setText(QStringLiteral("5"));
    form->CalculateBillAmounts();
    form->strUnloadLocation->setText(QStringLiteral("Yard"));
    form->strNaration->setText(QStringLiteral("First lot of the season"));
    form->strBillNo->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QCOMPARE(testsupport::keepPicture(form, QStringLiteral("frmPurchaseVoucher.png"),
                 testsupport::buttonsOf(form)
                     + QList<testsupport::Shown> { { "strUnloadLocation", "Yard" },
                         { "strNaration", "First Lot Of The Season" } }),
        QString());
}

TEJORA_TEST(tst_frmPurchaseVoucher)
#include "tst_frmPurchaseVoucher.moc"
