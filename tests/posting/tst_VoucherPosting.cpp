// Voucher posting: the pairing of grid lines into stored rows, each error of the line buffer and
// the write, vouchers that would not balance refused, modify and delete, rollback on failure and
// the refresh of the touched ledgers' buffered balances after the commit.
#include "PostingEnv.h"

#include "accounts/VoucherPosting.h"
#include "accounts/clsAccounts.h"
#include "core/BalanceRefresh.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbError.h"
#include "tests/support/TestMain.h"

namespace {

// "D:ledger:amount" or "C:ledger:amount", in grid order.
void enter(VoucherPosting& posting, const QStringList& grid, qint64 id)
{
    // Turns each grid text into one DoEntry call, with side 0 for debit and 1 for credit. The
    // split keeps empty parts, so "D::10" still has three and reaches DoEntry with an empty
    // ledger. An error from DoEntry ends the loop and passes to the caller.
    for (const QString& line : grid) {
        const QStringList p = line.split(QLatin1Char(':'));
        EntryRecord rec;
        if (p.at(0) == QLatin1String("D")) {
            rec.strDrSideLgrID = p.at(1);
            rec.numDrAmount = p.at(2).toDouble();
            // The two detail texts differ on purpose: a bare number is stored with two decimals as
            // 1500.50, while "250.00 Cr" is stored as it stands. pairing() checks both.
            rec.strDrSideDetail = QStringLiteral("1500.5");
            posting.DoEntry(0, rec, id);
        } else {
            rec.strCrSideLgrID = p.at(1);
            rec.numCrAmount = p.at(2).toDouble();
            rec.strCrSideDetail = QStringLiteral("250.00 Cr");
            posting.DoEntry(1, rec, id);
        }
    }
}

VoucherRecord header(qint64 id, const QString& naration = QStringLiteral("Bricks sold"))
{
    // Builds a valid header whose voucher number equals its ID. The display text contains a comma,
    // which matters in otherFields(), where it is replaced.
    VoucherRecord h;
    h.numVoucherID = id;
    h.numVoucherNo = id;
    h.strVoucherTypeID = QStringLiteral("Journal");
    h.datVoucherDate = QDate(2024, 5, 10);
    h.strNaration = naration;
    h.strSaleTransactionID = QStringLiteral("-1");
    h.strVoucherDisplay = QStringLiteral("Dr,Cr");
    return h;
}

QString errorText(const char* source, const char* text)
{
    // The source comes first, then a carriage return, then the message. The tests compare the
    // whole description, so the separator has to match exactly.
    return QLatin1String(source) + QLatin1Char('\r') + QLatin1String(text);
}

}

// Most tests follow the same path: create the line buffer, enter grid lines, then call Voucher to
// write them. Results are read from the tables, from the shared buffers and from m_refreshed,
// which gets one bracketed ledger list for each balance refresh.
class tst_VoucherPosting : public QObject {
    Q_OBJECT

    QStringList m_refreshed;

    void installRecorder()
    {
        // The first function names the ledgers a voucher touches and the second receives the
        // ledgers to refresh. The first reads the lines stored at that moment, so ledgers of lines
        // about to be deleted are found only if it is asked before the deletion.
        BalanceRefresh::install(
            [](const QString& source, const QString& key) {
                QStringList ledgers;
                if (source != QLatin1String("Ac_Entries_Ac"))
                    return ledgers;
                // The query runs on the engine's own connection, so it also sees lines written in
                // a transaction that is still open. UNION drops duplicates, and the sort gives the
                // tests a fixed order.
                const auto rows = objADO->CmnConection().rows(
                    QStringLiteral(
                        "SELECT strDrSideLgrID FROM Ac_Entries_Ac WHERE numVoucherID = ? AND strDrSideLgrID IS "
                        "NOT NULL UNION SELECT strCrSideLgrID FROM Ac_Entries_Ac WHERE numVoucherID = ? AND "
                        "strCrSideLgrID IS NOT NULL ORDER BY 1"),
                    { key.toLongLong(), key.toLongLong() });
                for (const auto& r : rows)
                    ledgers << r.value(0).toString();
                return ledgers;
            },
            [this](const QStringList& ledgers) {
                m_refreshed << QStringLiteral("[") + ledgers.join(QLatin1Char(',')) + QStringLiteral("]");
            });
    }

private slots:
    void cleanup()
    {
        // The recorder captures this object and the list outlives a single test, so both are
        // reset. Otherwise refreshes from one data row would show up in the next.
        BalanceRefresh::install({}, {});
        m_refreshed.clear();
    }

