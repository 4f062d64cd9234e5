#pragma once
// The masters' windows: their menu commands and their names for opening by name.

#include "core/WindowTable.h"

const QList<WindowRow>& mastersWindows();
