#pragma once
// The coal in stock, estimated: the fuel bought on purchase bills less what the unloading is
// taken to have burnt at the company's coal per items unloaded. Worked out at every activation.

#include <QWidget>

class QLineEdit;
class QPushButton;

class frmViewApproxCoalStock : public QWidget {
    Q_OBJECT
public:
    explicit frmViewApproxCoalStock(QWidget* parent = nullptr);

    QLineEdit *txtDpurchase = nullptr, *txtQpurchased = nullptr;
    QLineEdit *txtDused = nullptr, *txtQused = nullptr;
    QLineEdit *txtDbalance = nullptr, *txtQbalance = nullptr;
    QPushButton* cmdReturn = nullptr;

    void Form_Activate();

protected:
    bool event(QEvent* event) override;
};
