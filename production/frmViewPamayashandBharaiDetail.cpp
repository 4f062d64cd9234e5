#include "production/frmViewPamayashandBharaiDetail.h"

#include "core/ReportFilter.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

#include <QComboBox>
#include <QDate>
#include <array>

namespace {

const char* const kFields[] = { "numTotalBrik", "numTotalTile", "numTotalPam", "numBriksBharai", "numTilesBharai",
    "numTotalBharai", "numBrikKharaba", "numTilesKharaba", "numTotalKharaba" };

}

frmViewPamayashandBharaiDetail::frmViewPamayashandBharaiDetail(QWidget* parent)
    : ReportView(config(), parent)
{
}

ReportViewConfig frmViewPamayashandBharaiDetail::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewPamayashandBharaiDetail"), QStringLiteral("Pamayash and Bharai Detail"));
    c.query = QStringLiteral("PamayashBharaiDetail");
    c.setUserFilter(PeriodFilter::factory());
    c.formatString = QStringLiteral("|>Briks|>Tiles|>Total|>Briks|>Tiles|>Total|>Briks|>Tiles|>Total");
    c.headerBands = { { QStringLiteral("Date"), 0, 0 }, { QStringLiteral("Pamayash"), 1, 3 },
        { QStringLiteral("Dhuhai"), 4, 6 }, { QStringLiteral("Kharaba"), 7, 9 } };
    // Under the headings the pamayash and the kharaba stand on pink, every row down to the last.
    c.columnTints = { { 1, 3, 0xF5ECFD }, { 7, 9, 0xF5ECFD } };
    c.widthFactors = { 0.06, 0.0498154981549815, 0.0498154981549815, 0.0516605166051661, 0.0535055350553506,
        0.0535055350553506, 0.0553505535055351, 0.0590405904059041, 0.0590405904059041, 0.0608856088560886 };
    // The dates and "Grand Total" whole at any width of the window.
    c.fixedWidths = { { 0, 1400 } };
    const char* boxes[][2] = { { "txtBrikPam", "Brik Pam" }, { "txtTilesPam", "Tiles Pam" },
        { "txtTotalPam", "Total Pam" }, { "txtBriksBhar", "Briks Bhar" }, { "txtTilesBhar", "Tiles Bhar" },
        { "txtTotalBhar", "Total Bhar" }, { "txtBrikKharaba", "Brik Kharaba" },
        { "txtTilesKharaba", "Tiles Kharaba" }, { "txtTotalKharaba", "Total Kharaba" } };
    for (int i = 0; i < 9; ++i)
        c.rangeTotals << ReportViewConfig::RangeTotal { i + 1, QLatin1String(boxes[i][0]), QLatin1String(boxes[i][1]),
            false, {} };
    c.totalsSize = { 2505, 3930 };
    // The text page heads each column with the top heading row alone.
    c.print.textHeadings = ReportViewConfig::PrintPolicy::TextHeadings::UpperRow;
    c.print.pageUpperHeadingOnly = true;
    // Every fill and resize leaves the first date current, whichever row was current.
    c.formatGoesToFirstCell = true;
    return c;
}

void frmViewPamayashandBharaiDetail::LoadRows(const QList<db::QueryParameter>& params)
{
    QList<db::QueryParameter> all = params;
    all << db::QueryParameter {};
    objADO->SetQueryParameters(all);
    std::unique_ptr<db::Recordset> rst
        = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + config().query);

    fGrid->setRedraw(false);
    fGrid->setFixedCols(0);
    fGrid->setCols(10);
    fGrid->setRows(2);
    fGrid->setFixedRows(2);
    const auto number = [](double v, const char* format) { return vb::format(v, QLatin1String(format)); };
    std::array<double, 6> block {};
    std::array<double, 9> grand {};
    QList<int> bold;
    bool blockOpen = false;
    auto addRow = [this](const QStringList& cells) {
        fGrid->addItem(QString());
        const int r = fGrid->rows() - 1;
        for (int c = 0; c < cells.size(); ++c)
            fGrid->setTextMatrix(r, c, cells.at(c));
        return r;
    };
    // A block's Total row: its sums, and its pamayash less its carrying as the kharaba. The sums
    // are those of the figures as shown (whole numbers).
    auto closeBlock = [&] {
        QStringList cells { QStringLiteral("Total") };
        for (double v : block)
            cells << number(v, "0");
        for (int k = 0; k < 3; ++k)
            cells << number(block[k] - block[k + 3], "0");
        bold << addRow(cells);
        for (int k = 0; k < 6; ++k)
            grand[k] += block[k];
        for (int k = 0; k < 3; ++k)
            grand[6 + k] += block[k] - block[k + 3];
    };
    while (rst && !rst->eof()) {
        // A pamayash date opens a block; rows before the first one enter no total.
        if (vb::val(rst->value(QStringLiteral("numTotalPam")).toString()) > 0) {
            if (blockOpen) {
                closeBlock();
                addRow({});
            }
            blockOpen = true;
            block.fill(0);
        }
        QStringList cells { rst->value(QStringLiteral("datDate")).toDate().toString(QStringLiteral("dd/MM/yyyy")) };
        for (const char* f : kFields)
            cells << number(vb::val(rst->value(QLatin1String(f)).toString()), "0");
        addRow(cells);
        for (int k = 0; k < 6; ++k)
            block[k] += vb::val(cells.at(k + 1));
        rst->moveNext();
    }
    closeBlock();
    addRow(QStringList(10, QString(50, QLatin1Char('='))));
    QStringList cells { QStringLiteral("Grand Total") };
    for (double v : grand)
        cells << number(v, "#0");
    bold << addRow(cells);
    for (int r : bold)
        setRowLook(r, { 0, 0, true });
}

void frmViewPamayashandBharaiDetail::FormatReportGrid()
{
    ReportView::FormatReportGrid();
    // The find list names each column by both heading rows.
    lstFind->clear();
    for (int c = 0; c < fGrid->cols(); ++c)
        lstFind->addItem(fGrid->textMatrix(0, c) + QLatin1Char(' ') + fGrid->textMatrix(1, c), c);
    lstFind->setCurrentIndex(-1);
}
