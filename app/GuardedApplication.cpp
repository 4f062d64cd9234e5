#include "app/GuardedApplication.h"

#include "core/mdlMessages.h"
#include "core/mdlVariables.h"

#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QtGlobal>

namespace {

// A handler that throws again while its message is up (a paint handler repaints under the
// box) would stack boxes without end; those are logged instead.
int reportsShowing = 0;

// Enter on a focused command button presses it, before any form's Enter-moves-on handling
// sees the key: a form keeps Enter for its boxes. A window that moves on from its buttons too
// gets the key itself.
bool pressesFocusedButton(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* button = qobject_cast<QPushButton*>(receiver);
    if (!button || !button->hasFocus() || !button->isEnabled() || !button->isVisible())
        return false;
    if (ui::enterMovesOnFromButtons(button))
        return false;
    if (!key->isAutoRepeat())
        button->click();
    return true;
}

// An Alt chord is a command (a control's access key, a menu's letter, Alt+Down), never a
// character: a letter whose control is disabled, or that no control takes, types nothing into
// the box with the focus. The key goes on without its text, so that the form's keys and the
// main menu still see it.
struct AltChord : QKeyEvent {
    static void dropText(QEvent* event)
    {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
            return;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & Qt::AltModifier) && !(key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            (key->*&AltChord::m_text).clear();
    }
};

// The program's style.
// A command button with the focus shows its focus ring however the focus came to it: the
// toolkit's style draws it only after a key moved the focus, and the forms often place it. The
// toolkit's ring is one pale line that the coloured buttons swallow: a ring two pixels wide in
// the button's text colour, which reads against its face by design, goes inside the edge.
// A password box shows "*" for each character typed, not the style's own dot.
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(
        StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    void drawPrimitive(
        PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element == PE_PanelButtonCommand && option && (option->state & State_HasFocus)) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                QStyleOptionButton ringed(*button);
                ringed.state |= State_KeyboardFocusChange;
                QProxyStyle::drawPrimitive(element, &ringed, painter, widget);
                const QRect r = option->rect.adjusted(1, 1, -1, -1);
                if (r.width() > 6 && r.height() > 6) {
                    const QColor ring = option->palette.color(QPalette::ButtonText);
                    painter->fillRect(QRect(r.left(), r.top(), r.width(), 2), ring);
                    painter->fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 2), ring);
                    painter->fillRect(QRect(r.left(), r.top(), 2, r.height()), ring);
                    painter->fillRect(QRect(r.right() - 1, r.top(), 2, r.height()), ring);
                }
                return;
            }
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};
}

GuardedApplication::GuardedApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setWindowIcon(programIcon());
    setStyle(new ProgramStyle);
}

QIcon GuardedApplication::programIcon()
{
    // Drawn here: three courses of bricks, staggered as in a wall, on the kiln's clay red.
    static const QIcon icon = [] {
        QIcon made;
        for (int size : { 16, 24, 32, 48, 64, 128, 256 }) {
            QPixmap pm(size, size);
            pm.fill(Qt::transparent);
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            const qreal r = size / 8.0;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x8B, 0x2E, 0x16));
            p.drawRoundedRect(QRectF(0, 0, size, size), r, r);
            const qreal pad = size / 8.0;
            const qreal course = (size - 2 * pad) / 3.0;
            const qreal gap = qMax<qreal>(1.0, size / 32.0);
            const qreal width = size - 2 * pad;
            p.setBrush(QColor(0xE0, 0x7A, 0x4F));
            for (int row = 0; row < 3; ++row) {
                const qreal top = pad + row * course;
                const qreal brick = width / 2.0;
                const qreal shift = row % 2 ? brick / 2.0 : 0.0;
                for (qreal x = -shift; x < width; x += brick) {
                    const qreal left = qMax<qreal>(0.0, x);
                    const qreal right = qMin(width, x + brick);
                    if (right - left > gap)
                        p.drawRect(QRectF(pad + left + gap / 2, top + gap / 2, right - left - gap, course - gap));
                }
            }
            p.end();
            made.addPixmap(pm);
        }
        return made;
    }();
    return icon;
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        if (pressesFocusedButton(receiver, event))
            return true;
        AltChord::dropText(event);
        return QApplication::notify(receiver, event);
    } catch (const ProgramEnd&) {
        // The quit is already asked for; the event loops end on their own.
        return true;
    } catch (...) {
        report();
        return true;
    }
}

void GuardedApplication::report()
{
    const std::exception_ptr error = std::current_exception();
    if (reportsShowing > 0) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            qWarning("Error while an error message is shown: %s", e.what());
        } catch (...) {
            qWarning("Error while an error message is shown");
        }
        return;
    }
    ++reportsShowing;
    try {
        ShowErrorMessage(error);
    } catch (...) {
        qWarning("The error message could not be shown");
    }
    --reportsShowing;
}
