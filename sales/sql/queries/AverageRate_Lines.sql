-- params: datStartDate, datEndDate
-- The sale lines of a period with their date, as itemSummary_Lines gives them.
SELECT M.datDate AS datDate, L.numSaleVoucherNo AS numSaleVoucherNo, L.strLedgerName AS strLedgerName,
       L.strItemName AS strItemName, L.numQuantity AS numQuantity, L.numAmount AS numAmount,
       L.numFreightAmt AS numFreightAmt
FROM itemSummary_Lines AS L
INNER JOIN InvoiceMaster AS M ON M.numSaleVoucherNo = L.numSaleVoucherNo
