/*
 * Runs the window in which a company is opened, created, modified or removed from the shared
 * index. Its list, password, detail and progress frames lie in one grid cell, and showing, hiding
 * and disabling them is what moves the user from step to step. The buttons put the wanted step
 * into Action (0 create, 1 modify, 2 remove, 3 open); all but create then go through the password
 * frame, and CarryOutAction does the work once the password is accepted. CheckCompanyPassword
 * leaves the record in m_buffer, from which the opening takes the company. FilesRequired2CreateCmp
 * must be filled before the window is first shown.
 */
#include "app/frmCreateSelectCompany.h"
#include "app/GuardedApplication.h"

#include "app/PasswordHash.h"
#include "app/Startup.h"
#include "app/StartupReminders.h"
#include "app/TemplateDatabase.h"
#include "controls/nedo/Nedo.h"
#include "core/DatesTable.h"
#include "core/FormControls.h"
#include "core/InstallationSettings.h"
#include "core/clsADO.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/VbFiles.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/VbKeys.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace {

const QString errorTitle = QStringLiteral("Error!");
const QString noCompanyCaption = QStringLiteral("No Company Selected");

QPushButton *button(QWidget *parent, const QString &name, const QString &caption)
{
    return NamedButton(parent, name, caption);
}

// Typing is limited to ten letters and digits, the same characters normalPassword keeps, so
// nothing the user can type is silently dropped later. The validator belongs to the box and goes
// with it.
QLineEdit *passwordBox(QWidget *parent, const QString &name)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setEchoMode(QLineEdit::Password);
    box->setMaxLength(10);
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,10}")), box));
    return box;
}

// The frames lie over one another in the same cell, so each paints its own background; otherwise
// the one below would show through.
QFrame *frame(QWidget *parent, const QString &name)
{
    auto *f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    f->setAutoFillBackground(true);
    return f;
}

// Blue caption bar with white text, as the floating dialogs of the program.
QLabel *captionBar(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 255));
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    label->setContentsMargins(4, 2, 4, 2);
    return label;
}

// One row of the detail form. The field name serves both as the box's object name and as the key
// into CompanyRecord, so it must be a name the record knows.
struct DetailField {
    const char *caption;
    const char *field;
    int dataType;
    bool required;
};

// The order fixes the place on the form and the tab order: eight rows to a column. The first entry
// is also the box that gets the focus when the details open.
const DetailField detailFields[] = {
    { "&1. Name *", "strCompName", Nedo::dtProperCase, true },
    { "&2. Nick Name", "strNickName", Nedo::dtProperCase, false },
    { "&3. Address *", "strAddress", Nedo::dtProperCase, true },
    { "&4. District *", "strDistrict", Nedo::dtProperCase, true },
    { "&3 State *", "strState", Nedo::dtProperCase, true },
    { "&3. PIN Code", "strPINCode", Nedo::dtNoneButUpperCase, false },
    { "&5. Deals In", "strDealsIn", Nedo::dtProperCase, false },
    { "&6. Phone (Off)", "strPhoneOff", Nedo::dtNoneButUpperCase, false },
    { "&7. Phone (Resi)", "strPhoneResi", Nedo::dtNoneButUpperCase, false },
    { "&8. Fax", "strFax", Nedo::dtNoneButUpperCase, false },
    { "&9. Email", "strEmail", Nedo::dtNone, false },
    { "&A. GST", "strLST", Nedo::dtProperCase, false },
    { "&D. CST", "strCST", Nedo::dtProperCase, false },
    { "&B. VAT", "strVAT", Nedo::dtProperCase, false },
    { "&E Income Tax No.", "strIncomeTaxNo", Nedo::dtProperCase, false },
    { "&E. Wallpaper", "strWallPaperPath", Nedo::dtNone, false },
};

// The company password: letters and digits, compared without regard to case.
QString normalPassword(const QString &text)
{
    // Upper-cases first and then keeps only A to Z and 0 to 9, so "ab-12" and "AB12" give the same
    // text and therefore match the same hash.
    QString out;
    for (const QChar c : text.toUpper())
        if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
            out.append(c);
    return out;
}

}

frmCreateSelectCompany::frmCreateSelectCompany(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmCreateSelectCompany"));
    setProperty(GuardedApplication::enterMovesOnFromButtons, true);
    buildUi();
}

frmCreateSelectCompany::~frmCreateSelectCompany() = default;

