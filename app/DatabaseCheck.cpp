#include "app/DatabaseCheck.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFileInfo>

namespace DatabaseCheck {

QString damageIn(const QString& path, const QString& key)
{
    if (!QFileInfo(path).isFile())
        return QString();
    db::Connection c;
    try {
        c.open(path, key);
    } catch (const db::DbError&) {
        return QString();
    }
    try {
        return c.quickCheck();
    } catch (const db::DbError&) {
        return QString(); // busy: whoever holds it is working in it
    }
}

Background::Background(const QString& path, const QString& key)
    : m_found(std::async(std::launch::async, [path, key] { return damageIn(path, key); }))
{
}

QString Background::result() { return m_found.valid() ? m_found.get() : QString(); }

QString refusal(const QString& what, const QString& path, const QString& found)
{
    return QStringLiteral("The %1 %2 is damaged (%3). Nothing was written to it.")
        .arg(what, QDir::toNativeSeparators(path), found);
}

}
