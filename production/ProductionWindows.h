#pragma once
// The production entry windows: their menu commands and their names for drill-down.

#include "core/WindowTable.h"

const QList<WindowRow>& productionWindows();
