#pragma once
// "Connect to the Application": names the application data folder and stores it as the row
// Path of Defs in LData.mdb; after OK the program ends so that the next start reads it.

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class frmConnectDatabase : public QDialog {
    Q_OBJECT
public:
    explicit frmConnectDatabase(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLineEdit *txtDBPath = nullptr;
    QPushButton *cmdBrowse = nullptr;
    QPushButton *cmdOK = nullptr;

    // True after OK stored the folder (the program has been asked to end).
    bool stored() const { return m_stored; }

    // Shown modal; in tests the driver works the dialog instead of a nested event loop.
    int showModal();
    static std::function<void(frmConnectDatabase &)> testDriver;

public slots:
    void Form_Load();
    void cmdBrowse_Click();
    void cmdOK_Click();

private:
    bool m_stored = false;
};
