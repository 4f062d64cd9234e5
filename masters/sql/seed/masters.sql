-- The reserved stock heads of every company and their units. INSERT OR IGNORE: an upgrade
-- adds only what is missing.

INSERT OR IGNORE INTO UoM (strUoM, strOtherInformation) VALUES
    ('Ltr', NULL),
    ('Ton', NULL);

INSERT OR IGNORE INTO ItemMaster (strItemNameOther, strUOM, chkReserve) VALUES
    ('Deisel', 'Ltr', -1),
    ('Coal', 'Ton', -1);
