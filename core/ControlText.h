#pragma once
// The text a data control stands for, read one way everywhere: a control with a Text property
// (Nedo: the unformatted value, Pikro: the chosen text) gives that; plain Qt controls give their
// own text. Controls without a text give nothing.
//
//     QString value;
//     if (readControlText(widget, &value)) ...      // false: the control has no text
//     const QString key = controlText(keyBox);       // "" when it has none

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

inline bool readControlText(const QWidget* w, QString* out)
{
    if (!w)
        return false;
    if (w->metaObject()->indexOfProperty("Text") >= 0) {
        *out = w->property("Text").toString();
        return true;
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        *out = e->text();
        return true;
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        *out = c->currentText();
        return true;
    }
    if (auto* t = qobject_cast<const QTextEdit*>(w)) {
        *out = t->toPlainText();
        return true;
    }
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) {
        *out = t->toPlainText();
        return true;
    }
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        *out = l->text();
        return true;
    }
    if (auto* l = qobject_cast<const QListWidget*>(w)) {
        *out = l->currentItem() ? l->currentItem()->text() : QString();
        return true;
    }
    return false;
}

inline QString controlText(const QWidget* w)
{
    QString text;
    readControlText(w, &text);
    return text;
}
