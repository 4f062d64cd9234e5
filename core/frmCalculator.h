#pragma once
// The tape calculator kept open beside the office work: each grid row holds an operator and a
// number; Enter or Calculate evaluates the tape as running expressions, writes each result
// into its "=" row, copies the last result to the clipboard and shows the grand total of the
// result rows. A screen can be saved and restored; place, size and the rounding choice are
// remembered in the program folder.

#include "platform/script/ScriptEvaluator.h"

#include <QWidget>

class FlexGrid;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;

class frmCalculator : public QWidget
{
    Q_OBJECT
public:
    explicit frmCalculator(QWidget *parent = nullptr);

    // The two files of the calculator, in the program folder.
    static QString ScreenFilePath();
    static QString SettingsFilePath();

    FlexGrid *fGrid = nullptr;
    ScriptEvaluator Script;
    QStatusBar *StatusBar1 = nullptr;
    QLabel *StatusPanel = nullptr;
    QFrame *frameButtons = nullptr;
    QPushButton *cmdCalculate = nullptr;
    QPushButton *cmdClearScreen = nullptr;
    QPushButton *cmdSaveCalculations = nullptr;
    QPushButton *cmdRestore = nullptr;
    QPushButton *cmdClose = nullptr;
    QCheckBox *chkRoundTo = nullptr;
    QLineEdit *txtRoundTo = nullptr;
    QLabel *Label1 = nullptr;
    QLineEdit *txtGrandTotal = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtLastResult = nullptr;

    void EvaluateCalculatorRows();
    void MarkResultCell(bool result);
    void ShowStatusHint(const QString &text);
    void SaveCalculatorSettings();

    // The help text of the right mouse button.
    static QString HelpText();

public slots:
    void cmdCalculate_Click();
    void cmdClearScreen_Click();
    void cmdSaveCalculations_Click();
    void cmdRestore_Click();
    void cmdClose_Click();
    void chkRoundTo_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_panelWidth = 0; // pixels
    void buildUi();
    void Form_Load();
    void Form_Resize();
    QList<QWidget*> panelControls() const;
    void layOutPanel();
    void fGrid_KeyDown(int &KeyCode, int Shift);
    void fGrid_KeyPress(int &KeyAscii);
    void fGrid_LeaveCell();
    void fGrid_RowColChange();
    void fGrid_DblClick();
    void fGrid_MouseDown(int Button, int Shift, float X, float Y);

    int lastRow() const;
    QString number(int row) const;
    QString op(int row) const;
    void appendEmptyRowAndShow();
    QString resultPattern() const;
    int widthTwips() const;

    quint32 m_normalBack = 0;
    quint32 m_normalFore = 0;
};
