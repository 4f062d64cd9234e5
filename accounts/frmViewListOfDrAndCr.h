#pragma once
// The list of debtors and creditors: the parties' closing balances at the end of the financial
// year, all of them, one city's, or under their sale agents; a party opens its ledger, an agent
// its parties. Prints the grid, a city-wise list, and writes the list as a page for a phone.

#include "accounts/ListOfDrAndCr.h"
#include "core/ReportView.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

class frmViewListOfDrAndCr : public ReportView {
    Q_OBJECT
public:
    explicit frmViewListOfDrAndCr(QWidget* parent = nullptr);
    static ReportViewConfig config();

    void Form_Activate() override;
    void cmdOK_Click() override;
    void cmdMobile_Click();
    void cmdPrintAll_Click();
    void fGrid_DblClick() override;

    // The mode, city and balance choice the filter frame holds, with the nil tick.
    drcrlist::Choice choice() const;

    QCheckBox* chkShowNilAccounts = nullptr;
    QPushButton* cmdMobile = nullptr;
    QPushButton* cmdPrintAll = nullptr;
    QRadioButton* optSaleAgentWise = nullptr;
    QRadioButton* optCityWise = nullptr;
    Pikro* strCity = nullptr;
    QComboBox* strBalance = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FillReportGrid() override;
    void LoadRows(const QList<db::QueryParameter>& params) override;
    void otherButton_Click(const QString& name) override;
    void PrintGridToCommonReport(bool Preview) override;

private:
    bool m_okLoad = false; // the list is built by OK even before the frame is hidden
    bool m_building = false; // the work table's refill lets events run
};
