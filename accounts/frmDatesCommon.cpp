/*
 * Asks for a start and an end date, and for the day book also for voucher types, then previews or
 * prints the result. The caller sets the window title and Task before the dialog is shown, and
 * Settings picks the layout, reading Task as it does so. Output runs through the date check first
 * and then, for Task 0, builds the day book from the same date boxes and the selected types.
 */
#include "accounts/frmDatesCommon.h"

#include "accounts/mdlDayBook.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/FormControls.h"
#include "core/ReportWidgets.h"
#include "core/clsADO.h"
#include "core/mdlMessages.h"
#include "core/mdlPeriodList.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/VbColor.h"

#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <memory>
#include <optional>

using reportui::px;

namespace {

constexpr int kDayBookWidth = 5610; // twips, with the type list
constexpr int kPlainWidth = 4065;
constexpr int kHeight = 2600;
constexpr int kButtonWidth = 1000;
constexpr int kButtonHeight = 375;

// Gives no value when the text does not parse as a date, and drops any time part. Test the result
// before using it, unless ValidateDates has already passed.
std::optional<QDate> dateOf(const Nedo* box)
{
    const auto d = vb::parseDate(box->text());
    if (!d)
        return std::nullopt;
    return d->date();
}

}

frmDatesCommon::frmDatesCommon(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmDatesCommon"));
    buildUi();
    datStartDate->setDateDefault(datFinYearStart.toString(QStringLiteral("dd/MM/yyyy")));
    datEndDate->setDateDefault(datFinYearEnd.toString(QStringLiteral("dd/MM/yyyy")));
    // -1 stands for "not set yet"; showEvent reports it if the caller has left it so.
    Task = -1;
}

