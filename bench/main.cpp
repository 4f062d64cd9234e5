#include "bench/Bench.h"

#include <QApplication>
#include <QTemporaryDir>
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
    static std::map<QString, Scenario> all;
    return all;
}

bool registerScenario(const char *name, const char *description, ScenarioFn fn)
{
    scenarios()[QString::fromLatin1(name)] = { QString::fromUtf8(description), std::move(fn) };
    return true;
}

int report(const QString &name, double oursMs, double referenceMs)
{
    const double ratio = referenceMs > 0 ? oursMs / referenceMs : 0.0;
    std::printf("%s: ours %.1f ms, reference %.1f ms, ratio %.3f\n", qPrintable(name), oursMs, referenceMs, ratio);
    std::fflush(stdout);
    return 0;
}

QString scratchDir()
{
    static std::unique_ptr<QTemporaryDir> dir = std::make_unique<QTemporaryDir>();
    return dir->path();
}

}

int main(int argc, char *argv[])
{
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
