-- params: datStartDate, datEndDate
-- One row per line of the accessory issue vouchers dated in the period; a voucher's lines stay
-- together (date, voucher, line) so that its date, number and party merge.
SELECT M.datDate AS datDate, M.numEntryNo AS numEntryNo, M.strLedgerName AS strIssuedTo, D.numSrNo AS numSrNo,
       D.strAccessoryName AS strAccessoryName, ifnull(D.numQuantity, 0) AS numQuantity,
       D.datIssueDate AS datIssueDate, D.strRemarks AS strRemarks
FROM AccessoryIssue AS M INNER JOIN AccessoryIssueDetail AS D ON D.numEntryNo = M.numEntryNo
WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')
ORDER BY M.datDate, M.numEntryNo, D.numSrNo
