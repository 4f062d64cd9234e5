#include "app/frmSelectYear.h"

#include "app/YearEnd.h"
#include "core/FormControls.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

const QString frmSelectYear::ViewCaption = QStringLiteral("View Previous Years");
const QString frmSelectYear::ResumeCaption = QStringLiteral("Resume Current Year");
const QColor frmSelectYear::PreviousYearColour = QColor(255, 255, 0);
QString frmSelectYear::s_savedDBPath;
QColor frmSelectYear::s_savedBackColor;

namespace {

std::unique_ptr<frmSelectYear::Host>& hostSlot()
{
    static std::unique_ptr<frmSelectYear::Host> host;
    return host;
}

QString companyFolder()
{
    QString folder = objADO->DBPath;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// The archive must be a folder whose Data.mdb opens with the installation's password and
// names a current year; anything less would leave the program on a database it cannot use.
bool isUsableArchive(const QString& folder)
{
    const QString file = QDir(folder).filePath(QStringLiteral("Data.mdb"));
    if (!QFileInfo(folder).isDir() || !QFileInfo(file).isFile())
        return false;
    try {
        db::Connection probe;
        probe.open(file, objADO->DbPassword);
        const bool current
            = probe.scalar(QStringLiteral("SELECT COUNT(*) FROM Ac_FinancialYear WHERE CurrentYear = 1")).toInt() > 0;
        probe.close();
        return current;
    } catch (const std::exception&) {
        return false;
    }
}

}

void frmSelectYear::setHost(std::unique_ptr<Host> host) { hostSlot() = std::move(host); }

frmSelectYear::Host* frmSelectYear::host() { return hostSlot().get(); }

frmSelectYear::frmSelectYear(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectYear"));
    buildUi();
    Form_Load();
}

void frmSelectYear::buildUi()
{
    setWindowTitle(QStringLiteral("Select Period"));
    setModal(false);
    auto* layout = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("Select Year"), this);
    label->setObjectName(QStringLiteral("Label1"));
    listPrevYears = new QListWidget(this);
    listPrevYears->setObjectName(QStringLiteral("listPrevYears"));
    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdCancel = NamedButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    layout->addWidget(label, 0, 0);
    layout->addWidget(listPrevYears, 1, 0);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons, 2, 0);

    connect(cmdOK, &QPushButton::clicked, this, &frmSelectYear::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSelectYear::cmdCancel_Click);
    connect(listPrevYears, &QListWidget::itemDoubleClicked, this, &frmSelectYear::listPrevYears_DblClick);
}

void frmSelectYear::Form_Load()
{
    adjustSize();
    placeOnScreen();
    // Every entry whose name begins with "2", folders and files alike; OK refuses one that is
    // no archive. Sorted by name, so the years come in order.
    const QString folder = companyFolder();
    if (!folder.isEmpty()) {
        QStringList entries = QDir(folder).entryList(
            { QStringLiteral("2*") }, QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
        // An archive a closing of the year still open left before its commit is no previous year.
        const QString current = yearend::ArchiveFolderName(datFinYearStart, datFinYearEnd);
        if (entries.contains(current)
            && yearend::IsUnfinishedArchive(folder + current, objADO->DbPassword, datFinYearStart))
            entries.removeAll(current);
        listPrevYears->addItems(entries);
    }
    if (listPrevYears->count() == 0)
        ui::MsgBox::show(QStringLiteral("No Previous Session detected"), vbOKOnly, QStringLiteral("Information"));
}

// At the top of the screen, centred across the main window's client area as a maximised main
// window has it.
void frmSelectYear::placeOnScreen()
{
    const QRect client = ui::mainClientArea();
    const QScreen* screen = QGuiApplication::screenAt(client.center());
    const QPoint corner = screen ? screen->geometry().topLeft() : QPoint();
    // Its width with the border, once it is framed.
    move(corner.x() + client.width() / 2 - frameGeometry().width() / 2, corner.y());
}

// The window dressing laid on after the load may change its width: placed again by the size it
// shows at.
void frmSelectYear::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    QDialog::showEvent(event);
}

