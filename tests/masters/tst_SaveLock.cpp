// The save lock of entry forms between two connections to one company database, and between
// processes: a holder that is killed or gone leaves no lock behind, a living one still blocks.

#include "tests/masters/MastersFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"

#include "controls/nedo/Nedo.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "masters/frmAddPawaMaster.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QUuid>
#include <memory>

namespace {

// A second process holding frmTest's lock (or another form's) until killed.
struct Holder {
    QProcess process;

    // Returns true once the child has printed "taken", so the lock is already in the database when
    // the test goes on. A child that does not start, stays silent for ten seconds or prints
    // something else gives false.
    bool start(const QString& database, const QString& form = QStringLiteral("frmTest"), int leaseMs = 30000)
    {
        process.start(testsupport::besideProgram(QStringLiteral("savelock_holder")), { database, form, QString::number(leaseMs) });
        if (!process.waitForStarted(10000))
            return false;
        QByteArray out;
        // The line may arrive in pieces, so they are gathered up to the line end. A timeout or an
        // early exit ends the loop as well, and the comparison below then fails.
        while (!out.contains('\n') && process.waitForReadyRead(10000))
            out += process.readAllStandardOutput();
        return out.trimmed() == "taken";
    }
    void kill()
    {
        process.kill(); // SIGKILL: no clean-up of any kind
        // Waits for the end of the process, or the next attempt on the lock might still find it
        // alive.
        process.waitForFinished(10000);
    }
    ~Holder()
    {
        // A failed check leaves the test function at once; without this the child would go on
        // holding the lock.
        if (process.state() != QProcess::NotRunning)
            kill();
    }
};

}

// Plays two savers against one database file and checks who gets the lock, who waits and who may
// free it. The lock is a pair of Defs rows: the value, where "Yes" means taken, and the holder's
// stamp, which tells whose "Yes" it is. Tests take the lock through SaveLock objects on two
// connections, through a child process that is killed, or by writing the rows directly, then read
// both rows back. The value alone cannot show a change of holder, so several tests compare stamps
// as well.
class tst_SaveLock : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;
    // Opened on the same file but in this same process, so it stands for another machine by its
    // connection alone. Stamps that really name another host are made up in goneHolders_data().
    db::Connection other; // the second machine

    // Null both when the row is missing and when its value is Null.
    QVariant stored()
    {
        return fx->scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_frmTest'"));
    }
    // Empty when there is no stamp, which is also how a properly freed lock reads.
    QString stamp()
    {
        return fx->scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_frmTest#Holder'"))
            .toString();
    }
    // The lock row "Yes" with the given holder's stamp ("" for none), as a holder that is no
    // longer there left it.
    void leftHeld(const QString& holderStamp)
    {
        // Written by plain SQL, so no SaveLock object in this process stands behind the "Yes".
        fx->execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('IN_SESSION_frmTest', 'Yes')"));
        if (!holderStamp.isEmpty())
            fx->execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES "
                                       "('IN_SESSION_frmTest#Holder', ?)"),
                { holderStamp });
    }

