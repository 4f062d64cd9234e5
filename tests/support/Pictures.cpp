/*
 * Checks a live window against a list of expected controls and grabs it to a file only when the
 * check finds nothing. Faults are gathered as strings, so an empty list means success throughout.
 * The path runs from keepPicture through pictureFaults, which finds a control by name, tests its
 * place in the window and what lies over it, then compares its text. A separate check compares a
 * widget's own rendering with the pixels read back from the display. No state is kept between
 * calls, but the window must already be shown.
 */
#include "tests/support/Pictures.h"

#include "platform/grid/FlexGrid.h"
#include "tests/support/TestMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace testsupport {

namespace {

    // A widget of another kind without a "Text" property yields an empty string, which fails the
    // comparison only if the caller expects some text.
    QString shownText(QWidget* w)
    {
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            return b->text();
        if (auto* l = qobject_cast<QLabel*>(w))
            return l->text();
        if (auto* e = qobject_cast<QLineEdit*>(w))
            return e->text();
        if (auto* c = qobject_cast<QComboBox*>(w))
            return c->currentText();
        // The typed boxes and lists carry their text as a property.
        return w->property("Text").toString();
    }

    // True when some frame between the control and the window cuts part of it off.
    bool cut(QWidget* control, QWidget* window)
    {
        // The rectangle is carried up one parent at a time, each step adding the widget's position
        // to reach the parent's coordinates. A button 100 wide at x 250 in a frame 300 wide
        // reaches 349 and so is cut, even if the window itself is wider.
        QRect r = control->rect();
        for (QWidget* w = control; w && w != window; w = w->parentWidget()) {
            QWidget* parent = w->parentWidget();
            if (!parent)
                return true; // not inside the window at all
            r = r.translated(w->pos());
            if (!parent->rect().contains(r))
                return true;
        }
        return false;
    }

    // A widget that paints over what lies under it: not a bare container.
    bool paints(const QWidget* w)
    {
        if (w->autoFillBackground())
            return true;
        // QLabel derives from QFrame, so it must be tested first: an empty label counts as not
        // painting even when it has a frame.
        if (qobject_cast<const QLabel*>(w))
            return !static_cast<const QLabel*>(w)->text().isEmpty();
        if (auto* f = qobject_cast<const QFrame*>(w))
            return f->frameShape() != QFrame::NoFrame || w->inherits("QAbstractScrollArea");
        return w->metaObject() != &QWidget::staticMetaObject && !w->inherits("QGroupBox");
    }

    // The widget painted after the control (above it) that covers part of it, if any.
    QWidget* coveredBy(QWidget* control, QWidget* root)
    {
        // Screen coordinates let widgets with different parents be compared.
        const QRect r(control->mapToGlobal(QPoint(0, 0)), control->size());
        for (QWidget* o : root->findChildren<QWidget*>()) {
            if (o == control || !o->isVisible() || o->isWindow() || o->isAncestorOf(control) || control->isAncestorOf(o)
                || !paints(o))
                continue;
            const QRect other(o->mapToGlobal(QPoint(0, 0)), o->size());
            if (!r.intersects(other))
                continue;
            // Which of the two is painted later: compare their branches under the nearest common parent.
            QWidget* a = control;
            QWidget* b = o;
            QWidget* common = control->parentWidget();
            while (common && !common->isAncestorOf(o))
                common = common->parentWidget();
            // isAncestorOf stops at a window's edge, so a widget lying in another window has no
            // common parent here and is passed over.
            if (!common)
                continue;
            while (a->parentWidget() != common)
                a = a->parentWidget();
            while (b->parentWidget() != common)
                b = b->parentWidget();
            // Qt paints siblings in the order of the parent's child list, so the branch with the
            // higher index lies on top.
            const QObjectList& order = common->children();
            if (order.indexOf(b) > order.indexOf(a))
                return o;
        }
        return nullptr;
    }

}

QList<Shown> buttonsOf(QWidget* form)
{
    QList<Shown> shown;
    // isVisibleTo asks whether a button would show once the form does, so the list can be made
    // before the form is shown.
    for (QPushButton* b : form->findChildren<QPushButton*>())
        if (b->isVisibleTo(form) && !b->objectName().isEmpty() && !b->objectName().startsWith(QLatin1String("qt_")))
            shown << Shown { b->objectName(), b->text() };
    return shown;
}

