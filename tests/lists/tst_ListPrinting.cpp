// Printing the list window: the print-mode question and its stored answer, the text page
// written byte for byte, page breaks, landscape widths, and Windows mode through the common report.

#include "ListsFixture.h"
#include "core/clsZarelsReporting.h"
#include "core/rptCommon.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

// A file that cannot be opened gives the same empty result as an empty one, so a caller can ask
// "was a page written" with isEmpty() alone.
QByteArray pageFile()
{
    QFile f(clsZarelsReporting::DefaultReportPath());
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// One position-width pair for each of the five columns, in twips. Fixed widths keep the text page
// independent of the font with which the columns would otherwise be fitted.
const QString Widths = QStringLiteral("0-600,1-1500,2-1500,3-1200,4-1200");

}

class tst_ListPrinting : public QObject {
    Q_OBJECT
    ListsFixture fx;

private slots:
    void init()
    {
        fx.start();
        // Stored under the list's title and before the window opens, since the widths are read
        // while it loads.
        fx.company->setOption(QStringLiteral("ColSet_List Of Cities"), Widths);
    }
    void cleanup()
    {
        // The shared report is let go before the windows are closed and the company is finished.
        rptCommon::releaseShared();
        fx.stop();
    }

    void printChoice_data()
    {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("textPage");
        // A choice of 0, an empty answer and plain letters all end the question quietly: nothing
        // is stored, no message comes and no page is written.
        QTest::newRow("zero") << QStringList { "0" } << QVariant() << QStringList {} << false;
        QTest::newRow("empty") << QStringList { "" } << QVariant() << QStringList {} << false;
        QTest::newRow("letters") << QStringList { "abc" } << QVariant() << QStringList {} << false;
        // A number above the three offered is still taken: 7 is stored and leads to a text page.
        QTest::newRow("seven") << QStringList { "7" } << QVariant("7") << QStringList {} << true;
        // The choice is made a whole number before it is stored, so "2.5" is kept as "2".
        QTest::newRow("two and a half") << QStringList { "2.5" } << QVariant("2") << QStringList {} << true;
        // A negative number is stored first and refused afterwards, so the question comes a second
        // time and proposes "-1". The 0 then ends it.
        QTest::newRow("negative") << QStringList { "-1", "0" } << QVariant("-1") << QStringList { "Invalid Choice" }
                                  << false;
        // 40000 is refused before anything is stored, unlike -1. The empty second answer ends the
        // question.
        QTest::newRow("too large") << QStringList { "40000", "" } << QVariant() << QStringList { "Invalid Choice" }
                                   << false;
    }

