/*
 * Builds the table of the accounts area's windows, a list of WindowRow entries made from form
 * classes, view classes or config functions, with a menu command where the window has one. The
 * party commands are data: each PartyPreset becomes a row that gets its window from partyWindow()
 * and is set up by applyPartyPreset(). Both lists are function statics, built at the first call
 * and handed out by reference afterwards, so a change made to a preset's data reaches its row
 * without touching the table code.
 */
#include "accounts/AccountsWindows.h"

#include "accounts/LedgerBreakupViews.h"
#include "accounts/SaleAgentViews.h"
#include "accounts/clsAccounts.h"
#include "accounts/frmAC_ViewGroupSummary.h"
#include "accounts/frmAC_ViewGrpSmryMnthly.h"
#include "accounts/frmAC_ViewLedgersNew.h"
#include "accounts/frmAC_ViewTrialBalance.h"
#include "accounts/frmAc_CreateGroup.h"
#include "accounts/frmAc_CreateLedger.h"
#include "accounts/frmAc_CreateVoucherTypes.h"
#include "accounts/frmAc_ViewAnnexure.h"
#include "accounts/frmAc_ViewBalanceSheet.h"
#include "accounts/frmAc_ViewPLStatement.h"
#include "accounts/frmAc_Voucher.h"
#include "accounts/frmBulkPayments.h"
#include "accounts/frmCashReturn.h"
#include "accounts/frmDatesCommon.h"
#include "accounts/frmLedgerPostingSetup.h"
#include "accounts/frmPaymentVoucher.h"
#include "accounts/frmReceiptVoucher.h"
#include "accounts/frmReceivables.h"
#include "accounts/frmViewLedgerList.h"
#include "accounts/frmViewListOfDrAndCr.h"
#include "accounts/frmViewListofNilAccounts.h"
#include "accounts/frmViewPartyLedger.h"
#include "accounts/VoucherListViews.h"

#include <QPointer>

const QList<PartyPreset>& partyPresets()
{
    // The entries are filled by position, and five of the six fields are plain strings, so two
    // swapped texts still compile. The number decides where the group comes from: "mnuAddCustomer"
    // has 19, so the present name of group 19 is used and "Sundry Debtors" only stands in for it,
    // while "mnuAddPathers" has 0 and takes "Pather" as written.
    static const QList<PartyPreset> presets = {
        { "mnuAddCustomer", "Sundry Debtors", 19, "Add Customer", "&0 Customer Name *", "Customer Name" },
        { "mnuAddSuppliers", "Sundry Creditors", 18, "Add Coal Suppliers", "&0 Party Name *", "Party Name" },
        { "mnuAddPathers", "Pather", 0, "Add Pather", "&0 Pather Name *", "Pather Name" },
        { "mnuAddCarriers", "Carrier", 0, "Add Carrier (Kachi Dhuhai Wala)", "&0 Carrier Name *", "Carrier Name" },
        { "mnuAddAgentCarriers", "Agent Carriers", 0, "Add Agent for Carriers (Kachi Dhuhai Wale)", "&0 Name *",
            "Name" },
        { "mnuAddAgentPathers", "Agent Pathers", 0, "Add Agent for Pathers", "&0 Name *", "Name" },
        { "mnuAddAgentSales", "Agent Sales", 0, "Add Sales Agent", "&0 Name *", "Name" },
        { "mnuAddAgentOtherLabour", "Agent Other Labour", 0, "Add Agent Other Labour", "&0 Agent Name *",
            "Agent Name" },
        { "mnuAddNikasiPersonnel", "Nikasi Personnel", 0, "Add Nikasi Wala", "&0 Name *", "Name" },
        { "mnuAddMuneem", "Muneem", 0, "Add Muneem", "&0 Muneem Name *", "Muneem Name" },
        { "mnuAddDirvers", "Driver", 0, "Add Drivers", "&0 Driver Name *", "Driver Name" },
    };
    return presets;
}

QWidget* partyWindow()
{
    // Never a window "Create Ledger" opened: its half-typed entry stays where it is.
    static QPointer<QWidget> window;
    // The QPointer turns null by itself when the window is deleted; the registry test covers a
    // window that still exists but is no longer loaded. Either case leads to a new one.
    if (!window || !ui::FormRegistry::loadedForms().contains(window)) {
        window = new frmAc_CreateLedger();
        // The window is made with new here, so it has to be entered in the registry by hand: the
        // test above looks for it there, and without the entry the next party command would make
        // another window.
        ui::FormRegistry::add(window, QStringLiteral("frmAc_CreateLedger"), false);
    }
    return window;
}

