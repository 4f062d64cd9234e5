// What the entry templates do for every voucher: another user's changes are never overwritten,
// numbering under the save lock, look-up lists dressed by the company's settings, grid editors
// bounded by their fields, and the balance refresh around a save.
#include "tests/production/ProductionFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/BalanceRefresh.h"
#include "core/SaveLock.h"
#include "core/VoucherEntryForm.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmEnterWaste.h"
#include "production/frmMarkAbsents.h"
#include "production/frmRecordPathai.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// Compared word for word with the boxes the script recorded, so a change to the form's wording
// must be made here too. It is expected when the voucher is gone or was about to be deleted, cases
// where no typed entry is kept.
const QString kConflict = QStringLiteral("This record was changed or removed by another user after it was shown. "
                                         "Nothing was saved; the record is shown as it is stored now.");
// Expected only when a modified voucher is still stored; the form then stays in modify mode and
// the next click on Save overwrites the other user's change.
const QString kKeptTyped = QStringLiteral("This record was changed by another user after it was shown. Nothing was "
                                          "saved; what you typed is still on show: save again to store it over the "
                                          "other user's change.");

// Builds, shows and activates a form with its default constructor. The caller owns the result, and
// the tests put it straight into a unique_ptr. A window that does not become active only gives a
// warning, so a later failure in a test that types keys may start here.
template <class Form> Form* openForm(QSize size)
{
    auto* form = new Form();
    if (!testsupport::showActive(form, size.width(), size.height()))
        qWarning("form not active");
    // Called by hand, so the activation step has run before a test reads any field, even when the
    // window never became active.
    form->Form_Activate();
    return form;
}

// A voucher with a second group of fields (its own table) and two grids of lines, the shape of
// the kiln vouchers to come.
class TwoGridVoucher : public VoucherEntryForm {
public:
    // Fields and grids are registered first and Form_Load comes last, so loading finds them all in
    // place. In this constructor's body virtual calls already reach this class's overrides, which
    // would not be so if the base constructor did the loading.
    explicit TwoGridVoucher(const QString& lockKey = {})
        : VoucherEntryForm(config(lockKey), QStringLiteral("TstHead"))
    {
        numVno = addVoucherNoField(0);
        strNote = addNedoField(1, QStringLiteral("&1 Note"), QStringLiteral("strNote"), QStringLiteral("Note"), 50);
        // strDriver is a column of TstExtra, not of TstHead, so this field depends on the further
        // group added in afterRecordsetsOpened.
        strDriver
            = addNedoField(2, QStringLiteral("&2 Driver"), QStringLiteral("strDriver"), QStringLiteral("Driver"), 50);
        using C = DetailColumn;
        // The required item column decides which rows count as lines: a row left blank between two
        // filled ones is not stored. numVno is not a grid column; it is the key tying each line to
        // its voucher.
        items = addDetailGrid({ .name = QStringLiteral("fGrid_Items"),
            .table = QStringLiteral("TstItems"),
            .keyField = QStringLiteral("numVno"),
            .columns = { { .field = QStringLiteral("strItem"),
                             .heading = QStringLiteral("<Item"),
                             .width = 50,
                             .editor = C::NedoEditor,
                             .editorName = QStringLiteral("nedoItem"),
                             .required = true },
                { .field = QStringLiteral("numQty"),
                    .heading = QStringLiteral(">Qty"),
                    .format = QStringLiteral("0"),
                    .width = 40,
                    .editor = C::NedoEditor,
                    .editorName = QStringLiteral("nedoQty") } } });
        // The second grid has its own table under the same key field, so a save that handled just
        // the first grid would show up as missing labour rows.
        labour = addDetailGrid({ .name = QStringLiteral("fGrid_Labour"),
            .table = QStringLiteral("TstLabour"),
            .keyField = QStringLiteral("numVno"),
            .columns = { { .field = QStringLiteral("strWho"),
                .heading = QStringLiteral("<Who"),
                .width = 90,
                .editor = C::NedoEditor,
                .editorName = QStringLiteral("nedoWho"),
                .required = true } } });
        extraLayout()->addWidget(items->grid());
        extraLayout()->addWidget(labour->grid());
        Form_Load();
    }

