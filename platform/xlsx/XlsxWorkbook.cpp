/*
 * Writes an xlsx workbook through libxlsxwriter into a temporary file, which takes the target's
 * place only when close succeeds. The order of calls is create, addSheet, the cell writers and
 * size setters, then close. The writers work on the sheet added last and do nothing while there is
 * none. Formats are cached per workbook and dropped along with it.
 */
#include "platform/xlsx/XlsxWorkbook.h"
#include "platform/runtime/DiskPublish.h"
#include "platform/runtime/FilePermissions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <xlsxwriter.h>

XlsxWorkbook::XlsxWorkbook() = default;

// A workbook that was never closed is thrown away, and the target stays as it was.
XlsxWorkbook::~XlsxWorkbook() { discard(); }

// Starting again drops an unfinished workbook. On failure the reason is kept in m_error, which
// makes a later close return false.
bool XlsxWorkbook::create(const QString &path)
{
    discard();
    m_error.clear();
    m_formats.clear();
    m_sheet = nullptr;
    m_sheetCount = 0;
    m_path = path;
    // The workbook is written beside its target under a name of its own and renamed at the
    // end, so a file of the target's name is either the old one or the whole new one.
    const QFileInfo target(path);
    // The same directory as the target keeps the final rename within one file system. Qt replaces
    // the XXXXXX with a unique part.
    QTemporaryFile part(target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".XXXXXX"));
    // The file must outlive this local object, because libxlsxwriter fills it later by name.
    part.setAutoRemove(false);
    if (!part.open()) {
        m_error = part.errorString();
        return false;
    }
    m_partPath = part.fileName();
    part.close();
    m_workbook = workbook_new(QFile::encodeName(m_partPath).constData());
    if (!m_workbook) {
        // Opening the QTemporaryFile has already created an empty file, so it must go here too.
        QFile::remove(m_partPath);
        m_partPath.clear();
        m_error = QStringLiteral("The workbook could not be started.");
    }
    return m_workbook != nullptr;
}

// Makes text fit Excel's rules for sheet names: none of []:*?/\, no apostrophe at either end, at
// most 31 characters. "'Q1/Q2: net'" becomes "Q1-Q2 net". The result may be empty, which addSheet
// takes as a request for a default name.
QString XlsxWorkbook::sheetName(const QString& text)
{
    QString name;
    name.reserve(text.size());
    for (const QChar ch : text) {
        if (ch == QLatin1Char('/') || ch == QLatin1Char('\\'))
            name += QLatin1Char('-');
        else if (QStringView(u"[]:*?").contains(ch) || ch.category() == QChar::Other_Control)
            name += QLatin1Char(' ');
        else
            name += ch;
    }
    name = name.simplified();
    while (name.startsWith(QLatin1Char('\'')) || name.endsWith(QLatin1Char('\''))) {
        name = name.startsWith(QLatin1Char('\'')) ? name.mid(1) : name.chopped(1);
        name = name.trimmed();
    }
    // The cut can leave a space or an apostrophe at the new end, so the end is trimmed once more.
    // The start is unaffected.
    name = name.left(31).trimmed();
    while (name.endsWith(QLatin1Char('\'')))
        name = name.chopped(1).trimmed();
    return name;
}

// Returns the zero-based index of the new sheet, or -1 without a workbook or when no sheet could
// be added. Failed attempts do not use up an index.
int XlsxWorkbook::addSheet(const QString &name)
{
    if (!m_workbook)
        return -1;
    const QString acceptable = sheetName(name);
    const QByteArray utf8 = acceptable.toUtf8();
    lxw_worksheet* sheet = workbook_add_worksheet(m_workbook, acceptable.isEmpty() ? nullptr : utf8.constData());
    // libxlsxwriter refuses a name already used in the workbook; the sheet then gets a default
    // name instead of being lost.
    if (!sheet && !acceptable.isEmpty())
        sheet = workbook_add_worksheet(m_workbook, nullptr);
    if (!sheet)
        return -1;
    m_sheet = sheet;
    return m_sheetCount++;
}

// Equal formats share one lxw_format. A null result means the default cell format. The pointers
// belong to the workbook, so m_formats must be cleared whenever it is closed or they would dangle.
lxw_format *XlsxWorkbook::format(const Format &f)
{
    if (!f.bold && f.fillColorIndex == 0 && f.numFormat.isEmpty())
        return nullptr;
    auto found = m_formats.find(f);
    if (found != m_formats.end())
        return found->second;
    lxw_format *made = workbook_add_format(m_workbook);
    if (f.bold)
        format_set_bold(made);
    const int rgb = paletteColor(f.fillColorIndex);
    // A colour index missing from the palette gives no fill, while bold and number format still
    // apply.
    if (f.fillColorIndex != 0 && rgb >= 0) {
        format_set_pattern(made, LXW_PATTERN_SOLID);
        format_set_bg_color(made, static_cast<lxw_color_t>(rgb));
    }
    if (!f.numFormat.isEmpty())
        format_set_num_format(made, f.numFormat.toUtf8().constData());
    m_formats.emplace(f, made);
    return made;
}

