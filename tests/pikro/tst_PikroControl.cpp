// Composition, geometry, own properties and the change handling of the drop-down list.
#include "tests/pikro/PikroHost.h"
#include "tests/support/TestMain.h"

#include "platform/runtime/vb.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

class tst_PikroControl : public QObject {
    Q_OBJECT

private slots:
    void closedLayout()
    {
        PikroHost h;
        h.pikro->setSizeTwips(2415, 315);
        QCOMPARE(h.pikro->partGeometry("lblLables(0)"), QRect(0, 0, 2415, 315));
        QCOMPARE(h.pikro->partGeometry("cmdShowList"), QRect(2175, 30, 210, 255));
        QCOMPARE(h.pikro->partGeometry("txtSearch"), QRect(30, 30, 2135, 255));
        QCOMPARE(h.pikro->partGeometry("fGrid").top(), 325);
        QVERIFY(h.pikro->findChild<QToolButton*>("cmdShowList")->isVisible());
    }

    void sizeLimits_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("expectedWidth");
        QTest::addColumn<int>("expectedHeight");
        QTest::newRow("taller than 500 goes back to the closed height") << 3000 << 900 << 3000 << 420;
        QTest::newRow("height below 255") << 3000 << 120 << 3000 << 255;
        QTest::newRow("width below 465") << 300 << 330 << 465 << 330;
        QTest::newRow("as drawn") << 2415 << 315 << 2415 << 315;
    }
    void sizeLimits()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        PikroHost h;
        QList<int> resizeHeights;
        connect(h.pikro, &Pikro::resized, h.pikro, [&](int ch, int) { resizeHeights << ch; });
        h.pikro->setSizeTwips(width, height);
        QTEST(h.pikro->widthTwips(), "expectedWidth");
        QTEST(h.pikro->heightTwips(), "expectedHeight");
        // Resize is raised first, for the size asked for too.
        QCOMPARE(resizeHeights.first(), height);
    }

    void listHeight_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("trimmed to whole rows") << 1490 << 1440;
        QTest::newRow("at least one row") << 100 << 240;
        QTest::newRow("whole rows kept") << 720 << 720;
    }
    void listHeight()
    {
        QFETCH(int, value);
        PikroHost h;
        h.fill({ "A", "B" });
        h.pikro->setListHeight(value);
        QTEST(h.pikro->listHeight(), "expected");
        QTEST(h.pikro->partGeometry("fGrid").height(), "expected");
    }

    void listHeightRefused_data()
    {
        QTest::addColumn<int>("value");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -5;
    }
    void listHeightRefused()
    {
        QFETCH(int, value);
        PikroHost h;
        h.fill({ "A", "B" });
        h.pikro->setListHeight(960);
        try {
            h.pikro->setListHeight(value);
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, vb::objectError(3));
            QCOMPARE(e.number, int(0x80040003));
            QCOMPARE(e.source, QString("ListHeight"));
            QCOMPARE(e.description, QString("List must be greater than 0"));
        }
        QCOMPARE(h.pikro->listHeight(), 960);
    }

    void listWidth()
    {
        PikroHost h;
        h.pikro->setSizeTwips(3000, 315);
        h.pikro->setListWidth(1000);
        QCOMPARE(h.pikro->listWidth(), 3000);
        h.pikro->setListWidth(4500);
        QCOMPARE(h.pikro->listWidth(), 4500);
        h.pikro->setKeepListOpen(true);
        h.pikro->setListWidth(9000);
        QCOMPARE(h.pikro->listWidth(), h.pikro->widthTwips());
    }

    void keepListOpen()
    {
        PikroHost h;
        h.fill({ "A", "B", "C" });
        h.pikro->setSizeTwips(3000, 315);
        QSignalSpy changed(h.pikro, &Pikro::propertyChanged);
        h.pikro->setKeepListOpen(true);
        QVERIFY(changed.contains(QVariantList { QString("KeepListOpen") }));
        QCOMPARE(h.pikro->partGeometry("lblLables(0)").height(), 300);
        QCOMPARE(h.pikro->partGeometry("txtSearch").height(), 240);
        QCOMPARE(h.pikro->partGeometry("txtSearch").width(), h.pikro->widthTwips() - 60);
        QCOMPARE(h.pikro->partGeometry("fGrid").top(), 310);
        QVERIFY(h.pikro->heightTwips() >= 615);
        QVERIFY(h.pikro->listIsOpen());
        QVERIFY(!h.pikro->findChild<QToolButton*>("cmdShowList")->isVisible());
        QVERIFY(h.grid->isVisible());
        QVERIFY(h.pikro->findChild<QAction*>("mnuKeepListOpen")->isChecked());

        h.pikro->setKeepListOpen(false);
        QVERIFY(!h.pikro->listIsOpen());
        QVERIFY(h.pikro->findChild<QToolButton*>("cmdShowList")->isVisible());
        QVERIFY(!h.grid->isVisible());
        QCOMPARE(h.pikro->widthTwips(), 3000);
        QCOMPARE(h.pikro->heightTwips(), 315);
    }

    void listOpenAndClose()
    {
        PikroHost h;
        h.fill({ "ALPHA", "BETA" });
        h.pikro->setListHeight(720);
        QList<int> opened, closed;
        connect(h.pikro, &Pikro::listOpen, h.pikro, [&](int ch) { opened << ch; });
        connect(h.pikro, &Pikro::listClose, h.pikro, [&](int ch) { closed << ch; });
        h.type(QString());
        h.key(Qt::Key_F4);
        QVERIFY(h.pikro->listIsOpen());
        QCOMPARE(opened, QList<int> { 720 + 420 + 20 });
        QCOMPARE(h.pikro->heightTwips(), 720 + 420 + 20);
        h.key(Qt::Key_Escape);
        h.key(Qt::Key_Escape); // closing a closed list still reports
        QCOMPARE(closed, (QList<int> { 420, 420 }));
        QVERIFY(!h.pikro->listIsOpen());
        // An unmatched text opens the list again each time.
        h.pikro->setLimitToList(false);
        h.type("x");
        h.type("y");
        QCOMPARE(opened.size(), 3);
        // Every focus exit closes, also when the list is closed already.
        h.leave();
        QCOMPARE(closed.size(), 3);
        h.type(QString());
        h.leave();
        QCOMPARE(closed.size(), 4);
    }

    void columnChecks_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("description");
        const QString dataText = "Value of DataCol must lie between 0 and value of Cols property.";
        const QString searchText = "Value of SearchCol must lie between 0 and value of Cols property.";
        QTest::newRow("DataCol = Cols") << "DataCol" << 3 << int(0x80040002) << "DataCol" << dataText;
        QTest::newRow("DataCol = -1") << "DataCol" << -1 << int(0x80040002) << "DataCol" << dataText;
        QTest::newRow("SearchCol = Cols") << "SearchCol" << 3 << int(0x8004000B) << "SearhCol" << searchText;
        QTest::newRow("SearchCol = -1") << "SearchCol" << -1 << int(0x8004000B) << "SearhCol" << searchText;
    }
    void columnChecks()
    {
        QFETCH(QString, property);
        QFETCH(int, value);
        PikroHost h;
        h.fill({ "A\t1\tx" }, "Name|Code|Rate");
        h.pikro->setDataCol(2);
        h.pikro->setSearchCol(1);
        try {
            if (property == "DataCol")
                h.pikro->setDataCol(value);
            else
                h.pikro->setSearchCol(value);
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QTEST(e.number, "number");
            QTEST(e.source, "source");
            QTEST(e.description, "description");
        }
        QCOMPARE(h.pikro->dataCol(), 2);
        QCOMPARE(h.pikro->searchCol(), 1);
    }

    void takeBackRaisesChangeOnce()
    {
        PikroHost h;
        h.fill({ "ALPHA", "BETA", "BETTER", "GAMMA" });
        int changes = 0;
        connect(h.pikro, &Pikro::change, h.pikro, [&] { ++changes; });
        h.type("be");
        QCOMPARE(changes, 2);
        QVERIFY(!h.pikro->listIsOpen());
        changes = 0;
        h.type("x");
        QCOMPARE(h.pikro->text(), QString("be"));
        QCOMPARE(h.box->cursorPosition(), 2);
        QCOMPARE(changes, 1);
        QVERIFY(h.pikro->listIsOpen());
        QVERIFY(h.pikro->entryFound());
        QCOMPARE(h.pikro->row(), 2);
    }

    // A value shown from a record stays whole though the list does not hold it, its row follows
    // it where listed, and it gives way only to what the clerk types.
    void storedTextIsShownAsStored()
    {
        PikroHost h;
        h.fill({ "MANSA", "MOGA", "PATIALA" });
        h.pikro->showStoredText("Meerut");
        QCOMPARE(h.pikro->text(), QString("Meerut"));
        QVERIFY(!h.pikro->listIsOpen());
        h.type(QString());
        h.leave();
        QCOMPARE(h.pikro->text(), QString("Meerut"));
        h.pikro->showStoredText("MOGA");
        QCOMPARE(h.pikro->row(), 2);
        h.pikro->showStoredText("Meerut");
        h.box->selectAll();
        h.type("pa");
        h.leave();
        QCOMPARE(h.pikro->text(), QString("PATIALA"));
        QVERIFY(!h.pikro->showsStoredText());
    }

    void limitToListTooltips()
    {
        ui::PropertyBag bag = PikroHost::formBag();
        bag.set("ToolTip", QString("Item"));
        PikroHost h(bag);
        h.pikro->setLimitToList(false);
        QCOMPARE(h.box->toolTip(), QString("Item (Press Ctrl+Space to Complete Word)"));
        QCOMPARE(h.grid->toolTipText(), QString("Item (Press Ctrl+Space to Complete Word)"));
        h.pikro->setLimitToList(true);
        QCOMPARE(h.box->toolTip(), QString("Item"));
        QVERIFY(h.pikro->entryFound());

        PikroHost plain;
        plain.pikro->setLimitToList(false);
        QCOMPARE(plain.box->toolTip(), QString("Press Ctrl+Space to Complete Word"));
    }

    void showListFalse()
    {
        PikroHost h;
        h.fill({ "ALPHA", "BETA" });
        h.pikro->setShowList(false);
        h.type("ax");
        QCOMPARE(h.pikro->text(), QString("a"));
        QVERIFY(!h.pikro->listIsOpen());
        // The button, F4 and the arrows still drop it.
        h.key(Qt::Key_F4);
        QVERIFY(h.pikro->listIsOpen());
        QVERIFY(!h.pikro->showList());
    }

    // The list drops as wide as ListWidth (here the control's 1500), whatever its entries: the
    // columns keep the widths the host gave them and the control its closed width.
    void listDropsAtListWidth()
    {
        PikroHost h;
        h.pikro->setSizeTwips(1500, 315);
        h.fill({ "Kiln", "Store Yard Number Two" });
        h.pikro->setListWidth(1500);
        h.pikro->setColWidth(0, 1200);
        h.pikro->findChild<QToolButton*>(QStringLiteral("cmdShowList"))->click();
        QVERIFY(h.pikro->listIsOpen());
        QCOMPARE(h.pikro->listWidth(), 1500);
        QCOMPARE(h.pikro->partGeometry("fGrid").width(), 1500);
        QCOMPARE(h.pikro->colWidth(0), 1200);
        QCOMPARE(h.pikro->widthTwips(), 1500);
    }

    void wideListStandsPastItsWindow_data()
    {
        QTest::addColumn<int>("formLeft");
        QTest::addColumn<bool>("atScreenSide");
        const int screenRight = QGuiApplication::primaryScreen()->availableGeometry().right();
        QTest::newRow("past the window's side") << 0 << false;
        QTest::newRow("stopped by the screen's side") << screenRight + 1 - 600 << true;
    }
    // A list wider than the room its window leaves beside the box drops whole, past the window's
    // side; the screen's side stops it, the list then standing further left. A row is taken there
    // by a click as anywhere.
    void wideListStandsPastItsWindow()
    {
        QFETCH(int, formLeft);
        QFETCH(bool, atScreenSide);
        PikroHost h;
        h.form->move(formLeft, 0);
        h.pikro->setSizeTwips(1500, 315);
        h.pikro->move(600 - 10 - ui::twips::toPixels(1500), 10);
        h.fill({ "Kiln", "Store Yard Number Two" });
        h.pikro->setListWidth(4000);
        QApplication::processEvents();
        h.pikro->findChild<QToolButton*>(QStringLiteral("cmdShowList"))->click();
        QApplication::processEvents();
        QVERIFY(h.pikro->listIsOpen());
        QVERIFY(h.grid->isVisible());
        QCOMPARE(h.grid->width(), ui::twips::toPixels(4000));
        const QRect shown(h.grid->mapToGlobal(QPoint(0, 0)), h.grid->size());
        // The box ends 10 px before the form's right side; the list drops from the box's left, or
        // ends at the screen's right side.
        const int screenRight = QGuiApplication::primaryScreen()->availableGeometry().right();
        QCOMPARE(shown.left(),
            atScreenSide ? screenRight + 1 - ui::twips::toPixels(4000)
                         : h.form->mapToGlobal(QPoint(600 - 10 - ui::twips::toPixels(1500), 0)).x());
        if (!atScreenSide)
            QVERIFY(shown.right() > h.form->mapToGlobal(QPoint(h.form->width(), 0)).x());
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(shown));
        // Nothing of it hidden by the window's sides.
        QCOMPARE(h.grid->visibleRegion().boundingRect(), h.grid->rect());
        // Closed, it goes; dropped again, it stands as before.
        h.pikro->findChild<QToolButton*>(QStringLiteral("cmdShowList"))->click();
        QVERIFY(!h.grid->isVisible());
        h.key(Qt::Key_F4);
        QVERIFY(h.grid->isVisible());
        QCOMPARE(QRect(h.grid->mapToGlobal(QPoint(0, 0)), h.grid->size()), shown);
        // A click on a row there takes it, and the box keeps the focus.
        QTest::qWait(10);
        QTest::mouseClick(h.grid->viewport(), Qt::LeftButton, {}, h.grid->cellRect(2, 0).center());
        QApplication::processEvents();
        QCOMPARE(h.pikro->text(), QStringLiteral("Store Yard Number Two"));
        QVERIFY(!h.pikro->listIsOpen());
        QVERIFY(h.box->hasFocus());
    }

    // A host widening the list while it is down (as the box takes the focus from a click on the
    // list button) sees it whole at its new width.
    void listMadeWiderWhileDownShowsWhole()
    {
        PikroHost h;
        h.pikro->setSizeTwips(1500, 315);
        h.fill({ "Kiln", "Store Yard Number Two" });
        h.pikro->setListWidth(1500);
        h.pikro->findChild<QToolButton*>(QStringLiteral("cmdShowList"))->click();
        QVERIFY(h.pikro->listIsOpen());
        h.pikro->setListWidth(4000);
        QApplication::processEvents();
        QVERIFY(h.grid->isVisible());
        QCOMPARE(h.grid->width(), ui::twips::toPixels(4000));
        QCOMPARE(h.grid->visibleRegion().boundingRect(), h.grid->rect());
    }

    // A form laying its controls out again while the list is down gives the control its closed
    // cell: the list stays down at its ListWidth under the box, the control as high as the list,
    // the box and 20 twips (1920 + 315 + 20 = 2255), until the button closes it.
    void openListKeepsItsSizeThroughALayout()
    {
        PikroHost h;
        h.pikro->setSizeTwips(1500, 315);
        h.fill({ "Kiln", "Store Yard Number Two" });
        h.pikro->setListWidth(1500);
        h.pikro->setColWidth(0, 1200);
        h.pikro->setListHeight(1920);
        h.pikro->findChild<QToolButton*>(QStringLiteral("cmdShowList"))->click();
        QVERIFY(h.pikro->listIsOpen());
        const QSize open(ui::twips::toPixels(1500), ui::twips::toPixels(2255));
        QCOMPARE(h.pikro->size(), open);
        h.pikro->setGeometry(QRect(h.pikro->pos(), QSize(100, 21)));
        QCOMPARE(h.pikro->size(), open);
        QCOMPARE(h.pikro->heightTwips(), 2255);
        QCOMPARE(h.pikro->partGeometry("fGrid"), QRect(0, 325, 1500, 1920));
        QVERIFY(h.grid->isVisible());
        QCOMPARE(h.grid->colWidth(0), 1200);
        h.pikro->findChild<QToolButton*>(QStringLiteral("cmdShowList"))->click();
        QVERIFY(!h.pikro->listIsOpen());
        QCOMPARE(h.pikro->heightTwips(), 315);
    }
};

TEJORA_TEST(tst_PikroControl)
#include "tst_PikroControl.moc"
