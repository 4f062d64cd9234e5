#pragma once
// The raw-earth transport voucher: the loads of earth brought on a date from one source
// location, each with the vehicle that carried it and the one that loaded it, at that
// location's carrying and loading charges.

#include "purchases/LineVoucherForm.h"

class FlexGrid;
class Nedo;
class Pikro;
class clsGridInputs;

class frmMitti_Master : public LineVoucherForm {
    Q_OBJECT
public:
    explicit frmMitti_Master(QWidget* parent = nullptr);
    ~frmMitti_Master() override;

    Nedo* numVoucherNo = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strLocationFrom = nullptr;
    Pikro* strMittiVehicleNo_DSFOE = nullptr;
    Pikro* strMaterialType_DSFOE = nullptr;
    Nedo* nedoGrdSrcTime_DSFOE = nullptr;
    Nedo* nedoGrdSrc_DSFOE = nullptr;
    Pikro* strUnloadedLocation_DSFOE = nullptr;
    Pikro* strloadedby_DSFOE = nullptr;

    // Leaving the location: another location loads its vehicles; lines typed for the one before
    // go only when the user agrees.
    void strLocationFrom_LostFocus();
    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    // The location whose vehicles the two vehicle lists hold.
    QString vehiclesLocation() const { return m_vehiclesOf; }

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    bool validateBeforeKeyCheck() override;

private:
    void buildUi();
    void loadVehicles(const QString& location);
    bool hasLines() const;
    QString m_vehiclesOf;
};
