#include "accounts/StatementView.h"

#include "accounts/frmAC_ViewLedgersNew.h"
#include "accounts/frmViewPartyLedger.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ReportWidgets.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Screen.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>

using reportui::px;

void OpenLedgerInView(const QString& viewForm, const QString& ledger, const QString& start, const QString& end)
{
    auto* view = qobject_cast<ReportView*>(ui::FormRegistry::open(viewForm));
    if (!view)
        return;
    ReportView::showForm(view);
    view->setFocus();
    ui::doEvents();
    Pikro* name = nullptr;
    if (auto* l = qobject_cast<frmAC_ViewLedgersNew*>(view))
        name = l->paramLedgerID;
    else if (auto* p = qobject_cast<frmViewPartyLedger*>(view))
        name = p->paramLedgerID;
    if (name)
        name->setText(ledger);
    view->datStartDate->setText(start);
    view->datEndDate->setText(end);
    view->cmdOK_Click();
}

void StatementView::cmdOK_Click()
{
    ReportView::cmdOK_Click();
    chkAutoRefresh->hide();
}

void StatementView::paintColumnColours(int row, const quint32* back)
{
    fGrid->setRow(row);
    for (int col = 0; col < fGrid->cols(); ++col) {
        fGrid->setCol(col);
        fGrid->setColSel(col);
        fGrid->setCellBackColor(back[col]);
        fGrid->setCellForeColor(0x80000008);
    }
}

void StatementView::showSheetRows(
    const QList<QStringList>& rows, int fixedRows, const std::function<bool(int, int)>& bold)
{
    const int cols = fGrid->cols();
    QStringList cells;
    cells.reserve(rows.size() * cols);
    for (const QStringList& row : rows)
        for (int c = 0; c < cols; ++c)
            cells << (c < row.size() ? row.at(c) : QString());
    fGrid->setRows(fixedRows + int(rows.size()));
    fGrid->setTextArrayRange(fixedRows * cols, std::move(cells));
    if (!bold)
        return;
    const int r0 = fGrid->row(), c0 = fGrid->col();
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < cols; ++c)
            if (bold(r, c)) {
                fGrid->setRow(fixedRows + r);
                fGrid->setCol(c);
                fGrid->setCellFontBold(true);
            }
    fGrid->setRow(qMin(r0, fGrid->rows() - 1));
    fGrid->setCol(qMin(c0, cols - 1));
}

// ---------------------------------------------------------------- trial balance filter

int TrialBalanceFilter::build(QFrame* frame, int top, int width)
{
    reportui::label(frame, QStringLiteral("lblpikroOptions"), QStringLiteral("Perio&d"), 240, top, 1400, 255);
    m_period = new Pikro(frame);
    m_period->setObjectName(QStringLiteral("pikroOptions"));
    m_period->readProperties(ui::PropertyBag());
    m_period->setGeometry(px(1800), px(top - 30), px(1500), px(315));
    top += 450;
    top = PeriodFilter::build(frame, top, width);
    for (auto [name, caption] : { std::pair { "lbldatStartDate", "&Start Date" }, { "lbldatEndDate", "E&nd Date" } })
        if (auto* l = frame->findChild<QLabel*>(QLatin1String(name)))
            l->setText(QLatin1String(caption));
    m_zero = new QCheckBox(QStringLiteral("Show Zero Balances"), frame);
    m_zero->setObjectName(QStringLiteral("chkShowZeroBalances"));
    m_zero->setGeometry(px(240), px(top), px(2400), px(255));
    return top + 360;
}

bool TrialBalanceFilter::validate(const Refuse& refuse)
{
    if (m_start->text().isEmpty())
        m_start->setText(datFinYearStart.toString(QStringLiteral("dd/MM/yyyy")));
    if (m_end->text().isEmpty())
        m_end->setText(datFinYearEnd.toString(QStringLiteral("dd/MM/yyyy")));
    const auto start = vb::parseDate(m_start->text());
    const auto end = vb::parseDate(m_end->text());
    if (start && end && start->date().daysTo(end->date()) < 0)
        return refuse(QStringLiteral("End Date cannot be less than Start Date."), nullptr);
    if (objADO->DateIsInvalid(m_start, QStringLiteral("Invalid Start Date."), true, true))
        return false;
    if (objADO->DateIsInvalid(m_end, QStringLiteral("Invalid End Date."), true, true))
        return false;
    return true;
}

QString TrialBalanceFilter::caption() const
{
    return QStringLiteral(" --- From ") + m_start->text() + QStringLiteral(" To ") + m_end->text();
}

QWidget* TrialBalanceFilter::firstBox() const { return m_period; }

std::function<std::unique_ptr<ReportFilter>()> TrialBalanceFilter::factory()
{
    return [] { return std::make_unique<TrialBalanceFilter>(); };
}
