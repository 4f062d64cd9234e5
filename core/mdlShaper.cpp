#include "core/mdlShaper.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlDialogFrames.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Screen.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/DesignFaces.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {
const QString kCommonFont = QStringLiteral("Segoui");

}

namespace shaper {

void collectControls(QWidget* parent, QList<QWidget*>& out)
{
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        out.append(w);
        if (qobject_cast<Nedo*>(w) || qobject_cast<Pikro*>(w) || qobject_cast<FlexGrid*>(w)
            || qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w))
            continue;
        collectControls(w, out);
    }
}

void setBackColor(QWidget* w, quint32 colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ui::vbColor(colour));
    // A button, check box or option button fills its back with the button colour of its palette.
    if (qobject_cast<QAbstractButton*>(w))
        p.setColor(QPalette::Button, ui::vbColor(colour));
    w->setPalette(p);
    w->setAutoFillBackground(true);
    w->setProperty("BackColor", colour);
}

bool isInputControl(const QWidget* w)
{
    return qobject_cast<const Nedo*>(w) || qobject_cast<const Pikro*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const QListWidget*>(w);
}

void dressInputControl(QWidget* w, quint32 focusBackColor)
{
    if (qobject_cast<Nedo*>(w) || qobject_cast<Pikro*>(w)) {
        w->setProperty("Appearance", 0);
        w->setProperty("BorderStyle", 0);
        w->setProperty("GotFocusBackColor", focusBackColor);
        w->setProperty("GotFocusForeColor", 0u);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setFrame(false);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        c->setFrame(false);
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        l->setFrameShape(QFrame::NoFrame);
    }
}

void setCommonFont(QWidget* w, const QString& fontsToKeep)
{
    QFont f = w->font();
    const QString family = f.family();
    if (family.contains(QStringLiteral("Wingdin"), Qt::CaseInsensitive))
        return;
    if (!fontsToKeep.isEmpty() && fontsToKeep.contains(family, Qt::CaseInsensitive))
        return;
    f.setFamily(kCommonFont);
    w->setFont(f);
}

void scaleFontSize(QWidget* w, double points, double ratio)
{
    QFont f = w->font();
    if (points > 0)
        f.setPointSizeF(points * ratio);
    w->setFont(f);
}

void scalePikroList(QWidget* w, double vertical, double horizontal, double columns)
{
    auto* p = qobject_cast<Pikro*>(w);
    if (!p)
        return;
    if (FlexGrid* g = p->grid(); g && g->rows() > 0)
        g->setRowHeight(0, static_cast<int>(g->rowHeight(0) * vertical));
    try {
        p->setListHeight(static_cast<int>(p->listHeight() * vertical));
    } catch (...) {
        // a list height the control refuses stays as it was
    }
    p->setListWidth(static_cast<int>(p->listWidth() * horizontal));
    for (int c = 0; c < p->cols(); ++c)
        p->setColWidth(c, static_cast<int>(p->colWidth(c) * columns));
}

void dressButtonsAndChecks(QWidget* w, bool graphicalButtons, bool colourFrames)
{
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (graphicalButtons) {
            b->setProperty("Style", 1);
            setBackColor(b, lngButtonBackColor);
        }
    } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
        // Style 1 is a check box drawn as a button.
        setBackColor(c, c->property("Style").toInt() == 0 ? lngFormBackColor : lngButtonBackColor);
    } else if (qobject_cast<QRadioButton*>(w)) {
        setBackColor(w, lngFormBackColor);
    } else if (colourFrames && qobject_cast<QGroupBox*>(w)) {
        setBackColor(w, lngFormBackColor);
    }
}

bool placedByHand(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    if (!parent || !parent->layout())
        return true;
    return parent->layout()->indexOf(const_cast<QWidget*>(w)) < 0;
}

