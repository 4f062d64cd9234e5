// The general voucher's window as its menu command opens it in the real main window: the ledger
// list, the voucher type's colour over the window, and Preview and Print on every activation.

#include "accounts/frmAc_Voucher.h"
#include "accounts/mdlAccount.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using testsupport::boxOf;

namespace {

// Payment's colour as stored, 12632319 = &HC0C0FF: red FF, green C0, blue C0.
constexpr quint32 kPayment = 12632319;
const QColor kPaymentColour(0xFF, 0xC0, 0xC0);

QColor baseOf(QWidget* box) { return box->palette().color(QPalette::Base); }

}

class tst_GeneralVoucherWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // The window the menu item opened (or brought to the front).
    QWidget* trigger(const QString& command)
    {
        main->menuItem(command)->trigger();
        testsupport::settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }

    frmAc_Voucher* openVoucher()
    {
        auto* form = qobject_cast<frmAc_Voucher*>(trigger(QStringLiteral("mnuVoucher")));
        // The window puts the focus on its first box once it is up.
        if (form && !QTest::qWaitFor([form] { return form->isAncestorOf(QApplication::focusWidget()); }))
            return nullptr;
        return form;
    }

    // The type offered to the next new voucher, as the window stored it when it closed last.
    static void offerType(const QString& type)
    {
        objADO->CmnConection().execute(QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'VoucherType'"));
        if (!type.isEmpty())
            SaveOption(QStringLiteral("VoucherType"), type + QStringLiteral("^16777215"), true);
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            db::Connection& db = objADO->CmnConection();
            const char* ledgers[][3] = { { "Cash", "Cash in Hand", "" }, { "Bank", "Bank Accounts", "" },
                { "Party A", "Sundry Debtors", "PA" }, { "Rent", "Indirect Expenses", "" },
                { "Zeta Traders", "Sundry Creditors", "ZT" } };
            for (const auto& l : ledgers)
                db.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                          "numOpeningBalance, strDrCr, datDate, strNickName) VALUES (?, ?, 0, 'Dr', "
                                          "'2026-04-01', ?)"),
                    { QString::fromLatin1(l[0]), QString::fromLatin1(l[1]), QString::fromLatin1(l[2]) });
            CreateBuffers(QStringLiteral("All")); // as the company's opening does
        }));
        script = std::make_unique<ui::TestScript>();
    }

    void cleanupTestCase()
    {
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }

    void init() { testsupport::logInWithEveryRight(); }

    void cleanup()
    {
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
    }

    // A ledger with a nick name is listed as "nick-name" and by its plain name; either row puts
    // the ledger's name into the line.
    void ledgerListHoldsNickAndPlainName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("plain name") << QStringLiteral("Party A");
        QTest::newRow("nick name") << QStringLiteral("PA-");
    }

    void ledgerListHoldsNickAndPlainName()
    {
        QFETCH(QString, typed);
        offerType(QString());
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QStringList shown, taken;
        for (int r = 0; r < form->pikroParticulars->rows(); ++r) {
            shown << form->pikroParticulars->textMatrix(r, 0);
            taken << form->pikroParticulars->textMatrix(r, 1);
        }
        // In the order of the upper-cased texts: "PA-" before "PAR", "ZE" before "ZT".
        QCOMPARE(
            shown, QStringList({ "Bank", "Cash", "PA-Party A", "Party A", "Rent", "Zeta Traders", "ZT-Zeta Traders" }));
        QCOMPARE(taken, QStringList({ "Bank", "Cash", "Party A", "Party A", "Rent", "Zeta Traders", "Zeta Traders" }));
        // The clerk's line: the type, Enter to the date, Enter to the grid, Dr, the ledger.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Journal"));
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            testsupport::settle();
        }
        QCOMPARE(form->fGrid->textMatrix(1, 0), QStringLiteral("Dr"));
        QVERIFY(form->pikroParticulars->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        testsupport::settle();
        QCOMPARE(form->fGrid->textMatrix(1, 1), QStringLiteral("Party A"));
        QVERIFY2(script->shownTexts().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
    }

    // The chosen type's colour on the window, its text boxes, buttons, Nedo boxes and grid; the
    // lists keep their own. The number and date boxes keep it once the focus has passed them.
    void typeColourPaintsBoxesAndGrid()
    {
        offerType(QString());
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QVERIFY(form->strVoucherTypeID->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Payment"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        testsupport::settle();
        QCOMPARE(form->palette().color(QPalette::Window), kPaymentColour);
        for (QWidget* box : { static_cast<QWidget*>(form->numVoucherNo), static_cast<QWidget*>(form->txtSumDrSide),
                 static_cast<QWidget*>(form->txtSumCrSide) })
            QVERIFY2(baseOf(box) == kPaymentColour, qPrintable(box->objectName()));
        QCOMPARE(form->cmdSave->palette().color(QPalette::Button), kPaymentColour);
        QCOMPARE(form->fGrid->backColor(), kPayment);
        QCOMPARE(form->fGrid->backColorBkg(), kPayment);
        // Below the one line and right of the last column the grid shows its background colour.
        const QImage grid = form->fGrid->viewport()->grab().toImage();
        QCOMPARE(QColor(grid.pixel(grid.width() - 3, grid.height() - 3)), kPaymentColour);
        QVERIFY(baseOf(boxOf(form->strVoucherTypeID)) != kPaymentColour);
        QVERIFY(baseOf(boxOf(form->strNaration)) != kPaymentColour);
        // The focus through the ID box (clicked into) and the date box, on to the grid.
        QTest::mouseClick(boxOf(form->numVoucherID), Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(QApplication::focusWidget(), boxOf(form->numVoucherID));
        for (const QWidget* next :
            { static_cast<QWidget*>(form->datVoucherDate), static_cast<QWidget*>(form->fGrid) }) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            testsupport::settle();
            QVERIFY2(QApplication::focusWidget() == next || next->isAncestorOf(QApplication::focusWidget())
                    || form->lstDrCr->hasFocus(),
                qPrintable(QApplication::focusWidget()->objectName()));
        }
        for (Nedo* box : { form->numVoucherID, form->datVoucherDate }) {
            QCOMPARE(box->backColor(), kPayment);
            QVERIFY2(baseOf(boxOf(box)) == kPaymentColour, qPrintable(box->objectName()));
        }
    }

    // Preview and Print follow "make or modify" when the window comes up, whatever type the new
    // voucher offers; coming back to it, the offered type's own rule follows (a receipt or a note
    // prints, a payment does not).
    void previewAndPrintOnActivation_data()
    {
        QTest::addColumn<bool>("make");
        QTest::addColumn<bool>("modify");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("onOpening");
        QTest::addColumn<QString>("typeBack");
        QTest::addColumn<bool>("onComingBack");
        QTest::newRow("make, payment offered") << true << false << "Payment" << true << "Payment" << false;
        // The type box left empty offers the list's first type when the window comes back.
        QTest::newRow("modify, no type offered") << false << true << "" << true << "Contra" << false;
        QTest::newRow("make, receipts offered") << true << false << "Receipts" << true << "Receipts" << true;
        QTest::newRow("delete only, receipts offered") << false << false << "Receipts" << false << "Receipts" << false;
    }

    void previewAndPrintOnActivation()
    {
        QFETCH(bool, make);
        QFETCH(bool, modify);
        QFETCH(QString, offered);
        QFETCH(bool, onOpening);
        QFETCH(QString, typeBack);
        QFETCH(bool, onComingBack);
        offerType(offered);
        testsupport::logInWithEntryRights(make, modify, !make && !modify);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QCOMPARE(form->strVoucherTypeID->text(), offered);
        QCOMPARE(form->cmdPreview->isEnabled(), onOpening);
        QCOMPARE(form->cmdPrintReceipt->isEnabled(), onOpening);
        // Another window to the front, then the voucher's own command again.
        QVERIFY(trigger(QStringLiteral("mnuPathai")) != form);
        QCOMPARE(openVoucher(), form);
        QCOMPARE(form->strVoucherTypeID->text(), typeBack);
        QCOMPARE(form->cmdPreview->isEnabled(), onComingBack);
        QCOMPARE(form->cmdPrintReceipt->isEnabled(), onComingBack);
    }
};

TEJORA_TEST(tst_GeneralVoucherWindow)

#include "tst_GeneralVoucherWindow.moc"
