// Renumbering in date order: general vouchers with their lines and their numbers within each
// type, the settings row, the progress texts, receipts, and a refusal that undoes everything.
#include "PostingEnv.h"

#include "accounts/clsAccounts.h"
#include "core/frmPBar.h"
#include "accounts/mdlRenumber.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MousePointer.h"
#include "tests/support/TestMain.h"

#include <QRegularExpression>

// Vouchers or receipts are put into a test book, renumbered through clsAccounts, and checked by
// reading the tables, the buffers or the progress texts afterwards. The voucher tests call
// CreateBuffers before the engine runs, and two of them check that rstBFR_VM agrees with the
// tables after success and after failure. state() flattens the vouchers and their lines into one
// string, so a whole book is compared in a single step. The progress window is handed over as a
// pointer variable, which must be null once the engine returns or throws.
class tst_Renumber : public QObject {
    Q_OBJECT

    // "id:no:type:date" of every voucher in ID order, and "id>dr" of every line.
    static QString state(PostingEnv& env)
    {
        // Vouchers sort by ID and lines by voucher and then entry ID, so the string does not
        // depend on the order in which the database returns rows. Amounts and credit ledgers are
        // not part of it.
        QStringList out;
        for (const auto& r : env.check.rows(QStringLiteral("SELECT numVoucherID, numVoucherNo, strVoucherTypeID, "
                                                           "datVoucherDate FROM Ac_VoucherMaster ORDER BY 1")))
            out << QStringLiteral("%1:%2:%3:%4")
                       .arg(r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString());
        for (const auto& r : env.check.rows(QStringLiteral(
                 "SELECT numVoucherID, strDrSideLgrID FROM Ac_Entries_Ac ORDER BY numVoucherID, atoEntryID")))
            out << QStringLiteral("%1>%2").arg(r[0].toString(), r[1].toString());
        return out.join(QLatin1Char(' '));
    }

private slots:
    // The watcher in progressTexts holds a reference to a local list. Removing it after each test,
    // even a failed one, keeps a later renumbering from writing to a list that no longer exists.
    void cleanup() { SetRenumberLabelWatcher({}); }

    void dateOrderWithLines()
    {
        PostingEnv env;
        // By date the order is 9, 12, 7, so these become 1, 2, 3. Numbers restart within each
        // type: Receipts 9 gets 1, Journal 12 gets 1 and Journal 7 gets 2. Both lines of voucher 9
        // must move with it.
        env.addVoucher(7, 1, QStringLiteral("Journal"), QStringLiteral("2024-05-03"), { "D>C:10" });
        env.addVoucher(9, 2, QStringLiteral("Receipts"), QStringLiteral("2024-05-01"), { "D1>C:20", "D2>C:5" });
        env.addVoucher(12, 7, QStringLiteral("Journal"), QStringLiteral("2024-05-02"), { "D3>C:30" });
        CreateBuffers(QStringLiteral("VM"));
        clsAccounts engine;
        // A null window is accepted, and renumbering must not create one of its own.
        frmPBar* none = nullptr;
        engine.RenumberVouchers(none);
        QCOMPARE(state(env),
            QStringLiteral("1:1:Receipts:2024-05-01 2:1:Journal:2024-05-02 3:2:Journal:2024-05-03 1>D1 1>D2 2>D3 3>D"));
        QVERIFY(!frmPBar::isLoaded());
        // The buffers show the stored state.
        QCOMPARE(rstBFR_VM->recordCount(), 3);
        QVERIFY(rstBFR_Entries->findFirst(QStringLiteral("strDrSideLgrID"), QStringLiteral("="), QStringLiteral("D3")));
        // D3 was entered on voucher 12, which is second by date, so its buffered line must now
        // carry ID 2.
        QCOMPARE(rstBFR_Entries->value(QStringLiteral("numVoucherID")).toLongLong(), 2);
        QVERIFY(!objADO->CmnConection().inTransaction());
    }

