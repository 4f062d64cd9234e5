-- params: paramLedgerID
-- One ledger's lines for all dates, in date order, from the same movements the trial balance
-- adds up: the ledger view's closing balance is the ledger's trial-balance figure. The other
-- account stands on the side opposite the ledger's. A general-voucher line is numbered by its
-- voucher id (what the general voucher finds) and referenced without "CUSTOM"; a line of any
-- other document carries its "<key>,CUSTOM,<form>" reference. Within a day the ledger's debits
-- (a cash book's receipts) come before its credits, each kind in the order its documents were
-- numbered.
SELECT M.datDate AS datDate,
       CASE WHEN ifnull(M.numDr, 0) = 0 THEN ifnull(M.strOtherLedger, '') ELSE '' END AS Particulars_Dr,
       CASE WHEN ifnull(M.numDr, 0) = 0 THEN '' ELSE ifnull(M.strOtherLedger, '') END AS Particulars_Cr,
       CASE WHEN ifnull(M.numDr, 0) = 0 THEN '' ELSE ifnull(M.strDetails, '') END AS InfoDrSide,
       CASE WHEN ifnull(M.numDr, 0) = 0 THEN ifnull(M.strDetails, '') ELSE '' END AS InfoCrSide,
       CASE WHEN M.strSource = 'Ac_Entries_Ac' THEN M.numVoucherID ELSE M.numVoucherNo END AS VoucherNo,
       M.strVoucherType AS VoucherType, M.strNaration AS Naration,
       ifnull(M.numDr, 0) AS Amount_Dr, ifnull(M.numCr, 0) AS Amount_Cr,
       CASE WHEN M.strSource <> 'Ac_Entries_Ac' OR instr(ifnull(M.strSaleTransactionID, ''), 'CUSTOM') > 0
            THEN M.strSaleTransactionID ELSE 'GV' || M.numVoucherID END AS strSaleTransactionID
FROM Ac_qryMovements AS M
WHERE M.strLedgerName = :paramLedgerID COLLATE NOCASE
ORDER BY date(M.datDate), CASE WHEN ifnull(M.numDr, 0) <> 0 THEN 0 ELSE 1 END, M.strSource, M.numVoucherID
