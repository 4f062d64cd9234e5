#pragma once
// A computed total of a field over the detail rows of its scope: the group in a group
// footer, the whole report in the report footer.

#include "platform/report/ReportTextBox.h"

class ReportFunction : public ReportTextBox
{
public:
    enum FunctionType { Sum = 0, Average = 1, Minimum = 2, Maximum = 3, RowCount = 4, ValueCount = 5 };

    explicit ReportFunction(const QString &name)
        : ReportTextBox(Kind::Function, name)
    {
    }
    std::unique_ptr<ReportControl> clone() const override { return std::make_unique<ReportFunction>(*this); }

    int functionType() const { return m_functionType; }
    void setFunctionType(int type) { m_functionType = type; }

private:
    int m_functionType = Sum;
};
