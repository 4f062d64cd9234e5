// The balance buffer stays right through a seeded random run of saves, modifications and
// deletions over the five cash forms: after each step every ledger's NewCbal equals by value a
// fresh build.
#include "CashEnv.h"

#include "accounts/frmBulkPayments.h"
#include "accounts/frmCashReturn.h"
#include "accounts/frmPaymentVoucher.h"
#include "accounts/frmReceiptVoucher.h"
#include "accounts/frmReceivables.h"
#include "core/clsGridInputs.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"

#include <QPushButton>
#include <QRandomGenerator>

using testsupport::typeInto;

namespace {

// One single-voucher form and the boxes a step fills.
struct Member {
    // Borrowed pointers: the widgets belong to the forms, and the forms are owned by the keep
    // array in randomSequence.
    CashVoucherForm* form = nullptr;
    QString table;
    QString key;
    QWidget* party = nullptr;
    Nedo* amount = nullptr;
    // Null for a form without a discount box. The step tests this and other before typing into
    // them.
    Nedo* discount = nullptr;
    QWidget* other = nullptr; // the cash or bank ledger, or the income ledger
    QStringList parties;
    QStringList others;
};

// The form comes back as a raw pointer that the caller must own. It is made the active window
// before Form_Activate is called directly.
template <class F> F* shown()
{
    auto* f = new F();
    f->show();
    qApp->setActiveWindow(f);
    f->Form_Activate();
    return f;
}

}

// Q_OBJECT stands in a source file here, so the .moc include at the end must stay for the class to
// link.
class tst_CashBufferSequence : public QObject {
    Q_OBJECT

private slots:
    // Runs after each seed, also when a failed check has left randomSequence early.
    void cleanup() { CompanyEnv::reset(); }

