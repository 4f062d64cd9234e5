#pragma once
// The report views of the Reports menu: their menu commands, their names for drill-down and
// their configurations.

#include "core/WindowTable.h"

const QList<WindowRow>& reportsWindows();
