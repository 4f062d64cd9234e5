#pragma once
// The single cash vouchers (receipt, payment, receivable, cash return): one row of one table per
// voucher on the voucher frame. The base dresses their ledger and vehicle lists, shows a party's
// buffered balance and names the table whose movement rows the save refreshes in the balance
// buffer (before and after the writes, once the transaction committed).

#include "core/VoucherEntryForm.h"

class QLabel;

class CashVoucherForm : public VoucherEntryForm {
    Q_OBJECT
public:
    CashVoucherForm(MasterEntryConfig config, const QString& table, QWidget* parent = nullptr);
    ~CashVoucherForm() override;

    // "Current Balance: " and the ledger's NewCbal from the balance buffer; nothing for an empty
    // name, an empty buffer or a ledger the buffer does not hold.
    void ShowPartyBalance(const QString& LedgerName);

    QLabel* lblBalance = nullptr; // only on forms that show a party's balance

protected:
    // A ledger list "&<index> <caption>" named name on the next row.
    Pikro* addLedgerList(int captionIndex, const QString& caption, const QString& name, const QString& tag);
    // The vehicle list: an empty entry allowed.
    Pikro* addVehicleList(int captionIndex, const QString& caption);
    // The balance label under the data rows.
    void addBalanceLabel();
    // Fills a ledger list with nick name and ledger name of Src_LedgerMaster rows matching the
    // form's own condition (a constant), ordered by nick name.
    static void fillLedgers(Pikro* list, const QString& condition);
    static void fillVehicles(Pikro* list);
    // Amount and discount both zero: "Amount and Discount both cannot be left blank.".
    bool amountOrDiscountGiven(Nedo* amount, Nedo* discount);

    void DisplayRecord() override;
    void ClearEntryFields() override;
};
