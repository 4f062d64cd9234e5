/*
 * Supports the ledger views with date parsing, balance text, a ledger lookup by name and the
 * opening of a form at a record. The lookup reads Ac_LedgerMaster through the shared objADO
 * connection, and a null date, an empty optional or a null pointer tells the caller that nothing
 * was found.
 */
#include "accounts/LedgerViewSupport.h"

#include "core/KeyFieldHost.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"

#include <cmath>

QDate PeriodBoxDate(const QString& text)
{
    const auto d = vb::parseDate(text);
    return d ? d->date() : QDate();
}

QString LedgerByName::openingText() const
{
    if (opening == 0)
        return QStringLiteral("0");
    return vb::cstr(opening) + QLatin1Char(' ') + side;
}

QString carriedBalanceText(double balance, bool& debitSide)
{
    // The side is decided in whole paise. A balance of -1250.5 gives -125050, clears debitSide and
    // reads "1250.50 Cr"; a 0 after it reads "0.00 Cr".
    const qint64 paise = vb::paiseOf(balance);
    if (paise != 0)
        debitSide = paise > 0;
    return vb::format(std::abs(paise) / 100.0, QStringLiteral("#0.00"))
        + (debitSide ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
}

std::optional<LedgerByName> FindLedgerByName(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    const QList<QVariantList> rows = objADO->CmnConection().rows(
        QStringLiteral("SELECT strLedgerName, strSecondaryGroupName, ifnull(numOpeningBalance, 0), "
                       "ifnull(strDrCr, '') FROM Ac_LedgerMaster WHERE strLedgerName = ? COLLATE NOCASE"),
        { name });
    if (rows.isEmpty())
        return std::nullopt;
    const QVariantList& r = rows.first();
    return LedgerByName { r.at(0).toString(), r.at(1).toString(), r.at(2).toDouble(), r.at(3).toString() };
}

QWidget* OpenFormAtKey(const QString& formName, const QString& key)
{
    QWidget* form = ui::FormRegistry::open(formName);
    if (!form) {
        ui::MsgBox::show(QStringLiteral("The window that shows this entry (%1) is not available.").arg(formName),
            vbInformation, QStringLiteral("Information"));
        return nullptr;
    }
    ReportView::showForm(form);
    // Pending events run before the key search, so the form has handled its showing by then.
    ui::doEvents();
    // A form that is no KeyFieldHost is still shown and returned, without the search.
    if (auto* host = dynamic_cast<KeyFieldHost*>(form))
        host->FindKeyFieldOfMaster(key);
    return form;
}