void frmDatesCommon::buildUi()
{
    auto place = [](QWidget* w, int left, int top, int width, int height) {
        w->setGeometry(px(left), px(top), px(width), px(height));
    };
    lblPeriod = NamedLabel(this, QStringLiteral("lblPeriod"), QStringLiteral("Perio&d................."));
    pikroPeriods = NamedPikro(this, QStringLiteral("pikroPeriods"));
    pikroPeriods->setAutoTab(true);
    pikroPeriods->setListHeight(1020);
    lblStartDate = NamedLabel(this, QStringLiteral("lblStartDate"), QStringLiteral("&Start Date..........."));
    datStartDate = NamedNedo(this, QStringLiteral("datStartDate"), Nedo::dtDate);
    lblEndDate = NamedLabel(this, QStringLiteral("lblEndDate"), QStringLiteral("E&nd Date............"));
    datEndDate = NamedNedo(this, QStringLiteral("datEndDate"), Nedo::dtDate);
    for (Nedo* box : { datStartDate, datEndDate }) {
        box->setDataFormat(QStringLiteral("dd-MM-yyyy"));
        box->setMaxLength(10);
        box->setAutoTab(true);
    }
    // The buddies make the & letters in the captions work: Alt+S in "&Start Date" moves to
    // datStartDate. A label without a buddy would only show the underlined letter.
    lblPeriod->setBuddy(pikroPeriods);
    lblStartDate->setBuddy(datStartDate);
    lblEndDate->setBuddy(datEndDate);
    lblSelVTypes = NamedLabel(this, QStringLiteral("lblSelVTypes"), QStringLiteral("Select Voucher Types"));
    lstTypes = new QListWidget(this);
    lstTypes->setObjectName(QStringLiteral("lstTypes"));
    lstTypes->setSelectionMode(QAbstractItemView::MultiSelection);
    cmdPreview = NamedButton(this, QStringLiteral("cmdPreview"), QStringLiteral("Pr&eview"));
    cmdPrint = NamedButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print"));
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdReturn = NamedButton(this, QStringLiteral("cmdReturn"), QStringLiteral("&Return"));

    place(lblPeriod, 120, 180, 1600, 255);
    place(pikroPeriods, 1740, 135, 1900, 315);
    place(lblStartDate, 120, 360, 1600, 255);
    place(datStartDate, 1740, 315, 1500, 315);
    place(lblEndDate, 120, 765, 1600, 255);
    place(datEndDate, 1740, 750, 1500, 315);
    place(lblSelVTypes, 3810, 135, 1620, 255);
    place(lstTypes, 3810, 435, 1620, 1635);
    // The buttons get only a size here; Settings works out their positions, because these depend
    // on the dialog's width.
    for (QPushButton* b : { cmdPreview, cmdPrint, cmdOK, cmdReturn })
        b->resize(px(kButtonWidth), px(kButtonHeight));

    connect(pikroPeriods, &Pikro::change, this, [this] { pikroPeriods_Change(); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdReturn, &QPushButton::clicked, this, [this] { cmdReturn_Click(); });
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape acts only while the focus is in this dialog or one of its children, so it does not
    // fire for another window of the application.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, [this] { escapePressed(); });

    const QList<QWidget*> order { pikroPeriods, datStartDate, datEndDate, lstTypes, cmdPreview, cmdPrint, cmdOK,
        cmdReturn };
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    setFixedSize(px(kPlainWidth), px(kHeight));
}

const QStringList& frmDatesCommon::BookTypes()
{
    // The books' types after the company's; the cash vouchers stand in the day book under the
    // company's types (a receipt under "Receipts"), so these two are all it adds.
    static const QStringList types { QStringLiteral("Sale"), QStringLiteral("Purchase") };
    return types;
}

// Clearing first keeps a second call from doubling the names, but it also drops the user's
// selection. With no recordset or no rows, the list holds just the BookTypes names.
void frmDatesCommon::fillTypes()
{
    lstTypes->clear();
    auto rst = objADO->MakeRecordSet(QStringLiteral("SELECT strVoucherTypeID FROM Ac_VoucherTypes ORDER BY rowid"));
    if (rst && rst->recordCount() > 0) {
        for (rst->moveFirst(); !rst->eof(); rst->moveNext()) {
            const QString name = rst->value(0).toString();
            if (name != QLatin1String("Auto"))
                lstTypes->addItem(name);
        }
    }
    for (const QString& name : BookTypes())
        lstTypes->addItem(name);
}

// The names come out in list order, not in the order they were clicked. With nothing selected the
// result is an empty list, which BuildDayBook passes on as it is.
QStringList frmDatesCommon::chosenTypes() const
{
    QStringList out;
    for (int i = 0; i < lstTypes->count(); ++i)
        if (lstTypes->item(i)->isSelected())
            out << lstTypes->item(i)->text();
    return out;
}

// Settings 1 and 4 offer OK, 2 and 5 offer Print and Preview, and 4 and 5 add the period list
// above the dates. Set Task before calling this: Task 0 decides the width and whether the type
// list is shown and filled.
void frmDatesCommon::Settings(int Setting)
{
    const bool dayBook = Task == 0;
    // The type list and its caption take the caption's width where it runs wider than designed.
    const int listWidth = std::max(px(1620), lblSelVTypes->sizeHint().width());
    lblSelVTypes->resize(listWidth, lblSelVTypes->height());
    lstTypes->resize(listWidth, lstTypes->height());
    // At the designed list width both values agree: 3810 + 1620 + 180 = 5610 twips. A wider
    // caption makes the second one larger, and the dialog grows with it.
    const int widthPx = dayBook ? std::max(px(kDayBookWidth), lstTypes->x() + listWidth + px(180)) : px(kPlainWidth);
    setFixedSize(widthPx, px(kHeight));
    lstTypes->setVisible(dayBook);
    lblSelVTypes->setVisible(dayBook);
    if (dayBook)
        fillTypes();

    // Hiding these first lets a repeated call with another Setting start from a clean layout.
    // cmdReturn is not among them, as it stays in each layout.
    for (QWidget* w : std::initializer_list<QWidget*> {
             cmdOK, cmdPrint, cmdPreview, pikroPeriods, lblPeriod, lblStartDate, lblEndDate, datStartDate, datEndDate })
        w->hide();

    // The buttons are laid out from the right edge, so cmdReturn has to be moved before the
    // others, which take their place from its x. In the plain width it starts at 4065 - 1000 - 50
    // = 3015 twips, and OK at 3015 - 1000 - 10 = 2005.
    const int bottom = px(kHeight) - cmdReturn->height() - px(50);
    cmdReturn->move(widthPx - cmdReturn->width() - px(50), bottom);

    auto datesAt = [this](int startLabel, int startBox, int endLabel, int endBox) {
        lblStartDate->move(lblStartDate->x(), px(startLabel));
        datStartDate->move(datStartDate->x(), px(startBox));
        lblEndDate->move(lblEndDate->x(), px(endLabel));
        datEndDate->move(datEndDate->x(), px(endBox));
    };
    // Puts the dates back to their upper position, since an earlier call may have moved them down
    // for the period list.
    datesAt(360, 315, 765, 750);
    const bool withList = Setting == 4 || Setting == 5;
    if (Setting == 1 || Setting == 4) {
        cmdOK->move(cmdReturn->x() - (cmdOK->width() + px(10)), bottom);
    } else if (Setting == 2 || Setting == 5) {
        cmdPrint->move(cmdReturn->x() - cmdPrint->width(), bottom);
        cmdPreview->move(cmdPrint->x() - cmdPreview->width(), bottom);
    }
    if (withList) {
        FillPeriodList(pikroPeriods, true, true, false, false);
        // The period list ends at 135 + 315 = 450 twips, so the start box moves from 315 to 540 to
        // stay below it.
        datesAt(585, 540, 990, 945);
    }
    ShowSettingControls(Setting);
}

// Expects Settings to have hidden and placed the controls already. The focus goes to the period
// list where there is one, otherwise to the start date.
void frmDatesCommon::ShowSettingControls(int Setting)
{
    for (QWidget* w : std::initializer_list<QWidget*> { lblStartDate, lblEndDate, datStartDate, datEndDate })
        w->show();
    if (Setting == 1 || Setting == 4) {
        cmdOK->show();
    } else if (Setting == 2 || Setting == 5) {
        cmdPrint->show();
        cmdPreview->show();
    } else {
        // For another Setting just the dates appear: the period list stays hidden and the focus is
        // not moved.
        return;
    }
    const bool withList = Setting == 4 || Setting == 5;
    lblPeriod->setVisible(withList);
    pikroPeriods->setVisible(withList);
    (withList ? static_cast<QWidget*>(pikroPeriods) : datStartDate)->setFocus(Qt::OtherFocusReason);
}

void frmDatesCommon::color(quint32 value)
{
    const QColor back = ui::vbColor(value);
    for (QWidget* w : std::initializer_list<QWidget*> { this, cmdOK, cmdPreview, cmdPrint, cmdReturn }) {
        // Works on a copy of the widget's own palette, so its other colours are kept; the dialog
        // takes the colour as its window background, the buttons as their button face.
        QPalette p = w->palette();
        p.setColor(w == this ? QPalette::Window : QPalette::Button, back);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
}

void frmDatesCommon::pikroPeriods_Change() { ApplyChosenPeriod(pikroPeriods, datStartDate, datEndDate); }

// True only when both dates parse, the end is not before the start and both pass the DateIsInvalid
// checks. It can also change the end box, so read that box after the call, not before.
bool frmDatesCommon::ValidateDates()
{
    const auto error = [](const QString& text) { ui::MsgBox::show(text, vbOKOnly, QStringLiteral("Error!")); };
    const auto start = dateOf(datStartDate);
    if (!start) {
        error(QStringLiteral("Invalid Start Date"));
        if (datStartDate->isEnabled())
            datStartDate->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // No end date: the day book of the one day.
    if (!dateOf(datEndDate))
        datEndDate->setText(datStartDate->text());
    const auto end = dateOf(datEndDate);
    // daysTo is negative when the end is earlier: 10 March to 9 March gives -1 and stops, while
    // the same day gives 0 and passes.
    if (!end || start->daysTo(*end) < 0) {
        error(QStringLiteral("End Date cannot be less than Start Date."));
        return false;
    }
    if (objADO->DateIsInvalid(datStartDate, QStringLiteral("Invalid Start Date."), true, true))
        return false;
    return !objADO->DateIsInvalid(datEndDate, QStringLiteral("Invalid End Date."), true, true);
}

// The dates are checked whatever the Task, but only Task 0 goes on to produce output.
void frmDatesCommon::PrintOrPreview(bool Preview)
{
    if (!ValidateDates())
        return;
    if (Task == 0)
        BuildDayBook(Preview);
}

// Call only after ValidateDates has returned true: both dates are dereferenced without a test.
void frmDatesCommon::BuildDayBook(bool Preview)
{
    // A failing query or print is reported and the dialog stays as it was.
    try {
        std::unique_ptr<db::Recordset> book;
        {
            // The inner block ends the busy state before printing or the preview starts; book is
            // declared outside it so that the rows outlive the block.
            ui::MousePointer::Busy busy;
            book = OpenDayBook(*dateOf(datStartDate), *dateOf(datEndDate), chosenTypes());
        }
        const QString title
            = QStringLiteral("Day Book From ") + datStartDate->text() + QStringLiteral(" To ") + datEndDate->text();
        PrintDayBook(book, title, Preview);
    } catch (...) {
        ShowErrorMessage();
    }
    // Reached after success and failure alike, because the handler above catches everything.
    ui::MousePointer::set(vbDefault);
}

void frmDatesCommon::cmdReturn_Click() { close(); }

void frmDatesCommon::escapePressed()
{
    // Remembered before the question takes the focus. The QPointer turns null if that control is
    // destroyed meanwhile, so the test below is enough.
    QPointer<QWidget> had = focusWidget();
    if (ui::MsgBox::show(
            QStringLiteral("Do you want to Close this form?"), vbYesNo | vbQuestion, QStringLiteral("Confirm!"))
        == vbYes) {
        close();
        return;
    }
    if (had)
        had->setFocus(Qt::OtherFocusReason);
}

// A missing title is reported ahead of a missing Task, so one showing gives at most one of the two
// messages, and the dialog stays open after it.
void frmDatesCommon::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Placed once, as it loads: 1000 twips down, centred across at the width it is designed at.
    auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    // Outside an MDI area there is no frame, so nothing is moved and m_placed stays false.
    if (!m_placed && frame && frame->mdiArea()) {
        m_placed = true;
        const QMargins m = frame->contentsMargins();
        const int designWidth = px(kPlainWidth) + m.left() + m.right();
        // With a viewport of 1000 pixels and a design width of 300 the left edge lands at 350; a
        // viewport narrower than the dialog gives 0 instead of a negative position.
        frame->move(std::max(0, (frame->mdiArea()->viewport()->width() - designWidth) / 2), px(1000));
    }
    // The caller's part: both are set before the dialog is shown.
    if (windowTitle().isEmpty())
        ShowErrorMessage(-2147221505, QStringLiteral("Property Caption has not been set."));
    else if (Task == -1)
        ShowErrorMessage(-2147221506, QStringLiteral("Public Variable Task has not been set."));
}