void frmCreateSelectCompany::buildUi()
{
    setWindowTitle(QStringLiteral("Select Company"));
    // Integer division makes this 564 by 367 pixels.
    resize(8460 / 15, 4905 / 15 + 40);
    auto *outer = new QGridLayout(this);

    frameSelectCompany = frame(this, QStringLiteral("frameSelectCompany"));
    auto *listLayout = new QGridLayout(frameSelectCompany);
    lblHeading = new QLabel(frameSelectCompany);
    lblHeading->setObjectName(QStringLiteral("lblHeading"));
    QFont headingFont = lblHeading->font();
    headingFont.setPointSize(13);
    headingFont.setBold(true);
    lblHeading->setFont(headingFont);
    listSelectCompany = new QListWidget(frameSelectCompany);
    listSelectCompany->setObjectName(QStringLiteral("listSelectCompany"));
    // Rows are sorted by name, so a row number says nothing about the company; each item carries
    // its company number in Qt::UserRole instead.
    listSelectCompany->setSortingEnabled(true);
    lblFolderName = new QLabel(frameSelectCompany);
    lblFolderName->setObjectName(QStringLiteral("lblFolderName"));
    cmdSelect = button(frameSelectCompany, QStringLiteral("cmdSelect"), QStringLiteral("&Select"));
    cmdCreateNew = button(frameSelectCompany, QStringLiteral("cmdCreateNew"), QStringLiteral("&Create New"));
    cmdModifyDetails = button(frameSelectCompany, QStringLiteral("cmdModifyDetails"), QStringLiteral("&Modify Details"));
    cmdRemoveCompany = button(frameSelectCompany, QStringLiteral("cmdRemoveCompany"), QStringLiteral("Rem&ove Company"));
    cmdRemoveCompany->setToolTip(QStringLiteral("Removes selected company from the list. It does not delete data."));
    cmdExit = button(frameSelectCompany, QStringLiteral("cmdExit"), QStringLiteral("&Exit"));
    listLayout->addWidget(lblHeading, 0, 0, 1, 2);
    listLayout->addWidget(listSelectCompany, 1, 0, 6, 1);
    listLayout->addWidget(cmdSelect, 1, 1);
    listLayout->addWidget(cmdCreateNew, 2, 1);
    listLayout->addWidget(cmdModifyDetails, 3, 1);
    listLayout->addWidget(cmdRemoveCompany, 4, 1);
    listLayout->addWidget(cmdExit, 5, 1);
    listLayout->addWidget(lblFolderName, 7, 0, 1, 2);
    // Every top-level frame goes into cell 0,0, so whichever is shown and raised takes the place
    // of the others.
    outer->addWidget(frameSelectCompany, 0, 0);

    framePassword = frame(this, QStringLiteral("framePassword"));
    auto *pwLayout = new QVBoxLayout(framePassword);
    FrameEnterPassword = frame(framePassword, QStringLiteral("FrameEnterPassword"));
    {
        auto *l = new QGridLayout(FrameEnterPassword);
        l->addWidget(captionBar(FrameEnterPassword, QStringLiteral("Authentication")), 0, 0, 1, 3);
        auto *label = new QLabel(QStringLiteral("&Enter Password"), FrameEnterPassword);
        txtPass = passwordBox(FrameEnterPassword, QStringLiteral("txtPass"));
        label->setBuddy(txtPass);
        cmdEnterPasswordOK = button(FrameEnterPassword, QStringLiteral("cmdEnterPasswordOK"), QStringLiteral("&OK"));
        cmdEnterPasswordCancel
            = button(FrameEnterPassword, QStringLiteral("cmdEnterPasswordCancel"), QStringLiteral("&Cancel"));
        cmdChange = button(FrameEnterPassword, QStringLiteral("cmdChange"), QStringLiteral("C&hange"));
        l->addWidget(label, 1, 0);
        l->addWidget(txtPass, 1, 1, 1, 2);
        l->addWidget(cmdEnterPasswordOK, 2, 0);
        l->addWidget(cmdEnterPasswordCancel, 2, 1);
        l->addWidget(cmdChange, 2, 2);
    }
    FrameChangePassword = frame(framePassword, QStringLiteral("FrameChangePassword"));
    {
        auto *l = new QGridLayout(FrameChangePassword);
        l->addWidget(captionBar(FrameChangePassword, QStringLiteral("Change Password")), 0, 0, 1, 2);
        txtOldPass = passwordBox(FrameChangePassword, QStringLiteral("txtOldPass"));
        txtNewPass = passwordBox(FrameChangePassword, QStringLiteral("txtNewPass"));
        txtConfimPass = passwordBox(FrameChangePassword, QStringLiteral("txtConfimPass"));
        l->addWidget(new QLabel(QStringLiteral("Old"), FrameChangePassword), 1, 0);
        l->addWidget(txtOldPass, 1, 1);
        l->addWidget(new QLabel(QStringLiteral("New"), FrameChangePassword), 2, 0);
        l->addWidget(txtNewPass, 2, 1);
        l->addWidget(new QLabel(QStringLiteral("Confirm"), FrameChangePassword), 3, 0);
        l->addWidget(txtConfimPass, 3, 1);
        cmdChangePasswordOK = button(FrameChangePassword, QStringLiteral("cmdChangePasswordOK"), QStringLiteral("&OK"));
        cmdChangePasswordCancel
            = button(FrameChangePassword, QStringLiteral("cmdChangePasswordCancel"), QStringLiteral("&Cancel"));
        l->addWidget(cmdChangePasswordOK, 4, 0);
        l->addWidget(cmdChangePasswordCancel, 4, 1);
    }
    pwLayout->addWidget(FrameEnterPassword);
    pwLayout->addWidget(FrameChangePassword);
    outer->addWidget(framePassword, 0, 0, Qt::AlignCenter);

    frameCompDetail = frame(this, QStringLiteral("frameCompDetail"));
    {
        auto *l = new QGridLayout(frameCompDetail);
        int i = 0;
        for (const DetailField &detail : detailFields) {
            auto *label = new QLabel(QString::fromLatin1(detail.caption), frameCompDetail);
            auto *nedo = new Nedo(frameCompDetail);
            nedo->setObjectName(QString::fromLatin1(detail.field));
            nedo->readProperties(ui::PropertyBag());
            nedo->setDataType(detail.dataType);
            label->setBuddy(nedo);
            detailBoxes.append(nedo);
            // Each group of eight takes two grid columns, label and box. Entry 9, strFax, gets row
            // 1 and column 2 for its label, with its box in column 3; the buttons follow in row 8,
            // below both groups.
            const int row = i % 8, col = (i / 8) * 2;
            l->addWidget(label, row, col);
            l->addWidget(nedo, row, col + 1);
            ++i;
        }
        // The box is locked against typing; its text is set in code by Browse, by Delete and when
        // a record is shown.
        box(QStringLiteral("strWallPaperPath"))->setLocked(true);
        cmdBrowse = button(frameCompDetail, QStringLiteral("cmdBrowse"), QStringLiteral("Bro&wse..."));
        cmdCompDeatailOK = button(frameCompDetail, QStringLiteral("cmdCompDeatailOK"), QStringLiteral("&OK"));
        cmdCompDetailCancel = button(frameCompDetail, QStringLiteral("cmdCompDetailCancel"), QStringLiteral("&Cancel"));
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(cmdBrowse);
        buttons->addStretch();
        buttons->addWidget(cmdCompDeatailOK);
        buttons->addWidget(cmdCompDetailCancel);
        l->addLayout(buttons, 8, 0, 1, 4);
    }
    outer->addWidget(frameCompDetail, 0, 0);

    FramePBar = frame(this, QStringLiteral("FramePBar"));
    {
        auto *l = new QVBoxLayout(FramePBar);
        l->addWidget(captionBar(FramePBar, QString()));
        lblProgress = new QLabel(QStringLiteral("Progress"), FramePBar);
        lblProgress->setObjectName(QStringLiteral("lblProgress"));
        pBar = new QProgressBar(FramePBar);
        pBar->setObjectName(QStringLiteral("pBar"));
        l->addWidget(lblProgress);
        l->addWidget(pBar);
    }
    outer->addWidget(FramePBar, 0, 0, Qt::AlignCenter);

    listSelectCompany->installEventFilter(this);
    // This signal also comes when code selects a row, so setCurrentRow alone brings the details
    // and the folder name up to date.
    connect(listSelectCompany, &QListWidget::itemSelectionChanged, this, &frmCreateSelectCompany::listSelectCompany_Click);
    connect(listSelectCompany, &QListWidget::itemDoubleClicked, this, &frmCreateSelectCompany::cmdSelect_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmCreateSelectCompany::cmdSelect_Click);
    connect(cmdCreateNew, &QPushButton::clicked, this, &frmCreateSelectCompany::cmdCreateNew_Click);
    connect(cmdModifyDetails, &QPushButton::clicked, this, &frmCreateSelectCompany::cmdModifyDetails_Click);
    connect(cmdRemoveCompany, &QPushButton::clicked, this, &frmCreateSelectCompany::cmdRemoveCompany_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmCreateSelectCompany::cmdExit_Click);
    connect(cmdEnterPasswordOK, &QPushButton::clicked, this, &frmCreateSelectCompany::cmdEnterPasswordOK_Click);
    // Cancel only hides the frame and leaves Action as it was; the buttons that ask for a password
    // set Action anew each time.
    connect(cmdEnterPasswordCancel, &QPushButton::clicked, this, &frmCreateSelectCompany::hidePasswordFrame);
    connect(cmdChange, &QPushButton::clicked, this, [this] { showPasswordSubFrame(FrameChangePassword); });
    connect(cmdChangePasswordCancel, &QPushButton::clicked, this, [this] { showPasswordSubFrame(FrameEnterPassword); });
    connect(cmdChangePasswordOK, &QPushButton::clicked, this, &frmCreateSelectCompany::cmdChangePasswordOK_Click);
    connect(cmdCompDeatailOK, &QPushButton::clicked, this, &frmCreateSelectCompany::cmdCompDeatailOK_Click);
    connect(cmdCompDetailCancel, &QPushButton::clicked, this, &frmCreateSelectCompany::cmdCompDetailCancel_Click);
    connect(cmdBrowse, &QPushButton::clicked, this, &frmCreateSelectCompany::cmdBrowse_Click);
    // Browse alone fills the wallpaper box: Delete empties it, a typed character points to Browse.
    Nedo* wallpaper = box(QStringLiteral("strWallPaperPath"));
    connect(wallpaper, &Nedo::keyDown, this, [wallpaper](int& keyCode, int&) {
        if (keyCode == vbKeyDelete)
            wallpaper->setText(QString());
    });
    connect(wallpaper, &Nedo::keyPress, this, [this](int& keyAscii) {
        // Escape (27) and Enter (13) pass untouched, so the keys that leave or move on from the
        // box do not raise the message.
        if (keyAscii == 27 || keyAscii == 13)
            return;
        // The key is passed by reference, so Nedo gets the zero back in place of the typed
        // character.
        keyAscii = 0;
        ui::MsgBox::show(
            QStringLiteral("Click on Browse to locate wallpaper or press Delete to disable current wallpaper."));
        cmdBrowse->setFocus();
    });

    framePassword->hide();
    FrameChangePassword->hide();
    frameCompDetail->hide();
    FramePBar->hide();
}

