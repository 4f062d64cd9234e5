/*
 * Rewrites voucher and receipt numbers so that they run 1, 2, 3, ... in date order. Both entry
 * points open a transaction on objADO's connection, collect row bookmarks sorted by date and write
 * the numbers through a recordset, reporting each step to the progress window. General vouchers go
 * through the shared buffers rstBFR_VM and rstBFR_Entries, which are requeried before the commit
 * and again after a rollback; receipts use a recordset of their own. RunScope is created before
 * the try block, so the window comes down only after the commit or rollback.
 */
#include "accounts/mdlRenumber.h"

#include "core/frmPBar.h"
#include "accounts/mdlAccount.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>
#include <vector>

namespace {

RenumberLabelWatcher& watcher()
{
    // Built on the first call and empty until a watcher is set, which is why label() tests it
    // before calling.
    static RenumberLabelWatcher w;
    return w;
}

// The loops below do not return to the event loop, so the window repaints only through this call.
// It delivers every other waiting event as well.
void letEventsRun() { QCoreApplication::processEvents(); }

// The caller's progress window, or none; the bar's value is kept either way, since the
// "Remaining" count is worked out from it.
class Progress {
public:
    explicit Progress(frmPBar* window)
        : m_window(window)
    {
    }

    void show()
    {
        if (m_window)
            m_window->show();
    }
    void reset(int maximum)
    {
        m_value = 0;
        if (m_window) {
            m_window->pBar->setMaximum(maximum);
            m_window->pBar->setValue(0);
        }
    }
    void label(const QString& text)
    {
        if (!m_window)
            return;
        m_window->lblProgress->setText(text);
        if (watcher())
            watcher()(text);
    }
    void step()
    {
        ++m_value;
        if (m_window)
            m_window->pBar->setValue(std::min(m_value, m_window->pBar->maximum()));
        letEventsRun();
    }
    int value() const { return m_value; }

private:
    frmPBar* m_window;
    int m_value = 0;
};

// Bookmarks of the visible rows by date, rows of one date in the order of their previous number.
std::vector<db::Recordset::Bookmark> dateOrder(db::Recordset& rst, const QString& keyField, const QString& dateField)
{
    struct Row {
        QDate date;
        qint64 key;
        db::Recordset::Bookmark mark;
    };
    // All rows are read before the caller writes any, so changing the key cannot disturb this
    // walk. Under a filter only the matching rows are collected, which numberWithinTypes relies
    // on.
    std::vector<Row> rows;
    if (rst.recordCount() > 0) {
        for (rst.moveFirst(); !rst.eof(); rst.moveNext())
            rows.push_back({ StoredDate(rst.value(dateField)), rst.value(keyField).toLongLong(), rst.bookmark() });
    }
    // Two rows of one date numbered 7 and 4 come out as 4, then 7. Rows equal in both date and key
    // keep the recordset's order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.date != b.date)
            return a.date < b.date;
        return a.key < b.key;
    });
    std::vector<db::Recordset::Bookmark> marks;
    marks.reserve(rows.size());
    for (const Row& r : rows)
        marks.push_back(r.mark);
    return marks;
}

// Gives the key field 1, 2, 3, ... in date order. Every row first takes a negative number, so
// that no number of the second pass is still held by another row. Returns the row count.
int renumberInDateOrder(db::Recordset& rst, const QString& keyField, const QString& dateField, Progress& progress)
{
    const std::vector<db::Recordset::Bookmark> marks = dateOrder(rst, keyField, dateField);
    const int c = int(marks.size());
    if (c == 0)
        return 0;
    // Two steps a row, plus the opening one and one to spare: 10 rows give a maximum of 22, and
    // the run ends at 21.
    progress.reset(2 * c + 2);
    progress.label(QStringLiteral("Renumbering..."));
    progress.step();
    // With two rows whose numbers 1 and 2 must change places, writing 1 straight away would meet
    // the row still holding it. Passing through -1 and -2 frees both numbers first.
    for (int k = 1; k <= c; ++k) {
        rst.setBookmark(marks[size_t(k - 1)]);
        rst.setValue(keyField, qint64(-k));
        rst.update();
        progress.label(QStringLiteral("Testing Referential Integrity..."));
        progress.step();
    }
    for (int k = 1; k <= c; ++k) {
        rst.setBookmark(marks[size_t(k - 1)]);
        rst.setValue(keyField, qint64(k));
        rst.update();
        // Each row counts two steps, so half the bar's value is taken off c. With 10 rows the
        // second pass starts at value 11: 10 - 5.5 = 4.5, which rounds to the even 4; at the last
        // row the value is 20 and the result 0.
        const int remaining = int(vb::roundHalfEven(c - progress.value() / 2.0));
        progress.label(
            QStringLiteral("Renumbering...  (") + QString::number(remaining) + QStringLiteral(" Remaining)"));
        progress.step();
    }
    return c;
}

