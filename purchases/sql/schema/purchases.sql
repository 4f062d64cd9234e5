-- Purchases, material issues and the vehicles' hourly work.

-- The work of one vehicle on one date, read from its hour meter. numVoucherNo numbers the
-- rows of the whole table and orders a vehicle's readings. Rows with a numSaleVoucherNo were
-- written by that sale bill and belong to it; the hourly work form keeps to the others.
CREATE TABLE HourBaseVehicleDetail (
    numVoucherNo INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strVehicle TEXT(200) COLLATE NOCASE,
    strLedgerName TEXT(255) COLLATE NOCASE,
    numOldReading REAL,
    numNewReading REAL,
    numTotalHr REAL,
    numHourRate REAL,
    numAmount REAL,
    strRemarks TEXT(255) COLLATE NOCASE,
    numSaleVoucherNo INTEGER
);
CREATE INDEX HourBaseVehicleDetail_Date ON HourBaseVehicleDetail (datDate);
CREATE INDEX HourBaseVehicleDetail_Vehicle ON HourBaseVehicleDetail (strVehicle, numVoucherNo);
CREATE INDEX HourBaseVehicleDetail_Bill ON HourBaseVehicleDetail (numSaleVoucherNo);
-- A ledger's balance reads only its own hourly work.
CREATE INDEX HourBaseVehicleDetail_Ledger ON HourBaseVehicleDetail (strLedgerName);

-- Purchase bills. The first fourteen columns stand first and in this order: the voucher's
-- search reads them by position. strStockFinished is the bill's mark as a fuel batch ("Yes"
-- once burnt out), kept by the firing entry.
CREATE TABLE Purchase (
    numPurchVoucherNo INTEGER NOT NULL PRIMARY KEY,
    strBillNo TEXT(50) COLLATE NOCASE,
    datBillDate DATE,
    strSupplierName TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numTotalGrossAmt REAL DEFAULT 0,
    numFreight REAL DEFAULT 0,
    strFreightType TEXT(20) COLLATE NOCASE,
    numOtherCharges REAL DEFAULT 0,
    numDiscount REAL DEFAULT 0,
    strTaxType TEXT(20) COLLATE NOCASE,
    numTaxRate REAL DEFAULT 0,
    numTaxAmount REAL DEFAULT 0,
    numBillAmount REAL DEFAULT 0,
    strNaration TEXT(255) COLLATE NOCASE,
    strFreightCalcBase TEXT(20) COLLATE NOCASE,
    numFreightRate REAL DEFAULT 0,
    strOCRateBase TEXT(20) COLLATE NOCASE,
    numOCRate REAL DEFAULT 0,
    numOCAmount REAL DEFAULT 0,
    numSubTotal REAL DEFAULT 0,
    numRounding REAL DEFAULT 0,
    strLoadingBy TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numLoadingAmt REAL DEFAULT 0,
    strUnloadingBy TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numUnLoadingAmt REAL DEFAULT 0,
    strUnloadLocation TEXT(200) COLLATE NOCASE,
    datNxtOrderDate DATE,
    strStockFinished TEXT(50) COLLATE NOCASE DEFAULT 'Stock',
    strAutoNaration TEXT(200) COLLATE NOCASE
);
CREATE INDEX Purchase_BillDate ON Purchase (datBillDate);
CREATE INDEX Purchase_UnloadLocation ON Purchase (strUnloadLocation);

-- The item lines of a purchase bill; they go with their bill.
CREATE TABLE PurchaseDetails (
    numPurchVoucherNo INTEGER NOT NULL REFERENCES Purchase (numPurchVoucherNo) ON UPDATE CASCADE ON DELETE CASCADE,
    numSrNo INTEGER NOT NULL,
    strItemNameOther TEXT(100) COLLATE NOCASE REFERENCES ItemMaster (strItemNameOther) ON UPDATE CASCADE,
    numActualPurchQuantity REAL DEFAULT 0,
    strUOM TEXT(50) COLLATE NOCASE,
    numRate REAL DEFAULT 0,
    numGrossAmount REAL DEFAULT 0,
    PRIMARY KEY (numPurchVoucherNo, numSrNo)
);
CREATE INDEX PurchaseDetails_Item ON PurchaseDetails (strItemNameOther);

