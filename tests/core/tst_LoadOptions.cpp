// LoadOptions: the option globals taken from the company's Defs rows.

#include "CoreTestBase.h"
#include "tests/support/TestMain.h"

#include <QLabel>
#include <QTest>
#include <functional>
#include <map>

namespace {

// The globals LoadOptions fills, read as numbers so one table can hold them all.
const std::map<QString, std::function<int()>>& globals()
{
    // The map is built once, but each lambda reads its global when it is called, so a lookup made
    // after LoadOptions sees the value just loaded. Flags come back as 1 or 0. A name missing from
    // the map makes at() throw instead of passing unnoticed.
    static const std::map<QString, std::function<int()>> g {
        { "blnAskForBackup", [] { return int(blnAskForBackup); } },
        { "intPrnTopMargin", [] { return int(intPrnTopMargin); } },
        { "intPrnBottomMargin", [] { return int(intPrnBottomMargin); } },
        { "intPrnLeftMargin", [] { return int(intPrnLeftMargin); } },
        { "intPrnRightMargin", [] { return int(intPrnRightMargin); } },
        { "intPrnPaperLength", [] { return int(intPrnPaperLength); } },
        { "intPrnPaperWidth", [] { return int(intPrnPaperWidth); } },
        { "blnUseChakka", [] { return int(blnUseChakka); } },
        { "intKeepCustomMenuOpened", [] { return int(intKeepCustomMenuOpened); } },
        { "intPikroListHeight", [] { return int(intPikroListHeight); } },
        { "intPikroFontSize", [] { return int(intPikroFontSize); } },
    };
    return g;
}

}

// Each test stores Defs rows in a fresh company database, opens rstDefs over them and then calls
// LoadOptions, which takes no recordset argument and leaves its results in globals. That order
// matters: without the open recordset the stored rows are not taken up. Because the globals
// outlive a test, the expected values for absent rows hold only after the session reset that
// CoreTestState makes before and after each one.
class tst_LoadOptions : public QObject {
    Q_OBJECT

    CoreTestState state;

    void openDefsAsTheCompanyOpeningDoes()
    {
        // LoadOptions reads this shared recordset, so a test that skips this step exercises the
        // closed cache instead.
        rstDefs = objADO->MakeRecordSet(QStringLiteral("SELECT * from Defs order by strOptionName"));
    }

private slots:
    void init() { state.start(); }
    void cleanup() { state.finish(); }

