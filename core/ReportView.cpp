#include "core/ReportView.h"
#include "core/SummaryPane.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DayEntryForm.h"
#include "core/FormControls.h"
#include "core/KeyFieldHost.h"
#include "core/ReportFilter.h"
#include "core/ReportFilterCondition.h"
#include "core/ReportViewTable.h"
#include "core/ReportWidgets.h"
#include "core/TextPage.h"
#include "core/clsADO.h"
#include "core/clsGridFunctions.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlButtonShaper.h"
#include "core/mdlDialogFrames.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/db/Connection.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <cmath>
#include <limits>
#include <optional>

using reportui::px;

namespace {

constexpr quint32 kWindowBack = 0x80000005;
constexpr quint32 kButtonFace = 0x8000000F;
constexpr quint32 kWindowText = 0x80000008;
constexpr quint32 kBookmarkBack = 0xFF0000;
constexpr quint32 kBookmarkFore = 0xFFFFFF;
constexpr quint32 kRowHighlight = 0xD5F9E2;

// A label's back and text colours as shown: its face filled with the back colour.
void setLabelColours(QLabel* label, quint32 back, quint32 fore)
{
    shaper::setBackColor(label, back);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, ui::vbColor(fore));
    label->setPalette(p);
    label->setProperty("ForeColor", fore);
}

ReportView::FormShower& formShower()
{
    static ReportView::FormShower shower;
    return shower;
}

clsGridFunctions& gridFunctions()
{
    static clsGridFunctions shared;
    return shared;
}

using vb::leadingNumber;

// Painting moves the grid's cursor through the cells: the cell handler stays off meanwhile and
// the cursor comes back where it was (within the rows and columns the grid has then).
class CursorKept {
public:
    CursorKept(FlexGrid& grid, bool& enterCellOn)
        : m_grid(grid)
        , m_row(grid.row())
        , m_col(grid.col())
        , m_enterCellOn(enterCellOn)
        , m_was(enterCellOn)
    {
        m_enterCellOn = false;
        m_grid.setFillStyle(FlexGrid::FillRepeat);
    }
    ~CursorKept()
    {
        m_grid.setRow(qMin(m_row, m_grid.rows() - 1));
        m_grid.setCol(qMin(m_col, m_grid.cols() - 1));
        m_enterCellOn = m_was;
    }
    CursorKept(const CursorKept&) = delete;
    CursorKept& operator=(const CursorKept&) = delete;

private:
    FlexGrid& m_grid;
    const int m_row;
    const int m_col;
    bool& m_enterCellOn;
    const bool m_was;
};

// The selected cells in one look; no colour of its own is the window's.
void fillSelection(FlexGrid& grid, quint32 back, quint32 fore, bool bold)
{
    grid.setCellColours(back ? back : kWindowBack, fore ? fore : kWindowText, bold);
}
}

// ---------------------------------------------------------------- hooks

void ReportView::setFormShower(FormShower shower) { formShower() = std::move(shower); }

void ReportView::showForm(QWidget* form)
{
    if (!form)
        return;
    if (formShower()) {
        formShower()(form);
    } else {
        form->show();
        form->raise();
        form->activateWindow();
    }
    ui::focusForm(form);
}

// ---------------------------------------------------------------- window

ReportView::ReportView(const ReportViewConfig& config, QWidget* parent)
    : QWidget(parent)
    , m_config(ReportViewTable::applied(config))
    , m_filter(config.filter ? config.filter() : std::make_unique<PeriodFilter>())
{
    setObjectName(m_config.formName);
    setWindowTitle(m_config.title);
    // The main window places a view over its whole work area.
    setProperty("workAreaPlacement", QStringLiteral("fill"));
    buildUi();
    // Ctrl+F and Esc reach the window from every control of it, the grid included.
    auto* keys = new ui::KeyPreview(this, [this](QKeyEvent* key, QWidget* target) {
        int KeyCode = ui::toVbKey(key);
        if (KeyCode == 0)
            return false;
        // Esc on an open drop-down list closes the list only; the list's box deals with it.
        if (KeyCode == vbKeyEscape)
            for (QWidget* w = target; w && w != this; w = w->parentWidget())
                if (auto* list = qobject_cast<Pikro*>(w); list && list->listIsOpen())
                    return false;
        Form_KeyDown(KeyCode, ui::vbShift(key->modifiers()));
        return KeyCode == 0;
    });
    // The tips of Print and Preview name Ctrl+P and Ctrl+F2, which the view does not handle: in
    // the view they do nothing, rather than open the main window's commands on those keys.
    keys->keepFromShortcuts({ QKeySequence(Qt::CTRL | Qt::Key_P), QKeySequence(Qt::CTRL | Qt::Key_F2) });
    Form_Load();
}

ReportView::~ReportView() = default;

ReportView* ReportView::open(const ReportViewConfig& config)
{
    Q_ASSERT(!config.formName.isEmpty());
    if (auto* existing = qobject_cast<ReportView*>(ui::FormRegistry::find(config.formName)))
        return existing;
    auto* view = new ReportView(config);
    ui::FormRegistry::add(view, config.formName);
    return view;
}

ui::FormRegistry::Factory ReportView::factory(ReportViewConfig (*config)())
{
    return [config]() -> QWidget* { return open(config()); };
}

QList<ReportButton> ReportViewConfig::standardButtons(bool withColumns, bool withFilter)
{
    QList<ReportButton> row;
    if (withFilter)
        row << ReportButton { QStringLiteral("cmdFilter"), QStringLiteral("Fil&ter"), 1365, {} };
    row << ReportButton { QStringLiteral("cmdFind"), QStringLiteral("&Find..."), 780, QStringLiteral("Cntrl + F") }
        << ReportButton { QStringLiteral("cmdClearBookmarks"), QStringLiteral("Clear &Bookmarks"), 1365, {} };
    if (withColumns)
        row << columnsButton();
    row << ReportButton { QStringLiteral("cmdAutoFit"), QStringLiteral("&Auto Fit"), 810,
        QStringLiteral("Auto Adjusts Width of Columns") }
        << ReportButton { QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 780, QStringLiteral("Cntrl  + P") }
        << ReportButton { QStringLiteral("cmdPreview"), QStringLiteral("Pr&eview"), 780, QStringLiteral("Cntrl + F2") }
        << ReportButton { QStringLiteral("cmdReturn"), QStringLiteral("&Return"), 780, QStringLiteral("Esc") };
    return row;
}

ReportButton ReportViewConfig::columnsButton()
{
    return { QStringLiteral("cmdColumns"), QStringLiteral("&Columns..."), 1050, {} };
}

ReportButton ReportViewConfig::highlightedButton()
{
    return { QStringLiteral("cmdShowSelected"), QStringLiteral("&Highlighted"), 1185,
        QStringLiteral("Shows highlighted rows only") };
}

QList<ReportButton> ReportViewConfig::secondGenerationButtons(bool withFilter, bool withPreview)
{
    QList<ReportButton> row;
    if (withFilter)
        row << ReportButton { QStringLiteral("cmdFilter"), QStringLiteral("Fil&ter"), 1365, {} };
    row << ReportButton { QStringLiteral("cmdFind"), QStringLiteral("&Find..."), 780, QStringLiteral("Cntrl + F") }
        << ReportButton { QStringLiteral("cmdClearBookmarks"), QStringLiteral("Clear &Bookmarks"), 1365, {} }
        << ReportButton { QStringLiteral("cmdAutoFit"), QStringLiteral("&Auto Fit"), 810,
               QStringLiteral("Auto Adjusts Width of Columns") }
        << highlightedButton()
        << ReportButton { QStringLiteral("cmdPrint"), QStringLiteral("&Print"), 780, QStringLiteral("Cntrl  + P") };
    if (withPreview)
        row << ReportButton { QStringLiteral("cmdPreview"), QStringLiteral("Pr&eview"), 780,
            QStringLiteral("Cntrl + F2") };
    row << ReportButton { QStringLiteral("cmdReturn"), QStringLiteral("&Return"), 780, QStringLiteral("Esc") };
    return row;
}

ReportViewConfig ReportViewConfig::firstGeneration(const QString& formName, const QString& title)
{
    ReportViewConfig c;
    c.formName = formName;
    c.title = title;
    return c;
}

void ReportViewConfig::setFixedFilter(FilterFactory part)
{
    filter = std::move(part);
    filterShownAtLoad = false;
    // The Columns button shows only with a chooser.
    buttons = secondGen() ? secondGenerationButtons(false) : standardButtons(true, false);
}

void ReportViewConfig::setUserFilter(FilterFactory part)
{
    filter = std::move(part);
    filterShownAtLoad = true;
    buttons = secondGen() ? secondGenerationButtons(true) : standardButtons(true);
}

void ReportViewConfig::addSumAndRangeTotal(
    int column, const QString& format, const QString& caption, const QString& box)
{
    sumColumns << SumColumn { column, format };
    RangeTotal total = RangeTotal::captioned(column, caption);
    if (!box.isEmpty())
        total.box = box;
    rangeTotals << total;
}

void ReportViewConfig::addSumsAndRangeTotals(const QString& format, const QList<SumTotal>& totals)
{
    for (const SumTotal& total : totals)
        addSumAndRangeTotal(total.column, format, total.caption, total.box);
}

ReportViewConfig ReportViewConfig::secondGeneration(const QString& formName, const QString& title)
{
    ReportViewConfig c;
    c.generation = Generation::Second;
    c.formName = formName;
    c.title = title;
    c.setFixedFilter(NoFilter::factory());
    c.totalRows = false;
    c.columnChooser = ColumnChooser::WidthsOnly;
    c.gridHintAlternates = false;
    c.print = { 11000, 16000, true };
    c.print.footerRuleToWidth = true;
    return c;
}

void ReportView::buildButtonRow()
{
    const QList<ReportButton> row
        = m_config.buttons.isEmpty() ? ReportViewConfig::standardButtons(m_config.hasChooser()) : m_config.buttons;
    const QHash<QString, QPushButton**> standard = {
        { QStringLiteral("cmdFilter"), &cmdFilter },
        { QStringLiteral("cmdFind"), &cmdFind },
        { QStringLiteral("cmdClearBookmarks"), &cmdClearBookmarks },
        { QStringLiteral("cmdColumns"), &cmdColumns },
        { QStringLiteral("cmdAutoFit"), &cmdAutoFit },
        { QStringLiteral("cmdShowSelected"), &cmdShowSelected },
        { QStringLiteral("cmdPrint"), &cmdPrint },
        { QStringLiteral("cmdPreview"), &cmdPreview },
        { QStringLiteral("cmdReturn"), &cmdReturn },
    };
    for (const ReportButton& button : row) {
        // The column chooser's button needs its frame.
        if (button.name == QLatin1String("cmdColumns") && !m_config.hasChooser())
            continue;
        const bool untipped = !m_config.printTips
            && (button.name == QLatin1String("cmdPrint") || button.name == QLatin1String("cmdPreview"));
        QPushButton* b
            = reportui::button(this, button.name, button.caption, button.width, 345, untipped ? QString() : button.tip);
        // A button the view leaves out of the row stands where it was drawn (enlarged with every
        // control by the load); the layout never moves it.
        if (const auto drawn = m_config.buttonsAtDrawnPlace.constFind(button.name);
            drawn != m_config.buttonsAtDrawnPlace.constEnd()) {
            b->move(px(drawn->x()), px(drawn->y()));
            // What looks for controls over one another lets it stand over the grid.
            b->setProperty("overGridByDesign", true);
            m_buttonsAtDrawnPlace << b;
        } else {
            m_buttonRow << b;
        }
        if (QPushButton** slot = standard.value(button.name))
            *slot = b;
        else
            connect(b, &QPushButton::clicked, this,
                [this, name = button.name] { runGuarded([this, &name] { otherButton_Click(name); }); });
    }
    auto wire = [this](QPushButton* b, auto handler) {
        if (b)
            connect(b, &QPushButton::clicked, this, handler);
    };
    wire(cmdFilter, [this] { cmdFilter_Click(); });
    wire(cmdFind, [this] { cmdFind_Click(); });
    wire(cmdClearBookmarks, [this] { cmdClearBookmarks_Click(); });
    wire(cmdAutoFit, [this] { cmdAutoFit_Click(); });
    wire(cmdShowSelected, [this] { cmdShowSelected_Click(); });
    wire(cmdPrint, [this] { runGuarded([this] { cmdPrint_Click(); }); });
    wire(cmdPreview, [this] { runGuarded([this] { cmdPreview_Click(); }); });
    wire(cmdReturn, [this] { close(); });
}

void ReportView::otherButton_Click(const QString&) { }

