// The opening of unloading step 1: numbered entries, a typed number kept, the proposal after
// saves and deletes, the quantity required.
#include "tests/production/ProductionFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlVariables.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmOpeningofNikasiStep1.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::showActive;
using testsupport::typeInto;

// Saves, deletes and refuses opening entries through the form and reads the NikasiStep1OStock
// table back as one line of text. enter fills the boxes, stored gives the content of the table in
// the order of its numbers, and the tests compare that, the messages and the number proposed next
// with what is expected. The form is made by open inside a test, after any rows that the test
// needs have been inserted.
class tst_frmOpeningofNikasiStep1 : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    frmOpeningofNikasiStep1* form = nullptr;

    void open()
    {
        form = new frmOpeningofNikasiStep1();
        QVERIFY(showActive(form, 620, 480));
        form->Form_Activate();
    }
    // An empty number leaves the proposed one in the box.
    void enter(const QString& number, const QString& qty)
    {
        if (!number.isEmpty())
            form->numNikasiS1OsVno->setText(number);
        form->datDate->setText(QStringLiteral("01-04-2026"));
        // Chosen by its nick name, as a user does.
        typeInto(form->strItemName, QStringLiteral("1st"));
        form->numTotalNikasi->setText(qty);
    }
    QString stored() const
    {
        // The inner query sorts the rows before they are joined. Quantities come back as real
        // numbers, so an entry 1 with 100 reads 1=First Class:100.0, and an empty table gives an
        // empty text.
        return f
            ->scalar(QStringLiteral("SELECT group_concat(numNikasiS1OsVno || '=' || strItemName || ':' || "
                                    "numTotalNikasi, ',') FROM (SELECT * FROM NikasiStep1OStock ORDER BY "
                                    "numNikasiS1OsVno)"))
            .toString();
    }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        f->execute(QStringLiteral("INSERT OR IGNORE INTO FinishedItems_Master (strItemName, strNickName, strCategory) "
                                  "VALUES ('First Class', '1st', 'Brik')"));
        // The working date is a global, so it is set anew for each test; the entries are dated the
        // same day.
        datWorkingDate = QDate(2026, 4, 1);
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
        script.reset();
        f.reset();
    }

    void theProposalFollowsTheHighestNumber()
    {
        open();
        QCOMPARE(form->numNikasiS1OsVno->text(), QStringLiteral("1"));
        enter({}, QStringLiteral("100"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        enter({}, QStringLiteral("200"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        // A typed 7 is kept although 3 would be next, and the proposal then goes on from it with
        // 8.
        enter(QStringLiteral("7"), QStringLiteral("700"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(stored(), QStringLiteral("1=First Class:100.0,2=First Class:200.0,7=First Class:700.0"));
        QCOMPARE(form->numNikasiS1OsVno->text(), QStringLiteral("8"));

        form->FindKeyFieldOfMaster(7);
        // The answer must be waiting before the click, because the delete asks its question during
        // it. With 7 gone the highest number is 2, so clearing proposes 3.
        script->answer(vbYes);
        QTest::mouseClick(form->cmdDelete, Qt::LeftButton);
        form->cmdClear_Click();
        QCOMPARE(form->numNikasiS1OsVno->text(), QStringLiteral("3"));
    }

    void aTypedNumberInUseAndAZeroQuantityAreRefused()
    {
        f->execute(QStringLiteral("INSERT INTO NikasiStep1OStock VALUES (2, '2026-04-01', 'First Class', 50, NULL)"));
        open();
        enter({}, QStringLiteral("0"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts().last(), QStringLiteral("Enter Opening Quantity"));
        // This number is taken by the row inserted above, so the otherwise complete entry is
        // refused and the table still holds the 50.
        enter(QStringLiteral("2"), QStringLiteral("10"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY(script->shownTexts().last().startsWith(QStringLiteral("Duplicate")));
        QCOMPARE(stored(), QStringLiteral("2=First Class:50.0"));
    }
};

TEJORA_TEST(tst_frmOpeningofNikasiStep1)
#include "tst_frmOpeningofNikasiStep1.moc"
