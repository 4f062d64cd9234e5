#pragma once
// The designer's page of the Nedo control: data type, display pattern, date default, the
// characters accepted as letters, and the focus and Enter switches. It works through the
// control's public properties only, so each applied value runs its setter.
//
// SelectionChanged() and ApplyChanges() let a property's error through, as the designer
// expects; the page's own buttons (and showFor()) report such an error in a message box.

#include <QDialog>
#include <QList>
#include <QPointer>

class Nedo;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class NedoPropertyPage : public QDialog {
    Q_OBJECT
public:
    explicit NedoPropertyPage(QWidget* parent = nullptr);

    // The designer's selection; only the first control is read and written.
    void setSelectedControls(const QList<Nedo*>& controls);
    QList<Nedo*> selectedControls() const;

    // Loads the fields from the first selected control.
    void SelectionChanged();
    // Sets the first selected control's properties from the fields.
    void ApplyChanges();

    // True while there are edits not yet applied (enables Apply).
    bool changed() const { return m_Changed; }
    void setChanged(bool changed);

    // Selects the controls and loads the page, reporting an error of the load.
    void showFor(const QList<Nedo*>& controls);

    QLabel* lblAcceptAsAlfa = nullptr;
    QLineEdit* txtAcceptAsAlfa = nullptr;
    QCheckBox* chkAutoTab = nullptr;
    QCheckBox* chkChangeColorOnGotFocus = nullptr;
    QCheckBox* chkSelTextOnGotFocus = nullptr;
    QLabel* lblDateDefault = nullptr;
    QLineEdit* txtDateDefault = nullptr;
    QLabel* lblInputMask = nullptr;
    QLineEdit* txtDataFormat = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* lstDataTypes = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;

private:
    void buildUi();
    void lstDataTypes_Click();
    // The designer's OK and Apply: apply while changed, report an error instead of closing.
    bool applyFromButton();

    QList<QPointer<Nedo>> m_Selected;
    bool m_Changed = false;
};
