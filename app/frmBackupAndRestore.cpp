/*
 * Drives the dialog that copies the data folder to a dated backup or puts such a backup back,
 * leaving the file work to the backup functions. OK picks RunBackup or RunRestore by the action
 * list; both hand the copy a callback from startProgress, which moves the bar, lets window events
 * through and reports whether the user cancelled. The running and cancelRequested flags tie that
 * callback to the Close button and Esc. Failures arrive as backup::Failure exceptions and are
 * turned into messages here. When the dialog is the sole visible window, finishing or closing it
 * also ends the program.
 */
#include "app/frmBackupAndRestore.h"

#include "app/BackupRestore.h"
#include "app/CommandRegistry.h"
#include "app/Startup.h"
#include "core/InstallationSettings.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

namespace {

// Shared by all instances of the dialog. While it is null, and so invalid, today() follows the
// system clock.
QDate fixedToday;

QDate today() { return fixedToday.isValid() ? fixedToday : QDate::currentDate(); }

// cleanPath drops a trailing slash, so the backup functions get the same form of path whether or
// not strApplicationPath ends in one.
QString dataFolder() { return QDir::cleanPath(strApplicationPath); }

// Asks the application to end; the event loop finishes the work in hand first.
void endProgram()
{
    // ProgramEnd is swallowed here because callers run inside Qt slots, and an exception must not
    // travel through Qt's event dispatch. Control therefore returns to the caller, whose remaining
    // lines still run.
    try {
        EndProgram(0);
    } catch (const ProgramEnd&) {
    }
}

void showFailure(const backup::Failure& f)
{
    // A nonzero failure number becomes the title of the box; zero means there is only a text, so a
    // general title is used.
    ui::MsgBox::show(f.text, vbCritical, f.number ? QString::number(f.number) : QStringLiteral("Error!"));
}

// What was found of an operation cut short and settled first.
void showSettled(const QList<backup::Settled>& settled)
{
    QStringList said;
    for (const backup::Settled& s : settled)
        said << s.text;
    // Several findings share one box, separated by blank lines; with nothing settled no box
    // appears.
    if (!said.isEmpty())
        ui::MsgBox::show(said.join(QStringLiteral("\n\n")), vbInformation, QStringLiteral("Information!"));
}

QString damagedList(const QStringList& damaged)
{
    QStringList shown;
    for (const QString& name : damaged)
        shown << QDir::toNativeSeparators(name);
    return shown.join(QLatin1Char('\n'));
}
}

// Passing an invalid date returns the dialog to the system clock. The date decides which dated
// folder RunBackup names.
void frmBackupAndRestore::setToday(const QDate& day) { fixedToday = day; }

frmBackupAndRestore::frmBackupAndRestore(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmBackupAndRestore"));
    setWindowTitle(QStringLiteral("Backup & Restore"));
    buildUi();
    Form_Load();
}

