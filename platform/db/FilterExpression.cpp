/*
 * Holds filters as trees of nodes, writes them as criterion text and tests rows against them. A
 * tree comes either from the static builders or from the Parser, which reads the text by recursive
 * descent and calls the same builders, so both routes give the same nodes. Nodes do not change
 * once built, so joined expressions share their operands' trees. An expression without a node
 * matches every row, and the joining operators keep such operands out of the tree. Rows are tested
 * by walking the tree and fetching field values through the caller's function.
 */
#include "platform/db/FilterExpression.h"

#include "platform/db/DbError.h"
#include "platform/db/SqliteSupport.h"
#include "platform/runtime/vb.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace db {

// One step of the tree. And and Or use only left and right; the other operations name a field and
// use value, values (AnyOf) or the compiled pattern (Like).
struct FilterExpression::Node {
    explicit Node(Op o, const QString &f = QString(), const QVariant &v = QVariant())
        : op(o)
        , field(f)
        , value(v)
    {
    }

    Op op = Always;
    QString field;
    QVariant value;
    QVariantList values;
    std::shared_ptr<const Node> left, right;
    QRegularExpression like;
};

namespace {

// Being noreturn, it lets factor() end in this call without returning a value.
[[noreturn]] void syntaxError(const QString &text, const QString &why)
{
    throw DbError(DbError::Other, 0, QStringLiteral("Filter \"%1\": %2").arg(text, why));
}

bool isNumber(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

bool isDate(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}

QDateTime asDateTime(const QVariant &v)
{
    return v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
}

// -1, 0, 1; or 2 when the two cannot be compared (never matches).
int compare(const QVariant &a, const QVariant &b)
{
    // One number is enough to compare as numbers when the other side reads as one: 12 against the
    // text '012' gives 0. If the text is no number, the pair falls through to the date or text
    // comparison.
    if (isNumber(a) || isNumber(b)) {
        bool okA = true, okB = true;
        const double x = isNumber(a) ? a.toDouble() : a.toString().trimmed().toDouble(&okA);
        const double y = isNumber(b) ? b.toDouble() : b.toString().trimmed().toDouble(&okB);
        if (okA && okB)
            return x < y ? -1 : x > y ? 1 : 0;
    }
    if (isDate(a) || isDate(b)) {
        QVariant da = a, dbv = b;
        if (!isDate(da))
            da = sqlite::parseIso(da.toString());
        if (!isDate(dbv))
            dbv = sqlite::parseIso(dbv.toString());
        // The ISO reading failed for one side, so its original text goes through vb::parseDate,
        // while a side that was a date from the start is used as it is.
        if (!isDate(da) || !isDate(dbv)) {
            const auto pa = isDate(a) ? std::optional<QDateTime>(asDateTime(a)) : vb::parseDate(a.toString());
            const auto pb = isDate(b) ? std::optional<QDateTime>(asDateTime(b)) : vb::parseDate(b.toString());
            if (!pa || !pb)
                return 2;
            return *pa < *pb ? -1 : *pb < *pa ? 1 : 0;
        }
        // A day counts as its midnight. A field holding 15/04/2024 10:30 is therefore greater than
        // #15/04/2024#, and neither = nor <= that day matches it.
        const QDateTime x = asDateTime(da), y = asDateTime(dbv);
        return x < y ? -1 : y < x ? 1 : 0;
    }
    const int c = QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
    // Reduced to the sign because QString::compare promises no particular size: a raw 2 would be
    // taken for "cannot be compared".
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Wildcards work at any position, and other characters are escaped. The anchors make the pattern
// cover the whole text: 'AB*' becomes ^AB.*$, which matches "abacus" but not "cab". The dot also
// matches line breaks, so * spans several lines of text.
QRegularExpression likePattern(const QString &pattern)
{
    QString rx = QStringLiteral("^");
    for (QChar c : pattern) {
        if (c == QLatin1Char('*') || c == QLatin1Char('%'))
            rx += QStringLiteral(".*");
        else if (c == QLatin1Char('?') || c == QLatin1Char('_'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    rx += QLatin1Char('$');
    return QRegularExpression(rx, QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

// Writes a value in the form Parser::value() reads: text in single quotes with inner ones doubled
// (O'Brien becomes 'O''Brien'), dates day first between # signs.
QString literal(const QVariant &v)
{
    if (v.isNull())
        return QStringLiteral("Null");
    if (v.typeId() == QMetaType::QDate)
        return QLatin1Char('#') + v.toDate().toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('#');
    if (v.typeId() == QMetaType::QDateTime)
        return QLatin1Char('#') + v.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QLatin1Char('#');
    if (isNumber(v))
        return v.typeId() == QMetaType::Double ? vb::cstr(v.toDouble()) : QString::number(v.toLongLong());
    QString s = v.toString();
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// Names other than plain ASCII words are put in brackets, as [Party Name]; without them
// fieldName() would stop at the blank.
QString fieldText(const QString &f)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(f).hasMatch() ? f : QLatin1Char('[') + f + QLatin1Char(']');
}

// ------------------------------------------------------------------ parser

class Parser {
public:
    explicit Parser(const QString &text)
        : m_text(text)
    {
    }

    FilterExpression parse()
    {
        FilterExpression e = orExpr();
        skipBlanks();
        // Text left over is an error; otherwise "a = 1 b = 2" would pass as just "a = 1".
        if (m_pos < m_text.size())
            syntaxError(m_text, QStringLiteral("unexpected text at \"%1\"").arg(m_text.mid(m_pos)));
        return e;
    }

private:
    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    // Matches a whole word only, so "Or" is not found at the start of "Order". On failure the
    // position has moved past blanks at most, and the caller can try the next word.
    bool keyword(const char *word)
    {
        skipBlanks();
        const QLatin1String w(word);
        if (m_text.mid(m_pos, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        const int end = m_pos + int(w.size());
        if (end < m_text.size() && (m_text.at(end).isLetterOrNumber() || m_text.at(end) == QLatin1Char('_')))
            return false;
        m_pos = end;
        return true;
    }

    // Unlike keyword(), looks at nothing after the match, so a caller must try longer symbols
    // before their own beginnings.
    bool symbol(const char *s)
    {
        skipBlanks();
        const QLatin1String w(s);
        if (m_text.mid(m_pos, w.size()) != w)
            return false;
        m_pos += int(w.size());
        return true;
    }

    // Takes whole And chains as its operands, which makes And bind tighter: "a = 1 Or b = 2 And c
    // = 3" is read as a = 1 Or (b = 2 And c = 3).
    FilterExpression orExpr()
    {
        FilterExpression e = andExpr();
        while (keyword("Or"))
            e = e || andExpr();
        return e;
    }

    FilterExpression andExpr()
    {
        FilterExpression e = factor();
        while (keyword("And"))
            e = e && factor();
        return e;
    }

    // Reads a bracketed expression, starting again at orExpr(), or one field with its test. The
    // field name comes first in each test, so the operator is looked for only after it.
    FilterExpression factor()
    {
        if (symbol("(")) {
            FilterExpression e = orExpr();
            if (!symbol(")"))
                syntaxError(m_text, QStringLiteral("missing \")\""));
            return e;
        }
        const QString f = fieldName();
        if (keyword("Is")) {
            const bool negate = keyword("Not");
            if (!keyword("Null"))
                syntaxError(m_text, QStringLiteral("Null expected after Is"));
            return negate ? FilterExpression::isNotNull(f) : FilterExpression::isNull(f);
        }
        if (keyword("Like")) {
            const QVariant v = value();
            return FilterExpression::like(f, v.toString());
        }
        if (keyword("In")) {
            if (!symbol("("))
                syntaxError(m_text, QStringLiteral("\"(\" expected after In"));
            QVariantList values;
            // At least one value is required: for "In ()" value() meets the closing bracket and
            // throws.
            do
                values.append(value());
            while (symbol(","));
            if (!symbol(")"))
                syntaxError(m_text, QStringLiteral("missing \")\""));
            return FilterExpression::anyOf(f, values);
        }
        // The two-character operators come first. Were "<" tried before "<=", "a <= 5" would leave
        // "= 5" for value(), which would throw.
        static const char *ops[] = { "<=", ">=", "<>", "=", "<", ">" };
        for (const char *op : ops) {
            if (symbol(op)) {
                const QVariant v = value();
                const QString o = QString::fromLatin1(op);
                if (v.isNull() && o == QLatin1String("="))
                    return FilterExpression::isNull(f);
                if (v.isNull() && o == QLatin1String("<>"))
                    return FilterExpression::isNotNull(f);
                return FilterExpression::compare(f, o, v);
            }
        }
        syntaxError(m_text, QStringLiteral("operator expected after %1").arg(f));
    }

    QString fieldName()
    {
        skipBlanks();
        // A bracketed name runs to the first "]" and is taken as written, blanks included.
        if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('[')) {
            const int end = m_text.indexOf(QLatin1Char(']'), m_pos);
            if (end < 0)
                syntaxError(m_text, QStringLiteral("missing \"]\""));
            const QString f = m_text.mid(m_pos + 1, end - m_pos - 1);
            m_pos = end + 1;
            return f;
        }
        const int start = m_pos;
        while (m_pos < m_text.size() && (m_text.at(m_pos).isLetterOrNumber() || m_text.at(m_pos) == QLatin1Char('_')))
            ++m_pos;
        if (m_pos == start)
            syntaxError(m_text, QStringLiteral("field name expected"));
        return m_text.mid(start, m_pos - start);
    }

    QVariant value()
    {
        skipBlanks();
        if (m_pos >= m_text.size())
            syntaxError(m_text, QStringLiteral("value expected"));
        const QChar c = m_text.at(m_pos);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString out;
            ++m_pos;
            while (true) {
                if (m_pos >= m_text.size())
                    syntaxError(m_text, QStringLiteral("unclosed text"));
                const QChar d = m_text.at(m_pos++);
                if (d == c) {
                    // Inside quoted text a doubled quote stands for one: in 'O''Brien' the second
                    // quote is followed by a third, so one is added and both are passed over. The
                    // other kind of quote is an ordinary character, as in "it's".
                    if (m_pos < m_text.size() && m_text.at(m_pos) == c) {
                        out += c;
                        ++m_pos;
                        continue;
                    }
                    break;
                }
                out += d;
            }
            return out;
        }
        if (c == QLatin1Char('#')) {
            const int end = m_text.indexOf(QLatin1Char('#'), m_pos + 1);
            if (end < 0)
                syntaxError(m_text, QStringLiteral("unclosed date"));
            const QString t = m_text.mid(m_pos + 1, end - m_pos - 1).trimmed();
            m_pos = end + 1;
            // The ISO form is tried before the day-first reading, so #2024-04-15# and #15/04/2024#
            // can both be written.
            const QVariant iso = sqlite::parseIso(t);
            if (iso.isValid())
                return iso;
            // Dates in criteria are written day first, as everywhere in this program.
            const auto d = vb::parseDate(t);
            if (!d)
                syntaxError(m_text, QStringLiteral("\"%1\" is not a date").arg(t));
            // A time of midnight gives a plain day. This changes no comparison, since compare()
            // puts a day at midnight anyway.
            return d->time() == QTime(0, 0) ? QVariant(d->date()) : QVariant(*d);
        }
        if (keyword("Null"))
            return QVariant();
        if (keyword("True"))
            return QVariant(qlonglong(-1));
        if (keyword("False"))
            return QVariant(qlonglong(0));
        // The view begins at the current position, so ^ anchors the number there. Characters after
        // the number are left for the caller, and parse() rejects them if nothing else takes them.
        static const QRegularExpression number(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?"));
        const auto m = number.match(QStringView(m_text).mid(m_pos));
        if (!m.hasMatch())
            syntaxError(m_text, QStringLiteral("value expected at \"%1\"").arg(m_text.mid(m_pos)));
        m_pos += int(m.capturedLength());
        const QString t = m.captured(0);
        bool ok = false;
        // Whole numbers stay qlonglong. "1.5", "1e3" and digits beyond the 64-bit range fail here
        // and become double, so 1e3 gives 1000.0.
        const qlonglong i = t.toLongLong(&ok);
        if (ok)
            return i;
        return t.toDouble();
    }

    QString m_text;
    int m_pos = 0;
};

}

FilterExpression::FilterExpression() = default;

// The node is const from here on, which is what allows copies of an expression, and larger
// expressions built from it, to point to the same tree.
FilterExpression::FilterExpression(Node &&node)
    : m_node(std::make_shared<const Node>(std::move(node)))
{
}

FilterExpression FilterExpression::compare(const QString &field, Op op, const QVariant &value)
{
    // Equality with Null becomes a Null test, because evaluate() rejects a Null field before it
    // compares: kept as Equal, the node could not match the very rows meant.
    if (value.isNull() && (op == Equal || op == NotEqual))
        return op == Equal ? isNull(field) : isNotNull(field);
    // Like has to go through like(), which compiles the pattern that evaluate() matches with.
    if (op == Like)
        return like(field, value.toString());
    return FilterExpression(Node(op, field, value));
}

// The operator may have blanks around it. An unknown one throws rather than giving a filter that
// matches too much or too little.
FilterExpression FilterExpression::compare(const QString &field, const QString &op, const QVariant &value)
{
    const QString o = op.trimmed();
    if (o == QLatin1String("="))
        return compare(field, Equal, value);
    if (o == QLatin1String("<>"))
        return compare(field, NotEqual, value);
    if (o == QLatin1String("<"))
        return compare(field, Less, value);
    if (o == QLatin1String("<="))
        return compare(field, LessEqual, value);
    if (o == QLatin1String(">"))
        return compare(field, Greater, value);
    if (o == QLatin1String(">="))
        return compare(field, GreaterEqual, value);
    if (o.compare(QLatin1String("Like"), Qt::CaseInsensitive) == 0)
        return like(field, value.toString());
    throw DbError(DbError::Other, 0, QStringLiteral("Unknown comparison \"%1\"").arg(op));
}

FilterExpression FilterExpression::isNull(const QString &field)
{
    return FilterExpression(Node(IsNull, field));
}

FilterExpression FilterExpression::isNotNull(const QString &field)
{
    return FilterExpression(Node(IsNotNull, field));
}

FilterExpression FilterExpression::like(const QString &field, const QString &pattern)
{
    Node n(Like, field, pattern);
    // Compiled once here and not for each row tested; value keeps the pattern as written for
    // toString().
    n.like = likePattern(pattern);
    return FilterExpression(std::move(n));
}

FilterExpression FilterExpression::contains(const QString &field, const QString &text)
{
    // The value "*text*" serves toString() only. Matching uses the expression below, which is
    // unanchored and fully escaped, so a * or % within the text is looked for literally. An empty
    // text matches any field that is not Null.
    Node n(Like, field, QString(QLatin1Char('*') + text + QLatin1Char('*')));
    n.like = QRegularExpression(QRegularExpression::escape(text),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    return FilterExpression(std::move(n));
}

// An empty list matches no row, and a row whose field is Null does not match even if the list
// holds a Null.
FilterExpression FilterExpression::anyOf(const QString &field, const QVariantList &values)
{
    Node n(AnyOf, field);
    n.values = values;
    return FilterExpression(std::move(n));
}

FilterExpression FilterExpression::operator&&(const FilterExpression &other) const
{
    // An empty side adds no condition, so the other is returned alone. This also keeps And nodes
    // from having a missing child, which nodeText() and evaluate() would dereference unchecked.
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    Node n(And);
    n.left = m_node;
    n.right = other.m_node;
    return FilterExpression(std::move(n));
}

FilterExpression FilterExpression::operator||(const FilterExpression &other) const
{
    // An empty side already matches every row, so the whole does too. Returning the other side, as
    // && does, would wrongly narrow the filter.
    if (isEmpty() || other.isEmpty())
        return FilterExpression();
    Node n(Or);
    n.left = m_node;
    n.right = other.m_node;
    return FilterExpression(std::move(n));
}

FilterExpression FilterExpression::parse(const QString &text)
{
    // Blank text means no filter; the parser itself would throw, expecting a field name.
    if (text.trimmed().isEmpty())
        return FilterExpression();
    return Parser(text).parse();
}

bool FilterExpression::isEmpty() const
{
    return !m_node;
}

// Brackets go around a join that lies inside another, never around the outermost. Thus (a = 1 Or a
// = 2) And b > 0 keeps its meaning when parsed again, and three conditions joined by And come out
// as (a = 1 And b = 2) And c = 3.
static QString nodeText(const FilterExpression::Node *n, bool nested)
{
    switch (n->op) {
    case FilterExpression::And:
    case FilterExpression::Or: {
        const QString s = nodeText(n->left.get(), true) + (n->op == FilterExpression::And ? QStringLiteral(" And ") : QStringLiteral(" Or "))
            + nodeText(n->right.get(), true);
        return nested ? QLatin1Char('(') + s + QLatin1Char(')') : s;
    }
    case FilterExpression::IsNull:
        return fieldText(n->field) + QStringLiteral(" = Null");
    case FilterExpression::IsNotNull:
        return fieldText(n->field) + QStringLiteral(" <> Null");
    case FilterExpression::Like:
        return fieldText(n->field) + QStringLiteral(" Like ") + literal(n->value);
    // Written as equalities joined by Or, not as In: the values 1 and 2 for a give "a = 1 Or a =
    // 2", with brackets when nested. A single value needs none.
    case FilterExpression::AnyOf: {
        QStringList parts;
        for (const QVariant &v : n->values)
            parts.append(fieldText(n->field) + QStringLiteral(" = ") + literal(v));
        const QString s = parts.join(QStringLiteral(" Or "));
        return nested && parts.size() > 1 ? QLatin1Char('(') + s + QLatin1Char(')') : s;
    }
    case FilterExpression::Always:
        return QString();
    default: {
        // Indexed by the Op value, so the order must follow the first six entries of the enum,
        // Equal (0) to GreaterEqual (5).
        static const char *ops[] = { "=", "<>", "<", "<=", ">", ">=" };
        return fieldText(n->field) + QLatin1Char(' ') + QLatin1String(ops[n->op]) + QLatin1Char(' ') + literal(n->value);
    }
    }
}

QString FilterExpression::toString() const
{
    return m_node ? nodeText(m_node.get(), false) : QString();
}

// Goes through the tree from left to right and keeps the first spelling of a name that recurs in
// another case. Joins have no field and add nothing themselves.
static void collectFields(const FilterExpression::Node *n, QStringList &out)
{
    if (!n)
        return;
    if (!n->field.isEmpty() && !out.contains(n->field, Qt::CaseInsensitive))
        out.append(n->field);
    collectFields(n->left.get(), out);
    collectFields(n->right.get(), out);
}

QStringList FilterExpression::fieldNames() const
{
    QStringList out;
    collectFields(m_node.get(), out);
    return out;
}

static bool evaluate(const FilterExpression::Node *n, const std::function<QVariant(const QString &)> &valueOf)
{
    // Joins are settled first, as they have no field to fetch. The right side is skipped when the
    // left decides, so an unknown field there raises no error for that row.
    switch (n->op) {
    case FilterExpression::Always:
        return true;
    case FilterExpression::And:
        return evaluate(n->left.get(), valueOf) && evaluate(n->right.get(), valueOf);
    case FilterExpression::Or:
        return evaluate(n->left.get(), valueOf) || evaluate(n->right.get(), valueOf);
    default:
        break;
    }
    const QVariant v = valueOf(n->field);
    switch (n->op) {
    case FilterExpression::IsNull:
        return v.isNull();
    case FilterExpression::IsNotNull:
        return !v.isNull();
    case FilterExpression::Like:
        if (v.isNull())
            return false;
        // Values other than text are converted by vb::cstr first, since the pattern can only be
        // matched against text.
        return n->like.match(v.typeId() == QMetaType::QString ? v.toString() : vb::cstr(v)).hasMatch();
    case FilterExpression::AnyOf:
        if (v.isNull())
            return false;
        for (const QVariant &x : n->values)
            if (compare(v, x) == 0)
                return true;
        return false;
    default:
        break;
    }
    // A Null field fails all six comparisons, <> included: a row with a Null is not matched by "a
    // <> 5".
    if (v.isNull())
        return false;
    const int c = compare(v, n->value);
    // Must come before the switch: 2 is both non-zero and positive, so <>, > and >= would match
    // values that cannot be compared.
    if (c == 2)
        return false;
    switch (n->op) {
    case FilterExpression::Equal:
        return c == 0;
    case FilterExpression::NotEqual:
        return c != 0;
    case FilterExpression::Less:
        return c < 0;
    case FilterExpression::LessEqual:
        return c <= 0;
    case FilterExpression::Greater:
        return c > 0;
    case FilterExpression::GreaterEqual:
        return c >= 0;
    default:
        return false;
    }
}

bool FilterExpression::matches(const std::function<QVariant(const QString &)> &valueOf) const
{
    // Without a node the answer is true and valueOf is not called.
    return !m_node || evaluate(m_node.get(), valueOf);
}

}
