#pragma once
// What a window shows wrong as the clerk looks at it: a control cut by its frame, a caption or
// button text cut by its width, a box squashed below a line of its text or showing its text from
// the middle, a figure cut in its box or its grid cell (any text of a report's grid, when asked),
// a heading cut, a list box's entry cut, two controls lying over each other (the floating dialog
// frames are layers of their own), a floating dialog's caption strip not one line of its text
// high or its caption not bold at 10 points or more, a check box or option button filled in
// another colour than its back colour.
// Shared by the window sweep and the tests of single windows.

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlDialogFrames.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "tests/support/GridTexts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <cstdlib>

namespace windowfaults {

inline QString plain(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// The name a fault gives a control: its objectName, else its class and text.
inline QString nameOf(const QWidget* w)
{
    if (!w->objectName().isEmpty())
        return w->objectName();
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), text);
}

// A control the clerk reads or works: the typed boxes, lists and grids are whole controls (their
// inner parts are theirs), labels only when they hold text.
inline bool isControl(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w))
        return !l->text().trimmed().isEmpty();
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w)
        || qobject_cast<const QComboBox*>(w) || qobject_cast<const Nedo*>(w) || qobject_cast<const Pikro*>(w)
        || qobject_cast<const QAbstractScrollArea*>(w);
}

inline bool isWhole(const QWidget* w)
{
    return qobject_cast<const Nedo*>(w) || qobject_cast<const Pikro*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractButton*>(w);
}

// The floating dialog frames (filter, find, totals) lie over the window by design: each is a
// layer of its own.
// So does a frame a form places by hand over its laid-out controls.
inline bool isLayer(const QWidget* w)
{
    if (w->property("floatingFrame").toBool())
        return true;
    const QWidget* parent = w->parentWidget();
    return qobject_cast<const QFrame*>(w) && !qobject_cast<const QLabel*>(w) && parent && parent->layout()
        && parent->layout()->indexOf(const_cast<QWidget*>(w)) < 0 && !isControl(w);
}

// The labels a floating dialog is drawn with (its face, edges and caption strip, placed by hand
// under the controls its layout places) are its panel, not controls of it.
inline bool isPanelLabel(const QWidget* w)
{
    const QWidget* parent = w->parentWidget();
    return qobject_cast<const QLabel*>(w) && parent && parent->property("floatingFrame").toBool() && parent->layout()
        && parent->layout()->indexOf(const_cast<QWidget*>(w)) < 0;
}

