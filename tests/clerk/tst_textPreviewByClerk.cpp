// The text preview as the clerk reads it: a season's register previewed as its text page from the
// view's Preview button, then paged through by the keys where the preview puts the focus. The keys
// scroll the page; the window keeps its place and size.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/mdiMain.h"
#include "core/ReportView.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/print/TextPagePrinter.h"
#include "platform/print/TextPreviewWindow.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"
#include "tests/support/WindowManager.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

using namespace clerksteps;
using testsupport::settle;

class tst_textPreviewByClerk : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;

private slots:
    void initTestCase()
    {
        testsupport::startOnFreshCompany(home, dir, QDate(2024, 4, 1));
        // Ledgers enough for a list of several text pages.
        for (int i = 1; i <= 150; ++i)
            objADO->CmnConection().execute(
                QStringLiteral("INSERT INTO Ac_LedgerMaster (strLedgerName, strSecondaryGroupName, strCity) VALUES "
                               "(?, 'Sundry Debtors', 'Ludhiana')"),
                { QStringLiteral("Party Number %1 of Model Town").arg(i, 3, 10, QLatin1Char('0')) });
        testsupport::logInAs(QStringLiteral("Clerk"), { { "chkViewReports" } });
    }
    void cleanupTestCase()
    {
        testsupport::unloadForms();
        testsupport::closeFreshCompany();
        dir.reset();
        home.reset();
    }

    // Page Down to the end of the season's pages and Page Up, Up, Down, Home and End again: each
    // key moves the page, and the window stands where it was shown, at the size it was shown. On
    // paper 80 columns wide the lines fit the window; on paper of 136 columns (the day book's and
    // the ledgers' wide pages) they run past its edge, and Right and End move across as well.
    void keysScrollThePageAndKeepTheWindow_data()
    {
        QTest::addColumn<int>("paper");
        QTest::newRow("80 columns") << 80;
        QTest::newRow("136 columns") << 136;
    }
    void keysScrollThePageAndKeepTheWindow()
    {
        QFETCH(int, paper);
        const int keptPaper = intPrnPaperWidth;
        intPrnPaperWidth = paper;
        const auto restore = qScopeGuard([keptPaper] { intPrnPaperWidth = keptPaper; });
        mdiMain w;
        QVERIFY(showMain(w));
        ui::TestScript script;
        QVERIFY(CommandRegistry::instance().run(QStringLiteral("mnuLedgerList")) == CommandRegistry::Result::Ran);
        settle();
        auto* view = qobject_cast<ReportView*>(CommandRegistry::instance().lastOpened());
        QVERIFY(view);
        view->setFilterAndLoad(
            QStringLiteral("01-04-2024"), QStringLiteral("31-03-2025"), QStringLiteral("Sundry Debtors"));
        settle();
        QPointer<TextPreviewWindow> preview = previewTextPage(view, script);
        QVERIFY(preview);
        QVERIFY(QTest::qWaitForWindowActive(preview, testsupport::kWindowManagerMs));
        settle();
        auto* text = preview->findChild<QPlainTextEdit*>(QStringLiteral("txtPreview"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(text));
        const QRect shown = preview->frameGeometry();
        const QSize inner = preview->size();
        QScrollBar* down = text->verticalScrollBar();
        QScrollBar* across = text->horizontalScrollBar();
        // A wide page's lines run past the window's edge; a narrow page's fit it.
        QCOMPARE(across->maximum() > 0, paper > 100);
        const auto press = [&](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, mods);
            settle();
        };
        const auto sameWindow = [&](const char* after) {
            return preview->size() == inner && preview->frameGeometry() == shown
                ? QString()
                : QStringLiteral("after %1 the window is %2x%3 at %4,%5, shown %6x%7 at %8,%9")
                      .arg(QLatin1String(after))
                      .arg(preview->frameGeometry().width())
                      .arg(preview->frameGeometry().height())
                      .arg(preview->frameGeometry().x())
                      .arg(preview->frameGeometry().y())
                      .arg(shown.width())
                      .arg(shown.height())
                      .arg(shown.x())
                      .arg(shown.y());
        };
        int pages = 0;
        while (down->value() < down->maximum() && pages < 500) {
            const int before = down->value();
            press(Qt::Key_PageDown);
            QVERIFY2(down->value() > before, "Page Down did not scroll");
            const QString moved = sameWindow("Page Down");
            QVERIFY2(moved.isEmpty(), qPrintable(moved));
            ++pages;
        }
        QVERIFY(pages > 0);
        const int bottom = down->value();
        press(Qt::Key_PageUp);
        QVERIFY(down->value() < bottom);
        press(Qt::Key_Up);
        press(Qt::Key_Down);
        press(Qt::Key_Right);
        press(Qt::Key_End);
        QCOMPARE(across->value(), across->maximum());
        press(Qt::Key_Home);
        QCOMPARE(across->value(), 0);
        press(Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(down->value(), 0);
        const QString moved = sameWindow("the other keys");
        QVERIFY2(moved.isEmpty(), qPrintable(moved));
        preview->close();
        settle();
        testsupport::unloadForms();
    }
};

TEJORA_TEST(tst_textPreviewByClerk)
#include "tst_textPreviewByClerk.moc"
