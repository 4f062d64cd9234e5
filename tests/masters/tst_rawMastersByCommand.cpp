// The pawa, raw-material type and raw-material location masters as a clerk meets them: each
// opened by its Masters command in the real main window by a clerk holding the masters' right
// and no entry right, driven by keys where the focus is, its message boxes read.

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/MasterEntryForm.h"
#include "core/SaveLock.h"
#include "core/clsADO.h"
#include "core/frmViewLists.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;
using testsupport::settle;

// A button's access key where the focus is: the button is pressed and let go a moment later, so
// the click has come once no button of the window is down.
void access(Qt::Key k)
{
    QWidget* target = QApplication::focusWidget();
    QVERIFY(target);
    QWidget* window = target->window();
    QTest::keyClick(target, k, Qt::AltModifier);
    const auto down = [window] {
        const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
        return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return b->isDown(); });
    };
    QTRY_VERIFY(!down());
    settle();
}

// What the three masters store, each table emptied and filled again by a row of the test.
const char* const kTables[] = { "PawaMaster", "Material_Type", "Mitti_Location" };

QString stored(const QString& sql)
{
    const auto rows = objADO->CmnConection().rows(sql);
    QStringList out;
    for (const QVariantList& row : rows) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out.join(QLatin1Char(';'));
}

QString lockOf(const QString& form)
{
    return objADO->CmnConection()
        .scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"),
            { QStringLiteral("IN_SESSION_") + form })
        .toString();
}

// The three masters' fixture rows: pawa types, raw-material types, raw-material locations.
void storeFixture()
{
    db::Connection& cn = objADO->CmnConection();
    for (const char* table : kTables)
        cn.execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    cn.execute(QStringLiteral("INSERT INTO PawaMaster (strPawaName, numBriksQty, strRemarks) VALUES "
                              "('Full', 1000, 'Big Line'), ('Half', 500, NULL), ('Half Big', 600, NULL)"));
    cn.execute(QStringLiteral("INSERT INTO Material_Type (strMaterialType, strRemarks) VALUES "
                              "('Clay', 'Wet Earth'), ('Coal Ash', NULL), ('Sand', 'Dry')"));
    cn.execute(
        QStringLiteral("INSERT INTO Mitti_Location (strLocationName, strAddress, strLandLrdName, numLeadKM, "
                       "strRemarks) VALUES ('Canal Bank', 'Canal Road', 'Ram Lal', 12.5, NULL), "
                       "('Nadi Paar', 'River Side', NULL, 4, 'Soft'), ('Tibba', 'Hill Road', 'Sham', 7.25, NULL)"));
}

}

