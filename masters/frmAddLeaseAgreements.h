#pragma once
// Land lease agreements of the moulding grounds (Lease), numbered as vouchers: the number is
// proposed as the highest stored plus one, and proposed again under the save lock, so two
// machines adding at once never store the same number.

#include "core/VoucherEntryForm.h"

#include <QDate>

class QLabel;

class frmAddLeaseAgreements : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmAddLeaseAgreements(QWidget* parent = nullptr);

    // The end of a lease of years from start: start plus years × 12 months, a fraction of a month
    // rounded to the nearest whole month; a day the month lacks becomes its last day. An invalid
    // start, years not above 0 or an end outside the storable dates give a null date.
    static QDate LeaseEndDate(const QDate& start, double years);

    void numLeaseDuration_Change();
    void numLeaseDuration_LostFocus();

    Nedo* numVoucherNo = nullptr;
    Nedo* datEntryDate = nullptr;
    Nedo* strLocation = nullptr;
    Nedo* strLocationShortName = nullptr;
    Nedo* strOwnerName = nullptr;
    Nedo* strOwnerAddress = nullptr;
    Nedo* strLeaseConditions = nullptr;
    Nedo* strKhasraNumber = nullptr;
    Nedo* strLandArea = nullptr;
    Nedo* strPromisedDepth = nullptr;
    Nedo* datLeaseStartDate = nullptr;
    Nedo* numLeaseDuration = nullptr;
    Nedo* datLeaseEndDate = nullptr;
    Nedo* numTotalLeaseAmount = nullptr;
    QComboBox* strWaterCharges = nullptr;
    Nedo* strRemarks = nullptr;
    QLabel* lblDuration = nullptr; // lblCaptions(17): "(For <n> Years)"

protected:
    void ClearEntryFields() override;
    QWidget* keyFocusTarget() const override;

private:
    void buildUi();
};
