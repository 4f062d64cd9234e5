#pragma once
// New labour rates applied after the fact: from an effective date onwards the stored entries of
// the ticked workers are priced again and their default rates set, all in one transaction. One
// window serves two menu commands: the moulding, carrying and unloading rates (kinds "Pathai",
// "Kachi Bharai", "Nikasi") and, narrower, the pathers' share on carried items alone
// (frmApplyNewDuhaiRates). Administrators only; the apply checks that right itself.

#include <QString>
#include <QStringList>
#include <QWidget>

class FlexGrid;
class Nedo;
class Pikro;
class QComboBox;
class QLabel;
class QPushButton;

class frmApplyNewPathaiRates : public QWidget {
    Q_OBJECT
public:
    explicit frmApplyNewPathaiRates(QWidget* parent = nullptr);
    ~frmApplyNewPathaiRates() override;

    QLabel* Label1[7] = {};
    Nedo* datEffectiveDate = nullptr;
    QComboBox* cmbVoucherType = nullptr; // none on the carried-items window
    Pikro* strLocation = nullptr; // none on the carried-items window
    Nedo* numBrikRate = nullptr;
    Nedo* numTileRate = nullptr;
    FlexGrid* fGrid = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdReturn = nullptr;
    QPushButton* cmdSelectNone = nullptr;
    QPushButton* cmdSelectAll = nullptr;

    void cmbVoucherType_Click();
    void cmbVoucherType_LostFocus();
    void strLocation_LostFocus();
    void datEffectiveDate_LostFocus();
    void fGrid_DblClick();
    void cmdSelectAll_Click();
    void cmdSelectNone_Click();
    void cmdApply_Click();
    void cmdReturn_Click();

    // The names ticked in the selection grid.
    QStringList tickedNames() const;

protected:
    // The carried-items window: no kind and no location, its list made on leaving the date.
    enum class Variant { AllKinds, CarriedItems };
    frmApplyNewPathaiRates(Variant variant, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    QString kind() const;
    void fillGrid();
    void clearGrid();
    void setAllTicks(bool on);
    // One apply of the kind in one transaction; false when it failed (and was told).
    bool applyRates(const QString& kind, const QStringList& names);

    Variant m_variant;
};

class frmApplyNewDuhaiRates : public frmApplyNewPathaiRates {
    Q_OBJECT
public:
    explicit frmApplyNewDuhaiRates(QWidget* parent = nullptr);
};
