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

-- Kiln loading: one row per loading voucher. Positions 0 to 9 are read by the form's search.
CREATE TABLE Bharai (
    numBharaiVno INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strRawStorageLocationID TEXT(100) COLLATE NOCASE,
    numTotalBriksFilled REAL DEFAULT 0,
    numTotalTilesFilled REAL DEFAULT 0,
    strRemarks TEXT(100) COLLATE NOCASE,
    numLargePawe REAL DEFAULT 0,
    numSmallPawe REAL DEFAULT 0,
    strChakkarNo TEXT(50) COLLATE NOCASE,
    strCarrierName TEXT(255) COLLATE NOCASE
);
CREATE INDEX Bharai_Date ON Bharai (datDate);

-- Unloading, first step: a quantity of a finished item taken out of a chakkar. Positions 0 to
-- 5 are read by the form's search.
CREATE TABLE NikasiStep1 (
    numNikasiS1Vno INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strItemName TEXT(100) COLLATE NOCASE,
    numTotalNikasi REAL DEFAULT 0,
    strRemarks TEXT(100) COLLATE NOCASE,
    strChakkarNo TEXT(100) COLLATE NOCASE
);
CREATE INDEX NikasiStep1_Date ON NikasiStep1 (datDate);

-- Unloading voucher: the header, its chakka heaps and its labourers. The heaps and labour lines
-- follow the voucher's number and go with it.
CREATE TABLE Nikasi (
    numNikasiVno INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strItemName TEXT(100) COLLATE NOCASE,
    strRemarks TEXT(100) COLLATE NOCASE,
    numTotalNikasi REAL DEFAULT 0,
    strChakkarNo TEXT(100) COLLATE NOCASE
);
CREATE INDEX Nikasi_Date ON Nikasi (datDate);

CREATE TABLE NikasiDetails (
    numNikasiVno INTEGER NOT NULL
        REFERENCES Nikasi (numNikasiVno) ON UPDATE CASCADE ON DELETE CASCADE,
    numSrNo INTEGER,
    strChakkaNo TEXT(50) COLLATE NOCASE,
    numQtyHeapedUp REAL DEFAULT 0
);
CREATE INDEX NikasiDetails_Vno ON NikasiDetails (numNikasiVno);

CREATE TABLE NikasiLabourDetail (
    numNikasiVno INTEGER NOT NULL
        REFERENCES Nikasi (numNikasiVno) ON UPDATE CASCADE ON DELETE CASCADE,
    strLedgerName TEXT(255) COLLATE NOCASE
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numNikasiQty REAL DEFAULT 0,
    numRate REAL DEFAULT 0,
    numPerItems REAL DEFAULT 0,
    numAmount REAL DEFAULT 0
);
CREATE INDEX NikasiLabourDetail_Vno ON NikasiLabourDetail (numNikasiVno);
CREATE INDEX NikasiLabourDetail_Ledger ON NikasiLabourDetail (strLedgerName);

-- Pawa lines unloaded on a date: they belong to the date, every unloading voucher of the date
-- shows and saves the same lines.
CREATE TABLE Nikasi_PawaDetail (
    datDate DATE,
    numSrNo INTEGER,
    strGherNo TEXT(100) COLLATE NOCASE,
    strPawaName TEXT(100) COLLATE NOCASE,
    numQty REAL DEFAULT 0,
    strStatus TEXT(200) COLLATE NOCASE,
    strRemarks TEXT(200) COLLATE NOCASE
);
CREATE INDEX Nikasi_PawaDetail_Date ON Nikasi_PawaDetail (datDate);

CREATE INDEX KachiDhuhai_Carrier ON KachiDhuhai (strCarrierName);
CREATE INDEX KachiDhuhai_Pather ON KachiDhuhai (strPatherName);
-- The few carryings that hold their own pay or kat, by date: the carrier summary reads them
-- beside the date-wise lines without going through every carrying of its period. The
-- condition is written as the summary writes it, so that the summary may use the index.
CREATE INDEX KachiDhuhai_OwnPay ON KachiDhuhai (datDate)
    WHERE (ifnull(numD_RatePerItems, 0) <> 0 OR ifnull(numTotal_D_Amount, 0) <> 0
        OR ifnull(numBrikKatQty, 0) <> 0 OR ifnull(numTileKatQty, 0) <> 0);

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
-- agent on the net quantity. Replaced as a whole by the date-wise carrying form. strAgentName is
-- the agent the line pays: the carrier's agent when the line was first saved (empty: none).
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
    strRemarks TEXT(255) COLLATE NOCASE,
    strAgentName TEXT(255) COLLATE NOCASE
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE
);
CREATE INDEX KachiDhuhai_CarrierDetail_Date ON KachiDhuhai_CarrierDetail (datDate);
CREATE INDEX KachiDhuhai_CarrierDetail_Carrier ON KachiDhuhai_CarrierDetail (strCarrierName);
CREATE INDEX KachiDhuhai_CarrierDetail_Agent ON KachiDhuhai_CarrierDetail (strAgentName);

-- Firing: one row per fired line of a day. The first four columns stand first because the
-- single firing voucher's search reads them by position. A row of the single voucher fills only
-- those four. numStockVoucherNo names the fuel batch: 0 the opening batch of the item at the
-- stock location, otherwise the purchase bill.
CREATE TABLE Jalai (
    numVoucherNo INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    numTotalLinesJalied REAL DEFAULT 0,
    strRemarks TEXT(200) COLLATE NOCASE,
    strLineType TEXT(50) COLLATE NOCASE,
    strGherNo TEXT(200) COLLATE NOCASE,
    strItemName TEXT(100) COLLATE NOCASE,
    strStockLocation TEXT(200) COLLATE NOCASE,
    strStockStatus TEXT(20) COLLATE NOCASE,
    numStockVoucherNo INTEGER DEFAULT 0
);
CREATE INDEX Jalai_Date ON Jalai (datDate);
CREATE INDEX Jalai_Batch ON Jalai (numStockVoucherNo, strItemName, strStockLocation);

-- Opening stock of the first unloading step, per finished item. Positions 0 to 4 are read by
-- the form's search.
CREATE TABLE NikasiStep1OStock (
    numNikasiS1OsVno INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strItemName TEXT(100) COLLATE NOCASE,
    numTotalNikasi REAL DEFAULT 0,
    strRemarks TEXT(100) COLLATE NOCASE
);

-- Plus or minus adjustments of a finished item's stock in a chakkar. The quantity is entered
-- positive; strAdjType gives the sign.
CREATE TABLE StockAdjustment (
    numVoucherNo INTEGER NOT NULL PRIMARY KEY,
    strItemName TEXT(100) COLLATE NOCASE,
    strChakkarNo TEXT(255) COLLATE NOCASE,
    strAdjType TEXT(10) COLLATE NOCASE,
    numQty REAL DEFAULT 0,
    datDate DATE,
    strRemarks TEXT(100) COLLATE NOCASE
);
CREATE INDEX StockAdjustment_Date ON StockAdjustment (datDate);
