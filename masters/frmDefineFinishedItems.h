#pragma once
// Finished items (table FinishedItems_Master) with their opening quantity per chakka, typed in a
// grid and kept in FinishedItems_O_Bal, saved with the item in one transaction.

#include "core/MasterEntryForm.h"

class FlexGrid;
class Pikro;
class QCheckBox;
class clsGridInputs;

class frmDefineFinishedItems : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmDefineFinishedItems(QWidget* parent = nullptr);
    ~frmDefineFinishedItems() override;

    Nedo* strItemName = nullptr;
    Nedo* strNickName = nullptr;
    QComboBox* strCategory = nullptr;
    Pikro* strUoM = nullptr;
    Nedo* numSaleRate = nullptr;
    Nedo* numSaleRatePerUnits = nullptr;
    Nedo* numValuationRatePerItem = nullptr;
    QCheckBox* chkAddNikasiPer = nullptr;
    FlexGrid* fGrid_DSFOE = nullptr;
    Nedo* nedoGrdSrc_DSFOE = nullptr;
    clsGridInputs* GI = nullptr; // the grid's inputs, owned by the template

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    bool validateFields() override;
};
