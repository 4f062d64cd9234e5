#pragma once
// Timed scenarios of tejora-bench. Each scenario file registers itself:
//     TEJORA_BENCH(recordset_open, "recordset-open", "…")
//     { …; return bench::compare("recordset-open", ours, reference, check); }
// and ends by running both sides through bench::compare, which repeats them and prints
// "NAME: ours X ms, reference Y ms, ratio R (fastest F, slowest S, N runs)".

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace bench {

using ScenarioFn = std::function<int(const QStringList& args)>;
bool registerScenario(const char* name, const char* description, ScenarioFn fn);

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

// The median of `runs` timings of run(i), i counting from 0: for a figure printed beside a
// comparison, never for the comparison itself.
template <typename F> double medianMs(int runs, F&& run)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i)
        times << timeMs([&] { run(i); });
    return median(times);
}

// One run of one side of a comparison. The side hands the work that counts to time() (more
// than one piece adds up) and does what it must around it untimed; fail() marks the run wrong.
class Run {
public:
    explicit Run(int index)
        : index(index)
    {
    }
    const int index; // 0 for the first run of both sides, then 1, 2, …

    template <typename F> void time(F&& f) { ms_ += timeMs(std::forward<F>(f)); }
    // What was timed was `count` like steps: the run counts the time of one.
    void per(int count) { ms_ /= count; }
    void fail(const QString& fault) { faults_ << fault; }
    void fail(const QStringList& faults) { faults_ << faults; }

    double ms() const { return ms_; }
    const QStringList& faults() const { return faults_; }

private:
    double ms_ = 0;
    QStringList faults_;
};

using Side = std::function<void(Run&)>;
// After both sides of run `index`, untimed: the faults of what they left (none when right).
using Check = std::function<QStringList(int index)>;

// How often both sides run: at least minRuns times and on until minSeconds have passed since the
// first began, never more than maxRuns (a scenario whose every run adds data keeps it small).
struct Repeat {
    int minRuns = 5;
    double minSeconds = 1.0;
    int maxRuns = 200;
};

// The comparison of a scenario. On one shared machine a single timing of either side says
// little, so the sides take turns, run after run (the reference first), each run checked by the
// sides' own fail() and by `check`. A run with a fault ends it: the faults are printed as
// "NAME: run I: fault" on stderr and 1 returned. Otherwise it prints the median of each side,
// the ratio of the medians, and the fastest and slowest ratio of one run's pair:
//     NAME: ours X ms, reference Y ms, ratio R (fastest F, slowest S, N runs)
// and returns 0, so a scenario can `return compare(...)`.
int compare(
    const QString& name, const Side& ours, const Side& reference, const Check& check = {}, const Repeat& repeat = {});

// The medians the last compare() printed, for a scenario's own target (zero after a fault).
struct Medians {
    double oursMs = 0;
    double referenceMs = 0;
};
Medians lastMedians();

// Prints each fault of a run as "NAME: fault" on stderr; true when there was any.
inline bool printFaults(const char* name, const QStringList& faults)
{
    for (const QString& fault : faults)
        std::fprintf(stderr, "%s: %s\n", name, qPrintable(fault));
    return !faults.isEmpty();
}

// Replaces the text of a control's box (a list's search box, a text box's own) by keys, as a
// clerk types it, and leaves it with Enter: a list takes the entry it found.
void typeInto(QWidget* control, const QString& text);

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
