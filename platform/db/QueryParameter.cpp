/*
 * Turns a parameter's value into the variant to bind, choosing the conversion by the declared type
 * code and throwing DbError where the value can't be read as that type.
 */
#include "platform/db/QueryParameter.h"

#include "platform/db/DbError.h"

#include <QDate>
#include <QRegularExpression>

namespace db {

QVariant QueryParameter::boundValue() const
{
    // An unset or Null value is bound as Null for every type, before any conversion could refuse
    // it.
    if (!value.isValid() || value.isNull())
        return QVariant();
    switch (type) {
    case 7: { // date
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
            return value;
        // Day first, always: "05/04/2024" is the 5th of April.
        static const QRegularExpression dmy(QStringLiteral("^\\s*(\\d{1,2})[/-](\\d{1,2})[/-](\\d{4})\\s*$"));
        const QString text = value.toString();
        const auto m = dmy.match(text);
        const QDate d = m.hasMatch() ? QDate(m.captured(3).toInt(), m.captured(2).toInt(), m.captured(1).toInt()) : QDate();
        // "31/02/2024" fits the pattern but makes an invalid QDate, so it ends here like any other
        // unreadable text.
        if (!d.isValid())
            throw DbError(DbError::Other, 0, QStringLiteral("Parameter %1: \"%2\" is not a date").arg(name, text));
        return d;
    }
    case 5:
    case 4:
    case 6: { // double, single, currency
        bool ok = false;
        const double x = value.toDouble(&ok);
        if (!ok)
            throw DbError(DbError::Other, 0, QStringLiteral("Parameter %1: \"%2\" is not a number").arg(name, value.toString()));
        return x;
    }
    case 3:
    case 2:
    case 20: {
        bool ok = false;
        const qlonglong x = value.toLongLong(&ok);
        if (!ok)
            throw DbError(DbError::Other, 0, QStringLiteral("Parameter %1: \"%2\" is not a number").arg(name, value.toString()));
        return x;
    }
    default:
        // The whole text: a value cut to the declared size would find nothing stored longer.
        return value.toString();
    }
}

}
