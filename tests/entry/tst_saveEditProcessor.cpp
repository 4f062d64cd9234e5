/*
 * Runs saveEditProcessor against a database and a hand-built form, checking how control values
 * reach table rows and how rows come back into the controls. Before each test init builds a fresh
 * database, form and binder; the test then fills controls, calls save, which wraps RstMani in a
 * transaction, and compares the result with rows queried directly from the connection. RstMani
 * takes 0 to add, 1 to modify and 2 to delete, while FindAndDisplay moves or searches and fills
 * the form. The binder works on whichever recordset it was last given, so a test that lends it a
 * local one hands back the shared one before returning.
 */
#include "controls/nedo/Nedo.h"
#include "core/saveEditProcessor.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/vb.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/TestScript.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// A units master as the entry forms build it: one control per field, named as the field.
struct UnitForm {
    // Owns every control below through Qt parenting; the plain pointers are valid only while this
    // widget lives.
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    Nedo* strUoM = nullptr;
    Nedo* strOtherInformation = nullptr;
    Nedo* datCreated = nullptr;
    Nedo* numFactor = nullptr;
    QLineEdit* numCount = nullptr;
    QCheckBox* chkActive = nullptr;
    QRadioButton* optBasic = nullptr;
    QPushButton* cmdSave = nullptr;
    QLabel* lblUnit = nullptr;

    // Object names tie controls to columns: a name here must equal a column name in kSchema for
    // its value to be saved or shown. The button and the labels match no column.
    UnitForm()
    {
        form->setObjectName(QStringLiteral("frmCreateUnits"));
        const ui::PropertyBag bag;
        // The data type is set after the empty bag is read, so nothing that reading puts in place
        // can override it.
        auto nedo = [&](const QString& name, int type) {
            auto* n = new Nedo(form.get());
            n->setObjectName(name);
            n->readProperties(bag);
            n->setDataType(type);
            return n;
        };
        strUoM = nedo(QStringLiteral("strUoM"), Nedo::dtAlfaNumeric);
        // The Tag is what the required-field message quotes: an empty strUoM gives "Enter Unit".
        strUoM->setProperty("Tag", QStringLiteral("Unit"));
        strOtherInformation = nedo(QStringLiteral("strOtherInformation"), Nedo::dtAlfaNumeric);
        datCreated = nedo(QStringLiteral("datCreated"), Nedo::dtDate);
        numFactor = nedo(QStringLiteral("numFactor"), Nedo::dtNumberDecimal);
        numCount = new QLineEdit(form.get());
        numCount->setObjectName(QStringLiteral("numCount"));
        chkActive = new QCheckBox(form.get());
        chkActive->setObjectName(QStringLiteral("chkActive"));
        chkActive->setTristate(true);
        optBasic = new QRadioButton(form.get());
        optBasic->setObjectName(QStringLiteral("optBasic"));
        cmdSave = new QPushButton(QStringLiteral("&Save"), form.get());
        cmdSave->setObjectName(QStringLiteral("cmdSave"));
        lblUnit = new QLabel(QStringLiteral("Unit"), form.get());
        lblUnit->setObjectName(QStringLiteral("lblUnit"));
        // The buddy link gives numFactor its name in messages. The caption "&2 Factor *" has to
        // come out as "Enter Factor", so the shortcut digit and the star are dropped.
        auto* lblFactor = new QLabel(QStringLiteral("&2 Factor *"), form.get());
        lblFactor->setObjectName(QStringLiteral("lblFactor"));
        lblFactor->setBuddy(numFactor);
    }
};

// The constraints supply the failures the tests need: NOCASE makes "kg" collide with "KG", the
// reference from Items protects a used unit, and NOT NULL on strItem refuses an add for a reason
// other than a duplicate. Rates has a date as its key.
const char* kSchema = R"(
CREATE TABLE UoM (strUoM TEXT COLLATE NOCASE PRIMARY KEY, strOtherInformation TEXT, datCreated DATE,
    numFactor REAL, numCount REAL, chkActive INTEGER NOT NULL DEFAULT 0, optBasic INTEGER NOT NULL DEFAULT 0);
CREATE TABLE Items (atoItemID INTEGER PRIMARY KEY AUTOINCREMENT, strItem TEXT NOT NULL,
    strUoM TEXT COLLATE NOCASE REFERENCES UoM(strUoM));
CREATE TABLE Rates (datRateDate DATE PRIMARY KEY, numRate REAL);
)";

}

