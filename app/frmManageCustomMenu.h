#pragma once
// "Manage Custom Menu": which main-menu commands the Custom Menu offers and under which
// captions. The choice is kept as "Menu_<command>" rows of the company's Defs and reaches the
// main window at the next start.

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class frmManageCustomMenu : public QWidget {
    Q_OBJECT
public:
    explicit frmManageCustomMenu(QWidget* parent = nullptr);

    QListWidget* lstAvailableMenuItems = nullptr;
    QListWidget* lstNames = nullptr; // hidden: the menu names at the same positions
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdReturn = nullptr;

    // Fills both lists from the main menu and the stored choice.
    void FillLists();

public slots:
    void Form_Load();
    void cmdSave_Click();
    void cmdReturn_Click();
    void lstAvailableMenuItems_Click(QListWidgetItem* item);
    void Rename();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildUi();
    void closeAsked(bool viaEscape);
    bool m_filling = false;
};
