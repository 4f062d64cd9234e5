// The report view as a clerk meets it, on the date-wise moulding register of the season company:
// opened by its menu command in the real main window by a clerk holding only the right to view
// reports, the period typed where the filter puts the focus, and every key of the window and its
// grid sent where the focus is: the window's Ctrl+F and Esc from each of its controls, the find
// box's Enter road and its "N" from the grid, Enter on a row, a Ctrl-click range, the dialogs'
// dress and their drag, and the button row of a narrow window.
// The column chooser, by keys, through the pather-wise averages.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Twips.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

using testsupport::settle;

using clerksteps::focusName;

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    if (QWidget* target = QApplication::focusWidget())
        QTest::keyClick(target, k, mods);
    settle();
}

void type(const QString& text)
{
    if (QWidget* target = QApplication::focusWidget())
        QTest::keyClicks(target, text);
    settle();
}

int px(int twips) { return ui::twips::toPixels(twips); }

// A grid row's texts.
QStringList rowOf(FlexGrid* g, int r)
{
    QStringList cells;
    for (int c = 0; c < g->cols(); ++c)
        cells << g->textMatrix(r, c);
    return cells;
}

// A cell's back and text colours, read without moving the current cell for the clerk.
QPair<quint32, quint32> coloursOf(ReportView* view, int r, int c)
{
    FlexGrid* g = view->fGrid;
    const bool was = view->blnEnterCellOn;
    view->blnEnterCellOn = false;
    const int kr = g->row(), kc = g->col();
    g->setRow(r);
    g->setCol(c);
    const QPair<quint32, quint32> colours { g->cellBackColor(), g->cellForeColor() };
    g->setRow(kr);
    g->setCol(kc);
    view->blnEnterCellOn = was;
    return colours;
}

// The controls of a window the focus stops at, in tab order.
QList<QWidget*> focusStops(QWidget* form)
{
    QList<QWidget*> stops;
    for (QWidget* n = form->nextInFocusChain(); n && n != form; n = n->nextInFocusChain())
        if (form->isAncestorOf(n) && n->isVisible() && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus)
            && !stops.contains(n))
            stops << n;
    return stops;
}

// A mouse event sent as the window system sends it, at a point of `w`.
void mouse(QWidget* w, QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    settle();
}

}