// Looks a box up by field name without regard to case and gives null for an unknown one. Callers
// here use the result directly, so the names they pass must stand in detailFields.
Nedo *frmCreateSelectCompany::box(const QString &fieldName) const
{
    for (Nedo *b : detailBoxes)
        if (b->objectName().compare(fieldName, Qt::CaseInsensitive) == 0)
            return b;
    return nullptr;
}

// Built anew on each call from m_dataFolder, which Form_Load fills; nothing may ask for the index
// before that.
CompanyIndex frmCreateSelectCompany::index() const
{
    return CompanyIndex(m_dataFolder);
}

void frmCreateSelectCompany::setSelectCaption()
{
    setWindowTitle(Startup::productName() + QStringLiteral(" - ") + QStringLiteral("Select ") + OrganizationName);
}

// With a main window, its title is the only sign of an open company: any title other than
// frmCaption, or the default caption when that property is missing, counts as open. Code that
// opens or gives up a company must therefore set the title. Without a main window the name in
// CurrentCompany decides.
bool frmCreateSelectCompany::companyIsOpen() const
{
    if (!CallForm)
        return !CurrentCompany.strCompName.isEmpty();
    const QVariant caption = CallForm->property("frmCaption");
    const QString closed = caption.isValid() ? caption.toString() : noCompanyCaption;
    return CallForm->windowTitle() != closed;
}

// Brings the window to its starting state and clears the other forms away. It runs once per
// window, before the list is filled, because it sets the folder the index is read from.
void frmCreateSelectCompany::Form_Load()
{
    frameSelectCompany->show();
    framePassword->hide();
    frameCompDetail->hide();
    FrameChangePassword->hide();
    FrameEnterPassword->show();
    setSelectCaption();
    cmdExit->show();
    const QString source = QStringLiteral("Source: frmCreateSelectCompany\r");
    // CloseCompanyWindow empties this list, so it has to be filled again before each new window.
    // The exception reaches showEvent, which shows it.
    if (FilesRequired2CreateCmp.isEmpty())
        throw vb::Error(-2147221505, QString(),
            source + QStringLiteral("Collection FilesRequired2CreateCmp has not been initialized."));
    if (CallForm)
        CallForm->hide();
    placeOnScreen();
    // Every other form closes while a company is chosen; the main window stays loaded, hidden.
    for (QWidget *form : ui::FormRegistry::loadedForms()) {
        if (form == this || form == CallForm.data())
            continue;
        if (form->objectName().compare(QLatin1String("frmLogin"), Qt::CaseInsensitive) == 0)
            continue; // the login closes itself after handing over
        ui::FormRegistry::unload(form);
    }
    // File and folder names are appended straight to this path, so it must end in a slash.
    m_dataFolder = strApplicationPath;
    if (!m_dataFolder.endsWith(QLatin1Char('/')))
        m_dataFolder += QLatin1Char('/');
    // No step is chosen yet; CarryOutAction does nothing for -1.
    Action = -1;
    lblHeading->setText(QStringLiteral("Select ") + OrganizationName);
    // Set last, so a load that threw is tried again at the next show and activation events leave
    // the index alone until then.
    m_loaded = true;
}

// Loads once but activates on every show. Exceptions stop here because they must not pass through
// Qt's event handling.
void frmCreateSelectCompany::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    try {
        if (!m_loaded)
            Form_Load();
        Form_Activate();
    } catch (const std::exception &) {
        ShowErrorMessage();
    }
}

bool frmCreateSelectCompany::eventFilter(QObject* watched, QEvent* event)
{
    // Back in the list, the caption reads "Select" again, whatever frame set it.
    if (watched == listSelectCompany && event->type() == QEvent::FocusIn)
        setSelectCaption();
    // The event is only observed; the list still gets it and handles its focus as usual.
    return QWidget::eventFilter(watched, event);
}

bool frmCreateSelectCompany::event(QEvent* event)
{
    // Every activation re-reads the index, so companies added from another machine appear;
    // the company chosen stays chosen.
    if (event->type() == QEvent::WindowActivate && m_loaded && frameSelectCompany->isVisible()
        && frameSelectCompany->isEnabled()) {
        // The number is kept, not the row: refilling clears the list, and a company added
        // elsewhere may move the rows. If the chosen company is gone, nothing is selected
        // afterwards and Select asks for a choice.
        const qint32 chosen = selectedNumber();
        try {
            FillCompanyList();
        } catch (const std::exception&) {
            // The list stays empty; the next activation or Select tries again.
        }
        for (int i = 0; i < listSelectCompany->count(); ++i)
            if (listSelectCompany->item(i)->data(Qt::UserRole).toInt() == chosen)
                listSelectCompany->setCurrentRow(i);
    }
    return QWidget::event(event);
}

