// The filter frames of the report views as a clerk meets them, each view opened by its command (or
// by name where no command opens it) on the season company: every control a view's layout draws
// stands where the drawing puts it, in twips within the frame, grown as every report view's
// controls grow when it opens (a fifth in height and top, 19 percent in width and left).

#include "ReportClerkSteps.h"
#include "ReportsFixture.h"

#include "app/AreaWindows.h"
#include "app/mdiMain.h"
#include "core/ReportView.h"
#include "core/ReportWidgets.h"
#include "core/WindowTable.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// A control as drawn: Left, Top, Width, Height in twips within the frame. A caption is placed by
// its Left and the middle of its line (it takes the width and height its words need).
struct Drawn {
    QString name;
    int left, top, width, height;
};
using Drawing = QList<Drawn>;

// The condition filter: the period on one line, the grid under it, Remove Filter, OK and Cancel
// on the bottom line. A host's further list takes a line of its own above the period, which
// moves the rest one line (450 twips) down.
Drawing conditionFrame(bool list = false)
{
    const int down = list ? 450 : 0;
    return { { "lbldatStartDate", 390, 765 + down, 720, 195 }, { "datStartDate", 1230, 705 + down, 1350, 285 },
        { "lbldatEndDate", 2910, 765 + down, 675, 195 }, { "datEndDate", 3750, 705 + down, 1350, 285 },
        { "fgCondition", 180, 1260 + down, 7755, 2895 }, { "cmdRemoveFilter", 180, 4365 + down, 1440, 345 },
        { "cmdOK", 5910, 4365 + down, 960, 345 }, { "cmdCancel", 6885, 4365 + down, 870, 345 } };
}

// Every view whose layout draws its filter frame, by its own drawing or the one it shares.
const QHash<QString, Drawing>& drawings()
{
    static const QHash<QString, Drawing> all = [] {
        QHash<QString, Drawing> d;
        for (const char* form : { "frmViewDateWiseDhuhaiRegister2", "frmViewPawaWiseBharaiandNikasi",
                 "frmViewJalaiRegister", "frmViewPurchRegisterSummarized", "frmViewPathaiAssIsuReg",
                 "frmViewPurchRegAllInOne", "frmViewMittiTransaction" })
            d.insert(QLatin1String(form), conditionFrame());
        for (const char* form :
            { "frmViewJalaiStockReport", "frmViewItemWisePurchRegr", "frmViewDateWiseVehicleRound" })
            d.insert(QLatin1String(form), conditionFrame(true));
        d.insert(QStringLiteral("frmViewPatherWiseDailyReport1"),
            { { "lbldatStartDate", 390, 765, 3270, 195 }, { "datStartDate", 1230, 705, 2010, 285 },
                { "lbldatEndDate", 3420, 765, 915, 195 }, { "datEndDate", 4245, 705, 2010, 285 },
                { "fgCondition", 180, 1110, 7755, 2895 }, { "cmdRemoveFilter", 180, 4365, 1440, 345 },
                { "cmdOK", 5910, 4365, 960, 345 }, { "cmdCancel", 6885, 4365, 870, 345 } });
        d.insert(QStringLiteral("frmViewPatherWiseDailyReport"),
            { { "lbldatStartDate", 390, 765, 720, 195 }, { "datStartDate", 1230, 705, 1470, 285 },
                { "lbldatEndDate", 390, 1170, 675, 195 }, { "datEndDate", 1230, 1125, 1470, 285 },
                { "cmdOK", 2190, 1845, 960, 345 }, { "cmdCancel", 3165, 1845, 870, 345 } });
        d.insert(QStringLiteral("frmViewPatherAgentWiseActualSummary"),
            { { "lblstrAgent", 270, 525, 420, 195 }, { "strAgent", 1110, 465, 2970, 315 },
                { "lbldatStartDate", 270, 930, 720, 195 }, { "datStartDate", 1110, 885, 1050, 285 },
                { "lbldatEndDate", 270, 1335, 675, 195 }, { "datEndDate", 1110, 1305, 1050, 285 },
                { "cmdOK", 2190, 2085, 960, 345 }, { "cmdCancel", 3165, 2085, 870, 345 } });
        d.insert(QStringLiteral("frmViewPatherAgentWisePatherSummary"),
            { { "lblstrAgent", 390, 765, 420, 195 }, { "strAgent", 1230, 705, 3210, 315 },
                { "lbldatStartDate", 390, 1170, 720, 195 }, { "datStartDate", 1230, 1125, 1170, 285 },
                { "lbldatEndDate", 390, 1575, 675, 195 }, { "datEndDate", 1230, 1545, 1170, 285 },
                { "cmdOK", 2550, 1845, 960, 345 }, { "cmdCancel", 3525, 1845, 870, 345 } });
        d.insert(QStringLiteral("frmViewOrderRegister"),
            { { "lblstrPartyName", 390, 765, 825, 195 }, { "strPartyName", 1350, 705, 4290, 315 },
                { "cmdOK", 3870, 1845, 960, 345 }, { "cmdCancel", 4845, 1845, 870, 345 } });
        return d;
    }();
    return all;
}

// A design length grown as the report views grow their controls when they open.
int grown(int twips, int percent)
{
    const int pixels = reportui::px(twips);
    return pixels + pixels * percent / 100;
}

}

