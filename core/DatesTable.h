#pragma once
// tblDates of a company database: one row per day of the financial year, which the period
// lists and the day-wise views read.

#include <QDate>
#include <functional>

namespace db {
class Connection;
}

// Replaces every row of tblDates with the days from start to end (both included), stored as
// ISO dates. dayWritten, when given, runs after each day (progress bars). Runs inside the
// caller's transaction when one is open; errors pass to the caller.
void RefillDatesTable(
    db::Connection& connection, const QDate& start, const QDate& end, const std::function<void()>& dayWritten = {});
