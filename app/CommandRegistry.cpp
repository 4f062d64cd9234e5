#include "app/CommandRegistry.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/Session.h"
#include "core/mdlMessages.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QTimer>
#include <optional>

namespace {

QString commandName(const QString& name) { return name.endsWith(QLatin1String("_Click")) ? name.chopped(6) : name; }

}

UserRights UserRights::current()
{
    UserRights r;
    r.MakeEntries = UserHasRight("chkMakeEntries");
    r.ModifyEntries = UserHasRight("chkModifyEntries");
    r.DeleteEntries = UserHasRight("chkDeleteEntries");
    r.AddModiDelMasters = UserHasRight("chkAddModiDelMasters");
    r.ViewReports = UserHasRight("chkViewReports");
    r.Admin = UserHasRight("chkAdmin");
    r.UserName = CurrentUserRowName();
    return r;
}

CommandRegistry& CommandRegistry::instance()
{
    static CommandRegistry registry;
    // Windows ask the registry what right their own saves need.
    static const bool answersWriteRights = [] {
        SetWindowWriteRightSource([](const QString& formName) { return registry.writeRightOf(formName); });
        return true;
    }();
    Q_UNUSED(answersWriteRights);
    return registry;
}

QString CommandRegistry::writeRightOf(const QString& formName) const
{
    Right strictest = Right::None;
    for (auto it = m_commands.cbegin(); it != m_commands.cend(); ++it) {
        const bool opens = it->formName.compare(formName, Qt::CaseInsensitive) == 0
            || m_rowForms.value(it.key()).compare(formName, Qt::CaseInsensitive) == 0;
        if (!opens)
            continue;
        if (it->right == Right::Admin)
            return QStringLiteral("chkAdmin");
        if (it->right == Right::Masters)
            strictest = Right::Masters;
    }
    return strictest == Right::Masters ? QStringLiteral("chkAddModiDelMasters") : QString();
}

void CommandRegistry::registerWindow(const QString& commandName, ui::FormRegistry::Factory factory)
{
    CommandRegistry& r = instance();
    if (factory)
        r.m_factories.insert(::commandName(commandName), std::move(factory));
    else
        r.m_factories.remove(::commandName(commandName));
    emit r.commandsChanged();
}

void CommandRegistry::registerRow(const WindowRow& row)
{
    if (row.command.isEmpty())
        return;
    CommandRegistry& r = instance();
    const QString key = ::commandName(row.command);
    if (row.commandCreate)
        r.m_factories.insert(key, row.commandCreate);
    else if (row.create)
        r.m_factories.insert(key, row.create);
    if (!row.formName.isEmpty())
        r.m_rowForms.insert(key, row.formName);
    if (row.prepare)
        r.m_presets.insert(key, row.prepare);
    emit r.commandsChanged();
}

namespace {
// Set on a hosted window once it came to the front.
constexpr const char* kBroughtToFront = "broughtToFront";

// The first box of the form's tab order that takes typing, else its first list or grid.
QWidget* firstEntryOf(const QWidget* form)
{
    for (bool typing : { true, false })
        for (QWidget* n = form->nextInFocusChain(); n && n != form; n = n->nextInFocusChain()) {
            if (!form->isAncestorOf(n) || !n->isVisible() || !n->isEnabled() || !(n->focusPolicy() & Qt::TabFocus))
                continue;
            auto* edit = qobject_cast<QLineEdit*>(n);
            if (typing ? (edit && !edit->isReadOnly()) || qobject_cast<QComboBox*>(n)
                       : qobject_cast<QAbstractScrollArea*>(n) != nullptr)
                return n;
        }
    return nullptr;
}

void focusFirstEntry(QWidget* form)
{
    if (QWidget* first = firstEntryOf(form))
        first->setFocus(Qt::TabFocusReason);
}
}