// The list is emptied before the index is touched, so a failure leaves it empty rather than stale.
// Refilling drops the selection; callers that need one must set it again.
void frmCreateSelectCompany::FillCompanyList()
{
    listSelectCompany->clear();
    // One index object serves both calls, so the file is made sure of before it is read.
    const CompanyIndex idx = index();
    idx.ensureExists();
    for (const auto &[name, number] : idx.listCompanies()) {
        auto *item = new QListWidgetItem(name);
        item->setData(Qt::UserRole, number);
        listSelectCompany->addItem(item);
    }
}

// Fills the list and picks a row: the open company if its name is found, otherwise the first. An
// empty list is left without a selection.
void frmCreateSelectCompany::Form_Activate()
{
    try {
        FillCompanyList();
    } catch (const std::exception &) {
        ShowErrorMessage();
        return;
    }
    if (listSelectCompany->count() == 0)
        return;
    int row = 0;
    // The name is taken from the main window's title, which exists only with CallForm;
    // companyIsOpen can be true without one.
    if (companyIsOpen() && CallForm) {
        const QString caption = CallForm->windowTitle();
        // The title is cut at the first separator and its three characters skipped, so "Prog - A -
        // B" yields "A - B" and a company name may itself contain " - ".
        const qsizetype dash = caption.indexOf(QLatin1String(" - "));
        const QString name = (dash >= 0 ? caption.mid(dash + 3) : caption).trimmed();
        for (int i = 0; i < listSelectCompany->count(); ++i)
            if (listSelectCompany->item(i)->text() == name)
                row = i;
    }
    // Selecting the row also loads the company's details through the selection signal.
    listSelectCompany->setCurrentRow(row);
}

// A current item that is not selected counts as no choice, so the result is -1 there as well as in
// an empty list. Callers test for a number below 0.
qint32 frmCreateSelectCompany::selectedNumber() const
{
    const QListWidgetItem *item = listSelectCompany->currentItem();
    if (!item || !item->isSelected())
        return -1;
    return item->data(Qt::UserRole).toInt();
}

void frmCreateSelectCompany::listSelectCompany_Click()
{
    // Clearing the list can raise the signal too, with nothing selected; there is then no company
    // to show.
    const qint32 number = selectedNumber();
    if (number < 0)
        return;
    ShowCompanyDetails(number);
    lblFolderName->setText(QStringLiteral("Data Folder Name: ") + QString::number(number) + QStringLiteral(".CMP"));
}

// Reads the record afresh from the index and puts it into the detail boxes, hidden or not. A
// lookup result below 1 means no such record; the boxes then keep their former contents.
void frmCreateSelectCompany::ShowCompanyDetails(qint32 number)
{
    CompanyRecord record;
    if (index().FindCompanyRecord(number, true, &record) < 1) {
        ui::MsgBox::show(QStringLiteral("Details of this ") + OrganizationName + QStringLiteral(" are missing."), vbOKOnly,
            errorTitle);
        return;
    }
    for (Nedo *b : detailBoxes)
        b->setText(record.field(b->objectName()).trimmed());
}

// Empties the boxes of both sub-frames, so text typed for one company or step is not still there
// when the next one asks.
void frmCreateSelectCompany::ClearPasswordBoxes()
{
    txtPass->clear();
    txtOldPass->clear();
    txtNewPass->clear();
    txtConfimPass->clear();
}

void frmCreateSelectCompany::placeOnScreen()
{
    // Centred in the screen's free area (without panels), a little above the middle, never off it.
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    // The larger of the two sizes is taken, as the frame geometry may not yet include the window's
    // border before the first show.
    const QSize outer = frameGeometry().size().expandedTo(size());
    const int left = free.left() + std::max(0, (free.width() - outer.width()) / 2);
    // The window sits 33 pixels above the middle, but not above the free area: with 1040 pixels
    // free and a height of 400 it is 320 - 33 = 287 down, while with 420 free 10 - 33 is negative
    // and becomes 0.
    const int top = free.top() + std::max(0, (free.height() - outer.height()) / 2 - 33);
    move(left, top);
}

// The list is disabled while the password is asked, so the selection cannot change between the
// check and the action, both of which read selectedNumber again.
void frmCreateSelectCompany::showPasswordFrame()
{
    frameSelectCompany->setEnabled(false);
    // Shown before the sub-frames are tested below, because isVisible is false for a child of a
    // hidden parent.
    framePassword->show();
    framePassword->raise();
    // The sub-frame shown last takes the keys: its first box.
    if (FrameEnterPassword->isVisible())
        txtPass->setFocus();
    else
        txtOldPass->setFocus();
}

void frmCreateSelectCompany::showPasswordSubFrame(QFrame* shown)
{
    // The box of the sub-frame shown gets the focus, so no key reaches the hidden one (whose
    // Enter would carry out the pending action).
    QFrame* hidden = shown == FrameEnterPassword ? FrameChangePassword : FrameEnterPassword;
    // The new sub-frame is shown before the other is hidden, so the box to be focused is already
    // on view.
    shown->show();
    hidden->hide();
    (shown == FrameEnterPassword ? txtPass : txtOldPass)->setFocus();
}

void frmCreateSelectCompany::hidePasswordFrame()
{
    framePassword->hide();
    // Enabled before the list gets the focus, since a disabled widget cannot take it.
    frameSelectCompany->setEnabled(true);
    // No focus left in the hidden frame, whose OK would carry out the action left pending.
    if (frameSelectCompany->isVisible())
        listSelectCompany->setFocus();
}

// Opens nothing itself: it notes the step and asks for the password. Double-click and Enter in the
// list come here too, so all three ways pass the same check.
void frmCreateSelectCompany::cmdSelect_Click()
{
    if (selectedNumber() < 0) {
        ui::MsgBox::show(QStringLiteral("Click on the ") + OrganizationName
                + QStringLiteral(" name you want to select and then click on Select button"),
            vbOKOnly, errorTitle);
        return;
    }
    ClearPasswordBoxes();
    Action = 3;
    showPasswordFrame();
}

void frmCreateSelectCompany::cmdModifyDetails_Click()
{
    if (selectedNumber() < 0) {
        ui::MsgBox::show(QStringLiteral("Click on the desired ") + OrganizationName
                + QStringLiteral(" then click on Select button"),
            vbOKOnly, errorTitle);
        return;
    }
    // The company's password is what is asked, whoever the user is.
    setWindowTitle(QStringLiteral("Modify ") + OrganizationName + QStringLiteral(" Detail"));
    Action = 1;
    ClearPasswordBoxes();
    showPasswordFrame();
}

