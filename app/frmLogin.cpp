/*
 * Finds the data folder, opens the configuration database and lets one user in. Form_Load has to
 * run before the first login: it reads the path from LData.mdb, tests and prepares Config.mdb,
 * makes sure an administrator exists and fills the name list over the same connection that
 * cmdLogin_Click uses later. A good login leaves its result in the shared variables strCurrentUser
 * and rstCurrentUser; strCallForm then decides whether the company window or the running main
 * window comes next. m_unloading tells closeEvent whether the form closes itself or the user
 * closed it.
 */
#include "app/frmLogin.h"

#include "app/DatabaseCheck.h"
#include "app/GuardedApplication.h"
#include "app/PasswordHash.h"
#include "app/Startup.h"
#include "app/frmConnectDatabase.h"
#include "app/frmCreateSelectCompany.h"
#include "controls/pikro/Pikro.h"
#include "core/InstallationSettings.h"
#include "core/LookupList.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/runtime/VbFiles.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/VbColor.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>

// Static, so one value holds for all login windows; zero or less switches the pause off in
// cmdLogin_Click.
int frmLogin::failedAttemptDelayMs = 800;

namespace {

const QString rsAdmin = QStringLiteral("chkAdmin");

// Used when the path dialog was left with nothing stored: the program ends right afterwards, and
// this tells the user how to go on.
void restartMessage()
{
    ui::MsgBox::show(QStringLiteral("Please restart the software."), vbInformation, QStringLiteral("Information!"));
}

// The application-path dialog, modal; then the program ends whatever the user did.
void askForApplicationPath()
{
    frmConnectDatabase dialog;
    dialog.showModal();
    if (!dialog.stored())
        restartMessage();
    // The path is read in Form_Load, so a newly stored one takes effect at the next start. The
    // exit code is 0 here; the failures in Form_Load that offer no such dialog end with 1.
    Startup::requestProgramEnd(0);
}

}

frmLogin::frmLogin(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmLogin"));
    // Enter on a button moves on as from any other control.
    setProperty(GuardedApplication::enterMovesOnFromButtons, true);
    buildUi();
}

frmLogin::~frmLogin() = default;

