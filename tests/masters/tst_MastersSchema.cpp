// The masters' tables in a new company: keys without regard to case, the reserved stock heads,
// and the relations between units, items, locations and opening stock.

#include "tests/masters/MastersFixture.h"
#include "tests/support/TestMain.h"

#include "platform/db/DbError.h"

#include <QTest>

// Runs raw SQL against a fixture and checks what the database itself accepts, refuses or carries
// along. Qt Test calls the private slots as tests, apart from init and cleanup, which wrap them,
// and the _data slots, which feed rows to the test of the same name. Refusals follow one pattern:
// the statement runs inside a try, QFAIL ends the test if nothing is thrown, and the caught
// DbError is compared by kind, so a refusal for another reason fails too.
class tst_MastersSchema : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;

private slots:
    // Qt calls this before each test and again for each data row, so the "Kg" stored by one row of
    // keysIgnoreCase is not there for the next.
    void init() { fx = std::make_unique<MastersFixture>(); }
    void cleanup() { fx.reset(); }

    void tablesExist_data()
    {
        QTest::addColumn<QString>("table");
        // The table name doubles as the row's tag, so a failure names the missing table.
        for (const char* t :
            { "UoM", "Ac_States", "Cities", "Village", "LocationMaster", "FinishedItems_Master", "FinishedItems_O_Bal",
                "ItemMaster", "ItemMaster_OpnStock", "PawaMaster", "Material_Type", "Mitti_Location", "Mitti_Vehicle",
                "Mitti_Charges_Details", "FreightStructureDetails", "AccessoryMaster", "Lease" })
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void tablesExist()
    {
        QFETCH(QString, table);
        QVERIFY(fx->connection().tableExists(table));
    }

    void reservedHeadsInNewCompany()
    {
        // The count is exact: a third head marked -1 fails this as surely as a missing one.
        QCOMPARE(fx->count(QStringLiteral("ItemMaster"), QStringLiteral("chkReserve = -1")), 2);
        // QCOMPARE on strings heeds case, so the unit must be stored as "Ltr", not "LTR".
        QCOMPARE(
            fx->scalar(QStringLiteral("SELECT strUOM FROM ItemMaster WHERE strItemNameOther = 'Deisel'")).toString(),
            QStringLiteral("Ltr"));
        QCOMPARE(fx->scalar(QStringLiteral("SELECT strUOM FROM ItemMaster WHERE strItemNameOther = 'COAL'")).toString(),
            QStringLiteral("Ton"));
    }

    void keysIgnoreCase_data()
    {
        QTest::addColumn<QString>("insert");
        QTest::newRow("unit") << "INSERT INTO UoM (strUoM) VALUES (?)";
        QTest::newRow("city") << "INSERT INTO Cities (strCity) VALUES (?)";
        QTest::newRow("village") << "INSERT INTO Village (strAreaName) VALUES (?)";
        QTest::newRow("location") << "INSERT INTO LocationMaster (strLocationName) VALUES (?)";
        QTest::newRow("pawa") << "INSERT INTO PawaMaster (strPawaName) VALUES (?)";
        QTest::newRow("material") << "INSERT INTO Material_Type (strMaterialType) VALUES (?)";
        QTest::newRow("mitti location") << "INSERT INTO Mitti_Location (strLocationName) VALUES (?)";
        QTest::newRow("accessory") << "INSERT INTO AccessoryMaster (strAccessoryName) VALUES (?)";
        QTest::newRow("mitti vehicle") << "INSERT INTO Mitti_Vehicle (strVehicleNo) VALUES (?)";
    }
    void keysIgnoreCase()
    {
        QFETCH(QString, insert);
        // This insert stays outside the try, so an error here cannot pass for the expected
        // duplicate.
        fx->execute(insert, { QStringLiteral("Kg") });
        try {
            fx->execute(insert, { QStringLiteral("KG") });
            QFAIL("a key differing only in case was stored");
        } catch (const db::DbError& e) {
            QCOMPARE(e.kind, db::DbError::DuplicateKey);
        }
    }

    // The sale voucher may read the slabs without a sort: they come in ascending distance.
    void slabsReadInOrderWithoutASort()
    {
        // The distances go in out of order on purpose. Read back in insertion order they would
        // give "200,50,100", and the comparison below would fail.
        for (int to : { 200, 50, 100 })
            fx->execute(
                QStringLiteral("INSERT INTO FreightStructureDetails (numTo, numFreight) VALUES (?, 1)"), { to });
        QCOMPARE(fx->scalar(QStringLiteral("SELECT group_concat(numTo) FROM FreightStructureDetails")).toString(),
            QStringLiteral("50,100,200"));
    }

    // One rate per vehicle number and location; a renamed location carries its rates.
    void ratesKeyedByNumberAndLocation()
    {
        fx->execute(QStringLiteral("INSERT INTO Mitti_Location (strLocationName) VALUES ('Bank')"));
        // No columns are named, so the four values depend on the table's column order and count; a
        // column added to the table breaks this insert.
        fx->execute(QStringLiteral("INSERT INTO Mitti_Charges_Details VALUES ('HR 1', 'Bank', 10, 2)"));
        try {
            // Number and location differ only in case while both figures differ, which shows that
            // the figures are not part of the key.
            fx->execute(QStringLiteral("INSERT INTO Mitti_Charges_Details VALUES ('hr 1', 'BANK', 11, 3)"));
            QFAIL("a location stored twice for one number");
        } catch (const db::DbError& e) {
            QCOMPARE(e.kind, db::DbError::DuplicateKey);
        }
        // Without a WHERE this renames every location, which suits a unique name only while the
        // table holds one row.
        fx->execute(QStringLiteral("UPDATE Mitti_Location SET strLocationName = 'River Bank'"));
        QCOMPARE(fx->scalar(QStringLiteral("SELECT strLocationName FROM Mitti_Charges_Details")).toString(),
            QStringLiteral("River Bank"));
    }

    void unitOfAnItemIsKeptAndRenamedWithIt()
    {
        // The unit goes in before the item that refers to it.
        fx->execute(QStringLiteral("INSERT INTO UoM (strUoM) VALUES ('Nos')"));
        fx->execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strUoM) VALUES ('Brick A', 'Nos')"));
        try {
            fx->execute(QStringLiteral("DELETE FROM UoM WHERE strUoM = 'Nos'"));
            QFAIL("a unit in use was deleted");
        } catch (const db::DbError& e) {
            QCOMPARE(e.kind, db::DbError::RelatedRecords);
        }
        // This also relies on the refused delete having left 'Nos' in place: otherwise no row
        // would match and the item would still read 'Nos'.
        fx->execute(QStringLiteral("UPDATE UoM SET strUoM = 'Pcs' WHERE strUoM = 'Nos'"));
        QCOMPARE(
            fx->scalar(QStringLiteral("SELECT strUoM FROM FinishedItems_Master")).toString(), QStringLiteral("Pcs"));
    }

    void openingRowsGoWithTheirHeader()
    {
        // Parents come first: the location and the item must exist before the opening stock row
        // that names both.
        fx->execute(
            QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Yard 1', 'Stock')"));
        fx->execute(QStringLiteral("INSERT INTO ItemMaster (strItemNameOther, strUOM) VALUES ('Sand', 'Ton')"));
        fx->execute(
            QStringLiteral("INSERT INTO ItemMaster_OpnStock (strItemNameOther, strLocationName, numOpeningStock) "
                           "VALUES ('Sand', 'Yard 1', 5)"));
        fx->execute(QStringLiteral("INSERT INTO UoM (strUoM) VALUES ('Nos')"));
        fx->execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strUoM) VALUES ('Brick A', 'Nos')"));
        fx->execute(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) "
                                   "VALUES ('Brick A', '1', 100)"));
        // A location holding opening stock stays; a renamed one is renamed in the lots too.
        try {
            fx->execute(QStringLiteral("DELETE FROM LocationMaster"));
            QFAIL("a location with opening stock was deleted");
        } catch (const db::DbError& e) {
            QCOMPARE(e.kind, db::DbError::RelatedRecords);
        }
        // The rename is checked before the item is deleted, while its lot is still there to read.
        fx->execute(QStringLiteral("UPDATE LocationMaster SET strLocationName = 'Yard A'"));
        QCOMPARE(fx->scalar(QStringLiteral("SELECT strLocationName FROM ItemMaster_OpnStock")).toString(),
            QStringLiteral("Yard A"));
        // The WHERE spares the reserved heads, which share ItemMaster with 'Sand'.
        fx->execute(QStringLiteral("DELETE FROM ItemMaster WHERE strItemNameOther = 'Sand'"));
        fx->execute(QStringLiteral("DELETE FROM FinishedItems_Master"));
        // Both counts take the whole table, so a single opening row left behind fails the test.
        QCOMPARE(fx->count(QStringLiteral("ItemMaster_OpnStock")), 0);
        QCOMPARE(fx->count(QStringLiteral("FinishedItems_O_Bal")), 0);
    }
};

// The class has Q_OBJECT inside a .cpp, so its moc output is included below, after the full
// definition; without it the class's meta-object code would be missing at link time.
TEJORA_TEST(tst_MastersSchema)
#include "tst_MastersSchema.moc"
