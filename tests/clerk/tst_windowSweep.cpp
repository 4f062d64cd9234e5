// Every window the menus open, as the clerk meets it on a real screen of each size: an entry form
// as it opens and with a stored record shown, a report view with its filter up and then loaded
// with the season's figures. For each: the window lies in the work area or brings the control
// holding the focus into sight; no control lies over another; no caption, heading or button text
// is cut; a grid's figures show whole.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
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
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QScrollBar>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QString plain(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// The name a fault gives a control: its objectName, else its class and text.
QString nameOf(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), text);
}

// A control the clerk reads or works: the typed boxes, lists and grids are whole controls (their
// inner parts are theirs), labels only when they hold text.
bool isControl(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().trimmed().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const Nedo*>(w) || qobject_cast<const Pikro*>(w)
        || qobject_cast<const QAbstractScrollArea*>(w);
}

bool isWhole(const QWidget* w)
{
    return qobject_cast<const Nedo*>(w) || qobject_cast<const Pikro*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractButton*>(w);
}

// The floating dialog frames (filter, find, totals) lie over the window by design: each is a
// layer of its own.
// So does a frame a form places by hand over its laid-out controls.
bool isLayer(const QWidget* w)
{
    if (w->property("floatingFrame").toBool())
        return true;
    const QWidget* parent = w->parentWidget();
    return qobject_cast<const QFrame*>(w) && !qobject_cast<const QLabel*>(w) && parent && parent->layout()
        && parent->layout()->indexOf(const_cast<QWidget*>(w)) < 0 && !isControl(w);
}

struct Found {
    QWidget* control;
    QWidget* layer;
};

void collect(QWidget* parent, QWidget* layer, QList<Found>& out)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QWidget* own = isLayer(w) ? w : layer;
        if (isControl(w))
            out.append(Found { w, own });
        if (!isWhole(w))
            collect(w, own, out);
    }
}

QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The part of the control its frames leave in sight (empty when a frame cuts it off wholly).
QRect shownPart(const QWidget* w, const QWidget* top)
{
    QRect r = globalRect(w);
    for (const QWidget* p = w->parentWidget(); p && p != top->parentWidget(); p = p->parentWidget())
        r &= globalRect(p);
    return r;
}

// Text a caption cannot show in the width it is given.
bool captionCut(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()) || !l->pixmap().isNull())
            return false;
        const QRect room = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
        const QFontMetrics fm(l->font());
        if (l->wordWrap())
            return l->heightForWidth(l->width()) > l->height() + 1;
        const QStringList lines = plain(l->text()).split(QLatin1Char('\n'));
        for (const QString& line : lines)
            if (fm.horizontalAdvance(line) > room.width() + 1)
                return true;
        return fm.height() * lines.size() > room.height() + 2;
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty())
            return false;
        QStyleOptionButton opt;
        opt.initFrom(b);
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const QFontMetrics fm(b->font());
        int need = 0;
        for (const QString& line : plain(b->text()).split(QLatin1Char('\n')))
            need = qMax(need, fm.horizontalAdvance(line));
        if (!b->icon().isNull())
            need += b->iconSize().width() + 4;
        return need > room.width() + 1 || fm.height() > room.height() + 2;
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        return !b->text().isEmpty() && b->sizeHint().width() > b->width() + 1;
    }
    return false;
}

// A box too small for a line of its text: squashed to a sliver, or lower than its font.
bool boxSquashed(QWidget* w)
{
    if (!(qobject_cast<Nedo*>(w) || qobject_cast<Pikro*>(w) || qobject_cast<QComboBox*>(w)
            || (qobject_cast<QLineEdit*>(w) && !qobject_cast<Nedo*>(w->parentWidget())
                && !qobject_cast<Pikro*>(w->parentWidget()))))
        return false;
    const QFontMetrics fm(w->font());
    QWidget* box = w;
    if (qobject_cast<Nedo*>(w) || qobject_cast<Pikro*>(w))
        box = w->findChild<QLineEdit*>();
    if (!box)
        return false;
    return w->width() < fm.averageCharWidth() * 4 || box->height() < fm.height();
}

bool looksLikeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[-(]?[0-9][0-9,]*(\\.[0-9]+)?\\)?( ?(Dr|Cr))?$"));
    return number.match(text).hasMatch();
}

// The line edit showing a box's text (a typed box's own, a list's search box, a plain one).
QLineEdit* lineOf(QWidget* w)
{
    if (qobject_cast<Nedo*>(w) || qobject_cast<Pikro*>(w))
        return w->findChild<QLineEdit*>();
    return qobject_cast<QLineEdit*>(w);
}

