#include "core/MasterEntryForm.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/BalanceRefresh.h"
#include "core/ControlText.h"
#include "core/DetailGrid.h"
#include "core/FormControls.h"
#include "core/LockedList.h"
#include "core/NameReferences.h"
#include "core/SaveLock.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/frmViewLists.h"
#include "core/mdlDialogFrames.h"
#include "core/mdlMessages.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/ControlCaption.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kSave = QStringLiteral("&Save");
const QString kNew = QStringLiteral("&New");
const QString kModify = QStringLiteral("&Modify");
const QString kOtherControls = QStringLiteral("OtherControls");

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, const QString& tip = {})
{
    return NamedButton(parent, QString::fromLatin1(name), caption, tip);
}

// A control inside another control (a Nedo's inner box, a Pikro's grid) is not a data control.
bool insideCompoundControl(const QWidget* w, const QWidget* form)
{
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
        if (qobject_cast<const Nedo*>(p) || qobject_cast<const Pikro*>(p) || qobject_cast<const FlexGrid*>(p)
            || qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p))
            return true;
    }
    return false;
}

// The list window, opened at this form's list; a double click there comes back to this window.
void showListWindow(const QString& title, const QString& query, const QString& formName, QWidget* caller)
{
    auto* list = ui::FormRegistry::instance<frmViewLists>();
    list->ReportTitle = title;
    list->SQLQuery = query;
    list->FormName = formName;
    list->FormWindow = caller;
    list->FormatString.clear();
    list->Show();
    list->SetFocus();
}

}

MasterEntryForm::MasterEntryForm(MasterEntryConfig config, QWidget* parent)
    : QWidget(parent)
    , m_config(std::move(config))
{
    setObjectName(m_config.formName);
    setWindowTitle(m_config.caption);
    if (m_config.fixedFrame)
        setProperty("workAreaFrame", QStringLiteral("fixed"));
    rstGroups.emplace_back();
    strGroupTags.append(kOtherControls);
    if (m_config.saveLock || m_config.lockKeyOnlyFreed)
        m_lock = std::make_shared<SaveLock>(
            m_config.saveLockKey.isEmpty() ? QStringLiteral("IN_SESSION_") + m_config.formName : m_config.saveLockKey);
    buildUi();
    ui::setEnterMovesOnFromButtons(this, !m_config.enterPressesButtons);
    qApp->installEventFilter(this);
}

MasterEntryForm::~MasterEntryForm() { qApp->removeEventFilter(this); }

void MasterEntryForm::buildUi()
{
    auto* outer = new QVBoxLayout(this);
    m_fields = new QGridLayout;
    m_fields->setColumnStretch(1, 1);
    outer->addLayout(m_fields);
    m_extra = new QVBoxLayout;
    outer->addLayout(m_extra);
    if (!m_config.recordListQuery.isEmpty()) {
        fGrid = new FlexGrid(this);
        fGrid->setObjectName(QStringLiteral("fGrid"));
        fGrid->setFixedRows(1);
        fGrid->setFixedCols(0);
        fGrid->setSelectionMode(1); // whole rows
        fGrid->setMinimumHeight(120);
        outer->addWidget(fGrid, 1);
        connect(fGrid, &FlexGrid::dblClick, this, [this] {
            // The heading row opens nothing, though its click made the first row current.
            if (const int r = fGrid->mouseRow(); r >= 0 && r < fGrid->fixedRows())
                return;
            openListedRecord(fGrid->row());
        });
    }

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1(1)"));
    line->setFrameShape(QFrame::HLine);
    outer->addWidget(line);

    buildRecordButtons(this);
    if (m_config.pageKeys) {
        cmdNext->setToolTip(QStringLiteral("Displays Next Record (Page Down)"));
        cmdPrevious->setToolTip(QStringLiteral("Displays Previous Record (Page Up)"));
    }
    if (!m_config.listTitle.isEmpty())
        cmdList = makeButton(this, "cmdList", QStringLiteral("List..."));

    auto* row1 = new QHBoxLayout;
    for (QPushButton* b : { cmdSave, cmdModify, cmdDelete, cmdFilter, cmdClear, cmdReturn })
        row1->addWidget(b);
    auto* row2 = new QHBoxLayout;
    for (QPushButton* b : { cmdFirst, cmdNext, cmdPrevious, cmdLast, cmdFindKeyFieldOfMaster })
        row2->addWidget(b);
    if (cmdList)
        row2->addWidget(cmdList);
    outer->addLayout(row1);
    outer->addLayout(row2);

    connect(cmdSave, &QPushButton::clicked, this, &MasterEntryForm::cmdSave_Click);
    connect(cmdModify, &QPushButton::clicked, this, &MasterEntryForm::cmdModify_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &MasterEntryForm::cmdDelete_Click);
    connect(cmdFilter, &QPushButton::clicked, this, &MasterEntryForm::cmdFilter_Click);
    connect(cmdClear, &QPushButton::clicked, this, &MasterEntryForm::cmdClear_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &MasterEntryForm::cmdReturn_Click);
    connect(cmdFirst, &QPushButton::clicked, this, &MasterEntryForm::cmdFirst_Click);
    connect(cmdNext, &QPushButton::clicked, this, &MasterEntryForm::cmdNext_Click);
    connect(cmdPrevious, &QPushButton::clicked, this, &MasterEntryForm::cmdPrevious_Click);
    connect(cmdLast, &QPushButton::clicked, this, &MasterEntryForm::cmdLast_Click);
    connect(cmdFindKeyFieldOfMaster, &QPushButton::clicked, this, &MasterEntryForm::cmdFindKeyFieldOfMaster_Click);
    if (cmdList)
        connect(cmdList, &QPushButton::clicked, this, &MasterEntryForm::cmdList_Click);

    // The floating filter frame: over the form, outside its layout.
    FrameSearch = new QFrame(this);
    FrameSearch->setObjectName(QStringLiteral("FrameSearch"));
    FrameSearch->setFrameShape(QFrame::Panel);
    FrameSearch->setFrameShadow(QFrame::Raised);
    FrameSearch->setAutoFillBackground(true);
    auto* frameLayout = new QGridLayout(FrameSearch);
    // The dialog's face (dressed on load) lies under the controls, outside the layout.
    auto* face = new QLabel(QStringLiteral(" Filter"), FrameSearch);
    face->setObjectName(QStringLiteral("lblDialog"));
    face->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDialog.append(face);
    lblListSearch = new QLabel(QStringLiteral("Search On"), FrameSearch);
    lblListSearch->setObjectName(QStringLiteral("lblListSearch"));
    lstSearch = new QComboBox(FrameSearch);
    lstSearch->setObjectName(QStringLiteral("lstSearch"));
    lblCriteria = new QLabel(QStringLiteral("Criteria"), FrameSearch);
    lblCriteria->setObjectName(QStringLiteral("lblCriteria"));
    txtSearchCriteria = new Nedo(FrameSearch);
    txtSearchCriteria->setObjectName(QStringLiteral("txtSearchCriteria"));
    txtSearchCriteria->readProperties(ui::PropertyBag());
    txtSearchCriteria->setDataType(Nedo::dtNone);
    cmdApplyFilter = makeButton(FrameSearch, "cmdApplyFilter", QStringLiteral("Apply"));
    cmdHideFrameSearch = makeButton(FrameSearch, "cmdHideFrameSearch", QStringLiteral("Hide"));
    const QString frameButtons = QStringLiteral("background-color: rgb(105, 228, 191);");
    cmdApplyFilter->setStyleSheet(frameButtons);
    cmdHideFrameSearch->setStyleSheet(frameButtons);
    frameLayout->addWidget(lblListSearch, 0, 0);
    frameLayout->addWidget(lstSearch, 0, 1, 1, 2);
    frameLayout->addWidget(lblCriteria, 1, 0);
    frameLayout->addWidget(txtSearchCriteria, 1, 1, 1, 2);
    frameLayout->addWidget(cmdHideFrameSearch, 2, 1);
    frameLayout->addWidget(cmdApplyFilter, 2, 2);
    FrameSearch->hide();
    connect(cmdApplyFilter, &QPushButton::clicked, this, &MasterEntryForm::cmdApplyFilter_Click);
    connect(cmdHideFrameSearch, &QPushButton::clicked, this, &MasterEntryForm::cmdHideFrameSearch_Click);

    cmdMessage = makeButton(this, "cmdMessage", QString());
    cmdMessage->resize(305, 61); // 4575 × 915 twips
    cmdMessage->hide();
    connect(cmdMessage, &QPushButton::clicked, this, &MasterEntryForm::cmdMessage_Click);
}

QLabel* MasterEntryForm::makeCaption(int captionIndex, const QString& captionText)
{
    auto* label = new QLabel(captionText, this);
    label->setObjectName(QStringLiteral("lblCaptions(%1)").arg(captionIndex));
    return label;
}

// A caption's access key whose box is disabled moves on to the next box in tab order that can
// take the focus (a label alone would leave the focus where it was).
bool MasterEntryForm::focusPastDisabledBuddy(QObject* watched, QEvent* event)
{
    auto* label = qobject_cast<QLabel*>(watched);
    if (!label || !isAncestorOf(label) || !label->buddy() || label->buddy()->isEnabled())
        return false;
    auto* se = static_cast<QShortcutEvent*>(event);
    if (se->isAmbiguous())
        return false;
    QWidget* buddy = label->buddy();
    for (QWidget* w = buddy->nextInFocusChain(); w && w != buddy; w = w->nextInFocusChain()) {
        if (w->window() != window() || !isAncestorOf(w) || buddy->isAncestorOf(w))
            continue;
        if (w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::ShortcutFocusReason);
            return true;
        }
    }
    return false;
}

