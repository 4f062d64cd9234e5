/*
 * Lists the rows of a caller's SQL query in a grid window, where they can be searched, printed, or
 * handed back to a form by double click. Callers set ReportTitle and SQLQuery before Show();
 * Form_Activate() then loads the grid when the transaction number has moved since the last load.
 * Loading fills the grid, turns field names into captions and applies the column widths kept under
 * the title. The column chooser, the resize code and the unload code share that setting string, in
 * the form "0-600,1-0,2-1095", where width 0 hides a column. Two flags steer the colouring: one
 * blocks re-entry while cells are painted, the other turns the current-row highlight off during a
 * search.
 */
#include "core/frmViewLists.h"

#include "core/mdlButtonShaper.h"

#include "core/CompanyHeading.h"
#include "core/KeyFieldHost.h"
#include "core/clsADO.h"
#include "core/clsGridFunctions.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlDialogFrames.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <algorithm>

namespace {

constexpr int VisibleAbove = 30; // a column this wide or narrower counts as hidden
constexpr quint32 WindowBackColour = 0x80000005;
constexpr quint32 WindowTextColour = 0x80000008;
constexpr quint32 CurrentRowColour = 0xD5F9E2;
constexpr int MaxListedColumns = 256; // the lists count columns in one byte
// One key for every list, unlike the column widths and report captions, whose keys end in the
// report title.
const QString OrientationKey = QStringLiteral("frmViewLists_Orientation");

// Twips geometry on a widget, in pixels.
void place(QWidget* w, int left, int top, int width, int height)
{
    w->setGeometry(
        ui::twips::toPixels(left), ui::twips::toPixels(top), ui::twips::toPixels(width), ui::twips::toPixels(height));
}

// A named control on parent at a twips place; args (a caption) go to its constructor before the parent.
template <class Control, class... Args>
Control* placed(QWidget* parent, const char* name, int left, int top, int width, int height, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(QLatin1String(name));
    place(control, left, top, width, height);
    return control;
}

// Form_Resize adds up its positions in twips while Qt reports sizes in pixels, so widget sizes
// pass through here first.
int twipsOf(int pixels) { return static_cast<int>(ui::twips::fromPixels(pixels)); }

// The width written after "-" in one element of a column setting ("2-1095").
int settingWidth(const QString& element)
{
    // For "2-1095" the dash is at 1 and the text after it gives 1095. An element without a dash is
    // read whole, so "1095" gives 1095 too.
    const int dash = element.indexOf(QLatin1Char('-'));
    return static_cast<int>(vb::val(dash < 0 ? element : element.mid(dash + 1)));
}

// Only a to z count. An accented small letter is taken for a word start and gets a blank before it
// in FieldNameToCaption().
bool isLowerCaseLetter(QChar c) { return c.unicode() >= 'a' && c.unicode() <= 'z'; }

}

// Drops a known type prefix and the suffix, then puts a blank before each character that is
// neither a digit nor a small letter. "strCustomerName" with lengths 3 and 0 becomes "Customer
// Name", and "numRate2" becomes "Rate2" since digits stay attached. The prefix is recognised by
// its first three letters in any case, but PrefixLength decides how much is cut. A name no longer
// than the prefix is kept whole.
QString FieldNameToCaption(const QString& Name, int PrefixLength, int SuffixLength)
{
    static const QStringList prefixes
        = { QStringLiteral("str"), QStringLiteral("txt"), QStringLiteral("num"), QStringLiteral("dat"),
              QStringLiteral("ato"), QStringLiteral("dbl"), QStringLiteral("chk"), QStringLiteral("opt") };
    QString rest = Name;
    if (Name.size() > PrefixLength && prefixes.contains(Name.left(3).toLower()))
        rest = Name.mid(PrefixLength);
    if (rest.size() > SuffixLength)
        rest.chop(SuffixLength);
    QString caption;
    for (int i = 0; i < rest.size(); ++i) {
        const QChar c = rest.at(i);
        // The first character gets no blank, so a caption never starts with one from here.
        if (i > 0 && !c.isDigit() && !isLowerCaseLetter(c))
            caption += QLatin1Char(' ');
        caption += c;
    }
    // An underscore received its own blank above, and so did the capital after it. "Item_Code" is
    // "Item _ Code" here, "Item  Code" once the underscore is gone, and "Item Code" after the next
    // step.
    caption.remove(QLatin1Char('_'));
    caption.replace(QStringLiteral("  "), QStringLiteral(" "));
    caption.replace(QStringLiteral("   "), QStringLiteral(" "));
    return caption;
}

frmViewLists::frmViewLists(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmViewLists"));
    setWindowTitle(QStringLiteral("Master Lists"));
    // Only the controls are made here. Options, sizes and rows wait for Show(), because they
    // depend on the title and query the caller sets after construction.
    buildUi();
}

frmViewLists::~frmViewLists() = default;

