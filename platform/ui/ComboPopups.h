#pragma once
// The drop-down lists of plain combo boxes, throughout the program: a list with no entry chosen
// opens with no row current, so its first Down (or Up) takes the first entry. The toolkit's list
// makes its first row current unseen when it takes the focus, and the first Down then lands on
// the second entry. Installed on the application once it exists; nothing to call.

#include <QObject>

namespace ui {

class ComboPopups : public QObject {
public:
    // Watches the application's drop-downs (once; later calls do nothing).
    static void install();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};

}
