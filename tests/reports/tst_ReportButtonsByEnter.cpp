// Enter on a focused button of a report view presses it, whichever button and frame it is: the
// button row, the filter's OK and Cancel (and a condition filter's Remove Filter), the find box's
// buttons and the column chooser's OK and Cancel. Every view of the season company, opened by its
// menu command (those no command opens by name, as their openers open them), each button given the
// focus as Tab gives it and Enter pressed once: the button's click comes once. The windows answer
// Enter on their own, here under a plain application object.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "core/DatesTable.h"
#include "core/WindowTable.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using testsupport::settle;

class tst_ReportButtonsByEnter : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    // The view a command opens for a clerk holding its right alone, or (no command) the view
    // opened by name; a dialog it asks with first is cancelled.
    ReportView* open(const QString& command, const QString& form)
    {
        ReportView* view = nullptr;
        if (!command.isEmpty()) {
            const CommandRegistry::Right right = CommandRegistry::instance().rightOf(command);
            testsupport::logInAs(QStringLiteral("clerk"),
                { { "chkViewReports", right == CommandRegistry::Right::ViewReports },
                    { "chkAddModiDelMasters", right == CommandRegistry::Right::Masters },
                    { "chkAdmin", right == CommandRegistry::Right::Admin } });
            QAction* item = main->menuItem(command);
            if (!item)
                return nullptr;
            testsupport::withDialogsCancelled([item] { item->trigger(); });
            QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
            view = sub ? qobject_cast<ReportView*>(sub->widget()) : nullptr;
        } else {
            testsupport::logInAs(QStringLiteral("clerk"), { { "chkViewReports" } });
            if ((view = qobject_cast<ReportView*>(ui::FormRegistry::open(form)))) {
                ReportView::showForm(view);
                settle();
            }
        }
        if (view && view->isWindow())
            (void)QTest::qWaitForWindowActive(view);
        return view;
    }

    // The filter's boxes the clerk must fill: a list's first entry, a number 1, the year's dates.
    static void fillFilter(ReportView* view)
    {
        clerksteps::fillFilter(view->frameFilter, datFinYearStart, datFinYearEnd);
    }

    // The button that shows the hidden frame holding `button`, if the view has one.
    static QPushButton* openerOf(ReportView* view, QPushButton* button)
    {
        const std::pair<QWidget*, QPushButton*> frames[] = { { view->frameFilter, view->cmdFilter },
            { view->frameFind, view->cmdFind }, { view->frameCols, view->cmdColumns } };
        for (const auto& [frame, opener] : frames)
            if (frame && frame->isAncestorOf(button) && !frame->isVisible())
                return opener;
        return nullptr;
    }

    // Enter on `button` with the focus, the answers a press may ask for given by default (an
    // input box cancelled); the clicks it gave. -1: it took no focus.
    static int enterOn(QPushButton* button)
    {
        button->setFocus(Qt::TabFocusReason);
        settle();
        if (QApplication::focusWidget() != button)
            return -1;
        QSignalSpy pressed(button, &QAbstractButton::clicked);
        ui::TestScript answers;
        for (int i = 0; i < 4; ++i)
            answers.answerInput(QString());
        testsupport::withDialogsCancelled([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        return int(pressed.size());
    }

    // Windows a press opened (a preview, another view), closed again, the main window active.
    void closeOthers(const QPointer<ReportView>& view)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top != main.get() && (!view || top != view->window()))
                top->close();
        for (QMdiSubWindow* sub : main->mdiArea->subWindowList())
            if (sub->widget() && sub->widget() != view && qobject_cast<ReportView*>(sub->widget()))
                sub->close();
        settle();
        if (QApplication::activeWindow() != main.get()) {
            main->activateWindow();
            (void)QTest::qWaitForWindowActive(main.get());
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(reportsteps::startSeasonForReportClerk(fx, main, script));
        objADO->CmnConection().execute(
            QStringLiteral("UPDATE LocationMaster SET strLocationFor = 'Stock' WHERE strLocationName = 'Field North'"));
        RefillDatesTable(objADO->CmnConection(), datFinYearStart, datFinYearEnd);
    }
    void cleanup() { testsupport::unloadForms(true); }
    void cleanupTestCase()
    {
        testsupport::logInWithEveryRight();
        reportsteps::finishReportClerk(fx, main, script);
    }

    void enterPressesEveryFocusedButton()
    {
        QList<std::pair<QString, QString>> views; // command (empty: by name), form
        QStringList byMenu;
        for (const QString& command : clerksteps::windowCommands()) {
            const QString form = QString::fromLatin1(mdiMain::menuRow(command).form);
            byMenu << form;
            views << std::pair { command, form };
        }
        for (const WindowRow& row : AreaWindowRows())
            if (row.viewConfig && row.create && !byMenu.contains(row.formName, Qt::CaseInsensitive))
                views << std::pair { QString(), row.formName };
        QStringList faults, swept, hidden;
        int pressed = 0;
        QMap<QString, int> byButton;
        for (const auto& [command, form] : views) {
            QPointer<ReportView> view = open(command, form);
            if (!view || swept.contains(view->objectName())) {
                testsupport::unloadForms(true);
                continue;
            }
            const QString name = command.isEmpty() ? view->objectName() : command + QLatin1Char(' ') + view->objectName();
            swept << view->objectName();
            // The filter's OK first: what loads the view; its Return last: what closes it.
            QStringList order;
            for (QPushButton* b : view->findChildren<QPushButton*>())
                if (!b->objectName().isEmpty())
                    order << b->objectName();
            order.removeDuplicates();
            if (order.removeAll(QStringLiteral("cmdOK")))
                order.prepend(QStringLiteral("cmdOK"));
            if (order.removeAll(QStringLiteral("cmdReturn")))
                order.append(QStringLiteral("cmdReturn"));
            for (const QString& buttonName : std::as_const(order)) {
                if (!view || !view->isVisible()) {
                    testsupport::unloadForms(true);
                    view = open(command, form);
                    if (!view) {
                        faults << name + QStringLiteral(": not opened again");
                        break;
                    }
                }
                if (buttonName != QLatin1String("cmdOK") && view->frameFilter->isVisible()) {
                    fillFilter(view);
                    view->cmdOK->click();
                    settle();
                    closeOthers(view);
                }
                QPointer<QPushButton> button = view->findChild<QPushButton*>(buttonName);
                if (!button)
                    continue;
                if (buttonName == QLatin1String("cmdOK"))
                    fillFilter(view);
                if (QPushButton* opener = button->isVisible() ? nullptr : openerOf(view, button);
                    opener && opener->isVisible() && opener->isEnabled()) {
                    opener->click();
                    settle();
                }
                if (!button->isVisible() || !button->isEnabled()) {
                    hidden << QStringLiteral("%1.%2").arg(view->objectName(), buttonName);
                    continue;
                }
                const int clicks = enterOn(button);
                if (clicks != 1)
                    faults << QStringLiteral("%1: Enter on %2 %3")
                                  .arg(name, buttonName,
                                      clicks < 0 ? QStringLiteral("took no focus")
                                                 : QStringLiteral("pressed it %1 times").arg(clicks));
                else
                    ++pressed;
                ++byButton[buttonName];
                closeOthers(view);
            }
            testsupport::unloadForms(true);
        }
        QStringList counts;
        for (auto it = byButton.cbegin(); it != byButton.cend(); ++it)
            counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo().noquote() << swept.size() << "views," << pressed << "buttons pressed by Enter:" << counts.join(", ");
        qInfo().noquote() << hidden.size() << "buttons not shown by the view's own buttons:" << hidden.join(", ");
        QVERIFY(swept.size() >= 90);
        QVERIFY(pressed >= 1200);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

TEJORA_TEST(tst_ReportButtonsByEnter)
#include "tst_ReportButtonsByEnter.moc"
