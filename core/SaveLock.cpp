#include "core/SaveLock.h"

#include "core/BalanceRefresh.h"
#include "core/UnchangedWatch.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/MsgBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace {

int g_retryPauseMs = 2;
int g_leaseMs = SaveLock::DefaultLeaseMs;

// A lease that ran out this long ago by our clock is gone whatever the two clocks say.
constexpr qint64 kClockSkewMs = 5 * 60 * 1000;

const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");
const QString kStampVersion = QStringLiteral("1");

// Tokens of the locks this process holds now: a stamp of this process whose token is missing
// here belongs to a SaveLock that ended without freeing its lock.
QSet<QString>& liveTokens()
{
    static QSet<QString> tokens;
    return tokens;
}

// What a taker last saw of a held lock (value and stamp) and since when, per lock key.
QHash<QString, UnchangedWatch>& sightings()
{
    static QHash<QString, UnchangedWatch> map;
    return map;
}

// True when the same lock state has been seen for a whole lease without a change.
bool unchangedForALease(const QString& key, const QString& seen)
{
    return sightings()[key.toLower()].unchangedFor(seen, g_leaseMs);
}

QString field(QString text) { return text.replace(QLatin1Char(';'), QLatin1Char('_')); }

// Start time of a process in clock ticks after boot ("" when unknown): tells a process from a
// later one that got the same id.
QString processStartOf(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = f.readAll();
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return {};
    // Fields after the command name start with the third (state); the start time is the 22nd.
    const QList<QByteArray> rest = stat.mid(close + 2).split(' ');
    return rest.size() > 19 ? QString::fromLatin1(rest.at(19)) : QString();
}

bool processRuns(qint64 pid, const QString& start)
{
    if (pid <= 0)
        return false;
    if (QFile::exists(QStringLiteral("/proc/self/stat"))) {
        const QString now = processStartOf(pid);
        if (now.isEmpty())
            return false;
        return start.isEmpty() || now == start;
    }
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

const SaveLock::Stamp& thisProcess()
{
    static const SaveLock::Stamp me = [] {
        SaveLock::Stamp s;
        s.host = field(QSysInfo::machineHostName());
        s.machine = field(QString::fromLatin1(QSysInfo::machineUniqueId()));
        s.boot = field(QString::fromLatin1(QSysInfo::bootUniqueId()));
        s.pid = QCoreApplication::applicationPid();
        s.processStart = processStartOf(s.pid);
        return s;
    }();
    return me;
}

// Runs work inside an immediate transaction of its own unless the connection already has one.
// It waits for another user's long work as a save does, unless told not to (freeing the lock
// and renewing its lease only hold it briefly, and a failure leaves a stamp that goes stale).
template <class Work> auto inImmediateTransaction(db::Connection& cn, Work work, bool wait = true)
{
    const bool own = !cn.inTransaction();
    if (own && wait)
        cn.beginImmediate();
    else if (own)
        cn.execute(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        auto result = work();
        if (own)
            cn.execute(QStringLiteral("COMMIT"));
        return result;
    } catch (...) {
        if (own) {
            try {
                cn.execute(QStringLiteral("ROLLBACK"));
            } catch (...) {
            }
        }
        throw;
    }
}

QVariant readRow(db::Connection& cn, const QString& key)
{
    return cn.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { key });
}

bool rowExists(db::Connection& cn, const QString& key)
{
    return cn.scalar(QStringLiteral("SELECT COUNT(*) FROM Defs WHERE strOptionName = ?"), { key }).toInt() > 0;
}

void writeRow(db::Connection& cn, const QString& key, const QString& value)
{
    if (cn.execute(QStringLiteral("UPDATE Defs SET strValue = ? WHERE strOptionName = ?"), { value, key }) == 0)
        cn.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, ?)"), { key, value });
}

}

// ---------------------------------------------------------------------------------------------
// Stamp

