#pragma once
// The accessory issue voucher: moulding accessories handed to a party, each line with its
// quantity and the date it was handed out.

#include "purchases/LineVoucherForm.h"

class FlexGrid;
class Nedo;
class Pikro;
class clsGridInputs;

class frmIssueMiscItems : public LineVoucherForm {
    Q_OBJECT
public:
    explicit frmIssueMiscItems(QWidget* parent = nullptr);
    ~frmIssueMiscItems() override;

    Nedo* numEntryNo = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strLedgerName = nullptr;
    Pikro* strAccessoryName_DSFOE = nullptr;
    Nedo* nedoGrdSrc_DSFOE = nullptr;
    Nedo* datDate_DSFOE = nullptr;
    Nedo* strText_DSFOE = nullptr;

protected:
    void FillLookupLists() override;
    bool validateBeforeKeyCheck() override;
    QWidget* keyFocusTarget() const override;

private:
    void buildUi();
};
