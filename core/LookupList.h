#pragma once
// The one filler of look-up lists (Pikro) for masters, vouchers and report filters: rows from a
// table, SELECT or catalog query, the drop-down dressed with the company's list height and font
// size (intPikroListHeight / intPikroFontSize; 2000 twips and 12 pt only when unset), the
// drop-down as wide as the control (or as the window asks), column 0 300 twips narrower (or as
// much as the window asks), further columns hidden, and the entry chosen before the refill kept
// the same way everywhere.
//
//     FillLookupList(strLocationName, QStringLiteral("PathaiLocations"));
//     FillLookupList(strPatherName, QStringLiteral("PathaiPathers"), { .dataCol = 1 });

#include <QString>

class Pikro;

struct LookupListOptions {
    // The column whose value the control stands for (0: the searched column itself).
    int dataCol = 0;
    // A list limited to its rows empties a kept text that is no longer listed and takes the
    // focus; otherwise the text stays as typed.
    bool clearMissing = true;
    // With clearMissing, a value shown from a record is emptied too when the list lacks it (a
    // name removed meanwhile); otherwise it stays shown as stored.
    bool clearStored = false;
    // Give the focus back to the list after a missing text was emptied.
    bool focusWhenCleared = true;
    // The drop-down's width in twips where the window gives one (its box is no wider); 0: the
    // control's own width.
    int listWidth = 0;
    // How much narrower than the drop-down column 0 is, in twips (the scroll bar's room).
    int columnRoom = 300;
};

// Drop-down height (twips) and font size the company's look-up lists use now.
int lookupListHeight();
int lookupListFontSize();

// Dresses the drop-down of a list already filled (height, font, widths, data column); listWidth
// and columnRoom as in LookupListOptions.
void DressLookupList(Pikro* list, int dataCol = 0, int listWidth = 0, int columnRoom = 300);

// Fills list from source and dresses it; the text shown before stays chosen while a row still
// carries it (in the data column when one is set).
void FillLookupList(Pikro* list, const QString& source, const LookupListOptions& options = {});

// For a list whose box the window's layout sizes after the list was filled (a box shown later
// with a frame of its own): the drop-down follows the box's width, column 0 keeping the room the
// list left beside it. The box growing as the list drops down is no new width.
void FollowBoxWidth(Pikro* list);
