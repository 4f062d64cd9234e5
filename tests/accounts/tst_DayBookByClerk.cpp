// The day book's mode question as a clerk meets it: Accounts > Day Book on the program's own main
// window, as a clerk holding only the report right, the period and the type chosen, Preview or
// Print pressed, the questions answered; what prints and what is kept for the next time.

#include "accounts/frmDatesCommon.h"
#include "accounts/mdlDayBook.h"
#include "accounts/rptAc_DayBookNew.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "core/DatesTable.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/print/Printers.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>

namespace {

QByteArray pageFile()
{
    QFile f(DayBookTextPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QList<TextPreviewWindow*> textPreviews()
{
    QList<TextPreviewWindow*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<TextPreviewWindow*>(w); p && p->isVisible())
            out << p;
    return out;
}

}

class tst_DayBookByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    // The day book's dialog its menu item opens.
    frmDatesCommon* dayBookByMenu()
    {
        return testsupport::openFormByMenu<frmDatesCommon>(
            *main, QStringLiteral("mnuDayBookGeneral"), QStringLiteral("frmDatesCommon"));
    }

private slots:
    void initTestCase()
    {
        testsupport::startOnFreshCompany(home, dir, testsupport::SeasonFixture::seasonStart());
        testsupport::SeasonFixture::build();
        RefillDatesTable(objADO->CmnConection(), QDate(2024, 4, 1), QDate(2025, 3, 31));
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        intPrnPaperWidth = 80;
        intPrnPaperLength = 66;
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }
    void cleanup()
    {
        for (TextPreviewWindow* p : textPreviews())
            p->close();
        rptAc_DayBookNew::releaseShared();
        testsupport::closeOpenedWindows(main);
    }
    void cleanupTestCase() { testsupport::closeMainWindowAndCompany(main, dir, true); }

