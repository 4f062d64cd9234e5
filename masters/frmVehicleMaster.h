#pragma once
// The kiln's own and hired vehicles (VehicleMaster) with the carrier and loading rates each
// earns at the raw-material locations (Mitti_Charges_Details, shared with frmMitti_Vehicle).
//
// Two windows share this class: frmVehicleMaster, the one the menu opens, and frmAddVehicle, an
// older entry form opened by name only (no save lock, a driver required, fewer filter fields,
// dates and the hired tick kept on clearing). Both store the driver and the hire ledger as ledger
// names and keep the hour rate in the hire frame; the vehicle master keeps the rate grid there
// too, the older form shows it at all times. The older form alone checks the entry rights, wants a
// ledger for a hired vehicle and refuses to change or delete the reserved vehicle "Self".

#include "core/MasterEntryForm.h"

class QCheckBox;
class QFrame;

class VehicleMasterForm : public MasterEntryForm {
    Q_OBJECT
public:
    enum class Variant { VehicleMaster, AddVehicle };

    explicit VehicleMasterForm(Variant variant, QWidget* parent = nullptr);
    ~VehicleMasterForm() override;

    Variant variant() const { return m_variant; }

    Nedo* strVehicleNo = nullptr;
    Nedo* strNickName = nullptr;
    QComboBox* strType = nullptr;
    Pikro* strDriverName = nullptr;
    Nedo* datInsuranceDate = nullptr;
    Nedo* datServiceDate = nullptr;
    Nedo* numOpeningReading = nullptr;
    Nedo* strRemarks = nullptr;
    Nedo* numHourRate = nullptr;
    QCheckBox* chkThisVehicleisHired = nullptr;
    QFrame* FrameHire = nullptr;
    Pikro* strHiredVehicleLedger = nullptr;
    Nedo* strHiredOwnerName = nullptr;
    Nedo* numCapacity = nullptr;
    DetailGrid* rates = nullptr;

    // The reserved vehicle the sale voucher and company opening rely on.
    static const QString kSelf;

    void chkThisVehicleisHired_Click();

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    bool validateBeforeKeyCheck() override;
    bool validateFields() override;
    void writeDetails(SaveMode mode) override;
    void applyRights() override;

private:
    void buildUi();
    void strVehicleNo_Change();

    Variant m_variant;
};

class frmVehicleMaster : public VehicleMasterForm {
    Q_OBJECT
public:
    explicit frmVehicleMaster(QWidget* parent = nullptr);
};

class frmAddVehicle : public VehicleMasterForm {
    Q_OBJECT
public:
    explicit frmAddVehicle(QWidget* parent = nullptr);
};
