-- Stock heads with their opening lots, finished items with their opening stock, and vehicles.

CREATE TABLE ItemMaster (
    strItemNameOther TEXT(100) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strNickName TEXT(50) COLLATE NOCASE,
    numOpeningStock REAL DEFAULT 0,
    strUOM TEXT(100) COLLATE NOCASE,
    numStockValue REAL DEFAULT 0,
    strConsumptionMethod TEXT(50) COLLATE NOCASE,
    strConsumptionBase TEXT(50) COLLATE NOCASE,
    numNumberOfItems REAL DEFAULT 0,
    numQtyConsumed REAL DEFAULT 0,
    chkReserve INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX ItemMaster_NickName ON ItemMaster (strNickName) WHERE strNickName <> '';

CREATE TABLE ItemMaster_OpnStock (
    strItemNameOther TEXT(100) COLLATE NOCASE NOT NULL
        REFERENCES ItemMaster (strItemNameOther) ON UPDATE CASCADE ON DELETE CASCADE,
    strLocationName TEXT(200) COLLATE NOCASE NOT NULL
        REFERENCES LocationMaster (strLocationName) ON UPDATE CASCADE,
    numOpeningStock REAL DEFAULT 0,
    numStockValue REAL DEFAULT 0,
    strFinished TEXT(10) COLLATE NOCASE DEFAULT 'Stock',
    PRIMARY KEY (strItemNameOther, strLocationName)
);

CREATE TABLE FinishedItems_Master (
    strItemName TEXT(100) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strCategory TEXT(10) COLLATE NOCASE,
    numSaleRate REAL DEFAULT 0,
    numSaleRatePerUnits REAL DEFAULT 1000,
    strUoM TEXT(100) COLLATE NOCASE REFERENCES UoM (strUoM) ON UPDATE CASCADE,
    strNickName TEXT(50) COLLATE NOCASE,
    numValuationRatePerItem REAL DEFAULT 0,
    chkAddNikasiPer INTEGER DEFAULT 0
);
CREATE UNIQUE INDEX FinishedItems_Master_NickName ON FinishedItems_Master (strNickName) WHERE strNickName <> '';

CREATE TABLE FinishedItems_O_Bal (
    strItemName TEXT(100) COLLATE NOCASE NOT NULL
        REFERENCES FinishedItems_Master (strItemName) ON UPDATE CASCADE ON DELETE CASCADE,
    strChakkaNo TEXT(50) COLLATE NOCASE,
    numOpeningQty REAL DEFAULT 0
);
CREATE INDEX FinishedItems_O_Bal_Item ON FinishedItems_O_Bal (strItemName, strChakkaNo);

-- Positions 0 to 13 are read by the vehicle master's filter list.
CREATE TABLE VehicleMaster (
    strVehicleNo TEXT(200) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strNickName TEXT(50) COLLATE NOCASE,
    strType TEXT(20) COLLATE NOCASE,
    strDriverName TEXT(255) COLLATE NOCASE,
    chkThisVehicleisHired INTEGER DEFAULT 0,
    strModel TEXT(100) COLLATE NOCASE,
    datInsuranceDate DATE,
    datServiceDate DATE,
    numHourRate REAL DEFAULT 0,
    numOpeningReading REAL DEFAULT 0,
    strRemarks TEXT(255) COLLATE NOCASE,
    strHiredVehicleLedger TEXT(255) COLLATE NOCASE,
    strHiredOwnerName TEXT(255) COLLATE NOCASE,
    numCapacity REAL DEFAULT 0
);
CREATE UNIQUE INDEX VehicleMaster_NickName ON VehicleMaster (strNickName) WHERE strNickName <> '';
