#pragma once
// The first unloading step: on a date, a quantity of one finished item taken out of a chakkar.

#include "core/VoucherEntryForm.h"

class Nedo;
class Pikro;

class frmNikasiStep1 : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmNikasiStep1(QWidget* parent = nullptr);
    ~frmNikasiStep1() override;

    Nedo* numNikasiS1Vno = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strItemName = nullptr;
    Pikro* strChakkarNo = nullptr;
    Nedo* numTotalNikasi = nullptr;
    Nedo* strRemarks = nullptr;

protected:
    void FillLookupLists() override;
};
