#pragma once
// "Database Key": an administrator sets or changes the key of every database of the
// installation (DatabaseRekey). The key is typed twice and never shown; after the change the
// program ends, so that every window opens its databases again with the new key.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmDatabaseKey : public QDialog {
    Q_OBJECT
public:
    explicit frmDatabaseKey(QWidget* parent = nullptr);

    QLabel* lblInfo = nullptr;
    QLineEdit* txtNewKey = nullptr;
    QLineEdit* txtConfirmKey = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // True after the key was changed (the program has been asked to end).
    bool changed() const { return m_changed; }

public slots:
    void cmdOK_Click();

private:
    bool m_changed = false;
};

// The administrators' command: opens the window modally; refuses other users.
void ShowDatabaseKeyWindow();
