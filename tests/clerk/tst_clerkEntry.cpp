// What the clerk types stays what was typed, in the real main window: the program ends only on a
// Yes, look-up boxes tell of a text they cannot take, grid cells move by Enter and Tab, keep what
// was typed, show where they are and open where the clerk is sent, menu keys work from an open
// cell, Find opens on a column.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

extern bool blnCloseWithoutAsking;

namespace {

using namespace clerksteps;
using testsupport::settle;

// Runs `act` on the message box once one is up (the box's own loop is running then).
void whenBoxShows(std::function<void(QMessageBox*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto* box = qobject_cast<QMessageBox*>(testsupport::answerableModal());
        if (!box)
            return;
        timer->stop();
        timer->deleteLater();
        act(box);
    });
    timer->start();
}

void focusOn(QWidget* control)
{
    testsupport::boxOf(control)->setFocus(Qt::OtherFocusReason);
    settle();
}

}

class tst_clerkEntry : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    static void unloadAll() { testsupport::unloadForms(); }

    static QWidget* run(const char* command)
    {
        if (CommandRegistry::instance().run(QString::fromLatin1(command)) != CommandRegistry::Result::Ran)
            return nullptr;
        settle();
        return CommandRegistry::instance().lastOpened();
    }

    static void exec(const QString& sql, const QVariantList& values = {})
    {
        objADO->CmnConection().execute(sql, values);
    }

    // A supplier with a nick name, the stock heads Coal and Deisel with theirs, a store.
    static void seedPurchase()
    {
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) VALUES "
                            "('Coal Traders', 'CT', 'Sundry Creditors'), ('Purchase A/c', NULL, 'Purchase Accounts')"));
        exec(QStringLiteral("UPDATE ItemMaster SET strNickName = 'CL' WHERE strItemNameOther = 'Coal'"));
        exec(QStringLiteral("UPDATE ItemMaster SET strNickName = 'DS' WHERE strItemNameOther = 'Deisel'"));
    }

    // The purchase voucher with its bill typed, the focus in the item cell of the first line.
    QWidget* purchaseAtTheFirstLine()
    {
        seedPurchase();
        QWidget* form = run("mnuPurchase");
        if (!form)
            return nullptr;
        focusOn(form->findChild<QWidget*>(QStringLiteral("strBillNo")));
        type(QStringLiteral("B-1"));
        key(Qt::Key_Return);
        key(Qt::Key_Return); // the bill date as proposed
        type(QStringLiteral("CT")); // the supplier by his nick name
        key(Qt::Key_Return);
        return form;
    }

