// Single windows in the real main window over the season's company, at each screen size a clerk's
// desktop has: every entry form lies whole in the work area, the sale bill's summary whole on the
// bill; the raw-earth voucher's lines take the widths its form gives; a form grows to hold the
// frames its entries show and stays in the work area; its boxes keep a line's height and their
// width; a form larger than a narrow work area scrolls to the box the clerk moves to; a window
// covering the work area follows it; a figure shows whole; a big balance, a gher list and a long
// company name read whole; a report view's filter and find panels show their caption strips; the
// dashboard stays behind the window in use. Each keeps its picture for review (docs/screens).

#include "accounts/mdlAccount.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/Startup.h"
#include "app/frmCreateSelectCompany.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/clerk/WindowFaults.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"
#include "tests/support/WindowManager.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

using namespace windowfaults;

namespace {

using testsupport::settle;

bool realScreen() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// On a real X screen its own size (the pass runs once per size), else both sizes.
QList<QSize> screens()
{
    if (realScreen())
        return { QGuiApplication::primaryScreen()->size() };
    return { QSize(1366, 768), QSize(1024, 768) };
}

QString sizeName(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

QMdiSubWindow* frameOf(QWidget* w) { return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr; }

}

class tst_WindowFit : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;

    // The main window over the whole screen (a real one maximised, as the company's opening
    // leaves it), the dashboard in its work area.
    static bool showMain(mdiMain& w, QSize screen)
    {
        if (realScreen()) {
            w.showMaximized();
        } else {
            w.resize(screen);
            w.show();
        }
        // On a real screen the windows are fitted to the work area the window manager leaves.
        if (!QTest::qWaitForWindowActive(&w, testsupport::kWindowManagerMs) || !testsupport::waitUntilMaximized(&w) || !w.OpenNeccessaryAccounts())
            return false;
        settle();
        return true;
    }

    static QWidget* run(mdiMain& w, const QString& command)
    {
        if (CommandRegistry::instance().run(command) != CommandRegistry::Result::Ran)
            return nullptr;
        settle();
        return w.mdiArea->activeSubWindow() ? w.mdiArea->activeSubWindow()->widget() : nullptr;
    }

    static void unloadAll() { testsupport::unloadForms(true); }

    // Keeps the picture of the main window for review once it shows what it must.
    // A form scrolled to a box shows that box; one whole shows its buttons.
    static QStringList keep(
        mdiMain& w, QWidget* form, const QString& name, QSize screen, const QList<testsupport::Shown>& shown = {})
    {
        const QString file = QStringLiteral("clerk-fit-%1-%2.png").arg(name, sizeName(screen));
        const QString faults
            = testsupport::keepPicture(&w, file, shown.isEmpty() ? testsupport::buttonsOf(form) : shown, form);
        return faults.isEmpty() ? QStringList() : faults.split(QLatin1Char('\n'));
    }

private slots:
    void initTestCase() { testsupport::startOnFreshCompany(home, dir, QDate(2024, 4, 1)); }

