-- params: datStartDate, datEndDate
-- One row per gher and pawa type with lines in the period: the quantity of the pawa lines loaded
-- with the date-wise carrying, of those unloaded with the unloading, and what is still in.
SELECT p.strGherNo AS strGherNo, p.strPawaName AS strPawaName, SUM(p.numBharai) AS numBharaiLine,
    SUM(p.numNikasi) AS numNikasiLine, SUM(p.numBharai) - SUM(p.numNikasi) AS numDifference
FROM (
    SELECT KachiDhuhai_PawaDetail.strGherNo, KachiDhuhai_PawaDetail.strPawaName,
        IFNULL(KachiDhuhai_PawaDetail.numQty, 0) AS numBharai, 0 AS numNikasi
    FROM KachiDhuhai_PawaDetail
    WHERE KachiDhuhai_PawaDetail.datDate >= date(:datStartDate)
        AND KachiDhuhai_PawaDetail.datDate < date(:datEndDate, '+1 day')
    UNION ALL
    SELECT Nikasi_PawaDetail.strGherNo, Nikasi_PawaDetail.strPawaName, 0, IFNULL(Nikasi_PawaDetail.numQty, 0)
    FROM Nikasi_PawaDetail
    WHERE Nikasi_PawaDetail.datDate >= date(:datStartDate) AND Nikasi_PawaDetail.datDate < date(:datEndDate, '+1 day')
) AS p
GROUP BY p.strGherNo, p.strPawaName
ORDER BY p.strGherNo, p.strPawaName
