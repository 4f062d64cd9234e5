#pragma once
// Look-up lists of the master forms (units, locations), refilled on every activation.

#include <QString>

class Pikro;

// Fills list from query, dresses its drop-down (height and font size of the company's entry
// lists, column 0 as wide as the control) and, for a list limited to its entries, empties a
// text no longer in the list (the list then takes the focus when it can).
void FillMasterList(Pikro* list, const QString& query);