    // Each test on a fresh copy of the season, as the owner.
    void init()
    {
        try {
            testsupport::SeasonFixture::build();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        datWorkingDate = QDate(2024, 6, 20);
        testsupport::logInWithEveryRight();
    }

    void cleanup()
    {
        testsupport::unloadForms();
        ClearProgramEndRequest();
    }

    void cleanupTestCase()
    {
        testsupport::closeFreshCompany();
        dir.reset();
        home.reset();
    }

    void rawEarthLinesTakeTheirWidths_data()
    {
        QTest::addColumn<QSize>("screen");
        for (QSize s : screens())
            QTest::newRow(qPrintable(sizeName(s))) << s;
    }

    // The raw-earth transport voucher's lines: Vehicle No, Time, Loaded Vehicle and Remarks as
    // wide as the form gives them in twips (2000, 1200, 2000, 2000), grown or shrunk with the
    // form's text as the form was scaled to the screen; the other columns as wide as their
    // headings; the two charges hidden. The grid shows them all where the work area holds them.
    void rawEarthLinesTakeTheirWidths()
    {
        QFETCH(QSize, screen);
        mdiMain w;
        ui::TestScript script;
        QVERIFY(showMain(w, screen));
        QWidget* form = run(w, QStringLiteral("mnuMittiTransaction"));
        QVERIFY(form && frameOf(form));
        auto* grid = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        QVERIFY(grid && grid->isVisible());
        QCOMPARE(grid->cols(), 10);
        // The form's text against the size it had before the form was scaled.
        const double ratio = grid->font().pointSizeF() / QApplication::font().pointSizeF();
        const QFontMetrics fm(grid->font());
        // Twips as the form gives them; -1: the heading's width.
        const int twips[] = { 2000, -1, 1200, -1, -1, -1, 2000, 2000, 0, 0 };
        QStringList faults;
        int shown = 0;
        for (int c = 0; c < 10; ++c) {
            const double px = grid->colWidth(c) / 15.0;
            shown += grid->colWidth(c) / 15;
            const QString heading = grid->textMatrix(0, c);
            if (twips[c] >= 0 && qAbs(px - twips[c] * ratio / 15) > 1)
                faults << QStringLiteral("%1: %2 px, not %3 x %4 twips").arg(heading).arg(px).arg(ratio).arg(twips[c]);
            // Its heading and a few pixels each side.
            if (twips[c] < 0 && (px < fm.horizontalAdvance(heading) + 6 || px > fm.horizontalAdvance(heading) + 12))
                faults << QStringLiteral("%1: %2 px, its heading %3 px")
                              .arg(heading)
                              .arg(px)
                              .arg(fm.horizontalAdvance(heading));
        }
        if (screen.width() >= 1366 && shown > grid->viewport()->width())
            faults << QStringLiteral("the columns run %1 px past the grid's %2")
                          .arg(shown - grid->viewport()->width())
                          .arg(grid->viewport()->width());
        faults << gridFaults(grid);
        if (faults.isEmpty())
            faults << keep(w, form, QStringLiteral("raw-earth-lines"), screen, { { QStringLiteral("fGrid_DSFOE") } });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void entryFormsLieInTheWorkArea_data()
    {
        QTest::addColumn<QSize>("screen");
        for (QSize s : screens())
            QTest::newRow(qPrintable(sizeName(s))) << s;
    }

    // Every entry form the menus open lies whole in the work area of each screen, with what it
    // shows that the focus never reaches: the purchase bill's column of amounts beside its Options
    // >> and Return, the day's carrying's Return, the sale bill's lines and buttons. Its floating
    // dialogs (the filter, the options, the sale's summary) keep their controls clear of their
    // caption strips. Dialogs are cancelled; report views cover the area by themselves.
    void entryFormsLieInTheWorkArea()
    {
        QFETCH(QSize, screen);
        mdiMain w;
        ui::TestScript script;
        QVERIFY(showMain(w, screen));
        QTimer cancel;
        cancel.setInterval(50);
        connect(&cancel, &QTimer::timeout, this, [] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        });
        QStringList faults;
        int forms = 0;
        for (const QString& command : clerksteps::windowCommands()) {
            w.pictSummary->hide();
            cancel.start();
            CommandRegistry::instance().run(command);
            cancel.stop();
            settle();
            QWidget* form = CommandRegistry::instance().lastOpened();
            QMdiSubWindow* sub = frameOf(form);
            if (sub && !qobject_cast<ReportView*>(form) && !qobject_cast<QDialog*>(form)) {
                ++forms;
                const QRect work = w.mdiArea->viewport()->rect();
                const bool whole = work.contains(sub->geometry());
                if (!whole)
                    faults << QStringLiteral("%1 (%2): %3x%4 at %5,%6 past the work area %7x%8")
                                  .arg(command, form->objectName())
                                  .arg(sub->width())
                                  .arg(sub->height())
                                  .arg(sub->x())
                                  .arg(sub->y())
                                  .arg(work.width())
                                  .arg(work.height());
                // The sale bill's summary, opened by Detail, lies whole on the bill.
                if (command == QLatin1String("mnuSaleVoucher")) {
                    auto* detail = form->findChild<QCheckBox*>(QStringLiteral("chkDetail"));
                    auto* summary = form->findChild<QFrame*>(QStringLiteral("frameDetail"));
                    QVERIFY(detail && summary);
                    QTest::mouseClick(detail, Qt::LeftButton, {}, QPoint(8, detail->height() / 2));
                    settle();
                    QVERIFY(summary->isVisible());
                    if (!form->rect().contains(summary->geometry()))
                        faults << QStringLiteral("the sale's summary %1x%2 at %3,%4 past the bill's %5x%6")
                                      .arg(summary->width())
                                      .arg(summary->height())
                                      .arg(summary->x())
                                      .arg(summary->y())
                                      .arg(form->width())
                                      .arg(form->height());
                    for (const QString& f : layoutFaults(summary))
                        faults << QStringLiteral("the sale's summary: ") + f;
                    faults << dialogFaults(summary);
                    if (whole)
                        faults << keep(w, form, QStringLiteral("sale-summary"), screen,
                            { { QStringLiteral("numNetAmount") }, { QStringLiteral("strPaymentMode") },
                                { QStringLiteral("cmdOK"), QStringLiteral("OK") } });
                }
                if (command == QLatin1String("mnuKachiDhuhai") && whole)
                    faults << keep(w, form, QStringLiteral("carrying-day"), screen,
                        { { QStringLiteral("cmdReturn"), QStringLiteral("&Return") } });
                if (command == QLatin1String("mnuPurchase") && whole)
                    faults << keep(w, form, QStringLiteral("purchase"), screen,
                        { { QStringLiteral("numBillAmount") },
                            { QStringLiteral("cmdOptions"), QStringLiteral("Options >>") },
                            { QStringLiteral("cmdReturn"), QStringLiteral("&Return") } });
                // Then its filter dialog and its options, opened by their buttons, keep their
                // controls on their faces clear of the caption strips, however tight the form was.
                for (const auto& [opener, name] :
                    { std::pair { "cmdFilter", "FrameSearch" }, std::pair { "cmdOptions", "frameOptions" } }) {
                    auto* button = form->findChild<QPushButton*>(QLatin1String(opener));
                    auto* dialog = form->findChild<QFrame*>(QLatin1String(name));
                    if (!button || !dialog || !button->isVisible() || !button->isEnabled())
                        continue;
                    QTest::mouseClick(button, Qt::LeftButton);
                    settle();
                    if (!dialog->isVisible())
                        faults << QStringLiteral("%1: %2 not opened by %3").arg(command, name, opener);
                    else
                        for (const QString& f : dialogFaults(dialog))
                            faults << QStringLiteral("%1: %2").arg(command, f);
                }
            }
            unloadAll();
        }
        QVERIFY2(forms > 40, qPrintable(QString::number(forms)));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void formGrowsToWhatItShows_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("state");
        for (QSize s : screens()) {
            for (const char* group : { "Carrier", "Sundry Debtors", "Driver" })
                QTest::addRow("%s ledger %s", group, qPrintable(sizeName(s)))
                    << s << "mnuCreateLedger" << QString::fromLatin1(group);
            QTest::addRow("stock location %s", qPrintable(sizeName(s))) << s << "mnuAddPathaiLocation"
                                                                        << "Stock";
        }
    }

    // The group typed into the ledger master, or "Stock" chosen as what a location is for, shows
    // further frames: the window grows to hold them inside the work area, its rows apart, its
    // buttons whole.
    void formGrowsToWhatItShows()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, command);
        QFETCH(QString, state);
        mdiMain w;
        ui::TestScript script;
        QVERIFY(showMain(w, screen));
        QWidget* form = run(w, command);
        QVERIFY(form && frameOf(form));
        if (auto* kind = form->findChild<QComboBox*>(QStringLiteral("strLocationFor"))) {
            kind->setFocus(Qt::TabFocusReason);
            kind->setCurrentIndex(kind->findText(state));
        } else {
            testsupport::typeInto(form->findChild<Pikro*>(QStringLiteral("strSecondaryGroupName")), state);
        }
        settle();
        QStringList faults = layoutFaults(form);
        // The grown part is on the screen too, not only in the window's own picture of itself.
        if (realScreen()) {
            QList<QWidget*> buttons;
            for (QPushButton* b : form->findChildren<QPushButton*>())
                if (b->isVisible() && !b->objectName().isEmpty())
                    buttons << b;
            faults << testsupport::unpaintedOnScreen(buttons);
        }
        const QRect work = w.mdiArea->viewport()->rect();
        if (!work.contains(frameOf(form)->geometry()))
            faults << QStringLiteral("%1x%2 past the work area %3x%4")
                          .arg(frameOf(form)->width())
                          .arg(frameOf(form)->height())
                          .arg(work.width())
                          .arg(work.height());
        if (faults.isEmpty() && (state == QLatin1String("Carrier") || state == QLatin1String("Stock")))
            faults << keep(w, form, state == QLatin1String("Stock") ? "stock-location" : "carrier-ledger", screen);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // The ledger master's boxes keep a line's height and a readable width: the lists of the
    // contact block are never squashed, and Opening Balance keeps its size while the group is
    // typed (its list open over the rows below) and for the next ledger after Clear.
    void ledgerBoxesKeepTheirSize()
    {
        mdiMain w;
        ui::TestScript script;
        QVERIFY(showMain(w, screens().first()));
        QWidget* form = run(w, QStringLiteral("mnuCreateLedger"));
        QVERIFY(form);
        auto* balance = form->findChild<Nedo*>(QStringLiteral("numOpeningBalance"));
        QVERIFY(balance);
        const QSize first = balance->size();
        auto* group = form->findChild<Pikro*>(QStringLiteral("strSecondaryGroupName"));
        QLineEdit* typed = testsupport::boxOf(group);
        typed->setFocus(Qt::TabFocusReason);
        settle();
        QTest::keyClicks(typed, QStringLiteral("Sundry D"));
        settle();
        QCOMPARE(balance->height(), first.height());
        QTest::keyClick(typed, Qt::Key_Return);
        settle();
        // The group's frames shown, a short work area closes the rows up: the box may get lower
        // with its text, never taller or wider.
        QStringList faults;
        for (const char* name : { "strSecondaryGroupName", "strState", "strCity", "strVillage", "numOpeningBalance" }) {
            auto* box = form->findChild<QWidget*>(QLatin1String(name));
            QVERIFY2(box && box->isVisible(), name);
            if (boxSquashed(box))
                faults << QStringLiteral("%1 squashed to %2x%3")
                              .arg(box->objectName())
                              .arg(box->width())
                              .arg(box->height());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY2(balance->height() <= first.height(), qPrintable(QString::number(balance->height())));
        QVERIFY2(balance->width() <= first.width() + 1, qPrintable(QString::number(balance->width())));
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdClear")), Qt::LeftButton);
        settle();
        QVERIFY2(balance->height() <= first.height(), qPrintable(QString::number(balance->height())));
        QVERIFY2(balance->width() <= first.width() + 1, qPrintable(QString::number(balance->width())));
    }

    // The sale voucher is wider than the work area of a main window 800 pixels wide, even at its
    // smallest text: Alt+8 takes the clerk to City, and the area scrolls it into sight with its
    // caption, as it does for every box the focus reaches.
    void focusedBoxComesIntoSight()
    {
        const QSize screen = realScreen() ? QGuiApplication::primaryScreen()->size() : QSize(1024, 768);
        mdiMain w;
        ui::TestScript script;
        w.resize(800, screen.height());
        w.show();
        // Placed and framed by the window manager before the bill is fitted to its work area.
        QString seen;
        QVERIFY2(QTest::qWaitForWindowActive(&w, testsupport::kWindowManagerMs) && testsupport::waitUntilFramed(&w, &seen),
            qPrintable(seen));
        QVERIFY(w.OpenNeccessaryAccounts());
        settle();
        QWidget* form = run(w, QStringLiteral("mnuSaleVoucher"));
        QVERIFY(form && frameOf(form));
        QVERIFY2(frameOf(form)->width() > w.mdiArea->viewport()->width(), "the bill fits the narrow work area");
        QWidget* from = QApplication::focusWidget();
        QVERIFY(from && form->isAncestorOf(from));
        QTest::keyClick(from, Qt::Key_8, Qt::AltModifier);
        settle();
        auto* city = form->findChild<Pikro*>(QStringLiteral("strCity"));
        QVERIFY(city);
        QVERIFY(QApplication::focusWidget() && city->isAncestorOf(QApplication::focusWidget()));
        QVERIFY2(inSight(city, w.mdiArea->viewport()),
            qPrintable(QStringLiteral("City at %1,%2 in the form, the form's frame at %3,%4")
                           .arg(city->x())
                           .arg(city->y())
                           .arg(frameOf(form)->x())
                           .arg(frameOf(form)->y())));
        QStringList faults;
        for (QWidget* n = form->nextInFocusChain(); n && n != form; n = n->nextInFocusChain()) {
            if (!form->isAncestorOf(n) || !n->isVisible() || !n->isEnabled() || !(n->focusPolicy() & Qt::TabFocus))
                continue;
            n->setFocus(Qt::TabFocusReason);
            settle();
            if (QWidget* now = QApplication::focusWidget();
                now && form->isAncestorOf(now) && !inSight(now, w.mdiArea->viewport()))
                faults << nameOf(now);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("out of sight: ") + faults.join(QStringLiteral(", "))));
        if (screen.width() < 1366) {
            city->setFocus(Qt::TabFocusReason);
            settle();
            const QStringList pictured
                = keep(w, form, QStringLiteral("sale-city"), screen, { { QStringLiteral("strCity") } });
            QVERIFY2(pictured.isEmpty(), qPrintable(pictured.join(QLatin1Char('\n'))));
        }
    }

