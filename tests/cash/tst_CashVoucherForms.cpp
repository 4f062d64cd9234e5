// The four single cash vouchers on the voucher frame: the frame once on the receipt voucher,
// then what each form adds (its checks, lists, balance and buffer upkeep, renumbering).
#include "CashEnv.h"

#include "accounts/frmCashReturn.h"
#include "accounts/frmPaymentVoucher.h"
#include "accounts/frmReceiptVoucher.h"
#include "accounts/frmReceivables.h"
#include "core/OpenSourceDocument.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using testsupport::boxOf;
using testsupport::showActive;
using testsupport::typeInto;

namespace {

// The form has no parent, so the caller must delete it. A window that does not become active only
// gives a warning; the test goes on, and steps that depend on focus may then fail further down.
// Form_Activate is called here directly, after the form is shown.
template <class F> F* openForm()
{
    auto* form = new F();
    if (!showActive(form, 700, 600))
        qWarning("form not active");
    form->Form_Activate();
    return form;
}

// The list offers the ledger (its name in the data column).
bool listed(Pikro* list, const QString& ledger)
{
    // The whole name must match, upper and lower case included; the short names typed in the
    // tests, such as PD, would not be found this way.
    for (int r = 0; r < list->rows(); ++r)
        if (list->textMatrix(r, 1) == ledger)
            return true;
    return false;
}

// Gives an empty string when no box has been shown, so it can be compared with an empty expected
// message and passed to QVERIFY2 without a check first.
QString lastBox(const ui::TestScript& script)
{
    return script.shown().isEmpty() ? QString() : script.shown().last().text;
}

// Writes straight to the table, past the form's checks and its buffer upkeep. A balance buffer
// therefore knows the receipt only if CreateBuffers runs afterwards, and a form already open has
// to requery to see it. The mode is the debit ledger and the party the credit ledger, and the
// values are bound in column order, not in the order of the parameters.
void addReceipt(CashEnv& env, int no, const QString& date, const QString& party, double amount, double discount = 0,
    const QString& mode = QStringLiteral("Cash"))
{
    env.exec(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, "
                            "strCrSideLgrID, numDiscount) VALUES (?, ?, ?, ?, ?, ?)"),
        { no, date, mode, amount, party, discount });
}

}

// Each test starts with a new company and a new script that answers and records the message boxes.
// Forms are opened through open(), filled with typeInto as a user would, and judged by the boxes
// shown, the rows stored and the buffered balances. Debits are positive: Party Dr starts at 1000,
// Party Cr at -1000, Cash at 5000, State Bank at 2000 and Discount at 0. cmdSave is the New button
// in view mode, and cmdModify both starts a change and saves it, so the meaning of a click depends
// on the clicks before it.
class tst_CashVoucherForms : public QObject {
    Q_OBJECT
    std::unique_ptr<CashEnv> env;
    // Answers are queued here before the click that asks for them; boxes stay recorded for the
    // whole test, so a count or a list of texts covers everything shown since init().
    std::unique_ptr<ui::TestScript> script;
    // QPointer turns null when a form is deleted elsewhere, so a form that closed itself, or one
    // that was appended twice, is not deleted a second time.
    QList<QPointer<QWidget>> forms;

    // Tests open their forms through this rather than openForm, so that cleanup() can delete them
    // even when a check ends the test early.
    template <class F> F* open()
    {
        F* f = openForm<F>();
        forms.append(f);
        return f;
    }

    // Tab leaves each field, so whatever the form does on leaving it happens as it would for a
    // user. An empty amount or discount leaves that box blank; the date and the number stay as the
    // form proposed them.
    void enterReceipt(
        frmReceiptVoucher* f, const QString& party, const QString& amount, const QString& discount, const QString& mode)
    {
        typeInto(f->strCrSideLgrID, party, Qt::Key_Tab);
        typeInto(f->numAmount, amount, Qt::Key_Tab);
        typeInto(f->numDiscount, discount, Qt::Key_Tab);
        typeInto(f->strDrSideLgrID, mode, Qt::Key_Tab);
    }

private slots:
    // Called before each data row as well, so no row sees vouchers or boxes of the one before.
    void init()
    {
        env = std::make_unique<CashEnv>();
        script = std::make_unique<ui::TestScript>();
    }
    // The forms go first, while the company data and the script they may still use exist; the
    // script and then the environment follow. It runs after a failed test too.
    void cleanup()
    {
        for (const auto& f : std::as_const(forms))
            delete f.data();
        forms.clear();
        script.reset();
        env.reset();
    }

    // The frame on an empty table: number 1, navigation and find say there is nothing.
    void emptyTable()
    {
        // The date proposed is the working date of the test company, 15-06-2024, which other tests
        // expect back after a save.
        auto* f = open<frmReceiptVoucher>();
        QCOMPARE(f->numReceiptVoucherNo->text(), QStringLiteral("1"));
        QCOMPARE(f->datDate->text(), QStringLiteral("15-06-2024"));
        f->cmdFirst->click();
        QCOMPARE(lastBox(*script), QStringLiteral("No record is available to display."));
        // Called with a number, the search asks for no input. On an empty table it has its own
        // message, different from the one for a number that is missing among stored vouchers.
        f->FindKeyFieldOfMaster(3);
        QCOMPARE(lastBox(*script), QStringLiteral("No Record entered yet."));
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Failed"));
    }

