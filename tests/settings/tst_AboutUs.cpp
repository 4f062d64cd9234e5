// The about box and the registration of the settings windows.
#include "SettingsEnv.h"
#include "app/SettingsWindows.h"
#include "app/frmAboutUs.h"
#include "core/InstallationSettings.h"
#include "tests/support/TestMain.h"

#include <QLabel>
#include <QTest>

// Checks that the about box takes the vendor's name and phone from the installation settings and
// closes on Esc, and that the table of settings windows holds the expected commands and registers
// its forms. The first test builds a SettingsEnv of its own; the second works on the table alone.
class tst_AboutUs : public QObject {
    Q_OBJECT

private slots:
    void vendorFromInstallation()
    {
        SettingsEnv env;
        // Written before the form is made, so it makes no difference whether the labels are filled
        // on creation or on show.
        InstallationSettings::setValue(QStringLiteral("Vendor/Name"), QStringLiteral("Kiln Soft"));
        InstallationSettings::setValue(QStringLiteral("Vendor/Phone"), QStringLiteral("98140 00000"));
        auto* about = ui::FormRegistry::instance<frmAboutUs>();
        about->show();
        QCOMPARE(about->windowTitle(), QStringLiteral("About Us"));
        QCOMPARE(about->lblHeading->text(), QStringLiteral("Powered By"));
        QCOMPARE(about->lblMktBy->text(), QStringLiteral("Kiln Soft"));
        QCOMPARE(about->lblPhone->text(), QStringLiteral("98140 00000"));
        QTest::keyClick(about, Qt::Key_Escape);
        QVERIFY(!about->isVisible());
    }

    void commandsRegistered()
    {
        QStringList commands;
        for (const WindowRow& row : settingsWindows())
            commands << row.command;
        WindowRow::registerForms(settingsWindows());
        // Sorted, so the comparison holds the set of commands and not the table's order.
        commands.sort();
        QCOMPARE(commands,
            (QStringList {
                "mnuAboutUs", "mnuBackupAndRestore", "mnuManageCustomMenu", "mnuOptions", "mnuSMSUserDetail" }));
        QVERIFY(ui::FormRegistry::isRegistered(QStringLiteral("frmBackupAndRestore")));
    }
};

TEJORA_TEST(tst_AboutUs)
#include "tst_AboutUs.moc"
