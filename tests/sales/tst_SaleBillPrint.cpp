// The printed sale bill in its three layouts against a company from the real schema: what the
// pages print (compared with stored listings), the copies and their blank rows, the balance line,
// the options, the failures, and the voucher's print and preview buttons.
#include "SalesEnv.h"

#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"

#include "controls/nedo/Nedo.h"
#include "core/CompanyHeading.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "sales/SaleBillPrint.h"
#include "sales/frmSaleVoucher.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

struct PrintBill {
    int no = 1;
    QString ledger = QStringLiteral("Ram Traders");
    QString party = QStringLiteral("Ram Traders");
    QString address = QStringLiteral("Model Town");
    QString contact = QStringLiteral("98140 11111");
    QString village = QStringLiteral("Dugri");
    QString narration;
    QVariant distance = 15;
    QVariant gatePass = 41;
    QString gatePassSuffix = QStringLiteral("A");
    QVariant order;
    QString taxType = QStringLiteral("NA");
    double taxRate = 0;
    double discount = 0;
    double freightRate = 100; // per 1000 on every line
    int lines = 2;
    QString billNo; // empty: the voucher number
};

void logIn()
{
    testsupport::logInWithEntryRights();
}

QString listing(SaleBillFormat format)
{
    SaleBillReport* rpt = SaleBillReport::loaded(format);
    return rpt ? rpt->textListing() : QString();
}

