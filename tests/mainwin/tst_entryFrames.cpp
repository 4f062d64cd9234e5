// The frames of the entry windows as the clerk meets them, each window opened by its menu
// command in the real main window over the season company: the master forms' fixed frame
// without minimise and maximise (every other window keeps its sizable one), the fixed lists of
// a record on view locked but in reach of the focus, and the focus kept in the window when
// showing a record disables the box that held it.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/DatesTable.h"
#include "core/MasterEntryForm.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>

namespace {

using testsupport::settle;

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

// Windows whose frame has a fixed border with the close button only: the master forms of the
// units form's pattern and the hourly vehicle work.
const QStringList kFixedFrames = { QStringLiteral("frmCreateUnits"), QStringLiteral("frmAddCity"),
    QStringLiteral("frmAddVillage"), QStringLiteral("frmDefineFinishedItems"), QStringLiteral("frmAddStockHeads"),
    QStringLiteral("frmAddPathaiLocation"), QStringLiteral("frmVehicleMaster"), QStringLiteral("frmMitti_Vehicle"),
    QStringLiteral("frmDefineFreightStructure"), QStringLiteral("frmAddMiscItems"),
    QStringLiteral("frmAddLeaseAgreements"), QStringLiteral("frmHourlyBasisVehicleTransaction") };

using clerksteps::focusName;

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    if (QWidget* target = QApplication::focusWidget())
        QTest::keyClick(target, k, mods);
    settle();
}

// An access key where the focus is; its button is let go a moment later.
void alt(QWidget* window, Qt::Key k)
{
    key(k, Qt::AltModifier);
    const auto down = [window] {
        const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
        return std::any_of(buttons.begin(), buttons.end(), [](const QPushButton* b) { return b->isDown(); });
    };
    QTRY_VERIFY(!down());
    settle();
}

bool within(const QWidget* w, const QWidget* box) { return w && (w == box || box->isAncestorOf(w)); }

// Tab from where the focus is until it reaches the control; false when it never does.
bool tabTo(QWidget* control)
{
    for (int i = 0; i < 120 && QApplication::focusWidget(); ++i) {
        if (within(QApplication::focusWidget(), control))
            return true;
        key(Qt::Key_Tab);
    }
    return within(QApplication::focusWidget(), control);
}

using clerksteps::windowCommands;

// The controls of a window the focus stops at, in tab order.
QList<QWidget*> focusStops(QWidget* form)
{
    QList<QWidget*> stops;
    for (QWidget* n = form->nextInFocusChain(); n && n != form; n = n->nextInFocusChain())
        if (form->isAncestorOf(n) && n->isVisible() && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus)
            && !n->focusProxy() && !stops.contains(n))
            stops << n;
    return stops;
}

// The named control a focus stop stands for (the list or the box around a typed part).
QWidget* namedControl(QWidget* stop, QWidget* form)
{
    QWidget* w = stop;
    while (w && w != form
        && (w->objectName().isEmpty() || w->objectName() == QLatin1String("txtSearch")
            || w->objectName() == QLatin1String("txtTextBox") || w->objectName().startsWith(QLatin1String("qt_"))))
        w = w->parentWidget();
    return w && w != form ? w : stop;
}

}

class tst_EntryFrames : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    // The window a menu item puts in front; a dialog it asks with first is cancelled.
    QWidget* openByMenu(const QString& command)
    {
        QAction* item = main->menuItem(command);
        if (!item)
            return nullptr;
        testsupport::withDialogsCancelled([item] { item->trigger(); });
        return clerksteps::windowInFront(*main);
    }

    static QString lockKeyOf(const MasterEntryForm* form)
    {
        return form->config().saveLockKey.isEmpty() ? QStringLiteral("IN_SESSION_") + form->objectName()
                                                    : form->config().saveLockKey;
    }

    // Each entry form a menu item opens, once, with the command that opens it.
    QList<QPair<QString, QString>> entryForms;

