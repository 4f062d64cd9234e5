/*
 * Builds a raised dialog panel out of plain labels lying behind a frame's controls, and lets the
 * user drag that frame by them. DressLaidOutDialog runs the whole sequence: it makes room in the
 * layout, sizes label 0 and the frame to each other, has MakeDialogOfLabel copy and colour the
 * layers, and then orders them under the controls. The label array is the shared state: an index
 * fixes a layer's role, and a gap holds null. Sizes and colours live in widget properties, which
 * the functions read back in preference to pixels or palettes. Label 0 must have its size before
 * placeLayers runs, since every other layer is measured from it.
 */
#include "core/mdlDialogFrames.h"

#include "core/mdlMessages.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

namespace {

const QString kSource = QStringLiteral("Source: MakeDialogOfLabel (Member of CommFunctions)");
constexpr quint32 kButtonText = 0x80000012;

// Thrown by shade and caught in MakeDialogOfLabel, which turns it into a message box.
struct ColourError { };

// An unset colour reads as button text, which MakeDialogOfLabel takes as "no colour chosen".
quint32 foreColorOf(const QLabel* l)
{
    const QVariant v = l->property("ForeColor");
    return v.isValid() ? v.toUInt() : kButtonText;
}

// A label without the property counts as opaque; only a stored 0 makes it transparent.
bool isTransparent(const QLabel* l)
{
    const QVariant v = l->property("BackStyle");
    return v.isValid() && v.toInt() == 0;
}

// The fill follows BackStyle, so that property must be set before this call. A layer that has to
// be filled in spite of a transparent BackStyle turns the fill on again afterwards.
void setColours(QLabel* l, quint32 back, quint32 fore)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, ui::vbColor(back));
    p.setColor(QPalette::WindowText, ui::vbColor(fore));
    l->setPalette(p);
    l->setProperty("BackColor", back);
    l->setProperty("ForeColor", fore);
    l->setAutoFillBackground(!isTransparent(l));
}

void setForeColor(QLabel* l, quint32 fore)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, ui::vbColor(fore));
    l->setPalette(p);
    l->setProperty("ForeColor", fore);
}

// base + n, each component capped at 255; base - n refused below 0.
quint32 shade(int r, int g, int b, int n)
{
    // With n = -69 a component of 69 gives 0 and passes, while 68 gives -1 and throws. With n = 61
    // a component of 200 gives 261 and is capped at 255.
    if (r + n < 0 || g + n < 0 || b + n < 0)
        throw ColourError();
    return ui::rgb(std::min(r + n, 255), std::min(g + n, 255), std::min(b + n, 255));
}

// A new element of the array: a hidden copy of label 0 as it is now, behind every
// element made before it.
QLabel* newLayer(QList<QLabel*>& array, int index)
{
    QLabel* face = array.at(0);
    auto* l = new QLabel(face->parentWidget());
    l->setObjectName(face->objectName() + QStringLiteral("(%1)").arg(index));
    l->setText(face->text());
    l->setFont(face->font());
    l->setAlignment(face->alignment());
    l->setFrameShape(face->frameShape());
    l->setProperty("BackStyle", face->property("BackStyle"));
    l->setProperty(kPanelProperty, true);
    // An unset BackColor reads as 0, black; each caller sets the layer's own colours straight
    // after.
    setColours(l, face->property("BackColor").toUInt(), foreColorOf(face));
    setTwipsGeometry(l, twipsGeometry(face));
    l->hide();
    // Layers are made in rising index order, so the last element that is not null is the lowest
    // one so far.
    QLabel* lowest = face;
    for (QLabel* other : std::as_const(array))
        if (other)
            lowest = other;
    l->stackUnder(lowest);
    // Gaps are filled with null: a transparent face has no strip, so making element 6 leaves
    // element 5 null. Readers therefore use value() and test the pointer.
    while (array.size() <= index)
        array.append(nullptr);
    array[index] = l;
    return l;
}

