-- The book of accounts of a company: settings, financial years, groups, ledgers and their
-- details, voucher types, general vouchers and their lines.

CREATE TABLE Defs (
    strOptionName TEXT(250) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strValue TEXT
);

CREATE TABLE Ac_FinancialYear (
    datStartDate DATE,
    datEndDate DATE,
    CurrentYear INTEGER DEFAULT 0
);

-- One row per day of the current financial year: the period lists and day-wise reports
-- are built from it.
CREATE TABLE tblDates (
    datDate DATE NOT NULL PRIMARY KEY
);

CREATE TABLE Ac_PrimaryGroups (
    strPrimaryGroupName TEXT(50) COLLATE NOCASE NOT NULL PRIMARY KEY,
    numHierarchyNo INTEGER DEFAULT 0
);

CREATE TABLE Ac_SecondaryGroups (
    strSecondaryGroupName TEXT(50) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strShowIn TEXT(2) COLLATE NOCASE,
    strPL_TA_Side TEXT(5) COLLATE NOCASE,
    strPrimaryGroupName TEXT(50) COLLATE NOCASE,
    chkOtherDetailsRequired INTEGER DEFAULT 0,
    chkDelOrNot INTEGER DEFAULT 0
);

-- Column positions 0 to 25 are read by position by the ledger master's filter list.
CREATE TABLE Ac_LedgerMaster (
    strLedgerName TEXT(255) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strNickName TEXT(50) COLLATE NOCASE,
    datDate DATE,
    strSecondaryGroupName TEXT(50) COLLATE NOCASE,
    numOpeningBalance REAL DEFAULT 0,
    strDrCr TEXT(2) COLLATE NOCASE,
    strMiscInfo TEXT(50) COLLATE NOCASE,
    strDefOpposition TEXT(255) COLLATE NOCASE,
    strContactPerson TEXT(100) COLLATE NOCASE,
    strAddress TEXT(255) COLLATE NOCASE,
    strCity TEXT(50) COLLATE NOCASE,
    strPhone TEXT(200) COLLATE NOCASE,
    chkAutoOpened INTEGER DEFAULT 0,
    strVillage TEXT(50) COLLATE NOCASE,
    strState TEXT(50) COLLATE NOCASE,
    strVRN_No TEXT(11) COLLATE NOCASE,
    strPANNo TEXT(11) COLLATE NOCASE,
    strContracterName TEXT(255) COLLATE NOCASE,
    numBrikP_Rate REAL DEFAULT 0,
    numBrikP_RatePerItems REAL DEFAULT 0,
    numTileP_Rate REAL DEFAULT 0,
    numTileP_RatePerItems REAL DEFAULT 0,
    numLabourRate REAL DEFAULT 0,
    numPerItems REAL DEFAULT 0,
    numDailyWageRate REAL DEFAULT 0,
    numSalaryPerMonth REAL DEFAULT 0,
    numKatPercent REAL DEFAULT 0,
    datLeavingDate DATE,
    numLabourRateTiles REAL DEFAULT 0,
    numTilesPerItems REAL DEFAULT 0,
    strPinCode TEXT(10) COLLATE NOCASE,
    strTIN_SaleTaxNo TEXT(20) COLLATE NOCASE
);

-- A nick name is optional, but unique when given.
CREATE UNIQUE INDEX Ac_LedgerMaster_NickName ON Ac_LedgerMaster (strNickName) WHERE strNickName <> '';
CREATE INDEX Ac_LedgerMaster_Group ON Ac_LedgerMaster (strSecondaryGroupName);

CREATE TABLE Ac_LM_TaxDetails (
    strLedgerName TEXT(255) COLLATE NOCASE NOT NULL PRIMARY KEY
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE ON DELETE CASCADE,
    chkAutoFilterTax INTEGER DEFAULT 0,
    strTaxDescription TEXT(50) COLLATE NOCASE,
    numTaxRate REAL DEFAULT 0,
    strTaxEntryGoesTo TEXT(255) COLLATE NOCASE
);

