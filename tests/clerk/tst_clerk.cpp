// The windows as the clerk meets them in the real main window: each command's window sits in
// the work area at its own size (a report view covers it), arranging keeps that size, and a
// window's own close takes its frame with it.

#include "accounts/frmAc_CreateLedger.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DetailGrid.h"
#include "core/MasterEntryForm.h"
#include "core/ReportView.h"
#include "core/SchemaManager.h"
#include "core/clsGridInputs.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/clerk/WindowFaults.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/GridTexts.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"
#include "tests/support/WindowManager.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

namespace {

const bool guardedApplication = testsupport::registerApplication(
    [](int& argc, char** argv) { return std::make_unique<GuardedApplication>(argc, argv); });

using namespace clerksteps;
using testsupport::settle;

QString controlTextOf(QWidget* w)
{
    if (auto* n = qobject_cast<Nedo*>(w))
        return n->text();
    if (auto* p = qobject_cast<Pikro*>(w))
        return p->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e->text();
    return {};
}

// The captions and boxes a window cuts: a control counts as cut when part of it lies outside
// one of its ancestors up to the window itself. (A window larger than the work area is
// reached by scrolling the area.)
QStringList cutControls(QWidget* win)
{
    QStringList cut;
    const auto controls = win->findChildren<QWidget*>();
    for (QWidget* c : controls) {
        const bool caption = qobject_cast<QAbstractButton*>(c) || qobject_cast<QLineEdit*>(c)
            || (qobject_cast<QLabel*>(c) && !static_cast<QLabel*>(c)->text().trimmed().isEmpty());
        if (!caption || !c->isVisibleTo(win) || c->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QRect r = c->rect();
        bool clipped = false;
        for (QWidget* w = c; w && w != win; w = w->parentWidget()) {
            QWidget* parent = w->parentWidget();
            if (!parent)
                break;
            const QRect inParent = r.translated(w->pos());
            if (!parent->rect().contains(inParent)) {
                // A report view's button row is cut off at the window's right edge.
                const QRect pr = parent->rect();
                clipped = !(c->property("cutAtRightEdge").toBool() && inParent.left() >= pr.left()
                    && inParent.top() >= pr.top() && inParent.bottom() <= pr.bottom());
                break;
            }
            r = inParent;
        }
        if (clipped) {
            const QString text = qobject_cast<QAbstractButton*>(c) ? static_cast<QAbstractButton*>(c)->text()
                : qobject_cast<QLabel*>(c)                         ? static_cast<QLabel*>(c)->text()
                                                                   : QString();
            cut << QStringLiteral("%1 \"%2\"").arg(c->objectName(), text);
        }
    }
    return cut;
}

// The screen sizes a window is checked at: on a real X screen the screen's own (the pass runs once
// per size), else both sizes a clerk's desktop has.
void addScreenRows()
{
    QTest::addColumn<QSize>("screen");
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        const QSize s = QGuiApplication::primaryScreen()->size();
        QTest::addRow("%dx%d", s.width(), s.height()) << s;
        return;
    }
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1024x768") << QSize(1024, 768);
}

// The next modal box as the clerk meets it: the room its own layout gives the title (the frame
// the window manager draws around the box is wider still), and its picture with that frame,
// noted once it is up, then answered. The frame comes a moment after the box, later on a busy
// machine: it is waited for (ten seconds at the most) for the picture only, so that no check
// passes or fails by the machine's load.
struct FramedBox {
    int room = 0;
    QRect frame;
    QString title;
    QImage picture;
    QTimer poll;
    int polls = 0;

    explicit FramedBox(std::function<void(QDialog*)> answer)
    {
        poll.setInterval(50);
        QObject::connect(&poll, &QTimer::timeout, &poll, [this, answer] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !QTest::qWaitForWindowExposed(box, testsupport::kWindowManagerMs))
                return;
            // Its own layout sizes the box as it is shown.
            if (box->width() < box->minimumSizeHint().width())
                return;
            const bool framed
                = box->frameGeometry() != box->geometry() && box->frameGeometry().contains(box->geometry());
            if (QGuiApplication::platformName() == QLatin1String("xcb") && !framed && ++polls < 200)
                return;
            poll.stop();
            settle();
            room = box->width();
            frame = box->frameGeometry();
            title = box->windowTitle();
            picture = box->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
            answer(box);
        });
        poll.start();
    }
};

// The width a frame needs for its whole title: the title in the frame's bold face, and the icon
// and three buttons of the frame.
int frameWidthForTitle(const QString& title)
{
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + 4 * 24;
}

// A place and a pather for the moulding voucher.
void seedMoulding()
{
    objADO->CmnConection().execute(QStringLiteral(
        "INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Bhatta Road', 'Pather')"));
    objADO->CmnConection().execute(
        QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName, "
                       "numBrikP_Rate, numBrikP_RatePerItems, numTileP_Rate, numTileP_RatePerItems) "
                       "VALUES ('Gopal', 'Gop', 'Pather', 500, 1000, 400, 1000)"));
}

// A party whose receipts go to cash, for the general voucher; true when both ledgers are there.
bool seedVoucher()
{
    for (const QStringList& l : { QStringList { "Cash", "Cash in Hand" }, QStringList { "Party A", "Sundry Debtors" } })
        objADO->CmnConection().execute(
            QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName) SELECT ?, ? WHERE NOT "
                           "EXISTS (SELECT 1 FROM Ac_LedgerMaster WHERE strLedgerName = ?)"),
            { l[0], l[1], l[0] });
    objADO->CmnConection().execute(
        QStringLiteral("UPDATE Ac_LedgerMaster SET strDefOpposition = 'Cash' WHERE strLedgerName = 'Party A'"));
    return objADO->CmnConection()
               .scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster WHERE strLedgerName = 'Cash' OR "
                                      "(strLedgerName = 'Party A' AND strSecondaryGroupName = 'Sundry Debtors' AND "
                                      "strDefOpposition = 'Cash')"))
               .toInt()
        == 2;
}

// The moulding voucher's header, then one pather's line up to its remarks cell.
const QStringList kMouldingHeader { "focus:datDate", "type:16-12-2026", "Return", "type:Bhatta Road", "Return",
    "Return" };

// Steps a clerk takes in a form: a key name (Return, Escape), "type:" text into the focused box,
// "focus:" a control, "answer:" the next question's button (Yes, No), "alt:" a letter with Alt,
// F4, F10, Tab or Space.
void drive(QWidget* form, const QStringList& steps, ui::TestScript& script)
{
    QPointer<QWidget> alive(form);
    for (const QString& step : steps) {
        QWidget* target = QApplication::focusWidget();
        if (step.startsWith(QLatin1String("focus:"))) {
            QWidget* c = form->findChild<QWidget*>(step.mid(6));
            QVERIFY2(c, qPrintable(step));
            if (auto* n = qobject_cast<Nedo*>(c))
                c = n->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
            c->setFocus(Qt::OtherFocusReason);
        } else if (step.startsWith(QLatin1String("type:"))) {
            QVERIFY2(target, qPrintable(step));
            QTest::keyClicks(target, step.mid(5));
        } else if (step.startsWith(QLatin1String("answer:"))) {
            script.answer(step.mid(7) == QLatin1String("Yes") ? vbYes : vbNo);
        } else if (step.startsWith(QLatin1String("alt:"))) {
            QVERIFY2(target, qPrintable(step));
            QTest::keyClick(target, Qt::Key(Qt::Key_A + step.at(4).toUpper().unicode() - 'A'), Qt::AltModifier);
            QString held;
            QVERIFY2(testsupport::waitForClicks(&held), qPrintable(held));
        } else {
            QVERIFY2(target, qPrintable(step));
            QTest::keyClick(target,
                step == QLatin1String("Escape")      ? Qt::Key_Escape
                    : step == QLatin1String("F10")   ? Qt::Key_F10
                    : step == QLatin1String("Tab")   ? Qt::Key_Tab
                    : step == QLatin1String("F4")    ? Qt::Key_F4
                    : step == QLatin1String("Space") ? Qt::Key_Space
                                                     : Qt::Key_Return);
        }
        settle();
        QVERIFY2(alive, qPrintable(QStringLiteral("closed at ") + step));
    }
}

// The windows the menus open in the work area: command name and window name.
QList<QPair<QString, QString>> hostedWindowCommands()
{
    CommandRegistry& reg = CommandRegistry::instance();
    QList<QPair<QString, QString>> commands;
    QStringList seen;
    for (const mdiMain::MenuRow& r : mdiMain::menuTree()) {
        const QString name = QString::fromLatin1(r.name);
        const QString form = QString::fromLatin1(r.form);
        if (r.kind != 'I' || form.isEmpty() || seen.contains(form) || !reg.isBuilt(name))
            continue;
        if (!reg.factory(name) && !ui::FormRegistry::isRegistered(form))
            continue; // code of its own
        if (name == QLatin1String("mnuCalculator"))
            continue; // a window of its own, on top of the others
        seen << form;
        commands.append({ name, form });
    }
    return commands;
}

bool notADialog(QWidget* alone) { return !qobject_cast<QDialog*>(alone); }
bool isView(QWidget* alone) { return qobject_cast<ReportView*>(alone); }
bool isEntryFrame(QWidget* alone) { return qobject_cast<MasterEntryForm*>(alone); }
bool isEntryForm(QWidget* alone) { return notADialog(alone) && !isView(alone); }

// Each window of the work area that `takes` (judged on one made alone and closed again at once),
// opened by its menu command as a clerk opens it, a test script answering its messages, handed to
// `check` (with no window when the command showed none) and closed again with every other form.
// `beforeRun` comes just before each command. Ends at the first failure.
void forEachHostedWindow(const std::function<bool(QWidget* alone)>& takes,
    const std::function<void(const QString& command, QWidget* win, ui::TestScript& script)>& check,
    const std::function<void()>& beforeRun = {})
{
    CommandRegistry& reg = CommandRegistry::instance();
    for (const auto& [command, form] : hostedWindowCommands()) {
        QWidget* alone = reg.factory(command) ? reg.factory(command)() : ui::FormRegistry::open(form);
        const bool taken = takes(alone);
        testsupport::unloadForms();
        if (!taken)
            continue;
        ui::TestScript script;
        if (beforeRun)
            beforeRun();
        QCOMPARE(reg.run(command), CommandRegistry::Result::Ran);
        settle();
        check(command, reg.lastOpened(), script);
        testsupport::unloadForms();
        if (QTest::currentTestFailed())
            return;
    }
}

}

class tst_clerk : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    void unloadAll() { testsupport::unloadForms(); }

    static QMdiSubWindow* frameOf(QWidget* w) { return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr; }