void ReportView::buildUi()
{
    buildButtonRow();

    chkOrientation = new QCheckBox(QStringLiteral("Landscape Printing"), this);
    chkOrientation->setObjectName(QStringLiteral("chkOrientation"));
    chkOrientation->resize(px(1680), px(255));
    chkAutoRefresh = new QCheckBox(QStringLiteral("Auto Refresh"), this);
    chkAutoRefresh->setObjectName(QStringLiteral("chkAutoRefresh"));
    chkAutoRefresh->resize(px(1335), px(255));
    chkAutoRefresh->setChecked(true);
    chkAutoRefresh->setVisible(m_config.autoRefreshBox && m_config.autoRefreshBoxAtOpening);

    fGrid = new FlexGrid(this);
    fGrid->setObjectName(QStringLiteral("fGrid"));
    fGrid->setFixedCols(0);
    // With band captions the headings sit in a second fixed row below them.
    const int headerRows = m_config.headerBands.isEmpty() ? 1 : 2;
    fGrid->setFixedRows(headerRows);
    fGrid->setRows(std::max(headerRows, m_config.rowsAtOpening));
    fGrid->setCols(m_config.colsAtOpening);
    if (!m_config.summaries.isEmpty() && !m_config.summariesInGrid) {
        fgSummary = new FlexGrid(this);
        fgSummary->setObjectName(QStringLiteral("fgSummary"));
        fgSummary->setFixedCols(0);
        fgSummary->setFixedRows(0);
        fgSummary->setRows(0);
        fgSummary->setCols(2);
    }
    if (m_config.progressBar) {
        ProgBar = new QProgressBar(this);
        ProgBar->setObjectName(QStringLiteral("ProgBar"));
        ProgBar->resize(px(1800), px(255));
        ProgBar->hide();
    }
    sBar = new QLabel(this);
    sBar->setObjectName(QStringLiteral("sBar"));
    sBar->setFrameShape(QFrame::StyledPanel);
    sBar->resize(px(2000), px(300));

    buildTotalsFrame();
    buildFindFrame();
    buildFilterFrame();
    if (m_config.hasChooser())
        buildColsFrame();
    // Over the grid, under the floating dialogs.
    for (QPushButton* b : std::as_const(m_buttonsAtDrawnPlace))
        b->stackUnder(frameTotals);

    connect(chkAutoRefresh, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            runGuarded([this] { Form_Activate(); });
    });

    connect(fGrid, &FlexGrid::leaveCell, this, [this] { fGrid_LeaveCell(); });
    connect(fGrid, &FlexGrid::enterCell, this, [this] { fGrid_EnterCell(true); });
    connect(
        fGrid, &FlexGrid::keyPress, this, [this](int& k) { fGrid_KeyPress(k); }, Qt::DirectConnection);
    connect(fGrid, &FlexGrid::dblClick, this, [this] { fGrid_DblClick(); });
    connect(
        fGrid, &FlexGrid::keyDown, this,
        [this](int& key, int shift) {
            if (shift == 2)
                blnCtrlDown = true;
            if (shift == 0 && (key == vbKeyUp || key == vbKeyDown) && moveByBlock(key == vbKeyDown))
                key = 0;
            else if (shift == 0 && (key == vbKeyPageUp || key == vbKeyPageDown)
                && moveByBlock(key == vbKeyPageDown, true))
                key = 0;
        },
        Qt::DirectConnection);
    // What else lets the Ctrl go is each view's own (the frame's table).
    connect(
        fGrid, &FlexGrid::keyUp, this,
        [this](int&, int) {
            if (m_config.ctrlLetGoOnKeyUp)
                blnCtrlDown = false;
        },
        Qt::DirectConnection);
    connect(fGrid, &FlexGrid::gotFocus, this, [this] {
        if (m_config.ctrlLetGoOnGridFocus)
            blnCtrlDown = false;
    });
    connect(fGrid, &FlexGrid::mouseDown, this, [this](int b, int s, float, float) { fGrid_MouseDown(b, s); });
    connect(fGrid, &FlexGrid::mouseUp, this, [this](int, int, float, float) { fGrid_MouseUp(); });
    connect(fGrid, &FlexGrid::mouseMove, this, [this](int, int, float, float) { fGrid_MouseMove(); });
    connect(fGrid, &FlexGrid::dragDrop, this, [this](QObject*, float, float) { fGrid_DragDrop(); });

    for (QWidget* w : std::initializer_list<QWidget*> { cmdReturn, cmdFind, cmdClearBookmarks, chkFindWholeWord,
             cmdCancelFind, cmdFindFirst, cmdFindNext, txtFind, lblOK }) {
        if (!w)
            continue;
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    for (QLabel* l : findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label1\\(\\d\\)$")))) {
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
}

void ReportView::buildFilterFrame()
{
    frameFilter = new QFrame(this);
    frameFilter->setObjectName(QStringLiteral("frameFilter"));
    auto* body = reportui::label(frameFilter, QStringLiteral("lblDialogFilter"), {}, 0, 0, m_config.filterSize.width(),
        m_config.filterSize.height());
    body->setProperty("ForeColor", 0xFFFFFF);
    QFont bold = body->font();
    bold.setBold(true);
    body->setFont(bold);
    m_lblDialogFilter = { body };

    const int top = m_filter->build(frameFilter, 600, m_config.filterSize.width());
    // A caption's access key takes the focus to its box ("lbl" and the box's name); without a box
    // the caption would show its "&".
    for (QLabel* caption : frameFilter->findChildren<QLabel*>())
        if (caption->objectName().startsWith(QLatin1String("lbl")) && caption->text().contains(QLatin1Char('&')))
            if (auto* box = frameFilter->findChild<QWidget*>(caption->objectName().mid(3)))
                caption->setBuddy(box);
    // The boxes drivers and tests reach by name, where the filter part has them.
    datStartDate = frameFilter->findChild<Nedo*>(QStringLiteral("datStartDate"));
    datEndDate = frameFilter->findChild<Nedo*>(QStringLiteral("datEndDate"));
    strNameList = m_filter->nameBox(frameFilter);
    cmdOK = reportui::button(frameFilter, "cmdOK", QStringLiteral("&OK"), 900, 345);
    cmdCancel = reportui::button(frameFilter, "cmdCancel", QStringLiteral("&Cancel"), 900, 345);
    cmdOK->move(px(m_config.filterSize.width() / 2 - 1000), px(top + 60));
    cmdCancel->move(px(m_config.filterSize.width() / 2 + 100), px(top + 60));
    // A button of the filter part's own on their row (Remove Filter) keeps them to its right.
    const QRect row(0, cmdOK->y(), std::numeric_limits<int>::max() / 2, cmdOK->height());
    int taken = -1;
    for (QWidget* w : frameFilter->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w != cmdOK && w != cmdCancel && w != body && !w->isHidden() && w->geometry().intersects(row))
            taken = qMax(taken, w->geometry().right());
    if (taken >= 0 && cmdOK->x() <= taken + px(100)) {
        const int shift = taken + px(100) - cmdOK->x();
        cmdOK->move(cmdOK->x() + shift, cmdOK->y());
        cmdCancel->move(cmdCancel->x() + shift, cmdCancel->y());
    }
    // A frame its layout draws has every drawn control where the drawing puts it.
    placeAsDrawn(frameFilter, m_config.filterDrawing);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void ReportView::placeAsDrawn(QWidget* frame, const QList<ReportViewConfig::DrawnControl>& drawing)
{
    for (const auto& d : drawing) {
        QWidget* w = frame->findChild<QWidget*>(d.name, Qt::FindDirectChildrenOnly);
        if (!w)
            continue;
        if (!qobject_cast<QLabel*>(w))
            w->setGeometry(px(d.twips.x()), px(d.twips.y()), px(d.twips.width()), px(d.twips.height()));
    }
    // A caption keeps its line's height, its words where the drawing has them, and reaches no
    // further than the box after it; the view widens it as far as its words need once its font
    // is set.
    const QList<QWidget*> children = frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const auto& d : drawing) {
        auto* caption = frame->findChild<QLabel*>(d.name, Qt::FindDirectChildrenOnly);
        if (!caption)
            continue;
        caption->move(px(d.twips.x()), px(d.twips.y() + d.twips.height() / 2) - caption->height() / 2);
        const int right = nextOnLine(children, caption, nullptr);
        caption->resize(qMax(1, qMin(px(d.twips.width()), right - caption->x())), caption->height());
    }
}

void ReportView::buildFindFrame()
{
    frameFind = new QFrame(this);
    frameFind->setObjectName(QStringLiteral("frameFind"));
    auto* body = reportui::label(
        frameFind, QStringLiteral("lblDialogFind"), {}, 0, 0, m_config.findSize.width(), m_config.findSize.height());
    body->setProperty("ForeColor", 0xFFFFFF);
    QFont bold = body->font();
    bold.setBold(true);
    body->setFont(bold);
    m_lblDialogFind = { body };
    reportui::label(frameFind, QStringLiteral("Label1(0)"), QStringLiteral("Find in Column"), 285, 480, 1365, 225);
    lstFind = new QComboBox(frameFind);
    lstFind->setObjectName(QStringLiteral("lstFind"));
    lstFind->setGeometry(px(285), px(720), px(2010), px(315));
    reportui::label(frameFind, QStringLiteral("Label1(1)"), QStringLiteral("Find Text"), 285, 1170, 1365, 225);
    txtFind = new QLineEdit(frameFind);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setGeometry(px(285), px(1440), px(2010), px(285));
    chkFindWholeWord = new QCheckBox(QStringLiteral("Find &Whole Word"), frameFind);
    chkFindWholeWord->setObjectName(QStringLiteral("chkFindWholeWord"));
    chkFindWholeWord->setGeometry(px(285), px(1875), px(2010), px(270));
    cmdFindFirst = reportui::button(frameFind, "cmdFindFirst", QStringLiteral("F&ind First"), 870, 345);
    cmdFindFirst->move(px(2805), px(720));
    cmdFindNext = reportui::button(frameFind, "cmdFindNext", QStringLiteral("Find &Next"), 870, 345);
    cmdFindNext->move(px(2805), px(1080));
    cmdCancelFind = reportui::button(frameFind, "cmdCancelFind", QStringLiteral("&Cancel"), 870, 345);
    cmdCancelFind->move(px(2805), px(1440));
    frameFind->hide();

    connect(cmdFindFirst, &QPushButton::clicked, this, [this] { cmdFindFirst_Click(); });
    connect(cmdFindNext, &QPushButton::clicked, this, [this] { cmdFindNext_Click(); });
    connect(cmdCancelFind, &QPushButton::clicked, this, [this] { frameFind->hide(); });
    // A column chosen (by click or key) starts its find text afresh.
    connect(lstFind, &QComboBox::activated, txtFind, &QLineEdit::clear);
    lstFind->installEventFilter(this);
    txtFind->installEventFilter(this);
    chkFindWholeWord->installEventFilter(this);
}

void ReportView::buildTotalsFrame()
{
    frameTotals = new QFrame(this);
    frameTotals->setObjectName(QStringLiteral("frameTotals"));
    frameTotals->setFrameShape(QFrame::Box);
    const int n = m_config.rangeTotals.size();
    // Long lists of boxes grow the frame downwards.
    const int height = n >= 6 ? qMax(2550, 390 + 270 * n + 420) : m_config.totalsSize.height();
    const ReportViewConfig::TotalsLayout& layout = m_config.totalsLayout;
    auto* body = reportui::label(frameTotals, QStringLiteral("lblTotals"), {}, layout.bodyLeft, layout.bodyTop,
        m_config.totalsSize.width(), height);
    m_lblTotals = { body };
    auto* caption = reportui::label(
        frameTotals, QStringLiteral("lblTotalsCaption(0)"), QStringLiteral("Totals"), 990, 120, layout.titleWidth, 240);
    QFont f = caption->font();
    f.setBold(true);
    f.setUnderline(true);
    caption->setFont(f);
    for (int k = 1; k <= n; ++k) {
        const auto& rt = m_config.rangeTotals.at(k - 1);
        const int top = k <= layout.rowTops.size() ? layout.rowTops.at(k - 1) : 390 + 270 * (k - 1);
        reportui::label(
            frameTotals, QStringLiteral("lblTotCaps(%1)").arg(k), rt.caption, 195, top, 1000, layout.captionHeight);
        auto* box = new QLineEdit(frameTotals);
        box->setObjectName(rt.box);
        box->setReadOnly(true);
        box->setAlignment(Qt::AlignRight);
        box->setGeometry(px(1215), px(top), px(1080), px(layout.boxHeight));
        totalBoxes << box;
    }
    const int okTop = layout.okTop >= 0 ? layout.okTop : n >= 6 ? height - 465 : 1785;
    lblOK
        = reportui::label(frameTotals, QStringLiteral("lblOK"), QStringLiteral("OK"), 870, okTop, 780, layout.okHeight);
    lblOK->setAlignment(Qt::AlignCenter);
    lblOK->setFrameShape(QFrame::Box);
    setLabelColours(lblOK, kWindowBack, kWindowText);
    frameTotals->move(px(4905), px(3720));
    frameTotals->hide();
}

void ReportView::buildColsFrame()
{
    frameCols = new QFrame(this);
    frameCols->setObjectName(QStringLiteral("frameCols"));
    frameCols->setFrameShape(QFrame::Box);
    frameCols->resize(px(2790), px(4515));
    lstCols = new QListWidget(frameCols);
    lstCols->setObjectName(QStringLiteral("lstCols"));
    lstCols->setGeometry(0, px(30), px(2790), px(3210));
    reportui::label(frameCols, QStringLiteral("Label2"), QStringLiteral("Report Caption"), 75, 3330, 1065, 195);
    txtReportCaption = new QLineEdit(frameCols);
    txtReportCaption->setObjectName(QStringLiteral("txtReportCaption"));
    txtReportCaption->setGeometry(px(60), px(3585), px(2670), px(330));
    cmdColOK = reportui::button(frameCols, "cmdColOK", QStringLiteral("OK"), 825, 315);
    cmdColOK->move(px(495), px(4005));
    cmdColCancle = reportui::button(frameCols, "cmdColCancle", QStringLiteral("Cancel"), 825, 315);
    cmdColCancle->move(px(1440), px(4005));
    if (cmdColumns)
        connect(cmdColumns, &QPushButton::clicked, this, [this] { cmdColumns_Click(); });
    connect(cmdColOK, &QPushButton::clicked, this, [this] { applyColumnChoice(true); });
    connect(cmdColCancle, &QPushButton::clicked, this, [this] { cmdColCancle_Click(); });
    lstCols->installEventFilter(this);
    txtReportCaption->installEventFilter(this);
}

void ReportView::Form_Load()
{
    EnlargeFormControls(this, true);
    m_filter->controlsEnlarged();
    // The substituted fonts run wider than the design's: no caption of the button row is cut.
    QList<QWidget*> row(m_buttonRow.begin(), m_buttonRow.end());
    row << QList<QWidget*>(m_buttonsAtDrawnPlace.begin(), m_buttonsAtDrawnPlace.end());
    row << chkOrientation << chkAutoRefresh;
    for (QWidget* w : row)
        w->resize(qMax(w->width(), w->sizeHint().width()), w->height());
    lngSeenTransactionNo = -1;
    m_filterConfirmed = !m_config.filterShownAtLoad;
    blnEnterCellOn = true;
    blnHighlightRow = true;
    lngKeptRow = 0;
    if (m_config.columnChooser != ReportViewConfig::ColumnChooser::None)
        strColSetting = GetOption(settingKey(QStringLiteral("ColSet_")));
    if (txtReportCaption)
        txtReportCaption->setText(GetOption(settingKey(QStringLiteral("RptCap_"))));
    fGrid->setDragIcon(windowIcon().pixmap(32, 32));
    // The pane these views refresh stands open beside them from the start.
    if (m_config.refreshesSummaryPane)
        SummaryPane::Show();
    m_filter->setDefaults();
    if (m_config.print.keepOrientation && m_config.secondGen()) {
        // Kept on the user's clicks only, never when code sets the box.
        chkOrientation->setChecked(vb::val(GetOption(objectName() + QStringLiteral("_chkOrientation"))) != 0);
        connect(chkOrientation, &QCheckBox::clicked, this, [this](bool on) {
            runGuarded([&] {
                SaveOption(
                    objectName() + QStringLiteral("_chkOrientation"), on ? QStringLiteral("1") : QStringLiteral("0"));
            });
        });
    } else if (m_config.print.keepOrientation) {
        chkOrientation->setChecked(vb::val(GetOption(objectName() + QStringLiteral("_chkOrientation"))) != 0);
        connect(chkOrientation, &QCheckBox::toggled, this, [this](bool on) {
            runGuarded([&] {
                SaveOption(
                    objectName() + QStringLiteral("_chkOrientation"), on ? QStringLiteral("1") : QStringLiteral("0"));
            });
        });
    } else if (m_config.print.landscapeAtOpen) {
        chkOrientation->setChecked(true);
    }
    blnCtrlDown = false;
    if (m_config.windowSize.isEmpty()) {
        resize(px(11400), px(7000));
    } else {
        // A view of its own size stands where it puts itself in the work area, not stretched
        // over it.
        setProperty("workAreaPlacement", QStringLiteral("own"));
        setGeometry(0, px(m_config.windowTop), px(m_config.windowSize.width()), px(m_config.windowSize.height()));
    }

    // Captions the fonts run wider than designed push the boxes beside them to the right, the
    // whole column together, so no caption is cut and the boxes stay in line.
    for (auto [frame, body] :
        { std::pair { frameFilter, m_lblDialogFilter.value(0) }, std::pair { frameFind, m_lblDialogFind.value(0) } }) {
        widenCaptionColumn(frame, body);
        widenLineCaptions(frame, body);
    }

    struct Dress {
        QList<QLabel*>* labels;
        QFrame* frame;
        QString caption;
        ReportViewConfig::DialogColours colours;
    };
    for (const Dress& d : { Dress { &m_lblTotals, frameTotals, QString(), m_config.totalsDialogColours },
             Dress { &m_lblDialogFind, frameFind, QStringLiteral(" Find"), m_config.findDialogColours },
             Dress { &m_lblDialogFilter, frameFilter, m_config.filterCaption, m_config.filterDialogColours } }) {
        // Enlarged fonts make the controls taller than the design: the dialog grows to hold them.
        if (!d.labels->isEmpty()) {
            QLabel* body = d.labels->first();
            QRect content;
            for (QWidget* c : d.frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
                if (!d.labels->contains(qobject_cast<QLabel*>(c)) && !c->isHidden())
                    content |= c->geometry();
            // A drawn dialog keeps its face where its controls lie within it.
            const bool drawn = d.frame == frameFilter && !m_config.filterDrawing.isEmpty();
            if (!content.isEmpty())
                body->resize(qMax(body->width(), content.right() + px(drawn ? 30 : 60)),
                    qMax(body->height(), content.bottom() + px(drawn ? 30 : 90)));
        }
        FitFrameToDialogLabel(*d.labels, d.frame);
        MakeDialogOfLabel(
            *d.labels, d.caption, d.colours.red, d.colours.green, d.colours.blue, d.colours.captionBack, 0xFFFFFF);
        // Under the dialog's controls, their own order kept: the caption strip (element 5) over
        // the face, the face over its edges, the shadow (element 6) under all.
        const QList<QLabel*>& labels = *d.labels;
        QList<int> order { 5 };
        for (int i = 0; i < int(labels.size()); ++i)
            if (i != 5)
                order << i;
        for (int i : std::as_const(order))
            if (QLabel* l = labels.value(i))
                l->lower();
        MakeDialogDraggable(*d.labels, d.frame);
    }
    // Every element of the totals' body takes the OK label's light off.
    for (QLabel* l : std::as_const(m_lblTotals))
        if (l) {
            l->setMouseTracking(true);
            l->installEventFilter(this);
        }
    frameFilter->raise();
    centreFrame(frameFilter);
    frameFilter->setVisible(m_config.filterShownAtLoad);
}

void ReportView::widenCaptionColumn(QWidget* frame, QWidget* body)
{
    const QList<QWidget*> children = frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    int deficit = 0;
    int column = std::numeric_limits<int>::max();
    for (QWidget* w : children) {
        auto* caption = qobject_cast<QLabel*>(w);
        if (!caption || caption == body || caption->text().isEmpty() || caption->wordWrap())
            continue;
        // The nearest control to the right of the caption, in its row.
        int right = std::numeric_limits<int>::max();
        for (QWidget* o : children)
            if (o != caption && o != body && !qobject_cast<QLabel*>(o) && o->x() > caption->x()
                && o->y() < caption->geometry().bottom() && o->geometry().bottom() > caption->y())
                right = qMin(right, o->x());
        if (right == std::numeric_limits<int>::max())
            continue;
        column = qMin(column, right);
        const int need = caption->x() + caption->sizeHint().width() + px(30);
        deficit = qMax(deficit, need - right);
    }
    if (deficit <= 0)
        return;
    for (QWidget* w : children)
        if (w != body && w->x() >= column)
            w->move(w->x() + deficit, w->y());
    for (QWidget* w : children)
        if (auto* caption = qobject_cast<QLabel*>(w); caption && caption != body && caption->x() < column)
            caption->resize(qMax(caption->width(), qMin(caption->sizeHint().width(), column + deficit - caption->x())),
                caption->height());
}

void ReportView::widenLineCaptions(QWidget* frame, QWidget* body)
{
    // A caption further along its line (the second box's of a line) is not in the column of
    // captions: it too grows as far as its own box.
    const QList<QWidget*> children = frame->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : children) {
        auto* caption = qobject_cast<QLabel*>(w);
        if (!caption || caption == body || caption->text().isEmpty() || caption->wordWrap())
            continue;
        const int right = nextOnLine(children, caption, body);
        if (right != std::numeric_limits<int>::max())
            caption->resize(
                qMax(caption->width(), qMin(caption->sizeHint().width(), right - caption->x())), caption->height());
    }
}

int ReportView::nextOnLine(const QList<QWidget*>& children, const QWidget* caption, const QWidget* body)
{
    int right = std::numeric_limits<int>::max();
    for (QWidget* o : children)
        if (o != caption && o != body && !qobject_cast<QLabel*>(o) && !o->isHidden() && o->x() > caption->x()
            && o->y() < caption->geometry().bottom() && o->geometry().bottom() > caption->y())
            right = qMin(right, o->x());
    return right;
}

QSize ReportView::sizeHint() const
{
    // The window has no layout: arranging windows (cascade, restore) keeps its size.
    return size();
}

void ReportView::centreFrame(QWidget* frame)
{
    const int top = m_config.dialogTop >= 0 && (frame == frameFilter || frame == frameFind)
        ? px(m_config.dialogTop)
        : height() / 2 - frame->height() / 2;
    frame->move(width() / 2 - frame->width() / 2, top);
    frame->setProperty("centredAt", frame->pos());
}

void ReportView::addUnderGrid(QWidget* w)
{
    m_underGrid << w;
    Form_Resize();
}

void ReportView::addToButtonRow(QWidget* w)
{
    m_rowExtras << w;
    w->lower(); // under the floating filter and find frames
    Form_Resize();
}

void ReportView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
    // The load centres the filter over the window at its place in the work area; the window
    // takes that place only as it is first shown. Once shown, a resize leaves the dialogs where
    // they stand.
    if (!m_placed)
        for (QWidget* frame : { static_cast<QWidget*>(frameFilter), static_cast<QWidget*>(frameFind) })
            if (frame && frame->property("centredAt").toPoint() == frame->pos())
                centreFrame(frame);
}

