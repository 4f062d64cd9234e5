#pragma once
// Pawa types of the kiln lines (table PawaMaster) with their brick quantity.

#include "core/MasterEntryForm.h"

class frmAddPawaMaster : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmAddPawaMaster(QWidget* parent = nullptr);

    Nedo* strPawaName = nullptr;
    Nedo* numBriksQty = nullptr;
    Nedo* strRemarks = nullptr;
};
