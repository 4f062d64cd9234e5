// The first unloading step: where Enter stays, what is required, and what clearing and the
// filter address.
#include "tests/production/ProductionFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmNikasiStep1.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::boxOf;
using testsupport::showActive;
using testsupport::typeInto;

// Drives the form through its own controls against a fresh database and compares the boxes, the
// messages and the NikasiStep1 rows with what is expected. init prepares the data, the login and
// the message script, the test itself opens the form, and cleanup takes all of it down again.
// Messages and input prompts go through the script, so an empty list of shown texts means that a
// step ran without complaint. Tests with a _data partner run once for each of its rows, with init
// and cleanup around each run.
class tst_frmNikasiStep1 : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    frmNikasiStep1* form = nullptr;

    void open()
    {
        form = new frmNikasiStep1();
        QVERIFY(showActive(form, 600, 420));
        form->Form_Activate();
    }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        f->addLocation(QStringLiteral("C7"), QStringLiteral("Kachi Bharai"));
        f->addLocation(QStringLiteral("Pather Ground"), QStringLiteral("Pather"));
        // The nick name differs from the item name, so the tests can type 1st and check that First
        // Class is what gets stored.
        f->execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory) VALUES "
                                  "('First Class', '1st', 'Brik')"));
    }
    void cleanup()
    {
        // The form goes first, while the script and the database it may still use exist. The null
        // pointer keeps this delete harmless for a test that ended before open() made a new form.
        delete form;
        form = nullptr;
        script.reset();
        f.reset();
    }

    void enterStaysInEmptyRequiredBoxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("stays");
        QTest::newRow("empty item") << "strItemName"
                                    << "" << true;
        QTest::newRow("chosen item") << "strItemName"
                                     << "1st" << false;
        QTest::newRow("empty date") << "datDate"
                                    << "" << true;
        // A zero counts as no quantity: the box keeps the focus just as an empty date does.
        QTest::newRow("quantity 0") << "numTotalNikasi"
                                    << "0" << true;
        QTest::newRow("quantity 10") << "numTotalNikasi"
                                     << "10" << false;
        // The chakkar and the remarks are optional, so Enter moves on from them even when they are
        // empty.
        QTest::newRow("empty chakkar") << "strChakkarNo"
                                       << "" << false;
        QTest::newRow("empty remarks") << "strRemarks"
                                       << "" << false;
    }
    void enterStaysInEmptyRequiredBoxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(bool, stays);
        open();
        QLineEdit* edit = boxOf(form->findChild<QWidget*>(box));
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        // A box may open with a value in it, so the whole text is selected and removed first.
        // Where the row gives an empty text, nothing is typed afterwards and Enter meets an empty
        // box.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(edit->hasFocus(), stays);
    }

    void requiredAndStored_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("message");
        QTest::newRow("no quantity") << "1st"
                                     << ""
                                     << "Enter Nikasi Quantity";
        QTest::newRow("quantity 0") << "1st"
                                    << "0"
                                    << "Enter Nikasi Quantity";
        QTest::newRow("no item") << ""
                                 << "100"
                                 << "Enter Item Name";
        QTest::newRow("saved") << "1st"
                               << "1250.5"
                               << "";
    }
    void requiredAndStored()
    {
        QFETCH(QString, item);
        QFETCH(QString, quantity);
        QFETCH(QString, message);
        open();
        if (!item.isEmpty())
            typeInto(form->strItemName, item);
        form->numTotalNikasi->setText(quantity);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        const auto rows = f->rows(QStringLiteral("SELECT strItemName, numTotalNikasi, strChakkarNo IS NULL, "
                                                 "strRemarks IS NULL FROM NikasiStep1"));
        // A refused save must leave the table empty. The accepted one leaves a single row, in
        // which the typed 1st has become First Class and the untouched chakkar and remarks are
        // NULL rather than empty text.
        QCOMPARE(rows.size(), message.isEmpty() ? 1 : 0);
        if (!rows.isEmpty())
            QCOMPARE(rows[0], (QVariantList { QStringLiteral("First Class"), 1250.5, 1, 1 }));
    }

    // Clearing empties the chakkar like every other box; the filter's "Chakkar No" is column 5.
    void clearingAndFilter()
    {
        open();
        typeInto(form->strItemName, QStringLiteral("1st"));
        typeInto(form->strChakkarNo, QStringLiteral("C7"));
        form->numTotalNikasi->setText(QStringLiteral("40"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(form->strChakkarNo->text(), QString());
        // The first voucher took number 1, so the cleared form proposes 2, while the date stays
        // for the next entry.
        QCOMPARE(form->numNikasiS1Vno->text(), QStringLiteral("2"));
        QCOMPARE(form->datDate->text(), QStringLiteral("16-12-2026"));
        form->cmdFilter_Click();
        form->lstSearch->setCurrentIndex(form->lstSearch->findText(QStringLiteral("Chakkar No")));
        form->txtSearchCriteria->setText(QStringLiteral("C7"));
        form->cmdApplyFilter_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        // The chakkar box was empty after the save, so its C7 now comes from the stored voucher
        // that the filter found.
        QCOMPARE(form->strChakkarNo->text(), QStringLiteral("C7"));
        QCOMPARE(form->strItemName->text(), QStringLiteral("First Class"));
        // Find with thousands commas looks for the number.
        script->answerInput(QStringLiteral("1,234"));
        // The answer is queued beforehand because the prompt takes it while the handler is still
        // at work. 1,234 has to be read as 1234; cut off at the comma it would look for voucher 1,
        // which exists, and this message would not appear.
        form->cmdFindKeyFieldOfMaster_Click();
        QCOMPARE(script->shownTexts(), QStringList { "Voucher No 1234 not found." });
    }
};

TEJORA_TEST(tst_frmNikasiStep1)
#include "tst_frmNikasiStep1.moc"
