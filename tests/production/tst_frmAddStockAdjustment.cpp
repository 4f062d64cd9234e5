// The finished-stock adjustment: numbering under the save lock with a second machine, the held
// lock refused, a failed save freeing the lock, the sign kept as a type, Page keys.
#include "tests/production/ProductionFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/SaveLock.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmAddStockAdjustment.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using testsupport::showActive;

// Drives the stock adjustment window by typing and clicking, and reads the result back from the
// StockAdjustment table. A second connection to the same database file, other, holds the save
// lock, stores a competing voucher or probes whether the lock is free. The script collects the
// texts of the message boxes, so a silent save is one that leaves it empty. init must run before
// open, and cleanup removes the window before the database it works on.
class tst_frmAddStockAdjustment : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    db::Connection other; // the second machine
    frmAddStockAdjustment* form = nullptr;

    // Call it once in a test: cleanup deletes only the window that form points to.
    void open()
    {
        form = new frmAddStockAdjustment();
        QVERIFY(showActive(form, 640, 520));
        form->Form_Activate();
    }
    // The type is the index in the list: 0 is Plus, 1 is Minus. The voucher number is left alone,
    // so a test that types its own does so after this call.
    void enter(const QString& item, const QString& chakkar, int type, const QString& qty)
    {
        form->datDate->setText(QStringLiteral("14-05-2026"));
        form->strItemName->setText(item);
        form->strChakkarNo->setText(chakkar);
        form->strAdjType->setCurrentIndex(type);
        form->numQty->setText(qty);
    }
    // Gives the table as one text, such as "1:Tile A:Plus:10.0,2:Tile A:Minus:4.0". The inner
    // SELECT puts the rows in number order before they are joined. An empty table gives NULL,
    // which reads as an empty text.
    QString stored() const
    {
        return f
            ->scalar(QStringLiteral("SELECT group_concat(numVoucherNo || ':' || strItemName || ':' || strAdjType "
                                    "|| ':' || numQty, ',') FROM (SELECT * FROM StockAdjustment ORDER BY "
                                    "numVoucherNo)"))
            .toString();
    }
    // Asks from the second connection, because that is where a lock left behind by the window
    // would be felt. A lock it gets is given back at once, so the probe changes nothing for later
    // steps.
    bool lockFree()
    {
        SaveLock probe(QStringLiteral("frmAddStockAdjustment"), &other);
        const bool free = probe.tryTake();
        if (free)
            probe.release();
        return free;
    }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        // No pause between tries, so a test with a held lock ends quickly. The setting is static
        // and outlives a test, hence it is set again here each time.
        SaveLock::setRetryPauseMs(0);
        f->execute(QStringLiteral("INSERT OR IGNORE INTO FinishedItems_Master (strItemName) VALUES ('First Class'), "
                                  "('Tile A')"));
        other.open(f->filePath());
        // The same day that enter types.
        datWorkingDate = QDate(2026, 5, 14);
    }
    void cleanup()
    {
        // The window goes first and the fixture last, since the window, the second connection and
        // the script are all used on top of that database.
        delete form;
        form = nullptr;
        other.close();
        script.reset();
        f.reset();
    }

    // Another machine saves number 1 while this one waits: the number typed here (40, free) is
    // replaced at the save by the highest stored number plus one, 2, and the following save takes 3.
    void savesTakeConsecutiveNumbersUnderTheLock()
    {
        // With a pause between tries the save is still waiting when the timer below fires after 20
        // ms.
        SaveLock::setRetryPauseMs(1);
        open();
        QCOMPARE(form->strAdjType->currentText(), QStringLiteral("Plus"));
        // The quantity is typed without a sign; index 1 makes it a Minus, and 250.0 is what gets
        // stored.
        enter(QStringLiteral("First Class"), QStringLiteral("C-4"), 1, QStringLiteral("250"));
        form->numVoucherNo->setText(QStringLiteral("40"));
        SaveLock theirs(QStringLiteral("frmAddStockAdjustment"), &other);
        QVERIFY(theirs.tryTake());
        // The timer fires from the event loop while the save is waiting. The row is inserted
        // before the lock is released, so the window must find number 1 taken once it gets the
        // lock.
        QTimer::singleShot(20, [&] {
            other.execute(QStringLiteral("INSERT INTO StockAdjustment (numVoucherNo, strItemName, strChakkarNo, "
                                         "strAdjType, numQty, datDate) VALUES (1, 'Tile A', 'C-1', 'Plus', 10, "
                                         "'2026-05-13')"));
            theirs.release();
        });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        enter(QStringLiteral("Tile A"), QStringLiteral("C-2"), 0, QStringLiteral("5"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(stored(), QStringLiteral("1:Tile A:Plus:10.0,2:First Class:Minus:250.0,3:Tile A:Plus:5.0"));
        QVERIFY(lockFree());

        // Page Up and Page Down walk the vouchers.
        form->FindKeyFieldOfMaster(2);
        // The keys go to the Save button, not to the number box, so the window has to handle them
        // wherever the focus is.
        QTest::keyClick(form->cmdSave, Qt::Key_PageDown);
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("3"));
        QTest::keyClick(form->cmdSave, Qt::Key_PageUp);
        QTest::keyClick(form->cmdSave, Qt::Key_PageUp);
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("1"));
    }

    // With vouchers 1 and 2 stored, a new voucher is saved as 3 whatever was typed over the
    // proposal: a free number as well as a taken one, without a word.
    void aTypedNumberIsReplacedAtSave_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("free") << QStringLiteral("9");
        QTest::newRow("taken") << QStringLiteral("1");
    }
    void aTypedNumberIsReplacedAtSave()
    {
        QFETCH(QString, typed);
        f->execute(QStringLiteral("INSERT INTO StockAdjustment (numVoucherNo, strItemName, strChakkarNo, strAdjType, "
                                  "numQty, datDate) VALUES (1, 'Tile A', 'C-1', 'Plus', 10, '2026-05-13'), "
                                  "(2, 'Tile A', 'C-1', 'Minus', 4, '2026-05-13')"));
        open();
        enter(QStringLiteral("First Class"), QStringLiteral("C-4"), 0, QStringLiteral("250"));
        form->numVoucherNo->setText(typed);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(stored(), QStringLiteral("1:Tile A:Plus:10.0,2:Tile A:Minus:4.0,3:First Class:Plus:250.0"));
        // After the save the window proposes the next number, 3 + 1.
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("4"));
    }

    // The lock is not released until the checks are done, so the save runs out of tries, says so
    // once and stores nothing.
    void aHeldLockWaitsThenRefuses()
    {
        open();
        SaveLock theirs(QStringLiteral("frmAddStockAdjustment"), &other);
        QVERIFY(theirs.tryTake());
        enter(QStringLiteral("First Class"), QStringLiteral("C-4"), 0, QStringLiteral("250"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList({ "Unable to Save the Record." }));
        QCOMPARE(stored(), QString());
        theirs.release();
    }

    void aFailedSaveFreesTheLock()
    {
        // The trigger lets the save get as far as its INSERT and then aborts it, which is the
        // point where the lock is held.
        f->execute(QStringLiteral("CREATE TRIGGER Adj_Boom BEFORE INSERT ON StockAdjustment BEGIN "
                                  "SELECT RAISE(ABORT, 'disk full'); END"));
        open();
        enter(QStringLiteral("First Class"), QStringLiteral("C-4"), 0, QStringLiteral("250"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY(!script->shownTexts().isEmpty());
        QCOMPARE(stored(), QString());
        QVERIFY(lockFree());
    }

    void aZeroQuantityIsRefused()
    {
        open();
        enter(QStringLiteral("First Class"), QStringLiteral("C-4"), 0, QStringLiteral("0"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList({ "Enter Qty" }));
        QCOMPARE(stored(), QString());
    }

    void screenshot()
    {
        // Without a column list the values follow the table's own order: number, item, chakkar,
        // type, quantity, date, remarks.
        f->execute(QStringLiteral("INSERT INTO StockAdjustment VALUES (1, 'First Class', 'C-4', 'Minus', 250, "
                                  "'2026-05-14', 'Broken In Stack')"));
        open();
        form->FindKeyFieldOfMaster(1);
        QApplication::processEvents();
        // The quantity is expected as "250.00" without a sign, as the type box carries the Minus.
        QCOMPARE(testsupport::keepPicture(form, QStringLiteral("frmAddStockAdjustment.png"),
                     testsupport::buttonsOf(form)
                         + QList<testsupport::Shown> { { "strItemName", "First Class" }, { "strChakkarNo", "C-4" },
                             { "numQty", "250.00" }, { "strRemarks", "Broken In Stack" } }),
            QString());
    }
};

TEJORA_TEST(tst_frmAddStockAdjustment)
#include "tst_frmAddStockAdjustment.moc"
