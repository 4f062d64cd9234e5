#pragma once
// The opening kiln load: how many bricks and tiles stood loaded in the kiln when the year began
// or the system was first used, kept as two settings of the company.

#include <QWidget>

class Nedo;
class QLabel;
class QPushButton;

class frmOpeningBharai : public QWidget {
    Q_OBJECT
public:
    explicit frmOpeningBharai(QWidget* parent = nullptr);
    ~frmOpeningBharai() override;

    Nedo* numOpeningBriks = nullptr;
    Nedo* numOpeningTiles = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdReturn = nullptr;

    void Form_Load();
    void cmdSave_Click();
    void cmdReturn_Click();
};
