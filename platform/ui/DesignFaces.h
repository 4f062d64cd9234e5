#pragma once
// The faces the forms and the data reports name ("Segoui", "Segoe UI", "MS Sans Serif", "Arial",
// "Courier New" ...) mapped once onto fonts every installation has, so widths measured in them
// come out the same on every machine, on the screen and on paper.

namespace ui {
// Called at start-up, by the dressers and by the reports; later calls do nothing.
void registerFontSubstitutions();
}
