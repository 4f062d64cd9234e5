// What the finished items master adds: the opening stock grid per chakka saved with the item in
// one transaction, the unit list, the per-units default, and the opening rows going with the item.

#include "tests/masters/MastersFixture.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "masters/frmDefineFinishedItems.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

// Drives the real form over a new fixture database for each test. Tables are filled by SQL through
// fx, open() then builds and activates the form, and the test works it through its own buttons.
// What the grid shows (gridRows) and what the database holds (stored) are both read as
// "chakka=quantity" strings, so the two sides are checked in the same notation. Where message
// boxes matter, a TestScript made before open() supplies the answers and records what was shown.
class tst_frmDefineFinishedItems : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;
    // Declared after fx, so the form is also destroyed first if cleanup() has not run. Null until
    // open().
    std::unique_ptr<frmDefineFinishedItems> f;

    void open()
    {
        f = std::make_unique<frmDefineFinishedItems>();
        f->show();
        // Called directly, so the test does not wait for the window system to make the window
        // active.
        f->Form_Activate();
    }
    // Leaves exactly these rows below the fixed ones, whatever was there before. A short row is
    // filled up with empty cells, as value(c) gives an empty string past the end.
    void setGrid(const QList<QStringList>& rows)
    {
        FlexGrid* g = f->fGrid_DSFOE;
        g->setRows(g->fixedRows() + int(rows.size()));
        for (int i = 0; i < rows.size(); ++i)
            for (int c = 0; c < 2; ++c)
                g->setTextMatrix(g->fixedRows() + i, c, rows[i].value(c));
    }
    // An empty grid row reads "=", while an empty list means that there is no row below the fixed
    // ones.
    QStringList gridRows() const
    {
        QStringList out;
        const FlexGrid* g = f->fGrid_DSFOE;
        for (int r = g->fixedRows(); r < g->rows(); ++r)
            out << g->textMatrix(r, 0) + QLatin1Char('=') + g->textMatrix(r, 1);
        return out;
    }
    // Rows come in rowid order, so the order of saving is checked too. QString::number drops a
    // trailing ".0" but keeps six significant digits: 2500.0 gives "2500", while 1234567 would
    // give "1.23457e+06", so keep test quantities short.
    QStringList stored(const QString& item)
    {
        QStringList out;
        for (const QVariantList& row : fx->connection().rows(
                 QStringLiteral("SELECT strChakkaNo, numOpeningQty FROM FinishedItems_O_Bal WHERE strItemName = ? "
                                "ORDER BY rowid"),
                 { item }))
            out << row.value(0).toString() + QLatin1Char('=') + QString::number(row.value(1).toDouble());
        return out;
    }

