-- params: datStartDate, datEndDate
-- Every income and expense line booked to a vehicle in the period, both ends included: a sale
-- bill's freight (income) and the diesel and other expenses paid on it; a receipt (income) or a
-- payment (expense) mapped to the vehicle; and, of a general voucher mapped to it, each line on
-- a trading or profit-and-loss ledger (a credit is income, a debit expense): a ledger of a group
-- shown there, or of one of the standard income and expense groups. numSaleVoucherNo
-- is the key the source's own form searches; strType names the source ("Sale", "Payment " and
-- "Receipts " each with one trailing blank, else a general voucher's type followed by " Voucher").
WITH PLLedgers AS (
    SELECT L.strLedgerName AS strLedgerName
    FROM Ac_LedgerMaster AS L
    LEFT JOIN Ac_SecondaryGroups AS G ON G.strSecondaryGroupName = L.strSecondaryGroupName
    WHERE upper(ifnull(G.strShowIn, '')) IN ('TA', 'PL')
       OR L.strSecondaryGroupName IN ('Direct Expenses', 'Direct Income', 'Indirect Expenses', 'Indirect Income',
                                      'Purchase Accounts', 'Sale Accounts'))
SELECT M.strVehicleNumber AS strVehicleNo, M.datDate AS datDate, M.numSaleVoucherNo AS numSaleVoucherNo,
       'Sale' AS strType,
       'Bill No ' || ifnull(M.strBillNo, M.numSaleVoucherNo) || ', ' || ifnull(M.strLedgerName, '') AS strParticulars,
       ifnull(M.numFreightAmount, 0) AS numIncome,
       ifnull(M.numCashPaidForDeisel, 0) + ifnull(M.numOtherVehicleExp, 0) AS numExpenses
FROM InvoiceMaster AS M
WHERE ifnull(M.strVehicleNumber, '') <> ''
  AND M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
  AND (ifnull(M.numFreightAmount, 0) <> 0 OR ifnull(M.numCashPaidForDeisel, 0) <> 0
       OR ifnull(M.numOtherVehicleExp, 0) <> 0)
UNION ALL
SELECT R.strVehicleNo, R.datDate, R.numReceiptVoucherNo, 'Receipts ',
       ifnull(R.strCrSideLgrID, '') || CASE WHEN ifnull(R.strNaration, '') <> '' THEN ', ' || R.strNaration ELSE '' END,
       ifnull(R.numAmount, 0), 0
FROM Ac_Receipts AS R
WHERE ifnull(R.strVehicleNo, '') <> ''
  AND R.datDate >= date(:datStartDate) AND R.datDate < date(:datEndDate, '+1 day')
UNION ALL
SELECT P.strVehicleNo, P.datDate, P.numPaymentVoucherNo, 'Payment ',
       ifnull(P.strDrSideLgrID, '') || CASE WHEN ifnull(P.strNaration, '') <> '' THEN ', ' || P.strNaration ELSE '' END,
       0, ifnull(P.numAmount, 0)
FROM Ac_Payments AS P
WHERE ifnull(P.strVehicleNo, '') <> ''
  AND P.datDate >= date(:datStartDate) AND P.datDate < date(:datEndDate, '+1 day')
UNION ALL
SELECT V.strVehicleNo, V.datVoucherDate, V.numVoucherID, ifnull(V.strVoucherTypeID, '') || ' Voucher',
       E.strCrSideLgrID || CASE WHEN ifnull(V.strNaration, '') <> '' THEN ', ' || V.strNaration ELSE '' END,
       ifnull(E.numCrAmount, 0), 0
FROM Ac_VoucherMaster AS V
JOIN Ac_Entries_Ac AS E ON E.numVoucherID = V.numVoucherID
JOIN PLLedgers AS L ON L.strLedgerName = E.strCrSideLgrID
WHERE ifnull(V.strVehicleNo, '') <> '' AND ifnull(E.numCrAmount, 0) <> 0
  AND V.datVoucherDate >= date(:datStartDate) AND V.datVoucherDate < date(:datEndDate, '+1 day')
UNION ALL
SELECT V.strVehicleNo, V.datVoucherDate, V.numVoucherID, ifnull(V.strVoucherTypeID, '') || ' Voucher',
       E.strDrSideLgrID || CASE WHEN ifnull(V.strNaration, '') <> '' THEN ', ' || V.strNaration ELSE '' END,
       0, ifnull(E.numDrAmount, 0)
FROM Ac_VoucherMaster AS V
JOIN Ac_Entries_Ac AS E ON E.numVoucherID = V.numVoucherID
JOIN PLLedgers AS L ON L.strLedgerName = E.strDrSideLgrID
WHERE ifnull(V.strVehicleNo, '') <> '' AND ifnull(E.numDrAmount, 0) <> 0
  AND V.datVoucherDate >= date(:datStartDate) AND V.datVoucherDate < date(:datEndDate, '+1 day')