-- Stock heads issued, sold or taken back. The first five columns stand first and in this
-- order: the voucher's search reads them by position.
CREATE TABLE Issues_Master (
    numSalVno INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strIssuedTo TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strVehicleNo TEXT(200) COLLATE NOCASE REFERENCES VehicleMaster (strVehicleNo) ON UPDATE CASCADE,
    strNaration TEXT(255) COLLATE NOCASE,
    numMeterReading REAL DEFAULT 0
);
CREATE INDEX Issues_Master_Date ON Issues_Master (datDate);

CREATE TABLE Issues_Details (
    numSalVno INTEGER NOT NULL REFERENCES Issues_Master (numSalVno) ON UPDATE CASCADE ON DELETE CASCADE,
    numSrNo INTEGER NOT NULL,
    strVchType TEXT(20) COLLATE NOCASE,
    strItemNameOther TEXT(100) COLLATE NOCASE REFERENCES ItemMaster (strItemNameOther) ON UPDATE CASCADE,
    numActualSaleQuantity REAL DEFAULT 0,
    strUOM TEXT(50) COLLATE NOCASE,
    numRate REAL DEFAULT 0,
    numAmount REAL DEFAULT 0,
    strRemarks TEXT(255) COLLATE NOCASE,
    PRIMARY KEY (numSalVno, numSrNo)
);
CREATE INDEX Issues_Details_Item ON Issues_Details (strItemNameOther);

-- Moulding accessories handed to parties.
CREATE TABLE AccessoryIssue (
    numEntryNo INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strLedgerName TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE
);

CREATE TABLE AccessoryIssueDetail (
    numEntryNo INTEGER NOT NULL REFERENCES AccessoryIssue (numEntryNo) ON UPDATE CASCADE ON DELETE CASCADE,
    numSrNo INTEGER NOT NULL,
    strAccessoryName TEXT(100) COLLATE NOCASE REFERENCES AccessoryMaster (strAccessoryName) ON UPDATE CASCADE,
    numQuantity REAL DEFAULT 0,
    datIssueDate DATE,
    strRemarks TEXT(255) COLLATE NOCASE,
    PRIMARY KEY (numEntryNo, numSrNo)
);
CREATE INDEX AccessoryIssueDetail_Accessory ON AccessoryIssueDetail (strAccessoryName);

-- Loads of earth brought from a source location. The first three columns stand first and in
-- this order: the voucher's search reads them by position.
CREATE TABLE Mitti_Master (
    numVoucherNo INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strLocationFrom TEXT(200) COLLATE NOCASE REFERENCES Mitti_Location (strLocationName) ON UPDATE CASCADE
);
CREATE INDEX Mitti_Master_Date ON Mitti_Master (datDate);

-- One row per load; numID keeps the grid's order.
CREATE TABLE Mitti_Detail (
    numID INTEGER PRIMARY KEY AUTOINCREMENT,
    numVoucherNo INTEGER NOT NULL REFERENCES Mitti_Master (numVoucherNo) ON UPDATE CASCADE ON DELETE CASCADE,
    strVehicleNo TEXT(200) COLLATE NOCASE REFERENCES VehicleMaster (strVehicleNo) ON UPDATE CASCADE,
    strMaterialType TEXT(100) COLLATE NOCASE,
    strTime TEXT(50) COLLATE NOCASE,
    strMaterialFeet TEXT(50) COLLATE NOCASE,
    numChallanNo REAL DEFAULT 0,
    strUnloadedLocation TEXT(200) COLLATE NOCASE,
    strloadedby TEXT(200) COLLATE NOCASE REFERENCES VehicleMaster (strVehicleNo) ON UPDATE CASCADE,
    strRemarks TEXT(255) COLLATE NOCASE,
    numCarrierCharges REAL DEFAULT 0,
    numLoadingCharges REAL DEFAULT 0
);
CREATE INDEX Mitti_Detail_Voucher ON Mitti_Detail (numVoucherNo, numID);

-- Amounts credited to ledgers for hourly work, by date.
CREATE TABLE LedgerWiseWorkCredit (
    atoID INTEGER PRIMARY KEY AUTOINCREMENT,
    datDate DATE,
    strLedgerName TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numAmount REAL DEFAULT 0,
    strRemarks TEXT(255) COLLATE NOCASE
);
CREATE INDEX LedgerWiseWorkCredit_Date ON LedgerWiseWorkCredit (datDate);
CREATE INDEX LedgerWiseWorkCredit_Ledger ON LedgerWiseWorkCredit (strLedgerName);