void frmBackupAndRestore::buildUi()
{
    auto* v = new QVBoxLayout(this);
    auto* options = new QGroupBox(QStringLiteral("Options"), this);
    auto* g = new QGridLayout(options);
    lstActions = new QComboBox(options);
    lstActions->setObjectName(QStringLiteral("lstActions"));
    lstActions->addItems({ QStringLiteral("Backup"), QStringLiteral("Restore") });
    lblBkupFldrNm = new QLabel(options);
    lblBkupFldrNm->setObjectName(QStringLiteral("lblBkupFldrNm"));
    g->addWidget(new QLabel(QStringLiteral("Action"), options), 0, 0);
    g->addWidget(lstActions, 0, 1);
    g->addWidget(lblBkupFldrNm, 1, 0, 1, 3);
    txtSaveIn = new QLineEdit(options);
    txtSaveIn->setObjectName(QStringLiteral("txtSaveIn"));
    cmdBrowse = new QPushButton(QStringLiteral("Browse..."), options);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setAutoDefault(false);
    g->addWidget(new QLabel(QStringLiteral("Bakcup Folder"), options), 2, 0);
    g->addWidget(txtSaveIn, 2, 1);
    g->addWidget(cmdBrowse, 2, 2);
    g->setColumnStretch(1, 1);
    v->addWidget(options);

    framePBar = new QFrame(this);
    framePBar->setObjectName(QStringLiteral("framePBar"));
    auto* p = new QHBoxLayout(framePBar);
    p->addWidget(new QLabel(QStringLiteral("Progress"), framePBar));
    PBar = new QProgressBar(framePBar);
    PBar->setObjectName(QStringLiteral("PBar"));
    p->addWidget(PBar, 1);
    framePBar->setVisible(false);
    v->addWidget(framePBar);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter means OK. Browse and Close give up autoDefault, otherwise either would take over Enter
    // on receiving the focus.
    cmdOK->setDefault(true);
    cmdClose = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdClose);
    v->addLayout(buttons);
    resize(520, 200);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmBackupAndRestore::cmdBrowse_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmBackupAndRestore::cmdOK_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmBackupAndRestore::cmdClose_Click);
    // Esc and the title bar's close button reach reject(), not the Close button. This connection
    // sends them through cmdClose_Click too, so that the program also ends when this was its last
    // window.
    connect(this, &QDialog::rejected, this, &frmBackupAndRestore::cmdClose_Click);
}

void frmBackupAndRestore::setBackupFolderName(const QString& name)
{
    // The name and its label change together here. The name is the folder created under the chosen
    // one by a backup, the part Browse strips from a choice, and an argument of the restore.
    BackupFolderName = name;
    lblBkupFldrNm->setText(QStringLiteral("Backup Folder Name: ") + BackupFolderName);
}

QString frmBackupAndRestore::DefBackPathFile() const
{
    QString path = strApplicationPath;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + QStringLiteral("DefBackPath.001");
}

QString frmBackupAndRestore::defaultFolderName()
{
    // A product name of "My App" gives "~MyApp~".
    return QLatin1Char('~') + Startup::productName().remove(QLatin1Char(' ')) + QLatin1Char('~');
}

void frmBackupAndRestore::Form_Load()
{
    ScaleFormToScreen(2, this);
    // Both callers name the root; a caller that forgets gets the usual name.
    setBackupFolderName(defaultFolderName());
    txtSaveIn->setText(backup::LoadDefaultBackupFolder(DefBackPathFile()));
    lstActions->setCurrentIndex(0);
    // With the cursor at the end, a path too long for the box shows its last folders.
    txtSaveIn->setCursorPosition(txtSaveIn->text().size());
}

void frmBackupAndRestore::saveDefaultFolder()
{
    // A folder that cannot be remembered is reported and nothing more: the backup or choice made
    // before it stands.
    try {
        backup::SaveDefaultBackupFolder(DefBackPathFile(), txtSaveIn->text());
    } catch (const backup::Failure& f) {
        showFailure(f);
    }
}

void frmBackupAndRestore::cmdBrowse_Click()
{
    QString start = txtSaveIn->text();
    // A remembered folder may be gone, for example on a drive no longer attached; the picker then
    // opens without a starting folder.
    if (!QFileInfo(start).isDir())
        start.clear();
    QString chosen = ui::FileDialogs::folder(QStringLiteral("Select Backup Folder"), start);
    if (chosen.isEmpty())
        return;
    chosen = QDir::cleanPath(chosen);
    // Choosing the backup root itself selects the folder that holds it: a folder whose name ends
    // in the root's name loses every occurrence of it.
    if (!BackupFolderName.isEmpty() && chosen.endsWith(BackupFolderName, Qt::CaseInsensitive))
        chosen = QDir::cleanPath(chosen.remove(BackupFolderName, Qt::CaseInsensitive));
    // With the root named "~MyApp~", choosing "D:/Save/~MyApp~" has become "D:/Save" and now ends
    // as "D:/Save/". A drive root such as "D:/" keeps its slash through cleanPath, hence the test.
    if (!chosen.endsWith(QLatin1Char('/')))
        chosen += QLatin1Char('/');
    // Tested after the root's name was cut out, since the shortened path is no longer the one the
    // picker returned and need not exist.
    if (!QFileInfo(chosen).isDir()) {
        ui::MsgBox::show(QStringLiteral("Invalid Folder"), vbOKOnly, QStringLiteral("Error!"));
        chosen.clear();
    }
    txtSaveIn->setText(chosen);
    saveDefaultFolder();
}