    void printChoice()
    {
        QFETCH(QStringList, answers);
        QFETCH(QVariant, stored);
        QFETCH(QStringList, messages);
        QFETCH(bool, textPage);
        frmViewLists* list = fx.openList();
        ui::TestScript script;
        // All answers have to be queued before the click, because the click runs through every
        // question and message before it returns.
        for (const QString& a : answers)
            script.answerInput(a);
        for (int i = 0; i < messages.size(); ++i)
            script.answer(vbOK);
        // A page left by an earlier case would look like one written by this click.
        QFile::remove(clsZarelsReporting::DefaultReportPath());
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("cmdPreview")), Qt::LeftButton);

        // Every queued answer must have been asked for, which also proves that a refused choice
        // leads to exactly one more question.
        QCOMPARE(script.inputs().size(), answers.size());
        const auto& first = script.inputs().first();
        QCOMPARE(first.title, QStringLiteral("Print Settings"));
        // The three choices, an empty line and the question, each line ended by a carriage return.
        QCOMPARE(first.prompt,
            QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in DOS "
                           "mode\r\rEnter Choice:"));
        // Only the case with -1 has both a second question and a stored value, so only there is
        // the proposal compared.
        if (answers.size() > 1 && stored.isValid())
            QCOMPARE(script.inputs().at(1).proposed, stored.toString());
        // Where nothing is stored, the option comes back as an invalid QVariant, which is what the
        // empty entry in the table stands for.
        QCOMPARE(fx.company->option(QStringLiteral("PRINTER_SETTING")), stored);
        QCOMPARE(script.shownTexts(), messages);
        if (!messages.isEmpty())
            QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(!pageFile().isEmpty(), textPage);
    }

    // The stored orientation is shown at load and written back only by a click.
    void orientationKey()
    {
        fx.company->setOption(QStringLiteral("frmViewLists_Orientation"), QStringLiteral("1"));
        frmViewLists* list = fx.openList();
        auto* chk = list->findChild<QCheckBox*>(QStringLiteral("chkOrientation"));
        QVERIFY(chk->isChecked());
        // The box was loaded as ticked, so one click unticks it and "0" replaces the stored "1".
        QTest::mouseClick(chk, Qt::LeftButton);
        QCOMPARE(fx.company->option(QStringLiteral("frmViewLists_Orientation")).toString(), QStringLiteral("0"));
    }

    void windowsModeUsesCommonReport()
    {
        frmViewLists* list = fx.openList();
        // The click both stores the orientation and decides how the report is laid out below,
        // where a ticked box gives orientation 2.
        list->findChild<QCheckBox*>(QStringLiteral("chkOrientation"))->click();
        QCOMPARE(fx.company->option(QStringLiteral("frmViewLists_Orientation")).toString(), QStringLiteral("1"));
        // The stored choice is put there beforehand to see it proposed in the question.
        fx.company->setOption(QStringLiteral("PRINTER_SETTING"), QStringLiteral("1"));
        ui::TestScript script;
        script.answerInput(QStringLiteral("1"));
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("cmdPreview")), Qt::LeftButton);
        QCOMPARE(script.inputs().first().proposed, QStringLiteral("1"));
        QVERIFY(script.shown().isEmpty());
        rptCommon& rpt = rptCommon::shared();
        QCOMPARE(rpt.orientation(), 2);
        QCOMPARE(rpt.label(QStringLiteral("lblReportTitle"))->caption(), QStringLiteral("List Of Cities"));
        QCOMPARE(rpt.label(QStringLiteral("lblAddress"))->caption(), QStringLiteral("Main Road, Kaithal"));
        // Labels and text boxes carry the grid's column number, so 1 is the city and 3 the
        // distance. The list ends at column 4, so the label with number 5 must stay hidden.
        QCOMPARE(rpt.label(QStringLiteral("lblPH_1"))->caption().trimmed(), QStringLiteral("City"));
        QCOMPARE(rpt.textBox(QStringLiteral("txtDet_3"))->alignment(), int(ReportControl::AlignRight));
        QVERIFY(!rpt.label(QStringLiteral("lblPH_5"))->isVisible());
        QVERIFY(rpt.previewWindow() && rpt.previewWindow()->isVisible());
    }

    void textPageByteExact()
    {
        frmViewLists* list = fx.openList();
        // Called directly, so that neither the question nor its stored answer plays a part.
        list->PrintPreviewToDos(true, 0);
        const QByteArray page = pageFile();
        // The copy is written before the comparison, so the page can be looked at even when the
        // test fails.
        QFile out(QDir(testsupport::outputDir()).filePath(QStringLiteral("list-of-cities.txt")));
        if (out.open(QIODevice::WriteOnly))
            out.write(page);
        // Columns of 600, 1500, 1500, 1200 and 1200 twips share 80 characters as 7, 19, 19, 15
        // and 15 with "|" between; the distance is right-aligned with two decimals, 0 blank.
        const QByteArray expected
            = "                                Shree Ram Bricks\r\n"
              "                               Main Road, Kaithal\r\n"
              "\r\n"
              "\r\n"
              "List Of Cities\r\n"
              "--------------------------------------------------------------------------------\r\n"
              " Sr No |       City        |       State       |   Distance    |  Opening Date\r\n"
              "--------------------------------------------------------------------------------\r\n"
              "1      |Ambala             |Haryana            |          45.50|01/04/2024\r\n"
              "2      |Delhi              |Delhi              |         120.00|12/05/2024\r\n"
              "3      |Kaithal            |Haryana            |               |30/06/2024\r\n"
              "4      |New Delhi          |Delhi              |        1234.50|15/01/2025\r\n"
              "--------------------------------------------------------------------------------\r\n"
              "\f";
        // The column widths add up to 6000 twips. A column of 600 gets a tenth of 80 characters,
        // 8, less one for the separator, which leaves 7. In the same way 1500 gives 20 - 1 = 19
        // and 1200 gives 16 - 1 = 15.
        QCOMPARE(page, expected);
    }

    // A link another user put where the text page goes, pointing at a file of the clerk's: the
    // page is written in the link's place, owner-only, and the clerk's file keeps its bytes and
    // its rights.
    void textPageReplacesALinkInItsPlace()
    {
        QTemporaryDir own;
        const QString notes = own.filePath(QStringLiteral("notes.txt"));
        {
            QFile f(notes);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("the clerk's own notes\n");
        }
        // The mode differs from the 0600 expected of the page, so a change of rights that went
        // through the link would show here.
        QVERIFY(::chmod(QFile::encodeName(notes).constData(), 0640) == 0);
        const QString page = clsZarelsReporting::DefaultReportPath();
        // Creating a link fails when the name is already taken, so an old page has to go first.
        QFile::remove(page);
        QVERIFY(QFile::link(notes, page));

        frmViewLists* list = fx.openList();
        ui::TestScript script;
        script.answerInput(QStringLiteral("2")); // a text page, previewed
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("cmdPreview")), Qt::LeftButton);
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));

        QFile f(notes);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("the clerk's own notes\n"));
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(notes).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        QVERIFY(!QFileInfo(page).isSymLink());
        // lstat looks at the directory entry itself, where stat would follow a link and describe
        // its target. The entry has to be a regular file.
        QVERIFY(::lstat(QFile::encodeName(page).constData(), &st) == 0 && S_ISREG(st.st_mode));
        QCOMPARE(int(st.st_mode & 0777), 0600);
        QVERIFY2(pageFile().contains("List Of Cities\r\n"), pageFile().constData());
    }

    void pageBreaks()
    {
        // Together with the four cities of the fixture this makes 24 rows, more than two pages of
        // 14 lines can hold.
        for (int i = 0; i < 20; ++i)
            fx.company->execute(QStringLiteral("INSERT INTO City (strCity, numDistance) VALUES (?, ?)"),
                { QStringLiteral("Town %1").arg(i, 2, 10, QLatin1Char('0')), i });
        intPrnPaperLength = 14;
        frmViewLists* list = fx.openList();
        list->PrintPreviewToDos(true, 0);
        const QByteArray page = pageFile();
        // The last page ends with a form feed as well, so the number of form feeds is the number
        // of pages.
        const int pages = page.count('\f');
        QVERIFY(pages > 2);
        for (int p = 1; p < pages; ++p)
            QVERIFY2(page.contains("Page " + QByteArray::number(p) + "\r\n"), qPrintable(QString::number(p)));
        // The page number stands at the foot of a page that is followed by another, so the last
        // page has none.
        QVERIFY(!page.contains("Page " + QByteArray::number(pages) + "\r\n"));
        // Every page after the first repeats the title and captions but not the company lines.
        QCOMPARE(page.count("List Of Cities"), pages);
        QCOMPARE(page.count("Shree Ram Bricks"), 1);
    }

    void landscapeTextWidth()
    {
        intPrnPaperWidth = 96;
        frmViewLists* list = fx.openList();
        list->PrintPreviewToDos(true, 0);
        // The rule lines run across the whole page, so their length gives the width used.
        QVERIFY(pageFile().contains(QByteArray(96, '-') + "\r\n"));
        list->findChild<QCheckBox*>(QStringLiteral("chkOrientation"))->click();
        list->PrintPreviewToDos(true, 0);
        // The second page is written by the same window, so the orientation must be taken from the
        // box at each print. The 96 hyphens of the first page could not satisfy this search for
        // 120.
        QVERIFY(pageFile().contains(QByteArray(120, '-') + "\r\n"));
    }
};

TEJORA_TEST(tst_ListPrinting)
#include "tst_ListPrinting.moc"
