#pragma once
// Cities and areas the kiln delivers to (table Cities), with the freight base that decides
// whether the distance or the rate per thousand is shown.

#include "masters/FreightPlaceForm.h"

class frmAddCity : public FreightPlaceForm {
    Q_OBJECT
public:
    explicit frmAddCity(QWidget* parent = nullptr);

    Nedo* strCity = nullptr;
};
