/*
 * Runs one named benchmark scenario from the command line. registerScenario fills a map by name;
 * main looks up its first argument there, hands the remaining ones to the scenario's function and
 * exits with what that returns. compare runs a reference and our side in turn, prints their
 * medians and keeps them for lastMedians until the next compare.
 */
#include "bench/Bench.h"

#include "controls/pikro/Pikro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>

namespace bench {

struct Scenario {
    QString description;
    ScenarioFn fn;
};

static std::map<QString, Scenario> &scenarios()
{
    // Built on the first call, so a registration during static initialisation finds the map ready
    // whatever the order of the source files.
    static std::map<QString, Scenario> all;
    return all;
}

bool registerScenario(const char *name, const char *description, ScenarioFn fn)
{
    // A name registered twice keeps the later entry.
    scenarios()[QString::fromLatin1(name)] = { QString::fromUtf8(description), std::move(fn) };
    return true;
}

static Medians last;

Medians lastMedians() { return last; }

static double ratioOf(double oursMs, double referenceMs) { return referenceMs > 0 ? oursMs / referenceMs : 0.0; }

int compare(const QString& name, const Side& ours, const Side& reference, const Check& check, const Repeat& repeat)
{
    QList<double> oursMs, referenceMs, ratios;
    // Cleared first, so a comparison that ends on a fault leaves zero medians, not those of the
    // one before.
    last = {};
    QElapsedTimer clock;
    clock.start();
    // With minRuns 5, maxRuns 50 and minSeconds 2, five runs always come, then more until two
    // seconds have passed or fifty are done.
    for (int i = 0; i < repeat.maxRuns && (i < repeat.minRuns || clock.elapsed() < repeat.minSeconds * 1000); ++i) {
        Run bare(i), own(i);
        reference(bare);
        ours(own);
        QStringList faults = bare.faults() + own.faults();
        if (check)
            faults << check(i);
        if (!faults.isEmpty()) {
            for (const QString& fault : std::as_const(faults))
                std::fprintf(stderr, "%s: run %d: %s\n", qPrintable(name), i + 1, qPrintable(fault));
            return 1;
        }
        oursMs << own.ms();
        referenceMs << bare.ms();
        ratios << ratioOf(own.ms(), bare.ms());
    }
    std::sort(ratios.begin(), ratios.end());
    const double oursMedian = median(oursMs), referenceMedian = median(referenceMs);
    last = { oursMedian, referenceMedian };
    // A time under a millisecond keeps three decimals, so that it does not print as 0.0.
    const auto ms = [](double t) { return QString::number(t, 'f', t < 1 ? 3 : 1); };
    // The ratio is that of the medians, the extremes come from single runs: 2, 3, 10 ms against 1,
    // 3, 5 ms print 1.000, fastest 1.000, slowest 2.000.
    std::printf("%s: ours %s ms, reference %s ms, ratio %.3f (fastest %.3f, slowest %.3f, %d runs)\n",
        qPrintable(name), qPrintable(ms(oursMedian)), qPrintable(ms(referenceMedian)),
        ratioOf(oursMedian, referenceMedian), ratios.first(), ratios.last(), int(ratios.size()));
    std::fflush(stdout);
    return 0;
}

void typeInto(QWidget* control, const QString& text)
{
    auto* box = control->findChild<QLineEdit*>(
        qobject_cast<Pikro*>(control) ? QStringLiteral("txtSearch") : QStringLiteral("txtTextBox"));
    box->setFocus(Qt::OtherFocusReason);
    // Lets pending focus work finish before the old text is selected and replaced.
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
    // Nedo::boxKeyDown formats the text on Return.
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
}

QString scratchDir()
{
    // One directory serves the whole process and is removed at normal exit.
    static std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    return dir->path();
}

}

int main(int argc, char *argv[])
{
    // Must precede QApplication, which picks its platform when constructed; a value already set
    // wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--list")) {
        for (const auto &[name, s] : bench::scenarios())
            std::printf("%-22s %s\n", qPrintable(name), qPrintable(s.description));
        return args.isEmpty() ? 1 : 0;
    }
    const QString name = args.takeFirst();
    const auto it = bench::scenarios().find(name);
    if (it == bench::scenarios().end()) {
        std::fprintf(stderr, "unknown scenario: %s (see --list)\n", qPrintable(name));
        return 2;
    }
    return it->second.fn(args);
}
