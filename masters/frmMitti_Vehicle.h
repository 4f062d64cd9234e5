#pragma once
// Vehicles that carry raw material (Mitti_Vehicle) with their carrier and loading rates at the
// raw-material locations (Mitti_Charges_Details, shared with the vehicle master by number).

#include "core/MasterEntryForm.h"

class frmMitti_Vehicle : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmMitti_Vehicle(QWidget* parent = nullptr);
    ~frmMitti_Vehicle() override;

    Nedo* strVehicleNo = nullptr;
    Nedo* strOwnerName = nullptr;
    Pikro* strCompanyName = nullptr;
    Nedo* strVehicleType = nullptr;
    Nedo* strDriverName = nullptr;
    Nedo* numCapacity = nullptr;
    Nedo* numHourRate = nullptr; // no column holds it: kept hidden
    Nedo* strRemarks = nullptr;
    DetailGrid* rates = nullptr;

protected:
    void FillLookupLists() override;
    bool validateBeforeKeyCheck() override;
    void writeDetails(SaveMode mode) override;

private:
    void buildUi();
};