    void lastVoucherID_data()
    {
        QTest::addColumn<int>("vouchers");
        QTest::addColumn<bool>("row");
        QTest::addColumn<QString>("after");
        // The stored value becomes the highest new ID plus one, so 40 vouchers give 41. With no
        // vouchers the old 17 stays, and a settings row that was absent is not created.
        QTest::newRow("40 vouchers") << 40 << true << "41";
        QTest::newRow("no row is added") << 40 << false << "";
        QTest::newRow("no vouchers") << 0 << true << "17";
    }
    void lastVoucherID()
    {
        QFETCH(int, vouchers);
        QFETCH(bool, row);
        QFETCH(QString, after);
        PostingEnv env;
        if (row)
            env.exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('Last_numVoucherID', '17')"));
        // Dates run backwards against entry: ID 100 gets 11 July and ID 139 gets 2 June. The order
        // is thus fully reversed, and 139 must end as ID 1 with number 1.
        for (int i = 0; i < vouchers; ++i)
            env.addVoucher(100 + i, i + 1, QStringLiteral("Journal"),
                QDate(2024, 6, 1).addDays(vouchers - i).toString(Qt::ISODate), { "D>C:1" });
        CreateBuffers(QStringLiteral("VM"));
        clsAccounts engine;
        frmPBar* pb = frmPBar::instance();
        engine.RenumberVouchers(pb);
        QVERIFY(!pb);
        QVERIFY(!frmPBar::isLoaded());
        // Presence is checked apart from the value, because a missing row reads as empty text here
        // and could be confused with a row that holds nothing.
        QCOMPARE(env.hasOption(QStringLiteral("Last_numVoucherID")), row);
        QCOMPARE(env.option(QStringLiteral("Last_numVoucherID")), after);
        if (vouchers > 0) {
            QCOMPARE(env.scalar(QStringLiteral("SELECT max(numVoucherID) FROM Ac_VoucherMaster")).toInt(), vouchers);
            // The latest-entered voucher has the earliest date.
            QCOMPARE(
                env.scalar(QStringLiteral("SELECT numVoucherNo FROM Ac_VoucherMaster WHERE numVoucherID = 1")).toInt(),
                1);
            QCOMPARE(env.scalar(QStringLiteral("SELECT datVoucherDate FROM Ac_VoucherMaster WHERE numVoucherID = 1"))
                         .toString(),
                QStringLiteral("2024-06-02"));
        }
    }

    void progressTexts()
    {
        PostingEnv env;
        for (int i = 0; i < 10; ++i)
            env.addVoucher(i + 1, i + 1, QStringLiteral("Journal"), QStringLiteral("2024-07-01"), { "D>C:1" });
        CreateBuffers(QStringLiteral("VM"));
        QStringList texts;
        // Each text is recorded before the window is checked, so a failed check does not lose it.
        // QVERIFY returns only from this lambda, and the renumbering goes on.
        SetRenumberLabelWatcher([&texts](const QString& t) {
            texts << t;
            QVERIFY(frmPBar::isLoaded() && frmPBar::instance()->isVisible());
        });
        clsAccounts engine;
        frmPBar* pb = frmPBar::instance();
        engine.RenumberVouchers(pb);
        QVERIFY(!pb);
        QCOMPARE(ui::MousePointer::current(), 0);

        QStringList remaining;
        // Both brackets and the count must be present, so the plain opening text "Renumbering..."
        // is not collected.
        static const QRegularExpression pattern(QStringLiteral("^Renumbering\\.\\.\\.  \\((\\d+) Remaining\\)$"));
        for (const QString& t : texts) {
            const auto m = pattern.match(t);
            if (m.hasMatch())
                remaining << m.captured(1);
        }
        // The values equal half of 9 down to 0 with halves rounded to the even number: 4.5 gives
        // 4, 3.5 gives 4, 2.5 gives 2 and 0.5 gives 0. Ordinary rounding up would give 5 first.
        QCOMPARE(remaining, (QStringList { "4", "4", "4", "3", "2", "2", "2", "1", "0", "0" }));
        QCOMPARE(texts.first(), QStringLiteral("Renumbering..."));
        QCOMPARE(texts.count(QStringLiteral("Testing Referential Integrity...")), 10);
        // The types are announced in a fixed order after the vouchers, including those without a
        // voucher in this book.
        QCOMPARE(texts.mid(texts.size() - 7),
            (QStringList { "Renumbering Receipts", "Renumbering Payment", "Renumbering Journal", "Renumbering Contra",
                "Renumbering Debit Note", "Renumbering Credit Note", "Renumbering Auto" }));
    }

