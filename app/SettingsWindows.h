#pragma once
// The options, SMS account, custom menu, backup and about windows, handed to their menu
// commands through the given registration function.

#include "platform/ui/FormRegistry.h"

#include <QString>
#include <functional>

void registerSettingsWindows(const std::function<void(const QString&, ui::FormRegistry::Factory)>& registerWindow);
