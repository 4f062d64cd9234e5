#pragma once
// The list of state names (table Ac_States), edited whole in a one-column grid and written back
// whole, in one transaction, on OK.

#include <QWidget>
#include <memory>

class FlexGrid;
class Nedo;
class QPushButton;
class clsGridInputs;

class frmListOfStates : public QWidget {
    Q_OBJECT
public:
    explicit frmListOfStates(QWidget* parent = nullptr);
    ~frmListOfStates() override;

    void Form_Load();
    void cmdOK_Click();
    void cmdReturn_Click();

    FlexGrid* fGrid = nullptr;
    Nedo* nedoStates = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdReturn = nullptr;
    std::unique_ptr<clsGridInputs> GI;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillStatesGrid();
    // The one column: the grid's width less 300 twips.
    void fitColumn();
};
