#pragma once
// A new Excel workbook written with libxlsxwriter: sheets of text, number and date cells, bold
// and solid-filled cells (fills by the spreadsheet's classic colour index), row heights and
// column widths. Nothing reaches the disk before close(), which writes a temporary file beside
// the target and only then puts it in the target's place; a workbook given up (discard(), or
// destroyed without close()) leaves no file and an older file of that name untouched.

#include <QDateTime>
#include <QString>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// How a cell looks: bold, a solid fill by classic colour index (0 = none, 36 = light yellow),
// and a number format ("dd/mm/yyyy"; empty = general).
struct XlsxFormat {
    bool bold = false;
    int fillColorIndex = 0;
    QString numFormat;
    bool operator<(const XlsxFormat &o) const
    {
        return std::tie(bold, fillColorIndex, numFormat) < std::tie(o.bold, o.fillColorIndex, o.numFormat);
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
    // The name is made acceptable first (sheetName()).
    int addSheet(const QString &name = QString());
    // A sheet name the spreadsheet accepts: no []:*?/\ (slashes become "-"), no quote at
    // either end, at most 31 characters; empty when nothing is left.
    static QString sheetName(const QString& text);

    // Rows and columns count from 0 here (sheet row 1 is row 0).
    void writeString(int row, int col, const QString &text, const Format &format = Format());
    void writeNumber(int row, int col, double value, const Format &format = Format());
    // A date cell (a serial date), shown by the format's numFormat.
    void writeDate(int row, int col, const QDateTime& value, const Format& format);
    // An empty cell that carries a format.
    void writeBlank(int row, int col, const Format &format);
    void setRowHeight(int row, double points);
    // Width in characters of the default font.
    void setColumnWidth(int col, double width);

    // Closes and writes the file; false with errorText() when it could not be written.
    bool close();
    // Gives the workbook up: nothing is written.
    void discard();
    QString errorText() const { return m_error; }

    static Format boldFormat() { return { true, 0, {} }; }
    static Format fillFormat(int colorIndex = 36) { return { false, colorIndex, {} }; }
    // The RGB value (0xRRGGBB) of a classic palette index; -1 when unknown.
    static int paletteColor(int colorIndex);

    // Plain signed decimals, with or without thousands commas ("-1,234.50", "00123", "7.");
    // texts led by a no-break space, dates ("15/04/2008") and texts like "12/ab" are not.
    static bool looksNumeric(const QString &text, double *value = nullptr);

private:
    lxw_format *format(const Format &format);

    lxw_workbook *m_workbook = nullptr;
    QString m_path; // where close() puts the file
    QString m_partPath; // the temporary file libxlsxwriter writes
    lxw_worksheet *m_sheet = nullptr;
    int m_sheetCount = 0;
    std::map<Format, lxw_format *> m_formats;
    QString m_error;
};
