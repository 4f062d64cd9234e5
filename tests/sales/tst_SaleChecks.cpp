// The sale voucher's checks before a save, its look-ups, the order reference, the chakka
// pick-up, the labour split, the options, the payment mode and the filter, driven through the
// real form on a company made from the real schema.
#include "SalesEnv.h"

#include "tests/support/FormDriving.h"
#include "tests/support/SilentServer.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestPaths.h"

#include "accounts/mdlAccount.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/WindowTable.h"
#include "core/clsGridInputs.h"
#include "core/mdlLocal.h"
#include "core/mdlSms.h"
#include "core/mdlVariables.h"
#include "masters/FreightRate.h"
#include "platform/db/QueryCatalog.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "sales/SalesWindows.h"
#include "sales/frmChakkaInput.h"
#include "sales/frmSaleVoucher.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QtTest>

using testsupport::showActive;
using testsupport::typeInto;
using testsupport::typeText;

namespace {

// The form asks for an entry user's rights, so init calls this before any form is opened.
void logInTester() { testsupport::logInWithEntryRights(); }

// Walks the whole trial balance buffer and keys the balances by ledger name, so two snapshots
// compare equal whatever the row order. A ledger name that came up twice would keep its last value
// only. The recordset is left past its last row.
QHash<QString, QString> bufferSnapshot()
{
    QHash<QString, QString> out;
    for (rstBFR_TB->moveFirst(); !rstBFR_TB->eof(); rstBFR_TB->moveNext())
        out.insert(rstBFR_TB->value(QStringLiteral("strLedgerName")).toString(),
            rstBFR_TB->value(QStringLiteral("NewCbal")).toString());
    return out;
}

}

// Each slot gets its own company database, message script and form. Qt Test runs init before and
// cleanup after every slot, and for a slot with data before and after every row of it, so nothing
// stored by one row reaches the next. Seeding comes first, then open(), then edits on the form and
// a click or a direct call of a handler. Results are read from the message script, from the
// widgets and from the database.
class tst_SaleChecks : public QObject {
    Q_OBJECT
    std::unique_ptr<SalesEnv> env;
    // Takes the place of the user at message and input boxes: it records what was shown and gives
    // the answers queued beforehand. It lives for the whole slot, so its record also holds
    // messages of a form that was deleted and opened again.
    std::unique_ptr<ui::TestScript> script;
    // A raw pointer without a parent. Cleanup deletes it, and a test that wants a second form
    // deletes the first one itself, because open() overwrites the pointer.
    frmSaleVoucher* form = nullptr;