QSize fitTextToRoom(QWidget* form, const QSize& room)
{
    constexpr double kSmallestPoints = 8.0;
    constexpr int kTightSpacing = 2;
    constexpr int kTightMargin = 4;
    if (!form || !form->layout())
        return form ? form->minimumSizeHint() : QSize();
    // Spacing and fixed widths do not shrink with the text, so a step seldom fits at once.
    for (int step = 0; step < 12; ++step) {
        const QSize need = form->minimumSizeHint();
        if (need.width() <= room.width() && need.height() <= room.height())
            break;
        const double ratio = std::min(need.width() > room.width() ? double(room.width()) / need.width() : 1.0,
            need.height() > room.height() ? double(room.height()) / need.height() : 1.0);
        QList<QWidget*> controls;
        collectControls(form, controls);
        // A floating dialog's panel keeps the text its dressing gave it: its caption strip is one
        // line of that text high, and the dialog lies over the form, outside what has to fit.
        controls.removeIf([](const QWidget* w) { return w->property(kPanelProperty).toBool(); });
        QList<double> points;
        for (QWidget* w : std::as_const(controls))
            points << w->font().pointSizeF();
        bool smaller = false;
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const double to = std::max(kSmallestPoints, points.at(i) * ratio);
            if (points.at(i) > 0 && to < points.at(i)) {
                scaleFontSize(controls.at(i), to, 1.0);
                smaller = true;
            }
        }
        if (!smaller)
            break;
        form->layout()->activate();
    }
    // The rows then close up: the room between them and round the frames' contents shrinks. A
    // frame placed by hand over the form (a floating dialog) keeps the margins that hold its
    // caption strip and edges.
    if (const QSize need = form->minimumSizeHint(); need.width() > room.width() || need.height() > room.height()) {
        QList<QLayout*> layouts = form->findChildren<QLayout*>();
        layouts.prepend(form->layout());
        const auto inFloatingFrame = [form](const QLayout* l) {
            for (const QWidget* w = l->parentWidget(); w && w != form; w = w->parentWidget())
                if (placedByHand(w))
                    return true;
            return false;
        };
        // A spacing left to the style reads as -1.
        const auto tight = [](int spacing, int to) { return spacing < 0 || spacing > to ? to : spacing; };
        for (QLayout* l : std::as_const(layouts)) {
            if (auto* grid = qobject_cast<QGridLayout*>(l)) {
                grid->setVerticalSpacing(tight(grid->verticalSpacing(), kTightSpacing));
                grid->setHorizontalSpacing(tight(grid->horizontalSpacing(), kTightSpacing * 2));
            } else {
                l->setSpacing(tight(l->spacing(), kTightSpacing));
            }
            if (inFloatingFrame(l))
                continue;
            const QMargins m = l->contentsMargins();
            l->setContentsMargins(qMin(m.left(), kTightMargin), qMin(m.top(), kTightMargin),
                qMin(m.right(), kTightMargin), qMin(m.bottom(), kTightMargin));
        }
        form->layout()->activate();
    }
    // Still wider than the room: the grids give up width, the widest first, as far as their frames
    // let them. Their columns scroll within them to the cell the clerk moves to, while the boxes,
    // figures and buttons beside them stay whole in sight.
    if (form->minimumSizeHint().width() > room.width()) {
        QList<QWidget*> controls;
        collectControls(form, controls);
        QList<FlexGrid*> grids;
        QList<int> widths;
        for (QWidget* w : std::as_const(controls))
            if (auto* g = qobject_cast<FlexGrid*>(w);
                g && g->isVisibleTo(form) && g->minimumWidth() > g->minimumSizeHint().width()) {
                grids << g;
                widths << g->minimumWidth();
            }
        // Each grid at most `level` wide, none below its frame's need.
        const auto fitsAt = [&](int level) {
            for (qsizetype i = 0; i < grids.size(); ++i)
                grids.at(i)->setMinimumWidth(
                    std::max(grids.at(i)->minimumSizeHint().width(), std::min(widths.at(i), level)));
            form->layout()->activate();
            return form->minimumSizeHint().width() <= room.width();
        };
        const int widest = grids.isEmpty() ? 0 : *std::max_element(widths.cbegin(), widths.cend());
        // A form that does not fit even so keeps its grids as they were: the work area scrolls it.
        if (!grids.isEmpty() && !fitsAt(0)) {
            fitsAt(widest);
        } else if (!grids.isEmpty()) {
            // The widest level at which the form fits.
            int low = 0;
            int high = widest;
            while (low < high) {
                const int mid = (low + high + 1) / 2;
                if (fitsAt(mid))
                    low = mid;
                else
                    high = mid - 1;
            }
            fitsAt(low);
        }
    }
    // A text box keeps the floor height of its first, larger text; made smaller, it needs only its text's.
    if (form->minimumSizeHint().height() > room.height()) {
        QList<QWidget*> controls;
        collectControls(form, controls);
        for (QWidget* w : std::as_const(controls))
            if (qobject_cast<Nedo*>(w) && w->minimumHeight() > 0)
                w->setMinimumHeight(std::min(w->minimumHeight(), w->fontMetrics().height() + 4));
        form->layout()->activate();
    }
    return form->minimumSizeHint();
}

