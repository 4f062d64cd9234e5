/*
 * Draws and runs the main window's dashboard: clock, stock charts, icon tiles, buttons and the
 * cash figure. Tiles and buttons are plain labels; eventFilter turns their mouse events into
 * commands for CommandRegistry or into menus of the main window. The cash comes from the shared
 * balance buffer rstBFR_TB, refreshed by Form_Activate and, after saves, by a one-second timer.
 * Both compare objADO's transaction number with lngLastTransactionNo to skip needless work, and
 * m_bufferDataVersion tells the timer whether the buffer itself has to be built again.
 */
#include "app/frmBackPicture.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "app/CommandRegistry.h"
#include "app/CompanyIndex.h"
#include "app/mdiMain.h"
#include "core/clsADO.h"
#include "core/clsPie.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

// 1440 twips to the inch at 96 pixels to the inch make 15 twips a pixel. The remainder is dropped:
// 2360 gives 157.
int px(int twips) { return twips / 15; }

const QColor kDark(38, 38, 38);
const QColor kLight(177, 177, 177);
// The same two greys as plain numbers, the form in which the chart slices take them. With three
// equal bytes it does not matter whether red or blue comes first.
constexpr quint32 kDarkVb = 0x262626; // RGB(38, 38, 38)
constexpr quint32 kLightVb = 0xB1B1B1; // RGB(177, 177, 177)

// An invalid colour means "leave this part": the palette keeps its earlier entry and the
// background fill is not switched off. A caller that wants a background gone has to clear
// autoFillBackground itself.
void setColours(QWidget* w, const QColor& back, const QColor& fore = QColor())
{
    QPalette p = w->palette();
    if (back.isValid()) {
        p.setColor(QPalette::Window, back);
        w->setAutoFillBackground(true);
    }
    if (fore.isValid())
        p.setColor(QPalette::WindowText, fore);
    w->setPalette(p);
}

QLabel* label(QWidget* parent, const char* name, const QString& text, QRect twipsBox)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(px(twipsBox.x()), px(twipsBox.y()), px(twipsBox.width()), px(twipsBox.height()));
    return l;
}

// The fonts here may run wider than the ones the dashboard was drawn for: a text that does not fit
// its label is shown smaller, down to a readable size, rather than cut. A label with free room above
// it (`roomAbove` px) takes a text still too long in two lines, grown up into that room.
void setWholeText(QLabel* l, const QString& text, int roomAbove = 0)
{
    // The first call keeps the label's font size, box and alignment as properties, and later calls
    // start again from them, so a short text after a long one gets its full size back. Set font,
    // geometry and alignment before the first call; a later change to the size, box or alignment
    // is undone by the next call.
    if (!l->property("drawnPoints").isValid()) {
        l->setProperty("drawnPoints", l->font().pointSizeF());
        l->setProperty("drawnBox", l->geometry());
        l->setProperty("drawnAlignment", int(l->alignment()));
    }
    const QRect drawn = l->property("drawnBox").toRect();
    l->setWordWrap(false);
    l->setGeometry(drawn);
    l->setAlignment(Qt::Alignment(l->property("drawnAlignment").toInt()));
    QFont f = l->font();
    f.setPointSizeF(l->property("drawnPoints").toDouble());
    // Goes down in quarter points: 9.75, 9.5, 9.25 and on to 6.5. A text still too wide at that
    // size is cut, unless the caller gave room above.
    while (f.pointSizeF() > 6.5 && QFontMetrics(f).horizontalAdvance(text) > l->contentsRect().width())
        f.setPointSizeF(f.pointSizeF() - 0.25);
    if (roomAbove > 0 && QFontMetrics(f).horizontalAdvance(text) > l->contentsRect().width()) {
        // Moves the top edge alone. Together with the bottom alignment this lets the last line
        // stay where the single line was drawn.
        l->setGeometry(drawn.adjusted(0, -roomAbove, 0, 0));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        // The shrinking done for one line is dropped: with two lines to fill, a larger size may
        // fit, so the search starts over from the drawn size.
        f.setPointSizeF(l->property("drawnPoints").toDouble());
        // Read after setGeometry, so that it includes the room gained above. The box 10000 px high
        // in the loop below lets the wrapped text take as many lines as it needs, which gives its
        // true height to compare with this room.
        const QRect room = l->contentsRect();
        while (f.pointSizeF() > 6.5
            && QFontMetrics(f).boundingRect(QRect(0, 0, room.width(), 10000), Qt::TextWordWrap, text).height()
                > room.height())
            f.setPointSizeF(f.pointSizeF() - 0.25);
    }
    l->setFont(f);
    l->setText(text);
}

