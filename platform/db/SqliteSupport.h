#pragma once
// Small helpers over the sqlite3 C API shared by the connection and the recordsets:
// binding QVariants, reading columns, turning result codes into DbError, ISO dates.

#include "platform/db/DbError.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace db::sqlite {

// Binds a value: null → NULL, bool → -1/0, integers, doubles, QDate → "YYYY-MM-DD",
// QDateTime → "YYYY-MM-DD HH:MM:SS", QByteArray → blob, anything else as text.
void bind(sqlite3_stmt *stmt, int index, const QVariant &value);

// The column's value by its storage class (no date conversion).
QVariant column(sqlite3_stmt *stmt, int index);

// For a fault of the disk under db's database, its cause in words: a full disk, or a folder
// that cannot be written; empty for any other code.
QString diskFault(sqlite3* db, int code);

// Throws DbError for rc (a failed call on db), with `context` before the engine's text (or the
// words of diskFault).
[[noreturn]] void fail(sqlite3 *db, int rc, const QString &context = {});
inline void check(sqlite3 *db, int rc, const QString &context = {})
{
    if (rc != 0 && rc != 100 && rc != 101) // SQLITE_OK, SQLITE_ROW, SQLITE_DONE
        fail(db, rc, context);
}

QString isoDate(const QDate &d);
QString isoDateTime(const QDateTime &dt);
// Canonical ISO forms only ("YYYY-MM-DD", "YYYY-MM-DD HH:MM:SS"), so a value read and
// written back is the same text. Null QVariant when the text is neither.
QVariant parseIso(const char *text, int length);
QVariant parseIso(const QString &text);

}