    void numbersAndFlags_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored"); // invalid QVariant: no row
        QTest::addColumn<QString>("global");
        QTest::addColumn<int>("expected");
        // An invalid QVariant means that no row is written, which differs from a row holding an
        // empty string or Null.
        const QVariant noRow;
        QTest::newRow("paper length 0") << "PRN_PAPER_LENGTH" << QVariant("0") << "intPrnPaperLength" << 70;
        QTest::newRow("paper length empty") << "PRN_PAPER_LENGTH" << QVariant("") << "intPrnPaperLength" << 70;
        QTest::newRow("paper length 66") << "PRN_PAPER_LENGTH" << QVariant("66") << "intPrnPaperLength" << 66;
        // The default of 70 replaces a stored zero or empty value only. With no row the global
        // keeps what it had, here 0 after the reset.
        QTest::newRow("paper length no row") << "PRN_PAPER_LENGTH" << noRow << "intPrnPaperLength" << 0;
        QTest::newRow("paper width 0") << "PRN_PAPER_WIDTH" << QVariant("0") << "intPrnPaperWidth" << 80;
        // 40000 is above 32767, the largest signed 16-bit number. The result is 0, not the 80 that
        // a stored 0 gives.
        QTest::newRow("paper width too large") << "PRN_PAPER_WIDTH" << QVariant("40000") << "intPrnPaperWidth" << 0;
        QTest::newRow("top margin 0") << "PRN_TOP_MARGIN" << QVariant("0") << "intPrnTopMargin" << 5;
        // Option names match without regard to case, as the upper-case CHKASKFORBACKUP row further
        // down also shows.
        QTest::newRow("top margin lower-case key") << "prn_top_margin" << QVariant("7") << "intPrnTopMargin" << 7;
        // Only zero gives way to the default of 5; a negative margin is kept as stored.
        QTest::newRow("top margin negative") << "PRN_TOP_MARGIN" << QVariant("-3") << "intPrnTopMargin" << -3;
        QTest::newRow("bottom margin 0") << "PRN_BOTTOM_MARGIN" << QVariant("0") << "intPrnBottomMargin" << 5;
        // Text that does not start with a number ends at the default, while "4 lines" below yields
        // its leading 4.
        QTest::newRow("left margin not a number") << "PRN_LEFT_MARGIN" << QVariant("x") << "intPrnLeftMargin" << 2;
        QTest::newRow("right margin 0") << "PRN_RIGHT_MARGIN" << QVariant("0") << "intPrnRightMargin" << 1;
        QTest::newRow("right margin 4 lines") << "PRN_RIGHT_MARGIN" << QVariant("4 lines") << "intPrnRightMargin" << 4;
        QTest::newRow("chakka 1") << "chkUseChakka" << QVariant("1") << "blnUseChakka" << 1;
        QTest::newRow("chakka 0") << "chkUseChakka" << QVariant("0") << "blnUseChakka" << 0;
        QTest::newRow("chakka empty") << "chkUseChakka" << QVariant("") << "blnUseChakka" << 0;
        // This QVariant is valid but null, so the row is written with a Null value and must load
        // as false.
        QTest::newRow("chakka Null") << "chkUseChakka" << QVariant(QMetaType(QMetaType::QString)) << "blnUseChakka"
                                     << 0;
        QTest::newRow("backup asked") << "CHKASKFORBACKUP" << QVariant("1") << "blnAskForBackup" << 1;
        // Halves round to the even neighbour: 1.5 becomes 2, and 2.5 in the next row becomes 2 as
        // well, not 3.
        QTest::newRow("custom menu 1.5") << "chkKeepCustomMenuOpened" << QVariant("1.5") << "intKeepCustomMenuOpened"
                                         << 2;
        QTest::newRow("custom menu 2.5") << "chkKeepCustomMenuOpened" << QVariant("2.5") << "intKeepCustomMenuOpened"
                                         << 2;
        // The list height and font size get their defaults even when the row is absent, unlike the
        // paper length, which stays 0.
        QTest::newRow("list height no row") << "numDigonalLinesFix" << noRow << "intPikroListHeight" << 2000;
        QTest::newRow("list height 0") << "numDigonalLinesFix" << QVariant("0") << "intPikroListHeight" << 2000;
        QTest::newRow("list height 1500") << "numDigonalLinesFix" << QVariant("1500") << "intPikroListHeight" << 1500;
        QTest::newRow("font size 14") << "numDigFixFontSize" << QVariant("14") << "intPikroFontSize" << 14;
        QTest::newRow("font size no row") << "numDigFixFontSize" << noRow << "intPikroFontSize" << 12;
    }
    void numbersAndFlags()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, global);
        QFETCH(int, expected);
        // Keys on both sides of the one under test show that the walk goes on past it.
        state.company->setOption(QStringLiteral("A_FIRST"), QStringLiteral("1"));
        state.company->setOption(QStringLiteral("ddlOperatingSystem"), QStringLiteral("WinXP"));
        // Empty and Null values pass this test and are stored; only the invalid QVariant leaves
        // the row out.
        if (stored.isValid())
            state.company->setOption(key, stored);
        openDefsAsTheCompanyOpeningDoes();

        LoadOptions();
        QCOMPARE(globals().at(global)(), expected);
        // A key such as chkUseChakka sorts before ddlOperatingSystem, so this fails if the load
        // stops at the key under test.
        QCOMPARE(strOperatingSystem, QStringLiteral("WinXP"));
    }

    void absentKeyKeepsThePreviousCompanysValue()
    {
        // These values stand for an earlier company's options. No rows are stored for the first
        // two, so 60 and true must survive the load, while the nedoAfter row turns 17:00 into
        // 18:30.
        intPrnPaperLength = 60;
        blnUseChakka = true;
        strBackupAfterTime = QStringLiteral("17:00");
        state.company->setOption(QStringLiteral("nedoAfter"), QStringLiteral("18:30"));
        openDefsAsTheCompanyOpeningDoes();
        LoadOptions();
        QCOMPARE(intPrnPaperLength, qint16(60));
        QCOMPARE(blnUseChakka, true);
        QCOMPARE(strBackupAfterTime, QStringLiteral("18:30"));
    }

    void workingDate_data()
    {
        QTest::addColumn<QVariant>("stored"); // invalid QVariant: no row
        QTest::addColumn<QDate>("expected"); // invalid QDate: today
        // The stored text is read day first, so 05/01/2021 is 5 January and not 1 May.
        QTest::newRow("valid") << QVariant("05/01/2021") << QDate(2021, 1, 5);
        QTest::newRow("no such month") << QVariant("31/13/2020") << QDate();
        QTest::newRow("empty") << QVariant("") << QDate();
        QTest::newRow("Null") << QVariant(QMetaType(QMetaType::QString)) << QDate();
        QTest::newRow("no row") << QVariant() << QDate();
    }
    void workingDate()
    {
        QFETCH(QVariant, stored);
        QFETCH(QDate, expected);
        // The table marks a fallback to today with an invalid date, which is turned into the real
        // date here, when the row runs.
        if (!expected.isValid())
            expected = QDate::currentDate();
        if (stored.isValid())
            state.company->setOption(QStringLiteral("datDefDate"), stored);
        openDefsAsTheCompanyOpeningDoes();
        // A date that no row expects shows that LoadOptions really assigned the working date, also
        // when it falls back to today.
        datWorkingDate = QDate(2000, 1, 1);

        QLabel lblCurrrentDate;
        LoadOptions(&lblCurrrentDate);
        QCOMPARE(datWorkingDate, expected);
        // For the valid row the caption is "Current Date", a line break and 05/01/2021, so the
        // label must follow the date that was loaded.
        QCOMPARE(
            lblCurrrentDate.text(), QStringLiteral("Current Date\n") + expected.toString(QStringLiteral("dd/MM/yyyy")));
    }

    void closedCacheLoadsOnlyTheListSizes()
    {
        // The row is in the database but rstDefs is not opened, so 66 must not reach the global.
        // Only the list height and font size get values, their defaults of 2000 and 12; the
        // working date and the label stay untouched.
        state.company->setOption(QStringLiteral("PRN_PAPER_LENGTH"), QStringLiteral("66"));
        datWorkingDate = QDate(2000, 1, 1);
        QLabel lblCurrrentDate(QStringLiteral("untouched"));
        LoadOptions(&lblCurrrentDate);
        QCOMPARE(intPrnPaperLength, qint16(0));
        QCOMPARE(intPikroListHeight, qint16(2000));
        QCOMPARE(intPikroFontSize, qint16(12));
        QCOMPARE(datWorkingDate, QDate(2000, 1, 1));
        QCOMPARE(lblCurrrentDate.text(), QStringLiteral("untouched"));
    }
};

TEJORA_TEST(tst_LoadOptions)
#include "tst_LoadOptions.moc"
