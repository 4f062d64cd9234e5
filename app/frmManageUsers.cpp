/*
 * Lets an administrator browse, add, change and delete users; its restricted form lets users
 * change their own account. The actions share one record set, rstUsers, and SetEntryMode moves the
 * window between three modes: entering a new user, showing a locked row and changing that row.
 * strShownUserName names the row being worked on, even after the name box was edited. A typed
 * change passes from the button through ValidateRecord and SaveRecord to WriteMasterRecord, which
 * runs inside a transaction after the rights were checked again.
 */
#include "app/frmManageUsers.h"

#include "app/CommandRegistry.h"
#include "app/PasswordHash.h"
#include "app/Startup.h"
#include "app/frmManageUsersRestricted.h"
#include "controls/nedo/Nedo.h"
#include "core/InstallationSettings.h"
#include "core/mdlMessages.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "core/saveEditProcessor.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// Serves both as the column name in Users and as the object name of the entry box.
const QString kName = QStringLiteral("strUserName");

// The five rights the administrators' window sets; chkAdmin is never written from a window.
const char* const kRights[]
    = { "chkViewReports", "chkDeleteEntries", "chkModifyEntries", "chkMakeEntries", "chkAddModiDelMasters" };

// A null flag counts as false and a number other than 0 as true, so 1 and -1 both mean yes.
bool isTrue(const QVariant& v) { return !v.isNull() && v.toLongLong() != 0; }

}

frmManageUsers::frmManageUsers(QWidget* parent)
    : frmManageUsers(false, parent)
{
}

// m_restricted has to be set before buildUi and Form_Load run, as both branch on it.
frmManageUsers::frmManageUsers(bool restricted, QWidget* parent)
    : QWidget(parent)
    , m_restricted(restricted)
{
    setObjectName(restricted ? QStringLiteral("frmManageUsersRestricted") : QStringLiteral("frmManageUsers"));
    buildUi();
    Form_Load();
}

frmManageUsers::~frmManageUsers() = default;

// Can be called more than once, since forms already registered are skipped. The command picks its
// window at each opening, so after a change of user the right one comes up without registering
// again.
void frmManageUsers::RegisterWindows()
{
    if (!ui::FormRegistry::isRegistered(QStringLiteral("frmManageUsers")))
        ui::FormRegistry::registerForm<frmManageUsers>();
    if (!ui::FormRegistry::isRegistered(QStringLiteral("frmManageUsersRestricted")))
        ui::FormRegistry::registerForm<frmManageUsersRestricted>();
    CommandRegistry::registerWindow(QStringLiteral("mnuManageUsers"), [] {
        return ui::FormRegistry::open(UserRights::current().Admin ? QStringLiteral("frmManageUsers")
                                                                  : QStringLiteral("frmManageUsersRestricted"));
    });
}

