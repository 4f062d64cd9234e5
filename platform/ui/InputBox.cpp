#include "platform/ui/InputBox.h"

#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>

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
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.textValue();
}

}
