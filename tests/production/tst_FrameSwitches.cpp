// The voucher frame's switches for the vouchers still to come, each on a small voucher of its
// own: the list of vouchers on the form, the working date back on Clear, the steps around the
// header write, the focus on the date, key captions, clearing prefixes, and Esc on an options frame.
#include "tests/production/ProductionFixture.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include "controls/nedo/Nedo.h"
#include "core/VoucherEntryForm.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::showActive;

namespace {

// An entry voucher with a date, a note, a check box, lines and an options frame.
class TstEntryVoucher : public VoucherEntryForm {
public:
    explicit TstEntryVoucher(MasterEntryConfig c, bool lineGroup = false)
        : VoucherEntryForm(std::move(c), QStringLiteral("TstEntries"))
        , m_lineGroup(lineGroup)
    {
        numEntryNo = addVoucherNoField(0);
        datDate = addVoucherDateField(1);
        strNote = addNedoField(2, QStringLiteral("&2 Note"), QStringLiteral("strNote"), QStringLiteral("Note"), 50);
        chkPaid = new QCheckBox(QStringLiteral("Paid"), this);
        chkPaid->setObjectName(QStringLiteral("chkPaid"));
        addFieldRow(3, QStringLiteral("&3 Paid"), chkPaid);
        lines = addDetailGrid({ .name = QStringLiteral("fGrid_DSFOE"),
            .table = QStringLiteral("TstEntryLines"),
            .keyField = QStringLiteral("numEntryNo"),
            .columns = { { .field = QStringLiteral("strItem"),
                .heading = QStringLiteral("<Item"),
                .width = 90,
                .editor = DetailColumn::NedoEditor,
                .editorName = QStringLiteral("nedoItem"),
                .required = true } } });
        extraLayout()->addWidget(lines->grid());
        frameOptions = new QFrame(this);
        frameOptions->setObjectName(QStringLiteral("frameOptions"));
        frameOptions->hide();
        Form_Load();
    }

    Nedo* numEntryNo = nullptr;
    Nedo* datDate = nullptr;
    Nedo* strNote = nullptr;
    QCheckBox* chkPaid = nullptr;
    DetailGrid* lines = nullptr;
    QFrame* frameOptions = nullptr;
    QStringList steps;
    db::Recordset* lineGroup() const { return groupCount() > 1 ? group(1) : nullptr; }

protected:
    void afterRecordsetsOpened() override
    {
        // The lines as a group of their own, read with the header and filtered to its key.
        if (m_lineGroup)
            addGroup(objADO->MakeRecordSet(QStringLiteral("TstEntryLines"), clsADO::CursorType::Keyset,
                         clsADO::LockType::Optimistic, db::Command::Table, clsADO::CursorLocation::Client),
                QStringLiteral("Grid"));
        VoucherEntryForm::afterRecordsetsOpened();
    }
    void beforeWriteMaster(SaveMode) override
    {
        const bool inside = objADO->CmnConection().inTransaction();
        const int stored = objADO->CmnConection().scalar(QStringLiteral("SELECT count(*) FROM TstEntries")).toInt();
        steps << QStringLiteral("before header %1 %2").arg(inside ? "inside" : "outside").arg(stored);
    }
    void afterCommit(SaveMode) override
    {
        steps << QStringLiteral("after commit %1").arg(objADO->CmnConection().inTransaction() ? "inside" : "outside");
    }
    void clearStep() override { steps << QStringLiteral("clear"); }

private:
    bool m_lineGroup = false;
};

MasterEntryConfig entryConfig()
{
    MasterEntryConfig c;
    c.formName = QStringLiteral("frmTstEntries");
    c.caption = QStringLiteral("Entries");
    c.recordSource = QStringLiteral("Select * from TstEntries order by numEntryNo");
    c.keyField = QStringLiteral("numEntryNo");
    c.keyCaption = QStringLiteral("Entry No");
    c.checkRights = false;
    c.requiredFields = { QStringLiteral("numEntryNo"), QStringLiteral("datDate") };
    return c;
}

}

