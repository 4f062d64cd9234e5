#pragma once
// The clerk's own steps in the real main window, shared by the clerk tests: the screen the window
// fills, the commands of the menus that open a window, the control that holds the focus, a key or
// a text typed where the focus is, a report view's filter filled and its text page previewed.

#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/ReportView.h"
#include "platform/print/TextPagePrinter.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"

#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace clerksteps {

// On a real X screen the screen's own size, else a clerk's 1366x768.
inline QSize screenSize()
{
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        return QGuiApplication::primaryScreen()->size();
    return QSize(1366, 768);
}

// The main window at a screen's size, shown and active, as the clerk meets it.
inline bool showMain(mdiMain& w, QSize size) { return testsupport::showMainWindow(w, size); }

inline bool showMain(mdiMain& w) { return showMain(w, screenSize()); }

// The commands of the menus that open a window (a command of its own code does more).
inline QStringList windowCommands()
{
    CommandRegistry& reg = CommandRegistry::instance();
    QStringList commands;
    for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
        const QString name = QString::fromLatin1(r.name);
        const QString form = QString::fromLatin1(r.form);
        if (r.kind != 'I' || form.isEmpty() || commands.contains(name) || !reg.isBuilt(name))
            continue;
        if (reg.factory(name) || ui::FormRegistry::isRegistered(form))
            commands << name;
    }
    return commands;
}

// The window a command left in front: the one it opened (a command of its own code leaves its
// window so), else the work area's active one.
inline QWidget* windowInFront(const mdiMain& main)
{
    QWidget* win = CommandRegistry::instance().lastOpened();
    if (!win && main.mdiArea->activeSubWindow())
        win = main.mdiArea->activeSubWindow()->widget();
    return win;
}

// The named control that holds the focus: the box inside a Nedo or Pikro stands for its control.
inline QWidget* focusedControl()
{
    QWidget* w = QApplication::focusWidget();
    while (w
        && (w->objectName().isEmpty() || w->objectName() == QLatin1String("txtTextBox")
            || w->objectName() == QLatin1String("txtSearch") || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w;
}

inline QString focusName()
{
    QWidget* w = focusedControl();
    return w ? w->objectName() : QStringLiteral("nothing");
}

// An Alt key that presses a button returns once the button has clicked.
inline void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClick(target, k, mods);
    QString held;
    QVERIFY2(testsupport::waitForClicks(&held), qPrintable(held));
    testsupport::settle();
}

inline void type(const QString& text)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QTest::keyClicks(target, text);
    testsupport::settle();
}

// A report view's filter `frame` filled as the clerk fills it to load the view: each empty list
// its first entry, each empty box for a number (not a date) 1, and an empty period `start` to `end`.
inline void fillFilter(QWidget* frame, const QDate& start, const QDate& end)
{
    testsupport::pickFirstEntries(frame);
    for (Nedo* n : frame->findChildren<Nedo*>())
        if (n->isVisible() && n->text().isEmpty() && !n->objectName().startsWith(QLatin1String("dat")))
            testsupport::typeInto(n, QStringLiteral("1"));
    const QList<std::pair<QString, QDate>> period { { QStringLiteral("datStartDate"), start },
        { QStringLiteral("datEndDate"), end } };
    for (const auto& [box, date] : period)
        if (auto* n = frame->findChild<Nedo*>(box); n && n->isVisible() && n->text().isEmpty())
            testsupport::typeInto(n, date.toString(QStringLiteral("dd-MM-yyyy")));
}

// Preview pressed on a loaded report view and "2" answered to its question, so that the text
// page is shown and nothing goes to a printer: the text preview on show, null where none came up.
inline TextPreviewWindow* previewTextPage(ReportView* view, ui::TestScript& script)
{
    TextPagePrinter::setUseCups(false);
    script.answerInput(QStringLiteral("2"));
    QTest::mouseClick(view->findChild<QPushButton*>(QStringLiteral("cmdPreview")), Qt::LeftButton);
    testsupport::settle();
    TextPagePrinter::setUseCups(true);
    TextPreviewWindow* preview = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TextPreviewWindow*>(top); p && p->isVisible())
            preview = p;
    return preview;
}
}
