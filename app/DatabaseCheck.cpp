/*
 * Finds out whether a database file is fit to be opened for writing, and words the refusal when it
 * is not. damageIn looks at the file itself, then its pages, then the tables it should hold, and
 * stops at the first finding; Background does the same on another thread. An empty string means
 * that nothing was found, which includes a file that could not be checked.
 */
#include "app/DatabaseCheck.h"

#include "app/Startup.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace DatabaseCheck {

QStringList configTables() { return { QStringLiteral("Users") }; }

QStringList localTables() { return { QStringLiteral("Defs") }; }

QStringList companyTables() { return { QStringLiteral("Defs"), QStringLiteral("Ac_FinancialYear") }; }

QString unfitFile(const QString& path)
{
    // lstat describes the link itself, where stat would follow it and judge the target. A missing
    // file gives no finding.
    struct stat st;
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QString();
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("it is a link to another file");
    if (S_ISREG(st.st_mode) && st.st_size == 0)
        return QStringLiteral("the file is empty");
    return QString();
}

QString damageIn(const QString& path, const QString& key, const QStringList& tables)
{
    if (const QString unfit = unfitFile(path); !unfit.isEmpty())
        return unfit;
    if (!QFileInfo(path).isFile())
        return QString();
    db::Connection c;
    try {
        c.open(path, key);
    } catch (const db::DbError&) {
        return QString();
    }
    try {
        if (const QString found = c.quickCheck(); !found.isEmpty())
            return found;
        // Sound, but none of ours: the opening would build a new, empty one in it.
        for (const QString& table : tables) {
            if (c.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = ? "
                                        "COLLATE NOCASE"),
                     { table })
                    .toInt()
                == 0)
                return QStringLiteral("it holds no database of %1").arg(Startup::productName());
        }
        return QString();
    } catch (const db::DbError&) {
        return QString(); // busy: whoever holds it is working in it
    }
}

// The lambda holds copies of the arguments, so the thread does not depend on how long the caller's
// strings live.
Background::Background(const QString& path, const QString& key, const QStringList& tables)
    : m_found(std::async(std::launch::async, [path, key, tables] { return damageIn(path, key, tables); }))
{
}

// get() uses the future up: the finding is handed out once, and a later call returns an empty
// string.
QString Background::result() { return m_found.valid() ? m_found.get() : QString(); }

QString refusal(const QString& what, const QString& path, const QString& found)
{
    return QStringLiteral("The %1 %2 is damaged (%3). Nothing was written to it.")
        .arg(what, QDir::toNativeSeparators(path), found);
}

}