QString SaveLock::Stamp::toString() const
{
    return QStringList(
        { kStampVersion, host, machine, boot, QString::number(pid), processStart, token, QString::number(leaseEnd) })
        .join(QLatin1Char(';'));
}

bool SaveLock::Stamp::parse(const QString& text, Stamp& out)
{
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.size() != 8 || parts[0] != kStampVersion)
        return false;
    bool pidOk = false;
    bool leaseOk = false;
    Stamp s;
    s.host = parts[1];
    s.machine = parts[2];
    s.boot = parts[3];
    s.pid = parts[4].toLongLong(&pidOk);
    s.processStart = parts[5];
    s.token = parts[6];
    s.leaseEnd = parts[7].toLongLong(&leaseOk);
    if (!pidOk || !leaseOk || s.token.isEmpty())
        return false;
    out = s;
    return true;
}

SaveLock::Stamp SaveLock::Stamp::ofThisProcess(const QString& token)
{
    Stamp s = thisProcess();
    s.token = token;
    s.leaseEnd = QDateTime::currentMSecsSinceEpoch() + g_leaseMs;
    return s;
}

bool SaveLock::Stamp::sameMachineAsThis() const
{
    return host == thisProcess().host && machine == thisProcess().machine;
}

bool SaveLock::Stamp::processGoneFromThisMachine() const
{
    if (!sameMachineAsThis())
        return false;
    if (boot != thisProcess().boot)
        return true;
    return !isThisProcess() && !processRuns(pid, processStart);
}

bool SaveLock::Stamp::isThisProcess() const
{
    return sameMachineAsThis() && boot == thisProcess().boot && pid == thisProcess().pid
        && processStart == thisProcess().processStart;
}

// ---------------------------------------------------------------------------------------------
// SaveLock

SaveLock::SaveLock(const QString& formName, db::Connection* connection)
    : m_key(keyFor(formName))
    , m_holderKey(holderKeyFor(m_key))
    , m_connection(connection)
{
}

SaveLock::~SaveLock()
{
    stopRenewing();
    if (!m_held)
        return;
    Stamp mine;
    if (Stamp::parse(m_stamp, mine))
        liveTokens().remove(mine.token);
    try {
        const bool open = m_connection ? m_connection->isOpen() : (objADO.exists() && objADO->CmnConection().isOpen());
        if (open)
            release();
    } catch (...) {
        // The next taker finds the stamp of an ended holder and breaks it.
    }
}

QString SaveLock::keyFor(const QString& formNameOrKey)
{
    static const QString prefix = QStringLiteral("IN_SESSION_");
    return formNameOrKey.startsWith(prefix) ? formNameOrKey : prefix + formNameOrKey;
}

QString SaveLock::holderKeyFor(const QString& key) { return key + QStringLiteral("#Holder"); }

db::Connection& SaveLock::connection() const
{
    if (m_connection)
        return *m_connection;
    if (!objADO->CmnConection().isOpen())
        objADO->OpenConnection();
    return objADO->CmnConection();
}

bool SaveLock::holderIsGone(const QString& stampText, bool lockedWithoutStamp) const
{
    const QString seen = kYes + QLatin1Char('\n') + stampText;
    Stamp s;
    if (lockedWithoutStamp || !Stamp::parse(stampText, s))
        return unchangedForALease(m_key, seen); // a holder that does not stamp: judged by time alone
    if (s.sameMachineAsThis()) {
        if (s.boot != thisProcess().boot)
            return true; // the machine restarted since
        if (s.pid == thisProcess().pid && s.processStart == thisProcess().processStart)
            return !liveTokens().contains(s.token); // this process: alive while its SaveLock is
        if (!processRuns(s.pid, s.processStart))
            return true;
    }
    if (s.leaseEnd + kClockSkewMs < QDateTime::currentMSecsSinceEpoch())
        return true;
    return unchangedForALease(m_key, seen);
}

