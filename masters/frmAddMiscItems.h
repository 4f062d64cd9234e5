#pragma once
// Moulding (pathai) accessories handed out to parties (AccessoryMaster), with the quantity the
// kiln holds.

#include "core/MasterEntryForm.h"

class frmAddMiscItems : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmAddMiscItems(QWidget* parent = nullptr);

    Nedo* strAccessoryName = nullptr;
    Nedo* numTotalQtyAvailable = nullptr;
    Nedo* strRemarks = nullptr;
};
