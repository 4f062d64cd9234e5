// The tape calculator as the clerk reaches it: Ctrl+F2 in the real main window, keys typed where
// the focus is.

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "core/frmCalculator.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "tests/support/MainWindow.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>

namespace {

using testsupport::settle;

void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), k, mods);
    settle();
}

void type(const QString& text)
{
    for (QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    settle();
}

frmCalculator* calculator()
{
    return qobject_cast<frmCalculator*>(ui::FormRegistry::find(QStringLiteral("frmCalculator")));
}

}

class tst_calculatorByMenu : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir;
    QPointer<mdiMain> main;

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        dir = std::make_unique<QTemporaryDir>();
        qputenv("TEJORA_HOME", QFile::encodeName(dir->filePath(QStringLiteral("home"))));
        testsupport::openFreshCompany(*dir, QDate(2026, 4, 1));
        // A clerk holding no right at all: the calculator asks for none.
        testsupport::logInAs(QStringLiteral("clerk"), {});
        main = ui::FormRegistry::instance<mdiMain>();
        ui::TestScript script;
        QVERIFY(main->OpenNeccessaryAccounts());
        QVERIFY(testsupport::showMainWindow(*main));
    }

    void cleanupTestCase()
    {
        blnCloseWithoutAsking = true;
        testsupport::closeMainWindowAndCompany(main, dir, true);
        blnCloseWithoutAsking = false;
    }

    // Ctrl+F2 in the main window shows the one calculator, a window of its own that stays on top,
    // with the focus on its tape; the keys typed there make the tape, Enter works it out, and Esc
    // clears the tape, then closes the window.
    void ctrlF2OpensTheCalculatorOnItsTape()
    {
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        key(Qt::Key_F2, Qt::ControlModifier);
        frmCalculator* calc = calculator();
        QVERIFY(calc && calc->isVisible());
        QCOMPARE(calc->windowTitle(), QStringLiteral("Calculator"));
        QVERIFY(calc->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(calc->isWindow());
        QVERIFY(!qobject_cast<QMdiSubWindow*>(calc->parentWidget()));
        QVERIFY(QTest::qWaitForWindowActive(calc));
        QCOMPARE(QApplication::focusWidget(), calc->fGrid);
        type(QStringLiteral("5+3"));
        key(Qt::Key_Return);
        QStringList tape;
        for (int r = 0; r < calc->fGrid->rows(); ++r)
            tape << calc->fGrid->textMatrix(r, 0) + QLatin1Char('|') + calc->fGrid->textMatrix(r, 1);
        QCOMPARE(tape, (QStringList { "|5", "+|3", "=|8", "|" }));
        QCOMPARE(calc->fGrid->row(), 3);
        QCOMPARE(calc->txtLastResult->text(), QStringLiteral("8"));
        QCOMPARE(calc->txtGrandTotal->text(), QStringLiteral("8"));
        QCOMPARE(ui::Clipboard::text(), QStringLiteral("8"));

        // The command again, from the main window: the same calculator, its tape kept.
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        main->setFocus();
        key(Qt::Key_F2, Qt::ControlModifier);
        QCOMPARE(calculator(), calc);
        QCOMPARE(calc->fGrid->rows(), 4);
        QCOMPARE(QApplication::focusWidget(), calc->fGrid);

        key(Qt::Key_Escape);
        QCOMPARE(calc->fGrid->rows(), 1);
        QCOMPARE(calc->txtGrandTotal->text(), QStringLiteral("0"));
        QVERIFY(calc->isVisible());
        key(Qt::Key_Escape);
        QVERIFY(!calculator() || !calculator()->isVisible());
        QVERIFY(QFile::exists(frmCalculator::SettingsFilePath()));
    }

    // The size its settings file keeps is the window's outer size, title bar and border included,
    // as its place is: taken so when it opens and kept so when it closes.
    void keepsItsOuterSize()
    {
        {
            QFile file(frmCalculator::SettingsFilePath());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("300\r\n600\r\n5100\r\n6000\r\n0\r\n2\r\n");
        }
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        main->setFocus();
        key(Qt::Key_F2, Qt::ControlModifier);
        frmCalculator* calc = calculator();
        QVERIFY(calc && calc->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(calc));
        QTRY_COMPARE(calc->frameGeometry().size(), QSize(400, 340)); // 6000 by 5100 twips
        calc->close();
        settle();
        QFile file(frmCalculator::SettingsFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QVERIFY(lines.size() >= 4);
        QCOMPARE(lines.at(2).trimmed(), QByteArray("5100"));
        QCOMPARE(lines.at(3).trimmed(), QByteArray("6000"));
    }
};

TEJORA_TEST(tst_calculatorByMenu)
#include "tst_calculatorByMenu.moc"