    // The question proposes the last answer kept (nothing before the first). "1" alone is the text
    // page, every other answer the data report, each previewed by Preview and printed by Print;
    // the answer is kept as typed. Cancel prints nothing and keeps what was kept.
    // The period: April 2024, Journal only, the season's voucher 3 (12000 on each side).
    void modeQuestion_data()
    {
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("prints"); // "text", "report" or ""
        QTest::addColumn<QString>("keptAfter");
        QTest::newRow("first time, cancelled") << ""
                                               << "cmdPreview"
                                               << ""
                                               << ""
                                               << "";
        QTest::newRow("1 previewed") << "2"
                                     << "cmdPreview"
                                     << "1"
                                     << "text"
                                     << "1";
        QTest::newRow("2 previewed") << "1"
                                     << "cmdPreview"
                                     << "2"
                                     << "report"
                                     << "2";
        QTest::newRow("3 previewed") << "1"
                                     << "cmdPreview"
                                     << "3"
                                     << "report"
                                     << "3";
        QTest::newRow("a letter") << "1"
                                  << "cmdPreview"
                                  << "d"
                                  << "report"
                                  << "d";
        QTest::newRow("blanks around the 1") << "1"
                                             << "cmdPreview"
                                             << " 1 "
                                             << "report"
                                             << " 1 ";
        QTest::newRow("cancelled after an answer") << "2"
                                                   << "cmdPreview"
                                                   << ""
                                                   << ""
                                                   << "2";
        QTest::newRow("1 printed") << "2"
                                   << "cmdPrint"
                                   << "1"
                                   << "text"
                                   << "1";
        QTest::newRow("2 printed") << "1"
                                   << "cmdPrint"
                                   << "2"
                                   << "report"
                                   << "2";
    }
    void modeQuestion()
    {
        QFETCH(QString, kept);
        QFETCH(QString, button);
        QFETCH(QString, answer);
        QFETCH(QString, prints);
        QFETCH(QString, keptAfter);
        const bool print = button == QLatin1String("cmdPrint");
        if (print && !Printers::defaultPrinter().isEmpty())
            QSKIP("A printer is installed: nothing is sent to it from a test.");
        SaveOption(QStringLiteral("DB_PRN_SETTING"), kept);
        QFile::remove(DayBookTextPath());

        auto* dlg = dayBookByMenu();
        QVERIFY(dlg && dlg->isVisible());
        testsupport::typeInto(dlg->pikroPeriods, QStringLiteral("April 2024"));
        const auto journal = dlg->lstTypes->findItems(QStringLiteral("Journal"), Qt::MatchExactly);
        QCOMPARE(journal.size(), 1);
        QTest::mouseClick(
            dlg->lstTypes->viewport(), Qt::LeftButton, {}, dlg->lstTypes->visualItemRect(journal.first()).center());

        ui::TestScript script;
        script.answerInput(answer);
        if (prints == QLatin1String("text"))
            script.answerInput(QStringLiteral("1"));
        if (print && !prints.isEmpty())
            script.answer(vbOK); // no printer: the print's failure
        auto* pressed = dlg->findChild<QPushButton*>(button);
        QTest::mouseClick(pressed, Qt::LeftButton, {}, pressed->rect().center());
        testsupport::settle();

        QVERIFY(!script.inputs().isEmpty());
        QCOMPARE(
            script.inputs().first().prompt, QStringLiteral("Enter 1 for DOS based printing and 2 for Window Based"));
        QCOMPARE(script.inputs().first().title, QStringLiteral("Print Setting"));
        QCOMPARE(script.inputs().first().proposed, kept);
        QCOMPARE(script.inputs().size(), prints == QLatin1String("text") ? 2 : 1);
        if (prints == QLatin1String("text")) {
            QCOMPARE(script.inputs().at(1).prompt, QStringLiteral("Enter Start Page no."));
            QCOMPARE(script.inputs().at(1).title, QStringLiteral("Day Book"));
        }

        const QByteArray page = pageFile();
        QCOMPARE(page.contains("Day Book From 01-04-2024 To 30-04-2024\r\n"), prints == QLatin1String("text"));
        if (prints == QLatin1String("text"))
            QVERIFY2(page.contains("|    |      12000.00|      12000.00\r\n"), page.constData());
        QCOMPARE(textPreviews().size(), prints == QLatin1String("text") && !print ? 1 : 0);
        const bool previewed
            = rptAc_DayBookNew::shared().previewWindow() && rptAc_DayBookNew::shared().previewWindow()->isVisible();
        QCOMPARE(previewed, prints == QLatin1String("report") && !print);
        if (print && !prints.isEmpty()) {
            QCOMPARE(script.shown().size(), 1);
            QCOMPARE(script.shown().first().title, QStringLiteral("482"));
        } else {
            QCOMPARE(script.shownTexts(), QStringList());
        }
        QCOMPARE(GetOption(QStringLiteral("DB_PRN_SETTING"), true), keptAfter);
        // The dialog stays for another print.
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmDatesCommon")));
    }