class tst_saveEditProcessor : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::CompanyDatabase> company;
    std::unique_ptr<UnitForm> f;
    // The binder is given the address of this member, so it is reassigned in place rather than
    // replaced by another object.
    db::Recordset rs;
    saveEditProcessor binder;

    db::Connection& conn() { return company->connection(); }

    // Starts from an empty recordset and reads the table again, so rows changed behind the
    // recordset's back are seen. The ordering matters: with the starting rows, BOX is first and KG
    // is last.
    void openUnits()
    {
        rs = db::Recordset();
        rs.open(QStringLiteral("SELECT * FROM UoM ORDER BY strUoM"), &conn());
        binder.setRecordset(&rs);
    }

    // The host's save: one transaction; a refusal rolls back and shows the form's message.
    QString save(int mode, const QVariant& key = {}, const QString& keyField = {})
    {
        // Begun outside the try block, so the handler rolls back only a transaction that did
        // start.
        conn().beginTrans();
        try {
            binder.RstMani(mode, key, keyField);
            conn().commitTrans();
            return {};
        } catch (...) {
            // Undone before anything is reported, so no transaction stays open behind the message.
            // ReportSaveError gets no argument and is therefore called inside the handler, while
            // the exception is still current. It can return an empty string too, so an empty
            // result alone does not prove that the row was stored.
            conn().rollbackTrans();
            return saveEditProcessor::ReportSaveError();
        }
    }

