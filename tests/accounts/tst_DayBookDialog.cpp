// The day book as a clerk reaches it: Accounts > Day Book on the main window opens the period
// dialog over the season company; the period and the chosen voucher types decide exactly which
// vouchers the text page prints (kept as golden files), and bad dates are refused before any
// print question.

#include "accounts/frmDatesCommon.h"
#include "accounts/mdlDayBook.h"
#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DatesTable.h"
#include "core/mdlVariables.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/reports/ReportsFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace {

QString goldenPath(const QString& name)
{
    return testsupport::sourcePath(QStringLiteral("tests/accounts/golden/daybook-") + name + QStringLiteral(".txt"));
}

QByteArray pageFile()
{
    QFile f(DayBookTextPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The vouchers of a text page in print order: each block's type (its first four letters) and
// first particulars, e.g. "Jour Dr Ram Traders".
QStringList vouchersOf(const QByteArray& page)
{
    QStringList out;
    bool blockStart = true;
    for (const QByteArray& raw : page.split('\n')) {
        const QString line = QString::fromLatin1(raw).remove(QLatin1Char('\r'));
        if (line.startsWith(QLatin1String("----"))) {
            blockStart = true;
            continue;
        }
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() != 4 || line.contains(QLatin1String("PARTICULARS")) || !blockStart)
            continue;
        if (cells.at(0).trimmed() == QLatin1String("Total"))
            continue;
        out << cells.at(1).trimmed() + QLatin1Char(' ') + cells.at(0).trimmed();
        blockStart = false;
    }
    return out;
}

// The debit and credit totals of the page's Total line.
QString totalsOf(const QByteArray& page)
{
    for (const QByteArray& raw : page.split('\n')) {
        const QString line = QString::fromLatin1(raw).remove(QLatin1Char('\r'));
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() == 4 && cells.at(0).trimmed() == QLatin1String("Total"))
            return cells.at(2).trimmed() + QLatin1Char(' ') + cells.at(3).trimmed();
    }
    return {};
}

}

class tst_DayBookDialog : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;

    frmDatesCommon* openFromMenu()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuDayBookGeneral"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        QApplication::processEvents();
        return qobject_cast<frmDatesCommon*>(ui::FormRegistry::find(QStringLiteral("frmDatesCommon")));
    }

    static void click(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QApplication::processEvents();
    }

    // The period as a clerk gives it: a named period typed into the list, or "Custom Dates" and
    // the two dates typed.
    static void choosePeriod(frmDatesCommon* dlg, const QString& period, const QString& start, const QString& end)
    {
        testsupport::typeInto(dlg->pikroPeriods, period);
        if (period == QLatin1String("Custom Dates")) {
            testsupport::typeInto(dlg->datStartDate, start);
            testsupport::typeInto(dlg->datEndDate, end);
        }
    }

    static void chooseTypes(frmDatesCommon* dlg, const QStringList& types)
    {
        for (const QString& type : types) {
            const auto found = dlg->lstTypes->findItems(type, Qt::MatchExactly);
            QVERIFY2(found.size() == 1, qPrintable(type));
            dlg->lstTypes->scrollToItem(found.first());
            QTest::mouseClick(
                dlg->lstTypes->viewport(), Qt::LeftButton, {}, dlg->lstTypes->visualItemRect(found.first()).center());
        }
        QApplication::processEvents();
    }

