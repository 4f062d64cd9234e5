#pragma once
// The accounts area's windows. The party commands of the Masters menu open the one ledger
// master window they share, preset to one group, beside the windows "Create Ledger" opens.

#include "core/WindowTable.h"

struct PartyPreset {
    const char* command;
    const char* group; // the group's name, or the fallback name of a standard group
    int standardGroup; // 0, or the standard group whose current name is the group
    const char* caption; // the window's caption
    const char* label; // lblCaptions(0)
    const char* nameTag; // Tag of strLedgerName: the name used in its messages
};

const QList<PartyPreset>& partyPresets();
// The ledger master window the party commands share, opened when not loaded.
QWidget* partyWindow();
// Sets the ledger master up for one kind of party: the group box holds the group and is locked.
void applyPartyPreset(QWidget* ledgerMaster, const PartyPreset& preset);

const QList<WindowRow>& accountsWindows();
