// What a clerk pastes into the number boxes and number cells of the sale, the purchase and the
// general voucher, and the letters a list box takes back: each refused in words, the box keeping
// what it held, nothing escaping as an error box. The windows come from their menu commands in
// the real main window; keys go to the focused widget.
#include "SalesEnv.h"

#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlLocal.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::settle;

namespace {

bool holdsNumbers(const Nedo* n)
{
    return n->dataType() == Nedo::dtNumberDecimal || n->dataType() == Nedo::dtWholeNumber;
}

// The window the command opened (the ledger master is hosted by its own command).
QWidget* openByCommand(const QString& command, const QString& window)
{
    if (CommandRegistry::instance().run(command) != CommandRegistry::Result::Ran)
        return nullptr;
    settle();
    if (QWidget* w = CommandRegistry::instance().lastOpened(); w && w->objectName() == window)
        return w;
    return ui::FormRegistry::find(window);
}

// Pastes `text` into the focused box by the route named: the box's own edit menu, Ctrl+V or
// Shift+Insert.
void paste(const QString& route, const QString& text)
{
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY2(box, "no box has the focus");
    if (route == QLatin1String("menu")) {
        testsupport::pasteFromEditMenu(box, text);
        return;
    }
    QApplication::clipboard()->setText(text);
    if (route == QLatin1String("ctrl+v"))
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    else
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    settle();
}

const QString notANumber = QStringLiteral(" is not a number.");
const QString tooLarge = QStringLiteral(" is too large to be stored.");

// What the issue pasted, and the words each gets after the box's name.
const QList<QPair<QString, QString>> refusedPastes
    = { { QStringLiteral("1e309"), tooLarge }, { QStringLiteral("1e308"), tooLarge },
          { QStringLiteral("-Infinity"), notANumber }, { QStringLiteral("Infinity"), notANumber },
          { QStringLiteral("-nan"), notANumber }, { QStringLiteral("NaN"), notANumber },
          { QStringLiteral("0x1F"), notANumber }, { QStringLiteral("1,2,3"), notANumber },
          { QStringLiteral("12abc"), notANumber }, { QStringLiteral(" "), notANumber } };

}

class tst_PastedNumbers : public QObject {
    Q_OBJECT
    std::unique_ptr<SalesEnv> env;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    QWidget* open(const QString& command, const QString& window)
    {
        QWidget* form = openByCommand(command, window);
        if (form)
            form->activateWindow();
        settle();
        script->clearRecords();
        return form;
    }

    // Pastes each refused text into the focused box: told once, the box keeping its text and the
    // focus, no error escaping.
    void refusedInFocusedBox(const QString& route, const QString& name)
    {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(box);
        const QString held = box->text();
        for (const auto& [text, words] : refusedPastes) {
            script->clearRecords();
            try {
                paste(route, text);
            } catch (const std::exception& e) {
                QFAIL(qPrintable(name + QStringLiteral(" [") + text + QStringLiteral("]: ") + e.what()));
            }
            if (QTest::currentTestFailed())
                return;
            QCOMPARE(script->shownTexts(), QStringList { name + words });
            QCOMPARE(box->text(), held);
            QCOMPARE(QApplication::focusWidget(), box);
        }
        script->clearRecords();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        env = std::make_unique<SalesEnv>();
        env->exec(QStringLiteral("UPDATE Cities SET strFreightBase = 'Per Thousand', numFreightRate = 600"));
        datFinYearStart = QDate(2024, 4, 1);
        datFinYearEnd = QDate(2025, 3, 31);
        datWorkingDate = QDate(2024, 5, 10);
        blnUseChakka = false;
        testsupport::logInWithEntryRights();
        // Every number box of the sale shows: the vehicle's, the driver's and the footer freight.
        for (const char* option : { "chkShowVehicleNo", "chkShowDriverName", "chkShowDeiselLtrs",
                 "chkShowCashPaidForDeisel", "chkShowOtherVehicleExpenses", "chkShowFooterFreight" })
            SaveOption(QString::fromLatin1(option), QStringLiteral("1"));
        script = std::make_unique<ui::TestScript>();
        main = std::make_unique<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }
    void cleanup() { testsupport::unloadForms(); }
    void cleanupTestCase()
    {
        main.reset();
        script.reset();
        env.reset();
    }

