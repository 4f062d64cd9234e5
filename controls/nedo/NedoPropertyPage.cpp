/*
 * Builds a fixed-size dialog and moves seven properties between its fields and the first selected
 * control. Loading sets the data type, lets the list's handler put in that type's default pattern,
 * then overwrites it with the control's own values. setChanged() keeps the changed flag and the
 * Apply button in step, and OK and Apply write back only while that flag is set. The selection has
 * to be set first: loading and applying return without effect when it is empty or its first
 * control is gone.
 */
#include "controls/nedo/NedoPropertyPage.h"

#include "controls/nedo/Nedo.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

QRect twipsRect(int left, int top, int width, int height)
{
    using ui::twips::toPixels;
    return { toPixels(left), toPixels(top), toPixels(width), toPixels(height) };
}

// A field with its caption above it, placed by the twips of the page's layout.
void placeBelowLabel(QLabel* label, QWidget* field, int left, int top, int width)
{
    // The caption is 240 twips high and starts 255 above the field, which leaves a gap of 15: for
    // a field at top 370 it covers 115 to 355.
    label->setGeometry(twipsRect(left, top - 255, width, 240));
    field->setGeometry(twipsRect(left, top, width, 315));
}

}

NedoPropertyPage::NedoPropertyPage(QWidget* parent)
    : QDialog(parent)
{
    buildUi();
}

void NedoPropertyPage::buildUi()
{
    setObjectName(QStringLiteral("NedoPropertyPage"));
    setWindowTitle(QStringLiteral("NedoPropertyPage"));

    lblAcceptAsAlfa = new QLabel(QStringLiteral("List of Accept As Alfa Characters"), this);
    lblAcceptAsAlfa->setObjectName(QStringLiteral("lblAcceptAsAlfa"));
    txtAcceptAsAlfa = new QLineEdit(this);
    txtAcceptAsAlfa->setObjectName(QStringLiteral("txtAcceptAsAlfa"));
    placeBelowLabel(lblAcceptAsAlfa, txtAcceptAsAlfa, 90, 370, 2700);

    chkAutoTab = new QCheckBox(QStringLiteral("AutoTab"), this);
    chkAutoTab->setObjectName(QStringLiteral("chkAutoTab"));
    chkAutoTab->setGeometry(twipsRect(90, 770, 2700, 285));
    chkChangeColorOnGotFocus = new QCheckBox(QStringLiteral("Change Color On GotFocus"), this);
    chkChangeColorOnGotFocus->setObjectName(QStringLiteral("chkChangeColorOnGotFocus"));
    chkChangeColorOnGotFocus->setGeometry(twipsRect(90, 1420, 2700, 285));
    chkSelTextOnGotFocus = new QCheckBox(QStringLiteral("Sel Text On GotFocus"), this);
    chkSelTextOnGotFocus->setObjectName(QStringLiteral("chkSelTextOnGotFocus"));
    chkSelTextOnGotFocus->setGeometry(twipsRect(90, 2070, 2700, 285));

    lblDateDefault = new QLabel(QStringLiteral("Date Default"), this);
    lblDateDefault->setObjectName(QStringLiteral("lblDateDefault"));
    txtDateDefault = new QLineEdit(this);
    txtDateDefault->setObjectName(QStringLiteral("txtDateDefault"));
    placeBelowLabel(lblDateDefault, txtDateDefault, 90, 2970, 2700);

    lblInputMask = new QLabel(QStringLiteral("Input Mask"), this);
    lblInputMask->setObjectName(QStringLiteral("lblInputMask"));
    txtDataFormat = new QLineEdit(this);
    txtDataFormat->setObjectName(QStringLiteral("txtDataFormat"));
    placeBelowLabel(lblInputMask, txtDataFormat, 3000, 370, 2700);

    Label1 = new QLabel(QStringLiteral("Data Format"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lstDataTypes = new QComboBox(this);
    lstDataTypes->setObjectName(QStringLiteral("lstDataTypes"));
    // An item's position serves as the data type number in the handler's switch, in loading and in
    // applying, so the order must match the Nedo constants.
    lstDataTypes->addItems({
        QStringLiteral("0 - dfAlfaNumeric"),
        QStringLiteral("1 - dfAlfaNumericProperCase"),
        QStringLiteral("2 - dfAlfaNumericUpperCase"),
        QStringLiteral("3 - dfAlfaOnly"),
        QStringLiteral("4 - dfAlfaOnlyProperCase"),
        QStringLiteral("5 - dfAlfaOnlyUpperCase"),
        QStringLiteral("6 - dfDate"),
        QStringLiteral("7 - dfLowerCase"),
        QStringLiteral("8 - dfNone"),
        QStringLiteral("9 - dfNoneButUpperCase"),
        QStringLiteral("10 - dfNumberDecimal"),
        QStringLiteral("11 - dfProperCase"),
        QStringLiteral("12 - dfWholeNumber"),
    });
    // Filling an empty combo box selects its first item; going back to -1 leaves no type chosen.
    // No handler runs here, as the signals are connected further down.
    lstDataTypes->setCurrentIndex(-1);
    placeBelowLabel(Label1, lstDataTypes, 3000, 1065, 2700);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(2400, 3600, 1050, 375));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(twipsRect(3525, 3600, 1050, 375));
    cmdApply = new QPushButton(QStringLiteral("&Apply"), this);
    cmdApply->setObjectName(QStringLiteral("cmdApply"));
    cmdApply->setGeometry(twipsRect(4650, 3600, 1050, 375));
    cmdApply->setEnabled(false);
    setFixedSize(ui::twips::toPixels(5880), ui::twips::toPixels(4200));

    // textChanged also fires when code changes the text with setText(), while clicked fires for
    // the user but not for setChecked(). Loading a text can therefore mark the page changed;
    // loading a check mark does not.
    auto markChanged = [this] { setChanged(true); };
    connect(txtAcceptAsAlfa, &QLineEdit::textChanged, this, markChanged);
    connect(txtDateDefault, &QLineEdit::textChanged, this, markChanged);
    connect(txtDataFormat, &QLineEdit::textChanged, this, markChanged);
    connect(chkAutoTab, &QCheckBox::clicked, this, markChanged);
    connect(chkChangeColorOnGotFocus, &QCheckBox::clicked, this, markChanged);
    connect(chkSelTextOnGotFocus, &QCheckBox::clicked, this, markChanged);
    // Fires only when the index really changes, so picking the current type again keeps a pattern
    // typed by hand.
    connect(lstDataTypes, &QComboBox::currentIndexChanged, this, [this] { lstDataTypes_Click(); });

    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (applyFromButton())
            accept();
    });
    // Cancel only closes the dialog; values already written with Apply stay in the control.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdApply, &QPushButton::clicked, this, [this] { applyFromButton(); });
}

