#pragma once
// What a clerk reads whole in a report's grid: every heading and every text of its shown columns
// and rows, against the room its cell leaves (a merged heading against the columns it spans). A
// rule of one repeated sign ("=====") is the grid's to cut where its cell ends.

#include "platform/grid/FlexGrid.h"

#include <QFontMetrics>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace testsupport {

// The room a column leaves its text, in pixels: its width less the padding round the text and
// the grid line.
inline int textRoomOf(const FlexGrid& g, int c) { return g.colWidth(c) / 15 - 7; }

inline bool isRuleText(const QString& text)
{
    return !text.isEmpty() && text.count(text.front()) == text.size() && !text.front().isLetterOrNumber();
}

// The texts the grid cuts, "[row,col] text" each.
inline QStringList cutTexts(const FlexGrid& g)
{
    QStringList cut;
    for (int r = 0; r < g.rows(); ++r) {
        if (r >= g.fixedRows() && g.rowHeight(r) == 0)
            continue;
        const bool merged = r < g.fixedRows() && g.mergeCells() != FlexGrid::MergeNever && g.mergeRow(r);
        for (int c = 0; c < g.cols(); ++c) {
            if (g.colWidth(c) <= 30)
                continue;
            const QString text = g.textMatrix(r, c);
            if (text.trimmed().isEmpty() || isRuleText(text.trimmed()))
                continue;
            if (merged && c > 0 && g.textMatrix(r, c - 1).trimmed() == text.trimmed())
                continue;
            int room = textRoomOf(g, c);
            for (int k = c + 1; merged && k < g.cols() && g.textMatrix(r, k).trimmed() == text.trimmed(); ++k)
                room += g.colWidth(k) > 30 ? g.colWidth(k) / 15 : 0;
            const QString measured = r < g.fixedRows() ? text : text.trimmed();
            if (QFontMetrics(g.fontAt(r, c)).horizontalAdvance(measured) > room)
                cut << QStringLiteral("[%1,%2] %3").arg(r).arg(c).arg(text.trimmed());
        }
    }
    return cut;
}

// The widest text of a column's shown rows, headings included (but a heading merged over it and
// its neighbours, which their room together holds), in pixels.
inline int widestTextOf(const FlexGrid& g, int c)
{
    int widest = 0;
    for (int r = 0; r < g.rows(); ++r) {
        const QString text = r < g.fixedRows() ? g.textMatrix(r, c) : g.textMatrix(r, c).trimmed();
        if ((r >= g.fixedRows() && g.rowHeight(r) == 0) || isRuleText(text.trimmed()))
            continue;
        const bool merged = r < g.fixedRows() && g.mergeCells() != FlexGrid::MergeNever && g.mergeRow(r);
        const auto same = [&](int k) {
            return k >= 0 && k < g.cols() && g.colWidth(k) > 30 && g.textMatrix(r, k).trimmed() == text.trimmed();
        };
        if (merged && (same(c - 1) || same(c + 1)))
            continue;
        widest = std::max(widest, QFontMetrics(g.fontAt(r, c)).horizontalAdvance(text));
    }
    return widest;
}

// What a report grid's layout does wrong against the widths it was given (twips, one a column;
// a column given none is not looked at): a text cut; a column wider than both its given width
// and its widest text; the columns running past the grid's width while one of them is wider
// than its texts.
inline QStringList layoutFaults(const FlexGrid& g, const QList<int>& given)
{
    QStringList faults = cutTexts(g);
    int total = 0;
    QStringList spare;
    for (int c = 0; c < g.cols(); ++c) {
        if (g.colWidth(c) <= 30)
            continue;
        const int px = g.colWidth(c) / 15;
        total += px;
        const int texts = widestTextOf(g, c) + 8;
        if (c < given.size() && given.at(c) >= 0 && px > std::max(given.at(c) / 15 + 1, texts))
            faults << QStringLiteral("column %1 %2 wide, given %3, its texts %4 px")
                          .arg(c)
                          .arg(g.colWidth(c))
                          .arg(given.at(c))
                          .arg(texts);
        if (px > texts + 2 * 7)
            spare << QString::number(c);
    }
    if (total > g.viewport()->width() && !spare.isEmpty())
        faults << QStringLiteral("%1 px of columns in %2, columns %3 wider than their texts")
                      .arg(total)
                      .arg(g.viewport()->width())
                      .arg(spare.join(QLatin1Char(' ')));
    return faults;
}

// Whether a column shows the width it was given (twips, to `slack` twips of rounding), or one a
// text made of it: wider as far as its widest text needs, or narrower down to it where a wider
// report took the room.
inline bool fromGivenWidth(const FlexGrid& g, int c, double given, double slack = 1)
{
    const int shown = g.colWidth(c);
    if (std::abs(shown - given) <= slack)
        return true;
    const int texts = widestTextOf(g, c) + 7;
    return shown > given ? shown / 15 <= texts + 2 : shown / 15 >= texts - 2;
}

// The shown columns' widths together, in pixels.
inline int columnsWidthOf(const FlexGrid& g)
{
    int sum = 0;
    for (int c = 0; c < g.cols(); ++c)
        sum += g.colWidth(c) > 30 ? g.colWidth(c) / 15 : 0;
    return sum;
}

}
