#pragma once
// The main window's summary pane as the views reach it without depending on the main window:
// the main window installs the steps; nothing happens while none is installed (a view
// opened on its own).
#include <QString>
#include <functional>

namespace SummaryPane {

using Fill = std::function<void(
    const QString& datStartDate, const QString& datEndDate, const QString& PartyName, const QString& Vehicle)>;

// A column at the pane's right: its caption in the header, its text in the first data row.
using AddColumn = std::function<void(const QString& caption, const QString& text)>;

void install(std::function<void()> show, Fill fill, AddColumn addColumn = {});
// Hiding is installed apart, so a main window that only shows the pane need not name it.
void installHide(std::function<void()> hide);
void Show();
void Hide();
void FillData(const QString& datStartDate, const QString& datEndDate, const QString& PartyName, const QString& Vehicle);
void AppendColumn(const QString& caption, const QString& text);
// A main window takes columns (else a view need not work them out).
bool TakesColumns();

}
