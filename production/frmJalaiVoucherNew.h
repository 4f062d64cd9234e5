#pragma once
// The date-wise firing entry ("Jalai Voucher"): every line fired on one day in one grid, with
// the fuel batch each line burns and the state it left the batch in, saved as a whole.
//
// Rows of the single firing voucher (no line type) share the table but are neither shown nor
// touched here. The finished marks of the fuel batches follow from all firing rows (FuelBatches).

#include "core/DayEntryForm.h"

class FlexGrid;
class Nedo;
class Pikro;
class QComboBox;
class QPushButton;
class clsGridInputs;

class frmJalaiVoucherNew : public DayEntryForm {
    Q_OBJECT
public:
    enum { cLineType, cQty, cGher, cItem, cLocation, cStatus, cRemarks, cVno, cBatch, cCount };

    explicit frmJalaiVoucherNew(QWidget* parent = nullptr);
    ~frmJalaiVoucherNew() override;

    FlexGrid* fGrid_DSFOE = nullptr;
    clsGridInputs* GI = nullptr;
    QPushButton* cmdDelete = nullptr;
    Pikro* strLineType = nullptr;
    Nedo* numNumbers = nullptr;
    Pikro* strGherNo = nullptr;
    Pikro* strItemNameOther = nullptr;
    Pikro* strStockLocation = nullptr;
    QComboBox* cmbStockStatus = nullptr;
    Nedo* strRemarks_DSFOE = nullptr;

    void FormatEntryGrid();
    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void cmdDelete_Click();

protected:
    void FillLookupLists() override;
    void activated() override;
    bool loadDay(const QDate& day) override;
    void clearDay() override;
    QList<DayLines> dayLines() override;
    QList<QVariantList> storedDay(const QDate& day) const override;
    bool rewritesStored() const override { return m_storedRows > 0; }
    void writeDay(const QDate& day) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void applyWidths();
    QString cell(int r, int c) const;
    bool lineEmpty(int r) const;
    int lineGap(int r) const;

    int m_storedRows = 0; // rows of the day loaded from the table
};
