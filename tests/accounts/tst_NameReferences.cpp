// Names of ledgers, items, locations, vehicles and units that other tables store: the catalogue of those
// columns against every table of the schema, a rename through each master's window reaching every
// column, a delete refused while any of them names the record (the message saying where), and the
// books after renaming a ledger that posting heads, sale bills and hourly work name.
#include "AccountsEnv.h"

#include "accounts/frmAc_CreateLedger.h"
#include "controls/nedo/Nedo.h"
#include "core/MasterEntryForm.h"
#include "core/NameReferences.h"
#include "masters/frmAddMiscItems.h"
#include "masters/frmAddMittiLocation.h"
#include "masters/frmAddPathaiLocation.h"
#include "masters/frmAddStockHeads.h"
#include "masters/frmCreateUnits.h"
#include "masters/frmDefineFinishedItems.h"
#include "masters/frmMitti_Vehicle.h"
#include "masters/frmVehicleMaster.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QHash>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <functional>

namespace {

using NameReferences::Role;

// Text columns whose names say they may hold a ledger's, item's, location's or vehicle's name.
const QRegularExpression kNameLike(QStringLiteral("Name|Ledger|LgrID|Item|Location|Vehicle|Pather|Carrier|Agent|"
                                                  "Driver|Supplier|LoadingBy|loadedby|IssuedTo|PaymentMode|Labour|"
                                                  "Contracter|Gher|Chakkar|Chakka|Opposition|TaxEntry|Accessory|"
                                                  "UoM|Unit"),
    QRegularExpression::CaseInsensitiveOption);

// Columns of such a name that hold no master's name, and why.
const QHash<QString, QString> kNotMasterNames = {
    { QStringLiteral("Ac_LedgerMaster.strNickName"), QStringLiteral("the ledger's own nick name") },
    { QStringLiteral("Ac_LedgerMaster.strSecondaryGroupName"), QStringLiteral("a group (the group master)") },
    { QStringLiteral("Ac_SecondaryGroups.strSecondaryGroupName"), QStringLiteral("a group") },
    { QStringLiteral("Ac_SecondaryGroups.strPrimaryGroupName"), QStringLiteral("a group") },
    { QStringLiteral("Ac_PrimaryGroups.strPrimaryGroupName"), QStringLiteral("a group") },
    { QStringLiteral("Defs.strOptionName"), QStringLiteral("an option's key") },
    { QStringLiteral("SetupPosting.strLabourHead"), QStringLiteral("a fixed posting head, not a ledger") },
    { QStringLiteral("ItemMaster.strNickName"), QStringLiteral("the item's own nick name") },
    { QStringLiteral("FinishedItems_Master.strNickName"), QStringLiteral("the item's own nick name") },
    { QStringLiteral("VehicleMaster.strNickName"), QStringLiteral("the vehicle's own nick name") },
    { QStringLiteral("VehicleMaster.strHiredOwnerName"), QStringLiteral("the hired vehicle's owner, as typed") },
    { QStringLiteral("Mitti_Vehicle.strOwnerName"), QStringLiteral("the owner, as typed") },
    { QStringLiteral("Mitti_Vehicle.strDriverName"), QStringLiteral("the driver, as typed: no ledger") },
    { QStringLiteral("Mitti_Vehicle.strVehicleType"), QStringLiteral("a kind of vehicle, as typed") },
    { QStringLiteral("LocationMaster.strNickName"), QStringLiteral("the location's own nick name") },
    { QStringLiteral("LocationMaster.strLocationFor"), QStringLiteral("what the location is for: a fixed kind") },
    { QStringLiteral("OrderMaster.strLedgerAddress"), QStringLiteral("the party's address") },
    { QStringLiteral("Mitti_Location.strLandLrdName"), QStringLiteral("the landlord, as typed") },
    { QStringLiteral("Cities.strNickName"), QStringLiteral("a city's nick name") },
    { QStringLiteral("Village.strAreaName"), QStringLiteral("a village") },
    { QStringLiteral("Village.strNickName"), QStringLiteral("a village's nick name") },
    { QStringLiteral("PawaMaster.strPawaName"), QStringLiteral("a pawa type") },
    { QStringLiteral("Nikasi_PawaDetail.strPawaName"), QStringLiteral("a pawa type") },
    { QStringLiteral("KachiDhuhai_PawaDetail.strPawaName"), QStringLiteral("a pawa type") },
    { QStringLiteral("Lease.strLocation"), QStringLiteral("the leased land, as typed") },
    { QStringLiteral("Lease.strLocationShortName"), QStringLiteral("the leased land's short name, as typed") },
    { QStringLiteral("Lease.strOwnerName"), QStringLiteral("the land owner, as typed") },
    { QStringLiteral("Bharai.strChakkarNo"), QStringLiteral("the kiln cycle, as typed") },
    { QStringLiteral("StockAdjustment.strChakkarNo"), QStringLiteral("free text: no list of chakkars is consulted") },
    { QStringLiteral("FinishedItems_O_Bal.strChakkaNo"), QStringLiteral("a chakka number") },
    { QStringLiteral("NikasiDetails.strChakkaNo"), QStringLiteral("a chakka number") },
    { QStringLiteral("Invoice_Chakka_Details.strChakkaNo"), QStringLiteral("a chakka number") },
    { QStringLiteral("InvoiceMaster.strPartyName"), QStringLiteral("the name printed on the bill, as typed") },
    { QStringLiteral("InvoiceMaster.strBankName"), QStringLiteral("the cheque's bank, as typed") },
    { QStringLiteral("InvoiceMaster.strTargetLocation"), QStringLiteral("the delivery place, as typed") },
    { QStringLiteral("InvoiceDetails.strItemType_DontUse"), QStringLiteral("not used") },
    { QStringLiteral("Ac_VoucherTypes.strVoucherTypeID"), QStringLiteral("a voucher type") },
    { QStringLiteral("PurchaseDetails.strUOM"), QStringLiteral("the unit its item had when the line was entered") },
    { QStringLiteral("Issues_Details.strUOM"), QStringLiteral("the unit its item had when the line was entered") },
    { QStringLiteral("InvoiceDetails.strUnit"), QStringLiteral("the unit its item had when the line was entered") },
};

// The key shared by the catalogue, the foreign keys and kNotMasterNames, such as
// "Lease.strOwnerName". Hash lookups are case-sensitive, so those lists must spell names as the
// schema does.
QString columnKey(const QString& table, const QString& column) { return table + QLatin1Char('.') + column; }

// Every table of the company schema, with its columns as PRAGMA table_info reports them.
struct SchemaColumn {
    QString table, column, type;
};

QList<SchemaColumn> schemaColumns(db::Connection& c)
{
    QList<SchemaColumn> out;
    for (const auto& t : c.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                               "LIKE 'sqlite_%' ORDER BY name"))) {
        const QString table = t.at(0).toString();
        for (const auto& col :
            c.rows(QStringLiteral("PRAGMA table_info(%1)").arg(db::Connection::quoteIdentifier(table))))
            out.append({ table, col.at(1).toString(), col.at(2).toString() });
    }
    return out;
}

