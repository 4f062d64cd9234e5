#pragma once
// Kinds of raw material (earth) that vehicles carry (table Material_Type).

#include "core/MasterEntryForm.h"

class frmAddMaterial_Type : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmAddMaterial_Type(QWidget* parent = nullptr);

    Nedo* strMaterialType = nullptr;
    Nedo* strRemarks = nullptr;
};
