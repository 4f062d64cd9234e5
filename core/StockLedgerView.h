#pragma once
// A stock ledger: one item's movements of a period with the balance before and after each,
// carried from the year's opening through every earlier movement. A row opens its voucher by the
// last letter of its key. The finished stock and the stock heads are both this window, each
// with its own query, opening and decimals.

#include "core/ReportView.h"

class StockLedgerView : public ReportView {
    Q_OBJECT
public:
    // How the query's columns reach the grid: a query column, or the balance before (-1) or
    // after (-2) the row.
    struct Shape {
        int keyParameters = 1; // the filter's first parameters the query takes
        int netColumn = 0; // the query column holding the row's change of stock
        QList<int> gridColumns;
        int openingColumn = 3; // the grid columns of a ledger without movements
        int closingColumn = 6;
        // The year's opening of what the filter names: one value, the key parameters bound in
        // their order.
        QString openingQuery;
        // The quantities' decimals: the balance is carried and shown to these.
        int decimals = 0;
    };
    StockLedgerView(const ReportViewConfig& config, Shape shape, QWidget* parent = nullptr);

    // The number format of a quantity with so many decimals ("0", "0.00").
    static QString quantityFormat(int decimals);

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    double openingQuantity(const QList<db::QueryParameter>& keys) const;

private:
    Shape m_shape;
};