void MasterEntryForm::addOwnButton(QWidget* button)
{
    m_ownButtons.append(button);
    chainTabOrder(m_entryMode == EntryMode::Modify);
}

QLabel* MasterEntryForm::addFieldRow(int captionIndex, const QString& captionText, QWidget* control, int columnSpan)
{
    QLabel* label = captionText.isNull() ? nullptr : makeCaption(captionIndex, captionText);
    if (label) {
        label->setBuddy(control);
        m_fields->addWidget(label, m_fieldRow, 0);
    }
    if (control) {
        m_fields->addWidget(control, m_fieldRow, 1, 1, columnSpan);
        m_tabFields.append(control);
    }
    ++m_fieldRow;
    return label;
}

Nedo* MasterEntryForm::addNedoField(int captionIndex, const QString& caption, const QString& name, const QString& tag,
    int maxLength, bool required, int dataType)
{
    Q_UNUSED(required); // the caption carries the " *"
    Nedo* box = newNedo(this, name, dataType);
    if (maxLength > 0)
        box->setMaxLength(maxLength);
    box->setProperty("Tag", tag);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    addFieldRow(captionIndex, caption, box);
    return box;
}

Nedo* MasterEntryForm::addNumberField(int captionIndex, const QString& caption, const QString& name, const QString& tag)
{
    Nedo* box = addNedoField(captionIndex, caption, name, tag);
    makeNumberBox(box);
    return box;
}

QWidget* MasterEntryForm::sideBySide(const QList<QWidget*>& controls)
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* control : controls)
        layout->addWidget(control);
    return row;
}

QComboBox* MasterEntryForm::addListField(
    int captionIndex, const QString& caption, const QString& name, const QString& tag, const QStringList& items)
{
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setEditable(false);
    list->addItems(items);
    list->setCurrentIndex(-1);
    list->setProperty("Tag", tag);
    addFieldRow(captionIndex, caption, list);
    return list;
}

Nedo* MasterEntryForm::newNedo(QWidget* parent, const QString& name, int dataType)
{
    return NamedNedo(parent, name, dataType);
}

Pikro* MasterEntryForm::newPikro(QWidget* parent, const QString& name, const QString& tag)
{
    auto* list = NamedPikro(parent, name);
    list->setSpaceSensitive(true);
    if (!tag.isEmpty())
        list->setProperty("Tag", tag);
    return list;
}

void MasterEntryForm::makeNumberBox(Nedo* box, const QString& format)
{
    box->setDataType(Nedo::dtNumberDecimal);
    box->setDataFormat(format);
    box->setAlignment(1);
}

QLabel* MasterEntryForm::lblCaption(int index) const
{
    return findChild<QLabel*>(QStringLiteral("lblCaptions(%1)").arg(index));
}

int MasterEntryForm::addGroup(std::unique_ptr<db::Recordset> rst, const QString& tag)
{
    rstGroups.push_back(std::move(rst));
    strGroupTags.append(tag);
    return int(rstGroups.size()) - 1;
}

db::Recordset* MasterEntryForm::group(int index) const
{
    return index >= 0 && index < int(rstGroups.size()) ? rstGroups[size_t(index)].get() : nullptr;
}

db::Recordset* MasterEntryForm::masterRecordset() const
{
    if (db::Recordset* external = externalRecordSource())
        return external;
    return group(0);
}

DetailGrid* MasterEntryForm::addDetailGrid(DetailGridSetup setup)
{
    auto* grid = new DetailGrid(std::move(setup), this);
    m_grids.append(grid);
    return grid;
}

QVariant MasterEntryForm::keyFromText(const QString& text) const
{
    if (m_config.numericKey)
        return QVariant(qlonglong(vb::val(text)));
    return QVariant(text.trimmed());
}

QVariant MasterEntryForm::shownKey() const { return keyFromText(strKeyValue); }

QVariant MasterEntryForm::enteredKey() const { return keyFromText(controlText(keyBox())); }

QWidget* MasterEntryForm::keyBox() const { return findChild<QWidget*>(m_config.keyField); }

QWidget* MasterEntryForm::keyFocusTarget() const { return keyBox(); }

void MasterEntryForm::focusKeyBox()
{
    if (QWidget* w = keyFocusTarget())
        w->setFocus(Qt::OtherFocusReason);
}

void MasterEntryForm::focusNothingShown()
{
    QWidget* w = m_config.nothingShownFocus.isEmpty() ? nullptr : findChild<QWidget*>(m_config.nothingShownFocus);
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus(Qt::OtherFocusReason);
    else
        focusKeyBox();
}

// ---------------------------------------------------------------------------------------------
// Loading, activation, closing

// The filter frame dressed as a floating dialog over its face label, in the window's base colour.
void MasterEntryForm::dressFilterFrame()
{
    const auto& [red, green, blue] = m_config.filterDialogBase;
    DressLaidOutDialog(lblDialog, FrameSearch, QStringLiteral(" Filter"), red, green, blue, 0xFF0000, 0xFFFFFF);
}

void MasterEntryForm::addFloatingDialog(QList<QLabel*>& labels, QFrame* frame, const QString& caption,
    std::array<int, 3> base, quint32 captionBack, bool draggable)
{
    m_floatingDialogs.push_back({ &labels, frame, caption, base, captionBack, draggable });
}

void MasterEntryForm::Form_Load()
{
    ScaleFormToScreen(m_config.designCode, this);
    dressFilterFrame();
    // The further dialogs once the form has its size, as the filter frame.
    for (const FloatingDialog& d : m_floatingDialogs)
        DressLaidOutDialog(
            *d.labels, d.frame, d.caption, d.base[0], d.base[1], d.base[2], d.captionBack, 0xFFFFFF, d.draggable);
    loadStep();
    blnRecordShown = false;
    strKeyValue.clear();
    FrameSearch->raise();
    strGroupTags[0] = kOtherControls;
    lstSearch->clear();
    for (const auto& [caption, position] : m_config.filterFields)
        lstSearch->addItem(caption, position);
    lstSearch->setCurrentIndex(-1);
    binder.setFormName(this);
    for (DetailGrid* g : std::as_const(m_grids))
        g->format();
    try {
        const int stamp = objADO->CurrentTransactionNo();
        // A form on another part's recordset (externalRecordSource) names no record source.
        if (!m_config.recordSource.isEmpty()) {
            rstGroups[0] = objADO->MakeRecordSet(m_config.recordSource, clsADO::CursorType::Keyset,
                clsADO::LockType::Optimistic, db::Command::Text, clsADO::CursorLocation::Client);
            if (!rstGroups[0])
                throw vb::Error(3704, {}, QStringLiteral("The company database is not open."));
        }
        afterRecordsetsOpened();
        if (!m_config.recordSource.isEmpty())
            setRecordsReadAt(stamp);
        IndexKeyField();
        if (fGrid)
            FillRecordListWalkingRecords();
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
    LockDataControls(false);
    chainTabOrder(false);
    adjustSize();
}

void MasterEntryForm::Form_Activate()
{
    if (m_unloaded || !hasRecordSource())
        return;
    if (m_config.rightsBeforeLookupLists)
        applyRights();
    FillLookupLists();
    m_listsFilled = true;
    if (!m_config.rightsBeforeLookupLists)
        applyRights();
    // A record on view is shown again as stored now when something was saved meanwhile (a
    // master renamed in another window brings its new name).
    if (blnRecordShown && m_entryMode == EntryMode::View && recordsChangedSinceRead()) {
        try {
            readRecordsAgain();
            showStoredRecord(strKeyValue);
        } catch (...) {
            ShowErrorMessage(std::current_exception());
        }
    } else if (m_entryMode == EntryMode::Modify && recordsChangedSinceRead()) {
        try {
            savedElsewhereWhileModifying();
        } catch (...) {
            ShowErrorMessage(std::current_exception());
        }
    }
}

void MasterEntryForm::applyRights()
{
    if (!m_config.checkRights)
        return;
    cmdSave->setEnabled(userHas("chkMakeEntries"));
    cmdModify->setEnabled(userHas("chkModifyEntries"));
    cmdDelete->setEnabled(userHas("chkDeleteEntries"));
}

bool MasterEntryForm::userHas(const char* right) const
{
    // A window of the masters' or administrators' commands needs that right for its writes
    // however it was opened (by name, from a look-up). It guards the way in, never the buttons:
    // they follow the entry rights as in every other entry form.
    const QString windowRight = WindowWriteRight(m_config.formName);
    if (!windowRight.isEmpty() && !UserHasRight(windowRight.toLatin1().constData()))
        return false;
    if (!m_config.saveRight.isEmpty())
        return UserHasRight(m_config.saveRight.toLatin1().constData());
    return !m_config.checkRights || UserHasRight(right);
}

void MasterEntryForm::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_lockWaitCancelled = true;
    releaseSaveLock();
    if (!m_config.saveLock && m_config.lockKeyOnlyFreed)
        freeLockKeyOnly();
    // Also a lock another machine's program left behind; with no company open there is none.
    if (m_config.saveLock && m_config.freesAnyLock && objADO.exists() && objADO->CmnConection().isOpen())
        releaseSaveLock(true);
    unloadStep();
}