QFont makeFont(const char* face, double points, bool bold)
{
    QFont f(QString::fromLatin1(face));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The pictures are the dashboard's own: a tile with its caption, a button in its released and
// pressed look.
QPixmap iconPicture(const QString& caption, QSize size)
{
    QPixmap pm(size);
    // A new QPixmap holds undefined content, so it is filled first; the dark grey lets the corners
    // outside the rounded tile merge with FrameIcons.
    pm.fill(kDark);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(90, 90, 90));
    g.setColorAt(1, QColor(55, 55, 55));
    p.setBrush(g);
    p.setPen(QPen(kLight, 1));
    p.drawRoundedRect(QRectF(4, 4, size.width() - 8, size.height() - 8), 12, 12);
    p.setPen(Qt::white);
    p.setFont(makeFont("Segoe UI", 13, true));
    p.drawText(QRect(0, 0, size.width(), size.height()), Qt::AlignCenter | Qt::TextWordWrap, caption);
    return pm;
}

QPixmap buttonPicture(const QString& caption, QSize size, bool pressed)
{
    QPixmap pm(size);
    pm.fill(kDark);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(pressed ? QColor(120, 30, 12) : QColor(185, 38, 17));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 6, 6);
    p.setPen(Qt::white);
    p.setFont(makeFont("Segoe UI", 9, true));
    // The caption of a pressed button moves one pixel right and down, which together with the
    // darker red makes it look pushed in.
    p.drawText(QRect(pressed ? 1 : 0, pressed ? 1 : 0, size.width(), size.height()), Qt::AlignCenter, caption);
    return pm;
}

// Tile i takes its caption here and its command and menu from the same place in iconCommand() and
// iconMenu(); an entry moved in one list has to move in all three.
const char* const kIconCaptions[12] = { "Pathai", "Pamayash", "Kachi Bharai", "Jalai", "Nikasi", "Raw Material",
    "Payments", "Receipts", "Sale", "Reports", "Custom Menu", "Help" };

}

