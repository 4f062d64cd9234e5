#pragma once
// Villages and areas of the kiln's customers (table Village). The freight base list is never
// shown: only the rate of a village charged per thousand comes into view.

#include "masters/FreightPlaceForm.h"

class frmAddVillage : public FreightPlaceForm {
    Q_OBJECT
public:
    explicit frmAddVillage(QWidget* parent = nullptr);

    Nedo* strAreaName = nullptr;

protected:
    void DisplayRecord() override;
    bool validateFields() override;

private:
    void hideDistance();
};