void frmViewLists::buildUi()
{
    fGrid = new FlexGrid(this);
    fGrid->setObjectName(QStringLiteral("fGrid"));
    fGrid->setCols(2);
    fGrid->setRows(2);
    fGrid->setFixedRows(1);
    // No fixed columns: column 0, which receives the row numbers, can be selected, coloured and
    // moved like the others.
    fGrid->setFixedCols(0);
    fGrid->setFont(QFont(QStringLiteral("Segoe UI")));

    // The member is taken by reference, so the class field itself is set and can be used by the
    // loop and the connections below.
    auto button = [this](QPushButton*& member, const char* name, const QString& caption, const QString& tip = {}) {
        member = new QPushButton(caption, this);
        member->setObjectName(QLatin1String(name));
        member->setToolTip(tip);
    };
    button(cmdFind, "cmdFind", QStringLiteral("&Find..."), QStringLiteral("Cntrl + F"));
    button(cmdClearBookmarks, "cmdClearBookmarks", QStringLiteral("Clear &Bookmarks"));
    button(cmdColumns, "cmdColumns", QStringLiteral("&Columns..."));
    button(cmdAutoFit, "cmdAutoFit", QStringLiteral("&Auto Fit"), QStringLiteral("Auto Adjusts Width of Columns"));
    button(cmdPrint, "cmdPrint", QStringLiteral("&Print"), QStringLiteral("Cntrl  + P"));
    button(cmdPreview, "cmdPreview", QStringLiteral("Pr&eview"), QStringLiteral("Cntrl + F2"));
    button(cmdReturn, "cmdReturn", QStringLiteral("&Return"));
    // The left position 0 is provisional: Form_Resize() sets the buttons side by side and leaves
    // their tops alone.
    for (QPushButton* b : { cmdFind, cmdClearBookmarks, cmdColumns, cmdAutoFit, cmdPrint, cmdPreview, cmdReturn })
        place(b, 0, 0, 1440, 450); // along the top: the grid starts 10 twips under their height

    chkOrientation = new QCheckBox(QStringLiteral("Landscape Printing"), this);
    chkOrientation->setObjectName(QStringLiteral("chkOrientation"));
    chkAutoRefresh = new QCheckBox(QStringLiteral("Auto Refresh"), this);
    chkAutoRefresh->setObjectName(QStringLiteral("chkAutoRefresh"));
    chkAutoRefresh->setChecked(true);
    chkOrientation->adjustSize();
    chkAutoRefresh->adjustSize();

    sBar = new QStatusBar(this);
    sBar->setObjectName(QStringLiteral("sBar"));
    sBar->setSizeGripEnabled(false);

    // The floating find dialog: a dressed label panel with the find controls on it.
    frameFind = new QFrame(this);
    frameFind->setObjectName(QStringLiteral("frameFind"));
    auto* face = new QLabel(frameFind);
    face->setObjectName(QStringLiteral("lblDialogFind"));
    setTwipsGeometry(face, QRect(32, 32, 4500, 2250));
    lblDialogFind << face;
    const QStringList label1Captions = { QStringLiteral("Find in Column"), QStringLiteral("Find Text") };
    for (int i = 0; i < label1Captions.size(); ++i) {
        auto* l = new QLabel(label1Captions[i], frameFind);
        l->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        // The labels land at tops 450 and 900, each 30 twips below the top of the field beside it
        // (420 and 870).
        place(l, 120, 450 + i * 450, 1450, 300);
        Label1 << l;
    }
    lstFind = placed<QComboBox>(frameFind, "lstFind", 1600, 420, 2750, 330);
    txtFind = placed<QLineEdit>(frameFind, "txtFind", 1600, 870, 2750, 330);
    chkFindWholeWord
        = placed<QCheckBox>(frameFind, "chkFindWholeWord", 1600, 1300, 2750, 300, QStringLiteral("Find &Whole Word"));
    cmdFindFirst = placed<QPushButton>(frameFind, "cmdFindFirst", 150, 1750, 1350, 400, QStringLiteral("F&ind First"));
    cmdFindNext = placed<QPushButton>(frameFind, "cmdFindNext", 1600, 1750, 1350, 400, QStringLiteral("Find &Next"));
    cmdCancelFind = placed<QPushButton>(frameFind, "cmdCancelFind", 3050, 1750, 1350, 400, QStringLiteral("&Cancel"));
    frameFind->hide();

    // The column chooser.
    frameCols = new QFrame(this);
    frameCols->setObjectName(QStringLiteral("frameCols"));
    frameCols->setFrameShape(QFrame::Panel);
    frameCols->setFrameShadow(QFrame::Raised);
    frameCols->setAutoFillBackground(true);
    lstCols = placed<QListWidget>(frameCols, "lstCols", 60, 60, 3000, 2800);
    Label2 = placed<QLabel>(frameCols, "Label2", 60, 2920, 3000, 270, QStringLiteral("Report Caption"));
    txtReportCaption = placed<QLineEdit>(frameCols, "txtReportCaption", 60, 3200, 3000, 330);
    cmdColOK = placed<QPushButton>(frameCols, "cmdColOK", 60, 3600, 1450, 400, QStringLiteral("OK"));
    cmdColCancle = placed<QPushButton>(frameCols, "cmdColCancle", 1610, 3600, 1450, 400, QStringLiteral("Cancel"));
    place(frameCols, 0, 0, 3120, 4070);
    frameCols->hide();

    connect(cmdFind, &QPushButton::clicked, this, [this] { cmdFind_Click(); });
    connect(cmdClearBookmarks, &QPushButton::clicked, this, [this] { cmdClearBookmarks_Click(); });
    connect(cmdColumns, &QPushButton::clicked, this, [this] { cmdColumns_Click(); });
    connect(cmdAutoFit, &QPushButton::clicked, this, [this] { cmdAutoFit_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { ChoosePrintMode(false); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { ChoosePrintMode(true); });
    connect(cmdReturn, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdFindFirst, &QPushButton::clicked, this, [this] { cmdFindFirst_Click(); });
    connect(cmdFindNext, &QPushButton::clicked, this, [this] { cmdFindNext_Click(); });
    // Choosing another column empties the search text. FormatReportGrid() blocks this signal while
    // it refills the list, or each reformat would wipe the text.
    connect(lstFind, &QComboBox::currentIndexChanged, txtFind, &QLineEdit::clear);
    connect(cmdCancelFind, &QPushButton::clicked, frameFind, &QWidget::hide);
    // True marks a press by the user, which also saves the choice; FormatReportGrid() passes false
    // to apply it without saving.
    connect(cmdColOK, &QPushButton::clicked, this, [this] { cmdColOK_Click(true); });
    connect(cmdColCancle, &QPushButton::clicked, this, [this] { cmdColCancle_Click(); });
    connect(chkOrientation, &QCheckBox::clicked, this, [this] { chkOrientation_Click(); });
    connect(chkAutoRefresh, &QCheckBox::clicked, this, [this] { chkAutoRefresh_Click(); });
    connect(fGrid, &FlexGrid::enterCell, this, [this] { fGrid_EnterCell(); });
    connect(fGrid, &FlexGrid::dblClick, this, [this] { fGrid_DblClick(); });
    connect(fGrid, &FlexGrid::keyPress, this, [this](int& KeyAscii) { fGrid_KeyPress(KeyAscii); });
    connect(fGrid, &FlexGrid::mouseDown, this, [this](int b, int s, float x, float y) { fGrid_MouseDown(b, s, x, y); });
    connect(fGrid, &FlexGrid::mouseUp, this, [this](int b, int s, float x, float y) { fGrid_MouseUp(b, s, x, y); });

    // Key preview: the window sees every key before its controls.
    installEventFilter(this);
    // Must follow the creation of the controls: findChildren() returns those that exist now, and a
    // control added later would need its own filter for the shortcuts and status hints.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);

    const QList<QPair<QWidget*, QString>> hints = {
        { cmdFind, QStringLiteral("Opens Find Box. Use can also use Cntrl + F keys to open Find Box") },
        { cmdClearBookmarks, QStringLiteral("Resets blue back color of cells to dafault back color.") },
        { cmdReturn, QStringLiteral("Closes this window. Esc key can also be used for this purpose.") },
        { fGrid, QStringLiteral("Press N to Find Next When Find Box is not in focus.") },
        { chkFindWholeWord,
            QStringLiteral("If checked, whole word is searched in cells and if unchecked, given word is "
                           "searched within words too.") },
        { cmdCancelFind, QStringLiteral("Closes Find Box.") },
        { cmdFindFirst, QStringLiteral("Finds first occurence of 'Find Text' in the selected column.") },
        { cmdFindNext, QStringLiteral("Finds next occurence of 'Find Text' in the selected column.") },
        { Label1[0], QStringLiteral("Select the column you want to search in.") },
        { Label1[1], QStringLiteral("Select the column you want to search in.") },
        { txtFind, QStringLiteral("Type the text you want to search in the selected column.") },
    };
    // eventFilter() reads this property when the mouse enters the control; controls without it
    // leave the status bar as it is.
    for (const auto& [w, hint] : hints)
        w->setProperty("statusHint", hint);
}

// ---------------------------------------------------------------- lifecycle

void frmViewLists::Show()
{
    // A closed window has m_loaded false, so it is set up again like a new one. An open window
    // reloads here only if the title or query differs from what LoadMasterList() last recorded.
    if (!m_loaded) {
        Form_Load();
    } else if (ReportTitle != m_listedTitle || SQLQuery != m_listedQuery) {
        // Another form shows its list in the open window: the rows of the earlier list must not
        // stay under the new caption and go to the new form on a double click.
        try {
            // Form_Unload() saves the widths under ReportTitle. The old title is put back for that
            // call, or the old list's widths would be kept under the new list's name.
            const QString newTitle = ReportTitle;
            ReportTitle = m_listedTitle;
            Form_Unload();
            ReportTitle = newTitle;
            txtReportCaption->setText(GetOption(QStringLiteral("RptCap_") + ReportTitle));
            // The number is read before the query runs. A transaction that lands during the load
            // then still differs at the next activation and causes another load.
            const int now = objADO->CurrentTransactionNo();
            LoadMasterList();
            lngLastTransactionNo = now;
        } catch (const ProgramEnd&) {
            throw;
        } catch (...) {
            ShowErrorMessage();
        }
    }
    show();
    raise();
    activateWindow();
    // Called directly as well, since a window that is already active gets no activation event. If
    // that event did come, the equal transaction number keeps the list from loading twice.
    Form_Activate();
}

void frmViewLists::SetFocus()
{
    activateWindow();
    if (fGrid->isVisible())
        fGrid->setFocus();
}

// Runs at the first Show() and at the first one after a close. It sets the starting state but
// fetches no rows; the Form_Activate() that follows in Show() does that. ReportTitle must already
// be set, because the report caption is looked up by it.
void frmViewLists::Form_Load()
{
    EnlargeFormControlsWithPictures(this, true, ProgramImages(), QStringLiteral("cmd"));
    // The pictures and the wider font must not cut a caption of the button row.
    for (QWidget* w : std::initializer_list<QWidget*> {
             cmdFind, cmdClearBookmarks, cmdColumns, cmdAutoFit, cmdPrint, cmdPreview, cmdReturn }) {
        // Widens a button to its size hint but never narrows it. Form_Resize() spaces the row by
        // these widths, so they have to be final before the buttons are placed.
        w->resize(qMax(w->width(), w->sizeHint().width()), w->height());
    }
    m_loaded = true;
    // Stands for "nothing listed yet": any other transaction number makes the next Form_Activate()
    // load the rows.
    lngLastTransactionNo = -1;
    FormatString.clear();
    chkOrientation->setChecked(vb::val(GetOption(OrientationKey)) != 0);
    strColSetting.clear();
    blnCellEntryFree = true;
    blnRowHighlight = true;
    lngSavedRow = 0;
    txtReportCaption->setText(GetOption(QStringLiteral("RptCap_") + ReportTitle));

    fGrid->setDragIcon(windowIcon().pixmap(32, 32));
    // At the screen's top left corner, as large as the main window's work area.
    move(0, 0);
    resize(ui::mainClientArea().size());

    FitFrameToDialogLabel(lblDialogFind, frameFind);
    MakeDialogOfLabel(lblDialogFind, QStringLiteral(" Find"), 236, 234, 239, 0xFF0000, 0xFFFFFF);
    MakeDialogDraggable(lblDialogFind, frameFind);
    // The panel label is a sibling of the find controls and would cover them. The controls and the
    // two Label1 captions are raised, while other labels stay behind. The cast is reached only for
    // widgets already known to be labels.
    for (QWidget* w : frameFind->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!qobject_cast<QLabel*>(w) || Label1.contains(static_cast<QLabel*>(w)))
            w->raise();
    }
}

// Brings the list up to date when the window gains focus. With the last number at 41 and the
// current one at 42 the query runs again; with both at 42 only the window title is set. It does
// nothing before Form_Load(), after a close, or while Auto Refresh is unticked.
void frmViewLists::Form_Activate()
{
    if (!m_loaded || !chkAutoRefresh->isChecked())
        return;
    try {
        const int now = objADO->CurrentTransactionNo();
        if (lngLastTransactionNo != now)
            LoadMasterList();
        // Stored after the load, so that a load that throws leaves the old number and the next
        // activation tries again.
        lngLastTransactionNo = now;
        setWindowTitle(ReportTitle);
    } catch (const ProgramEnd&) {
        // ProgramEnd has to travel on to end the program; the catch-all below would turn it into
        // an error message. The other handlers here follow the same order.
        throw;
    } catch (...) {
        ShowErrorMessage();
    }
}

void frmViewLists::Form_Resize()
{
    try {
        // x runs in twips: a button 1440 wide placed at 50 puts the next one at 50 + 1440 + 10 =
        // 1500.
        int x = 50;
        for (QPushButton* b : { cmdFind, cmdClearBookmarks, cmdColumns }) {
            b->move(ui::twips::toPixels(x), b->y());
            x += twipsOf(b->width()) + 10;
        }
        const QRect columns = twipsGeometry(cmdColumns);
        // The chooser hangs under its button, so it is moved once cmdColumns has its place. Any
        // resize also hides it.
        frameCols->move(ui::twips::toPixels(columns.left()), ui::twips::toPixels(columns.bottom() + 10));
        frameCols->raise();
        frameCols->hide();
        for (QPushButton* b : { cmdAutoFit, cmdPrint, cmdPreview, cmdReturn }) {
            b->move(ui::twips::toPixels(x), b->y());
            x += twipsOf(b->width()) + 10;
        }
        const int returnHeight = twipsOf(cmdReturn->height());
        // Centres the check box on the button height: with a button of 450 and a box of 270 the
        // top is 225 - 135 = 90.
        const int checkTop = returnHeight / 2 - twipsOf(chkOrientation->height()) / 2;
        chkOrientation->move(ui::twips::toPixels(x + 150), ui::twips::toPixels(checkTop));
        // The box begins 150 right of x, and the next one 150 right of the new x, which leaves 160
        // twips between the two.
        x += twipsOf(chkOrientation->width()) + 160;
        chkAutoRefresh->move(ui::twips::toPixels(x + 150), chkOrientation->y());

        const int barHeight = sBar->sizeHint().height();
        // Under the button row by its height: the buttons keep the tops they were laid out at.
        const int top = ui::twips::toPixels(returnHeight + 10);
        // The height is held at 0 or more, since a very low window would otherwise give a negative
        // one.
        fGrid->setGeometry(0, top, width(), std::max(0, height() - barHeight - top));
        sBar->setGeometry(0, height() - barHeight, width(), barHeight);
        // The captions were made from the field names at load; made again from the captions
        // they would lose the right alignment of the number columns.
        FormatReportGrid(false);
    } catch (const ProgramEnd&) {
        throw;
    } catch (...) {
        // Layout failures leave the window as it is.
    }
}

void frmViewLists::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

// Writes the width of every column, hidden ones as 0, to the option for the current title. Three
// columns may give "0-600,1-0,2-1095". It leaves m_loaded alone, because Show() also calls it for
// a window that stays open.
void frmViewLists::Form_Unload()
{
    if (!m_loaded)
        return;
    QStringList setting;
    for (int c = 0; c < fGrid->cols(); ++c)
        setting << QString::number(c) + QLatin1Char('-') + QString::number(fGrid->colWidth(c));
    strColSetting = setting.join(QLatin1Char(','));
    SaveOption(QStringLiteral("ColSet_") + ReportTitle, strColSetting);
}

void frmViewLists::closeEvent(QCloseEvent* event)
{
    try {
        Form_Unload();
    } catch (const ProgramEnd&) {
        throw;
    } catch (...) {
        ShowErrorMessage();
    }
    // Makes the next Show() run Form_Load() again and stops Form_Activate() from reloading a
    // closed window. It is reached even when saving the widths failed, so such a failure does not
    // keep the window open.
    m_loaded = false;
    QWidget::closeEvent(event);
}

bool frmViewLists::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // The base class handles the activation first; the refresh, which may show a message,
        // comes after it.
        const bool handled = QWidget::event(event);
        Form_Activate();
        return handled;
    }
    return QWidget::event(event);
}

