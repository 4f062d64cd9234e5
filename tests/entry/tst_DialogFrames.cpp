/*
 * Builds a small form with a find frame on it, has the dialog-frame functions dress and drag that
 * frame, and compares the result with fixed numbers. The functions share one list of labels: it
 * starts with the face alone, and MakeDialogOfLabel appends the edges and the caption strip, so a
 * label's index tells its part. Where a test fits the frame to the face, it does so before the
 * dressing, and dragging is set up last. A TestScript collects the messages raised, which the
 * tests read to tell a refusal from a success.
 */
#include "core/mdlDialogFrames.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// The form owns the frame, and the frame owns the face and the text box through Qt's parents, so
// the raw pointers are good only while this struct lives.
struct FindDialogForm {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    QFrame* frameFind = nullptr;
    QLineEdit* txtFind = nullptr;
    QList<QLabel*> lblDialogFind;

    explicit FindDialogForm(int widthTwips = 3000, int heightTwips = 1200)
    {
        form->setObjectName(QStringLiteral("frmViewRegister"));
        form->resize(500, 300);
        frameFind = new QFrame(form.get());
        frameFind->setObjectName(QStringLiteral("frameFind"));
        // The frame starts far smaller than the face, so a right size afterwards can only come
        // from the fitting.
        setTwipsGeometry(frameFind, QRect(1500, 1500, 100, 100));
        auto* face = new QLabel(frameFind);
        face->setObjectName(QStringLiteral("lblDialogFind"));
        QFont f = face->font();
        // At 8 points the face comes out of the dressing bold at 10; foreColourAndFont sets 12 to
        // see a size that is kept.
        f.setPointSize(8);
        face->setFont(f);
        setTwipsGeometry(face, QRect(0, 0, widthTwips, heightTwips));
        lblDialogFind << face;
        txtFind = new QLineEdit(frameFind);
        txtFind->setObjectName(QStringLiteral("txtFind"));
        txtFind->setGeometry(20, 30, 150, 20);
    }
    // An index past the end gives a null pointer, so check the list's size before using a label
    // that may not have been made.
    QLabel* layer(int i) const { return lblDialogFind.value(i); }
    // Dressed as the views dress their find dialog, draggable, and shown.
    void showDraggable()
    {
        FitFrameToDialogLabel(lblDialogFind, frameFind);
        MakeDialogOfLabel(lblDialogFind, QStringLiteral(" Find"), 225, 225, 225, 0xFF0000, 0xFFFFFF);
        MakeDialogDraggable(lblDialogFind, frameFind);
        form->show();
    }
};
}