// While a copy runs only Close stays, as Cancel.
void frmBackupAndRestore::setRunning(bool on)
{
    // reject() and cmdClose_Click read this flag to decide between cancelling and closing.
    // Disabling OK matters because the progress callback processes events: a second click could
    // otherwise start another copy inside the first.
    running = on;
    for (QWidget* w : { static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdBrowse),
             static_cast<QWidget*>(lstActions), static_cast<QWidget*>(txtSaveIn) })
        w->setEnabled(!on);
    cmdClose->setText(on ? QStringLiteral("&Cancel") : QStringLiteral("&Close"));
}

backup::Progress frmBackupAndRestore::startProgress()
{
    // The flag of an earlier cancelled run must be cleared before the new copy first calls back,
    // or it would stop at once. The returned function captures this, so the dialog has to outlive
    // the operation.
    setRunning(true);
    cancelRequested = false;
    framePBar->setVisible(true);
    framePBar->raise();
    PBar->setValue(0);
    // The window stays responsive while the copy runs; Close (or Esc) cancels it.
    return [this](int done, int total) {
        // A QProgressBar whose range is 0 to 0 shows an endless busy animation, so the maximum is
        // at least 1. The value is held within it: 12 done of 10 shows 10, and 0 of 0 shows 0 of
        // 1.
        PBar->setMaximum(std::max(total, 1));
        PBar->setValue(std::min(done, std::max(total, 1)));
        // A click on Cancel is delivered during this call, so the line after it already returns
        // false for the same step.
        QApplication::processEvents();
        return !cancelRequested;
    };
}

void frmBackupAndRestore::endProgress()
{
    // Harmless to call twice, which RunBackup does after a failure.
    setRunning(false);
    framePBar->setVisible(false);
}

void frmBackupAndRestore::reject()
{
    // During a copy the dialog must stay, because the copy is still running on its stack and calls
    // back into it. The request is only noted, and the next progress step passes it on.
    if (running) {
        cancelRequested = true;
        return;
    }
    QDialog::reject();
}

void frmBackupAndRestore::closeConnections()
{
    // The recordset is let go before the connection is closed.
    rstDefs.reset();
    if (objADO.exists())
        objADO->CloseConnection();
}

bool frmBackupAndRestore::onlyWindow() const
{
    // Hidden top-level widgets do not count, and the dialog leaves itself out, so the answer is
    // the same before and after it is hidden.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && w->isVisible())
            return false;
    return true;
}

void frmBackupAndRestore::cmdOK_Click()
{
    if (txtSaveIn->text().trimmed().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Enter Backup Folder."), vbCritical, QStringLiteral("Error!"));
        return;
    }
    // Taken before the run, since message boxes and processed events can change which windows are
    // visible by the time it ends.
    const bool wasOnly = onlyWindow();
    if (lstActions->currentIndex() == 1)
        RunRestore();
    else
        RunBackup();
    QApplication::processEvents();
    // Applies whatever the run returned: with no other window there is nothing to go back to.
    if (wasOnly)
        endProgram();
}

