/*
 * Builds a small form in memory, runs it through the scaling and enlarging routines, and compares
 * the sizes, fonts and colours that come out with worked figures. Most tests choose the growth by
 * handing ScaleFormToScreen the real screen size divided by a ratio, so the expected numbers hold
 * on whatever display the tests run. Tests that need the mixed set of controls construct their own
 * ShapedForm, because scaling changes the controls in place and a second run would start from
 * grown values.
 */
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlButtonShaper.h"
#include "core/mdlDialogFrames.h"
#include "core/mdlShaper.h"
#include "platform/ui/DesignFaces.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VbColor.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>

namespace {
// The form owns its controls through Qt's parent link, so the plain pointers here are valid only
// as long as the ShapedForm lives and must not be deleted separately.
struct ShapedForm {
    std::unique_ptr<QWidget> form = std::make_unique<QWidget>();
    Nedo* txtName = nullptr;
    Pikro* pikroUnit = nullptr;
    QLabel* lblSymbol = nullptr;
    QPushButton* cmdSave = nullptr;
    QCheckBox* chkPlain = nullptr;
    QCheckBox* chkButton = nullptr;
    QRadioButton* optOne = nullptr;
    QLabel* lblParked = nullptr;

    ShapedForm()
    {
        // Nothing is put in the bag, so both typed controls start from what readProperties makes
        // of an empty one.
        const ui::PropertyBag bag;
        auto* layout = new QVBoxLayout(form.get());
        txtName = new Nedo(form.get());
        txtName->setObjectName(QStringLiteral("txtName"));
        txtName->readProperties(bag);
        layout->addWidget(txtName);
        pikroUnit = new Pikro(form.get());
        pikroUnit->setObjectName(QStringLiteral("pikroUnit"));
        pikroUnit->readProperties(bag);
        pikroUnit->setCols(2);
        // These widths are the base of later figures: column 0 goes from 1000 to 2000 when the
        // screen doubles and to 1200 in the enlarged view.
        pikroUnit->setColWidth(0, 1000);
        pikroUnit->setColWidth(1, 500);
        pikroUnit->setListWidth(2000);
        layout->addWidget(pikroUnit);
        lblSymbol = new QLabel(QStringLiteral("x"), form.get());
        // A symbol face has to survive the dressing: in another face its letter would show as a
        // plain x. The tests expect Wingdings here while txtName turns to Segoui.
        QFont wing(QStringLiteral("Wingdings"));
        lblSymbol->setFont(wing);
        layout->addWidget(lblSymbol);
        cmdSave = new QPushButton(QStringLiteral("&Save"), form.get());
        layout->addWidget(cmdSave);
        chkPlain = new QCheckBox(form.get());
        layout->addWidget(chkPlain);
        chkButton = new QCheckBox(form.get());
        // The one difference from chkPlain. With Style 1 the box is expected in the button colour,
        // without it in the form's colour.
        chkButton->setProperty("Style", 1);
        layout->addWidget(chkButton);
        optOne = new QRadioButton(form.get());
        layout->addWidget(optOne);
        lblParked = new QLabel(form.get()); // placed by hand, off the form
        // Kept out of the layout, which would otherwise move it back into view by itself and hide
        // whether the scaling did so.
        lblParked->setGeometry(-5000, 10, 50, 20);
        form->resize(400, 300);
    }
};
}

// Qt Test runs each private slot as a test of its own; a slot ending in _data supplies the rows
// for the slot of the same name without that ending.
class tst_FormScaling : public QObject {
    Q_OBJECT
private slots:
    void sameScreenKeepsSizesButDresses()
    {
        ShapedForm s;
        const QSize screen = ui::screenSize();
        // The real screen size given as the design size makes both ratios 1, so whatever changes
        // here comes from the dressing and not from growth.
        ScaleFormToScreen(5, s.form.get(), screen.width(), screen.height(), true, {});
        QCOMPARE(s.form->size(), QSize(400, 300));
        QCOMPARE(s.form->property("BackColor").toUInt(), lngFormBackColor);
        QCOMPARE(s.txtName->font().family(), QStringLiteral("Segoui"));
        QCOMPARE(s.lblSymbol->font().family(), QStringLiteral("Wingdings"));
        QCOMPARE(s.txtName->property("GotFocusBackColor").toUInt(), ui::rgb(208, 239, 239));
        QCOMPARE(s.txtName->property("GotFocusForeColor").toUInt(), 0u);
        QCOMPARE(s.txtName->property("Appearance").toInt(), 0);
        QCOMPARE(s.pikroUnit->property("BorderStyle").toInt(), 0);
        QCOMPARE(s.cmdSave->property("BackColor").toUInt(), lngButtonBackColor);
        QCOMPARE(s.chkPlain->property("BackColor").toUInt(), lngFormBackColor);
        QCOMPARE(s.chkButton->property("BackColor").toUInt(), lngButtonBackColor);
        QCOMPARE(s.optOne->property("BackColor").toUInt(), lngFormBackColor);
        // Filled with it, too: a button's back is painted in its button colour.
        for (QWidget* w :
            { static_cast<QWidget*>(s.chkPlain), static_cast<QWidget*>(s.chkButton), static_cast<QWidget*>(s.optOne) })
            QCOMPARE(w->palette().color(w->backgroundRole()), ui::vbColor(w->property("BackColor").toUInt()));
        // Parked at -5000, the label is expected at the form's left edge even though nothing was
        // scaled.
        QCOMPARE(s.lblParked->x(), 0);
    }

