#pragma once
// "Backup & Restore": copies the data folder into <chosen folder>/<BackupFolderName>/~d-m-yyyy~
// and, for an administrator, restores such a dated folder over the data folder (staged and
// swapped in whole; the program then closes). The last chosen folder is kept in
// DefBackPath.001 in the data folder.

#include "app/BackupRestore.h"

#include <QDialog>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class frmBackupAndRestore : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString BackupFolderName READ backupFolderName WRITE setBackupFolderName)
public:
    explicit frmBackupAndRestore(QWidget* parent = nullptr);

    QString backupFolderName() const { return BackupFolderName; }
    void setBackupFolderName(const QString& name);
    QString BackupFolderName;

    QComboBox* lstActions = nullptr;
    QLabel* lblBkupFldrNm = nullptr;
    QLineEdit* txtSaveIn = nullptr;
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdClose = nullptr;
    QFrame* framePBar = nullptr;
    QProgressBar* PBar = nullptr;

    QString DefBackPathFile() const;
    // "~Tejora~": the product name without blanks between tildes, as both callers set it.
    static QString defaultFolderName();
    // The date the dated folder is named by (today unless a test fixes it).
    static void setToday(const QDate& day);

public slots:
    void Form_Load();
    void cmdBrowse_Click();
    void cmdOK_Click();
    void cmdClose_Click();
    bool RunBackup();
    bool RunRestore();

protected:
    void reject() override; // while a copy runs, Esc cancels it

private:
    backup::Progress startProgress();
    void endProgress();
    void setRunning(bool on);
    bool running = false;
    bool cancelRequested = false;
    void buildUi();
    void closeConnections();
    void saveDefaultFolder();
    bool onlyWindow() const;
};
