#pragma once
// The freight slabs by distance (FreightStructureDetails) with a grid of all slabs beside the
// boxes. The sale voucher prices a bill's freight from them (FreightRateForDistance).

#include "core/MasterEntryForm.h"

class FlexGrid;

class frmDefineFreightStructure : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmDefineFreightStructure(QWidget* parent = nullptr);
    ~frmDefineFreightStructure() override;

    // A number typed or passed as text: thousands commas dropped, rounded; 0 finds nothing.
    void FindKeyFieldOfMaster(const QString& strValToBeSrchdFrmMstr) override;
    void fGrid_DblClick();
    // The grid listing the slabs (those of the filter while one is in force) in the list's
    // order; the list is left past its end unless keepPlace.
    void RefreshGrid(bool keepPlace);

    Nedo* numTo = nullptr;
    Nedo* numFreight = nullptr;
    Nedo* numFreightRatePerThousand = nullptr; // kept as stored, never shown
    FlexGrid* fGrid = nullptr;

protected:
    void afterRecordsetsOpened() override;
    void afterCommit(SaveMode mode) override;

private:
    void buildUi();
};
