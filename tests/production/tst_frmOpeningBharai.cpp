// The opening kiln load: missing settings read 0, both numbers saved together or not at all, the
// Masters right checked by the save itself.
#include "tests/production/ProductionFixture.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmOpeningBharai.h"
#include "tests/support/TestUser.h"

#include <QPushButton>
#include <QtTest>

// Checks the form that keeps two numbers as rows of the Defs table, by reading the rows back after
// a save. init removes both rows, so a test starts with no stored number unless it inserts one
// itself. rstDefs is a global that outlives a single test, so it is dropped before a form is made
// and again before the database goes.
class tst_frmOpeningBharai : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;

    static void logIn(bool masters)
    {
        testsupport::logInAs(QStringLiteral("Tester"), { { "chkAddModiDelMasters", masters } });
    }
    // Gives an empty string when the key has no row, which theSaveChecksTheMastersRight takes as
    // proof that nothing was written.
    QString stored(const QString& key) const
    {
        return f->scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { key }).toString();
    }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        logIn(true);
        script = std::make_unique<ui::TestScript>();
        f->execute(QStringLiteral("DELETE FROM Defs WHERE strOptionName LIKE 'numOpening%Bharai'"));
        rstDefs.reset();
    }
    void cleanup()
    {
        script.reset();
        rstDefs.reset();
        f.reset();
    }

    void missingKeysReadZeroAndASaveWritesBoth()
    {
        // One key is missing and the other holds text that is no number; both have to read as 0.
        f->execute(QStringLiteral("INSERT INTO Defs VALUES ('numOpeningTilesBharai', 'abc')"));
        std::unique_ptr<frmOpeningBharai> form(new frmOpeningBharai());
        // "#,###" shows 0 as a blank box.
        QCOMPARE(vb::val(form->numOpeningBriks->text()), 0.0);
        QCOMPARE(vb::val(form->numOpeningTiles->text()), 0.0);
        form->numOpeningBriks->setText(QStringLiteral("125000"));
        form->numOpeningTiles->setText(QString());
        // Shown first, so that finding it hidden afterwards proves that the save closed it.
        form->show();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), QStringList({ "Saved Successfully." }));
        QVERIFY(!form->isVisible());
        QCOMPARE(stored(QStringLiteral("numOpeningBriksBharai")), QStringLiteral("125000"));
        // The blank box is stored as 0 and replaces the abc that was there.
        QCOMPARE(stored(QStringLiteral("numOpeningTilesBharai")), QStringLiteral("0"));
    }

    void aFailedSaveWritesNeither()
    {
        // The trigger stops the insert of the bricks row alone. ABORT undoes just the failing
        // statement, so a tiles row written before it would stay unless the save rolls back as a
        // whole.
        f->execute(QStringLiteral("CREATE TRIGGER Defs_Boom BEFORE INSERT ON Defs WHEN NEW.strOptionName = "
                                  "'numOpeningBriksBharai' BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
        std::unique_ptr<frmOpeningBharai> form(new frmOpeningBharai());
        form->numOpeningBriks->setText(QStringLiteral("100"));
        form->numOpeningTiles->setText(QStringLiteral("50"));
        form->cmdSave_Click();
        QVERIFY(!script->shownTexts().contains(QStringLiteral("Saved Successfully.")));
        QVERIFY(
            f->scalar(QStringLiteral("SELECT COUNT(*) FROM Defs WHERE strOptionName LIKE 'numOpening%Bharai'")).toInt()
            == 0);
    }

    void theSaveChecksTheMastersRight()
    {
        logIn(false);
        std::unique_ptr<frmOpeningBharai> form(new frmOpeningBharai());
        form->numOpeningBriks->setText(QStringLiteral("100"));
        // The handler is called directly, so the check cannot be left to a disabled button.
        form->cmdSave_Click();
        QCOMPARE(script->shownTexts(), QStringList({ "Tester is not authorized to use this option." }));
        QVERIFY(stored(QStringLiteral("numOpeningBriksBharai")).isEmpty());
    }
};

TEJORA_TEST(tst_frmOpeningBharai)
#include "tst_frmOpeningBharai.moc"
