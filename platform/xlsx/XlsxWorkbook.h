#pragma once
// A new Excel workbook written with libxlsxwriter: sheets of text and number cells, bold
// and solid-filled cells (fills by the spreadsheet's classic colour index), row heights and
// column widths. Nothing reaches the disk before close(), which replaces any file of that
// name and reports a failure as text.

#include <QString>
#include <map>
#include <utility>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// How a cell looks: bold, and a solid fill by classic colour index (0 = none, 36 = light yellow).
struct XlsxFormat {
    bool bold = false;
    int fillColorIndex = 0;
    bool operator<(const XlsxFormat &o) const
    {
        return std::pair(bold, fillColorIndex) < std::pair(o.bold, o.fillColorIndex);
    }
};

class XlsxWorkbook
{
public:
    using Format = XlsxFormat;

    XlsxWorkbook();
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook &) = delete;
    XlsxWorkbook &operator=(const XlsxWorkbook &) = delete;

    // Starts a workbook to be written to `path` (an .xlsx file) at close().
    bool create(const QString &path);
    // Adds a sheet and makes it the one written to; returns its index (from 0), -1 on failure.
    int addSheet(const QString &name = QString());

    // Rows and columns count from 0 here (sheet row 1 is row 0).
    void writeString(int row, int col, const QString &text, const Format &format = Format());
    void writeNumber(int row, int col, double value, const Format &format = Format());
    // An empty cell that carries a format.
    void writeBlank(int row, int col, const Format &format);
    void setRowHeight(int row, double points);
    // Width in characters of the default font.
    void setColumnWidth(int col, double width);

    // Closes and writes the file; false with errorText() when it could not be written.
    bool close();
    QString errorText() const { return m_error; }

    static Format boldFormat() { return { true, 0 }; }
    static Format fillFormat(int colorIndex = 36) { return { false, colorIndex }; }
    // The RGB value (0xRRGGBB) of a classic palette index; -1 when unknown.
    static int paletteColor(int colorIndex);

    // Plain signed decimals, with or without thousands commas ("-1,234.50", "00123", "7.");
    // texts led by a no-break space, dates ("15/04/2008") and texts like "12/ab" are not.
    static bool looksNumeric(const QString &text, double *value = nullptr);

private:
    lxw_format *format(const Format &format);

    lxw_workbook *m_workbook = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    int m_sheetCount = 0;
    std::map<Format, lxw_format *> m_formats;
    QString m_error;
};
