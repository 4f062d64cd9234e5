#pragma once
// The masters' windows: their menu commands and their names for drill-down.

#include "platform/ui/FormRegistry.h"

#include <QString>
#include <functional>

// Registers each master form with ui::FormRegistry and hands each menu command with its
// window's factory to registerWindow (the main window's command registry).
void registerMastersWindows(
    const std::function<void(const QString& command, ui::FormRegistry::Factory)>& registerWindow);