// Only prepares the removal. The password is asked first and the confirmation comes afterwards, in
// CarryOutAction.
void frmCreateSelectCompany::cmdRemoveCompany_Click()
{
    if (selectedNumber() < 0) {
        ui::MsgBox::show(
            QStringLiteral("Select the ") + OrganizationName + QStringLiteral(" you want to remove."), vbOKOnly, errorTitle);
        return;
    }
    Action = 2;
    ClearPasswordBoxes();
    showPasswordFrame();
}

// True means the typed password is accepted for this company. A refusal is explained to the user
// here, so callers only clear the box. With a buffer given, the record is copied out as soon as it
// is found, even if the password is then refused; callers must go by the result, not the buffer.
bool frmCreateSelectCompany::CheckCompanyPassword(qint32 number, const QString &typed, CompanyRecord *buffer)
{
    CompanyRecord record;
    bool accepted = false;
    // Only this company's own record and hash are ever compared.
    if (index().FindCompanyRecord(number, true, &record) >= 1) {
        if (buffer)
            *buffer = record;
        // Brought to the same form in which SetCompanyPassword hashes, so upper and lower case
        // make no difference.
        const QString typedNormal = normalPassword(typed);
        try {
            // The hash decides, not the index's marker: blanking the marker in the shared index
            // file must not open a company that has a password.
            clsADO &config = Startup::configDatabase();
            config.OpenConnection();
            db::Connection &c = config.CmnConection();
            const QString stored
                = c.scalar(QStringLiteral("SELECT strPassword FROM CompanyPasswords WHERE numCompNo = ?"), { number })
                      .toString();
            if (stored.isEmpty() && !record.strCompPassword.trimmed().isEmpty()) {
                // The index says the company has a password but this installation's hash of it
                // is gone (Config.mdb replaced or restored): no typed text can be checked. An
                // administrator may open it and clear the password, to set a new one; anyone
                // else is refused.
                if (!CurrentUserIsAdmin()) {
                    ui::MsgBox::show(QStringLiteral("The password of this company is missing from this installation. "
                                                    "Ask an administrator to open the company and set a new password."),
                        vbOKOnly, errorTitle);
                    return false;
                }
                if (!ConfirmYesNo(QStringLiteral("The password of this company is missing from this installation. "
                                                 "Open it without a password? Set a new password with Modify "
                                                 "afterwards."),
                        QStringLiteral("Confirm")))
                    return false;
                // Clearing the password also blanks the marker in the index. From then on the
                // company counts as one without a password, and this question does not come up
                // again.
                if (!SetCompanyPassword(number, QString()))
                    return false;
                // Read again because the marker has just changed; the copy made above still holds
                // the old one.
                if (buffer)
                    index().FindCompanyRecord(number, true, buffer);
                return true;
            }
            // Neither hash nor marker: the company has no password, and only an empty box is
            // accepted. Any letter or digit typed is refused.
            if (stored.isEmpty()) {
                accepted = typedNormal.isEmpty();
            } else {
                // A stored text that is not in hash form is refused outright and never compared
                // with what was typed.
                const PasswordHash::Result result
                    = PasswordHash::isHashed(stored) ? PasswordHash::check(stored, typedNormal) : PasswordHash::Refused;
                accepted = result == PasswordHash::Accepted || result == PasswordHash::AcceptedOutdated;
                if (result == PasswordHash::AcceptedOutdated) {
                    // A hash of a lower work factor: replaced now, unless it changed meanwhile.
                    try {
                        c.execute(QStringLiteral("UPDATE CompanyPasswords SET strPassword = ? "
                                                 "WHERE numCompNo = ? AND strPassword = ?"),
                            { PasswordHash::hash(typedNormal), number, stored });
                    } catch (const std::exception &) {
                        // The old hash still works; the next check tries again.
                    }
                }
            }
        } catch (const std::exception &) {
            // A database that cannot be opened or read counts as a wrong password, so an error
            // never opens a company.
            accepted = false;
        }
    }
    if (!accepted)
        ui::MsgBox::show(QStringLiteral("Invalid Password"), vbOKOnly, errorTitle);
    return accepted;
}

// Sets the password, or removes it when the text is empty or blank. False means that the company
// is not in the index, or that the text holds no usable character, as "---" does. Database and
// index errors are thrown to the caller after the rollback.
bool frmCreateSelectCompany::SetCompanyPassword(qint32 number, const QString &password)
{
    const CompanyIndex idx = index();
    CompanyRecord record;
    const int at = idx.FindCompanyRecord(number, true, &record);
    if (at < 1)
        return false;
    const QString normal = normalPassword(password);
    if (normal.isEmpty() && !password.trimmed().isEmpty()) {
        // Not quietly turned into no password at all.
        ui::MsgBox::show(QStringLiteral("A company password is made of the letters A to Z and the digits 0 to 9. "
                                        "The password was not changed."),
            vbOKOnly, errorTitle);
        return false;
    }
    clsADO &config = Startup::configDatabase();
    config.OpenConnection();
    db::Connection &c = config.CmnConection();
    // Config.mdb's delete and insert in one transaction; the index's marker is rewritten before
    // the commit, so that a failure of either leaves the old hash, which decides, in force.
    c.beginTrans();
    try {
        // Deleting first lets one path serve a new, a changed and a removed password: whatever was
        // there goes, and a row is inserted only if there is a password to keep.
        c.execute(QStringLiteral("DELETE FROM CompanyPasswords WHERE numCompNo = ?"), { number });
        if (!normal.isEmpty())
            c.execute(QStringLiteral("INSERT INTO CompanyPasswords (numCompNo, strPassword) VALUES (?, ?)"),
                { number, PasswordHash::hash(normal) });
        CompanyRecord changed = record;
        // The index receives only a star as a sign that a password exists; the hash itself goes to
        // Config.mdb.
        changed.strCompPassword = normal.isEmpty() ? QString() : QStringLiteral("*");
        idx.rewrite(at, changed);
        try {
            c.commitTrans();
        } catch (...) {
            try {
                idx.rewrite(at, record); // the marker back to the password still in force
            } catch (...) {
            }
            // Passed on to the outer handler, which rolls back, so the caller learns that the
            // change did not happen.
            throw;
        }
    } catch (...) {
        c.rollbackIfOpen();
        throw;
    }
    return true;
}

