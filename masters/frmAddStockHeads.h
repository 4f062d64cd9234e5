#pragma once
// Stock heads (table ItemMaster): unit, consumption rule and reserve flag, with the opening stock
// per location (lots in ItemMaster_OpnStock) typed in a grid and saved with the head.

#include "core/MasterEntryForm.h"

class FlexGrid;
class Pikro;
class QCheckBox;
class QFrame;
class clsGridInputs;

class frmAddStockHeads : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmAddStockHeads(QWidget* parent = nullptr);
    ~frmAddStockHeads() override;

    void chkReserve_Click();
    void strConsumptionMethod_Click();
    void strConsumptionBase_Click();
    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void GI_Change();

    Nedo* strItemNameOther = nullptr;
    Nedo* strNickName = nullptr;
    Pikro* strUoM = nullptr;
    Nedo* numOpeningStock = nullptr;
    Nedo* numStockValue = nullptr;
    QCheckBox* chkReserve = nullptr;
    QComboBox* strConsumptionMethod = nullptr;
    QFrame* FrameConsumption = nullptr;
    QComboBox* strConsumptionBase = nullptr;
    QLabel* lblProduce = nullptr;
    QLabel* lblItem = nullptr;
    QLabel* lblConsumed = nullptr;
    QLabel* lblUnit = nullptr;
    Nedo* numNumberOfItems = nullptr;
    Nedo* numQtyConsumed = nullptr;
    FlexGrid* fGrid_DSFOE = nullptr;
    Pikro* strLocation_DSFOE = nullptr;
    Nedo* nedoGrdSrc_DSFOE = nullptr;
    clsGridInputs* GI = nullptr; // the lots' grid inputs, owned by the template

protected:
    void FillLookupLists() override;
    void applyRights() override;
    void ClearEntryFields() override;
    QWidget* keyFocusTarget() const override;
};