    // A floating dialog on a form scaled to a larger screen: its caption, designed below 10
    // points, is bold at 10 points grown as the form's text grew; a form then fitted to a small
    // work area leaves the caption and its strip, one line of it high, as they were.
    void dialogCaptionOnAScaledForm()
    {
        ShapedForm s;
        auto* frame = new QFrame(s.form.get());
        frame->setGeometry(10, 10, 100, 60);
        auto* face = new QLabel(frame);
        face->setObjectName(QStringLiteral("lblDialog"));
        QFont f = face->font();
        f.setPointSizeF(9);
        face->setFont(f);
        setTwipsGeometry(face, QRect(0, 0, 3000, 900));
        QList<QLabel*> labels { face };
        const QSize screen = ui::screenSize();
        // The ratios are 1.7075 across and 1.28 down; text follows the smaller, 1.28.
        ScaleFormToScreen(5, s.form.get(), screen.width() / 1.7075, screen.height() / 1.28, true, {});
        QVERIFY(qAbs(face->font().pointSizeF() - 11.52) < 0.01); // 9 grown by 1.28: not below 10
        FitFrameToDialogLabel(labels, frame);
        MakeDialogOfLabel(labels, QStringLiteral(" Filter"), 225, 225, 225, 0xFF0000, 0xFFFFFF);
        // The list went in with the face alone, so five labels were added; the strip is the last
        // of them, at index 5.
        QCOMPARE(labels.size(), 6);
        QLabel* strip = labels.at(5);
        for (QLabel* l : { face, strip }) {
            QVERIFY(l->font().bold());
            // 10 x 1.28 = 12.8. Growing the 9 point design size would give 11.52, so the raise to
            // 10 points has to count before the growth, not after it.
            QVERIFY(qAbs(l->font().pointSizeF() - 12.8) < 0.01);
        }
        const int line = QFontMetrics(strip->font()).height();
        QVERIFY(qAbs(strip->height() - line) <= 1);

        const QSize need = s.form->minimumSizeHint();
        // Half the needed room both ways forces the text to shrink, which puts the caption's
        // exemption to the test.
        shaper::fitTextToRoom(s.form.get(), QSize(need.width() / 2, need.height() / 2));
        QVERIFY(s.txtName->font().pointSizeF() < 11.5); // the form's text made smaller
        for (QLabel* l : { face, strip })
            QVERIFY(qAbs(l->font().pointSizeF() - 12.8) < 0.01);
        QVERIFY(qAbs(strip->height() - QFontMetrics(strip->font()).height()) <= 1);
    }

    void scalesByTheScreen()
    {
        ShapedForm s;
        const QSize screen = ui::screenSize();
        const double pointSize = s.txtName->font().pointSizeF();
        // Read back before scaling, so that the check is for a doubling of whatever width the
        // control really holds.
        const int listWidth = s.pikroUnit->listWidth();
        ScaleFormToScreen(5, s.form.get(), screen.width() / 2.0, screen.height() / 2.0, true, {});
        QCOMPARE(s.form->size(), QSize(800, 600));
        QCOMPARE(s.txtName->font().pointSizeF(), pointSize * 2);
        QCOMPARE(s.pikroUnit->listWidth(), listWidth * 2);
        QCOMPARE(s.pikroUnit->colWidth(0), 2000);
    }

