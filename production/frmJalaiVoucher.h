#pragma once
// The single firing voucher: one row of Jalai per voucher (date, lines burned, remark). It shows
// and edits the date-wise entry's rows too, keeping their other columns; a delete gives the fuel
// batch of the row its mark again from the remaining firing rows.

#include "core/VoucherEntryForm.h"
#include "production/FuelBatches.h"

class Nedo;

class frmJalaiVoucher : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmJalaiVoucher(QWidget* parent = nullptr);
    ~frmJalaiVoucher() override;

    Nedo* numVoucherNo = nullptr;
    Nedo* datDate = nullptr;
    Nedo* numTotalLinesJalied = nullptr;
    Nedo* strRemarks = nullptr;

protected:
    void beforeWriteMaster(SaveMode mode) override;
    void writeDetails(SaveMode mode) override;
    void afterWrites(SaveMode mode) override;

private:
    QList<FuelBatches::Batch> m_batches; // of the row the running save rewrites or deletes
};
