/*
 * Four XML parts are pulled out of the workbook, each by its own run of the unzip program, and
 * streamed once into a Sheet held in memory. The shared strings have to be read before the
 * worksheet, because a text cell stores just a position in that list. Styles are flattened into
 * parallel lists that a cell's style number indexes. Lookups then go from a reference to its cell
 * and from there to the lists, giving false or an empty string when either is absent.
 */
#pragma once
// What an .xlsx workbook written by the export holds, read back from the file's XML parts (the
// first sheet): cells by reference ("A4"), row heights, column widths, and for each style
// whether it is bold, its fill colour and its number format.

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <map>

namespace sheetreader {

// With -p, unzip writes the bare content of the part to standard output, so no temporary file is
// needed. If unzip can't start or finds no such part, the array is empty; the XML loops then end
// at once and the matching fields of the Sheet keep their defaults.
inline QByteArray zipPart(const QString& file, const QString& part)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), { QStringLiteral("-p"), file, part });
    unzip.waitForFinished(30000);
    return unzip.readAllStandardOutput();
}

struct Cell {
    // Shared text once resolved, otherwise the content of the v element as written, so numbers
    // stay strings. It is empty for a cell without a v element.
    QString value;
    bool isString = false;
    // Position in the style lists of Sheet. A cell without an s attribute gets 0, the first
    // format.
    int style = 0;
};

// What the workbook holds: cells by reference ("A4"), row heights, column widths, and for
// each style whether it is bold and its fill colour.
struct Sheet {
    // Iteration follows string order, so "A10" comes before "A2".
    std::map<QString, Cell> cells;
    // Keyed by the row number in the file; rows without an ht attribute have no entry.
    std::map<int, double> rowHeights;
    // Keyed by the min attribute alone: a col element covering columns 2 to 5 is found under 2.
    std::map<int, double> colWidths;
    // This list and the next two grow together, one entry for each xf in cellXfs, and must stay
    // equally long.
    QList<bool> styleBold;
    QList<QString> styleFill;
    QList<QString> styleNumFormat;
    QString sheetName;

    // Checking count first keeps at() from throwing, and value() gives false for a style number
    // outside the list.
    bool bold(const QString& ref) const { return cells.count(ref) && styleBold.value(cells.at(ref).style); }
    QString fill(const QString& ref) const
    {
        return cells.count(ref) ? styleFill.value(cells.at(ref).style) : QString();
    }
    QString text(const QString& ref) const { return cells.count(ref) ? cells.at(ref).value : QString(); }
    QString numFormat(const QString& ref) const
    {
        // Also empty when the style uses a number format that the file doesn't spell out, as with
        // the built-in ids.
        return cells.count(ref) ? styleNumFormat.value(cells.at(ref).style) : QString();
    }
};

inline Sheet readSheet(const QString& file)
{
    Sheet sheet;
    QStringList shared;
    QXmlStreamReader strings(zipPart(file, QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd()) {
        // Each t element takes the next index, so the numbering relies on one t for each shared
        // string.
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t"))
            shared.append(strings.readElementText());
    }
    QList<bool> fontBold;
    QList<QString> fills;
    std::map<int, QString> numFormats;
    QXmlStreamReader styles(zipPart(file, QStringLiteral("xl/styles.xml")));
    // The last container element entered. It separates the xf entries of cellXfs from those of
    // cellStyleXfs, and keeps font and fill elements that come after cellXfs out of the lists.
    QString section;
    while (!styles.atEnd()) {
        if (styles.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto name = styles.name();
        if (name == QLatin1String("fonts") || name == QLatin1String("fills") || name == QLatin1String("cellXfs")
            || name == QLatin1String("cellStyleXfs"))
            section = name.toString();
        else if (section == QLatin1String("fonts") && name == QLatin1String("font"))
            fontBold.append(false);
        else if (section == QLatin1String("fonts") && name == QLatin1String("b"))
            fontBold.last() = true;
        else if (section == QLatin1String("fills") && name == QLatin1String("fill"))
            fills.append(QString());
        else if (section == QLatin1String("fills") && name == QLatin1String("fgColor"))
            fills.last() = styles.attributes().value(QLatin1String("rgb")).toString();
        else if (name == QLatin1String("numFmt"))
            numFormats[styles.attributes().value(QLatin1String("numFmtId")).toInt()]
                = styles.attributes().value(QLatin1String("formatCode")).toString();
        else if (section == QLatin1String("cellXfs") && name == QLatin1String("xf")) {
            // Fonts, fills and number formats come before cellXfs in styles.xml, so they can be
            // resolved in the same pass.
            sheet.styleBold.append(fontBold.value(styles.attributes().value(QLatin1String("fontId")).toInt()));
            sheet.styleFill.append(fills.value(styles.attributes().value(QLatin1String("fillId")).toInt()));
            const int id = styles.attributes().value(QLatin1String("numFmtId")).toInt();
            sheet.styleNumFormat.append(numFormats.count(id) ? numFormats.at(id) : QString());
        }
    }
    QXmlStreamReader book(zipPart(file, QStringLiteral("xl/workbook.xml")));
    while (!book.atEnd()) {
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == QLatin1String("sheet"))
            sheet.sheetName = book.attributes().value(QLatin1String("name")).toString();
    }
    QXmlStreamReader xml(zipPart(file, QStringLiteral("xl/worksheets/sheet1.xml")));
    // Remembers the c element last opened, since the v element inside it carries no reference.
    QString ref;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("col")) {
            sheet.colWidths[a.value(QLatin1String("min")).toInt()] = a.value(QLatin1String("width")).toDouble();
        } else if (xml.name() == QLatin1String("row") && a.hasAttribute(QLatin1String("ht"))) {
            sheet.rowHeights[a.value(QLatin1String("r")).toInt()] = a.value(QLatin1String("ht")).toDouble();
        } else if (xml.name() == QLatin1String("c")) {
            ref = a.value(QLatin1String("r")).toString();
            // Creates the entry even if no v follows, so a blank but formatted cell still answers
            // for its bold and fill.
            Cell& cell = sheet.cells[ref];
            cell.isString = a.value(QLatin1String("t")) == QLatin1String("s");
            cell.style = a.value(QLatin1String("s")).toInt();
        } else if (xml.name() == QLatin1String("v")) {
            Cell& cell = sheet.cells[ref];
            const QString v = xml.readElementText();
            // With t="s" and a v of 3 the value is the fourth shared string; without t="s" it is
            // the text "3".
            cell.value = cell.isString ? shared.value(v.toInt()) : v;
        }
    }
    return sheet;
}

}