    Nedo* numVno = nullptr;
    Nedo* strNote = nullptr;
    Nedo* strDriver = nullptr;
    DetailGrid* items = nullptr;
    DetailGrid* labour = nullptr;
    // Each mode passed to afterCommit, in order. A step run twice for one save, or run for a save
    // that failed, would leave an extra entry here.
    QList<SaveMode> committed;

protected:
    // Adds the second group of fields over TstExtra, then hands on to the base step, which
    // therefore runs with the group already in place. The rows are ordered by numVno like those of
    // the main record source.
    void afterRecordsetsOpened() override
    {
        addGroup(
            objADO->MakeRecordSet(QStringLiteral("Select * from TstExtra order by numVno"), clsADO::CursorType::Keyset,
                clsADO::LockType::Optimistic, db::Command::Text, clsADO::CursorLocation::Client),
            QStringLiteral("OtherControls"));
        VoucherEntryForm::afterRecordsetsOpened();
    }
    void afterCommit(SaveMode mode) override { committed << mode; }

private:
    // Static because it is called while the base class is being initialised, before any member of
    // this class exists.
    static MasterEntryConfig config(const QString& lockKey)
    {
        MasterEntryConfig c;
        c.formName = QStringLiteral("frmTwoGrids");
        c.caption = QStringLiteral("Two Grids");
        c.recordSource = QStringLiteral("Select * from TstHead order by numVno");
        c.keyField = QStringLiteral("numVno");
        c.keyCaption = QStringLiteral("Voucher No");
        c.checkRights = false;
        // An empty key means no save lock. A given key switches the lock on and names it
        // independently of formName, so the lock can be IN_SESSION_frmSharedKey while the form is
        // frmTwoGrids.
        c.saveLock = !lockKey.isEmpty();
        c.saveLockKey = lockKey;
        return c;
    }
};

