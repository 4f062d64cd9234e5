/*
 * Turns a value and a VB format pattern into text. format chooses a route by the value's type,
 * compile reads the pattern into token lists and keeps them per thread, and formatNumber or
 * formatDate then walks those tokens. The two sides cross over: a date under a number pattern
 * becomes its serial number, and a number under a date pattern is read as one. Some date tokens go
 * back through compile while an outer pattern is still in use, which is why compiled patterns are
 * held by shared pointer.
 */
#include "platform/runtime/VbDecimal.h"
#include "platform/runtime/vb.h"

#include <QHash>
#include <cmath>
#include <memory>

namespace vb {

namespace {

    // ------------------------------------------------------------------------------- pattern scanning

    QStringList splitSections(const QString& pattern)
    {
        // Quotes and backslashes stay in the sections, because the parsers that follow must still
        // see them to know what is literal. A ";" that is quoted or escaped does not split:
        // 0.00;"a;b" gives two sections. There is always at least one section, so callers may take
        // the first without a check.
        QStringList sections;
        QString current;
        bool quoted = false;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern[i];
            if (quoted) {
                quoted = c != u'"';
            } else if (c == u'"') {
                quoted = true;
            } else if (c == u'\\' && i + 1 < pattern.size()) {
                current += c;
                current += pattern[++i];
                continue;
            } else if (c == u';') {
                sections << current;
                current.clear();
                continue;
            }
            current += c;
        }
        sections << current;
        return sections;
    }

