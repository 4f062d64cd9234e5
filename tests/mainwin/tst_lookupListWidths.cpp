// The look-up lists whose windows give them widths of their own, each met as a clerk meets it:
// the window opened by its command in the real main window, the box entered by a click (a grid's
// editor by its cell and Enter), the list dropped by F4, and what drops read against the window's
// figures in twips. "box" is the box's own width; a list is never narrower than its box, so a
// figure narrower than the box gives the box's width. A grid's list editor takes its cell's width,
// its list the wider of the list as filled and the cell, and its searched column is widened to
// the list less 300 as it shows, unless the editor's own focus then lays the list out again.
//
//   window             list                        list   column 0         column 1
//   Ledger master      strSecondaryGroupName       box    list - 350       0
//                      strState                    box    list - 350       -
//                      strCity                     box    list - 300       -     (box laid out later)
//                      strVillage                  4000   3650             -
//   Sale Voucher       strAgentName                4000   3700             0
//                      strLedgerName               box    list - 350       0
//                      strCity                     4000   3650             0
//                      strVillage                  4000   3650             -
//                      strVehicleNumber            box    list - 350       0
//                      strDriverName               box    list - 350       0
//                      strItemName_DSFOE (editor)  4000   3650             0
//                      strLoadingLabour_DSFOE,     box    list - 300       -     (editors: filled 350
//                      strUnLoadingLabour_DSFOE                                   narrower, then widened)
//                      numOrderNo                  box    box / 2 - 350    box / 2
//                      strPaymentMode              1200   -                -
//   Chakka pick-up     strChakkaNo_DSFOE (editor)  4000   1700             1900
//   Receipt, Payment   strVehicleNo                4000   3700             0     (box 4000 at most)
//   Purchase           strLoadingBy, strUnloadingBy box   list - 350       0
//                      strUnloadLocation           box    list - 350       -
//   Order Booking      strItemName_DSFOE (editor)  box    list - 300       0     (3870 design only)
//   Hourly vehicle     strLedgerName (editor)      box    list - 300       -     (5235 design only)
//   Add Vehicle        strDriverName               4000   1700             2000
//                      strMittiLocationName_DSFOE  box    list - 300       -     (3870 design only)
//   Pather agent views strAgent                    box    box - 300        -     (4290, 960 design only)
//   Posting setup      strLedgerName (editor)      box    list - 300       -     (filled 350 narrower)
//   Condition views    strCriteria (editor)        4000   list - 300       0     (filled 1700, widened)
//
// "-": the window sets no width there.
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QTimer>

namespace {

using testsupport::settle;

db::Connection& cn() { return objADO->CmnConection(); }

// The named control that holds the focus (the box inside a list stands for the list).
QString focusName()
{
    QWidget* w = QApplication::focusWidget();
    while (w && !qobject_cast<Pikro*>(w)
        && (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("txt"))
            || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w ? w->objectName() : QStringLiteral("nothing");
}

void key(Qt::Key k)
{
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClick(w, k);
    settle();
}

void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    settle();
}

// A width the window gives, in twips, as the list's own figures are told.
struct Figure {
    enum Kind { None, Twips, Box, ListLess, HalfBoxLess, HalfBox } kind = None;
    int n = 0;
};
constexpr Figure none {};
constexpr Figure twips(int n) { return { Figure::Twips, n }; }
constexpr Figure box() { return { Figure::Box, 0 }; }
constexpr Figure listLess(int n) { return { Figure::ListLess, n }; }
constexpr Figure halfBoxLess(int n) { return { Figure::HalfBoxLess, n }; }
constexpr Figure halfBox() { return { Figure::HalfBox, 0 }; }

struct ListCase {
    const char* tag;
    const char* command; // the window's menu command; empty: a window no command opens, by name
    const char* list;
    Figure width, col0, col1;
    const char* grid = nullptr; // a grid's list editor: the grid it edits, at (row, col)
    int row = 1, col = 0;
    // The clerk's steps before the box is entered (a box shown by another's choice).
    void (*prepare)(QWidget* form) = nullptr;
    const char* form = nullptr; // the window opened by name
    int widest = -1; // the box's widest
};

template <class T> T* child(QWidget* form, const char* name) { return form->findChild<T*>(QLatin1String(name)); }

// A list's entry chosen by typing its first letters, Enter taking it.
void choose(QWidget* form, const char* list, const QString& typed)
{
    QTest::mouseClick(testsupport::boxOf(child<Pikro>(form, list)), Qt::LeftButton);
    settle();
    QTest::keyClicks(QApplication::focusWidget(), typed);
    key(Qt::Key_Return);
}

void debtorGroup(QWidget* form) { choose(form, "strSecondaryGroupName", QStringLiteral("Sundry Debtors")); }
void saleParty(QWidget* form) { choose(form, "strLedgerName", QStringLiteral("Lal")); }
void saleSummary(QWidget* form) { click(child<QCheckBox>(form, "chkDetail")); }
void saleGangs(QWidget* form) { click(child<QCheckBox>(form, "chkLoadUnLoading")); }
void ledgerGrid(QWidget* form)
{
    auto* type = child<QComboBox>(form, "cmbType");
    type->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Down);
}

