#pragma once
// Turns a read-only FlexGrid into an editable table: each editable column gets an input
// control of the host (Nedo, Pikro, QLineEdit …) laid over the current cell on Enter or a
// double click; Enter in the control commits the text (AddText, duplicate rule, formulas,
// Change) and moves to the next editable cell, adding rows at the end when allowed.
//
// Events are signals with reference arguments: connect them directly. A host that handles
// the grid's or the controls' own key events connects its handlers before assigning Grid
// and binding the controls, so that its handlers run first.
#include "platform/grid/FlexGrid.h"
#include "platform/script/ScriptEvaluator.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class FlexGrid;
class QWidget;

// The question before incomplete rows are left out of a save: the rows by number (1 = first data
// row) and the heading of the first row's first empty cell.
QString IncompleteRowsQuestion(const QList<int>& rowNumbers, const QString& emptyHeading);

class clsGridInputs : public QObject {
    Q_OBJECT
public:
    enum { rdSingleCol = 0, rdColGroup = 1 };

    explicit clsGridInputs(QObject* parent = nullptr);
    ~clsGridInputs() override;

    // Public variables.
    bool AllowEmptyCells = false;
    bool AutoControl = true;
    bool IC_R_Visible = false;
    int RoundCalculatedCellsTo = 2;

    // 0 binds control to column Col_Index, any other value unbinds the column.
    void SetUnset_IC(int SetUnset, int Col_Index, QWidget* IC_ObjName, bool HideIC = true);

    int Row() const;
    void setRow(int r);
    QString Text() const;
    void setText(const QString& text);
    int TopRow() const;
    void setTopRow(int r);
    int Col() const;
    void setCol(int c);
    bool AutoRowAdd() const { return m_autoRowAdd; }
    void setAutoRowAdd(bool on) { m_autoRowAdd = on; }
    QString CalculateCell() const { return m_calculateCell; }
    void setCalculateCell(const QString& formulas) { m_calculateCell = formulas; }
    int AutoNumCol() const { return m_autoNumCol; }
    void setAutoNumCol(int col);
    bool UseHotKeys() const { return m_useHotKeys; }
    void setUseHotKeys(bool on) { m_useHotKeys = on; }
    bool Locked() const { return m_locked; }
    void setLocked(bool on) { m_locked = on; }
    bool UseTab() const { return m_useTab; }
    void setUseTab(bool on) { m_useTab = on; }
    FlexGrid* Grid() const { return m_grid; }
    void setGrid(FlexGrid* grid);

    // The editor that controls `grid`, if any.
    static clsGridInputs* of(const QWidget* grid);
    // The input control bound to column `col`, if any.
    QWidget* controlOf(int col) const;

    void Set_IC_OnCurCell();
    void HideControls();
    // The text of the open control goes into its cell as Enter would put it, without moving on,
    // and the control is hidden. False when the text was refused: the control stays open.
    bool CommitOpenControl();
    // CommitOpenControl for every unlocked grid editor whose grid lies in `window`: what a window's
    // OK or Save does first, whether it came by click or by key. False when a text was refused.
    static bool CommitOpenControls(const QWidget* window);
    void GotoNextCell();
    // Puts the current cell on (row, col), in view, with the focus, and opens its control when
    // the column has one: where the clerk is sent to fill a cell.
    void OpenCell(int row, int col);
    void AddNewRow(int Restriction);

    // Row rules, sums and formulas.
    bool RowHasEmptyCells(int RowIndex, const QString& ExceptCol = {});
    bool GridHasEmptyCells();
    bool RowIsEmpty(int RowIndex) const;
    bool GridIsEmpty() const;
    void DeleteRows(int DeleteWhat, const QString& ExceptCols = {}, bool Alert = false);
    void Clear_Cstm();
    void RestrictDuplicates(
        int Check, const QString& Col_Or_ColGroup, bool Alert = true, const QString& AlertMessage = {});
    bool Duplicates(const QString& strCheckValue, bool blnAlert);
    double Sum(int Index, int WhatToSum = 1, int RoundTo = 2) const;
    double SumIf(int Index, const QString& SumIfValueIs, int ConditionalColumn, int RoundTo = 2) const;
    void RenumberAutoNumCol();
    int Find(const QString& FindValue, int FindInCol) const;
    void DoCalculations();

signals:
    void Change();
    void Click();
    void DblClick();
    void OnHotKey(bool& Delete, bool& Insert, int& HotKey);
    void LostFocus();
    void OnShowInputControl(bool& Cancel);
    void AddText(int& Row, int& Col, QString& Text, bool& Cancel);

private:
    QRect cellPlace(QWidget* w) const;
    static void fillListBesideScrollBar(QWidget* w);
    void followCell();
    void listenTo(QWidget* control);
    void loadCellIntoInputControl();
    bool commitInputControl();
    // CommitOpenControl; a refused text takes the focus back at once or once the focus change
    // under way is over.
    bool commitOpen(bool refocusNow);
    QString inputControlValue(QWidget* control) const;
    static QString cellFigure(QWidget* control, const QString& text);
    void enterPressed(QWidget* control);
    void escapePressed();
    void controlLostFocus(QWidget* control);
    bool placedHere(const QWidget* control) const;
    void raiseLostFocusIfLeft();
    void handleGridHotKey(int keyCode);
    void writeSerialNumbers();
    bool valueExistsInCol(const QString& value, int col) const;
    bool keyExistsInColGroup(const QString& checkValue) const;
    QList<int> groupColumns() const;
    double cellValue(int r, int c) const;

    QPointer<FlexGrid> m_grid;
    QList<QPointer<QWidget>> m_controls; // slots 0 .. Cols
    QList<QPointer<QWidget>> m_listened;
    int m_lastKey = 0;
    bool m_typed = false; // a key typed into the open control since it opened
    bool m_autoRowAdd = true;
    QString m_calculateCell;
    int m_autoNumCol = -1;
    bool m_useHotKeys = true;
    bool m_locked = false;
    bool m_useTab = false;
    int m_busy = 0; // showing or hiding controls: their focus changes are ours
    int m_committing = 0; // inside a commit: the host's handlers may move the current cell

    int m_check = rdSingleCol;
    QString m_colOrColGroup;
    bool m_alert = false;
    QString m_alertMessage;
    std::unique_ptr<ScriptEvaluator> m_evaluator;
};