class tst_DialogFrames : public QObject {
    Q_OBJECT
private slots:
    void geometryAndColours()
    {
        ui::TestScript script;
        FindDialogForm d;
        FitFrameToDialogLabel(d.lblDialogFind, d.frameFind);
        MakeDialogOfLabel(d.lblDialogFind, QStringLiteral(" Find"), 225, 225, 225, 0xFF0000, 0xFFFFFF);
        QVERIFY(script.shown().isEmpty());
        // The face's 3000 by 1200 twips plus 32 on every side: 3000 + 64 = 3064 and 1200 + 64 =
        // 1264.
        QCOMPARE(twipsGeometry(d.frameFind).size(), QSize(3064, 1264));
        QCOMPARE(twipsGeometry(d.layer(0)), QRect(32, 32, 3000, 1200));
        // Label 1 runs from 16 to 3024, past the face (32 to 3032) at the left and top alone;
        // label 2 runs on to 3040, past it at the right and bottom too.
        QCOMPARE(twipsGeometry(d.layer(1)), QRect(16, 16, 3008, 1208));
        QCOMPARE(twipsGeometry(d.layer(2)), QRect(16, 16, 3024, 1224));
        QCOMPARE(twipsGeometry(d.layer(3)), QRect(0, 0, 3048, 1248));
        QCOMPARE(twipsGeometry(d.layer(4)), QRect(0, 0, 3064, 1264));
        QCOMPARE(twipsGeometry(d.layer(5)).topLeft(), QPoint(40, 40));
        QCOMPARE(twipsGeometry(d.layer(5)).width(), 2976);
        QCOMPARE(d.layer(0)->property("BackColor").toUInt(), ui::rgb(225, 225, 225));
        QCOMPARE(d.layer(1)->property("BackColor").toUInt(), ui::rgb(255, 255, 255));
        // The dark edge is the base less 69: 225 - 69 = 156.
        QCOMPARE(d.layer(2)->property("BackColor").toUInt(), ui::rgb(156, 156, 156));
        QCOMPARE(d.layer(3)->property("BackColor").toUInt(), ui::rgb(251, 251, 251));
        QCOMPARE(d.layer(4)->property("BackColor").toUInt(), 0u);
        // Red is in the low byte of these colours, so 0xFF0000 is blue.
        QCOMPARE(d.layer(5)->property("BackColor").toUInt(), 0xFF0000u);
        QCOMPARE(d.layer(5)->property("ForeColor").toUInt(), 0xFFFFFFu);
        QCOMPARE(d.layer(5)->text(), QStringLiteral(" Find"));
        QCOMPARE(d.layer(0)->font().pointSize(), 10);
        QVERIFY(d.layer(0)->font().bold());
        QCOMPARE(d.layer(5)->objectName(), QStringLiteral("lblDialogFind(5)"));

        d.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.form.get()));
        // the find box lies in front of the panel
        QCOMPARE(d.frameFind->childAt(d.txtFind->geometry().center()), d.txtFind);
        const QString path = QDir(testsupport::outputDir()).filePath(QStringLiteral("dialog-frame-find.png"));
        QVERIFY(d.form->grab().save(path));
    }

    void baseColours_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("edgesShown");
        QTest::newRow("69 gives a black dark edge") << 69 << QString() << true;
        // One below the limit: 68 - 69 would fall under zero.
        QTest::newRow("68 refused") << 68
                                    << QStringLiteral("Value of any color can not be less than 69\r"
                                                      "Source: MakeDialogOfLabel (Member of CommFunctions)")
                                    << false;
    }
    void baseColours()
    {
        QFETCH(int, base);
        QFETCH(QString, message);
        QFETCH(bool, edgesShown);
        ui::TestScript script;
        FindDialogForm d;
        // Shown before the dressing, because isVisible is false for any child of a hidden form,
        // and labels added to a visible one stay hidden until they are shown themselves.
        d.form->show();
        FitFrameToDialogLabel(d.lblDialogFind, d.frameFind);
        MakeDialogOfLabel(d.lblDialogFind, QStringLiteral(" Find"), base, base, base, 0xFF0000, 0xFFFFFF);
        QCOMPARE(script.shownTexts(), message.isEmpty() ? QStringList() : QStringList { message });
        // Label 1 is used in both rows, so a refused colour must still leave it in the list,
        // hidden.
        QCOMPARE(d.layer(1)->isVisible(), edgesShown);
        if (edgesShown)
            QCOMPARE(d.layer(2)->property("BackColor").toUInt(), 0u);
        QCOMPARE(d.lblDialogFind.size() > 5 && d.layer(5), edgesShown);
    }

    void foreColourAndFont()
    {
        FindDialogForm d;
        d.layer(0)->setProperty("ForeColor", 0x0000FFu); // red stays red
        QFont f = d.layer(0)->font();
        f.setPointSize(12);
        d.layer(0)->setFont(f);
        FitFrameToDialogLabel(d.lblDialogFind, d.frameFind);
        MakeDialogOfLabel(d.lblDialogFind, QString(), 225, 225, 225, 0xFF0000, 0xFFFFFF);
        QCOMPARE(d.layer(0)->property("ForeColor").toUInt(), 0x0000FFu);
        QCOMPARE(d.layer(0)->font().pointSize(), 12);
        QVERIFY(!d.layer(0)->font().bold());
        QCOMPARE(d.lblDialogFind.size(), 5); // no strip without a caption
    }

    // A see-through face with a caption is refused with one message and no label added. Without a
    // caption it is accepted and gets six labels beside the face, so index 5 is no caption strip
    // here.
    void transparentFace()
    {
        ui::TestScript script;
        FindDialogForm d;
        d.layer(0)->setProperty("BackStyle", 0);
        MakeDialogOfLabel(d.lblDialogFind, QStringLiteral(" Find"), 225, 225, 225, 0xFF0000, 0xFFFFFF);
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(d.lblDialogFind.size(), 1);
        MakeDialogOfLabel(d.lblDialogFind, QString(), 225, 225, 225, 0xFF0000, 0xFFFFFF);
        // The count runs on from the first call: still 1 means the second raised nothing.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(d.lblDialogFind.size(), 7);
        QCOMPARE(twipsGeometry(d.layer(6)).topLeft(), twipsGeometry(d.layer(1)).topLeft() + QPoint(32, 32));
    }

    // The grabbed point follows the pointer anywhere, past the form's edges too.
    void draggingFollowsThePointerPastTheForm()
    {
        FindDialogForm d;
        d.showDraggable();
        QVERIFY(QTest::qWaitForWindowExposed(d.form.get()));
        QLabel* strip = d.layer(5);
        const QPoint start = d.frameFind->pos();
        QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(5, 5));
        // Built by hand to carry the held button. Pressed at 5, 5 and moved to 25, 15, the strip
        // must take the frame 20, 10 along.
        QMouseEvent move(
            QEvent::MouseMove, QPointF(25, 15), strip->mapToGlobal(QPointF(25, 15)), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(strip, &move);
        QCOMPARE(d.frameFind->pos(), start + QPoint(20, 10));
        // Mapped to the screen only now, after the frame has moved, so the first move is part of
        // this point.
        QMouseEvent far(QEvent::MouseMove, QPointF(2000, 2000), strip->mapToGlobal(QPointF(2000, 2000)), Qt::NoButton,
            Qt::LeftButton, {});
        QApplication::sendEvent(strip, &far);
        // The strip stands 20, 10 further since the first move: its point 2000, 2000 lies 2015, 2005
        // from the press.
        QCOMPARE(d.frameFind->pos(), start + QPoint(2015, 2005));
        // The release also takes back the override pointer, which belongs to the whole application
        // and would otherwise last into the next tests.
        QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(5, 5));
    }

    // Any mouse button held on the dialog's labels drags it, under the size-all pointer, which
    // gives way to the default pointer at the release.
    void anyButtonDrags_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
        QTest::newRow("middle") << Qt::MiddleButton;
    }
    void anyButtonDrags()
    {
        QFETCH(Qt::MouseButton, button);
        FindDialogForm d;
        d.showDraggable();
        QVERIFY(QTest::qWaitForWindowExposed(d.form.get()));
        QLabel* body = d.layer(0);
        const QPoint start = d.frameFind->pos();
        QTest::mousePress(body, button, {}, QPoint(5, 5));
        // Checked first, since without an override there is no cursor whose shape could be read.
        QVERIFY(QApplication::overrideCursor());
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::SizeAllCursor);
        QMouseEvent move(
            QEvent::MouseMove, QPointF(25, 15), body->mapToGlobal(QPointF(25, 15)), Qt::NoButton, button, {});
        // sendEvent returns after the event is handled, so the new position can be read at once.
        QApplication::sendEvent(body, &move);
        QCOMPARE(d.frameFind->pos(), start + QPoint(20, 10));
        QTest::mouseRelease(body, button, {}, QPoint(25, 15));
        // Override pointers stack, so none left means the drag took back as many as it set.
        QVERIFY(!QApplication::overrideCursor());
    }
};

TEJORA_TEST(tst_DialogFrames)
#include "tst_DialogFrames.moc"
