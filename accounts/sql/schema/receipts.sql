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

-- Payment vouchers, from the payment voucher and the bulk payments of a day: the party
-- (debit side) settles numAmount + numDiscount; numAmount leaves the cash or bank ledger and
-- numDiscount is credited to "Discount". Column positions are read by the form's filter list.
CREATE TABLE Ac_Payments (
    numPaymentVoucherNo INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strDrSideLgrID TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numAmount REAL DEFAULT 0,
    strCrSideLgrID TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strNaration TEXT(255) COLLATE NOCASE,
    numDiscount REAL DEFAULT 0,
    strVehicleNo TEXT(200) COLLATE NOCASE
);
CREATE INDEX Ac_Payments_Date ON Ac_Payments (datDate);
CREATE INDEX Ac_Payments_Dr ON Ac_Payments (strDrSideLgrID);
CREATE INDEX Ac_Payments_Cr ON Ac_Payments (strCrSideLgrID);

-- Other charges due from a party: the party is debited, an income ledger credited.
CREATE TABLE Ac_Receivables (
    numRecvblVoucherNo INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strDrSideLgrID TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numAmount REAL DEFAULT 0,
    strCrSideLgrID TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strNaration TEXT(50) COLLATE NOCASE
);
CREATE INDEX Ac_Receivables_Date ON Ac_Receivables (datDate);
CREATE INDEX Ac_Receivables_Dr ON Ac_Receivables (strDrSideLgrID);
CREATE INDEX Ac_Receivables_Cr ON Ac_Receivables (strCrSideLgrID);

-- Cash returned to a ledger: the ledger is debited, the cash in hand ("Cash") credited.
CREATE TABLE CashReturn (
    numVoucherNo INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strDrSideLgrID TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    numAmount REAL DEFAULT 0,
    strNaration TEXT(50) COLLATE NOCASE
);
CREATE INDEX CashReturn_Date ON CashReturn (datDate);
CREATE INDEX CashReturn_Dr ON CashReturn (strDrSideLgrID);
