// The list of debtors and creditors on the season company: the sale agents' rows follow the
// period, the list agrees with the trial balance, two users building at once keep their own
// rows, and the page for a phone is escaped and well-formed.

#include "ReportsFixture.h"

#include "accounts/AccountsWindows.h"
#include "accounts/ListOfDrAndCr.h"
#include "accounts/frmAC_ViewTrialBalance.h"
#include "accounts/frmViewListOfDrAndCr.h"
#include "accounts/rptListOfDrCrAllCities.h"
#include "controls/nedo/Nedo.h"
#include "core/WindowTable.h"
#include "core/frmPBar.h"
#include "core/mdlLocal.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using Rows = QList<QStringList>;

// The listed rows, above the separator and total rows.
Rows listed(FlexGrid* g)
{
    Rows rows;
    for (int r = g->fixedRows(); r < g->rows() - 2; ++r)
        rows << gridRow(g, r);
    return rows;
}

}

class tst_DebtorsList : public QObject {
    Q_OBJECT
    ReportsFixture fx;

    // The list as the clerk builds it: the mode chosen with a click, OK pressed; the period in the
    // hidden boxes (the financial year, unless a test narrows it).
    frmViewListOfDrAndCr* build(const QString& from, const QString& to, bool agentWise, int balance = 0)
    {
        auto* view
            = qobject_cast<frmViewListOfDrAndCr*>(ui::FormRegistry::open(QStringLiteral("frmViewListOfDrAndCr")));
        if (!view)
            return nullptr;
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        QTest::mouseClick(agentWise ? view->optSaleAgentWise : view->optCityWise, Qt::LeftButton, {}, QPoint(5, 5));
        view->strBalance->setCurrentIndex(balance);
        view->setFilter(from, to);
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        return view;
    }

private slots:
    void init()
    {
        fx.start();
        WindowRow::registerForms(accountsWindows());
        testsupport::SeasonFixture::build();
    }
    void cleanup() { fx.finish(); }

