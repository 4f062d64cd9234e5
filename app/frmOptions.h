#pragma once
// "Options": the options of the open company, each a row of Defs. OK writes every key in one
// transaction and refreshes the option globals at once; "Browse" stores the logo path at once.

#include <QDialog>
#include <QList>

class Nedo;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTabBar;

class frmOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmOptions(QWidget* parent = nullptr);

    QTabBar* tbsOptions = nullptr;
    QList<QFrame*> picOptions;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    QLabel* lblDigFix = nullptr;
    Nedo* numDigonalLinesFix = nullptr;
    Nedo* numDigFixFontSize = nullptr;

    // General
    Nedo* nedoPrintCopies = nullptr;
    QCheckBox* chkAskForBackup = nullptr;
    Nedo* nedoAfter = nullptr;
    QComboBox* ddlOperatingSystem = nullptr;
    QCheckBox* chkUseChakka = nullptr;
    QCheckBox* chkKeepCustomMenuOpened = nullptr;
    QComboBox* cmbPathaiCalculationMethod = nullptr;
    Nedo* numCoalSetting_NoOfItems = nullptr;
    Nedo* numCoalSetting_CoalUsedInTons = nullptr;
    Nedo* numCoalSetting_AvgPerLine = nullptr;
    Nedo* numFinishedBriksLoadingRate = nullptr;
    QCheckBox* chkSpaceSensitiveSearch = nullptr;
    Nedo* nedonumBriks = nullptr;
    Nedo* nedonumTiles = nullptr;
    // Accounts
    QCheckBox* chkAutoFilterTaxInAcVoucher = nullptr;
    QCheckBox* chkPrintEmptyLinesInVATRprts = nullptr;
    QCheckBox* chkValidateVoucherTypes = nullptr;
    QCheckBox* chkWarnOnNegetiveBalances = nullptr;
    QCheckBox* chkDoNotCalculateClosingBalAuto = nullptr;
    QPushButton* cmdManageVoucherTypes = nullptr;
    QPushButton* cmdPostingSetup = nullptr;
    // Page Setup
    Nedo* prn_TopMargin = nullptr;
    Nedo* prn_BottomMargin = nullptr;
    Nedo* prn_LeftMargin = nullptr;
    Nedo* prn_RightMargin = nullptr;
    Nedo* prn_PaperLength = nullptr;
    Nedo* prn_PaperWidth = nullptr;
    Nedo* nedoBillTopMargin = nullptr;
    Nedo* nedoBillLeftMargin = nullptr;
    Nedo* nedoBillPageLength = nullptr;
    Nedo* nedoBillMinLines = nullptr;
    // Other Company Details
    Nedo* nedoPropName = nullptr;
    Nedo* nedoPANGrNo = nullptr;
    Nedo* nedoTaxCollectionAcNo = nullptr;
    QLineEdit* strCompanyLogoPath = nullptr;
    QPushButton* cmdBrowseLogo = nullptr;
    QPlainTextEdit* strTermCondition = nullptr;
    QPlainTextEdit* strTermCondition3 = nullptr;

    // "6:30 pm" → "06:30 PM"; "" for a text that is no time.
    static QString NormaliseTime(const QString& text);

public slots:
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdBrowseLogo_Click();
    void cmdManageVoucherTypes_Click();
    void cmdPostingSetup_Click();
    void chkAskForBackup_Click();
    void nedoAfter_LostFocus();
    void lblDigFix_DblClick();
    void tbsOptions_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void showForm(const QString& formName);
};
