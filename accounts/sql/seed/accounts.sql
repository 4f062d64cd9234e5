-- Fixed rows of every company. INSERT OR IGNORE: an upgrade adds only what is missing.

INSERT OR IGNORE INTO Ac_PrimaryGroups (strPrimaryGroupName, numHierarchyNo) VALUES
    ('Capital Account', 1),
    ('Loans (Liability)', 2),
    ('Current Liabilities', 3),
    ('Profit and Loss Account', 4),
    ('Suspense Account', 5),
    ('Branchs and Divisions', 6),
    ('Fixed Assets', 7),
    ('Investments', 8),
    ('Current Assets', 9);

-- The standard groups (in the order of their index) and the groups the system uses by name.
INSERT OR IGNORE INTO Ac_SecondaryGroups
    (strSecondaryGroupName, strShowIn, strPL_TA_Side, strPrimaryGroupName, chkOtherDetailsRequired, chkDelOrNot) VALUES
    ('Branchs and Divisions', 'BS', '', 'Branchs and Divisions', 0, 0),
    ('Capital Account', 'BS', '', 'Capital Account', 0, 0),
    ('Cash in Hand', 'BS', '', 'Current Assets', 0, 0),
    ('Current Assets', 'BS', '', 'Current Assets', 0, 0),
    ('Current Liabilities', 'BS', '', 'Current Liabilities', 0, 0),
    ('Direct Expenses', 'TA', 'Left', '', 0, 0),
    ('Direct Income', 'TA', 'Right', '', 0, 0),
    ('Duties and Taxes', 'BS', '', 'Current Liabilities', 0, 0),
    ('Fixed Assets', 'BS', '', 'Fixed Assets', 0, 0),
    ('Indirect Expenses', 'PL', 'Left', '', 0, 0),
    ('Indirect Income', 'PL', 'Right', '', 0, 0),
    ('Loans and Advances (Assets)', 'BS', '', 'Current Assets', 0, 0),
    ('Profit and Loss Account', 'BS', '', 'Profit and Loss Account', 0, 0),
    ('Purchase Accounts', 'TA', 'Left', '', 0, 0),
    ('Reserves and Surplus', 'BS', '', 'Capital Account', 0, 0),
    ('Sale Accounts', 'TA', 'Right', '', 0, 0),
    ('Secured Loans', 'BS', '', 'Loans (Liability)', 0, 0),
    ('Stock', 'BS', '', 'Current Assets', 0, 0),
    ('Sundry Creditors', 'BS', '', 'Current Liabilities', -1, 0),
    ('Sundry Debtors', 'BS', '', 'Current Assets', -1, 0),
    ('Suspense Account', 'BS', '', 'Suspense Account', 0, 0),
    ('Unsecured Loans', 'BS', '', 'Loans (Liability)', 0, 0),
    ('Bank Accounts', 'BS', '', 'Current Assets', -1, 0),
    ('Pather', 'BS', '', 'Current Liabilities', -1, 0),
    ('Agent Pathers', 'BS', '', 'Current Liabilities', -1, 0),
    ('Agent Carriers', 'BS', '', 'Current Liabilities', -1, 0),
    ('Agent Sales', 'BS', '', 'Current Liabilities', -1, 0),
    ('Carrier', 'BS', '', 'Current Liabilities', -1, 0),
    ('Driver', 'BS', '', 'Current Liabilities', -1, 0),
    ('Employee', 'BS', '', 'Current Liabilities', -1, 0),
    ('Jalai Personnel', 'BS', '', 'Current Liabilities', -1, 0),
    ('Muneem', 'BS', '', 'Current Liabilities', -1, 0),
    ('Nikasi Personnel', 'BS', '', 'Current Liabilities', -1, 0),
    ('Opening Stock', 'TA', 'Left', '', 0, 0),
    ('Closing Stock', 'TA', 'Right', '', 0, 0);

INSERT OR IGNORE INTO Ac_VoucherTypes (strVoucherTypeID, strDetailsDr, strDetailsCr, numColorCode) VALUES
    ('Receipts', '<Cash in Hand> <Bank Accounts> ', '', 12648384),
    ('Payment', '', '<Cash in Hand> <Bank Accounts> ', 12632319),
    ('Journal', '', '', 16777215),
    ('Contra', '<Cash in Hand> <Bank Accounts> ', '<Cash in Hand> <Bank Accounts> ', 16777152),
    ('Debit Note', '', '', 12640511),
    ('Credit Note', '', '', 16761024),
    ('Auto', '', '', 14737632);

INSERT OR IGNORE INTO Defs (strOptionName, strValue) VALUES
    ('PATHAI_LINK_METHOD', '0');
