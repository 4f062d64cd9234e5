#pragma once
// Timed scenarios of tejora-bench. Each scenario file registers itself:
//     TEJORA_BENCH(recordset_open, "recordset-open", "…") { …; return bench::report("recordset-open", ours, ref); }
// and ends by printing "NAME: ours X ms, reference Y ms, ratio R" through bench::report.

#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <functional>

namespace bench {

using ScenarioFn = std::function<int(const QStringList &args)>;
bool registerScenario(const char *name, const char *description, ScenarioFn fn);

// Prints the closing line; returns 0 so a scenario can `return report(...)`.
int report(const QString &name, double oursMs, double referenceMs);

// A scratch folder removed at exit.
QString scratchDir();

template <typename F> double timeMs(F &&f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

}

#define TEJORA_BENCH(id, name, description)                                                                  \
    static int id##_run(const QStringList &args);                                                            \
    static const bool id##_registered = ::bench::registerScenario(name, description, id##_run);              \
    static int id##_run([[maybe_unused]] const QStringList &args)
