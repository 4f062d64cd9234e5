#pragma once
// Copies a report grid into a new Excel workbook as it looks on screen: the company name and
// the report's caption on top, then every visible column (narrower than 31 twips counts as
// hidden) packed from column A, the header row bold on light yellow, totals rules as thin
// yellow bands, dates between double quotes and the texts of text columns behind a no-break
// space (both stay texts), figures as numbers, columns sized to their longest text, the sheet
// named after the report. The export reads a copy of the grid taken at its start; a reload of
// the grid meanwhile stops it with nothing saved. A workbook that cannot be saved is reported
// to the user.

#include <QString>
#include <functional>

class FlexGrid;

// Progress as the export goes: value, maximum and the label to show.
using GridExportProgress = std::function<void(int value, int maximum, const QString &label)>;

// Writes `path` (replacing a file of that name); false when it could not be saved, after
// telling the user why.
bool ExportGridToExcel(const FlexGrid &grid, const QString &companyName, const QString &caption,
                       const QString &path, const GridExportProgress &progress = {});
