// Switching the program to an archived year and back, with a stand-in for the main window.

#include "YearTestBase.h"
#include "app/frmSelectYear.h"
#include "platform/db/Connection.h"
#include "platform/ui/TestScript.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Tests frmSelectYear without a main window: FakeHost answers the calls the dialog makes to its
// host and writes what it is told into a HostRecord that the test reads. An archive is a folder
// beside the company database with its own Data.mdb. Choosing one moves objADO->DBPath, has the
// host reload the year and marks the host with a colour and a caption. The menu function either
// returns a dialog or, with an archive open, switches back and returns null. The record has to
// outlive the host, which holds a bare pointer to it.
struct HostRecord {
    QColor colour = QColor(0x80, 0x80, 0x80);
    bool picture = true;
    QString caption = frmSelectYear::ViewCaption;
    QStringList openedFiles; // the database each reload read its year from
};

class FakeHost : public frmSelectYear::Host {
public:
    explicit FakeHost(HostRecord* record)
        : r(record)
    {
    }
    QWidget* window() const override { return nullptr; }
    // The part of the company opening that matters here: the connection and the year's dates.
    bool OpenNeccessaryAccounts() override
    {
        // The connection comes first, because the year's dates are read through it into the
        // globals.
        objADO->OpenConnection();
        objADO->Initialize_fYearVars();
        // Noted after both steps have succeeded, so a reload that throws leaves no entry.
        r->openedFiles.append(objADO->DB_Path_Name());
        return true;
    }
    QColor backColor() const override { return r->colour; }
    void setBackColor(const QColor& colour) override { r->colour = colour; }
    // Goes one way: the host has no call that brings the picture back, so the flag stays false
    // after the current year is resumed.
    void clearPicture() override { r->picture = false; }
    QString menuCaption() const override { return r->caption; }
    void setMenuCaption(const QString& caption) override { r->caption = caption; }

private:
    HostRecord* r;
};

}

class tst_SelectYear : public QObject {
    Q_OBJECT
    YearTestState state;
    // init() assigns a fresh record to this same object, so the address handed to FakeHost stays
    // valid for the whole test.
    HostRecord host;
    QPointer<frmSelectYear> dlg;
    std::unique_ptr<ui::TestScript> noModalBoxes; // a box no test expects is recorded, never shown

    QString companyFolder() const { return state.company->folder(); }

    // Builds just the financial-year table, which is all that FakeHost's reload reads. The end
    // date is one year on less a day: 1 April 2022 gives 31 March 2023. With current false, the
    // database is readable but has no year marked as current.
    void makeArchive(const QString& name, const QDate& start, bool current = true)
    {
        QVERIFY(QDir(companyFolder()).mkdir(name));
        db::Connection c;
        c.create(companyFolder() + name + QStringLiteral("/Data.mdb"));
        c.executeScript(QStringLiteral(
            "CREATE TABLE Ac_FinancialYear (datStartDate DATE, datEndDate DATE, CurrentYear INTEGER DEFAULT 0);"));
        c.execute(QStringLiteral("INSERT INTO Ac_FinancialYear VALUES (?, ?, ?)"),
            { start.toString(Qt::ISODate), start.addYears(1).addDays(-1).toString(Qt::ISODate), current ? 1 : 0 });
        c.close();
    }

    void writeFile(const QString& relative, const QByteArray& bytes)
    {
        QFile f(companyFolder() + relative);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file is flushed and closed when f goes out of scope, before the dialog looks at it.
        f.write(bytes);
    }

    // The current year open, as the company opening leaves it.
    void openCurrentYear()
    {
        state.company->addFinancialYear(QDate(2024, 4, 1), QDate(2025, 3, 31));
        // Same order as in FakeHost: the year's row has to exist and the connection be open before
        // the dates are read.
        objADO->OpenConnection();
        objADO->Initialize_fYearVars();
    }

    frmSelectYear* openDialog()
    {
        // Null when the call resumed the current year instead of opening a dialog, hence the check
        // before show().
        dlg = frmSelectYear::mnuVewPreviousYears_Click();
        if (dlg)
            dlg->show();
        return dlg;
    }