bool frmViewLists::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        const QVariant hint = watched->property("statusHint");
        if (hint.isValid())
            sBar->showMessage(hint.toString());
        // The event goes on to the control, which needs it for its own hover behaviour.
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Other modifier bits, such as the keypad one, are dropped, so the comparison below is exact:
    // Ctrl+F matches and Ctrl+Shift+F does not.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key->key() == Qt::Key_F && mods == Qt::ControlModifier) {
        cmdFind_Click();
        return true;
    }
    // The first Esc closes the find box if it is showing; without it, Esc asks before closing the
    // window. The key is consumed in either case, also when the answer is no.
    if (key->key() == Qt::Key_Escape) {
        if (frameFind->isVisible())
            frameFind->hide();
        else if (ConfirmYesNo(QStringLiteral("Do you want to Close this form?"), QStringLiteral("Confirm")))
            close();
        return true;
    }
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter in these input controls is handed to EnterToTab() and swallowed. Elsewhere it passes
    // through, which is how the grid gets it and fGrid_KeyPress() can open the record.
    if (enter
        && (watched == lstFind || watched == txtFind || watched == chkFindWholeWord || watched == lstCols
            || watched == txtReportCaption)) {
        int KeyAscii = 13;
        EnterToTab(KeyAscii);
        return true;
    }
    return false;
}

