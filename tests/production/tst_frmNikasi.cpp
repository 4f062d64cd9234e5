// The unloading voucher: chakka heaps and the total, labourers at their rates, the date's pawa
// lines, incomplete lines, renumbering, deleting, one transaction for all of it, and the
// labourers' balances.
#include "tests/production/ProductionFixture.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/BalanceRefresh.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "production/frmNikasi.h"
#include "tests/support/FormDriving.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using testsupport::boxOf;
using testsupport::putRows;
using testsupport::showActive;
using testsupport::startGrid;
using testsupport::typeInto;

namespace {

QString incomplete(const QString& cell)
{
    return QStringLiteral("Row 1 is incomplete (%1 is empty) and will not be saved. Save the other rows?").arg(cell);
}
const QString kLabourOver
    = QStringLiteral("Total Nikasi cannot be less than the total quantity given in 'Labour wise Nikasi Detail'.");

}

class tst_frmNikasi : public QObject {
    Q_OBJECT
    std::unique_ptr<ProductionFixture> f;
    std::unique_ptr<ui::TestScript> script;
    frmNikasi* form = nullptr;

    void open()
    {
        form = new frmNikasi();
        QVERIFY(showActive(form, 1000, 620));
        form->Form_Activate();
    }
    static void startGrid(FlexGrid* g, int col)
    {
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(g->fixedRows());
        g->setCol(col);
        QApplication::processEvents();
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
    }
    void header(const QString& total = {})
    {
        typeInto(form->strItemName, QStringLiteral("1st"));
        if (!total.isEmpty())
            form->numTotalNikasi->setText(total);
    }
    // A stored voucher with its heaps, labourers and the date's pawa lines.
    void addStored(
        int number, const QString& date, const QList<QVariantList>& heaps, const QList<QVariantList>& labour = {})
    {
        double total = 0;
        for (const QVariantList& h : heaps)
            total += h[1].toDouble();
        f->execute(QStringLiteral("INSERT INTO Nikasi (numNikasiVno, datDate, strItemName, numTotalNikasi) VALUES "
                                  "(?, ?, 'First Class', ?)"),
            { number, date, total });
        int sr = 1;
        for (const QVariantList& h : heaps)
            f->execute(QStringLiteral("INSERT INTO NikasiDetails VALUES (?, ?, ?, ?)"), { number, sr++, h[0], h[1] });
        for (const QVariantList& l : labour)
            f->execute(QStringLiteral("INSERT INTO NikasiLabourDetail VALUES (?, ?, ?, ?, ?, ?)"),
                { number, l[0], l[1], l[2], l[3], l[1].toDouble() * l[2].toDouble() / l[3].toDouble() });
    }
    void addPawa(const QString& date, int lines)
    {
        for (int i = 1; i <= lines; ++i)
            f->execute(QStringLiteral("INSERT INTO Nikasi_PawaDetail VALUES (?, ?, 'Gher 1', 'Large', ?, 'NA', 'NA')"),
                { date, i, i * 100 });
    }
    QString stored(const QString& sql) { return f->scalar(sql).toString(); }
    // A query reading stored queries (the movements), as the program reads them.
    static QString throughCatalog(const QString& sql)
    {
        db::Recordset rst;
        rst.open(sql, &objADO->CmnConection(), 0, 1, 1);
        return rst.recordCount() == 0 ? QString() : (rst.moveFirst(), rst.value(0).toString());
    }