QStringList pictureFaults(QWidget* window, const QList<Shown>& expected, QWidget* form)
{
    QWidget* root = form ? form : window;
    QStringList faults;
    if (!window || !window->isVisible())
        return { QStringLiteral("window not shown") };
    // "fGrid[2,1]" gives the name fGrid, row 2 and column 1; a name without brackets is taken
    // whole.
    static const QRegularExpression cell(QStringLiteral("^(.+)\\[(\\d+),(\\d+)\\]$"));
    for (const Shown& s : expected) {
        const auto m = cell.match(s.control);
        const QString name = m.hasMatch() ? m.captured(1) : s.control;
        QWidget* c = root->objectName() == name ? root : root->findChild<QWidget*>(name);
        if (!c) {
            faults << name + QStringLiteral(": missing");
            continue;
        }
        if (!c->isVisible()) {
            faults << name + QStringLiteral(": hidden");
            continue;
        }
        // Covering is looked for only when the control is not cut. Neither fault ends the checks,
        // so a wrong text can be reported for the same control as well.
        if (c != window && cut(c, window))
            faults << name + QStringLiteral(": cut or outside the window");
        else if (c != root && !qobject_cast<FlexGrid*>(c)) // a grid's cells are checked by their text
            if (QWidget* over = coveredBy(c, root))
                faults << QStringLiteral("%1: covered by %2 %3")
                              .arg(name, QString::fromLatin1(over->metaObject()->className()), over->objectName());
        QString text;
        if (m.hasMatch()) {
            auto* g = qobject_cast<FlexGrid*>(c);
            if (!g) {
                faults << name + QStringLiteral(": not a grid");
                continue;
            }
            const int r = m.captured(2).toInt();
            const int col = m.captured(3).toInt();
            if (r >= g->rows() || col >= g->cols()) {
                faults << s.control + QStringLiteral(": no such cell");
                continue;
            }
            text = g->textMatrix(r, col);
        } else {
            text = shownText(c);
        }
        // Only the shown text is trimmed, so the expected one must come without outer spaces. An
        // empty but non-null text demands a blank control, while a null one skips the comparison.
        if (!s.text.isNull() && text.trimmed() != s.text)
            faults << QStringLiteral("%1: shows \"%2\", not \"%3\"").arg(s.control, text, s.text);
    }
    return faults;
}

namespace {
    QStringList unpaintedNow(const QList<QWidget*>& controls)
    {
        QStringList faults;
        for (QWidget* w : controls) {
            if (!w || !w->isVisible())
                continue;
            // Both images are brought to one format so that their pixels compare channel by
            // channel.
            const QImage own = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QPoint at = w->mapToGlobal(QPoint(0, 0));
            const QImage seen = w->screen()
                                    ->grabWindow(0, at.x(), at.y(), w->width(), w->height())
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
            if (seen.size() != own.size()) {
                faults << w->objectName() + QStringLiteral(": not on the screen");
                continue;
            }
            // A focus frame or a hover may differ; a control never drawn differs nearly everywhere.
            qint64 same = 0;
            for (int y = 0; y < own.height(); ++y)
                for (int x = 0; x < own.width(); ++x) {
                    const QRgb a = own.pixel(x, y), b = seen.pixel(x, y);
                    // Pixels match when their three channel differences add up to less than 24: 7,
                    // 8 and 8 match, three times 8 does not.
                    same += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)) < 24 ? 1
                                                                                                                   : 0;
                }
            // At least 80% of the pixels must match. A control of 100 by 20 has 2000, so 1600 pass
            // and 1599 are reported as 79%.
            if (same * 10 < qint64(own.width()) * own.height() * 8)
                faults << QStringLiteral("%1: not painted on the screen (%2% of it shown)")
                              .arg(w->objectName())
                              .arg(same * 100 / qMax(1, own.width() * own.height()));
        }
        return faults;
    }
}

QStringList unpaintedOnScreen(const QList<QWidget*>& controls)
{
    QStringList faults;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return faults;
    // The screen shows a paint once the X server has it: looked at again until it does, for as
    // long as a busy machine may take.
    constexpr int boundMs = 10000;
    // Each look replaces the faults of the one before, so after a timeout only those of the last
    // look are returned, with the wait added to each.
    if (!QTest::qWaitFor([&] { return (faults = unpaintedNow(controls)).isEmpty(); }, boundMs))
        for (QString& f : faults)
            f += QStringLiteral(" after %1 s").arg(boundMs / 1000);
    return faults;
}

QString keepPicture(QWidget* window, const QString& file, const QList<Shown>& expected, QWidget* form)
{
    QStringList faults = pictureFaults(window, expected, form);
    // The order matters: a null or hidden window is already a fault, so grab() is not reached for
    // it, and a faulty window leaves any earlier picture of that name untouched.
    if (faults.isEmpty() && !window->grab().save(QDir(outputDir()).filePath(file)))
        faults << QStringLiteral("%1 not written").arg(file);
    return faults.join(QLatin1Char('\n'));
}

}