private slots:
    void init()
    {
        fx = std::make_unique<MastersFixture>();
        other.open(fx->filePath());
        // No pause between tries, or the test that runs through all the retries would spend its
        // time sleeping.
        SaveLock::setRetryPauseMs(0);
    }
    void cleanup()
    {
        other.close();
        fx.reset();
        // The pause and the lease are static, shared by all locks of the process, so a test's
        // short values would otherwise leak into the next one.
        SaveLock::setRetryPauseMs(2);
        SaveLock::setLeaseMs(SaveLock::DefaultLeaseMs);
    }

    // The lock needs no row prepared beforehand: the first take makes it, and release writes "No"
    // instead of deleting it.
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

    // Anything but the exact text "Yes" counts as free, even "yes" in lower case, so the
    // comparison must not ignore case.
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
        // Same form name, other connection: the two objects compete for one row.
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
        // The callback runs at each wait with the number of the retry, and returning true means go
        // on. After MaxRetries waits, the last numbered 1000, take() gives up and shows the
        // message itself.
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
        // The lock is freed from inside the fifth wait, so a following try finds it free and
        // take() succeeds without a message.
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
        // Returning false at retry 3 ends the wait. The form gave up by its own choice, so take()
        // fails silently, unlike when the retries run out.
        QVERIFY(!mine.take([](int retry) { return retry < 3; }));
        QVERIFY(script.shown().isEmpty());
    }

    void killedHolderLeavesNoLock()
    {
        Holder holder;
        QVERIFY(holder.start(fx->filePath()));
        QCOMPARE(stored().toString(), QStringLiteral("Yes"));
        SaveLock mine(QStringLiteral("frmTest"));
        QVERIFY(!mine.tryTake()); // a living holder in another process blocks
        holder.kill();
        ui::TestScript script;
        // The holder had no chance to write "No", so the row still says "Yes" and the lock must be
        // broken on the strength of the stamp.
        QVERIFY(mine.take());
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(stored().toString(), QStringLiteral("Yes"));
        SaveLock::Stamp s;
        QVERIFY(SaveLock::Stamp::parse(stamp(), s));
        // The value was "Yes" under the dead holder too; the process id in the stamp proves that
        // the lock has changed hands.
        QCOMPARE(s.pid, QCoreApplication::applicationPid());
        mine.release();
        QCOMPARE(stored().toString(), QStringLiteral("No"));
    }

    void livingHolderRenewsItsLease()
    {
        // With a short lease, a holder whose event loop runs keeps the lock past many leases.
        SaveLock::setLeaseMs(1000);
        Holder holder;
        // The child gets the same 1000 ms lease as this process, so that both sides reckon alike.
        QVERIFY(holder.start(fx->filePath(), QStringLiteral("frmTest"), 1000));
        SaveLock mine(QStringLiteral("frmTest"));
        QElapsedTimer watch;
        watch.start();
        // Three leases long, with a try about every 10 ms. Once the holder is killed, a single try
        // must do, without waiting for its lease to run out.
        while (watch.elapsed() < 3000) {
            QVERIFY(!mine.tryTake());
            QTest::qWait(10);
        }
        holder.kill();
        QVERIFY(mine.tryTake());
    }

    // The same break seen from a form: the save goes through at the first click, with no message
    // and no message button, and leaves the lock at "No". The form locks under its own name, so
    // the holder is started with that name.
    void killedHolderDuringAFormSave()
    {
        Holder holder;
        QVERIFY(holder.start(fx->filePath(), QStringLiteral("frmAddPawaMaster")));
        holder.kill();
        ui::TestScript script;
        auto f = std::make_unique<frmAddPawaMaster>();
        f->show();
        f->Form_Activate();
        f->strPawaName->setText(QStringLiteral("Half"));
        f->numBriksQty->setText(QStringLiteral("1000"));
        f->cmdSave->click();
        // Prints the texts of any messages on failure, since the count alone would not tell what
        // went wrong.
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(fx->count(QStringLiteral("PawaMaster"), QStringLiteral("strPawaName = 'Half'")), 1);
        QVERIFY(!f->cmdMessage->isVisible());
        QCOMPARE(fx->scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = "
                                           "'IN_SESSION_frmAddPawaMaster'"))
                     .toString(),
            QStringLiteral("No"));
    }

    void goneHolders_data()
    {
        QTest::addColumn<QString>("holderStamp");
        QTest::addColumn<bool>("brokenAtOnce");
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Starts from a stamp true for this process with a fresh id that no SaveLock here owns,
        // then lets the row change what it needs, so each row tests one reason for calling the
        // holder gone.
        const auto stampOf = [](auto change) {
            SaveLock::Stamp s = SaveLock::Stamp::ofThisProcess(QUuid::createUuid().toString());
            change(s);
            return s.toString();
        };
        // A process on another machine cannot be looked up from here, which leaves the lease as
        // the evidence.
        const auto otherMachine = [](SaveLock::Stamp& s) {
            s.host = QStringLiteral("kiln-office-2");
            s.machine = QStringLiteral("0123456789abcdef");
        };
        QTest::newRow("this process, its SaveLock gone") << stampOf([](SaveLock::Stamp&) {}) << true;
        QTest::newRow("this machine, process ended") << stampOf([](SaveLock::Stamp& s) { s.pid = 0x3fffffff; }) << true;
        // The process id is alive but its start differs from the one in the stamp, so the id now
        // belongs to a different process.
        QTest::newRow("this machine, process id reused") << stampOf([](SaveLock::Stamp& s) {
            s.pid = QCoreApplication::applicationPid();
            s.processStart = QStringLiteral("1");
        }) << true;
        // After a restart the old process ids mean nothing, so a differing boot is enough to break
        // the lock.
        QTest::newRow("this machine restarted since")
            << stampOf([](SaveLock::Stamp& s) { s.boot = QStringLiteral("an-earlier-boot"); }) << true;
        QTest::newRow("other machine, lease ended an hour ago") << stampOf([&](SaveLock::Stamp& s) {
            otherMachine(s);
            s.leaseEnd = now - 3600 * 1000;
        }) << true;
        QTest::newRow("other machine, lease running") << stampOf([&](SaveLock::Stamp& s) {
            otherMachine(s);
            s.leaseEnd = now + 3600 * 1000;
        }) << false;
        // A lease that ended 60,000 ms ago is not broken at once, while one that ended 3,600,000
        // ms ago is. The margin between them allows for machines whose clocks disagree.
        QTest::newRow("other machine, clocks apart") << stampOf([&](SaveLock::Stamp& s) {
            otherMachine(s);
            s.leaseEnd = now - 60 * 1000;
        }) << false;
        // Without a readable stamp there is nothing to judge the holder by, so the lock is watched
        // for a lease instead of being broken at once.
        QTest::newRow("no stamp (an older program)") << QString() << false;
        QTest::newRow("unreadable stamp") << QStringLiteral("Kiln PC;42") << false;
    }
    void goneHolders()
    {
        QFETCH(QString, holderStamp);
        QFETCH(bool, brokenAtOnce);
        // With a lease of 500 ms the first refused try starts the watch. At about 50 ms the lock
        // is still refused, and at about 550 ms a whole lease has passed with the stamp unchanged,
        // so it is taken.
        SaveLock::setLeaseMs(500);
        leftHeld(holderStamp);
        SaveLock mine(QStringLiteral("frmTest"));
        QCOMPARE(mine.tryTake(), brokenAtOnce);
        if (!brokenAtOnce) {
            // Not renewed while we watch for a whole lease: the holder is gone.
            QTest::qWait(50);
            QVERIFY(!mine.tryTake());
            QTest::qWait(500);
            QVERIFY(mine.tryTake());
        }
        QVERIFY(mine.held());
        QCOMPARE(stored().toString(), QStringLiteral("Yes"));
        // The taker must put its own stamp in place of the old one, or others would go on judging
        // the lock by the holder that is gone.
        QVERIFY(stamp() != holderStamp);
    }

    void releaseFreesOnlyItsOwnLock()
    {
        SaveLock theirs(QStringLiteral("frmTest"), &other);
        SaveLock mine(QStringLiteral("frmTest"));
        QVERIFY(theirs.tryTake());
        mine.forceRelease(); // the message button frees a living holder's lock
        QCOMPARE(stored().toString(), QStringLiteral("No"));
        QVERIFY(mine.tryTake());
        // Kept because the value will read "Yes" either way; the stamp shows whether the late
        // release touched the new holder's lock.
        const QString mineStamp = stamp();
        theirs.release(); // the first holder's save ends: it no longer holds the lock
        QCOMPARE(stored().toString(), QStringLiteral("Yes"));
        QCOMPARE(stamp(), mineStamp);
        QVERIFY(!theirs.held());
        mine.release();
        QCOMPARE(stored().toString(), QStringLiteral("No"));
        // Released without holding it (the template's message button path): forced.
        QVERIFY(theirs.tryTake());
        // This object gave its own lock back above, so here it releases without having taken, and
        // that frees the lock whoever holds it. The late release by theirs was different: it had
        // taken the lock and lost it, so it left the new holder alone.
        mine.release();
        QCOMPARE(stored().toString(), QStringLiteral("No"));
    }

    // A save frees its lock with its own commit; rolled back, the lock stays held until
    // release(), and once freed a later release leaves another saver's lock alone.
    void freedWithTheSavesCommit()
    {
        // The connection that mine works on, so its freeing can join the same transaction as the
        // save.
        db::Connection& cn = objADO->CmnConection();
        SaveLock mine(QStringLiteral("frmTest"));
        SaveLock theirs(QStringLiteral("frmTest"), &other);
        QVERIFY(mine.tryTake());
        cn.beginTrans();
        // Writes the freeing inside the open transaction, so the rollback takes it back together
        // with the save.
        mine.freeInTransaction();
        cn.rollbackTrans();
        mine.freedByCommit(); // nothing was committed: still held
        QVERIFY(mine.held());
        QCOMPARE(stored().toString(), QStringLiteral("Yes"));
        QVERIFY(!theirs.tryTake());

        cn.beginTrans();
        cn.execute(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Half')"));
        // The record and the freeing are committed together, so no other saver finds the lock free
        // before the record is there.
        mine.freeInTransaction();
        QVERIFY(mine.held()); // until the commit
        cn.commitTrans();
        mine.freedByCommit();
        QVERIFY(!mine.held());
        QCOMPARE(stored().toString(), QStringLiteral("No"));
        QCOMPARE(stamp(), QString());
        QCOMPARE(fx->count(QStringLiteral("PawaMaster"), QStringLiteral("strPawaName = 'Half'")), 1);

        QVERIFY(theirs.tryTake());
        const QString theirStamp = stamp();
        // Both calls must do nothing for an object that holds no lock, or they would free the one
        // theirs has just taken.
        mine.freeInTransaction(); // not held: nothing to free
        mine.freedByCommit();
        QCOMPARE(stored().toString(), QStringLiteral("Yes"));
        QCOMPARE(stamp(), theirStamp);
        theirs.release();
    }

    // A save's lock taken inside its own transaction: waited for outside it, never committed as
    // taken, freed by the save's commit or by rolling back, and a release after the rollback leaves
    // a lock another saver took meanwhile alone.
    void takenInsideTheSavesTransaction()
    {
        db::Connection& cn = objADO->CmnConection();
        // Reads through the other connection, which sees committed values alone, while cn also
        // sees its own uncommitted ones.
        const auto committed = [&] {
            return other.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_frmTest'"))
                .toString();
        };
        SaveLock mine(QStringLiteral("frmTest"));
        SaveLock theirs(QStringLiteral("frmTest"), &other);
        QVERIFY(theirs.tryTake());
        bool waitedInTransaction = false;
        QVERIFY(mine.takeWithTransaction([&](int) {
            // Collects over all the waits: one wait inside a transaction is enough to set it for
            // good.
            waitedInTransaction = waitedInTransaction || cn.inTransaction();
            theirs.release();
            return true;
        }));
        QVERIFY(!waitedInTransaction);
        QVERIFY(cn.inTransaction());
        // Inside its transaction the saver sees "Yes", while the other connection still reads the
        // "No" left by the release. The taken state is never committed, so a saver that dies here
        // leaves nothing to break.
        QCOMPARE(cn.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_frmTest'"))
                     .toString(),
            QStringLiteral("Yes"));
        QCOMPARE(committed(), QStringLiteral("No"));
        // Releasing before any commit ends the transaction too, so work not yet committed goes
        // with it.
        mine.release();
        QVERIFY(!cn.inTransaction());
        QVERIFY(!mine.held());
        QCOMPARE(stored().toString(), QStringLiteral("No"));

        QVERIFY(mine.takeWithTransaction());
        cn.execute(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Half')"));
        // The order matters: the freeing goes in before the commit, and the object is told after
        // it.
        mine.freeInTransaction();
        cn.commitTrans();
        mine.freedByCommit();
        QVERIFY(!mine.held());
        QCOMPARE(committed(), QStringLiteral("No"));
        QCOMPARE(stamp(), QString());
        QCOMPARE(fx->count(QStringLiteral("PawaMaster"), QStringLiteral("strPawaName = 'Half'")), 1);

        QVERIFY(mine.takeWithTransaction());
        // Rolled back on the connection, without telling the lock object. The row is free again,
        // so theirs can take it, and the late release by mine must then see a foreign stamp and
        // leave it.
        cn.rollbackTrans(); // the save failed
        QVERIFY(theirs.tryTake());
        const QString theirStamp = stamp();
        mine.release();
        QCOMPARE(stored().toString(), QStringLiteral("Yes"));
        QCOMPARE(stamp(), theirStamp);
        theirs.release();
    }

    void destroyedHolderFreesItsLock()
    {
        {
            // The lock goes out of scope without release(), so its destructor has to free the row.
            SaveLock theirs(QStringLiteral("frmTest"), &other);
            QVERIFY(theirs.tryTake());
        }
        QCOMPARE(stored().toString(), QStringLiteral("No"));
        // Its connection already closed: the stamp is left, but the next taker breaks it.
        auto third = std::make_unique<db::Connection>();
        third->open(fx->filePath());
        auto theirs = std::make_unique<SaveLock>(QStringLiteral("frmTest"), third.get());
        QVERIFY(theirs->tryTake());
        // Closed before the lock object is destroyed, so the destructor can no longer write "No"
        // and the row stays at "Yes".
        third->close();
        theirs.reset();
        QCOMPARE(stored().toString(), QStringLiteral("Yes"));
        SaveLock mine(QStringLiteral("frmTest"));
        // The stamp names this living process but a SaveLock that is gone, so one try breaks it.
        QVERIFY(mine.tryTake());
    }
};

TEJORA_TEST(tst_SaveLock)
#include "tst_SaveLock.moc"
