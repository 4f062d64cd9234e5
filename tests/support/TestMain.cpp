#include "tests/support/TestMain.h"
#include "tests/support/DiskSync.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <cstdio>
#include <map>

namespace testsupport {

static std::map<QString, TestFactory>& registry()
{
    static std::map<QString, TestFactory> tests;
    return tests;
}

static ApplicationFactory& applicationFactory()
{
    static ApplicationFactory factory;
    return factory;
}

bool registerApplication(ApplicationFactory factory)
{
    applicationFactory() = std::move(factory);
    return true;
}

bool registerTest(const char* name, TestFactory factory)
{
    registry()[QString::fromLatin1(name)] = std::move(factory);
    return true;
}

QString outputDir()
{
    QString dir = qEnvironmentVariable("TEJORA_TEST_OUTPUT");
    if (dir.isEmpty())
        dir = QDir::tempPath() + QStringLiteral("/tejora-test-output");
    QDir().mkpath(dir);
    return dir;
}

}

int main(int argc, char* argv[])
{
    // The build asks each test program for its classes, to give each its own ctest entry.
    if (qEnvironmentVariableIntValue("TEJORA_TEST_LIST") != 0) {
        for (const auto& entry : testsupport::registry())
            std::printf("%s\n", qPrintable(entry.first));
        return 0;
    }
    testsupport::skipDiskSync();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto& factory = testsupport::applicationFactory();
    const std::unique_ptr<QApplication> app
        = factory ? factory(argc, argv) : std::make_unique<QApplication>(argc, argv);
    const QString only = qEnvironmentVariable("TEJORA_TEST_CLASS");
    if (!only.isEmpty() && !testsupport::registry().count(only)) {
        std::fprintf(stderr, "No test class %s in this program\n", qPrintable(only));
        return 1;
    }
    int failed = 0;
    for (const auto& [name, factory] : testsupport::registry()) {
        if (!only.isEmpty() && name != only)
            continue;
        std::unique_ptr<QObject> test = factory();
        // Qt Test reports an escaped exception as a failure and throws it on; counted here, so
        // the other classes still run and the run ends at once instead of in the abort handler.
        try {
            failed += QTest::qExec(test.get(), argc, argv) != 0 ? 1 : 0;
        } catch (...) {
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}
