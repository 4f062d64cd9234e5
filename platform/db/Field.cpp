/*
 * Passes each call on to the recordset with the stored column index and keeps no value of its own,
 * so a handle taken once reads whichever row is current at the time of the call.
 */
#include "platform/db/Field.h"

#include "platform/db/Recordset.h"

namespace db {

QString Field::name() const
{
    return m_rs->fieldName(m_index);
}

FieldType Field::type() const
{
    return m_rs->fieldType(m_index);
}

int Field::definedSize() const
{
    return m_rs->fieldSize(m_index);
}

bool Field::isNullable() const
{
    return m_rs->fieldNullable(m_index);
}

QVariant Field::value() const
{
    return m_rs->value(m_index);
}

void Field::setValue(const QVariant &value)
{
    m_rs->setValue(m_index, value);
}

QVariant Field::originalValue() const
{
    return m_rs->originalValue(m_index);
}

bool Field::isNull() const
{
    return m_rs->value(m_index).isNull();
}

QString Field::text() const
{
    return m_rs->fieldText(m_index);
}

}