    void coveringWindowFollowsTheArea_data()
    {
        QTest::addColumn<QSize>("screen");
        for (QSize s : screens())
            QTest::newRow(qPrintable(sizeName(s))) << s;
    }

    // The party ledger opens the summary pane beside the work area: the ledger, and any report
    // window covering the area, takes the area's new size, so nothing of it lies past the area,
    // and its filter stays whole in sight; so again when the pane closes.
    void coveringWindowFollowsTheArea()
    {
        QFETCH(QSize, screen);
        mdiMain w;
        ui::TestScript script;
        QVERIFY(showMain(w, screen));
        QWidget* balance = run(w, QStringLiteral("mnuTrialBalance"));
        QVERIFY(balance && frameOf(balance));
        QWidget* party = run(w, QStringLiteral("mnuPartyLedger"));
        QVERIFY(party && frameOf(party) && party != balance);
        auto* view = qobject_cast<ReportView*>(party);
        QVERIFY(view);
        for (bool pane : { true, false }) {
            w.pictSummary->setVisible(pane);
            settle();
            const QRect work = w.mdiArea->viewport()->rect();
            for (QWidget* win : { balance, party })
                QVERIFY2(frameOf(win)->geometry() == work,
                    qPrintable(QStringLiteral("%1 %2x%3 in %4x%5 with the pane %6")
                                   .arg(win->objectName())
                                   .arg(frameOf(win)->width())
                                   .arg(frameOf(win)->height())
                                   .arg(work.width())
                                   .arg(work.height())
                                   .arg(pane ? "shown" : "closed")));
            QVERIFY(view->frameFilter->isVisible());
            QVERIFY(inSight(view->frameFilter, w.mdiArea->viewport()));
            QVERIFY(view->rect().contains(view->frameFilter->geometry()));
        }
        w.pictSummary->show();
        settle();
        QVERIFY2(keep(w, party, QStringLiteral("party-ledger"), screen).isEmpty(), "picture");
    }

