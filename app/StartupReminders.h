#pragma once
// The start-up reminders that the main window's layout opens while they are pending: vehicles
// whose insurance or service is due, vouchers whose payment is due, purchase bills whose next
// order is due. The logic works over the company database; the main window opens the views.
#include <QDate>
#include <QString>
#include <functional>

// Set by the main window's load and after a company was opened through its password.
extern bool blnRemindersPending;

enum class StartupReminder { VehicleInsurance, Payment, NextOrder };

struct StartupReminderPass {
    bool vehicleRan = false, vehicleDue = false;
    bool paymentRan = false, paymentDue = false;
    bool nextOrderRan = false, nextOrderDue = false;
};

// One pass of the reminders, as each resize or activation of the main window runs them.
// blnRemindersShown is the main window's flag. openView is called for each reminder whose
// query has rows, in the order vehicle, payment, next order; it returns false when that view
// is not available (not built yet), which skips it. A query that cannot be run (missing
// stored query, closed database) is skipped as well; nothing here throws.
StartupReminderPass RunStartupReminders(bool& blnRemindersShown, const std::function<bool(StartupReminder)>& openView,
    const QDate& today = QDate::currentDate());
