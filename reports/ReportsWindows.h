#pragma once
// The report windows of the Reports menu register here: each menu command with its window,
// and each window by name for drill-down.

#include "platform/ui/FormRegistry.h"

#include <QString>
#include <functional>

void registerReportsWindows(
    const std::function<void(const QString& command, ui::FormRegistry::Factory factory)>& registerWindow);
