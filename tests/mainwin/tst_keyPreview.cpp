// The keys a window takes before its controls (key preview), sent where the focus is, in every
// window of the shared frames the menus open: each report view, loaded, takes Ctrl+F and Esc
// from its grid; each entry form takes Esc (and a master Ctrl+F) from every control of it; the
// list window of each master takes Ctrl+F and Esc from its grid and its other controls. Enter on
// a focused command button moves on where the window's keys move on with Enter, and presses the
// button where they leave Enter to it (the report views and the list window among them). Every
// report view, opened by its command, also shows its status-bar hints, its buttons' captions and
// tips, leaves Ctrl+P and Ctrl+F2 alone, runs Auto Refresh with the filter dialog up as its
// frame's table says, and tells a print without a printer, its common report closing its table
// with the rule the table gives it.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DatesTable.h"
#include "core/DayEntryForm.h"
#include "core/MasterEntryForm.h"
#include "core/ReportView.h"
#include "core/WindowTable.h"
#include "core/clsADO.h"
#include "core/frmViewLists.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printers.h"
#include "platform/report/ReportLine.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"
#include "tests/support/WindowManager.h"

#include <functional>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

using testsupport::settle;

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

using clerksteps::focusName;

// A key where the focus is, as the clerk types it.
void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    if (QWidget* target = QApplication::focusWidget())
        QTest::keyClick(target, k, mods);
    settle();
}

using clerksteps::windowCommands;

// The commands that open a window, those whose window only their command names included.
QStringList everyWindowCommand()
{
    CommandRegistry& reg = CommandRegistry::instance();
    QStringList commands = windowCommands();
    for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
        const QString name = QString::fromLatin1(r.name);
        if (r.kind == 'I' && !commands.contains(name) && reg.isBuilt(name) && reg.factory(name))
            commands << name;
    }
    return commands;
}

// Windows whose own keys leave Enter to a focused command button, which it then presses as the
// platform does, each with the reason; every other window a command opens moves on from its
// buttons as from its boxes.
const QHash<QString, const char*> kEnterPressesTheButton = {
    { QStringLiteral("frmAc_Voucher"), "its keys are Esc and Ctrl+F; its boxes move on themselves" },
    { QStringLiteral("frmKachiDhuhaiMethod2"), "its keys are Esc alone" },
    { QStringLiteral("frmJalaiVoucherNew"), "its keys are Esc alone" },
    { QStringLiteral("frmHourlyBasisVehicleTransaction"), "its keys are Esc alone" },
    { QStringLiteral("frmBulkPayments"), "its keys are Esc alone" },
    { QStringLiteral("frmUserDetail"), "no keys of its own" },
    { QStringLiteral("frmManageCustomMenu"), "no keys of its own" },
    { QStringLiteral("frmCalculator"), "keys of its grid alone" },
    { QStringLiteral("frmListOfStates"), "keys of its grid's editor alone" },
    { QStringLiteral("frmApplyNewPathaiRates"), "no keys of its own" },
    { QStringLiteral("frmApplyNewDuhaiRates"), "Enter of its voucher box alone" },
    { QStringLiteral("frmOpeningBharai"), "no keys of its own" },
    { QStringLiteral("frmDatesCommon"), "no keys of its own" },
    { QStringLiteral("frmViewApproxCoalStock"), "no keys of its own" },
    { QStringLiteral("frmLedgerPostingSetup"), "no keys of its own" },
};

// The button that closes a window.
QPushButton* closeButtonOf(QWidget* win)
{
    for (const char* name : { "cmdReturn", "cmdClose", "cmdCancel" })
        if (auto* b = win->findChild<QPushButton*>(QLatin1String(name)); b && b->isVisible() && b->isEnabled())
            return b;
    return nullptr;
}

// The controls of a window the focus stops at, in tab order.
QList<QWidget*> focusStops(QWidget* form)
{
    QList<QWidget*> stops;
    for (QWidget* n = form->nextInFocusChain(); n && n != form; n = n->nextInFocusChain())
        if (form->isAncestorOf(n) && n->isVisible() && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus)
            && !stops.contains(n))
            stops << n;
    return stops;
}

// The list the focus is in when its drop-down is open.
Pikro* openListAtFocus()
{
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto* list = qobject_cast<Pikro*>(w))
            return list->listIsOpen() ? list : nullptr;
    return nullptr;
}

// The season company with its dates table, the owner logged in, the real main window shown: one
// set-up per class.
struct KeysCompany {
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<mdiMain> main;

    bool open()
    {
        testsupport::startOnFreshCompany(home, dir, testsupport::SeasonFixture::seasonStart());
        datWorkingDate = QDate(2024, 6, 20);
        testsupport::SeasonFixture::build();
        // The location-wise raw stock views list stock places alone: one moulding ground is made one.
        objADO->CmnConection().execute(
            QStringLiteral("UPDATE LocationMaster SET strLocationFor = 'Stock' WHERE strLocationName = 'Field North'"));
        // The month lists of the month-wise views are the months of the year's dates.
        RefillDatesTable(objADO->CmnConection(), datFinYearStart, datFinYearEnd);
        testsupport::logInWithEveryRight();
        main = std::make_unique<mdiMain>();
        return testsupport::showMainWindow(*main);
    }

    void close()
    {
        testsupport::unloadForms();
        main.reset();
        testsupport::closeFreshCompany();
        dir.reset();
        home.reset();
    }

    // The window a menu item puts in front; a dialog it asks with first is cancelled.
    QWidget* openByMenu(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (!item)
            return nullptr;
        testsupport::withDialogsCancelled([item] { item->trigger(); });
        QWidget* win = clerksteps::windowInFront(*main);
        // On a real screen the window manager activates the window (or the main window again,
        // after a dialog closed) a little later: the keys reach it only then. The callers say
        // what they find when it never comes.
        if (win && win->isVisible())
            (void)QTest::qWaitForWindowActive(win, testsupport::kWindowManagerMs);
        return win;
    }
};

// A script that answers the close question with No and counts it.
struct CloseQuestion {
    ui::TestScript script;
    int asked = 0;

    // exact: the report views' words; else any question whether to close (an entry form's own
    // words, "Do you want to close this form?" or the general voucher's "… Close Voucher Screen?").
    explicit CloseQuestion(bool exact = true)
    {
        script.setBoxResponder([this, exact](const ui::TestScript::Box& box) {
            const bool closing = exact ? box.text == QLatin1String("Do you want to Close this form?")
                                       : box.buttons == vbYesNo && box.text.startsWith(QLatin1String("Do you want to "))
                    && box.text.contains(QLatin1String("close"), Qt::CaseInsensitive);
            if (!closing)
                return 0;
            ++asked;
            return int(vbNo);
        });
    }
};

// Ctrl+F, Ctrl+F, Ctrl+F, Esc, Esc from where the focus is in a window with a find frame: the
// find frame shown, hidden, shown, hidden, then the close question, answered No: the window stays.
// Empty when so; else what was seen after each key.
QString findAndEscapeFaults(QWidget* win, QWidget* frameFind, CloseQuestion& question)
{
    const QPointer<QWidget> alive(win);
    QStringList seen;
    bool right = true;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        bool findShown;
        int asked;
    } steps[] = {
        { Qt::Key_F, Qt::ControlModifier, true, 0 },
        { Qt::Key_F, Qt::ControlModifier, false, 0 },
        { Qt::Key_F, Qt::ControlModifier, true, 0 },
        { Qt::Key_Escape, Qt::NoModifier, false, 0 },
        { Qt::Key_Escape, Qt::NoModifier, false, 1 },
    };
    for (const auto& step : steps) {
        const QString from = focusName();
        key(step.key, step.mods);
        if (!alive) {
            seen << QStringLiteral("closed");
            return seen.join(QStringLiteral("; "));
        }
        const bool ok = frameFind->isVisible() == step.findShown && question.asked == step.asked && win->isVisible();
        right = right && ok;
        seen << QStringLiteral("%1%2 from %3: find %4, asked %5")
                    .arg(step.mods ? QStringLiteral("Ctrl+") : QString(),
                        step.key == Qt::Key_F ? QStringLiteral("F") : QStringLiteral("Esc"), from)
                    .arg(frameFind->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                    .arg(question.asked);
    }
    return right ? QString() : seen.join(QStringLiteral("; "));
}

// Enter on a window's focused Return button presses it: the window closes, asking nothing. Empty
// when so.
QString enterOnReturnFaults(QWidget* win, QPushButton* ret, const CloseQuestion& question)
{
    if (!ret || !ret->isVisible() || !ret->isEnabled())
        return QStringLiteral("no Return to press");
    const QPointer<QWidget> alive(win);
    const int asked = question.asked;
    ret->setFocus(Qt::TabFocusReason);
    settle();
    key(Qt::Key_Return);
    if (alive && alive->isVisible())
        return QStringLiteral("Enter on Return left the window open, the focus on ") + focusName();
    if (question.asked != asked)
        return QStringLiteral("Enter on Return asked to close");
    return {};
}
}

class tst_ReportViewKeys : public QObject {
    Q_OBJECT

    KeysCompany company;

    // The view loaded by the OK of its filter, the dates as they default; a name or a number the
    // filter asks for is its list's first entry, a chakka 1.
    static void load(ReportView* view)
    {
        if (!view->frameFilter->isVisible() || !view->cmdOK || !view->cmdOK->isVisible())
            return;
        // A view that opens on no period is given the financial year.
        clerksteps::fillFilter(view->frameFilter, datFinYearStart, datFinYearEnd);
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        settle();
    }

