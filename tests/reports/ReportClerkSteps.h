#pragma once
// A clerk's steps on the report views in the real main window: the view on show, a view opened by
// its menu item, the period typed where the filter puts the focus, a row reached by the arrow keys;
// and the season company's set-up for a clerk who holds only the right to view reports.

#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportFilterCondition.h"
#include "core/ReportView.h"
#include "core/WindowTable.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <memory>

namespace reportsteps {

inline QWidget* activeWidget(const mdiMain& main)
{
    QMdiSubWindow* sub = main.mdiArea->activeSubWindow();
    return sub ? sub->widget() : nullptr;
}

inline ReportView* activeView(const mdiMain& main) { return qobject_cast<ReportView*>(activeWidget(main)); }

// The view its menu item opens; a disabled item opens nothing.
inline ReportView* openByMenu(mdiMain& main, const QString& command)
{
    return qobject_cast<ReportView*>(testsupport::openWindowByMenu(main, command));
}

inline void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    testsupport::settle();
}

// A click on an option's round mark.
inline void clickOption(QRadioButton* option)
{
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    testsupport::settle();
}

// The period typed into the filter's two date boxes, from where the filter puts the focus.
inline void typePeriod(const QString& start, const QString& end)
{
    QCOMPARE(clerksteps::focusName(), QStringLiteral("datStartDate"));
    clerksteps::type(start);
    clerksteps::key(Qt::Key_Return);
    QCOMPARE(clerksteps::focusName(), QStringLiteral("datEndDate"));
    clerksteps::type(end);
    clerksteps::key(Qt::Key_Return);
}

inline void typePeriod(const char* start, const char* end) { typePeriod(QLatin1String(start), QLatin1String(end)); }

// The period typed, then OK pressed.
inline void loadPeriod(ReportView* view, const QString& start, const QString& end)
{
    typePeriod(start, end);
    if (QTest::currentTestFailed())
        return;
    click(view->cmdOK);
}

inline void loadPeriod(ReportView* view, const char* start, const char* end)
{
    loadPeriod(view, QLatin1String(start), QLatin1String(end));
}

// A condition filter's period and its further list `list` typed, then Enter on the condition
// grid's first cell; null where the view's filter takes no conditions.
inline ConditionFilter* toConditions(
    ReportView* view, const QString& start, const QString& end, const QString& list, const QString& entry)
{
    auto* host = dynamic_cast<ConditionFilter*>(view->filter());
    if (!host)
        return nullptr;
    testsupport::typeInto(view->datStartDate, start);
    testsupport::typeInto(view->datEndDate, end);
    testsupport::typeInto(view->findChild<Pikro*>(list), entry);
    testsupport::clickCell(host->fgCondition, 1, 0);
    clerksteps::key(Qt::Key_Return);
    return host;
}

// A condition line typed from the criteria list: the criterion, `downs` steps down the
// comparisons, the value, each taken with Enter.
inline void typeCondition(const QString& criterion, int downs, const QString& value)
{
    clerksteps::type(criterion);
    clerksteps::key(Qt::Key_Return);
    QCOMPARE(clerksteps::focusName(), QStringLiteral("strComparison"));
    for (int i = 0; i < downs; ++i)
        clerksteps::key(Qt::Key_Down);
    clerksteps::key(Qt::Key_Return);
    QCOMPARE(clerksteps::focusName(), QStringLiteral("strValue"));
    clerksteps::type(value);
    clerksteps::key(Qt::Key_Return);
}

// The grid in the focus and its current row moved to `row` by the arrow keys.
inline void toRow(FlexGrid* g, int row)
{
    QCOMPARE(clerksteps::focusName(), QStringLiteral("fGrid"));
    for (int i = 0; i < g->rows() && g->row() != row; ++i)
        clerksteps::key(g->row() < row ? Qt::Key_Down : Qt::Key_Up);
    QCOMPARE(g->row(), row);
}

