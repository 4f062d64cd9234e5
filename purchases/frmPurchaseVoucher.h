#pragma once
// The purchase voucher: one bill received from a supplier, its stock-head lines and the amounts
// that lead from their gross total to the bill amount (freight, challan expenses, other
// charges, discount, tax, rounding), the labour agents who loaded and unloaded the goods and
// where they were unloaded. The bill credits its supplier and the agents their labour.

#include "controls/nedo/Nedo.h"
#include "purchases/LineVoucherForm.h"

class FlexGrid;
class Nedo;
class Pikro;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class clsGridInputs;

// A field the bill stores that is neither typed nor seen (the lines' summary, the stock mark):
// its text for the binder, at most maxLength characters, never laid out as a hidden box is on
// every change.
class StoredText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText)
public:
    StoredText(QWidget* parent, const QString& name, int maxLength);
    QString text() const { return m_text; }
    void setText(const QString& text) { m_text = text.left(m_maxLength); }

private:
    QString m_text;
    int m_maxLength;
};

// An amount box of the bill: it shows two decimals, but an amount the bill's arithmetic puts
// into it is kept whole, for the next step and for the stored bill, until the clerk types over
// it (Text then gives what was typed, as the box laid it out).
class AmountBox : public Nedo {
    Q_OBJECT
    Q_PROPERTY(QString Text READ text WRITE setText USER true)
public:
    explicit AmountBox(QWidget* parent);
    QString text() const;
    void setText(const QString& text);

private:
    QString m_exact; // the amount as it was set
    QString m_shown; // the box's own text right after it was set
};

class frmPurchaseVoucher : public LineVoucherForm {
    Q_OBJECT
public:
    explicit frmPurchaseVoucher(QWidget* parent = nullptr);
    ~frmPurchaseVoucher() override;

    // Header.
    Nedo* numPurchVoucherNo = nullptr;
    Nedo* strBillNo = nullptr;
    Nedo* datBillDate = nullptr;
    Pikro* strSupplierName = nullptr;
    // Lines.
    Pikro* strItemNameOther_DSFOE = nullptr;
    Nedo* nedoGrdSrc_DSFOE = nullptr;
    // Amounts.
    Nedo* numTotalGrossAmt = nullptr;
    QComboBox* strFreightCalcBase = nullptr;
    Nedo* numFreightRate = nullptr;
    QComboBox* strFreightType = nullptr;
    Nedo* numFreight = nullptr;
    Pikro* strLoadingBy = nullptr;
    Nedo* numLoadingAmt = nullptr;
    Pikro* strUnloadingBy = nullptr;
    Nedo* numUnLoadingAmt = nullptr;
    QComboBox* strOCRateBase = nullptr;
    Nedo* numOCRate = nullptr;
    Nedo* numOCAmount = nullptr;
    Nedo* numOtherCharges = nullptr;
    Nedo* numDiscount = nullptr;
    Nedo* numSubTotal = nullptr;
    QComboBox* strTaxType = nullptr;
    Nedo* numTaxRate = nullptr;
    Nedo* numTaxAmount = nullptr;
    Nedo* numRounding = nullptr;
    Nedo* numBillAmount = nullptr;
    Nedo* datNxtOrderDate = nullptr;
    Pikro* strUnloadLocation = nullptr;
    Nedo* strNaration = nullptr;
    StoredText* strAutoNaration = nullptr;
    StoredText* strStockFinished = nullptr;
    // Options.
    QPushButton* cmdOptions = nullptr;
    QFrame* frameOptions = nullptr;
    QList<QLabel*> lblOptions; // the options frame's face, dressed " Options"
    QCheckBox* chkStopCursoronGrossAmount = nullptr;
    QCheckBox* chkStopFreightRate = nullptr;
    QPushButton* cmdOptionsOK = nullptr;

    bool FreightTypedByHand = false;
    bool OCAmountTypedByHand = false;

    // The bill's arithmetic: sub-total, tax, bill amount (with the rounding).
    void CalculateBillAmounts();
    void CalculateFreight();
    void CalculateChallanExpenses();
    void numRounding_GotFocus();
    void numTaxRate_GotFocus();
    void numTaxRate_LostFocus();
    void cmdOptions_Click();
    void cmdOptionsOK_Click();
    void chkStopCursoronGrossAmount_Click();
    void chkStopFreightRate_Click();
    void GI_AddText(int& Row, int& Col, QString& Text, bool& Cancel);
    void GI_Change();
    // Lays out the item grid anew (emptied), the gross amount typed only with the option.
    void FormatEntryGrid();

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    bool validateBeforeKeyCheck() override;
    bool validateFields() override;
    void beforeWriteMaster(SaveMode mode) override;
    QWidget* keyFocusTarget() const override;

private:
    void buildUi();
    void strItemNameOther_DSFOE_KeyPress(int& KeyAscii);
    double amount(const Nedo* box) const;
    void setAmount(Nedo* box, double value);
    // The gross amount column skipped by the cursor unless the option stops on it.
    void applyGrossAmountStop();
    bool m_displaying = false;
};