    // A number change the database refuses half-way: every number and line as before, the
    // buffers showing the stored state, the window gone and the error passed on.
    void refusalUndoesAll()
    {
        PostingEnv env;
        // By date 6 becomes 1, 5 becomes 2 and 8 becomes 3, so the trigger below refuses the
        // voucher that comes last.
        env.addVoucher(5, 5, QStringLiteral("Journal"), QStringLiteral("2024-05-02"), { "D>C:1" });
        env.addVoucher(6, 6, QStringLiteral("Journal"), QStringLiteral("2024-05-01"), { "D1>C:2" });
        env.addVoucher(8, 8, QStringLiteral("Payment"), QStringLiteral("2024-05-03"), { "D2>C:3" });
        env.exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('Last_numVoucherID', '9')"));
        // ABORT undoes only the failing statement and leaves the transaction open, so changes
        // already made to other vouchers disappear only if the engine rolls back.
        env.exec(QStringLiteral("CREATE TRIGGER RefuseThree BEFORE UPDATE OF numVoucherID ON Ac_VoucherMaster "
                                "WHEN NEW.numVoucherID = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        const QString before = state(env);
        CreateBuffers(QStringLiteral("VM"));
        clsAccounts engine;
        frmPBar* pb = frmPBar::instance();
        QVERIFY_THROWS_EXCEPTION(db::DbError, engine.RenumberVouchers(pb));
        QVERIFY(!pb);
        QVERIFY(!frmPBar::isLoaded());
        QCOMPARE(ui::MousePointer::current(), 0);
        QCOMPARE(state(env), before);
        QCOMPARE(env.option(QStringLiteral("Last_numVoucherID")), QStringLiteral("9"));
        QVERIFY(!objADO->CmnConection().inTransaction());
        // ID 8 would have become 3, so finding it shows that the buffer holds the old numbers
        // again.
        QVERIFY(rstBFR_VM->findFirst(QStringLiteral("numVoucherID"), QStringLiteral("="), 8));
        QCOMPARE(rstBFR_VM->recordCount(), 3);
    }

    void receipts()
    {
        PostingEnv env;
        const char* rows[][2]
            = { { "4", "2024-06-03" }, { "5", "2024-06-01" }, { "9", "2024-06-02" }, { "11", "2024-06-01" } };
        // The amount repeats the old number, which lets each receipt be recognised after its
        // number has changed: "1:2024-06-01:5" is the former receipt 5.
        for (const auto& r : rows)
            env.exec(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, numAmount, "
                                    "strCrSideLgrID) VALUES (?, ?, 'Cash', ?, 'Ram Lal')"),
                { QString::fromLatin1(r[0]).toInt(), QString::fromLatin1(r[1]), QString::fromLatin1(r[0]).toInt() });
        env.exec(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('Last_numVoucherID', '3')"));
        clsAccounts engine;
        frmPBar* pb = frmPBar::instance();
        engine.RenumberReceiptVoucher(pb);
        QVERIFY(!pb);
        QVERIFY(!frmPBar::isLoaded());
        QStringList got;
        for (const auto& r : env.check.rows(
                 QStringLiteral("SELECT numReceiptVoucherNo, datDate, CAST(numAmount AS INTEGER) FROM Ac_Receipts "
                                "ORDER BY numReceiptVoucherNo")))
            got << QStringLiteral("%1:%2:%3").arg(r[0].toString(), r[1].toString(), r[2].toString());
        // Receipts of one date keep the order of their previous numbers.
        QCOMPARE(got, (QStringList { "1:2024-06-01:5", "2:2024-06-01:11", "3:2024-06-02:9", "4:2024-06-03:4" }));
        // Renumbering receipts leaves the voucher setting alone, although the highest receipt
        // number is now 4.
        QCOMPARE(env.option(QStringLiteral("Last_numVoucherID")), QStringLiteral("3"));
    }
};

TEJORA_TEST(tst_Renumber)
#include "tst_Renumber.moc"
