// The balance buffer stays right: after every save, modification and deletion of any document,
// made as the entry templates make them, each ledger's NewCbal equals a fresh build by value.
#include "AccountsEnv.h"

#include "accounts/AccountsWindows.h"
#include "accounts/KeptBalances.h"
#include "accounts/frmAC_ViewTrialBalance.h"
#include "accounts/VoucherPosting.h"
#include "app/AreaWindows.h"
#include "app/frmBackPicture.h"
#include "app/mdiMain.h"
#include "app/frmOptions.h"
#include "core/InstallationSettings.h"
#include "core/SaveLock.h"
#include "core/SchemaManager.h"
#include "controls/nedo/Nedo.h"
#include "core/ReportView.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "production/frmApplyNewPathaiRates.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QComboBox>
#include <QPushButton>
#include <QLabel>

#include <QCryptographicHash>
#include <cmath>
#include <QDirIterator>
#include <QFileInfo>
#include <QScopeGuard>
#include <QRandomGenerator>
#include <functional>

namespace {

using Writes = std::function<void(db::Connection&)>;

// One save as the entry templates make it: the document's ledgers as stored before and after
// its writes, refreshed once the transaction commits.
void save(const QString& source, const QString& oldKey, const QString& newKey, const Writes& writes)
{
    db::Connection& cn = objADO->CmnConection();
    cn.beginTrans();
    try {
        QStringList ledgers = oldKey.isEmpty() ? QStringList() : BalanceRefresh::ledgersOf(source, oldKey);
        writes(cn);
        if (!newKey.isEmpty())
            ledgers += BalanceRefresh::ledgersOf(source, newKey);
        BalanceRefresh::refreshAfterCommit(ledgers);
        cn.commitTrans();
    } catch (...) {
        cn.rollbackTrans();
        throw;
    }
}

// The first ledger whose NewCbal differs from a fresh build; empty when none does.
QString mismatch() { return bufferMismatch(); }

// A save as a form that asks for its documents before writing them: the old key and the new
// one before the writes (so that the refresh adds their change), the new one again after.
// failAtEnd makes its last write fail, which rolls the whole save back.
void saveAhead(
    const QString& source, const QString& oldKey, const QString& newKey, const Writes& writes, bool failAtEnd = false)
{
    db::Connection& cn = objADO->CmnConection();
    cn.beginTrans();
    try {
        QStringList ledgers;
        if (!oldKey.isEmpty())
            ledgers += BalanceRefresh::ledgersOf(source, oldKey);
        if (!newKey.isEmpty() && newKey != oldKey)
            ledgers += BalanceRefresh::ledgersOf(source, newKey);
        writes(cn);
        if (failAtEnd)
            cn.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) "
                                      "VALUES (-1, 1, 'Pather A', 1)"));
        if (!newKey.isEmpty())
            ledgers += BalanceRefresh::ledgersOf(source, newKey);
        BalanceRefresh::refreshAfterCommit(ledgers);
        cn.commitTrans();
    } catch (...) {
        cn.rollbackTrans();
        throw;
    }
}

// The first ledger whose NewCbal does not read exactly as a fresh build's; empty when none.
QString textMismatch()
{
    auto fresh = BuildBalanceBuffer();
    if (fresh->recordCount() != rstBFR_TB->recordCount())
        return QStringLiteral("%1 ledgers buffered, %2 stored").arg(rstBFR_TB->recordCount()).arg(fresh->recordCount());
    for (fresh->moveFirst(); !fresh->eof(); fresh->moveNext()) {
        const QString name = fresh->value(QStringLiteral("strLedgerName")).toString();
        if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), name))
            return name + QStringLiteral(" missing");
        const QString buffered = rstBFR_TB->value(QStringLiteral("NewCbal")).toString();
        const QString stored = fresh->value(QStringLiteral("ClosingBalance")).toString();
        if (buffered != stored)
            return QStringLiteral("%1: %2 buffered, %3 stored").arg(name, buffered, stored);
    }
    return {};
}

// The installation's local settings database, where the balance buffer is kept between openings.
void makeLocalSettings(const QString& password = {})
{
    SchemaManager::prepareDatabaseFile(
        InstallationSettings::programFolder() + QStringLiteral("/LData.mdb"), password, SchemaManager::Kind::Local);
}

// The whole year's trial balance worked out afresh from the movements on the test's own
// connection: group, ledger, debit, credit per ledger with a closing, in the grid's order
// (its rows below the headings).
QStringList freshTrialBalance(db::Connection& cn)
{
    FillTrialBalanceWorkTable(cn, QDate(2024, 4, 1), QDate(2025, 3, 31), nullptr);
    QStringList cells;
    for (const QVariantList& r : cn.rows(QStringLiteral(
             "SELECT M.strSecondaryGroupName, M.strLedgerName, round((CASE WHEN M.strDrCr = 'Dr' THEN 1 ELSE -1 END) "
             "* ifnull(M.numOpeningBalance, 0) + ifnull(T.numTotalDrAmtAdB4, 0) - ifnull(T.numTotalCrAmtAdB4, 0) "
             "+ ifnull(T.numTotalDrAmt, 0) - ifnull(T.numTotalCrAmt, 0), 2) AS C FROM Ac_LedgerMaster AS M "
             "LEFT JOIN temp.Ac_Temp_TB AS T ON T.strLedgerName = M.strLedgerName WHERE C <> 0 "
             "ORDER BY M.strSecondaryGroupName, M.strLedgerName"))) {
        const double closing = r.at(2).toDouble();
        const QString amount = QString::asprintf("%.2f", std::abs(closing));
        cells << r.at(0).toString() << r.at(1).toString() << (closing > 0 ? amount : QString())
              << (closing < 0 ? amount : QString());
    }
    return cells;
}

// One group's summary for the whole year worked out afresh from the movements on the test's own
// connection: per ledger of the group by name, its opening, the year's debits and credits and
// its closing, address and phone, then the separator and the "Total" row as the view adds them.
QStringList freshGroupSummary(db::Connection& cn, const QString& group)
{
    FillTrialBalanceWorkTable(cn, QDate(2024, 4, 1), QDate(2025, 3, 31), nullptr);
    QStringList cells;
    double opening = 0, debits = 0, credits = 0, closing = 0; // credit positive, as the total row
    auto side = [](double amount) {
        return QString::asprintf("%.2f", std::abs(amount)) + (amount >= 0 ? QStringLiteral(" Dr") : QStringLiteral(" Cr"));
    };
    for (const QVariantList& r : cn.rows(QStringLiteral(
             "SELECT M.strLedgerName, (CASE WHEN M.strDrCr = 'Dr' THEN 1 ELSE -1 END) * ifnull(M.numOpeningBalance, 0) "
             "+ ifnull(T.numTotalDrAmtAdB4, 0) - ifnull(T.numTotalCrAmtAdB4, 0), ifnull(T.numTotalDrAmt, 0), "
             "ifnull(T.numTotalCrAmt, 0), ifnull(M.strAddress, ''), ifnull(M.strPhone, '') FROM Ac_LedgerMaster AS M "
             "LEFT JOIN temp.Ac_Temp_TB AS T ON T.strLedgerName = M.strLedgerName WHERE M.strSecondaryGroupName = ? "
             "ORDER BY M.strLedgerName"),
             { group })) {
        const double o = r.at(1).toDouble(), d = r.at(2).toDouble(), c = r.at(3).toDouble();
        cells << r.at(0).toString() << side(o) << QString::asprintf("%.2f", d) << QString::asprintf("%.2f", c)
              << side(o + d - c) << r.at(4).toString() << r.at(5).toString();
        opening -= vb::roundPaise(o);
        debits += vb::roundPaise(d);
        credits += vb::roundPaise(c);
        closing -= vb::roundPaise(o + d - c);
    }
    cells << QString();
    for (int c = 1; c < 7; ++c)
        cells << QString(50, QLatin1Char('='));
    auto total = [](double creditPositive) {
        return QString::asprintf("%.2f", std::abs(creditPositive)) + (creditPositive > 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
    };
    cells << QStringLiteral("Total") << total(opening) << QString::asprintf("%.2f", debits)
          << QString::asprintf("%.2f", credits) << total(closing) << QString() << QString();
    return cells;
}

QStringList gridCells(const FlexGrid* g)
{
    QStringList cells;
    for (int r = g->fixedRows(); r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c)
            cells << g->textMatrix(r, c);
    return cells;
}

QString newCbal(const QString& ledger)
{
    if (!rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), ledger))
        return QStringLiteral("missing");
    return rstBFR_TB->value(QStringLiteral("NewCbal")).toString();
}

}