    // A mouse event as the window system sends it, at a point of `w`.
    static void mouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
        settle();
    }

    // From the loaded grid: Ctrl+F opens the find dialog on no column, and a column chosen by
    // key after another empties the text typed for the first; the dialog's caption strip drags
    // it past the window's right edge; the window made narrower than its button row leaves both
    // dialogs where they stand, keeps the buttons on one line from 50 twips with 10 between them
    // (those past the edge cut off) and the grid at Return's height + 10. The window takes its
    // size back and the find dialog is closed again. "" when all is right.
    static QString findDialogAndRowFaults(ReportView* view)
    {
        const auto px = [](int twips) { return ui::twips::toPixels(twips); };
        QStringList faults;
        key(Qt::Key_F, Qt::ControlModifier);
        if (!view->frameFind->isVisible() || focusName() != QLatin1String("lstFind"))
            return QStringLiteral("Ctrl+F: find %1, focus on %2")
                .arg(view->frameFind->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"), focusName());
        if (view->lstFind->currentIndex() != -1)
            faults << QStringLiteral("find opens on column \"%1\"").arg(view->lstFind->currentText());
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        settle();
        key(Qt::Key_Down);
        if (view->lstFind->currentIndex() != 1 || !view->txtFind->text().isEmpty())
            faults << QStringLiteral("column %1 chosen after \"x\" typed: find text \"%2\"")
                          .arg(view->lstFind->currentIndex())
                          .arg(view->txtFind->text());

        auto* strip = view->findChild<QLabel*>(QStringLiteral("lblDialogFind(5)"));
        if (!strip)
            return QStringLiteral("the find dialog has no caption strip");
        const QPoint start = view->frameFind->pos();
        const QPoint grab(strip->width() / 2, strip->height() / 2);
        const QPoint by(view->width() - start.x() - px(300), px(450));
        mouse(strip, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton);
        mouse(strip, QEvent::MouseMove, grab + by, Qt::NoButton, Qt::LeftButton);
        mouse(strip, QEvent::MouseButtonRelease, grab + by, Qt::LeftButton, Qt::NoButton);
        if (view->frameFind->pos() != start + by)
            faults << QStringLiteral("find dragged by %1,%2 from %3,%4 stands at %5,%6")
                          .arg(by.x())
                          .arg(by.y())
                          .arg(start.x())
                          .arg(start.y())
                          .arg(view->frameFind->x())
                          .arg(view->frameFind->y());

        auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget());
        if (!sub || !view->cmdReturn) {
            faults << QStringLiteral("no work-area frame or no Return");
            return faults.join(QStringLiteral("; "));
        }
        if (sub->isMaximized())
            sub->showNormal();
        const QSize was = sub->size();
        const QPoint findAt = view->frameFind->pos(), filterAt = view->frameFilter->pos();
        // Return's left edge becomes the window's right one: Return is cut off.
        sub->resize(sub->width() - (view->width() - view->cmdReturn->x()), sub->height() - px(300));
        settle();
        if (view->frameFind->pos() != findAt || view->frameFilter->pos() != filterAt)
            faults << QStringLiteral("a resize moves the find dialog to %1,%2 and the filter to %3,%4")
                          .arg(view->frameFind->x())
                          .arg(view->frameFind->y())
                          .arg(view->frameFilter->x())
                          .arg(view->frameFilter->y());
        int left = px(50);
        for (QPushButton* b : view->buttonRow()) {
            if (b->pos() != QPoint(left, 0))
                faults
                    << QStringLiteral("%1 at %2,%3, not %4,0").arg(b->objectName()).arg(b->x()).arg(b->y()).arg(left);
            left = b->x() + b->width() + px(10);
        }
        if (view->fGrid->y() != view->cmdReturn->height() + px(10))
            faults << QStringLiteral("the grid's top at %1 under a row %2 high")
                          .arg(view->fGrid->y())
                          .arg(view->cmdReturn->height());
        sub->resize(was);
        settle();
        key(Qt::Key_F, Qt::ControlModifier);
        if (view->frameFind->isVisible())
            faults << QStringLiteral("Ctrl+F from %1 leaves the find dialog up").arg(focusName());
        return faults.join(QStringLiteral("; "));
    }

    // The keys from where the load left the focus, which is the grid; "" when all is right.
    static QString sweep(ReportView* view, CloseQuestion& question)
    {
        load(view);
        QStringList faults;
        if (QApplication::focusWidget() != view->fGrid)
            faults << QStringLiteral("loaded with the focus on ") + focusName();
        if (const QString f = findDialogAndRowFaults(view); !f.isEmpty())
            faults << f;
        if (const QString keys = findAndEscapeFaults(view, view->frameFind, question); !keys.isEmpty())
            faults << keys;
        else if (const QString keys = filterEscapeFaults(view, question); !keys.isEmpty())
            faults << keys;
        else if (const QString keys = enterOnReturnFaults(view, view->cmdReturn, question); !keys.isEmpty())
            faults << keys;
        return faults.join(QStringLiteral("; "));
    }

    // The filter shown again: from its first box Esc hides it, asking nothing; a name list opened
    // there first takes the first Esc itself and closes, the filter staying up.
    static QString filterEscapeFaults(ReportView* view, const CloseQuestion& question)
    {
        if (!view->cmdFilter || !view->cmdFilter->isVisible())
            return {};
        QTest::mouseClick(view->cmdFilter, Qt::LeftButton);
        settle();
        if (!view->frameFilter->isVisible())
            return QStringLiteral("Filter shows no filter");
        const int asked = question.asked;
        const QString from = focusName();
        Pikro* list = nullptr;
        for (QWidget* w = QApplication::focusWidget(); w && w != view && !list; w = w->parentWidget())
            list = qobject_cast<Pikro*>(w);
        if (list && list->rows() > 0) {
            key(Qt::Key_F4);
            if (!list->listIsOpen())
                return QStringLiteral("F4 opens no list in ") + from;
            key(Qt::Key_Escape);
            if (list->listIsOpen() || !view->frameFilter->isVisible() || question.asked != asked)
                return QStringLiteral("Esc on the open list of %1: list %2, filter %3, asked %4")
                    .arg(from)
                    .arg(list->listIsOpen() ? QStringLiteral("open") : QStringLiteral("closed"))
                    .arg(view->frameFilter->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                    .arg(question.asked - asked);
        }
        key(Qt::Key_Escape);
        if (view->frameFilter->isVisible() || question.asked != asked || !view->isVisible())
            return QStringLiteral("Esc from the filter's %1: filter %2, asked %3")
                .arg(from, view->frameFilter->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"))
                .arg(question.asked - asked);
        return {};
    }

private slots:
    void initTestCase()
    {
        QVERIFY(guardedApplication);
        try {
            QVERIFY(company.open());
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
    }

    void cleanupTestCase() { company.close(); }

    // Each view a menu item opens, loaded: Ctrl+F shows the find frame, Ctrl+F hides it, Ctrl+F
    // shows it again and Esc hides it; the next Esc asks to close the view, and No keeps it.
    void findAndEscapeFromTheLoadedGrid()
    {
        QStringList faults, swept;
        for (const QString& command : windowCommands()) {
            CloseQuestion question;
            auto* view = qobject_cast<ReportView*>(company.openByMenu(command));
            if (!view) {
                testsupport::unloadForms(true);
                continue;
            }
            // Return closes the view within the sweep: its name is read before.
            const QString name = view->objectName();
            swept << name;
            if (const QString f = sweep(view, question); !f.isEmpty())
                faults << QStringLiteral("%1 (%2): %3").arg(command, name, f);
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "views by their menu items:" << swept.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 80);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // "&Highlighted" pressed in each loaded view a menu item opens, nothing marked: not a word,
    // the button reads "All (&H)", and of the unmarked rows only the one the grid cannot lose is
    // left (rows the view itself made bold, totals say, count as marked and stay).
    void highlightedWithNothingMarkedInEveryView()
    {
        QStringList faults, swept;
        for (const QString& command : windowCommands()) {
            ui::TestScript script;
            auto* view = qobject_cast<ReportView*>(company.openByMenu(command));
            if (!view || !view->cmdShowSelected || !view->cmdShowSelected->isVisible()) {
                testsupport::unloadForms(true);
                continue;
            }
            load(view);
            script.clearRecords();
            if (view->cmdShowSelected->text() != QLatin1String("&Highlighted")) {
                faults << QStringLiteral("%1: the loaded view's button reads %2")
                              .arg(command, view->cmdShowSelected->text());
                testsupport::unloadForms(true);
                continue;
            }
            QTest::mouseClick(view->cmdShowSelected, Qt::LeftButton);
            settle();
            FlexGrid* g = view->fGrid;
            int unmarked = 0;
            for (int r = g->fixedRows(); r < g->rows(); ++r)
                unmarked += view->rowMarked(r) ? 0 : 1;
            if (!script.shownTexts().isEmpty() || view->cmdShowSelected->text() != QLatin1String("All (&H)")
                || unmarked > 1)
                faults << QStringLiteral("%1 (%2): said \"%3\", reads %4, %5 unmarked rows left")
                              .arg(command, view->objectName(), script.shownTexts().join(QLatin1Char('|')),
                                  view->cmdShowSelected->text())
                              .arg(unmarked);
            swept << view->objectName();
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "views with the button:" << swept.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 10);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Clear Bookmarks in each loaded view a menu item opens: a colour painted straight on the
    // grid's cells, as a view paints its own rows, goes from every data cell; a view that keeps
    // its back colours loses the text colour alone. With the cursor on the first data cell its
    // moves there and back change no cell, so no row wears the current-row band afterwards.
    void clearBookmarksTakesEveryPaintAway()
    {
        constexpr quint32 odd = 0x123456;
        QStringList faults, swept;
        for (const QString& command : windowCommands()) {
            ui::TestScript script;
            auto* view = qobject_cast<ReportView*>(company.openByMenu(command));
            if (view)
                load(view);
            if (!view || !view->cmdClearBookmarks || !view->cmdClearBookmarks->isVisible()
                || view->fGrid->rows() <= view->fGrid->fixedRows()) {
                testsupport::unloadForms(true);
                continue;
            }
            FlexGrid* g = view->fGrid;
            const auto withCellHandlerOff = [&](const std::function<void()>& work) {
                const bool was = view->blnEnterCellOn;
                view->blnEnterCellOn = false;
                const int r = g->row(), c = g->col();
                work();
                g->setRow(r);
                g->setCol(c);
                view->blnEnterCellOn = was;
            };
            {
                const bool was = view->blnEnterCellOn;
                view->blnEnterCellOn = false;
                g->setRow(g->fixedRows());
                g->setCol(0);
                view->blnEnterCellOn = was;
            }
            withCellHandlerOff([&] {
                g->setFillStyle(FlexGrid::FillRepeat);
                g->setRow(g->fixedRows());
                g->setCol(0);
                g->setRowSel(g->rows() - 1);
                g->setColSel(g->cols() - 1);
                g->setCellBackColor(odd);
                g->setCellForeColor(odd);
            });
            QTest::mouseClick(view->cmdClearBookmarks, Qt::LeftButton);
            settle();
            const bool textOnly = view->config().bookmarksClearTextOnly;
            const quint32 markFore = view->config().rowMarkFore;
            const quint32 band = view->config().highlightColour ? view->config().highlightColour : 0xD5F9E2;
            int kept = 0, banded = 0;
            withCellHandlerOff([&] {
                for (int r = g->fixedRows(); r < qMin(g->rows(), g->fixedRows() + 200); ++r)
                    for (int c = 0; c < g->cols(); ++c) {
                        g->setRow(r);
                        g->setCol(c);
                        kept += g->cellForeColor() == odd || (!textOnly && g->cellBackColor() == odd);
                        if (r == g->fixedRows())
                            banded += markFore ? g->cellForeColor() == markFore : g->cellBackColor() == band;
                    }
            });
            if (kept > 0)
                faults
                    << QStringLiteral("%1 (%2): %3 cells kept the colour").arg(command, view->objectName()).arg(kept);
            if (g->row() != g->fixedRows() || g->col() != 0 || banded > 0)
                faults << QStringLiteral("%1 (%2): the first row banded in %3 cells, the cursor at %4,%5")
                              .arg(command, view->objectName())
                              .arg(banded)
                              .arg(g->row())
                              .arg(g->col());
            swept << view->objectName();
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "views with rows:" << swept.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 20);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The views no menu item opens (reached from other windows and reminders), opened by name as
    // those windows open them: the same keys.
    void findAndEscapeInTheViewsOpenedByName()
    {
        QStringList byMenu;
        for (const QString& command : windowCommands())
            byMenu << QString::fromLatin1(mdiMain::menuRow(command).form);
        QStringList faults, swept;
        for (const WindowRow& row : AreaWindowRows()) {
            if (!row.viewConfig || !row.create || byMenu.contains(row.formName, Qt::CaseInsensitive)
                || swept.contains(row.formName))
                continue;
            CloseQuestion question;
            auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(row.formName));
            QVERIFY2(view, qPrintable(row.formName));
            ReportView::showForm(view);
            settle();
            const QString name = view->objectName();
            swept << name;
            if (const QString f = sweep(view, question); !f.isEmpty())
                faults << QStringLiteral("%1: %2").arg(name, f);
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "views by name:" << swept.join(QStringLiteral(", "));
        QVERIFY(!swept.isEmpty());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every view, opened by its menu item or by name: the "Auto Refresh" box stands ticked in the
    // button row from the opening in the views that ask for it (no filter's OK would show it
    // there), and is out of sight until a filter's OK in every other view.
    void autoRefreshBoxAtOpening()
    {
        QStringList faults, opting, swept;
        QStringList byMenu;
        for (const QString& command : windowCommands())
            byMenu << QString::fromLatin1(mdiMain::menuRow(command).form);
        QStringList byName;
        for (const WindowRow& row : AreaWindowRows())
            if (row.viewConfig && row.create && !byMenu.contains(row.formName, Qt::CaseInsensitive))
                byName << row.formName;
        const QStringList commands = windowCommands();
        for (qsizetype i = 0; i < commands.size() + byName.size(); ++i) {
            ui::TestScript script;
            ReportView* view = nullptr;
            if (i < commands.size()) {
                view = qobject_cast<ReportView*>(company.openByMenu(commands.at(i)));
            } else if ((view = qobject_cast<ReportView*>(ui::FormRegistry::open(byName.at(i - commands.size()))))) {
                ReportView::showForm(view);
                settle();
            }
            if (!view) {
                testsupport::unloadForms(true);
                continue;
            }
            const QString name = view->objectName();
            swept << name;
            const bool asked = view->config().autoRefreshBox && view->config().autoRefreshBoxAtOpening;
            if (asked)
                opting << name;
            if (view->chkAutoRefresh->isVisible() != asked || (asked && !view->chkAutoRefresh->isChecked()))
                faults << QStringLiteral("%1: the box is %2, %3")
                              .arg(name,
                                  view->chkAutoRefresh->isVisible() ? QStringLiteral("shown")
                                                                    : QStringLiteral("hidden"),
                                  view->chkAutoRefresh->isChecked() ? QStringLiteral("ticked")
                                                                    : QStringLiteral("unticked"));
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << opting.size() << "of" << swept.size()
                          << "views show it from the opening:" << opting.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 80);
        opting.sort();
        QCOMPARE(opting,
            (QStringList { "frmViewBirdsEyeView", "frmViewChakkeWiseStkSmry_Old", "frmViewSSBtwnNikas1and2",
                "frmViewStockSummary" }));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    // Every registered report view, each shown in the work area: first those the menu items
    // open, each by its command for a clerk holding that command's right alone, then the views
    // no item opens, by name as their openers open them, for a clerk who may view reports.
    // `each` gets the view and its name; the views are unloaded after it.
    QStringList everyView(const std::function<void(ReportView*)>& each)
    {
        CommandRegistry& reg = CommandRegistry::instance();
        QStringList byMenu, swept;
        const QStringList commands = windowCommands();
        for (const QString& command : commands)
            byMenu << QString::fromLatin1(mdiMain::menuRow(command).form);
        QStringList byName;
        for (const WindowRow& row : AreaWindowRows())
            if (row.viewConfig && row.create && !byMenu.contains(row.formName, Qt::CaseInsensitive))
                byName << row.formName;
        for (qsizetype i = 0; i < commands.size() + byName.size(); ++i) {
            ReportView* view = nullptr;
            if (i < commands.size()) {
                const CommandRegistry::Right right = reg.rightOf(commands.at(i));
                testsupport::logInAs(QStringLiteral("clerk"),
                    { { "chkViewReports", right == CommandRegistry::Right::ViewReports },
                        { "chkAddModiDelMasters", right == CommandRegistry::Right::Masters },
                        { "chkAdmin", right == CommandRegistry::Right::Admin } });
                view = qobject_cast<ReportView*>(company.openByMenu(commands.at(i)));
            } else {
                testsupport::logInAs(QStringLiteral("clerk"), { { "chkViewReports" } });
                if ((view = qobject_cast<ReportView*>(ui::FormRegistry::open(byName.at(i - commands.size()))))) {
                    ReportView::showForm(view);
                    settle();
                }
            }
            if (view && !swept.contains(view->objectName())) {
                swept << view->objectName();
                each(view);
            }
            testsupport::unloadForms(true);
        }
        testsupport::logInWithEveryRight();
        return swept;
    }

    // The totals a clerk gets from a click on row `from` (with the keys `fromKeys` held, pressed
    // in turn from Shift), then Ctrl held and row `to` clicked; the totals dialog is closed again.
    static QStringList rangeTotals(ReportView* view, int from, int to, Qt::KeyboardModifiers fromKeys = {})
    {
        FlexGrid* g = view->fGrid;
        testsupport::clickCell(g, from, 0);
        if (fromKeys) {
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Shift, Qt::ShiftModifier);
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, fromKeys);
            testsupport::clickCell(g, to, 0, fromKeys);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::ShiftModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Shift, Qt::NoModifier);
            settle();
        }
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, to, 0, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::NoModifier);
        settle();
        QStringList totals;
        if (!view->frameTotals->isVisible())
            return { QStringLiteral("no totals") };
        for (QLineEdit* box : view->frameTotals->findChildren<QLineEdit*>())
            totals << box->text();
        QTest::mouseClick(view->lblOK, Qt::LeftButton);
        settle();
        return totals;
    }

    // The pointer moved over a control of the view, as the window system moves it.
    static void pointOver(QWidget* w) { mouse(w, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton); }

    // The buttons, boxes and grid a view shows that do not lie whole inside the work area of its
    // main window: cut by the view, by its frame or by the area itself. Empty when all lie inside.
    static QStringList outsideTheWorkArea(ReportView* view)
    {
        auto* frame = qobject_cast<QMdiSubWindow*>(view->parentWidget());
        QMdiArea* area = frame ? frame->mdiArea() : nullptr;
        if (!area)
            return { QStringLiteral("not in the work area") };
        QWidget* room = area->viewport();
        QStringList out;
        for (QWidget* w : view->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w)
                || qobject_cast<QComboBox*>(w) || qobject_cast<FlexGrid*>(w);
            if (!control || w->window() != view->window() || !w->isVisibleTo(view))
                continue;
            // A box inside a typed box or a list is named by it.
            const QWidget* named = w;
            while (named
                && (named->objectName().isEmpty() || named->objectName().startsWith(QLatin1String("qt_"))
                    || named->objectName() == QLatin1String("txtTextBox")))
                named = named->parentWidget();
            if (!named || named == view || named->objectName().startsWith(QLatin1String("qt_")))
                continue;
            // What of it shows: its own rectangle cut by each widget it stands in, up to the area.
            QRect shown = w->rect();
            for (QWidget* a = w; a && a != room; a = a->parentWidget())
                if (QWidget* up = a->parentWidget())
                    shown = shown.translated(a->pos()) & up->rect();
            const QRect whole(w->mapTo(room, QPoint(0, 0)), w->size());
            if (shown != whole)
                out << QStringLiteral("%1 at %2,%3 %4x%5 in an area %6x%7")
                           .arg(named->objectName())
                           .arg(whole.x())
                           .arg(whole.y())
                           .arg(whole.width())
                           .arg(whole.height())
                           .arg(room->width())
                           .arg(room->height());
        }
        out.removeDuplicates();
        return out;
    }

    // What lets a view's range-totals Ctrl go, by the handlers its grid has. Every view's grid
    // sets it on a key going down with Ctrl alone (fGrid_KeyDown); a range total and the totals'
    // OK clear it; beyond that:
    enum class CtrlLetGo {
        KeyUpAndGotFocus, // fGrid_KeyUp (any key let go on the grid) and fGrid_GotFocus
        KeyUp, // fGrid_KeyUp alone: the grid taking the focus back leaves it set
        Neither, // neither handler: a key pressed with Ctrl arms the totals until they show
    };
    // Every view with range totals and the handlers its grid has.
    static const QHash<QString, CtrlLetGo>& ctrlLetGo()
    {
        using L = CtrlLetGo;
        static const QHash<QString, CtrlLetGo> table = {
            // The report view's own handlers: the moulding registers, and every view that keeps
            // them (in their generation-2 and condition-grid forms too).
            { "frmViewDtWiseRepOfPathai", L::KeyUpAndGotFocus },
            { "frmViewPatherWiseAveragePathai", L::KeyUpAndGotFocus },
            { "frmViewRegisterofPathers", L::KeyUpAndGotFocus },
            { "frmViewRegisterOfPather2", L::KeyUpAndGotFocus },
            { "frmViewDhuhaiBharaiDifference", L::KeyUpAndGotFocus },
            { "frmViewSSBtwnNikas1and2", L::KeyUpAndGotFocus },
            { "frmViewCarrierWiseAverageDhuhai", L::KeyUpAndGotFocus },
            { "frmViewRegisterofCarriers", L::KeyUpAndGotFocus },
            { "frmViewDateWiseDhuhaiRegister", L::KeyUpAndGotFocus },
            { "frmViewDateWiseDhuhaiRegister2", L::KeyUpAndGotFocus },
            { "frmViewDateWiseKachiBharaiSummary", L::KeyUpAndGotFocus },
            { "frmViewAgentWiseLabourList", L::KeyUpAndGotFocus },
            { "frmViewLbrOnPendingStock", L::KeyUpAndGotFocus },
            { "frmViewPatherAgentWisePatherSummary", L::KeyUpAndGotFocus },
            { "frmViewPatherAgentWiseActualSummary", L::KeyUpAndGotFocus },
            { "frmViewPatherWiseDailyReport", L::KeyUpAndGotFocus },
            { "frmViewLocWiseRawStockLedger", L::KeyUpAndGotFocus },
            { "frmViewRawStrLocWiseStkLedger", L::KeyUpAndGotFocus },
            { "frmViewRawStorageWiseStkSmry", L::KeyUpAndGotFocus },
            { "frmViewPthWiseRawStockLedger", L::KeyUpAndGotFocus },
            { "frmViewPatherWiseRawStockSummary", L::KeyUpAndGotFocus },
            { "frmViewPatherWiseRawStockSummary_Old", L::KeyUpAndGotFocus },
            { "frmViewGherWiseBharaiandNikasi", L::KeyUpAndGotFocus },
            { "frmViewPawaWiseBharaiandNikasi", L::KeyUpAndGotFocus },
            { "frmViewPamayashandBharaiDetail", L::KeyUpAndGotFocus },
            { "frmViewBharaiRegister", L::KeyUpAndGotFocus },
            { "frmViewChakkarWiseBalInKiln", L::KeyUpAndGotFocus },
            { "frmViewChakkarWiseBharai", L::KeyUpAndGotFocus },
            { "frmViewChakkarWiseNikasiRegister", L::KeyUpAndGotFocus },
            { "frmViewJalaiRegister", L::KeyUpAndGotFocus },
            { "frmViewJalaiStockReport", L::KeyUpAndGotFocus },
            { "frmViewJalaiCoalConsumptionSummary", L::KeyUpAndGotFocus },
            { "frmViewJalaiCoalConsDetail", L::KeyUpAndGotFocus },
            { "frmViewPakkaStockSummary", L::KeyUpAndGotFocus },
            { "frmViewChakkaWiseStockSummary", L::KeyUpAndGotFocus },
            { "frmViewStockSummary", L::KeyUpAndGotFocus },
            { "frmViewSaleBook", L::KeyUpAndGotFocus },
            { "frmViewPurchRegisterSummarized", L::KeyUpAndGotFocus },
            { "frmViewPartyWisePurchReg", L::KeyUpAndGotFocus },
            { "frmViewItemWisePurchRegr", L::KeyUpAndGotFocus },
            { "frmViewPurchRegAllInOne", L::KeyUpAndGotFocus },
            { "frmViewPerchaPart1", L::KeyUpAndGotFocus },
            { "frmViewListofCashReturns", L::KeyUpAndGotFocus },
            { "frmViewListofExtraCharges", L::KeyUpAndGotFocus },
            { "frmViewSaleAgentSummary", L::KeyUpAndGotFocus },
            { "frmViewAgentWisePartyDetails", L::KeyUpAndGotFocus },
            { "frmViewListofNilAccounts", L::KeyUpAndGotFocus },
            { "frmViewVehicleWisePLSmry", L::KeyUpAndGotFocus },
            { "frmViewVehicleWisePLDetail", L::KeyUpAndGotFocus },
            { "frmViewMittiTransaction", L::KeyUpAndGotFocus },
            { "frmViewVehicleWiseWork", L::KeyUpAndGotFocus },
            { "frmViewDateWiseVehicleRound", L::KeyUpAndGotFocus },
            { "frmAC_ViewLedgersNew", L::KeyUpAndGotFocus },
            { "frmViewPartyLedger", L::KeyUpAndGotFocus },
            { "frmAc_ViewAnnexure", L::KeyUpAndGotFocus },
            // The stock ledgers (finished, chakka-wise, stock heads): fGrid_KeyUp, no
            // fGrid_GotFocus.
            { "frmViewPakkaStockLedger", L::KeyUp },
            { "frmViewChakkeStockLedger", L::KeyUp },
            { "frmViewStockLedger", L::KeyUp },
            // The month-wise group summary and the ledger's monthly breakup: their totals dialog's
            // handlers are fGrid_KeyDown, fGrid_KeyUp, fGrid_MouseDown and fGrid_MouseUp.
            { "frmAC_ViewGrpSmryMnthly", L::KeyUp },
            { "frmAC_ViewLedgerMonthly", L::KeyUp },
            // The trial balance: fGrid_KeyDown, fGrid_MouseDown, fGrid_MouseUp, no key-up or focus
            // handler.
            { "frmAC_ViewTrialBalance", L::Neither },
        };
        return table;
    }

    // The first column of the grid a clerk can click (one wider than 30 twips).
    static int firstShownColumn(FlexGrid* g)
    {
        for (int c = 0; c < g->cols(); ++c)
            if (g->colWidth(c) > 30)
                return c;
        return 0;
    }

    // Whether the totals dialog shows; shown, it is closed again by its OK.
    static bool totalsShownThenClosed(ReportView* view)
    {
        settle();
        const bool shown = view->frameTotals->isVisible();
        if (shown) {
            QTest::mouseClick(view->lblOK, Qt::LeftButton);
            settle();
        }
        return shown;
    }

private slots:
    // Each view, loaded: over its grid the first 15 moves show the find hint and the 16th the
    // range-totals hint where the two take turns, the find hint again where it stands alone;
    // over each control of the button row and of the find dialog its own hint, and over the
    // controls that have none the hint before stays.
    void gridAndControlHintsInEveryView()
    {
        // The views whose grid shows the find hint alone.
        const QStringList findHintAlone = { "frmAC_ViewLedgersNew", "frmAc_ViewPLStatement", "frmAc_ViewBalanceSheet",
            "frmViewListOfDrAndCr", "frmAC_ViewGroupSummary", "frmAc_ViewLedgersDailyBreakup", "frmViewLedgerList",
            "frmViewAverageRate", "frmViewTrackRates", "frmViewVehicleWiseSale", "frmViewLocWiseStkSmry",
            "frmViewPartyWiseIssueofMiscItems", "frmViewPathaiAccStkSmry", "frmViewChakkeWiseStkSmry_Old",
            "frmViewCrosstabNikasiRegister", "frmViewChakkeWiseNikasiRegister", "frmViewCrosstabNikasiAgentWise",
            "frmViewSaleRegister", "frmViewSaleSmryGrpdByMonth", "frmViewBirdsEyeView", "frmViewPatherWiseDailyReport1",
            "frmViewPatherWiseLedger", "frmViewPatherRegister", "frmViewApprosimateBalanceNikasi",
            "frmViewPendingOrders", "frmViewOrderRegister", "frmViewPathaiAssIsuReg", "frmViewVehicleAverage",
            "frmViewVehicleInsuranceReminder", "frmViewPayment_Reminder", "frmViewNextOrderDateReminder" };
        const QString find = QStringLiteral("Press N to Find Next When Find Box is not in focus.");
        const QString totals = QStringLiteral(
            "To calculate Totals click on the top of start row, hold down Cntr key and click on the bottom of end row");
        const QString column = QStringLiteral("Select the column you want to search in.");
        const QList<QPair<const char*, QString>> hints = {
            { "cmdReturn", QStringLiteral("Closes this window. Esc key can also be used for this purpose.") },
            { "cmdFind", QStringLiteral("Opens Find Box. Use can also use Cntrl + F keys to open Find Box") },
            { "cmdClearBookmarks", QStringLiteral("Resets blue back color of cells to dafault back color.") },
        };
        const QList<QPair<const char*, QString>> findHints = {
            { "chkFindWholeWord",
                QStringLiteral("If checked, whole word is searched in cells and if unchecked, given word is searched "
                               "within words too.") },
            { "cmdCancelFind", QStringLiteral("Closes Find Box.") },
            { "cmdFindFirst", QStringLiteral("Finds first occurence of 'Find Text' in the selected column.") },
            { "cmdFindNext", QStringLiteral("Finds next occurence of 'Find Text' in the selected column.") },
            { "Label1(0)", column },
            { "Label1(1)", column },
            { "txtFind", QStringLiteral("Type the text you want to search in the selected column.") },
        };
        QStringList faults, alone;
        const QStringList swept = everyView([&](ReportView* view) {
            ui::TestScript script;
            const QString name = view->objectName();
            load(view);
            QStringList seen;
            for (int i = 0; i < 16; ++i) {
                mouse(view->fGrid->viewport(), QEvent::MouseMove, QPoint(20 + i % 5, 20), Qt::NoButton, Qt::NoButton);
                seen << view->sBar->text();
            }
            const bool expectAlone = findHintAlone.contains(name);
            if (seen.mid(0, 15) != QStringList(15, find) || seen.last() != (expectAlone ? find : totals))
                faults << QStringLiteral("%1: the grid's 15th and 16th hints \"%2\", \"%3\"")
                              .arg(name, seen.value(14), seen.last());
            if (seen.last() == find)
                alone << name;
            QString last = view->sBar->text();
            const auto check = [&](QWidget* w, const QString& hint) {
                if (!w || !w->isVisible())
                    return;
                pointOver(w);
                if (view->sBar->text() != (hint.isEmpty() ? last : hint))
                    faults << QStringLiteral("%1: over %2 \"%3\"").arg(name, w->objectName(), view->sBar->text());
                last = view->sBar->text();
            };
            for (const auto& [control, hint] : hints)
                check(view->findChild<QWidget*>(QLatin1String(control)), hint);
            for (QWidget* w : { static_cast<QWidget*>(view->cmdFilter), static_cast<QWidget*>(view->cmdAutoFit),
                     static_cast<QWidget*>(view->cmdPrint), static_cast<QWidget*>(view->cmdPreview),
                     static_cast<QWidget*>(view->cmdColumns), static_cast<QWidget*>(view->cmdShowSelected),
                     static_cast<QWidget*>(view->chkOrientation) })
                check(w, {});
            key(Qt::Key_F, Qt::ControlModifier);
            if (!view->frameFind->isVisible()) {
                faults << name + QStringLiteral(": Ctrl+F shows no find dialog");
                return;
            }
            for (const auto& [control, hint] : findHints)
                check(view->frameFind->findChild<QWidget*>(QLatin1String(control)), hint);
            check(view->lstFind, {});
        });
        qInfo().noquote() << swept.size() << "views," << alone.size()
                          << "with the find hint alone:" << alone.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 90);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each view with range totals, loaded, a row clicked and the next Ctrl-clicked: the totals
    // dialog's OK label shows window colours; under the pointer it is blue with white text, over
    // the dialog's title it stays so, over the dialog's body it turns to the window's back with
    // black text; clicked, the dialog goes and, shown again, the label is light grey with black
    // text. A click with Ctrl and Shift held arms no range and starts one at the row clicked:
    // a Ctrl-click on that row then totals it alone. Each view whose
    // headings move, a heading pressed and dropped on the next column's heading: the column moves
    // there with its cells.
    void totalsOkLabelAndHeadingDragInEveryView()
    {
        const QColor window = ui::vbColor(0x80000005);
        // The colour a clerk sees in the middle of the label, drawn as its dialog draws it.
        const auto shown = [](QLabel* l) {
            return l->parentWidget()->grab(l->geometry()).toImage().pixelColor(l->width() / 2, l->height() - 4);
        };
        const auto totalsByClicks = [](ReportView* view) {
            FlexGrid* g = view->fGrid;
            // On a real screen the pointer goes where the clerk clicks, off the dialog's body
            // (which takes the OK label's light off when it appears under the pointer).
            QCursor::setPos(g->viewport()->mapToGlobal(g->cellRect(g->fixedRows(), 0).center()));
            settle();
            testsupport::clickCell(g, g->fixedRows(), 0);
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
            testsupport::clickCell(g, g->fixedRows() + 1, 0, Qt::ControlModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::NoModifier);
            settle();
            return view->frameTotals->isVisible();
        };
        QStringList faults, totalled, moved, startTold;
        const QStringList swept = everyView([&](ReportView* view) {
            ui::TestScript script;
            const QString name = view->objectName();
            load(view);
            FlexGrid* g = view->fGrid;
            if (g->rows() < g->fixedRows() + 2 || g->colWidth(0) <= 30)
                return;
            const int first = g->fixedRows(), second = g->fixedRows() + 1;
            if (!view->config().rangeTotals.isEmpty()) {
                if (!totalsByClicks(view)) {
                    faults << name + QStringLiteral(": a Ctrl-click shows no totals");
                } else {
                    totalled << name;
                    QStringList seen;
                    QLabel* ok = view->lblOK;
                    seen << shown(ok).name();
                    pointOver(ok);
                    seen << shown(ok).name() + QLatin1Char('/') + ok->palette().color(QPalette::WindowText).name();
                    if (auto* title = view->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotalsCaption(0)")))
                        pointOver(title);
                    seen << shown(ok).name();
                    pointOver(view->frameTotals->findChild<QLabel*>(QStringLiteral("lblTotals")));
                    seen << shown(ok).name() + QLatin1Char('/') + ok->palette().color(QPalette::WindowText).name();
                    QTest::mouseClick(ok, Qt::LeftButton);
                    settle();
                    seen << (view->frameTotals->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"));
                    if (totalsByClicks(view))
                        seen << shown(ok).name() + QLatin1Char('/') + ok->palette().color(QPalette::WindowText).name();
                    const QStringList expected { window.name(), QStringLiteral("#0000ff/#ffffff"),
                        QStringLiteral("#0000ff"), window.name() + QStringLiteral("/#000000"), QStringLiteral("hidden"),
                        QStringLiteral("#e0e0e0/#000000") };
                    if (seen != expected)
                        faults << QStringLiteral("%1: the OK label %2").arg(name, seen.join(QLatin1String(", ")));
                    if (view->frameTotals->isVisible())
                        QTest::mouseClick(ok, Qt::LeftButton);
                    // Shift held with Ctrl arms no range: the click moves the start to the row
                    // clicked, and a Ctrl-click on that row then totals it alone. The trial
                    // balance's every click starts its range at the first data row.
                    if (name != QLatin1String("frmAC_ViewTrialBalance")) {
                        const QStringList alone = rangeTotals(view, second, second);
                        const QStringList both = rangeTotals(view, first, second);
                        const QStringList afterShift
                            = rangeTotals(view, first, second, Qt::ControlModifier | Qt::ShiftModifier);
                        if (afterShift != alone)
                            faults << QStringLiteral("%1: a Ctrl+Shift click on row %2 after a click on row %3, then a "
                                                     "Ctrl-click on row %2: totals %4, not those of row %2 alone, %5")
                                          .arg(name)
                                          .arg(second)
                                          .arg(first)
                                          .arg(afterShift.join(QLatin1Char('/')), alone.join(QLatin1Char('/')));
                        else if (both != alone)
                            startTold << name;
                    }
                }
            }
            if (!view->config().columnsMove || g->cols() < 2 || g->colWidth(1) <= 30)
                return;
            // The press on the heading, then the drop as the platform delivers it over the next one.
            QStringList before;
            for (int c = 0; c < 2; ++c)
                before << g->textMatrix(0, c) + QLatin1Char('|') + g->textMatrix(g->rows() - 1, c);
            // On a real screen the press starts the platform's drag loop, which waits for the
            // pointer; Esc ends it there, and the drop follows as below.
            QTimer endDrag;
            endDrag.setSingleShot(true);
            connect(&endDrag, &QTimer::timeout, [] {
                if (QApplication::focusWidget())
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            });
            endDrag.start(300);
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(0, 0).center());
            endDrag.stop();
            const QPoint to = g->cellRect(0, 1).center();
            QMimeData mime;
            mime.setData(QStringLiteral("application/x-flexgrid-drag"), QByteArray());
            QDragEnterEvent enter(to, Qt::MoveAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(g->viewport(), &enter);
            QDragMoveEvent over(to, Qt::MoveAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(g->viewport(), &over);
            QDropEvent drop(QPointF(to), Qt::MoveAction, &mime, Qt::LeftButton, {});
            QApplication::sendEvent(g->viewport(), &drop);
            settle();
            QStringList after;
            for (int c = 0; c < 2; ++c)
                after << g->textMatrix(0, c) + QLatin1Char('|') + g->textMatrix(g->rows() - 1, c);
            if (after != QStringList { before.at(1), before.at(0) })
                faults << QStringLiteral("%1: column 0 dropped on column 1: %2")
                              .arg(name, after.join(QLatin1String(", ")));
            else
                moved << name;
        });
        qInfo().noquote() << totalled.size() << "views with range totals," << moved.size() << "moved a column,"
                          << startTold.size() << "told the range's start by its first row's figures";
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(swept.size() >= 90);
        QVERIFY(totalled.size() >= 55);
        QVERIFY(startTold.size() >= 40);
        QVERIFY(moved.size() >= 60);
    }

    // Each view's buttons read their captions and carry their tips; Print and Preview carry
    // none where the view's own button row gives them none. Ctrl+P and Ctrl+F2, which the tips
    // name, do nothing in a view: pressed in its grid they open no window of the main menu (the
    // moulding voucher, the calculator).
    void buttonCaptionsTipsAndPrintKeysInEveryView()
    {
        const QStringList printUntipped = { "frmViewPurchRegisterSummarized", "frmViewPartyWisePurchReg",
            "frmViewNextOrderDateReminder", "frmAc_ViewPLStatement", "frmAC_ViewTrialBalance" };
        const QHash<QString, QPair<QString, QString>> standard = {
            { QStringLiteral("cmdFilter"), { QStringLiteral("Fil&ter"), QString() } },
            { QStringLiteral("cmdFind"), { QStringLiteral("&Find..."), QStringLiteral("Cntrl + F") } },
            { QStringLiteral("cmdClearBookmarks"), { QStringLiteral("Clear &Bookmarks"), QString() } },
            { QStringLiteral("cmdColumns"), { QStringLiteral("&Columns..."), QString() } },
            { QStringLiteral("cmdAutoFit"),
                { QStringLiteral("&Auto Fit"), QStringLiteral("Auto Adjusts Width of Columns") } },
            { QStringLiteral("cmdShowSelected"),
                { QStringLiteral("&Highlighted"), QStringLiteral("Shows highlighted rows only") } },
            { QStringLiteral("cmdPrint"), { QStringLiteral("&Print"), QStringLiteral("Cntrl  + P") } },
            { QStringLiteral("cmdPreview"), { QStringLiteral("Pr&eview"), QStringLiteral("Cntrl + F2") } },
            { QStringLiteral("cmdReturn"), { QStringLiteral("&Return"), QStringLiteral("Esc") } },
        };
        QStringList faults, untipped;
        const QStringList swept = everyView([&](ReportView* view) {
            ui::TestScript script;
            const QString name = view->objectName();
            for (QPushButton* b : view->buttonRow()) {
                if (!standard.contains(b->objectName()))
                    continue;
                auto [caption, tip] = standard.value(b->objectName());
                const bool print
                    = b->objectName() == QLatin1String("cmdPrint") || b->objectName() == QLatin1String("cmdPreview");
                if (print && printUntipped.contains(name))
                    tip.clear();
                if (b->text() != caption || b->toolTip() != tip)
                    faults << QStringLiteral("%1: %2 \"%3\", tip \"%4\"")
                                  .arg(name, b->objectName(), b->text(), b->toolTip());
                if (print && b->toolTip().isEmpty() && !untipped.contains(name))
                    untipped << name;
            }
            load(view);
            script.clearRecords();
            QMdiSubWindow* own = company.main->mdiArea->activeSubWindow();
            const int windows = int(company.main->mdiArea->subWindowList().size());
            if (QApplication::focusWidget() != view->fGrid)
                view->fGrid->setFocus();
            for (Qt::Key k : { Qt::Key_P, Qt::Key_F2 }) {
                key(k, Qt::ControlModifier);
                if (company.main->mdiArea->activeSubWindow() != own
                    || company.main->mdiArea->subWindowList().size() != windows || !script.shown().isEmpty()
                    || !script.inputs().isEmpty())
                    faults << QStringLiteral("%1: Ctrl+%2 opened %3")
                                  .arg(name, k == Qt::Key_P ? QStringLiteral("P") : QStringLiteral("F2"),
                                      company.main->mdiArea->activeSubWindow()
                                          ? company.main->mdiArea->activeSubWindow()->widget()->objectName()
                                          : script.shownTexts().join(QLatin1Char('|')));
            }
        });
        qInfo().noquote() << swept.size() << "views," << untipped.size()
                          << "with Print and Preview untipped:" << untipped.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 90);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each view with a filter dialog, loaded by its OK: the "Auto Refresh" box then stands in the
    // button row, ticked (but in the views that have none; the ledger's shows the tick it was last
    // left with). The dialog opened again and a new start date typed, not yet confirmed: coming
    // back to the view after a save reloads nothing in the views that wait for the dialog, their
    // title and rows as they were; the others with their box ticked reload the period their
    // boxes hold.
    void autoRefreshWithTheFilterUpInEveryView()
    {
        const QStringList noBox = { "frmAc_ViewPLStatement", "frmAC_ViewTrialBalance", "frmAc_ViewAnnexure",
            "frmAc_ViewBalanceSheet", "frmViewPakkaStockLedger", "frmViewChakkeStockLedger", "frmViewStockLedger" };
        const QStringList waits = { "frmViewListOfDrAndCr", "frmViewSaleBook" };
        QStringList faults, waited, reloaded;
        const QStringList swept = everyView([&](ReportView* view) {
            ui::TestScript script;
            const QString name = view->objectName();
            if (!view->frameFilter->isVisible() || !view->datStartDate || !view->cmdFilter)
                return;
            load(view);
            if (view->frameFilter->isVisible())
                return; // the season gives this filter nothing to load
            // The ledger's box shows the tick it was last left with, none at first.
            const bool boxShown = view->chkAutoRefresh->isVisible()
                && (view->chkAutoRefresh->isChecked() || name == QLatin1String("frmAC_ViewLedgersNew"));
            if (boxShown == noBox.contains(name))
                faults << QStringLiteral("%1: after OK the box is %2").arg(name, boxShown ? "shown" : "not shown");
            QMdiSubWindow* own = qobject_cast<QMdiSubWindow*>(view->parentWidget());
            QTest::mouseClick(view->cmdFilter, Qt::LeftButton);
            settle();
            if (!view->frameFilter->isVisible())
                return;
            const QString title = view->windowTitle();
            const auto rows = [view] {
                QStringList all;
                for (int r = 0; r < view->fGrid->rows(); ++r)
                    for (int c = 0; c < view->fGrid->cols(); ++c)
                        all << view->fGrid->textMatrix(r, c);
                return all;
            };
            const QStringList before = rows();
            testsupport::typeInto(view->datStartDate, QStringLiteral("02-04-2024"));
            // Another view in front meanwhile.
            QVERIFY(company.openByMenu(name == QLatin1String("frmViewDtWiseRepOfPathai")
                    ? QStringLiteral("mnuRegisterOfPathers")
                    : QStringLiteral("mnuDtWiseReportingOfPathai")));
            objADO->TRANSACTION_NO += 1; // a save meanwhile
            company.main->mdiArea->setActiveSubWindow(own);
            settle();
            if (waits.contains(name)) {
                waited << name;
                if (view->windowTitle() != title || rows() != before || !view->frameFilter->isVisible())
                    faults << QStringLiteral("%1: reloaded while the filter was up: \"%2\"")
                                  .arg(name, view->windowTitle());
            } else if (title.contains(QLatin1String("01-04-2024")) && view->chkAutoRefresh->isChecked()
                && !noBox.contains(name)) {
                reloaded << name;
                if (!view->windowTitle().contains(QLatin1String("02-04-2024")))
                    faults << QStringLiteral("%1: not reloaded for the period its boxes hold: \"%2\"")
                                  .arg(name, view->windowTitle());
            }
        });
        qInfo().noquote() << waited.size() << "views wait for the dialog:" << waited.join(QStringLiteral(", "));
        qInfo().noquote() << reloaded.size() << "reload the boxes' period:" << reloaded.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 90);
        waited.sort();
        QCOMPARE(waited, waits);
        QVERIFY(reloaded.size() >= 30);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each view, loaded, printed page-wise with no printer installed: one box, the reason under
    // the error's number ("482"), never the general error box. Previewed page-wise, a view that
    // prints through the common report closes its table with a rule as wide as the printed
    // columns, or, in the views that keep the design's, 10400 twips wide. A grid scrolled to its
    // last column (the window made narrow) is back at its first after either.
    void printAndPreviewWithoutAPrinterInEveryView()
    {
        if (!Printers::defaultPrinter().isEmpty())
            QSKIP("A printer is installed: nothing is sent to it from a test.");
        const QStringList designRule = { "frmAC_ViewGrpSmryMnthly", "frmAC_ViewLedgerMonthly", "frmAC_ViewTrialBalance",
            "frmAc_ViewBalanceSheet", "frmAc_ViewLedgersDailyBreakup", "frmAc_ViewPLStatement",
            "frmViewAgentWisePartyDetails", "frmViewAverageRate", "frmViewBharaiRegister", "frmViewBirdsEyeView",
            "frmViewCarrierWiseAverageDhuhai", "frmViewChakkarWiseBalInKiln", "frmViewChakkarWiseBharai",
            "frmViewChakkarWiseNikasiRegister", "frmViewChakkeStockLedger", "frmViewChakkeWiseNikasiRegister",
            "frmViewChakkeWiseStkSmry_Old", "frmViewCrosstabNikasiAgentWise", "frmViewCrosstabNikasiRegister",
            "frmViewDateWiseDhuhaiRegister", "frmViewDhuhaiBharaiDifference", "frmViewDtWiseRepOfPathai",
            "frmViewJalaiCoalConsDetail", "frmViewJalaiCoalConsumptionSummary", "frmViewListOfDrAndCr",
            "frmViewListofCashReturns", "frmViewListofExtraCharges", "frmViewListofNilAccounts",
            "frmViewLocWiseRawStockLedger", "frmViewLocWiseStkSmry", "frmViewPakkaStockLedger", "frmViewPartyLedger",
            "frmViewPartyWiseIssueofMiscItems", "frmViewPathaiAccStkSmry", "frmViewPatherWiseAveragePathai",
            "frmViewPatherWiseRawStockSummary_Old", "frmViewPthWiseRawStockLedger", "frmViewRawStorageWiseStkSmry",
            "frmViewRawStrLocWiseStkLedger", "frmViewRegisterOfPather2", "frmViewRegisterofCarriers",
            "frmViewRegisterofPathers", "frmViewSSBtwnNikas1and2", "frmViewSaleAgentSummary", "frmViewSaleBook",
            "frmViewSaleRegister", "frmViewSaleSmryGrpdByMonth", "frmViewStockLedger", "frmViewTrackRates",
            "frmViewVehicleWisePLDetail", "frmViewVehicleWisePLSmry", "frmViewVehicleWiseSale" };
        const QString noPrinter = Printers::failureText(QString());
        QStringList faults, ruled, scrolled;
        int printed = 0;
        const QStringList swept = everyView([&](ReportView* view) {
            const QString name = view->objectName();
            {
                ui::TestScript loading;
                load(view);
            }
            if (auto* own = qobject_cast<QMdiSubWindow*>(view->parentWidget())) {
                own->showNormal();
                own->resize(ui::twips::toPixels(6000), own->height());
                settle();
            }
            for (bool preview : { false, true }) {
                ui::TestScript script;
                for (int i = 0; i < 4; ++i)
                    script.answerInput(QStringLiteral("1"));
                QPushButton* button = preview ? view->cmdPreview : view->cmdPrint;
                if (!button || !button->isVisible() || !button->isEnabled())
                    continue;
                QScrollBar* across = view->fGrid->horizontalScrollBar();
                across->setValue(across->maximum());
                settle();
                const bool wasScrolled = view->fGrid->leftCol() > view->fGrid->fixedCols();
                QTest::mouseClick(button, Qt::LeftButton);
                settle();
                // The page print chosen in the print settings scrolls the grid back to its first
                // column (a view's print of its own asks its own question).
                if (wasScrolled && !script.inputs().isEmpty()
                    && script.inputs().first().title == QLatin1String("Print Settings")) {
                    if (!scrolled.contains(name))
                        scrolled << name;
                    if (view->fGrid->leftCol() != view->fGrid->fixedCols())
                        faults << QStringLiteral("%1: %2 leaves the grid at column %3")
                                      .arg(name, preview ? QStringLiteral("Preview") : QStringLiteral("Print"))
                                      .arg(view->fGrid->leftCol());
                }
                QStringList failures;
                for (const auto& box : script.shown()) {
                    if (box.text.startsWith(QLatin1String("Message Code")))
                        faults << QStringLiteral("%1: the general error box \"%2\"").arg(name, box.text);
                    if (box.title == QLatin1String("482"))
                        failures << box.text;
                }
                if (!preview) {
                    if (failures != QStringList { noPrinter } || script.shown().size() != 1)
                        faults << QStringLiteral("%1: printed without a printer: %2 (%3)")
                                      .arg(name, script.shownTexts().join(QLatin1Char('|')),
                                          script.shown().isEmpty() ? QString() : script.shown().last().title);
                    else
                        ++printed;
                    continue;
                }
                rptCommon& rpt = rptCommon::shared();
                ReportPreviewWindow* shown = rpt.previewWindow();
                if (!shown || !shown->isVisible() || rpt.title() != view->strReportTitle)
                    continue;
                ruled << name;
                const int rule = rpt.line(QStringLiteral("Line1"))->width();
                const int expected = designRule.contains(name) ? 10400 : rpt.line(QStringLiteral("HLine0"))->width();
                if (rule != expected)
                    faults << QStringLiteral("%1: the closing rule %2 wide for %3").arg(name).arg(rule).arg(expected);
                rptCommon::releaseShared();
            }
        });
        qInfo().noquote() << swept.size() << "views," << printed << "told the missing printer;" << ruled.size()
                          << "previewed through the common report:" << ruled.join(QStringLiteral(", "));
        qInfo().noquote() << scrolled.size() << "scrolled before printing:" << scrolled.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 90);
        QVERIFY(printed >= 85);
        QVERIFY(ruled.size() >= 60);
        QVERIFY(scrolled.size() >= 60);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each view opened by its command in the main window at each screen size a clerk's desktop
    // has (on a real screen its own, the main window maximised): as it opens and once loaded,
    // every button and box it shows, and its grid, lie whole inside the main window's work area;
    // the grid's columns may scroll within it.
    void everyViewInsideTheWorkArea()
    {
        mdiMain& main = *company.main;
        const QSize was = main.size();
        const auto restore = qScopeGuard([&] {
            main.showNormal();
            main.resize(was);
            settle();
        });
        QList<QSize> screens { QSize(1024, 768), QSize(1366, 768) };
        if (testsupport::onRealScreen())
            screens = { main.screen()->size() };
        QStringList faults, counts;
        for (const QSize& screen : std::as_const(screens)) {
            if (testsupport::onRealScreen()) {
                main.showMaximized();
                QString seen;
                QVERIFY2(testsupport::waitUntilMaximized(&main, &seen), qPrintable(seen));
            } else {
                main.resize(screen);
            }
            settle();
            const QString at = QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height());
            const QStringList swept = everyView([&](ReportView* view) {
                ui::TestScript script;
                for (const QString& f : outsideTheWorkArea(view))
                    faults << QStringLiteral("%1, %2 as opened: %3").arg(at, view->objectName(), f);
                load(view);
                for (const QString& f : outsideTheWorkArea(view))
                    faults << QStringLiteral("%1, %2 loaded: %3").arg(at, view->objectName(), f);
            });
            counts << QStringLiteral("%1 views at %2").arg(swept.size()).arg(at);
            QVERIFY(swept.size() >= 90);
        }
        qInfo().noquote() << counts.join(QStringLiteral(", "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each view with range totals, loaded, its totals armed and let go as its grid's handlers
    // have it (the table above), driven by keys and clicks on the grid:
    // - a plain click on a row, then a click with Ctrl held: the totals show, in every view;
    // - a plain click, Ctrl pressed and let go on the grid, a plain click on the next row: the
    //   totals show only where no key-up lets the Ctrl go;
    // - a plain click, Ctrl+F on the grid (the find box takes the focus, and the keys go up
    //   there), a plain click back on the grid's next row: the totals show only where the grid
    //   taking the focus lets it go no more than a key-up elsewhere does.
    void rangeTotalsArmedAsEachViewHasIt()
    {
        using L = CtrlLetGo;
        QStringList faults;
        QHash<int, int> byKind;
        const QStringList swept = everyView([&](ReportView* view) {
            if (view->config().rangeTotals.isEmpty())
                return;
            const QString name = view->objectName();
            if (!ctrlLetGo().contains(name)) {
                faults << name + QStringLiteral(": has range totals but no row in the table");
                return;
            }
            const L letGo = ctrlLetGo().value(name);
            ui::TestScript script;
            load(view);
            FlexGrid* g = view->fGrid;
            // A view whose lists all take their first entry may show one row alone (the ledger's
            // monthly breakup from its first month to its first): loaded again to the last, from
            // the filter its first button shows.
            if (g->rows() < g->fixedRows() + 2 && !view->buttonRow().isEmpty()) {
                QTest::mouseClick(view->buttonRow().first(), Qt::LeftButton);
                settle();
                if (view->frameFilter->isVisible()) {
                    for (Pikro* list : view->frameFilter->findChildren<Pikro*>())
                        if (list->objectName().contains(QLatin1String("End")) && list->rows() > 0)
                            testsupport::typeInto(list, list->textMatrix(list->rows() - 1, list->searchCol()));
                    QTest::mouseClick(view->cmdOK, Qt::LeftButton);
                    settle();
                }
            }
            if (g->rows() < g->fixedRows() + 2) {
                faults << name + QStringLiteral(": fewer than two rows to total");
                return;
            }
            const int first = g->fixedRows(), next = first + 1, col = firstShownColumn(g);
            QStringList seen;
            // Ctrl held over the click.
            testsupport::clickCell(g, first, col);
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
            testsupport::clickCell(g, next, col, Qt::ControlModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::NoModifier);
            const bool held = totalsShownThenClosed(view);
            // Ctrl pressed and let go on the grid.
            testsupport::clickCell(g, first, col);
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::NoModifier);
            testsupport::clickCell(g, next, col);
            const bool afterKeyUp = totalsShownThenClosed(view);
            // Ctrl+F on the grid: the keys go up in the find box.
            testsupport::clickCell(g, first, col);
            const bool fromGrid = QApplication::focusWidget() == g;
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
            QTest::keyPress(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
            QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::NoModifier);
            settle();
            const bool findTookIt = view->frameFind->isVisible() && QApplication::focusWidget() == view->lstFind;
            testsupport::clickCell(g, next, col);
            const bool afterFocus = totalsShownThenClosed(view);
            if (view->frameFind->isVisible())
                QTest::mouseClick(view->cmdCancelFind, Qt::LeftButton);
            settle();
            const bool expectAfterKeyUp = letGo == L::Neither;
            const bool expectAfterFocus = letGo != L::KeyUpAndGotFocus;
            if (!held || !fromGrid || !findTookIt || afterKeyUp != expectAfterKeyUp || afterFocus != expectAfterFocus)
                faults << QStringLiteral("%1: totals with Ctrl held %2; after Ctrl let go on the grid %3 (expected "
                                         "%4); Ctrl+F %5 the find box; after the grid took the focus back %6 "
                                         "(expected %7)")
                              .arg(name, held ? "shown" : "not shown", afterKeyUp ? "shown" : "not shown",
                                  expectAfterKeyUp ? "shown" : "not shown",
                                  fromGrid && findTookIt ? "opened" : "did not open",
                                  afterFocus ? "shown" : "not shown", expectAfterFocus ? "shown" : "not shown");
            ++byKind[int(letGo)];
        });
        qInfo().noquote() << swept.size() << "views;" << byKind.value(int(L::KeyUpAndGotFocus))
                          << "with range totals let go by a key-up and by the grid's focus,"
                          << byKind.value(int(L::KeyUp)) << "by a key-up alone," << byKind.value(int(L::Neither))
                          << "by neither";
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        // Every view of the table met, and no other.
        QCOMPARE(byKind.value(int(L::KeyUpAndGotFocus)) + byKind.value(int(L::KeyUp)) + byKind.value(int(L::Neither)),
            int(ctrlLetGo().size()));
    }
};

class tst_EntryFormKeys : public QObject {
    Q_OBJECT

    KeysCompany company;

private slots:
    void initTestCase()
    {
        QVERIFY(guardedApplication);
        try {
            QVERIFY(company.open());
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
    }

    void cleanupTestCase() { company.close(); }

    // Each entry form a menu item opens, from every control the focus stops at: Esc asks to close
    // the form, once, and No keeps the form (an editor the focus opened over a grid, or a list
    // that opened as the focus came, is closed by the first Esc); in a master Ctrl+F asks for the
    // record to find.
    void escapeAndFindFromEveryControl()
    {
        QStringList faults, swept, others;
        for (const QString& command : windowCommands()) {
            QPointer<QWidget> win = company.openByMenu(command);
            auto* master = qobject_cast<MasterEntryForm*>(win.data());
            auto* day = qobject_cast<DayEntryForm*>(win.data());
            if (!win || (!master && !day) || swept.contains(win->objectName())) {
                if (win && !master && !day && !qobject_cast<ReportView*>(win.data()))
                    others << win->objectName();
                testsupport::unloadForms(true);
                continue;
            }
            const QString name = QStringLiteral("%1 (%2)").arg(command, win->objectName());
            swept << win->objectName();
            // Leaving a box may ask for what it lacks: answered with the box's default.
            CloseQuestion question(false);
            QPushButton* find = master ? master->cmdFindKeyFieldOfMaster : nullptr;
            // Esc from where the focus is: "" when it asked once and the form stayed.
            const auto escapeFault = [&]() -> QString {
                const QString from = focusName();
                const int before = question.asked;
                // A list that opened as the focus came (a proposed text it lacks) takes the first
                // Esc itself and closes.
                if (Pikro* list = openListAtFocus(); list) {
                    key(Qt::Key_Escape);
                    if (list->listIsOpen() || question.asked != before)
                        return QStringLiteral("Esc on the open list of %1 asked %2 times")
                            .arg(from)
                            .arg(question.asked - before);
                }
                const QPointer<QWidget> focused = QApplication::focusWidget();
                key(Qt::Key_Escape);
                // An editor over a grid is closed by the first Esc, and the next asks.
                if (win && question.asked == before && (!focused || !focused->isVisible()))
                    key(Qt::Key_Escape);
                if (!win || !win->isVisible())
                    return QStringLiteral("closed by Esc from ") + from;
                if (question.asked != before + 1)
                    return QStringLiteral("Esc from %1 asked %2 times").arg(from).arg(question.asked - before);
                return {};
            };
            for (QWidget* stop : focusStops(win)) {
                if (!win || !win->isVisible())
                    break;
                if (!stop->isVisible() || !stop->isEnabled())
                    continue;
                stop->setFocus(Qt::TabFocusReason);
                settle();
                if (const QString f = escapeFault(); !f.isEmpty())
                    faults << name + QStringLiteral(": ") + f;
                // A grid's cell editor, opened by Enter where the grid has one.
                if (win && qobject_cast<FlexGrid*>(stop) && stop->isVisible()) {
                    stop->setFocus(Qt::TabFocusReason);
                    settle();
                    key(Qt::Key_Return);
                    if (const QString f = escapeFault(); win && !f.isEmpty())
                        faults << name + QStringLiteral(": after Enter in ") + stop->objectName() + QStringLiteral(", ")
                                + f;
                }
                if (win && find && find->isVisible() && stop->isVisible()) {
                    stop->setFocus(Qt::TabFocusReason);
                    settle();
                    const QString from = focusName();
                    const int inputs = int(question.script.inputs().size());
                    key(Qt::Key_F, Qt::ControlModifier);
                    if (question.script.inputs().size() != inputs + 1)
                        faults << QStringLiteral("%1: Ctrl+F from %2 asked %3 times")
                                      .arg(name, from)
                                      .arg(question.script.inputs().size() - inputs);
                }
                if (!win)
                    break;
            }
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "entry forms:" << swept.join(QStringLiteral(", "));
        qInfo().noquote() << "other windows:" << others.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 35);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each entry form a menu item opens, with its last stored record shown (its boxes locked):
    // a letter typed into each locked typed box asks "For modifications you have to click Modify
    // button first." ("Information!") and leaves the box as it was, the focus in it; F without
    // Ctrl asks the same except in the forms whose keys leave F alone.
    void lockedBoxesAskForModify()
    {
        // The forms whose keys pass F without Ctrl, in a locked box too.
        static const QStringList plainFPasses { "frmCreateUnits", "frmListOfStates", "frmAddCity",
            "frmDefineFinishedItems", "frmAddStockHeads", "frmAddPathaiLocation", "frmAddVillage", "frmAddPawaMaster",
            "frmAddMaterial_Type", "frmAddMittiLocation", "frmRecordPathai", "frmMarkAbsents", "frmManageUsers",
            "frmAc_CreateVoucherTypes", "frmAc_CreateGroup", "frmAddStockAdjustment", "frmSaleVoucher", "frmAc_Voucher",
            "frmBookOrders", "frmPurchaseVoucher", "frmMaterialIssueVoucher", "frmIssueMiscItems", "frmMitti_Master",
            "frmVehicleMaster", "frmMitti_Vehicle", "frmDefineFreightStructure" };
        const QString notice = QStringLiteral("For modifications you have to click Modify button first.");
        // A record for the masters the season leaves empty, taken away again at the end.
        db::Connection& cn = objADO->CmnConection();
        const QStringList added { "INSERT INTO Mitti_Vehicle (strVehicleNo) VALUES ('HR 55')",
            "INSERT INTO Village (strAreaName) VALUES ('Rampur')",
            "INSERT INTO FreightStructureDetails (numTo, numFreight) VALUES (9999, 100)",
            "INSERT INTO Lease (numVoucherNo, datEntryDate, strLocation, strOwnerName) VALUES (901, '2024-05-01', "
            "'Khet', 'Ram')",
            "INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName) SELECT 901, '2024-06-01', strLedgerName "
            "FROM Ac_LedgerMaster LIMIT 1",
            "INSERT INTO NikasiStep1OStock (numNikasiS1OsVno, datDate, strItemName) SELECT 901, '2024-04-01', "
            "strItemName FROM FinishedItems_Master LIMIT 1" };
        for (const QString& sql : added)
            cn.execute(sql);
        const auto removeAdded = qScopeGuard([&cn] {
            for (const char* sql : { "DELETE FROM Mitti_Vehicle WHERE strVehicleNo = 'HR 55'",
                     "DELETE FROM Village WHERE strAreaName = 'Rampur'",
                     "DELETE FROM FreightStructureDetails WHERE numTo = 9999",
                     "DELETE FROM Lease WHERE numVoucherNo = 901", "DELETE FROM MarkAbsent WHERE numVoucherNo = 901",
                     "DELETE FROM NikasiStep1OStock WHERE numNikasiS1OsVno = 901" })
                cn.execute(QLatin1String(sql));
        });
        QStringList faults, swept, noRecord;
        for (const QString& command : windowCommands()) {
            QPointer<QWidget> win = company.openByMenu(command);
            auto* master = qobject_cast<MasterEntryForm*>(win.data());
            if (!master || swept.contains(win->objectName())) {
                testsupport::unloadForms(true);
                continue;
            }
            const QString name = QStringLiteral("%1 (%2)").arg(command, win->objectName());
            CloseQuestion question(false);
            if (!master->cmdLast || !master->cmdLast->isVisible() || !master->cmdLast->isEnabled()) {
                noRecord << win->objectName();
                testsupport::unloadForms(true);
                continue;
            }
            QTest::mouseClick(master->cmdLast, Qt::LeftButton);
            settle();
            QList<QLineEdit*> boxes;
            for (QWidget* stop : focusStops(win)) {
                auto* box = qobject_cast<QLineEdit*>(stop);
                auto* typed = box ? qobject_cast<Nedo*>(box->parentWidget()) : nullptr;
                if (box && box->isReadOnly() && !qobject_cast<Pikro*>(box->parentWidget())
                    && (typed ? typed->locked()
                              : box->parentWidget() == win || !box->parentWidget()->inherits("Pikro")))
                    boxes << box;
            }
            if (boxes.isEmpty()) {
                noRecord << win->objectName();
                testsupport::unloadForms(true);
                continue;
            }
            swept << win->objectName();
            const bool fPasses = plainFPasses.contains(win->objectName());
            for (QLineEdit* box : std::as_const(boxes)) {
                if (!win || !box->isVisible())
                    break;
                box->setFocus(Qt::TabFocusReason);
                settle();
                const QString from = focusName();
                const QString before = box->text();
                for (const auto& [k, asks] : { std::pair { Qt::Key_Q, true }, std::pair { Qt::Key_F, !fPasses } }) {
                    question.script.clearRecords();
                    key(k);
                    const QStringList shown = question.script.shownTexts();
                    const bool asked = shown == QStringList { notice }
                        && question.script.shown().first().title == QLatin1String("Information!");
                    if (asked != asks || (!asks && !shown.isEmpty()))
                        faults << QStringLiteral("%1: %2 in %3 showed \"%4\"")
                                      .arg(name, k == Qt::Key_F ? QStringLiteral("F") : QStringLiteral("Q"), from,
                                          shown.join(QLatin1Char('|')));
                    if (box->text() != before || focusName() != from)
                        faults << QStringLiteral("%1: the key changed %2 to \"%3\", focus on %4")
                                      .arg(name, from, box->text(), focusName());
                }
            }
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "entry forms with a record:" << swept.join(QStringLiteral(", "));
        qInfo().noquote() << "without a record or a locked box:" << noRecord.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 20);
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    // Each window a command opens (and each window opened by name alone), from each of its
    // command buttons in turn: Enter moves the focus where Tab does and presses nothing (no
    // message, no save, the window stays), as Enter does from its boxes; where the window's keys
    // leave Enter to the button, Enter on its close button presses it.
    void enterOnEveryButton()
    {
        QStringList faults, movesOn, presses, swept, activatedLater;
        const auto sweep = [&](const QString& name, QPointer<QWidget> win) {
            swept << win->objectName();
            const QString form = win->objectName();
            // The focus is placed only in the active window. On a real screen the window manager
            // activates a window of its own a little later, and gives the activation back to the
            // main window a little after a window of its own has closed: a work-area window
            // waits for the main window's.
            if (QApplication::activeWindow() != win->window())
                activatedLater << form;
            if (!QTest::qWaitForWindowActive(win->window(), testsupport::kWindowManagerMs)) {
                const QWidget* active = QApplication::activeWindow();
                faults << QStringLiteral("%1: %2 never active in %4 s, the active window %3")
                              .arg(name, win->window()->objectName(),
                                  active ? active->objectName() : QStringLiteral("none"))
                              .arg(testsupport::kWindowManagerMs / 1000);
                return;
            }
            CloseQuestion question(false);
            if (kEnterPressesTheButton.contains(form)) {
                presses << form;
                QPointer<QPushButton> close = closeButtonOf(win);
                if (!close) {
                    faults << name + QStringLiteral(": no button closes it");
                    return;
                }
                QSignalSpy pressed(close.data(), &QAbstractButton::clicked);
                close->setFocus(Qt::TabFocusReason);
                settle();
                if (QApplication::focusWidget() != close) {
                    faults << QStringLiteral("%1: %2 takes no focus").arg(name, close->objectName());
                    return;
                }
                key(Qt::Key_Return);
                if (pressed.size() != 1)
                    faults << QStringLiteral("%1: Enter on %2 pressed it %3 times")
                                  .arg(name, close->objectName())
                                  .arg(pressed.size());
                return;
            }
            int tried = 0;
            QList<QPointer<QPushButton>> buttons;
            for (QWidget* stop : focusStops(win))
                if (auto* button = qobject_cast<QPushButton*>(stop))
                    buttons << button;
            for (QPushButton* button : std::as_const(buttons)) {
                if (!win || !win->isVisible())
                    break;
                if (!button || !button->isVisible() || !button->isEnabled())
                    continue;
                // Where Tab goes from the button.
                button->setFocus(Qt::TabFocusReason);
                settle();
                key(Qt::Key_Tab);
                const QPointer<QWidget> tabbed = QApplication::focusWidget();
                button->setFocus(Qt::TabFocusReason);
                settle();
                if (QApplication::focusWidget() != button)
                    continue;
                ++tried;
                const QString pressedName = button->objectName();
                const qsizetype shown = question.script.shown().size() + question.script.inputs().size();
                QSignalSpy pressed(button, &QAbstractButton::clicked);
                key(Qt::Key_Return);
                QStringList seen;
                if (!win || !win->isVisible())
                    seen << QStringLiteral("the window closed");
                if (pressed.size() != 0)
                    seen << QStringLiteral("pressed");
                if (question.script.shown().size() + question.script.inputs().size() != shown)
                    seen << QStringLiteral("asked: ") + question.script.shownTexts().join(QLatin1Char('|'));
                if (win && win->isVisible() && QApplication::focusWidget() != tabbed)
                    seen << QStringLiteral("the focus on %1, Tab goes to %2")
                                .arg(focusName(), tabbed ? tabbed->objectName() : QStringLiteral("nothing"));
                if (!seen.isEmpty())
                    faults << QStringLiteral("%1: Enter on %2: %3")
                                  .arg(name, pressedName, seen.join(QStringLiteral(", ")));
            }
            if (tried > 0)
                movesOn << name;
        };
        for (const QString& command : everyWindowCommand()) {
            QPointer<QWidget> win = company.openByMenu(command);
            if (win && !qobject_cast<ReportView*>(win.data()) && !swept.contains(win->objectName()) && win->isVisible())
                sweep(QStringLiteral("%1 (%2)").arg(command, win->objectName()), win);
            testsupport::unloadForms(true);
        }
        for (const WindowRow& row : AreaWindowRows()) {
            if (!row.create || row.viewConfig || swept.contains(row.formName, Qt::CaseInsensitive))
                continue;
            ui::TestScript opening; // what a window says as it opens is answered by default
            QPointer<QWidget> win = ui::FormRegistry::open(row.formName);
            // A dialog of its own is no window of the work area.
            if (win && !qobject_cast<QDialog*>(win.data())) {
                ReportView::showForm(win);
                settle();
                if (win && win->isVisible())
                    sweep(row.formName, win);
            }
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << movesOn.size() << "windows move on from their buttons:" << movesOn.join(", ");
        qInfo().noquote() << presses.size() << "windows press the focused button:" << presses.join(", ");
        qInfo().noquote() << activatedLater.size() << "windows waited for their activation:" << activatedLater.join(", ");
        QVERIFY(movesOn.size() >= 39);
        for (auto it = kEnterPressesTheButton.cbegin(); it != kEnterPressesTheButton.cend(); ++it)
            QVERIFY2(presses.contains(it.key()), qPrintable(it.key() + QStringLiteral(" not opened")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The list window of each form with a List button: from its loaded grid Ctrl+F shows and hides
    // its find frame and Esc asks to close it; Esc asks from every other control too.
    void listWindowKeys()
    {
        QStringList faults, swept;
        for (const QString& command : windowCommands()) {
            QPointer<QWidget> win = company.openByMenu(command);
            auto* list = win ? win->findChild<QPushButton*>(QStringLiteral("cmdList")) : nullptr;
            if (!list || !list->isVisible() || !list->isEnabled() || swept.contains(win->objectName())) {
                testsupport::unloadForms(true);
                continue;
            }
            CloseQuestion question;
            QTest::mouseClick(list, Qt::LeftButton);
            settle();
            auto* lists = qobject_cast<frmViewLists*>(ui::FormRegistry::find(QStringLiteral("frmViewLists")));
            // A window of its own: on a real screen the window manager activates it a little later.
            if (!lists || !lists->isVisible() || !QTest::qWaitForWindowActive(lists, testsupport::kWindowManagerMs)) {
                faults << command + QStringLiteral(": no list window");
                testsupport::unloadForms(true);
                continue;
            }
            const QString name = QStringLiteral("%1 (%2)").arg(command, win->objectName());
            swept << win->objectName();
            if (QApplication::focusWidget() != lists->fGrid)
                faults << name + QStringLiteral(": loaded with the focus on ") + focusName();
            if (const QString f = findAndEscapeFaults(lists, lists->frameFind, question); !f.isEmpty())
                faults << name + QStringLiteral(": ") + f;
            const QPointer<QWidget> alive(lists);
            for (QWidget* stop : focusStops(lists)) {
                if (!alive || !lists->isVisible())
                    break;
                if (!stop->isVisible() || !stop->isEnabled())
                    continue;
                stop->setFocus(Qt::TabFocusReason);
                settle();
                const QString from = focusName();
                const int before = question.asked;
                key(Qt::Key_Escape);
                if (alive && question.asked != before + 1)
                    faults << QStringLiteral("%1: Esc from %2 asked %3 times")
                                  .arg(name, from)
                                  .arg(question.asked - before);
            }
            if (alive && lists->isVisible())
                if (const QString f = enterOnReturnFaults(lists, lists->cmdReturn, question); !f.isEmpty())
                    faults << name + QStringLiteral(": ") + f;
            testsupport::unloadForms(true);
        }
        qInfo().noquote() << swept.size() << "list windows of:" << swept.join(QStringLiteral(", "));
        QVERIFY(swept.size() >= 25);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TEJORA_TEST(tst_ReportViewKeys)
TEJORA_TEST(tst_EntryFormKeys)

#include "tst_keyPreview.moc"
