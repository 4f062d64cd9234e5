#include "core/mdlAmountInWords.h"

#include "platform/runtime/vb.h"

#include <cmath>

namespace {

const char *const SingleWords[] = { "", "One ", "Two ", "Three ", "Four ", "Five ", "Six ", "Seven ", "Eight ", "Nine " };

QString DigitWord(int digit)
{
    static const char *const words[] = { "", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine" };
    return QLatin1String(words[digit]);
}

QString TensWord(int tens, int units)
{
    static const char *const teens[] = { "Ten ", "Eleven ", "Twelve ", "Thirteen ", "Fourteen ",
                                         "Fifteen ", "Sixteen ", "Seventeen ", "Eighteen ", "Nineteen " };
    static const char *const tys[] = { "", "", "Twenty ", "Thirty ", "Fourty ", "Fifty ",
                                       "Sixty ", "Seventy ", "Eighty ", "Ninety " };
    if (tens == 1)
        return QLatin1String(teens[units]);
    return QLatin1String(tys[tens]);
}

QString PlaceWord(int position)
{
    switch (position) {
    case 3: return QStringLiteral("Hundred");
    case 4: return QStringLiteral("Thousand");
    case 6: return QStringLiteral("Lakh");
    case 8: return QStringLiteral("Crore");
    default: return QString();
    }
}

QString GroupWord(int position)
{
    switch (position) {
    case 2: return QStringLiteral(" ");
    case 5: return QStringLiteral("Thousand");
    case 7: return QStringLiteral("Lakh");
    case 9: return QStringLiteral("Crore");
    default: return QString();
    }
}

// Words of a whole number below ten crore, by digit positions from the highest down.
QString wordsBelowTenCrore(qint64 value)
{
    const QString digits = QString::number(value);
    const int count = static_cast<int>(digits.size());
    auto digitAt = [&](int position) { return digits.at(count - position).digitValue(); };
    QString result;
    for (int position = count; position >= 1; --position) {
        const int d = digitAt(position);
        if (d == 0)
            continue;
        if (position == 2 || position == 5 || position == 7) {
            const int units = digitAt(position - 1);
            if (d == 1)
                result += QLatin1Char(' ') + TensWord(1, units) + GroupWord(position);
            else
                result += QLatin1Char(' ') + TensWord(d, units) + DigitWord(units) + QLatin1Char(' ')
                    + GroupWord(position);
            --position; // the group's units are said
        } else {
            result += QLatin1Char(' ') + QLatin1String(SingleWords[d]) + PlaceWord(position);
        }
    }
    return vb::trim(result);
}

}

QString WholeNumberToWords(const QString &number)
{
    QString text = vb::cstr(std::fabs(vb::val(number)));
    text = text.left(10);
    const double rounded = vb::roundHalfEven(vb::val(text));
    if (!std::isfinite(rounded) || rounded < 1)
        return QString();
    // Ten crore and above: the number of crores in words of its own, then the rest.
    constexpr double crore = 1e7;
    if (rounded >= 10 * crore) {
        const double crores = std::floor(rounded / crore);
        const auto rest = static_cast<qint64>(std::fmod(rounded, crore));
        const QString head = WholeNumberToWords(vb::cstr(crores));
        return vb::trim(head + QStringLiteral(" Crore ") + wordsBelowTenCrore(rest));
    }
    return wordsBelowTenCrore(static_cast<qint64>(rounded));
}

QString AmountToWords(const QString &amount, bool withPrefix, bool withClosing)
{
    const QString prefix = withPrefix ? QStringLiteral("Rs. ") : QString();
    const qsizetype point = amount.indexOf(QLatin1Char('.'));
    if (point < 0) {
        QString result = prefix + WholeNumberToWords(amount).replace(QStringLiteral("  "), QStringLiteral(" "));
        if (withClosing)
            result += QStringLiteral(" Only");
        return result;
    }
    const QString whole = amount.left(point);
    const QString paise = amount.mid(point + 1).section(QLatin1Char('.'), 0, 0);
    QString result = prefix + WholeNumberToWords(whole).replace(QStringLiteral("  "), QStringLiteral(" "));
    QString closing = QStringLiteral(" Only");
    if (vb::val(paise) > 0) {
        const QString paiseWords = WholeNumberToWords(paise).replace(QStringLiteral("  "), QStringLiteral(" "));
        if (vb::val(whole) > 0)
            result += QStringLiteral(" and ") + paiseWords;
        else
            result = paiseWords;
        closing = QStringLiteral(" Paise Only");
    }
    if (withClosing)
        result += closing;
    return result;
}

QString SlipAmountInWords(const QString &cell)
{
    const QString text = cell.trimmed().remove(QLatin1Char(','));
    const double value = vb::val(text);
    if (value == std::floor(value))
        return AmountToWords(QString::number(qint64(value)), true, true);
    const QString whole = text.section(QLatin1Char('.'), 0, 0);
    const QString paise = text.section(QLatin1Char('.'), 1, 1);
    return AmountToWords(whole, true, false) + QStringLiteral(" and ") + AmountToWords(paise, false, false)
        + QStringLiteral(" Paise Only");
}