    // The form's control holding the focus: a box's inner text box counts as the box.
    static QString focused()
    {
        QWidget* w = QApplication::focusWidget();
        while (w && (w->objectName() == QLatin1String("txtTextBox") || w->objectName() == QLatin1String("txtSearch")))
            w = w->parentWidget();
        return w ? w->objectName() : QString();
    }
    // Keys typed where the focus is, as a clerk types them.
    static void keys(const QString& text, Qt::Key leave)
    {
        if (!text.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), leave);
        QApplication::processEvents();
    }
    // The header of a voucher typed from the date box on: item and gher, then the heaps (their
    // sum the total, each cell left with Enter) or, with chakkas off, the total, each box left
    // with Tab.
    void typeVoucher(const QStringList& heaps, const QString& total)
    {
        form->datDate->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        keys(QString(), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("strItemName"));
        keys(QStringLiteral("1st"), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("strChakkarNo"));
        keys(QStringLiteral("Gh"), Qt::Key_Tab);
        QCOMPARE(form->strChakkarNo->text(), QStringLiteral("Gher 1"));
        if (blnUseChakka) {
            QCOMPARE(focused(), QStringLiteral("fGrid_DSFOE"));
            keys(QString(), Qt::Key_Return);
            for (const QString& cell : heaps)
                keys(cell, Qt::Key_Return);
            // An empty chakka below the first heap leaves the grid; the computed total is no stop.
            keys(QString(), Qt::Key_Return);
        } else {
            QCOMPARE(focused(), QStringLiteral("numTotalNikasi"));
            keys(total, Qt::Key_Tab);
        }
        QCOMPARE(focused(), QStringLiteral("strRemarks"));
        QCOMPARE(form->numTotalNikasi->text(), total);
        QCOMPARE(form->strChakkarNo->text(), QStringLiteral("Gher 1"));
    }