// The raised edges, the caption strip and the shadow round label 0 as it stands.
void placeLayers(const QList<QLabel*>& lblArray)
{
    // A face at 32, 32 sized 1000 by 500 gives edge 1 at 16, 16 sized 1008 by 508, edge 2 at 16,
    // 16 sized 1024 by 524, edge 3 at 0, 0 sized 1048 by 548, and edge 4 at 0, 0 sized 1064 by
    // 564. Edge 1 ends short of the face's right side, so it shows only at the left and top; edge
    // 2 shows beyond it at the right and bottom. Edge 4 fills exactly the frame that
    // FitFrameToDialogLabel makes.
    const QRect t0 = twipsGeometry(lblArray.at(0));
    const QRect t1(t0.x() - 16, t0.y() - 16, t0.width() + 8, t0.height() + 8);
    const QRect t2(t1.x(), t1.y(), t1.width() + 16, t1.height() + 16);
    const QRect t3(t2.x() - 16, t2.y() - 16, t2.width() + 24, t2.height() + 24);
    const QRect edges[] = { t1, t2, t3, QRect(t3.x(), t3.y(), t3.width() + 16, t3.height() + 16) };
    for (int i = 1; i <= 4; ++i)
        if (QLabel* l = lblArray.value(i))
            setTwipsGeometry(l, edges[i - 1]);
    if (QLabel* strip = lblArray.value(5)) {
        // The font's height comes in pixels and is turned into twips, as setTwipsGeometry expects.
        const int lineHeight = QFontMetrics(strip->font()).height() * ui::twips::perPixel;
        setTwipsGeometry(strip, QRect(t0.x() + 8, t0.y() + 8, t0.width() - 24, lineHeight));
    }
    if (QLabel* shadow = lblArray.value(6))
        setTwipsGeometry(shadow, QRect(t1.x() + 32, t1.y() + 32, t0.width(), t0.height()));
}

} // namespace

QRect twipsGeometry(const QWidget* w)
{
    // setTwipsGeometry writes all four properties together, so Width stands for the set. Once set
    // they win over the pixel geometry, and code that sizes a widget by other means must rewrite
    // them.
    if (w->property("Width").isValid())
        return QRect(w->property("Left").toInt(), w->property("Top").toInt(), w->property("Width").toInt(),
            w->property("Height").toInt());
    const QRect g = w->geometry();
    return QRect(g.x() * ui::twips::perPixel, g.y() * ui::twips::perPixel, g.width() * ui::twips::perPixel,
        g.height() * ui::twips::perPixel);
}

void setTwipsGeometry(QWidget* w, const QRect& t)
{
    w->setProperty("Left", t.x());
    w->setProperty("Top", t.y());
    w->setProperty("Width", t.width());
    w->setProperty("Height", t.height());
    // The exact twips stay in the properties; reading them back from whole pixels would lose the
    // remainder.
    w->setGeometry(ui::twips::toPixels(t.x()), ui::twips::toPixels(t.y()), ui::twips::toPixels(t.width()),
        ui::twips::toPixels(t.height()));
}

void FitFrameToDialogLabel(QList<QLabel*>& lblArray, QWidget* frameDialog)
{
    QLabel* face = lblArray.at(0);
    QRect t = twipsGeometry(face);
    t.moveTo(32, 32);
    setTwipsGeometry(face, t);
    QRect f = twipsGeometry(frameDialog);
    f.setSize(QSize(t.width() + 64, t.height() + 64));
    setTwipsGeometry(frameDialog, f);
}

namespace {
// A face whose text is below 10 points becomes bold at 10. The size is judged as the form was
// designed: a form scaled to a larger screen has grown the text already, and the caption then
// takes 10 points grown by the same ratio. False when the font stays as it is.
bool captionFont(const QLabel* face, QFont& font)
{
    // Text designed at 8 points and now at 12 becomes 10 * 12 / 8 = 15 points. If the form shrank
    // it to 6, the sum gives 7.5 and the floor of 10 applies.
    const double now = font.pointSizeF();
    const QVariant designed = face->property(kDesignPointsProperty);
    const double design = designed.isValid() ? designed.toDouble() : now;
    // A font set in pixels reports -1 points, so this test also keeps such a font out of the
    // division.
    if (design <= 0 || design >= 10)
        return false;
    font.setPointSizeF(std::max(10.0, 10.0 * now / design));
    font.setBold(true);
    return true;
}
}