void frmManageUsers::unloadSelf()
{
    // Inside the main window the frame goes with the form.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

// Builds both variants. txtOldPassword exists in the restricted window only, frameRights and its
// five boxes in the administrators' window only, so code that serves both has to allow for the
// missing ones.
void frmManageUsers::buildUi()
{
    setWindowTitle(m_restricted ? QStringLiteral("Manage Users - Restricted") : QStringLiteral("Manage Users - Admin"));
    // Has to come first: the layouts, tab order and connections below use the buttons it makes.
    buildRecordButtons(this);
    cmdFilter->setVisible(false); // no filter in these windows

    auto* outer = new QVBoxLayout(this);
    auto* navigation = new QHBoxLayout;
    for (QPushButton* b : { cmdFirst, cmdNext, cmdPrevious, cmdLast, cmdFindKeyFieldOfMaster, cmdFilter })
        navigation->addWidget(b);
    navigation->addStretch(1);
    outer->addLayout(navigation);

    auto* nameRow = new QHBoxLayout;
    auto* nameLabel = new QLabel(QStringLiteral("&0 User Name *"), this);
    nameLabel->setObjectName(QStringLiteral("lblUserName"));
    strUserName = new Nedo(this);
    strUserName->setObjectName(kName);
    strUserName->readProperties(ui::PropertyBag());
    strUserName->setDataType(Nedo::dtNone);
    strUserName->setMaxLength(50);
    strUserName->setProperty("Tag", QStringLiteral("User Name"));
    strUserName->setMinimumWidth(220);
    nameLabel->setBuddy(strUserName);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(strUserName, 1);
    outer->addLayout(nameRow);

    framePassword = new QGroupBox(QStringLiteral("Change Password"), this);
    framePassword->setObjectName(QStringLiteral("framePassword"));
    auto* passwords = new QGridLayout(framePassword);
    auto passwordBox = [this](const QString& name) {
        auto* box = new QLineEdit(framePassword);
        box->setObjectName(name);
        box->setEchoMode(QLineEdit::Password);
        return box;
    };
    // Next free row of the grid. The old password moves the other two down: rows 0, 1 and 2 in the
    // restricted window, otherwise 0 and 1.
    int row = 0;
    if (m_restricted) {
        // A change of one's own account asks for the password it replaces.
        txtOldPassword = passwordBox(QStringLiteral("txtOldPassword"));
        auto* label = new QLabel(QStringLiteral("Old Password"), framePassword);
        label->setBuddy(txtOldPassword);
        passwords->addWidget(label, row, 0);
        passwords->addWidget(txtOldPassword, row++, 1);
    }
    strPassword = passwordBox(QStringLiteral("strPassword"));
    strConfirmPassword = passwordBox(QStringLiteral("strConfirmPassword"));
    auto* passwordLabel = new QLabel(QStringLiteral("&1 Password"), framePassword);
    passwordLabel->setBuddy(strPassword);
    auto* confirmLabel = new QLabel(QStringLiteral("&2 Confirm Password"), framePassword);
    confirmLabel->setBuddy(strConfirmPassword);
    passwords->addWidget(passwordLabel, row, 0);
    passwords->addWidget(strPassword, row++, 1);
    passwords->addWidget(confirmLabel, row, 0);
    passwords->addWidget(strConfirmPassword, row, 1);
    outer->addWidget(framePassword);

    if (!m_restricted) {
        frameRights = new QGroupBox(QStringLiteral("Rights"), this);
        frameRights->setObjectName(QStringLiteral("frameRights"));
        auto* rights = new QGridLayout(frameRights);
        // The object name must equal the column name in Users, because DisplayRecord and
        // WriteMasterRecord find each box by it.
        auto check = [this](QCheckBox*& box, const char* name, const char* caption) {
            box = new QCheckBox(QString::fromLatin1(caption), frameRights);
            box->setObjectName(QString::fromLatin1(name));
        };
        check(chkViewReports, "chkViewReports", "View Reports");
        check(chkDeleteEntries, "chkDeleteEntries", "Delete Entries");
        check(chkModifyEntries, "chkModifyEntries", "Modify Entries");
        check(chkMakeEntries, "chkMakeEntries", "Make Entries");
        check(chkAddModiDelMasters, "chkAddModiDelMasters", "Can Access Masters Menu");
        rights->addWidget(chkViewReports, 0, 0);
        rights->addWidget(chkDeleteEntries, 0, 1);
        rights->addWidget(chkModifyEntries, 1, 0);
        rights->addWidget(chkMakeEntries, 1, 1);
        rights->addWidget(chkAddModiDelMasters, 2, 0, 1, 2);
        outer->addWidget(frameRights);
    }
    // Hidden in both variants. The box carries the flag of the row shown for chkAdmin_Click and
    // cmdDelete_Click; WriteMasterRecord does not take its value from here.
    chkAdmin = new QCheckBox(QStringLiteral("&8 Admin"), this);
    chkAdmin->setObjectName(QStringLiteral("chkAdmin"));
    chkAdmin->setVisible(false);

    auto* commands = new QHBoxLayout;
    commands->addStretch(1);
    for (QPushButton* b : { cmdSave, cmdModify, cmdDelete, cmdClear, cmdReturn })
        commands->addWidget(b);
    outer->addLayout(commands);

    // Modify and Return are what remains. Modify unlocks the fields at the first click and saves
    // at the second.
    if (m_restricted) {
        for (QPushButton* b :
            { cmdSave, cmdDelete, cmdClear, cmdFirst, cmdNext, cmdPrevious, cmdLast, cmdFindKeyFieldOfMaster })
            b->setVisible(false);
        cmdModify->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
        cmdReturn->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    }
    setTabOrder(strUserName, m_restricted ? txtOldPassword : strPassword);
    if (m_restricted)
        setTabOrder(txtOldPassword, strPassword);
    setTabOrder(strPassword, strConfirmPassword);

    connect(cmdModify, &QPushButton::clicked, this, &frmManageUsers::cmdModify_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &frmManageUsers::cmdReturn_Click);
    // Hidden buttons of the restricted window need no handler. chkAdmin is connected by toggled,
    // because code changes that box and clicked would not fire then.
    if (!m_restricted) {
        connect(cmdSave, &QPushButton::clicked, this, &frmManageUsers::cmdSave_Click);
        connect(cmdDelete, &QPushButton::clicked, this, &frmManageUsers::cmdDelete_Click);
        connect(cmdClear, &QPushButton::clicked, this, &frmManageUsers::cmdClear_Click);
        connect(cmdFirst, &QPushButton::clicked, this, &frmManageUsers::cmdFirst_Click);
        connect(cmdNext, &QPushButton::clicked, this, &frmManageUsers::cmdNext_Click);
        connect(cmdPrevious, &QPushButton::clicked, this, &frmManageUsers::cmdPrevious_Click);
        connect(cmdLast, &QPushButton::clicked, this, &frmManageUsers::cmdLast_Click);
        connect(cmdFindKeyFieldOfMaster, &QPushButton::clicked, this, &frmManageUsers::cmdFindKeyFieldOfMaster_Click);
        connect(chkAdmin, &QCheckBox::toggled, this, &frmManageUsers::chkAdmin_Click);
    }

    // Key preview: the window sees every key before its controls; Enter moves on from the
    // buttons too.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    ui::setEnterMovesOnFromButtons(this, true);
}

// Opens the users table and brings the window into the mode for a new user. A database error is
// shown and the window still opens, which is why the later methods test rstUsers before they use
// it.
void frmManageUsers::Form_Load()
{
    // Laid out for 1024 by 768; the restricted window keeps its own size and look.
    if (!m_restricted)
        ScaleFormToScreen(2, this);
    blnUserShown = false;
    strShownUserName.clear();
    // The same Config.mdb that the login prepared, reached here through a data object of this
    // window.
    m_ado.DBPath = strApplicationPath;
    m_ado.DBName = QStringLiteral("Config.mdb");
    m_ado.DbPassword = InstallationSettings::databasePassword();
    try {
        // Only an administrator reads the list of every user.
        if (!m_restricted && !UserRights::current().Admin) {
            ShowNotAuthorized();
            // Return stays usable until the queued close below is carried out.
            for (QPushButton* b : findChildren<QPushButton*>())
                b->setEnabled(b == cmdReturn);
            LockDataControls(true);
            // Queued, because the constructor is still running: the window closes once control is
            // back in the event loop.
            QMetaObject::invokeMethod(this, &frmManageUsers::unloadSelf, Qt::QueuedConnection);
            return;
        }
        rstUsers = m_ado.MakeRecordSet(QStringLiteral("Select * from Users order by strUserName"),
            clsADO::CursorType::Keyset, clsADO::LockType::Optimistic, db::Command::Text,
            clsADO::CursorLocation::Client);
        if (rstUsers) {
            rstUsers->setOptimized(kName); // finds on the name use an index in memory
            if (rstUsers->recordCount() > 0)
                rstUsers->moveFirst();
        }
    } catch (...) {
        ShowErrorMessage();
    }
    SetEntryMode(QStringLiteral("Save"));
    ClearEntryFields();
}

// A window can be shown several times. m_centred limits the placing to the first time, so that a
// window the user has moved stays where it is.
void frmManageUsers::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_centred)
        return;
    m_centred = true;
    // Centred in the main window's client area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        if (QMdiArea* area = sub->mdiArea()) {
            sub->adjustSize();
            const QSize client = area->viewport()->size();
            // With a client width of 1000 and a window width of 600, x is 200. A window larger
            // than the area would give a negative value; 0 keeps its top left corner in view.
            sub->move(qMax(0, (client.width() - sub->width()) / 2), qMax(0, (client.height() - sub->height()) / 2));
        }
    }
}

