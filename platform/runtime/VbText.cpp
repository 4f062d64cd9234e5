/*
 * Visual Basic's string functions on top of QString: searching, cutting, comparing, splitting,
 * wildcard matching and conversion to and from Windows-1252. Positions count from 1 for callers
 * and are shifted to Qt's count from 0 inside, with 0 as the answer for not found. Arguments out
 * of range raise error 5 and malformed patterns error 93. like first turns its pattern into items
 * through parseLike and then walks the text against them, while chr, asc, toAnsi and fromAnsi
 * share one code page table, so each direction mirrors the other.
 */
#include "platform/runtime/vb.h"

namespace vb {

namespace {

    // Windows-1252 bytes 0x80–0x9F; the five unassigned bytes map to the C1 controls of the same number.
    const char16_t kHigh[32] = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
        0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

    char ansiByte(char16_t u)
    {
        // Outside 0x80–0x9F the code page and Unicode agree, so the number itself is the byte; the
        // rest is looked up backwards in the table, where entry i stands for byte 0x80 + i.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            return char(u);
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u)
                return char(0x80 + i);
        return '?';
    }

    Qt::CaseSensitivity sensitivity(bool textCompare) { return textCompare ? Qt::CaseInsensitive : Qt::CaseSensitive; }

    // One parsed piece of a Like pattern. c matters for Char alone, negate and ranges for Set
    // alone. AnyRun stands for any number of characters, the other kinds for exactly one, which
    // the walk in like relies on.
    struct LikeItem {
        enum Kind { Char, AnyChar, AnyRun, Digit, Set } kind = Char;
        QChar c;
        bool negate = false;
        QList<std::pair<QChar, QChar>> ranges;

        static LikeItem of(Kind kind, QChar c = {})
        {
            LikeItem item;
            item.kind = kind;
            item.c = c;
            return item;
        }
    };

    QList<LikeItem> parseLike(const QString& pattern)
    {
        QList<LikeItem> items;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern[i];
            if (c == u'?') {
                items.append(LikeItem::of(LikeItem::AnyChar));
            } else if (c == u'*') {
                if (items.isEmpty() || items.back().kind != LikeItem::AnyRun)
                    items.append(LikeItem::of(LikeItem::AnyRun));
            } else if (c == u'#') {
                items.append(LikeItem::of(LikeItem::Digit));
            } else if (c == u'[') {
                // The first "]" closes the set, so a set cannot contain that character itself.
                const qsizetype close = pattern.indexOf(u']', i + 1);
                if (close < 0)
                    throw Error(93);
                QString body = pattern.mid(i + 1, close - i - 1);
                // Leaves i on the "]", so that the loop's own step moves past it, also when the
                // empty set is skipped.
                i = close;
                if (body.isEmpty())
                    continue; // "[]" matches nothing, taking no character
                LikeItem set = LikeItem::of(LikeItem::Set);
                if (body.startsWith(u'!')) {
                    set.negate = true;
                    body.remove(0, 1);
                }
                for (qsizetype j = 0; j < body.size(); ++j) {
                    // A hyphen makes a range only between two characters. In "[a-]" and "[-a]" it
                    // stands for itself, and a reversed range such as "[z-a]" raises error 93.
                    if (j + 2 < body.size() && body[j + 1] == u'-') {
                        if (body[j + 2] < body[j])
                            throw Error(93);
                        set.ranges.append({ body[j], body[j + 2] });
                        j += 2;
                    } else {
                        set.ranges.append({ body[j], body[j] });
                    }
                }
                items.append(set);
            } else {
                items.append(LikeItem::of(LikeItem::Char, c));
            }
        }
        return items;
    }

    bool matchesOne(const LikeItem& item, QChar c)
    {
        switch (item.kind) {
        case LikeItem::Char:
            return c == item.c;
        case LikeItem::AnyChar:
            return true;
        case LikeItem::Digit:
            return c >= u'0' && c <= u'9';
        case LikeItem::Set: {
            bool in = false;
            for (const auto& [lo, hi] : item.ranges)
                in = in || (c >= lo && c <= hi);
            // With "[!a-c]" the letter b is in the range and the set is negated, so the two are
            // equal and the match fails.
            return in != item.negate;
        }
        case LikeItem::AnyRun:
            break;
        }
        return false;
    }

} // namespace

bool like(const QString& text, const QString& pattern)
{
    // Parsing comes first, so a malformed pattern raises error 93 even when the text is empty.
    const QList<LikeItem> items = parseLike(pattern);
    // Greedy walk with the last "*" as the only backtrack point (every other item takes one character).
    qsizetype t = 0, p = 0, starP = -1, starT = 0;
    while (t < text.size()) {
        if (p < items.size() && items[p].kind == LikeItem::AnyRun) {
            // The run starts out taking no characters; its place is kept so that it can be widened
            // later.
            starP = p++;
            starT = t;
        } else if (p < items.size() && matchesOne(items[p], text[t])) {
            ++p;
            ++t;
        } else if (starP >= 0) {
            // On a mismatch the last run takes one more character and the rest of the pattern
            // starts over. "abcbd" against "*bd" fails at the first b, then matches from the
            // second one.
            p = starP + 1;
            t = ++starT;
        } else {
            return false;
        }
    }
    // Trailing runs may match nothing. Any other item left over means the text was too short, and
    // widening a run would leave even less of it.
    while (p < items.size() && items[p].kind == LikeItem::AnyRun)
        ++p;
    return p == items.size();
}