    void reportPanelsShowTheirStrips_data()
    {
        QTest::addColumn<QSize>("screen");
        for (QSize s : screens())
            QTest::newRow(qPrintable(sizeName(s))) << s;
    }

    // A report view's filter panel as it opens and its find panel opened by Ctrl+F from the loaded
    // grid: each shows its blue caption strip over the panel's face, its boxes over both.
    void reportPanelsShowTheirStrips()
    {
        QFETCH(QSize, screen);
        mdiMain w;
        ui::TestScript script;
        QVERIFY(showMain(w, screen));
        auto* view = qobject_cast<ReportView*>(run(w, QStringLiteral("mnuDtWiseReportingOfPathai")));
        QVERIFY(view && frameOf(view));
        QVERIFY(view->frameFilter->isVisible());
        QStringList faults = keep(w, view, QStringLiteral("filter-panel"), screen,
            { { QStringLiteral("lblDialogFilter(5)") }, { QStringLiteral("datStartDate") },
                { QStringLiteral("cmdOK") } });
        testsupport::typeInto(view->datStartDate, QStringLiteral("01-04-2024"));
        testsupport::typeInto(view->datEndDate, QStringLiteral("31-03-2025"));
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        settle();
        QCOMPARE(QApplication::focusWidget(), view->fGrid);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::ControlModifier);
        settle();
        QVERIFY(view->frameFind->isVisible());
        faults << keep(w, view, QStringLiteral("find-panel"), screen,
            { { QStringLiteral("lblDialogFind(5)"), QStringLiteral("Find") }, { QStringLiteral("lstFind") },
                { QStringLiteral("txtFind") }, { QStringLiteral("cmdFindFirst") } });
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void companyNameReadsWhole_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Shree Ganesh Bricks") << "Shree Ganesh Bricks";
        QTest::newRow("Shree Ganesh Bricks Company Pvt Ltd") << "Shree Ganesh Bricks Company Pvt Ltd";
    }

    // A company's name typed into the company window's details and left: the box reads it from
    // its first letter.
    void companyNameReadsWhole()
    {
        QFETCH(QString, name);
        const QScopedValueRollback<QString> folder(strApplicationPath, home->path());
        // The window alone, as the start-up shows it before there is a main window to open for.
        auto* form = ui::FormRegistry::instance<frmCreateSelectCompany>();
        form->FilesRequired2CreateCmp = { QStringLiteral("Data.mdb") };
        // Left by Exit with a company open: closed any other way, the window ends the program,
        // and no later test's message box would wait.
        const auto exitWindow = qScopeGuard([form] {
            const QScopedValueRollback<CompanyRecord> company(CurrentCompany);
            CurrentCompany.strCompName = QStringLiteral("Open Company");
            form->cmdExit->show();
            form->cmdExit_Click();
            testsupport::unloadForms();
        });
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form, testsupport::kWindowManagerMs));
        settle();
        QTest::mouseClick(form->cmdCreateNew, Qt::LeftButton);
        settle();
        Nedo* box = form->box(QStringLiteral("strCompName"));
        QVERIFY(box && box->isVisible());
        testsupport::typeInto(box, name);
        settle();
        QStringList faults = layoutFaults(form);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A company name longer than the dashboard's line reads whole there, clear of the buttons
    // above and below it.
    void dashboardShowsALongCompanyName()
    {
        const QScopedValueRollback<CompanyRecord> company(CurrentCompany);
        CurrentCompany.strCompName = QStringLiteral("Shree Ganesh Bricks Company Pvt Ltd");
        mdiMain w;
        ui::TestScript script;
        QVERIFY(showMain(w, screens().first()));
        auto* dashboard = w.findChild<QMdiSubWindow*>(QStringLiteral("frmBackPictureFrame"));
        QVERIFY(dashboard && dashboard->isVisible());
        auto* name = dashboard->findChild<QLabel*>(QStringLiteral("lblCompany"));
        QVERIFY(name);
        QCOMPARE(name->text(), CurrentCompany.strCompName);
        QStringList faults;
        if (captionCut(name))
            faults << QStringLiteral("lblCompany cut to %1x%2").arg(name->width()).arg(name->height());
        for (const char* other : { "ImgLogout1", "ImgSwitch" })
            if (auto* o = dashboard->findChild<QLabel*>(QLatin1String(other));
                o && o->geometry().intersects(name->geometry()))
                faults << QStringLiteral("lblCompany over %1").arg(QLatin1String(other));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void dashboardTilesStayUnderWindows_data()
    {
        QTest::addColumn<QSize>("screen");
        for (QSize s : screens())
            QTest::newRow(qPrintable(sizeName(s))) << s;
    }

    // The dashboard's tiles, its twelve icons and the four image buttons on its right, are drawn
    // as designed whatever stands over them: a window opened by its command over the dashboard
    // (Create Units, Define Finished Items, the Day Book's dialog, Backup and Restore, the
    // firing, unloading, sale and receipt forms) covers the tiles beneath it as any window covers
    // another, and hides none of them, each window alone and the forms all together.
    void dashboardTilesStayUnderWindows()
    {
        QFETCH(QSize, screen);
        mdiMain w;
        ui::TestScript script;
        QVERIFY(showMain(w, screen));
        auto* dashboard = w.findChild<QMdiSubWindow*>(QStringLiteral("frmBackPictureFrame"));
        QVERIFY(dashboard && dashboard->isVisible());
        QList<QLabel*> tiles;
        for (QLabel* l : dashboard->findChildren<QLabel*>())
            if (l->objectName().startsWith(QLatin1String("PivMainIcon("))
                || l->objectName().startsWith(QLatin1String("Img")))
                tiles << l;
        QCOMPARE(tiles.size(), 16);
        const auto screenRect = [](QWidget* x) { return QRect(x->mapToGlobal(QPoint(0, 0)), x->size()); };
        // What a window in front leaves of the tiles: each still on show, those beneath it
        // covered by it (the work area's topmost window at the tile's covered part is that window).
        const auto look = [&](const QString& command, QWidget* front) {
            QStringList faults;
            QMdiSubWindow* frame = frameOf(front);
            QWidget* over = frame ? static_cast<QWidget*>(frame) : front->window();
            int covered = 0;
            for (QLabel* t : std::as_const(tiles)) {
                if (!t->isVisible()) {
                    faults << QStringLiteral("%1: %2 hidden").arg(command, t->objectName());
                    continue;
                }
                const QRect part = screenRect(t).intersected(screenRect(over));
                if (part.isEmpty())
                    continue;
                ++covered;
                if (frame) {
                    QWidget* top = w.mdiArea->viewport()->childAt(w.mdiArea->viewport()->mapFromGlobal(part.center()));
                    while (top && top->parentWidget() != w.mdiArea->viewport())
                        top = top->parentWidget();
                    if (top != frame)
                        faults
                            << QStringLiteral("%1: %2 not covered by the window over it").arg(command, t->objectName());
                }
            }
            if (covered == 0)
                faults << QStringLiteral("%1: its window stands over no tile").arg(command);
            return faults;
        };
        QStringList faults;
        // A dialog is looked at while it waits, then cancelled; a form once its command has run.
        const auto open = [&](const QString& command) {
            bool looked = false;
            QTimer modal;
            modal.setInterval(20);
            connect(&modal, &QTimer::timeout, this, [&] {
                // Looked at where the window manager has put it: once it has the keyboard.
                auto* d = qobject_cast<QDialog*>(testsupport::answerableModal());
                if (!d)
                    return;
                if (!looked) {
                    looked = true;
                    faults << look(command, d);
                }
                d->reject();
            });
            modal.start();
            w.menuItem(command)->trigger();
            settle();
            modal.stop();
            if (looked)
                return;
            QMdiSubWindow* sub = w.mdiArea->activeSubWindow();
            if (!sub || sub == dashboard || !sub->widget())
                faults << QStringLiteral("%1: no window came up").arg(command);
            else
                faults << look(command, sub->widget());
        };
        const QStringList windows { "mnuDefineUnits", "mnuDefineFinishedItems", "mnuDayBookGeneral",
            "mnuBackupAndRestore" };
        const QStringList forms { "mnuJalaiVoucher", "mnuNikasi", "mnuSaleVoucher", "mnuReceipts" };
        for (const QString& command : windows + forms) {
            open(command);
            unloadAll();
            settle();
        }
        for (const QString& command : forms)
            open(command);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        unloadAll();
        settle();
        for (QLabel* t : std::as_const(tiles))
            QVERIFY2(t->isVisible(), qPrintable(t->objectName()));
    }

    void dashboardStaysBehind_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("Alt+Down in a list cell of the firing voucher") << "Alt+Down";
        QTest::newRow("Export to Excel of a register") << "Export";
    }

    // The window the clerk works in stays in front, active, with the focus in it, after its
    // cell's drop-down opened and closed by key, and after its grid went to a workbook (the
    // window is disabled meanwhile): the dashboard behind takes neither.
    void dashboardStaysBehind()
    {
        QFETCH(QString, what);
        mdiMain w;
        ui::TestScript script;
        QVERIFY(showMain(w, screens().first()));
        auto* dashboard = w.findChild<QMdiSubWindow*>(QStringLiteral("frmBackPictureFrame"));
        QVERIFY(dashboard && dashboard->isVisible());
        QWidget* form = nullptr;
        if (what == QLatin1String("Alt+Down")) {
            form = run(w, QStringLiteral("mnuJalaiVoucher"));
            QVERIFY(form && frameOf(form));
            auto* grid = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
            auto* status = form->findChild<QComboBox*>(QStringLiteral("cmbStockStatus"));
            QVERIFY(grid && status);
            testsupport::startGrid(grid, grid->fixedRows(), 5);
            QVERIFY(status->isVisible());
            status->setFocus(Qt::OtherFocusReason);
            settle();
            QTest::keyClick(status, Qt::Key_Down, Qt::AltModifier);
            settle();
            QWidget* popup = QApplication::activePopupWidget();
            QVERIFY2(popup, "the drop-down did not open");
            QTest::keyClick(popup, Qt::Key_Escape);
            settle();
            QVERIFY2(status->isVisible(), "the cell's list went with its drop-down");
        } else {
            form = run(w, QStringLiteral("mnuDtWiseReportingOfPathai"));
            auto* view = qobject_cast<ReportView*>(form);
            QVERIFY(view && frameOf(view));
            view->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
            view->cmdOK_Click();
            settle();
            view->fGrid->setFocus(Qt::OtherFocusReason);
            settle();
            script.answerFile(dir->filePath(QStringLiteral("register.xlsx")));
            QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuExportToExcel")), CommandRegistry::Result::Ran);
            settle();
            QVERIFY(QFile::exists(dir->filePath(QStringLiteral("register.xlsx"))));
        }
        QCOMPARE(w.mdiArea->activeSubWindow(), frameOf(form));
        QCOMPARE(w.mdiArea->subWindowList(QMdiArea::StackingOrder).last(), frameOf(form));
        QCOMPARE(w.mdiArea->subWindowList(QMdiArea::StackingOrder).first(), dashboard);
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && form->isAncestorOf(focus),
            qPrintable(QStringLiteral("the focus in %1").arg(focus ? focus->objectName() : QStringLiteral("nothing"))));
        const bool cell = what == QLatin1String("Alt+Down");
        const QStringList pictured
            = keep(w, form, cell ? QStringLiteral("firing-after-drop-down") : QStringLiteral("register-after-export"),
                screens().first(), { { cell ? QStringLiteral("cmbStockStatus") : QStringLiteral("fGrid") } });
        QVERIFY2(pictured.isEmpty(), qPrintable(pictured.join(QLatin1Char('\n'))));
    }
};

