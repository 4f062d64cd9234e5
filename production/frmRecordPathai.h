#pragma once
// The moulding (pathai) voucher: on one date, at one moulding location, the bricks and tiles
// each pather moulded, with his labour rates and amounts, and the day's sums per agent over
// every voucher of the date.

#include "core/VoucherEntryForm.h"

#include <memory>

class FlexGrid;
class Nedo;
class Pikro;
class QLabel;
class clsGridInputs;
namespace db {
class Recordset;
}

class frmRecordPathai : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmRecordPathai(QWidget* parent = nullptr);
    ~frmRecordPathai() override;

    // Columns of the detail grid.
    enum {
        colSr = 0,
        colPather = 1,
        colBriks = 2,
        colTiles = 3,
        colBrikRate = 4,
        colBrikPer = 5,
        colTileRate = 6,
        colTilePer = 7,
        colBrikAmount = 8,
        colTileAmount = 9,
        colTotalAmount = 10,
        colRemarks = 11,
        colAgentBricks = 12,
        colAgentTiles = 13,
        colAgentName = 14,
        gridCols = 15
    };

    // Header.
    Nedo* numID = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strLocationName = nullptr;
    Nedo* strRemarks = nullptr;
    Nedo* numTotalBriks = nullptr;
    Nedo* numTotalTiles = nullptr;
    Nedo* numTotalItems = nullptr;
    QLabel* Label2 = nullptr;
    // Lines and their in-cell editors.
    FlexGrid* fGrid_DSFOE = nullptr;
    Pikro* strPatherName_DSFOE = nullptr;
    Nedo* nedoGrdSrc_DSFOE = nullptr;
    Nedo* nedoGrdStr_DSFOE = nullptr;
    FlexGrid* fGrid_AgentWise_DSFOE = nullptr;
    std::unique_ptr<clsGridInputs> GI;

    void FormatEntryGrid();
    void FormatAgentGrid();
    void datDate_LostFocus();
    void FillAgentSummary();
    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void GI_Change();

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    void LockDataControls(bool locked) override;
    bool validateBeforeKeyCheck() override;
    bool validateFields() override;
    void writeDetails(int mode) override;
    bool handleKey(int& keyCode, int shift) override;
    void afterModifyStarted() override;
    QWidget* keyFocusTarget() const override;

    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void applyColumnWidths();
    void strPatherName_DSFOE_KeyDown(int& KeyCode, int& Shift);
    void strPatherName_DSFOE_KeyPress(int& KeyAscii);
    void nedoGrdStr_DSFOE_GotFocus();
    void reportFaultyLine(int row, const QString& message);

    std::unique_ptr<db::Recordset> rstAgentSums;
    QString m_saveCaptionPressed;
};
