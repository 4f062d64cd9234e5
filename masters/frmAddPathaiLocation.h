#pragma once
// The named places of the kiln's yard (table LocationMaster) with their kind; a "Stock" place
// carries an opening stock of raw bricks and tiles.

#include "core/MasterEntryForm.h"

class QFrame;

class frmAddPathaiLocation : public MasterEntryForm {
    Q_OBJECT
public:
    explicit frmAddPathaiLocation(QWidget* parent = nullptr);

    void strLocationFor_Click();

    Nedo* strLocationName = nullptr;
    Nedo* strNickName = nullptr;
    QComboBox* strLocationFor = nullptr;
    Nedo* strOtherInformation = nullptr;
    Nedo* numOpeningRawBriks = nullptr;
    Nedo* numOpeningRawTiles = nullptr;
    QFrame* Shape1 = nullptr;
};
