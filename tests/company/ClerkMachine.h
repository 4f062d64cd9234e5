#pragma once
// Two machines on one data folder, for the tests that start a clerk's program (child/clerk_child)
// beside their own: each machine's program folder, and the shared data folder with the company
// 1000 (Shree Bricks) in its year 2026-2027, the users Owner and Clerk and the party Ram Traders.
// Also the company 1000 alone, and this machine's steps on it: the company opened in the main
// window, a restore and a change of the key from their windows, and all of it let go again.

#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/FirstStart.h"
#include "app/frmBackupAndRestore.h"
#include "app/frmDatabaseKey.h"
#include "app/mdiMain.h"
#include "core/DatesTable.h"
#include "core/InstallationSettings.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestUser.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

// The clerk's program on the other machine (tests/company/child/clerk_child.cpp).
class Clerk {
public:
    QProcess process;
    QStringList lines; // everything it said, a line each
    int looked = 0; // lines a wait has passed over

    // program: where clerk_child is built, seen from the test program's folder.
    bool start(const QString& home, const QProcessEnvironment& extra = {},
        const QString& program = QStringLiteral("clerk_child"))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(extra);
        env.insert(QString::fromLatin1(InstallationSettings::HomeVariable), home);
        env.remove(QString::fromLatin1(InstallationSettings::DatabasePasswordVariable));
        process.setProcessEnvironment(env);
        process.start(testsupport::besideProgram(program), { QStringLiteral("Clerk"), QStringLiteral("1000") });
        return waitFor(QStringLiteral("ready "));
    }

    // True once a line beginning with prefix comes after those looked at; they are looked at then.
    bool waitFor(const QString& prefix)
    {
        for (;;) {
            while (looked < lines.size())
                if (lines.at(looked++).startsWith(prefix))
                    return true;
            if (process.state() == QProcess::NotRunning || !process.waitForReadyRead(60000))
                return false;
            m_partial += QString::fromLocal8Bit(process.readAllStandardOutput());
            const qsizetype end = m_partial.lastIndexOf(QLatin1Char('\n'));
            if (end >= 0) {
                lines += m_partial.left(end).split(QLatin1Char('\n'));
                m_partial.remove(0, end + 1);
            }
        }
    }

    void begin(const QString& command) { process.write((command + QLatin1Char('\n')).toUtf8()); }

    // The command run to its end: the boxes it showed meanwhile ("title|text").
    QStringList run(const QString& command)
    {
        const int from = int(lines.size());
        begin(command);
        return finish(command, from);
    }

    // The boxes since line from, once the command begun has ended (or {"<no end>"}).
    QStringList finish(const QString& command, int from)
    {
        if (!waitFor(QStringLiteral("done ") + command))
            return { QStringLiteral("<no end: %1>").arg(lines.join(QLatin1Char('\n'))) };
        QStringList boxes;
        for (int i = from; i < looked; ++i)
            if (lines.at(i).startsWith(QLatin1String("box: ")))
                boxes << lines.at(i).mid(5);
        return boxes;
    }

    ~Clerk()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.write("quit\n");
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished(10000);
        }
    }

private:
    QString m_partial;
};

// The company 1000 (Shree Bricks) added to the installation on the data folder `data` (no
// trailing separator), its files under `key`: its year 2026-2027 current with the days of the
// year, its working date 16-12-2026.
inline void addCompany1000(const QString& data, const QString& key)
{
    const QString company = data + QStringLiteral("/1000.CMP/Data.mdb");
    CompanyRecord record;
    record.numCompNo = 1000;
    record.strCompName = QStringLiteral("Shree Bricks");
    CompanyIndex(data + QLatin1Char('/')).append(record);
    QVERIFY(QDir().mkpath(data + QStringLiteral("/1000.CMP")));
    QVERIFY(QFile::copy(data + QStringLiteral("/Data.mdb"), company));
    db::Connection c;
    c.open(company, key);
    c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear (datStartDate, datEndDate, CurrentYear) VALUES "
                             "('2026-04-01', '2027-03-31', 1)"));
    c.beginTrans();
    RefillDatesTable(c, QDate(2026, 4, 1), QDate(2027, 3, 31));
    c.commitTrans();
    c.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES ('datDefDate', '16/12/2026')"));
}

