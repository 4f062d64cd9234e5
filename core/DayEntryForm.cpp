#include "core/DayEntryForm.h"

#include "controls/nedo/Nedo.h"
#include "core/BalanceRefresh.h"
#include "core/FormControls.h"
#include "core/SaveLock.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlMessages.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

DayEntryForm::DayEntryForm(DayEntryConfig config, QWidget* parent)
    : QWidget(parent)
    , m_config(std::move(config))
{
    setObjectName(m_config.formName);
    setWindowTitle(m_config.caption);
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    lblDate = NamedLabel(this, QStringLiteral("lblDate"), QStringLiteral("Date *"));
    datDate = NamedNedo(this, QStringLiteral("datDate"), Nedo::dtDate);
    datDate->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    datDate->setMaxLength(10);
    datDate->setAutoTab(true);
    lblDate->setBuddy(datDate);
    top->addWidget(lblDate);
    top->addWidget(datDate);
    top->addStretch(1);
    outer->addLayout(top);

    m_dayLayout = new QVBoxLayout;
    outer->addLayout(m_dayLayout, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = NamedButton(this, QStringLiteral("cmdSave"), QStringLiteral("&Save"));
    cmdClear = NamedButton(this, QStringLiteral("cmdClear"), QStringLiteral("&Clear"));
    cmdReturn = NamedButton(this, QStringLiteral("cmdReturn"), QStringLiteral("&Return"));
    for (QPushButton* b : { cmdSave, cmdClear, cmdReturn })
        buttons->addWidget(b);
    outer->addLayout(buttons);

    connect(datDate, &Nedo::change, this, &DayEntryForm::datDate_Change);
    connect(datDate, &Nedo::lostFocus, this, &DayEntryForm::datDate_LostFocus);
    connect(cmdSave, &QPushButton::clicked, this, &DayEntryForm::cmdSave_Click);
    connect(cmdClear, &QPushButton::clicked, this, &DayEntryForm::cmdClear_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &DayEntryForm::cmdReturn_Click);
    // Key preview: Esc and Enter of every control of the form come here first.
    qApp->installEventFilter(this);
}

DayEntryForm::~DayEntryForm()
{
    // The focus leaving the date box as the children go must not reach a form half taken apart.
    datDate->blockSignals(true);
    if (qApp)
        qApp->removeEventFilter(this);
    disconnectControls();
}

void DayEntryForm::disconnectControls()
{
    // Controls deleted after the form's own part is gone must not reach its handlers.
    for (QObject* child : findChildren<QObject*>())
        disconnect(child, nullptr, this, nullptr);
    // A box losing the focus while it is deleted would still handle its leave: it leaves now.
    if (QWidget* f = QApplication::focusWidget(); f && isAncestorOf(f))
        f->clearFocus();
}

void DayEntryForm::Form_Load()
{
    ScaleFormToScreen(2, this);
    m_dayEdited = false;
    clearDay();
    // A cell committed (or a line inserted or removed) in any of the day's grids: lines typed
    // since the day was loaded, which a load of another day must not drop unasked.
    for (const DayLines& l : dayLines())
        if (l.inputs)
            connect(l.inputs, &clsGridInputs::Change, this, [this] { m_linesTyped = true; });
    adjustSize();
}

bool DayEntryForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && comesToFront())
        Form_Activate();
    else if (event->type() == QEvent::WindowDeactivate)
        m_leftForDialog = QApplication::activeModalWidget() != nullptr;
    return QWidget::event(event);
}

bool DayEntryForm::comesToFront()
{
    QMdiSubWindow* frame = nullptr;
    for (QWidget* p = parentWidget(); p && !frame; p = p->parentWidget())
        frame = qobject_cast<QMdiSubWindow*>(p);
    QMdiArea* area = frame ? frame->mdiArea() : nullptr;
    if (!area) {
        // A window of its own: a dialog closing hands the activation back, which is no coming back.
        const bool back = m_leftForDialog;
        m_leftForDialog = false;
        return !back;
    }
    // In the work area the form comes to the front when its frame becomes the current one after
    // another's, or the first time. The main window coming back to the front (a message box
    // answered, another program left) hands the activation to every window in it once more:
    // that brings none of them to the front.
    if (area->currentSubWindow() != frame)
        return false;
    if (m_watchedArea != area) {
        if (m_watchedArea)
            disconnect(m_watchedArea, nullptr, this, nullptr);
        m_watchedArea = area;
        connect(area, &QMdiArea::subWindowActivated, this,
            [this, frame = QPointer<QMdiSubWindow>(frame)](QMdiSubWindow* now) {
                if (now && now != frame)
                    m_atFront = false;
            });
    }
    if (m_atFront)
        return false;
    m_atFront = true;
    return true;
}

