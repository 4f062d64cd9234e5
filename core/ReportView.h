#pragma once
// The report view: a child window that shows one catalog query for a period (and, in some
// views, for one name from a list) in a grid with a separator row and a total row, with a
// floating filter, find and range-totals panel, bookmarks, an optional column chooser,
// drill-down from a row, and printing through the common report or as text pages.
// A concrete view is a ReportViewConfig plus the few methods it overrides; later view
// families (their own filter dialog, print width, row marking) override the virtual steps.

#include <QList>
#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>

class FlexGrid;
class Nedo;
class Pikro;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class clsZarelsReporting;

struct ReportViewConfig {
    enum class DrillDown { None, EntryForm, ReportView };
    enum class ColumnChooser { None, VariantA, VariantB };
    struct SumColumn {
        int column = 0;
        QString format; // "0", "#0", "#0.00"
    };
    struct RangeTotal {
        int column = 0;
        QString box; // objectName of the total box
        QString caption;
    };

    QString title; // built-in title and the caption before the first load
    QString loadedTitle; // the title as the loaded caption uses it (empty: title)
    QString query; // catalog query read as "SELECT * FROM <query>"
    // Optional name list: its objectName (also the first query parameter), label and message.
    QString nameList;
    QString nameListLabel;
    QString nameListMissing; // "Enter Pather"
    QString nameListSql;
    QString nameCaptionSeparator; // between the title and the name in the caption
    QString formatString;
    QList<double> widthFactors; // share of the grid width per column; 0 hides
    QList<SumColumn> sumColumns;
    QList<RangeTotal> rangeTotals;
    DrillDown drillDown = DrillDown::None;
    QString drillTarget; // form name of the entry form or report view
    int drillKeyColumn = 1;
    ColumnChooser columnChooser = ColumnChooser::None;
    // Design sizes of the dialog bodies (twips): filter, find, totals.
    QSize filterSize { 3750, 2280 };
    QSize findSize { 3915, 2340 };
    QSize totalsSize { 2505, 2130 };
};

class ReportView : public QWidget {
    Q_OBJECT
public:
    using FormShower = std::function<void(QWidget*)>;

    explicit ReportView(const ReportViewConfig& config, const QString& formName, QWidget* parent = nullptr);
    ~ReportView() override;

    const ReportViewConfig& config() const { return m_config; }

    // How drill-down shows the window it opens (the main window puts it in its work area).
    static void setFormShower(FormShower shower);
    static void showForm(QWidget* form);

    // Driving from other windows: set the filter boxes, then call cmdOK_Click.
    void setFilter(const QString& startDate, const QString& endDate, const QString& name = {});
    void cmdOK_Click();
    void Form_Activate();
    void PrintPreviewToDos(bool Preview, int Output);
    void ChoosePrintMode(bool Preview);

    QString strReportTitle;

    // The controls, named as on screen.
    QPushButton *cmdFilter = nullptr, *cmdFind = nullptr, *cmdClearBookmarks = nullptr, *cmdColumns = nullptr,
                *cmdAutoFit = nullptr, *cmdPrint = nullptr, *cmdPreview = nullptr, *cmdReturn = nullptr;
    QCheckBox *chkOrientation = nullptr, *chkAutoRefresh = nullptr;
    FlexGrid* fGrid = nullptr;
    QLabel* sBar = nullptr;
    QFrame *frameFilter = nullptr, *frameFind = nullptr, *frameTotals = nullptr, *frameCols = nullptr;
    Nedo *datStartDate = nullptr, *datEndDate = nullptr;
    Pikro* strNameList = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
    QComboBox* lstFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QCheckBox* chkFindWholeWord = nullptr;
    QPushButton *cmdFindFirst = nullptr, *cmdFindNext = nullptr, *cmdCancelFind = nullptr;
    QLabel* lblOK = nullptr;
    QList<QLineEdit*> totalBoxes;
    QListWidget* lstCols = nullptr;
    QLineEdit* txtReportCaption = nullptr;
    QPushButton *cmdColOK = nullptr, *cmdColCancle = nullptr;

    // State that tests and drivers look at.
    int lngSeenTransactionNo = -1;
    bool blnEnterCellOn = true;
    bool blnHighlightRow = true;
    int lngKeptRow = 0;
    bool blnCtrlDown = false;
    int lngRangeStartRow = 0;
    int lngRangeEndRow = 0;
    QString strColSetting;

    // Handlers reachable from outside (keys, tests, other views).
    void cmdFilter_Click();
    void cmdCancel_Click();
    void cmdFind_Click();
    void cmdFindFirst_Click();
    void cmdFindNext_Click();
    void cmdClearBookmarks_Click();
    void cmdColumns_Click();
    void cmdColOK_Click();
    void cmdColCancle_Click();
    void cmdAutoFit_Click();
    void lblOK_Click();
    void fGrid_DblClick();

protected:
    // Steps a view family may replace.
    virtual bool ValidateFilter();
    virtual void FillReportGrid();
    virtual void FormatReportGrid();
    virtual void FillFilterList();
    virtual QString captionTitle() const;
    virtual void applyColumnWidths();

    void ResetCellColours();
    void ApplyColumnSetting();
    void applyColumnChoice(bool byUser);
    void PrintGridToCommonReport(bool Preview);
    void WriteReportHeaderLine(clsZarelsReporting& rpt);
    QString settingKey(const QString& prefix) const { return prefix + objectName(); }
    bool hasNameList() const { return strNameList != nullptr; }
    QWidget* firstFilterBox() const;

    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void buildFilterFrame();
    void buildFindFrame();
    void buildTotalsFrame();
    void buildColsFrame();
    void Form_Load();
    void Form_Resize();
    void autoRefreshCheck();
    bool ValidateFind();
    void fGrid_EnterCell();
    void fGrid_KeyPress(int& keyAscii);
    void fGrid_MouseDown(int button, int shift);
    void fGrid_MouseUp();
    void fGrid_MouseMove();
    void fGrid_DragDrop();
    void ShowRangeTotals();
    void centreFrame(QWidget* frame);
    bool runGuarded(const std::function<void()>& step);

    ReportViewConfig m_config;
    QList<QLabel*> m_lblDialogFilter, m_lblDialogFind, m_lblTotals;
    int m_hintCounter = 0;
    QSet<int> m_paintedRows; // rows holding colours other than the window's
};