// ---------------------------------------------------------------- loading and formatting

void frmViewLists::LoadMasterList()
{
    blnRowHighlight = true;
    blnCellEntryFree = true;
    // The row has to be read before the grid is refilled.
    if (chkAutoRefresh->isChecked())
        lngSavedRow = fGrid->row();
    ui::MousePointer::set(11);
    // Show() compares against these two to see whether another list is wanted, and uses the old
    // title to save the widths in the right place.
    m_listedTitle = ReportTitle;
    m_listedQuery = SQLQuery;
    auto rstList = objADO->MakeRecordSet(SQLQuery, clsADO::CursorType::ForwardOnly);
    if (rstList)
        objADO->PopulateGrid(*rstList, *fGrid, FormatString.isEmpty(), true);
    setWindowTitle(ReportTitle);
    fGrid->setRedraw(false);
    // Row numbers overwrite column 0 below the heading. What the query returned there is lost,
    // which is why fGrid_DblClick() takes the key from column 1.
    for (int i = 1; i < fGrid->rows(); ++i)
        fGrid->setTextMatrix(i, 0, QString::number(i));
    // The old row is selected again only if it still exists. With row 12 saved and nine records
    // left, rows() is 10 and the selection stays where the refill put it.
    if (chkAutoRefresh->isChecked() && lngSavedRow > 0 && lngSavedRow < fGrid->rows())
        fGrid->setRow(lngSavedRow);
    FormatReportGrid(true);
    // The grid paints again even when no title lets the formatting run.
    fGrid->setRedraw(true);
    fGrid->setFocus();
    if (rstList)
        rstList->close();
    ui::MousePointer::set(0);
}