// Runs after the IDs are renumbered, so vouchers of one type and date follow their new IDs. The
// filter of the last type is left on the buffer, and requeryVoucherBuffers clears it.
void numberWithinTypes(Progress& progress)
{
    const QList<QVariantList> types
        = objADO->CmnConection().rows(QStringLiteral("SELECT strVoucherTypeID FROM Ac_VoucherTypes ORDER BY rowid"));
    if (types.isEmpty())
        return;
    progress.reset(int(types.size()) + 2);
    for (const QVariantList& row : types) {
        const QString type = row.value(0).toString();
        progress.label(QStringLiteral("Renumbering ") + type);
        progress.step();
        rstBFR_VM->setFilter(
            db::FilterExpression::compare(QStringLiteral("strVoucherTypeID"), db::FilterExpression::Equal, type));
        const auto marks = dateOrder(*rstBFR_VM, QStringLiteral("numVoucherID"), QStringLiteral("datVoucherDate"));
        // The count restarts at 1 for each type. The numbers are written in one pass, without the
        // negative step, so two vouchers of a type can share a number until the pass reaches the
        // second.
        qint64 n = 0;
        for (const auto mark : marks) {
            rstBFR_VM->setBookmark(mark);
            rstBFR_VM->setValue(QStringLiteral("numVoucherNo"), ++n);
            rstBFR_VM->update();
            letEventsRun();
        }
    }
}

// Shows the window (when given) and the hourglass for the run; takes them down on every way out.
class RunScope {
public:
    explicit RunScope(frmPBar*& window)
        : m_window(window)
        , progress(window)
    {
        progress.show();
        letEventsRun();
        ui::MousePointer::set(vbHourglass);
        if (m_window)
            m_window->pBar->setValue(0);
    }
    ~RunScope()
    {
        if (m_window) {
            frmPBar::unload();
            m_window = nullptr;
        }
        ui::MousePointer::set(vbDefault);
    }

private:
    // A reference to the caller's own pointer, so that clearing it in the destructor leaves the
    // caller no pointer to the unloaded window.
    frmPBar*& m_window;

public:
    Progress progress;
};

// Accepts a null or closed recordset, since an error can strike before the receipts are opened.
void cancelPending(db::Recordset* rst)
{
    if (rst && rst->isOpen() && rst->editMode() != db::Recordset::EditNone)
        rst->cancelUpdate();
}

void requeryVoucherBuffers()
{
    if (rstBFR_VM) {
        rstBFR_VM->clearFilter();
        rstBFR_VM->requery();
    }
    if (rstBFR_Entries)
        rstBFR_Entries->requery();
}

}

void SetRenumberLabelWatcher(RenumberLabelWatcher w) { watcher() = std::move(w); }

void RenumberGeneralVouchers(frmPBar*& PBarFrom)
{
    // Done before the window and the transaction exist, so an error here leaves neither to be
    // undone.
    if (!rstBFR_VM || !rstBFR_Entries || !rstBFR_VM->isOpen() || !rstBFR_Entries->isOpen())
        CreateBuffers(QStringLiteral("VM"));
    RunScope run(PBarFrom);
    db::Connection& cn = objADO->CmnConection();
    cn.beginTrans();
    try {
        rstBFR_VM->clearFilter();
        const int c = renumberInDateOrder(
            *rstBFR_VM, QStringLiteral("numVoucherID"), QStringLiteral("datVoucherDate"), run.progress);
        if (c > 0) {
            // Only kept up where the company uses it: a missing row is not added.
            const QString key = QStringLiteral("Last_numVoucherID");
            // Stores the number after the last one given: 10 vouchers store 11.
            if (cn.scalar(QStringLiteral("SELECT count(*) FROM Defs WHERE strOptionName = ?"), { key }).toInt() > 0)
                SaveOption(key, QString::number(c + 1));
            numberWithinTypes(run.progress);
        }
        // Requeried inside the transaction, so a failure here still rolls the renumbering back.
        requeryVoucherBuffers();
        cn.commitTrans();
    } catch (...) {
        // A refused change stays pending on its row; it must not be retried by the next move.
        cancelPending(rstBFR_VM.get());
        cancelPending(rstBFR_Entries.get());
        cn.rollbackIfOpen();
        try {
            requeryVoucherBuffers();
        } catch (...) {
            // The renumbering's own error is the one to report.
        }
        // Passes on the error that led here, even if the requery above raised one of its own.
        throw;
    }
}

void RenumberReceipts(frmPBar*& PBarFrom)
{
    RunScope run(PBarFrom);
    db::Connection& cn = objADO->CmnConection();
    cn.beginTrans();
    // Declared outside the try block so that the handler can still reach a pending edit.
    std::unique_ptr<db::Recordset> receipts;
    try {
        receipts = objADO->MakeRecordSet(QStringLiteral("Ac_Receipts"), clsADO::CursorType::Keyset,
            clsADO::LockType::Optimistic, db::Command::Table);
        if (!receipts)
            throw vb::Error(3704, QString(), QStringLiteral("The company database is not open."));
        renumberInDateOrder(*receipts, QStringLiteral("numReceiptVoucherNo"), QStringLiteral("datDate"), run.progress);
        cn.commitTrans();
        receipts->close();
    } catch (...) {
        cancelPending(receipts.get());
        cn.rollbackIfOpen();
        throw;
    }
}
