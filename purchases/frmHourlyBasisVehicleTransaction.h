#pragma once
// Hourly vehicle work, date by date: the vehicles' stints read from their hour meters (old and
// new reading, hours, rate, amount) and the amounts credited to ledgers for such work, in two
// grids that share one place; cmbType chooses the grid shown and the one a save writes.
//
// Rows the sale voucher writes into HourBaseVehicleDetail (with a bill number) are never shown,
// replaced or renumbered here, though their readings count as a vehicle's last reading.

#include "core/DayEntryForm.h"

#include <QList>

class FlexGrid;
class Nedo;
class Pikro;
class QComboBox;
class QPushButton;
class clsGridInputs;

class frmHourlyBasisVehicleTransaction : public DayEntryForm {
    Q_OBJECT
public:
    // Vehicle work grid.
    enum { cVehicle, cOldReading, cNewReading, cTotalHr, cHourRate, cAmount, cRemarks, cLedger, cVno, cCount };
    // Ledger credit grid.
    enum { lLedger, lAmount, lRemarks, lCount };

    explicit frmHourlyBasisVehicleTransaction(QWidget* parent = nullptr);
    ~frmHourlyBasisVehicleTransaction() override;

    QComboBox* cmbType = nullptr;
    FlexGrid* fGrid_DSFOE = nullptr;
    FlexGrid* FGridLedger_DSFOE = nullptr;
    clsGridInputs* GI = nullptr;
    clsGridInputs* GI_Led = nullptr;
    Pikro* strVehicleName = nullptr;
    Pikro* strLedgerName = nullptr;
    Nedo* numNumbers = nullptr;
    Nedo* strRemarks_DSFOE = nullptr;
    QPushButton* cmdDelete = nullptr;

    void FormatEntryGrid();
    void cmbType_Click();
    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void GI_Led_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void numNumbers_GotFocus();
    void cmdDelete_Click() { }
    // The vehicle's last new meter reading, rounded to a whole number: the nearest row of the
    // vehicle above Row in the grid, else its stored row with the highest number; -1: none.
    int LastNewReading(const QString& vehicle, int Row) const;
    // Hours, then the amount, worked out from a row's cells (the new reading typed).
    static QString hoursFromReadings(const QString& newReading, const QString& oldReading);
    static QString amountOf(const QString& hours, const QString& rate);

    bool vehicleKind() const;

protected:
    void FillLookupLists() override;
    bool loadDay(const QDate& day) override;
    void clearDay() override;
    QList<DayLines> dayLines() override;
    QList<QVariantList> storedDay(const QDate& day) const override;
    bool rewritesStored() const override;
    bool removesStored() const override;
    void writeDay(const QDate& day) override;
    bool handleKey(int key) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void applyWidths();
    FlexGrid* shownGrid() const;
    // The shown grid's inputs handle the editors the grids share; the other's stand by.
    void takeSharedEditors();
    QString cell(int r, int c) const;
    void writeVehicleRows(const QDate& day);
    void writeLedgerRows(const QDate& day);
    bool enterLeavesGrid(Pikro* editor, FlexGrid* grid);

    // Rows of the day as loaded: the vehicle rows' numbers and the count of ledger rows.
    QList<qint64> m_storedNumbers;
    int m_storedCredits = 0;
};
