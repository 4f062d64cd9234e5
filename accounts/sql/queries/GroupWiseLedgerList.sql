-- params: strGroupName
-- The ledgers of one secondary group with their particulars, in the grid's column order; the
-- opening balance shows its side ("0.00 Dr" when none was given).
SELECT strLedgerName,
       ifnull(strNickName, '') AS strNickName,
       printf('%.2f', ifnull(numOpeningBalance, 0)) || ' ' || ifnull(nullif(strDrCr, ''), 'Dr') AS OpeningBalance,
       ifnull(strMiscInfo, '') AS strMiscInfo,
       ifnull(strContactPerson, '') AS strContactPerson,
       ifnull(strAddress, '') AS strAddress,
       ifnull(strCity, '') AS strCity,
       ifnull(strVillage, '') AS strVillage,
       ifnull(strPhone, '') AS strPhone,
       ifnull(strVRN_No, '') AS strVRN_No,
       ifnull(strTIN_SaleTaxNo, '') AS strTIN_SaleTaxNo,
       ifnull(strState, '') AS strState,
       ifnull(strPinCode, '') AS strPinCode,
       ifnull(strPANNo, '') AS strPANNo
FROM Ac_LedgerMaster
WHERE strSecondaryGroupName = :strGroupName
ORDER BY strLedgerName