// Checks the password and carries out the pending step. m_buffer is filled by the check, which is
// why the opening in CarryOutAction can rely on it.
void frmCreateSelectCompany::cmdEnterPasswordOK_Click()
{
    const qint32 number = selectedNumber();
    if (number < 0)
        return;
    if (!CheckCompanyPassword(number, txtPass->text(), &m_buffer)) {
        txtPass->clear();
        txtPass->setFocus();
        return;
    }
    // A company opened after its password shows the start-up reminders again; the only
    // company of the installation opens as if no password had been asked, and does not.
    const bool opening = Action == 3 && listSelectCompany->count() > 1;
    try {
        // ProgramEnd is the program's way of stopping and is no error, so it is caught apart and
        // without a message.
        CarryOutAction();
    } catch (const ProgramEnd &) {
    } catch (const std::exception &) {
        ShowErrorMessage();
    }
    // The test was made before the action, since the action may refill the list or close the
    // window.
    if (opening)
        blnRemindersPending = true;
}

void frmCreateSelectCompany::cmdChangePasswordOK_Click()
{
    const qint32 number = selectedNumber();
    if (number < 0)
        return;
    // The old password goes through the same check as opening does, including its messages; no
    // buffer is passed because no step follows from it.
    if (!CheckCompanyPassword(number, txtOldPass->text())) {
        txtOldPass->clear();
        txtOldPass->setFocus();
        return;
    }
    // The two texts are compared exactly as typed, before normalising: "abc" and "ABC" are refused
    // as different although both would give the same hash.
    if (txtNewPass->text() != txtConfimPass->text()) {
        ui::MsgBox::show(QStringLiteral("Confirmed Password dont match with New password"), vbOKOnly, errorTitle);
        return;
    }
    try {
        // On false the change frame stays up with its text, so the user can type another password.
        if (!SetCompanyPassword(number, txtNewPass->text()))
            return;
    } catch (const std::exception &) {
        ShowErrorMessage();
        return;
    }
    showPasswordSubFrame(FrameEnterPassword); // the new password is entered there to go on
}

// Performs the step in Action for the selected company. It must run only after
// CheckCompanyPassword has accepted. Exceptions go to cmdEnterPasswordOK_Click, which shows them.
void frmCreateSelectCompany::CarryOutAction()
{
    switch (Action) {
    case 1:
        // Loaded again although selecting the row did so already: a creation begun and cancelled
        // in between has emptied the boxes while the selection stayed.
        ShowCompanyDetails(selectedNumber());
        framePassword->hide();
        frameSelectCompany->hide();
        frameCompDetail->show();
        frameCompDetail->raise();
        detailBoxes.first()->setFocus(); // not left in the hidden password box
        cmdExit->show();
        break;
    case 3: {
        // The company chosen now starts from a fresh database object, year and options.
        ResetSession(SessionScope::Company);
        // The number names the folder: company 7 is opened from 7.CMP/ inside the data folder. The
        // path, name and password are set after the session reset and before SetPath.
        objADO->DBPath = m_dataFolder + QString::number(m_buffer.numCompNo) + QStringLiteral(".CMP/");
        objADO->DBName = QStringLiteral("Data.mdb");
        objADO->DbPassword = InstallationSettings::databasePassword();
        objADO->SetPath();
        // Filled before the main window's procedure is called, so that procedure already finds the
        // new company here.
        CurrentCompany = m_buffer;
        if (CallForm) {
            // Starts as true, so a procedure without a result, or no procedure at all, counts as
            // opened.
            bool opened = true;
            if (!CallPublicProc_of_mdiMain.isEmpty()) {
                // A procedure that reports its result decides; one without a result is trusted.
                const QByteArray proc = CallPublicProc_of_mdiMain.toLatin1();
                // The call with a bool result fails without running the procedure if there is no
                // such signature; it is then called once more without asking for a result.
                if (!QMetaObject::invokeMethod(
                        CallForm, proc.constData(), Qt::DirectConnection, Q_RETURN_ARG(bool, opened)))
                    QMetaObject::invokeMethod(CallForm, proc.constData(), Qt::DirectConnection);
            }
            if (!opened) {
                // The opening has shown why; the main window stays hidden with no company in it
                // and the user chooses again here.
                const QVariant caption = CallForm->property("frmCaption");
                // Puts back the caption that means no company, so companyIsOpen answers false
                // again.
                CallForm->setWindowTitle(caption.isValid() ? caption.toString() : noCompanyCaption);
                CallForm->hide();
                hidePasswordFrame();
                // A hidden Exit is the sign to CloseCompanyWindow that leaving must end the
                // program; there is no open company to go back to.
                cmdExit->hide();
                FillCompanyList();
                listSelectCompany->setFocus();
                return;
            }
            // The title must be set before CloseCompanyWindow below, which reads it through
            // companyIsOpen and would otherwise unload the forms and end the program.
            CallForm->setWindowTitle(Startup::productName() + QStringLiteral(" - ") + CurrentCompany.strCompName.trimmed());
            // The main window opens over the whole screen; one already shown keeps its size.
            if (CallForm->isVisible())
                CallForm->show();
            else
                CallForm->showMaximized();
        } else {
            // No main window in this build: the company database is opened to prove it usable.
            objADO->OpenConnection();
        }
        // An earlier removal or failed opening may have hidden Exit. Shown again here, it keeps
        // CloseCompanyWindow from ending the program just after a successful opening.
        cmdExit->show();
        CloseCompanyWindow();
        // Set before close(), because closeEvent takes an unmarked close as the wish to end the
        // program.
        m_closing = true;
        close();
        break;
    }
    case 2: {
        // Name and number are taken before the list is refilled, which drops the selection.
        const QString name = listSelectCompany->currentItem()->text();
        const qint32 number = selectedNumber();
        const int answer = ui::MsgBox::show(QStringLiteral("This action of yours will remove '") + name
                + QStringLiteral("' from the list, ") + QStringLiteral("but its data folder named '")
                + QString::number(number)
                + QStringLiteral(".CMP' will not be deleted. You may manually delete this folder if you want.")
                + QStringLiteral("\r") + QStringLiteral("Click Yes if you are sure."),
            vbYesNo | vbCritical, QStringLiteral("Confirm!"));
        if (answer != vbYes)
            return;
        // Only the index entry goes; the company's folder stays on disk, as the question has said.
        index().RemoveCompanyRecord(number);
        FillCompanyList();
        frameSelectCompany->setEnabled(true);
        framePassword->hide();
        listSelectCompany->setFocus();
        // With a company open in the main window, Exit is taken away after a removal, and leaving
        // by Escape then ends the program instead of returning to it.
        if (companyIsOpen())
            cmdExit->hide();
        break;
    }
    default:
        break;
    }
}

// The one step that asks for no password, as there is no company yet to protect. Action 0 makes
// the detail frame's OK create a record rather than rewrite the selected one.
void frmCreateSelectCompany::cmdCreateNew_Click()
{
    frameCompDetail->show();
    frameCompDetail->raise();
    frameSelectCompany->hide();
    Action = 0;
    setWindowTitle(QStringLiteral("Create ") + OrganizationName);
    ClearCompanyDetails();
    detailBoxes.first()->setFocus();
}