void ReportView::Form_Resize()
{
    // Each step stands alone: a window too small for one still gets the others.
    auto step = [](const std::function<void()>& f) {
        try {
            f();
        } catch (...) {
        }
    };
    // One row from 50 twips, 10 between buttons, whatever the window's width: a button past the
    // right edge is cut off.
    int x = px(50);
    for (QPushButton* b : m_buttonRow) {
        // What looks for controls cut by their window lets these be cut at its right edge.
        b->setProperty("cutAtRightEdge", true);
        b->move(x, 0);
        x += b->width() + px(10);
    }
    // The row is as high as its Return button (its tallest where it has none).
    int rowHeight = 0;
    for (QPushButton* b : m_buttonRow)
        rowHeight = qMax(rowHeight, b->height());
    if (cmdReturn)
        rowHeight = cmdReturn->height();
    QList<QWidget*> checks { chkOrientation, chkAutoRefresh };
    checks << m_rowExtras;
    if (ProgBar)
        checks << ProgBar; // last on the row, after a view's own controls
    chkAutoRefresh->resize(chkAutoRefresh->width(), chkOrientation->height());
    // The check boxes and a view's own controls follow the buttons, centred on their row. Where the
    // window holds the buttons, one that its width no longer holds starts a line of its own under
    // the row, from 50 twips: in a window as wide as a small screen's work area none is out of
    // the clerk's reach. A window narrower than its buttons keeps the one row, cut off at its
    // right edge. The two boxes and the progress bar keep their place while hidden: shown later,
    // they would otherwise lie over the first buttons.
    const bool buttonsHeld = x - px(10) <= width();
    QList<QList<QWidget*>> lines { {} };
    for (QWidget* w : std::as_const(checks)) {
        if (!(!w->isHidden() || w == chkOrientation || (w == chkAutoRefresh && m_config.autoRefreshBox)
                || w == ProgBar))
            continue;
        int left = x + px(150);
        if (buttonsHeld && x > px(50) && left + w->width() > width()) {
            lines << QList<QWidget*>();
            left = px(50);
        }
        w->move(left, w->y());
        lines.last() << w;
        x = left + w->width() + px(10);
    }
    int lineTop = 0, lineHeight = rowHeight;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            lineTop += lineHeight + px(10);
            lineHeight = 0;
            for (QWidget* w : std::as_const(lines.at(i)))
                lineHeight = qMax(lineHeight, w->height());
        }
        for (QWidget* w : std::as_const(lines.at(i)))
            w->move(w->x(), lineTop + (lineHeight - w->height()) / 2);
    }
    // The grid starts under the row's last line.
    const int rowBottom = lineTop + lineHeight;
    if (cmdColumns && frameCols) {
        frameCols->move(cmdColumns->x(), cmdColumns->y() + cmdColumns->height() + px(10));
        frameCols->raise();
        frameCols->hide();
    }
    step([&] {
        // A view's own lines under the grid (a totals line) stand just above the status bar.
        int under = 0;
        for (QWidget* w : std::as_const(m_underGrid))
            under += w->sizeHint().height() + 1;
        const int h = height() - (sBar->height() + rowBottom + px(10)) - under;
        if (h <= 0)
            return;
        // The summaries take the lower part of the space under the button row.
        const int below = fgSummary ? h * 2 / 5 : 0;
        fGrid->setGeometry(0, rowBottom + px(10), width(), h - below);
        if (fgSummary)
            fgSummary->setGeometry(0, rowBottom + px(10) + h - below, width(), below);
        int y = rowBottom + px(10) + h;
        for (QWidget* w : std::as_const(m_underGrid)) {
            w->setGeometry(0, y, width(), w->sizeHint().height());
            y += w->height() + 1;
        }
    });
    step([&] { sBar->setGeometry(0, height() - sBar->height(), width(), sBar->height()); });
    step([&] { FormatReportGrid(); });
}

bool ReportView::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        runGuarded([this] { Form_Activate(); });
    if (event->type() == QEvent::Show && !m_placed) {
        // A view of its own size stands no wider or taller than the work area it opens in: its
        // grid scrolls instead of running past the area's edge.
        auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
        if (frame && frame->parentWidget() && property("workAreaPlacement").toString() == QLatin1String("own")) {
            const QSize area = frame->parentWidget()->size();
            QRect g = frame->geometry();
            if (g.width() > area.width() || g.height() > area.height()) {
                setMinimumSize(0, 0);
                if (g.width() > area.width())
                    g.setRect(0, g.y(), area.width(), g.height());
                if (g.height() > area.height())
                    g.setRect(g.x(), 0, g.width(), area.height());
                frame->setGeometry(g);
            }
        }
        m_placed = true;
    }
    return QWidget::event(event);
}

void ReportView::Form_Activate()
{
    m_filter->activated();
    autoRefreshCheck();
}

void ReportView::autoRefreshCheck()
{
    if (!chkAutoRefresh->isChecked())
        return;
    // Saves of every user of the company count, this program's and other machines'.
    const int now = objADO->CurrentTransactionNo();
    if (lngSeenTransactionNo != now) {
        // A filter the user has not yet confirmed with OK loads nothing, whatever its boxes hold; a
        // refused period (the financial year changed under the boxes) keeps the grid as it is. In
        // some views the dialog standing open is such a filter too: its boxes may hold a period
        // the clerk is still typing.
        const bool waiting = m_config.reloadWaitsForFilter && frameFilter->isVisible();
        if (m_filterConfirmed && !waiting) {
            const bool refused = m_config.checkFilterOnEveryLoad && m_filter->isComplete() && !ValidateFilter();
            if (!refused)
                FillReportGrid();
        }
        FillFilterList();
    }
    lngSeenTransactionNo = now;
}

bool ReportView::runGuarded(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const ProgramEnd&) {
        throw;
    } catch (...) {
        ui::MousePointer::set(vbDefault);
        ShowErrorMessage();
        return false;
    }
}

void ReportView::Form_KeyDown(int& KeyCode, int Shift)
{
    if (KeyCode == vbKeyF && Shift == vbCtrlMask) {
        cmdFind_Click();
        return;
    }
    if (KeyCode != vbKeyEscape)
        return;
    if (frameFilter->isVisible() && m_filter->escape())
        return;
    if (m_config.escHidesTotalsFirst && frameTotals->isVisible())
        frameTotals->hide();
    else if (frameFind->isVisible())
        frameFind->hide();
    else if (frameFilter->isVisible())
        frameFilter->hide();
    else if (frameTotals->isVisible())
        lblOK_Click();
    else if (ConfirmYesNo(QStringLiteral("Do you want to Close this form?"), QStringLiteral("Confirm")))
        close();
}

bool ReportView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && watched == chkFindWholeWord && !m_config.findTickEnterMovesOn)
            return true;
        if (enter
            && (watched == lstFind || watched == txtFind || watched == chkFindWholeWord || watched == lstCols
                || watched == txtReportCaption)) {
            ui::sendTab(static_cast<QWidget*>(watched));
            return true;
        }
    }
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        static const QHash<QString, QString> hints = {
            { QStringLiteral("cmdReturn"),
                QStringLiteral("Closes this window. Esc key can also be used for this purpose.") },
            { QStringLiteral("cmdFind"),
                QStringLiteral("Opens Find Box. Use can also use Cntrl + F keys to open Find Box") },
            { QStringLiteral("cmdClearBookmarks"),
                QStringLiteral("Resets blue back color of cells to dafault back color.") },
            { QStringLiteral("chkFindWholeWord"),
                QStringLiteral("If checked, whole word is searched in cells and if unchecked, given word is searched "
                               "within words too.") },
            { QStringLiteral("cmdCancelFind"), QStringLiteral("Closes Find Box.") },
            { QStringLiteral("cmdFindFirst"),
                QStringLiteral("Finds first occurence of 'Find Text' in the selected column.") },
            { QStringLiteral("cmdFindNext"),
                QStringLiteral("Finds next occurence of 'Find Text' in the selected column.") },
            { QStringLiteral("Label1(0)"), QStringLiteral("Select the column you want to search in.") },
            { QStringLiteral("Label1(1)"), QStringLiteral("Select the column you want to search in.") },
            { QStringLiteral("txtFind"), QStringLiteral("Type the text you want to search in the selected column.") },
        };
        const QString name = watched->objectName();
        if (hints.contains(name))
            sBar->setText(hints.value(name));
        // The OK label lights up under the pointer; the frame's body (any element of its label
        // array, not the title or a total's caption) takes the light off.
        if (watched == lblOK)
            setLabelColours(lblOK, 0xFF0000, 0xFFFFFF);
        else if (m_lblTotals.contains(qobject_cast<QLabel*>(watched)))
            setLabelColours(lblOK, kWindowBack, 0);
    }
    if (event->type() == QEvent::MouseButtonRelease && watched == lblOK)
        lblOK_Click();
    return QWidget::eventFilter(watched, event);
}

void ReportView::closeEvent(QCloseEvent* event)
{
    // A window never shown has widths of a grid never laid out: the setting stays as it was.
    if ((widthsFromSetting() || m_config.widthsKeptAtClose) && isVisible()) {
        QStringList parts;
        for (int i = 0; i < fGrid->cols(); ++i)
            parts << QStringLiteral("%1-%2").arg(i).arg(fGrid->colWidth(i));
        strColSetting = parts.join(QLatin1Char(','));
        runGuarded([this] { SaveOption(settingKey(QStringLiteral("ColSet_")), strColSetting); });
    }
    event->accept();
}

void ReportView::cmdAutoFit_Click()
{
    ui::MousePointer::Busy busy;
    gridFunctions().SizeColumnsToLargestString(*fGrid, QStringLiteral("==="));
}

// ---------------------------------------------------------------- filter and load

QWidget* ReportView::firstFilterBox() const { return m_filter->firstBox(); }

void ReportView::setFilter(const QString& startDate, const QString& endDate, const QString& name)
{
    // A name list takes only its entries: it must hold them before a name is written in, or the
    // name is cut away (a drill-down may come before the window was ever activated).
    FillFilterList();
    // Written as it stands: a name the list lacks is then refused by name at the load, instead of
    // being taken back to the start of another entry's name.
    if (strNameList)
        strNameList->showStoredText(name);
    else
        m_filter->setName(name);
    if (datStartDate)
        datStartDate->setText(startDate);
    if (datEndDate)
        datEndDate->setText(endDate);
    m_filter->presetPeriod(startDate, endDate);
}