// Builds the controls once, from the constructor. No database is touched here, so the name list
// stays empty until Form_Load fills it.
void frmLogin::buildUi()
{
    setWindowTitle(Startup::productName() + QStringLiteral(" - ") + QStringLiteral("Login"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(60, 20, 12));
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(30, 20, 30, 20);
    layout->setVerticalSpacing(10);
    const QStringList captions = { QStringLiteral("Account Login"), QStringLiteral("&User Name"),
        QStringLiteral("&Password"), QStringLiteral("Bricks, books and the kiln in one place.") };
    QList<QLabel *> labels;
    for (int i = 0; i < captions.size(); ++i) {
        auto *label = new QLabel(captions[i], this);
        // The names run from lblLabels(0) to lblLabels(3) in the order of the captions. The code
        // below relies on that order: 0 is the title, 1 and 2 belong to the entry boxes, 3 is the
        // line at the bottom.
        label->setObjectName(QStringLiteral("lblLabels(%1)").arg(i));
        labels << label;
    }
    QFont title = labels[0]->font();
    title.setPointSize(16);
    title.setBold(true);
    labels[0]->setFont(title);

    strUserName = new Pikro(this);
    strUserName->setObjectName(QStringLiteral("strUserName"));
    strUserName->readProperties(ui::PropertyBag());
    strUserName->setLimitToList(true);
    // eventFilter gives the password box the same colour by hand; change both together.
    strUserName->setProperty("GotFocusBackColor", quint32(ui::rgb(185, 38, 17)));
    strUserName->setMinimumWidth(220);
    strUserName->setMinimumHeight(24);
    // The layout widens the box once the window shows: the names' column stays as wide as the list.
    FollowBoxWidth(strUserName);

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    // A plain QLineEdit has no focus colour of its own, so eventFilter watches this box and
    // recolours it.
    txtPassword->installEventFilter(this);

    cmdLogin = new QPushButton(QStringLiteral("Login"), this);
    cmdLogin->setObjectName(QStringLiteral("cmdLogin"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The buddies make the ampersands in the captions work: Alt+U goes to the name, Alt+P to the
    // password.
    labels[1]->setBuddy(strUserName);
    labels[2]->setBuddy(txtPassword);

    layout->addWidget(labels[0], 0, 0, 1, 3);
    layout->addWidget(labels[1], 1, 0);
    layout->addWidget(strUserName, 1, 1, 1, 2);
    layout->addWidget(labels[2], 2, 0);
    layout->addWidget(txtPassword, 2, 1, 1, 2);
    layout->addWidget(cmdLogin, 3, 1);
    layout->addWidget(cmdCancel, 3, 2);
    layout->addWidget(labels[3], 4, 0, 1, 3);
    setTabOrder(strUserName, txtPassword);
    setTabOrder(txtPassword, cmdLogin);
    setTabOrder(cmdLogin, cmdCancel);
    connect(cmdLogin, &QPushButton::clicked, this, &frmLogin::cmdLogin_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
    resize(440, 230);
}

// Colours the password box while it has the focus and turns it white again afterwards. The event
// is passed on in both cases, as swallowing it would keep the box from handling its own focus
// change.
bool frmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == txtPassword) {
        QPalette pal = txtPassword->palette();
        if (event->type() == QEvent::FocusIn) {
            pal.setColor(QPalette::Base, QColor(185, 38, 17));
            pal.setColor(QPalette::Text, Qt::white);
            txtPassword->setPalette(pal);
        } else if (event->type() == QEvent::FocusOut) {
            pal.setColor(QPalette::Base, Qt::white);
            pal.setColor(QPalette::Text, Qt::black);
            txtPassword->setPalette(pal);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Works through the checks in the order in which they depend on each other: local file, stored
// path, data folder, Config.mdb, its tables, an administrator. A step that fails informs the user
// or asks for the path, requests the end of the program and returns false, so the login must not
// go on after that.
bool frmLogin::Form_Load()
{
    const QString localPath = Startup::localDatabasePath();
    const QString password = InstallationSettings::databasePassword();
    // Tested before the open, so that a missing file gets its own message instead of the general
    // one in the catch block below.
    if (!vb::fileExists(localPath)) {
        ui::MsgBox::show(QStringLiteral("LData File Not Found."), vbCritical, QStringLiteral("Error!"));
        Startup::requestProgramEnd(1);
        return false;
    }
    QString path;
    try {
        clsADO local;
        local.DBName = QStringLiteral("LData.mdb");
        local.DBPath = InstallationSettings::programFolder();
        local.DbPassword = password;
        auto defs = local.MakeRecordSet(QStringLiteral("Defs"));
        // A missing or empty record set counts as a path not chosen yet, so the user may choose
        // one. Rows without a Path entry are treated as an error instead.
        if (!defs || defs->recordCount() == 0) {
            askForApplicationPath();
            return false;
        }
        if (!defs->findFirst(QStringLiteral("strOptionName"), QStringLiteral("="), QStringLiteral("Path"))) {
            ui::MsgBox::show(QStringLiteral("Unable to find the application."), vbCritical, QStringLiteral("Error!"));
            Startup::requestProgramEnd(1);
            return false;
        }
        path = defs->value(QStringLiteral("strValue")).toString();
    } catch (const std::exception &) {
        ui::MsgBox::show(QStringLiteral("The local settings database LData.mdb cannot be opened."), vbCritical,
            QStringLiteral("Error!"));
        Startup::requestProgramEnd(1);
        return false;
    }
    // The stored folder may have been moved or its drive may be gone, so the user gets the dialog
    // to choose another one.
    if (!vb::folderExists(path)) {
        ui::MsgBox::show(QStringLiteral("Unable to connect to the application."), vbCritical, QStringLiteral("Error!"));
        askForApplicationPath();
        return false;
    }
    // The program formats and reads every date itself (dd/MM/yyyy, hh:mm:ss): no system setting is written.

    // A change of user closes every other window first.
    if (ui::FormRegistry::isLoaded(QStringLiteral("mdiMain"))) {
        // Names are compared without regard to letter case. The main window stays, as it is shown
        // again after the login, and so does this form, whose own code is running.
        for (QWidget *form : ui::FormRegistry::loadedForms()) {
            const QString name = form->objectName();
            if (name.compare(QLatin1String("mdiMain"), Qt::CaseInsensitive) != 0
                && name.compare(QLatin1String("frmLogin"), Qt::CaseInsensitive) != 0)
                ui::FormRegistry::unload(form);
        }
    }
    setWindowTitle(Startup::productName() + QStringLiteral(" - ") + QStringLiteral("Login"));
    strApplicationPath = path;
    // File names are appended directly to strApplicationPath, so it has to end with a separator:
    // C:/Data becomes C:/Data/, while a path that already ends with a slash or backslash stays as
    // it is.
    if (!strApplicationPath.isEmpty() && !strApplicationPath.endsWith(QLatin1Char('/'))
        && !strApplicationPath.endsWith(QLatin1Char('\\')))
        strApplicationPath += QLatin1Char('/');
    const QString configPath = strApplicationPath + QStringLiteral("Config.mdb");
    if (!vb::fileExists(configPath)) {
        ui::MsgBox::show(QStringLiteral("Unable to find ") + strApplicationPath + QStringLiteral("Config.mdb."),
            vbCritical, QStringLiteral("Error!"));
        askForApplicationPath();
        return false;
    }
    // Checked before the login writes to it (its upgrade, a first administrator, a password's new hash).
    if (const QString found
        = DatabaseCheck::damageIn(vb::resolvePath(configPath), password, DatabaseCheck::configTables());
        !found.isEmpty()) {
        // arg is applied to the second literal alone, so a percent sign in the refusal text stays
        // as it is. The four values are filled in with one pass: a folder name that contains %1 is
        // not expanded again.
        ui::MsgBox::show(DatabaseCheck::refusal(QStringLiteral("configuration database"), configPath, found)
                + QStringLiteral(
                    " Nobody can log in until it is replaced.\r\rRestore it from a backup: copy Config.mdb "
                    "of the newest backup (the folder ~%1~%2~day-month-year~ of the backup folder) into "
                    "the data folder %3, then start %4 again.")
                      .arg(Startup::productName(), QDir::separator(), QDir::toNativeSeparators(strApplicationPath),
                          Startup::productName()),
            vbCritical, QStringLiteral("Error!"));
        Startup::requestProgramEnd(1);
        return false;
    }
    // The preparation comes first, because the administrator check and the user list need the
    // tables it makes. An exception in this block, also one passed on by ensureFirstAdministrator,
    // ends the program through the catch block.
    try {
        // Users, Defs and the company passwords are made when missing.
        Startup::prepareConfigDatabase(vb::resolvePath(configPath), password);
        // One Config.mdb connection for the whole run: the logged-in user's row lives on it.
        m_config = &Startup::configDatabase();
        objADO->DbPassword = password;
        // False means that no administrator was named; the message and the request to end the
        // program were already made there.
        if (!ensureFirstAdministrator())
            return false;
        QString remembered;
        remembered = CurrentUserRowName();
        // Read after the administrator step, so that a first administrator just created is among
        // the rows CheckPassword searches.
        rstLoginUsers = m_config->MakeRecordSet(QStringLiteral("Select * from Users order by strUserName"));
        fillUserList(remembered);
    } catch (const std::exception &e) {
        ui::MsgBox::show(QStringLiteral("The configuration database cannot be opened: %1").arg(QString::fromUtf8(e.what())),
            vbCritical, QStringLiteral("Error!"));
        Startup::requestProgramEnd(1);
        return false;
    }
    return true;
}

// Fills the drop-down from a record set of its own, which leaves the position in rstLoginUsers
// alone, and makes the name column as wide as the list.
void frmLogin::fillUserList(const QString &preselect)
{
    auto names = m_config->MakeRecordSet(QStringLiteral("Select strusername from Users order by strUserName"));
    m_config->PopulateGrid(names.get(), *strUserName, false, true);
    strUserName->setColWidth(0, strUserName->listWidth());
    strUserName->setText(QString());
    // Empty at start-up, also with a single account; the logged-in user's name at a change of user.
    strUserName->setText(preselect);
}

// Returns true at once when an administrator exists. Otherwise it asks until a name and a password
// are accepted, or requests the end of the program on an empty name. A database failure is thrown
// to Form_Load.
bool frmLogin::ensureFirstAdministrator()
{
    db::Connection &config = m_config->CmnConection();
    m_config->OpenConnection();
    // The statements below store a set flag as -1, hence the test for nonzero rather than for 1.
    if (config.scalar(QStringLiteral("SELECT COUNT(*) FROM Users WHERE chkAdmin <> 0")).toInt() > 0)
        return true;
    // A new installation: the first administrator is named here, once; no password is built in.
    const QString title = QStringLiteral("First Administrator");
    QString typedName; // offered again after a refused attempt
    for (;;) {
        const QString name = ui::InputBox::ask(
            QStringLiteral("No administrator is set up yet. Enter the name of the first administrator:"), title,
            typedName)
                                 .trimmed();
        // This is the way out of the loop: an empty or blank name gives up. An empty password just
        // starts the round again, with the name already filled in.
        if (name.isEmpty()) {
            ui::MsgBox::show(QStringLiteral("The program cannot be used without an administrator."), vbCritical,
                QStringLiteral("Error!"));
            Startup::requestProgramEnd(1);
            return false;
        }
        // frmManageUsers keeps the same limits, with a name box of 50 characters and a refusal of
        // the quote, so a name accepted here can also be saved there.
        if (name.contains(QLatin1Char('\'')) || name.size() > 50) {
            ui::MsgBox::show(QStringLiteral(" ' is not allowed in User Name."), vbOKOnly, QStringLiteral("Error!"));
            typedName = name;
            continue;
        }
        typedName = name;
        // Masked, and typed twice since nobody sees it.
        const QString first
            = ui::InputBox::ask(QStringLiteral("Enter the administrator's password:"), title, {}, true).trimmed();
        const QString second
            = ui::InputBox::ask(QStringLiteral("Confirm the administrator's password:"), title, {}, true).trimmed();
        // Both entries were trimmed, so a password made of blanks counts as empty.
        if (first.isEmpty()) {
            ui::MsgBox::show(QStringLiteral("The administrator needs a password."), vbCritical, QStringLiteral("Error!"));
            continue;
        }
        if (first != second) {
            ui::MsgBox::show(QStringLiteral("'Password' does not match with 'Confirm Password'."), vbCritical, title);
            continue;
        }
        // The two statements form one unit. execute returns the number of rows changed: 1 means
        // that an existing user was promoted and given the new password, 0 means that the name is
        // unknown, so the row is inserted.
        config.beginTrans();
        try {
            // A user row of that name (an older installation) becomes the administrator.
            if (config.execute(QStringLiteral("UPDATE Users SET strPassword = ?, chkAdmin = -1, chkMakeEntries = -1, "
                                              "chkModifyEntries = -1, chkDeleteEntries = -1, chkViewReports = -1, "
                                              "chkAddModiDelMasters = -1 WHERE strUserName = ?"),
                    { PasswordHash::hash(first), name })
                == 0)
                config.execute(QStringLiteral("INSERT INTO Users (strUserName, strPassword, chkAdmin, chkMakeEntries, "
                                              "chkModifyEntries, chkDeleteEntries, chkViewReports, chkAddModiDelMasters) "
                                              "VALUES (?, ?, -1, -1, -1, -1, -1, -1)"),
                    { name, PasswordHash::hash(first) });
            config.commitTrans();
        } catch (...) {
            // The rollback comes before the exception is passed on, so that the connection is not
            // left inside a transaction.
            config.rollbackIfOpenQuietly();
            throw;
        }
        return true;
    }
}

// Looks the name up in the rows read by Form_Load and leaves the comparison to PasswordHash. An
// unknown name and a wrong password both give false, so cmdLogin_Click answers them alike. rehash
// stays false unless a stored value was compared.
bool frmLogin::CheckPassword(bool &rehash)
{
    rehash = false;
    if (!rstLoginUsers || rstLoginUsers->recordCount() == 0)
        return false;
    rstLoginUsers->moveFirst();
    if (!rstLoginUsers->findFirst(QStringLiteral("strUserName"), QStringLiteral("="), strUserName->text()))
        return false;
    const QString stored = rstLoginUsers->value(QStringLiteral("strPassword")).toString();
    const PasswordHash::Result result = PasswordHash::check(stored, txtPassword->text());
    rehash = PasswordHash::needsRehash(result);
    return result != PasswordHash::Refused;
}

// Checks first and touches the session after that: a refused password leaves the user logged in so
// far in place. ProgramEnd is caught without a message because the program is ending anyway; other
// errors are shown, and the window stays open for another try.
void frmLogin::cmdLogin_Click()
{
    try {
        bool rehash = false;
        if (!CheckPassword(rehash)) {
            // The sleep runs on the interface thread, so the window handles no input meanwhile:
            // with 800, the next attempt starts 0.8 seconds later at the earliest.
            if (failedAttemptDelayMs > 0)
                QThread::msleep(failedAttemptDelayMs);
            ui::MsgBox::show(QStringLiteral("Invalid Password."), vbCritical, QStringLiteral("Access Denied!"));
            txtPassword->setFocus(); // the typed text stays as it was
            return;
        }
        // The user logged in so far is logged out before the new row is read.
        ResetSession(SessionScope::User);
        const QString name = strUserName->text();
        // Asked of the database itself, since the rows behind the name list were read earlier and
        // may be out of date.
        if (m_config->CmnConection().scalar(QStringLiteral("SELECT COUNT(*) FROM Users")).toInt() == 0) {
            ui::MsgBox::show(QStringLiteral("No users found."));
            Startup::requestProgramEnd(1);
            return;
        }
        // The user's own row, found by a bound value.
        auto rst = std::make_unique<db::Recordset>();
        m_config->OpenConnection();
        rst->open(QStringLiteral("SELECT * FROM Users WHERE strUserName = ?"), &m_config->CmnConection(), 1, 3, 1, { name });
        // The name has passed CheckPassword, so an empty result points to a row removed since the
        // list was read.
        if (rst->recordCount() == 0) {
            ui::MsgBox::show(QStringLiteral("Invalid User Name."), vbCritical, QStringLiteral("Access Denied!"));
            return;
        }
        strCurrentUser = name;
        rst->moveFirst();
        // The typed password is at hand during a good login, which makes this the moment to store
        // it in the current form. The update comes before the row is handed over, so
        // rstCurrentUser carries the new value.
        if (rehash) {
            // A plain value, or a hash of an older, lower work factor.
            rst->setValue(QStringLiteral("strPassword"), PasswordHash::hash(txtPassword->text()));
            rst->update();
        }
        // Ownership passes to the shared variable; rst is null from here on and must not be used
        // again.
        rstCurrentUser = std::move(rst);
        // A caller other than the main window, or none at all, means start-up: the company is
        // chosen next. Otherwise the main window returns with the new name in its menu.
        if (strCallForm.compare(QLatin1String("mdiMain"), Qt::CaseInsensitive) != 0) {
            PrepareCompanySelection();
            auto *companies = ui::FormRegistry::instance<frmCreateSelectCompany>();
            companies->show();
            companies->activateWindow();
        } else if (QWidget *main = ui::FormRegistry::find(QStringLiteral("mdiMain"))) {
            main->show();
            if (auto *item = main->findChild<QAction *>(QStringLiteral("mnuCurrentUser")))
                item->setText(QStringLiteral("<<<  Current User: ") + CurrentUserRowName() + QStringLiteral(" >>>"));
            QMetaObject::invokeMethod(main, "MDIForm_Resize");
        }
        // Cleared before closing, so that the value cannot decide the route of a later login.
        strCallForm.clear();
        unloadSelf();
    } catch (const ProgramEnd &) {
    } catch (const std::exception &) {
        ShowErrorMessage();
    }
}

// Cancel has three outcomes. Without a main window the program ends; when the main window asked
// for the login, this form closes and the main window returns; otherwise the company selection is
// opened.
void frmLogin::cmdCancel_Click()
{
    QWidget *main = ui::FormRegistry::find(QStringLiteral("mdiMain"));
    if (!main) {
        Startup::requestProgramEnd(0);
        unloadSelf();
        return;
    }
    if (strCallForm.compare(QLatin1String("mdiMain"), Qt::CaseInsensitive) == 0) {
        unloadSelf();
        main->show();
        return;
    }
    PrepareCompanySelection();
    ui::FormRegistry::instance<frmCreateSelectCompany>()->show();
}

// The flag has to be set before close(), because closeEvent runs within that call and would
// otherwise request the end of the program.
void frmLogin::unloadSelf()
{
    m_unloading = true;
    close();
}

void frmLogin::keyPressEvent(QKeyEvent *event)
{
    // Enter is the one key the form takes for itself: Esc is no Cancel here.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter moves on as Tab from every control, the two buttons included (Space presses them).
        focusNextChild();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmLogin::closeEvent(QCloseEvent *event)
{
    // Closing the window by its close box ends the program, also during a change of user.
    if (!m_unloading)
        Startup::requestProgramEnd(0);
    // Accepted in both cases: the flag decides about ending the program, not about closing the
    // window.
    event->accept();
}
