/*
 * Builds a page of fixed-width text in a file and then previews or prints it. setReportNameAndPath
 * opens the file, and the line and column methods send their text through write, which raises
 * error 91 when no file is open. setColumns and setColWidth fill a width table that makeStarts
 * turns into start positions for WriteColumns. LineCounter follows the finished lines and tells
 * EjectPage how many are left to fill. ShowReport closes the file, so a new path must be set
 * before more is written.
 */
#include "core/clsZarelsReporting.h"

#include "core/InstallationSettings.h"
#include "platform/print/Printers.h"
#include "platform/print/TextPagePrinter.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/runtime/VbFiles.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");
// A control code takes one character in the file but no room in the width sums, so it is added
// after a text has been cut and padded.
const QChar DoubleWidth(14);
const QChar FormFeed(12);

[[noreturn]] void raise(int number, const char *member, const char *message)
{
    throw vb::Error(number, QStringLiteral("clsZarelsReporting"),
                    QStringLiteral("Source: ") + QLatin1String(member) + CR + QLatin1String(message));
}

// Drops fractions and turns a negative count into an empty string, so callers can pass the plain
// result of a subtraction.
QString spaces(double n)
{
    return QString(std::max(0, static_cast<int>(n)), QLatin1Char(' '));
}

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundEven(double x)
{
    return static_cast<int>(vb::roundHalfEven(x));
}

}

clsZarelsReporting::clsZarelsReporting() = default;

clsZarelsReporting::~clsZarelsReporting()
{
    if (m_file)
        m_file->close();
}

QString clsZarelsReporting::DefaultReportPath(const QString &fileName)
{
    const QString folder = InstallationSettings::programFolder();
    QDir().mkpath(folder);
    return QDir(folder).filePath(fileName);
}

// A page still open is closed first. The path is kept because WriteColumns checks it and
// ShowReport falls back on it.
void clsZarelsReporting::setReportNameAndPath(const QString &path)
{
    if (m_file)
        m_file->close();
    m_path = path;
    m_file = std::make_unique<vb::AnsiTextFile>();
    m_file->create(path);
}

void clsZarelsReporting::write(const QString &text)
{
    if (!m_file || !m_file->isOpen())
        throw vb::Error(91, QStringLiteral("clsZarelsReporting"));
    m_file->write(text);
}

void clsZarelsReporting::setColumns(qint16 n)
{
    m_columns = n;
    // One slot more than the columns lets column numbers 1 to n index directly: with n = 3 the
    // valid indexes are 0 to 3.
    m_widths.assign(std::max<int>(0, n) + 1, 0);
    m_starts.assign(std::max<int>(0, n) + 1, 0);
    m_startsMade = false;
}

int clsZarelsReporting::widthEntry(int colNo) const
{
    if (colNo < 0 || colNo >= static_cast<int>(m_widths.size()))
        throw vb::Error(9, QStringLiteral("clsZarelsReporting"));
    return m_widths[colNo];
}

int clsZarelsReporting::ColWidth(qint16 colNo) const
{
    if (!m_columns)
        raise(-2147221504, "ColWidth", "Property Columns is not set.");
    return widthEntry(colNo);
}

// Starts already made are not touched here; a width changed in the middle of a row reaches them at
// the next NewLine.
void clsZarelsReporting::setColWidth(qint16 colNo, int width)
{
    if (!m_columns)
        raise(-2147221582, "ColWidth", "Property Columns is not set.");
    if (colNo > *m_columns)
        raise(-2147221593, "ColWidth", "Invalid ColNo.");
    widthEntry(colNo); // a negative number is outside the table
    m_widths[colNo] = width;
}

qint16 clsZarelsReporting::ScaleWidth() const
{
    return static_cast<qint16>(m_reportWidth - m_leftMargin - m_rightMargin);
}

qint16 clsZarelsReporting::ScaleHeight() const
{
    return static_cast<qint16>(PageLength - m_topMargin - m_bottomMargin);
}

// Each start is the one before plus that column's width. With left margin 5 and widths 0, 10, 20
// the starts are 5, 5 and 15.
void clsZarelsReporting::makeStarts()
{
    if (!m_columns)
        return;
    m_starts[0] = m_leftMargin;
    for (size_t k = 1; k < m_starts.size(); ++k)
        m_starts[k] = m_starts[k - 1] + m_widths[k - 1];
    m_startsMade = true;
}

void clsZarelsReporting::NewLine()
{
    write(CRLF);
    ++LineCounter;
    makeStarts();
}