private slots:
    void init()
    {
        f = std::make_unique<ProductionFixture>();
        ProductionFixture::logIn();
        script = std::make_unique<ui::TestScript>();
        blnUseChakka = true;
        f->addLocation(QStringLiteral("Gher 1"), QStringLiteral("Kachi Bharai"));
        f->execute(QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory) VALUES "
                                  "('First Class', '1st', 'Brik')"));
        f->execute(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Large'), ('Small')"));
        f->execute(QStringLiteral(
            "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, numLabourRate, "
            "numPerItems) VALUES ('Gopal Nikasi', 'GP', 'Nikasi Personnel', 90, 0), ('Hari Nikasi', 'HR', "
            "'Nikasi Personnel', 100, 1000), ('Kallu Nikasi', 'KL', 'Nikasi Personnel', 0, 0)"));
    }
    void cleanup()
    {
        delete form;
        form = nullptr;
        script.reset();
        f.reset();
        blnUseChakka = false;
    }

    // The clerk's road by keys: Tab reaches the total where it is typed and passes it where the
    // heaps give it; the pawa quantities never change it; the gher chosen is saved; after a save
    // the new voucher shows the date's pawa line once, and saving it again keeps the date's one
    // line instead of adding it a second time.
    void clerkRoadByKeys_data()
    {
        QTest::addColumn<bool>("chakkas");
        QTest::newRow("chakkas in use") << true;
        QTest::newRow("chakkas off") << false;
    }
    void clerkRoadByKeys()
    {
        QFETCH(bool, chakkas);
        blnUseChakka = chakkas;
        open();
        typeVoucher({ "12", "1200", "13", "800" }, QStringLiteral("2000"));
        QCOMPARE(form->numTotalNikasi->isEnabled(), !chakkas);
        keys(QString(), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("fgLabourDet_DSFOE"));
        keys(QString(), Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("fGrid_Pawa_DSFOE"));
        keys(QString(), Qt::Key_Return);
        keys(QStringLiteral("Gh"), Qt::Key_Return);
        keys(QStringLiteral("Lar"), Qt::Key_Return);
        keys(QStringLiteral("300"), Qt::Key_Return);
        QCOMPARE(focused(), QStringLiteral("strRemarks_DSFOE"));
        QCOMPARE(form->numTotalNikasi->text(), QStringLiteral("2000"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        const QString pawaLines
            = QStringLiteral("SELECT group_concat(numSrNo || ' ' || strGherNo || ' ' || strPawaName "
                             "|| ' ' || numQty) FROM Nikasi_PawaDetail WHERE datDate = '2026-12-16'");
        QCOMPARE(stored(pawaLines), QStringLiteral("1 Gher 1 Large 300.0"));

        // The next voucher of the date: the form cleared, its pawa grid too; leaving the date box
        // shows the date's line once again.
        FlexGrid* g = form->fGrid_Pawa_DSFOE;
        QCOMPARE(g->rows() - g->fixedRows(), 1);
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("1"));
        QCOMPARE(g->textMatrix(1, 2), QString());
        QCOMPARE(form->strChakkarNo->text(), QString());
        typeVoucher({ "14", "100" }, QStringLiteral("100"));
        QCOMPARE(g->rows() - g->fixedRows(), 1);
        QCOMPARE(g->textMatrix(1, 2), QStringLiteral("Large"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(stored(pawaLines), QStringLiteral("1 Gher 1 Large 300.0"));
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(numNikasiVno || ' ' || strChakkarNo || ' ' || "
                                       "numTotalNikasi, ', ') FROM Nikasi")),
            QStringLiteral("1 Gher 1 2000.0, 2 Gher 1 100.0"));
        form->FindKeyFieldOfMaster(1);
        QCOMPARE(form->strChakkarNo->text(), QStringLiteral("Gher 1"));
        QCOMPARE(form->numTotalNikasi->text(), QStringLiteral("2000"));
    }

    // The gher chosen from its opened list with Enter is kept: Enter moved on past the list and
    // leaving closed it before its highlighted entry was taken, so the box stayed empty.
    void gherChosenFromTheOpenList()
    {
        open();
        QWidget* box = boxOf(form->strChakkarNo);
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        keys(QString(), Qt::Key_Down);
        QVERIFY(form->strChakkarNo->listIsOpen());
        keys(QString(), Qt::Key_Return);
        QCOMPARE(form->strChakkarNo->text(), QStringLiteral("Gher 1"));
        QCOMPARE(focused(), QStringLiteral("fGrid_DSFOE"));
    }

    // Typed heaps drive the total; the voucher saves one line per heap, numbered.
    void heapsGiveTheTotal()
    {
        open();
        QVERIFY(form->fGrid_DSFOE->isVisible());
        QVERIFY(!form->frameCover->isVisible());
        QVERIFY(!form->numTotalNikasi->isEnabled());
        header();
        startGrid(form->fGrid_DSFOE, 1);
        QCOMPARE(form->nedoGrdSrc_DSFOE->dataType(), int(Nedo::dtNoneButUpperCase));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("12"));
        QCOMPARE(form->nedoGrdSrc_DSFOE->dataType(), int(Nedo::dtWholeNumber));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("1200"));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("13"));
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("800"));
        QCOMPARE(form->numTotalNikasi->text(), QStringLiteral("2000"));
        // The same chakka twice is refused.
        typeInto(form->nedoGrdSrc_DSFOE, QStringLiteral("12"));
        QCOMPARE(script->shownTexts(), QStringList { "Duplicate Chakka No" });
        // Enter on an empty chakka below the first line leaves the grid.
        typeInto(form->nedoGrdSrc_DSFOE, QString());
        QVERIFY(!form->nedoGrdSrc_DSFOE->isVisible());
        script->clearRecords();
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(f->rows(QStringLiteral("SELECT numSrNo, strChakkaNo, numQtyHeapedUp FROM NikasiDetails ORDER BY 1")),
            (QList<QVariantList> { { 1, QStringLiteral("12"), 1200.0 }, { 2, QStringLiteral("13"), 800.0 } }));
        QCOMPARE(stored(QStringLiteral("SELECT numTotalNikasi || strItemName FROM Nikasi")),
            QStringLiteral("2000.0First Class"));
        QCOMPARE(form->numNikasiVno->text(), QStringLiteral("2"));
    }

    // Without chakkas the grid gives way to the notice and the typed total is one heap "1".
    void chakkasOff()
    {
        blnUseChakka = false;
        open();
        QVERIFY(!form->fGrid_DSFOE->isVisible());
        QVERIFY(form->frameCover->isVisible());
        QVERIFY(form->numTotalNikasi->isEnabled());
        header(QStringLiteral("5000"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(f->rows(QStringLiteral("SELECT numSrNo, strChakkaNo, numQtyHeapedUp FROM NikasiDetails")),
            (QList<QVariantList> { { 1, QStringLiteral("1"), 5000.0 } }));
        // Switched on in the options: the next activation shows the grid again.
        blnUseChakka = true;
        form->Form_Activate();
        QVERIFY(form->fGrid_DSFOE->isVisible());
        QVERIFY(!form->numTotalNikasi->isEnabled());
    }

    void labourAgainstTheTotal_data()
    {
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("labourRows");
        QTest::newRow("over the total") << "3000" << QStringList { kLabourOver } << 0;
        QTest::newRow("within") << "3500" << QStringList() << 2;
    }
    void labourAgainstTheTotal()
    {
        QFETCH(QString, second);
        QFETCH(QStringList, messages);
        QFETCH(int, labourRows);
        open();
        header();
        putRows(form->fGrid_DSFOE, { { "1", "12", "2000" }, { "2", "13", second } });
        putRows(form->fgLabourDet_DSFOE,
            { { "Gopal Nikasi", "3000", "90", "1000", "270" }, { "Hari Nikasi", "2500", "100", "1000", "250" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(script->shownTexts(), messages);
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM NikasiLabourDetail")).toInt(), labourRows);
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Nikasi")).toInt(), labourRows ? 1 : 0);
    }

    // A partly filled heap or labour line is never dropped silently: Yes saves the others, No
    // writes nothing and puts the cursor on the line.
    void incompleteLinesAsk_data()
    {
        QTest::addColumn<QString>("grid");
        QTest::addColumn<int>("answer");
        QTest::newRow("heap, yes") << "heap" << int(vbYes);
        QTest::newRow("heap, no") << "heap" << int(vbNo);
        QTest::newRow("labour, yes") << "labour" << int(vbYes);
        QTest::newRow("labour, no") << "labour" << int(vbNo);
    }
    void incompleteLinesAsk()
    {
        QFETCH(QString, grid);
        QFETCH(int, answer);
        open();
        header();
        const bool heap = grid == QLatin1String("heap");
        putRows(form->fGrid_DSFOE,
            heap ? QList<QStringList> { { "1", "14", "" }, { "2", "12", "1200" } }
                 : QList<QStringList> { { "1", "12", "1200" } });
        putRows(form->fgLabourDet_DSFOE,
            heap ? QList<QStringList> { { "Hari Nikasi", "1000", "100", "1000", "100" } }
                 : QList<QStringList> {
                     { "Gopal Nikasi", "", "90", "1000", "" }, { "Hari Nikasi", "1000", "100", "1000", "100" } });
        script->answer(answer);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        const QString asked = incomplete(heap ? QStringLiteral("Qty Heaped Up") : QStringLiteral("Quantity"));
        QCOMPARE(script->shownTexts(), QStringList { asked });
        if (answer == vbYes) {
            QCOMPARE(stored(QStringLiteral("SELECT group_concat(strChakkaNo || '=' || numQtyHeapedUp) FROM "
                                           "NikasiDetails")),
                QStringLiteral("12=1200.0"));
            QCOMPARE(stored(QStringLiteral("SELECT group_concat(strLedgerName) FROM NikasiLabourDetail")),
                QStringLiteral("Hari Nikasi"));
        } else {
            QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Nikasi")).toInt(), 0);
            FlexGrid* g = heap ? form->fGrid_DSFOE : form->fgLabourDet_DSFOE;
            QCOMPARE(g->row(), 1);
            QCOMPARE(g->rows(), 3);
        }
        // With no complete heap at all the voucher is refused as before.
        if (heap && answer == vbYes) {
            script->clearRecords();
            header();
            putRows(form->fGrid_DSFOE, { { "1", "14", "" } });
            script->answer(vbYes);
            QTest::mouseClick(form->cmdSave, Qt::LeftButton);
            QCOMPARE(script->shownTexts(), (QStringList { asked, "Incomplete Nikasi Detail." }));
            QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Nikasi")).toInt(), 1);
        }
    }

    // The labourer's ledger gives the rate (per-items 1000 when it has none); a labourer without
    // a rate is named, and his line is refused at the save instead of being paid nothing.
    void labourRates()
    {
        open();
        header();
        putRows(form->fGrid_DSFOE, { { "1", "12", "5000" } });
        startGrid(form->fgLabourDet_DSFOE, 0);
        typeInto(form->strNikasiWala_DSFOE, QStringLiteral("GP"));
        QCOMPARE(form->fgLabourDet_DSFOE->textMatrix(1, 2), QStringLiteral("90"));
        QCOMPARE(form->fgLabourDet_DSFOE->textMatrix(1, 3), QStringLiteral("1000"));
        typeInto(form->nedoLabourAmt_DSFOE, QStringLiteral("2500"));
        QCOMPARE(form->fgLabourDet_DSFOE->textMatrix(1, 4), QStringLiteral("225.00"));
        typeInto(form->strNikasiWala_DSFOE, QStringLiteral("KL"));
        QCOMPARE(script->shownTexts(), QStringList { "Labour Rate is not Specified." });
        typeInto(form->nedoLabourAmt_DSFOE, QStringLiteral("100"));
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(
            script->shownTexts(), (QStringList { "Labour Rate is not Specified.", "Labour Rate is not Specified." }));
        QCOMPARE(form->fgLabourDet_DSFOE->row(), 2);
        QCOMPARE(f->scalar(QStringLiteral("SELECT count(*) FROM Nikasi")).toInt(), 0);
        // Without Kallu's line it saves, with the amount worked out.
        form->fgLabourDet_DSFOE->removeItem(2);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(stored(QStringLiteral("SELECT strLedgerName || '=' || numRate || '/' || numPerItems || '=' || "
                                       "numAmount FROM NikasiLabourDetail")),
            QStringLiteral("Gopal Nikasi=90.0/1000.0=225.0"));
    }

    // The date's four stored lines are shown; one removed in the grid, the save leaves three.
    // Status and remarks left empty beside a pawa type are stored as "NA".
    void pawaLinesOfTheDate()
    {
        addPawa(QStringLiteral("2026-12-16"), 4);
        addPawa(QStringLiteral("2026-12-15"), 2);
        open();
        FlexGrid* g = form->fGrid_Pawa_DSFOE;
        QCOMPARE(g->rows() - g->fixedRows(), 4);
        header();
        putRows(form->fGrid_DSFOE, { { "1", "12", "1000" } });
        g->removeItem(2);
        startGrid(g, 2);
        g->setRow(g->rows() - 1);
        QTest::keyClick(g, Qt::Key_Down);
        QApplication::processEvents();
        QCOMPARE(script->shownTexts(), QStringList());
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(numSrNo || ':' || numQty) FROM Nikasi_PawaDetail WHERE "
                                       "datDate = '2026-12-16'")),
            QStringLiteral("1:100.0,2:300.0,3:400.0"));
        QCOMPARE(
            f->scalar(QStringLiteral("SELECT count(*) FROM Nikasi_PawaDetail WHERE datDate = '2026-12-15'")).toInt(),
            2);
        // The next voucher of the date starts with an empty pawa grid; the date's lines come back
        // when the date box is left.
        QCOMPARE(g->rows() - g->fixedRows(), 1);
        QCOMPARE(g->textMatrix(1, 2), QString());
        form->datDate_LostFocus();
        QCOMPARE(g->rows() - g->fixedRows(), 3);
        // A type typed into an empty line fills status and remarks with "NA".
        form->datDate->setText(QStringLiteral("14-12-2026"));
        form->datDate_LostFocus();
        QCOMPARE(g->rows() - g->fixedRows(), 1);
        QCOMPARE(g->textMatrix(1, 0), QStringLiteral("1"));
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(1);
        g->setCol(2);
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        typeInto(form->strPawaType_DSFOE, QStringLiteral("Small"));
        QCOMPARE(g->textMatrix(1, 4), QStringLiteral("NA"));
        QCOMPARE(g->textMatrix(1, 5), QStringLiteral("NA"));
        header();
        putRows(form->fGrid_DSFOE, { { "1", "12", "1000" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QCOMPARE(stored(QStringLiteral("SELECT strPawaName || strStatus || strRemarks FROM Nikasi_PawaDetail WHERE "
                                       "datDate = '2026-12-14'")),
            QStringLiteral("SmallNANA"));
    }

    // Clear keeps the date and empties the pawa grid, leaving the focus in the date box; the grid
    // entered straight from Clear leaves the box and shows the date's lines again, and a line
    // added then joins them.
    void clearEmptiesThePawaGridUntilTheDateIsLeft()
    {
        addPawa(QStringLiteral("2026-12-16"), 2);
        open();
        FlexGrid* g = form->fGrid_Pawa_DSFOE;
        QTest::mouseClick(form->cmdClear, Qt::LeftButton);
        QApplication::processEvents();
        QCOMPARE(g->rows() - g->fixedRows(), 1);
        QCOMPARE(g->textMatrix(1, 2), QString());
        QCOMPARE(focused(), QStringLiteral("datDate"));
        testsupport::clickCell(g, 1, 2);
        QApplication::processEvents();
        QCOMPARE(g->rows() - g->fixedRows(), 2);
        g->setRows(g->rows() + 1);
        g->setRow(g->rows() - 1);
        g->setCol(2);
        QTest::keyClick(g, Qt::Key_Return);
        QApplication::processEvents();
        typeInto(form->strPawaType_DSFOE, QStringLiteral("Small"));
        form->GI_Pawa->HideControls();
        header();
        putRows(form->fGrid_DSFOE, { { "1", "12", "1000" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(strPawaName || '=' || numQty) FROM Nikasi_PawaDetail "
                                       "WHERE datDate = '2026-12-16'")),
            QStringLiteral("Large=100.0,Large=200.0,Small=0.0"));
    }

    // Renumbering while modifying carries heaps and labour with the header; a date changed while
    // modifying replaces the new date's lines (never adds to them) and leaves the old date's.
    void modifyRenumbersAndRedates()
    {
        addStored(5, QStringLiteral("2026-12-15"), { { QStringLiteral("12"), 1000 } },
            { { QStringLiteral("Hari Nikasi"), 500, 100, 1000 } });
        addStored(6, QStringLiteral("2026-12-10"), { { QStringLiteral("1"), 10 } });
        addPawa(QStringLiteral("2026-12-15"), 2);
        addPawa(QStringLiteral("2026-12-16"), 3);
        open();
        form->FindKeyFieldOfMaster(5);
        QCOMPARE(form->fGrid_Pawa_DSFOE->rows() - 1, 2);
        QCOMPARE(form->fgLabourDet_DSFOE->textMatrix(1, 0), QStringLiteral("Hari Nikasi"));
        form->cmdModify_Click();
        form->numNikasiVno->setText(QStringLiteral("6"));
        form->cmdModify_Click();
        QCOMPARE(script->shownTexts(), QStringList { "Duplicate Voucher No." });
        form->numNikasiVno->setText(QStringLiteral("9"));
        typeInto(form->datDate, QStringLiteral("16-12-2026"), Qt::Key_Tab);
        QCOMPARE(form->fGrid_Pawa_DSFOE->rows() - 1, 3);
        form->cmdModify_Click();
        QCOMPARE(script->shown().size(), 1);
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(numNikasiVno) FROM (SELECT numNikasiVno FROM Nikasi "
                                       "UNION ALL SELECT numNikasiVno FROM NikasiDetails UNION ALL SELECT numNikasiVno "
                                       "FROM NikasiLabourDetail ORDER BY 1)")),
            QStringLiteral("6,6,9,9,9"));
        QCOMPARE(stored(QStringLiteral("SELECT group_concat(datDate || '=' || n) FROM (SELECT datDate, count(*) AS n "
                                       "FROM Nikasi_PawaDetail GROUP BY datDate ORDER BY datDate)")),
            QStringLiteral("2026-12-15=2,2026-12-16=3"));
    }

    // A delete takes the heaps and labour with the header and leaves the date's pawa lines.
    void deleteKeepsTheDatesPawaLines()
    {
        addStored(5, QStringLiteral("2026-12-15"), { { QStringLiteral("12"), 1000 } },
            { { QStringLiteral("Hari Nikasi"), 500, 100, 1000 } });
        addPawa(QStringLiteral("2026-12-15"), 2);
        open();
        form->FindKeyFieldOfMaster(5);
        script->answer(vbYes);
        form->cmdDelete_Click();
        QCOMPARE(stored(QStringLiteral("SELECT (SELECT count(*) FROM Nikasi) || (SELECT count(*) FROM NikasiDetails) "
                                       "|| (SELECT count(*) FROM NikasiLabourDetail) || (SELECT count(*) FROM "
                                       "Nikasi_PawaDetail)")),
            QStringLiteral("0002"));
    }

    // A failure while the labour lines are written undoes the header, heaps and pawa lines too.
    void failedLabourWriteLeavesTheVoucherWhole()
    {
        addStored(5, QStringLiteral("2026-12-15"), { { QStringLiteral("12"), 1000 } },
            { { QStringLiteral("Hari Nikasi"), 500, 100, 1000 } });
        addPawa(QStringLiteral("2026-12-15"), 2);
        const QString before = stored(QStringLiteral(
            "SELECT (SELECT group_concat(numNikasiVno || strItemName || numTotalNikasi) FROM Nikasi) || '|' || (SELECT "
            "group_concat(strChakkaNo || numQtyHeapedUp) FROM NikasiDetails) || '|' || (SELECT "
            "group_concat(strLedgerName "
            "|| numNikasiQty) FROM NikasiLabourDetail) || '|' || (SELECT group_concat(numSrNo || numQty) FROM "
            "Nikasi_PawaDetail)"));
        f->execute(QStringLiteral("CREATE TRIGGER injected BEFORE INSERT ON NikasiLabourDetail BEGIN SELECT "
                                  "RAISE(ABORT, 'disk full'); END"));
        open();
        form->FindKeyFieldOfMaster(5);
        form->cmdModify_Click();
        putRows(form->fGrid_DSFOE, { { "1", "12", "1000" }, { "2", "14", "900" } });
        form->fGrid_Pawa_DSFOE->removeItem(1);
        form->cmdModify_Click();
        QCOMPARE(script->shown().size(), 1);
        QVERIFY2(script->shown().first().text.contains(QStringLiteral("disk full")),
            qPrintable(script->shown().first().text));
        QCOMPARE(
            stored(QStringLiteral(
                "SELECT (SELECT group_concat(numNikasiVno || strItemName || numTotalNikasi) FROM Nikasi) || '|' || "
                "(SELECT group_concat(strChakkaNo || numQtyHeapedUp) FROM NikasiDetails) || '|' || (SELECT "
                "group_concat(strLedgerName || numNikasiQty) FROM NikasiLabourDetail) || '|' || (SELECT "
                "group_concat(numSrNo || numQty) FROM Nikasi_PawaDetail)")),
            before);
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
    }

    // Each labourer is credited his amount once, the unloading labour head debited; the balance
    // buffer follows every save, change and delete exactly as a fresh build does.
    void labourersBalances()
    {
        f->execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) VALUES "
                                  "('Nikasi Labour A/c', 'Expenses')"));
        f->execute(QStringLiteral("INSERT INTO SetupPosting VALUES ('Nikasi Labour', 'Nikasi Labour A/c')"));
        CreateBuffers(QStringLiteral("TB"));
        InstallBalanceRefresh();
        auto mismatch = []() -> QString {
            auto fresh = BuildBalanceBuffer();
            for (fresh->moveFirst(); !fresh->eof(); fresh->moveNext()) {
                const QString name = fresh->value(QStringLiteral("strLedgerName")).toString();
                if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), name))
                    return name + QStringLiteral(" missing");
                const double buffered = BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString());
                if (qAbs(buffered - fresh->value(QStringLiteral("Cbal")).toDouble()) > 0.005)
                    return name + QStringLiteral(" differs");
            }
            return QString();
        };
        open();
        header();
        putRows(form->fGrid_DSFOE, { { "1", "12", "5000" } });
        putRows(form->fgLabourDet_DSFOE,
            { { "Gopal Nikasi", "2500", "90", "1000", "225" }, { "Hari Nikasi", "1000", "100", "1000", "100" } });
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join('|')));
        QCOMPARE(throughCatalog(
                     QStringLiteral("SELECT group_concat(strLedgerName || '=' || (numCr - numDr)) FROM (SELECT "
                                    "strLedgerName, sum(numCr) AS numCr, sum(numDr) AS numDr FROM Ac_qryMovements "
                                    "WHERE strSource = 'Nikasi' GROUP BY strLedgerName ORDER BY strLedgerName)")),
            QStringLiteral("Gopal Nikasi=225.0,Hari Nikasi=100.0,Nikasi Labour A/c=-325.0"));
        QCOMPARE(mismatch(), QString());

        form->FindKeyFieldOfMaster(1);
        form->cmdModify_Click();
        form->fgLabourDet_DSFOE->setTextMatrix(1, 1, QStringLiteral("3000"));
        form->fgLabourDet_DSFOE->setTextMatrix(1, 4, QStringLiteral("270"));
        form->numNikasiVno->setText(QStringLiteral("4"));
        form->cmdModify_Click();
        QCOMPARE(mismatch(), QString());
        QCOMPARE(throughCatalog(
                     QStringLiteral("SELECT sum(numCr) FROM Ac_qryMovements WHERE strLedgerName = 'Gopal Nikasi'")),
            QStringLiteral("270"));

        form->FindKeyFieldOfMaster(4);
        script->answer(vbYes);
        form->cmdDelete_Click();
        QCOMPARE(mismatch(), QString());
        QCOMPARE(throughCatalog(QStringLiteral("SELECT count(*) FROM Ac_qryMovements WHERE strSource = 'Nikasi'")),
            QStringLiteral("0"));
    }

    void screenshot();

    // A shown voucher: no grid takes an editor or the Delete key; modifying, the same labourer
    // chosen again keeps his stored rate, another labourer comes with his ledger's rate.
    void shownVoucherGridsAndStoredRates()
    {
        addStored(5, QStringLiteral("2026-12-15"), { { QStringLiteral("12"), 5000 } },
            { { QStringLiteral("Hari Nikasi"), 500, 80, 1000 } });
        open();
        form->FindKeyFieldOfMaster(5);
        for (FlexGrid* g : { form->fGrid_DSFOE, form->fgLabourDet_DSFOE, form->fGrid_Pawa_DSFOE }) {
            g->setFocus(Qt::OtherFocusReason);
            g->setRow(1);
            QTest::keyClick(g, Qt::Key_Return);
            QTest::keyClick(g, Qt::Key_Delete);
            QApplication::processEvents();
        }
        QVERIFY(!form->GI->IC_R_Visible && !form->GL->IC_R_Visible && !form->GI_Pawa->IC_R_Visible);
        QCOMPARE(form->fgLabourDet_DSFOE->rows(), 2);
        QCOMPARE(form->fGrid_DSFOE->rows(), 2);

        form->cmdModify_Click();
        form->fgLabourDet_DSFOE->setFocus(Qt::OtherFocusReason);
        form->fgLabourDet_DSFOE->setRow(1);
        form->fgLabourDet_DSFOE->setCol(0);
        QTest::keyClick(form->fgLabourDet_DSFOE, Qt::Key_Return);
        QApplication::processEvents();
        typeInto(form->strNikasiWala_DSFOE, QStringLiteral("HR"));
        QCOMPARE(form->fgLabourDet_DSFOE->textMatrix(1, 2), QStringLiteral("80"));
        form->fgLabourDet_DSFOE->setCol(0);
        QTest::keyClick(form->fgLabourDet_DSFOE, Qt::Key_Return);
        QApplication::processEvents();
        typeInto(form->strNikasiWala_DSFOE, QStringLiteral("GP"));
        QCOMPARE(form->fgLabourDet_DSFOE->textMatrix(1, 0), QStringLiteral("Gopal Nikasi"));
        QCOMPARE(form->fgLabourDet_DSFOE->textMatrix(1, 2), QStringLiteral("90"));
        QVERIFY(script->shown().isEmpty());
    }

    // Esc hides a shown grid editor first and does not ask to close the form.
    void escapeHidesTheEditorFirst()
    {
        open();
        startGrid(form->fGrid_Pawa_DSFOE, 1);
        QVERIFY(form->GI_Pawa->IC_R_Visible);
        QTest::keyClick(boxOf(form->strGherNo_DSFOE), Qt::Key_Escape);
        QApplication::processEvents();
        QVERIFY(!form->GI_Pawa->IC_R_Visible);
        QVERIFY(script->shown().isEmpty());
    }
};

// The form with its three grids filled, kept for review.
void tst_frmNikasi::screenshot()
{
    addPawa(QStringLiteral("2026-12-16"), 3);
    open();
    header();
    form->strChakkarNo->setText(QStringLiteral("Gher 1"));
    putRows(form->fGrid_DSFOE, { { "1", "12", "1200" }, { "2", "13", "800" } });
    form->GI_Change();
    form->strRemarks->setText(QStringLiteral("Morning shift"));
    putRows(form->fgLabourDet_DSFOE,
        { { "Gopal Nikasi", "1000", "90", "1000", "90.00" }, { "Hari Nikasi", "800", "100", "1000", "80.00" } });
    form->strRemarks->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    QCOMPARE(testsupport::keepPicture(form, QStringLiteral("frmNikasi.png"),
                 testsupport::buttonsOf(form)
                     + QList<testsupport::Shown> { { "strChakkarNo", "Gher 1" }, { "strRemarks", "Morning Shift" },
                         { "fGrid_DSFOE[2,2]", "800" }, { "fgLabourDet_DSFOE[2,0]", "Hari Nikasi" } }),
        QString());
}

TEJORA_TEST(tst_frmNikasi)
#include "tst_frmNikasi.moc"
