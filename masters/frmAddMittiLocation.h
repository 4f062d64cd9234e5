#pragma once
// Places the kiln's raw material is dug and brought from (table Mitti_Location).

#include "core/MasterEntryForm.h"

class frmAddMittiLocation : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmAddMittiLocation(QWidget* parent = nullptr);

    Nedo* strLocationName = nullptr;
    Nedo* strAddress = nullptr;
    Nedo* strLandLrdName = nullptr;
    Nedo* numLeadKM = nullptr;
    Nedo* strRemarks = nullptr;
};