// ---------------------------------------------------------------- states

void frmManageUsers::LockDataControls(bool lock)
{
    // Text boxes become read-only but still take the focus, which lets Form_KeyDown explain why
    // typing has no effect. Check boxes have no such state and are disabled.
    strUserName->setLocked(lock);
    for (QLineEdit* box : { txtOldPassword, strPassword, strConfirmPassword })
        if (box)
            box->setReadOnly(lock);
    for (QCheckBox* box : findChildren<QCheckBox*>())
        box->setEnabled(!lock);
}

// The captions set here are also the state: cmdSave_Click and cmdModify_Click read them to choose
// between changing the mode and saving, so a caption changed here must be changed there too.
// "Save" is for entering a new user, "AddNew" shows a stored one locked and "Modify" unlocks it.
void frmManageUsers::SetEntryMode(const QString& mode)
{
    if (mode == QLatin1String("Save")) {
        LockDataControls(false);
        cmdModify->setText(QStringLiteral("&Modify"));
        cmdSave->setText(QStringLiteral("&Save"));
        blnUserShown = false;
        setTabOrder(cmdSave, cmdModify);
    } else if (mode == QLatin1String("AddNew")) {
        LockDataControls(true);
        cmdModify->setText(QStringLiteral("&Modify"));
        cmdSave->setText(QStringLiteral("&New"));
        blnUserShown = true;
        setTabOrder(cmdSave, cmdModify);
    } else if (mode == QLatin1String("Modify")) {
        // blnUserShown is left alone, as this mode is entered from a record already shown.
        LockDataControls(false);
        cmdModify->setText(QStringLiteral("&Save"));
        cmdSave->setText(QStringLiteral("&New"));
        // The button now reading "&Save" takes Save's place in the tab order.
        setTabOrder(cmdModify, cmdSave);
    }
    chkAdmin_Click(); // enabling the check boxes must not free an administrator's rights
}

