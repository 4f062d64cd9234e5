-- params: numOrderNum
-- One row per line of an order, its header repeated on every line, in line order.
SELECT M.numOrderNo AS numOrderNo, M.datDate AS datDate, M.strLedgerName AS strLedgerName,
       M.numAdvance AS numAdvance, M.strRemarks AS strRemarks,
       D.numSrNo AS numSrNo, D.strItemName AS strItemName, D.numQuantity AS numQuantity,
       D.numCommittedRate AS numCommittedRate, D.numAmount AS numAmount
FROM OrderMaster AS M INNER JOIN OrderDetail AS D ON D.numOrderNo = M.numOrderNo
WHERE M.numOrderNo = :numOrderNum
ORDER BY D.numSrNo