    void everyNumberBoxRefusesWhatIsNoStorableNumber_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("route");
        for (const char* route : { "menu", "ctrl+v", "shift+insert" }) {
            QTest::addRow("sale, %s", route) << "mnuSaleVoucher"
                                             << "frmSaleVoucher" << route;
            QTest::addRow("purchase, %s", route) << "mnuPurchase"
                                                 << "frmPurchaseVoucher" << route;
            QTest::addRow("general voucher, %s", route) << "mnuVoucher"
                                                        << "frmAc_Voucher" << route;
        }
    }
    // Every number box a clerk can reach in the window, each text of the issue pasted by the route.
    void everyNumberBoxRefusesWhatIsNoStorableNumber()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, route);
        // The name each box is refused under: its caption as the window shows it.
        static const QHash<QString, QString> names = {
            { "frmSaleVoucher/numSaleVoucherNo", "Bill No" },
            { "frmSaleVoucher/numDistance", "Distance" },
            { "frmSaleVoucher/numGatePassNo", "GP No" },
            { "frmSaleVoucher/numNewReading", "New Meter Reading" },
            { "frmSaleVoucher/numDeiselQty", "Diesel (Liters)" },
            { "frmSaleVoucher/numCurDeiselRate", "Current Rate of Deisel (Per Liter)" },
            { "frmSaleVoucher/numCashPaidForDeisel", "Cash For Diesel" },
            { "frmSaleVoucher/numOtherVehicleExp", "Other Vehicle Exp" },
            { "frmSaleVoucher/numDrvrLbrRate", "Drvr Lbr Rate" },
            { "frmSaleVoucher/numDrvrLbrRatePerItems", "Drvr Lbr Rate Per Items" },
            { "frmSaleVoucher/numGrossAmount", "Gross Amount" },
            { "frmSaleVoucher/numFreightRate", "Freight Rate" },
            { "frmSaleVoucher/numFreightAmount", "Freight Amount" },
            { "frmSaleVoucher/numTaxRate", "Tax Rate" },
            { "frmSaleVoucher/numDiscount", "Discount (if any)" },
            { "frmSaleVoucher/numCashReceived", "Amount Received" },
            { "frmSaleVoucher/numReceiptNo", "Receipt No" },
            { "frmSaleVoucher/numLoadingRate", "Loading Rate" },
            { "frmSaleVoucher/numUnloadingRate", "Unloading Rate" },
            { "frmPurchaseVoucher/numPurchVoucherNo", "Voucher No" },
            { "frmPurchaseVoucher/numFreightRate", "Freight Rate" },
            { "frmPurchaseVoucher/numFreight", "Freight" },
            { "frmPurchaseVoucher/numLoadingAmt", "Loading" },
            { "frmPurchaseVoucher/numUnLoadingAmt", "Unloading" },
            { "frmPurchaseVoucher/numOCRate", "Challan Rate" },
            { "frmPurchaseVoucher/numOCAmount", "Challan Expenses" },
            { "frmPurchaseVoucher/numOtherCharges", "Other Charges" },
            { "frmPurchaseVoucher/numDiscount", "Discount" },
            { "frmPurchaseVoucher/numTaxRate", "Tax Rate" },
            { "frmPurchaseVoucher/numRounding", "Rounding" },
            { "frmAc_Voucher/numVoucherID", "Voucher No" },
        };
        QWidget* form = open(command, window);
        QVERIFY(form);
        int boxes = 0;
        for (Nedo* n : form->findChildren<Nedo*>()) {
            if (!holdsNumbers(n) || !n->isVisible() || !n->isEnabled() || n->locked())
                continue;
            const QString key = window + QLatin1Char('/') + n->objectName();
            QVERIFY2(names.contains(key), qPrintable(key + QStringLiteral(" is not in the table")));
            // The clerk clicks into the box.
            QLineEdit* box = testsupport::boxOf(n);
            QTest::mouseClick(box, Qt::LeftButton);
            settle();
            QCOMPARE(QApplication::focusWidget(), box);
            refusedInFocusedBox(route, names.value(key));
            if (QTest::currentTestFailed())
                return;
            ++boxes;
        }
        QVERIFY(boxes > 0);
        // Refused, every box still holds a number its window computes with: a save says no word of
        // an overflow.
        if (auto* save = form->findChild<QPushButton*>(QStringLiteral("cmdSave"))) {
            try {
                save->click();
                settle();
            } catch (const std::exception& e) {
                QFAIL(e.what());
            }
            for (const QString& text : script->shownTexts())
                QVERIFY2(!text.contains(QLatin1String("Overflow")), qPrintable(text));
        }
    }

    void numberCellsRefuseWhatIsNoStorableNumber_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("route");
        for (const char* route : { "menu", "ctrl+v", "shift+insert" }) {
            QTest::addRow("sale, %s", route) << "mnuSaleVoucher"
                                             << "frmSaleVoucher" << route;
            QTest::addRow("purchase, %s", route) << "mnuPurchase"
                                                 << "frmPurchaseVoucher" << route;
            QTest::addRow("general voucher, %s", route) << "mnuVoucher"
                                                        << "frmAc_Voucher" << route;
        }
    }
    // Every number cell of a line, reached by keys as the clerk goes along it: what is no storable
    // number is refused under the column's heading, a number pasted is taken as it stands.
    void numberCellsRefuseWhatIsNoStorableNumber()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, route);
        QWidget* form = open(command, window);
        QVERIFY(form);
        auto keys = [](const QString& text) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            settle();
        };
        // A cell's editor holding the focus: the refusals, then `taken` pasted (or what it
        // proposes, when empty) and Enter.
        auto cell = [&](const QString& heading, const QString& taken) {
            refusedInFocusedBox(route, heading);
            if (QTest::currentTestFailed())
                return;
            if (!taken.isEmpty()) {
                qobject_cast<QLineEdit*>(QApplication::focusWidget())->selectAll();
                paste(route, taken);
            }
            QVERIFY(script->shownTexts().isEmpty());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            settle();
        };
        FlexGrid* grid = form->findChild<FlexGrid*>(window == QLatin1String("frmAc_Voucher") ? "fGrid" : "fGrid_DSFOE");
        QVERIFY(grid);
        if (window == QLatin1String("frmSaleVoucher")) {
            for (const auto& [box, text] : QList<QPair<const char*, QString>> { { "strLedgerName", "Ram" },
                     { "strPartyName", "Ram Traders" }, { "strTargetLocation", "Model Town" }, { "strCity", "LDH" } })
                testsupport::typeInto(form->findChild<QWidget*>(box), text);
            testsupport::startGrid(grid, 1, 1);
            keys(QStringLiteral("BA"));
            cell(QStringLiteral("Act Qty"), QStringLiteral("1,250"));
            cell(QStringLiteral("Rate"), QStringLiteral("4,000"));
            cell(QStringLiteral("Net Rate"), QString());
            cell(QStringLiteral("Amount"), QString());
            // Brick A at 4,000 a thousand, freight 600 a thousand to Ludhiana: the net rate 4,600,
            // and 1,250 bricks come to 1,250 x 4,600 / 1,000 = 5,750.
            // The pasted quantity stands as pasted, its grouping left out; the rate as the line's
            // rules write it.
            QCOMPARE(grid->textMatrix(1, 4), QStringLiteral("1250"));
            QCOMPARE(grid->textMatrix(1, 6), QStringLiteral("4000.00"));
            QCOMPARE(grid->textMatrix(1, 9), QStringLiteral("4600.00"));
            QCOMPARE(grid->textMatrix(1, 10), QStringLiteral("5750"));
        } else if (window == QLatin1String("frmPurchaseVoucher")) {
            testsupport::startGrid(grid, 1, 1);
            keys(QStringLiteral("Coal"));
            cell(QStringLiteral("Quantity"), QStringLiteral("1,250"));
            cell(QStringLiteral("Rate"), QStringLiteral("2.5"));
            // 1,250 tons at 2.50.
            QCOMPARE(grid->textMatrix(1, 5), QStringLiteral("3125.00"));
        } else {
            testsupport::typeInto(form->findChild<QWidget*>("strVoucherTypeID"), QStringLiteral("Journal"));
            grid->setFocus(Qt::OtherFocusReason);
            settle();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            settle();
            keys(QStringLiteral("Cash"));
            cell(QStringLiteral("Debit Amount"), QStringLiteral("1,250"));
            QCOMPARE(grid->textMatrix(1, 3), QStringLiteral("1250"));
        }
        QVERIFY2(script->shownTexts().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // A number typed into a line's cell beyond what a number holds is refused under the column's
    // heading before the window works the line out with it (the purchase multiplies it by the rate).
    void typedCellNumberBeyondAnyNumberIsRefusedFirst()
    {
        QWidget* form = open(QStringLiteral("mnuPurchase"), QStringLiteral("frmPurchaseVoucher"));
        QVERIFY(form);
        FlexGrid* grid = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        testsupport::startGrid(grid, 1, 1);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Coal"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1") + QString(309, QLatin1Char('0')));
        try {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            settle();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Quantity is too large to be stored.") });
        QCOMPARE(grid->textMatrix(1, 2), QString());
    }
};

