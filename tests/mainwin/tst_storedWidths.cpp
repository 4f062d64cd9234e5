// Every report view that keeps its column widths, opened by its menu command in the real main
// window as a clerk holding exactly the command's right, loaded with a season's figures: the
// widths it keeps at its close come back at its next opening, and a kept setting is shown width
// for width: narrower than the headings and words it stands under, with a column hidden, with
// pieces beyond the grid's columns, and with fewer pieces than the grid has columns (the others
// hidden by a chooser's own OK as the format runs it, at the widths the format string gives them
// in a view without a chooser). A setting that hides every column leaves the columns as without
// one. Without a setting every view shows the widths it gives (its shares), narrower than a
// heading or words if so. Kept or given, a width is widened only as far as a figure or date under
// it would otherwise be cut, never for a text; the closing keeps the widths shown. At both screen
// sizes no view cuts a figure or date at its load, also with the widths it kept from a closing
// before any load (the empty grid's).

#include "accounts/mdlAccount.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/GridTexts.h"
#include "tests/support/MainWindow.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

#include <cmath>

namespace {

using testsupport::settle;

QString settingOf(const QList<int>& widths)
{
    QStringList parts;
    for (int c = 0; c < widths.size(); ++c)
        parts << QStringLiteral("%1-%2").arg(c).arg(widths.at(c));
    return parts.join(QLatin1Char(','));
}

// Whether a view's kept setting gives its grid's widths (and not its chooser's ticks alone).
bool keepsWidths(const ReportView* view)
{
    using C = ReportViewConfig::ColumnChooser;
    return view->config().columnChooser == C::VariantB || view->config().columnChooser == C::WidthsOnly;
}

// Whether a menu row is a built report command (the others open entry forms and dialogs).
bool opensReportView(const mdiMain::MenuRow& r)
{
    CommandRegistry& reg = CommandRegistry::instance();
    const QString command = QString::fromLatin1(r.name);
    const QString form = QString::fromLatin1(r.form);
    return r.kind == 'I' && !form.isEmpty() && reg.isBuilt(command)
        && (reg.factory(command) || ui::FormRegistry::isRegistered(form))
        && reg.rightOf(command) == CommandRegistry::Right::ViewReports;
}

// Each report view of the menus once, with the first command that opens it: command, form.
QList<std::pair<QString, QString>> menuViews()
{
    QList<std::pair<QString, QString>> views;
    QStringList forms;
    for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
        const QString form = QString::fromLatin1(r.form);
        if (!opensReportView(r) || forms.contains(form))
            continue;
        forms << form;
        views << std::pair { QString::fromLatin1(r.name), form };
    }
    return views;
}

}

