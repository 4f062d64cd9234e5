// Hourly vehicle work: a vehicle row filled and worked out, the last meter reading, loading a
// date, the save (numbers past the sale bills' rows, one transaction and no save lock, the
// incomplete-row question, rights, only the grid shown) and the ledgers the work credits.
#include "tests/production/ProductionFixture.h"
#include "tests/support/BufferCheck.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "purchases/frmHourlyBasisVehicleTransaction.h"
#include "tests/support/FormDriving.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::boxOf;
using testsupport::putRows;
using testsupport::showActive;
using testsupport::startGrid;
using testsupport::typeInto;

using F = frmHourlyBasisVehicleTransaction;

namespace {

const QDate kDay(2026, 12, 5);

// A complete vehicle row: vehicle, old, new, hours, rate, amount, remarks, ledger, number.
QStringList workRow(const QString& vehicle, double oldReading, double newReading, double rate,
    const QString& ledger = QStringLiteral("NA"), const QString& number = QStringLiteral("0"))
{
    const double hours = newReading - oldReading;
    return { vehicle, QString::number(oldReading), QString::number(newReading), QString::number(hours),
        QString::number(rate), QString::number(hours * rate), QStringLiteral("NA"), ledger, number };
}

}

class tst_frmHourlyBasisVehicleTransaction : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    F* form = nullptr;

    void open()
    {
        form = new F();
        QVERIFY(showActive(form, 1200, 650));
        form->Form_Activate();
    }
    // Types a date into the box and leaves it, as a user does.
    void loadDay(const QDate& day) { typeInto(form->datDate, day.toString(QStringLiteral("dd-MM-yyyy")), Qt::Key_Tab); }
    QString cell(int r, int c) const { return form->fGrid_DSFOE->textMatrix(r, c); }
    static QStringList rowOf(const FlexGrid* g, int r)
    {
        QStringList out;
        for (int c = 0; c < g->cols(); ++c)
            out << g->textMatrix(r, c);
        return out;
    }
    QStringList boxes() const { return script->shownTexts(); }
    void addWork(qint64 number, const QDate& day, const QString& vehicle, double oldReading, double newReading,
        double amount = 0, const QString& ledger = QStringLiteral("NA"), const QVariant& bill = {})
    {
        f->execute(QStringLiteral("INSERT INTO HourBaseVehicleDetail (numVoucherNo, datDate, strVehicle, "
                                  "strLedgerName, numOldReading, numNewReading, numTotalHr, numHourRate, numAmount, "
                                  "strRemarks, numSaleVoucherNo) VALUES (?, ?, ?, ?, ?, ?, ?, 0, ?, 'NA', ?)"),
            { number, day.toString(Qt::ISODate), vehicle, ledger, oldReading, newReading, newReading - oldReading,
                amount, bill });
    }
    QString numbers()
    {
        return f
            ->scalar(QStringLiteral("SELECT group_concat(n, ',') FROM (SELECT numVoucherNo || ':' || strVehicle || "
                                    "CASE WHEN numSaleVoucherNo IS NULL THEN '' ELSE '/bill' END AS n FROM "
                                    "HourBaseVehicleDetail ORDER BY numVoucherNo)"))
            .toString();
    }
    bool lockFree()
    {
        db::Connection other;
        other.open(f->filePath());
        SaveLock probe(QStringLiteral("frmHourlyBasisVehicleTransaction"), &other);
        const bool free = probe.tryTake();
        if (free)
            probe.release();
        return free;
    }
    static QString throughCatalog(const QString& sql)
    {
        db::Recordset rst;
        rst.open(sql, &objADO->CmnConection(), 0, 1, 1);
        return rst.recordCount() == 0 ? QString() : (rst.moveFirst(), rst.value(0).toString());
    }
    double balance(const QString& ledger)
    {
        auto fresh = BuildBalanceBuffer();
        if (!fresh->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger))
            return qQNaN();
        return fresh->value(QStringLiteral("Cbal")).toDouble();
    }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        InstallBalanceRefresh();
        SaveLock::setRetryPauseMs(0);
        f->addLedger(QStringLiteral("Sharma Hire"), QStringLiteral("Sundry Creditors"));
        f->addLedger(QStringLiteral("Kalu"), QStringLiteral("Sundry Creditors"));
        f->execute(QStringLiteral("INSERT OR IGNORE INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) "
                                  "VALUES ('Other Vehicle Expenses', 'Indirect Expenses')"));
        f->execute(QStringLiteral(
            "INSERT INTO VehicleMaster (strVehicleNo, chkThisVehicleisHired, numHourRate, numOpeningReading, "
            "strHiredVehicleLedger) VALUES ('JCB 1', 0, 350, 1245.5, NULL), ('JCB 2', -1, 333.33, 100, 'Sharma "
            "Hire'), ('Tractor', 0, 200, NULL, NULL), ('Roller', 0, 150, NULL, NULL)"));
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
        script.reset();
        rstBFR_TB.reset();
        f.reset();
    }

    // --------------------------------------------------------------------------- entering a row

    // A vehicle chosen fills its row from the list; the new reading gives the hours and the
    // amount (1245.5 to 1250: 4.5 hours at 350, 1575).
    void aRowWorkedOut()
    {
        addWork(4, QDate(2026, 11, 30), QStringLiteral("Tractor"), 1200, 1240);
        open();
        loadDay(kDay);
        startGrid(form->fGrid_DSFOE, 1, F::cVehicle);
        typeInto(form->strVehicleName, QStringLiteral("JCB 1"));
        QCOMPARE(cell(1, F::cOldReading), QStringLiteral("1245.5"));
        QCOMPARE(cell(1, F::cHourRate), QStringLiteral("350.00"));
        QCOMPARE(cell(1, F::cRemarks), QStringLiteral("NA"));
        QCOMPARE(cell(1, F::cLedger), QStringLiteral("NA"));
        QCOMPARE(cell(1, F::cVno), QStringLiteral("0"));
        // On to the new reading; the number editor starts at 0 over an empty cell.
        QVERIFY(form->numNumbers->isVisible());
        QCOMPARE(form->numNumbers->text(), QStringLiteral(".00"));
        typeInto(form->numNumbers, QStringLiteral("1250"));
        QCOMPARE(cell(1, F::cNewReading), QStringLiteral("1250"));
        QCOMPARE(cell(1, F::cTotalHr), QStringLiteral("4.5"));
        QCOMPARE(cell(1, F::cAmount), QStringLiteral("1575"));

        // A hired vehicle in the next row: its owner's ledger and opening reading.
        form->GI->HideControls();
        form->fGrid_DSFOE->setRows(3);
        startGrid(form->fGrid_DSFOE, 2, F::cVehicle);
        typeInto(form->strVehicleName, QStringLiteral("JCB 2"));
        QCOMPARE(cell(2, F::cLedger), QStringLiteral("Sharma Hire"));
        QCOMPARE(cell(2, F::cOldReading), QStringLiteral("100"));
        // Another vehicle in a filled row: rate and ledger replaced; the old reading, hours and
        // amount stay as they were (not the Tractor's 1240 nor 4.5 h at 200).
        startGrid(form->fGrid_DSFOE, 1, F::cVehicle);
        typeInto(form->strVehicleName, QStringLiteral("Tractor"));
        QCOMPARE(cell(1, F::cVehicle), QStringLiteral("Tractor"));
        QCOMPARE(cell(1, F::cHourRate), QStringLiteral("200.00"));
        QCOMPARE(cell(1, F::cLedger), QStringLiteral("NA"));
        QCOMPARE(cell(1, F::cOldReading), QStringLiteral("1245.5"));
        QCOMPARE(cell(1, F::cNewReading), QStringLiteral("1250"));
        QCOMPARE(cell(1, F::cTotalHr), QStringLiteral("4.5"));
        QCOMPARE(cell(1, F::cAmount), QStringLiteral("1575"));
        QCOMPARE(cell(1, F::cVno), QStringLiteral("0"));
    }

    void arithmetic_data()
    {
        QTest::addColumn<QString>("newReading");
        QTest::addColumn<QString>("oldReading");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("amount");
        QTest::newRow("1245.5 to 1250") << "1250.00"
                                        << "1245.5"
                                        << "350.00"
                                        << "4.5"
                                        << "1575";
        // Money counts at paise: 833.325 is 833.33.
        QTest::newRow("2.5 h at 333.33") << "102.50"
                                         << "100"
                                         << "333.33"
                                         << "2.5"
                                         << "833.33";
        QTest::newRow("3 h at 333.333") << "103"
                                        << "100"
                                        << "333.333"
                                        << "3"
                                        << "1000";
        QTest::newRow("equal readings") << "1250.00"
                                        << "1250"
                                        << "350.00"
                                        << "0"
                                        << "0";
        QTest::newRow("new below old") << "1200.00"
                                       << "1250"
                                       << "350.00"
                                       << "0"
                                       << "0";
    }
    void arithmetic()
    {
        QFETCH(QString, newReading);
        QFETCH(QString, oldReading);
        QFETCH(QString, rate);
        QFETCH(QString, hours);
        QFETCH(QString, amount);
        QCOMPARE(F::hoursFromReadings(newReading, oldReading), hours);
        QCOMPARE(F::amountOf(hours, rate), amount);
    }

    // Enter in the type goes on to the grid shown; Enter on an empty vehicle below the first
    // row leaves the grid for Save; Esc hides an open editor of the vehicle grid first, then asks
    // to close.
    void keys()
    {
        open();
        loadDay(kDay);
        form->cmbType->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(form->cmbType, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(form->fGrid_DSFOE->hasFocus());

        putRows(form->fGrid_DSFOE, { workRow("JCB 1", 1245.5, 1250, 350), QStringList() });
        startGrid(form->fGrid_DSFOE, 2, F::cVehicle);
        QVERIFY(form->strVehicleName->isVisible());
        QTest::keyClick(boxOf(form->strVehicleName), Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(form->cmdSave->hasFocus());
        QVERIFY(!form->strVehicleName->isVisible());

        startGrid(form->fGrid_DSFOE, 1, F::cRemarks);
        QVERIFY(form->GI->IC_R_Visible);
        QTest::keyClick(boxOf(form->strRemarks_DSFOE), Qt::Key_Escape);
        QVERIFY(!form->GI->IC_R_Visible);
        QVERIFY(boxes().isEmpty());
        script->answer(vbNo);
        QTest::keyClick(form->fGrid_DSFOE, Qt::Key_Escape);
        QCOMPARE(boxes(), QStringList { "Do you want to close this form?" });
        QVERIFY(form->isVisible());

        // Only the vehicle grid's open editor is hidden first: one of the ledger grid asks, and
        // after No it is hidden as well.
        form->cmbType->setCurrentIndex(1);
        startGrid(form->FGridLedger_DSFOE, 1, F::lRemarks);
        QVERIFY(form->GI_Led->IC_R_Visible);
        script->answer(vbNo);
        QTest::keyClick(boxOf(form->strRemarks_DSFOE), Qt::Key_Escape);
        QCOMPARE(boxes(), (QStringList { "Do you want to close this form?", "Do you want to close this form?" }));
        QVERIFY(form->isVisible());
        QVERIFY(!form->GI_Led->IC_R_Visible); // the No keeps the form; the Esc closed the cell
    }

    // Hours typed: the amount follows, the new reading stays.
    void hoursTyped()
    {
        open();
        loadDay(kDay);
        putRows(form->fGrid_DSFOE, { { "JCB 2", "100", "", "", "333.33", "", "NA", "Sharma Hire", "0" } });
        startGrid(form->fGrid_DSFOE, 1, F::cTotalHr);
        typeInto(form->numNumbers, QStringLiteral("3"));
        QCOMPARE(cell(1, F::cAmount), QStringLiteral("999.99"));
        QCOMPARE(cell(1, F::cNewReading), QString());
    }

    // The last reading: the nearest row of the vehicle above in the grid, else the stored row
    // with the highest number whatever its date, sale bills' rows too; rounded half to even.
    void lastNewReading()
    {
        addWork(3, QDate(2027, 1, 10), QStringLiteral("JCB 1"), 1200, 1234.5);
        addWork(9, QDate(2026, 11, 1), QStringLiteral("JCB 1"), 1234.5, 1235.5, 0, QStringLiteral("NA"), 41);
        addWork(4, QDate(2026, 12, 1), QStringLiteral("Tractor"), 10, 1234.5);
        open();
        loadDay(kDay);
        QCOMPARE(form->LastNewReading(QStringLiteral("JCB 1"), 1), 1236);
        QCOMPARE(form->LastNewReading(QStringLiteral("Tractor"), 1), 1234);
        QCOMPARE(form->LastNewReading(QStringLiteral("JCB 2"), 1), -1);
        putRows(form->fGrid_DSFOE,
            { workRow("JCB 1", 1236, 1240.5, 350), workRow("jcb 1", 1240.5, 1300, 350), workRow("JCB 1", 0, 0, 350) });
        QCOMPARE(form->LastNewReading(QStringLiteral("JCB 1"), 3), 1240);
        QCOMPARE(form->LastNewReading(QStringLiteral("JCB 1"), 2), 1240);
        // No reading anywhere: the opening reading; without one the cell stays empty.
        form->fGrid_DSFOE->setRows(6);
        startGrid(form->fGrid_DSFOE, 4, F::cVehicle);
        typeInto(form->strVehicleName, QStringLiteral("JCB 2"));
        QCOMPARE(cell(4, F::cOldReading), QStringLiteral("100"));
        startGrid(form->fGrid_DSFOE, 5, F::cVehicle);
        typeInto(form->strVehicleName, QStringLiteral("Roller"));
        QCOMPARE(cell(5, F::cOldReading), QString());
    }

    // ------------------------------------------------------------------------------ loading a day

    // A date shows its own rows in number order, not the sale bills'; the ledger grid its
    // credits; a date without rows one empty row each; rows saved elsewhere meanwhile show.
    void loadingADay()
    {
        addWork(7, kDay, QStringLiteral("JCB 1"), 1245.5, 1250, 1575);
        addWork(5, kDay, QStringLiteral("Tractor"), 10, 12, 400);
        addWork(6, kDay, QStringLiteral("JCB 2"), 100, 101, 0, QStringLiteral("NA"), 77);
        open();
        loadDay(kDay);
        QCOMPARE(form->fGrid_DSFOE->rows(), 3);
        QCOMPARE(cell(1, F::cVehicle), QStringLiteral("Tractor"));
        QCOMPARE(cell(2, F::cOldReading), QStringLiteral("1245.5"));
        QCOMPARE(cell(2, F::cAmount), QStringLiteral("1575"));
        QCOMPARE(cell(2, F::cVno), QStringLiteral("7"));
        QCOMPARE(form->FGridLedger_DSFOE->rows(), 2);
        QCOMPARE(form->FGridLedger_DSFOE->textMatrix(1, 0), QString());

        db::Connection other;
        other.open(f->filePath());
        other.execute(QStringLiteral("INSERT INTO LedgerWiseWorkCredit (datDate, strLedgerName, numAmount, "
                                     "strRemarks) VALUES ('2026-12-05', 'Kalu', 500, 'diesel help')"));
        other.close();
        loadDay(kDay.addDays(1));
        QCOMPARE(form->fGrid_DSFOE->rows(), 2);
        QCOMPARE(cell(1, F::cVehicle), QString());
        loadDay(kDay);
        QCOMPARE(form->FGridLedger_DSFOE->textMatrix(1, F::lAmount), QStringLiteral("500"));
        QCOMPARE(form->FGridLedger_DSFOE->textMatrix(1, F::lRemarks), QStringLiteral("diesel help"));

        // The type shows one grid; both keep their rows.
        form->cmbType->setCurrentIndex(1);
        QVERIFY(form->FGridLedger_DSFOE->isVisible());
        QVERIFY(!form->fGrid_DSFOE->isVisible());
        form->cmbType->setCurrentIndex(0);
        QVERIFY(form->fGrid_DSFOE->isVisible());
        QCOMPARE(cell(2, F::cVno), QStringLiteral("7"));
    }

    // Leaving the date box on the same date loads it again: a stored row's remarks changed and
    // not saved go back to the stored ones, without a question.
    void leavingTheDateLoadsItAgain()
    {
        addWork(7, kDay, QStringLiteral("JCB 1"), 1245.5, 1250, 1575);
        open();
        loadDay(kDay);
        QCOMPARE(cell(1, F::cRemarks), QStringLiteral("NA"));
        startGrid(form->fGrid_DSFOE, 1, F::cRemarks);
        typeInto(form->strRemarks_DSFOE, QStringLiteral("Changed"));
        QCOMPARE(cell(1, F::cRemarks), QStringLiteral("Changed"));
        form->GI->HideControls();
        boxOf(form->datDate)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(boxes(), QStringList());
        QCOMPARE(form->fGrid_DSFOE->rows(), 2);
        QCOMPARE(cell(1, F::cVehicle), QStringLiteral("JCB 1"));
        QCOMPARE(cell(1, F::cRemarks), QStringLiteral("NA"));
    }

    // ----------------------------------------------------------------------------------- saving

    // Amounts are stored at paise, as the ledgers are credited: a vehicle row that still shows an
    // amount of more than paise (an earlier row's 2.5 hours at 333.33, 833.325) is stored 833.33,
    // a credit of 100.555 is stored 100.56 (half a paisa up), and the hired vehicle's owner is
    // credited what is stored.
    void amountsStoredAtPaise_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("credited");
        QTest::newRow("vehicle work") << 0 << "HourBaseVehicleDetail"
                                      << "833.33" << -833.33;
        QTest::newRow("ledger credit") << 1 << "LedgerWiseWorkCredit"
                                       << "100.56" << -100.56;
    }
    void amountsStoredAtPaise()
    {
        QFETCH(int, kind);
        QFETCH(QString, table);
        QFETCH(QString, stored);
        QFETCH(double, credited);
        CreateBuffers(QStringLiteral("TB"));
        open();
        form->cmbType->setCurrentIndex(kind);
        loadDay(kDay);
        if (kind == 0) {
            putRows(form->fGrid_DSFOE, { workRow("JCB 2", 100, 102.5, 333.33, "Sharma Hire") });
            QCOMPARE(cell(1, F::cAmount), QStringLiteral("833.325"));
        } else {
            putRows(form->FGridLedger_DSFOE, { { "Sharma Hire", "100.555", "NA" } });
        }
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(f->scalar(QStringLiteral("SELECT numAmount FROM ") + table).toString(), stored);
        QCOMPARE(balance(QStringLiteral("Sharma Hire")), credited);
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    // New rows take the table's highest number plus 1, 2 ..., past a sale bill's row; loaded
    // rows keep theirs; the bill's row stays as it is; the change counter moves once.
    void numbersPastASaleRow()
    {
        addWork(5, kDay, QStringLiteral("JCB 1"), 1200, 1245.5, 0);
        addWork(8, kDay, QStringLiteral("Tractor"), 10, 12, 0, QStringLiteral("NA"), 31);
        open();
        loadDay(kDay);
        QCOMPARE(form->fGrid_DSFOE->rows(), 2);
        putRows(form->fGrid_DSFOE,
            { workRow("JCB 1", 1200, 1245.5, 350, "NA", "5"), workRow("JCB 1", 1245.5, 1250, 350),
                workRow("JCB 2", 100, 102.5, 333.33, "Sharma Hire") });
        const int counter = objADO->TRANSACTION_NO;
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(numbers(), QStringLiteral("5:JCB 1,8:Tractor/bill,9:JCB 1,10:JCB 2"));
        QCOMPARE(objADO->TRANSACTION_NO, counter + 1);
        QCOMPARE(f->scalar(QStringLiteral("SELECT numTotalHr || '|' || numAmount FROM HourBaseVehicleDetail WHERE "
                                          "numVoucherNo = 9"))
                     .toString(),
            QStringLiteral("4.5|1575.0"));
        // Emptied after the save; leaving the box shows the saved rows with their numbers.
        QCOMPARE(cell(1, F::cVehicle), QString());
        loadDay(kDay);
        QCOMPARE(cell(3, F::cVno), QStringLiteral("10"));
    }

    // Another user adds a row to the day after it was shown here: the save writes nothing, says
    // so and shows the day as stored; saved again from there, both rows stay.
    void anotherUsersRowIsNeverOverwritten()
    {
        addWork(5, kDay, QStringLiteral("Tractor"), 10, 12, 400);
        CreateBuffers(QStringLiteral("TB"));
        open();
        loadDay(kDay);
        putRows(form->fGrid_DSFOE, { workRow("Tractor", 10, 12, 200, "NA", "5"), workRow("JCB 1", 1245.5, 1250, 350) });
        db::Connection other;
        other.open(f->filePath());
        other.execute(QStringLiteral("INSERT INTO HourBaseVehicleDetail (numVoucherNo, datDate, strVehicle, "
                                     "strLedgerName, numOldReading, numNewReading, numTotalHr, numHourRate, numAmount, "
                                     "strRemarks) VALUES (6, '2026-12-05', 'JCB 2', 'Sharma Hire', 100, 103, 3, 100, "
                                     "300, 'theirs')"));
        other.close();
        CreateBuffers(QStringLiteral("TB"));
        form->cmdSave->click();
        QCOMPARE(boxes(),
            QStringList { "This day was changed by another user after it was shown. Nothing was saved; the day is "
                          "shown as it is stored now." });
        QCOMPARE(numbers(), QStringLiteral("5:Tractor,6:JCB 2"));
        QCOMPARE(form->fGrid_DSFOE->rows(), 3);
        QCOMPARE(cell(2, F::cRemarks), QStringLiteral("theirs"));
        QCOMPARE(testsupport::bufferMismatch(), QString());

        script->clearRecords();
        putRows(form->fGrid_DSFOE,
            { workRow("Tractor", 10, 12, 200, "NA", "5"), workRow("JCB 2", 100, 103, 100, "Sharma Hire", "6"),
                workRow("JCB 1", 1245.5, 1250, 350) });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(numbers(), QStringLiteral("5:Tractor,6:JCB 2,7:JCB 1"));
        QCOMPARE(balance(QStringLiteral("Sharma Hire")), -300.0);
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    // The grids emptied by a save or by Clear and then clicked into, the date box not left: the
    // row typed there joins the date's stored rows of its kind instead of replacing them.
    void anEmptiedDayIsShownBeforeTyping_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("clear");
        QTest::newRow("vehicles after a save") << 0 << false;
        QTest::newRow("vehicles after Clear") << 0 << true;
        QTest::newRow("credits after Clear") << 1 << true;
    }
    void anEmptiedDayIsShownBeforeTyping()
    {
        QFETCH(int, kind);
        QFETCH(bool, clear);
        addWork(5, kDay, QStringLiteral("Tractor"), 10, 12, 400);
        addWork(6, kDay, QStringLiteral("JCB 2"), 100, 103, 300, QStringLiteral("Sharma Hire"));
        f->execute(QStringLiteral("INSERT INTO LedgerWiseWorkCredit (datDate, strLedgerName, numAmount, strRemarks) "
                                  "VALUES ('2026-12-05', 'Kalu', 500, 'NA')"));
        CreateBuffers(QStringLiteral("TB"));
        open();
        form->cmbType->setCurrentIndex(kind);
        loadDay(kDay);
        FlexGrid* g = kind == 0 ? form->fGrid_DSFOE : form->FGridLedger_DSFOE;
        const int remarks = kind == 0 ? int(F::cRemarks) : int(F::lRemarks);
        if (clear) {
            QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        } else {
            QTest::mouseClick(form->cmdSave, Qt::LeftButton);
            QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        }
        QCOMPARE(g->textMatrix(1, 0), QString());

        script->clearRecords();
        testsupport::clickCell(g, 1, 1);
        QApplication::processEvents();
        // One more row: on the empty one, or on one the last row's remark opens below it.
        const int last = g->rows() - 1;
        if (g->textMatrix(last, 0).isEmpty()) {
            startGrid(g, last, 0);
        } else {
            startGrid(g, last, remarks);
            typeInto(form->strRemarks_DSFOE, g->textMatrix(last, remarks));
            QCOMPARE(g->rows(), last + 2);
        }
        if (kind == 0) {
            typeInto(form->strVehicleName, QStringLiteral("JCB 1"));
            typeInto(form->numNumbers, QStringLiteral("1250"));
            form->GI->HideControls();
        } else {
            typeInto(form->strLedgerName, QStringLiteral("Sharma Hire"));
            typeInto(form->numNumbers, QStringLiteral("1"));
            form->GI_Led->HideControls();
        }
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(
            numbers(), kind == 0 ? QStringLiteral("5:Tractor,6:JCB 2,7:JCB 1") : QStringLiteral("5:Tractor,6:JCB 2"));
        QCOMPARE(f->scalar(QStringLiteral("SELECT group_concat(strLedgerName || '=' || numAmount, ',') FROM "
                                          "LedgerWiseWorkCredit"))
                     .toString(),
            kind == 0 ? QStringLiteral("Kalu=500.0") : QStringLiteral("Kalu=500.0,Sharma Hire=1.0"));
        QCOMPARE(balance(QStringLiteral("Sharma Hire")), kind == 0 ? -300.0 : -301.0);
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    // The grids share the number and remarks editors: what is typed there goes into the grid
    // shown, whichever grid was typed in before.
    void sharedEditorsFillTheGridShown()
    {
        open();
        loadDay(kDay);
        startGrid(form->fGrid_DSFOE, 1, F::cVehicle);
        typeInto(form->strVehicleName, QStringLiteral("JCB 1"));
        form->GI->HideControls();
        const QStringList vehicleRow = rowOf(form->fGrid_DSFOE, 1);

        form->cmbType->setCurrentIndex(1);
        FlexGrid* g = form->FGridLedger_DSFOE;
        startGrid(g, 1, F::lLedger);
        typeInto(form->strLedgerName, QStringLiteral("Kalu"));
        typeInto(form->numNumbers, QStringLiteral("500"));
        typeInto(form->strRemarks_DSFOE, QStringLiteral("diesel help"));
        QCOMPARE(rowOf(g, 1), (QStringList { "Kalu", "500", "diesel help" }));
        QCOMPARE(rowOf(form->fGrid_DSFOE, 1), vehicleRow);
        form->GI_Led->HideControls();

        form->cmbType->setCurrentIndex(0);
        startGrid(form->fGrid_DSFOE, 1, F::cNewReading);
        typeInto(form->numNumbers, QStringLiteral("1250"));
        form->GI->HideControls();
        QCOMPARE(cell(1, F::cAmount), QStringLiteral("1575"));
        QCOMPARE(rowOf(g, 1), (QStringList { "Kalu", "500", "diesel help" }));
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(numbers(), QStringLiteral("1:JCB 1"));
    }

    void firstRowOfAnEmptyTable()
    {
        open();
        loadDay(kDay);
        putRows(form->fGrid_DSFOE, { workRow("JCB 1", 1245.5, 1250, 350) });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(numbers(), QStringLiteral("1:JCB 1"));
    }

    // A partly filled row asks first: Yes saves the complete rows, No writes nothing and puts
    // the cursor on that row. A wholly empty row is passed over.
    void incompleteRowAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(vbYes);
        QTest::newRow("no") << int(vbNo);
    }
    void incompleteRowAsks()
    {
        QFETCH(int, answer);
        addWork(5, kDay, QStringLiteral("Tractor"), 10, 12, 400);
        open();
        loadDay(kDay);
        QStringList partial = workRow("JCB 1", 1245.5, 1250, 350);
        partial[F::cRemarks].clear();
        putRows(form->fGrid_DSFOE,
            { workRow("Tractor", 10, 12, 200, "NA", "5"), partial, QStringList(), workRow("JCB 2", 1, 2, 333.33) });
        script->answer(answer);
        form->cmdSave->click();
        if (answer == vbYes) {
            QCOMPARE(boxes(),
                (QStringList {
                    "Row 2 is incomplete (Remarks is empty) and will not be saved. Save the other rows?", "Saved Successfully." }));
            QCOMPARE(numbers(), QStringLiteral("5:Tractor,6:JCB 2"));
        } else {
            QCOMPARE(boxes(), QStringList { "Row 2 is incomplete (Remarks is empty) and will not be saved. Save the other rows?" });
            QCOMPARE(numbers(), QStringLiteral("5:Tractor"));
            QCOMPARE(form->fGrid_DSFOE->row(), 2);
            QCOMPARE(form->fGrid_DSFOE->col(), int(F::cRemarks));
            QCOMPARE(form->fGrid_DSFOE->rows(), 5);
        }
    }

    // Only a partly filled row: it is asked about first, as beside complete rows; Yes lets it go
    // and leaves no complete row (the form's message), No puts the cursor on it. Either way the
    // date's rows stay.
    void onlyAPartlyFilledRowAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("told");
        const QString asked = QStringLiteral("Row 1 is incomplete (Remarks is empty) and will not be saved. Save the other rows?");
        QTest::newRow("yes") << int(vbYes) << QStringList { asked, "Some rows are not complete." };
        QTest::newRow("no") << int(vbNo) << QStringList { asked };
    }
    void onlyAPartlyFilledRowAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, told);
        addWork(5, kDay, QStringLiteral("Tractor"), 10, 12, 400);
        open();
        loadDay(kDay);
        QStringList partial = workRow("JCB 1", 1245.5, 1250, 350);
        partial[F::cRemarks].clear();
        putRows(form->fGrid_DSFOE, { partial });
        script->answer(answer);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(boxes(), told);
        QCOMPARE(script->shown().last().title, answer == vbYes ? QStringLiteral("Error!") : QStringLiteral("Confirm"));
        QCOMPARE(numbers(), QStringLiteral("5:Tractor"));
        QCOMPARE(rowOf(form->fGrid_DSFOE, 1).at(F::cVehicle), QStringLiteral("JCB 1"));
        if (answer == vbNo) {
            QCOMPARE(form->fGrid_DSFOE->row(), 1);
            QCOMPARE(form->fGrid_DSFOE->col(), int(F::cRemarks));
            QVERIFY(form->GI->IC_R_Visible);
        } else {
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->fGrid_DSFOE));
        }
    }

    // No complete row: the form's message, and the date's rows stay.
    void noCompleteRow()
    {
        addWork(5, kDay, QStringLiteral("Tractor"), 10, 12, 400);
        open();
        loadDay(kDay);
        putRows(form->fGrid_DSFOE, { QStringList() });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Some rows are not complete." });
        QCOMPARE(numbers(), QStringLiteral("5:Tractor"));
        // An empty date box, and a date outside the year, write nothing either.
        script->clearRecords();
        form->datDate->setText(QString());
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Enter Date." });
    }

    // A failure on the 10th row: the date's rows as they were, the lock free, the grid kept;
    // once the database takes it, the same grid saves whole.
    void aFailureLeavesTheDateWhole()
    {
        addWork(1, kDay, QStringLiteral("Tractor"), 10, 12, 400);
        addWork(2, kDay, QStringLiteral("JCB 1"), 1200, 1245.5, 0);
        const auto snapshot
            = [this] { return f->rows(QStringLiteral("SELECT * FROM HourBaseVehicleDetail ORDER BY numVoucherNo")); };
        const auto stored = snapshot();
        open();
        loadDay(kDay);
        QList<QStringList> rows { workRow("Tractor", 10, 12, 200, "NA", "1") };
        for (int i = 0; i < 9; ++i)
            rows << workRow("JCB 1", 1245.5 + i, 1246.5 + i, 350);
        putRows(form->fGrid_DSFOE, rows);
        // The 10th row (the 9th new one, numbered 11) is refused by the database.
        f->execute(QStringLiteral("CREATE TRIGGER Refuse11 BEFORE INSERT ON HourBaseVehicleDetail WHEN "
                                  "NEW.numVoucherNo = 11 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        form->cmdSave->click();
        QCOMPARE(boxes().size(), 1);
        QVERIFY2(boxes().first().contains(QStringLiteral("refused")), qPrintable(boxes().first()));
        QCOMPARE(snapshot(), stored);
        QVERIFY(lockFree());
        QCOMPARE(form->fGrid_DSFOE->rows(), 11);
        QCOMPARE(cell(10, F::cNewReading), QStringLiteral("1254.5"));
        f->execute(QStringLiteral("DROP TRIGGER Refuse11"));
        script->clearRecords();
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) || '|' || max(numVoucherNo) FROM HourBaseVehicleDetail"))
                     .toString(),
            QStringLiteral("10|11"));
    }

    // The save takes no lock: a key "IN_SESSION_frmHourlyBasisVehicleTransaction" another
    // machine holds at "Yes" neither delays nor stops it.
    void aHeldKeyDoesNotStopTheSave()
    {
        db::Connection other;
        other.open(f->filePath());
        SaveLock held(QStringLiteral("frmHourlyBasisVehicleTransaction"), &other);
        QVERIFY(held.tryTake());
        open();
        loadDay(kDay);
        putRows(form->fGrid_DSFOE, { workRow("JCB 1", 1245.5, 1250, 350) });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(numbers(), QStringLiteral("1:JCB 1"));
        held.release();
    }

    // The rows shown are saved only under the date they were loaded for.
    void savedOnlyUnderItsDate()
    {
        open();
        loadDay(kDay);
        putRows(form->fGrid_DSFOE, { workRow("JCB 1", 1245.5, 1250, 350) });
        form->datDate->setText(kDay.addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
        form->cmdSave->click();
        QCOMPARE(boxes().size(), 1);
        QVERIFY(boxes().first().startsWith(QStringLiteral("The rows shown are of 05/12/2026")));
        QCOMPARE(numbers(), QString());
    }

    // The window asks no entry right: a user without the right to make, modify or delete
    // entries saves a new date, rewrites a stored one and leaves a stored row out.
    void rights_data()
    {
        QTest::addColumn<bool>("make");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<bool>("storedDay");
        QTest::addColumn<bool>("dropOne");
        QTest::newRow("no make") << false << true << true << false << false;
        QTest::newRow("no modify") << true << false << true << true << false;
        QTest::newRow("no delete") << true << true << false << true << true;
        QTest::newRow("no right at all") << false << false << false << true << true;
    }
    void rights()
    {
        QFETCH(bool, make);
        QFETCH(bool, modify);
        QFETCH(bool, remove);
        QFETCH(bool, storedDay);
        QFETCH(bool, dropOne);
        ProductionFixture::logIn(make, modify, remove);
        if (storedDay) {
            addWork(1, kDay, QStringLiteral("Tractor"), 10, 12, 400);
            addWork(2, kDay, QStringLiteral("JCB 1"), 1200, 1245.5, 0);
        }
        open();
        loadDay(kDay);
        QList<QStringList> rows;
        if (storedDay && !dropOne)
            rows << workRow("Tractor", 10, 12, 200, "NA", "1");
        if (storedDay)
            rows << workRow("JCB 1", 1200, 1245.5, 350, "NA", "2");
        rows << workRow("JCB 1", 1245.5, 1250, 350);
        putRows(form->fGrid_DSFOE, rows);
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { QStringLiteral("Saved Successfully.") });
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM HourBaseVehicleDetail")).toInt(), int(rows.size()));
    }

    // "Ledger" saves the credit grid only; the date's vehicle rows stay, and the other way round.
    void onlyTheGridShownIsSaved()
    {
        addWork(5, kDay, QStringLiteral("Tractor"), 10, 12, 400);
        f->execute(QStringLiteral("INSERT INTO LedgerWiseWorkCredit (datDate, strLedgerName, numAmount, strRemarks) "
                                  "VALUES ('2026-12-05', 'Kalu', 100, 'NA')"));
        open();
        loadDay(kDay);
        form->cmbType->setCurrentIndex(1);
        putRows(form->FGridLedger_DSFOE, { { "Sharma Hire", "250", "NA" }, { "Kalu", "120", "fuel" } });
        putRows(form->fGrid_DSFOE, { workRow("JCB 1", 1245.5, 1250, 350) });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(numbers(), QStringLiteral("5:Tractor"));
        QCOMPARE(f->scalar(QStringLiteral("SELECT group_concat(strLedgerName || '=' || numAmount, ',') FROM (SELECT * "
                                          "FROM LedgerWiseWorkCredit ORDER BY atoID)"))
                     .toString(),
            QStringLiteral("Sharma Hire=250.0,Kalu=120.0"));
    }

    // ------------------------------------------------------------------------- ledger balances

    // A hired vehicle's work credits its owner once, a credit row its ledger once, "Other
    // Vehicle Expenses" takes the other sides; the kiln's own vehicles move nothing. After a
    // save, a change and a removal the buffer is what a fresh build gives.
    void eachLedgerMovesOnce()
    {
        CreateBuffers(QStringLiteral("TB"));
        open();
        loadDay(kDay);
        putRows(form->fGrid_DSFOE,
            { workRow("JCB 2", 100, 103, 333.33, "Sharma Hire"), workRow("JCB 1", 1245.5, 1250, 350) });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(
            throughCatalog(QStringLiteral("SELECT count(*) || '|' || sum(numCr) || '|' || min(strSaleTransactionID) "
                                          "FROM Ac_qryMovements WHERE strLedgerName = 'Sharma Hire'")),
            QStringLiteral("1|999.99|05/12/2026,CUSTOM,frmHourlyBasisVehicleTransaction"));
        QCOMPARE(balance(QStringLiteral("Sharma Hire")), -999.99);
        QCOMPARE(balance(QStringLiteral("Other Vehicle Expenses")), 999.99);
        QCOMPARE(testsupport::bufferMismatch(), QString());

        // Credits on the same date.
        script->clearRecords();
        form->cmbType->setCurrentIndex(1);
        loadDay(kDay);
        putRows(form->FGridLedger_DSFOE, { { "Kalu", "500", "NA" }, { "Sharma Hire", "1", "NA" } });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(balance(QStringLiteral("Kalu")), -500.0);
        QCOMPARE(balance(QStringLiteral("Sharma Hire")), -1000.99);
        QCOMPARE(balance(QStringLiteral("Other Vehicle Expenses")), 1500.99);
        QCOMPARE(testsupport::bufferMismatch(), QString());

        // A change: the hired row moved to the kiln's own vehicle; then a credit removed.
        script->clearRecords();
        form->cmbType->setCurrentIndex(0);
        loadDay(kDay);
        putRows(form->fGrid_DSFOE,
            { workRow("Tractor", 100, 103, 200, "NA", "1"), workRow("JCB 1", 1245.5, 1250, 350, "NA", "2") });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(balance(QStringLiteral("Sharma Hire")), -1.0);
        QCOMPARE(testsupport::bufferMismatch(), QString());
        script->clearRecords();
        form->cmbType->setCurrentIndex(1);
        loadDay(kDay);
        putRows(form->FGridLedger_DSFOE, { { "Kalu", "500", "NA" } });
        form->cmdSave->click();
        QCOMPARE(boxes(), QStringList { "Saved Successfully." });
        QCOMPARE(balance(QStringLiteral("Sharma Hire")), 0.0);
        QCOMPARE(balance(QStringLiteral("Other Vehicle Expenses")), 500.0);
        QCOMPARE(testsupport::bufferMismatch(), QString());
        CreateBuffers(QStringLiteral("TB"));
        QCOMPARE(testsupport::bufferMismatch(), QString());
    }

    // Rows of a closed year stay for the readings but move no balance.
    void aClosedYearsRowIsNotCounted()
    {
        addWork(3, QDate(2026, 3, 20), QStringLiteral("JCB 2"), 90, 100, 3333.3, QStringLiteral("Sharma Hire"));
        f->execute(QStringLiteral("INSERT INTO LedgerWiseWorkCredit (datDate, strLedgerName, numAmount, strRemarks) "
                                  "VALUES ('2026-03-31', 'Kalu', 700, 'NA'), ('2026-04-01', 'Kalu', 50, 'NA')"));
        QCOMPARE(balance(QStringLiteral("Sharma Hire")), 0.0);
        QCOMPARE(balance(QStringLiteral("Kalu")), -50.0);
        QCOMPARE(balance(QStringLiteral("Other Vehicle Expenses")), 50.0);
        open();
        QCOMPARE(form->LastNewReading(QStringLiteral("JCB 2"), 1), 100);
    }

    void screenshot()
    {
        addWork(5, kDay, QStringLiteral("Tractor"), 10, 12.5, 500);
        open();
        loadDay(kDay);
        putRows(form->fGrid_DSFOE,
            { workRow("Tractor", 10, 12.5, 200, "NA", "5"), workRow("JCB 1", 1245.5, 1250, 350),
                workRow("JCB 2", 100, 102.5, 333.33, "Sharma Hire") });
        form->fGrid_DSFOE->setTextMatrix(1, F::cRemarks, QStringLiteral("Brick yard levelling"));
        form->resize(1280, 720);
        QApplication::processEvents();
        QCOMPARE(testsupport::keepPicture(form, QStringLiteral("frmHourlyBasisVehicleTransaction.png"),
                     testsupport::buttonsOf(form)
                         + QList<testsupport::Shown> {
                             { QStringLiteral("fGrid_DSFOE[1,%1]").arg(F::cRemarks), "Brick yard levelling" } }),
            QString());
    }
};

TEJORA_TEST(tst_frmHourlyBasisVehicleTransaction)
#include "tst_frmHourlyBasisVehicleTransaction.moc"
