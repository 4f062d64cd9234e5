#pragma once
// Hands every area's windows to the main window's commands and drill-down, and gives core
// what it needs of the open company. The start-up calls RegisterAreaWindows once.

#include "core/WindowTable.h"

#include <QStringList>

void RegisterAreaWindows();

// Every area's window-table rows, area by area.
QList<WindowRow> AreaWindowRows();
