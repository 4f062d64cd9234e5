// Drill-down from a ledger row's details text to the entry form, with stand-in entry forms.

#include "YearTestBase.h"
#include "controls/nedo/Nedo.h"
#include "core/KeyFieldHost.h"
#include "core/OpenSourceDocument.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QTest>

// Feeds OpenSourceDocument a comma-separated details text and checks which form it opens and what
// that form is given. The third element names the source, SourceDocuments turns it into a form
// name and a routing, and ui::FormRegistry creates or finds the form. A voucher form receives the
// first element as a number, while the carrying form receives it as a day. Forms and routes are
// registered for the whole run, whereas YearTestState starts and finishes around each test, and
// the counts of loaded forms rely on nothing staying loaded between tests. The metatype lets
// SourceDocumentResult serve as a test data column.
Q_DECLARE_METATYPE(SourceDocumentResult)

namespace {

// A voucher form: records each number it was asked to show.
class DummyVoucherForm : public QWidget, public KeyFieldHost {
public:
    QStringList keys;
    // Appends instead of overwriting, so a second call or a wrong order of calls shows up in the
    // list.
    void FindKeyFieldOfMaster(const QString& value) override { keys.append(value); }
};

// The date-wise carrying form: a date box, a grid, and the day loading.
class DummyCarryingForm : public QWidget {
    Q_OBJECT
public:
    // The code under test cannot name this local type, so it has to reach the date box, the grid
    // and the slot through Qt's object tree and meta-object. Renaming an object or the slot can
    // therefore break the drill-down tests without a compile error.
    DummyCarryingForm()
    {
        datDate = new Nedo(this);
        datDate->setObjectName(QStringLiteral("datDate"));
        datDate->readProperties(ui::PropertyBag());
        grid = new QWidget(this);
        grid->setObjectName(QStringLiteral("fGrid_DSFOE"));
        grid->setFocusPolicy(Qt::StrongFocus);
    }
    Nedo* datDate;
    QWidget* grid;
    QStringList daysLoaded;

public slots:
    // Notes the date box's text at the moment of the call, so loading the day before the date is
    // set would be recorded as a wrong day.
    void datDate_LostFocus() { daysLoaded.append(datDate->text()); }
};

// These are form names, not source names: the source "Pathai" leads to frmRecordPathai, for
// example. Every form that routesVoucherNumbers expects has to be in this list.
const QStringList voucherForms = { QStringLiteral("frmCashReturn"), QStringLiteral("frmSaleVoucher"),
    QStringLiteral("frmReceiptVoucher"), QStringLiteral("frmPaymentVoucher"), QStringLiteral("frmRecordPathai"),
    QStringLiteral("frmPurchaseVoucher"), QStringLiteral("frmReceivables"), QStringLiteral("frmNikasi"),
    QStringLiteral("frmMarkAbsents"), QStringLiteral("frmBookOrders") };

// Registers factories, so no form exists until something opens it. The later checks on
// loadedForms() depend on that.
void registerDummies()
{
    for (const QString& name : voucherForms)
        ui::FormRegistry::registerForm(name, [] { return new DummyVoucherForm; });
    ui::FormRegistry::registerForm(QStringLiteral("frmKachiDhuhaiMethod2"), [] { return new DummyCarryingForm; });
    // A source whose form this program does not have.
    SourceDocuments::add({ QStringLiteral("Missing"), QStringLiteral("frmNotBuilt"), SourceRouting::VoucherNumber });
}

}

class tst_OpenSourceDocument : public QObject {
    Q_OBJECT
    YearTestState state;

private slots:
    void initTestCase() { registerDummies(); }
    void init() { state.start(); }
    void cleanup() { state.finish(); }

