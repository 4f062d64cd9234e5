// The date-wise and party-wise purchase registers on the season company as a clerk holding only
// the right to view reports meets them: opened by their menu items in the real main window, the
// filter typed where the focus stands, keys sent to the focused widget, rows double-clicked.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "core/ReportView.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using reportsteps::click;
using reportsteps::keysAsked;
using reportsteps::rangeTotal;
using reportsteps::rowsFrom;
using reportsteps::toRow;
using testsupport::SeasonFixture;

namespace {

const QString kSeparator = QString(50, QLatin1Char('='));

}

class tst_PurchaseRegistersByClerk : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    ReportView* activeView() const { return reportsteps::activeView(*main); }
    ReportView* open(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (!item)
            return nullptr;
        item->trigger();
        testsupport::settle();
        return activeView();
    }
    // A clerk's double click: the first press makes the cell current.
    static void doubleClick(FlexGrid* g, int r, int c)
    {
        testsupport::clickCell(g, r, c);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(r, c).center());
    }
    QString shown() const { return script->shownTexts().join(QLatin1Char('|')); }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        fx.start();
        SeasonFixture::build();
        ReportsFixture::stubVoucherForms({ "frmPurchaseVoucher" });
        QVERIFY(reportsteps::showToReportClerk(main, script));
    }
    void init()
    {
        for (const char* form : { "frmViewPurchRegisterSummarized", "frmViewPartyWisePurchReg" }) {
            const QString name = QLatin1String(form);
            SaveOption(QStringLiteral("ColSet_") + name, QString());
            SaveOption(QStringLiteral("RptCap_") + name, QString());
        }
    }
    void cleanup()
    {
        const int unused = script->pendingAnswers();
        testsupport::unloadForms(true);
        script.reset();
        script = std::make_unique<ui::TestScript>();
        QCOMPARE(unused, 0);
    }
    void cleanupTestCase() { reportsteps::finishReportClerk(fx, main, script); }

    // Opening loads nothing: the 18 headings alone, the period dialog shown; Filter hides it and
    // shows it again. April and May hold bill JC-1 alone (Coal 10 Ton at 5500, gross and bill
    // 55000). A double click opens the bill of its row, nothing on the separator or the Total row;
    // Filter then shows the period as typed and Cancel hides it without a load.
    void dateWiseRegisterByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuDtWisePurchaseRegister"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Purchase Register Summarized"));
        QVERIFY(view->frameFilter->isVisible());
        // The period dialog stands in the middle of the window.
        QVERIFY(qAbs(view->frameFilter->x() - (view->width() - view->frameFilter->width()) / 2) <= 1);
        QVERIFY(qAbs(view->frameFilter->y() - (view->height() - view->frameFilter->height()) / 2) <= 1);
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->cols(), 18);
        QCOMPARE(g->rows(), 1);
        const QStringList headings { " Bill Date ", " Voucher No ", " Bill No ", " Supplier Name ", " Total Gross Amt ",
            " Freight Type ", " Freight Calc Base ", " Freight ", " Challan Base ", " Challan Rate ",
            " Challan Amount ", " Other Charges ", " Discount ", " Tax Type ", " Tax Rate ", " Tax Amount ",
            " Bill Amount ", " Naration" };
        QCOMPARE(gridRow(g, 0), headings);
        click(view->cmdFilter);
        QVERIFY(!view->frameFilter->isVisible());
        click(view->cmdFilter);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        type(QStringLiteral("31-05-2024"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(view->windowTitle(), QStringLiteral("Purchase Register Summarized From 01-04-2024 To 31-05-2024"));
        const QList<QStringList> expected {
            // JC-1 was typed with neither base chosen: it stores none.
            { "08/04/2024", "1", "JC-1", "Jain Coal Co", "55000", "Included", "", "0", "", "0", "0", "0", "0", "NA",
                "0", "0", "55000", "" },
            QStringList(18, kSeparator),
            { "Total", "", "", "", "55000.00", "", "", "0.00", "", "", "0.00", "0.00", "0.00", "", "", "0.00",
                "55000.00", "" },
        };
        QCOMPARE(rowsFrom(g, 1), expected);

        for (int row : { 2, 3 }) {
            doubleClick(g, row, 1);
            testsupport::settle();
            QCOMPARE(keysAsked("frmPurchaseVoucher"), QStringList {});
        }
        doubleClick(g, 1, 1);
        testsupport::settle();
        QCOMPARE(keysAsked("frmPurchaseVoucher"), QStringList { QStringLiteral("1") });

        view->activateWindow();
        click(view->cmdFilter);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->findChild<QWidget*>(QStringLiteral("datStartDate"))->property("Text").toString(),
            QStringLiteral("01-04-2024"));
        QCOMPARE(view->findChild<QWidget*>(QStringLiteral("datEndDate"))->property("Text").toString(),
            QStringLiteral("31-05-2024"));
        click(view->cmdCancel);
        QVERIFY(!view->frameFilter->isVisible());
        QCOMPARE(rowsFrom(g, 1), expected);
    }

    // A condition typed row by row from the condition grid, where the period leaves the focus:
    // Supplier Name = Jain Coal Co; Enter in its And/Or appends an empty row, which OK drops, and
    // the complete row narrows the register and its caption (the trailing "And" dropped).
    void dateWiseConditionByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuDtWisePurchaseRegister"));
        QVERIFY(view);
        auto* g = view->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        QVERIFY(g);
        QCOMPARE(g->rows(), 2);
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("31-05-2024"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strCriteria"));
        type(QStringLiteral("Supplier Name"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strComparison"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(qobject_cast<QComboBox*>(QApplication::focusWidget())->currentText(), QStringLiteral(" = "));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        type(QStringLiteral("Jain Coal Co"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLogical"));
        key(Qt::Key_Return);
        QCOMPARE(g->rows(), 3);
        QCOMPARE(gridRow(g, 1), (QStringList { "Supplier Name", "strSupplierName", " = ", "Jain Coal Co", "And" }));
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(g->rows(), 2);
        QCOMPARE(view->windowTitle(),
            QStringLiteral(
                "Purchase Register Summarized From 01-04-2024 To 31-05-2024 Where Supplier Name  =  Jain Coal Co"));
        QCOMPARE(view->fGrid->rows(), 1 + 1 + 2);
        QCOMPARE(view->fGrid->textMatrix(1, 2), QStringLiteral("JC-1"));
    }

    // A value its field cannot take is refused in an "Error!" box and the value box stays open
    // over the cell with the text; nothing is stored.
    void conditionValueRefused_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such day") << "Bill Date"
                                     << "31/02/2024"
                                     << "Invalid Date.";
        QTest::newRow("letters in a number") << "Bill Amount"
                                             << "12a"
                                             << "Invalid Number.";
    }
    void conditionValueRefused()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, message);
        ReportView* view = open(QStringLiteral("mnuDtWisePurchaseRegister"));
        QVERIFY(view);
        auto* g = view->findChild<FlexGrid*>(QStringLiteral("fgCondition"));
        QVERIFY(g);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fgCondition"));
        key(Qt::Key_Return);
        type(field);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strComparison"));
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        type(value);
        key(Qt::Key_Return);
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("strValue"));
        QCOMPARE(g->textMatrix(1, 3), QString());
    }

    // Jain Coal Co over April and May: JC-1's one line, its quantity totalled with two decimals;
    // a double click on the line opens its bill. An end date a day before the start is refused
    // and loads nothing.
    void partyWiseRegisterByKeys()
    {
        ReportView* view = open(QStringLiteral("mnuPartyWisePurchaseRegister"));
        QVERIFY(view);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->fGrid->rows(), 1);
        QCOMPARE(focusName(), QStringLiteral("strPartyName"));
        type(QStringLiteral("Jain Coal Co"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        type(QStringLiteral("02-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("01-04-2024"));
        click(view->cmdOK);
        QCOMPARE(script->shownTexts(), QStringList { QStringLiteral("End Date cannot be less than Start Date.") });
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Error!"));
        QCOMPARE(view->fGrid->rows(), 1);
        script->clearRecords();

        click(view->findChild<QWidget*>(QStringLiteral("datStartDate")));
        type(QStringLiteral("01-04-2024"));
        key(Qt::Key_Return);
        type(QStringLiteral("31-05-2024"));
        key(Qt::Key_Return);
        click(view->cmdOK);
        QVERIFY2(script->shown().isEmpty(), qPrintable(shown()));
        QCOMPARE(
            view->windowTitle(), QStringLiteral("Purchase Register for Jain Coal Co From 01-04-2024 To 31-05-2024"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 1 + 1 + 2);
        QCOMPARE(g->textMatrix(3, 5), QStringLiteral("10.00"));
        doubleClick(g, 3, 1);
        testsupport::settle();
        QCOMPARE(keysAsked("frmPurchaseVoucher"), QStringList {});
        doubleClick(g, 1, 4);
        testsupport::settle();
        QCOMPARE(keysAsked("frmPurchaseVoucher"), QStringList { QStringLiteral("1") });
    }
};

TEJORA_TEST(tst_PurchaseRegistersByClerk)
#include "tst_PurchaseRegistersByClerk.moc"
