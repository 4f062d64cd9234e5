#pragma once
// The commands of a window that pages through records (the master entry forms, the user
// accounts): the same buttons, named, captioned and tipped alike in each.

class QPushButton;
class QWidget;

class RecordButtons {
public:
    // Controls, named as their objectName.
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdModify = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdFilter = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdReturn = nullptr;
    QPushButton* cmdFirst = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdLast = nullptr;
    QPushButton* cmdFindKeyFieldOfMaster = nullptr;

protected:
    // Creates the buttons on the window in this order (the focus follows it); the window lays
    // them out and connects them.
    void buildRecordButtons(QWidget* window);
};
