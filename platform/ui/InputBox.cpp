#include "platform/ui/InputBox.h"

#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QScreen>
#include <algorithm>

namespace ui {

QString InputBox::ask(const QString& prompt, const QString& title, const QString& proposed, bool masked)
{
    if (TestScript* script = TestScript::current())
        return script->takeInputAnswer({ prompt, MsgBox::caption(title), proposed, {} });

    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(MsgBox::caption(title));
    // A carriage return alone breaks the line as on the program's first platform.
    QString label = prompt;
    label.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    dialog.setLabelText(label);
    dialog.setTextValue(proposed);
    dialog.setInputMode(QInputDialog::TextInput);
    if (masked)
        dialog.setTextEchoMode(QLineEdit::Password);
    // The window manager writes the title beside its icon and three buttons: a short prompt made
    // the box too narrow for it ("Find Item Name" showed as "Find It… Name"). Wide enough for the
    // title in the frame's bold face, at most nine tenths of the screen.
    constexpr int frameButtons = 120;
    QFont bold = dialog.font();
    bold.setBold(true);
    int width = QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + frameButtons;
    if (const QScreen* screen = dialog.screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    // The dialog's layout, made when first asked for a size, sets its size: the room goes in
    // as a spacer.
    (void)dialog.minimumSizeHint();
    if (auto* layout = qobject_cast<QBoxLayout*>(dialog.layout()))
        layout->addSpacerItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum));
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

}