private slots:
    void init()
    {
        fx = std::make_unique<MastersFixture>();
        fx->execute(QStringLiteral("INSERT INTO UoM (strUoM) VALUES ('Nos')"));
    }
    void cleanup()
    {
        // The form goes before the fixture whose database it works on.
        f.reset();
        fx.reset();
    }

    void newItemWithItsOpeningStock()
    {
        ui::TestScript script;
        open();
        QCOMPARE(f->strCategory->currentText(), QStringLiteral("Brik"));
        QCOMPARE(gridRows(), QStringList({ "=" }));
        f->strItemName->setText(QStringLiteral("First Class"));
        f->strUoM->setText(QStringLiteral("Nos"));
        // Rows 1, 4 and 5 are complete, row 2 lacks the quantity, row 3 lacks the chakka and row 6
        // is empty.
        setGrid({ { "1", "2500" }, { "2", "" }, { "", "40" }, { "3", "100" }, { "3", "5" }, { "", "" } });
        // Incomplete rows are left out only when the user agrees; empty ones without asking.
        script.answer(vbNo);
        f->cmdSave->click();
        // Rows are numbered from 1 below the fixed ones. Both incomplete rows are listed, but only
        // the first has its reason given, and the empty row 6 is not mentioned.
        QCOMPARE(script.shownTexts(),
            QStringList({ "Rows 2, 3 are incomplete (row 2: Opening Qty is empty) and will not be saved. Save the other rows?" }));
        QCOMPARE(fx->count(QStringLiteral("FinishedItems_Master")), 0);
        // After No the grid stands on the first incomplete row, the second one below the fixed
        // rows.
        QCOMPARE(f->fGrid_DSFOE->row(), f->fGrid_DSFOE->fixedRows() + 1);
        script.answer(vbYes);
        f->cmdSave->click();
        // One question for each click, so the save itself showed no further message.
        QCOMPARE(script.shown().size(), 2);
        // The test never enters a per-units value, so 1000 is the default; the category is
        // likewise the one preselected on opening.
        QCOMPARE(fx->scalar(QStringLiteral("SELECT numSaleRatePerUnits || '/' || strCategory || '/' || strUoM FROM "
                                           "FinishedItems_Master WHERE strItemName = 'First Class'"))
                     .toString(),
            QStringLiteral("1000.0/Brik/Nos"));
        // A chakka twice is stored twice.
        QCOMPARE(stored(QStringLiteral("First Class")).join(QLatin1Char(',')), QStringLiteral("1=2500,3=100,3=5"));
        // A finished save leaves the grid with one empty row for the next item.
        QCOMPARE(gridRows(), QStringList({ "=" }));
    }

    void displayAndModify()
    {
        fx->execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, strUoM) VALUES "
                                   "('Awwal', 'Brik', 'Nos'), ('Doyam', 'Tile', 'Nos')"));
        fx->execute(QStringLiteral("INSERT INTO FinishedItems_O_Bal VALUES ('Awwal', '1', 250.6), ('Awwal', '2', 10)"));
        ui::TestScript script;
        open();
        f->cmdFirst->click();
        // The grid shows whole quantities: the stored 250.6 appears as 251.
        QCOMPARE(gridRows(), QStringList({ "1=251", "2=10" }));
        QCOMPARE(f->strUoM->text(), QStringLiteral("Nos"));
        f->cmdNext->click();
        QCOMPARE(f->strCategory->currentText(), QStringLiteral("Tile"));
        QCOMPARE(gridRows(), QStringList()); // no opening rows, no grid row
        // Modify gives an item without opening rows one empty row to type in.
        f->cmdModify->click();
        QCOMPARE(gridRows(), QStringList({ "=" }));
        // Renamed: the opening rows go under the new name, in one save.
        f->cmdPrevious->click();
        // The first click starts the change and the second, after the edits, saves it.
        f->cmdModify->click();
        f->strItemName->setText(QStringLiteral("Awwal Special"));
        setGrid({ { "1", "300" } });
        f->cmdModify->click();
        // Covers the whole test: leaving Doyam by Previous while it was open for modification
        // asked nothing either.
        QVERIFY(script.shown().isEmpty());
        // Neither of the two old rows may stay behind under the old name.
        QCOMPARE(stored(QStringLiteral("Awwal")), QStringList());
        QCOMPARE(stored(QStringLiteral("Awwal Special")), QStringList({ "1=300" }));
    }

    void failedDetailRollsBackTheItem()
    {
        // Only inserts of opening rows are refused, so an item row left in the master table would
        // show that the two are not saved as one.
        fx->execute(QStringLiteral("CREATE TRIGGER OBal_Refuse BEFORE INSERT ON FinishedItems_O_Bal BEGIN "
                                   "SELECT RAISE(ABORT, 'refused'); END"));
        ui::TestScript script;
        open();
        f->strItemName->setText(QStringLiteral("Khanger"));
        f->strUoM->setText(QStringLiteral("Nos"));
        setGrid({ { "1", "10" } });
        f->cmdSave->click();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(fx->count(QStringLiteral("FinishedItems_Master")), 0);
        // The entry stays on the form after the failure, so the user need not type it again.
        QCOMPARE(f->strItemName->text(), QStringLiteral("Khanger"));
    }

    // The chakka column takes 49/101 and the quantity 40/101 of the grid's width: 400 pixels are
    // 6000 twips, so 2911 and 2376 twips.
    void openingGridColumnShares()
    {
        open();
        f->fGrid_DSFOE->setFixedWidth(400);
        // Lets pending resize and layout events run before the widths are read.
        QCoreApplication::processEvents();
        QCOMPARE(f->fGrid_DSFOE->width(), 400);
        // 6000 * 49 / 101 = 2910.9 and 6000 * 40 / 101 = 2376.2, each rounded to the nearest twip.
        QCOMPARE(f->fGrid_DSFOE->colWidth(0), 2911);
        QCOMPARE(f->fGrid_DSFOE->colWidth(1), 2376);
    }

    void deletingAnItemDeletesItsOpeningRows()
    {
        fx->execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, strUoM) VALUES "
                                   "('Awwal', 'Brik', 'Nos')"));
        fx->execute(QStringLiteral("INSERT INTO FinishedItems_O_Bal VALUES ('Awwal', '1', 250)"));
        ui::TestScript script;
        // Queued before the click, because a box is answered while click() is still running.
        script.answer(vbYes);
        open();
        f->cmdFirst->click();
        f->cmdDelete->click();
        QCOMPARE(fx->count(QStringLiteral("FinishedItems_Master")), 0);
        QCOMPARE(fx->count(QStringLiteral("FinishedItems_O_Bal")), 0);
    }

    void unitGoneIsEmptiedOnActivation()
    {
        fx->execute(QStringLiteral("INSERT INTO UoM (strUoM) VALUES ('Pcs')"));
        ui::TestScript script;
        open();
        f->strUoM->setText(QStringLiteral("Pcs"));
        // The unit goes while the form is open and already holds it; 'Nos' from init() remains, so
        // the unit table is not empty.
        fx->execute(QStringLiteral("DELETE FROM UoM WHERE strUoM = 'Pcs'"));
        f->Form_Activate();
        QVERIFY(f->strUoM->text().isEmpty());
        // With the name filled in, the missing unit is the one thing the save complains of.
        f->strItemName->setText(QStringLiteral("Ek"));
        f->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList({ "Enter Unit" }));
    }

    void screenshot()
    {
        fx->execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, strUoM, numSaleRate, "
                                   "numSaleRatePerUnits) VALUES ('Awwal', 'Brik', 'Nos', 4500, 1000)"));
        fx->execute(
            QStringLiteral("INSERT INTO FinishedItems_O_Bal VALUES ('Awwal', '1', 25000), ('Awwal', '2', 1200)"));
        open();
        f->resize(640, 520);
        f->cmdFirst->click();
        // The stored rate 4500 is expected in its box with two decimals, as "4500.00".
        QCOMPARE(testsupport::keepPicture(f.get(), QStringLiteral("frmDefineFinishedItems.png"),
                     testsupport::buttonsOf(f.get())
                         + QList<testsupport::Shown> { { "strItemName", "Awwal" }, { "numSaleRate", "4500.00" } }),
            QString());
    }
};

TEJORA_TEST(tst_frmDefineFinishedItems)
#include "tst_frmDefineFinishedItems.moc"
