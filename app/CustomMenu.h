#pragma once
// The main window's "Custom Menu": shortcuts to main-menu commands chosen in the custom menu
// manager, kept as "Menu_<command>" rows of Defs, and the main window's two one-shot timers.

#include <QList>
#include <QString>

class mdiMain;

struct CustomMenuRow {
    QString key; // "Menu_mnuPathai"
    QString value; // the caption as stored, indentation included
};

// The "Menu_" rows of the open company, in the order they were written (LIKE with "_" escaped).
QList<CustomMenuRow> ReadCustomMenuRows();
// "&2   Pathai" → "Pathai": runs of five blanks removed, then a leading "&" and its key dropped.
QString CustomMenuCaption(const QString& value);
// "Menu_mnuPathai" → "mnuPathai_Click".
QString CustomMenuTag(const QString& key);

// Builds the custom menu once per run (nothing when it already has more than one item).
void LoadCustomMenu(mdiMain& main);
// Runs the command of the main menu a custom item's tag names, as its menu entry does, while
// that entry and the menus above it are enabled; a name that is no command shows "Unable to
// run the selected command.". The raw-bricks stock procedure (mnuKachaStock) runs too, with the
// reports right. Returns true when the command ran.
bool mnuCusomMenu_Click(mdiMain* main, const QString& tag);

// The custom menu's step at the end of every activation of the main window (the main window
// then starts its Timer2, which draws the dashboard's graphs one second later).
void CustomMenuOnActivate(mdiMain& main);
// Timer1: pops the raw-bricks stock submenu up at the mouse 200 ms after it was asked for.
void StartTimer1(mdiMain& main);