class tst_BufferInvariant : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { CompanyEnv::reset(); }

    void randomSequence_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 22") << 22u;
        QTest::newRow("seed 2026") << 2026u;
    }
    void randomSequence()
    {
        QFETCH(quint32, seed);
        AccountsEnv env;
        env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate, "
                                "numSalaryPerMonth) VALUES ('Shyam', 'Driver', '2024-04-01', 2800), "
                                "('Pather C', 'Pather', '2024-04-01', 0)"));
        CreateBuffers(QStringLiteral("TB VM"));
        VoucherPosting posting;
        QRandomGenerator rnd(seed);
        QStringList pathers { "Pather A", "Pather B", "Pather C" };
        QStringList employees { "Ramu", "Shyam" };
        QStringList all { "Cash", "D'Souza", "Labour A/c", "Salary A/c", "Pather A", "Pather B", "Ramu" };
        auto pick = [&](const QStringList& from) { return from.at(int(rnd.bounded(quint32(from.size())))); };
        auto amount = [&] { return double(rnd.bounded(1u, 100000u)) / 100.0; };
        QList<qint64> general, moulding, waste, absence;
        qint64 next = 1;
        int day = 0;
        auto date = [&] { return QDate(2024, 4, 1).addDays(day++ % 360); };

        for (int step = 0; step < 60; ++step) {
            if (step == 30) {
                // A ledger opened after the buffer was built, then posted to.
                env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) "
                                        "VALUES ('Pather New', 'Pather')"));
                pathers << QStringLiteral("Pather New");
                save(QStringLiteral("Kharaba"), QString(), QString::number(next), [&](db::Connection& cn) {
                    cn.execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, "
                                              "numTotal_P_Amount) VALUES (?, '2024-09-01', 'Pather New', 75)"),
                        { next });
                });
                waste.append(next++);
                QCOMPARE(mismatch(), QString());
            }
            const int kind = int(rnd.bounded(5u));
            QString what;
            if (kind == 4) {
                env.exec(QStringLiteral("UPDATE Ac_LedgerMaster SET numSalaryPerMonth = ? WHERE strLedgerName = ?"),
                    { amount() * 10, pick(employees) });
                const QDate today = QDate(2024, 4, 1).addDays(rnd.bounded(300));
                PostSalaries(today);
                what = QStringLiteral("salary run to ") + today.toString(Qt::ISODate);
            } else {
                QList<qint64>& keys = kind == 0 ? general : kind == 1 ? moulding : kind == 2 ? waste : absence;
                const int action = keys.isEmpty() ? 0 : int(rnd.bounded(3u));
                const qint64 old = action == 0 ? 0 : keys.at(int(rnd.bounded(quint32(keys.size()))));
                const qint64 key = action == 0 || rnd.bounded(2u) ? next++ : old; // a modification may renumber
                const QString oldKey = action == 0 ? QString() : QString::number(old);
                const QString newKey = action == 2 ? QString() : QString::number(key);
                const QDate d = date();
                Writes writes;
                QString source;
                if (kind == 0) {
                    // A general voucher goes through the voucher posting, which refreshes its own
                    // ledgers once its transaction commits; a modification keeps the voucher's ID
                    // and may give it a new number.
                    const qint64 id = action == 0 ? key : old;
                    const QString dr = pick(all), cr = pick(all);
                    const double a = amount(), b = amount();
                    VoucherRecord header;
                    header.numVoucherID = id;
                    header.numVoucherNo = key;
                    header.strVoucherTypeID = QStringLiteral("Journal");
                    header.datVoucherDate = d;
                    header.strSaleTransactionID = QStringLiteral("-1");
                    if (action != 2) {
                        posting.CreateBuffer();
                        posting.DoEntry(0, { .strDrSideLgrID = dr, .numDrAmount = a }, id);
                        posting.DoEntry(1, { .strCrSideLgrID = cr, .numCrAmount = a }, id);
                        posting.DoEntry(0, { .strDrSideLgrID = dr, .numDrAmount = b }, id);
                        posting.DoEntry(1, { .strCrSideLgrID = QStringLiteral("Cash"), .numCrAmount = b }, id);
                    }
                    posting.Voucher(VoucherAction(action), header, old, false);
                    QVERIFY(!objADO->CmnConection().inTransaction());
                    keys.removeAll(old);
                    if (action != 2)
                        keys.append(id);
                    what = QStringLiteral("general %1 %2 -> %3 no %4").arg(action).arg(old).arg(id).arg(key);
                    const QString wrong = mismatch();
                    QVERIFY2(
                        wrong.isEmpty(), qPrintable(QStringLiteral("step %1 (%2): %3").arg(step).arg(what, wrong)));
                    continue;
                } else if (kind == 1) {
                    source = QStringLiteral("PathaiDetails");
                    const QString p1 = pick(pathers), p2 = pick(pathers);
                    const double a = amount(), b = amount();
                    writes = [=](db::Connection& cn) {
                        if (action == 2) {
                            cn.execute(QStringLiteral("DELETE FROM Pathai_Master WHERE numID = ?"), { old });
                            return;
                        }
                        if (action == 0)
                            cn.execute(
                                QStringLiteral("INSERT INTO Pathai_Master (numID, datDate) VALUES (?, ?)"), { key, d });
                        else
                            cn.execute(
                                QStringLiteral("UPDATE Pathai_Master SET numID = ? WHERE numID = ?"), { key, old });
                        cn.execute(QStringLiteral("DELETE FROM PathaiDetails WHERE numID = ?"), { key });
                        cn.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, "
                                                  "numTotalPAmount) VALUES (?, 1, ?, ?), (?, 2, ?, ?)"),
                            { key, p1, a, key, p2, b });
                    };
                } else if (kind == 2) {
                    source = QStringLiteral("Kharaba");
                    const QString p = pick(pathers);
                    const double a = amount();
                    writes = [=](db::Connection& cn) {
                        if (action != 0)
                            cn.execute(QStringLiteral("DELETE FROM Kharaba WHERE numKharabaVno = ?"), { old });
                        if (action != 2)
                            cn.execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, "
                                                      "numTotal_P_Amount) VALUES (?, ?, ?, ?)"),
                                { key, d, p, a });
                    };
                } else {
                    source = QStringLiteral("MarkAbsent");
                    const QString e = pick(employees);
                    const double a = amount() / 10;
                    writes = [=](db::Connection& cn) {
                        if (action != 0)
                            cn.execute(QStringLiteral("DELETE FROM MarkAbsent WHERE numVoucherNo = ?"), { old });
                        if (action != 2)
                            cn.execute(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, "
                                                      "numPerDaySalary) VALUES (?, ?, ?, ?)"),
                                { key, d, e, a });
                    };
                }
                save(source, oldKey, newKey, writes);
                if (action != 0)
                    keys.removeAll(old);
                if (action != 2)
                    keys.append(key);
                what = QStringLiteral("%1 %2 %3 -> %4").arg(source).arg(action).arg(old).arg(key);
            }
            const QString wrong = mismatch();
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("step %1 (%2): %3").arg(step).arg(what, wrong)));
        }
        QVERIFY(!moulding.isEmpty() || !waste.isEmpty());
    }

    // The dashboard and the next opening take the balances from the buffer as the saves left it,
    // without reading the movements again, while that is known to equal a fresh build: after
    // every save, change and deletion of each kind of document the cash shown and every ledger
    // equal a fresh recomputation; another machine's save (a second process) and a write outside
    // any save make the dashboard build the buffer again and the next opening read the movements.
    // The trial balance and the group summary are opened by their commands in the main window and
    // loaded as a clerk loads them (Filter, the boxes typed, OK); after another machine's save the
    // group summary, ticked for Auto Refresh, shows the peer's figure when the clerk comes back.
    void keptBalancesFollowEverySave()
    {
        AccountsEnv env;
        makeLocalSettings();
        RegisterAreaWindows();
        testsupport::logInWithEveryRight();
        ui::TestScript noBoxes;
        const QString file = env.companyFolder + QStringLiteral("Data.mdb");
        CreateBuffers(QStringLiteral("TB VM"));
        // The company's year, as its opening reads it: the views' period lists are made from it.
        objADO->Initialize_fYearVars();
        frmBackPicture dashboard;
        // Its clock's tick reads the buffer again after another machine's save, at whatever moment
        // it comes: here each step says when the dashboard looks.
        dashboard.timerTime->stop();
        dashboard.Form_Activate();
        QPointer<mdiMain> main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
        auto closeMain = qScopeGuard([&] {
            testsupport::closeOpenedWindows(main, true);
            delete main.data();
        });
        auto openByMenu = [&](const char* command, const char* form) -> ReportView* {
            QAction* item = main->menuItem(QString::fromLatin1(command));
            if (!item || !item->isEnabled())
                return nullptr;
            item->trigger();
            testsupport::settle();
            return qobject_cast<ReportView*>(ui::FormRegistry::find(QString::fromLatin1(form)));
        };
        auto click = [](QPushButton* b) {
            QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
            testsupport::settle();
        };
        // Types over the focused box and leaves it by Enter.
        auto typeAndEnter = [](const QString& text) {
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w);
            QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_Delete);
            QTest::keyClicks(w, text);
            testsupport::settle();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            testsupport::settle();
        };
        auto* trial = qobject_cast<frmAC_ViewTrialBalance*>(openByMenu("mnuTrialBalance", "frmAC_ViewTrialBalance"));
        QVERIFY(trial);
        QVERIFY2(noBoxes.shown().isEmpty(), qPrintable(noBoxes.shownTexts().join(QLatin1Char('|'))));
        QVERIFY(trial->pikroOptions->isAncestorOf(QApplication::focusWidget()));
        testsupport::typeInto(trial->pikroOptions, QStringLiteral("Custom Dates"));
        QVERIFY(!trial->chkShowZeroBalances->isChecked());
        auto subWindowOf = [](QWidget* w) {
            while (w && !qobject_cast<QMdiSubWindow*>(w))
                w = w->parentWidget();
            return static_cast<QMdiSubWindow*>(w);
        };
        // Where the focus is, for a failure's message.
        auto focusPath = [] {
            const QWidget* active = QApplication::activeWindow();
            QString p = QStringLiteral("active window: ") + (active ? active->objectName() : QStringLiteral("none"));
            for (const QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
                p += QLatin1Char(' ') + w->objectName();
            return p;
        };
        // The clerk comes back to a window open behind another. The buffer's build shows its
        // progress window over the main window, which takes the activation back when it closes
        // (offscreen no window manager gives it back).
        auto bringForward = [&](QWidget* view) {
            if (!main->isActiveWindow()) {
                main->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(main.data()));
            }
            main->mdiArea->setActiveSubWindow(subWindowOf(view));
            testsupport::settle();
        };
        // The year's trial balance loaded as the clerk loads it: Filter, which opens on the period
        // list still on "Custom Dates", Enter to the dates, the two dates typed, OK.
        auto loadTrial = [&] {
            bringForward(trial);
            if (!trial->frameFilter->isVisible()) {
                click(trial->cmdFilter);
                QVERIFY2(trial->pikroOptions->isAncestorOf(QApplication::focusWidget()), qPrintable(focusPath()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                testsupport::settle();
            }
            QVERIFY2(trial->datStartDate->isAncestorOf(QApplication::focusWidget()), qPrintable(focusPath()));
            typeAndEnter(QStringLiteral("01-04-2024"));
            QVERIFY2(trial->datEndDate->isAncestorOf(QApplication::focusWidget()), qPrintable(focusPath()));
            typeAndEnter(QStringLiteral("31-03-2025"));
            click(trial->cmdOK);
            QVERIFY(!trial->frameFilter->isVisible());
        };
        loadTrial();
        QVERIFY2(noBoxes.shown().isEmpty(), qPrintable(noBoxes.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(trial->windowTitle(), QStringLiteral("Trial Balance --- From 01-04-2024 To 31-03-2025"));
        ReportView* groups = openByMenu("mnuGrpSmryDateWise", "frmAC_ViewGroupSummary");
        QVERIFY(groups);
        // A group's summary of the year: Filter, which opens on the group box, the group and the
        // two dates typed, OK.
        auto loadGroup = [&](const QString& group) {
            bringForward(groups);
            if (!groups->frameFilter->isVisible())
                click(groups->cmdFilter);
            QVERIFY2(groups->strNameList->isAncestorOf(QApplication::focusWidget()), qPrintable(focusPath()));
            typeAndEnter(group);
            QVERIFY2(groups->datStartDate->isAncestorOf(QApplication::focusWidget()), qPrintable(focusPath()));
            typeAndEnter(QStringLiteral("01-04-2024"));
            QVERIFY2(groups->datEndDate->isAncestorOf(QApplication::focusWidget()), qPrintable(focusPath()));
            typeAndEnter(QStringLiteral("31-03-2025"));
            click(groups->cmdOK);
            QVERIFY(!groups->frameFilter->isVisible());
        };
        VoucherPosting posting;
        auto general = [&](VoucherAction action, qint64 id, const QString& party, double amount) {
            VoucherRecord header;
            header.numVoucherID = id;
            header.numVoucherNo = id;
            header.strVoucherTypeID = QStringLiteral("Journal");
            header.datVoucherDate = QDate(2024, 6, 1);
            header.strSaleTransactionID = QStringLiteral("-1");
            if (action != VoucherAction::Delete) {
                posting.CreateBuffer();
                posting.DoEntry(0, { .strDrSideLgrID = party, .numDrAmount = amount }, id);
                posting.DoEntry(1, { .strCrSideLgrID = QStringLiteral("Cash"), .numCrAmount = amount }, id);
            }
            posting.Voucher(action, header, action == VoucherAction::New ? 0 : id, false);
        };
        auto moulding = [](qint64 id, const QString& pather, double amount) {
            return [=](db::Connection& cn) {
                cn.execute(QStringLiteral("DELETE FROM Pathai_Master WHERE numID = ?"), { id });
                if (amount == 0)
                    return;
                cn.execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate) VALUES (?, '2024-06-02')"), { id });
                cn.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) "
                                          "VALUES (?, 1, ?, ?)"),
                    { id, pather, amount });
            };
        };
        auto waste = [](qint64 no, double amount) {
            return [=](db::Connection& cn) {
                cn.execute(QStringLiteral("DELETE FROM Kharaba WHERE numKharabaVno = ?"), { no });
                if (amount != 0)
                    cn.execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, "
                                              "numTotal_P_Amount) VALUES (?, '2024-06-03', 'Pather A', ?)"),
                        { no, amount });
            };
        };
        auto absence = [](qint64 no, double amount) {
            return [=](db::Connection& cn) {
                cn.execute(QStringLiteral("DELETE FROM MarkAbsent WHERE numVoucherNo = ?"), { no });
                if (amount != 0)
                    cn.execute(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, "
                                              "numPerDaySalary) VALUES (?, '2024-06-04', 'Ramu', ?)"),
                        { no, amount });
            };
        };
        auto receipt = [](qint64 no, double amount) {
            return [=](db::Connection& cn) {
                cn.execute(QStringLiteral("DELETE FROM Ac_Receipts WHERE numReceiptVoucherNo = ?"), { no });
                if (amount != 0)
                    cn.execute(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, "
                                              "strCrSideLgrID, numAmount) VALUES (?, '2024-06-05', 'Cash', 'D''Souza', ?)"),
                        { no, amount });
            };
        };
        // The dashboard after a step: its cash and the whole buffer against a fresh build;
        // `known` says whether the buffer was to be taken as it stood.
        auto shownRight = [&](const QString& step, bool known) {
            QCOMPARE(BalanceBufferCurrent(), known);
            // The year's trial balance, from the kept balances when they are known right, else
            // from the movements: either way what a fresh reading gives.
            QCOMPARE(KeptMovementsUpTo(QDate(2025, 3, 31)).has_value(), known);
            loadTrial();
            QVERIFY2(noBoxes.shown().isEmpty(), qPrintable(noBoxes.shownTexts().join(QLatin1Char('|'))));
            const QStringList freshCells = freshTrialBalance(env.check);
            QVERIFY2(gridCells(trial->fGrid) == freshCells,
                qPrintable(step + QStringLiteral(": trial balance ") + gridCells(trial->fGrid).join(QLatin1Char('|'))
                    + QStringLiteral(" against ") + freshCells.join(QLatin1Char('|'))));
            // Each group's summary of the year, from the kept debit and credit totals when they are
            // known right: what a fresh reading of the movements gives.
            QCOMPARE(FillWorkTableFromKeptTotals(QDate(2024, 4, 1), QDate(2025, 3, 31)), known);
            for (const QString& group : { QStringLiteral("Cash in Hand"), QStringLiteral("Employee"),
                     QStringLiteral("Pather"), QStringLiteral("Sundry Debtors") }) {
                loadGroup(group);
                QVERIFY2(noBoxes.shown().isEmpty(), qPrintable(noBoxes.shownTexts().join(QLatin1Char('|'))));
                const QStringList freshGroup = freshGroupSummary(env.check, group);
                QVERIFY2(gridCells(groups->fGrid) == freshGroup,
                    qPrintable(step + QStringLiteral(": group summary ") + gridCells(groups->fGrid).join(QLatin1Char('|'))
                        + QStringLiteral(" against ") + freshGroup.join(QLatin1Char('|'))));
            }
            dashboard.Form_Activate();
            QVERIFY2(BalanceBufferCurrent(), qPrintable(step));
            auto fresh = BuildBalanceBuffer();
            QVERIFY(fresh->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Cash")));
            QVERIFY2(dashboard.lblCashInHand->text() == fresh->value(QStringLiteral("ClosingBalance")).toString(),
                qPrintable(step + QStringLiteral(": cash shown ") + dashboard.lblCashInHand->text()));
            const QString wrong = mismatch();
            QVERIFY2(wrong.isEmpty(), qPrintable(step + QStringLiteral(": ") + wrong));
        };
        struct Step {
            const char* name;
            std::function<void()> run;
        };
        const QList<Step> steps {
            { "general voucher saved", [&] { general(VoucherAction::New, 1, QStringLiteral("D'Souza"), 120.5); } },
            { "general voucher changed", [&] { general(VoucherAction::Modify, 1, QStringLiteral("Ramu"), 80.25); } },
            { "general voucher deleted", [&] { general(VoucherAction::Delete, 1, QString(), 0); } },
            { "moulding saved", [&] { saveAhead(QStringLiteral("PathaiDetails"), {}, QStringLiteral("7"), moulding(7, QStringLiteral("Pather A"), 300)); } },
            { "moulding changed", [&] { saveAhead(QStringLiteral("PathaiDetails"), QStringLiteral("7"), QStringLiteral("7"), moulding(7, QStringLiteral("Pather B"), 250)); } },
            { "moulding deleted", [&] { saveAhead(QStringLiteral("PathaiDetails"), QStringLiteral("7"), {}, moulding(7, {}, 0)); } },
            { "waste saved", [&] { saveAhead(QStringLiteral("Kharaba"), {}, QStringLiteral("3"), waste(3, 40)); } },
            { "waste changed", [&] { saveAhead(QStringLiteral("Kharaba"), QStringLiteral("3"), QStringLiteral("3"), waste(3, 55)); } },
            { "waste deleted", [&] { saveAhead(QStringLiteral("Kharaba"), QStringLiteral("3"), {}, waste(3, 0)); } },
            { "absence saved", [&] { saveAhead(QStringLiteral("MarkAbsent"), {}, QStringLiteral("4"), absence(4, 90)); } },
            { "absence changed", [&] { saveAhead(QStringLiteral("MarkAbsent"), QStringLiteral("4"), QStringLiteral("4"), absence(4, 45)); } },
            { "absence deleted", [&] { saveAhead(QStringLiteral("MarkAbsent"), QStringLiteral("4"), {}, absence(4, 0)); } },
            { "receipt saved", [&] { saveAhead(QStringLiteral("Ac_Receipts"), {}, QStringLiteral("5"), receipt(5, 700)); } },
            { "receipt changed", [&] { saveAhead(QStringLiteral("Ac_Receipts"), QStringLiteral("5"), QStringLiteral("5"), receipt(5, 650)); } },
            { "receipt deleted", [&] { saveAhead(QStringLiteral("Ac_Receipts"), QStringLiteral("5"), {}, receipt(5, 0)); } },
            { "salaries posted", [&] { PostSalaries(QDate(2024, 7, 15)); } },
        };
        for (const Step& step : steps) {
            step.run();
            QVERIFY(!objADO->CmnConection().inTransaction());
            shownRight(QString::fromLatin1(step.name), true);
        }
        // A save dated after the year: the year's figures are no longer the whole book's, and
        // both views read the movements (the buffer itself stays right), until it is deleted.
        auto lateWaste = [](double amount) {
            return [=](db::Connection& cn) {
                cn.execute(QStringLiteral("DELETE FROM Kharaba WHERE numKharabaVno = 8"));
                if (amount != 0)
                    cn.execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, "
                                              "numTotal_P_Amount) VALUES (8, '2025-04-02', 'Pather B', ?)"),
                        { amount });
            };
        };
        saveAhead(QStringLiteral("Kharaba"), {}, QStringLiteral("8"), lateWaste(30));
        QVERIFY(BalanceBufferCurrent());
        QVERIFY(!KeptMovementsUpTo(QDate(2025, 3, 31)).has_value());
        QVERIFY(!FillWorkTableFromKeptTotals(QDate(2024, 4, 1), QDate(2025, 3, 31)));
        QCOMPARE(mismatch(), QString());
        saveAhead(QStringLiteral("Kharaba"), QStringLiteral("8"), {}, lateWaste(0));
        shownRight(QStringLiteral("the late waste deleted"), true);

        // Another machine's receipt while the clerk is in another window: back in the group
        // summary, Auto Refresh reloads it with the peer's 333 in Ramu's credits, from the
        // movements (the buffer is no longer known right), as a fresh reading gives it. The
        // trial balance has no Auto Refresh: OK reloads it, and the buffer is built again.
        loadGroup(QStringLiteral("Employee"));
        QVERIFY2(noBoxes.shown().isEmpty(), qPrintable(noBoxes.shownTexts().join(QLatin1Char('|'))));
        QVERIFY(groups->chkAutoRefresh->isVisible() && groups->chkAutoRefresh->isChecked());
        constexpr int cCredit = 3; // ledger, opening, debits, credits, closing, address, phone
        auto ramuCredit = [&] {
            for (int r = groups->fGrid->fixedRows(); r < groups->fGrid->rows(); ++r)
                if (groups->fGrid->textMatrix(r, 0) == QLatin1String("Ramu"))
                    return groups->fGrid->textMatrix(r, cCredit);
            return QStringLiteral("(no row)");
        };
        const QString ramuBefore = ramuCredit();
        bringForward(trial);
        QVERIFY(testsupport::runPeer(file,
            { QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, strCrSideLgrID, "
                             "numAmount) VALUES (60, '2024-06-06', 'Cash', 'Ramu', 333)") }));
        QVERIFY(!BalanceBufferCurrent());
        bringForward(groups);
        QVERIFY2(noBoxes.shown().isEmpty(), qPrintable(noBoxes.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(vb::roundPaise(ramuCredit().toDouble() - ramuBefore.toDouble()), 333.0);
        const QStringList freshEmployees = freshGroupSummary(env.check, QStringLiteral("Employee"));
        QVERIFY2(gridCells(groups->fGrid) == freshEmployees,
            qPrintable(QStringLiteral("auto refresh: group summary ") + gridCells(groups->fGrid).join(QLatin1Char('|'))
                + QStringLiteral(" against ") + freshEmployees.join(QLatin1Char('|'))));
        shownRight(QStringLiteral("another machine's receipt"), false);
        // A write outside any save on this connection, inside a transaction and on its own.
        objADO->CmnConection().beginTrans();
        objADO->CmnConection().execute(
            QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 900 WHERE strLedgerName = 'Cash'"));
        objADO->CmnConection().commitTrans();
        shownRight(QStringLiteral("the opening balance written bare"), false);
        // A statement committing on its own moves no change counter (the dashboard looks again at
        // the next save), but the buffer is no longer known: no opening will take it as kept.
        objADO->CmnConection().execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, "
                                                      "numTotal_P_Amount) VALUES (91, '2024-06-07', 'Pather B', 12)"));
        QVERIFY(!BalanceBufferCurrent());
        CreateBuffers(QStringLiteral("TB"));
        shownRight(QStringLiteral("the buffer built again"), true);

        // The next opening takes what the closing kept while nothing was committed in between.
        general(VoucherAction::New, 2, QStringLiteral("D'Souza"), 64);
        QVERIFY(BalanceBufferCurrent());
        objADO->CloseConnection();
        QVERIFY(objADO->OpenConnection());
        rstBFR_TB.reset();
        QVERIFY(TakeKeptBalanceBuffer());
        QCOMPARE(mismatch(), QString());
        QVERIFY(BalanceBufferCurrent());
        // Another machine's save between the closing and the opening: the movements are read.
        objADO->CloseConnection();
        QVERIFY(testsupport::runPeer(file,
            { QStringLiteral("UPDATE Ac_Receipts SET numAmount = 444 WHERE numReceiptVoucherNo = 60") }));
        QVERIFY(objADO->OpenConnection());
        QVERIFY(!TakeKeptBalanceBuffer());
        CreateBuffers(QStringLiteral("All"), true);
        QCOMPARE(mismatch(), QString());
        QCOMPARE(BufferedBalanceText(QStringLiteral("Ramu")).isEmpty(), false);
    }

    // New rates applied as a clerk does, from the Masters menu of the main window: the re-priced
    // lines' change is added to the buffer, which then equals a fresh build.
    void ratesAppliedThroughTheWindow()
    {
        AccountsEnv env;
        makeLocalSettings();
        RegisterAreaWindows();
        testsupport::logInWithEveryRight();
        ui::TestScript script;
        // Pather A moulds 1,000 bricks and 10 tiles on 2 June and wastes 100 and 2 on 3 June, at
        // 250 and 300 the thousand: 253 and 25.60.
        env.exec(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName) VALUES (1, '2024-06-02', "
                                "'Bhatta Road')"));
        env.exec(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalBriksMoulded, "
                                "numTotalTilesMoulded, numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, "
                                "numTileP_RatePerItems, numBrikPAmount, numTilePAmount, numTotalPAmount) VALUES "
                                "(1, 1, 'Pather A', 1000, 10, 250, 1000, 300, 1000, 250, 3, 253)"));
        env.exec(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strLocationName, strPatherName, "
                                "numTotalBrikWaste, numTotalTileWaste, numBrik_P_Rate, numBrik_P_RatePerItems, "
                                "numTile_P_Rate, numTile_P_RatePerItems, numBrik_P_Amount, numTile_P_Amount, "
                                "numTotal_P_Amount) VALUES (1, '2024-06-03', 'Bhatta Road', 'Pather A', 100, 2, 250, "
                                "1000, 300, 1000, 25, 0.6, 25.6)"));
        CreateBuffers(QStringLiteral("TB"));
        QVERIFY(BalanceBufferCurrent());
        QPointer<mdiMain> main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
        auto closeMain = qScopeGuard([&] {
            testsupport::closeOpenedWindows(main, true);
            delete main.data();
        });
        QAction* item = main->menuItem(QStringLiteral("mnuApplyNewPathaiRates"));
        QVERIFY(item && item->isEnabled());
        item->trigger();
        testsupport::settle();
        auto* form = qobject_cast<frmApplyNewPathaiRates*>(ui::FormRegistry::find(QStringLiteral("frmApplyNewPathaiRates")));
        QVERIFY(form);
        testsupport::typeInto(form->datEffectiveDate, QStringLiteral("01-05-2024"), Qt::Key_Tab);
        form->cmbVoucherType->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        form->cmbVoucherType->setCurrentText(QStringLiteral("Pathai"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
        QTest::mouseClick(form->cmdSelectAll, Qt::LeftButton);
        QVERIFY(form->tickedNames().contains(QStringLiteral("Pather A")));
        testsupport::typeInto(form->numBrikRate, QStringLiteral("500"), Qt::Key_Tab);
        testsupport::typeInto(form->numTileRate, QStringLiteral("450"), Qt::Key_Tab);
        QTest::mouseClick(form->cmdApply, Qt::LeftButton);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().text, QStringLiteral("New rates applied successfully."));
        // At 500 and 450: 1,000 × 0.5 + 10 × 0.45 = 504.50 moulded, 100 × 0.5 + 2 × 0.45 = 50.90
        // wasted, 555.40 credited to Pather A and debited to the labour head.
        const QHash<QString, double> fresh = env.balances();
        QCOMPARE(fresh.value(QStringLiteral("Pather A")), -555.4);
        QCOMPARE(fresh.value(QStringLiteral("Labour A/c")), 555.4);
        QVERIFY(BalanceBufferCurrent());
        QCOMPARE(mismatch(), QString());
    }

    // In a keyed installation the kept balances lie under its key: no file of the program folder
    // holds a ledger's name or figures in the clear, a plain copy an earlier program left is
    // removed, and the next opening still takes them.
    void keptBalancesLieUnderTheKey()
    {
        AccountsEnv env;
        qputenv(InstallationSettings::DatabasePasswordVariable, "installation key");
        auto unsetKey = qScopeGuard([] { qunsetenv(InstallationSettings::DatabasePasswordVariable); });
        makeLocalSettings(QStringLiteral("installation key"));
        env.exec(QStringLiteral("UPDATE Ac_LedgerMaster SET numOpeningBalance = 98765.43 WHERE strLedgerName = 'D''Souza'"));
        auto utf16be = [](const QString& text) {
            QByteArray out;
            for (const QChar c : text)
                out += char(c.unicode() >> 8) + QByteArray(1, char(c.unicode() & 0xff));
            return out;
        };
        const QString hidden = QStringLiteral("D'Souza");
        // A copy as an earlier program kept it, in the clear beside the settings.
        const QString canonical = QFileInfo(env.companyFolder + QStringLiteral("Data.mdb")).canonicalFilePath();
        const QString plainCopy = InstallationSettings::programFolder() + QStringLiteral("/kept/")
            + QString::fromLatin1(QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(32))
            + QStringLiteral(".balances");
        QDir().mkpath(QFileInfo(plainCopy).absolutePath());
        {
            QFile old(plainCopy);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write(utf16be(hidden));
        }
        CreateBuffers(QStringLiteral("TB"));
        QVERIFY(BalanceBufferCurrent());
        objADO->CloseConnection();
        const QList<QByteArray> clear { hidden.toUtf8(), utf16be(hidden), utf16be(hidden).mid(1) + '\0',
            QByteArrayLiteral("98765"), QByteArrayLiteral("98,765"), utf16be(QStringLiteral("98765")) };
        QStringList files;
        for (QDirIterator it(InstallationSettings::programFolder(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             it.hasNext();) {
            const QString path = it.next();
            files << QFileInfo(path).fileName();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            for (const QByteArray& text : clear)
                QVERIFY2(!bytes.contains(text), qPrintable(path + QStringLiteral(" holds ") + QString::fromLatin1(text.toHex())));
        }
        QVERIFY2(!QFileInfo::exists(plainCopy), qPrintable(files.join(QLatin1Char(' '))));
        QVERIFY2(files.contains(QStringLiteral("LData.mdb")), qPrintable(files.join(QLatin1Char(' '))));
        QVERIFY(objADO->OpenConnection());
        rstBFR_TB.reset();
        QVERIFY(TakeKeptBalanceBuffer());
        QCOMPARE(mismatch(), QString());
        QVERIFY(BufferedBalanceText(hidden).startsWith(QStringLiteral("98765.43")));
    }

    // A save's ledgers are found in the buffer and changed in place (never by building it
    // again), whatever case its lines spell them in, with letters beyond ASCII, when it moves
    // more ledgers than are looked for one by one, and when the buffer was built again with a
    // ledger more since they were last found.
    void savesLedgersFoundInPlace_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("another case") << QStringList { "Kishan Lal" } << QStringList { "KISHAN lal" };
        QTest::newRow("beyond ASCII") << QStringList { "Ünal Sethi", "Pather Çelik" }
                                      << QStringList { "Ünal Sethi", "Pather Çelik" };
        QStringList many, manyWritten;
        for (int i = 1; i <= 12; ++i) {
            many << QStringLiteral("Pather %1").arg(i, 2, 10, QLatin1Char('0'));
            manyWritten << many.last().toUpper();
        }
        QTest::newRow("many ledgers") << many << manyWritten;
    }
    void savesLedgersFoundInPlace()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, written);
        AccountsEnv env;
        for (const QString& name : stored)
            env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                    "numOpeningBalance, strDrCr, datDate) VALUES (?, 'Pather', 0, 'Dr', '2024-04-01')"),
                { name });
        CreateBuffers(QStringLiteral("TB"));
        const db::Recordset* buffer = rstBFR_TB.get();
        for (int round = 1; round <= 2; ++round) {
            if (round == 2) {
                env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, "
                                        "numOpeningBalance, strDrCr, datDate) VALUES ('A First', 'Pather', 5, 'Dr', "
                                        "'2024-04-01')"));
                CreateBuffers(QStringLiteral("TB"));
                buffer = rstBFR_TB.get();
            }
            saveAhead(QStringLiteral("PathaiDetails"), round == 1 ? QString() : QStringLiteral("1"),
                QStringLiteral("1"), [&](db::Connection& cn) {
                    if (round == 1)
                        cn.execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate) VALUES (1, ?)"),
                            { QDate(2024, 5, 1) });
                    cn.execute(QStringLiteral("DELETE FROM PathaiDetails WHERE numID = 1"));
                    for (int i = 0; i < written.size(); ++i)
                        cn.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, "
                                                  "numTotalPAmount) VALUES (1, ?, ?, ?)"),
                            { i + 1, written.at(i), 10.25 * round + i });
                });
            QCOMPARE(mismatch(), QString());
            QVERIFY2(rstBFR_TB.get() == buffer, "the buffer was built again");
            QCOMPARE(qAbs(BalanceValue(newCbal(stored.first()))), 10.25 * round);
        }
    }

    // Saves that ask for their documents before writing them have the refresh add each
    // document's change: the buffer still reads exactly as a fresh build after every step, with
    // amounts in odd paise and fractions of a paisa, renumbered documents, deletions and saves
    // that fail at their last write.
    void addedChangesStayExact_data()
    {
        QTest::addColumn<quint32>("seed");
        QTest::newRow("seed 3") << 3u;
        QTest::newRow("seed 41") << 41u;
        QTest::newRow("seed 977") << 977u;
    }
    void addedChangesStayExact()
    {
        QFETCH(quint32, seed);
        AccountsEnv env;
        env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, datDate, "
                                "numOpeningBalance, strDrCr) VALUES ('Shyam', 'Driver', '2024-04-01', 0.005, 'Cr'), "
                                "('Pather C', 'Pather', '2024-04-01', 10.335, 'Dr'), ('Bank', 'Bank Accounts', "
                                "'2024-04-01', 0, 'Dr')"));
        CreateBuffers(QStringLiteral("TB VM"));
        VoucherPosting posting;
        QRandomGenerator rnd(seed);
        const QStringList pathers { "Pather A", "Pather B", "Pather C" };
        const QStringList employees { "Ramu", "Shyam" };
        const QStringList parties { "D'Souza", "Pather A", "Ramu", "Labour A/c" };
        const QStringList all { "Cash", "Bank", "D'Souza", "Labour A/c", "Salary A/c", "Pather A", "Shyam" };
        auto pick = [&](const QStringList& from) { return from.at(int(rnd.bounded(quint32(from.size())))); };
        // Whole paise, odd paise and fractions of a paisa.
        auto amount = [&] {
            switch (rnd.bounded(3u)) {
            case 0:
                return double(rnd.bounded(1u, 100000u)) / 100.0;
            case 1:
                return double(rnd.bounded(1u, 10000u)) + 0.01 * double(rnd.bounded(0u, 5u) * 2 + 1);
            default:
                return double(rnd.bounded(1u, 1000000u)) / 1000.0;
            }
        };
        QList<qint64> keys[5];
        qint64 next = 1;
        int day = 0;
        int failed = 0;
        for (int step = 0; step < 90; ++step) {
            const int kind = int(rnd.bounded(5u));
            QList<qint64>& list = keys[kind];
            const int action = list.isEmpty() ? 0 : int(rnd.bounded(3u));
            const qint64 old = action == 0 ? 0 : list.at(int(rnd.bounded(quint32(list.size()))));
            const qint64 key = action == 0 || rnd.bounded(3u) == 0 ? next++ : old;
            const QString oldKey = action == 0 ? QString() : QString::number(old);
            const QString newKey = action == 2 ? QString() : QString::number(key);
            const QDate d = QDate(2024, 4, 1).addDays(day++ % 360);
            const bool fail = rnd.bounded(8u) == 0;
            QString what = QStringLiteral("kind %1 action %2 %3 -> %4%5")
                               .arg(kind)
                               .arg(action)
                               .arg(old)
                               .arg(key)
                               .arg(fail ? QStringLiteral(" failing") : QString());
            const QString before = fail ? env.dump(QStringLiteral("Ac_Entries_Ac")) : QString();
            bool threw = false;
            try {
                if (kind == 0) {
                    const qint64 id = action == 0 ? key : old;
                    const double a = amount(), b = amount();
                    VoucherRecord header;
                    header.numVoucherID = id;
                    header.numVoucherNo = key;
                    header.strVoucherTypeID = QStringLiteral("Journal");
                    header.datVoucherDate = d;
                    header.strSaleTransactionID = QStringLiteral("-1");
                    if (action != 2) {
                        const QString dr = pick(all), cr = pick(all);
                        posting.CreateBuffer();
                        posting.DoEntry(0, { .strDrSideLgrID = dr, .numDrAmount = a + b }, id);
                        posting.DoEntry(1, { .strCrSideLgrID = cr, .numCrAmount = a }, id);
                        posting.DoEntry(1, { .strCrSideLgrID = QStringLiteral("Cash"), .numCrAmount = b }, id);
                    }
                    if (fail) {
                        // The posting joins the caller's transaction, which then fails.
                        db::Connection& cn = objADO->CmnConection();
                        cn.beginTrans();
                        try {
                            posting.Voucher(VoucherAction(action), header, old, false);
                            cn.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo) VALUES (-1, 1)"));
                            cn.commitTrans();
                        } catch (...) {
                            cn.rollbackTrans();
                            throw;
                        }
                    } else {
                        posting.Voucher(VoucherAction(action), header, old, false);
                    }
                    if (!fail) {
                        list.removeAll(old);
                        if (action != 2)
                            list.append(id);
                    }
                } else {
                    QString source;
                    Writes writes;
                    if (kind == 1) {
                        source = QStringLiteral("PathaiDetails");
                        const QString p1 = pick(pathers), p2 = pick(pathers);
                        const double a = amount(), b = amount();
                        writes = [=](db::Connection& cn) {
                            if (action == 2) {
                                cn.execute(QStringLiteral("DELETE FROM Pathai_Master WHERE numID = ?"), { old });
                                return;
                            }
                            if (action == 0)
                                cn.execute(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate) VALUES (?, ?)"),
                                    { key, d });
                            else
                                cn.execute(
                                    QStringLiteral("UPDATE Pathai_Master SET numID = ?, datDate = ? WHERE numID = ?"),
                                    { key, d, old });
                            cn.execute(QStringLiteral("DELETE FROM PathaiDetails WHERE numID = ?"), { key });
                            cn.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, "
                                                      "numTotalPAmount) VALUES (?, 1, ?, ?), (?, 2, ?, ?)"),
                                { key, p1, a, key, p2, b });
                        };
                    } else if (kind == 2) {
                        source = QStringLiteral("Kharaba");
                        const QString p = pick(pathers);
                        const double a = amount();
                        writes = [=](db::Connection& cn) {
                            if (action != 0)
                                cn.execute(QStringLiteral("DELETE FROM Kharaba WHERE numKharabaVno = ?"), { old });
                            if (action != 2)
                                cn.execute(QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, "
                                                          "numTotal_P_Amount) VALUES (?, ?, ?, ?)"),
                                    { key, d, p, a });
                        };
                    } else if (kind == 3) {
                        source = QStringLiteral("MarkAbsent");
                        const QString e = pick(employees);
                        const double a = amount() / 10;
                        writes = [=](db::Connection& cn) {
                            if (action != 0)
                                cn.execute(QStringLiteral("DELETE FROM MarkAbsent WHERE numVoucherNo = ?"), { old });
                            if (action != 2)
                                cn.execute(
                                    QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, "
                                                   "numPerDaySalary) VALUES (?, ?, ?, ?)"),
                                    { key, d, e, a });
                        };
                    } else {
                        source = QStringLiteral("Ac_Receipts");
                        const QString party = pick(parties);
                        const QString into = rnd.bounded(2u) ? QStringLiteral("Cash") : QStringLiteral("Bank");
                        const double a = amount(), discount = rnd.bounded(2u) ? amount() / 100 : 0;
                        writes = [=](db::Connection& cn) {
                            if (action != 0)
                                cn.execute(
                                    QStringLiteral("DELETE FROM Ac_Receipts WHERE numReceiptVoucherNo = ?"), { old });
                            if (action != 2)
                                cn.execute(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, "
                                                          "strDrSideLgrID, numAmount, strCrSideLgrID, numDiscount) "
                                                          "VALUES (?, ?, ?, ?, ?, ?)"),
                                    { key, d, into, a, party, discount });
                        };
                    }
                    saveAhead(source, oldKey, newKey, writes, fail);
                    list.removeAll(old);
                    if (action != 2)
                        list.append(key);
                }
            } catch (const std::exception&) {
                threw = true;
            }
            if (fail) {
                QVERIFY2(threw, qPrintable(what));
                QCOMPARE(env.dump(QStringLiteral("Ac_Entries_Ac")), before);
                ++failed;
            } else {
                QVERIFY2(!threw, qPrintable(what));
            }
            QVERIFY(!objADO->CmnConection().inTransaction());
            const QString wrong = textMismatch();
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("step %1 (%2): %3").arg(step).arg(what, wrong)));
        }
        QVERIFY(failed > 0);
    }

    // Which saves add their change and which read their ledgers whole: a movement written behind
    // the buffer's back (outside any save) stays missing from "Labour A/c" after a save that
    // adds, and is read in by one that reads whole. Either way the save's own pathers are right.
    void addsOnlyWhatItCanVouchFor_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("adds");
        QTest::newRow("modified in place") << "modify" << true;
        QTest::newRow("new, key asked before the writes") << "new ahead" << true;
        QTest::newRow("renumbered, new key asked before") << "renumber ahead" << true;
        QTest::newRow("deleted") << "delete" << true;
        QTest::newRow("general voucher through the posting") << "general" << true;
        QTest::newRow("after the save lock's own transaction") << "locked" << true;
        QTest::newRow("new, key asked only after the writes") << "new after" << false;
        QTest::newRow("renumbered, new key asked only after") << "renumber after" << false;
        QTest::newRow("another voucher table written unasked") << "unasked" << false;
        QTest::newRow("refreshed in the middle of the transaction") << "midway" << false;
    }
    void addsOnlyWhatItCanVouchFor()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, adds);
        AccountsEnv env;
        env.exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) "
                                "VALUES ('Pather C', 'Pather')"));
        env.exec(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate) VALUES (5, '2024-05-01')"));
        env.exec(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) "
                                "VALUES (5, 1, 'Pather A', 400)"));
        CreateBuffers(QStringLiteral("TB VM"));
        // Behind the buffer's back, on its own connection outside a save (another connection's
        // commit would make the save read its ledgers whole): 1.25 more to "Labour A/c" and
        // "Pather C".
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, numTotal_P_Amount) "
                           "VALUES (90, '2024-05-02', 'Pather C', 1.25)"));
        const QString stale = newCbal(QStringLiteral("Labour A/c"));
        QCOMPARE(stale, QStringLiteral("400.00 Dr"));

        auto moulding = [](qint64 key, double amount) {
            return [=](db::Connection& cn) {
                cn.execute(QStringLiteral("DELETE FROM PathaiDetails WHERE numID = ?"), { key });
                cn.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) "
                                          "VALUES (?, 1, 'Pather B', ?)"),
                    { key, amount });
            };
        };
        auto insertMaster = [](qint64 key) {
            return [=](db::Connection& cn) {
                cn.execute(
                    QStringLiteral("INSERT INTO Pathai_Master (numID, datDate) VALUES (?, '2024-05-03')"), { key });
            };
        };
        const QString source = QStringLiteral("PathaiDetails");
        double labour = 400;
        if (pattern == QLatin1String("modify")) {
            saveAhead(source, "5", "5", moulding(5, 300));
            labour = 300;
        } else if (pattern == QLatin1String("new ahead")) {
            saveAhead(source, QString(), "6", [&](db::Connection& cn) {
                insertMaster(6)(cn);
                moulding(6, 300)(cn);
            });
            labour = 700;
        } else if (pattern == QLatin1String("renumber ahead") || pattern == QLatin1String("renumber after")) {
            const auto writes = [&](db::Connection& cn) {
                cn.execute(QStringLiteral("UPDATE Pathai_Master SET numID = 7 WHERE numID = 5"));
                moulding(7, 300)(cn);
            };
            if (pattern == QLatin1String("renumber ahead"))
                saveAhead(source, "5", "7", writes);
            else
                save(source, "5", "7", writes);
            labour = 300;
        } else if (pattern == QLatin1String("delete")) {
            saveAhead(source, "5", QString(),
                [](db::Connection& cn) { cn.execute(QStringLiteral("DELETE FROM Pathai_Master WHERE numID = 5")); });
            labour = 0;
        } else if (pattern == QLatin1String("locked")) {
            // The form's save lock is taken and freed in short transactions of its own, around
            // the save's: what they write is none of the save's writes.
            SaveLock lock(QStringLiteral("frmBufferInvariant"));
            QVERIFY(lock.tryTake());
            lock.release();
            QVERIFY(lock.tryTake());
            saveAhead(source, "5", "5", moulding(5, 300));
            lock.release();
            labour = 300;
        } else if (pattern == QLatin1String("general")) {
            VoucherPosting posting;
            posting.CreateBuffer();
            posting.DoEntry(0, { .strDrSideLgrID = QStringLiteral("Labour A/c"), .numDrAmount = 50 }, 1);
            posting.DoEntry(1, { .strCrSideLgrID = QStringLiteral("Cash"), .numCrAmount = 50 }, 1);
            VoucherRecord header;
            header.numVoucherID = 1;
            header.numVoucherNo = 1;
            header.strVoucherTypeID = QStringLiteral("Journal");
            header.datVoucherDate = QDate(2024, 5, 4);
            header.strSaleTransactionID = QStringLiteral("-1");
            posting.Voucher(VoucherAction::New, header, 0, false);
            labour = 450;
        } else if (pattern == QLatin1String("new after")) {
            save(source, QString(), "6", [&](db::Connection& cn) {
                insertMaster(6)(cn);
                moulding(6, 300)(cn);
            });
            labour = 700;
        } else if (pattern == QLatin1String("unasked")) {
            saveAhead(source, "5", "5", [&](db::Connection& cn) {
                moulding(5, 300)(cn);
                cn.execute(QStringLiteral("INSERT INTO MarkAbsent (numVoucherNo, datDate, strLedgerName, "
                                          "numPerDaySalary) VALUES (1, '2024-05-05', 'Ramu', 100)"));
            });
            labour = 300;
        } else if (pattern == QLatin1String("midway")) {
            saveAhead(source, "5", "5", [&](db::Connection& cn) {
                moulding(5, 300)(cn);
                RefreshBalanceBuffer({ QStringLiteral("Labour A/c") });
            });
            labour = 300;
        }
        QCOMPARE(newCbal(QStringLiteral("Labour A/c")), BalanceText(adds ? labour : labour + 1.25));
        const bool moved = pattern != QLatin1String("delete") && pattern != QLatin1String("general");
        QCOMPARE(newCbal(QStringLiteral("Pather B")), BalanceText(moved ? -350 : -50));
        if (!adds)
            QCOMPARE(textMismatch(), QStringLiteral("Pather C: 0.00 Dr buffered, 1.25 Cr stored"));
    }

    // Another machine saves on the same ledgers between this machine's saves (a second
    // connection, or a second process): each save here reads the ledgers another connection
    // has moved since they were read, so the buffer equals a fresh build after every save.
    void anotherMachinesSavesAreReadWhole_data()
    {
        QTest::addColumn<bool>("process");
        QTest::newRow("second connection") << false;
        QTest::newRow("second process") << true;
    }
    void anotherMachinesSavesAreReadWhole()
    {
        QFETCH(bool, process);
        AccountsEnv env;
        CreateBuffers(QStringLiteral("TB"));
        const QString file = env.companyFolder + QStringLiteral("Data.mdb");
        auto otherMachine = [&](const QStringList& statements) {
            if (process) {
                QVERIFY(testsupport::runPeer(file, statements));
            } else {
                db::Connection other;
                other.open(file);
                for (const QString& sql : statements)
                    other.execute(sql);
            }
        };
        auto receipt = [](qint64 no, const QString& party, double amount) {
            return [=](db::Connection& cn) {
                cn.execute(QStringLiteral("DELETE FROM Ac_Receipts WHERE numReceiptVoucherNo = ?"), { no });
                cn.execute(QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, "
                                          "strCrSideLgrID, numAmount) VALUES (?, '2024-05-01', 'Cash', ?, ?)"),
                    { no, party, amount });
            };
        };
        const QString source = QStringLiteral("Ac_Receipts");
        saveAhead(source, QString(), QStringLiteral("1"), receipt(1, QStringLiteral("D'Souza"), 100));
        QCOMPARE(mismatch(), QString());

        otherMachine(
            { QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, "
                             "strCrSideLgrID, numAmount) VALUES (50, '2024-05-02', 'Cash', 'D''Souza', 300)") });
        saveAhead(source, QStringLiteral("1"), QStringLiteral("1"), receipt(1, QStringLiteral("D'Souza"), 150));
        QCOMPARE(newCbal(QStringLiteral("D'Souza")), QStringLiteral("450.00 Cr"));
        QCOMPARE(mismatch(), QString());

        // Interleaved: the other machine changes its receipt and adds one for another party.
        otherMachine({ QStringLiteral("UPDATE Ac_Receipts SET numAmount = 200 WHERE numReceiptVoucherNo = 50"),
            QStringLiteral("INSERT INTO Ac_Receipts (numReceiptVoucherNo, datDate, strDrSideLgrID, "
                           "strCrSideLgrID, numAmount) VALUES (51, '2024-05-03', 'Cash', 'Ramu', 70)") });
        saveAhead(source, QString(), QStringLiteral("2"), receipt(2, QStringLiteral("Ramu"), 30));
        saveAhead(source, QStringLiteral("1"), QStringLiteral("1"), receipt(1, QStringLiteral("D'Souza"), 160));
        QCOMPARE(newCbal(QStringLiteral("Ramu")), QStringLiteral("100.00 Cr"));
        QCOMPARE(newCbal(QStringLiteral("D'Souza")), QStringLiteral("360.00 Cr"));
        QCOMPARE(mismatch(), QString());

        // With nobody else in between, the next save adds its change again (nothing read whole is
        // told apart by a write behind the buffer's back on its own connection).
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO Kharaba (numKharabaVno, datDate, strPatherName, numTotal_P_Amount) "
                           "VALUES (90, '2024-05-02', 'Ramu', 1.25)"));
        saveAhead(source, QStringLiteral("2"), QStringLiteral("2"), receipt(2, QStringLiteral("Ramu"), 40));
        QCOMPARE(newCbal(QStringLiteral("Ramu")), QStringLiteral("110.00 Cr"));
    }

    // The moulding link method decides whether moulding or carrying pays the pathers: changing
    // it in the options moves every pather's balance, and the buffer is built again.
    void linkMethodChangeRebuildsTheBuffer()
    {
        AccountsEnv env;
        testsupport::logInWithEveryRight();
        env.exec(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate) VALUES (5, '2024-05-01')"));
        env.exec(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) "
                                "VALUES (5, 1, 'Pather A', 400)"));
        CreateBuffers(QStringLiteral("TB"));
        QCOMPARE(newCbal(QStringLiteral("Pather A")), QStringLiteral("400.00 Cr"));
        ui::TestScript script;
        auto* form = ui::FormRegistry::instance<frmOptions>();
        form->show();
        QCOMPARE(form->cmbPathaiCalculationMethod->currentIndex(), 1);
        form->cmbPathaiCalculationMethod->setCurrentIndex(0);
        form->cmdOK->click();
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(env.option(QStringLiteral("PATHAI_LINK_METHOD")), QStringLiteral("0"));
        QCOMPARE(newCbal(QStringLiteral("Pather A")), QStringLiteral("0.00 Dr"));
        QCOMPARE(mismatch(), QString());
        ui::FormRegistry::unload(form);
        rstCurrentUser.reset();
    }

    // A save that fails at its last write changes neither the tables nor the buffer.
    void failedSaveChangesNothing()
    {
        AccountsEnv env;
        env.exec(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate) VALUES (5, '2024-05-01')"));
        env.exec(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) "
                                "VALUES (5, 1, 'Pather A', 400)"));
        CreateBuffers(QStringLiteral("TB"));
        const QString master = env.dump(QStringLiteral("Pathai_Master"));
        const QString lines = env.dump(QStringLiteral("PathaiDetails"));
        QVERIFY_THROWS_EXCEPTION(std::exception,
            save(QStringLiteral("PathaiDetails"), QStringLiteral("5"), QStringLiteral("6"), [](db::Connection& cn) {
                cn.execute(QStringLiteral("UPDATE Pathai_Master SET numID = 6 WHERE numID = 5"));
                cn.execute(
                    QStringLiteral("UPDATE PathaiDetails SET strPatherName = 'Pather B', numTotalPAmount = 900"));
                // The last write refers to a voucher that does not exist.
                cn.execute(QStringLiteral("INSERT INTO PathaiDetails (numID, numSrNo, strPatherName, numTotalPAmount) "
                                          "VALUES (99, 1, 'Pather A', 1)"));
            }));
        QCOMPARE(env.dump(QStringLiteral("Pathai_Master")), master);
        QCOMPARE(env.dump(QStringLiteral("PathaiDetails")), lines);
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Pather A")));
        QCOMPARE(rstBFR_TB->value(QStringLiteral("NewCbal")).toString(), QStringLiteral("400.00 Cr"));
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Pather B")));
        QCOMPARE(rstBFR_TB->value(QStringLiteral("NewCbal")).toString(), QStringLiteral("50.00 Cr"));
        QCOMPARE(mismatch(), QString());
        // The same save without the faulty write moves both pathers.
        save(QStringLiteral("PathaiDetails"), QStringLiteral("5"), QStringLiteral("6"), [](db::Connection& cn) {
            cn.execute(QStringLiteral("UPDATE Pathai_Master SET numID = 6 WHERE numID = 5"));
            cn.execute(QStringLiteral("UPDATE PathaiDetails SET strPatherName = 'Pather B', numTotalPAmount = 900"));
        });
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Pather A")));
        QCOMPARE(BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString()), 0.0);
        QVERIFY(rstBFR_TB->findFirst(QStringLiteral("strLedgerName"), QStringLiteral("="), QStringLiteral("Pather B")));
        QCOMPARE(rstBFR_TB->value(QStringLiteral("NewCbal")).toString(), QStringLiteral("950.00 Cr"));
        QCOMPARE(mismatch(), QString());
    }
};

TEJORA_TEST(tst_BufferInvariant)
#include "tst_BufferInvariant.moc"
