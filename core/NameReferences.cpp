/*
 * Keeps the links between master records and the rows that store their names as plain text. One
 * catalogue lists, for each master, the table columns that hold its names, and both operations
 * walk it: a rename rewrites the old name in the referring columns, and a delete check counts the
 * rows still using a name. Both first reject an unknown master, then skip catalogue rows marked as
 * the record's own and tables the open database lacks. The catalogue is the single source for
 * both, so a column left out of it is neither updated by a rename nor counted before a delete.
 */
#include "core/NameReferences.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QSet>

namespace {

using NameReferences::Column;
using NameReferences::Role;

// These strings serve both as master identifiers and as real table names: placesUsing compares
// them with a catalogue row's table to find out whether a master refers to itself. Changing one
// therefore changes the matching as well as the label.
const QString kLedgers = QStringLiteral("Ac_LedgerMaster");
const QString kStockHeads = QStringLiteral("ItemMaster");
const QString kFinishedItems = QStringLiteral("FinishedItems_Master");
const QString kMiscItems = QStringLiteral("AccessoryMaster");
const QString kLocations = QStringLiteral("LocationMaster");
const QString kRawLocations = QStringLiteral("Mitti_Location");
const QString kVehicles = QStringLiteral("VehicleMaster");
const QString kRawVehicles = QStringLiteral("Mitti_Vehicle");
const QString kUnits = QStringLiteral("UoM");

// Produces the catalogue rows in the order in which renamed runs its updates and placesUsing
// reports its places. The same table may appear under several masters, and with different roles:
// KachiDhuhaiRates is Own for ledgers but Reference for locations, so here a location rename
// rewrites its rows while a ledger rename leaves them alone.
QList<Column> build()
{
    // The role decides whether a row takes part at all. Both walks below skip Own rows, so such
    // details do not block a delete of their record, and a rename through this code does not touch
    // them.
    const Role R = Role::Reference;
    const Role O = Role::Own;
    // The initialiser follows the field order of Column, so the arguments must keep the sequence
    // master, table, column, role, place. Text goes through fromLatin1, so a place label with
    // characters outside Latin-1 would come out garbled.
    auto c = [](const QString& master, const char* table, const char* column, Role role, const char* place) {
        return Column { master, QString::fromLatin1(table), QString::fromLatin1(column), role,
            QString::fromLatin1(place) };
    };
    // A new column that stores a master's name needs just one row here to be covered by both
    // renaming and the delete check. The place text is shown with a row count after it and is
    // later used as a format string, so it must not contain a marker such as %1.
    return {
        // Ledgers.
        c(kLedgers, "Ac_LedgerMaster", "strDefOpposition", R, "Create Ledger, Default Opposite Ledger"),
        c(kLedgers, "Ac_LedgerMaster", "strContracterName", R, "Create Ledger, Contracter/Agent Name"),
        c(kLedgers, "Ac_LM_TaxDetails", "strTaxEntryGoesTo", R, "Create Ledger, Tax Account"),
        c(kLedgers, "Ac_LM_TaxDetails", "strLedgerName", O, "Create Ledger, Tax Details"),
        c(kLedgers, "Ac_LM_PersonalDets", "strLedgerName", O, "Create Ledger, Personal Details"),
        c(kLedgers, "Ac_LM_FixedAsstesDets", "strLedgerName", O, "Create Ledger, Fixed Asset Details"),
        c(kLedgers, "Ac_LedgerMaster_Link", "strLinkToLedger", O, "Create Ledger, Link"),
        c(kLedgers, "KachiDhuhaiRates", "strLedgerName", O, "Carrier Rates"),
        c(kLedgers, "Ac_Entries_Ac", "strDrSideLgrID", R, "Voucher, Debit"),
        c(kLedgers, "Ac_Entries_Ac", "strCrSideLgrID", R, "Voucher, Credit"),
        c(kLedgers, "SetupPosting", "strLedgerName", R, "Ledger Posting Setup"),
        c(kLedgers, "PostSalary", "strLedgerName", R, "Posted Salaries"),
        c(kLedgers, "Ac_Receipts", "strDrSideLgrID", R, "Receipt Voucher, Received In"),
        c(kLedgers, "Ac_Receipts", "strCrSideLgrID", R, "Receipt Voucher, Received From"),
        c(kLedgers, "Ac_Payments", "strDrSideLgrID", R, "Payment Voucher, Paid To"),
        c(kLedgers, "Ac_Payments", "strCrSideLgrID", R, "Payment Voucher, Paid From"),
        c(kLedgers, "Ac_Receivables", "strDrSideLgrID", R, "Receivables, Party"),
        c(kLedgers, "Ac_Receivables", "strCrSideLgrID", R, "Receivables, Income Ledger"),
        c(kLedgers, "CashReturn", "strDrSideLgrID", R, "Cash Return"),
        c(kLedgers, "VehicleMaster", "strDriverName", R, "Vehicle Master, Driver"),
        c(kLedgers, "VehicleMaster", "strHiredVehicleLedger", R, "Vehicle Master, Hired Vehicle Ledger"),
        c(kLedgers, "Mitti_Vehicle", "strCompanyName", R, "Raw Material Vehicle, Company Name"),
        c(kLedgers, "PathaiDetails", "strPatherName", R, "Pathai, Pather"),
        c(kLedgers, "PathaiDetails", "strAgentName", R, "Pathai, Agent"),
        c(kLedgers, "Kharaba", "strPatherName", R, "Pamayash (Wastage), Pather"),
        c(kLedgers, "MarkAbsent", "strLedgerName", R, "Mark Absents"),
        c(kLedgers, "KachiDhuhai", "strCarrierName", R, "Kachi Bharai, Carrier"),
        c(kLedgers, "KachiDhuhai", "strPatherName", R, "Kachi Bharai, Pather"),
        c(kLedgers, "KachiDhuhai_CarrierDetail", "strCarrierName", R, "Kachi Bharai (Date-wise), Carrier"),
        c(kLedgers, "KachiDhuhai_CarrierDetail", "strAgentName", R, "Kachi Bharai (Date-wise), Agent"),
        c(kLedgers, "Bharai", "strCarrierName", R, "Bharai, Carrier"),
        c(kLedgers, "NikasiLabourDetail", "strLedgerName", R, "Nikasi, Labour"),
        c(kLedgers, "HourBaseVehicleDetail", "strLedgerName", R, "Hourly Basis Work, Ledger"),
        c(kLedgers, "Purchase", "strSupplierName", R, "Purchase Voucher, Supplier"),
        c(kLedgers, "Purchase", "strLoadingBy", R, "Purchase Voucher, Loading By"),
        c(kLedgers, "Purchase", "strUnloadingBy", R, "Purchase Voucher, Unloading By"),
        c(kLedgers, "Issues_Master", "strIssuedTo", R, "Material Issue/Sale/Return Voucher, Issued To"),
        c(kLedgers, "AccessoryIssue", "strLedgerName", R, "Issue Misc Items (Pathai Accessory), Party"),
        c(kLedgers, "LedgerWiseWorkCredit", "strLedgerName", R, "Hourly Basis Work, Ledger Credit"),
        c(kLedgers, "InvoiceMaster", "strLedgerName", R, "Sale Voucher, Party"),
        c(kLedgers, "InvoiceMaster", "strAgentName", R, "Sale Voucher, Agent"),
        c(kLedgers, "InvoiceMaster", "strDriverName", R, "Sale Voucher, Driver"),
        c(kLedgers, "InvoiceMaster", "strLoadingBy", R, "Sale Voucher, Loading By"),
        c(kLedgers, "InvoiceMaster", "strUnloadingBy", R, "Sale Voucher, Unloading By"),
        c(kLedgers, "InvoiceMaster", "strPaymentMode", R, "Sale Voucher, Payment Mode"),
        c(kLedgers, "InvoiceLoadingDetail", "strLabourName", R, "Sale Voucher, Loading/Unloading Labour"),
        c(kLedgers, "OrderMaster", "strLedgerName", R, "Book Orders, Party"),
        // Stock heads.
        c(kStockHeads, "ItemMaster_OpnStock", "strItemNameOther", O, "Add Stock Heads, Opening Stock"),
        c(kStockHeads, "PurchaseDetails", "strItemNameOther", R, "Purchase Voucher, Item"),
        c(kStockHeads, "Issues_Details", "strItemNameOther", R, "Material Issue/Sale/Return Voucher, Item"),
        c(kStockHeads, "Jalai", "strItemName", R, "Jalai Voucher, Fuel Item"),
        // Finished items.
        c(kFinishedItems, "FinishedItems_O_Bal", "strItemName", O, "Define Finished Items, Opening Stock"),
        c(kFinishedItems, "NikasiStep1", "strItemName", R, "Nikasi Step 1, Item"),
        c(kFinishedItems, "NikasiStep1OStock", "strItemName", R, "Opening of Nikasi Step 1, Item"),
        c(kFinishedItems, "Nikasi", "strItemName", R, "Nikasi, Item"),
        c(kFinishedItems, "StockAdjustment", "strItemName", R, "Add StockAdjustment, Item"),
        c(kFinishedItems, "InvoiceDetails", "strItemName", R, "Sale Voucher, Item"),
        c(kFinishedItems, "Invoice_Chakka_Details", "strItemName", R, "Sale Voucher, Chakka Item"),
        c(kFinishedItems, "OrderDetail", "strItemName", R, "Book Orders, Item"),
        // Misc items (moulding accessories).
        c(kMiscItems, "AccessoryIssueDetail", "strAccessoryName", R, "Issue Misc Items (Pathai Accessory), Accessory"),
        // Locations of the yard.
        c(kLocations, "ItemMaster_OpnStock", "strLocationName", R, "Add Stock Heads, Opening Stock Location"),
        c(kLocations, "KachiDhuhaiRates", "strLocationName", R, "Carrier Rates, Location"),
        c(kLocations, "Pathai_Master", "strLocationName", R, "Pathai, Location"),
        c(kLocations, "Kharaba", "strLocationName", R, "Pamayash (Wastage), Location"),
        c(kLocations, "KachiDhuhai", "strLocationName", R, "Kachi Bharai, Location"),
        c(kLocations, "KachiDhuhai", "strRawStorageLocationID", R, "Kachi Bharai, Raw Storage Location"),
        c(kLocations, "KachiDhuhai_CarrierDetail", "strLocationName", R, "Kachi Bharai (Date-wise), Location"),
        c(kLocations, "KachiDhuhai_PawaDetail", "strGherNo", R, "Kachi Bharai (Date-wise), Gher No"),
        c(kLocations, "Bharai", "strRawStorageLocationID", R, "Bharai, Location"),
        c(kLocations, "NikasiStep1", "strChakkarNo", R, "Nikasi Step 1, Chakkar No"),
        c(kLocations, "Nikasi", "strChakkarNo", R, "Nikasi, Gher No"),
        c(kLocations, "Nikasi_PawaDetail", "strGherNo", R, "Nikasi, Pawa Gher No"),
        c(kLocations, "Jalai", "strGherNo", R, "Jalai Voucher, Gher No"),
        c(kLocations, "Jalai", "strStockLocation", R, "Jalai Voucher, Stock Location"),
        c(kLocations, "Purchase", "strUnloadLocation", R, "Purchase Voucher, Unload Location"),
        c(kLocations, "Mitti_Detail", "strUnloadedLocation", R, "Raw Material Transaction, Unloaded Location"),
        // Raw-material locations.
        c(kRawLocations, "Mitti_Master", "strLocationFrom", R, "Raw Material Transaction, Location From"),
        c(kRawLocations, "Mitti_Charges_Details", "strLocationName", R, "Vehicle Rates, Location"),
        // Vehicles; a number's rates belong to whichever vehicle master holds it.
        c(kVehicles, "Mitti_Charges_Details", "strVehicleNo", O, "Vehicle Rates"),
        c(kVehicles, "Ac_VoucherMaster", "strVehicleNo", R, "Voucher, Vehicle"),
        c(kVehicles, "Ac_Receipts", "strVehicleNo", R, "Receipt Voucher, Vehicle"),
        c(kVehicles, "Ac_Payments", "strVehicleNo", R, "Payment Voucher, Vehicle"),
        c(kVehicles, "HourBaseVehicleDetail", "strVehicle", R, "Hourly Basis Work, Vehicle"),
        c(kVehicles, "Issues_Master", "strVehicleNo", R, "Material Issue/Sale/Return Voucher, Vehicle"),
        c(kVehicles, "Mitti_Detail", "strVehicleNo", R, "Raw Material Transaction, Vehicle"),
        c(kVehicles, "Mitti_Detail", "strloadedby", R, "Raw Material Transaction, Loaded By"),
        c(kVehicles, "InvoiceMaster", "strVehicleNumber", R, "Sale Voucher, Vehicle"),
        c(kRawVehicles, "Mitti_Charges_Details", "strVehicleNo", O, "Vehicle Rates"),
        // Units of measure. A document line keeps the unit its item had when the line was entered.
        c(kUnits, "ItemMaster", "strUOM", R, "Add Stock Heads, Unit"),
        c(kUnits, "FinishedItems_Master", "strUoM", R, "Define Finished Items, Unit"),
    };
}

// A program built with fewer areas has fewer tables: a table it lacks stores no name.
QSet<QString> tablesOf(db::Connection& cn)
{
    // Names are stored in lower case because SQLite matches table names without regard to case
    // while QSet does not. Each lookup must lower its argument too, or an existing table would
    // look absent and be skipped.
    QSet<QString> tables;
    // The schema is read afresh on each call, so the result fits the connection passed in. Views
    // have another type and are left out.
    for (const auto& row : cn.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        tables.insert(row.at(0).toString().toLower());
    return tables;
}

// Stops a mistyped master from passing quietly. Without this check it would match no catalogue
// row, so a rename would change nothing and a delete check would report the name as unused.
void requireMaster(const QString& master)
{
    if (NameReferences::keyColumnOf(master).isEmpty())
        throw db::DbError(db::DbError::Other, 0, QStringLiteral("%1 is not a master of named records.").arg(master));
}

}

namespace NameReferences {

// The list is built on the first call and then shared for the life of the program. The returned
// reference stays valid, and callers can read it but not alter it.
const QList<Column>& catalogue()
{
    static const QList<Column> list = build();
    return list;
}

// Gives the column that holds a master's own name, or an empty string for an unknown master.
// requireMaster relies on that empty result, so no entry may have an empty column.
QString keyColumnOf(const QString& master)
{
    static const QList<QPair<QString, QString>> keys = {
        { kLedgers, QStringLiteral("strLedgerName") },
        { kStockHeads, QStringLiteral("strItemNameOther") },
        { kFinishedItems, QStringLiteral("strItemName") },
        { kMiscItems, QStringLiteral("strAccessoryName") },
        { kLocations, QStringLiteral("strLocationName") },
        { kRawLocations, QStringLiteral("strLocationName") },
        { kVehicles, QStringLiteral("strVehicleNo") },
        { kRawVehicles, QStringLiteral("strVehicleNo") },
        { kUnits, QStringLiteral("strUoM") },
    };
    // Case is ignored, as in the catalogue walks, so "itemmaster" finds strItemNameOther just as
    // "ItemMaster" does.
    for (const auto& k : keys)
        if (k.first.compare(master, Qt::CaseInsensitive) == 0)
            return k.second;
    return {};
}

// Must stay in step with the table in keyColumnOf: a master listed here without a key column there
// would be rejected by renamed and placesUsing.
QStringList masters()
{
    return { kLedgers, kStockHeads, kFinishedItems, kMiscItems, kLocations, kRawLocations, kVehicles, kRawVehicles,
        kUnits };
}

// Carries a changed name into the columns that refer to it; the master row itself is not updated
// here. Renaming unit "Nos" to "Pcs" runs at most two updates, on ItemMaster and
// FinishedItems_Master. No transaction is opened here, so the updates stand or fall together only
// inside one held by the caller.
void renamed(db::Connection& cn, const QString& master, const QString& oldName, const QString& newName)
{
    requireMaster(master);
    // A blank old name must stop here, since the update would otherwise write the new name into
    // each row whose field was left blank. The equality test is case-sensitive, so a change from
    // "ram" to "Ram" still goes through.
    if (oldName.isEmpty() || oldName == newName)
        return;
    // The tables and columns are the catalogue's constants, never typed text.
    const QSet<QString> tables = tablesOf(cn);
    for (const Column& c : catalogue()) {
        if (c.role != Role::Reference || c.master.compare(master, Qt::CaseInsensitive) != 0
            || !tables.contains(c.table.toLower()))
            continue;
        // Identifiers cannot be bound as parameters, so they are quoted into the text, while the
        // names are bound. The values follow the placeholders: new name for SET, then old name for
        // WHERE.
        cn.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?")
                       .arg(db::Connection::quoteIdentifier(c.table), db::Connection::quoteIdentifier(c.column)),
            { newName, oldName });
    }
}

// Returns one entry for each referring column with at least one match, such as "Nikasi, Item (2)".
// An empty list means no use was found. A row holding the name in two catalogued columns, say both
// debit and credit, counts once under each place.
QStringList placesUsing(db::Connection& cn, const QString& master, const QString& name)
{
    requireMaster(master);
    QStringList places;
    if (name.isEmpty())
        return places;
    // Cannot be empty at this point, because requireMaster has already passed.
    const QString key = keyColumnOf(master);
    const QSet<QString> tables = tablesOf(cn);
    for (const Column& c : catalogue()) {
        if (c.role != Role::Reference || c.master.compare(master, Qt::CaseInsensitive) != 0
            || !tables.contains(c.table.toLower()))
            continue;
        // True when the referring column lies in the master's own table, as with the default
        // opposite ledger stored in Ac_LedgerMaster.
        const bool ownTable = c.table.compare(master, Qt::CaseInsensitive) == 0;
        QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?")
                          .arg(db::Connection::quoteIdentifier(c.table), db::Connection::quoteIdentifier(c.column));
        QVariantList values { name };
        // A record that names itself must not block its own deletion, so its own row is left out.
        // If ledger "Cash" has itself as opposite ledger, that row is not counted, but a "Bank"
        // row pointing to "Cash" is. The extra condition adds a second placeholder, hence the
        // second copy of the name.
        if (ownTable) {
            sql += QStringLiteral(" AND %1 <> ?").arg(db::Connection::quoteIdentifier(key));
            values.append(name);
        }
        const int rows = cn.scalar(sql, values).toInt();
        if (rows > 0)
            places.append(QStringLiteral("%1 (%2)").arg(c.place).arg(rows));
    }
    return places;
}

// Deletes nothing itself: it returns normally when the name is free and throws RelatedRecords
// otherwise, so it has to run before the delete. A blank name passes, since placesUsing returns no
// places for it.
void refuseDeleteWhileUsed(db::Connection& cn, const QString& master, const QString& name)
{
    const QStringList places = placesUsing(cn, master, name);
    // Place labels contain commas themselves, as in "related records: Nikasi, Item (2), Book
    // Orders, Item (1)", so the text suits reading and cannot be split back into places reliably.
    if (!places.isEmpty())
        throw db::DbError(
            db::DbError::RelatedRecords, 0, QStringLiteral("related records: ") + places.join(QStringLiteral(", ")));
}

// A fixed sentence that does not name the places; those are carried in the error thrown by
// refuseDeleteWhileUsed.
QString deleteRefusedMessage()
{
    return QStringLiteral("This record has been used in some other document. You can not delete it.");
}

}