    void pairing_data()
    {
        QTest::addColumn<QStringList>("grid");
        QTest::addColumn<QStringList>("rows");
        // Each expected row reads debit ledger, debit amount, credit ledger, credit amount, and
        // then the two ledgers in angle brackets.
        QTest::newRow("one against one") << QStringList { "D:D:100", "C:C:100" }
                                         << QStringList { "D|100.00|C|100.00|<D><C>" };
        // The single line is split by the amounts of the other side: 150 becomes 100 against C1
        // and 50 against C2.
        QTest::newRow("one against several") << QStringList { "D:D:150", "C:C1:100",
            "C:C2:50" } << QStringList { "D|100.00|C1|100.00|<D><C1>", "D|50.00|C2|50.00|<D><C2>" };
        // With equal counts, lines pair by position and keep their own amounts. A row may
        // therefore hold 100 against 120, as only the totals, 150 on each side, have to agree.
        QTest::newRow("equal counts") << QStringList { "D:D1:100", "D:D2:50", "C:C1:120", "C:C2:30" }
                                      << QStringList { "D1|100.00|C1|120.00|<D1><C1>", "D2|50.00|C2|30.00|<D2><C2>" };
        // When the shorter side runs out, its first ledger is repeated with no amount. D3 is set
        // against C1 with a blank credit, so the credits still add up to 180 and C1's 150 is not
        // counted twice.
        QTest::newRow("several against fewer")
            << QStringList { "D:D1:100", "D:D2:50", "D:D3:30", "C:C1:150", "C:C2:30" }
            << QStringList { "D1|100.00|C1|150.00|<D1><C1>", "D2|50.00|C2|30.00|<D2><C2>", "D3|30.00|C1||<D3><C1>" };
        // Here the credit is the single line and comes first in the grid. It is split by the later
        // debits, 100 and 50, so the split works in either direction.
        QTest::newRow("grid order C1, D1, D2") << QStringList { "C:C1:150", "D:D1:100",
            "D:D2:50" } << QStringList { "D1|100.00|C1|100.00|<D1><C1>", "D2|50.00|C1|50.00|<D2><C1>" };
        QTest::newRow("amounts to paise")
            << QStringList { "D:D:10.005", "C:C:10.005" } << QStringList { "D|10.01|C|10.01|<D><C>" };
    }
    void pairing()
    {
        QFETCH(QStringList, grid);
        QFETCH(QStringList, rows);
        PostingEnv env;
        clsAccounts engine;
        engine.CreateBuffer();
        QCOMPARE(engine.BufferState(), int(VoucherPosting::BufferEmpty));
        enter(engine, grid, 5);
        QCOMPARE(engine.BufferState(), int(VoucherPosting::BufferHasRows));
        // The narration is passed with spaces around it and must be stored trimmed.
        engine.Voucher(VoucherAction::New, header(5, QStringLiteral("  Bricks sold  ")), 0, true);

        QCOMPARE(env.lines(5), rows);
        QCOMPARE(
            env.scalar(QStringLiteral("SELECT strNaration FROM Ac_VoucherMaster WHERE numVoucherID = 5")).toString(),
            QStringLiteral("Bricks sold"));
        // No vehicle number was given, and the column must hold NULL rather than empty text.
        QCOMPARE(env.scalar(QStringLiteral("SELECT strVehicleNo IS NULL FROM Ac_VoucherMaster")).toInt(), 1);
        QCOMPARE(
            env.scalar(QStringLiteral("SELECT DISTINCT strDrSideDetail || '/' || strCrSideDetail FROM Ac_Entries_Ac"))
                .toString(),
            QStringLiteral("1500.50/250.00 Cr"));
        // A successful save empties the line buffer but keeps it ready for the next voucher. After
        // a failed save the rows stay, as failureChangesNothing() checks.
        QCOMPARE(engine.BufferState(), int(VoucherPosting::BufferEmpty));
        QVERIFY(engine.VoucherExists(5));
        QCOMPARE(rstBFR_Entries->recordCount(), rows.size());
    }

