#pragma once
// Driving an entry form as a user does: opening it, typing into its boxes, entering grid cells,
// filling a grid's rows directly.

#include "controls/pikro/Pikro.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QStringList>
#include <QTimer>
#include <QtTest>

namespace testsupport {

// Shows a window (at width x height when given) and makes it the active one, as a window opened
// from the menu is; false when it never became active.
[[nodiscard]] inline bool showActive(QWidget* window, int width = 0, int height = 0)
{
    if (width > 0 && height > 0)
        window->resize(width, height);
    window->show();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

// Lets the window's queued work and pending deletions run out.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A button's access key holds the button down for a moment before it clicks: waits until no
// button is held down any more, so that the click and what it started (a box it asked with
// included) have run. False, naming the buttons, when one is still down after the bound.
[[nodiscard]] inline bool waitForClicks(QString* held = nullptr, int ms = 10000)
{
    const auto down = [] {
        QStringList names;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown() && b->isVisible())
                names << (b->objectName().isEmpty() ? b->text() : b->objectName());
        return names;
    };
    if (QTest::qWaitFor([&] { return down().isEmpty(); }, ms))
        return true;
    if (held)
        *held = down().join(QStringLiteral(", ")) + QStringLiteral(" still down");
    return false;
}

// Runs `step` (a menu item triggered, a key pressed) and lets what it started run out, each
// dialog it asks with first cancelled: a modal dialog waits in a loop of its own.
template <class Step> void withDialogsCancelled(Step&& step)
{
    QTimer dialogs;
    dialogs.setInterval(20);
    QObject::connect(&dialogs, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->reject();
    });
    dialogs.start();
    step();
    settle();
    dialogs.stop();
}

// Every window a test left loaded unloaded, the main window's back picture too unless kept.
inline void unloadForms(bool keepBackPicture = false)
{
    for (QWidget* w : ui::FormRegistry::loadedForms())
        if (!keepBackPicture || w->objectName() != QLatin1String("frmBackPicture"))
            ui::FormRegistry::unload(w);
    settle();
}

// The line edit a user types into: a list's search box, else a text box's own.
inline QLineEdit* boxOf(QWidget* control)
{
    return control->findChild<QLineEdit*>(
        qobject_cast<Pikro*>(control) ? QStringLiteral("txtSearch") : QStringLiteral("txtTextBox"));
}

namespace detail {
    // The box focused and its text replaced by typing.
    inline QLineEdit* typeOver(QWidget* control, const QString& text)
    {
        QLineEdit* box = boxOf(control);
        box->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Backspace);
        if (!text.isEmpty())
            QTest::keyClicks(box, text);
        return box;
    }
}

// Replaces the box's text by typing, then leaves it with `key`.
inline void typeInto(QWidget* control, const QString& text, Qt::Key key = Qt::Key_Return)
{
    QTest::keyClick(detail::typeOver(control, text), key);
    QApplication::processEvents();
}

// Replaces the box's text by typing and stays in the box.
inline void typeText(QWidget* control, const QString& text)
{
    detail::typeOver(control, text);
    QApplication::processEvents();
}

// Each empty list on show in `frame` given its first entry, as a clerk picks one to load a view.
inline void pickFirstEntries(QWidget* frame)
{
    for (Pikro* p : frame->findChildren<Pikro*>())
        if (p->isVisible() && p->text().trimmed().isEmpty() && p->rows() > 0)
            typeInto(p, p->textMatrix(0, p->searchCol()));
}

// Types into a list's search box after what it shows, then takes the entry found with Enter.
inline void choose(QWidget* list, const QString& typed)
{
    QLineEdit* box = boxOf(list);
    box->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
}

// Pastes `text` through the box's own edit menu, as the clerk does with the mouse: a right click,
// then Paste. The box's window is active afterwards, as on a desktop when a menu closes.
inline void pasteFromEditMenu(QLineEdit* box, const QString& text)
{
    QApplication::clipboard()->setText(text);
    const QPoint at = box->rect().center();
    QTest::mouseClick(box, Qt::RightButton, {}, at);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
    QApplication::sendEvent(box, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY2(menu, "no edit menu");
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Paste")))
            paste = a;
    QVERIFY2(paste && paste->isEnabled(), "the edit menu offered no Paste");
    paste->trigger();
    menu->close();
    settle();
    if (QApplication::activeWindow() != box->window()) {
        box->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box->window()));
    }
    settle();
    QVERIFY(box->hasFocus());
}

// Enter on a grid cell: opens its editor.
inline void startGrid(FlexGrid* g, int row, int col)
{
    g->setFocus(Qt::OtherFocusReason);
    g->setRow(row);
    g->setCol(col);
    QApplication::processEvents();
    QTest::keyClick(g, Qt::Key_Return);
    QApplication::processEvents();
}

// The back colour of a cell, read with the view's enter-cell work held off (`enterCellOn`), so
// that reading moves no highlight.
inline quint32 cellBackColour(FlexGrid* g, bool& enterCellOn, int r, int c)
{
    const bool was = enterCellOn;
    enterCellOn = false;
    const int kr = g->row(), kc = g->col();
    g->setRow(r);
    g->setCol(c);
    const quint32 colour = g->cellBackColor();
    g->setRow(kr);
    g->setCol(kc);
    enterCellOn = was;
    return colour;
}

// A mouse click in the middle of a grid cell, with the keys held.
inline void clickCell(FlexGrid* g, int r, int c, Qt::KeyboardModifiers mods = {})
{
    QCoreApplication::processEvents(); // the grid lays out its cells once shown again
    const QRect rect = g->cellRect(r, c);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, mods, rect.center());
}

// The grid's rows below its fixed ones, set to `rows`, cell by cell.
inline void putRows(FlexGrid* g, const QList<QStringList>& rows)
{
    g->setRows(g->fixedRows() + int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < g->cols(); ++c)
            g->setTextMatrix(g->fixedRows() + i, c, rows[i].value(c));
}

}
