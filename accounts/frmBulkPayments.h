#pragma once
// The cash payments of one day in one grid: each row is one payment voucher (Ac_Payments), the
// party its debit side and, on a new row, "Cash" its credit side. The day's stored payments are
// shown when the date is left; the save writes, changes and deletes them in one transaction.

#include <QDate>
#include <QHash>
#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <memory>

class FlexGrid;
class Nedo;
class Pikro;
class QKeyEvent;
class QLabel;
class QPushButton;
class clsGridInputs;

class frmBulkPayments : public QWidget {
    Q_OBJECT
public:
    // Grid columns.
    enum { colParty = 0, colAmount = 1, colNaration = 2, colVoucherNo = 3, colVehicle = 4, colCount = 5 };

    explicit frmBulkPayments(QWidget* parent = nullptr);
    ~frmBulkPayments() override;

    Nedo* datDate = nullptr;
    FlexGrid* fGrid = nullptr;
    FlexGrid* fgDeleted = nullptr; // rows removed with Delete, never shown
    Pikro* strLedgerName = nullptr;
    Nedo* numAmount = nullptr;
    Nedo* strNaration = nullptr;
    Pikro* strVehicleNo = nullptr;
    QLabel* lblTotal = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdReturn = nullptr;
    std::unique_ptr<clsGridInputs> GI;

    void Form_Activate();
    void datDate_LostFocus();
    void cmdSave_Click();
    void cmdReturn_Click();
    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void GI_Change();
    void GI_OnHotKey(bool& Delete, bool& Insert, int& HotKey);
    void strLedgerName_KeyDown(int& KeyCode, int& Shift);
    // Each key, before the control it was pressed in sees it; true: the control never does.
    bool Form_KeyDown(QKeyEvent* key, QWidget* target);

    // The date whose payments the grid shows (null while none is loaded).
    QDate loadedDate() const { return m_loadedDate; }
    // Rows typed or changed since the day was loaded or saved (a removal alone is not one: the
    // day shown again brings the row back).
    bool hasUnsavedRows() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormatEntryGrid();
    void sizeColumns();
    void FillLookupLists();
    void loadDay(const QDate& day);
    void showTotal();
    // Complete rows to save; false (with the message shown and the cursor placed) when the save
    // stops.
    bool checkRows();
    void saveDay(const QDate& day);
    QStringList rowCells(int r) const;

    QDate m_loadedDate;
    bool m_loading = false;
    QHash<qint64, QStringList> m_loaded; // the stored cells of each loaded payment, by number
    QHash<qint64, QVariantList> m_stored; // each loaded payment's whole row as it was read
};
