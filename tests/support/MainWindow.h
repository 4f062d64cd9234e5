#pragma once
// The real main window over a fresh company, as a test opens and closes it around its own rows.

#include "app/mdiMain.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/TestUser.h"

#include <QDate>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace testsupport {

// The main window at a screen's size (a clerk's 1366x768 unless told), shown and active.
inline bool showMainWindow(mdiMain& w, QSize size = QSize(1366, 768))
{
    w.resize(size);
    w.show();
    return QTest::qWaitForWindowActive(&w);
}

// A fresh company in a new temporary folder, the owner logged in with every right.
inline std::unique_ptr<QTemporaryDir> openCompanyWithEveryRight(const QDate& yearStart)
{
    auto dir = std::make_unique<QTemporaryDir>();
    openFreshCompany(*dir, yearStart);
    logInWithEveryRight();
    return dir;
}

// The two above as a test's init takes them: the company opened, `prepare` run on it (the test's
// own rows), then the main window made and shown. False where the window did not become active.
inline bool openMainWindowOverFreshCompany(std::unique_ptr<QTemporaryDir>& dir, std::unique_ptr<mdiMain>& main,
    const QDate& yearStart, const std::function<void()>& prepare)
{
    dir = openCompanyWithEveryRight(yearStart);
    prepare();
    main = std::make_unique<mdiMain>();
    return showMainWindow(*main);
}

// Undoes the three above: the forms unloaded, the main window closed, the company closed and its
// folder let go. `endWithoutAsking` closes the window as the program's own end does (no question)
// and lets what its closing posted run before the company goes.
inline void closeMainWindowAndCompany(
    std::unique_ptr<mdiMain>& main, std::unique_ptr<QTemporaryDir>& dir, bool endWithoutAsking = false)
{
    unloadForms();
    if (endWithoutAsking)
        blnCloseWithoutAsking = true;
    main.reset();
    if (endWithoutAsking)
        settle();
    closeFreshCompany();
    dir.reset();
}

}
