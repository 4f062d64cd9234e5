/*
 * Records an absence and works out what it costs from the employee's monthly salary and the days
 * in the month. The base form carries the voucher itself, steered by the configuration built here,
 * and this code supplies the derived figures. Choosing an employee brings the salary and leaving
 * the date box brings the days; both, like a changed leave type, end in ComputePerDaySalary. That
 * runs once more during validation, before the date is checked. The date and employee last shown
 * are remembered so that the once-a-day check lets an unchanged record through.
 */
#include "production/frmMarkAbsents.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/LookupList.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QComboBox>
#include <QLabel>
#include <QScopedValueRollback>
#include <QVBoxLayout>

namespace {

MasterEntryConfig absentConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmMarkAbsents"), QStringLiteral("Mark Absents"),
        QStringLiteral("MarkAbsent"), QStringLiteral("numVoucherNo"), QStringLiteral("Voucher No"));
    c.filterFields
        = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 }, { QStringLiteral("Employee Name"), 2 },
              { QStringLiteral("Remarks"), 6 }, { QStringLiteral("Days In Month"), 4 },
              { QStringLiteral("Per Month Salary"), 3 }, { QStringLiteral("Per Day Salary"), 5 } };
    c.listTitle = QStringLiteral("List Of Absents");
    c.listQuery = QStringLiteral("SELECT * FROM AbsentList");
    // The last three fields sit in disabled boxes, so the clerk cannot supply them: the employee
    // and date handlers have to fill them before a save can succeed.
    c.requiredFields = { QStringLiteral("numVoucherNo"), QStringLiteral("datDate"), QStringLiteral("strLedgerName"),
        QStringLiteral("numDaysInMonth"), QStringLiteral("numPerMonthSalary"), QStringLiteral("numPerDaySalary") };
    // The window asks for no right: Save, Modify and Delete are open to every user.
    c.checkRights = false;
    c.saveLock = true;
    c.refusedSaveKeepsNotice = true;
    c.freesAnyLock = true;
    c.searchErrorKeepsLock = true;
    // A new absence takes the next number under the lock, whatever was typed over the proposal.
    c.renumberNewAtSave = true;
    c.pageKeys = true;
    c.clearChecksAndDates = true;
    c.requeryBeforeDuplicateCheck = true;
    c.movementSource = QStringLiteral("MarkAbsent");
    c.dateCheckedByForm = true; // after the day's salary is worked out
    return c;
}

QString workingDateText() { return datWorkingDate.toString(QStringLiteral("dd/MM/yyyy")); }

}

frmMarkAbsents::frmMarkAbsents(QWidget* parent)
    : VoucherEntryForm(absentConfig(), QStringLiteral("MarkAbsent"), parent)
{
    // Both calls belong in this constructor: while the base constructor runs, the boxes do not
    // exist yet and a virtual call would not reach the overrides of this class.
    buildUi();
    Form_Load();
}

frmMarkAbsents::~frmMarkAbsents() = default;

void frmMarkAbsents::buildUi()
{
    numVoucherNo = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    datDate->setText(workingDateText());
    connect(datDate, &Nedo::lostFocus, this, &frmMarkAbsents::datDate_LostFocus);

    strLedgerName = newPikro(this, QStringLiteral("strLedgerName"), QStringLiteral("Employee Name"));
    addFieldRow(2, QStringLiteral("&2 Employee Name *"), strLedgerName);
    connect(strLedgerName, &Pikro::change, this, &frmMarkAbsents::strLedgerName_Change);

    strLeaveType = new QComboBox(this);
    strLeaveType->setObjectName(QStringLiteral("strLeaveType"));
    // ComputePerDaySalary tests the position and not the text, so the full day has to stay first
    // in the list.
    strLeaveType->addItems({ QStringLiteral("Full Day"), QStringLiteral("Half Day") });
    strLeaveType->setCurrentIndex(0);
    addFieldRow(3, QStringLiteral("&3 Leave Type *"), strLeaveType);
    // The day's share follows the leave type the clerk chooses; a stored absence shows its own.
    connect(strLeaveType, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_displaying)
            ComputePerDaySalary();
    });

    strRemarks
        = addNedoField(4, QStringLiteral("&4 Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"), 255);
    // These boxes are disabled against typing but still take text from the handlers, which is how
    // the worked-out figures reach the record.
    auto addAmount = [&](int index, const QString& caption, const QString& name, const QString& tag) {
        Nedo* box = addNumberField(index, caption, name, tag);
        box->setEnabled(false);
        return box;
    };
    numDaysInMonth = addAmount(
        5, QStringLiteral("&4 Days In Month *"), QStringLiteral("numDaysInMonth"), QStringLiteral("Days In Month"));
    numPerMonthSalary = addAmount(6, QStringLiteral("Per Month Salary *"), QStringLiteral("numPerMonthSalary"),
        QStringLiteral("Per Month Salary"));
    numPerDaySalary = addAmount(
        7, QStringLiteral("Per Day Salary *"), QStringLiteral("numPerDaySalary"), QStringLiteral("Per Day Salary"));

    lblHint = new QLabel(QStringLiteral("Selected Employee will be marked as absent for given date"), this);
    lblHint->setObjectName(QStringLiteral("lblHint"));
    extraLayout()->addWidget(lblHint);
}

