#pragma once
// The small widgets the report view's frame and filter parts are built of, placed in twips.

#include "core/FormControls.h"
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

}
