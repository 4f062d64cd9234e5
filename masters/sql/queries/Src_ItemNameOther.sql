-- The stock heads as the purchase and issue vouchers list them: one row per stock head.
-- A stock head without a nick name shows its name, so no list has a blank row.
SELECT CASE WHEN ifnull(strNickName, '') <> '' THEN strNickName ELSE strItemNameOther END AS strNickName,
       strItemNameOther,
       strUOM
FROM ItemMaster
