#pragma once
// "About Us" (modeless, outside the main window): the vendor of this installation, its texts and logo taken from the
// installation settings (Vendor/Name, Vendor/Address1, Vendor/Address2, Vendor/Phone, Vendor/Logo).

#include <QDialog>

class QFrame;
class QLabel;

class frmAboutUs : public QDialog {
    Q_OBJECT
public:
    explicit frmAboutUs(QWidget* parent = nullptr);

    QFrame* frameFooter = nullptr;
    QLabel* lblHeading = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblMktBy = nullptr;
    QLabel* lblAddress1 = nullptr;
    QLabel* lblAddress2 = nullptr;
    QLabel* lblPhone = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void centreOnScreen();
    bool m_framed = false;
};
