// The control's settings in the host's property bag: keys without case, defaults left out,
// the write order, and what reading does (read order, presets, no change raised).

#include "NedoTestForm.h"
#include "controls/nedo/Nedo.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/VbColor.h"
#include "tests/support/TestMain.h"

#include <QSignalSpy>
#include <QTest>

class tst_NedoPersistence : public QObject {
    Q_OBJECT

private slots:
    void acceptAsAlfaAlwaysEndsWithABlank_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("read");
        QTest::newRow("no blank") << QVariant("-/") << "-/ ";
        QTest::newRow("blank inside") << QVariant("a b") << "a b";
        QTest::newRow("missing") << QVariant() << " ";
        QTest::newRow("empty") << QVariant("") << " ";
    }
    void acceptAsAlfaAlwaysEndsWithABlank()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, read);
        ui::PropertyBag bag;
        if (stored.isValid())
            bag.set(QStringLiteral("acceptasalfa"), stored);
        Nedo nedo;
        nedo.readProperties(bag);
        QCOMPARE(nedo.acceptAsAlfa(), read);
    }

    void presetsAfterReading_data()
    {
        QTest::addColumn<int>("dataType");
        QTest::addColumn<QString>("storedFormat");
        QTest::addColumn<int>("storedAlignment");
        QTest::addColumn<int>("storedMaxLength");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("maxLength");
        QTest::newRow("date without pattern") << 6 << "" << 0 << 4 << "dd-MM-yyyy" << 0 << 10;
        QTest::newRow("date with slashes") << 6 << "dd/MM/yyyy" << 0 << 0 << "dd/MM/yyyy" << 0 << 10;
        QTest::newRow("date, other pattern") << 6 << "dd-MM-yy" << 0 << 8 << "dd-MM-yy" << 0 << 8;
        QTest::newRow("amount keeps its pattern") << 10 << "#,###.000" << 0 << 0 << "#,###.000" << 1 << 0;
        QTest::newRow("amount without pattern") << 10 << "" << 0 << 0 << "#,###.00" << 1 << 0;
        QTest::newRow("count centred stored") << 12 << "" << 2 << 0 << "#,###" << 1 << 0;
        QTest::newRow("proper case: nothing") << 11 << "" << 2 << 5 << "" << 2 << 5;
    }
    void presetsAfterReading()
    {
        QFETCH(int, dataType);
        QFETCH(QString, storedFormat);
        QFETCH(int, storedAlignment);
        QFETCH(int, storedMaxLength);
        QFETCH(QString, format);
        QFETCH(int, alignment);
        QFETCH(int, maxLength);
        ui::PropertyBag bag;
        bag.set(QStringLiteral("datatype"), dataType);
        if (!storedFormat.isEmpty())
            bag.set(QStringLiteral("dataformat"), storedFormat);
        bag.set(QStringLiteral("alignment"), QVariant::fromValue(qint16(storedAlignment)));
        bag.set(QStringLiteral("maxlength"), storedMaxLength);
        Nedo nedo;
        QSignalSpy notified(&nedo, &Nedo::propertyChanged);
        nedo.readProperties(bag);
        QCOMPARE(nedo.dataType(), dataType);
        QCOMPARE(nedo.dataFormat(), format);
        QCOMPARE(nedo.alignment(), alignment);
        QCOMPARE(nedo.maxLength(), maxLength);
        QCOMPARE(notified.count(), 0); // reading reports nothing to the designer
    }

    void fieldsAreReadWithoutTheirSetters()
    {
        // A stored amount type keeps its stored date default; a stored non-date default stays.
        const auto bag = NedoTestForm::bag({ { "DataType", 10 }, { "DateDefault", "someday" } });
        Nedo nedo;
        nedo.readProperties(bag);
        QCOMPARE(nedo.dateDefault(), QStringLiteral("someday"));
        QCOMPARE(nedo.dataType(), 10);
    }

    // The default pointer over the box is a text box's I-beam; another stored pointer replaces it.
    void mousePointerOverTheBox()
    {
        Nedo nedo;
        nedo.readProperties(NedoTestForm::bag({}));
        QCOMPARE(NedoTestForm::box(&nedo)->cursor().shape(), Qt::IBeamCursor);
        nedo.setMousePointer(11);
        QCOMPARE(NedoTestForm::box(&nedo)->cursor().shape(), Qt::WaitCursor);
        nedo.setMousePointer(0);
        QCOMPARE(NedoTestForm::box(&nedo)->cursor().shape(), Qt::IBeamCursor);
    }

    void storedTextIsTakenAsStored()
    {
        const auto bag = NedoTestForm::bag({ { "Text", "ram lal" }, { "SelText", "x" } });
        Nedo nedo;
        QSignalSpy changes(&nedo, &Nedo::change);
        nedo.readProperties(bag);
        QCOMPARE(nedo.text(), QStringLiteral("ram lal")); // no proper-case conversion
        QCOMPARE(changes.count(), 0);
        QTest::keyClicks(NedoTestForm::box(&nedo), QStringLiteral("!"));
        QCOMPARE(changes.count(), 2);
        QCOMPARE(nedo.text(), QStringLiteral("Ram Lal!"));
    }

    void disabledStaysAsStored()
    {
        const auto bag = NedoTestForm::bag({ { "Enabled", false }, { "ForeColor", 255 } });
        Nedo nedo;
        nedo.readProperties(bag);
        QVERIFY(!nedo.isEnabled());
        QCOMPARE(nedo.foreColor(), quint32(255));
        ui::PropertyBag saved;
        nedo.writeProperties(saved);
        QCOMPARE(saved.value(QStringLiteral("Enabled")), QVariant(false));
        QCOMPARE(saved.value(QStringLiteral("ForeColor")).toInt(), 255);

        // Disabled without a stored colour: reading does not recolour the text.
        Nedo plain;
        plain.readProperties(NedoTestForm::bag({ { "Enabled", false } }));
        QVERIFY(!plain.isEnabled());
        QCOMPARE(plain.foreColor(), vbWindowText);
    }

    void storedColoursComeBackAfterFocus()
    {
        NedoTestForm form;
        Nedo* nedo = form.addNedo(QStringLiteral("nedoName"),
            NedoTestForm::bag({ { "BackColor", 0xE0FFFF }, { "GotFocusBackColor", 0xFF } }));
        Nedo* other = form.addNedo(QStringLiteral("nedoOther"));
        QVERIFY(form.showActive());
        NedoTestForm::enter(nedo);
        QCOMPARE(nedo->backColor(), quint32(0xFF));
        NedoTestForm::leaveTo(NedoTestForm::box(other));
        QCOMPARE(nedo->backColor(), quint32(0xE0FFFF));
    }

    void fontComesWhole()
    {
        QFont stored(QStringLiteral("DejaVu Sans"), 14);
        stored.setItalic(true);
        ui::PropertyBag bag;
        bag.set(QStringLiteral("Font"), stored);
        bag.set(QStringLiteral("FontName"), QStringLiteral("Liberation Serif"));
        bag.set(QStringLiteral("FontSize"), 8.0f);
        bag.set(QStringLiteral("FontBold"), true);
        bag.set(QStringLiteral("FontItalic"), false);
        Nedo nedo;
        nedo.readProperties(bag);
        QCOMPARE(NedoTestForm::box(&nedo)->font().family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(NedoTestForm::box(&nedo)->font().pointSize(), 14);
        QVERIFY(NedoTestForm::box(&nedo)->font().italic());
        QVERIFY(!NedoTestForm::box(&nedo)->font().bold());
    }

    void firstSaveOfANewControl()
    {
        Nedo nedo; // never read: the creation values
        ui::PropertyBag bag;
        nedo.writeProperties(bag);
        QCOMPARE(bag.keys(), QStringList({ "AcceptAsAlfa", "Font", "FontBold", "FontName", "FontSize" }));
        QCOMPARE(bag.value(QStringLiteral("AcceptAsAlfa")), QVariant(QString()));
        QCOMPARE(bag.value(QStringLiteral("FontBold")), QVariant(false));
        // Read back, the empty list becomes a blank and the rest are defaults.
        Nedo again;
        again.readProperties(bag);
        QCOMPARE(again.acceptAsAlfa(), QStringLiteral(" "));
        ui::PropertyBag second;
        again.writeProperties(second);
        QCOMPARE(second.keys(), QStringList({ "Font", "FontBold", "FontName", "FontSize" }));
    }

    void writeOrderAndRoundTrip()
    {
        const auto stored = NedoTestForm::bag({
            { "RightToLeft", true },
            { "MaxLength", 20 },
            { "DataType", 6 },
            { "DataFormat", "dd/MM/yy" },
            { "DateDefault", "01-04-2009" },
            { "AutoTab", true },
            { "Alignment", QVariant::fromValue(qint16(2)) },
            { "Appearance", QVariant::fromValue(qint16(0)) },
            { "BorderStyle", QVariant::fromValue(qint16(0)) },
            { "Locked", true },
            { "ToolTipText", "Voucher date" },
            { "GotFocusForeColor", 0 },
            { "SelTextOnGotFocus", false },
            { "ChangeColorOnGotFocus", false },
            { "Text", "01/04/09" },
            { "PasswordChar", "*" },
        });
        Nedo nedo;
        nedo.readProperties(stored);
        QFont font(QStringLiteral("DejaVu Sans"), 10);
        font.setUnderline(true);
        nedo.setFont(font);
        ui::PropertyBag bag;
        nedo.writeProperties(bag);
        QCOMPARE(bag.keys(),
            QStringList({ "AutoTab", "ChangeColorOnGotFocus", "DataType", "DateDefault", "DataFormat",
                "GotFocusForeColor", "SelTextOnGotFocus", "Alignment", "Appearance", "Font", "BorderStyle", "FontBold",
                "FontName", "FontSize", "FontUnderline", "Locked", "PasswordChar",
                "SelStart", // the caret after the stored text
                "Text", "ToolTipText", "MaxLength", "RightToLeft" }));
        QVERIFY(!bag.contains(QStringLiteral("AcceptAsAlfa"))); // read as its default " "
        Nedo copy;
        copy.readProperties(bag);
        ui::PropertyBag again;
        copy.writeProperties(again);
        QVERIFY(again == bag);
    }

    void refusedValueStopsReading()
    {
        const auto bag = NedoTestForm::bag(
            { { "DataType", 10 }, { "Alignment", QVariant::fromValue(qint16(5)) }, { "Text", "12" } });
        Nedo nedo;
        QSignalSpy changes(&nedo, &Nedo::change);
        try {
            nedo.readProperties(bag);
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, 380);
        }
        QCOMPARE(nedo.dataType(), 10); // read before the refused key
        QCOMPARE(nedo.GetFormattedText(), QString()); // not reached
        QCOMPARE(nedo.dataFormat(), QString()); // no presets
        nedo.setText(QStringLiteral("5"));
        QCOMPARE(changes.count(), 0); // never loaded: no change
    }
};

TEJORA_TEST(tst_NedoPersistence)
#include "tst_NedoPersistence.moc"