void ReportView::setFilterAndLoad(const QString& startDate, const QString& endDate, const QString& name)
{
    setFilter(startDate, endDate, name);
    cmdOK_Click();
}

void ReportView::cmdFilter_Click()
{
    frameFind->hide();
    centreFrame(frameFilter);
    frameFilter->raise();
    frameFilter->setVisible(!frameFilter->isVisible());
    if (frameFilter->isVisible() && firstFilterBox())
        firstFilterBox()->setFocus();
}

void ReportView::cmdCancel_Click()
{
    frameFilter->hide();
    keepFocusInView();
}

void ReportView::keepFocusInView()
{
    // Hidden with the filter frame, the focus would leave for the main window (its menus then
    // take the view's access keys): the grid takes it.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus) || !focus->isVisible())
        fGrid->setFocus(Qt::OtherFocusReason);
}

void ReportView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The view itself shows no focus: it goes on to the filter's first box while the filter is
    // up, else to the grid, so the clerk sees where typing and Tab go.
    QWidget* box = frameFilter && frameFilter->isVisible() ? firstFilterBox() : nullptr;
    QWidget* to = box && box->isVisible() && box->isEnabled() ? box : fGrid;
    if (to && to->isVisible())
        to->setFocus(Qt::OtherFocusReason);
}

void ReportView::cmdOK_Click()
{
    const bool wasTicked = chkAutoRefresh->isChecked();
    {
        // Ticking here is the user's tick, but the reload below makes the check's own reload redundant.
        const QSignalBlocker quiet(chkAutoRefresh);
        chkAutoRefresh->setChecked(true);
    }
    // Ticking the box is an activation: boxes preset from settings are preset again.
    if (!wasTicked)
        m_filter->activated();
    runGuarded([&] {
        if (ValidateFilter()) {
            const int now = objADO->CurrentTransactionNo();
            m_filterConfirmed = true;
            FillReportGrid();
            frameFilter->hide();
            keepFocusInView();
            if (!wasTicked)
                lngSeenTransactionNo = now;
        } else if (firstFilterBox() && (!m_config.secondGen() || frameFilter->isVisible())) {
            firstFilterBox()->setFocus();
        }
    });
    // Shown the first time, the box takes its place in the button row instead of covering Filter.
    if (!m_config.autoRefreshBox)
        return;
    const bool firstShown = chkAutoRefresh->isHidden();
    chkAutoRefresh->show();
    if (!firstShown)
        return;
    // The layout rebuilds the grid out of sight: the focus the load put in it comes back.
    const bool inGrid = fGrid->hasFocus();
    Form_Resize();
    if (inGrid && !fGrid->hasFocus())
        fGrid->setFocus(Qt::OtherFocusReason);
}

bool ReportView::ValidateFilter()
{
    auto refuse = [this](const QString& text, QWidget* focus) {
        ui::MsgBox::show(text, vbOKOnly, QStringLiteral("Error!"));
        if (focus && frameFilter->isVisible())
            focus->setFocus();
        return false;
    };
    if (!m_filter->validate(refuse))
        return false;
    // A name a drill-down wrote in that the list lacks is refused by name, whatever the filter.
    if (strNameList) {
        if (const QString refusal = UnlistedNameRefusal(frameFilter, strNameList); !refusal.isEmpty())
            return refuse(refusal, strNameList);
    }
    return true;
}

QString ReportView::captionTitle() const
{
    if (txtReportCaption && !txtReportCaption->text().isEmpty() && !m_config.titleIgnoresReportCaption)
        return txtReportCaption->text();
    return m_config.loadedTitle.isEmpty() ? m_config.title : m_config.loadedTitle;
}

void ReportView::FillReportGrid()
{
    blnEnterCellOn = true;
    blnHighlightRow = true;
    m_bandRow = -1;
    if (chkAutoRefresh->isChecked())
        lngKeptRow = fGrid->row();
    if (cmdShowSelected)
        cmdShowSelected->setText(QStringLiteral("&Highlighted"));
    if (!m_filter->isComplete())
        return;

    std::optional<ui::MousePointer::Busy> busy;
    busy.emplace();
    // Whatever fails on the way, the grid draws again (the pointer comes back with busy).
    struct RedrawBack {
        FlexGrid* grid;
        ~RedrawBack()
        {
            if (!grid->redraw())
                grid->setRedraw(true);
        }
    } redrawBack { fGrid };
    {
        const bool was = blnEnterCellOn;
        blnEnterCellOn = false;
        // Rows of the last load lose their own looks with their contents.
        const QList<int> looked = m_rowLooks.keys();
        // Rows with looks of their cells alone are painted back in one stroke: a long sheet
        // tinted block by block would cost more row by row than its load.
        int cellFirst = std::numeric_limits<int>::max(), cellLast = -1;
        for (auto it = m_cellLooks.cbegin(); it != m_cellLooks.cend(); ++it)
            if (!m_rowLooks.contains(it.key())) {
                cellFirst = qMin(cellFirst, it.key());
                cellLast = qMax(cellLast, it.key());
            }
        m_rowLooks.clear();
        m_cellLooks.clear();
        for (int row : looked)
            paintRowLook(row);
        if (cellLast >= 0)
            paintBlock(cellFirst, cellLast, 0, fGrid->cols() - 1, {});
        ResetCellColours();
        blnEnterCellOn = was;
    }
    m_loadFoundNoRows = false;
    // The bar shows for the whole of the load, whatever ends it.
    struct BarShown {
        QProgressBar* bar;
        ~BarShown()
        {
            if (bar)
                bar->hide();
        }
    } barShown { ProgBar };
    if (ProgBar) {
        ProgBar->show();
        ProgBar->setValue(0);
        ProgBar->repaint();
    }
    LoadRows(m_filter->parameters());
    m_resultLoaded = true;
    if (m_loadFoundNoRows) {
        busy.reset();
        ui::MsgBox::show(QStringLiteral("No Data Found."), vbOKOnly | vbInformation, QStringLiteral("Information!"));
        return;
    }
    if (!m_config.summariesInGrid)
        FillSummaries(m_filter->parameters());
    // A load that laid out one header row of its own (a cross-tab fills the grid afresh) gets the
    // band row back above its headings.
    if (!m_config.headerBands.isEmpty() && fGrid->fixedRows() < 2) {
        fGrid->addItem(QString(), 0);
        fGrid->setFixedRows(2);
    }

    strReportTitle = captionTitle() + m_filter->caption();
    setWindowTitle(strReportTitle);

    fGrid->setRedraw(false);
    if (m_config.totalRows)
        AddTotalRows();
    if (m_config.summariesInGrid)
        FillSummaries(m_filter->parameters());
    applyColumnTints();
    if (chkAutoRefresh->isChecked() && lngKeptRow > 0) {
        try {
            if (lngKeptRow < fGrid->rows())
                fGrid->setRow(lngKeptRow);
        } catch (...) {
        }
    }
    FormatReportGrid();
    if (m_config.reloadRowAfterFormat && chkAutoRefresh->isChecked() && lngKeptRow >= fGrid->fixedRows()
        && lngKeptRow < fGrid->rows())
        fGrid->setRow(lngKeptRow);
    fGrid->setFocus();
    if (m_config.refreshesSummaryPane && datStartDate && datEndDate) {
        SummaryPane::FillData(datStartDate->text(), datEndDate->text(), QString(),
            m_config.summaryPaneByVehicle && strNameList ? ListedValue(strNameList) : QString());
        AddSummaryPaneColumns();
    }
}

void ReportView::AddSummaryPaneColumns()
{
    if (!SummaryPane::TakesColumns())
        return;
    for (const ReportViewConfig::PaneColumn& column : m_config.summaryPaneColumns) {
        QList<QueryParameter> params = m_filter->parameters();
        params << QueryParameter {};
        objADO->SetQueryParameters(params);
        std::unique_ptr<db::Recordset> rst
            = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + column.query);
        if (rst->eof() || rst->fieldCount() == 0)
            continue;
        const QVariant v = rst->value(0);
        const double amount = v.isNull() ? 0.0 : vb::leadingNumber(vb::cstr(v));
        SummaryPane::AppendColumn(column.caption, vb::format(amount, QStringLiteral("#0.00")));
    }
}

void ReportView::LoadRows(const QList<QueryParameter>& params)
{
    QList<QueryParameter> all = params;
    all << QueryParameter {};
    objADO->SetQueryParameters(all);
    // A statement of the view's own runs as it is; a catalog query is read whole.
    const bool own = m_config.query.trimmed().startsWith(QLatin1String("SELECT "), Qt::CaseInsensitive);
    QString sql = own ? m_config.query : QStringLiteral("SELECT * FROM ") + m_config.query;
    const QString condition = m_filter->condition();
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    std::unique_ptr<db::Recordset> rstReport = objADO->MakeRstFromParamQry(sql);
    if (m_config.noDataMessage && rstReport->eof()) {
        m_loadFoundNoRows = true;
        return;
    }
    objADO->PopulateGrid(*rstReport, *fGrid, m_config.headingsFromQuery, true);
    if (m_config.rowNumberColumn >= 0 && m_config.rowNumberColumn < fGrid->cols())
        for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r)
            fGrid->setTextMatrix(r, m_config.rowNumberColumn, QString::number(r - fGrid->fixedRows() + 1));
    // An empty result still names its columns, so the view's headings and totals stand.
    if (m_config.headingsFromQuery && fGrid->rows() <= fGrid->fixedRows() && rstReport->fieldCount() > 0) {
        fGrid->setCols(rstReport->fieldCount());
        for (int c = 0; c < rstReport->fieldCount(); ++c)
            fGrid->setTextMatrix(0, c, rstReport->fieldName(c));
    }
}

void ReportView::FillSummaries(const QList<QueryParameter>& params)
{
    const bool inGrid = m_config.summariesInGrid;
    if (!fgSummary && !inGrid)
        return;
    const QList<ReportFilter::NamedField> named = m_filter->conditionFields();
    const QString condition = m_filter->condition();
    struct Line {
        QStringList cells;
        bool bold = false;
        QList<int> right;
        bool rule = false;
    };
    QList<Line> lines;
    const QStringList rowFields = m_filter->rowFields();
    for (const ReportViewConfig::SummaryBlock& block : m_config.summaries) {
        if (!block.shownWhileRowsName.isEmpty()
            && std::any_of(rowFields.cbegin(), rowFields.cend(),
                [&block](const QString& f) { return !block.shownWhileRowsName.contains(f); }))
            continue;
        QStringList foreign;
        bool wholePeriod = !named.isEmpty();
        for (const ReportFilter::NamedField& f : named) {
            wholePeriod = wholePeriod && block.wholePeriodFields.contains(f.field);
            if (!block.conditionFields.contains(f.field))
                foreign << f.caption;
        }
        if (block.periodOnly) {
            foreign.clear();
            wholePeriod = true;
        }
        const qsizetype blockStart = lines.size();
        if (!lines.isEmpty() || inGrid)
            lines << Line {};
        lines << Line { { block.caption }, true, {} };
        if (!foreign.isEmpty() && !wholePeriod) {
            lines << Line { { QStringLiteral("Not shown: the conditions name %1, which the %2 do not carry.")
                                    .arg(foreign.join(QStringLiteral(", ")), block.what) },
                false, {} };
            continue;
        }
        QList<int> right;
        for (int k = 0; block.figuresRight && k < block.sumFields.size(); ++k)
            right << int(block.keyFields.size()) + k;
        lines << Line { block.headings, true, right };
        // Field names come from the configuration; values are the filter's bound parameters.
        QStringList keys, sums;
        for (const QString& k : block.keyFields)
            keys << db::Connection::quoteIdentifier(k);
        for (const QString& f : block.sumFields)
            sums << QStringLiteral("SUM(IFNULL(%1, 0))").arg(db::Connection::quoteIdentifier(f));
        QString sql = QStringLiteral("SELECT %1, %2 FROM %3")
                          .arg(keys.join(QStringLiteral(", ")), sums.join(QStringLiteral(", ")), block.query);
        if (!condition.isEmpty() && !wholePeriod)
            sql += QStringLiteral(" WHERE ") + condition;
        sql += QStringLiteral(" GROUP BY %1 ORDER BY %1").arg(keys.join(QStringLiteral(", ")));
        // The condition's values follow the query's own parameters, one to each "?" of it.
        QList<QueryParameter> all
            = wholePeriod ? params.mid(0, params.size() - condition.count(QLatin1Char('?'))) : params;
        all << QueryParameter {};
        objADO->SetQueryParameters(all);
        std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(sql);
        QList<double> totals(block.sumFields.size(), 0.0);
        if (!block.shownWhileRowsName.isEmpty() && rst->eof()) {
            lines.resize(blockStart);
            continue;
        }
        for (; !rst->eof(); rst->moveNext()) {
            Line line { {}, false, right };
            for (int k = 0; k < block.keyFields.size(); ++k)
                line.cells << rst->value(k).toString();
            for (int k = 0; k < block.sumFields.size(); ++k) {
                const double v = rst->value(int(block.keyFields.size()) + k).toDouble();
                totals[k] += v;
                line.cells << vb::format(v, QStringLiteral("#0"));
            }
            lines << line;
        }
        if (block.totalRow) {
            const int width = int(block.keyFields.size() + block.sumFields.size());
            lines << Line { QStringList(width, QString(50, QLatin1Char('='))), false, {}, true };
            Line total { { QStringLiteral("Total") }, false, right };
            for (int k = 1; k < block.keyFields.size(); ++k)
                total.cells << QString();
            for (double t : std::as_const(totals))
                total.cells << vb::format(t, QStringLiteral("#0"));
            lines << total;
        }
    }
    if (inGrid) {
        // Under the Total row, in the view's columns: a heading's text in its first cell only.
        const int cols = fGrid->cols();
        const ReportViewConfig::RowLook bold { 0, 0, true };
        for (const Line& l : std::as_const(lines)) {
            fGrid->addItem(QString());
            const int r = fGrid->rows() - 1;
            const int width = l.rule ? cols : std::min(cols, int(l.cells.size()));
            for (int c = 0; c < width; ++c)
                fGrid->setTextMatrix(r, c, l.rule ? l.cells.value(0) : l.cells.at(c));
            if (!l.right.isEmpty()) {
                const CursorKept kept(*fGrid, blnEnterCellOn);
                fGrid->setRow(r);
                for (int c : l.right)
                    if (c < cols) {
                        fGrid->setCol(c);
                        fGrid->setCellAlignment(FlexGrid::AlignRightTop);
                    }
            }
            if (l.bold && width > 0)
                setCellLook(r, 0, width - 1, bold);
        }
        return;
    }
    int cols = 1;
    for (const Line& l : std::as_const(lines))
        cols = std::max(cols, int(l.cells.size()));
    fgSummary->setRedraw(false);
    fgSummary->setFixedRows(0);
    fgSummary->setCols(cols);
    fgSummary->setRows(int(lines.size()));
    fgSummary->setMergeCells(FlexGrid::MergeRestrictRows);
    for (int r = 0; r < lines.size(); ++r) {
        const Line& l = lines.at(r);
        // A caption or a note of one cell runs across the row.
        const bool across = l.cells.size() == 1 && cols > 1;
        fgSummary->setMergeRow(r, across);
        for (int c = 0; c < cols; ++c) {
            fgSummary->setTextMatrix(r, c, across ? l.cells.first() : l.cells.value(c));
            if (l.bold || l.right.contains(c)) {
                fgSummary->setRow(r);
                fgSummary->setCol(c);
                if (l.bold)
                    fgSummary->setCellFontBold(true);
                if (l.right.contains(c))
                    fgSummary->setCellAlignment(FlexGrid::AlignRightTop);
            }
        }
    }
    for (int c = 0; c < cols; ++c)
        fgSummary->setColWidth(c, c < fGrid->cols() ? fGrid->colWidth(c) : -1);
    fgSummary->setRedraw(true);
}

