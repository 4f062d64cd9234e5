#pragma once
// The kiln loading (bharai) voucher: raw bricks and tiles lifted from a raw-storage location and
// loaded into a chakkar, with the carrier who carried them. The chakkar being loaded is kept for
// the next new voucher, also between openings of the form.

#include "core/VoucherEntryForm.h"

class Nedo;
class Pikro;

class frmBharai : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmBharai(QWidget* parent = nullptr);
    ~frmBharai() override;

    Nedo* numBharaiVno = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strCarrierName = nullptr;
    Pikro* strRawStorageLocationID = nullptr;
    Nedo* numTotalBriksFilled = nullptr;
    Nedo* numTotalTilesFilled = nullptr;
    Nedo* strChakkarNo = nullptr;
    Nedo* strRemarks = nullptr;
    Nedo* numLargePawe = nullptr; // no visible field: 0 for new vouchers, kept for stored ones
    Nedo* numSmallPawe = nullptr;

    // The chakkar a new voucher starts with.
    QString strCurrentChakka;

    void strChakkarNo_LostFocus();

protected:
    void loadStep() override;
    void unloadStep() override;
    void FillLookupLists() override;
    void ClearEntryFields() override;
    bool validateFields() override;

private:
    void buildUi();
};
