#pragma once
// A handle on one column of a recordset's current row (Fields(i) / Fields("name")).
// Cheap to copy; valid while its recordset lives.

#include "platform/db/FieldType.h"

#include <QString>
#include <QVariant>

namespace db {

class Recordset;

class Field {
public:
    Field(Recordset *recordset, int index)
        : m_rs(recordset)
        , m_index(index)
    {
    }

    int index() const { return m_index; }
    QString name() const;
    FieldType type() const;
    int definedSize() const;
    bool isNullable() const;

    // The current row's value: null QVariant for Null; qlonglong, double, QString, bool,
    // QDate (Date) or QDateTime (DateTime). Throws vb::Error 3021 when there is no
    // current row.
    QVariant value() const;
    void setValue(const QVariant &value);
    QVariant originalValue() const;
    bool isNull() const;
    // Text as shown: dates "dd/MM/yyyy", numbers by vb::cstr, booleans "True"/"False", Null "".
    QString text() const;

private:
    Recordset *m_rs;
    int m_index;
};

}
