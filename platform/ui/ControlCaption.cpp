/*
 * Finds the words a message uses for a control, from the first source that has any: its Tag, a
 * label whose buddy it is, then the label beside it in its layout. Label texts go through
 * plainCaption, which strips access keys and trailing marks; a Tag is only trimmed.
 */
#include "platform/ui/ControlCaption.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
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
        // A doubled "&&" stands for a real ampersand; a single one is dropped and its letter kept,
        // so "Sa&ve" reads "Save".
        if (i + 1 < labelText.size() && labelText[i + 1] == u'&') {
            text += u'&';
            ++i;
        } else if (text.trimmed().isEmpty() && i + 2 < labelText.size() && labelText[i + 1].isLetterOrNumber()
            && labelText[i + 2].isSpace()) {
            // "&0 Unit", "&A Tax Type": the character only gives the access key.
            ++i;
        }
    }
    // Takes a whole mixed run off the end, so "Name * :" reads "Name"; points inside the text
    // stay.
    static const QRegularExpression tail(QStringLiteral("[\\s.:*]+$"));
    text.remove(tail);
    return text.simplified();
}

namespace {

    // The label a layout places just before the control: the cell on its left, a form's label of
    // the field, the item before it in a row.
    QLayout* layoutHolding(QLayout* layout, const QWidget* control)
    {
        // Items that hold a widget have no layout, so the recursion arrives here with null.
        if (!layout)
            return nullptr;
        if (layout->indexOf(const_cast<QWidget*>(control)) >= 0)
            return layout;
        for (int i = 0; i < layout->count(); ++i)
            if (QLayout* inner = layoutHolding(layout->itemAt(i)->layout(), control))
                return inner;
        return nullptr;
    }

    const QLabel* labelBeside(const QWidget* control)
    {
        const QWidget* parent = control->parentWidget();
        QLayout* layout = layoutHolding(parent ? parent->layout() : nullptr, control);
        if (!layout)
            return nullptr;
        const int index = layout->indexOf(const_cast<QWidget*>(control));
        if (auto* form = qobject_cast<QFormLayout*>(layout))
            return qobject_cast<const QLabel*>(form->labelForField(const_cast<QWidget*>(control)));
        if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            int row = 0, column = 0, rows = 0, columns = 0;
            grid->getItemPosition(index, &row, &column, &rows, &columns);
            // The first column has nothing to its left; for a control spanning several rows, its
            // top row counts.
            QLayoutItem* left = column > 0 ? grid->itemAtPosition(row, column - 1) : nullptr;
            return left ? qobject_cast<const QLabel*>(left->widget()) : nullptr;
        }
        if (qobject_cast<QBoxLayout*>(layout) && index > 0)
            return qobject_cast<const QLabel*>(layout->itemAt(index - 1)->widget());
        return nullptr;
    }

}

QString controlCaption(const QWidget* control)
{
    if (!control)
        return {};
    const QString tag = control->property("Tag").toString().trimmed();
    if (!tag.isEmpty())
        return tag;
    const QWidget* window = control->window();
    // The whole window is searched, as a label need not share its buddy's parent.
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QWidget* buddy = label->buddy();
        // The focus proxy is followed both ways, so a label may name either a compound control or
        // the inner box that takes its focus.
        if (buddy && (buddy == control || buddy->focusProxy() == control || control->focusProxy() == buddy)) {
            const QString caption = plainCaption(label->text());
            // A label with nothing left after stripping is passed over and the search goes on.
            if (!caption.isEmpty())
                return caption;
        }
    }
    if (const QLabel* beside = labelBeside(control))
        return plainCaption(beside->text());
    return {};
}

}
