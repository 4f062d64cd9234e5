#pragma once
// Opening quantities of finished items at the first unloading step, one numbered entry each.

#include "core/VoucherEntryForm.h"

class Nedo;
class Pikro;

class frmOpeningofNikasiStep1 : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmOpeningofNikasiStep1(QWidget* parent = nullptr);
    ~frmOpeningofNikasiStep1() override;

    Nedo* numNikasiS1OsVno = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strItemName = nullptr;
    Nedo* numTotalNikasi = nullptr;
    Nedo* strRemarks = nullptr;

protected:
    void FillLookupLists() override;
};
