// The general voucher driven through its controls against a company made from the real schema.
#include "tests/company/CompanyEnv.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include "accounts/VoucherSlips.h"
#include "accounts/frmAc_CreateLedger.h"
#include "accounts/frmAc_Voucher.h"
#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/CompanyHeading.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlAmountInWords.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

using testsupport::boxOf;
using testsupport::showActive;
using testsupport::typeInto;
using testsupport::typeText;

namespace {
// Compared whole with the text of the box that refuses a save over another user's change, so a
// change of wording in the form has to be made here too. Two tests expect it: one where lines and
// narration were changed, one where a rename and a change of amounts came together.
const QString kKeptTyped = QStringLiteral("This record was changed by another user after it was shown. Nothing was "
                                          "saved; what you typed is still on show: save again to store it over the "
                                          "other user's change.");
}

namespace {

// The three rights are for storing new vouchers, changing stored ones and deleting them, in that
// order. init() grants all three; a test about rights calls this again before it opens the form.
void logIn(bool make, bool modify, bool remove) { testsupport::logInWithEntryRights(make, modify, remove); }

// A company with known figures for the voucher tests: financial year 2024-25, working date 16
// December 2024, seven ledgers and the buffers filled from them. Tests put further vouchers into
// the tables with addVoucher() and read results back through newCbal() for the buffer and
// storedLines() for the database, so a fault in one is not hidden by the other.
struct VoucherEnv : CompanyEnv {
    // Types and ledgers go in before the buffers are made, so that the first fill already covers
    // them. Many expected values below are worked out from what is inserted here; changing a
    // ledger, a group or an opening balance changes those results as well.
    VoucherEnv()
    {
        // These dates are globals of the program and outlast a test, so each environment sets them
        // anew. The working date is what a new voucher gets when no date is typed: addModifyDelete
        // finds 2024-12-16 stored without having entered it.
        datFinYearStart = QDate(2024, 4, 1);
        datFinYearEnd = QDate(2025, 3, 31);
        datWorkingDate = QDate(2024, 12, 16);
        // OR IGNORE leaves a type the new company already carries as it is. The groups in angle
        // brackets are the ones a type allows on that side: Payment may credit Cash in Hand and
        // Bank Accounts, which groupRulesOfTheType relies on. Contra is used by a test further
        // down but is not inserted here, so it has to come with the company.
        exec(QStringLiteral("INSERT OR IGNORE INTO Ac_VoucherTypes (strVoucherTypeID, strDetailsDr, strDetailsCr, "
                            "numColorCode) VALUES ('Receipts', '<Cash in Hand> <Bank Accounts> ', '', 12648384), "
                            "('Payment', '', '<Cash in Hand> <Bank Accounts> ', 12632319), ('Journal', '', '', "
                            "16777215), ('Debit Note', '', '', 12640511), ('Credit Note', '', '', 16761024), "
                            "('Auto', '', '', 14737632)"));
        // Each row is name, group, opening balance and side of that balance. Cash alone opens with
        // an amount, 1500 Dr, and the balances expected later start from it: a debit of 250 gives
        // 1750 Dr, a credit of 300 gives 1200 Dr. The other six start at nothing.
        const char* ledgers[][4] = { { "Cash", "Cash in Hand", "1500", "Dr" }, { "Bank", "Bank Accounts", "0", "Dr" },
            { "Rent", "Indirect Expenses", "0", "Dr" }, { "Interest", "Indirect Income", "0", "Cr" },
            { "Party A", "Sundry Debtors", "0", "Dr" }, { "Drawings", "Capital Account", "0", "Dr" },
            { "Sale A/c", "Sale Accounts", "0", "Cr" } };
        // The opening balance is turned from text to a number before it is bound. Party A gets an
        // address; the other ledgers get NULL there, not an empty text.
        for (const auto& l : ledgers)
            exec(
                QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                               "numOpeningBalance, strDrCr, datDate, strAddress) VALUES (?, ?, ?, ?, '2024-04-01', ?)"),
                { QString::fromLatin1(l[0]), QString::fromLatin1(l[1]), QString::fromLatin1(l[2]).toDouble(),
                    QString::fromLatin1(l[3]),
                    QString::fromLatin1(l[0]) == QLatin1String("Party A") ? QVariant(QStringLiteral("Main Bazar"))
                                                                          : QVariant() });
        // The nick name makes Party A appear twice in the ledger list, as "PA-Party A" and "Party
        // A". The default opposite ledger is why Cash is offered on the second line once Party A
        // stands on the first.
        exec(QStringLiteral("UPDATE Ac_LedgerMaster SET strNickName = 'PA', strDefOpposition = 'Cash' WHERE "
                            "strLedgerName = 'Party A'"));
        // Both calls come after the ledgers are stored. Vouchers added later by addVoucher() go
        // into the tables without passing through the buffers, which is why several tests call
        // CreateBuffers() once more before they open the form.
        InstallBalanceRefresh();
        CreateBuffers(QStringLiteral("All"));
    }
    // The buffers are globals, not members, so nothing else here would let go of them. This body
    // runs before the destructor of CompanyEnv, so they are released while the company they were
    // read from still stands, and the next test starts without old rows.
    ~VoucherEnv()
    {
        rstBFR_TB.reset();
        rstBFR_VM.reset();
        rstBFR_Entries.reset();
    }
    // A voucher straight into the tables: pairs "Dr>Cr:amount".
    void addVoucher(qint64 id, qint64 no, const QString& type, const QString& isoDate, const QStringList& pairs,
        const QString& display, const QString& naration = QString())
    {
        // The transaction ID '-1' is the same value the form stores for a voucher entered by hand;
        // a test that needs an automatic voucher overwrites it afterwards. The display text, such
        // as "Dr,Cr,Cr", gives the sides in the order the lines were entered. Nothing is checked
        // here: number, type and ledgers are stored as given.
        exec(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                            "datVoucherDate, strNaration, strSaleTransactionID, strVoucherDisplay) VALUES (?, ?, ?, ?, "
                            "?, '-1', ?)"),
            { id, no, type, isoDate, naration, display });
        // Each pair becomes one row with the same amount on both sides. "Rent>Cash:100" is cut at
        // '>' and ':' into debit Rent, credit Cash and 100, and its pair text becomes
        // "<Rent><Cash>". Ledger names used here must therefore hold neither of these two signs.
        for (const QString& p : pairs) {
            const QString dr = p.section(QLatin1Char('>'), 0, 0);
            const QString cr = p.section(QLatin1Char('>'), 1).section(QLatin1Char(':'), 0, 0);
            const double amount = p.section(QLatin1Char(':'), 1).toDouble();
            exec(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, strCrSideLgrID, "
                                "numCrAmount, strPair) VALUES (?, ?, ?, ?, ?, ?)"),
                { id, dr, amount, cr, amount, QStringLiteral("<%1><%2>").arg(dr, cr) });
        }
    }
    QString newCbal(const QString& ledger)
    {
        if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger))
            return QStringLiteral("<none>");
        return rstBFR_TB->value(QStringLiteral("NewCbal")).toString();
    }
    // Gives the rows stored for a voucher in the order they were written, each as "debit ledger
    // amount / credit ledger amount". NULL names read as empty and NULL amounts as 0.00, and
    // amounts are brought to two decimals, so 5 and 5.0 both read "5.00". A voucher with no rows
    // gives an empty list, which is how a deleted one is recognised.
    QStringList storedLines(qint64 id)
    {
        QStringList out;
        for (const auto& row : check.rows(QStringLiteral("SELECT ifnull(strDrSideLgrID, ''), ifnull(numDrAmount, 0), "
                                                         "ifnull(strCrSideLgrID, ''), ifnull(numCrAmount, 0) FROM "
                                                         "Ac_Entries_Ac WHERE numVoucherID = ? ORDER BY atoEntryID"),
                 { id }))
            out << QStringLiteral("%1 %2 / %3 %4")
                       .arg(row[0].toString())
                       .arg(row[1].toDouble(), 0, 'f', 2)
                       .arg(row[2].toString())
                       .arg(row[3].toDouble(), 0, 'f', 2);
        return out;
    }
};

}

// A test puts its vouchers in through env, opens the form, works its controls and then compares
// three things: the boxes recorded by script, the rows in the tables and the balances in the
// buffer. Data has to be in place before open(), because the form takes its proposals from what is
// stored; a test that inserts after open() does so to play another station.
class tst_frmAc_Voucher : public QObject {
    Q_OBJECT
    std::unique_ptr<VoucherEnv> env;
    // Answers the program's message and input boxes and records each one shown. An answer has to
    // be queued before the click that raises the question, since the click returns after the box
    // has been dealt with. The records pile up over a test, so an unchanged list after a second
    // save means that save showed nothing.
    std::unique_ptr<ui::TestScript> script;
    // Owned by the test class through a plain pointer and deleted in cleanup(). A test that
    // deletes the form itself, or has the main window unload it, must set this back to null, or
    // cleanup() would delete it a second time.
    frmAc_Voucher* form = nullptr;

