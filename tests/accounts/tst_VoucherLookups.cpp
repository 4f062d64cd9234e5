// The general voucher's ledger cell in the real main window: a ledger name pasted through the
// box's edit menu that no ledger carries is told to the clerk as a typed one is, and never goes
// into the line as another ledger.

#include "accounts/frmAc_Voucher.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>

using testsupport::settle;

class tst_VoucherLookups : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

private slots:
    void initTestCase() { RegisterAreaWindows(); }

    void init()
    {
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            objADO->CmnConection().execute(
                QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                               "strDrCr, datDate) VALUES ('Cash', 'Cash in Hand', 0, 'Dr', '2026-04-01'), "
                               "('Rent', 'Indirect Expenses', 0, 'Dr', '2026-04-01'), "
                               "('Zeta Rent', 'Indirect Expenses', 0, 'Dr', '2026-04-01')"));
        }));
    }

    void cleanup() { testsupport::closeMainWindowAndCompany(main, dir); }

    void pastedLedgerIsCutBackAsTyped_data()
    {
        QTest::addColumn<QString>("pasted");
        // Cut back without a word as it comes, to "zeta r" or to nothing; at Enter the whole text
        // pasted is refused in words and no ledger goes into the line: neither Zeta Rent, which
        // "zeta r" begins, nor the list's current entry, Cash, which Enter on the emptied box
        // would take.
        QTest::newRow("start of another ledger") << "zeta rx";
        QTest::newRow("no ledger begins so") << "interest";
    }
    void pastedLedgerIsCutBackAsTyped()
    {
        QFETCH(QString, pasted);
        ui::TestScript script;
        QVERIFY(CommandRegistry::instance().run(QStringLiteral("mnuVoucher")) == CommandRegistry::Result::Ran);
        settle();
        auto* form = qobject_cast<frmAc_Voucher*>(CommandRegistry::instance().lastOpened());
        QVERIFY(form);
        testsupport::typeInto(form->strVoucherTypeID, QStringLiteral("Journal"));
        form->fGrid->setFocus(Qt::OtherFocusReason);
        settle();
        QVERIFY(form->lstDrCr->isVisible());
        QTest::keyClick(form->lstDrCr, Qt::Key_Return);
        settle();
        Pikro* ledger = form->pikroParticulars;
        QVERIFY(ledger->isVisible());
        QLineEdit* box = testsupport::boxOf(ledger);
        QVERIFY(box->hasFocus());
        testsupport::pasteFromEditMenu(box, pasted);
        QVERIFY(script.shownTexts().isEmpty());
        QTest::keyClick(box, Qt::Key_Return);
        settle();
        QCOMPARE(script.shownTexts(),
            QStringList {
                QStringLiteral("\"%1\" is not in the list. Type or choose one of its entries.").arg(pasted) });
        QVERIFY(box->hasFocus());
        QCOMPARE(box->text(), QString());
        QCOMPARE(form->fGrid->textMatrix(1, 1), QString());
    }
};

TEJORA_TEST(tst_VoucherLookups)
#include "tst_VoucherLookups.moc"