// clang-format off
const ListCase kCases[] = {
    { "ledger group", "mnuCreateLedger", "strSecondaryGroupName", box(), listLess(350), twips(0) },
    { "ledger state", "mnuCreateLedger", "strState", box(), listLess(350), none, nullptr, 1, 0, debtorGroup },
    { "ledger city", "mnuCreateLedger", "strCity", box(), listLess(300), none, nullptr, 1, 0, debtorGroup },
    { "ledger village", "mnuCreateLedger", "strVillage", twips(4000), twips(3650), none, nullptr, 1, 0, debtorGroup },
    { "sale agent", "mnuSaleVoucher", "strAgentName", twips(4000), twips(3700), twips(0) },
    { "sale party", "mnuSaleVoucher", "strLedgerName", box(), listLess(350), twips(0) },
    { "sale city", "mnuSaleVoucher", "strCity", twips(4000), twips(3650), twips(0) },
    { "sale village", "mnuSaleVoucher", "strVillage", twips(4000), twips(3650) },
    { "sale vehicle", "mnuSaleVoucher", "strVehicleNumber", box(), listLess(350), twips(0) },
    { "sale driver", "mnuSaleVoucher", "strDriverName", box(), listLess(350), twips(0) },
    { "sale item", "mnuSaleVoucher", "strItemName_DSFOE", twips(4000), twips(3650), twips(0), "fGrid_DSFOE", 1, 1 },
    { "sale loading gang", "mnuSaleVoucher", "strLoadingLabour_DSFOE", box(), listLess(300), none,
      "fgLoading_DSFOE", 1, 1, saleGangs },
    { "sale unloading gang", "mnuSaleVoucher", "strUnLoadingLabour_DSFOE", box(), listLess(300), none,
      "fGUnloading_DSFOE", 1, 1, saleGangs },
    { "sale order", "mnuSaleVoucher", "numOrderNo", box(), halfBoxLess(350), halfBox(), nullptr, 1, 0, saleParty },
    { "sale payment mode", "mnuSaleVoucher", "strPaymentMode", twips(1200), none, none, nullptr, 1, 0, saleSummary },
    { "receipt vehicle", "mnuReceipts", "strVehicleNo", twips(4000), twips(3700), twips(0), nullptr, 1, 0, nullptr, nullptr, 4000 },
    { "payment vehicle", "mnuPayments", "strVehicleNo", twips(4000), twips(3700), twips(0), nullptr, 1, 0, nullptr, nullptr, 4000 },
    { "purchase loading", "mnuPurchase", "strLoadingBy", box(), listLess(350), twips(0) },
    { "purchase unloading", "mnuPurchase", "strUnloadingBy", box(), listLess(350), twips(0) },
    { "purchase unload location", "mnuPurchase", "strUnloadLocation", box(), listLess(350) },
    { "order item", "mnuOrderBook", "strItemName_DSFOE", box(), listLess(300), twips(0), "fGrid_DSFOE", 1, 1 },
    { "hourly ledger", "mnuHourlyBasisVehicleTran", "strLedgerName", box(), listLess(300), none,
      "FGridLedger_DSFOE", 1, 0, ledgerGrid },
    { "add vehicle driver", "", "strDriverName", twips(4000), twips(1700), twips(2000), nullptr, 1, 0, nullptr,
      "frmAddVehicle" },
    { "add vehicle location", "", "strMittiLocationName_DSFOE", box(), listLess(300), none, "fGrid_DSFOE", 1, 0,
      nullptr, "frmAddVehicle" },
    // The agent views' commands stay hidden: no command shows them.
    { "agent summary carried", "", "strAgent", box(), listLess(300), none, nullptr, 1, 0, nullptr,
      "frmViewPatherAgentWisePatherSummary" },
    { "agent summary actual", "", "strAgent", box(), listLess(300), none, nullptr, 1, 0, nullptr,
      "frmViewPatherAgentWiseActualSummary" },
};

