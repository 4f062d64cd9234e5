/*
 * Adds Jet-style scalar functions, a FIRST aggregate and a collation to an SQLite connection, with
 * the conversion rules taken from the vb helpers. A callback that needs Qt values reads its
 * arguments through textOf, variantOf or dateOf and hands its answer back through resultText,
 * resultNumber or a direct sqlite3_result call. Work wrapped in guarded reports a thrown exception
 * as an SQL error. The scalar callbacks keep no state between calls; the aggregate keeps its state
 * in memory that SQLite provides for each group. registerJetFunctions ties it together and must
 * run on a connection before SQL there uses these names.
 */
#include "platform/db/JetFunctions.h"

#include "platform/db/SqliteSupport.h"
#include "platform/runtime/vb.h"

#include <cmath>
#include <sqlite3.h>

namespace db {

namespace {

QString textOf(sqlite3_value *v)
{
    // The text must be fetched before its length: sqlite3_value_text may convert the value to
    // UTF-8, and sqlite3_value_bytes then counts the converted bytes. SQL NULL gives a null
    // pointer and so a null QString.
    const char *t = reinterpret_cast<const char *>(sqlite3_value_text(v));
    return t ? QString::fromUtf8(t, sqlite3_value_bytes(v)) : QString();
}

bool isNull(sqlite3_value *v)
{
    return sqlite3_value_type(v) == SQLITE_NULL;
}

// A value for the vb functions: numbers as numbers, ISO dates as dates, other text as text.
QVariant variantOf(sqlite3_value *v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_value_int64(v)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_value_double(v));
    case SQLITE_TEXT: {
        const char *t = reinterpret_cast<const char *>(sqlite3_value_text(v));
        const int n = sqlite3_value_bytes(v);
        const QVariant date = sqlite::parseIso(t, n);
        if (date.isValid())
            return date;
        return QVariant(QString::fromUtf8(t, n));
    }
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char *>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default:
        return QVariant();
    }
}

// A date argument: ISO text (or a dd/MM/yyyy text); nullopt for anything else.
std::optional<QDateTime> dateOf(sqlite3_value *v)
{
    if (sqlite3_value_type(v) != SQLITE_TEXT)
        return std::nullopt;
    // variantOf has already tried the ISO forms, so its type tells them apart. A date without a
    // time counts as midnight, and text that stayed text goes to vb::parseDate.
    const QVariant iso = variantOf(v);
    if (iso.typeId() == QMetaType::QDate)
        return QDateTime(iso.toDate(), QTime(0, 0));
    if (iso.typeId() == QMetaType::QDateTime)
        return iso.toDateTime();
    return vb::parseDate(iso.toString());
}

bool hasTime(sqlite3_value *v)
{
    // A bare ISO date such as "2024-03-05" is exactly 10 bytes long, so longer text is taken to
    // carry a time.
    return sqlite3_value_type(v) == SQLITE_TEXT && sqlite3_value_bytes(v) > 10;
}

void resultText(sqlite3_context *ctx, const QString &s)
{
    const QByteArray b = s.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, which is needed because b is destroyed
    // on return.
    sqlite3_result_text(ctx, b.constData(), int(b.size()), SQLITE_TRANSIENT);
}

void resultNumber(sqlite3_context *ctx, double x)
{
    // Whole values go back as integers, so 12.0 is returned as 12. The limit lies just below 2^53,
    // up to which a double holds every whole number exactly; infinity and NaN fail the test and
    // stay doubles.
    if (std::floor(x) == x && std::fabs(x) < 9.0e15)
        sqlite3_result_int64(ctx, sqlite3_int64(x));
    else
        sqlite3_result_double(ctx, x);
}

