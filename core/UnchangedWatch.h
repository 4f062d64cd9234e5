#pragma once
// Watches a value read again and again (a lock's row, a holder's stamp) for how long it has
// stayed the same: a holder that has changed nothing for long enough is taken to be gone, when
// the clocks of two machines cannot be compared.
#include <QElapsedTimer>
#include <QString>

class UnchangedWatch {
public:
    // True when `seen` is what the last look saw and it has not changed for ms milliseconds;
    // a new value starts the watch again (false).
    bool unchangedFor(const QString& seen, qint64 ms);
    // The next look starts the watch again whatever it sees.
    void forget();

private:
    QString m_seen;
    QElapsedTimer m_since;
};