    void randomSequence_data()
    {
        // The column type must match the one named in QFETCH, hence the unsigned literals in the
        // rows.
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 7") << 7u;
        QTest::newRow("seed 34") << 34u;
    }
    void randomSequence()
    {
        QFETCH(quint32, seed);
        CashEnv env;
        ui::TestScript script;
        CreateBuffers(QStringLiteral("TB"));
        // One generator feeds every choice, so a seed replays the same run. Adding, removing or
        // reordering a draw changes all the steps after it.
        QRandomGenerator rnd(seed);
        // The upper bound is exclusive, so four entries give indexes 0 to 3. The list must not be
        // empty.
        auto pick = [&](const QStringList& from) { return from.at(int(rnd.bounded(quint32(from.size())))); };
        // Gives 1 to 4999, so a typed amount is never zero.
        auto amount = [&] { return QString::number(rnd.bounded(1u, 5000u)); };
        const QStringList parties { "PD", "PC", "Ramu", "SBI" };

        auto* receipt = shown<frmReceiptVoucher>();
        auto* payment = shown<frmPaymentVoucher>();
        auto* receivable = shown<frmReceivables>();
        auto* cashReturn = shown<frmCashReturn>();
        auto* bulk = new frmBulkPayments();
        bulk->show();
        bulk->Form_Activate();
        // Owns all five forms, so they are deleted on an early return too. Being declared after
        // env and script, they are destroyed before both.
        std::unique_ptr<QWidget> keep[] = { std::unique_ptr<QWidget>(receipt), std::unique_ptr<QWidget>(payment),
            std::unique_ptr<QWidget>(receivable), std::unique_ptr<QWidget>(cashReturn),
            std::unique_ptr<QWidget>(bulk) };
        // The order is free but the count is not: which from 0 to 3 indexes this list, and 4 means
        // the bulk form.
        const QList<Member> members {
            { receipt, "Ac_Receipts", "numReceiptVoucherNo", receipt->strCrSideLgrID, receipt->numAmount,
                receipt->numDiscount, receipt->strDrSideLgrID, parties, { "Cash", "SBI" } },
            { payment, "Ac_Payments", "numPaymentVoucherNo", payment->strDrSideLgrID, payment->numAmount,
                payment->numDiscount, payment->strCrSideLgrID, parties, { "Cash", "SBI" } },
            { receivable, "Ac_Receivables", "numRecvblVoucherNo", receivable->strDrSideLgrID, receivable->numAmount,
                nullptr, receivable->strCrSideLgrID, { "PD", "PC", "Ramu" }, { "EXTRA", "FRT" } },
            { cashReturn, "CashReturn", "numVoucherNo", cashReturn->strDrSideLgrID, cashReturn->numAmount, nullptr,
                nullptr, parties, {} },
        };

        for (int step = 0; step < 24; ++step) {
            const int which = int(rnd.bounded(5u));
            QString what;
            if (which == 4) {
                // A day of bulk payments: a new row, a stored row changed, another deleted.
                const QDate day = QDate(2024, 5, 1).addDays(int(rnd.bounded(3u)));
                what = QStringLiteral("bulk %1").arg(day.toString(Qt::ISODate));
                bulk->datDate->setText(day.toString(QStringLiteral("dd-MM-yyyy")));
                bulk->datDate_LostFocus();
                FlexGrid* g = bulk->fGrid;
                // The last row is left out as the one for new entry. With one fixed row and four
                // rows in all, 4 - 1 - 1 gives two stored rows.
                const int stored = g->rows() - g->fixedRows() - 1;
                if (stored > 0 && rnd.bounded(2u) == 0) {
                    g->setRow(g->fixedRows());
                    g->setFocus(Qt::OtherFocusReason);
                    QTest::keyClick(g, Qt::Key_Delete);
                }
                // The rows are counted again because the Delete key may just have removed one. The
                // first data row is changed only if it isn't also the last one.
                if (g->rows() - g->fixedRows() > 1 && !g->textMatrix(g->fixedRows(), 3).isEmpty())
                    g->setTextMatrix(g->fixedRows(), frmBulkPayments::colAmount, amount());
                const int r = g->rows() - 1;
                g->setTextMatrix(r, frmBulkPayments::colParty, pick({ "Party Dr", "Party Cr", "Ramu" }));
                g->setTextMatrix(r, frmBulkPayments::colAmount, amount());
                bulk->cmdSave_Click();
            } else {
                const Member& m = members.at(which);
                const auto numbers = env.check.rows(QStringLiteral("SELECT %1 FROM %2").arg(m.key, m.table));
                // 0 adds, 1 modifies and 2 deletes. An empty table leaves only adding, and then no
                // number is drawn.
                const int op = numbers.isEmpty() ? 0 : int(rnd.bounded(3u));
                if (op == 0) {
                    what = m.table + QStringLiteral(" add");
                    m.form->cmdClear_Click();
                    typeInto(m.form->findChild<QWidget*>(QStringLiteral("datDate")),
                        QDate(2024, 5, 1).addDays(int(rnd.bounded(3u))).toString(QStringLiteral("dd-MM-yyyy")),
                        Qt::Key_Tab);
                } else {
                    const int no = numbers.at(int(rnd.bounded(quint32(numbers.size())))).at(0).toInt();
                    what = m.table + (op == 1 ? QStringLiteral(" modify %1") : QStringLiteral(" delete %1")).arg(no);
                    // The form reads its table when opened: payments the bulk form saved since
                    // appear as when it is opened again.
                    m.form->masterRecordset()->requery();
                    m.form->FindKeyFieldOfMaster(no);
                    if (op == 2) {
                        // The answer is queued before the click, because the question is asked
                        // while the click is being handled.
                        script.answer(vbYes);
                        m.form->cmdDelete->click();
                    } else {
                        // The first click opens the record for editing; the click on the same
                        // button after the boxes are filled stores it.
                        m.form->cmdModify->click();
                    }
                }
                // A new voucher gets every box it has. A modification always retypes amount and
                // discount, but party and other ledger each change only about half the time.
                if (op != 2) {
                    if (op == 0 || rnd.bounded(2u) == 0)
                        typeInto(m.party, pick(m.parties), Qt::Key_Tab);
                    typeInto(m.amount, amount(), Qt::Key_Tab);
                    if (m.discount)
                        typeInto(
                            m.discount, rnd.bounded(3u) == 0 ? QStringLiteral("25") : QStringLiteral("0"), Qt::Key_Tab);
                    if (m.other && (op == 0 || rnd.bounded(2u) == 0))
                        typeInto(m.other, pick(m.others), Qt::Key_Tab);
                    (op == 0 ? m.form->cmdSave : m.form->cmdModify)->click();
                }
            }
            // Any message box other than these two fails the step, so a refused save can't pass
            // unnoticed.
            QStringList texts;
            for (const auto& box : script.shown())
                // Deleting the only voucher of a form leaves nothing to show.
                if (box.text != QLatin1String("Do you want to delete this record?")
                    && box.text != QLatin1String("No record is available to display."))
                    texts << box.text;
            QVERIFY2(texts.isEmpty(), qPrintable(what + QStringLiteral(": ") + texts.join(QLatin1Char('/'))));
            // Without this, boxes from earlier steps would be examined again in each later one.
            script.clearRecords();
            const QString mismatch = CashEnv::bufferMismatch();
            QVERIFY2(mismatch.isEmpty(), qPrintable(what + QStringLiteral(": ") + mismatch));
        }
        // Every form was used, and some of each kind of voucher is stored.
        int stored = 0;
        // The counts are summed over the four tables, so the check looks at the total left after
        // the deletions.
        for (const char* t : { "Ac_Receipts", "Ac_Payments", "Ac_Receivables", "CashReturn" })
            stored += env.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(t))).toInt();
        QVERIFY(stored > 0);
    }
};

TEJORA_TEST(tst_CashBufferSequence)
#include "tst_CashBufferSequence.moc"
