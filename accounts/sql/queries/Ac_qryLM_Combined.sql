-- One row per ledger with its detail rows (a ledger without them included). The ledger's own
-- address and phone come first; the personal details fill them when the ledger has none.
-- Personal and fixed-asset details may hold several rows: the first one stored is taken.
SELECT L.strLedgerName AS strLedgerName,
       L.strNickName AS strNickName,
       L.datDate AS datDate,
       L.strSecondaryGroupName AS strSecondaryGroupName,
       L.numOpeningBalance AS numOpeningBalance,
       L.strDrCr AS strDrCr,
       L.strMiscInfo AS strMiscInfo,
       L.strDefOpposition AS strDefOpposition,
       coalesce(nullif(L.strAddress, ''),
                (SELECT P.strAddress FROM Ac_LM_PersonalDets AS P
                 WHERE P.strLedgerName = L.strLedgerName ORDER BY P.rowid LIMIT 1)) AS strAddress,
       L.strCity AS strCity,
       L.strState AS strState,
       L.strPinCode AS strPinCode,
       coalesce(nullif(L.strPhone, ''),
                (SELECT P.strPhone FROM Ac_LM_PersonalDets AS P
                 WHERE P.strLedgerName = L.strLedgerName ORDER BY P.rowid LIMIT 1)) AS strPhone,
       L.strPANNo AS strPanNo,
       L.strVRN_No AS strVRN_No,
       L.strTIN_SaleTaxNo AS strTIN_SaleTaxNo,
       (SELECT F.numDepriciationRate FROM Ac_LM_FixedAsstesDets AS F
        WHERE F.strLedgerName = L.strLedgerName ORDER BY F.rowid LIMIT 1) AS numDepriciationRate,
       T.chkAutoFilterTax AS chkAutoFilterTax,
       T.strTaxDescription AS strTaxDescription,
       T.numTaxRate AS numTaxRate,
       T.strTaxEntryGoesTo AS strTaxEntryGoesTo
FROM Ac_LedgerMaster AS L
LEFT JOIN Ac_LM_TaxDetails AS T ON T.strLedgerName = L.strLedgerName