// SQLite calls these functions from C code, through which a C++ exception must not unwind. The
// message becomes the error of the running statement instead.
template <typename F> void guarded(sqlite3_context *ctx, F &&f)
{
    try {
        f();
    } catch (const vb::Error &e) {
        const QByteArray m = e.description.toUtf8();
        sqlite3_result_error(ctx, m.constData(), int(m.size()));
    } catch (const std::exception &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void fnVal(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    switch (sqlite3_value_type(argv[0])) {
    case SQLITE_NULL:
        sqlite3_result_int64(ctx, 0);
        return;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        sqlite3_result_value(ctx, argv[0]);
        return;
    default:
        guarded(ctx, [&] { resultNumber(ctx, vb::val(textOf(argv[0]))); });
    }
}

void fnFormat(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    guarded(ctx, [&] { resultText(ctx, vb::format(variantOf(argv[0]), argc > 1 ? textOf(argv[1]) : QString())); });
}

void fnIif(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // A NULL condition counts as false, and so does text without a leading number, which SQLite
    // reads as 0.0.
    const bool truth = !isNull(argv[0]) && sqlite3_value_double(argv[0]) != 0.0;
    sqlite3_result_value(ctx, truth ? argv[1] : argv[2]);
}

void fnNz(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (!isNull(argv[0]))
        sqlite3_result_value(ctx, argv[0]);
    else if (argc > 1)
        sqlite3_result_value(ctx, argv[1]);
    else
        sqlite3_result_int64(ctx, 0);
}

// One body serves YEAR, MONTH and DAY: Part is 0 for the year, 1 for the month and anything else
// for the day. An argument that is no date gives NULL, not an error.
template <int Part> void fnDatePart(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto d = dateOf(argv[0]);
    if (!d) {
        sqlite3_result_null(ctx);
        return;
    }
    const QDate date = d->date();
    sqlite3_result_int(ctx, Part == 0 ? date.year() : Part == 1 ? date.month() : date.day());
}

void fnDateDiff(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto a = dateOf(argv[1]);
    const auto b = dateOf(argv[2]);
    if (!a || !b) {
        sqlite3_result_null(ctx);
        return;
    }
    guarded(ctx, [&] { sqlite3_result_int64(ctx, vb::dateDiff(textOf(argv[0]), *a, *b)); });
}

void fnDateAdd(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    const auto d = dateOf(argv[2]);
    if (!d || isNull(argv[1])) {
        sqlite3_result_null(ctx);
        return;
    }
    guarded(ctx, [&] {
        const QDateTime r = vb::dateAdd(textOf(argv[0]), int(sqlite3_value_int64(argv[1])), *d);
        // A date given without a time comes back without one unless the result is off midnight:
        // "2024-03-05" moved to 06:00 is returned with its time, moved to the next day as a plain
        // date.
        resultText(ctx, hasTime(argv[2]) || r.time() != QTime(0, 0) ? sqlite::isoDateTime(r) : sqlite::isoDate(r.date()));
    });
}

void fnMid(sqlite3_context *ctx, int argc, sqlite3_value **argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    guarded(ctx, [&] {
        // A missing or NULL length is passed on as -1.
        const int length = argc > 2 && !isNull(argv[2]) ? int(sqlite3_value_int64(argv[2])) : -1;
        resultText(ctx, vb::mid(textOf(argv[0]), int(sqlite3_value_int64(argv[1])), length));
    });
}

void fnInStr(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[1]) || isNull(argv[2])) {
        sqlite3_result_null(ctx);
        return;
    }
    guarded(ctx, [&] {
        sqlite3_result_int(ctx, vb::inStr(int(sqlite3_value_int64(argv[0])), textOf(argv[1]), textOf(argv[2]), true));
    });
}

void fnCDbl(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    guarded(ctx, [&] { sqlite3_result_double(ctx, vb::cdbl(variantOf(argv[0]))); });
}

void fnCLng(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    guarded(ctx, [&] { sqlite3_result_int64(ctx, vb::clng(variantOf(argv[0]))); });
}

void fnInt(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    if (isNull(argv[0])) {
        sqlite3_result_null(ctx);
        return;
    }
    // Integers are returned untouched, as a trip through double would lose digits beyond 2^53.
    // Other values are rounded down, so -2.5 gives -3.
    if (sqlite3_value_type(argv[0]) == SQLITE_INTEGER) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    guarded(ctx, [&] {
        const double x = sqlite3_value_type(argv[0]) == SQLITE_FLOAT ? sqlite3_value_double(argv[0])
                                                                     : vb::cdbl(variantOf(argv[0]));
        resultNumber(ctx, std::floor(x));
    });
}

