// The options dialog: shown values, the keys OK writes, the backup time and the live values.
#include "SettingsEnv.h"
#include "app/frmOptions.h"
#include "controls/nedo/Nedo.h"
#include "platform/ui/TestScript.h"
#include "tests/support/FormDriving.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using testsupport::typeInto;

namespace {

// emptyCompany() looks up each of these keys after OK on an empty company. The operating system
// and logo keys stay out, since that test expects both to be absent after the same click. A new
// setting that OK writes is not checked there until its key is added here.
const QStringList okKeys = { "strTermCondition", "strTermCondition3", "numDigonalLinesFix", "numDigFixFontSize",
    "numCoalSetting_AvgPerLine", "PATHAI_LINK_METHOD", "PrintCopies", "chkAskForBackup", "nedoAfter",
    "chkSpaceSensitiveSearch", "chkAutoFilterTaxInAcVoucher", "chkPrintEmptyLinesInVATRprts", "chkValidateVoucherTypes",
    "chkWarnOnNegetiveBalances", "chkKeepCustomMenuOpened", "numFinishedBriksLoadingRate", "nedoBillLeftMargin",
    "nedoBillMinLines", "nedoBillPageLength", "nedoBillTopMargin", "nedoPANGrNo", "nedoPropName",
    "nedoTaxCollectionAcNo", "PRN_TOP_MARGIN", "PRN_BOTTOM_MARGIN", "PRN_LEFT_MARGIN", "PRN_RIGHT_MARGIN",
    "PRN_PAPER_LENGTH", "PRN_PAPER_WIDTH", "numCoalSetting_CoalUsedInTons", "numCoalSetting_NoOfItems",
    "DoNotCalStkClsBalAuto", "chkUseChakka" };

}

// Each test drives the real dialog through its widgets and then reads two results: the options
// stored in env, and the global variables the rest of the program uses. init() gives every test
// its own SettingsEnv, which is why exact checks such as optionCount() being 0 or 1 hold.
class tst_Options : public QObject {
    Q_OBJECT
    std::unique_ptr<SettingsEnv> env;

    // Nedo is a wrapper around a line edit, and focus has to go to that child. The lookup is by
    // object name and returns null if the child is renamed.
    static QLineEdit* inner(Nedo* nedo) { return nedo->findChild<QLineEdit*>(QStringLiteral("txtTextBox")); }

    frmOptions* open()
    {
        // Deletes objects already waiting on deleteLater() before the registry is asked, so a form
        // closed earlier is gone by then and its old field values cannot reach this test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* form = ui::FormRegistry::instance<frmOptions>();
        form->show();
        form->activateWindow();
        (void)QTest::qWaitForWindowActive(form); // focus-driven tests check the result themselves
        return form;
    }

private slots:
    void init()
    {
        env = std::make_unique<SettingsEnv>();
        // The first flag makes the user an administrator; okNeedsTheAdministrator() logs in again
        // with it false.
        env->logIn(QStringLiteral("Admin"), true, true, true);
    }
    void cleanup() { env.reset(); }

    void emptyCompany()
    {
        // Created before the dialog opens, so the later check that nothing was shown covers the
        // opening as well as OK.
        ui::TestScript script;
        frmOptions* form = open();
        QCOMPARE(form->tbsOptions->count(), 4);
        QCOMPARE(form->tbsOptions->tabText(3), QStringLiteral("&4 Other Company Details"));
        // Shown and stored forms differ: the box shows "2,000" while OK stores "2000", and ".0000"
        // in the average box is stored as "0".
        QCOMPARE(form->numDigonalLinesFix->GetFormattedText(), QStringLiteral("2,000"));
        QCOMPARE(form->numDigFixFontSize->GetFormattedText(), QStringLiteral("12"));
        QCOMPARE(form->numCoalSetting_AvgPerLine->GetFormattedText(), QStringLiteral(".0000"));
        QCOMPARE(form->numFinishedBriksLoadingRate->GetFormattedText(), QStringLiteral(".00"));
        QCOMPARE(form->prn_TopMargin->GetFormattedText(), QString());
        QCOMPARE(form->cmbPathaiCalculationMethod->currentText(), QStringLiteral("Calculate on Dhuhai"));
        // With no stored system nothing is selected, and OK then leaves the key out instead of
        // writing an empty value.
        QCOMPARE(form->ddlOperatingSystem->currentIndex(), -1);
        QVERIFY(!form->chkAskForBackup->isChecked());
        // isHidden() reports the box's own hidden state, whereas isVisible() would also be false
        // because of a hidden parent.
        QVERIFY(form->nedoAfter->isHidden());
        QVERIFY(!form->numDigonalLinesFix->enabled());
        // This button is on the second page, which is disabled while the first is in front.
        // isEnabledTo() leaves the page's own state out and asks about the button alone.
        QVERIFY(form->cmdManageVoucherTypes->isEnabledTo(form->picOptions[1]));

        form->cmdOK->click();
        QVERIFY(script.shown().isEmpty());
        for (const QString& key : okKeys)
            QVERIFY2(env->hasOption(key), qPrintable(key));
        QVERIFY(!env->hasOption(QStringLiteral("ddlOperatingSystem")));
        QVERIFY(!env->hasOption(QStringLiteral("SB_CompanyLogoPath")));
        // The loop above has proved that the key exists, so this is a stored empty text. An empty
        // margin still gives the number 0 in intPrnTopMargin below.
        QCOMPARE(env->option(QStringLiteral("PRN_TOP_MARGIN")), QString());
        QCOMPARE(env->option(QStringLiteral("numDigonalLinesFix")), QStringLiteral("2000"));
        QCOMPARE(env->option(QStringLiteral("numCoalSetting_AvgPerLine")), QStringLiteral("0"));
        QCOMPARE(env->option(QStringLiteral("PATHAI_LINK_METHOD")), QStringLiteral("0"));
        QCOMPARE(intPrnTopMargin, qint16(0));
        QCOMPARE(intPikroListHeight, qint16(2000));
        QCOMPARE(intPikroFontSize, qint16(12));
    }