bool SaveLock::tryTake()
{
    db::Connection& cn = connection();
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString mine = Stamp::ofThisProcess(token).toString();
    const bool taken = inImmediateTransaction(cn, [&] {
        const QVariant value = readRow(cn, m_key);
        if (value.toString() != kYes) {
            if (cn.execute(QStringLiteral("UPDATE Defs SET strValue = ? WHERE strOptionName = ? "
                                          "AND IFNULL(strValue, '') <> ?"),
                    { kYes, m_key, kYes })
                == 0)
                cn.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, ?)"), { m_key, kYes });
            writeRow(cn, m_holderKey, mine);
            return true;
        }
        const bool stampRow = rowExists(cn, m_holderKey);
        const QString stampText = readRow(cn, m_holderKey).toString();
        if (!holderIsGone(stampText, stampText.isEmpty()))
            return false;
        // Break the lock of a holder that is gone: only if its stamp is still the one judged.
        if (!stampRow) {
            cn.execute(
                QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, ?)"), { m_holderKey, mine });
            return true;
        }
        return cn.execute(QStringLiteral("UPDATE Defs SET strValue = ? WHERE strOptionName = ? "
                                         "AND IFNULL(strValue, '') = ?"),
                   { mine, m_holderKey, stampText })
            == 1;
    });
    if (taken) {
        // A second take by a holder does not happen (a held lock is not taken), but keep the
        // older token from staying live.
        Stamp old;
        if (m_held && Stamp::parse(m_stamp, old))
            liveTokens().remove(old.token);
        m_held = true;
        m_freeing = false;
        m_stamp = mine;
        liveTokens().insert(token);
        sightings().remove(m_key.toLower());
        startRenewing();
    }
    return taken;
}

bool SaveLock::take(const std::function<bool(int)>& waiting)
{
    return attempts([this] { return tryTake(); }, waiting);
}

bool SaveLock::takeWithTransaction(const std::function<bool(int)>& waiting)
{
    return attempts(
        [this] {
            db::Connection& cn = connection();
            cn.beginTrans();
            bool taken = false;
            try {
                // The lock's rows are no ledger's movement: the balance refresh does not read them.
                BalanceRefresh::QuietWrites quiet;
                taken = tryTake();
            } catch (...) {
                cn.rollbackTrans();
                throw;
            }
            if (!taken) {
                // Waiting happens outside the transaction, so the holder can finish its save.
                cn.rollbackTrans();
                return false;
            }
            m_inTransaction = true;
            m_takenAt = cn.changeCounter();
            return true;
        },
        waiting);
}

bool SaveLock::attempts(const std::function<bool()>& once, const std::function<bool(int)>& waiting)
{
    if (once())
        return true;
    for (int retry = 1; retry <= MaxRetries; ++retry) {
        if (waiting && !waiting(retry))
            return false;
        QCoreApplication::processEvents();
        if (g_retryPauseMs > 0)
            QThread::msleep(static_cast<unsigned long>(g_retryPauseMs));
        if (once())
            return true;
    }
    ui::MsgBox::show(QStringLiteral("Unable to Save the Record."), vbOKOnly | vbCritical, QStringLiteral("Error!"));
    return false;
}

void SaveLock::release()
{
    m_freeing = false;
    if (!m_held) {
        forceRelease();
        return;
    }
    db::Connection& cn = connection();
    if (m_inTransaction && cn.changeCounter() == m_takenAt) {
        // Never committed: rolling the transaction back (if the save has not) frees it. The row
        // then says "No" as after any save, unless another saver has taken it meanwhile.
        cn.rollbackIfOpen();
        forget();
        inImmediateTransaction(
            cn,
            [&] {
                if (cn.execute(QStringLiteral("UPDATE Defs SET strValue = ? WHERE strOptionName = ? "
                                              "AND IFNULL(strValue, '') <> ?"),
                        { kNo, m_key, kYes })
                    == 0
                    && !rowExists(cn, m_key))
                    cn.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, ?)"), { m_key, kNo });
                return true;
            },
            false);
        return;
    }
    inImmediateTransaction(
        cn,
        [&] {
            freeRows(cn);
            return true;
        },
        false);
    forget();
}

