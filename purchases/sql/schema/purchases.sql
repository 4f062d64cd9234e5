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

-- Purchase bills. The first fourteen columns stand first and in this order: the voucher's
-- search reads them by position. strStockFinished is the bill's mark as a fuel batch ("Yes"
-- once burnt out), kept by the firing entry.
CREATE TABLE Purchase (
    numPurchVoucherNo INTEGER NOT NULL PRIMARY KEY,
    strBillNo TEXT(50) COLLATE NOCASE,
    datBillDate DATE,
    strSupplierName TEXT(255) COLLATE NOCASE,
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
    strLoadingBy TEXT(255) COLLATE NOCASE,
    numLoadingAmt REAL DEFAULT 0,
    strUnloadingBy TEXT(255) COLLATE NOCASE,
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
    strItemNameOther TEXT(100) COLLATE NOCASE,
    numActualPurchQuantity REAL DEFAULT 0,
    strUOM TEXT(50) COLLATE NOCASE,
    numRate REAL DEFAULT 0,
    numGrossAmount REAL DEFAULT 0,
    PRIMARY KEY (numPurchVoucherNo, numSrNo)
);
CREATE INDEX PurchaseDetails_Item ON PurchaseDetails (strItemNameOther);