// A dressed dialog's controls, each lying on its face clear of its caption strip (label 0 and
// label 5 of its panel, placed by hand beside what its layout places): a form made to fit a small
// work area keeps the margins that hold them apart.
inline QStringList dialogFaults(QWidget* dialog)
{
    const auto byHand = [dialog](const QWidget* w) {
        return dialog->layout() && dialog->layout()->indexOf(const_cast<QWidget*>(w)) < 0;
    };
    QLabel* strip = nullptr;
    for (QLabel* l : dialog->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        if (byHand(l) && l->objectName().endsWith(QLatin1String("(5)")))
            strip = l;
    QLabel* face
        = strip ? dialog->findChild<QLabel*>(strip->objectName().chopped(3), Qt::FindDirectChildrenOnly) : nullptr;
    if (!face)
        return { QStringLiteral("%1 not dressed as a dialog").arg(nameOf(dialog)) };
    QStringList faults;
    for (QWidget* c : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (c->isHidden() || (qobject_cast<QLabel*>(c) && byHand(c)))
            continue;
        if (c->geometry().intersects(strip->geometry()))
            faults << QStringLiteral("%1: %2 under the caption strip").arg(nameOf(dialog), nameOf(c));
        else if (!face->geometry().contains(c->geometry()))
            faults << QStringLiteral("%1: %2 off its face").arg(nameOf(dialog), nameOf(c));
    }
    return faults;
}

struct Found {
    QWidget* control;
    QWidget* layer;
};

inline void collect(QWidget* parent, QWidget* layer, QList<Found>& out)
{
    for (QObject* o : parent->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow() || w->isHidden() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        QWidget* own = isLayer(w) ? w : layer;
        if (isControl(w) && !isPanelLabel(w))
            out.append(Found { w, own });
        if (!isWhole(w))
            collect(w, own, out);
    }
}

inline QRect globalRect(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The part of the control its frames leave in sight (empty when a frame cuts it off wholly).
inline QRect shownPart(const QWidget* w, const QWidget* top)
{
    QRect r = globalRect(w);
    for (const QWidget* p = w->parentWidget(); p && p != top->parentWidget(); p = p->parentWidget())
        r &= globalRect(p);
    return r;
}

// Text a caption cannot show in the width it is given.
inline bool captionCut(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()) || !l->pixmap().isNull())
            return false;
        const QRect room
            = l->contentsRect().marginsRemoved(QMargins(l->margin(), l->margin(), l->margin(), l->margin()));
        const QFontMetrics fm(l->font());
        if (l->wordWrap())
            return l->heightForWidth(l->width()) > l->height() + 1;
        const QStringList lines = plain(l->text()).split(QLatin1Char('\n'));
        for (const QString& line : lines)
            if (fm.horizontalAdvance(line) > room.width() + 1)
                return true;
        return fm.height() * lines.size() > room.height() + 2;
    }
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        if (b->text().isEmpty())
            return false;
        QStyleOptionButton opt;
        opt.initFrom(b);
        const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        const QFontMetrics fm(b->font());
        int need = 0;
        for (const QString& line : plain(b->text()).split(QLatin1Char('\n')))
            need = qMax(need, fm.horizontalAdvance(line));
        if (!b->icon().isNull())
            need += b->iconSize().width() + 4;
        return need > room.width() + 1 || fm.height() > room.height() + 2;
    }
    if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
        auto* b = static_cast<QAbstractButton*>(w);
        return !b->text().isEmpty() && b->sizeHint().width() > b->width() + 1;
    }
    return false;
}

// A box too small for a line of its text: squashed to a sliver, or lower than its font.
inline bool boxSquashed(QWidget* w)
{
    if (!(qobject_cast<Nedo*>(w) || qobject_cast<Pikro*>(w) || qobject_cast<QComboBox*>(w)
            || (qobject_cast<QLineEdit*>(w) && !qobject_cast<Nedo*>(w->parentWidget())
                && !qobject_cast<Pikro*>(w->parentWidget()))))
        return false;
    const QFontMetrics fm(w->font());
    QWidget* box = w;
    if (qobject_cast<Nedo*>(w) || qobject_cast<Pikro*>(w))
        box = w->findChild<QLineEdit*>();
    if (!box)
        return false;
    return w->width() < fm.averageCharWidth() * 4 || box->height() < fm.height();
}

inline bool looksLikeNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[-(]?[0-9][0-9,]*(\\.[0-9]+)?\\)?( ?(Dr|Cr))?$"));
    return number.match(text).hasMatch();
}

// The line edit showing a box's text (a typed box's own, a list's search box, a plain one).
inline QLineEdit* lineOf(QWidget* w)
{
    if (qobject_cast<Nedo*>(w) || qobject_cast<Pikro*>(w))
        return w->findChild<QLineEdit*>();
    return qobject_cast<QLineEdit*>(w);
}

inline QString boxText(QWidget* w)
{
    QLineEdit* line = lineOf(w);
    return line ? line->text().trimmed() : QString();
}

// A figure a box holds that does not fit the box.
inline bool figureCut(QWidget* w)
{
    QLineEdit* line = lineOf(w);
    if (!line || !looksLikeNumber(line->text().trimmed()))
        return false;
    if (qobject_cast<Nedo*>(w->parentWidget()) || qobject_cast<Pikro*>(w->parentWidget()))
        return false; // checked with its box
    const QMargins m = line->textMargins();
    // A line edit keeps a frame's width and 2 px of its own on each side of the text.
    const int frame = line->hasFrame() ? line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, line) : 0;
    const int room = line->width() - m.left() - m.right() - 2 * frame - 2 * 2;
    return QFontMetrics(line->font()).horizontalAdvance(line->text()) > room;
}

