// The clerk's keys typed ahead of the program, from the command's key on, beside the same keys
// typed slowly: each entry form's road lands where the window's own steps put the focus, and
// what is stored is what the clerk typed, either way.

#include "accounts/frmAc_Voucher.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/clerk/TypedAhead.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace typedahead;
using clerksteps::focusName;
using testsupport::settle;

db::Connection& store() { return objADO->CmnConection(); }

QStringList column(const QString& sql)
{
    QStringList out;
    for (const QVariantList& row : store().rows(sql))
        out << row.value(0).toString();
    return out;
}

}

class tst_clerkTypedAhead : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // The road typed the way the row asks: queued ahead, or slowly.
    static bool typeRoad(bool ahead, const QList<Key>& road) { return ahead ? typeAhead(road) : typeSlowly(road); }

    static void addWays()
    {
        QTest::addColumn<bool>("ahead");
        QTest::newRow("typed slowly") << false;
        QTest::newRow("typed ahead") << true;
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        dir = testsupport::openCompanyWithEveryRight(QDate(2026, 4, 1));
        datWorkingDate = QDate(2026, 12, 16);
        const char* ledgers[][3] = { { "Cash", "Cash in Hand", "" }, { "Sohan Lal", "Sundry Creditors", "" },
            { "Rent", "Indirect Expenses", "" } };
        for (const auto& l : ledgers)
            store().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                        "numOpeningBalance, strDrCr, datDate, strNickName) VALUES (?, ?, 0, 'Dr', "
                                        "'2026-04-01', ?)"),
                { QString::fromLatin1(l[0]), QString::fromLatin1(l[1]), QString::fromLatin1(l[2]) });
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main, clerksteps::screenSize()));
        QVERIFY(main->OpenNeccessaryAccounts());
        settle();
        script = std::make_unique<ui::TestScript>();
    }

    void cleanupTestCase()
    {
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }

    void init()
    {
        testsupport::logInWithEveryRight();
        // The keys start where the clerk starts: the main window active, its work area focused.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main));
        settle();
    }

    void cleanup()
    {
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
    }

    // Every grid of every window the menus open: a column the clerk types into is no heading
    // column, and the headings are the one fixed row the windows draw. A fixed column an editor
    // is bound to loses its current cell to the first resize, and the editor's Enter moves on
    // from the column after it.
    void noTypedColumnIsAHeading()
    {
        QStringList faults;
        int grids = 0, editable = 0, windows = 0;
        for (const QString& command : clerksteps::windowCommands()) {
            QPointer<QWidget> win;
            testsupport::withDialogsCancelled([&] {
                if (CommandRegistry::instance().run(command) == CommandRegistry::Result::Ran)
                    win = CommandRegistry::instance().lastOpened();
            });
            if (!win) {
                testsupport::closeOpenedWindows(main);
                continue;
            }
            ++windows;
            for (FlexGrid* g : win->findChildren<FlexGrid*>()) {
                if (qobject_cast<Pikro*>(g->parentWidget()))
                    continue; // a list's own rows
                ++grids;
                // The general voucher's lines have editors of the window's own: side, ledger and
                // the two amounts.
                QList<int> typed;
                if (const clsGridInputs* gi = clsGridInputs::of(g)) {
                    for (int c = 0; c < g->cols(); ++c)
                        if (gi->controlOf(c))
                            typed << c;
                } else if (auto* voucher = qobject_cast<frmAc_Voucher*>(win.data()); voucher && g == voucher->fGrid) {
                    typed = { 0, 1, 3, 4 };
                }
                if (typed.isEmpty())
                    continue;
                ++editable;
                const QString name = QStringLiteral("%1 %2").arg(win->objectName(), g->objectName());
                if (g->fixedRows() != 1)
                    faults << QStringLiteral("%1: %2 fixed rows").arg(name).arg(g->fixedRows());
                for (int c : typed)
                    if (c < g->fixedCols())
                        faults << QStringLiteral("%1: column %2 (%3) typed but fixed")
                                      .arg(name)
                                      .arg(c)
                                      .arg(g->textMatrix(0, c));
            }
            testsupport::closeOpenedWindows(main);
        }
        qInfo("%d windows, %d grids, %d with typed columns", windows, grids, editable);
        QVERIFY2(editable > 20, qPrintable(QString::number(editable)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void voucherFirstLineTypedAhead_data() { addWays(); }
    // F5, the type, the date kept, the proposed Dr, "Sohan" and Enter: the line reads Dr | Sohan
    // Lal with the focus in its amount, however fast the keys came while the window opened.
    void voucherFirstLineTypedAhead()
    {
        QFETCH(bool, ahead);
        QVERIFY(typeRoad(ahead,
            { press(Qt::Key_F5), text("Journal"), enter(), enter(), enter(), text("Sohan"), enter() }));
        auto* form = qobject_cast<frmAc_Voucher*>(ui::FormRegistry::find(QStringLiteral("frmAc_Voucher")));
        QVERIFY(form);
        QCOMPARE(form->strVoucherTypeID->text(), QStringLiteral("Journal"));
        QCOMPARE(form->fGrid->textMatrix(1, 0), QStringLiteral("Dr"));
        QCOMPARE(form->fGrid->textMatrix(1, 1), QStringLiteral("Sohan Lal"));
        QCOMPARE(focusName(), QStringLiteral("nedoAmount"));
        QCOMPARE(script->shownTexts(), QStringList());
    }
};

TEJORA_TEST(tst_clerkTypedAhead)

#include "tst_clerkTypedAhead.moc"
