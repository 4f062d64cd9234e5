#include "accounts/RunningBalance.h"

#include <cmath>

RunningBalance::RunningBalance(double amount, const QString& side)
{
    const bool credit = side.trimmed().compare(QLatin1String("Cr"), Qt::CaseInsensitive) == 0;
    const qint64 p = toPaise(amount);
    m_paise = credit ? -p : p;
    // A credit opening written as a negative amount is still a credit.
    m_debit = m_paise != 0 ? m_paise > 0 : !credit;
}

qint64 RunningBalance::toPaise(double amount)
{
    // Half a paisa away from zero, after taking off the residue of binary fractions.
    return std::llround(std::round(amount * 1e6) / 1e4);
}

void RunningBalance::post(double debit, double credit)
{
    m_paise += toPaise(debit) - toPaise(credit);
    if (m_paise != 0)
        m_debit = m_paise > 0;
}

QString RunningBalance::formatPaise(qint64 paise)
{
    const qint64 a = qAbs(paise);
    return QStringLiteral("%1.%2").arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0'));
}

QString RunningBalance::text() const { return formatPaise(m_paise) + QLatin1Char(' ') + side(); }
