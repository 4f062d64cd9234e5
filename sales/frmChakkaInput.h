#pragma once
// The chakka-wise pick-up of one brick or tile line: the chakkas the line's quantity is taken
// from, with the rora waste written off at each. Shown modally by the sale voucher, which puts
// the item's chakka list and its earlier rows in and takes the rows back on OK.

#include <QDialog>
#include <QList>
#include <QStringList>
#include <QVariantList>

class FlexGrid;
class Nedo;
class Pikro;
class QPushButton;
class clsGridInputs;

class frmChakkaInput : public QDialog {
    Q_OBJECT
public:
    explicit frmChakkaInput(QWidget* parent = nullptr);
    ~frmChakkaInput() override;

    FlexGrid* fgChakkaInput_DSFOE = nullptr;
    Pikro* strChakkaNo_DSFOE = nullptr;
    Nedo* nedoChakkaInput_DSFOE = nullptr;
    Nedo* nedororaWaste_DSFOE = nullptr;
    Nedo* numChakkaWiseTotalQty = nullptr;
    Nedo* numTotalWaste = nullptr;
    QPushButton* cmdChakkaInputOK = nullptr;
    clsGridInputs* GI = nullptr;

    // The item's chakkas: chakka number and balance per row.
    void fillChakkas(const QList<QVariantList>& rows);
    // Rows picked before (chakka, quantity, rora waste); none leaves one blank row.
    void setRows(const QList<QStringList>& rows);
    // The rows on OK (empty rows dropped), and the total quantity as a plain number.
    QList<QStringList> rows() const;
    QString totalQuantity() const;

    void FormatEntryGrid();
    void GI_Change();
    void cmdChakkaInputOK_Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_accepted = false;
};
