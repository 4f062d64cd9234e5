#pragma once
// A place the kiln delivers to (a city, a village): after its name, a nick name and the freight
// base, which decides whether the distance or the rate per thousand is shown.

#include "core/MasterEntryForm.h"

class FreightPlaceForm : public MasterEntryForm {
    Q_OBJECT
public:
    void strFreightBase_Click();

    Nedo* strNickName = nullptr;
    QComboBox* strFreightBase = nullptr;
    Nedo* numDistance = nullptr;
    Nedo* numFreightRate = nullptr;

protected:
    FreightPlaceForm(MasterEntryConfig config, QWidget* parent);

    // The rows after the name box; the rate stands beside the distance or on a row of its own.
    void addFreightFields(bool rateBesideDistance);
    // Form_Load, then the first freight base chosen and its box shown.
    void loadWithFirstFreightBase();
};
