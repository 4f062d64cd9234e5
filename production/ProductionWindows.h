#pragma once
// The production entry windows offered to the main window's menu and shortcut bar.

#include "platform/ui/FormRegistry.h"

#include <QString>
#include <functional>

// Registers each form for opening by name (drill-down) and hands each menu command with its
// form to registerWindow (the main window's command registry).
void registerProductionWindows(
    const std::function<void(const QString& command, ui::FormRegistry::Factory)>& registerWindow);