void MakeDialogOfLabel(QList<QLabel*>& lblArray, const QString& strCaption, int intRed, int intGreen, int intBlue,
    quint32 lngCaptionBackColor, quint32 lngCaptionForeColor)
{
    if (lblArray.isEmpty() || !lblArray.at(0)) {
        ui::MsgBox::show(QStringLiteral("MakeDialogOfLabel function works on Control Array of Labels"), vbOKOnly);
        return;
    }
    // The face gets its text colour and font first, because newLayer copies label 0 as it stands
    // at that moment. Colours follow, and geometry comes last, when all the layers exist.
    QLabel* face = lblArray.at(0);
    if (isTransparent(face) && !strCaption.isEmpty()) {
        ui::MsgBox::show(
            QStringLiteral("Caption text can not be accepted when BackStyle of Label(0) is Transparent\r") + kSource,
            vbOKOnly);
        return;
    }
    try {
        face->setProperty(kPanelProperty, true);
        const quint32 fore = foreColorOf(face);
        // Stored black and button text both give way to the caption colour; any other colour is
        // kept and serves for the strip's text too.
        if (fore == 0 || fore == kButtonText)
            setForeColor(face, lngCaptionForeColor);
        if (QFont font = face->font(); captionFont(face, font))
            face->setFont(font);
        QLabel* l1 = newLayer(lblArray, 1);
        QLabel* l2 = newLayer(lblArray, 2);
        QLabel* l3 = newLayer(lblArray, 3);
        QLabel* l4 = newLayer(lblArray, 4);
        // ForeColor is stored by now: an unset one read as button text above and was replaced.
        setColours(face, ui::rgb(intRed, intGreen, intBlue), face->property("ForeColor").toUInt());

        // A base component of 192 gives 253 for the light edge, 123 for the dark one and 218 for
        // the outer one. A refusal comes before the first show(), so the new layers then stay
        // hidden.
        const quint32 light = shade(intRed, intGreen, intBlue, 61);
        setColours(l1, light, light);
        const quint32 dark = shade(intRed, intGreen, intBlue, -69);
        setColours(l2, dark, dark);
        const quint32 outer = shade(intRed, intGreen, intBlue, 26);
        setColours(l3, outer, outer);
        setColours(l4, 0, 0);

        if (!strCaption.isEmpty()) {
            QLabel* strip = newLayer(lblArray, 5);
            strip->setText(strCaption);
            setColours(strip, lngCaptionBackColor, face->property("ForeColor").toUInt());
            strip->setAutoFillBackground(true);
            // newLayer put the strip beneath all the other layers; it has to lie over the face to
            // be seen.
            strip->raise();
            strip->show();
        }
        l1->show();
        l2->show();
        l3->show();
        l4->show();
        if (isTransparent(face)) {
            QLabel* shadow = newLayer(lblArray, 6);
            setColours(shadow, 0, 0);
            // The shadow copied the face's BackStyle 0, for which setColours turns the fill off;
            // without this line nothing would be painted.
            shadow->setAutoFillBackground(true);
            shadow->show();
        }
        placeLayers(lblArray);
        // The dialog's own controls lie in front of every label.
        if (QWidget* frame = face->parentWidget()) {
            for (QObject* child : frame->children()) {
                auto* w = qobject_cast<QWidget*>(child);
                if (w && !lblArray.contains(qobject_cast<QLabel*>(w)))
                    w->raise();
            }
        }
    } catch (const ColourError&) {
        ui::MsgBox::show(QStringLiteral("Value of any color can not be less than 69\r") + kSource, vbOKOnly);
    } catch (...) {
        ShowErrorMessage(std::current_exception());
    }
}

void FitDialogOfLabelToFrame(QList<QLabel*>& lblArray, QWidget* frameDialog)
{
    if (lblArray.isEmpty() || !lblArray.at(0))
        return;
    // The frame's twips follow its pixels as they stand.
    const QRect g = frameDialog->geometry();
    // The properties must be rewritten from the pixels first, or twipsGeometry would go on giving
    // the frame's former size.
    const QRect f(ui::twips::fromPixels(g.topLeft()), ui::twips::fromPixels(g.size()));
    frameDialog->setProperty("Left", f.x());
    frameDialog->setProperty("Top", f.y());
    frameDialog->setProperty("Width", f.width());
    frameDialog->setProperty("Height", f.height());
    // The reverse of FitFrameToDialogLabel: a frame of 3000 by 2000 twips gives a face of 2936 by
    // 1936.
    setTwipsGeometry(lblArray.at(0), QRect(32, 32, f.width() - 64, f.height() - 64));
    placeLayers(lblArray);
}

