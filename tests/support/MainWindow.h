#pragma once
// The real main window over a fresh company, as a test opens and closes it around its own rows.

#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "platform/ui/FormRegistry.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/TestUser.h"
#include "tests/support/WindowManager.h"

#include <QAction>
#include <QDate>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace testsupport {

// The main window at a screen's size (a clerk's 1366x768 unless told), shown and active; on a
// real screen placed and framed by the window manager too, so that what it opens is fitted to the
// work area the window manager left it.
inline bool showMainWindow(mdiMain& w, QSize size = QSize(1366, 768))
{
    w.resize(size);
    w.show();
    return QTest::qWaitForWindowActive(&w, kWindowManagerMs) && waitUntilFramed(&w);
}

// The two screens of a clerk's desktop as a test's rows, in the column "screen".
inline void addClerkScreens()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1024x768") << QSize(1024, 768);
}

// The windows registered as the program's start registers them: the main window's own form, the
// windows of the menus, and the balances following each save.
inline void registerAsTheStart()
{
    if (!ui::FormRegistry::isRegistered(QStringLiteral("mdiMain")))
        ui::FormRegistry::registerForm<mdiMain>();
    RegisterAreaWindows();
    InstallBalanceRefresh();
}

// The start of a test program on a fresh company: the windows of the menus registered, a new
// temporary program folder, and a fresh company in a new temporary folder.
inline void startOnFreshCompany(
    std::unique_ptr<TempProgramFolder>& home, std::unique_ptr<QTemporaryDir>& dir, const QDate& yearStart)
{
    RegisterAreaWindows();
    home = std::make_unique<TempProgramFolder>();
    dir = std::make_unique<QTemporaryDir>();
    openFreshCompany(*dir, yearStart);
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
// own rows), then the main window made as the program's start makes it (a form of the registry,
// found by its name) and shown. False where the window did not become active.
inline bool openMainWindowOverFreshCompany(std::unique_ptr<QTemporaryDir>& dir, QPointer<mdiMain>& main,
    const QDate& yearStart, const std::function<void()>& prepare)
{
    dir = openCompanyWithEveryRight(yearStart);
    prepare();
    main = ui::FormRegistry::instance<mdiMain>();
    return showMainWindow(*main);
}

// The form a menu item of the main window opens, found by its name (a dialog as well as a window);
// null where the item is missing or disabled, so that no form left open before is taken for it.
template <class Form> Form* openFormByMenu(mdiMain& main, const QString& command, const QString& form)
{
    QAction* item = main.menuItem(command);
    if (!item || !item->isEnabled()) {
        qWarning().noquote() << command << (item ? "is disabled" : "is missing");
        return nullptr;
    }
    item->trigger();
    settle();
    return qobject_cast<Form*>(ui::FormRegistry::find(form));
}

// The window a menu item of the main window puts in front of its work area; null where the item
// is missing or disabled, or where no window came up.
inline QWidget* openWindowByMenu(mdiMain& main, const QString& command)
{
    QAction* item = main.menuItem(command);
    if (!item || !item->isEnabled())
        return nullptr;
    item->trigger();
    settle();
    QMdiSubWindow* sub = main.mdiArea->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

// The windows a test opened closed again; the main window stays, and its dashboard with it
// unless `dashboardToo`.
inline void closeOpenedWindows(const mdiMain* main, bool dashboardToo = false)
{
    for (QWidget* w : ui::FormRegistry::loadedForms())
        if (w != main && (dashboardToo || w->objectName() != QLatin1String("frmBackPicture")))
            ui::FormRegistry::unload(w);
    settle();
}

// Undoes the three above: the other forms unloaded, the main window gone, the company closed and
// its folder let go. The main window is deleted rather than closed: its closing ends the program.
// `endWithoutAsking` lets it go as the program's own end does (no question) and lets what that
// posted run before the company goes.
inline void closeMainWindowAndCompany(
    QPointer<mdiMain>& main, std::unique_ptr<QTemporaryDir>& dir, bool endWithoutAsking = false)
{
    closeOpenedWindows(main, true);
    if (endWithoutAsking)
        blnCloseWithoutAsking = true;
    delete main.data();
    if (endWithoutAsking)
        settle();
    closeFreshCompany();
    dir.reset();
}

}