    void select(const QString& entry)
    {
        QList<QListWidgetItem*> found = dlg->listPrevYears->findItems(entry, Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QRect r = dlg->listPrevYears->visualItemRect(found.first());
        // Clicks the viewport, because visualItemRect() gives viewport coordinates and the
        // viewport receives the mouse events. The entry is chosen as a user would choose it, not
        // set by code.
        QTest::mouseClick(dlg->listPrevYears->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(dlg->listPrevYears->currentItem(), found.first());
    }

    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < dlg->listPrevYears->count(); ++i)
            names.append(dlg->listPrevYears->item(i)->text());
        return names;
    }

private slots:
    void init()
    {
        // Comes before the rest of the set-up, so that a box raised there is recorded as well.
        noModalBoxes = std::make_unique<ui::TestScript>();
        state.start();
        host = HostRecord();
        frmSelectYear::setHost(std::make_unique<FakeHost>(&host));
    }
    void cleanup()
    {
        noModalBoxes.reset();
        // The dialog is often gone already, and the QPointer is then null.
        if (dlg)
            ui::FormRegistry::unload(dlg);
        // Delivers pending deleteLater() calls now, so a dialog waiting for deletion is destroyed
        // while the host and the test state still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Takes the host away before the next init() resets the record it points to.
        frmSelectYear::setHost(nullptr);
        state.finish();
    }

    void noArchivedYear()
    {
        openCurrentYear();
        // A folder that must not be offered as a year.
        QVERIFY(QDir(companyFolder()).mkdir(QStringLiteral("Backup")));
        ui::TestScript script;
        openDialog();
        QCOMPARE(script.shownTexts(), QStringList { "No Previous Session detected" });
        QCOMPARE(script.shown().first().title, QStringLiteral("Information"));
        // The dialog stays open with an empty list after the message. OK then has nothing
        // selected, reports that and leaves the dialog open too.
        QCOMPARE(dlg->listPrevYears->count(), 0);
        QVERIFY(dlg->isVisible());

        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        QCOMPARE(script.shownTexts().last(), QStringLiteral("No Period Selected."));
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
        QVERIFY(dlg->isVisible());
    }

    void switchesToTheArchiveAndBack()
    {
        openCurrentYear();
        // Made with the later year first, so the order expected below comes from the list and not
        // from the order of creation.
        makeArchive(QStringLiteral("2023-2024"), QDate(2023, 4, 1));
        makeArchive(QStringLiteral("2022-2023"), QDate(2022, 4, 1));
        ui::TestScript script;
        openDialog();
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Select Period"));
        QCOMPARE(listed(), QStringList({ "2022-2023", "2023-2024" }));

        select(QStringLiteral("2022-2023"));
        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        QVERIFY(script.shown().isEmpty());
        // After a switch the dialog may be hidden or already deleted, and both count as closed.
        QVERIFY(!dlg || !dlg->isVisible());
        const QString archive = companyFolder() + QStringLiteral("2022-2023/");
        QCOMPARE(objADO->DBPath, archive);
        // One entry proves that the year was reloaded once, and from the archive's file.
        QCOMPARE(host.openedFiles, QStringList { archive + QStringLiteral("Data.mdb") });
        QCOMPARE(datFinYearStart, QDate(2022, 4, 1));
        QCOMPARE(datFinYearEnd, QDate(2023, 3, 31));
        QCOMPARE(host.colour, QColor(255, 255, 0));
        QVERIFY(!host.picture);
        QCOMPARE(host.caption, QStringLiteral("Resume Current Year"));
        // The process's current folder moves with the year. Comparing QDir objects leaves the
        // trailing slash out of it.
        QCOMPARE(QDir(QDir::currentPath()), QDir(archive));

        // The menu item now returns to the current year; no dialog opens.
        QVERIFY(!frmSelectYear::mnuVewPreviousYears_Click());
        QCOMPARE(objADO->DBPath, companyFolder());
        QCOMPARE(host.colour, QColor(0x80, 0x80, 0x80));
        // Resuming restores colour and caption but not the picture.
        QVERIFY(!host.picture);
        QCOMPARE(host.caption, QStringLiteral("View Previous Years"));
        QCOMPARE(host.openedFiles.last(), state.company->filePath());
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
        QVERIFY(!ProgramEndRequested());
    }

