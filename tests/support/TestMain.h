#pragma once
// Lets one test executable hold several Qt Test classes:
//     class tst_Val : public QObject { Q_OBJECT … };
//     TEJORA_TEST(tst_Val)
// The executable's main() runs every registered class; TEJORA_TEST_CLASS=<name> runs one, and
// TEJORA_TEST_LIST=1 names them (the build gives each class its own ctest entry from that list).

#include <QObject>
#include <functional>
#include <memory>

class QApplication;

namespace testsupport {

using TestFactory = std::function<std::unique_ptr<QObject>()>;
bool registerTest(const char *name, TestFactory factory);

// The application object of the executable (a plain QApplication unless one is registered, e.g.
// the program's own application class).
using ApplicationFactory = std::function<std::unique_ptr<QApplication>(int& argc, char** argv)>;
bool registerApplication(ApplicationFactory factory);

// Folder for files kept for review (screenshots, PDFs, PNGs): $TEJORA_TEST_OUTPUT or a temp folder.
QString outputDir();

}

#define TEJORA_TEST(Class)                                                                                   \
    static const bool Class##_registered                                                                     \
        = ::testsupport::registerTest(#Class, [] { return std::unique_ptr<QObject>(new Class); });