// Replaces the field names in the heading row with captions and returns the matching format
// string. "strName" and "numAmount" give "< Name |> Amount", where "<" aligns left and ">" right.
// The prefix that decides the alignment is gone afterwards, so this must run on freshly loaded
// headings.
QString frmViewLists::MakeCaptionsFromFieldNames()
{
    QString result;
    const int last = fGrid->cols() - 1;
    for (int i = 0; i <= last; ++i) {
        // The header made from the field names pads each name with blanks.
        const QString name = vb::trim(fGrid->textMatrix(0, i));
        if (name.isEmpty())
            continue;
        const QString caption = FieldNameToCaption(name, 3, 0);
        fGrid->setTextMatrix(0, i, caption);
        result
            += (name.left(3).toLower() == QLatin1String("num") ? QStringLiteral("> ") : QStringLiteral("< ")) + caption;
        // No separator follows the last column, as it would announce one more.
        if (i != last)
            result += QStringLiteral(" |");
    }
    return result;
}

// Applies headings, widths and colours, then rebuilds both column lists from the result. The order
// matters: the lists copy captions and widths out of the grid, so the grid must be finished first.
// Without a title there is no key for the widths, and nothing is done.
void frmViewLists::FormatReportGrid(bool MakeCaptions)
{
    if (ReportTitle.isEmpty())
        return;
    fGrid->setRedraw(false);
    if (MakeCaptions)
        fGrid->setFormatString(FormatString.isEmpty() ? MakeCaptionsFromFieldNames() : FormatString);
    strColSetting = GetOption(QStringLiteral("ColSet_") + ReportTitle);
    if (strColSetting.isEmpty()) {
        // With no widths kept for this title, the columns are fitted to their contents.
        cmdAutoFit_Click();
    } else if (!fGrid->formatString().isEmpty() && strColSetting.contains(QLatin1Char(','))) {
        // Positions count; the index written before "-" is not read.
        const QStringList elements = strColSetting.split(QLatin1Char(','));
        for (int i = 0; i < elements.size() && i < fGrid->cols(); ++i)
            fGrid->setColWidth(i, std::max(0, settingWidth(elements[i])));
    }
    // A kept setting's widths stand as kept, not fitted to the headings.
    fGrid->setColWidthKept(-1, !strColSetting.isEmpty());
    ResetCellColours();

    // Refilling the column list is no choice of a column: the find text stays.
    const QSignalBlocker refilling(lstFind);
    lstFind->clear();
    lstCols->clear();
    for (int c = 0; c < fGrid->cols() && c < MaxListedColumns; ++c) {
        const QString caption = fGrid->textMatrix(0, c);
        // The column number travels as item data; findInGrid() reads it back instead of relying on
        // the list position.
        lstFind->addItem(caption, c);
        auto* item = new QListWidgetItem(caption, lstCols);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        // The chooser keeps each column's width here, so that ticking a column can restore it.
        item->setData(Qt::UserRole, fGrid->colWidth(c));
    }
    lstFind->setCurrentIndex(-1);

    fGrid->setRedraw(true);
    // The setting ticks the items, then the OK code carries ticks and widths to the grid without
    // saving. After an automatic fit the setting is empty, nothing gets ticked, and both calls
    // return early, so the fitted widths stand.
    ApplyColumnSetting();
    cmdColOK_Click(false);
}

// Paints all cells below the heading in the default colours by selecting them as one block, then
// puts the current cell back. Row and column are set before rowSel and colSel because they are the
// corner the selection extends from. A grid with nothing but its heading is left alone.
void frmViewLists::ResetCellColours()
{
    const int r = fGrid->row();
    const int c = fGrid->col();
    fGrid->setFillStyle(FlexGrid::FillRepeat);
    if (fGrid->rows() > fGrid->fixedRows()) {
        fGrid->setRow(fGrid->fixedRows());
        fGrid->setCol(fGrid->fixedCols());
        fGrid->setRowSel(fGrid->rows() - 1);
        fGrid->setColSel(fGrid->cols() - 1);
        fGrid->setCellBackColor(WindowBackColour);
        fGrid->setCellForeColor(WindowTextColour);
    }
    fGrid->setRow(r);
    fGrid->setCol(c);
}

