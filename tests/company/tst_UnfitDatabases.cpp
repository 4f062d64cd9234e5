// The configuration and local settings databases at the start: a file that holds none of the
// program's databases where one should be (an empty file, another program's database) or a link
// to a file elsewhere is refused as a damaged one, before anything is written to it. The start
// and the login would otherwise fill it with a new, empty database, and a missing Config.mdb is
// not made anew at the login either.
#include "app/FirstStart.h"
#include "app/Startup.h"
#include "app/frmLogin.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Key = QStringLiteral("kiln key 1234");

}

class tst_UnfitDatabases : public QObject {
    Q_OBJECT

private slots:
    void cleanup()
    {
        ClearProgramEndRequest();
        ResetSession();
        strApplicationPath.clear();
    }

    void refusedUnwritten_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("unfit");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("found");
        for (const QString& file : { QStringLiteral("Config.mdb"), QStringLiteral("LData.mdb") }) {
            const QString what = file == QLatin1String("LData.mdb") ? QStringLiteral("The local settings database ")
                                                                    : QStringLiteral("The configuration database ");
            QTest::newRow(qPrintable(file + QStringLiteral(", an empty file")))
                << file << "empty" << what << "the file is empty";
            QTest::newRow(qPrintable(file + QStringLiteral(", another program's database")))
                << file << "foreign" << what << "it holds no database of Tejora";
            QTest::newRow(qPrintable(file + QStringLiteral(", a link to a file elsewhere")))
                << file << "link" << what << "it is a link to another file";
        }
    }
    void refusedUnwritten()
    {
        QFETCH(QString, file);
        QFETCH(QString, unfit);
        QFETCH(QString, what);
        QFETCH(QString, found);
        testsupport::TempProgramFolder home;
        QTemporaryDir shared;
        const QString folder = shared.path() + QLatin1Char('/');
        FirstStart::install(folder, Key);
        {
            db::Connection config;
            config.open(folder + QStringLiteral("Config.mdb"), Key);
            config.execute(
                QStringLiteral("INSERT INTO Users (strUserName, strPassword, chkAdmin) VALUES ('Owner', 'x', -1)"));
        }
        const QString path = file == QLatin1String("LData.mdb") ? Startup::localDatabasePath() : folder + file;
        QTemporaryDir elsewhere;
        QString holder = path; // the file whose bytes must stay as they are
        QVERIFY(QFile::remove(path));
        if (unfit == QLatin1String("empty")) {
            QFile empty(path);
            QVERIFY(empty.open(QIODevice::WriteOnly));
        } else {
            if (unfit == QLatin1String("link")) {
                holder = elsewhere.filePath(QStringLiteral("notes.db"));
                QVERIFY(QFile::link(holder, path));
            }
            // Another program's database under the same key, so that the key opens it.
            db::Connection other;
            other.create(holder, Key);
            other.execute(QStringLiteral("CREATE TABLE Notes (strText TEXT)"));
            other.execute(QStringLiteral("INSERT INTO Notes VALUES ('the clerk''s own notes')"));
        }
        QFile f(holder);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray before = f.readAll();
        f.close();

        // The start as the program makes it: the key, then the login window.
        ui::TestScript script;
        bool started = Startup::prepare();
        if (started) {
            auto* login = ui::FormRegistry::instance<frmLogin>();
            started = login->Form_Load() && login->strUserName->text() == QStringLiteral("Owner");
            ui::FormRegistry::unload(login);
        }
        QVERIFY(!started);
        QCOMPARE(script.shown().size(), 1);
        const QString said = script.shown().first().text;
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QVERIFY2(said.startsWith(what + QDir::toNativeSeparators(path) + QStringLiteral(" is damaged (") + found
                     + QStringLiteral("). Nothing was written to it.")),
            qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Restore it from")), qPrintable(said));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), before);
        QVERIFY(!QFile::exists(holder + QStringLiteral("-journal")));
        QCOMPARE(QFileInfo(path).isSymLink(), unfit == QLatin1String("link"));
    }

    // A configuration database of an older installation holds its users and nothing else: it is
    // the program's own, so the login lists them and makes its Defs table, without a word.
    void olderConfigurationGetsItsDefs()
    {
        testsupport::TempProgramFolder home;
        QTemporaryDir shared;
        const QString folder = shared.path() + QLatin1Char('/');
        FirstStart::install(folder, Key);
        const QString path = folder + QStringLiteral("Config.mdb");
        QVERIFY(QFile::remove(path));
        {
            db::Connection older;
            older.create(path, Key);
            older.execute(QStringLiteral(
                "CREATE TABLE Users (strUserName TEXT(50) PRIMARY KEY, strPassword TEXT, chkAdmin INTEGER, "
                "chkMakeEntries INTEGER, chkModifyEntries INTEGER, chkDeleteEntries INTEGER, chkViewReports INTEGER, "
                "chkAddModiDelMasters INTEGER)"));
            older.execute(QStringLiteral("INSERT INTO Users VALUES ('Owner', 'kiln', -1, -1, -1, -1, -1, -1)"));
            older.execute(QStringLiteral("INSERT INTO Users VALUES ('Clerk', 'brick', 0, -1, 0, 0, -1, 0)"));
        }

        ui::TestScript script;
        QVERIFY(Startup::prepare());
        auto* login = ui::FormRegistry::instance<frmLogin>();
        QVERIFY(login->Form_Load());
        QStringList listed;
        for (int r = 0; r < login->strUserName->rows(); ++r)
            listed << login->strUserName->textMatrix(r, 0);
        QVERIFY(!ProgramEndRequested());
        ui::FormRegistry::unload(login);
        QCOMPARE(listed, (QStringList { "Clerk", "Owner" }));
        QCOMPARE(script.shownTexts(), QStringList());
        QCOMPARE(script.inputs().size(), 0);

        db::Connection config;
        config.open(path, Key);
        QStringList columns;
        for (const auto& column : config.rows(QStringLiteral("PRAGMA table_info(Defs)")))
            columns << column.at(1).toString();
        QCOMPARE(columns, (QStringList { "strOptionName", "strValue" }));
        QCOMPARE(config.scalar(QStringLiteral("SELECT count(*) FROM Users")).toInt(), 2);
    }
};

TEJORA_TEST(tst_UnfitDatabases)
#include "tst_UnfitDatabases.moc"
