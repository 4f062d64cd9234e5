#pragma once
// Absence marking: an employee absent on a date for a full or a half day, with the salary the
// absence costs (the monthly salary over the days of that month, halved for a half day).
// One absence per employee and day; saves are serialised by the form's save lock.

#include "core/VoucherEntryForm.h"

class Nedo;
class Pikro;
class QComboBox;
class QLabel;

class frmMarkAbsents : public VoucherEntryForm {
    Q_OBJECT
public:
    explicit frmMarkAbsents(QWidget* parent = nullptr);
    ~frmMarkAbsents() override;

    Nedo* numVoucherNo = nullptr;
    Nedo* datDate = nullptr;
    Pikro* strLedgerName = nullptr;
    QComboBox* strLeaveType = nullptr;
    Nedo* strRemarks = nullptr;
    Nedo* numDaysInMonth = nullptr;
    Nedo* numPerMonthSalary = nullptr;
    Nedo* numPerDaySalary = nullptr;
    QLabel* lblHint = nullptr;

    void datDate_LostFocus();
    void strLedgerName_Change();
    void ComputePerDaySalary();

protected:
    void FillLookupLists() override;
    void DisplayRecord() override;
    void ClearEntryFields() override;
    bool validateBeforeKeyCheck() override;
    bool validateFields() override;

private:
    void buildUi();
    bool notAbsentThatDay();

    QString m_shownDate; // the record on show, for the once-a-day check
    QString m_shownEmployee;
    bool m_displaying = false; // a stored absence being shown: its figures stand as stored
    bool m_clearing = false; // the employee box emptied with the rest: no salary is taken
};
