#pragma once
// The start-up check of the installation's database key (tejora.ini, or TEJORA_DB_PASSWORD):
// that it opens this machine's LData.mdb and the Config.mdb of the data folder LData.mdb names.
// When it does not, the user is told which and asked to type the key:
// - tejora.ini lost: the key is missing; the typed key is stored in a new tejora.ini;
// - a wrong key: the right one is typed and stored;
// - the key was changed on another machine (its tejora.ini copied here, or not yet): the key
//   this machine had before is typed once for LData.mdb, or the new one for the data folder,
//   and LData.mdb is re-keyed to the key of the data folder.
#include <QString>

namespace InstallationKey {

// False when the databases cannot be opened (the user left the question by Cancel, or a message
// said why); the program then ends.
bool ensureOpens();

}
