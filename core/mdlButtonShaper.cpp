#include "core/mdlButtonShaper.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlDialogFrames.h"
#include "core/mdlShaper.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/DesignFaces.h"

#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QWidget>

namespace {
int grown(int value, int percent) { return value + value * percent / 100; }

// Steps shared by both enlargers: font size 10, a fifth more height and top, 19 percent more
// width and left, the drop-down lists in proportion, and the common font.
void enlarge(QWidget* w)
{
    QFont f = w->font();
    f.setPointSize(10);
    w->setFont(f);
    if (shaper::placedByHand(w)) {
        // A control that keeps its place in twips (the floating dialogs' panels) grows there,
        // so the frames fitted to it later grow with it.
        if (w->property("Width").isValid()) {
            const QRect t = twipsGeometry(w);
            setTwipsGeometry(w, QRect(grown(t.x(), 19), grown(t.y(), 20), grown(t.width(), 19), grown(t.height(), 20)));
        } else {
            w->setGeometry(grown(w->x(), 19), grown(w->y(), 20), grown(w->width(), 19), grown(w->height(), 20));
        }
    }
    if (qobject_cast<Pikro*>(w)) {
        ui::doEvents();
        shaper::scalePikroList(w, 1.2, 1.19, 1.2);
    }
    shaper::setCommonFont(w, {});
}

// A brick-red chip with a white arrow head, drawn at the sizes buttons ask for.
QPixmap commandPicture(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(ui::vbColor(lngButtonBackColor));
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s / 5, s / 5);
    QPainterPath arrow;
    arrow.moveTo(s * 0.38, s * 0.25);
    arrow.lineTo(s * 0.68, s * 0.5);
    arrow.lineTo(s * 0.38, s * 0.75);
    p.setPen(QPen(Qt::white, std::max(1.5, s / 8), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
    return pixmap;
}
}

const ui::ImageList& ProgramImages()
{
    static const ui::ImageList images = [] {
        ui::ImageList list;
        QIcon cmd;
        for (int size : { 16, 24, 32, 48 })
            cmd.addPixmap(commandPicture(size));
        list.add(QStringLiteral("cmd"), cmd);
        return list;
    }();
    return images;
}

void EnlargeFormControlsWithPictures(
    QWidget* form, bool PictureButtons, const ui::ImageList& Images, const QString& ImageKey)
{
    if (!form)
        return;
    ui::registerFontSubstitutions();
    QList<QWidget*> controls;
    shaper::collectControls(form, controls);
    const QIcon picture = Images.icon(ImageKey);
    for (QWidget* w : controls) {
        enlarge(w);
        if (auto* b = qobject_cast<QPushButton*>(w); b && PictureButtons) {
            b->setProperty("Style", 1);
            b->setIcon(picture);
        }
    }
}

void EnlargeFormControls(QWidget* form, bool GraphicalButtons)
{
    if (!form)
        return;
    ui::registerFontSubstitutions();
    shaper::setBackColor(form, lngFormBackColor);
    QList<QWidget*> controls;
    shaper::collectControls(form, controls);
    for (QWidget* w : controls) {
        enlarge(w);
        if (shaper::isInputControl(w))
            shaper::dressInputControl(w, ui::rgb(235, 248, 248));
        shaper::dressButtonsAndChecks(w, GraphicalButtons, false);
    }
}