// Finds the widgets by object name at run time. A child that is not found is skipped without a
// message, so renaming one in the ledger master quietly drops its part of the preset. Each preset
// sets the same parts, so a shared window going from customers to drivers has the customer texts
// overwritten.
void applyPartyPreset(QWidget* ledgerMaster, const PartyPreset& preset)
{
    QString group = QString::fromLatin1(preset.group);
    if (preset.standardGroup) {
        // A renamed standard group keeps its number; the fallback serves a book without it.
        try {
            // With 19 stored as "Customers" the group becomes "Customers". An empty name or a
            // std::exception from the lookup leaves the preset's own text in place, so the window
            // still gets a group.
            const QString name = clsAccounts::GetGroupName(preset.standardGroup);
            if (!name.isEmpty())
                group = name;
        } catch (const std::exception&) {
        }
    }
    if (QWidget* box = ledgerMaster->findChild<QWidget*>(QStringLiteral("strSecondaryGroupName"))) {
        // Qt property names are case-sensitive, so these are two different properties; one that
        // the widget's class does not declare is merely stored on the object as a dynamic
        // property.
        box->setProperty("Text", group);
        box->setProperty("text", group);
        // Nothing in this function enables the box again, so a window that has been preset stays
        // locked to its group.
        box->setEnabled(false);
    }
    ledgerMaster->setWindowTitle(QString::fromLatin1(preset.caption));
    if (QWidget* label = ledgerMaster->findChild<QWidget*>(QStringLiteral("lblCaptions(0)")))
        label->setProperty("text", QString::fromLatin1(preset.label));
    if (QWidget* name = ledgerMaster->findChild<QWidget*>(QStringLiteral("strLedgerName")))
        name->setProperty("Tag", QString::fromLatin1(preset.nameTag));
}

const QList<WindowRow>& accountsWindows()
{
    // The lambda is called on the spot and only once, when the static is initialised; later calls
    // return the same finished list.
    static const QList<WindowRow> rows = [] {
        QList<WindowRow> list;
        // Further windows of the ledger master: at most five loaded, the default one counted.
        list.append(WindowRow::furtherWindows<frmAc_CreateLedger>(
            WindowRow::form<frmAc_CreateLedger>("mnuCreateLedger"), 5, true));
        list.append(WindowRow::form<frmAc_CreateGroup>("mnuCreateGroup"));
        // Opened by the options dialog's buttons, by name.
        list.append(WindowRow::form<frmAc_CreateVoucherTypes>());
        list.append(WindowRow::form<frmLedgerPostingSetup>());
        for (const PartyPreset& preset : partyPresets()) {
            // The lambda captures the preset by value, so the function stored in the row does not
            // depend on the loop variable. The strings it points to are literals and live as long
            // as the program.
            WindowRow row = WindowRow::preset(
                preset.command, "frmAc_CreateLedger", [preset](QWidget* w) { applyPartyPreset(w, preset); });
            // All the party rows name the same form as "mnuCreateLedger"; this creator is what
            // leads them to the one shared window.
            row.commandCreate = partyWindow;
            list.append(row);
        }
        list.append(WindowRow::form<frmAc_Voucher>("mnuVoucher"));
        // The day book: the period dialog, set up for it by the command.
        list.append(WindowRow::form<frmDatesCommon>("mnuDayBookGeneral"));
        // The menu opens a further window each time; other views reach the main window by name.
        list.append(WindowRow::furtherWindows<frmAC_ViewLedgersNew>(
            WindowRow::view<frmAC_ViewLedgersNew>("mnuLgrActualEntries")));
        list.append(
            WindowRow::furtherWindows<frmViewPartyLedger>(WindowRow::view<frmViewPartyLedger>("mnuPartyLedger")));
        list.append(WindowRow::form<frmReceiptVoucher>("mnuReceipts"));
        list.append(WindowRow::form<frmPaymentVoucher>("mnuPayments"));
        list.append(WindowRow::form<frmReceivables>("mnuReceivables"));
        list.append(WindowRow::form<frmCashReturn>("mnuCashReturn"));
        list.append(WindowRow::form<frmBulkPayments>("mnuBulkPayment"));
        // The statements; the balance sheet is opened by the profit and loss statement, the
        // annexure by the balance sheet.
        list.append(WindowRow::view<frmAC_ViewTrialBalance>("mnuTrialBalance"));
        list.append(WindowRow::view<frmAc_ViewPLStatement>("mnuPLStatement"));
        list.append(WindowRow::view<frmAc_ViewBalanceSheet>());
        list.append(WindowRow::view<frmAc_ViewAnnexure>());
        // This kind of row is given the address of a config function instead of a widget type; the
        // function is passed on here, not called.
        list.append(WindowRow::configuredView("mnuSASummary", &frmViewSaleAgentSummary::config));
        list.append(WindowRow::view<frmViewAgentWisePartyDetails>("mnuSADetail"));
        list.append(WindowRow::view<frmAC_ViewGroupSummary>("mnuGrpSmryDateWise"));
        list.append(WindowRow::view<frmAC_ViewGrpSmryMnthly>("mnuGrpSmryMonthWise"));
        list.append(WindowRow::view<frmViewListOfDrAndCr>("mnuListOfDrAndCr"));
        // Double-clicking a month in this view opens the daily breakup, and a day there opens
        // frmAC_ViewLedgersNew, both through the form registry by name. Those names are strings in
        // the views' code, which the compiler does not check, so renaming a class means changing
        // them too.
        list.append(WindowRow::view<frmAC_ViewLedgerMonthly>("mnuLgrsMnthlyBreakup"));
        list.append(WindowRow::view<frmAc_ViewLedgersDailyBreakup>("mnuLgrsDailyBreakup"));
        list.append(WindowRow::view<frmViewListofNilAccounts>("mnuShowNilAccounts"));
        list.append(WindowRow::configuredView("mnuLedgerList", &frmViewLedgerList::config));
        list.append(WindowRow::configuredView("mnuListOfCashReturns", &frmViewListofCashReturns::config));
        list.append(WindowRow::configuredView("mnuListOfExtraCharges", &frmViewListofExtraCharges::config));
        return list;
    }();
    return rows;
}
