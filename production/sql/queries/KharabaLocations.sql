-- Moulding locations for the waste voucher's searchable list.
SELECT strLocationName FROM LocationMaster
WHERE strLocationFor = 'Pather'
ORDER BY strLocationName COLLATE UPPERCODE
