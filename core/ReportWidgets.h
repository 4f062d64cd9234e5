#pragma once
// The small widgets the report view's frame and filter parts are built of, placed in twips.

#include "core/FormControls.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

namespace reportui {

inline int px(double twips) { return ui::twips::toPixels(twips); }

inline QPushButton* button(
    QWidget* parent, const QString& name, const QString& caption, int w, int h, const QString& tip = {})
{
    auto* b = NamedButton(parent, name, caption, tip);
    b->resize(px(w), px(h));
    return b;
}

inline QLabel* label(QWidget* parent, const QString& name, const QString& text, int l, int t, int w, int h)
{
    auto* l2 = NamedLabel(parent, name, text);
    l2->setGeometry(px(l), px(t), px(w), px(h));
    return l2;
}

// A box of a filter frame in the row at top (twips): its label at the left, labelWidth wide, and
// the box from 1800 twips, boxWidth wide. Our own controls start from their default properties.
template <class Box>
Box* labelledBox(QWidget* frame, const QString& name, const QString& labelName, const QString& caption, int labelWidth,
    int top, int boxWidth)
{
    QLabel* named = label(frame, labelName, caption, 240, top, labelWidth, 255);
    auto* box = new Box(frame);
    box->setObjectName(name);
    // The label names the box in its messages.
    named->setBuddy(box);
    if constexpr (requires { box->readProperties(ui::PropertyBag()); })
        box->readProperties(ui::PropertyBag());
    box->setGeometry(px(1800), px(top - 30), px(boxWidth), px(315));
    return box;
}
}
