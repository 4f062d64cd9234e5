#pragma once
// A numbered voucher on the master-entry form: the key is a whole number proposed as the
// highest stored number plus one, found by equality, and (for a voucher with lines) the lines
// are read per voucher and rewritten with the header in the save's one transaction.
//
//     class frmEnterWaste : public VoucherEntryForm {
//     public:
//         frmEnterWaste() : VoucherEntryForm(config(), QStringLiteral("Kharaba"))
//         {
//             numKharabaVno = addVoucherNoField(0);   // "&0 Voucher No *", numbered by NextVoucherNo
//             ...
//             Form_Load();                             // opens the table; proposes the number
//         }
//     };
//
// A voucher with lines overrides DisplayRecord (call the base, then read the lines of
// currentVoucherNo() by key into the grid: the detail table is never loaded whole) and
// writeDetails, which runs inside the save's transaction after the header row: on an add it
// writes the grid's lines under enteredVoucherNo(); on a modification it deletes the stored
// lines (under the old or, after a renumbering that the cascading key carried them to, the new
// number) and writes the grid's lines afresh; on a delete the cascading key takes the lines.

#include "core/MasterEntryForm.h"

class Nedo;
class Pikro;

class VoucherEntryForm : public MasterEntryForm {
    Q_OBJECT
public:
    // table: the voucher table, whose highest key the numbering reads.
    VoucherEntryForm(MasterEntryConfig config, const QString& table, QWidget* parent = nullptr);
    ~VoucherEntryForm() override;

    // Proposes the next free number in the key box (not a tab stop).
    void NextVoucherNo();
    // The number of the stored voucher the form works on (0 for a new one).
    int currentVoucherNo() const;
    // The number in the key box (0 when blank).
    int enteredVoucherNo() const;

    // Drill-down with a number (voucher numbers from reports and ledgers).
    void FindKeyFieldOfMaster(int lngValToBeSrchdFrmMstr);
    void FindKeyFieldOfMaster(const QString& strValToBeSrchdFrmMstr) override;

protected:
    // The key box: a whole-number Nedo "#,###", right-aligned, named after the key field.
    Nedo* addVoucherNoField(int captionIndex);
    void afterRecordsetsOpened() override; // proposes the first number; call the base
    void ClearEntryFields() override; // proposes the next number; call the base

    const QString& voucherTable() const { return m_table; }


private:
    QString m_table;
};
