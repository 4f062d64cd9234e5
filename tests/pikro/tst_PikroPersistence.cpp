// Stored settings of the drop-down list and its property page.
#include "tests/pikro/PikroHost.h"
#include "tests/support/TestMain.h"

#include "controls/pikro/PikroPropertyPage.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

class tst_PikroPersistence : public QObject {
    Q_OBJECT

    static QStringList names(const QSignalSpy& spy)
    {
        QStringList out;
        for (const auto& args : spy)
            out << args.first().toString();
        return out;
    }

private slots:
    void emptyBag()
    {
        PikroHost h(ui::PropertyBag {});
        Pikro* p = h.pikro;
        QVERIFY(!p->autoTab());
        QCOMPARE(p->dataType(), int(Pikro::dtProperCase));
        QVERIFY(p->limitToList());
        QCOMPARE(p->searchType(), int(Pikro::stString));
        QVERIFY(!p->spaceSensitive());
        QCOMPARE(p->listWidth(), p->widthTwips());
        QCOMPARE(p->rows(), 1); // raised to 2 for the font, then set back by "Rows"
        QCOMPARE(p->colWidth(0), 0);
        QCOMPARE(p->scrollBars(), 3);
        QCOMPARE(p->gridLinesFixed(), 2);
        QCOMPARE(p->backColorSel(), quint32(0x8000000D));
        QCOMPARE(p->dataCol(), 0);
        QCOMPARE(p->searchCol(), 0);
    }