void ReportView::AddTotalRows()
{
    const int cols = fGrid->cols();
    QList<double> totals(m_config.sumColumns.size(), 0.0);
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
        const bool billStarts = beginsBill(r);
        for (int k = 0; k < m_config.sumColumns.size(); ++k) {
            const auto& s = m_config.sumColumns.at(k);
            if (s.column < cols && (billStarts || !s.oncePerBill)) {
                totals[k] += leadingNumber(fGrid->textArray(r * cols + s.column));
                if (s.roundsEachAddition)
                    totals[k] = leadingNumber(vb::format(totals.at(k), s.format));
            }
        }
    }
    addSubTotalRows();
    appendSeparatorRow();
    fGrid->addItem(QString());
    const int tot = fGrid->rows() - 1;
    fGrid->setTextMatrix(tot, 0, m_config.totalCaption);
    for (int k = 0; k < m_config.sumColumns.size(); ++k) {
        const auto& s = m_config.sumColumns.at(k);
        if (s.column < cols)
            fGrid->setTextMatrix(tot, s.column, vb::format(totals.at(k), s.format));
    }
    if (!m_config.totalRowLook.isPlain())
        setRowLook(tot, m_config.totalRowLook);
}

int ReportView::appendSeparatorRow()
{
    fGrid->addItem(QString());
    const int sep = fGrid->rows() - 1;
    for (int c = qMax(0, m_config.separatorFirstColumn); c < fGrid->cols(); ++c)
        fGrid->setTextMatrix(sep, c, m_config.separatorRule);
    return sep;
}

void ReportView::addSubTotalRows()
{
    const int key = m_config.subTotalColumn;
    const int cols = fGrid->cols();
    if (key < 0 || key >= cols || fGrid->rows() <= fGrid->fixedRows())
        return;
    // From the bottom up, so the rows above keep their places.
    QList<double> sums(m_config.sumColumns.size(), 0.0);
    int runEnd = fGrid->rows() - 1;
    QList<int> inserted;
    for (int r = fGrid->rows() - 1; r >= fGrid->fixedRows(); --r) {
        for (int k = 0; k < m_config.sumColumns.size(); ++k)
            if (m_config.sumColumns.at(k).column < cols)
                sums[k] += leadingNumber(fGrid->textMatrix(r, m_config.sumColumns.at(k).column));
        const bool runStarts = r == fGrid->fixedRows() || fGrid->textMatrix(r - 1, key) != fGrid->textMatrix(r, key);
        if (!runStarts)
            continue;
        const int at = runEnd + 1;
        fGrid->addItem(QString(), at);
        fGrid->setTextMatrix(at, key, m_config.subTotalCaption);
        for (int k = 0; k < m_config.sumColumns.size(); ++k) {
            const auto& s = m_config.sumColumns.at(k);
            if (s.column < cols && s.column != key)
                fGrid->setTextMatrix(at, s.column, vb::format(sums.at(k), s.format));
        }
        for (int& row : inserted)
            ++row; // pushed down by this insertion
        inserted << at;
        sums.fill(0.0);
        runEnd = r - 1;
    }
    if (!m_config.subTotalLook.isPlain())
        for (int row : inserted)
            setRowLook(row, m_config.subTotalLook);
}

void ReportView::setRowLook(int row, const ReportViewConfig::RowLook& look)
{
    if (look.isPlain())
        m_rowLooks.remove(row);
    else
        m_rowLooks.insert(row, look);
    paintRowLook(row);
}

void ReportView::setCellLook(int row, int firstColumn, int lastColumn, const ReportViewConfig::RowLook& look)
{
    if (firstColumn > lastColumn)
        return;
    m_cellLooks[row] << CellLook { firstColumn, lastColumn, look };
    paintRowLook(row);
}

void ReportView::setCellLook(
    int firstRow, int lastRow, int firstColumn, int lastColumn, const ReportViewConfig::RowLook& look)
{
    if (!clipBlock(firstRow, lastRow, firstColumn, lastColumn))
        return;
    bool ownLooks = false;
    for (int row = firstRow; row <= lastRow; ++row) {
        m_cellLooks[row] << CellLook { firstColumn, lastColumn, look };
        ownLooks = ownLooks || m_rowLooks.contains(row);
    }
    if (ownLooks) {
        for (int row = firstRow; row <= lastRow; ++row)
            paintRowLook(row);
        return;
    }
    paintBlock(firstRow, lastRow, firstColumn, lastColumn, look);
}

void ReportView::paintBlock(
    int firstRow, int lastRow, int firstColumn, int lastColumn, const ReportViewConfig::RowLook& look)
{
    if (!clipBlock(firstRow, lastRow, firstColumn, lastColumn))
        return;
    const CursorKept kept(*fGrid, blnEnterCellOn);
    fGrid->setRow(firstRow);
    fGrid->setCol(firstColumn);
    fGrid->setRowSel(lastRow);
    fGrid->setColSel(lastColumn);
    fillSelection(*fGrid, look.back, look.fore, look.bold);
}

bool ReportView::clipBlock(int& firstRow, int& lastRow, int firstColumn, int& lastColumn) const
{
    firstRow = qMax(firstRow, fGrid->fixedRows());
    lastRow = qMin(lastRow, fGrid->rows() - 1);
    lastColumn = qMin(lastColumn, fGrid->cols() - 1);
    return firstRow <= lastRow && firstColumn <= lastColumn;
}

ReportViewConfig::RowLook ReportView::cellLook(int row, int col) const
{
    ReportViewConfig::RowLook found;
    for (const CellLook& cell : m_cellLooks.value(row))
        if (col >= cell.first && col <= cell.last)
            found = cell.look;
    return found;
}

void ReportView::paintRowLook(int row)
{
    if (row < fGrid->fixedRows() || row >= fGrid->rows())
        return;
    const ReportViewConfig::RowLook look = m_rowLooks.value(row);
    const CursorKept kept(*fGrid, blnEnterCellOn);
    fGrid->setRow(row);
    fGrid->setCol(fGrid->fixedCols());
    fGrid->setColSel(fGrid->cols() - 1);
    fillSelection(*fGrid, look.back, look.fore, look.bold);
    for (const CellLook& cell : m_cellLooks.value(row)) {
        const int last = qMin(cell.last, fGrid->cols() - 1);
        if (cell.first > last)
            continue;
        fGrid->setCol(cell.first);
        fGrid->setColSel(last);
        fillSelection(*fGrid, cell.look.back ? cell.look.back : look.back, cell.look.fore ? cell.look.fore : look.fore,
            cell.look.bold || look.bold);
    }
}

QString ReportView::textPrintCell(int row, int col, const QString& text) const
{
    const bool listed = m_config.printBlankRepeats.contains(col)
        || (!m_config.printBlankRepeatHeadings.isEmpty()
            && m_config.printBlankRepeatHeadings.contains(fGrid->textMatrix(0, col).trimmed()));
    if (listed && row > fGrid->fixedRows() && fGrid->textMatrix(row - 1, col) == text)
        return {};
    return text;
}

bool ReportView::widthsFromSetting() const
{
    return m_config.columnChooser == ReportViewConfig::ColumnChooser::VariantB
        || m_config.columnChooser == ReportViewConfig::ColumnChooser::WidthsOnly;
}

void ReportView::applyColumnWidths()
{
    fGrid->setColWidthKept(-1, false);
    fGrid->setColWidthGiven(-1, false);
    if (m_config.fitWidths) {
        // Every column as wide as its longest text (a chooser hides its columns after this); a
        // column of width factor 0 stays hidden.
        for (int i = 0; i < fGrid->cols(); ++i)
            fGrid->setColWidth(i, -1);
        gridFunctions().SizeColumnsToLargestString(*fGrid, QStringLiteral("==="));
        for (int i = 0; i < fGrid->cols() && i < m_config.widthFactors.size(); ++i)
            if (m_config.widthFactors.at(i) == 0)
                fGrid->setColWidth(i, 0);
        return;
    }
    if (!settingGivesWidths()) {
        applyDesignWidths();
        return;
    }
    // The kept widths as they stand, narrower than their headings and words if the clerk chose
    // so; only a figure they would cut widens its column (kept from a statement of smaller
    // figures, or from a grid never loaded, a width would show a date or amount as another). A
    // setting of one element leaves the widths the format string made, and the columns a
    // shorter one does not reach keep theirs.
    if (strColSetting.contains(QLatin1Char(','))) {
        const QStringList parts = strColSetting.split(QLatin1Char(','));
        for (int k = 0; k < parts.size() && k < fGrid->cols(); ++k) {
            fGrid->setColWidth(k, qMax(0, int(std::lround(settingWidth(parts.at(k))))));
            fGrid->setColWidthGiven(k, true);
        }
    }
}

bool ReportView::settingGivesWidths() const
{
    if (!widthsFromSetting() || strColSetting.isEmpty())
        return false;
    // A setting that shows no column at all hides every column for one format only: that
    // format's own chooser OK finds nothing ticked and empties the setting, and the window's load
    // formats again at its next size change, before it is first seen. The window here is made at
    // its size at once: the design widths stand from its first format.
    return !strColSetting.contains(QLatin1Char(',')) || settingShowsAColumn(strColSetting.split(QLatin1Char(',')));
}

double ReportView::settingWidth(const QString& element) { return vb::val(element.section(QLatin1Char('-'), 1, 1)); }

bool ReportView::settingShowsAColumn(const QStringList& parts)
{
    for (const QString& part : parts)
        if (settingWidth(part) != 0)
            return true;
    return false;
}

void ReportView::applyDesignWidths()
{
    const double gridWidth = ui::twips::fromPixels(fGrid->width());
    if (m_config.autoFitWithoutSetting) {
        gridFunctions().SizeColumnsToLargestString(*fGrid, QStringLiteral("==="));
        // The view's offsets follow the fit; a hidden column stays hidden.
        for (auto it = m_config.widthOffsets.cbegin(); it != m_config.widthOffsets.cend(); ++it)
            if (it.key() < fGrid->cols() && fGrid->colWidth(it.key()) > 0)
                fGrid->setColWidth(it.key(), std::max(0, fGrid->colWidth(it.key()) + it.value()));
        return;
    }
    // The widths the view gives are the ones shown, narrower than a heading or words if so; a
    // figure they would cut widens its column (FlexGrid's given widths).
    for (int i = 0; i < fGrid->cols() && i < m_config.widthFactors.size(); ++i) {
        if (m_config.fixedWidths.contains(i))
            fGrid->setColWidth(i, m_config.fixedWidths.value(i));
        else if (m_config.widthFactors.at(i) >= 0)
            fGrid->setColWidth(
                i, int(std::lround(gridWidth * m_config.widthFactors.at(i))) + m_config.widthOffsets.value(i));
        else
            continue;
        fGrid->setColWidthGiven(i, true);
    }
}

void ReportView::FormatReportGrid()
{
    // The grid is hidden while it is rebuilt; whether it was shown is its own state, not whether
    // the window is on screen (a covered or minimised view would lose its grid for good).
    const bool wasVisible = !fGrid->isHidden();
    fGrid->setVisible(false);
    fGrid->setFormatString(gridFormatString());
    applyHeaderBands();
    if (!m_config.mergeColumns.isEmpty()) {
        fGrid->setMergeCells(FlexGrid::MergeRestrictRows);
        for (int c : m_config.mergeColumns)
            if (c < fGrid->cols())
                fGrid->setMergeCol(c, true);
    }
    applyColumnWidths();
    if (m_config.hidesLastColumn && m_resultLoaded && fGrid->cols() > 0) {
        const int last = fGrid->cols() - 1;
        const bool kept = settingGivesWidths() && strColSetting.contains(QLatin1Char(','))
            && strColSetting.split(QLatin1Char(',')).size() > last;
        if (!kept)
            fGrid->setColWidth(last, 0);
    }
    ResetCellColours();
    lstFind->clear();
    if (lstCols)
        lstCols->clear();
    for (int i = 0; i < fGrid->cols(); ++i) {
        QString heading = fGrid->textMatrix(headingRow(), i);
        if (m_config.columnNamesJoinHeadingRows && headingRow() > 0)
            heading = fGrid->textMatrix(0, i) + QLatin1Char(' ') + heading;
        // Under bands, a column outside every band is headed in the top row.
        else if (heading.isEmpty() && headingRow() > 0)
            heading = fGrid->textMatrix(0, i);
        lstFind->addItem(heading, i);
        if (lstCols && (m_config.chooserColumns < 0 || i < m_config.chooserColumns)) {
            auto* item = new QListWidgetItem(heading, lstCols);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
            item->setData(Qt::UserRole, fGrid->colWidth(i));
        }
    }
    lstFind->setCurrentIndex(-1);
    fGrid->setRedraw(true);
    fGrid->setVisible(wasVisible || isVisible());
    if (lstCols) {
        ApplyColumnSetting();
        cmdColOK_Click();
    }
    for (int c : m_config.hiddenAfterFormat)
        if (const int col = c < 0 ? fGrid->cols() + c : c; col >= 0 && col < fGrid->cols())
            fGrid->setColWidth(col, 0);
    if (m_config.formatGoesToFirstCell) {
        if (fGrid->rows() > fGrid->fixedRows())
            fGrid->setRow(fGrid->fixedRows());
        fGrid->setCol(0);
    }
}

void ReportView::ResetCellColours()
{
    // Only rows this view has painted can differ from the window colours, so only those are
    // painted back: colouring every cell of a season's grid would cost more than loading it.
    const int r = fGrid->row();
    const int c = fGrid->col();
    fGrid->setFillStyle(FlexGrid::FillRepeat);
    const QList<int> painted(m_paintedRows.begin(), m_paintedRows.end());
    m_paintedRows.clear();
    const bool was = blnEnterCellOn;
    blnEnterCellOn = false;
    for (int row : painted) {
        if (row < fGrid->fixedRows() || row >= fGrid->rows())
            continue;
        // Colours only: a row marked bold by a right click stays marked when the band leaves it.
        fGrid->setRow(row);
        fGrid->setCol(0);
        const bool bold = fGrid->cellFontBold();
        paintRowLook(row);
        fGrid->setRow(row);
        fGrid->setCol(0);
        if (fGrid->cellFontBold() != bold) {
            fGrid->setColSel(fGrid->cols() - 1);
            fGrid->setCellFontBold(bold);
        }
    }
    // Back on the cell without the cell handler: stepping from the last row painted would enter
    // the row at column 0 and band it there, whichever column the cursor comes back to.
    fGrid->setRow(qMin(r, fGrid->rows() - 1));
    fGrid->setCol(qMin(c, fGrid->cols() - 1));
    blnEnterCellOn = was;
}

bool ReportView::currentBand(int row, int& first, int& last, quint32& colour) const
{
    colour = m_config.highlightColour ? m_config.highlightColour : kRowHighlight;
    // With a block key the band covers every row of the block: one bill, one date.
    blockOf(row, first, last);
    return true;
}

