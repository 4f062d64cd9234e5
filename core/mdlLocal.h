#pragma once
// The settings store over the company database's Defs table (key, value text), and the
// loading of the option globals from it.

#include "platform/db/Recordset.h"

#include <QString>
#include <memory>

class QLabel;

// The cached Defs of the open company (through objADO), part of the session (core/Session.h).
// Closed with objADO's connection, then reopened by the next GetOption or SaveOption; the company
// opening reopens it in key order.
extern std::unique_ptr<db::Recordset>& rstDefs;

// The value stored under OptionName ("" when absent or Null). Keys compare without regard to
// case. Requery True reads the table again first, so other machines' writes are seen.
QString GetOption(const QString& OptionName, bool Requery = false);
// Stores Value under OptionName, adding the row when the key is absent; written at once.
void SaveOption(const QString& OptionName, const QString& Value, bool Requery = false);

// Copies the company's options from rstDefs into the option globals. Errors are passed over.
// lblCurrrentDate, when given, is the main window's date label ("Current Date" and the working date).
void LoadOptions(QLabel* lblCurrrentDate = nullptr);