void DayEntryForm::Form_Activate()
{
    try {
        FillLookupLists();
        activated();
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
    const bool first = !std::exchange(m_activatedBefore, true);
    if (m_config.presetDateOnce && !first)
        return;
    // Only the box changes: the grids keep the day they hold, which the save goes by, and edits
    // made in them stay edits (leaving the box does not drop them).
    m_activating = true;
    datDate->setText(datWorkingDate.toString(QStringLiteral("dd/MM/yyyy")));
    m_activating = false;
}

void DayEntryForm::datDate_Change()
{
    if (!m_activating)
        m_boxTyped = true;
}

bool DayEntryForm::boxShowsAnotherDay() const
{
    const auto date = vb::parseDate(datDate->text());
    return !date || date->date() != m_loadedDate;
}

void DayEntryForm::datDate_LostFocus()
{
    if (m_loading || m_saving)
        return;
    // Edits are kept unless another date was typed into the box since the day was loaded.
    if (!m_config.leaveReloads && m_dayEdited && (!m_boxTyped || !boxShowsAnotherDay()))
        return;
    m_loading = true;
    if (datDate->text().trimmed().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Enter Date."), vbInformation, QStringLiteral("Information!"));
        datDate->setFocus(Qt::OtherFocusReason);
        m_loading = false;
        return;
    }
    if (!mayDropIncompleteLines()) {
        m_loading = false;
        return;
    }
    try {
        const auto date = vb::parseDate(datDate->text());
        if (!date) {
            m_loadedDate = QDate();
            m_storedWhenShown.clear();
            cmdClear_Click();
            m_dayCleared = false;
        } else {
            showDay(date->date());
        }
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
    m_dayEdited = false;
    m_boxTyped = false;
    m_loading = false;
}

bool DayEntryForm::mayDropIncompleteLines()
{
    if (!m_linesTyped)
        return true;
    const auto date = vb::parseDate(datDate->text());
    const QString shown = date ? date->date().toString(QStringLiteral("dd/MM/yyyy")) : datDate->text().trimmed();
    for (const DayLines& l : dayLines()) {
        const int first = l.grid->fixedRows();
        QStringList numbers;
        int row = -1, gap = -1;
        for (int r = first; r < l.grid->rows(); ++r) {
            const int g = l.empty(r) ? -1 : l.firstGap(r);
            if (g < 0)
                continue;
            numbers << QString::number(r - first + 1);
            if (row < 0) {
                row = r;
                gap = g;
            }
        }
        if (row < 0)
            continue;
        // Asked as the save asks, a grid at a time: No keeps the lines, the grids' own day back
        // in the box and the first line's empty cell open.
        const QString heading = l.grid->textMatrix(0, gap).trimmed();
        const QString text = numbers.size() == 1
            ? QStringLiteral("Row %1 is incomplete%2 and has not been saved. Leave it and show %3?")
                  .arg(numbers.first(), heading.isEmpty() ? QString() : QStringLiteral(" (%1 is empty)").arg(heading),
                      shown)
            : QStringLiteral("Rows %1 are incomplete%2 and have not been saved. Leave them and show %3?")
                  .arg(numbers.join(QStringLiteral(", ")),
                      heading.isEmpty() ? QString()
                                        : QStringLiteral(" (row %1: %2 is empty)").arg(numbers.first(), heading),
                      shown);
        if (ui::MsgBox::show(text, vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Confirm")) == vbYes)
            continue;
        if (m_loadedDate.isValid() && boxShowsAnotherDay()) {
            m_activating = true; // not typed by the clerk
            datDate->setText(m_loadedDate.toString(QStringLiteral("dd/MM/yyyy")));
            m_activating = false;
        }
        m_boxTyped = false;
        if (l.inputs) {
            l.inputs->OpenCell(row, gap);
        } else {
            l.grid->setRow(row);
            l.grid->setCol(gap);
            l.grid->scrollCellIntoView(row, gap);
            l.grid->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    return true;
}

void DayEntryForm::showDay(const QDate& day)
{
    m_linesTyped = false;
    m_loadedDate = day;
    // Read before the grids: a change made between the two reads is taken for another user's.
    m_storedWhenShown = storedDay(day);
    if (!loadDay(day))
        cmdClear_Click();
    m_dayCleared = false;
}

void DayEntryForm::takeStoredDayAsShown()
{
    if (m_loadedDate.isValid())
        m_storedWhenShown = storedDay(m_loadedDate);
}

QList<QVariantList> DayEntryForm::storedRows(const QString& table, const QString& condition, const QVariantList& values)
{
    QList<QVariantList> rows = objADO->CmnConection().rows(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY rowid")
                                                               .arg(db::Connection::quoteIdentifier(table), condition),
        values);
    for (QVariantList& row : rows)
        row.prepend(table);
    return rows;
}

void DayEntryForm::cmdClear_Click()
{
    clearDay();
    m_dayEdited = false;
    m_linesTyped = false;
    m_dayCleared = true;
}

void DayEntryForm::cmdReturn_Click() { close(); }

QList<int> DayEntryForm::rowsToSave(const FlexGrid* grid) const { return m_rowsToSave.value(grid); }

bool DayEntryForm::askAboutIncompleteLines(const QList<DayLines>& lines)
{
    m_rowsToSave.clear();
    for (const DayLines& l : lines) {
        QList<int>& complete = m_rowsToSave[l.grid];
        const int first = l.grid->fixedRows();
        for (int r = first; r < l.grid->rows(); ++r) {
            if (l.empty(r))
                continue;
            const int gap = l.firstGap(r);
            if (gap < 0) {
                complete.append(r);
                continue;
            }
            const QString text = IncompleteRowsQuestion({ r - first + 1 }, l.grid->textMatrix(0, gap).trimmed());
            if (ui::MsgBox::show(text, vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("Confirm")) != vbYes) {
                m_rowsToSave.clear();
                if (l.inputs) {
                    l.inputs->OpenCell(r, gap);
                } else {
                    l.grid->setRow(r);
                    l.grid->setCol(gap);
                    l.grid->scrollCellIntoView(r, gap);
                    l.grid->setFocus(Qt::OtherFocusReason);
                }
                return false;
            }
        }
    }
    return true;
}

void DayEntryForm::cmdSave_Click()
{
    if (m_saving)
        return;
    if (datDate->text().trimmed().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Enter Date."), vbCritical, QStringLiteral("Error!"));
        datDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (objADO->DateIsInvalid(datDate, QStringLiteral("Invalid Date"), true, true)) {
        datDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QDate day = vb::parseDate(datDate->text())->date();
    if (day != m_loadedDate) {
        // The rows shown were loaded (or typed) for another day: never write them under this one.
        const QString shown
            = m_loadedDate.isValid() ? m_loadedDate.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("no date");
        ui::MsgBox::show(QStringLiteral("The rows shown are of %1, not of the date in the date box (%2). "
                                        "Put %1 back into the date box to save them, or leave the date box "
                                        "to load %2.")
                             .arg(shown, day.toString(QStringLiteral("dd/MM/yyyy"))),
            vbCritical, QStringLiteral("Error!"));
        datDate->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString refused = strCurrentUser + QStringLiteral(" is not authorized to use this option.");
    if (m_config.checkRights && !UserHasRight("chkMakeEntries")) {
        ui::MsgBox::show(refused, vbInformation);
        return;
    }
    const QList<DayLines> lines = dayLines();
    // The text typed in an open cell (of the day's lines or any other grid of the window) is saved
    // with the rest, whether Save came by key or by click.
    if (!clsGridInputs::CommitOpenControls(this))
        return;
    for (const DayLines& l : lines)
        if (l.inputs)
            l.inputs->HideControls();
    // Partly filled lines are asked about first, also where no complete line stands beside them;
    // a day left without one complete line where it needs one is then refused.
    if (!askAboutIncompleteLines(lines))
        return;
    for (const DayLines& l : lines) {
        if (l.needsOne && m_rowsToSave.value(l.grid).isEmpty()) {
            m_rowsToSave.clear();
            ui::MsgBox::show(QStringLiteral("Some rows are not complete."), vbCritical, QStringLiteral("Error!"));
            l.grid->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (!validateDay()) {
        m_rowsToSave.clear();
        return;
    }
    if (m_config.checkRights
        && ((rewritesStored() && !UserHasRight("chkModifyEntries"))
            || (removesStored() && !UserHasRight("chkDeleteEntries")))) {
        m_rowsToSave.clear();
        ui::MsgBox::show(refused, vbInformation);
        return;
    }
    ui::MousePointer::Busy busy;
    saveDay(day);
}

QStringList DayEntryForm::dayLedgers(const QDate& day) const
{
    QStringList out;
    const QString key = day.toString(Qt::ISODate);
    for (const QString& source : m_config.movementSources)
        out += BalanceRefresh::ledgersOf(source, key);
    return out;
}

void DayEntryForm::ledgersMovingFrom(const QDate& otherDay)
{
    if (otherDay.isValid())
        m_movingLedgers += dayLedgers(otherDay);
}

void DayEntryForm::saveDay(const QDate& day)
{
    m_saving = true;
    QPointer<DayEntryForm> self(this);
    std::optional<SaveLock> lock;
    bool taken = !m_config.saveLock;
    try {
        // Taken inside the save's own transaction: one commit stores the day and frees the lock.
        if (m_config.saveLock)
            taken = lock.emplace(m_config.formName).takeWithTransaction([self](int) {
                return !self.isNull() && self->isVisible();
            });
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
    if (!self)
        return;
    if (!taken) {
        m_rowsToSave.clear();
        m_saving = false;
        return;
    }
    db::Connection& cn = objADO->CmnConection();
    bool saved = false;
    bool changed = false;
    try {
        if (!cn.inTransaction())
            cn.beginTrans();
        // Under the lock: the day as shown must still be the day as stored.
        if (storedDay(day) != m_storedWhenShown)
            throw db::DbError(db::DbError::RowGone, 0, QStringLiteral("The day was changed by another user."));
        m_movingLedgers.clear();
        QStringList ledgers = dayLedgers(day);
        writeDay(day);
        ledgers += m_movingLedgers;
        // The days asked before the writes are noted, and their refresh takes in what they move
        // after the commit as well; asked again only when they named no ledger to refresh.
        if (ledgers.isEmpty())
            ledgers += dayLedgers(day);
        BalanceRefresh::refreshAfterCommit(ledgers);
        const QList<QVariantList> written = storedDay(day);
        // The lock is freed by the save's own commit: no second commit of its own.
        if (lock)
            lock->freeInTransaction();
        cn.commitTrans();
        if (lock)
            lock->freedByCommit();
        saved = true;
        m_storedWhenShown = written;
    } catch (...) {
        cn.rollbackIfOpenQuietly();
        try {
            std::rethrow_exception(std::current_exception());
        } catch (const db::DbError& e) {
            if (e.kind == db::DbError::RowGone)
                changed = true;
            else
                ShowErrorMessage(std::current_exception());
        } catch (...) {
            ShowErrorMessage(std::current_exception());
        }
    }
    try {
        if (lock && lock->held())
            lock->release();
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
    m_rowsToSave.clear();
    m_saving = false;
    if (changed) {
        ui::MsgBox::show(QStringLiteral("This day was changed by another user after it was shown. Nothing was saved; "
                                        "the day is shown as it is stored now."),
            vbOKOnly | vbExclamation, QStringLiteral("Error!"));
        try {
            clearDay();
            showDay(day);
        } catch (...) {
            ShowErrorMessage(std::current_exception());
        }
        m_dayEdited = false;
        m_boxTyped = false;
        return;
    }
    if (!saved)
        return;
    m_dayEdited = false;
    cmdClear_Click();
    ui::MsgBox::show(QStringLiteral("Saved Successfully."), vbInformation, QStringLiteral("Information!"));
    datDate->setFocus(Qt::OtherFocusReason);
}

bool DayEntryForm::escapePressed()
{
    // A grid's editor showing is hidden first (where the form lets Esc hide it); otherwise the
    // form may close.
    const QStringList& hides = m_config.escHidesCellOf;
    for (const DayLines& l : dayLines()) {
        if (!hides.isEmpty() && !hides.contains(l.grid->objectName()))
            continue;
        if (l.inputs && l.inputs->IC_R_Visible) {
            l.inputs->HideControls();
            l.grid->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    if (ui::MsgBox::show(QStringLiteral("Do you want to close this form?"), vbYesNo, QStringLiteral("Confirm!"))
        == vbYes) {
        cmdReturn_Click();
        return true;
    }
    // The form stays: the Esc still reaches an editor open over another grid, which it hides.
    for (const DayLines& l : dayLines()) {
        if (l.inputs && l.inputs->IC_R_Visible) {
            l.inputs->HideControls();
            l.grid->setFocus(Qt::OtherFocusReason);
            break;
        }
    }
    return true;
}

bool DayEntryForm::isDayGrid(const QObject* watched)
{
    const auto* grid = qobject_cast<const FlexGrid*>(watched);
    if (!grid || !isAncestorOf(grid))
        return false;
    for (const DayLines& l : dayLines())
        if (l.grid == grid)
            return true;
    return false;
}

bool DayEntryForm::eventFilter(QObject* watched, QEvent* event)
{
    // A grid entered after Clear or a save emptied the grids, nothing typed since and the box not
    // left, shows the box's day first, as leaving the box would: the save replaces the day's
    // stored lines with the grids' own, so a line typed into the empty grids would drop the rest.
    if (event->type() == QEvent::FocusIn && m_dayCleared && !m_dayEdited && isDayGrid(watched))
        datDate_LostFocus();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || !isAncestorOf(w) || !w->hasFocus())
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Escape)
        return escapePressed();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (w == datDate || datDate->isAncestorOf(w))) {
        focusNextChild();
        return true;
    }
    if (handleKey(key))
        return true;
    return QWidget::eventFilter(watched, event);
}

QVariantList DayEntryForm::dayRange(const QDate& day)
{
    return { day.toString(Qt::ISODate), day.addDays(1).toString(Qt::ISODate) };
}