// Disables the rights and Delete while an administrator is shown. Disabling the group also bars
// the boxes that LockDataControls has just enabled, so this has to run after it.
void frmManageUsers::chkAdmin_Click()
{
    // The restricted window has no rights group to switch.
    if (m_restricted)
        return;
    const bool free = !chkAdmin->isChecked();
    frameRights->setEnabled(free);
    cmdDelete->setEnabled(free);
}

// Empties the fields and forgets the shown name, so that ValidateRecord compares the next name
// typed with those of the existing users.
void frmManageUsers::ClearEntryFields()
{
    if (rstUsers && rstUsers->isOpen())
        rstUsers->clearFilter();
    strUserName->setText(QString());
    for (QLineEdit* box : { txtOldPassword, strPassword, strConfirmPassword })
        if (box)
            box->clear();
    for (QCheckBox* box : findChildren<QCheckBox*>())
        box->setChecked(false);
    strShownUserName.clear();
    chkAdmin->setChecked(false);
    // toggled fires on a real change only. If the box was clear already, this direct call still
    // brings the rights group and Delete into line.
    chkAdmin_Click();
}

// Copies the current row into the fields. The caller has to make sure that there is one, as
// MoveToRecord does.
void frmManageUsers::DisplayRecord()
{
    strUserName->setText(rstUsers->value(kName).toString());
    // A stored password is never shown.
    for (QLineEdit* box : { txtOldPassword, strPassword, strConfirmPassword })
        if (box)
            box->clear();
    // Each box finds its column by its object name; a box without such a column keeps its state.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        if (rstUsers->fieldIndex(box->objectName()) >= 0)
            box->setChecked(isTrue(rstUsers->value(box->objectName())));
    chkAdmin_Click();
}