TEJORA_TEST(tst_PastedNumbers)

class tst_UnlistedLetters : public QObject {
    Q_OBJECT
    std::unique_ptr<SalesEnv> env;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // The refusal of a text a list lacks, told when the clerk commits it.
    static QString notListed(const QString& text)
    {
        return QStringLiteral("\"%1\" is not in the list. Type or choose one of its entries.").arg(text);
    }

    // The window opened by its command; the ledger master shows its contact details, State among
    // them, for a debtor.
    QWidget* open(const QString& command, const QString& window)
    {
        QWidget* form = openByCommand(command, window);
        if (!form)
            return nullptr;
        form->activateWindow();
        settle();
        if (window == QLatin1String("frmAc_CreateLedger"))
            testsupport::typeInto(
                form->findChild<Pikro*>(QStringLiteral("strSecondaryGroupName")), QStringLiteral("Sundry Debtors"));
        script->clearRecords();
        return form;
    }

    // The clerk clicks into the list's box and types key by key, each key handled before the
    // next; a message box, once up, takes the keys after it.
    static void clickAndType(Pikro* list, const QString& typed, const ui::TestScript& told)
    {
        QLineEdit* box = testsupport::boxOf(list);
        QTest::mouseClick(box, Qt::LeftButton);
        settle();
        QVERIFY2(QApplication::focusWidget() == box, qPrintable(list->objectName()));
        box->selectAll(); // typed over what it shows
        for (QChar c : typed) {
            if (!told.shownTexts().isEmpty())
                break;
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            settle();
        }
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        env = std::make_unique<SalesEnv>();
        datFinYearStart = QDate(2024, 4, 1);
        datFinYearEnd = QDate(2025, 3, 31);
        datWorkingDate = QDate(2024, 5, 10);
        blnUseChakka = false;
        testsupport::logInAs(QStringLiteral("Tester"),
            { { "chkMakeEntries" }, { "chkModifyEntries" }, { "chkDeleteEntries" }, { "chkAddModiDelMasters" } });
        script = std::make_unique<ui::TestScript>();
        main = std::make_unique<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }
    void cleanup()
    {
        testsupport::unloadForms();
        env->exec(QStringLiteral("DELETE FROM Ac_States"));
        env->exec(QStringLiteral("DELETE FROM LocationMaster WHERE strLocationName = 'Coal Store'"));
    }
    void cleanupTestCase()
    {
        main.reset();
        script.reset();
        env.reset();
    }