// Moves the highlight to the row just entered. Painting moves the current cell itself, which can
// raise this event again; blnCellEntryFree turns such nested calls away.
void frmViewLists::fGrid_EnterCell()
{
    if (!blnCellEntryFree)
        return;
    blnCellEntryFree = false;
    try {
        fGrid->setRedraw(false);
        const int c = fGrid->col();
        fGrid->setFillStyle(FlexGrid::FillRepeat);
        // While a search has the highlight off, no cell is repainted, so colours set on found
        // cells remain.
        if (blnRowHighlight) {
            ResetCellColours();
            fGrid->setCol(0);
            fGrid->setColSel(fGrid->cols() - 1);
            fGrid->setCellForeColor(0);
            fGrid->setCellBackColor(CurrentRowColour);
        }
        fGrid->setCol(c);
    } catch (...) {
        // Colouring is cosmetic; a failure leaves the colours as they are.
    }
    // These two stand after the catch so that they also run on a failure; otherwise the grid would
    // stay frozen and the highlight would stop following the row.
    fGrid->setRedraw(true);
    blnCellEntryFree = true;
}

void frmViewLists::cmdClearBookmarks_Click()
{
    // Set before the early return, so the highlight is on again even when the list is empty.
    blnRowHighlight = true;
    if (fGrid->rows() <= fGrid->fixedRows())
        return;
    fGrid->setRedraw(false);
    const int r = fGrid->row();
    const int c = fGrid->col();
    fGrid->setFillStyle(FlexGrid::FillRepeat);
    fGrid->setRow(fGrid->fixedRows());
    fGrid->setCol(0);
    fGrid->setRowSel(fGrid->rows() - 1);
    fGrid->setColSel(fGrid->cols() - 1);
    fGrid->setCellBackColor(fGrid->backColor());
    fGrid->setCellForeColor(fGrid->foreColor());
    fGrid->setRow(r);
    fGrid->setCol(c);
    ResetCellColours();
    fGrid->setRedraw(true);
}

void frmViewLists::cmdAutoFit_Click()
{
    ui::MousePointer::set(11);
    // Changes the widths in the grid alone; they reach the kept setting when Form_Unload() saves
    // them.
    clsGridFunctions().SizeColumnsToLargestString(*fGrid, QStringLiteral("==="));
    ui::MousePointer::set(0);
}

// ---------------------------------------------------------------- find

void frmViewLists::cmdFind_Click()
{
    frameFind->move((width() - frameFind->width()) / 2, (height() - frameFind->height()) / 2);
    // Works as a switch: a second Ctrl+F hides the box again. It is centred on each call, even if
    // it was dragged elsewhere.
    frameFind->setVisible(!frameFind->isVisible());
    frameFind->raise();
    if (frameFind->isVisible())
        lstFind->setFocus();
}

bool frmViewLists::ValidateFind()
{
    // Turns the row highlight off, as repainting the current row would wipe the colours of earlier
    // finds. It stays off until the bookmarks are cleared or the list is loaded again.
    blnRowHighlight = false;
    return FindRequestAccepted(lstFind, txtFind);
}

void frmViewLists::findInGrid(long find)
{
    // With no column chosen the item data is empty and reads as 0, which would mean column 0. Both
    // callers therefore run ValidateFind() first.
    const int column = lstFind->currentData().toInt();
    try {
        clsGridFunctions().FindInGrid(*fGrid, find, column, txtFind->text(), chkFindWholeWord->isChecked(), true);
    } catch (const vb::Error& e) {
        // A pattern that cannot be read (an unclosed "[") matches nothing.
        if (e.number != 93)
            throw;
        ui::MsgBox::show(txtFind->text() + QStringLiteral(" not found"), vbOKOnly);
    }
    clsGridFunctions().MoveObjOutOfCurCol(*fGrid, *frameFind);
}

void frmViewLists::cmdFindFirst_Click()
{
    if (!ValidateFind())
        return;
    // Also switches the highlight back on after ValidateFind() turned it off, so the row found
    // first is painted like any row entered. It runs after the check, so a refused request keeps
    // the earlier marks.
    cmdClearBookmarks_Click();
    findInGrid(0);
}

void frmViewLists::cmdFindNext_Click()
{
    if (!ValidateFind())
        return;
    // Holds fGrid_EnterCell() off while the search moves through the grid. The flag is restored on
    // the error path too, or the highlight would stay dead until the next load.
    blnCellEntryFree = false;
    try {
        findInGrid(1);
    } catch (...) {
        blnCellEntryFree = true;
        throw;
    }
    blnCellEntryFree = true;
}

void frmViewLists::fGrid_KeyPress(int& KeyAscii)
{
    if (KeyAscii == 13) {
        fGrid_DblClick();
        return;
    }
    if (KeyAscii == 'N' || KeyAscii == 'n') {
        // N repeats the last search; without a chosen column or a text there is nothing to repeat,
        // and the find box is called instead.
        if (lstFind->currentIndex() < 0 || txtFind->text().isEmpty())
            cmdFind_Click();
        else
            cmdFindNext_Click();
    }
}

// ---------------------------------------------------------------- column chooser

void frmViewLists::cmdColumns_Click()
{
    frameCols->show();
    frameCols->raise();
    lstCols->setFocus();
}

// Sets ticks and remembered widths in the chooser from strColSetting, leaving the grid alone.
// "0-600,1-0,2-1095" ticks items 0 and 2 with widths 600 and 1095 and unticks item 1, whose
// remembered width is not overwritten with 0.
void frmViewLists::ApplyColumnSetting()
{
    if (strColSetting.isEmpty() || lstCols->count() == 0)
        return;
    // A setting of one element (no ",") names no widths: the columns keep those the format gave.
    const QStringList elements
        = strColSetting.contains(QLatin1Char(',')) ? strColSetting.split(QLatin1Char(',')) : QStringList();
    for (int i = 0; i < elements.size() && i < lstCols->count(); ++i) {
        QListWidgetItem* item = lstCols->item(i);
        const int width = settingWidth(elements[i]);
        if (width == 0) {
            item->setCheckState(Qt::Unchecked);
        } else {
            item->setCheckState(Qt::Checked);
            item->setData(Qt::UserRole, width);
        }
    }
    // Columns the setting does not name stay in view at the width the format gave them.
    for (int i = int(elements.size()); i < lstCols->count(); ++i)
        if (lstCols->item(i)->data(Qt::UserRole).toInt() > 0)
            lstCols->item(i)->setCheckState(Qt::Checked);
}