// A box not being typed in that shows its text from the middle: longer than the box, scrolled to
// its end ("hree Ganesh Bricks").
inline bool textScrolled(QWidget* w)
{
    QLineEdit* line = lineOf(w);
    if (!line || line->hasFocus() || line->text().isEmpty() || line->echoMode() != QLineEdit::Normal
        || !(line->alignment() & Qt::AlignLeft) || line->cursorPosition() == 0)
        return false;
    if (qobject_cast<Nedo*>(w->parentWidget()) || qobject_cast<Pikro*>(w->parentWidget()))
        return false; // checked with its box
    // A look-up list puts its cursor after the entry found, as the typing left it.
    if (qobject_cast<Pikro*>(w))
        return false;
    return QFontMetrics(line->font()).horizontalAdvance(line->text()) > line->contentsRect().width();
}

// Headings of a grid cut by their columns, figures (amounts, Dr/Cr balances, dates) cut by their
// cells; with `everyText`, a grid that fits every text, every text of its rows too. Each text is
// measured in the font its cell is painted in. A column whose width the window gives (a share, a
// kept setting) is checked for its figures alone, and a report grid kept to its headings' widths
// (its words may be cut) for its headings and figures.
inline QStringList gridFaults(FlexGrid* g, bool everyText = false)
{
    QStringList faults;
    everyText = everyText && g->fitsEveryText();
    constexpr int padding = 6; // the cell's text keeps 3 px off each side
    const auto px = [](int twips) { return twips / 15; };
    for (int r = 0; r < g->rows(); ++r) {
        const bool heading = r < g->fixedRows();
        if (!heading && g->rowHeight(r) == 0)
            continue;
        for (int c = 0; c < g->cols(); ++c) {
            if (g->colWidth(c) < 31)
                continue;
            const QString painted = g->textMatrix(r, c);
            const QString text = painted.trimmed();
            const bool figure = looksLikeNumber(text) || testsupport::isFigureText(text);
            if (text.isEmpty() || (!heading && !everyText && !figure))
                continue;
            // A width an entry grid keeps may cut any text under it. A width the report gives or
            // keeps may cut a heading or words under it; only a figure it never cuts.
            if (g->colWidthKept(c) || (g->colWidthGiven(c) && (heading || !figure)))
                continue;
            // A separator row's rule ("=====") fills its cell, cut where the cell ends.
            if (!heading && text.count(text.front()) == text.size() && !text.front().isLetterOrNumber())
                continue;
            int width = px(g->colWidth(c));
            // A text merged over its equal neighbours has their width too.
            if (g->mergeCells() != 0 && (g->mergeRow(r) || (!heading && everyText))) {
                if (c > 0 && g->colWidth(c - 1) >= 31 && g->textMatrix(r, c - 1).trimmed() == text)
                    continue;
                for (int n = c + 1; n < g->cols() && g->textMatrix(r, n).trimmed() == text; ++n)
                    width += g->colWidth(n) >= 31 ? px(g->colWidth(n)) : 0;
            }
            // The spaces a text is padded with take room too.
            const QFontMetrics fm(g->fontAt(r, c));
            if (fm.horizontalAdvance(g->wordWrap() ? text : painted) + padding > width) {
                faults << QStringLiteral("%1 %2 \"%3\" cut to %4 px")
                              .arg(nameOf(g), heading ? QStringLiteral("heading") : QStringLiteral("cell"), text)
                              .arg(width);
                if (faults.size() > 5)
                    return faults;
            }
        }
    }
    return faults;
}

// A dropped look-up list as its control promises it: as wide as its ListWidth, and shown whole:
// between the window's sides, or standing over them within the screen (how far it drops below
// the window is another matter).
inline QStringList droppedListFaults(Pikro* p, QWidget* form)
{
    QStringList faults;
    const int wide = ui::twips::toPixels(p->listWidth());
    if (p->grid()->width() != wide)
        faults << QStringLiteral("%1 list %2 px wide, its ListWidth %3 twips (%4 px)")
                      .arg(p->objectName())
                      .arg(p->grid()->width())
                      .arg(p->listWidth())
                      .arg(wide);
    const QRect whole = globalRect(p->grid());
    if (p->grid()->isWindow()) {
        const QRect area = p->grid()->screen()->availableGeometry();
        if (whole.left() < area.left() || whole.right() > area.right())
            faults << p->objectName() + QStringLiteral(" list cut at the screen's side");
        return faults;
    }
    int left = whole.left(), right = whole.right();
    for (QWidget* a = p->grid()->parentWidget(); a && a != form->parentWidget(); a = a->parentWidget()) {
        left = qMax(left, globalRect(a).left());
        right = qMin(right, globalRect(a).right());
    }
    if (left != whole.left() || right != whole.right())
        faults << p->objectName() + QStringLiteral(" list cut at the window's side");
    return faults;
}

