#include "controls/pikro/PikroPropertyPage.h"

#include "controls/pikro/Pikro.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QRect twipRect(int left, int top, int width, int height)
{
    using ui::twips::toPixels;
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// A text field gives its text; the property converts it to a number as VB would
// ("" and "abc" are a type mismatch), to its own width: the list's counts are 32-bit, its
// height and width 16-bit.
int toInt(const QLineEdit* field) { return vb::cint(QVariant(field->text())); }
int toLong(const QLineEdit* field) { return vb::clng(QVariant(field->text())); }

}

PikroPropertyPage::PikroPropertyPage(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PikroPropertyPage"));
    setWindowTitle(QStringLiteral("Pikro"));
    buildUi();
}

void PikroPropertyPage::buildUi()
{
    auto check = [this](QCheckBox*& box, const char* name, const QString& caption, int top) {
        box = new QCheckBox(caption, this);
        box->setObjectName(QLatin1String(name));
        box->setGeometry(twipRect(90, top, 1575, 300));
        connect(box, &QCheckBox::clicked, this, [this] { setChanged(true); });
        connect(box, &QCheckBox::stateChanged, this, [this] { setChanged(true); });
    };
    auto field = [this](QLineEdit*& edit, const char* name, const char* label, const QString& caption, int left,
                     int top, int width) {
        auto* l = new QLabel(caption, this);
        l->setObjectName(QLatin1String(label));
        l->setGeometry(twipRect(left, top - 255, width, 240));
        edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setGeometry(twipRect(left, top, width, 315));
        connect(edit, &QLineEdit::textChanged, this, [this] { setChanged(true); });
    };
    check(chkAutoTab, "chkAutoTab", QStringLiteral("AutoTab"), 570);
    check(chkLimitToList, "chkLimitToList", QStringLiteral("LimitToList"), 1020);
    check(chkKeepListOpen, "chkKeepListOpen", QStringLiteral("KeepListOpen"), 1470);
    check(chkLocked, "chkLocked", QStringLiteral("Locked"), 1920);
    check(chkSpaceSensitive, "chkSpaceSensitive", QStringLiteral("SpaceSensitive"), 2370);
    field(txtFormatString, "txtFormatString", "lblFormatString", QStringLiteral("FormatString"), 75, 3105, 5475);
    field(txtRows, "txtRows", "lblRows", QStringLiteral("Rows"), 2865, 997, 780);
    field(txtFixedRows, "txtFixedRows", "lblFixedRows", QStringLiteral("FixedRows"), 3765, 997, 780);
    field(txtCols, "txtCols", "lblCols", QStringLiteral("Cols"), 4710, 997, 780);
    field(txtListHeight, "txtListHeight", "lblListHeight", QStringLiteral("ListHeight"), 2865, 1935, 780);
    field(txtListWidth, "txtListWidth", "lblListWidth", QStringLiteral("ListWidth"), 4710, 1905, 780);
    field(txtMakeSearchTip, "txtMakeSearchTip", "lblMakeSearchTip", QStringLiteral("MakeSearchTip"), 2865, 2700, 2640);

    // Tab order as the page lists its fields.
    const QList<QWidget*> order = { chkAutoTab, chkLimitToList, chkKeepListOpen, chkLocked, chkSpaceSensitive,
        txtFormatString, txtRows, txtFixedRows, txtCols, txtListHeight, txtListWidth, txtMakeSearchTip };
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
    m_buttons->setObjectName(QStringLiteral("buttons"));
    m_buttons->setGeometry(twipRect(75, 3600, 5475, 450));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &PikroPropertyPage::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &PikroPropertyPage::reject);
    connect(m_buttons->button(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this] {
        if (m_changed)
            applyChanges();
    });
    resize(twipRect(0, 0, 5700, 4200).size());
    setChanged(false);
}

void PikroPropertyPage::setChanged(bool on)
{
    m_changed = on;
    m_buttons->button(QDialogButtonBox::Apply)->setEnabled(on);
}

Pikro* PikroPropertyPage::target() const { return m_controls.isEmpty() ? nullptr : m_controls.first().data(); }

void PikroPropertyPage::setSelectedControls(const QList<Pikro*>& controls)
{
    m_controls.clear();
    for (Pikro* p : controls)
        m_controls.append(p);
    selectionChanged();
}

void PikroPropertyPage::selectionChanged()
{
    Pikro* p = target();
    if (!p)
        return;
    auto tick = [](bool value) { return (int(value ? -1 : 0) & 1) ? Qt::Checked : Qt::Unchecked; };
    txtRows->setText(QString::number(p->rows()));
    chkLocked->setCheckState(tick(p->locked()));
    txtFormatString->setText(p->formatString());
    txtFixedRows->setText(QString::number(p->fixedRows()));
    txtCols->setText(QString::number(p->cols()));
    txtMakeSearchTip->setText(p->makeSearchTip());
    chkSpaceSensitive->setCheckState(tick(p->spaceSensitive()));
    chkKeepListOpen->setCheckState(tick(p->keepListOpen()));
    txtListWidth->setText(QString::number(p->listWidth()));
    txtListHeight->setText(QString::number(p->listHeight()));
    chkAutoTab->setCheckState(tick(p->autoTab()));
    chkLimitToList->setCheckState(tick(p->limitToList()));
}

void PikroPropertyPage::applyChanges()
{
    Pikro* p = target();
    if (!p)
        return;
    try {
        p->setRows(toLong(txtRows));
        p->setLocked(chkLocked->isChecked());
        p->setFormatString(txtFormatString->text());
        p->setFixedRows(toLong(txtFixedRows));
        p->setCols(toLong(txtCols));
        p->setMakeSearchTip(txtMakeSearchTip->text());
        p->setSpaceSensitive(chkSpaceSensitive->isChecked());
        p->setKeepListOpen(chkKeepListOpen->isChecked());
        p->setListWidth(toInt(txtListWidth));
        p->setListHeight(toInt(txtListHeight));
        p->setAutoTab(chkAutoTab->isChecked());
        p->setLimitToList(chkLimitToList->isChecked());
        setChanged(false);
    } catch (const vb::Error& e) {
        ui::MsgBox::show(e.description, vbCritical | vbOKOnly, QStringLiteral("Error - ") + QString::number(e.number));
        selectionChanged();
    }
}

void PikroPropertyPage::accept()
{
    if (m_changed)
        applyChanges();
    QDialog::accept();
}
