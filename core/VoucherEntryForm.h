#pragma once
// A numbered voucher on the master-entry form: the key is a whole number proposed as the
// highest stored number plus one, found by equality. Inside the save's transaction a proposed
// number another user took meanwhile moves on to the next free one and the clerk is told; a
// number the clerk typed that is taken stops the save with "Duplicate Key Value."
// (MasterEntryForm::claimNumber). Lines are
// declared once as a detail grid (core/DetailGrid.h) and read, checked and rewritten with the
// header in the save's one transaction by the template.
//
//     class frmRecordPathai : public VoucherEntryForm {
//     public:
//         frmRecordPathai() : VoucherEntryForm(config(), QStringLiteral("Pathai_Master"))
//         {
//             numID = addVoucherNoField(0);            // "&0 Voucher No *", numbered by NextVoucherNo
//             ...
//             lines = addDetailGrid({ .name = QStringLiteral("fGrid_DSFOE"),
//                 .table = QStringLiteral("PathaiDetails"), .keyField = QStringLiteral("numID"),
//                 .columns = { ... } });
//             extraLayout()->addWidget(lines->grid());
//             Form_Load();                             // opens the table; proposes the number
//         }
//     };
//
// A voucher whose saves move ledger balances names its amount lines' table as
// MasterEntryConfig::movementSource; the template asks the balance buffer before and after the
// writes and has it refresh those ledgers once the save committed.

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
    // The key box: a whole-number Nedo "#,###", right-aligned, named after the key field, under
    // `caption` ("&<index> Voucher No *" when empty).
    Nedo* addVoucherNoField(int captionIndex, const QString& caption = {});
    // The voucher's date box named datDate, showing the working date, under `caption`
    // ("&<index> Date *" when empty).
    Nedo* addVoucherDateField(int captionIndex, const QString& caption = {});
    // The date box holds a date of the current financial year; else "Invalid Date" is shown and
    // the box takes the focus where it can. True without a date box.
    bool voucherDateValid();
    // The date box where the voucher has one (the number is proposed and no tab stop), else the
    // key box.
    QWidget* keyFocusTarget() const override;
    void afterRecordsetsOpened() override; // proposes the first number; call the base
    // The number in the key box is the one NextVoucherNo proposed for a new voucher.
    bool keyProposed() const override;
    // A new voucher's proposed number taken meanwhile moves on; a typed one (a new voucher's, or
    // a stored voucher's new number) that is taken stops the save.
    void claimKeys(SaveMode mode) override;
    std::optional<bool> keyStoredByQuery(const QString& key) override;
    // A typed number that reads as 0 (an empty answer, Cancel) looks for nothing.
    void findTypedKey(const QString& answer) override;
    void ClearEntryFields() override; // proposes the next number; call the base
    // The base checks, then a number the voucher tables can hold, then the date (unless
    // dateCheckedByForm); call it first.
    bool validateFields() override;

    const QString& voucherTable() const { return m_table; }

private:
    QString m_table;
    Nedo* m_dateBox = nullptr;
    qint64 m_proposedNo = 0; // the number NextVoucherNo put in the key box last
};