// Entries of a list box cut by its width.
inline QStringList listBoxFaults(QListWidget* list)
{
    QStringList faults;
    const QFontMetrics fm(list->font());
    // An entry keeps a few pixels off each side of the box's inner width.
    const int room = list->viewport()->width() - 2 * 3;
    for (int i = 0; i < list->count(); ++i) {
        const QString text = list->item(i)->text();
        if (!list->item(i)->isHidden() && fm.horizontalAdvance(text) > room)
            faults << QStringLiteral("%1 entry \"%2\" cut to %3 px").arg(nameOf(list), text).arg(room);
    }
    return faults;
}

// A report view's button row runs on past the window's right edge, cut off there: a control of
// it cut on that side alone is as the window means it.
inline bool cutAtTheRightByDesign(const QWidget* w, const QRect& shown)
{
    if (!w->property("cutAtRightEdge").toBool())
        return false;
    const QRect whole = globalRect(w);
    return shown.isEmpty()
        || (shown.left() == whole.left() && shown.top() == whole.top() && shown.bottom() == whole.bottom());
}

// A dressed dialog's caption strip is one line of its text high, in the text the dressing gave it:
// bold at 10 points or more where the window was designed with smaller text, and never made
// smaller since (a window fitted to a small work area leaves it alone).
inline QStringList captionStripFaults(QWidget* form)
{
    QStringList faults;
    for (QLabel* strip : form->findChildren<QLabel*>()) {
        if (!strip->objectName().endsWith(QLatin1String("(5)")) || !strip->isVisibleTo(form))
            continue;
        auto* face
            = strip->parentWidget()->findChild<QLabel*>(strip->objectName().chopped(3), Qt::FindDirectChildrenOnly);
        if (!face || !face->property(kPanelProperty).toBool())
            continue;
        const QFont font = strip->font();
        const int line = QFontMetrics(font).height();
        if (std::abs(strip->height() - line) > 1)
            faults
                << QStringLiteral("%1 %2 px high for a line of %3").arg(nameOf(strip)).arg(strip->height()).arg(line);
        const QVariant designed = face->property(kDesignPointsProperty);
        const bool designedSmall = designed.isValid() && designed.toDouble() < 10;
        if (font.pointSizeF() < 10 || face->font().pointSizeF() < 10 || (designedSmall && !font.bold()))
            faults << QStringLiteral("%1 caption at %2 points%3")
                          .arg(nameOf(strip))
                          .arg(font.pointSizeF())
                          .arg(font.bold() ? QString() : QStringLiteral(", not bold"));
    }
    return faults;
}

// A check box or option button given a back colour fills its back with it: the fill is the
// window colour its palette holds (a window may colour its controls again, as the general voucher
// does by voucher type).
inline QStringList backColourFaults(QWidget* form)
{
    QStringList faults;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (!(qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) || !b->property("BackColor").isValid()
            || !b->autoFillBackground())
            continue;
        const QColor meant = b->palette().color(QPalette::Window);
        const QColor filled = b->palette().color(b->backgroundRole());
        if (filled != meant)
            faults
                << QStringLiteral("%1 filled %2, not its back colour %3").arg(nameOf(b), filled.name(), meant.name());
    }
    return faults;
}