// ---------------------------------------------------------------- navigation and find

void frmManageUsers::MoveToRecord(int action)
{
    ui::MousePointer::Busy busy;
    try {
        if (!rstUsers || !rstUsers->isOpen() || rstUsers->recordCount() == 0) {
            ui::MsgBox::show(QStringLiteral("No record is available to display."), vbOKOnly, QStringLiteral("Error!"));
            cmdClear_Click();
            return;
        }
        db::Recordset& rs = *rstUsers;
        // 0 is first, 1 next, 2 previous and 3 last. Another value stays on the current row and
        // just shows it: FindKeyFieldOfMaster passes 4 after finding the row itself.
        switch (action) {
        case 0:
            rs.moveFirst();
            break;
        case 1:
            // Next on the last of three rows runs past the end and is brought back to row 3, so
            // the last user stays shown. Case 2 does the same at the first row.
            if (!rs.eof())
                rs.moveNext();
            if (rs.eof())
                rs.moveLast();
            break;
        case 2:
            if (!rs.bof())
                rs.movePrevious();
            if (rs.bof())
                rs.moveFirst();
            break;
        case 3:
            rs.moveLast();
            break;
        default:
            break;
        }
        // Rows may exist while none is current, for example when action 4 finds the position past
        // the end.
        if (rs.eof() || rs.bof()) {
            ui::MsgBox::show(QStringLiteral("No record is available to display."), vbOKOnly, QStringLiteral("Error!"));
            cmdClear_Click();
            return;
        }
        // The name as stored, before any editing. mayWrite and locateShownUser go by it, not by
        // the text in the name box.
        strShownUserName = rs.value(kName).toString();
        blnUserShown = true;
        DisplayRecord();
        SetEntryMode(QStringLiteral("AddNew"));
    } catch (const vb::Error& e) {
        ui::MsgBox::show(e.description, vbOKOnly, QString::number(e.number));
    } catch (const std::exception& e) {
        ui::MsgBox::show(QString::fromUtf8(e.what()), vbOKOnly, QStringLiteral("Error!"));
    }
}

void frmManageUsers::cmdFindKeyFieldOfMaster_Click()
{
    const QString text = ui::InputBox::ask(QStringLiteral("Enter User Name"), QStringLiteral("Find User Name"));
    if (text.isEmpty())
        return;
    FindKeyFieldOfMaster(text);
}

// Searches from the first row, so the same text finds the same user each time. "st" matches both
// Store and STOCK, and the one that comes first in the list is shown.
void frmManageUsers::FindKeyFieldOfMaster(const QString& strValToBeSrchdFrmMstr)
{
    // Pending events, such as the repaint after the input box has closed, are handled before the
    // search starts.
    QApplication::processEvents();
    if (!rstUsers || !rstUsers->isOpen() || rstUsers->recordCount() == 0) {
        ui::MsgBox::show(QStringLiteral("No Record entered yet."), vbOKOnly, QStringLiteral("Find Failed"));
        return;
    }
    rstUsers->clearFilter();
    // The text is matched literally at the start of the name, letter case ignored.
    const db::Recordset::Bookmark before = rstUsers->bookmark();
    bool found = false;
    for (rstUsers->moveFirst(); !rstUsers->eof(); rstUsers->moveNext()) {
        if (rstUsers->value(kName).toString().startsWith(strValToBeSrchdFrmMstr, Qt::CaseInsensitive)) {
            found = true;
            break;
        }
    }
    if (!found) {
        // The search ran to the end, so the position is put back: Next and Previous then go on
        // from where they were.
        rstUsers->setBookmark(before);
        ui::MsgBox::show(QStringLiteral("User Name ") + strValToBeSrchdFrmMstr + QStringLiteral(" not found."),
            vbOKOnly, QStringLiteral("Find User Name"));
        return;
    }
    MoveToRecord(4);
}

// ---------------------------------------------------------------- checks and saving

