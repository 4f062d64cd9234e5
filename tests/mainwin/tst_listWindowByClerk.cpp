// The list window as the clerk reaches it: the city master opened by its menu command in the
// real main window, its List button pressed, and every key of the list typed where the focus is.

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "core/frmViewLists.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::settle;

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, mods);
    settle();
}

QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("nothing");
}

frmViewLists* listWindow()
{
    return qobject_cast<frmViewLists*>(ui::FormRegistry::find(QStringLiteral("frmViewLists")));
}

}

class tst_listWindowByClerk : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    QPointer<QWidget> cities;

    // The city master by its menu item, then its List button: the list window in front, loaded.
    frmViewLists* openList()
    {
        testsupport::closeOpenedWindows(main);
        QAction* item = main->menuItem(QStringLiteral("mnuAddCities"));
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        settle();
        cities = ui::FormRegistry::find(QStringLiteral("frmAddCity"));
        auto* button = cities ? cities->findChild<QPushButton*>(QStringLiteral("cmdList")) : nullptr;
        if (!button)
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        frmViewLists* list = listWindow();
        if (!list || !list->isVisible() || !QTest::qWaitForWindowActive(list))
            return nullptr;
        return list;
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        dir = std::make_unique<QTemporaryDir>();
        qputenv("TEJORA_HOME", QFile::encodeName(dir->filePath(QStringLiteral("home"))));
        testsupport::openFreshCompany(*dir, QDate(2026, 4, 1));
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO Cities (strCity, strNickName, numDistance) VALUES ('Ambala', 'AMB', 45.5), "
                           "('Delhi', 'DL', 120), ('Kaithal', 'KTL', 0), ('New Delhi', 'ND', 1234.5)"));
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                           "strDrCr, datDate) VALUES ('Ram Lal', 'Sundry Debtors', 0, 'Dr', ?)"),
            { QDate(2026, 4, 1) });
        // The masters' right opens the city master; nothing else is needed for its list.
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkAddModiDelMasters" } });
        main = ui::FormRegistry::instance<mdiMain>();
        ui::TestScript script;
        QVERIFY(main->OpenNeccessaryAccounts());
        QVERIFY(testsupport::showMainWindow(*main));
    }

    void cleanupTestCase()
    {
        blnCloseWithoutAsking = true;
        testsupport::closeMainWindowAndCompany(main, dir, true);
        blnCloseWithoutAsking = false;
    }

    // Loaded from the city master: the title, the rows with their serial numbers, captions from
    // the field names (the distance right-aligned), the grid focused, both frames hidden, and the
    // window at the screen's top left corner with the size of the main window's work area.
    void loadedFromTheCityMaster()
    {
        frmViewLists* list = openList();
        QVERIFY(list);
        QCOMPARE(list->windowTitle(), QStringLiteral("List Of Cities"));
        QCOMPARE(QApplication::focusWidget(), list->fGrid);
        FlexGrid* grid = list->fGrid;
        QCOMPARE(grid->rows(), 5);
        const QStringList captions { "Sr No", "City", "Nick Name", "Distance" };
        for (int c = 0; c < captions.size(); ++c)
            QCOMPARE(grid->textMatrix(0, c).trimmed(), captions.at(c));
        const QStringList keys { "Ambala", "Delhi", "Kaithal", "New Delhi" };
        for (int r = 1; r <= 4; ++r) {
            QCOMPARE(grid->textMatrix(r, 0), QString::number(r));
            QCOMPARE(grid->textMatrix(r, 1), keys.at(r - 1));
        }
        QCOMPARE(grid->colAlignment(3), int(FlexGrid::AlignRightCenter));
        QCOMPARE(grid->colAlignment(1), int(FlexGrid::AlignLeftCenter));
        QVERIFY(list->chkAutoRefresh->isChecked());
        QVERIFY(!list->frameFind->isVisible());
        QVERIFY(!list->frameCols->isVisible());
        // The work area the child windows fill, not the shortcut bar beside it.
        QCOMPARE(list->size(), main->mdiArea->size());
        QCOMPARE(list->frameGeometry().topLeft(), QPoint(0, 0));
        // The grid starts 10 twips under the height of the Return button, whose top the form
        // keeps (10 twips are two thirds of a pixel).
        QCOMPARE(list->fGrid->geometry().topLeft(), QPoint(0, list->cmdReturn->height() + 1));
    }

    // The keys of the list from where loading leaves the focus, the grid.
    void keysFromTheGrid()
    {
        QPointer<frmViewLists> list = openList();
        QVERIFY(list);
        ui::TestScript script;
        // Ctrl+F: the find frame, the focus in its column list, no column chosen yet.
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(list->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        QCOMPARE(list->lstFind->currentIndex(), -1);
        // Enter moves on: column list, find text, whole word, Find First.
        list->lstFind->setCurrentIndex(1);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("delhi"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("chkFindWholeWord"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdFindFirst"));
        // Another column chosen in the list empties the find text.
        list->lstFind->setFocus();
        settle();
        key(Qt::Key_Down);
        QCOMPARE(list->lstFind->currentIndex(), 2);
        QCOMPARE(list->txtFind->text(), QString());
        // Esc hides the find frame and asks nothing.
        key(Qt::Key_Escape);
        QVERIFY(!list->frameFind->isVisible());
        QVERIFY(script.shown().isEmpty());

        // "N" in the grid with no find text opens the find frame.
        list->txtFind->clear();
        list->fGrid->setFocus();
        settle();
        key(Qt::Key_N);
        QVERIFY(list->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        key(Qt::Key_Escape);
        QVERIFY(!list->frameFind->isVisible());

        // Ctrl+E is no key of the list window.
        list->fGrid->setFocus();
        settle();
        key(Qt::Key_E, Qt::ControlModifier);
        QCOMPARE(script.dialogs().size(), 0);
        QVERIFY(script.shown().isEmpty());

        // Esc with no frame open asks to close; No keeps the window.
        list->fGrid->setFocus();
        settle();
        script.answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
        QCOMPARE(script.shown().first().buttons, vbYesNo);
        QVERIFY(list->isVisible());
        script.answer(vbYes);
        key(Qt::Key_Escape);
        QVERIFY(!list || !list->isVisible());
    }

    // Enter on a row brings the city master to the front at the row's city.
    void enterOpensTheCityOfTheRow()
    {
        frmViewLists* list = openList();
        QVERIFY(list);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        settle();
        QCOMPARE(list->fGrid->row(), 2);
        key(Qt::Key_Return);
        QVERIFY(cities && cities->isVisible());
        QCOMPARE(QApplication::activeWindow(), main.get());
        QCOMPARE(cities->findChild<QWidget*>(QStringLiteral("strCity"))->property("Text").toString(),
            QStringLiteral("Delhi"));
        QVERIFY(list->isVisible()); // the list stays loaded behind
    }

    // Enter on a row of the ledger list shows the ledger in the very window whose List opened
    // it: the party window beside an open Create Ledger window, or a second Create Ledger window.
    void enterReturnsToTheCallingWindow_data()
    {
        QTest::addColumn<QString>("command"); // opens the calling window after a Create Ledger one
        QTest::newRow("party window") << "mnuAddCustomer";
        QTest::newRow("second Create Ledger") << "mnuCreateLedger";
    }
    void enterReturnsToTheCallingWindow()
    {
        QFETCH(QString, command);
        testsupport::closeOpenedWindows(main);
        auto ledgerName = [](QWidget* ledgerMaster) {
            return ledgerMaster->findChild<QWidget*>(QStringLiteral("strLedgerName"))->property("Text").toString();
        };
        main->menuItem(QStringLiteral("mnuCreateLedger"))->trigger();
        settle();
        QWidget* first = main->mdiArea->activeSubWindow()->widget();
        QCOMPARE(first->objectName(), QStringLiteral("frmAc_CreateLedger"));
        main->menuItem(command)->trigger();
        settle();
        QWidget* caller = main->mdiArea->activeSubWindow()->widget();
        QVERIFY(caller != first);
        QCOMPARE(caller->objectName(), QStringLiteral("frmAc_CreateLedger"));
        QTest::mouseClick(caller->findChild<QPushButton*>(QStringLiteral("cmdList")), Qt::LeftButton);
        settle();
        frmViewLists* list = listWindow();
        QVERIFY(list && QTest::qWaitForWindowActive(list));
        QCOMPARE(list->windowTitle(), QStringLiteral("List Of Ledgers"));
        int row = 1;
        while (row < list->fGrid->rows() && list->fGrid->textMatrix(row, 1) != QLatin1String("Ram Lal"))
            ++row;
        QVERIFY(row < list->fGrid->rows());
        while (list->fGrid->row() < row)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(QApplication::activeWindow(), main.get());
        QCOMPARE(main->mdiArea->activeSubWindow()->widget(), caller);
        QCOMPARE(ledgerName(caller), QStringLiteral("Ram Lal"));
        QCOMPARE(ledgerName(first), QString());
    }

    // The column chooser: Columns puts the focus in its list; Enter there and in the caption box
    // moves on; Esc with the chooser open asks to close the window.
    void columnChooserKeys()
    {
        frmViewLists* list = openList();
        QVERIFY(list);
        QTest::mouseClick(list->cmdColumns, Qt::LeftButton);
        settle();
        QVERIFY(list->frameCols->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtReportCaption"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdColOK"));
        ui::TestScript script;
        script.answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QVERIFY(list->isVisible());
    }

    // Widths as kept under "ColSet_List Of Cities", by position: shorter and longer settings, a
    // hidden column, one narrower than its caption or its figures (shown and kept so) and a
    // setting hiding every column; a hidden
    // column ticked again in the chooser shows 1500 twips wide; closing keeps every column's width.
    void storedWidths_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QList<int>>("widths"); // -1: shown at the width the list gives it
        QTest::addColumn<int>("ticked"); // the hidden column ticked again, -1 none
        QTest::newRow("every column") << "0-1500,1-2000,2-1700,3-1800" << QList<int> { 1500, 2000, 1700, 1800 } << -1;
        QTest::newRow("shorter") << "0-1500,1-2000" << QList<int> { 1500, 2000, -1, -1 } << -1;
        QTest::newRow("longer") << "0-1500,1-2000,2-1700,3-1800,4-3000" << QList<int> { 1500, 2000, 1700, 1800 } << -1;
        QTest::newRow("one hidden") << "0-1500,1-2000,2-0,3-1800" << QList<int> { 1500, 2000, 0, 1800 } << 2;
        QTest::newRow("narrower than its caption")
            << "0-500,1-2000,2-1700,3-1800" << QList<int> { 500, 2000, 1700, 1800 } << -1;
        // "1234.5" needs some 40 px: the kept 20 px stand, the clerk's to widen.
        QTest::newRow("narrower than its figures")
            << "0-1500,1-2000,2-1700,3-300" << QList<int> { 1500, 2000, 1700, 300 } << -1;
        // Nothing shows; the chooser, every column unticked, brings a column back.
        QTest::newRow("every column hidden") << "0-0,1-0,2-0,3-0" << QList<int> { 0, 0, 0, 0 } << 1;
    }
    void storedWidths()
    {
        QFETCH(QString, setting);
        QFETCH(QList<int>, widths);
        QFETCH(int, ticked);
        testsupport::closeOpenedWindows(main); // an open list keeps its widths as it closes
        SaveOption(QStringLiteral("ColSet_List Of Cities"), setting);
        frmViewLists* list = openList();
        QVERIFY(list);
        settle(); // the widths the clerk sees, once the grid has laid its texts out
        QList<int> shown;
        QStringList kept;
        for (int c = 0; c < widths.size(); ++c) {
            const int w = list->fGrid->colWidth(c);
            shown << (widths.at(c) < 0 && w > 30 ? -1 : w);
            kept << QStringLiteral("%1-%2").arg(c).arg(w);
        }
        QCOMPARE(shown, widths);
        // A column is ticked in the chooser exactly when it shows; ticked again a hidden one
        // shows 1500 twips wide.
        for (int c = 0; c < widths.size(); ++c)
            QCOMPARE(list->lstCols->item(c)->checkState(), widths.at(c) == 0 ? Qt::Unchecked : Qt::Checked);
        if (ticked >= 0) {
            QTest::mouseClick(list->cmdColumns, Qt::LeftButton);
            list->lstCols->item(ticked)->setCheckState(Qt::Checked);
            QTest::mouseClick(list->cmdColOK, Qt::LeftButton);
            settle();
            QVERIFY(!list->frameCols->isVisible());
            QCOMPARE(list->fGrid->colWidth(ticked), 1500);
            kept[ticked] = QStringLiteral("%1-1500").arg(ticked);
        }
        QTest::mouseClick(list->cmdReturn, Qt::LeftButton);
        settle();
        QCOMPARE(GetOption(QStringLiteral("ColSet_List Of Cities")), kept.join(QLatin1Char(',')));
        SaveOption(QStringLiteral("ColSet_List Of Cities"), QString());
    }

    // A stored setting of one element (no ",") names no widths: the first column does not take
    // its 2100 twips, and every column stays in view.
    void settingWithoutACommaKeepsTheWidths()
    {
        testsupport::closeOpenedWindows(main);
        SaveOption(QStringLiteral("ColSet_List Of Cities"), QStringLiteral("0-2100"));
        frmViewLists* list = openList();
        QVERIFY(list);
        settle();
        QVERIFY(list->fGrid->colWidth(0) != 2100);
        for (int c = 0; c < list->fGrid->cols(); ++c)
            QVERIFY2(list->fGrid->colWidth(c) > 0, qPrintable(QString::number(c)));
        testsupport::closeOpenedWindows(main);
        SaveOption(QStringLiteral("ColSet_List Of Cities"), QString());
    }

    // Print and Preview first ask for the mode in the box "Print Settings", offering the stored
    // choice; a negative answer is stored, refused and asked again; 0 prints nothing.
    void printAsksForTheMode()
    {
        frmViewLists* list = openList();
        QVERIFY(list);
        SaveOption(QStringLiteral("PRINTER_SETTING"), QStringLiteral("2"), true);
        ui::TestScript script;
        script.answerInput(QStringLiteral("-1")).answer(vbOK).answerInput(QStringLiteral("0"));
        QTest::mouseClick(list->cmdPreview, Qt::LeftButton);
        settle();
        QCOMPARE(script.inputs().size(), 2);
        QCOMPARE(script.inputs().at(0).title, QStringLiteral("Print Settings"));
        QCOMPARE(script.inputs().at(0).proposed, QStringLiteral("2"));
        QCOMPARE(script.inputs().at(1).proposed, QStringLiteral("-1"));
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Invalid Choice") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(GetOption(QStringLiteral("PRINTER_SETTING"), true), QStringLiteral("-1"));
        QVERIFY(script.programsRun().isEmpty() && script.documentsOpened().isEmpty());
        QCOMPARE(script.inputs().at(0).prompt,
            QStringLiteral("1. Windows Mode\r2. Preview in Wordpad Print in DOS mode\r3. Print and Preview in DOS "
                           "mode\r\rEnter Choice:"));
    }
};

TEJORA_TEST(tst_listWindowByClerk)
#include "tst_listWindowByClerk.moc"