    // Each refusal with its number and text; nothing reaches the tables.
    void errors_data()
    {
        // A scenario with a colon is a grid, its lines separated by commas; the others are
        // keywords that errors() handles one by one. A bufferRows of -1 means that no buffer may
        // exist, and other values are its expected row count.
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bufferRows");
        QTest::newRow("no line buffer") << "no buffer" << VoucherPosting::ErrNoLineBuffer
                                        << errorText("Source: DoEntry", "Buffer could not be created.") << -1;
        // The count is 1 although the line is refused: its row is already in the buffer when the
        // error is raised. The three cases that follow behave the same way.
        QTest::newRow("debit zero") << "D:D:0" << VoucherPosting::ErrDebitZero
                                    << errorText("Source: DoEntry", "Debit Amount can not be zero.") << 1;
        QTest::newRow("debit ledger") << "D::10" << VoucherPosting::ErrDebitLedgerMissing
                                      << errorText("Source: DoEntry", "Dr side ledger ID is not supplied.") << 1;
        QTest::newRow("credit zero") << "C:C:0" << VoucherPosting::ErrCreditZero
                                     << errorText("Source: DoEntry", "Credit Amount can not be zero.") << 1;
        QTest::newRow("credit ledger") << "C::10" << VoucherPosting::ErrCreditLedgerMissing
                                       << errorText("Source: DoEntry", "Cr side ledger ID is not supplied.") << 1;
        QTest::newRow("voucher without buffer") << "save no buffer" << VoucherPosting::ErrBufferNotCreated
                                                << errorText("Source: Voucher", "Buffer has not been Created.") << -1;
        // This shares its error number with the case above, so only the text tells an empty buffer
        // from a missing one.
        QTest::newRow("voucher with empty buffer") << "save empty" << VoucherPosting::ErrBufferNotCreated
                                                   << errorText("Source: Voucher", "No Data found in Buffer.") << 0;
        QTest::newRow("modify without previous ID")
            << "modify 0" << VoucherPosting::ErrPrevIdMissing
            << errorText("Source: Voucher", "Previous Voucher ID is not supplied.") << 1;
        QTest::newRow("modify with no vouchers")
            << "modify none" << VoucherPosting::ErrVoucherNotFound
            << errorText("Source: Voucher", "Voucher to be modified does not exists.") << 1;
        QTest::newRow("delete with no vouchers")
            << "delete none" << VoucherPosting::ErrVoucherNotFound
            << errorText("Source: Voucher", "Voucher to be modified does not exists.") << 0;
        QTest::newRow("one-sided voucher")
            << "D:D:100" << VoucherPosting::ErrOneSided
            << errorText("Source: Voucher", "A voucher needs at least one debit and one credit line.") << 1;
        // Split by the credits, the debit would be stored as 100 and 40, which balances at 140 and
        // hides the 150 that was entered. The totals must therefore be compared as entered, before
        // pairing changes them.
        QTest::newRow("short side would take the other amounts")
            << "D:D:150,C:C1:100,C:C2:40" << VoucherPosting::ErrTotalsDiffer
            << errorText("Source: Voucher", "Debit and Credit totals do not match.") << 2;
        QTest::newRow("unequal sides") << "D:D1:100,D:D2:50,C:C1:100,C:C2:40" << VoucherPosting::ErrTotalsDiffer
                                       << errorText("Source: Voucher", "Debit and Credit totals do not match.") << 2;
    }
    void errors()
    {
        QFETCH(QString, scenario);
        QFETCH(int, number);
        QFETCH(QString, text);
        QFETCH(int, bufferRows);
        PostingEnv env;
        VoucherPosting posting;
        const QStringList grid = scenario.contains(QLatin1Char(':')) ? scenario.split(QLatin1Char(',')) : QStringList();
        // Two scenarios need the buffer to be absent, so it is created for the others only.
        if (scenario != QLatin1String("no buffer") && scenario != QLatin1String("save no buffer"))
            posting.CreateBuffer();
        bool raised = false;
        try {
            if (scenario == QLatin1String("no buffer")) {
                EntryRecord rec;
                rec.strDrSideLgrID = QStringLiteral("D");
                rec.numDrAmount = 1;
                posting.DoEntry(0, rec, 1);
            } else if (scenario == QLatin1String("save no buffer") || scenario == QLatin1String("save empty")) {
                posting.Voucher(VoucherAction::New, header(1), 0, true);
            } else if (scenario == QLatin1String("modify 0")) {
                enter(posting, { "D:D:10", "C:C:10" }, 1);
                posting.Voucher(VoucherAction::Modify, header(1), 0, true);
            } else if (scenario == QLatin1String("modify none")) {
                enter(posting, { "D:D:10", "C:C:10" }, 1);
                posting.Voucher(VoucherAction::Modify, header(1), 1, true);
            } else if (scenario == QLatin1String("delete none")) {
                posting.Voucher(VoucherAction::Delete, header(1), 1, true);
            } else {
                // For a faulty line the error already comes from DoEntry inside enter(), and
                // Voucher is not reached. The one-sided and unequal grids pass enter() and are
                // refused by Voucher.
                enter(posting, grid, 1);
                posting.Voucher(VoucherAction::New, header(1), 0, true);
            }
        } catch (const vb::Error& e) {
            raised = true;
            QCOMPARE(e.number, number);
            QCOMPARE(e.description, text);
            // The source is part of the description instead, so this field stays empty.
            QVERIFY(e.source.isEmpty());
        }
        // Without this check a scenario that raises nothing would skip the comparisons in the
        // handler and could pass.
        QVERIFY(raised);
        if (bufferRows < 0)
            QCOMPARE(posting.BufferState(), int(VoucherPosting::NoBuffer));
        else
            QCOMPARE(posting.rstBFR->recordCount(), bufferRows);
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 0);
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_Entries_Ac")).toInt(), 0);
        QVERIFY(!objADO->CmnConection().inTransaction());
    }

    void bufferState()
    {
        PostingEnv env;
        VoucherPosting posting;
        QCOMPARE(posting.BufferState(), int(VoucherPosting::NoBuffer));
        // Passing null does not remove the buffer. It creates an empty one with the same fields as
        // rstBFR_Entries.
        posting.setDetailsRecordset(nullptr);
        QCOMPARE(posting.BufferState(), int(VoucherPosting::BufferEmpty));
        QCOMPARE(posting.rstBFR->fieldNames(), rstBFR_Entries->fieldNames());
        QCOMPARE(posting.rstBFR->fieldType(4), db::FieldType::Double);
        QCOMPARE(posting.rstBFR->fieldType(2), db::FieldType::Text);
        posting.rstBFR->close();
        QCOMPARE(posting.BufferState(), int(VoucherPosting::BufferClosed));
        // A closed buffer is opened again by DoEntry, whereas a buffer that was never created
        // makes it raise ErrNoLineBuffer.
        enter(posting, { "D:D:10" }, 1);
        QCOMPARE(posting.BufferState(), int(VoucherPosting::BufferHasRows));
        QVERIFY(!posting.MasterRecordset());
    }

    void modifyAndDelete()
    {
        PostingEnv env;
        installRecorder();
        clsAccounts engine;
        engine.CreateBuffer();
        enter(engine, { "D:D:100", "C:C:100" }, 7);
        engine.Voucher(VoucherAction::New, header(7), 0, true);
        // Comparing the whole list also shows that one save causes exactly one refresh.
        QCOMPARE(m_refreshed, QStringList { "[C,D]" });

        engine.CreateBuffer();
        enter(engine, { "D:D2:60", "D:D1:40", "C:C:100" }, 7);
        engine.Voucher(VoucherAction::Modify, header(7, QStringLiteral("Changed")), 7, true);
        // The new lines replace the old one, and the credit of 100 is split 60 and 40 in grid
        // order, with D2 ahead of D1.
        QCOMPARE(env.lines(7), (QStringList { "D2|60.00|C|60.00|<D2><C>", "D1|40.00|C|40.00|<D1><C>" }));
        QCOMPARE(env.scalar(QStringLiteral("SELECT strNaration FROM Ac_VoucherMaster")).toString(),
            QStringLiteral("Changed"));
        // D is no longer on the voucher but its balance has changed too, so the refresh covers the
        // ledgers of the old lines and of the new ones, each named once.
        QCOMPARE(m_refreshed.last(), QStringLiteral("[C,D,D1,D2]"));

        // A voucher missing from the filtered view is still found; filter and position stay.
        engine.CreateBuffer();
        enter(engine, { "D:Cash:5", "C:Bank:5" }, 8);
        engine.Voucher(VoucherAction::New, header(8), 0, true);
        rstBFR_VM->setFilter(QStringLiteral("numVoucherID = 8"));
        QVERIFY(engine.VoucherExists(7));
        QVERIFY(!engine.VoucherExists(70));
        QCOMPARE(rstBFR_VM->filter(), QStringLiteral("numVoucherID = 8"));
        QCOMPARE(rstBFR_VM->value(QStringLiteral("numVoucherID")).toLongLong(), 8);
        rstBFR_VM->clearFilter();

        // An ID that is not stored deletes nothing and raises nothing.
        engine.Voucher(VoucherAction::Delete, VoucherRecord(), 70, false);
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 2);

        engine.Voucher(VoucherAction::Delete, VoucherRecord(), 7, false);
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 1);
        QCOMPARE(env.lines(7), QStringList());
        QCOMPARE(env.lines(8).size(), 1);
        QCOMPARE(rstBFR_Entries->recordCount(), 1);
        // These lines are gone by now, so their ledgers must have been collected before the
        // deletion.
        QCOMPARE(m_refreshed.last(), QStringLiteral("[C,D1,D2]"));
        QVERIFY(!engine.VoucherExists(7));
    }

    // A failing write leaves the book and the buffers as they were, with its own transaction or
    // with the caller's; the refresh waits for a commit and a rollback drops it.
    void failureChangesNothing_data()
    {
        QTest::addColumn<bool>("callerTransaction");
        QTest::newRow("own transaction") << false;
        QTest::newRow("caller's transaction") << true;
    }
    void failureChangesNothing()
    {
        QFETCH(bool, callerTransaction);
        PostingEnv env;
        installRecorder();
        clsAccounts engine;
        engine.CreateBuffer();
        enter(engine, { "D:D:100", "C:C:100" }, 3);
        engine.Voucher(VoucherAction::New, header(3), 0, true);
        const QString master = env.dump(QStringLiteral("Ac_VoucherMaster"));
        const QString entries = env.dump(QStringLiteral("Ac_Entries_Ac"));
        // Drops the refresh of the first save, so that an entry found later can come only from a
        // failed one.
        m_refreshed.clear();

        // The same ID again: the header fails on its key, after nothing else was written.
        engine.CreateBuffer();
        enter(engine, { "D:D1:70", "C:C1:70" }, 3);
        db::Connection& cn = objADO->CmnConection();
        if (callerTransaction)
            cn.beginTrans();
        QVERIFY_THROWS_EXCEPTION(db::DbError, engine.Voucher(VoucherAction::New, header(3), 0, false));
        if (callerTransaction) {
            // A failed save must not end a transaction it did not start. It stays open, and the
            // caller decides to roll back.
            QVERIFY(cn.inTransaction());
            cn.rollbackTrans();
        }
        QVERIFY(!cn.inTransaction());
        QCOMPARE(env.dump(QStringLiteral("Ac_VoucherMaster")), master);
        QCOMPARE(env.dump(QStringLiteral("Ac_Entries_Ac")), entries);
        QCOMPARE(rstBFR_VM->recordCount(), 1);
        QCOMPARE(rstBFR_Entries->recordCount(), 1);
        QCOMPARE(engine.BufferState(), int(VoucherPosting::BufferHasRows));
        QVERIFY(m_refreshed.isEmpty());

        // A modification whose lines fail after the old ones were deleted puts them back.
        engine.CreateBuffer();
        // Both sides are 70, so the totals check passes and the error comes from the database
        // while lines are being written. The header text "x" must vanish again along with them.
        enter(engine, { "D:No Such Ledger:70", "C:C1:70" }, 3);
        QVERIFY_THROWS_EXCEPTION(
            db::DbError, engine.Voucher(VoucherAction::Modify, header(3, QStringLiteral("x")), 3, true));
        QCOMPARE(env.dump(QStringLiteral("Ac_VoucherMaster")), master);
        QCOMPARE(env.dump(QStringLiteral("Ac_Entries_Ac")), entries);
        QVERIFY(m_refreshed.isEmpty());
    }

    // The connection has one level of transactions: a save asked to use its own joins the
    // caller's, and the caller's rollback takes it back.
    void joinsCallerTransaction()
    {
        PostingEnv env;
        installRecorder();
        clsAccounts engine;
        engine.CreateBuffer();
        enter(engine, { "D:D:100", "C:C:100" }, 2);
        db::Connection& cn = objADO->CmnConection();
        cn.beginTrans();
        engine.Voucher(VoucherAction::New, header(2), 0, true);
        // The save has returned without committing. The refresh is still waiting, since balances
        // read now could include lines that are later taken back.
        QVERIFY(cn.inTransaction());
        QVERIFY(m_refreshed.isEmpty());
        cn.rollbackTrans();
        QCOMPARE(env.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 0);
        QVERIFY(m_refreshed.isEmpty());
    }

    void otherFields()
    {
        PostingEnv env;
        VoucherPosting posting;
        // Names and values are matched by position after splitting at commas. The values give
        // three parts for two names, so strVoucherDisplay receives "Cr", the last part goes
        // unused, and the header's own "Dr,Cr" is overridden.
        posting.OTHER_FIELD_NAMES = QStringLiteral("strVehicleNo,strVoucherDisplay");
        posting.OTHER_FIELD_VALUES = QStringLiteral("HR 08 1234,Cr,Dr");
        posting.CreateBuffer();
        enter(posting, { "C:C:10", "D:D:10" }, 4);
        posting.Voucher(VoucherAction::New, header(4), 0, true);
        QCOMPARE(env.scalar(QStringLiteral("SELECT strVehicleNo || '/' || strVoucherDisplay FROM Ac_VoucherMaster"))
                     .toString(),
            QStringLiteral("HR 08 1234/Cr"));
    }
};

TEJORA_TEST(tst_VoucherPosting)
#include "tst_VoucherPosting.moc"
