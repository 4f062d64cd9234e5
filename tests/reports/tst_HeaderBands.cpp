// The report views whose headings stand in two rows under band captions, on the season company
// (its moulding grounds made stock places) as a clerk with the right to view reports meets them:
// both heading rows centred on the button face, every cell of them; under them, the data,
// separator and total rows tinted column by column as each view draws them.

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "core/ReportView.h"
#include "core/WindowTable.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <optional>

namespace {

constexpr quint32 kPink = 0xF5ECFD;
constexpr quint32 kButtonFace = 0x8000000F;
constexpr quint32 kWindow = 0x80000005;

struct BandedView {
    QStringList filter; // start, end and name typed before the load; empty: the view loads itself
    // The tinted columns under the headings, first to last; none: the view colours its rows by
    // their contents instead (the day sheet's blocks).
    std::optional<QList<QPair<int, int>>> pink;
};

// Every view with band captions over its headings, with the tints its own layout gives.
const QHash<QString, BandedView>& bandedViews()
{
    static const QHash<QString, BandedView> views {
        { "frmViewLocWiseRawStockLedger",
            { { "01-04-2024", "31-05-2024", "Field North" }, { { { 1, 4 }, { 9, 9 } } } } },
        { "frmViewLocWiseStkSmry", { {}, { { { 1, 4 }, { 9, 9 } } } } },
        { "frmViewPthWiseRawStockLedger",
            { { "01-04-2024", "31-05-2024", "Ram Lal Pather" }, { { { 2, 4 }, { 8, 10 } } } } },
        { "frmViewPatherWiseRawStockSummary",
            { { "01-04-2024", "31-05-2024" }, { { { 1, 3 }, { 7, 9 }, { 13, 15 }, { 19, 23 } } } } },
        { "frmViewPatherWiseRawStockSummary_Old", { {}, { { { 1, 3 }, { 7, 9 } } } } },
        { "frmViewPamayashandBharaiDetail", { { "01-04-2024", "31-05-2024" }, { { { 1, 3 }, { 7, 9 } } } } },
        { "frmViewPerchaPart1", { { "25-04-2024", "25-04-2024" }, std::nullopt } },
    };
    return views;
}

bool tinted(const QList<QPair<int, int>>& blocks, int c)
{
    for (const auto& [first, last] : blocks)
        if (c >= first && c <= last)
            return true;
    return false;
}

}

class tst_HeaderBands : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    ReportView* openByCommand(const QString& command) { return reportsteps::openByMenu(*main, command); }

    // What differs from the view's drawing: the heading cells off the centre or the button face,
    // and the cells below them (the current row aside) off their column's colour.
    static QStringList faultsOf(ReportView* view, const BandedView& drawn)
    {
        QStringList faults;
        FlexGrid* g = view->fGrid;
        const int current = g->row();
        const int currentCol = g->col();
        // Reading moves the cursor: the view's cell handling held off meanwhile.
        const bool was = view->blnEnterCellOn;
        view->blnEnterCellOn = false;
        for (int r = 0; r < g->rows(); ++r) {
            if (r == current && r >= g->fixedRows())
                continue;
            if (r >= g->fixedRows() && !drawn.pink)
                break;
            for (int c = 0; c < g->cols(); ++c) {
                if (g->colWidth(c) == 0)
                    continue;
                const quint32 back = testsupport::cellBackColour(g, view->blnEnterCellOn, r, c);
                if (r < g->fixedRows()) {
                    g->setRow(r);
                    g->setCol(c);
                    const int alignment = g->cellAlignment();
                    const bool face = back == kButtonFace || (back == 0 && g->backColorFixed() == kButtonFace);
                    if (alignment != FlexGrid::AlignCenterCenter || !face)
                        faults << QStringLiteral("%1: heading %2,%3 \"%4\" aligned %5 on %6")
                                      .arg(view->objectName())
                                      .arg(r)
                                      .arg(c)
                                      .arg(g->textMatrix(r, c))
                                      .arg(alignment)
                                      .arg(back, 0, 16);
                    continue;
                }
                const quint32 want = tinted(*drawn.pink, c) ? kPink : kWindow;
                if ((back ? back : kWindow) != want)
                    faults << QStringLiteral("%1: row %2 (%3) column %4 on %5, not %6")
                                  .arg(view->objectName())
                                  .arg(r)
                                  .arg(g->textMatrix(r, 0))
                                  .arg(c)
                                  .arg(back, 0, 16)
                                  .arg(want, 0, 16);
            }
        }
        g->setRow(current);
        g->setCol(currentCol);
        view->blnEnterCellOn = was;
        return faults;
    }