void frmMarkAbsents::FillLookupLists() { FillLookupList(strLedgerName, QStringLiteral("AbsentEmployees")); }

void frmMarkAbsents::strLedgerName_Change()
{
    if (strLedgerName->locked() || m_clearing)
        return;
    // Column 1 of the chosen row in the employee list holds the monthly salary. Choosing an
    // employee on a stored absence therefore replaces the stored salary with the one in the list.
    numPerMonthSalary->setText(strLedgerName->textMatrix(strLedgerName->row(), 1));
    ComputePerDaySalary();
}

void frmMarkAbsents::datDate_LostFocus()
{
    if (datDate->locked())
        return;
    // Text that is no date leaves the days and the share as they were. A date of 10/02/2024 leads
    // to 29 days, whatever the day within the month.
    const auto date = vb::parseDate(datDate->text());
    if (!date)
        return;
    // A stored absence keeps its days in month, unless they were never worked out.
    if (vb::val(numDaysInMonth->text()) == 0 || !recordShown())
        numDaysInMonth->setText(QString::number(date->date().daysInMonth()));
    ComputePerDaySalary();
}

// Divides the monthly salary by the days and halves the result for a half day: 9000 over 30 days
// gives 300 for a full day and 150.00 for a half. The days are tested first because they are the
// divisor.
void frmMarkAbsents::ComputePerDaySalary()
{
    const double salary = vb::val(numPerMonthSalary->text());
    const double days = vb::val(numDaysInMonth->text());
    if (days == 0) {
        numPerDaySalary->setText(QString()); // no day's share of a month without days
        return;
    }
    if (strLeaveType->currentIndex() == 0)
        numPerDaySalary->setText(vb::cstr(salary / days));
    else
        numPerDaySalary->setText(vb::format(salary / days / 2, QStringLiteral("0.00")));
}

void frmMarkAbsents::DisplayRecord()
{
    strLedgerName->setShowTip(false);
    // Filling the boxes can change the leave type, whose handler would then overwrite the stored
    // share; the flag holds it off until the base class has finished.
    m_displaying = true;
    VoucherEntryForm::DisplayRecord();
    m_displaying = false;
    strLedgerName->setShowTip(true);
    // Taken after the base class has filled the boxes, so that the pair describes the stored
    // record and not the one shown before it.
    m_shownDate = datDate->text();
    m_shownEmployee = strLedgerName->text();
}

void frmMarkAbsents::ClearEntryFields()
{
    {
        // The rollback restores the flag when this block ends, even if the base call throws, so
        // later choices of an employee bring the salary again.
        const QScopedValueRollback clearing(m_clearing, true);
        VoucherEntryForm::ClearEntryFields();
    }
    datDate->setText(workingDateText());
    // With the remembered date empty, no valid date can match it, so a new absence goes on to the
    // query in notAbsentThatDay.
    m_shownDate.clear();
    m_shownEmployee.clear();
}

bool frmMarkAbsents::validateBeforeKeyCheck() { return notAbsentThatDay(); }

bool frmMarkAbsents::notAbsentThatDay()
{
    // Text that is no date passes here, since there is no day to look up; the date itself is
    // judged in validateFields.
    const auto date = vb::parseDate(datDate->text());
    if (!date)
        return true;
    const QString employee = strLedgerName->text();
    // An unchanged date and employee need no query, so amending only the leave type or remarks is
    // not held up. Once either differs, the query leaves out the current voucher number, so the
    // record does not count as its own duplicate.
    if (datDate->text() == m_shownDate && employee == m_shownEmployee)
        return true;
    // Read from the table itself, so an absence saved on another machine counts too.
    const int found = objADO->CmnConection()
                          .scalar(QStringLiteral("SELECT count(*) FROM MarkAbsent WHERE datDate = ? AND "
                                                 "strLedgerName = ? AND numVoucherNo <> ?"),
                              { date->date(), employee, currentVoucherNo() })
                          .toInt();
    if (found == 0)
        return true;
    ui::MsgBox::show(QStringLiteral("Employee cannot marked absent more than once in a day."), vbCritical | vbOKOnly,
        QStringLiteral("Error!"));
    strLedgerName->setFocus(Qt::OtherFocusReason);
    return false;
}

bool frmMarkAbsents::validateFields()
{
    if (!VoucherEntryForm::validateFields())
        return false;
    // Worked out again so that the share saved agrees with the salary, days and leave type in the
    // boxes at this moment, also for a stored absence being modified.
    ComputePerDaySalary();
    return voucherDateValid();
}
