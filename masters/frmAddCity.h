#pragma once
// Cities and areas the kiln delivers to (table Cities), with the freight base that decides
// whether the distance or the rate per thousand is shown.

#include "core/MasterEntryForm.h"

class frmAddCity : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmAddCity(QWidget* parent = nullptr);

    void strFreightBase_Click();

    Nedo* strCity = nullptr;
    Nedo* strNickName = nullptr;
    QComboBox* strFreightBase = nullptr;
    Nedo* numDistance = nullptr;
    Nedo* numFreightRate = nullptr;
};