    // Shows a new form at a fixed size and then runs its activation by hand. Whatever the form
    // must find at loading, such as options, orders, bills and blnUseChakka, has to be set before
    // this call. A failed QVERIFY here leaves this helper only; the calling slot runs on, marked
    // as failed.
    void open()
    {
        form = new frmSaleVoucher();
        QVERIFY(showActive(form, 1300, 640));
        form->Form_Activate();
    }
    // One line of 5000 Brick A at 5000 per thousand, and a party: a bill the checks pass.
    void fillBill(const QString& party = QStringLiteral("Ram Traders"), double quantity = 5000)
    {
        // The party goes through real typing so that the form's look-ups run: a shortened name is
        // completed, as "Sham" to "Sham & Co". The city and the grid cells are written directly,
        // past their editors.
        typeInto(form->strLedgerName, party);
        typeInto(form->strPartyName, party);
        form->strCity->setText(QStringLiteral("LDH"));
        FlexGrid* g = form->fGrid_DSFOE;
        g->setTextMatrix(1, frmSaleVoucher::colItem, QStringLiteral("Brick A"));
        g->setTextMatrix(1, frmSaleVoucher::colActQty, vb::cstr(quantity));
        g->setTextMatrix(1, frmSaleVoucher::colUnit, QStringLiteral("Nos"));
        g->setTextMatrix(1, frmSaleVoucher::colRate, QStringLiteral("5000"));
        g->setTextMatrix(1, frmSaleVoucher::colRatePer, QStringLiteral("1000"));
        // 5000 per 1000 is 5 a piece, so 200 bricks give 1000 and the default 5000 bricks give
        // 25000. The rate is fixed here; a test that needs another bill amount changes the
        // quantity.
        g->setTextMatrix(1, frmSaleVoucher::colAmount, vb::cstr(quantity * 5));
        g->setTextMatrix(1, frmSaleVoucher::colItemType, QStringLiteral("Brik"));
        form->numGrossAmount->setText(vb::cstr(quantity * 5));
        // Comes last because the totals are reckoned from what has been written above. With 200
        // bricks and no discount or tax the net amount is 1000.
        form->CalculateBillTotals();
    }
    // A click on the box itself, not on the empty end of a stretched check box.
    static void tick(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    // Text of the newest message, or an empty string when none was shown. The test for empty is
    // needed because last() may not be called on an empty list.
    QString lastMessage() const { return script->shown().isEmpty() ? QString() : script->shown().last().text; }
    // Counts the seeded bills as well as the saved ones: with one bill seeded, 1 means the save
    // was refused and 2 that it went through.
    int bills() const { return env->scalar(QStringLiteral("SELECT count(*) FROM InvoiceMaster")).toInt(); }

private slots:
    // The database has to exist before the ledgers are inserted, and the global dates and the user
    // must be set before a form opens, since the form works with them. The message script comes
    // last, still ahead of the first form.
    void init()
    {
        env = std::make_unique<SalesEnv>();
        // The driver's rate of 300 and the loading gang's 150 are what the look-up tests expect to
        // see filled in. The debtor with an apostrophe, doubled here as SQL requires, tests that
        // names are quoted properly in the form's own queries.
        env->exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                 "numOpeningBalance, strDrCr, datDate, numLabourRate) VALUES ('Raju Driver', "
                                 "'Driver', 0, 'Dr', '2024-04-01', 300), ('Gang Loaders', 'Agent Other Labour', 0, "
                                 "'Dr', '2024-04-01', 150), ('O''Brien & Sons', 'Sundry Debtors', 0, 'Dr', "
                                 "'2024-04-01', 0)"));
        // These are program-wide variables, not part of the database. The working date of 10 May
        // 2024 lies inside the year from 1 April 2024 to 31 March 2025.
        datFinYearStart = QDate(2024, 4, 1);
        datFinYearEnd = QDate(2025, 3, 31);
        datWorkingDate = QDate(2024, 5, 10);
        // Off by default; the chakka tests turn it on before they open the form. Being global it
        // would outlive a slot, so it is put back both here and in cleanup.
        blnUseChakka = false;
        logInTester();
        script = std::make_unique<ui::TestScript>();
    }
    // Runs after a failed slot too. The form goes first, while the message script and the database
    // it works with still exist; the script follows, and the database is closed last. Deleting a
    // null form is harmless when a slot failed before opening one.
    void cleanup()
    {
        delete form;
        // Cleared so that a slot which ends before open() does not make the next cleanup delete
        // the same form twice.
        form = nullptr;
        script.reset();
        env.reset();
        blnUseChakka = false;
    }

    // The checks of a save, each in its place: the message, or a saved bill.
    void checksBeforeSaving_data()
    {
        // A short key that the test body matches in its branches, partly by its beginning, its end
        // or its last letter. A new key must not begin or end like an existing group by accident:
        // anything ending in "999" gets 999 as cash received.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message"); // empty: saved
        // The bill is 200 bricks at 5 each, so the net amount is 1000 and 999 is one short.
        QTest::newRow("cash sale 1000 / 999") << "cash 999"
                                              << "In case of Cash Sale 'Cash Received' must be equal to 'Net Amount'.";
        QTest::newRow("cash sale 1000 / 1000") << "cash 1000"
                                               << "";
        // The same 999 on the same 1000 bill passes here, because the party is a debtor and not
        // the cash ledger.
        QTest::newRow("credit sale, any amount") << "credit 999"
                                                 << "";
        QTest::newRow("tax 10 with NA") << "tax NA"
                                        << "You cannot impose tax if Tax Type is 'NA'";
        QTest::newRow("tax 10 with VAT") << "tax VAT"
                                         << "";
        QTest::newRow("Self without driver") << "self"
                                             << "";
        // Named by its caption "&O Driver Name *", never by its internal name.
        QTest::newRow("other vehicle without driver") << "no driver"
                                                      << "Enter Driver Name";
        // The stored bill holds pass 12 with prefix B. A pass is a duplicate only when number and
        // prefix both match, so 12 with A is free and 12 with B is not.
        QTest::newRow("gate pass 12 in A beside 12 in B") << "gp A"
                                                          << "";
        QTest::newRow("gate pass 12 twice in B") << "gp B"
                                                 << "Duplicate Gate Pass No.";
        QTest::newRow("gate pass 12A") << "gp 12A"
                                       << "Only numeric Gate Pass No is acceptable.";
        // A quantity of 50 is entered and the rate left empty, which is what makes the rate
        // necessary.
        QTest::newRow("diesel without rate") << "diesel"
                                             << "Enter Current Rate of Deisel (Per Liter)";
        // Cash of 500 is received with the compulsory receipt option on and no receipt number
        // given.
        QTest::newRow("receipt no compulsory") << "receipt"
                                               << "Enter Receipt No";
        QTest::newRow("duplicate bill number") << "duplicate"
                                               << "Duplicate Bill No.";
        // The gross amount is set to 20000000000000, so the save has to turn it down itself before
        // anything is written.
        QTest::newRow("gross amount too large to store") << "huge gross"
                                                         << "Gross Amount is too large to be stored.";
        QTest::newRow("line without unit") << "no unit"
                                           << "Enter Unit";
        QTest::newRow("line without type") << "no type"
                                           << "Item Type is Empty";
        QTest::newRow("line without quantity") << "no quantity"
                                               << "Enter Quantity";
        QTest::newRow("line without amount") << "no amount"
                                             << "Enter Amount";
    }
    // Seeds one bill, opens the form, fills a bill that would pass, spoils or changes it according
    // to the key, and clicks Save once. The end compares the message, the number of bills and
    // where the focus was left.
    void checksBeforeSaving()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        // "PB10" is the nick name of the second vehicle and is what the test enters below. "Self"
        // is the vehicle for which no driver is asked.
        env->exec(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, chkThisVehicleisHired) VALUES "
                                 "('Self', 'Self', 1), ('PB10 1234', 'PB10', 1)"));
        env->addBill({ .no = 7, .party = QStringLiteral("Ram Traders"), .gross = 100 });
        // No WHERE is needed, as bill 7 is the only one in the table at this point.
        env->exec(QStringLiteral("UPDATE InvoiceMaster SET numGatePassNo = 12, strGatePassPrefix = 'B'"));
        open();
        // Both of these keys work on the vehicle and driver boxes, which are shown by options that
        // are off in a fresh company.
        const bool vehicles = setup == QLatin1String("self") || setup == QLatin1String("no driver");
        if (vehicles || setup == QLatin1String("diesel") || setup == QLatin1String("receipt")) {
            // Ticked by the clerk in the options frame: each click ticks its box and stores it.
            QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
            // The ticks below are real mouse clicks at a position in the box, so the frame must
            // already be on the screen.
            QVERIFY(form->frameOptions->isVisible());
            for (QCheckBox* c : { form->chkShowVehicleNo, form->chkShowDriverName, form->chkShowDeiselLtrs,
                     form->chkReceiptNoCompulsory }) {
                QVERIFY(c->isVisible());
                tick(c);
                QVERIFY2(c->isChecked(), qPrintable(c->objectName()));
                // The option is stored under the check box's object name. Renaming a control would
                // therefore lose the setting saved under its old name.
                QCOMPARE(GetOption(c->objectName(), true), QStringLiteral("1"));
            }
            // A second form proves that the options were stored and are applied at loading, and
            // not merely held by the widgets that were clicked.
            delete form;
            open(); // the options come back from Defs, with their effects
            // isVisibleTo asks whether the box would show when the form does, which separates a
            // box hidden by its option from one hidden by a closed window.
            QVERIFY(form->strDriverName->isVisibleTo(form));
        }
        const bool cash = setup.startsWith(QLatin1String("cash"));
        fillBill(cash ? QStringLiteral("Cash") : QStringLiteral("Ram Traders"), 200);
        if (cash)
            form->strPartyName->setText(QStringLiteral("Walk-in"));
        // Matches both "cash 999" and "credit 999"; only the party differs between the two.
        if (setup.endsWith(QLatin1String("999")))
            form->numCashReceived->setText(QStringLiteral("999"));
        else if (setup == QLatin1String("cash 1000"))
            form->numCashReceived->setText(QStringLiteral("1000"));
        if (setup.startsWith(QLatin1String("tax"))) {
            // Entry 1 of the list is taken for VAT and entry 0 for NA, so the order of the tax
            // types in the list matters here.
            form->strTaxType->setCurrentIndex(setup.endsWith(QLatin1String("VAT")) ? 1 : 0);
            form->numTaxAmount->setText(QStringLiteral("10"));
            form->numTaxRate->setText(QStringLiteral("0.05"));
        }
        if (vehicles) {
            // Set after the bill is filled, and the driver is emptied after the vehicle, so a
            // driver brought in by the vehicle look-up cannot hide the missing name.
            form->strVehicleNumber->setText(
                setup == QLatin1String("self") ? QStringLiteral("Self") : QStringLiteral("PB10"));
            form->strDriverName->setText(QString());
        }
        if (setup == QLatin1String("gp A") || setup == QLatin1String("gp B")) {
            // The last letter of the key is the prefix: "gp A" gives A and "gp B" gives B.
            form->strGatePassPrefix->setText(setup.right(1));
            form->numGatePassNo->setText(QStringLiteral("12"));
        }
        // The lock and the numeric type would keep letters out of the box. They are lifted so that
        // "12A" reaches the save and its own check has to refuse it.
        if (setup == QLatin1String("gp 12A")) {
            form->numGatePassNo->setLocked(false);
            form->numGatePassNo->setDataType(Nedo::dtNone);
            form->numGatePassNo->setText(QStringLiteral("12A"));
        }
        if (setup == QLatin1String("diesel"))
            form->numDeiselQty->setText(QStringLiteral("50"));
        if (setup == QLatin1String("receipt"))
            form->numCashReceived->setText(QStringLiteral("500"));
        // The proposed number is replaced by 7, the number of the seeded bill.
        if (setup == QLatin1String("duplicate"))
            form->numSaleVoucherNo->setText(QStringLiteral("7"));
        if (setup == QLatin1String("huge gross"))
            form->numGrossAmount->setText(QStringLiteral("20000000000000"));
        if (setup == QLatin1String("no unit"))
            form->fGrid_DSFOE->setTextMatrix(1, frmSaleVoucher::colUnit, QString());
        if (setup == QLatin1String("no type"))
            form->fGrid_DSFOE->setTextMatrix(1, frmSaleVoucher::colItemType, QString());
        if (setup == QLatin1String("no quantity"))
            form->fGrid_DSFOE->setTextMatrix(1, frmSaleVoucher::colActQty, QString());
        if (setup == QLatin1String("no amount"))
            form->fGrid_DSFOE->setTextMatrix(1, frmSaleVoucher::colAmount, QString());
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        if (message.isEmpty()) {
            // A saved bill shows nothing at all; if something was shown, its text is printed with
            // the failure.
            QVERIFY2(script->shown().isEmpty(), qPrintable(lastMessage()));
            QCOMPARE(bills(), 2);
        } else {
            // Exactly one message: the save stops at the first check that fails and does not go on
            // to the next.
            QCOMPARE(script->shown().size(), 1);
            QCOMPARE(lastMessage(), message);
            QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
            QCOMPARE(bills(), 1);
        }
        // A refusal that names a box of the closed summary opens the summary with the focus there.
        static const QHash<QString, QString> summaryBox { { QStringLiteral("cash 999"),
                                                              QStringLiteral("numCashReceived") },
            { QStringLiteral("tax NA"), QStringLiteral("strTaxType") },
            { QStringLiteral("huge gross"), QStringLiteral("numGrossAmount") },
            { QStringLiteral("receipt"), QStringLiteral("numReceiptNo") } };
        // For all other keys the frame must have stayed closed, so a refusal about a grid cell or
        // a box outside the summary does not open it.
        if (summaryBox.contains(setup)) {
            QVERIFY(form->frameDetail->isVisible());
            // Looked up by object name inside the frame, so the box must really be a child of the
            // summary.
            auto* box = form->frameDetail->findChild<QWidget*>(summaryBox.value(setup));
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(box && focus);
            // The boxes may hold an inner editor that takes the focus, so a focused descendant
            // counts as well as the box itself.
            QVERIFY2(focus == box || box->isAncestorOf(focus), qPrintable(focus->objectName()));
        } else {
            QVERIFY(!form->frameDetail->isVisible());
        }
    }

    // Another machine stores the bill number shown for a new bill before the click: the proposed
    // number moves on and the clerk is told; a number typed here that is taken is refused.
    void billNumberTakenMeanwhile_data()
    {
        // Empty means that the clerk keeps the number the form proposed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        // Bill 7 is seeded and the form proposes 8. Another bill 8 then appears, so this one is
        // stored as 9 and all three are in the table.
        QTest::newRow("proposed") << QString() << "Saved as No. 9 (No. 8 was taken by another user meanwhile)."
                                  << "7,8,9";
        // The clerk's 20 meets another 20 stored in the meantime. Only the other machine's bill is
        // in the table, hence 7 and 20 with nothing added.
        QTest::newRow("typed") << "20"
                               << "Duplicate Bill No."
                               << "7,20";
    }
    // The order of steps makes the collision: the form must open and show its number before the
    // second bill is inserted, and the insert must come before the click.
    void billNumberTakenMeanwhile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        env->addBill({ .no = 7, .party = QStringLiteral("Ram Traders"), .gross = 100 });
        open();
        // One more than the seeded 7. This is the number that is taken away further down.
        QCOMPARE(form->numSaleVoucherNo->text(), QStringLiteral("8"));
        fillBill(QStringLiteral("Ram Traders"), 200);
        if (!typed.isEmpty())
            form->numSaleVoucherNo->setText(typed);
        // Takes the number the form is showing, either the proposed 8 or the one typed, through
        // the test's own access to the database and without the form's knowledge.
        env->addBill({ .no = typed.isEmpty() ? 8 : typed.toInt(), .party = QStringLiteral("Ram Traders"), .gross = 5 });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // Compares the whole list, so an additional message would fail as well as a wrong one.
        QCOMPARE(script->shownTexts(), QStringList { message });
        // The inner select puts the bills in order before their numbers are joined, so the result
        // reads as "7,8,9".
        QCOMPARE(env->scalar(QStringLiteral("SELECT group_concat(numSaleVoucherNo) FROM (SELECT * FROM InvoiceMaster "
                                            "ORDER BY 1)"))
                     .toString(),
            stored);
    }

    // Without chakka-wise stock a brick line is booked whole on chakka "1"; other types not.
    void withoutChakkasBrickLinesGoToChakkaOne()
    {
        open();
        fillBill(QStringLiteral("Ram Traders"), 5000);
        FlexGrid* g = form->fGrid_DSFOE;
        g->setRows(3);
        // The position in the list is the grid column, which is why the entry at 0 is only a
        // filler and the loop starts at 1. The line is 10 Sand at 50, amount 500, of type Misc.
        const QStringList other { "", "Sand", "0", "0", "10", "Nos", "50", "1", "0", "50", "500", "Misc", "0" };
        for (int c = 1; c < other.size(); ++c)
            g->setTextMatrix(2, c, other[c]);
        // A chakka row that disagrees with the bill: C-9 with 100 against a line of 5000. With
        // chakka-wise stock off it must be ignored.
        form->fgChakkaDet->setTextMatrix(1, 0, QStringLiteral("Brick A"));
        form->fgChakkaDet->setTextMatrix(1, 1, QStringLiteral("C-9"));
        form->fgChakkaDet->setTextMatrix(1, 2, QStringLiteral("100"));
        form->fgChakkaDet->setTextMatrix(1, 3, QStringLiteral("0"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastMessage()));
        // A single row is expected: the whole 5000 on chakka "1" with no waste. Neither the Sand
        // line nor the C-9 row may appear. The ".0" comes from real numbers being joined to text
        // by the database.
        QCOMPARE(env->scalar(QStringLiteral("SELECT group_concat(strItemName || '|' || strChakkaNo || '|' || "
                                            "numQuantity || '|' || numRoraWaste) FROM Invoice_Chakka_Details"))
                     .toString(),
            QStringLiteral("Brick A|1|5000.0|0.0"));
    }

    // The slabs run up to 10 km for 100, up to 25 km for 180 and up to 50 km for 300. A limit
    // belongs to its own slab, so 10 km costs 100 and 11 km already 180. Beyond the last limit, as
    // at 80 km, the last freight of 300 holds, and 0 km falls in the first slab. Without slabs the
    // freight is 0.
    void freightSlabs_data()
    {
        QTest::addColumn<bool>("slabs");
        QTest::addColumn<double>("km");
        QTest::addColumn<double>("freight");
        QTest::newRow("10 km") << true << 10.0 << 100.0;
        QTest::newRow("11 km") << true << 11.0 << 180.0;
        QTest::newRow("50 km") << true << 50.0 << 300.0;
        QTest::newRow("80 km") << true << 80.0 << 300.0;
        QTest::newRow("0 km") << true << 0.0 << 100.0;
        QTest::newRow("no slabs") << false << 10.0 << 0.0;
    }
    // Checks the same distance twice, once through the plain look-up and once through the city
    // chosen on the form, so the two cannot drift apart.
    void freightSlabs()
    {
        QFETCH(bool, slabs);
        QFETCH(double, km);
        QFETCH(double, freight);
        // Any slabs the new company already has would change the answers, and the row without
        // slabs needs the table empty.
        env->exec(QStringLiteral("DELETE FROM FreightStructureDetails"));
        if (slabs)
            env->exec(QStringLiteral("INSERT INTO FreightStructureDetails (numTo, numFreight) VALUES (10, 100), "
                                     "(25, 180), (50, 300)"));
        // A city billed by the kilometre gives new lines the slab's freight.
        env->exec(QStringLiteral("UPDATE Cities SET strFreightBase = 'Kilometer', numDistance = ?"), { km });
        open();
        QCOMPARE(FreightRateForDistance(km), freight);
        // The city is entered by a short name. All cities were given the same distance above, so
        // the result does not depend on which one is found.
        form->strCity->setText(QStringLiteral("LDH"));
        QCOMPARE(form->CityFreightRate(), freight);
    }

    // The rate is per thousand pieces and the amount is shared equally. 150 on 4000 is 600, a
    // third of which is 200.00; 100 on 3000 is 300, or 75.00 for each of four; 100 on 5000 is 500,
    // or 250.00 for each of two.
    void labourSplit_data()
    {
        QTest::addColumn<int>("labourers");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<double>("quantity");
        QTest::addColumn<QString>("each");
        QTest::newRow("three at 150 on 4000") << 3 << "150" << 4000.0 << "200.00";
        QTest::newRow("four at 100 on 3000") << 4 << "100" << 3000.0 << "75.00";
        QTest::newRow("two at 100 on 5000") << 2 << "100" << 5000.0 << "250.00";
    }
    void labourSplit()
    {
        QFETCH(int, labourers);
        QFETCH(QString, rate);
        QFETCH(double, quantity);
        QFETCH(QString, each);
        open();
        fillBill(QStringLiteral("Ram Traders"), quantity);
        FlexGrid* g = form->fgLoading_DSFOE;
        // One header row, the labourers, and one blank row at the end. For three labourers this is
        // 5 rows, of which 4 remain after the split.
        g->setRows(1 + labourers + 1); // a last row without a name is dropped
        for (int r = 1; r <= labourers; ++r) {
            g->setTextMatrix(r, 1, QStringLiteral("Labourer %1").arg(r));
            g->setTextMatrix(r, 2, rate);
        }
        // Works on the quantity of the bill filled above, so the bill has to be there before the
        // split.
        form->SplitLabourAmounts();
        QCOMPARE(g->rows(), 1 + labourers);
        for (int r = 1; r <= labourers; ++r) {
            // Column 3 receives the number of sharers and column 4 each one's amount; the name and
            // the rate in columns 1 and 2 are the input.
            QCOMPARE(g->textMatrix(r, 3), QString::number(labourers));
            QCOMPARE(g->textMatrix(r, 4), each);
        }
    }

    // A labourer picked in an empty row takes the company's rate; leaving the loading gang with
    // Enter on an empty name copies it to an untouched unloading gang.
    void labourDefaultsAndCopy()
    {
        // Stored before the form opens. It differs on purpose from the 150 on the gang's own
        // ledger, so the test can tell which of the two rates was used.
        env->exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('numFinishedBriksLoadingRate', "
                                 "'120')"));
        open();
        // The click opens the loading frame and leaves the box unticked: it serves as a button
        // here and not as a setting.
        QTest::mouseClick(form->chkLoadUnLoading, Qt::LeftButton);
        QVERIFY(form->FrameLoading->isVisible());
        QVERIFY(!form->chkLoadUnLoading->isChecked());
        FlexGrid* g = form->fgLoading_DSFOE;
        // The grid needs the focus and a current cell before Enter, since Enter opens the editor
        // over the current cell. The events are processed so that the editor is in place before
        // anything is typed.
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(1);
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        typeInto(form->strLoadingLabour_DSFOE, QStringLiteral("Gang Loaders"));
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("Gang Loaders"));
        // The company's 120 is taken, not the 150 held by the ledger of the same name.
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("120"));
        // The number of sharers is not filled in yet when the name is picked.
        QCOMPARE(g->textMatrix(1, 3), QStringLiteral("0"));
        // Now on the empty name of row 2: Enter leaves and copies.
        QVERIFY(g->rows() >= 2);
        // After the name the form may already have moved on to the next row with its editor open.
        // If it has not, the last row is opened by hand, so that the next step always starts on an
        // empty name.
        if (g->row() < 2 || !form->strLoadingLabour_DSFOE->isVisible()) {
            g->setRow(g->rows() - 1);
            QTest::keyClick(g, Qt::Key_Return);
            QApplication::processEvents();
        }
        typeInto(form->strLoadingLabour_DSFOE, QString());
        // The header and the one named labourer: the blank row in which Enter was pressed has been
        // dropped. The unloading grid has the same two rows after the copy.
        QCOMPARE(g->rows(), 2);
        QCOMPARE(form->fGUnloading_DSFOE->rows(), 2);
        QCOMPARE(form->fGUnloading_DSFOE->textMatrix(1, 1), QStringLiteral("Gang Loaders"));
        QCOMPARE(form->fGUnloading_DSFOE->textMatrix(1, 2), QStringLiteral("120"));
        QTest::mouseClick(form->cmdOkLoading, Qt::LeftButton);
        QVERIFY(!form->FrameLoading->isVisible());
    }

    // A modified bill leaves the buffer as a fresh build would.
    void modifiedBillKeepsTheBufferTrue()
    {
        // Stored before the buffer is built, so the buffer starts out with this bill's old
        // amounts, which the change has to take out again.
        env->addBill({ .no = 1, .party = QStringLiteral("Ram Traders"), .gross = 1000, .cash = 200 });
        CreateBuffers(QStringLiteral("TB"));
        open();
        form->FindKeyFieldOfMaster(1);
        // The first call opens the found bill for editing; the second one further down saves it.
        // Without the first, the edits would not be made in modify mode.
        form->cmdModify_Click();
        // 400 bricks make a gross of 2000 in place of 1000, and the short name moves the bill to
        // another ledger.
        fillBill(QStringLiteral("Sham"), 400);
        form->numCashReceived->setText(QStringLiteral("300"));
        form->strPaymentMode->setText(QStringLiteral("State Bank"));
        form->numDiscount->setText(QStringLiteral("50"));
        // The discount of 50 was written after fillBill had reckoned the totals, so they have to
        // be reckoned again before the save.
        form->CalculateBillTotals();
        form->cmdModify_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastMessage()));
        QCOMPARE(env->scalar(QStringLiteral("SELECT strLedgerName FROM InvoiceMaster")).toString(),
            QStringLiteral("Sham & Co"));
        // Taken before the rebuild, which would replace the very balances that are to be checked.
        const auto buffered = bufferSnapshot();
        CreateBuffers(QStringLiteral("TB"));
        QCOMPARE(buffered, bufferSnapshot());
    }

    // The party's open orders: an order filled by two bills is gone, back after a delete; the
    // pending quantity limits a line.
    void ordersOfTheParty()
    {
        env->exec(QStringLiteral("INSERT INTO OrderMaster (numOrderNo, datDate, strLedgerName) VALUES (5, "
                                 "'2024-05-01', 'Ram Traders'), (6, '2024-05-02', 'O''Brien & Sons')"));
        env->exec(
            QStringLiteral("INSERT INTO OrderDetail (numOrderNo, numSrNo, strItemName, numQuantity) VALUES (5, 1, "
                           "'Brick A', 10000), (6, 1, 'Brick A', 3000)"));
        // 6000 and 4000 together use up the 10000 of order 5. The order number sits on the bill's
        // head and the quantity on its line, so both tables are written.
        for (int no : { 1, 2 }) {
            env->addBill({ .no = no, .party = QStringLiteral("Ram Traders"), .gross = 100 });
            env->exec(QStringLiteral("UPDATE InvoiceMaster SET numOrderNo = 5 WHERE numSaleVoucherNo = ?"), { no });
            env->exec(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                     "numTotalQuantity) VALUES (?, 1, 'Brick A', ?)"),
                { no, no == 1 ? 6000 : 4000 });
        }
        open();
        // No party: refused.
        form->numOrderNo->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(lastMessage(), QStringLiteral("Select Party first."));
        typeInto(form->strLedgerName, QStringLiteral("Ram"));
        form->numOrderNo->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // The rows below the fixed ones hold the orders. With nothing open one blank row remains,
        // so the test looks at its text and not only at the row count.
        const int first = form->numOrderNo->fixedRows();
        QCOMPARE(form->numOrderNo->rows(), first + 1);
        QCOMPARE(form->numOrderNo->textMatrix(first, 0), QString());
        // A deleted bill gives its quantity back.
        env->exec(QStringLiteral("DELETE FROM InvoiceDetails WHERE numSaleVoucherNo = 2"));
        env->exec(QStringLiteral("DELETE FROM InvoiceMaster WHERE numSaleVoucherNo = 2"));
        // The list is loaded on entering the box, so the focus has to leave it and come back
        // before the change in the database can show.
        form->strLedgerName->setFocus(Qt::OtherFocusReason);
        form->numOrderNo->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(form->numOrderNo->textMatrix(first, 0), QStringLiteral("5"));
        QCOMPARE(form->numOrderNo->textMatrix(first, 1), QStringLiteral("4000"));
        // A party with an apostrophe lists its order like any other.
        typeInto(form->strLedgerName, QStringLiteral("O'Brien"));
        // The other party's own order 6 with its full 3000 must be listed; no bill has been made
        // against it.
        form->numOrderNo->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(form->numOrderNo->textMatrix(first, 0), QStringLiteral("6"));
        QCOMPARE(form->numOrderNo->textMatrix(first, 1), QStringLiteral("3000"));
        // The line's quantity is held to the pending quantity of its item.
        env->exec(
            QStringLiteral("INSERT INTO OrderMaster (numOrderNo, datDate, strLedgerName) VALUES (7, '2024-05-03', "
                           "'Ram Traders')"));
        env->exec(
            QStringLiteral("INSERT INTO OrderDetail (numOrderNo, numSrNo, strItemName, numQuantity) VALUES (7, 1, "
                           "'Tile B', 100)"));
        delete form;
        open();
        // The refusal at the start of the slot is still in the script's record, so new messages
        // are judged against this count.
        const int seen = int(script->shown().size());
        typeInto(form->strLedgerName, QStringLiteral("Ram"));
        form->numOrderNo->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        form->numOrderNo->setText(QStringLiteral("5"));
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("5"));
        form->fGrid_DSFOE->setFocus(Qt::OtherFocusReason); // leaving: the first order is not questioned
        QApplication::processEvents();
        // The form remembers the first order on leaving the box. It is this value that a later
        // change is compared with and put back to.
        QCOMPARE(form->FirstOrderNo, QStringLiteral("5"));
        QVERIFY2(script->shown().size() == seen, qPrintable(lastMessage()));
        // The handler takes its arguments by reference, so they must be variables. It reports a
        // refusal by setting the cancel flag.
        int row = 1, col = frmSaleVoucher::colActQty;
        bool cancel = false;
        QString text = QStringLiteral("5000");
        form->GI_AddText(row, col, text, cancel);
        QVERIFY(cancel);
        QCOMPARE(lastMessage(), QStringLiteral("Select Item."));
        form->fGrid_DSFOE->setTextMatrix(1, frmSaleVoucher::colItem, QStringLiteral("Brick A"));
        // Cleared before the next call, so that a refusal left over from the last one is not taken
        // for a new one.
        cancel = false;
        form->GI_AddText(row, col, text, cancel);
        QVERIFY(cancel);
        // 5000 is more than the 4000 still open, so it is refused.
        QCOMPARE(lastMessage(), QStringLiteral("Only 4000 items are pending in the selected order."));
        QCOMPARE(script->shown().last().title, QStringLiteral("Information!"));
        cancel = false;
        // Exactly the pending quantity is still allowed; the limit is reached but not passed.
        text = QStringLiteral("4000");
        form->GI_AddText(row, col, text, cancel);
        QVERIFY(!cancel);
        form->fGrid_DSFOE->setTextMatrix(1, frmSaleVoucher::colItem, QStringLiteral("Tile B"));
        form->GI_AddText(row, col, text, cancel);
        QVERIFY(cancel);
        QCOMPARE(lastMessage(), QStringLiteral("Selected Item not found in the Order."));
        // Changing the order asks; No puts the first one back.
        typeText(form->numOrderNo, QStringLiteral("7"));
        // Queued before the focus moves, because leaving the box is what brings up the question.
        script->answer(vbNo);
        form->fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QVERIFY(lastMessage().startsWith(QStringLiteral("If you change order no then entire entry")));
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm!"));
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("5"));
    }

    // The pick-up dialog: the earlier rows come back, OK replaces only that item's rows, Esc
    // twice changes nothing.
    void chakkaPickUp()
    {
        // Must be on before the form opens and before the quantity cell is entered.
        blnUseChakka = true;
        env->exec(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) VALUES "
                                 "('Brick A', 'C1', 3000), ('Brick A', 'C2', 4000), ('Tile B', 'T1', 500)"));
        env->exec(QStringLiteral("INSERT INTO Invoice_Chakka_Details (numSaleVoucherNo, strItemName, strChakkaNo, "
                                 "numQuantity, numRoraWaste) VALUES (99, 'Brick A', 'C1', 1000, 50)"));
        // Opening stock 3000, less 1000 sold and 50 wasted, leaves 1950. The query names a stored
        // query of the catalog, which is expanded to plain SQL before it is run.
        QCOMPARE(env->scalar(db::QueryCatalog::expand(QStringLiteral("SELECT numBalance FROM ChakkaWiseStock WHERE "
                                                                     "strItemName = 'Brick A' AND strChakkaNo = 'C1'"))
                                 .sql)
                     .toDouble(),
            1950.0);
        open();
        typeInto(form->strLedgerName, QStringLiteral("Ram"));
        FlexGrid* g = form->fGrid_DSFOE;
        g->setTextMatrix(1, frmSaleVoucher::colItem, QStringLiteral("Brick A"));
        g->setTextMatrix(1, frmSaleVoucher::colItemType, QStringLiteral("Brik"));
        // A header and two rows: an older pick for Brick A, which OK must replace, and one for
        // Tile B, which must survive.
        form->fgChakkaDet->setRows(3);
        const QStringList tile { "Tile B", "T1", "200", "0" };
        const QStringList old { "Brick A", "C9", "10", "0" };
        for (int c = 0; c < 4; ++c) {
            form->fgChakkaDet->setTextMatrix(1, c, old[c]);
            form->fgChakkaDet->setTextMatrix(2, c, tile[c]);
        }
        QStringList seen;
        // Drive the modal dialog from inside its own event loop.
        auto drive = [&](std::function<void(frmChakkaInput*)> f) {
            // Started before the key press that opens the dialog, as the key press does not return
            // while the dialog runs. The step function is copied into the timer because it fires
            // after this helper has returned. If no dialog is up, the check fails, nothing is
            // added to the list of titles, and the waiting comparison in the slot fails too.
            QTimer::singleShot(50, [&seen, f] {
                auto* d = qobject_cast<frmChakkaInput*>(QApplication::activeModalWidget());
                QVERIFY(d);
                seen << d->windowTitle();
                f(d);
            });
        };
        drive([](frmChakkaInput* d) {
            // The row already on the bill for this item is shown again, and the other item's row
            // is not.
            QCOMPARE(d->fgChakkaInput_DSFOE->textMatrix(1, 0), QStringLiteral("C9"));
            const int first = d->strChakkaNo_DSFOE->fixedRows();
            QCOMPARE(d->strChakkaNo_DSFOE->textMatrix(first + 1, 0), QStringLiteral("C2"));
            // The chakka list shows the stock worked out above, so the user sees what is left
            // after earlier sales and waste.
            QCOMPARE(d->strChakkaNo_DSFOE->textMatrix(first, 1), QStringLiteral("1950"));
            d->setRows({ { "C1", "1500", "20" }, { "C2", "2500", "0" } });
            // 1500 and 2500 make 4000; waste is totalled apart and is not part of the quantity.
            QCOMPARE(d->numChakkaWiseTotalQty->text(), QStringLiteral("4000"));
            QCOMPARE(d->numTotalWaste->text(), QStringLiteral("20"));
            const QString dir = testsupport::sourcePath(QStringLiteral("docs/screens"));
            // A picture is written only when the environment variable is set and the folder can be
            // made; an ordinary run leaves the source tree untouched.
            if (qEnvironmentVariableIsSet("TEJORA_SCREENS") && QDir().mkpath(dir))
                d->grab().save(dir + QStringLiteral("/frmChakkaInput.png"));
            QTest::mouseClick(d->cmdChakkaInputOK, Qt::LeftButton);
        });
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(frmSaleVoucher::colActQty);
        // Called directly after the cell is set, so that the form's handling of the cell is sure
        // to have run before Enter.
        form->fGrid_DSFOE_EnterCell();
        QTest::keyClick(g, Qt::Key_Return);
        // Waits for the title to be recorded, as the proof that the dialog opened and its steps
        // ran.
        QTRY_COMPARE(seen.size(), 1);
        QCOMPARE(seen.first(), QStringLiteral("Brick A"));
        // The quantity on the line is the dialog's total and not something typed.
        QTRY_COMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colActQty)), 4000.0);
        // Writes every chakka row below the header as one text, so that content and order are
        // compared together.
        auto chakkaRows = [this] {
            QStringList out;
            for (int r = 1; r < form->fgChakkaDet->rows(); ++r)
                out << QStringList { form->fgChakkaDet->textMatrix(r, 0), form->fgChakkaDet->textMatrix(r, 1),
                    form->fgChakkaDet->textMatrix(r, 2), form->fgChakkaDet->textMatrix(r, 3) }
                           .join(QLatin1Char('|'));
            return out;
        };
        // The tile row is kept and now comes first; the old C9 row is gone and the two new rows
        // are added behind.
        QCOMPARE(chakkaRows(), QStringList({ "Tile B|T1|200|0", "Brick A|C1|1500|20", "Brick A|C2|2500|0" }));

        // Reopened: the rows picked before; Esc on an open editor, Esc again: nothing changes.
        drive([](frmChakkaInput* d) {
            QCOMPARE(d->rows().size(), 2);
            QCOMPARE(d->fgChakkaInput_DSFOE->textMatrix(2, 1), QStringLiteral("2500"));
            d->fgChakkaInput_DSFOE->setFocus(Qt::OtherFocusReason);
            d->fgChakkaInput_DSFOE->setRow(1);
            d->fgChakkaInput_DSFOE->setCol(1);
            // Opens a cell editor inside the dialog, so that the first Esc has something to close.
            QTest::keyClick(d->fgChakkaInput_DSFOE, Qt::Key_Return);
            QApplication::processEvents();
            QVERIFY(d->GI->IC_R_Visible);
            // The first Esc closes the editor alone and leaves the dialog up; the second, sent to
            // whatever then has the focus, closes the dialog.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!d->GI->IC_R_Visible);
            QVERIFY(d->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        });
        // The form has to be the active window again, with no editor open, or the Enter below
        // would not reach the grid cell.
        form->GI->HideControls();
        qApp->setActiveWindow(form);
        QVERIFY(QTest::qWaitForWindowActive(form));
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(frmSaleVoucher::colActQty);
        form->fGrid_DSFOE_EnterCell();
        QTest::keyClick(g, Qt::Key_Return);
        QTRY_COMPARE(seen.size(), 2);
        // Nothing is expected to change, so there is no value to wait for. The pause gives a late
        // change time to show itself before the comparison.
        QTest::qWait(100);
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colActQty)), 4000.0);
        QCOMPARE(chakkaRows(), QStringList({ "Tile B|T1|200|0", "Brick A|C1|1500|20", "Brick A|C2|2500|0" }));
    }

    // With loaded quantity and breakage shown, Act Qty is their difference and labour is
    // reckoned on the loaded quantity.
    void loadedQuantityAndBreakage()
    {
        // Read when the form loads, so it is stored before open().
        env->exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('chkShowBreakageAndLoadedQty', "
                                 "'1')"));
        open();
        QVERIFY(form->chkShowBreakageAndLoadedQty->isChecked());
        typeInto(form->strLedgerName, QStringLiteral("Ram"));
        FlexGrid* g = form->fGrid_DSFOE;
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(frmSaleVoucher::colItem);
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        typeInto(form->strItemName_DSFOE, QStringLiteral("BA"));
        // Each Enter moves on to the next cell the user has to fill: from the item to the loaded
        // quantity, to the breakage, and then past Act Qty to the rate.
        QCOMPARE(g->col(), int(frmSaleVoucher::colLoaded));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("1000"));
        QCOMPARE(g->col(), int(frmSaleVoucher::colBreakage));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("50"));
        // 1000 loaded less 50 broken gives 950, worked out by the form.
        QCOMPARE(vb::val(g->textMatrix(1, frmSaleVoucher::colActQty)), 950.0);
        QCOMPARE(g->col(), int(frmSaleVoucher::colRate));
        form->numLoadingRate->setText(QStringLiteral("100"));
        form->CalculateBillTotals();
        // 100 per thousand on the 1000 loaded is 100.00; on the 950 delivered it would be 95.00.
        // The bill's total quantity still counts the 950.
        QCOMPARE(form->numLoadingLabourAmt->text(), QStringLiteral("100.00"));
        QCOMPARE(vb::val(form->numTotalQuantity->text()), 950.0);
    }

    // Without chakka-wise stock, or on a line of another type, nothing opens the dialog.
    void noDialogWithoutChakkas()
    {
        open();
        FlexGrid* g = form->fGrid_DSFOE;
        g->setTextMatrix(1, frmSaleVoucher::colItem, QStringLiteral("Brick A"));
        g->setTextMatrix(1, frmSaleVoucher::colItemType, QStringLiteral("Brik"));
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(frmSaleVoucher::colActQty);
        form->fGrid_DSFOE_EnterCell();
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        // The key press has returned, so a dialog that had been opened would have held the test up
        // or would still be active here.
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(form->nedoGrdSrc_DSFOE->isVisible());
    }

    // The party's last rate is proposed on the Rate cell of a new bill.
    void lastRateOfTheParty()
    {
        // Two bills to the same party for the same item at different rates: the later bill's 4800
        // has to win over 4500.
        env->addBill({ .no = 1, .party = QStringLiteral("Ram Traders"), .gross = 100 });
        env->addBill({ .no = 2, .party = QStringLiteral("Ram Traders"), .gross = 100 });
        env->exec(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, numRate) VALUES "
                                 "(1, 1, 'Brick A', 4500), (2, 1, 'Brick A', 4800)"));
        open();
        typeInto(form->strLedgerName, QStringLiteral("Ram"));
        double rate = 0;
        // Returns whether a rate was found and writes it through the pointer. For an item the
        // party never bought it returns false, so the rate may only be used after a true result.
        QVERIFY(form->lastRate(QStringLiteral("Ram Traders"), QStringLiteral("Brick A"), &rate));
        QCOMPARE(rate, 4800.0);
        QVERIFY(!form->lastRate(QStringLiteral("Ram Traders"), QStringLiteral("Tile B"), &rate));
        FlexGrid* g = form->fGrid_DSFOE;
        g->setTextMatrix(1, frmSaleVoucher::colItem, QStringLiteral("Brick A"));
        // The cell already holds 5000, so 4800 in the editor can only have come from the party's
        // last bill.
        g->setTextMatrix(1, frmSaleVoucher::colRate, QStringLiteral("5000"));
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(frmSaleVoucher::colRate);
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(vb::val(form->nedoGrdSrc_DSFOE->text()), 4800.0);
    }

    // The party's details and previous balance; a vehicle's last reading.
    void partyAndVehicleLookUps()
    {
        env->exec(
            QStringLiteral("UPDATE Ac_LedgerMaster SET strAddress = 'GT Road' WHERE strLedgerName = 'Ram Traders'"));
        // Three cases: an own vehicle with readings and a driver, an own vehicle with only an
        // opening reading, and a hired one.
        env->exec(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, chkThisVehicleisHired, "
                                 "strDriverName, numOpeningReading) VALUES ('PB10 1', 'OWN', 0, 'Raju Driver', 900), "
                                 "('PB10 2', 'NEW', 0, NULL, 700), ('HR 5', 'HIRED', 1, NULL, 0)"));
        env->exec(QStringLiteral("INSERT INTO HourBaseVehicleDetail (numVoucherNo, strVehicle, numNewReading) VALUES "
                                 "(1, 'PB10 1', 15000), (2, 'PB10 1', 15230)"));
        env->exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('chkShowVehicleNo', '1'), "
                                 "('chkShowDriverName', '1')"));
        // Built after the ledgers are ready and before the form opens; the previous balance shown
        // for the party comes from these balances.
        CreateBuffers(QStringLiteral("TB"));
        open();
        typeInto(form->strLedgerName, QStringLiteral("Ram"));
        QCOMPARE(form->strPartyName->text(), QStringLiteral("Ram Traders"));
        QCOMPARE(form->strPartyAddress->text(), QStringLiteral("GT Road"));
        QCOMPARE(form->strCity->text(), QStringLiteral("Ludhiana"));
        QCOMPARE(form->strContactNos->text(), QStringLiteral("98140 11111"));
        QCOMPARE(form->lblStatus->text(), QStringLiteral("Previous Balance: 1000.00 Dr"));
        // The newer voucher's 15230 is taken, neither the older 15000 nor the opening 900.
        QCOMPARE(form->LastMeterReading(QStringLiteral("PB10 1")), 15230);
        // -1 means that no reading has been entered. The form then falls back on the opening
        // reading, which is why 700 appears for this vehicle below.
        QCOMPARE(form->LastMeterReading(QStringLiteral("PB10 2")), -1);
        typeInto(form->strVehicleNumber, QStringLiteral("OWN"));
        // The vehicle's details are looked up when its box is left, so the focus is moved to
        // another box and the events are processed before anything is checked.
        form->numGrossAmount->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QVERIFY(form->numOldReading->isVisibleTo(form));
        QCOMPARE(vb::val(form->numOldReading->text()), 15230.0);
        // Shown, not typed.
        QVERIFY(!form->numOldReading->isEnabled());
        // The driver comes with the vehicle, and the rate of 300 in turn from the driver's ledger.
        QCOMPARE(form->strDriverName->text(), QStringLiteral("Raju Driver"));
        QCOMPARE(vb::val(form->numDrvrLbrRate->text()), 300.0);
        typeInto(form->strVehicleNumber, QStringLiteral("NEW"));
        form->numGrossAmount->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(vb::val(form->numOldReading->text()), 700.0);
        typeInto(form->strVehicleNumber, QStringLiteral("HIRED"));
        form->numGrossAmount->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // No meter is kept for a hired vehicle, so the box is hidden and not merely emptied.
        QVERIFY(!form->numOldReading->isVisibleTo(form));
        // A contractor's rate comes from its list.
        typeInto(form->strLoadingBy, QStringLiteral("Gang"));
        form->numGrossAmount->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(vb::val(form->numLoadingRate->text()), 150.0);
    }

    // Options: loading writes nothing; a click writes "1" or "0"; lists only with OK.
    void optionsKeptByControlName()
    {
        // Counts the stored options. Comparing the count before and after loading shows that
        // opening the form adds none.
        auto defs = [this] { return env->scalar(QStringLiteral("SELECT count(*) FROM Defs")).toInt(); };
        const int before = defs();
        open();
        QCOMPARE(defs(), before);
        // The state of a fresh company: options closed, optional boxes hidden, the automatic bill
        // number shown.
        QVERIFY(!form->frameOptions->isVisible());
        QVERIFY(!form->strPartyAddress->isVisibleTo(form));
        QVERIFY(!form->strVehicleNumber->isVisibleTo(form));
        QVERIFY(form->numSaleVoucherNo->isVisibleTo(form));
        QVERIFY(!form->CmbPartyDetail->isVisibleTo(form->frameOptions));
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        QVERIFY(form->frameOptions->isVisible());
        QCOMPARE(form->cmdOptions->text(), QStringLiteral("Options <<"));
        // Reads an option by the control's name; an option never stored comes back as an empty
        // string.
        auto stored = [](const char* key) { return GetOption(QString::fromLatin1(key), true); };
        tick(form->chkShowPartyAddress);
        QVERIFY2(form->chkShowPartyAddress->isChecked(),
            qPrintable(QString::number(form->chkShowPartyAddress->isVisible())));
        QCOMPARE(stored("chkShowPartyAddress"), QStringLiteral("1"));
        QVERIFY(form->strPartyAddress->isVisibleTo(form));
        // The keyboard must store the setting just as the mouse does, and turning it off writes
        // "0" and does not remove the entry.
        form->chkShowVehicleNo->setFocus();
        QTest::keyClick(form->chkShowVehicleNo, Qt::Key_Space);
        QCOMPARE(stored("chkShowVehicleNo"), QStringLiteral("1"));
        QVERIFY(form->strVehicleNumber->isVisibleTo(form));
        QTest::keyClick(form->chkShowVehicleNo, Qt::Key_Space);
        QCOMPARE(stored("chkShowVehicleNo"), QStringLiteral("0"));
        // With manual billing the typed bill number takes the place of the automatic one, and the
        // shared caption changes with it.
        tick(form->chkMannualBilling);
        QVERIFY(form->strBillNo->isVisibleTo(form));
        QVERIFY(!form->numSaleVoucherNo->isVisibleTo(form));
        QCOMPARE(form->lblCaption(0)->text(), QStringLiteral("&0 Bill No *"));
        // A format chosen and left with "Options <<" holds until the next load.
        form->CmbPrintFormat->setCurrentIndex(2);
        // The party detail list belongs to this print format and was hidden while the first format
        // was chosen.
        QVERIFY(form->CmbPartyDetail->isVisibleTo(form->frameOptions));
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        QCOMPARE(form->cmdOptions->text(), QStringLiteral("Options >>"));
        QCOMPARE(form->CmbPrintFormat->currentIndex(), 2);
        // Nothing stored yet, although the list still shows the choice in this form.
        QCOMPARE(stored("CmbPrintFormat"), QString());
        // The new form shows what was really stored: the ticked boxes are back, while the print
        // format has returned to the first entry.
        delete form;
        open();
        QCOMPARE(form->CmbPrintFormat->currentIndex(), 0);
        QVERIFY(form->strPartyAddress->isVisibleTo(form));
        QVERIFY(form->strBillNo->isVisibleTo(form));
        // With OK it is stored.
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        form->CmbPrintFormat->setCurrentIndex(2);
        QTest::mouseClick(form->cmdOptionsOK, Qt::LeftButton);
        // The list's position is stored, not its text, so reordering the formats would change what
        // a saved setting means.
        QCOMPARE(stored("CmbPrintFormat"), QStringLiteral("2"));
        QCOMPARE(form->cmdOptions->text(), QStringLiteral("Options >>"));
        // The screenshot of the options frame.
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        const QString dir = testsupport::sourcePath(QStringLiteral("docs/screens"));
        if (qEnvironmentVariableIsSet("TEJORA_SCREENS") && QDir().mkpath(dir))
            form->grab().save(dir + QStringLiteral("/frmSaleVoucher_options.png"));
    }

    // Esc hides an open options frame first, wherever the focus is; it asks nothing.
    void escapeHidesTheOptionsFirst()
    {
        open();
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        QVERIFY(form->frameOptions->isVisible());
        // The key is sent to the edit box inside the date control, away from the options frame, so
        // the form itself has to catch it.
        QLineEdit* date = testsupport::boxOf(form->datDate);
        date->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(date, Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!form->frameOptions->isVisible());
        // No question may come up and the form must stay open: this Esc is used up by the frame.
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QVERIFY(form->isVisible());
    }

    // Payment mode: a chosen bank stays when the cash box is left; no cash empties it.
    void paymentModeAndSmsText()
    {
        open();
        // The cash and payment boxes are in the summary, which has to be open before they can be
        // typed in.
        tick(form->chkDetail);
        typeInto(form->numCashReceived, QStringLiteral("500"));
        form->numDiscount->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // Leaving the cash box with an amount and no mode sets the mode to Cash, for which no
        // cheque details are shown.
        QCOMPARE(form->strPaymentMode->text(), QStringLiteral("Cash"));
        QVERIFY(!form->FrmChequeDetail->isVisibleTo(form));
        typeInto(form->strPaymentMode, QStringLiteral("State Bank"));
        QVERIFY(form->FrmChequeDetail->isVisibleTo(form));
        form->strChequeNo->setText(QStringLiteral("123456"));
        // Passing through the cash box once more, with the 500 unchanged, sets the mode back to
        // Cash and empties the cheque number that went with the bank.
        form->numCashReceived->setFocus(Qt::OtherFocusReason);
        form->numDiscount->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(form->strPaymentMode->text(), QStringLiteral("Cash"));
        QCOMPARE(form->strChequeNo->text(), QString());
        typeInto(form->numCashReceived, QStringLiteral("0"));
        form->numDiscount->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // With 0 received there is no payment, so there is no payment mode either.
        QCOMPARE(form->strPaymentMode->text(), QString());
        // The SMS text is stored on leaving its box.
        form->strSMSMessage->setEnabled(true);
        form->frameOptions->show();
        form->strSMSMessage->setFocus(Qt::OtherFocusReason);
        form->strSMSMessage->setPlainText(QStringLiteral("Thank you"));
        form->numDiscount->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QCOMPARE(GetOption(QStringLiteral("strSMSMessage"), true), QStringLiteral("Thank you"));
    }

    void filter_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<int>("shown"); // bill shown; 0: refused
        // The number at the front is used and the letters after it are dropped, so "12abc" finds
        // bill 12.
        QTest::newRow("Bill No 12abc") << "Bill No"
                                       << "12abc" << 12;
        // The date is entered as day, month and year with slashes and must match bill 13, which is
        // stored under 31 December 2010.
        QTest::newRow("Date 31/12/2010") << "Date"
                                         << "31/12/2010" << 13;
        // A star and an apostrophe are refused as criteria before any search, so the form shows no
        // bill afterwards.
        QTest::newRow("star") << "Party Name"
                              << "*" << 0;
        QTest::newRow("apostrophe") << "Party Name"
                                    << "O'Brien" << 0;
        // Part of the name is enough: "Sham" finds "Sham & Co".
        QTest::newRow("Party Name contains") << "Party Name"
                                             << "Sham" << 13;
    }
    void filter()
    {
        QFETCH(QString, field);
        QFETCH(QString, criterion);
        QFETCH(int, shown);
        env->addBill({ .no = 12, .party = QStringLiteral("Ram Traders"), .gross = 100 });
        env->addBill({ .no = 13, .party = QStringLiteral("Sham & Co"), .gross = 100, .date = QDate(2010, 12, 31) });
        open();
        // The number of fields offered; adding or removing a searchable field means changing it
        // here.
        QCOMPARE(form->lstSearch->count(), 24);
        form->lstSearch->setCurrentIndex(form->lstSearch->findText(field));
        form->txtSearchCriteria->setText(criterion);
        form->cmdApplyFilter_Click();
        if (shown == 0) {
            QCOMPARE(lastMessage(), QStringLiteral("Invalid Search Criteria."));
            QVERIFY(!form->recordShown());
        } else {
            QVERIFY2(script->shown().isEmpty(), qPrintable(lastMessage()));
            QCOMPARE(form->numSaleVoucherNo->text(), QString::number(shown));
        }
    }

    // The comma must be passed over and not end the number: read only up to it, "1,234" would ask
    // for bill 1.
    void findWithThousands()
    {
        env->addBill({ .no = 1234, .party = QStringLiteral("Ram Traders"), .gross = 100 });
        open();
        // Queued first, since the input box opens inside the call that follows.
        script->answerInput(QStringLiteral("1,234"));
        form->cmdFindKeyFieldOfMaster_Click();
        QVERIFY2(form->recordShown(), qPrintable(lastMessage()));
        QCOMPARE(vb::val(form->numSaleVoucherNo->text()), 1234.0);
    }

    // A bill against an order: only the order's items, at the order's committed rate; a rate
    // typed there is refused with the order's message; an order billed in full takes nothing.
    void againstAnOrder()
    {
        env->exec(QStringLiteral("INSERT INTO OrderMaster (numOrderNo, datDate, strLedgerName) VALUES (5, "
                                 "'2024-05-01', 'Ram Traders'), (8, '2024-05-02', 'Ram Traders')"));
        env->exec(
            QStringLiteral("INSERT INTO OrderDetail (numOrderNo, numSrNo, strItemName, numQuantity, "
                           "numCommittedRate) VALUES (5, 1, 'Brick A', 10000, 4500), (8, 1, 'Tile B', 300, 7000)"));
        env->addBill({ .no = 1, .party = QStringLiteral("Ram Traders"), .gross = 100 });
        // Only bill 1 exists, so the update without a condition ties just that bill to order 8.
        env->exec(QStringLiteral("UPDATE InvoiceMaster SET numOrderNo = 8"));
        env->exec(QStringLiteral("INSERT INTO InvoiceDetails (numSaleVoucherNo, numSrNo, strItemName, "
                                 "numTotalQuantity) VALUES (1, 1, 'Tile B', 300)"));
        open();
        typeInto(form->strLedgerName, QStringLiteral("Ram"));
        form->numOrderNo->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        form->numOrderNo->setText(QStringLiteral("5"));
        FlexGrid* g = form->fGrid_DSFOE;
        g->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // Messages are counted from here, so that a message while the item is picked shows up as a
        // difference.
        const int seen = int(script->shown().size());
        // The item through its editor, by its nick name: the committed rate, not the master's 5000.
        g->setRow(1);
        g->setCol(frmSaleVoucher::colItem);
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        typeInto(form->strItemName_DSFOE, QStringLiteral("BA"));
        QVERIFY2(script->shown().size() == seen, qPrintable(lastMessage()));
        QCOMPARE(g->textMatrix(1, frmSaleVoucher::colItem), QStringLiteral("Brick A"));
        QCOMPARE(g->textMatrix(1, frmSaleVoucher::colRate), QStringLiteral("4500.00"));
        // An item the order does not hold is refused.
        form->GI->HideControls();
        g->setRows(3);
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(2);
        g->setCol(frmSaleVoucher::colItem);
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        typeInto(form->strItemName_DSFOE, QStringLiteral("TB"));
        QCOMPARE(lastMessage(), QStringLiteral("Selected Item not found in the Order."));
        QCOMPARE(script->shown().last().icon, int(vbInformation));
        // The cell stays empty: a refused item is not written to the line.
        QCOMPARE(g->textMatrix(2, frmSaleVoucher::colItem), QString());
        // The rate of a line against an order is the order's.
        form->GI->HideControls();
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(frmSaleVoucher::colRate);
        // Runs the form's entry into the rate cell, after which the editor opens locked for a line
        // against an order.
        form->fGrid_DSFOE_EnterCell();
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(form->nedoGrdSrc_DSFOE->isVisible());
        QVERIFY(form->nedoGrdSrc_DSFOE->locked());
        // The key goes to the widget with the focus, as a user's would. The locked editor answers
        // with the message and the 4500.00 stays.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QCOMPARE(lastMessage(),
            QStringLiteral("In case Sale is against Order then item rate and amount cannot be changed."));
        QCOMPARE(script->shown().last().title, QStringLiteral("Information!"));
        QCOMPARE(g->textMatrix(1, frmSaleVoucher::colRate), QStringLiteral("4500.00"));
        // Order 8 is billed in full: no cell takes a value.
        form->GI->HideControls();
        delete form;
        open();
        typeInto(form->strLedgerName, QStringLiteral("Ram"));
        form->numOrderNo->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // Chosen while it was pending; billed in full elsewhere since.
        form->numOrderNo->setLimitToList(false);
        form->numOrderNo->setText(QStringLiteral("8"));
        QCOMPARE(form->numOrderNo->text(), QStringLiteral("8"));
        // Both an item and a quantity are tried, as each passes through the same handler and must
        // be refused with the same message.
        for (int col : { int(frmSaleVoucher::colItem), int(frmSaleVoucher::colActQty) }) {
            int row = 1;
            bool cancel = false;
            QString text = col == frmSaleVoucher::colItem ? QStringLiteral("Tile B") : QStringLiteral("10");
            form->GI_AddText(row, col, text, cancel);
            QVERIFY(cancel);
            QCOMPARE(lastMessage(), QStringLiteral("No items pending against selected order."));
            QCOMPARE(script->shown().last().title, QStringLiteral("Information!"));
        }
    }

    // The chakka rows follow the bill's lines through every edit: after each save they hold each
    // brick or tile line's item and quantity, and nothing else.
    void chakkaRowsFollowTheLines()
    {
        blnUseChakka = true;
        // A second brick item, so that the tile line can be changed to something that also needs
        // chakkas.
        env->exec(QStringLiteral(
            "INSERT INTO FinishedItems_Master (strItemName, strCategory, numSaleRate, numSaleRatePerUnits, strUoM, "
            "strNickName) VALUES ('Brick C', 'Brik', 4000, 1000, 'Nos', 'BC')"));
        env->exec(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) VALUES "
                                 "('Brick A', 'C1', 3000), ('Brick A', 'C2', 4000), ('Tile B', 'T1', 500), "
                                 "('Brick C', 'K1', 2000)"));
        open();
        typeInto(form->strLedgerName, QStringLiteral("Ram"));
        form->strCity->setText(QStringLiteral("LDH"));
        FlexGrid* g = form->fGrid_DSFOE;
        g->setRows(3);
        // The item of a line through its editor; the quantity comes from the chakka dialog.
        auto pick = [&](int row, const QString& nick, const QList<QStringList>& chakkas, double total) {
            // An editor left open on another cell would take the keys meant for this line, so it
            // is closed both before and after the pick.
            form->GI->HideControls();
            g->setFocus(Qt::OtherFocusReason);
            g->setRow(row);
            g->setCol(frmSaleVoucher::colItem);
            form->fGrid_DSFOE_EnterCell();
            QTest::keyClick(g, Qt::Key_Return);
            QApplication::processEvents();
            // Fills the dialog and presses OK once it is up. It is started ahead of the action
            // that may open the dialog, because that action blocks while the dialog runs.
            auto answer = [chakkas] {
                QTimer::singleShot(50, [chakkas] {
                    // The dialog may not have opened on this way in, and then the timer does
                    // nothing; the second attempt below covers that case.
                    if (auto* d = qobject_cast<frmChakkaInput*>(QApplication::activeModalWidget())) {
                        d->setRows(chakkas);
                        QTest::mouseClick(d->cmdChakkaInputOK, Qt::LeftButton);
                    }
                });
            };
            answer();
            typeInto(form->strItemName_DSFOE, nick);
            // Where the dialog did not open on entering the quantity, the first key typed opens it.
            if (vb::val(g->textMatrix(row, frmSaleVoucher::colActQty)) != total
                && form->nedoGrdSrc_DSFOE->isVisible()) {
                answer();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_1);
            }
            QTRY_COMPARE(vb::val(g->textMatrix(row, frmSaleVoucher::colActQty)), total);
            form->GI->HideControls();
        };
        // Item and quantity of the stored chakka rows and of the stored brick and tile lines.
        auto stored = [this](const char* sql) {
            QStringList out;
            // The second column goes through cstr, so a quantity reads as "5000" whether the
            // database returns it as a whole or a real number.
            for (const QVariantList& r : env->check.rows(QString::fromLatin1(sql)))
                out << r[0].toString() + QLatin1Char('|') + vb::cstr(r[1]);
            return out;
        };
        auto matches = [&] {
            // The chakkas are summed per item while the lines are not, so the comparison holds as
            // long as an item stands on one line of the bill only.
            const QStringList chakkas = stored("SELECT strItemName, sum(numQuantity) FROM Invoice_Chakka_Details "
                                               "GROUP BY strItemName ORDER BY strItemName");
            const QStringList lines = stored("SELECT strItemName, numTotalQuantity FROM InvoiceDetails WHERE "
                                             "strItemType_DontUse IN ('Brik', 'Tile') ORDER BY strItemName");
            // A failure leaves only this helper, so the slot asks after each call whether the test
            // has failed and stops there.
            QCOMPARE(chakkas, lines);
        };
        auto saveShown = [&](QPushButton* button) {
            QTest::mouseClick(button, Qt::LeftButton);
            // Demands that no message has been shown since the slot began, so this helper serves
            // only for the saves before the first expected message.
            QVERIFY2(script->shown().isEmpty(), qPrintable(lastMessage()));
        };
        // A row whose rora waste is left empty is taken with no waste.
        pick(1, QStringLiteral("BA"), { { "C1", "3000", "50" }, { "C2", "2000", "" } }, 5000);
        pick(2, QStringLiteral("TB"), { { "T1", "400", "0" } }, 400);
        saveShown(form->cmdSave);
        QCOMPARE(stored("SELECT strChakkaNo, numRoraWaste FROM Invoice_Chakka_Details ORDER BY strChakkaNo"),
            QStringList({ "C1|50", "C2|0", "T1|0" }));
        matches();
        if (QTest::currentTestFailed())
            return;

        // The tile line is given another item: the tile's chakkas go with it.
        form->FindKeyFieldOfMaster(1);
        // The first click opens the bill for editing and the click in saveShown stores it.
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        pick(2, QStringLiteral("BC"), { { "K1", "400", "0" } }, 400);
        saveShown(form->cmdModify);
        QCOMPARE(stored("SELECT strItemName, numTotalQuantity FROM InvoiceDetails ORDER BY numSrNo"),
            QStringList({ "Brick A|5000", "Brick C|400" }));
        matches();
        if (QTest::currentTestFailed())
            return;

        // The line loses its item and is dropped at the question: its chakkas go with it.
        form->FindKeyFieldOfMaster(1);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        // Only the item is taken out; type, quantity and amount stay, which makes the row
        // incomplete and not blank.
        g->setTextMatrix(2, frmSaleVoucher::colItem, QString());
        // Answers the question about the incomplete row; Yes drops it.
        script->answer(vbYes);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QCOMPARE(script->shown().size(), 1);
        QVERIFY(lastMessage().startsWith(QStringLiteral("Row 2 is incomplete")));
        // Only the brick line is left, so any chakka row of Brick C still stored would show in the
        // comparison that follows.
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM InvoiceDetails")).toInt(), 1);
        matches();
        if (QTest::currentTestFailed())
            return;

        // A quantity that is not what its chakkas hold is refused; nothing changes.
        form->FindKeyFieldOfMaster(1);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        // The cell is written past the dialog, so the chakkas still hold 3000 and 2000, together
        // 5000, against a line of 6000.
        g->setTextMatrix(1, frmSaleVoucher::colActQty, QStringLiteral("6000"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QCOMPARE(
            lastMessage(), QStringLiteral("The chakkas of Brick A hold 5000, its line 6000. Pick its chakkas again."));
        // The grid is left on the quantity, the cell the user has to enter to pick the chakkas
        // again.
        QCOMPARE(g->col(), int(frmSaleVoucher::colActQty));
        matches();
    }

    // Another user changed a bill before the clerk found it here: it shows as stored, and the
    // first Modify saves.
    void changedElsewhereBeforeShownSaves()
    {
        open();
        fillBill();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastMessage()));
        env->exec(QStringLiteral("UPDATE InvoiceMaster SET strPartyAddress = 'Theirs' WHERE numSaleVoucherNo = 1"));
        // Answers the box in which the bill number to find is asked.
        script->answerInput(QStringLiteral("1"));
        QTest::mouseClick(form->cmdFindKeyFieldOfMaster, Qt::LeftButton);
        QCOMPARE(form->strPartyAddress->text(), QStringLiteral("Theirs"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        typeText(form->strContactNos, QStringLiteral("98140 22222"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastMessage()));
        // Both changes are there: the address from the other user and the contact number typed
        // here.
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT strPartyAddress || '|' || strContactNos FROM InvoiceMaster")).toString(),
            QStringLiteral("Theirs|98140 22222"));
    }

    // A gross amount typed after the lines stands at the save, and the net amount follows it.
    void typedGrossAmountStands()
    {
        open();
        fillBill(QStringLiteral("Ram Traders"), 5000);
        QCOMPARE(vb::val(form->numGrossAmount->text()), 25000.0);
        typeInto(form->numGrossAmount, QStringLiteral("24000"));
        form->numDiscount->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // Without discount or tax the net amount equals the gross amount typed.
        QCOMPARE(vb::val(form->numNetAmount->text()), 24000.0);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastMessage()));
        const auto bill = env->check.rows(QStringLiteral("SELECT numGrossAmount, numNetAmount FROM InvoiceMaster"));
        QCOMPARE(bill.size(), 1);
        QCOMPARE(bill[0][0].toDouble(), 24000.0);
        QCOMPARE(bill[0][1].toDouble(), 24000.0);
    }

    // The reminder date of a credit bill is stored and brings the bill to the payment reminder;
    // a bank or cash party has none.
    void payReminderReachesTheView()
    {
        // The payment reminder is opened by name further down, which works only after the sales
        // windows have been registered.
        WindowRow::registerForms(salesWindows());
        open();
        auto* reminder = form->findChild<Nedo*>(QStringLiteral("datPayReminder"));
        QVERIFY(reminder);
        // The reminder box follows the kind of party: hidden for the bank, and shown again once a
        // debtor is entered by fillBill.
        typeInto(form->strLedgerName, QStringLiteral("State Bank"));
        QVERIFY(!reminder->isVisibleTo(form));
        fillBill(QStringLiteral("Ram Traders"), 200);
        QVERIFY(reminder->isVisibleTo(form));
        QCOMPARE(reminder->property("Tag").toString(), QStringLiteral("Date"));
        // Typed as day, month and year; it must be stored as 10 May 2024, which is also the
        // working date set in init.
        typeInto(reminder, QStringLiteral("10-05-2024"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastMessage()));
        QCOMPARE(env->scalar(QStringLiteral("SELECT datPayReminder FROM InvoiceMaster")).toDate(), QDate(2024, 5, 10));
        // Finding the bill again shows that the date is read back into the box, and not only
        // written.
        form->FindKeyFieldOfMaster(1);
        QCOMPARE(reminder->text(), QStringLiteral("10-05-2024"));
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(QStringLiteral("frmViewPayment_Reminder")));
        QVERIFY(view);
        view->show();
        QApplication::processEvents();
        view->Form_Activate();
        // The header and this one bill. Column 0 holds its number and column 6 the 1000 due on 200
        // bricks with nothing received.
        QCOMPARE(view->fGrid->rows(), 2);
        QCOMPARE(view->fGrid->textMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(vb::val(view->fGrid->textMatrix(1, 6)), 1000.0);
        // The window was opened through the registry and is closed through it too; cleanup knows
        // nothing of it.
        ui::FormRegistry::unload(view);
    }

    // The last bill's gate pass: its caption and suffix always, the next number with Auto GP.
    void gatePassProposal_data()
    {
        QTest::addColumn<bool>("autoNumber");
        QTest::newRow("Auto GP") << true;
        QTest::newRow("typed GP") << false;
    }
    // Bill 7 holds pass 12 with suffix B, so both rows show "12-B" and offer B again. Only with
    // automatic numbering is 13 offered; otherwise the number stays empty.
    void gatePassProposal()
    {
        QFETCH(bool, autoNumber);
        env->addBill({ .no = 7, .party = QStringLiteral("Ram Traders"), .gross = 100 });
        env->exec(QStringLiteral("UPDATE InvoiceMaster SET numGatePassNo = 12, strGatePassPrefix = 'B'"));
        // Stored before opening, as the proposal is made while the form loads.
        SaveOption(QStringLiteral("chkAutoShowGPNo"), autoNumber ? QStringLiteral("1") : QStringLiteral("0"));
        open();
        auto* last = form->findChild<QLabel*>(QStringLiteral("lblLastGatePass"));
        QVERIFY(last);
        QCOMPARE(last->text(), QStringLiteral("Last Gate Pass: 12-B"));
        QCOMPARE(form->strGatePassPrefix->text(), QStringLiteral("B"));
        QCOMPARE(form->numGatePassNo->text(), autoNumber ? QStringLiteral("13") : QString());
        // The next bill's proposal follows the bill just saved.
        fillBill(QStringLiteral("Ram Traders"), 200);
        // A suffix and a number that do not follow from 12-B, so the values after the save can
        // only come from the bill just stored.
        form->strGatePassPrefix->setText(QStringLiteral("C"));
        form->numGatePassNo->setText(QStringLiteral("40"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastMessage()));
        // The caption and the proposal are renewed by the save itself, in the same form: 40-C is
        // the last pass and 41 the next number.
        QCOMPARE(last->text(), QStringLiteral("Last Gate Pass: 40-C"));
        QCOMPARE(form->strGatePassPrefix->text(), QStringLiteral("C"));
        QCOMPARE(form->numGatePassNo->text(), autoNumber ? QStringLiteral("41") : QString());
    }

    // Enter stays in a compulsory gate pass or receipt number while it is empty.
    void compulsoryNumbersHoldEnter()
    {
        SaveOption(QStringLiteral("chkGPNoIsCompulsory"), QStringLiteral("1"));
        SaveOption(QStringLiteral("chkReceiptNoCompulsory"), QStringLiteral("1"));
        open();
        // True when the focus is on the box or on an editor inside it; with no focus anywhere it
        // is false.
        auto focusIn = [](QWidget* box) {
            QWidget* f = QApplication::focusWidget();
            return f && (f == box || box->isAncestorOf(f));
        };
        // Enter on the empty box must not move on. With 15 typed, the same Enter does.
        typeInto(form->numGatePassNo, QString());
        QVERIFY(focusIn(form->numGatePassNo));
        typeInto(form->numGatePassNo, QStringLiteral("15"));
        QVERIFY(!focusIn(form->numGatePassNo));
        tick(form->chkDetail);
        // The receipt number is demanded because money was received, so the cash is entered before
        // the receipt box is tried.
        typeText(form->numCashReceived, QStringLiteral("500"));
        typeInto(form->numReceiptNo, QString());
        QVERIFY(focusIn(form->numReceiptNo));
        typeInto(form->numReceiptNo, QStringLiteral("3"));
        QVERIFY(!focusIn(form->numReceiptNo));
        // No cash received: no receipt number needed.
        typeText(form->numCashReceived, QString());
        typeInto(form->numReceiptNo, QString());
        QVERIFY(!focusIn(form->numReceiptNo));
    }

    // The summary's OK asks for the payment mode of money received.
    void paymentCodeAsked()
    {
        open();
        auto* ok = form->findChild<QPushButton*>(QStringLiteral("cmdOK"));
        QVERIFY(ok);
        tick(form->chkDetail);
        QVERIFY(ok->isVisible());
        // Written directly and not typed, as leaving the cash box would fill in the mode Cash and
        // there would be nothing left to ask for.
        form->numCashReceived->setText(QStringLiteral("500"));
        form->strPaymentMode->setText(QString());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(lastMessage(), QStringLiteral("Select Payment Code"));
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        form->strPaymentMode->setText(QStringLiteral("Cash"));
        QTest::mouseClick(ok, Qt::LeftButton);
        // Still the one message from before: with a mode chosen, OK asks nothing more.
        QCOMPARE(script->shown().size(), 1);
    }

    // The message goes with the save: the Save click returns once the gateway has answered or
    // its time limit has passed, the failure already said, and the next bill is typed after it.
    void smsAnsweredWithinTheSave()
    {
        testsupport::SilentServer silent;
        QVERIFY(silent.listening());
        // The limit is program-wide. It is cut to 300 ms to keep the test short, and the guard
        // puts the old value back even when a check ends the slot early.
        const int limit = sms::TimeoutMs();
        sms::SetTimeoutMs(300);
        auto restore = qScopeGuard([limit] { sms::SetTimeoutMs(limit); });
        SaveOption(QStringLiteral("un"), QStringLiteral("kiln"));
        // Stored in its protected form, as the sending code expects to find it.
        SaveOption(QStringLiteral("ps"), sms::ProtectPassword(QStringLiteral("secret")));
        SaveOption(QStringLiteral("si"), QStringLiteral("KILNCO"));
        SaveOption(QStringLiteral("txtAPI"), silent.url(QStringLiteral("/send?to=recipient&m=message")));
        SaveOption(QStringLiteral("chkSendSms"), QStringLiteral("1"));
        SaveOption(QStringLiteral("strSMSMessage"), QStringLiteral("Thank you"));
        open();
        QVERIFY(form->chkSendSms->isChecked());
        fillBill(QStringLiteral("Ram Traders"), 200);
        // The number to send to is the party's own, filled in by the look-up in fillBill. Without
        // it there would be no one to send to.
        QCOMPARE(form->strContactNos->text(), QStringLiteral("98140 11111"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // The failed message does not undo the bill.
        QCOMPARE(bills(), 1);
        QCOMPARE(silent.connections(), 1);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shown().last().title, QStringLiteral("Send Failed"));
        // The code does not fit a positive int, so the message shows it as the negative number
        // -2147012894.
        QCOMPARE(
            lastMessage(), QString::number(int(0x80072EE2)) + QStringLiteral(": The server did not answer in time."));
        QCOMPARE(form->txtLog->toPlainText(), QStringLiteral("Sending Text..."));
        typeInto(form->strLedgerName, QStringLiteral("Sham"));
        QCOMPARE(form->strPartyName->text(), QStringLiteral("Sham & Co"));
        // No second message has come up while the next bill was being typed, so nothing of the
        // sending was left running behind the save.
        QCOMPARE(script->shown().size(), 1);
    }

    // The whole bill fits a 1366 x 768 screen's work area.
    void fitsTheScreen()
    {
        open();
        // These options add boxes and columns, so together they make the form about as large as it
        // gets. They are stored first and take effect in the second form.
        for (const char* key : { "chkShowPartyAddress", "chkShowVehicleNo", "chkShowDriverName", "chkShowDeiselLtrs",
                 "chkShowCashPaidForDeisel", "chkShowOtherVehicleExpenses", "chkShowBreakageAndLoadedQty" })
            SaveOption(QString::fromLatin1(key), QStringLiteral("1"));
        delete form;
        open();
        // The smallest size the layout accepts. Were it larger than 1366 by 650, the form could
        // not be shrunk to fit; the height leaves 118 of the 768 for the rest of the screen.
        const QSize need = form->minimumSizeHint();
        QVERIFY2(need.height() <= 650, qPrintable(QString::number(need.height())));
        QVERIFY2(need.width() <= 1366, qPrintable(QString::number(need.width())));
        form->resize(1366, 650);
        QApplication::processEvents();
        // Boxes and buttons from different parts of the form, the Save button among them. Each
        // must lie wholly inside the form once it has been given that size.
        for (QWidget* w : { static_cast<QWidget*>(form->numNewReading), static_cast<QWidget*>(form->strUnloadingBy),
                 static_cast<QWidget*>(form->cmdOptions), static_cast<QWidget*>(form->fDetail),
                 static_cast<QWidget*>(form->cmdSave) }) {
            // The widgets sit in nested frames, so their position is first converted to the form's
            // own coordinates.
            const QRect r(w->mapTo(form, QPoint(0, 0)), w->size());
            QVERIFY2(form->rect().contains(r), qPrintable(w->objectName()));
        }
    }
};

TEJORA_TEST(tst_SaleChecks)
#include "tst_SaleChecks.moc"
