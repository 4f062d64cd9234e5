#include "tests/support/TestMain.h"
#include "tests/support/DiskSync.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <map>
#include <memory>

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

// A box no test answers would wait until the test library's own limit (minutes) and then end
// the whole run: one left standing this long is named, closed with its default answer, and fails
// the run.
static bool& unansweredBoxSeen()
{
    static bool seen = false;
    return seen;
}

static void watchForUnansweredBoxes(QApplication& app)
{
    constexpr int kLimitMs = 15000;
    auto* timer = new QTimer(&app);
    auto watched = std::make_shared<QPointer<QWidget>>();
    auto since = std::make_shared<QDeadlineTimer>();
    QObject::connect(timer, &QTimer::timeout, timer, [watched, since] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != watched->data()) {
            *watched = modal;
            *since = QDeadlineTimer(kLimitMs);
            return;
        }
        if (!modal || !since->hasExpired())
            return;
        const auto* box = qobject_cast<QMessageBox*>(modal);
        qCritical("FAIL: a modal window stood unanswered for %d s in %s: \"%s\" %s", kLimitMs / 1000,
            QTest::currentTestFunction() ? QTest::currentTestFunction() : "(no test function)",
            qPrintable(modal->windowTitle()), box ? qPrintable(box->text()) : qPrintable(modal->objectName()));
        unansweredBoxSeen() = true;
        *watched = nullptr;
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(0);
        else
            modal->close();
    });
    timer->start(1000);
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
    // The program writes its text pages, settings and tape beside itself: a run of its own keeps
    // them, else test programs run side by side would write the same files under the user's home.
    QTemporaryDir programFolder;
    if (qEnvironmentVariableIsEmpty("TEJORA_HOME") && programFolder.isValid())
        qputenv("TEJORA_HOME", QFile::encodeName(programFolder.path()));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const auto& factory = testsupport::applicationFactory();
    const std::unique_ptr<QApplication> app
        = factory ? factory(argc, argv) : std::make_unique<QApplication>(argc, argv);
    testsupport::watchForUnansweredBoxes(*app);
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
    return failed == 0 && !testsupport::unansweredBoxSeen() ? 0 : 1;
}
