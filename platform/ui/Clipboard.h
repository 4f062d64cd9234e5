#pragma once
// The VB Clipboard object over QClipboard.

#include <QString>

namespace ui {

class Clipboard {
public:
    static void setText(const QString& text);
    static QString text();
    static void clear();
};

}
