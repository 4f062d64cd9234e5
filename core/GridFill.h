#pragma once
// Copies an open recordset into a grid (a FlexGrid, or a control that forwards the
// GridLike members to its inner grid). clsADO::PopulateGrid and PopulateGrid_1 call these.

#include <QString>

class GridLike;
namespace db {
class Recordset;
}

// Largest number of cells a fill may produce, counted as cols × (fixed rows + records) + (cols − 1).
inline constexpr qint64 GridFillCellLimit = 350000;

// Every field in recordset order, the data right of the fixed columns when blnSkipFixedCols
// is set; MakeFormatString puts the field names into the header row (when there is one).
// Returns false when the result was refused as too large (a message was shown and the grid
// left cleared), true otherwise. The recordset is left at its end.
bool PopulateGrid(db::Recordset &rst, GridLike &GridName, bool MakeFormatString, bool blnSkipFixedCols);
bool PopulateGrid(db::Recordset *rst, GridLike &GridName, bool MakeFormatString, bool blnSkipFixedCols);

// The fields whose ordinals UseFields lists ("2,0,5"), in that order, from column 0; an
// empty list takes every field. A bad ordinal throws vb::Error.
void PopulateGrid_1(db::Recordset &rst, GridLike &GridName, const QString &UseFields);
void PopulateGrid_1(db::Recordset *rst, GridLike &GridName, const QString &UseFields);