DialogFrameDragger::DialogFrameDragger(const QList<QLabel*>& labels, QWidget* frame)
    : QObject(frame)
    , m_frame(frame)
{
    // Only labels present now get the filter, so the dragger must be made after the layers. Null
    // gaps are skipped.
    for (QLabel* l : labels)
        if (l)
            l->installEventFilter(this);
}

bool DialogFrameDragger::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Any button drags, under the size-all pointer.
        auto* e = static_cast<QMouseEvent*>(event);
        m_pressGlobal = e->globalPosition().toPoint();
        // Each move is reckoned from these two starting points, not from the move before, so no
        // error builds up during a drag.
        m_frameStart = m_frame->pos();
        m_grabbed = w;
        // With the mouse grabbed, moves and the release reach this label even when the pointer has
        // left it.
        w->grabMouse();
        ui::MousePointer::set(vbSizePointer);
        return true;
    }
    case QEvent::MouseMove: {
        // A move without a press on this same label is passed on to the label.
        if (m_grabbed != w)
            return false;
        auto* e = static_cast<QMouseEvent*>(event);
        // The grabbed point stays under the pointer, wherever it goes: beyond the form's edges
        // too, until the frame is placed again.
        const QPoint to = m_frameStart + (e->globalPosition().toPoint() - m_pressGlobal);
        m_frame->move(to);
        // Keeps the stored position in step, since twipsGeometry reads the properties and not the
        // pixels.
        m_frame->setProperty("Left", to.x() * ui::twips::perPixel);
        m_frame->setProperty("Top", to.y() * ui::twips::perPixel);
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (m_grabbed == w) {
            w->releaseMouse();
            m_grabbed = nullptr;
            ui::MousePointer::set(vbDefault);
            return true;
        }
        return false;
    default:
        return false;
    }
}

void MakeDialogDraggable(const QList<QLabel*>& lblArray, QWidget* frameDialog)
{
    // Lies over the window's own controls by design (what looks at overlaps skips it).
    frameDialog->setProperty("floatingFrame", true);
    new DialogFrameDragger(lblArray, frameDialog);
}

void DressLaidOutDialog(QList<QLabel*>& lblArray, QFrame* frameDialog, const QString& strCaption, int intRed,
    int intGreen, int intBlue, quint32 lngCaptionBackColor, quint32 lngCaptionForeColor, bool draggable)
{
    QLabel* face = lblArray.value(0);
    // More than one element means the dialog is dressed already; a second pass would add another
    // set of layers.
    if (!face || lblArray.size() > 1)
        return;
    QFont stripFont = face->font();
    // Worked out on a copy: the face itself gets this font only in MakeDialogOfLabel, but the
    // strip's height is needed now for the top margin.
    captionFont(face, stripFont);
    const int edge = ui::twips::toPixels(64);
    const int strip = strCaption.isEmpty() ? 0 : QFontMetrics(stripFont).height() + 6;
    frameDialog->setFrameShape(QFrame::NoFrame);
    // The shaper leaves these margins alone when it closes up a form's layouts to fit a small work
    // area: the frame lies over the form, outside its layout.
    if (QLayout* layout = frameDialog->layout())
        layout->setContentsMargins(edge + 4, edge + std::max(strip, 4), edge + 4, edge + 4);
    // Must follow the margins, so that the size taken includes the room for edges and strip.
    frameDialog->adjustSize();
    const QSize size = ui::twips::fromPixels(frameDialog->size());
    // The face is made 64 twips smaller each way and FitFrameToDialogLabel adds the 64 again, so
    // the frame keeps its size and gets its properties.
    setTwipsGeometry(face, QRect(32, 32, size.width() - 64, size.height() - 64));
    FitFrameToDialogLabel(lblArray, frameDialog);
    MakeDialogOfLabel(lblArray, strCaption, intRed, intGreen, intBlue, lngCaptionBackColor, lngCaptionForeColor);
    // Under the controls, the strip over the face and the face over its edges.
    QList<int> order { 5 };
    for (int i = 0; i < int(lblArray.size()); ++i)
        if (i != 5)
            order << i;
    // Each lower() goes beneath the one before, so the order 5, 0, 1, 2, 3, 4, 6 ends as strip,
    // face, edges and shadow from top to bottom, all under the controls.
    for (int i : std::as_const(order))
        if (QLabel* l = lblArray.value(i))
            l->lower();
    if (draggable)
        MakeDialogDraggable(lblArray, frameDialog);
}