namespace {
// Keeps a hosted form's frame as large as what the form shows needs: a frame, a rate grid or a
// wider figure shown later grows the window (its text made smaller where the work area is too
// small), and a window the frame sized itself goes back to its own size when they go again.
class FrameFitter : public QObject {
public:
    FrameFitter(QMdiSubWindow* frame, QWidget* form, QSize own, bool fixed)
        : QObject(frame)
        , m_frame(frame)
        , m_form(form)
        , m_own(own)
        , m_fitted(frame->size())
        , m_fixed(fixed)
    {
        form->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_form && event->type() == QEvent::LayoutRequest && !m_pending) {
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                fit();
            });
        }
        return false;
    }

private:
    void fit()
    {
        if (!m_form || !m_form->layout() || m_frame->isMaximized() || m_frame->isMinimized())
            return;
        m_form->layout()->activate();
        QSize need = m_form->layout()->totalMinimumSize();
        if (const QSize room = shaper::roomInWorkArea(m_form);
            room.isValid() && (need.width() > room.width() || need.height() > room.height())) {
            shaper::fitTextToRoom(m_form, room);
            m_form->layout()->activate();
            need = m_form->layout()->totalMinimumSize();
        }
        // The frame's border and title bar around the form.
        const QMargins m = m_frame->contentsMargins();
        const QSize border(m.left() + m.right(), m.top() + m.bottom());
        // A window the clerk sized keeps that size while it holds what it shows.
        const QSize base = m_frame->size() == m_fitted ? m_own : m_frame->size() - border;
        const QSize want = base.expandedTo(need);
        // The form grows with its frame, never ahead of it: a form made larger than its frame is
        // invalidated only as far as the frame reaches, and when the frame then grows the part
        // below stays unpainted on the screen (its buttons invisible until pressed). A smaller
        // minimum is set before the frame shrinks, a larger one once the frame holds it.
        const QSize minimum = m_form->minimumSize().boundedTo(want).expandedTo(need);
        m_form->setMinimumSize(minimum.boundedTo(m_form->minimumSize()));
        if (want + border != m_frame->size()) {
            // Moved and sized in one step: a frame passing past the area on its way would bring
            // up the area's scroll bars.
            QRect place(m_frame->pos(), want + border);
            if (QMdiArea* area = m_frame->mdiArea()) {
                const QSize work = area->viewport()->size();
                place.moveTo(qMax(0, qMin(place.x(), work.width() - place.width())),
                    qMax(0, qMin(place.y(), work.height() - place.height())));
            }
            if (m_fixed)
                m_frame->setFixedSize(place.size()); // a fixed frame follows its form's fitting only
            m_frame->setGeometry(place);
            m_fitted = m_frame->size();
        }
        m_form->setMinimumSize(minimum);
    }

    QMdiSubWindow* m_frame;
    QPointer<QWidget> m_form;
    QSize m_own;
    QSize m_fitted;
    bool m_fixed;
    bool m_pending = false;
};
}

