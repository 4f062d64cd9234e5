#pragma once
// The financial-year commands of the main window: "Set Financial Year" and "View Previous
// Years" / "Resume Current Year". The start-up calls this once, after the main window exists.

void registerYearWindows();
