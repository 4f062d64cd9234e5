// The text page writer: cells, lines, paragraphs, ejects, fitting, errors, whole pages
// against golden files, and what ShowReport starts.

#include "core/clsZarelsReporting.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/TextPagePrinter.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/runtime/vb.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Drives the text report writer and compares the exact bytes it puts into page files, then follows
// those files into the preview, the print command and PDF output. A test sets the report's path,
// writes through it and calls written(), which makes the report let go of its file before reading
// it back. The page tests go through fillGrid() and writeGridPages(). Print jobs reach a
// RecordingLp that is first on PATH from initTestCase() to cleanupTestCase(); it is shared by the
// tests, so they compare its call count with the one before. Dialogs and messages are answered and
// collected by a ui::TestScript made before the call that needs it.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, which is why RecordingLp::calls() gives 0
    // before the first job.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The list window's text print: company lines, title, captions, "|" separators, right-aligned
// amounts as "#0.00;; ", a rule and "Page n" at the foot of every page but the last.
void writeGridPages(clsZarelsReporting &rpt, const FlexGrid &grid, bool landscape, const QString &title)
{
    rpt.setReportWidth(landscape ? 120 : 80);
    rpt.PageLength = landscape ? 35 : 70;
    QList<int> visible;
    int total = 0;
    for (int c = grid.fixedCols(); c < grid.cols(); ++c) {
        // A column of 30 or less counts as hidden: it gets no cell, no separator and no part of
        // the total that the widths are shared out by.
        if (grid.colWidth(c) > 30) {
            visible.append(c);
            total += grid.colWidth(c);
        }
    }
    // One text column per visible grid column and a separator between neighbours: 3 visible
    // columns make 5, with text in 1, 3 and 5 and "|" in 2 and 4.
    rpt.setColumns(static_cast<qint16>(2 * visible.size() - 1));
    int k = 1;
    for (int c : visible) {
        // Grid widths are turned into characters by their share of the line. With margins of 0 and
        // 80 characters, widths 1000, 3000 and 1500 give shares of 14.5, 43.6 and 21.8.
        const double share = double(grid.colWidth(c)) / total * (rpt.ReportWidth() - (rpt.LeftMargin() + rpt.RightMargin()));
        // One character is taken off each share to make room for the separators. The shares above
        // become 14, 43 and 21, and with two separators the line is 80 wide again.
        rpt.setColWidth(static_cast<qint16>(k), static_cast<int>(vb::roundHalfEven(share - 1)));
        ++k;
        // k has moved past the text column. The separator is set only while another text column
        // follows, so none stands after the last one.
        if (k <= rpt.Columns() - 1)
            rpt.setColWidth(static_cast<qint16>(k++), 1);
    }
    // Used on the first page and again after each page break. Its own k starts at 1 each time and
    // hides the one outside.
    auto header = [&] {
        int k = 1;
        for (int c : visible) {
            rpt.WriteColumns(static_cast<qint16>(k++), grid.textMatrix(0, c), 2, false);
            if (k <= rpt.Columns() - 1)
                rpt.WriteColumns(static_cast<qint16>(k++), QStringLiteral("|"), 2, false);
        }
        rpt.NewLine();
        rpt.DrawLine(QStringLiteral("-"));
    };
    rpt.WriteLine(QStringLiteral("Shree Ram Bricks"), false, 2);
    rpt.WriteLine(QStringLiteral("Main Road, Kaithal"), false, 2);
    rpt.NewLine();
    rpt.NewLine();
    rpt.WriteParagraph(title, 0, 0);
    rpt.DrawLine(QStringLiteral("-"));
    header();
    int page = 1;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        int k = 1;
        for (int c : visible) {
            // 7 marks the right-aligned amount columns. Their format has a blank as its third
            // section, so an amount of 0 prints as an empty cell, and the result is written with
            // alignment 1, right.
            if (grid.colAlignment(c) == 7)
                rpt.WriteColumns(static_cast<qint16>(k++), vb::format(grid.textMatrix(r, c), QStringLiteral("#0.00;; ")), 1, false);
            else
                rpt.WriteColumns(static_cast<qint16>(k++), grid.textMatrix(r, c), 0, false);
            if (k <= rpt.Columns() - 1)
                rpt.WriteColumns(static_cast<qint16>(k++), QStringLiteral("|"), 2, false);
        }
        rpt.NewLine();
        // LineCounter is the line about to be written, and two lines are kept back for the rule
        // and the page number. With 70 lines and no bottom margin the foot starts when the counter
        // reaches 68: the rule goes on 68 and the number on 69.
        if (rpt.LineCounter >= rpt.PageLength - rpt.BottomMargin() - 2) {
            rpt.DrawLine(QStringLiteral("-"));
            rpt.WriteLine(QStringLiteral("Page ") + QString::number(page++), false, 0);
            rpt.EjectPage(true);
            // The eject has set LineCounter back to 1. Later pages open with the title and
            // captions but without the company lines.
            rpt.WriteParagraph(title, 0, 0);
            rpt.NewLine();
            rpt.DrawLine(QStringLiteral("-"));
            header();
        }
    }
    rpt.DrawLine(QStringLiteral("-"));
    // The last page is ended by a form feed too, but gets no number. goldenPages() counts on both
    // when it splits the bytes into pages.
    rpt.EjectPage(true);
}

