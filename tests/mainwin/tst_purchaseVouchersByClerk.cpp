// The purchase area's four line vouchers as a clerk meets their common frame: each opened by its
// menu command in the real main window, its caption, its browsing tips and keys, its filter
// fields, Find by Ctrl+F, its list window, an empty table, and the rights it applies.
//
// Fixture, working date 10-06-2026: vouchers 1 (dated 09-06-2026) and 2 (08-06-2026) stored in
// each voucher's table, without lines; the supplier Coal Traders (CT), the stock head Coal (CL,
// Ton), Deisel (DS), the vehicle PB 01 (PB) and the accessory Sancha; at the earth source Khet A
// PB 01 carries for 450 a load and JCB 7 loads for 120; clay; the moulding ground Ground 1. JCB 7
// works at 350 an hour from its opening reading of 1200.

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/MasterEntryForm.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "core/frmViewLists.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "purchases/frmPurchaseVoucher.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

using clerksteps::focusName;
using clerksteps::key;
using testsupport::settle;

db::Connection& cn() { return objADO->CmnConection(); }

// A button's access key where the focus is, once the button is let go.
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

// A user with the administrator's right (the accessory voucher's command needs it) and the three
// entry rights as given.
void logIn(bool entries)
{
    testsupport::logInAs(QStringLiteral("Clerk"),
        { { "chkMakeEntries", entries }, { "chkModifyEntries", entries }, { "chkDeleteEntries", entries },
            { "chkAdmin" } });
}

void storeVouchers()
{
    const QDate day(2026, 6, 10);
    const auto dated = [&day](int n) { return day.addDays(-n); };
    for (const char* table : { "Purchase", "AccessoryIssue", "Mitti_Master", "Issues_Master" })
        cn().execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
    for (int n : { 1, 2 }) {
        cn().execute(
            QStringLiteral("INSERT INTO Purchase (numPurchVoucherNo, strBillNo, datBillDate) VALUES (?, ?, ?)"),
            { n, QStringLiteral("B%1").arg(n), dated(n) });
        cn().execute(QStringLiteral("INSERT INTO AccessoryIssue (numEntryNo, datDate) VALUES (?, ?)"), { n, dated(n) });
        cn().execute(QStringLiteral("INSERT INTO Mitti_Master (numVoucherNo, datDate) VALUES (?, ?)"), { n, dated(n) });
        cn().execute(QStringLiteral("INSERT INTO Issues_Master (numSalVno, datDate) VALUES (?, ?)"), { n, dated(n) });
    }
}

}

