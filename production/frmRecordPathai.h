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
    DetailGrid* lines = nullptr;
    clsGridInputs* GI = nullptr; // the lines' grid inputs, owned by the template

    void FormatAgentGrid();
    void datDate_LostFocus();
    void FillAgentSummary();
    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void GI_Change();
    void UpdateTotals();

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    bool validateBeforeKeyCheck() override;
    void claimKeys(SaveMode mode) override;

private:
    void buildUi();
    void strPatherName_DSFOE_KeyPress(int& KeyAscii);
    void nedoGrdStr_DSFOE_GotFocus();
    void reportFaultyLine(int row, const QString& message);

    std::unique_ptr<db::Recordset> rstAgentSums;
    QString m_saveCaptionPressed;
    bool m_addAttempted = false; // the checks passed and the add was written or refused
};
