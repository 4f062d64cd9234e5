#pragma once
// The purchases area's windows (see docs/ADDING_A_WINDOW.md).
#include "core/WindowTable.h"

const QList<WindowRow>& purchasesWindows();