class tst_ReportTemplateByClerk : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

    // The view a menu item puts in front.
    ReportView* open(const QString& command)
    {
        return qobject_cast<ReportView*>(testsupport::openWindowByMenu(*main, command));
    }

    // The period typed into the two date boxes from where the view puts the focus, then Enter on
    // the OK button the second box's Enter moves to.
    static void loadByKeys(const char* start, const char* end)
    {
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        type(QLatin1String(start));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("datEndDate"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        type(QLatin1String(end));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdOK"));
        key(Qt::Key_Return);
    }

    // The date-wise register opened by its menu item and loaded for April and May by keys.
    ReportView* openLoaded()
    {
        ReportView* view = open(QStringLiteral("mnuDtWiseReportingOfPathai"));
        if (!view)
            return nullptr;
        loadByKeys("01-04-2024", "31-05-2024");
        return view;
    }

    // The grid in the focus with its current row moved to `row` by the arrow keys.
    static void toRow(ReportView* view, int row)
    {
        FlexGrid* g = view->fGrid;
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        for (int i = 0; i < g->rows() && g->row() != row; ++i)
            key(g->row() < row ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(g->row(), row);
    }

private slots:
    void initTestCase()
    {
        testsupport::startOnFreshCompany(home, dir, testsupport::SeasonFixture::seasonStart());
        datWorkingDate = QDate(2024, 6, 20);
        testsupport::SeasonFixture::build();
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
        main = ui::FormRegistry::instance<mdiMain>();
        QVERIFY(testsupport::showMainWindow(*main));
    }
    void cleanup() { testsupport::closeOpenedWindows(main); }
    void cleanupTestCase()
    {
        testsupport::closeMainWindowAndCompany(main, dir, true);
        home.reset();
    }

    // Opened by "&1   Date Wise Pathai Register" over the work area: the design caption, the button row from 50
    // twips with 10 between the buttons and the two boxes after them, Auto Refresh ticked and
    // hidden, the filter dialog centred in front of an empty grid with the focus in its start
    // box, the find and totals dialogs hidden, an empty status bar.
    void opensAsTheClerkMeetsIt()
    {
        ReportView* view = open(QStringLiteral("mnuDtWiseReportingOfPathai"));
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), QStringLiteral("Date Wise Reporting of Pathai"));
        // Over the main window's whole work area, not maximised.
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        QVERIFY(sub && !sub->isMaximized());
        QCOMPARE(sub->geometry(), QRect(QPoint(0, 0), main->mdiArea->viewport()->size()));
        const struct {
            const char* name;
            const char* caption;
            const char* tip;
        } row[] = { { "cmdFilter", "Fil&ter", "" }, { "cmdFind", "&Find...", "Cntrl + F" },
            { "cmdClearBookmarks", "Clear &Bookmarks", "" },
            { "cmdAutoFit", "&Auto Fit", "Auto Adjusts Width of Columns" }, { "cmdPrint", "&Print", "Cntrl  + P" },
            { "cmdPreview", "Pr&eview", "Cntrl + F2" }, { "cmdReturn", "&Return", "Esc" } };
        int x = px(50);
        for (const auto& b : row) {
            auto* button = view->findChild<QPushButton*>(QLatin1String(b.name));
            QVERIFY2(button && button->isVisible(), b.name);
            QCOMPARE(button->text(), QLatin1String(b.caption));
            QCOMPARE(button->toolTip(), QLatin1String(b.tip));
            QCOMPARE(button->pos(), QPoint(x, 0));
            x = button->geometry().right() + 1 + px(10);
        }
        QVERIFY(!view->findChild<QPushButton*>(QStringLiteral("cmdColumns")));
        QCOMPARE(view->chkOrientation->text(), QStringLiteral("Landscape Printing"));
        QVERIFY(!view->chkOrientation->isChecked());
        QCOMPARE(view->chkOrientation->x(), x + px(150));
        QVERIFY(view->chkAutoRefresh->isChecked());
        QVERIFY(!view->chkAutoRefresh->isVisible());
        QCOMPARE(view->fGrid->y(), view->cmdReturn->height() + px(10));
        QCOMPARE(view->fGrid->rows(), view->fGrid->fixedRows());
        QVERIFY(view->sBar->text().isEmpty());
        QVERIFY(view->frameFilter->isVisible());
        QVERIFY(!view->frameFind->isVisible());
        QVERIFY(!view->frameTotals->isVisible());
        const QRect f = view->frameFilter->geometry();
        QCOMPARE(f.topLeft(), QPoint(view->width() / 2 - f.width() / 2, view->height() / 2 - f.height() / 2));
        QCOMPARE(view->childAt(f.center())->window(), view->window());
        QVERIFY(view->frameFilter->isAncestorOf(view->childAt(f.center()))
            || view->childAt(f.center()) == view->frameFilter);
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("lbldatStartDate"))->text(), QStringLiteral("Start Date"));
        QCOMPARE(view->findChild<QLabel*>(QStringLiteral("lbldatEndDate"))->text(), QStringLiteral("End Date"));
        QCOMPARE(view->cmdOK->text(), QStringLiteral("&OK"));
        QCOMPARE(view->cmdCancel->text(), QStringLiteral("&Cancel"));
    }

    // Each dialog dressed on its body (element 0) 32 twips inside a frame 64 twips larger: a face
    // of RGB(225, 225, 225), a raised edge of white, 156, 251 and black (the black one the whole
    // frame), and for the filter and find dialogs a blue caption strip with white text 8 twips in,
    // 24 twips narrower than the face, over the face and under the dialog's own controls; the
    // totals dialog has none.
    void dialogsDressedWithTheirCaptionStrips_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("labels");
        QTest::addColumn<QString>("caption");
        QTest::newRow("filter") << "frameFilter"
                                << "lblDialogFilter"
                                << " Filter ";
        QTest::newRow("find") << "frameFind"
                              << "lblDialogFind"
                              << " Find";
        QTest::newRow("totals") << "frameTotals"
                                << "lblTotals"
                                << "";
    }
    void dialogsDressedWithTheirCaptionStrips()
    {
        QFETCH(QString, frame);
        QFETCH(QString, labels);
        QFETCH(QString, caption);
        ReportView* view = open(QStringLiteral("mnuDtWiseReportingOfPathai"));
        QVERIFY(view);
        auto* dialog = view->findChild<QFrame*>(frame);
        QVERIFY(dialog);
        dialog->show();
        dialog->raise();
        settle();
        auto element = [&](int i) {
            return dialog->findChild<QLabel*>(i == 0 ? labels : QStringLiteral("%1(%2)").arg(labels).arg(i));
        };
        QLabel* body = element(0);
        QVERIFY(body);
        QVERIFY(qAbs(body->x() - px(32)) <= 1 && qAbs(body->y() - px(32)) <= 1);
        QVERIFY(qAbs(dialog->width() - body->width() - px(64)) <= 1);
        QVERIFY(qAbs(dialog->height() - body->height() - px(64)) <= 1);
        const quint32 colours[] = { 0xE1E1E1, 0xFFFFFF, 0x9C9C9C, 0xFBFBFB, 0x000000 };
        for (int i = 0; i <= 4; ++i) {
            QVERIFY2(element(i), qPrintable(QString::number(i)));
            QCOMPARE(element(i)->property("BackColor").toUInt(), colours[i]);
        }
        QCOMPARE(element(4)->geometry(), dialog->rect());
        // Layers from the bottom: the edges outside in, the face, the strip, then the controls.
        const QObjectList children = dialog->children();
        for (int i = 4; i > 0; --i)
            QVERIFY(children.indexOf(element(i)) < children.indexOf(element(i - 1)));
        QLabel* strip = element(5);
        if (caption.isEmpty()) {
            QVERIFY(!strip);
            return;
        }
        QVERIFY(strip && strip->isVisible());
        QCOMPARE(strip->text(), caption);
        QCOMPARE(strip->property("BackColor").toUInt(), quint32(0xFF0000));
        QCOMPARE(strip->property("ForeColor").toUInt(), quint32(0xFFFFFF));
        QVERIFY(strip->font().bold());
        QVERIFY(qAbs(strip->x() - body->x() - px(8)) <= 1 && qAbs(strip->y() - body->y() - px(8)) <= 1);
        QVERIFY(qAbs(strip->width() - (body->width() - px(24))) <= 1);
        QCOMPARE(dialog->childAt(strip->geometry().center() - QPoint(strip->width() / 3, 0)), strip);
        for (QWidget* c : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (!qobject_cast<QLabel*>(c) && c->isVisible())
                QVERIFY2(children.indexOf(c) > children.indexOf(strip), qPrintable(c->objectName()));
    }

    // The period typed, Enter on OK: the grid takes the focus and holds the three vouchers of April
    // and May in the query's order, the separator row of 50 "=" in every column (the hidden ID
    // column's too) and the total row (1800 + 1200 + 1900 = 4900 bricks, 200 + 300 + 100 = 600
    // tiles, 5500 in all); the caption names the period; each column is its share of the grid's
    // width; the find list names every column, none chosen; the filter hides, Auto Refresh shows.
    void loadTypedByKeys()
    {
        ReportView* view = openLoaded();
        QVERIFY(view);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        QCOMPARE(view->windowTitle(), QStringLiteral("Date Wise Reporting of Pathai From 01-04-2024 To 31-05-2024"));
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->rows(), 6);
        QCOMPARE(rowOf(g, 0), QStringList({ "Date ", " ID ", " Location Name ", " Briks ", " Tiles ", " Total" }));
        QCOMPARE(rowOf(g, 1), QStringList({ "02/04/2024", "1", "Field North", "1800", "200", "2000" }));
        QCOMPARE(rowOf(g, 2), QStringList({ "20/04/2024", "2", "Field South", "1200", "300", "1500" }));
        QCOMPARE(rowOf(g, 3), QStringList({ "10/05/2024", "3", "Field North", "1900", "100", "2000" }));
        QCOMPARE(rowOf(g, 4), QStringList(6, QString(50, QLatin1Char('='))));
        QCOMPARE(rowOf(g, 5), QStringList({ "Total", "", "", "4900", "600", "5500" }));
        const double width = ui::twips::fromPixels(g->width());
        const double factors[]
            = { 0.114391143911439, 0, 0.413284132841328, 0.149446494464945, 0.140221402214022, 0.153136531365314 };
        for (int c = 0; c < 6; ++c)
            QCOMPARE(g->colWidth(c), int(std::lround(width * factors[c])));
        QCOMPARE(view->lstFind->count(), 6);
        QCOMPARE(view->lstFind->currentIndex(), -1);
        QVERIFY(!view->frameFilter->isVisible());
        QVERIFY(view->chkAutoRefresh->isVisible() && view->chkAutoRefresh->isChecked());
    }

    // A date box emptied and left takes the first (start box) or last (end box) day of the
    // financial year.
    void emptiedDateBoxesTakeTheYear()
    {
        ReportView* view = open(QStringLiteral("mnuDtWiseReportingOfPathai"));
        QVERIFY(view);
        for (const char* box : { "datStartDate", "datEndDate" }) {
            QCOMPARE(focusName(), QLatin1String(box));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            key(Qt::Key_Delete);
            key(Qt::Key_Return);
        }
        QCOMPARE(view->datStartDate->text(), QStringLiteral("01-04-2024"));
        QCOMPARE(view->datEndDate->text(), QStringLiteral("31-03-2025"));
    }

    // A refused period: the message titled "Error!", nothing loaded, the filter up, and the focus
    // back in the start box whichever box was at fault.
    void refusalPutsTheFocusInTheStartBox_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("message");
        QTest::newRow("end before start") << "10-04-2024"
                                          << "09-04-2024"
                                          << "End Date cannot be less than Start Date.";
        QTest::newRow("end after the year") << "01-04-2024"
                                            << "01-04-2025"
                                            << "End Date.\nDate must be between 01/04/2024 and 31/03/2025";
    }
    void refusalPutsTheFocusInTheStartBox()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, message);
        ui::TestScript script;
        ReportView* view = open(QStringLiteral("mnuDtWiseReportingOfPathai"));
        QVERIFY(view);
        loadByKeys(qPrintable(start), qPrintable(end));
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(script.shown().first().icon, 0);
        QCOMPARE(script.shown().first().buttons, int(vbOKOnly));
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(view->fGrid->rows(), view->fGrid->fixedRows());
        QVERIFY(view->chkAutoRefresh->isVisible() && view->chkAutoRefresh->isChecked());
    }

    // Ctrl+F shows and hides the find dialog from every control the focus stops at (the grid, the
    // buttons, the two boxes, and the find and filter dialogs' own controls); with Shift or Alt
    // besides it does nothing. Esc hides the find dialog from its controls, the filter dialog from
    // its controls, and elsewhere asks "Do you want to Close this form?" ("Confirm"), No keeping
    // the view.
    void keysOfTheWindowFromEveryControl()
    {
        ui::TestScript script;
        int asked = 0;
        script.setBoxResponder([&asked](const ui::TestScript::Box& box) {
            if (box.text != QLatin1String("Do you want to Close this form?"))
                return 0;
            if (box.title == QLatin1String("Confirm") && box.buttons == vbYesNo)
                ++asked;
            return int(vbNo);
        });
        ReportView* view = openLoaded();
        QVERIFY(view);
        QStringList faults;
        auto dialogUp = [&](QFrame* frame) {
            view->frameFind->hide();
            view->frameFilter->hide();
            if (frame)
                (frame == view->frameFind ? view->cmdFind : view->cmdFilter)->click();
            settle();
        };
        for (QFrame* frame : { static_cast<QFrame*>(nullptr), view->frameFind, view->frameFilter }) {
            dialogUp(frame);
            QList<QWidget*> stops;
            for (QWidget* w : focusStops(view))
                if (frame ? frame->isAncestorOf(w) : !view->frameFind->isAncestorOf(w))
                    stops << w;
            QVERIFY(!stops.isEmpty());
            for (QWidget* w : std::as_const(stops)) {
                dialogUp(frame);
                w->setFocus(Qt::TabFocusReason);
                settle();
                const QString from = focusName();
                const bool findShown = view->frameFind->isVisible();
                key(Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
                key(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
                if (view->frameFind->isVisible() != findShown)
                    faults << from + QStringLiteral(": Ctrl with Shift or Alt and F showed or hid Find");
                key(Qt::Key_F, Qt::ControlModifier);
                if (view->frameFind->isVisible() == findShown)
                    faults << from + QStringLiteral(": Ctrl+F left Find as it was");
                dialogUp(frame);
                w->setFocus(Qt::TabFocusReason);
                settle();
                const int before = asked;
                key(Qt::Key_Escape);
                if (!view->isVisible())
                    faults << from + QStringLiteral(": Esc closed the view");
                else if (frame && frame->isVisible())
                    faults << from + QStringLiteral(": Esc left ") + frame->objectName() + QStringLiteral(" up");
                else if (!frame && asked != before + 1)
                    faults << from + QStringLiteral(": Esc asked %1 times").arg(asked - before);
                else if (frame && asked != before)
                    faults << from + QStringLiteral(": Esc asked to close");
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // A Ctrl-click range from the grid shows the totals dialog: row 1 clicked, Ctrl held and
    // row 3 clicked gives 1800 + 1200 + 1900 bricks, 200 + 300 + 100 tiles and 2000 + 1500 + 2000 in
    // all, "###,0.00". Esc from the grid then hides it and empties its boxes, and the OK label is
    // light grey on black; the next Esc asks to close, and Yes closes.
    void escapeTakesTheTotalsThenAsks()
    {
        ui::TestScript script;
        ReportView* view = openLoaded();
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        testsupport::clickCell(g, 1, 2);
        QTest::keyPress(g, Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(g, 3, 2, Qt::ControlModifier);
        QTest::keyRelease(g, Qt::Key_Control);
        settle();
        QVERIFY(view->frameTotals->isVisible());
        QStringList boxes;
        for (QLineEdit* box : std::as_const(view->totalBoxes))
            boxes << box->text();
        QCOMPARE(boxes, QStringList({ "4,900.00", "600.00", "5,500.00" }));
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_Escape);
        QVERIFY(!view->frameTotals->isVisible());
        for (QLineEdit* box : std::as_const(view->totalBoxes))
            QVERIFY(box->text().isEmpty());
        QCOMPARE(view->lblOK->property("BackColor").toUInt(), quint32(0xE0E0E0));
        QCOMPARE(view->lblOK->property("ForeColor").toUInt(), quint32(0));
        QVERIFY(script.shown().isEmpty());
        QPointer<ReportView> alive(view);
        script.answer(vbYes);
        key(Qt::Key_Escape);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to Close this form?") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm"));
        QCOMPARE(script.shown().first().buttons, int(vbYesNo));
        QCOMPARE(script.shown().first().icon, int(vbCritical));
        QVERIFY(!alive);
    }

    // "N" from the grid with no column chosen opens the find dialog on no column (the find list
    // chooses none until the clerk does); choosing a column empties the find text. Enter in the
    // list goes to the text box, Enter there to the tick, Enter on it to Find First, and Enter on
    // Find First finds Field North in row 1, white on blue inside the pale green row, the dialog
    // moved off the column; a click elsewhere wipes that mark; "N" from the grid finds the next
    // (row 3) and then tells "Field North not found" under the program's title.
    void findByKeysFromTheGrid()
    {
        ui::TestScript script;
        ReportView* view = openLoaded();
        QVERIFY(view);
        key(Qt::Key_N);
        QVERIFY(view->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        QCOMPARE(view->lstFind->currentIndex(), -1);
        view->lstFind->setCurrentIndex(0);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        type(QStringLiteral("north"));
        QTest::keyClick(view->txtFind, Qt::Key_Tab, Qt::ShiftModifier);
        settle();
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QCOMPARE(view->lstFind->currentText(), QStringLiteral(" Location Name "));
        QVERIFY(view->txtFind->text().isEmpty());
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
        QTest::keyClick(view->txtFind, Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("Field North"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("chkFindWholeWord"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdFindFirst"));
        key(Qt::Key_Return);
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->row(), 1);
        QCOMPARE(g->col(), 2);
        QCOMPARE(coloursOf(view, 1, 2), qMakePair(quint32(0xFF0000), quint32(0xFFFFFF)));
        QCOMPARE(coloursOf(view, 1, 0), qMakePair(quint32(0xD5F9E2), quint32(0x000000)));
        // Column 2 lies left of the middle (2 < 6 / 2): the dialog stands right of it.
        const int columnRight = g->colPos(2) + g->colWidth(2);
        QVERIFY(ui::twips::fromPixels(view->frameFind->x()) >= columnRight);
        QVERIFY(script.shown().isEmpty());
        testsupport::clickCell(g, 2, 0);
        QCOMPARE(focusName(), QStringLiteral("fGrid"));
        key(Qt::Key_N);
        QCOMPARE(g->row(), 3);
        QCOMPARE(coloursOf(view, 3, 2), qMakePair(quint32(0xFF0000), quint32(0xFFFFFF)));
        // The click on row 2 came in row-highlight mode and wiped Find First's mark.
        QCOMPARE(coloursOf(view, 1, 2), qMakePair(quint32(0x80000005), quint32(0x80000008)));
        key(Qt::Key_N);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Field North not found") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Tejora"));
        QCOMPARE(g->row(), 3);
    }

    // Enter on a voucher's row opens the moulding voucher at that voucher; on the separator and
    // total rows it opens nothing.
    void enterOnARowOpensItsVoucher()
    {
        ui::TestScript script;
        ReportView* view = openLoaded();
        QVERIFY(view);
        for (int row : { 4, 5 }) {
            toRow(view, row);
            key(Qt::Key_Return);
            QVERIFY(!ui::FormRegistry::find(QStringLiteral("frmRecordPathai")));
        }
        toRow(view, 2);
        key(Qt::Key_Return);
        QWidget* voucher = ui::FormRegistry::find(QStringLiteral("frmRecordPathai"));
        QVERIFY(voucher && voucher->isVisible());
        auto* number = voucher->findChild<Nedo*>(QStringLiteral("numID"));
        auto* date = voucher->findChild<Nedo*>(QStringLiteral("datDate"));
        QVERIFY(number && date);
        QCOMPARE(number->text(), QStringLiteral("2"));
        QCOMPARE(date->text(), QStringLiteral("20-04-2024"));
        QVERIFY(script.shownTexts().isEmpty());
    }

    // A run of rows totalled by a click and a Ctrl-click, either way round, over one row or into
    // the separator and total rows; Ctrl with Shift held is a plain click and shows nothing.
    void rangeTotalsByCtrlClick_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("mods");
        QTest::addColumn<QStringList>("boxes");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("down") << 1 << 3 << ctrl << QStringList { "4,900.00", "600.00", "5,500.00" };
        QTest::newRow("up") << 3 << 1 << ctrl << QStringList { "4,900.00", "600.00", "5,500.00" };
        QTest::newRow("one row") << 2 << 2 << ctrl << QStringList { "1,200.00", "300.00", "1,500.00" };
        // Row 3 (1900, 100, 2000), the separator (0) and the total row (4900, 600, 5500).
        QTest::newRow("into the total row") << 3 << 5 << ctrl << QStringList { "6,800.00", "700.00", "7,500.00" };
        QTest::newRow("ctrl with shift") << 1 << 3 << int(Qt::ControlModifier | Qt::ShiftModifier) << QStringList();
    }
    void rangeTotalsByCtrlClick()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, mods);
        QFETCH(QStringList, boxes);
        ReportView* view = openLoaded();
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        const auto held = Qt::KeyboardModifiers(mods);
        testsupport::clickCell(g, from, 2);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, held);
        testsupport::clickCell(g, to, 2, held);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, held);
        settle();
        QCOMPARE(view->frameTotals->isVisible(), !boxes.isEmpty());
        if (boxes.isEmpty())
            return;
        QStringList shown;
        for (QLineEdit* box : std::as_const(view->totalBoxes))
            shown << box->text();
        QCOMPARE(shown, boxes);
    }

    // The column chooser of the pather-wise averages (it asks before it stores), by keys: the
    // ticks put with Space, Enter from the list to the caption box and from there to OK, OK
    // pressed from the keyboard asks "Do you want to make new setting Permanent?" ("Confirm!");
    // Cancel after a changed tick puts the applied ticks back and keeps an edited caption. Yes
    // stores the widths the grid shows (0 for a hidden column) and the caption, which the next
    // opening applies; No stores nothing and the next opening shows every column. A resize
    // closes the chooser.
    void columnChooserByKeys_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(vbYes);
        QTest::newRow("no") << int(vbNo);
    }
    void columnChooserByKeys()
    {
        QFETCH(int, answer);
        const QString settingKey = QStringLiteral("ColSet_frmViewPatherWiseAveragePathai");
        const QString captionKey = QStringLiteral("RptCap_frmViewPatherWiseAveragePathai");
        SaveOption(settingKey, QString());
        SaveOption(captionKey, QString());
        ReportView* view = open(QStringLiteral("mnuPatherWiseAvgPathai"));
        QVERIFY(view);
        loadByKeys("01-04-2024", "30-04-2024");
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->cols(), 7);
        view->cmdColumns->click();
        settle();
        QVERIFY(view->frameCols->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstCols"));
        QListWidget* list = view->lstCols;
        QCOMPARE(list->count(), 7);
        for (int i = 0; i < 7; ++i)
            QCOMPARE(list->item(i)->checkState(), Qt::Unchecked);
        // Ticks on Pather Name, Briks and Total.
        key(Qt::Key_Home);
        for (int i = 0; i < 7; ++i) {
            if (i == 0 || i == 1 || i == 3)
                key(Qt::Key_Space);
            key(Qt::Key_Down);
        }
        QList<int> ticked;
        for (int i = 0; i < 7; ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                ticked << i;
        QCOMPARE(ticked, QList<int>({ 0, 1, 3 }));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("txtReportCaption"));
        type(QStringLiteral("Moulders"));
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdColOK"));
        QList<int> widths;
        for (int c = 0; c < 7; ++c)
            widths << g->colWidth(c);
        ui::TestScript script;
        script.answer(answer);
        key(Qt::Key_Space);
        QCOMPARE(script.shownTexts(), QStringList { QStringLiteral("Do you want to make new setting Permanent?") });
        QCOMPARE(script.shown().first().title, QStringLiteral("Confirm!"));
        QCOMPARE(script.shown().first().buttons, int(vbYesNo));
        QCOMPARE(script.shown().first().icon, 0);
        QVERIFY(!view->frameCols->isVisible());
        QStringList expected;
        for (int c = 0; c < 7; ++c)
            expected << QStringLiteral("%1-%2").arg(c).arg(ticked.contains(c) ? widths[c] : 0);
        for (int c = 0; c < 7; ++c)
            QCOMPARE(g->colWidth(c), ticked.contains(c) ? widths[c] : 0);
        const bool stored = answer == vbYes;
        QCOMPARE(GetOption(settingKey, true), stored ? expected.join(QLatin1Char(',')) : QString());
        QCOMPARE(GetOption(captionKey, true), stored ? QStringLiteral("Moulders") : QString());

        // Cancel after unticking Pather Name: the applied ticks come back, the grid stays, and
        // the caption typed meanwhile stays typed.
        view->cmdColumns->click();
        settle();
        key(Qt::Key_Home);
        key(Qt::Key_Space);
        QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
        view->txtReportCaption->setFocus();
        type(QStringLiteral(" A"));
        view->cmdColCancle->click();
        settle();
        QVERIFY(!view->frameCols->isVisible());
        QCOMPARE(list->item(0)->checkState(), Qt::Checked);
        QCOMPARE(g->colWidth(0), widths[0]);
        QCOMPARE(view->txtReportCaption->text(), QStringLiteral("Moulders A"));
        QVERIFY(script.shownTexts().size() == 1);
        // A resize closes an open chooser.
        view->cmdColumns->click();
        settle();
        QVERIFY(view->frameCols->isVisible());
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        sub->resize(sub->width() - 40, sub->height() - 40);
        settle();
        QVERIFY(!view->frameCols->isVisible());

        view->cmdReturn->click();
        settle();
        ReportView* again = open(QStringLiteral("mnuPatherWiseAvgPathai"));
        QVERIFY(again);
        loadByKeys("01-04-2024", "30-04-2024");
        QCOMPARE(again->windowTitle(),
            stored ? QStringLiteral("Moulders From 01-04-2024 To 30-04-2024")
                   : QStringLiteral("Pather Wise Average Pathai From 01-04-2024 To 30-04-2024"));
        for (int c = 0; c < 7; ++c)
            QCOMPARE(again->fGrid->colWidth(c) == 0, stored && !ticked.contains(c));
        SaveOption(settingKey, QString());
        SaveOption(captionKey, QString());
    }

    // The find dialog's refusals by keys, each titled "Error!" with the focus back in the text
    // box: no text, and a text that is no date in the Date column; a date found as text.
    void findRefusalsByKeys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("row");
        QTest::newRow("no text") << ""
                                 << "Enter Find Text" << 0;
        QTest::newRow("no date") << "31/02/2024"
                                 << "Invalid Date" << 0;
        QTest::newRow("a date") << "10/05/2024"
                                << "" << 3;
    }
    void findRefusalsByKeys()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(int, row);
        ui::TestScript script;
        ReportView* view = openLoaded();
        QVERIFY(view);
        key(Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        key(Qt::Key_Home);
        QCOMPARE(view->lstFind->currentText(), QStringLiteral("Date "));
        key(Qt::Key_Return);
        type(text);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        QCOMPARE(focusName(), QStringLiteral("cmdFindFirst"));
        key(Qt::Key_Return);
        if (message.isEmpty()) {
            QVERIFY(script.shown().isEmpty());
            QCOMPARE(view->fGrid->row(), row);
            QCOMPARE(view->fGrid->col(), 0);
            return;
        }
        QCOMPARE(script.shownTexts(), QStringList { message });
        QCOMPARE(script.shown().first().title, QStringLiteral("Error!"));
        QCOMPARE(script.shown().first().icon, 0);
        QCOMPARE(focusName(), QStringLiteral("txtFind"));
    }

    // The filter button from the loaded grid hides the find dialog and shows the filter centred
    // again (also after a drag), the focus in the start box; Cancel hides it, keeps what was
    // typed and loads nothing.
    void filterButtonAndCancel()
    {
        ReportView* view = openLoaded();
        QVERIFY(view);
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        view->cmdFilter->click();
        settle();
        QVERIFY(!view->frameFind->isVisible());
        QVERIFY(view->frameFilter->isVisible());
        const QRect f = view->frameFilter->geometry();
        QCOMPARE(f.topLeft(), QPoint(view->width() / 2 - f.width() / 2, view->height() / 2 - f.height() / 2));
        QCOMPARE(focusName(), QStringLiteral("datStartDate"));
        view->frameFilter->move(f.topLeft() - QPoint(40, 40));
        view->cmdFilter->click();
        settle();
        QVERIFY(!view->frameFilter->isVisible());
        view->cmdFilter->click();
        settle();
        QCOMPARE(view->frameFilter->pos(), f.topLeft());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        type(QStringLiteral("10-04-2024"));
        key(Qt::Key_Return);
        view->cmdCancel->click();
        settle();
        QVERIFY(!view->frameFilter->isVisible());
        QCOMPARE(view->datStartDate->text(), QStringLiteral("10-04-2024"));
        QCOMPARE(view->fGrid->rows(), 6);
        QCOMPARE(view->windowTitle(), QStringLiteral("Date Wise Reporting of Pathai From 01-04-2024 To 31-05-2024"));
    }

    // Auto Refresh as the clerk meets it: a save made while another window is in front shows
    // when the view comes back, on the row the clerk was on; coming back with nothing saved
    // loads nothing new; unticked, a save waits until the box is ticked again, which reloads at
    // once; OK ticks it again.
    void autoRefreshOnComingBack()
    {
        ReportView* view = openLoaded();
        QVERIFY(view);
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        toRow(view, 2);
        auto save = [](const QString& sql) {
            db::Connection& conn = objADO->CmnConection();
            conn.beginTrans();
            conn.execute(sql);
            conn.commitTrans();
        };
        auto away = [&] {
            QVERIFY(open(QStringLiteral("mnuPatherWiseAvgPathai")));
            QVERIFY(main->mdiArea->activeSubWindow() != sub);
        };
        auto back = [&] {
            main->mdiArea->setActiveSubWindow(sub);
            settle();
        };
        away();
        back();
        QCOMPARE(view->fGrid->rows(), 6);
        away();
        save(QStringLiteral("INSERT INTO Pathai_Master (numID, datDate, strLocationName, numTotalBriks, "
                            "numTotalTiles, numTotalItems) VALUES (9, '2024-04-25', 'Field West', 10, 5, 15)"));
        back();
        QCOMPARE(view->fGrid->rows(), 7);
        QCOMPARE(rowOf(view->fGrid, 3), QStringList({ "25/04/2024", "9", "Field West", "10", "5", "15" }));
        QCOMPARE(rowOf(view->fGrid, 6), QStringList({ "Total", "", "", "4910", "605", "5515" }));
        QCOMPARE(view->fGrid->row(), 2);

        view->chkAutoRefresh->click();
        QVERIFY(!view->chkAutoRefresh->isChecked());
        away();
        save(QStringLiteral("DELETE FROM Pathai_Master WHERE numID = 9"));
        back();
        QCOMPARE(view->fGrid->rows(), 7);
        view->chkAutoRefresh->click();
        settle();
        QCOMPARE(view->fGrid->rows(), 6);

        view->chkAutoRefresh->click();
        view->cmdFilter->click();
        settle();
        view->cmdOK->click();
        settle();
        QVERIFY(view->chkAutoRefresh->isChecked() && view->chkAutoRefresh->isVisible());
    }

    // The pointer over a control of the window or the find dialog puts its hint in the status
    // bar; the controls the window gives no hint leave the last hint standing.
    void hintsUnderThePointer_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        const QString column = QStringLiteral("Select the column you want to search in.");
        QTest::newRow("Return") << "cmdReturn"
                                << "Closes this window. Esc key can also be used for this purpose.";
        QTest::newRow("Find") << "cmdFind"
                              << "Opens Find Box. Use can also use Cntrl + F keys to open Find Box";
        QTest::newRow("Clear Bookmarks") << "cmdClearBookmarks"
                                         << "Resets blue back color of cells to dafault back color.";
        QTest::newRow("whole word") << "chkFindWholeWord"
                                    << "If checked, whole word is searched in cells and if unchecked, given word is "
                                       "searched within words too.";
        QTest::newRow("Cancel find") << "cmdCancelFind"
                                     << "Closes Find Box.";
        QTest::newRow("Find First") << "cmdFindFirst"
                                    << "Finds first occurence of 'Find Text' in the selected column.";
        QTest::newRow("Find Next") << "cmdFindNext"
                                   << "Finds next occurence of 'Find Text' in the selected column.";
        QTest::newRow("Find in Column") << "Label1(0)" << column;
        QTest::newRow("Find Text label") << "Label1(1)" << column;
        QTest::newRow("find text") << "txtFind"
                                   << "Type the text you want to search in the selected column.";
        for (const char* none : { "cmdFilter", "cmdAutoFit", "cmdPrint", "cmdPreview", "chkOrientation", "lstFind" })
            QTest::newRow(none) << none << "";
    }
    void hintsUnderThePointer()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        ReportView* view = openLoaded();
        QVERIFY(view);
        key(Qt::Key_F, Qt::ControlModifier);
        QVERIFY(view->frameFind->isVisible());
        auto* w = view->findChild<QWidget*>(control);
        QVERIFY(w && w->isVisible());
        const QString before = QStringLiteral("Closes Find Box.");
        mouse(view->cmdCancelFind, QEvent::MouseMove, QPoint(2, 2), Qt::NoButton, Qt::NoButton);
        QCOMPARE(view->sBar->text(), before);
        mouse(w, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
        QCOMPARE(view->sBar->text(), hint.isEmpty() ? before : hint);
    }

    // Moves over the grid show the find hint 15 times and the totals hint 15 times; the 31st
    // changes nothing, and from then the find hint comes back for 14 moves and the totals hint
    // for 15. The totals dialog's
    // OK label turns blue on white under the pointer and back to window colours on its body.
    void gridHintsAndTheOkLabel()
    {
        ReportView* view = openLoaded();
        QVERIFY(view);
        QWidget* cells = view->fGrid->viewport();
        const QString find = QStringLiteral("Press N to Find Next When Find Box is not in focus.");
        const QString totals = QStringLiteral(
            "To calculate Totals click on the top of start row, hold down Cntr key and click on the bottom of end row");
        QStringList seen;
        for (int i = 0; i < 46; ++i) {
            mouse(cells, QEvent::MouseMove, QPoint(20 + i % 5, 20), Qt::NoButton, Qt::NoButton);
            seen << view->sBar->text();
        }
        QStringList expected;
        for (int i = 0; i < 15; ++i)
            expected << find;
        for (int i = 0; i < 16; ++i) // moves 16 to 30, and the 31st leaves the text
            expected << totals;
        for (int i = 0; i < 14; ++i) // moves 32 to 45
            expected << find;
        expected << totals; // the 46th
        QCOMPARE(seen, expected);

        testsupport::clickCell(view->fGrid, 1, 2);
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        testsupport::clickCell(view->fGrid, 2, 2, Qt::ControlModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Control, Qt::ControlModifier);
        settle();
        QVERIFY(view->frameTotals->isVisible());
        mouse(view->lblOK, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
        QCOMPARE(view->lblOK->property("BackColor").toUInt(), quint32(0xFF0000));
        QCOMPARE(view->lblOK->property("ForeColor").toUInt(), quint32(0xFFFFFF));
        auto* body = view->findChild<QLabel*>(QStringLiteral("lblTotals"));
        QVERIFY(body);
        mouse(body, QEvent::MouseMove, QPoint(3, 3), Qt::NoButton, Qt::NoButton);
        QCOMPARE(view->lblOK->property("BackColor").toUInt(), quint32(0x80000005));
        QCOMPARE(view->lblOK->property("ForeColor").toUInt(), quint32(0));
    }

    // Alt+F from the grid presses Find like Ctrl+F; Auto Fit leaves the hidden ID column hidden
    // and sizes the others to their texts; Return and the window's close box close the view
    // without a question.
    void buttonsOfTheRow_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Return") << false;
        QTest::newRow("close box") << true;
    }
    void buttonsOfTheRow()
    {
        QFETCH(bool, closeBox);
        ui::TestScript script;
        ReportView* view = openLoaded();
        QVERIFY(view);
        key(Qt::Key_F, Qt::AltModifier);
        // An access key presses its button as a click does, a moment later.
        QTRY_VERIFY(view->frameFind->isVisible());
        QCOMPARE(focusName(), QStringLiteral("lstFind"));
        view->cmdFind->click();
        settle();
        QVERIFY(!view->frameFind->isVisible());
        FlexGrid* g = view->fGrid;
        const int locationShare = g->colWidth(2);
        view->cmdAutoFit->click();
        settle();
        QCOMPARE(g->colWidth(1), 0);
        // " Location Name " and "Field North" are far narrower than the column's 41 per cent.
        QVERIFY(g->colWidth(2) > 0 && g->colWidth(2) < locationShare);
        QPointer<ReportView> alive(view);
        if (closeBox)
            main->mdiArea->activeSubWindow()->close();
        else
            view->cmdReturn->click();
        settle();
        QVERIFY(!alive);
        QVERIFY(script.shown().isEmpty());
    }

    // The dialogs are dragged by any button on their labels (the caption strip, the face), beyond
    // the window's edges if the clerk takes them there; the size-all pointer shows while dragging.
    // A press on the totals dialog's "Totals" title drags nothing.
    void dialogsDraggedBeyondTheWindow()
    {
        ReportView* view = open(QStringLiteral("mnuDtWiseReportingOfPathai"));
        QVERIFY(view);
        auto* strip = view->findChild<QLabel*>(QStringLiteral("lblDialogFilter(5)"));
        QVERIFY(strip);
        const QPoint start = view->frameFilter->pos();
        const QPoint grab(strip->width() / 2, strip->height() / 2);
        mouse(strip, QEvent::MouseButtonPress, grab, Qt::RightButton, Qt::RightButton);
        QCOMPARE(ui::MousePointer::current(), int(vbSizePointer));
        const QPoint by(view->width() - start.x() - 20, 30);
        mouse(strip, QEvent::MouseMove, grab + by, Qt::NoButton, Qt::RightButton);
        mouse(strip, QEvent::MouseButtonRelease, grab + by, Qt::RightButton, Qt::NoButton);
        QCOMPARE(ui::MousePointer::current(), int(vbDefault));
        QCOMPARE(view->frameFilter->y(), start.y() + by.y());
        QCOMPARE(view->frameFilter->x(), start.x() + by.x());

        view->frameTotals->show();
        settle();
        auto* title = view->findChild<QLabel*>(QStringLiteral("lblTotalsCaption(0)"));
        QVERIFY(title);
        const QPoint was = view->frameTotals->pos();
        QTest::mousePress(title, Qt::LeftButton, {}, title->rect().center());
        QTest::mouseMove(title, title->rect().center() + QPoint(-40, -40));
        QTest::mouseRelease(title, Qt::LeftButton, {}, title->rect().center() + QPoint(-40, -40));
        settle();
        QCOMPARE(view->frameTotals->pos(), was);
    }

    // In a window narrower than the button row the row stays one line from the window's left
    // edge, the buttons beyond the right edge cut off, and the grid starts under it; the resize
    // leaves the filter dialog where it stood.
    void narrowWindowCutsTheButtonRow()
    {
        ReportView* view = open(QStringLiteral("mnuDtWiseReportingOfPathai"));
        QVERIFY(view);
        QMdiSubWindow* sub = main->mdiArea->activeSubWindow();
        QVERIFY(sub);
        sub->showNormal();
        settle();
        const QPoint filterAt = view->frameFilter->pos();
        sub->resize(view->cmdAutoFit->geometry().right() + 60, 500);
        settle();
        QCOMPARE(view->frameFilter->pos(), filterAt);
        QCOMPARE(view->cmdFilter->pos(), QPoint(px(50), 0));
        QCOMPARE(view->cmdReturn->y(), 0);
        QCOMPARE(view->fGrid->y(), view->cmdReturn->height() + px(10));
    }
};

TEJORA_TEST(tst_ReportTemplateByClerk)
#include "tst_reportTemplate.moc"