// PAISE(x): an amount in rupees at whole paise (vb::paiseOf); a whole number, Null or a text
// that is no number comes back as it is.
void fnPaise(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    // The numeric type also looks inside text, so '12.5' is handled like the number 12.5.
    if (sqlite3_value_numeric_type(argv[0]) != SQLITE_FLOAT) {
        sqlite3_result_value(ctx, argv[0]);
        return;
    }
    sqlite3_result_double(ctx, double(vb::paiseOf(sqlite3_value_double(argv[0]))) / 100.0);
}

// SQLite zeroes this memory when a group starts, so seen begins as false. It is kept apart from
// value so that a failed copy of the first row does not let a later row take its place.
struct FirstState {
    bool seen;
    sqlite3_value *value;
};

void firstStep(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    auto *s = static_cast<FirstState *>(sqlite3_aggregate_context(ctx, sizeof(FirstState)));
    if (s && !s->seen) {
        s->seen = true;
        // The argument is valid only during this call, so a copy is kept, which firstFinal frees.
        s->value = sqlite3_value_dup(argv[0]);
    }
}

void firstFinal(sqlite3_context *ctx)
{
    // Size 0 asks for the existing state without allocating any; a group without rows gets a null
    // pointer and returns NULL.
    auto *s = static_cast<FirstState *>(sqlite3_aggregate_context(ctx, 0));
    if (s && s->seen && s->value) {
        sqlite3_result_value(ctx, s->value);
        sqlite3_value_free(s->value);
    } else {
        sqlite3_result_null(ctx);
    }
}

// Both sides are compared in upper case, so "abc" equals "ABC" and "_" sorts after the letters A
// to Z, unlike SQLite's NOCASE. An index built with this collation relies on this order and would
// have to be rebuilt if it changed.
int upperCode(void *, int n1, const void *p1, int n2, const void *p2)
{
    const QString a = QString::fromUtf8(static_cast<const char *>(p1), n1).toUpper();
    const QString b = QString::fromUtf8(static_cast<const char *>(p2), n2).toUpper();
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

}

int registerJetFunctions(sqlite3 *db)
{
    struct Def {
        const char *name;
        int args;
        void (*fn)(sqlite3_context *, int, sqlite3_value **);
    };
    const int det = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    // SQLite chooses a function by name and argument count, so an optional argument takes one row
    // per count.
    static const Def defs[] = {
        { "VAL", 1, fnVal },
        { "FORMAT", 1, fnFormat },
        { "FORMAT", 2, fnFormat },
        { "IIF", 3, fnIif },
        { "NZ", 1, fnNz },
        { "NZ", 2, fnNz },
        { "YEAR", 1, fnDatePart<0> },
        { "MONTH", 1, fnDatePart<1> },
        { "DAY", 1, fnDatePart<2> },
        { "DATEDIFF", 3, fnDateDiff },
        { "DATEADD", 3, fnDateAdd },
        { "MID", 2, fnMid },
        { "MID", 3, fnMid },
        { "INSTR", 3, fnInStr },
        { "CDBL", 1, fnCDbl },
        { "CLNG", 1, fnCLng },
        { "INT", 1, fnInt },
        { "PAISE", 1, fnPaise },
    };
    for (const Def &d : defs) {
        const int rc = sqlite3_create_function_v2(db, d.name, d.args, det, nullptr, d.fn, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return rc;
    }
    // FIRST depends on the order in which rows arrive, so it is registered without the
    // deterministic flag.
    int rc = sqlite3_create_function_v2(db, "FIRST", 1, SQLITE_UTF8, nullptr, nullptr, firstStep, firstFinal, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    return sqlite3_create_collation_v2(db, "UPPERCODE", SQLITE_UTF8, nullptr, upperCode, nullptr);
}

}
