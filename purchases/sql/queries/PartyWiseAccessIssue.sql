-- params: strPartyName
-- Every accessory issue line made out to one party, whatever its date, voucher by voucher; the
-- first column is numbered by the view.
SELECT D.numSrNo AS numSrNo, M.numEntryNo AS numEntryNo, D.strAccessoryName AS strAccessoryName,
       ifnull(D.numQuantity, 0) AS numQuantity, D.datIssueDate AS datIssueDate, D.strRemarks AS strRemarks
FROM AccessoryIssue AS M INNER JOIN AccessoryIssueDetail AS D ON D.numEntryNo = M.numEntryNo
WHERE M.strLedgerName = :strPartyName
ORDER BY M.datDate, M.numEntryNo, D.numSrNo
