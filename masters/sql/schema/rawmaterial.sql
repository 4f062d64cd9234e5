-- Pawa types of the kiln lines, and the raw material (earth) kinds and digging places.

CREATE TABLE PawaMaster (
    strPawaName TEXT(255) COLLATE NOCASE NOT NULL PRIMARY KEY,
    numBriksQty REAL DEFAULT 0,
    strRemarks TEXT(255) COLLATE NOCASE
);

CREATE TABLE Material_Type (
    strMaterialType TEXT(255) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strRemarks TEXT(255) COLLATE NOCASE
);

CREATE TABLE Mitti_Location (
    strLocationName TEXT(255) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strAddress TEXT(255) COLLATE NOCASE,
    strLandLrdName TEXT(255) COLLATE NOCASE,
    numLeadKM REAL DEFAULT 0,
    strRemarks TEXT(255) COLLATE NOCASE
);