// Empties the boxes left filled by the last selected company, then proposes the state from the
// installation settings; without such a setting the user has to enter it.
void frmCreateSelectCompany::ClearCompanyDetails()
{
    for (Nedo *b : detailBoxes)
        b->setText(QString());
    box(QStringLiteral("strState"))->setText(InstallationSettings::value(QStringLiteral("Company/DefaultState")));
}

// Checks the four fields in form order and stops at the first empty one, which gets the message
// and the focus, so the user is told of one gap at a time.
bool frmCreateSelectCompany::ValidateCompanyDetails()
{
    const QList<QPair<QString, QString>> required = {
        { QStringLiteral("strCompName"), QStringLiteral("Enter ") + OrganizationName + QStringLiteral(" Name.") },
        { QStringLiteral("strAddress"), QStringLiteral("Enter Address.") },
        { QStringLiteral("strDistrict"), QStringLiteral("Enter District.") },
        { QStringLiteral("strState"), QStringLiteral("Enter State.") },
    };
    for (const auto &[field, message] : required) {
        Nedo *b = box(field);
        if (b->text().isEmpty()) {
            ui::MsgBox::show(message, vbOKOnly, errorTitle);
            b->setFocus();
            return false;
        }
    }
    return true;
}

// Writes the boxes back to the selected company. A missing field or record leaves the detail frame
// open with the index unchanged.
void frmCreateSelectCompany::SaveCompanyDetails()
{
    if (!ValidateCompanyDetails())
        return;
    const CompanyIndex idx = index();
    CompanyRecord record;
    // The stored record is the starting point and only the fields with a box are overwritten, so
    // the company number and the password marker survive the change.
    const int at = idx.FindCompanyRecord(selectedNumber(), true, &record);
    if (at < 1) {
        ui::MsgBox::show(QStringLiteral("Details of this ") + OrganizationName + QStringLiteral(" are missing."), vbOKOnly,
            errorTitle);
        box(QStringLiteral("strCompName"))->setFocus();
        return;
    }
    for (Nedo *b : detailBoxes)
        record.setField(b->objectName(), b->text());
    idx.rewrite(at, record);
    frameCompDetail->hide();
    frameSelectCompany->setEnabled(true);
    frameSelectCompany->show();
    // The list shows names, and the name may just have changed.
    FillCompanyList();
    listSelectCompany->setFocus(); // no focus left in the hidden boxes
}

// Makes a company in this order: index record, folder, copied files, financial year. Any failure
// on the way undoes what was done and returns false, so either the whole company exists or none of
// it.
bool frmCreateSelectCompany::CreateCompany()
{
    if (!ValidateCompanyDetails())
        return false;
    const CompanyIndex idx = index();
    idx.ensureExists();
    // The name is looked up before anything is written, so a duplicate needs no undoing.
    if (idx.FindCompanyRecord(box(QStringLiteral("strCompName"))->text(), false) >= 1) {
        ui::MsgBox::show(QStringLiteral("A ") + OrganizationName + QStringLiteral(" for this name has already been created."),
            vbOKOnly, errorTitle);
        box(QStringLiteral("strCompName"))->setFocus();
        return false;
    }
    FramePBar->show();
    FramePBar->raise();
    CompanyRecord record;
    for (Nedo *b : detailBoxes)
        record.setField(b->objectName(), b->text());
    // A new company starts without a password; one is set later through Change.
    record.strCompPassword.clear();
    record.numCompNo = idx.NextCompanyNumber();
    const QString folder = idx.companyFolder(record.numCompNo);
    // These record how far the work has got, so that the clean-up undoes only what this call did.
    bool recordWritten = false, folderMade = false;
    try {
        idx.append(record);
        recordWritten = true;
        lblProgress->setText(QStringLiteral("Preparing..."));
        vb::makeFolder(folder);
        folderMade = true;
        const QString password = InstallationSettings::databasePassword();
        for (const QString &file : FilesRequired2CreateCmp) {
            const QString from = m_dataFolder + file;
            // The template is rebuilt from the program's schema when the data folder lost it (or
            // holds an empty file); one no company can be made from is refused in words.
            if (file.compare(QLatin1String("Data.mdb"), Qt::CaseInsensitive) == 0)
                PrepareTemplateDatabase(m_dataFolder, password);
            vb::copyFile(from, folder + file, false);
        }
        // Done after the copying, because it opens the new company's own Data.mdb. The throw sends
        // a refusal through the same clean-up as any other failure.
        if (SetFinYearOnCreateNew && !SetUpFirstFinancialYear(folder))
            throw vb::Error(5, QStringLiteral("frmCreateSelectCompany"), QStringLiteral("The first financial year was not set."));
    } catch (const std::exception &e) {
        // A half-made company is taken away again, so the index never lists a broken one.
        QString detail = QString::fromUtf8(e.what());
        // A vb::Error carries its readable text in description, which is preferred to what().
        if (const auto *vbError = dynamic_cast<const vb::Error *>(&e))
            detail = vbError->description;
        // If makeFolder itself failed, for instance over something already there, the folder is
        // not this call's and is left alone.
        if (folderMade)
            QDir(folder).removeRecursively();
        if (recordWritten) {
            // An error here is swallowed so that the user still gets the message about the first
            // one.
            try {
                idx.RemoveCompanyRecord(record.numCompNo);
            } catch (const std::exception &) {
            }
        }
        FramePBar->hide();
        ui::MsgBox::show(QStringLiteral("The ") + OrganizationName + QStringLiteral(" could not be created: ") + detail
                + QStringLiteral("\rNothing of it was kept."),
            vbCritical, errorTitle);
        return false;
    }
    frameCompDetail->hide();
    frameSelectCompany->setEnabled(true);
    frameSelectCompany->show();
    FillCompanyList();
    FramePBar->hide();
    listSelectCompany->setFocus(); // no focus left in the hidden boxes
    return true;
}