    // On a screen wider than the design's shape the text grows by the smaller of the two ratios,
    // so that a form's layout does not outgrow the screen; hand-placed controls keep both ratios.
    void textScalesByTheSmallerRatio_data()
    {
        QTest::addColumn<double>("across");
        QTest::addColumn<double>("down");
        QTest::addColumn<double>("text");
        // 1366 / 800 = 1.7075 and 768 / 600 = 1.28.
        QTest::newRow("wide (1366x768 on 800x600)") << 1.7075 << 1.28 << 1.28;
        QTest::newRow("tall") << 1.25 << 2.0 << 1.25;
        QTest::newRow("same shape") << 2.0 << 2.0 << 2.0;
    }
    void textScalesByTheSmallerRatio()
    {
        QFETCH(double, across);
        QFETCH(double, down);
        QFETCH(double, text);
        ShapedForm s;
        // Not added to the layout, so its geometry shows the scaling alone. In the wide row 200 x
        // 40 becomes 341.5 x 51.2, and whole pixels need the tolerance of 1 below.
        auto* lblFree = new QLabel(QStringLiteral("free"), s.form.get());
        lblFree->setGeometry(100, 100, 200, 40);
        const double pointSize = s.txtName->font().pointSizeF();
        const QSize screen = ui::screenSize();
        ScaleFormToScreen(5, s.form.get(), screen.width() / across, screen.height() / down, true, {});
        QVERIFY(qAbs(s.txtName->font().pointSizeF() - pointSize * text) < 0.01);
        QVERIFY(qAbs(lblFree->font().pointSizeF() - pointSize * text) < 0.01);
        QVERIFY(qAbs(lblFree->width() - 200 * across) <= 1);
        QVERIFY(qAbs(lblFree->height() - 40 * down) <= 1);
    }

    // A laid-out form that needs more room than it is given gets smaller text until it fits, but
    // never below 8 points; one that fits keeps its text.
    void textFitsTheRoom_data()
    {
        QTest::addColumn<double>("points");
        QTest::addColumn<double>("roomShare"); // of the width the form needs at first
        QTest::addColumn<bool>("fits");
        QTest::newRow("fits already") << 12.0 << 1.2 << true;
        QTest::newRow("made smaller") << 16.0 << 0.75 << true;
        // Text width goes roughly with point size, so 0.3 of the room would ask for about 2.7
        // points; the floor of 8 stops it and the form stays too wide.
        QTest::newRow("no smaller than 8 points") << 9.0 << 0.3 << false;
    }
    void textFitsTheRoom()
    {
        QFETCH(double, points);
        QFETCH(double, roomShare);
        QFETCH(bool, fits);
        QWidget form;
        auto* row = new QHBoxLayout(&form);
        QList<QLabel*> labels;
        for (int i = 0; i < 6; ++i) {
            labels << new QLabel(QStringLiteral("Caption %1 of the bill").arg(i), &form);
            QFont f = labels.last()->font();
            f.setPointSizeF(points);
            // Each label gets a font of its own, so shrinking only the form's font would not reach
            // them.
            labels.last()->setFont(f);
            row->addWidget(labels.last());
        }
        const QSize need = form.minimumSizeHint();
        // Twice the needed height leaves the width as the only limit.
        const QSize room(int(need.width() * roomShare), need.height() * 2);
        const QSize after = shaper::fitTextToRoom(&form, room);
        // The returned size has to be the form's need after the text changed, not the one measured
        // before.
        QCOMPARE(after, form.minimumSizeHint());
        QCOMPARE(after.width() <= room.width(), fits);
        for (QLabel* l : std::as_const(labels)) {
            QVERIFY(l->font().pointSizeF() >= 8.0);
            // A row with room to spare must keep its size exactly; the others must shrink, even
            // the one that never fits.
            if (roomShare >= 1)
                QCOMPARE(l->font().pointSizeF(), points);
            else
                QVERIFY(l->font().pointSizeF() < points);
        }
    }

    // A box inside a frame inside a frame inherits its font: it is scaled once, as the form's own
    // boxes are, not once more for each frame around it.
    void nestedBoxesScaleOnce()
    {
        ShapedForm s;
        auto* outer = new QFrame(s.form.get());
        auto* inner = new QFrame(outer);
        auto* box = new Nedo(inner);
        box->readProperties(ui::PropertyBag());
        const double pointSize = box->font().pointSizeF();
        // Equal sizes at the start are the premise of the last comparison. Growth repeated for
        // both frames would make the box 2 x 2 x 2 = 8 times as large instead of twice.
        QCOMPARE(pointSize, s.txtName->font().pointSizeF());
        const QSize screen = ui::screenSize();
        ScaleFormToScreen(5, s.form.get(), screen.width() / 2.0, screen.height() / 2.0, true, {});
        QCOMPARE(inner->font().pointSizeF(), pointSize * 2);
        QCOMPARE(box->font().pointSizeF(), pointSize * 2);
        QCOMPARE(box->font().pointSizeF(), s.txtName->font().pointSizeF());
    }

