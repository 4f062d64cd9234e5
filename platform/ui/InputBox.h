#pragma once
// The VB input box: one line of text, OK and Cancel. Scripted in tests like MsgBox.

#include <QString>

namespace ui {

class InputBox {
public:
    // The text typed, or "" when the user cancels (as VB, an empty OK and Cancel look alike).
    // A masked box shows what is typed as dots (passwords).
    static QString ask(const QString& prompt, const QString& title = {}, const QString& proposed = {},
        bool masked = false);
};

}