void frmSelectYear::cmdOK_Click()
{
    QListWidgetItem* item = listPrevYears->currentItem();
    if (!item || !item->isSelected()) {
        ui::MsgBox::show(QStringLiteral("No Period Selected."), vbOKOnly, QStringLiteral("Error!"));
        return;
    }
    const QString archive = companyFolder() + item->text();
    // Checked while the current year is still open, so a refusal changes nothing.
    if (!isUsableArchive(archive)) {
        ui::MsgBox::show(QStringLiteral("The period \"%1\" cannot be opened: it is not a folder holding a company "
                                        "database of that year.")
                             .arg(item->text()),
            vbOKOnly, QStringLiteral("Error!"));
        return;
    }

    const QString current = objADO->DBPath;
    objADO->CloseConnection();
    QDir::setCurrent(archive);
    objADO->DBPath = archive;
    objADO->SetPath();
    if (Host* h = host()) {
        if (!h->OpenNeccessaryAccounts()) {
            // Back to the year that was open; the mode and the colours never changed.
            objADO->CloseConnection();
            objADO->DBPath = current;
            objADO->SetPath();
            QDir::setCurrent(current);
            const bool back = h->OpenNeccessaryAccounts();
            close();
            if (!back) {
                h->giveUp();
                return;
            }
            ui::MsgBox::show(
                QStringLiteral("The period \"%1\" could not be opened. The current year stays open.").arg(item->text()),
                vbExclamation, QStringLiteral("Error!"));
            return;
        }
        h->clearPicture();
        h->setBackColor(PreviousYearColour);
        h->setMenuCaption(ResumeCaption);
    }
    close();
}

void frmSelectYear::listPrevYears_DblClick() { cmdOK_Click(); }

void frmSelectYear::cmdCancel_Click() { close(); }

void frmSelectYear::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    QDialog::closeEvent(event);
    event->accept();
}

void frmSelectYear::Form_Unload()
{
    if (!objADO->DBPath.isEmpty())
        QDir::setCurrent(objADO->DBPath);
}

void frmSelectYear::SaveCurrentYear()
{
    if (Host* h = host())
        s_savedBackColor = h->backColor();
    s_savedDBPath = objADO->DBPath;
}

bool frmSelectYear::ResumeCurrentYear()
{
    Host* h = host();
    const QString archive = objADO->DBPath;
    objADO->CloseConnection();
    objADO->DBPath = s_savedDBPath;
    objADO->SetPath();
    if (!h)
        return true;
    // The mode changes only once the current year is open again.
    if (h->OpenNeccessaryAccounts()) {
        h->setMenuCaption(ViewCaption);
        h->setBackColor(s_savedBackColor);
        return true;
    }
    objADO->CloseConnection();
    objADO->DBPath = archive;
    objADO->SetPath();
    if (!h->OpenNeccessaryAccounts()) {
        ForgetPreviousYear();
        h->giveUp();
        return false;
    }
    ui::MsgBox::show(QStringLiteral("The current year could not be opened. The previous year stays open."),
        vbExclamation, QStringLiteral("Error!"));
    return false;
}

void frmSelectYear::ForgetPreviousYear()
{
    Host* h = host();
    if (!h || h->menuCaption() == ViewCaption)
        return;
    h->setMenuCaption(ViewCaption);
    h->setBackColor(s_savedBackColor);
}

bool IsPreviousYearOpen()
{
    frmSelectYear::Host* h = frmSelectYear::host();
    return h && h->menuCaption() != frmSelectYear::ViewCaption;
}

frmSelectYear* frmSelectYear::mnuVewPreviousYears_Click()
{
    Host* h = host();
    if (h && IsPreviousYearOpen()) {
        ResumeCurrentYear();
        return nullptr;
    }
    SaveCurrentYear();
    return ui::FormRegistry::instance<frmSelectYear>();
}