bool frmBackupAndRestore::RunBackup()
{
    ui::MousePointer::Busy busy;
    const QString chosen = txtSaveIn->text().trimmed();
    // A choice of "D:/Save/" and a root named "~MyApp~" give "D:/Save/~MyApp~"; the dated folder
    // lies inside that.
    const QString root = QDir::cleanPath(chosen) + QLatin1Char('/') + BackupFolderName;
    // The online copy reads beside the open connections: the windows open meanwhile keep theirs.
    bool ok = true;
    backup::Outcome outcome;
    try {
        outcome = backup::BackupDataFolder(
            dataFolder(), root, BackupFolderName, today(), InstallationSettings::databasePassword(), startProgress());
    } catch (const backup::Failure& f) {
        ok = false;
        // Ends the running state before any message is shown, so that the buttons have their
        // normal meaning again while the box is open. A cancelled backup falls through the cases
        // below without a message.
        endProgress();
        const QString dated = root + QLatin1Char('/') + backup::DatedFolderName(today());
        if (f.number == backup::DiskFull)
            ui::MsgBox::show(
                QStringLiteral("You can not backup data directly on CD. First backup on hard disk and then "
                               "click on Write CD button or use your CD writing software to write CD"),
                vbOKOnly, QStringLiteral("Error!"));
        else if (f.number == backup::PermissionDenied)
            ui::MsgBox::show(QStringLiteral("Some files in '") + QDir::toNativeSeparators(dated)
                    + QStringLiteral("' has 'Read Only' attribute set. Unset 'Read Only' attribute of all files before "
                                     "overwriting existing backup."),
                vbOKOnly, QStringLiteral("Error!"));
        else if (f.number == 0)
            ui::MsgBox::show(f.text, vbOKOnly, QStringLiteral("Error!"));
        else if (f.number != backup::Cancelled)
            showFailure(f);
    }
    endProgress();
    if (ok)
        showSettled(outcome.settled);
    if (ok && !outcome.damaged.isEmpty())
        ui::MsgBox::show(QStringLiteral("The backup is complete, but these databases are damaged (or not under the "
                                        "present database key) and were copied as they are:\n")
                + damagedList(outcome.damaged)
                + QStringLiteral("\n\nKeep an earlier backup of them until they are repaired."),
            vbExclamation, QStringLiteral("Warning!"));
    // The folder is remembered after a failed or cancelled backup as well.
    saveDefaultFolder();
    return ok;
}

