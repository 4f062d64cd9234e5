#pragma once
// A correction of the finished stock: a quantity of one finished item in one chakkar added
// ("Plus") or taken away ("Minus") on a date. One voucher is one adjustment.

#include "core/VoucherEntryForm.h"

class Nedo;
class Pikro;
class QComboBox;

class frmAddStockAdjustment : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmAddStockAdjustment(QWidget* parent = nullptr);
    ~frmAddStockAdjustment() override;

    Nedo* numVoucherNo = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strItemName = nullptr;
    Nedo* strChakkarNo = nullptr;
    QComboBox* strAdjType = nullptr;
    Nedo* numQty = nullptr;
    Nedo* strRemarks = nullptr;

protected:
    void FillLookupLists() override;
};
