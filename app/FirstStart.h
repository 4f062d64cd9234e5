#pragma once
// The first start of the program on a machine (its program folder holds no LData.mdb yet): the
// data folder is asked for, with the one under the program folder offered, and the
// installation's database key is set (offered by default) or, for a data folder another
// machine made, typed as that machine has it. Then the installation is made: tejora.ini with the
// key, and in the data folder Config.mdb, the template and the company index when missing.
#include <QString>
#include <functional>

namespace FirstStart {

// True when this program folder has no installation yet.
bool needed();
// The data folder offered: <program folder>/Data/.
QString defaultDataFolder();
// Asks the questions and makes the installation. False when the user left a question by
// Cancel (nothing is made then; the program ends) or the installation could not be made
// (said in a message).
bool run();
// Makes the installation for dataFolder with key (empty = unencrypted databases) without
// asking anything. The key is stored in tejora.ini unless TEJORA_DB_PASSWORD gives it. Throws
// on failure.
void install(const QString& dataFolder, const QString& key);

// True when key opens the database file at path.
bool keyOpens(const QString& path, const QString& key);
// Asks for a key (masked) until opens accepts it, saying refusal after each one it does not.
// "" with *cancelled set when the question was left by Cancel.
QString askKey(const QString& prompt, const QString& title, const QString& refusal,
    const std::function<bool(const QString&)>& opens, bool* cancelled);

// The shortest key accepted.
constexpr int MinimumKeyLength = 8;

}
