#include "platform/ui/ControlCaption.h"

#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace ui {

QString plainCaption(const QString& labelText)
{
    QString text;
    for (qsizetype i = 0; i < labelText.size(); ++i) {
        if (labelText[i] != u'&') {
            text += labelText[i];
            continue;
        }
        if (i + 1 < labelText.size() && labelText[i + 1] == u'&') {
            text += u'&';
            ++i;
        } else if (text.trimmed().isEmpty() && i + 2 < labelText.size() && labelText[i + 1].isLetterOrNumber()
            && labelText[i + 2].isSpace()) {
            // "&0 Unit", "&A Tax Type": the character only gives the access key.
            ++i;
        }
    }
    static const QRegularExpression tail(QStringLiteral("[\\s.:*]+$"));
    text.remove(tail);
    return text.simplified();
}

QString controlCaption(const QWidget* control)
{
    if (!control)
        return {};
    const QString tag = control->property("Tag").toString().trimmed();
    if (!tag.isEmpty())
        return tag;
    const QWidget* window = control->window();
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QWidget* buddy = label->buddy();
        if (buddy && (buddy == control || buddy->focusProxy() == control || control->focusProxy() == buddy)) {
            const QString caption = plainCaption(label->text());
            if (!caption.isEmpty())
                return caption;
        }
    }
    return {};
}

}
