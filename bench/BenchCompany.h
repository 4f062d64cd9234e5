#pragma once
// A generated company for a scenario: a data folder with the template built from the schema,
// company 1000.CMP copied from it, filled by the scenario, and objADO opened on it.

#include "platform/db/Connection.h"

#include <QString>
#include <functional>

namespace bench {

// Returns the company's folder (ending in '/').
QString openGeneratedCompany(const QString& name, const std::function<void(db::Connection&)>& fill);

}