    void enlargeReportView()
    {
        ShapedForm s;
        const int listWidth = s.pikroUnit->listWidth();
        EnlargeFormControls(s.form.get(), true);
        // The controls grow but the form itself keeps its size, unlike in ScaleFormToScreen.
        QCOMPARE(s.form->size(), QSize(400, 300));
        QCOMPARE(s.txtName->font().pointSize(), 10);
        QCOMPARE(s.txtName->property("GotFocusBackColor").toUInt(), ui::rgb(235, 248, 248));
        QCOMPARE(s.pikroUnit->colWidth(0), 1200); // columns by a fifth
        // The cast drops the fraction, so the control's width has to be cut down, not rounded.
        QCOMPARE(s.pikroUnit->listWidth(), static_cast<int>(listWidth * 1.19)); // the list by 19 percent
        QCOMPARE(s.cmdSave->property("BackColor").toUInt(), lngButtonBackColor);
    }

    // The list window's twin: the same growth and font, the picture on the buttons, and no
    // colour, border or focus colour changed.
    void enlargeWithPictures()
    {
        ShapedForm s;
        auto* cmdFree = new QPushButton(QStringLiteral("&Find..."), s.form.get());
        cmdFree->setGeometry(100, 50, 96, 30);
        // Taken before the call. A property never set gives an invalid QVariant, and comparing
        // that later still shows that nobody set it.
        const QVariant formColour = s.form->property("BackColor");
        const QVariant focusColour = s.txtName->property("GotFocusBackColor");
        EnlargeFormControlsWithPictures(s.form.get(), true, ProgramImages(), QStringLiteral("cmd"));
        // Across by 1.19 and down by 1.2: 100 to 119, 50 to 60, 96 to 114.24 cut to 114, 30 to 36.
        QCOMPARE(cmdFree->geometry(), QRect(119, 60, 114, 36));
        QCOMPARE(cmdFree->font().pointSize(), 10);
        QCOMPARE(cmdFree->font().family(), QStringLiteral("Segoui"));
        QCOMPARE(s.lblSymbol->font().family(), QStringLiteral("Wingdings"));
        QCOMPARE(s.pikroUnit->colWidth(0), 1200);
        for (QPushButton* b : { s.cmdSave, cmdFree }) {
            QVERIFY(!b->icon().isNull());
            QCOMPARE(b->property("Style").toInt(), 1);
            // Not valid means the property was never set, so the buttons were given no colour at
            // all.
            QVERIFY(!b->property("BackColor").isValid());
        }
        // Asked for in capitals, the image must be the same picture that the lower-case key put on
        // the button.
        QCOMPARE(ProgramImages().icon(QStringLiteral("CMD")).pixmap(16, 16).toImage(),
            cmdFree->icon().pixmap(16, 16).toImage());
        QCOMPARE(s.txtName->property("GotFocusBackColor"), focusColour);
        QVERIFY(!s.chkButton->property("BackColor").isValid());
        QCOMPARE(s.form->property("BackColor"), formColour);

        // Without the flag the buttons keep their look.
        ShapedForm plain;
        // A fresh form is needed, since the buttons of the first already carry icons.
        EnlargeFormControlsWithPictures(plain.form.get(), false, ProgramImages(), QStringLiteral("cmd"));
        QVERIFY(plain.cmdSave->icon().isNull());
    }

    // The faces the forms name resolve to installed fonts, the same ones everywhere.
    void namedFacesAreSubstituted_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QString>("first");
        QTest::newRow("Segoui") << "Segoui"
                                << "FreeSans";
        QTest::newRow("Segoe UI") << "Segoe UI"
                                  << "FreeSans";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                       << "FreeSans";
        QTest::newRow("Arial") << "Arial"
                               << "Liberation Sans";
        QTest::newRow("Courier New") << "Courier New"
                                     << "Liberation Mono";
    }
    void namedFacesAreSubstituted()
    {
        QFETCH(QString, face);
        QFETCH(QString, first);
        // Qt keeps substitutions for the whole process, and they must be registered before the
        // fonts below are looked up.
        ui::registerFontSubstitutions();
        // Compared without regard to case. With no substitute registered, value(0) gives an empty
        // string and the check fails instead of reading past the list.
        QCOMPARE(QFont::substitutes(face).value(0).toLower(), first.toLower());
        // QFontInfo reports the font really matched, so this also fails where the expected family
        // is not installed.
        QCOMPARE(QFontInfo(QFont(face, 10)).family(), first);
    }
};

// The class has Q_OBJECT inside a .cpp file, so the moc output has to be included after it.
TEJORA_TEST(tst_FormScaling)
#include "tst_FormScaling.moc"