    void routesVoucherNumbers_data()
    {
        QTest::addColumn<QString>("details");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("key");
        // Four elements are accepted as well, and the text after the third has no effect on the
        // form or the key.
        QTest::newRow("sale bill") << "1200,Sale,frmSaleVoucher,x"
                                   << "frmSaleVoucher"
                                   << "1200";
        // Reading the number stops at the first character that does not belong to it, so "12A"
        // gives 12. The source is a short name here, not a form name.
        QTest::newRow("leading number") << "12A,Pathai entry,Pathai"
                                        << "frmRecordPathai"
                                        << "12";
        // A half goes to the even neighbour: 7.5 becomes 8, and in the next row 8.5 becomes 8 too.
        // Plain rounding up would turn 8.5 into 9.
        QTest::newRow("half to even up") << "7.5,,Nikasi"
                                         << "frmNikasi"
                                         << "8";
        QTest::newRow("half to even down") << "8.5,,Absent"
                                           << "frmMarkAbsents"
                                           << "8";
        // Text without a leading number is not refused. It counts as 0 and the form still opens.
        QTest::newRow("no number") << "abc,,Orders"
                                   << "frmBookOrders"
                                   << "0";
        // The blank before the number is skipped.
        QTest::newRow("cash return") << " 44,,CashReturn"
                                     << "frmCashReturn"
                                     << "44";
        QTest::newRow("receipt") << "3,,frmReceiptVoucher"
                                 << "frmReceiptVoucher"
                                 << "3";
        QTest::newRow("payment") << "4,,frmPaymentVoucher"
                                 << "frmPaymentVoucher"
                                 << "4";
        QTest::newRow("purchase") << "5,,frmPurchaseVoucher"
                                  << "frmPurchaseVoucher"
                                  << "5";
        QTest::newRow("receivable") << "6,,frmReceivables"
                                    << "frmReceivables"
                                    << "6";
    }
    void routesVoucherNumbers()
    {
        QFETCH(QString, details);
        QFETCH(QString, form);
        QFETCH(QString, key);
        ui::TestScript script;
        QCOMPARE(OpenSourceDocument(details), SourceDocumentResult::Opened);
        // DummyVoucherForm has no Q_OBJECT, so qobject_cast cannot be used on it.
        auto* opened = dynamic_cast<DummyVoucherForm*>(ui::FormRegistry::find(form));
        QVERIFY(opened);
        QVERIFY(opened->isVisible());
        // Comparing the whole list also proves that the form was asked exactly once.
        QCOMPARE(opened->keys, QStringList { key });
        QCOMPARE(ui::FormRegistry::loadedForms().size(), 1);
        QVERIFY(script.shown().isEmpty());
    }

    // The second call finds frmSaleVoucher already loaded and reuses it: one form, two keys in the
    // order of the calls.
    void openFormMovesToTheNewEntry()
    {
        QCOMPARE(OpenSourceDocument(QStringLiteral("1200,,frmSaleVoucher")), SourceDocumentResult::Opened);
        QCOMPARE(OpenSourceDocument(QStringLiteral("1300,,frmSaleVoucher")), SourceDocumentResult::Opened);
        auto* opened = dynamic_cast<DummyVoucherForm*>(ui::FormRegistry::find(QStringLiteral("frmSaleVoucher")));
        QVERIFY(opened);
        QCOMPARE(opened->keys, QStringList({ "1200", "1300" }));
        QCOMPARE(ui::FormRegistry::loadedForms().size(), 1);
    }

    // The part before "~" goes into the date box and focus goes to the grid. The source name
    // frmKachiDhuhai differs from the name of the form that opens, frmKachiDhuhaiMethod2.
    void carryingDayThenGrid()
    {
        QCOMPARE(
            OpenSourceDocument(QStringLiteral("05/01/2021~17,Carrying,frmKachiDhuhai")), SourceDocumentResult::Opened);
        auto* form = qobject_cast<DummyCarryingForm*>(ui::FormRegistry::find(QStringLiteral("frmKachiDhuhaiMethod2")));
        QVERIFY(form);
        QCOMPARE(form->datDate->text(), QStringLiteral("05/01/2021"));
        // On a top-level widget focusWidget() gives the child that last received setFocus(), so
        // the check holds even if the test window is not active.
        QCOMPARE(form->focusWidget(), form->grid);
        QVERIFY(form->daysLoaded.isEmpty()); // leaving the date box loads the day, not this call
    }