bool frmManageUsers::ValidateRecord()
{
    // These checks come before any write, so a refusal leaves the table as it was. Two empty
    // password boxes count as equal, which on a change means that the stored password is kept.
    const QString name = strUserName->text();
    if (name.contains(QLatin1Char('\''))) {
        ui::MsgBox::show(QStringLiteral(" ' is not allowed in User Name."), vbOKOnly, QStringLiteral("Error!"));
        return false;
    }
    if (strPassword->text() != strConfirmPassword->text()) {
        ui::MsgBox::show(QStringLiteral("'Password' does not match with 'Confirm Password'."), vbCritical,
            QStringLiteral("Manager Users"));
        return false;
    }
    if (name.trimmed().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Enter User Name"), vbOKOnly, QStringLiteral("Error!"));
        strUserName->setFocus();
        return false;
    }
    // A name that differs from the shown one in letter case alone is the same user and needs no
    // search: CLERK passes for Clerk. For a new user the shown name is empty, so the search runs.
    if (name.compare(strShownUserName, Qt::CaseInsensitive) != 0 && rstUsers && rstUsers->isOpen()) {
        // A copy of the rows: the check leaves the window's position alone.
        db::Recordset copy = rstUsers->clone();
        copy.clearFilter();
        for (copy.moveFirst(); !copy.eof(); copy.moveNext()) {
            if (copy.value(kName).toString().compare(name, Qt::CaseInsensitive) == 0) {
                ui::MsgBox::show(QStringLiteral("Duplicate User Name."), vbOKOnly, QStringLiteral("Error!"));
                strUserName->setFocus();
                return false;
            }
        }
    }
    return true;
}

// SaveRecord asks this before each write, so the rights of the user logged in at that moment
// count, not those from the time the window was opened.
bool frmManageUsers::mayWrite()
{
    // The shown name is compared, not the typed one, because it names the row to be written and
    // users may rename their own account. An empty login name is refused outright, as it would
    // otherwise equal an empty shown name.
    const UserRights rights = UserRights::current();
    // The restricted window writes only the logged-in user's own row.
    const bool allowed = m_restricted
        ? !rights.UserName.isEmpty() && rights.UserName.compare(strShownUserName, Qt::CaseInsensitive) == 0
        : rights.Admin;
    if (!allowed)
        ShowNotAuthorized();
    return allowed;
}

// Compares with the value now in the database, not with the rows this window read earlier. A read
// error counts as a refusal, so nothing is saved then.
bool frmManageUsers::OldPasswordAccepted()
{
    QVariant stored;
    try {
        stored = m_ado.CmnConection().scalar(
            QStringLiteral("SELECT strPassword FROM Users WHERE strUserName = ?"), { strShownUserName });
    } catch (...) {
        ShowErrorMessage();
        return false;
    }
    if (PasswordHash::check(stored.toString(), txtOldPassword->text()) != PasswordHash::Refused)
        return true;
    ui::MsgBox::show(QStringLiteral("Invalid Old Password."), vbCritical, QStringLiteral("Access Denied!"));
    txtOldPassword->clear();
    txtOldPassword->setFocus();
    return false;
}