void MasterEntryForm::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

bool MasterEntryForm::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void MasterEntryForm::cmdReturn_Click() { close(); }

// ---------------------------------------------------------------------------------------------
// Modes

void MasterEntryForm::SetEntryMode(EntryMode mode)
{
    m_entryMode = mode;
    if (mode == EntryMode::View) {
        LockDataControls(true);
        cmdModify->setText(kModify);
        cmdSave->setText(kNew);
        blnRecordShown = true;
        chainTabOrder(false);
    } else if (mode == EntryMode::Modify) {
        LockDataControls(false);
        cmdModify->setText(kSave);
        cmdSave->setText(kNew);
        chainTabOrder(true);
    } else if (mode == EntryMode::New) {
        LockDataControls(false);
        cmdModify->setText(kModify);
        cmdSave->setText(kSave);
        blnRecordShown = false;
        chainTabOrder(false);
    }
}

void MasterEntryForm::chainTabOrder(bool modifyMode)
{
    // The button reading "&Save" always comes first after the data controls; the declared
    // grids follow the header boxes, so Enter from the last box goes into the lines.
    QList<QWidget*> order = m_tabFields;
    // A grid the form placed among its boxes keeps that place.
    for (DetailGrid* g : std::as_const(m_grids))
        if (!order.contains(g->grid()))
            order << g->grid();
    if (modifyMode)
        order << cmdModify << cmdSave;
    else
        order << cmdSave << cmdModify;
    order << cmdDelete << cmdFilter << cmdClear << cmdReturn << cmdFirst << cmdNext << cmdPrevious << cmdLast
          << cmdFindKeyFieldOfMaster << m_ownButtons;
    if (cmdList)
        order << cmdList;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

QList<QWidget*> MasterEntryForm::dataControls() const
{
    QList<QWidget*> out;
    const auto all = findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (w->objectName().size() < 3 || w == FrameSearch || FrameSearch->isAncestorOf(w))
            continue;
        if (insideCompoundControl(w, this))
            continue;
        out.append(w);
    }
    return out;
}

void MasterEntryForm::LockDataControls(bool locked)
{
    for (QWidget* w : dataControls()) {
        const QString name = w->objectName();
        const auto prefixIs = [prefix = QStringView(name).left(3)](
                                  QLatin1String p) { return prefix.compare(p, Qt::CaseInsensitive) == 0; };
        if (prefixIs(QLatin1String("NUM")) || prefixIs(QLatin1String("DAT")) || prefixIs(QLatin1String("STR"))
            || prefixIs(QLatin1String("TXT"))) {
            if (w->metaObject()->indexOfProperty("Locked") >= 0)
                w->setProperty("Locked", locked);
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                e->setReadOnly(locked);
            else if (auto* c = qobject_cast<QComboBox*>(w))
                LockedList::setLocked(c, locked);
        } else if (prefixIs(QLatin1String("CHK")) || prefixIs(QLatin1String("OPT"))) {
            w->setEnabled(!locked);
        }
    }
    lstSearch->setEnabled(true);
    txtSearchCriteria->setLocked(false);
    for (DetailGrid* g : std::as_const(m_grids))
        g->setLocked(locked);
}

// ---------------------------------------------------------------------------------------------
// Navigation and display

void MasterEntryForm::MoveToRecord(Move move)
{
    db::Recordset* rs = masterRecordset();
    if (!rs)
        return;
    ui::MousePointer::Busy busy;
    try {
        // Records read before something was saved are read again, the place kept: a record is
        // shown as stored now, and only a change after that makes its save stale.
        if (recordsChangedSinceRead()) {
            QVariant at;
            if (move != Move::First && move != Move::Last && !rs->bof() && !rs->eof()) {
                try {
                    at = rs->value(m_config.keyField);
                } catch (const vb::Error&) {
                    // On a row deleted here a moment ago: no place to keep.
                }
            }
            readRecordsAgain();
            rs = masterRecordset();
            if (!rs)
                return;
            // A record gone meanwhile leaves the cursor past the end: nothing to show for it.
            if (!at.isNull())
                seekKey(rs, at);
        }
        switch (move) {
        case Move::First:
            rs->moveFirst();
            break;
        case Move::Next:
            if (!rs->eof())
                rs->moveNext();
            if (rs->eof())
                rs->moveLast();
            break;
        case Move::Previous:
            if (!rs->bof())
                rs->movePrevious();
            if (rs->bof())
                rs->moveFirst();
            break;
        case Move::Last:
            rs->moveLast();
            break;
        case Move::Current:
            break;
        }
        const QVariant key = rs->value(m_config.keyField);
        strKeyValue = key.isNull() ? QString() : key.toString();
        for (int i = 1; i < groupCount(); ++i) {
            if (db::Recordset* g = group(i); g && g->fieldIndex(m_config.keyField) >= 0)
                g->setFilter(db::FilterExpression::compare(m_config.keyField, db::FilterExpression::Equal, key));
        }
        blnRecordShown = true;
        DisplayRecord();
        SetEntryMode(EntryMode::View);
    } catch (const vb::Error& e) {
        if (e.number == 3021) {
            ui::MsgBox::show(QStringLiteral("No record is available to display."), vbOKOnly, QStringLiteral("Error!"));
            cmdClear_Click();
        } else {
            ui::MsgBox::show(e.description, vbOKOnly, QString::number(e.number));
        }
    } catch (const db::DbError& e) {
        ui::MsgBox::show(e.message, vbOKOnly, QString::number(e.sqliteCode));
    }
}

void MasterEntryForm::DisplayRecord()
{
    // A record shown before the first activation (found from another window) needs the lists:
    // a box bound to a list keeps only a value the list holds.
    if (!m_listsFilled && !m_unloaded) {
        FillLookupLists();
        m_listsFilled = true;
    }
    QList<Pikro*> tipsOff;
    for (const QString& name : m_config.noTipWhileDisplaying)
        if (auto* list = findChild<Pikro*>(name); list && list->showTip()) {
            list->setShowTip(false);
            tipsOff << list;
        }
    binder.setRecordset(masterRecordset());
    binder.ClearFields();
    binder.Display();
    for (int i = 1; i < groupCount(); ++i) {
        if (strGroupTags.value(i) != kOtherControls || !group(i))
            continue;
        binder.setRecordset(group(i));
        binder.ClearFields(m_config.keyField);
        binder.Display();
    }
    const QVariant key = shownKey();
    for (DetailGrid* g : std::as_const(m_grids))
        g->load(g->setup().headerField.isEmpty() ? key : headerValue(g->setup().headerField));
    for (Pikro* list : std::as_const(tipsOff))
        list->setShowTip(true);
    if (fGrid)
        highlightListedRecord();
}

QVariant MasterEntryForm::headerValue(const QString& field) const
{
    const QString text = controlText(findChild<QWidget*>(field));
    if (field.left(3).compare(QLatin1String("dat"), Qt::CaseInsensitive) == 0) {
        const auto date = vb::parseDate(text);
        return date ? QVariant(date->date()) : QVariant();
    }
    if (field.left(3).compare(QLatin1String("num"), Qt::CaseInsensitive) == 0)
        return vb::val(text);
    return text.trimmed().isEmpty() ? QVariant() : QVariant(text.trimmed());
}

void MasterEntryForm::ClearAllFilters()
{
    for (auto& g : rstGroups)
        if (g)
            g->clearFilter();
    if (db::Recordset* external = externalRecordSource())
        external->clearFilter();
    m_masterFiltered = false;
}

void MasterEntryForm::IndexKeyField()
{
    for (auto& g : rstGroups)
        if (g && g->fieldIndex(m_config.keyField) >= 0)
            g->setOptimized(m_config.keyField, true);
}

