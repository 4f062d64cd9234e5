#pragma once
// The main window's summary pane as the views reach it without depending on the main window:
// the main window installs the two steps; nothing happens while none is installed (a view
// opened on its own).
#include <QString>
#include <functional>

namespace SummaryPane {

using Fill = std::function<void(
    const QString& datStartDate, const QString& datEndDate, const QString& PartyName, const QString& Vehicle)>;

void install(std::function<void()> show, Fill fill);
void Show();
void FillData(const QString& datStartDate, const QString& datEndDate, const QString& PartyName, const QString& Vehicle);

}
