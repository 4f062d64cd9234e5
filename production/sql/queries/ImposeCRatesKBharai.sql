-- params: datStartDate, strLocation
-- A day's carrying per carrier at one moulding location, on or after the effective date:
-- priced again per thousand items on the net quantity.
SELECT rowid AS numRowID, strCarrierName, numNetQty, numDhuhaiRate, numDhuhaiRatePerItem, numDhuhaiAmt
FROM KachiDhuhai_CarrierDetail
WHERE datDate >= date(:datStartDate) AND strLocationName = :strLocation
