-- Carrying of raw bricks from the moulding grounds. Positions 0 to 19 are read by the
-- single-voucher form's search.
CREATE TABLE KachiDhuhai (
    numDhuhaiVno INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strLocationName TEXT(100) COLLATE NOCASE,
    strCarrierName TEXT(255) COLLATE NOCASE
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numTotalBriks REAL DEFAULT 0,
    numTotalTiles REAL DEFAULT 0,
    strPatherName TEXT(255) COLLATE NOCASE
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strRawStorageLocationID TEXT(100) COLLATE NOCASE,
    numD_Rate REAL DEFAULT 0,
    numD_RatePerItems REAL DEFAULT 0,
    numTotalBrik_D_Amount REAL DEFAULT 0,
    numTotalTile_D_Amount REAL DEFAULT 0,
    numTotal_D_Amount REAL DEFAULT 0,
    numBrik_P_Rate REAL DEFAULT 0,
    numBrik_P_RatePerItems REAL DEFAULT 0,
    numTile_P_Rate REAL DEFAULT 0,
    numTile_P_RatePerItems REAL DEFAULT 0,
    numBrik_P_Amount REAL DEFAULT 0,
    numTile_P_Amount REAL DEFAULT 0,
    numTotal_P_Amount REAL DEFAULT 0,
    numTotalBriksBeforeKat REAL,
    numTotalTilesBeforeKat REAL,
    numBrikKatRate REAL DEFAULT 0,
    numBrikKatQty REAL DEFAULT 0,
    numTileKatRate REAL DEFAULT 0,
    numTileKatQty REAL DEFAULT 0,
    numKharabaBricks REAL DEFAULT 0,
    numKharabaTiles REAL DEFAULT 0,
    numKharabaBrickAmt REAL DEFAULT 0,
    numKharabaTileAmt REAL DEFAULT 0,
    numAgentCarrierRate REAL DEFAULT 0,
    numAgentCarrierPerItem REAL DEFAULT 0,
    numAgentCarrierAmount REAL DEFAULT 0,
    strRemarks TEXT(255) COLLATE NOCASE
);
CREATE INDEX KachiDhuhai_Date ON KachiDhuhai (datDate);
CREATE INDEX KachiDhuhai_Carrier ON KachiDhuhai (strCarrierName);
CREATE INDEX KachiDhuhai_Pather ON KachiDhuhai (strPatherName);

-- The pawa lines of a carrying day, replaced as a whole by the date-wise carrying form.
CREATE TABLE KachiDhuhai_PawaDetail (
    datDate DATE,
    numSrNo INTEGER,
    strGherNo TEXT(100) COLLATE NOCASE,
    strPawaName TEXT(100) COLLATE NOCASE,
    numQty REAL DEFAULT 0,
    numChappa REAL DEFAULT 0,
    strRemarks TEXT(255) COLLATE NOCASE
);
CREATE INDEX KachiDhuhai_PawaDetail_Date ON KachiDhuhai_PawaDetail (datDate);

-- A carrying day per carrier and location: the kat taken and the pay of the carrier and of his
-- agent on the net quantity. Replaced as a whole by the date-wise carrying form.
CREATE TABLE KachiDhuhai_CarrierDetail (
    datDate DATE,
    strCarrierName TEXT(255) COLLATE NOCASE
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strLocationName TEXT(100) COLLATE NOCASE,
    numBriksB4Kat REAL DEFAULT 0,
    numTilesB4Kat REAL DEFAULT 0,
    numTotalQty REAL DEFAULT 0,
    numKatPer REAL DEFAULT 0,
    numKatQty REAL DEFAULT 0,
    numNetQty REAL DEFAULT 0,
    numDhuhaiRate REAL DEFAULT 0,
    numDhuhaiRatePerItem REAL DEFAULT 0,
    numDhuhaiAmt REAL DEFAULT 0,
    numCarrierAgentRate REAL DEFAULT 0,
    numCarrierAgentPerItem REAL DEFAULT 0,
    numCarrierAgentAmt REAL DEFAULT 0,
    strRemarks TEXT(255) COLLATE NOCASE
);
CREATE INDEX KachiDhuhai_CarrierDetail_Date ON KachiDhuhai_CarrierDetail (datDate);
CREATE INDEX KachiDhuhai_CarrierDetail_Carrier ON KachiDhuhai_CarrierDetail (strCarrierName);