void NedoPropertyPage::setSelectedControls(const QList<Nedo*>& controls)
{
    m_Selected.clear();
    for (Nedo* control : controls)
        m_Selected.append(control);
}

// A control deleted since it was selected comes back as a null pointer in its place, so callers
// must test each entry.
QList<Nedo*> NedoPropertyPage::selectedControls() const
{
    QList<Nedo*> controls;
    for (const QPointer<Nedo>& control : m_Selected)
        controls.append(control.data());
    return controls;
}

void NedoPropertyPage::setChanged(bool changed)
{
    m_Changed = changed;
    cmdApply->setEnabled(changed);
}

// Replaces the pattern with the default of the chosen type. The two number types also drop the
// date default, the others keep it; -1 (no type) takes the default branch and empties the pattern.
void NedoPropertyPage::lstDataTypes_Click()
{
    setChanged(true);
    switch (lstDataTypes->currentIndex()) {
    case Nedo::dtNumberDecimal:
        txtDataFormat->setText(QStringLiteral("#,###.00"));
        txtDateDefault->clear();
        break;
    case Nedo::dtDate:
        txtDataFormat->setText(QStringLiteral("dd-MM-yyyy"));
        break;
    case Nedo::dtWholeNumber:
        txtDataFormat->setText(QStringLiteral("#,###"));
        txtDateDefault->clear();
        break;
    default:
        txtDataFormat->clear();
        break;
    }
}

void NedoPropertyPage::SelectionChanged()
{
    if (m_Selected.isEmpty() || !m_Selected.first())
        return;
    Nedo* control = m_Selected.first();
    const int type = control->dataType();
    // The list knows the thirteen types and "none selected".
    if (type < -1 || type >= lstDataTypes->count())
        throw vb::Error(380, QStringLiteral("ListIndex"));
    {
        // With the signal silenced the handler runs exactly once, through the direct call below,
        // whether or not the index differs from the previous one.
        const QSignalBlocker blocker(lstDataTypes);
        lstDataTypes->setCurrentIndex(type);
    }
    // Has to come before the texts are loaded: the handler writes a default pattern and may clear
    // the date default, which would wipe out the control's own values.
    lstDataTypes_Click();
    txtDataFormat->setText(control->dataFormat());
    txtDateDefault->setText(control->dateDefault());
    chkSelTextOnGotFocus->setChecked(control->selTextOnGotFocus());
    chkChangeColorOnGotFocus->setChecked(control->changeColorOnGotFocus());
    chkAutoTab->setChecked(control->autoTab());
    txtAcceptAsAlfa->setText(control->acceptAsAlfa());
}

// The setters run one after another with no rollback: when one throws, those before it have
// already been called and the later ones are skipped.
void NedoPropertyPage::ApplyChanges()
{
    if (m_Selected.isEmpty() || !m_Selected.first())
        return;
    Nedo* control = m_Selected.first();
    control->setDataType(lstDataTypes->currentIndex());
    control->setDateDefault(txtDateDefault->text());
    control->setSelTextOnGotFocus(chkSelTextOnGotFocus->isChecked());
    control->setDataFormat(txtDataFormat->text());
    control->setChangeColorOnGotFocus(chkChangeColorOnGotFocus->isChecked());
    control->setAutoTab(chkAutoTab->isChecked());
    control->setAcceptAsAlfa(txtAcceptAsAlfa->text());
}

// Having nothing to apply counts as success, so OK can close the page. After an error the changed
// flag stays set and the next click tries again.
bool NedoPropertyPage::applyFromButton()
{
    if (!m_Changed)
        return true;
    try {
        ApplyChanges();
    } catch (const vb::Error& e) {
        ui::MsgBox::show(e.description, vbOKOnly | vbExclamation);
        return false;
    }
    setChanged(false);
    return true;
}

// Loads the page but does not open the dialog. A data type outside the list is refused before any
// field is touched, so the earlier contents then remain.
void NedoPropertyPage::showFor(const QList<Nedo*>& controls)
{
    setSelectedControls(controls);
    try {
        SelectionChanged();
    } catch (const vb::Error& e) {
        ui::MsgBox::show(e.description, vbOKOnly | vbExclamation);
    }
}
