-- Every stock head with its opening stock (its lots at the locations, or the head's own figure
-- when it has no lots), its purchases, all the unloading so far, the
-- consumption that the unloading implies for a head consumed automatically on unloading (its
-- quantity per so many items), and the approximate balance that leaves.
SELECT h.strItemNameOther, h.strUOM, h.numOpening, h.numPurchased, h.numNikasi, h.numConsumed,
    h.numOpening + h.numPurchased - h.numConsumed AS numBalance
FROM (
    SELECT ItemMaster.strItemNameOther, ItemMaster.strUOM, IFNULL((SELECT SUM(ItemMaster_OpnStock.numOpeningStock) FROM ItemMaster_OpnStock
            WHERE ItemMaster_OpnStock.strItemNameOther = ItemMaster.strItemNameOther),
            IFNULL(ItemMaster.numOpeningStock, 0)) AS numOpening,
        IFNULL((SELECT SUM(PurchaseDetails.numActualPurchQuantity) FROM PurchaseDetails
            WHERE PurchaseDetails.strItemNameOther = ItemMaster.strItemNameOther), 0) AS numPurchased,
        n.numNikasi,
        CASE WHEN ItemMaster.strConsumptionMethod = 'Auto Consumption' AND ItemMaster.strConsumptionBase = 'Nikasi'
                AND IFNULL(ItemMaster.numNumberOfItems, 0) <> 0
            THEN n.numNikasi * IFNULL(ItemMaster.numQtyConsumed, 0) / ItemMaster.numNumberOfItems
            ELSE 0 END AS numConsumed
    FROM ItemMaster, (SELECT IFNULL(SUM(Nikasi.numTotalNikasi), 0) AS numNikasi FROM Nikasi) AS n
) AS h
ORDER BY h.strItemNameOther
