#pragma once
// The company window: lists the companies of the data folder, opens one behind its password,
// changes its password or details, removes it from the list, or creates a new one with its
// folder, database and first financial year.

#include "app/CompanyIndex.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class Nedo;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

class frmCreateSelectCompany : public QWidget {
    Q_OBJECT
public:
    explicit frmCreateSelectCompany(QWidget *parent = nullptr);
    ~frmCreateSelectCompany() override;

    // Set by PrepareCompanySelection before the window is shown.
    QPointer<QWidget> CallForm;
    QStringList FilesRequired2CreateCmp;
    bool AddDatesToDatesTable = true;
    QString CallPublicProc_of_mdiMain;
    bool DEDsNotRequired = false;
    bool SetFinYearOnCreateNew = true;
    QString OrganizationName = QStringLiteral("Company");
    int Action = 3;

    // Controls.
    QFrame *frameSelectCompany = nullptr;
    QLabel *lblHeading = nullptr;
    QListWidget *listSelectCompany = nullptr;
    QLabel *lblFolderName = nullptr;
    QPushButton *cmdSelect = nullptr;
    QPushButton *cmdCreateNew = nullptr;
    QPushButton *cmdModifyDetails = nullptr;
    QPushButton *cmdRemoveCompany = nullptr;
    QPushButton *cmdExit = nullptr;
    QFrame *framePassword = nullptr;
    QFrame *FrameEnterPassword = nullptr;
    QFrame *FrameChangePassword = nullptr;
    QLineEdit *txtPass = nullptr;
    QLineEdit *txtOldPass = nullptr;
    QLineEdit *txtNewPass = nullptr;
    QLineEdit *txtConfimPass = nullptr;
    QPushButton *cmdEnterPasswordOK = nullptr;
    QPushButton *cmdEnterPasswordCancel = nullptr;
    QPushButton *cmdChange = nullptr;
    QPushButton *cmdChangePasswordOK = nullptr;
    QPushButton *cmdChangePasswordCancel = nullptr;
    QFrame *frameCompDetail = nullptr;
    QList<Nedo *> detailBoxes; // in tab order, named after the record's fields
    QPushButton *cmdBrowse = nullptr;
    QPushButton *cmdCompDeatailOK = nullptr;
    QPushButton *cmdCompDetailCancel = nullptr;
    QFrame *FramePBar = nullptr;
    QProgressBar *pBar = nullptr;
    QLabel *lblProgress = nullptr;

    Nedo *box(const QString &fieldName) const;
    void showPasswordSubFrame(QFrame* shown);
    void placeOnScreen();

    // The loading steps; throws vb::Error when the caller's settings are incomplete.
    void Form_Load();
    void FillCompanyList();
    // The company's password (case ignored); "Invalid Password" when refused. buffer gets its record.
    // Config.mdb alone says whether the company has a password: the index's marker is not asked.
    bool CheckCompanyPassword(qint32 number, const QString &typed, CompanyRecord *buffer = nullptr);
    // The salted hash goes to Config.mdb, the index keeps a marker; an empty password clears both.
    // A password with none of the letters and digits a company password holds is refused with a
    // message (false). All or nothing: on any failure the old password stays in force (throws).
    bool SetCompanyPassword(qint32 number, const QString &password);
    // The company of this number in the data folder, ready to use: true when created.
    bool CreateCompany();

public slots:
    void Form_Activate();
    void listSelectCompany_Click();
    void cmdSelect_Click();
    void cmdCreateNew_Click();
    void cmdModifyDetails_Click();
    void cmdRemoveCompany_Click();
    void cmdExit_Click();
    void cmdEnterPasswordOK_Click();
    void cmdChangePasswordOK_Click();
    void cmdCompDeatailOK_Click();
    void cmdCompDetailCancel_Click();
    void cmdBrowse_Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildUi();
    qint32 selectedNumber() const;
    void ShowCompanyDetails(qint32 number);
    bool ValidateCompanyDetails();
    void SaveCompanyDetails();
    void CarryOutAction();
    void ClearPasswordBoxes();
    void ClearCompanyDetails();
    void CloseCompanyWindow();
    void showPasswordFrame();
    void hidePasswordFrame();
    bool companyIsOpen() const;
    void setSelectCaption();
    bool SetUpFirstFinancialYear(const QString &folder);
    CompanyIndex index() const;

    CompanyRecord m_buffer;
    QString m_dataFolder;
    bool m_loaded = false;
    bool m_closing = false;
};