QString boxText(QWidget* w)
{
    QLineEdit* line = lineOf(w);
    return line ? line->text().trimmed() : QString();
}

// A figure a box holds that does not fit the box.
bool figureCut(QWidget* w)
{
    QLineEdit* line = lineOf(w);
    if (!line || !looksLikeNumber(line->text().trimmed()))
        return false;
    if (qobject_cast<Nedo*>(w->parentWidget()) || qobject_cast<Pikro*>(w->parentWidget()))
        return false; // checked with its box
    const QMargins m = line->textMargins();
    // A line edit keeps a frame's width and 2 px of its own on each side of the text.
    const int frame = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line) : 0;
    const int room = line->width() - m.left() - m.right() - 2 * frame - 2 * 2;
    return QFontMetrics(line->font()).horizontalAdvance(line->text()) > room;
}

// Headings of a grid cut by their columns, figures cut by their cells.
QStringList gridFaults(FlexGrid* g)
{
    QStringList faults;
    const QFontMetrics fm(g->font());
    constexpr int padding = 6; // the cell's text keeps 3 px off each side
    const auto px = [](int twips) { return twips / 15; };
    for (int r = 0; r < g->rows(); ++r) {
        const bool heading = r < g->fixedRows();
        if (!heading && g->rowHeight(r) == 0)
            continue;
        for (int c = 0; c < g->cols(); ++c) {
            if (g->colWidth(c) < 31)
                continue;
            const QString text = g->textMatrix(r, c).trimmed();
            if (text.isEmpty() || (!heading && !looksLikeNumber(text)))
                continue;
            int width = px(g->colWidth(c));
            // A heading merged over its equal neighbours has their width too.
            if (heading && g->mergeCells() != 0 && g->mergeRow(r)) {
                if (c > 0 && g->textMatrix(r, c - 1).trimmed() == text)
                    continue;
                for (int n = c + 1; n < g->cols() && g->textMatrix(r, n).trimmed() == text; ++n)
                    width += px(g->colWidth(n));
            }
            if (fm.horizontalAdvance(text) + padding > width) {
                faults << QStringLiteral("%1 %2 \"%3\" cut to %4 px")
                              .arg(nameOf(g), heading ? QStringLiteral("heading") : QStringLiteral("cell"), text)
                              .arg(width);
                if (faults.size() > 5)
                    return faults;
            }
        }
    }
    return faults;
}

// What the window shows wrong as it stands.
QStringList layoutFaults(QWidget* form)
{
    QStringList faults;
    QList<Found> controls;
    collect(form, form, controls);
    for (const Found& f : std::as_const(controls)) {
        QWidget* w = f.control;
        const QRect shown = shownPart(w, form);
        if (shown != globalRect(w)) {
            faults << nameOf(w) + QStringLiteral(" cut by its frame");
            continue;
        }
        if (captionCut(w))
            faults << nameOf(w) + QStringLiteral(" text cut to %1 px").arg(w->width());
        if (figureCut(w))
            faults << nameOf(w) + QStringLiteral(" figure \"%1\" cut to %2 px").arg(boxText(w)).arg(w->width());
        if (boxSquashed(w))
            faults << nameOf(w) + QStringLiteral(" squashed to %1x%2").arg(w->width()).arg(w->height());
        if (auto* g = qobject_cast<FlexGrid*>(w))
            faults << gridFaults(g);
    }
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const Found& a = controls.at(i);
            const Found& b = controls.at(j);
            if (a.layer != b.layer || a.control->isAncestorOf(b.control) || b.control->isAncestorOf(a.control))
                continue;
            const QRect both = globalRect(a.control) & globalRect(b.control);
            if (both.width() > 2 && both.height() > 2)
                faults << QStringLiteral("%1 over %2").arg(nameOf(a.control), nameOf(b.control));
        }
    return faults;
}

// The commands of the menus that open a window (a command of its own code does more).
QStringList hostedWindowCommands()
{
    CommandRegistry& reg = CommandRegistry::instance();
    QStringList commands;
    for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
        const QString name = QString::fromLatin1(r.name);
        const QString form = QString::fromLatin1(r.form);
        if (r.kind != 'I' || form.isEmpty() || commands.contains(name) || !reg.isBuilt(name))
            continue;
        if (reg.factory(name) || ui::FormRegistry::isRegistered(form))
            commands << name;
    }
    return commands;
}

}