    // A start date outside the year, refused when Preview is pressed: the clerk is back in the
    // start date with it selected, and the date typed next replaces it with no word about the
    // box's length (nor any control's internal name). The year is 2024-2025.
    void refusedStartDateComesBackSelected()
    {
        // The main window in front again, after the previews of the other cases.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        auto* dlg = dayBookByMenu();
        QVERIFY(dlg && dlg->isVisible());
        ui::TestScript script;
        const auto keys = [](const QString& text) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            testsupport::settle();
        };
        const auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, mods);
            testsupport::settle();
        };
        QVERIFY(dlg->pikroPeriods->isAncestorOf(QApplication::focusWidget()));
        keys(QStringLiteral("Custom Dates"));
        key(Qt::Key_Return);
        QVERIFY(dlg->datStartDate->isAncestorOf(QApplication::focusWidget()));
        keys(QStringLiteral("01-04-2023"));
        key(Qt::Key_E, Qt::AltModifier);
        QTRY_COMPARE(script.shownTexts(),
            QStringList { QStringLiteral("Invalid Start Date.\nDate must be between 01/04/2024 and 31/03/2025") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box && dlg->datStartDate->isAncestorOf(box));
        QCOMPARE(box->selectedText(), QStringLiteral("01-04-2023"));
        script.clearRecords();
        keys(QStringLiteral("01-05-2024"));
        QCOMPARE(dlg->datStartDate->text(), QStringLiteral("01-05-2024"));
        QCOMPARE(script.shownTexts(), QStringList());
        dlg->close();
    }

    // The year's text page previewed, every voucher type chosen: the preview opens with the text
    // in the focus at the first page's head and scrolls by the keys a viewer takes: a line by
    // Down and Up, a screen by PgDn and PgUp, to the end and back by Ctrl+End and Ctrl+Home,
    // across by Right, End and Home; Tab goes on to Print and Close and back to the text.
    void textPreviewScrollsByKeys()
    {
        SaveOption(QStringLiteral("DB_PRN_SETTING"), QStringLiteral("1"));
        auto* dlg = dayBookByMenu();
        QVERIFY(dlg && dlg->isVisible());
        testsupport::typeInto(dlg->pikroPeriods, QStringLiteral("Custom Dates"));
        testsupport::typeInto(dlg->datStartDate, QStringLiteral("01-04-2024"));
        testsupport::typeInto(dlg->datEndDate, QStringLiteral("31-03-2025"));
        for (int i = 0; i < dlg->lstTypes->count(); ++i)
            QTest::mouseClick(dlg->lstTypes->viewport(), Qt::LeftButton, {},
                dlg->lstTypes->visualItemRect(dlg->lstTypes->item(i)).center());
        ui::TestScript script;
        script.answerInput(QStringLiteral("1")).answerInput(QStringLiteral("1"));
        QTest::mouseClick(dlg->cmdPreview, Qt::LeftButton, {}, dlg->cmdPreview->rect().center());
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(textPreviews().size(), 1);
        TextPreviewWindow* preview = textPreviews().first();
        QVERIFY(QTest::qWaitForWindowActive(preview));
        // Narrower than its lines, as on a small screen.
        preview->resize(420, 500);
        testsupport::settle();
        auto* text = preview->findChild<QPlainTextEdit*>(QStringLiteral("txtPreview"));
        QVERIFY(text);
        QVERIFY2(preview->pageCount() >= 2, qPrintable(QString::number(preview->pageCount())));
        QCOMPARE(QApplication::focusWidget(), text);
        const int lines = text->document()->blockCount();
        const auto firstShown = [text] { return text->cursorForPosition(QPoint(1, 1)).blockNumber(); };
        const auto lastShown
            = [text] { return text->cursorForPosition(QPoint(1, text->viewport()->height() - 2)).blockNumber(); };
        const auto leftmost = [text] { return text->horizontalScrollBar()->value(); };
        const int screen = lastShown() - firstShown();
        QVERIFY(screen > 5 && screen < lines - 5);
        const auto press = [](Qt::Key k, Qt::KeyboardModifiers mods = {}) {
            QTest::keyClick(QApplication::focusWidget(), k, mods);
            testsupport::settle();
        };
        QCOMPARE(firstShown(), 0); // the head of the first page
        press(Qt::Key_Down);
        QCOMPARE(firstShown(), 1);
        press(Qt::Key_Up);
        QCOMPARE(firstShown(), 0);
        press(Qt::Key_PageDown);
        QVERIFY2(firstShown() >= screen - 1, qPrintable(QString::number(firstShown())));
        press(Qt::Key_PageUp);
        QCOMPARE(firstShown(), 0);
        press(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(lastShown(), lines - 1); // the last page's end
        press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(firstShown(), 0);
        QCOMPARE(leftmost(), 0);
        QVERIFY(text->horizontalScrollBar()->maximum() > 0);
        press(Qt::Key_Right);
        QVERIFY(leftmost() > 0);
        press(Qt::Key_End);
        QCOMPARE(leftmost(), text->horizontalScrollBar()->maximum());
        press(Qt::Key_Home);
        QCOMPARE(leftmost(), 0);
        QCOMPARE(firstShown(), 0);
        QStringList tabbed;
        for (int i = 0; i < 3; ++i) {
            press(Qt::Key_Tab);
            tabbed << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(tabbed, (QStringList { "cmdPrint", "cmdClose", "txtPreview" }));
        QVERIFY(preview->isVisible());
    }

    // The data report previewed for April's journals: the season's voucher 3 of 15-04-2024, Ram
    // Traders debited and Sale A/c credited 12000, "Bricks sold on account". Each text it prints,
    // in page order, by control; a zero amount prints blank, so the other side of each line is
    // missing, and the fresh company's empty address and district leave the comma alone.
    void dataReportAsPreviewed()
    {
        SaveOption(QStringLiteral("DB_PRN_SETTING"), QStringLiteral("2"));
        auto* dlg = dayBookByMenu();
        QVERIFY(dlg);
        testsupport::typeInto(dlg->pikroPeriods, QStringLiteral("April 2024"));
        const auto journal = dlg->lstTypes->findItems(QStringLiteral("Journal"), Qt::MatchExactly);
        QCOMPARE(journal.size(), 1);
        QTest::mouseClick(
            dlg->lstTypes->viewport(), Qt::LeftButton, {}, dlg->lstTypes->visualItemRect(journal.first()).center());
        ui::TestScript script;
        script.answerInput(QStringLiteral("2"));
        QTest::mouseClick(dlg->cmdPreview, Qt::LeftButton, {}, dlg->cmdPreview->rect().center());
        testsupport::settle();
        QCOMPARE(script.shownTexts(), QStringList());
        rptAc_DayBookNew& rpt = rptAc_DayBookNew::shared();
        QVERIFY(rpt.previewWindow() && rpt.previewWindow()->isVisible());
        QCOMPARE(rpt.title(), QStringLiteral("Day Book"));
        QStringList printed; // "control text" of every text printed
        static const QRegularExpression line(QStringLiteral("^  (\\w+) [0-9-]+,[0-9-]+ \"(.*)\"$"));
        for (const QString& l : rpt.textListing().split(QLatin1Char('\n')))
            if (const auto m = line.match(l); m.hasMatch())
                printed << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        const QStringList expected { "lblAddress ,", "lblReportTitle Day Book From 01-04-2024 To 30-04-2024",
            "lblGH_Date Date", "lblGH_VoucherNo V No", "lblGH_Type Type", "lblGH_Particulars Particulars",
            "lblGH_DrAmount Dr Amount", "lblGH_CrAmount Cr Amount", "txtGH_datVoucherDate 15/4/24",
            "txtGH_numVoucherID 3", "txtGH_strVoucherTypeID Journal", "txtDet_Side Dr",
            "txtDet_Particulars Ram Traders", "txtDet_DrAmount 12000.00", "txtDet_Side Cr",
            "txtDet_Particulars Sale A/c", "txtDet_CrAmount 12000.00", "lblGH_Naration Naration",
            "txtGH_strNaration Bricks sold on account", "Label1 Total", "funRF_DrAmount 12000.00",
            "funRF_CrAmount 12000.00", "lblPage Page", "lblCurPage 1" };
        QCOMPARE(printed, expected);
    }

    // A start page beyond what a page number holds (32767) is told as an error; the last answers
    // stay, and the pointer is the normal one again.
    void startPageBeyondAPageNumber()
    {
        SaveOption(QStringLiteral("DB_PRN_SETTING"), QStringLiteral("2"));
        SaveOption(QStringLiteral("DB_START_PAGE"), QStringLiteral("5"));
        auto* dlg = dayBookByMenu();
        QVERIFY(dlg);
        testsupport::typeInto(dlg->pikroPeriods, QStringLiteral("April 2024"));
        ui::TestScript script;
        script.answerInput(QStringLiteral("1")).answerInput(QStringLiteral("40000")).answer(vbOK);
        QTest::mouseClick(dlg->cmdPreview, Qt::LeftButton, {}, dlg->cmdPreview->rect().center());
        testsupport::settle();
        QCOMPARE(script.inputs().size(), 2);
        QCOMPARE(script.inputs().at(1).proposed, QStringLiteral("6"));
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.shown().first().text.startsWith(QLatin1String("Message Code 6\n")),
            qPrintable(script.shown().first().text));
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(textPreviews().isEmpty());
        QCOMPARE(GetOption(QStringLiteral("DB_START_PAGE"), true), QStringLiteral("5"));
        QCOMPARE(GetOption(QStringLiteral("DB_PRN_SETTING"), true), QStringLiteral("2"));
        QCOMPARE(ui::MousePointer::current(), vbDefault);
    }
};

TEJORA_TEST(tst_DayBookByClerk)
#include "tst_DayBookByClerk.moc"
