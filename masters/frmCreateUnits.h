#pragma once
// Units of measure (table UoM): the reference member of the master-entry form.

#include "core/MasterEntryForm.h"

class frmCreateUnits : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmCreateUnits(QWidget* parent = nullptr);

    Nedo* strUoM = nullptr;
    Nedo* strOtherInformation = nullptr;
};