class tst_FrameSwitches : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    std::unique_ptr<TstEntryVoucher> form;

    void open(const MasterEntryConfig& c, bool lineGroup = false)
    {
        form = std::make_unique<TstEntryVoucher>(c, lineGroup);
        QVERIFY(showActive(form.get(), 600, 520));
        form->Form_Activate();
    }
    void addStored(int number, const QString& note)
    {
        f->execute(QStringLiteral("INSERT INTO TstEntries VALUES (?, '2026-12-01', ?, 0)"), { number, note });
    }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        f->connection().executeScript(QStringLiteral(
            "CREATE TABLE TstEntries (numEntryNo INTEGER PRIMARY KEY, datDate DATE, strNote TEXT(50), chkPaid INTEGER);"
            "CREATE TABLE TstEntryLines (numEntryNo INTEGER REFERENCES TstEntries (numEntryNo) ON UPDATE CASCADE, "
            "strItem TEXT(20));"));
    }
    void cleanup()
    {
        form.reset();
        script.reset();
        f.reset();
    }

    // The list of vouchers on the form: the shown one highlighted by number, rows read again after
    // a save, a double click or Enter shows the row's voucher.
    void voucherList()
    {
        addStored(3, QStringLiteral("Third"));
        addStored(7, QStringLiteral("Seventh"));
        MasterEntryConfig c = entryConfig();
        c.recordListQuery = QStringLiteral("SELECT numEntryNo, strNote FROM TstEntries ORDER BY numEntryNo");
        open(c);
        FlexGrid* list = form->fGrid;
        QVERIFY(list);
        QCOMPARE(list->rows(), 3);
        QCOMPARE(list->textMatrix(2, 1), QStringLiteral("Seventh"));
        form->FindKeyFieldOfMaster(7);
        QCOMPARE(list->row(), 2);
        form->strNote->setText(QString());
        QTest::mouseClick(form->cmdSave, Qt::LeftButton); // New
        form->strNote->setText(QStringLiteral("Eighth"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(list->rows(), 4);
        QCOMPARE(list->textMatrix(3, 1), QStringLiteral("Eighth"));
        // Enter on a row shows it.
        list->setFocus(Qt::OtherFocusReason);
        list->setRow(1);
        QTest::keyClick(list, Qt::Key_Return);
        QApplication::processEvents();
        QCOMPARE(form->strNote->text(), QStringLiteral("Third"));
        QCOMPARE(list->row(), 1);
        // A double click on a row shows it; on the heading row it shows nothing.
        testsupport::clickCell(list, 3, 1);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->cellRect(3, 1).center());
        QCOMPARE(form->strNote->text(), QStringLiteral("Eighth"));
        testsupport::clickCell(list, 0, 1);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, list->cellRect(0, 1).center());
        QCOMPARE(form->strNote->text(), QStringLiteral("Eighth"));
    }

    // Cash vouchers: Clear puts the working date back; a step inside the transaction before the
    // header is written, one after the commit, one at the end of Clear.
    void workingDateAndSaveSteps_data()
    {
        QTest::addColumn<bool>("resetsDate");
        QTest::newRow("date reset") << true;
        QTest::newRow("date kept") << false;
    }
    void workingDateAndSaveSteps()
    {
        QFETCH(bool, resetsDate);
        MasterEntryConfig c = entryConfig();
        c.clearResetsDate = resetsDate;
        open(c);
        form->datDate->setText(QStringLiteral("01-12-2026"));
        form->lines->grid()->setTextMatrix(1, 0, QStringLiteral("Bolt"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(form->steps, (QStringList { "before header inside 0", "after commit outside" }));
        QCOMPARE(form->datDate->text(), resetsDate ? QStringLiteral("16-12-2026") : QStringLiteral("01-12-2026"));
        form->datDate->setText(QStringLiteral("02-12-2026"));
        form->cmdClear_Click();
        QCOMPARE(form->steps.last(), QStringLiteral("clear"));
        QCOMPARE(form->datDate->text(), resetsDate ? QStringLiteral("16-12-2026") : QStringLiteral("02-12-2026"));
    }

    // The date box a voucher adds is checked against the financial year after the number, unless
    // the form checks it itself after checks of its own.
    void dateInTheYear_data()
    {
        QTest::addColumn<bool>("checkedByForm");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        const QString outside = QStringLiteral("Invalid Date\nDate must be between 01/04/2026 and 31/03/2027");
        QTest::newRow("before the year") << false << "31-03-2026" << outside;
        QTest::newRow("after the year") << false << "01-04-2027" << outside;
        QTest::newRow("last day") << false << "31-03-2027" << "";
        QTest::newRow("left to the form") << true << "01-04-2027" << "";
    }
    void dateInTheYear()
    {
        QFETCH(bool, checkedByForm);
        QFETCH(QString, date);
        QFETCH(QString, message);
        MasterEntryConfig c = entryConfig();
        c.dateCheckedByForm = checkedByForm;
        open(c);
        form->datDate->setText(date);
        form->strNote->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM TstEntries")).toInt(),
            message.isEmpty() ? 1 : 0);
        if (!message.isEmpty()) {
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w && (w == form->datDate || form->datDate->isAncestorOf(w)));
        }
    }

    // The number is proposed and no tab stop: Clear and Modify put the focus into the date box.
    void keyFocusOnTheDate()
    {
        addStored(3, QStringLiteral("Third"));
        open(entryConfig());
        const auto focusInDate = [&] {
            QWidget* w = QApplication::focusWidget();
            return w && (w == form->datDate || form->datDate->isAncestorOf(w));
        };
        form->strNote->setFocus(Qt::OtherFocusReason);
        form->cmdClear_Click();
        QVERIFY(focusInDate());
        form->FindKeyFieldOfMaster(3);
        form->strNote->setFocus(Qt::OtherFocusReason);
        form->cmdModify_Click();
        QVERIFY(focusInDate());
    }

    // Purchase-side vouchers: their key's caption in find and duplicate messages; the prefixes
    // clearing empties.
    void keyCaptionAndClearPrefixes()
    {
        addStored(3, QStringLiteral("Third"));
        MasterEntryConfig c = entryConfig();
        c.clearPrefixes = { QStringLiteral("str"), QStringLiteral("num"), QStringLiteral("chk") };
        open(c);
        script->answerInput(QStringLiteral("57"));
        form->cmdFindKeyFieldOfMaster_Click();
        QCOMPARE(script->inputs().last().prompt, QStringLiteral("Enter Entry No"));
        QCOMPARE(script->shown().last().text, QStringLiteral("Entry No 57 not found."));
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Entry No"));
        form->numEntryNo->setText(QStringLiteral("3"));
        form->strNote->setText(QStringLiteral("Again"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shown().last().text, QStringLiteral("Duplicate Entry No."));
        form->chkPaid->setChecked(true);
        form->datDate->setText(QStringLiteral("03-12-2026"));
        form->cmdClear_Click();
        QVERIFY(!form->chkPaid->isChecked());
        QCOMPARE(form->strNote->text(), QString());
        QCOMPARE(form->datDate->text(), QStringLiteral("03-12-2026"));
        QCOMPARE(form->numEntryNo->text(), QStringLiteral("4"));
    }

    // Purchase-side vouchers: a detail group follows the shown voucher's key; it is read, never
    // written by the frame (the form's lines are).
    void detailGroupFilteredByKey()
    {
        addStored(3, QStringLiteral("Third"));
        addStored(7, QStringLiteral("Seventh"));
        f->execute(QStringLiteral("INSERT INTO TstEntryLines VALUES (3, 'Nut'), (7, 'Bolt'), (7, 'Washer')"));
        open(entryConfig(), true);
        db::Recordset* lines = form->lineGroup();
        QVERIFY(lines);
        form->FindKeyFieldOfMaster(7);
        QCOMPARE(lines->recordCount(), 2);
        form->FindKeyFieldOfMaster(3);
        QCOMPARE(lines->recordCount(), 1);
        QCOMPARE(lines->value(QStringLiteral("strItem")).toString(), QStringLiteral("Nut"));
        form->cmdModify_Click();
        form->strNote->setText(QStringLiteral("Third, changed"));
        form->cmdModify_Click();
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(f->scalar(QStringLiteral("SELECT group_concat(numEntryNo || strItem) FROM (SELECT * FROM "
                                          "TstEntryLines ORDER BY numEntryNo, strItem)"))
                     .toString(),
            QStringLiteral("3Nut,7Bolt,7Washer"));
    }

    // Esc closes what is open, one at a time: the options frame, a grid editor, the filter frame;
    // only then does it ask to close the form.
    void escapeClosesTheOptionsFrameFirst()
    {
        MasterEntryConfig c = entryConfig();
        c.escHidesFirst = { QStringLiteral("frameOptions") };
        open(c);
        form->cmdFilter_Click();
        FlexGrid* g = form->lines->grid();
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(0);
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        QVERIFY(form->lines->editorVisible());
        form->frameOptions->show();
        QWidget* editor = form->lines->editor(QStringLiteral("nedoItem"))->findChild<QLineEdit*>();
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!form->frameOptions->isVisible());
        QVERIFY(form->lines->editorVisible());
        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(!form->lines->editorVisible());
        QVERIFY(form->FrameSearch->isVisible());
        QTest::keyClick(g, Qt::Key_Escape);
        QVERIFY(!form->FrameSearch->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        QTest::keyClick(g, Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to close this form?" });
    }
};

TEJORA_TEST(tst_FrameSwitches)
#include "tst_FrameSwitches.moc"