// The report views whose condition grid edits its field through the criteria list, by their
// commands; "=" a view opened by name (the pawa-wise view, which only the gher view's rows open).
const char* const kConditionViews[] = {
    "mnuDtWiseDhuhaiRegister", "mnuPatherWiseDailyReport", "mnuJalaiRegister", "mnuJalaiStockReport",
    "mnuMitti_Transaction", "mnuDateWiseVehicleRound", "mnuDtWisePurchaseRegister", "mnuItemWisePurchaseRegister",
    "mnuPurchaseRegAllInOne", "mnuPathaiIssueRegisterComplete", "=frmViewPawaWiseBharaiandNikasi",
};
// clang-format on

int expected(const Figure& f, int list, int filled, int boxNow, bool* half = nullptr)
{
    if (half)
        *half = false;
    switch (f.kind) {
    case Figure::Twips:
        return f.n;
    case Figure::Box:
        return std::max(filled, boxNow);
    case Figure::ListLess:
        return list - f.n;
    case Figure::HalfBoxLess:
    case Figure::HalfBox:
        // Half a width of an odd count of twips: either whole twip beside it.
        if (half)
            *half = boxNow % 2 != 0;
        return boxNow / 2 - (f.kind == Figure::HalfBoxLess ? f.n : 0);
    case Figure::None:
        break;
    }
    return -1;
}

// The list dropped by F4 from its box, against its figures. A grid's list editor keeps the list
// as filled unless its cell is wider (a list is narrowed by no placing): `filled`, its list's
// width before the editor was placed (0 for another list).
QStringList dropAndCompare(
    Pikro* list, const Figure& width, const Figure& col0, const Figure& col1, int filled, int widest = -1)
{
    QStringList faults;
    const QString name = list->objectName();
    const int boxNow = list->widthTwips();
    if (widest >= 0 && boxNow > widest)
        faults << QStringLiteral("%1 box is %2 wide, more than %3").arg(name).arg(boxNow).arg(widest);
    key(Qt::Key_F4);
    if (!list->listIsOpen() || !list->grid()->isVisible())
        return faults << QStringLiteral("%1 list did not drop by F4").arg(name);
    const int wide = width.kind == Figure::Twips ? std::max(width.n, boxNow) : expected(width, 0, filled, boxNow);
    if (list->listWidth() != wide || list->grid()->width() != ui::twips::toPixels(wide))
        faults << QStringLiteral("%1 list drops %2 twips wide (%3 px), not %4")
                      .arg(name)
                      .arg(list->listWidth())
                      .arg(list->grid()->width())
                      .arg(wide);
    const auto check = [&](int c, const Figure& f) {
        bool half = false;
        const int w = expected(f, wide, filled, boxNow, &half);
        if (w < 0 || c >= list->cols())
            return;
        const int actual = list->colWidth(c);
        if (actual != w && !(half && actual == w + 1))
            faults << QStringLiteral("%1 column %2 is %3, not %4%5")
                          .arg(name)
                          .arg(c)
                          .arg(actual)
                          .arg(w)
                          .arg(half ? QStringLiteral(" (or %1)").arg(w + 1) : QString());
    };
    check(0, col0);
    check(1, col1);
    return faults;
}

}