    // A receipt typed and saved: stored with the ledger names, the next number proposed, the
    // working date back; navigation, find and the duplicate number.
    void saveNavigateFind()
    {
        auto* f = open<frmReceiptVoucher>();
        typeInto(f->datDate, QStringLiteral("02-05-2024"), Qt::Key_Tab);
        // The short names typed here must be resolved to full ledger names before the save; the
        // query below compares the stored columns with the full names.
        enterReceipt(f, QStringLiteral("PD"), QStringLiteral("600"), QStringLiteral("50"), QStringLiteral("SBI"));
        f->cmdSave->click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox(*script)));
        const auto row = env->query(QStringLiteral("SELECT numReceiptVoucherNo, strDrSideLgrID, numAmount, "
                                                   "strCrSideLgrID, numDiscount, date(datDate) FROM Ac_Receipts"));
        QCOMPARE(row.size(), 1);
        QCOMPARE(row[0].at(1).toString(), QStringLiteral("State Bank"));
        QCOMPARE(row[0].at(2).toDouble(), 600.0);
        QCOMPARE(row[0].at(3).toString(), QStringLiteral("Party Dr"));
        QCOMPARE(row[0].at(4).toDouble(), 50.0);
        QCOMPARE(row[0].at(5).toString(), QStringLiteral("2024-05-02"));
        // After the save the form is ready for the next entry: number 1 is taken, so 2 is
        // proposed, and the typed date gives way to the working date. The cash return form differs
        // here and keeps its date.
        QCOMPARE(f->numReceiptVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(f->datDate->text(), QStringLiteral("15-06-2024"));

        // Stored behind the open form's back, so the form's recordset has to be queried again
        // before Last can reach it. Four digits are needed to see the thousands separator in the
        // box.
        addReceipt(*env, 1234, QStringLiteral("2024-05-03"), QStringLiteral("Ramu"), 10);
        f->masterRecordset()->requery();
        f->cmdLast->click();
        QCOMPARE(boxOf(f->numReceiptVoucherNo)->text(), QStringLiteral("1,234"));
        // Next on the last voucher stays there, and below Previous on the first does the same;
        // neither wraps round nor empties the screen.
        f->cmdNext->click();
        QCOMPARE(boxOf(f->numReceiptVoucherNo)->text(), QStringLiteral("1,234"));
        f->cmdFirst->click();
        f->cmdPrevious->click();
        QCOMPARE(f->numReceiptVoucherNo->text(), QStringLiteral("1"));
        QCOMPARE(f->strCrSideLgrID->text(), QStringLiteral("Party Dr"));

        // Find with and without separators; a missing number keeps the screen.
        script->answerInput(QStringLiteral("1,234"));
        // The answer has to be queued before this click, which asks for the number. The separator
        // in "1,234" must be accepted as part of it.
        f->cmdFindKeyFieldOfMaster->click();
        QCOMPARE(boxOf(f->numReceiptVoucherNo)->text(), QStringLiteral("1,234"));
        // Voucher 77 lies between the stored numbers 1 and 1234, so this shows that no nearest
        // match is taken.
        f->FindKeyFieldOfMaster(77);
        QCOMPARE(lastBox(*script), QStringLiteral("Voucher No 77 not found."));
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Voucher No"));
        QCOMPARE(boxOf(f->numReceiptVoucherNo)->text(), QStringLiteral("1,234"));

        // Typing into a locked box in view mode.
        QTest::keyClick(boxOf(f->strNaration), Qt::Key_A);
        QCOMPARE(lastBox(*script), QStringLiteral("For modifications you have to click Modify button first."));
        QCOMPARE(f->strNaration->text(), QString());

        // A new voucher under a stored number.
        f->cmdSave->click(); // "&New"
        // Replaces the proposed number by one already stored. The ledgers and the amount that
        // follow are valid, so the number is the only reason for a refusal.
        f->numReceiptVoucherNo->setText(QStringLiteral("1234"));
        enterReceipt(f, QStringLiteral("PC"), QStringLiteral("5"), QString(), QStringLiteral("Cash"));
        f->cmdSave->click();
        QCOMPARE(lastBox(*script), QStringLiteral("Duplicate Voucher No."));
        // Still the two receipts 1 and 1234: the refused one was not stored and replaced nothing.
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_Receipts")).toInt(), 2);
    }

    // An empty message means that no box may appear. An empty shown means that the voucher on
    // screen is not checked, which is the case for all rows that expect a message.
    void filterRules_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown"); // the voucher shown after the filter
        QTest::newRow("star") << "Received From"
                              << "*"
                              << "Invalid Search Criteria."
                              << "";
        QTest::newRow("apostrophe") << "Naration"
                                    << "D'S"
                                    << "Invalid Search Criteria."
                                    << "";
        // The text has the form of a date, but February has no 31st day, so it is refused before
        // any search.
        QTest::newRow("no date") << "Date"
                                 << "31-02-2024"
                                 << "Invalid Date"
                                 << "";
        // Text columns match on a part of the name: "Cr" occurs only in the party of voucher 2.
        QTest::newRow("party contains") << "Received From"
                                        << "Cr"
                                        << ""
                                        << "2";
        // Numbers match as a whole: of the amounts 10, 20 and 30 only voucher 3 has 30. The next
        // row asks for 31, which no voucher has.
        QTest::newRow("amount equals") << "Amount"
                                       << "30"
                                       << ""
                                       << "3";
        QTest::newRow("nothing") << "Amount"
                                 << "31"
                                 << "No matching record found"
                                 << "";
        // A typed character stands for itself: "_" and "?" are no wildcards.
        QTest::newRow("underscore is itself") << "Received From"
                                              << "P_rty"
                                              << "No matching record found"
                                              << "";
        QTest::newRow("question mark is itself") << "Received From"
                                                 << "Ram?"
                                                 << "No matching record found"
                                                 << "";
        // This item searches the debit ledger, not the party: "Bank" is found only in voucher 3,
        // the one receipt not taken in cash.
        QTest::newRow("mode of receipt column") << "Mode of Receipt"
                                                << "Bank"
                                                << ""
                                                << "3";
    }
    void filterRules()
    {
        QFETCH(QString, item);
        QFETCH(QString, criterion);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        // The three receipts differ in party and amount, and one differs in mode, so each search
        // that succeeds has exactly one hit. They are stored before the form opens and need no
        // requery.
        addReceipt(*env, 1, QStringLiteral("2024-05-01"), QStringLiteral("Party Dr"), 10);
        addReceipt(*env, 2, QStringLiteral("2024-05-02"), QStringLiteral("Party Cr"), 20);
        addReceipt(*env, 3, QStringLiteral("2024-05-03"), QStringLiteral("Ramu"), 30, 0, QStringLiteral("State Bank"));
        auto* f = open<frmReceiptVoucher>();
        f->cmdFilter->click();
        f->lstSearch->setCurrentIndex(f->lstSearch->findText(item));
        // findText gives -1 for an unknown item; without this check the filter would run with no
        // column chosen and the failure would be harder to place.
        QVERIFY(f->lstSearch->currentIndex() >= 0);
        f->txtSearchCriteria->setText(criterion);
        f->cmdApplyFilter->click();
        // For rows without a message this also proves that the filter was applied without any box.
        QCOMPARE(lastBox(*script), message);
        if (!shown.isEmpty())
            QCOMPARE(f->numReceiptVoucherNo->text(), shown);
    }

    // One of the two values is enough, and 0 counts as blank. The flag saved holds for both forms,
    // as each row is entered once as a receipt and once as a payment.
    void amountOrDiscount_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("date");
        QTest::newRow("both blank") << ""
                                    << "" << false << "";
        QTest::newRow("both 0") << "0"
                                << "0" << false << "";
        QTest::newRow("discount only") << ""
                                       << "50" << true << "";
        QTest::newRow("amount only") << "15"
                                     << "" << true << "";
        // The amount is checked before the date: a date outside the year is not named first.
        QTest::newRow("both blank, date outside the year") << ""
                                                           << "" << false << "01-01-2020";
    }
    // Both forms are open together and share one script, so the boxes of the receipt and of the
    // payment add up. The ledgers are filled in on both, which leaves amount, discount and date as
    // the only possible reasons for a refusal.
    void amountOrDiscount()
    {
        QFETCH(QString, amount);
        QFETCH(QString, discount);
        QFETCH(bool, saved);
        QFETCH(QString, date);
        auto* r = open<frmReceiptVoucher>();
        if (!date.isEmpty())
            typeInto(r->datDate, date, Qt::Key_Tab);
        enterReceipt(r, QStringLiteral("PD"), amount, discount, QStringLiteral("Cash"));
        r->cmdSave->click();
        auto* p = open<frmPaymentVoucher>();
        if (!date.isEmpty())
            typeInto(p->datDate, date, Qt::Key_Tab);
        // On a payment the party is the debit side and the mode the credit side, the reverse of
        // the receipt, so enterReceipt cannot be used here.
        typeInto(p->strDrSideLgrID, QStringLiteral("PC"), Qt::Key_Tab);
        typeInto(p->numAmount, amount, Qt::Key_Tab);
        typeInto(p->numDiscount, discount, Qt::Key_Tab);
        typeInto(p->strCrSideLgrID, QStringLiteral("Cash"), Qt::Key_Tab);
        p->cmdSave->click();
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_Receipts")).toInt(), saved ? 1 : 0);
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_Payments")).toInt(), saved ? 1 : 0);
        if (!saved) {
            // Exactly one box from each form. For the row dated 2020 this proves that the check of
            // the amounts stops the save before the date is looked at; a second complaint would
            // make the count three or four.
            QCOMPARE(script->shown().size(), 2);
            for (const auto& box : script->shown()) {
                QCOMPARE(box.text, QStringLiteral("Amount and Discount both cannot be left blank."));
                QCOMPARE(box.icon, vbCritical);
            }
        }
    }

    // A date outside the financial year is refused as every other voucher refuses it.
    void dateInTheYear_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("date");
        QTest::addColumn<bool>("saved");
        // Two forms with three dates each give six rows. The last day of the year, 31-03-2025, is
        // still inside it and must be saved; year 9999 tests a date that is valid but far beyond.
        for (const char* form : { "receipt", "payment" }) {
            QTest::newRow(qPrintable(QStringLiteral("%1 before the year").arg(QLatin1String(form))))
                << form << "01-01-2020" << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 far after").arg(QLatin1String(form))))
                << form << "31-12-9999" << false;
            QTest::newRow(qPrintable(QStringLiteral("%1 last day").arg(QLatin1String(form))))
                << form << "31-03-2025" << true;
        }
    }
    void dateInTheYear()
    {
        QFETCH(QString, form);
        QFETCH(QString, date);
        QFETCH(bool, saved);
        const bool receipt = form == QLatin1String("receipt");
        // The common base gives access to the save button, while the fields have to be filled
        // through the concrete form, since each names its party on a different side.
        CashVoucherForm* f = nullptr;
        if (receipt) {
            auto* r = open<frmReceiptVoucher>();
            typeInto(r->datDate, date, Qt::Key_Tab);
            enterReceipt(r, QStringLiteral("PD"), QStringLiteral("100"), QString(), QStringLiteral("Cash"));
            f = r;
        } else {
            auto* p = open<frmPaymentVoucher>();
            typeInto(p->datDate, date, Qt::Key_Tab);
            typeInto(p->strDrSideLgrID, QStringLiteral("PC"), Qt::Key_Tab);
            // The discount is left untouched here, as an amount alone is enough for the save.
            typeInto(p->numAmount, QStringLiteral("100"), Qt::Key_Tab);
            typeInto(p->strCrSideLgrID, QStringLiteral("Cash"), Qt::Key_Tab);
            f = p;
        }
        f->cmdSave->click();
        const QString table = receipt ? QStringLiteral("Ac_Receipts") : QStringLiteral("Ac_Payments");
        // A table name cannot be bound as a parameter, so it is joined to the text; it is one of
        // the two fixed names above.
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt(), saved ? 1 : 0);
        if (saved) {
            QCOMPARE(script->shownTexts(), QStringList());
        } else {
            // The whole list is compared, so the date must be the only complaint. The text names
            // both limits of the year in day/month/year form, although the dates are typed with
            // dashes.
            QCOMPARE(
                script->shownTexts(), QStringList { "Invalid Date\nDate must be between 01/04/2024 and 31/03/2025" });
        }
    }

    // The form column is used twice: to choose the class to open and as the object name the form
    // must carry.
    void requiredInOrder_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("message");
        QTest::newRow("receipt") << "frmReceiptVoucher"
                                 << "Enter Mode of Receipt";
        QTest::newRow("payment") << "frmPaymentVoucher"
                                 << "Enter Paid To";
        QTest::newRow("receivables") << "frmReceivables"
                                     << "Enter Receivable From (Debit)";
        QTest::newRow("cash return") << "frmCashReturn"
                                     << "Enter Cash Returned To";
    }
    // Date and number filled, the first ledger the form checks empty.
    void requiredInOrder()
    {
        // Nothing is typed, so both ledgers and the amount are empty and the one message tells
        // which is checked first. On the receipt that is the mode, not the party, and it comes
        // before the complaint about amount and discount.
        QFETCH(QString, form);
        QFETCH(QString, message);
        MasterEntryForm* f = nullptr;
        if (form == QLatin1String("frmReceiptVoucher"))
            f = open<frmReceiptVoucher>();
        else if (form == QLatin1String("frmPaymentVoucher"))
            f = open<frmPaymentVoucher>();
        else if (form == QLatin1String("frmReceivables"))
            f = open<frmReceivables>();
        else
            f = open<frmCashReturn>();
        // The object name must equal the class name; the drill-down tests look the form up under
        // that name.
        QCOMPARE(f->objectName(), form);
        f->cmdSave->click();
        QCOMPARE(lastBox(*script), message);
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
    }

    // The buffer after a new voucher, compared by value: the party, the ledger that really
    // received or paid (a bank, not "Cash", when the voucher names a bank) and "Discount".
    void bufferAfterNewVoucher_data()
    {
        // The columns ledgers and after are matched by index, and after holds the full balance,
        // not the change. A ledger that must stay put is listed with its opening value.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("party");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("ledgers");
        QTest::addColumn<QList<double>>("after");
        // 1000 - 600 = 400 for the party and 5000 + 600 = 5600 for Cash; without a discount there
        // is no third ledger to check.
        QTest::newRow("receipt 600 from 1000.00 Dr")
            << "receipt"
            << "PD"
            << "600"
            << ""
            << "Cash" << QStringList { "Party Dr", "Cash" } << QList<double> { 400, 5600 };
        // The party is credited with 1100 in all, so its balance crosses zero: 1000 - 1100 = -100,
        // a credit balance.
        QTest::newRow("receipt 1000 with discount 100")
            << "receipt"
            << "PD"
            << "1000"
            << "100"
            << "Cash" << QStringList { "Party Dr", "Cash", "Discount" } << QList<double> { -100, 6000, 100 };
        // The party falls by 650 to 350, the bank rises by 600 to 2600 and Discount takes the
        // other 50. Cash must still be 5000.
        QTest::newRow("bank receipt moves the bank")
            << "receipt"
            << "PD"
            << "600"
            << "50"
            << "SBI" << QStringList { "Party Dr", "State Bank", "Cash", "Discount" }
            << QList<double> { 350, 2600, 5000, 50 };
        // The payment debits the party: -1000 + 300 + 20 = -680. Cash falls to 4700 and the
        // discount received is a credit, -20.
        QTest::newRow("payment 300 with discount 20 to 1000.00 Cr")
            << "payment"
            << "PC"
            << "300"
            << "20"
            << "Cash" << QStringList { "Party Cr", "Cash", "Discount" } << QList<double> { -680, 4700, -20 };
        // The bank pays: 2000 - 300 = 1700, with Cash unchanged at 5000.
        QTest::newRow("bank payment leaves cash")
            << "payment"
            << "PC"
            << "300"
            << ""
            << "SBI" << QStringList { "Party Cr", "State Bank", "Cash" } << QList<double> { -700, 1700, 5000 };
    }
    void bufferAfterNewVoucher()
    {
        QFETCH(QString, kind);
        QFETCH(QString, party);
        QFETCH(QString, amount);
        QFETCH(QString, discount);
        QFETCH(QString, mode);
        QFETCH(QStringList, ledgers);
        QFETCH(QList<double>, after);
        // The buffer must exist before the save, as the test is about how the form keeps it up to
        // date. The check that follows confirms the starting balance on which the expected values
        // are based.
        CreateBuffers(QStringLiteral("TB"));
        QCOMPARE(CashEnv::buffered(QStringLiteral("Party Dr")), 1000.0);
        if (kind == QLatin1String("receipt")) {
            auto* f = open<frmReceiptVoucher>();
            enterReceipt(f, party, amount, discount, mode);
            // The label still shows the party's balance from before the voucher, even though the
            // mode was entered last; the save clears it.
            QCOMPARE(f->lblBalance->text(), QStringLiteral("Current Balance: 1000.00 Dr"));
            f->cmdSave->click();
            QCOMPARE(f->lblBalance->text(), QString());
        } else {
            auto* f = open<frmPaymentVoucher>();
            typeInto(f->strDrSideLgrID, party, Qt::Key_Tab);
            // Read straight after the party is left, so the balance must appear on leaving that
            // field and not later. The credit balance of -1000 is shown as a positive number with
            // Cr.
            QCOMPARE(f->lblBalance->text(), QStringLiteral("Current Balance: 1000.00 Cr"));
            typeInto(f->numAmount, amount, Qt::Key_Tab);
            typeInto(f->numDiscount, discount, Qt::Key_Tab);
            typeInto(f->strCrSideLgrID, mode, Qt::Key_Tab);
            f->cmdSave->click();
        }
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox(*script)));
        for (int i = 0; i < ledgers.size(); ++i)
            QVERIFY2(qAbs(CashEnv::buffered(ledgers[i]) - after[i]) < 0.005,
                qPrintable(QStringLiteral("%1: %2").arg(ledgers[i]).arg(CashEnv::buffered(ledgers[i]))));
        // An empty text is the pass. The loop above covers only the ledgers of this row, so this
        // is the check on the buffer as a whole.
        QCOMPARE(CashEnv::bufferMismatch(), QString());
    }

    // A modification or deletion moves the buffer at once, old and new ledgers alike.
    void bufferAfterModifyAndDelete()
    {
        // Stored before CreateBuffers, so the buffer starts with this receipt in it: Party Dr at
        // 900 and Cash at 5100.
        addReceipt(*env, 1, QStringLiteral("2024-05-01"), QStringLiteral("Party Dr"), 100);
        CreateBuffers(QStringLiteral("TB"));
        auto* f = open<frmReceiptVoucher>();
        f->FindKeyFieldOfMaster(1);
        // The first click opens the voucher for changes, the second one below saves them.
        f->cmdModify->click();
        typeInto(f->strCrSideLgrID, QStringLiteral("PC"), Qt::Key_Tab);
        typeInto(f->numAmount, QStringLiteral("250"), Qt::Key_Tab);
        typeInto(f->strDrSideLgrID, QStringLiteral("SBI"), Qt::Key_Tab);
        f->cmdModify->click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox(*script)));
        // The old ledgers get their 100 back, 900 + 100 = 1000 and 5100 - 100 = 5000, and the new
        // ones take the new amount: -1000 - 250 = -1250 and 2000 + 250 = 2250. An upkeep that
        // handled only the new ledgers would leave the first two wrong.
        QCOMPARE(CashEnv::buffered(QStringLiteral("Party Dr")), 1000.0);
        QCOMPARE(CashEnv::buffered(QStringLiteral("Party Cr")), -1250.0);
        QCOMPARE(CashEnv::buffered(QStringLiteral("Cash")), 5000.0);
        QCOMPARE(CashEnv::buffered(QStringLiteral("State Bank")), 2250.0);
        // Delete acts on the voucher on screen, so it is fetched again after the save. The
        // confirmation is queued before the click.
        f->FindKeyFieldOfMaster(1);
        script->answer(vbYes);
        f->cmdDelete->click();
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_Receipts")).toInt(), 0);
        // Deleting takes out the changed amount of 250, not the first 100, which brings both
        // ledgers back to their opening balances.
        QCOMPARE(CashEnv::buffered(QStringLiteral("Party Cr")), -1000.0);
        QCOMPARE(CashEnv::buffered(QStringLiteral("State Bank")), 2000.0);
        QCOMPARE(CashEnv::bufferMismatch(), QString());
    }

    // A stored voucher changed only in its amount keeps its ledgers.
    void modifyKeepsTheShownLedgers()
    {
        addReceipt(
            *env, 1, QStringLiteral("2024-05-01"), QStringLiteral("Party Dr"), 100, 0, QStringLiteral("State Bank"));
        // Gives the form a following voucher to move to after the change; its different party
        // would also show if the wrong row's ledgers were saved.
        addReceipt(*env, 2, QStringLiteral("2024-05-02"), QStringLiteral("Ramu"), 5);
        auto* f = open<frmReceiptVoucher>();
        f->FindKeyFieldOfMaster(1);
        QCOMPARE(f->strCrSideLgrID->text(), QStringLiteral("Party Dr"));
        f->cmdModify->click();
        // Only this field is touched, so the ledgers that are saved must be those the form loaded
        // from the stored row.
        typeInto(f->numAmount, QStringLiteral("150"), Qt::Key_Tab);
        f->cmdModify->click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox(*script)));
        const auto row = env->query(QStringLiteral("SELECT strCrSideLgrID, numAmount, strDrSideLgrID FROM Ac_Receipts "
                                                   "WHERE numReceiptVoucherNo = 1"));
        QCOMPARE(row[0].at(0).toString(), QStringLiteral("Party Dr"));
        QCOMPARE(row[0].at(1).toDouble(), 150.0);
        QCOMPARE(row[0].at(2).toString(), QStringLiteral("State Bank"));
        // The following voucher is shown, in view mode.
        QCOMPARE(f->numReceiptVoucherNo->text(), QStringLiteral("2"));
        // The caption of the save button tells the mode: New is offered only while a voucher is
        // just being viewed.
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
    }

    // A stored party is shown as stored, whether the list still offers it or not: every list stays
    // limited with its search tip and tool tips as they were; leaving the party's list in a
    // modified voucher keeps the name, and so does the save.
    void storedPartyShownAsStored_data()
    {
        QTest::addColumn<QString>("party");
        QTest::newRow("listed") << "Party Dr";
        QTest::newRow("no longer listed") << "Site Cash";
    }
    void storedPartyShownAsStored()
    {
        QFETCH(QString, party);
        // A party since moved under the cash in hand, which the party list leaves out.
        env->exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                                 "numOpeningBalance, strDrCr, datDate) VALUES ('Site Cash', 'SC', 'Cash in Hand', 0, "
                                 "'Dr', '2024-04-01')"));
        // Stored directly, since the party list does not offer the second row's ledger for typing.
        addReceipt(*env, 1, QStringLiteral("2024-05-01"), party, 100);
        auto* f = open<frmReceiptVoucher>();
        // Confirms that the two data rows really differ: the list offers Party Dr and leaves out
        // the ledger under the cash in hand.
        QCOMPARE(listed(f->strCrSideLgrID, party), party == QStringLiteral("Party Dr"));
        // The tips of one list in its three places: the control, its edit box and the grid that
        // drops down.
        struct Dress {
            QString toolTip, boxToolTip, droppedToolTip;
        };
        // Takes in all the lists on the form, not just the party's, as showing a voucher fills the
        // others as well. The order is kept, so that before can be matched by index.
        const QList<Pikro*> lists = f->findChildren<Pikro*>();
        QVERIFY(lists.contains(f->strCrSideLgrID));
        // The grid is found by its object name; a null result fails the test before its tip is
        // read.
        auto dropped = [](Pikro* list) { return list->findChild<FlexGrid*>(QStringLiteral("fGrid")); };
        QList<Dress> before;
        for (Pikro* list : lists) {
            QVERIFY(dropped(list));
            before.append({ list->toolTipText(), boxOf(list)->toolTip(), dropped(list)->toolTipText() });
        }
        f->FindKeyFieldOfMaster(1);
        QCOMPARE(f->strCrSideLgrID->text(), party);
        for (qsizetype i = 0; i < lists.size(); ++i) {
            Pikro* list = lists.at(i);
            // Showing a name that is not in the list must not leave the limit switched off, or
            // later entries would no longer be held to the list.
            QVERIFY2(list->limitToList(), qPrintable(list->objectName()));
            QVERIFY2(list->showTip(), qPrintable(list->objectName()));
            QCOMPARE(list->toolTipText(), before.at(i).toolTip);
            QCOMPARE(boxOf(list)->toolTip(), before.at(i).boxToolTip);
            QCOMPARE(dropped(list)->toolTipText(), before.at(i).droppedToolTip);
        }
        f->cmdModify->click();
        QLineEdit* box = boxOf(f->strCrSideLgrID);
        // Focus is set and left again without typing, so that the list's own handling on leaving
        // runs against a name it may not hold. Events are processed after each step to let the
        // focus change take effect.
        box->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
        QCOMPARE(f->strCrSideLgrID->text(), party);
        f->cmdModify->click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox(*script)));
        // Screen and table are checked apart: a name kept on screen could still be lost or changed
        // when it is saved.
        QCOMPARE(env->scalar(QStringLiteral("SELECT strCrSideLgrID FROM Ac_Receipts")).toString(), party);
    }

    // Receivables: Enter stays on an empty required box; the credit side defaults to the extra
    // charges ledger; the income ledgers are not offered as the party.
    void receivables()
    {
        auto* f = open<frmReceivables>();
        QLineEdit* party = boxOf(f->strDrSideLgrID);
        party->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        // The box is empty, so Return must not move on. The focus sits in the inner edit box,
        // which is why the check asks whether the list is an ancestor of the focused widget.
        QTest::keyClick(party, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(f->strDrSideLgrID->isAncestorOf(QApplication::focusWidget()));
        // The two sides offer different ledgers: income only on the credit side, a customer only
        // on the debit side. Cash is allowed as the debit ledger here.
        QVERIFY(!listed(f->strDrSideLgrID, QStringLiteral("Freight Income")));
        QVERIFY(!listed(f->strDrSideLgrID, QStringLiteral("Extra Charges")));
        QVERIFY(listed(f->strDrSideLgrID, QStringLiteral("Cash")));
        QVERIFY(listed(f->strCrSideLgrID, QStringLiteral("Freight Income")));
        QVERIFY(!listed(f->strCrSideLgrID, QStringLiteral("Party Dr")));
        typeInto(f->strDrSideLgrID, QStringLiteral("PD"), Qt::Key_Tab);
        typeInto(f->numAmount, QStringLiteral("120"), Qt::Key_Tab);
        // The credit box is entered and left without typing, so the ledger found in the stored row
        // can only be the form's default.
        boxOf(f->strCrSideLgrID)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(boxOf(f->strCrSideLgrID), Qt::Key_Tab);
        QApplication::processEvents();
        f->cmdSave->click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox(*script)));
        const auto row
            = env->query(QStringLiteral("SELECT strDrSideLgrID, numAmount, strCrSideLgrID FROM Ac_Receivables"));
        QCOMPARE(row.size(), 1);
        QCOMPARE(row[0].at(0).toString(), QStringLiteral("Party Dr"));
        QCOMPARE(row[0].at(2).toString(), QStringLiteral("Extra Charges"));
        QCOMPARE(f->numRecvblVoucherNo->text(), QStringLiteral("2"));
        // An amount of 0 is an empty required field.
        typeInto(f->strDrSideLgrID, QStringLiteral("PD"), Qt::Key_Tab);
        // The debit ledger is filled in again because the save has started a new voucher;
        // otherwise the missing ledger would be reported before the amount.
        typeInto(f->numAmount, QStringLiteral("0"), Qt::Key_Tab);
        f->cmdSave->click();
        QCOMPARE(lastBox(*script), QStringLiteral("Enter Amount Receivable"));
    }

    // Cash return: the date stays for the next return; the cash ledgers are not offered.
    void cashReturnKeepsItsDate()
    {
        // Needed before the save, as the buffered balances are checked at the end.
        CreateBuffers(QStringLiteral("TB"));
        auto* f = open<frmCashReturn>();
        typeInto(f->datDate, QStringLiteral("03-05-2024"), Qt::Key_Tab);
        // Only the cash ledger is left out, not the bank, which can still be the party of a
        // return.
        QVERIFY(!listed(f->strDrSideLgrID, QStringLiteral("Cash")));
        QVERIFY(listed(f->strDrSideLgrID, QStringLiteral("State Bank")));
        typeInto(f->strDrSideLgrID, QStringLiteral("PC"), Qt::Key_Tab);
        typeInto(f->numAmount, QStringLiteral("90"), Qt::Key_Tab);
        f->cmdSave->click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox(*script)));
        // The date stays while the number moves on and the party is cleared, so several returns of
        // one day can be entered in a row.
        QCOMPARE(f->datDate->text(), QStringLiteral("03-05-2024"));
        QCOMPARE(f->numVoucherNo->text(), QStringLiteral("2"));
        QCOMPARE(f->strDrSideLgrID->text(), QString());
        // The form has no field for the cash side, yet Cash must fall: 5000 - 90 = 4910. The party
        // moves from -1000 to -910.
        QCOMPARE(CashEnv::buffered(QStringLiteral("Cash")), 4910.0);
        QCOMPARE(CashEnv::buffered(QStringLiteral("Party Cr")), -910.0);
    }

    // Renumbering asks only its question, numbers the receipts by date and closes the form;
    // a ledger's rows still open each receipt.
    void renumbering()
    {
        // The numbers 5, 9 and 7 follow neither the dates nor the order of entry, while the
        // amounts 10, 20 and 30 rise with the date. The amount thus identifies each receipt once
        // its number has changed.
        addReceipt(*env, 5, QStringLiteral("2024-05-03"), QStringLiteral("Party Dr"), 30);
        addReceipt(*env, 9, QStringLiteral("2024-05-01"), QStringLiteral("Party Dr"), 10);
        addReceipt(*env, 7, QStringLiteral("2024-05-02"), QStringLiteral("Party Dr"), 20);
        // The question alone guards it: no entry right is asked for.
        CashEnv::logIn(false, false, false);
        // A guarded pointer, because the form closes during the test and may be deleted by then.
        QPointer<frmReceiptVoucher> f = open<frmReceiptVoucher>();
        script->answer(vbNo);
        QTest::mouseDClick(f->lblRenumber, Qt::LeftButton);
        QCOMPARE(lastBox(*script),
            QStringLiteral("This action of yours will renumber all vouchers starting from 1 (one).\nAre you sure?"));
        // After the answer No the receipt of 10 must still have its old number 9.
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT numReceiptVoucherNo FROM Ac_Receipts WHERE numAmount = 10")).toInt(), 9);
        script->answer(vbYes);
        QTest::mouseDClick(f->lblRenumber, Qt::LeftButton);
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm!"));
        // Lets a pending close or deletion take place; after that either outcome is accepted, a
        // form that is gone or one that is hidden.
        QApplication::processEvents();
        QVERIFY(!f || !f->isVisible());
        const auto rows = env->query(
            QStringLiteral("SELECT numReceiptVoucherNo, numAmount FROM Ac_Receipts ORDER BY numReceiptVoucherNo"));
        QCOMPARE(rows.size(), 3);
        // The earliest date gets number 1, so number i + 1 must hold the amount 10 * (i + 1): 1
        // with 10, 2 with 20 and 3 with 30.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(rows[i].at(0).toInt(), i + 1);
            QCOMPARE(rows[i].at(1).toDouble(), 10.0 * (i + 1));
        }
        // From the party's movement rows to the receipt they name.
        const auto moves = env->query(db::QueryCatalog::expand(
            QStringLiteral("SELECT strSaleTransactionID, numCr FROM Ac_qryMovements WHERE strLedgerName = 'Party Dr' "
                           "ORDER BY numVoucherNo"))
                                          .sql);
        QCOMPARE(moves.size(), 3);
        // The form is registered so that it can be opened by the name in the movement row. The
        // rows were read after the renumbering and so carry the new numbers.
        ui::FormRegistry::registerForm<frmReceiptVoucher>();
        for (const auto& move : moves) {
            QCOMPARE(OpenSourceDocument(move.at(0).toString()), SourceDocumentResult::Opened);
            auto* shown = qobject_cast<frmReceiptVoucher*>(ui::FormRegistry::find(QStringLiteral("frmReceiptVoucher")));
            QVERIFY(shown);
            // Each pass may find the same form again; the guarded pointers in the list make
            // repeated entries harmless.
            forms.append(shown);
            QCOMPARE(shown->numAmount->text().remove(QLatin1Char(',')).toDouble(), move.at(1).toDouble());
        }
    }

    // A ledger row's details whose key holds no number open the receipt at 0, which is not found.
    void drillDownToNoNumber_data()
    {
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shownNo");
        QTest::newRow("number") << "5,Receipt,frmReceiptVoucher" << QString() << "5";
        // The key "abc" is read as 0 rather than rejected, and no voucher has that number.
        QTest::newRow("no number") << "abc,Receipt,frmReceiptVoucher"
                                   << "Voucher No 0 not found." << QString();
    }
    void drillDownToNoNumber()
    {
        QFETCH(QString, details);
        QFETCH(QString, message);
        QFETCH(QString, shownNo);
        addReceipt(*env, 5, QStringLiteral("2024-05-03"), QStringLiteral("Party Dr"), 10);
        ui::FormRegistry::registerForm<frmReceiptVoucher>();
        // Opened is expected for both rows: the form does come up, and the missing voucher is
        // reported by the form itself, not by this result.
        QCOMPARE(OpenSourceDocument(details), SourceDocumentResult::Opened);
        auto* shown = qobject_cast<frmReceiptVoucher*>(ui::FormRegistry::find(QStringLiteral("frmReceiptVoucher")));
        QVERIFY(shown);
        forms.append(shown);
        QCOMPARE(lastBox(*script), message);
        if (!message.isEmpty())
            QCOMPARE(script->shown().last().title, QStringLiteral("Find Voucher No"));
        if (!shownNo.isEmpty())
            QCOMPARE(shown->numReceiptVoucherNo->text(), shownNo);
    }

    // A receipt number another machine stored since it was shown: the proposed number moves on
    // and the user is told; a number typed here is refused as a duplicate key and nothing is
    // saved.
    void receiptNumberTakenMeanwhile_data()
    {
        // The two cases end differently: a number the form proposed may be replaced by the next
        // one, a number the user typed may not. In the typed case only the other user's receipt is
        // left in the table.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored");
        QTest::newRow("proposed") << QString() << "Saved as No. 2 (No. 1 was taken by another user meanwhile)."
                                  << "1:Party Cr,2:Party Dr";
        QTest::newRow("typed") << "4"
                               << "Duplicate Key Value."
                               << "4:Party Cr";
    }
    void receiptNumberTakenMeanwhile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        CreateBuffers(QStringLiteral("TB"));
        auto* f = open<frmReceiptVoucher>();
        QCOMPARE(f->numReceiptVoucherNo->text(), QStringLiteral("1"));
        if (!typed.isEmpty())
            f->numReceiptVoucherNo->setText(typed);
        enterReceipt(f, QStringLiteral("PD"), QStringLiteral("600"), QString(), QStringLiteral("Cash"));
        // The order makes the clash: the form has already settled on its number and is filled in
        // when the other receipt takes that number, and the save comes last. An earlier insert
        // would only change the number proposed.
        addReceipt(
            *env, typed.isEmpty() ? 1 : typed.toInt(), QStringLiteral("2024-05-02"), QStringLiteral("Party Cr"), 10);
        f->cmdSave->click();
        QCOMPARE(script->shownTexts(), QStringList { message });
        // One text for the whole table, sorted by number: "1:Party Cr,2:Party Dr" shows that the
        // other receipt kept 1 and this one was stored as 2.
        QCOMPARE(env->scalar(QStringLiteral("SELECT group_concat(numReceiptVoucherNo || ':' || strCrSideLgrID) FROM "
                                            "(SELECT * FROM Ac_Receipts ORDER BY 1)"))
                     .toString(),
            stored);
    }

    // A voucher removed by another user while it was being changed: the user is told that
    // nothing was saved.
    void changedUnderfoot()
    {
        addReceipt(*env, 1, QStringLiteral("2024-05-02"), QStringLiteral("Party Dr"), 600);
        auto* f = open<frmReceiptVoucher>();
        f->FindKeyFieldOfMaster(1);
        f->cmdModify->click();
        // The row disappears after the change has started and before it is saved, so the form
        // still shows a voucher that no longer exists.
        env->exec(QStringLiteral("DELETE FROM Ac_Receipts"));
        typeInto(f->numAmount, QStringLiteral("700"), Qt::Key_Tab);
        f->cmdModify->click();
        QStringList texts;
        for (const auto& box : script->shown())
            texts << box.text;
        // Only the first box is checked and only for this phrase; others may follow. All texts are
        // printed if it fails.
        QVERIFY2(!texts.isEmpty() && texts.first().contains(QStringLiteral("Nothing was saved")),
            qPrintable(texts.join(QLatin1Char('/'))));
        // The save must not bring the deleted receipt back as a new row.
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_Receipts")).toInt(), 0);
    }

    // A stored receipt on screen with the party's balance, kept for review.
    void screenshot()
    {
        addReceipt(
            *env, 1, QStringLiteral("2024-05-02"), QStringLiteral("Party Dr"), 600, 50, QStringLiteral("State Bank"));
        // Comes after the insert, because addReceipt does not touch the buffer. The party then
        // stands at 1000 - 600 - 50 = 350.
        CreateBuffers(QStringLiteral("TB"));
        auto* f = open<frmReceiptVoucher>();
        f->FindKeyFieldOfMaster(1);
        f->ShowPartyBalance(QStringLiteral("Party Dr"));
        QCOMPARE(f->lblBalance->text(), QStringLiteral("Current Balance: 350.00 Dr"));
        QApplication::processEvents();
        // An empty result is the pass. The list names the texts expected in the picture: the
        // form's buttons, the party and the balance.
        QCOMPARE(testsupport::keepPicture(f, QStringLiteral("frmReceiptVoucher.png"),
                     testsupport::buttonsOf(f)
                         + QList<testsupport::Shown> { { "strCrSideLgrID", "Party Dr" },
                             { "lblBalance", "Current Balance: 350.00 Dr" } }),
            QString());
    }
};

TEJORA_TEST(tst_CashVoucherForms)
#include "tst_CashVoucherForms.moc"
