#pragma once
// The shared list window of the master and voucher entry forms: a top-level window listing the
// rows of the caller's SELECT with serial numbers and captions made from the field names, with
// find and bookmarks, a column chooser kept per list, Auto Fit, column dragging, Auto Refresh
// after commits, printing (Windows mode or a text page) and a double click or Enter that opens
// the calling form at the row's key.
//
//     auto *list = ui::FormRegistry::instance<frmViewLists>();
//     list->ReportTitle = QStringLiteral("List Of Cities");
//     list->SQLQuery = QStringLiteral("SELECT '' AS strSrNo, strCity, numDistance FROM City ORDER BY strCity");
//     list->FormName = QStringLiteral("frmAddCity");   // registered in ui::FormRegistry, a KeyFieldHost
//     list->FormWindow = this;                          // the calling window; FormName serves once it is gone
//     list->Show();
//     list->SetFocus();
//
// The SELECT is the program's own text; nothing the user types in this window reaches SQL.

#include "core/ExportTarget.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class FlexGrid;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStatusBar;
class clsZarelsReporting;

class frmViewLists : public QWidget, public GridExportSource {
    Q_OBJECT
public:
    explicit frmViewLists(QWidget* parent = nullptr);
    ~frmViewLists() override;

    // Set by the caller before Show().
    QString ReportTitle;
    QString SQLQuery;
    QString FormName;
    // The calling window itself: a form with further windows (the ledger master) is reached
    // by name only at its first one. While it stays loaded a double click goes to it.
    QPointer<QWidget> FormWindow;
    QString FormatString;

    // Loads the window on first use, shows it and activates it (the first activation loads the list).
    void Show();
    void SetFocus();

    // Text-mode print of what the grid shows: Preview true previews, false prints; Output is
    // the output setting of the text writer (0 or 1).
    void PrintPreviewToDos(bool Preview, int Output);

    FlexGrid* exportGrid() override { return fGrid; }
    QString exportCaption() const override { return ReportTitle; }

    // Controls, named as their objectName.
    FlexGrid* fGrid = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdClearBookmarks = nullptr;
    QPushButton* cmdColumns = nullptr;
    QPushButton* cmdAutoFit = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdReturn = nullptr;
    QCheckBox* chkOrientation = nullptr;
    QCheckBox* chkAutoRefresh = nullptr;
    QFrame* frameFind = nullptr;
    QList<QLabel*> lblDialogFind;
    QList<QLabel*> Label1;
    QComboBox* lstFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QCheckBox* chkFindWholeWord = nullptr;
    QPushButton* cmdFindFirst = nullptr;
    QPushButton* cmdFindNext = nullptr;
    QPushButton* cmdCancelFind = nullptr;
    QFrame* frameCols = nullptr;
    QListWidget* lstCols = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtReportCaption = nullptr;
    QPushButton* cmdColOK = nullptr;
    QPushButton* cmdColCancle = nullptr;
    QStatusBar* sBar = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildUi();
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_Unload();

    void LoadMasterList();
    // MakeCaptions false keeps the captions and alignments and applies the widths only.
    void FormatReportGrid(bool MakeCaptions);
    void ResetCellColours();
    bool ValidateFind();
    void ApplyColumnSetting();
    QString MakeCaptionsFromFieldNames();
    void ChoosePrintMode(bool Preview);
    void PrintGridToCommonReport(bool Preview);
    void WriteReportHeaderLine(clsZarelsReporting& objReport);
    void findInGrid(long find);

    void cmdFind_Click();
    void cmdClearBookmarks_Click();
    void cmdColumns_Click();
    void cmdAutoFit_Click();
    void cmdFindFirst_Click();
    void cmdFindNext_Click();
    void cmdColOK_Click(bool confirmedByUser);
    void cmdColCancle_Click();
    void chkOrientation_Click();
    void chkAutoRefresh_Click();
    void fGrid_EnterCell();
    void fGrid_DblClick();
    void fGrid_KeyPress(int& KeyAscii);
    void fGrid_MouseDown(int Button, int Shift, float X, float Y);
    void fGrid_MouseUp(int Button, int Shift, float X, float Y);

    bool m_loaded = false;
    QString m_listedTitle; // the list the grid holds
    QString m_listedQuery;
    int lngSavedRow = 0;
    int lngLastTransactionNo = -1;
    QString strColSetting;
    bool blnCellEntryFree = true;
    bool blnRowHighlight = true;
};

// Caption of a field name: the type prefix dropped, words spaced at capitals and digits,
// "_" removed ("numBrik_P_Rate" gives "Brik P Rate", "strVAT" gives "V A T").
QString FieldNameToCaption(const QString& Name, int PrefixLength, int SuffixLength);