    void noMatchColourFromBag_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<quint32>("noMatch");
        QTest::newRow("red") << 0xFF << quint32(0xFF0000);
        QTest::newRow("other") << 0xFF00 << quint32(0xFF);
    }
    void noMatchColourFromBag()
    {
        QFETCH(int, stored);
        ui::PropertyBag bag = PikroHost::formBag();
        bag.set("BackColorSel", stored);
        bag.set("LimitToList", false);
        PikroHost h(bag);
        h.fill({ "ALPHA" });
        h.type("zz");
        QTEST(h.grid->backColorSel(), "noMatch");
    }

    void narrowListWidthRaised()
    {
        ui::PropertyBag bag = PikroHost::formBag();
        bag.set("ListWidth", 100);
        auto form = std::make_unique<QWidget>();
        auto* p = new Pikro(form.get());
        p->setSizeTwips(3000, 315);
        QSignalSpy changed(p, &Pikro::propertyChanged);
        p->readProperties(bag);
        QCOMPARE(p->listWidth(), 3000);
        QVERIFY(names(changed).contains("ListWidth"));
    }

    void fixedRowsBelowRows_data()
    {
        QTest::addColumn<int>("fixedRows");
        QTest::addColumn<int>("expected");
        QTest::newRow("equal to Rows is skipped") << 2 << 0;
        QTest::newRow("below Rows applies") << 1 << 1;
    }
    void fixedRowsBelowRows()
    {
        QFETCH(int, fixedRows);
        ui::PropertyBag bag;
        bag.set("Rows", 2);
        bag.set("FixedRows", fixedRows);
        PikroHost h(bag, false);
        QTEST(h.pikro->fixedRows(), "expected");
    }

    void oleDropModeTwo()
    {
        ui::PropertyBag bag;
        bag.set("OLEDropMode", 2);
        PikroHost h(bag, false);
        QCOMPARE(h.pikro->oleDropMode(), 2);
        QCOMPARE(h.grid->oleDropMode(), 0);
    }

    // The stored mouse pointer is the grid's and the box's.
    void mousePointerReachesTheBox()
    {
        ui::PropertyBag bag;
        bag.set("MousePointer", 11);
        PikroHost h(bag, false);
        QCOMPARE(h.pikro->mousePointer(), 11);
        QVERIFY(h.box->testAttribute(Qt::WA_SetCursor));
        QCOMPARE(h.box->cursor().shape(), Qt::WaitCursor);
        h.pikro->setMousePointer(2);
        QCOMPARE(h.box->cursor().shape(), Qt::CrossCursor);
        h.pikro->setMousePointer(0);
        QCOMPARE(h.box->cursor().shape(), Qt::IBeamCursor);
    }

    void lockedWithEnabled()
    {
        ui::PropertyBag bag = PikroHost::formBag();
        bag.set("Locked", true);
        bag.set("Enabled", true);
        PikroHost h(bag);
        QVERIFY(h.box->isReadOnly());
        QVERIFY(!h.grid->isEnabled());
        QVERIFY(!h.pikro->enabled());
        ui::PropertyBag out;
        h.pikro->writeProperties(out);
        QVERIFY(!out.contains("Enabled"));
        QCOMPARE(out.value("Locked").toBool(), true);
    }

    void listHeightTrimmedAndWritten()
    {
        ui::PropertyBag bag;
        bag.set("ListHeight", 1490);
        PikroHost h(bag, false);
        QCOMPARE(h.pikro->listHeight(), 1440);
        ui::PropertyBag out;
        h.pikro->writeProperties(out);
        QCOMPARE(out.value("ListHeight").toInt(), 1440);
    }

    void toolTipWithHint()
    {
        ui::PropertyBag bag = PikroHost::formBag();
        bag.set("ToolTip", QString("Item"));
        PikroHost first(bag);
        first.pikro->setLimitToList(false);
        ui::PropertyBag saved;
        first.pikro->writeProperties(saved);
        QCOMPARE(saved.value("ToolTip").toString(), QString("Item (Press Ctrl+Space to Complete Word)"));
        QCOMPARE(saved.value("LimitToList").toBool(), false);

        PikroHost second(saved);
        second.fill({ "ALPHA" });
        second.type("a");
        second.key(Qt::Key_Space, Qt::ControlModifier);
        // Completion puts back the tooltip read with the layout, hint included.
        QCOMPARE(second.box->toolTip(), QString("Item (Press Ctrl+Space to Complete Word)"));
    }

    void newInstanceSavedAtOnce()
    {
        auto form = std::make_unique<QWidget>();
        auto* p = new Pikro(form.get());
        p->initProperties();
        ui::PropertyBag bag;
        p->writeProperties(bag);
        QCOMPARE(bag.value("DataType").toInt(), 1);
        QCOMPARE(bag.value("SpaceSensitive").toBool(), true);
        QVERIFY(bag.contains("ListWidth"));
        QCOMPARE(bag.value("ListWidth").toInt(), 0);
        QVERIFY(!bag.contains("ListHeight"));
        QVERIFY(bag.contains("Font"));
        QVERIFY(bag.contains("ForeColorFixed"));
        QVERIFY(bag.contains("ForeColorSel"));

        auto* loaded = new Pikro(form.get());
        loaded->readProperties(bag);
        QCOMPARE(loaded->listWidth(), loaded->widthTwips());
        QCOMPARE(loaded->dataType(), int(Pikro::dtNone));
        QVERIFY(loaded->spaceSensitive());
    }

    void keysWithoutCase()
    {
        ui::PropertyBag bag;
        bag.set("listheight", 960);
        bag.set("AUTOTAB", true);
        bag.set("colwidth0", 1020);
        PikroHost h(bag, false);
        QCOMPARE(h.pikro->listHeight(), 960);
        QVERIFY(h.pikro->autoTab());
        QCOMPARE(h.pikro->colWidth(0), 1020);
    }

    void roundTrip()
    {
        ui::PropertyBag bag = PikroHost::formBag();
        bag.set("AutoTab", true);
        bag.set("MakeSearchTip", QString("[0]"));
        bag.set("BackColor", 0xE0FFFF);
        bag.set("FormatString", QString("<Name|>Rate"));
        bag.set("Cols", 2);
        bag.set("GotFocusBackColor", 0xFF);
        PikroHost h(bag, false);
        ui::PropertyBag first;
        h.pikro->writeProperties(first);
        PikroHost again(first, false);
        ui::PropertyBag second;
        again.pikro->writeProperties(second);
        QCOMPARE(second.keys(), first.keys());
        for (const QString& key : first.keys())
            QVERIFY2(ui::PropertyBag::sameValue(first.value(key), second.value(key)) || key == "Font", qPrintable(key));
        QCOMPARE(second.value("MakeSearchTip").toString(), QString("[0]"));
        // Written in their own order: FixedRows after FixedCols, FormatString after ForeColorSel.
        const QStringList keys = first.keys();
        QVERIFY(keys.indexOf("FixedRows") < keys.indexOf("Font"));
        QVERIFY(keys.indexOf("FormatString") == keys.indexOf("ForeColorSel") + 1);
    }

    // --- Property page

    void pageLoads()
    {
        PikroHost h(ui::PropertyBag {}, false);
        h.pikro->setSizeTwips(3870, 315);
        h.pikro->setRows(2);
        h.pikro->setCols(1);
        h.pikro->setListHeight(1440);
        h.pikro->setListWidth(3870);
        h.pikro->setLimitToList(false);
        PikroPropertyPage page;
        page.setSelectedControls({ h.pikro });
        auto text = [&](const char* name) { return page.findChild<QLineEdit*>(name)->text(); };
        auto ticked = [&](const char* name) { return page.findChild<QCheckBox*>(name)->isChecked(); };
        QCOMPARE(text("txtRows"), QString("2"));
        QCOMPARE(text("txtCols"), QString("1"));
        QCOMPARE(text("txtFixedRows"), QString("0"));
        QCOMPARE(text("txtListHeight"), QString("1440"));
        QCOMPARE(text("txtListWidth"), QString("3870"));
        for (const char* box : { "chkAutoTab", "chkLimitToList", "chkKeepListOpen", "chkLocked", "chkSpaceSensitive" })
            QVERIFY2(!ticked(box), box);
    }

    void pageAppliesAll()
    {
        PikroHost h(PikroHost::formBag(), false);
        PikroPropertyPage page;
        page.setSelectedControls({ h.pikro });
        QSignalSpy changed(h.pikro, &Pikro::propertyChanged);
        QTest::mouseClick(page.findChild<QCheckBox*>("chkAutoTab"), Qt::LeftButton);
        QVERIFY(page.changed());
        page.applyChanges();
        QVERIFY(h.pikro->autoTab());
        QVERIFY(!page.changed());
        const QStringList all = { "Rows", "Locked", "FormatString", "FixedRows", "Cols", "MakeSearchTip",
            "SpaceSensitive", "KeepListOpen", "ListWidth", "ListHeight", "AutoTab", "LimitToList" };
        QStringList seen = names(changed);
        seen.removeDuplicates();
        QCOMPARE(seen, all);
    }

    void pageStopsAtFirstError()
    {
        ui::TestScript script;
        PikroHost h(PikroHost::formBag(), false);
        PikroPropertyPage page;
        page.setSelectedControls({ h.pikro });
        QSignalSpy changed(h.pikro, &Pikro::propertyChanged);
        page.findChild<QCheckBox*>("chkAutoTab")->setChecked(true);
        page.findChild<QCheckBox*>("chkLimitToList")->setChecked(false);
        page.findChild<QLineEdit*>("txtListHeight")->setText("0");
        page.findChild<QLineEdit*>("txtMakeSearchTip")->setText("[1]");
        page.applyChanges();
        QStringList seen = names(changed);
        seen.removeDuplicates();
        QCOMPARE(seen,
            (QStringList { "Rows", "Locked", "FormatString", "FixedRows", "Cols", "MakeSearchTip", "SpaceSensitive",
                "KeepListOpen", "ListWidth" }));
        QCOMPARE(h.pikro->makeSearchTip(), QString("[1]"));
        QVERIFY(!h.pikro->autoTab());
        QVERIFY(h.pikro->limitToList());
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QString("List must be greater than 0"));
        QCOMPARE(script.shown().first().title, QString("Error - -2147221501"));
        QCOMPARE(script.shown().first().icon, vbCritical);
        // The fields show the control as it now is.
        QCOMPARE(page.findChild<QLineEdit*>("txtListHeight")->text(), QString::number(h.pikro->listHeight()));
        QVERIFY(!page.findChild<QCheckBox*>("chkAutoTab")->isChecked());
    }

    void pageTypeMismatch()
    {
        ui::TestScript script;
        PikroHost h(PikroHost::formBag(), false);
        PikroPropertyPage page;
        page.setSelectedControls({ h.pikro });
        page.findChild<QLineEdit*>("txtRows")->setText("abc");
        page.applyChanges();
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QString("Error - 13"));
    }

    // The list's counts take any 32-bit number from their fields.
    void pageTakesLongCounts()
    {
        ui::TestScript script;
        PikroHost h(PikroHost::formBag(), false);
        PikroPropertyPage page;
        page.setSelectedControls({ h.pikro });
        page.findChild<QLineEdit*>("txtRows")->setText("40000");
        page.applyChanges();
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(h.pikro->rows(), 40000);
    }

    void pageFirstControlOnly()
    {
        PikroHost a(PikroHost::formBag(), false);
        PikroHost b(PikroHost::formBag(), false);
        PikroPropertyPage page;
        page.setSelectedControls({ a.pikro, b.pikro });
        page.findChild<QCheckBox*>("chkAutoTab")->setChecked(true);
        page.applyChanges();
        QVERIFY(a.pikro->autoTab());
        QVERIFY(!b.pikro->autoTab());
    }
};

TEJORA_TEST(tst_PikroPersistence)
#include "tst_PikroPersistence.moc"
