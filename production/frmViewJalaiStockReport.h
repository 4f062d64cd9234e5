#pragma once
// The fuel lots of one burn item that the firing of a period drew from, with the lines burned
// from each in total and per line type (a column per line type of the company, then a hidden
// end column of no lines), narrowed by condition rows that may name the line types.

#include "core/ReportView.h"

#include <QStringList>

class frmViewJalaiStockReport : public ReportView {
    Q_OBJECT
public:
    explicit frmViewJalaiStockReport(QWidget* parent = nullptr);
    static ReportViewConfig config();

    // The company's line types: the pawa types and any other a firing line names, in order.
    static QStringList lineTypes();
    // The field behind a line type's column ("numLine" and its place): a number the conditions
    // compare as one, whatever the type is called.
    static QString lineField(int index) { return QStringLiteral("numLine%1").arg(index + 1); }

protected:
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void AddTotalRows() override;
    QString gridFormatString() const override;

private:
    QStringList m_lineTypes;
    bool m_loaded = false;
};
