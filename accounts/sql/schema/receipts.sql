-- Receipt vouchers: one row per receipt. The receipt debits the cash or bank ledger with the
-- amount and "Discount" with the discount, and credits the party with both. Column positions
-- are read by the form's filter list.
CREATE TABLE Ac_Receipts (
    numReceiptVoucherNo INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strDrSideLgrID TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numAmount REAL DEFAULT 0,
    strCrSideLgrID TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strNaration TEXT(255) COLLATE NOCASE,
    numDiscount REAL DEFAULT 0,
    strVehicleNo TEXT(200) COLLATE NOCASE,
    datPayReminder DATE
);
CREATE INDEX Ac_Receipts_Date ON Ac_Receipts (datDate);
CREATE INDEX Ac_Receipts_Dr ON Ac_Receipts (strDrSideLgrID);
CREATE INDEX Ac_Receipts_Cr ON Ac_Receipts (strCrSideLgrID);
