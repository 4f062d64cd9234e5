/*
 * Times how long a repeatedly read value stays the same; the first look at a value only starts the
 * timer.
 */
#include "core/UnchangedWatch.h"

bool UnchangedWatch::unchangedFor(const QString& seen, qint64 ms)
{
    if (m_seen != seen || !m_since.isValid()) {
        m_seen = seen;
        m_since.start();
        return false;
    }
    return m_since.elapsed() >= ms;
}

void UnchangedWatch::forget()
{
    m_seen.clear();
    m_since.invalidate();
}
