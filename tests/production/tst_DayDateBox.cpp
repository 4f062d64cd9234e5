// The date box of the date-wise forms in the program's main window, with real message boxes: a
// box answered hands the activation back to the main window, which is no coming back to the
// form, so the box keeps the date the clerk typed; coming back from another window and the first
// show put the working date in.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "controls/nedo/Nedo.h"
#include "core/DayEntryForm.h"
#include "core/clsADO.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/FormRegistry.h"
#include "production/frmJalaiVoucherNew.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

namespace {

using testsupport::settle;

const QDate kWorkingDate(2026, 12, 19);

// Answers every message box as it comes up with the button given, as a clerk does, and records
// its text. Once the box is gone the main window is made active again, as the window manager
// does (the offscreen platform hands the activation to no window).
class BoxAnswers : public QObject {
public:
    BoxAnswers(QWidget* main, QMessageBox::StandardButton answer)
        : m_main(main)
        , m_answer(answer)
    {
        auto* timer = new QTimer(this);
        timer->setInterval(20);
        connect(timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box == m_last)
                return;
            m_last = box;
            texts << box->text();
            QAbstractButton* button = box->button(m_answer);
            if (!button)
                button = box->defaultButton();
            QTimer::singleShot(0, m_main, [main = m_main] {
                if (main)
                    main->activateWindow();
            });
            button->click();
        });
        timer->start();
    }
    QStringList texts;

private:
    QPointer<QWidget> m_main;
    QMessageBox::StandardButton m_answer;
    QPointer<QMessageBox> m_last;
};

}

class tst_DayDateBox : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> w;

    static void exec(const QString& sql) { objADO->CmnConection().execute(sql); }

    DayEntryForm* run(const QString& command)
    {
        if (CommandRegistry::instance().run(command) != CommandRegistry::Result::Ran)
            return nullptr;
        settle();
        return qobject_cast<DayEntryForm*>(CommandRegistry::instance().lastOpened());
    }

    // The main window active again and what its activation hands on done.
    void activationBack()
    {
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::qWait(50);
        settle();
    }

    static FlexGrid* grid(DayEntryForm* form) { return form->findChild<FlexGrid*>(QStringLiteral("fGrid_DSFOE")); }