// Carries the chooser's ticks to the grid and rebuilds the setting string from them. If nothing is
// ticked it returns before touching the grid, so the user cannot hide every column, and the
// chooser stays open.
void frmViewLists::cmdColOK_Click(bool confirmedByUser)
{
    strColSetting.clear();
    bool anyTicked = false;
    for (int i = 0; i < lstCols->count(); ++i)
        anyTicked = anyTicked || lstCols->item(i)->checkState() == Qt::Checked;
    if (!anyTicked)
        return;
    QStringList setting;
    for (int i = 0; i < lstCols->count(); ++i) {
        QListWidgetItem* item = lstCols->item(i);
        const bool ticked = item->checkState() == Qt::Checked;
        // A column that was hidden has no width to return to, so ticking it gives 1500; with width
        // 0 it would stay out of sight.
        if (ticked && item->data(Qt::UserRole).toInt() == 0)
            item->setData(Qt::UserRole, 1500);
        const int width = ticked ? item->data(Qt::UserRole).toInt() : 0;
        if (i < fGrid->cols())
            fGrid->setColWidth(i, width);
        setting << QString::number(i) + QLatin1Char('-') + QString::number(width);
    }
    strColSetting = setting.join(QLatin1Char(','));
    fGrid->setColWidthKept(-1, true);
    if (confirmedByUser) {
        SaveOption(QStringLiteral("ColSet_") + ReportTitle, strColSetting);
        SaveOption(QStringLiteral("RptCap_") + ReportTitle, txtReportCaption->text());
    }
    frameCols->hide();
}

void frmViewLists::cmdColCancle_Click()
{
    // The grid changes only on OK, so cancelling needs no more than resetting the ticks from the
    // setting last applied.
    ApplyColumnSetting();
    frameCols->hide();
}

// ---------------------------------------------------------------- check boxes