// The installation on both machines under a new temporary folder top: the data folder top/Data,
// the clerk's program folder top/clerk, this machine's a temporary program folder of its own.
inline void installTwoMachines(std::unique_ptr<QTemporaryDir>& top,
    std::unique_ptr<testsupport::TempProgramFolder>& home, QString& data, QString& clerkHome, const QString& key)
{
    top = std::make_unique<QTemporaryDir>();
    data = top->path() + QStringLiteral("/Data");
    QVERIFY(QDir().mkpath(data));
    clerkHome = top->path() + QStringLiteral("/clerk");
    QVERIFY(QDir().mkpath(clerkHome));
    home = std::make_unique<testsupport::TempProgramFolder>();
    const QByteArray own = qgetenv(InstallationSettings::HomeVariable);
    qputenv(InstallationSettings::HomeVariable, QFile::encodeName(clerkHome));
    FirstStart::install(data + QLatin1Char('/'), key);
    qputenv(InstallationSettings::HomeVariable, own);
    FirstStart::install(data + QLatin1Char('/'), key);

    const QString company = data + QStringLiteral("/1000.CMP/Data.mdb");
    db::Connection config;
    config.open(data + QStringLiteral("/Config.mdb"), key);
    config.execute(QStringLiteral("INSERT INTO Users (strUserName, chkAdmin, chkMakeEntries, chkModifyEntries, "
                                  "chkDeleteEntries, chkViewReports, chkAddModiDelMasters) VALUES "
                                  "('Owner', -1, -1, -1, -1, -1, -1), ('Clerk', 0, -1, -1, -1, -1, -1)"));
    addCompany1000(data, key);
    db::Connection c;
    c.open(company, key);
    c.execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                             "numOpeningBalance, strDrCr, datDate) VALUES ('Ram Traders', 'RT', 'Sundry Debtors', "
                             "0, 'Dr', '2026-04-01')"));
}

// The company 1000 opened on this machine in the main window as the company window opens it,
// once the start has run: the owner logged in with every right.
inline void openCompanyHere(const QString& data, const QString& key, QPointer<mdiMain>& main)
{
    strApplicationPath = data + QLatin1Char('/');
    ResetSession(SessionScope::Company);
    objADO->DBPath = data + QStringLiteral("/1000.CMP/");
    objADO->DBName = QStringLiteral("Data.mdb");
    objADO->DbPassword = key;
    CurrentCompany = CompanyIndex(data + QLatin1Char('/')).records().value(0);
    testsupport::logInWithEveryRight();
    main = ui::FormRegistry::instance<mdiMain>();
    QVERIFY(testsupport::showMainWindow(*main));
    QVERIFY(main->OpenNeccessaryAccounts());
}

// This machine's main window gone (its closing asks nothing) and its session let go.
inline void closeHere(QPointer<mdiMain>& main)
{
    if (main) {
        testsupport::closeOpenedWindows(main, true);
        blnCloseWithoutAsking = true;
        delete main.data();
    }
    testsupport::settle();
    frmBackupAndRestore::setToday(QDate());
    rstCurrentUser.reset();
    ResetSession();
}

// The Backup & Restore window opened by its command, Restore chosen from the dated folder, OK
// pressed, the window closed: what it said last.
inline QString restoreByWindow(ui::TestScript& script, const QString& dated)
{
    QTimer clerkAtTheWindow;
    QObject::connect(&clerkAtTheWindow, &QTimer::timeout, &clerkAtTheWindow, [&] {
        auto* w = qobject_cast<frmBackupAndRestore*>(QApplication::activeModalWidget());
        if (!w)
            return;
        clerkAtTheWindow.stop();
        w->lstActions->setCurrentIndex(1);
        w->txtSaveIn->setText(dated);
        QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        if (QApplication::activeModalWidget() == w)
            QTest::mouseClick(w->cmdClose, Qt::LeftButton);
    });
    clerkAtTheWindow.start(20);
    if (CommandRegistry::instance().run(QStringLiteral("mnuBackupAndRestore")) != CommandRegistry::Result::Ran)
        return QStringLiteral("<no window>");
    testsupport::settle();
    return script.shownTexts().value(script.shownTexts().size() - 1);
}

// The Database Key window opened by its command, a new key typed twice, OK pressed and its
// question answered Yes: what it said last.
inline QString changeKeyByWindow(ui::TestScript& script)
{
    if (CommandRegistry::instance().run(QStringLiteral("mnuDatabaseKey")) != CommandRegistry::Result::Ran)
        return QStringLiteral("<no window>");
    testsupport::settle();
    frmDatabaseKey* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* k = qobject_cast<frmDatabaseKey*>(w); k && k->isVisible())
            window = k;
    if (!window)
        return QStringLiteral("<no window>");
    window->txtNewKey->setText(QStringLiteral("a new key 9876"));
    window->txtConfirmKey->setText(QStringLiteral("a new key 9876"));
    script.answer(vbYes);
    QTest::mouseClick(window->cmdOK, Qt::LeftButton);
    testsupport::settle();
    if (window->isVisible())
        window->close();
    testsupport::settle();
    return script.shownTexts().value(script.shownTexts().size() - 1);
}