void CommandRegistry::hostInWorkArea(QMdiArea* area, QWidget* w)
{
    if (!area || !w)
        return;
    if (w->parentWidget())
        return;
    // The size the window made itself, the frame adding its own border and title bar; but
    // never smaller than what its layout needs.
    QSize own = w->layout() ? w->size().expandedTo(w->minimumSizeHint()) : w->size();
    const QString placement = w->property("workAreaPlacement").toString();
    const QPoint ownPlace = w->pos();
    // A fixed frame: a title with the close button only (no minimise, no maximise) and a border
    // the clerk cannot drag; the window keeps the size it was fitted to.
    const bool fixed = w->property("workAreaFrame").toString() == QLatin1String("fixed");
    QMdiSubWindow* sub = fixed ? area->addSubWindow(w,
                             Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                 | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
                               : area->addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->ensurePolished();
    const QRect work = area->viewport()->rect();
    if (placement == QLatin1String("fill")) {
        sub->setGeometry(work);
    } else {
        const QMargins m = sub->contentsMargins();
        // A form laid out for a larger screen than the work area gives it is fitted to the area:
        // its text made smaller where its layout needs more room than the area has.
        if (w->layout()) {
            const QSize room = shaper::roomInWorkArea(w);
            own = own.boundedTo(room).expandedTo(shaper::fitTextToRoom(w, room));
        }
        // Wrapped captions need more height at the window's width than its minimum hint tells
        // (squeezed below it, a layout lays its rows over one another): the height they ask
        // for, as far as the work area holds it.
        if (w->layout() && w->layout()->hasHeightForWidth())
            own.setHeight(qMax(own.height(),
                qMin(w->layout()->totalHeightForWidth(own.width()), work.height() - m.top() - m.bottom())));
        QSize size(own.width() + m.left() + m.right(), own.height() + m.top() + m.bottom());
        // Entry forms keep the size they made: arranging windows (cascade) would otherwise
        // shrink them to what their layout can squeeze into, or collapse one without a layout.
        w->setMinimumSize(own);
        sub->resize(size);
        size = sub->size();
        if (fixed) {
            sub->setFixedSize(size); // arranging the windows moves it, never sizes it
            // Opened or chosen while another window is maximised, the work area would maximise
            // it too: it stays at its own size.
            QObject::connect(
                sub, &QMdiSubWindow::windowStateChanged, sub, [sub](Qt::WindowStates, Qt::WindowStates now) {
                    if (now & (Qt::WindowMaximized | Qt::WindowMinimized))
                        sub->showNormal();
                });
        }
        const int left = qMax(0, (work.width() - size.width()) / 2);
        const int top = placement == QLatin1String("top") ? 0 : qMax(0, (work.height() - size.height()) / 2);
        // "own": the window stands where it placed itself.
        sub->move(placement == QLatin1String("own") ? ownPlace : QPoint(left, top));
        if (w->layout())
            new FrameFitter(sub, w, own, fixed);
    }
    // The toolkit tells a window of its activation only when the main window itself becomes
    // active; a window opened or chosen inside the work area learns it from its frame, so that
    // its activation work (look-up lists, rights) runs as it comes to the front.
    QObject::connect(sub, &QMdiSubWindow::windowStateChanged, w, [w](Qt::WindowStates was, Qt::WindowStates now) {
        if (!(was & Qt::WindowActive) && (now & Qt::WindowActive)) {
            QEvent activate(QEvent::WindowActivate);
            QCoreApplication::sendEvent(w, &activate);
            // Coming to the front the first time, a window whose activation gave none of its
            // controls the focus gets its first entry box at once, before the frame would give it
            // the first control of its chain: no control is left while the window opens, so no
            // leave handler runs before the clerk typed a key (a day-wise form's date would load
            // the day).
            if (!w->property(kBroughtToFront).toBool()) {
                w->setProperty(kBroughtToFront, true);
                const QWidget* f = QApplication::focusWidget();
                if (w->isActiveWindow() && (!f || f == w || !w->isAncestorOf(f)))
                    focusFirstEntry(w);
            }
            // A form that put the focus on none of its boxes opens on its first entry box (once the
            // frame has placed the focus).
            // The main window may not be the active one yet (a dialog just closed): the focus
            // set inside it then waits there for its activation, taking nothing from the dialog.
            // This runs after the keys the clerk typed ahead, which may have moved the focus on,
            // and perhaps in the instant of a window's activation, which has the focus nowhere:
            // a control of the form the focus is in, or is to come back to, is the clerk's.
            QTimer::singleShot(0, w, [w] {
                const auto inForm = [w](const QWidget* f) { return f && f != w && w->isAncestorOf(f); };
                const bool placed = w->isActiveWindow()
                    ? inForm(QApplication::focusWidget()) || (!QApplication::focusWidget() && inForm(w->focusWidget()))
                    : inForm(w->focusWidget());
                if (!placed)
                    focusFirstEntry(w);
            });
        }
    });
    closeFrameWithWindow(w, sub);
}

void CommandRegistry::closeFrameWithWindow(QWidget* w, QMdiSubWindow* sub)
{
    // Held as a plain object: when the frame's own deletion takes the window, the frame is past
    // being a frame, and deleteLater on it is dropped with the rest of its events.
    QObject::connect(w, &QObject::destroyed, sub, [frame = QPointer<QObject>(sub)] {
        if (frame)
            frame->deleteLater();
    });
}

void CommandRegistry::bringIntoView(QMdiSubWindow* sub)
{
    if (!sub)
        return;
    if (sub->isMinimized())
        sub->showNormal();
    sub->show();
    if (QMdiArea* area = sub->mdiArea()) {
        const QRect work = area->viewport()->rect();
        if (!sub->isMaximized() && !work.contains(sub->geometry().topLeft()))
            sub->move(qMax(0, (work.width() - sub->width()) / 2), qMax(0, (work.height() - sub->height()) / 2));
        area->setActiveSubWindow(sub);
    }
    sub->raise();
    if (QWidget* form = sub->widget()) {
        QWidget* focus = form->focusWidget();
        (focus ? focus : form)->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void CommandRegistry::scrollIntoView(QMdiArea* area, QWidget* control)
{
    QWidget* viewport = area ? area->viewport() : nullptr;
    if (!viewport || !control || !viewport->isAncestorOf(control) || !control->isVisible())
        return;
    // A box's inner line edit stands for the box; its caption comes along where both fit.
    for (QWidget* p = control->parentWidget(); p && p != viewport; p = p->parentWidget())
        if (qobject_cast<Nedo*>(p) || qobject_cast<Pikro*>(p))
            control = p;
    const QRect view = viewport->rect();
    const auto inView = [viewport](const QWidget* w) { return QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()); };
    QRect want = inView(control);
    QWidget* frame = control;
    while (frame->parentWidget() != viewport)
        frame = frame->parentWidget();
    for (QLabel* caption : frame->findChildren<QLabel*>())
        if (caption->buddy() == control && caption->isVisible()) {
            const QRect both = want | inView(caption);
            if (both.width() <= view.width() && both.height() <= view.height())
                want = both;
        }
    // Larger than the area: its top left corner.
    want.setWidth(qMin(want.width(), view.width()));
    want.setHeight(qMin(want.height(), view.height()));
    // The box is no larger than the area: bringing one edge in keeps the other in.
    const auto shift = [](int low, int high, int viewLow, int viewHigh) {
        return high > viewHigh ? high - viewHigh : low < viewLow ? low - viewLow : 0;
    };
    const int dx = shift(want.left(), want.right(), view.left(), view.right());
    const int dy = shift(want.top(), want.bottom(), view.top(), view.bottom());
    if (dx)
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + dx);
    if (dy)
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + dy);
}

