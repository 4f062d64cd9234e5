#pragma once
// Purchase bills as batches of fuel stock: the fuel of a bill lies at its unload location until
// the firing entry marks the bill burnt out (strStockFinished "Yes").

#include <QString>

namespace db {
class Connection;
}

namespace PurchaseBatches {

// The open bill holding item at location with the lowest number; 0 when there is none.
int firstOpen(db::Connection& cn, const QString& item, const QString& location);

}