int ReportView::headingRow() const { return qMax(0, fGrid->fixedRows() - 1); }

void ReportView::blockOf(int row, int& first, int& last) const
{
    first = last = row;
    const int key = m_config.blockKeyColumn;
    if (key < 0 || key >= fGrid->cols() || row < fGrid->fixedRows() || row >= fGrid->rows())
        return;
    const QString text = fGrid->textMatrix(row, key);
    if (text.isEmpty())
        return;
    while (first - 1 >= fGrid->fixedRows() && fGrid->textMatrix(first - 1, key) == text)
        --first;
    while (last + 1 < fGrid->rows() && fGrid->textMatrix(last + 1, key) == text)
        ++last;
}

bool ReportView::beginsBill(int row) const
{
    const int key = m_config.billKeyColumn;
    if (key < 0 || key >= fGrid->cols() || row <= fGrid->fixedRows())
        return true;
    return fGrid->textMatrix(row, key) != fGrid->textMatrix(row - 1, key);
}

bool ReportView::inBlockColumns() const
{
    return m_config.blockKeyColumn < 0 || m_config.blockColumns < 0 || fGrid->col() < m_config.blockColumns;
}

bool ReportView::inCurrentBand(int row)
{
    if (row < fGrid->fixedRows() || row >= fGrid->rows())
        return false;
    const bool was = blnEnterCellOn;
    blnEnterCellOn = false;
    const int r = fGrid->row();
    const int c = fGrid->col();
    fGrid->setRow(row);
    fGrid->setCol(0);
    const bool banded = m_config.rowMarkFore != 0
        ? fGrid->cellForeColor() == m_config.rowMarkFore
        : fGrid->cellBackColor() == (m_config.highlightColour ? m_config.highlightColour : kRowHighlight);
    fGrid->setRow(r);
    fGrid->setCol(c);
    blnEnterCellOn = was;
    return banded;
}

bool ReportView::moveByBlock(bool down, bool page)
{
    if (!inBlockColumns())
        return false;
    if (m_config.blockKeyColumn < 0 || m_config.blockKeyColumn >= fGrid->cols() || fGrid->rows() <= fGrid->fixedRows())
        return false;
    int first = 0, last = 0;
    blockOf(fGrid->row(), first, last);
    // A page: the rows in view but one, as the grid pages.
    int pageRows = 0;
    if (page) {
        for (int r = qMax(fGrid->topRow(), fGrid->fixedRows()); r < fGrid->rows() && fGrid->rowIsVisible(r); ++r)
            ++pageRows;
        pageRows = qMax(1, pageRows - 1);
    }
    int target = fGrid->row();
    int reachedLast = 0;
    if (m_config.blockStepsRowByRow) {
        const int step = page ? pageRows : 1;
        int c = down ? qMin(fGrid->rows() - 1, target + step) : qMax(fGrid->fixedRows(), target - step);
        if (c == target)
            return true;
        while (inCurrentBand(c) && (down ? c < fGrid->rows() - 1 : c > fGrid->fixedRows()))
            c += down ? 1 : -1;
        blockOf(c, first, last);
        target = down ? last : first;
    } else if (down) {
        if (last + 1 < fGrid->rows())
            blockOf(qMax(last + 1, qMin(fGrid->rows() - 1, fGrid->row() + pageRows)), target, reachedLast);
    } else if (first - 1 >= fGrid->fixedRows()) {
        blockOf(qMin(first - 1, qMax(fGrid->fixedRows(), fGrid->row() - pageRows)), target, reachedLast);
    }
    if (target != fGrid->row())
        fGrid->setRow(target);
    fGrid->scrollCellIntoView(target, fGrid->col());
    return true;
}

void ReportView::applyHeaderBands()
{
    if (m_config.headerBands.isEmpty() || fGrid->fixedRows() < 2)
        return;
    const int cols = fGrid->cols();
    // A format string writes the headings into the top row: a banded column's heading moves
    // down under its band, a column outside every band keeps its heading on top over an empty
    // second row. A load that lays out its own headings has put them in the second row, where
    // they stay (an empty format string empties the top row's first cell at every format).
    const auto banded = [this](int c) {
        for (const auto& band : m_config.headerBands)
            if (c >= band.firstColumn && c <= band.lastColumn)
                return true;
        return false;
    };
    const bool fromFormat = !gridFormatString().isEmpty();
    for (int c = 0; c < cols; ++c) {
        if (!fromFormat) {
            fGrid->setTextMatrix(0, c, QString());
        } else if (banded(c)) {
            fGrid->setTextMatrix(1, c, fGrid->textMatrix(0, c));
            fGrid->setTextMatrix(0, c, QString());
        } else {
            fGrid->setTextMatrix(1, c, QString());
        }
    }
    const bool was = blnEnterCellOn;
    blnEnterCellOn = false;
    const int r = fGrid->row();
    const int kc = fGrid->col();
    fGrid->setFillStyle(FlexGrid::FillRepeat);
    for (const auto& band : m_config.headerBands) {
        const int first = qMax(0, band.firstColumn);
        const int last = qMin(cols - 1, band.lastColumn);
        for (int c = first; c <= last; ++c)
            fGrid->setTextMatrix(0, c, band.caption);
    }
    // Both heading rows, every cell of them, centred on the button face.
    if (cols > 0) {
        fGrid->setRow(0);
        fGrid->setCol(0);
        fGrid->setRowSel(1);
        fGrid->setColSel(cols - 1);
        fGrid->setCellAlignment(FlexGrid::AlignCenterCenter);
        fGrid->setCellBackColor(kButtonFace);
    }
    fGrid->setRow(qMin(r, fGrid->rows() - 1));
    fGrid->setCol(qMin(kc, cols - 1));
    blnEnterCellOn = was;
    // Equal captions side by side show as one merged cell; data rows merge only where asked.
    if (fGrid->mergeCells() == FlexGrid::MergeNever)
        fGrid->setMergeCells(FlexGrid::MergeRestrictRows);
    fGrid->setMergeRow(0, true);
}

void ReportView::applyColumnTints()
{
    for (const auto& tint : m_config.columnTints)
        setCellLook(fGrid->fixedRows(), fGrid->rows() - 1, tint.firstColumn, tint.lastColumn,
            ReportViewConfig::RowLook { tint.back, 0, false });
}

void ReportView::FillFilterList() { m_filter->fillLists(); }

DrillTarget ReportView::drillTargetFor(int row) const
{
    const DrillDown& drill = m_config.drillDown;
    if (row < 0 || row >= fGrid->rows())
        return {};
    if (!drill.byColumn.isEmpty())
        return drill.byColumn.value(fGrid->col());
    QString choice;
    if (drill.kindColumn >= 0 && drill.kindColumn < fGrid->cols() && drill.exactKind) {
        const QString kind = fGrid->textMatrix(row, drill.kindColumn);
        return drill.choices.contains(kind) ? drill.choices.value(kind) : drill.fixed;
    }
    if (drill.kindColumn >= 0 && drill.kindColumn < fGrid->cols()) {
        choice = fGrid->textMatrix(row, drill.kindColumn).trimmed().toUpper();
    } else if (drill.byKeyLetter && drill.fixed.keyColumn >= 0 && drill.fixed.keyColumn < fGrid->cols()) {
        const QString key = fGrid->textMatrix(row, drill.fixed.keyColumn).trimmed();
        if (!key.isEmpty())
            choice = drill.keyLetterCaseCounts ? key.right(1) : key.right(1).toUpper();
    }
    if (!choice.isEmpty() && drill.choices.contains(choice))
        return drill.choices.value(choice);
    return drill.fixed;
}

void ReportView::presetDrillView(ReportView& target, int row, const DrillTarget& drill)
{
    if (!drill.conditionField.isEmpty()) {
        if (auto* host = dynamic_cast<ConditionFilter*>(target.filter())) {
            // "=" as the hand-over writes it, without the list's blanks: "Where Gher No = 12".
            host->setRows({ { {}, drill.conditionField, QStringLiteral("="),
                fGrid->textMatrix(row, drillKeyColumn(drill)), QStringLiteral("And") } });
            target.setFilter(
                datStartDate ? datStartDate->text() : QString(), datEndDate ? datEndDate->text() : QString());
            return;
        }
    }
    if (drill.dateColumn >= 0 && drill.dateColumn < fGrid->cols()) {
        const QString day = fGrid->textMatrix(row, drill.dateColumn);
        target.setFilter(day, day);
        return;
    }
    const QString name = fGrid->textMatrix(row, drillKeyColumn(drill));
    // A view over the whole year, or without a period of its own, hands the year on.
    if (dynamic_cast<FinancialYearFilter*>(m_filter.get()) || !datStartDate || !datEndDate) {
        const QString f = QStringLiteral("dd-MM-yyyy");
        target.setFilter(datFinYearStart.toString(f), datFinYearEnd.toString(f), name);
        return;
    }
    target.setFilter(datStartDate->text(), datEndDate->text(), name);
}

int ReportView::drillKeyColumn(const DrillTarget& drill) const
{
    QString heading = drill.keyHeading;
    const bool byFormat
        = heading.isEmpty() && m_config.drillDown.keyFollowsMovedColumn && drill.kind == DrillTarget::Kind::EntryForm;
    if (byFormat) {
        // The heading the format string gives the key column finds it wherever a drag has put it.
        heading = m_config.formatString.split(QLatin1Char('|')).value(drill.keyColumn);
        if (heading.startsWith(QLatin1Char('<')) || heading.startsWith(QLatin1Char('>'))
            || heading.startsWith(QLatin1Char('^')))
            heading.remove(0, 1);
    }
    if (heading.isEmpty())
        return drill.keyColumn;
    const int row = headingRow();
    for (int c = 0; c < fGrid->cols(); ++c)
        if (fGrid->textMatrix(row, c).trimmed() == heading.trimmed())
            return c;
    return byFormat ? drill.keyColumn : -1;
}

void ReportView::fGrid_DblClick()
{
    const int r = fGrid->row();
    const DrillDown& rules = m_config.drillDown;
    if (!rules.refusedKey.isEmpty() && r >= fGrid->fixedRows() && (!m_config.totalRows || r < fGrid->rows() - 2)
        && rules.refusedColumn < fGrid->cols() && fGrid->textMatrix(r, rules.refusedColumn) == rules.refusedKey) {
        ui::MsgBox::show(rules.refusedMessage, vbOKOnly | vbInformation, QStringLiteral("Information!"));
        activateWindow();
        return;
    }
    const DrillTarget drill = drillTargetFor(r);
    const int keyColumn = drillKeyColumn(drill);
    if (keyColumn < 0 || keyColumn >= fGrid->cols())
        return;
    if (drill.kind == DrillTarget::Kind::EntryForm) {
        if (r < fGrid->fixedRows())
            return;
        // The separator and total rows carry no key above 0.
        const double key = leadingNumber(fGrid->textMatrix(r, keyColumn));
        if (key <= 0 && !drill.everyKeyGoes)
            return;
        QWidget* form = ui::FormRegistry::open(drill.form);
        showForm(form);
        ui::doEvents();
        if (auto* host = dynamic_cast<KeyFieldHost*>(form))
            host->FindKeyFieldOfMaster(
                QString::number(m_config.secondGen() ? qint64(vb::roundHalfEven(key)) : qint64(std::lround(key))));
    } else if (drill.kind == DrillTarget::Kind::DayForm) {
        // The separator and total rows hold no date.
        const auto day = vb::parseDate(fGrid->textMatrix(r, drill.keyColumn).trimmed());
        if (r < fGrid->fixedRows() || !day)
            return;
        auto* form = dynamic_cast<DayEntryForm*>(ui::FormRegistry::open(drill.form));
        if (!form)
            return;
        showForm(form);
        ui::doEvents();
        form->datDate->setText(day->date().toString(QStringLiteral("dd-MM-yyyy")));
        form->datDate_LostFocus();
    } else if (drill.kind == DrillTarget::Kind::ReportView) {
        std::optional<QDateTime> day;
        if (drill.keyIsDay) {
            // The row's own day, wherever a drag has put its column and whichever rows are left:
            // the separator and total rows hold no date.
            if (r >= fGrid->fixedRows() && r < fGrid->rows())
                day = vb::parseDate(fGrid->textMatrix(r, keyColumn).trimmed());
            if (!day || !day->isValid())
                return;
        } else if (r < fGrid->fixedRows()
            || (m_config.totalRows && !m_config.drillFromTotalRows && r >= fGrid->rows() - 2)) {
            // The separator and total rows lead nowhere unless the view drills from them too; a
            // view without them drills from every row.
            return;
        }
        auto* target = qobject_cast<ReportView*>(ui::FormRegistry::open(drill.form));
        if (!target)
            return;
        showForm(target);
        ui::doEvents();
        if (day) {
            const QString text = day->date().toString(QStringLiteral("dd-MM-yyyy"));
            target->setFilter(text, text);
        } else {
            presetDrillView(*target, r, drill);
        }
        target->cmdOK_Click();
    }
}

// ---------------------------------------------------------------- find and bookmarks

void ReportView::cmdFind_Click()
{
    frameFilter->hide();
    centreFrame(frameFind);
    frameFind->setVisible(!frameFind->isVisible());
    frameFind->raise();
    if (frameFind->isVisible())
        lstFind->setFocus();
}

bool ReportView::ValidateFind()
{
    blnHighlightRow = false;
    return FindRequestAccepted(lstFind, txtFind);
}

namespace {
// A find text that is no valid pattern (an unclosed "[") finds nothing.
void findGuarded(FlexGrid& grid, long from, int col, const QString& text, bool whole)
{
    try {
        gridFunctions().FindInGrid(grid, from, col, text, whole, true);
    } catch (const vb::Error&) {
        ui::MsgBox::show(text + QStringLiteral(" not found"), vbOKOnly);
    }
}
}

void ReportView::cmdFindFirst_Click()
{
    if (!ValidateFind())
        return;
    cmdClearBookmarks_Click();
    {
        const auto searching = qScopeGuard([this] { m_findColumn = -1; });
        m_findColumn = lstFind->currentData().toInt();
        findGuarded(*fGrid, 0, m_findColumn, txtFind->text(), chkFindWholeWord->isChecked());
    }
    m_paintedRows.insert(fGrid->row());
    // The grid's enter-cell notice came before the hit was painted; paint the row around it again.
    if (fGrid->colWidth(lstFind->currentData().toInt()) > 0) {
        m_bandRow = -1;
        fGrid_EnterCell();
        fGrid->setCellBackColor(kBookmarkBack);
        fGrid->setCellForeColor(kBookmarkFore);
    }
    gridFunctions().MoveObjOutOfCurCol(*fGrid, *frameFind);
}

void ReportView::cmdFindNext_Click()
{
    if (!ValidateFind())
        return;
    // The search's moves repaint nothing; a view landing the band by the way keeps its landing.
    blnEnterCellOn = m_config.bandLandsByDirection;
    {
        const auto searching = qScopeGuard([this] { m_findColumn = -1; });
        m_findColumn = lstFind->currentData().toInt();
        findGuarded(*fGrid, 1, m_findColumn, txtFind->text(), chkFindWholeWord->isChecked());
    }
    m_paintedRows.insert(fGrid->row());
    gridFunctions().MoveObjOutOfCurCol(*fGrid, *frameFind);
    blnEnterCellOn = true;
}

