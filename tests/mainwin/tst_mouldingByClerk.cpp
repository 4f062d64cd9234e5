// The moulding voucher as a clerk meets it: opened by its Process command in the real main
// window, a voucher typed key by key where the focus is and saved by its access key, the checks
// and their messages, a stored voucher shown, changed and deleted, Find, the filter frame and the
// list window, the rights and the look-up lists at every activation.
//
// Fixture, financial year 2026-27, working date 10-06-2026:
//   Moulding grounds  Field North, Field South (Pather); Shed One is a carrying shed
//   Pathers  Amar Pather, nick AM, agent Ramesh: brick 250 per 1000, tile 300 per 1000
//            Bansi Pather, agent Ramesh: brick 500 per 1000, tile 600 per 1000
//            Chand Pather, nick CH, agent Suresh: brick 400 per 1000, no tile rate
//   Vouchers  1  10-06-2026  Field North  Bansi 1000 bricks, 200 tiles (500.00 + 120.00)
//             2  10-06-2026  Field South  Chand 700 bricks (280.00)
//             3  09-06-2026  Field North  Amar 500 bricks (125.00)

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/MasterEntryForm.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/frmViewLists.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"
#include "production/frmRecordPathai.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using testsupport::settle;

// A button's access key where the focus is: the button is let go a moment after it was pressed,
// so the click has come once no button of the window is down.
void access(Qt::Key k)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QWidget* window = target->window();
    QTest::keyClick(target, k, Qt::AltModifier);
    const auto down = [window] {
        const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
        return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return b->isDown(); });
    };
    QTRY_VERIFY(!down());
    settle();
}

db::Connection& cn() { return objADO->CmnConection(); }

QString stored(const QString& sql)
{
    QStringList out;
    for (const QVariantList& row : cn().rows(sql)) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char(';'));
}

// The vouchers of the fixture, written as the form writes them.
void storeVouchers()
{
    cn().execute(QStringLiteral("DELETE FROM PathaiDetails"));
    cn().execute(QStringLiteral("DELETE FROM Pathai_Master"));
    cn().execute(QStringLiteral("DELETE FROM LocationMaster"));
    cn().execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                "('Field North', 'Pather'), ('Field South', 'Pather'), ('Shed One', 'Kachi Bharai')"));
    const auto voucher = [](int id, const QDate& day, const char* ground, const char* pather, double briks,
                             double tiles, double brikRate, double tileRate, const char* agent) {
        const double brikAmount = briks * brikRate / 1000;
        const double tileAmount = tiles * tileRate / 1000;
        cn().execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName, numTotalBriks, "
                                    "numTotalTiles, numTotalItems) VALUES (?, ?, ?, ?, ?, ?)"),
            { id, day, QLatin1String(ground), briks, tiles, briks + tiles });
        cn().execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, "
                                    "numTotalTilesMoulded, numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, "
                                    "numTileP_RatePerItems, numBrikPAmount, numTilePAmount, numTotalPAmount, "
                                    "strAgentName) VALUES (?, 1, ?, ?, ?, ?, 1000, ?, 1000, ?, ?, ?, ?)"),
            { id, QLatin1String(pather), briks, tiles, brikRate, tileRate, brikAmount, tileAmount,
                brikAmount + tileAmount, QLatin1String(agent) });
    };
    voucher(1, QDate(2026, 6, 10), "Field North", "Bansi Pather", 1000, 200, 500, 600, "Ramesh");
    voucher(2, QDate(2026, 6, 10), "Field South", "Chand Pather", 700, 0, 400, 0, "Suresh");
    voucher(3, QDate(2026, 6, 9), "Field North", "Amar Pather", 500, 0, 250, 300, "Ramesh");
}

QStringList rowsOf(FlexGrid* g, int cols)
{
    QStringList out;
    for (int r = g->fixedRows(); r < g->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < cols; ++c)
            cells << g->textMatrix(r, c);
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

}