    bool isDatePattern(const QString& pattern)
    {
        // One digit placeholder outside quotes makes the whole pattern numeric, whatever letters
        // it has: "dd/mm/yyyy" is a date, but "#,##0 days" is a number. Quoted and escaped
        // characters count for neither side.
        bool quoted = false, digits = false, dates = false;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QChar c = pattern[i];
            if (quoted) {
                quoted = c != u'"';
                continue;
            }
            if (c == u'"') {
                quoted = true;
            } else if (c == u'\\') {
                ++i;
            } else if (c == u'0' || c == u'#') {
                digits = true;
            } else {
                const QChar l = c.toLower();
                // An "a" counts only as the start of an AM/PM mark; any other "a" is plain text.
                if (QStringView(u"dmyhnswq").contains(l))
                    dates = true;
                else if (l == u'a'
                    && (pattern.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0
                        || pattern.mid(i, 3).compare(u"a/p", Qt::CaseInsensitive) == 0))
                    dates = true;
            }
        }
        return dates && !digits;
    }

    // ------------------------------------------------------------------------------------ numbers

    struct NumberToken {
        // Only a Literal uses the text; the other kinds say everything by themselves.
        enum Kind { Literal, Zero, Hash, Point } kind;
        QString text;
    };

    struct NumberPattern {
        QList<NumberToken> integer;
        QList<NumberToken> fraction; // after the decimal point (the point itself opens it)
        bool hasPoint = false;
        // Set by a comma with integer placeholders on both sides, as in "#,##0".
        bool grouping = false;
        int scale = 0; // thousands the value is divided by
        bool percent = false;
        // The number of "0" and "#" after the point. detail::fixed is asked for exactly this many
        // fraction digits, so walking the fraction tokens cannot run past them.
        int decimals = 0;
        int integerPlaces = 0;
    };

    // Reads one section from left to right, with target pointing at the list being filled; the
    // first point switches it from the integer to the fraction tokens. A comma's meaning is known
    // only later: another integer placeholder turns it into grouping, otherwise it scales.
    // "#,##0," does both, so 1234567 is divided to 1234.567 and shows as "1,235".
    NumberPattern parseNumberPattern(const QString& section)
    {
        NumberPattern p;
        QList<NumberToken>* target = &p.integer;
        int pendingCommas = 0; // commas seen after the last integer placeholder
        // Neighbouring literal characters are joined into one token.
        auto literal = [&](const QString& t) {
            if (!target->isEmpty() && target->back().kind == NumberToken::Literal)
                target->back().text += t;
            else
                target->append(NumberToken { NumberToken::Literal, t });
        };
        for (qsizetype i = 0; i < section.size(); ++i) {
            const QChar c = section[i];
            if (c == u'"') {
                const qsizetype end = section.indexOf(u'"', i + 1);
                // A quote left open makes the rest of the section literal.
                const qsizetype stop = end < 0 ? section.size() : end;
                literal(section.mid(i + 1, stop - i - 1));
                i = stop;
            } else if (c == u'\\') {
                if (i + 1 < section.size())
                    literal(QString(section[++i]));
            } else if (c == u'0' || c == u'#') {
                if (target == &p.integer) {
                    // Commas ahead of the first integer placeholder have no effect: they are
                    // forgotten here without turning grouping on.
                    if (pendingCommas > 0 && p.integerPlaces > 0)
                        p.grouping = true;
                    pendingCommas = 0;
                    ++p.integerPlaces;
                } else {
                    ++p.decimals;
                }
                target->append(NumberToken { c == u'0' ? NumberToken::Zero : NumberToken::Hash, {} });
            } else if (c == u'.' && !p.hasPoint) {
                p.hasPoint = true;
                target = &p.fraction;
                target->append(NumberToken { NumberToken::Point, {} });
            } else if (c == u',') {
                // Commas after the point are dropped.
                if (target == &p.integer)
                    ++pendingCommas;
            } else if (c == u'%') {
                // The sign is printed where it stands, while the flag multiplies by 100 once,
                // however many signs there are.
                p.percent = true;
                literal(QStringLiteral("%"));
            } else {
                literal(QString(c));
            }
        }
        // Commas after the last integer placeholder divide by a thousand each.
        if (p.integerPlaces > 0)
            p.scale = pendingCommas;
        return p;
    }

    // Applied before rounding, so the decimals count on the value shown: 0.256 under "0.0%"
    // becomes 25.6 and prints "25.6%".
    double scaled(double absValue, const NumberPattern& p)
    {
        double v = absValue;
        if (p.percent)
            v *= 100;
        for (int i = 0; i < p.scale; ++i)
            v /= 1000;
        return v;
    }

    // Lays the rounded digits over the placeholders, right-aligned in the integer part and
    // left-aligned in the fraction. p and f must belong together: f.fraction needs at least
    // p.decimals digits.
    QString renderNumber(const NumberPattern& p, const detail::Fixed& f)
    {
        const QByteArray& digits = f.integer;
        const int n = int(digits.size());
        const int k = p.integerPlaces;
        QString out;
        // pos counts from the units digit, which is 0. Beyond the number's own digits a "0" place
        // prints a zero and a "#" place prints nothing, its comma included. The comma follows a
        // digit whose pos is a multiple of three, so 42 under "0,000" gives "0,042".
        auto emitDigit = [&](int pos, bool forced) {
            QChar ch;
            if (pos < n)
                ch = QChar(digits[n - 1 - pos]);
            else if (forced)
                ch = u'0';
            else
                return;
            out += ch;
            if (p.grouping && pos > 0 && pos % 3 == 0)
                out += u',';
        };

        int placeholder = 0;
        for (const NumberToken& t : p.integer) {
            if (t.kind == NumberToken::Literal) {
                out += t.text;
                continue;
            }
            const int pos = k - 1 - placeholder;
            // Digits beyond the placeholders are not lost: the first placeholder prints them ahead
            // of its own. 1234567 under "#,##0" has four places, so "1,23" comes out here and the
            // places add "4,567". Literals before the first placeholder thus stay in front of the
            // whole number, and later ones keep their distance from the units.
            if (placeholder == 0)
                for (int q = n - 1; q > pos; --q)
                    emitDigit(q, false);
            emitDigit(pos, t.kind == NumberToken::Zero);
            ++placeholder;
        }
        if (k == 0 && p.decimals > 0) // ".00" still shows the whole part
            for (int q = n - 1; q >= 0; --q)
                emitDigit(q, false);

        // '#' places after the point show only up to the last significant digit.
        int lastShown = -1, index = 0;
        for (const NumberToken& t : p.fraction) {
            if (t.kind == NumberToken::Zero || t.kind == NumberToken::Hash) {
                if (t.kind == NumberToken::Zero || f.fraction[index] != '0')
                    lastShown = index;
                ++index;
            }
        }
        index = 0;
        for (const NumberToken& t : p.fraction) {
            switch (t.kind) {
            case NumberToken::Literal:
                out += t.text;
                break;
            case NumberToken::Point:
                out += u'.';
                break;
            default:
                if (index <= lastShown)
                    out += QChar(f.fraction[index]);
                ++index;
            }
        }
        return out;
    }

    // "positive;negative;zero": an absent or empty negative section means the positive one with "-",
    // an absent or empty zero section the positive one.
    struct NumberSections {
        NumberPattern positive;
        std::optional<NumberPattern> negative;
        std::optional<NumberPattern> zero;
    };

    // Sections after the third are ignored. Empty ones are left unset, which lets formatNumber
    // tell "not given" from a section that holds only literal text.
    NumberSections compileNumber(const QString& pattern)
    {
        const QStringList sections = splitSections(pattern);
        NumberSections n;
        n.positive = parseNumberPattern(sections[0]);
        if (sections.size() >= 2 && !sections[1].isEmpty())
            n.negative = parseNumberPattern(sections[1]);
        if (sections.size() >= 3 && !sections[2].isEmpty())
            n.zero = parseNumberPattern(sections[2]);
        return n;
    }

    // Expects the absolute value, since the sign is the business of formatNumber; ties are rounded
    // away from zero.
    QString renderAbs(double absValue, const NumberPattern& p)
    {
        return renderNumber(p, detail::fixed(scaled(absValue, p), p.decimals, false));
    }

    // Chooses the section by the value before rounding: 0.001 under a "0.00" positive section
    // prints "0.00" and does not take the zero section. Only negatives are tested again after
    // rounding.
    QString formatNumber(double x, const NumberSections& n)
    {
        // NaN fails every comparison below and would fall through to the negative branch, so it is
        // dealt with first.
        if (std::isnan(x) || std::isinf(x))
            return cstr(x);
        if (x == 0)
            return renderAbs(0, n.zero ? *n.zero : n.positive);
        if (x > 0)
            return renderAbs(x, n.positive);
        const double a = -x;
        // The rounding test uses the section that would really be shown, as its decimals and scale
        // may differ from the positive one's.
        const NumberPattern& negative = n.negative ? *n.negative : n.positive;
        // A negative that rounds to nothing shows no minus sign ("0.00", never "-0.00").
        if (detail::fixed(scaled(a, negative), negative.decimals, false).isZero())
            return renderAbs(a, n.positive);
        // A negative section brings its own sign: -5 under "0.00;(0.00)" gives "(5.00)". Otherwise
        // the minus goes ahead of everything, literals included, so "$0.00" gives "-$5.00".
        return n.negative ? renderAbs(a, negative) : QStringLiteral("-") + renderAbs(a, n.positive);
    }

    // -------------------------------------------------------------------------------------- dates

    struct DateToken {
        // Month and Month2 are provisional until the end of parseDatePattern, which may turn them
        // into Minute and Minute2.
        enum Kind {
            Literal,
            Day,
            Day2,
            DayAbbr,
            DayName,
            ShortDate,
            LongDate,
            Month,
            Month2,
            MonthAbbr,
            MonthName,
            Minute,
            Minute2,
            Year2,
            Year4,
            DayOfYear,
            Hour,
            Hour2,
            Second,
            Second2,
            WeekDay,
            Week,
            Quarter,
            AmPm,
            GeneralDate
        } kind;
        QString text; // literal text, or the AM/PM style as written
    };

    // Works in two passes: the first cuts the pattern into tokens by runs of the same letter, the
    // second settles which "m" are minutes, which needs the tokens on both sides.
    QList<DateToken> parseDatePattern(const QString& pattern)
    {
        QList<DateToken> tokens;
        auto literal = [&](const QString& t) {
            if (!tokens.isEmpty() && tokens.back().kind == DateToken::Literal)
                tokens.back().text += t;
            else
                tokens.append(DateToken { DateToken::Literal, t });
        };
        // The length of the run of one letter from i on, without regard to case. Each case below
        // takes at most the longest form it knows, and what is left starts a new token: "yyy"
        // becomes a two-digit year followed by the day of the year.
        auto run = [&](qsizetype i) {
            const QChar l = pattern[i].toLower();
            qsizetype r = 0;
            while (i + r < pattern.size() && pattern[i + r].toLower() == l)
                ++r;
            return int(r);
        };
        for (qsizetype i = 0; i < pattern.size();) {
            const QChar c = pattern[i];
            const QChar l = c.toLower();
            if (c == u'"') {
                const qsizetype end = pattern.indexOf(u'"', i + 1);
                const qsizetype stop = end < 0 ? pattern.size() : end;
                literal(pattern.mid(i + 1, stop - i - 1));
                // One past the closing quote, since this loop does not advance i by itself.
                i = stop + 1;
                continue;
            }
            if (c == u'\\') {
                if (i + 1 < pattern.size())
                    literal(QString(pattern[i + 1]));
                i += 2;
                continue;
            }
            const int r = run(i);
            int used = 1;
            switch (l.unicode()) {
            case 'd':
                used = qMin(r, 6);
                tokens.append(DateToken { used == 6 ? DateToken::LongDate
                        : used == 5                 ? DateToken::ShortDate
                        : used == 4                 ? DateToken::DayName
                        : used == 3                 ? DateToken::DayAbbr
                        : used == 2                 ? DateToken::Day2
                                                    : DateToken::Day,
                    {} });
                break;
            case 'm':
                used = qMin(r, 4);
                tokens.append(DateToken { used == 4 ? DateToken::MonthName
                        : used == 3                 ? DateToken::MonthAbbr
                        : used == 2                 ? DateToken::Month2
                                                    : DateToken::Month,
                    {} });
                break;
            case 'y':
                if (r >= 4) {
                    used = 4;
                    tokens.append(DateToken { DateToken::Year4, {} });
                } else if (r >= 2) {
                    used = 2;
                    tokens.append(DateToken { DateToken::Year2, {} });
                } else {
                    tokens.append(DateToken { DateToken::DayOfYear, {} });
                }
                break;
            case 'h':
                used = qMin(r, 2);
                tokens.append(DateToken { used == 2 ? DateToken::Hour2 : DateToken::Hour, {} });
                break;
            case 'n':
                used = qMin(r, 2);
                tokens.append(DateToken { used == 2 ? DateToken::Minute2 : DateToken::Minute, {} });
                break;
            case 's':
                used = qMin(r, 2);
                tokens.append(DateToken { used == 2 ? DateToken::Second2 : DateToken::Second, {} });
                break;
            case 'w':
                used = qMin(r, 2);
                tokens.append(DateToken { used == 2 ? DateToken::Week : DateToken::WeekDay, {} });
                break;
            case 'q':
                tokens.append(DateToken { DateToken::Quarter, {} });
                break;
            case 'c':
                tokens.append(DateToken { DateToken::GeneralDate, {} });
                break;
            case 'a':
                // The long forms come before "a/p". The text is kept as typed because its length
                // and first letter later choose between "PM", "pm", "P" and "p"; "ampm" is stored
                // as "AM/PM" and so is always upper case.
                if (pattern.mid(i, 5).compare(u"am/pm", Qt::CaseInsensitive) == 0) {
                    used = 5;
                    tokens.append(DateToken { DateToken::AmPm, pattern.mid(i, 5) });
                } else if (pattern.mid(i, 4).compare(u"ampm", Qt::CaseInsensitive) == 0) {
                    used = 4;
                    tokens.append(DateToken { DateToken::AmPm, QStringLiteral("AM/PM") });
                } else if (pattern.mid(i, 3).compare(u"a/p", Qt::CaseInsensitive) == 0) {
                    used = 3;
                    tokens.append(DateToken { DateToken::AmPm, pattern.mid(i, 3) });
                } else {
                    literal(QString(c));
                }
                break;
            default:
                literal(QString(c));
            }
            i += used;
        }

        // "m"/"mm" right after an hour, or right before seconds, is minutes.
        auto neighbour = [&](qsizetype from, int step) -> const DateToken* {
            for (qsizetype j = from + step; j >= 0 && j < tokens.size(); j += step)
                if (tokens[j].kind != DateToken::Literal)
                    return &tokens[j];
            return nullptr;
        };
        // In "dd/mm/yyyy hh:mm" the first "mm" stands between day and year and stays a month,
        // while the second follows the hour and becomes minutes. In "mm:ss" the seconds after it
        // decide. Only kinds change here, not the list, so the pointers from neighbour stay valid.
        for (qsizetype t = 0; t < tokens.size(); ++t) {
            DateToken& tok = tokens[t];
            if (tok.kind != DateToken::Month && tok.kind != DateToken::Month2)
                continue;
            const DateToken* before = neighbour(t, -1);
            const DateToken* after = neighbour(t, 1);
            const bool minutes = (before && (before->kind == DateToken::Hour || before->kind == DateToken::Hour2))
                || (after && (after->kind == DateToken::Second || after->kind == DateToken::Second2));
            if (minutes)
                tok.kind = tok.kind == DateToken::Month ? DateToken::Minute : DateToken::Minute2;
        }
        return tokens;
    }

    QString two(int v) { return QString::number(v).rightJustified(2, u'0'); }

    // An AM/PM mark anywhere affects all the hours, even those before it, so the flag is worked
    // out once for the whole pattern.
    struct DatePattern {
        QList<DateToken> tokens;
        bool twelveHour = false;
    };

    DatePattern compileDate(const QString& pattern)
    {
        DatePattern d;
        // Dates have no sign, so only the first section is used.
        d.tokens = parseDatePattern(splitSections(pattern)[0]);
        for (const DateToken& t : d.tokens)
            d.twelveHour = d.twelveHour || t.kind == DateToken::AmPm;
        return d;
    }

    // A pattern read once and kept: grids format thousands of cells with the same few patterns.
    struct Compiled {
        enum Kind { Empty, GeneralNumber, Switch, Number, Date, GeneralDate } kind = Empty;
        QString switchWords; // "yes/no", "true/false", "on/off"
        NumberSections number;
        DatePattern date;
    };

    // Expects the name in lower case, as compile passes it; nullopt means the text is not a name
    // and has to be read as a pattern.
    std::optional<QString> namedNumberPattern(const QString& named)
    {
        if (named == u"fixed")
            return QStringLiteral("0.00");
        if (named == u"standard")
            return QStringLiteral("#,##0.00");
        if (named == u"percent")
            return QStringLiteral("0.00%");
        return std::nullopt;
    }

    std::optional<QString> namedDatePattern(const QString& named)
    {
        if (named == u"short date")
            return QStringLiteral("dd/mm/yyyy");
        if (named == u"medium date")
            return QStringLiteral("dd-mmm-yy");
        if (named == u"long date")
            return QStringLiteral("dd mmmm yyyy");
        if (named == u"short time")
            return QStringLiteral("hh:mm");
        if (named == u"medium time")
            return QStringLiteral("hh:mm AM/PM");
        if (named == u"long time")
            return QStringLiteral("hh:mm:ss");
        return std::nullopt;
    }

    // Finds or builds the compiled form of a pattern. The key is the pattern exactly as written,
    // because case matters in literals and AM/PM marks. The cache belongs to the thread, so it
    // needs no lock.
    std::shared_ptr<const Compiled> compile(const QString& pattern)
    {
        thread_local QHash<QString, std::shared_ptr<const Compiled>> cache;
        if (const auto it = cache.constFind(pattern); it != cache.constEnd())
            return it.value();

        auto c = std::make_shared<Compiled>();
        const QString named = pattern.toLower();
        // Names must be tried before the letters are examined: "standard" and "fixed" contain date
        // letters and would otherwise pass isDatePattern.
        if (pattern.isEmpty()) {
            c->kind = Compiled::Empty;
        } else if (named == u"general number") {
            c->kind = Compiled::GeneralNumber;
        } else if (named == u"yes/no" || named == u"true/false" || named == u"on/off") {
            c->kind = Compiled::Switch;
            c->switchWords = named;
        } else if (const auto p = namedNumberPattern(named)) {
            c->kind = Compiled::Number;
            c->number = compileNumber(*p);
        } else if (named == u"general date") {
            c->kind = Compiled::GeneralDate;
        } else if (const auto p = namedDatePattern(named)) {
            c->kind = Compiled::Date;
            c->date = compileDate(*p);
        } else if (isDatePattern(pattern)) {
            c->kind = Compiled::Date;
            c->date = compileDate(pattern);
        } else {
            c->kind = Compiled::Number;
            c->number = compileNumber(pattern);
        }
        // Emptying the whole cache bounds its size when patterns keep changing. Entries in use
        // survive, because their users hold a shared pointer.
        if (cache.size() > 500)
            cache.clear();
        cache.insert(pattern, c);
        return c;
    }

    // Dates travel as a day and a time of day: building a local QDateTime per grid cell is costly.
    QString formatDateWith(QDate d, QTime tm, const QString& pattern);

    // Leaves out the part that says nothing: midnight prints as the date alone, and a time on
    // 30/12/1899, day zero of the serial numbers, as the time alone. Day zero at midnight still
    // prints its date.
    QString generalDate(QDate d, QTime tm)
    {
        const bool hasTime = tm.msecsSinceStartOfDay() != 0;
        if (d == QDate(1899, 12, 30) && hasTime)
            return formatDateWith(d, tm, QStringLiteral("hh:mm:ss"));
        return formatDateWith(d, tm, hasTime ? QStringLiteral("dd/mm/yyyy hh:mm:ss") : QStringLiteral("dd/mm/yyyy"));
    }

    QString formatDate(QDate d, QTime tm, const DatePattern& pattern)
    {
        const QList<DateToken>& tokens = pattern.tokens;
        // Hours 0 and 12 both read 12 on a twelve-hour clock, and 13 reads 1.
        const int hour12 = tm.hour() % 12 == 0 ? 12 : tm.hour() % 12;
        const int hour = pattern.twelveHour ? hour12 : tm.hour();

        QString out;
        for (const DateToken& t : tokens) {
            switch (t.kind) {
            case DateToken::Literal:
                out += t.text;
                break;
            case DateToken::Day:
                out += QString::number(d.day());
                break;
            case DateToken::Day2:
                out += two(d.day());
                break;
            case DateToken::DayAbbr:
                out += weekdayName(weekday(d), true);
                break;
            case DateToken::DayName:
                out += weekdayName(weekday(d), false);
                break;
            case DateToken::ShortDate:
                // The nested patterns hold only plain day, month, year and time fields, so this
                // recursion ends at the next level.
                out += formatDateWith(d, tm, QStringLiteral("dd/mm/yyyy"));
                break;
            case DateToken::LongDate:
                out += formatDateWith(d, tm, QStringLiteral("dd mmmm yyyy"));
                break;
            case DateToken::Month:
                out += QString::number(d.month());
                break;
            case DateToken::Month2:
                out += two(d.month());
                break;
            case DateToken::MonthAbbr:
                out += monthName(d.month(), true);
                break;
            case DateToken::MonthName:
                out += monthName(d.month(), false);
                break;
            case DateToken::Minute:
                out += QString::number(tm.minute());
                break;
            case DateToken::Minute2:
                out += two(tm.minute());
                break;
            case DateToken::Year2:
                out += two(d.year() % 100);
                break;
            case DateToken::Year4:
                out += QString::number(d.year());
                break;
            case DateToken::DayOfYear:
                out += QString::number(d.dayOfYear());
                break;
            case DateToken::Hour:
                out += QString::number(hour);
                break;
            case DateToken::Hour2:
                out += two(hour);
                break;
            case DateToken::Second:
                out += QString::number(tm.second());
                break;
            case DateToken::Second2:
                out += two(tm.second());
                break;
            case DateToken::WeekDay:
                out += QString::number(weekday(d));
                break;
            case DateToken::Week: {
                // Week 1 is the one holding 1 January, however short. If weekday(jan1) is 4, the
                // first four days give (0..3 + 3) / 7 + 1 = 1, and the fifth gives 7 / 7 + 1 = 2.
                const QDate jan1(d.year(), 1, 1);
                out += QString::number((jan1.daysTo(d) + weekday(jan1) - 1) / 7 + 1);
                break;
            }
            case DateToken::Quarter:
                // Whole division groups the months by three: May gives 4 / 3 + 1 = 2.
                out += QString::number((d.month() - 1) / 3 + 1);
                break;
            case DateToken::GeneralDate:
                out += generalDate(d, tm);
                break;
            case DateToken::AmPm: {
                // Noon counts as PM and midnight as AM. A mark of three characters is the "a/p"
                // form and prints one letter.
                const bool pm = tm.hour() >= 12;
                const bool lower = t.text[0].isLower();
                QString mark = t.text.size() == 3 ? QString(QChar(pm ? u'P' : u'A'))
                                                  : (pm ? QStringLiteral("PM") : QStringLiteral("AM"));
                out += lower ? mark.toLower() : mark;
                break;
            }
            }
        }
        return out;
    }

    QString formatDateWith(QDate d, QTime tm, const QString& pattern)
    {
        // The pointer returned by compile lives until this whole expression is done, so the
        // reference into it holds during the call. The pattern must be a date pattern, as the kind
        // is not checked.
        return formatDate(d, tm, compile(pattern)->date);
    }

    QString switchWord(double x, const QString& words)
    {
        const bool on = x != 0;
        if (words == u"yes/no")
            return on ? QStringLiteral("Yes") : QStringLiteral("No");
        if (words == u"true/false")
            return on ? QStringLiteral("True") : QStringLiteral("False");
        return on ? QStringLiteral("On") : QStringLiteral("Off");
    }

    // Under a date pattern the number is taken as a serial: 1.5 is noon on 31/12/1899.
    QString formatAsNumber(double x, const Compiled& c)
    {
        switch (c.kind) {
        case Compiled::Empty:
        case Compiled::GeneralNumber:
            return cstr(x);
        case Compiled::Switch:
            return switchWord(x, c.switchWords);
        case Compiled::Number:
            return formatNumber(x, c.number);
        case Compiled::GeneralDate: {
            const QDateTime dt = detail::dateOfSerial(x);
            return generalDate(dt.date(), dt.time());
        }
        case Compiled::Date: {
            const QDateTime dt = detail::dateOfSerial(x);
            return formatDate(dt.date(), dt.time(), c.date);
        }
        }
        return {};
    }

    // With no pattern a date takes its general form. Number and switch patterns work on its
    // serial, so 01/01/1900 under "0.00" prints "2.00".
    QString formatAsDate(QDate d, QTime tm, const Compiled& c)
    {
        switch (c.kind) {
        case Compiled::Empty:
        case Compiled::GeneralDate:
            return generalDate(d, tm);
        case Compiled::Date:
            return formatDate(d, tm, c.date);
        default:
            return formatAsNumber(detail::serialOf(QDateTime(d, tm)), c);
        }
    }

} // namespace