// A CUPS client stand-in put first on PATH for the test's length: it records its arguments
// (NUL-separated, exactly as received) and what came on its standard input, and fails like lp
// with an unknown printer while a file "fail" exists beside it.
class RecordingLp {
public:
    RecordingLp()
    {
        // arg() puts the folder in for each %1 and leaves the %s of printf alone. args and stdin
        // are overwritten by each call and so describe the latest one, while calls grows by a
        // line. All three are written before the check for "fail", so a failing job is recorded as
        // well.
        const QString script = QStringLiteral("#!/bin/sh\n"
                                              "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '%1/args'\n"
                                              "cat > '%1/stdin'\n"
                                              "echo call >> '%1/calls'\n"
                                              "if [ -e '%1/fail' ]; then\n"
                                              "  echo 'lp: The printer or class does not exist.' >&2\n"
                                              "  exit 1\n"
                                              "fi\n")
                                   .arg(m_dir.path());
        QFile lp(m_dir.filePath(QStringLiteral("lp")));
        if (lp.open(QIODevice::WriteOnly))
            lp.write(script.toUtf8());
        // Closed before it is ever run: the text has to be on disk, and Linux refuses to run a
        // file that is still open for writing.
        lp.close();
        // Without the execute right, neither a search of PATH nor a start of the program would
        // accept the file.
        lp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_path = qgetenv("PATH");
        // The folder is put in front and the old PATH kept behind it, because the script itself
        // needs cat from there.
        qputenv("PATH", QFile::encodeName(m_dir.path()) + ':' + m_path);
    }
    // The body runs before the members are destroyed, so PATH is put back before the temporary
    // folder is deleted.
    ~RecordingLp() { qputenv("PATH", m_path); }

    // Gives the arguments of the latest call. They are separated by NUL since that is the one byte
    // an argument cannot contain, so spaces and line breaks in a file name come back unchanged.
    QStringList arguments() const
    {
        QByteArray raw = readAll(m_dir.filePath(QStringLiteral("args")));
        // Each argument ends with a NUL, so without this the split would add an empty one at the
        // end.
        if (raw.endsWith('\0'))
            raw.chop(1);
        QStringList out;
        for (const QByteArray& a : raw.split('\0'))
            out << QString::fromLocal8Bit(a);
        return out;
    }
    QByteArray input() const { return readAll(m_dir.filePath(QStringLiteral("stdin"))); }
    int calls() const { return readAll(m_dir.filePath(QStringLiteral("calls"))).count('\n'); }
    // The script looks only at whether the file exists, so an empty one is enough. The setting
    // lasts until it is taken back and would make the jobs of later tests fail too.
    void setFailing(bool fail)
    {
        QFile flag(m_dir.filePath(QStringLiteral("fail")));
        if (fail) {
            flag.open(QIODevice::WriteOnly);
            flag.close();
        } else {
            flag.remove();
        }
    }
    QString dir() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
};

void fillGrid(FlexGrid &grid, int dataRows)
{
    grid.setCols(4);
    // With no fixed columns writeGridPages() starts at column 0, so the code column is printed as
    // well.
    grid.setFixedCols(0);
    // One row more than the data, for the captions in fixed row 0. With 0 data rows the grid has
    // captions only.
    grid.setRows(dataRows + 1);
    grid.setFixedRows(1);
    const QStringList captions { QStringLiteral("Code"), QStringLiteral("Name"), QStringLiteral("Hidden"),
                                 QStringLiteral("Amount") };
    for (int c = 0; c < 4; ++c)
        grid.setTextMatrix(0, c, captions.at(c));
    grid.setColWidth(0, 1000);
    grid.setColWidth(1, 3000);
    grid.setColWidth(2, 30); // narrow enough to count as hidden
    grid.setColWidth(3, 1500);
    grid.setColAlignment(0, 1);
    grid.setColAlignment(1, 1);
    grid.setColAlignment(3, 7);
    // The names cover a plain one, one with punctuation, one too long for its column, and one with
    // a letter outside ASCII.
    const QStringList names { QStringLiteral("Ramesh Kumar"), QStringLiteral("Suresh & Sons, Jind"),
                              QStringLiteral("A very long name that does not fit its column at all"),
                              QStringLiteral("Café Owner") };
    // The amounts cover a fraction, a zero, a negative number and text that is no number. Both
    // lists have four entries and use the same index, so a name always stands beside the same
    // amount.
    const QStringList amounts { QStringLiteral("1234.5"), QStringLiteral("0"), QStringLiteral("-75"),
                                QStringLiteral("n/a") };
    for (int r = 1; r <= dataRows; ++r) {
        // Codes are padded with zeros to three digits: row 7 gets 007.
        grid.setTextMatrix(r, 0, QStringLiteral("%1").arg(r, 3, 10, QLatin1Char('0')));
        grid.setTextMatrix(r, 1, names.at((r - 1) % names.size()));
        grid.setTextMatrix(r, 2, QStringLiteral("x"));
        grid.setTextMatrix(r, 3, amounts.at((r - 1) % amounts.size()));
    }
}

}

