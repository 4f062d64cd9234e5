#pragma once
// The settings windows of the main menu: options, SMS account, custom menu, backup and restore,
// about box.

#include "core/WindowTable.h"

const QList<WindowRow>& settingsWindows();
