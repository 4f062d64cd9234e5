#include "platform/runtime/VbError.h"
#include "platform/ui/PropertyBag.h"
#include "tests/support/TestMain.h"

#include <QFont>
#include <QImage>
#include <QTest>

class tst_PropertyBag : public QObject {
    Q_OBJECT

private slots:
    void missingKeyGivesTheDefault()
    {
        ui::PropertyBag bag;
        QCOMPARE(bag.read(QStringLiteral("ListHeight"), 1490).toInt(), 1490);
        QCOMPARE(bag.read(QStringLiteral("AutoTab"), false).toBool(), false);
        QCOMPARE(bag.read(QStringLiteral("MakeSearchTip"), QString()).toString(), QString());
    }

    void keysWithoutCase()
    {
        ui::PropertyBag bag;
        bag.set(QStringLiteral("listheight"), 1785);
        QCOMPARE(bag.read(QStringLiteral("ListHeight"), 1490).toInt(), 1785);
        QCOMPARE(bag.read(QStringLiteral("LISTHEIGHT"), 1490).toInt(), 1785);
        bag.write(QStringLiteral("ListHeight"), 1275, 1490);
        QCOMPARE(bag.count(), 1);
        QCOMPARE(bag.keys(), QStringList { QStringLiteral("ListHeight") });
        QVERIFY(bag.contains(QStringLiteral("listHEIGHT")));
    }

    void writeEqualToDefaultStoresNothing_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<bool>("stored");

        QTest::newRow("same int") << QVariant(1490) << QVariant(1490) << false;
        QTest::newRow("int16 vs int32") << QVariant::fromValue(qint16(1490)) << QVariant(1490) << false;
        QTest::newRow("float vs int") << QVariant::fromValue(1490.0f) << QVariant(1490) << false;
        QTest::newRow("False vs 0") << QVariant(false) << QVariant(0) << false;
        QTest::newRow("True vs -1") << QVariant(true) << QVariant(-1) << false;
        QTest::newRow("True vs 1") << QVariant(true) << QVariant(1) << true;
        QTest::newRow("other int") << QVariant(1440) << QVariant(1490) << true;
        QTest::newRow("system colour") << QVariant(int(0x8000000D)) << QVariant(int(0x8000000D)) << false;
        QTest::newRow("colour unsigned vs signed") << QVariant(uint(0x8000000D)) << QVariant(int(0x8000000D)) << false;
        QTest::newRow("same string") << QVariant(QStringLiteral("[1]")) << QVariant(QString()) << true;
        QTest::newRow("empty string") << QVariant(QString()) << QVariant(QString()) << false;
        QTest::newRow("True vs True") << QVariant(true) << QVariant(true) << false;
        QTest::newRow("True vs False") << QVariant(true) << QVariant(false) << true;
    }

    void writeEqualToDefaultStoresNothing()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, defaultValue);
        QFETCH(bool, stored);
        ui::PropertyBag bag;
        bag.write(QStringLiteral("Key"), value, defaultValue);
        QCOMPARE(bag.contains(QStringLiteral("Key")), stored);
    }

    void writingTheDefaultRemovesAnEarlierValue()
    {
        ui::PropertyBag bag;
        bag.write(QStringLiteral("DataType"), 1, 3);
        QVERIFY(bag.contains(QStringLiteral("datatype")));
        bag.write(QStringLiteral("DataType"), 3, 3);
        QVERIFY(bag.isEmpty());
    }

    void readConvertsToTheDefaultsType()
    {
        ui::PropertyBag bag;
        bag.set(QStringLiteral("Locked"), true);
        bag.set(QStringLiteral("BorderStyle"), QVariant::fromValue(qint16(1)));
        bag.set(QStringLiteral("ListWidth"), QVariant::fromValue(2345.6f));
        bag.set(QStringLiteral("Text"), 12);

        QCOMPARE(bag.read(QStringLiteral("Locked"), 0).toInt(), -1); // True reads as -1
        QCOMPARE(bag.read(QStringLiteral("Locked"), 0).typeId(), int(QMetaType::Int));
        QCOMPARE(bag.read(QStringLiteral("BorderStyle"), 0).typeId(), int(QMetaType::Int));
        QCOMPARE(bag.read(QStringLiteral("BorderStyle"), false).toBool(), true);
        QCOMPARE(bag.read(QStringLiteral("ListWidth"), 0).toInt(), 2346);
        QCOMPARE(bag.read(QStringLiteral("Text"), QString()).toString(), QStringLiteral("12"));
        bag.set(QStringLiteral("BackColorSel"), int(0x8000000D));
        QCOMPARE(bag.read(QStringLiteral("BackColorSel"), uint(0)).toUInt(), 0x8000000Du);
        // No default type: as stored.
        QCOMPARE(bag.read(QStringLiteral("Locked"), QVariant()).typeId(), int(QMetaType::Bool));
    }

    void badStoredValueRaisesAnError()
    {
        ui::PropertyBag bag;
        bag.set(QStringLiteral("ListHeight"), QStringLiteral("tall"));
        bag.set(QStringLiteral("BorderStyle"), 100000);
        try {
            bag.read(QStringLiteral("ListHeight"), 1490);
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, 13);
        }
        try {
            bag.read(QStringLiteral("BorderStyle"), QVariant::fromValue(qint16(1)));
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, 6);
        }
    }

    void roundTripsThroughJsonAndMaps()
    {
        ui::PropertyBag bag;
        QFont font(QStringLiteral("DejaVu Sans"), 10);
        font.setBold(true);
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        bag.set(QStringLiteral("AutoTab"), true);
        bag.set(QStringLiteral("BorderStyle"), QVariant::fromValue(qint16(0)));
        bag.set(QStringLiteral("ListHeight"), 1785);
        bag.set(QStringLiteral("Ratio"), QVariant::fromValue(1.5f));
        bag.set(QStringLiteral("FormatString"), QStringLiteral("<Name|>Qty"));
        bag.set(QStringLiteral("Font"), font);
        bag.set(QStringLiteral("MouseIcon"), picture);

        const ui::PropertyBag fromJson = ui::PropertyBag::fromJson(bag.toJson());
        QVERIFY(fromJson == bag);
        QCOMPARE(fromJson.value(QStringLiteral("borderstyle")).typeId(), int(QMetaType::Short));
        QCOMPARE(fromJson.value(QStringLiteral("Ratio")).typeId(), int(QMetaType::Float));
        QCOMPARE(fromJson.value(QStringLiteral("Font")).value<QFont>(), font);
        QCOMPARE(fromJson.value(QStringLiteral("MouseIcon")).value<QImage>().pixelColor(1, 1), QColor(Qt::red));

        const ui::PropertyBag fromMap = ui::PropertyBag::fromVariantMap(bag.toVariantMap());
        QVERIFY(fromMap == bag);
    }
};

TEJORA_TEST(tst_PropertyBag)
#include "tst_PropertyBag.moc"
