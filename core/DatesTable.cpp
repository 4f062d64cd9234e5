/*
 * Rebuilds tblDates by emptying it, then inserting one row per day in date order.
 */
#include "core/DatesTable.h"

#include "platform/db/Connection.h"

void RefillDatesTable(
    db::Connection& connection, const QDate& start, const QDate& end, const std::function<void()>& dayWritten)
{
    connection.execute(QStringLiteral("DELETE FROM tblDates"));
    // A start later than end inserts nothing, leaving the table empty.
    for (QDate day = start; day <= end; day = day.addDays(1)) {
        connection.execute(QStringLiteral("INSERT INTO tblDates (datDate) VALUES (?)"), { day.toString(Qt::ISODate) });
        if (dayWritten)
            dayWritten();
    }
}
