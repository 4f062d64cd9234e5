#include "core/LongOperation.h"

#include "core/SaveLock.h"
#include "core/UnchangedWatch.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/WaitDialog.h"

#include <QCoreApplication>
#include <QSet>
#include <QSysInfo>
#include <QThread>
#include <QUuid>
#include <functional>

const QString LongOperation::Key = QStringLiteral("IN_SESSION_LongOperation");

namespace {

int g_staleAfterMs = 60 * 60 * 1000;
int g_freeGraceMs = 3 * 60 * 1000;
int g_pollMs = 250;

constexpr int kBusy = 5; // SQLITE_BUSY
// Reads of the row while waiting give up quickly: the window must stay responsive.
constexpr int kQuickMs = 100;

// Tokens of the work this process runs now.
QSet<QString>& liveTokens()
{
    static QSet<QString> tokens;
    return tokens;
}

// Since when the database has been seen free of writers with this row unchanged.
UnchangedWatch& freeWatch()
{
    static UnchangedWatch w;
    return w;
}

// The connection's busy timeout shortened while in scope.
struct QuickReads {
    db::Connection& cn;
    explicit QuickReads(db::Connection& c)
        : cn(c)
    {
        cn.setBusyTimeout(kQuickMs);
    }
    ~QuickReads() { cn.setBusyTimeout(db::Connection::busyTimeoutMs()); }
};

void writeRow(db::Connection& cn, const QString& value)
{
    if (cn.execute(
            QStringLiteral("UPDATE Defs SET strValue = ? WHERE strOptionName = ?"), { value, LongOperation::Key })
        == 0)
        cn.execute(
            QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, ?)"), { LongOperation::Key, value });
}

// Clears the row only while it still reads `value` (nobody began other work meanwhile).
void clearRow(db::Connection& cn, const QString& value)
{
    cn.execute(
        QStringLiteral("DELETE FROM Defs WHERE strOptionName = ? AND strValue = ?"), { LongOperation::Key, value });
}

// Runs work in a short write transaction of its own, committed at once.
void inShortTransaction(db::Connection& cn, const std::function<void()>& work)
{
    cn.beginImmediate();
    try {
        work();
        cn.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            cn.execute(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
}

void clearStale(db::Connection& cn, const QString& value)
{
    try {
        QuickReads quick(cn);
        if (!cn.inTransaction())
            clearRow(cn, value);
    } catch (const db::DbError&) {
        // Busy: the next look clears it.
    }
}

bool isBusy(const db::DbError& e) { return (e.sqliteCode & 0xff) == kBusy || (e.sqliteCode & 0xff) == 6; }

// True when a writer could begin now; nothing is written.
bool writable(db::Connection& cn)
{
    QuickReads quick(cn);
    try {
        cn.execute(QStringLiteral("BEGIN IMMEDIATE"));
        cn.execute(QStringLiteral("ROLLBACK"));
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

QString shownTime(const QDateTime& at)
{
    const QDateTime local = at.toLocalTime();
    if (local.date() == QDate::currentDate())
        return local.toString(QStringLiteral("hh:mm"));
    return local.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
}

bool g_waiting = false;

bool waitForWriter(db::Connection& cn, bool busy)
{
    // One wait at a time, and only where a window can show it; elsewhere the old way.
    if (g_waiting || !QCoreApplication::instance()
        || QThread::currentThread() != QCoreApplication::instance()->thread())
        return !busy;
    const std::optional<LongOperation::Running> work = LongOperation::running(cn);
    // Before beginning, only known long work is waited for here; a lock of someone's short
    // commit is waited for by the busy timeout, and comes back here only if it lasts.
    if (!busy && !work)
        return true;
    g_waiting = true;
    struct Reset {
        ~Reset() { g_waiting = false; }
    } reset;
    QString known = work ? LongOperation::waitingText(*work) : QString();
    const QString anyone = QStringLiteral(
        "Another user is saving to the company's data. Your entry will be saved when the data is free.");
    auto poll = [&](QString& text) {
        bool locked = false;
        const std::optional<LongOperation::Running> now = LongOperation::running(cn, &locked);
        if (now) {
            known = LongOperation::waitingText(*now);
            text = known;
            return false;
        }
        if (locked) {
            text = known.isEmpty() ? anyone : known;
            return false;
        }
        return writable(cn);
    };
    QString text = known.isEmpty() ? anyone : known;
    if (ui::WaitDialog::run(QStringLiteral("Please wait"), text, poll, g_pollMs))
        return true;
    throw db::DbError(db::DbError::WaitCancelled, kBusy,
        QStringLiteral("Nothing was saved: the wait was cancelled. The entry is still on the form; save it again "
                       "when the other work has ended."));
}

}

// ---------------------------------------------------------------------------------------------

LongOperation::LongOperation(const QString& what, db::Connection* connection)
    : m_what(what)
    , m_connection(connection)
{
    if (!m_connection) {
        objADO->OpenConnection();
        m_connection = &objADO->CmnConection();
    }
    begin(*m_connection);
    // Changes stay in memory until the commit: the database stays readable for others.
    try {
        m_connection->execute(QStringLiteral("PRAGMA cache_spill = OFF"));
    } catch (const db::DbError&) {
    }
}

LongOperation::LongOperation(const QString& what, const QStringList& files, const QStringList& keys)
    : m_what(what)
    , m_files(files)
    , m_keys(keys)
{
    for (const QString& file : files) {
        db::Connection cn;
        try {
            cn.open(file, keys.value(0));
        } catch (const db::DbError&) {
            continue; // a file the work itself will refuse
        }
        if (cn.tableExists(QStringLiteral("Defs")))
            begin(cn);
    }
}

LongOperation::~LongOperation()
{
    try {
        end();
    } catch (...) {
        // Left behind, the row goes stale once this work's token is gone.
    }
    liveTokens().remove(m_token);
}

void LongOperation::begin(db::Connection& cn)
{
    if (m_token.isEmpty()) {
        m_token = QUuid::createUuid().toString(QUuid::WithoutBraces);
        QString machine = QSysInfo::machineHostName();
        m_value = m_what + QLatin1Char('\n') + machine.replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n')
            + QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs) + QLatin1Char('\n')
            + SaveLock::Stamp::ofThisProcess(m_token).toString();
        liveTokens().insert(m_token);
    }
    // Waits first while another machine's long work runs.
    inShortTransaction(cn, [&] { writeRow(cn, m_value); });
    m_running = true;
}

void LongOperation::clear(db::Connection& cn)
{
    inShortTransaction(cn, [&] { clearRow(cn, m_value); });
}

void LongOperation::end()
{
    if (!m_running)
        return;
    m_running = false;
    // The token stays live until the row is cleared: up to then the row is this work's own.
    struct Forget {
        QString token;
        ~Forget() { liveTokens().remove(token); }
    } forget { m_token };
    if (m_connection) {
        if (!m_connection->isOpen() || m_connection->inTransaction())
            return;
        try {
            m_connection->execute(QStringLiteral("PRAGMA cache_spill = ON"));
        } catch (const db::DbError&) {
        }
        clear(*m_connection);
        return;
    }
    for (const QString& file : std::as_const(m_files)) {
        for (const QString& key : std::as_const(m_keys)) {
            db::Connection cn;
            try {
                cn.open(file, key);
            } catch (const db::DbError&) {
                continue; // not this key
            }
            if (cn.tableExists(QStringLiteral("Defs")))
                clear(cn);
            break;
        }
    }
}

std::optional<LongOperation::Running> LongOperation::running(db::Connection& cn, bool* unreadable)
{
    if (unreadable)
        *unreadable = false;
    QString value;
    {
        QuickReads quick(cn);
        try {
            value = cn.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { Key }).toString();
        } catch (const db::DbError& e) {
            if (unreadable)
                *unreadable = isBusy(e);
            return std::nullopt; // busy, or a database without the row's table
        }
    }
    if (value.isEmpty())
        return std::nullopt;
    const QStringList parts = value.split(QLatin1Char('\n'));
    Running work;
    work.what = parts.value(0);
    work.machine = parts.value(1);
    work.since = QDateTime::fromString(parts.value(2), Qt::ISODateWithMs);
    work.value = value;
    SaveLock::Stamp stamp;
    const bool stamped = SaveLock::Stamp::parse(parts.value(3), stamp);
    bool stale = false;
    if (stamped && stamp.isThisProcess())
        return liveTokens().contains(stamp.token) ? std::nullopt : (clearStale(cn, value), std::nullopt);
    if (stamped && stamp.processGoneFromThisMachine())
        stale = true;
    else if (!work.since.isValid() || work.since.msecsTo(QDateTime::currentDateTimeUtc()) > g_staleAfterMs)
        stale = true;
    else if (!stamped || !stamp.sameMachineAsThis()) {
        // Another machine's work holds the database nearly throughout: free for a while, it is gone.
        if (!writable(cn))
            freeWatch().forget();
        else if (freeWatch().unchangedFor(value, g_freeGraceMs))
            stale = true;
    }
    if (stale) {
        clearStale(cn, value);
        return std::nullopt;
    }
    return work;
}

QString LongOperation::waitingText(const Running& work)
{
    return QStringLiteral("%1 is running on %2 since %3. Your entry will be saved when it ends.")
        .arg(work.what, work.machine.isEmpty() ? QStringLiteral("another machine") : work.machine,
            work.since.isValid() ? shownTime(work.since) : QStringLiteral("a while"));
}

void LongOperation::installWaiting()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    db::Connection::setWriteWaiter(waitForWriter);
}

int LongOperation::staleAfterMs() { return g_staleAfterMs; }

void LongOperation::setStaleAfterMs(int ms) { g_staleAfterMs = ms; }

int LongOperation::freeGraceMs() { return g_freeGraceMs; }

void LongOperation::setFreeGraceMs(int ms) { g_freeGraceMs = ms; }

int LongOperation::pollMs() { return g_pollMs; }

void LongOperation::setPollMs(int ms) { g_pollMs = ms < 1 ? 1 : ms; }