    void doubleClickSwitchesAtOnce()
    {
        openCurrentYear();
        makeArchive(QStringLiteral("2023-2024"), QDate(2023, 4, 1));
        openDialog();
        QListWidgetItem* item = dlg->listPrevYears->item(0);
        const QRect r = dlg->listPrevYears->visualItemRect(item);
        // The single click selects the entry, and the double click then does the work of OK, which
        // is not pressed here.
        QTest::mouseClick(dlg->listPrevYears->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(dlg->listPrevYears->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(objADO->DBPath, companyFolder() + QStringLiteral("2023-2024/"));
        QCOMPARE(datFinYearStart, QDate(2023, 4, 1));
        QCOMPARE(host.caption, QStringLiteral("Resume Current Year"));
    }

    // Entries that are no usable archive are refused while the current year is still open.
    void refusesWhatIsNoArchive_data()
    {
        QTest::addColumn<QString>("entry");
        // A plain file gets into the list as well, so what an entry really is has to be checked
        // when it is chosen.
        QTest::newRow("a file") << "2x-notes.txt";
        QTest::newRow("a folder without Data.mdb") << "2021-2022";
        // The file is there but cannot be read as a database, so finding Data.mdb is not enough to
        // accept a folder.
        QTest::newRow("a damaged Data.mdb") << "2020-2021";
        // A readable database whose one year has CurrentYear 0.
        QTest::newRow("no current year in it") << "2019-2020";
    }
    void refusesWhatIsNoArchive()
    {
        QFETCH(QString, entry);
        openCurrentYear();
        writeFile(QStringLiteral("2x-notes.txt"), "notes");
        QVERIFY(QDir(companyFolder()).mkdir(QStringLiteral("2021-2022")));
        QVERIFY(QDir(companyFolder()).mkdir(QStringLiteral("2020-2021")));
        writeFile(QStringLiteral("2020-2021/Data.mdb"), "this is no database");
        makeArchive(QStringLiteral("2019-2020"), QDate(2019, 4, 1), false);

        ui::TestScript script;
        openDialog();
        QCOMPARE(listed(), QStringList({ "2019-2020", "2020-2021", "2021-2022", "2x-notes.txt" }));
        select(entry);
        QTest::mouseClick(dlg->cmdOK, Qt::LeftButton);
        // One box that names the entry, and the dialog stays open for another choice.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY(script.shown().first().text.contains(entry));
        QVERIFY(dlg->isVisible());
        QCOMPARE(objADO->DBPath, companyFolder());
        QVERIFY(objADO->CmnConection().isOpen());
        // The refusal comes before any reload: the host was not asked to open anything, and path,
        // connection, caption and dates are still those of the current year.
        QVERIFY(host.openedFiles.isEmpty());
        QCOMPARE(host.caption, QStringLiteral("View Previous Years"));
        QCOMPARE(datFinYearStart, QDate(2024, 4, 1));
    }

    void cancelOnlyMovesTheCurrentFolder()
    {
        openCurrentYear();
        makeArchive(QStringLiteral("2023-2024"), QDate(2023, 4, 1));
        // Moves the current folder elsewhere first, so that its return to the company folder can
        // be seen.
        QDir::setCurrent(QDir::tempPath());
        openDialog();
        select(QStringLiteral("2023-2024"));
        QTest::mouseClick(dlg->cmdCancel, Qt::LeftButton);
        QVERIFY(!dlg || !dlg->isVisible());
        QCOMPARE(QDir(QDir::currentPath()), QDir(companyFolder()));
        // An entry was selected, yet Cancel leaves the database path, the connection and the host
        // as they were.
        QCOMPARE(objADO->DBPath, companyFolder());
        QVERIFY(objADO->CmnConection().isOpen());
        QVERIFY(host.openedFiles.isEmpty());
        QCOMPARE(host.caption, QStringLiteral("View Previous Years"));
    }
};

TEJORA_TEST(tst_SelectYear)
#include "tst_SelectYear.moc"
