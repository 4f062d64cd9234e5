// The typed boxes and the look-up lists as the clerk meets them in the real main window: dates
// completed from the box's default, amounts formatted on leaving, case while typing, focus and
// disabled colours, and a list's keys, mouse and completion.

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/nedo/NedoText.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <cmath>

using namespace clerksteps;
using testsupport::settle;

class tst_clerkTypedBoxes : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // The window a menu item opens, as the main window shows it.
    QWidget* open(const char* command)
    {
        QAction* item = main->menuItem(QString::fromLatin1(command));
        if (!item)
            return nullptr;
        item->trigger();
        settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

    // A clerk holding exactly these rights; the main window shows him his menus.
    void logIn(std::initializer_list<testsupport::UserRight> rights)
    {
        testsupport::logInAs(QStringLiteral("Clerk"), rights);
        main->MDIForm_Activate();
        settle();
    }

    // Alt+2, which the unit's caption shares with the opening stock's: pressed again where the
    // first press went to the other box.
    void reachUnit()
    {
        key(Qt::Key_2, Qt::AltModifier);
        if (focusName() != QLatin1String("strUoM"))
            key(Qt::Key_2, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            objADO->CmnConection().execute(
                QStringLiteral("INSERT INTO UoM (strUoM) VALUES ('Box'), ('Kg'), ('Nos'), ('Pcs'), ('Qtl')"));
        }));
        script = std::make_unique<ui::TestScript>();
        // Today pinned where a date typed without the pattern's separator takes the current year.
        NedoText::setToday(QDate(2026, 12, 19));
    }

    void cleanupTestCase()
    {
        NedoText::setToday(QDate());
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }

    void cleanup()
    {
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
    }

    // A report's period boxes, where the view puts the focus: each completes what is typed from its
    // own default (the year's first and last day, 01-04-2026 and 31-03-2027) and Enter moves on.
    void datesCompleteFromTheBoxDefault_data()
    {
        QTest::addColumn<bool>("endBox");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // A day alone takes the default's month and year.
        QTest::newRow("5") << false << "5"
                           << "05-04-2026";
        QTest::newRow("25") << false << "25"
                            << "25-04-2026";
        // April has 30 days: 31 is the 3rd of January.
        QTest::newRow("31 in April") << false << "31"
                                     << "03-01-2026";
        QTest::newRow("29 in March") << true << "29"
                                     << "29-03-2027";
        QTest::newRow("1503") << false << "1503"
                              << "15-03-2026";
        // 45-3 would be March 1945: read as 4-5-3 instead.
        QTest::newRow("453") << true << "453"
                             << "04-05-2003";
        QTest::newRow("15032009") << true << "15032009"
                                  << "15-03-2009";
        QTest::newRow("no date: the default") << true << "123456789"
                                              << "31-03-2027";
        QTest::newRow("emptied: the default") << true << ""
                                              << "31-03-2027";
        // Day and month with the pattern's "-" take the default's year; with "/" or a blank, or
        // around separators stripped, the current one (2026).
        QTest::newRow("25-12") << true << "25-12"
                               << "25-12-2027";
        QTest::newRow("25/12") << true << "25/12"
                               << "25-12-2026";
        QTest::newRow("25 12") << true << "25 12"
                               << "25-12-2026";
        QTest::newRow("-15/3-") << true << "-15/3-"
                                << "15-03-2026";
        QTest::newRow("full date of another year") << true << "25/12/2008"
                                                   << "25-12-2008";
        // Keys a date does not take are refused as typed.
        QTest::newRow("letters and points refused") << false << "1x.5"
                                                    << "15-04-2026";
    }
    void datesCompleteFromTheBoxDefault()
    {
        QFETCH(bool, endBox);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        logIn({ { "chkViewReports" } });
        QWidget* view = open("mnuDtWiseReportingOfPathai");
        QVERIFY(view);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        if (endBox)
            key(Qt::Key_Return);
        const QString name = endBox ? QStringLiteral("datEndDate") : QStringLiteral("datStartDate");
        QCOMPARE(focusName(), name);
        auto* box = view->findChild<Nedo*>(name);
        // The box comes selected: what is typed replaces it.
        QCOMPARE(box->selText(), box->GetFormattedText());
        if (typed.isEmpty())
            key(Qt::Key_Backspace);
        else
            type(typed);
        key(Qt::Key_Return);
        QCOMPARE(box->GetFormattedText(), shown);
        QCOMPARE(box->text(), shown);
        // One control on, in the filter's order.
        QCOMPARE(focusName(), endBox ? QStringLiteral("cmdOK") : QStringLiteral("datEndDate"));
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // Alt pressed in a date box completes the date before its shortcut acts: Alt+O loads the view
    // with the date completed, and the clerk sees it so.
    void altShortcutSeesTheCompletedDate()
    {
        logIn({ { "chkViewReports" } });
        auto* view = open("mnuDtWiseReportingOfPathai");
        QVERIFY(view);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("5"));
        int clicks = 0;
        connect(view->findChild<QPushButton*>(QStringLiteral("cmdOK")), &QPushButton::clicked, this, [&] { ++clicks; });
        key(Qt::Key_O, Qt::AltModifier);
        QTRY_COMPARE(clicks, 1); // an access key presses its button as an animated click
        settle();

        QCOMPARE(
            view->findChild<Nedo*>(QStringLiteral("datStartDate"))->GetFormattedText(), QStringLiteral("05-04-2026"));
        QCOMPARE(script->shownTexts(), QStringList());
        // Loaded: the focus is in the grid.
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
    }

    // The focused box shows its focus colours (the pair the window dressed it with); left, its
    // resting ones.
    void focusColoursComeAndGo()
    {
        logIn({ { "chkViewReports" } });
        QWidget* view = open("mnuDtWiseReportingOfPathai");
        QVERIFY(view);
        auto* startDate = view->findChild<Nedo*>(QStringLiteral("datStartDate"));
        QLineEdit* start = testsupport::boxOf(startDate);
        QLineEdit* end = testsupport::boxOf(view->findChild<Nedo*>(QStringLiteral("datEndDate")));
        const auto colours = [](QLineEdit* box) {
            return qMakePair(ui::toVbColor(box->palette().color(QPalette::Base)),
                ui::toVbColor(box->palette().color(QPalette::Text)));
        };
        const auto focused = qMakePair(ui::toVbColor(ui::vbColor(startDate->gotFocusBackColor())),
            ui::toVbColor(ui::vbColor(startDate->gotFocusForeColor())));
        const auto resting
            = qMakePair(ui::toVbColor(ui::vbColor(vbWindowBackground)), ui::toVbColor(ui::vbColor(vbWindowText)));
        QVERIFY(focused != resting);
        QCOMPARE(colours(start), focused);
        QCOMPARE(colours(end), resting);
        key(Qt::Key_Return);
        QCOMPARE(colours(start), resting);
        QCOMPARE(colours(end), focused);
    }

    // The purchase's amounts: an amount is formatted when left and read without its
    // commas; a second point and a minus are refused as typed, the minus negating the rounding,
    // which takes negative amounts.
    void amountsFormatWhenLeft_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("text");
        QTest::newRow("1234.5") << "numDiscount"
                                << "1234.5"
                                << "1234.5"
                                << "1,234.50"
                                << "1234.50";
        QTest::newRow("0") << "numDiscount"
                           << "0"
                           << "0"
                           << ".00"
                           << ".00";
        QTest::newRow(".5") << "numDiscount"
                            << ".5"
                            << ".5"
                            << ".50"
                            << ".50";
        QTest::newRow("second point refused") << "numDiscount"
                                              << "12.5.3"
                                              << "12.53"
                                              << "12.53"
                                              << "12.53";
        QTest::newRow("minus refused") << "numDiscount"
                                       << "-12-"
                                       << "12"
                                       << "12.00"
                                       << "12.00";
        QTest::newRow("minus negates") << "numRounding"
                                       << "12.50-"
                                       << "-12.5"
                                       << "-12.50"
                                       << "-12.50";
        QTest::newRow("minus twice") << "numRounding"
                                     << "1234.5--"
                                     << "1234.5"
                                     << "1,234.50"
                                     << "1234.50";
        QTest::newRow("minus on nothing") << "numRounding"
                                          << "-"
                                          << "0"
                                          << ".00"
                                          << ".00";
    }
    void amountsFormatWhenLeft()
    {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, whileTyping);
        QFETCH(QString, shown);
        QFETCH(QString, text);
        logIn({ { "chkMakeEntries" } });
        QWidget* purchase = open("mnuPurchase");
        QVERIFY(purchase);
        auto* amount = purchase->findChild<Nedo*>(box);
        QVERIFY(amount);
        if (box == QLatin1String("numRounding")) {
            // The rounding is reached from the tax rate by Tab: the rounding the window proposes
            // there comes selected, so that typing replaces it.
            QTest::mouseClick(
                testsupport::boxOf(purchase->findChild<Nedo*>(QStringLiteral("numTaxRate"))), Qt::LeftButton);
            settle();
            key(Qt::Key_Tab);
            QCOMPARE(amount->selText(), amount->GetFormattedText());
        } else {
            QTest::mouseClick(testsupport::boxOf(amount), Qt::LeftButton);
            settle();
        }
        QCOMPARE(focusName(), box);
        type(typed);
        QCOMPARE(amount->GetFormattedText(), whileTyping);
        key(Qt::Key_Tab);
        QVERIFY(focusName() != box);
        QCOMPARE(amount->GetFormattedText(), shown);
        QCOMPARE(amount->text(), text);
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // Case while typing: a proper-case box capitalises each word as it is typed (a blank cannot
    // begin it, later blanks stay), an upper-case box every letter; the caret stays at the end.
    void caseWhileTyping_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("bill no, proper case") << "mnuPurchase"
                                              << "strBillNo"
                                              << " ab  cd"
                                              << "Ab  Cd";
        QTest::newRow("bill no, later capitals kept") << "mnuPurchase"
                                                      << "strBillNo"
                                                      << "mcDonald b-12 "
                                                      << "McDonald B-12 ";
        // A box the window gives no type of its own keeps the proper case of an empty layout.
        QTest::newRow("remarks, the type of an empty layout") << "mnuPathai"
                                                              << "strRemarks"
                                                              << "good  day"
                                                              << "Good  Day";
        QTest::newRow("chakkar no, upper case") << "mnuBharai"
                                                << "strChakkarNo"
                                                << "c-1a"
                                                << "C-1A";
    }
    void caseWhileTyping()
    {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        logIn({ { "chkMakeEntries" } });
        QWidget* form = open(qPrintable(command));
        QVERIFY(form);
        auto* nedo = form->findChild<Nedo*>(box);
        QVERIFY(nedo);
        QTest::mouseClick(testsupport::boxOf(nedo), Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), box);
        type(typed);
        QCOMPARE(nedo->GetFormattedText(), shown);
        QCOMPARE(nedo->selStart(), int(shown.size()));
    }

    // A disabled box shows its text in red; an enabled one in the window's text colour.
    void disabledBoxesShowRed()
    {
        logIn({ { "chkMakeEntries" } });
        QWidget* purchase = open("mnuPurchase");
        QVERIFY(purchase);
        const auto textColour = [purchase](const char* name) {
            auto* box = purchase->findChild<Nedo*>(QLatin1String(name));
            return box ? ui::toVbColor(testsupport::boxOf(box)->palette().color(QPalette::Text)) : 0u;
        };
        QCOMPARE(textColour("numBillAmount"), quint32(0xFF));
        QCOMPARE(textColour("numTaxAmount"), quint32(0xFF));
        QCOMPARE(textColour("numDiscount"), ui::toVbColor(ui::vbColor(vbWindowText)));
    }

    // The stock head's unit list (Box, Kg, Ltr, Nos, Pcs, Qtl, Ton), reached by its label's Alt+2
    // with nothing in it: its keys from the box, the text they leave and whether the list is
    // dropped; then Tab leaves it, completing to the list's current entry. The list takes the
    // company's default height, 2000 twips, while its first row still has the height the form's
    // scaling gave it (on a screen 768 pixels high 422 twips: four rows, 1688), then the default
    // font, 12 points, whose rows are 20 px (300 twips): 1688 / 300 = 5.6, six rows to its page.
    // Page Down moves a page less one row, from Box (row 0) to row 5, Qtl.
    void unitListByKeys_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("left");
        QTest::newRow("nothing typed: left with the first entry") << ""
                                                                  << "" << false << "Box";
        QTest::newRow("k, Enter completes") << "k Enter"
                                            << "Kg" << false << "Kg";
        QTest::newRow("n: Nos found, tipped") << "n"
                                              << "n" << false << "Nos";
        QTest::newRow("Down drops the list, moves nothing") << "Down"
                                                            << "" << true << "Box";
        QTest::newRow("Down again moves") << "Down Down"
                                          << "Kg" << true << "Kg";
        QTest::newRow("Up on the first row stays") << "Down Down Up Up"
                                                   << "Box" << true << "Box";
        QTest::newRow("Page Down, list closed") << "PageDown"
                                                << "Qtl" << false << "Qtl";
        QTest::newRow("Page Down to the last row") << "PageDown PageDown"
                                                   << "Ton" << false << "Ton";
        QTest::newRow("Page Up to the first row") << "PageDown PageUp"
                                                  << "Box" << false << "Box";
        QTest::newRow("F4 drops") << "F4"
                                  << "" << true << "Box";
        QTest::newRow("F4 again closes") << "F4 F4"
                                         << "" << false << "Box";
        // Esc closes the list; what the moves wrote stays, and leaving takes it.
        QTest::newRow("Esc closes") << "Down Down Down Esc"
                                    << "Ltr" << false << "Ltr";
        QTest::newRow("Esc after F4") << "F4 Esc"
                                      << "" << false << "Box";
    }
    void unitListByKeys()
    {
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(bool, dropped);
        QFETCH(QString, left);
        logIn({ { "chkAddModiDelMasters" }, { "chkMakeEntries" } });
        QWidget* heads = open("mnuAddStockHeads");
        QVERIFY(heads);
        auto* unit = heads->findChild<Pikro*>(QStringLiteral("strUoM"));
        QVERIFY(unit);
        reachUnit();
        QCOMPARE(unit->text(), QString());
        QCOMPARE(unit->rowHeight(unit->fixedRows()), 300);
        QCOMPARE(int(std::lround(unit->listHeight() / 300.0)), 6);
        const QHash<QString, Qt::Key> named = { { "Enter", Qt::Key_Return }, { "Down", Qt::Key_Down },
            { "Up", Qt::Key_Up }, { "PageDown", Qt::Key_PageDown }, { "PageUp", Qt::Key_PageUp }, { "F4", Qt::Key_F4 },
            { "Esc", Qt::Key_Escape } };
        for (const QString& k : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (named.contains(k))
                key(named.value(k));
            else
                type(k);
        }
        QCOMPARE(unit->text(), shown);
        QCOMPARE(unit->listIsOpen(), dropped);
        if (focusName() == QLatin1String("strUoM"))
            key(Qt::Key_Tab);
        QVERIFY(focusName() != QLatin1String("strUoM"));
        QCOMPARE(unit->text(), left);
        QVERIFY(!unit->listIsOpen());
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // A click on a row of the dropped list takes that row and leaves the clerk in the box.
    void clickOnAListRowTakesIt()
    {
        logIn({ { "chkAddModiDelMasters" }, { "chkMakeEntries" } });
        QWidget* heads = open("mnuAddStockHeads");
        QVERIFY(heads);
        auto* unit = heads->findChild<Pikro*>(QStringLiteral("strUoM"));
        reachUnit();
        key(Qt::Key_F4);
        QVERIFY(unit->listIsOpen());
        auto* list = unit->findChild<FlexGrid*>();
        QVERIFY(list && list->isVisible());
        testsupport::clickCell(list, 3, 0);
        settle();
        QCOMPARE(unit->text(), QStringLiteral("Nos"));
        QVERIFY(!unit->listIsOpen());
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
    }

    // The general voucher's naration takes any text: its list of narations completes a word only
    // on Ctrl+Space, Enter moves on with the text typed put in proper case as it came (each word's
    // first letter capital, its others small), and Esc closes a list dropped for a text no
    // naration begins with, the text kept.
    void narationTakesAnyText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("left");
        QTest::newRow("Ctrl+Space completes") << "cash p"
                                              << "Ctrl+Space"
                                              << "Cash Paid"
                                              << "Cash Paid";
        QTest::newRow("Enter does not complete") << "cash p"
                                                 << "Enter"
                                                 << "Cash P"
                                                 << "Cash P";
        QTest::newRow("Esc keeps what was typed") << "cash x"
                                                  << "Esc"
                                                  << "Cash X"
                                                  << "Cash X";
        QTest::newRow("capitals inside a word go small") << "cash paId"
                                                         << "Enter"
                                                         << "Cash Paid"
                                                         << "Cash Paid";
        QTest::newRow("blanks around go when left") << "  rent for MARCH  "
                                                    << "Esc"
                                                    << "  Rent For March  "
                                                    << "Rent For March";
    }
    void narationTakesAnyText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QString, left);
        logIn({ { "chkMakeEntries" } });
        QWidget* voucher = open("mnuVoucher");
        QVERIFY(voucher);
        auto* naration = voucher->findChild<Pikro*>(QStringLiteral("strNaration"));
        QVERIFY(naration);
        key(Qt::Key_5, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("strNaration"));
        type(typed);
        if (keys == QLatin1String("Ctrl+Space"))
            key(Qt::Key_Space, Qt::ControlModifier);
        else
            key(keys == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
        QCOMPARE(naration->text(), shown);
        QVERIFY(!naration->listIsOpen());
        if (focusName() == QLatin1String("strNaration"))
            key(Qt::Key_Return);
        // One box on: the vehicle's list is hidden in a company without vehicles.
        QVERIFY(!voucher->findChild<Pikro*>(QStringLiteral("strVehicleNo"))->isVisible());
        QCOMPARE(focusName(), QStringLiteral("chkClearOnNewEntry"));
        QCOMPARE(naration->text(), left);
        QCOMPARE(script->shownTexts(), QStringList());
    }
};

TEJORA_TEST(tst_clerkTypedBoxes)

#include "tst_clerkTypedBoxes.moc"