void clsZarelsReporting::BlankLines(qint16 intLines)
{
    for (int i = 0; i < intLines; ++i)
        NewLine();
}

// With a form feed the printer finds the next page itself. Otherwise line ends fill the page and
// then the top margin of the next: PageLength 70, LineCounter 60 and top margin 3 give 10 + 3 line
// ends, and LineCounter becomes 3.
void clsZarelsReporting::EjectPage(bool UseWindowsPaperSize)
{
    if (UseWindowsPaperSize) {
        write(QString(FormFeed));
        LineCounter = 1;
        return;
    }
    QString lines;
    if (LineCounter < PageLength)
        lines += CRLF.repeated(PageLength - LineCounter);
    lines += CRLF.repeated(std::max(0, m_topMargin));
    write(lines);
    LineCounter = m_topMargin;
}

void clsZarelsReporting::WriteLine(const QString &strText, bool Bold, int Alignment)
{
    // Double-width characters take two places each, so only half as many fit; longer text is cut,
    // not wrapped.
    const int available = Bold ? ScaleWidth() / 2 : ScaleWidth();
    const QString text = strText.left(std::max(0, available));
    const double length = text.size();
    const QString margin = spaces(m_leftMargin);
    const QString bold = Bold ? QString(DoubleWidth) : QString();
    QString line;
    switch (Alignment) {
    case 0:
        line = margin + bold + text + CRLF;
        break;
    case 1:
        line = margin + spaces(m_reportWidth - m_rightMargin - length - 1) + bold + text + CRLF;
        break;
    case 2: {
        // The blanks come before the double-width code and stay narrow. For width 80, no margin
        // and 10 characters, normal text gets 40 - 5 = 35 blanks and bold text 40 - 10 = 30.
        const double half = (m_reportWidth - m_leftMargin) / 2.0;
        line = margin + spaces(roundEven(Bold ? half - length : half - length / 2.0)) + bold + text + CRLF;
        break;
    }
    default:
        break;
    }
    // An unknown Alignment leaves the line empty and skips write, so the open file is checked here
    // as well.
    if (!m_file || !m_file->isOpen())
        throw vb::Error(91, QStringLiteral("clsZarelsReporting"));
    if (!line.isEmpty())
        write(line);
    ++LineCounter;
    if (LineSpace == 2) {
        NewLine();
    } else if (LineSpace == 3) {
        NewLine();
        NewLine();
    }
}

// Writes one cell without ending the line. Cells have to come in column order, and the caller ends
// the row with NewLine.
void clsZarelsReporting::WriteColumns(qint16 ColumnNo, const QString &ColText, int TextAlignment, bool FontBold)
{
    if (m_path.isEmpty())
        raise(-2147221506, "WriteColumns", "Property ReportNameAndPath is not set.");
    if (!m_columns)
        raise(-2147221534, "WriteColumns", "Property Columns is not set.");
    if (!m_startsMade)
        makeStarts();
    const int w = widthEntry(ColumnNo);
    // A column of width 0 (or a nonsensical negative one) takes no room on the line.
    if (w <= 0)
        return;
    QString cell = ColText.left(w);
    if (TextAlignment == 1)
        cell = spaces(w - cell.size()) + cell;
    else if (TextAlignment == 2)
        cell = spaces(roundEven(w / 2.0 - cell.size() / 2.0)) + cell;
    // Fills up to the next column's start: "Rice" in a column of 10 gets 6 blanks. The last column
    // gets no filling after its text.
    if (ColumnNo < *m_columns)
        cell += spaces(m_starts[ColumnNo + 1] - m_starts[ColumnNo] - cell.size());
    if (ColumnNo == 1)
        cell = spaces(m_leftMargin) + cell;
    if (FontBold)
        cell = QString(DoubleWidth) + cell;
    write(cell);
}

void clsZarelsReporting::WriteParagraph(const QString &ParaText, qint16 FirstLineIndent, qint16 LeftIndent)
{
    const QStringList words = vb::split(ParaText, QStringLiteral(" "));
    QString line = FirstLineIndent >= 1 ? spaces(FirstLineIndent) : QString();
    const QString indent = LeftIndent > 0 ? spaces(LeftIndent) : QString();
    const int W = ScaleWidth();
    for (const QString &word : words) {
        const QString sep = line.isEmpty() ? QString() : QStringLiteral(" ");
        // Both sums count the indent. With a width of 10, "abcd" and "efghi" make 9 and then 10
        // with the blank, so they just share a line.
        if ((indent + line + word).size() < W && (indent + line + sep + word).size() <= W) {
            line += sep + word;
        } else {
            WriteLine(indent + line, false, 0);
            line = word;
        }
    }
    // Writes what is left over; a remainder of blanks alone is dropped.
    if (!vb::trim(line).isEmpty())
        WriteLine(indent + line, false, 0);
}