private slots:
    void initTestCase()
    {
        RegisterAreaWindows();
        fx.start();
        testsupport::SeasonFixture::build();
        fx.company->execute(QStringLiteral("UPDATE LocationMaster SET strLocationFor = 'Stock' WHERE strLocationName "
                                           "IN ('Field North', 'Field South')"));
        QVERIFY(reportsteps::showToReportClerk(main, script));
    }
    void cleanup()
    {
        testsupport::unloadForms(true);
        script->clearRecords();
    }
    void cleanupTestCase()
    {
        reportsteps::finishReportClerk(fx, main, script);
    }

    // The location-wise summary by its menu command, as it loads the year itself: both heading
    // rows on the button face, "Location Name" and "Grand Total" centred with the bands' captions
    // and their headings; Bricks (1 to 4) and the grand total (9) pink on every row under them,
    // the separator and Total rows too, read off the screen.
    void locationSummaryByItsCommand()
    {
        QString command;
        for (const QString& c : clerksteps::windowCommands())
            if (QLatin1String(mdiMain::menuRow(c).form) == QLatin1String("frmViewLocWiseStkSmry"))
                command = c;
        ReportView* view = openByCommand(command);
        QVERIFY(view);
        FlexGrid* g = view->fGrid;
        QCOMPARE(g->textMatrix(g->rows() - 1, 0), QStringLiteral("Total"));
        QCOMPARE(clerksteps::focusName(), QStringLiteral("fGrid"));
        const int current = g->row();
        const QImage shot = g->viewport()->grab().toImage();
        const QString face = g->palette().color(QPalette::Button).name(),
                      window = g->palette().color(QPalette::Base).name(), pink = QColor(253, 236, 245).name();
        const QStringList drawn { window, pink, pink, pink, pink, window, window, window, window, pink };
        for (int r = 0; r < g->rows(); ++r) {
            if (r == current)
                continue;
            QStringList shown;
            for (int c = 0; c < 10; ++c)
                shown << shot.pixelColor(g->cellRect(r, c).topLeft() + QPoint(2, 2)).name();
            QCOMPARE(shown, r < 2 ? QStringList(10, face) : drawn);
        }
        QStringList alignments;
        view->blnEnterCellOn = false;
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 10; ++c) {
                g->setRow(r);
                g->setCol(c);
                alignments << QString::number(g->cellAlignment());
            }
        QCOMPARE(alignments, QStringList(20, QStringLiteral("4")));
    }

    // Every registered view with band captions, opened by its command (or by name where no command
    // opens it) and loaded: its heading cells and the tints under them as its own layout draws them.
    void everyBandedViewAsDrawn()
    {
        QStringList faults;
        int cells = 0;
        QStringList views = reportsteps::sweepViews(
            *main, [](const WindowRow& row) { return !row.viewConfig().headerBands.isEmpty(); },
            [&](ReportView* view) {
                if (view->config().headerBands.isEmpty())
                    return false;
                const QString form = view->objectName();
                if (!bandedViews().contains(form)) {
                    faults << form + QStringLiteral(": no drawing in the sweep");
                    return true;
                }
                const BandedView& drawn = bandedViews().value(form);
                if (!drawn.filter.isEmpty())
                    view->setFilterAndLoad(drawn.filter.value(0), drawn.filter.value(1), drawn.filter.value(2));
                FlexGrid* g = view->fGrid;
                if (g->rows() < g->fixedRows() + 3)
                    faults << form + QStringLiteral(": loaded no rows");
                cells += g->rows() * g->cols();
                faults << faultsOf(view, drawn);
                return true;
            });
        qInfo().noquote() << views.size() << "banded views," << cells << "cells:" << views.join(QStringLiteral(", "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 40).join(QLatin1Char('\n'))));
        views.sort();
        QStringList drawnViews = bandedViews().keys();
        drawnViews.sort();
        QCOMPARE(views, drawnViews);
    }
};

TEJORA_TEST(tst_HeaderBands)
#include "tst_HeaderBands.moc"
