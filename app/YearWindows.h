#pragma once
// The financial-year commands of the main window: "Set Financial Year" and "View Previous
// Years" / "Resume Current Year".

#include "core/WindowTable.h"

const QList<WindowRow>& yearWindows();
// Registers the table's windows and commands and hands the previous-year switch the main
// window it works on; the start-up calls this once (RegisterAreaWindows).
void registerYearWindows();
