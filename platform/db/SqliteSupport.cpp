/*
 * Carries values between Qt and SQLite and turns a failed call into a thrown DbError. bind and
 * column are the two directions, and they are not exact mirrors: a date goes in as ISO text and
 * comes back from column as plain text, which a caller wanting a date hands to parseIso. Failures
 * end in fail, which asks diskFault first for a cause in words and otherwise takes the engine's
 * message. No state is kept between calls.
 */
#include "platform/db/SqliteSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sqlite3.h>
#include <unistd.h>

namespace db::sqlite {

QString diskFault(sqlite3* db, int code)
{
    // A database in memory or a temporary one has an empty file name: there is no folder to test,
    // so the engine's own text is left to stand.
    const char* file = db ? sqlite3_db_filename(db, "main") : nullptr;
    if (!file || !*file)
        return QString();
    const QString path = QFile::decodeName(file);
    const QString folder = QFileInfo(path).absolutePath();
    // Extended codes keep the primary code in their low byte: SQLITE_READONLY_DIRECTORY is 1544,
    // and 1544 & 0xff gives 8, SQLITE_READONLY.
    const int primary = code & 0xff;
    if (primary == SQLITE_FULL)
        return QStringLiteral("The disk is full: the database %1 cannot be written.")
            .arg(QDir::toNativeSeparators(path));
    // The engine writes a journal beside the database before it changes it, so a folder that
    // cannot be written stops every change of a database that opened well.
    if ((primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY)
        && ::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return QStringLiteral("The folder %1 cannot be written, so the database %2 in it cannot be changed. Ask the "
                              "administrator for the right to write in that folder.")
            .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(path));
    return QString();
}

QString isoDate(const QDate &d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString isoDateTime(const QDateTime &dt)
{
    // Fractions of a second are dropped: 10:15:30.750 is stored as 10:15:30.
    return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void bind(sqlite3_stmt *stmt, int index, const QVariant &value)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt, index);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            // The column then holds an integer, so column() gives back -1 as a number, not a bool.
            rc = sqlite3_bind_int64(stmt, index, value.toBool() ? -1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            // A value above the signed 64-bit range keeps its bits and is read back as a negative
            // number.
            rc = sqlite3_bind_int64(stmt, index, static_cast<sqlite3_int64>(value.toULongLong()));
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, value.toDouble());
            break;
        case QMetaType::QDate: {
            const QByteArray t = isoDate(value.toDate()).toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy during the call; t is gone at the
            // end of this case, well before the statement is stepped.
            rc = sqlite3_bind_text(stmt, index, t.constData(), t.size(), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime: {
            const QByteArray t = isoDateTime(value.toDateTime()).toUtf8();
            rc = sqlite3_bind_text(stmt, index, t.constData(), t.size(), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = value.toByteArray();
            rc = sqlite3_bind_blob(stmt, index, b.constData(), b.size(), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QString s = value.toString();
            // The length is counted in bytes, not characters: "abc" passes 6.
            rc = sqlite3_bind_text16(stmt, index, s.utf16(), int(s.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
            break;
        }
        }
    }
    if (rc != SQLITE_OK)
        fail(sqlite3_db_handle(stmt), rc, QStringLiteral("Binding parameter %1").arg(index));
}

QVariant column(sqlite3_stmt *stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT: {
        const char *t = reinterpret_cast<const char *>(sqlite3_column_text(stmt, i));
        return QVariant(QString::fromUtf8(t, sqlite3_column_bytes(stmt, i)));
    }
    case SQLITE_BLOB: {
        const char *b = static_cast<const char *>(sqlite3_column_blob(stmt, i));
        return QVariant(QByteArray(b, sqlite3_column_bytes(stmt, i)));
    }
    default:
        return QVariant();
    }
}

void fail(sqlite3 *db, int rc, const QString &context)
{
    // The connection's last extended code is finer than rc but may belong to another call. It is
    // taken when both share the primary code: rc 19 with 787 (a foreign key) gives 787, while rc
    // 19 with an extended code of another family stays 19.
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    const int code = (extended & 0xff) == (rc & 0xff) ? extended : rc;
    QString text = diskFault(db, code);
    if (text.isEmpty())
        text = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (!context.isEmpty())
        text = context + QStringLiteral(": ") + text;
    throw DbError(DbError::kindFor(code), code, text);
}

static inline int digits(const char *p, int n)
{
    // A sign or a blank is no digit here, so "-1" and " 1" give -1 and the whole text is refused.
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

QVariant parseIso(const char *t, int n)
{
    if (n != 10 && n != 19)
        return QVariant();
    // The length test above makes the fixed positions valid: up to 9 for a date, up to 18 with a
    // time.
    if (t[4] != '-' || t[7] != '-')
        return QVariant();
    const int y = digits(t, 4), m = digits(t + 5, 2), d = digits(t + 8, 2);
    if (y < 0 || m < 0 || d < 0)
        return QVariant();
    // QDate knows the calendar, so 2023-02-30 passes the digit tests and is refused here.
    const QDate date(y, m, d);
    if (!date.isValid())
        return QVariant();
    if (n == 10)
        return QVariant(date);
    if (t[10] != ' ' || t[13] != ':' || t[16] != ':')
        return QVariant();
    const int h = digits(t + 11, 2), mi = digits(t + 14, 2), s = digits(t + 17, 2);
    if (h < 0 || mi < 0 || s < 0 || h > 23 || mi > 59 || s > 59)
        return QVariant();
    return QVariant(QDateTime(date, QTime(h, mi, s)));
}

QVariant parseIso(const QString &text)
{
    // Both canonical forms are plain ASCII, so each of their characters becomes one byte and the
    // fixed positions hold.
    const QByteArray b = text.toLatin1();
    return parseIso(b.constData(), int(b.size()));
}

}