class tst_TextReport : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    std::unique_ptr<RecordingLp> m_lp;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Reads back what the report has written so far. The path is taken first because the next line
    // replaces it, and further writes through rpt no longer go to the file returned here, so this
    // comes last in a test.
    QByteArray written(clsZarelsReporting &rpt)
    {
        const QString file = rpt.ReportNameAndPath();
        rpt.setReportNameAndPath(path(QStringLiteral("other.txt"))); // closes the first file
        return readAll(file);
    }

private slots:
    // Every print job of these tests goes to the recording lp, never to a real printer.
    void initTestCase()
    {
        // Held by a pointer so that PATH changes when the tests start and is restored in
        // cleanupTestCase(), not when the test object is made and destroyed.
        m_lp = std::make_unique<RecordingLp>();
        // If another lp were found first, jobs would go to a real printer. A failure in
        // initTestCase() makes Qt Test skip the test functions, so none is sent.
        QCOMPARE(QStandardPaths::findExecutable(QStringLiteral("lp")), m_lp->dir() + QStringLiteral("/lp"));
    }
    void cleanupTestCase() { m_lp.reset(); }

    void columns_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("last");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("left padded") << 5 << false << "ab" << 0 << QByteArray("ab   ");
        QTest::newRow("right") << 5 << false << "ab" << 1 << QByteArray("   ab");
        // The spare width is halved and rounded half to even for the left side: 3 spare gives 1.5,
        // so 2 left and 1 right. The next row has 1 spare, which gives 0.5, so 0 left and 1 right.
        QTest::newRow("centre 2 of 5") << 5 << false << "ab" << 2 << QByteArray("  ab ");
        QTest::newRow("centre 4 of 5") << 5 << false << "abcd" << 2 << QByteArray("abcd ");
        QTest::newRow("cut") << 5 << false << "abcdefgh" << 0 << QByteArray("abcde");
        // Left-aligned text in the last column gets no trailing spaces. Right alignment still pads
        // there, since its spaces stand before the text.
        QTest::newRow("last not padded") << 5 << true << "ab" << 0 << QByteArray("ab");
        QTest::newRow("last right") << 5 << true << "ab" << 1 << QByteArray("   ab");
        QTest::newRow("width 0 writes nothing") << 0 << false << "ab" << 0 << QByteArray("");
        // The text is written in a one-byte encoding, so é counts as one character of the width
        // and one space is left to fill 5. In UTF-8 it would take two bytes.
        QTest::newRow("windows-1252") << 5 << false << QStringLiteral("Café") << 0 << QByteArray("Caf\xe9 ");
    }
    void columns()
    {
        QFETCH(int, width);
        QFETCH(bool, last);
        QFETCH(QString, text);
        QFETCH(int, alignment);
        QFETCH(QByteArray, expected);
        clsZarelsReporting rpt;
        rpt.setReportNameAndPath(path(QStringLiteral("cols.txt")));
        rpt.setColumns(3);
        rpt.setColWidth(1, 4);
        // The column under test is the second or the last of three. Its neighbours have widths 4,
        // 6 or 7, none of which is tested, so taking the width from the wrong column would show in
        // the result.
        rpt.setColWidth(2, last ? 7 : width);
        rpt.setColWidth(3, last ? width : 6);
        const qint16 col = last ? 3 : 2;
        rpt.WriteColumns(col, text, alignment, false);
        // A cell leaves the counter where it is, so a row counts as one line however many cells it
        // has; NewLine() has to be called to end it.
        QCOMPARE(rpt.LineCounter, 1);
        QCOMPARE(written(rpt), expected);
    }

    void firstColumnMarginAndBold()
    {
        clsZarelsReporting rpt;
        rpt.setLeftMargin(3);
        rpt.setReportNameAndPath(path(QStringLiteral("bold.txt")));
        rpt.setColumns(2);
        rpt.setColWidth(1, 4);
        rpt.setColWidth(2, 4);
        rpt.WriteColumns(1, QStringLiteral("ab"), 0, true);
        rpt.WriteColumns(2, QStringLiteral("cd"), 0, false);
        rpt.NewLine();
        // A bold cell must not change the stored width of the column after it.
        QCOMPARE(rpt.ColWidth(2), 4);
        // The code for wide print comes first, then the margin of 3, then the cells. "ab" is
        // filled to its width of 4; "cd" stands in the last column and is not.
        QCOMPARE(written(rpt), QByteArray("\x0e   ab  cd\r\n"));
    }

    void zeroWidthMovesLeft()
    {
        clsZarelsReporting rpt;
        rpt.setReportNameAndPath(path(QStringLiteral("zero.txt")));
        rpt.setColumns(3);
        rpt.setColWidth(1, 3);
        rpt.setColWidth(3, 3);
        // Column 2 was never given a width and so has 0. Its text is dropped and column 3 follows
        // directly on column 1: "a", two spaces, "c".
        QCOMPARE(rpt.ColWidth(2), 0);
        rpt.WriteColumns(1, QStringLiteral("a"));
        rpt.WriteColumns(2, QStringLiteral("b"));
        rpt.WriteColumns(3, QStringLiteral("c"));
        QCOMPARE(written(rpt), QByteArray("a  c"));
    }

    void lines_data()
    {
        QTest::addColumn<int>("leftMargin");
        QTest::addColumn<int>("rightMargin");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("left") << 2 << 1 << "Hello" << false << 0 << QByteArray("  Hello\r\n");
        // The margins of 2 and 1 leave 77 of the 80 columns, and (77 - 5) / 2 = 36 spaces follow
        // the left margin.
        QTest::newRow("centre 5 chars") << 2 << 1 << "Hello" << false << 2
                                        << QByteArray(2 + 36, ' ') + "Hello\r\n";
        QTest::newRow("right") << 2 << 1 << "Hello" << false << 1 << QByteArray(2 + 73, ' ') + "Hello\r\n";
        QTest::newRow("bold left") << 0 << 0 << "Hi" << true << 0 << QByteArray("\x0eHi\r\n");
        // Bold letters are printed double width, so "Hi" takes 4 columns and (80 - 4) / 2 = 38
        // spaces come before it. The code for wide print stands after them, so that they keep
        // their single width.
        QTest::newRow("bold centre") << 0 << 0 << "Hi" << true << 2 << QByteArray(38, ' ') + "\x0eHi\r\n";
        // The 77 columns left by the margins hold 38 double-width letters, so 12 of the 50 are cut
        // off.
        QTest::newRow("bold cut to half of 77") << 2 << 1 << QString(50, QLatin1Char('x')) << true << 0
                                                << QByteArray("  \x0e") + QByteArray(38, 'x') + "\r\n";
        // An alignment other than 0, 1 and 2 writes nothing, not even a line end, yet lines()
        // expects LineCounter to move on for this row too.
        QTest::newRow("other alignment") << 0 << 0 << "Hi" << false << 5 << QByteArray();
        QTest::newRow("full width right") << 0 << 0 << QString(80, QLatin1Char('y')) << false << 1
                                          << QByteArray(80, 'y') + "\r\n";
    }
    void lines()
    {
        QFETCH(int, leftMargin);
        QFETCH(int, rightMargin);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFETCH(int, alignment);
        QFETCH(QByteArray, expected);
        clsZarelsReporting rpt;
        rpt.setLeftMargin(leftMargin);
        rpt.setRightMargin(rightMargin);
        rpt.setReportNameAndPath(path(QStringLiteral("line.txt")));
        rpt.WriteLine(text, bold, alignment);
        QCOMPARE(rpt.LineCounter, 2);
        QCOMPARE(written(rpt), expected);
    }

    void lineSpacing()
    {
        clsZarelsReporting rpt;
        rpt.LineSpace = 3;
        rpt.setReportNameAndPath(path(QStringLiteral("space.txt")));
        // The unknown alignment keeps the text line out of the result, so only the spacing is
        // seen: a LineSpace of 3 adds two empty lines, while the counter moves by the full 3, from
        // 1 to 4.
        rpt.WriteLine(QStringLiteral("a"), false, 9);
        QCOMPARE(rpt.LineCounter, 4);
        QCOMPARE(written(rpt), QByteArray("\r\n\r\n"));
    }

    void paragraphs_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("indent");
        QTest::addColumn<QByteArray>("expected");
        // A paragraph without words leaves no empty line behind, even when a first indent is asked
        // for.
        QTest::newRow("empty") << "" << 0 << 0 << QByteArray();
        QTest::newRow("spaces only") << "    " << 2 << 0 << QByteArray();
        // The line is 20 wide. "the quick brown fox" takes 19, and "jumps" would not fit after it,
        // so it starts the next line.
        QTest::newRow("wrap at 20") << "the quick brown fox jumps over the lazy dog" << 0 << 0
                                    << QByteArray("the quick brown fox\r\njumps over the lazy\r\ndog\r\n");
        QTest::newRow("first indent") << "aaa bbb" << 2 << 1 << QByteArray("    aaa bbb\r\n");
        // The long word does not fit beside the first line's indent, which leaves that line with
        // its 3 spaces only. The next starts with the indent of 1 and has 19 columns left, so the
        // word is cut after its 19th letter, s, and "end" goes on a line of its own.
        QTest::newRow("first word too long") << "abcdefghijklmnopqrstuvwxyz end" << 2 << 1
                                             << QByteArray("   \r\n abcdefghijklmnopqrs\r\n end\r\n");
    }
    void paragraphs()
    {
        QFETCH(QString, text);
        QFETCH(int, first);
        QFETCH(int, indent);
        QFETCH(QByteArray, expected);
        clsZarelsReporting rpt;
        rpt.setReportWidth(20);
        rpt.setReportNameAndPath(path(QStringLiteral("para.txt")));
        rpt.WriteParagraph(text, static_cast<qint16>(first), static_cast<qint16>(indent));
        QCOMPARE(written(rpt), expected);
    }

    void ejects()
    {
        clsZarelsReporting rpt;
        rpt.PageLength = 5;
        rpt.setTopMargin(1);
        rpt.setReportNameAndPath(path(QStringLiteral("eject.txt")));
        rpt.WriteLine(QStringLiteral("a"));
        rpt.EjectPage(false); // 3 lines to the page end, 1 top margin line
        QCOMPARE(rpt.LineCounter, 1);
        // Beyond the page length of 5 there is nothing left to fill, so the eject must cope with a
        // negative remainder.
        rpt.LineCounter = 7;
        rpt.EjectPage(false); // only the top margin
        // With true a single form feed is written, with neither filling lines nor a top margin,
        // and the counter starts again at 1.
        rpt.EjectPage(true);
        QCOMPARE(rpt.LineCounter, 1);
        // Writes the printer's code for moving the paper back and lowers the counter by one, which
        // may take it to 0.
        rpt.ReverseLineFeed();
        QCOMPARE(rpt.LineCounter, 0);
        rpt.setBottomMargin(2);
        // The page length less both margins: 5 - 1 - 2 = 2.
        QCOMPARE(rpt.ScaleHeight(), qint16(2));
        // After "a" and its line end come 3 + 1 line ends from the first eject and 1 from the
        // second, then the form feed and the reverse feed.
        QCOMPARE(written(rpt), QByteArray("a\r\n\r\n\r\n\r\n\r\n\r\n\x0c\x1bj3"));
    }

    void fitting()
    {
        clsZarelsReporting rpt;
        QString buffer;
        const QString text = QStringLiteral("ab cd ef");
        // Each call returns the next piece of the text. The space after "cd" is the sixth
        // character: it is taken along in the buffer but trimmed from the piece.
        QCOMPARE(rpt.GetFit2WidthText(text, 6, buffer).toString(), QStringLiteral("ab cd"));
        QCOMPARE(buffer, QStringLiteral("ab cd "));
        QCOMPARE(rpt.GetFit2WidthText(text, 6, buffer).toString(), QStringLiteral("ef"));
        QCOMPARE(buffer, text);
        // Null tells the caller that the text is used up, so pieces can be fetched in a loop until
        // it comes.
        QVERIFY(rpt.GetFit2WidthText(text, 6, buffer).isNull());
        QCOMPARE(buffer, text);
        // Emptied after the Null: the next call starts again.
        QCOMPARE(rpt.GetFit2WidthText(text, 6, buffer).toString(), QStringLiteral("ab cd"));

        // A new object starts at the beginning although buffer still holds text from the calls
        // above. The position is kept in the object, and buffer only reports it.
        clsZarelsReporting longWord;
        const QString words = QStringLiteral("Extraordinarily long");
        // A word longer than the width comes back whole, 15 letters for a width of 5, instead of
        // being cut as in WriteParagraph().
        QCOMPARE(longWord.GetFit2WidthText(words, 5, buffer).toString(), QStringLiteral("Extraordinarily"));
        QCOMPARE(longWord.GetFit2WidthText(words, 5, buffer).toString(), QStringLiteral("long"));
        QVERIFY(longWord.GetFit2WidthText(words, 5, buffer).isNull());

        QString got;
        // The fourth argument only sets the position: the call returns Null, and a width of -1
        // raises no error here as it does in errors(). The next call goes on after "ab " and finds
        // that "cd ef" fits into 6.
        QVERIFY(rpt.GetFit2WidthText(QString(), -1, got, QStringLiteral("ab ")).isNull());
        QCOMPARE(rpt.GetFit2WidthText(text, 6, got).toString(), QStringLiteral("cd ef"));
    }

    void errors_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("description");
        QTest::newRow("read width without columns") << 0 << -2147221504 << "Source: ColWidth\rProperty Columns is not set.";
        // Reading and setting a width without columns give the same text but different numbers, so
        // both number and description are compared.
        QTest::newRow("set width without columns") << 1 << -2147221582 << "Source: ColWidth\rProperty Columns is not set.";
        QTest::newRow("column beyond count") << 2 << -2147221593 << "Source: ColWidth\rInvalid ColNo.";
        QTest::newRow("cell without file") << 3 << -2147221506
                                           << "Source: WriteColumns\rProperty ReportNameAndPath is not set.";
        QTest::newRow("cell without columns") << 4 << -2147221534
                                              << "Source: WriteColumns\rProperty Columns is not set.";
        QTest::newRow("fit without width") << 5 << -2147221600
                                           << "Source: GetFit2WidthText\rArgument TextAreaWidth has not been passed.";
    }
    void errors()
    {
        QFETCH(int, step);
        QFETCH(int, number);
        QFETCH(QString, description);
        clsZarelsReporting rpt;
        QString buffer;
        try {
            // Each case sets up just enough to reach its own error: case 3 has columns but no
            // file, case 4 a file but no columns.
            switch (step) {
            case 0: rpt.ColWidth(1); break;
            case 1: rpt.setColWidth(1, 5); break;
            case 2: rpt.setColumns(2); rpt.setColWidth(3, 5); break;
            case 3: rpt.setColumns(2); rpt.WriteColumns(1, QStringLiteral("x")); break;
            case 4: rpt.setReportNameAndPath(path(QStringLiteral("e.txt"))); rpt.WriteColumns(1, QStringLiteral("x")); break;
            case 5: rpt.GetFit2WidthText(QStringLiteral("x"), -1, buffer); break;
            }
            // Reached only when the call did not throw; without it a missing error would pass
            // unnoticed.
            QFAIL("no error raised");
        } catch (const vb::Error &e) {
            QCOMPARE(e.number, number);
            QCOMPARE(e.description, description);
        }
    }

    void goldenPages_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QString>("golden");
        QTest::newRow("portrait, three pages") << 150 << false << "portrait.txt";
        QTest::newRow("landscape, two pages") << 40 << true << "landscape.txt";
        QTest::newRow("empty grid") << 0 << false << "empty.txt";
    }
    void goldenPages()
    {
        QFETCH(int, rows);
        QFETCH(bool, landscape);
        QFETCH(QString, golden);
        FlexGrid grid;
        fillGrid(grid, rows);
        clsZarelsReporting rpt;
        rpt.setReportNameAndPath(path(golden));
        writeGridPages(rpt, grid, landscape, QStringLiteral("List of Parties"));
        const QByteArray bytes = written(rpt);
        const QString goldenPath = testsupport::sourcePath(QStringLiteral("tests/output/golden/") + golden);
        // With this variable set, the run replaces the golden file by its own output first, so the
        // comparison below then says nothing about whether the pages are right. The changed files
        // have to be read through by hand.
        if (qEnvironmentVariableIsSet("TEJORA_UPDATE_GOLDEN")) {
            QFile f(goldenPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        QCOMPARE(bytes, readAll(goldenPath));
        // Every page but the last ends with its number; the last has none.
        const QList<QByteArray> pages = bytes.split('\x0c');
        // The closing form feed leaves an empty piece at the end of the split, so the last real
        // page is the one before it.
        QCOMPARE(pages.last(), QByteArray());
        // Leaves out the last page and the empty piece: three pages give four pieces, and p takes
        // 0 and 1. For the empty grid there are two pieces and the loop does not run.
        for (qsizetype p = 0; p + 2 < pages.size(); ++p)
            QVERIFY(pages.at(p).endsWith("Page " + QByteArray::number(p + 1) + "\r\n"));
        QVERIFY(!pages.at(pages.size() - 2).contains("Page "));
    }

    void previewOpensHeadless()
    {
        ui::TestScript script;
        const QString file = path(QStringLiteral("preview.txt"));
        {
            // The report is destroyed at the end of this block, before the window is looked at, so
            // the preview has to live on without it.
            clsZarelsReporting rpt;
            rpt.setReportNameAndPath(file);
            rpt.WriteLine(QStringLiteral("First page"), true, 0);
            rpt.EjectPage(true);
            rpt.WriteLine(QStringLiteral("Second page"));
            rpt.ShowReport(1, 0);
        }
        TextPreviewWindow *window = nullptr;
        // ShowReport() hands no window back, so it is looked up among the top-level widgets by the
        // file it shows.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *preview = qobject_cast<TextPreviewWindow *>(w); preview && preview->file() == file)
                window = preview;
        }
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->pageCount(), 2);
        // The preview leaves out the code for wide print, shows line ends as plain line breaks and
        // puts a marker with the next page's number where the form feed was.
        QCOMPARE(window->displayedText(),
                 QStringLiteral("First page\n") + TextPreviewWindow::pageBreakMarker(2) + QStringLiteral("\nSecond page"));
        QVERIFY(script.programsRun().isEmpty());
        QVERIFY(script.shown().isEmpty());

        // Print from the preview: the printer chosen in the dialog gets the page raw.
        script.answerPrinter(QStringLiteral("Dotmatrix"));
        const int before = m_lp->calls();
        QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("cmdPrint")), Qt::LeftButton);
        QCOMPARE(m_lp->calls(), before + 1);
        // No file name is passed: the preview sends the pages over standard input, which is why
        // the next check compares the input with the file.
        QCOMPARE(m_lp->arguments(), (QStringList { "-d", "Dotmatrix", "-o", "raw" }));
        QCOMPARE(m_lp->input(), readAll(file));
        QVERIFY(script.shown().isEmpty());
        window->close();
    }

    // Two previews of the one page file, the second written after the first was shown: each
    // prints the page it shows.
    void previewsPrintWhatTheyShow()
    {
        ui::TestScript script;
        const QString file = path(QStringLiteral("LGR.TXT"));
        auto preview = [&](const QString& line) {
            clsZarelsReporting rpt;
            rpt.setReportNameAndPath(file);
            rpt.WriteLine(line);
            rpt.ShowReport(1, 0);
            TextPreviewWindow* shown = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* p = qobject_cast<TextPreviewWindow*>(w); p && p->isVisible() && p->displayedText() == line)
                    shown = p;
            return shown;
        };
        TextPreviewWindow* ledger = preview(QStringLiteral("Ledger of Ram Lal"));
        TextPreviewWindow* daybook = preview(QStringLiteral("Day book"));
        QVERIFY(ledger && daybook && ledger != daybook);
        // Two answers are queued, one for each click on a Print button below.
        script.answerPrinter(QStringLiteral("Dotmatrix")).answerPrinter(QStringLiteral("Dotmatrix"));
        QTest::mouseClick(ledger->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
        // Checked before the second click, because the recording keeps only the latest job's
        // input.
        QCOMPARE(m_lp->input(), QByteArray("Ledger of Ram Lal\r\n"));
        QTest::mouseClick(daybook->findChild<QPushButton*>(QStringLiteral("cmdPrint")), Qt::LeftButton);
        QCOMPARE(m_lp->input(), QByteArray("Day book\r\n"));
        ledger->close();
        daybook->close();
    }

    // A page asked for as LGR.txt where LGR.TXT stands already goes into that file, and the
    // preview shows it from there: no second file, no message.
    void previewFindsThePageWhateverTheLetterCase()
    {
        ui::TestScript script;
        // A folder of its own, since the shared one may already hold an LGR.TXT from another test
        // and the list of files below has to be exact.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        {
            QFile old(folder.filePath(QStringLiteral("LGR.TXT")));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("An older page\r\n");
        }
        {
            clsZarelsReporting rpt;
            rpt.setReportNameAndPath(folder.filePath(QStringLiteral("LGR.txt")));
            rpt.WriteLine(QStringLiteral("Receipt of Ram Lal"));
            rpt.ShowReport(1, 0);
        }
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { "LGR.TXT" });
        // The older page has been replaced, not added to.
        QCOMPARE(readAll(folder.filePath(QStringLiteral("LGR.TXT"))), QByteArray("Receipt of Ram Lal\r\n"));
        TextPreviewWindow* shown = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<TextPreviewWindow*>(w); p && p->isVisible())
                if (p->displayedText() == QLatin1String("Receipt of Ram Lal"))
                    shown = p;
        QVERIFY(shown);
        shown->close();
    }

    // The file goes to lp as one argument however it is named: no shell reads it.
    void printGoesRawThroughCups()
    {
        ui::TestScript script;
        clsZarelsReporting rpt;
        rpt.PrinterName = QStringLiteral("Epson LX-300");
        const QString file = path(QStringLiteral("print; touch hacked $(id).txt"));
        rpt.setReportNameAndPath(file);
        rpt.WriteLine(QStringLiteral("x"));
        rpt.ShowReport(2, 1);
        // The report passes the file by name, unlike the preview. "--" ends the options, so a name
        // that starts with a dash is still taken as a file.
        QCOMPARE(m_lp->arguments(), (QStringList { "-d", "Epson LX-300", "-o", "raw", "--", file }));
        // Had a shell read the name, its touch command would have left this file in the working
        // directory.
        QVERIFY(!QFile::exists(QStringLiteral("hacked")));
        QVERIFY(script.shown().isEmpty());
        QVERIFY(script.programsRun().isEmpty());
    }

    // An lp that fails (unknown printer, stopped scheduler) is reported, from the report and
    // from the preview alike.
    void failingLpIsReported()
    {
        ui::TestScript script;
        m_lp->setFailing(true);
        clsZarelsReporting rpt;
        rpt.PrinterName = QStringLiteral("Nowhere");
        const QString file = path(QStringLiteral("failing.txt"));
        rpt.setReportNameAndPath(file);
        rpt.WriteLine(QStringLiteral("x"));
        rpt.ShowReport(2, 1);
        TextPreviewWindow window;
        QVERIFY(window.load(file));
        script.answerPrinter(QStringLiteral("Nowhere"));
        window.printFile();
        // Taken back before the comparisons, because a failed QCOMPARE leaves the function at once
        // and the later tests would go on with a failing lp.
        m_lp->setFailing(false);
        QCOMPARE(script.shownTexts(),
            QStringList({ "Printer error: lp: The printer or class does not exist. To keep the pages as a file, print "
                          "with page print (1), then Preview and Export PDF.",
                "Printer error: lp: The printer or class does not exist. To keep the pages as a file, print with page "
                "print (1), then Preview and Export PDF." }));
        QCOMPARE(script.shown().first().title, QStringLiteral("482"));
    }

    // Print from the preview to a PDF file writes the pages there, or says why not; lp is not run.
    void previewPrintsToPdf_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("written");
        QTest::newRow("a file") << "page.pdf" << true;
        QTest::newRow("a folder that is not there") << "missing/folder/page.pdf" << false;
    }
    void previewPrintsToPdf()
    {
        QFETCH(QString, target);
        QFETCH(bool, written);
        ui::TestScript script;
        const QString file = path(QStringLiteral("pdf.txt"));
        QFile page(file);
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("Ledger of Ram Lal\r\n\fSecond page\r\n");
        page.close();
        TextPreviewWindow window;
        QVERIFY(window.load(file));
        const QString pdf = path(target);
        // The answer is the path of a PDF file instead of a printer's name, which sends the pages
        // to that file.
        script.answerPrinter(pdf);
        const int before = m_lp->calls();
        window.printFile();
        QCOMPARE(m_lp->calls(), before);
        QFile out(pdf);
        // If the file cannot be opened, && stops before read() and the result is false, as the row
        // with the missing folder expects. Otherwise the first five bytes must be those of a PDF.
        QCOMPARE(out.open(QIODevice::ReadOnly) && out.read(5) == "%PDF-", written);
        QCOMPARE(script.shownTexts(),
            written ? QStringList() : QStringList { QStringLiteral("The PDF file %1 could not be written.").arg(pdf) });
    }

    void invalidOutputSettings()
    {
        ui::TestScript script;
        clsZarelsReporting rpt;
        rpt.setReportNameAndPath(path(QStringLiteral("invalid.txt")));
        // Preview is 0 and printing is 1 in the second argument; 3 is neither, so a message is
        // shown and nothing is started.
        rpt.ShowReport(1, 3);
        QCOMPARE(script.shownTexts(), QStringList { "Invalid Output Settings" });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(script.programsRun().isEmpty());
        QVERIFY(QFile::exists(path(QStringLiteral("invalid.txt")))); // closed all the same
    }

    void missingFileNamesTheOperatingSystem()
    {
        ui::TestScript script;
        clsZarelsReporting rpt;
        rpt.OperatingSystem = QStringLiteral("WinXP");
        rpt.setReportNameAndPath(path(QStringLiteral("exists.txt")));
        // The third argument names another file to show in place of the report's own. It does not
        // exist, and the message then quotes the OperatingSystem text set above.
        rpt.ShowReport(1, 1, path(QStringLiteral("missing.txt")));
        QCOMPARE(script.shownTexts(),
                 QStringList { "You have choosed to work in WinXP\rPlease open form 'Options' and select correct operating system." });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
    }

    void drawnWhereCupsIsMissing()
    {
        ui::TestScript script;
        // The setting is static and holds for the whole program, so it is switched back right
        // after ShowReport(), before any check can end the test early.
        TextPagePrinter::setUseCups(false);
        clsZarelsReporting rpt;
        rpt.PrinterName = QStringLiteral("Laser");
        const QString file = path(QStringLiteral("drawn.txt"));
        rpt.setReportNameAndPath(file);
        rpt.WriteLine(QStringLiteral("x"));
        rpt.ShowReport(2, 1);
        TextPagePrinter::setUseCups(true);
        // On this way the script records the job under the name TextPagePrinter, so the test sees
        // it without paper being printed.
        QCOMPARE(script.programsRun().size(), 1);
        QCOMPARE(script.programsRun().first().program, QStringLiteral("TextPagePrinter"));
        QVERIFY(script.shown().isEmpty());

        // The drawing itself: one sheet per form feed, into a PDF.
        QPdfWriter pdf(path(QStringLiteral("drawn.pdf")));
        // The form feed after the second page ends that page and must not start a third sheet.
        QVERIFY(TextPagePrinter::drawPages(TextPagePrinter::pages("Page one\r\n\x0e" "Wide\r\n\x0cPage two\r\n\x0c"), &pdf));
        QFile drawn(path(QStringLiteral("drawn.pdf")));
        QVERIFY(drawn.open(QIODevice::ReadOnly));
        QCOMPARE(drawn.readAll().count("/Type /Page\n"), 2);
    }

    void textPagesDrawn()
    {
        // The literals are split because a hex escape takes in all hex digits that follow: "\x0eB"
        // would be read as one number too large for a character.
        const QList<QStringList> pages = TextPagePrinter::pages(QByteArray("a\r\n\x0e" "B\x1bj3\r\n\x0c" "c\r\n\x0c"));
        QCOMPARE(pages.size(), 2);
        // The reverse feed code is dropped from the line, while the code for wide print stays, as
        // the drawing needs it to widen the letters.
        QCOMPARE(pages.at(0), (QStringList { "a", QStringLiteral("\x0e" "B") }));
        QCOMPARE(pages.at(1), QStringList { "c" });
    }
};

// The class is defined in a .cpp file with Q_OBJECT, so the moc output has to be included after
// it, as the last line does.
TEJORA_TEST(tst_TextReport)
#include "tst_TextReport.moc"
