#pragma once
// The printed trading and profit and loss statement: the statement grid row by row, expenses on
// the left and incomes on the right, each side as caption, item, detail and summed amount. The
// report sums nothing: every total is a row of the grid.

#include "platform/report/Report.h"
#include "platform/report/ReportParts.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type

#include <memory>

namespace db {
class Recordset;
}

class rptPLStatement : public SharedBoundReport<rptPLStatement> {
    Q_OBJECT
public:
    static constexpr int LayoutWidth = 10410;

    explicit rptPLStatement(QObject* parent = nullptr);
    ~rptPLStatement() override;

private:
    void buildDesign();
};
