-- Stock heads with their opening lots, finished items with their opening stock, vehicles with
-- their rates, freight slabs, moulding accessories and land leases.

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
    strDriverName TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    chkThisVehicleisHired INTEGER DEFAULT 0,
    strModel TEXT(100) COLLATE NOCASE,
    datInsuranceDate DATE,
    datServiceDate DATE,
    numHourRate REAL DEFAULT 0,
    numOpeningReading REAL DEFAULT 0,
    strRemarks TEXT(255) COLLATE NOCASE,
    strHiredVehicleLedger TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strHiredOwnerName TEXT(255) COLLATE NOCASE,
    numCapacity REAL DEFAULT 0
);
CREATE UNIQUE INDEX VehicleMaster_NickName ON VehicleMaster (strNickName) WHERE strNickName <> '';

-- Vehicles that carry raw material (earth) from the digging places, owned by a firm whose ledger
-- is strCompanyName.
CREATE TABLE Mitti_Vehicle (
    strVehicleNo TEXT(255) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strOwnerName TEXT(255) COLLATE NOCASE,
    strCompanyName TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strVehicleType TEXT(255) COLLATE NOCASE,
    strDriverName TEXT(255) COLLATE NOCASE,
    numCapacity REAL DEFAULT 0,
    strRemarks TEXT(255) COLLATE NOCASE
);

-- Carrier and loading rates of a vehicle number at the raw-material locations. One rate set per
-- number, whichever of the two vehicle masters (VehicleMaster, Mitti_Vehicle) holds it; the
-- number is not a reference because either master may hold it.
CREATE TABLE Mitti_Charges_Details (
    strVehicleNo TEXT(255) COLLATE NOCASE NOT NULL,
    strLocationName TEXT(255) COLLATE NOCASE NOT NULL
        REFERENCES Mitti_Location (strLocationName) ON UPDATE CASCADE,
    numCarrierRate REAL DEFAULT 0,
    numLoadingRate REAL DEFAULT 0,
    PRIMARY KEY (strVehicleNo, strLocationName)
);

-- Freight by distance: a slab covers the distances above the next lower numTo up to its own.
-- numTo is the rowid, so even a read without a sort comes in ascending numTo.
CREATE TABLE FreightStructureDetails (
    numTo INTEGER NOT NULL PRIMARY KEY CHECK (numTo > 0),
    numFreight INTEGER DEFAULT 0,
    numFreightRatePerThousand REAL DEFAULT 0
);

-- Moulding accessories handed out to parties, with the quantity the kiln holds.
CREATE TABLE AccessoryMaster (
    strAccessoryName TEXT(100) COLLATE NOCASE NOT NULL PRIMARY KEY,
    numTotalQtyAvailable REAL DEFAULT 0,
    strRemarks TEXT(100) COLLATE NOCASE
);

-- Land lease agreements of the moulding grounds; positions 0 to 15 are read by the form's filter
-- list.
CREATE TABLE Lease (
    numVoucherNo INTEGER NOT NULL PRIMARY KEY,
    datEntryDate DATE,
    strLocation TEXT(255) COLLATE NOCASE,
    strLocationShortName TEXT(100) COLLATE NOCASE,
    strOwnerName TEXT(255) COLLATE NOCASE,
    strOwnerAddress TEXT(255) COLLATE NOCASE,
    strLeaseConditions TEXT(255) COLLATE NOCASE,
    strKhasraNumber TEXT(255) COLLATE NOCASE,
    strLandArea TEXT(255) COLLATE NOCASE,
    strPromisedDepth TEXT(255) COLLATE NOCASE,
    datLeaseStartDate DATE,
    numLeaseDuration REAL DEFAULT 0,
    datLeaseEndDate DATE,
    numTotalLeaseAmount REAL DEFAULT 0,
    strWaterCharges TEXT(255) COLLATE NOCASE,
    strRemarks TEXT(255) COLLATE NOCASE
);
