#pragma once
// Hands every area's windows to the main window's commands and drill-down, and gives core
// what it needs of the open company. The start-up calls this once.

void RegisterAreaWindows();
