// Every window the menus open, as the clerk meets it on a real screen of each size: an entry form
// as it opens and with a stored record shown, a report view with its filter up and then loaded
// with the season's figures. For each: the window lies in the work area, and each control the
// focus reaches comes into sight; no control lies over another; no caption, heading or button text
// is cut but under a width the window gives; a grid's figures and dates show whole; each pop-up
// list opened drops at its ListWidth between the window's sides. Then the balance sheet (on a wide
// screen its columns within its view as far as their texts let them), the order register of a
// party without orders and the day book's preview pages, and the masters' find boxes shown for
// real, their titles whole in the window frame. Every report view again after a closing before
// its first load: its figures and dates whole at the load.

#include "accounts/frmDatesCommon.h"
#include "accounts/mdlAccount.h"
#include "accounts/rptAc_DayBookNew.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/GuardedApplication.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/clerk/WindowFaults.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/GridTexts.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"
#include "tests/support/WindowManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <functional>

namespace {

const char* const kLongName = "Shree Ganesh Bricks Company Pvt Ltd";

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

bool realScreen() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

using testsupport::settle;

// Captions that share their access key as the windows have them.
const QList<QStringList>& keptClashes()
{
    static const QList<QStringList> kept {
        { "Cancel", "Columns..." }, // a view's filter over its button row
        { "Apply", "Select All" }, // new rates
        { "1 Nick Name / Code", "10 Village" }, // ledger master
        { "8 State", "8 City" }, { "8 State", "8 City *" }, // ledger master, debtors and creditors
        { "2 Unit *", "2 Opening Stock" }, // stock heads
        { "5 Per", "5 Opening Stock" }, // finished items
        { "8 Kat Rate", "8 List View" }, // carrying
        { "1 Date *", "1 Item Name *" }, // stock adjustment
        { "4 Remarks", "4 Days In Month *" }, // absents
        { "9 Naration", "9 Discount" }, { "A Item Details", "A Tax Type *" }, // purchase
    };
    return kept;
}

// Faults of a window outside the sweep's own code, routed to its owner and kept here until
// mended, each with its cause.
const QStringList& keptFaults()
{
    static const QStringList kept {};
    return kept;
}
}

using namespace windowfaults;