    // Each call makes a new form and overwrites the pointer, so an earlier form has to be gone
    // first. The activation handler is called here directly, so its work is done by the time the
    // test goes on.
    void open()
    {
        form = new frmAc_Voucher();
        QVERIFY(showActive(form, 900, 640));
        form->Form_Activate();
    }
    // Works the type box through its own input, so the form reacts as it does to a clerk: the next
    // number of the type is proposed. Tests that set the box with setText() instead put the number
    // in themselves.
    void chooseType(const QString& type)
    {
        typeInto(form->strVoucherTypeID, type);
        QApplication::processEvents();
    }
    // Lines put straight into the grid: "Dr Rent 100".
    void putLines(const QStringList& lines)
    {
        // The first word is the side, the last the amount, and what lies between is the ledger, so
        // "Cr Party A 10" gives Cr, "Party A" and 10. A line that starts with a blank gets an
        // empty side, and its amount then goes to the credit column. The cells are written without
        // the cell editors, and column 2, the balance text, is not touched.
        FlexGrid* g = form->fGrid;
        // The row count is set to the header plus the lines given before any text is written. Rows
        // of an earlier voucher beyond that count drop out, and missing ones are added.
        g->setRows(g->fixedRows() + int(lines.size()));
        int r = g->fixedRows();
        for (const QString& line : lines) {
            const QString side = line.section(QLatin1Char(' '), 0, 0);
            const QString amount = line.section(QLatin1Char(' '), -1);
            const QString ledger = line.section(QLatin1Char(' '), 1, -2);
            g->setTextMatrix(r, 0, side);
            g->setTextMatrix(r, 1, ledger);
            g->setTextMatrix(r, side == QLatin1String("Dr") ? 3 : 4, amount);
            ++r;
        }
    }
    // Leaves out column 2, the balance text. An empty debit cell still leaves its blank, so a
    // credit line reads "Cr Bank  50" with two blanks, while the empty credit cell at the end of a
    // debit line is trimmed away: "Dr Rent 200". The expected texts in the tests depend on this
    // spacing.
    QStringList shownLines() const
    {
        QStringList out;
        FlexGrid* g = form->fGrid;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            out << QStringLiteral("%1 %2 %3 %4")
                       .arg(g->textMatrix(r, 0), g->textMatrix(r, 1), g->textMatrix(r, 3), g->textMatrix(r, 4))
                       .trimmed();
        return out;
    }
    // Gives an empty text when no box was shown, so that a test can compare with an empty message
    // to say that nothing was told.
    QString lastBox() const { return script->shown().isEmpty() ? QString() : script->shown().last().text; }
    // Find... clicked and the voucher ID typed into its box.
    void findVoucher(qint64 id)
    {
        // The ID is queued first because the input box opens inside the click. Unlike a direct
        // call of FindKeyFieldOfMaster(), this takes the clerk's whole road through the button.
        script->answerInput(QString::number(id));
        QTest::mouseClick(form->cmdFindKeyFieldOfMaster, Qt::LeftButton);
    }

private slots:
    // Runs once before the first test and holds for all of them, whereas the company, the login
    // and the script are made anew for each test by init().
    void initTestCase() { RegisterAreaWindows(); }
    // The company comes first and the script last; cleanup() takes them down the other way round.
    // Every entry right is granted here, so a refusal in a test that does not log in again has
    // some other cause than rights.
    void init()
    {
        env = std::make_unique<VoucherEnv>();
        logIn(true, true, true);
        script = std::make_unique<ui::TestScript>();
    }
    // The form goes first, while the script and the company it works on still exist. With
    // WA_DeleteOnClose off, closing cannot delete the form as well, so the delete here is the
    // single one. The pointer may be null when a test has already disposed of its form.
    void cleanup()
    {
        if (form) {
            form->setAttribute(Qt::WA_DeleteOnClose, false);
            delete form;
        }
        form = nullptr;
        script.reset();
        env.reset();
    }

