#pragma once
// The sales area's windows.

#include "core/WindowTable.h"

const QList<WindowRow>& salesWindows();