class tst_WindowSweep : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;

    // Every window but the dashboard, which stays behind them as in the program.
    void unloadAll() { testsupport::unloadForms(true); }

    // The focus walked over the window's controls in tab order: each comes into the work area's sight.
    static QStringList focusFaults(QWidget* form, QMdiArea* area)
    {
        QStringList faults;
        QList<QWidget*> stops;
        for (QWidget* n = form->nextInFocusChain(); n && n != form; n = n->nextInFocusChain())
            if (form->isAncestorOf(n) && n->isVisible() && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus)
                && !stops.contains(n))
                stops << n;
        for (QWidget* n : std::as_const(stops)) {
            if (!n->isVisible() || !n->isEnabled())
                continue;
            n->setFocus(Qt::TabFocusReason);
            settle();
            QWidget* now = QApplication::focusWidget();
            if (!now || !form->isAncestorOf(now))
                continue; // the form sent it on: its own business
            if (!inSight(now, area->viewport()))
                faults << nameOf(now) + QStringLiteral(" has the focus out of sight");
        }
        return faults;
    }

    // Each pop-up list of the window, opened from its button: it drops as wide as its ListWidth,
    // and lies between the window's sides.
    static QStringList listFaults(QWidget* form)
    {
        QStringList faults;
        for (Pikro* p : form->findChildren<Pikro*>()) {
            auto* button = p->findChild<QToolButton*>(QStringLiteral("cmdShowList"));
            if (!p->isVisible() || !p->isEnabled() || !p->showList() || p->rows() == 0 || !button
                || !button->isVisible())
                continue;
            button->click();
            settle();
            if (p->listIsOpen() && p->grid()->isVisible()) {
                faults << droppedListFaults(p, form);
                button->click();
                settle();
            }
        }
        return faults;
    }

    // An input box shown for real, looked at while it waits: the room its own layout gives the
    // title is enough for the window manager to write it whole beside its icon and buttons (the
    // frame around the box is wider still). Read from the box, whose layout sizes it as it is
    // shown: the frame comes later, the later the busier the machine.
    QStringList inputTitleFaults(const QString& prompt, const QString& title)
    {
        QStringList faults;
        bool seen = false;
        QTimer look;
        look.setInterval(50);
        QElapsedTimer waited;
        waited.start();
        connect(&look, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()
                || box->width() < box->minimumSizeHint().width()) {
                if (box && waited.elapsed() > testsupport::kModalShownMs) {
                    look.stop();
                    seen = true;
                    faults << QStringLiteral("input box \"%1\" not shown whole after %2 s: %3")
                                  .arg(title)
                                  .arg(testsupport::kModalShownMs / 1000)
                                  .arg(testsupport::windowState(box));
                    box->reject();
                }
                return;
            }
            look.stop();
            seen = true;
            QFont bold = box->font();
            bold.setBold(true);
            const int needed = QFontMetrics(bold).horizontalAdvance(box->windowTitle()) + 4 * 24;
            if (box->width() < needed)
                faults << QStringLiteral("input box \"%1\" title cut: %2 px wide, %3 needed")
                              .arg(box->windowTitle())
                              .arg(box->width())
                              .arg(needed);
            note(faults, box, title);
            box->reject();
        });
        look.start();
        ui::InputBox::ask(prompt, title);
        if (!seen)
            faults << QStringLiteral("input box \"%1\" not shown").arg(title);
        return faults;
    }

    static void note(QStringList& faults, QWidget* box, const QString& title)
    {
        for (const QString& f : layoutFaults(box))
            faults << QStringLiteral("input box \"%1\": %2").arg(title, f);
    }

    // The main window as the company's opening leaves it: over the whole screen as the window
    // manager maximised it (the windows it opens are fitted to its work area), the dashboard in
    // its work area. Empty when so, else what went wrong.
    static QString openCompany(mdiMain& w)
    {
        w.showMaximized();
        if (!QTest::qWaitForWindowActive(&w, testsupport::kWindowManagerMs))
            return QStringLiteral("the main window never became active: ") + testsupport::windowState(&w);
        QString seen;
        if (!testsupport::waitUntilMaximized(&w, &seen))
            return QStringLiteral("the main window not maximised: ") + seen;
        if (!w.OpenNeccessaryAccounts())
            return QStringLiteral("the company's accounts did not open");
        settle();
        return {};
    }

    // The season's names are short and its balances small: a long company and party name, a
    // balance of seven figures and a gher named at length show what they cut.
    static void longNamesAndBigFigures()
    {
        CurrentCompany = CompanyRecord();
        CurrentCompany.strCompName = QLatin1String(kLongName);
        auto& cn = objADO->CmnConection();
        cn.execute(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Store Yard', "
                                  "'Kachi Bharai')"));
        cn.execute(
            QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                           "numOpeningBalance, strDrCr, datDate) VALUES (?, 'Sundry Debtors', 1234567.89, 'Dr', ?)"),
            { QLatin1String(kLongName), datFinYearStart });
        CreateBuffers(QStringLiteral("All"));
    }

