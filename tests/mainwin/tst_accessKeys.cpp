// The access keys of four windows as a clerk meets them: each key of a caption reaches its control,
// and a key reaches two or more controls only where the window's own captions give it so. Create
// Company's details (Address, State and PIN Code all on 3; Income Tax No. and Wallpaper on E),
// the purchase bill (Item Details and Tax Type on A; Discount and Naration on 9) and the ledger
// master of a debtor (State and City on 8, Nick Name and Village on 1) keep their captions' keys;
// the Database Key dialog, the program's own, gives each of its controls a key of its own.
#include "app/AreaWindows.h"
#include "app/CompanyIndex.h"
#include "app/frmCreateSelectCompany.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/WindowFaults.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QTest>

namespace {

using testsupport::settle;

// The key a caption gives, upper case ("&3. Address *": 3, "&10 Village": 1), none for "&&" alone.
QChar accessKey(const QString& text) { return windowfaults::accessKeyOf(text).toUpper(); }

// The named control a widget stands for: the list or box around an inner box.
QString controlName(QWidget* w)
{
    while (w && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("?");
}

// Every access key shown in `window`, as "key: control, control" with the controls it reaches
// in name order: a caption's key reaches the caption's control, a button's or frame's its own.
QStringList accessKeys(QWidget* window)
{
    QMap<QChar, QStringList> keys;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        QString text;
        QString reaches;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy()) {
            text = l->text();
            reaches = controlName(l->buddy());
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            text = b->text();
            reaches = controlName(b);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = g->title();
            reaches = controlName(g);
        }
        const QChar key = accessKey(text);
        if (!key.isNull() && !keys[key].contains(reaches))
            keys[key] << reaches;
    }
    QStringList out;
    for (auto it = keys.begin(); it != keys.end(); ++it) {
        it->sort();
        out << QString(it.key()) + QStringLiteral(": ") + it->join(QStringLiteral(", "));
    }
    return out;
}

// The keys that reach more than one control.
QStringList shared(const QStringList& keys)
{
    QStringList out;
    for (const QString& k : keys)
        if (k.contains(QLatin1Char(',')))
            out << k;
    return out;
}

}

