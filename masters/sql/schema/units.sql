-- Units of measure. A unit that a finished item uses cannot be deleted, and renaming it renames
-- it there too. Stock heads keep their unit as text (older companies hold units missing here).

CREATE TABLE UoM (
    strUoM TEXT(100) COLLATE NOCASE NOT NULL PRIMARY KEY,
    strOtherInformation TEXT(100) COLLATE NOCASE
);
