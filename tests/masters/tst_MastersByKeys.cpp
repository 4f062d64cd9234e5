// The masters of units, states, cities, villages, locations, finished items and stock heads as
// the clerk meets them: each opened by its Masters menu item in the real main window, driven by
// keys sent where the focus is and by its access keys, its message boxes read with their titles.

#include "tests/support/TestMain.h"

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ControlText.h"
#include "core/MasterEntryForm.h"
#include "core/clsADO.h"
#include "core/frmViewLists.h"
#include "core/mdlVariables.h"
#include "masters/frmAddCity.h"
#include "masters/frmAddPathaiLocation.h"
#include "masters/frmAddStockHeads.h"
#include "masters/frmAddVillage.h"
#include "masters/frmCreateUnits.h"
#include "masters/frmDefineFinishedItems.h"
#include "masters/frmListOfStates.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>

using clerksteps::focusName;
using clerksteps::key;
using clerksteps::type;

namespace {

db::Connection& company() { return objADO->CmnConection(); }

// The rows of a query, each as its cells joined by "/" (NULL for an empty field).
QStringList rows(const QString& sql)
{
    QStringList out;
    for (const QVariantList& r : company().rows(sql)) {
        QStringList cells;
        for (const QVariant& v : r)
            cells << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        out << cells.join(QLatin1Char('/'));
    }
    return out;
}

// The grid's rows below its headings, each as its cells joined by ",".
QStringList gridRows(const FlexGrid* g)
{
    QStringList out;
    for (int r = g->fixedRows(); r < g->rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g->cols(); ++c)
            cells << g->textMatrix(r, c);
        out << cells.join(QLatin1Char(','));
    }
    return out;
}

bool shown(const QWidget* w) { return w->isVisibleTo(w->window()); }

QString tejora() { return ui::MsgBox::caption(QString()); }

}

