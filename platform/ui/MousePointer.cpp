/*
 * Shows VB pointer numbers as the application's override cursor and remembers the last number set.
 * A new pointer changes the top override instead of pushing another, and Busy saves the number it
 * finds and sets it again at its end.
 */
#include "platform/ui/MousePointer.h"

#include <QApplication>
#include <QCursor>

namespace ui {

namespace {

    int g_pointer = vbDefault;

}

Qt::CursorShape MousePointer::shapeFor(int pointer)
{
    switch (pointer) {
    case vbCrosshair:
        return Qt::CrossCursor;
    case vbIbeam:
        return Qt::IBeamCursor;
    case vbSizePointer:
    case vbSizeAll:
        return Qt::SizeAllCursor;
    case vbSizeNESW:
        return Qt::SizeBDiagCursor;
    case vbSizeNS:
        return Qt::SizeVerCursor;
    case vbSizeNWSE:
        return Qt::SizeFDiagCursor;
    case vbSizeWE:
        return Qt::SizeHorCursor;
    case vbUpArrow:
        return Qt::UpArrowCursor;
    case vbHourglass:
        return Qt::WaitCursor;
    case vbNoDrop:
        return Qt::ForbiddenCursor;
    case vbArrowHourglass:
        return Qt::BusyCursor;
    case vbArrowQuestion:
        return Qt::WhatsThisCursor;
    default:
        return Qt::ArrowCursor;
    }
}

void MousePointer::set(int pointer)
{
    if (pointer == vbDefault) {
        // Empties the whole stack, including overrides pushed by other code.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    } else if (QApplication::overrideCursor()) {
        QApplication::changeOverrideCursor(QCursor(shapeFor(pointer)));
    } else {
        QApplication::setOverrideCursor(QCursor(shapeFor(pointer)));
    }
    g_pointer = pointer;
}

int MousePointer::current() { return g_pointer; }

// Nested scopes unwind in turn: the outer saves 0, the inner saves 11, so the hourglass stays
// until the outer ends.
MousePointer::Busy::Busy()
    : m_previous(current())
{
    set(vbHourglass);
}

MousePointer::Busy::~Busy() { set(m_previous); }

}
