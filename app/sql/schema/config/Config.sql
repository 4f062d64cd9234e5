-- The shared configuration database Config.mdb of the data folder: users, settings, and the
-- salted hashes of the company passwords (the company index keeps only a marker).
CREATE TABLE IF NOT EXISTS Users (
    strUserName TEXT(50) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strPassword TEXT,
    chkAdmin INTEGER NOT NULL DEFAULT 0,
    chkMakeEntries INTEGER NOT NULL DEFAULT 0,
    chkModifyEntries INTEGER NOT NULL DEFAULT 0,
    chkDeleteEntries INTEGER NOT NULL DEFAULT 0,
    chkViewReports INTEGER NOT NULL DEFAULT 0,
    chkAddModiDelMasters INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS Defs (
    strOptionName TEXT(250) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strValue TEXT
);

CREATE TABLE IF NOT EXISTS CompanyPasswords (
    numCompNo INTEGER NOT NULL PRIMARY KEY,
    strPassword TEXT
);