class tst_AccessKeys : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    QWidget* open(const QString& command) { return testsupport::openWindowByMenu(*main, command); }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(
            dir, main, QDate(2026, 4, 1), [] { datWorkingDate = QDate(2026, 6, 10); }));
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }
    void cleanupTestCase() { testsupport::closeMainWindowAndCompany(main, dir, true); }

    // The purchase bill: its captions' keys and the frame's buttons.
    void purchaseKeys()
    {
        ui::TestScript script;
        QWidget* form = open(QStringLiteral("mnuPurchase"));
        QVERIFY(form);
        const QStringList keys = accessKeys(form);
        QCOMPARE(keys,
            (QStringList { "0: numPurchVoucherNo", "1: strBillNo", "2: datBillDate", "3: strSupplierName",
                "4: strFreightCalcBase", "5: strLoadingBy", "6: strUnloadingBy", "7: strOCRateBase",
                "8: numOtherCharges", "9: numDiscount, strNaration", "A: fGrid_DSFOE, strTaxType", "C: cmdClear",
                "D: cmdDelete", "F: cmdFirst", "I: cmdFindKeyFieldOfMaster", "L: cmdLast", "M: cmdModify",
                "R: cmdReturn", "S: cmdSave", "T: cmdFilter", "V: cmdPrevious", "X: cmdNext" }));
        QCOMPARE(shared(keys), (QStringList { "9: numDiscount, strNaration", "A: fGrid_DSFOE, strTaxType" }));
    }

    // The ledger master of a debtor, the group typed into its box: the contact details and the
    // agent show, City on 8 beside State.
    void createLedgerKeys()
    {
        ui::TestScript script;
        QWidget* form = open(QStringLiteral("mnuCreateLedger"));
        QVERIFY(form);
        auto* group = form->findChild<Pikro*>(QStringLiteral("strSecondaryGroupName"));
        QVERIFY(group);
        QTest::mouseClick(testsupport::boxOf(group), Qt::LeftButton);
        settle();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Sundry Debtors"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(group->text(), QStringLiteral("Sundry Debtors"));
        const QStringList keys = accessKeys(form);
        QCOMPARE(keys,
            (QStringList { "0: strLedgerName", "1: strNickName, strVillage", "2: strSecondaryGroupName",
                "3: numOpeningBalance", "4: strDrCr", "6: strMiscInfo", "7: strAddress", "8: strCity, strState",
                "A: strContactPerson", "B: strPhone", "C: cmdClear", "D: cmdDelete", "E: strContracterName",
                "F: cmdFirst", "I: cmdFindKeyFieldOfMaster", "L: cmdLast", "M: cmdModify", "R: cmdReturn", "S: cmdSave",
                "T: cmdFilter", "V: cmdPrevious", "W: chkAutoOpened", "X: cmdNext" }));
        QCOMPARE(shared(keys), (QStringList { "1: strNickName, strVillage", "8: strCity, strState" }));
    }

    // The Database Key dialog from its command: each of its boxes and buttons has a key of its
    // own, and each key reaches its control.
    void databaseKeyKeys()
    {
        ui::TestScript script;
        QAction* item = main->menuItem(QStringLiteral("mnuDatabaseKey"));
        QVERIFY(item && item->isEnabled());
        item->trigger();
        settle();
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const auto close = qScopeGuard([dialog] { dialog->reject(); });
        QCOMPARE(dialog->objectName(), QStringLiteral("frmDatabaseKey"));
        QCOMPARE(accessKeys(dialog), (QStringList { "C: cmdCancel", "M: txtConfirmKey", "N: txtNewKey", "O: cmdOK" }));
        // Alt+M from the first box reaches the second, once the dialog has the keyboard.
        QVERIFY(QTest::qWaitForWindowActive(dialog, testsupport::kWindowManagerMs));
        QTRY_VERIFY(QApplication::focusWidget() && dialog->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        settle();
        QCOMPARE(controlName(QApplication::focusWidget()), QStringLiteral("txtConfirmKey"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
        settle();
        QCOMPARE(controlName(QApplication::focusWidget()), QStringLiteral("txtNewKey"));
    }
    // Create Company, from its command (Masters, Create/Select Company) as the clerk opens it:
    // Create New by its key. Last: Exit gives the main window back without its dashboard.
    void createCompanyKeys()
    {
        ui::TestScript script;
        const QScopedValueRollback<bool> noQuestion(blnCloseWithoutAsking);
        QAction* item = main->menuItem(QStringLiteral("mnuCreateSelectCompany"));
        QVERIFY(item && item->isEnabled());
        item->trigger();
        settle();
        auto* form
            = qobject_cast<frmCreateSelectCompany*>(ui::FormRegistry::find(QStringLiteral("frmCreateSelectCompany")));
        QVERIFY(form && form->isVisible());
        const auto exitWindow = qScopeGuard([form] {
            if (form->frameCompDetail->isVisible())
                QTest::mouseClick(form->cmdCompDetailCancel, Qt::LeftButton);
            QTest::mouseClick(form->cmdExit, Qt::LeftButton);
            settle();
        });
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(form->frameCompDetail->isVisible());
        settle();
        const QStringList keys = accessKeys(form);
        // The captions' own keys, the buttons' Browse, OK and Cancel beside them.
        QCOMPARE(keys,
            (QStringList { "1: strCompName", "2: strNickName", "3: strAddress, strPINCode, strState", "4: strDistrict",
                "5: strDealsIn", "6: strPhoneOff", "7: strPhoneResi", "8: strFax", "9: strEmail", "A: strLST",
                "B: strVAT", "C: cmdCompDetailCancel", "D: strCST", "E: strIncomeTaxNo, strWallPaperPath",
                "O: cmdCompDeatailOK", "W: cmdBrowse" }));
        QCOMPARE(shared(keys),
            (QStringList { "3: strAddress, strPINCode, strState", "E: strIncomeTaxNo, strWallPaperPath" }));
    }
};

TEJORA_TEST(tst_AccessKeys)
#include "tst_accessKeys.moc"