    void storedValuesRoundTrip()
    {
        // The options are stored before open() because the dialog has to show them as soon as it
        // is up.
        env->company.setOption(QStringLiteral("PRN_PAPER_WIDTH"), QStringLiteral("132"));
        env->company.setOption(QStringLiteral("ddlOperatingSystem"), QStringLiteral("WinXP"));
        env->company.setOption(QStringLiteral("PATHAI_LINK_METHOD"), QStringLiteral("1"));
        env->company.setOption(QStringLiteral("chkUseChakka"), QStringLiteral("1"));
        ui::TestScript script;
        frmOptions* form = open();
        QCOMPARE(form->prn_PaperWidth->GetFormattedText(), QStringLiteral("132"));
        QCOMPARE(form->ddlOperatingSystem->currentText(), QStringLiteral("WinXP"));
        QCOMPARE(form->cmbPathaiCalculationMethod->currentIndex(), 1);
        QVERIFY(form->chkUseChakka->isChecked());
        // The closing Tab leaves the box, and the typed number is then shown in the box's own
        // format: 1250.5 becomes "1,250.50" and 2.5 becomes "2.500".
        typeInto(form->numFinishedBriksLoadingRate, QStringLiteral("1250.5"), Qt::Key_Tab);
        typeInto(form->numCoalSetting_CoalUsedInTons, QStringLiteral("2.5"), Qt::Key_Tab);
        QCOMPARE(form->numCoalSetting_CoalUsedInTons->GetFormattedText(), QStringLiteral("2.500"));
        QCOMPARE(form->numFinishedBriksLoadingRate->GetFormattedText(), QStringLiteral("1,250.50"));
        form->chkUseChakka->setChecked(false);
        form->cmdOK->click();
        // The two boxes are stored differently: the loading rate loses its separator and padding
        // ("1250.5"), while the coal figure keeps its three decimals ("2.500").
        QCOMPARE(env->option(QStringLiteral("numFinishedBriksLoadingRate")), QStringLiteral("1250.5"));
        QCOMPARE(env->option(QStringLiteral("numCoalSetting_CoalUsedInTons")), QStringLiteral("2.500"));
        QCOMPARE(env->option(QStringLiteral("ddlOperatingSystem")), QStringLiteral("WinXP"));
        // An unticked box is written as "0"; its key is not removed.
        QCOMPARE(env->option(QStringLiteral("chkUseChakka")), QStringLiteral("0"));
        QCOMPARE(strOperatingSystem, QStringLiteral("WinXP"));
        QCOMPARE(intPrnPaperWidth, qint16(132));
        QVERIFY(!blnUseChakka);
    }