// Still ours (nobody broke it and took it meanwhile): the rows say free.
void SaveLock::freeRows(db::Connection& cn)
{
    if (cn.execute(QStringLiteral("UPDATE Defs SET strValue = '' WHERE strOptionName = ? AND strValue = ?"),
            { m_holderKey, m_stamp })
        == 1)
        writeRow(cn, m_key, kNo);
}

// The lock is no longer this holder's.
void SaveLock::forget()
{
    stopRenewing();
    Stamp mine;
    if (Stamp::parse(m_stamp, mine))
        liveTokens().remove(mine.token);
    m_held = false;
    m_inTransaction = false;
    m_stamp.clear();
}

void SaveLock::freeInTransaction()
{
    if (!m_held)
        return;
    db::Connection& cn = connection();
    if (!cn.inTransaction())
        return;
    BalanceRefresh::QuietWrites quiet;
    freeRows(cn);
    m_freeing = true;
    m_freeingAt = cn.changeCounter();
}

void SaveLock::freedByCommit()
{
    if (!m_freeing)
        return;
    m_freeing = false;
    // A rolled back transaction freed nothing: the lock stays for release().
    db::Connection& cn = connection();
    if (!cn.inTransaction() && cn.changeCounter() != m_freeingAt)
        forget();
}

void SaveLock::forceRelease()
{
    m_freeing = false;
    db::Connection& cn = connection();
    inImmediateTransaction(
        cn,
        [&] {
            writeRow(cn, m_key, kNo);
            cn.execute(QStringLiteral("UPDATE Defs SET strValue = '' WHERE strOptionName = ?"), { m_holderKey });
            return true;
        },
        false);
    stopRenewing();
    Stamp mine;
    if (m_held && Stamp::parse(m_stamp, mine))
        liveTokens().remove(mine.token);
    m_held = false;
    m_inTransaction = false;
    m_stamp.clear();
}

void SaveLock::renew()
{
    if (!m_held)
        return;
    try {
        db::Connection& cn = connection();
        // Inside a write transaction of the save no peer can break the lock anyway.
        if (cn.inTransaction())
            return;
        Stamp s;
        if (!Stamp::parse(m_stamp, s))
            return;
        s.leaseEnd = QDateTime::currentMSecsSinceEpoch() + g_leaseMs;
        const QString renewed = s.toString();
        const bool still = inImmediateTransaction(
            cn,
            [&] {
                return cn.execute(
                           QStringLiteral("UPDATE Defs SET strValue = ? WHERE strOptionName = ? AND strValue = ?"),
                           { renewed, m_holderKey, m_stamp })
                    == 1;
            },
            false);
        if (still) {
            m_stamp = renewed;
        } else {
            // Freed by the message button or broken meanwhile: nothing of ours to keep.
            stopRenewing();
            liveTokens().remove(s.token);
            m_held = false;
            m_stamp.clear();
        }
    } catch (...) {
        // Busy or closed: the next tick tries again.
    }
}

void SaveLock::startRenewing()
{
    if (!QCoreApplication::instance())
        return;
    if (!m_renewal) {
        m_renewal = std::make_unique<QTimer>();
        QObject::connect(m_renewal.get(), &QTimer::timeout, [this] { renew(); });
    }
    m_renewal->start(qMax(1, g_leaseMs / 3));
}

void SaveLock::stopRenewing()
{
    if (m_renewal)
        m_renewal->stop();
}

QString SaveLock::value() const { return readRow(connection(), m_key).toString(); }

QString SaveLock::holder() const { return readRow(connection(), m_holderKey).toString(); }

int SaveLock::retryPauseMs() { return g_retryPauseMs; }

void SaveLock::setRetryPauseMs(int ms) { g_retryPauseMs = ms < 0 ? 0 : ms; }

int SaveLock::leaseMs() { return g_leaseMs; }

void SaveLock::setLeaseMs(int ms) { g_leaseMs = ms < 1 ? 1 : ms; }
