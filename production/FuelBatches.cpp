/*
 * Keeps the finished marks of fuel batches in line with the firing rows and finds the batch to
 * draw from next. namedBy() lists the batches that chosen firing rows refer to, and remark() takes
 * such a list and sets each mark again from the Jalai table as it then stands. openBatch() relies
 * on those marks for the opening stock, so remark() has to run after the firing rows have changed.
 */
#include "production/FuelBatches.h"

#include "platform/db/Connection.h"
#include "purchases/PurchaseBatches.h"

#include <QSet>
#include <QStringList>

namespace FuelBatches {

namespace {

    // Bound values per statement stay well below the oldest SQLite limit (999).
    constexpr int kChunk = 200;

    // The firing row that last used a batch: the latest date, and on one date the row shown last
    // (a day's rows are shown in number order).
    const QString kLatestFirst = QStringLiteral("ORDER BY date(J.datDate) DESC, J.numVoucherNo DESC LIMIT 1");

}

// A null voucher number counts as 0, the opening batch. Rows about to be deleted or changed must
// be asked for beforehand, since afterwards they no longer name their old batch. The where text
// goes into the SQL as it is, with its values bound through params.
QList<Batch> namedBy(db::Connection& cn, const QString& where, const QVariantList& params)
{
    QList<Batch> out;
    const auto rows = cn.rows(QStringLiteral("SELECT DISTINCT IFNULL(numStockVoucherNo, 0), IFNULL(strItemName, ''), "
                                             "IFNULL(strStockLocation, '') FROM Jalai WHERE ")
            + where,
        params);
    for (const QVariantList& r : rows)
        out.append({ r.value(0).toInt(), r.value(1).toString(), r.value(2).toString() });
    return out;
}

// Duplicates are dropped first, then each kind of batch is updated in groups of kChunk. An empty
// list runs no statement.
void remark(db::Connection& cn, const QList<Batch>& batches)
{
    QList<QPair<QString, QString>> opening;
    QSet<QString> seenOpening;
    QList<int> bills;
    QSet<int> seenBills;
    for (const Batch& b : batches) {
        if (b.voucher == 0) {
            // Lower case makes spellings that differ only in case one batch, and the zero
            // character keeps the two parts apart: "ab" with "c" is not taken for "a" with "bc".
            const QString key = b.item.toLower() + QChar(0) + b.location.toLower();
            if (!b.item.isEmpty() && !seenOpening.contains(key)) {
                seenOpening.insert(key);
                opening.append({ b.item, b.location });
            }
        } else if (!seenBills.contains(b.voucher)) {
            seenBills.insert(b.voucher);
            bills.append(b.voucher);
        }
    }
    // Each opening batch binds two values, so a full group of 200 binds 400. 450 batches take
    // three statements, of 200, 200 and 50.
    for (qsizetype i = 0; i < opening.size(); i += kChunk) {
        QStringList terms;
        QVariantList params;
        for (qsizetype j = i; j < std::min(opening.size(), i + kChunk); ++j) {
            terms << QStringLiteral("(strItemNameOther = ? AND strLocationName = ?)");
            params << opening[j].first << opening[j].second;
        }
        // The subquery must call Jalai J, the alias kLatestFirst sorts by. When no firing row is
        // left for a batch it yields null, which falls to ELSE, so the mark goes back to 'No'.
        cn.execute(QStringLiteral("UPDATE ItemMaster_OpnStock SET strFinished = CASE WHEN (SELECT J.strStockStatus "
                                  "FROM Jalai AS J WHERE J.numStockVoucherNo = 0 AND J.strItemName = "
                                  "ItemMaster_OpnStock.strItemNameOther AND J.strStockLocation = "
                                  "ItemMaster_OpnStock.strLocationName ")
                + kLatestFirst + QStringLiteral(") = 'Finished' THEN 'Yes' ELSE 'No' END WHERE ")
                + terms.join(QStringLiteral(" OR ")),
            params);
    }
    // A bill needs only its number, so a full group binds 200 values.
    for (qsizetype i = 0; i < bills.size(); i += kChunk) {
        QStringList marks;
        QVariantList params;
        for (qsizetype j = i; j < std::min(bills.size(), i + kChunk); ++j) {
            marks << QStringLiteral("?");
            params << bills[j];
        }
        cn.execute(QStringLiteral("UPDATE Purchase SET strStockFinished = CASE WHEN (SELECT J.strStockStatus FROM "
                                  "Jalai AS J WHERE J.numStockVoucherNo = Purchase.numPurchVoucherNo ")
                + kLatestFirst + QStringLiteral(") = 'Finished' THEN 'Yes' ELSE 'No' END WHERE numPurchVoucherNo IN (")
                + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
            params);
    }
}

// 0 is a valid answer, the opening batch, so callers must test for -1 rather than for zero. An
// empty item or location also gives -1.
int openBatch(db::Connection& cn, const QString& item, const QString& location)
{
    if (item.isEmpty() || location.isEmpty())
        return -1;
    // A batch that was never marked has a null strFinished and counts as open.
    const QVariant opening = cn.scalar(QStringLiteral("SELECT COUNT(*) FROM ItemMaster_OpnStock WHERE "
                                                      "strItemNameOther = ? AND strLocationName = ? "
                                                      "AND IFNULL(strFinished, '') <> 'Yes'"),
        { item, location });
    if (opening.toInt() > 0)
        return 0;
    // Only a positive number is a bill; any other result becomes -1, so that it cannot be mistaken
    // for the opening batch.
    const int bill = PurchaseBatches::firstOpen(cn, item, location);
    return bill > 0 ? bill : -1;
}

}
