-- The local settings database LData.mdb of the program folder.
CREATE TABLE IF NOT EXISTS Defs (
    strOptionName TEXT(250) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strValue TEXT
);

-- The balance buffer of a company database kept between its openings on this machine, under
-- the installation's key like the rest of this file: one row per database file.
CREATE TABLE IF NOT EXISTS KeptBalances (
    strDatabase TEXT NOT NULL PRIMARY KEY,
    binBalances BLOB NOT NULL
);