frmBackPicture::frmBackPicture(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmBackPicture"));
    setWindowTitle(QStringLiteral("Desktop"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setProperty("workAreaPlacement", QStringLiteral("fill"));
    // Without tracking, Qt sends move events only while a mouse button is held, and the width
    // check in mouseMoveEvent would miss a plain hover.
    setMouseTracking(true);
    // Its keys work once it is chosen or clicked; a window's focus handed on (a box hidden, a
    // window disabled) never lands here and brings the dashboard over the window in use.
    setFocusPolicy(Qt::ClickFocus);
    // Has to come before Form_Load, which writes to lblTime and lblCashInHand.
    buildUi();
    Form_Load();
}

// The two names with a star are no commands: PivMainIcon_MouseDown opens a menu for them. An index
// outside 0 to 11 gives an empty string.
QString frmBackPicture::iconCommand(int index)
{
    static const char* const commands[12]
        = { "mnuPathai", "mnuKharaba", "mnuKachiDhuhai", "mnuJalaiVoucher", "mnuNikasi", "mnuMittiTransaction",
              "mnuPayments", "mnuReceipts", "mnuSaleVoucher", "*Reports", "*Custom", "mnuShowHelp" };
    return index >= 0 && index < 12 ? QString::fromLatin1(commands[index]) : QString();
}

// Names the menu whose enabled state decides whether the tile does anything. Tile 11 has an empty
// name and runs without that check.
QString frmBackPicture::iconMenu(int index)
{
    static const char* const menus[12]
        = { "mnuProcess", "mnuProcess", "mnuProcess", "mnuProcess", "mnuProcess", "mnuMittiTransaction",
              "mnuTransactions", "mnuTransactions", "mnuTransactions", "mnuReports", "mnuMainCustom", "" };
    return index >= 0 && index < 12 ? QString::fromLatin1(menus[index]) : QString();
}

QString frmBackPicture::ClockText(const QTime& time, bool colon)
{
    // Swapping the colon for a space makes it blink: five past two in the afternoon is "02:05 PM"
    // at one tick and "02 05 PM" at the next. The English locale keeps AM and PM whatever the
    // language of the system.
    return QLocale(QLocale::English).toString(time, colon ? QStringLiteral("hh:mm AP") : QStringLiteral("hh mm AP"));
}

void frmBackPicture::buildUi()
{
    setColours(this, kDark);
    // On a widget not yet shown, Qt holds the resize event back until the show, so Form_Resize
    // does not run here, before the panels it moves exist. height() below already gives the new
    // value.
    resize(px(15255), px(8865));

    PicLeft = new QFrame(this);
    PicLeft->setObjectName(QStringLiteral("PicLeft"));
    PicLeft->setGeometry(0, 0, px(3650), height());
    setColours(PicLeft, QColor(52, 52, 52));
    lblTime = label(PicLeft, "lblTime", QString(), QRect(900, 600, 1635, 420));
    lblTime->setFont(makeFont("Courier New", 15.75, false));
    lblTime->setAlignment(Qt::AlignCenter);
    setColours(lblTime, Qt::white, kDark);
    // A null legend text marks a box without a legend. pictRawStock keeps the blank white picture
    // made below, as DrawGraphs draws into the other two boxes.
    const struct {
        const char* name;
        int top;
        const char* dark;
        const char* light;
    } boxes[] = { { "pictCoal", 1560, "Purchase", "Used" }, { "pictRawStock", 3780, nullptr, nullptr },
        { "pictFinished", 6000, "Sale", "Nikasi" } };
    // Counts across the boxes, light before dark: Label1(0) and Label1(1) lie in pictCoal,
    // Label1(2) and Label1(3) in pictFinished.
    int legend = 0;
    for (const auto& b : boxes) {
        QLabel* box = label(PicLeft, b.name, QString(), QRect(900, b.top, 1635, 1215));
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setColours(box, Qt::white);
        QPixmap blank(box->size());
        blank.fill(Qt::white);
        box->setPixmap(blank);
        if (b.dark) {
            // The legend the chart itself would draw falls outside the box; these labels are it.
            QLabel* light = label(box, "", QString::fromLatin1(b.light), QRect(930, 900, 660, 195));
            light->setObjectName(QStringLiteral("Label1(%1)").arg(legend++));
            setColours(light, kLight, Qt::black);
            QLabel* dark = label(box, "", QString::fromLatin1(b.dark), QRect(930, 660, 660, 195));
            dark->setObjectName(QStringLiteral("Label1(%1)").arg(legend++));
            setColours(dark, kDark, Qt::white);
            for (QLabel* l : { light, dark }) {
                l->setFont(makeFont("Segoe UI", 7, false));
                l->setAlignment(Qt::AlignCenter);
                setWholeText(l, l->text());
            }
        }
        if (QLatin1String(b.name) == QLatin1String("pictCoal"))
            pictCoal = box;
        else if (QLatin1String(b.name) == QLatin1String("pictRawStock"))
            pictRawStock = box;
        else
            pictFinished = box;
    }

    FrameRight = new QFrame(this);
    FrameRight->setObjectName(QStringLiteral("FrameRight"));
    FrameRight->resize(px(3255), px(6255));
    setColours(FrameRight, kDark);
    auto* line = new QFrame(FrameRight);
    line->setObjectName(QStringLiteral("Image2"));
    line->setGeometry(0, 0, qMax(1, px(30)), FrameRight->height());
    setColours(line, kLight);
    auto text = [this](const char* name, int top) {
        QLabel* l = label(FrameRight, name, QString(), QRect(300, top, 2880, 285));
        l->setFont(makeFont("MS Sans Serif", 9.75, true));
        setColours(l, QColor(), kLight);
        return l;
    };
    const QString captions[4] = { QStringLiteral("Log Out"), QStringLiteral("Switch Company"),
        QStringLiteral("Change Date"), QStringLiteral("Financial Year") };
    const int widths[4] = { 1275, 1950, 1695, 1815 };
    for (int i = 0; i < 4; ++i) {
        const QSize size(px(widths[i]), px(510));
        // Two pictures for each button, released at i * 2 and pressed at i * 2 + 1, so "Financial
        // Year" has 6 and 7. The button lambda below and eventFilter count on this order.
        m_imgList << buttonPicture(captions[i], size, false) << buttonPicture(captions[i], size, true);
    }
    auto button = [this](const char* name, int top, int index) {
        // Made with width 0, as the picture set next decides the size.
        QLabel* b = label(FrameRight, name, QString(), QRect(300, top, 0, 510));
        b->setPixmap(m_imgList.at(index * 2));
        b->resize(m_imgList.at(index * 2).size());
        b->setCursor(Qt::PointingHandCursor);
        // A QLabel has no click signal; eventFilter makes the click out of the press and the
        // release.
        b->installEventFilter(this);
        return b;
    };
    lblWelcome = text("lblWelcome", 360);
    ImgLogout1 = button("ImgLogout1", 720, 0);
    lblCompany = text("lblCompany", 1620);
    ImgSwitch = button("ImgSwitch", 1980, 1);
    lblCurrentDate = text("lblCurrentDate", 2880);
    lblToday = text("lblToday", 3120);
    ImgCngDate = button("ImgCngDate", 3480, 2);
    lblFinancialYear = text("lblFinancialYear", 4320);
    ImgFinYr = button("ImgFinYr", 4680, 3);
    Label2 = label(FrameRight, "Label2", QStringLiteral("Cash in Hand"), QRect(300, 5460, 2880, 315));
    Label2->setFont(makeFont("Arial", 11.25, true));
    setColours(Label2, QColor(), kLight);
    auto* coin = label(FrameRight, "Image1", QString(), QRect(120, 5820, 300, 300));
    setColours(coin, QColor(218, 165, 32));
    lblCashInHand = label(FrameRight, "lblCashInHand", QStringLiteral("Cash in Hand"), QRect(480, 5790, 2700, 345));
    lblCashInHand->setFont(makeFont("Arial", 11.25, true));
    setColours(lblCashInHand, QColor(), Qt::white);
    lblCashInHand->setAutoFillBackground(false);

    FrameIcons = new QFrame(this);
    FrameIcons->setObjectName(QStringLiteral("FrameIcons"));
    FrameIcons->resize(px(10035), px(7515));
    setColours(FrameIcons, kDark);
    // Four tiles to a row: tile 6 goes to lefts[2] and tops[1]. Form_Resize holds the same lists
    // and the same 2330 x 2360 tile size and places the tiles again, so a change made here alone
    // is lost at the next resize.
    static const int lefts[4] = { 60, 2580, 5100, 7620 };
    static const int tops[3] = { 60, 2580, 5100 };
    for (int i = 0; i < 12; ++i) {
        QLabel* icon = label(FrameIcons, "", QString(), QRect(lefts[i % 4], tops[i / 4], 2330, 2360));
        icon->setObjectName(QStringLiteral("PivMainIcon(%1)").arg(i));
        icon->setPixmap(iconPicture(QString::fromLatin1(kIconCaptions[i]), icon->size()));
        // Form_Resize shrinks the label, not its picture; scaling the contents keeps the whole
        // tile in view.
        icon->setScaledContents(true);
        icon->setCursor(Qt::PointingHandCursor);
        icon->installEventFilter(this);
        PivMainIcon.append(icon);
    }

    frameFooter = new QFrame(this);
    frameFooter->setObjectName(QStringLiteral("frameFooter"));
    frameFooter->resize(px(15255 - 3650), px(900));
    setColours(frameFooter, kDark);
    auto* rule = new QFrame(frameFooter);
    rule->setObjectName(QStringLiteral("ImgHorizLine"));
    rule->setGeometry(0, 0, px(15255), 1);
    setColours(rule, kLight);
    imgLogo = label(frameFooter, "imgLogo", QStringLiteral("Tejora"), QRect(0, 120, 2640, 675));
    imgLogo->setFont(makeFont("Segoe UI", 20, true));
    imgLogo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setColours(imgLogo, QColor(), kLight);

    frameStatus = new QFrame(this);
    frameStatus->setObjectName(QStringLiteral("frameStatus"));
    // Hidden, and the parent of both timers: a QTimer runs whether or not its parent can be seen,
    // and is deleted with it.
    frameStatus->setVisible(false);
    timerTime = new QTimer(frameStatus);
    timerTime->setObjectName(QStringLiteral("timerTime"));
    timerTime->setInterval(1000);
    // The empty qOverload picks the version without a time argument. Slots run in the order they
    // are connected, so the clock has changed before a tick goes on to read balances, which may
    // take longer.
    connect(timerTime, &QTimer::timeout, this, qOverload<>(&frmBackPicture::timerTime_Timer));
    connect(timerTime, &QTimer::timeout, this, &frmBackPicture::ShowCashAfterSaves);
    timerTime->start();
    timerShowNegativeCash = new QTimer(frameStatus);
    timerShowNegativeCash->setObjectName(QStringLiteral("timerShowNegativeCash"));
    timerShowNegativeCash->setInterval(1000);
    // Cash on the credit side blinks its figure.
    connect(timerShowNegativeCash, &QTimer::timeout, this, [this] {
        m_cashBlinkOn = !m_cashBlinkOn;
        lblCashInHand->setAutoFillBackground(m_cashBlinkOn);
        // In the off half the background passed is invalid, which leaves the red in the palette
        // and the fill flag alone. The flag set around this call is therefore what hides the red.
        setColours(lblCashInHand, m_cashBlinkOn ? QColor(185, 38, 17) : QColor(), Qt::white);
        lblCashInHand->setAutoFillBackground(m_cashBlinkOn);
    });
    // Puts the right panel, the icons and the footer in their places for the design size; up to
    // here they were given a size but no position.
    Form_Resize();
}

void frmBackPicture::Form_Load()
{
    lblTime->setText(ClockText(QTime::currentTime(), true));
    // Taken as the starting point: RefreshTB and the timer do nothing until the transaction number
    // differs from this one. Until then the buffer is shown as it stands now.
    lngLastTransactionNo = objADO->CurrentTransactionNo();
    try {
        CashDisplay();
    } catch (...) {
        // A buffer that cannot be read leaves the design text.
    }
    blnCloseQuestionDone = false;
}

// Looked up at each call and not kept. The result is null when the registry has no such window, so
// callers test it.
mdiMain* frmBackPicture::main() const
{
    return qobject_cast<mdiMain*>(ui::FormRegistry::find(QStringLiteral("mdiMain")));
}

// A missing main window or menu item counts as disabled, which spares callers a check of their
// own.
bool frmBackPicture::menuEnabled(const QString& name) const
{
    mdiMain* m = main();
    QAction* item = m ? m->menuItem(name) : nullptr;
    return item && item->isEnabled();
}

void frmBackPicture::popUp(const QString& menuName, const QPoint& globalPos)
{
    if (mdiMain* m = main())
        if (QMenu* menu = m->menu(menuName))
            ui::popupMenu(menu, globalPos);
}

void frmBackPicture::Form_Activate()
{
    // User, dates and company are shared values that this window does not own, so the texts are
    // written anew at each activation.
    setWholeText(
        lblToday, QStringLiteral("Current Date  : ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    setWholeText(lblWelcome, QStringLiteral("Welcome ") + strCurrentUser);
    setWholeText(
        lblCurrentDate, QStringLiteral("Selected Date: ") + datWorkingDate.toString(QStringLiteral("dd/MM/yyyy")));
    setWholeText(lblFinancialYear, QStringLiteral("Year: %1-%2").arg(datFinYearStart.year()).arg(datFinYearEnd.year()));
    // A long name may rise into the gap below the Log Out button.
    const QVariant drawn = lblCompany->property("drawnBox");
    // The top as drawn, not the present one: a long name has already raised the label, and
    // measuring from there would leave less room for the next name. As designed the room is 108 -
    // 81 - 2 = 25 px.
    const int companyTop = drawn.isValid() ? drawn.toRect().top() : lblCompany->y();
    setWholeText(lblCompany, CurrentCompany.strCompName.trimmed(), companyTop - ImgLogout1->geometry().bottom() - 2);
    try {
        RefreshTB();
    } catch (const ProgramEnd&) {
        // Let through to the caller; the catch-all below would otherwise swallow it.
        throw;
    } catch (...) {
        // The figure stays as it was; the next activation tries again.
    }
    ApplyNegativeCashRule();
    // Comes after RefreshTB, which needs the earlier number to see that something was saved.
    lngLastTransactionNo = objADO->CurrentTransactionNo();
    mdiMain* m = main();
    // The option keeps the custom menu dropped down while the dashboard is the only window.
    if (m && intKeepCustomMenuOpened == 1 && m->mdiArea) {
        int others = 0;
        for (QMdiSubWindow* sub : m->mdiArea->subWindowList())
            if (sub->widget() != this)
                ++others;
        QMenu* custom = m->menu(QStringLiteral("mnuMainCustom"));
        if (others == 0 && custom && custom->menuAction()->isVisible() && custom->menuAction()->isEnabled())
            m->menuBar()->setActiveAction(custom->menuAction());
    }
    if (m && m->pictSummary) {
        m->pictSummary->setVisible(false);
        if (m->fGrid) {
            m->fGrid->clear();
            m->fGrid->setRows(1);
            m->fGrid->setCols(1);
        }
    }
}

void frmBackPicture::CashDisplay()
{
    // Without a buffer, or with an empty one, the label keeps the text it has.
    if (!rstBFR_TB || rstBFR_TB->recordCount() == 0)
        return;
    // The buffer is shared and may stand on any row, so the search is made to begin at the first.
    rstBFR_TB->moveFirst();
    // The buffer's current balance: ClosingBalance is the figure as of its last whole read, and
    // each save since moved only NewCbal (the two are equal right after a read). Shown as
    // ClosingBalance reads, whatever form a voucher wrote its figure in.
    if (rstBFR_TB->find(QStringLiteral("strLedgerName = 'Cash'")) && !rstBFR_TB->eof())
        setWholeText(lblCashInHand, BalanceText(BalanceValue(rstBFR_TB->value(QStringLiteral("NewCbal")).toString())));
}

void frmBackPicture::RefreshTB()
{
    // An unchanged number means that no save was counted since the figure was last brought up to
    // date.
    if (objADO->CurrentTransactionNo() == lngLastTransactionNo)
        return;
    // Saves of this program keep the buffer equal to a fresh build as they commit: it is built
    // again only when that is not known (another machine's save, a write outside a save).
    if (!BalanceBufferCurrent()) {
        // While this is up, a timer tick that arrives during the build returns at once and does
        // not exchange rstBFR_TB underneath it. The rollback lowers the flag when CreateBuffers
        // throws, too.
        const QScopedValueRollback reading(m_readingBuffer, true);
        CreateBuffers(QStringLiteral("TB"));
    }
    // Noted once the buffer is known to be current, so that the timer does not build it a second
    // time for the same state.
    m_bufferDataVersion = dataVersion();
    CashDisplay();
}

// SQLite changes data_version when another connection has committed to the database; commits on
// this connection leave it alone. A failing read gives -1, which the timer takes as "not known"
// and answers by building the buffer.
qint64 frmBackPicture::dataVersion() const
{
    try {
        return objADO->CmnConection().scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
    } catch (const db::DbError&) {
        return -1;
    }
}

void frmBackPicture::ShowCashAfterSaves()
{
    try {
        // A save under way counts once it is committed, at a later tick.
        if (m_readingBuffer || !objADO.exists() || !objADO->CmnConection().isOpen()
            || objADO->CmnConection().inTransaction() || objADO->CurrentTransactionNo() == lngLastTransactionNo)
            return;
        // This program's own saves keep the buffer current as they commit, so the cash is read
        // from it; only another machine's save makes it read again. Without the builder's
        // progress window: a tick must not take the activation from the window the clerk types in.
        const qint64 version = dataVersion();
        // With 7 noted and 7 read now, the save was made on this connection and the buffer already
        // has it. With 8, another connection has written and the balances are read again.
        if (version < 0 || version != m_bufferDataVersion) {
            const QScopedValueRollback reading(m_readingBuffer, true);
            // Built apart and exchanged only when complete: if the build throws, the old buffer
            // stays in use. KeepShownBalances needs both, so it runs before the old one is let go.
            auto fresh = BuildBalanceBuffer();
            if (rstBFR_TB)
                KeepShownBalances(*rstBFR_TB, *fresh);
            rstBFR_TB = std::move(fresh);
            WatchBalanceWrites();
            // The number read before the build, not a new one: a commit from elsewhere during the
            // build still shows as a difference when the versions are next compared.
            m_bufferDataVersion = version;
        }
        CashDisplay();
        ApplyNegativeCashRule();
        // Set last, so that an exception on the way leaves the old number standing and the next
        // tick finds the save still to be shown.
        lngLastTransactionNo = objADO->CurrentTransactionNo();
    } catch (...) {
        // The figure stays as it was; the next tick tries again.
    }
}

// Goes by the text of the label, so it has to run after CashDisplay. A figure ending in "Cr"
// blinks; any other ending stops the blinking.
void frmBackPicture::ApplyNegativeCashRule()
{
    if (lblCashInHand->text().right(2) == QLatin1String("Cr")) {
        // start() on a running timer begins its second afresh, which would put the next blink off.
        if (!timerShowNegativeCash->isActive())
            timerShowNegativeCash->start();
        return;
    }
    // The timer may stop in its red half, so the blink state, the fill and the text colour are put
    // back as well.
    timerShowNegativeCash->stop();
    m_cashBlinkOn = false;
    lblCashInHand->setAutoFillBackground(false);
    setColours(lblCashInHand, QColor(), Qt::white);
    lblCashInHand->setAutoFillBackground(false);
}

void frmBackPicture::drawChart(QLabel* box, const QString& title, const QList<Slice>& segments)
{
    // Painted into a pixmap, since Qt allows painting on a widget only inside its paint event. The
    // label then shows the finished picture until the next drawing.
    QPixmap pm(box->size());
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    clsPie pie;
    pie.SizeX2 = 60;
    pie.SizeY2 = 80;
    for (const Slice& s : segments)
        pie.AddSegment(s.value, s.name, s.colour);
    pie.DrawPie(&p, box, true, title);
    pie.Clear();
    // The painter lets go of the pixmap before the label takes it; a pixmap should not be copied
    // while a painter is active on it.
    p.end();
    box->setPixmap(pm);
}

void frmBackPicture::DrawGraphs()
{
    // A closed connection is opened first; when that fails, the charts stay as they are.
    if (!objADO->CmnConection().isOpen() && !objADO->OpenConnection())
        return;
    db::Connection& c = objADO->CmnConection();
    // A Sum with no values to add gives Null, which the chart takes as 0.
    auto number = [](const QVariant& v) { return v.isNull() ? 0.0 : vb::val(v.toString()); };
    // A source may be a table of the company or a stored query of the catalog; either will do.
    auto available = [&c](const QString& name) { return c.tableExists(name) || db::QueryCatalog::contains(name); };
    // A chart whose query fails keeps its drawing and says why, once until it is drawn again:
    // the charts are drawn after every activation of the main window, the one that closes the
    // message among them.
    const auto failed = [](bool& shown) {
        if (shown)
            return;
        // Raised before the message appears: closing it activates the main window and has the
        // charts drawn again, and that pass must already find the flag up.
        shown = true;
        ShowErrorMessage();
    };
    // A company without the tables or the stock query of a chart shows that box blank.
    if (available(QStringLiteral("PurchaseDetails")) && available(QStringLiteral("Jalai"))) {
        try {
            // Grouping by a constant gives no row at all when nothing matches, where a plain Sum
            // would give one row with Null. Without coal purchases the 'Purchase' row is therefore
            // missing, find() does not reach it and the quantity stays 0.
            auto rst = objADO->MakeRecordSet(
                QStringLiteral("SELECT 'Purchase' AS strItemNameOther, Sum(numActualPurchQuantity) AS numQty "
                               "FROM PurchaseDetails WHERE strItemNameOther = 'Coal' GROUP BY 'Purchase' "
                               "UNION ALL SELECT 'Burn' AS strItemNameOther, Sum(numTotalLinesJalied) AS numQty "
                               "FROM Jalai GROUP BY 'Burn'"),
                clsADO::CursorType::Keyset, clsADO::LockType::Optimistic, db::Command::Text);
            double purchase = 0;
            double burn = 0;
            if (rst && rst->recordCount() > 0) {
                // UNION ALL promises no order of its rows, so each is looked up by its name,
                // starting from the first row. Column 1 is numQty.
                rst->moveFirst();
                if (rst->find(QStringLiteral("strItemNameOther = 'Purchase'")) && !rst->eof())
                    purchase = number(rst->value(1));
                rst->moveFirst();
                if (rst->find(QStringLiteral("strItemNameOther = 'Burn'")) && !rst->eof())
                    burn = number(rst->value(1));
            }
            // Dark for the purchase and light for the consumption, matching the legend labels laid
            // over the box in buildUi.
            drawChart(pictCoal, QStringLiteral("Coal"),
                { { purchase, QStringLiteral("Purchase"), kDarkVb },
                    { burn, QStringLiteral("Consumption"), kLightVb } });
            // A drawing that worked lowers the flag, so that a later failure is reported again.
            m_coalFailureShown = false;
        } catch (const ProgramEnd&) {
            throw;
        } catch (...) {
            failed(m_coalFailureShown);
        }
    }
    if (available(QStringLiteral("FinishedItems_Master")) && available(QStringLiteral("PakkaStkSmry_Final"))) {
        try {
            // An empty text casts to 0, so an item with Null nikasi and an opening of 40 adds 40;
            // Null + 40 would be Null and drop out of the sum. The inner join leaves out summary
            // items that FinishedItems_Master does not have.
            auto rst = objADO->MakeRecordSet(
                QStringLiteral(
                    "SELECT Sum(CAST(IFNULL(S.numTotalNikasi, '') AS REAL) + CAST(IFNULL(S.numOpeningQty, '') "
                    "AS REAL)) AS numNikasi, Sum(S.numTotalSale) AS numSale "
                    "FROM FinishedItems_Master INNER JOIN PakkaStkSmry_Final AS S "
                    "ON FinishedItems_Master.strItemName = S.strItemName"),
                clsADO::CursorType::Keyset, clsADO::LockType::Optimistic, db::Command::Text);
            if (rst && rst->recordCount() > 0) {
                rst->moveFirst();
                // The light slice is nikasi with the opening quantity added, the dark one the
                // sale, as the legend labels have them.
                drawChart(pictFinished, QStringLiteral("Finished Stock"),
                    { { number(rst->value(QStringLiteral("numNikasi"))), QString(), kLightVb },
                        { number(rst->value(QStringLiteral("numSale"))), QString(), kDarkVb } });
            }
            m_finishedFailureShown = false;
        } catch (const ProgramEnd&) {
            throw;
        } catch (...) {
            failed(m_finishedFailureShown);
        }
    }
    pictCoal->update();
    pictFinished->update();
}

void frmBackPicture::timerTime_Timer() { timerTime_Timer(QTime::currentTime()); }

void frmBackPicture::timerTime_Timer(const QTime& now)
{
    // The label itself holds the blink state: a text with a colon is followed by one without, and
    // the other way round.
    lblTime->setText(ClockText(now, !lblTime->text().contains(QLatin1Char(':'))));
}

// Tiles act on the press and with any mouse button, while the buttons of the right panel wait for
// the release of the left one.
void frmBackPicture::PivMainIcon_MouseDown(int index)
{
    if (index < 0 || index >= PivMainIcon.size())
        return;
    QLabel* icon = PivMainIcon.at(index);
    icon->setFrameStyle(QFrame::Panel | QFrame::Sunken); // the pressed look
    const QString menu = iconMenu(index);
    // Comes after the pressed look: a tile whose menu is disabled still sinks under the mouse but
    // runs nothing.
    if (!menu.isEmpty() && !menuEnabled(menu))
        return;
    const QString command = iconCommand(index);
    const QPoint at = mapToGlobal(QPoint(icon->x() + PicLeft->width(), icon->y()));
    if (command == QLatin1String("*Reports"))
        popUp(QStringLiteral("mnuReports"), at);
    else if (command == QLatin1String("*Custom"))
        popUp(QStringLiteral("mnuMainCustom"), at);
    else
        CommandRegistry::instance().run(command);
}

void frmBackPicture::PivMainIcon_MouseUp(int index)
{
    if (index >= 0 && index < PivMainIcon.size())
        PivMainIcon.at(index)->setFrameStyle(QFrame::NoFrame);
}

void frmBackPicture::ImageButton_Click(QLabel* button)
{
    if (button == ImgLogout1) {
        CommandRegistry::instance().run(QStringLiteral("mnuCurrentUser"));
    } else if (button == ImgSwitch) {
        // Set before the command runs, so that QueryClose lets the dashboard go without its
        // question if the switch closes it.
        blnCloseWithoutAsking = true;
        CommandRegistry::instance().run(QStringLiteral("mnuCreateSelectCompany"));
    } else if (button == ImgCngDate) {
        // "Change Date" and "Financial Year" follow their menu items and do nothing while those
        // are disabled; "Log Out" and "Switch Company" run without this check.
        if (menuEnabled(QStringLiteral("mnuChangeDate")))
            CommandRegistry::instance().run(QStringLiteral("mnuChangeDate"));
    } else if (button == ImgFinYr) {
        if (menuEnabled(QStringLiteral("mnuSetFinancialYear")))
            CommandRegistry::instance().run(QStringLiteral("mnuSetFinancialYear"));
    }
}

bool frmBackPicture::eventFilter(QObject* watched, QEvent* e)
{
    // Null for anything that is not a label; the index is then -1 and the event goes on to the
    // base class.
    auto* l = qobject_cast<QLabel*>(watched);
    const int icon = l ? PivMainIcon.indexOf(l) : -1;
    if (icon >= 0) {
        if (e->type() == QEvent::MouseButtonPress) {
            PivMainIcon_MouseDown(icon);
            // True ends the event here. A right click on a tile or button thus does not travel on
            // to mouseReleaseEvent, which would open the reports menu.
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            PivMainIcon_MouseUp(icon);
            return true;
        }
        return false;
    }
    // The same order as the captions in buildUi, since the place in this list selects the pictures
    // in m_imgList.
    const QList<QLabel*> buttons = { ImgLogout1, ImgSwitch, ImgCngDate, ImgFinYr };
    const int b = l ? buttons.indexOf(l) : -1;
    if (b >= 0) {
        if (e->type() == QEvent::MouseButtonPress) {
            l->setPixmap(m_imgList.at(b * 2 + 1));
            return true;
        }
        if (e->type() == QEvent::MouseButtonRelease) {
            l->setPixmap(m_imgList.at(b * 2));
            auto* me = static_cast<QMouseEvent*>(e);
            // Qt sends the release to the label that took the press, even when the pointer has
            // left it. Dragging off the button before letting go therefore cancels the click, as
            // does a button other than the left.
            if (me->button() == Qt::LeftButton && l->rect().contains(me->position().toPoint()))
                ImageButton_Click(l);
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frmBackPicture::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        if (menuEnabled(QStringLiteral("mnuReports")))
            popUp(QStringLiteral("mnuReports"), e->globalPosition().toPoint());
        e->accept(); // the work area behind would pop the menu up a second time
        return;
    }
    QWidget::mouseReleaseEvent(e);
}

void frmBackPicture::mouseMoveEvent(QMouseEvent* e)
{
    // The dashboard never stays narrower than the work area.
    mdiMain* m = main();
    if (m && m->mdiArea) {
        const int area = m->mdiArea->viewport()->width();
        // Inside an MDI area the frame decides the size and its content follows, so the frame is
        // widened where there is one. The height stays as it is.
        QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (width() < area) {
            if (frame)
                frame->resize(area, frame->height());
            else
                resize(area, height());
        }
    }
    QWidget::mouseMoveEvent(e);
}

void frmBackPicture::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        // Escape closes the main window, not just the dashboard.
        if (mdiMain* m = main())
            m->close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmBackPicture::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmBackPicture::Form_Resize()
{
    const int w = width();
    const int h = height();
    // Without a width nothing can be placed; without a height, further down, the side panel and
    // the icons are left where they are.
    if (w == 0)
        return;
    PicLeft->setGeometry(0, 0, PicLeft->width(), h);
    frameFooter->resize(w - PicLeft->width(), frameFooter->height());
    frameFooter->move(PicLeft->width(), h - frameFooter->height());
    // px(500) keeps the logo 33 px away from the right edge.
    imgLogo->move(frameFooter->width() - imgLogo->width() - px(500), imgLogo->y());
    if (h == 0)
        return;
    FrameRight->move(w - FrameRight->width(), 0);
    // On a work area smaller than the design the icons shrink to the room between the panels
    // rather than slide under them.
    const double room = qMin(
        double(w - PicLeft->width() - FrameRight->width()) / px(10035), double(h - frameFooter->height()) / px(7515));
    // At 1000 x 700 the width leaves 1000 - 243 - 217 = 540 px of the 669 drawn, 0.81, and the
    // height 640 of 501, 1.28. The smaller one counts, so tiles drawn 155 px wide become 125.
    // Above 1 the tiles keep their design size; below 0.4 they shrink no further.
    const double scale = qBound(0.4, room, 1.0);
    static const int lefts[4] = { 60, 2580, 5100, 7620 };
    static const int tops[3] = { 60, 2580, 5100 };
    FrameIcons->resize(qRound(px(10035) * scale), qRound(px(7515) * scale));
    for (int i = 0; i < PivMainIcon.size(); ++i)
        PivMainIcon.at(i)->setGeometry(qRound(px(lefts[i % 4]) * scale), qRound(px(tops[i / 4]) * scale),
            qRound(px(2330) * scale), qRound(px(2360) * scale));
    // Half of the room left over goes to each side, between the two panels and above the footer.
    // In the example above nothing is left across, and the frame starts right at PicLeft's edge,
    // 243.
    FrameIcons->move((w - PicLeft->width() - FrameRight->width() - FrameIcons->width()) / 2 + PicLeft->width(),
        (h - frameFooter->height() - FrameIcons->height()) / 2);
}

bool frmBackPicture::QueryClose()
{
    // Asked once while this dashboard lives: after a No the next attempt closes without it.
    if (blnCloseWithoutAsking || blnCloseQuestionDone)
        return true;
    const bool yes = ui::MsgBox::show(QStringLiteral("Are you Sure to Close Tejora?"), vbYesNo | vbQuestion) == vbYes;
    // Set after either answer; Form_Load clears it for a new dashboard.
    blnCloseQuestionDone = true;
    return yes;
}

void frmBackPicture::closeEvent(QCloseEvent* e)
{
    if (!QueryClose()) {
        // Ignoring the event keeps the window open, and the timers run on.
        e->ignore();
        return;
    }
    // Closing a widget does not by itself delete it, so a timer left running would go on reading
    // balances for a window no longer shown.
    timerTime->stop();
    timerShowNegativeCash->stop();
    e->accept();
}
