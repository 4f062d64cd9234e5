#pragma once
// The unloading (nikasi) voucher: on a date, fired bricks of one finished item taken out of the
// kiln, heaped up in chakkas, with the labourers who did it at their piece rates, and the pawa
// lines unloaded that day. The pawa lines belong to the date: every voucher of the date shows
// and saves the same lines.

#include "core/VoucherEntryForm.h"

class FlexGrid;
class Nedo;
class Pikro;
class QFrame;
class QLabel;
class clsGridInputs;

class frmNikasi : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmNikasi(QWidget* parent = nullptr);
    ~frmNikasi() override;

    // Header.
    Nedo* numNikasiVno = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strItemName = nullptr;
    Pikro* strChakkarNo = nullptr; // the gher
    Nedo* numTotalNikasi = nullptr;
    Nedo* strRemarks = nullptr;
    // Chakka heaps.
    DetailGrid* heaps = nullptr;
    FlexGrid* fGrid_DSFOE = nullptr;
    Nedo* nedoGrdSrc_DSFOE = nullptr;
    clsGridInputs* GI = nullptr;
    QFrame* frameCover = nullptr;
    // Labourers.
    DetailGrid* labour = nullptr;
    FlexGrid* fgLabourDet_DSFOE = nullptr;
    Pikro* strNikasiWala_DSFOE = nullptr;
    Nedo* nedoLabourAmt_DSFOE = nullptr;
    clsGridInputs* GL = nullptr;
    // Pawa lines of the date.
    DetailGrid* pawa = nullptr;
    FlexGrid* fGrid_Pawa_DSFOE = nullptr;
    Pikro* strGherNo_DSFOE = nullptr;
    Pikro* strPawaType_DSFOE = nullptr;
    Nedo* numBrickQty_DSFOE = nullptr;
    Nedo* strRemarks_DSFOE = nullptr;
    clsGridInputs* GI_Pawa = nullptr;

    void ApplyChakkaOption();
    // Leaving the date box shows the date's stored pawa lines.
    void datDate_LostFocus();
    void GI_Change();
    void GI_Pawa_AddText(int& Row, int& Col, QString& Text, bool& Cancel);

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    void afterModifyStarted() override;
    bool beforeLinesChecked() override;
    bool validateBeforeKeyCheck() override;

private:
    void buildUi();
    void loadPawaLines();
    void strNikasiWala_DSFOE_KeyPress(int& KeyAscii);
    void heapEditorFollowsColumn();
    void refuseLine(DetailGrid* grid, int row, int col, const QString& message);
};
