// Data reports: sections, bound fields, group totals, page numbers, two-pass pagination,
// PDF and page images, the preview window and the return to the design.

#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds reports over bills held in memory and checks how they paginate, draw, preview and return
// to their design. sales() supplies the rows and layout() the sections; a test joins the two with
// setDataSource(), then runs refresh() or showPreview() before it looks at pages. The recordset is
// handed over by address, so the tests declare it ahead of the report and it is destroyed after
// it. Drawing is checked by counting dark pixels in rectangles worked out from twips: at 96 dots
// per inch a pixel is 15 twips, so the 720 margin is 48 pixels.
db::Recordset sales(int rows)
{
    db::Recordset rs = db::Recordset::inMemory();
    rs.appendField(QStringLiteral("strParty"));
    rs.appendField(QStringLiteral("datBill"), db::FieldType::Date);
    rs.appendField(QStringLiteral("numAmount"), db::FieldType::Double);
    rs.open();
    const QStringList parties { QStringLiteral("Ramesh Kumar"), QStringLiteral("Suresh & Sons") };
    // The parties alternate, so the bill at index 2 is Ramesh Kumar's again, dated 3 April 2025,
    // for 1000 + 2 * 10.5 = 1021.00. With 0 rows the recordset is still open and has its fields.
    for (int i = 0; i < rows; ++i) {
        rs.addNew();
        rs.setValue(QStringLiteral("strParty"), parties.at(i % 2));
        rs.setValue(QStringLiteral("datBill"), QDate(2025, 4, 1).addDays(i));
        rs.setValue(QStringLiteral("numAmount"), 1000.0 + i * 10.5);
        rs.update();
    }
    return rs;
}

// A small bill register: company heading, column captions, one line per bill, page feet.
void layout(Report &rpt)
{
    rpt.setTitle(QStringLiteral("Bill Register"));
    ReportSection *rh = rpt.section(QStringLiteral("RH"));
    rh->setHeight(800);
    ReportLabel *company = rh->addLabel(QStringLiteral("lblCompanyName"), 0, 0, 10400, 400, QStringLiteral("Shree Ram Bricks"));
    company->setAlignment(ReportControl::AlignCenter);
    company->setFont(QFont(QStringLiteral("Arial"), 16, QFont::Bold));
    // This grey comes out as 128 in qGray(), and darkPixels() counts only values below 128, so the
    // box border never adds to a count of dark pixels.
    rh->addShape(QStringLiteral("shpBox"), 0, 450, 10400, 300, 4)->setBorderColor(0x808080);
    rh->addLabel(QStringLiteral("lblAddress"), 0, 480, 10400, 255, QStringLiteral("Main Road, Kaithal"))
        ->setAlignment(ReportControl::AlignCenter);

    ReportSection *ph = rpt.section(QStringLiteral("PH"));
    ph->setHeight(400);
    ph->addLabel(QStringLiteral("lblPH_0"), 0, 60, 4000, 255, QStringLiteral("Party"));
    ph->addLabel(QStringLiteral("lblPH_1"), 4100, 60, 2000, 255, QStringLiteral("Date"));
    ph->addLabel(QStringLiteral("lblPH_2"), 6200, 60, 2000, 255, QStringLiteral("Amount"))
        ->setAlignment(ReportControl::AlignRight);
    ph->addLine(QStringLiteral("HLine0"), 0, 30, 8200, 0);
    ph->addLine(QStringLiteral("HLine1"), 0, 360, 8200, 0);

    ReportSection *det = rpt.section(QStringLiteral("Det"));
    det->setHeight(280);
    det->addTextBox(QStringLiteral("txtDet_0"), 0, 0, 4000, 255, QStringLiteral("strParty"));
    det->addTextBox(QStringLiteral("txtDet_1"), 4100, 0, 2000, 255, QStringLiteral("datBill"), QStringLiteral("d/m/yy"));
    det->addTextBox(QStringLiteral("txtDet_2"), 6200, 0, 2000, 255, QStringLiteral("numAmount"), QStringLiteral("#0.00;; "))
        ->setAlignment(ReportControl::AlignRight);

    ReportSection *rf = rpt.section(QStringLiteral("RF"));
    rf->setHeight(400);
    rf->addLine(QStringLiteral("HLine2"), 0, 20, 8200, 0);
    rf->addLabel(QStringLiteral("lblTotal"), 0, 60, 4000, 255, QStringLiteral("Total"));
    rf->addFunction(QStringLiteral("fnTotal"), 6200, 60, 2000, 255, QStringLiteral("numAmount"), QStringLiteral("#0.00"))
        ->setAlignment(ReportControl::AlignRight);

    ReportSection *pf = rpt.section(QStringLiteral("PF"));
    pf->setHeight(300);
    // %p becomes the page's own number and %P the number of pages, which is known only once the
    // whole report has been laid out. pageNumbersKnowTheCount() relies on this text and on its
    // right alignment.
    pf->addLabel(QStringLiteral("lblPage"), 0, 0, 8200, 255, QStringLiteral("Page %p of %P"))
        ->setAlignment(ReportControl::AlignRight);
    // Has to come last: the controls and sizes set up to here are the design that unload() brings
    // back, as everyPrintStartsFromTheDesign() checks.
    rpt.markDesigned();
}

