// The day book: the grouped set of a period and its types, the mode question and its settings,
// the text page LGR.001 byte for byte, page breaks, and the data report (its first page kept).
#include "PostingEnv.h"

#include "accounts/mdlDayBook.h"
#include "accounts/rptAc_DayBookNew.h"
#include "core/CompanyHeading.h"
#include "platform/db/Recordset.h"
#include "platform/print/Printers.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString Title = QStringLiteral("Day Book From 01-04-2024 To 30-04-2024");

QByteArray sp(int n) { return QByteArray(n, ' '); }
QByteArray left(const QByteArray& s, int w) { return s + sp(w - int(s.size())); }
QByteArray right(const QByteArray& s, int w) { return sp(w - int(s.size())) + s; }
QByteArray rule() { return QByteArray(80, '-') + "\r\n"; }
// One body line of the 80-column page.
QByteArray bodyLine(const QByteArray& particulars, const QByteArray& type, const QByteArray& dr, const QByteArray& cr)
{
    return left(particulars, 41) + "|" + left(type, 4) + "|" + right(dr, 14) + "|" + right(cr, 14) + "\r\n";
}
const QByteArray Heading
    = sp(15) + "PARTICULARS" + sp(15) + "|" + "TYPE" + "|" + sp(4) + "DEBIT" + sp(5) + "|" + sp(4) + "CREDIT" + "\r\n";

