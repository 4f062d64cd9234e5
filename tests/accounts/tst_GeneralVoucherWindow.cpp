// The general voucher's window as its menu command opens it in the real main window: the ledger
// list, the voucher type's colour over the window, and Preview and Print on every activation.

#include "accounts/VoucherSlips.h"
#include "accounts/frmAc_Voucher.h"
#include "accounts/mdlAccount.h"
#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/frmPBar.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printers.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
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

    // The focus in the type box, where the window puts it on opening. Opened after some windows
    // closed (and on a company's first voucher) it is left on the window itself; the clerk then
    // clicks the box.
    static bool focusInTypeBox(frmAc_Voucher* form)
    {
        const auto there = [form] { return form->strVoucherTypeID->isAncestorOf(QApplication::focusWidget()); };
        if (QTest::qWaitFor(there, 1000))
            return true;
        qWarning("the voucher opened with the focus on %s", qPrintable(QApplication::focusWidget()->objectName()));
        QTest::mouseClick(boxOf(form->strVoucherTypeID), Qt::LeftButton);
        testsupport::settle();
        boxOf(form->strVoucherTypeID)->selectAll(); // the offered type selected, as on opening
        return there();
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

    // The window as it opens: Clear's tip, the columns' shares of the grid, the navigation
    // buttons over the voucher, the action buttons (the slips' among them) one row at its foot
    // with Renumber at the right, each total under its column; the ready narrations, three and
    // no more, also after the window is brought back.
    void windowAsOpened()
    {
        offerType(QStringLiteral("Journal"));
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QCOMPARE(form->cmdClear->toolTip(), QStringLiteral("Clears Screen"));
        FlexGrid* g = form->fGrid;
        const double w = g->width() * 15.0;
        const QList<double> percent { 8, 44, 15, 15, 15, 0, 0 };
        for (int c = 0; c < percent.size(); ++c)
            QVERIFY2(std::abs(g->colWidth(c) - std::nearbyint(w * percent.at(c) / 100)) <= 1,
                qPrintable(QStringLiteral("column %1: %2 of %3").arg(c).arg(g->colWidth(c)).arg(w)));

        const auto rowOf = [form](const QList<QWidget*>& row) {
            for (int i = 1; i < row.size(); ++i)
                if (row.at(i)->y() != row.at(0)->y() || row.at(i)->x() <= row.at(i - 1)->geometry().right())
                    return QStringLiteral("%1 out of the row").arg(row.at(i)->objectName());
            return QString();
        };
        const QList<QWidget*> navigation { form->cmdFirst, form->cmdNext, form->cmdPrevious, form->cmdLast };
        QCOMPARE(rowOf(navigation), QString());
        QVERIFY(form->cmdFirst->geometry().bottom() < form->strVoucherTypeID->geometry().bottom());
        const QList<QWidget*> actions { form->cmdSave, form->cmdModify, form->cmdDelete, form->cmdFilter,
            form->cmdPrintReceipt, form->cmdPreview, form->cmdClear, form->cmdReturn };
        QCOMPARE(rowOf(actions), QString());
        QVERIFY(form->chkPrintAsSaved->x() > form->cmdReturn->geometry().right());
        QVERIFY(form->chkPrintAsSaved->geometry().center().y() >= form->cmdReturn->y()
            && form->chkPrintAsSaved->geometry().center().y() <= form->cmdReturn->geometry().bottom());
        QVERIFY(form->cmdSave->y() > form->strNaration->geometry().bottom());
        QCOMPARE(form->cmdRenumber->y(), form->cmdSave->y());
        QVERIFY(form->cmdRenumber->geometry().right() >= form->width() - 20);

        QVERIFY(std::abs(form->txtSumDrSide->x() - (g->x() + g->colPos(3) / 15)) <= 1);
        QVERIFY(std::abs(form->txtSumDrSide->width() - g->colWidth(3) / 15) <= 1);
        QVERIFY(std::abs(form->txtSumCrSide->x() - (g->x() + (g->colPos(4) + 10) / 15)) <= 1);
        QVERIFY(form->txtSumCrSide->y() > g->geometry().bottom());
        QVERIFY(form->lblTotal->geometry().right() < form->txtSumDrSide->x());

        const auto narrations = [form] {
            QStringList n;
            for (int r = 0; r < form->strNaration->rows(); ++r)
                n << form->strNaration->textMatrix(r, 0);
            return n;
        };
        const QStringList ready { "Cash Paid", "Cash Paid For Tea Expenses.", "Cash Received" };
        QCOMPARE(narrations(), ready);
        QVERIFY(trigger(QStringLiteral("mnuPathai")) != form);
        QCOMPARE(openVoucher(), form);
        QCOMPARE(narrations(), ready);
    }

    // A narration none of the ready ones begins with drops their list; Enter and Tab still move
    // on from the box, the narration kept as typed.
    void freeNarrationMovesOn_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Tab") << Qt::Key_Tab;
    }
    void freeNarrationMovesOn()
    {
        QFETCH(Qt::Key, key);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QTest::mouseClick(boxOf(form->strNaration), Qt::LeftButton);
        testsupport::settle();
        QVERIFY(form->strNaration->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("tea"));
        testsupport::settle();
        QVERIFY(form->strNaration->listIsOpen());
        QTest::keyClick(QApplication::focusWidget(), key);
        testsupport::settle();
        QVERIFY(QApplication::focusWidget());
        QVERIFY2(!form->strNaration->isAncestorOf(QApplication::focusWidget()),
            qPrintable(QApplication::focusWidget()->objectName()));
        QVERIFY(!form->strNaration->listIsOpen());
        QCOMPARE(form->strNaration->text(), QStringLiteral("Tea"));
    }

    // The title and the colours follow the type list's search as the clerk types: "Pa" finds
    // Payment, whose name the title carries and whose colour the window takes at once.
    void titleFollowsTheSearch()
    {
        offerType(QStringLiteral("Journal"));
        testsupport::logInWithEntryRights(true, false, false);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QVERIFY(focusInTypeBox(form));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pa"));
        testsupport::settle();
        QCOMPARE(form->windowTitle(),
            QStringLiteral("Voucher") + QString(45, QLatin1Char(' '))
                + QStringLiteral("------------- Payment -------------"));
        QCOMPARE(baseOf(form->txtSumDrSide), kPaymentColour);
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

    // A journal typed by keys as a clerk holding the make right enters it: Rent debited 150
    // against Cash 100 and Bank 50. The one debit stands against each credit with that credit's
    // amount on both sides: two pairs, (Rent 100, Cash 100) and (Rent 50, Bank 50); the sides in
    // the order entered, Dr,Cr,Cr; the narration without its blanks.
    void journalTypedPostsItsPairs()
    {
        testsupport::logInWithEntryRights(true, false, false);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        // The focus where the window puts it once it is up: the type's box.
        QVERIFY(QTest::qWaitFor([form] { return form->strVoucherTypeID->isAncestorOf(QApplication::focusWidget()); }));
        // Type, date (kept), then each line: side (proposed), ledger, amount (the last one proposed).
        for (const char* typed :
            { "Journal", "", "", "Rent", "150", "", "Cash", "100", "", "Bank", "", " Rent paid " }) {
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            testsupport::settle();
        }
        QCOMPARE(form->fGrid->textMatrix(3, 4), QStringLiteral("50.00")); // the balancing amount proposed
        const QString id = form->numVoucherID->text();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton, {}, form->cmdSave->rect().center());
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList());
        db::Connection& db = objADO->CmnConection();
        QCOMPARE(db.scalar(QStringLiteral("SELECT strVoucherTypeID || '|' || strNaration || '|' || strVoucherDisplay "
                                          "FROM Ac_VoucherMaster WHERE numVoucherID = ?"),
                       { id })
                     .toString(),
            QStringLiteral("Journal|Rent Paid|Dr,Cr,Cr"));
        QStringList pairs;
        for (const QVariantList& row : db.rows(QStringLiteral("SELECT strDrSideLgrID || ' ' || printf('%.2f', "
                                                              "numDrAmount) || ' / ' || strCrSideLgrID || ' ' || "
                                                              "printf('%.2f', numCrAmount) FROM Ac_Entries_Ac WHERE "
                                                              "numVoucherID = ? ORDER BY numDrAmount DESC"),
                 { id }))
            pairs << row.first().toString();
        QCOMPARE(pairs, (QStringList { "Rent 100.00 / Cash 100.00", "Rent 50.00 / Bank 50.00" }));
        // The next voucher is offered the same type with that type's next number at once, not the
        // number just stored.
        const int stored
            = db.scalar(QStringLiteral("SELECT numVoucherNo FROM Ac_VoucherMaster WHERE numVoucherID = ?"), { id })
                  .toInt();
        QCOMPARE(form->strVoucherTypeID->text(), QStringLiteral("Journal"));
        QCOMPARE(form->numVoucherNo->text(), QString::number(stored + 1));

        db.execute(QStringLiteral("DELETE FROM Ac_VoucherMaster"));
        CreateBuffers(QStringLiteral("All"));
    }

    // Renumber... as a clerk holding the three entry rights presses it: Yes numbers the vouchers
    // from 1 in date order (their lines with them), each type's own numbers from 1 in date order,
    // and the last voucher ID kept for the next voucher; No changes nothing. Three vouchers stored
    // out of order: ID 7 Journal no. 5 of 03-12, ID 9 Receipts no. 2 of 01-12, ID 12 Journal no. 1
    // of 02-12; by date 9, 12, 7 become 1, 2, 3, the Receipts voucher no. 1 and the Journals 1, 2.
    void renumberByTheButton_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("vouchers"); // ID:type:no:date:debit ledger:amount
        QTest::addColumn<QString>("lastID");
        QTest::newRow("yes") << int(vbYes)
                             << QStringList { "1:Receipts:1:2026-12-01:Cash:50", "2:Journal:1:2026-12-02:Rent:30",
                                    "3:Journal:2:2026-12-03:Rent:100" }
                             << "4";
        QTest::newRow("no") << int(vbNo)
                            << QStringList { "7:Journal:5:2026-12-03:Rent:100", "9:Receipts:2:2026-12-01:Cash:50",
                                   "12:Journal:1:2026-12-02:Rent:30" }
                            << "17";
    }
    void renumberByTheButton()
    {
        QFETCH(int, answer);
        QFETCH(QStringList, vouchers);
        QFETCH(QString, lastID);
        db::Connection& db = objADO->CmnConection();
        db.execute(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                  "datVoucherDate, strNaration, strSaleTransactionID) VALUES (7, 5, 'Journal', "
                                  "'2026-12-03', 'Rent paid', '-1'), (9, 2, 'Receipts', '2026-12-01', 'Received', "
                                  "'-1'), (12, 1, 'Journal', '2026-12-02', 'Bank rent', '-1')"));
        db.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                  "strCrSideLgrID, numCrAmount) VALUES (7, 'Rent', 100, 'Cash', 100), (9, 'Cash', 50, "
                                  "'Party A', 50), (12, 'Rent', 30, 'Bank', 30)"));
        SaveOption(QStringLiteral("Last_numVoucherID"), QStringLiteral("17"));
        CreateBuffers(QStringLiteral("All")); // as the main window's Refresh would
        testsupport::logInWithEntryRights(true, true, true);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);

        script->answer(answer);
        QTest::mouseClick(form->cmdRenumber, Qt::LeftButton, {}, form->cmdRenumber->rect().center());
        testsupport::settle();
        QCOMPARE(script->shownTexts(),
            QStringList { "This action of yours will renumber all vouchers starting from 1 (one).\rAre you sure?" });
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm!"));
        QCOMPARE(script->shown().first().buttons & 7, int(vbYesNo));
        QVERIFY(!frmPBar::isLoaded());

        QStringList stored;
        for (const QVariantList& row : db.rows(QStringLiteral(
                 "SELECT CAST(M.numVoucherID AS INTEGER) || ':' || M.strVoucherTypeID || ':' || CAST(M.numVoucherNo AS "
                 "INTEGER) || ':' || M.datVoucherDate || ':' || E.strDrSideLgrID || ':' || CAST(E.numDrAmount AS "
                 "INTEGER) FROM Ac_VoucherMaster M JOIN Ac_Entries_Ac E ON E.numVoucherID = M.numVoucherID ORDER BY "
                 "M.numVoucherID")))
            stored << row.first().toString();
        QCOMPARE(stored, vouchers);
        QCOMPARE(GetOption(QStringLiteral("Last_numVoucherID"), true), lastID);

        db.execute(QStringLiteral("DELETE FROM Ac_VoucherMaster"));
        CreateBuffers(QStringLiteral("All"));
    }

    // A stored voucher on view, a box clicked into and one key typed: a key that would change
    // the box asks for Modify first ("Information!"), the box keeps its text and the focus;
    // Enter, Escape's neighbours and the letter F (with or without Shift) ask nothing. Only Ctrl,
    // Shift and Alt themselves pass silently, so an arrow key asks too.
    void keyInALockedBoxOnView_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("asks");
        QTest::newRow("ID, a digit") << "numVoucherID" << int(Qt::Key_5) << 0 << true;
        QTest::newRow("date, a digit") << "datVoucherDate" << int(Qt::Key_1) << 0 << true;
        QTest::newRow("debit total, a digit") << "txtSumDrSide" << int(Qt::Key_7) << 0 << true;
        QTest::newRow("number, a letter") << "numVoucherNo" << int(Qt::Key_A) << 0 << true;
        QTest::newRow("ID, F") << "numVoucherID" << int(Qt::Key_F) << 0 << false;
        QTest::newRow("date, Shift+F") << "datVoucherDate" << int(Qt::Key_F) << int(Qt::ShiftModifier) << false;
        QTest::newRow("ID, Shift alone") << "numVoucherID" << int(Qt::Key_Shift) << 0 << false;
        QTest::newRow("ID, Left") << "numVoucherID" << int(Qt::Key_Left) << 0 << true;
        QTest::newRow("date, Down") << "datVoucherDate" << int(Qt::Key_Down) << 0 << true;
        QTest::newRow("number, Up") << "numVoucherNo" << int(Qt::Key_Up) << 0 << true;
        QTest::newRow("debit total, Right") << "txtSumDrSide" << int(Qt::Key_Right) << 0 << true;
    }
    void keyInALockedBoxOnView()
    {
        QFETCH(QString, box);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, asks);
        db::Connection& db = objADO->CmnConection();
        db.execute(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                  "datVoucherDate, strNaration, strSaleTransactionID, strVoucherDisplay) VALUES (1, 1, "
                                  "'Journal', '2026-12-01', 'Rent', '-1', 'Dr,Cr')"));
        db.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                  "strCrSideLgrID, numCrAmount) VALUES (1, 'Rent', 40, 'Cash', 40)"));
        CreateBuffers(QStringLiteral("All"));
        auto forget = qScopeGuard([this, &db] {
            testsupport::closeOpenedWindows(main);
            db.execute(QStringLiteral("DELETE FROM Ac_VoucherMaster"));
            CreateBuffers(QStringLiteral("All"));
        });
        testsupport::logInWithEntryRights(true, true, true);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QTest::mouseClick(form->cmdFirst, Qt::LeftButton, {}, form->cmdFirst->rect().center());
        testsupport::settle();
        QCOMPARE(form->numVoucherID->text(), QStringLiteral("1"));
        // On view the two options are disabled; the search stays usable.
        QVERIFY(!form->chkPrintAsSaved->isEnabled());
        QVERIFY(!form->chkClearOnNewEntry->isEnabled());
        QVERIFY(form->lstSearch->isEnabled());
        QVERIFY(!form->txtSearchCriteria->locked());
        auto* control = form->findChild<QWidget*>(box);
        QVERIFY(control);
        QWidget* line = qobject_cast<QLineEdit*>(control) ? control : boxOf(control);
        QTest::mouseClick(line, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(QApplication::focusWidget(), line);
        const QString before = qobject_cast<QLineEdit*>(line)->text();
        script->clearRecords();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        testsupport::settle();
        QCOMPARE(script->shownTexts(),
            asks ? QStringList { "For modifications you have to click Modify button first." } : QStringList());
        if (asks)
            QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(QApplication::focusWidget(), line);
        QCOMPARE(qobject_cast<QLineEdit*>(line)->text(), before);
    }

    // Esc from the side list of the first line closes only the list; Esc again asks to close the
    // window, and No keeps it open with the focus where it was. Ctrl+F asks for a voucher ID,
    // Ctrl+Shift+F asks nothing.
    void escapeAndCtrlFByKeys()
    {
        offerType(QString());
        testsupport::logInWithEntryRights(true, true, true);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Journal"));
        // Enter through the number and date boxes into the grid, whose side list opens.
        for (int i = 0; i < 3 && !form->lstDrCr->isVisible(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            testsupport::settle();
        }
        QVERIFY(form->lstDrCr->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList());
        QVERIFY(!form->lstDrCr->isVisible());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(form->isAncestorOf(focus));
        script->answer(vbNo);
        QTest::keyClick(focus, Qt::Key_Escape);
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to Close Voucher Screen?" });
        QCOMPARE(script->shown().first().title, QStringLiteral("Confirm!"));
        QCOMPARE(script->shown().first().buttons, int(vbYesNo));
        QCOMPARE(script->shown().first().icon, int(vbCritical));
        QVERIFY(form->isVisible());
        QCOMPARE(QApplication::focusWidget(), focus);

        script->clearRecords();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        testsupport::settle();
        QCOMPARE(script->inputs().size(), 0);
        script->answerInput(QString());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        testsupport::settle();
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().first().prompt, QStringLiteral("Enter Voucher ID"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->cmdFindKeyFieldOfMaster));
    }

    // Ctrl+F and the navigation buttons as the clerk uses them. Voucher 1234 was entered as
    // Cr Cash 500, Dr Rent 300, Dr Bank 200 and stored as the pairs Rent 300 / Cash 300 and
    // Bank 200 / Cash 200: it shows its three lines in the entered order, Cash once with 500,
    // the balance column empty. "1,234" finds it; Next on the last voucher stays on it, Previous
    // on the first stays on the first; an unknown ID is named and the voucher on show stays.
    void findAndNavigateByKeys()
    {
        db::Connection& db = objADO->CmnConection();
        db.execute(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                  "datVoucherDate, strNaration, strSaleTransactionID, strVoucherDisplay) VALUES (1, 1, "
                                  "'Journal', '2026-12-01', 'Rent', '-1', 'Dr,Cr'), (1234, 2, 'Journal', "
                                  "'2026-12-02', 'Paid', '-1', 'Cr,Dr,Dr')"));
        db.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                  "strCrSideLgrID, numCrAmount) VALUES (1, 'Rent', 40, 'Cash', 40), (1234, 'Rent', "
                                  "300, 'Cash', 300), (1234, 'Bank', 200, 'Cash', 200)"));
        CreateBuffers(QStringLiteral("All"));
        auto forget = qScopeGuard([this, &db] {
            testsupport::closeOpenedWindows(main);
            db.execute(QStringLiteral("DELETE FROM Ac_VoucherMaster"));
            CreateBuffers(QStringLiteral("All"));
        });
        testsupport::logInWithEntryRights(true, true, true);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        const auto find = [this](const QString& typed) {
            script->answerInput(typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
            testsupport::settle();
        };
        const auto click = [](QPushButton* button) {
            QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
            testsupport::settle();
        };
        const auto lines = [form] {
            QStringList out;
            for (int r = form->fGrid->fixedRows(); r < form->fGrid->rows(); ++r)
                out << QStringList { form->fGrid->textMatrix(r, 0), form->fGrid->textMatrix(r, 1),
                    form->fGrid->textMatrix(r, 2), form->fGrid->textMatrix(r, 3), form->fGrid->textMatrix(r, 4) }
                           .join(QLatin1Char('|'));
            return out;
        };
        find(QStringLiteral("1,234"));
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(script->inputs().last().title, QStringLiteral("Find Voucher ID"));
        QCOMPARE(form->numVoucherID->text(), QStringLiteral("1234"));
        QCOMPARE(lines(), (QStringList { "Cr|Cash|||500.00", "Dr|Rent||300.00|", "Dr|Bank||200.00|" }));
        QCOMPARE(form->txtSumDrSide->text(), QStringLiteral("500.00"));
        QCOMPARE(form->txtSumCrSide->text(), QStringLiteral("500.00"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->fGrid));
        click(form->cmdNext);
        QCOMPARE(form->numVoucherID->text(), QStringLiteral("1234"));
        click(form->cmdPrevious);
        click(form->cmdPrevious);
        QCOMPARE(form->numVoucherID->text(), QStringLiteral("1"));
        QCOMPARE(lines(), (QStringList { "Dr|Rent||40.00|", "Cr|Cash|||40.00" }));
        find(QStringLiteral("123"));
        QCOMPARE(script->shownTexts(), QStringList { "Voucher ID 123 not found." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Voucher ID"));
        QCOMPARE(form->numVoucherID->text(), QStringLiteral("1"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->fGrid));
        script->clearRecords();
        find(QStringLiteral("abc"));
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(form->numVoucherID->text(), QStringLiteral("1"));

        // No voucher stored: the buttons say so and leave a new entry, the find says so.
        testsupport::closeOpenedWindows(main);
        db.execute(QStringLiteral("DELETE FROM Ac_VoucherMaster"));
        CreateBuffers(QStringLiteral("All"));
        form = openVoucher();
        QVERIFY(form);
        script->clearRecords();
        click(form->cmdLast);
        QCOMPARE(script->shownTexts(), QStringList { "No record is available to display." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QVERIFY(!form->numVoucherID->locked());
        find(QStringLiteral("5"));
        QCOMPARE(script->shownTexts().last(), QStringLiteral("No Record entered yet."));
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Failed"));
    }

    // The search frame by keys: Fil&ter... puts the focus in the list, Enter there moves on to
    // the criterion; a refused criterion keeps the frame open with the focus in the criterion;
    // a search that finds shows the first match, hides the frame and puts the focus on Next,
    // and the buttons then walk only the matches. Voucher 1 debits Rent, 2 debits Cash, 3 Rent,
    // 4 debits Drawings and 5 credits it.
    void searchFrameByKeys_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("walked");
        QTest::newRow("debited ledger") << "Voucher Body"
                                        << "Dr Rent"
                                        << "" << QStringList { "1", "3" };
        QTest::newRow("amount") << "Voucher Body"
                                << "75"
                                << "" << QStringList { "2" };
        // "Dr" leads even without a blank: the debit side, for "awings" (4 only); in small
        // letters it is no side, and both sides are searched for the whole word (4 and 5); "Cr"
        // likewise for the credit side.
        QTest::newRow("Drawings") << "Voucher Body"
                                  << "Drawings"
                                  << "" << QStringList { "4" };
        QTest::newRow("drawings") << "Voucher Body"
                                  << "drawings"
                                  << "" << QStringList { "4", "5" };
        QTest::newRow("Crawings") << "Voucher Body"
                                  << "Crawings"
                                  << "" << QStringList { "5" };
        QTest::newRow("apostrophe") << "Naration"
                                    << "Ram's"
                                    << "Invalid Search Criteria." << QStringList();
        QTest::newRow("not a date") << "Voucher Date"
                                    << "xx"
                                    << "Invalid Date" << QStringList();
        QTest::newRow("empty body") << "Voucher Body"
                                    << ""
                                    << "Enter Value of selected item as Condition" << QStringList();
    }
    void searchFrameByKeys()
    {
        QFETCH(QString, item);
        QFETCH(QString, criterion);
        QFETCH(QString, message);
        QFETCH(QStringList, walked);
        db::Connection& db = objADO->CmnConection();
        db.execute(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                  "datVoucherDate, strNaration, strSaleTransactionID, strVoucherDisplay) VALUES (1, 1, "
                                  "'Journal', '2026-12-01', 'Rent', '-1', 'Dr,Cr'), (2, 1, 'Receipts', '2026-12-02', "
                                  "'Ram', '-1', 'Dr,Cr'), (3, 2, 'Journal', '2026-12-03', 'Rent', '-1', 'Dr,Cr')"));
        db.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                  "strCrSideLgrID, numCrAmount) VALUES (1, 'Rent', 40, 'Cash', 40), (2, 'Cash', 75, "
                                  "'Party A', 75), (3, 'Rent', 60, 'Bank', 60)"));
        db.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "numOpeningBalance, strDrCr, datDate) VALUES ('Drawings', 'Capital Account', 0, "
                                  "'Dr', '2026-04-01')"));
        db.execute(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                  "datVoucherDate, strNaration, strSaleTransactionID, strVoucherDisplay) VALUES (4, 3, "
                                  "'Journal', '2026-12-04', '', '-1', 'Dr,Cr'), (5, 4, 'Journal', '2026-12-05', '', "
                                  "'-1', 'Dr,Cr')"));
        db.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                  "strCrSideLgrID, numCrAmount) VALUES (4, 'Drawings', 20, 'Cash', 20), (5, 'Cash', "
                                  "30, 'Drawings', 30)"));
        CreateBuffers(QStringLiteral("All"));
        auto forget = qScopeGuard([this, &db] {
            testsupport::closeOpenedWindows(main);
            db.execute(QStringLiteral("DELETE FROM Ac_VoucherMaster"));
            db.execute(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = 'Drawings'"));
            CreateBuffers(QStringLiteral("All"));
        });
        offerType(QString());
        testsupport::logInWithEntryRights(true, true, true);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QCOMPARE(form->strVoucherTypeID->text(), QString());
        QVERIFY(focusInTypeBox(form));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(form->FrameSearch->isVisible()); // the access key presses the button
        testsupport::settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->lstSearch));
        const int at = form->lstSearch->findText(item);
        QVERIFY(at >= 0);
        while (form->lstSearch->currentIndex() != at) {
            const int was = form->lstSearch->currentIndex();
            QTest::keyClick(QApplication::focusWidget(), was < at ? Qt::Key_Down : Qt::Key_Up);
            QVERIFY(form->lstSearch->currentIndex() != was);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        testsupport::settle();
        QVERIFY(form->txtSearchCriteria->isAncestorOf(QApplication::focusWidget())
            || QApplication::focusWidget() == form->txtSearchCriteria);
        QTest::keyClicks(QApplication::focusWidget(), criterion);
        script->clearRecords();
        QTest::mouseClick(form->cmdApplyFilter, Qt::LeftButton, {}, form->cmdApplyFilter->rect().center());
        testsupport::settle();
        if (!message.isEmpty()) {
            QCOMPARE(script->shownTexts(), QStringList { message });
            QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
            QVERIFY(form->FrameSearch->isVisible());
            // A refused criterion takes the focus back to its box; an empty body criterion only
            // says so, the focus stays on Apply.
            if (criterion.isEmpty())
                QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->cmdApplyFilter));
            else
                QVERIFY(form->txtSearchCriteria->isAncestorOf(QApplication::focusWidget())
                    || QApplication::focusWidget() == form->txtSearchCriteria);
            return;
        }
        QCOMPARE(script->shownTexts(), QStringList());
        QVERIFY(!form->FrameSearch->isVisible());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->cmdNext));
        QStringList seen { form->numVoucherID->text() };
        for (int i = 0; i < 3; ++i) {
            QTest::mouseClick(form->cmdNext, Qt::LeftButton, {}, form->cmdNext->rect().center());
            testsupport::settle();
            if (seen.last() != form->numVoucherID->text())
                seen << form->numVoucherID->text();
        }
        QCOMPARE(seen, walked);
    }

    // The voucher ID box, out of the tab order on a new voucher, joins it once the clerk clicks
    // into it, also straight from the type box: Tab to the date and Shift+Tab come back to it (the
    // number box stays out). The next new voucher takes it out again.
    void clickedIdBoxStaysInTabOrder()
    {
        offerType(QStringLiteral("Journal"));
        testsupport::logInWithEntryRights(true, false, false);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QVERIFY(focusInTypeBox(form));
        QTest::mouseClick(boxOf(form->numVoucherID), Qt::LeftButton);
        testsupport::settle();
        QVERIFY(form->numVoucherID->isAncestorOf(QApplication::focusWidget()));
        QCOMPARE(form->lblVoucherNo->text(), QStringLiteral("Journal No. "));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        testsupport::settle();
        QVERIFY(form->datVoucherDate->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        testsupport::settle();
        QVERIFY2(form->numVoucherID->isAncestorOf(QApplication::focusWidget()),
            qPrintable(QApplication::focusWidget()->objectName()));
        // Out again for the next voucher: from the type box Tab goes on to the date.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(form->strVoucherTypeID->isAncestorOf(QApplication::focusWidget()));
        testsupport::settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        testsupport::settle();
        QVERIFY2(form->datVoucherDate->isAncestorOf(QApplication::focusWidget()),
            qPrintable(QApplication::focusWidget()->objectName()));
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // The type typed into a new voucher and Enter: the title names it, the number label reads
    // the type and " No. ", the print buttons and the vehicle field follow the type, and Enter
    // on into the grid opens the side list with the type's first side written into line 1.
    void typeChosenByKeys_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("prints");
        QTest::addColumn<bool>("vehicle");
        QTest::addColumn<QString>("side");
        QTest::newRow("Receipts") << "Receipts" << true << true << "Cr";
        QTest::newRow("Payment") << "Payment" << false << true << "Dr";
        QTest::newRow("Journal") << "Journal" << false << false << "Dr";
        QTest::newRow("Contra") << "Contra" << false << false << "Dr";
        QTest::newRow("Debit Note") << "Debit Note" << true << false << "Dr";
        QTest::newRow("Credit Note") << "Credit Note" << true << false << "Cr";
    }
    void typeChosenByKeys()
    {
        QFETCH(QString, type);
        QFETCH(bool, prints);
        QFETCH(bool, vehicle);
        QFETCH(QString, side);
        offerType(QStringLiteral("Journal"));
        testsupport::logInWithEntryRights(true, false, false);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QVERIFY(focusInTypeBox(form));
        // The offered type is selected: typing replaces it.
        QTest::keyClicks(QApplication::focusWidget(), type);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        testsupport::settle();
        QCOMPARE(form->strVoucherTypeID->text(), type);
        QCOMPARE(form->windowTitle(),
            QStringLiteral("Voucher") + QString(45, QLatin1Char(' ')) + QStringLiteral("------------- ") + type
                + QStringLiteral(" -------------"));
        QCOMPARE(form->lblVoucherNo->text(), type + QStringLiteral(" No. "));
        QCOMPARE(form->cmdPreview->isEnabled(), prints);
        QCOMPARE(form->cmdPrintReceipt->isEnabled(), prints);
        QCOMPARE(form->strVehicleNo->isVisible(), vehicle);
        for (int i = 0; i < 3 && !form->lstDrCr->isVisible(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            testsupport::settle();
        }
        QVERIFY(form->lstDrCr->isVisible());
        QCOMPARE(form->fGrid->textMatrix(1, 0), side);
        QCOMPARE(form->txtSumDrSide->text(), QStringLiteral(".00"));
        QCOMPARE(form->txtSumCrSide->text(), QStringLiteral(".00"));
        QCOMPARE(script->shownTexts(), QStringList());
    }

    // A new voucher not yet filled, a button's access key pressed from the type box: Modify and
    // Delete say there is nothing on show (no title of their own), Save names the line's first
    // gap ("Error!"); each puts the focus in the grid.
    void buttonsOnAnEmptyNewVoucher_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("Modify") << int(Qt::Key_M) << "Search the record you want to modify."
                                << "Tejora";
        QTest::newRow("Delete") << int(Qt::Key_D) << "Search the record you want to Delete."
                                << "Tejora";
        QTest::newRow("Save") << int(Qt::Key_S) << "Enter Dr or Cr."
                              << "Error!";
    }
    void buttonsOnAnEmptyNewVoucher()
    {
        QFETCH(int, key);
        QFETCH(QString, message);
        QFETCH(QString, title);
        offerType(QStringLiteral("Journal"));
        testsupport::logInWithEntryRights(true, true, true);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QVERIFY(focusInTypeBox(form));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QTRY_COMPARE(script->shownTexts(), QStringList { message });
        testsupport::settle();
        QCOMPARE(script->shown().first().title, title);
        QCOMPARE(script->shown().first().buttons, int(vbOKOnly));
        // The grid on line 1's side, whose list opens as the grid takes the focus.
        QCOMPARE(form->fGrid->row(), 1);
        QCOMPARE(form->fGrid->col(), 0);
        QVERIFY(QApplication::focusWidget() == form->fGrid || QApplication::focusWidget() == form->lstDrCr);
        QCOMPARE(objADO->CmnConection().scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 0);
    }

    // A receipt typed by keys and not yet saved: Print! and Preview! run the checks, which pass,
    // then say the new receipt cannot be printed; nothing is stored or printed.
    void unsavedReceiptIsNotPrinted_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Print!") << int(Qt::Key_P);
        QTest::newRow("Preview!") << int(Qt::Key_E);
    }
    void unsavedReceiptIsNotPrinted()
    {
        QFETCH(int, key);
        offerType(QStringLiteral("Receipts"));
        testsupport::logInWithEntryRights(true, false, false);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QVERIFY(focusInTypeBox(form));
        // Type and date kept, then Cr Party A 100 (the first side of a receipt), Dr Cash with the
        // balancing 100 proposed, and the narration.
        for (const char* typed : { "", "", "", "Party A", "100", "", "Cash", "", "Received" }) {
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            testsupport::settle();
        }
        QCOMPARE(form->fGrid->textMatrix(1, 0) + form->fGrid->textMatrix(1, 1), QStringLiteral("CrParty A"));
        QCOMPARE(form->fGrid->textMatrix(2, 0) + form->fGrid->textMatrix(2, 1), QStringLiteral("DrCash"));
        QCOMPARE(form->txtSumDrSide->text(), QStringLiteral("100.00"));
        QCOMPARE(form->txtSumCrSide->text(), QStringLiteral("100.00"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::AltModifier);
        QTRY_COMPARE(script->shownTexts(), QStringList { "Empty Receipts cannot be Printed." });
        testsupport::settle();
        QCOMPARE(script->shown().first().title, QStringLiteral("Information!"));
        QCOMPARE(script->inputs().size(), 0);
        QCOMPARE(objADO->CmnConection().scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster")).toInt(), 0);
    }

    // "Print As Saved" ticked by the clerk is stored at once; a receipt saved then asks whether to
    // print it (no title of its own), a journal or an unticked box asks nothing.
    void printAsSavedAfterSave_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("firstLedger");
        QTest::addColumn<QString>("secondLedger");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("receipt, ticked") << "Receipts"
                                         << "Party A"
                                         << "Cash" << true << QStringList { "Print Receipts Now?" };
        QTest::newRow("receipt, unticked") << "Receipts"
                                           << "Party A"
                                           << "Cash" << false << QStringList();
        QTest::newRow("journal, ticked") << "Journal"
                                         << "Rent"
                                         << "Cash" << true << QStringList();
    }
    void printAsSavedAfterSave()
    {
        QFETCH(QString, type);
        QFETCH(QString, firstLedger);
        QFETCH(QString, secondLedger);
        QFETCH(bool, tick);
        QFETCH(QStringList, asked);
        db::Connection& db = objADO->CmnConection();
        db.execute(QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'chkPrintAsSaved'"));
        auto forget = qScopeGuard([this, &db] {
            testsupport::closeOpenedWindows(main);
            db.execute(QStringLiteral("DELETE FROM Ac_VoucherMaster"));
            db.execute(QStringLiteral("DELETE FROM Defs WHERE strOptionName = 'chkPrintAsSaved'"));
            CreateBuffers(QStringLiteral("All"));
        });
        offerType(type);
        testsupport::logInWithEntryRights(true, false, false);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QVERIFY(!form->chkPrintAsSaved->isChecked());
        if (tick) {
            QTest::mouseClick(
                form->chkPrintAsSaved, Qt::LeftButton, {}, QPoint(6, form->chkPrintAsSaved->height() / 2));
            testsupport::settle();
            QVERIFY(form->chkPrintAsSaved->isChecked());
            QCOMPARE(GetOption(QStringLiteral("chkPrintAsSaved"), true), QStringLiteral("1"));
        }
        QVERIFY(focusInTypeBox(form));
        for (const QString& typed : QStringList { "", "", "", firstLedger, "100", "", secondLedger, "", "Paid" }) {
            QTest::keyClicks(QApplication::focusWidget(), typed);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            testsupport::settle();
        }
        script->answer(vbNo);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton, {}, form->cmdSave->rect().center());
        testsupport::settle();
        QCOMPARE(script->shownTexts(), asked);
        if (!asked.isEmpty()) {
            QCOMPARE(script->shown().first().title, QStringLiteral("Tejora"));
            QCOMPARE(script->shown().first().buttons, int(vbYesNo));
        }
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM Ac_VoucherMaster WHERE strVoucherTypeID = ?"), { type })
                     .toInt(),
            1);
    }

    // Lines typed by keys (Dr Rent 150, Cr Cash 100, the third line's side list closed by Esc),
    // then Insert and Delete from the grid: Insert on a complete line while the totals differ
    // puts an empty line above it, Insert on that empty line does nothing; Delete removes the
    // current line without asking and the totals follow.
    void insertAndDeleteFromTheGrid()
    {
        offerType(QStringLiteral("Journal"));
        testsupport::logInWithEntryRights(true, false, false);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QVERIFY(focusInTypeBox(form));
        for (const char* typed : { "", "", "", "Rent", "150", "", "Cash", "100" }) {
            QTest::keyClicks(QApplication::focusWidget(), QLatin1String(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            testsupport::settle();
        }
        QVERIFY(form->lstDrCr->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        testsupport::settle();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(form->fGrid));
        const auto ledgers = [form] {
            QStringList out;
            for (int r = form->fGrid->fixedRows(); r < form->fGrid->rows(); ++r)
                out << form->fGrid->textMatrix(r, 0) + QLatin1Char(' ') + form->fGrid->textMatrix(r, 1);
            return out;
        };
        QCOMPARE(ledgers(), (QStringList { "Dr Rent", "Cr Cash", "Cr " }));
        const auto key = [](Qt::Key k) {
            QTest::keyClick(QApplication::focusWidget(), k);
            testsupport::settle();
        };
        QCOMPARE(form->fGrid->row(), 3); // where the closed list left the cursor
        key(Qt::Key_Up);
        QCOMPARE(form->fGrid->row(), 2);
        key(Qt::Key_Insert);
        QCOMPARE(ledgers(), (QStringList { "Dr Rent", " ", "Cr Cash", "Cr " }));
        QCOMPARE(form->fGrid->row(), 2);
        key(Qt::Key_Insert);
        QCOMPARE(ledgers(), (QStringList { "Dr Rent", " ", "Cr Cash", "Cr " }));
        key(Qt::Key_Delete);
        QCOMPARE(ledgers(), (QStringList { "Dr Rent", "Cr Cash", "Cr " }));
        QCOMPARE(form->fGrid->row(), 2);
        key(Qt::Key_Up);
        key(Qt::Key_Delete);
        QCOMPARE(ledgers(), (QStringList { "Cr Cash", "Cr " }));
        QCOMPARE(form->txtSumDrSide->text(), QStringLiteral(".00"));
        QCOMPARE(form->txtSumCrSide->text(), QStringLiteral("100.00"));
        QCOMPARE(script->shownTexts(), QStringList());
        QVERIFY(!form->lstDrCr->isVisible() && !form->pikroParticulars->isVisible());
    }

    // A stored voucher shown by First prints only when its type has a slip. A receipt asks
    // whether to show its number, then "1" for the text page or anything else for the page
    // layout: "2" previews the layout with the party (the credited line), the payment mode (the
    // debited line) and the debit amount; printed with no printer installed it tells the reason.
    void storedVoucherPrintsByItsType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("printable");
        QTest::newRow("receipt") << QStringLiteral("Receipts") << true;
        QTest::newRow("payment") << QStringLiteral("Payment") << false;
        QTest::newRow("journal") << QStringLiteral("Journal") << false;
    }
    void storedVoucherPrintsByItsType()
    {
        QFETCH(QString, type);
        QFETCH(bool, printable);
        db::Connection& db = objADO->CmnConection();
        db.execute(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                  "datVoucherDate, strNaration, strSaleTransactionID, strVoucherDisplay) VALUES (1, 1, "
                                  "?, '2026-12-01', 'Received', '-1', 'Dr,Cr')"),
            { type });
        db.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                  "strCrSideLgrID, numCrAmount) VALUES (1, 'Cash', 1500.5, 'Party A', 1500.5)"));
        CreateBuffers(QStringLiteral("All"));
        auto forget = qScopeGuard([this, &db] {
            testsupport::closeOpenedWindows(main);
            db.execute(QStringLiteral("DELETE FROM Ac_Entries_Ac"));
            db.execute(QStringLiteral("DELETE FROM Ac_VoucherMaster"));
            CreateBuffers(QStringLiteral("All"));
        });
        offerType(QStringLiteral("Receipts"));
        testsupport::logInWithEntryRights(true, false, false);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QTest::mouseClick(form->cmdFirst, Qt::LeftButton, {}, form->cmdFirst->rect().center());
        testsupport::settle();
        QCOMPARE(form->strVoucherTypeID->text(), type);
        QCOMPARE(form->cmdPreview->isEnabled(), printable);
        QCOMPARE(form->cmdPrintReceipt->isEnabled(), printable);
        if (!printable)
            return;
        script->answerInput(QStringLiteral("0")).answerInput(QStringLiteral("2"));
        QTest::mouseClick(form->cmdPreview, Qt::LeftButton, {}, form->cmdPreview->rect().center());
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList());
        const QList<ui::TestScript::Input>& asked = script->inputs();
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].prompt, QStringLiteral("Enter 1 to show receipt no."));
        QCOMPARE(asked[0].title, QStringLiteral("Print Settings"));
        QCOMPARE(asked[0].proposed, QStringLiteral("0"));
        QCOMPARE(asked[1].prompt, QStringLiteral("Enter 1 for DOS based printing and 2 for Window based"));
        QCOMPARE(asked[1].title, QStringLiteral("Print Setting"));
        QCOMPARE(asked[1].proposed, QStringLiteral("1"));
        rptAC_CashReceipt& receipt = rptAC_CashReceipt::shared();
        QCOMPARE(receipt.label(QStringLiteral("lblCustName"))->caption(), QStringLiteral("Party A"));
        QCOMPARE(receipt.label(QStringLiteral("lblPaymentMode"))->caption(), QStringLiteral("Cash"));
        QCOMPARE(receipt.label(QStringLiteral("lblAmount"))->caption(), QStringLiteral("1500.50"));
        QVERIFY(!receipt.label(QStringLiteral("lblRcptNo"))->isVisible());
        QVERIFY(receipt.previewWindow() && receipt.previewWindow()->isVisible());
        receipt.unload();
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));
        // Printed on the page with no printer installed: the reason alone, titled with the error's
        // number, as every print of the program tells it.
        if (!Printers::defaultPrinter().isEmpty())
            return;
        script->clearRecords();
        script->answerInput(QStringLiteral("0")).answerInput(QStringLiteral("2"));
        QTest::mouseClick(form->cmdPrintReceipt, Qt::LeftButton, {}, form->cmdPrintReceipt->rect().center());
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList { Printers::failureText(QString()) });
        QCOMPARE(script->shown().first().title, QStringLiteral("482"));
        QVERIFY(!receipt.previewWindow() || !receipt.previewWindow()->isVisible());
    }

    // A receipt of Cr Party A 300, Cr Zeta Traders 200, Dr Cash 500: the page layout reads the
    // first two lines only, so the second credit names the party and nothing names a payment; the
    // text page names the first credit line and prints no payment. The layout's number and long
    // date stand in their places, in plain Arial 9.
    void aReceiptReadsItsFirstTwoLines()
    {
        db::Connection& db = objADO->CmnConection();
        db.execute(QStringLiteral("INSERT INTO Ac_VoucherMaster (numVoucherID, numVoucherNo, strVoucherTypeID, "
                                  "datVoucherDate, strNaration, strSaleTransactionID, strVoucherDisplay) VALUES (1, 1, "
                                  "'Receipts', '2026-12-01', 'Received', '-1', 'Cr,Cr,Dr')"));
        db.execute(QStringLiteral("INSERT INTO Ac_Entries_Ac (numVoucherID, strDrSideLgrID, numDrAmount, "
                                  "strCrSideLgrID, numCrAmount) VALUES (1, 'Cash', 300, 'Party A', 300), "
                                  "(1, 'Cash', 200, 'Zeta Traders', 200)"));
        CreateBuffers(QStringLiteral("All"));
        auto forget = qScopeGuard([this, &db] {
            testsupport::closeOpenedWindows(main);
            db.execute(QStringLiteral("DELETE FROM Ac_Entries_Ac"));
            db.execute(QStringLiteral("DELETE FROM Ac_VoucherMaster"));
            CreateBuffers(QStringLiteral("All"));
        });
        offerType(QStringLiteral("Receipts"));
        testsupport::logInWithEntryRights(true, false, false);
        frmAc_Voucher* form = openVoucher();
        QVERIFY(form);
        QTest::mouseClick(form->cmdFirst, Qt::LeftButton, {}, form->cmdFirst->rect().center());
        testsupport::settle();
        QStringList lines;
        for (int r = form->fGrid->fixedRows(); r < form->fGrid->rows(); ++r)
            lines << form->fGrid->textMatrix(r, 0) + QLatin1Char(' ') + form->fGrid->textMatrix(r, 1);
        QCOMPARE(lines.mid(0, 3), QStringList({ "Cr Party A", "Cr Zeta Traders", "Dr Cash" }));

        script->answerInput(QStringLiteral("1")).answerInput(QStringLiteral("2"));
        QTest::mouseClick(form->cmdPreview, Qt::LeftButton, {}, form->cmdPreview->rect().center());
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList());
        rptAC_CashReceipt& receipt = rptAC_CashReceipt::shared();
        QCOMPARE(receipt.label(QStringLiteral("Label8"))->caption(), QStringLiteral("Party's Name:"));
        QCOMPARE(receipt.label(QStringLiteral("lblCustName"))->caption(), QStringLiteral("Zeta Traders"));
        QCOMPARE(receipt.label(QStringLiteral("lblPaymentMode"))->caption(), QString());
        QCOMPARE(receipt.label(QStringLiteral("lblAmount"))->caption(), QString());
        QCOMPARE(receipt.label(QStringLiteral("lblAmtInWords"))->caption(), QString());
        const auto place = [&receipt](const char* name) {
            ReportLabel* l = receipt.label(QLatin1String(name));
            return QStringLiteral("%1 %2 %3 %4 %5 %6")
                .arg(l->left())
                .arg(l->top())
                .arg(l->width())
                .arg(l->height())
                .arg(l->alignment())
                .arg(l->font().bold() ? QStringLiteral("bold") : QStringLiteral("plain"));
        };
        QCOMPARE(place("Label8"), QStringLiteral("111 2419 1860 240 0 plain"));
        QCOMPARE(place("lblRcptNo"), QStringLiteral("2025 2058 1737 255 0 plain"));
        QCOMPARE(place("lblLongDate"), QStringLiteral("3810 2058 4288 240 1 plain"));
        receipt.unload();
        QApplication::setActiveWindow(main);
        QVERIFY(QTest::qWaitForWindowActive(main));

        // The text page, written into a program folder of its own.
        testsupport::TempProgramFolder folder;
        script->clearRecords();
        script->answerInput(QStringLiteral("0")).answerInput(QStringLiteral("1"));
        QTest::mouseClick(form->cmdPreview, Qt::LeftButton, {}, form->cmdPreview->rect().center());
        testsupport::settle();
        QCOMPARE(script->shownTexts(), QStringList());
        QFile page(folder.filePath(QStringLiteral("LGR.txt")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray text = page.readAll();
        QVERIFY2(text.contains("\r\n\r\nParty's Name: Party A\r\n\r\n\r\n\r\n\r\nAuthorised Signatory\r\n"),
            text.constData());
        QVERIFY(!text.contains("Payment Mode:"));
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TextPreviewWindow*>(w))
                w->close();
    }
};

TEJORA_TEST(tst_GeneralVoucherWindow)

#include "tst_GeneralVoucherWindow.moc"