    // Differs from carryingDayThenGrid in the source name and in having no "~" part. Here the day
    // has been loaded, once, by the time the call returns.
    void carryingDayLoadsAtOnce()
    {
        QCOMPARE(OpenSourceDocument(QStringLiteral("05/01/2021,Carrying,frmKachiDhuhaiMethod2")),
            SourceDocumentResult::Opened);
        auto* form = qobject_cast<DummyCarryingForm*>(ui::FormRegistry::find(QStringLiteral("frmKachiDhuhaiMethod2")));
        QVERIFY(form);
        QCOMPARE(form->daysLoaded, QStringList { "05/01/2021" });
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("details");
        QTest::addColumn<SourceDocumentResult>("result");
        QTest::addColumn<QStringList>("messages");
        const QStringList none;
        QTest::newRow("empty") << "" << SourceDocumentResult::TooFewElements << none;
        // The elements are counted before the source is looked up, so a valid form name in second
        // place does not help.
        QTest::newRow("two elements") << "1200,frmSaleVoucher" << SourceDocumentResult::TooFewElements << none;
        QTest::newRow("case differs") << "1200,,frmsalevoucher" << SourceDocumentResult::UnknownSource << none;
        QTest::newRow("unknown name") << "1200,,Ledger" << SourceDocumentResult::UnknownSource << none;
        // Two commas make three elements, so this passes the count and fails at the lookup of the
        // name.
        QTest::newRow("empty name") << "1200,," << SourceDocumentResult::UnknownSource << none;
        // Uses the route added in registerDummies, whose form has no factory. Of these refusals it
        // is the one that tells the user something.
        QTest::newRow("form not built") << "9,,Missing" << SourceDocumentResult::FormNotAvailable
                                        << QStringList {
                                               "The window that shows this entry (frmNotBuilt) is not available."
                                           };
    }
    void refusals()
    {
        QFETCH(QString, details);
        QFETCH(SourceDocumentResult, result);
        QFETCH(QStringList, messages);
        ui::TestScript script;
        QCOMPARE(OpenSourceDocument(details), result);
        QCOMPARE(script.shownTexts(), messages);
        QVERIFY(ui::FormRegistry::loadedForms().isEmpty());
    }

    // A plain QWidget is no KeyFieldHost. Such a form raises vb::Error 438, Visual Basic's "Object
    // doesn't support this property or method", instead of returning a result.
    void formWithoutTheFindMemberRaises()
    {
        SourceDocuments::add(
            { QStringLiteral("Plain"), QStringLiteral("frmPlainWindow"), SourceRouting::VoucherNumber });
        ui::FormRegistry::registerForm(QStringLiteral("frmPlainWindow"), [] { return new QWidget; });
        try {
            OpenSourceDocument(QStringLiteral("1,,Plain"));
            QFAIL("no error raised");
        } catch (const vb::Error& e) {
            QCOMPARE(e.number, 438);
        }
    }

    void tableKeepsTheSourcesInOrder()
    {
        QStringList names;
        for (const SourceDocumentRoute& r : SourceDocuments::routes())
            names.append(r.sourceName);
        // Compares the first 13 entries, because the tests add "Missing" and "Plain" to the same
        // table and those stay in it.
        QCOMPARE(names.mid(0, 13),
            QStringList({ "CashReturn", "frmSaleVoucher", "frmReceiptVoucher", "frmPaymentVoucher", "Pathai",
                "frmKachiDhuhai", "frmKachiDhuhaiMethod2", "frmEnterWaste", "frmPurchaseVoucher", "frmReceivables",
                "Nikasi", "Absent", "Orders" }));
        QCOMPARE(SourceDocuments::routeOf(QStringLiteral("frmKachiDhuhai"))->formName,
            QStringLiteral("frmKachiDhuhaiMethod2"));
    }
};

TEJORA_TEST(tst_OpenSourceDocument)
#include "tst_OpenSourceDocument.moc"