    void namedBoxesRefuseTheLettersTheyTakeBack_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("entries"); // rows put in the list's table first
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused"); // what was typed up to the first key taken back, as the box shows it
        QTest::newRow("ledger's state, empty list") << "mnuCreateLedger"
                                                    << "frmAc_CreateLedger"
                                                    << "strState"
                                                    << ""
                                                    << "Utt"
                                                    << "U";
        QTest::newRow("ledger's state, other states")
            << "mnuCreateLedger"
            << "frmAc_CreateLedger"
            << "strState"
            << "INSERT INTO Ac_States (strState) VALUES ('Haryana'), ('Punjab')"
            << "Utt"
            << "U";
        QTest::newRow("purchase's unload location, empty list") << "mnuPurchase"
                                                                << "frmPurchaseVoucher"
                                                                << "strUnloadLocation"
                                                                << ""
                                                                << "Coal Y"
                                                                << "C";
        // Windows that keep Enter in an empty required box, which the key taken back left: the
        // refusal is told at Enter all the same.
        QTest::newRow("sale's ledger") << "mnuSaleVoucher"
                                       << "frmSaleVoucher"
                                       << "strLedgerName"
                                       << ""
                                       << "Qz"
                                       << "Q";
        QTest::newRow("ledger master's group") << "mnuCreateLedger"
                                               << "frmAc_CreateLedger"
                                               << "strSecondaryGroupName"
                                               << ""
                                               << "Qz"
                                               << "Q";
        // "Coal " stands for Coal Store; the Y is the key taken back.
        QTest::newRow("purchase's unload location, another location")
            << "mnuPurchase"
            << "frmPurchaseVoucher"
            << "strUnloadLocation"
            << "INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Coal Store', 'Jalai Stock')"
            << "Coal Y"
            << "Coal Y";
    }
    // The letters a list takes back go without a word while typed: the box keeps what it held
    // before the first of them, the clerk stays in it. Enter then refuses the whole text once (as
    // the box put the keys: a list of capitals or proper-cased names changes their case), the box
    // emptied and keeping the focus.
    void namedBoxesRefuseTheLettersTheyTakeBack()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, entries);
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        if (!entries.isEmpty())
            env->exec(entries);
        QWidget* form = open(command, window);
        QVERIFY(form);
        auto* list = form->findChild<Pikro*>(box);
        QVERIFY(list && list->isVisible());
        clickAndType(list, typed, *script);
        QVERIFY2(script->shownTexts().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(list->text(), refused.chopped(1));
        QCOMPARE(QApplication::focusWidget(), testsupport::boxOf(list));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(script->shownTexts().size(), 1);
        QVERIFY2(script->shownTexts().first().compare(notListed(typed), Qt::CaseInsensitive) == 0,
            qPrintable(script->shownTexts().first()));
        QCOMPARE(script->shown().first().title, QStringLiteral("Not in the List"));
        QCOMPARE(list->text(), QString());
        QCOMPARE(QApplication::focusWidget(), testsupport::boxOf(list));
    }

    void everyListRefusesTheLettersItTakesBack_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("ledger master") << "mnuCreateLedger"
                                       << "frmAc_CreateLedger";
        QTest::newRow("sale") << "mnuSaleVoucher"
                              << "frmSaleVoucher";
        QTest::newRow("purchase") << "mnuPurchase"
                                  << "frmPurchaseVoucher";
        QTest::newRow("general voucher") << "mnuVoucher"
                                         << "frmAc_Voucher";
    }
    // Every list box limited to its entries that the clerk can reach, empty lists and lists with
    // entries alike: no entry of this company begins with Q (nor with 9 in a list of numbers), so
    // the letter is taken back without a word and the box left empty; Enter refuses it in words,
    // and the clerk stays in the box.
    void everyListRefusesTheLettersItTakesBack()
    {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QWidget* form = open(command, window);
        QVERIFY(form);
        int lists = 0;
        for (Pikro* list : form->findChildren<Pikro*>()) {
            if (!list->limitToList() || !list->isVisible() || !list->isEnabled() || list->locked())
                continue;
            const QString typed
                = list->dataType() == Pikro::dtNumberDecimal ? QStringLiteral("9") : QStringLiteral("Q");
            // A sale's orders are its party's: the party comes first.
            if (list->objectName() == QLatin1String("numOrderNo"))
                testsupport::typeInto(form->findChild<Pikro*>(QStringLiteral("strLedgerName")), QStringLiteral("Ram"));
            script->clearRecords();
            clickAndType(list, typed, *script);
            QVERIFY2(script->shownTexts().isEmpty(),
                qPrintable(list->objectName() + QStringLiteral(": ") + script->shownTexts().join(QLatin1Char('|'))));
            QCOMPARE(list->text(), QString());
            QCOMPARE(QApplication::focusWidget(), testsupport::boxOf(list));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            settle();
            QVERIFY2(script->shownTexts() == QStringList { notListed(typed) },
                qPrintable(list->objectName() + QStringLiteral(": ") + script->shownTexts().join(QLatin1Char('|'))));
            QCOMPARE(list->text(), QString());
            QCOMPARE(QApplication::focusWidget(), testsupport::boxOf(list));
            ++lists;
        }
        QVERIFY(lists >= 1);
    }
};

TEJORA_TEST(tst_UnlistedLetters)
#include "tst_RefusedInput.moc"
