#pragma once
// Timed scenarios of tejora-bench. Each scenario file registers itself:
//     TEJORA_BENCH(recordset_open, "recordset-open", "…") { …; return bench::report("recordset-open", ours, ref); }
// and ends by printing "NAME: ours X ms, reference Y ms, ratio R" through bench::report.

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace bench {

using ScenarioFn = std::function<int(const QStringList& args)>;
bool registerScenario(const char* name, const char* description, ScenarioFn fn);

// Prints the closing line; returns 0 so a scenario can `return report(...)`.
int report(const QString& name, double oursMs, double referenceMs);

// A scratch folder removed at exit.
QString scratchDir();

template <typename F> double timeMs(F&& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

// The middle of a few timings (the upper one of an even count): one slow commit flush does not
// decide a figure.
template <typename List> double median(List times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median of `runs` timings of run(i), i counting from 0.
template <typename F> double medianMs(int runs, F&& run)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i)
        times << timeMs([&] { run(i); });
    return median(times);
}

// Prints each fault of a run as "NAME: fault" on stderr; true when there was any.
inline bool printFaults(const char* name, const QStringList& faults)
{
    for (const QString& fault : faults)
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(fault));
    return !faults.isEmpty();
}

// A form shown at a fixed size, activated and painted, as a user would first see it.
template <typename Form> void showForm(Form& form, int width, int height)
{
    form.resize(width, height);
    form.show();
    form.Form_Activate();
    QApplication::processEvents();
}

}

#define TEJORA_BENCH(id, name, description)                                                                            \
    static int id##_run(const QStringList& args);                                                                      \
    static const bool id##_registered = ::bench::registerScenario(name, description, id##_run);                        \
    static int id##_run([[maybe_unused]] const QStringList& args)