class tst_LookupListWidths : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    QWidget* open(const QString& command) { return testsupport::openWindowByMenu(*main, command); }

    // A window no command opens, shown in the work area as the program shows a window by name.
    QWidget* openByName(const QString& name)
    {
        QWidget* w = ui::FormRegistry::open(name);
        if (!w)
            return nullptr;
        CommandRegistry::instance().host(w);
        w->show();
        w->activateWindow();
        ui::focusForm(w);
        settle();
        return w;
    }

    // A grid's editor entered: a click on its cell, Enter where the click left it closed.
    static void enterCell(FlexGrid* grid, int row, int col, const QString& list)
    {
        testsupport::clickCell(grid, row, col);
        settle();
        if (focusName() != list)
            key(Qt::Key_Return);
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 6, 10);
            cn().execute(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strNickName, chkThisVehicleisHired) "
                                        "VALUES ('HR55 X 99', 'Tractor', 0)"));
            // A brick in two chakkas, for the chakka-wise pick-up.
            cn().execute(QStringLiteral("INSERT OR IGNORE INTO UoM (strUoM) VALUES ('Nos')"));
            cn().execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory, "
                                        "numSaleRate, numSaleRatePerUnits, strUoM) VALUES ('Brick A', 'BA', 'Brik', "
                                        "5000, 1000, 'Nos')"));
            cn().execute(QStringLiteral("INSERT INTO FinishedItems_O_Bal (strItemName, strChakkaNo, numOpeningQty) "
                                        "VALUES ('Brick A', 'C1', 3000), ('Brick A', 'C2', 4000)"));
            // An entry in every list the sweep drops.
            cn().execute(
                QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                               "VALUES ('Lallu Ram', 'Lal', 'Sundry Debtors'), ('Gang Loaders', 'Gang', "
                               "'Agent Other Labour'), ('Ramu Driver', 'Ramu', 'Driver'), ('Bhola Agent', "
                               "'Bhola', 'Agent Pathers')"));
            cn().execute(QStringLiteral("INSERT INTO Ac_States (strState) VALUES ('Haryana')"));
            cn().execute(QStringLiteral("INSERT INTO Cities (strCity, strNickName) VALUES ('Ladwa', 'Ldw')"));
            cn().execute(QStringLiteral("INSERT INTO Village (strAreaName, strNickName) VALUES ('Babain', 'Bbn')"));
            cn().execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES "
                                        "('Shed 1', 'Jalai Stock')"));
            cn().execute(QStringLiteral("INSERT INTO Mitti_Location (strLocationName) VALUES ('Pit 1')"));
            // The sale bill offers its vehicle and driver boxes.
            SaveOption(QStringLiteral("chkShowVehicleNo"), QStringLiteral("1"));
            SaveOption(QStringLiteral("chkShowDriverName"), QStringLiteral("1"));
        }));
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }
    void cleanupTestCase() { testsupport::closeMainWindowAndCompany(main, dir, true); }

    void listsTakeTheirWidths_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(kCases)); ++i)
            QTest::newRow(kCases[i].tag) << i;
    }
    void listsTakeTheirWidths()
    {
        QFETCH(int, index);
        const ListCase& c = kCases[index];
        ui::TestScript script;
        QWidget* form = *c.command ? open(QLatin1String(c.command)) : openByName(QLatin1String(c.form));
        QVERIFY(form);
        auto* list = child<Pikro>(form, c.list);
        QVERIFY(list);
        if (c.prepare)
            c.prepare(form);
        const int filled = c.grid ? list->listWidth() : 0;
        if (c.grid) {
            auto* grid = child<FlexGrid>(form, c.grid);
            QVERIFY(grid && grid->isVisible());
            enterCell(grid, c.row, c.col, QLatin1String(c.list));
        } else {
            QVERIFY(list->isVisible());
            QTest::mouseClick(testsupport::boxOf(list), Qt::LeftButton);
            settle();
        }
        QCOMPARE(focusName(), QLatin1String(c.list));
        const QStringList faults = dropAndCompare(list, c.width, c.col0, c.col1, filled, c.widest);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // Each condition view's criteria list, the editor of its grid's Filter On column: 4000 twips
    // with its captions 1700 as filled, the captions widened to the list less 300 as the editor
    // shows over its cell (a cell no wider than the list).
    void criteriaListsTakeTheirWidths_data()
    {
        QTest::addColumn<QString>("command");
        for (const char* command : kConditionViews)
            QTest::newRow(command) << QString::fromLatin1(command);
    }
    void criteriaListsTakeTheirWidths()
    {
        QFETCH(QString, command);
        ui::TestScript script;
        QWidget* form = command.startsWith(QLatin1Char('=')) ? openByName(command.mid(1)) : open(command);
        QVERIFY(form);
        auto* grid = child<FlexGrid>(form, "fgCondition");
        auto* list = child<Pikro>(form, "strCriteria");
        QVERIFY(grid && list);
        // A view that opens without its filter shows it by its Filter button.
        if (!grid->isVisible()) {
            auto* filter = child<QPushButton>(form, "cmdFilter");
            QVERIFY(filter);
            click(filter);
        }
        QVERIFY(grid->isVisible());
        const int filled = list->listWidth();
        enterCell(grid, 1, 0, QStringLiteral("strCriteria"));
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        const QStringList faults = dropAndCompare(list, twips(4000), listLess(300), twips(0), filled);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The ledger posting setup, opened from the options by its button: its ledger editor as wide
    // as its cell, the names widened to the list less 300 as it shows.
    void postingSetupLedgerList()
    {
        ui::TestScript script;
        main->menuItem(QStringLiteral("mnuOptions"))->trigger();
        settle();
        QWidget* options = ui::FormRegistry::find(QStringLiteral("frmOptions"));
        QVERIFY(options && options->isVisible());
        // The accounts' page, which holds the button, chosen by its tab.
        auto* tabs = options->findChild<QTabBar*>();
        QVERIFY(tabs && tabs->count() > 1);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        settle();
        auto* button = child<QPushButton>(options, "cmdPostingSetup");
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        QWidget* form = ui::FormRegistry::find(QStringLiteral("frmLedgerPostingSetup"));
        QVERIFY(form && form->isVisible());
        // The clerk closes the options to work in the window they opened.
        options->close();
        settle();
        QVERIFY(QTest::qWaitForWindowActive(form->window()));
        auto* list = child<Pikro>(form, "strLedgerName");
        auto* grid = child<FlexGrid>(form, "fGrid");
        QVERIFY(list && grid);
        const int filled = list->listWidth();
        enterCell(grid, 1, 1, QStringLiteral("strLedgerName"));
        QCOMPARE(focusName(), QStringLiteral("strLedgerName"));
        const QStringList faults = dropAndCompare(list, box(), listLess(300), none, filled);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The chakka list of the sale's chakka-wise pick-up, which opens as the clerk moves on from a
    // brick line's item, laid out as the chakka editor takes the focus.
    void chakkaListTakesItsWidths()
    {
        blnUseChakka = true;
        const auto restore = qScopeGuard([] { blnUseChakka = false; });
        ui::TestScript script;
        QWidget* form = open(QStringLiteral("mnuSaleVoucher"));
        QVERIFY(form);
        enterCell(child<FlexGrid>(form, "fGrid_DSFOE"), 1, 1, QStringLiteral("strItemName_DSFOE"));
        QCOMPARE(focusName(), QStringLiteral("strItemName_DSFOE"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("BA"));
        settle();
        QStringList faults { QStringLiteral("no chakka list took the focus") };
        // The pick-up is modal: looked at from inside its own loop, then closed by Esc.
        QTimer::singleShot(0, this, [&faults] {
            QTRY_VERIFY(QApplication::activeModalWidget());
            QWidget* dialog = QApplication::activeModalWidget();
            QTRY_COMPARE(focusName(), QStringLiteral("strChakkaNo_DSFOE"));
            if (auto* list = dialog->findChild<Pikro*>(QStringLiteral("strChakkaNo_DSFOE")))
                faults = dropAndCompare(list, twips(4000), twips(1700), twips(1900), 0);
            for (int i = 0; i < 3 && QApplication::activeModalWidget() == dialog; ++i)
                key(Qt::Key_Escape);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TEJORA_TEST(tst_LookupListWidths)
#include "tst_lookupListWidths.moc"