private slots:
    void initTestCase() { RegisterAreaWindows(); }

    void init()
    {
        dir = testsupport::openCompanyWithEveryRight(QDate(2026, 4, 1));
        datWorkingDate = QDate(2026, 12, 16);
    }

    void cleanup()
    {
        unloadAll();
        testsupport::closeFreshCompany();
        dir.reset();
    }

    // Esc twice quickly on the dashboard: the second Esc neither answers the question nor ends
    // the program; No keeps it open, and the question is asked only once.
    void closeQuestionAskedOnce()
    {
        // The program's own main window, which the dashboard's Esc closes.
        QPointer<mdiMain> w = ui::FormRegistry::instance<mdiMain>();
        {
            ui::TestScript script;
            QVERIFY(w->OpenNeccessaryAccounts());
            QVERIFY(showMain(*w));
        }
        settle();
        auto* frame = w->findChild<QMdiSubWindow*>(QStringLiteral("frmBackPictureFrame"));
        QVERIFY(frame && frame->widget());
        QPointer<QWidget> dashboard = frame->widget();
        blnCloseWithoutAsking = false;
        int asked = 0;
        bool stayedOnEsc = false;
        auto attempt = [&](QMessageBox::StandardButton answer) {
            whenBoxShows([&, answer](QMessageBox* box) {
                ++asked;
                // The Esc pressed again, on the window behind and on the box: no answer.
                if (w && w->windowHandle())
                    QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
                QTest::keyClick(box, Qt::Key_Escape);
                QCoreApplication::processEvents();
                stayedOnEsc = box->isVisible();
                box->button(answer)->click();
            });
            dashboard->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(dashboard, Qt::Key_Escape);
            settle();
        };
        attempt(QMessageBox::No);
        QCOMPARE(asked, 1);
        QVERIFY(stayedOnEsc);
        QVERIFY(w && w->isVisible());
        // Asked once: the next Esc ends the program without a question.
        dashboard->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(dashboard, Qt::Key_Escape);
        settle();
        QCOMPARE(asked, 1);
        QVERIFY(!w || !w->isVisible());
    }

    void lookUpsTellWhatTheyCannotTake_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QStringList>("told");
        // A ledger typed by its nick name: the list stands for its name.
        QTest::newRow("supplier by nick name") << "mnuPurchase"
                                               << "strSupplierName"
                                               << "CT"
                                               << "Coal Traders" << QStringList();
        // A unit the list does not hold: each key is taken back without a word (no unit begins
        // with N), and Enter refuses the whole text, never the list's first unit, Ltr, for it.
        QTest::newRow("unit not listed") << "mnuAddStockHeads"
                                         << "strUoM"
                                         << "Nos"
                                         << ""
                                         << QStringList {
                                                "\"Nos\" is not in the list. Type or choose one of its entries."
                                            };
        QTest::newRow("date typed into the carrier box")
            << "mnuRegisterOfKachiDhuhai"
            << "strCarrier"
            << "31-03-2027"
            << "" << QStringList { "\"31-03-2027\" is not in the list. Type or choose one of its entries." };
    }

    // A look-up box takes an entry by its nick name, and a typed text it cannot take is told to
    // the clerk before anything is used, never turned into another entry.
    void lookUpsTellWhatTheyCannotTake()
    {
        QFETCH(QString, command);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QStringList, told);
        seedPurchase();
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                            "VALUES ('Ramesh Carrier', 'RC', 'Carrier')"));
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QWidget* form = run(qPrintable(command));
        QVERIFY(form);
        auto* list = form->findChild<Pikro*>(box);
        QVERIFY2(list, qPrintable(box));
        focusOn(list);
        type(typed);
        // A text the list takes back is told when the clerk commits it, once, the clerk kept in
        // the box.
        QCOMPARE(script.shownTexts(), QStringList());
        key(Qt::Key_Return);
        QCOMPARE(script.shownTexts(), told);
        if (!told.isEmpty())
            QCOMPARE(focusName(), box);
        QCOMPARE(list->text(), kept);
    }

    // Esc in a dropped list only closes it: the unit moved to stays (Ltr, Ton: Down from the first
    // entry is Ton), and Tab leaves the box with it.
    void escapeInADropDownOnlyClosesIt()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QWidget* form = run("mnuAddStockHeads");
        QVERIFY(form);
        auto* unit = form->findChild<Pikro*>(QStringLiteral("strUoM"));
        QVERIFY(unit);
        focusOn(unit);
        QCOMPARE(unit->text(), QString());
        key(Qt::Key_F4);
        QVERIFY(unit->listIsOpen());
        key(Qt::Key_Down);
        key(Qt::Key_Escape);
        QVERIFY(!unit->listIsOpen());
        QCOMPARE(unit->text(), QStringLiteral("Ton"));
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
        key(Qt::Key_Tab);
        QCOMPARE(unit->text(), QStringLiteral("Ton"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    void purchaseLineByEnterAndTab_data()
    {
        QTest::addColumn<Qt::Key>("move");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Tab") << Qt::Key_Tab;
    }

    // The purchase line typed cell by cell: the item chosen from the type-ahead is put in by
    // Enter, which goes to the next cell, the quantity staying when the rate is typed; Tab leaves
    // the grid and puts nothing in.
    void purchaseLineByEnterAndTab()
    {
        QFETCH(Qt::Key, move);
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QWidget* form = purchaseAtTheFirstLine();
        QVERIFY(form);
        auto* grid = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        QVERIFY(grid);
        QCOMPARE(controlTextOf(form, "strSupplierName"), QStringLiteral("Coal Traders"));
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        key(Qt::Key_Return); // opens the item cell
        QCOMPARE(focusName(), QStringLiteral("strItemNameOther_DSFOE"));
        type(QStringLiteral("CL")); // Coal by its nick name
        key(move);
        QCOMPARE(grid->textMatrix(1, 1), move == Qt::Key_Tab ? QString() : QStringLiteral("Coal"));
        if (move == Qt::Key_Tab) {
            // Tab drops what was typed and leaves the grid for the window's next control.
            QCOMPARE(grid->col(), 1);
            QVERIFY(!grid->hasFocus());
            QCOMPARE(focusName(), QStringLiteral("strFreightCalcBase"));
            QVERIFY(script.shownTexts().isEmpty());
            return;
        }
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(grid->col(), 2);
        type(QStringLiteral("10"));
        key(move);
        QCOMPARE(grid->col(), 4);
        type(QStringLiteral("5500"));
        key(move);
        QCOMPARE(vb::val(grid->textMatrix(1, 2)), 10.0);
        QCOMPARE(grid->textMatrix(1, 3), QStringLiteral("Ton"));
        QCOMPARE(vb::val(grid->textMatrix(1, 4)), 5500.0);
        QCOMPARE(vb::val(grid->textMatrix(1, 5)), 55000.0);
        // on to the next line's item
        QCOMPARE(grid->row(), 2);
        QCOMPARE(focusName(), QStringLiteral("strItemNameOther_DSFOE"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    // "Row N is incomplete" beside a complete line names the empty cell; No leaves the clerk in
    // that cell, its box open with the focus, as the picture shows.
    void incompleteRowOpensTheEmptyCell()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QWidget* form = purchaseAtTheFirstLine();
        QVERIFY(form);
        auto* grid = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        key(Qt::Key_Return);
        for (const bool complete : { true, false }) {
            type(QStringLiteral("CL"));
            key(Qt::Key_Return);
            type(QStringLiteral("10"));
            key(Qt::Key_Return);
            if (complete) {
                type(QStringLiteral("5500"));
                key(Qt::Key_Return);
            }
        }
        key(Qt::Key_Escape); // the second line's rate left empty
        script.answer(vbNo);
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
        settle();
        QCOMPARE(script.shownTexts(),
            QStringList { "Row 2 is incomplete (Rate is empty) and will not be saved. Save the other rows?" });
        QCOMPARE(grid->row(), 2);
        QCOMPARE(grid->col(), 4);
        auto* rate = form->findChild<Nedo*>(QStringLiteral("nedoGrdSrc_DSFOE"));
        QVERIFY(rate && rate->isVisible());
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        const QString file
            = QStringLiteral("clerk-incomplete-row-%1x%2.png").arg(screenSize().width()).arg(screenSize().height());
        QCOMPARE(testsupport::keepPicture(&w, file,
                     { { QStringLiteral("fGrid_DSFOE[1,1]"), QStringLiteral("Coal") },
                         { QStringLiteral("nedoGrdSrc_DSFOE") } },
                     form),
            QString());
    }

    // The grid draws no frame round its current cell: the cell looks the same whether the grid
    // has the focus or not.
    void currentCellIsNotFramed()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QWidget* form = purchaseAtTheFirstLine();
        QVERIFY(form);
        auto* grid = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        const QRect cell = grid->cellRect(grid->row(), grid->col());
        const QImage focused = grid->viewport()->grab(cell).toImage();
        focusOn(form->findChild<QWidget*>(QStringLiteral("strBillNo")));
        const QImage plain = grid->viewport()->grab(cell).toImage();
        QCOMPARE(focused, plain);
    }

    // Ctrl+U from a cell being typed in opens the purchase voucher; what was typed stays in the
    // cell it was typed in.
    void menuKeyFromAnOpenCell()
    {
        exec(QStringLiteral(
            "INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Bhatta Road', 'Pather')"));
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                            "numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems) "
                            "VALUES ('Gopal', 'Gop', 'Pather', 500, 1000, 400, 1000)"));
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QWidget* moulding = run("mnuPathai");
        QVERIFY(moulding);
        focusOn(moulding->findChild<QWidget*>(QStringLiteral("datDate")));
        type(QStringLiteral("16-12-2026"));
        key(Qt::Key_Return);
        type(QStringLiteral("Bhatta Road"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        key(Qt::Key_Return);
        type(QStringLiteral("Gop"));
        QCOMPARE(focusName(), QStringLiteral("strPatherName_DSFOE"));
        key(Qt::Key_U, Qt::ControlModifier);
        QVERIFY(w.mdiArea->activeSubWindow());
        QCOMPARE(w.mdiArea->activeSubWindow()->widget()->objectName(), QStringLiteral("frmPurchaseVoucher"));
        // Back in the moulding voucher the pather is there, in its cell or still open in it.
        auto* grid = moulding->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        auto* pather = moulding->findChild<Pikro*>(QStringLiteral("strPatherName_DSFOE"));
        w.mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(moulding->parentWidget()));
        settle();
        if (pather->isVisible()) {
            QCOMPARE(pather->text(), QStringLiteral("Gopal"));
            QCOMPARE(focusName(), QStringLiteral("strPatherName_DSFOE"));
            key(Qt::Key_Return);
        }
        QCOMPARE(grid->textMatrix(1, 1), QStringLiteral("Gopal"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    void dateTypedAfterCtrlAIsTaken_data()
    {
        QTest::addColumn<Qt::Key>("into");
        QTest::newRow("Tab into the bill date") << Qt::Key_Tab;
        QTest::newRow("Enter into the bill date") << Qt::Key_Return;
    }

    // Ctrl+A in the purchase's bill date, which comes selected: the Ctrl's completion of the date
    // keeps it selected, Ctrl+A selects it all, and the date then typed replaces it.
    void dateTypedAfterCtrlAIsTaken()
    {
        QFETCH(Qt::Key, into);
        seedPurchase();
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QWidget* form = run("mnuPurchase");
        QVERIFY(form);
        focusOn(form->findChild<QWidget*>(QStringLiteral("strBillNo")));
        type(QStringLiteral("B-1"));
        key(into);
        QCOMPARE(focusName(), QStringLiteral("datBillDate"));
        QCOMPARE(controlTextOf(form, "datBillDate"), QStringLiteral("16-12-2026"));
        key(Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("15-12-2026"));
        key(Qt::Key_Return);
        QCOMPARE(controlTextOf(form, "datBillDate"), QStringLiteral("15-12-2026"));
        QCOMPARE(focusName(), QStringLiteral("strSupplierName"));
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // A key typed into a full box, nothing selected, is refused without a word: the clerk sees it
    // did not come.
    void keyIntoAFullBoxIsRefusedSilently()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QWidget* form = run("mnuPurchase");
        QVERIFY(form);
        focusOn(form->findChild<QWidget*>(QStringLiteral("datBillDate")));
        key(Qt::Key_End);
        type(QStringLiteral("1"));
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(controlTextOf(form, "datBillDate"), QStringLiteral("16-12-2026"));
    }

    // Find opens on no column, and a column chosen by key empties the text typed before.
    void findOpensOnNoColumnAndAChoiceEmptiesTheText()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        auto* view = qobject_cast<ReportView*>(run("mnuDtWiseReportingOfPathai"));
        QVERIFY(view);
        view->setFilter(QStringLiteral("01-04-2026"), QStringLiteral("31-03-2027"));
        view->cmdOK_Click();
        settle();
        view->cmdFind_Click();
        settle();
        auto* column = view->findChild<QComboBox*>(QStringLiteral("lstFind"));
        auto* text = view->findChild<QLineEdit*>(QStringLiteral("txtFind"));
        QVERIFY(column && text);
        QCOMPARE(column->currentIndex(), -1);
        text->setText(QStringLiteral("16-12-2026"));
        column->setFocus(Qt::OtherFocusReason);
        settle();
        key(Qt::Key_Down);
        QCOMPARE(column->currentIndex(), 0);
        QVERIFY(text->text().isEmpty());
        QVERIFY(script.shownTexts().isEmpty());
    }

    // A ledger pasted into a voucher line through the box's edit menu is held to the list as a
    // typed one: cut back without a word to what the list holds ("zeta r"), and refused in words,
    // for the whole text pasted, at Enter; no ledger nobody chose goes into the line, and the
    // emptied box keeps the focus.
    void pastedLedgerIsCutBackAsTyped()
    {
        exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                            "strDrCr, datDate) VALUES ('Cash', 'Cash in Hand', 0, 'Dr', '2026-04-01'), "
                            "('Zeta Rent', 'Indirect Expenses', 0, 'Dr', '2026-04-01')"));
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QWidget* form = run("mnuVoucher");
        QVERIFY(form);
        focusOn(form->findChild<QWidget*>(QStringLiteral("strVoucherTypeID")));
        type(QStringLiteral("Journal"));
        key(Qt::Key_Return);
        auto* grid = form->findChild<FlexGrid*>(QStringLiteral("fGrid"));
        QVERIFY(grid);
        grid->setFocus(Qt::OtherFocusReason);
        settle();
        key(Qt::Key_Return); // the side as proposed
        QCOMPARE(focusName(), QStringLiteral("pikroParticulars"));
        auto* ledger = form->findChild<Pikro*>(QStringLiteral("pikroParticulars"));
        testsupport::pasteFromEditMenu(testsupport::boxOf(ledger), QStringLiteral("zeta rx"));
        QCOMPARE(ledger->text(), QStringLiteral("zeta r"));
        QVERIFY(script.shownTexts().isEmpty());
        key(Qt::Key_Return);
        QCOMPARE(script.shownTexts(),
            QStringList { QStringLiteral("\"zeta rx\" is not in the list. Type or choose one of its entries.") });
        QCOMPARE(ledger->text(), QString());
        QCOMPARE(focusName(), QStringLiteral("pikroParticulars"));
        QCOMPARE(grid->textMatrix(1, 1), QString());
    }

    // A drop-down with nothing chosen opens with no entry current: the first Down takes the first
    // entry, as the clerk expects ("Included", not "Excluded"). A look-up's dropped list shows
    // the entry Enter would take marked.
    void dropDownsStartAtTheFirstEntry()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QWidget* form = purchaseAtTheFirstLine();
        QVERIFY(form);
        auto* freight = form->findChild<QComboBox*>(QStringLiteral("strFreightType"));
        QVERIFY(freight);
        QCOMPARE(freight->currentIndex(), -1);
        freight->setFocus(Qt::OtherFocusReason);
        settle();
        QTest::keyClick(freight, Qt::Key_F4);
        settle();
        QVERIFY(freight->view()->isVisible());
        QVERIFY(!freight->view()->currentIndex().isValid());
        QTest::keyClick(freight->view(), Qt::Key_Down);
        QCOMPARE(freight->view()->currentIndex().row(), 0);
        QTest::keyClick(freight->view(), Qt::Key_Return);
        settle();
        QCOMPARE(freight->currentText(), QStringLiteral("Included"));

        auto* supplier = form->findChild<Pikro*>(QStringLiteral("strSupplierName"));
        QVERIFY(supplier);
        focusOn(supplier);
        key(Qt::Key_F4);
        QVERIFY(supplier->listIsOpen());
        FlexGrid* list = supplier->grid();
        QCOMPARE(list->textMatrix(supplier->row(), 1), QStringLiteral("Coal Traders"));
        const QRect cell = list->cellRect(supplier->row(), 0);
        const QColor shown = list->viewport()->grab(cell).toImage().pixelColor(1, cell.height() / 2);
        QCOMPARE(shown, ui::vbColor(list->backColorSel(), list->palette()));
        key(Qt::Key_Escape);
        QVERIFY(script.shownTexts().isEmpty());
    }

private:
    static QString controlTextOf(QWidget* form, const char* name)
    {
        QWidget* w = form->findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* p = qobject_cast<Pikro*>(w))
            return p->text();
        if (auto* n = qobject_cast<Nedo*>(w))
            return n->text();
        return {};
    }
};

TEJORA_TEST(tst_clerkEntry)
#include "tst_clerkEntry.moc"