class tst_MouldingByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    frmRecordPathai* open()
    {
        QAction* item = main->menuItem(QStringLiteral("mnuPathai"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<frmRecordPathai*>(sub->widget()) : nullptr;
    }
    static void logInClerk(bool make = true, bool modify = true, bool remove = true)
    {
        testsupport::logInAs(QStringLiteral("Clerk"),
            { { "chkMakeEntries", make }, { "chkModifyEntries", modify }, { "chkDeleteEntries", remove } });
    }
    // From the date box: the ground chosen by its first letters, a remark, into the lines.
    static void typeHeader(const QString& ground, const QString& remark)
    {
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLocationName"));
        type(ground);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        type(remark);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
    }
    // A line from the grid's pather cell: the pather by his first letters, bricks, tiles, the
    // remark cell passed with Enter.
    static void typeLine(const QString& pather, const QString& briks, const QString& tiles)
    {
        if (focusName() == QLatin1String("fGrid_DSFOE"))
            key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strPatherName_DSFOE"));
        type(pather);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        type(briks);
        key(Qt::Key_Return);
        type(tiles);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdStr_DSFOE"));
        key(Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 6, 10);
            const auto pather
                = [](const char* name, const QVariant& nick, const char* agent, double brik, const QVariant& tile) {
                      cn().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, "
                                                  "strSecondaryGroupName, strContracterName, numBrikP_Rate, "
                                                  "numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems) VALUES "
                                                  "(?, ?, 'Pather', ?, ?, 1000, ?, 1000)"),
                          { QLatin1String(name), nick, QLatin1String(agent), brik, tile });
                  };
            pather("Amar Pather", QStringLiteral("AM"), "Ramesh", 250, 300);
            pather("Bansi Pather", QVariant(), "Ramesh", 500, 600);
            pather("Chand Pather", QStringLiteral("CH"), "Suresh", 400, QVariant());
            logInClerk();
        }));
        script = std::make_unique<ui::TestScript>();
    }
    void cleanupTestCase()
    {
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }
    void init()
    {
        storeVouchers();
        logInClerk();
        script->clearRecords();
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }

    // Opened by Process > Pathai: its caption, the note, the captions of its fields and grids,
    // the next number proposed (no tab stop) and the working date, the lines' headings with only
    // Sr, Pather Name, Briks, Tiles and Remarks shown at their parts of the grid's width, the agent
    // grid's headings and widths, the red totals that take no focus, the look-up lists (a pather
    // with a nick name twice), and the tab order of the buttons.
    void opensByItsCommand()
    {
        frmRecordPathai* form = open();
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), QStringLiteral("Pathai"));
        QCOMPARE(form->Label2->text(),
            QStringLiteral("This form is to enter Pathai that is reported daily by the Muneem. Entries on this form "
                           "will report about how many Briks and Tiles are moulded by the labour till date. Entries on "
                           "this form does not effect Ledger of Pathers."));
        const QStringList captions { "&0 Voucher No *", "&1 Date *", "&2 Location Name *", "&3 Remarks",
            "&4  Enter Pathai Detail" };
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(form->lblCaption(i)->text(), captions.at(i));
        QCOMPARE(form->numID->text(), QStringLiteral("4"));
        QVERIFY(!(form->numID->focusPolicy() & Qt::TabFocus));
        QCOMPARE(form->datDate->text(), QStringLiteral("10-06-2026"));
        QCOMPARE(form->strRemarks->maxLength(), 100);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
        QCOMPARE(form->cmdNext->toolTip(), QStringLiteral("Displays Next Record"));
        QCOMPARE(form->cmdPrevious->toolTip(), QStringLiteral("Displays Previous Record"));
        for (QPushButton* b : { form->cmdSave, form->cmdModify, form->cmdDelete })
            QVERIFY(b->isEnabled());

        FlexGrid* g = form->fGrid_DSFOE;
        const QStringList headings { "Sr", "Pather Name", "Briks", "Tiles", "Brik P Rate", "Brik P Rate Per Items",
            "Tile P Rate", "Tile P Rate Per Items", "Brik P Amount", "Tile P Amount", "Total P Amount", "Remarks",
            "AgentBricks", "AgentTiles", "AgentName" };
        QCOMPARE(g->cols(), 15);
        QCOMPARE(g->rows(), 2); // the caption row and one empty line
        const double shares[] = { 5.13862332695985, 30.0975143403442, 13.5038240917782, 13.0258126195029, 0, 0, 0, 0, 0,
            0, 0, 35.0975143403442, 0, 0, 0 };
        const int gridTwips = g->width() * 15;
        for (int c = 0; c < 15; ++c) {
            QCOMPARE(g->textMatrix(0, c), headings.at(c));
            QVERIFY2(std::abs(g->colWidth(c) - gridTwips * shares[c] / 100) <= 15,
                qPrintable(QStringLiteral("column %1: %2 twips of %3").arg(c).arg(g->colWidth(c)).arg(gridTwips)));
        }
        FlexGrid* agents = form->fGrid_AgentWise_DSFOE;
        QCOMPARE(agents->cols(), 3);
        QCOMPARE(agents->rows(), 1);
        QCOMPARE(agents->textMatrix(0, 0), QStringLiteral("Agent Name "));
        QCOMPARE(agents->textMatrix(0, 1), QStringLiteral(" Briks"));
        QCOMPARE(agents->textMatrix(0, 2), QStringLiteral(" Tiles"));
        QCOMPARE(agents->colWidth(0), 2200);
        QCOMPARE(agents->colWidth(1), 1000);
        QCOMPARE(agents->colWidth(2), 1000);
        for (Nedo* total : { form->numTotalBriks, form->numTotalTiles, form->numTotalItems }) {
            QVERIFY(!total->isEnabled());
            QCOMPARE(total->foreColor(), 0x0000FFu); // red
        }

        QStringList grounds;
        for (int r = form->strLocationName->fixedRows(); r < form->strLocationName->rows(); ++r)
            grounds << form->strLocationName->textMatrix(r, 0);
        QCOMPARE(grounds, (QStringList { "Field North", "Field South" }));
        Pikro* pathers = form->strPatherName_DSFOE;
        QStringList listed;
        for (int r = pathers->fixedRows(); r < pathers->rows(); ++r)
            listed << pathers->textMatrix(r, 0) + QLatin1Char('>') + pathers->textMatrix(r, 1);
        QCOMPARE(listed,
            (QStringList { "AM-Amar Pather>Amar Pather", "Amar Pather>Amar Pather", "Bansi Pather>Bansi Pather",
                "CH-Chand Pather>Chand Pather", "Chand Pather>Chand Pather" }));

        // The buttons in their tab order after the lines; the agents' grid comes last.
        form->cmdSave->setFocus(Qt::TabFocusReason);
        QStringList walked { focusName() };
        for (int i = 0; i < 12; ++i) {
            key(Qt::Key_Tab);
            walked << focusName();
        }
        QCOMPARE(walked,
            (QStringList { "cmdSave", "cmdModify", "cmdDelete", "cmdFilter", "cmdClear", "cmdReturn", "cmdFirst",
                "cmdNext", "cmdPrevious", "cmdLast", "cmdFindKeyFieldOfMaster", "cmdList", "fGrid_AgentWise_DSFOE" }));
        QVERIFY(script->shown().isEmpty());
    }

    // A voucher typed as the clerk types it: Enter through the header, the pather chosen by his
    // nick name's first letters brings his rates and agent, the amounts come out of them, the
    // remark cell reads NA when passed, the agents' sums add the line to the day's other
    // vouchers, Enter in the next line's empty pather list leaves the grid, Alt+S saves. The
    // form is then empty with the date kept, the next number, the focus on the date and the
    // day's sums fetched again.
    void voucherTypedAndSaved()
    {
        frmRecordPathai* form = open();
        QVERIFY(form);
        typeHeader(QStringLiteral("field n"), QStringLiteral("morning batch"));
        FlexGrid* agents = form->fGrid_AgentWise_DSFOE;
        // The day's other vouchers, fetched when the date was left.
        QCOMPARE(rowsOf(agents, 3), (QStringList { "Ramesh|1000|200", "Suresh|700|0" }));
        typeLine(QStringLiteral("am"), QStringLiteral("1500"), QStringLiteral("0"));
        FlexGrid* g = form->fGrid_DSFOE;
        // 1500 bricks at 250 per 1000 = 375.00; no tiles: 0.00; together 375.00.
        // The tiles' 0 stands in its cell as typed.
        QCOMPARE(rowsOf(g, 15).first(),
            QStringLiteral("1|Amar Pather|1500|0|250|1000|300|1000|375.00|0.00|375.00|NA|||Ramesh"));
        QCOMPARE(form->numTotalBriks->text(), QStringLiteral("1500"));
        // No tiles: the box's "#,###" shows 0 as nothing.
        QCOMPARE(form->numTotalTiles->text(), QString());
        QCOMPARE(form->numTotalItems->text(), QStringLiteral("1500"));
        QCOMPARE(rowsOf(agents, 3), (QStringList { "Ramesh|2500|200", "Suresh|700|0" }));
        // The second line's pather list is open; Enter in it empty leaves the grid.
        QCOMPARE(focusName(), QStringLiteral("strPatherName_DSFOE"));
        QCOMPARE(g->row(), 2);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        access(Qt::Key_S);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(stored(QStringLiteral("SELECT numID, date(datDate), strLocationName, numTotalBriks, numTotalTiles, "
                                       "numTotalItems, strRemarks FROM Pathai_Master WHERE numID = 4")),
            QStringLiteral("4|2026-06-10|Field North|1500|0|1500|Morning Batch"));
        QCOMPARE(stored(QStringLiteral("SELECT numSrNo, strPatherName, numTotalBriksMoulded, numTotalTilesMoulded, "
                                       "numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems, "
                                       "numBrikPAmount, numTilePAmount, numTotalPAmount, strRemarks, strAgentName "
                                       "FROM PathaiDetails WHERE numID = 4")),
            QStringLiteral("1|Amar Pather|1500|0|250|1000|300|1000|375|0|375|NULL|Ramesh"));
        QCOMPARE(form->numID->text(), QStringLiteral("5"));
        QCOMPARE(form->datDate->text(), QStringLiteral("10-06-2026"));
        QCOMPARE(form->strLocationName->text(), QString());
        QCOMPARE(g->rows(), 2);
        QCOMPARE(g->textMatrix(1, 1), QString());
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(rowsOf(agents, 3), (QStringList { "Ramesh|2500|200", "Suresh|700|0" }));
    }

    // The checks of a save, each told with its title; a line's fault selects the line's Briks
    // cell and puts the focus in the grid; a header's fault puts it in its field.
    void checksOfASave_data()
    {
        QTest::addColumn<QString>("number"); // typed over the proposal, "" none
        QTest::addColumn<QString>("date"); // typed over the working date, "" none
        QTest::addColumn<QString>("ground");
        QTest::addColumn<QStringList>("lines"); // pather|briks|tiles
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("row"); // the grid's current line afterwards, 0: not looked at
        QTest::newRow("no brick or tile")
            << ""
            << ""
            << "field n" << QStringList { "bansi|0|0" } << "Either of Brik or Tile must be entered."
            << "Error!"
            << "fGrid_DSFOE" << 1;
        QTest::newRow("tiles without a tile rate")
            << ""
            << ""
            << "field n" << QStringList { "bansi|100|0", "ch|10|50" } << "Tile Pathai Rate is not Defined."
            << "Error!"
            << "fGrid_DSFOE" << 2;
        QTest::newRow("lowest of two faults")
            << ""
            << ""
            << "field n" << QStringList { "bansi|0|0", "am|0|0" } << "Either of Brik or Tile must be entered."
            << "Error!"
            << "fGrid_DSFOE" << 2;
        QTest::newRow("date outside the year") << ""
                                               << "15-03-2026"
                                               << "field n" << QStringList { "bansi|10|0" }
                                               << "Invalid Date\nDate must be between 01/04/2026 and 31/03/2027"
                                               << "Error!"
                                               << "datDate" << 0;
        QTest::newRow("number in use") << "2"
                                       << ""
                                       << "field n" << QStringList { "bansi|10|0" } << "Duplicate Voucher No."
                                       << "Error!"
                                       << "datDate" << 0;
    }
    void checksOfASave()
    {
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(QString, ground);
        QFETCH(QStringList, lines);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        QFETCH(int, row);
        frmRecordPathai* form = open();
        QVERIFY(form);
        if (!number.isEmpty()) {
            testsupport::typeText(form->numID, number);
            key(Qt::Key_Return);
        }
        if (!date.isEmpty())
            testsupport::typeText(form->datDate, date);
        key(Qt::Key_Return);
        type(ground);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        for (const QString& line : std::as_const(lines)) {
            const QStringList cells = line.split(QLatin1Char('|'));
            typeLine(cells.at(0), cells.at(1), cells.at(2));
        }
        key(Qt::Key_Escape); // the next line's open list closed
        access(Qt::Key_S);
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(script->shown().first().title, title);
        QCOMPARE(focusName(), focus);
        if (row > 0) {
            QCOMPARE(script->shown().first().icon, vbCritical);
            QCOMPARE(form->fGrid_DSFOE->row(), row);
            QCOMPARE(form->fGrid_DSFOE->col(), 2);
        }
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Pathai_Master")), QStringLiteral("3"));
    }

    // A stored voucher from the keys: shown with its lines as stored (amounts with two
    // decimals, no remark as NA) and the day's other vouchers in the agents' grid; a key in a
    // locked box is told, Page Down too (no page keys here); Enter in the locked grid moves on;
    // Modify with the focus on the date, a line's bricks changed in its cell, Alt+S: the next
    // voucher shown; Delete asks and shows the next one.
    void storedVoucherShownChangedAndDeleted()
    {
        frmRecordPathai* form = open();
        QVERIFY(form);
        access(Qt::Key_F);
        QCOMPARE(form->numID->text(), QStringLiteral("1"));
        QCOMPARE(form->strLocationName->text(), QStringLiteral("Field North"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        FlexGrid* g = form->fGrid_DSFOE;
        QCOMPARE(rowsOf(g, 15),
            QStringList {
                "1|Bansi Pather|1000|200|500.00|1000.00|600.00|1000.00|500.00|120.00|620.00|NA|0.00|0.00|Ramesh" });
        // The day's other voucher, then this voucher's line counted from the grid.
        QCOMPARE(rowsOf(form->fGrid_AgentWise_DSFOE, 3), (QStringList { "Suresh|700|0", "Ramesh|1000|200" }));
        QCOMPARE(form->numTotalItems->text(), QStringLiteral("1200"));

        QTest::mouseClick(testsupport::boxOf(form->strRemarks), Qt::LeftButton);
        settle();
        for (Qt::Key k : { Qt::Key_X, Qt::Key_PageDown }) {
            script->clearRecords();
            key(k);
            QCOMPARE(script->shownTexts(), QStringList { "For modifications you have to click Modify button first." });
            QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
            QCOMPARE(focusName(), QStringLiteral("strRemarks"));
            QCOMPARE(form->numID->text(), QStringLiteral("1"));
        }
        // A locked look-up list takes a key without a notice and keeps its text.
        script->clearRecords();
        QTest::mouseClick(testsupport::boxOf(form->strLocationName), Qt::LeftButton);
        settle();
        key(Qt::Key_X);
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(form->strLocationName->text(), QStringLiteral("Field North"));
        QTest::mouseClick(testsupport::boxOf(form->strRemarks), Qt::LeftButton);
        settle();
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        key(Qt::Key_Return);
        QVERIFY(!form->GI->IC_R_Visible);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        QVERIFY(script->shown().isEmpty());

        access(Qt::Key_M);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(2);
        settle();
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        type(QStringLiteral("1200"));
        key(Qt::Key_Return);
        key(Qt::Key_Escape);
        QCOMPARE(form->numTotalBriks->text(), QStringLiteral("1200"));
        access(Qt::Key_S);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        // 1200 bricks at 500 per 1000 = 600.00, with the 120.00 of the tiles 720.00.
        QCOMPARE(stored(QStringLiteral("SELECT numTotalBriks, numTotalItems FROM Pathai_Master WHERE numID = 1")),
            QStringLiteral("1200|1400"));
        QCOMPARE(stored(QStringLiteral("SELECT numSrNo, numTotalBriksMoulded, numBrikPAmount, numTotalPAmount FROM "
                                       "PathaiDetails WHERE numID = 1")),
            QStringLiteral("1|1200|600|720"));
        QCOMPARE(form->numID->text(), QStringLiteral("2"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));

        script->answer(vbYes);
        access(Qt::Key_D);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to delete this record?" });
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm"));
        QCOMPARE(
            stored(QStringLiteral("SELECT group_concat(numID) FROM (SELECT numID FROM Pathai_Master ORDER BY numID)")),
            QStringLiteral("1,3"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM PathaiDetails WHERE numID = 2")), QStringLiteral("0"));
        QCOMPARE(form->numID->text(), QStringLiteral("3"));
    }

    // Another pather chosen on a stored line, whose cells are all filled, brings his agent but
    // keeps the line's rates.
    void patherChangedOnAFullLineKeepsItsRates()
    {
        frmRecordPathai* form = open();
        QVERIFY(form);
        access(Qt::Key_F);
        access(Qt::Key_M);
        FlexGrid* g = form->fGrid_DSFOE;
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(1);
        settle();
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strPatherName_DSFOE"));
        type(QStringLiteral("ch"));
        key(Qt::Key_Return);
        key(Qt::Key_Escape);
        QCOMPARE(rowsOf(g, 15),
            QStringList {
                "1|Chand Pather|1000|200|500.00|1000.00|600.00|1000.00|500.00|120.00|620.00|NA|0.00|0.00|Suresh" });
        QVERIFY(script->shown().isEmpty());
    }

    // Enter in the first line's empty pather list does not leave the grid, and puts in no
    // pather: the cell stays empty (no list's first entry) and the editor, which takes empty
    // cells here, moves on to Briks.
    void enterInTheFirstLinesEmptyPatherList()
    {
        frmRecordPathai* form = open();
        QVERIFY(form);
        typeHeader(QStringLiteral("field n"), QString());
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strPatherName_DSFOE"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 1), QString());
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 14), QString());
        QCOMPARE(form->fGrid_DSFOE->col(), 2);
        QVERIFY(script->shown().isEmpty());
    }

    // Esc: an open cell editor first, then the open filter frame, then the question.
    void escapeInTurn()
    {
        frmRecordPathai* form = open();
        QVERIFY(form);
        key(Qt::Key_Return);
        type(QStringLiteral("field s"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strPatherName_DSFOE"));
        QTest::mouseClick(form->cmdFilter, Qt::LeftButton);
        settle();
        QVERIFY(form->FrameSearch->isVisible());
        form->fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
        key(Qt::Key_Return);
        QVERIFY(form->GI->IC_R_Visible);
        key(Qt::Key_Escape);
        QVERIFY(!form->GI->IC_R_Visible);
        QVERIFY(form->FrameSearch->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!form->FrameSearch->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to close this form?" });
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm"));
        QVERIFY(form->isVisible());
        QCOMPARE(form->strLocationName->text(), QStringLiteral("Field South"));
        // Return closes it without a question, nothing saved.
        script->clearRecords();
        access(Qt::Key_R);
        QVERIFY(script->shown().isEmpty());
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmRecordPathai")));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Pathai_Master")), QStringLiteral("3"));
    }

    // Ctrl+F asks for a voucher number: thousands commas dropped, a fraction rounded to the even
    // whole number, nothing for 0 or an empty answer; a number not stored is told and the form
    // keeps what it shows.
    void findByCtrlF_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("stored") << "2"
                                << "2"
                                << "";
        QTest::newRow("half to even") << "2.5"
                                      << "2"
                                      << "";
        QTest::newRow("with a comma") << "1,234"
                                      << "1"
                                      << "Voucher No 1234 not found.";
        QTest::newRow("half up to even") << "3.5"
                                         << "1"
                                         << "Voucher No 4 not found.";
        QTest::newRow("empty") << ""
                               << "1"
                               << "";
        QTest::newRow("no number") << "abc"
                                   << "1"
                                   << "";
    }
    void findByCtrlF()
    {
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        frmRecordPathai* form = open();
        QVERIFY(form);
        access(Qt::Key_F);
        script->clearRecords();
        script->answerInput(answer);
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().first().prompt, QStringLiteral("Enter Voucher No"));
        QCOMPARE(script->inputs().first().title, QStringLiteral("Find Voucher No"));
        QCOMPARE(script->shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        if (!message.isEmpty())
            QCOMPARE(script->shown().first().title, QStringLiteral("Find Voucher No"));
        QCOMPARE(form->numID->text(), shown);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
    }

    // The filter frame by Alt+T: a field chosen by the arrow key, a criterion typed, Apply.
    void filterFrame_data()
    {
        QTest::addColumn<int>("field"); // Down presses in the search list
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QStringList>("passing"); // shown by Apply, then by Next, Next
        QTest::addColumn<QString>("message");
        QTest::newRow("date") << 2 << "10-06-2026" << QStringList { "1", "2", "2" } << "";
        QTest::newRow("not a date") << 2 << "31-02-2026" << QStringList() << "Invalid Date";
        QTest::newRow("part of a ground") << 3 << "south" << QStringList { "2", "2", "2" } << "";
        QTest::newRow("number") << 1 << "3" << QStringList { "3", "3", "3" } << "";
        QTest::newRow("empty number") << 1 << "" << QStringList() << "No matching record found";
    }
    void filterFrame()
    {
        QFETCH(int, field);
        QFETCH(QString, criterion);
        QFETCH(QStringList, passing);
        QFETCH(QString, message);
        frmRecordPathai* form = open();
        QVERIFY(form);
        QStringList items;
        for (int i = 0; i < form->lstSearch->count(); ++i)
            items << form->lstSearch->itemText(i) + QLatin1Char('=') + form->lstSearch->itemData(i).toString();
        QCOMPARE(items, (QStringList { "Voucher No=0", "Date=1", "Location Name=2" }));
        access(Qt::Key_T);
        QVERIFY(form->FrameSearch->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstSearch"));
        for (int i = 0; i < field; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        type(criterion);
        QTest::mouseClick(form->cmdApplyFilter, Qt::LeftButton);
        settle();
        QCOMPARE(script->shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        if (!message.isEmpty()) {
            QCOMPARE(script->shown().first().title,
                message == QLatin1String("Invalid Date") ? QStringLiteral("Error!") : QStringLiteral("Tejora"));
            QCOMPARE(focusName(), QStringLiteral("txtSearchCriteria"));
            QVERIFY(form->FrameSearch->isVisible());
            return;
        }
        QVERIFY(!form->FrameSearch->isVisible());
        QCOMPARE(focusName(), QStringLiteral("cmdNext"));
        QStringList seen { form->numID->text() };
        for (int i = 1; i < passing.size(); ++i) {
            access(Qt::Key_X);
            seen << form->numID->text();
        }
        QCOMPARE(seen, passing);
        // Find looks among all vouchers again, and the filter is gone.
        script->answerInput(QStringLiteral("3"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(form->numID->text(), QStringLiteral("3"));
        access(Qt::Key_F);
        QCOMPARE(form->numID->text(), QStringLiteral("1"));
        QVERIFY(script->shown().isEmpty());
    }

    // The filter frame is dressed as a floating dialog: a face of RGB(225, 225, 225) framed by
    // its shaded edges, and the caption strip " Filter" in white on blue.
    void filterFrameDressedAsADialog()
    {
        frmRecordPathai* form = open();
        QVERIFY(form);
        access(Qt::Key_T);
        QVERIFY(form->FrameSearch->isVisible());
        QCOMPARE(form->lblDialog.size(), 6);
        QCOMPARE(form->lblDialog.at(0)->property("BackColor").toUInt(), ui::rgb(225, 225, 225));
        QCOMPARE(form->lblDialog.at(5)->text(), QStringLiteral(" Filter"));
        QCOMPARE(form->lblDialog.at(5)->property("BackColor").toUInt(), 0xFF0000u);
        QCOMPARE(form->lblDialog.at(5)->property("ForeColor").toUInt(), 0xFFFFFFu);
    }

    // List... lists every voucher with captions from the field names; a double click on a row
    // brings the voucher back in this form.
    void listWindowOpensTheVoucher()
    {
        frmRecordPathai* form = open();
        QVERIFY(form);
        QTest::mouseClick(form->cmdList, Qt::LeftButton);
        settle();
        auto* list = qobject_cast<frmViewLists*>(ui::FormRegistry::find(QStringLiteral("frmViewLists")));
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->windowTitle(), QStringLiteral("List Of Pathai Vouchers"));
        FlexGrid* g = list->fGrid;
        QStringList captions;
        for (int c = 0; c < g->cols(); ++c)
            captions << g->textMatrix(0, c).trimmed();
        QCOMPARE(captions,
            (QStringList {
                "Sr No", "Voucher No", "Date", "Location Name", "Total Briks", "Total Tiles", "Total Items" }));
        QCOMPARE(g->rows(), 4);
        testsupport::clickCell(g, 3, 1);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(3, 1).center());
        settle();
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(main->mdiArea->activeSubWindow()->widget(), form);
        QCOMPARE(form->numID->text(), QStringLiteral("3"));
        QCOMPARE(rowsOf(form->fGrid_DSFOE, 3), QStringList { "1|Amar Pather|500" });
    }

    // Each activation applies the user's rights (a disabled button stays so whatever its
    // caption) and refills the look-up lists: a ground added meanwhile is offered, and a chosen
    // ground deleted meanwhile is cleared with the focus in its list. Opening the window again
    // brings the same one forward as it was.
    void everyActivation()
    {
        frmRecordPathai* form = open();
        QVERIFY(form);
        key(Qt::Key_Return);
        type(QStringLiteral("field s"));
        key(Qt::Key_Return);
        QCOMPARE(form->strLocationName->text(), QStringLiteral("Field South"));
        QVERIFY(form->cmdSave->isEnabled());

        // Another window meanwhile; the rights of the user change and a ground is added.
        QAction* waste = main->menuItem(QStringLiteral("mnuKharaba"));
        QVERIFY(waste);
        waste->trigger();
        settle();
        QVERIFY(main->mdiArea->activeSubWindow()->widget() != form);
        logInClerk(false, true, false);
        cn().execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                    "('Field East', 'Pather')"));
        QCOMPARE(open(), form);
        QCOMPARE(form->strLocationName->text(), QStringLiteral("Field South"));
        QVERIFY(!form->cmdSave->isEnabled());
        QVERIFY(form->cmdModify->isEnabled());
        QVERIFY(!form->cmdDelete->isEnabled());
        QStringList grounds;
        for (int r = form->strLocationName->fixedRows(); r < form->strLocationName->rows(); ++r)
            grounds << form->strLocationName->textMatrix(r, 0);
        QCOMPARE(grounds, (QStringList { "Field East", "Field North", "Field South" }));
        access(Qt::Key_F);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QVERIFY(!form->cmdSave->isEnabled());
        // Clear still empties the form.
        access(Qt::Key_C);
        QCOMPARE(form->numID->text(), QStringLiteral("4"));

        // The ground chosen for a new voucher is deleted in the meantime.
        key(Qt::Key_Return);
        type(QStringLiteral("field e"));
        key(Qt::Key_Return);
        QCOMPARE(form->strLocationName->text(), QStringLiteral("Field East"));
        waste->trigger();
        settle();
        cn().execute(QStringLiteral("DELETE FROM LocationMaster WHERE strLocationName = 'Field East'"));
        QCOMPARE(open(), form);
        QCOMPARE(form->strLocationName->text(), QString());
        QCOMPARE(focusName(), QStringLiteral("strLocationName"));
        QVERIFY(script->shown().isEmpty());
    }

    // A number the clerk typed that another user saved meanwhile: the database's key refuses the
    // voucher, told as a duplicate key, nothing is written, and the box proposes a fresh number.
    void typedNumberTakenMeanwhile()
    {
        frmRecordPathai* form = open();
        QVERIFY(form);
        testsupport::typeText(form->numID, QStringLiteral("7"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(QStringLiteral("field n"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        typeLine(QStringLiteral("bansi"), QStringLiteral("100"), QStringLiteral("0"));
        key(Qt::Key_Escape);
        {
            db::Connection other;
            other.open(objADO->DBPath + QStringLiteral("Data.mdb"));
            other.execute(
                QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName, numTotalBriks, "
                               "numTotalTiles, numTotalItems) VALUES (7, '2026-06-11', 'Field South', 0, 0, 0)"));
        }
        access(Qt::Key_S);
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM PathaiDetails WHERE numID = 7")), QStringLiteral("0"));
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(script->shownTexts(), QStringList { "Duplicate Key Value." });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        // The highest number stored now is 7.
        QCOMPARE(form->numID->text(), QStringLiteral("8"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 1), QStringLiteral("Bansi Pather"));
    }

    // Mark Absents: a save the database refuses frees the save lock and leaves the "Saving..."
    // notice on show, over "Duplicate Key Value." too, until the clerk clicks it, which empties
    // the form for a new absence.
    void absenceRefusedKeepsTheNotice_data()
    {
        QTest::addColumn<bool>("duplicate"); // the refusal is a unique key's, else a failure
        QTest::addColumn<QString>("message"); // what the box begins with
        QTest::newRow("failure") << false << "Message Code ";
        QTest::newRow("duplicate key") << true << "Duplicate Key Value.";
    }
    void absenceRefusedKeepsTheNotice()
    {
        QFETCH(bool, duplicate);
        QFETCH(QString, message);
        cn().execute(QStringLiteral("INSERT OR IGNORE INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                    "numSalaryPerMonth) VALUES ('Dinesh Driver', 'Driver', 9000)"));
        // A unique key the form's own duplicate test cannot see refuses the row, or a failure.
        cn().execute(QStringLiteral("CREATE TABLE IF NOT EXISTS taken (x INTEGER UNIQUE)"));
        cn().execute(QStringLiteral("INSERT OR IGNORE INTO taken VALUES (1)"));
        cn().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON MarkAbsent BEGIN %1; END")
                         .arg(duplicate ? QStringLiteral("INSERT INTO taken VALUES (1)")
                                        : QStringLiteral("SELECT RAISE(ABORT, 'disk full')")));
        QAction* item = main->menuItem(QStringLiteral("mnuMarkAbsents"));
        QVERIFY(item && item->isEnabled());
        item->trigger();
        settle();
        auto* form = qobject_cast<MasterEntryForm*>(main->mdiArea->activeSubWindow()->widget());
        QVERIFY(form && form->objectName() == QLatin1String("frmMarkAbsents"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        type(QStringLiteral("dinesh"));
        key(Qt::Key_Return);
        access(Qt::Key_S);
        cn().execute(QStringLiteral("DROP TRIGGER refuse"));
        QCOMPARE(script->shown().size(), 1);
        QVERIFY2(script->shown().first().text.startsWith(message), qPrintable(script->shown().first().text));
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM MarkAbsent")), QStringLiteral("0"));
        QCOMPARE(stored(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_frmMarkAbsents'")),
            QStringLiteral("No"));
        auto* employee = form->findChild<Pikro*>(QStringLiteral("strLedgerName"));
        QVERIFY(employee);
        QCOMPARE(employee->text(), QStringLiteral("Dinesh Driver"));
        QVERIFY(form->cmdMessage->isVisible());
        QCOMPARE(form->cmdMessage->text(), QStringLiteral("Saving..."));
        QTest::mouseClick(form->cmdMessage, Qt::LeftButton);
        settle();
        QVERIFY(!form->cmdMessage->isVisible());
        QCOMPARE(employee->text(), QString());
        QCOMPARE(stored(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = 'IN_SESSION_frmMarkAbsents'")),
            QStringLiteral("No"));
    }
};

TEJORA_TEST(tst_MouldingByClerk)
#include "tst_mouldingByClerk.moc"
