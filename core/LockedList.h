#pragma once
// A fixed list locked as a box is locked: it stays enabled, in the tab order and able to take
// the focus, but the clerk cannot change its entry. Keys that would choose another entry or
// drop the list, the wheel and mouse presses are swallowed; Tab, Enter and Esc go on as usual,
// and the program still sets the entry. An editable list's text is read-only as well.

class QComboBox;

namespace LockedList {

void setLocked(QComboBox* list, bool locked);
bool isLocked(const QComboBox* list);

}
