#pragma once
// The designer's property page of Pikro: twelve settings on one page. Loading and applying
// go through the control's public properties in one fixed order, so every value runs its
// setter with its checks; the first refusal stops the apply and is shown.

#include <QDialog>
#include <QList>
#include <QPointer>

class Pikro;
class QCheckBox;
class QDialogButtonBox;
class QLineEdit;

class PikroPropertyPage : public QDialog {
    Q_OBJECT

public:
    explicit PikroPropertyPage(QWidget* parent = nullptr);

    // The designer's selection; only the first control is read and written.
    void setSelectedControls(const QList<Pikro*>& controls);
    // Loads the fields from the first selected control (SelectionChanged).
    void selectionChanged();
    // Sets the twelve properties from the fields, in order, stopping at the first error (ApplyChanges).
    void applyChanges();
    // True while the page holds edits not yet applied.
    bool changed() const { return m_changed; }

protected:
    void accept() override;

private:
    void buildUi();
    void setChanged(bool on);
    Pikro* target() const;

    QList<QPointer<Pikro>> m_controls;
    bool m_changed = false;

    QCheckBox* chkAutoTab = nullptr;
    QCheckBox* chkLimitToList = nullptr;
    QCheckBox* chkKeepListOpen = nullptr;
    QCheckBox* chkLocked = nullptr;
    QCheckBox* chkSpaceSensitive = nullptr;
    QLineEdit* txtFormatString = nullptr;
    QLineEdit* txtRows = nullptr;
    QLineEdit* txtFixedRows = nullptr;
    QLineEdit* txtCols = nullptr;
    QLineEdit* txtListHeight = nullptr;
    QLineEdit* txtListWidth = nullptr;
    QLineEdit* txtMakeSearchTip = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
};