void clsZarelsReporting::DrawLine(const QString &Character)
{
    if (Character.isEmpty())
        throw vb::Error(5, QStringLiteral("clsZarelsReporting"));
    WriteLine(QString(std::max<int>(0, ScaleWidth()), Character.at(0)), false, 0);
}

void clsZarelsReporting::ReverseLineFeed()
{
    write(QString(QChar(27)) + QStringLiteral("j3"));
    --LineCounter;
}

// m_fitBuffer remembers between calls what has been handed out, so the same ColText is passed
// until Null comes back. "one two three" with width 8 gives "one two", then "three", then Null,
// which also empties the buffer for the next text.
QVariant clsZarelsReporting::GetFit2WidthText(const QString &ColText, qint16 TextAreaWidth, QString &GetBuffer,
                                              const std::optional<QString> &SetBuffer)
{
    // Without a width and text the call only reads the buffer and, if asked, replaces it.
    if (TextAreaWidth == -1) {
        if (!ColText.isEmpty())
            raise(-2147221600, "GetFit2WidthText", "Argument TextAreaWidth has not been passed.");
        GetBuffer = m_fitBuffer;
        if (SetBuffer)
            m_fitBuffer = *SetBuffer;
        return {};
    }
    if (SetBuffer)
        m_fitBuffer = *SetBuffer;
    QString rest = ColText;
    if (!m_fitBuffer.isEmpty()) {
        const qsizetype at = rest.indexOf(m_fitBuffer, 0, Qt::CaseInsensitive);
        if (at >= 0)
            rest.remove(at, m_fitBuffer.size());
    }
    GetBuffer = m_fitBuffer;
    if (rest.isEmpty()) {
        m_fitBuffer.clear();
        return {};
    }
    if (!rest.contains(QLatin1Char(' '))) {
        m_fitBuffer = ColText;
        GetBuffer = m_fitBuffer;
        return rest;
    }
    const QStringList words = rest.split(QLatin1Char(' '));
    QString piece;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        const bool last = i == words.size() - 1;
        const QString sep = piece.isEmpty() ? QString() : QStringLiteral(" ");
        if ((piece + sep + word).size() < TextAreaWidth) {
            piece += sep + word;
            if (last) {
                m_fitBuffer = ColText;
                break;
            }
        } else if (!piece.isEmpty()) {
            // The blank after the piece keeps the buffer equal to the beginning of ColText, so the
            // next call can find and remove it.
            m_fitBuffer += piece + QStringLiteral(" ");
            break;
        } else {
            // A word too long for an empty piece is taken whole; otherwise the caller would never
            // get past it.
            piece = word;
            if (last) {
                m_fitBuffer = ColText;
                break;
            }
        }
    }
    GetBuffer = m_fitBuffer;
    return piece;
}

void clsZarelsReporting::ShowReport(int Action, int osSettings, const QString &FilePath)
{
    // The page was written where the file layer found the name, whatever its letter case there.
    const QString asked = FilePath.isEmpty() ? m_path : FilePath;
    const QString file = vb::resolvePath(asked);
    if (!m_file)
        throw vb::Error(91, QStringLiteral("clsZarelsReporting"));
    // Closed before the viewer or printer opens the same file by name.
    m_file->close();

    if (osSettings < 0 || osSettings > 2) {
        ui::MsgBox::show(QStringLiteral("Invalid Output Settings"), vbOKOnly, QStringLiteral("Error!"));
        return;
    }
    // The built-in viewer and the CUPS print job take the place of the editor and the
    // interpreter's TYPE command; no program folder is asked for and nothing typed is run.
    TextPrintResult result;
    if (Action == 1 || osSettings == 2) {
        if (!TextPreviewWindow::show(file, QFileInfo(asked).fileName()))
            result = { false, 53, QStringLiteral("File not found") };
    } else {
        result = TextPagePrinter::print(file, PrinterName.isEmpty() ? Printers::defaultPrinter() : PrinterName);
    }
    if (result.ok)
        return;
    if (result.number == 53)
        ui::MsgBox::show(QStringLiteral("You have choosed to work in ") + OperatingSystem + CR
                             + QStringLiteral("Please open form 'Options' and select correct operating system."),
                         vbOKOnly, QStringLiteral("Error!"));
    else
        ui::MsgBox::show(result.description, vbOKOnly, ui::MsgBox::errorTitle(result.number));
}
