// Stored settings of the drop-down list and its property page.
#include "tests/pikro/PikroHost.h"
#include "tests/support/TestMain.h"

#include "controls/pikro/PikroPropertyPage.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include "tests/support/FormDriving.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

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

    // Steps of reading that do more than store: a list kept open is laid out open at the stored
    // height (960, four rows of 240: grid 960 + frame 300 + 20) and its menu item hidden; the header
    // height, stored or its default 0, wins over the font's copy of row 1; the stored text is searched in the list as
    // configured so far (none of its rows holds "zz": without the limit the list drops).
    void readingApplies_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("kept open") << "keep";
        QTest::newRow("header height stored") << "header";
        QTest::newRow("header height not stored") << "font";
        QTest::newRow("text searched") << "text";
    }
    void readingApplies()
    {
        QFETCH(QString, which);
        ui::PropertyBag bag = PikroHost::formBag();
        bag.set("ListHeight", 960);
        if (which == "keep")
            bag.set("KeepListOpen", true);
        if (which == "header")
            bag.set("RowHeight0", 500);
        if (which == "font")
            bag.remove("RowHeight0");
        if (which == "text") {
            bag.set("LimitToList", false);
            bag.set("Text", QString("zz"));
        }
        PikroHost h(bag, false);
        if (which == "keep") {
            QVERIFY(h.pikro->listIsOpen());
            QVERIFY(!h.pikro->findChild<QAction*>("mnuKeepListOpen")->isVisible());
            QCOMPARE(h.pikro->listHeight(), 960);
            QCOMPARE(h.pikro->heightTwips(), 960 + 300 + 20);
            QVERIFY(h.grid->isVisibleTo(h.form.get()));
            QVERIFY(!h.pikro->findChild<QToolButton*>("cmdShowList")->isVisibleTo(h.form.get()));
        } else if (which == "header") {
            QCOMPARE(h.pikro->rowHeight(0), 500);
        } else if (which == "font") {
            QCOMPARE(h.pikro->rowHeight(0), 0); // the default: a header row not shown
        } else {
            QCOMPARE(h.pikro->text(), QString("zz"));
            QVERIFY(!h.pikro->entryFound());
            QVERIFY(h.pikro->listIsOpen());
            QVERIFY(h.pikro->findChild<QAction*>("mnuKeepListOpen")->isVisible());
        }
    }

    // What a save leaves out and what it always stores: a grid without rows writes no header
    // height or merge of row 0; the font and the fixed and selected fore colours are stored at
    // their defaults too; the data and search columns, column alignments and the run-time
    // switches are never stored.
    void writingKeys()
    {
        PikroHost h(ui::PropertyBag {}, false);
        h.pikro->setCols(3);
        h.pikro->setDataCol(2);
        h.pikro->setSearchCol(1);
        h.pikro->setColAlignment(0, 7);
        h.pikro->setShowTip(false);
        h.pikro->setContextMenu(true);
        h.pikro->setRows(0);
        ui::PropertyBag out;
        h.pikro->writeProperties(out);
        for (const char* key : { "MergeRow0", "RowHeight0", "DataCol", "SearchCol", "ColAlignment0", "ColAlignment",
                 "ShowTip", "ContextMenu", "FixedRows", "BackColorSel" })
            QVERIFY2(!out.contains(key), key);
        for (const char* key : { "Font", "ForeColorFixed", "ForeColorSel", "Rows", "Cols" })
            QVERIFY2(out.contains(key), key);
        QCOMPARE(out.value("ForeColorFixed").toLongLong() & 0xFFFFFFFF, qint64(0x80000012));
        QCOMPARE(out.value("ForeColorSel").toLongLong() & 0xFFFFFFFF, qint64(0x8000000E));
        QCOMPARE(out.value("Rows").toInt(), 0);
        QCOMPARE(out.value("Cols").toInt(), 3);
        h.pikro->setRows(2);
        h.pikro->setRowHeight(0, 500);
        ui::PropertyBag withRows;
        h.pikro->writeProperties(withRows);
        QCOMPARE(withRows.value("RowHeight0").toInt(), 500);
    }

    // --- Property page

    // The control lists its own page first, then the platform's colour, font and picture pages.
    void pageList()
    {
        QCOMPARE(Pikro::propertyPages(),
            QStringList({ "PikroPropertyPage", "StandardColor", "StandardFont", "StandardPicture" }));
    }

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

    // The page as the designer shows it: captions above the fields, the tab order of its fields,
    // the Apply button enabled by the loaded values and each edit, and pressed to apply.
    void pageDrivenByItsButtons()
    {
        ui::TestScript script;
        PikroHost h(PikroHost::formBag(), false);
        PikroPropertyPage page;
        page.setSelectedControls({ h.pikro });
        QVERIFY(testsupport::showActive(&page));
        const QStringList order
            = { "chkAutoTab", "chkLimitToList", "chkKeepListOpen", "chkLocked", "chkSpaceSensitive", "txtFormatString",
                  "txtRows", "txtFixedRows", "txtCols", "txtListHeight", "txtListWidth", "txtMakeSearchTip" };
        QStringList met;
        for (int i = 0; i < order.size(); ++i) {
            met << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(met, order);
        const QStringList captions = { "AutoTab", "LimitToList", "KeepListOpen", "Locked", "SpaceSensitive" };
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(page.findChild<QCheckBox*>(order[i])->text(), captions[i]);
        for (const char* name :
            { "FormatString", "Rows", "FixedRows", "Cols", "ListHeight", "ListWidth", "MakeSearchTip" }) {
            auto* label = page.findChild<QLabel*>(QStringLiteral("lbl") + QLatin1String(name));
            auto* field = page.findChild<QLineEdit*>(QStringLiteral("txt") + QLatin1String(name));
            QVERIFY2(label && field, name);
            QCOMPARE(label->text(), QLatin1String(name));
            QVERIFY2(label->geometry().bottom() < field->geometry().top(), name);
            QCOMPARE(label->geometry().left(), field->geometry().left());
        }
        // Loading wrote the fields: the page holds changes.
        QPushButton* apply = page.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply);
        QVERIFY(apply->isEnabled());
        QTest::mouseClick(apply, Qt::LeftButton);
        QVERIFY(!apply->isEnabled());
        QTest::mouseClick(page.findChild<QCheckBox*>("chkAutoTab"), Qt::LeftButton);
        QVERIFY(apply->isEnabled());
        QSignalSpy changed(h.pikro, &Pikro::propertyChanged);
        QTest::mouseClick(apply, Qt::LeftButton);
        QVERIFY(h.pikro->autoTab());
        QStringList seen = names(changed);
        seen.removeDuplicates();
        QCOMPARE(seen.size(), 12);
        // A refused height is told under the error's number; OK leaves the page.
        const int heightBefore = h.pikro->listHeight();
        auto* height = page.findChild<QLineEdit*>("txtListHeight");
        height->selectAll();
        QTest::keyClicks(height, "0");
        QTest::mouseClick(page.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList({ "List must be greater than 0" }));
        QCOMPARE(script.shown().first().title, QString("Error - -2147221501"));
        QCOMPARE(h.pikro->listHeight(), heightBefore);
        QCOMPARE(height->text(), QString::number(heightBefore));
        // Cancel applies nothing.
        PikroPropertyPage second;
        second.setSelectedControls({ h.pikro });
        QVERIFY(testsupport::showActive(&second));
        QTest::mouseClick(second.findChild<QCheckBox*>("chkAutoTab"), Qt::LeftButton);
        QTest::mouseClick(second.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        QVERIFY(h.pikro->autoTab());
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