void ReportView::cmdClearBookmarks_Click()
{
    blnHighlightRow = true;
    m_bandRow = -1; // the band goes with the marks and comes back on the cursor's row
    if (fGrid->rows() == fGrid->fixedRows())
        return;
    // The wipe moves to the first data cell and back; entering a cell paints only where those
    // moves change it: a cell other than the first, or in a view whose band stays on its row
    // another row than the first.
    const bool moved = fGrid->row() != fGrid->fixedRows() || (fGrid->col() != 0 && !m_config.bandStaysOnTheRow);
    const bool wasVisible = !fGrid->isHidden();
    fGrid->setVisible(false);
    const bool textOnly = m_config.bookmarksClearTextOnly;
    {
        // Every data cell takes the grid's own colours, those a view painted straight on the grid
        // too (a balance row's grey); fonts stay. The reset then paints the looks the view keeps.
        const CursorKept kept(*fGrid, blnEnterCellOn);
        fGrid->setRow(fGrid->fixedRows());
        fGrid->setCol(0);
        fGrid->setRowSel(fGrid->rows() - 1);
        fGrid->setColSel(fGrid->cols() - 1);
        if (!textOnly)
            fGrid->setCellBackColor(fGrid->backColor());
        fGrid->setCellForeColor(fGrid->foreColor());
    }
    if (textOnly) {
        for (auto it = m_rowLooks.cbegin(); it != m_rowLooks.cend(); ++it)
            m_paintedRows.insert(it.key());
        for (auto it = m_cellLooks.cbegin(); it != m_cellLooks.cend(); ++it)
            m_paintedRows.insert(it.key());
    } else {
        for (int row = fGrid->fixedRows(); row < fGrid->rows(); ++row)
            m_paintedRows.insert(row);
    }
    ResetCellColours();
    // The cursor's row wears the band again, as entering its cell paints it; unmoved, the row
    // stays bare and counts as the band's (a move along it paints nothing where the band stays).
    if (moved)
        fGrid_EnterCell();
    else
        m_bandRow = fGrid->row();
    fGrid->setVisible(wasVisible);
}

void ReportView::fGrid_LeaveCell()
{
    if (blnEnterCellOn)
        lngLeftRow = fGrid->row();
}

void ReportView::fGrid_EnterCell(bool moved)
{
    if (!blnEnterCellOn || !m_config.currentRowBand || !inBlockColumns())
        return;
    // A heading row is never banded: the colour reset passes over the heading rows.
    if (fGrid->row() < fGrid->fixedRows())
        return;
    // Landing by the way the cursor came needs a way: a move from another row. A find lands
    // only on a hit in this column: one in another column keeps the row it found.
    const bool landing = m_config.bandLandsByDirection && (m_findColumn < 0 || m_findColumn == fGrid->col());
    if (landing && (!moved || fGrid->row() == lngLeftRow))
        return;
    if (m_config.bandStaysOnTheRow && fGrid->row() == m_bandRow)
        return;
    m_bandRow = fGrid->row();
    blnEnterCellOn = false;
    try {
        fGrid->setRedraw(false);
        const int c = fGrid->col();
        fGrid->setFillStyle(FlexGrid::FillRepeat);
        int r = fGrid->row();
        int first = r, last = r;
        quint32 colour = kRowHighlight;
        if (landing && currentBand(r, first, last, colour)) {
            const bool down = r > lngLeftRow;
            // Read in the first column, as the band is painted from there.
            const auto banded = [&](int row) {
                fGrid->setRow(row);
                fGrid->setCol(0);
                const bool on = fGrid->cellBackColor() == colour;
                fGrid->setCol(c);
                return on;
            };
            // The block banded before is passed over, to the block beyond it.
            while (banded(r) && (down ? r < fGrid->rows() - 1 : r > fGrid->fixedRows()))
                r += down ? 1 : -1;
            currentBand(r, first, last, colour);
            r = down ? last : first;
            fGrid->setRow(r);
            m_bandRow = r;
        }
        if (blnHighlightRow && currentBand(r, first, last, colour)) {
            ResetCellColours();
            for (int row = first; row <= last; ++row) {
                fGrid->setRow(row);
                fGrid->setCol(0);
                fGrid->setColSel(fGrid->cols() - 1);
                if (m_config.rowMarkFore != 0) {
                    fGrid->setCellForeColor(m_config.rowMarkFore);
                } else {
                    fGrid->setCellForeColor(0x000000);
                    fGrid->setCellBackColor(colour);
                }
                m_paintedRows.insert(row);
            }
        }
        fGrid->setRow(r);
        fGrid->setCol(c);
        if (landing)
            fGrid->scrollCellIntoView(r, c);
        fGrid->setRedraw(true);
    } catch (...) {
        fGrid->setRedraw(true);
    }
    blnEnterCellOn = true;
}

void ReportView::fGrid_KeyPress(int& keyAscii)
{
    if (keyAscii == 'N' || keyAscii == 'n') {
        if (txtFind->text().isEmpty() || lstFind->currentIndex() < 0)
            cmdFind_Click();
        else
            cmdFindNext_Click();
    } else if (keyAscii == 13) {
        fGrid_DblClick();
    }
}

// ---------------------------------------------------------------- range totals

void ReportView::fGrid_MouseDown(int button, int shift)
{
    // While every row is shown a right click marks or unmarks the row under the mouse.
    if (cmdShowSelected && button == 2 && fGrid->mouseRow() >= fGrid->fixedRows()
        && cmdShowSelected->text() == QLatin1String("&Highlighted"))
        toggleRowMark(fGrid->mouseRow());
    // The range starts at the row clicked, with Shift held too (the grid then only stretches its
    // selection to that row and keeps its current row).
    if (!blnCtrlDown)
        lngRangeStartRow
            = (shift & vbShiftMask) && fGrid->mouseRow() >= fGrid->fixedRows() ? fGrid->mouseRow() : fGrid->row();
    fGrid->setTag(QString());
    if (fGrid->mouseRow() != 0 || !m_config.columnsMove)
        return;
    fGrid->setTag(QStringLiteral(" %1").arg(fGrid->mouseCol()));
    // A heading dragged onto another column moves its column there (fGrid_DragDrop).
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        fGrid->drag(1);
}

void ReportView::fGrid_MouseUp()
{
    if (blnCtrlDown)
        ShowRangeTotals();
}

void ReportView::ShowRangeTotals()
{
    // A view without totals boxes has no totals frame to show.
    if (m_config.rangeTotals.isEmpty()) {
        blnCtrlDown = false;
        return;
    }
    lngRangeEndRow = fGrid->row();
    // A reload or "Highlighted" may have taken the start row away: the click starts a new range.
    if (lngRangeStartRow < 0 || lngRangeStartRow >= fGrid->rows()) {
        lngRangeStartRow = lngRangeEndRow;
        blnCtrlDown = false;
        return;
    }
    const int step = lngRangeEndRow < lngRangeStartRow ? -1 : 1;
    QList<double> sums(m_config.rangeTotals.size(), 0.0);
    const int cols = fGrid->cols();
    auto cell = [&](int r, int c) { return c >= 0 && c < cols ? leadingNumber(fGrid->textArray(r * cols + c)) : 0.0; };
    for (int r = lngRangeStartRow;; r += step) {
        const bool billStarts = beginsBill(r);
        for (int k = 0; k < m_config.rangeTotals.size(); ++k) {
            const auto& box = m_config.rangeTotals.at(k);
            if (box.difference || (box.oncePerBill && !billStarts))
                continue;
            if (box.clickedColumn) {
                sums[k] += cell(r, fGrid->col());
                continue;
            }
            sums[k] += cell(r, box.column);
            for (int c : box.plusColumns)
                sums[k] += cell(r, c);
            for (int c : box.minusColumns)
                sums[k] -= cell(r, c);
        }
        if (r == lngRangeEndRow)
            break;
    }
    blnCtrlDown = false;
    for (int k = 0; k < totalBoxes.size(); ++k) {
        const auto& box = m_config.rangeTotals.at(k);
        if (box.clickedColumn) {
            const int c = fGrid->col();
            QString caption = QStringLiteral("Total");
            for (int r = 0; r < fGrid->fixedRows(); ++r)
                caption += QLatin1Char(' ') + fGrid->textMatrix(r, c).trimmed();
            if (auto* label = frameTotals->findChild<QLabel*>(QStringLiteral("lblTotCaps(%1)").arg(k + 1)))
                label->setText(caption);
        }
        if (box.column < 0 && box.plusColumns.isEmpty() && box.minusColumns.isEmpty() && !box.difference
            && !box.clickedColumn)
            totalBoxes.at(k)->clear(); // no column of the grid stands behind this box
        else if (m_config.rangeTotals.at(k).difference && k >= 2)
            totalBoxes.at(k)->setText(vb::format(sums.at(0) - sums.at(1), QStringLiteral("###0.00")));
        else
            totalBoxes.at(k)->setText(vb::format(sums.at(k),
                m_config.rangeTotals.at(k).format.isEmpty() ? QStringLiteral("###,0.00")
                                                            : m_config.rangeTotals.at(k).format));
    }
    frameTotals->raise();
    frameTotals->show();
}

void ReportView::lblOK_Click()
{
    frameTotals->hide();
    for (QLineEdit* box : totalBoxes)
        box->clear();
    blnCtrlDown = false;
    setLabelColours(lblOK, 0xE0E0E0, 0);
}

void ReportView::fGrid_MouseMove()
{
    if (!m_config.gridHintAlternates || m_hintCounter < 15)
        sBar->setText(QStringLiteral("Press N to Find Next When Find Box is not in focus."));
    else if (m_hintCounter < 30)
        sBar->setText(QStringLiteral("To calculate Totals click on the top of start row, hold down Cntr key and click "
                                     "on the bottom of end row"));
    else
        m_hintCounter = 0;
    ++m_hintCounter;
}

void ReportView::fGrid_DragDrop()
{
    const QString tag = fGrid->tag().toString();
    if (tag.isEmpty() || !m_config.columnsMove)
        return;
    const int from = int(leadingNumber(tag));
    const int to = fGrid->mouseCol();
    if (from < 0 || from >= fGrid->cols() || to < 0 || to >= fGrid->cols())
        return;
    fGrid->setRedraw(false);
    fGrid->setColPosition(from, to);
    fGrid->setRedraw(true);
}

// ---------------------------------------------------------------- column chooser

void ReportView::cmdColumns_Click()
{
    frameCols->show();
    frameCols->raise();
    lstCols->setFocus();
}

void ReportView::ApplyColumnSetting()
{
    if (strColSetting.isEmpty() || lstCols->count() == 0)
        return;
    const bool variantB = m_config.columnChooser == ReportViewConfig::ColumnChooser::VariantB;
    const QStringList parts = strColSetting.split(QLatin1Char(','));
    for (int k = 0; k < parts.size() && k < lstCols->count(); ++k) {
        const double width = settingWidth(parts.at(k));
        QListWidgetItem* item = lstCols->item(k);
        item->setCheckState(width == 0 ? Qt::Unchecked : Qt::Checked);
        if (variantB && width != 0)
            item->setData(Qt::UserRole, int(std::lround(width)));
    }
    // Entries the setting does not reach stay unticked, and the OK that follows hides their
    // columns (a column the data adds since the setting was kept among them: ticked in the
    // chooser it shows again).
}

void ReportView::cmdColOK_Click() { applyColumnChoice(QApplication::focusWidget() == cmdColOK); }

void ReportView::applyColumnChoice(bool byUser)
{
    // The setting is rebuilt from the ticks; with nothing ticked it stays empty, so the next
    // format lays the columns out as for a view without a setting.
    const QStringList before = strColSetting.split(QLatin1Char(','), Qt::SkipEmptyParts);
    strColSetting.clear();
    bool anyTicked = false;
    for (int i = 0; i < lstCols->count(); ++i)
        anyTicked = anyTicked || lstCols->item(i)->checkState() == Qt::Checked;
    if (!anyTicked)
        return;
    const bool variantB = m_config.columnChooser == ReportViewConfig::ColumnChooser::VariantB;
    QStringList parts;
    for (int i = 0; i < lstCols->count() && i < fGrid->cols(); ++i) {
        QListWidgetItem* item = lstCols->item(i);
        const bool ticked = item->checkState() == Qt::Checked;
        if (variantB && ticked && item->data(Qt::UserRole).toInt() == 0)
            item->setData(Qt::UserRole, 1500);
        fGrid->setColWidth(i, ticked ? item->data(Qt::UserRole).toInt() : 0);
        parts << QStringLiteral("%1-%2").arg(i).arg(fGrid->colWidth(i));
    }
    // Columns kept out of the chooser's reach keep the widths they stand at. The format's own OK
    // keeps the widths of columns a load has yet to bring (a view's columns of its data) for that
    // load; the clerk's OK keeps one piece a column of the grid, and pieces beyond go.
    for (int i = int(parts.size()); i < fGrid->cols(); ++i)
        parts << QStringLiteral("%1-%2").arg(i).arg(fGrid->colWidth(i));
    for (int i = int(parts.size()); !byUser && i < before.size(); ++i)
        parts << before.at(i);
    strColSetting = parts.join(QLatin1Char(','));
    for (int c : m_config.hiddenByChooser)
        if (c < fGrid->cols())
            fGrid->setColWidth(c, 0);
    // The widths the setting now gives stand as given, the user's own OK among them: only a
    // figure they would cut widens its column.
    if (variantB)
        for (int i = 0; i < lstCols->count() && i < fGrid->cols(); ++i)
            fGrid->setColWidthGiven(i, true);
    if (byUser) {
        const bool store = (variantB && !m_config.chooserAsksToKeep)
            || ui::MsgBox::show(
                   QStringLiteral("Do you want to make new setting Permanent?"), vbYesNo, QStringLiteral("Confirm!"))
                == vbYes;
        if (store) {
            SaveOption(settingKey(QStringLiteral("ColSet_")), strColSetting);
            if (m_config.chooserKeepsCaption)
                SaveOption(settingKey(QStringLiteral("RptCap_")), txtReportCaption->text());
        }
    }
    frameCols->hide();
}

void ReportView::cmdColCancle_Click()
{
    ApplyColumnSetting();
    frameCols->hide();
}

// ---------------------------------------------------------------- printing

namespace {
// The number an answer begins with, of a sign, digits and one point alone (blanks, tabs and line
// feeds passed over wherever they stand): "1e1" reads 1, "&H2" 0.
double signDigitsPoint(const QString& text)
{
    QString number;
    bool point = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\n'))
            continue;
        if ((ch == QLatin1Char('+') || ch == QLatin1Char('-')) && number.isEmpty())
            number += ch;
        else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            number += ch;
        else if (ch == QLatin1Char('.') && !point) {
            point = true;
            number += ch;
        } else
            break;
    }
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok ? value : 0;
}
}

void ReportView::ChoosePrintMode(bool Preview)
{
    for (;;) {
        const QString stored = GetOption(QStringLiteral("PRINTER_SETTING"), true);
        const QString answer
            = ui::InputBox::ask(rptCommon::PrintModePrompt(), QStringLiteral("Print Settings"), stored);
        const double number
            = vb::roundHalfEven(m_config.print.choiceSignDigitsPoint ? signDigitsPoint(answer) : vb::val(answer));
        if (number == 0)
            return;
        // A choice outside the 16-bit range is refused like any invalid one.
        const bool inRange = number >= -32768 && number <= 32767;
        const int choice = inRange ? int(number) : -1;
        if (inRange)
            SaveOption(QStringLiteral("PRINTER_SETTING"), QString::number(choice), true);
        if (choice < 0) {
            ui::MsgBox::show(QStringLiteral("Invalid Choice"), vbOKOnly, QStringLiteral("Error!"));
            continue;
        }
        SummaryRowsForPrint summaries(fGrid, fgSummary);
        if (choice == 1) {
            // The page print shows the grid from its first column: the view scrolls back to it.
            if (fGrid->cols() > 0)
                fGrid->setLeftCol(0);
            PrintGridToCommonReport(Preview);
        } else
            printAsText(Preview, choice == 2 ? 0 : 1);
        return;
    }
}

