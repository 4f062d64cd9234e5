#pragma once
// What a clerk reads of a report's grid against the widths its layout gives: each column stands
// at the width given it (its share of the grid, or twips), narrower than its heading or words if
// so; only a figure (digits with their signs and separators, a date, an amount with Dr or Cr) is
// never cut, for cut at its edge it reads as another: its column widens as far as the figure
// needs. A rule of one repeated sign ("=====") is the grid's to cut where its cell ends.

#include "platform/grid/FlexGrid.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace testsupport {

// The room a column leaves its text, in pixels: its width as painted (twips to the nearest pixel)
// less the padding round the text and the grid line.
inline int textRoomOf(const FlexGrid& g, int c) { return int(std::lround(g.colWidth(c) / 15.0)) - 7; }

inline bool isRuleText(const QString& text)
{
    return !text.isEmpty() && text.count(text.front()) == text.size() && !text.front().isLetterOrNumber();
}

inline bool isFigureText(const QString& text)
{
    static const QRegularExpression figure(QStringLiteral("^[-+0-9.,/:()% ]*[0-9][-+0-9.,/:()% ]*(Dr|Cr)?$"));
    return figure.match(text.trimmed()).hasMatch();
}

// The texts the grid cuts, "[row,col] text" each; with `figuresOnly` the figures of its data
// rows alone.
inline QStringList cutTexts(const FlexGrid& g, bool figuresOnly = false)
{
    QStringList cut;
    for (int r = figuresOnly ? g.fixedRows() : 0; r < g.rows(); ++r) {
        if (r >= g.fixedRows() && g.rowHeight(r) == 0)
            continue;
        const bool merged = r < g.fixedRows() && g.mergeCells() != FlexGrid::MergeNever && g.mergeRow(r);
        for (int c = 0; c < g.cols(); ++c) {
            if (g.colWidth(c) <= 30)
                continue;
            const QString text = g.textMatrix(r, c);
            if (text.trimmed().isEmpty() || isRuleText(text.trimmed()) || (figuresOnly && !isFigureText(text)))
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

inline QStringList cutFigures(const FlexGrid& g) { return cutTexts(g, true); }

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

// The widest figure of a column's shown data rows, in pixels as painted.
inline int widestFigureOf(const FlexGrid& g, int c)
{
    int widest = 0;
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        const QString text = g.textMatrix(r, c);
        if (g.rowHeight(r) != 0 && isFigureText(text))
            widest = std::max(widest, int(std::ceil(QFontMetricsF(g.fontAt(r, c)).horizontalAdvance(text))));
    }
    return widest;
}

// Whether a column shows the width it was given (twips, to `slack` twips of rounding), or one a
// figure the given width would cut made of it: as wide as the figure needs (3 px of the cell's
// each side and its line).
inline bool fromGivenWidth(const FlexGrid& g, int c, double given, double slack = 1)
{
    const int shown = g.colWidth(c);
    if (std::abs(shown - given) <= slack)
        return true;
    const int figure = widestFigureOf(g, c) + 7;
    return figure > given / 15 && shown / 15 >= figure - 1 && shown / 15 <= figure + 1;
}

// What a report grid's layout does wrong against the widths it was given (twips, one a column;
// a column given none, or hidden, is not looked at): a column not at its given width, but for a
// figure it would cut; a figure cut.
inline QStringList layoutFaults(const FlexGrid& g, const QList<int>& given)
{
    QStringList faults = cutFigures(g);
    for (int c = 0; c < g.cols() && c < given.size(); ++c)
        if (given.at(c) >= 0 && g.colWidth(c) > 30 && !fromGivenWidth(g, c, given.at(c)))
            faults << QStringLiteral("column %1 %2 wide, given %3, its widest figure %4 px")
                          .arg(c)
                          .arg(g.colWidth(c))
                          .arg(given.at(c))
                          .arg(widestFigureOf(g, c));
    return faults;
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