// Asks for the first and last day of the year and writes them into the new company's database,
// together with the dates table if that is wanted. Bad input is asked again until it is valid;
// database errors are thrown, and CreateCompany then removes the company.
bool frmCreateSelectCompany::SetUpFirstFinancialYear(const QString &folder)
{
    // A private connection: objADO stays on the company that is open in the main window.
    clsADO company;
    company.DBPath = folder;
    company.DBName = QStringLiteral("Data.mdb");
    company.DbPassword = InstallationSettings::databasePassword();
    lblProgress->setText(QStringLiteral("Creating Databases..."));
    pBar->setValue(0);
    pBar->setMaximum(368);
    // The proposal follows the calendar year alone: on any day of 2025, February included, it is
    // 01/04/2025 to 31/03/2026.
    const int year = QDate::currentDate().year();
    const QString title = QStringLiteral("Set Financial Year");
    QDate start, end;
    for (;;) {
        for (;;) {
            QString answer = ui::InputBox::ask(
                QStringLiteral("Financial Year Starts From (e.g. 01/04/%1)").arg(year), title, QStringLiteral("01/04/%1").arg(year));
            // An empty answer takes the proposed date, so leaving the box blank does not count as
            // invalid.
            if (answer.isEmpty())
                answer = QStringLiteral("01/04/%1").arg(year);
            if (const auto d = vb::parseDate(answer)) {
                start = d->date();
                break;
            }
            ui::MsgBox::show(QStringLiteral("Invalid Date."), vbOKOnly, errorTitle);
        }
        for (;;) {
            QString answer = ui::InputBox::ask(QStringLiteral("Financial Year Ends on (e.g. 31/03/%1)").arg(year + 1),
                title, QStringLiteral("31/03/%1").arg(year + 1));
            if (answer.isEmpty())
                answer = QStringLiteral("31/03/%1").arg(year + 1);
            if (const auto d = vb::parseDate(answer)) {
                end = d->date();
                break;
            }
            ui::MsgBox::show(QStringLiteral("Invalid Date."), vbOKOnly, errorTitle);
        }
        // The last day may equal the first, giving a year of one day. An earlier one, say
        // 31/03/2025 after a start of 01/04/2025, sends the user back to both questions.
        if (start.daysTo(end) >= 0)
            break;
        ui::MsgBox::show(QStringLiteral("Invalid Financial Year."), vbOKOnly, errorTitle);
    }
    company.OpenConnection();
    db::Connection &c = company.CmnConection();
    // The year row and the dates table are written in one transaction, so the table cannot end up
    // filled for a year that was not stored.
    c.beginTrans();
    try {
        auto years = company.MakeRecordSet(QStringLiteral("Ac_FinancialYear"));
        // An empty table gets its first row, marked as year 1. If the copied template already has
        // a row, its first one is overwritten and keeps its CurrentYear.
        if (years->recordCount() == 0) {
            years->addNew();
            years->setValue(QStringLiteral("CurrentYear"), 1);
        } else {
            years->moveFirst();
        }
        // Set by position: column 0 takes the first day and column 1 the last, so the table's
        // column order matters here.
        years->setValue(0, start);
        years->setValue(1, end);
        years->update();
        years->close();
        pBar->setValue(1);
        if (AddDatesToDatesTable) {
            int step = 1;
            // The bar moves on with each callback and stops at its maximum of 368, so a longer
            // financial year leaves it full instead of passing the range.
            RefillDatesTable(c, start, end, [&] { pBar->setValue(qMin(++step, pBar->maximum())); });
        }
        c.commitTrans();
    } catch (...) {
        // The quiet form is used so that a failing rollback does not replace the error that caused
        // it.
        c.rollbackIfOpenQuietly();
        throw;
    }
    company.CloseConnection();
    FramePBar->hide();
    return true;
}

// One OK button serves both modify and create, and Action tells them apart. The two are not asked
// to report back: they show their own refusals, and exceptions are shown here.
void frmCreateSelectCompany::cmdCompDeatailOK_Click()
{
    try {
        if (Action == 1)
            SaveCompanyDetails();
        else if (Action == 0)
            CreateCompany();
    } catch (const std::exception &) {
        ShowErrorMessage();
    }
    // Whatever the save or the creation made of it, refused ones included.
    setSelectCaption();
    // Both ways refill the list, which drops the selection; without a new one the next button
    // would complain that no company is chosen.
    if (listSelectCompany->count() > 0 && selectedNumber() < 0)
        listSelectCompany->setCurrentRow(0);
}

// Nothing is written. The boxes keep what was typed, which does no harm because they are filled or
// cleared again before the details are next shown.
void frmCreateSelectCompany::cmdCompDetailCancel_Click()
{
    frameCompDetail->hide();
    frameSelectCompany->show();
    frameSelectCompany->setEnabled(true);
    listSelectCompany->setFocus(); // no focus left in the hidden boxes
    setWindowTitle(QStringLiteral("Select ") + OrganizationName);
}

void frmCreateSelectCompany::cmdBrowse_Click()
{
    const QString file = ui::FileDialogs::open(QStringLiteral("Select Wallpaper"), QStringLiteral("Pictures (*.bmp;*.jpg)|*.bmp;*.jpg"));
    // An empty result means no picture was chosen, and the present wallpaper stays.
    if (file.isEmpty())
        return;
    box(QStringLiteral("strWallPaperPath"))->setText(file);
    cmdCompDeatailOK->setFocus();
}

// Settles what happens when this window goes. A hidden Exit ends the program; no open company
// unloads the other forms and ends it; otherwise the main window comes back. The order matters,
// since a hidden Exit must win even while a company is open.
void frmCreateSelectCompany::CloseCompanyWindow()
{
    // isHidden tells only whether the button itself was hidden, so a hidden list frame around it
    // does not count.
    if (cmdExit->isHidden()) {
        Startup::requestProgramEnd(0);
    } else if (!companyIsOpen()) {
        for (QWidget *form : ui::FormRegistry::loadedForms())
            if (form != this)
                ui::FormRegistry::unload(form);
        Startup::requestProgramEnd(0);
    } else if (CallForm) {
        CallForm->show();
    }
    // The next company window needs the list filled again, or its Form_Load throws.
    FilesRequired2CreateCmp.clear();
}

void frmCreateSelectCompany::cmdExit_Click()
{
    CloseCompanyWindow();
    // Marks the close as already settled by the call above, so closeEvent does not ask for the
    // program's end a second time or against its decision.
    m_closing = true;
    close();
}

// Qt brings a key here when the focused child has not accepted it. Escape and Enter are dealt with
// in full and not handed on; all others go to the base class.
void frmCreateSelectCompany::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        // An open password frame is left first, so one Escape steps back to the list and only the
        // next one leaves the window.
        if (framePassword->isVisible() || frameCompDetail->isVisible()) {
            hidePasswordFrame();
        } else if (cmdExit->isEnabled()) {
            // Exit hidden (the open company was removed): leaving ends the program.
            cmdExit_Click();
        }
        return;
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // One action for one key: what OK does may move the focus, and the key is not handed on.
        if (focusWidget() == listSelectCompany)
            cmdSelect_Click();
        else if (focusWidget() == txtPass)
            cmdEnterPasswordOK_Click();
        else
            focusNextChild(); // a focused button too: Enter moves on, Space presses it
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmCreateSelectCompany::closeEvent(QCloseEvent *event)
{
    // The close box ends the program, whatever is open.
    if (!m_closing)
        Startup::requestProgramEnd(0);
    event->accept();
}