ReportView::SummaryRowsForPrint::SummaryRowsForPrint(FlexGrid* grid, FlexGrid* summary)
    : m_grid(grid)
{
    if (!summary || summary->rows() == 0)
        return;
    m_first = grid->rows();
    grid->setRedraw(false);
    grid->addItem(QString());
    const int cols = std::min(grid->cols(), summary->cols());
    for (int r = 0; r < summary->rows(); ++r) {
        grid->addItem(QString());
        const int row = grid->rows() - 1;
        // A row merged across prints its text once.
        const int shown = summary->mergeRow(r) ? 1 : cols;
        for (int c = 0; c < shown; ++c)
            grid->setTextMatrix(row, c, summary->textMatrix(r, c));
    }
    grid->setRedraw(true);
}

ReportView::SummaryRowsForPrint::~SummaryRowsForPrint()
{
    if (m_first < 0)
        return;
    m_grid->setRedraw(false);
    while (m_grid->rows() > m_first)
        m_grid->removeItem(m_grid->rows() - 1);
    m_grid->setRedraw(true);
}

bool ReportView::addressNamesDistrict() const
{
    return m_config.print.addressNamesDistrict || (m_config.secondGen() && !m_config.print.plainAddressLine);
}

void ReportView::PrintGridToCommonReport(bool Preview)
{
    CommonReportPrint job;
    job.title = strReportTitle;
    job.landscape = chkOrientation->isChecked();
    job.preview = Preview;
    job.portraitWidth = m_config.print.portraitWidth;
    job.landscapeWidth = m_config.print.landscapeWidth;
    job.footerRuleToWidth = m_config.print.footerRuleToWidth;
    if (addressNamesDistrict()) {
        // The address line names the district: "<address>, Distt. <district>".
        CompanyHeading company = CurrentCompanyHeading();
        company.strDistrict = QStringLiteral("Distt. ") + company.strDistrict.trimmed();
        job.company = company;
    }
    job.cellText = [this](int row, int col, const QString& text) { return textPrintCell(row, col, text); };
    job.headingJoint = m_config.print.headingJoint;
    job.upperHeadingOnly = m_config.print.pageUpperHeadingOnly;
    rptCommon::PrintGridToCommonReport(*fGrid, job, this);
}

void ReportView::WriteTextPageHead(clsZarelsReporting& rpt, const CompanyHeading& company)
{
    rpt.WriteLine(company.nameLine(), false, 2);
    rpt.WriteLine(company.addressLine(), false, 2);
    rpt.NewLine();
    rpt.NewLine();
    writeTextTitle(rpt);
    rpt.DrawLine(QStringLiteral("-"));
    WriteReportHeaderLine(rpt);
}

void ReportView::writeTextTitle(clsZarelsReporting& rpt)
{
    if (m_config.print.textTitleCentred)
        rpt.WriteLine(strReportTitle, false, 2); // cut at the printable width, never wrapped
    else
        rpt.WriteParagraph(strReportTitle, 0, 0);
}

int ReportView::textColumnMinWidth() const
{
    return m_config.secondGen() || m_config.print.secondGenerationText ? m_config.print.textColumnMinWidth : 30;
}

void ReportView::WriteReportHeaderLine(clsZarelsReporting& rpt)
{
    using Headings = ReportViewConfig::PrintPolicy::TextHeadings;
    const Headings headings = fGrid->fixedRows() < 2 ? Headings::BandsOverHeadings : m_config.print.textHeadings;
    // One heading line: each printed column's text centred in its text column, "|" after it.
    const auto writeLine = [&](const std::function<QString(int)>& textOf) {
        qint16 c = 1;
        for (int col = fGrid->fixedCols(); col < fGrid->cols(); ++col) {
            if (fGrid->colWidth(col) <= textColumnMinWidth())
                continue;
            rpt.WriteColumns(c, textOf(col), 2, false);
            ++c;
            if (c <= rpt.Columns() - 1) {
                rpt.WriteColumns(c, QStringLiteral("|"), 2, false);
                ++c;
            }
        }
        rpt.NewLine();
    };
    if (headings == Headings::BandsOverHeadings) {
        writeBandLine(rpt);
        writeLine([this](int col) { return fGrid->textMatrix(headingRow(), col); });
    } else {
        writeLine([this](int col) { return rptCommon::HeadingRows(*fGrid, col).first; });
        if (headings == Headings::BothRows)
            writeLine([this](int col) { return rptCommon::HeadingRows(*fGrid, col).second; });
    }
    rpt.DrawLine(QStringLiteral("-"));
}

void ReportView::writeBandLine(clsZarelsReporting& rpt)
{
    if (fGrid->fixedRows() < 2)
        return;
    // Each run of equal band captions is centred over its columns and the separators between them.
    QString line;
    QString caption;
    int spanWidth = 0;
    bool any = false;
    const auto flush = [&] {
        if (spanWidth <= 0)
            return;
        const QString text = caption.left(spanWidth);
        const int before = (spanWidth - int(text.size())) / 2;
        line += QString(before, QLatin1Char(' ')) + text
            + QString(spanWidth - before - int(text.size()), QLatin1Char(' '));
        any = any || !text.isEmpty();
        spanWidth = 0;
    };
    qint16 slot = 1;
    bool firstColumn = true;
    for (int col = fGrid->fixedCols(); col < fGrid->cols(); ++col) {
        if (fGrid->colWidth(col) <= textColumnMinWidth())
            continue;
        const QString band = fGrid->textMatrix(0, col);
        const int separator = slot > 1 ? rpt.ColWidth(qint16(slot - 1)) : 0;
        if (!firstColumn && (band.isEmpty() || band != caption)) {
            flush();
            line += QString(separator, QLatin1Char(' '));
        } else if (!firstColumn) {
            spanWidth += separator;
        }
        caption = band;
        spanWidth += rpt.ColWidth(slot);
        firstColumn = false;
        slot = qint16(slot + 2);
    }
    flush();
    if (!any)
        return;
    // Written slot by slot as the heading line is, so the captions keep their columns at any width.
    int at = 0;
    for (qint16 k = 1; k <= rpt.Columns() && k < slot; ++k) {
        const int width = rpt.ColWidth(k);
        rpt.WriteColumns(k, line.mid(at, width), 0, false);
        at += width;
    }
    rpt.NewLine();
}

void ReportView::breakTextPageWhenFull(clsZarelsReporting& rpt, int& page)
{
    if (rpt.LineCounter < rpt.PageLength - rpt.BottomMargin() - 2)
        return;
    rpt.DrawLine(QStringLiteral("-"));
    rpt.WriteLine(QStringLiteral("Page ") + QString::number(page), false, 0);
    ++page;
    rpt.EjectPage(true);
    writeTextTitle(rpt);
    rpt.NewLine();
    rpt.DrawLine(QStringLiteral("-"));
    WriteReportHeaderLine(rpt);
}

// A date cut to its share reads as another date ("15/12/20" for 2026): a column of dates is never
// narrower than its longest date.
QList<int> ReportView::datesKeptWhole(const QList<int>& printable, QList<int> widths) const
{
    for (int k = 0; k < printable.size() && k < widths.size(); ++k)
        widths[k] = qMax(widths.at(k), longestDate(printable.at(k)));
    return widths;
}

int ReportView::longestDate(int col) const
{
    static const QRegularExpression date(QStringLiteral("^\\d{1,2}[-/.]\\d{1,2}[-/.]\\d{2,4}$"));
    int longest = 0;
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
        const QString cell = fGrid->textMatrix(r, col).trimmed();
        if (date.match(cell).hasMatch())
            longest = qMax(longest, int(cell.size()));
    }
    return longest;
}

void ReportView::PrintPreviewToDos(bool Preview, int Output)
{
    if (m_config.secondGen() || m_config.print.secondGenerationText) {
        printSecondGenerationText(Preview, Output);
        return;
    }
    clsZarelsReporting rpt;
    SetUpTextPage(rpt, TextPageMargins::SetOrUsual);
    if (chkOrientation->isChecked()) {
        rpt.setReportWidth(int(std::floor(rpt.ReportWidth() * 1.55)));
        rpt.PageLength = int(std::floor(rpt.PageLength / 1.55));
    }
    int page = 1;

    const QList<int> printable = PrintableColumns(*fGrid);
    SetTextColumns(rpt, datesKeptWhole(printable, TextColumnShares(*fGrid, printable, rpt)));
    // The page grows to its columns; unless the view spans them all, the last may run past it.
    const int grownTo = m_config.print.textPageSpansLastColumn ? rpt.Columns() : rpt.Columns() - 1;
    int sum = 0;
    for (qint16 k = 1; k <= grownTo; ++k)
        sum += rpt.ColWidth(k);
    if (sum > intPrnPaperWidth)
        rpt.setReportWidth(sum + 3);

    WriteTextPageHead(rpt, CurrentCompanyHeading());

    writeTextRows(rpt, printable, page);
    rpt.ShowReport(Preview ? 1 : 2, Output, QString());
}

bool ReportView::clearGridForLoad(int cols, int rows)
{
    const bool wasShown = !fGrid->isHidden();
    fGrid->setVisible(false);
    fGrid->setRedraw(false);
    fGrid->clear();
    fGrid->setFixedCols(0);
    fGrid->setCols(cols);
    fGrid->setRows(rows);
    fGrid->setFixedRows(1);
    return wasShown;
}

void ReportView::formatGridOfColumns(int cols)
{
    if (fGrid->cols() != cols) {
        fGrid->setCols(cols);
        fGrid->setRows(1);
    }
    ReportView::FormatReportGrid();
}

void ReportView::showLoadedGrid(bool wasShown)
{
    if (chkAutoRefresh->isChecked() && lngKeptRow > 0 && lngKeptRow < fGrid->rows())
        fGrid->setRow(lngKeptRow);
    fGrid->setVisible(wasShown);
    FormatReportGrid();
    fGrid->setVisible(true);
    fGrid->setFocus();
}

void ReportView::writeTextRows(clsZarelsReporting& rpt, const QList<int>& printable, int& page)
{
    ui::MousePointer::Busy busy;
    const int cols = fGrid->cols();
    const auto cellText = [&](int r, int col) { return textPrintCell(r, col, fGrid->textArray(r * cols + col)); };
    const auto number = [&](const QString& cell) {
        return vb::isNumeric(cell) ? vb::format(vb::val(cell), m_config.textNumberFormat) : cell;
    };
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
        WriteGridTextRow(rpt, *fGrid, r, printable, cellText, number);
        breakTextPageWhenFull(rpt, page);
    }
    rpt.DrawLine(QStringLiteral("-"));
    if (!m_config.textPageEndsOpen)
        rpt.EjectPage(true);
}

// ---------------------------------------------------------------- highlighted rows

bool ReportView::rowMarked(int row) const
{
    if (row < fGrid->fixedRows() || row >= fGrid->rows())
        return false;
    const int r = fGrid->row();
    const int c = fGrid->col();
    auto* grid = const_cast<FlexGrid*>(fGrid);
    const bool was = blnEnterCellOn;
    const_cast<ReportView*>(this)->blnEnterCellOn = false;
    // A row counts as marked by its cell in the current column.
    grid->setRow(row);
    grid->setCol(c);
    const bool bold = grid->cellFontBold();
    grid->setRow(r);
    grid->setCol(c);
    const_cast<ReportView*>(this)->blnEnterCellOn = was;
    return bold;
}

void ReportView::toggleRowMark(int row)
{
    if (row < fGrid->fixedRows() || row >= fGrid->rows())
        return;
    fGrid->setFillStyle(FlexGrid::FillRepeat);
    fGrid->setRedraw(false);
    const int c = fGrid->col();
    // The move to the pressed row is entered as any other, so the band follows it; only the
    // font toggling below goes unseen by the cell-entry handling.
    fGrid->setRow(row);
    fGrid->setRedraw(false);
    const bool was = blnEnterCellOn;
    blnEnterCellOn = false;
    fGrid->setFillStyle(FlexGrid::FillRepeat);
    fGrid->setCol(0);
    const bool bold = !fGrid->cellFontBold();
    const bool italic = !fGrid->cellFontItalic();
    fGrid->setColSel(fGrid->cols() - 1);
    fGrid->setCellFontBold(bold);
    fGrid->setCellFontItalic(italic);
    fGrid->setCellTextStyle(bold ? 1 : 0);
    fGrid->setCol(c);
    fGrid->setRedraw(true);
    blnEnterCellOn = was;
}

void ReportView::cmdShowSelected_Click()
{
    if (!cmdShowSelected)
        return;
    if (cmdShowSelected->text() != QLatin1String("&Highlighted")) {
        cmdShowSelected->setText(QStringLiteral("&Highlighted"));
        runGuarded([this] { FillReportGrid(); });
        return;
    }
    // Every unmarked row goes, whether or not any is marked; the grid refuses to lose its last
    // data row, and that refusal ends the sweep.
    const int first = fGrid->fixedRows();
    cmdShowSelected->setText(QStringLiteral("All (&H)"));
    const bool was = blnEnterCellOn;
    blnEnterCellOn = false;
    fGrid->setRedraw(false);
    try {
        for (int r = fGrid->rows() - 1; r >= first; --r)
            if (!rowMarked(r))
                fGrid->removeItem(r);
    } catch (...) {
    }
    m_paintedRows.clear();
    fGrid->setRedraw(true);
    blnEnterCellOn = was;
}

// ---------------------------------------------------------------- second-generation text page

void ReportView::printSecondGenerationText(bool Preview, int Output)
{
    const ReportViewConfig::PrintPolicy& policy = m_config.print;
    clsZarelsReporting rpt;
    SetUpTextPage(rpt, policy.textWithoutMargins ? TextPageMargins::None : TextPageMargins::SidesSetOrUsual);
    if (policy.textLandscape && chkOrientation->isChecked()) {
        // Landscape is a fixed wide, short page whatever the page setup says.
        rpt.setReportWidth(120);
        rpt.PageLength = 35;
    }
    int page = 1;

    const QList<int> printable = PrintableColumns(*fGrid, policy.textColumnMinWidth);
    const double base = policy.textSharesOfGridWidth ? ui::twips::fromPixels(fGrid->width()) : 0;
    SetTextColumns(rpt, datesKeptWhole(printable, TextColumnShares(*fGrid, printable, rpt, base)));

    const CompanyHeading company = CurrentCompanyHeading();
    rpt.WriteLine(company.strCompName.trimmed(), false, 2);
    // This text page names the district unless the view keeps its address line plain.
    rpt.WriteLine(!m_config.print.plainAddressLine
            ? company.strAddress.trimmed() + QStringLiteral(", Distt. ") + company.strDistrict.trimmed()
            : company.addressLine(),
        false, 2);
    rpt.NewLine();
    rpt.NewLine();
    writeTextTitle(rpt);
    rpt.DrawLine(QStringLiteral("-"));
    WriteReportHeaderLine(rpt);
    writeTextRows(rpt, printable, page);
    rpt.ShowReport(Preview ? 1 : 2, Output, QString());
}
