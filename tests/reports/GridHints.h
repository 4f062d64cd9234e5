#pragma once
// The status bar's hints over a report view's grid, as a clerk moving the mouse over it sees them.

#include "core/ReportView.h"
#include "platform/grid/FlexGrid.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QStringList>

namespace gridhints {

inline const QString kFind = QStringLiteral("Press N to Find Next When Find Box is not in focus.");
inline const QString kTotals = QStringLiteral(
    "To calculate Totals click on the top of start row, hold down Cntr key and click on the bottom of end row");

// The hint after each of `moves` mouse moves over the first data row, to and fro between its
// first two cells.
inline QStringList overGrid(ReportView* view, int moves = 31)
{
    FlexGrid* g = view->fGrid;
    QStringList shown;
    for (int i = 0; i < moves; ++i) {
        const QPoint p = g->cellRect(1, i % 2).center();
        QMouseEvent e(QEvent::MouseMove, p, g->viewport()->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(g->viewport(), &e);
        shown << view->sBar->text();
    }
    return shown;
}

}