private slots:
    void initTestCase()
    {
        // Skipped here, the skip would reach the classes run after this one in the process.
        if (!realScreen())
            return;
        QVERIFY(guardedApplication);
        testsupport::startOnFreshCompany(home, dir, QDate(2024, 4, 1));
        datWorkingDate = QDate(2024, 6, 20);
        try {
            testsupport::SeasonFixture::build();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        longNamesAndBigFigures();
        testsupport::logInWithEveryRight();
    }

    void cleanupTestCase()
    {
        if (!realScreen())
            return;
        testsupport::unloadForms();
        testsupport::closeFreshCompany();
        CurrentCompany = CompanyRecord();
        dir.reset();
        home.reset();
    }

    // The window a command opens, checked as it opens, then (an entry form) with the focus walked
    // over it and its last record shown, or (a view) loaded with the season. `act` puts the form
    // into a state of its own first. Dialogs are looked at while they wait, then cancelled.
    QStringList sweepWindow(
        mdiMain& w, const QString& command, const QString& state, const std::function<void(QWidget*)>& act = {})
    {
        const QSize screen = QGuiApplication::primaryScreen()->size();
        CommandRegistry& reg = CommandRegistry::instance();
        QStringList faults;
        QString name = command;
        auto note = [&](const QString& when, const QStringList& found) {
            for (const QString& f : found)
                faults << QStringLiteral("%1 %2: %3").arg(name, when, f);
        };
        // Made beforehand to learn its kind, a view would keep the widths of a grid never laid out.
        bool dialog = false;
        QTimer answer;
        answer.setInterval(50);
        // A dialog is looked at once the window manager shows it, as the clerk sees it.
        QElapsedTimer asked;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            if (!asked.isValid())
                asked.start();
            dialog = true;
            name = QStringLiteral("%1 (%2)").arg(command, d->objectName());
            if (!d->windowHandle() || !d->windowHandle()->isExposed()) {
                if (asked.elapsed() < testsupport::kModalShownMs)
                    return;
                note(QStringLiteral("asking"),
                    { QStringLiteral("not shown after %1 s: %2")
                            .arg(testsupport::kModalShownMs / 1000)
                            .arg(testsupport::windowState(d)) });
            }
            note(QStringLiteral("asking"), layoutFaults(d));
            if (!QGuiApplication::primaryScreen()->availableGeometry().contains(d->frameGeometry()))
                note(QStringLiteral("asking"), { QStringLiteral("past the screen") });
            d->reject();
        });
        // The dashboard, in front again, closes the summary pane a view opened; it finds the
        // program's main window by name, which this one is not.
        w.pictSummary->hide();
        settle();
        answer.start();
        reg.run(command);
        answer.stop();
        settle();
        // A command of its own code (the ledger master's further windows) leaves its window in front.
        QWidget* win = clerksteps::windowInFront(w);
        if (dialog || qobject_cast<QDialog*>(win)) {
            if (!dialog && win)
                note(QStringLiteral("shown"), layoutFaults(win));
            unloadAll();
            return faults;
        }
        auto* sub = win ? qobject_cast<QMdiSubWindow*>(win->parentWidget()) : nullptr;
        // The calculator is a window of its own on top of the others: whole on the screen.
        if (!sub && win && win->isWindow() && command == QLatin1String("mnuCalculator")) {
            name = QStringLiteral("%1 (%2)").arg(command, win->objectName());
            // Looked at as the window manager framed it and as it then sized it within its frame: a
            // first start (no settings file) gives it its designed size, title bar and border
            // included: 4860 x 4845 twips.
            QString seen;
            if (!testsupport::waitUntilFramed(
                    win, &seen, [win] { return win->frameGeometry().size() == QSize(324, 323); }))
                note(QStringLiteral("opened"), { QStringLiteral("not framed at 324x323 outside: ") + seen });
            note(QStringLiteral("opened"), layoutFaults(win));
            if (!QGuiApplication::primaryScreen()->availableGeometry().contains(win->frameGeometry()))
                note(QStringLiteral("opened"), { QStringLiteral("past the screen") });
            unloadAll();
            return faults;
        }
        if (!sub) {
            unloadAll();
            return { command + QStringLiteral(": not in the work area") };
        }
        name = QStringLiteral("%1 (%2)").arg(command, win->objectName());
        QString when = QStringLiteral("opened");
        if (act) {
            act(win);
            settle();
            when = state;
            // A state shown in a further window (a statement's balance sheet) is that window's.
            if (QMdiSubWindow* now = w.mdiArea->activeSubWindow(); now && now->widget() != win) {
                win = now->widget();
                sub = now;
                name = QStringLiteral("%1 (%2)").arg(command, win->objectName());
            }
        }
        const QRect work = w.mdiArea->viewport()->rect();
        // The work area of either screen holds every window whole: what it shows but the focus
        // never reaches (a bill's amounts) is in sight too.
        if (!work.contains(sub->geometry()))
            note(when,
                { QStringLiteral("%1x%2 past the work area %3x%4")
                        .arg(sub->width())
                        .arg(sub->height())
                        .arg(work.width())
                        .arg(work.height()) });
        note(when, layoutFaults(win));
        note(when, accessKeyClashes(win, keptClashes()));
        // On a wide screen the balance sheet's shown columns end within its view, as far as their
        // texts let them: past the edge, no column may be wider than its widest text (3 px of the
        // cell's each side and its line; a rule of one repeated mark fits any width).
        if (auto* sheet = qobject_cast<ReportView*>(win);
            sheet && state == QLatin1String("balance sheet") && screen.width() >= 1366) {
            const FlexGrid* g = sheet->fGrid;
            int total = 0;
            int spare = 0;
            for (int c = 0; c < g->cols(); ++c) {
                const int width = g->colWidth(c) / 15;
                if (g->colWidth(c) < 31)
                    continue;
                total += width;
                int widest = 0;
                for (int r = g->fixedRows(); r < g->rows(); ++r) {
                    const QString text = g->textMatrix(r, c).trimmed();
                    if (!text.isEmpty() && text.count(text.front()) == text.size() && !text.front().isLetterOrNumber())
                        continue;
                    widest = std::max(widest, QFontMetrics(g->fontAt(r, c)).horizontalAdvance(text) + 7);
                }
                spare += std::max(0, width - widest - 1);
            }
            if (const int past = total - g->viewport()->width(); past > 0 && spare > 0)
                note(when,
                    { QStringLiteral("columns run %1 px past the view's right edge, %2 px of them wider than "
                                     "their texts")
                            .arg(past)
                            .arg(spare) });
        }
        if (auto* view = qobject_cast<ReportView*>(win)) {
            if (view->frameFilter && view->cmdOK && view->cmdOK->isVisible()) {
                if (view->datStartDate)
                    view->datStartDate->setText(QStringLiteral("01-04-2024"));
                if (view->datEndDate)
                    view->datEndDate->setText(QStringLiteral("31-03-2025"));
                // A name the filter asks for: its list's first entry.
                testsupport::pickFirstEntries(view->frameFilter);
                view->cmdOK_Click();
                settle();
            }
            note(QStringLiteral("loaded"), layoutFaults(win, true));
        } else {
            note(when + QStringLiteral(", lists"), listFaults(win));
            note(when + QStringLiteral(", focus"), focusFaults(win, w.mdiArea));
            // The find box a master asks with: answered empty here, shown for real afterwards.
            if (auto* find = win->findChild<QPushButton*>(QStringLiteral("cmdFindKeyFieldOfMaster"));
                !act && find && find->isVisible() && find->isEnabled()) {
                find->click();
                settle();
            }
            // The last stored record shown, where the form keeps records.
            if (auto* last = win->findChild<QPushButton*>(QStringLiteral("cmdLast"));
                !act && last && last->isVisible() && last->isEnabled()) {
                last->click();
                settle();
                note(QStringLiteral("with a record"), layoutFaults(win));
            }
        }
        unloadAll();
        return faults;
    }

    // Every window of the menus at the screen's size, as opened and with figures in it, and the
    // forms in the states that show more of them.
    void everyWindowShowsWhole()
    {
        if (!realScreen())
            QSKIP("a real screen's windows: the real-window pass runs it");
        mdiMain w;
        auto script = std::make_unique<ui::TestScript>();
        const QString opened = openCompany(w);
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        QStringList faults;
        const auto commands = clerksteps::windowCommands();
        QVERIFY(commands.size() > 100);
        for (const QString& command : commands)
            faults << sweepWindow(w, command, {});
        const auto group = [](const QString& name) {
            return [name](QWidget* form) {
                testsupport::typeInto(form->findChild<Pikro*>(QStringLiteral("strSecondaryGroupName")), name);
            };
        };
        // A view loaded with the season's year.
        const auto load = [](QWidget* form) {
            auto* view = qobject_cast<ReportView*>(form);
            QVERIFY(view);
            view->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
            view->cmdOK_Click();
            settle();
        };
        const struct {
            const char* command;
            const char* state;
            std::function<void(QWidget*)> act;
        } states[] = {
            { "mnuPLStatement", "balance sheet",
                [load](QWidget* form) {
                    load(form);
                    form->findChild<QPushButton*>(QStringLiteral("cmdBalanceSheet"))->click();
                } },
            { "mnuPartyWiseOrderDetail", "cash",
                [](QWidget* form) {
                    auto* view = qobject_cast<ReportView*>(form);
                    testsupport::typeInto(
                        view->frameFilter->findChild<Pikro*>(QStringLiteral("strPartyName")), QStringLiteral("Cash"));
                    view->cmdOK_Click();
                } },
            { "mnuReceipts", "party",
                [](QWidget* form) {
                    testsupport::typeInto(
                        form->findChild<Pikro*>(QStringLiteral("strCrSideLgrID")), QLatin1String(kLongName));
                } },
            { "mnuPayments", "party",
                [](QWidget* form) {
                    testsupport::typeInto(
                        form->findChild<Pikro*>(QStringLiteral("strDrSideLgrID")), QLatin1String(kLongName));
                } },
            { "mnuCreateLedger", "carrier", group(QStringLiteral("Carrier")) },
            { "mnuCreateLedger", "pather", group(QStringLiteral("Pather")) },
            { "mnuCreateLedger", "debtor", group(QStringLiteral("Sundry Debtors")) },
            { "mnuCreateLedger", "driver", group(QStringLiteral("Driver")) },
            { "mnuAddPathaiLocation", "stock",
                [](QWidget* form) {
                    auto* kind = form->findChild<QComboBox*>(QStringLiteral("strLocationFor"));
                    kind->setFocus(Qt::TabFocusReason);
                    kind->setCurrentIndex(kind->findText(QStringLiteral("Stock")));
                } },
            { "mnuSaleVoucher", "options",
                [](QWidget* form) { form->findChild<QPushButton*>(QStringLiteral("cmdOptions"))->click(); } },
            { "mnuSaleVoucher", "summary",
                [](QWidget* form) {
                    auto* detail = form->findChild<QCheckBox*>(QStringLiteral("chkDetail"));
                    QTest::mouseClick(detail, Qt::LeftButton, {}, QPoint(8, detail->height() / 2));
                } },
            { "mnuPurchase", "options",
                [](QWidget* form) { form->findChild<QPushButton*>(QStringLiteral("cmdOptions"))->click(); } },
        };
        for (const auto& s : states)
            faults << sweepWindow(w, QString::fromLatin1(s.command), QString::fromLatin1(s.state), s.act);
        // The day book of the season in its preview: no text of its pages cut.
        if (QWidget* book
            = CommandRegistry::instance().run(QStringLiteral("mnuDayBookGeneral")) == CommandRegistry::Result::Ran
                ? CommandRegistry::instance().lastOpened()
                : nullptr;
            auto* dates = qobject_cast<frmDatesCommon*>(book)) {
            settle();
            testsupport::typeInto(dates->pikroPeriods, QStringLiteral("Custom Dates"));
            testsupport::typeInto(dates->datStartDate, QStringLiteral("01-04-2024"));
            testsupport::typeInto(dates->datEndDate, QStringLiteral("31-03-2025"));
            // Every kind of voucher.
            dates->lstTypes->selectAll();
            // The data report ("1" alone is the text page), previewed.
            script->answerInput(QStringLiteral("2"));
            dates->cmdPreview->click();
            settle();
            QVERIFY(rptAc_DayBookNew::shared().previewWindow());
            for (const QString& f : rptAc_DayBookNew::shared().cutTexts())
                faults << QStringLiteral("mnuDayBookGeneral preview: %1 cut").arg(f);
            rptAc_DayBookNew::shared().unload();
            unloadAll();
        } else {
            faults << QStringLiteral("mnuDayBookGeneral: no dates window");
        }
        // The find boxes the masters asked with, shown for real: the window frame writes the
        // whole title.
        QList<ui::TestScript::Input> asked;
        for (const ui::TestScript::Input& in : script->inputs())
            if (std::none_of(asked.cbegin(), asked.cend(), [&](const auto& a) { return a.title == in.title; }))
                asked << in;
        script.reset();
        QVERIFY(!asked.isEmpty());
        for (const ui::TestScript::Input& in : std::as_const(asked))
            faults << inputTitleFaults(in.prompt, in.title);
        for (const QString& k : keptFaults())
            if (faults.removeAll(k) > 0)
                qWarning().noquote() << "kept:" << k;
        // Each on its own line: a long message is cut short.
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    // Every report view of the menus closed by Return before its first load (keeping the widths
    // of its empty grid, as narrow as the headings), then opened again and loaded with the
    // season: no figure or date is cut, the columns kept narrower widened as far as each needs.
    void viewsClosedBeforeALoadShowTheirFiguresWhole()
    {
        if (!realScreen())
            QSKIP("a real screen's windows: the real-window pass runs it");
        mdiMain w;
        auto script = std::make_unique<ui::TestScript>();
        const QString opened = openCompany(w);
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        CommandRegistry& reg = CommandRegistry::instance();
        QStringList faults;
        int views = 0;
        for (const QString& command : clerksteps::windowCommands()) {
            // The report commands (the others open entry forms and dialogs).
            if (reg.rightOf(command) != CommandRegistry::Right::ViewReports)
                continue;
            w.pictSummary->hide();
            settle();
            if (reg.run(command) != CommandRegistry::Result::Ran) {
                unloadAll();
                continue;
            }
            settle();
            auto* view = qobject_cast<ReportView*>(reg.lastOpened());
            if (!view || !view->cmdReturn || !view->isVisible()) {
                unloadAll();
                continue;
            }
            QTest::mouseClick(view->cmdReturn, Qt::LeftButton);
            settle();
            unloadAll();
            reg.run(command);
            settle();
            view = qobject_cast<ReportView*>(reg.lastOpened());
            if (!view)
                continue;
            ++views;
            if (view->frameFilter && view->cmdOK && view->cmdOK->isVisible()) {
                if (view->datStartDate)
                    testsupport::typeInto(view->datStartDate, QStringLiteral("01-04-2024"));
                if (view->datEndDate)
                    testsupport::typeInto(view->datEndDate, QStringLiteral("31-03-2025"));
                testsupport::pickFirstEntries(view->frameFilter);
                QTest::mouseClick(view->cmdOK, Qt::LeftButton);
                settle();
            }
            // Whatever width a column was kept at.
            for (const QString& f : testsupport::cutFigures(*view->fGrid))
                faults << QStringLiteral("%1 (%2) loaded: %3 cut").arg(command, view->objectName(), f);
            unloadAll();
        }
        qInfo().noquote() << views << "views";
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
        QVERIFY(views > 60);
    }
};

TEJORA_TEST(tst_WindowSweep)
#include "tst_windowSweep.moc"
