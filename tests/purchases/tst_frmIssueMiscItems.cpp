// The accessory issue voucher: lines with their own issue dates, remarks "NA", incomplete
// lines, renumbering under the save lock and a changed number found taken.
#include "tests/production/ProductionFixture.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/SaveLock.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "purchases/frmIssueMiscItems.h"
#include "tests/support/FormDriving.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::boxOf;
using testsupport::putRows;
using testsupport::showActive;
using testsupport::startGrid;
using testsupport::typeInto;

class tst_frmIssueMiscItems : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    db::Connection other;
    frmIssueMiscItems* form = nullptr;

    void open()
    {
        form = new frmIssueMiscItems();
        QVERIFY(showActive(form, 900, 560));
        form->Form_Activate();
    }
    QString stored(const QString& sql) { return f->scalar(sql).toString(); }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        SaveLock::setRetryPauseMs(0);
        f->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES ('Babu "
                                  "Pather', 'Pather')"));
        f->execute(QStringLiteral("INSERT INTO AccessoryMaster (strAccessoryName, numTotalQtyAvailable) VALUES "
                                  "('Sancha', 10), ('Tarpal', 5)"));
        other.open(f->filePath());
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
        other.close();
        script.reset();
        f.reset();
    }

    // The header names the entry number and date as this voucher calls them, in its captions and
    // in the words its messages name the boxes by; the number is a whole number shown "#,###".
    void headerBoxes()
    {
        open();
        QCOMPARE(form->lblCaption(0)->text(), QStringLiteral("&0 Entry No *"));
        QCOMPARE(form->lblCaption(0)->buddy(), static_cast<QWidget*>(form->numEntryNo));
        QCOMPARE(form->numEntryNo->objectName(), QStringLiteral("numEntryNo"));
        QCOMPARE(form->numEntryNo->property("Tag").toString(), QStringLiteral("Entry No"));
        QCOMPARE(form->numEntryNo->dataType(), int(Nedo::dtWholeNumber));
        QCOMPARE(form->numEntryNo->dataFormat(), QStringLiteral("#,###"));
        QCOMPARE(form->numEntryNo->alignment(), 1);
        QCOMPARE(form->lblCaption(1)->text(), QStringLiteral("&1 Entry Date *"));
        QCOMPARE(form->datDate->property("Tag").toString(), QStringLiteral("Entry Date"));
    }

    // Lines typed in the grid: a remark entered empty starts as "NA" and holds at most ten
    // characters as typed; each line keeps its own issue date; more than is available is accepted;
    // the voucher is numbered as the table stands when it is saved.
    void savesTheLines()
    {
        open();
        typeInto(form->strLedgerName, QStringLiteral("Babu"));
        startGrid(form->fGrid_DSFOE, 1, 1);
        typeInto(form->strAccessoryName_DSFOE, QStringLiteral("Sancha"));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("12"));
        typeInto(form->datDate_DSFOE, QStringLiteral("10-12-2026"));
        QCOMPARE(form->strText_DSFOE->text(), QStringLiteral("NA"));
        QTest::keyClick(form->strText_DSFOE->findChild<QLineEdit*>(QStringLiteral("txtTextBox")), Qt::Key_Return);
        QApplication::processEvents();
        typeInto(form->strAccessoryName_DSFOE, QStringLiteral("Tarpal"));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("2"));
        typeInto(form->datDate_DSFOE, QStringLiteral("11-12-2026"));
        typeInto(form->strText_DSFOE, QStringLiteral("torn edges!"));
        script->clearRecords(); // the box's word on the key it refused
        other.execute(QStringLiteral("INSERT INTO AccessoryIssue (numEntryNo, datDate, strLedgerName) VALUES (1, "
                                     "'2026-12-01', 'Babu Pather')"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Saved as No. 2 (No. 1 was taken by another user meanwhile).") });
        QCOMPARE(f->rows(QStringLiteral("SELECT numEntryNo, numSrNo, strAccessoryName, numQuantity, datIssueDate, "
                                        "strRemarks FROM AccessoryIssueDetail ORDER BY numSrNo")),
            (QList<QVariantList> {
                { 2, 1, QStringLiteral("Sancha"), 12.0, QStringLiteral("2026-12-10"), QStringLiteral("NA") },
                { 2, 2, QStringLiteral("Tarpal"), 2.0, QStringLiteral("2026-12-11"), QStringLiteral("Torn Edges") } }));
        QCOMPARE(form->numEntryNo->text(), QStringLiteral("3"));
        // Shown again, the issue dates read as the short date, and saved so they stay the same days.
        form->FindKeyFieldOfMaster(2);
        QCOMPARE(form->fGrid_DSFOE->textMatrix(1, 3), QStringLiteral("10/12/2026"));
        QCOMPARE(form->fGrid_DSFOE->textMatrix(2, 3), QStringLiteral("11/12/2026"));
        script->clearRecords();
        form->cmdModify_Click();
        form->cmdModify_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(datIssueDate, ' ') FROM (SELECT datIssueDate FROM "
                                       "AccessoryIssueDetail ORDER BY numSrNo)")),
            QStringLiteral("2026-12-10 2026-12-11"));
        // A changed number that another voucher has is refused.
        script->clearRecords();
        form->FindKeyFieldOfMaster(2);
        form->cmdModify_Click();
        form->numEntryNo->setText(QStringLiteral("1"));
        form->cmdModify_Click();
        QCOMPARE(script->shownTexts(), QStringList { "Duplicate Entry No." });
        SaveLock probe(QStringLiteral("frmIssueMiscItems"), &other);
        QVERIFY(probe.tryTake());
        probe.release();
        // Deleted, the voucher takes its lines with it.
        script->answer(vbYes);
        form->FindKeyFieldOfMaster(2);
        form->cmdDelete_Click();
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM AccessoryIssueDetail")).toInt(), 0);
    }

    // A number typed into a new voucher's box (7, free) gives way at the save to the highest
    // stored number plus one, without a word.
    void aTypedNumberGivesWayToTheNextFree()
    {
        f->execute(QStringLiteral("INSERT INTO AccessoryIssue VALUES (1, '2026-12-01', 'Babu Pather'), "
                                  "(2, '2026-12-02', 'Babu Pather')"));
        open();
        QCOMPARE(form->numEntryNo->text(), QStringLiteral("3"));
        form->numEntryNo->setText(QStringLiteral("7"));
        typeInto(form->strLedgerName, QStringLiteral("Babu"));
        putRows(form->fGrid_DSFOE, { { "1", "Sancha", "3", "10-12-2026", "NA" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(
            stored(QStringLiteral("SELECT group_concat(numEntryNo) FROM (SELECT * FROM AccessoryIssue ORDER BY 1)")),
            QStringLiteral("1,2,3"));
        QCOMPARE(
            stored(QStringLiteral("SELECT group_concat(numEntryNo) FROM AccessoryIssueDetail")), QStringLiteral("3"));
        QCOMPARE(form->numEntryNo->text(), QStringLiteral("4"));
    }

    // The entry date opens with the working date; clearing, and the clearing after a save, keep
    // the date that stands.
    void entryDateStaysThroughClearing()
    {
        open();
        QCOMPARE(form->datDate->text(), datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
        form->datDate->setText(QStringLiteral("05-12-2026"));
        form->cmdClear_Click();
        QCOMPARE(form->datDate->text(), QStringLiteral("05-12-2026"));
        typeInto(form->strLedgerName, QStringLiteral("Babu"));
        putRows(form->fGrid_DSFOE, { { "1", "Sancha", "3", "10-12-2026", "NA" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(form->datDate->text(), QStringLiteral("05-12-2026"));
    }

    // A line whose remark was never typed is kept with "NA": neither asked about nor dropped.
    void lineWithoutRemarkIsKeptAsNA()
    {
        open();
        typeInto(form->strLedgerName, QStringLiteral("Babu"));
        putRows(form->fGrid_DSFOE, { { "1", "Sancha", "3", "10-12-2026", "" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(f->scalar(QStringLiteral("SELECT group_concat(strAccessoryName || '=' || strRemarks) FROM "
                                          "AccessoryIssueDetail"))
                     .toString(),
            QStringLiteral("Sancha=NA"));
    }

    void incompleteLinesAsk_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(vbYes);
        QTest::newRow("no") << int(vbNo);
    }
    void incompleteLinesAsk()
    {
        QFETCH(int, answer);
        open();
        typeInto(form->strLedgerName, QStringLiteral("Babu"));
        putRows(form->fGrid_DSFOE, { { "1", "Sancha", "3", "10-12-2026", "NA" }, { "2", "Tarpal", "1", "", "NA" } });
        script->answer(answer);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(),
            QStringList { QStringLiteral("Row 2 is incomplete (Issue Date is empty) and will not be saved. Save the other rows?") });
        QCOMPARE(
            f->scalar(QStringLiteral("SELECT count(*) FROM AccessoryIssueDetail")).toInt(), answer == vbYes ? 1 : 0);
        if (answer == vbYes)
            return;
        QCOMPARE(form->fGrid_DSFOE->row(), 2);
        script->clearRecords();
        form->fGrid_DSFOE->removeItem(1);
        script->answer(vbYes);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(),
            (QStringList { QStringLiteral("Row 1 is incomplete (Issue Date is empty) and will not be saved. Save the other rows?"),
                QStringLiteral("Incomplete Details.") }));
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM AccessoryIssue")).toInt(), 0);
    }
};

TEJORA_TEST(tst_frmIssueMiscItems)
#include "tst_frmIssueMiscItems.moc"