class tst_StoredWidths : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<mdiMain> main;
    QStringList m_dataColumns; // views whose columns come with their data
    int m_colsBeforeLoad = -1; // the last view opened, before its load

    // The report view a command opens, the user holding the command's right alone, loaded.
    ReportView* openLoaded(const QString& command, bool loaded = true)
    {
        CommandRegistry& reg = CommandRegistry::instance();
        const CommandRegistry::Right right = reg.rightOf(command);
        testsupport::logInAs(QStringLiteral("clerk"),
            { { "chkViewReports", right == CommandRegistry::Right::ViewReports },
                { "chkAddModiDelMasters", right == CommandRegistry::Right::Masters },
                { "chkAdmin", right == CommandRegistry::Right::Admin } });
        if (reg.run(command) != CommandRegistry::Result::Ran)
            return nullptr;
        settle();
        auto* view = qobject_cast<ReportView*>(reg.lastOpened());
        m_colsBeforeLoad = view ? view->fGrid->cols() : -1;
        return loaded ? load(view) : view;
    }

    // A view no command opens, opened as its opener does (a drill-down, the company's opening)
    // in the work area for a clerk with the right to view reports, and loaded.
    ReportView* openByName(const QString& form, bool loaded = true)
    {
        testsupport::logInAs(QStringLiteral("clerk"), { { "chkViewReports" } });
        // The balance sheet is the profit and loss statement's: its button opens it.
        if (form == QLatin1String("frmAc_ViewBalanceSheet")) {
            ReportView* statement = openLoaded(QStringLiteral("mnuPLStatement"));
            if (!statement)
                return nullptr;
            statement->findChild<QPushButton*>(QStringLiteral("cmdBalanceSheet"))->click();
            settle();
            return qobject_cast<ReportView*>(ui::FormRegistry::find(form));
        }
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        if (!view)
            return nullptr;
        ReportView::showForm(view);
        view->activateWindow();
        if (!QTest::qWaitForWindowActive(view->window()))
            return nullptr;
        settle();
        m_colsBeforeLoad = view->fGrid->cols();
        return loaded ? load(view) : view;
    }

    // The season's year loaded as the clerk loads it (the first entry of a name list the
    // filter asks for), the view laid out.
    static ReportView* load(ReportView* view)
    {
        if (view && view->frameFilter && view->cmdOK && view->cmdOK->isVisible()) {
            if (view->datStartDate)
                testsupport::typeInto(view->datStartDate, QStringLiteral("01-04-2024"));
            if (view->datEndDate)
                testsupport::typeInto(view->datEndDate, QStringLiteral("31-03-2025"));
            testsupport::pickFirstEntries(view->frameFilter);
            view->cmdOK->click();
            settle();
        }
        return view;
    }

    static QList<int> widthsOf(const FlexGrid* g)
    {
        QList<int> out;
        for (int c = 0; c < g->cols(); ++c)
            out << g->colWidth(c);
        return out;
    }

    // The main window at a screen's size until the returned guard goes.
    auto atScreen(QSize screen)
    {
        main->resize(screen);
        settle();
        return qScopeGuard([this] {
            testsupport::unloadForms();
            main->resize(QSize(1366, 768));
            settle();
        });
    }

    // "&Return": the view closes and keeps its widths.
    static void close(ReportView* view)
    {
        view->cmdReturn->click();
        settle();
    }

    // One view through the forms of its setting: `open` opens it loaded.
    QStringList sweep(const std::function<ReportView*()>& open, const QString& key)
    {
        QStringList faults;
        // Each column at its expected width (0: hidden), or as wide as its widest figure where
        // that width would cut it; no figure cut.
        auto note = [&](const QString& view, const QString& form, const FlexGrid& g, const QList<int>& expected) {
            QStringList differ;
            const QList<int> shown = widthsOf(&g);
            for (int c = 0; c < std::max(shown.size(), expected.size()); ++c)
                if (shown.value(c, -1) != expected.value(c, -1)
                    && (expected.value(c, -1) <= 0 || !testsupport::fromGivenWidth(g, c, expected.at(c))))
                    differ << QStringLiteral("column %1 %2 for %3")
                                  .arg(c)
                                  .arg(shown.value(c, -1))
                                  .arg(expected.value(c, -1));
            differ << testsupport::cutFigures(g);
            if (!differ.isEmpty())
                faults << QStringLiteral("%1, %2: %3").arg(view, form, differ.join(QLatin1String(", ")));
        };
        ReportView* view = open();
        if (!view)
            return { key + QStringLiteral(": not opened") };
        const QString name = view->objectName();
        FlexGrid* g = view->fGrid;
        const int cols = g->cols();
        // The columns a view hides after its setting is applied (figures read by its
        // drill-down or kept for its prints) show at 0 whatever the setting gives them.
        QList<int> hides = view->config().hiddenByChooser;
        for (int c : view->config().hiddenAfterFormat)
            hides << (c < 0 ? cols + c : c);
        // A chooser that takes its widths from the setting; the format's own OK hides the columns
        // within its reach that a setting does not name.
        const bool chooserWidths = view->config().columnChooser == ReportViewConfig::ColumnChooser::VariantB;
        const int reach = view->config().chooserColumns < 0 ? cols : std::min(cols, view->config().chooserColumns);
        // Columns a view adds with its data are what a setting kept before the data came (a view
        // closed before its first load) does not name.
        if (chooserWidths && m_colsBeforeLoad != cols)
            m_dataColumns
                << QStringLiteral("%1 (%2 columns, %3 before its load)").arg(name).arg(cols).arg(m_colsBeforeLoad);
        auto shownAs = [&hides](QList<int> widths) {
            for (int c : hides)
                if (c < widths.size())
                    widths[c] = 0;
            return widths;
        };
        // As the window keeps them: what it shows at its close comes back.
        const QList<int> first = widthsOf(g);
        close(view);
        if (GetOption(key) != settingOf(first))
            faults << QStringLiteral("%1, closed: kept %2, shown %3").arg(name, GetOption(key), settingOf(first));
        view = open();
        if (!view)
            return { key + QStringLiteral(": not opened again") };
        note(name, QStringLiteral("as kept at its close"), *view->fGrid, shownAs(first));
        g = view->fGrid;
        // Kept widths narrower than the headings, words and figures they stand under (a clerk's
        // choice or a window's earlier size); column 1 hidden.
        QList<int> narrow, kept;
        for (int c = 0; c < cols; ++c) {
            narrow << 450 + 15 * c;
            kept << (first.at(c) == 0 || c == 1 ? 0 : narrow.at(c));
        }
        close(view);
        const QList<QPair<QString, QString>> forms = {
            { QStringLiteral("narrow, column 1 hidden"), settingOf(kept) },
            { QStringLiteral("pieces beyond the columns"),
                settingOf(kept) + QStringLiteral(",%1-777,%2-888").arg(cols).arg(cols + 1) },
        };
        for (const auto& [what, setting] : forms) {
            SaveOption(key, setting);
            view = open();
            if (!view)
                return { key + QStringLiteral(": not opened again") };
            note(name, what, *view->fGrid, shownAs(kept));
            const QList<int> shown = widthsOf(view->fGrid);
            close(view);
            // Closed again, the view keeps what it showed.
            if (GetOption(key) != settingOf(shown))
                faults << QStringLiteral("%1, %2, closed: kept %3, shown %4")
                              .arg(name, what, GetOption(key), settingOf(shown));
        }
        // The chooser's way: the hidden column ticked and OK pressed gives it 1500 twips, kept at
        // once (the party ledger asks first), one piece a column whatever pieces beyond the
        // columns the setting had, and shown so at the next opening.
        if (chooserWidths && !hides.contains(1) && first.value(1) > 0) {
            SaveOption(key, settingOf(kept) + QStringLiteral(",%1-777,%2-888").arg(cols).arg(cols + 1));
            view = open();
            if (!view)
                return { key + QStringLiteral(": not opened again") };
            ui::TestScript answers;
            answers.answer(vbYes);
            QTest::mouseClick(view->cmdColumns, Qt::LeftButton);
            if (QApplication::focusWidget() != view->lstCols)
                return { QStringLiteral("%1: the chooser's list has no focus but %2, in %3")
                             .arg(name,
                                 QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                             : QStringLiteral("nothing"),
                                 QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                              : QStringLiteral("no window")) };
            for (Qt::Key k : { Qt::Key_Home, Qt::Key_Down, Qt::Key_Space })
                QTest::keyClick(QApplication::focusWidget(), k);
            QTest::mouseClick(view->cmdColOK, Qt::LeftButton);
            settle();
            // 1500 for the column the setting hid at the format; the ledger view's format leaves
            // its columns at the format string's widths, and the chooser gives that one.
            FlexGrid headings;
            headings.setFont(view->fGrid->font());
            headings.setCols(view->fGrid->cols());
            headings.setFormatString(view->fGrid->formatString());
            QList<int> ticked = shownAs(kept);
            ticked[1] = view->fGrid->colWidth(1) == headings.colWidth(1) ? headings.colWidth(1) : 1500;
            note(name, QStringLiteral("column 1 ticked in the chooser"), *view->fGrid, ticked);
            // The chooser keeps its entries' widths at once, as it gives them.
            const QStringList pieces = GetOption(key).split(QLatin1Char(','));
            QStringList differ;
            for (int c = 0; c < std::max(int(pieces.size()), cols); ++c)
                if (!hides.contains(c) && pieces.value(c) != QStringLiteral("%1-%2").arg(c).arg(ticked.value(c, -1)))
                    differ << QStringLiteral("piece %1 \"%2\"").arg(c).arg(pieces.value(c));
            if (!differ.isEmpty())
                faults << QStringLiteral("%1, column 1 ticked in the chooser, kept: %2")
                              .arg(name, differ.join(QLatin1String(", ")));
            close(view);
            view = open();
            if (!view)
                return { key + QStringLiteral(": not opened again") };
            note(name, QStringLiteral("column 1 ticked, opened again"), *view->fGrid, ticked);
            close(view);
        }
        // Every column given a width, those the format hides among them: each as given, but
        // for the columns the view hides whatever its setting says.
        SaveOption(key, settingOf(narrow));
        view = open();
        if (!view)
            return { key + QStringLiteral(": not opened again") };
        note(name, QStringLiteral("every column a width"), *view->fGrid, shownAs(narrow));
        close(view);
        // Fewer pieces than columns: the pieces as kept; the other columns hidden where a chooser
        // reaches them (their entries stay unticked), else at the widths the format string gives
        // them (their headings'), a longer word cut. A single piece (no ",") leaves every width
        // as the format string makes it, but for the width the chooser takes from it and the
        // columns it hides. Each as wide as a figure it would cut.
        for (const QList<int>& pieces : { narrow.mid(0, 2), narrow.mid(0, 1) }) {
            const QString what = pieces.size() == 1 ? QStringLiteral("one piece") : QStringLiteral("fewer pieces");
            SaveOption(key, settingOf(pieces));
            view = open();
            if (!view)
                return { key + QStringLiteral(": not opened again") };
            g = view->fGrid;
            FlexGrid headings;
            headings.setFont(g->font());
            headings.setCols(g->cols());
            headings.setFormatString(g->formatString());
            const int formatted = int(g->formatString().section(QLatin1Char(';'), 0, 0).split(QLatin1Char('|')).size());
            const QList<int> shown = widthsOf(g);
            QStringList differ;
            for (int c = 0; c < cols; ++c) {
                const bool named = c < pieces.size() && (pieces.size() > 1 || chooserWidths);
                // A view that hides its result's last column shows it only at a width kept for it.
                const bool hidden = hides.contains(c) || (chooserWidths && c >= pieces.size() && c < reach)
                    || (view->config().hidesLastColumn && c == cols - 1 && c >= pieces.size());
                if (named || hidden) {
                    const int expected = hidden ? 0 : pieces.at(c);
                    if (shown.at(c) != expected && (hidden || !testsupport::fromGivenWidth(*g, c, expected)))
                        differ << QStringLiteral("column %1 %2 for %3").arg(c).arg(shown.at(c)).arg(expected);
                    continue;
                }
                // Without a format string of its own the grid's widths stay as they were.
                if (g->formatString().isEmpty() || c >= formatted || shown.at(c) == headings.colWidth(c))
                    continue;
                if (!testsupport::fromGivenWidth(*g, c, headings.colWidth(c), 15))
                    differ << QStringLiteral("column %1 %2 for the heading's %3, its widest figure %4 px")
                                  .arg(c)
                                  .arg(shown.at(c))
                                  .arg(headings.colWidth(c))
                                  .arg(testsupport::widestFigureOf(*g, c));
            }
            differ << testsupport::cutFigures(*g);
            if (!differ.isEmpty())
                faults << QStringLiteral("%1, %2: %3").arg(name, what, differ.join(QLatin1String(", ")));
            close(view);
            if (GetOption(key) != settingOf(shown))
                faults << QStringLiteral("%1, %2, closed: kept %3, shown %4")
                              .arg(name, what, GetOption(key), settingOf(shown));
        }
        // Every column hidden is no setting: the columns as without one.
        QList<int> none;
        for (int c = 0; c < cols; ++c)
            none << 0;
        SaveOption(key, settingOf(none));
        view = open();
        if (!view)
            return { key + QStringLiteral(": not opened again") };
        note(name, QStringLiteral("every column hidden"), *view->fGrid, first);
        close(view);
        return faults;
    }