bool frmBackupAndRestore::RunRestore()
{
    // The rights are checked before the path is even looked at, so a user who is not an
    // administrator changes nothing.
    const UserRights rights = UserRights::current();
    if (!rights.Admin) {
        ui::MsgBox::show(rights.UserName + QStringLiteral(" is not authorized to use this option."), vbInformation,
            QStringLiteral("Information!"));
        return false;
    }
    QString chosen = QDir::cleanPath(txtSaveIn->text().trimmed());
    if (txtSaveIn->text().trimmed().isEmpty()) {
        ui::MsgBox::show(QStringLiteral("Enter Backup Folder."), vbCritical, QStringLiteral("Error!"));
        return false;
    }
    const QString shown = QDir::toNativeSeparators(chosen);
    // The dated folder itself has to be chosen, not the root above it: its name without the tildes
    // must read as a date.
    const QString dateText = QFileInfo(chosen).fileName().remove(QLatin1Char('~'));
    if (!vb::isDate(dateText)) {
        ui::MsgBox::show(QStringLiteral("No backedup data found in ") + shown, vbOKOnly, QString());
        return false;
    }
    // A backup of the day cut short at its last rename has no dated folder until it is settled.
    try {
        // Works on the parent folder and must come before the search for company files, which
        // would find nothing in a folder not yet renamed. A failure here is shown but does not
        // stop the restore; the search below decides.
        showSettled(backup::SettleBackups(QFileInfo(chosen).absolutePath()));
    } catch (const backup::Failure& f) {
        showFailure(f);
    }
    // A folder that does not exist lists no entries and so ends in the same message as one without
    // a ".cmp" entry.
    bool hasCompany = false;
    for (const QFileInfo& f : QDir(chosen).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
        hasCompany = hasCompany || f.fileName().endsWith(QLatin1String(".cmp"), Qt::CaseInsensitive);
    if (!hasCompany) {
        ui::MsgBox::show(QStringLiteral("No data found in ") + shown, vbOKOnly, QStringLiteral("Information!"));
        return false;
    }
    // The backup's key is settled before any connection is closed, so a user who gives up at the
    // question goes on working with the present data.
    const QString key = InstallationSettings::databasePassword();
    QString backupKey = key;
    if (!backup::KeyOpensBackup(chosen, key)) {
        // A backup made before the database key was changed (or one in clear) opens only with its own key.
        backupKey.clear();
        bool opens = backup::KeyOpensBackup(chosen, backupKey);
        while (!opens) {
            backupKey = ui::InputBox::ask(
                QStringLiteral("The backup in %1 was made under another database key.\nType the database key of the "
                               "backup (its databases are kept under the present key after the restore):")
                    .arg(shown),
                QStringLiteral("Restore"), {}, true);
            // Cancelling the box or leaving it blank is the way out of the loop; a wrong key asks
            // again.
            if (backupKey.isEmpty())
                return false;
            opens = backup::KeyOpensBackup(chosen, backupKey);
            if (!opens)
                ui::MsgBox::show(
                    QStringLiteral("This key does not open the backup."), vbExclamation, QStringLiteral("Error!"));
        }
    }

    // Every other Tejora on the data folder holds it while it runs: the restore waits for none
    // of them, and changes nothing while one is there.
    if (const QString refusal = backup::RestoreRefusal(dataFolder()); !refusal.isEmpty()) {
        ui::MsgBox::show(QStringLiteral("The data could not be restored; nothing was changed.\n") + refusal,
            vbCritical, QStringLiteral("Error!"));
        return false;
    }
    // Held in an optional so that the busy pointer can be dropped before each message box instead
    // of lasting until the method returns.
    std::optional<ui::MousePointer::Busy> busy;
    busy.emplace();
    // The program's own connections go first, so that a database still found held is in use by
    // someone else.
    closeConnections();
    const QString held = backup::HeldDatabase(dataFolder(), key);
    if (!held.isEmpty()) {
        busy.reset();
        ui::MsgBox::show(QStringLiteral("Another user is working in ") + QDir::toNativeSeparators(held)
                + QStringLiteral(".\nData can be restored only while nobody else uses it."),
            vbExclamation, QStringLiteral("Error!"));
        return false;
    }
    backup::Outcome outcome;
    try {
        // Two keys are passed: key belongs to the data folder as it is now, backupKey to the
        // backup. They are equal when the backup opened under the present key.
        outcome = backup::RestoreDataFolder(dataFolder(), chosen, BackupFolderName, key, backupKey, startProgress());
    } catch (const backup::Failure& f) {
        endProgress();
        busy.reset();
        if (f.number == backup::Cancelled)
            ui::MsgBox::show(QStringLiteral("The restore was cancelled; nothing was changed."), vbInformation,
                QStringLiteral("Information!"));
        else
            ui::MsgBox::show(QStringLiteral("The data could not be restored; nothing was changed.\n") + f.text,
                vbCritical, QStringLiteral("Error!"));
        return false;
    }
    endProgress();
    busy.reset();
    // What is in memory belongs to the replaced data: the program ends.
    QString done
        = QStringLiteral("Data restored successfully. ") + Startup::productName() + QStringLiteral(" will now close.");
    if (!outcome.damaged.isEmpty())
        done += QStringLiteral("\n\nThese databases of the data folder were damaged (or not under the present "
                               "database key) before the restore and are kept as they were:\n")
            + damagedList(outcome.damaged);
    for (const backup::Settled& s : std::as_const(outcome.settled))
        done += QStringLiteral("\n\n") + s.text;
    ui::MsgBox::show(done, outcome.damaged.isEmpty() ? vbInformation : vbExclamation, QStringLiteral("Information!"));
    // Called after the message has been read. endProgram returns, so the method still reports
    // success to cmdOK_Click.
    endProgram();
    return true;
}

void frmBackupAndRestore::cmdClose_Click()
{
    if (running) {
        cancelRequested = true;
        return;
    }
    const bool wasOnly = onlyWindow();
    // Hiding first matters: closing a visible QDialog calls reject(), which would emit rejected
    // and enter this slot again. Once hidden, close() is simply accepted.
    hide();
    close();
    if (wasOnly)
        endProgram();
}