inline void toRow(ReportView* view, int row) { toRow(view->fGrid, row); }

// As toRow, from a click into the grid's first row where the load left the focus elsewhere.
inline void toGrid(ReportView* view, int row)
{
    FlexGrid* g = view->fGrid;
    if (clerksteps::focusName() != QLatin1String("fGrid"))
        testsupport::clickCell(g, g->fixedRows(), 0);
    toRow(g, row);
}

// A range of rows picked in column 1: a click on the first, a Ctrl click on the last.
inline void rangeTotal(FlexGrid* g, int first, int last)
{
    testsupport::clickCell(g, first, 1);
    QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
    testsupport::clickCell(g, last, 1, Qt::ControlModifier);
    QTest::keyRelease(g, Qt::Key_Control);
    testsupport::settle();
}

inline QStringList trimmed(QStringList cells)
{
    for (QString& c : cells)
        c = c.trimmed();
    return cells;
}

inline QList<QStringList> rowsFrom(FlexGrid* g, int first)
{
    QList<QStringList> rows;
    for (int r = first; r < g->rows(); ++r)
        rows << gridRow(g, r);
    return rows;
}

// The keys a stand-in voucher form was asked to open.
inline QStringList keysAsked(const char* form)
{
    auto* stub = dynamic_cast<VoucherFormStub*>(ui::FormRegistry::find(QLatin1String(form)));
    return stub ? stub->keys : QStringList {};
}

// The clerk logged in with only the right to view reports, the main window shown at 1366x768 and
// the message boxes scripted; false where the window could not be shown.
inline bool showToReportClerk(std::unique_ptr<mdiMain>& main, std::unique_ptr<ui::TestScript>& script)
{
    testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
    main = std::make_unique<mdiMain>();
    if (!clerksteps::showMain(*main, QSize(1366, 768)))
        return false;
    script = std::make_unique<ui::TestScript>();
    return true;
}

// Every registered view once: those the menus open, by their commands, then those of the window
// table's rows `byName` picks that only other windows open, by name. `visit` sees each view on show
// and says whether it is one the sweep takes; a view met again (two commands open it) or not taken
// is passed over. The forms are unloaded after each. The views taken, by name, in their order.
inline QStringList sweepViews(
    mdiMain& main, const std::function<bool(const WindowRow&)>& byName, const std::function<bool(ReportView*)>& visit)
{
    const QStringList commands = clerksteps::windowCommands();
    QStringList forms;
    for (const WindowRow& row : AreaWindowRows())
        if (row.viewConfig && row.create && byName(row))
            forms << row.formName;
    QStringList views;
    for (qsizetype i = 0; i < commands.size() + forms.size(); ++i) {
        ReportView* view = nullptr;
        if (i < commands.size()) {
            view = openByMenu(main, commands.at(i));
        } else if (!views.contains(forms.at(i - commands.size()))
            && (view = qobject_cast<ReportView*>(ui::FormRegistry::open(forms.at(i - commands.size()))))) {
            ReportView::showForm(view);
            testsupport::settle();
        }
        if (view && !views.contains(view->objectName()) && visit(view))
            views << view->objectName();
        testsupport::unloadForms(true);
    }
    return views;
}

// The whole set-up where a class needs nothing else: the area windows, the season company, the clerk.
inline bool startSeasonForReportClerk(
    ReportsFixture& fx, std::unique_ptr<mdiMain>& main, std::unique_ptr<ui::TestScript>& script)
{
    RegisterAreaWindows();
    fx.start();
    testsupport::SeasonFixture::build();
    return showToReportClerk(main, script);
}

// The set-up undone, the scripted answers first, the company last.
inline void finishReportClerk(
    ReportsFixture& fx, std::unique_ptr<mdiMain>& main, std::unique_ptr<ui::TestScript>& script)
{
    script.reset();
    testsupport::unloadForms();
    main.reset();
    fx.finish();
}

}
