// Every caption and grid heading of every window the menus open, in the main window at each of the
// clerk's screen sizes (1366x768 and 1024x768; on a real screen the screen's own): each label,
// button, check box, option button and frame title, and each heading of a shown grid, as the
// window opens and, for a report view, loaded with the season's figures. A text that does not fit
// its control or its column is cut. A width the program works out (a layout's, a column fitted by
// the program) must hold its text; a width the window is given by its design (a control placed at
// its designed width, a column at its designed share or width) is kept, and a text it still cuts
// is listed with its figures. The counts of both are printed.

#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportView.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/clerk/WindowFaults.h"
#include "tests/support/DesignFace.h"
#include "tests/support/Fixtures.h"
#include "tests/support/FormDriving.h"
#include "tests/support/FreshCompany.h"
#include "tests/support/SeasonFixture.h"
#include "tests/support/TestMain.h"
#include "tests/support/TestUser.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using testsupport::settle;

bool realScreen() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// What the sweep found in one window.
struct Tally {
    int captions = 0;
    int headings = 0;
    QStringList own; // cut under a width the program works out
    QStringList given; // cut under a width the design gives
};

// Room a caption's text has in its control, and what the text needs; need <= room when it fits.
struct Fit {
    int need = 0;
    int room = 0;
};

Fit groupBoxFit(QGroupBox* g)
{
    QStyleOptionGroupBox opt;
    opt.initFrom(g);
    opt.text = g->title();
    opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    if (g->isCheckable())
        opt.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt,
        QStyle::SC_GroupBoxLabel, g);
    const int need = QFontMetrics(g->font()).horizontalAdvance(windowfaults::plain(g->title()));
    // The label's room ends where the frame does.
    return { need, std::min(label.width(), g->width() - label.left()) };
}

// A control placed at its designed size rather than by a layout of the program.
bool designedWidth(const QWidget* w) { return shaper::placedByHand(w); }

QString cutLine(const QWidget* w, const QString& text, int need, int room)
{
    return QStringLiteral("%1 \"%2\" needs %3 px, has %4").arg(windowfaults::nameOf(w), text).arg(need).arg(room);
}

void sweepCaptions(QWidget* form, Tally& t)
{
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(form) || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The inner parts of the typed boxes and the lists are theirs.
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget())
            inner = inner || qobject_cast<Pikro*>(p) || qobject_cast<Nedo*>(p);
        if (inner)
            continue;
        QString text;
        Fit fit;
        bool cut = false;
        if (auto* l = qobject_cast<QLabel*>(w)) {
            text = windowfaults::plain(l->text()).trimmed();
            if (text.isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text()))
                continue;
            cut = windowfaults::captionCut(w);
            fit = { QFontMetrics(l->font()).horizontalAdvance(windowfaults::plain(l->text())), l->contentsRect().width() };
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            text = windowfaults::plain(b->text()).trimmed();
            if (text.isEmpty())
                continue;
            cut = windowfaults::captionCut(w);
            fit = { QFontMetrics(b->font()).horizontalAdvance(windowfaults::plain(b->text())), b->width() };
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            text = windowfaults::plain(b->text()).trimmed();
            if (text.isEmpty())
                continue;
            fit = { b->sizeHint().width(), b->width() };
            cut = fit.need > fit.room + 1;
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            text = windowfaults::plain(g->title()).trimmed();
            if (text.isEmpty())
                continue;
            fit = groupBoxFit(g);
            cut = fit.need > fit.room;
        } else {
            continue;
        }
        ++t.captions;
        if (cut)
            (designedWidth(w) ? t.given : t.own) << cutLine(w, text, fit.need, fit.room);
    }
}

// The headings of each shown grid: the text and the 3 px the cell keeps on each side within the
// column (a heading merged over equal neighbours has their width too).
void sweepHeadings(QWidget* form, Tally& t)
{
    for (FlexGrid* g : form->findChildren<FlexGrid*>()) {
        if (!g->isVisibleTo(form) || qobject_cast<Pikro*>(g->parentWidget()))
            continue;
        for (int r = 0; r < g->fixedRows() && r < g->rows(); ++r) {
            for (int c = 0; c < g->cols(); ++c) {
                if (g->colWidth(c) < 31 || g->rowHeight(r) == 0)
                    continue;
                const QString text = g->textMatrix(r, c).trimmed();
                if (text.isEmpty())
                    continue;
                int width = g->colWidth(c) / 15;
                if (g->mergeCells() != 0 && g->mergeRow(r)) {
                    if (c > 0 && g->colWidth(c - 1) >= 31 && g->textMatrix(r, c - 1).trimmed() == text)
                        continue;
                    for (int n = c + 1; n < g->cols() && g->textMatrix(r, n).trimmed() == text; ++n)
                        width += g->colWidth(n) >= 31 ? g->colWidth(n) / 15 : 0;
                }
                ++t.headings;
                const int need = QFontMetrics(g->fontAt(r, c)).horizontalAdvance(text) + 6;
                if (need <= width)
                    continue;
                const QFont font = g->fontAt(r, c);
                const QString line = QStringLiteral("%1 heading \"%2\" (column %3) needs %4 px, has %5 (%6 %7%8; "
                                                    "the design face %9 px)")
                                         .arg(windowfaults::nameOf(g), text)
                                         .arg(c)
                                         .arg(need)
                                         .arg(width)
                                         .arg(QFontInfo(font).family())
                                         .arg(font.pointSizeF())
                                         .arg(font.bold() ? QStringLiteral(" bold") : QString())
                                         .arg(designface::width(text, font.pointSizeF()) + 6);
                (g->colWidthGiven(c) || g->colWidthKept(c) ? t.given : t.own) << line;
            }
        }
    }
}

