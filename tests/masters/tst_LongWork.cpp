// A save made while another machine's long work (the year-end closing, applying new rates, a
// change of the database key) holds the company database: it waits, told what runs where, with a
// Cancel; it saves when the work ends, and Cancel writes nothing. Work left behind by a machine
// that died stops making anyone wait. The other machine is a process of its own.

#include "tests/masters/MastersFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"

#include "controls/nedo/Nedo.h"
#include "core/LongOperation.h"
#include "core/SaveLock.h"
#include "masters/frmCreateUnits.h"
#include "platform/db/Connection.h"
#include "platform/ui/TestScript.h"

#include <QDateTime>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <memory>

namespace {

// Another machine running long work until it ends or is killed.
struct LongWork {
    QProcess process;

    bool start(const QString& database, const QString& what, int holdMs)
    {
        process.start(testsupport::besideProgram(QStringLiteral("longwork_holder")), { database, what, QString::number(holdMs) });
        if (!process.waitForStarted(10000))
            return false;
        QByteArray out;
        while (!out.contains('\n') && process.waitForReadyRead(10000))
            out += process.readAllStandardOutput();
        return out.trimmed() == "running";
    }
    void kill()
    {
        process.kill(); // SIGKILL: no clean-up of any kind
        process.waitForFinished(10000);
    }
    ~LongWork()
    {
        if (process.state() != QProcess::NotRunning)
            kill();
    }
};

}

class tst_LongWork : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;
    std::unique_ptr<frmCreateUnits> form;

    QStringList units() const
    {
        QStringList out;
        for (const QVariantList& row : fx->connection().rows(QStringLiteral("SELECT strUoM FROM UoM ORDER BY strUoM")))
            out << row.value(0).toString();
        return out;
    }
    QString workRow() const
    {
        return fx->connection()
            .scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_LongOperation'"))
            .toString();
    }
    // A new unit typed into the units form, ready to be saved.
    void typeUnit(const QString& unit)
    {
        form = std::make_unique<frmCreateUnits>();
        form->show();
        form->Form_Activate();
        form->strUoM->setText(unit);
    }
    // The message of a wait for the work now named in the row (begun today).
    QString waitingText(const QString& what) const
    {
        const QDateTime since = QDateTime::fromString(workRow().section(QLatin1Char('\n'), 2, 2), Qt::ISODateWithMs);
        return what + QStringLiteral(" is running on ") + QSysInfo::machineHostName() + QStringLiteral(" since ")
            + since.toLocalTime().toString(QStringLiteral("hh:mm"))
            + QStringLiteral(". Your entry will be saved when it ends.");
    }

