#include "platform/ui/MsgBox.h"

#include "platform/ui/TestScript.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <algorithm>

namespace ui {

namespace {

    QMessageBox::StandardButton standardButton(int result)
    {
        switch (result) {
        case vbOK:
            return QMessageBox::Ok;
        case vbCancel:
            return QMessageBox::Cancel;
        case vbAbort:
            return QMessageBox::Abort;
        case vbRetry:
            return QMessageBox::Retry;
        case vbIgnore:
            return QMessageBox::Ignore;
        case vbYes:
            return QMessageBox::Yes;
        case vbNo:
            return QMessageBox::No;
        default:
            return QMessageBox::NoButton;
        }
    }

    int resultOf(QMessageBox::StandardButton button)
    {
        switch (button) {
        case QMessageBox::Ok:
            return vbOK;
        case QMessageBox::Cancel:
            return vbCancel;
        case QMessageBox::Abort:
            return vbAbort;
        case QMessageBox::Retry:
            return vbRetry;
        case QMessageBox::Ignore:
            return vbIgnore;
        case QMessageBox::Yes:
            return vbYes;
        case QMessageBox::No:
            return vbNo;
        default:
            return 0;
        }
    }

    // The window manager writes the title into the frame beside its icon and buttons: a short
    // message made a box too narrow for it ("Error!" showed as "E… !"). The box is made as wide as
    // the title in the frame's bold face and room for the icon and three buttons (at most nine
    // tenths of its screen).
    void keepTitleWhole(QMessageBox& box)
    {
        constexpr int frameButtons = 120;
        QFont bold = box.font();
        bold.setBold(true);
        int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + frameButtons;
        if (const QScreen* screen = box.screen())
            width = std::min(width, screen->availableGeometry().width() * 9 / 10);
        if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
            grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                grid->columnCount());
    }

    QMessageBox::Icon iconFor(int icon)
    {
        switch (icon) {
        case vbCritical:
            return QMessageBox::Critical;
        case vbQuestion:
            return QMessageBox::Question;
        case vbExclamation:
            return QMessageBox::Warning;
        case vbInformation:
            return QMessageBox::Information;
        default:
            return QMessageBox::NoIcon;
        }
    }

}

namespace {

    class OwnKeysOnly : public QObject {
    public:
        explicit OwnKeysOnly(bool escapeAnswers)
            : m_escapeAnswers(escapeAnswers)
        {
        }

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() != QEvent::KeyPress)
                return false;
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->isAutoRepeat())
                return true;
            return key->key() == Qt::Key_Escape && !m_escapeAnswers;
        }

    private:
        bool m_escapeAnswers;
    };

}

QEvent::Type MsgBox::answeredEvent()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

namespace {

    void tell(QWidget* widget)
    {
        QEvent told(MsgBox::answeredEvent());
        QCoreApplication::sendEvent(widget, &told);
    }

    // Once the step that showed the message is over: the control that held the keyboard while it
    // was up is told first (kept, or left meanwhile), then the one the step gave the keyboard back
    // to. That is its window's focus control even while the window still waits for the window
    // manager to hand it the keyboard again (the toolkit then only notes it): the clerk's keys
    // come to it from now on.
    void tellAnswered(const QPointer<QWidget>& focused, const QPointer<QWidget>& window)
    {
        QMetaObject::invokeMethod(
            qApp,
            [focused, window] {
                if (focused)
                    tell(focused);
                QWidget* given = QApplication::focusWidget();
                if (!given && window)
                    given = window->focusWidget();
                if (given && given != focused)
                    tell(given);
            },
            Qt::QueuedConnection);
    }

}

QString MsgBox::caption(const QString& title) { return title.isEmpty() ? QStringLiteral("Tejora") : title; }

QString MsgBox::errorTitle(int number) { return QString::number(number); }

QList<int> MsgBox::resultsOf(int flags)
{
    switch (buttonsOf(flags)) {
    case vbOKCancel:
        return { vbOK, vbCancel };
    case vbAbortRetryIgnore:
        return { vbAbort, vbRetry, vbIgnore };
    case vbYesNoCancel:
        return { vbYes, vbNo, vbCancel };
    case vbYesNo:
        return { vbYes, vbNo };
    case vbRetryCancel:
        return { vbRetry, vbCancel };
    default:
        return { vbOK };
    }
}

int MsgBox::defaultButtonOf(int flags)
{
    const QList<int> results = resultsOf(flags);
    const int index = (flags >> 8) & 3;
    return index < results.size() ? results.at(index) : results.first();
}

int MsgBox::show(const QString& text, int flags, const QString& title)
{
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const QPointer<QWidget> window = QApplication::activeWindow();
    if (TestScript* script = TestScript::current()) {
        TestScript::Box box;
        box.text = text;
        box.title = caption(title);
        box.flags = flags;
        box.buttons = buttonsOf(flags);
        box.icon = iconOf(flags);
        box.defaultButton = defaultButtonOf(flags);
        const int answer = script->takeBoxAnswer(box);
        tellAnswered(focused, window);
        return answer;
    }

    // Messages break their lines with a carriage return, which a plain-text label does not.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(iconFor(iconOf(flags)), caption(title), shown, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const QList<int> results = resultsOf(flags);
    for (int result : results)
        box.addButton(standardButton(result));
    box.setDefaultButton(standardButton(defaultButtonOf(flags)));
    // Esc answers Cancel where there is one, OK on a lone OK; Yes/No boxes must be answered.
    if (results.contains(vbCancel))
        box.setEscapeButton(standardButton(vbCancel));
    else if (results.size() == 1)
        box.setEscapeButton(standardButton(vbOK));
    if (flags & (vbSystemModal | vbMsgBoxSetForeground))
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
    keepTitleWhole(box);
    // A question is answered only by its own keys: Esc does not answer a box without Cancel or a
    // lone OK, and a key held down since before the box came (its repeats) answers nothing.
    OwnKeysOnly ownKeys(results.contains(vbCancel) || results.size() == 1);
    box.installEventFilter(&ownKeys);
    for (QAbstractButton* b : box.buttons())
        b->installEventFilter(&ownKeys);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    const int result = clicked ? resultOf(box.standardButton(clicked)) : 0;
    tellAnswered(focused, window);
    return result ? result : (results.contains(vbCancel) ? vbCancel : defaultButtonOf(flags));
}

}