private slots:
    void initTestCase()
    {
        QVERIFY(guardedApplication);
        RegisterAreaWindows();
    }

    void init()
    {
        dir = testsupport::openCompanyWithEveryRight(QDate(2026, 4, 1));
        datWorkingDate = QDate(2026, 12, 16);
    }

    void cleanup()
    {
        unloadAll();
        testsupport::closeFreshCompany();
        dir.reset();
    }

    // A view's date boxes open on the financial year's first and last day, with nothing loaded
    // before the clerk's OK; Enter through them keeps the year.
    void datesOpenOnTheYear()
    {
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuDtWiseReportingOfPathai")),
            CommandRegistry::Result::Ran);
        settle();
        auto* view = qobject_cast<ReportView*>(CommandRegistry::instance().lastOpened());
        QVERIFY(view);
        QCOMPARE(view->datStartDate->text(), QStringLiteral("01-04-2026"));
        QCOMPARE(view->datEndDate->text(), QStringLiteral("31-03-2027"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Date Wise Reporting of Pathai"));
        drive(view, { "focus:datStartDate", "Return", "Return" }, script);
        QCOMPARE(view->datStartDate->text(), QStringLiteral("01-04-2026"));
        QCOMPARE(view->datEndDate->text(), QStringLiteral("31-03-2027"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    void closingLeavesNoFrame_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("how");
        for (const char* command : { "mnuDefineUnits", "mnuPathai" })
            for (const char* how : { "Return", "Esc Yes", "Close All" })
                QTest::addRow("%s %s", command, how) << QString::fromLatin1(command) << QString::fromLatin1(how);
    }

    // A form's close, whichever road, takes its frame out of the work area; opening it again
    // makes one window, not a second beside an empty frame.
    void closingLeavesNoFrame()
    {
        QFETCH(QString, command);
        QFETCH(QString, how);
        mdiMain w;
        w.resize(1366, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, testsupport::kWindowManagerMs) && testsupport::waitUntilFramed(&w));
        ui::TestScript script;
        CommandRegistry& reg = CommandRegistry::instance();
        QCOMPARE(reg.run(command), CommandRegistry::Result::Ran);
        settle();
        QPointer<QWidget> form = reg.lastOpened();
        QVERIFY(form && frameOf(form));
        QCOMPARE(w.mdiArea->subWindowList().size(), 1);
        if (how == QLatin1String("Return")) {
            auto* ret = form->findChild<QPushButton*>(QStringLiteral("cmdReturn"));
            QVERIFY(ret);
            QTest::mouseClick(ret, Qt::LeftButton);
        } else if (how == QLatin1String("Esc Yes")) {
            script.answer(vbYes);
            form->activateWindow();
            QWidget* focus = form->focusWidget() ? form->focusWidget() : form.data();
            QTest::keyClick(focus, Qt::Key_Escape);
            QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to close this form?") });
        } else {
            w.mnuCloseAllOpenWindows_Click();
        }
        settle();
        QVERIFY(!form);
        QVERIFY(w.mdiArea->subWindowList().isEmpty());
        QCOMPARE(reg.run(command), CommandRegistry::Result::Ran);
        settle();
        QCOMPARE(w.mdiArea->subWindowList().size(), 1);
        QVERIFY(w.mdiArea->subWindowList().first()->isVisible());
    }

    // A register loaded in the real main window shows its grid from the first column, and still
    // does after another window opened over it is closed.
    void registerGridShowsAfterAWindowOverIt()
    {
        mdiMain w;
        w.resize(1366, 768);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, testsupport::kWindowManagerMs) && testsupport::waitUntilFramed(&w));
        ui::TestScript script;
        CommandRegistry& reg = CommandRegistry::instance();
        QCOMPARE(reg.run(QStringLiteral("mnuDtWiseReportingOfPathai")), CommandRegistry::Result::Ran);
        settle();
        auto* view = qobject_cast<ReportView*>(reg.lastOpened());
        QVERIFY(view && frameOf(view));
        view->setFilter(QStringLiteral("01-04-2026"), QStringLiteral("31-03-2027"));
        view->cmdOK_Click();
        settle();
        QVERIFY(view->fGrid->isVisible());
        QCOMPARE(view->fGrid->leftCol(), 0);
        frameOf(view)->showMinimized();
        QCOMPARE(reg.run(QStringLiteral("mnuDefineUnits")), CommandRegistry::Result::Ran);
        settle();
        QPointer<QWidget> units = reg.lastOpened();
        view->cmdOK_Click(); // reloaded while out of sight
        QTest::mouseClick(units->findChild<QPushButton*>(QStringLiteral("cmdReturn")), Qt::LeftButton);
        settle();
        QVERIFY(!units);
        frameOf(view)->showNormal();
        w.mdiArea->setActiveSubWindow(frameOf(view));
        settle();
        QVERIFY(view->fGrid->isVisible());
        QCOMPARE(view->fGrid->leftCol(), 0);
        QCOMPARE(frameOf(view)->geometry(), w.mdiArea->viewport()->rect());
    }

    // The list of a master is a window of its own at the screen's top left corner, as large as
    // the main window's work area, wherever the main window stands.
    void listWindowAtTheScreenCorner()
    {
        mdiMain w;
        w.resize(1024, 700);
        w.move(30, 20);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, testsupport::kWindowManagerMs) && testsupport::waitUntilFramed(&w));
        ui::TestScript script;
        CommandRegistry& reg = CommandRegistry::instance();
        QCOMPARE(reg.run(QStringLiteral("mnuAddCities")), CommandRegistry::Result::Ran);
        settle();
        QWidget* cities = reg.lastOpened();
        QVERIFY(cities);
        auto* list = cities->findChild<QPushButton*>(QStringLiteral("cmdList"));
        QVERIFY(list);
        QTest::mouseClick(list, Qt::LeftButton);
        settle();
        QWidget* shown = ui::FormRegistry::find(QStringLiteral("frmViewLists"));
        QVERIFY(shown && shown->isVisible());
        QVERIFY(shown->isWindow());
        QCOMPARE(shown->frameGeometry().topLeft(), QPoint(0, 0));
        QCOMPARE(shown->size(), w.mdiArea->size()); // the work area, not the shortcut bar beside it
    }

    // Both previews open within the screen's free area, their buttons reachable.
    void previewsFitTheScreen()
    {
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        Report rpt;
        ReportPreviewWindow* report = rpt.showPreview();
        QVERIFY(report);
        QVERIFY2(report->frameGeometry().height() <= free.height(), qPrintable(QString::number(report->height())));
        QVERIFY(report->frameGeometry().width() <= free.width());
        rpt.unload();

        const QString file = dir->filePath(QStringLiteral("page.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("17/12/2026  Bricks sold\r\n");
        out.close();
        TextPreviewWindow* text = TextPreviewWindow::show(file, QStringLiteral("Day Book"));
        QVERIFY(text);
        QVERIFY(text->frameGeometry().height() <= free.height());
        QVERIFY(text->frameGeometry().width() <= free.width());
        text->close();
        settle();
    }

    // Esc closes the bill preview and the text preview, as their Close buttons do.
    void escClosesThePreviews()
    {
        Report rpt;
        QPointer<ReportPreviewWindow> report = rpt.showPreview();
        QVERIFY(report);
        report->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(report, testsupport::kWindowManagerMs));
        QTest::keyClick(report->focusWidget() ? report->focusWidget() : report.data(), Qt::Key_Escape);
        settle();
        QVERIFY(!report || !report->isVisible());
        rpt.unload();

        const QString file = dir->filePath(QStringLiteral("page.txt"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("17/12/2026  Bricks sold\r\n");
        out.close();
        QPointer<TextPreviewWindow> text = TextPreviewWindow::show(file, QStringLiteral("Day Book"));
        QVERIFY(text);
        text->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(text, testsupport::kWindowManagerMs));
        QTest::keyClick(text->focusWidget() ? text->focusWidget() : text.data(), Qt::Key_Escape);
        settle();
        QVERIFY(!text || !text->isVisible());
    }

    void keyboardFlow_data()
    {
        // Steps: a key name (Return, Escape), "type:" text into the focused box, "focus:" a
        // control, "answer:" the next question's button (Yes, No). Then the control expected to
        // hold the focus ("-": any), a control whose text is read and that text ("-" reads
        // nothing), and the messages shown.
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("asked");
        const QStringList header = kMouldingHeader;
        QTest::newRow("Enter on a focused button moves on as Tab does")
            << "mnuPathai" << QStringList { "focus:cmdSave", "Return" } << "cmdModify"
            << "cmdSave"
            << "&Save" << QStringList();
        QTest::newRow("Space on a focused button presses it")
            << "mnuPathai" << QStringList { "focus:cmdSave", "Space" } << "-"
            << "cmdSave"
            << "&Save" << QStringList { "Incomplete Pathai Details." };
        QTest::newRow("Alt+S saves") << "mnuPathai" << QStringList { "focus:datDate", "alt:S" } << "-"
                                     << "-"
                                     << "" << QStringList { "Incomplete Pathai Details." };
        QTest::newRow("Enter from the last header box goes into the grid") << "mnuPathai" << header << "fGrid_DSFOE"
                                                                           << "strLocationName"
                                                                           << "Bhatta Road" << QStringList();
        QTest::newRow("Esc in the pather box hides it, the grid keeps the focus")
            << "mnuPathai" << (header + QStringList { "Return", "type:Go", "Escape" }) << "fGrid_DSFOE"
            << "strLocationName"
            << "Bhatta Road" << QStringList();
        QTest::newRow("Esc then Esc again asks to close")
            << "mnuPathai" << (header + QStringList { "Return", "Escape", "answer:No", "Escape" }) << "fGrid_DSFOE"
            << "datDate"
            << "16-12-2026" << QStringList { "Do you want to close this form?" };
        QTest::newRow("Remarks cell: typing replaces NA")
            << "mnuPathai"
            << (header
                   + QStringList { "Return", "type:Gop", "Return", "type:100", "Return", "type:0", "Return",
                       "type:north side" })
            << "nedoGrdStr_DSFOE"
            << "nedoGrdStr_DSFOE"
            << "north side" << QStringList();
        QTest::newRow("Esc in an open drop-down closes it without choosing")
            << "mnuPathai" << QStringList { "focus:datDate", "type:16-12-2026", "Return", "type:Bh", "F4", "Escape" }
            << "strLocationName"
            << "strLocationName"
            << "Bh" << QStringList();
        QTest::newRow("Enter through a balanced voucher reaches the narration")
            << "mnuVoucher"
            << QStringList { "focus:strVoucherTypeID", "type:Receipts", "Return", "Return", "Return", "type:Party A",
                   "Return", "type:1500", "Return", "Return", "Return", "Return" }
            << "strNaration"
            << "-"
            << "" << QStringList();
        QTest::newRow("Enter in the period box fills the date and moves on")
            << "mnuDtWiseReportingOfPathai" << QStringList { "focus:datStartDate", "type:1/5", "Return" }
            << "datEndDate"
            << "datStartDate"
            << "01-05-2026" << QStringList();
    }

    // The clerk's keys in the real windows: where the focus goes and what the boxes hold.
    void keyboardFlow()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, steps);
        QFETCH(QString, focus);
        QFETCH(QString, probe);
        QFETCH(QString, text);
        QFETCH(QStringList, asked);
        seedMoulding();
        QVERIFY(seedVoucher());
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        ui::TestScript script;
        CommandRegistry& reg = CommandRegistry::instance();
        QCOMPARE(reg.run(command), CommandRegistry::Result::Ran);
        settle();
        QPointer<QWidget> form = reg.lastOpened();
        QVERIFY(form && frameOf(form));
        drive(form, steps, script);
        if (QTest::currentTestFailed())
            return;
        QWidget* now = focusedControl();
        QVERIFY2(focus == QLatin1String("-") || (now && now->objectName() == focus),
            qPrintable(QStringLiteral("focus on %1").arg(now ? now->objectName() : QStringLiteral("nothing"))));
        if (probe != QLatin1String("-")) {
            QWidget* read = form->findChild<QWidget*>(probe);
            QVERIFY2(read, qPrintable(probe));
            QCOMPARE(controlTextOf(read), text);
        }
        QCOMPARE(script.shownTexts(), asked);
    }

    void keysOpenTheMenus_data()
    {
        // Steps as in keyboardFlow, then the menu expected open ("-": none) and the messages shown.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QStringList>("asked");
        QTest::newRow("Alt+E from a header box")
            << QStringList { "focus:datDate", "alt:E" } << "mnuExtras" << QStringList();
        QTest::newRow("Alt+W from a grid cell")
            << (kMouldingHeader + QStringList { "Return", "alt:W" }) << "mnuWindows" << QStringList();
        QTest::newRow("F10") << QStringList { "focus:datDate", "F10" } << "mnuMasters" << QStringList();
        QTest::newRow("the form's own Alt+S still saves")
            << QStringList { "focus:datDate", "alt:S" } << "-" << QStringList { "Incomplete Pathai Details." };
    }

    // Alt with a menu's letter, and F10, open the main window's menus from inside a form; the
    // form's own access keys keep their buttons, and nothing is typed into the box.
    void keysOpenTheMenus()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, menu);
        QFETCH(QStringList, asked);
        seedMoulding();
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuPathai")), CommandRegistry::Result::Ran);
        settle();
        QPointer<QWidget> form = CommandRegistry::instance().lastOpened();
        QVERIFY(form && frameOf(form));
        const QString date = controlTextOf(form->findChild<QWidget*>(QStringLiteral("datDate")));
        drive(form, steps, script);
        if (QTest::currentTestFailed())
            return;
        QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const QString shown = open ? open->objectName() : QStringLiteral("-");
        if (open)
            open->close();
        settle();
        QCOMPARE(shown, menu);
        QCOMPARE(script.shownTexts(), asked);
        QCOMPARE(controlTextOf(form->findChild<QWidget*>(QStringLiteral("datDate"))), date);
    }

    // Tab walks a form's controls and never leaves the focus on the main window's shortcut bar.
    void tabStaysOffTheShortcutBar()
    {
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuDefineUnits")), CommandRegistry::Result::Ran);
        settle();
        QWidget* form = CommandRegistry::instance().lastOpened();
        QVERIFY(form && frameOf(form));
        QWidget* bar = w.findChild<QWidget*>(QStringLiteral("pictShortcuts"));
        QVERIFY(bar);
        for (int i = 0; i < 40; ++i) {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            QVERIFY2(focus != bar && !bar->isAncestorOf(focus), qPrintable(QString::number(i)));
            QTest::keyClick(focus, Qt::Key_Tab);
            settle();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QString held;
        QVERIFY2(testsupport::waitForClicks(&held), qPrintable(held));
        settle();
        QVERIFY(w.mdiArea->subWindowList().isEmpty());
        QWidget* after = QApplication::focusWidget();
        QVERIFY2(!after || (after != bar && !bar->isAncestorOf(after)), "on the shortcut bar after the close");
        QVERIFY(script.shownTexts().isEmpty());
    }

    void proposedValueIsReplacedByTyping_data()
    {
        QTest::addColumn<QString>("group");
        QTest::newRow("pather's per items box") << "Pather";
        QTest::newRow("carrier's rate per items cell") << "Carrier";
    }

    // A box or cell that proposes 1000 on entry holds it selected: the clerk's typing replaces
    // it, never adds to it.
    void proposedValueIsReplacedByTyping()
    {
        QFETCH(QString, group);
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        ui::TestScript script;
        CommandRegistry& reg = CommandRegistry::instance();
        QCOMPARE(reg.run(QStringLiteral("mnuCreateLedger")), CommandRegistry::Result::Ran);
        settle();
        auto* form = qobject_cast<frmAc_CreateLedger*>(ui::FormRegistry::find(QStringLiteral("frmAc_CreateLedger")));
        QVERIFY(form);
        form->strSecondaryGroupName->setText(group);
        form->strSecondaryGroupName_LostFocus();
        settle();
        Nedo* box = form->numBrikP_RatePerItems;
        if (group == QLatin1String("Carrier")) {
            FlexGrid* g = form->rates->grid();
            QVERIFY(g->isVisible());
            testsupport::startGrid(g, g->fixedRows(), 2);
            box = form->rates->nedo(QStringLiteral("nedoGrdSrc_DSFOE"));
        } else {
            QVERIFY(box->isVisible());
            testsupport::boxOf(box)->setFocus(Qt::TabFocusReason);
            settle();
        }
        QVERIFY(box->isVisible());
        QLineEdit* typed = testsupport::boxOf(box);
        QVERIFY(typed->hasFocus());
        QCOMPARE(box->text(), QStringLiteral("1000"));
        QCOMPARE(typed->selectedText(), typed->text());
        QTest::keyClicks(typed, QStringLiteral("500"));
        QCOMPARE(box->text(), QStringLiteral("500"));
        if (group == QLatin1String("Carrier")) {
            QTest::keyClick(typed, Qt::Key_Return);
            settle();
            FlexGrid* g = form->rates->grid();
            QCOMPARE(vb::val(g->textMatrix(g->fixedRows(), 2)), 500.0);
        }
        QVERIFY(script.shownTexts().isEmpty());
    }

    void openCellIsSavedWithTheRest_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Alt+S") << "Alt+S";
        QTest::newRow("click on Save") << "click";
    }

    // The remarks typed in a line's open cell are saved with the voucher, whether Save comes by
    // its key or by a click.
    void openCellIsSavedWithTheRest()
    {
        QFETCH(QString, how);
        seedMoulding();
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        ui::TestScript script;
        CommandRegistry& reg = CommandRegistry::instance();
        QCOMPARE(reg.run(QStringLiteral("mnuPathai")), CommandRegistry::Result::Ran);
        settle();
        QPointer<QWidget> form = reg.lastOpened();
        QVERIFY(form && frameOf(form));
        drive(form,
            kMouldingHeader
                + QStringList { "Return", "type:Gop", "Return", "type:100", "Return", "type:0", "Return",
                    "type:north side" },
            script);
        if (QTest::currentTestFailed())
            return;
        auto* remarks = form->findChild<Nedo*>(QStringLiteral("nedoGrdStr_DSFOE"));
        QVERIFY(remarks && remarks->isVisible());
        if (how == QLatin1String("click"))
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
        else
            drive(form, { "alt:S" }, script);
        settle();
        QCOMPARE(objADO->CmnConection()
                     .scalar(QStringLiteral("SELECT group_concat(strRemarks) FROM PathaiDetails"))
                     .toString(),
            QStringLiteral("north side"));
        QVERIFY(!remarks->isVisible());
    }

    // A window chosen from the Windows menu comes into view, in front, with the focus in it,
    // also when it was minimised behind another.
    void windowsMenuShowsTheChosenWindow()
    {
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        ui::TestScript script;
        CommandRegistry& reg = CommandRegistry::instance();
        QCOMPARE(reg.run(QStringLiteral("mnuDefineUnits")), CommandRegistry::Result::Ran);
        settle();
        QMdiSubWindow* units = w.mdiArea->activeSubWindow();
        QVERIFY(units);
        units->showMinimized();
        QCOMPARE(reg.run(QStringLiteral("mnuPathai")), CommandRegistry::Result::Ran);
        settle();
        QVERIFY(w.mdiArea->activeSubWindow() != units);
        QMenu* windows = w.menuBar()->findChild<QMenu*>(QStringLiteral("mnuWindows"));
        QVERIFY(windows);
        QMetaObject::invokeMethod(windows, "aboutToShow");
        QAction* chosen = nullptr;
        for (QAction* a : windows->actions())
            if (a->text() == units->windowTitle())
                chosen = a;
        QVERIFY(chosen);
        chosen->trigger();
        settle();
        QCOMPARE(w.mdiArea->activeSubWindow(), units);
        QVERIFY(!units->isMinimized());
        QVERIFY(units->isVisible());
        QVERIFY(QApplication::focusWidget() && units->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(script.shownTexts().isEmpty());
    }

    void dashboardTextsShowWhole_data() { addScreenRows(); }

    // The dashboard's lines (company, dates, year, cash in hand) read whole at each screen size.
    void dashboardTextsShowWhole()
    {
        QFETCH(QSize, screen);
        mdiMain w;
        QVERIFY(showMain(w, screen));
        ui::TestScript script;
        QVERIFY(w.OpenNeccessaryAccounts());
        settle();
        auto* dashboard = w.findChild<QMdiSubWindow*>(QStringLiteral("frmBackPictureFrame"));
        QVERIFY(dashboard && dashboard->isVisible());
        QStringList faults = cutControls(dashboard);
        int dates = 0;
        for (QLabel* l : dashboard->findChildren<QLabel*>()) {
            const QString text = l->text().trimmed();
            if (!l->isVisible() || text.isEmpty() || l->textFormat() == Qt::RichText || l->wordWrap())
                continue;
            dates += text.contains(QLatin1String("Date"));
            if (l->fontMetrics().horizontalAdvance(text) > l->contentsRect().width())
                faults << QStringLiteral("%1 \"%2\" cut to %3 px")
                              .arg(l->objectName(), text)
                              .arg(l->contentsRect().width());
        }
        QCOMPARE(dates, 2);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QVERIFY(script.shownTexts().isEmpty());
    }

    // Closing a window brings the one the clerk had active before it to the front, above the
    // dashboard, with the focus in it.
    void dateBoxKeepsTheTypedDateAfterABox_data() { addScreenRows(); }

    // The date typed into the date-wise carrying form stays in its box whatever message box the
    // clerk answers there (Esc answered No, a day of one partly filled line kept by No): each box
    // hands the activation back to the main window, which brings the form nothing new. Real
    // boxes: under a window manager the main window is made active again by it, offscreen by the
    // test.
    void dateBoxKeepsTheTypedDateAfterABox()
    {
        QFETCH(QSize, screen);
        objADO->CmnConection().execute(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, "
                                                      "strSecondaryGroupName) VALUES ('Kalu', 'KL', 'Carrier')"));
        mdiMain w;
        QVERIFY(showMain(w, screen));
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuKachiDhuhai")), CommandRegistry::Result::Ran);
        settle();
        QPointer<QWidget> form = CommandRegistry::instance().lastOpened();
        QVERIFY(form);
        auto* date = form->findChild<Nedo*>(QStringLiteral("datDate"));
        auto* grid = form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE"));
        QVERIFY(date && grid);
        QCOMPARE(date->text(), QStringLiteral("16-12-2026"));
        testsupport::typeInto(date, QStringLiteral("06-12-2026"), Qt::Key_Tab);
        settle();
        QStringList told;
        auto answerWith = [&](QMessageBox::StandardButton button) {
            auto* timer = new QTimer(&w);
            timer->setInterval(20);
            QObject::connect(timer, &QTimer::timeout, timer, [&, timer, button] {
                auto* box = qobject_cast<QMessageBox*>(testsupport::answerableModal());
                if (!box)
                    return;
                timer->stop();
                timer->deleteLater();
                told << box->text();
                box->button(button)->click();
                if (QGuiApplication::platformName() != QLatin1String("xcb"))
                    QTimer::singleShot(0, &w, [&w] { w.activateWindow(); });
            });
            timer->start();
        };
        // The box gone, the main window is active again and the focus back in the form's frame.
        auto backInTheMainWindow = [&] {
            settle();
            const auto inItsFrame = [&] {
                QWidget* focus = QApplication::focusWidget();
                QWidget* frame = form ? form->parentWidget() : nullptr;
                return frame && focus && (focus == frame || frame->isAncestorOf(focus));
            };
            const bool back = QTest::qWaitFor([&] { return w.isActiveWindow() && inItsFrame(); },
                testsupport::kWindowManagerMs);
            settle();
            if (!back)
                qWarning().noquote() << "after" << testsupport::kWindowManagerMs / 1000 << "s the active window is"
                                     << (QApplication::activeWindow() ? testsupport::windowState(QApplication::activeWindow())
                                                                      : QStringLiteral("none"))
                                     << "and the focus on"
                                     << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                     : QStringLiteral("nothing"));
            return back;
        };
        answerWith(QMessageBox::No);
        testsupport::boxOf(date)->setFocus(Qt::OtherFocusReason);
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(backInTheMainWindow());
        QVERIFY(form && form->isVisible());
        QCOMPARE(date->text(), QStringLiteral("06-12-2026"));

        testsupport::startGrid(grid, 1, 2);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Kalu"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(grid->textMatrix(1, 2), QStringLiteral("Kalu"));
        answerWith(QMessageBox::No);
        QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("cmdSave")), Qt::LeftButton);
        QVERIFY(backInTheMainWindow());
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.at(0), QStringLiteral("Do you want to close this form?"));
        QCOMPARE(told.at(1),
            QStringLiteral("Row 1 is incomplete (Location Name is empty) and will not be saved. Save the other rows?"));
        QCOMPARE(date->text(), QStringLiteral("06-12-2026"));
        QCOMPARE(grid->textMatrix(1, 2), QStringLiteral("Kalu"));
    }

    void closingBringsTheLastWindowForward()
    {
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        ui::TestScript script;
        QVERIFY(w.OpenNeccessaryAccounts());
        settle();
        auto* dashboard = w.findChild<QMdiSubWindow*>(QStringLiteral("frmBackPictureFrame"));
        QVERIFY(dashboard);
        CommandRegistry& reg = CommandRegistry::instance();
        QList<QMdiSubWindow*> frames;
        for (const char* command : { "mnuDefineUnits", "mnuAddCities", "mnuPathai" }) {
            QCOMPARE(reg.run(QString::fromLatin1(command)), CommandRegistry::Result::Ran);
            settle();
            frames << frameOf(reg.lastOpened());
            QVERIFY(frames.last());
        }
        // The moulding voucher, then units, then cities: closing cities goes back to units.
        w.mdiArea->setActiveSubWindow(frames.at(2));
        settle();
        w.mdiArea->setActiveSubWindow(frames.at(0));
        settle();
        w.mdiArea->setActiveSubWindow(frames.at(1));
        settle();
        QPointer<QWidget> cities = frames.at(1)->widget();
        QTest::mouseClick(cities->findChild<QPushButton*>(QStringLiteral("cmdReturn")), Qt::LeftButton);
        settle();
        QVERIFY(!cities);
        QCOMPARE(w.mdiArea->activeSubWindow(), frames.at(0));
        auto stack = w.mdiArea->subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(stack.last(), frames.at(0));
        QVERIFY(stack.indexOf(frames.at(2)) > stack.indexOf(dashboard));
        QVERIFY(QApplication::focusWidget() && frames.at(0)->isAncestorOf(QApplication::focusWidget()));
        // Closing units leaves the moulding voucher, not the dashboard, in front.
        frames.at(0)->close();
        settle();
        QCOMPARE(w.mdiArea->activeSubWindow(), frames.at(2));
        stack = w.mdiArea->subWindowList(QMdiArea::StackingOrder);
        QCOMPARE(stack.last(), frames.at(2));
        QVERIFY(QApplication::focusWidget() && frames.at(2)->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(script.shownTexts().isEmpty());
    }

    void drillDownOpensInView_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("not open yet") << "";
        QTest::newRow("open and minimised") << "minimised";
        QTest::newRow("open and moved out of sight") << "moved";
    }

    // A drill-down from the customer ledger to the sale voucher shows the voucher in the visible
    // work area, in front with the focus in it, whatever became of a voucher window open before.
    void drillDownOpensInView()
    {
        QFETCH(QString, before);
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        ui::TestScript script;
        CommandRegistry& reg = CommandRegistry::instance();
        if (!before.isEmpty()) {
            QCOMPARE(reg.run(QStringLiteral("mnuSaleVoucher")), CommandRegistry::Result::Ran);
            settle();
            QMdiSubWindow* sale = frameOf(reg.lastOpened());
            QVERIFY(sale);
            if (before == QLatin1String("minimised"))
                sale->showMinimized();
            else
                sale->move(w.mdiArea->viewport()->width() + 200, w.mdiArea->viewport()->height() + 200);
            settle();
        }
        QCOMPARE(reg.run(QStringLiteral("mnuPartyLedger")), CommandRegistry::Result::Ran);
        settle();
        QVERIFY(frameOf(reg.lastOpened()));
        // What the ledger's double-click on a sale row does with the voucher window.
        QWidget* voucher = ui::FormRegistry::open(QStringLiteral("frmSaleVoucher"));
        ReportView::showForm(voucher);
        settle();
        QMdiSubWindow* sub = frameOf(voucher);
        QVERIFY(sub);
        QCOMPARE(w.mdiArea->activeSubWindow(), sub);
        QVERIFY(!sub->isMinimized());
        const QRect area = w.mdiArea->viewport()->rect();
        QVERIFY2(area.contains(sub->geometry().topLeft()),
            qPrintable(QStringLiteral("at %1,%2").arg(sub->x()).arg(sub->y())));
        QCOMPARE(w.mdiArea->subWindowList(QMdiArea::StackingOrder).last(), sub);
        QVERIFY(QApplication::focusWidget() && sub->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(script.shownTexts().isEmpty());
    }

    void focusedButtonShowsARing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("reached by Tab") << "Tab";
        QTest::newRow("given the focus by the form") << "form";
    }

    // A button holding the focus shows a ring the clerk sees at a glance, however the focus came
    // to it: on each side, two lines of pixels inside its edge stand out from the same button
    // without the focus.
    void focusedButtonShowsARing()
    {
        QFETCH(QString, how);
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(QStringLiteral("mnuPathai")), CommandRegistry::Result::Ran);
        settle();
        QWidget* form = CommandRegistry::instance().lastOpened();
        QVERIFY(form && frameOf(form));
        auto* save = form->findChild<QPushButton*>(QStringLiteral("cmdSave"));
        auto* ret = form->findChild<QPushButton*>(QStringLiteral("cmdReturn"));
        QVERIFY(save && ret);
        ret->setFocus(Qt::OtherFocusReason);
        settle();
        const QImage plain = save->grab().toImage();
        if (how == QLatin1String("Tab")) {
            for (int i = 0; i < 60 && !save->hasFocus(); ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                settle();
            }
        } else {
            save->setFocus(Qt::OtherFocusReason);
            settle();
        }
        QVERIFY(save->hasFocus());
        const QImage ringed = save->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage unringed = plain.convertToFormat(QImage::Format_RGB32);
        QCOMPARE(ringed.size(), unringed.size());
        const auto standsOut = [&](int x, int y) {
            const QRgb a = ringed.pixel(x, y), b = unringed.pixel(x, y);
            return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) >= 120;
        };
        const int wide = ringed.width(), h = ringed.height();
        const qreal dpr = ringed.devicePixelRatio();
        QStringList faint;
        for (int line = 1; line <= 2; ++line) {
            const int d = qRound(line * dpr);
            int top = 0, bottom = 0, left = 0, right = 0;
            for (int x = 4; x < wide - 4; ++x) {
                top += standsOut(x, d) ? 1 : 0;
                bottom += standsOut(x, h - 1 - d) ? 1 : 0;
            }
            for (int y = 4; y < h - 4; ++y) {
                left += standsOut(d, y) ? 1 : 0;
                right += standsOut(wide - 1 - d, y) ? 1 : 0;
            }
            const int across = wide - 8, down = h - 8;
            for (const auto& [side, count, length] :
                { std::tuple { "top", top, across }, std::tuple { "bottom", bottom, across },
                    std::tuple { "left", left, down }, std::tuple { "right", right, down } })
                if (count * 10 < length * 8)
                    faint << QStringLiteral("%1 line %2: %3 of %4")
                                 .arg(QLatin1String(side))
                                 .arg(line)
                                 .arg(count)
                                 .arg(length);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
        if (how == QLatin1String("Tab")) {
            const QSize screen = screenSize();
            QCOMPARE(testsupport::keepPicture(&w,
                         QStringLiteral("clerk-focus-ring-%1x%2.png").arg(screen.width()).arg(screen.height()),
                         { { QStringLiteral("cmdSave"), QStringLiteral("&Save") } }, form),
                QString());
        }
        QVERIFY(script.shownTexts().isEmpty());
    }

    void messageTitleShowsWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("error") << "Error!"
                               << "Enter param Ledger I D";
        QTest::newRow("find") << "Find Voucher No"
                              << "No Record entered yet.";
        QTest::newRow("question") << "Confirm"
                                  << "Do you want to close this form?";
    }

    // A message box is wide enough for the window frame to write its whole title beside the
    // frame's icon and buttons: "Error!" over a short message showed as "E… !". Its own width
    // counts, the frame being wider still. The box as the frame shows it is kept for review
    // (clerk-message-<row>.png).
    void messageTitleShowsWhole()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        mdiMain w;
        QVERIFY(showMain(w, QGuiApplication::primaryScreen()->size()));
        FramedBox shown([](QDialog* box) { box->accept(); });
        ui::MsgBox::show(text, vbOKOnly, title);
        QVERIFY(shown.frame.isValid());
        QCOMPARE(shown.title, title);
        const int needed = frameWidthForTitle(title);
        QVERIFY2(shown.room >= needed, qPrintable(QStringLiteral("%1 < %2").arg(shown.room).arg(needed)));
        const QString file = QStringLiteral("clerk-message-%1.png").arg(QLatin1String(QTest::currentDataTag()));
        QVERIFY(shown.picture.save(QDir(testsupport::outputDir()).filePath(file)));
    }

    // A master's find box is wide enough for the window frame to write its whole title: "Find
    // Item Name" over a short prompt showed as "Find It… Name". Kept for review
    // (clerk-input-find.png).
    void inputTitleShowsWhole()
    {
        mdiMain w;
        QVERIFY(showMain(w, QGuiApplication::primaryScreen()->size()));
        const QString title = QStringLiteral("Find Item Name (Pathai Accessory)");
        FramedBox shown([](QDialog* box) { box->reject(); });
        ui::InputBox::ask(QStringLiteral("Enter Item Name (Pathai Accessory)"), title);
        QVERIFY(shown.frame.isValid());
        QCOMPARE(shown.title, title);
        const int needed = frameWidthForTitle(title);
        QVERIFY2(shown.room >= needed, qPrintable(QStringLiteral("%1 < %2").arg(shown.room).arg(needed)));
        QVERIFY(shown.picture.save(QDir(testsupport::outputDir()).filePath(QStringLiteral("clerk-input-find.png"))));
    }

    void screenshots_data() { addScreenRows(); }

    // The road kept for review (docs/screens): the main window with the moulding voucher filled
    // in, the register, the ledger view, hourly work and the purchase voucher. Each picture shows
    // its window's buttons whole in the work area and the values typed.
    void screenshots()
    {
        QFETCH(QSize, screen);
        seedMoulding();
        const QStringList mouldingLine = kMouldingHeader
            + QStringList { "Return", "type:Gop", "Return", "type:8000", "Return", "type:0", "Return" };
        const struct {
            const char* command;
            QStringList steps;
            QList<testsupport::Shown> shown;
        } road[] = {
            { "mnuPathai", mouldingLine,
                { { "datDate", "16-12-2026" }, { "strLocationName", "Bhatta Road" }, { "fGrid_DSFOE[1,1]", "Gopal" },
                    { "fGrid_DSFOE[1,2]", "8000" }, { "fGrid_DSFOE[1,8]", "4000.00" } } },
            { "mnuCreateLedger", {}, {} },
            { "mnuKachiDhuhai", {}, {} },
            { "mnuBharai", {}, {} },
            { "mnuJalaiVoucher", {}, {} },
            { "mnuNikasi", {}, {} },
            { "mnuSaleVoucher", {}, {} },
            { "mnuReceipts", {}, {} },
            { "mnuVoucher", {}, {} },
            // A view opens on its filter panel, in front of the grid; the clerk sees the grid after OK.
            { "mnuDtWiseReportingOfPathai", { "focus:datStartDate", "Return", "Return", "alt:O" }, { { "fGrid" } } },
            { "mnuLgrActualEntries",
                { "focus:paramLedgerID", "type:Gopal", "Return", "focus:datStartDate", "Return", "Return", "alt:O" },
                { { "fGrid" } } },
            { "mnuHourlyBasisVehicleTran", {}, {} },
            { "mnuPurchase", {}, {} },
        };
        QStringList faults;
        for (const auto& step : road) {
            mdiMain w;
            QVERIFY(showMain(w, screen));
            ui::TestScript script;
            const QString command = QString::fromLatin1(step.command);
            QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Ran);
            settle();
            QVERIFY2(w.mdiArea->activeSubWindow(), step.command);
            QWidget* form = w.mdiArea->activeSubWindow()->widget();
            QVERIFY(form && frameOf(form));
            drive(form, step.steps, script);
            if (QTest::currentTestFailed())
                return;
            QList<testsupport::Shown> shown = step.shown;
            shown << testsupport::Shown { form->objectName() } << testsupport::buttonsOf(form);
            const QString file
                = QStringLiteral("clerk-%1-%2x%3.png").arg(command).arg(screen.width()).arg(screen.height());
            // The work area of a 1366-wide screen holds each window whole; a narrower one scrolls,
            // and then each window holds its own controls whole.
            QStringList f
                = testsupport::pictureFaults(screen.width() >= 1366 ? static_cast<QWidget*>(&w) : form, shown, form);
            if (f.isEmpty() && !w.grab().save(QDir(testsupport::outputDir()).filePath(file)))
                f << file + QStringLiteral(" not written");
            for (const QString& one : std::as_const(f))
                faults << command + QStringLiteral(": ") + one;
            if (!script.shownTexts().isEmpty())
                faults << command + QStringLiteral(" said: ") + script.shownTexts().join(QStringLiteral(", "));
            unloadAll();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TEJORA_TEST(tst_clerk)

// Every window of the menus in the work area, and the forms with the frames they show: a class
// of its own, as it opens every window (the classes of this file each stay short on a busy machine).
class tst_clerkWorkArea : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    void unloadAll() { testsupport::unloadForms(); }

    static QMdiSubWindow* frameOf(QWidget* w) { return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr; }

private slots:
    void initTestCase()
    {
        QVERIFY(guardedApplication);
        RegisterAreaWindows();
    }

    void init()
    {
        dir = testsupport::openCompanyWithEveryRight(QDate(2026, 4, 1));
        datWorkingDate = QDate(2026, 12, 16);
    }

    void cleanup()
    {
        unloadAll();
        testsupport::closeFreshCompany();
        dir.reset();
    }

    void windowsSitInTheWorkArea_data() { addScreenRows(); }

    // Each window a menu command opens lies in the work area at the size it made itself (a
    // report view covers the whole area); cascading and restoring keep that size.
    void windowsSitInTheWorkArea()
    {
        QFETCH(QSize, screen);
        mdiMain w;
        w.resize(screen);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w, testsupport::kWindowManagerMs) && testsupport::waitUntilFramed(&w));
        ui::TestScript script;
        CommandRegistry& reg = CommandRegistry::instance();
        const auto commands = hostedWindowCommands();
        QVERIFY(commands.size() >= 17);
        QStringList faults;
        int views = 0;
        for (const auto& [command, form] : commands) {
            // The size the window gives itself, made outside the main window.
            QWidget* alone = reg.factory(command) ? reg.factory(command)() : ui::FormRegistry::open(form);
            QVERIFY2(alone, qPrintable(command));
            const QSize own = alone->size();
            const bool isDialog = qobject_cast<QDialog*>(alone) != nullptr;
            unloadAll();
            if (isDialog)
                continue;
            QCOMPARE(reg.run(command), CommandRegistry::Result::Ran);
            settle();
            QWidget* win = reg.lastOpened();
            QMdiSubWindow* sub = frameOf(win);
            if (!sub) {
                faults << command + QStringLiteral(": not in the work area");
                unloadAll();
                continue;
            }
            const QRect work = w.mdiArea->viewport()->rect();
            const bool view = qobject_cast<ReportView*>(win) != nullptr;
            views += view ? 1 : 0;
            // What a form may take: a form needing more than the area has its text made smaller.
            const QMargins m = sub->contentsMargins();
            const QSize least = own.boundedTo(work.size().shrunkBy(m));
            auto check = [&](const QString& when) {
                if (view && sub->geometry() != work)
                    faults << QStringLiteral("%1 %2: view at %3,%4 %5x%6, area %7x%8")
                                  .arg(command, when)
                                  .arg(sub->x())
                                  .arg(sub->y())
                                  .arg(sub->width())
                                  .arg(sub->height())
                                  .arg(work.width())
                                  .arg(work.height());
                // A form may grow to hold the frames its preset shows; it never shrinks but to fit.
                if (!view && (win->width() < least.width() || win->height() < least.height()))
                    faults << QStringLiteral("%1 %2: %3x%4, made %5x%6")
                                  .arg(command, when)
                                  .arg(win->width())
                                  .arg(win->height())
                                  .arg(own.width())
                                  .arg(own.height());
                if (win->windowIcon().cacheKey() != GuardedApplication::programIcon().cacheKey())
                    faults << command + QStringLiteral(": not the program's icon");
                // A form larger than the area may stand scrolled that way, to show the box holding the focus.
                const QWidget* focus = QApplication::focusWidget();
                const bool focusSeen = focus && win->isAncestorOf(focus)
                    && work.contains(QRect(focus->mapTo(w.mdiArea->viewport(), QPoint(0, 0)), focus->size()));
                if (!view
                    && ((sub->x() < 0 && !(focusSeen && sub->width() > work.width()))
                        || (sub->y() < 0 && !(focusSeen && sub->height() > work.height()))))
                    faults << command + QLatin1Char(' ') + when + QStringLiteral(": outside the area");
                // A clerk's wide screen holds every form whole.
                if (!view && screen.width() >= 1366 && !work.contains(sub->geometry()))
                    faults << QStringLiteral("%1 %2: %3x%4 past the area %5x%6")
                                  .arg(command, when)
                                  .arg(sub->width())
                                  .arg(sub->height())
                                  .arg(work.width())
                                  .arg(work.height());
            };
            check(QStringLiteral("opened"));
            if (const QStringList cut = cutControls(win); !cut.isEmpty())
                faults << command + QStringLiteral(": cut ") + cut.join(QStringLiteral(", "));
            // The search panel a form's Filter shows.
            if (auto* filter = win->findChild<QPushButton*>(QStringLiteral("cmdFilter"));
                !view && filter && filter->isVisible() && filter->isEnabled()) {
                filter->click();
                settle();
                if (const QStringList cut = cutControls(win); !cut.isEmpty())
                    faults << command + QStringLiteral(" filter: cut ") + cut.join(QStringLiteral(", "));
            }
            w.mnuCascade_Click();
            if (view) {
                if (sub->width() < work.width() / 2 || sub->height() < work.height() / 2)
                    faults << command + QStringLiteral(": collapsed by Cascade");
                sub->showMaximized();
                sub->showNormal();
                settle();
                if (sub->width() < work.width() / 2 || sub->height() < work.height() / 2)
                    faults << command + QStringLiteral(": collapsed by restore");
            } else if (win->width() < own.width() / 2 || win->height() < own.height() / 2) {
                faults << command + QStringLiteral(": collapsed by Cascade");
            }
            unloadAll();
            if (!w.mdiArea->subWindowList().isEmpty())
                faults << command + QStringLiteral(": frame left after unload");
        }
        QVERIFY(views > 0);
        QVERIFY(!GuardedApplication::programIcon().pixmap(32).isNull());
        QCOMPARE(w.windowIcon().cacheKey(), GuardedApplication::programIcon().cacheKey());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void formsFitWithWhatTheyShow_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("gridRows"); // lines the named grid shows at least, else 0
        QList<QSize> screens;
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            screens << QGuiApplication::primaryScreen()->size();
        else
            screens << QSize(1366, 768) << QSize(1024, 768);
        const QStringList group { "focus:strSecondaryGroupName", "type:%1", "Return" };
        for (const QSize& screen : std::as_const(screens)) {
            const QString size = QStringLiteral("%1x%2 ").arg(screen.width()).arg(screen.height());
            QTest::newRow(qPrintable(size + "pather ledger"))
                << screen << "mnuCreateLedger" << group.join('\n').arg("Pather").split('\n') << 0;
            QTest::newRow(qPrintable(size + "carrier ledger"))
                << screen << "mnuCreateLedger" << group.join('\n').arg("Carrier").split('\n') << 5;
            QTest::newRow(qPrintable(size + "vehicle")) << screen << "mnuAddVechicle" << QStringList() << 0;
            QTest::newRow(qPrintable(size + "hired vehicle"))
                << screen << "mnuAddVechicle" << QStringList { "focus:chkThisVehicleisHired", "Space" } << 1;
            QTest::newRow(qPrintable(size + "stock heads")) << screen << "mnuAddStockHeads" << QStringList() << 0;
            QTest::newRow(qPrintable(size + "customer")) << screen << "mnuAddCustomer" << QStringList() << 0;
            QTest::newRow(qPrintable(size + "general voucher")) << screen << "mnuVoucher" << QStringList() << 0;
            QTest::newRow(qPrintable(size + "sale")) << screen << "mnuSaleVoucher" << QStringList() << 0;
            QTest::newRow(qPrintable(size + "purchase")) << screen << "mnuPurchase" << QStringList() << 0;
            QTest::newRow(qPrintable(size + "moulding")) << screen << "mnuPathai" << QStringList() << 5;
            QTest::newRow(qPrintable(size + "carrying")) << screen << "mnuKachiDhuhai" << QStringList() << 0;
            QTest::newRow(qPrintable(size + "unloading")) << screen << "mnuNikasi" << QStringList() << 5;
        }
    }

    // A form with the frames its entries show lies whole in a wide screen's work area (a narrower
    // one scrolls, and the form then holds its own controls whole); its grids' headings are whole
    // but where the window keeps or gives a column's width (a share of the grid, narrower than its
    // heading if so), a figure is never cut, and a rate grid shows its lines.
    void formsFitWithWhatTheyShow()
    {
        QFETCH(QSize, screen);
        QFETCH(QString, command);
        QFETCH(QStringList, steps);
        QFETCH(int, gridRows);
        seedMoulding();
        mdiMain w;
        QVERIFY(showMain(w, screen));
        ui::TestScript script;
        QCOMPARE(CommandRegistry::instance().run(command), CommandRegistry::Result::Ran);
        settle();
        QVERIFY(w.mdiArea->activeSubWindow());
        QWidget* form = w.mdiArea->activeSubWindow()->widget();
        drive(form, steps, script);
        if (QTest::currentTestFailed())
            return;
        QStringList faults = testsupport::pictureFaults(
            screen.width() >= 1366 ? static_cast<QWidget*>(&w) : form, testsupport::buttonsOf(form), form);
        const QRect work = w.mdiArea->viewport()->rect();
        if (screen.width() >= 1366 && !work.contains(frameOf(form)->geometry()))
            faults << QStringLiteral("%1x%2 past the area %3x%4")
                          .arg(frameOf(form)->width())
                          .arg(frameOf(form)->height())
                          .arg(work.width())
                          .arg(work.height());
        for (FlexGrid* g : form->findChildren<FlexGrid*>()) {
            if (!g->isVisibleTo(form) || g->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QFontMetrics metrics(g->font());
            for (int r = 0; r < g->fixedRows(); ++r)
                for (int c = 0; c < g->cols(); ++c) {
                    const QString heading = g->textMatrix(r, c).trimmed();
                    const int width = g->colWidth(c) / 15;
                    // A width the window keeps or gives is shown as given, whatever heading it cuts.
                    if (g->colWidthKept(c) || g->colWidthGiven(c))
                        continue;
                    if (!heading.isEmpty() && width > 0 && metrics.horizontalAdvance(heading) > width)
                        faults << QStringLiteral("%1 heading \"%2\" cut to %3 px")
                                      .arg(g->objectName(), heading)
                                      .arg(width);
                }
            // Nor is a figure shown in a cell cut short (nor a word, but under a width given).
            for (int r = g->fixedRows(); r < g->rows(); ++r)
                for (int c = g->fixedCols(); c < g->cols(); ++c) {
                    const QString text = g->textMatrix(r, c).trimmed();
                    const int width = g->colWidth(c) / 15;
                    if (g->colWidthKept(c) || (g->colWidthGiven(c) && !testsupport::isFigureText(text)))
                        continue;
                    if (!text.isEmpty() && width > 0 && metrics.horizontalAdvance(text) > width)
                        faults << QStringLiteral("%1 cell \"%2\" cut to %3 px").arg(g->objectName(), text).arg(width);
                }
            if (gridRows > 0 && g->objectName() == QLatin1String("fGrid_DSFOE")) {
                const int row = qMax(1, g->rowHeight(g->fixedRows()) / 15); // twips
                const int lines = (g->height() - g->rowHeight(0) / 15 * g->fixedRows()) / row;
                if (lines < gridRows)
                    faults << QStringLiteral("%1 shows %2 lines").arg(g->objectName()).arg(lines);
            }
        }
        if (!script.shownTexts().isEmpty())
            faults << QStringLiteral("said: ") + script.shownTexts().join(QStringLiteral(", "));
        for (QString& f : faults)
            f.prepend(command + QStringLiteral(": "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TEJORA_TEST(tst_clerkWorkArea)

// Every window of the menus once more, for what each shows first: the views' captions and button
// rows, the forms' first box, the text pointer over the boxes.
class tst_clerkEveryForm : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;

    void unloadAll() { testsupport::unloadForms(); }

    static QMdiSubWindow* frameOf(QWidget* w) { return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr; }

    // One row in each master a look-up list reads, where the fresh company has none.
    static void oneOfEachMaster()
    {
        db::Connection& cn = objADO->CmnConection();
        for (const char* sql :
            { "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) VALUES ('Ramesh Agent', "
              "'RA', 'Agent Pathers'), ('Lal Labour', 'LL', 'Agent Other Labour'), ('Kalu', 'KL', 'Carrier'), "
              "('Amar', 'AM', 'Pather'), ('Ram Traders', 'RT', 'Sundry Debtors')",
                "INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Ground 1', 'Pather'), ('Kothi', "
                "'Kachi Bharai'), ('Coal Yard', 'Jalai Stock'), ('Store', 'Stock')",
                "INSERT INTO Mitti_Location (strLocationName) VALUES ('Khet A')",
                "INSERT INTO Material_Type (strMaterialType) VALUES ('Clay')",
                "INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory) VALUES ('Brick A', 'BA', "
                "'Brik')",
                "INSERT INTO PawaMaster (strPawaName) VALUES ('Double')",
                "INSERT INTO VehicleMaster (strVehicleNo, strNickName) VALUES ('PB 01', 'PB')",
                "INSERT INTO Village (strAreaName) VALUES ('Rampur')" })
            cn.execute(QLatin1String(sql));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(guardedApplication);
        RegisterAreaWindows();
    }

    void init()
    {
        dir = testsupport::openCompanyWithEveryRight(QDate(2026, 4, 1));
        datWorkingDate = QDate(2026, 12, 16);
    }

    void cleanup()
    {
        unloadAll();
        testsupport::closeFreshCompany();
        dir.reset();
    }

    // Every report view: a filter caption with an access key shows it underlined (its box is its
    // buddy), not as "&"; after OK shows Auto Refresh, no control of the button row lies over another.
    void viewCaptionsAndButtonRow()
    {
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        QStringList faults;
        int views = 0;
        // Views only: dialogs would wait for an answer.
        forEachHostedWindow(isView, [&](const QString& command, QWidget* win, ui::TestScript&) {
            auto* view = qobject_cast<ReportView*>(win);
            QVERIFY2(view, qPrintable(command));
            ++views;
            for (QLabel* l : view->frameFilter->findChildren<QLabel*>())
                if (l->text().contains(QLatin1Char('&')) && !l->buddy())
                    faults << command + QStringLiteral(": \"%1\" shows its &").arg(l->text());
            view->cmdOK->click();
            settle();
            QList<QWidget*> row;
            for (QWidget* c : view->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if ((qobject_cast<QAbstractButton*>(c)) && c->isVisible())
                    row << c;
            for (int i = 0; i < row.size(); ++i)
                for (int j = i + 1; j < row.size(); ++j)
                    if (row[i]->geometry().intersects(row[j]->geometry()))
                        faults << QStringLiteral("%1: %2 over %3")
                                      .arg(command, row[i]->objectName(), row[j]->objectName());
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(views > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every entry form on the entry frame: a caption's access key whose box is disabled takes the
    // focus to the next control in tab order that can take it, as when the box is enabled.
    void captionKeysOfDisabledBoxesMoveOn()
    {
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        QStringList faults;
        int swept = 0;
        forEachHostedWindow(isEntryFrame, [&](const QString& command, QWidget* win, ui::TestScript& script) {
            QVERIFY2(win, qPrintable(command));
            QMap<QChar, int> keyUses;
            for (QWidget* c : win->findChildren<QWidget*>()) {
                QString text;
                if (auto* l = qobject_cast<QLabel*>(c); l && l->buddy())
                    text = l->text();
                else if (auto* b = qobject_cast<QAbstractButton*>(c))
                    text = b->text();
                if (c->isVisibleTo(win) && !windowfaults::accessKeyOf(text).isNull())
                    ++keyUses[windowfaults::accessKeyOf(text)];
            }
            for (QLabel* l : win->findChildren<QLabel*>()) {
                QWidget* box = l->buddy();
                const QChar k = windowfaults::accessKeyOf(l->text());
                if (!box || box->isEnabled() || !l->isVisibleTo(win) || k.isNull() || keyUses.value(k) != 1
                    || !(k.isDigit() || (k >= QLatin1Char('a') && k <= QLatin1Char('z'))))
                    continue;
                QWidget* next = nullptr;
                for (QWidget* c = box->nextInFocusChain(); c && c != box && !next; c = c->nextInFocusChain())
                    if (win->isAncestorOf(c) && !box->isAncestorOf(c) && c->isEnabled() && c->isVisible()
                        && (c->focusPolicy() & Qt::TabFocus))
                        next = c;
                if (!next)
                    continue;
                ++swept;
                const Qt::Key key
                    = k.isDigit() ? Qt::Key(Qt::Key_0 + k.digitValue()) : Qt::Key(Qt::Key_A + (k.unicode() - 'a'));
                QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
                settle();
                QWidget* focus = focusedControl();
                if (!focus || (focus != next && !next->isAncestorOf(focus) && next->focusProxy() != focus))
                    faults << QStringLiteral("%1: Alt+%2 (\"%3\") left the focus in %4, not %5")
                                  .arg(command, QString(k.toUpper()), windowfaults::plain(l->text()),
                                      focus ? focus->objectName() : QStringLiteral("nothing"), next->objectName());
                script.clearRecords();
            }
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY(swept > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every entry form opens with the focus in one of its own entry boxes, so the clerk types at once.
    void formsOpenOnAnEntryBox()
    {
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        QStringList faults;
        forEachHostedWindow(isEntryForm, [&](const QString& command, QWidget* win, ui::TestScript&) {
            QWidget* focus = focusedControl();
            const bool entry = focus && win && win->isAncestorOf(focus)
                && (qobject_cast<Nedo*>(focus) || qobject_cast<Pikro*>(focus) || qobject_cast<QLineEdit*>(focus)
                    || qobject_cast<QComboBox*>(focus) || qobject_cast<QAbstractScrollArea*>(focus));
            if (!entry)
                faults << QStringLiteral("%1: focus in %2")
                              .arg(command, focus ? focus->objectName() : QStringLiteral("nothing"));
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Every window opened by its command gives the focus to one control and leaves it there: no
    // control of the window loses the focus while the window opens, so no leave handler of a first
    // box (a day-wise form's date, a view's list) runs before the clerk has typed a key.
    void noControlIsLeftWhileItsWindowOpens()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        QStringList faults, swept;
        QStringList left;
        QMetaObject::Connection watch;
        const auto watchTheFocus = [&] {
            left.clear();
            watch = connect(qApp, &QApplication::focusChanged, this, [&left](QWidget* old, QWidget* now) {
                QWidget* win = old ? old->window() : nullptr;
                for (QWidget* p = old; p; p = p->parentWidget())
                    if (qobject_cast<QMdiSubWindow*>(p->parentWidget()))
                        win = p;
                if (!old || !win || win == old || !win->isAncestorOf(old))
                    return;
                const auto named = [](QWidget* c) {
                    while (c
                        && (c->objectName().isEmpty() || c->objectName() == QLatin1String("txtTextBox")
                            || c->objectName() == QLatin1String("txtSearch")))
                        c = c->parentWidget();
                    return c ? c->objectName() : QStringLiteral("nothing");
                };
                // Between the parts of one control (a list's box and its drop-down) is no leaving.
                if (named(old) != named(now))
                    left << QStringLiteral("%1 left for %2").arg(named(old), named(now));
            });
        };
        forEachHostedWindow(notADialog, [&](const QString& command, QWidget* win, ui::TestScript&) {
            disconnect(watch);
            if (!win || !frameOf(win))
                return;
            swept << command;
            if (!left.isEmpty())
                faults
                    << QStringLiteral("%1 (%2): %3").arg(command, win->objectName(), left.join(QStringLiteral(", ")));
        }, watchTheFocus);
        disconnect(watch);
        if (QTest::currentTestFailed())
            return;
        qInfo().noquote() << swept.size() << "windows:" << swept.join(QStringLiteral(", "));
        QVERIFY(swept.contains(QStringLiteral("mnuKachiDhuhai")));
        // Each on its own line: a long message is cut short.
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 windows").arg(faults.size())));
    }

    // Every window with a save lock, its look-up lists holding an entry each and the clerk in the
    // last of them: a click on its notice (left up by a save that gave up) clears the window for a
    // new entry, and no list its window emptied is filled in again, then or when the clerk moves on.
    void noticeClearsTheListsForGood()
    {
        oneOfEachMaster();
        mdiMain w;
        QVERIFY(showMain(w));
        QStringList faults, swept;
        forEachHostedWindow(isEntryFrame, [&](const QString& command, QWidget* opened, ui::TestScript&) {
            auto* win = qobject_cast<MasterEntryForm*>(opened);
            auto* notice = win ? win->findChild<QPushButton*>(QStringLiteral("cmdMessage")) : nullptr;
            if (!win || !notice || !win->config().saveLock)
                return;
            QList<Pikro*> lists;
            for (Pikro* p : win->findChildren<Pikro*>())
                if (p->isVisible() && p->isEnabled() && !p->locked() && p->limitToList()
                    && p->rows() > p->fixedRows() && !p->objectName().endsWith(QLatin1String("_DSFOE")))
                    lists << p;
            if (lists.isEmpty())
                return;
            swept << command;
            for (Pikro* p : std::as_const(lists)) {
                auto* box = p->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
                box->setFocus(Qt::TabFocusReason);
                settle();
                type(p->textMatrix(p->fixedRows(), p->searchCol()));
            }
            // What each list shows from the click on: emptied, then filled again, is the fault.
            QHash<Pikro*, QStringList> shown;
            QList<QMetaObject::Connection> watches;
            for (Pikro* p : std::as_const(lists))
                watches << connect(p->findChild<QLineEdit*>(QStringLiteral("txtSearch")), &QLineEdit::textChanged, p,
                    [&shown, p](const QString& t) { shown[p] << t; });
            notice->setText(QStringLiteral("Saving..."));
            notice->show();
            notice->raise();
            QTest::mouseClick(notice, Qt::LeftButton);
            settle();
            key(Qt::Key_Tab);
            for (const auto& c : std::as_const(watches))
                disconnect(c);
            for (Pikro* p : std::as_const(lists)) {
                const QStringList& texts = shown.value(p);
                const qsizetype emptied = texts.indexOf(QString());
                if (emptied >= 0 && !p->text().isEmpty())
                    faults << QStringLiteral("%1 (%2): %3 emptied, then shows \"%4\"")
                                  .arg(command, win->objectName(), p->objectName(), p->text());
            }
        });
        if (QTest::currentTestFailed())
            return;
        qInfo().noquote() << swept.size() << "windows:" << swept.join(QStringLiteral(", "));
        QVERIFY(swept.contains(QStringLiteral("mnuOrderBook")));
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 lists").arg(faults.size())));
    }

    // Every look-up list of every window searched by its binary search, its rows turned round so
    // that they stand against the search's order: each entry's search text typed into its box finds
    // a row that begins with it. Each master holds two rows, an early and a late name.
    void listsFindTheirEntriesWhateverTheOrder()
    {
        oneOfEachMaster();
        db::Connection& cn = objADO->CmnConection();
        for (const char* sql :
            { "INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) VALUES ('Zorawar Agent', "
              "'ZA', 'Agent Pathers'), ('Zile Labour', 'ZL', 'Agent Other Labour'), ('Zakir', 'ZK', 'Carrier'), "
              "('Zoya', 'ZY', 'Pather'), ('Zenith Traders', 'ZT', 'Sundry Debtors')",
                "INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Zone 2', 'Pather'), ('Zeera', "
                "'Kachi Bharai'), ('Zinc Yard', 'Jalai Stock'), ('Zila Store', 'Stock')",
                "INSERT INTO Mitti_Location (strLocationName) VALUES ('Zamin B')",
                "INSERT INTO Material_Type (strMaterialType) VALUES ('Zinc')",
                "INSERT INTO FinishedItems_Master (strItemName, strNickName, strCategory) VALUES ('Zebra Brick', 'ZB', "
                "'Brik')",
                "INSERT INTO PawaMaster (strPawaName) VALUES ('Zig Zag')",
                "INSERT INTO VehicleMaster (strVehicleNo, strNickName) VALUES ('ZZ 99', 'ZZ')",
                "INSERT INTO Village (strAreaName) VALUES ('Zirakpur')" })
            cn.execute(QLatin1String(sql));
        mdiMain w;
        QVERIFY(showMain(w));
        QStringList faults, swept;
        int lists = 0;
        const auto searchKey = [](const QString& t) { return t.toUpper().remove(QLatin1Char(' ')); };
        forEachHostedWindow(notADialog, [&](const QString& command, QWidget* win, ui::TestScript& script) {
            if (!win)
                return;
            for (Pikro* p : win->findChildren<Pikro*>()) {
                auto* box = p->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
                const int first = p->fixedRows();
                if (!p->isVisible() || !p->isEnabled() || p->locked() || p->searchType() != Pikro::stString
                    || p->rows() - first < 2 || !box)
                    continue;
                ++lists;
                if (!swept.contains(command))
                    swept << command;
                for (int a = first, b = p->rows() - 1; a < b; ++a, --b)
                    for (int c = 0; c < p->cols(); ++c) {
                        const QString t = p->textMatrix(a, c);
                        p->setTextMatrix(a, c, p->textMatrix(b, c));
                        p->setTextMatrix(b, c, t);
                    }
                for (int r = first; r < p->rows(); ++r) {
                    const QString wanted = p->textMatrix(r, p->searchCol());
                    if (wanted.trimmed().isEmpty())
                        continue;
                    box->setFocus(Qt::TabFocusReason);
                    settle();
                    box->selectAll();
                    type(wanted);
                    // A text the list does not find is taken back under the limit to the list.
                    const QString at = p->textMatrix(p->row(), p->searchCol());
                    if (searchKey(box->text()) != searchKey(wanted) || !p->entryFound()
                        || !searchKey(at).startsWith(searchKey(wanted)))
                        faults << QStringLiteral("%1 (%2): %3 typed \"%4\" finds \"%5\"")
                                      .arg(command, win->objectName(), p->objectName(), wanted,
                                          p->entryFound() ? at : QStringLiteral("nothing"));
                    script.clearRecords();
                }
            }
        });
        if (QTest::currentTestFailed())
            return;
        qInfo().noquote() << lists << "lists of" << swept.size() << "windows:" << swept.join(QStringLiteral(", "));
        QVERIFY(swept.contains(QStringLiteral("mnuPurchase")));
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 lists").arg(faults.size())));
    }

    // Every look-up list of every window, as its window opens and comes to the front: no empty row
    // stands after its entries, so a list of one entry holds that one row (and shows it), and an
    // empty list keeps its one empty row. The masters hold one row each where the fresh company has none.
    void lookupListsHoldNoSpareRow()
    {
        oneOfEachMaster();
        mdiMain w;
        QVERIFY(showMain(w));
        QStringList faults, swept;
        int lists = 0;
        forEachHostedWindow(notADialog, [&](const QString& command, QWidget* win, ui::TestScript&) {
            if (!win)
                return;
            swept << command;
            for (Pikro* p : win->findChildren<Pikro*>()) {
                ++lists;
                int last = p->fixedRows() - 1; // the last row holding anything
                for (int r = p->fixedRows(); r < p->rows(); ++r)
                    for (int c = 0; c < p->cols(); ++c)
                        if (!p->textMatrix(r, c).isEmpty())
                            last = r;
                const int first = p->fixedRows();
                bool firstHolds = false;
                for (int c = 0; first < p->rows() && c < p->cols(); ++c)
                    firstHolds = firstHolds || !p->textMatrix(first, c).isEmpty();
                if (firstHolds && p->grid()->rowHeight(first) == 0)
                    faults << QStringLiteral("%1 (%2): %3 hides its first entry")
                                  .arg(command, win->objectName(), p->objectName());
                const int wanted = std::max(p->fixedRows() + 1, last + 1);
                if (p->rows() > wanted)
                    faults << QStringLiteral("%1 (%2): %3 holds %4 rows, %5 empty after its entries")
                                  .arg(command, win->objectName(), p->objectName())
                                  .arg(p->rows())
                                  .arg(p->rows() - wanted);
            }
        });
        if (QTest::currentTestFailed())
            return;
        qInfo().noquote() << lists << "lists of" << swept.size() << "windows:" << swept.join(QStringLiteral(", "));
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 lists").arg(faults.size())));
    }

    // Every line grid's text editor, shown over each of its columns, takes no more characters
    // than its window allows it (nor than the column's field holds).
    void gridEditorsKeepTheirWindowsLimit()
    {
        mdiMain w;
        QVERIFY(showMain(w));
        QStringList faults, swept;
        int editors = 0;
        QHash<QString, int> own; // the window's own limit of each editor, as it was made
        const auto withGrids = [&own](QWidget* alone) {
            own.clear();
            for (DetailGrid* g : alone->findChildren<DetailGrid*>())
                for (const DetailColumn& c : g->setup().columns)
                    if (Nedo* box = g->nedo(c.editorName))
                        own.insert(c.editorName, box->maxLength());
            return notADialog(alone) && !alone->findChildren<DetailGrid*>().isEmpty();
        };
        forEachHostedWindow(withGrids, [&](const QString& command, QWidget* win, ui::TestScript&) {
            if (!win)
                return;
            for (DetailGrid* g : win->findChildren<DetailGrid*>()) {
                if (g->locked() || !g->grid()->isVisible())
                    continue;
                g->ensureLine();
                swept << command;
                const QList<DetailColumn>& columns = g->setup().columns;
                for (int c = 0; c < columns.size(); ++c) {
                    Nedo* box = g->nedo(columns[c].editorName);
                    const int limit = own.value(columns[c].editorName);
                    if (!box || limit <= 0)
                        continue;
                    ++editors;
                    g->inputs()->OpenCell(g->grid()->fixedRows(), c);
                    if (box->maxLength() <= 0 || box->maxLength() > limit)
                        faults << QStringLiteral("%1 (%2): %3 over column %4 takes %5, its window allows %6")
                                      .arg(command, win->objectName(), box->objectName())
                                      .arg(c)
                                      .arg(box->maxLength())
                                      .arg(limit);
                    g->hideEditor();
                }
            }
        });
        if (QTest::currentTestFailed())
            return;
        swept.removeDuplicates();
        qInfo().noquote() << editors << "editors of" << swept.size() << "windows:" << swept.join(QStringLiteral(", "));
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY(editors > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 editors").arg(faults.size())));
    }

    // Every typed box with a length in every window, its grids' cell editors too, as the clerk meets
    // it: a text box pasted with more than it holds takes whole characters up to its length (a
    // brick emoji counts one) and says so in the caption the clerk reads beside it; typed on past
    // its length, any box keeps its length and says nothing. Each box has a caption its messages
    // name it by, and no message the boxes give names a control of the window by its internal name.
    void typedBoxesKeepTheirLength()
    {
        oneOfEachMaster();
        mdiMain w;
        QVERIFY(showMain(w));
        const QString brick = QString::fromUcs4(U"\U0001F9F1");
        QStringList faults, swept;
        int boxes = 0;
        int editors = 0;
        int unreached = 0;
        int saves = 0;
        int lists = 0;
        int listsWithout = 0;
        forEachHostedWindow(notADialog, [&](const QString& command, QWidget* win, ui::TestScript& script) {
            if (!win)
                return;
            QStringList names;
            for (QWidget* c : win->findChildren<QWidget*>())
                if (c->objectName().size() > 3 && !c->objectName().startsWith(QLatin1String("qt_")))
                    names << c->objectName();
            const auto fault = [&](Nedo* n, const QString& what) {
                faults << QStringLiteral("%1 (%2): %3 %4").arg(command, win->objectName(), n->objectName(), what);
            };
            const auto internalName = [&](const QStringList& texts) {
                for (const QString& t : texts)
                    for (const QString& name : std::as_const(names))
                        if (t.contains(name))
                            return name;
                return QString();
            };
            // The box holds the focus as the window's steps leave it; false when they send it on.
            const auto sweepBox = [&](Nedo* n) {
                auto* box = n->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
                const int length = n->maxLength();
                if (QApplication::focusWidget() != box) {
                    ++unreached;
                    return false;
                }
                const int kind = n->dataType();
                const bool figures
                    = kind == Nedo::dtDate || kind == Nedo::dtNumberDecimal || kind == Nedo::dtWholeNumber;
                // Noughts make a number any box can store, however long.
                const QChar typed = kind == Nedo::dtDate ? u'1' : figures ? u'0' : u'x';
                const QString before = n->text();
                if (n->refusalCaption() == QLatin1String("This box"))
                    fault(n, QStringLiteral("has no caption for its messages to name it by"));
                script.clearRecords();
                box->selectAll();
                if (figures) {
                    type(QString(length, typed));
                } else {
                    QGuiApplication::clipboard()->setText(QString(length - 1, typed) + brick + brick);
                    key(Qt::Key_V, Qt::ControlModifier);
                    const QString held = box->text();
                    const QString told = QStringLiteral(" holds at most %1 characters.").arg(length);
                    if (held.size() != length + 1 || !held.endsWith(brick))
                        fault(n,
                            QStringLiteral("pasted %1 characters and a brick past its length holds \"%2\"")
                                .arg(length - 1)
                                .arg(held.right(12)));
                    if (script.shownTexts().size() != 1 || !script.shownTexts().first().endsWith(told))
                        fault(n,
                            QStringLiteral("told of a paste cut at %1: %2")
                                .arg(length)
                                .arg(script.shownTexts().join(QLatin1Char('|'))));
                    if (const QString name = internalName(script.shownTexts()); !name.isEmpty())
                        fault(n, QStringLiteral("names %1 in \"%2\"").arg(name, script.shownTexts().join('|')));
                    script.clearRecords();
                }
                const QString full = box->text();
                box->end(false);
                type(QString(3, typed));
                if (box->text() != full)
                    fault(n,
                        QStringLiteral("typed on past its length %1 holds %2 characters")
                            .arg(length)
                            .arg(box->text().size()));
                if (!script.shownTexts().isEmpty())
                    fault(n, QStringLiteral("typed on past its length says: %1").arg(script.shownTexts().join('|')));
                n->setText(before);
                script.clearRecords();
                return true;
            };
            const auto sweptOne = [&](int& count) {
                ++count;
                if (!swept.contains(command))
                    swept << command;
            };
            // Each grid's cell editors of a kind that have a length, opened over its first line.
            const auto sweepCells = [&](auto editorOf, auto sweep, int& count) {
                for (DetailGrid* g : win->findChildren<DetailGrid*>()) {
                    if (g->locked() || !g->grid()->isVisible())
                        continue;
                    g->ensureLine();
                    const QList<DetailColumn>& columns = g->setup().columns;
                    for (int c = 0; c < columns.size(); ++c) {
                        auto* editor = editorOf(g, columns[c].editorName);
                        if (!editor || editor->maxLength() <= 0)
                            continue;
                        g->inputs()->OpenCell(g->grid()->fixedRows(), c);
                        settle();
                        if (editor->isVisible() && sweep(editor))
                            sweptOne(count);
                        g->hideEditor();
                    }
                }
            };
            for (Nedo* n : win->findChildren<Nedo*>()) {
                if (n->maxLength() <= 0 || !n->isVisible() || !n->isEnabled() || n->locked())
                    continue;
                n->findChild<QLineEdit*>(QStringLiteral("txtTextBox"))->setFocus(Qt::TabFocusReason);
                settle();
                if (sweepBox(n))
                    sweptOne(boxes);
            }
            sweepCells([](DetailGrid* g, const QString& name) { return g->nedo(name); }, sweepBox, editors);
            // A list box with a length, as a typed box: a free-text list pasted past it takes whole
            // characters and says so by its caption, typed on keeps its length without a word; a text
            // any list is given is cut to whole characters.
            const auto sweepList = [&](Pikro* p) {
                auto* box = p->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
                const int length = p->maxLength();
                if (QApplication::focusWidget() != box) {
                    ++unreached;
                    return false;
                }
                const auto listFault = [&](const QString& what) {
                    faults << QStringLiteral("%1 (%2): list %3 %4").arg(command, win->objectName(), p->objectName(), what);
                };
                const QString before = p->text();
                script.clearRecords();
                if (!p->limitToList()) {
                    box->selectAll();
                    QGuiApplication::clipboard()->setText(QString(length - 1, u'x') + brick + brick);
                    key(Qt::Key_V, Qt::ControlModifier);
                    if (box->text() != QString(length - 1, u'x') + brick)
                        listFault(QStringLiteral("pasted past its length %1 holds \"%2\"").arg(length).arg(box->text().right(12)));
                    const QString told = QStringLiteral(" holds at most %1 characters.").arg(length);
                    if (script.shownTexts().size() != 1 || !script.shownTexts().first().endsWith(told)
                        || script.shownTexts().first().startsWith(QLatin1String("This box")))
                        listFault(QStringLiteral("told of a paste cut at %1: %2").arg(length).arg(script.shownTexts().join('|')));
                    if (const QString name = internalName(script.shownTexts()); !name.isEmpty())
                        listFault(QStringLiteral("names %1 in \"%2\"").arg(name, script.shownTexts().join('|')));
                    script.clearRecords();
                    const QString full = box->text();
                    box->end(false);
                    type(QStringLiteral("xxx"));
                    if (box->text() != full || !script.shownTexts().isEmpty())
                        listFault(QStringLiteral("typed on past its length %1 holds %2 units, says: %3")
                                      .arg(length)
                                      .arg(box->text().size())
                                      .arg(script.shownTexts().join('|')));
                }
                p->setText(brick.repeated(length + 1));
                if (!p->text().isValidUtf16() || p->text().size() > 2 * length)
                    listFault(QStringLiteral("given %1 bricks for a length of %1 holds \"%2\"").arg(length + 1).arg(p->text().right(12)));
                p->setText(before);
                script.clearRecords();
                return true;
            };
            for (Pikro* p : win->findChildren<Pikro*>()) {
                if (p->maxLength() <= 0) {
                    ++listsWithout;
                    continue;
                }
                if (!p->isVisible() || !p->isEnabled() || p->locked())
                    continue;
                p->findChild<QLineEdit*>(QStringLiteral("txtSearch"))->setFocus(Qt::TabFocusReason);
                settle();
                if (sweepList(p))
                    sweptOne(lists);
            }
            sweepCells([](DetailGrid* g, const QString& name) { return g->pikro(name); }, sweepList, lists);
            // Saved as it stands, the window names what it misses as the clerk reads it.
            if (auto* save = win->findChild<QPushButton*>(QStringLiteral("cmdSave"));
                save && save->isVisible() && save->isEnabled()) {
                script.clearRecords();
                save->click();
                settle();
                ++saves;
                if (const QString name = internalName(script.shownTexts()); !name.isEmpty())
                    faults << QStringLiteral("%1 (%2): saved empty, names %3: %4")
                                  .arg(command, win->objectName(), name, script.shownTexts().join('|'));
            }
        });
        if (QTest::currentTestFailed())
            return;
        qInfo().noquote() << saves << "windows saved empty";
        qInfo().noquote() << boxes << "boxes and" << editors << "cell editors of" << swept.size() << "windows ("
                          << unreached << "sent the focus on):" << swept.join(QStringLiteral(", "));
        qInfo().noquote() << lists << "list boxes with a length," << listsWithout << "without";
        QVERIFY(boxes > 0 && editors > 0);
        for (const QString& f : std::as_const(faults))
            qWarning().noquote() << f;
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    // Over every text box of every window the mouse shows the text pointer, the I-beam.
    void textBoxesShowTheIBeam()
    {
        mdiMain w;
        QVERIFY(showMain(w, QSize(1366, 768)));
        QStringList faults;
        forEachHostedWindow(notADialog, [&](const QString& command, QWidget* win, ui::TestScript&) {
            if (!win)
                return;
            QList<QLineEdit*> boxes;
            for (Nedo* n : win->findChildren<Nedo*>())
                boxes << n->findChild<QLineEdit*>(QStringLiteral("txtTextBox"));
            for (Pikro* p : win->findChildren<Pikro*>())
                boxes << p->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
            for (QLineEdit* box : std::as_const(boxes))
                if (box && box->cursor().shape() != Qt::IBeamCursor)
                    faults << QStringLiteral("%1: %2").arg(command, box->parentWidget()->objectName());
        });
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 20).join(QLatin1Char('\n'))));
    }
};

TEJORA_TEST(tst_clerkEveryForm)
#include "tst_clerk.moc"