class tst_PurchaseVouchersByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    MasterEntryForm* open(const QString& command)
    {
        QAction* item = main->menuItem(command);
        // The accessory issue's item is hidden at design; shown, it is the administrator's.
        if (item && command == QLatin1String("mnuIssuePathaiAccessory"))
            item->setVisible(true);
        if (!item || !item->isEnabled())
            return nullptr;
        item->trigger();
        settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<MasterEntryForm*>(sub->widget()) : nullptr;
    }
    static QString keyText(QWidget* form, const QString& box)
    {
        auto* n = form->findChild<Nedo*>(box);
        return n ? n->text() : QStringLiteral("no box %1").arg(box);
    }
    // Types `text` where the focus is and presses Enter: the control the focus moved on to.
    static QString enter(const QString& text)
    {
        if (!text.isEmpty())
            clerksteps::type(text);
        key(Qt::Key_Return);
        return focusName();
    }
    // Ctrl+F from where the focus is, answered with `answer`.
    void find(const QString& answer)
    {
        script->answerInput(answer);
        key(Qt::Key_F, Qt::ControlModifier);
    }

    static void columns()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box"); // the voucher number's box
        QTest::addColumn<QString>("caption"); // the number's name in the find's words
        QTest::addColumn<bool>("pageKeys");
        QTest::addColumn<bool>("rights"); // the entry rights followed at every activation
    }
    static void rows()
    {
        QTest::newRow("purchase") << "mnuPurchase"
                                  << "numPurchVoucherNo"
                                  << "Voucher No" << false << true;
        QTest::newRow("accessory issue") << "mnuIssuePathaiAccessory"
                                         << "numEntryNo"
                                         << "Entry No" << false << true;
        QTest::newRow("raw earth") << "mnuMittiTransaction"
                                   << "numVoucherNo"
                                   << "Voucher No" << true << false;
        QTest::newRow("material issue") << "mnuMaterialIssue"
                                        << "numSalVno"
                                        << "Sal Vno" << true << false;
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 6, 10);
            cn().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, "
                                        "strSecondaryGroupName) VALUES ('Coal Traders', 'CT', 'Sundry Creditors')"));
            cn().execute(QStringLiteral(
                "UPDATE ItemMaster SET strNickName = 'CL', strUOM = 'Ton' WHERE strItemNameOther = 'Coal'"));
            cn().execute(QStringLiteral("UPDATE ItemMaster SET strNickName = 'DS' WHERE strItemNameOther = 'Deisel'"));
            cn().execute(
                QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName) VALUES ('PB 01', 'PB')"));
            cn().execute(QStringLiteral("INSERT INTO AccessoryMaster (strAccessoryName) VALUES ('Sancha')"));
            cn().execute(QStringLiteral("INSERT INTO Mitti_Location (strLocationName) VALUES ('Khet A')"));
            cn().execute(QStringLiteral("INSERT INTO Material_Type (strMaterialType) VALUES ('Clay')"));
            cn().execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                        "('Ground 1', 'Pather')"));
            cn().execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, numHourRate, numOpeningReading) "
                                        "VALUES ('JCB 7', 350, 1200)"));
            cn().execute(QStringLiteral("INSERT INTO Mitti_Charges_Details VALUES ('PB 01', 'Khet A', 450, 0), "
                                        "('JCB 7', 'Khet A', 0, 120)"));
            logIn(true);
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
        logIn(true);
        script->clearRecords();
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }

    // Opened by its command: its caption, the browsing tips, the filter's fields in their order
    // with their places in the voucher's table, and the list window, whose double click shows
    // the voucher of its row.
    void opensByItsCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip"); // what the Next and Previous tips add
        QTest::addColumn<QStringList>("filterFields");
        QTest::addColumn<QString>("listTitle");
        QTest::addColumn<QString>("box");
        QTest::newRow("purchase") << "mnuPurchase"
                                  << "Purchase Voucher"
                                  << ""
                                  << QStringList { "Voucher No=0", "Bill No=1", "Bill Date=2", "Purchased From=3",
                                         "Total Gross Amount=4", "Freight Type=6", "Freight=5", "Other Charges=7",
                                         "Discount=8", "Tax Type=9", "Tax Rate=10", "Tax Amount=11", "Bill Amount=12",
                                         "Naration=13" }
                                  << "List Of Purchase Vouchers"
                                  << "numPurchVoucherNo";
        QTest::newRow("accessory issue") << "mnuIssuePathaiAccessory"
                                         << "Issue Misc Items (Pathai Accessory)"
                                         << "" << QStringList { "Entry No=0", "Date=1", "Issued To=2" }
                                         << "Issue Register"
                                         << "numEntryNo";
        QTest::newRow("raw earth") << "mnuMittiTransaction"
                                   << "Raw Material Transaction"
                                   << " (Page %1)" << QStringList { "Voucher No=0", "Date=1", "Location From=2" }
                                   << "List Of Mitti_Master"
                                   << "numVoucherNo";
        QTest::newRow("material issue") << "mnuMaterialIssue"
                                        << "Material Issue/Sale/Return Voucher"
                                        << " (Page %1)"
                                        << QStringList { "Sal Vno=0", "Date=1", "Issued To=2", "Naration=4",
                                               "Vehicle No=3" }
                                        << "List Of Material Issue Vouchers"
                                        << "numSalVno";
    }
    void opensByItsCommand()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        QFETCH(QStringList, filterFields);
        QFETCH(QString, listTitle);
        QFETCH(QString, box);
        MasterEntryForm* form = open(command);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), caption);
        QCOMPARE(form->cmdNext->toolTip(), QStringLiteral("Displays Next Record") + tip.arg(QStringLiteral("Down")));
        QCOMPARE(
            form->cmdPrevious->toolTip(), QStringLiteral("Displays Previous Record") + tip.arg(QStringLiteral("Up")));
        QCOMPARE(form->cmdFirst->toolTip(), QStringLiteral("Displays First Record"));
        QCOMPARE(form->cmdLast->toolTip(), QStringLiteral("Displays Last Record"));
        QCOMPARE(form->cmdFindKeyFieldOfMaster->toolTip(), QStringLiteral("Cntrl+F"));
        QCOMPARE(form->cmdFilter->toolTip(), QStringLiteral("Shortens Record List to Specified Criteria"));
        QStringList items;
        for (int i = 0; i < form->lstSearch->count(); ++i)
            items << form->lstSearch->itemText(i) + QLatin1Char('=') + form->lstSearch->itemData(i).toString();
        QCOMPARE(items, filterFields);
        QTest::mouseClick(form->cmdList, Qt::LeftButton);
        settle();
        auto* list = qobject_cast<frmViewLists*>(ui::FormRegistry::find(QStringLiteral("frmViewLists")));
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->windowTitle(), listTitle);
        // A double click on the second voucher's row brings it back in this window.
        FlexGrid* g = list->fGrid;
        QCOMPARE(g->rows(), 3);
        testsupport::clickCell(g, 2, 1);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(2, 1).center());
        settle();
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(main->mdiArea->activeSubWindow()->widget(), form);
        QCOMPARE(keyText(form, box), QStringLiteral("2"));
    }

    // Ctrl+F: a stored number shows its voucher, a number not stored is told in the window's own
    // words and leaves the voucher on show; the next Next shows the last voucher. Page Down and
    // Page Up browse only where the window takes them.
    void findAndBrowse_data()
    {
        columns();
        rows();
    }
    void findAndBrowse()
    {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, caption);
        QFETCH(bool, pageKeys);
        MasterEntryForm* form = open(command);
        QVERIFY(form);
        find(QStringLiteral("1"));
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().first().prompt, QStringLiteral("Enter ") + caption);
        QCOMPARE(script->inputs().first().title, QStringLiteral("Find ") + caption);
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(keyText(form, box), QStringLiteral("1"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));

        // From the locked number's neighbour where the find leaves the focus: where the window
        // takes no page keys they are keys typed into a locked box.
        const QString focus = focusName();
        const QStringList locked { QStringLiteral("For modifications you have to click Modify button first.") };
        for (const auto& [k, shown] : { std::pair { Qt::Key_PageDown, "2" }, std::pair { Qt::Key_PageUp, "1" } }) {
            script->clearRecords();
            key(k);
            QCOMPARE(keyText(form, box), pageKeys ? QLatin1String(shown) : QLatin1String("1"));
            QCOMPARE(script->shownTexts(), pageKeys ? QStringList() : locked);
            if (!pageKeys)
                QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
            QCOMPARE(focusName(), focus);
        }
        // F without Ctrl is no find and, in a locked box, no key typed either; an arrow is nothing.
        script->clearRecords();
        key(Qt::Key_F);
        key(Qt::Key_Left);
        QVERIFY(script->shown().isEmpty());
        QVERIFY(script->inputs().isEmpty());
        QCOMPARE(focusName(), focus);
        find(QStringLiteral("57"));
        QCOMPARE(script->shownTexts(), QStringList { caption + QStringLiteral(" 57 not found.") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Find ") + caption);
        QCOMPARE(keyText(form, box), QStringLiteral("1"));
        // A find that found nothing leaves the vouchers past their last: Next shows the last.
        QTest::mouseClick(form->cmdNext, Qt::LeftButton);
        settle();
        QCOMPARE(keyText(form, box), QStringLiteral("2"));
    }

    // With no voucher stored: a move says so and leaves an empty new voucher, a find says none
    // was entered yet.
    void emptyTable_data()
    {
        columns();
        rows();
    }
    void emptyTable()
    {
        QFETCH(QString, command);
        for (const char* table : { "Purchase", "AccessoryIssue", "Mitti_Master", "Issues_Master" })
            cn().execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
        MasterEntryForm* form = open(command);
        QVERIFY(form);
        QTest::mouseClick(form->cmdFirst, Qt::LeftButton);
        settle();
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("No record is available to display.") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        script->clearRecords();
        find(QStringLiteral("1"));
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("No Record entered yet.") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Find Failed"));
    }

    // A clerk without entry rights: the purchase and accessory vouchers disable Save, Modify and
    // Delete, and follow the rights again when the window is activated anew; the other two apply
    // no rights.
    void rightsAtEveryActivation_data()
    {
        columns();
        rows();
    }
    void rightsAtEveryActivation()
    {
        QFETCH(QString, command);
        QFETCH(bool, rights);
        logIn(false);
        MasterEntryForm* form = open(command);
        QVERIFY(form);
        for (QPushButton* b : { form->cmdSave, form->cmdModify, form->cmdDelete })
            QCOMPARE(b->isEnabled(), !rights);
        QAction* other = main->menuItem(QStringLiteral("mnuPathai"));
        QVERIFY(other);
        other->trigger();
        settle();
        QVERIFY(main->mdiArea->activeSubWindow()->widget() != form);
        logIn(true);
        QCOMPARE(open(command), form);
        for (QPushButton* b : { form->cmdSave, form->cmdModify, form->cmdDelete })
            QVERIFY(b->isEnabled());
    }
    // The mode buttons by their access keys: Modify and Delete with nothing shown say so and put
    // the focus in the first field; New on a shown voucher clears it at once, each window dating
    // the new voucher in its own way; Modify of a voucher without lines gives one line to type;
    // Delete asks, and the next voucher is shown; the highest number deleted is proposed again.
    void modeButtons_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("first"); // the first header field
        QTest::addColumn<QString>("dateBox");
        QTest::addColumn<QString>("clearedDate"); // after New on voucher 1 (09-06-2026)
        QTest::newRow("purchase") << "mnuPurchase"
                                  << "numPurchVoucherNo"
                                  << "strBillNo"
                                  << "datBillDate"
                                  << "10-06-2026";
        QTest::newRow("accessory issue") << "mnuIssuePathaiAccessory"
                                         << "numEntryNo"
                                         << "datDate"
                                         << "datDate"
                                         << "09-06-2026";
        QTest::newRow("raw earth") << "mnuMittiTransaction"
                                   << "numVoucherNo"
                                   << "datDate"
                                   << "datDate"
                                   << "10-06-2026";
        QTest::newRow("material issue") << "mnuMaterialIssue"
                                        << "numSalVno"
                                        << "datDate"
                                        << "datDate"
                                        << "";
    }
    void modeButtons()
    {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, first);
        QFETCH(QString, dateBox);
        QFETCH(QString, clearedDate);
        MasterEntryForm* form = open(command);
        QVERIFY(form);
        const QList<QPair<QPushButton*, QString>> tips { { form->cmdSave, "Adds New Record" },
            { form->cmdModify, "Modifies Existing and Searched Record" },
            { form->cmdDelete, "Deletes Existing and Searched Record" },
            { form->cmdClear, "Clears All Fields on Screen so that You Can Enter New Data" },
            { form->cmdReturn, "Closes This Screen" } };
        for (const auto& [button, tip] : tips)
            QCOMPARE(button->toolTip(), tip);
        QCOMPARE(keyText(form, box), QStringLiteral("3"));
        for (const auto& [k, message] : { std::pair { Qt::Key_M, "Search the record you want to modify." },
                 std::pair { Qt::Key_D, "Search the record you want to Delete." } }) {
            script->clearRecords();
            access(k);
            QCOMPARE(script->shownTexts(), QStringList { QLatin1String(message) });
            QCOMPARE(script->shown().first().title, QStringLiteral("Tejora"));
            QCOMPARE(focusName(), first);
            QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        }

        script->clearRecords();
        find(QStringLiteral("1"));
        QCOMPARE(keyText(form, box), QStringLiteral("1"));
        access(Qt::Key_N);
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(keyText(form, box), QStringLiteral("3"));
        QCOMPARE(keyText(form, dateBox), clearedDate);
        QCOMPARE(focusName(), first);

        find(QStringLiteral("1"));
        auto* lines = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        QVERIFY(lines);
        QCOMPARE(lines->rows(), lines->fixedRows()); // a voucher without lines shows none
        access(Qt::Key_M);
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(focusName(), first);
        QCOMPARE(lines->rows(), lines->fixedRows() + 1);

        find(QStringLiteral("2"));
        script->clearRecords();
        script->answer(vbYes);
        access(Qt::Key_D);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to delete this record?") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm"));
        QCOMPARE(keyText(form, box), QStringLiteral("1"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        access(Qt::Key_C);
        QCOMPARE(keyText(form, box), QStringLiteral("2"));
    }
    // A bill typed by Enter in the order of its fields: one line (100 Ton of Coal at 50), a
    // freight rate of 2 on the quantity (freight 200, its box passed over), the agents left
    // empty, a challan rate of 0.1 on the quantity (10, passed over), other charges 100,
    // discount 50, freight "Excluded" added: sub-total 5000 + 100 - 50 + 10 + 200 = 5260; VAT
    // at 5.5: tax 289.3, bill 5549.3; the rounding box, entered at 0, rounds to -0.3 and the
    // bill to 5549. Saved by Alt+S, the next bill keeps the freight and tax types.
    void purchaseBillByEnter()
    {
        MasterEntryForm* form = open(QStringLiteral("mnuPurchase"));
        QVERIFY(form);
        QCOMPARE(focusName(), QStringLiteral("strBillNo"));
        QCOMPARE(enter(QStringLiteral("B-7")), QStringLiteral("datBillDate"));
        QCOMPARE(enter(QString()), QStringLiteral("strSupplierName"));
        QCOMPARE(enter(QStringLiteral("CT")), QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(enter(QString()), QStringLiteral("strItemNameOther_DSFOE"));
        QCOMPARE(enter(QStringLiteral("CL")), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(enter(QStringLiteral("100")), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(enter(QStringLiteral("50")), QStringLiteral("strItemNameOther_DSFOE"));
        QCOMPARE(keyText(form, QStringLiteral("numTotalGrossAmt")), QStringLiteral("5000.00"));
        QCOMPARE(enter(QString()), QStringLiteral("strFreightCalcBase"));
        // The window as it opens chooses no base; Down chooses the first, Quantity.
        auto* freightBase = form->findChild<QComboBox*>(QStringLiteral("strFreightCalcBase"));
        QCOMPARE(freightBase->currentText(), QString());
        key(Qt::Key_Down);
        QCOMPARE(freightBase->currentText(), QStringLiteral("Quantity"));
        QCOMPARE(enter(QString()), QStringLiteral("numFreightRate"));
        QCOMPARE(enter(QStringLiteral("2")), QStringLiteral("strFreightType"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(
            form->findChild<QComboBox*>(QStringLiteral("strFreightType"))->currentText(), QStringLiteral("Excluded"));
        QCOMPARE(enter(QString()), QStringLiteral("strLoadingBy"));
        QCOMPARE(keyText(form, QStringLiteral("numFreight")), QStringLiteral("200.00"));
        QCOMPARE(enter(QString()), QStringLiteral("numLoadingAmt"));
        QCOMPARE(enter(QString()), QStringLiteral("strUnloadingBy"));
        QCOMPARE(enter(QString()), QStringLiteral("numUnLoadingAmt"));
        QCOMPARE(enter(QString()), QStringLiteral("strOCRateBase"));
        key(Qt::Key_Down);
        QCOMPARE(
            form->findChild<QComboBox*>(QStringLiteral("strOCRateBase"))->currentText(), QStringLiteral("Quantity"));
        QCOMPARE(enter(QString()), QStringLiteral("numOCRate"));
        QCOMPARE(enter(QStringLiteral(".1")), QStringLiteral("numOtherCharges"));
        QCOMPARE(keyText(form, QStringLiteral("numOCAmount")), QStringLiteral("10.00"));
        QCOMPARE(enter(QStringLiteral("100")), QStringLiteral("numDiscount"));
        QCOMPARE(enter(QStringLiteral("50")), QStringLiteral("strTaxType"));
        QCOMPARE(keyText(form, QStringLiteral("numSubTotal")), QStringLiteral("5260.00"));
        key(Qt::Key_Down);
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("strTaxType"))->currentText(), QStringLiteral("VAT"));
        QCOMPARE(enter(QString()), QStringLiteral("numTaxRate"));
        QCOMPARE(enter(QStringLiteral("5.5")), QStringLiteral("numRounding"));
        QCOMPARE(enter(QString()), QStringLiteral("datNxtOrderDate"));
        QCOMPARE(enter(QString()), QStringLiteral("strUnloadLocation"));
        QCOMPARE(enter(QString()), QStringLiteral("strNaration"));
        QCOMPARE(enter(QStringLiteral("First coal")), QStringLiteral("cmdSave"));
        access(Qt::Key_S);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        const QVariantList row
            = cn().rows(
                      QStringLiteral(
                          "SELECT numTotalGrossAmt, numFreight, strFreightType, numOCAmount, numSubTotal, strTaxType, "
                          "numTaxRate, "
                          "numTaxAmount, numRounding, numBillAmount, strStockFinished, strNaration FROM Purchase WHERE "
                          "numPurchVoucherNo = 3"))
                  .value(0);
        QCOMPARE(row.size(), 12);
        const double figures[] = { 5000, 200, 0, 10, 5260, 0, 5.5, 289.3, -0.3, 5549 };
        for (int i : { 0, 1, 3, 4, 6, 7, 8, 9 })
            QVERIFY2(std::abs(row.at(i).toDouble() - figures[i]) < 1e-6, qPrintable(QString::number(i)));
        QCOMPARE(row.at(2).toString(), QStringLiteral("Excluded"));
        QCOMPARE(row.at(5).toString(), QStringLiteral("VAT"));
        QCOMPARE(row.at(10).toString(), QStringLiteral("Stock"));
        QCOMPARE(row.at(11).toString(), QStringLiteral("First Coal"));
        // The line with the stock head's unit; the narration made of its cells.
        QCOMPARE(cn().rows(QStringLiteral("SELECT numSrNo || '|' || strItemNameOther || '|' || numActualPurchQuantity "
                                          "|| '|' || strUOM || '|' || numRate || '|' || numGrossAmount FROM "
                                          "PurchaseDetails WHERE numPurchVoucherNo = 3"))
                     .value(0)
                     .value(0)
                     .toString(),
            QStringLiteral("1|Coal|100.0|Ton|50.0|5000.0"));
        QCOMPARE(cn().rows(QStringLiteral("SELECT strAutoNaration FROM Purchase WHERE numPurchVoucherNo = 3"))
                     .value(0)
                     .value(0)
                     .toString(),
            QStringLiteral("Coal 100 Ton / Rs. 5000.00"));
        QCOMPARE(focusName(), QStringLiteral("strBillNo"));
        QCOMPARE(keyText(form, QStringLiteral("numPurchVoucherNo")), QStringLiteral("4"));
        QCOMPARE(
            form->findChild<QComboBox*>(QStringLiteral("strFreightType"))->currentText(), QStringLiteral("Excluded"));
        QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("strTaxType"))->currentText(), QStringLiteral("VAT"));
    }
    // The purchase voucher's options: their button opens the frame under it, right edges
    // together, and reads "Options <<"; Esc closes the frame before it asks about the window;
    // "Stop Cursor on Gross Amount" clicked empties the lines and is kept for the company, and a
    // shown bill's options cannot be clicked.
    void purchaseOptions()
    {
        auto* form = qobject_cast<frmPurchaseVoucher*>(open(QStringLiteral("mnuPurchase")));
        QVERIFY(form);
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        settle();
        QVERIFY(form->frameOptions->isVisible());
        QCOMPARE(form->cmdOptions->text(), QStringLiteral("Options <<"));
        const QRect button(form->cmdOptions->mapTo(form, QPoint(0, 0)), form->cmdOptions->size());
        QCOMPARE(form->frameOptions->geometry().right(), button.right());
        QVERIFY(form->frameOptions->y() > button.bottom());
        key(Qt::Key_Escape);
        QVERIFY(!form->frameOptions->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to close this form?") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm"));

        // A line typed, then the option clicked.
        testsupport::clickCell(form->fGrid_DSFOE, 1, 1);
        key(Qt::Key_Return);
        clerksteps::type(QStringLiteral("CL"));
        key(Qt::Key_Return);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 1), QStringLiteral("Coal"));
        QTest::mouseClick(form->cmdOptions, Qt::LeftButton);
        settle();
        QTest::mouseClick(form->chkStopCursoronGrossAmount, Qt::LeftButton);
        settle();
        QVERIFY(form->chkStopCursoronGrossAmount->isChecked());
        QCOMPARE(GetOption(QStringLiteral("chkStopCursoronGrossAmount"), true), QStringLiteral("1"));
        QCOMPARE(form->fGrid_DSFOE->rows(), 2);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 1), QString());
        QTest::mouseClick(form->chkStopCursoronGrossAmount, Qt::LeftButton);
        settle();
        QCOMPARE(GetOption(QStringLiteral("chkStopCursoronGrossAmount"), true), QStringLiteral("0"));
        find(QStringLiteral("1"));
        QVERIFY(!form->chkStopCursoronGrossAmount->isEnabled());
        QVERIFY(!form->chkStopFreightRate->isEnabled());
    }
    // The tax rate a new bill takes on entering its box is the one last typed for the tax type
    // chosen, whatever the box held: 5 typed for VAT gives way to CST's 12 once CST is chosen, and
    // each type keeps its own; with no type chosen the box is emptied. A saved bill under
    // modification keeps its own rate (4 for CST, none for VAT), also when the clerk only passes
    // the box.
    void purchaseTaxRateOfTheType()
    {
        SaveOption(QStringLiteral("VAT_Rate"), QString(), true);
        SaveOption(QStringLiteral("CST_Rate"), QStringLiteral("12"), true);
        cn().execute(
            QStringLiteral("UPDATE Purchase SET strTaxType = 'CST', numTaxRate = 4 WHERE numPurchVoucherNo = 1"));
        cn().execute(QStringLiteral("UPDATE Purchase SET strTaxType = 'VAT' WHERE numPurchVoucherNo = 2"));
        auto* form = qobject_cast<frmPurchaseVoucher*>(open(QStringLiteral("mnuPurchase")));
        QVERIFY(form);
        auto* taxType = form->findChild<QComboBox*>(QStringLiteral("strTaxType"));
        QVERIFY(taxType && taxType->currentIndex() < 0);
        // No type chosen: a rate typed is stored nowhere, and entering the box again empties it.
        QTest::mouseClick(testsupport::boxOf(form->numTaxRate), Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("numTaxRate"));
        QCOMPARE(enter(QStringLiteral("7")), QStringLiteral("numRounding"));
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("numTaxRate"));
        QCOMPARE(keyText(form, QStringLiteral("numTaxRate")), QString());
        QVERIFY(GetOption(QStringLiteral("_Rate"), true).isEmpty());

        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("strTaxType"));
        key(Qt::Key_Down);
        QCOMPARE(taxType->currentText(), QStringLiteral("VAT"));
        QCOMPARE(enter(QString()), QStringLiteral("numTaxRate"));
        QCOMPARE(keyText(form, QStringLiteral("numTaxRate")), QString());
        QCOMPARE(enter(QStringLiteral("5")), QStringLiteral("numRounding"));
        QCOMPARE(vb::val(GetOption(QStringLiteral("VAT_Rate"), true)), 5.0);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("strTaxType"));
        key(Qt::Key_Down);
        QCOMPARE(taxType->currentText(), QStringLiteral("CST"));
        QCOMPARE(enter(QString()), QStringLiteral("numTaxRate"));
        QCOMPARE(vb::val(keyText(form, QStringLiteral("numTaxRate"))), 12.0);
        QCOMPARE(enter(QString()), QStringLiteral("numRounding"));
        QCOMPARE(vb::val(GetOption(QStringLiteral("CST_Rate"), true)), 12.0);
        QCOMPARE(vb::val(GetOption(QStringLiteral("VAT_Rate"), true)), 5.0);
        // Back to VAT: its own 5 again.
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        key(Qt::Key_Up);
        QCOMPARE(taxType->currentText(), QStringLiteral("VAT"));
        QCOMPARE(enter(QString()), QStringLiteral("numTaxRate"));
        QCOMPARE(vb::val(keyText(form, QStringLiteral("numTaxRate"))), 5.0);

        // Bill 1, saved at CST 4 %, found and modified: its rate stays.
        find(QStringLiteral("1"));
        QCOMPARE(keyText(form, QStringLiteral("numPurchVoucherNo")), QStringLiteral("1"));
        access(Qt::Key_M);
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        QTest::mouseClick(testsupport::boxOf(form->numDiscount), Qt::LeftButton);
        settle();
        QCOMPARE(enter(QString()), QStringLiteral("strTaxType"));
        QCOMPARE(taxType->currentText(), QStringLiteral("CST"));
        QCOMPARE(enter(QString()), QStringLiteral("numTaxRate"));
        QCOMPARE(vb::val(keyText(form, QStringLiteral("numTaxRate"))), 4.0);
        // Bill 2, saved at VAT without a rate: none it stays, for all the 5 VAT remembers.
        find(QStringLiteral("2"));
        QCOMPARE(keyText(form, QStringLiteral("numPurchVoucherNo")), QStringLiteral("2"));
        access(Qt::Key_M);
        QTest::mouseClick(testsupport::boxOf(form->numDiscount), Qt::LeftButton);
        settle();
        QCOMPARE(enter(QString()), QStringLiteral("strTaxType"));
        QCOMPARE(taxType->currentText(), QStringLiteral("VAT"));
        QCOMPARE(enter(QString()), QStringLiteral("numTaxRate"));
        QCOMPARE(vb::val(keyText(form, QStringLiteral("numTaxRate"))), 0.0);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }
    // A material issue typed by Enter: an issue line of 5 Coal (its rate and amount "0", the
    // cursor from the quantity to the remarks, "NA" already there) and a sale line of 3 Deisel
    // at 12.5 (amount 37.5); Enter on the third line's empty type leaves the lines for the
    // narration, and the diesel line has brought the vehicle and its meter reading after it.
    void materialIssueByEnter()
    {
        logIn(false); // the window asks no entry right
        MasterEntryForm* form = open(QStringLiteral("mnuMaterialIssue"));
        QVERIFY(form);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QVERIFY(!form->findChild<QWidget*>(QStringLiteral("strVehicleNo"))->isVisible());
        const QStringList captions { "&0 Voucher No *", "&1 Date *", "&2 Party *", "&3 Naration", "&4 Vehicle No *",
            "&5  Item Details", "Meter Reading" };
        for (int i = 0; i < captions.size(); ++i)
            QCOMPARE(form->lblCaption(i)->text(), captions.at(i));
        QVERIFY(!form->lblCaption(4)->isVisible());
        QVERIFY(!form->lblCaption(6)->isVisible());
        QCOMPARE(enter(QString()), QStringLiteral("strIssuedTo"));
        QCOMPARE(enter(QStringLiteral("CT")), QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(enter(QString()), QStringLiteral("strVchType_DSFOE"));
        QCOMPARE(enter(QStringLiteral("I")), QStringLiteral("strItemNameOther_DSFOE"));
        FlexGrid* g = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(g->textMatrix(1, 7), QStringLiteral("NA"));
        QCOMPARE(enter(QStringLiteral("CL")), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(g->textMatrix(1, 4), QStringLiteral("Ton"));
        QCOMPARE(enter(QStringLiteral("5")), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(g->col(), 7);
        QCOMPARE(g->textMatrix(1, 5), QStringLiteral("0"));
        QCOMPARE(g->textMatrix(1, 6), QStringLiteral("0"));
        QCOMPARE(enter(QString()), QStringLiteral("strVchType_DSFOE"));
        QCOMPARE(g->row(), 2);
        QCOMPARE(enter(QStringLiteral("S")), QStringLiteral("strItemNameOther_DSFOE"));
        QCOMPARE(enter(QStringLiteral("DS")), QStringLiteral("nedoGrdSrc_DSFOE"));
        QVERIFY(form->findChild<QWidget*>(QStringLiteral("strVehicleNo"))->isVisible());
        QVERIFY(form->findChild<QWidget*>(QStringLiteral("numMeterReading"))->isVisible());
        QCOMPARE(enter(QStringLiteral("3")), QStringLiteral("nedoRateGrdSrc_DSFOE"));
        QCOMPARE(enter(QStringLiteral("12.5")), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(g->textMatrix(2, 6), QStringLiteral("37.5"));
        key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(enter(QStringLiteral("Tank")), QStringLiteral("strVchType_DSFOE"));
        QCOMPARE(enter(QString()), QStringLiteral("strNaration"));
        QCOMPARE(enter(QStringLiteral("Fuel")), QStringLiteral("strVehicleNo"));
        QCOMPARE(enter(QStringLiteral("PB")), QStringLiteral("numMeterReading"));
        QCOMPARE(enter(QStringLiteral("1234")), QStringLiteral("cmdSave"));
        // The voucher takes no save lock: another station holding its key neither delays nor
        // refuses the save, which sets the key to "No" as it ends.
        SaveLock other(QStringLiteral("IN_SESSION_frmMaterialIssueVoucher1"));
        QVERIFY(other.tryTake());
        access(Qt::Key_S);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(other.value(), QStringLiteral("No"));
        QCOMPARE(
            cn().rows(QStringLiteral("SELECT datDate || '|' || strIssuedTo || '|' || strVehicleNo || '|' || "
                                     "strNaration || '|' || numMeterReading FROM Issues_Master WHERE numSalVno = 3"))
                .value(0)
                .value(0)
                .toString(),
            QStringLiteral("2026-06-10|Coal Traders|PB 01|Fuel|1234.0"));
        QStringList lines;
        for (const QVariantList& r : cn().rows(QStringLiteral(
                 "SELECT numSrNo, strVchType, strItemNameOther, numActualSaleQuantity, strUOM, numRate, numAmount, "
                 "strRemarks FROM Issues_Details WHERE numSalVno = 3 ORDER BY numSrNo"))) {
            QStringList cells;
            for (const QVariant& v : r)
                cells << v.toString();
            lines << cells.join(QLatin1Char('|'));
        }
        QCOMPARE(lines, (QStringList { "1|Issue|Coal|5|Ton|0|0|NA", "2|Sale|Deisel|3|Ltr|12.5|37.5|Tank" }));
        QCOMPARE(keyText(form, QStringLiteral("numSalVno")), QStringLiteral("4"));
    }
    // An accessory issue typed by Enter: the party, a line of 3 Sancha issued on 08-06-2026
    // whose remarks start as "NA"; Enter on the second line's empty item leaves the lines for
    // Save. The entry date typed stays for the next voucher.
    void accessoryIssueByEnter()
    {
        MasterEntryForm* form = open(QStringLiteral("mnuIssuePathaiAccessory"));
        QVERIFY(form);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(enter(QStringLiteral("09-06-2026")), QStringLiteral("strLedgerName"));
        QCOMPARE(enter(QStringLiteral("Coal")), QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(enter(QString()), QStringLiteral("strAccessoryName_DSFOE"));
        QCOMPARE(enter(QStringLiteral("San")), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(enter(QStringLiteral("3")), QStringLiteral("datDate_DSFOE"));
        QCOMPARE(enter(QStringLiteral("08-06-2026")), QStringLiteral("strText_DSFOE"));
        QCOMPARE(keyText(form, QStringLiteral("strText_DSFOE")), QStringLiteral("NA"));
        QCOMPARE(enter(QString()), QStringLiteral("strAccessoryName_DSFOE"));
        QCOMPARE(enter(QString()), QStringLiteral("cmdSave"));
        access(Qt::Key_S);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(cn().rows(QStringLiteral("SELECT datDate || '|' || strLedgerName FROM AccessoryIssue WHERE "
                                          "numEntryNo = 3"))
                     .value(0)
                     .value(0)
                     .toString(),
            QStringLiteral("2026-06-09|Coal Traders"));
        QCOMPARE(cn().rows(QStringLiteral("SELECT numSrNo || '|' || strAccessoryName || '|' || numQuantity || '|' || "
                                          "datIssueDate || '|' || strRemarks FROM AccessoryIssueDetail WHERE "
                                          "numEntryNo = 3"))
                     .value(0)
                     .value(0)
                     .toString(),
            QStringLiteral("1|Sancha|3.0|2026-06-08|NA"));
        QCOMPARE(keyText(form, QStringLiteral("numEntryNo")), QStringLiteral("4"));
        QCOMPARE(keyText(form, QStringLiteral("datDate")), QStringLiteral("09-06-2026"));
    }
    // A raw-earth load typed by Enter: the source, the carrying vehicle's and the loading vehicle's rates at the source
    // copied into the load, the remarks "NA"; Enter on the second line's empty vehicle leaves the lines for Save.
    void rawEarthByEnter()
    {
        logIn(false); // the window asks no entry right
        MasterEntryForm* form = open(QStringLiteral("mnuMittiTransaction"));
        QVERIFY(form);
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(enter(QString()), QStringLiteral("strLocationFrom"));
        QCOMPARE(enter(QStringLiteral("Khet A")), QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(enter(QString()), QStringLiteral("strMittiVehicleNo_DSFOE"));
        QCOMPARE(enter(QStringLiteral("PB 01")), QStringLiteral("strMaterialType_DSFOE"));
        QCOMPARE(enter(QStringLiteral("Clay")), QStringLiteral("nedoGrdSrcTime_DSFOE"));
        QCOMPARE(enter(QStringLiteral("10 Am")), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(enter(QStringLiteral("300")), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(enter(QStringLiteral("57")), QStringLiteral("strUnloadedLocation_DSFOE"));
        QCOMPARE(enter(QStringLiteral("Ground 1")), QStringLiteral("strloadedby_DSFOE"));
        QCOMPARE(enter(QStringLiteral("JCB 7")), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(keyText(form, QStringLiteral("nedoGrdSrc_DSFOE")), QStringLiteral("NA"));
        QCOMPARE(enter(QString()), QStringLiteral("strMittiVehicleNo_DSFOE"));
        QCOMPARE(enter(QString()), QStringLiteral("cmdSave"));
        script->clearRecords();
        access(Qt::Key_S);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QStringList loads;
        for (const QVariantList& r : cn().rows(QStringLiteral(
                 "SELECT strVehicleNo, strMaterialType, strTime, strMaterialFeet, numChallanNo, strUnloadedLocation, "
                 "strloadedby, strRemarks, numCarrierCharges, numLoadingCharges FROM Mitti_Detail WHERE "
                 "numVoucherNo = 3"))) {
            QStringList cells;
            for (const QVariant& v : r)
                cells << v.toString();
            loads << cells.join(QLatin1Char('|'));
        }
        QCOMPARE(loads, QStringList { "PB 01|Clay|10 Am|300|57|Ground 1|JCB 7|NA|450|120" });
        QCOMPARE(cn().rows(QStringLiteral("SELECT strLocationFrom FROM Mitti_Master WHERE numVoucherNo = 3"))
                     .value(0)
                     .value(0)
                     .toString(),
            QStringLiteral("Khet A"));
    }
    // Enter on the empty Vehicle No of the first line, and on the empty Loaded Vehicle: "Please
    // Select any Vehicle." each time, the cell left empty and no rate taken; the first vehicle of
    // the list (JCB 7, carrier rate 0) is not put in.
    void rawEarthEnterOnAnEmptyVehicle()
    {
        logIn(false);
        MasterEntryForm* form = open(QStringLiteral("mnuMittiTransaction"));
        QVERIFY(form);
        QCOMPARE(enter(QString()), QStringLiteral("strLocationFrom"));
        QCOMPARE(enter(QStringLiteral("Khet A")), QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(enter(QString()), QStringLiteral("strMittiVehicleNo_DSFOE"));
        script->clearRecords();
        QCOMPARE(enter(QString()), QStringLiteral("strMittiVehicleNo_DSFOE"));
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Please Select any Vehicle.") });
        auto* g = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(g->col(), 0);
        QCOMPARE(g->textMatrix(1, 0), QString());
        QCOMPARE(g->textMatrix(1, 8), QString());
        QCOMPARE(g->textMatrix(1, 7), QString());
        // The loaded vehicle's cell, reached through the line.
        for (const char* text : { "PB 01", "Clay", "10 Am", "300", "57", "Ground 1" })
            enter(QLatin1String(text));
        QCOMPARE(focusName(), QStringLiteral("strloadedby_DSFOE"));
        script->clearRecords();
        QCOMPARE(enter(QString()), QStringLiteral("strloadedby_DSFOE"));
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Please Select any Vehicle.") });
        QCOMPARE(g->col(), 6);
        QCOMPARE(g->textMatrix(1, 6), QString());
        QCOMPARE(g->textMatrix(1, 9), QString());
        QCOMPARE(g->textMatrix(1, 8), QStringLiteral("450"));
    }
    // Look-up lists of one entry hold that one row: the raw-earth voucher's source, material and
    // ground lists, the purchase voucher's loading agent and unload location, no empty row after
    // the entry.
    void oneEntryListsHoldOneRow()
    {
        cn().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                                    "VALUES ('Lal Labour', 'LL', 'Agent Other Labour')"));
        cn().execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                    "('Coal Yard', 'Jalai Stock')"));
        const auto away = qScopeGuard([] {
            cn().execute(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'Lal Labour'"));
            cn().execute(QStringLiteral("DELETE FROM LocationMaster WHERE strLocationName = 'Coal Yard'"));
        });
        const struct {
            const char* command;
            const char* list;
            const char* entry;
        } lists[] = {
            { "mnuMittiTransaction", "strLocationFrom", "Khet A" },
            { "mnuMittiTransaction", "strMaterialType_DSFOE", "Clay" },
            { "mnuMittiTransaction", "strUnloadedLocation_DSFOE", "Ground 1" },
            { "mnuPurchase", "strLoadingBy", "LL" },
            { "mnuPurchase", "strUnloadLocation", "Coal Yard" },
        };
        for (const auto& l : lists) {
            MasterEntryForm* form = open(QLatin1String(l.command));
            QVERIFY(form);
            auto* list = form->findChild<Pikro*>(QLatin1String(l.list));
            QVERIFY2(list, l.list);
            QCOMPARE(list->rows(), 1);
            QCOMPARE(list->textMatrix(0, 0), QLatin1String(l.entry));
            // Dropped, the list shows its entry.
            QVERIFY(list->grid()->rowHeight(0) > 0);
            testsupport::closeOpenedWindows(main);
        }
    }
    // The automatic narration takes the cells as they stand: a typed quantity as typed. Lines
    // Coal 10 Ton at 5500 (10 x 5500 = 55000.00) and Deisel 200 Ltr at 80 (16000.00).
    void purchaseNarrationTakesTheCellsAsTyped()
    {
        MasterEntryForm* form = open(QStringLiteral("mnuPurchase"));
        QVERIFY(form);
        QCOMPARE(enter(QStringLiteral("B-8")), QStringLiteral("datBillDate"));
        QCOMPARE(enter(QString()), QStringLiteral("strSupplierName"));
        QCOMPARE(enter(QStringLiteral("CT")), QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(enter(QString()), QStringLiteral("strItemNameOther_DSFOE"));
        for (const char* text : { "CL", "10", "5500", "DS", "200", "80" })
            enter(QLatin1String(text));
        auto* g = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("10"));
        QCOMPARE(g->textMatrix(1, 4), QStringLiteral("5500"));
        QCOMPARE(g->textMatrix(1, 5), QStringLiteral("55000.00"));
        QCOMPARE(g->textMatrix(2, 2), QStringLiteral("200"));
        QCOMPARE(g->textMatrix(2, 5), QStringLiteral("16000.00"));
        QCOMPARE(focusName(), QStringLiteral("strItemNameOther_DSFOE"));
        QCOMPARE(enter(QString()), QStringLiteral("strFreightCalcBase"));
        form->findChild<QComboBox*>(QStringLiteral("strFreightType"))->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Down);
        form->findChild<QComboBox*>(QStringLiteral("strTaxType"))->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Down);
        script->clearRecords();
        access(Qt::Key_S);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(cn().scalar(QStringLiteral("SELECT strAutoNaration FROM Purchase WHERE strBillNo = 'B-8'")).toString(),
            QStringLiteral("Coal 10 Ton / Rs. 55000.00,Deisel 200 Ltr / Rs. 16000.00"));
    }
    // The hourly work of a vehicle typed by keys, by a clerk without entry rights: Enter from
    // the date to the kind and on into the vehicle grid; JCB 7 chosen brings its opening reading
    // 1200 and its rate; a new reading of 1202.5 gives 2.5 hours and 2.5 x 350 = 875; Enter on
    // the next row's empty vehicle leaves the grid for Save; saved, the date stays; an emptied date
    // box cannot be left. Esc asks.
    void hourlyWorkByKeys()
    {
        logIn(false);
        QWidget* form = nullptr;
        {
            QAction* item = main->menuItem(QStringLiteral("mnuHourlyBasisVehicleTran"));
            QVERIFY(item && item->isEnabled());
            item->trigger();
            settle();
            form = main->mdiArea->activeSubWindow()->widget();
        }
        QCOMPARE(form->objectName(), QStringLiteral("frmHourlyBasisVehicleTransaction"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Hourly Basis Work "));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(enter(QString()), QStringLiteral("cmbType"));
        QCOMPARE(enter(QString()), QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(enter(QString()), QStringLiteral("strVehicleName"));
        // JCB 7 was stored after PB 01: the list finds it all the same.
        QCOMPARE(enter(QStringLiteral("JCB")), QStringLiteral("numNumbers"));
        auto* g = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("JCB 7"));
        QCOMPARE(g->textMatrix(1, 1), QStringLiteral("1200"));
        QCOMPARE(g->textMatrix(1, 4), QStringLiteral("350.00"));
        key(Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(enter(QStringLiteral("1202.5")), QStringLiteral("numNumbers"));
        QCOMPARE(g->textMatrix(1, 3), QStringLiteral("2.5"));
        QCOMPARE(g->textMatrix(1, 5), QStringLiteral("875"));
        QCOMPARE(enter(QString()), QStringLiteral("numNumbers"));
        QCOMPARE(enter(QString()), QStringLiteral("strRemarks_DSFOE"));
        QCOMPARE(enter(QString()), QStringLiteral("strVehicleName"));
        QCOMPARE(enter(QString()), QStringLiteral("cmdSave"));
        script->clearRecords();
        access(Qt::Key_S);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Saved Successfully.") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        QCOMPARE(keyText(form, QStringLiteral("datDate")), QStringLiteral("10-06-2026"));
        QCOMPARE(cn().rows(QStringLiteral("SELECT strVehicle || '|' || numOldReading || '|' || numNewReading || '|' || "
                                          "numTotalHr || '|' || numHourRate || '|' || numAmount || '|' || strRemarks "
                                          "|| '|' || strLedgerName FROM HourBaseVehicleDetail"))
                     .value(0)
                     .value(0)
                     .toString(),
            QStringLiteral("JCB 7|1200.0|1202.5|2.5|350.0|875.0|NA|NA"));
        // The date box emptied cannot be left.
        script->clearRecords();
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        key(Qt::Key_Return);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Enter Date.") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(focusName(), QStringLiteral("datDate"));
        script->clearRecords();
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to close this form?") });
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm!"));
    }
};

TEJORA_TEST(tst_PurchaseVouchersByClerk)
#include "tst_purchaseVouchersByClerk.moc"