class tst_FilterFrames : public QObject {
    Q_OBJECT
    ReportsFixture fx;
    std::unique_ptr<mdiMain> main;
    std::unique_ptr<ui::TestScript> script;

    ReportView* openByCommand(const QString& command) { return reportsteps::openByMenu(*main, command); }

    // The pixels a caption's words at the views' font need beyond the box drawn right of it (with
    // the frame's 30-twip gap): the boxes from there rightwards stand that much further right, so
    // no caption is cut. 0 where every caption fits its drawing.
    static int captionsNeed(QFrame* frame, const Drawing& drawing)
    {
        int need = 0;
        for (const Drawn& c : drawing) {
            auto* caption = frame->findChild<QLabel*>(c.name, Qt::FindDirectChildrenOnly);
            if (!caption)
                continue;
            int right = std::numeric_limits<int>::max();
            for (const Drawn& o : drawing)
                if (o.left > c.left && o.top < c.top + c.height && o.top + o.height > c.top
                    && !frame->findChild<QLabel*>(o.name, Qt::FindDirectChildrenOnly))
                    right = std::min(right, grown(o.left, 19));
            if (right != std::numeric_limits<int>::max())
                need = std::max(need, caption->x() + caption->sizeHint().width() + reportui::px(30) - right);
        }
        return need;
    }

    // Where the frame's drawn controls stand apart from the drawing (a pixel of rounding aside,
    // and what the captions need to show whole to the right of the first caption's box).
    static QStringList faultsOf(ReportView* view, const Drawing& drawing)
    {
        QStringList faults;
        const int need = captionsNeed(view->frameFilter, drawing);
        // A caption may not take more than a few pixels of its drawing.
        if (need > 4)
            faults << QStringLiteral("%1: the captions need %2 pixels more").arg(view->objectName()).arg(need);
        int column = std::numeric_limits<int>::max();
        for (const Drawn& d : drawing)
            if (view->frameFilter->findChild<QLabel*>(d.name, Qt::FindDirectChildrenOnly))
                for (const Drawn& o : drawing)
                    if (o.left > d.left && o.top < d.top + d.height && o.top + o.height > d.top)
                        column = std::min(column, o.left);
        for (const Drawn& d : drawing) {
            auto* w = view->frameFilter->findChild<QWidget*>(d.name, Qt::FindDirectChildrenOnly);
            if (!w) {
                faults << QStringLiteral("%1: no %2").arg(view->objectName(), d.name);
                continue;
            }
            const int shift = need > 0 && d.left >= column ? need : 0;
            const QRect want(grown(d.left, 19) + shift, grown(d.top, 20), grown(d.width, 19), grown(d.height, 20));
            const QRect got = w->geometry();
            const bool caption = qobject_cast<QLabel*>(w);
            const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
            const bool placed = caption ? near(got.x(), want.x()) && near(got.center().y(), want.center().y())
                                        : got == want
                    || (near(got.x(), want.x()) && near(got.y(), want.y()) && near(got.width(), want.width())
                        && near(got.height(), want.height()));
            if (!placed)
                faults << QStringLiteral("%1: %2 at %3,%4 %5x%6, drawn at %7,%8 %9x%10")
                              .arg(view->objectName(), d.name)
                              .arg(got.x())
                              .arg(got.y())
                              .arg(got.width())
                              .arg(got.height())
                              .arg(want.x())
                              .arg(want.y())
                              .arg(want.width())
                              .arg(want.height());
        }
        return faults;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(reportsteps::startSeasonForReportClerk(fx, main, script));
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

    // The carrying register with conditions, by its menu command, the focus in the start date:
    // the two dates side by side on one line, the condition grid under them, OK and Cancel at the
    // right of the bottom line that Remove Filter starts.
    void carryingRegisterFrameAsDrawn()
    {
        ReportView* view = openByCommand(QStringLiteral("mnuDtWiseDhuhaiRegister"));
        QVERIFY(view);
        QVERIFY(view->frameFilter->isVisible());
        QCOMPARE(clerksteps::focusName(), QStringLiteral("datStartDate"));
        const QStringList faults = faultsOf(view, drawings().value(QStringLiteral("frmViewDateWiseDhuhaiRegister2")));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(view->datEndDate->y(), view->datStartDate->y());
        QVERIFY(view->cmdOK->y()
            > view->frameFilter->findChild<QWidget*>(QStringLiteral("fgCondition"))->geometry().bottom());
    }

    // Every registered view's filter frame against its drawing, where its layout draws one.
    void everyFilterFrameAsDrawn()
    {
        QStringList drawn, faults;
        int controls = 0;
        const QStringList views = reportsteps::sweepViews(
            *main, [](const WindowRow&) { return true; },
            [&](ReportView* view) {
                if (drawings().contains(view->objectName())) {
                    drawn << view->objectName();
                    const Drawing& drawing = drawings().value(view->objectName());
                    controls += int(drawing.size());
                    faults << faultsOf(view, drawing);
                }
                return true;
            });
        qInfo().noquote() << views.size() << "views," << drawn.size() << "filter frames drawn," << controls
                          << "controls:" << drawn.join(QStringLiteral(", "));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        drawn.sort();
        QStringList listed = drawings().keys();
        listed.sort();
        QCOMPARE(drawn, listed);
    }
};

TEJORA_TEST(tst_FilterFrames)
#include "tst_FilterFrames.moc"
