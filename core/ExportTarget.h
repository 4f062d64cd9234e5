#pragma once
// "Export to Excel" of the main menu and of windows that live outside the main window.
//
// The main window's command passes the window it sees as active (its active child window, or
// itself when none is open); a top-level window such as the list window, which the main
// window's shortcut cannot reach, runs the same command for itself on Ctrl+E:
//
//     void mdiMain::mnuExportToExcel_Click()
//     {
//         QMdiSubWindow *sub = mdiArea->activeSubWindow();
//         ExportActiveGridToExcel(sub && sub->widget() ? sub->widget() : this);
//     }
//
// The grid copied is the window's GridExportSource when it offers one, else its child
// FlexGrid named "fGrid" with the window's caption.

#include <QString>

class FlexGrid;
class QWidget;

class GridExportSource {
public:
    virtual ~GridExportSource() = default;
    virtual FlexGrid* exportGrid() = 0;
    virtual QString exportCaption() const = 0;
};

// The window's name must contain "View" (a report view or the list window) and the window must
// have a grid; otherwise the user is told to open a report first. Then asks for the file and
// writes the workbook with the window disabled and the progress window shown.
// True when a workbook was written.
bool ExportActiveGridToExcel(QWidget* activeWindow);