void XlsxWorkbook::writeString(int row, int col, const QString &text, const Format &f)
{
    if (!m_sheet)
        return;
    if (text.isEmpty()) {
        writeBlank(row, col, f);
        return;
    }
    worksheet_write_string(m_sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col),
                           text.toUtf8().constData(), format(f));
}

void XlsxWorkbook::writeNumber(int row, int col, double value, const Format &f)
{
    if (m_sheet)
        worksheet_write_number(m_sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), value, format(f));
}

// An invalid value leaves the cell untouched. The cell holds a serial number, so it reads as a
// date only if f brings a date format.
void XlsxWorkbook::writeDate(int row, int col, const QDateTime& value, const Format& f)
{
    if (!m_sheet || !value.isValid())
        return;
    const QDate d = value.date();
    const QTime t = value.time();
    // Milliseconds go into the fractional seconds: 5 s and 250 ms become 5.25.
    lxw_datetime when { d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0 };
    worksheet_write_datetime(m_sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), &when, format(f));
}

// libxlsxwriter ignores a blank cell without a format, so this matters only for formatted cells.
void XlsxWorkbook::writeBlank(int row, int col, const Format &f)
{
    if (m_sheet)
        worksheet_write_blank(m_sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), format(f));
}

void XlsxWorkbook::setRowHeight(int row, double points)
{
    if (m_sheet)
        worksheet_set_row(m_sheet, static_cast<lxw_row_t>(row), points, nullptr);
}

void XlsxWorkbook::setColumnWidth(int col, double width)
{
    if (m_sheet)
        worksheet_set_column(m_sheet, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col), width, nullptr);
}

// Without an open workbook the result tells whether an error is on record: a second close after a
// success is true again, one after a failed create is false.
bool XlsxWorkbook::close()
{
    if (!m_workbook)
        return m_error.isEmpty();
    // A workbook needs a sheet to be valid.
    if (!m_sheet)
        addSheet();
    // Frees the workbook even when writing fails, so the pointers into it are dropped before the
    // result is checked.
    const lxw_error result = workbook_close(m_workbook);
    m_workbook = nullptr;
    m_sheet = nullptr;
    m_formats.clear();
    const QString part = std::exchange(m_partPath, QString());
    if (result != LXW_NO_ERROR) {
        QFile::remove(part);
        m_error = QString::fromUtf8(lxw_strerror(result));
        return false;
    }
    // One rename puts the new file in place of an old one, the file and its name on the disk.
    if (!vb::publish(part, m_path)) {
        // errno is read before the removal, which could overwrite it.
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(part);
        return false;
    }
    vb::restrictDataFile(m_path);
    return true;
}

// Does nothing without an open workbook. The target and m_error are left alone.
void XlsxWorkbook::discard()
{
    if (!m_workbook)
        return;
    // libxlsxwriter has no way to drop a workbook unwritten: it writes the temporary file,
    // which goes at once.
    workbook_close(m_workbook);
    m_workbook = nullptr;
    m_sheet = nullptr;
    m_formats.clear();
    QFile::remove(std::exchange(m_partPath, QString()));
}

// Colours are 0xRRGGBB, as libxlsxwriter takes them: index 3 gives 0xFF0000, red. An index not
// listed, such as 0 or 20, gives -1.
int XlsxWorkbook::paletteColor(int colorIndex)
{
    static const std::map<int, int> palette {
        { 1, 0x000000 }, { 2, 0xFFFFFF }, { 3, 0xFF0000 }, { 4, 0x00FF00 }, { 5, 0x0000FF }, { 6, 0xFFFF00 },
        { 7, 0xFF00FF }, { 8, 0x00FFFF }, { 9, 0x800000 }, { 10, 0x008000 }, { 11, 0x000080 }, { 12, 0x808000 },
        { 13, 0x800080 }, { 14, 0x008080 }, { 15, 0xC0C0C0 }, { 16, 0x808080 }, { 34, 0xCCFFFF },
        { 35, 0xCCFFCC }, { 36, 0xFFFF99 }, { 37, 0x99CCFF }, { 38, 0xFF99CC }, { 39, 0xCC99FF }, { 40, 0xFFCC99 },
    };
    const auto found = palette.find(colorIndex);
    return found == palette.end() ? -1 : found->second;
}

// Accepts an optional sign, digits with or without comma groups of three, and a decimal point:
// "-1,234.5" gives -1234.5, while "12,34", "1e5" and "- 5" are refused. value may be null and is
// set only on success.
bool XlsxWorkbook::looksNumeric(const QString &text, double *value)
{
    static const QRegularExpression number(
        QStringLiteral("^\\s*([-+]?)((?:\\d{1,3}(?:,\\d{3})+|\\d+)(?:\\.\\d*)?|\\.\\d+)\\s*$"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    QString digits = m.captured(2);
    digits.remove(QLatin1Char(','));
    const double x = digits.toDouble(&ok);
    // Reached when the digits match but the number is too large for a double.
    if (!ok)
        return false;
    if (value)
        *value = m.captured(1) == QLatin1String("-") ? -x : x;
    return true;
}
