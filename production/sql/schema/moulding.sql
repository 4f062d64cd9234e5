-- Moulding (pathai) vouchers: one header per date and location, one line per pather.
CREATE TABLE Pathai_Master (
    numID INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strLocationName TEXT(100) COLLATE NOCASE,
    numTotalBriks REAL DEFAULT 0,
    numTotalTiles REAL DEFAULT 0,
    numTotalItems REAL DEFAULT 0,
    strRemarks TEXT(100) COLLATE NOCASE
);
CREATE INDEX Pathai_Master_Date ON Pathai_Master (datDate);

-- Lines go with their voucher: deleted with it, and renumbered with it.
CREATE TABLE PathaiDetails (
    numID INTEGER NOT NULL
        REFERENCES Pathai_Master (numID) ON UPDATE CASCADE ON DELETE CASCADE,
    numSrNo INTEGER NOT NULL,
    strPatherName TEXT(255) COLLATE NOCASE
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numTotalBriksMoulded REAL DEFAULT 0,
    numTotalTilesMoulded REAL DEFAULT 0,
    numBrikP_Rate REAL DEFAULT 0,
    numBrikP_RatePerItems REAL DEFAULT 0,
    numTileP_Rate REAL DEFAULT 0,
    numTileP_RatePerItems REAL DEFAULT 0,
    numBrikPAmount REAL DEFAULT 0,
    numTilePAmount REAL DEFAULT 0,
    numTotalPAmount REAL DEFAULT 0,
    strRemarks TEXT(200) COLLATE NOCASE,
    numAgentBricks REAL DEFAULT 0,
    numAgentTiles REAL DEFAULT 0,
    strAgentName TEXT(255) COLLATE NOCASE,
    PRIMARY KEY (numID, numSrNo)
);
CREATE INDEX PathaiDetails_Pather ON PathaiDetails (strPatherName);

-- Waste (pamayash) vouchers. Positions 0 to 13 are read by the form's search list.
CREATE TABLE Kharaba (
    numKharabaVno INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strLocationName TEXT(100) COLLATE NOCASE,
    strPatherName TEXT(255) COLLATE NOCASE
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numTotalBrikWaste REAL DEFAULT 0,
    numTotalTileWaste REAL DEFAULT 0,
    strNaration TEXT(100) COLLATE NOCASE,
    numBrik_P_Rate REAL DEFAULT 0,
    numBrik_P_RatePerItems REAL DEFAULT 0,
    numTile_P_Rate REAL DEFAULT 0,
    numTile_P_RatePerItems REAL DEFAULT 0,
    numBrik_P_Amount REAL DEFAULT 0,
    numTile_P_Amount REAL DEFAULT 0,
    numTotal_P_Amount REAL DEFAULT 0
);
CREATE INDEX Kharaba_Date ON Kharaba (datDate);
CREATE INDEX Kharaba_Pather ON Kharaba (strPatherName);

-- Absences with the salary each one costs. Positions 0 to 7 are read by the form's search
-- list. One absence per employee and day, also when two machines save at the same moment.
CREATE TABLE MarkAbsent (
    numVoucherNo INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strLedgerName TEXT(255) COLLATE NOCASE
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numPerMonthSalary REAL DEFAULT 0,
    numDaysInMonth REAL DEFAULT 0,
    numPerDaySalary REAL DEFAULT 0,
    strRemarks TEXT(255) COLLATE NOCASE,
    strLeaveType TEXT(10) COLLATE NOCASE
);
CREATE UNIQUE INDEX MarkAbsent_DayEmployee ON MarkAbsent (datDate, strLedgerName);
CREATE INDEX MarkAbsent_Ledger ON MarkAbsent (strLedgerName);