    void backupTime_data()
    {
        // Each row gives the text typed and the text expected once the box is left. For example,
        // 18:05 is past noon, so 18 - 12 = 6 and the box shows "06:05 PM"; text that is no time
        // empties the box.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pm") << "6:30 pm"
                            << "06:30 PM";
        QTest::newRow("24h") << "18:05"
                             << "06:05 PM";
        QTest::newRow("morning") << "9:00 AM"
                                 << "09:00 AM";
        QTest::newRow("no time") << "abc"
                                 << "";
    }
    void backupTime()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        ui::TestScript script;
        frmOptions* form = open();
        // Clicks near the left edge because a check box reacts on its mark and label, and the
        // middle of a wide one may lie outside both.
        QTest::mouseClick(form->chkAskForBackup, Qt::LeftButton, {}, QPoint(5, form->chkAskForBackup->height() / 2));
        QVERIFY(form->nedoAfter->isVisible());
        typeInto(form->nedoAfter, typed, Qt::Key_Tab);
        QCOMPARE(form->nedoAfter->text(), shown);
    }

    void backupTimeRequired()
    {
        ui::TestScript script;
        frmOptions* form = open();
        form->chkAskForBackup->setChecked(true);
        form->cmdOK->click();
        QCOMPARE(script.shown().last().text, QStringLiteral("Enter Backup time."));
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
        // A count of 0 proves that the time is checked before the first key is written, so a
        // refused OK leaves no half-saved settings.
        QCOMPARE(env->company.optionCount(), 0);
        // setText() does not leave the box as the Tab in backupTime() does, so the impossible time
        // is still there for OK to refuse with its second message.
        form->nedoAfter->setText(QStringLiteral("25:99"));
        form->cmdOK->click();
        QCOMPARE(script.shown().last().text, QStringLiteral("Invaid backup time."));
        QCOMPARE(env->company.optionCount(), 0);
        form->nedoAfter->setText(QStringLiteral("06:30 PM"));
        form->cmdOK->click();
        QCOMPARE(env->option(QStringLiteral("nedoAfter")), QStringLiteral("06:30 PM"));
        QVERIFY(blnAskForBackup);
        QCOMPARE(strBackupAfterTime, QStringLiteral("06:30 PM"));
    }

    // The administrators' dialog, come up on another road than its menu item for a user who is
    // no administrator: OK writes nothing.
    void okNeedsTheAdministrator()
    {
        env->logIn(QStringLiteral("Clerk"), false, true, true);
        ui::TestScript script;
        frmOptions* form = open();
        form->cmdOK->click();
        // Comparing the whole list also proves that the refusal is said once.
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Clerk is not authorized to use this option.") });
        QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));
        QCOMPARE(env->company.optionCount(), 0);
    }

    void browseSavesLogoAtOnce()
    {
        ui::TestScript script;
        // The answer must be queued before the click, since the file dialog asks for it during the
        // click.
        script.answerFile(QStringLiteral("/pictures/logo.bmp"));
        frmOptions* form = open();
        // The logo button's page has to come to the front first: pages behind are disabled, and
        // click() on a disabled button does nothing.
        form->tbsOptions->setCurrentIndex(3);
        form->cmdBrowseLogo->click();
        QCOMPARE(script.dialogs().last().title, QStringLiteral("Select School Logo"));
        form->cmdCancel->click();
        // Cancel does not take the logo back, because browsing has already stored it. The count of
        // 1 shows that nothing else was written.
        QCOMPARE(env->option(QStringLiteral("SB_CompanyLogoPath")), QStringLiteral("/pictures/logo.bmp"));
        QCOMPARE(env->company.optionCount(), 1);
    }

    void ctrlTabCycles()
    {
        ui::TestScript script;
        frmOptions* form = open();
        inner(form->nedoAfter)->setFocus();
        form->chkAskForBackup->setFocus();
        // The keys go to a control on the page here and to the tab bar further down, so the
        // shortcut has to work from both.
        QTest::keyClick(form->chkAskForBackup, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->tbsOptions->currentIndex(), 1);
        QVERIFY(form->picOptions[1]->isEnabled());
        QVERIFY(!form->picOptions[0]->isEnabled());
        form->tbsOptions->setCurrentIndex(3);
        // From the last of the four tabs the step wraps round: index 3 goes to 0.
        QTest::keyClick(form->tbsOptions, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(form->tbsOptions->currentIndex(), 0);
    }

    void screenshot()
    {
        ui::TestScript script;
        // Ticked in the store before opening, so that the backup time box is on the picture.
        env->company.setOption(QStringLiteral("chkAskForBackup"), QStringLiteral("1"));
        env->company.setOption(QStringLiteral("nedoAfter"), QStringLiteral("06:30 PM"));
        frmOptions* form = open();
        QVERIFY(form->chkAskForBackup->isChecked());
        // An empty answer means success; any other text fails the comparison and is printed with
        // it.
        QCOMPARE(testsupport::keepPicture(form, QStringLiteral("options-general.png"),
                     testsupport::buttonsOf(form)
                         + QList<testsupport::Shown> { { "chkAskForBackup" }, { "nedoAfter", "06:30 PM" } }),
            QString());
        form->tbsOptions->setCurrentIndex(2);
        QCOMPARE(testsupport::keepPicture(form, QStringLiteral("options-page-setup.png"), testsupport::buttonsOf(form)),
            QString());
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its generated moc code has to be included below.
TEJORA_TEST(tst_Options)
#include "tst_Options.moc"