private slots:
    // The order counts: the schema comes first, then the units, then the item that refers to BOX.
    // The result is two units, of which BOX is used and KG is free.
    void init()
    {
        company = std::make_unique<testsupport::CompanyDatabase>();
        conn().executeScript(QString::fromLatin1(kSchema));
        company->execute(QStringLiteral("INSERT INTO UoM (strUoM, numFactor) VALUES ('BOX', 12), ('KG', 1)"));
        company->execute(QStringLiteral("INSERT INTO Items (strItem, strUoM) VALUES ('Nails', 'BOX')"));
        f = std::make_unique<UnitForm>();
        // A new binder drops settings left by an earlier test, such as ReadZeroesAsNulls, before
        // the new form and recordset are attached.
        binder = saveEditProcessor();
        binder.setFormName(f->form.get());
        openUnits();
    }
    // The recordset is let go before the company whose connection it was opened on.
    void cleanup()
    {
        rs = db::Recordset();
        f.reset();
        company.reset();
    }

    void addWritesEveryPrefix()
    {
        ui::TestScript script;
        f->strUoM->setText(QStringLiteral("TON"));
        f->strOtherInformation->setText(QStringLiteral("   "));
        f->datCreated->setText(QStringLiteral("05-01-2026"));
        f->numFactor->setText(QStringLiteral("1250.5"));
        // Only the leading digits count, so "12abc" is stored as 12.
        f->numCount->setText(QStringLiteral("12abc"));
        f->chkActive->setCheckState(Qt::PartiallyChecked); // greyed writes Yes
        f->optBasic->setChecked(true);
        QCOMPARE(save(0), QString());
        const auto row = conn().rows(QStringLiteral("SELECT strOtherInformation, datCreated, numFactor, numCount, "
                                                    "chkActive, optBasic FROM UoM WHERE strUoM = 'TON'"));
        QCOMPARE(row.size(), 1);
        QVERIFY(row[0][0].isNull()); // blanks only write Null
        QCOMPARE(row[0][1].toString(), QStringLiteral("2026-01-05")); // day first
        QCOMPARE(row[0][2].toDouble(), 1250.5);
        QCOMPARE(row[0][3].toDouble(), 12.0);
        // Yes is stored as -1, not 1, for the check box and the option button alike.
        QCOMPARE(row[0][4].toInt(), -1);
        QCOMPARE(row[0][5].toInt(), -1);
        QVERIFY(script.shown().isEmpty());
    }

    void readZeroesAsNulls()
    {
        // "abc" has no leading digits and reads as zero; with this flag on, that zero is written
        // as Null.
        binder.ReadZeroesAsNulls = true;
        f->strUoM->setText(QStringLiteral("DOZ"));
        f->numCount->setText(QStringLiteral("abc"));
        QCOMPARE(save(0), QString());
        QVERIFY(company->scalar(QStringLiteral("SELECT numCount FROM UoM WHERE strUoM = 'DOZ'")).isNull());
    }

    void modifyChangesTheKeyWithApostrophe()
    {
        // Move 4 searches the named field, here ignoring case: "kg" finds the row stored as "KG".
        QVERIFY(binder.FindAndDisplay(4, QStringLiteral("strUoM"), QStringLiteral("kg"), true));
        QCOMPARE(f->strUoM->text(), QStringLiteral("KG"));
        QCOMPARE(f->numFactor->text().toDouble(), 1.0);
        // The key is taken before the edit, because RstMani needs the old value to find the row
        // while the control already holds the new one.
        const QString oldKey = f->strUoM->text();
        f->strUoM->setText(QStringLiteral("Kg's"));
        f->chkActive->setCheckState(Qt::Checked);
        QCOMPARE(save(1, oldKey, QStringLiteral("strUoM")), QString());
        QCOMPARE(company->scalar(QStringLiteral("SELECT COUNT(*) FROM UoM WHERE strUoM = 'KG'")).toInt(), 0);
        // The key is bound as a parameter, so its apostrophe needs no quoting in this query.
        QCOMPARE(
            company->scalar(QStringLiteral("SELECT chkActive FROM UoM WHERE strUoM = ?"), { QStringLiteral("Kg's") })
                .toInt(),
            -1);
        // and it is found again by the apostrophe key
        openUnits();
        // Emptied first, so the comparison below can pass only if FindAndDisplay fills the box
        // again.
        f->strUoM->setText(QString());
        QVERIFY(binder.FindAndDisplay(4, QStringLiteral("strUoM"), QStringLiteral("Kg's"), true));
        QCOMPARE(f->strUoM->text(), QStringLiteral("Kg's"));
        QVERIFY(f->chkActive->isChecked());
    }

    void modifyOfAMissingKeyChangesNothing()
    {
        f->strUoM->setText(QStringLiteral("XX"));
        // Modifying a key that is not there raises no error and must not turn into an add: the
        // count stays at 2, not 3.
        QCOMPARE(save(1, QStringLiteral("NONE"), QStringLiteral("strUoM")), QString());
        QCOMPARE(company->scalar(QStringLiteral("SELECT COUNT(*) FROM UoM")).toInt(), 2);
    }

    void deleteRefusedByRelatedRecord()
    {
        ui::TestScript script;
        // The Nails item refers to BOX, so the database refuses the delete. The text is returned
        // to the caller, and a message box is shown once.
        QCOMPARE(save(2, QStringLiteral("BOX"), QStringLiteral("strUoM")),
            QStringLiteral("This record has been used in some other document. You can not delete it."));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Permission Denied"));
        QCOMPARE(company->scalar(QStringLiteral("SELECT COUNT(*) FROM UoM WHERE strUoM = 'BOX'")).toInt(), 1);
        // a key change of a used unit is refused the same way
        openUnits();
        binder.FindAndDisplay(4, QStringLiteral("strUoM"), QStringLiteral("BOX"), true);
        // Renaming BOX would leave Nails pointing at a unit that no longer exists. The refusal
        // uses the same wording as a delete, although the mode is modify.
        f->strUoM->setText(QStringLiteral("CARTON"));
        QCOMPARE(save(1, QStringLiteral("BOX"), QStringLiteral("strUoM")),
            QStringLiteral("This record has been used in some other document. You can not delete it."));
        QCOMPARE(company->scalar(QStringLiteral("SELECT COUNT(*) FROM UoM WHERE strUoM = 'BOX'")).toInt(), 1);
    }

    void deleteOfAnUnusedRow()
    {
        QCOMPARE(save(2, QStringLiteral("KG"), QStringLiteral("strUoM")), QString());
        QCOMPARE(company->scalar(QStringLiteral("SELECT COUNT(*) FROM UoM WHERE strUoM = 'KG'")).toInt(), 0);
    }

    void duplicateKeyAndOtherFailures()
    {
        ui::TestScript script;
        f->strUoM->setText(QStringLiteral("kg")); // keys compare without regard to case
        QCOMPARE(save(0), QStringLiteral("Duplicate Key Value."));
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
        // A required value left Null is not reported as a duplicate.
        script.clearRecords();
        // Local to this test, so the binder must be given rs again before this recordset goes out
        // of scope.
        db::Recordset items;
        items.open(QStringLiteral("SELECT * FROM Items ORDER BY atoItemID"), &conn());
        binder.setRecordset(&items);
        // Left empty, this box writes Null into a NOT NULL column. The save then returns an empty
        // string, yet a message is shown, so the count of messages is what proves the failure.
        auto* strItem = new QLineEdit(f->form.get());
        strItem->setObjectName(QStringLiteral("strItem"));
        QCOMPARE(save(0), QString());
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.shown().at(0).text.startsWith(QStringLiteral("Message Code")));
        QVERIFY(!script.shown().at(0).text.contains(QStringLiteral("Duplicate Key Value.")));
        // An autonumber is left to the database.
        strItem->setText(QStringLiteral("Screws"));
        // Items also has a strUoM column, filled from the same control, so it must name an
        // existing unit to satisfy the reference.
        f->strUoM->setText(QStringLiteral("KG"));
        QCOMPARE(save(0), QString());
        // Nails took 1 and the refused add used up no number, so Screws gets 2.
        QCOMPARE(company->scalar(QStringLiteral("SELECT atoItemID FROM Items WHERE strItem = 'Screws'")).toInt(), 2);
        binder.setRecordset(&rs);
    }

    // A save the database refused leaves the recordset as stored: the corrected entry saves, and
    // nothing of the refused one is written with it.
    void refusedAddThenCorrected()
    {
        ui::TestScript script;
        f->strUoM->setText(QStringLiteral("KG"));
        f->strOtherInformation->setText(QStringLiteral("refused"));
        QCOMPARE(save(0), QStringLiteral("Duplicate Key Value."));
        // The refused row must not linger as a pending addition: still BOX and KG only.
        QCOMPARE(rs.recordCount(), 2);
        f->strUoM->setText(QStringLiteral("TON"));
        f->strOtherInformation->setText(QStringLiteral("metric"));
        QCOMPARE(save(0), QString());
        QCOMPARE(conn().rows(QStringLiteral("SELECT strUoM, strOtherInformation FROM UoM ORDER BY strUoM")),
            (QList<QVariantList> { { QStringLiteral("BOX"), QVariant() }, { QStringLiteral("KG"), QVariant() },
                { QStringLiteral("TON"), QStringLiteral("metric") } }));
        // The one message comes from the refused add; the corrected one shows none.
        QCOMPARE(script.shown().size(), 1);
    }

    void dateKeys()
    {
        db::Recordset rates;
        rates.open(QStringLiteral("SELECT * FROM Rates ORDER BY datRateDate"), &conn());
        binder.setRecordset(&rates);
        auto* datRateDate = new QLineEdit(f->form.get());
        datRateDate->setObjectName(QStringLiteral("datRateDate"));
        auto* numRate = new QLineEdit(f->form.get());
        numRate->setObjectName(QStringLiteral("numRate"));
        // Slashes are accepted as well as dashes, day first: this is 5 January.
        datRateDate->setText(QStringLiteral("05/01/2026"));
        numRate->setText(QStringLiteral("3.5"));
        QCOMPARE(save(0), QString());
        datRateDate->setText(QStringLiteral("12/01/2026"));
        numRate->setText(QStringLiteral("4"));
        // The key is passed as the clerk typed it, "05/01/2026", while the table holds 2026-01-05,
        // so it has to be converted before the row can be found. The new date, 12/01/2026, must be
        // stored as 12 January; read month first it would become 1 December.
        QCOMPARE(save(1, QStringLiteral("05/01/2026"), QStringLiteral("datRateDate")), QString());
        QCOMPARE(conn().rows(QStringLiteral("SELECT datRateDate, numRate FROM Rates")),
            (QList<QVariantList> { { QStringLiteral("2026-01-12"), 4.0 } }));
        binder.ClearFields();
        QVERIFY(binder.FindAndDisplay(4, QStringLiteral("datRateDate"), QStringLiteral("12-01-2026"), true));
        // Dates are shown with dashes, even though this one was entered with slashes.
        QCOMPARE(datRateDate->text(), QStringLiteral("12-01-2026"));
        // The rates recordset ends with this function, so the binder goes back to the shared one.
        binder.setRecordset(&rs);
    }

    // Each row gives three field values and the message expected; an empty message means that
    // nothing is missing.
    void requiredFields_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty key, tag") << ""
                                        << "05-01-2026"
                                        << "1"
                                        << "Enter Unit";
        // A box without a tag is named by the caption beside it, never by its internal name.
        QTest::newRow("zero number, its label") << "KG"
                                                << "05-01-2026"
                                                << "0"
                                                << "Enter Factor";
        // datCreated has neither a Tag nor a buddy label, so the general wording is used.
        QTest::newRow("no date, nothing beside it") << "KG"
                                                    << ""
                                                    << "1"
                                                    << "Fill in this box.";
        QTest::newRow("all filled") << "KG"
                                    << "05-01-2026"
                                    << "2.5"
                                    << "";
    }
    void requiredFields()
    {
        QFETCH(QString, unit);
        QFETCH(QString, date);
        QFETCH(QString, factor);
        QFETCH(QString, message);
        ui::TestScript script;
        f->strUoM->setText(unit);
        f->datCreated->setText(date);
        f->numFactor->setText(factor);
        // Returns true when a listed field is empty. For numFactor a zero counts as empty, as the
        // "0" row shows.
        const bool empty = binder.RequiredFieldsREmpty({ f->strUoM, f->datCreated, f->numFactor });
        QCOMPARE(empty, !message.isEmpty());
        QCOMPARE(script.shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        if (!message.isEmpty())
            QCOMPARE(script.shown().at(0).title, QStringLiteral("Error!"));
    }

    void displayClearAndLock()
    {
        // The moves are 0 first, 1 next, 2 previous and 3 last. Stepping past either end still
        // succeeds and keeps the same row on show.
        QVERIFY(binder.FindAndDisplay(0, {}, {}, true));
        QCOMPARE(f->strUoM->text(), QStringLiteral("BOX"));
        QVERIFY(binder.FindAndDisplay(2, {}, {}, true)); // stays on the first row
        QCOMPARE(f->strUoM->text(), QStringLiteral("BOX"));
        QVERIFY(binder.FindAndDisplay(3, {}, {}, true));
        QVERIFY(binder.FindAndDisplay(1, {}, {}, true)); // stays on the last row
        QCOMPARE(f->strUoM->text(), QStringLiteral("KG"));
        QVERIFY(binder.SomeCntrlsForRstHaveValue(QStringLiteral("strUoM")));
        // The named field is spared, so KG stays while the factor is emptied.
        binder.ClearFields(QStringLiteral("strUoM"));
        QCOMPARE(f->strUoM->text(), QStringLiteral("KG"));
        QCOMPARE(f->numFactor->text(), QString());
        // Locking takes a different form by control: the Nedo has its Enabled property turned off,
        // the line edit becomes read-only and the check box is disabled. The push button stays
        // usable.
        binder.LockFields(0);
        QVERIFY(!f->strUoM->property("Enabled").toBool());
        QVERIFY(f->numCount->isReadOnly());
        QVERIFY(!f->chkActive->isEnabled());
        QVERIFY(f->cmdSave->isEnabled());
        binder.LockFields(1);
        QVERIFY(f->strUoM->property("Enabled").toBool());
        QVERIFY(!f->numCount->isReadOnly());
        ui::TestScript script;
        QVERIFY(!binder.FindAndDisplay(4, QStringLiteral("strUoM"), QStringLiteral("NONE"), true, false, true));
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Not Found") });
        QCOMPARE(f->strUoM->text(), QString()); // a failed find empties the form
    }

    // An option button goes off when the form is cleared or shows a row whose option is False,
    // though the toolkit keeps one of an exclusive set ticked by itself.
    void optionButtonsGoOff()
    {
        // Changed directly in the table, so the recordset has to be opened again to see it.
        company->execute(QStringLiteral("UPDATE UoM SET optBasic = -1 WHERE strUoM = 'BOX'"));
        openUnits();
        QVERIFY(binder.FindAndDisplay(0, {}, {}, true));
        QVERIFY(f->optBasic->isChecked());
        binder.ClearFields();
        QVERIFY(!f->optBasic->isChecked());
        // Ticked by hand, so that showing KG, whose option has the default 0, has to take the tick
        // off.
        f->optBasic->setChecked(true);
        QVERIFY(binder.FindAndDisplay(3, {}, {}, true)); // KG: option False
        QVERIFY(!f->optBasic->isChecked());
        // Ticked again by the clerk, it still takes the others of its set off.
        auto* optOther = new QRadioButton(f->form.get());
        // Real clicks are used because exclusivity acts between buttons with the same parent. It
        // must still work after the binder has forced a button off.
        f->optBasic->click();
        optOther->click();
        QVERIFY(!f->optBasic->isChecked());
    }

    void ownErrors()
    {
        // Has neither recordset nor form, so Display fails first for want of a recordset; once
        // that is set, RstMani fails for want of a form, with a number of its own.
        saveEditProcessor fresh;
        try {
            fresh.Display();
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, -2147221503);
            QCOMPARE(e.source, QStringLiteral("Source : Display(SaveEditProcessor)"));
        }
        fresh.setRecordset(&rs);
        try {
            fresh.RstMani(0);
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, -2147221502);
        }
        try {
            // A modify with a key field but no key value is refused with an error, unlike a key
            // that is given but matches no row, which passes quietly.
            binder.RstMani(1, {}, QStringLiteral("strUoM"));
            QFAIL("no error");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, -2147221501);
            QCOMPARE(e.description, QStringLiteral("KeyValue not supplied"));
        }
    }
};

TEJORA_TEST(tst_saveEditProcessor)
#include "tst_saveEditProcessor.moc"
