#pragma once
// The day sheet (percha): the sales of a period in three blocks side by side (cash sales, credit
// sales with the money received into a bank under the bank, and the challans with the quantity
// of each item taken from each chakka), the chakka summary under the challans and the cash
// account under the cash sales, from the cash receipts and the opening balance down to the cash
// in hand. Rows are laid out in code: each block fills its own columns from the top, whatever
// the others hold.

#include "core/ReportView.h"

class PrinterCanvas;

class frmViewPerchaPart1 : public ReportView {
    Q_OBJECT
public:
    explicit frmViewPerchaPart1(QWidget* parent = nullptr);
    static ReportViewConfig config();

    // The columns before the item columns; the items follow, then the total quantity.
    enum Column {
        CSVno,
        CSPartyName,
        CSAmount,
        CrVNo,
        CrLedgerName,
        CrAmount,
        ChVNo,
        ChVehicleNo,
        ChPartyName,
        ChRate,
        ChChakkaNo,
        FirstItem
    };
    // The row of the cash account's label (its exact text) in column CSPartyName; -1: none.
    int cashAccountRow(const QString& label) const;
    // The cash in hand the last load worked out (opening + receipts + cash sales - payments).
    double cashInHand() const { return m_cashInHand; }

    // The grid cell by cell on one A4 page, centred, as it shows (on the default printer).
    void cmdPrint_Click() override;
    void printSheet(PrinterCanvas& printer);
    // The common report with the block captions over their columns.
    void cmdPreview_Click() override { PrintGridToCommonReport(true); }

protected:
    void FillReportGrid() override;
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void paintRowLook(int row) override;
    QString gridFormatString() const override;
    void FormatReportGrid() override;
    void applyColumnWidths() override;

private:
    QStringList m_items;
    double m_cashInHand = 0;
    bool m_building = false; // a build styles the sheet anew
    bool m_built = false; // a period has been built since the window opened
};