TEJORA_TEST(tst_WindowFit)

// The figures, headings and texts of the season's windows read whole: a class of its own beside
// the one above, so that each stays short on a busy machine.
class tst_WindowFitTexts : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;

    // The main window over the whole screen (a real one maximised, as the company's opening
    // leaves it), the dashboard in its work area.
    static bool showMain(mdiMain& w, QSize screen)
    {
        if (realScreen()) {
            w.showMaximized();
        } else {
            w.resize(screen);
            w.show();
        }
        // On a real screen the windows are fitted to the work area the window manager leaves.
        if (!QTest::qWaitForWindowActive(&w, testsupport::kWindowManagerMs) || !testsupport::waitUntilMaximized(&w) || !w.OpenNeccessaryAccounts())
            return false;
        settle();
        return true;
    }

    static QWidget* run(mdiMain& w, const QString& command)
    {
        if (CommandRegistry::instance().run(command) != CommandRegistry::Result::Ran)
            return nullptr;
        settle();
        return w.mdiArea->activeSubWindow() ? w.mdiArea->activeSubWindow()->widget() : nullptr;
    }

    static void unloadAll() { testsupport::unloadForms(true); }

    // Keeps the picture of the main window for review once it shows what it must.
    // A form scrolled to a box shows that box; one whole shows its buttons.
    static QStringList keep(
        mdiMain& w, QWidget* form, const QString& name, QSize screen, const QList<testsupport::Shown>& shown = {})
    {
        const QString file = QStringLiteral("clerk-fit-%1-%2.png").arg(name, sizeName(screen));
        const QString faults
            = testsupport::keepPicture(&w, file, shown.isEmpty() ? testsupport::buttonsOf(form) : shown, form);
        return faults.isEmpty() ? QStringList() : faults.split(QLatin1Char('\n'));
    }

