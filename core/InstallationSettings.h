#pragma once
// Settings of this installation, kept outside every database: the program folder and the
// file tejora.ini in it. The file holds the database password shared by all databases of the
// installation, so it is readable by its owner only, and its values are never logged or shown.

#include <QByteArray>
#include <QString>

class InstallationSettings {
public:
    // $TEJORA_HOME when set, else ~/.local/share/Tejora; no trailing separator.
    static QString programFolder();
    // programFolder()/tejora.ini
    static QString settingsFilePath();
    // True when tejora.ini is there as a file of its own; a link in its place is none and is
    // never read (the next write replaces it).
    static bool hasSettingsFile();

    // TEJORA_DB_PASSWORD when set (even empty), else the file's value; empty = unencrypted databases.
    static QString databasePassword();
    static bool setDatabasePassword(const QString& password);

    // Any other installation setting ("Group/Key"); empty when absent or when the file is missing.
    // Each line of the file is read on its own: a line that does not read cleanly (a stray quote,
    // a backslash at its end, no "=", bytes of no text) hides no other line.
    static QString value(const QString& key);
    // Creates the folder and the file (owner read/write only) when needed; false when the file cannot be
    // written, or cannot be read whole (it is never written over then). Only the key's own line
    // changes: every other line, one not read included, stays as it stood. Writers take turns: one
    // still at work is waited for up to 10 s, one that died is not.
    static bool setValue(const QString& key, const QString& value);

    // The key that protects stored secrets of the companies (the SMS account password): 32
    // random bytes kept in the file, made on first use. Empty when the file cannot be written.
    static QByteArray secretKey();

    static constexpr const char* SecretKeyKey = "Secrets/Key";
    static constexpr const char* DatabasePasswordKey = "Database/Password";
    static constexpr const char* DatabasePasswordVariable = "TEJORA_DB_PASSWORD";
    static constexpr const char* HomeVariable = "TEJORA_HOME";
};
