/*
 * Sorts SQLite's extended result codes into the error kinds, names those kinds, and builds the
 * exception that carries them.
 */
#include "platform/db/DbError.h"

#include <sqlite3.h>

namespace db {

// The UTF-8 bytes are kept as a member because what() hands out a pointer into them, which must
// outlive the call.
DbError::DbError(Kind kind_, int sqliteCode_, const QString &message_)
    : kind(kind_)
    , sqliteCode(sqliteCode_)
    , message(message_)
    , m_what(message_.toUtf8())
{
}

DbError::Kind DbError::kindFor(int extendedCode)
{
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return DuplicateKey;
    case SQLITE_CONSTRAINT_FOREIGNKEY:
        return RelatedRecords;
    case SQLITE_CONSTRAINT_NOTNULL:
        return RequiredValueMissing;
    // A plain SQLITE_CONSTRAINT without its extended part lands here too, so callers must pass the
    // extended code.
    default:
        return Other;
    }
}

QString DbError::kindName(Kind kind)
{
    switch (kind) {
    case DuplicateKey:
        return QStringLiteral("DuplicateKey");
    case RelatedRecords:
        return QStringLiteral("RelatedRecords");
    case MissingRelated:
        return QStringLiteral("MissingRelated");
    case RowGone:
        return QStringLiteral("RowGone");
    case RequiredValueMissing:
        return QStringLiteral("RequiredValueMissing");
    case WaitCancelled:
        return QStringLiteral("WaitCancelled");
    case CompanyChanged:
        return QStringLiteral("CompanyChanged");
    case Other:
        break;
    }
    return QStringLiteral("Other");
}

}
