#pragma once
// One parameter of a stored query or command: name, data-access type (7 date, 8 text,
// 5 double), declared size and value. Dates come as text "dd/MM/yyyy" and are read strictly
// day first.

#include <QString>
#include <QVariant>

namespace db {

struct QueryParameter {
    QString name;
    int type = 8;
    int size = 0;
    QVariant value;

    // The value as it is bound: a date becomes a QDate (throws DbError for a text that is
    // no date), a text is bound whole whatever its declared size, a double becomes a double.
    QVariant boundValue() const;
};

}