void MasterEntryForm::ClearEntryFields()
{
    for (DetailGrid* g : std::as_const(m_grids))
        g->format();
    ClearAllFilters();
    QStringList prefixes = m_config.clearPrefixes;
    if (prefixes.isEmpty()) {
        prefixes = { QStringLiteral("str"), QStringLiteral("num"), QStringLiteral("txt"), QStringLiteral("ato") };
        if (m_config.clearChecksAndDates)
            prefixes << QStringLiteral("chk") << QStringLiteral("dat");
    }
    for (QWidget* w : dataControls()) {
        const QString name = w->objectName();
        if (name == QLatin1String("txtSearchCriteria") || qobject_cast<QComboBox*>(w) || w == fGrid)
            continue;
        const QString prefix = name.left(3);
        if (!prefixes.contains(prefix))
            continue;
        if (prefix != QLatin1String("chk")) {
            if (w->metaObject()->indexOfProperty("Text") >= 0)
                w->setProperty("Text", QString());
            else if (auto* e = qobject_cast<QLineEdit*>(w))
                e->clear();
        } else {
            if (auto* c = qobject_cast<QCheckBox*>(w))
                c->setChecked(false);
        }
    }
    if (m_config.clearResetsDate)
        if (QWidget* date = findChild<QWidget*>(QStringLiteral("datDate")))
            date->setProperty("Text", datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
    strKeyValue.clear();
    if (m_config.saveLock) {
        lngRetryCounter = 0;
        hideMessageButton();
    }
    // A list narrowed by a filter shows every record again.
    if (m_listFiltered) {
        m_listFiltered = false;
        FillRecordListWalkingRecords();
    }
}

bool MasterEntryForm::rowKeyEquals(const QVariant& value, const QString& text) const
{
    if (m_config.numericKey)
        return !value.isNull() && value.toDouble() == vb::val(text);
    return !value.isNull() && value.toString().compare(text, Qt::CaseInsensitive) == 0;
}

void MasterEntryForm::FindKeyFieldOfMaster(const QString& strValToBeSrchdFrmMstr)
{
    QCoreApplication::processEvents();
    ClearAllFilters();
    db::Recordset* rs = masterRecordset();
    if (!rs)
        return;
    const QString caption = m_config.keyCaption;
    try {
        if (readRecordsIfChanged())
            rs = masterRecordset();
        if (rs->recordCount() == 0) {
            ui::MsgBox::show(QStringLiteral("No Record entered yet."), vbOKOnly, QStringLiteral("Find Failed"));
            return;
        }
        // The value is compared as data: an apostrophe or a wildcard in it is just a character.
        const double number = vb::val(strValToBeSrchdFrmMstr);
        // The key's column found once, not for every stored record.
        const int keyIndex = rs->fieldIndex(m_config.keyField);
        const auto keyHere = [&] { return keyIndex >= 0 ? rs->value(keyIndex) : rs->value(m_config.keyField); };
        if (m_config.numericKey) {
            // A number is its table's key, so one row at most has it: looked for from the newest
            // numbers down, as the number just saved or shown is usually near the end.
            for (rs->moveLast(); !rs->bof(); rs->movePrevious()) {
                const QVariant key = keyHere();
                if (!key.isNull() && key.toDouble() == number) {
                    MoveToRecord(Move::Current);
                    return;
                }
            }
            // Not found: past the last record, as a search from the first leaves it, so Next
            // and Previous go on from the end.
            rs->moveLast();
            rs->moveNext();
        } else {
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                const QVariant key = keyHere();
                if (!key.isNull() && key.toString().startsWith(strValToBeSrchdFrmMstr, Qt::CaseInsensitive)) {
                    MoveToRecord(Move::Current);
                    return;
                }
            }
        }
        ui::MsgBox::show(caption + QLatin1Char(' ') + strValToBeSrchdFrmMstr + QStringLiteral(" not found."), vbOKOnly,
            QStringLiteral("Find ") + caption);
    } catch (const vb::Error& e) {
        ui::MsgBox::show(e.description, vbOKOnly, QString::number(e.number));
    } catch (const db::DbError& e) {
        ui::MsgBox::show(e.message, vbOKOnly, QString::number(e.sqliteCode));
    }
}

void MasterEntryForm::cmdFindKeyFieldOfMaster_Click()
{
    const QString caption = m_config.keyCaption;
    findTypedKey(ui::InputBox::ask(QStringLiteral("Enter ") + caption, QStringLiteral("Find ") + caption));
}

void MasterEntryForm::findTypedKey(const QString& answer)
{
    if (!answer.isEmpty())
        FindKeyFieldOfMaster(answer);
}

// ---------------------------------------------------------------------------------------------
// Buttons

void MasterEntryForm::cmdClear_Click()
{
    SetEntryMode(EntryMode::New);
    ClearEntryFields();
    blnRecordShown = false;
    clearStep();
    if (fGrid)
        highlightListedRecord();
    focusKeyBox();
}

void MasterEntryForm::cmdSave_Click()
{
    if (m_waitingForLock)
        return;
    if (cmdSave->text() == kNew) {
        SetEntryMode(EntryMode::New);
        ClearEntryFields();
        focusKeyBox();
        return;
    }
    if (!userHas("chkMakeEntries")) {
        ui::MsgBox::show(strCurrentUser + QStringLiteral(" is not authorized to use this option."), vbInformation);
        return;
    }
    if (commitOpenEditors() && ValidateRecord()) {
        ui::MousePointer::Busy busy;
        SaveRecord(SaveMode::Add);
    }
}

void MasterEntryForm::cmdModify_Click()
{
    if (m_waitingForLock)
        return;
    if (!blnRecordShown) {
        ui::MsgBox::show(QStringLiteral("Search the record you want to modify."));
        focusNothingShown();
        return;
    }
    if (cmdModify->text() == kModify) {
        SetEntryMode(EntryMode::Modify);
        focusKeyBox();
        strKeyValue = controlText(keyBox());
        for (DetailGrid* g : std::as_const(m_grids))
            g->ensureLine();
        afterModifyStarted();
        return;
    }
    if (!userHas("chkModifyEntries")) {
        ui::MsgBox::show(strCurrentUser + QStringLiteral(" is not authorized to use this option."), vbInformation);
        return;
    }
    if (commitOpenEditors() && ValidateRecord()) {
        ui::MousePointer::Busy busy;
        SaveRecord(SaveMode::Modify);
    }
}