Tally sweep(QWidget* form)
{
    Tally t;
    sweepCaptions(form, t);
    sweepHeadings(form, t);
    return t;
}

}

class tst_CaptionSweep : public QObject {
    Q_OBJECT
    std::unique_ptr<testsupport::TempProgramFolder> home;
    std::unique_ptr<QTemporaryDir> dir;

    struct Totals {
        int windows = 0;
        int captions = 0;
        int headings = 0;
        QStringList own;
        QStringList given;
        void add(const QString& where, const Tally& t)
        {
            captions += t.captions;
            headings += t.headings;
            for (const QString& s : t.own)
                own << where + QStringLiteral(": ") + s;
            for (const QString& s : t.given)
                given << where + QStringLiteral(": ") + s;
        }
    };

    // The window a menu command opens, swept as it opens; a report view loaded with the season
    // and swept again; a dialog swept while it waits, then cancelled.
    void sweepCommand(mdiMain& w, const QString& command, Totals& totals,
        const std::function<void(QWidget*)>& act = {}, const QString& state = {})
    {
        CommandRegistry& reg = CommandRegistry::instance();
        QTimer look;
        look.setInterval(20);
        connect(&look, &QTimer::timeout, this, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible())
                return;
            look.stop();
            settle();
            ++totals.windows;
            totals.add(QStringLiteral("%1 (%2)").arg(command, d->objectName()), sweep(d));
            d->reject();
        });
        w.pictSummary->hide();
        settle();
        look.start();
        QAction* item = w.menuItem(command);
        if (item && item->isEnabled())
            item->trigger();
        else
            reg.run(command);
        look.stop();
        settle();
        QWidget* win = clerksteps::windowInFront(w);
        if (!win || qobject_cast<QDialog*>(win) || !win->isVisible()) {
            testsupport::unloadForms(true);
            return;
        }
        const QString where = QStringLiteral("%1 (%2)").arg(command, win->objectName());
        if (act) {
            act(win);
            settle();
            totals.add(where + QLatin1Char(' ') + state, sweep(win));
            testsupport::unloadForms(true);
            return;
        }
        ++totals.windows;
        totals.add(where + QStringLiteral(" opened"), sweep(win));
        if (auto* view = qobject_cast<ReportView*>(win);
            view && view->frameFilter && view->cmdOK && view->cmdOK->isVisible()) {
            clerksteps::fillFilter(view->frameFilter, QDate(2024, 4, 1), QDate(2025, 3, 31));
            QTest::mouseClick(view->cmdOK, Qt::LeftButton);
            settle();
            totals.add(where + QStringLiteral(" loaded"), sweep(win));
        }
        testsupport::unloadForms(true);
    }

private slots:
    void initTestCase()
    {
        testsupport::startOnFreshCompany(home, dir, testsupport::SeasonFixture::seasonStart());
        datWorkingDate = QDate(2024, 6, 20);
        testsupport::SeasonFixture::build();
        testsupport::logInWithEveryRight();
    }
    void cleanupTestCase()
    {
        testsupport::unloadForms();
        testsupport::closeFreshCompany();
        dir.reset();
        home.reset();
    }

    void everyCaptionAndHeadingFits_data() { testsupport::addClerkScreens(); }
    void everyCaptionAndHeadingFits()
    {
        QFETCH(QSize, screen);
        if (realScreen() && QGuiApplication::primaryScreen()->size() != screen)
            QSKIP("the other screen's series runs it");
        QElapsedTimer took;
        took.start();
        mdiMain w;
        ui::TestScript script;
        QVERIFY(clerksteps::showMain(w, screen));
        if (realScreen()) {
            w.showMaximized();
            QVERIFY(testsupport::waitUntilMaximized(&w));
        }
        QVERIFY(w.OpenNeccessaryAccounts());
        settle();
        Totals totals;
        const QStringList commands = clerksteps::windowCommands();
        QVERIFY(commands.size() > 100);
        for (const QString& command : commands)
            sweepCommand(w, command, totals);
        // The panes an entry form shows on a click.
        const auto press = [](const char* button) {
            return [button](QWidget* form) { form->findChild<QPushButton*>(QLatin1String(button))->click(); };
        };
        sweepCommand(w, QStringLiteral("mnuSaleVoucher"), totals, press("cmdOptions"), QStringLiteral("options"));
        sweepCommand(w, QStringLiteral("mnuPurchase"), totals, press("cmdOptions"), QStringLiteral("options"));
        sweepCommand(
            w, QStringLiteral("mnuSaleVoucher"), totals,
            [](QWidget* form) {
                auto* detail = form->findChild<QCheckBox*>(QStringLiteral("chkDetail"));
                QTest::mouseClick(detail, Qt::LeftButton, {}, QPoint(8, detail->height() / 2));
            },
            QStringLiteral("summary"));
        for (const QString& s : std::as_const(totals.given))
            qInfo().noquote() << "designed width:" << s;
        for (const QString& s : std::as_const(totals.own))
            qWarning().noquote() << "cut:" << s;
        qInfo().noquote() << QStringLiteral(
            "%1 windows of %2 commands: %3 captions and %4 headings swept; cut: %5 under the program's widths, "
            "%6 under designed widths; %7 s")
                                 .arg(totals.windows)
                                 .arg(commands.size())
                                 .arg(totals.captions)
                                 .arg(totals.headings)
                                 .arg(totals.own.size())
                                 .arg(totals.given.size())
                                 .arg(took.elapsed() / 1000.0, 0, 'f', 1);
        QVERIFY2(totals.own.isEmpty(), qPrintable(QStringLiteral("%1 cut").arg(totals.own.size())));
    }
};

TEJORA_TEST(tst_CaptionSweep)
#include "tst_captionSweep.moc"