QSize roomInWorkArea(const QWidget* form)
{
    const auto* frame = form ? qobject_cast<const QMdiSubWindow*>(form->parentWidget()) : nullptr;
    if (!frame || !frame->mdiArea())
        return {};
    return frame->mdiArea()->viewport()->size().shrunkBy(frame->contentsMargins());
}

} // namespace shaper

void ScaleFormToScreen(int DesignCode, QWidget* form, double CustomWidth, double CustomHeight, bool GraphicalButtons,
    const QString& FontsToKeep)
{
    if (!form)
        return;
    ui::registerFontSubstitutions();
    double designWidth = 0, designHeight = 0;
    switch (DesignCode) {
    case 0:
        designWidth = 640;
        designHeight = 480;
        break;
    case 1:
        designWidth = 800;
        designHeight = 600;
        break;
    case 2:
        designWidth = 1024;
        designHeight = 768;
        break;
    case 3:
        designWidth = 1280;
        designHeight = 1024;
        break;
    case 4:
        designWidth = 1600;
        designHeight = 1200;
        break;
    case 5:
        designWidth = CustomWidth;
        designHeight = CustomHeight;
        break;
    default:
        break;
    }
    const QSize screen = ui::screenSize();
    const double h = designWidth > 0 ? screen.width() / designWidth : 1.0;
    const double v = designHeight > 0 ? screen.height() / designHeight : 1.0;

    form->resize(static_cast<int>(std::lround(form->width() * h)), static_cast<int>(std::lround(form->height() * v)));
    shaper::setBackColor(form, lngFormBackColor);

    QList<QWidget*> controls;
    shaper::collectControls(form, controls);
    // Text is scaled by the smaller ratio: the forms are laid out for a 4:3 screen, and on a wide
    // one text grown by the width's ratio outgrows the boxes, whose height grows by the other, and
    // the layouts past the width the screen adds: figures would show cut.
    const double text = std::min(h, v);
    // A control inherits its frame's font: each is scaled once from the size it had before,
    // never again on top of its frame's scaling.
    QList<double> points;
    for (QWidget* w : std::as_const(controls))
        points << w->font().pointSizeF();
    for (qsizetype i = 0; i < controls.size(); ++i) {
        QWidget* w = controls.at(i);
        if (!w->property(kDesignPointsProperty).isValid())
            w->setProperty(kDesignPointsProperty, points.at(i));
        shaper::scaleFontSize(w, points.at(i), text);
        shaper::scalePikroList(w, v, h, h);
        if (shaper::isInputControl(w))
            shaper::dressInputControl(w, ui::rgb(208, 239, 239));
        shaper::setCommonFont(w, FontsToKeep);
        shaper::dressButtonsAndChecks(w, GraphicalButtons, true);
        if (shaper::placedByHand(w)) {
            // A control parked off the form (negative left) comes back onto it.
            const int left = w->x() >= 0 ? w->x() : w->x() + 5000;
            w->setGeometry(static_cast<int>(std::lround(left * h)), static_cast<int>(std::lround(w->y() * v)),
                static_cast<int>(std::lround(w->width() * h)), static_cast<int>(std::lround(w->height() * v)));
        }
    }
}