void MasterEntryForm::cmdDelete_Click()
{
    if (m_waitingForLock)
        return;
    if (!blnRecordShown) {
        ui::MsgBox::show(QStringLiteral("Search the record you want to Delete."));
        focusNothingShown();
        return;
    }
    if (!deleteAllowed())
        return;
    if (!userHas("chkDeleteEntries") || !cmdDelete->isEnabled()) {
        ui::MsgBox::show(strCurrentUser + QStringLiteral(" is not authorized to use this option."), vbInformation);
        return;
    }
    if (!ConfirmYesNo(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Confirm")))
        return;
    // The record on show goes, whatever the key box holds now: a key typed over it in modify
    // mode is a rename for the save, never the record to delete.
    ui::MousePointer::Busy busy;
    // SaveRecord frees the lock on every way out.
    if (m_config.saveLock && m_config.deleteTakesLock && !takeSaveLock())
        return;
    SaveRecord(SaveMode::Delete);
    cmdNext_Click();
}

void MasterEntryForm::cmdList_Click()
{
    ui::MousePointer::Busy busy;
    focusKeyBox();
    showListWindow(m_config.listTitle, m_config.listQuery, m_config.formName, this);
}

// ---------------------------------------------------------------------------------------------
// Filter frame

void MasterEntryForm::cmdFilter_Click()
{
    FrameSearch->move((width() - FrameSearch->width()) / 2, (height() - FrameSearch->height()) / 2);
    if (FrameSearch->isVisible()) {
        FrameSearch->hide();
        return;
    }
    FrameSearch->raise();
    FrameSearch->show();
    lstSearch->setFocus(Qt::OtherFocusReason);
}

void MasterEntryForm::cmdHideFrameSearch_Click() { FrameSearch->hide(); }

db::Recordset* MasterEntryForm::searchedRecordset() { return searchCriteriaAccepted() ? masterRecordset() : nullptr; }

bool MasterEntryForm::searchCriteriaAccepted()
{
    const QString t = txtSearchCriteria->text();
    if (t.contains(QLatin1Char('\'')) || t == QLatin1String("*")) {
        ui::MsgBox::show(QStringLiteral("Invalid Search Criteria."), vbOKOnly, QStringLiteral("Error!"));
        txtSearchCriteria->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (lstSearch->currentIndex() < 0) {
        ui::MsgBox::show(QStringLiteral("Select an item from List and enter value in Condition."), vbOKOnly,
            QStringLiteral("Error!"));
        return false;
    }
    return true;
}

void MasterEntryForm::cmdApplyFilter_Click()
{
    db::Recordset* rs = searchedRecordset();
    if (!rs)
        return;
    const QString t = txtSearchCriteria->text();
    // The column is the recordset's own, at the position the form's list gives: never typed text.
    const int position = lstSearch->currentData().toInt();
    if (position < 0 || position >= rs->fieldCount())
        return;
    const QString f = rs->fieldName(position);
    const QString p = f.left(3).toLower();
    using FE = db::FilterExpression;
    FE criterion;
    if (p == QLatin1String("ato") || p == QLatin1String("num")) {
        criterion = t.isEmpty() ? FE::isNull(f) : FE::compare(f, FE::Equal, vb::val(t));
    } else if (p == QLatin1String("dat")) {
        if (t.isEmpty()) {
            criterion = FE::isNull(f);
        } else {
            if (!vb::isDate(t)) {
                ui::MsgBox::show(QStringLiteral("Invalid Date"), vbOKOnly, QStringLiteral("Error!"));
                txtSearchCriteria->setFocus(Qt::OtherFocusReason);
                return;
            }
            criterion = FE::compare(f, FE::Equal, vb::cdate(t).date());
        }
    } else if (p == QLatin1String("chk")) {
        criterion = FE::compare(f, FE::Equal, vb::val(t));
    } else {
        // What the user typed is sought as typed: "_", "?" and "*" are characters like any other.
        criterion = t.isEmpty() ? FE::isNull(f) : FE::contains(f, t);
    }
    try {
        rs->setFilter(criterion);
        m_masterFilter = criterion;
        m_masterFiltered = true;
        if (rs->recordCount() == 0) {
            ui::MsgBox::show(QStringLiteral("No matching record found"));
            txtSearchCriteria->setFocus(Qt::OtherFocusReason);
            rs->clearFilter();
            m_masterFiltered = false;
            return;
        }
    } catch (const db::DbError& e) {
        rs->clearFilter();
        m_masterFiltered = false;
        ui::MsgBox::show(e.message, vbOKOnly, QString::number(e.sqliteCode));
        return;
    }
    cmdFirst_Click();
    cmdHideFrameSearch_Click();
    cmdNext->setFocus(Qt::OtherFocusReason);
    if (fGrid) {
        m_listFilter = criterion;
        m_listFiltered = true;
        FillRecordListWalkingRecords();
    }
}

// ---------------------------------------------------------------------------------------------
// Keys

bool MasterEntryForm::eventFilter(QObject* watched, QEvent* event)
{
    // The list's widths are parts of the grid's width: they follow it.
    if (fGrid && watched == fGrid && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
        if (event->type() == QEvent::Resize)
            sizeRecordList();
        // Filled before it had its size, the list scrolls only now that it can tell what is in view.
        if (m_listScrollPending && fGrid->isVisible()) {
            m_listScrollPending = false;
            if (fGrid->row() >= fGrid->fixedRows() && !fGrid->rowIsVisible(fGrid->row()))
                fGrid->setTopRow(fGrid->row());
        }
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() == QEvent::Shortcut && focusPastDisabledBuddy(watched, event))
        return true;
    if (event->type() == QEvent::KeyRelease)
        m_seenKeyEvent = nullptr;
    if (event->type() != QEvent::KeyPress || m_unloaded)
        return QWidget::eventFilter(watched, event);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || (w != this && !isAncestorOf(w)))
        return QWidget::eventFilter(watched, event);
    // A key the focused control ignored travels on to its parents: it was seen once already.
    if (event == m_seenKeyEvent && m_seenKeyReceiver && w != m_seenKeyReceiver
        && w->isAncestorOf(qobject_cast<QWidget*>(m_seenKeyReceiver.data())))
        return QWidget::eventFilter(watched, event);
    m_seenKeyEvent = event;
    m_seenKeyReceiver = w;
    auto* ke = static_cast<QKeyEvent*>(event);
    if (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab)
        return false;
    int keyCode = ui::toVbKey(ke);
    if (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter)
        keyCode = vbKeyReturn;
    int shift = ui::vbShift(ke->modifiers());
    if (keyCode == 0)
        return false;
    m_keyTarget = w;
    Form_KeyDown(keyCode, shift);
    m_keyTarget = nullptr;
    return keyCode == 0;
}

// Enter and Esc over a declared grid and in the boxes Enter leaves only when filled. True when
// the key was dealt with (keyCode 0 swallows it; otherwise it goes on to the grid's editor).
bool MasterEntryForm::gridKey(int& keyCode, QWidget* focus)
{
    if (fGrid && keyCode == vbKeyReturn && focus && (focus == fGrid || fGrid->isAncestorOf(focus))) {
        keyCode = 0;
        openListedRecord(fGrid->row());
        return true;
    }
    if (keyCode == vbKeyEscape) {
        for (const QString& name : m_config.escHidesFirst) {
            if (QWidget* frame = findChild<QWidget*>(name); frame && frame->isVisible()) {
                keyCode = 0;
                frame->hide();
                return true;
            }
        }
        for (DetailGrid* g : std::as_const(m_grids)) {
            if (g->editorVisible()) {
                keyCode = 0;
                g->hideEditor();
                return true;
            }
        }
        return false;
    }
    if (keyCode != vbKeyReturn)
        return false;
    for (DetailGrid* g : std::as_const(m_grids)) {
        if (!g->owns(focus))
            continue;
        if (g->locked()) {
            // Locked lines: Enter moves on as from any other box.
            keyCode = 0;
            ui::sendTab(g->grid());
        }
        return true;
    }
    // A grid editor of the form's own making (not a declared grid): Enter is the editor's, on
    // the grid and in the controls it lays over the cells, while it is unlocked.
    if (focus) {
        const auto holds = [focus](const QWidget* w) { return w && (w == focus || w->isAncestorOf(focus)); };
        for (FlexGrid* g : findChildren<FlexGrid*>()) {
            const clsGridInputs* gi = clsGridInputs::of(g);
            if (!gi || gi->Locked())
                continue;
            bool inside = holds(g);
            for (int c = 0; !inside && c <= g->cols(); ++c)
                inside = holds(gi->controlOf(c));
            if (inside)
                return true;
        }
    }
    for (const QString& name : m_config.enterOnlyWhenFilled) {
        QWidget* control = findChild<QWidget*>(name);
        if (!control || !focus || (control != focus && !control->isAncestorOf(focus)))
            continue;
        keyCode = 0;
        const QString text = controlText(control);
        const bool number = name.left(3).compare(QLatin1String("num"), Qt::CaseInsensitive) == 0;
        if (number ? vb::val(QString(text).remove(QLatin1Char(','))) != 0 : !text.isEmpty())
            ui::sendTab(control);
        return true;
    }
    return false;
}

void MasterEntryForm::Form_KeyDown(int& keyCode, int shift)
{
    if (keyCode == vbKeyEscape) {
        // Esc on an open drop-down list closes the list only; the list's box deals with it.
        QWidget* target = m_keyTarget ? m_keyTarget.data() : QApplication::focusWidget();
        for (QWidget* w = target; w && w != this; w = w->parentWidget())
            if (auto* list = qobject_cast<Pikro*>(w); list && list->listIsOpen())
                return;
    }
    if (handleKey(keyCode, shift) || keyCode == 0)
        return;
    if (gridKey(keyCode, m_keyTarget ? m_keyTarget.data() : QApplication::focusWidget()))
        return;
    switch (keyCode) {
    case vbKeyReturn: {
        keyCode = 0;
        // From a look-up list whose drop-down is open the focus goes on past the list's own
        // parts, so that leaving it completes the entry (the drop-down is next in the chain).
        QWidget* focus = m_keyTarget ? m_keyTarget.data() : QApplication::focusWidget();
        Pikro* openList = nullptr;
        for (QWidget* w = focus; w && w != this; w = w->parentWidget())
            if (auto* list = qobject_cast<Pikro*>(w); list && list->listIsOpen())
                openList = list;
        if (!openList) {
            focusNextChild();
            return;
        }
        openList->takeOpenListEntry();
        QWidget* next = focus;
        do
            next = next->nextInFocusChain();
        while (next && next != focus
            && (openList->isAncestorOf(next) || !(next->focusPolicy() & Qt::TabFocus) || !next->isVisible()
                || !next->isEnabled()));
        if (next && next != focus)
            next->setFocus(Qt::TabFocusReason);
        return;
    }
    case vbKeyEscape:
        keyCode = 0;
        if (FrameSearch->isVisible()) {
            FrameSearch->hide();
        } else if (ConfirmYesNo(QStringLiteral("Do you want to close this form?"), QStringLiteral("Confirm"))) {
            cmdReturn_Click();
        }
        return;
    case vbKeyF:
        if (shift == vbCtrlMask) {
            keyCode = 0;
            if (cmdFindKeyFieldOfMaster->isVisible() || !isVisible())
                cmdFindKeyFieldOfMaster_Click();
            return;
        }
        if (!m_config.lockedBoxPlainFAsks)
            return;
        break;
    case vbKeyShift:
    case vbKeyControl:
    case vbKeyMenu:
        return;
    case vbKeyLeft:
    case vbKeyUp:
    case vbKeyRight:
    case vbKeyDown:
        if (!m_config.lockedBoxArrowsAsk)
            return;
        break;
    case vbKeyPageDown:
        if (m_config.pageKeys) {
            keyCode = 0;
            cmdNext_Click();
            return;
        }
        break;
    case vbKeyPageUp:
        if (m_config.pageKeys) {
            keyCode = 0;
            cmdPrevious_Click();
            return;
        }
        break;
    default:
        break;
    }
    if (shift & vbAltMask)
        return; // access keys of the captions
    // The control the key was typed into (the focus widget when the form calls this itself).
    QWidget* focus = m_keyTarget ? m_keyTarget.data() : QApplication::focusWidget();
    QWidget* control = nullptr;
    for (QWidget* p = focus; p && p != this; p = p->parentWidget()) {
        if (qobject_cast<Nedo*>(p)) {
            control = p;
            break;
        }
    }
    if (!control && qobject_cast<QLineEdit*>(focus) && !insideCompoundControl(focus, this))
        control = focus;
    if (!control)
        return;
    const bool locked = qobject_cast<Nedo*>(control) ? qobject_cast<Nedo*>(control)->locked()
                                                     : qobject_cast<QLineEdit*>(control)->isReadOnly();
    if (!locked)
        return;
    keyCode = 0;
    ui::MsgBox::show(QStringLiteral("For modifications you have to click Modify button first."), vbOKOnly,
        QStringLiteral("Information!"));
    control->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Validation, save and delete

bool MasterEntryForm::validateFields()
{
    QList<QWidget*> required;
    for (const QString& name : m_config.requiredFields)
        if (QWidget* w = findChild<QWidget*>(name))
            required.append(w);
    return !binder.RequiredFieldsREmpty(required);
}

// Number boxes holding more than their fields store exactly are refused, not rounded.
bool MasterEntryForm::numbersFit()
{
    for (QWidget* w : dataControls()) {
        if (w->objectName().left(3).compare(QLatin1String("num"), Qt::CaseInsensitive) != 0)
            continue;
        QString text;
        if (!readControlText(w, &text) || numberFitsField(text))
            continue;
        const QString tag = ui::controlCaption(w);
        ui::MsgBox::show(
            (tag.isEmpty() ? QStringLiteral("This box") : tag) + QStringLiteral(" is too large to be stored."),
            vbOKOnly | vbCritical, QStringLiteral("Error!"));
        revealControl(w);
        if (w->isVisible() && w->isEnabled())
            w->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}

void MasterEntryForm::requeryMaster()
{
    db::Recordset* rs = masterRecordset();
    rs->requery();
    rs->clearFilter();
    if (m_masterFiltered)
        rs->setFilter(m_masterFilter);
}

bool MasterEntryForm::recordsChangedSinceRead()
{
    const int read = recordsReadAt();
    return read < 0 || read != objADO->CurrentTransactionNo();
}

void MasterEntryForm::readRecordsAgain()
{
    // Taken first: a save slipping in while they are read only makes them read again later.
    const int stamp = objADO->CurrentTransactionNo();
    for (int i = 0; i < groupCount(); ++i) {
        if (bytKeptGroup != 0 && i == bytKeptGroup)
            continue;
        if (db::Recordset* g = group(i))
            g->requery();
    }
    rereadRecords();
    if (m_masterFiltered)
        if (db::Recordset* rs = masterRecordset())
            rs->setFilter(m_masterFilter);
    setRecordsReadAt(stamp);
}

bool MasterEntryForm::readRecordsIfChanged()
{
    if (!recordsChangedSinceRead())
        return false;
    readRecordsAgain();
    return true;
}

bool MasterEntryForm::seekKey(db::Recordset* rs, const QVariant& key)
{
    if (rs->recordCount() == 0)
        return false;
    rs->moveFirst();
    return rs->findFirst(m_config.keyField, QStringLiteral("="), key);
}

// The text typed in a line's open editor is saved with the rest, whether Save came by key or by
// click; the form's own checks then see it in its cell.
bool MasterEntryForm::commitOpenEditors()
{
    // Every grid of the form: its line grids and any grid of its own beside them.
    return clsGridInputs::CommitOpenControls(this);
}

bool MasterEntryForm::ValidateRecord()
{
    if (!beforeLinesChecked())
        return false;
    for (DetailGrid* g : std::as_const(m_grids))
        if (!g->prepareForSave())
            return false;
    // Another machine's rename reaches the record here, with no activation to bring it.
    if (m_entryMode == EntryMode::Modify && recordsChangedSinceRead())
        savedElsewhereWhileModifying();
    if (!validateBeforeKeyCheck())
        return false;
    const QString caption = m_config.keyCaption;
    QString key = controlText(keyBox());
    if (key.contains(QLatin1Char('\''))) {
        ui::MsgBox::show(QStringLiteral(" ' is not allowed in ")
                + (m_config.duplicateCaption.isEmpty() ? caption : m_config.duplicateCaption) + QLatin1Char('.'),
            vbOKOnly, QStringLiteral("Error!"));
        return false;
    }
    if (!validateFields() || !numbersFit())
        return false;
    if (m_config.saveLock && !takeSaveLock())
        return false;
    beforeDuplicateCheck();
    key = controlText(keyBox());
    // A proposed number is made sure of inside the save's transaction (claimKeys).
    if (key.compare(strKeyValue, Qt::CaseInsensitive) == 0 || m_config.keyCheckedByForm
        || (!blnRecordShown && keyProposed()))
        return true;
    db::Recordset* rs = masterRecordset();
    try {
        const std::optional<bool> stored = keyStoredByQuery(key);
        bool found = stored.value_or(false);
        if (!stored) {
            if (m_config.requeryBeforeDuplicateCheck)
                rs->requery();
            rs->clearFilter();
            // The key's column and a numeric key's value found once, not for every stored record.
            const int keyIndex = rs->fieldIndex(m_config.keyField);
            const double wanted = m_config.numericKey ? vb::val(key) : 0;
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                const QVariant value = keyIndex >= 0 ? rs->value(keyIndex) : rs->value(m_config.keyField);
                if (m_config.numericKey ? !value.isNull() && value.toDouble() == wanted : rowKeyEquals(value, key)) {
                    found = true;
                    break;
                }
            }
            if (m_masterFiltered)
                rs->setFilter(m_masterFilter);
        }
        if (found) {
            if (m_config.saveLock) {
                releaseSaveLock();
                hideMessageButton();
            }
            ui::MsgBox::show(QStringLiteral("Duplicate ")
                    + (m_config.duplicateCaption.isEmpty() ? caption : m_config.duplicateCaption) + QLatin1Char('.'),
                vbOKOnly, QStringLiteral("Error!"));
            focusKeyBox();
            return false;
        }
        return true;
    } catch (const vb::Error& e) {
        if (m_masterFiltered)
            rs->setFilter(m_masterFilter);
        if (e.number == 3021)
            return true;
        searchFailedUnderLock();
        ui::MsgBox::show(e.description, vbOKOnly, QString::number(e.number));
    } catch (const db::DbError& e) {
        searchFailedUnderLock();
        ui::MsgBox::show(e.message, vbOKOnly, QString::number(e.sqliteCode));
    }
    return false;
}

void MasterEntryForm::WriteMasterRecord(SaveMode mode)
{
    binder.setRecordset(masterRecordset());
    const QVariant key = m_config.numericKey ? QVariant(vb::val(strKeyValue)) : QVariant(strKeyValue);
    switch (mode) {
    case SaveMode::Add:
        binder.RstMani(0);
        break;
    case SaveMode::Modify:
    case SaveMode::Delete:
        binder.RstMani(int(mode), key, m_config.keyField);
        break;
    }
}

// The further groups of controls bound to a table of their own, written like the master row.
// On a modify the group is read again first: a cascading key may have carried its row to the
// new key with the master's write. A group row still missing is added, so typed values are
// never dropped.
void MasterEntryForm::writeGroups(SaveMode mode)
{
    const QString oldKey = strKeyValue;
    const QString newKey = controlText(keyBox());
    auto keyed = [&](const QString& key) { return m_config.numericKey ? QVariant(vb::val(key)) : QVariant(key); };
    for (int i = 1; i < groupCount(); ++i) {
        db::Recordset* g = group(i);
        if (!g || strGroupTags.value(i) != kOtherControls)
            continue;
        g->clearFilter();
        binder.setRecordset(g);
        if (mode == SaveMode::Add) {
            binder.RstMani(0);
        } else if (mode == SaveMode::Delete) {
            binder.RstMani(int(mode), keyed(oldKey), m_config.keyField);
        } else {
            g->requery();
            auto holds = [&](const QString& key) {
                for (g->moveFirst(); !g->eof(); g->moveNext())
                    if (rowKeyEquals(g->value(m_config.keyField), key))
                        return true;
                return false;
            };
            if (g->recordCount() > 0 && holds(newKey))
                binder.RstMani(1, keyed(newKey), m_config.keyField);
            else if (g->recordCount() > 0 && holds(oldKey))
                binder.RstMani(1, keyed(oldKey), m_config.keyField);
            else
                binder.RstMani(0);
        }
    }
    binder.setRecordset(masterRecordset());
}

namespace {

// A number the user typed that another record holds: the save stops with this message.
struct NumberTaken {
    QString message;
};

}

qint64 MasterEntryForm::claimNumber(qint64 number, bool proposed, const QString& what,
    const std::function<bool(qint64)>& taken, const std::function<qint64()>& nextFree, const QString& series)
{
    if (!taken(number))
        return number;
    if (!proposed)
        throw NumberTaken {
            QStringLiteral("%1 %2 is already taken. Nothing was saved; enter another number.").arg(what).arg(number)
        };
    const qint64 next = nextFree();
    noteMovedOn(next, number, series);
    return next;
}

void MasterEntryForm::noteMovedOn(qint64 saved, qint64 taken, const QString& series)
{
    m_movedOn << QStringLiteral("Saved as %1No. %2 (No. %3 was taken by another user meanwhile).")
                     .arg(series)
                     .arg(saved)
                     .arg(taken);
}

void MasterEntryForm::rereadRecords()
{
    if (db::Recordset* external = externalRecordSource())
        external->requery();
}

void MasterEntryForm::SaveRecord(SaveMode mode)
{
    db::Connection& cn = objADO->CmnConection();
    bool saved = false;
    const QString shownKeyText = strKeyValue;
    const int listedRow = listedRowOf(blnRecordShown ? shownKeyText : QString());
    const QVariant oldKey = shownKey();
    QVariant newKey = oldKey;
    m_movedOn.clear();
    const QString source = m_config.movementSource;
    auto rollBack = [&] {
        cn.rollbackIfOpenQuietly();
        for (auto& g : rstGroups) {
            try {
                if (g && g->editMode() != db::Recordset::EditNone)
                    g->cancelUpdate();
            } catch (...) {
            }
        }
        // Further groups may have been read again inside the transaction: read what stands now.
        for (int i = 1; i < groupCount(); ++i) {
            try {
                if (strGroupTags.value(i) == kOtherControls && group(i))
                    group(i)->requery();
            } catch (...) {
            }
        }
    };
    try {
        // The save lock, when taken, began the transaction already.
        if (!cn.inTransaction())
            cn.beginTrans();
        if (mode != SaveMode::Delete) {
            claimKeys(mode);
            newKey = enteredKey();
        }
        QStringList ledgers;
        if (!source.isEmpty() && mode != SaveMode::Add)
            ledgers += BalanceRefresh::ledgersOf(source, oldKey.toString());
        // A new key asked before the writes as well, so that the refresh adds the change.
        if (!source.isEmpty() && mode != SaveMode::Delete && !newKey.toString().trimmed().isEmpty()
            && (mode == SaveMode::Add || newKey.toString() != oldKey.toString()))
            ledgers += BalanceRefresh::ledgersOf(source, newKey.toString());
        if (mode != SaveMode::Add) {
            // Lines another user changed since they were shown are not overwritten.
            for (DetailGrid* g : std::as_const(m_grids))
                g->checkUnchanged();
        }
        if (writeRecord(mode)) {
            // The form wrote the record through its own owner.
        } else if (mode == SaveMode::Delete) {
            // Lines go before their header, so no relation refuses the header's delete.
            writeDetails(mode);
            // Lines of a header value (a date) belong to the value, not to this record.
            for (DetailGrid* g : std::as_const(m_grids))
                if (!g->setup().formWritesLines && g->setup().headerField.isEmpty())
                    g->deleteStored({ oldKey, g->loadedKey() });
            writeGroups(mode);
            WriteMasterRecord(mode);
        } else {
            beforeWriteMaster(mode);
            WriteMasterRecord(mode);
            writeGroups(mode);
            for (DetailGrid* g : std::as_const(m_grids)) {
                if (g->setup().formWritesLines)
                    continue;
                if (!g->setup().headerField.isEmpty()) {
                    // Lines of a header value (a date) are replaced under the value now entered.
                    const QVariant value = headerValue(g->setup().headerField);
                    if (!value.isNull()) {
                        g->deleteStored({ value });
                        g->writeLines(value);
                    }
                    continue;
                }
                // A renumbering or rename has carried the stored lines to the new key already.
                if (mode == SaveMode::Modify)
                    g->deleteStored({ oldKey, newKey });
                g->writeLines(newKey);
            }
            writeDetails(mode);
        }
        if (!m_config.namedMaster.isEmpty() && mode == SaveMode::Modify)
            NameReferences::renamed(cn, m_config.namedMaster, oldKey.toString(), newKey.toString());
        else if (!m_config.namedMaster.isEmpty() && mode == SaveMode::Delete)
            NameReferences::refuseDeleteWhileUsed(cn, m_config.namedMaster, oldKey.toString());
        afterWrites(mode);
        if (!source.isEmpty() && mode != SaveMode::Delete)
            ledgers += BalanceRefresh::ledgersOf(source, newKey.toString());
        BalanceRefresh::refreshAfterCommit(ledgers);
        QPointer<MasterEntryForm> self(this);
        objADO->RunAfterCommit([self, mode, listedRow] {
            if (!self)
                return;
            self->followSaveInList(mode, listedRow);
            // The number the record was saved under, before anything the form does with it.
            if (!self->m_movedOn.isEmpty()) {
                const QString moved = self->m_movedOn.join(QLatin1Char('\n'));
                self->m_movedOn.clear();
                ui::MsgBox::show(moved, vbOKOnly | vbInformation, QStringLiteral("Information!"));
            }
            self->afterCommit(mode);
        });
        // The lock is freed by the save's own commit: no second commit of its own.
        if (m_config.saveLock && m_lock)
            m_lock->freeInTransaction();
        // A deletion took no lock but frees it for everybody with its own commit.
        if (m_config.saveLock && m_config.freesAnyLock && m_lock && mode == SaveMode::Delete && !m_lock->held()) {
            BalanceRefresh::QuietWrites quiet;
            m_lock->forceRelease();
        }
        cn.commitTrans();
        if (m_config.saveLock && m_lock)
            m_lock->freedByCommit();
        saved = true;
        // This save wrote through the records: they stay right unless another save came between.
        if (const int now = objADO->CurrentTransactionNo(); recordsReadAt() >= 0 && recordsReadAt() == now - 1)
            setRecordsReadAt(now);
    } catch (const db::DbError& e) {
        rollBack();
        switch (e.kind) {
        case db::DbError::RelatedRecords:
            ui::MsgBox::show(NameReferences::deleteRefusedMessage(), vbOKOnly, QStringLiteral("Permission Denied"));
            break;
        case db::DbError::MissingRelated:
            // A ledger or item chosen here that another user deleted before the save: the entry
            // stays on show to be chosen again.
            ui::MsgBox::show(MissingRecordMessage(e), vbOKOnly | vbExclamation, QStringLiteral("Error!"));
            break;
        case db::DbError::DuplicateKey:
            refusedAsDuplicateKey();
            break;
        case db::DbError::RowGone:
            // Another user changed or removed the record (or its lines) since it was shown: the
            // form's recordsets are read again. A modified record still stored keeps what the
            // clerk typed on show, in modify mode, for a save over the other user's change; a
            // record gone, or one that was to be deleted, is shown as stored now.
            try {
                readRecordsAgain();
                if (m_config.saveLock && !m_config.refusedSaveKeepsLock)
                    releaseSaveLock();
                if (mode == SaveMode::Modify && recordStored(shownKeyText)) {
                    keepTypedLinesAsShown();
                    ui::MsgBox::show(QStringLiteral("This record was changed by another user after it was shown. "
                                                    "Nothing was saved; what you typed is still on show: save again "
                                                    "to store it over the other user's change."),
                        vbOKOnly | vbExclamation, QStringLiteral("Error!"));
                } else {
                    ui::MsgBox::show(QStringLiteral("This record was changed or removed by another user after it was "
                                                    "shown. Nothing was saved; the record is shown as it is stored "
                                                    "now."),
                        vbOKOnly | vbExclamation, QStringLiteral("Error!"));
                    showStoredRecord(shownKeyText);
                }
            } catch (...) {
                ShowErrorMessage(std::current_exception());
            }
            break;
        default:
            if (m_config.saveFailedNote.isEmpty() || e.kind == db::DbError::WaitCancelled
                || e.kind == db::DbError::CompanyChanged) {
                ShowErrorMessage(std::current_exception());
            } else {
                const ErrorDescription d = DescribeError(std::current_exception());
                ShowErrorMessage(d.number, d.description + QStringLiteral("\n\n") + m_config.saveFailedNote);
            }
            break;
        }
    } catch (const NumberTaken& e) {
        rollBack();
        if (m_config.typedNumberTakenAsDuplicateKey) {
            refusedAsDuplicateKey();
        } else {
            if (m_config.saveLock)
                hideMessageButton();
            ui::MsgBox::show(e.message, vbOKOnly | vbExclamation, QStringLiteral("Error!"));
            focusKeyBox();
        }
    } catch (...) {
        rollBack();
        ShowErrorMessage(std::current_exception());
    }
    if (!m_config.saveLock && m_config.lockKeyOnlyFreed && mode != SaveMode::Delete)
        freeLockKeyOnly();
    if (m_config.saveLock && !saved && mode != SaveMode::Delete && m_config.refusedSaveKeepsLock) {
        keepSaveLockAfterRefusal();
    } else if (m_config.saveLock) {
        // Freed on every way out, a failed save included.
        releaseSaveLock();
        if (saved || mode == SaveMode::Delete || !refusalKeepsNotice()) {
            cmdMessage->setText(QString());
            hideMessageButton();
        }
    }
    m_movedOn.clear();
    if (!saved)
        return;
    if (mode == SaveMode::Add) {
        focusKeyBox();
        ClearEntryFields();
    } else if (mode == SaveMode::Modify) {
        cmdNext_Click();
    }
}

bool MasterEntryForm::refusalKeepsNotice() const
{
    return m_config.refusedSaveKeepsNotice || m_config.refusedSaveKeepsLock;
}

void MasterEntryForm::refusedAsDuplicateKey()
{
    if (m_config.saveLock && (!refusalKeepsNotice() || m_config.duplicateKeyHidesNotice))
        hideMessageButton();
    ui::MsgBox::show(QStringLiteral("Duplicate Key Value.")
            + (m_config.saveFailedNote.isEmpty() ? QString() : QLatin1Char(' ') + m_config.saveFailedNote),
        vbOKOnly, QStringLiteral("Error!"));
}

bool MasterEntryForm::recordStored(const QString& key)
{
    db::Recordset* rs = masterRecordset();
    if (!rs || rs->recordCount() == 0)
        return false;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        if (rowKeyEquals(rs->value(m_config.keyField), key))
            return true;
    return false;
}

// The lines on show stay as the clerk left them, while the check of a later save compares the
// stored lines with those stored now.
void MasterEntryForm::keepTypedLinesAsShown()
{
    for (DetailGrid* g : std::as_const(m_grids)) {
        if (g->loadedKey().isNull())
            continue;
        FlexGrid* grid = g->grid();
        const int rows = grid->rows();
        const int cols = grid->cols();
        QStringList cells;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                cells << grid->textMatrix(r, c);
        const int row = grid->row();
        const int col = grid->col();
        g->load(g->loadedKey());
        grid->setRedraw(false);
        grid->setRows(rows);
        for (int r = grid->fixedRows(); r < rows; ++r)
            for (int c = 0; c < cols && c < grid->cols(); ++c)
                grid->setTextMatrix(r, c, cells.at(r * cols + c));
        grid->setRow(std::min(row, rows - 1));
        grid->setCol(std::min(col, grid->cols() - 1));
        grid->setRedraw(true);
    }
}

// After a conflict: the record with this key as stored now, in view mode; when it is gone, the
// first record.
void MasterEntryForm::showStoredRecord(const QString& key)
{
    db::Recordset* rs = masterRecordset();
    if (!rs)
        return;
    if (rs->recordCount() > 0) {
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            if (rowKeyEquals(rs->value(m_config.keyField), key)) {
                MoveToRecord(Move::Current);
                return;
            }
        }
    }
    MoveToRecord(Move::First);
}

// ---------------------------------------------------------------------------------------------
// Save lock

void MasterEntryForm::showMessageButton(const QString& caption)
{
    cmdMessage->setText(caption);
    cmdMessage->move((width() - cmdMessage->width()) / 2, (height() - cmdMessage->height()) / 2);
    cmdMessage->raise();
    cmdMessage->show();
}

void MasterEntryForm::hideMessageButton() { cmdMessage->hide(); }

bool MasterEntryForm::takeSaveLock()
{
    lngRetryCounter = 0;
    showMessageButton(QStringLiteral("Saving..."));
    m_waitingForLock = true;
    m_lockWaitCancelled = false;
    QPointer<MasterEntryForm> self(this);
    std::shared_ptr<SaveLock> lock = m_lock;
    bool taken = false;
    try {
        // Taken inside the save's own transaction, which stays open until SaveRecord commits it.
        taken = lock->takeWithTransaction([&](int retry) {
            if (!self || m_lockWaitCancelled)
                return false;
            cmdMessage->setText(QStringLiteral("Saving...\nSome other user is saving the record..."));
            lngRetryCounter = retry;
            return true;
        });
    } catch (...) {
        if (self)
            m_waitingForLock = false;
        ShowErrorMessage(std::current_exception());
        return false;
    }
    if (!self)
        return false;
    m_waitingForLock = false;
    if (taken && m_lockWaitCancelled) {
        // The form was emptied or closed while waiting: the waiting save is dropped.
        lock->release();
        return false;
    }
    return taken;
}

void MasterEntryForm::releaseSaveLock(bool force)
{
    if (!m_lock || (!force && !m_lock->held()))
        return;
    try {
        m_lock->release();
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

// The refused save's transaction took the lock with it: taken again, committed this time, it
// stands until the notice is clicked or the form closes.
void MasterEntryForm::keepSaveLockAfterRefusal(const QString& caption)
{
    releaseSaveLock();
    try {
        if (m_lock)
            m_lock->tryTake();
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
    showMessageButton(caption);
}

// Before the error's message: the save's transaction never stays open behind a message box.
void MasterEntryForm::searchFailedUnderLock()
{
    if (!m_config.saveLock)
        return;
    if (m_config.searchErrorKeepsLock) {
        keepSaveLockAfterRefusal(cmdMessage->text());
        return;
    }
    releaseSaveLock();
    hideMessageButton();
}

void MasterEntryForm::cmdMessage_Click()
{
    hideMessageButton();
    m_lockWaitCancelled = true;
    releaseSaveLock(true);
    cmdClear_Click();
}

// ---------------------------------------------------------------------------------------------
// Record list

void MasterEntryForm::FillRecordList()
{
    if (!fGrid)
        return;
    auto rst = objADO->MakeRecordSet(m_config.recordListQuery, clsADO::CursorType::ForwardOnly,
        clsADO::LockType::Optimistic, db::Command::Text, clsADO::CursorLocation::Server);
    fGrid->setRedraw(false);
    fGrid->setRows(fGrid->fixedRows());
    if (rst) {
        m_listFields = rst->fieldNames();
        objADO->PopulateGrid(rst.get(), *fGrid, true, false);
    }
    if (m_listFiltered) {
        if (db::Recordset* master = masterRecordset()) {
            db::Recordset matching = master->clone();
            matching.setFilter(m_listFilter);
            QList<QVariant> keys;
            for (matching.moveFirst(); !matching.eof(); matching.moveNext())
                keys << matching.value(m_config.keyField);
            for (int r = fGrid->rows() - 1; r >= fGrid->fixedRows(); --r) {
                const QString key = fGrid->textMatrix(r, 0);
                if (std::none_of(keys.cbegin(), keys.cend(), [&](const QVariant& k) { return rowKeyEquals(k, key); }))
                    fGrid->removeItem(r);
            }
        }
    }
    formatRecordList();
    fGrid->setRedraw(true);
    highlightListedRecord();
}

void MasterEntryForm::FillRecordListWalkingRecords()
{
    FillRecordList();
    if (!m_config.listFillLeavesRecordsAtEnd)
        return;
    if (db::Recordset* rs = masterRecordset(); rs && rs->recordCount() > 0) {
        rs->moveLast();
        rs->moveNext();
    }
}

// The list's own headings and widths; an empty list keeps one blank row under them.
void MasterEntryForm::formatRecordList()
{
    if (!fGrid || m_config.recordListFormat.isEmpty())
        return;
    const int cols = int(m_config.recordListWidths.size());
    if (fGrid->rows() <= fGrid->fixedRows()) {
        fGrid->setCols(cols);
        fGrid->setRows(fGrid->fixedRows() + 1);
    }
    fGrid->setFormatString(m_config.recordListFormat);
    sizeRecordList();
}

void MasterEntryForm::sizeRecordList()
{
    if (!fGrid || m_config.recordListFormat.isEmpty())
        return;
    const int gridTwips = fGrid->width() * 15;
    for (int c = 0; c < int(m_config.recordListWidths.size()) && c < fGrid->cols(); ++c)
        fGrid->setColWidth(c, int(std::lround(gridTwips * m_config.recordListWidths.at(c))));
}

// The row of the record on show is the current one, selected whole; while a new record is
// entered, the last row (the one a save adds).
void MasterEntryForm::highlightListedRecord()
{
    if (!fGrid || fGrid->rows() <= fGrid->fixedRows())
        return;
    const QString key = blnRecordShown ? strKeyValue : QString();
    int row = key.isEmpty() ? fGrid->rows() - 1 : -1;
    for (int r = fGrid->fixedRows(); row < 0 && r < fGrid->rows(); ++r)
        if (rowKeyEquals(fGrid->textMatrix(r, 0), key))
            row = r;
    if (row < 0) {
        // A record the list does not hold (a find past a filter): no row of it to mark.
        fGrid->setRow(fGrid->fixedRows());
        fGrid->setCol(0);
        fGrid->setColSel(0);
        return;
    }
    fGrid->setRow(row);
    fGrid->setCol(0);
    fGrid->setColSel(fGrid->cols() - 1);
    if (!fGrid->isVisible())
        m_listScrollPending = true;
    else if (!fGrid->rowIsVisible(row))
        fGrid->setTopRow(row);
}

int MasterEntryForm::listedRowOf(const QString& key) const
{
    if (!fGrid || key.isEmpty())
        return -1;
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r)
        if (rowKeyEquals(fGrid->textMatrix(r, 0), key))
            return r;
    return -1;
}

// After a save the list changes by the one row, made of the boxes' texts as they show them; the
// rest of the list stays as it was filled.
void MasterEntryForm::followSaveInList(SaveMode mode, int listedRow)
{
    if (!fGrid)
        return;
    const int fixed = fGrid->fixedRows();
    if (mode == SaveMode::Delete) {
        if (listedRow < fixed || listedRow >= fGrid->rows())
            return;
        if (fGrid->rows() - fixed > 1) {
            fGrid->removeItem(listedRow);
        } else {
            fGrid->setRows(fixed);
            formatRecordList();
        }
        return;
    }
    QStringList texts;
    for (const QString& name : std::as_const(m_listFields)) {
        const QWidget* box = findChild<QWidget*>(name);
        texts << (box ? controlText(box) : QString());
    }
    if (mode == SaveMode::Modify) {
        if (listedRow < fixed || listedRow >= fGrid->rows())
            return;
        for (int c = 0; c < int(texts.size()) && c < fGrid->cols(); ++c)
            fGrid->setTextMatrix(listedRow, c, texts.at(c));
        return;
    }
    // The blank row of an empty list takes the first record rather than staying above it.
    if (fGrid->rows() == fixed + 1 && fGrid->textMatrix(fixed, 0).trimmed().isEmpty())
        fGrid->setRows(fixed);
    fGrid->addItem(texts.join(QLatin1Char('\t')));
    highlightListedRecord();
}

void MasterEntryForm::openListedRecord(int row)
{
    if (!fGrid || row < fGrid->fixedRows() || row >= fGrid->rows())
        return;
    const QString key = fGrid->textMatrix(row, 0).trimmed();
    if (!key.isEmpty())
        FindKeyFieldOfMaster(key);
}

void MasterEntryForm::freeLockKeyOnly()
{
    if (!m_lock || !objADO.exists() || !objADO->CmnConection().isOpen())
        return;
    try {
        BalanceRefresh::QuietWrites quiet;
        m_lock->forceRelease();
    } catch (...) {
        // Nothing reads the key here: a failed write must not stop the save's end or the close.
    }
}

QHBoxLayout* MasterEntryForm::takeButtonsIntoRow(const QList<QWidget*>& buttons)
{
    if (auto* outer = qobject_cast<QVBoxLayout*>(layout())) {
        for (int i = outer->count() - 1; i >= 0; --i) {
            auto* row = qobject_cast<QHBoxLayout*>(outer->itemAt(i)->layout());
            if (!row)
                continue;
            for (QWidget* w : buttons)
                row->removeWidget(w);
            if (row->count() == 0)
                delete outer->takeAt(i);
        }
    }
    auto* row = new QHBoxLayout;
    for (QWidget* w : buttons)
        row->addWidget(w);
    row->addStretch(1);
    return row;
}
