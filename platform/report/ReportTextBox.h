#pragma once
// A field of the data source. An empty data member reads the main row (the group's row in a
// grouped source); a child name reads the current child row.

#include "platform/report/ReportControl.h"

class ReportTextBox : public ReportControl
{
public:
    explicit ReportTextBox(const QString &name)
        : ReportControl(Kind::TextBox, name)
    {
    }
    std::unique_ptr<ReportControl> clone() const override { return std::make_unique<ReportTextBox>(*this); }

    QString dataMember() const { return m_dataMember; }
    void setDataMember(const QString &member) { m_dataMember = member; }
    QString dataField() const { return m_dataField; }
    void setDataField(const QString &field) { m_dataField = field; }
    // A Format pattern ("#0.00;; ", "d/m/yy"); empty shows the value as it is.
    QString dataFormat() const { return m_dataFormat; }
    void setDataFormat(const QString &format) { m_dataFormat = format; }

protected:
    ReportTextBox(Kind kind, const QString &name)
        : ReportControl(kind, name)
    {
    }

private:
    QString m_dataMember;
    QString m_dataField;
    QString m_dataFormat;
};
