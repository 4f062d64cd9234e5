#pragma once
// Villages and areas of the kiln's customers (table Village). The freight base list is never
// shown: only the rate of a village charged per thousand comes into view.

#include "core/MasterEntryForm.h"

class frmAddVillage : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmAddVillage(QWidget* parent = nullptr);

    void strFreightBase_Click();

    Nedo* strAreaName = nullptr;
    Nedo* strNickName = nullptr;
    QComboBox* strFreightBase = nullptr;
    Nedo* numDistance = nullptr;
    Nedo* numFreightRate = nullptr;

protected:
    void DisplayRecord() override;
    bool validateFields() override;

private:
    void hideDistance();
};