private slots:
    void initTestCase() { RegisterAreaWindows(); }

    void init()
    {
        fx.start();
        testsupport::SeasonFixture::build();
        // The days of the year, as a company made by the program has them: the period list
        // offers its months.
        RefillDatesTable(objADO->CmnConection(), QDate(2024, 4, 1), QDate(2025, 3, 31));
        testsupport::logInWithEveryRight();
        intPrnPaperWidth = 80;
        intPrnPaperLength = 66;
        QFile::remove(DayBookTextPath());
        main = std::make_unique<mdiMain>();
        main->resize(1200, 800);
        main->show();
        QApplication::processEvents();
    }

    void cleanup()
    {
        testsupport::unloadForms();
        main.reset();
        fx.finish();
    }

    // The types chosen are exactly the vouchers printed. Vouchers of the season (its header
    // table): general vouchers 1-7 (Payment, Receipts, Journal), sale bills 1 (25-04) and 2
    // (15-05), the purchase JC-1 (08-04), the cash receipt (20-05), payment (25-05) and cash
    // return (28-05).
    void typesDecideTheVouchers_data()
    {
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("types");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("vouchers");
        QTest::addColumn<QString>("totals");
        QTest::addColumn<QString>("golden");

        // April, Journal: voucher 3 alone, 12000 on each side.
        QTest::newRow("April, one type") << "April 2024"
                                         << ""
                                         << "" << QStringList { "Journal" } << "Day Book From 01-04-2024 To 30-04-2024"
                                         << QStringList { "Jour Dr Ram Traders" } << "12000.00 12000.00"
                                         << "april-journal";
        // May, Payment and the sale book: voucher 4 (2500), sale bill 2 (4000 + 400 freight =
        // 4400), the cash payment of 25-05 (700) and the cash return of 28-05 (400), cash paid
        // out both, and voucher 7 (2000): 10000 each side.
        QTest::newRow("May, two types") << "May 2024"
                                        << ""
                                        << "" << QStringList { "Payment", "Sale" }
                                        << "Day Book From 01-05-2024 To 31-05-2024"
                                        << QStringList { "Paym Dr Diesel A/c", "Sale Dr Sham & Co",
                                               "Paym Dr Mohan Carrier", "Paym Dr Sham & Co", "Paym Dr Labour A/c" }
                                        << "10000.00 10000.00"
                                        << "may-payment-sale";
        // A custom period of 06-04 to 10-04 with no type chosen: every voucher of those days,
        // voucher 1 (1500), the purchase (55000) and voucher 2 (4000): 60500 each side.
        QTest::newRow("custom days, no type")
            << "Custom Dates"
            << "06-04-2024"
            << "10-04-2024" << QStringList() << "Day Book From 06-04-2024 To 10-04-2024"
            << QStringList { "Paym Dr Ram Lal Pather", "Purc Dr Purchase A/c", "Rece Dr Cash" } << "60500.00 60500.00"
            << "april-days-all";
        // The cash receipt under the company's "Receipts": the receipt of 20-05 (3000 cash and
        // 200 discount against Ram Traders 3200); the general vouchers 2 and 5 are of the
        // season's own type "Receipt".
        QTest::newRow("May, cash receipt")
            << "May 2024"
            << ""
            << "" << QStringList { "Receipts" } << "Day Book From 01-05-2024 To 31-05-2024"
            << QStringList { "Rece Dr Cash" } << "3200.00 3200.00"
            << "may-cash";
        // One day, 25-04: sale bill 1 (11200) with its cash (5000) in the one voucher, the cash
        // line first among the debits.
        QTest::newRow("one day") << "Custom Dates"
                                 << "25-04-2024"
                                 << "25-04-2024" << QStringList { "Sale" } << "Day Book From 25-04-2024 To 25-04-2024"
                                 << QStringList { "Sale Dr Cash" } << "16200.00 16200.00"
                                 << "one-day-sale";
    }
    void typesDecideTheVouchers()
    {
        QFETCH(QString, period);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QStringList, types);
        QFETCH(QString, title);
        QFETCH(QStringList, vouchers);
        QFETCH(QString, totals);
        QFETCH(QString, golden);

        frmDatesCommon* dlg = openFromMenu();
        QVERIFY(dlg && dlg->isVisible());
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Day Book"));
        choosePeriod(dlg, period, start, end);
        chooseTypes(dlg, types);
        QCOMPARE(dlg->chosenTypes(), types);

        ui::TestScript script;
        script.answerInput(QStringLiteral("1")).answerInput(QStringLiteral("1"));
        click(dlg->cmdPreview);
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(script.inputs().size(), 2);
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmDatesCommon"))); // the dialog stays

        const QByteArray page = pageFile();
        QVERIFY2(page.contains(title.toLatin1() + "\r\n"), page.constData());
        QCOMPARE(vouchersOf(page), vouchers);
        QCOMPARE(totalsOf(page), totals);

        QFile file(goldenPath(golden));
        if (qEnvironmentVariableIsSet("TEJORA_UPDATE_GOLDEN")) {
            QDir().mkpath(QFileInfo(file).path());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(page);
            file.close();
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray expected = file.readAll();
        if (page != expected) {
            QFile out(QDir(testsupport::outputDir()).filePath(QStringLiteral("daybook-") + golden + ".actual.txt"));
            if (out.open(QIODevice::WriteOnly))
                out.write(page);
        }
        QCOMPARE(page, expected);
    }

    // The cash vouchers stand under the company's types: a receivable (a party charged against
    // an income ledger) under "Journal", a cash receipt under "Receipts" as a general receipt;
    // one that shares the day, the number and the narration with a general voucher of its type
    // is still a voucher of its own. On 22-05: receivable 9 (Sham & Co Dr 150 / Freight A/c Cr
    // 150), general voucher 8 (State Bank Dr 500 / Ram Traders Cr 500) and cash receipt 8 (Cash
    // Dr 300 / Sham & Co Cr 300), both "Cash sale": three vouchers, 950 each side.
    void cashVouchersUnderCompanyTypes()
    {
        testsupport::SeasonFixture::voucher(8, QStringLiteral("Receipts"), QDate(2024, 5, 22),
            { "D:State Bank:500", "C:Ram Traders:500" }, QStringLiteral("Cash sale"));
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, "
                           "strCrSideLgrID, strNaration, numDiscount) VALUES (8, '2024-05-22', 'Cash', 300, "
                           "'Sham & Co', 'Cash sale', 0)"));
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO Ac_Receivables (numRecvblVoucherNo, datDate, strDrSideLgrID, numAmount, "
                           "strCrSideLgrID, strNaration) VALUES (9, '2024-05-22', 'Sham & Co', 150, 'Freight A/c', "
                           "'Unloading')"));
        frmDatesCommon* dlg = openFromMenu();
        QVERIFY(dlg);
        choosePeriod(dlg, QStringLiteral("Custom Dates"), QStringLiteral("22-05-2024"), QStringLiteral("22-05-2024"));
        chooseTypes(dlg, { QStringLiteral("Receipts"), QStringLiteral("Journal") });
        ui::TestScript script;
        script.answerInput(QStringLiteral("1")).answerInput(QStringLiteral("1"));
        click(dlg->cmdPreview);
        QCOMPARE(script.shownTexts(), QStringList());
        const QByteArray page = pageFile();
        QCOMPARE(vouchersOf(page), (QStringList { "Rece Dr State Bank", "Rece Dr Cash", "Jour Dr Sham & Co" }));
        QCOMPARE(totalsOf(page), QStringLiteral("950.00 950.00"));
    }

    // Bad dates are refused before the print question, and nothing is printed.
    void badDatesPrintNothing_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QString year = QStringLiteral("\nDate must be between 01/04/2024 and 31/03/2025");
        // Print pressed at once: the start box never had the focus, so it is still empty.
        QTest::newRow("nothing typed") << ""
                                       << ""
                                       << "Invalid Start Date"
                                       << "datStartDate";
        QTest::newRow("end before start") << "10-05-2024"
                                          << "09-05-2024"
                                          << "End Date cannot be less than Start Date."
                                          << "";
        QTest::newRow("start before the year") << "31-03-2024"
                                               << "30-04-2024"
                                               << "Invalid Start Date." + year << "datStartDate";
        QTest::newRow("end after the year") << "01-03-2025"
                                            << "01-04-2025"
                                            << "Invalid End Date." + year << "datEndDate";
    }
    void badDatesPrintNothing()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        frmDatesCommon* dlg = openFromMenu();
        QVERIFY(dlg);
        if (!start.isEmpty())
            choosePeriod(dlg, QStringLiteral("Custom Dates"), start, end);
        ui::TestScript script;
        script.answer(vbOK);
        click(dlg->cmdPrint);
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(script.inputs().isEmpty());
        QVERIFY(pageFile().isEmpty());
        if (!focus.isEmpty()) {
            auto* box = dlg->findChild<QWidget*>(focus);
            QVERIFY(box && box->isAncestorOf(QApplication::focusWidget()));
        }
    }

    // A named period fills and locks both dates; "Custom Dates" chosen again frees and empties
    // them. The list offers each type once however often the menu is chosen, and a new choice
    // clears the types chosen before.
    void periodsAndTypes()
    {
        objADO->CmnConection().execute(
            QStringLiteral("INSERT OR IGNORE INTO Ac_VoucherTypes (strVoucherTypeID) VALUES ('Auto'), ('Contra')"));
        frmDatesCommon* dlg = openFromMenu();
        QVERIFY(dlg);
        // The day book's layout: Preview, Print and Return under the period list and the types.
        QCOMPARE(dlg->property("Task").toInt(), 0);
        for (QWidget* shown : std::initializer_list<QWidget*> {
                 dlg->pikroPeriods, dlg->lstTypes, dlg->cmdPreview, dlg->cmdPrint, dlg->cmdReturn })
            QVERIFY2(shown->isVisible(), qPrintable(shown->objectName()));
        QVERIFY(!dlg->cmdOK->isVisible());
        QCOMPARE(dlg->pikroPeriods->text(), QStringLiteral("Custom Dates"));
        QVERIFY(dlg->datStartDate->isEnabled());
        testsupport::typeInto(dlg->pikroPeriods, QStringLiteral("First Quarter"));
        QCOMPARE(dlg->datStartDate->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(dlg->datEndDate->text(), QStringLiteral("30-06-2024"));
        QVERIFY(!dlg->datStartDate->isEnabled() && !dlg->datEndDate->isEnabled());
        testsupport::typeInto(dlg->pikroPeriods, QStringLiteral("Custom Dates"));
        QVERIFY(dlg->datStartDate->isEnabled() && dlg->datEndDate->isEnabled());
        QCOMPARE(dlg->datStartDate->text() + dlg->datEndDate->text(), QString());

        // The company's types in the table's order ("Auto" never), then the books'.
        // The company's: those every company is made with, then the season's "Receipt".
        const QStringList offered { "Receipts", "Payment", "Journal", "Contra", "Debit Note", "Credit Note", "Receipt",
            "Sale", "Purchase" };
        auto listed = [dlg] {
            QStringList out;
            for (int i = 0; i < dlg->lstTypes->count(); ++i)
                out << dlg->lstTypes->item(i)->text();
            return out;
        };
        QCOMPARE(listed(), offered);
        chooseTypes(dlg, { "Contra" });
        QCOMPARE(dlg->chosenTypes(), QStringList { "Contra" });
        QCOMPARE(openFromMenu(), dlg);
        QCOMPARE(listed(), offered);
        QCOMPARE(dlg->chosenTypes(), QStringList());
    }

    // The layouts a caller may ask for: the buttons and lists each shows, the type list only for
    // the day book's task (and the dialog wider for it).
    void layouts_data()
    {
        QTest::addColumn<int>("task");
        QTest::addColumn<int>("setting");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("1") << 0 << 1 << QStringList { "cmdOK", "cmdReturn", "lstTypes" }
                           << QStringList { "cmdPreview", "cmdPrint", "pikroPeriods" };
        QTest::newRow("2") << 0 << 2 << QStringList { "cmdPreview", "cmdPrint", "cmdReturn" }
                           << QStringList { "cmdOK", "pikroPeriods" };
        QTest::newRow("4, another task") << 1 << 4 << QStringList { "cmdOK", "pikroPeriods" }
                                         << QStringList { "cmdPreview", "lstTypes", "lblSelVTypes" };
        QTest::newRow("unknown") << 0 << 9 << QStringList { "cmdReturn", "datStartDate", "datEndDate" }
                                 << QStringList { "cmdOK", "cmdPreview", "cmdPrint", "pikroPeriods" };
    }
    void layouts()
    {
        QFETCH(int, task);
        QFETCH(int, setting);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        auto* dlg = qobject_cast<frmDatesCommon*>(ui::FormRegistry::open(QStringLiteral("frmDatesCommon")));
        QVERIFY(dlg);
        dlg->setProperty("Caption", QStringLiteral("Dates"));
        dlg->setProperty("Task", task);
        dlg->Settings(setting);
        dlg->show();
        for (const QString& name : shown)
            QVERIFY2(dlg->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
        for (const QString& name : hidden)
            QVERIFY2(!dlg->findChild<QWidget*>(name)->isVisible(), qPrintable(name));
        // The buttons stand inside the dialog.
        QVERIFY(dlg->rect().contains(dlg->cmdReturn->geometry()));
        // Only the day book's dialog is wide enough for the type list.
        QCOMPARE(dlg->width() > dlg->lstTypes->geometry().right(), task == 0);
    }

    // A day book that cannot be read is reported, not printed, and the dialog stays as it was.
    void failingBookIsReported()
    {
        frmDatesCommon* dlg = openFromMenu();
        QVERIFY(dlg);
        choosePeriod(dlg, QStringLiteral("May 2024"), {}, {});
        objADO->CmnConection().execute(QStringLiteral("DROP TABLE Ac_Receipts"));
        ui::TestScript script;
        script.answer(vbOK);
        click(dlg->cmdPreview);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.shown().first().text.startsWith(QLatin1String("Message Code ")),
            qPrintable(script.shown().first().text));
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(script.inputs().isEmpty());
        QVERIFY(pageFile().isEmpty());
        QCOMPARE(ui::MousePointer::current(), vbDefault);
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmDatesCommon")));
        QCOMPARE(dlg->datStartDate->text(), QStringLiteral("01-05-2024"));
    }

    // Shown without its caption or its task, the dialog says which the caller left out.
    void callerMustSetItUp_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("message");
        QTest::newRow("no caption") << ""
                                    << "Message Code -2147221505\nProperty Caption has not been set.";
        QTest::newRow("no task") << "Day Book"
                                 << "Message Code -2147221506\nPublic Variable Task has not been set.";
    }
    void callerMustSetItUp()
    {
        QFETCH(QString, caption);
        QFETCH(QString, message);
        auto* dlg = qobject_cast<frmDatesCommon*>(ui::FormRegistry::open(QStringLiteral("frmDatesCommon")));
        QVERIFY(dlg);
        dlg->setProperty("Caption", caption);
        ui::TestScript script;
        script.answer(vbOK);
        dlg->show();
        QCOMPARE(script.shownTexts(), QStringList { message });
    }

    // Return closes at once; Esc asks, and No keeps the dialog and the focus where it was.
    void returnAndEscape()
    {
        QPointer<frmDatesCommon> dlg = openFromMenu();
        QVERIFY(dlg);
        dlg->datEndDate->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QWidget* had = QApplication::focusWidget();
        ui::TestScript script;
        script.answer(vbNo);
        QTest::keyClick(had, Qt::Key_Escape);
        QApplication::processEvents();
        QCOMPARE(script.shownTexts(), QStringList { "Do you want to Close this form?" });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm!"));
        QVERIFY(dlg);
        QCOMPARE(QApplication::focusWidget(), had);

        click(dlg->cmdReturn);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmDatesCommon")));
        QCOMPARE(script.shown().size(), 1);
    }
};

TEJORA_TEST(tst_DayBookDialog)
#include "tst_DayBookDialog.moc"