QShortcut* CommandRegistry::bindKey(QWidget* window, const QKeySequence& key, const QString& name)
{
    auto* shortcut = new QShortcut(key, window);
    shortcut->setObjectName(QStringLiteral("key_") + commandName(name));
    shortcut->setContext(Qt::WindowShortcut);
    const QString command = commandName(name);
    connect(shortcut, &QShortcut::activated, this, [this, command] { run(command); });
    return shortcut;
}

void CommandRegistry::add(Command command)
{
    const QString name = command.name;
    m_commands.insert(name, std::move(command));
}

void CommandRegistry::setAction(const QString& name, std::function<void()> action)
{
    auto it = m_commands.find(commandName(name));
    if (it == m_commands.end())
        add(Command { commandName(name), Right::None, Kind::B, {}, std::move(action) });
    else
        it->action = std::move(action);
    emit commandsChanged();
}

bool CommandRegistry::contains(const QString& name) const { return m_commands.contains(commandName(name)); }

QStringList CommandRegistry::names() const { return m_commands.keys(); }

CommandRegistry::Right CommandRegistry::rightOf(const QString& name) const
{
    return m_commands.value(commandName(name)).right;
}

ui::FormRegistry::Factory CommandRegistry::factory(const QString& name) const
{
    return m_factories.value(commandName(name));
}