// (table, from column) -> referenced table, for every foreign key of the schema.
QHash<QString, QString> foreignKeys(db::Connection& c)
{
    // Holds one parent for each column: if a column had two foreign keys, the one read last would
    // stay.
    QHash<QString, QString> out;
    for (const auto& t : c.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT "
                                               "LIKE 'sqlite_%'")))
        for (const auto& fk :
            c.rows(
                QStringLiteral("PRAGMA foreign_key_list(%1)").arg(db::Connection::quoteIdentifier(t.at(0).toString()))))
            out.insert(columnKey(t.at(0).toString(), fk.at(3).toString()), fk.at(2).toString());
    return out;
}

// A row of a table whose given columns hold the given values; the other required columns get
// values of their own, and rows their references need are made first. Returns the rowid.
qint64 insertRow(db::Connection& c, const QString& table, QHash<QString, QVariant> given)
{
    // Static, so the number keeps rising across calls, the recursive ones included, and two
    // made-up values do not clash in a unique column.
    static int counter = 0;
    const auto info = c.rows(QStringLiteral("PRAGMA table_info(%1)").arg(db::Connection::quoteIdentifier(table)));
    QHash<QString, QPair<QString, QString>> parents; // column -> (table, key)
    // Column names are lowered here and at the lookup, because SQLite ignores case in them and a
    // foreign key may spell its column differently from the table.
    for (const auto& fk :
        c.rows(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(db::Connection::quoteIdentifier(table))))
        parents.insert(fk.at(3).toString().toLower(), { fk.at(2).toString(), fk.at(4).toString() });
    // Field 5 of table_info is 0 for a column outside the primary key and otherwise its position
    // in the key, so this counts the key's columns.
    int keyColumns = 0;
    for (const auto& col : info)
        keyColumns += col.at(5).toInt() > 0 ? 1 : 0;
    QStringList columns;
    QVariantList values;
    for (const auto& col : info) {
        const QString name = col.at(1).toString();
        const QString type = col.at(2).toString().toUpper();
        // NOT NULL without a default: the columns SQLite would refuse to leave out.
        const bool required = col.at(3).toInt() != 0 && col.at(4).isNull();
        QVariant value;
        bool found = false;
        // A given name that matches no column is passed over without an error;
        // everyNameColumnIsCatalogued is the test that proves the catalogued columns exist. If a
        // given column is itself a foreign key, the row it refers to must already be there, which
        // is why the tests seed the master first.
        for (auto it = given.cbegin(); it != given.cend(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0) {
                value = it.value();
                found = true;
            }
        if (!found) {
            // A primary key of a single INTEGER column stands for the rowid, and SQLite fills it
            // in. In a key of several columns it does not, so each part that is required gets a
            // value below.
            const bool rowidKey
                = keyColumns == 1 && col.at(5).toInt() == 1 && type.startsWith(QLatin1String("INTEGER"));
            if (!required || rowidKey)
                continue;
            ++counter;
            const auto parent = parents.constFind(name.toLower());
            if (parent != parents.constEnd()) {
                // With the counter at 7 an integer key becomes 100007 and a text key "Ref 7". The
                // high base keeps made-up numbers away from the small ones that vouchers in the
                // tests use.
                const QVariant key = type.startsWith(QLatin1String("INTEGER"))
                    ? QVariant(100000 + counter)
                    : QVariant(QStringLiteral("Ref %1").arg(counter));
                // The parent row is made first so that the foreign key holds when this row goes
                // in. The call repeats for the parent's own required references, so it needs a
                // schema in which such references do not form a ring.
                insertRow(c, parent->first, { { parent->second, key } });
                value = key;
            } else if (type.startsWith(QLatin1String("INTEGER")) || type.startsWith(QLatin1String("REAL"))) {
                value = 100000 + counter;
            } else {
                value = QStringLiteral("Value %1").arg(counter);
            }
        }
        columns.append(db::Connection::quoteIdentifier(name));
        values.append(value);
    }
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(db::Connection::quoteIdentifier(table), columns.join(QStringLiteral(", ")),
                      QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
        values);
    // Parent rows were inserted earlier, during the recursion, so the last rowid on this
    // connection belongs to the row of the table asked for.
    return c.scalar(QStringLiteral("SELECT last_insert_rowid()")).toLongLong();
}

// A master's window and the stored record it is shown on.
struct MasterCase {
    // Makes a new window that the caller has to own; open() hands it to the form member.
    std::function<MasterEntryForm*()> open;
    QString seed; // INSERT of the record named kOld
};

const QString kOld = QStringLiteral("Old Name");
const QString kNew = QStringLiteral("New Name");

// Keyed by the master's table name. The rename test runs once for each name in
// NameReferences::masters(), so a new master needs an entry here: without one, value() would give
// an empty function, and calling that throws. Each seed has a single placeholder, for the name.
// The other names in a seed, such as 'Kg' or 'Firm', are rows that init() inserts or that the
// environment must hold.
QHash<QString, MasterCase> masterCases()
{
    return {
        { QStringLiteral("Ac_LedgerMaster"),
            { [] { return new frmAc_CreateLedger; },
                QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate, "
                               "numOpeningBalance, strDrCr) VALUES (?, 'Sundry Debtors', '2024-04-01', 0, 'Dr')") } },
        { QStringLiteral("ItemMaster"),
            { [] { return new frmAddStockHeads; },
                QStringLiteral("INSERT INTO ItemMaster (strItemNameOther, strUOM) VALUES (?, 'Kg')") } },
        { QStringLiteral("FinishedItems_Master"),
            { [] { return new frmDefineFinishedItems; },
                QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, strUoM, "
                               "numSaleRatePerUnits) VALUES (?, 'Brik', 'Nos', 1000)") } },
        { QStringLiteral("AccessoryMaster"),
            { [] { return new frmAddMiscItems; },
                QStringLiteral("INSERT INTO AccessoryMaster (strAccessoryName) VALUES (?)") } },
        { QStringLiteral("LocationMaster"),
            { [] { return new frmAddPathaiLocation; },
                QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES (?, 'Pather')") } },
        { QStringLiteral("Mitti_Location"),
            { [] { return new frmAddMittiLocation; },
                QStringLiteral("INSERT INTO Mitti_Location (strLocationName, strAddress) VALUES (?, 'Canal Road')") } },
        { QStringLiteral("VehicleMaster"),
            { [] { return new frmVehicleMaster; },
                QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strType) VALUES (?, 'Tractor')") } },
        { QStringLiteral("UoM"),
            { [] { return new frmCreateUnits; }, QStringLiteral("INSERT INTO UoM (strUoM) VALUES (?)") } },
        { QStringLiteral("Mitti_Vehicle"),
            { [] { return new frmMitti_Vehicle; },
                QStringLiteral("INSERT INTO Mitti_Vehicle (strVehicleNo, strOwnerName, strCompanyName, "
                               "strVehicleType) VALUES (?, 'Owner', 'Firm', 'Truck')") } },
    };
}

}

// Each test gets a new database in init() and shows one window at a time through open(). The
// data-driven tests take their rows from the catalogue itself, so a column added there is covered
// by the rename test, and by the delete test if it is a reference, without a change here.
class tst_NameReferences : public QObject {
    Q_OBJECT
    std::unique_ptr<AccountsEnv> env;
    // Declared after env, so that it is destroyed first even if cleanup() has not run.
    std::unique_ptr<MasterEntryForm> form;

    MasterEntryForm* open(const QString& master)
    {
        // The previous window is deleted here, so a pointer returned by an earlier call must not
        // be kept. The record to be shown is inserted before this call in the tests below.
        form.reset(masterCases().value(master).open());
        form->resize(900, 760);
        form->show();
        form->Form_Activate();
        return form.get();
    }
    void seed(const QString& master, const QString& name) { env->exec(masterCases().value(master).seed, { name }); }
    void setKey(const QString& text)
    {
        auto* box = qobject_cast<Nedo*>(form->keyBox());
        // A failing QVERIFY returns from this helper alone; the calling test goes on and stops at
        // its next own check.
        QVERIFY(box);
        box->setText(text);
    }
    int rowsNaming(const NameReferences::Column& c, const QString& name)
    {
        // COLLATE BINARY overrides a column that ignores case, so a row counts just when it holds
        // the name in exactly this spelling.
        return env
            ->scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ? COLLATE BINARY")
                         .arg(db::Connection::quoteIdentifier(c.table), db::Connection::quoteIdentifier(c.column)),
                { name })
            .toInt();
    }
    int masterRows(const QString& master, const QString& name)
    {
        // Here the key column's own collation applies, unlike in rowsNaming.
        return env
            ->scalar(
                QStringLiteral("SELECT count(*) FROM %1 WHERE %2 = ?").arg(master, NameReferences::keyColumnOf(master)),
                { name })
            .toInt();
    }
    // Signed closing balances of every ledger, and their total.
    double total(const QHash<QString, double>& balances)
    {
        double sum = 0;
        for (double b : balances)
            sum += b;
        return sum;
    }
    // Renames a ledger through the ledger master as a clerk does.
    void renameLedger(const QString& from, const QString& to)
    {
        // The script must exist before the window does, so that a message box opened on the way is
        // recorded instead of waiting for a user.
        ui::TestScript script;
        open(QStringLiteral("Ac_LedgerMaster"));
        form->FindKeyFieldOfMaster(from);
        // Makes sure the window stands on the right ledger before it is changed. The QCOMPAREs in
        // this helper end the helper, not the test that called it.
        QCOMPARE(form->keyValue(), from);
        // The same button serves twice: the first click opens the record for editing, the second
        // saves it with the new name.
        form->cmdModify->click();
        setKey(to);
        form->cmdModify->click();
        // Saving without trouble shows no message, so a refusal or a warning fails here with its
        // text printed.
        QCOMPARE(script.shownTexts(), QStringList {});
        form.reset();
    }
    QStringList deleteLedger(const QString& name)
    {
        ui::TestScript script;
        open(QStringLiteral("Ac_LedgerMaster"));
        form->FindKeyFieldOfMaster(name);
        // The answer is queued before the click, because the question opens and has to be answered
        // while click() is still running.
        script.answer(vbYes);
        form->cmdDelete->click();
        form.reset();
        // The confirmation comes first in the list, followed by a refusal if there was one, so
        // callers compare the messages in order.
        return script.shownTexts();
    }

private slots:
    void init()
    {
        // Runs before each test function and each data row, so the rows of the rename and delete
        // tests start from books that no earlier row has changed.
        env = std::make_unique<AccountsEnv>();
        // Units that the seeds of ItemMaster and FinishedItems_Master name.
        env->exec(QStringLiteral("INSERT INTO UoM (strUoM) VALUES ('Kg'), ('Nos')"));
        // The ledger that the seed of Mitti_Vehicle stores as its company.
        env->exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate) VALUES "
                                 "('Firm', 'Sundry Creditors', '2024-04-01')"));
        // The tests press the modify and delete buttons of master windows, so the user is given
        // the rights for entries and masters.
        testsupport::logInAs(QStringLiteral("clerk"),
            { { "chkMakeEntries" }, { "chkModifyEntries" }, { "chkDeleteEntries" }, { "chkAddModiDelMasters" },
                { "chkViewReports" } });
        // A fixed day in the same year as the vouchers, so that the result does not depend on the
        // day the tests run.
        datWorkingDate = QDate(2024, 5, 10);
    }
    void cleanup()
    {
        // The window goes before the environment whose database it shows.
        form.reset();
        env.reset();
    }

    // Every text column of every table whose name says it may hold a master's name is in the
    // catalogue or listed above as holding something else; every reference to a master is in the
    // catalogue; every catalogued column exists. A new column of such a name fails here until it
    // is placed.
    void everyNameColumnIsCatalogued()
    {
        QHash<QString, Role> catalogued;
        QHash<QString, QStringList> mastersOf;
        // A column can be catalogued under more than one master. mastersOf keeps the whole list
        // for the foreign key check below, while catalogued, used for its keys, keeps the last
        // role.
        for (const auto& c : NameReferences::catalogue()) {
            catalogued.insert(columnKey(c.table, c.column), c.role);
            mastersOf[columnKey(c.table, c.column)].append(c.master);
        }
        const auto columns = schemaColumns(env->check);
        const auto references = foreignKeys(env->check);
        QSet<QString> present;
        QStringList uncovered;
        for (const SchemaColumn& s : columns) {
            const QString key = columnKey(s.table, s.column);
            present.insert(key);
            // The column that holds a master's own name is what the others refer to, so it needs
            // no entry in either list.
            const bool masterKey
                = NameReferences::masters().contains(s.table) && NameReferences::keyColumnOf(s.table) == s.column;
            if (masterKey || catalogued.contains(key) || kNotMasterNames.contains(key))
                continue;
            const QString parent = references.value(key);
            const bool refersToMaster = NameReferences::masters().contains(parent);
            // A foreign key to a master counts whatever the column is called; without one, the
            // column must be declared TEXT and match the pattern. Lease.strOwnerName matches on
            // "Name" and passes because it is in kNotMasterNames; a new text column strDriver in
            // neither list would be reported.
            const bool nameLike
                = s.type.startsWith(QLatin1String("TEXT"), Qt::CaseInsensitive) && kNameLike.match(s.column).hasMatch();
            if (refersToMaster || nameLike)
                uncovered.append(key);
        }
        // The columns are collected first and reported together, so one run shows the full list to
        // be placed.
        QVERIFY2(uncovered.isEmpty(), qPrintable(QStringLiteral("Not catalogued: ") + uncovered.join(", ")));
        // The other direction: an entry left behind after a column was renamed or dropped fails
        // too, here and in the loop over kNotMasterNames.
        for (auto it = catalogued.cbegin(); it != catalogued.cend(); ++it) {
            QVERIFY2(present.contains(it.key()), qPrintable(it.key() + QStringLiteral(" is not in the schema")));
            // A column that refers to a master by its key is catalogued under that master.
            const QString parent = references.value(it.key());
            if (NameReferences::masters().contains(parent))
                QVERIFY2(mastersOf.value(it.key()).contains(parent), qPrintable(it.key()));
        }
        for (const QString& key : kNotMasterNames.keys())
            QVERIFY2(present.contains(key), qPrintable(key + QStringLiteral(" is not in the schema")));
    }

    // A master's own rows go with it: by a cascading key, or (the vehicle rates, shared by the two
    // vehicle masters) through its window. No document is deleted with a master.
    void ownRowsCascadeAndReferencesNever()
    {
        for (const auto& c : NameReferences::catalogue()) {
            QString onDelete;
            QString parent;
            // Fields 2, 3 and 6 are the parent table, the column and the ON DELETE action. A
            // column without a foreign key leaves both strings empty.
            for (const auto& fk : env->check.rows(
                     QStringLiteral("PRAGMA foreign_key_list(%1)").arg(db::Connection::quoteIdentifier(c.table))))
                if (fk.at(3).toString() == c.column) {
                    parent = fk.at(2).toString();
                    onDelete = fk.at(6).toString();
                }
            // An empty action passes here, so a reference need not be a foreign key; it must just
            // not cascade. A master's own row has to cascade, and from the very master it is
            // catalogued under.
            if (c.role == Role::Reference)
                QVERIFY2(onDelete != QLatin1String("CASCADE"), qPrintable(columnKey(c.table, c.column)));
            else if (c.table != QLatin1String("Mitti_Charges_Details"))
                QVERIFY2(parent == c.master && onDelete == QLatin1String("CASCADE"),
                    qPrintable(columnKey(c.table, c.column)));
        }
    }

    // Through each master's window: a row in every column that stores its names, the record renamed,
    // every row follows; the old name is left nowhere.
    void renameReachesEveryColumn_data()
    {
        QTest::addColumn<QString>("master");
        // One data row for each master, named after its table so that a failure tells which window
        // is at fault.
        for (const QString& m : NameReferences::masters())
            QTest::newRow(qPrintable(m)) << m;
    }
    void renameReachesEveryColumn()
    {
        QFETCH(QString, master);
        // The record comes before the rows that name it, because some of those columns may be
        // foreign keys.
        seed(master, kOld);
        QList<NameReferences::Column> columns;
        for (const auto& c : NameReferences::catalogue())
            if (c.master == master) {
                columns.append(c);
                // A grid line of the master's own shown by its window is complete.
                QHash<QString, QVariant> values { { c.column, kOld } };
                if (c.table == QLatin1String("FinishedItems_O_Bal"))
                    values.insert(QStringLiteral("strChakkaNo"), QStringLiteral("1"));
                // Each catalogued column gets a row of its own, so a column the rename misses is
                // reported by name even when another column of the same table was reached.
                insertRow(env->check, c.table, values);
            }
        // Without this check a master with no catalogued column would pass, as the loops below
        // would have nothing to look at.
        QVERIFY(!columns.isEmpty());
        // The buffers are built while the old name is in use, so the comparison at the end shows
        // whether the rename reached them as well.
        CreateBuffers(QStringLiteral("TB"));
        ui::TestScript script;
        open(master);
        form->FindKeyFieldOfMaster(kOld);
        QCOMPARE(form->keyValue(), kOld);
        form->cmdModify->click();
        setKey(kNew);
        form->cmdModify->click();
        // Joined into one string so that a failure prints the message itself.
        QCOMPARE(script.shownTexts().join(QLatin1Char('|')), QString());
        // The new name once and the old one not at all: the record was renamed, not copied.
        QCOMPARE(masterRows(master, kNew), 1);
        QCOMPARE(masterRows(master, kOld), 0);
        for (const auto& c : columns) {
            // Both counts are needed: the first fails if the row was deleted or emptied, the
            // second if it kept the old name.
            QVERIFY2(rowsNaming(c, kNew) >= 1, qPrintable(columnKey(c.table, c.column)));
            QVERIFY2(rowsNaming(c, kOld) == 0, qPrintable(columnKey(c.table, c.column)));
        }
        QCOMPARE(bufferMismatch(), QString());
    }

    // Through each master's window: one row of one column naming the record keeps it from being
    // deleted, and the message says where; without that row the delete goes through.
    void deleteRefusedWhileNamed_data()
    {
        QTest::addColumn<int>("index");
        const auto& list = NameReferences::catalogue();
        for (int i = 0; i < list.size(); ++i)
            if (list.at(i).role == Role::Reference)
                QTest::newRow(
                    qPrintable(columnKey(list.at(i).table, list.at(i).column) + QLatin1Char(' ') + list.at(i).master))
                    << i;
    }
    void deleteRefusedWhileNamed()
    {
        // The index points into the catalogue, which therefore has to keep its order between
        // building the data rows and running them.
        QFETCH(int, index);
        const auto c = NameReferences::catalogue().at(index);
        seed(c.master, kOld);
        // One row in one column, so a refusal can come from this column alone. Its rowid is kept
        // to remove exactly that row later; rows made for its own references stay, as they do not
        // carry the old name.
        const qint64 row = insertRow(env->check, c.table, { { c.column, kOld } });
        ui::TestScript script;
        open(c.master);
        form->FindKeyFieldOfMaster(kOld);
        QCOMPARE(form->keyValue(), kOld);
        script.answer(vbYes);
        form->cmdDelete->click();
        // The question is put first and the use is found after the Yes, so both messages are
        // expected in this order.
        QCOMPARE(script.shownTexts(),
            QStringList({ QStringLiteral("Do you want to delete this record?"),
                QStringLiteral("This record has been used in some other document. You can not delete it.") }));
        // The index is within range because the comparison above has already established two
        // messages.
        QCOMPARE(script.shown().at(1).title, QStringLiteral("Permission Denied"));
        // The catalogue knows where the record is named, though the message does not tell it.
        QCOMPARE(
            NameReferences::placesUsing(env->check, c.master, kOld), QStringList { c.place + QStringLiteral(" (1)") });
        // The refusal must leave the record in place, not merely show the message.
        QCOMPARE(masterRows(c.master, kOld), 1);
        // The row gone, nothing keeps the record.
        env->exec(
            QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db::Connection::quoteIdentifier(c.table)), { row });
        // Forgets the first attempt's messages, so that the checks below see the second attempt
        // alone.
        script.clearRecords();
        form->FindKeyFieldOfMaster(kOld);
        script.answer(vbYes);
        form->cmdDelete->click();
        // (The window may go on to say that no record is left to show.)
        QCOMPARE(script.shownTexts().value(0), QStringLiteral("Do you want to delete this record?"));
        // A check on the message alone could miss a delete that failed silently, so the record is
        // counted as well on the next line.
        QVERIFY(!script.shownTexts().join(QLatin1Char('|')).contains(QLatin1String("used in some other document")));
        QCOMPARE(masterRows(c.master, kOld), 0);
    }

    // The labour posting head names a ledger: moulding posts its labour there. Renaming that
    // ledger keeps the posting with it (the books balance, the moulding stays on the head), and
    // the head keeps it from deletion.
    void postingHeadFollowsItsLedger()
    {
        env->exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate) VALUES "
                                 "('Moulding Labour', 'Indirect Expenses', '2024-04-01')"));
        // Ties the fixed head to the ledger; without this row the labour of a moulding goes to
        // Labour A/c.
        env->exec(QStringLiteral("INSERT INTO SetupPosting (strLabourHead, strLedgerName) VALUES ('Pathai Labour', "
                                 "'Moulding Labour')"));
        env->exec(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (1, '2024-05-01', "
                                 "'Bhatta 1')"));
        env->exec(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) VALUES "
                                 "(1, 1, 'Pather A', 700)"));
        CreateBuffers(QStringLiteral("TB"));
        const auto before = env->balances();
        // Taken before the rename to prove that the head is in effect, otherwise the same figure
        // afterwards would mean little.
        QCOMPARE(before.value(QStringLiteral("Moulding Labour")), 700.0);
        renameLedger(QStringLiteral("Moulding Labour"), QStringLiteral("Labour Pathai"));
        const auto after = env->balances();
        QCOMPARE(after.value(QStringLiteral("Labour Pathai")), 700.0);
        QCOMPARE(total(after), total(before));
        // The ledger's name changed in the setup row while the head 'Pathai Labour', by which the
        // row is found, stayed as it was.
        QCOMPARE(env->scalar(QStringLiteral("SELECT strLedgerName FROM SetupPosting WHERE strLabourHead = 'Pathai "
                                            "Labour'"))
                     .toString(),
            QStringLiteral("Labour Pathai"));
        QCOMPARE(bufferMismatch(), QString());
        // The setup row names the ledger, so the delete is refused although the question was
        // answered with Yes.
        QCOMPARE(deleteLedger(QStringLiteral("Labour Pathai")),
            QStringList({ QStringLiteral("Do you want to delete this record?"),
                QStringLiteral("This record has been used in some other document. You can not delete it.") }));
        QCOMPARE(
            NameReferences::placesUsing(env->check, QStringLiteral("Ac_LedgerMaster"), QStringLiteral("Labour Pathai")),
            QStringList({ QStringLiteral("Ledger Posting Setup (1)") }));
        // The refused delete has moved nothing either.
        QCOMPARE(total(env->balances()), total(before));
    }

    // A bank that sale bills name as their payment mode is renamed: the cash received on the bills
    // stays in its balance, and the books balance.
    void bankRenamedKeepsTheBillsCashReceived()
    {
        env->exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate) VALUES "
                                 "('Sale A/c', 'Sale Accounts', '2024-04-01'), ('City Bank', 'Bank Accounts', "
                                 "'2024-04-01'), ('Party P', 'Sundry Debtors', '2024-04-01')"));
        // The bills differ in their number alone. Forty amounts with paise add up to 40 x 41113.83
        // = 1644553.20, so one bill left behind by the rename would show at once.
        for (int bill = 1; bill <= 40; ++bill)
            env->exec(QStringLiteral("INSERT INTO InvoiceMaster (numSaleVoucherNo, datDate, strLedgerName, "
                                     "numGrossAmount, numNetAmount, numCashReceived, strPaymentMode) VALUES (?, "
                                     "'2024-05-02', 'Party P', 41113.83, 41113.83, 41113.83, 'City Bank')"),
                { bill });
        CreateBuffers(QStringLiteral("TB"));
        const auto before = env->balances();
        QCOMPARE(before.value(QStringLiteral("City Bank")), 40 * 41113.83);
        renameLedger(QStringLiteral("City Bank"), QStringLiteral("City Bank Ltd"));
        const auto after = env->balances();
        QCOMPARE(after.value(QStringLiteral("City Bank Ltd")), 40 * 41113.83);
        // The amounts carry paise and the total is added in the hash's order, which a changed name
        // can alter, so the sums may differ in their last bits. Half a paisa is allowed, where the
        // tests with whole rupees compare directly.
        QVERIFY(qAbs(total(after) - total(before)) < 0.005);
        // Counted in the bills too, since the balance alone would not tell how the name is stored
        // in them.
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM InvoiceMaster WHERE strPaymentMode = 'City Bank "
                                            "Ltd'"))
                     .toInt(),
            40);
        QCOMPARE(bufferMismatch(), QString());
    }

    // A hired vehicle's owner ledger credited by hourly work is renamed: the work stays on it.
    void hourlyWorkFollowsItsLedger()
    {
        env->exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate) VALUES "
                                 "('Other Vehicle Expenses', 'Indirect Expenses', '2024-04-01'), ('Owner O', "
                                 "'Sundry Creditors', '2024-04-01')"));
        // The vehicle names the ledger as well, so the rename has to reach this master row along
        // with the hourly work.
        env->exec(QStringLiteral("INSERT INTO VehicleMaster (strVehicleNo, strType, chkThisVehicleisHired, "
                                 "strHiredVehicleLedger) VALUES ('Jcb 1', 'Jcb', 1, 'Owner O')"));
        // The first two rows credit the owner with 5 x 900 = 4500 and 2 x 900 = 1800, together
        // 6300. The third has "NA" for a ledger and no amount, and must come through the rename
        // untouched.
        env->exec(QStringLiteral("INSERT INTO HourBaseVehicleDetail (numVoucherNo, datDate, strVehicle, strLedgerName, "
                                 "numTotalHr, numHourRate, numAmount) VALUES (1, '2024-05-03', 'Jcb 1', 'Owner O', 5, "
                                 "900, 4500), (2, '2024-05-04', 'Jcb 1', 'Owner O', 2, 900, 1800), (3, '2024-05-04', "
                                 "'Self', 'NA', 1, 0, 0)"));
        CreateBuffers(QStringLiteral("TB"));
        const auto before = env->balances();
        // Negative because the owner is credited: the work is owed to him.
        QCOMPARE(before.value(QStringLiteral("Owner O")), -6300.0);
        renameLedger(QStringLiteral("Owner O"), QStringLiteral("Owner Om"));
        const auto after = env->balances();
        QCOMPARE(after.value(QStringLiteral("Owner Om")), -6300.0);
        QCOMPARE(total(after), total(before));
        // Two of the three rows carry the new name; a count of 3 would mean that the "NA" row was
        // caught as well.
        QCOMPARE(env->scalar(QStringLiteral("SELECT count(*) FROM HourBaseVehicleDetail WHERE strLedgerName = 'Owner "
                                            "Om'"))
                     .toInt(),
            2);
        // The kiln's own vehicles name no ledger ("NA"): left as they are.
        QCOMPARE(env->scalar(QStringLiteral("SELECT strLedgerName FROM HourBaseVehicleDetail WHERE numVoucherNo = 3"))
                     .toString(),
            QStringLiteral("NA"));
        QCOMPARE(bufferMismatch(), QString());
    }
};

// The moc file is included after the class because a Q_OBJECT class declared in a .cpp needs its
// generated code compiled in the same unit, with the full class in sight.
TEJORA_TEST(tst_NameReferences)
#include "tst_NameReferences.moc"