private slots:
    void init()
    {
        fx = std::make_unique<MastersFixture>();
        fx->execute(QStringLiteral("DELETE FROM ItemMaster"));
        fx->execute(QStringLiteral("DELETE FROM UoM"));
        // Saves give up on a plain lock sooner than in the program, so that a wait that is not
        // there shows at once.
        db::Connection::setBusyTimeoutMs(300);
        LongOperation::setPollMs(20);
    }
    void cleanup()
    {
        form.reset();
        fx.reset();
        db::Connection::setBusyTimeoutMs(db::Connection::DefaultBusyTimeoutMs);
        LongOperation::setPollMs(250);
        LongOperation::setFreeGraceMs(3 * 60 * 1000);
    }

    // The save waits through the other machine's work, showing what runs where, and saves after.
    void aSaveWaitsForAnotherMachinesLongWork()
    {
        LongWork work;
        QVERIFY(work.start(fx->filePath(), QStringLiteral("Close Current Financial Year"), 1500));
        QCOMPARE(workRow().section(QLatin1Char('\n'), 0, 1),
            QStringLiteral("Close Current Financial Year\n") + QSysInfo::machineHostName());
        const QString expected = waitingText(QStringLiteral("Close Current Financial Year"));
        ui::TestScript script;
        bool formUsable = false;
        script.setWaitResponder([&](const ui::TestScript::Wait&) {
            // Window events go on while the save waits.
            formUsable = formUsable || form->isVisible();
            return false;
        });
        typeUnit(QStringLiteral("Box"));
        form->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(script.waits().size(), 1);
        QCOMPARE(script.waits().at(0).texts.first(), expected);
        QVERIFY(!script.waits().at(0).cancelled);
        QVERIFY(formUsable);
        QCOMPARE(units(), QStringList({ "Box" }));
        QVERIFY(work.process.waitForFinished(10000));
        QCOMPARE(workRow(), QString());
    }

    // A lock held past the busy timeout with no work named (another user's slow save) is waited
    // for the same way, and the save goes through once it is let go.
    void aLastingLockIsWaitedFor()
    {
        db::Connection other;
        other.open(fx->filePath());
        other.beginTrans();
        other.execute(QStringLiteral("UPDATE Defs SET strValue = strValue WHERE strOptionName = 'LONGWORK_TEST'"));
        ui::TestScript script;
        script.setWaitResponder([&](const ui::TestScript::Wait& wait) {
            if (wait.polls == 3)
                other.commitTrans();
            return false;
        });
        typeUnit(QStringLiteral("Box"));
        form->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(script.waits().size(), 1);
        QCOMPARE(script.waits().at(0).texts.first(),
            QStringLiteral(
                "Another user is saving to the company's data. Your entry will be saved when the data is free."));
        QVERIFY(!other.inTransaction());
        QCOMPARE(units(), QStringList({ "Box" }));
    }

    // Cancel leaves the entry on the form and writes nothing; it can be saved again later.
    void cancelWritesNothing()
    {
        LongWork work;
        QVERIFY(work.start(fx->filePath(), QStringLiteral("Apply New Rates"), 1500));
        ui::TestScript script;
        script.setWaitResponder([](const ui::TestScript::Wait& wait) { return wait.polls >= 2; });
        typeUnit(QStringLiteral("Box"));
        form->cmdSave->click();
        QCOMPARE(script.waits().size(), 1);
        QVERIFY(script.waits().at(0).cancelled);
        QCOMPARE(script.shownTexts(),
            QStringList({ "Nothing was saved: the wait was cancelled. The entry is still on the form; save it again "
                          "when the other work has ended." }));
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Information!"));
        QCOMPARE(units(), QStringList());
        QCOMPARE(form->strUoM->text(), QStringLiteral("Box"));
        QCOMPARE(SaveLock(QStringLiteral("frmCreateUnits")).value(), QString()); // the save lock never taken
        QVERIFY(work.process.waitForFinished(10000));
        script.setWaitResponder({});
        form->cmdSave->click();
        QCOMPARE(units(), QStringList({ "Box" }));
        QCOMPARE(script.waits().size(), 1);
    }

    // Work whose program was killed on this machine stops making anyone wait.
    void killedWorkDoesNotBlock()
    {
        LongWork work;
        QVERIFY(work.start(fx->filePath(), QStringLiteral("Database Key change"), -1));
        work.kill();
        QVERIFY(!workRow().isEmpty());
        ui::TestScript script;
        typeUnit(QStringLiteral("Box"));
        form->cmdSave->click();
        QCOMPARE(script.waits().size(), 0);
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(units(), QStringList({ "Box" }));
        QCOMPARE(workRow(), QString());
    }

    // Another machine's row: gone after the limit by our clock, or once the database has stood
    // free of writers for the grace while the row did not change.
    void anotherMachinesLeftoverGoesStale_data()
    {
        QTest::addColumn<int>("minutesAgo");
        QTest::addColumn<bool>("waits");
        QTest::newRow("begun two hours ago") << 120 << false;
        QTest::newRow("begun now, database free") << 0 << true;
    }
    void anotherMachinesLeftoverGoesStale()
    {
        QFETCH(int, minutesAgo);
        QFETCH(bool, waits);
        SaveLock::Stamp stamp;
        stamp.host = QStringLiteral("KILN-OFFICE-2");
        stamp.machine = QStringLiteral("m2");
        stamp.boot = QStringLiteral("b2");
        stamp.pid = 4242;
        stamp.token = QStringLiteral("t2");
        const QDateTime since = QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo);
        fx->execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('IN_SESSION_LongOperation', ?)"),
            { QStringLiteral("Close Current Financial Year\nKILN-OFFICE-2\n") + since.toString(Qt::ISODateWithMs)
                + QLatin1Char('\n') + stamp.toString() });
        LongOperation::setFreeGraceMs(300);
        ui::TestScript script;
        typeUnit(QStringLiteral("Box"));
        form->cmdSave->click();
        QCOMPARE(script.waits().size(), waits ? 1 : 0);
        if (waits)
            QVERIFY(script.waits().at(0).texts.first().startsWith(
                QStringLiteral("Close Current Financial Year is running on KILN-OFFICE-2 since ")));
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(units(), QStringList({ "Box" }));
        QCOMPARE(workRow(), QString());
    }
};

TEJORA_TEST(tst_LongWork)
#include "tst_LongWork.moc"