QByteArray pageFile()
{
    QFile f(DayBookTextPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}

class tst_DayBook : public QObject {
    Q_OBJECT

    std::unique_ptr<PostingEnv> env;

    void seedBook()
    {
        env->addVoucher(1, 1, QStringLiteral("Journal"), QStringLiteral("2024-04-05"), { "Ram Lal>Sale A/c:1500.5" },
            QStringLiteral("Bricks sold"));
        env->addVoucher(2, 1, QStringLiteral("Receipts"), QStringLiteral("2024-04-07"), { "Cash>Ram Lal:700" },
            QStringLiteral("Part payment"));
        env->addVoucher(
            3, 2, QStringLiteral("Journal"), QStringLiteral("2024-05-01"), { "D>C:9" }, QStringLiteral("May"));
    }

    std::unique_ptr<db::Recordset> april(const QStringList& types = {})
    {
        return OpenDayBook(QDate(2024, 4, 1), QDate(2024, 4, 30), types);
    }

private slots:
    void init()
    {
        env = std::make_unique<PostingEnv>();
        SetCompanyHeadingSource([] {
            return CompanyHeading { QStringLiteral("  Shree Ram Bricks  "), QStringLiteral(" Main Road "),
                QStringLiteral(" Kaithal ") };
        });
        intPrnPaperWidth = 80;
        intPrnPaperLength = 66;
        QFile::remove(DayBookTextPath());
    }
    void cleanup()
    {
        rptAc_DayBookNew::releaseShared();
        SetCompanyHeadingSource({});
        env.reset();
    }

    void groupedByVoucher_data()
    {
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QStringList>("vouchers");
        QTest::newRow("every type") << QStringList()
                                    << QStringList { "1:Journal:Bricks sold:Dr Ram Lal 1500.5 0|Cr Sale A/c 0 1500.5",
                                           "2:Receipts:Part payment:Dr Cash 700 0|Cr Ram Lal 0 700" };
        QTest::newRow("one type") << QStringList { "Receipts" }
                                  << QStringList { "2:Receipts:Part payment:Dr Cash 700 0|Cr Ram Lal 0 700" };
        QTest::newRow("an apostrophe") << QStringList { "Owner's", "Receipts" }
                                       << QStringList { "2:Receipts:Part payment:Dr Cash 700 0|Cr Ram Lal 0 700",
                                              "4:Owner's:Drawings:Dr D 5 0|Cr Cash 0 5" };
    }
    void groupedByVoucher()
    {
        QFETCH(QStringList, types);
        QFETCH(QStringList, vouchers);
        seedBook();
        env->exec(QStringLiteral("INSERT INTO Ac_VoucherTypes (strVoucherTypeID) VALUES ('Owner''s')"));
        env->addVoucher(
            4, 1, QStringLiteral("Owner's"), QStringLiteral("2024-04-09"), { "D>Cash:5" }, QStringLiteral("Drawings"));
        auto book = april(types);
        QStringList got;
        for (book->moveFirst(); !book->eof(); book->moveNext()) {
            QStringList lines;
            db::Recordset& child = book->child(QStringLiteral("rstGrouped"));
            for (child.moveFirst(); !child.eof(); child.moveNext())
                lines << QStringLiteral("%1 %2 %3 %4")
                             .arg(child.value(QStringLiteral("Side")).toString(),
                                 child.value(QStringLiteral("Particulars")).toString(),
                                 child.value(QStringLiteral("DrAmount")).toString(),
                                 child.value(QStringLiteral("CrAmount")).toString());
            got << QStringLiteral("%1:%2:%3:%4")
                       .arg(book->value(QStringLiteral("numVoucherID")).toString(),
                           book->value(QStringLiteral("strVoucherTypeID")).toString(),
                           book->value(QStringLiteral("strNaration")).toString(), lines.join(QLatin1Char('|')));
        }
        if (types.isEmpty())
            vouchers << QStringLiteral("4:Owner's:Drawings:Dr D 5 0|Cr Cash 0 5");
        QCOMPARE(got, vouchers);
    }

    void textPageByteExact()
    {
        seedBook();
        auto book = april();
        ui::TestScript script;
        script.answerInput(QStringLiteral("1")).answerInput(QString());
        PrintDayBook(book, Title, true);
        QVERIFY(!book);
        QCOMPARE(script.inputs().size(), 2);
        QCOMPARE(script.inputs().at(0).prompt, QStringLiteral("Enter 1 for DOS based printing and 2 for Window Based"));
        QCOMPARE(script.inputs().at(0).title, QStringLiteral("Print Setting"));
        // Never answered before: nothing proposed.
        QCOMPARE(script.inputs().at(0).proposed, QString());
        QCOMPARE(script.inputs().at(1).prompt, QStringLiteral("Enter Start Page no."));
        QCOMPARE(script.inputs().at(1).title, QStringLiteral("Day Book"));
        QCOMPARE(script.inputs().at(1).proposed, QStringLiteral("1"));
        QVERIFY(script.shown().isEmpty());

        const QByteArray page = pageFile();
        QFile out(QDir(testsupport::outputDir()).filePath(QStringLiteral("LGR.001")));
        if (out.open(QIODevice::WriteOnly))
            out.write(page);
        const QByteArray expected = sp(24) + "\x0e" + "Shree Ram Bricks\r\n" + sp(31) + "Main Road, Kaithal\r\n"
            + sp(66) + "Page No: 0   \r\n" + sp(21) + Title.toLatin1() + "\r\n" + rule() + Heading + rule()
            + bodyLine("Dr Ram Lal", "Jour", "1500.50", " ") + bodyLine("Cr Sale A/c", "", " ", "1500.50") + "\r\n"
            + "Bricks sold\r\n" + rule() + bodyLine("Dr Cash", "Rece", "700.00", " ")
            + bodyLine("Cr Ram Lal", "", " ", "700.00") + "\r\n" + "Part payment\r\n" + rule()
            + left(sp(18) + "Total", 41) + "|" + sp(4) + "|" + right("2200.50", 14) + "|" + right("2200.50", 14)
            + "\r\n" + rule() + "\f";
        QCOMPARE(page, expected);
        QCOMPARE(env->option(QStringLiteral("DB_PRN_SETTING")), QStringLiteral("1"));
        QCOMPARE(env->option(QStringLiteral("DB_START_PAGE")), QStringLiteral("0"));
    }

    void startPage()
    {
        env->exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('DB_START_PAGE', '5')"));
        auto book = april();
        ui::TestScript script;
        script.answerInput(QStringLiteral("1")).answerInput(QStringLiteral("6"));
        PrintDayBook(book, Title, true);
        QCOMPARE(script.inputs().at(1).proposed, QStringLiteral("6"));
        QCOMPARE(env->option(QStringLiteral("DB_START_PAGE")), QStringLiteral("6"));
        QVERIFY(pageFile().contains("Page No: 6   \r\n"));

        // A period without vouchers: one empty voucher and a total line without amounts.
        const QByteArray page = pageFile();
        const QByteArray tail = bodyLine(" ", "", "", "") + "\r\n" + "\r\n" + rule() + left(sp(18) + "Total", 41) + "|"
            + sp(4) + "|" + sp(14) + "|" + sp(14) + "\r\n" + rule() + "\f";
        QVERIFY2(page.endsWith(rule() + Heading + rule() + tail), page.constData());
    }

    // The mode question proposes the last answer; "1" alone is the text page, every other
    // non-empty answer the data report, and the answer is kept as typed. Cancel prints nothing
    // and keeps the last answer.
    void modeQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("text");
        QTest::addColumn<bool>("report");
        QTest::addColumn<QString>("kept");
        QTest::newRow("cancel") << "" << false << false << "7";
        QTest::newRow("1") << "1" << true << false << "1";
        QTest::newRow("2") << "2" << false << true << "2";
        QTest::newRow("3") << "3" << false << true << "3";
        QTest::newRow("a letter") << "x" << false << true << "x";
        QTest::newRow("1 with blanks") << " 1 " << false << true << " 1 ";
    }
    void modeQuestion()
    {
        QFETCH(QString, answer);
        QFETCH(bool, text);
        QFETCH(bool, report);
        QFETCH(QString, kept);
        env->exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('DB_PRN_SETTING', '7')"));
        seedBook();
        auto book = april();
        rptAc_DayBookNew::releaseShared();
        ui::TestScript script;
        script.answerInput(answer);
        if (text)
            script.answerInput(QString());
        PrintDayBook(book, Title, true);
        QCOMPARE(script.inputs().first().proposed, QStringLiteral("7"));
        QCOMPARE(script.inputs().size(), text ? 2 : 1);
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(pageFile().contains("Bricks sold"), text);
        QCOMPARE(env->option(QStringLiteral("DB_PRN_SETTING")), kept);
        QCOMPARE(rptAc_DayBookNew::shared().pageCount() > 0, report);
    }

    // Small pages: each later page opens with a form feed and its own heading, never the company.
    void pageBreaks()
    {
        for (int i = 0; i < 12; ++i)
            env->addVoucher(10 + i, i + 1, QStringLiteral("Journal"), QStringLiteral("2024-04-%1").arg(i + 10),
                { "D1>C1:10", "D2>C1:20" }, QStringLiteral("Voucher %1").arg(i + 1));
        intPrnPaperLength = 24;
        intPrnBottomMargin = 2;
        auto book = april();
        ui::TestScript script;
        script.answerInput(QStringLiteral("1")).answerInput(QStringLiteral("3"));
        PrintDayBook(book, Title, true);
        const QByteArray page = pageFile();
        const QList<QByteArray> sheets = page.split('\f');
        QVERIFY(sheets.size() > 3);
        QCOMPARE(page.count("Shree Ram Bricks"), 1);
        for (int p = 0; p < sheets.size() - 1; ++p) {
            const QByteArray& sheet = sheets.at(p);
            QVERIFY2(sheet.contains("Page No: " + QByteArray::number(3 + p) + "   \r\n"), sheet.constData());
            QVERIFY(sheet.contains(Title.toLatin1() + "\r\n" + rule() + Heading + rule()));
            // No voucher is cut: its narration ends every block that starts on the page.
            QCOMPARE(sheet.count("Dr D1"), sheet.count("Voucher "));
        }
        QCOMPARE(page.count("Voucher "), 12);
        QVERIFY(page.contains(right("360.00", 14) + "|" + right("360.00", 14) + "\r\n"));
    }

    void reportKept()
    {
        seedBook();
        auto book = april();
        ui::TestScript script;
        script.answerInput(QStringLiteral("2"));
        PrintDayBook(book, Title, true);
        QVERIFY(script.shown().isEmpty());
        rptAc_DayBookNew& rpt = rptAc_DayBookNew::shared();
        QCOMPARE(rpt.title(), QStringLiteral("Day Book"));
        QCOMPARE(rpt.label(QStringLiteral("lblCompanyName"))->caption(), QStringLiteral("Shree Ram Bricks"));
        QCOMPARE(rpt.label(QStringLiteral("lblAddress"))->caption(), QStringLiteral("Main Road,Kaithal"));
        QCOMPARE(rpt.label(QStringLiteral("lblReportTitle"))->caption(), Title);
        QCOMPARE(rpt.textBox(QStringLiteral("txtDet_DrAmount"))->dataMember(), QStringLiteral("rstGrouped"));
        QCOMPARE(rpt.textBox(QStringLiteral("txtDet_DrAmount"))->dataFormat(), QStringLiteral("#0.00;; "));
        QCOMPARE(rpt.textBox(QStringLiteral("txtGH_datVoucherDate"))->dataFormat(), QStringLiteral("d/m/yy"));
        QCOMPARE(rpt.function(QStringLiteral("funRF_CrAmount"))->dataMember(), QStringLiteral("rstGrouped"));
        QCOMPARE(rpt.pageCount(), 1);
        QVERIFY(rpt.previewWindow() && rpt.previewWindow()->isVisible());
        const QString base = QDir(testsupport::outputDir()).filePath(QStringLiteral("rptAc_DayBookNew"));
        QVERIFY(rpt.exportPdf(base + QStringLiteral(".pdf")));
        QVERIFY(rpt.pageImage(1).save(base + QStringLiteral(".png")));
        QVERIFY(QFileInfo(base + QStringLiteral(".png")).size() > 0);
        QCOMPARE(env->option(QStringLiteral("DB_PRN_SETTING")), QStringLiteral("2"));
    }

    void reportWithoutPrinter()
    {
        if (!Printers::defaultPrinter().isEmpty())
            QSKIP("A printer is installed: nothing is sent to it from a test.");
        seedBook();
        auto book = april();
        ui::TestScript script;
        script.answerInput(QStringLiteral("2")).answer(vbOK);
        PrintDayBook(book, Title, false);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("482"));
        QVERIFY(!rptAc_DayBookNew::shared().pageCount());
        // Saved after the print, failed or not.
        QCOMPARE(env->option(QStringLiteral("DB_PRN_SETTING")), QStringLiteral("2"));
    }
};

TEJORA_TEST(tst_DayBook)
#include "tst_DayBook.moc"