class tst_MastersByKeys : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // The window the menu item opened, as the main window shows it.
    template <class T> T* open(const char* command)
    {
        QAction* item = main->menuItem(QString::fromLatin1(command));
        if (!item)
            return nullptr;
        item->trigger();
        testsupport::settle();
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        return sub ? qobject_cast<T*>(sub->widget()) : nullptr;
    }
    static QMdiSubWindow* frameOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

    // An access key where the focus is: the button is pressed and let go a moment later.
    void alt(Qt::Key k)
    {
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        QPointer<QWidget> window = sub ? sub->widget() : nullptr;
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, k, Qt::AltModifier);
        const auto down = [window] {
            if (!window)
                return false;
            const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
            return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return b->isDown(); });
        };
        QTRY_VERIFY(!down());
        testsupport::settle();
    }
    // The one box shown since the last look, by text and title; the records then forgotten.
    void saw(const QString& text, const QString& title)
    {
        const QString all = script->shownTexts().join(QLatin1Char('|'));
        QVERIFY2(script->shown().size() == 1, qPrintable(all));
        QCOMPARE(script->shown().at(0).text, text);
        QCOMPARE(script->shown().at(0).title, title);
        script->clearRecords();
    }
    void sawNothing()
    {
        QVERIFY2(script->shown().isEmpty(), qPrintable(script->shownTexts().join(QLatin1Char('|'))));
        QVERIFY(script->inputs().isEmpty());
    }
    // Ctrl+F where the focus is, answering the find box with `value`.
    void find(const QString& value)
    {
        script->answerInput(value);
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->inputs().size(), 1);
        script->clearRecords();
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, main, QDate(2026, 4, 1), [] {
            datWorkingDate = QDate(2026, 12, 16);
            company().execute(QStringLiteral("DELETE FROM ItemMaster"));
            company().execute(QStringLiteral("DELETE FROM UoM"));
            company().execute(QStringLiteral("INSERT INTO UoM VALUES ('Bag', NULL), ('Kg', 'Kilo'), ('Ton', 'Big')"));
            company().execute(QStringLiteral("INSERT INTO Ac_States VALUES ('Punjab'), ('Haryana')"));
            company().execute(QStringLiteral("INSERT INTO Cities VALUES ('Agra', 'AG', 40, 'Kilometer', 0), "
                                             "('Delhi', 'DL', 200, 'Per Thousand', 350.5)"));
            company().execute(QStringLiteral("INSERT INTO Village VALUES ('Alipur', 'AP', 'Per Thousand', 7, 120), "
                                             "('Barla', 'BR', 'Kilometer', 15, 0)"));
            company().execute(QStringLiteral("INSERT INTO LocationMaster VALUES "
                                             "('Ground 2', NULL, 0, 0, NULL, 'Pather'), "
                                             "('Shed A', NULL, 0, 0, NULL, 'Jalai Stock'), "
                                             "('Shed B', NULL, 0, 0, NULL, 'Jalai Stock'), "
                                             "('Yard 1', 'Y1', 25000, 1200.5, NULL, 'Stock')"));
            company().execute(
                QStringLiteral("INSERT INTO FinishedItems_Master (strItemName, strCategory, strUoM, "
                               "numSaleRate, numSaleRatePerUnits) VALUES ('Awwal', 'Tile', 'Kg', 4500, 1000)"));
            company().execute(
                QStringLiteral("INSERT INTO FinishedItems_O_Bal VALUES ('Awwal', '1', 250.6), ('Awwal', '2', 10)"));
            company().execute(
                QStringLiteral("INSERT INTO ItemMaster (strItemNameOther, strUOM, chkReserve, "
                               "strConsumptionMethod) VALUES ('Coal', 'Ton', -1, 'Material Issue Voucher')"));
            company().execute(
                QStringLiteral("INSERT INTO ItemMaster_OpnStock VALUES ('Coal', 'Yard 1', 5, 5000, 'Stock')"));
        }));
        script = std::make_unique<ui::TestScript>();
    }
    void cleanupTestCase()
    {
        script.reset();
        testsupport::closeMainWindowAndCompany(main, dir);
    }
    void cleanup()
    {
        testsupport::closeOpenedWindows(main);
        script->clearRecords();
        testsupport::logInWithEveryRight();
    }

    // The units form, the reference of the master-entry form: place, modes, access keys, the
    // checks before a save, view mode's locked boxes, find, the filter frame, delete and close.
    void unitsByKeys()
    {
        auto* f = open<frmCreateUnits>("mnuDefineUnits");
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Create Units"));
        const QRect work = main->mdiArea->viewport()->rect();
        QMdiSubWindow* sub = frameOf(f);
        QVERIFY(qAbs(sub->x() - (work.width() - sub->width()) / 2) <= 1);
        QVERIFY(qAbs(sub->y() - (work.height() - sub->height()) / 2) <= 1);
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
        const QList<QStringList> buttons = {
            { "cmdSave", "&Save", "Adds New Record" },
            { "cmdModify", "&Modify", "Modifies Existing and Searched Record" },
            { "cmdDelete", "&Delete", "Deletes Existing and Searched Record" },
            { "cmdFilter", "Fil&ter...", "Shortens Record List to Specified Criteria" },
            { "cmdClear", "&Clear", "Clears All Fields on Screen so that You Can Enter New Data" },
            { "cmdReturn", "&Return", "Closes This Screen" },
            { "cmdFirst", "&First", "Displays First Record" },
            { "cmdNext", "Ne&xt", "Displays Next Record" },
            { "cmdPrevious", "Pre&vious", "Displays Previous Record" },
            { "cmdLast", "&Last", "Displays Last Record" },
            { "cmdFindKeyFieldOfMaster", "F&ind...", "Cntrl+F" },
            { "cmdApplyFilter", "Apply", "" },
            { "cmdHideFrameSearch", "Hide", "" },
        };
        for (const QStringList& b : buttons) {
            auto* button = f->findChild<QPushButton*>(b.at(0));
            QVERIFY2(button, qPrintable(b.at(0)));
            QCOMPARE(button->text(), b.at(1));
            QCOMPARE(button->toolTip(), b.at(2));
        }
        QVERIFY(!f->findChild<QPushButton*>(QStringLiteral("cmdList")));
        QCOMPARE(f->lblCaption(0)->text(), QStringLiteral("&0 Unit *"));
        QCOMPARE(f->lblCaption(1)->text(), QStringLiteral("&1 Other Information"));
        QCOMPARE(f->lblListSearch->text(), QStringLiteral("Search On"));
        QCOMPARE(f->lblCriteria->text(), QStringLiteral("Criteria"));
        QCOMPARE(f->lblDialog.at(0)->text(), QStringLiteral(" Filter"));
        QStringList entries;
        for (int i = 0; i < f->lstSearch->count(); ++i)
            entries << f->lstSearch->itemText(i);
        QCOMPARE(entries, QStringList({ "Unit", "Other Information" }));
        QVERIFY(!f->strUoM->locked());
        QVERIFY(!shown(f->FrameSearch));
        // Alt with a caption's digit goes to its box.
        key(Qt::Key_1, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("strOtherInformation"));
        key(Qt::Key_0, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
        // Modify and Delete before a record is shown.
        alt(Qt::Key_M);
        saw(QStringLiteral("Search the record you want to modify."), tejora());
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
        alt(Qt::Key_D);
        saw(QStringLiteral("Search the record you want to Delete."), tejora());
        QCOMPARE(focusName(), QStringLiteral("strUoM"));

        // The checks before a save; nothing is stored by a refused one.
        type(QStringLiteral("ft's"));
        alt(Qt::Key_S);
        saw(QStringLiteral(" ' is not allowed in Unit."), QStringLiteral("Error!"));
        alt(Qt::Key_C);
        QVERIFY(f->strUoM->text().isEmpty());
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
        alt(Qt::Key_S);
        saw(QStringLiteral("Enter Unit"), QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
        type(QStringLiteral("ton"));
        alt(Qt::Key_S);
        saw(QStringLiteral("Duplicate Unit."), QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
        QCOMPARE(f->strUoM->text(), QStringLiteral("Ton")); // kept for correcting
        QCOMPARE(rows(QStringLiteral("SELECT strUoM FROM UoM ORDER BY strUoM")), QStringList({ "Bag", "Kg", "Ton" }));
        // Enter moves on; the unit is stored in proper case and the form waits for the next one.
        alt(Qt::Key_C);
        type(QStringLiteral("dozen"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strOtherInformation"));
        type(QStringLiteral("twelve"));
        alt(Qt::Key_S);
        sawNothing();
        QCOMPARE(rows(QStringLiteral("SELECT * FROM UoM WHERE strUoM = 'Dozen'")), QStringList({ "Dozen/Twelve" }));
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
        QVERIFY(f->strUoM->text().isEmpty() && f->strOtherInformation->text().isEmpty());
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&Save"));

        // View mode: the boxes are locked; only keys that type ask for Modify.
        alt(Qt::Key_F);
        QCOMPARE(f->keyValue(), QStringLiteral("Bag"));
        QVERIFY(f->strUoM->locked());
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Modify"));
        key(Qt::Key_1, Qt::AltModifier);
        type(QStringLiteral("a"));
        saw(QStringLiteral("For modifications you have to click Modify button first."), QStringLiteral("Information!"));
        QCOMPARE(focusName(), QStringLiteral("strOtherInformation"));
        QVERIFY(f->strOtherInformation->text().isEmpty());
        type(QStringLiteral("f"));
        key(Qt::Key_Left);
        key(Qt::Key_Shift);
        key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        sawNothing();
        // Previous on the first stays there; Next on the last too.
        alt(Qt::Key_V);
        QCOMPARE(f->keyValue(), QStringLiteral("Bag"));
        alt(Qt::Key_X);
        QCOMPARE(f->keyValue(), QStringLiteral("Kg"));
        alt(Qt::Key_L);
        const QString last = f->keyValue();
        alt(Qt::Key_X);
        QCOMPARE(f->keyValue(), last);
        // Ctrl+F: the find box; a unit no key begins with is named.
        script->answerInput(QStringLiteral("z"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->inputs().size(), 1);
        QCOMPARE(script->inputs().at(0).prompt, QStringLiteral("Enter Unit"));
        QCOMPARE(script->inputs().at(0).title, QStringLiteral("Find Unit"));
        saw(QStringLiteral("Unit z not found."), QStringLiteral("Find Unit"));
        find(QStringLiteral("k"));
        QCOMPARE(f->keyValue(), QStringLiteral("Kg"));
        sawNothing();

        // Modify mode: the button reading "&Save" comes first after the boxes.
        alt(Qt::Key_M);
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Save"));
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
        QVERIFY(!f->strUoM->locked());
        key(Qt::Key_1, Qt::AltModifier);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdModify"));
        // Moving on drops the changes without a question.
        key(Qt::Key_1, Qt::AltModifier);
        type(QStringLiteral("zzz"));
        alt(Qt::Key_X);
        sawNothing();
        QCOMPARE(f->keyValue(), QStringLiteral("Ton"));
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Modify"));
        QCOMPARE(
            rows(QStringLiteral("SELECT strOtherInformation FROM UoM WHERE strUoM = 'Kg'")), QStringList({ "Kilo" }));
        alt(Qt::Key_C);

        // The filter frame: Esc hides it first; a filter narrows the records until a find.
        alt(Qt::Key_T);
        QVERIFY(shown(f->FrameSearch));
        QCOMPARE(focusName(), QStringLiteral("lstSearch"));
        key(Qt::Key_Escape);
        QVERIFY(!shown(f->FrameSearch));
        sawNothing();
        alt(Qt::Key_T);
        key(Qt::Key_Down);
        QCOMPARE(f->lstSearch->currentText(), QStringLiteral("Unit"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("txtSearchCriteria"));
        type(QStringLiteral("g"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdApplyFilter"));
        key(Qt::Key_Space);
        sawNothing();
        QVERIFY(!shown(f->FrameSearch));
        QCOMPARE(focusName(), QStringLiteral("cmdNext"));
        QCOMPARE(f->keyValue(), QStringLiteral("Bag")); // "Bag" and "Kg" hold a g
        alt(Qt::Key_X);
        QCOMPARE(f->keyValue(), QStringLiteral("Kg"));
        alt(Qt::Key_X);
        QCOMPARE(f->keyValue(), QStringLiteral("Kg"));
        alt(Qt::Key_T);
        key(Qt::Key_Tab);
        type(QStringLiteral("xyz"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdApplyFilter"));
        key(Qt::Key_Space);
        saw(QStringLiteral("No matching record found"), tejora());
        QCOMPARE(focusName(), QStringLiteral("txtSearchCriteria"));
        QVERIFY(shown(f->FrameSearch));
        key(Qt::Key_Escape);
        QVERIFY(!shown(f->FrameSearch));
        find(QStringLiteral("t"));
        QCOMPARE(f->keyValue(), QStringLiteral("Ton"));
        alt(Qt::Key_F);
        QCOMPARE(f->keyValue(), QStringLiteral("Bag")); // the find took the filter away

        // Esc with the frame closed asks; No keeps the form.
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList({ "Do you want to close this form?" }));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(script->shown().at(0).buttons, vbYesNo);
        QCOMPARE(script->shown().at(0).icon, vbCritical);
        script->clearRecords();
        QVERIFY(ui::FormRegistry::find(QStringLiteral("frmCreateUnits")));

        // Delete asks; the last record deleted leaves the last one left on show.
        find(QStringLiteral("doz"));
        QCOMPARE(f->keyValue(), QStringLiteral("Dozen"));
        script->answer(vbNo);
        alt(Qt::Key_D);
        QCOMPARE(script->shownTexts(), QStringList({ "Do you want to delete this record?" }));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Confirm"));
        QCOMPARE(script->shown().at(0).buttons, vbYesNo);
        script->clearRecords();
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM UoM WHERE strUoM = 'Dozen'")), QStringList({ "1" }));
        script->answer(vbYes);
        alt(Qt::Key_D);
        script->clearRecords();
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM UoM WHERE strUoM = 'Dozen'")), QStringList({ "0" }));
        QCOMPARE(f->keyValue(), QStringLiteral("Ton")); // Dozen was added last, so read last

        // Return closes without a question.
        QPointer<QWidget> form = f;
        alt(Qt::Key_R);
        sawNothing();
        QVERIFY(!form);
    }

    // The rights are read on every activation: the same window, brought to the front again
    // after the clerk's rights changed, enables its buttons by the new ones.
    void rightsOnEveryActivation()
    {
        const auto clerk = [](bool make, bool modify, bool remove) {
            testsupport::logInAs(QStringLiteral("Clerk"),
                { { "chkMakeEntries", make }, { "chkModifyEntries", modify }, { "chkDeleteEntries", remove },
                    { "chkAddModiDelMasters", true } });
        };
        clerk(false, true, false);
        auto* units = open<frmCreateUnits>("mnuDefineUnits");
        QVERIFY(units);
        QCOMPARE(
            QList<bool>({ units->cmdSave->isEnabled(), units->cmdModify->isEnabled(), units->cmdDelete->isEnabled() }),
            QList<bool>({ false, true, false }));
        auto* cities = open<frmAddCity>("mnuAddCities");
        QVERIFY(cities);
        clerk(true, false, true);
        main->mdiArea->setActiveSubWindow(frameOf(units));
        testsupport::settle();
        QCOMPARE(
            QList<bool>({ units->cmdSave->isEnabled(), units->cmdModify->isEnabled(), units->cmdDelete->isEnabled() }),
            QList<bool>({ true, false, true }));
        sawNothing();
    }

    // A unit on view that another user changed meanwhile is shown as stored now when the clerk
    // comes back to the window, and saves at the first Modify.
    void shownRecordReadAgainOnActivation()
    {
        auto* units = open<frmCreateUnits>("mnuDefineUnits");
        QVERIFY(units);
        find(QStringLiteral("ton"));
        QCOMPARE(units->strOtherInformation->text(), QStringLiteral("Big"));
        auto* cities = open<frmAddCity>("mnuAddCities");
        QVERIFY(cities);
        db::Connection other;
        other.open(dir->filePath(QStringLiteral("Data.mdb")));
        other.execute(QStringLiteral("UPDATE UoM SET strOtherInformation = 'Heavy' WHERE strUoM = 'Ton'"));
        other.close();
        main->mdiArea->setActiveSubWindow(frameOf(units));
        testsupport::settle();
        QCOMPARE(units->strOtherInformation->text(), QStringLiteral("Heavy"));
        alt(Qt::Key_M);
        key(Qt::Key_1, Qt::AltModifier);
        key(Qt::Key_End);
        type(QStringLiteral(" load"));
        alt(Qt::Key_S);
        sawNothing();
        QCOMPARE(rows(QStringLiteral("SELECT strOtherInformation FROM UoM WHERE strUoM = 'Ton'")),
            QStringList({ "Heavy Load" }));
    }

    // The list of states: at the top of the work area, one column the grid's width less 300
    // twips, edited in place; Enter in the empty editor leaves the grid, Esc hides the editor
    // before the close question, OK rewrites the table in grid order.
    void statesByKeys()
    {
        auto* f = open<frmListOfStates>("mnuAddStates");
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("List of States"));
        const QRect work = main->mdiArea->viewport()->rect();
        QMdiSubWindow* sub = frameOf(f);
        QCOMPARE(sub->y(), 0);
        QVERIFY(qAbs(sub->x() - (work.width() - sub->width()) / 2) <= 1);
        QCOMPARE(f->fGrid->textMatrix(0, 0), QStringLiteral("List of States"));
        QCOMPARE(f->fGrid->colWidth(0), f->fGrid->width() * 15 - 300);
        QCOMPARE(gridRows(f->fGrid), QStringList({ "Punjab", "Haryana", "" }));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        // Down to the empty row, a state typed in; Enter moves to a new row below it.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoStates"));
        type(QStringLiteral("goa"));
        key(Qt::Key_Return);
        QCOMPARE(gridRows(f->fGrid), QStringList({ "Punjab", "Haryana", "Goa", "" }));
        QCOMPARE(focusName(), QStringLiteral("nedoStates"));
        // Esc over the editor hides it; the form stays and asks nothing.
        type(QStringLiteral("x"));
        key(Qt::Key_Escape);
        sawNothing();
        QVERIFY(!f->nedoStates->isVisible());
        QCOMPARE(gridRows(f->fGrid), QStringList({ "Punjab", "Haryana", "Goa", "" }));
        // Enter in the empty editor leaves the grid for OK.
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoStates"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        // Esc then asks, No by default.
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList({ "Do you want to close this form?" }));
        QCOMPARE(script->shown().at(0).title, tejora());
        QCOMPARE(script->shown().at(0).icon, vbQuestion);
        QCOMPARE(script->shown().at(0).defaultButton, vbNo);
        script->clearRecords();
        QPointer<QWidget> form = f;
        key(Qt::Key_Space);
        sawNothing();
        QVERIFY(!form);
        QCOMPARE(rows(QStringLiteral("SELECT strState FROM Ac_States ORDER BY rowid")),
            QStringList({ "Punjab", "Haryana", "Goa" }));
    }

    // The city form: its captions, the freight base swapping the distance and rate boxes by keys,
    // Clear keeping the base, the boxes following the shown city, a filter on the distance.
    void cityByKeys()
    {
        auto* f = open<frmAddCity>("mnuAddCities");
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Add City / Area"));
        QVERIFY(f->lblCaption(0)->text().startsWith(QLatin1String("&0 City / Area * ..")));
        QVERIFY(f->lblCaption(1)->text().startsWith(QLatin1String("&1 Nick Name ..")));
        QCOMPARE(f->lblCaption(12)->text(), QStringLiteral("&2 Calculate Freight By"));
        QCOMPARE(f->lblCaption(2)->text(), QStringLiteral("Distance from Kiln (KM)"));
        QCOMPARE(f->lblCaption(3)->text(), QStringLiteral("Freight Rate Per Thousand"));
        QCOMPARE(f->strFreightBase->currentText(), QStringLiteral("Kilometer"));
        QVERIFY(shown(f->numDistance) && shown(f->lblCaption(2)));
        QVERIFY(!shown(f->numFreightRate) && !shown(f->lblCaption(3)));
        QCOMPARE(focusName(), QStringLiteral("strCity"));
        type(QStringLiteral("mathura"));
        key(Qt::Key_Return);
        type(QStringLiteral("mt"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strFreightBase"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numDistance"));
        type(QStringLiteral("9")); // typed before the base is changed: stored too
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        QCOMPARE(f->strFreightBase->currentText(), QStringLiteral("Kilometer"));
        key(Qt::Key_2, Qt::AltModifier);
        key(Qt::Key_Down);
        QCOMPARE(f->strFreightBase->currentText(), QStringLiteral("Per Thousand"));
        QVERIFY(!shown(f->numDistance) && shown(f->numFreightRate) && shown(f->lblCaption(3)));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numFreightRate"));
        type(QStringLiteral("125.5"));
        alt(Qt::Key_S);
        sawNothing();
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Cities WHERE strCity = 'Mathura'")),
            QStringList({ "Mathura/Mt/9/Per Thousand/125.5" }));
        QCOMPARE(f->strFreightBase->currentText(), QStringLiteral("Per Thousand"));
        QVERIFY(shown(f->numFreightRate) && f->numFreightRate->text().isEmpty());
        // Each city shows the box of its base.
        find(QStringLiteral("a"));
        QCOMPARE(f->keyValue(), QStringLiteral("Agra"));
        QVERIFY(shown(f->numDistance) && !shown(f->numFreightRate));
        QCOMPARE(f->numDistance->GetFormattedText(), QStringLiteral("40.00"));
        alt(Qt::Key_X);
        QCOMPARE(f->keyValue(), QStringLiteral("Delhi"));
        QVERIFY(!shown(f->numDistance) && shown(f->numFreightRate));
        QCOMPARE(f->numFreightRate->GetFormattedText(), QStringLiteral("350.50"));
        // The distance filter compares the number.
        alt(Qt::Key_T);
        QCOMPARE(f->lstSearch->count(), 3);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(f->lstSearch->currentText(), QStringLiteral("Distance from Kiln (KM)"));
        key(Qt::Key_Tab);
        type(QStringLiteral("40"));
        key(Qt::Key_Tab);
        key(Qt::Key_Space);
        sawNothing();
        QCOMPARE(f->keyValue(), QStringLiteral("Agra"));
        alt(Qt::Key_X);
        QCOMPARE(f->keyValue(), QStringLiteral("Agra"));
        // Clear keeps the base of the city shown last.
        alt(Qt::Key_C);
        QCOMPARE(f->strFreightBase->currentText(), QStringLiteral("Kilometer"));
        QVERIFY(shown(f->numDistance) && f->numDistance->text().isEmpty());
        QCOMPARE(focusName(), QStringLiteral("strCity"));
    }

    // The village form: only the name and nick name in sight at first, the rate of a village
    // charged per thousand when it is shown, the form's own empty-name message.
    void villageByKeys()
    {
        auto* f = open<frmAddVillage>("mnuAddVillage");
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Add Village / Area"));
        QVERIFY(f->lblCaption(0)->text().startsWith(QLatin1String("&0 Village / Area * ..")));
        QVERIFY(f->lblCaption(1)->text().startsWith(QLatin1String("&1 Nick Name ..")));
        const QList<QWidget*> freight { f->strFreightBase, f->lblCaption(12), f->numDistance, f->lblCaption(2),
            f->numFreightRate, f->lblCaption(3) };
        for (QWidget* w : freight)
            QVERIFY2(!shown(w), qPrintable(w->objectName()));
        QCOMPARE(f->strFreightBase->currentText(), QStringLiteral("Kilometer"));
        QCOMPARE(focusName(), QStringLiteral("strAreaName"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("strNickName"));
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        alt(Qt::Key_S);
        QCOMPARE(script->shownTexts(), QStringList({ "Enter Village" }));
        QCOMPARE(script->shown().at(0).title, QStringLiteral("Information"));
        QCOMPARE(script->shown().at(0).icon, vbInformation);
        script->clearRecords();
        QCOMPARE(focusName(), QStringLiteral("strAreaName"));
        type(QStringLiteral("barla"));
        alt(Qt::Key_S);
        saw(QStringLiteral("Duplicate Village."), QStringLiteral("Error!"));
        alt(Qt::Key_C);
        type(QStringLiteral("bar'la"));
        alt(Qt::Key_S);
        saw(QStringLiteral(" ' is not allowed in Village."), QStringLiteral("Error!"));
        // Per thousand: the rate shows; by kilometre: nothing; the distance never.
        alt(Qt::Key_F);
        QCOMPARE(f->keyValue(), QStringLiteral("Alipur"));
        QVERIFY(shown(f->numFreightRate) && shown(f->lblCaption(3)));
        QCOMPARE(f->numFreightRate->GetFormattedText(), QStringLiteral("120.00"));
        QVERIFY(!shown(f->numDistance) && !shown(f->lblCaption(2)));
        alt(Qt::Key_X);
        QCOMPARE(f->keyValue(), QStringLiteral("Barla"));
        for (QWidget* w : freight)
            QVERIFY2(!shown(w), qPrintable(w->objectName()));
        // A new village takes the base of the one shown last: Barla's "Kilometer".
        alt(Qt::Key_C);
        type(QStringLiteral("chak"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        alt(Qt::Key_S);
        sawNothing();
        // Alipur's "Per Thousand", with the rate typed in its box.
        alt(Qt::Key_F);
        alt(Qt::Key_C);
        type(QStringLiteral("dera"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numFreightRate"));
        type(QStringLiteral("90"));
        alt(Qt::Key_S);
        sawNothing();
        QCOMPARE(rows(QStringLiteral("SELECT * FROM Village WHERE strAreaName IN ('Chak', 'Dera') ORDER BY 1")),
            QStringList({ "Chak/NULL/Kilometer/0/0", "Dera/NULL/Per Thousand/0/90" }));
    }

    // The location form: "Pather" at first with the opening raw stock out of sight, "Stock"
    // bringing it into the tab order, Clear keeping the kind, the messages of its name.
    void locationByKeys()
    {
        auto* f = open<frmAddPathaiLocation>("mnuAddPathaiLocation");
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Location Master"));
        QCOMPARE(f->strLocationFor->currentText(), QStringLiteral("Pather"));
        QStringList kinds;
        for (int i = 0; i < f->strLocationFor->count(); ++i)
            kinds << f->strLocationFor->itemText(i);
        QCOMPARE(kinds, QStringList({ "Pather", "Kachi Bharai", "Jalai Stock", "Stock", "Miscellaneous" }));
        const QList<QWidget*> group { f->Shape1, f->lblCaption(5), f->lblCaption(2), f->lblCaption(3),
            f->numOpeningRawBriks, f->numOpeningRawTiles };
        for (QWidget* w : group)
            QVERIFY2(!shown(w), qPrintable(w->objectName()));
        QStringList order;
        for (int i = 0; i < 5; ++i) {
            order << focusName();
            key(Qt::Key_Tab);
        }
        QCOMPARE(order,
            QStringList({ "strLocationName", "strNickName", "strLocationFor", "strOtherInformation", "cmdSave" }));
        alt(Qt::Key_S);
        saw(QStringLiteral("Enter Location Name"), QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("strLocationName"));
        // "Stock" shows the group; Alt+4 and Alt+5 reach its boxes.
        key(Qt::Key_2, Qt::AltModifier);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(f->strLocationFor->currentText(), QStringLiteral("Stock"));
        for (QWidget* w : group)
            QVERIFY2(shown(w), qPrintable(w->objectName()));
        QCOMPARE(f->lblCaption(5)->text(), QStringLiteral("Opening Raw Stock"));
        QCOMPARE(f->lblCaption(2)->text(), QStringLiteral("&4 Briks"));
        QCOMPARE(f->lblCaption(3)->text(), QStringLiteral("&5 Tiles"));
        key(Qt::Key_0, Qt::AltModifier);
        type(QStringLiteral("yard 3"));
        key(Qt::Key_4, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("numOpeningRawBriks"));
        type(QStringLiteral("5000"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numOpeningRawTiles"));
        type(QStringLiteral("250"));
        alt(Qt::Key_S);
        sawNothing();
        QCOMPARE(rows(QStringLiteral("SELECT * FROM LocationMaster WHERE strLocationName = 'Yard 3'")),
            QStringList({ "Yard 3/NULL/5000/250/NULL/Stock" }));
        // The kind stays after the add, its group with it.
        QCOMPARE(f->strLocationFor->currentText(), QStringLiteral("Stock"));
        QVERIFY(shown(f->numOpeningRawBriks) && f->numOpeningRawBriks->text().isEmpty());
        type(QStringLiteral("yard 1"));
        alt(Qt::Key_S);
        saw(QStringLiteral("Duplicate Location Name."), QStringLiteral("Error!"));
        alt(Qt::Key_C);
        type(QStringLiteral("kiln's yard"));
        alt(Qt::Key_S);
        saw(QStringLiteral(" ' is not allowed in Location Name."), QStringLiteral("Error!"));
        // The full name of a location finds it before the longer names beginning with it.
        find(QStringLiteral("yard 1"));
        QCOMPARE(f->keyValue(), QStringLiteral("Yard 1"));
        QCOMPARE(f->numOpeningRawBriks->GetFormattedText(), QStringLiteral("25,000.00"));
        QCOMPARE(f->numOpeningRawTiles->GetFormattedText(), QStringLiteral("1,200.50"));
        find(QStringLiteral("ground"));
        for (QWidget* w : group)
            QVERIFY2(!shown(w), qPrintable(w->objectName()));
        script->answerInput(QStringLiteral("zz"));
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(script->inputs().at(0).prompt, QStringLiteral("Enter Location Name"));
        saw(QStringLiteral("Location Name zz not found."), QStringLiteral("Find Location Name"));
    }

    // The finished items form: its tab order, the unit list and its label, 1000 proposed for the
    // per-units box, the opening stock grid typed by keys (an empty chakka number ends it, an
    // empty quantity does not), the rows of a shown item, Clear keeping the category.
    void finishedItemsByKeys()
    {
        auto* f = open<frmDefineFinishedItems>("mnuDefineFinishedItems");
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Define Finished Items"));
        QCOMPARE(f->strCategory->currentText(), QStringLiteral("Brik"));
        FlexGrid* g = f->fGrid_DSFOE;
        QCOMPARE(g->textMatrix(0, 0), QStringLiteral("Chakka No"));
        QCOMPARE(g->textMatrix(0, 1), QStringLiteral("Opening Qty"));
        QCOMPARE(gridRows(g), QStringList({ "," }));
        QStringList order;
        for (int i = 0; i < 10; ++i) {
            order << focusName();
            key(Qt::Key_Tab);
        }
        QCOMPARE(order,
            QStringList({ "strItemName", "strNickName", "strCategory", "strUoM", "numSaleRate", "numSaleRatePerUnits",
                "numValuationRatePerItem", "chkAddNikasiPer", "fGrid_DSFOE", "cmdSave" }));
        alt(Qt::Key_C);
        type(QStringLiteral("first class"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
        type(QStringLiteral("k"));
        key(Qt::Key_Return);
        QCOMPARE(f->strUoM->text(), QStringLiteral("Kg"));
        QCOMPARE(f->lblCaption(6)->text(), QStringLiteral("Kg"));
        QCOMPARE(focusName(), QStringLiteral("numSaleRate"));
        type(QStringLiteral("4800"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("numSaleRatePerUnits"));
        QCOMPARE(vb::val(f->numSaleRatePerUnits->text()), 1000.0);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        type(QStringLiteral("3"));
        key(Qt::Key_Return);
        QCOMPARE(g->col(), 1);
        key(Qt::Key_Return); // an empty quantity keeps the editor
        QCOMPARE(focusName(), QStringLiteral("nedoGrdSrc_DSFOE"));
        QCOMPARE(g->col(), 1);
        type(QStringLiteral("2500"));
        key(Qt::Key_Return);
        QCOMPARE(gridRows(g), QStringList({ "3,2500", "," }));
        QCOMPARE(g->row(), g->fixedRows() + 1);
        QCOMPARE(g->col(), 0);
        // Esc over the editor only hides it.
        key(Qt::Key_Escape);
        sawNothing();
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        key(Qt::Key_Return);
        key(Qt::Key_Return); // an empty chakka number ends the grid entry
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        alt(Qt::Key_S);
        sawNothing();
        QCOMPARE(rows(QStringLiteral("SELECT strItemName, strCategory, numSaleRate, numSaleRatePerUnits, strUoM FROM "
                                     "FinishedItems_Master WHERE strItemName = 'First Class'")),
            QStringList({ "First Class/Brik/4800/1000/Kg" }));
        QCOMPARE(rows(QStringLiteral("SELECT strChakkaNo, numOpeningQty FROM FinishedItems_O_Bal WHERE "
                                     "strItemName = 'First Class'")),
            QStringList({ "3/2500" }));
        QCOMPARE(gridRows(g), QStringList({ "," }));
        QCOMPARE(focusName(), QStringLiteral("strItemName"));
        // A shown item: its rows as whole numbers (250.6 shows 251); Enter on the locked grid
        // moves on as from any box.
        find(QStringLiteral("aw"));
        QCOMPARE(f->keyValue(), QStringLiteral("Awwal"));
        QCOMPARE(f->strCategory->currentText(), QStringLiteral("Tile"));
        QCOMPARE(gridRows(g), QStringList({ "1,251", "2,10" }));
        g->setFocus(Qt::OtherFocusReason);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        // Clear keeps the category; the unit, its label and the grid are emptied.
        alt(Qt::Key_C);
        QCOMPARE(f->strCategory->currentText(), QStringLiteral("Tile"));
        QVERIFY(f->strUoM->text().isEmpty());
        QVERIFY(f->lblCaption(6)->text().isEmpty());
        QCOMPARE(gridRows(g), QStringList({ "," }));
        type(QStringLiteral("awwal"));
        alt(Qt::Key_S);
        saw(QStringLiteral("Enter Unit"), QStringLiteral("Error!"));
        QCOMPARE(focusName(), QStringLiteral("strUoM"));
    }

    // The stock heads form: the consumption rule by keys, lots typed with their state and the
    // header totals, the Delete key taking a lot out of the totals, the reserved head.
    void stockHeadsByKeys()
    {
        auto* f = open<frmAddStockHeads>("mnuAddStockHeads");
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Add Stock Heads"));
        QCOMPARE(f->strConsumptionMethod->currentText(), QStringLiteral("Auto Consumption"));
        QVERIFY(shown(f->FrameConsumption));
        QCOMPARE(f->strConsumptionBase->currentIndex(), -1);
        QVERIFY(!shown(f->lblCaption(4)));
        FlexGrid* g = f->fGrid_DSFOE;
        QStringList headings;
        for (int c = 0; c < g->cols(); ++c)
            headings << g->textMatrix(0, c);
        QCOMPARE(headings, QStringList({ "Location", "Opening Qty", "Opening Value", "Finished" }));
        // 40, 25, 25 and 0 parts of a hundred of the grid's width.
        const int width = g->width() * 15;
        QCOMPARE(g->colWidth(0), int(std::lround(width * 0.40)));
        QCOMPARE(g->colWidth(1), int(std::lround(width * 0.25)));
        QCOMPARE(g->colWidth(2), int(std::lround(width * 0.25)));
        QCOMPARE(g->colWidth(3), 0);
        QStringList order;
        for (int i = 0; i < 12; ++i) {
            order << focusName();
            key(Qt::Key_Tab);
        }
        QCOMPARE(order,
            QStringList({ "strItemNameOther", "strNickName", "strUoM", "numOpeningStock", "numStockValue", "chkReserve",
                "strConsumptionMethod", "strConsumptionBase", "numNumberOfItems", "numQtyConsumed", "fGrid_DSFOE",
                "cmdSave" }));
        alt(Qt::Key_C);
        type(QStringLiteral("wood"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(QStringLiteral("t"));
        key(Qt::Key_Return);
        QCOMPARE(f->strUoM->text(), QStringLiteral("Ton"));
        key(Qt::Key_4, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("strConsumptionMethod"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strConsumptionBase"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(f->strConsumptionBase->currentText(), QStringLiteral("Jalai"));
        QCOMPARE(f->lblProduce->text(), QStringLiteral("On Jalai of *"));
        QCOMPARE(f->lblItem->text(), QStringLiteral("Lines"));
        QCOMPARE(f->lblUnit->text(), QStringLiteral("Ton"));
        key(Qt::Key_Return);
        type(QStringLiteral("10"));
        key(Qt::Key_Return);
        type(QStringLiteral("2"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("fGrid_DSFOE"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("strLocation_DSFOE"));
        type(QStringLiteral("shed a"));
        key(Qt::Key_Return);
        QCOMPARE(gridRows(g), QStringList({ "Shed A,,,Stock" })); // a new lot starts in stock
        type(QStringLiteral("10"));
        key(Qt::Key_Return);
        key(Qt::Key_Return); // an empty value keeps the editor
        QCOMPARE(g->col(), 2);
        type(QStringLiteral("1234.5"));
        key(Qt::Key_Return);
        type(QStringLiteral("shed b"));
        key(Qt::Key_Return);
        type(QStringLiteral("5"));
        key(Qt::Key_Return);
        type(QStringLiteral("0.5"));
        key(Qt::Key_Return);
        // 10 + 5 and 1234.50 + 0.50.
        QCOMPARE(f->numOpeningStock->GetFormattedText(), QStringLiteral("15.00"));
        QCOMPARE(f->numStockValue->GetFormattedText(), QStringLiteral("1,235.00"));
        QCOMPARE(focusName(), QStringLiteral("strLocation_DSFOE"));
        key(Qt::Key_Return); // an empty location ends the grid entry
        QCOMPARE(focusName(), QStringLiteral("cmdSave"));
        alt(Qt::Key_S);
        sawNothing();
        QCOMPARE(rows(QStringLiteral("SELECT strItemNameOther, numOpeningStock, strUOM, numStockValue, "
                                     "strConsumptionMethod, strConsumptionBase, numNumberOfItems, numQtyConsumed, "
                                     "chkReserve FROM ItemMaster WHERE strItemNameOther = 'Wood'")),
            QStringList({ "Wood/15/Ton/1235/Auto Consumption/Jalai/10/2/0" }));
        QCOMPARE(rows(QStringLiteral("SELECT strLocationName, numOpeningStock, numStockValue, strFinished FROM "
                                     "ItemMaster_OpnStock WHERE strItemNameOther = 'Wood' ORDER BY rowid")),
            QStringList({ "Shed A/10/1234.5/Stock", "Shed B/5/0.5/Stock" }));
        QCOMPARE(focusName(), QStringLiteral("strItemNameOther"));
        // Modify: the Delete key on a lot takes it out of the totals.
        find(QStringLiteral("wood"));
        QCOMPARE(gridRows(g), QStringList({ "Shed A,10.00,1234.50,Stock", "Shed B,5.00,0.50,Stock" }));
        // In view mode a click on a cell opens no editor.
        testsupport::clickCell(g, g->fixedRows(), 1);
        testsupport::settle();
        QVERIFY(!f->strLocation_DSFOE->isVisible() && !f->nedoGrdSrc_DSFOE->isVisible());
        alt(Qt::Key_M);
        g->setFocus(Qt::OtherFocusReason);
        g->setRow(g->fixedRows() + 1);
        key(Qt::Key_Delete);
        QCOMPARE(gridRows(g), QStringList({ "Shed A,10.00,1234.50,Stock" }));
        QCOMPARE(f->numOpeningStock->GetFormattedText(), QStringLiteral("10.00"));
        QCOMPARE(f->numStockValue->GetFormattedText(), QStringLiteral("1,234.50"));
        // "Material Issue Voucher" hides the rule and stores no counts.
        key(Qt::Key_4, Qt::AltModifier);
        key(Qt::Key_Down);
        QVERIFY(!shown(f->FrameConsumption));
        QCOMPARE(f->cmdModify->text(), QStringLiteral("&Save"));
        alt(Qt::Key_S); // the button reading "&Save"
        sawNothing();
        QCOMPARE(rows(QStringLiteral("SELECT numOpeningStock, numStockValue, strConsumptionMethod, "
                                     "strConsumptionBase, numNumberOfItems, numQtyConsumed FROM ItemMaster WHERE "
                                     "strItemNameOther = 'Wood'")),
            QStringList({ "10/1234.5/Material Issue Voucher/Jalai/0/0" }));
        QCOMPARE(
            rows(QStringLiteral("SELECT strLocationName FROM ItemMaster_OpnStock WHERE strItemNameOther = 'Wood'")),
            QStringList({ "Shed A" }));
    }

    // A reserved head: its label, its name and unit boxes disabled, Delete disabled on every
    // activation; the find typed from the name box leaves the focus, and the keys, in the form.
    void reservedHeadByKeys()
    {
        auto* f = open<frmAddStockHeads>("mnuAddStockHeads");
        QVERIFY(f);
        QCOMPARE(focusName(), QStringLiteral("strItemNameOther"));
        find(QStringLiteral("coal"));
        QCOMPARE(f->keyValue(), QStringLiteral("Coal"));
        QVERIFY(f->chkReserve->isChecked());
        QVERIFY(shown(f->lblCaption(4)));
        QCOMPARE(f->lblCaption(4)->text(), QStringLiteral("Reserved Stock Head"));
        QVERIFY(!f->strItemNameOther->isEnabled() && !f->strUoM->isEnabled());
        QVERIFY(!f->cmdDelete->isEnabled());
        QWidget* focus = QApplication::focusWidget();
        QVERIFY2(focus && f->isAncestorOf(focus), "the focus left the form with the disabled name box");
        script->answer(vbNo);
        key(Qt::Key_Escape);
        QCOMPARE(script->shownTexts(), QStringList({ "Do you want to close this form?" }));
        script->clearRecords();
        // Another window in front and this one again: Delete stays disabled.
        auto* units = open<frmCreateUnits>("mnuDefineUnits");
        QVERIFY(units);
        main->mdiArea->setActiveSubWindow(frameOf(f));
        testsupport::settle();
        QVERIFY(!f->cmdDelete->isEnabled());
        // Modify goes to the consumption method, the name being fixed; the tick may be taken
        // off there (its access key clicks the box as a mouse click does), which frees the name,
        // the unit and Delete.
        alt(Qt::Key_M);
        QCOMPARE(focusName(), QStringLiteral("strConsumptionMethod"));
        key(Qt::Key_3, Qt::AltModifier);
        QCOMPARE(focusName(), QStringLiteral("chkReserve"));
        QVERIFY(!f->chkReserve->isChecked());
        QVERIFY(!shown(f->lblCaption(4)));
        QVERIFY(f->strItemNameOther->isEnabled() && f->strUoM->isEnabled() && f->cmdDelete->isEnabled());
        alt(Qt::Key_C);
        QCOMPARE(focusName(), QStringLiteral("strItemNameOther"));
        sawNothing();
    }

    // Each master's List button: the list window with its title and the captions made from the
    // query's fields; a double click shows that record in the master, in view mode.
    void listWindows_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QString>("first");
        QTest::newRow("cities") << "mnuAddCities"
                                << "List Of Cities" << QStringList({ "Sr No", "City", "Nick Name", "Distance" })
                                << "Agra";
        QTest::newRow("villages") << "mnuAddVillage"
                                  << "List Of Village" << QStringList({ "Sr No", "Area Name", "Nick Name" })
                                  << "Alipur";
        QTest::newRow("locations") << "mnuAddPathaiLocation"
                                   << "List Of Pathai Locations"
                                   << QStringList({ "Sr No", "Location Name", "Nick Name", "Opening Raw Briks",
                                          "Opening Raw Tiles", "Other Information" })
                                   << "Ground 2";
        QTest::newRow("finished items") << "mnuDefineFinishedItems"
                                        << "List Of Finished Items"
                                        << QStringList({ "Sr No", "Item Name", "Nick Name", "Category", "Sale Rate",
                                               "Sale Rate Per Units", "Unit", "Valuation Rate Per Item" })
                                        << "Awwal";
        QTest::newRow("stock heads") << "mnuAddStockHeads"
                                     << "List Of Stock Heads"
                                     << QStringList({ "Sr No", "Stock Head", "Nick Name", "Opening Stock", "Unit" })
                                     << "Coal";
    }
    void listWindows()
    {
        QFETCH(QString, command);
        QFETCH(QString, title);
        QFETCH(QStringList, captions);
        QFETCH(QString, first);
        auto* f = open<MasterEntryForm>(qPrintable(command));
        QVERIFY(f && f->cmdList);
        key(Qt::Key_Tab);
        QTest::mouseClick(f->cmdList, Qt::LeftButton);
        testsupport::settle();
        // The list button put the focus back on the key box before the list took it.
        QVERIFY(f->focusWidget() && f->keyBox()->isAncestorOf(f->focusWidget()));
        auto* list = qobject_cast<frmViewLists*>(ui::FormRegistry::find(QStringLiteral("frmViewLists")));
        QVERIFY(list && list->isVisible());
        QCOMPARE(list->windowTitle(), title);
        QStringList shownCaptions;
        for (int c = 0; c < list->fGrid->cols(); ++c)
            shownCaptions << list->fGrid->textMatrix(0, c).trimmed();
        QCOMPARE(shownCaptions, captions);
        const int row = list->fGrid->fixedRows();
        QCOMPARE(list->fGrid->textMatrix(row, 1), first);
        QTest::mouseDClick(list->fGrid->viewport(), Qt::LeftButton, {}, list->fGrid->cellRect(row, 1).center());
        testsupport::settle();
        sawNothing();
        QCOMPARE(f->keyValue(), first);
        QCOMPARE(f->cmdSave->text(), QStringLiteral("&New"));
        QCOMPARE(main->mdiArea->activeSubWindow(), frameOf(f));
    }

    // In view mode the lists bound to a field are locked as the boxes are, not disabled: they
    // stay in the tab order and take the focus (the stock heads' focus rule gives it to the
    // consumption method of a reserved head), while their entry cannot be changed.
    void lockedListsKeepTheFocus()
    {
        auto* city = open<frmAddCity>("mnuAddCities");
        QVERIFY(city);
        find(QStringLiteral("agra"));
        key(Qt::Key_1, Qt::AltModifier);
        key(Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("strFreightBase"));
        key(Qt::Key_Down);
        QCOMPARE(city->strFreightBase->currentText(), QStringLiteral("Kilometer"));
        QCOMPARE(city->keyValue(), QStringLiteral("Agra"));
        sawNothing();

        auto* heads = open<frmAddStockHeads>("mnuAddStockHeads");
        QVERIFY(heads);
        find(QStringLiteral("coal"));
        QTest::mouseClick(heads->cmdList, Qt::LeftButton);
        testsupport::settle();
        QCOMPARE(heads->focusWidget(), heads->strConsumptionMethod);
        QCOMPARE(heads->strConsumptionMethod->currentText(), QStringLiteral("Material Issue Voucher"));
    }

    // A master form's frame has a fixed border, without minimise and maximise buttons.
    void masterFrameIsFixed()
    {
        auto* f = open<frmCreateUnits>("mnuDefineUnits");
        QVERIFY(f);
        const Qt::WindowFlags flags = frameOf(f)->windowFlags();
        const bool fixedButtons = (flags & Qt::CustomizeWindowHint) && !(flags & Qt::WindowMinimizeButtonHint)
            && !(flags & Qt::WindowMaximizeButtonHint);
        QVERIFY(fixedButtons);
    }

    // A location that a stock head's lot names cannot be deleted: the template's fixed message,
    // titled "Permission Denied"; the location stays.
    void deleteOfALocationInUse()
    {
        auto* f = open<frmAddPathaiLocation>("mnuAddPathaiLocation");
        QVERIFY(f);
        find(QStringLiteral("yard 1"));
        QCOMPARE(f->keyValue(), QStringLiteral("Yard 1"));
        script->answer(vbYes);
        alt(Qt::Key_D);
        QCOMPARE(script->shown().size(), 2);
        QCOMPARE(script->shown().at(0).text, QStringLiteral("Do you want to delete this record?"));
        QCOMPARE(script->shown().at(1).title, QStringLiteral("Permission Denied"));
        QCOMPARE(script->shown().at(1).text,
            QStringLiteral("This record has been used in some other document. You can not delete it."));
        script->clearRecords();
        QCOMPARE(rows(QStringLiteral("SELECT count(*) FROM LocationMaster WHERE strLocationName = 'Yard 1'")),
            QStringList({ "1" }));
    }
};

TEJORA_TEST(tst_MastersByKeys)
#include "tst_MastersByKeys.moc"