CREATE TABLE Ac_LM_PersonalDets (
    strLedgerName TEXT(255) COLLATE NOCASE NOT NULL
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE ON DELETE CASCADE,
    strAddress TEXT(255) COLLATE NOCASE,
    strPhone TEXT(200) COLLATE NOCASE
);
CREATE INDEX Ac_LM_PersonalDets_Ledger ON Ac_LM_PersonalDets (strLedgerName);

CREATE TABLE Ac_LM_FixedAsstesDets (
    strLedgerName TEXT(255) COLLATE NOCASE NOT NULL
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE ON DELETE CASCADE,
    numDepriciationRate REAL DEFAULT 0
);
CREATE INDEX Ac_LM_FixedAsstesDets_Ledger ON Ac_LM_FixedAsstesDets (strLedgerName);

CREATE TABLE Ac_LedgerMaster_Link (
    strLinkToLedger TEXT(255) COLLATE NOCASE
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX Ac_LedgerMaster_Link_Ledger ON Ac_LedgerMaster_Link (strLinkToLedger);

-- Read by position by the general voucher.
CREATE TABLE Ac_VoucherTypes (
    strVoucherTypeID TEXT(50) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strDetailsDr TEXT,
    strDetailsCr TEXT,
    numColorCode INTEGER DEFAULT 0
);

-- Written by position by the accounting engine.
CREATE TABLE Ac_VoucherMaster (
    numVoucherID INTEGER NOT NULL PRIMARY KEY,
    numVoucherNo INTEGER,
    strVoucherTypeID TEXT(50) COLLATE NOCASE REFERENCES Ac_VoucherTypes (strVoucherTypeID) ON UPDATE CASCADE,
    datVoucherDate DATE,
    strNaration TEXT,
    strSaleTransactionID TEXT(50) COLLATE NOCASE,
    strVoucherDisplay TEXT COLLATE NOCASE,
    strVehicleNo TEXT(200) COLLATE NOCASE
);
CREATE INDEX Ac_VoucherMaster_Type ON Ac_VoucherMaster (strVoucherTypeID, numVoucherNo);

-- One debit-credit pair per row. A missing side is Null, so that the ledger reference holds.
CREATE TABLE Ac_Entries_Ac (
    atoEntryID INTEGER PRIMARY KEY AUTOINCREMENT,
    numVoucherID INTEGER NOT NULL
        REFERENCES Ac_VoucherMaster (numVoucherID) ON UPDATE CASCADE ON DELETE CASCADE,
    strDrSideLgrID TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strDrSideDetail TEXT(50) COLLATE NOCASE,
    numDrAmount REAL,
    strCrSideLgrID TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strCrSideDetail TEXT(50) COLLATE NOCASE,
    numCrAmount REAL,
    strPair TEXT COLLATE NOCASE
);
CREATE INDEX Ac_Entries_Ac_Voucher ON Ac_Entries_Ac (numVoucherID);
CREATE INDEX Ac_Entries_Ac_Dr ON Ac_Entries_Ac (strDrSideLgrID);
CREATE INDEX Ac_Entries_Ac_Cr ON Ac_Entries_Ac (strCrSideLgrID);

CREATE TABLE KachiDhuhaiRates (
    strLedgerName TEXT(255) COLLATE NOCASE NOT NULL
        REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE ON DELETE CASCADE,
    strLocationName TEXT(100) COLLATE NOCASE NOT NULL,
    numDhuhaiRateRs REAL DEFAULT 0,
    numRatePerItems REAL DEFAULT 0,
    PRIMARY KEY (strLedgerName, strLocationName)
);

CREATE TABLE SetupPosting (
    strLabourHead TEXT(100) COLLATE NOCASE,
    strLedgerName TEXT(255) COLLATE NOCASE
);

-- Salary earned per salaried ledger and month up to the last posting; rebuilt whole by each
-- posting.
CREATE TABLE PostSalary (
    numID INTEGER PRIMARY KEY AUTOINCREMENT,
    strLedgerName TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strMonth TEXT(20) COLLATE NOCASE,
    datFirstDate DATE,
    datLastDate DATE,
    numAmount REAL DEFAULT 0,
    datJoiningDate DATE,
    datLeavingDate DATE
);
CREATE INDEX PostSalary_Ledger ON PostSalary (strLedgerName);
