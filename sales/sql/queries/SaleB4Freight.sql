-- params: datStartDate, datEndDate
-- The bills of a period in one row: their number, numTotal the sale before freight (the goods
-- value, the bills' gross amounts), then what the net amount adds to it or takes from it. The
-- names from the third column on are the captions of the main window's summary pane. A period
-- without bills gives no row.
SELECT count(*) AS [Bills], round(sum(ifnull(M.numGrossAmount, 0)), 2) AS numTotal,
       round(sum(ifnull(M.numFreightAmount, 0)), 2) AS [Total Freight],
       round(sum(ifnull(M.numTaxAmount, 0)), 2) AS [Tax],
       round(sum(ifnull(M.numDiscount, 0)), 2) AS [Discount],
       round(sum(ifnull(M.numNetAmount, 0)), 2) AS [Net Amount]
FROM InvoiceMaster AS M
WHERE M.datDate BETWEEN :datStartDate AND :datEndDate
HAVING count(*) > 0
