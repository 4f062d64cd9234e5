// The newer masters (pawa types, raw-material types and locations): the save lock around each
// save with its message button, no rights on activation, Page Up/Down, their own texts.

#include "tests/masters/MastersFixture.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "core/SaveLock.h"
#include "masters/frmAddMaterial_Type.h"
#include "masters/frmAddMittiLocation.h"
#include "masters/frmAddPawaMaster.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

using FormFactory = std::function<MasterEntryForm*()>;
// QFETCH and addColumn carry values through QVariant, so the std::function alias has to be
// registered as a metatype before it can be a data column.
Q_DECLARE_METATYPE(FormFactory)

class tst_LockedMasters : public QObject {
    Q_OBJECT

    std::unique_ptr<MastersFixture> fx;
    // A second connection to the fixture's database file, standing in for another machine. What it
    // writes is seen by the forms under test through their own connection.
    db::Connection other;

    // Reads a form's save-lock row straight from Defs. The tests tell three states apart: null
    // when no save has reached the lock yet, "Yes" while it is held, "No" once it has been freed.
    QVariant lockRow(const QString& form)
    {
        return fx->scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"),
            { QStringLiteral("IN_SESSION_") + form });
    }
    // Calls Form_Activate directly, so the activation code has run by the time the caller gets the
    // form, whatever window events are delivered.
    std::unique_ptr<frmAddPawaMaster> openPawa()
    {
        auto f = std::make_unique<frmAddPawaMaster>();
        f->show();
        f->Form_Activate();
        return f;
    }