private slots:
    void initTestCase()
    {
        QVERIFY(guardedApplication);
        RegisterAreaWindows();
        home = std::make_unique<testsupport::TempProgramFolder>();
        dir = std::make_unique<QTemporaryDir>();
        try {
            testsupport::openFreshCompany(*dir, testsupport::SeasonFixture::seasonStart());
            datWorkingDate = QDate(2024, 6, 20);
            testsupport::SeasonFixture::build();
            RefillDatesTable(objADO->CmnConection(), datFinYearStart, datFinYearEnd);
        } catch (const std::exception& e) {
            QFAIL(e.what());
        }
        testsupport::logInWithEveryRight();
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
        QStringList seen;
        ui::TestScript script;
        for (const QString& command : windowCommands()) {
            auto* form = qobject_cast<MasterEntryForm*>(openByMenu(command));
            if (form && !seen.contains(form->objectName())) {
                seen << form->objectName();
                entryForms.append({ command, form->objectName() });
            }
            testsupport::closeOpenedWindows(main);
        }
        QVERIFY(entryForms.size() > 30);
    }

    void cleanupTestCase()
    {
        testsupport::closeOpenedWindows(main, true);
        delete main.data();
        testsupport::closeFreshCompany();
        dir.reset();
        home.reset();
    }

    void cleanup() { testsupport::closeOpenedWindows(main); }

    // Every window a menu item puts into the work area: the master forms' frame has a fixed
    // border and the close button only, so a drag of its corner, a double click on its title
    // and its frame menu neither size, minimise nor maximise it, also when a maximised window
    // stands behind it; every other window keeps minimise and maximise.
    void frameOfEveryWindow()
    {
        ui::TestScript script;
        QStringList faults, fixed, swept;
        for (const QString& command : windowCommands()) {
            QPointer<QWidget> win = openByMenu(command);
            auto* sub = win ? qobject_cast<QMdiSubWindow*>(win->parentWidget()) : nullptr;
            if (!sub || swept.contains(win->objectName())) {
                testsupport::closeOpenedWindows(main);
                continue;
            }
            const QString name = win->objectName();
            swept << name;
            const Qt::WindowFlags flags = sub->windowFlags();
            const bool minMax = flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
            if (!kFixedFrames.contains(name)) {
                if (!(flags & Qt::WindowMinimizeButtonHint) || !(flags & Qt::WindowMaximizeButtonHint))
                    faults << name + QStringLiteral(": no minimise or maximise");
                testsupport::closeOpenedWindows(main);
                continue;
            }
            fixed << name;
            if (minMax || !(flags & Qt::WindowCloseButtonHint))
                faults << name + QStringLiteral(": minimise or maximise, or no close button");
            if (sub->isMaximized() || sub->isMinimized())
                faults << name + QStringLiteral(": opened maximised or minimised");
            const QRect before = sub->geometry();
            const QPoint corner(sub->width() - 2, sub->height() - 2);
            // (The frame knows what a press does from where the pointer came to rest.)
            QTest::mouseMove(sub, sub->rect().center());
            QTest::mouseMove(sub, corner);
            QTest::mousePress(sub, Qt::LeftButton, {}, corner);
            QTest::mouseMove(sub, corner + QPoint(40, 30));
            QTest::mouseRelease(sub, Qt::LeftButton, {}, corner + QPoint(40, 30));
            settle();
            if (sub->size() != before.size())
                faults << QStringLiteral("%1: sized by its corner from %2x%3 to %4x%5")
                              .arg(name)
                              .arg(before.width())
                              .arg(before.height())
                              .arg(sub->width())
                              .arg(sub->height());
            const int title = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
            QTest::mouseMove(sub, sub->rect().center());
            QTest::mouseMove(sub, QPoint(sub->width() / 2, title / 2));
            QTest::mouseDClick(sub, Qt::LeftButton, {}, QPoint(sub->width() / 2, title / 2));
            settle();
            if (sub->isMaximized() || sub->isMinimized() || sub->size() != before.size())
                faults << name + QStringLiteral(": a double click on its title changed it");
            for (QAction* a : sub->systemMenu()->actions()) {
                const QString text = a->text().remove(QLatin1Char('&'));
                if (a->isVisible() && a->isEnabled()
                    && (text == QLatin1String("Size") || text == QLatin1String("Minimize")
                        || text == QLatin1String("Maximize")))
                    faults << name + QStringLiteral(": its frame menu offers ") + text;
            }
            testsupport::closeOpenedWindows(main);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        for (const QString& form : kFixedFrames)
            QVERIFY2(fixed.contains(form), qPrintable(form));
        QVERIFY(swept.size() > fixed.size() + 40);

        // A maximised window behind it: the master opens at its own size, not maximised.
        QPointer<QWidget> view = openByMenu(QStringLiteral("mnuSASummary"));
        QVERIFY(view);
        auto* viewFrame = qobject_cast<QMdiSubWindow*>(view->parentWidget());
        QVERIFY(viewFrame && (viewFrame->windowFlags() & Qt::WindowMaximizeButtonHint));
        viewFrame->showMaximized();
        settle();
        QWidget* units = openByMenu(QStringLiteral("mnuDefineUnits"));
        QVERIFY(units && units->objectName() == QLatin1String("frmCreateUnits"));
        auto* unitsFrame = qobject_cast<QMdiSubWindow*>(units->parentWidget());
        QVERIFY(unitsFrame);
        QVERIFY(!unitsFrame->isMaximized());
        QVERIFY(unitsFrame->width() < main->mdiArea->viewport()->width());
    }

    // Every entry form with a stored record, shown by First: its fixed lists (named by a field
    // with the text prefix) stay enabled and in the tab order; no key, the wheel or a click
    // changes the entry or drops the list, and nothing is said; in modify mode the list takes
    // its keys again.
    void fixedListsLockedOnARecord()
    {
        QStringList faults, covered;
        for (const auto& [command, name] : std::as_const(entryForms)) {
            ui::TestScript script;
            auto* form = qobject_cast<MasterEntryForm*>(openByMenu(command));
            QVERIFY2(form && form->objectName() == name, qPrintable(command));
            alt(form, Qt::Key_F); // First
            if (form->cmdSave->text() != QLatin1String("&New")) {
                testsupport::closeOpenedWindows(main);
                continue;
            }
            script.clearRecords();
            QList<QComboBox*> lists;
            for (QComboBox* c : form->findChildren<QComboBox*>())
                if (c->objectName().left(3).compare(QLatin1String("str"), Qt::CaseInsensitive) == 0
                    && c->isVisibleTo(form) && !form->FrameSearch->isAncestorOf(c))
                    lists << c;
            for (QComboBox* list : std::as_const(lists)) {
                const QString where = name + QLatin1Char('.') + list->objectName();
                const QString entry = list->currentText();
                if (!list->isEnabled()) {
                    faults << where + QStringLiteral(": disabled");
                    continue;
                }
                if (!tabTo(list)) {
                    faults << where + QStringLiteral(": Tab never reaches it");
                    continue;
                }
                covered << where;
                // A letter that begins another entry.
                Qt::Key letter = Qt::Key_Z;
                for (int i = 0; i < list->count(); ++i)
                    if (const QString t = list->itemText(i); t != entry && !t.isEmpty() && t.at(0).isLetter()) {
                        letter = Qt::Key(t.at(0).toUpper().unicode());
                        break;
                    }
                QList<QPair<Qt::Key, Qt::KeyboardModifiers>> keys = { { Qt::Key_Down, {} }, { Qt::Key_Up, {} },
                    { Qt::Key_End, {} }, { Qt::Key_Home, {} }, { Qt::Key_Down, Qt::AltModifier }, { Qt::Key_F4, {} },
                    { Qt::Key_Space, {} }, { letter, {} } };
                // (Page Down and Page Up show the next and previous record where the form says so.)
                if (!form->config().pageKeys)
                    keys += { { Qt::Key_PageDown, {} }, { Qt::Key_PageUp, {} } };
                for (const auto& [k, mods] : keys) {
                    key(k, mods);
                    if (list->currentText() != entry || list->view()->isVisible()
                        || !within(QApplication::focusWidget(), list))
                        faults << QStringLiteral("%1: key %2 changed it to \"%3\"%4")
                                      .arg(where, QKeySequence(k | mods).toString(), list->currentText(),
                                          list->view()->isVisible() ? QStringLiteral(", dropped") : QString());
                    list->hidePopup();
                }
                QWheelEvent wheel(QPointF(list->rect().center()), QPointF(list->mapToGlobal(list->rect().center())),
                    QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(list, &wheel);
                QTest::mouseClick(list, Qt::LeftButton);
                settle();
                if (list->currentText() != entry || list->view()->isVisible()
                    || !within(QApplication::focusWidget(), list))
                    faults << where + QStringLiteral(": the wheel or a click changed or dropped it");
                list->hidePopup();
            }
            if (!script.shown().isEmpty())
                faults << name + QStringLiteral(": said ") + script.shownTexts().join(QLatin1Char('|'));
            if (form->cmdSave->text() != QLatin1String("&New"))
                faults << name + QStringLiteral(": left the record on view");
            // Modify unlocks them: the first list that has another entry takes Down.
            if (!lists.isEmpty() && form->cmdModify->isEnabled()) {
                alt(form, Qt::Key_M);
                for (QComboBox* list : std::as_const(lists)) {
                    if (!list->isVisible() || !list->isEnabled() || list->currentIndex() + 1 >= list->count())
                        continue;
                    const int was = list->currentIndex();
                    if (tabTo(list)) {
                        key(Qt::Key_Down);
                        if (list->currentIndex() == was)
                            faults << name + QLatin1Char('.') + list->objectName()
                                    + QStringLiteral(": still locked in modify mode");
                    }
                    break;
                }
            }
            testsupport::closeOpenedWindows(main);
        }
        qInfo().noquote() << "fixed lists:" << covered.join(QStringLiteral(", "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        for (const char* list : { "frmAddCity.strFreightBase", "frmAddPathaiLocation.strLocationFor",
                 "frmDefineFinishedItems.strCategory", "frmAddStockHeads.strConsumptionMethod" })
            QVERIFY2(covered.contains(QLatin1String(list)), list);
    }

    // Every entry form: a record shown by Find while the focus is in a box that the record's
    // view disables (a reserved ledger's name, a built-in voucher type's name, a check box)
    // leaves the focus on a control of the form, where the keys reach it (Esc asks to close).
    void focusKeptWhenFindDisablesItsBox()
    {
        QStringList faults, covered;
        for (const auto& [command, name] : std::as_const(entryForms)) {
            ui::TestScript quiet;
            QPointer<MasterEntryForm> form = qobject_cast<MasterEntryForm*>(openByMenu(command));
            QVERIFY2(form && form->objectName() == name, qPrintable(command));
            // The boxes the clerk can reach in new mode, and the first record whose view
            // disables each of them.
            QList<QPointer<QWidget>> reachable;
            for (QWidget* stop : focusStops(form))
                reachable << stop;
            QList<QPair<QPointer<QWidget>, QString>> cases;
            QStringList keys;
            alt(form, Qt::Key_F);
            while (form && form->cmdSave->text() == QLatin1String("&New") && !keys.contains(form->keyValue())
                && keys.size() < 30) {
                keys << form->keyValue();
                // Showing a record by First or Next keeps the focus in the form too.
                if (QWidget* focus = QApplication::focusWidget(); !focus || !form->isAncestorOf(focus)) {
                    faults << QStringLiteral("%1: showing %2 left the focus on %3")
                                  .arg(name, form->keyValue(), focus ? focus->objectName() : QStringLiteral("nothing"));
                    break;
                }
                for (const QPointer<QWidget>& box : std::as_const(reachable)) {
                    const bool seen
                        = std::any_of(cases.begin(), cases.end(), [&box](const auto& c) { return c.first == box; });
                    if (box && !seen && box->isVisible() && !box->isEnabled())
                        cases.append({ box, form->keyValue() });
                }
                alt(form, Qt::Key_X); // Next
            }
            for (const auto& [box, shownKey] : std::as_const(cases)) {
                if (!form || !box)
                    break;
                alt(form, Qt::Key_C); // Clear: new mode again
                const QString where
                    = QStringLiteral("%1: Find %2 from %3").arg(name, shownKey, namedControl(box, form)->objectName());
                if (!box->isEnabled() || !tabTo(box))
                    continue;
                covered << where;
                {
                    ui::TestScript script;
                    script.answerInput(shownKey);
                    key(Qt::Key_F, Qt::ControlModifier);
                }
                QWidget* focus = QApplication::focusWidget();
                if (!focus || !form->isAncestorOf(focus)) {
                    faults << where + QStringLiteral(" left the focus on ")
                            + (focus ? focus->objectName() : QStringLiteral("nothing"));
                    continue;
                }
                ui::TestScript script;
                script.answer(vbNo);
                key(Qt::Key_Escape);
                if (form->FrameSearch->isVisible() || script.shownTexts().isEmpty())
                    faults << where + QStringLiteral(": Esc did not ask to close (") + focusName() + QLatin1Char(')');
            }
            testsupport::closeOpenedWindows(main);
        }
        qInfo().noquote() << covered.size() << "finds:" << covered.join(QStringLiteral("; "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(std::any_of(covered.begin(), covered.end(),
            [](const QString& c) { return c.startsWith(QLatin1String("frmAc_CreateLedger")); }));
    }

    // Every entry form with a stored record, shown by First: an arrow key in its first locked
    // typed box asks for Modify first ("For modifications you have to click Modify button
    // first.") in the general voucher only; every other window lets the arrows pass silently.
    void arrowKeysInALockedBoxOnView()
    {
        QStringList asked, covered, faults;
        for (const auto& [command, name] : std::as_const(entryForms)) {
            ui::TestScript script;
            auto* form = qobject_cast<MasterEntryForm*>(openByMenu(command));
            QVERIFY2(form && form->objectName() == name, qPrintable(command));
            alt(form, Qt::Key_F); // First
            Nedo* box = nullptr;
            for (QWidget* stop : focusStops(form))
                if (auto* nedo = qobject_cast<Nedo*>(namedControl(stop, form));
                    !box && nedo && nedo->locked() && !form->FrameSearch->isAncestorOf(nedo))
                    box = nedo;
            if (form->cmdSave->text() != QLatin1String("&New") || !box || !tabTo(box)) {
                testsupport::closeOpenedWindows(main);
                continue;
            }
            covered << name;
            const QString before = box->text();
            for (Qt::Key k : { Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down }) {
                script.clearRecords();
                key(k);
                const QStringList said = script.shownTexts();
                if (said == QStringList { "For modifications you have to click Modify button first." }
                    && script.shown().first().title == QLatin1String("Information!")) {
                    if (!asked.contains(name))
                        asked << name;
                } else if (!said.isEmpty()) {
                    faults << name + QStringLiteral(": said ") + said.join(QLatin1Char('|'));
                }
                if (!within(QApplication::focusWidget(), box) || box->text() != before)
                    faults << QStringLiteral("%1.%2: key %3 moved the focus or changed the box")
                                  .arg(name, box->objectName(), QKeySequence(k).toString());
            }
            testsupport::closeOpenedWindows(main);
        }
        qInfo().noquote() << "locked boxes:" << covered.join(QStringLiteral(", "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(covered.size() > 10);
        QVERIFY(covered.contains(QLatin1String("frmAc_Voucher")));
        QCOMPARE(asked, QStringList { "frmAc_Voucher" });
    }

    // Every entry form's filter frame, opened by its button, is dressed as a floating dialog in
    // the base colour its own window gives (RGB(105, 228, 191) for the newer masters, the stock
    // adjustment and the raw-earth and material issue vouchers, else the dialog grey RGB(225, 225,
    // 225)): the face over its shaded edges, the frame 64 twips larger than the face, the strip
    // " Filter" white on blue along the face's top, and the frame's controls below the strip,
    // each in front where the clerk clicks it.
    void filterFrameDressedAsADialog()
    {
        const QStringList green = { QStringLiteral("frmAddPawaMaster"), QStringLiteral("frmAddMaterial_Type"),
            QStringLiteral("frmAddMittiLocation"), QStringLiteral("frmVehicleMaster"),
            QStringLiteral("frmMitti_Vehicle"), QStringLiteral("frmMitti_Master"),
            QStringLiteral("frmMaterialIssueVoucher"), QStringLiteral("frmAddStockAdjustment") };
        const QStringList grey = { QStringLiteral("frmCreateUnits"), QStringLiteral("frmAddCity"),
            QStringLiteral("frmAddVillage"), QStringLiteral("frmDefineFinishedItems"),
            QStringLiteral("frmAddStockHeads"), QStringLiteral("frmAddPathaiLocation"),
            QStringLiteral("frmRecordPathai"), QStringLiteral("frmEnterWaste"), QStringLiteral("frmMarkAbsents"),
            QStringLiteral("frmKachiDhuhai"), QStringLiteral("frmKachiDhuhaiMethod2"), QStringLiteral("frmBharai"),
            QStringLiteral("frmNikasi"), QStringLiteral("frmNikasiStep1"), QStringLiteral("frmJalaiVoucher"),
            QStringLiteral("frmJalaiVoucherNew"), QStringLiteral("frmOpeningofNikasiStep1"),
            QStringLiteral("frmSaleVoucher"), QStringLiteral("frmReceiptVoucher"), QStringLiteral("frmPaymentVoucher"),
            QStringLiteral("frmReceivables"), QStringLiteral("frmCashReturn"), QStringLiteral("frmAc_Voucher"),
            QStringLiteral("frmAc_CreateLedger"), QStringLiteral("frmAc_CreateGroup"),
            QStringLiteral("frmAc_CreateVoucherTypes"), QStringLiteral("frmBookOrders"),
            QStringLiteral("frmPurchaseVoucher"), QStringLiteral("frmIssueMiscItems"),
            QStringLiteral("frmDefineFreightStructure"), QStringLiteral("frmAddMiscItems"),
            QStringLiteral("frmAddLeaseAgreements"), QStringLiteral("frmHourlyBasisVehicleTransaction") };
        QStringList faults, seen;
        for (const auto& [command, name] : std::as_const(entryForms)) {
            ui::TestScript script;
            auto* form = qobject_cast<MasterEntryForm*>(openByMenu(command));
            QVERIFY2(form && form->objectName() == name, qPrintable(command));
            seen << name;
            if (!green.contains(name) && !grey.contains(name)) {
                faults << name + QStringLiteral(": no colour of its own window's to check against");
                testsupport::closeOpenedWindows(main);
                continue;
            }
            QTest::mouseClick(form->cmdFilter, Qt::LeftButton);
            settle();
            QFrame* frame = form->FrameSearch;
            const QList<QLabel*>& labels = form->lblDialog;
            if (!frame->isVisible() || labels.size() != 6 || labels.contains(nullptr)) {
                faults << name + QStringLiteral(": no dressed filter frame");
                testsupport::closeOpenedWindows(main);
                continue;
            }
            const quint32 base = green.contains(name) ? ui::rgb(105, 228, 191) : ui::rgb(225, 225, 225);
            QLabel* face = labels.at(0);
            QLabel* strip = labels.at(5);
            if (face->property("BackColor").toUInt() != base)
                faults << name + QStringLiteral(": face colour %1").arg(face->property("BackColor").toUInt(), 0, 16);
            if (strip->text() != QLatin1String(" Filter") || strip->property("BackColor").toUInt() != 0xFF0000u
                || strip->property("ForeColor").toUInt() != 0xFFFFFFu || !strip->isVisible())
                faults << name + QStringLiteral(": strip \"%1\"").arg(strip->text());
            // 32 twips are 2 pixels at 15 twips a pixel.
            if (face->geometry() != frame->rect().adjusted(2, 2, -2, -2))
                faults << name + QStringLiteral(": the frame does not fit its face");
            if (!face->geometry().contains(strip->geometry()) || strip->y() > face->y() + 1)
                faults << name + QStringLiteral(": the strip lies off the face's top");
            for (QWidget* c : frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (labels.contains(qobject_cast<QLabel*>(c)) || c->isHidden())
                    continue;
                QWidget* hit = frame->childAt(c->geometry().center());
                if (c->geometry().intersects(strip->geometry()) || !face->geometry().contains(c->geometry()) || !hit
                    || (hit != c && !c->isAncestorOf(hit)))
                    faults << name + QLatin1Char('.') + c->objectName() + QStringLiteral(": not clear on the face");
            }
            testsupport::closeOpenedWindows(main);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        for (const QString& name : green)
            QVERIFY2(seen.contains(name), qPrintable(name));
    }

    // The entry forms' other floating dialogs, opened by their buttons, are dressed as their
    // windows give: the face in the base colour over its shaded edges, the frame fitted round it,
    // the caption strip in its colours along the face's top and the controls clear of it. The
    // options of the purchase voucher and of the ledger master, the sale voucher's summary,
    // labour and options, in the dialog grey with a blue strip and white letters; the carrying
    // voucher's rates in RGB(236, 225, 225) with a red strip (&HE1).
    void otherDialogsDressedAsTheirWindowsGive_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<quint32>("base");
        QTest::addColumn<quint32>("bar");
        const quint32 grey = ui::rgb(225, 225, 225);
        QTest::newRow("purchase options") << "frmPurchaseVoucher"
                                          << "cmdOptions"
                                          << "frameOptions"
                                          << "lblOptions"
                                          << " Options" << grey << 0xFF0000u;
        QTest::newRow("ledger options") << "frmAc_CreateLedger"
                                        << "cmdOptions"
                                        << "frameOptions"
                                        << "lblOptionsDlg"
                                        << " Options" << grey << 0xFF0000u;
        QTest::newRow("sale summary") << "frmSaleVoucher"
                                      << "chkDetail"
                                      << "frameDetail"
                                      << "lblDetail"
                                      << " Summary" << grey << 0xFF0000u;
        QTest::newRow("sale labour") << "frmSaleVoucher"
                                     << "chkLoadUnLoading"
                                     << "FrameLoading"
                                     << "lblLoading"
                                     << " Loading / Unloading" << grey << 0xFF0000u;
        QTest::newRow("sale options") << "frmSaleVoucher"
                                      << "cmdOptions"
                                      << "frameOptions"
                                      << "lblOptions"
                                      << " Options" << grey << 0xFF0000u;
        QTest::newRow("carrying rates") << "frmKachiDhuhai"
                                        << "chkShowRates"
                                        << "frameRatesDialog"
                                        << "lblRatesDialog"
                                        << "Rates" << ui::rgb(236, 225, 225) << 0xE1u;
    }
    void otherDialogsDressedAsTheirWindowsGive()
    {
        QFETCH(QString, form);
        QFETCH(QString, opener);
        QFETCH(QString, frame);
        QFETCH(QString, face);
        QFETCH(QString, caption);
        QFETCH(quint32, base);
        QFETCH(quint32, bar);
        QString command;
        for (const auto& [c, name] : std::as_const(entryForms))
            if (name == form)
                command = c;
        QVERIFY2(!command.isEmpty(), qPrintable(form));
        ui::TestScript script;
        QWidget* window = openByMenu(command);
        QVERIFY(window && window->objectName() == form);
        auto* button = window->findChild<QAbstractButton*>(opener);
        QVERIFY(button);
        if (button->isVisible())
            QTest::mouseClick(button, Qt::LeftButton);
        else
            button->click();
        settle();
        auto* dialog = window->findChild<QFrame*>(frame);
        QVERIFY(dialog && dialog->isVisible());
        QList<QLabel*> labels;
        for (int i = 0; i < 6; ++i)
            labels << dialog->findChild<QLabel*>(i ? face + QStringLiteral("(%1)").arg(i) : face);
        QVERIFY2(!labels.contains(nullptr), "not dressed as a dialog");
        QCOMPARE(labels.at(0)->property("BackColor").toUInt(), base);
        QLabel* strip = labels.at(5);
        QCOMPARE(strip->text(), caption);
        QCOMPARE(strip->property("BackColor").toUInt(), bar);
        QCOMPARE(strip->property("ForeColor").toUInt(), 0xFFFFFFu);
        QVERIFY(strip->isVisible());
        QCOMPARE(labels.at(0)->geometry(), dialog->rect().adjusted(2, 2, -2, -2));
        QVERIFY(labels.at(0)->geometry().contains(strip->geometry()) && strip->y() <= labels.at(0)->y() + 1);
        const auto clearOnTheFace = [&] {
            for (QWidget* c : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                if (labels.contains(qobject_cast<QLabel*>(c)) || c->isHidden())
                    continue;
                QWidget* hit = dialog->childAt(c->geometry().center());
                if (c->geometry().intersects(strip->geometry()) || !labels.at(0)->geometry().contains(c->geometry())
                    || !hit || (hit != c && !c->isAncestorOf(hit)))
                    return c->objectName();
            }
            return QString();
        };
        QCOMPARE(clearOnTheFace(), QString());
        // The sale's options show more of themselves for the other print formats.
        if (auto* format = dialog->findChild<QComboBox*>(QStringLiteral("CmbPrintFormat"))) {
            format->setFocus(Qt::TabFocusReason);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            settle();
            QCOMPARE(format->currentText(), QStringLiteral("Format 2"));
            QVERIFY(dialog->findChild<QWidget*>(QStringLiteral("chkShowVat"))->isVisible());
            QCOMPARE(clearOnTheFace(), QString());
        }
    }

    // A lock another machine's program left taken: closing any window with a save lock frees it
    // for everybody, but for the stock adjustment, which frees only a lock of its own.
    void closingFreesALockLeftBehind()
    {
        const QStringList ownOnly = { QStringLiteral("frmAddStockAdjustment") };
        const QStringList locked = { QStringLiteral("frmMarkAbsents"), QStringLiteral("frmAddPawaMaster"),
            QStringLiteral("frmAddMaterial_Type"), QStringLiteral("frmAddMittiLocation"),
            QStringLiteral("frmAc_CreateGroup"), QStringLiteral("frmBookOrders"), QStringLiteral("frmIssueMiscItems"),
            QStringLiteral("frmMitti_Master"), QStringLiteral("frmVehicleMaster"), QStringLiteral("frmMitti_Vehicle"),
            QStringLiteral("frmAddMiscItems"), QStringLiteral("frmAddLeaseAgreements"),
            QStringLiteral("frmAddStockAdjustment") };
        db::Connection& cn = objADO->CmnConection();
        QStringList faults, swept;
        for (const auto& [command, name] : std::as_const(entryForms)) {
            ui::TestScript script;
            auto* form = qobject_cast<MasterEntryForm*>(openByMenu(command));
            QVERIFY2(form && form->objectName() == name, qPrintable(command));
            if (!form->config().saveLock) {
                testsupport::closeOpenedWindows(main);
                continue;
            }
            swept << name;
            const QString lock = lockKeyOf(form);
            cn.execute(QStringLiteral("DELETE FROM Defs WHERE strOptionName = ? OR strOptionName = ?"),
                { lock, lock + QStringLiteral("#Holder") });
            cn.execute(QStringLiteral("INSERT INTO Defs (strOptionName, strValue) VALUES (?, 'Yes')"), { lock });
            auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
            QVERIFY2(frame, qPrintable(name));
            frame->close();
            settle();
            const QString expected = ownOnly.contains(name) ? QStringLiteral("Yes") : QStringLiteral("No");
            const QString now
                = cn.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { lock }).toString();
            if (now != expected)
                faults << QStringLiteral("%1: the lock reads %2 after closing").arg(name, now);
            if (!script.shownTexts().isEmpty())
                faults << name + QStringLiteral(": ") + script.shownTexts().join(QStringLiteral(" / "));
            cn.execute(QStringLiteral("UPDATE Defs SET strValue = 'No' WHERE strOptionName = ?"), { lock });
            testsupport::closeOpenedWindows(main);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        swept.sort();
        QStringList all = locked;
        all.sort();
        QCOMPARE(swept, all);
    }

    // The first stored record given another key in modify mode, and the look-up of that key under
    // the lock fails unexpectedly (its table cannot be read): the error's message titled with its
    // number, and the lock with its notice either kept until the notice is clicked or both gone.
    void failedLookupUnderTheLock_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("frmVehicleMaster") << "frmVehicleMaster"
                                          << "ZZ 9999" << true;
        QTest::newRow("frmAddStockAdjustment") << "frmAddStockAdjustment"
                                               << "9999" << true;
        QTest::newRow("frmMitti_Master") << "frmMitti_Master"
                                         << "9999" << false;
        QTest::newRow("frmIssueMiscItems") << "frmIssueMiscItems"
                                           << "9999" << false;
    }
    void failedLookupUnderTheLock()
    {
        QFETCH(QString, form);
        QFETCH(QString, typed);
        QFETCH(bool, kept);
        QString command;
        for (const auto& [c, name] : std::as_const(entryForms))
            if (name == form)
                command = c;
        QVERIFY2(!command.isEmpty(), qPrintable(form));
        db::Connection& cn = objADO->CmnConection();
        ui::TestScript script;
        auto* w = qobject_cast<MasterEntryForm*>(openByMenu(command));
        QVERIFY(w);
        const QString table
            = QRegularExpression(QStringLiteral("from\\s+(\\w+)"), QRegularExpression::CaseInsensitiveOption)
                  .match(w->config().recordSource)
                  .captured(1);
        QTest::mouseClick(w->cmdFirst, Qt::LeftButton);
        settle();
        QTest::mouseClick(w->cmdModify, Qt::LeftButton);
        settle();
        QWidget* keyBox = w->keyBox();
        QVERIFY(keyBox && keyBox->isEnabled());
        keyBox->setFocus(Qt::MouseFocusReason);
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        settle();
        cn.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %1Aside").arg(table));
        QTest::mouseClick(w->cmdModify, Qt::LeftButton);
        settle();
        cn.execute(QStringLiteral("ALTER TABLE %1Aside RENAME TO %1").arg(table));
        const QString lock = lockKeyOf(w);
        const QString lockNow
            = cn.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { lock }).toString();
        const bool shown = w->cmdMessage->isVisible();
        if (shown)
            QTest::mouseClick(w->cmdMessage, Qt::LeftButton);
        settle();
        const QString lockClicked
            = cn.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { lock }).toString();
        testsupport::closeOpenedWindows(main);
        QCOMPARE(script.shown().size(), 1);
        QVERIFY2(script.shown().first().text.contains(table), qPrintable(script.shown().first().text));
        QCOMPARE(script.shown().first().title, QStringLiteral("1"));
        QCOMPARE(shown, kept);
        QCOMPARE(lockNow, kept ? QStringLiteral("Yes") : QStringLiteral("No"));
        QCOMPARE(lockClicked, QStringLiteral("No"));
    }

    // A modification of the first stored record that the database refuses, with a failure or a
    // unique key the window's own test cannot see: what becomes of the lock and of the
    // "Saving..." notice, window by window.
    void refusedSaveNoticeAndLock_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("duplicate");
        QTest::addColumn<bool>("noticeShown");
        QTest::addColumn<QString>("lockAfter");
        const auto row = [](const char* form, bool duplicate, bool shown, const char* lock) {
            QTest::addRow("%s%s", form, duplicate ? ", duplicate key" : "")
                << QString::fromLatin1(form) << duplicate << shown << QString::fromLatin1(lock);
        };
        // The notice stays after a failure and goes before "Duplicate Key Value.".
        for (const char* form :
            { "frmMitti_Vehicle", "frmAddStockAdjustment", "frmVehicleMaster", "frmMitti_Master" }) {
            row(form, false, true, "No");
            row(form, true, false, "No");
        }
        // It stays at the duplicate key too.
        row("frmIssueMiscItems", false, true, "No");
        row("frmIssueMiscItems", true, true, "No");
        // The lock stays taken with its notice until it is clicked.
        for (const char* form : { "frmAc_CreateGroup", "frmAddLeaseAgreements", "frmBookOrders" })
            row(form, false, true, "Yes");
    }
    void refusedSaveNoticeAndLock()
    {
        QFETCH(QString, form);
        QFETCH(bool, duplicate);
        QFETCH(bool, noticeShown);
        QFETCH(QString, lockAfter);
        QString command;
        for (const auto& [c, name] : std::as_const(entryForms))
            if (name == form)
                command = c;
        QVERIFY2(!command.isEmpty(), qPrintable(form));
        db::Connection& cn = objADO->CmnConection();
        // The season has no raw-material vehicle and no lease: one of each, the vehicle with a
        // complete rate line, put in for the row and taken out after it.
        QStringList seed, unseed;
        if (form == QLatin1String("frmMitti_Vehicle")) {
            seed = { QStringLiteral("INSERT INTO Mitti_Vehicle (strVehicleNo, strOwnerName, strCompanyName, "
                                    "strVehicleType) VALUES ('HR55 0001', 'Ram', 'Jain Coal Co', 'Tractor')"),
                QStringLiteral("INSERT INTO Mitti_Charges_Details VALUES ('HR55 0001', 'Khet A', 450, 50)") };
            unseed = { QStringLiteral("DELETE FROM Mitti_Charges_Details WHERE strVehicleNo = 'HR55 0001'"),
                QStringLiteral("DELETE FROM Mitti_Vehicle WHERE strVehicleNo = 'HR55 0001'") };
        } else if (form == QLatin1String("frmAddLeaseAgreements")) {
            seed = { QStringLiteral(
                "INSERT INTO Lease (numVoucherNo, datEntryDate, strLocation, strOwnerName, "
                "strOwnerAddress, datLeaseStartDate, numLeaseDuration, datLeaseEndDate, "
                "numTotalLeaseAmount, strWaterCharges) VALUES (1, '2024-04-10', 'Khet A', "
                "'Sher Singh', 'Village Khet', '2024-04-01', 12, '2025-03-31', 50000, 'Included')") };
            unseed = { QStringLiteral("DELETE FROM Lease WHERE numVoucherNo = 1") };
        }
        for (const QString& statement : std::as_const(seed))
            cn.execute(statement);
        ui::TestScript script;
        auto* w = qobject_cast<MasterEntryForm*>(openByMenu(command));
        QVERIFY(w);
        const QString table
            = QRegularExpression(QStringLiteral("from\\s+(\\w+)"), QRegularExpression::CaseInsensitiveOption)
                  .match(w->config().recordSource)
                  .captured(1);
        QVERIFY(!table.isEmpty());
        QTest::mouseClick(w->cmdFirst, Qt::LeftButton);
        settle();
        QTest::mouseClick(w->cmdModify, Qt::LeftButton);
        settle();
        QCOMPARE(w->cmdModify->text(), QStringLiteral("&Save"));
        cn.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS taken (x INTEGER UNIQUE)"));
        cn.execute(QStringLiteral("INSERT OR IGNORE INTO temp.taken VALUES (1)"));
        cn.execute(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON main.%1 BEGIN %2; END")
                       .arg(table,
                           duplicate ? QStringLiteral("INSERT INTO taken VALUES (1)")
                                     : QStringLiteral("SELECT RAISE(ABORT, 'disk full')")));
        const auto before = cn.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table));
        QTest::mouseClick(w->cmdModify, Qt::LeftButton);
        settle();
        cn.execute(QStringLiteral("DROP TRIGGER temp.refuse"));
        const QString lock = lockKeyOf(w);
        const QString lockNow
            = cn.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { lock }).toString();
        const bool shown = w->cmdMessage->isVisible();
        const QString caption = w->cmdMessage->text();
        // The notice frees a kept lock and empties the form.
        if (shown)
            QTest::mouseClick(w->cmdMessage, Qt::LeftButton);
        settle();
        const QString lockClicked
            = cn.scalar(QStringLiteral("SELECT strValue FROM Defs WHERE strOptionName = ?"), { lock }).toString();
        const QVariant after = cn.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table));
        testsupport::closeOpenedWindows(main);
        for (const QString& statement : std::as_const(unseed))
            cn.execute(statement);
        QCOMPARE(script.shown().size(), 1);
        const QString text = script.shown().first().text;
        QVERIFY2(text.startsWith(duplicate ? QStringLiteral("Duplicate Key Value.") : QStringLiteral("Message Code ")),
            qPrintable(text));
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(after, before);
        QCOMPARE(shown, noticeShown);
        if (shown)
            QCOMPARE(caption, QStringLiteral("Saving..."));
        QCOMPARE(lockNow, lockAfter);
        QCOMPARE(lockClicked, QStringLiteral("No"));
    }
};

TEJORA_TEST(tst_EntryFrames)
#include "tst_entryFrames.moc"