class tst_RawMastersByCommand : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // The window the Masters command puts in front.
    MasterEntryForm* open(const QString& command)
    {
        return qobject_cast<MasterEntryForm*>(testsupport::openWindowByMenu(*main, command));
    }
    QString shownKey(MasterEntryForm* form) const
    {
        auto* box = qobject_cast<Nedo*>(form->keyBox());
        return box ? box->text() : QStringLiteral("(no key box)");
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            // The masters' right opens the Masters menu; these masters ask no entry right.
            testsupport::logInAs(QStringLiteral("Clerk"),
                { { "chkAddModiDelMasters" }, { "chkMakeEntries", false }, { "chkModifyEntries", false },
                    { "chkDeleteEntries", false } });
        }));
        script = std::make_unique<ui::TestScript>();
        SaveLock::setRetryPauseMs(0);
    }
    void cleanupTestCase()
    {
        SaveLock::setRetryPauseMs(2);
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }
    void init()
    {
        storeFixture();
        script->clearRecords();
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }

    // Opened by its command: caption, labels and their access keys, the empty form in new mode
    // with every record button enabled for a clerk without entry rights, the search list, and
    // the tab order from the first field to the List button.
    void opensByItsCommand_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("searchOn");
        QTest::newRow("pawa") << "mnuAddPawa"
                              << "Add PawaMaster" << QStringList { "&0 Pawa Name *", "&1 Briks Qty *", "&2 Remarks" }
                              << QStringList { "strPawaName", "numBriksQty", "strRemarks" }
                              << QStringList { "Pawa Name", "Briks Qty" };
        QTest::newRow("material type") << "mnuMaterialType"
                                       << "Add Raw Material Type"
                                       << QStringList { "&0 Raw Material Type *", "&1 Remarks" }
                                       << QStringList { "strMaterialType", "strRemarks" }
                                       << QStringList { "Material Type", "Remarks" };
        QTest::newRow("location") << "mnuMittiLocation"
                                  << "Add Raw Material Location"
                                  << QStringList { "&0 Location Name *", "&1 Address *", "&2 Land Lord Name",
                                         "&3 Lead IN KM", "&4 Remarks" }
                                  << QStringList { "strLocationName", "strAddress", "strLandLrdName", "numLeadKM",
                                         "strRemarks" }
                                  << QStringList { "Location Name", "Address", "Land Lrd Name", "Lead K M", "Remarks" };
    }
    void opensByItsCommand()
    {
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, searchOn);
        MasterEntryForm* form = open(command);
        QVERIFY(form);
        QCOMPARE(form->windowTitle(), caption);
        for (int i = 0; i < labels.size(); ++i) {
            QLabel* label = form->lblCaption(i);
            QVERIFY(label);
            QCOMPARE(label->text(), labels.at(i));
            auto* box = form->findChild<Nedo*>(fields.at(i));
            QVERIFY(box);
            QCOMPARE(box->text(), QString());
            QVERIFY(!box->locked());
        }
        for (QPushButton* b : { form->cmdSave, form->cmdModify, form->cmdDelete })
            QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
        QCOMPARE(form->cmdNext->toolTip(), QStringLiteral("Displays Next Record (Page Down)"));
        QCOMPARE(form->cmdPrevious->toolTip(), QStringLiteral("Displays Previous Record (Page Up)"));
        QVERIFY(!form->cmdMessage->isVisible());
        QVERIFY(!form->FrameSearch->isVisible());
        QStringList items;
        for (int i = 0; i < form->lstSearch->count(); ++i)
            items << form->lstSearch->itemText(i);
        QCOMPARE(items, searchOn);
        QCOMPARE(focusName(), fields.first());

        // Each label's access key puts the focus in its field; Tab walks the fields, then the
        // buttons in their rows.
        for (int i = int(fields.size()) - 1; i >= 0; --i) {
            key(Qt::Key(Qt::Key_0 + i), Qt::AltModifier);
            QCOMPARE(focusName(), fields.at(i));
        }
        QStringList walked { focusName() };
        for (int i = 0; i < int(fields.size()) + 11; ++i) {
            key(Qt::Key_Tab);
            walked << focusName();
        }
        const QStringList expected = fields
            + QStringList { "cmdSave", "cmdModify", "cmdDelete", "cmdFilter", "cmdClear", "cmdReturn", "cmdFirst",
                  "cmdNext", "cmdPrevious", "cmdLast", "cmdFindKeyFieldOfMaster", "cmdList" };
        QCOMPARE(walked, expected);
        QVERIFY(script->shown().isEmpty());
    }

    // A new record typed field by field, each left with Enter, saved with Alt+S: stored as
    // typed (proper case, the number without its separators, an empty text as Null, an empty
    // number as 0); the form is empty again in new mode with the focus in its first field, and
    // the save lock is free.
    void savedFromTheKeys_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("numberShown"); // the number box's text once left, "" for none
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("row");
        QTest::newRow("pawa")
            << "mnuAddPawa" << QStringList { "double line", "1000", "near the door" } << "1,000.00"
            << "SELECT strPawaName, numBriksQty, strRemarks FROM PawaMaster WHERE strPawaName LIKE 'd%'"
            << "Double Line|1000|Near The Door";
        QTest::newRow("material type")
            << "mnuMaterialType" << QStringList { "black earth", "" } << ""
            << "SELECT strMaterialType, strRemarks FROM Material_Type WHERE strMaterialType LIKE 'b%'"
            << "Black Earth|NULL";
        // Only the name and the address: no landlord or remark (Null), the lead 0.
        QTest::newRow("location") << "mnuMittiLocation" << QStringList { "old brick field", "main road", "", "", "" }
                                  << ""
                                  << "SELECT strLocationName, strAddress, strLandLrdName, numLeadKM, strRemarks FROM "
                                     "Mitti_Location WHERE strLocationName LIKE 'o%'"
                                  << "Old Brick Field|Main Road|NULL|0|NULL";
    }
    void savedFromTheKeys()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, typed);
        QFETCH(QString, numberShown);
        QFETCH(QString, query);
        QFETCH(QString, row);
        MasterEntryForm* form = open(command);
        QVERIFY(form);
        const QString first = focusName();
        for (const QString& text : std::as_const(typed)) {
            QWidget* box = clerksteps::focusedControl();
            type(text);
            key(Qt::Key_Return);
            if (box->objectName().startsWith(QLatin1String("num")) && !numberShown.isEmpty())
                QCOMPARE(testsupport::boxOf(box)->text(), numberShown);
        }
        // Enter from the last field moves on to the button that saves, and from there on as Tab
        // does, saving nothing; its access key saves.
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdModify"));
        QCOMPARE(stored(query), QString());
        access(Qt::Key_S);
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(stored(query), row);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(shownKey(form), QString());
        QCOMPARE(focusName(), first);
        QCOMPARE(lockOf(form->objectName()), QStringLiteral("No"));
        QVERIFY(!form->cmdMessage->isVisible());
    }

    // The checks of a save, each with its message, its title and the field that gets the focus;
    // nothing is written.
    void checksOfASave_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("pawa without name") << "mnuAddPawa" << QStringList { "", "", "" } << "Enter Pawa Name"
                                           << "strPawaName";
        QTest::newRow("pawa quantity 0") << "mnuAddPawa" << QStringList { "quarter", "0", "" } << "Enter Briks Qty"
                                         << "numBriksQty";
        QTest::newRow("pawa apostrophe") << "mnuAddPawa" << QStringList { "o'clock", "10", "" }
                                         << " ' is not allowed in Pawa Name."
                                         << "cmdSave";
        QTest::newRow("pawa stored name") << "mnuAddPawa" << QStringList { "half", "10", "" } << "Duplicate Pawa Name."
                                          << "strPawaName";
        QTest::newRow("type without name") << "mnuMaterialType" << QStringList { "", "" } << "Enter Material Type"
                                           << "strMaterialType";
        QTest::newRow("type stored name")
            << "mnuMaterialType" << QStringList { "SAND", "" } << "Duplicate Material Type."
            << "strMaterialType";
        QTest::newRow("location without address")
            << "mnuMittiLocation" << QStringList { "new pit", "", "", "", "" } << "Enter Address"
            << "strAddress";
        QTest::newRow("location apostrophe") << "mnuMittiLocation" << QStringList { "ram's pit", "road", "", "", "" }
                                             << " ' is not allowed in Location Name."
                                             << "cmdSave";
        QTest::newRow("location stored name")
            << "mnuMittiLocation" << QStringList { "tibba", "road", "", "", "" } << "Duplicate Location Name."
            << "strLocationName";
    }
    void checksOfASave()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        MasterEntryForm* form = open(command);
        QVERIFY(form);
        const QString table = form->config().recordSource.section(QLatin1Char(' '), 3, 3);
        const QString before = stored(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table));
        for (const QString& text : std::as_const(typed)) {
            type(text);
            key(Qt::Key_Return);
        }
        access(Qt::Key_S);
        QCOMPARE(script->shownTexts(), QStringList { message });
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(focusName(), focus);
        QCOMPARE(stored(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(table)), before);
        QVERIFY(!form->cmdMessage->isVisible());
    }

    // A shown pawa type from the keys: First, Page Down and Page Up among the records (staying on
    // the last and the first), a key typed into a locked box told and dropped, arrows and F
    // taken silently, Esc asking before the window closes and only hiding an open filter frame.
    void recordsByKeys()
    {
        MasterEntryForm* form = open(QStringLiteral("mnuAddPawa"));
        QVERIFY(form);
        access(Qt::Key_F);
        QCOMPARE(shownKey(form), QStringLiteral("Full"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));
        auto* remarks = form->findChild<Nedo*>(QStringLiteral("strRemarks"));
        QTest::mouseClick(testsupport::boxOf(remarks), Qt::LeftButton);
        settle();
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        for (Qt::Key k : { Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_F, Qt::Key_Shift })
            key(k);
        QVERIFY(script->shown().isEmpty());
        key(Qt::Key_X);
        QCOMPARE(script->shownTexts(), QStringList { "For modifications you have to click Modify button first." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Information!"));
        QCOMPARE(remarks->text(), QStringLiteral("Big Line"));
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        script->clearRecords();

        const QStringList down { "Half", "Half Big", "Half Big" };
        for (const QString& name : down) {
            key(Qt::Key_PageDown);
            QCOMPARE(shownKey(form), name);
        }
        const QStringList up { "Half", "Full", "Full" };
        for (const QString& name : up) {
            key(Qt::Key_PageUp);
            QCOMPARE(shownKey(form), name);
        }
        QVERIFY(script->shown().isEmpty());

        // Esc with the filter frame open closes the frame only; then it asks, and No keeps the
        // window.
        access(Qt::Key_T);
        QVERIFY(form->FrameSearch->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstSearch"));
        key(Qt::Key_Escape);
        QVERIFY(!form->FrameSearch->isVisible());
        QVERIFY(script->shown().isEmpty());
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to close this form?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QCOMPARE(script->shown().last().buttons, vbYesNo);
        QVERIFY(form->isVisible());
        script->answer(vbYes);
        key(Qt::Key_Escape);
        QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmAddPawaMaster")));
    }

    // Ctrl+F asks for the beginning of a name and shows the first record whose name begins so;
    // a name nothing begins with is told and the display stays; an empty answer does nothing.
    void findByCtrlF_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown"); // key shown afterwards
        QTest::addColumn<QString>("message"); // "" none; its title is the input box's
        QTest::addColumn<QString>("lastKey"); // the last record, shown by Next after a miss
        QTest::newRow("pawa beginning") << "mnuAddPawa"
                                        << "Pawa Name"
                                        << "ha"
                                        << "Half"
                                        << ""
                                        << "";
        QTest::newRow("pawa longer") << "mnuAddPawa"
                                     << "Pawa Name"
                                     << "Half b"
                                     << "Half Big"
                                     << ""
                                     << "";
        QTest::newRow("pawa not found") << "mnuAddPawa"
                                        << "Pawa Name"
                                        << "Zero"
                                        << "Full"
                                        << "Pawa Name Zero not found."
                                        << "Half Big";
        QTest::newRow("pawa apostrophe") << "mnuAddPawa"
                                         << "Pawa Name"
                                         << "Ha'"
                                         << "Full"
                                         << "Pawa Name Ha' not found."
                                         << "Half Big";
        QTest::newRow("pawa cancelled") << "mnuAddPawa"
                                        << "Pawa Name"
                                        << ""
                                        << "Full"
                                        << ""
                                        << "";
        QTest::newRow("type beginning") << "mnuMaterialType"
                                        << "Material Type"
                                        << "c"
                                        << "Clay"
                                        << ""
                                        << "";
        QTest::newRow("type not found") << "mnuMaterialType"
                                        << "Material Type"
                                        << "Loam"
                                        << "Clay"
                                        << "Material Type Loam not found."
                                        << "Sand";
        QTest::newRow("location beginning") << "mnuMittiLocation"
                                            << "Location Name"
                                            << "t"
                                            << "Tibba"
                                            << ""
                                            << "";
        QTest::newRow("location not found") << "mnuMittiLocation"
                                            << "Location Name"
                                            << "Pond"
                                            << "Canal Bank"
                                            << "Location Name Pond not found."
                                            << "Tibba";
    }
    void findByCtrlF()
    {
        QFETCH(QString, command);
        QFETCH(QString, prompt);
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        QFETCH(QString, lastKey);
        MasterEntryForm* form = open(command);
        QVERIFY(form);
        access(Qt::Key_F); // the first record on show
        script->clearRecords();
        script->answerInput(answer);
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().first().prompt, QStringLiteral("Enter ") + prompt);
        QCOMPARE(script->inputs().first().title, QStringLiteral("Find ") + prompt);
        QCOMPARE(script->shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        if (!message.isEmpty())
            QCOMPARE(script->shown().first().title, QStringLiteral("Find ") + prompt);
        QCOMPARE(shownKey(form), shown);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        if (!message.isEmpty()) {
            // The search ran past the last record: Next shows the last one.
            key(Qt::Key_PageDown);
            QCOMPARE(shownKey(form), lastKey);
        }
    }

    // With nothing stored: Find says so, every move says there is nothing to show and leaves
    // the form empty in new mode.
    void emptyTable()
    {
        objADO->CmnConection().execute(QStringLiteral("DELETE FROM Material_Type"));
        MasterEntryForm* form = open(QStringLiteral("mnuMaterialType"));
        QVERIFY(form);
        script->answerInput(QStringLiteral("Clay"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->shownTexts(), QStringList { "No Record entered yet." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Find Failed"));
        for (Qt::Key k : { Qt::Key_F, Qt::Key_X, Qt::Key_V, Qt::Key_L }) {
            script->clearRecords();
            access(k);
            QCOMPARE(script->shownTexts(), QStringList { "No record is available to display." });
            QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
            QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
            QCOMPARE(focusName(), QStringLiteral("strMaterialType"));
        }
    }

    // The filter frame by its button: a column chosen in its list by the arrow key, a criterion
    // typed, Apply: the first passing record shown, the frame hidden, the focus on Next, and
    // Next and Previous among the passing records; what passes nothing, or cannot be a
    // criterion, is told.
    void filterFrame_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("column"); // Down presses in the search list; 0 chooses none
        QTest::addColumn<QString>("criterion");
        QTest::addColumn<QStringList>("passing"); // shown by Apply, then by Next, Next
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("focus");
        const QString none;
        QTest::newRow("pawa name contains")
            << "mnuAddPawa" << 1 << "al" << QStringList { "Half", "Half Big", "Half Big" } << none << none << "cmdNext";
        QTest::newRow("pawa name empty") << "mnuAddPawa" << 1 << "" << QStringList() << "No matching record found"
                                         << "Tejora"
                                         << "txtSearchCriteria";
        // 1,000 reads as the number 1: no pawa type of 1 brick.
        QTest::newRow("pawa quantity with separator")
            << "mnuAddPawa" << 2 << "1,000" << QStringList() << "No matching record found"
            << "Tejora"
            << "txtSearchCriteria";
        QTest::newRow("pawa quantity") << "mnuAddPawa" << 2 << "500" << QStringList { "Half", "Half", "Half" } << none
                                       << none << "cmdNext";
        QTest::newRow("pawa star") << "mnuAddPawa" << 1 << "*" << QStringList() << "Invalid Search Criteria."
                                   << "Error!"
                                   << "txtSearchCriteria";
        QTest::newRow("pawa no column") << "mnuAddPawa" << 0 << "al" << QStringList()
                                        << "Select an item from List and enter value in Condition."
                                        << "Error!" << none;
        QTest::newRow("type remarks contain")
            << "mnuMaterialType" << 2 << "wet" << QStringList { "Clay", "Clay", "Clay" } << none << none << "cmdNext";
        QTest::newRow("type without remarks")
            << "mnuMaterialType" << 2 << "" << QStringList { "Coal Ash", "Coal Ash", "Coal Ash" } << none << none
            << "cmdNext";
        QTest::newRow("location lead") << "mnuMittiLocation" << 4 << "12.5"
                                       << QStringList { "Canal Bank", "Canal Bank", "Canal Bank" } << none << none
                                       << "cmdNext";
        QTest::newRow("location without landlord")
            << "mnuMittiLocation" << 3 << "" << QStringList { "Nadi Paar", "Nadi Paar", "Nadi Paar" } << none << none
            << "cmdNext";
        QTest::newRow("location address contains")
            << "mnuMittiLocation" << 2 << "road" << QStringList { "Canal Bank", "Tibba", "Tibba" } << none << none
            << "cmdNext";
        QTest::newRow("location lead matching nothing")
            << "mnuMittiLocation" << 4 << "3" << QStringList() << "No matching record found"
            << "Tejora"
            << "txtSearchCriteria";
    }
    void filterFrame()
    {
        QFETCH(QString, command);
        QFETCH(int, column);
        QFETCH(QString, criterion);
        QFETCH(QStringList, passing);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(QString, focus);
        MasterEntryForm* form = open(command);
        QVERIFY(form);
        QTest::mouseClick(form->cmdFilter, Qt::LeftButton);
        settle();
        QVERIFY(form->FrameSearch->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstSearch"));
        for (int i = 0; i < column; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtSearchCriteria"));
        type(criterion);
        QTest::mouseClick(form->cmdApplyFilter, Qt::LeftButton);
        settle();
        QCOMPARE(script->shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        if (!message.isEmpty()) {
            QCOMPARE(script->shown().first().title, title);
            QVERIFY(form->FrameSearch->isVisible());
            if (!focus.isEmpty())
                QCOMPARE(focusName(), focus);
            // Nothing is narrowed: every record is reached again.
            QTest::mouseClick(form->cmdLast, Qt::LeftButton);
            settle();
            QCOMPARE(form->masterRecordset()->recordCount(), 3);
            return;
        }
        QVERIFY(!form->FrameSearch->isVisible());
        QCOMPARE(focusName(), focus);
        QStringList seen { shownKey(form) };
        for (int i = 1; i < passing.size(); ++i) {
            access(Qt::Key_X);
            seen << shownKey(form);
        }
        QCOMPARE(seen, passing);
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
    }

    // Modify and Delete as the clerk reaches them by their access keys: refused without a record
    // on show; Modify unlocks the fields with the focus on the name and the button reading
    // "&Save" right after the last field; the change is saved and the next record shown; Delete
    // asks, removes the record on show and shows the next; the last one gone leaves new mode.
    void modifyAndDelete()
    {
        MasterEntryForm* form = open(QStringLiteral("mnuMaterialType"));
        QVERIFY(form);
        access(Qt::Key_M);
        QCOMPARE(script->shownTexts(), QStringList { "Search the record you want to modify." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Tejora"));
        QCOMPARE(focusName(), QStringLiteral("strMaterialType"));
        script->clearRecords();
        access(Qt::Key_D);
        QCOMPARE(script->shownTexts(), QStringList { "Search the record you want to Delete." });
        QCOMPARE(script->shown().last().title, QStringLiteral("Tejora"));
        QCOMPARE(focusName(), QStringLiteral("strMaterialType"));
        script->clearRecords();

        access(Qt::Key_F);
        QCOMPARE(shownKey(form), QStringLiteral("Clay"));
        access(Qt::Key_M);
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Save"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(focusName(), QStringLiteral("strMaterialType"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strRemarks"));
        type(QStringLiteral("red earth"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdModify"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        access(Qt::Key_S); // the access key of the button reading "&Save"
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QCOMPARE(stored(QStringLiteral("SELECT strRemarks FROM Material_Type WHERE strMaterialType = 'Clay'")),
            QStringLiteral("Red Earth"));
        QCOMPARE(shownKey(form), QStringLiteral("Coal Ash"));
        QCOMPARE(form->cmdModify->text(), QStringLiteral("&Modify"));

        // Delete: asked, the record on show goes, the next one is shown.
        script->answer(vbYes);
        access(Qt::Key_D);
        QCOMPARE(script->shownTexts(), QStringList { "Do you want to delete this record?" });
        QCOMPARE(script->shown().last().title, QStringLiteral("Confirm"));
        QCOMPARE(stored(QStringLiteral("SELECT strMaterialType FROM Material_Type ORDER BY 1")),
            QStringLiteral("Clay;Sand"));
        QCOMPARE(shownKey(form), QStringLiteral("Sand"));
        // No keeps it.
        script->clearRecords();
        script->answer(vbNo);
        access(Qt::Key_D);
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Material_Type")), QStringLiteral("2"));
        // The last of the records shown after a delete, then none left.
        script->clearRecords();
        script->answer(vbYes);
        access(Qt::Key_D);
        QCOMPARE(shownKey(form), QStringLiteral("Clay"));
        script->clearRecords();
        script->answer(vbYes);
        access(Qt::Key_D);
        QCOMPARE(script->shownTexts(),
            (QStringList { "Do you want to delete this record?", "No record is available to display." }));
        QCOMPARE(script->shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM Material_Type")), QStringLiteral("0"));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&Save"));
        QCOMPARE(shownKey(form), QString());
        QVERIFY(!form->recordShown());
    }

    // List... opens the list window on every record in name order, captions from the field
    // names; a double click on a row brings the master back showing that record.
    void listWindowOpensTheRecord_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("pawa") << "mnuAddPawa"
                              << "List Of Pawa" << QStringList { "Sr No", "Pawa Name", "Briks Qty", "Remarks" }
                              << QStringList { "Full", "Half", "Half Big" };
        QTest::newRow("material type") << "mnuMaterialType"
                                       << "List Of Material Type" << QStringList { "Sr No", "Material Type", "Remarks" }
                                       << QStringList { "Clay", "Coal Ash", "Sand" };
        QTest::newRow("location") << "mnuMittiLocation"
                                  << "List Of Mitti Location"
                                  << QStringList { "Sr No", "Location Name", "Address", "Land Lrd Name", "Lead K M",
                                         "Remarks" }
                                  << QStringList { "Canal Bank", "Nadi Paar", "Tibba" };
    }
    void listWindowOpensTheRecord()
    {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, keys);
        MasterEntryForm* form = open(command);
        QVERIFY(form);
        QTest::mouseClick(form->cmdList, Qt::LeftButton);
        settle();
        auto* list = qobject_cast<frmViewLists*>(ui::FormRegistry::find(QStringLiteral("frmViewLists")));
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->windowTitle(), title);
        FlexGrid* g = list->fGrid;
        QCOMPARE(g->cols(), int(captions.size()));
        for (int c = 0; c < captions.size(); ++c)
            QCOMPARE(g->textMatrix(0, c).trimmed(), captions.at(c));
        QCOMPARE(g->rows(), int(keys.size()) + 1);
        for (int r = 1; r <= keys.size(); ++r)
            QCOMPARE(g->textMatrix(r, 1), keys.at(r - 1));
        g->setRow(2);
        g->setCol(1);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->cellRect(2, 1).center());
        settle();
        QVERIFY(script->shown().isEmpty());
        QCOMPARE(main->mdiArea->activeSubWindow()->widget(), form);
        QCOMPARE(shownKey(form), keys.at(1));
        QCOMPARE(form->cmdSave->text(), QStringLiteral("&New"));
        QVERIFY(qobject_cast<Nedo*>(form->keyBox())->locked());
    }

    // A save the database refuses: the save lock is free again and the "Saving..." notice stays
    // on show until the clerk clicks it, which empties the form for a new entry; only a refused
    // duplicate key takes the notice away with its message.
    void refusedSaveLeavesTheNotice_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("duplicate"); // the refusal is a unique key's, else a failure
        QTest::addColumn<QString>("message"); // what the box begins with
        QTest::newRow("pawa, failure") << "mnuAddPawa"
                                       << "PawaMaster" << QStringList { "quarter", "250", "" } << false
                                       << "Message Code ";
        QTest::newRow("pawa, duplicate key")
            << "mnuAddPawa"
            << "PawaMaster" << QStringList { "quarter", "250", "" } << true << "Duplicate Key Value.";
        QTest::newRow("material type, failure")
            << "mnuMaterialType"
            << "Material_Type" << QStringList { "loam", "" } << false << "Message Code ";
        QTest::newRow("location, duplicate key")
            << "mnuMittiLocation"
            << "Mitti_Location" << QStringList { "new pit", "side road", "", "", "" } << true << "Duplicate Key Value.";
    }
    void refusedSaveLeavesTheNotice()
    {
        QFETCH(QString, command);
        QFETCH(QString, table);
        QFETCH(QStringList, typed);
        QFETCH(bool, duplicate);
        QFETCH(QString, message);
        db::Connection& cn = objADO->CmnConection();
        // A unique key the form's own duplicate test cannot see refuses the row, or a failure.
        cn.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS taken (x INTEGER UNIQUE)"));
        cn.execute(QStringLiteral("INSERT OR IGNORE INTO taken VALUES (1)"));
        cn.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN %2; END")
                       .arg(table,
                           duplicate ? QStringLiteral("INSERT INTO taken VALUES (1)")
                                     : QStringLiteral("SELECT RAISE(ABORT, 'disk full')")));
        MasterEntryForm* form = open(command);
        QVERIFY(form);
        for (const QString& text : std::as_const(typed)) {
            type(text);
            key(Qt::Key_Return);
        }
        access(Qt::Key_S);
        cn.execute(QStringLiteral("DROP TRIGGER refuse"));
        QCOMPARE(script->shown().size(), 1);
        QVERIFY2(script->shown().first().text.startsWith(message), qPrintable(script->shown().first().text));
        QCOMPARE(script->shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(stored(QStringLiteral("SELECT count(*) FROM %1").arg(table)), QStringLiteral("3"));
        QCOMPARE(lockOf(form->objectName()), QStringLiteral("No"));
        const QString entered = shownKey(form);
        QVERIFY(!entered.isEmpty());
        if (duplicate) {
            QVERIFY(!form->cmdMessage->isVisible());
            return;
        }
        QVERIFY(form->cmdMessage->isVisible());
        QCOMPARE(form->cmdMessage->text(), QStringLiteral("Saving..."));
        QTest::mouseClick(form->cmdMessage, Qt::LeftButton);
        settle();
        QVERIFY(!form->cmdMessage->isVisible());
        QCOMPARE(shownKey(form), QString());
        QCOMPARE(lockOf(form->objectName()), QStringLiteral("No"));
    }
};

TEJORA_TEST(tst_RawMastersByCommand)
#include "tst_rawMastersByCommand.moc"
