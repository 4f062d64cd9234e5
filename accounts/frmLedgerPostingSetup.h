#pragma once
// The ledger each labour head of the production chain is posted to (table SetupPosting): the
// labour movements of the vouchers take their other side from it. Administrators only.

#include <QWidget>
#include <memory>

class FlexGrid;
class Pikro;
class QPushButton;
class clsGridInputs;

class frmLedgerPostingSetup : public QWidget {
    Q_OBJECT
public:
    explicit frmLedgerPostingSetup(QWidget* parent = nullptr);
    ~frmLedgerPostingSetup() override;

    static const QStringList& labourHeads();

    void Form_Activate();
    void cmdSave_Click();
    void cmdReturn_Click();
    // The ledger chosen for a head on the screen ("" when none).
    QString ledgerOf(const QString& head) const;

    FlexGrid* fGrid = nullptr;
    Pikro* strLedgerName = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdReturn = nullptr;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitColumns();

    std::unique_ptr<clsGridInputs> GI;
};
