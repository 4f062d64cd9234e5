-- params: datStartDate, datEndDate
-- The bills of a period in one row: their number, numTotal the sale before freight (the goods
-- value, the bills' gross amounts), then what the net amount adds to it or takes from it. The
-- names from the third column on are the captions of the main window's summary pane. A period
-- without bills gives no row.
SELECT S.numBills AS [Bills], S.numTotal AS numTotal, S.numFreight AS [Total Freight], S.numTax AS [Tax],
       S.numDiscount AS [Discount], S.numNet AS [Net Amount]
FROM (SELECT count(*) AS numBills, round(sum(ifnull(M.numGrossAmount, 0)), 2) AS numTotal,
             round(sum(ifnull(M.numFreightAmount, 0)), 2) AS numFreight,
             round(sum(ifnull(M.numTaxAmount, 0)), 2) AS numTax,
             round(sum(ifnull(M.numDiscount, 0)), 2) AS numDiscount,
             round(sum(ifnull(M.numNetAmount, 0)), 2) AS numNet
      FROM InvoiceMaster AS M
      WHERE M.datDate >= date(:datStartDate) AND M.datDate < date(:datEndDate, '+1 day')) AS S
WHERE S.numBills > 0