int inStr(int start, const QString& s, const QString& find, bool textCompare)
{
    if (start < 1)
        throw Error(5);
    // Empty find text may start one place past the end and then returns start itself; in an empty
    // string nothing is found, not even empty text.
    if (s.isEmpty() || start > s.size() + (find.isEmpty() ? 1 : 0))
        return 0;
    if (find.isEmpty())
        return start;
    // indexOf returns -1 when nothing is found, which the added 1 turns into 0.
    return int(s.indexOf(find, start - 1, sensitivity(textCompare))) + 1;
}

int inStr(const QString& s, const QString& find, bool textCompare) { return inStr(1, s, find, textCompare); }

int inStrRev(const QString& s, const QString& find, int start, bool textCompare)
{
    if (start == 0 || start < -1)
        throw Error(5);
    if (start == -1)
        start = int(s.size());
    if (start > s.size())
        return 0;
    if (find.isEmpty())
        return start;
    if (find.size() > start)
        return 0;
    // The match must lie wholly within the first start characters: searching "abcabc" for "bc"
    // from 5 looks at "abcab" and gives 2.
    return int(s.left(start).lastIndexOf(find, -1, sensitivity(textCompare))) + 1;
}

QString replace(const QString& s, const QString& find, const QString& with, bool textCompare)
{
    // Qt would otherwise insert the new text around every character.
    if (find.isEmpty())
        return s;
    QString out = s;
    return out.replace(find, with, sensitivity(textCompare));
}

int strComp(const QString& a, const QString& b, bool textCompare)
{
    const int c = QString::compare(a, b, sensitivity(textCompare));
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// Removes spaces only; tabs and line breaks stay, unlike with Qt's trimmed.
QString ltrim(const QString& s)
{
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    return s.mid(i);
}

QString rtrim(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && s[e - 1] == u' ')
        --e;
    return s.left(e);
}

QString trim(const QString& s) { return ltrim(rtrim(s)); }

QString ucase(const QString& s) { return s.toUpper(); }

QString properCase(const QString& s)
{
    QString out = s.toLower();
    bool wordStart = true;
    for (QChar& c : out) {
        const char16_t u = c.unicode();
        // Only white space and the null character start a new word, so "o'neil mary-ann" becomes
        // "O'neil Mary-ann".
        if (u == u' ' || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r' || u == 0) {
            wordStart = true;
        } else if (wordStart) {
            c = c.toUpper();
            wordStart = false;
        }
    }
    return out;
}

QString lcase(const QString& s) { return s.toLower(); }

QString left(const QString& s, int n)
{
    // Checked here because Qt takes a negative count to mean the whole string.
    if (n < 0)
        throw Error(5);
    return s.left(n);
}

QString right(const QString& s, int n)
{
    if (n < 0)
        throw Error(5);
    return n >= s.size() ? s : s.right(n);
}

// A length of -1 means up to the end. A start past the end gives empty text, but a start below 1
// is an error.
QString mid(const QString& s, int start, int length)
{
    if (start < 1 || length < -1)
        throw Error(5);
    if (start > s.size())
        return {};
    return length == -1 ? s.mid(start - 1) : s.mid(start - 1, length);
}

QString space(int n)
{
    if (n < 0)
        throw Error(5);
    return QString(n, u' ');
}

QString string(int n, QChar c)
{
    if (n < 0)
        throw Error(5);
    return QString(n, c);
}

QStringList split(const QString& s, const QString& delimiter, int limit, bool textCompare)
{
    if (limit == 0 || limit < -1)
        return {};
    // Empty text gives a list with no entries, not one empty entry.
    if (s.isEmpty())
        return {};
    if (delimiter.isEmpty() || limit == 1)
        return { s };
    QStringList parts;
    qsizetype from = 0;
    // One place is kept for the unsplit rest: "a,b,c" with a limit of 2 gives "a" and "b,c".
    while (limit == -1 || parts.size() < limit - 1) {
        const qsizetype at = s.indexOf(delimiter, from, sensitivity(textCompare));
        if (at < 0)
            break;
        parts << s.mid(from, at - from);
        from = at + delimiter.size();
    }
    // The rest is added even when empty, so "a," gives "a" and "".
    parts << s.mid(from);
    return parts;
}

QString join(const QStringList& parts, const QString& delimiter) { return parts.join(delimiter); }

QString chr(int code)
{
    if (code < 0 || code > 255)
        throw Error(5);
    return fromAnsi(QByteArray(1, char(code)));
}

int asc(const QString& s)
{
    if (s.isEmpty())
        throw Error(5);
    // Without the unsigned cast, bytes from 0x80 up could come out negative where char is signed.
    // A character outside the code page gives the code of "?".
    return static_cast<unsigned char>(ansiByte(s[0].unicode()));
}

QByteArray toAnsi(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only a complete pair is taken together; a lone surrogate goes through ansiByte and
        // becomes "?" as well.
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append('?'); // one "?" for the whole character
            ++i;
            continue;
        }
        out.append(ansiByte(c.unicode()));
    }
    return out;
}

QString fromAnsi(const QByteArray& bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        // The byte must be unsigned before it is compared and used as a table index, as a signed
        // char would be negative from 0x80 up.
        const auto b = static_cast<unsigned char>(ch);
        out.append(b >= 0x80 && b < 0xA0 ? QChar(kHigh[b - 0x80]) : QChar(b));
    }
    return out;
}

} // namespace vb
