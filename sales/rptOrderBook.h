#pragma once
// The printed order ("Order Book"): the company, the order's number, date, party and address, a
// ruled table of its lines (never fewer than six rows), the totals, the advance and the remarks.

#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type

#include <QString>
#include <memory>

class QWidget;
namespace db {
class Recordset;
}

class rptOrderBook : public Report {
    Q_OBJECT
public:
    static constexpr int MinimumRows = 6;

    explicit rptOrderBook(QObject* parent = nullptr);
    ~rptOrderBook() override;
    static rptOrderBook& shared();

    // Binds the order's lines (padded with empty rows to MinimumRows) and the captions; false
    // when the order has no line.
    bool load(int orderNo, const QString& partyAddress);
    // The print data of the last load: one group row per order, its lines in "rstGrouped".
    db::Recordset* printData() const { return m_grouped.get(); }
    // Rows of the lines chapter of the last load (blank rows included).
    int lineRows() const { return m_lineRows; }

private:
    std::unique_ptr<db::Recordset> m_lines;
    std::unique_ptr<db::Recordset> m_grouped;
    int m_lineRows = 0;
};

// Loads and previews or prints order orderNo; "Invalid Order No." when it has no line.
void ShowOrderBook(int orderNo, const QString& partyAddress, bool preview, QWidget* focusBack = nullptr);