bool CommandRegistry::isBuilt(const QString& name) const
{
    const QString key = commandName(name);
    auto it = m_commands.find(key);
    if (it == m_commands.end())
        return false;
    if (!it->alias.isEmpty())
        return isBuilt(it->alias);
    if (it->action && it->formName.isEmpty())
        return true;
    const QString rowForm = m_rowForms.value(key);
    return m_factories.contains(key) || (!it->formName.isEmpty() && ui::FormRegistry::isRegistered(it->formName))
        || (!rowForm.isEmpty() && ui::FormRegistry::isRegistered(rowForm));
}

bool CommandRegistry::hasRight(Right right, const UserRights& rights)
{
    switch (right) {
    case Right::None:
        return true;
    case Right::Masters:
        return rights.AddModiDelMasters;
    case Right::ViewReports:
        return rights.ViewReports;
    case Right::Admin:
        return rights.Admin;
    }
    return false;
}

CommandRegistry::Result CommandRegistry::run(const QString& name)
{
    // Whatever a command's window throws is reported and the program goes on; only the
    // program's own end passes through.
    try {
        return runChecked(commandName(name));
    } catch (const ProgramEnd&) {
        throw;
    } catch (...) {
        ShowErrorMessage();
        return Result::Failed;
    }
}

CommandRegistry::Result CommandRegistry::runChecked(const QString& key)
{
    auto it = m_commands.find(key);
    if (it == m_commands.end())
        return Result::Unknown;
    const Command command = *it; // the action may change the table

    if (!command.alias.isEmpty())
        return runChecked(commandName(command.alias));
    const UserRights rights = UserRights::current();
    if (!hasRight(command.right, rights)) {
        const QString text = command.refusal.isEmpty()
            ? rights.UserName + QStringLiteral(" is not authorized to use this option.")
            : command.refusal;
        ui::MsgBox::show(text, vbInformation, QStringLiteral("Information!"));
        return Result::Refused;
    }
    if (!isBuilt(key))
        return Result::NotBuilt;
    if (command.action) {
        command.action();
        return Result::Ran;
    }

    ui::FormRegistry::Factory factory = m_factories.value(key);
    for (const QString& form : { command.formName, m_rowForms.value(key) }) {
        if (!factory && !form.isEmpty() && ui::FormRegistry::isRegistered(form))
            factory = [form] { return ui::FormRegistry::open(form); };
    }
    if (!factory)
        return Result::NotBuilt;

    std::optional<ui::MousePointer::Busy> busy;
    if (command.kind == Kind::A)
        busy.emplace();
    QWidget* w = factory();
    m_lastOpened = w;
    if (!w)
        return Result::NotBuilt;
    const bool alreadyShown = w->isVisible();
    if (command.prepare)
        command.prepare(w);
    if (const auto preset = m_presets.value(key))
        preset(w);
    if (command.child && !command.modal)
        host(w);
    if (command.modal) {
        busy.reset();
        if (auto* dialog = qobject_cast<QDialog*>(w)) {
            dialog->exec();
            return Result::Ran;
        }
        w->setWindowModality(Qt::ApplicationModal);
    }
    w->show();
    if (command.kind != Kind::C) {
        w->raise();
        w->activateWindow();
        // Chosen again while open, the window keeps the control the clerk is in; opened, the
        // control its opening gave the focus.
        ui::focusForm(w);
    } else if (alreadyShown) {
        // Shown again while open: the same window comes forward.
        w->raise();
        w->activateWindow();
    }
    return Result::Ran;
}
