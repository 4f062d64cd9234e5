-- params: datStartDate, datEndDate, strPartyName
-- The money received from one party ledger in a period (the summary pane reads the second
-- column): the receipt vouchers that credit the party and the amounts received with its sale
-- bills. Discounts allowed are not money received. Always one row.
SELECT :strPartyName AS [Party], round(B.numAmount + R.numAmount, 2) AS numTotal,
       round(B.numAmount, 2) AS [With Bills], round(R.numAmount, 2) AS [By Receipts]
FROM (SELECT ifnull(sum(numCashReceived), 0) AS numAmount FROM InvoiceMaster
      WHERE datDate >= date(:datStartDate) AND datDate < date(:datEndDate, '+1 day') AND strLedgerName = :strPartyName COLLATE NOCASE) AS B
CROSS JOIN (SELECT ifnull(sum(numAmount), 0) AS numAmount FROM Ac_Receipts
            WHERE datDate >= date(:datStartDate) AND datDate < date(:datEndDate, '+1 day')
              AND strCrSideLgrID = :strPartyName COLLATE NOCASE) AS R
