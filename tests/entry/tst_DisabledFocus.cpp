// A typed box or a drop-down list disabled while the clerk is in it: the focus goes on to the
// next control of the window (as from a plain box), whether the control is disabled by its own
// Enabled, as a plain widget, or with the frame that holds it; the next keys reach that control.

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

class tst_DisabledFocus : public QObject {
    Q_OBJECT

private slots:
    void focusGoesOn_data()
    {
        QTest::addColumn<bool>("list");
        QTest::addColumn<QString>("how");
        for (const bool list : { false, true }) {
            for (const char* how : { "own", "widget", "frame" })
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(list ? "list" : "box", how))) << list << how;
        }
    }
    void focusGoesOn()
    {
        QFETCH(bool, list);
        QFETCH(QString, how);
        // txtFirst, then a frame holding the control and txtInFrame, then txtNext.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit(&window);
        first->setObjectName(QStringLiteral("txtFirst"));
        layout->addWidget(first);
        auto* frame = new QFrame(&window);
        auto* inFrame = new QVBoxLayout(frame);
        QWidget* control = nullptr;
        Nedo* nedo = nullptr;
        Pikro* pikro = nullptr;
        if (list)
            control = pikro = new Pikro(frame);
        else
            control = nedo = new Nedo(frame);
        inFrame->addWidget(control);
        auto* sibling = new QLineEdit(frame);
        sibling->setObjectName(QStringLiteral("txtInFrame"));
        inFrame->addWidget(sibling);
        layout->addWidget(frame);
        auto* next = new QLineEdit(&window);
        next->setObjectName(QStringLiteral("txtNext"));
        layout->addWidget(next);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        first->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() && control->isAncestorOf(QApplication::focusWidget()));

        if (how == QLatin1String("own")) {
            if (nedo)
                nedo->setEnabled(false);
            else
                pikro->setEnabled(false);
        } else if (how == QLatin1String("widget")) {
            control->QWidget::setEnabled(false);
        } else {
            frame->setEnabled(false);
        }
        // The next control that can take it: past the frame's own box when the frame went too.
        QWidget* expected = how == QLatin1String("frame") ? next : sibling;
        QCOMPARE(QApplication::focusWidget(), expected);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("ok"));
        QCOMPARE(static_cast<QLineEdit*>(expected)->text(), QStringLiteral("ok"));
    }
};

TEJORA_TEST(tst_DisabledFocus)
#include "tst_DisabledFocus.moc"
