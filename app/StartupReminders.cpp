#include "app/StartupReminders.h"

#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/vb.h"

#include <QCoreApplication>

bool blnRemindersPending = false;

namespace {

// True when the reminder's query has rows; false when it has none or cannot be run.
bool hasRows(const std::function<std::unique_ptr<db::Recordset>()>& open)
{
    try {
        auto rst = open();
        return rst && rst->recordCount() > 0;
    } catch (const ProgramEnd&) {
        throw;
    } catch (...) {
        return false;
    }
}

void show(const std::function<bool(StartupReminder)>& openView, StartupReminder which)
{
    QCoreApplication::processEvents();
    if (!openView)
        return;
    try {
        openView(which);
    } catch (const ProgramEnd&) {
        throw;
    } catch (...) {
        // A view that fails to load or fill is skipped; the next reminder still runs.
    }
}

std::unique_ptr<db::Recordset> openStored(const QString& name)
{
    if (!db::QueryCatalog::contains(name))
        return nullptr;
    return objADO->MakeRecordSet(QStringLiteral("SELECT * FROM ") + name, clsADO::CursorType::ForwardOnly);
}

}

StartupReminderPass RunStartupReminders(
    bool& blnRemindersShown, const std::function<bool(StartupReminder)>& openView, const QDate& today)
{
    StartupReminderPass pass;
    if (!blnRemindersPending)
        return pass;
    if (!blnRemindersShown) {
        pass.vehicleRan = true;
        // For every user and whatever today is: a today outside the financial year is refused by
        // the view's own date check, which leaves its date box open.
        pass.vehicleDue = hasRows([&] {
            if (!db::QueryCatalog::contains(QStringLiteral("VehicleInsuranceReminder")))
                return std::unique_ptr<db::Recordset>();
            QueryParameter date;
            date.name = QStringLiteral("datStartDate");
            date.type = 7;
            date.value = today.toString(QStringLiteral("dd/MM/yyyy"));
            objADO->SetQueryParameters({ date, QueryParameter() });
            return objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM VehicleInsuranceReminder"));
        });
        if (pass.vehicleDue)
            show(openView, StartupReminder::VehicleInsurance);
        QCoreApplication::processEvents();

        pass.paymentRan = true;
        pass.paymentDue = hasRows([] { return openStored(QStringLiteral("Payment_Reminder")); });
        if (pass.paymentDue) {
            show(openView, StartupReminder::Payment);
            blnRemindersPending = false;
            blnRemindersShown = true;
        }
    }
    QCoreApplication::processEvents();
    pass.nextOrderRan = true;
    pass.nextOrderDue = hasRows([] { return openStored(QStringLiteral("Next_Order_Reminder")); });
    if (pass.nextOrderDue) {
        show(openView, StartupReminder::NextOrder);
        blnRemindersPending = false;
        blnRemindersShown = true;
    }
    return pass;
}
