// The program folder and the installation settings file with the database password.

#include "core/InstallationSettings.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <sys/stat.h>

namespace {

int modeOf(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

// Sets or clears an environment variable for a scope.
class EnvOverride {
public:
    EnvOverride(const char* name, const QByteArray* value)
        : m_name(name)
        , m_had(qEnvironmentVariableIsSet(name))
        , m_previous(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~EnvOverride()
    {
        if (m_had)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    bool m_had;
    QByteArray m_previous;
};

}

class tst_InstallationSettings : public QObject {
    Q_OBJECT

private slots:
    void programFolder()
    {
        {
            testsupport::TempProgramFolder home;
            QCOMPARE(InstallationSettings::programFolder(), home.path());
            QCOMPARE(InstallationSettings::settingsFilePath(), home.path() + QStringLiteral("/tejora.ini"));
        }
        EnvOverride noHome("TEJORA_HOME", nullptr);
        QCOMPARE(InstallationSettings::programFolder(), QDir::homePath() + QStringLiteral("/.local/share/Tejora"));
    }

    void passwordFileIsPrivate()
    {
        testsupport::TempProgramFolder home;
        EnvOverride noVariable("TEJORA_DB_PASSWORD", nullptr);
        QCOMPARE(InstallationSettings::databasePassword(), QString());
        QVERIFY(!QFile::exists(InstallationSettings::settingsFilePath())); // reading creates nothing

        QVERIFY(InstallationSettings::setDatabasePassword(QStringLiteral("k=1;#\"x y\\z")));
        QCOMPARE(modeOf(InstallationSettings::settingsFilePath()), 0600);
        QCOMPARE(InstallationSettings::databasePassword(), QStringLiteral("k=1;#\"x y\\z"));

        // Rewriting keeps the file private.
        QVERIFY(InstallationSettings::setValue(QStringLiteral("Sms/Key"), QStringLiteral("abc")));
        QCOMPARE(modeOf(InstallationSettings::settingsFilePath()), 0600);
        QCOMPARE(InstallationSettings::value(QStringLiteral("Sms/Key")), QStringLiteral("abc"));
        QCOMPARE(InstallationSettings::databasePassword(), QStringLiteral("k=1;#\"x y\\z"));
    }

    // A key changed twice in a moment, to one of the same length, reads back as changed.
    void quickRewritesReadBack()
    {
        testsupport::TempProgramFolder home;
        EnvOverride noVariable("TEJORA_DB_PASSWORD", nullptr);
        for (const QString& key : { QStringLiteral("key one"), QStringLiteral("key two"), QStringLiteral("key six") }) {
            QVERIFY(InstallationSettings::setDatabasePassword(key));
            QCOMPARE(InstallationSettings::databasePassword(), key);
        }
    }

    void programFolderIsCreatedOnFirstWrite()
    {
        testsupport::TempProgramFolder parent;
        const QString nested = parent.path() + QStringLiteral("/deeper/Tejora");
        const QByteArray nestedName = QFile::encodeName(nested);
        EnvOverride home("TEJORA_HOME", &nestedName);
        QVERIFY(InstallationSettings::setDatabasePassword(QStringLiteral("pw")));
        QCOMPARE(modeOf(nested + QStringLiteral("/tejora.ini")), 0600);
    }

    void widerFileIsNarrowedWhenRead()
    {
        testsupport::TempProgramFolder home;
        EnvOverride noVariable("TEJORA_DB_PASSWORD", nullptr);
        QFile file(InstallationSettings::settingsFilePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Database]\nPassword=copied\n");
        file.close();
        QVERIFY(::chmod(QFile::encodeName(file.fileName()).constData(), 0644) == 0);
        QCOMPARE(InstallationSettings::databasePassword(), QStringLiteral("copied"));
        QCOMPARE(modeOf(file.fileName()), 0600);
    }

    void environmentOverridesTheFile_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::newRow("other password") << QByteArray("from-env");
        QTest::newRow("empty: unencrypted") << QByteArray();
    }
    void environmentOverridesTheFile()
    {
        QFETCH(QByteArray, variable);
        testsupport::TempProgramFolder home;
        QVERIFY(InstallationSettings::setDatabasePassword(QStringLiteral("from-file")));
        EnvOverride env("TEJORA_DB_PASSWORD", &variable);
        QCOMPARE(InstallationSettings::databasePassword(), QString::fromUtf8(variable));
    }
};

TEJORA_TEST(tst_InstallationSettings)
#include "tst_InstallationSettings.moc"
