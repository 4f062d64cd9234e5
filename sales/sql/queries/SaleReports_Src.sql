-- Every sale line of the company: the bill's date, the item, its pieces, and the bill's net
-- amount and cash received on the bill's first line alone (so that sums over lines count each
-- bill once).
SELECT M.datDate AS datDate, D.strItemName AS strItemName, ifnull(D.numTotalQuantity, 0) AS numTotalQuantity,
       CASE WHEN D.numSrNo = (SELECT min(F.numSrNo) FROM InvoiceDetails AS F WHERE F.numSaleVoucherNo = M.numSaleVoucherNo)
            THEN M.numNetAmount END AS numNetAmount,
       CASE WHEN D.numSrNo = (SELECT min(F.numSrNo) FROM InvoiceDetails AS F WHERE F.numSaleVoucherNo = M.numSaleVoucherNo)
            THEN M.numCashReceived END AS numCashReceived
FROM InvoiceMaster AS M
INNER JOIN InvoiceDetails AS D ON D.numSaleVoucherNo = M.numSaleVoucherNo