private slots:
    void initTestCase()
    {
        testsupport::startOnFreshCompany(home, dir, QDate(2024, 4, 1));
        datWorkingDate = QDate(2024, 6, 20);
        try {
            testsupport::SeasonFixture::build();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        main = std::make_unique<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }

    void cleanupTestCase()
    {
        testsupport::unloadForms();
        main.reset();
        testsupport::closeFreshCompany();
        dir.reset();
        home.reset();
    }

    void everyViewShowsItsKeptWidths()
    {
        ui::TestScript script;
        QStringList faults, covered, seen;
        auto keeps = [](ReportView* view) {
            const bool keeping = view && keepsWidths(view);
            testsupport::unloadForms();
            return keeping;
        };
        for (const auto& [command, form] : menuViews()) {
            seen << form;
            const QString key = QStringLiteral("ColSet_") + form;
            if (!keeps(openLoaded(command)))
                continue;
            // The sweep starts without a setting (the look above kept one at its close).
            SaveOption(key, QString());
            covered << form;
            faults << sweep([&] { return openLoaded(command); }, key);
            testsupport::unloadForms();
        }
        // The views no menu command opens.
        for (const QString& form : ui::FormRegistry::registeredNames()) {
            if (seen.contains(form, Qt::CaseInsensitive)
                || !keeps(qobject_cast<ReportView*>(ui::FormRegistry::open(form))))
                continue;
            const QString key = QStringLiteral("ColSet_") + form;
            SaveOption(key, QString());
            covered << form;
            faults << sweep([&] { return openByName(form); }, key);
            testsupport::unloadForms();
        }
        qInfo().noquote() << covered.size() << "views:" << covered.join(QLatin1String(", "));
        qInfo().noquote() << "columns with the data:" << m_dataColumns.join(QLatin1String(", "));
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
        QVERIFY(covered.size() > 50);
    }

    void everyViewWithoutSettingShowsItsShares_data() { testsupport::addClerkScreens(); }

    // With no setting kept, a view whose columns are shares of its grid shows each column at the
    // grid's width times its share (a fixed width as given, an offset added), narrower than its
    // heading or words if so; only a figure the share would cut widens its column, to what the
    // figure needs (3 px of the cell's each side and its line), and no figure is cut; so at either
    // screen size. Views that fit their columns to their texts on every format are not of this kind.
    void everyViewWithoutSettingShowsItsShares()
    {
        QFETCH(QSize, screen);
        const auto size = atScreen(screen);
        ui::TestScript script;
        QStringList faults, covered;
        int columns = 0, widened = 0;
        for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
            const QString command = QString::fromLatin1(r.name);
            const QString form = QString::fromLatin1(r.form);
            if (!opensReportView(r) || covered.contains(form))
                continue;
            const QString key = QStringLiteral("ColSet_") + form;
            const QString kept = GetOption(key);
            SaveOption(key, QString());
            ReportView* view = openLoaded(command);
            const ReportViewConfig* c = view ? &view->config() : nullptr;
            if (!c || c->widthFactors.isEmpty() || c->fitWidths || c->autoFitWithoutSetting) {
                testsupport::unloadForms();
                SaveOption(key, kept);
                continue;
            }
            covered << form;
            FlexGrid* g = view->fGrid;
            settle();
            const double gridWidth = ui::twips::fromPixels(g->width());
            QList<int> given;
            for (int col = 0; col < g->cols(); ++col) {
                const double share = col < c->widthFactors.size() ? c->widthFactors.at(col) : -1;
                const bool hidden = g->colWidth(col) == 0
                    && (share == 0 || c->hiddenAfterFormat.contains(col)
                        || c->hiddenAfterFormat.contains(col - g->cols()) || c->hiddenByChooser.contains(col));
                given << (hidden                       ? -1
                        : c->fixedWidths.contains(col) ? c->fixedWidths.value(col)
                        : share < 0                    ? -1
                                    : int(std::lround(gridWidth * share)) + c->widthOffsets.value(col));
            }
            const QStringList differ = testsupport::layoutFaults(*g, given);
            if (!differ.isEmpty())
                faults << QStringLiteral("%1: %2").arg(form, differ.join(QLatin1String("; ")));
            for (int col = 0; col < given.size(); ++col) {
                columns += given.at(col) >= 0 && g->colWidth(col) > 0;
                widened += given.at(col) >= 0 && g->colWidth(col) > given.at(col) + 1;
            }
            testsupport::unloadForms();
            SaveOption(key, kept);
        }
        qInfo().noquote() << covered.size() << "views," << columns << "columns at their shares," << widened
                          << "of them widened for a figure:" << covered.join(QLatin1String(", "));
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
        QVERIFY(covered.size() > 50);
    }

    // A chooser that keeps only which columns show (its widths always the format's): a kept
    // setting naming the first two columns leaves the other columns' entries unticked, and the
    // format's own OK hides those columns; the two named keep the widths the format gives them.
    void shownOnlyChooserHidesWhatASettingDoesNotName()
    {
        ui::TestScript script;
        QStringList faults, covered;
        for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
            const QString command = QString::fromLatin1(r.name);
            const QString form = QString::fromLatin1(r.form);
            if (!opensReportView(r) || covered.contains(form))
                continue;
            const QString key = QStringLiteral("ColSet_") + form;
            const QString kept = GetOption(key);
            SaveOption(key, QString());
            ReportView* view = openLoaded(command);
            if (!view || view->config().columnChooser != ReportViewConfig::ColumnChooser::VariantA) {
                testsupport::unloadForms();
                SaveOption(key, kept);
                continue;
            }
            const QList<int> first = widthsOf(view->fGrid);
            testsupport::unloadForms();
            // A setting showing neither of its columns would be none.
            if (first.value(0) == 0 && first.value(1) == 0) {
                SaveOption(key, kept);
                continue;
            }
            covered << form;
            SaveOption(key, settingOf(first.mid(0, 2)));
            view = openLoaded(command);
            if (!view) {
                faults << form + QStringLiteral(": not opened again");
                continue;
            }
            const QList<int> shown = widthsOf(view->fGrid);
            QList<int> expected = first;
            for (int c = 2; c < expected.size(); ++c)
                expected[c] = 0;
            QStringList differ;
            for (int c = 0; c < std::max(shown.size(), expected.size()); ++c) {
                if (shown.value(c, -1) != expected.value(c, -1))
                    differ << QStringLiteral("column %1 %2 for %3")
                                  .arg(c)
                                  .arg(shown.value(c, -1))
                                  .arg(expected.value(c, -1));
                if (c >= 2 && c < view->lstCols->count() && view->lstCols->item(c)->checkState() == Qt::Checked)
                    differ << QStringLiteral("column %1 ticked").arg(c);
            }
            if (!differ.isEmpty())
                faults << QStringLiteral("%1: %2").arg(form, differ.join(QLatin1String(", ")));
            testsupport::unloadForms();
            SaveOption(key, kept);
        }
        qInfo().noquote() << covered.size() << "views:" << covered.join(QLatin1String(", "));
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
        QVERIFY(covered.size() >= 5);
    }

    // Every view with a column chooser, opened and loaded with no setting kept: "&Columns..."
    // shows the list with no column ticked, the focus on it; its OK with nothing ticked asks
    // nothing, keeps nothing, leaves the chooser open and every column at its width; Cancel
    // closes it.
    void chooserWithoutSettingTicksNothing()
    {
        ui::TestScript script;
        QStringList faults, covered, seen;
        auto check = [&](ReportView* view, const QString& key) {
            if (!view || !view->lstCols || !view->cmdColumns || !view->cmdColumns->isVisible())
                return;
            const QString name = view->objectName();
            covered << name;
            const QList<int> widths = widthsOf(view->fGrid);
            QTest::mouseClick(view->cmdColumns, Qt::LeftButton);
            settle();
            QStringList ticked;
            for (int i = 0; i < view->lstCols->count(); ++i)
                if (view->lstCols->item(i)->checkState() != Qt::Unchecked)
                    ticked << view->lstCols->item(i)->text();
            if (view->lstCols->count() == 0 || !ticked.isEmpty())
                faults << QStringLiteral("%1: %2 entries, ticked: %3")
                              .arg(name)
                              .arg(view->lstCols->count())
                              .arg(ticked.join(QLatin1String(", ")));
            if (QApplication::focusWidget() != view->lstCols)
                faults << name + QStringLiteral(": Columns leaves the focus off the list");
            const int asked = int(script.shownTexts().size());
            QTest::mouseClick(view->cmdColOK, Qt::LeftButton);
            settle();
            if (!view->frameCols->isVisible() || widthsOf(view->fGrid) != widths
                || int(script.shownTexts().size()) != asked || !GetOption(key).isEmpty())
                faults << QStringLiteral("%1: OK with nothing ticked: chooser %2, widths %3 for %4, asked %5, kept "
                                         "\"%6\"")
                              .arg(name,
                                  view->frameCols->isVisible() ? QStringLiteral("open") : QStringLiteral("closed"),
                                  settingOf(widthsOf(view->fGrid)), settingOf(widths))
                              .arg(int(script.shownTexts().size()) - asked)
                              .arg(GetOption(key));
            QTest::mouseClick(view->cmdColCancle, Qt::LeftButton);
            settle();
            if (view->frameCols->isVisible())
                faults << name + QStringLiteral(": Cancel leaves the chooser open");
        };
        for (const auto& [command, form] : menuViews()) {
            seen << form;
            const QString key = QStringLiteral("ColSet_") + form;
            const QString kept = GetOption(key);
            SaveOption(key, QString());
            check(openLoaded(command), key);
            testsupport::unloadForms();
            SaveOption(key, kept);
        }
        for (const QString& form : ui::FormRegistry::registeredNames()) {
            if (seen.contains(form, Qt::CaseInsensitive))
                continue;
            auto* look = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
            const bool chooser = look && look->lstCols;
            testsupport::unloadForms();
            if (!chooser)
                continue;
            const QString key = QStringLiteral("ColSet_") + form;
            const QString kept = GetOption(key);
            SaveOption(key, QString());
            check(openByName(form), key);
            testsupport::unloadForms();
            SaveOption(key, kept);
        }
        qInfo().noquote() << covered.size() << "views:" << covered.join(QLatin1String(", "));
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
        QVERIFY(covered.contains(QStringLiteral("frmViewPartyLedger")));
        QVERIFY(covered.contains(QStringLiteral("frmAC_ViewLedgersNew")));
        QVERIFY(covered.size() >= 40);
    }

    // A view made but never shown (as a look at a window's kind makes it) has a grid never laid
    // out: unloaded, it leaves the kept setting as it was.
    void viewNeverShownKeepsTheSetting_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("a register with a chooser") << "frmViewPurchRegisterSummarized";
        QTest::newRow("a view without one") << "frmViewListOfDrAndCr";
    }
    void viewNeverShownKeepsTheSetting()
    {
        QFETCH(QString, form);
        const QString key = QStringLiteral("ColSet_") + form;
        SaveOption(key, QStringLiteral("0-1500,1-900"));
        QWidget* view = ui::FormRegistry::open(form);
        QVERIFY(qobject_cast<ReportView*>(view));
        QVERIFY(!view->isVisible());
        testsupport::unloadForms();
        QCOMPARE(GetOption(key), QStringLiteral("0-1500,1-900"));
    }

    void everyViewShowsItsFiguresWholeAtLoad_data() { testsupport::addClerkScreens(); }

    // Every report view, by its menu command or as its opener opens it, loaded at the screen's
    // size: no figure or date is cut, and a column the view gives a width (a share, a kept
    // setting) shows it, widened only as far as a figure or date under it needs. First without a
    // setting; then, for a view that keeps its widths, with those it kept from a closing before
    // any load (the empty grid's, as narrow as its headings): the loaded dates and amounts widen
    // their columns as far as they need, each as kept otherwise.
    void everyViewShowsItsFiguresWholeAtLoad()
    {
        QFETCH(QSize, screen);
        const auto size = atScreen(screen);
        ui::TestScript script;
        QStringList faults, views, seen, others;
        int columns = 0, widened = 0, keptViews = 0, keptColumns = 0, keptWidened = 0;
        // The faults of the loaded view, the shown and the widened columns counted.
        const auto check = [&](ReportView* view, const QString& when, int& shown, int& wider) {
            if (!view)
                return;
            FlexGrid* g = view->fGrid;
            settle();
            QStringList differ = testsupport::cutFigures(*g);
            for (int c = 0; c < g->cols(); ++c) {
                if (g->colWidth(c) == 0)
                    continue;
                ++shown;
                if (!g->colWidthGiven(c))
                    continue;
                const int given = g->colWidthAsGiven(c);
                if (g->colWidth(c) > given)
                    ++wider;
                if (!testsupport::fromGivenWidth(*g, c, given))
                    differ << QStringLiteral("column %1 %2 wide, given %3, its widest figure %4 px")
                                  .arg(c)
                                  .arg(g->colWidth(c))
                                  .arg(given)
                                  .arg(testsupport::widestFigureOf(*g, c));
            }
            if (!differ.isEmpty())
                faults << QStringLiteral("%1, %2: %3").arg(view->objectName(), when, differ.join(QLatin1String("; ")));
        };
        const auto sweepView = [&](const QString& form, const std::function<ReportView*(bool)>& open) {
            const QString key = QStringLiteral("ColSet_") + form;
            const QString before = GetOption(key);
            SaveOption(key, QString());
            ReportView* view = open(true);
            if (!view) {
                // A report command of a window of its own kind (the day book's dates, a list).
                others << form;
                testsupport::unloadForms();
                SaveOption(key, before);
                return;
            }
            views << form;
            const bool keeping = keepsWidths(view) || view->config().widthsKeptAtClose;
            check(view, QStringLiteral("without a setting"), columns, widened);
            testsupport::unloadForms();
            if (keeping) {
                SaveOption(key, QString());
                if (ReportView* empty = open(false))
                    close(empty);
                ++keptViews;
                check(open(true), QStringLiteral("kept from its closing before a load (") + GetOption(key) + ')',
                    keptColumns, keptWidened);
                testsupport::unloadForms();
            }
            SaveOption(key, before);
        };
        for (const auto& [command, form] : menuViews()) {
            seen << form;
            sweepView(form, [&](bool loaded) { return openLoaded(command, loaded); });
        }
        // The views no menu command opens.
        for (const QString& form : ui::FormRegistry::registeredNames()) {
            if (seen.contains(form, Qt::CaseInsensitive))
                continue;
            seen << form;
            const bool isView = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
            testsupport::unloadForms();
            if (isView)
                sweepView(form, [&](bool loaded) { return openByName(form, loaded); });
        }
        qInfo().noquote() << views.size() << "views," << columns << "columns shown without a setting," << widened
                          << "widened for a figure;" << keptViews << "views with the widths of a closing before a load,"
                          << keptColumns << "columns shown," << keptWidened
                          << "widened for a figure; not views:" << others.join(QLatin1String(", "));
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
        QVERIFY(views.size() > 80);
        QVERIFY(keptViews > 50);
    }

    void balanceSheetColumnsAreTheirShares_data() { testsupport::addClerkScreens(); }

    // The balance sheet without a setting, opened from the profit and loss statement by its
    // button: each column is the grid's width times its fraction, in whole twips, the group and
    // ledger names cut where they run longer (column 0 at 1690 twips on the 1366x768 screen, its
    // grid about 18690 twips wide beside the shortcut bar's 112 px); no figure is cut. The
    // season's names all fit their columns; a supplier's long name does not: "Haryana Coal and
    // Transport Company" is 231 px in the design's 10 point face (the face drawing it within a
    // few per cent of that), its Detail column 0.1407 of the grid, 2630 twips (175 px, 168 for
    // the text) on the wide screen.
    void balanceSheetColumnsAreTheirShares()
    {
        QFETCH(QSize, screen);
        const auto size = atScreen(screen);
        ui::TestScript script;
        const QString longName = QStringLiteral("Haryana Coal and Transport Company");
        db::Connection& cn = objADO->CmnConection();
        cn.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                  "numOpeningBalance, strDrCr, datDate) VALUES (?, 'Sundry Creditors', 1000, 'Cr', ?)"),
            { longName, QDate(2024, 4, 1) });
        CreateBuffers(QStringLiteral("All"));
        const auto dropLedger = qScopeGuard([&] {
            cn.execute(QStringLiteral("DELETE FROM Ac_LedgerMaster WHERE strLedgerName = ?"), { longName });
            CreateBuffers(QStringLiteral("All"));
        });
        SaveOption(QStringLiteral("ColSet_frmAc_ViewBalanceSheet"), QString());
        ReportView* sheet = openByName(QStringLiteral("frmAc_ViewBalanceSheet"));
        QVERIFY(sheet);
        FlexGrid* g = sheet->fGrid;
        settle();
        QVERIFY(g->rows() > g->fixedRows() + 2);
        static const double fractions[]
            = { 0.0904088050314465, 0.0904088050314465, 0.140723270440252, 0.0691823899371069, 0.0676100628930818,
                  0.0864779874213836, 0.125786163522013, 0.172169811320755, 0.0715408805031447, 0.0707547169811321 };
        QCOMPARE(g->cols(), 10);
        const double width = ui::twips::fromPixels(g->width());
        QList<int> given;
        for (double f : fractions)
            given << int(std::lround(width * f));
        if (screen.width() == 1366)
            QCOMPARE(given.at(0), 1690);
        const QStringList faults = testsupport::layoutFaults(*g, given);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("; "))));
        // A name longer than its column is cut there, as the shares have it: the supplier's, a
        // credit balance, on the liabilities side.
        const QStringList cut = testsupport::cutTexts(*g);
        QVERIFY(!cut.isEmpty());
        int row = -1;
        for (int r = g->fixedRows(); r < g->rows() && row < 0; ++r)
            if (g->textMatrix(r, 2) == longName)
                row = r;
        QVERIFY(row >= 0);
        QVERIFY2(cut.contains(QStringLiteral("[%1,2] %2").arg(row).arg(longName)),
            qPrintable(cut.join(QLatin1String("; "))));
    }
};

TEJORA_TEST(tst_StoredWidths)
#include "tst_storedWidths.moc"
