// The clerk's keys typed ahead of the program, from the command's key on, beside the same keys
// typed slowly: each entry form's road lands where the window's own steps put the focus, and
// what is stored is what the clerk typed, either way.

#include "accounts/frmAc_Voucher.h"
#include "accounts/frmDatesCommon.h"
#include "accounts/mdlAccount.h"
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
#include "tests/support/WindowManager.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>
#include <QPointer>
#include <QScopeGuard>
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

Q_DECLARE_METATYPE(QList<typedahead::Key>)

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
        // A program end asked for by an earlier test class leaves every new event loop quitting
        // at once, a real message box's too: the application's own loop, run once before this
        // class's main window is made, clears that.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCoreApplication::exec();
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

    // Every list editor of every grid the menus open, typed into at a clerk's pace (each key's
    // events handled before the next, as in a real window): a word its list lacks is taken back
    // without a word while it is typed, and refused once, for the whole word, at Enter; the cell's
    // box is then empty and keeps the focus.
    void listEditorsRefuseAtTheCommit()
    {
        // No list holds a word beginning so: the first letter is taken back already.
        const QString typed = QStringLiteral("Qzx Stock");
        const QString told = QStringLiteral("\"%1\" is not in the list. Type or choose one of its entries.").arg(typed);
        QStringList faults, swept, free, unopened;
        for (const QString& command : clerksteps::windowCommands()) {
            QPointer<QWidget> win;
            testsupport::withDialogsCancelled([&] {
                if (CommandRegistry::instance().run(command) == CommandRegistry::Result::Ran)
                    win = CommandRegistry::instance().lastOpened();
            });
            QList<QPointer<FlexGrid>> grids;
            for (FlexGrid* g : win ? win->findChildren<FlexGrid*>() : QList<FlexGrid*>())
                grids << g;
            for (const QPointer<FlexGrid>& g : grids) {
                if (!g || !clsGridInputs::of(g) || !g->isVisible() || clsGridInputs::of(g)->Locked())
                    continue;
                for (int c = g->fixedCols(); win && g && c < g->cols(); ++c) {
                    clsGridInputs* gi = clsGridInputs::of(g);
                    auto* list = gi ? qobject_cast<Pikro*>(gi->controlOf(c)) : nullptr;
                    if (!list)
                        continue;
                    const QString name = QStringLiteral("%1 %2 %3").arg(win->objectName(), g->objectName(),
                        g->textMatrix(0, c).trimmed());
                    if (!list->limitToList()) {
                        free << name;
                        continue;
                    }
                    // The cell reached as the clerk reaches it: the grid focused, Enter on the cell.
                    script->clearRecords();
                    g->setFocus(Qt::OtherFocusReason);
                    g->setRow(g->fixedRows());
                    g->setCol(c);
                    settle();
                    clerksteps::key(Qt::Key_Return);
                    if (!list->isVisible() || !list->isAncestorOf(QApplication::focusWidget())) {
                        unopened << name;
                        continue;
                    }
                    script->clearRecords();
                    for (QChar ch : typed) {
                        QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
                        settle();
                    }
                    const QStringList midWord = script->shownTexts();
                    clerksteps::key(Qt::Key_Return);
                    if (!win || !g)
                        break;
                    const QStringList atEnter = script->shownTexts();
                    swept << name;
                    if (!midWord.isEmpty())
                        faults << name + QStringLiteral(": told while typed: ") + midWord.join(QLatin1Char('|'));
                    // An upper-case list tells the word as its box shows the letters.
                    else if (atEnter.size() != 1 || atEnter.first().compare(told, Qt::CaseInsensitive) != 0)
                        faults << name + QStringLiteral(": at Enter: ") + atEnter.join(QLatin1Char('|'));
                    else if (!list->text().isEmpty() || !list->isAncestorOf(QApplication::focusWidget()))
                        faults << QStringLiteral("%1: after the refusal \"%2\", the focus on %3")
                                      .arg(name, list->text(), focusName());
                    if (g && !g->textMatrix(g->fixedRows(), c).isEmpty())
                        faults << name + QStringLiteral(": the cell took ") + g->textMatrix(g->fixedRows(), c);
                    clerksteps::key(Qt::Key_Escape);
                }
            }
            testsupport::withDialogsCancelled([&] { testsupport::closeOpenedWindows(main); });
        }
        qInfo().noquote() << swept.size() << "list editors swept," << free.size() << "free-text lists skipped ("
                          << free.join(QStringLiteral(", ")) << ")," << unopened.size() << "not opened by Enter ("
                          << unopened.join(QStringLiteral(", ")) << ")";
        QVERIFY2(swept.size() > 10, qPrintable(swept.join(QStringLiteral(", "))));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The day book's period, a start date outside the year typed and Preview pressed by its key:
    // the message shown for real and answered by Enter, the window manager gives the window back
    // and the box comes back with its text selected, so the date typed next replaces it.
    void refusedDateComesBackSelectedOnScreen_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("end"); // typed into the end date first, Preview pressed from there
        QTest::addColumn<bool>("byTab"); // Preview reached by Tab and pressed by Enter, not by Alt+E
        QTest::newRow("Alt+E from the start date") << "01-04-2025" << "" << false;
        QTest::newRow("Alt+E from the end date") << "01-04-2025" << "30-04-2026" << false;
        QTest::newRow("Tab to Preview, Enter") << "01-04-2025" << "30-04-2026" << true;
    }
    void refusedDateComesBackSelectedOnScreen()
    {
        QFETCH(QString, typed);
        QFETCH(QString, end);
        QFETCH(bool, byTab);
        const QString told = QStringLiteral("Invalid Start Date.\nDate must be between 01/04/2026 and 31/03/2027");
        if (!testsupport::onRealScreen())
            QSKIP("the window manager's activation after a real message box: the real-window pass runs it");
        script.reset(); // the boxes shown for real
        const auto restore = qScopeGuard([this] { script = std::make_unique<ui::TestScript>(); });
        auto* dlg = testsupport::openFormByMenu<frmDatesCommon>(
            *main, QStringLiteral("mnuDayBookGeneral"), QStringLiteral("frmDatesCommon"));
        QVERIFY(dlg && dlg->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(dlg->window(), testsupport::kWindowManagerMs));
        QTRY_VERIFY_WITH_TIMEOUT(dlg->isAncestorOf(QApplication::focusWidget()), testsupport::kWindowManagerMs);
        if (dlg->pikroPeriods->isAncestorOf(QApplication::focusWidget())) {
            clerksteps::type(QStringLiteral("Custom Dates"));
            clerksteps::key(Qt::Key_Return);
        }
        QVERIFY2(dlg->datStartDate->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
        QLineEdit* box = testsupport::boxOf(dlg->datStartDate);
        clerksteps::type(typed);
        if (!end.isEmpty()) {
            clerksteps::key(Qt::Key_Return);
            QVERIFY2(dlg->datEndDate->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
            clerksteps::type(end);
        }
        QStringList shown;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* message = qobject_cast<QMessageBox*>(testsupport::answerableModal());
            if (!message)
                return;
            shown << message->text();
            QTest::keyClick(message, Qt::Key_Return);
        });
        answer.start();
        if (byTab) {
            for (int i = 0; i < 12 && !dlg->cmdPreview->hasFocus(); ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(dlg->cmdPreview->hasFocus(), qPrintable(focusName()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_E, Qt::AltModifier);
        }
        QVERIFY(QTest::qWaitFor([&] { return !shown.isEmpty(); }, testsupport::kModalShownMs));
        answer.stop();
        QCOMPARE(shown, QStringList { told });
        // The box gone, the window manager hands the window its keyboard back.
        QVERIFY(QTest::qWaitForWindowActive(dlg->window(), testsupport::kWindowManagerMs));
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), testsupport::kWindowManagerMs);
        settle();
        QCOMPARE(box->selectedText(), typed);
        clerksteps::type(QStringLiteral("01-05-2026"));
        QCOMPARE(dlg->datStartDate->text(), QStringLiteral("01-05-2026"));
        dlg->close();
        settle();
    }

    // The day book's period refused from its Preview button (reached by Tab, pressed by Enter),
    // the message shown for real and answered by Enter: the window puts the clerk back in the
    // refused date before the window manager has given it the keyboard back, and the clerk's
    // next date, its first keys already typed then, replaces the refused one whenever the window
    // comes back. (Headless, nothing gives the window back: the test activates it.)
    void refusedDateTakesTheKeysTypedBeforeTheWindowComesBack_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end"); // typed after Enter in the start date, when given
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("told");
        QTest::addColumn<int>("ahead"); // characters of the next date typed before the window is back
        const QString year = QStringLiteral("\nDate must be between 01/04/2026 and 31/03/2027");
        for (int ahead : { 10, 4 }) {
            const char* way = ahead == 10 ? "the whole date" : "its first four keys";
            QTest::addRow("start outside the year, %s ahead", way)
                << "01-04-2025" << "" << "datStartDate" << "Invalid Start Date." + year << ahead;
            QTest::addRow("start outside the year after the end, %s ahead", way)
                << "01-04-2025" << "30-04-2026" << "datStartDate" << "Invalid Start Date." + year << ahead;
            QTest::addRow("end outside the year, %s ahead", way)
                << "01-04-2026" << "30-04-2027" << "datEndDate" << "Invalid End Date." + year << ahead;
        }
    }
    void refusedDateTakesTheKeysTypedBeforeTheWindowComesBack()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, refused);
        QFETCH(QString, told);
        QFETCH(int, ahead);
        const QString next = QStringLiteral("01-05-2026");
        script.reset(); // the boxes shown for real
        const auto restore = qScopeGuard([this] { script = std::make_unique<ui::TestScript>(); });
        auto* dlg = testsupport::openFormByMenu<frmDatesCommon>(
            *main, QStringLiteral("mnuDayBookGeneral"), QStringLiteral("frmDatesCommon"));
        QVERIFY(dlg && dlg->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(dlg->window(), testsupport::kWindowManagerMs));
        QTRY_VERIFY_WITH_TIMEOUT(dlg->isAncestorOf(QApplication::focusWidget()), testsupport::kWindowManagerMs);
        QVERIFY2(dlg->pikroPeriods->isAncestorOf(QApplication::focusWidget()), qPrintable(focusName()));
        clerksteps::type(QStringLiteral("Custom Dates"));
        clerksteps::key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        clerksteps::type(start);
        if (!end.isEmpty()) {
            clerksteps::key(Qt::Key_Return);
            QCOMPARE(focusName(), QStringLiteral("datEndDate"));
            clerksteps::type(end);
        }
        for (int i = 0; i < 12 && !dlg->cmdPreview->hasFocus(); ++i)
            clerksteps::key(Qt::Key_Tab);
        QVERIFY2(dlg->cmdPreview->hasFocus(), qPrintable(focusName()));
        QStringList shown;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* message = qobject_cast<QMessageBox*>(testsupport::answerableModal());
            if (!message)
                return;
            shown << message->text();
            QTest::keyClick(message, Qt::Key_Return);
        });
        answer.start();
        // Enter presses the focused button at once: when the key returns, the refusal has been
        // answered and the step is over. What the step posted is done; nothing of the window
        // system's is read, so the window still waits for its keyboard.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shown, QStringList { told });
        QVERIFY(!main->isActiveWindow());
        Nedo* box = dlg->findChild<Nedo*>(refused);
        QVERIFY(box);
        QCOMPARE(main->focusWidget(), testsupport::boxOf(box));
        typedahead::typeBeforeTheWindowComesBack(main->windowHandle(), next.left(ahead));
        if (!testsupport::onRealScreen())
            main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main, testsupport::kWindowManagerMs));
        QTRY_VERIFY_WITH_TIMEOUT(testsupport::boxOf(box)->hasFocus(), testsupport::kWindowManagerMs);
        settle();
        clerksteps::type(next.mid(ahead));
        QCOMPARE(box->text(), next);
        QCOMPARE(shown, QStringList { told });
        answer.stop();
        dlg->close();
        settle();
    }

    // Every date box of every window the menus open, refused as the clerk meets it: a date
    // outside the year typed in, the window's button (OK, Preview, Show or Save) reached by Tab
    // and pressed by Enter, the message shown for real and answered by Enter. Where the window
    // then puts the clerk in a date box (the refused one, or the filter's first box), the next
    // date, typed before the window manager has given the window the keyboard back, replaces
    // that box's text, and stands when the window comes back. Headless, nothing gives the window
    // back (the test activates it); on a real screen the window manager does, for a table of
    // windows of each kind.
    void everyRefusedDateTakesTheKeysTypedBeforeTheWindowComesBack()
    {
        const QString outside = QStringLiteral("01-04-2025");
        const QString next = QStringLiteral("01-05-2026");
        const QStringList captions { "&OK", "Pr&eview", "&Show", "&Save" };
        const QStringList onScreen { "mnuDayBookGeneral", "mnuSaleRegister", "mnuPLStatement", "mnuLgrActualEntries",
            "mnuBulkPayment", "mnuVoucher", "mnuKachiDhuhai" };
        QStringList faults, swept, elsewhere;
        int windows = 0, boxes = 0;
        for (const QString& command : clerksteps::windowCommands()) {
            if (testsupport::onRealScreen() && !onScreen.contains(command))
                continue;
            QPointer<QWidget> win;
            testsupport::withDialogsCancelled([&] {
                if (CommandRegistry::instance().run(command) == CommandRegistry::Result::Ran)
                    win = CommandRegistry::instance().lastOpened();
            });
            if (!win || !win->isVisible() || !QTest::qWaitForWindowActive(win->window(), testsupport::kWindowManagerMs)) {
                testsupport::withDialogsCancelled([&] { testsupport::closeOpenedWindows(main); });
                continue;
            }
            settle();
            if (auto* filter = win->findChild<QWidget*>(QStringLiteral("frameFilter")); filter && filter->isVisible())
                clerksteps::fillFilter(filter, QDate(2026, 4, 1), QDate(2026, 12, 16));
            const auto dates = [&win] {
                QList<QPointer<Nedo>> out;
                for (Nedo* n : win ? win->findChildren<Nedo*>() : QList<Nedo*>())
                    if (n->dataType() == Nedo::dtDate && n->isVisible() && n->isEnabled() && !n->locked())
                        out << n;
                return out;
            };
            if (!dates().isEmpty())
                ++windows;
            for (const QPointer<Nedo>& d : dates()) {
                if (!win || !d || !d->isVisible() || !d->isEnabled())
                    continue;
                const QString name = QStringLiteral("%1 %2").arg(win->objectName(), d->objectName());
                QLineEdit* box = testsupport::boxOf(d);
                script->clearRecords();
                for (int i = 0; i < 60 && win && QApplication::focusWidget() && QApplication::focusWidget() != box; ++i)
                    clerksteps::key(Qt::Key_Tab);
                QAbstractButton* commit = nullptr;
                for (QWidget* up = d->parentWidget(); win && up && !commit && up != win->parentWidget();
                     up = up->parentWidget())
                    for (QAbstractButton* b : up->findChildren<QAbstractButton*>())
                        if (!commit && b->isVisible() && b->isEnabled() && captions.contains(b->text()))
                            commit = b;
                if (!win || QApplication::focusWidget() != box || !script->shownTexts().isEmpty() || !commit)
                    continue;
                ++boxes;
                QList<std::pair<QPointer<Nedo>, QString>> kept;
                for (const QPointer<Nedo>& n : dates())
                    kept.append({ n, n->text() });
                clerksteps::type(outside);
                // The button reached by Tab and pressed by Enter, keys whose steps end before the
                // key returns: what they posted is done, nothing of the window system's is read.
                QStringList shown;
                QTimer answer;
                answer.setInterval(20);
                connect(&answer, &QTimer::timeout, this, [&] {
                    QWidget* modal = testsupport::answerableModal();
                    if (auto* message = qobject_cast<QMessageBox*>(modal)) {
                        shown << message->text().replace(u'\n', u' ');
                        QTest::keyClick(message, Qt::Key_Return);
                    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                        shown << QStringLiteral("(%1)").arg(dialog->windowTitle());
                        dialog->reject();
                    }
                });
                script.reset();
                answer.start();
                for (int i = 0; i < 60 && win && shown.isEmpty() && QApplication::focusWidget() != commit; ++i) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    QCoreApplication::sendPostedEvents();
                }
                if (win && shown.isEmpty() && QApplication::focusWidget() == commit) {
                    QTest::keyClick(commit, Qt::Key_Return);
                    QCoreApplication::sendPostedEvents();
                }
                answer.stop();
                QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : main->focusWidget();
                Nedo* target = nullptr;
                for (const QPointer<Nedo>& n : dates())
                    if (to && to == testsupport::boxOf(n))
                        target = n;
                const QString told = name + QStringLiteral(": ") + shown.join(QLatin1Char('|'));
                if (!win || shown.isEmpty() || shown.first().startsWith(u'(') || !target) {
                    if (!shown.isEmpty())
                        elsewhere << told + QStringLiteral(" -> ")
                                + (to && to->parentWidget() ? to->parentWidget()->objectName() : QStringLiteral("nothing"));
                } else {
                    swept << told + QStringLiteral(" -> ") + target->objectName();
                    if (main->isActiveWindow())
                        faults << told + QStringLiteral(": the window had the keyboard back at once");
                    typedahead::typeBeforeTheWindowComesBack(main->windowHandle(), next);
                    const QString before = target->text();
                    if (!testsupport::onRealScreen())
                        main->activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(main, testsupport::kWindowManagerMs));
                    settle();
                    if (before != next || target->text() != next)
                        faults << QStringLiteral("%1: %2 took %3, %4 once the window was back")
                                      .arg(told, target->objectName(), before, target->text());
                }
                script = std::make_unique<ui::TestScript>();
                if (!main->isActiveWindow()) {
                    main->activateWindow();
                    QVERIFY(QTest::qWaitForWindowActive(main, testsupport::kWindowManagerMs));
                }
                testsupport::withDialogsCancelled([&] {
                    for (const auto& [n, text] : kept)
                        if (n && n->text() != text)
                            n->setText(text);
                });
                script->clearRecords();
            }
            testsupport::withDialogsCancelled([&] { testsupport::closeOpenedWindows(main); });
        }
        qInfo().noquote() << windows << "windows with date boxes," << boxes << "date boxes given a date outside the year and their"
                          << "window's button;" << swept.size() << "refusals put the clerk in a date box:\n"
                          << swept.join(QLatin1Char('\n')) << "\n" << elsewhere.size()
                          << "messages left him elsewhere:\n" << elsewhere.join(QLatin1Char('\n'));
        for (const QString& fault : faults)
            qWarning().noquote() << fault;
        QVERIFY2(swept.size() >= (testsupport::onRealScreen() ? 5 : 50), qPrintable(swept.join(QLatin1Char('\n'))));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 of %2 boxes").arg(faults.size()).arg(swept.size())));
    }

    void entryRoadStoresWhatWasTyped_data()
    {
        QTest::addColumn<bool>("ahead");
        QTest::addColumn<QList<Key>>("road");
        QTest::addColumn<QString>("stored"); // a query of what the road saved, one text a row
        QTest::addColumn<QStringList>("rows");
        const QList<std::pair<QString, bool>> ways { { QStringLiteral("slowly"), false },
            { QStringLiteral("ahead"), true } };
        for (const auto& [way, ahead] : ways) {
            // F5, the type, the date kept; a line Dr Sohan Lal 100, the side Cr proposed for the
            // next, Cash with the balancing 100 proposed, the narration (proper-cased), Alt+S.
            QTest::addRow("general voucher, typed %s", qPrintable(way))
                << ahead
                << QList<Key> { press(Qt::Key_F5), text("Journal"), enter(), enter(), enter(), text("Sohan"), enter(),
                       text("100"), enter(), enter(), text("Cash"), enter(), enter(), text("goods paid"), enter(),
                       press(Qt::Key_S, Qt::AltModifier) }
                << QStringLiteral("SELECT m.strVoucherTypeID || '|' || m.strNaration || '|' || m.strVoucherDisplay "
                                  "|| '|' || e.strDrSideLgrID || ' ' || printf('%.2f', e.numDrAmount) || ' / ' || "
                                  "e.strCrSideLgrID || ' ' || printf('%.2f', e.numCrAmount) FROM Ac_VoucherMaster m "
                                  "JOIN Ac_Entries_Ac e ON e.numVoucherID = m.numVoucherID")
                << QStringList { "Journal|Goods Paid|Dr,Cr|Sohan Lal 100.00 / Cash 100.00" };
            // F7, the date kept, the party, 500, no discount, Cash, the narration, Alt+S.
            QTest::addRow("cash receipt, typed %s", qPrintable(way))
                << ahead
                << QList<Key> { press(Qt::Key_F7), enter(), text("Sohan"), enter(), text("500"), enter(), enter(),
                       text("Cash"), enter(), text("Advance"), enter(), press(Qt::Key_S, Qt::AltModifier) }
                << QStringLiteral("SELECT strCrSideLgrID || ' to ' || strDrSideLgrID || ' ' || printf('%.2f', "
                                  "numAmount) || ' less ' || printf('%.2f', numDiscount) || ' ' || strNaration FROM "
                                  "Ac_Receipts")
                << QStringList { "Sohan Lal to Cash 500.00 less 0.00 Advance" };
            // F8: the party paid first, then the cash it is paid from.
            QTest::addRow("cash payment, typed %s", qPrintable(way))
                << ahead
                << QList<Key> { press(Qt::Key_F8), enter(), text("Rent"), enter(), text("250"), enter(), enter(),
                       text("Cash"), enter(), text("December"), enter(), press(Qt::Key_S, Qt::AltModifier) }
                << QStringLiteral("SELECT strDrSideLgrID || ' from ' || strCrSideLgrID || ' ' || printf('%.2f', "
                                  "numAmount) || ' ' || strNaration FROM Ac_Payments")
                << QStringList { "Rent from Cash 250.00 December" };
        }
    }
    // Each entry form's road from its command's key to its save, typed slowly and typed ahead:
    // the same rows are stored either way, nothing is said, and the window is ready for the next.
    void entryRoadStoresWhatWasTyped()
    {
        QFETCH(bool, ahead);
        QFETCH(QList<Key>, road);
        QFETCH(QString, stored);
        QFETCH(QStringList, rows);
        const auto clear = qScopeGuard([] {
            for (const char* table : { "Ac_VoucherMaster", "Ac_Receipts", "Ac_Payments" })
                store().execute(QStringLiteral("DELETE FROM ") + QLatin1String(table));
            CreateBuffers(QStringLiteral("All"));
        });
        QVERIFY(typeRoad(ahead, road));
        QCOMPARE(script->shownTexts(), QStringList());
        QCOMPARE(column(stored), rows);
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
