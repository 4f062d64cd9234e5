/*
 * Keeps one signed paise total, debit above zero and credit below, and beside it the side to show,
 * because a zero total has no sign to tell it. The constructor sets both, post() moves them line
 * by line and text() joins them for display.
 */
#include "accounts/RunningBalance.h"

#include "platform/runtime/vb.h"

RunningBalance::RunningBalance(double amount, const QString& side)
{
    const bool credit = isCreditSide(side);
    const qint64 p = toPaise(amount);
    m_paise = credit ? -p : p;
    // A credit opening written as a negative amount is still a credit.
    m_debit = m_paise != 0 ? m_paise > 0 : !credit;
}

qint64 RunningBalance::toPaise(double amount) { return vb::paiseOf(amount); }

void RunningBalance::post(double debit, double credit)
{
    m_paise += toPaise(debit) - toPaise(credit);
    // At exactly 0 the side is left alone: 100.00 Dr less a credit of 100 reads 0.00 Dr.
    if (m_paise != 0)
        m_debit = m_paise > 0;
}

QString RunningBalance::formatPaise(qint64 paise)
{
    // Written by hand: a long ledger writes two of these per line.
    const qint64 a = qAbs(paise);
    QString out = QString::number(a / 100);
    // The tens digit is written even when it is 0: 1205 paise gives 12 and 5, so 12.05.
    const int cents = int(a % 100);
    out += QLatin1Char('.');
    out += QLatin1Char(char('0' + cents / 10));
    out += QLatin1Char(char('0' + cents % 10));
    return out;
}

QString RunningBalance::text() const
{
    QString out = formatPaise(m_paise);
    out += m_debit ? QLatin1String(" Dr") : QLatin1String(" Cr");
    return out;
}

bool RunningBalance::isCreditSide(const QString& side)
{
    return side.trimmed().compare(QLatin1String("Cr"), Qt::CaseInsensitive) == 0;
}

QString RunningBalance::normalSide(const QString& side)
{
    const QString t = side.trimmed();
    if (t.compare(QLatin1String("Dr"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Dr");
    if (t.compare(QLatin1String("Cr"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("Cr");
    return {};
}