private slots:
    void initTestCase() { RegisterAreaWindows(); }

    void init()
    {
        QVERIFY(testsupport::openMainWindowOverFreshCompany(dir, w, QDate(2026, 4, 1), [] {
            exec(QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strNickName, strSecondaryGroupName) "
                                "VALUES ('Kalu', 'KL', 'Carrier')"));
            exec(QStringLiteral("INSERT INTO LocationMaster (strLocationName, strLocationFor) VALUES ('Shed One', "
                                "'Kachi Bharai'), ('Coal Yard', 'Jalai Stock')"));
            exec(QStringLiteral("INSERT INTO PawaMaster (strPawaName) VALUES ('Double')"));
            exec(QStringLiteral("INSERT OR IGNORE INTO ItemMaster (strItemNameOther) VALUES ('Coal')"));
            exec(QStringLiteral("INSERT INTO ItemMaster_OpnStock (strItemNameOther, strLocationName, "
                                "numOpeningStock, strFinished) VALUES ('Coal', 'Coal Yard', 100, 'No')"));
        }));
        datWorkingDate = kWorkingDate;
    }

    void cleanup()
    {
        // The window ends as the program's own end does, so no question of its own is left open.
        testsupport::closeMainWindowAndCompany(w, dir, true);
    }

    void boxKeepsTheTypedDate_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("told");
        QTest::newRow("carrying, a day of one partly filled line asked about")
            << "mnuKachiDhuhai"
            << "partial line" << int(QMessageBox::No) << "Row 1 is incomplete (Location Name is empty)";
        QTest::newRow("carrying, Esc not closing")
            << "mnuKachiDhuhai"
            << "escape" << int(QMessageBox::No) << "Do you want to close this form?";
        QTest::newRow("firing, saved") << "mnuJalaiVoucher"
                                       << "firing line" << int(QMessageBox::Ok) << "Saved Successfully.";
        QTest::newRow("hourly vehicles, Esc not closing")
            << "mnuHourlyBasisVehicleTran"
            << "escape" << int(QMessageBox::No) << "Do you want to close this form?";
    }

    // 06-12-2026 typed into the date box and its day loaded; the box that follows a step is
    // answered and hands the activation back: the box still shows 06-12-2026.
    void boxKeepsTheTypedDate()
    {
        QFETCH(QString, command);
        QFETCH(QString, step);
        QFETCH(int, answer);
        QFETCH(QString, told);
        DayEntryForm* form = run(command);
        QVERIFY(form);
        QCOMPARE(form->datDate->text(), QStringLiteral("19-12-2026"));
        testsupport::typeInto(form->datDate, QStringLiteral("06-12-2026"), Qt::Key_Tab);
        QCOMPARE(form->loadedDate(), QDate(2026, 12, 6));
        BoxAnswers boxes(w.get(), QMessageBox::StandardButton(answer));
        FlexGrid* g = grid(form);
        QVERIFY(g);
        if (step == QLatin1String("partial line")) {
            testsupport::startGrid(g, 1, 2);
            QWidget* editor = QApplication::focusWidget();
            QVERIFY(editor);
            QTest::keyClicks(editor, QStringLiteral("Kalu"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            settle();
            QCOMPARE(g->textMatrix(1, 2), QStringLiteral("Kalu"));
            QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        } else if (step == QLatin1String("escape")) {
            testsupport::boxOf(form->datDate)->setFocus(Qt::OtherFocusReason);
            settle();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        } else {
            // A firing line as the grid's editors leave it, the fuel lot found as the form finds it.
            auto* firing = qobject_cast<frmJalaiVoucherNew*>(form);
            QVERIFY(firing);
            testsupport::putRows(g, { { "Double", "3", "Shed One", "Coal", "", "Running", "NA", "0", "" } });
            int row = 1;
            int col = 4;
            bool cancel = false;
            QString store = QStringLiteral("Coal Yard");
            firing->GI_AddText(row, col, store, cancel);
            QVERIFY(!cancel);
            g->setTextMatrix(1, 4, store);
            form->setDayEdited(true);
            QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        }
        settle();
        activationBack();
        QVERIFY2(!boxes.texts.isEmpty() && boxes.texts.first().startsWith(told),
            qPrintable(boxes.texts.join(QLatin1Char('|'))));
        QCOMPARE(form->datDate->text(), QStringLiteral("06-12-2026"));
        QVERIFY(form->isVisible());
    }

    // Every grid of each date-wise form with its cell opened by Enter, then Esc: the grids whose
    // open cell the form hides first, and those whose open cell still gets the question.
    void escapeFromEveryGrid_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("carrying") << "mnuKachiDhuhai"
                                  << QStringList { "fGrid_DSFOE hides", "fGrid_Kat_DSFOE asks",
                                         "fGrid_Pawa_DSFOE asks" };
        QTest::newRow("firing") << "mnuJalaiVoucher" << QStringList { "fGrid_DSFOE hides" };
        // The ledger grid is shown in place of the vehicle grid by the type box.
        QTest::newRow("hourly vehicles") << "mnuHourlyBasisVehicleTran" << QStringList { "fGrid_DSFOE hides" };
    }
    void escapeFromEveryGrid()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, expected);
        DayEntryForm* form = run(command);
        QVERIFY(form);
        testsupport::typeInto(form->datDate, QStringLiteral("06-12-2026"), Qt::Key_Tab);
        QStringList seen;
        for (FlexGrid* g : form->findChildren<FlexGrid*>()) {
            if (!g->isVisible() || g->focusPolicy() == Qt::NoFocus)
                continue;
            g->setFocus(Qt::TabFocusReason);
            settle();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            settle();
            QVERIFY2(QApplication::focusWidget() != g, qPrintable(g->objectName() + QStringLiteral(" opened no cell")));
            BoxAnswers boxes(w.get(), QMessageBox::No);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            settle();
            if (!boxes.texts.isEmpty())
                activationBack();
            QVERIFY(form->isVisible());
            QVERIFY(boxes.texts.isEmpty() || boxes.texts == QStringList { "Do you want to close this form?" });
            QVERIFY(!clsGridInputs::of(g)->IC_R_Visible); // the cell closed, with or without the question
            seen << g->objectName() + (boxes.texts.isEmpty() ? QStringLiteral(" hides") : QStringLiteral(" asks"));
        }
        seen.sort();
        QCOMPARE(seen, expected);
    }

    // A line typed in the day loaded, then the date box entered and left on the same date: the
    // carrying day keeps the line; the firing day and the hourly work load the day again, asking
    // first about the partly filled line (Yes lets it go).
    void leavingTheBoxOnTheSameDate_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("after");
        QTest::newRow("carrying keeps the line") << "mnuKachiDhuhai" << 2 << "Kalu" << "" << "Kalu";
        QTest::newRow("firing loads the day again")
            << "mnuJalaiVoucher" << 6 << "Changed"
            << "Row 1 is incomplete (Line/Pawa Type is empty) and has not been saved. Leave it and show 06/12/2026?"
            << "";
        QTest::newRow("hourly vehicles load the day again")
            << "mnuHourlyBasisVehicleTran" << 6 << "Changed"
            << "Row 1 is incomplete (Vehicle No is empty) and has not been saved. Leave it and show 06/12/2026?"
            << "";
    }
    void leavingTheBoxOnTheSameDate()
    {
        QFETCH(QString, command);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, asked);
        QFETCH(QString, after);
        DayEntryForm* form = run(command);
        QVERIFY(form);
        testsupport::typeInto(form->datDate, QStringLiteral("06-12-2026"), Qt::Key_Tab);
        FlexGrid* g = grid(form);
        QVERIFY(g);
        testsupport::startGrid(g, 1, col);
        QVERIFY(QApplication::focusWidget() != g);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(g->textMatrix(1, col), typed);
        clsGridInputs::of(g)->HideControls();
        BoxAnswers boxes(w.get(), QMessageBox::Yes);
        testsupport::boxOf(form->datDate)->setFocus(Qt::OtherFocusReason);
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
        if (!asked.isEmpty())
            activationBack();
        QCOMPARE(boxes.texts, asked.isEmpty() ? QStringList() : QStringList { asked });
        QCOMPARE(form->datDate->text(), QStringLiteral("06-12-2026"));
        QCOMPARE(form->loadedDate(), QDate(2026, 12, 6));
        QCOMPARE(g->textMatrix(1, col), after);
    }

    // Save with one partly filled line and no complete one, in each date-wise form: the line is
    // asked about as beside complete lines; Yes leaves no complete line, which is refused. The
    // line stays in the grid and nothing is stored.
    void aPartlyFilledLineAloneIsAskedAbout_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("empty");
        QTest::newRow("carrying") << "mnuKachiDhuhai" << "KachiDhuhai" << 2 << "Kalu" << "Location Name";
        QTest::newRow("firing") << "mnuJalaiVoucher" << "Jalai" << 6 << "Changed" << "Line/Pawa Type";
        QTest::newRow("hourly vehicles") << "mnuHourlyBasisVehicleTran" << "HourBaseVehicleDetail" << 6 << "Changed"
                                         << "Vehicle No";
    }
    void aPartlyFilledLineAloneIsAskedAbout()
    {
        QFETCH(QString, command);
        QFETCH(QString, table);
        QFETCH(int, col);
        QFETCH(QString, typed);
        QFETCH(QString, empty);
        DayEntryForm* form = run(command);
        QVERIFY(form);
        testsupport::typeInto(form->datDate, QStringLiteral("06-12-2026"), Qt::Key_Tab);
        FlexGrid* g = grid(form);
        QVERIFY(g);
        testsupport::startGrid(g, 1, col);
        QVERIFY(QApplication::focusWidget() != g);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        settle();
        QCOMPARE(g->textMatrix(1, col), typed);
        BoxAnswers boxes(w.get(), QMessageBox::Yes);
        QTest::mouseClick(form->cmdSave, Qt::LeftButton);
        settle();
        activationBack();
        settle();
        QCOMPARE(boxes.texts,
            (QStringList { QStringLiteral("Row 1 is incomplete (%1 is empty) and will not be saved. Save the other rows?")
                               .arg(empty),
                QStringLiteral("Some rows are not complete.") }));
        QCOMPARE(g->textMatrix(1, col), typed);
        QCOMPARE(objADO->CmnConection().scalar(QStringLiteral("SELECT count(*) FROM ") + table).toInt(), 0);
    }

    // Each form on coming back from another window of the work area: the carrying day puts the
    // working date into the box (the grids keep the day they hold, which a save goes by); the
    // firing day and the hourly work, whose box reloads whenever it is left, leave it on the day
    // their grids hold, so leaving it never loads another day in place of the lines typed.
    void comingBackFromAnotherWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("box");
        QTest::newRow("carrying") << "mnuKachiDhuhai" << "mnuJalaiVoucher" << "19-12-2026";
        QTest::newRow("firing") << "mnuJalaiVoucher" << "mnuKachiDhuhai" << "06-12-2026";
        QTest::newRow("hourly vehicles") << "mnuHourlyBasisVehicleTran" << "mnuKachiDhuhai" << "06-12-2026";
    }
    void comingBackFromAnotherWindow()
    {
        QFETCH(QString, command);
        QFETCH(QString, other);
        QFETCH(QString, box);
        DayEntryForm* form = run(command);
        QVERIFY(form);
        QCOMPARE(form->datDate->text(), QStringLiteral("19-12-2026"));
        testsupport::typeInto(form->datDate, QStringLiteral("06-12-2026"), Qt::Key_Tab);
        QCOMPARE(form->loadedDate(), QDate(2026, 12, 6));
        DayEntryForm* away = run(other);
        QVERIFY(away && away != form);
        auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget());
        QVERIFY(frame);
        w->mdiArea->setActiveSubWindow(frame);
        settle();
        QCOMPARE(form->datDate->text(), box);
        QCOMPARE(form->loadedDate(), QDate(2026, 12, 6));
    }

    // Back in a form from another window of the work area the box shows the working date again;
    // a box answered in the window in front leaves the one behind as it is.
    void comingBackPutsTheWorkingDate()
    {
        DayEntryForm* carrying = run(QStringLiteral("mnuKachiDhuhai"));
        QVERIFY(carrying);
        testsupport::typeInto(carrying->datDate, QStringLiteral("06-12-2026"), Qt::Key_Tab);
        DayEntryForm* firing = run(QStringLiteral("mnuJalaiVoucher"));
        QVERIFY(firing && firing != carrying);
        testsupport::typeInto(firing->datDate, QStringLiteral("07-12-2026"), Qt::Key_Tab);
        {
            BoxAnswers boxes(w.get(), QMessageBox::No);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            settle();
            activationBack();
            QCOMPARE(boxes.texts, QStringList { QStringLiteral("Do you want to close this form?") });
        }
        QCOMPARE(firing->datDate->text(), QStringLiteral("07-12-2026"));
        QCOMPARE(carrying->datDate->text(), QStringLiteral("06-12-2026"));
        auto* frame = qobject_cast<QMdiSubWindow*>(carrying->parentWidget());
        QVERIFY(frame);
        w->mdiArea->setActiveSubWindow(frame);
        settle();
        QCOMPARE(carrying->datDate->text(), QStringLiteral("19-12-2026"));
        QCOMPARE(firing->datDate->text(), QStringLiteral("07-12-2026"));
        // Its grids still hold the day loaded: leaving the box loads the working date's day.
        QCOMPARE(carrying->loadedDate(), QDate(2026, 12, 6));
    }
};

TEJORA_TEST(tst_DayDateBox)
#include "tst_DayDateBox.moc"
