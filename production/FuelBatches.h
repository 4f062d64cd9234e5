#pragma once
// Finished marks of fuel batches. A firing row names its batch in Jalai.numStockVoucherNo: 0 the
// opening batch of its item at its stock location (ItemMaster_OpnStock.strFinished), otherwise
// the purchase bill (Purchase.strStockFinished). A batch is "Yes" exactly when the firing row
// that used it last (the latest date; on one date the row shown last) names it "Finished", else
// "No": the mark follows from all rows, so saving or deleting an earlier date never reopens a
// batch a later firing used up.

#include <QList>
#include <QString>

namespace db {
class Connection;
}

namespace FuelBatches {

struct Batch {
    int voucher = 0; // 0: the opening batch of item at location
    QString item;
    QString location;
};

// The batches named by the firing rows that match where (an SQL condition on Jalai's columns,
// written by the caller, with its bound values).
QList<Batch> namedBy(db::Connection& cn, const QString& where, const QVariantList& params);

// Derives the marks of batches from the firing rows that used them last. Runs inside the caller's transaction.
void remark(db::Connection& cn, const QList<Batch>& batches);

// The batch new fuel of item at location comes from: the open opening batch first, then the
// lowest-numbered open purchase batch. -1 when neither is open.
int openBatch(db::Connection& cn, const QString& item, const QString& location);

}
