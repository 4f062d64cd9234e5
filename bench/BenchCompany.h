#pragma once
// A generated company for a scenario: a data folder with the template built from the schema,
// company 1000.CMP copied from it, filled by the scenario, and objADO opened on it.

#include "platform/db/Connection.h"

#include <QString>
#include <functional>

namespace bench {

// Returns the company's folder (ending in '/').
QString openGeneratedCompany(const QString& name, const std::function<void(db::Connection&)>& fill);

// A season of the accounts: 2,000 ledgers (150 of them pathers, 20 salaried), 100,000 general
// vouchers, 150 pathers x 200 days of moulding paid on moulding, waste, absences and a salary
// posting, in the financial year 2024-25.
namespace season {
    constexpr int kLedgers = 2000;
    constexpr int kPathers = 150;
    constexpr int kEmployees = 20;
    constexpr int kVouchers = 100000;
    constexpr int kDays = 200;
    QString party(int i);
    QString pather(int i);
    QString employee(int i);
    void fill(db::Connection& c);
}
}