// Leaves the found row as the current one, ready for WriteMasterRecord to change or delete. After
// a miss the position is past the end and there is no row to work on.
bool frmManageUsers::locateShownUser()
{
    rstUsers->clearFilter();
    for (rstUsers->moveFirst(); !rstUsers->eof(); rstUsers->moveNext())
        if (rstUsers->value(kName).toString().compare(strShownUserName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Mode 0 adds, 1 changes and 2 deletes. It belongs inside the transaction of SaveRecord and
// reports a failure by throwing, which makes SaveRecord roll back.
void frmManageUsers::WriteMasterRecord(int mode)
{
    db::Recordset& rs = *rstUsers;
    // A new user has no row to look for. In the other modes the row is looked up again by its
    // earlier name, since the current position need not be the user shown.
    if (mode != 0 && !locateShownUser())
        // Deleted elsewhere and already read again: say so rather than save nothing quietly.
        throw vb::Error(vb::objectError(2), objectName(),
            QStringLiteral("User Name ") + strShownUserName + QStringLiteral(" not found."));
    if (mode == 2) {
        // An administrator is never deleted, whatever road reached here.
        if (isTrue(rs.value(QStringLiteral("chkAdmin"))))
            throw vb::Error(vb::objectError(1), objectName(), QStringLiteral("An administrator cannot be deleted."));
        rs.deleteCurrent();
        return;
    }
    if (mode == 0)
        rs.addNew();
    rs.setValue(kName, strUserName->text().trimmed());
    // A blank password leaves the stored hash of an existing user as it is, while a new user gets
    // null. What was typed is written as a hash, not as plain text.
    const QString password = strPassword->text().trimmed();
    if (!password.isEmpty())
        rs.setValue(QStringLiteral("strPassword"), PasswordHash::hash(password));
    else if (mode == 0)
        rs.setValue(QStringLiteral("strPassword"), QVariant());
    if (mode == 0)
        rs.setValue(QStringLiteral("chkAdmin"), false); // a new user is never an administrator
    // The restricted window has no boxes for the rights, so these columns keep their stored
    // values.
    if (!m_restricted)
        for (const char* right : kRights)
            rs.setValue(QString::fromLatin1(right), findChild<QCheckBox*>(QString::fromLatin1(right))->isChecked());
    // The values set above form one pending edit; if this call throws, SaveRecord cancels it.
    rs.update();
}

// Carries out one write, with the modes of WriteMasterRecord, and then moves the window on.
// Without an open record set or the right to write it returns before a transaction is begun.
void frmManageUsers::SaveRecord(int mode)
{
    if (!rstUsers || !rstUsers->isOpen() || !mayWrite())
        return;
    db::Connection& connection = m_ado.CmnConection();
    try {
        connection.beginTrans();
        WriteMasterRecord(mode);
        connection.commitTrans();
    } catch (...) {
        // The exception is thrown again inside its own handler to learn its type; RowGone is told
        // apart because it leads to a fresh read of the users below.
        bool rowGone = false;
        try {
            throw;
        } catch (const db::DbError& e) {
            rowGone = e.kind == db::DbError::RowGone;
        } catch (...) {
        }
        if (!rowGone)
            saveEditProcessor::ReportSaveError();
        // The pending edit is dropped first, then the transaction is undone, and the fresh read
        // comes last so that it sees the restored state. A failure in this clean-up is swallowed
        // and does not escape from the button's handler.
        try {
            if (rstUsers->editMode() != db::Recordset::EditNone)
                rstUsers->cancelUpdate();
            connection.rollbackIfOpen();
            if (rowGone) // changed elsewhere: read the users again, keep what was typed
                rstUsers->requery();
        } catch (...) {
        }
        return;
    }
    // The restricted window is done after one successful change.
    if (m_restricted) {
        unloadSelf();
        return;
    }
    // After adding, the form is empty for the next user. After a change the next user is shown, or
    // the same one at the end of the list, and MoveToRecord locks the fields again. What follows a
    // deletion is left to cmdDelete_Click.
    if (mode == 0) {
        strUserName->setFocus();
        ClearEntryFields();
    } else if (mode == 1) {
        MoveToRecord(1);
    }
}

// ---------------------------------------------------------------- buttons

void frmManageUsers::cmdSave_Click()
{
    // While a stored user is shown the button reads New: this click just empties the form, and the
    // next one, under the caption Save, writes.
    if (cmdSave->text() == QLatin1String("&New")) {
        SetEntryMode(QStringLiteral("Save"));
        ClearEntryFields();
        strUserName->setFocus();
        return;
    }
    if (!ValidateRecord())
        return;
    ui::MousePointer::Busy busy;
    SaveRecord(0);
}

// Takes two clicks: the first unlocks the shown record, the second, with the button reading Save,
// checks and writes it.
void frmManageUsers::cmdModify_Click()
{
    if (!blnUserShown) {
        ui::MsgBox::show(QStringLiteral("Search the record you want to modify."));
        strUserName->setFocus();
        return;
    }
    if (cmdModify->text() == QLatin1String("&Modify")) {
        SetEntryMode(QStringLiteral("Modify"));
        strUserName->setFocus();
        // Kept before the name can be edited: if Clerk is renamed to Cashier, the row is still
        // found under Clerk.
        strShownUserName = strUserName->text();
        return;
    }
    if (!ValidateRecord())
        return;
    // An administrator can set a new password without knowing the old one; users changing their
    // own account must give it. It is asked after the other checks and before anything is written.
    if (m_restricted && !OldPasswordAccepted())
        return;
    ui::MousePointer::Busy busy;
    SaveRecord(1);
}

void frmManageUsers::cmdDelete_Click()
{
    if (!blnUserShown) {
        ui::MsgBox::show(QStringLiteral("Search the record you want to Delete."));
        strUserName->setFocus();
        return;
    }
    // WriteMasterRecord tests the stored flag as well, so the rule does not depend on this box
    // alone.
    if (chkAdmin->isChecked())
        return; // the button is disabled while an administrator is shown
    if (!ConfirmYesNo(QStringLiteral("Do you want to delete this record?"), QStringLiteral("Confirm")))
        return;
    ui::MousePointer::Busy busy;
    SaveRecord(2);
    // Moves on to a remaining user after the deletion. If none is left, MoveToRecord says so and
    // clears the form.
    MoveToRecord(1);
}

// Also called by MoveToRecord when there is no record to show, which leaves the window ready for a
// new user.
void frmManageUsers::cmdClear_Click()
{
    SetEntryMode(QStringLiteral("Save"));
    ClearEntryFields();
    strUserName->setFocus();
}

void frmManageUsers::cmdReturn_Click() { unloadSelf(); }

// ---------------------------------------------------------------- keys

QWidget* frmManageUsers::lockedBoxOf(QWidget* focus) const
{
    // The key may arrive at a child inside the name box, so the walk goes up through the parents
    // until it meets a known field or the window. The result is that field if it is locked, and
    // null if it is open or the key went elsewhere.
    for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        if (w == strUserName)
            return strUserName->locked() ? strUserName : nullptr;
        if (auto* box = qobject_cast<QLineEdit*>(w); box && box->parentWidget() == framePassword)
            return box->isReadOnly() ? box : nullptr;
    }
    return nullptr;
}

// Returns true when the key is dealt with and must not reach the control. Enter, Escape and Ctrl+F
// are taken for the whole window; the test for locked fields comes after them, so they work on a
// locked record too.
bool frmManageUsers::Form_KeyDown(QWidget* target, QKeyEvent* event)
{
    const int key = event->key();
    // Other modifier bits are masked out; the keypad flag, for one, would spoil the comparison
    // with Ctrl alone.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    if (key == Qt::Key_Escape) {
        if (ConfirmYesNo(QStringLiteral("Do you want to close this form?"), QStringLiteral("Confirm")))
            unloadSelf();
        return true;
    }
    if (key == Qt::Key_F && mods == Qt::ControlModifier) {
        // isVisibleTo tells whether the button itself was hidden, as it is in the restricted
        // window. The key is used up either way.
        if (cmdFindKeyFieldOfMaster->isVisibleTo(this))
            cmdFindKeyFieldOfMaster_Click();
        return true;
    }
    switch (key) {
    case Qt::Key_Tab: // moving on is no change: the focus leaves a locked box freely
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_F:
        return false;
    default:
        break;
    }
    // Keys not listed above could change text, so on a locked field they bring the message and go
    // no further.
    if (QWidget* box = lockedBoxOf(target)) {
        ui::MsgBox::show(QStringLiteral("For modifications you have to click Modify button first."), vbOKOnly,
            QStringLiteral("Information!"));
        box->setFocus();
        return true;
    }
    return false;
}

// buildUi installs this filter on the children present at its end, so a key is looked at here
// before its control gets it. Other events pass through unchanged.
bool frmManageUsers::eventFilter(QObject* watched, QEvent* event)
{
    // A key a control passes on to its parent comes here again; the second look finds the same.
    if (event->type() == QEvent::KeyPress)
        return Form_KeyDown(qobject_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}
