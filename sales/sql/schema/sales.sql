-- Sale bills. The first 26 columns of InvoiceMaster are read by position (the bill filter's
-- list), so new columns go at the end. Zero amounts are stored as Null by the form: readers
-- take a Null number as 0 and a Null numOrderNo as a bill without an order.
CREATE TABLE InvoiceMaster (
    numSaleVoucherNo INTEGER NOT NULL PRIMARY KEY,
    datDate DATE,
    strAgentName TEXT(255) COLLATE NOCASE,
    strLedgerName TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strPartyName TEXT(255) COLLATE NOCASE,
    strPartyAddress TEXT(255) COLLATE NOCASE,
    strContactNos TEXT(255) COLLATE NOCASE,
    strTargetLocation TEXT(255) COLLATE NOCASE,
    strCity TEXT(50) COLLATE NOCASE,
    numGatePassNo INTEGER,
    strGatePassPrefix TEXT(50) COLLATE NOCASE,
    strDriverName TEXT(255) COLLATE NOCASE,
    numDrvrLbrRate REAL,
    numDrvrLbrRatePerItems REAL,
    strVehicleNumber TEXT(200) COLLATE NOCASE,
    numCashPaidForDeisel REAL,
    numOtherVehicleExp REAL,
    numGrossAmount REAL,
    strFreightBase TEXT(20) COLLATE NOCASE,
    numFreightRate REAL,
    numDistance REAL,
    numFreightAmount REAL,
    numNetAmount REAL,
    numCashReceived REAL,
    numReceiptNo REAL,
    strNaration TEXT(255) COLLATE NOCASE,
    strBillNo TEXT(50) COLLATE NOCASE,
    strVillage TEXT(50) COLLATE NOCASE,
    numOrderNo INTEGER,
    numTotalQuantity REAL,
    numDeiselQty REAL,
    numCurDeiselRate REAL,
    strLoadingBy TEXT(255) COLLATE NOCASE,
    numLoadingRate REAL,
    numLoadingLabourAmt REAL,
    strUnloadingBy TEXT(255) COLLATE NOCASE,
    numUnloadingRate REAL,
    numUnloadingLabourAmt REAL,
    strTaxType TEXT(10) COLLATE NOCASE,
    numTaxRate REAL,
    numTaxAmount REAL,
    numDiscount REAL,
    strPaymentMode TEXT(255) COLLATE NOCASE,
    strChequeNo TEXT(20) COLLATE NOCASE,
    datChequeDate DATE,
    strBankName TEXT(255) COLLATE NOCASE,
    datPayReminder DATE
);
CREATE INDEX InvoiceMaster_Date ON InvoiceMaster (datDate);
CREATE INDEX InvoiceMaster_Ledger ON InvoiceMaster (strLedgerName);
CREATE INDEX InvoiceMaster_PaymentMode ON InvoiceMaster (strPaymentMode);
CREATE INDEX InvoiceMaster_Order ON InvoiceMaster (numOrderNo);
CREATE INDEX InvoiceMaster_GatePass ON InvoiceMaster (strGatePassPrefix, numGatePassNo);

-- The bill's item lines; a line is (numSaleVoucherNo, numSrNo).
CREATE TABLE InvoiceDetails (
    numSaleVoucherNo INTEGER NOT NULL,
    numSrNo REAL,
    strItemName TEXT(100) COLLATE NOCASE,
    numQuantity REAL,
    numBreakage REAL,
    numTotalQuantity REAL,
    strUnit TEXT(100) COLLATE NOCASE,
    numRate REAL,
    numRatePerItems REAL,
    numFreight REAL,
    numNetRate REAL,
    numAmount REAL,
    strItemType_DontUse TEXT(50) COLLATE NOCASE
);
CREATE INDEX InvoiceDetails_Bill ON InvoiceDetails (numSaleVoucherNo, numSrNo);
CREATE INDEX InvoiceDetails_Item ON InvoiceDetails (strItemName);

-- The chakka-wise split of a bill's brick and tile lines.
CREATE TABLE Invoice_Chakka_Details (
    numSaleVoucherNo INTEGER NOT NULL,
    strItemName TEXT(100) COLLATE NOCASE,
    strChakkaNo TEXT(50) COLLATE NOCASE,
    numQuantity REAL,
    numRoraWaste REAL
);
CREATE INDEX Invoice_Chakka_Details_Bill ON Invoice_Chakka_Details (numSaleVoucherNo);
CREATE INDEX Invoice_Chakka_Details_Item ON Invoice_Chakka_Details (strItemName, strChakkaNo);

-- The bill's loading and unloading labour; a line is (numSaleVoucherNo, strLoading, numSrNo).
-- Rates and amounts must be numbers: a text that is not one fails the save.
CREATE TABLE InvoiceLoadingDetail (
    numSaleVoucherNo INTEGER NOT NULL,
    numSrNo REAL,
    strLabourName TEXT(255) COLLATE NOCASE,
    strLoading TEXT(20) COLLATE NOCASE,
    numLoadingRate REAL CHECK (numLoadingRate IS NULL OR typeof(numLoadingRate) IN ('integer', 'real')),
    numTotalLabour REAL CHECK (numTotalLabour IS NULL OR typeof(numTotalLabour) IN ('integer', 'real')),
    numLabourAmt REAL CHECK (numLabourAmt IS NULL OR typeof(numLabourAmt) IN ('integer', 'real'))
);
CREATE INDEX InvoiceLoadingDetail_Bill ON InvoiceLoadingDetail (numSaleVoucherNo, strLoading, numSrNo);
CREATE INDEX InvoiceLoadingDetail_Labour ON InvoiceLoadingDetail (strLabourName);

-- Booked orders; the first six columns stand in this order (the order form searches by position).
CREATE TABLE OrderMaster (
    numOrderNo INTEGER PRIMARY KEY,
    datDate DATE,
    strLedgerName TEXT(255) COLLATE NOCASE REFERENCES Ac_LedgerMaster (strLedgerName) ON UPDATE CASCADE,
    strRemarks TEXT(255) COLLATE NOCASE,
    numTotalQuantity REAL,
    numTotalAmount REAL,
    strLedgerAddress TEXT(255) COLLATE NOCASE,
    numAdvance REAL
);
CREATE INDEX OrderMaster_Ledger ON OrderMaster (strLedgerName);

-- An order's item lines, numbered 1..n; they go with their order (and follow its renumbering).
CREATE TABLE OrderDetail (
    numOrderNo INTEGER NOT NULL REFERENCES OrderMaster (numOrderNo) ON DELETE CASCADE ON UPDATE CASCADE,
    numSrNo INTEGER NOT NULL,
    strItemName TEXT(100) COLLATE NOCASE,
    numQuantity REAL,
    numCommittedRate REAL,
    numAmount REAL,
    PRIMARY KEY (numOrderNo, numSrNo)
);
CREATE INDEX OrderDetail_Item ON OrderDetail (strItemName);
