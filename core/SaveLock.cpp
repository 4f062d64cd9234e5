#include "core/SaveLock.h"

#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/MsgBox.h"

#include <QCoreApplication>
#include <QThread>

namespace {

int g_retryPauseMs = 2;

const QString kYes = QStringLiteral("Yes");
const QString kNo = QStringLiteral("No");

// Runs work inside an immediate transaction of its own unless the connection already has one.
template <class Work> auto inImmediateTransaction(db::Connection& cn, Work work)
{
    const bool own = !cn.inTransaction();
    if (own)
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

}

SaveLock::SaveLock(const QString& formName, db::Connection* connection)
    : m_key(keyFor(formName))
    , m_connection(connection)
{
}

QString SaveLock::keyFor(const QString& formNameOrKey)
{
    static const QString prefix = QStringLiteral("IN_SESSION_");
    return formNameOrKey.startsWith(prefix) ? formNameOrKey : prefix + formNameOrKey;
}

db::Connection& SaveLock::connection() const
{
    if (m_connection)
        return *m_connection;
    if (!objADO->CmnConection().isOpen())
        objADO->OpenConnection();
    return objADO->CmnConection();
}

bool SaveLock::tryTake()
{
    db::Connection& cn = connection();
    const bool taken = inImmediateTransaction(cn, [&] {
        const qint64 changed = cn.execute(QStringLiteral("UPDATE Defs SET strValue = ? WHERE strOptionName = ? "
                                                         "AND IFNULL(strValue, '') <> ?"),
            { kYes, m_key, kYes });
        if (changed > 0)
            return true;
        if (cn.scalar(QStringLiteral("SELECT COUNT(*) FROM Defs WHERE strOptionName = ?"), { m_key }).toInt() > 0)
            return false; // the row reads "Yes": someone holds it
        cn.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, ?)"), { m_key, kYes });
        return true;
    });
    m_held = m_held || taken;
    return taken;
}

bool SaveLock::take(const std::function<bool(int)>& waiting)
{
    if (tryTake())
        return true;
    for (int retry = 1; retry <= MaxRetries; ++retry) {
        if (waiting && !waiting(retry))
            return false;
        QCoreApplication::processEvents();
        if (g_retryPauseMs > 0)
            QThread::msleep(static_cast<unsigned long>(g_retryPauseMs));
        if (tryTake())
            return true;
    }
    ui::MsgBox::show(QStringLiteral("Unable to Save the Record."), vbOKOnly | vbCritical, QStringLiteral("Error!"));
    return false;
}

void SaveLock::release()
{
    db::Connection& cn = connection();
    inImmediateTransaction(cn, [&] {
        if (cn.execute(QStringLiteral("UPDATE Defs SET strValue = ? WHERE strOptionName = ?"), { kNo, m_key }) == 0)
            cn.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, ?)"), { m_key, kNo });
        return true;
    });
    m_held = false;
}

QString SaveLock::value() const
{
    return connection()
        .scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { m_key })
        .toString();
}

int SaveLock::retryPauseMs() { return g_retryPauseMs; }

void SaveLock::setRetryPauseMs(int ms) { g_retryPauseMs = ms < 0 ? 0 : ms; }
