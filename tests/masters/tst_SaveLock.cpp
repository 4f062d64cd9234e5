// The save lock of entry forms between two connections to one company database.

#include "tests/masters/MastersFixture.h"
#include "tests/support/TestMain.h"

#include "core/SaveLock.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QTest>

class tst_SaveLock : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;
    db::Connection other; // the second machine

    QVariant stored()
    {
        return fx->scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_frmTest'"));
    }

private slots:
    void init()
    {
        fx = std::make_unique<MastersFixture>();
        other.open(fx->filePath());
        SaveLock::setRetryPauseMs(0);
    }
    void cleanup()
    {
        other.close();
        fx.reset();
        SaveLock::setRetryPauseMs(2);
    }

    void firstTakeCreatesTheRow()
    {
        SaveLock lock(QStringLiteral("frmTest"));
        QVERIFY(stored().isNull());
        QVERIFY(lock.take());
        QVERIFY(lock.held());
        QCOMPARE(stored().toString(), QStringLiteral("Yes"));
        lock.release();
        QVERIFY(!lock.held());
        QCOMPARE(stored().toString(), QStringLiteral("No"));
    }

    void freeValues_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::newRow("No") << QVariant(QStringLiteral("No"));
        QTest::newRow("lower-case yes") << QVariant(QStringLiteral("yes"));
        QTest::newRow("Null") << QVariant();
        QTest::newRow("empty") << QVariant(QString());
    }
    void freeValues()
    {
        QFETCH(QVariant, value);
        fx->execute(
            QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('IN_SESSION_frmTest', ?)"), { value });
        SaveLock lock(QStringLiteral("frmTest"));
        QVERIFY(lock.tryTake());
        QCOMPARE(stored().toString(), QStringLiteral("Yes"));
    }

    void onlyOneOfTwoMachinesTakesIt()
    {
        SaveLock mine(QStringLiteral("frmTest"));
        SaveLock theirs(QStringLiteral("frmTest"), &other);
        QVERIFY(theirs.tryTake());
        QVERIFY(!mine.tryTake());
        QVERIFY(!theirs.tryTake()); // taken is taken, also for the holder
        theirs.release();
        QVERIFY(mine.tryTake());
        QVERIFY(!theirs.tryTake());
        // Each form has a lock of its own.
        SaveLock another(QStringLiteral("frmOther"), &other);
        QVERIFY(another.tryTake());
    }

    void heldLockGivesUpAfterTheRetries()
    {
        SaveLock theirs(QStringLiteral("frmTest"), &other);
        QVERIFY(theirs.tryTake());
        SaveLock mine(QStringLiteral("frmTest"));
        ui::TestScript script;
        int waits = 0;
        int lastRetry = 0;
        QVERIFY(!mine.take([&](int retry) {
            ++waits;
            lastRetry = retry;
            return true;
        }));
        QCOMPARE(waits, SaveLock::MaxRetries);
        QCOMPARE(lastRetry, 1000);
        QCOMPARE(script.shownTexts(), QStringList({ "Unable to Save the Record." }));
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(script.shown().at(0).icon, vbCritical);
        QCOMPARE(stored().toString(), QStringLiteral("Yes")); // left to its holder
        QVERIFY(!mine.held());
    }

    void waitEndsWhenTheHolderReleases()
    {
        SaveLock theirs(QStringLiteral("frmTest"), &other);
        QVERIFY(theirs.tryTake());
        SaveLock mine(QStringLiteral("frmTest"));
        ui::TestScript script;
        QVERIFY(mine.take([&](int retry) {
            if (retry == 5)
                theirs.release(); // the other machine's save ends meanwhile
            return true;
        }));
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(stored().toString(), QStringLiteral("Yes"));
    }

    void waitGivenUpByTheForm()
    {
        SaveLock theirs(QStringLiteral("frmTest"), &other);
        QVERIFY(theirs.tryTake());
        SaveLock mine(QStringLiteral("frmTest"));
        ui::TestScript script;
        QVERIFY(!mine.take([](int retry) { return retry < 3; }));
        QVERIFY(script.shown().isEmpty());
    }
};

TEJORA_TEST(tst_SaveLock)
#include "tst_SaveLock.moc"
