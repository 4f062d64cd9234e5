#pragma once
// Finished marks of fuel batches. A firing row names its batch in Jalai.numStockVoucherNo: 0 the
// opening batch of its item at its stock location (ItemMaster_OpnStock.strFinished), otherwise
// the purchase bill (Purchase.strStockFinished). A batch is "Yes" exactly when a firing row of
// any date names it "Finished", else "No": the mark follows from all rows, so a save or delete
// of one date can never leave it at what that date alone says.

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

// Derives the marks of batches from every firing row. Runs inside the caller's transaction.
void remark(db::Connection& cn, const QList<Batch>& batches);

// The batch new fuel of item at location comes from: the open opening batch first, then the
// lowest-numbered open purchase batch. -1 when neither is open.
int openBatch(db::Connection& cn, const QString& item, const QString& location);

}