// Makes the grid hold exactly these lines: three lines under one heading row give four rows, and a
// shorter list cuts the surplus lines off. Cells are filled by column position, and a row with
// fewer values than columns leaves its remaining cells as they were. The text goes straight into
// the cells, without the grid's editors.
void setLines(DetailGrid* grid, const QList<QStringList>& rows)
{
    FlexGrid* g = grid->grid();
    g->setRows(g->fixedRows() + int(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        for (int c = 0; c < rows[i].size(); ++c)
            g->setTextMatrix(g->fixedRows() + i, c, rows[i][c]);
}

}

// Each test gets a new database, message script and second connection from init. The usual pattern
// is to show a voucher, change the database through the second connection, click as a clerk would,
// then compare the messages, the stored rows and what the form shows.
class tst_EntryTemplates : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    // Supplies the answers to message boxes and records their texts. An answer has to be queued
    // before the click that asks for it, because the box opens while that click is being handled.
    std::unique_ptr<ui::TestScript> script;
    db::Connection other; // the second machine

    // The stored lines of a voucher as name=count pairs. The inner select puts them in numSrNo
    // order before they are joined. Counts come back as real numbers, so 1 reads as 1.0, and a
    // voucher without lines gives NULL and hence an empty string.
    QString lines(int voucher)
    {
        return f
            ->scalar(QStringLiteral("SELECT group_concat(strPatherName || '=' || numTotalBriksMoulded, ',') FROM "
                                    "(SELECT * FROM PathaiDetails WHERE numID = ? ORDER BY numSrNo)"),
                { voucher })
            .toString();
    }

    // The same pairs as the grid shows them, starting below the heading rows. Counts are the
    // displayed text, so a stored 9.0 appears here as 9; the expected values for the two helpers
    // differ for that reason. A blank row would show as a lone equals sign.
    static QString gridLines(const frmRecordPathai* form)
    {
        QStringList out;
        for (int r = form->fGrid_DSFOE->fixedRows(); r < form->fGrid_DSFOE->rows(); ++r)
            out << form->lines->cellText(r, QStringLiteral("strPatherName")) + QLatin1Char('=')
                    + form->lines->cellText(r, QStringLiteral("numTotalBriksMoulded"));
        return out.join(QLatin1Char(','));
    }

    // Has to run before a TwoGridVoucher is built, since its recordsets select from these tables.
    // A changed voucher number cascades to the three child tables. Deletes do not cascade, so the
    // form has to remove the child rows itself.
    void makeTwoGridTables()
    {
        f->connection().executeScript(QStringLiteral(
            "CREATE TABLE TstHead (numVno INTEGER PRIMARY KEY, strNote TEXT(50));"
            "CREATE TABLE TstExtra (numVno INTEGER PRIMARY KEY REFERENCES TstHead (numVno) ON UPDATE CASCADE, "
            "strDriver TEXT(50));"
            "CREATE TABLE TstItems (numVno INTEGER REFERENCES TstHead (numVno) ON UPDATE CASCADE, strItem TEXT(20), "
            "numQty REAL);"
            "CREATE TABLE TstLabour (numVno INTEGER REFERENCES TstHead (numVno) ON UPDATE CASCADE, strWho TEXT(20));"));
    }

private slots:
    // The fixture comes first because it creates the database file; the second connection then
    // opens that same file. The master rows are added last, before any test builds a form.
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        other.open(f->filePath());
        f->addLocation(QStringLiteral("Bhatta Road"));
        // This pather has a nick name and the next one has none. The look-up list test counts on
        // that: two names and one nick name make three rows.
        f->addPather(QStringLiteral("Ramu"), QStringLiteral("RM"), QStringLiteral("Agent A"), 250, 1000, 300, 1000);
        f->addPather(QStringLiteral("Shyam"), QString(), QStringLiteral("Agent A"), 240, 1000, 280, 1000);
        f->addLedger(QStringLiteral("Driver One"), QStringLiteral("Driver"), 9000);
        f->addLedger(QStringLiteral("Muneem Ji"), QStringLiteral("Muneem"), 12000);
    }
    // The second connection is closed before the fixture that owns the database file goes away.
    // The remaining calls put back process-wide settings that the next test would otherwise
    // inherit.
    void cleanup()
    {
        other.close();
        script.reset();
        f.reset();
        // The functions a test installs hold references to its local variables, so they must not
        // stay installed once that test has returned.
        BalanceRefresh::install({}, {});
        SaveLock::setRetryPauseMs(2);
    }

    // Another user changes the shown voucher (a line or the header) or removes it while it is
    // being modified or deleted here: nothing of this save is written and the user is told. A
    // modified voucher still stored keeps what the clerk typed, in modify mode, and a second save
    // stores it; one removed, or one to be deleted, is shown as stored now.
    void anotherUsersChangeRefusesTheSave_data()
    {
        QTest::addColumn<bool>("deleting");
        QTest::addColumn<QStringList>("theirs");
        QTest::addColumn<QString>("storedLines");
        QTest::addColumn<QString>("shownLines"); // the grid afterwards
        const QStringList lineChanged { "UPDATE PathaiDetails SET numTotalBriksMoulded = 77 WHERE numID = 1 AND "
                                        "strPatherName = 'Shyam'" };
        // What the grid shows after a refused save: the clerk's 10 on the first line and the
        // second line as it was first read, not the other user's 77.
        const QString typed = QStringLiteral("Ramu=10,Shyam=2");
        QTest::newRow("line changed") << false << lineChanged << "Ramu=1.0,Shyam=77.0" << typed;
        // The new pather needs a ledger entry before a line can name him, so the two statements
        // must run in this order.
        QTest::newRow("line added") << false
                                    << QStringList { "INSERT INTO Ac_LedgerMaster (strLedgerName) VALUES ('Gopal')",
                                           "INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, "
                                           "numTotalBriksMoulded, numBrikP_Rate, numBrikP_RatePerItems) "
                                           "VALUES (1, 3, 'Gopal', 5, 250, 1000)" }
                                    << "Ramu=1.0,Shyam=2.0,Gopal=5.0" << typed;
        QTest::newRow("line removed") << false
                                      << QStringList { "DELETE FROM PathaiDetails WHERE numID = 1 AND numSrNo = 2" }
                                      << "Ramu=1.0" << typed;
        QTest::newRow("header changed")
            << false << QStringList { "UPDATE Pathai_Master SET strRemarks = 'Theirs' WHERE numID = 1" }
            << "Ramu=1.0,Shyam=2.0" << typed;
        // The lines are removed before their header. The empty stored text is also what tells the
        // test that the voucher is gone, and the expected grid is that of voucher 2.
        QTest::newRow("voucher removed") << false
                                         << QStringList { "DELETE FROM PathaiDetails WHERE numID = 1",
                                                "DELETE FROM Pathai_Master WHERE numID = 1" }
                                         << ""
                                         << "Ramu=9";
        // The delete is refused, so voucher 1 keeps the other user's 77 while the form moves on to
        // voucher 2, whose one line shows 9.
        QTest::newRow("line changed before a delete") << true << lineChanged << "Ramu=1.0,Shyam=77.0"
                                                      << "Ramu=9";
    }
    void anotherUsersChangeRefusesTheSave()
    {
        QFETCH(bool, deleting);
        QFETCH(QStringList, theirs);
        QFETCH(QString, storedLines);
        QFETCH(QString, shownLines);
        f->addVoucher(1, QDate(2026, 12, 10), QStringLiteral("Bhatta Road"), { { "Ramu", 1, 0 }, { "Shyam", 2, 0 } });
        f->addVoucher(2, QDate(2026, 12, 11), QStringLiteral("Bhatta Road"), { { "Ramu", 9, 0 } });
        f->execute(QStringLiteral("UPDATE PathaiDetails SET numBrikP_Rate = 250, numBrikP_RatePerItems = 1000"));
        std::unique_ptr<frmRecordPathai> form(openForm<frmRecordPathai>({ 900, 640 }));
        form->FindKeyFieldOfMaster(1);
        if (!deleting) {
            // The same button unlocks the voucher and saves it: this click turns its caption from
            // Modify to Save, and the next click stores the entry.
            QTest::mouseClick(form->cmdModify, Qt::LeftButton);
            form->strRemarks->setText(QStringLiteral("Mine"));
            form->fGrid_DSFOE->setTextMatrix(1, form->lines->col(QStringLiteral("numTotalBriksMoulded")), "10");
        }
        // The change has to fall between showing the voucher and saving or deleting it. Made any
        // earlier, it would simply be part of what the form read, and there would be no conflict.
        for (const QString& sql : theirs)
            other.execute(sql);
        if (deleting) {
            script->answer(vbYes);
            QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        } else {
            QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        }
        // An entry is kept only when modifying a voucher that still exists. With one line removed
        // the stored text is not empty, so the entry stays; with the whole voucher removed it is
        // empty, so the plain conflict message is due.
        const bool kept = !deleting && !storedLines.isEmpty();
        QStringList expected { kept ? kKeptTyped : kConflict };
        // The question comes first, so the conflict is reported only after the clerk has said yes.
        if (deleting)
            expected.prepend(QStringLiteral("Do you want to delete this record?"));
        QCOMPARE(script->shownTexts(), expected);
        QCOMPARE(lines(1), storedLines);
        // The header must be refused along with the lines; a remark stored on its own would be
        // half a save.
        QVERIFY(f->scalar(QStringLiteral("SELECT count(*) FROM Pathai_Master WHERE strRemarks = 'Mine'")).toInt() == 0);
        QCOMPARE(lines(2), QStringLiteral("Ramu=9.0"));
        QCOMPARE(gridLines(form.get()), shownLines);
        if (!kept) {
            // The stored voucher on show (the next one after a delete, the first when it is gone),
            // locked.
            QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
            QCOMPARE(form->numID->text(), QStringLiteral("2"));
            return;
        }
        // Still in modify mode with the clerk's entry: a second save stores it.
        QCOMPARE(form->numID->text(), QStringLiteral("1"));
        QCOMPARE(form->strRemarks->text(), QStringLiteral("Mine"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        // Still the one message from the refused save: the second click stores without asking or
        // warning again.
        QCOMPARE(script->shown().size(), 1);
        // The clerk's version replaces the stored lines whole: the other user's 77 goes back to 2,
        // a line they added disappears and a line they removed returns.
        QCOMPARE(lines(1), QStringLiteral("Ramu=10.0,Shyam=2.0"));
        QCOMPARE(f->scalar(QStringLiteral("SELECT strRemarks FROM Pathai_Master WHERE numID = 1")).toString(),
            QStringLiteral("Mine"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
    }

    // Another user changed a voucher (its header and a line) before the clerk reached it here,
    // by Find or by paging: it shows as stored, and the first Modify saves.
    void changedElsewhereBeforeShownSaves_data()
    {
        QTest::addColumn<QString>("reach");
        QTest::newRow("find") << "find";
        QTest::newRow("next") << "next";
        QTest::newRow("last") << "last";
    }
    void changedElsewhereBeforeShownSaves()
    {
        QFETCH(QString, reach);
        f->addVoucher(1, QDate(2026, 12, 10), QStringLiteral("Bhatta Road"), { { "Ramu", 1, 0 } });
        f->addVoucher(2, QDate(2026, 12, 11), QStringLiteral("Bhatta Road"), { { "Ramu", 9, 0 } });
        f->execute(QStringLiteral("UPDATE PathaiDetails SET numBrikP_Rate = 250, numBrikP_RatePerItems = 1000"));
        std::unique_ptr<frmRecordPathai> form(openForm<frmRecordPathai>({ 900, 640 }));
        // Going to the first voucher makes voucher 2 the next one. Voucher 2 has not been shown at
        // this point, so the changes below happen after the form opened its records but before
        // this voucher is reached.
        if (reach == QLatin1String("next"))
            QTest::mouseClick(form->cmdFirst, Qt::LeftButton);
        other.execute(QStringLiteral("UPDATE Pathai_Master SET strRemarks = 'Theirs' WHERE numID = 2"));
        other.execute(QStringLiteral("UPDATE PathaiDetails SET numTotalBriksMoulded = 7 WHERE numID = 2"));
        if (reach == QLatin1String("find")) {
            script->answerInput(QStringLiteral("2"));
            QTest::mouseClick(form->cmdFindKeyFieldOfMaster, Qt::LeftButton);
        } else {
            QTest::mouseClick(reach == QLatin1String("next") ? form->cmdNext : form->cmdLast, Qt::LeftButton);
        }
        QCOMPARE(form->numID->text(), QStringLiteral("2"));
        QCOMPARE(form->strRemarks->text(), QStringLiteral("Theirs"));
        QCOMPARE(gridLines(form.get()), QStringLiteral("Ramu=7"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        // The remark is typed into the inner text box key by key, the way a clerk enters it,
        // rather than set from code.
        QLineEdit* remarks = form->strRemarks->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
        remarks->setFocus(Qt::OtherFocusReason);
        remarks->selectAll();
        QTest::keyClicks(remarks, QStringLiteral("Mine"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        // No message at all: the voucher was read afresh when it was reached, so the earlier
        // change must not count as a conflict.
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(f->scalar(QStringLiteral("SELECT strRemarks FROM Pathai_Master WHERE numID = 2")).toString(),
            QStringLiteral("Mine"));
        // The other user's line count of 7 survives the save of the remark, which shows the form
        // did not write back the 9 stored when it opened.
        QCOMPARE(lines(2), QStringLiteral("Ramu=7.0"));
    }

    // Several grids and a further group of fields are shown, written, renumbered and deleted with
    // the voucher in its one transaction; the after-commit step runs once per save.
    void severalGridsAndGroupsGoWithTheVoucher()
    {
        makeTwoGridTables();
        // Gathers the four tables into one text, parted by bars. An empty child table gives an
        // empty part, but an empty TstHead makes the whole text NULL, which reads as an empty
        // string once the voucher is deleted.
        auto stored = [&] {
            return f
                ->scalar(QStringLiteral(
                    "SELECT (SELECT group_concat(numVno || ':' || strNote) FROM TstHead) || '|' || "
                    "ifnull((SELECT group_concat(numVno || ':' || strDriver) FROM TstExtra), '') || '|' || "
                    "ifnull((SELECT group_concat(numVno || ':' || strItem || '=' || numQty) FROM "
                    "TstItems), '') || '|' || ifnull((SELECT group_concat(numVno || ':' || strWho) FROM "
                    "TstLabour), '')"))
                .toString();
        };
        std::unique_ptr<TwoGridVoucher> form(openForm<TwoGridVoucher>({ 700, 600 }));
        QCOMPARE(form->numVno->text(), QStringLiteral("1"));
        form->strNote->setText(QStringLiteral("First"));
        form->strDriver->setText(QStringLiteral("Bhola"));
        // The blank middle row must be skipped. Two items are stored, and the quantity 5 comes
        // back as 5.0 because the column holds real numbers.
        setLines(form->items, { { "Coal", "5" }, { "", "" }, { "Wood", "2" } });
        setLines(form->labour, { { "Ramu" }, { "Shyam" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(stored(), QStringLiteral("1:First|1:Bhola|1:Coal=5.0,1:Wood=2.0|1:Ramu,1:Shyam"));
        QCOMPARE(form->committed, QList<MasterEntryForm::SaveMode> { MasterEntryForm::SaveMode::Add });

        form->FindKeyFieldOfMaster(1);
        QCOMPARE(form->strDriver->text(), QStringLiteral("Bhola"));
        // The heading row and two lines, so the blank row typed before the save has not come back.
        QCOMPARE(form->items->grid()->rows(), 3);
        QCOMPARE(form->labour->grid()->textMatrix(2, 0), QStringLiteral("Shyam"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        // Renumbers the voucher from 1 to 5 in the same save that changes the driver and cuts the
        // items to one. The labour lines are not touched on screen, yet must turn up under 5 as
        // well.
        form->numVno->setText(QStringLiteral("5"));
        form->strDriver->setText(QStringLiteral("Kallu"));
        setLines(form->items, { { "Coal", "6" } });
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(stored(), QStringLiteral("5:First|5:Kallu|5:Coal=6.0|5:Ramu,5:Shyam"));

        form->FindKeyFieldOfMaster(5);
        script->answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        QCOMPARE(stored(), QString());
        // The outer brackets are needed because QCOMPARE is a macro and would take the commas
        // inside the braces as separators between its arguments.
        QCOMPARE(form->committed,
            (QList<MasterEntryForm::SaveMode> { MasterEntryForm::SaveMode::Add, MasterEntryForm::SaveMode::Modify,
                MasterEntryForm::SaveMode::Delete }));
    }

    // A form's save lock may have a key of its own (shared with, or named apart from, its form).
    void saveLockUsesTheFormsKey()
    {
        makeTwoGridTables();
        // Without a pause between tries, the form gives up on the lock at once instead of slowing
        // the test.
        SaveLock::setRetryPauseMs(0);
        // The lock is held from the second connection under the shared key, not under the form's
        // name, so the save is blocked only if the form really uses the key it was given.
        SaveLock theirs(QStringLiteral("IN_SESSION_frmSharedKey"), &other);
        QVERIFY(theirs.tryTake());
        // Built by hand because openForm calls the constructor without arguments, which would
        // leave the form with no lock.
        std::unique_ptr<TwoGridVoucher> form(new TwoGridVoucher(QStringLiteral("IN_SESSION_frmSharedKey")));
        form->show();
        form->Form_Activate();
        form->strNote->setText(QStringLiteral("Waits"));
        setLines(form->labour, { { "Ramu" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList({ "Unable to Save the Record." }));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM TstHead")).toInt(), 0);
        theirs.release();
        // Nothing is typed again: the refused entry is still on the form and is stored once the
        // lock is free. The items grid is empty here, so a voucher may be saved with lines in just
        // one of its grids.
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM TstHead")).toInt(), 1);
    }

    // A new absence proposed number 1; another machine saves number 1 while this one waits for
    // the save lock: the absence takes number 2 instead of being refused as a duplicate.
    void numberSavedElsewhereDuringTheWaitMovesOn()
    {
        SaveLock::setRetryPauseMs(1);
        std::unique_ptr<frmMarkAbsents> form(openForm<frmMarkAbsents>({ 600, 520 }));
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("1"));
        form->datDate->setText(QStringLiteral("16-12-2026"));
        // The text was set from code and no focus moved, so the step that follows leaving the date
        // field is called directly.
        form->datDate_LostFocus();
        auto* box = form->strLedgerName->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
        box->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(box, QStringLiteral("Driver"));
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();

        SaveLock theirs(QStringLiteral("frmMarkAbsents"), &other);
        QVERIFY(theirs.tryTake());
        bool savedMeanwhile = false;
        // The timer can fire during the click only if the form's wait for the lock lets events
        // through. The flag is checked right after the click, so the test fails if the other save
        // did not happen in that time, instead of passing without a race.
        QTimer::singleShot(20, [&] {
            other.execute(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName) VALUES (1, "
                                         "'2026-12-15', 'Muneem Ji')"));
            theirs.release();
            savedMeanwhile = true;
        });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY(savedMeanwhile);
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Saved as No. 2 (No. 1 was taken by another user meanwhile).") });
        QCOMPARE(f->scalar(QStringLiteral("SELECT group_concat(numVoucherNo || '=' || strLedgerName) FROM "
                                          "(SELECT * FROM MarkAbsent ORDER BY numVoucherNo)"))
                     .toString(),
            QStringLiteral("1=Muneem Ji,2=Driver One"));
        // The proposal follows the number really saved: 2 was used, so the next new voucher is 3.
        QCOMPARE(form->numVoucherNo->text(), QStringLiteral("3"));
    }

    // Another machine stores the number shown for a new voucher before the click: the number the
    // form proposed moves on and the clerk is told; a number the clerk typed is refused as the
    // database's key refuses it.
    void numberTakenMeanwhile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored"); // number=location of each voucher
        QTest::newRow("proposed") << QString() << "Saved as No. 2 (No. 1 was taken by another user meanwhile)."
                                  << "1=Theirs,2=Bhatta Road";
        QTest::newRow("typed") << "5"
                               << "Duplicate Key Value."
                               << "5=Theirs";
    }
    void numberTakenMeanwhile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        // The location has to exist before the other machine's voucher can name it. Its name also
        // marks whose voucher is whose in the expected text.
        f->addLocation(QStringLiteral("Theirs"));
        std::unique_ptr<frmRecordPathai> form(openForm<frmRecordPathai>({ 900, 640 }));
        QCOMPARE(form->numID->text(), QStringLiteral("1"));
        if (!typed.isEmpty())
            form->numID->setText(typed);
        form->strLocationName->setText(QStringLiteral("Bhatta Road"));
        FlexGrid* g = form->fGrid_DSFOE;
        // The values follow the grid's column order: serial number, pather, bricks moulded and so
        // on. They go straight into the cells, so a change to the order of the columns must be
        // repeated here.
        const QStringList line { "1", "Ramu", "5", "0", "250", "1000", "300", "1000" };
        for (int c = 0; c < line.size(); ++c)
            g->setTextMatrix(1, c, line[c]);
        // Takes the very number on the form: 1 when the proposal was left alone, otherwise the
        // typed 5. It is stored after the form showed its number and before the click on Save.
        other.execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (?, "
                                     "'2026-12-15', 'Theirs')"),
            { typed.isEmpty() ? 1 : typed.toInt() });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(f->scalar(QStringLiteral("SELECT group_concat(numID || '=' || strLocationName) FROM (SELECT * FROM "
                                          "Pathai_Master ORDER BY numID)"))
                     .toString(),
            stored);
        if (typed.isEmpty()) {
            QCOMPARE(lines(2), QStringLiteral("Ramu=5.0"));
            QCOMPARE(form->numID->text(), QStringLiteral("3")); // the next new voucher
        } else {
            // Nothing written; the voucher stays on the form under a fresh proposal.
            QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM PathaiDetails")).toInt(), 0);
            // The proposal moves past the highest stored number: with 5 taken by the other machine
            // it becomes 6.
            QCOMPARE(form->numID->text(), QString::number(typed.toInt() + 1));
            QCOMPARE(gridLines(form.get()), QStringLiteral("Ramu=5"));
        }
    }

    // Delete removes the voucher on show, whatever number was typed over it in modify mode.
    void deleteRemovesTheShownRecord()
    {
        f->addVoucher(1, QDate(2026, 12, 10), QStringLiteral("Bhatta Road"), { { "Ramu", 1, 0 } });
        f->addVoucher(2, QDate(2026, 12, 11), QStringLiteral("Bhatta Road"), { { "Ramu", 9, 0 } });
        std::unique_ptr<frmRecordPathai> form(openForm<frmRecordPathai>({ 900, 640 }));
        form->FindKeyFieldOfMaster(1);
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        // Voucher 2 exists too, so a delete that went by the number in the field would remove the
        // wrong voucher; the checks below tell the two apart.
        form->numID->setText(QStringLiteral("2"));
        script->answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("Do you want to delete this record?") });
        QCOMPARE(
            f->scalar(QStringLiteral("SELECT group_concat(numID) FROM Pathai_Master")).toString(), QStringLiteral("2"));
        QCOMPARE(lines(1), QString());
        QCOMPARE(lines(2), QStringLiteral("Ramu=9.0"));
    }

    // The company's list height and font size dress the voucher forms' look-up lists, the grid's
    // editor list included. A list shows whole rows: the height given is cut down to a whole
    // number of its rows, here those of the 9 point face, 16 px (240 twips) each; 3000 twips
    // hold 12.5 of them, so the list is 12 rows, 2880 twips (the 2000 default would give 8, 1920).
    void lookupListsFollowTheCompanySettings()
    {
        // Both settings are in place before either form is built, so no list can have been dressed
        // with earlier values.
        intPikroListHeight = 3000;
        intPikroFontSize = 9;
        std::unique_ptr<frmRecordPathai> pathai(openForm<frmRecordPathai>({ 900, 640 }));
        std::unique_ptr<frmEnterWaste> waste(openForm<frmEnterWaste>({ 700, 720 }));
        for (Pikro* list :
            { pathai->strLocationName, pathai->strPatherName_DSFOE, waste->strLocationName, waste->strPatherName }) {
            // The row height is checked first because the list height rests on it: 12 rows of 240
            // twips make the 2880 expected next. On a font with taller rows this line fails before
            // the less telling one.
            QCOMPARE(list->rowHeight(list->fixedRows()), 240);
            QCOMPARE(list->listHeight(), 2880);
            QCOMPARE(list->font().pointSize(), 9);
        }
        QCOMPARE(pathai->strPatherName_DSFOE->rows(), 3); // filled too: both pathers, the nick-named twice
    }

    // Return on a cell opens the editor over it, and the editor's limit must come from the field
    // behind that column. The 260 characters go in as key presses and everything past the 200th is
    // dropped.
    void gridEditorTakesNoMoreThanItsFieldHolds()
    {
        std::unique_ptr<frmRecordPathai> form(openForm<frmRecordPathai>({ 900, 640 }));
        FlexGrid* g = form->fGrid_DSFOE;
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(form->lines->col(QStringLiteral("strRemarks")));
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(form->nedoGrdStr_DSFOE->isVisible());
        auto* box = form->nedoGrdStr_DSFOE->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
        // Selecting the old text lets the typing replace it, so the length measured afterwards
        // counts typed characters alone.
        box->selectAll();
        QTest::keyClicks(box, QString(260, QLatin1Char('x')));
        QCOMPARE(form->nedoGrdStr_DSFOE->text().size(), 200); // strRemarks TEXT(200)
    }

    // Clearing puts the lines' headings and their alignment back, whatever was done to them on
    // screen meanwhile.
    void clearingRestoresTheHeadings_data()
    {
        QTest::addColumn<bool>("changeText");
        QTest::newRow("heading text") << true;
        QTest::newRow("alignment") << false;
    }
    void clearingRestoresTheHeadings()
    {
        QFETCH(bool, changeText);
        std::unique_ptr<frmRecordPathai> form(openForm<frmRecordPathai>({ 900, 640 }));
        FlexGrid* g = form->fGrid_DSFOE;
        const int c = form->lines->col(QStringLiteral("numTotalBriksMoulded"));
        // The starting heading and alignment are checked first; without that, the last two checks
        // could pass on values that were never the form's own.
        QCOMPARE(g->textMatrix(0, c), QStringLiteral("Briks"));
        QCOMPARE(g->colAlignment(c), int(FlexGrid::AlignRightCenter));
        if (changeText)
            g->setTextMatrix(0, c, QStringLiteral("Bricks moulded"));
        else
            g->setColAlignment(c, FlexGrid::AlignLeftCenter);
        form->cmdClear_Click();
        // Both are checked whichever one was changed, so restoring the text may not disturb the
        // alignment, or the other way round.
        QCOMPARE(g->textMatrix(0, c), QStringLiteral("Briks"));
        QCOMPARE(g->colAlignment(c), int(FlexGrid::AlignRightCenter));
    }

    // A voucher that moves balances asks which ledgers it touches before its writes (old number
    // and new) and after them (new number), inside the transaction, and has them refreshed after
    // commit.
    void balancesRefreshedAfterTheSave()
    {
        QStringList asked;
        QList<QStringList> refreshed;
        db::Connection& cn = f->connection();
        BalanceRefresh::install(
            [&](const QString& source, const QString& key) {
                // Records what was asked, with an exclamation mark added when no transaction is
                // open. The expected texts have none, so each question must have been put inside
                // the transaction.
                asked << source + QLatin1Char(':') + key + (cn.inTransaction() ? QString() : QStringLiteral("!"));
                // One name depends on the voucher number and the other is the same for every
                // question, so the merged list shows whether repeated names are dropped.
                return QStringList { QStringLiteral("Ledger ") + key, QStringLiteral("Pather") };
            },
            [&](const QStringList& ledgers) {
                // A failed check here leaves just this function, before the list is noted, so the
                // comparison of refreshed lists further down fails as well.
                QVERIFY(!cn.inTransaction());
                refreshed << ledgers;
            });
        // A stored entry whose figures agree: 100 bricks at 350 per 1000 come to 35.
        f->execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, strPatherName, "
                                  "numTotalBrikWaste, numBrik_P_Rate, numBrik_P_RatePerItems, numBrik_P_Amount, "
                                  "numTotal_P_Amount) VALUES (4, '2026-12-01', 'Bhatta Road', 'Ramu', 100, 350, 1000, "
                                  "35, 35)"));
        std::unique_ptr<frmEnterWaste> form(openForm<frmEnterWaste>({ 700, 720 }));
        form->FindKeyFieldOfMaster(QStringLiteral("4"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        form->numKharabaVno->setText(QStringLiteral("6"));
        QTest::mouseClick(form->cmdModify, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        // Two questions before the writes, for the old number 4 and the new number 6, and one
        // after them for 6, the number the entry now has.
        QCOMPARE(asked, QStringList({ "Kharaba:4", "Kharaba:6", "Kharaba:6" }));
        // One refresh for the whole save, with the three answers merged in the order first met:
        // the second answer adds only its own ledger, and the third adds nothing.
        QCOMPARE(refreshed, QList<QStringList>({ { "Ledger 4", "Pather", "Ledger 6" } }));

        // A save that fails refreshes nothing.
        asked.clear();
        refreshed.clear();
        // The trigger makes the database reject the delete, so the save fails after its first
        // question has been asked but before the entry is gone.
        f->execute(
            QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON Kharaba BEGIN SELECT RAISE(ABORT, 'no'); END"));
        form->FindKeyFieldOfMaster(QStringLiteral("6"));
        script->answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        // The delete question and the report of the failure; the renumbering before it showed no
        // message.
        QCOMPARE(script->shown().size(), 2);
        // Only the question before the write was asked. The failure ended the save there, so the
        // one after the writes never came.
        QCOMPARE(asked, QStringList({ "Kharaba:6" }));
        QVERIFY(refreshed.isEmpty());
        // With the trigger gone the same delete succeeds, so the failed try has left neither the
        // form nor the connection stuck, and its ledgers are refreshed once.
        f->execute(QStringLiteral("DROP TRIGGER refuse"));
        script->answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        QCOMPARE(refreshed, QList<QStringList>({ { "Ledger 6", "Pather" } }));
    }
};

// The generated moc source is included below because the Q_OBJECT class is declared in this source
// file and not in a header.
TEJORA_TEST(tst_EntryTemplates)
#include "tst_EntryTemplates.moc"
