// GetOption / SaveOption over the company's Defs table through the cached rstDefs.

#include "CoreTestBase.h"
#include "platform/ui/MousePointer.h"
#include "tests/support/TestMain.h"

#include <QTest>

// Each test gets fresh state from init and gives it back in cleanup. GetOption and SaveOption work
// through the cached rstDefs, while state.company reads and writes the Defs table past that cache.
// So a test can fill the table behind the store, or check that a saved value really reached it.
class tst_SettingsStore : public QObject {
    Q_OBJECT

    CoreTestState state;

private slots:
    void init() { state.start(); }
    void cleanup() { state.finish(); }

    void absentKeyThenSaved()
    {
        // With another row present, the missing key is a failed search among rows; emptyTable
        // covers a table that has none.
        state.company->setOption(QStringLiteral("OTHER"), QStringLiteral("x"));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), false), QString());
        SaveOption(QStringLiteral("PRINTER_SETTING"), QStringLiteral("2"), false);
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), false), QStringLiteral("2"));
        QCOMPARE(state.company->option(QStringLiteral("PRINTER_SETTING")).toString(), QStringLiteral("2"));
        // Reading and saving must leave the mouse pointer at its default shape.
        QCOMPARE(ui::MousePointer::current(), vbDefault);
    }

    void emptyTable()
    {
        QCOMPARE(GetOption(QStringLiteral("chkUseChakka")), QString());
        SaveOption(QStringLiteral("chkUseChakka"), QStringLiteral("1"));
        // A first save into a table without rows has to add exactly one.
        QCOMPARE(state.company->optionCount(), 1);
        QCOMPARE(state.company->option(QStringLiteral("chkUseChakka")).toString(), QStringLiteral("1"));
    }

    void secondSaveChangesTheRow()
    {
        SaveOption(QStringLiteral("nedoAfter"), QStringLiteral("18:00"));
        SaveOption(QStringLiteral("nedoAfter"), QStringLiteral("19:30"));
        // A count of 1 shows that the second save changed the row instead of adding another with
        // the same key.
        QCOMPARE(state.company->optionCount(), 1);
        QCOMPARE(state.company->option(QStringLiteral("nedoAfter")).toString(), QStringLiteral("19:30"));
        QCOMPARE(GetOption(QStringLiteral("nedoAfter")), QStringLiteral("19:30"));
    }

    void keysIgnoreCase()
    {
        SaveOption(QStringLiteral("PRINTER_SETTING"), QStringLiteral("2"));
        QCOMPARE(GetOption(QStringLiteral("printer_setting")), QStringLiteral("2"));
        // The key differs from the stored one only in case, so this save must hit the same row:
        // the count stays 1 and the value goes from 2 to 3.
        SaveOption(QStringLiteral("Printer_Setting"), QStringLiteral("3"));
        QCOMPARE(state.company->optionCount(), 1);
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), QStringLiteral("3"));
    }

    void valuesStayText_data()
    {
        // Each value would change if it were taken as a number or date, or trimmed, on its way:
        // "05" would come back as 5 and "2.500" as 2.5.
        QTest::addColumn<QString>("value");
        QTest::newRow("leading zero") << "05";
        QTest::newRow("trailing zeros") << "2.500";
        QTest::newRow("date") << "05/01/2021";
        QTest::newRow("blank") << " ";
        QTest::newRow("apostrophe") << "O'Neil's";
    }
    void valuesStayText()
    {
        QFETCH(QString, value);
        SaveOption(QStringLiteral("RptCap_frmViewX"), value);
        // Dropping the cache makes GetOption start from a newly opened recordset, so the value
        // compared is the stored one and not a copy left by SaveOption.
        rstDefs.reset();
        QCOMPARE(GetOption(QStringLiteral("RptCap_frmViewX")), value);
        QCOMPARE(state.company->option(QStringLiteral("RptCap_frmViewX")).toString(), value);
    }

    void keyWithAnApostrophe()
    {
        // The find is typed, so a key is never spliced into a criterion.
        SaveOption(QStringLiteral("ColSet_Owner's List"), QStringLiteral("0-100"));
        QCOMPARE(GetOption(QStringLiteral("ColSet_Owner's List"), true), QStringLiteral("0-100"));
        // The part of the key before the apostrophe is a different key and must read as absent.
        QCOMPARE(GetOption(QStringLiteral("ColSet_Owner"), true), QString());
    }

    void nullValueReadsEmpty()
    {
        // The row exists but holds Null, which GetOption gives back as an empty string, just as
        // for an absent key.
        state.company->setOption(QStringLiteral("datDefDate"), QVariant());
        QVERIFY(state.company->option(QStringLiteral("datDefDate")).isNull());
        QCOMPARE(GetOption(QStringLiteral("datDefDate")), QString());
    }

    void requerySeesOtherWriters()
    {
        SaveOption(QStringLiteral("IN_SESSION_frmJalaiVoucher"), QStringLiteral("No"));
        QCOMPARE(GetOption(QStringLiteral("IN_SESSION_frmJalaiVoucher")), QStringLiteral("No"));

        // Another machine takes the lock through its own connection.
        state.company->execute(
            QStringLiteral("UPDATE Defs SET strValue = 'Yes' WHERE strOptionName = 'IN_SESSION_frmJalaiVoucher'"));
        state.company->setOption(QStringLiteral("ADDED_ELSEWHERE"), QStringLiteral("1"));
        // With false the answer comes from the rows already cached: the old "No", and nothing for
        // the key added since.
        QCOMPARE(GetOption(QStringLiteral("IN_SESSION_frmJalaiVoucher"), false), QStringLiteral("No"));
        QCOMPARE(GetOption(QStringLiteral("ADDED_ELSEWHERE"), false), QString());
        // Passing true queries the table again. The refresh serves the whole cache, so the next
        // read finds ADDED_ELSEWHERE even with false.
        QCOMPARE(GetOption(QStringLiteral("IN_SESSION_frmJalaiVoucher"), true), QStringLiteral("Yes"));
        QCOMPARE(GetOption(QStringLiteral("ADDED_ELSEWHERE"), false), QStringLiteral("1"));
    }

    void companySwitchReadsTheNewTable()
    {
        state.company->setOption(QStringLiteral("PRINTER_SETTING"), QStringLiteral("1"));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING")), QStringLiteral("1"));

        testsupport::CompanyDatabase second;
        second.setOption(QStringLiteral("PRINTER_SETTING"), QStringLiteral("3"));
        CoreTestState::pointAt(second);
        // Repointing closes the recordset but leaves rstDefs set, so the store must notice the
        // closed state and open the new company's table.
        QCOMPARE(rstDefs->state(), 0); // closed with the connection
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING")), QStringLiteral("3"));
        SaveOption(QStringLiteral("PRINTER_SETTING"), QStringLiteral("2"));
        QCOMPARE(second.option(QStringLiteral("PRINTER_SETTING")).toString(), QStringLiteral("2"));
        // The save after the switch must not reach the first company, whose value is still 1.
        QCOMPARE(state.company->option(QStringLiteral("PRINTER_SETTING")).toString(), QStringLiteral("1"));
        // The second database is local to this test and goes away before cleanup runs, so the
        // connection to it is closed first.
        objADO->CloseConnection();
    }

    void keyOrderedCacheServesTheStore()
    {
        // The company opening reopens the cache in key order; the store works on it alike.
        state.company->setOption(QStringLiteral("b"), QStringLiteral("2"));
        // Stored as b, then a, the rows lie in another order than the sorted cache gives them.
        state.company->setOption(QStringLiteral("a"), QStringLiteral("1"));
        rstDefs = objADO->MakeRecordSet(QStringLiteral("SELECT * from Defs order by strOptionName"));
        QCOMPARE(GetOption(QStringLiteral("B")), QStringLiteral("2"));
        // A new key must also be added through a recordset opened from an ordered select, not just
        // from the plain table.
        SaveOption(QStringLiteral("c"), QStringLiteral("3"));
        QCOMPARE(state.company->option(QStringLiteral("c")).toString(), QStringLiteral("3"));
    }
};

TEJORA_TEST(tst_SettingsStore)
#include "tst_SettingsStore.moc"