// The texts a control prints, in page order.
QStringList printed(const QString& list, const QString& control)
{
    QStringList out;
    const QRegularExpression line(QStringLiteral("^  %1 \\d+,\\d+ \"(.*)\"$").arg(QRegularExpression::escape(control)),
        QRegularExpression::MultilineOption);
    for (auto it = line.globalMatch(list); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

// The top of a control's first print on the paper, -1 when it prints nothing.
int printedTop(const QString& list, const QString& control)
{
    const QRegularExpression line(QStringLiteral("^  %1 \\d+,(\\d+) ").arg(QRegularExpression::escape(control)),
        QRegularExpression::MultilineOption);
    const auto m = line.match(list);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Line rows per group (copy), in order.
QList<int> rowsPerGroup(const QString& list)
{
    QList<int> out;
    for (const QString& l : list.split(QLatin1Char('\n'))) {
        if (l.startsWith(QLatin1String("GH ")))
            out << 0;
        else if (l.startsWith(QLatin1String("Det ")) && !out.isEmpty())
            ++out.last();
    }
    return out;
}

QString goldenPath(const QString& name)
{
    return testsupport::sourcePath(QStringLiteral("tests/sales/golden/") + name + QStringLiteral(".txt"));
}

}

class tst_SaleBillPrint : public QObject {
    Q_OBJECT
    std::unique_ptr<SalesEnv> env;
    std::unique_ptr<ui::TestScript> script;

    void addBill(const PrintBill& b)
    {
        double gross = 0, freight = 0, quantity = 0;
        for (int i = 1; i <= b.lines; ++i) {
            const double qty = 500.0 * i;
            const double rate = i % 2 ? 5000 : 8000;
            env->exec(
                QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, numQuantity, "
                               "numTotalQuantity, strUnit, numRate, numRatePerItems, numFreight, numNetRate, "
                               "numAmount, strItemType_DontUse) VALUES (?, ?, ?, ?, ?, 'Nos', ?, 1000, ?, ?, ?, ?)"),
                { b.no, i, i % 2 ? QStringLiteral("Brick A") : QStringLiteral("Tile B"), qty, qty, rate,
                    b.freightRate == 0 ? QVariant() : QVariant(b.freightRate), rate + b.freightRate,
                    qty * (rate + b.freightRate) / 1000, i % 2 ? QStringLiteral("Brik") : QStringLiteral("Tile") });
            gross += qty * rate / 1000;
            freight += qty * b.freightRate / 1000;
            quantity += qty;
        }
        const double tax = b.taxType == QLatin1String("NA") ? 0 : b.taxRate * quantity;
        const double net = gross + freight + tax - b.discount;
        const auto nz = [](double v) { return v == 0 ? QVariant() : QVariant(v); };
        env->exec(
            QStringLiteral(
                "INSERT INTO InvoiceMaster (numSaleVoucherNo, strBillNo, datDate, strLedgerName, strPartyName, "
                "strPartyAddress, strContactNos, strVillage, strCity, numDistance, numGatePassNo, strGatePassPrefix, "
                "numOrderNo, numTotalQuantity, numGrossAmount, numFreightAmount, strTaxType, numTaxRate, numTaxAmount, "
                "numDiscount, numNetAmount, strNaration, strTargetLocation) VALUES (?, ?, '2024-05-10', ?, ?, ?, ?, ?, "
                "'Ludhiana', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Site')"),
            { b.no, b.billNo.isEmpty() ? QString::number(b.no) : b.billNo, b.ledger, b.party, b.address, b.contact,
                b.village, b.distance, b.gatePass, b.gatePassSuffix, b.order, quantity, nz(gross), nz(freight),
                b.taxType, nz(b.taxRate), nz(tax), nz(b.discount), nz(net),
                b.narration.isEmpty() ? QVariant() : QVariant(b.narration) });
    }
    void setOption(const QString& key, const QString& value)
    {
        env->exec(QStringLiteral("DELETE FROM Defs WHERE strOptionName = ?"), { key });
        env->exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, ?)"), { key, value });
        GetOption(key, true); // the cached settings read afresh
    }
    bool print(SaleBillFormat format, int no, const SaleBillOptions& options = {}, bool preview = true)
    {
        return PrintSaleBillReport(format, no, preview, options);
    }
    frmSaleVoucher* openForm()
    {
        auto* form = new frmSaleVoucher();
        form->resize(1000, 900);
        form->show();
        qApp->setActiveWindow(form);
        form->Form_Activate();
        return form;
    }

private slots:
    void init()
    {
        env = std::make_unique<SalesEnv>();
        datFinYearStart = QDate(2024, 4, 1);
        datFinYearEnd = QDate(2025, 3, 31);
        datWorkingDate = QDate(2024, 5, 10);
        logIn();
        SetCompanyHeadingSource([] {
            CompanyHeading h;
            h.strCompName = QStringLiteral("  Shree Ram Bricks  ");
            h.strAddress = QStringLiteral("G T Road ");
            h.strDistrict = QStringLiteral(" Ludhiana");
            h.strPhoneOff = QStringLiteral(" 0161-2500000 ");
            h.strVAT = QStringLiteral(" 03ABC12345 ");
            return h;
        });
        setOption(QStringLiteral("strTermCondition"),
            QStringLiteral("1. Goods once sold will not be taken back.\r\n2. Subject to Ludhiana jurisdiction."));
        setOption(QStringLiteral("strTermCondition3"), QStringLiteral("Freight is paid by the buyer."));
        script = std::make_unique<ui::TestScript>();
    }
    void cleanup()
    {
        for (auto f : { SaleBillFormat::Format1, SaleBillFormat::Format2, SaleBillFormat::Format3 })
            SaleBillReport::releaseShared(f);
        SetCompanyHeadingSource({});
        script.reset();
        env.reset();
    }

    // A fixture bill in each layout, as the pages print it, byte for byte; and its PDF.
    void goldenListings_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("name");
        QTest::newRow("format 1, narration and balance") << 0 << QStringLiteral("format1");
        QTest::newRow("format 2, two copies and VAT") << 1 << QStringLiteral("format2");
        QTest::newRow("format 3, gross and freight") << 2 << QStringLiteral("format3");
    }
    void goldenListings()
    {
        QFETCH(int, format);
        QFETCH(QString, name);
        PrintBill b;
        b.no = 7;
        b.lines = 3;
        b.narration = QStringLiteral("Delivered at the site gate");
        if (format == 1) {
            b.taxType = QStringLiteral("VAT");
            b.taxRate = 0.5;
            b.discount = 25;
            b.order = 12;
        }
        addBill(b);
        SaleBillOptions options;
        options.showVat = format == 1;
        QVERIFY(print(SaleBillFormat(format), 7, options));
        QVERIFY(script->shown().isEmpty());
        const QString actual = listing(SaleBillFormat(format));
        QFile golden(goldenPath(name));
        if (qEnvironmentVariableIsSet("TEJORA_UPDATE_GOLDEN")) {
            QDir().mkpath(QFileInfo(golden).path());
            QVERIFY(golden.open(QIODevice::WriteOnly));
            golden.write(actual.toUtf8());
            golden.close();
        }
        QVERIFY2(golden.open(QIODevice::ReadOnly), qPrintable(golden.fileName()));
        const QByteArray expected = golden.readAll();
        if (actual.toUtf8() != expected) {
            QFile out(QDir(testsupport::outputDir()).filePath(name + QStringLiteral(".actual.txt")));
            if (out.open(QIODevice::WriteOnly))
                out.write(actual.toUtf8());
        }
        QCOMPARE(actual.toUtf8(), expected);

        const QString pdf = QDir(testsupport::outputDir()).filePath(QStringLiteral("sale-bill-") + name + ".pdf");
        QVERIFY(SaleBillReport::loaded(SaleBillFormat(format))->exportPdf(pdf));
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.read(5) == "%PDF-");
    }

    // Copies of 20 lines or fewer are filled to 21 rows; the totals count the real lines only.
    void copiesFillUpToTwentyOneRows_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("rows");
        QTest::newRow("format 2, 5 lines") << 1 << 5 << 21;
        QTest::newRow("format 2, 20 lines") << 1 << 20 << 21;
        QTest::newRow("format 2, 21 lines") << 1 << 21 << 21;
        QTest::newRow("format 3, 30 lines") << 2 << 30 << 30;
        QTest::newRow("format 1 adds none") << 0 << 5 << 5;
    }
    void copiesFillUpToTwentyOneRows()
    {
        QFETCH(int, format);
        QFETCH(int, lines);
        QFETCH(int, rows);
        addBill({ .no = 3, .lines = lines });
        QVERIFY(print(SaleBillFormat(format), 3));
        const QString list = listing(SaleBillFormat(format));
        const QList<int> copies = rowsPerGroup(list);
        QCOMPARE(copies, (format == 0 ? QList<int> { rows } : QList<int> { rows, rows }));
        // Serial numbers print for the real lines only.
        QCOMPARE(printed(list, QStringLiteral("txtDet_numSrNo")).size(), lines * int(copies.size()));
        double quantity = 0;
        for (int i = 1; i <= lines; ++i)
            quantity += 500.0 * i;
        for (const QString& t : printed(list, QStringLiteral("funGF_numTotalQuantity")))
            QCOMPARE(t, vb::format(quantity, QStringLiteral("#0.00")));
        if (format != 0) {
            QCOMPARE(printed(list, QStringLiteral("txtGH_strGroup")), (QStringList { "Original", "Duplicate" }));
        }
    }

    // Zero quantities, rates and amounts print blank; the two sums print 0.00.
    void zeroValuesPrintBlank()
    {
        addBill({ .no = 4, .taxType = QStringLiteral("VAT"), .freightRate = 0, .lines = 1 });
        env->exec(QStringLiteral("UPDATE InvoiceDetails SET numTotalQuantity = 0, numRate = 0, numNetRate = 0, "
                                 "numAmount = 0 WHERE numSaleVoucherNo = 4"));
        env->exec(QStringLiteral("UPDATE InvoiceMaster SET numTaxRate = 0, numTaxAmount = 0, numDiscount = 0, "
                                 "numNetAmount = 0 WHERE numSaleVoucherNo = 4"));
        for (auto format : { SaleBillFormat::Format1, SaleBillFormat::Format3 }) {
            QVERIFY(print(format, 4));
            const QString list = listing(format);
            for (const char* blank : { "txtDet_numTotalQuantity", "txtDet_numRate", "txtDet_numFreight",
                     "txtDet_numNetRate", "txtDet_numAmount", "txtGF_numTaxRate", "txtGF_numTaxAmount",
                     "txtGF_numDiscount", "txtGF_numNetAmount", "txtGF_numFreightAmount" })
                QVERIFY2(printed(list, QLatin1String(blank)).isEmpty(), blank);
            QVERIFY(!printed(list, QStringLiteral("funGF_numTotalQuantity")).isEmpty());
            for (const QString& t : printed(list, QStringLiteral("funGF_numTotalQuantity"))
                    + printed(list, QStringLiteral("funGF_numAmount")))
                QCOMPARE(t, QStringLiteral("0.00"));
        }
    }

    // Format 1 over pages: the company on the first page only, the title on every page. A copy of
    // format 2 longer than a page goes on without a head.
    void longBillsRunOverPages()
    {
        addBill({ .no = 5, .lines = 70 });
        QVERIFY(print(SaleBillFormat::Format1, 5));
        SaleBillReport* one = SaleBillReport::loaded(SaleBillFormat::Format1);
        QVERIFY(one->pageCount() >= 2);
        const QStringList pages = one->textListing().split(QStringLiteral("Page "), Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), one->pageCount());
        for (int p = 0; p < pages.size(); ++p) {
            QCOMPARE(printed(pages[p], QStringLiteral("lblCompanyName")).size(), p == 0 ? 1 : 0);
            QCOMPARE(printed(pages[p], QStringLiteral("lblReportTitle")), QStringList { "Sale Invoice" });
        }

        QVERIFY(print(SaleBillFormat::Format2, 5));
        SaleBillReport* two = SaleBillReport::loaded(SaleBillFormat::Format2);
        const QStringList copyPages = two->textListing().split(QStringLiteral("Page "), Qt::SkipEmptyParts);
        QVERIFY(copyPages.size() >= 3);
        QVERIFY(copyPages[0].contains(QLatin1String("\nGH ")));
        // The second page carries on with the first copy's lines, with no head before them.
        QVERIFY(copyPages[1].section(QLatin1Char('\n'), 1, 1).startsWith(QLatin1String("Det ")));
        QCOMPARE(rowsPerGroup(two->textListing()), (QList<int> { 70, 70 }));
    }

    // The balance line: none for "Cash", looked up for any other spelling, none without a row.
    void balanceLine_data()
    {
        QTest::addColumn<QString>("ledger");
        QTest::addColumn<QString>("line");
        QTest::newRow("party") << QStringLiteral("Ram Traders") << QStringLiteral("Party Current Balance: 11650.00 Dr");
        QTest::newRow("Cash") << QStringLiteral("Cash") << QString();
        QTest::newRow("cash") << QStringLiteral("cash") << QStringLiteral("Party Current Balance: 13650.00 Dr");
        QTest::newRow("no row") << QStringLiteral("Gone Traders") << QString();
    }
    void balanceLine()
    {
        QFETCH(QString, ledger);
        QFETCH(QString, line);
        if (ledger == QLatin1String("cash"))
            env->exec(QStringLiteral("UPDATE Ac_LedgerMaster SET strLedgerName = 'cash' WHERE strLedgerName = 'Cash'"));
        if (ledger == QLatin1String("Gone Traders")) {
            env->exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
            env->exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                     "numOpeningBalance, strDrCr) VALUES ('Gone Traders', 'Sundry Debtors', 0, 'Dr')"));
        }
        addBill({ .no = 6, .ledger = ledger, .party = QStringLiteral("Walk-in") });
        if (ledger == QLatin1String("Gone Traders"))
            env->exec(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'Gone Traders'"));
        QCOMPARE(SaleBillBalanceLine(ledger), line);
        for (auto format : { SaleBillFormat::Format1, SaleBillFormat::Format2 }) {
            QVERIFY(print(format, 6));
            const QStringList shown = printed(listing(format),
                format == SaleBillFormat::Format1 ? QStringLiteral("lblCurrentBalance") : QStringLiteral("lblCurrBal"));
            QCOMPARE(
                shown, line.isEmpty() ? QStringList() : QStringList(format == SaleBillFormat::Format1 ? 1 : 2, line));
        }
    }

    // The party rows follow the party detail on every bill of the same instance; manual billing
    // captions the number "Bill No"; empty head values hide their captions only.
    void optionsAreSetAgainOnEveryBill()
    {
        addBill(
            { .no = 8, .party = QStringLiteral("Ram Traders (Site)"), .distance = QVariant(), .gatePass = QVariant() });
        SaleBillOptions options;
        options.partyDetail = 1;
        options.manualBilling = true;
        QVERIFY(print(SaleBillFormat::Format2, 8, options));
        QString list = listing(SaleBillFormat::Format2);
        QCOMPARE(printed(list, QStringLiteral("lblGH_LedgerName")), (QStringList { "Party Name", "Party Name" }));
        QVERIFY(printed(list, QStringLiteral("txtGH_strLedgerName")).isEmpty());
        QVERIFY(printed(list, QStringLiteral("Label3")).isEmpty());
        QCOMPARE(printedTop(list, QStringLiteral("lblGH_LedgerName")),
            printedTop(list, QStringLiteral("txtGH_strPartyName")));
        QCOMPARE(printed(list, QStringLiteral("txtGH_strGroup")), (QStringList { "Party Copy", "Office Copy" }));
        QCOMPARE(printed(list, QStringLiteral("lblGH_VoucherNo")).value(0), QStringLiteral("Bill No"));
        QVERIFY(printed(list, QStringLiteral("lblGH_Distance_Km_")).isEmpty());
        QVERIFY(printed(list, QStringLiteral("lblGH_GPNo")).isEmpty());
        QVERIFY(printed(list, QStringLiteral("lblGH_OrderNo")).isEmpty());
        QVERIFY(printed(list, QStringLiteral("lblVatNo")).isEmpty());
        QCOMPARE(printed(list, QStringLiteral("lblPhoneNo")).value(0), QStringLiteral("Ph. 0161-2500000"));
        QVERIFY(printed(list, QStringLiteral("lblGH_strNaration")).isEmpty());

        options.partyDetail = 2;
        options.manualBilling = false;
        QVERIFY(print(SaleBillFormat::Format2, 8, options));
        list = listing(SaleBillFormat::Format2);
        QCOMPARE(printed(list, QStringLiteral("lblGH_LedgerName")).value(0), QStringLiteral("Ledger Name"));
        QCOMPARE(printed(list, QStringLiteral("txtGH_strLedgerName")).value(0), QStringLiteral("Ram Traders"));
        QCOMPARE(printed(list, QStringLiteral("Label3")).value(0), QStringLiteral("Party Name"));
        QCOMPARE(printed(list, QStringLiteral("txtGH_strPartyName")).value(0), QStringLiteral("Ram Traders (Site)"));
        QVERIFY(printedTop(list, QStringLiteral("lblGH_LedgerName")) < printedTop(list, QStringLiteral("Label3")));
        QCOMPARE(printed(list, QStringLiteral("lblGH_VoucherNo")).value(0), QStringLiteral("Voucher No"));

        options.partyDetail = 0;
        QVERIFY(print(SaleBillFormat::Format2, 8, options));
        list = listing(SaleBillFormat::Format2);
        QCOMPARE(printed(list, QStringLiteral("txtGH_strGroup")), (QStringList { "Original", "Duplicate" }));
        QVERIFY(printed(list, QStringLiteral("txtGH_strPartyName")).isEmpty());
    }

    // A bill typed by hand prints the number it was given.
    void handNumberedBillPrintsItsNumber()
    {
        addBill({ .no = 9, .billNo = QStringLiteral("B/102") });
        SaleBillOptions options;
        options.manualBilling = true;
        QVERIFY(print(SaleBillFormat::Format1, 9, options));
        QCOMPARE(printed(listing(SaleBillFormat::Format1), QStringLiteral("txtGH_numSaleVoucherNo")),
            QStringList { "B/102" });
    }

    // Failures: a bill without lines, a logo that is no picture, no printer; a missing logo is none.
    void failuresAreReportedAndUnload()
    {
        addBill({ .no = 10, .lines = 0 });
        QVERIFY(!print(SaleBillFormat::Format1, 10));
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().last().text, QStringLiteral("Invalid Voucher No."));
        QCOMPARE(script->shown().last().icon, vbInformation);
        QCOMPARE(ui::MousePointer::current(), vbDefault);

        for (auto format : { SaleBillFormat::Format2, SaleBillFormat::Format3 }) {
            SaleBillReport::shared(format); // loaded before: the failure unloads it
            QVERIFY(!print(format, 10));
            QCOMPARE(script->shown().last().title, QStringLiteral("3021"));
            QVERIFY(script->shown().last().text.contains(QLatin1String("current record")));
            QCOMPARE(script->shown().last().buttons, vbOKOnly);
            QVERIFY(!SaleBillReport::loaded(format));
            QCOMPARE(ui::MousePointer::current(), vbDefault);
        }

        addBill({ .no = 11 });
        script->clearRecords();
        SaleBillOptions options;
        options.logoPath = QDir(env->data.path()).filePath(QStringLiteral("missing.bmp"));
        QVERIFY(print(SaleBillFormat::Format2, 11, options));
        QVERIFY(script->shown().isEmpty());
        QVERIFY(!listing(SaleBillFormat::Format2).contains(QLatin1String("imgCompanyLogo")));

        const QString logo = QDir(env->data.path()).filePath(QStringLiteral("logo.bmp"));
        QImage picture(40, 50, QImage::Format_RGB32);
        picture.fill(Qt::darkRed);
        QVERIFY(picture.save(logo, "BMP"));
        options.logoPath = QStringLiteral("  ") + logo + QStringLiteral(" ");
        QVERIFY(print(SaleBillFormat::Format3, 11, options));
        QCOMPARE(listing(SaleBillFormat::Format3).count(QStringLiteral("imgCompanyLogo")), 2);
        // The next bill without a logo does not keep the last one's.
        options.logoPath.clear();
        QVERIFY(print(SaleBillFormat::Format3, 11, options));
        QVERIFY(!listing(SaleBillFormat::Format3).contains(QLatin1String("imgCompanyLogo")));

        const QString notPicture = QDir(env->data.path()).filePath(QStringLiteral("notes.jpg"));
        QFile text(notPicture);
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture");
        text.close();
        options.logoPath = notPicture;
        QVERIFY(!print(SaleBillFormat::Format2, 11, options));
        QCOMPARE(script->shown().last().title, QStringLiteral("481"));
        QVERIFY(!SaleBillReport::loaded(SaleBillFormat::Format2));
        QCOMPARE(ui::MousePointer::current(), vbDefault);

        if (Printers::defaultPrinter().isEmpty()) {
            QVERIFY(!print(SaleBillFormat::Format1, 11, {}, false));
            QCOMPARE(script->shown().last().title, QStringLiteral("Printer Error"));
            QVERIFY(!SaleBillReport::loaded(SaleBillFormat::Format1));
            QCOMPARE(ui::MousePointer::current(), vbDefault);
        }
    }

    // The buttons print the bill on show as stored: not an unsaved narration, not a number typed
    // into the key box in modify mode. Without a bill on show both say so; no format does nothing.
    void buttonsPrintTheShownBillAsStored()
    {
        addBill({ .no = 1, .narration = QStringLiteral("Stored words") });
        addBill({ .no = 2, .ledger = QStringLiteral("Sham & Co"), .party = QStringLiteral("Sham & Co") });
        frmSaleVoucher* form = openForm();
        QTest::mouseClick(form->cmdPrint, Qt::LeftButton);
        QTest::mouseClick(form->cmdPreview, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList(2, QStringLiteral("Search the Bill you want to Preview.")));
        QCOMPARE(script->shown().last().title, QStringLiteral("Print Bill"));
        QCOMPARE(script->shown().last().icon, 0);
        QVERIFY(!SaleBillReport::loaded(SaleBillFormat::Format1));

        script->clearRecords();
        form->FindKeyFieldOfMaster(1);
        QVERIFY(form->recordShown());
        form->cmdModify_Click();
        form->strNaration->setText(QStringLiteral("Unsaved words"));
        form->numSaleVoucherNo->setText(QStringLiteral("2"));
        form->CmbPrintFormat->setCurrentIndex(1);
        QTest::mouseClick(form->cmdPreview, Qt::LeftButton);
        QVERIFY(script->shown().isEmpty());
        SaleBillReport* rpt = SaleBillReport::loaded(SaleBillFormat::Format2);
        QVERIFY(rpt && rpt->previewWindow() && rpt->previewWindow()->isVisible());
        QString list = rpt->textListing();
        QCOMPARE(printed(list, QStringLiteral("lblGF_strNaration")), QStringList(2, QStringLiteral("Stored words")));
        QCOMPARE(printed(list, QStringLiteral("txtGH_numSaleVoucherNo")).value(0), QStringLiteral("1"));
        QCOMPARE(printed(list, QStringLiteral("txtGH_strLedgerName")).value(0), QStringLiteral("Ram Traders"));

        // The party detail and manual billing as the options frame shows them, read again at every print.
        form->CmbPartyDetail->setCurrentIndex(1);
        form->chkMannualBilling->setChecked(true);
        form->cmdPreview_Click();
        list = rpt->textListing();
        QCOMPARE(printed(list, QStringLiteral("lblGH_LedgerName")).value(0), QStringLiteral("Party Name"));
        QCOMPARE(printed(list, QStringLiteral("lblGH_VoucherNo")).value(0), QStringLiteral("Bill No"));
        form->CmbPartyDetail->setCurrentIndex(2);
        form->cmdPreview_Click();
        QCOMPARE(
            printed(rpt->textListing(), QStringLiteral("lblGH_LedgerName")).value(0), QStringLiteral("Ledger Name"));

        // A second bill previewed goes into the same window.
        ReportPreviewWindow* window = rpt->previewWindow();
        form->cmdClear_Click();
        script->clearRecords();
        form->FindKeyFieldOfMaster(2);
        form->cmdPreview_Click();
        QCOMPARE(SaleBillReport::loaded(SaleBillFormat::Format2), rpt);
        QCOMPARE(rpt->previewWindow(), window);
        QCOMPARE(
            printed(rpt->textListing(), QStringLiteral("txtGH_strLedgerName")).value(0), QStringLiteral("Sham & Co"));

        form->CmbPrintFormat->setCurrentIndex(-1);
        SaleBillReport::releaseShared(SaleBillFormat::Format2);
        script->clearRecords();
        form->cmdPrint_Click();
        form->cmdPreview_Click();
        QVERIFY(script->shown().isEmpty());
        for (auto f : { SaleBillFormat::Format1, SaleBillFormat::Format2, SaleBillFormat::Format3 })
            QVERIFY(!SaleBillReport::loaded(f));
        delete form;
    }

    void screenshotOfTheFormat2Preview()
    {
        addBill({ .no = 12,
            .narration = QStringLiteral("Delivered at the site gate"),
            .taxType = QStringLiteral("VAT"),
            .taxRate = 0.5,
            .lines = 6 });
        SaleBillOptions options;
        options.showVat = true;
        QVERIFY(print(SaleBillFormat::Format2, 12, options));
        ReportPreviewWindow* window = SaleBillReport::loaded(SaleBillFormat::Format2)->previewWindow();
        QVERIFY(window);
        window->resize(900, 1000);
        QApplication::processEvents();
        QVERIFY(window->grab().save(testsupport::outputDir() + QStringLiteral("/rptSaleBill3-preview.png")));
    }
};

TEJORA_TEST(tst_SaleBillPrint)
#include "tst_SaleBillPrint.moc"
