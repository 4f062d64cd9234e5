#include "app/frmSetFinancialYear.h"

#include "controls/nedo/Nedo.h"
#include "core/DatesTable.h"
#include "core/FormControls.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/mdlMessages.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Screen.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace {

const QString errorTitle = QStringLiteral("Error!");

std::optional<QDate> boxDate(const Nedo* box)
{
    if (const auto d = vb::parseDate(box->text()))
        return d->date();
    return std::nullopt;
}

std::unique_ptr<db::Recordset> openYears() { return objADO->MakeRecordSet(QStringLiteral("Ac_FinancialYear")); }
}

frmSetFinancialYear::frmSetFinancialYear(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSetFinancialYear"));
    buildUi();
    Form_Load();
}

frmSetFinancialYear::~frmSetFinancialYear() = default;

void frmSetFinancialYear::buildUi()
{
    setWindowTitle(QStringLiteral("Set Financial Year"));
    setModal(true);
    auto* grid = new QGridLayout(this);
    const QStringList captions = { QStringLiteral("Start Date"), QStringLiteral("End Date") };
    for (int i = 0; i < captions.size(); ++i) {
        auto* label = new QLabel(captions.at(i), this);
        label->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1.append(label);
        grid->addWidget(label, i, 0);
    }
    auto makeDateBox = [this](const QString& name) {
        auto* box = new Nedo(this);
        box->setObjectName(name);
        box->readProperties(ui::PropertyBag());
        box->setDataType(Nedo::dtDate);
        box->setDataFormat(QStringLiteral("dd-MM-yyyy"));
        box->setMaxLength(10);
        box->setAutoTab(true);
        box->setMinimumWidth(110);
        return box;
    };
    datStartDate = makeDateBox(QStringLiteral("datStartDate"));
    datEndDate = makeDateBox(QStringLiteral("datEndDate"));
    grid->addWidget(datStartDate, 0, 1);
    grid->addWidget(datEndDate, 1, 1);

    lblPbarCaption = new QLabel(this);
    lblPbarCaption->setObjectName(QStringLiteral("lblPbarCaption"));
    lblPbarCaption->hide();
    pBar = new QProgressBar(this);
    pBar->setObjectName(QStringLiteral("pBar"));
    pBar->setTextVisible(false);
    pBar->hide();
    grid->addWidget(lblPbarCaption, 2, 0, 1, 2);
    grid->addWidget(pBar, 3, 0, 1, 2);

    cmdOK = NamedButton(this, QStringLiteral("cmdOK"), QStringLiteral("&OK"));
    cmdCancel = NamedButton(this, QStringLiteral("cmdCancel"), QStringLiteral("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 4, 0, 1, 2);

    connect(cmdOK, &QPushButton::clicked, this, &frmSetFinancialYear::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSetFinancialYear::cmdCancel_Click);
    connect(this, &QDialog::finished, this, &frmSetFinancialYear::Form_Unload);
}

void frmSetFinancialYear::Form_Load()
{
    ScaleFormToScreen(2, this, 0, 0, true, {});
    adjustSize();
    placeOnScreen();
    try {
        m_years = openYears();
        if (m_years && m_years->recordCount() > 0) {
            m_years->moveFirst();
            datStartDate->setText(StoredDate(m_years->value(0)).toString(QStringLiteral("dd/MM/yyyy")));
            datEndDate->setText(StoredDate(m_years->value(1)).toString(QStringLiteral("dd/MM/yyyy")));
        }
    } catch (const std::exception&) {
        ShowErrorMessage();
    }
}

// By the size of the main window's client area, counted from its screen's corner: centred across
// a maximised main window, a little above its middle; by its size with the border, once framed.
void frmSetFinancialYear::placeOnScreen()
{
    const QRect client = ui::mainClientArea();
    const QScreen* screen = QGuiApplication::screenAt(client.center());
    const QPoint corner = screen ? screen->geometry().topLeft() : QPoint();
    const QSize outer = frameGeometry().size();
    move(corner.x() + client.width() / 2 - outer.width() / 2,
        corner.y() + client.height() / 2 - outer.height() / 2 - 500 / 15);
}

void frmSetFinancialYear::showEvent(QShowEvent* event)
{
    if (!m_placed) {
        m_placed = true;
        placeOnScreen();
    }
    QDialog::showEvent(event);
}

void frmSetFinancialYear::PresetNewYear(const QDate& oldYearEnd)
{
    datStartDate->setText(oldYearEnd.addDays(1).toString(QStringLiteral("dd/MM/yyyy")));
    datEndDate->setText(NextYearEnd(oldYearEnd).toString(QStringLiteral("dd/MM/yyyy")));
    cmdCancel->hide();
    m_closedYearEnd = oldYearEnd;
}

QDate frmSetFinancialYear::NextYearEnd(const QDate& oldYearEnd)
{
    const int year = oldYearEnd.year() + 1;
    return QDate(year, oldYearEnd.month(), qMin(oldYearEnd.day(), QDate(year, oldYearEnd.month(), 1).daysInMonth()));
}

bool frmSetFinancialYear::ValidateYearDates()
{
    auto refuse = [](const QString& text, Nedo* box) {
        ui::MsgBox::show(text, vbOKOnly, errorTitle);
        box->setFocus();
        return false;
    };
    if (datStartDate->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Enter Start Date."), datStartDate);
    if (datEndDate->text().trimmed().isEmpty())
        return refuse(QStringLiteral("Enter End Date."), datEndDate);
    // A text that is no date never reaches the day count.
    const auto start = boxDate(datStartDate);
    if (!start)
        return refuse(QStringLiteral("Invalid Date."), datStartDate);
    const auto end = boxDate(datEndDate);
    if (!end)
        return refuse(QStringLiteral("Invalid Date."), datEndDate);
    const qint64 days = start->daysTo(*end);
    if (days < 0)
        return refuse(QStringLiteral("End Date cannot be less than Start Date."), datEndDate);
    // The closing empties the year's vouchers: the new year must come after the one closed.
    if (m_closedYearEnd.isValid() && *start <= m_closedYearEnd)
        return refuse(QStringLiteral("The new financial year must begin after the year being closed, which ends on "
                                     "%1.")
                          .arg(m_closedYearEnd.toString(QStringLiteral("dd/MM/yyyy"))),
            datStartDate);
    if (ALLOW_MORE_THAN_12_MONTHS)
        return true;
    if (days > 366)
        return refuse(QStringLiteral("Invalid Financial Year."), datEndDate);
    return true;
}

void frmSetFinancialYear::cmdOK_Click()
{
    if (SAVE_YEAR && !MayWriteThrough(objectName()))
        return;
    if (!ValidateYearDates())
        return;
    const QDate start = *boxDate(datStartDate);
    const QDate end = *boxDate(datEndDate);
    if (!SAVE_YEAR) {
        ChosenStart = start;
        ChosenEnd = end;
        m_closing = true;
        accept();
        return;
    }

    // The year row and the days go in one transaction: a failure leaves the old year, its
    // days and the globals as they were, and the dialog open.
    cmdOK->setEnabled(false);
    cmdCancel->setEnabled(false);
    bool saved = false;
    try {
        objADO->OpenConnection();
        db::Connection& connection = objADO->CmnConection();
        connection.beginTrans();
        try {
            if (!m_years || !m_years->isOpen())
                m_years = openYears();
            if (m_years->recordCount() == 0)
                m_years->addNew();
            else
                m_years->moveFirst();
            m_years->setValue(0, start);
            m_years->setValue(1, end);
            // The row written is the year a company opening looks for.
            m_years->setValue(QStringLiteral("CurrentYear"), 1);
            m_years->update();
            if (POPULATE_DATES_TABLE)
                RefillDatesTable(start, end);
            connection.commitTrans();
            saved = true;
        } catch (...) {
            connection.rollbackIfOpen();
            throw;
        }
    } catch (const std::exception&) {
        ShowErrorMessage();
    }
    cmdOK->setEnabled(true);
    cmdCancel->setEnabled(true);
    if (!saved) {
        // The recordset may hold the rolled-back row: read the table again.
        try {
            m_years = openYears();
        } catch (const std::exception&) {
            m_years.reset();
        }
        return;
    }

    m_years.reset();
    // The year just written is the current one: the date checks need not read it again.
    SetFinancialYear(start, end, objADO->GetDB_Path_Name());
    m_closing = true;
    accept();
}

void frmSetFinancialYear::RefillDatesTable(const QDate& start, const QDate& end)
{
    ui::MousePointer::Busy busy;
    lblPbarCaption->setText(QStringLiteral("Progress..."));
    lblPbarCaption->show();
    pBar->show();
    // Repaint only: the buttons are off and no input may start other work mid-transaction.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    pBar->setValue(0);
    pBar->setMaximum(int(start.daysTo(end)) + 10);
    try {
        ::RefillDatesTable(objADO->CmnConection(), start, end, [this] {
            pBar->setValue(pBar->value() + 1);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (...) {
        lblPbarCaption->hide();
        pBar->hide();
        throw;
    }
    lblPbarCaption->hide();
    pBar->hide();
}

void frmSetFinancialYear::cmdCancel_Click()
{
    m_closing = true;
    QDialog::reject();
}

void frmSetFinancialYear::reject()
{
    // With Cancel hidden the year must be confirmed with OK, unless OK would only choose it
    // (nothing has been changed then).
    if (!m_closing && cmdCancel->isHidden() && SAVE_YEAR)
        return;
    m_closing = true;
    QDialog::reject();
}

void frmSetFinancialYear::Form_Unload()
{
    if (m_years && m_years->isOpen())
        m_years->close();
    m_years.reset();
}
