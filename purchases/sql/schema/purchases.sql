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
