#pragma once
// Hands every area's windows to the main window's commands and drill-down, and gives core
// what it needs of the open company. The start-up calls RegisterAreaWindows once.

#include "core/WindowTable.h"

#include <QStringList>

void RegisterAreaWindows();

// Every area's window-table rows, area by area.
QList<WindowRow> AreaWindowRows();

// What the menus and drill-downs name but the program does not have yet: form names, and the
// names of commands with code of their own. A menu command or drill-down target is either
// registered or listed here (tests/mainwin checks both ways); a window that comes off the list
// when it is registered.
const QStringList& WindowsNotAvailableYet();