QString format(const QVariant& value, const QString& pattern)
{
    if (value.isNull())
        return {};
    // Held for the whole call: formatting may compile further patterns and empty the cache
    // meanwhile.
    const std::shared_ptr<const Compiled> c = compile(pattern);
    switch (value.typeId()) {
    case QMetaType::QDate:
        if (!value.toDate().isValid())
            return {};
        // A plain date counts as midnight, so its general form shows no time.
        return formatAsDate(value.toDate(), QTime(0, 0), *c);
    case QMetaType::QTime:
        if (!value.toTime().isValid())
            return {};
        // A plain time is put on day zero, which generalDate leaves out.
        return formatAsDate(QDate(1899, 12, 30), value.toTime(), *c);
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        if (!dt.isValid())
            return {};
        return formatAsDate(dt.date(), dt.time(), *c);
    }
    case QMetaType::Bool:
        if (pattern.isEmpty())
            return cstr(value);
        // True is -1 in VB, so "0" prints "-1"; the switch words only ask whether the value is
        // zero.
        return formatAsNumber(value.toBool() ? -1 : 0, *c);
    case QMetaType::QString:
    case QMetaType::QChar:
    case QMetaType::QByteArray: {
        const QString text = value.typeId() == QMetaType::QByteArray ? fromAnsi(value.toByteArray()) : value.toString();
        if (pattern.isEmpty())
            return text;
        // The case marks come before the number test, so text that looks like a number is also
        // returned as text.
        if (pattern == u">")
            return text.toUpper();
        if (pattern == u"<")
            return text.toLower();
        // A number is tried before a date, so text that could be read as both is formatted as a
        // number. Text that is neither comes back unchanged, whatever the pattern.
        if (const auto number = detail::parseNumberText(text))
            return formatAsNumber(*number, *c);
        // A date text takes only a date pattern: a date in a number column prints as it stands.
        if (c->kind == Compiled::Date || c->kind == Compiled::GeneralDate) {
            QDate d;
            QTime t;
            if (detail::parseDateParts(text, d, t))
                return formatAsDate(d, t, *c);
        }
        return text;
    }
    default:
        // Other types go through cdbl; one that it refuses with a vb::Error prints as its plain
        // text, so the caller does not see that error.
        try {
            return formatAsNumber(cdbl(value), *c);
        } catch (const Error&) {
            return value.toString();
        }
    }
}

} // namespace vb
