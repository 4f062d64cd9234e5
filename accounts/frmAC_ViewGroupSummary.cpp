/*
 * Lists a secondary group's ledgers from a work table that LoadRows fills for the chosen dates
 * before the base class runs the query. The filter adds a balance type to the group and dates it
 * inherits, and LoadRows takes the dates out of that parameter list by position, so the order of
 * the parameters matters. Debits and credits are totalled by the base class. Opening and closing
 * balances carry their side as text, so AddTotalRows turns them into signed numbers, adds them and
 * writes the side back.
 */
#include "accounts/frmAC_ViewGroupSummary.h"

#include "accounts/mdlMovements.h"
#include "core/ReportFilter.h"
#include "core/ReportWidgets.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/Screen.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <cmath>

namespace {

// Enter on the balance type moves on as Tab does.
class EnterMovesOn : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true keeps Enter from the combo box itself; other keys and events pass on
    // untouched.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ui::sendTab(static_cast<QWidget*>(watched));
                return true;
            }
        }
        return false;
    }
};

// The group and the period, and which closing side to keep: "All", "Debit Only", "Credit Only".
class GroupBalanceFilter : public PeriodNameFilter {
public:
    GroupBalanceFilter()
        : PeriodNameFilter({ QStringLiteral("strGroup"), QStringLiteral("Group"), QStringLiteral("Enter Group"),
              QStringLiteral("SELECT DISTINCT strSecondaryGroupName, strSecondaryGroupName AS strGroup FROM "
                             "Ac_SecondaryGroups ORDER BY strSecondaryGroupName"),
              QStringLiteral(": Group Name: ") })
    {
    }

    int build(QFrame* frame, int top, int width) override
    {
        top = PeriodNameFilter::build(frame, top, width);
        m_type = reportui::labelledBox<QComboBox>(frame, QStringLiteral("CmbBalanceType"), QStringLiteral("Label3"),
            QStringLiteral("Balance Type"), 1500, top, 1500);
        m_type->addItems({ QStringLiteral("All"), QStringLiteral("Debit Only"), QStringLiteral("Credit Only") });
        m_type->setCurrentIndex(0);
        // The filter object is a child of the combo box and is deleted with it.
        m_type->installEventFilter(new EnterMovesOn(m_type));
        return top + 450;
    }

    QList<db::QueryParameter> parameters() const override
    {
        // The balance type comes after the inherited parameters and is the row of the list: 0 all,
        // 1 debit, 2 credit. Before build has made the box it is 0, the row of "All".
        return PeriodNameFilter::parameters()
            << db::QueryParameter { QStringLiteral("numBalanceType"), 3, 0, m_type ? m_type->currentIndex() : 0 };
    }

private:
    QComboBox* m_type = nullptr;
};

// A balance cell's amount, credit positive ("1300.00 Dr" gives -1300).
double creditSigned(const QString& text)
{
    // Text that does not end in "Cr" counts as debit; an empty cell adds nothing.
    const double amount = vb::val(text);
    return text.trimmed().endsWith(QLatin1String("Cr")) ? amount : -amount;
}

// Only a sum above 0 reads Cr, so 700 Cr against 700 Dr shows "0.00 Dr".
QString sideText(double creditPositive)
{
    return vb::format(std::abs(creditPositive), QStringLiteral("#0.00"))
        + (creditPositive > 0 ? QStringLiteral(" Cr") : QStringLiteral(" Dr"));
}

}

frmAC_ViewGroupSummary::frmAC_ViewGroupSummary(QWidget* parent)
    : ReportView(config(), parent)
{
}

ReportViewConfig frmAC_ViewGroupSummary::config()
{
    ReportViewConfig c
        = ReportViewConfig::firstGeneration(QStringLiteral("frmAC_ViewGroupSummary"), QStringLiteral("Group Summary"));
    c.query = QStringLiteral("Ac_qryGroupSummary");
    c.filter = [] { return std::make_unique<GroupBalanceFilter>(); };
    c.filterSize = { 5200, 2730 };
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.formatString
        = QStringLiteral("< Ledger Name |> Opening Balance |> Debit |> Credit |> Closing Balance |< Address |< Phone Nos");
    c.widthFactors = { 238.0 / 542, 92.0 / 542, 52.0 / 542, 59.0 / 542, 86.0 / 542, -1, -1 };
    // The base class sums only the plain amounts; columns 1 and 4 hold texts with a side and are
    // left to AddTotalRows.
    c.sumColumns = { { 2, QStringLiteral("#0.00") }, { 3, QStringLiteral("#0.00") } };
    c.separatorFirstColumn = 1;
    c.progressBar = true; // the work table's fill advances it
    c.print.addressNamesDistrict = true;
    c.print.secondGenerationText = true;
    c.print.textWithoutMargins = true;
    c.print.choiceSignDigitsPoint = true;
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmAC_ViewLedgersNew"), 0);
    return c;
}

void frmAC_ViewGroupSummary::LoadRows(const QList<db::QueryParameter>& params)
{
    // Positions 1 and 2 hold the start and end date; a text not in this form gives an invalid
    // QDate.
    const QString format = QStringLiteral("dd/MM/yyyy");
    const QDate from = QDate::fromString(params.value(1).value.toString(), format);
    const QDate to = QDate::fromString(params.value(2).value.toString(), format);
    // The work table is this connection's own: another user's period never mixes in. A period
    // holding every movement takes the totals the balance buffer keeps, when it is known right.
    if (!FillWorkTableFromKeptTotals(from, to))
        FillTrialBalanceWorkTable(objADO->CmnConection(), from, to, ProgBar);
    ReportView::LoadRows(params);
}

void frmAC_ViewGroupSummary::AddTotalRows()
{
    // Summed before the base class adds its rows at the end of the grid, which would otherwise be
    // read as ledgers. 1300.00 Dr and 500.00 Cr add up to -800, shown as "800.00 Dr".
    double opening = 0, closing = 0;
    for (int r = fGrid->fixedRows(); r < fGrid->rows(); ++r) {
        opening += creditSigned(fGrid->textMatrix(r, 1));
        closing += creditSigned(fGrid->textMatrix(r, 4));
    }
    ReportView::AddTotalRows();
    const int tot = fGrid->rows() - 1;
    fGrid->setTextMatrix(tot, 1, sideText(opening));
    fGrid->setTextMatrix(tot, 4, sideText(closing));
}
