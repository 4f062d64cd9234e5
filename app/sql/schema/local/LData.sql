-- The local settings database LData.mdb of the program folder.
CREATE TABLE IF NOT EXISTS Defs (
    strOptionName TEXT(250) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strValue TEXT
);