void frmViewLists::chkOrientation_Click()
{
    // Saved at once; Form_Load() reads it back as a number, where anything but 0 means landscape.
    SaveOption(OrientationKey, chkOrientation->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmViewLists::chkAutoRefresh_Click()
{
    // Ticking catches up at once if transactions were made in the meantime; unticking needs no
    // action, as Form_Activate() checks the box itself.
    if (chkAutoRefresh->isChecked())
        Form_Activate();
}

// ---------------------------------------------------------------- moving columns, returning to the caller

void frmViewLists::fGrid_MouseDown(int, int, float, float)
{
    // Remembers the heading pressed, for fGrid_MouseUp(): column 3 leaves " 3". A press below the
    // heading leaves the tag empty, which means that no column is being dragged.
    fGrid->setTag(QString());
    if (fGrid->mouseRow() == 0)
        fGrid->setTag(QLatin1Char(' ') + QString::number(fGrid->mouseCol()));
}

void frmViewLists::fGrid_MouseUp(int, int, float X, float)
{
    const QString tag = fGrid->tag().toString();
    // Cleared before any return, so one press can move a column once at most.
    fGrid->setTag(QString());
    if (tag.isEmpty())
        return;
    // The button is let go over the column that takes the dragged one's place.
    int target = -1;
    for (int c = 0; c < fGrid->cols(); ++c) {
        const int left = fGrid->colPos(c);
        // Hidden columns cannot be a target. A column at 1200 with width 800 takes X from 1200 up
        // to, but not including, 2000.
        if (fGrid->colWidth(c) > 0 && X >= left && X < left + fGrid->colWidth(c)) {
            target = c;
            break;
        }
    }
    const int source = static_cast<int>(vb::val(tag));
    // Letting go outside the columns, or over the same column as in a plain click, moves nothing.
    if (target < 0 || target == source || source >= fGrid->cols())
        return;
    fGrid->setRedraw(false);
    fGrid->setColPosition(source, target);
    fGrid->setRedraw(true);
}

void frmViewLists::fGrid_DblClick()
{
    if (fGrid->rows() <= 1)
        return;
    try {
        // The form that asked for the list is preferred, provided it is still among the loaded
        // ones. Otherwise one is opened by name, and if that gives none the double click has no
        // effect.
        QWidget* form = FormWindow && ui::FormRegistry::loadedForms().contains(FormWindow.data())
            ? FormWindow.data()
            : ui::FormRegistry::open(FormName);
        if (!form)
            return;
        form->show();
        form->window()->raise();
        form->window()->activateWindow();
        ui::focusForm(form);
        // Lets the pending show and focus events run before the form is asked to find the record.
        ui::doEvents();
        // A form that is no KeyFieldHost is just brought to the front. Column 1 holds the key
        // because column 0 was overwritten with row numbers; a grid of one column sends an empty
        // text.
        if (auto* host = dynamic_cast<KeyFieldHost*>(form))
            host->FindKeyFieldOfMaster(fGrid->cols() > 1 ? fGrid->textMatrix(fGrid->row(), 1) : QString());
    } catch (const ProgramEnd&) {
        throw;
    } catch (...) {
        ShowErrorMessage();
    }
}

// ---------------------------------------------------------------- printing

void frmViewLists::ChoosePrintMode(bool Preview)
{
    const QString prompt = rptCommon::PrintModePrompt();
    try {
        for (;;) {
            const QString answer = ui::InputBox::ask(
                prompt, QStringLiteral("Print Settings"), GetOption(QStringLiteral("PRINTER_SETTING"), true));
            // An empty answer reads as 0 and ends the loop below without printing or storing
            // anything.
            const double number = vb::val(answer);
            // Checked before the conversion to a 16-bit integer, which cannot take a number such
            // as 40000.
            if (number < -32768.5 || number > 32767.5) {
                // Beyond a whole number the box can hold: not stored, asked again.
                ui::MsgBox::show(QStringLiteral("Invalid Choice"), vbOKOnly, QStringLiteral("Error!"));
                continue;
            }
            const int choice = vb::cint(number);
            if (choice == 0)
                return;
            SaveOption(QStringLiteral("PRINTER_SETTING"), QString::number(choice), true);
            if (choice < 0) {
                ui::MsgBox::show(QStringLiteral("Invalid Choice"), vbOKOnly, QStringLiteral("Error!"));
                continue;
            }
            // 1 prints through the common report. 2 and anything higher build the text report,
            // with output 0 for 2 and output 1 for the rest.
            if (choice == 1)
                PrintGridToCommonReport(Preview);
            else
                PrintPreviewToDos(Preview, choice == 2 ? 0 : 1);
            return;
        }
    } catch (const ProgramEnd&) {
        throw;
    } catch (...) {
        // The print routines reset the pointer at their end, which an exception skips.
        ui::MousePointer::set(0);
        ShowErrorMessage();
    }
}

void frmViewLists::PrintGridToCommonReport(bool Preview)
{
    ui::MousePointer::set(11);
    fGrid->setLeftCol(0);
    CommonReportPrint job;
    job.title = ReportTitle;
    job.landscape = chkOrientation->isChecked();
    job.preview = Preview;
    rptCommon::PrintGridToCommonReport(*fGrid, job, this);
    ui::MousePointer::set(0);
}

void frmViewLists::WriteReportHeaderLine(clsZarelsReporting& objReport)
{
    // k counts report columns, where headings and separators alternate. Three visible columns make
    // five: headings at 1, 3 and 5, bars at 2 and 4. The width test has to match the one in
    // PrintPreviewToDos(), or headings and cells would fall out of step.
    qint16 k = 1;
    for (int c = fGrid->fixedCols(); c < fGrid->cols(); ++c) {
        if (fGrid->colWidth(c) <= VisibleAbove)
            continue;
        objReport.WriteColumns(k, fGrid->textMatrix(0, c), 2, false);
        ++k;
        if (k <= objReport.Columns() - 1) {
            objReport.WriteColumns(k, QStringLiteral("|"), 2, false);
            ++k;
        }
    }
    objReport.NewLine();
    objReport.DrawLine(QStringLiteral("-"));
}

void frmViewLists::PrintPreviewToDos(bool Preview, int Output)
{
    clsZarelsReporting objReport;
    objReport.setReportWidth(intPrnPaperWidth == 0 ? 80 : intPrnPaperWidth);
    objReport.PageLength = intPrnPaperLength == 0 ? 70 : intPrnPaperLength;
    // Landscape overrides both the configured paper size and the defaults.
    if (chkOrientation->isChecked()) {
        objReport.setReportWidth(120);
        objReport.PageLength = 35;
    }
    objReport.OperatingSystem = strOperatingSystem;
    objReport.setReportNameAndPath(clsZarelsReporting::DefaultReportPath());

    QList<int> columns;
    double total = 0;
    for (int c = fGrid->fixedCols(); c < fGrid->cols(); ++c) {
        if (fGrid->colWidth(c) > VisibleAbove) {
            columns << c;
            total += fGrid->colWidth(c);
        }
    }
    // n visible columns need n - 1 separators between them, so 2n - 1 in all: 3 give 5.
    objReport.setColumns(static_cast<qint16>(2 * columns.size() - 1));
    const int printable = objReport.ReportWidth() - (objReport.LeftMargin() + objReport.RightMargin());
    qint16 k = 1;
    for (int c : columns) {
        // Each column gets its share of the printable width, less one character for the separator.
        // With 70 printable characters and grid widths 1000, 2000 and 4000 the shares 10, 20 and
        // 40 become 9, 19 and 39; the two separators bring the line to 69.
        objReport.setColWidth(k, static_cast<int>(vb::roundHalfEven(fGrid->colWidth(c) / total * printable - 1)));
        ++k;
        if (k <= objReport.Columns() - 1) {
            objReport.setColWidth(k, 1);
            ++k;
        }
    }

    const CompanyHeading company = CurrentCompanyHeading();
    objReport.WriteLine(company.nameLine(), false, 2);
    objReport.WriteLine(company.addressLine(), false, 2);
    objReport.NewLine();
    objReport.NewLine();
    objReport.WriteParagraph(ReportTitle, 0, 0);
    objReport.DrawLine(QStringLiteral("-"));
    WriteReportHeaderLine(objReport);

    ui::MousePointer::set(11);
    int page = 1;
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
        k = 1;
        for (int c : columns) {
            const QString cell = fGrid->textMatrix(r, c);
            // Right alignment marks a number column, as set by the ">" in the format string. Such
            // cells print with two decimals, 12.5 as 12.50, and a zero prints as a blank.
            if (fGrid->colAlignment(c) == FlexGrid::AlignRightCenter)
                objReport.WriteColumns(k, vb::format(cell, QStringLiteral("#0.00;; ")), 1, false);
            else
                objReport.WriteColumns(k, cell, 0, false);
            ++k;
            if (k <= objReport.Columns() - 1) {
                objReport.WriteColumns(k, QStringLiteral("|"), 2, false);
                ++k;
            }
        }
        objReport.NewLine();
        // The 2 keeps room for the rule and the page number written next. With a page length of 70
        // and a bottom margin of 5, the break comes once the counter reaches 63.
        if (objReport.LineCounter >= objReport.PageLength - objReport.BottomMargin() - 2) {
            objReport.DrawLine(QStringLiteral("-"));
            objReport.WriteLine(QStringLiteral("Page ") + QString::number(page), false, 0);
            ++page;
            objReport.EjectPage(true);
            // Later pages repeat the title and the column headings; the company lines stand on the
            // first page alone.
            objReport.WriteParagraph(ReportTitle, 0, 0);
            objReport.NewLine();
            objReport.DrawLine(QStringLiteral("-"));
            WriteReportHeaderLine(objReport);
        }
    }
    objReport.DrawLine(QStringLiteral("-"));
    objReport.EjectPage(true);
    ui::MousePointer::set(0);
    // Shown last, once the final page is ejected and the pointer is back to normal.
    objReport.ShowReport(Preview ? 1 : 2, Output, QString());
}