private slots:
    void init()
    {
        fx = std::make_unique<MastersFixture>();
        other.open(fx->filePath());
        // Retries on a held lock then follow each other without a pause. The setting is static and
        // outlives a single test, so cleanup() sets it to 2 again.
        SaveLock::setRetryPauseMs(0);
    }
    void cleanup()
    {
        // Closed before the fixture that supplied its file path is destroyed.
        other.close();
        fx.reset();
        SaveLock::setRetryPauseMs(2);
    }

    void saveTakesAndFreesTheLock()
    {
        ui::TestScript script;
        auto f = openPawa();
        // Opening and activating the form must leave the lock alone. This also gives the later
        // check its meaning: a row that exists after the save can only have come from that save.
        QVERIFY(lockRow(QStringLiteral("frmAddPawaMaster")).isNull());
        f->strPawaName->setText(QStringLiteral("Half"));
        f->numBriksQty->setText(QStringLiteral("1000"));
        f->cmdSave->click();
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(fx->scalar(QStringLiteral("SELECT numBriksQty FROM PawaMaster WHERE strPawaName = 'Half'")).toDouble(),
            1000.0);
        // "No" rather than null proves that the lock was really taken and then released, not
        // skipped.
        QCOMPARE(lockRow(QStringLiteral("frmAddPawaMaster")).toString(), QStringLiteral("No"));
        QVERIFY(!f->cmdMessage->isVisible());
    }

    void heldLockRetriesThenGivesUp()
    {
        // Same lock name as the form uses, but taken over the second connection, so the form's
        // save meets a lock it does not own. It has to be held before the click.
        SaveLock theirs(QStringLiteral("frmAddPawaMaster"), &other);
        QVERIFY(theirs.tryTake());
        ui::TestScript script;
        auto f = openPawa();
        f->strPawaName->setText(QStringLiteral("Half"));
        f->numBriksQty->setText(QStringLiteral("1000"));
        f->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList({ "Unable to Save the Record." }));
        QCOMPARE(script.shown().at(0).icon, vbCritical);
        QCOMPARE(fx->count(QStringLiteral("PawaMaster")), 0);
        // Giving up must not release the other holder's lock; the row still reads "Yes" until the
        // message button is clicked below.
        QCOMPARE(lockRow(QStringLiteral("frmAddPawaMaster")).toString(), QStringLiteral("Yes"));
        QVERIFY(f->cmdMessage->isVisible());
        QCOMPARE(f->cmdMessage->text(), QStringLiteral("Saving...\nSome other user is saving the record..."));
        QCOMPARE(f->strPawaName->text(), QStringLiteral("Half")); // the entry stays for a later try
        // The message button frees the row and empties the form.
        f->cmdMessage->click();
        QVERIFY(!f->cmdMessage->isVisible());
        QCOMPARE(lockRow(QStringLiteral("frmAddPawaMaster")).toString(), QStringLiteral("No"));
        QVERIFY(f->strPawaName->text().isEmpty());
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&Save"));
    }

    void lockFreedAfterAFailedSave()
    {
        ui::TestScript script;
        auto f = openPawa();
        // The trigger makes the INSERT itself fail. The table is empty and the entry is valid, so
        // the save passes its own checks, takes the lock and only then hits the error.
        fx->execute(QStringLiteral("CREATE TRIGGER Pawa_Refuse BEFORE INSERT ON PawaMaster BEGIN "
                                   "SELECT RAISE(ABORT, 'refused'); END"));
        f->strPawaName->setText(QStringLiteral("Half"));
        f->numBriksQty->setText(QStringLiteral("1000"));
        f->cmdSave->click();
        QCOMPARE(script.shown().size(), 1);
        QVERIFY(script.shown().at(0).text.startsWith(QStringLiteral("Message Code ")));
        QCOMPARE(fx->count(QStringLiteral("PawaMaster")), 0);
        // A null here would mean the save stopped before the lock; "Yes" would mean the error path
        // left it held and later saves would be blocked.
        QCOMPARE(lockRow(QStringLiteral("frmAddPawaMaster")).toString(), QStringLiteral("No"));
    }

    // Each row names a form, its table, the typed values, the one expected message and the lock
    // state afterwards. Checks on the typed text stop before the lock, so the row stays null; the
    // duplicate test runs under the lock, so it ends as "No".
    void checksBeforeTheLock_data()
    {
        QTest::addColumn<FormFactory>("make");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("values"); // key box first, then the other boxes in order
        QTest::addColumn<QString>("message");
        QTest::addColumn<QVariant>("lockAfter");
        const FormFactory pawa = [] { return new frmAddPawaMaster; };
        const FormFactory material = [] { return new frmAddMaterial_Type; };
        const FormFactory mitti = [] { return new frmAddMittiLocation; };
        // A default QVariant is null, matching what lockRow() gives when no lock row exists.
        const QVariant untouched;
        const QVariant freed = QStringLiteral("No");
        QTest::newRow("pawa apostrophe") << pawa << "PawaMaster" << QStringList({ "Ha'lf", "10" })
                                         << " ' is not allowed in Pawa Name." << untouched;
        // Both boxes are empty, yet only the name is reported: the checks stop at the first
        // failure.
        QTest::newRow("pawa empty name") << pawa << "PawaMaster" << QStringList({ "", "" }) << "Enter Pawa Name"
                                         << untouched;
        QTest::newRow("pawa zero quantity")
            << pawa << "PawaMaster" << QStringList({ "Full", "0" }) << "Enter Briks Qty" << untouched;
        // The stored key is "Old", so "old" here and "OLD" below also show that duplicates are
        // found regardless of letter case.
        QTest::newRow("pawa duplicate") << pawa << "PawaMaster" << QStringList({ "old", "10" })
                                        << "Duplicate Pawa Name." << freed;
        QTest::newRow("material apostrophe") << material << "Material_Type" << QStringList({ "Cl'ay" })
                                             << " ' is not allowed in Material Type." << untouched;
        QTest::newRow("material empty") << material << "Material_Type" << QStringList({ "" }) << "Enter Material Type"
                                        << untouched;
        QTest::newRow("material duplicate")
            << material << "Material_Type" << QStringList({ "OLD" }) << "Duplicate Material Type." << freed;
        QTest::newRow("mitti empty address")
            << mitti << "Mitti_Location" << QStringList({ "Bank", "" }) << "Enter Address" << untouched;
        QTest::newRow("mitti duplicate") << mitti << "Mitti_Location" << QStringList({ "old", "Road 1" })
                                         << "Duplicate Location Name." << freed;
    }
    void checksBeforeTheLock()
    {
        QFETCH(FormFactory, make);
        QFETCH(QString, table);
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        QFETCH(QVariant, lockAfter);
        std::unique_ptr<MasterEntryForm> f(make());
        // Stored by another machine after the form read its table: the duplicate test reads it again.
        const QString key = f->config().keyField;
        // Table and column names cannot be bound as parameters, so they are put into the text.
        // This single row is also why the count must still be 1 after the refused save.
        other.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ('Old')").arg(table, key));
        f->show();
        ui::TestScript script;
        // The key box is found by its object name, which equals the key field. The other boxes
        // follow in findChildren order, without the search box, so values line up by position: {
        // "Bank", "" } fills the location name, then the address.
        QList<Nedo*> boxes;
        boxes << f->findChild<Nedo*>(key);
        for (Nedo* n : f->findChildren<Nedo*>())
            if (n != boxes.first() && n->objectName() != QLatin1String("txtSearchCriteria"))
                boxes << n;
        // Boxes beyond the given values keep their content; the list may be shorter than the boxes
        // but never longer.
        for (int i = 0; i < values.size(); ++i)
            boxes.at(i)->setText(values.at(i));
        f->cmdSave->click();
        QCOMPARE(script.shownTexts(), QStringList({ message }));
        QCOMPARE(script.shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(fx->count(table), 1);
        QCOMPARE(lockRow(f->config().formName), lockAfter);
        QVERIFY(!f->cmdMessage->isVisible());
    }

    void noRightsNeededAndPageKeys()
    {
        fx->execute(QStringLiteral("INSERT INTO PawaMaster VALUES ('Half', 500, NULL), ('Full', 1000, 'big')"));
        // Logged in with all three flags false, the form must still leave Save, Modify and Delete
        // enabled after activation.
        MastersFixture::logIn(false, false, false);
        ui::TestScript script;
        auto f = openPawa();
        QVERIFY(f->cmdSave->isEnabled() && f->cmdModify->isEnabled() && f->cmdDelete->isEnabled());
        // The keys go to the line edit inside the remarks box, not to the form, which shows that
        // paging works while the user is typing in a field.
        QLineEdit* box = f->strRemarks->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
        box->setFocus();
        QTest::keyClick(box, Qt::Key_PageDown);
        QCOMPARE(f->strPawaName->text(), QStringLiteral("Half")); // the table opens on its first row
        QTest::keyClick(box, Qt::Key_PageUp);
        QCOMPARE(f->strPawaName->text(), QStringLiteral("Full"));
        // The stored 1000 is displayed with a thousands separator and two decimals.
        QCOMPARE(f->numBriksQty->GetFormattedText(), QStringLiteral("1,000.00"));
        QCOMPARE(f->cmdNext->toolTip(), QStringLiteral("Displays Next Record (Page Down)"));
        QVERIFY(script.shown().isEmpty());
        // An empty string is the passing result. The picture is taken last because it expects
        // "Full", the record Page Up left on the form.
        QCOMPARE(testsupport::keepPicture(f.get(), QStringLiteral("frmAddPawaMaster.png"),
                     testsupport::buttonsOf(f.get()) + QList<testsupport::Shown> { { "strPawaName", "Full" } }),
            QString());
    }
};

// The Q_OBJECT class is defined in this .cpp, so its moc output is included below, after the full
// class definition.
TEJORA_TEST(tst_LockedMasters)
#include "tst_LockedMasters.moc"