// Counts the pixels of the area darker than mid grey. QRect's right() and bottom() are the last
// column and row inside it, hence the <= in both loops. The area has to lie within the image,
// since pixel() is asked for each point of it.
int darkPixels(const QImage &image, const QRect &area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++dark;
    return dark;
}

}

class tst_Report : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

private slots:
    void paginatesInTwoPasses()
    {
        // The lines alone take 120 * 280 = 33600 twips. A4 leaves 16838 - 2 * 720 = 15398 between
        // the margins, so two pages hold at most 30796 and a third is needed.
        db::Recordset rs = sales(120);
        Report rpt;
        layout(rpt);
        rpt.setDataSource(&rs);
        rpt.refresh();
        // 120 lines of 280 twips on A4 with 720 margins, header and footer: three pages.
        QCOMPARE(rpt.pageCount(), 3);
    }

    void pdfAndPageImages()
    {
        // 60 lines take 16800 twips, more than the 15398 one page has, so they run on to a second
        // page.
        db::Recordset rs = sales(60);
        Report rpt;
        layout(rpt);
        rpt.setDataSource(&rs);
        rpt.refresh();
        QCOMPARE(rpt.pageCount(), 2);

        const QString pdf = QDir(testsupport::outputDir()).filePath(QStringLiteral("report-bill-register.pdf"));
        // A file left by an earlier run would let the checks below pass even if the export wrote
        // nothing.
        QFile::remove(pdf);
        QVERIFY(rpt.exportPdf(pdf));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        // A PDF also holds a "/Type /Pages" node for its page tree. Asking for a line end or a
        // space after "Page" leaves that node out of the count.
        QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 2);

        const QImage first = rpt.pageImage(1, 96);
        // A4 is 210 by 297 mm, which is 793.7 by 1122.5 pixels at 96 dots per inch, rounded up
        // here.
        QCOMPARE(first.size(), QSize(794, 1123));
        QVERIFY(first.save(QDir(testsupport::outputDir()).filePath(QStringLiteral("report-bill-register-p1.png"))));
        QVERIFY(rpt.pageImage(2, 96).save(QDir(testsupport::outputDir()).filePath(QStringLiteral("report-bill-register-p2.png"))));
        // Something is drawn in the heading band, the first detail line and the page foot.
        QVERIFY(darkPixels(first, QRect(300, 50, 200, 30)) > 20);
        // The report heading (800 twips) and the page heading (400) take 80 pixels below the 48 of
        // the margin, so the first detail line starts at row 128. The rule above it lies near row
        // 125 and stays outside this rectangle.
        QVERIFY(darkPixels(first, QRect(48, 130, 200, 14)) > 10);
        QVERIFY(darkPixels(first, QRect(450, 1050, 150, 25)) > 10);
    }

    void groupsWithTotals()
    {
        db::Recordset rs = sales(6);
        // Yields one row per party with that party's bills beneath it under the name rstGrouped.
        // Controls that read the bills must give exactly this name as their data member; the party
        // in the group header is read from the outer row and needs none.
        db::Recordset grouped = rs.groupBy({ QStringLiteral("strParty") }, QStringLiteral("rstGrouped"));
        Report rpt;
        rpt.section(QStringLiteral("GH"))->setHeight(300);
        rpt.section(QStringLiteral("GH"))->addTextBox(QStringLiteral("txtParty"), 0, 0, 4000, 255, QStringLiteral("strParty"));
        ReportSection *det = rpt.section(QStringLiteral("Det"));
        det->setHeight(280);
        ReportTextBox *amount = det->addTextBox(QStringLiteral("txtAmount"), 4000, 0, 2000, 255,
                                                QStringLiteral("numAmount"), QStringLiteral("#0.00"));
        amount->setDataMember(QStringLiteral("rstGrouped"));
        ReportSection *gf = rpt.section(QStringLiteral("GF"));
        gf->setHeight(300);
        // The sum is bound to the bills through the data member, like the amount it adds up,
        // although it stands in the group foot.
        gf->addFunction(QStringLiteral("fnSum"), 4000, 0, 2000, 255, QStringLiteral("numAmount"), QStringLiteral("#0.00"))
            ->setDataMember(QStringLiteral("rstGrouped"));
        rpt.setDataSource(&grouped);
        rpt.refresh();
        QCOMPARE(rpt.pageCount(), 1);
        QImage page = rpt.pageImage(1, 96);
        page.save(QDir(testsupport::outputDir()).filePath(QStringLiteral("report-groups.png")));
        // Ramesh's bills: 1000, 1021, 1042 = 3063.00; his group header, 3 lines and a footer
        // stand above Suresh's group.
        QVERIFY(darkPixels(page, QRect(48, 48, 150, 14)) > 10);  // first group header
        QVERIFY(darkPixels(page, QRect(315, 68, 100, 14)) > 10); // first detail amount
        // The header takes 300 twips, 20 pixels, so detail lines start at row 68. The area ends at
        // column 247, well left of the amounts, which start near column 315; a single dark pixel
        // here would mean the party had been repeated.
        QVERIFY(darkPixels(page, QRect(48, 68, 200, 14)) == 0);  // no party name on detail lines
    }

    // A group header marked to repeat names its group again on top of a page its lines run on
    // to; unmarked, it prints once per group.
    void groupHeaderRepeatsOnNewPage_data()
    {
        QTest::addColumn<bool>("repeat");
        QTest::newRow("once") << false;
        QTest::newRow("repeated") << true;
    }
    void groupHeaderRepeatsOnNewPage()
    {
        QFETCH(bool, repeat);
        // Each party gets 75 bills, 21000 twips of lines: more than one page of 15398 but less
        // than two. The first group therefore runs on to page 2 and the second begins there.
        db::Recordset rs = sales(150);
        db::Recordset grouped = rs.groupBy({ QStringLiteral("strParty") }, QStringLiteral("rstGrouped"));
        Report rpt;
        ReportSection* gh = rpt.section(QStringLiteral("GH"));
        gh->setHeight(300);
        gh->setRepeatOnNewPage(repeat);
        gh->addTextBox(QStringLiteral("txtParty"), 0, 0, 4000, 255, QStringLiteral("strParty"));
        ReportSection* det = rpt.section(QStringLiteral("Det"));
        det->setHeight(280);
        det->addTextBox(
               QStringLiteral("txtAmount"), 4000, 0, 2000, 255, QStringLiteral("numAmount"), QStringLiteral("#0.00"))
            ->setDataMember(QStringLiteral("rstGrouped"));
        rpt.setDataSource(&grouped);
        rpt.refresh();
        QVERIFY(rpt.pageCount() >= 3);
        // The listing opens each page with a line "Page n". Splitting at these lines gives one
        // text per page, and SkipEmptyParts drops the empty piece before the first of them.
        const QStringList pages = rpt.textListing().split(
            QRegularExpression(QStringLiteral("^Page \\d+\n"), QRegularExpression::MultilineOption),
            Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), rpt.pageCount());
        int heads = 0;
        for (int p = 0; p < pages.size(); ++p) {
            heads += pages.at(p).count(QStringLiteral("  txtParty "));
            // The line break before the key ties the match to the start of a line, so the letters
            // are not found inside a caption or a value. indexOf() gives -1 where the page has no
            // such section.
            const qsizetype head = pages.at(p).indexOf(QStringLiteral("\nGH "));
            const qsizetype line = pages.at(p).indexOf(QStringLiteral("\nDet "));
            // The first page opens with a header either way, so it is left out. On page 2 an
            // unmarked header is still found, but it is the second party's and stands below the
            // lines carried over, which makes head < line false.
            if (p > 0)
                QCOMPARE(head >= 0 && head < line, repeat);
        }
        // Two groups give two headers; when repeated, each page after the first adds one, so three
        // pages have 2 + 3 - 1 = 4.
        QCOMPARE(heads, repeat ? 2 + rpt.pageCount() - 1 : 2);
    }

    void pageNumbersKnowTheCount()
    {
        db::Recordset rs = sales(120);
        Report rpt;
        layout(rpt);
        rpt.setDataSource(&rs);
        rpt.refresh();
        // Page 1 of 3 and page 3 of 3 differ only in the first digit of the foot line.
        const QImage one = rpt.pageImage(1, 96);
        const QImage three = rpt.pageImage(3, 96);
        const QRect foot(48, 1050, 560, 25);
        // The label ends at 8200 twips, 547 pixels right of the margin and so near column 595,
        // which puts the total's digit in these last 7 columns.
        const QRect lastDigit(589, 1050, 7, 25);
        // Two blank strips would compare equal as well, so the digit must first be shown to be
        // there.
        QVERIFY(darkPixels(one, lastDigit) > 0);
        QCOMPARE(one.copy(lastDigit), three.copy(lastDigit));
        QVERIFY(one.copy(foot) != three.copy(foot));
    }

    void previewOpensHeadless()
    {
        db::Recordset rs = sales(10);
        Report rpt;
        layout(rpt);
        rpt.setDataSource(&rs);
        ReportPreviewWindow *window = rpt.showPreview();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->shownPages(), 1);
        QVERIFY(window->findChild<QLabel *>(QStringLiteral("lblPage(1)")));

        ui::TestScript script;
        const QString pdf = m_dir.filePath(QStringLiteral("preview.pdf"));
        // Answers are set before the call that asks for them; exportPdf() takes this path instead
        // of waiting at a file dialog.
        script.answerFile(pdf);
        window->exportPdf();
        QVERIFY(QFile::exists(pdf));
        script.answerPrinter(QString()); // cancelled: nothing printed, nothing shown
        window->printPages();
        QVERIFY(script.shown().isEmpty());
        rpt.unload();
        // The window may go only once events are handled, so the check is repeated while the event
        // loop runs.
        QTRY_VERIFY(!rpt.previewWindow());
    }

    void everyPrintStartsFromTheDesign()
    {
        Report rpt;
        layout(rpt);
        rpt.label(QStringLiteral("lblPH_0"))->setCaption(QStringLiteral("Changed"));
        rpt.label(QStringLiteral("lblPH_1"))->setVisible(false);
        rpt.section(QStringLiteral("Det"))->setHeight(999);
        rpt.unload();
        QCOMPARE(rpt.label(QStringLiteral("lblPH_0"))->caption(), QStringLiteral("Party"));
        QVERIFY(rpt.label(QStringLiteral("lblPH_1"))->isVisible());
        QCOMPARE(rpt.section(QStringLiteral("Det"))->height(), 280);
    }

    void unknownNamesRaise()
    {
        Report rpt;
        layout(rpt);
        QVERIFY_THROWS_EXCEPTION(vb::Error, rpt.control(QStringLiteral("lblNothing")));
        QVERIFY_THROWS_EXCEPTION(vb::Error, rpt.section(QStringLiteral("Nowhere")));
        // The control exists but is a text box, so asking for it as a label raises just as an
        // unknown name does.
        QVERIFY_THROWS_EXCEPTION(vb::Error, rpt.label(QStringLiteral("txtDet_0")));
        // Renaming changes the name a section is found by, while its key stays what it was.
        rpt.section(QStringLiteral("Det"))->setName(QStringLiteral("Section1"));
        QCOMPARE(rpt.section(QStringLiteral("Section1"))->key(), QStringLiteral("Det"));
    }

    void emptySourceStillPrintsHeadings()
    {
        // A source without rows still makes one page, not none.
        db::Recordset rs = sales(0);
        Report rpt;
        layout(rpt);
        rpt.setDataSource(&rs);
        rpt.refresh();
        QCOMPARE(rpt.pageCount(), 1);
    }
};

TEJORA_TEST(tst_Report)
#include "tst_Report.moc"