    // D'Souza Bros, Suresh Broker's one party, owes the bill of 17-06-2024 (15300): nothing at
    // 31-05, all of it at 26-07. The agent's row comes first, from the agents' summary of the
    // whole book (15300 whatever the period), then every party, agent or not, at the period's end.
    void agentRowsAndTheirParties_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("balance");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("totals");
        QTest::newRow("before the agent's bill") << "31-05-2024" << 0
                                                 << Rows { { "1 +", "Suresh Broker", "15300", "0", "Agent Sales" },
                                                        { "2", "Jain Coal Co", "", "55000.00", "Sundry Creditors" },
                                                        { "3", "Ram Traders", "11000.00", "", "Sundry Debtors" },
                                                        { "4", "Sham & Co", "7800.00", "", "Sundry Debtors" } }
                                                 << QStringList { "", "", "34100.00", "55000.00", "0.00" };
        // 15300 twice: the agent's row and its party's add alike.
        QTest::newRow("after it") << "26-07-2024" << 0
                                  << Rows { { "1 +", "Suresh Broker", "15300", "0", "Agent Sales" },
                                         { "2", "Jain Coal Co", "", "55000.00", "Sundry Creditors" },
                                         { "3", "D'Souza Bros", "15300.00", "", "Sundry Debtors" },
                                         { "4", "Ram Traders", "11250.00", "", "Sundry Debtors" },
                                         { "5", "Sham & Co", "7800.00", "", "Sundry Debtors" } }
                                  << QStringList { "", "", "49650.00", "55000.00", "0.00" };
        QTest::newRow("debtors only") << "26-07-2024" << 1
                                      << Rows { { "1 +", "Suresh Broker", "15300", "0", "Agent Sales" },
                                             { "2", "D'Souza Bros", "15300.00", "", "Sundry Debtors" },
                                             { "3", "Ram Traders", "11250.00", "", "Sundry Debtors" },
                                             { "4", "Sham & Co", "7800.00", "", "Sundry Debtors" } }
                                      << QStringList { "", "", "49650.00", "0.00", "0.00" };
        QTest::newRow("creditors only") << "26-07-2024" << 2
                                        << Rows { { "1", "Jain Coal Co", "", "55000.00", "Sundry Creditors" } }
                                        << QStringList { "", "", "0.00", "55000.00", "0.00" };
    }
    void agentRowsAndTheirParties()
    {
        QFETCH(QString, to);
        QFETCH(int, balance);
        QFETCH(Rows, rows);
        QFETCH(QStringList, totals);
        ui::TestScript script;
        frmViewListOfDrAndCr* view = build(QStringLiteral("01-04-2024"), to, true, balance);
        QVERIFY(view);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(view->windowTitle(), QStringLiteral("List of Debtors and Creditors (Sale Agent Wise)"));
        QCOMPARE(listed(view->fGrid), rows);
        // Under the list a rule of ten "=" from the Debit column on, then the sums, no caption.
        const QString rule(10, QLatin1Char('='));
        QCOMPARE(gridRow(view->fGrid, view->fGrid->rows() - 2), (QStringList { "", "", rule, rule, rule }));
        QCOMPARE(gridRow(view->fGrid, view->fGrid->rows() - 1), totals);
        QVERIFY(view->strCity->isHidden());
    }

    // An agent's row opens the agent's parties.
    void agentRowOpensItsParties()
    {
        ui::TestScript script;
        frmViewListOfDrAndCr* view = build(QStringLiteral("01-04-2024"), QStringLiteral("26-07-2024"), true);
        QVERIFY(view);
        view->fGrid->setRow(1);
        view->fGrid->setFocus();
        QTest::keyClick(view->fGrid, Qt::Key_Return);
        QWidget* opened = ui::FormRegistry::find(QStringLiteral("frmViewAgentWisePartyDetails"));
        QVERIFY(opened);
        QCOMPARE(opened->windowTitle(), QStringLiteral("Party Detail of Suresh Broker"));
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // Debtors less creditors of the complete list is the net of the same ledgers in the trial
    // balance of the same period.
    void listAgreesWithTheTrialBalance_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("agentWise");
        QTest::newRow("season") << "01-04-2024"
                                << "31-05-2024" << false;
        QTest::newRow("to the extra charge") << "01-04-2024"
                                             << "26-07-2024" << false;
        QTest::newRow("june and july") << "01-06-2024"
                                       << "26-07-2024" << false;
        QTest::newRow("every party, to the extra charge") << "01-04-2024"
                                                          << "26-07-2024" << true;
    }
    void listAgreesWithTheTrialBalance()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, agentWise);
        ui::TestScript script;
        frmViewListOfDrAndCr* view = build(from, to, agentWise);
        QVERIFY(view);
        auto* tb
            = qobject_cast<frmAC_ViewTrialBalance*>(ui::FormRegistry::open(QStringLiteral("frmAC_ViewTrialBalance")));
        QVERIFY(tb);
        tb->resize(1100, 600);
        tb->show();
        tb->chkShowZeroBalances->setChecked(false);
        tb->datStartDate->setText(from);
        tb->datEndDate->setText(to);
        tb->cmdOK_Click();
        QHash<QString, double> net;
        FlexGrid* t = tb->fGrid;
        for (int r = t->fixedRows(); r < t->rows(); ++r)
            net.insert(t->textMatrix(r, frmAC_ViewTrialBalance::cLedger),
                t->textMatrix(r, frmAC_ViewTrialBalance::cDebit).toDouble()
                    - t->textMatrix(r, frmAC_ViewTrialBalance::cCredit).toDouble());
        double parties = 0;
        int count = 0;
        for (const QStringList& row : listed(view->fGrid)) {
            if (row.at(4) == drcrlist::AgentGroup)
                continue;
            QVERIFY2(net.contains(row.at(1)), qPrintable(row.at(1)));
            parties += net.value(row.at(1));
            ++count;
        }
        QVERIFY(count >= 3);
        FlexGrid* g = view->fGrid;
        double agents = 0;
        for (const QStringList& row : listed(g))
            if (row.at(4) == drcrlist::AgentGroup)
                agents += row.at(2).toDouble() - row.at(3).toDouble();
        const double listNet = g->textMatrix(g->rows() - 1, 2).toDouble() - g->textMatrix(g->rows() - 1, 3).toDouble();
        QVERIFY2(qAbs(listNet - agents - parties) < 0.005, qPrintable(QString::number(listNet - agents - parties)));
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // Two users build the list for different periods at once, each on its own connection: each
    // reads back its own balances, whatever the other wrote in between.
    void twoConnectionsKeepTheirOwnRows()
    {
        db::Connection& first = objADO->CmnConection();
        db::Connection second;
        second.open(first.dataSource());
        drcrlist::FillTrialPrintBalance(first, QDate(2024, 4, 1), QDate(2024, 5, 31));
        drcrlist::FillTrialPrintBalance(second, QDate(2024, 4, 1), QDate(2024, 7, 26));
        const drcrlist::Choice complete;
        auto ramTraders = [](const QList<drcrlist::Row>& rows) {
            for (const drcrlist::Row& r : rows)
                if (r.ledger == QLatin1String("Ram Traders"))
                    return r.debit;
            return QString();
        };
        QCOMPARE(ramTraders(drcrlist::ListRows(first, complete)), QStringLiteral("11000.00"));
        QCOMPARE(ramTraders(drcrlist::ListRows(second, complete)), QStringLiteral("11250.00"));
        // The first builds again for April (Ram Traders 12000 - 4000 + 11200 - 5000); the second's
        // rows stand.
        drcrlist::FillTrialPrintBalance(first, QDate(2024, 4, 1), QDate(2024, 4, 30));
        QCOMPARE(ramTraders(drcrlist::ListRows(second, complete)), QStringLiteral("11250.00"));
        QCOMPARE(ramTraders(drcrlist::ListRows(first, complete)), QStringLiteral("14200.00"));
        // Nothing of it is left in the company for others to read.
        QCOMPARE(
            first.scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE name = 'TrialPrintBalance'"))
                .toInt(),
            0);
    }

    // The progress bar at the end of the button row shows while a list is built, and only then.
    void progressShowsWhileBuilding_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("debtors and creditors") << "frmViewListOfDrAndCr";
        QTest::newRow("nil accounts") << "frmViewListofNilAccounts";
    }
    void progressShowsWhileBuilding()
    {
        QFETCH(QString, form);
        auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(form));
        QVERIFY(view);
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        auto* bar = view->findChild<QProgressBar*>(QStringLiteral("ProgBar"));
        QVERIFY(bar);
        QVERIFY(bar->isHidden());
        QVERIFY(bar->x() > view->chkAutoRefresh->x() || bar->y() > view->chkAutoRefresh->y());
        QList<bool> shownAtStep;
        QObject::connect(bar, &QProgressBar::valueChanged, bar, [&](int) { shownAtStep << bar->isVisible(); });
        ui::TestScript script;
        view->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        QVERIFY(view->fGrid->rows() > view->fGrid->fixedRows() + 2);
        QVERIFY(shownAtStep.size() >= 4);
        QVERIFY(!shownAtStep.contains(false));
        QVERIFY(bar->isHidden());
    }

    // "Go Mobile" shows its progress window while it writes, one step a row of the grid (the
    // three parties of the complete list, the rule and the sums), and unloads it before it says
    // the list is written.
    void mobileExportShowsItsProgress()
    {
        QTemporaryDir dir;
        ui::TestScript script;
        frmViewListOfDrAndCr* view = build(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"), false);
        QVERIFY(view);
        QCOMPARE(view->fGrid->rows(), 1 + 3 + 2);
        frmPBar* progress = frmPBar::instance();
        QStringList steps; // value/maximum label, while shown
        QObject::connect(progress->pBar, &QProgressBar::valueChanged, progress, [&](int value) {
            steps << QStringLiteral("%1/%2 %3%4")
                         .arg(value)
                         .arg(progress->pBar->maximum())
                         .arg(progress->lblProgress->text(),
                             progress->isVisible() ? QString() : QStringLiteral(" hidden"));
        });
        script.answerFile(dir.path());
        QTest::mouseClick(view->cmdMobile, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { "Exported Successfully." });
        QCOMPARE(steps,
            (QStringList {
                "1/6 Exporting...", "2/6 Exporting...", "3/6 Exporting...", "4/6 Exporting...", "5/6 Exporting..." }));
        QVERIFY(!frmPBar::isLoaded());
    }

    // Another user who may write the folder chosen puts a link to a file of the clerk's in the
    // place of the page: "Go Mobile" replaces the link by a page of its own, with the folder's
    // rule, and the clerk's file keeps its bytes and its rights.
    void mobilePageReplacesAPlantedLink_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("pageMode");
        QTest::newRow("private folder") << 0700 << 0600;
        QTest::newRow("shared folder") << 0770 << 0660;
    }
    void mobilePageReplacesAPlantedLink()
    {
        QFETCH(int, folderMode);
        QFETCH(int, pageMode);
        QTemporaryDir dir;
        QTemporaryDir clerksDir;
        QVERIFY(::chmod(QFile::encodeName(dir.path()).constData(), mode_t(folderMode)) == 0);
        const QString clerks = clerksDir.filePath(QStringLiteral("notes.txt"));
        const QByteArray notes("the clerk's own notes\n");
        {
            QFile f(clerks);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(notes), notes.size());
        }
        QVERIFY(::chmod(QFile::encodeName(clerks).constData(), 0640) == 0);
        const QString page = dir.filePath(QStringLiteral("ListOfDrCr.htm"));
        QVERIFY(QFile::link(clerks, page));
        ui::TestScript script;
        frmViewListOfDrAndCr* view = build(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"), false);
        QVERIFY(view);
        script.answerFile(dir.path());
        QTest::mouseClick(view->cmdMobile, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { "Exported Successfully." });

        QFile f(clerks);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), notes);
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(clerks).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        QVERIFY(::lstat(QFile::encodeName(page).constData(), &st) == 0);
        QVERIFY2(S_ISREG(st.st_mode), "the link was followed");
        QCOMPARE(int(st.st_mode & 0777), pageMode);
        QFile written(page);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().endsWith("</table>\r\n</div>\r\n"));
    }

    // The city box takes the cities of its list: a nick name typed gives that city's parties
    // without a sale agent (Ludhiana's Ram Traders, 8250 Dr at the year's end after the vehicles'
    // vouchers of September); a name the list lacks is refused by the box at once, which stays
    // empty for the complete list; a city a driver writes that the list lacks is refused by name
    // at OK and nothing is built.
    void cityWiseTakesListedCitiesOnly_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written"); // by a driver instead
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("title");
        QTest::addColumn<Rows>("rows");
        QTest::newRow("listed") << "LDH"
                                << "" << QStringList {} << "List of Debtors and Creditors, City: Ludhiana"
                                << Rows { { "1", "Ram Traders", "8250.00", "", "Sundry Debtors" } };
        QTest::newRow("not listed")
            << "Nowhere"
            << "" << QStringList { "\"Nowhere\" is not in the list. Type or choose one of its entries." }
            << "List of Debtors and Creditors (Complete)" << Rows {};
        QTest::newRow("written, not listed") << ""
                                             << "Nowhere" << QStringList { "City Name Nowhere not found." }
                                             << "List of Debtors and Creditors" << Rows {};
    }
    void cityWiseTakesListedCitiesOnly()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QStringList, shown);
        QFETCH(QString, title);
        QFETCH(Rows, rows);
        auto* view
            = qobject_cast<frmViewListOfDrAndCr*>(ui::FormRegistry::open(QStringLiteral("frmViewListOfDrAndCr")));
        QVERIFY(view);
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        ui::TestScript script;
        QTest::mouseClick(view->optCityWise, Qt::LeftButton, {}, QPoint(5, 5));
        if (!typed.isEmpty())
            testsupport::typeInto(view->strCity, typed);
        else
            view->setFilter(view->datStartDate->text(), view->datEndDate->text(), written);
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), shown);
        QCOMPARE(view->windowTitle(), title);
        QCOMPARE(view->frameFilter->isVisible(), !written.isEmpty());
        if (!rows.isEmpty())
            QCOMPARE(listed(view->fGrid), rows);
    }

    // With the filter closed the tick rebuilds at once; a party at nil then shows, empty on both
    // sides, in the list of the financial year.
    void nilTickRebuilds()
    {
        objADO->CmnConection().execute(
            QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, strDrCr, "
                "datDate) VALUES ('Kumar Bricks', 'Sundry Debtors', 0, 'Dr', ?)"),
            { QDate(2024, 4, 1) });
        ui::TestScript script;
        frmViewListOfDrAndCr* view = build(QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), false);
        QVERIFY(view);
        auto kumar = [view] {
            for (const QStringList& row : listed(view->fGrid))
                if (row.value(1) == QLatin1String("Kumar Bricks"))
                    return row.mid(2);
            return QStringList();
        };
        QCOMPARE(kumar(), QStringList());
        QTest::mouseClick(view->chkShowNilAccounts, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(view->chkShowNilAccounts->isChecked());
        QCOMPARE(kumar(), (QStringList { "", "", "Sundry Debtors" }));
        // With the filter up the tick waits for OK.
        view->cmdFilter_Click();
        QVERIFY(view->frameFilter->isVisible());
        QTest::mouseClick(view->chkShowNilAccounts, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!view->chkShowNilAccounts->isChecked());
        QCOMPARE(kumar(), (QStringList { "", "", "Sundry Debtors" }));
        QTest::mouseClick(view->cmdOK, Qt::LeftButton);
        QCOMPARE(kumar(), QStringList());
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
    }

    // The city-wise print over the base season: the party without a city first (Jain Coal Co),
    // then Jalandhar and Ludhiana, each with its net total; D'Souza Bros (a sale agent's party,
    // nil then) is never printed. The grid and its caption stay as they were.
    void cityWisePrint()
    {
        ui::TestScript script;
        auto* view
            = qobject_cast<frmViewListOfDrAndCr*>(ui::FormRegistry::open(QStringLiteral("frmViewListOfDrAndCr")));
        QVERIFY(view);
        view->resize(1100, 600);
        view->show();
        view->Form_Activate();
        view->setFilter(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"));
        const QString caption = view->windowTitle();
        QTest::mouseClick(view->cmdPrintAll, Qt::LeftButton);
        QVERIFY2(script.shownTexts().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
        rptListOfDrCrAllCities& rpt = rptListOfDrCrAllCities::shared();
        QVERIFY(rpt.previewWindow());
        const QRegularExpression line(QStringLiteral("^  (txtGH_strCity|txtDet_strLedgerName|txtDet_ClosingBalance|"
                                                     "funGF_Cbal) \\d+,\\d+ \"(.*)\"$"));
        QStringList printed;
        for (const QString& l : rpt.textListing().split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch m = line.match(l);
            if (m.hasMatch())
                printed << m.captured(2);
        }
        QCOMPARE(printed,
            (QStringList { "Jain Coal Co", "55000.00 Cr", "-55000.00", "Jalandhar", "Sham & Co", "7800.00 Dr",
                "7800.00", "Ludhiana", "Ram Traders", "11000.00 Dr", "11000.00" }));
        QVERIFY(rpt.label(QStringLiteral("lblReportTitle"))
                    ->caption()
                    .startsWith(QStringLiteral("List of Debtors and Creditors as on : ")));
        QCOMPARE(view->windowTitle(), caption);
        QCOMPARE(view->fGrid->rows(), view->fGrid->fixedRows());
        rptListOfDrCrAllCities::releaseShared();
    }

    // The list under the sale agents at 26-07-2024, as a clerk sees it.
    void screenshotOfTheList()
    {
        frmViewListOfDrAndCr* view = build(QStringLiteral("01-04-2024"), QStringLiteral("26-07-2024"), true);
        QVERIFY(view);
        view->resize(1200, 420);
        QApplication::processEvents();
        QList<testsupport::Shown> shown = testsupport::buttonsOf(view);
        shown << testsupport::Shown { QStringLiteral("chkShowNilAccounts"), QStringLiteral("Show &Nil Accounts") }
              << testsupport::Shown { QStringLiteral("fGrid[1,1]"), QStringLiteral("Suresh Broker") }
              << testsupport::Shown { QStringLiteral("fGrid[3,2]"), QStringLiteral("15300.00") }
              << testsupport::Shown { QStringLiteral("fGrid[7,3]"), QStringLiteral("55000.00") };
        QCOMPARE(testsupport::keepPicture(view, QStringLiteral("frmViewListOfDrAndCr.png"), shown), QString());
    }

    // The page for a phone: a party whose name holds markup comes out as text (a ledger's name
    // adds no markup or script to the page the phone opens), the folder is kept; a missing
    // folder is refused and forgotten, a cancel changes nothing.
    void mobilePage_data()
    {
        QTest::addColumn<QString>("folder"); // "ok": a real folder, "missing", "" cancelled
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("kept");
        QTest::newRow("written") << "ok" << QStringList { "Exported Successfully." } << "ok";
        QTest::newRow("missing folder") << "missing" << QStringList { "Invalid Folder" } << "";
        QTest::newRow("cancelled") << "" << QStringList {} << "before";
    }
    void mobilePage()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, boxes);
        QFETCH(QString, kept);
        const QString odd = QStringLiteral("A&B <Bricks> \"Co\"");
        objADO->CmnConection().execute(
            QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, strDrCr, "
                "datDate) VALUES (?, 'Sundry Debtors', 125.5, 'Dr', ?)"),
            { odd, QDate(2024, 4, 1) });
        QTemporaryDir dir;
        const QString before = dir.filePath(QStringLiteral("before/"));
        SaveOption(QStringLiteral("strMobileTargetFolder"), before);
        ui::TestScript script;
        frmViewListOfDrAndCr* view = build(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"), false);
        QVERIFY(view);
        const QString chosen = folder == QLatin1String("ok") ? dir.path()
            : folder == QLatin1String("missing")             ? dir.filePath(QStringLiteral("gone"))
                                                             : QString();
        script.answerFile(chosen);
        QTest::mouseClick(view->cmdMobile, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), boxes);
        QCOMPARE(script.dialogs().size(), 1);
        QCOMPARE(script.dialogs().first().name, before);
        const QString stored = GetOption(QStringLiteral("strMobileTargetFolder"), true);
        QCOMPARE(stored,
            kept == QLatin1String("ok")           ? dir.path() + QLatin1Char('/')
                : kept == QLatin1String("before") ? before
                                                  : QString());
        QFile page(dir.filePath(QStringLiteral("ListOfDrCr.htm")));
        QCOMPARE(page.exists(), folder == QLatin1String("ok"));
        if (!page.exists())
            return;
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray text = page.readAll();
        // The page line by line, CR LF after each: the heading lines, six lines a
        // grid row (the four parties, the odd one escaped and second by name, the separator and
        // the totals), the closing two; nothing else.
        QList<QByteArray> lines = text.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        for (QByteArray& line : lines) {
            QVERIFY(line.endsWith('\r'));
            line.chop(1);
        }
        const QByteArray today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")).toLatin1();
        const QList<QByteArray> head {
            R"(<meta http-equiv="Content-Language" content="en-us">)",
            R"(<div align="left">)",
            R"(<table border="1" cellpadding="0" cellspacing="0" style="border-collapse: collapse" bordercolor="#111111" width="819" height="30" id="AutoNumber1">)",
            "<tr>",
            R"(<td width="819" height="30" colspan="10">List of Debtors and Creditors as on )" + today + "</td>",
            "</tr>",
            "<tr>",
            R"(<td width="10%" height="30">)",
            R"(<p align="center"><b>Sr No</b></td>)",
            R"(<td width="70%" height="30">)",
            R"(<p align="center"><b>Party Name</b></td>)",
            R"(<td width="10%" height="30">)",
            R"(<p align="center"><b>Debit</b></td>)",
            R"(<td width="10%" height="30">)",
            R"(<p align="center"><b>Credit</b></td>)",
            "</tr>",
        };
        auto row = [](const QByteArray& no, const QByteArray& name, const QByteArray& dr, const QByteArray& cr) {
            return QList<QByteArray> { "<tr>", R"(<td width="10%" height="15">)" + no + "</td>",
                R"(<td width="70%" height="15"> <p align="left">)" + name + "</td>",
                R"(<td width="10%" height="15"> <p align="right">)" + dr + "</td>",
                R"(<td width="10%" height="15"> <p align="right">)" + cr + "</td>", "</tr>" };
        };
        QCOMPARE(lines.size(), head.size() + 6 * 6 + 2);
        QCOMPARE(lines.mid(0, head.size()), head);
        QCOMPARE(lines.mid(head.size(), 12),
            row("1", "Jain Coal Co", "", "55000.00") + row("2", "A&amp;B &lt;Bricks&gt; &quot;Co&quot;", "125.50", ""));
        const QByteArray rule(10, '=');
        QCOMPARE(lines.mid(lines.size() - 14),
            row("", "", rule, rule) + row("", "", "18925.50", "55000.00")
                + QList<QByteArray>({ "</table>", "</div>" }));
    }

    // The page is text in the Windows code page from its language line on, with no line before
    // it: "é" and "€" are its single bytes 0xE9 and 0x80, a letter the code page lacks ("ā")
    // comes out as "?".
    void mobilePageInTheCodePage()
    {
        objADO->CmnConection().execute(
            QStringLiteral(
                "INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, numOpeningBalance, strDrCr, "
                "datDate) VALUES (?, 'Sundry Debtors', 40, 'Dr', ?)"),
            { QStringLiteral("Caf\u00e9 \u20ac R\u0101j"), QDate(2024, 4, 1) });
        QTemporaryDir dir;
        ui::TestScript script;
        frmViewListOfDrAndCr* view = build(QStringLiteral("01-04-2024"), QStringLiteral("31-05-2024"), false);
        QVERIFY(view);
        script.answerFile(dir.path());
        QTest::mouseClick(view->cmdMobile, Qt::LeftButton);
        QCOMPARE(script.shownTexts(), QStringList { "Exported Successfully." });
        QFile page(dir.filePath(QStringLiteral("ListOfDrCr.htm")));
        QVERIFY(page.open(QIODevice::ReadOnly));
        const QByteArray text = page.readAll();
        QVERIFY(text.startsWith("<meta http-equiv=\"Content-Language\" content=\"en-us\">\r\n<div align=\"left\">\r\n"));
        QVERIFY2(text.contains("<td width=\"70%\" height=\"15\"> <p align=\"left\">Caf\xE9 \x80 R?j</td>\r\n"),
            text.mid(text.indexOf("Caf"), 20).toHex(' ').constData());
    }
};

TEJORA_TEST(tst_DebtorsList)
#include "tst_DebtorsList.moc"