    void opensWithListsAndProposals()
    {
        // ID 4 with number 2 keeps the two proposals apart: the ID runs over all vouchers and
        // becomes 5, while the number counts within Payment and becomes 3.
        env->addVoucher(4, 2, QStringLiteral("Payment"), QStringLiteral("2024-06-01"), { "Rent>Cash:100" }, "Dr,Cr");
        open();
        QCOMPARE(form->numVoucherID->text(), QStringLiteral("5"));
        // Types without "Auto", sorted.
        QStringList types;
        // The rows run from 0 because the list is read without a header row. The types are
        // gathered first so that both the missing Auto and the present Receipts are checked on the
        // same list.
        for (int r = 0; r < form->strVoucherTypeID->rows(); ++r)
            types << form->strVoucherTypeID->textMatrix(r, 0);
        QVERIFY(!types.contains(QStringLiteral("Auto")));
        QVERIFY(types.contains(QStringLiteral("Receipts")));
        // A ledger with a nick name is listed twice, as "nick-name" and by its name, both standing
        // for its name.
        QStringList partyRows;
        // Rows are picked by column 1, the ledger name that stands behind the entry, and column 0,
        // the text shown to the clerk, is gathered. Both entries must lead to the same ledger,
        // with the nick-name entry first.
        for (int r = 0; r < form->pikroParticulars->rows(); ++r)
            if (form->pikroParticulars->textMatrix(r, 1) == QLatin1String("Party A"))
                partyRows << form->pikroParticulars->textMatrix(r, 0);
        QCOMPARE(partyRows, QStringList({ "PA-Party A", "Party A" }));
        chooseType(QStringLiteral("Payment"));
        // The focus goes into the type box and out again, to show that leaving it keeps the number
        // of the chosen type. A new Payment voucher comes after number 2, so 3 is expected.
        form->strVoucherTypeID->setFocus();
        form->datVoucherDate->setFocus();
        QApplication::processEvents();
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("3"));
        QCOMPARE(form->lblVoucherNo->text(), QStringLiteral("Payment No. "));
        QCOMPARE(form->windowTitle(),
            QStringLiteral("Voucher") + QString(45, QLatin1Char(' '))
                + QStringLiteral("------------- Payment -------------"));
        QVERIFY(form->strVehicleNo->isVisibleTo(form));
        QVERIFY(!form->cmdPrintReceipt->isEnabled());
    }

    // Key by key: the first line's side from the type, the short side and the balancing amount
    // proposed, and a balancing amount on the last row ending line entry in the narration.
    void linesEnteredKeyByKey()
    {
        open();
        // Every cell is filled through its editor here: the side list, then the ledger box, then
        // the amount box, each opened when the one before is finished. Tests that use putLines()
        // skip this chain, so this test is the one that follows it from the first line to the
        // narration.
        chooseType(QStringLiteral("Receipts"));
        form->fGrid->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QVERIFY(form->lstDrCr->isVisible());
        QCOMPARE(form->fGrid->textMatrix(1, 0), QStringLiteral("Cr")); // Receipts start with a credit
        QTest::keyClick(form->lstDrCr, Qt::Key_Return);
        QVERIFY(form->pikroParticulars->isVisible());
        typeInto(form->pikroParticulars, QStringLiteral("Party A"));
        QCOMPARE(form->fGrid->textMatrix(1, 1), QStringLiteral("Party A"));
        QVERIFY(form->nedoAmount->isVisible());
        typeInto(form->nedoAmount, QStringLiteral("1500"));
        // The cell keeps the amount as typed, "1500", while the total below is brought to two
        // decimals. A total of nothing reads ".00", without a leading zero, and has to be compared
        // in that form.
        QCOMPARE(form->fGrid->textMatrix(1, 4), QStringLiteral("1500"));
        QCOMPARE(form->txtSumCrSide->text(), QStringLiteral("1500.00"));
        QCOMPARE(form->txtSumDrSide->text(), QStringLiteral(".00"));
        // Second line: the short side is debit; the ledger box offers the default opposite ledger.
        QVERIFY(form->lstDrCr->isVisible());
        // The first line leaves 1500 of credit without a debit, so the form has added row 2 by
        // itself, moved there and put Dr in it. Row 0 is the header.
        QCOMPARE(form->fGrid->row(), 2);
        QCOMPARE(form->fGrid->textMatrix(2, 0), QStringLiteral("Dr"));
        QTest::keyClick(form->lstDrCr, Qt::Key_Return);
        QCOMPARE(form->pikroParticulars->text(), QStringLiteral("Cash"));
        QTest::keyClick(boxOf(form->pikroParticulars), Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(form->fGrid->textMatrix(2, 1), QStringLiteral("Cash"));
        // The balance shown beside Cash is its opening 1500 Dr. The 1500 being entered is not in
        // it, as the voucher is not stored yet.
        QCOMPARE(form->fGrid->textMatrix(2, 2), QStringLiteral("1500.00 Dr"));
        // The proposal is 1500 of credit less nothing debited so far. Thousands commas and
        // decimals are cut off before comparing, so "1,500.00" and "1500" count as the same
        // proposal.
        QCOMPARE(
            form->nedoAmount->text().remove(QLatin1Char(',')).section(QLatin1Char('.'), 0, 0), QStringLiteral("1500"));
        QTest::keyClick(boxOf(form->nedoAmount), Qt::Key_Return);
        QApplication::processEvents();
        // Balanced on the last row: the narration takes over, no row appended.
        QCOMPARE(form->fGrid->rows(), 3);
        // The focus lies in the edit box inside the narration control, not on the control itself,
        // hence the test for an ancestor. With the voucher balanced, the cell editors must be
        // closed as well.
        QVERIFY(form->strNaration->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(!form->gridEditorActive());
    }

    void shortSideAndBalancingAmountProposed()
    {
        open();
        chooseType(QStringLiteral("Journal"));
        // Debits of 1500 against credits of 1000 leave the credit side short by 500. The new line
        // must therefore offer Cr as its side and, once a ledger is chosen, 500 as its amount.
        putLines({ "Dr Rent 1500", "Cr Interest 1000" });
        // The header, the two lines and one empty row make four. The cursor is put on the side
        // cell of the empty row, where Enter opens the list of sides.
        form->fGrid->setRows(4);
        form->fGrid->setRow(3);
        form->fGrid->setCol(0);
        form->fGrid->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->fGrid, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(form->lstDrCr->isVisible());
        QCOMPARE(form->fGrid->textMatrix(3, 0), QStringLiteral("Cr"));
        QTest::keyClick(form->lstDrCr, Qt::Key_Return);
        typeInto(form->pikroParticulars, QStringLiteral("Bank"));
        QCOMPARE(
            form->nedoAmount->text().remove(QLatin1Char(',')).section(QLatin1Char('.'), 0, 0), QStringLiteral("500"));
    }

    void gridKeys()
    {
        open();
        chooseType(QStringLiteral("Journal"));
        putLines({ "Dr Rent 200", "Cr Interest 100", "Cr Bank 50" });
        // Row 2 is the Interest line. Deleting it moves Bank up into its place and leaves 200 of
        // debit against 50 of credit, the difference that the Insert below needs.
        form->fGrid->setRow(2);
        form->fGrid->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->fGrid, Qt::Key_Delete);
        QCOMPARE(shownLines(), QStringList({ "Dr Rent 200", "Cr Bank  50" }));
        // Insert on a complete line while the totals differ: an empty row above it.
        form->fGrid->setRow(2);
        QTest::keyClick(form->fGrid, Qt::Key_Insert);
        // The header and two lines made three rows; the new one makes four. The empty row now
        // stands at 2, and Bank has moved down to 3.
        QCOMPARE(form->fGrid->rows(), 4);
        QCOMPARE(form->fGrid->textMatrix(2, 1), QString());
        // A line changed from Dr to Cr carries its amount across.
        form->fGrid->setRow(1);
        form->fGrid->setCol(0);
        QTest::keyClick(form->fGrid, Qt::Key_Return);
        // Entry 1 of the list is Cr. Moving to it is enough, without Enter, and the 200 goes from
        // the debit column to the credit column at once.
        form->lstDrCr->setCurrentRow(1);
        QCOMPARE(form->fGrid->textMatrix(1, 3), QString());
        QCOMPARE(form->fGrid->textMatrix(1, 4), QStringLiteral("200"));
        // The 255th line is refused.
        form->fGrid->setRows(form->fGrid->fixedRows() + frmAc_Voucher::MaxLines);
        for (int r = 1; r < form->fGrid->rows(); ++r) {
            form->fGrid->setTextMatrix(r, 0, QStringLiteral("Dr"));
            form->fGrid->setTextMatrix(r, 1, QStringLiteral("L%1").arg(r));
            form->fGrid->setTextMatrix(r, 3, QStringLiteral("1"));
        }
        form->fGrid->setRow(form->fGrid->rows() - 1);
        form->fGrid->setCol(3);
        form->fGrid->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(form->fGrid, Qt::Key_Return);
        QTest::keyClick(boxOf(form->nedoAmount), Qt::Key_Return);
        // The row count must not have grown: the header and 254 lines are still all there is, and
        // the clerk is told why.
        QCOMPARE(form->fGrid->rows(), form->fGrid->fixedRows() + frmAc_Voucher::MaxLines);
        QCOMPARE(lastBox(), QStringLiteral("A voucher holds at most 254 lines."));
    }

    void checksInOrder_data()
    {
        // Each row names what is entered, the first message expected and the grid cell the cursor
        // must land on. Row and column count from the header at 0, so 2 and 4 mean the credit
        // amount of the second line; -1 means that the position is not looked at. Some rows break
        // two rules at once to fix the order of the checks: with neither number nor type, the
        // number is asked for first.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::newRow("no type, no number")
            << QString() << QStringLiteral("0") << QStringList { "Dr Rent 1", "Cr Bank 1" }
            << QStringLiteral("Enter  Voucher No.") << -1 << -1;
        QTest::newRow("no type") << QString() << QStringLiteral("4") << QStringList { "Dr Rent 1", "Cr Bank 1" }
                                 << QStringLiteral("Select Voucher Type.") << -1 << -1;
        // The leading blank in " Bank 1" gives the second line an empty side. Its amount still
        // goes to the credit column, so the totals agree and the missing side is what remains to
        // be refused.
        QTest::newRow("no side") << QStringLiteral("Journal") << QStringLiteral("1")
                                 << QStringList { "Dr Rent 1", " Bank 1" } << QStringLiteral("Enter Dr or Cr.") << 2
                                 << 0;
        QTest::newRow("no amount") << QStringLiteral("Journal") << QStringLiteral("1")
                                   << QStringList { "Dr Rent 1", "Cr Bank 0" }
                                   << QStringLiteral("Either or Neither of Debit Amount or Credit Amount has value.")
                                   << 2 << 4;
        QTest::newRow("ledger twice") << QStringLiteral("Journal") << QStringLiteral("1")
                                      << QStringList { "Dr Rent 1", "Dr Cash 1", "Dr Bank 1", "Dr Drawings 1",
                                             "Cr Cash 4" }
                                      << QStringLiteral("Ledger 'Cash' has been used more than once.") << 5 << 1;
        // The sides differ by a single paisa, so the comparison must not round such a difference
        // away.
        QTest::newRow("totals differ") << QStringLiteral("Journal") << QStringLiteral("1")
                                       << QStringList { "Dr Rent 100.01", "Cr Bank 100.00" }
                                       << QStringLiteral("Defference in Total of Debit and Credit Sides.") << -1 << -1;
        // 10.005 twice makes 20.01, which agrees with the credit side. The totals alone would let
        // this voucher through; the check on each amount has to catch it, at the first line
        // concerned.
        QTest::newRow("three decimals") << QStringLiteral("Journal") << QStringLiteral("1")
                                        << QStringList { "Dr Rent 10.005", "Dr Drawings 10.005", "Cr Bank 20.01" }
                                        << QStringLiteral("Debit Amount can have at most 2 decimals.") << 1 << 3;
        // The totals differ here as well, yet the message is about the size, so each amount is
        // checked before the totals are compared.
        QTest::newRow("too large") << QStringLiteral("Journal") << QStringLiteral("1")
                                   << QStringList { "Dr Rent 100", "Cr Bank 1e20" }
                                   << QStringLiteral("Credit Amount is too large to be stored.") << 2 << 4;
    }
    void checksInOrder()
    {
        QFETCH(QString, type);
        QFETCH(QString, number);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        QFETCH(int, row);
        QFETCH(int, col);
        open();
        // The focus leaves the type box before type and number are set from code. Leaving it
        // afterwards could bring in a proposed number in place of the one under test.
        form->datVoucherDate->setFocus(Qt::OtherFocusReason);
        form->strVoucherTypeID->setText(type);
        form->numVoucherNo->setText(number);
        putLines(lines);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY(!script->shown().isEmpty());
        // The first box is the one compared, because it shows which check came first. A position
        // below zero in the data leaves the cursor unchecked, and in every case nothing may have
        // been stored.
        QCOMPARE(script->shown().first().text, message);
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        if (row >= 0) {
            QCOMPARE(form->fGrid->row(), row);
            QCOMPARE(form->fGrid->col(), col);
        }
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 0);
    }

    // Each line keeps the balance text shown beside its ledger as its detail; an impossible date
    // typed stays in the box and is refused; an amount is taken with two decimals at most.
    void detailsDateAndAmountsTyped()
    {
        open();
        chooseType(QStringLiteral("Journal"));
        putLines({ "Dr Rent 250", "Cr Bank 250" });
        // putLines() leaves the balance texts empty, so they are set here. As the two lines of 250
        // are stored as one row, the text of the debit line and that of the credit line both end
        // up in that row.
        form->fGrid->setTextMatrix(1, 2, QStringLiteral("1500.00 Dr"));
        form->fGrid->setTextMatrix(2, 2, QStringLiteral("Nil"));
        typeInto(form->datVoucherDate, QStringLiteral("00-00-0000"));
        QCOMPARE(form->datVoucherDate->text(), QStringLiteral("00-00-0000"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { "Invalid Date" });
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 0);

        typeInto(form->datVoucherDate, QStringLiteral("01-06-2024"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // The list still holds the one refusal from the first try: the save with a proper date has
        // added no box. The lines entered before the refusal were kept and are stored now.
        QCOMPARE(script->shownTexts(), QStringList { "Invalid Date" });
        QCOMPARE(env->scalar(QStringLiteral("SELECT strDrSideDetail || '|' || strCrSideDetail FROM Ac_Entries_Ac"))
                     .toString(),
            QStringLiteral("1500.00 Dr|Nil"));

        // Key by key: a third decimal is refused in the cell's box and nothing is written.
        chooseType(QStringLiteral("Journal"));
        // The voucher before has been saved, so this starts a new one. Its first line is entered
        // through the cell editors, because the refusal under test comes from the amount box and
        // not from Save.
        form->fGrid->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        QTest::keyClick(form->lstDrCr, Qt::Key_Return);
        typeInto(form->pikroParticulars, QStringLiteral("Rent"));
        QVERIFY(form->nedoAmount->isVisible());
        typeInto(form->nedoAmount, QStringLiteral("10.005"));
        QCOMPARE(lastBox(), QStringLiteral("Debit Amount can have at most 2 decimals."));
        // After the refusal the cell is still empty and the amount box still open, so the clerk
        // can type again on the spot; 10.05 is then taken as it is.
        QCOMPARE(form->fGrid->textMatrix(1, 3), QString());
        QVERIFY(form->nedoAmount->isVisible());
        typeInto(form->nedoAmount, QStringLiteral("10.05"));
        QCOMPARE(form->fGrid->textMatrix(1, 3), QStringLiteral("10.05"));
    }

    // A saved receipt or note can be printed and previewed once shown, any other type not; a new
    // one only when its type has a slip; a clerk without entry rights prints nothing.
    void savedVoucherPrintable()
    {
        env->addVoucher(
            1, 1, QStringLiteral("Receipts"), QStringLiteral("2024-06-01"), { "Cash>Party A:500" }, "Dr,Cr");
        env->addVoucher(2, 1, QStringLiteral("Payment"), QStringLiteral("2024-06-02"), { "Rent>Cash:100" }, "Dr,Cr");
        open();
        // Voucher 1 is a receipt and 2 a payment. Showing the payment second also proves that the
        // buttons are switched off again and do not stay as the receipt left them.
        for (const auto& [id, printable] : { std::pair { 1, true }, std::pair { 2, false } }) {
            form->FindKeyFieldOfMaster(id);
            QCOMPARE(form->cmdPrintReceipt->isEnabled(), printable);
            QCOMPARE(form->cmdPreview->isEnabled(), printable);
        }
        // While a stored voucher is on show, this button starts a new one. From there the buttons
        // follow the chosen type: off for Payment, on for Receipts.
        QTest::mouseClick(form->cmdSave, Qt::LeftButton); // "&New"
        chooseType(QStringLiteral("Payment"));
        QVERIFY(!form->cmdPrintReceipt->isEnabled());
        chooseType(QStringLiteral("Receipts"));
        QVERIFY(form->cmdPrintReceipt->isEnabled());
        QCOMPARE(script->shownTexts(), QStringList());
        // This form was opened under full rights. It is deleted and the pointer set to null so
        // that a fresh one can be opened for a clerk with none.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        delete form;
        form = nullptr;

        logIn(false, false, false);
        open();
        // Voucher 1 is the receipt that could be previewed above, so the lacking rights alone
        // account for the disabled button.
        form->FindKeyFieldOfMaster(1);
        QVERIFY(!form->cmdPreview->isEnabled());
    }

    void duplicateIdRefused()
    {
        env->addVoucher(1, 1, QStringLiteral("Journal"), QStringLiteral("2024-06-01"), { "Rent>Cash:100" }, "Dr,Cr");
        open();
        form->datVoucherDate->setFocus(Qt::OtherFocusReason);
        form->strVoucherTypeID->setText(QStringLiteral("Journal"));
        // The ID is put in by hand in place of the proposed 2, while number 2 is free, so the ID
        // is the one thing that clashes. An ID that was proposed and then taken by someone else is
        // treated differently: proposalTakenElsewhereMovesOn expects the save to go on to the
        // next.
        form->numVoucherID->setText(QStringLiteral("1"));
        form->numVoucherNo->setText(QStringLiteral("2"));
        putLines({ "Dr Rent 5", "Cr Cash 5" });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(lastBox(), QStringLiteral("Duplicate Voucher ID."));
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 1);
    }

    // Add, modify and delete, each stored whole with the balance buffer following.
    void addModifyDelete()
    {
        open();
        // Type and number are set by hand, but the date is left alone, so the stored date below
        // shows what the form proposes: the working date.
        form->strVoucherTypeID->setText(QStringLiteral("Payment"));
        form->numVoucherNo->setText(QStringLiteral("1"));
        form->strNaration->setText(QStringLiteral("Rent paid"));
        putLines({ "Dr Cash 250", "Cr Bank 250" });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox()));
        // The header fields are joined with '|' so that one comparison covers them all. The
        // display text "Dr,Cr" keeps the order of the lines, and -1 marks a voucher entered by
        // hand.
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT numVoucherNo || '|' || strVoucherTypeID || '|' || datVoucherDate || "
                                       "'|' || strNaration || '|' || strVoucherDisplay || '|' || "
                                       "strSaleTransactionID FROM Ac_VoucherMaster WHERE numVoucherID = 1"))
                .toString(),
            QStringLiteral("1|Payment|2024-12-16|Rent paid|Dr,Cr|-1"));
        QCOMPARE(env->storedLines(1), QStringList { "Cash 250.00 / Bank 250.00" });
        // 1500.00 Dr with a debit of 250: the balance reads in plain number form.
        QCOMPARE(env->newCbal(QStringLiteral("Cash")), QStringLiteral("1750 Dr"));
        // Bank opens at nothing, so a credit of 250 leaves it 250 Cr.
        QCOMPARE(env->newCbal(QStringLiteral("Bank")), QStringLiteral("250.00 Cr"));
        // The form has gone on to a new voucher by itself: the next ID over all vouchers, and the
        // next number of Payment.
        QCOMPARE(form->numVoucherID->text(), QStringLiteral("2"));
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("2"));

        // Modify: other lines, the same ID; the buffer equals the stored balances.
        form->FindKeyFieldOfMaster(1);
        // The buttons change their meaning with the state of the form. With a stored voucher on
        // show, the controls are locked and Save reads New; after Modify is clicked, that same
        // button reads Save and the next click on it stores.
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QVERIFY(form->controlsLocked());
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        putLines({ "Dr Rent 400", "Cr Cash 300", "Cr Bank 100" });
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(lastBox()));
        // One debit of 400 against two credits is split into one stored row per pair: 300 against
        // Cash, then the remaining 100 against Bank. The voucher keeps its ID.
        QCOMPARE(env->storedLines(1), QStringList({ "Rent 300.00 / Cash 300.00", "Rent 100.00 / Bank 100.00" }));
        // The effect of the old lines must be gone: Cash is 1500 less 300, which is 1200, and not
        // 1750 less 300. Rent has the whole 400, added up over both of its rows.
        QCOMPARE(env->newCbal(QStringLiteral("Cash")), QStringLiteral("1200.00 Dr"));
        QCOMPARE(env->newCbal(QStringLiteral("Rent")), QStringLiteral("400.00 Dr"));

        // Delete; closing afterwards offers renumbering.
        form->FindKeyFieldOfMaster(1);
        // Queued ahead for the question whether to delete. Afterwards header and rows are both
        // gone, and Cash is back at its opening balance.
        script->answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 0);
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_Entries_Ac")).toInt(), 0);
        QCOMPARE(env->newCbal(QStringLiteral("Cash")), QStringLiteral("1500.00 Dr"));
        QVERIFY(form->voucherDeleted());
        // A deletion in this window leads to a question on closing. No is answered, so the
        // vouchers keep their numbers.
        script->answer(vbNo);
        form->close();
        QCOMPARE(lastBox(), QStringLiteral("Some vouchers has been deleted. Do you want to renumber all vouchers?"));
    }

    // A modify that fails in the middle leaves the old header, lines and buffers whole.
    void failedModifyChangesNothing()
    {
        env->addVoucher(1, 1, QStringLiteral("Journal"), QStringLiteral("2024-06-01"), { "Rent>Cash:100" }, "Dr,Cr",
            QStringLiteral("Old"));
        // The buffers are filled again after the voucher went into the tables, so the balance of
        // Cash compared below already counts its 100.
        CreateBuffers(QStringLiteral("All"));
        // The trigger makes the database refuse any new row that credits Interest. The modify
        // below credits Interest, so it fails when its line is stored, and not at one of the
        // checks the form makes beforehand.
        env->exec(QStringLiteral("CREATE TRIGGER refuseInterest BEFORE INSERT ON Ac_Entries_Ac WHEN "
                                 "NEW.strCrSideLgrID = 'Interest' BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        open();
        // Whole tables are dumped before the modify, so a header changed, a row removed or a row
        // left over would all show in the comparison afterwards.
        const QString header = env->dump(QStringLiteral("Ac_VoucherMaster"));
        const QString lines = env->dump(QStringLiteral("Ac_Entries_Ac"));
        const QString cashBefore = env->newCbal(QStringLiteral("Cash"));
        form->FindKeyFieldOfMaster(1);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        form->strNaration->setText(QStringLiteral("New"));
        putLines({ "Dr Rent 100", "Cr Interest 100" });
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        // Some box must tell the clerk of the failure; its wording is not compared here.
        QVERIFY(!script->shown().isEmpty());
        QCOMPARE(env->dump(QStringLiteral("Ac_VoucherMaster")), header);
        QCOMPARE(env->dump(QStringLiteral("Ac_Entries_Ac")), lines);
        QCOMPARE(env->newCbal(QStringLiteral("Cash")), cashBefore);
        // The window shows the stored voucher again as it is.
        env->exec(QStringLiteral("DROP TRIGGER refuseInterest"));
        // Shown again from what is stored, so neither the new narration nor the Interest line may
        // come back.
        form->FindKeyFieldOfMaster(1);
        QCOMPARE(shownLines(), QStringList({ "Dr Rent 100.00", "Cr Cash  100.00" }));
        QCOMPARE(form->strNaration->text(), QStringLiteral("Old"));
    }

    // Another station stored the proposed ID (and number of the type) meanwhile: the save moves
    // on to the next free ones and says so.
    void proposalTakenElsewhereMovesOn_data()
    {
        // The other station takes ID 1 in both rows. With a Journal it takes number 1 of that type
        // as well, so two moves are told, one per line of the message. With a Payment, Journal No.
        // 1 stays free and only the ID moves on.
        QTest::addColumn<QString>("theirType");
        QTest::addColumn<int>("myNumber");
        QTest::addColumn<QString>("message");
        QTest::newRow("ID and number") << "Journal" << 2
                                       << "Saved as No. 2 (No. 1 was taken by another user meanwhile).\n"
                                          "Saved as Journal No. 2 (No. 1 was taken by another user meanwhile).";
        QTest::newRow("ID only") << "Payment" << 1 << "Saved as No. 2 (No. 1 was taken by another user meanwhile).";
    }
    void proposalTakenElsewhereMovesOn()
    {
        QFETCH(QString, theirType);
        QFETCH(int, myNumber);
        QFETCH(QString, message);
        open();
        chooseType(QStringLiteral("Journal"));
        // Both proposals are read while the tables are empty. The other station's voucher goes in
        // after that; inserted before open(), it would simply have led to proposals of 2 and no
        // clash.
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("1"));
        QCOMPARE(form->numVoucherID->text(), QStringLiteral("1"));
        env->addVoucher(1, 1, theirType, QStringLiteral("2024-06-01"), { "Rent>Cash:100" }, "Dr,Cr");
        putLines({ "Dr Rent 5", "Cr Cash 5" });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(env->scalar(QStringLiteral("SELECT strVoucherTypeID || ' ' || numVoucherNo FROM Ac_VoucherMaster "
                                            "WHERE numVoucherID = 2"))
                     .toString(),
            QStringLiteral("Journal %1").arg(myNumber));
        // The two vouchers must lie side by side, each with its own rows: the save may neither add
        // to nor replace what the other station stored.
        QCOMPARE(env->storedLines(2), QStringList { "Rent 5.00 / Cash 5.00" });
        QCOMPARE(env->storedLines(1), QStringList { "Rent 100.00 / Cash 100.00" });
    }

    // The number proposed for a new voucher follows the type however it is chosen (typed with
    // Enter, clicked in the list, or reached with the arrow keys in the open list), voucher after
    // voucher, and a save with it tells of no other user.
    void proposedNumberFollowsTheChosenType_data()
    {
        // The text in this column picks the branch taken in choose() below.
        QTest::addColumn<QString>("how");
        QTest::newRow("typed and Enter") << "typed";
        QTest::newRow("start typed and Enter") << "prefix";
        QTest::newRow("lower case typed and Enter") << "lower";
        QTest::newRow("clicked in the list") << "mouse";
        QTest::newRow("arrow keys") << "arrows";
    }
    void proposedNumberFollowsTheChosenType()
    {
        QFETCH(QString, how);
        // Three Journals and one Payment leave different next numbers, 4 and 2, so a number left
        // over from the other type shows at once.
        for (int id = 1; id <= 3; ++id)
            env->addVoucher(
                id, id, QStringLiteral("Journal"), QStringLiteral("2024-06-01"), { "Rent>Cash:100" }, "Dr,Cr");
        env->addVoucher(4, 1, QStringLiteral("Payment"), QStringLiteral("2024-06-01"), { "Rent>Cash:5" }, "Dr,Cr");
        CreateBuffers(QStringLiteral("All"));
        open();
        QLineEdit* box = boxOf(form->strVoucherTypeID);
        // This is the drop-down list inside the type box. It bears the same object name as the
        // form's grid is called, but the search runs under the type box, so the voucher's lines
        // cannot be found by mistake.
        FlexGrid* list = form->strVoucherTypeID->findChild<FlexGrid*>(QStringLiteral("fGrid"));
        const auto choose = [&](const QString& type) {
            if (how == QLatin1String("typed")) {
                typeInto(form->strVoucherTypeID, type);
                return;
            }
            // "Pay" and "Jou" are typed. The box has to complete them, as its text is compared
            // with the full name of the type afterwards.
            if (how == QLatin1String("prefix")) {
                typeInto(form->strVoucherTypeID, type.left(3));
                return;
            }
            if (how == QLatin1String("lower")) {
                typeInto(form->strVoucherTypeID, type.toLower());
                return;
            }
            // For the mouse and the arrow keys the list is opened with F4. The row is then looked
            // up by its text, so the test does not depend on the order of the types.
            box->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            QTest::keyClick(box, Qt::Key_F4);
            QApplication::processEvents();
            int row = -1;
            for (int r = list->fixedRows(); r < list->rows(); ++r)
                if (list->textMatrix(r, 0) == type)
                    row = r;
            QVERIFY(row >= 0);
            if (how == QLatin1String("mouse")) {
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->cellRect(row, 0).center());
            } else {
                // From the row the list opened on, one key per row: the box shows the type reached.
                for (int r = list->row(); r != row; r += r < row ? 1 : -1)
                    QTest::keyClick(box, r < row ? Qt::Key_Down : Qt::Key_Up);
            }
            QApplication::processEvents();
        };
        // The numbers follow from the four vouchers stored above: Payment goes on with 2 and 3,
        // Journal with 4, 5 and 6. Journal comes twice in a row to cover a choice that leaves the
        // type as it was, and the return to each type shows that its own count is taken up again.
        // With the arrow keys no Enter follows; reaching the type is enough.
        const QList<std::pair<QString, int>> vouchers { { "Payment", 2 }, { "Journal", 4 }, { "Journal", 5 },
            { "Payment", 3 }, { "Journal", 6 } };
        for (const auto& [type, number] : vouchers) {
            choose(type);
            QCOMPARE(form->strVoucherTypeID->text(), type);
            QCOMPARE(form->numVoucherNo->text(), QString::number(number));
            putLines({ "Dr Rent 5", "Cr Cash 5" });
            QTest::mouseClick(form->cmdSave, Qt::LeftButton);
            QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
            // The highest number stored for the type is the one that was shown, so the save has
            // not quietly moved on to another.
            QCOMPARE(env->scalar(QStringLiteral("SELECT max(numVoucherNo) FROM Ac_VoucherMaster WHERE "
                                                "strVoucherTypeID = ?"),
                            { type })
                         .toInt(),
                number);
        }
    }

    // The clerk's road in the main window: a Contra voucher saved, Clear, and Journal typed straight
    // over the Contra the box offers again, then Enter. The number shown is Journal's next one, and
    // the voucher is stored under it without a word.
    void typeTypedOverTheOfferedTypeBringsItsNumber()
    {
        // Four Journals take IDs and numbers 1 to 4. The Contra voucher then gets ID 5 and number
        // 1, and the Journal entered last gets ID 6 and number 5.
        for (int id = 1; id <= 4; ++id)
            env->addVoucher(
                id, id, QStringLiteral("Journal"), QStringLiteral("2024-06-01"), { "Rent>Cash:100" }, "Dr,Cr");
        CreateBuffers(QStringLiteral("All"));
        mdiMain main;
        QVERIFY(testsupport::showMainWindow(main));
        // Declared after the main window, so it runs before that window is destroyed, also when a
        // check fails and the test returns early. The forms are unloaded there, and the pointer is
        // set to null so that cleanup() does not delete the form again.
        const auto unload = qScopeGuard([this] {
            testsupport::unloadForms();
            form = nullptr;
        });
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuVoucher")), CommandRegistry::Result::Ran);
        testsupport::settle();
        form = qobject_cast<frmAc_Voucher*>(CommandRegistry::instance().lastOpened());
        QVERIFY(form);
        typeInto(form->strVoucherTypeID, QStringLiteral("Contra"));
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("1"));
        putLines({ "Dr Bank 5", "Cr Cash 5" });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster WHERE strVoucherTypeID = "
                                            "'Contra'"))
                     .toInt(),
            1);
        // After Clear the box offers Contra once more, with 2 as its next number. That 2 is what
        // must give way when Journal is typed over it.
        QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(form->strVoucherTypeID->text(), QStringLiteral("Contra"));
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("2"));
        // Typed where the focus is, over the selected type: no Backspace first.
        QLineEdit* box = boxOf(form->strVoucherTypeID);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->selectedText(), QStringLiteral("Contra"));
        // The keys go straight to the box that has the focus, without a helper, because the point
        // is that the selected text is replaced by plain typing.
        QTest::keyClicks(box, QStringLiteral("Journal"));
        QTest::keyClick(box, Qt::Key_Return);
        testsupport::settle();
        QCOMPARE(form->strVoucherTypeID->text(), QStringLiteral("Journal"));
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("5"));
        QCOMPARE(form->lblVoucherNo->text(), QStringLiteral("Journal No. "));
        putLines({ "Dr Rent 7", "Cr Cash 7" });
        // Drops what was recorded so far, so that the check below speaks of this one save alone.
        script->clearRecords();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        testsupport::settle();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT numVoucherNo FROM Ac_VoucherMaster WHERE numVoucherID = 6")).toInt(), 5);
    }

    // Delete removes the voucher on show, whatever ID was typed over it in modify mode.
    void deleteRemovesTheShownVoucher()
    {
        // Both IDs exist. If the deletion went by what stands in the ID box, voucher 2 would be
        // lost and 1 would stay, so the checks look at both.
        env->addVoucher(1, 1, QStringLiteral("Journal"), QStringLiteral("2024-06-01"), { "Rent>Cash:100" }, "Dr,Cr");
        env->addVoucher(2, 2, QStringLiteral("Journal"), QStringLiteral("2024-06-02"), { "Rent>Cash:7" }, "Dr,Cr");
        CreateBuffers(QStringLiteral("All"));
        open();
        form->FindKeyFieldOfMaster(1);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        form->numVoucherID->setText(QStringLiteral("2"));
        script->answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to delete this record?") });
        QCOMPARE(env->scalar(QStringLiteral("SELECT group_concat(numVoucherID) FROM Ac_VoucherMaster")).toString(),
            QStringLiteral("2"));
        QCOMPARE(env->storedLines(2), QStringList { "Rent 7.00 / Cash 7.00" });
        QCOMPARE(env->storedLines(1), QStringList());
    }

    // A number of the type the clerk typed himself, stored by another station meanwhile, is
    // refused: nothing is saved under another number.
    void typedNumberTakenElsewhereRefused()
    {
        open();
        chooseType(QStringLiteral("Journal"));
        // Typed over the proposed 1, which makes it the clerk's own choice. That is what sets this
        // apart from a proposal taken meanwhile, where the save moves on by itself.
        form->numVoucherNo->setText(QStringLiteral("5"));
        putLines({ "Dr Rent 5", "Cr Cash 5" });
        // The other voucher has ID 9, away from the ID proposed here, so the number within Journal
        // is the one thing that clashes.
        env->addVoucher(9, 5, QStringLiteral("Journal"), QStringLiteral("2024-06-01"), { "Rent>Cash:100" }, "Dr,Cr");
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Journal No. 5 is already taken. Nothing was saved; enter another number.") });
        // The single voucher counted is the other station's. The typed number and the lines stay
        // on show so that the clerk can change the number and save again.
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 1);
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("5"));
        QCOMPARE(shownLines(), QStringList({ "Dr Rent 5", "Cr Cash  5" }));
    }

    // A voucher another station changed after it was read here: the first save is refused and
    // what the clerk typed stays on show, in modify mode; a second save stores it over the other
    // station's change, and from then on it can be changed here again.
    void modifiedElsewhereCanBeModifiedAgain()
    {
        env->addVoucher(1, 1, QStringLiteral("Journal"), QStringLiteral("2024-06-01"), { "Rent>Cash:100" }, "Dr,Cr",
            QStringLiteral("Old"));
        CreateBuffers(QStringLiteral("All"));
        open();
        form->FindKeyFieldOfMaster(1);
        // Changed by another user while this window shows it.
        env->exec(QStringLiteral("UPDATE Ac_VoucherMaster SET strNaration = 'Theirs' WHERE numVoucherID = 1"));
        // The change is made in the tables directly, after the voucher was shown here, so the form
        // still holds the old narration and the amount of 100.
        env->exec(QStringLiteral("DELETE FROM Ac_Entries_Ac WHERE numVoucherID = 1"));
        env->exec(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                 "strCrSideLgrID, numCrAmount, strPair) VALUES (1, 'Rent', 120, 'Cash', 120, "
                                 "'<Rent><Cash>')"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        form->strNaration->setText(QStringLiteral("Mine"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { kKeptTyped });
        QCOMPARE(env->scalar(QStringLiteral("SELECT strNaration FROM Ac_VoucherMaster")).toString(),
            QStringLiteral("Theirs"));
        QCOMPARE(form->strNaration->text(), QStringLiteral("Mine"));
        QCOMPARE(shownLines(), QStringList({ "Dr Rent 100.00", "Cr Cash  100.00" }));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        // The same button is clicked again with nothing retyped. The box count stays at 1, so the
        // second save has gone through without a further refusal, and the rows go back from 120 to
        // the 100 on show.
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT strNaration FROM Ac_VoucherMaster")).toString(), QStringLiteral("Mine"));
        QCOMPARE(env->storedLines(1), QStringList { "Rent 100.00 / Cash 100.00" });
        // Two more rounds show that the form takes its own last save as the state it knows. If it
        // still compared with what it had read at first, these would be refused as another user's
        // change.
        for (const QString& naration : { QStringLiteral("Mine again"), QStringLiteral("Mine once more") }) {
            form->FindKeyFieldOfMaster(1);
            QTest::mouseClick(form->cmdModify, Qt::LeftButton);
            form->strNaration->setText(naration);
            QTest::mouseClick(form->cmdModify, Qt::LeftButton);
            QCOMPARE(script->shown().size(), 1);
            QCOMPARE(env->scalar(QStringLiteral("SELECT strNaration FROM Ac_VoucherMaster")).toString(), naration);
            QCOMPARE(env->storedLines(1), QStringList { "Rent 100.00 / Cash 100.00" });
        }
    }

    // A voucher another user changed after this window read the vouchers, but before it was
    // shown here, shows as stored, and the first Modify saves.
    void changedElsewhereBeforeShownSaves()
    {
        env->addVoucher(1, 1, QStringLiteral("Journal"), QStringLiteral("2024-06-01"), { "Rent>Cash:100" }, "Dr,Cr",
            QStringLiteral("Old"));
        env->addVoucher(2, 2, QStringLiteral("Journal"), QStringLiteral("2024-06-02"), { "Rent>Cash:7" }, "Dr,Cr");
        CreateBuffers(QStringLiteral("All"));
        open();
        // Voucher 2 is shown first, so the form is open and has read vouchers before voucher 1 is
        // changed behind its back.
        findVoucher(2);
        env->exec(QStringLiteral("UPDATE Ac_VoucherMaster SET strNaration = 'Theirs' WHERE numVoucherID = 1"));
        env->exec(
            QStringLiteral("UPDATE Ac_Entries_Ac SET numDrAmount = 120, numCrAmount = 120 WHERE numVoucherID = 1"));
        // Showing voucher 1 has to fetch it as stored now, with 120 and the other user's
        // narration. As the clerk has seen the change, the modify below is no clash and saves at
        // once.
        findVoucher(1);
        QCOMPARE(form->strNaration->text(), QStringLiteral("Theirs"));
        QCOMPARE(shownLines(), QStringList({ "Dr Rent 120.00", "Cr Cash  120.00" }));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        typeText(form->strNaration, QStringLiteral("Mine"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT strNaration FROM Ac_VoucherMaster WHERE numVoucherID = 1")).toString(),
            QStringLiteral("Mine"));
        QCOMPARE(env->storedLines(1), QStringList { "Rent 120.00 / Cash 120.00" });
    }

    // A ledger renamed in the ledger master by this same clerk is no other user's change of the
    // vouchers using it: one shown before the rename (shown again on coming back) or found after
    // it shows the new name and saves at the first Modify.
    void ledgerRenamedThenVoucherModified_data()
    {
        // The flags pick the road through the test. Being modified goes together with being shown
        // before the rename, since a voucher has to be on show to be changed. Only the row where
        // another user also changed the amounts ends in a refusal; the other four must save at the
        // first try.
        QTest::addColumn<bool>("shownBefore");
        QTest::addColumn<bool>("inModify");
        QTest::addColumn<bool>("changedToo"); // another user changed its amounts as well
        QTest::addColumn<bool>("elsewhere"); // renamed on another machine: no activation brings it
        QTest::newRow("shown before the rename") << true << false << false << false;
        QTest::newRow("found after the rename") << false << false << false << false;
        QTest::newRow("being modified during the rename") << true << true << false << false;
        QTest::newRow("being modified, renamed and changed elsewhere") << true << true << true << false;
        QTest::newRow("being modified, renamed on another machine") << true << true << false << true;
    }
    void ledgerRenamedThenVoucherModified()
    {
        QFETCH(bool, shownBefore);
        QFETCH(bool, inModify);
        QFETCH(bool, changedToo);
        QFETCH(bool, elsewhere);
        // The ledger window is used here besides the voucher form, so the login goes beyond the
        // three entry rights given by init().
        testsupport::logInWithEveryRight();
        env->addVoucher(1, 1, QStringLiteral("Journal"), QStringLiteral("2024-06-01"), { "Rent>Cash:100" }, "Dr,Cr");
        // Uses neither Rent nor Cash. Showing this one first leaves voucher 1 unread in the window
        // until after the rename.
        env->addVoucher(2, 2, QStringLiteral("Journal"), QStringLiteral("2024-06-02"), { "Drawings>Bank:40" }, "Dr,Cr");
        CreateBuffers(QStringLiteral("All"));
        open();
        findVoucher(shownBefore ? 1 : 2);
        if (inModify) {
            QTest::mouseClick(form->cmdModify, Qt::LeftButton);
            typeText(form->strNaration, QStringLiteral("Mine"));
        }
        // A rename on another machine is played by changing the master table alone, with no window
        // taking part. The lines on show are not compared in that case, only what the save stores
        // in the end.
        if (elsewhere) {
            env->exec(QStringLiteral("UPDATE Ac_LedgerMaster SET strLedgerName = 'House Rent' "
                                     "WHERE strLedgerName = 'Rent'"));
        } else {
            // The window lives in this block alone and is gone before the voucher form is
            // activated again. The rename goes through its own find, modify and save, so whatever
            // the program does on a rename takes place here as well.
            frmAc_CreateLedger ledgers;
            ledgers.resize(900, 760);
            ledgers.show();
            qApp->setActiveWindow(&ledgers);
            QVERIFY(QTest::qWaitForWindowActive(&ledgers));
            script->answerInput(QStringLiteral("Rent"));
            QTest::mouseClick(ledgers.cmdFindKeyFieldOfMaster, Qt::LeftButton);
            QTest::mouseClick(ledgers.cmdModify, Qt::LeftButton);
            typeText(ledgers.strLedgerName, QStringLiteral("House Rent"));
            QTest::mouseClick(ledgers.cmdModify, Qt::LeftButton);
            QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        }
        if (changedToo)
            env->exec(QStringLiteral("UPDATE Ac_Entries_Ac SET numDrAmount = 120, numCrAmount = 120 "
                                     "WHERE numVoucherID = 1"));
        // Coming back to the voucher form activates it, and that is when a voucher already on show
        // takes over the new name. For a rename on another machine this step is left out, as the
        // clerk never left the form.
        if (!elsewhere) {
            qApp->setActiveWindow(form);
            QVERIFY(QTest::qWaitForWindowActive(form));
        }
        if (!shownBefore)
            findVoucher(1);
        // What the clerk typed stays; the rename is carried into the lines.
        if (!changedToo && !elsewhere)
            QCOMPARE(shownLines(), QStringList({ "Dr House Rent 100.00", "Cr Cash  100.00" }));
        // Modify is clicked here unless the voucher was already being modified; a second click in
        // that state would save instead.
        if (!inModify) {
            QTest::mouseClick(form->cmdModify, Qt::LeftButton);
            typeText(form->strNaration, QStringLiteral("Mine"));
        }
        QCOMPARE(boxOf(form->strNaration)->text(), QStringLiteral("Mine"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        // Neither side is overwritten by the refusal: the window keeps Rent with 100, the tables
        // keep House Rent with 120. The checks after this block are for a save that went through,
        // so the test ends here.
        if (changedToo) {
            // Refused; the lines stay on show as the clerk had them, for a second save.
            QCOMPARE(script->shownTexts(), QStringList { kKeptTyped });
            QCOMPARE(shownLines(), QStringList({ "Dr Rent 100.00", "Cr Cash  100.00" }));
            QCOMPARE(env->storedLines(1), QStringList { "House Rent 120.00 / Cash 120.00" });
            QCOMPARE(boxOf(form->strNaration)->text(), QStringLiteral("Mine"));
            return;
        }
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(
            env->scalar(QStringLiteral("SELECT strNaration FROM Ac_VoucherMaster WHERE numVoucherID = 1")).toString(),
            QStringLiteral("Mine"));
        QCOMPARE(env->storedLines(1), QStringList { "House Rent 100.00 / Cash 100.00" });
    }

    void displayMergesPairsInEnteredOrder()
    {
        // Pairs that share a ledger are shown as one line. In voucher 1 Cash stands against 300
        // and 200 and shows once with 500. In voucher 2 Bank shows once with 60 and 40, which is
        // 100, and comes first because the display text starts with Cr.
        env->addVoucher(1, 1, QStringLiteral("Receipts"), QStringLiteral("2024-06-01"),
            { "Cash>Rent:300", "Cash>Interest:200" }, "Dr,Cr,Cr");
        env->addVoucher(2, 1, QStringLiteral("Journal"), QStringLiteral("2024-06-02"),
            { "Rent>Bank:60", "Drawings>Bank:40" }, "Cr,Dr,Dr");
        CreateBuffers(QStringLiteral("All"));
        open();
        form->FindKeyFieldOfMaster(1);
        QCOMPARE(shownLines(), QStringList({ "Dr Cash 500.00", "Cr Rent  300.00", "Cr Interest  200.00" }));
        QCOMPARE(form->fGrid->textMatrix(1, 2), QString());
        QCOMPARE(form->txtSumDrSide->text(), QStringLiteral("500.00"));
        QCOMPARE(form->lblVoucherNo->text(), QStringLiteral("Receipts No. "));
        form->cmdNext_Click();
        QCOMPARE(shownLines(), QStringList({ "Cr Bank  100.00", "Dr Rent 60.00", "Dr Drawings 40.00" }));
        // Next on the last voucher stays where it is, so the ID is still 2.
        form->cmdNext_Click();
        QCOMPARE(form->currentVoucherID(), 2); // the last one again
        // A key that is no number is passed over without a box, while a number that no voucher
        // carries is told to the clerk.
        form->FindKeyFieldOfMaster(QStringLiteral("abc"));
        QVERIFY(script->shown().isEmpty());
        form->FindKeyFieldOfMaster(123);
        QCOMPARE(lastBox(), QStringLiteral("Voucher ID 123 not found."));
    }

    void search_data()
    {
        // The item is the position in the list of search fields: 4 looks in the lines, 3 in the
        // narration, 2 at the date. The IDs belong to the three vouchers put in by search(); where
        // none is expected, the message is given instead.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QList<qint64>>("found");
        QTest::addColumn<QString>("message");
        QTest::newRow("debit side") << 4 << QStringLiteral("Dr Cash") << QList<qint64> { 1 } << QString();
        QTest::newRow("lower case is no prefix")
            << 4 << QStringLiteral("dr cash") << QList<qint64> {} << QStringLiteral("No matching record found");
        // "Dr " with its blank limits a search to the debit side. Drawings begins with the same
        // two letters but has no blank after them, so it is looked for as a whole word.
        QTest::newRow("Drawings is a word") << 4 << QStringLiteral("Drawings") << QList<qint64> { 2 } << QString();
        QTest::newRow("amount either side") << 4 << QStringLiteral("500") << QList<qint64> { 1, 3 } << QString();
        // Taken as a pattern, this would match Rent and find voucher 3. Finding nothing shows that
        // the percent sign stands for itself.
        QTest::newRow("wildcard is a character")
            << 4 << QStringLiteral("R%t") << QList<qint64> {} << QStringLiteral("No matching record found");
        QTest::newRow("narration") << 3 << QStringLiteral("tea") << QList<qint64> { 3 } << QString();
        // An empty text finds the vouchers that have no narration, not all of them, so voucher 3
        // with its tea expenses is left out.
        QTest::newRow("no narration") << 3 << QString() << QList<qint64> { 1, 2 } << QString();
        // The day comes first: this is 2 June, the date of voucher 2, and not 6 February.
        QTest::newRow("date") << 2 << QStringLiteral("02/06/2024") << QList<qint64> { 2 } << QString();
        QTest::newRow("not a date") << 2 << QStringLiteral("31/02/xx") << QList<qint64> {}
                                    << QStringLiteral("Invalid Date");
        QTest::newRow("apostrophe") << 3 << QStringLiteral("Ram's") << QList<qint64> {}
                                    << QStringLiteral("Invalid Search Criteria.");
    }
    void search()
    {
        QFETCH(int, item);
        QFETCH(QString, criterion);
        QFETCH(QList<qint64>, found);
        QFETCH(QString, message);
        env->addVoucher(
            1, 1, QStringLiteral("Receipts"), QStringLiteral("2024-06-01"), { "Cash>Party A:500" }, "Dr,Cr");
        env->addVoucher(2, 1, QStringLiteral("Journal"), QStringLiteral("2024-06-02"), { "Drawings>Bank:40" }, "Dr,Cr");
        env->addVoucher(3, 1, QStringLiteral("Payment"), QStringLiteral("2024-06-03"), { "Rent>Bank:500" }, "Dr,Cr",
            QStringLiteral("Cash Paid For Tea Expenses."));
        CreateBuffers(QStringLiteral("All"));
        open();
        form->lstSearch->setCurrentIndex(item);
        form->txtSearchCriteria->setText(criterion);
        QTest::mouseClick(form->cmdApplyFilter, Qt::LeftButton);
        // With vouchers found the expected message is empty, and so is lastBox() when nothing was
        // shown; the one comparison covers both outcomes.
        QCOMPARE(lastBox(), message);
        QList<qint64> walked;
        if (!found.isEmpty()) {
            form->cmdFirst_Click();
            // Walks the found vouchers with Next. Five steps are more than the three vouchers
            // need, and Next on the last one stays there, so an ID equal to the one before is not
            // noted again: 1, 3, 3, 3, 3 becomes 1, 3.
            for (int i = 0; i < 5; ++i) {
                if (walked.isEmpty() || walked.last() != form->currentVoucherID())
                    walked << form->currentVoucherID();
                form->cmdNext_Click();
            }
        }
        QCOMPARE(walked, found);
    }

    void slipWords()
    {
        // Paise are named when there are some, joined with "and"; at .00 that part is left out and
        // the words end after the rupees.
        QCOMPARE(SlipAmountInWords(QStringLiteral("1500.50")),
            QStringLiteral("Rs. One Thousand Five Hundred and Fifty Paise Only"));
        QCOMPARE(SlipAmountInWords(QStringLiteral("2000.00")), QStringLiteral("Rs. Two Thousand Only"));
    }

    // The text receipt byte by byte: the party is the first credit line, the payment the debit
    // line among the first two.
    void textReceipt()
    {
        // A fixed heading takes the place of the company's own so that the bytes are known. It is
        // taken out again at the end of the test, as it would otherwise stay for the tests that
        // follow.
        SetCompanyHeadingSource([] {
            return CompanyHeading { QStringLiteral("Shree Bricks"), QStringLiteral("Main Road"),
                QStringLiteral("Hisar"), QStringLiteral("241"), QStringLiteral("242") };
        });
        SlipData slip;
        slip.voucherNo = QStringLiteral("7");
        slip.dateText = QStringLiteral("16-12-2024");
        slip.showNumber = true;
        // Each line is side, ledger, debit and credit. The credit line gives the party's name and
        // the amount received, the debit line the mode of payment.
        slip.lines = { { "Cr", "Party A", "", "1500.50" }, { "Dr", "Cash", "1500.50", "" } };
        const QString path = env->home.filePath(QStringLiteral("LGR.txt"));
        PrintCashReceiptTextPage(slip, path, true);
        QFile f(path);
        // Opened without text mode, so the line ends reach the comparison as the two bytes that
        // were written. The blank lines count too: they place the text on the paper.
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray expected
            = "\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "                            \x0e"
              "Shree Bricks\r\n"
              "                                Main Road, Hisar\r\n"
              "                                Phones: 241 (O)\r\n"
              "--------------------------------------------------------------------------------\r\n"
              "\r\n"
              "                                  Cash Receipt\r\n"
              "\r\n"
              "\r\n"
              "Receipt No.: 7                                       Dated: 16-12-2024\r\n"
              "\r\n"
              "Party's Name: Party A\r\n"
              "\r\n"
              "Payment Mode: Cash\r\n"
              "\r\n"
              "Amount Received: 1500.50\r\n"
              "\r\n"
              "             (Rs. One Thousand Five Hundred and Fifty Paise Only)\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "\r\n"
              "Authorised Signatory\r\n"
              "\r\n"
              "\r\n"
              "Date:\r\n";
        QCOMPARE(f.readAll(), expected);
        f.close();
        // Without the number the date stands alone.
        slip.showNumber = false;
        PrintCashReceiptTextPage(slip, path, true);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("\r\n\r\n\r\nDated: 16-12-2024\r\n\r\nParty's Name: Party A\r\n"));
        SetCompanyHeadingSource({});
    }

    void reportSlipsToPdf()
    {
        SlipData slip;
        slip.voucherNo = QStringLiteral("3");
        slip.date = QDate(2024, 12, 16);
        slip.showNumber = false;
        slip.lines = { { "Cr", "Party A", "", "2000.00" }, { "Dr", "Cash", "2000.00", "" } };
        rptAC_CashReceipt& receipt = rptAC_CashReceipt::shared();
        // The reports come from shared(), so one may still hold an earlier slip. It is unloaded
        // before it is filled, so that the captions checked below come from this slip.
        receipt.unload();
        receipt.fill(slip);
        QCOMPARE(receipt.label(QStringLiteral("lblCustName"))->caption(), QStringLiteral("Party A"));
        QCOMPARE(receipt.label(QStringLiteral("lblAmount"))->caption(), QStringLiteral("2000.00"));
        QCOMPARE(receipt.label(QStringLiteral("lblAmtInWords"))->caption(), QStringLiteral("Rs. Two Thousand Only"));
        QCOMPARE(
            receipt.label(QStringLiteral("lblLongDate"))->caption(), QStringLiteral("Monday, 16 - December - 2024"));
        QVERIFY(!receipt.label(QStringLiteral("lblRcptNo"))->isVisible());
        const QString pdf = env->home.filePath(QStringLiteral("receipt.pdf"));
        // The export is checked for success and for a file that is not empty; what the pages look
        // like is not compared.
        QVERIFY(receipt.exportPdf(pdf));
        QVERIFY(QFileInfo(pdf).size() > 0);

        // The same slip is used again for the note, now with a title and without an address. The
        // address label must then be empty and not keep some default text.
        slip.title = QStringLiteral("Credit Note");
        slip.partyAddress = QString();
        rptAC_DrCrNote& note = rptAC_DrCrNote::shared();
        note.unload();
        note.fill(slip);
        QCOMPARE(note.label(QStringLiteral("lblPartyName"))->caption(), QStringLiteral("Party A"));
        QCOMPARE(note.label(QStringLiteral("lblPartyAddress"))->caption(), QString());
        QVERIFY(note.exportPdf(env->home.filePath(QStringLiteral("note.pdf"))));
    }

    void printOfferAfterSave()
    {
        open();
        // Set from code, which must not be stored as the clerk's choice. The click with the mouse
        // further down is the counterpart that has to be stored.
        form->chkPrintAsSaved->setChecked(true);
        form->strVoucherTypeID->setText(QStringLiteral("Receipts"));
        form->numVoucherNo->setText(QStringLiteral("1"));
        putLines({ "Dr Cash 10", "Cr Party A 10" });
        // Queued ahead for the offer to print that follows the save; No keeps the test from
        // printing.
        script->answer(vbNo);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(lastBox(), QStringLiteral("Print Receipts Now?"));
        // The preset stored nothing; a click by the user stores the box's value.
        QVERIFY(!env->hasOption(QStringLiteral("chkPrintAsSaved")));
        QTest::mouseClick(form->chkClearOnNewEntry, Qt::LeftButton);
        QCOMPARE(env->option(QStringLiteral("chkClearOnNewEntry")), QStringLiteral("1"));
    }

    void rightsOnButtonsAndHandlers()
    {
        // The right to modify alone: Save, Delete and Renumber must be off, and Modify on.
        logIn(false, true, false);
        env->addVoucher(1, 1, QStringLiteral("Journal"), QStringLiteral("2024-06-01"), { "Rent>Cash:100" }, "Dr,Cr");
        CreateBuffers(QStringLiteral("All"));
        open();
        QVERIFY(!form->cmdSave->isEnabled());
        QVERIFY(!form->cmdDelete->isEnabled());
        QVERIFY(!form->cmdRenumber->isEnabled());
        QVERIFY(form->cmdModify->isEnabled());
        // The handlers are called directly because a disabled button takes no click. They have to
        // refuse by themselves, so the rights hold even when the state of the button does not
        // stand in the way.
        form->cmdRenumber_Click();
        QCOMPARE(lastBox(), QStringLiteral("Tester is not authorized to use this option."));
        form->FindKeyFieldOfMaster(1);
        form->cmdDelete_Click();
        QCOMPARE(lastBox(), QStringLiteral("Tester is not authorized to use this option."));
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 1);
    }

    // With the option on, a ledger whose group the type does not allow on that side is refused.
    void groupRulesOfTheType()
    {
        // Stored before the form is opened, so the option is in force from the start.
        env->exec(QStringLiteral("INSERT OR REPLACE INTO Defs (strOptionName, strValue) VALUES "
                                 "('chkValidateVoucherTypes', '1')"));
        open();
        chooseType(QStringLiteral("Payment"));
        form->fGrid->setRow(1);
        form->fGrid->setCol(0);
        // The side is written into the cell, not chosen in the list, and the cursor is moved to
        // the ledger cell, so that Enter opens the ledger box straight away with the credit side
        // set.
        form->fGrid->setTextMatrix(1, 0, QStringLiteral("Cr"));
        form->fGrid->setFocus(Qt::OtherFocusReason);
        form->fGrid->setCol(1);
        QTest::keyClick(form->fGrid, Qt::Key_Return);
        QVERIFY(form->pikroParticulars->isVisible());
        typeInto(form->pikroParticulars, QStringLiteral("Party A"));
        // Party A belongs to Sundry Debtors. The allowed groups come from the credit entry of
        // Payment inserted by VoucherEnv, "<Cash in Hand> <Bank Accounts> ", and each is followed
        // by a comma and a blank, the last one too.
        QCOMPARE(lastBox(),
            QStringLiteral("You can't Credit Sundry Debtors if Voucher Type is Payment.\rOnly following Groups can be "
                           "Credited:\rCash in Hand, Bank Accounts, "));
        QCOMPARE(form->fGrid->textMatrix(1, 1), QString());
        QVERIFY(form->pikroParticulars->isVisible());
        typeInto(form->pikroParticulars, QStringLiteral("Cash"));
        QCOMPARE(form->fGrid->textMatrix(1, 1), QStringLiteral("Cash"));
    }

    void autoVoucherIsReadOnly()
    {
        env->addVoucher(
            1, 1, QStringLiteral("Auto"), QStringLiteral("2024-06-01"), { "Party A>Sale A/c:900" }, "Dr,Cr");
        // addVoucher() stores -1, the mark of a voucher entered by hand, so the link to a sale is
        // written afterwards. The form must hand this text on unchanged in the Tag of the details
        // button.
        env->exec(
            QStringLiteral("UPDATE Ac_VoucherMaster SET strSaleTransactionID = '12,x,CUSTOM' WHERE numVoucherID = 1"));
        env->addVoucher(2, 1, QStringLiteral("Journal"), QStringLiteral("2024-06-02"), { "Rent>Cash:10" }, "Dr,Cr");
        CreateBuffers(QStringLiteral("All"));
        open();
        form->FindKeyFieldOfMaster(1);
        QCOMPARE(form->strVoucherTypeID->text(), QStringLiteral("Auto"));
        QVERIFY(!form->strVoucherTypeID->isEnabled());
        QVERIFY(form->cmdShowDetails->isVisibleTo(form));
        QVERIFY(form->FrameWarngings->isVisibleTo(form));
        QCOMPARE(form->txtWarning->toPlainText(), QStringLiteral("Auto Entry. You cant change it."));
        QCOMPARE(form->cmdShowDetails->property("Tag").toString(), QStringLiteral("12,x,CUSTOM"));
        // Going on to an ordinary voucher has to hide the button and empty its Tag, or it would
        // still lead to the sale of the voucher shown before.
        form->FindKeyFieldOfMaster(2);
        QVERIFY(!form->cmdShowDetails->isVisibleTo(form));
        QCOMPARE(form->cmdShowDetails->property("Tag").toString(), QString());
        // Viewing is locked: a key in the ID box asks for Modify first.
        QTest::keyClick(boxOf(form->numVoucherID), Qt::Key_5);
        QCOMPARE(lastBox(), QStringLiteral("For modifications you have to click Modify button first."));
        // Enter in the locked grid opens no editor and leaves the focus in the grid.
        form->fGrid->setFocus(Qt::OtherFocusReason);
        form->fGrid->setRow(1);
        form->fGrid->setCol(1);
        QApplication::processEvents();
        QTest::keyClick(form->fGrid, Qt::Key_Return);
        QApplication::processEvents();
        // The cast gives both sides the same pointer type, which QCOMPARE needs.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->fGrid));
        QVERIFY(!form->pikroParticulars->isVisible());
    }

    void renumberingInDateOrder()
    {
        // The voucher with the higher ID has the earlier date, so numbering by ID and numbering by
        // date would give different results.
        env->addVoucher(7, 4, QStringLiteral("Journal"), QStringLiteral("2024-06-05"), { "Rent>Cash:10" }, "Dr,Cr");
        env->addVoucher(3, 9, QStringLiteral("Journal"), QStringLiteral("2024-06-09"), { "Rent>Bank:20" }, "Dr,Cr");
        CreateBuffers(QStringLiteral("All"));
        open();
        script->answer(vbYes);
        form->cmdRenumber_Click();
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm!"));
        // ID and number are both given out anew by date: voucher 7 of 5 June becomes 1, voucher 3
        // of 9 June becomes 2. The rows have to move with their header, so voucher 2 now holds the
        // 20 from Bank, and the form proposes 3.
        QCOMPARE(env->scalar(QStringLiteral("SELECT group_concat(numVoucherID || ':' || numVoucherNo || ':' || "
                                            "datVoucherDate, ' ') FROM (SELECT * FROM Ac_VoucherMaster ORDER BY 1)"))
                     .toString(),
            QStringLiteral("1:1:2024-06-05 2:2:2024-06-09"));
        QCOMPARE(env->storedLines(2), QStringList { "Rent 20.00 / Bank 20.00" });
        QCOMPARE(form->numVoucherID->text(), QStringLiteral("3"));
    }

    // A user who may delete but not renumber is not offered renumbering on closing.
    void renumberOfferFollowsTheRights()
    {
        logIn(false, false, true);
        env->addVoucher(1, 1, QStringLiteral("Journal"), QStringLiteral("2024-06-05"), { "Rent>Cash:10" }, "Dr,Cr");
        CreateBuffers(QStringLiteral("All"));
        open();
        form->FindKeyFieldOfMaster(1);
        script->answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 0);
        // Counted after the deletion, whose own question is already in the records. Closing must
        // add none; a user with every right is asked about renumbering at this point, as
        // addModifyDelete shows.
        const int boxes = int(script->shown().size());
        form->close();
        QCOMPARE(int(script->shown().size()), boxes);
    }

    void lastTypeOfferedNextTime()
    {
        open();
        chooseType(QStringLiteral("Payment"));
        form->datVoucherDate->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        form->close();
        // The stored option holds more than the type; the part before the first '^' is the type
        // and the rest is not looked at here.
        QCOMPARE(env->option(QStringLiteral("VoucherType")).section(QLatin1Char('^'), 0, 0), QStringLiteral("Payment"));
        delete form;
        form = nullptr;
        // Inserted between the two forms. The second form must offer Payment again but work out
        // number 5 and ID 2 from what is stored now, not from what the first form had proposed.
        env->addVoucher(1, 4, QStringLiteral("Payment"), QStringLiteral("2024-06-05"), { "Rent>Cash:10" }, "Dr,Cr");
        open();
        QCOMPARE(form->strVoucherTypeID->text(), QStringLiteral("Payment"));
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("5"));
        QCOMPARE(form->numVoucherID->text(), QStringLiteral("2"));
    }

    // A Payment voucher with lines, for review.
    void paymentScreenshot()
    {
        open();
        form->resize(1000, 620);
        chooseType(QStringLiteral("Payment"));
        form->datVoucherDate->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        putLines({ "Dr Rent 1200", "Dr Drawings 300", "Cr Cash 1500" });
        // Balance texts and totals are put in by hand, as putLines() writes neither. They fit the
        // lines: 1200 and 300 of debit against 1500 of credit.
        form->fGrid->setTextMatrix(1, 2, QStringLiteral("Nil"));
        form->fGrid->setTextMatrix(3, 2, QStringLiteral("1500.00 Dr"));
        form->strNaration->setText(QStringLiteral("Cash Paid"));
        form->txtSumDrSide->setText(QStringLiteral("1500.00"));
        form->txtSumCrSide->setText(QStringLiteral("1500.00"));
        // With the focus on a button, no cell editor or blinking cursor gets into the picture. The
        // test passes when the image can be saved; what it shows is not compared.
        form->cmdFirst->setFocus();
        QApplication::processEvents();
        QVERIFY(form->grab().save(testsupport::outputDir() + QStringLiteral("/general-voucher-payment.png")));
    }

    void escapeOrder()
    {
        open();
        // Both panels are opened at once to show that one Escape closes one thing: first the
        // search, then the warning, and with both gone the key asks about closing the form. The
        // answer No leaves it open.
        form->FrameSearch->show();
        form->FrameWarngings->show();
        QTest::keyClick(form->numVoucherID, Qt::Key_Escape);
        QVERIFY(!form->FrameSearch->isVisible());
        QVERIFY(form->FrameWarngings->isVisible());
        QTest::keyClick(form->numVoucherID, Qt::Key_Escape);
        QVERIFY(!form->FrameWarngings->isVisible());
        script->answer(vbNo);
        QTest::keyClick(form->numVoucherID, Qt::Key_Escape);
        QCOMPARE(lastBox(), QStringLiteral("Do you want to Close Voucher Screen?"));
        QVERIFY(form->isVisible());
    }
};

TEJORA_TEST(tst_frmAc_Voucher)
#include "tst_frmAc_Voucher.moc"
