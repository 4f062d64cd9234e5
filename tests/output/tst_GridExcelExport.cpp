// The grid's export to an .xlsx workbook, read back from the file's XML parts.

#include "core/GridExcelExport.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/xlsx/XlsxWorkbook.h"
#include "tests/output/SheetReader.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using sheetreader::readSheet;
using sheetreader::Sheet;

void fillGrid(FlexGrid &grid)
{
    grid.setCols(5);
    grid.setRows(4);
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    const QList<QStringList> rows {
        { "Code", "Hidden", QString(QChar(0xA0)) + "Date ", " Amount" + QString(QChar(0xA0)), "Remark" },
        { "00123", "x", "15/04/2008", "1234.50", "12/ab " },
        { "", "", "", "======", "" },
        { "Total", "", "", "1,234.50", "" },
    };
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 5; ++c)
            grid.setTextMatrix(r, c, rows[r][c]);
    const int widths[] = { 1000, 30, 1200, 1500, 900 };
    const int alignments[] = { 1, 1, 1, 7, 7 };
    for (int c = 0; c < 5; ++c) {
        grid.setColWidth(c, widths[c]);
        grid.setColAlignment(c, alignments[c]);
    }
}

const QString NoBreak = QString(QChar(0xA0));

}

class tst_GridExcelExport : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void looksNumeric_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::newRow("decimal") << "1234.50" << true;
        QTest::newRow("negative grouped") << "-1,234.50" << true;
        QTest::newRow("leading zeros") << "00123" << true;
        QTest::newRow("date") << "15/04/2008" << false;
        QTest::newRow("slash text") << "12/ab" << false;
        QTest::newRow("no-break space") << NoBreak + "123" << false;
        QTest::newRow("bad grouping") << "1,23" << false;
        QTest::newRow("word") << "Total" << false;
        QTest::newRow("empty") << "" << false;
    }
    void looksNumeric()
    {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QCOMPARE(XlsxWorkbook::looksNumeric(text), numeric);
    }

    void exportsValuesWidthsAndFills()
    {
        FlexGrid grid;
        fillGrid(grid);
        const QString file = m_dir.filePath(QStringLiteral("register.xlsx"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly)); // an old file of that name is replaced
        old.write("old");
        old.close();
        QList<QString> labels;
        QVERIFY(ExportGridToExcel(grid, QStringLiteral("  Shree Ram Bricks "), QStringLiteral("Bill Register"), file,
                                  [&](int, int, const QString &label) { labels.append(label); }));
        QVERIFY(labels.contains(QStringLiteral("Initializing Worksheet...")));
        QVERIFY(labels.contains(QStringLiteral("Exporting to register.xlsx (25 % Complete)")));

        const Sheet sheet = readSheet(file);
        QCOMPARE(sheet.text("A1"), QStringLiteral("Shree Ram Bricks"));
        QCOMPARE(sheet.text("A2"), QStringLiteral("Bill Register"));
        QCOMPARE(sheet.sheetName, QStringLiteral("Bill Register"));
        // Header row: the hidden column left out, the others packed from A; the texts without the
        // blanks and no-break spaces the grid pads them with.
        QCOMPARE(sheet.text("A4"), QStringLiteral("Code"));
        QCOMPARE(sheet.text("B4"), QStringLiteral("Date"));
        QCOMPARE(sheet.text("C4"), QStringLiteral("Amount"));
        QCOMPARE(sheet.text("D4"), QStringLiteral("Remark"));
        // A code of a text column stays a text with its zeros.
        QCOMPARE(sheet.text("A5"), QStringLiteral("00123"));
        QVERIFY(sheet.cells.at("A5").isString);
        // A date stays the text it was, between double quotes.
        QVERIFY(sheet.cells.at("B5").isString);
        QCOMPARE(sheet.text("B5"), QStringLiteral("\"15/04/2008\""));
        QVERIFY(!sheet.cells.at("C5").isString);
        QCOMPARE(sheet.text("C5").toDouble(), 1234.5);
        // A slash that makes no date: the text as it stands, without its padding.
        QCOMPARE(sheet.text("D5"), QStringLiteral("12/ab"));
        QVERIFY(sheet.cells.at("D5").isString);
        QCOMPARE(sheet.text("C7").toDouble(), 1234.5);
        // An empty cell of the grid stays empty in the sheet, in a text column too.
        QCOMPARE(sheet.text("A6"), QString());
        QVERIFY(!sheet.cells.count("E5"));
        QCOMPARE(sheet.text("D6"), QString());

        // Bold rows 1 to 4 over six columns, yellow header and rule rows over five.
        QVERIFY(sheet.bold("A1"));
        QVERIFY(sheet.bold("A4"));
        QVERIFY(sheet.bold("F4"));
        QCOMPARE(sheet.fill("A4"), QStringLiteral("FFFFFF99"));
        QCOMPARE(sheet.fill("E4"), QStringLiteral("FFFFFF99"));
        QCOMPARE(sheet.fill("F4"), QString());
        QVERIFY(!sheet.bold("A5"));
        QCOMPARE(sheet.fill("A6"), QStringLiteral("FFFFFF99"));
        QCOMPARE(sheet.fill("E6"), QStringLiteral("FFFFFF99"));
        QCOMPARE(sheet.rowHeights.at(6), 3.0);
        QVERIFY(!sheet.rowHeights.count(5));

        // Widths from the longest text of each column (not from the company name), 2 more: "00123"
        // and "Total" 5 characters, the quoted date 12, "1,234.50" 8.
        QVERIFY(sheet.colWidths.at(1) >= 7 && sheet.colWidths.at(1) < 8);
        QVERIFY(sheet.colWidths.at(2) >= 14 && sheet.colWidths.at(2) < 15);
        QVERIFY(sheet.colWidths.at(3) >= 10 && sheet.colWidths.at(3) < 11);
    }

    void emptyGridWritesTheTitlesOnly()
    {
        FlexGrid grid;
        grid.setFixedRows(0);
        grid.setFixedCols(0);
        grid.setRows(0);
        grid.setCols(3);
        const QString file = m_dir.filePath(QStringLiteral("empty.xlsx"));
        QVERIFY(ExportGridToExcel(grid, QStringLiteral("Shree Ram Bricks"), QStringLiteral("Empty View"), file));
        const Sheet sheet = readSheet(file);
        QCOMPARE(sheet.text("A1"), QStringLiteral("Shree Ram Bricks"));
        QCOMPARE(sheet.text("A2"), QStringLiteral("Empty View"));
        for (const auto &[ref, cell] : sheet.cells)
            QVERIFY2(cell.value.isEmpty() || ref == "A1" || ref == "A2", qPrintable(ref));
    }

    void sheetNames_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Bill Register"
                               << "Bill Register";
        QTest::newRow("dates") << "Sale 01/04/2026 to 31/03/2027"
                               << "Sale 01-04-2026 to 31-03-2027";
        QTest::newRow("forbidden") << "Stock [All]: *?"
                                   << "Stock All";
        QTest::newRow("long") << "Date-wise Moulding Register of Every Pather"
                              << "Date-wise Moulding Register of";
        QTest::newRow("quotes") << "'Ledger'"
                                << "Ledger";
        QTest::newRow("nothing left") << "[]"
                                      << "";
    }
    void sheetNames()
    {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QCOMPARE(XlsxWorkbook::sheetName(caption), name);
    }

    // A reload of the grid while the export lets window events run: no workbook appears, an
    // older one of that name stays as it was, and the user is told nothing was saved.
    void refreshDuringExportSavesNothing()
    {
        ui::TestScript script;
        FlexGrid grid;
        fillGrid(grid);
        grid.setRows(60);
        const QString file = m_dir.filePath(QStringLiteral("refreshed.xlsx"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QTimer::singleShot(0, &grid, [&grid] {
            grid.clear();
            grid.setRows(2);
        });
        QVERIFY(!ExportGridToExcel(grid, QStringLiteral("Shree Ram Bricks"), QStringLiteral("Bill Register"), file));
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.shown().first().text.startsWith(
            QStringLiteral("The report was refreshed during the export, so the Excel file was not saved:")));
        QFile kept(file);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
            QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral(".xlsx")).size());
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden))
            QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
    }

    void failedSaveIsReported()
    {
        ui::TestScript script;
        FlexGrid grid;
        fillGrid(grid);
        const QString file = m_dir.filePath(QStringLiteral("no such folder/register.xlsx"));
        QVERIFY(!ExportGridToExcel(grid, QStringLiteral("Shree Ram Bricks"), QStringLiteral("Bill Register"), file));
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.shown().first().text.startsWith(QStringLiteral("The Excel file could not be saved:")));
        QCOMPARE(script.shown().first().icon, vbCritical);
        QVERIFY(!QFile::exists(file));
    }
};

TEJORA_TEST(tst_GridExcelExport)
#include "tst_GridExcelExport.moc"
