#pragma once
// A modal wait with a message and a Cancel button, for work that must wait for something
// outside the program (another user's lock). `poll` runs at once and then every intervalMs
// while window events go on; it returns true when the wait is over and may change the text.
// While a ui::TestScript is alive nothing is shown: the wait is recorded, polled the same way
// and cancelled when the script's wait responder says so.

#include <QString>
#include <functional>

namespace ui {

class WaitDialog {
public:
    // True when poll ended the wait, false when the user cancelled it.
    static bool run(
        const QString& title, QString text, const std::function<bool(QString& text)>& poll, int intervalMs = 250);
};

}