class tst_WindowSweep : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;

    // Every window but the dashboard, which stays behind them as in the program.
    void unloadAll()
    {
        for (QWidget* w : ui::FormRegistry::loadedForms())
            if (w->objectName() != QLatin1String("frmBackPicture"))
                ui::FormRegistry::unload(w);
        settle();
    }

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
            const QRect seen(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
            const QRect r = globalRect(now);
            if (!seen.contains(r) && !(r.width() > seen.width() || r.height() > seen.height()))
                faults << nameOf(now) + QStringLiteral(" has the focus out of sight");
        }
        return faults;
    }

    // The main window as the company's opening leaves it: over the whole screen, the dashboard in
    // its work area.
    static bool openCompany(mdiMain& w)
    {
        w.showMaximized();
        if (!QTest::qWaitForWindowActive(&w) || !w.OpenNeccessaryAccounts())
            return false;
        settle();
        return QTest::qWaitFor([&] { return w.frameGeometry().height() <= w.screen()->availableGeometry().height(); });
    }

private slots:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("a real screen's windows: the real-window pass runs it");
        QVERIFY(guardedApplication);
        RegisterAreaWindows();
        home = std::make_unique<testsupport::TempProgramFolder>();
        dir = std::make_unique<QTemporaryDir>();
        SchemaManager::createDatabaseFile(dir->filePath(QStringLiteral("Data.mdb")));
        objADO->CloseConnection();
        objADO->DBPath = dir->path() + QLatin1Char('/');
        objADO->DBName = QString();
        objADO->DbPassword = QString();
        objADO->OpenConnection();
        objADO->CmnConection().execute(QStringLiteral("DELETE FROM Ac_FinancialYear"));
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) VALUES (?, ?, 1)"),
            { QDate(2024, 4, 1), QDate(2025, 3, 31) });
        datFinYearStart = QDate(2024, 4, 1);
        datFinYearEnd = QDate(2025, 3, 31);
        datWorkingDate = QDate(2024, 6, 20);
        try {
            testsupport::SeasonFixture::build();
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        testsupport::logInWithEveryRight();
    }

    void cleanupTestCase()
    {
        for (QWidget* w : ui::FormRegistry::loadedForms())
            ui::FormRegistry::unload(w);
        settle();
        ClearProgramEndRequest();
        rstCurrentUser.reset();
        rstDefs.reset();
        objADO.reset();
        ResetOptionGlobals();
        dir.reset();
        home.reset();
    }

    // The window a command opens, checked as it opens, then (an entry form) with the focus walked
    // over it and its last record shown, or (a view) loaded with the season. `act` puts the form
    // into a state of its own first. Dialogs are looked at while they wait, then cancelled.
    QStringList sweepWindow(mdiMain& w, const QString& command, const QString& state,
        const std::function<void(QWidget*)>& act = {})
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
        connect(&answer, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d)
                return;
            dialog = true;
            name = QStringLiteral("%1 (%2)").arg(command, d->objectName());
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
        QWidget* win = reg.lastOpened();
        if (!win && w.mdiArea->activeSubWindow())
            win = w.mdiArea->activeSubWindow()->widget();
        if (dialog || qobject_cast<QDialog*>(win)) {
            if (!dialog && win)
                note(QStringLiteral("shown"), layoutFaults(win));
            unloadAll();
            return faults;
        }
        auto* sub = win ? qobject_cast<QMdiSubWindow*>(win->parentWidget()) : nullptr;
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
        }
        const QRect work = w.mdiArea->viewport()->rect();
        // A wide screen holds every window whole; a narrower one scrolls to the control in use.
        if (screen.width() >= 1366 && !work.contains(sub->geometry()))
            note(when,
                { QStringLiteral("%1x%2 past the work area %3x%4")
                        .arg(sub->width())
                        .arg(sub->height())
                        .arg(work.width())
                        .arg(work.height()) });
        note(when, layoutFaults(win));
        if (auto* view = qobject_cast<ReportView*>(win)) {
            if (view->frameFilter && view->cmdOK && view->cmdOK->isVisible()) {
                if (view->datStartDate)
                    view->datStartDate->setText(QStringLiteral("01-04-2024"));
                if (view->datEndDate)
                    view->datEndDate->setText(QStringLiteral("31-03-2025"));
                // A name the filter asks for: its list's first entry.
                for (Pikro* p : view->frameFilter->findChildren<Pikro*>())
                    if (p->isVisible() && p->text().trimmed().isEmpty() && p->rows() > 0)
                        p->setText(p->textMatrix(0, p->searchCol()));
                view->cmdOK_Click();
                settle();
            }
            note(QStringLiteral("loaded"), layoutFaults(win));
        } else {
            note(when + QStringLiteral(", focus"), focusFaults(win, w.mdiArea));
            // The last stored record shown, where the form keeps records.
            if (auto* last = win->findChild<QPushButton*>(QStringLiteral("cmdLast"));
                !act && last && last->isVisible() && last->isEnabled()) {
                last->click();
                settle();
                note(QStringLiteral("with a record"), layoutFaults(win));
            }
        }
        if (qEnvironmentVariableIsSet("SWEEP_SHOTS"))
            w.grab().save(QDir(testsupport::outputDir())
                              .filePath(QStringLiteral("sweep-%1%2-%3x%4.png")
                                            .arg(command, state.isEmpty() ? QString() : QLatin1Char('-') + state)
                                            .arg(screen.width())
                                            .arg(screen.height())));
        unloadAll();
        return faults;
    }

    void debugOne()
    {
        const QString command = qEnvironmentVariable("SWEEP_ONE");
        if (command.isEmpty())
            QSKIP("debug");
        mdiMain w;
        ui::TestScript script;
        QVERIFY(openCompany(w));
        connect(w.mdiArea, &QMdiArea::subWindowActivated, this, [&w](QMdiSubWindow* s) { qInfo() << "activated" << (s ? s->objectName() : QString("null")) << w.pictSummary->isVisible(); });
        CommandRegistry::instance().run(command);
        settle();
        QWidget* win = w.mdiArea->activeSubWindow()->widget();
        auto* sub = w.mdiArea->activeSubWindow();
        auto dump = [&](const char* when) {
            qInfo() << when << "viewport" << w.mdiArea->viewport()->size() << "sub" << sub->geometry() << "form" << win->geometry()
                    << "formMin" << win->minimumSize() << "minHint" << win->minimumSizeHint() << "layoutMin"
                    << (win->layout() ? win->layout()->totalMinimumSize() : QSize()) << "font" << win->font().pointSizeF()
                    << "children" << w.mdiArea->viewport()->childrenRect() << "vbar" << w.mdiArea->verticalScrollBar()->maximum();
            for (QWidget* c : w.mdiArea->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                qInfo() << "  viewport child" << c->metaObject()->className() << c->objectName() << c->geometry() << c->isVisible();
            for (QWidget* c : win->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (c->isVisible())
                    qInfo() << "   " << c->metaObject()->className() << c->objectName() << c->geometry() << c->minimumSizeHint() << c->sizeHint() << c->font().pointSizeF();
        };
        dump("opened");
        QTest::qWait(200);
        qInfo() << "bars" << w.mdiArea->verticalScrollBar()->isVisible() << w.mdiArea->horizontalScrollBar()->isVisible() << w.mdiArea->viewport()->size();
        if (qEnvironmentVariableIsSet("SWEEP_GROUP")) {
            testsupport::typeInto(win->findChild<Pikro*>(QStringLiteral("strSecondaryGroupName")), qEnvironmentVariable("SWEEP_GROUP"));
            settle();
            dump("group");
        }
        w.grab().save(QStringLiteral("/tmp/sweep-one.png"));
        unloadAll();
        qInfo() << "after close" << w.pictSummary->isVisible() << (w.mdiArea->activeSubWindow() ? w.mdiArea->activeSubWindow()->objectName() : QString("none"));
    }

    // Every window of the menus at the screen's size, as opened and with figures in it, and the
    // forms in the states that show more of them.
    void everyWindowShowsWhole()
    {
        mdiMain w;
        ui::TestScript script;
        QVERIFY(openCompany(w));
        QStringList faults;
        const auto commands = hostedWindowCommands();
        QVERIFY(commands.size() > 100);
        for (const QString& command : commands)
            faults << sweepWindow(w, command, {});
        const auto group = [](const QString& name) {
            return [name](QWidget* form) {
                testsupport::typeInto(form->findChild<Pikro*>(QStringLiteral("strSecondaryGroupName")), name);
            };
        };
        const struct {
            const char* command;
            const char* state;
            std::function<void(QWidget*)> act;
        } states[] = {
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
            { "mnuPurchase", "options",
                [](QWidget* form) { form->findChild<QPushButton*>(QStringLiteral("cmdOptions"))->click(); } },
        };
        for (const auto& s : states)
            faults << sweepWindow(w, QString::fromLatin1(s.command), QString::fromLatin1(s.state), s.act);
        // Each on its own line: a long message is cut short.
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }
};

TEJORA_TEST(tst_WindowSweep)
#include "tst_windowSweep.moc"