private slots:
    void initTestCase() { testsupport::startOnFreshCompany(home, dir, QDate(2024, 4, 1)); }

    // Each test on a fresh copy of the season, as the owner.
    void init()
    {
        try {
            testsupport::SeasonFixture::build();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        datWorkingDate = QDate(2024, 6, 20);
        testsupport::logInWithEveryRight();
    }

    void cleanup()
    {
        testsupport::unloadForms();
        ClearProgramEndRequest();
    }

    void cleanupTestCase()
    {
        testsupport::closeFreshCompany();
        dir.reset();
        home.reset();
    }

    void figuresAndHeadingsShowWhole_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("command");
        for (QSize s : screens())
            for (const char* command : { "mnuSaleBook", "mnuKachiDhuhai", "mnuJalaiVoucher", "mnuVoucher" })
                QTest::addRow("%s %s", command, qPrintable(sizeName(s))) << s << QString::fromLatin1(command);
    }

    // A grid's headings and its figures show whole, whatever width the window gives their
    // columns: a register loaded with the season, a voucher showing its last record.
    void figuresAndHeadingsShowWhole()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, command);
        mdiMain w;
        ui::TestScript script;
        QVERIFY(showMain(w, screen));
        QWidget* form = run(w, command);
        QVERIFY(form && frameOf(form));
        if (auto* view = qobject_cast<ReportView*>(form)) {
            view->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
            view->cmdOK_Click();
        } else if (auto* last = form->findChild<QPushButton*>(QStringLiteral("cmdLast")); last && last->isEnabled()) {
            last->click();
        }
        settle();
        QStringList faults;
        int figures = 0;
        for (FlexGrid* g : form->findChildren<FlexGrid*>()) {
            if (!g->isVisible())
                continue;
            faults << gridFaults(g);
            for (int r = g->fixedRows(); r < g->rows(); ++r)
                for (int c = 0; c < g->cols(); ++c)
                    figures += looksLikeNumber(g->textMatrix(r, c).trimmed()) ? 1 : 0;
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        if (command == QLatin1String("mnuSaleBook")) {
            QVERIFY2(figures > 0, "the sale book shows no figures");
            const QStringList pictured
                = keep(w, form, QStringLiteral("sale-book-figures"), screen, { { QStringLiteral("fGrid") } });
            QVERIFY2(pictured.isEmpty(), qPrintable(pictured.join(QLatin1Char('\n'))));
        }
    }

    void textsReadWhole_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("what");
        for (QSize s : screens())
            for (const char* what : { "balance-sheet", "cash-book", "order-register-cash", "group-list",
                     "receipt-party", "receipt-big-balance", "payment-big-balance", "unloading-gher-list",
                     "carrying-gher-list", "loading-gher-list" })
                QTest::addRow("%s %s", what, qPrintable(sizeName(s))) << s << QString::fromLatin1(what);
    }

    // What the clerk reads in a window shows whole, on the screen too: the balance sheet's group
    // names, the cash book's total rows, the order register of a party without orders, the
    // balance a receipt shows for its party. The group list of the ledger master drops at its
    // ListWidth, the box's width, within the window.
    void textsReadWhole()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, what);
        mdiMain w;
        ui::TestScript script;
        QVERIFY(showMain(w, screen));
        const auto load = [](QWidget* form, const QString& name = {}) {
            auto* view = qobject_cast<ReportView*>(form);
            QVERIFY(view);
            view->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"));
            if (!name.isEmpty())
                for (Pikro* p : view->frameFilter->findChildren<Pikro*>())
                    if (p->isVisible())
                        testsupport::typeInto(p, name);
            view->cmdOK_Click();
            settle();
        };
        // The cell of the report's grid showing a text, to be checked in the picture.
        const auto cellWith = [](QWidget* view, const QString& text) {
            auto* grid = view->findChild<FlexGrid*>(QStringLiteral("fGrid"));
            for (int r = 0; grid && r < grid->rows(); ++r)
                for (int c = 0; c < grid->cols(); ++c)
                    if (grid->textMatrix(r, c).trimmed() == text)
                        return testsupport::Shown { QStringLiteral("fGrid[%1,%2]").arg(r).arg(c), text };
            return testsupport::Shown { QStringLiteral("fGrid[no cell showing %1]").arg(text) };
        };
        QWidget* form = nullptr;
        QList<testsupport::Shown> shown { { QStringLiteral("fGrid") } };
        QWidget* read = nullptr; // the control whose texts are read
        Pikro* dropped = nullptr; // a dropped look-up list, looked at as its control promises it
        if (what == QLatin1String("balance-sheet")) {
            load(run(w, QStringLiteral("mnuPLStatement")));
            QVERIFY(w.mdiArea->activeSubWindow());
            w.mdiArea->activeSubWindow()->widget()->findChild<QPushButton*>(QStringLiteral("cmdBalanceSheet"))->click();
            settle();
            form = w.mdiArea->activeSubWindow()->widget();
            QCOMPARE(form->objectName(), QStringLiteral("frmAc_ViewBalanceSheet"));
            shown << cellWith(form, QStringLiteral("Current Liabilities"));
        } else if (what == QLatin1String("cash-book")) {
            form = run(w, QStringLiteral("mnuLgrActualEntries"));
            load(form, QStringLiteral("Cash"));
            shown << cellWith(form, QStringLiteral("Add Opening Balance"));
        } else if (what == QLatin1String("order-register-cash")) {
            form = run(w, QStringLiteral("mnuPartyWiseOrderDetail"));
            load(form, QStringLiteral("Cash"));
            shown << cellWith(form, QStringLiteral("Overall Balance"));
        } else if (what == QLatin1String("group-list")) {
            form = run(w, QStringLiteral("mnuCreateLedger"));
            auto* group = form->findChild<Pikro*>(QStringLiteral("strSecondaryGroupName"));
            QVERIFY(group);
            group->findChild<QToolButton*>(QStringLiteral("cmdShowList"))->click();
            settle();
            QVERIFY(group->listIsOpen());
            // The list drops as wide as the box, its ListWidth.
            QCOMPARE(group->listWidth(), group->widthTwips());
            dropped = group;
            shown = { { QStringLiteral("strSecondaryGroupName") } };
        } else if (what.endsWith(QLatin1String("gher-list"))) {
            // A gher named at length, its list opened from the box or the grid cell it is chosen in.
            objADO->CmnConection().execute(QStringLiteral(
                "INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Store Yard', 'Kachi Bharai')"));
            const struct {
                const char* what;
                const char* command;
                const char* grid;
                int col;
                const char* list;
            } lists[] = {
                { "unloading-gher-list", "mnuNikasi", "fGrid_Pawa_DSFOE", 1, "strGherNo_DSFOE" },
                { "carrying-gher-list", "mnuKachiDhuhai", "fGrid_Pawa_DSFOE", 1, "strRawStorageLocationID" },
                { "loading-gher-list", "mnuBharai", nullptr, 0, "strRawStorageLocationID" },
            };
            const auto* one = std::find_if(
                std::begin(lists), std::end(lists), [&](const auto& l) { return what == QLatin1String(l.what); });
            form = run(w, QLatin1String(one->command));
            QVERIFY(form);
            if (one->grid)
                testsupport::startGrid(form->findChild<FlexGrid*>(QLatin1String(one->grid)), 1, one->col);
            auto* gher = form->findChild<Pikro*>(QLatin1String(one->list));
            QVERIFY(gher && gher->isVisible());
            gher->findChild<QToolButton*>(QStringLiteral("cmdShowList"))->click();
            settle();
            QVERIFY(gher->listIsOpen());
            read = gher->grid();
            bool listed = false;
            for (int r = 0; r < gher->rows(); ++r)
                listed = listed || gher->textMatrix(r, gher->searchCol()) == QLatin1String("Store Yard");
            QVERIFY(listed);
            shown = { { QLatin1String(one->list) } };
        } else {
            // A party of a balance of seven figures, or the season's bank.
            const bool big = what.endsWith(QLatin1String("big-balance"));
            const QString name
                = big ? QStringLiteral("Shree Ganesh Bricks Company Pvt Ltd") : QStringLiteral("State Bank");
            if (big) {
                objADO->CmnConection().execute(
                    QStringLiteral(
                        "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, "
                        "strDrCr, datDate) VALUES (?, 'Sundry Debtors', 1234567.89, 'Dr', ?)"),
                    { name, datFinYearStart });
                CreateBuffers(QStringLiteral("All"));
            }
            const bool payment = what.startsWith(QLatin1String("payment"));
            form = run(w, payment ? QStringLiteral("mnuPayments") : QStringLiteral("mnuReceipts"));
            auto* party = form->findChild<Pikro*>(
                payment ? QStringLiteral("strDrSideLgrID") : QStringLiteral("strCrSideLgrID"));
            QVERIFY(party);
            testsupport::typeInto(party, name);
            settle();
            auto* balance = form->findChild<QLabel*>(QStringLiteral("lblBalance"));
            QVERIFY(balance);
            if (big)
                QCOMPARE(balance->text(), QStringLiteral("Current Balance: 1234567.89 Dr"));
            shown = { { QStringLiteral("lblBalance") } };
        }
        QVERIFY(form && frameOf(form));
        QStringList faults = dropped ? droppedListFaults(dropped, form)
            : read                   ? gridFaults(static_cast<FlexGrid*>(read), true)
                                     : layoutFaults(form, true);
        if (realScreen()) {
            QList<QWidget*> seen;
            for (const testsupport::Shown& one : std::as_const(shown))
                if (auto* c = form->findChild<QWidget*>(one.control.section(QLatin1Char('['), 0, 0)))
                    seen << c;
            faults << testsupport::unpaintedOnScreen(seen);
        }
        if (faults.isEmpty())
            faults << keep(w, form, what, screen, shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TEJORA_TEST(tst_WindowFitTexts)
#include "tst_windowFit.moc"
