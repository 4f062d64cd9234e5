-- States, cities, villages and the locations of the kiln's yard.

-- A state may be listed twice; readers select DISTINCT.
CREATE TABLE Ac_States (
    strState TEXT(50) COLLATE NOCASE
);

-- Positions 0 to 2 are read by the city master's filter list.
CREATE TABLE Cities (
    strCity TEXT(50) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strNickName TEXT(50) COLLATE NOCASE,
    numDistance REAL DEFAULT 0,
    strFreightBase TEXT(20) COLLATE NOCASE,
    numFreightRate REAL DEFAULT 0
);

-- Positions 0 and 1 are read by the village master's filter list.
CREATE TABLE Village (
    strAreaName TEXT(50) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strNickName TEXT(50) COLLATE NOCASE,
    strFreightBase TEXT(20) COLLATE NOCASE,
    numDistance REAL DEFAULT 0,
    numFreightRate REAL DEFAULT 0
);

-- Positions 0 to 4 are read by the location master's filter list. strLocationFor is one of
-- "Pather", "Kachi Bharai", "Jalai Stock", "Stock", "Miscellaneous".
CREATE TABLE LocationMaster (
    strLocationName TEXT(200) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strNickName TEXT(50) COLLATE NOCASE,
    numOpeningRawBriks REAL DEFAULT 0,
    numOpeningRawTiles REAL DEFAULT 0,
    strOtherInformation TEXT(255) COLLATE NOCASE,
    strLocationFor TEXT(50) COLLATE NOCASE
);
CREATE INDEX LocationMaster_For ON LocationMaster (strLocationFor);