// A button a report view leaves where it was drawn, over its grid, is as the window means it
// while it covers none of the grid's cells that hold a text.
inline bool overGridByDesign(const QWidget* w, const QWidget* other)
{
    const auto* g = qobject_cast<const FlexGrid*>(other);
    if (!g || !w->property("overGridByDesign").toBool())
        return false;
    const QRect over = globalRect(w);
    for (int r = 0; r < g->rows(); ++r)
        for (int c = 0; c < g->cols(); ++c) {
            const QRect cell = g->cellRect(r, c);
            if (!cell.isEmpty() && !g->textMatrix(r, c).isEmpty()
                && QRect(g->viewport()->mapToGlobal(cell.topLeft()), cell.size()).intersects(over))
                return false;
        }
    return true;
}

// What the window shows wrong as it stands.
inline QStringList layoutFaults(QWidget* form, bool everyText = false)
{
    QStringList faults;
    QList<Found> controls;
    collect(form, form, controls);
    for (const Found& f : std::as_const(controls)) {
        QWidget* w = f.control;
        const QRect shown = shownPart(w, form);
        if (shown != globalRect(w)) {
            if (!cutAtTheRightByDesign(w, shown))
                faults << nameOf(w) + QStringLiteral(" cut by its frame");
            continue;
        }
        if (captionCut(w))
            faults << nameOf(w) + QStringLiteral(" text cut to %1 px").arg(w->width());
        if (figureCut(w))
            faults << nameOf(w) + QStringLiteral(" figure \"%1\" cut to %2 px").arg(boxText(w)).arg(w->width());
        if (textScrolled(w))
            faults << nameOf(w) + QStringLiteral(" shows \"%1\" from the middle").arg(boxText(w));
        if (boxSquashed(w))
            faults << nameOf(w) + QStringLiteral(" squashed to %1x%2").arg(w->width()).arg(w->height());
        if (auto* g = qobject_cast<FlexGrid*>(w))
            faults << gridFaults(g, everyText);
        if (auto* list = qobject_cast<QListWidget*>(w))
            faults << listBoxFaults(list);
    }
    faults << captionStripFaults(form) << backColourFaults(form);
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const Found& a = controls.at(i);
            const Found& b = controls.at(j);
            if (a.layer != b.layer || a.control->isAncestorOf(b.control) || b.control->isAncestorOf(a.control))
                continue;
            const QRect both = globalRect(a.control) & globalRect(b.control);
            if (overGridByDesign(a.control, b.control) || overGridByDesign(b.control, a.control))
                continue;
            if (both.width() > 2 && both.height() > 2)
                faults << QStringLiteral("%1 over %2").arg(nameOf(a.control), nameOf(b.control));
        }
    return faults;
}

// The access key of a caption (the letter after a lone "&"), lower case; null when it has none.
inline QChar accessKeyOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text.at(i + 1).toLower();
    }
    return {};
}

// Two controls shown at once that answer the same Alt key: the second is reached only by pressing
// it again. A caption counts for its box. `kept` lists the captions (as shown, without the "&")
// that a window has sharing their key by design.
inline QStringList accessKeyClashes(QWidget* form, const QList<QStringList>& kept = {})
{
    QMap<QChar, QStringList> byKey;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || !w->isEnabled())
            continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy())
            text = l->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            text = b->text();
        const QChar key = accessKeyOf(text);
        if (!key.isNull())
            byKey[key] << plain(text).simplified();
    }
    QStringList faults;
    for (auto it = byKey.begin(); it != byKey.end(); ++it) {
        QStringList& captions = it.value();
        captions.removeDuplicates();
        captions.sort();
        if (captions.size() < 2)
            continue;
        bool keptOne = false;
        for (QStringList k : kept) {
            k.sort();
            keptOne = keptOne || k == captions;
        }
        if (!keptOne)
            faults
                << QStringLiteral("Alt+%1 for \"%2\"").arg(it.key().toUpper(), captions.join(QStringLiteral("\", \"")));
    }
    return faults;
}

// The control holding the focus lies in the work area's sight (one larger than the area shows
// its top left part).
inline bool inSight(const QWidget* control, const QWidget* viewport)
{
    const QRect seen(viewport->mapToGlobal(QPoint(0, 0)), viewport->size());
    const QRect r = globalRect(control);
    return seen.contains(r) || r.width() > seen.width() || r.height() > seen.height();
}

}
