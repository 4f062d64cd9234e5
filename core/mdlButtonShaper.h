#pragma once
// Dresses a report view when it loads: every control a little larger (a fifth), font size
// 10 in "Segoui", flat input fields with their focus colours and the common colours.
class QWidget;

void EnlargeFormControls(QWidget* form, bool GraphicalButtons = true);
