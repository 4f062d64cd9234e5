// The program folder and the installation settings file with the database password.

#include "core/InstallationSettings.h"
#include "tests/support/Fixtures.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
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

    // A test run writes its text pages and settings into a folder of its own, never into the
    // user's program folder that every other run on the machine writes at the same time.
    void aTestRunHasAProgramFolderOfItsOwn()
    {
        const QString folder = InstallationSettings::programFolder();
        QVERIFY2(folder != QDir::homePath() + QStringLiteral("/.local/share/Tejora"), qPrintable(folder));
        QVERIFY2(QFileInfo(folder).isDir(), qPrintable(folder));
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

    // Each line of the file is read on its own: a stray quote, a line ending in a backslash or any
    // other line that does not read cleanly hides no other line, and the next write keeps every
    // line of the file as it stood, the key included, changing only the value written.
    void strayLinesHideNoKey_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("a stray quote, a backslash and a lone %U before")
            << QByteArray("[Other]\nk=\"unterminated\nb=\\\nc=%U\n[Database]\nPassword=secret\n");
        QTest::newRow("an open quote before") << QByteArray("[Other]\nk=\"open\n[Database]\nPassword=secret\n");
        QTest::newRow("a backslash at a line's end before")
            << QByteArray("[Other]\nb=\\\n[Database]\nPassword=secret\n");
        QTest::newRow("a line of no key") << QByteArray("[Other]\njunk\n[Database]\nPassword=secret\n");
        QTest::newRow("a section never closed") << QByteArray("[Other\nx=1\n[Database]\nPassword=secret\n");
        QTest::newRow("bytes of no text") << QByteArray("[Other]\nv=\xff\xfe\n[Database]\nPassword=secret\n");
        QTest::newRow("a value of a type unknown")
            << QByteArray("[Other]\nr=@Rect(1 2 3 4)\n[Database]\nPassword=secret\n");
        QTest::newRow("an open quote after") << QByteArray("[Database]\nPassword=secret\n[Other]\nk=\"open\n");
        QTest::newRow("windows line ends") << QByteArray("[Other]\r\nk=\"open\r\n[Database]\r\nPassword=secret\r\n");
        QTest::newRow("no line end at the end") << QByteArray("[Other]\nk=\"open\n[Database]\nPassword=secret");
        QTest::newRow("a comment and blanks")
            << QByteArray("; copied from the office machine\n\n[Database]\n  Password = secret  \n");
    }
    void strayLinesHideNoKey()
    {
        QFETCH(QByteArray, file);
        testsupport::TempProgramFolder home;
        EnvOverride noVariable("TEJORA_DB_PASSWORD", nullptr);
        QFile f(InstallationSettings::settingsFilePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();
        QCOMPARE(InstallationSettings::databasePassword(), QStringLiteral("secret"));

        QVERIFY(InstallationSettings::setValue(QStringLiteral("Sms/Key"), QStringLiteral("abc")));
        QCOMPARE(InstallationSettings::databasePassword(), QStringLiteral("secret"));
        QCOMPARE(InstallationSettings::value(QStringLiteral("Sms/Key")), QStringLiteral("abc"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray after = f.readAll();
        f.close();
        // Every line kept as it stood, in its order.
        qsizetype from = 0;
        for (const QByteArray& line : file.split('\n')) {
            const qsizetype at = after.indexOf(line, from);
            QVERIFY2(at >= 0, line.constData());
            from = at + line.size();
        }

        // The key written again replaces its own line, and only it.
        QVERIFY(InstallationSettings::setDatabasePassword(QStringLiteral("new secret")));
        QCOMPARE(InstallationSettings::databasePassword(), QStringLiteral("new secret"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QList<QByteArray> expected = after.split('\n');
        for (QByteArray& line : expected)
            if (line.contains("Password"))
                line = line.endsWith('\r') ? "Password=new secret\r" : "Password=new secret";
        QCOMPARE(f.readAll(), expected.join('\n'));
    }

    // What an earlier version's settings writer wrote reads back as it was, and what is written
    // now reads back the same with that writer's reader (a machine still on it, a copied file).
    void valuesReadAsTheyWereWritten_data()
    {
        QTest::addColumn<QString>("value");
        for (const char16_t* v : { u"plain", u"k=1;#\"x y\\z", u" blanks around ", u"comma, and more", u"@at",
                 u"@@twice", u"tab\there", u"line\nbreak", u"ünïcødé ключ", u"\U0001F9F1 bricks", u"", u"=equals=",
                 u"\\x41 not a letter", u"semi;colon", u"ends in a backslash\\", u"\"quoted\"", u"%U0041 and %41" })
            QTest::newRow(qPrintable(QString::fromUtf16(v).toUtf8().toPercentEncoding())) << QString::fromUtf16(v);
    }
    void valuesReadAsTheyWereWritten()
    {
        QFETCH(QString, value);
        testsupport::TempProgramFolder home;
        EnvOverride noVariable("TEJORA_DB_PASSWORD", nullptr);
        {
            QSettings earlier(InstallationSettings::settingsFilePath(), QSettings::IniFormat);
            earlier.setValue(QStringLiteral("Database/Password"), value);
            earlier.setValue(QStringLiteral("Vendor/Name"), QStringLiteral("Shree Ganesh"));
        }
        QCOMPARE(InstallationSettings::databasePassword(), value);
        QVERIFY(InstallationSettings::setValue(QStringLiteral("Company/DefaultState"), value));
        QCOMPARE(InstallationSettings::value(QStringLiteral("Company/DefaultState")), value);
        QCOMPARE(InstallationSettings::value(QStringLiteral("Vendor/Name")), QStringLiteral("Shree Ganesh"));
        const QSettings earlier(InstallationSettings::settingsFilePath(), QSettings::IniFormat);
        QCOMPARE(earlier.value(QStringLiteral("Company/DefaultState")).toString(), value);
        QCOMPARE(earlier.value(QStringLiteral("Database/Password")).toString(), value);
    }

    // A settings file that cannot be read whole (here a folder in its place) is never written over.
    void fileNotReadIsNotWrittenOver()
    {
        testsupport::TempProgramFolder home;
        QVERIFY(QDir().mkpath(InstallationSettings::settingsFilePath() + QStringLiteral("/inside")));
        QVERIFY(!InstallationSettings::setValue(QStringLiteral("Sms/Key"), QStringLiteral("abc")));
        QVERIFY(QFileInfo(InstallationSettings::settingsFilePath() + QStringLiteral("/inside")).isDir());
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
