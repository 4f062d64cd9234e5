#include "core/VoucherEntryForm.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/ControlText.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Twips.h"

VoucherEntryForm::VoucherEntryForm(MasterEntryConfig config, const QString& table, QWidget* parent)
    : MasterEntryForm(
        [&] {
            config.numericKey = true;
            // The voucher windows tell a typed number another user took as the database's
            // unique key refuses it.
            config.typedNumberTakenAsDuplicateKey = true;
            return std::move(config);
        }(),
        parent)
    , m_table(table)
{
}

VoucherEntryForm::~VoucherEntryForm() = default;

Nedo* VoucherEntryForm::addVoucherNoField(int captionIndex, const QString& caption)
{
    Nedo* box
        = addNedoField(captionIndex, caption.isEmpty() ? QStringLiteral("&%1 Voucher No *").arg(captionIndex) : caption,
            config().keyField, config().keyCaption.isEmpty() ? QStringLiteral("Voucher No") : config().keyCaption, 0,
            true, Nedo::dtWholeNumber);
    box->setDataFormat(QStringLiteral("#,###"));
    box->setAlignment(1);
    return box;
}

Nedo* VoucherEntryForm::addVoucherDateField(int captionIndex, const QString& caption)
{
    Nedo* box = addNedoField(captionIndex, caption.isEmpty() ? QStringLiteral("&%1 Date *").arg(captionIndex) : caption,
        QStringLiteral("datDate"), QStringLiteral("Date"), 10, true, Nedo::dtDate);
    box->setDataFormat(QStringLiteral("dd-MM-yyyy"));
    box->setText(datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
    m_dateBox = box;
    return box;
}

QWidget* VoucherEntryForm::keyFocusTarget() const
{
    return m_dateBox ? static_cast<QWidget*>(m_dateBox) : MasterEntryForm::keyFocusTarget();
}

void VoucherEntryForm::afterRecordsetsOpened() { NextVoucherNo(); }

bool VoucherEntryForm::keyProposed() const
{
    if (recordShown())
        return false;
    return config().renumberNewAtSave || (m_proposedNo > 0 && enteredVoucherNo() == m_proposedNo);
}

void VoucherEntryForm::claimKeys(SaveMode mode)
{
    const qint64 number = enteredVoucherNo();
    if (m_table.isEmpty() || number <= 0 || (mode == SaveMode::Modify && number == currentVoucherNo()))
        return;
    db::Connection& cn = objADO->CmnConection();
    const QString key = db::Connection::quoteIdentifier(config().keyField);
    const QString table = db::Connection::quoteIdentifier(m_table);
    auto nextFree = [&] {
        return cn.scalar(QStringLiteral("SELECT ifnull(max(%1), 0) + 1 FROM %2").arg(key, table)).toLongLong();
    };
    if (mode == SaveMode::Add && config().renumberNewAtSave) {
        const qint64 next = nextFree();
        if (next == number)
            return;
        // Only a number this form proposed, which another user's save took meanwhile, is told of.
        if (number == m_proposedNo)
            noteMovedOn(next, number);
        if (auto* box = qobject_cast<Nedo*>(keyBox()))
            box->setText(QString::number(next));
        m_proposedNo = next;
        return;
    }
    const qint64 claimed = claimNumber(
        number, mode == SaveMode::Add && keyProposed(),
        config().duplicateCaption.isEmpty() ? config().keyCaption : config().duplicateCaption,
        [&](qint64 n) {
            return !cn.rows(QStringLiteral("SELECT 1 FROM %2 WHERE %1 = ? LIMIT 1").arg(key, table), { n }).isEmpty();
        },
        nextFree);
    if (claimed == number)
        return;
    if (auto* box = qobject_cast<Nedo*>(keyBox()))
        box->setText(QString::number(claimed));
    m_proposedNo = claimed;
}

// A form that reads its table again for the duplicate test asks the table for the one number
// instead of reading every stored voucher; a new voucher's form reads its records again only
// when something was saved since it last read them (vouchers saved elsewhere then show in its
// paging). A stored voucher being modified keeps the records it was shown from, so that another
// user's change of it still stops the save.
std::optional<bool> VoucherEntryForm::keyStoredByQuery(const QString& key)
{
    if (!config().requeryBeforeDuplicateCheck || m_table.isEmpty())
        return std::nullopt;
    if (!recordShown())
        readRecordsIfChanged();
    db::Connection& cn = objADO->CmnConection();
    const QString sql
        = QStringLiteral("SELECT 1 FROM %2 WHERE %1 = ? LIMIT 1")
              .arg(db::Connection::quoteIdentifier(config().keyField), db::Connection::quoteIdentifier(m_table));
    return !cn.rows(sql, { vb::val(key) }).isEmpty();
}

void VoucherEntryForm::ClearEntryFields()
{
    MasterEntryForm::ClearEntryFields();
    NextVoucherNo();
}

// The highest number stored, read from the table itself: vouchers saved on other machines
// since this form loaded are counted too, so two users are seldom offered the same number
// (the table's key still decides between them).
void VoucherEntryForm::NextVoucherNo()
{
    auto* box = qobject_cast<Nedo*>(keyBox());
    if (!box)
        return;
    box->setFocusPolicy(Qt::ClickFocus);
    box->setText(QString());
    box->setText(QStringLiteral("1"));
    // The table name is the form's own constant, never the user's text.
    const QString sql
        = QStringLiteral("SELECT max(%1) FROM %2")
              .arg(db::Connection::quoteIdentifier(config().keyField), db::Connection::quoteIdentifier(m_table));
    const QVariant last = objADO->CmnConection().scalar(sql);
    if (!last.isNull())
        box->setText(QString::number(last.toLongLong() + 1));
    m_proposedNo = enteredVoucherNo();
}

// Voucher numbers are stored as 32-bit integers by the voucher tables and everything that
// refers to them: a larger number would be cut differently on the way.
bool VoucherEntryForm::validateFields()
{
    if (!MasterEntryForm::validateFields())
        return false;
    const double number = vb::val(controlText(keyBox()).remove(QLatin1Char(',')));
    if (number >= 1 && number <= 2147483647.0)
        return config().dateCheckedByForm || voucherDateValid();
    ui::MsgBox::show(config().keyCaption + QStringLiteral(" must be a whole number from 1 to 2,147,483,647."), vbOKOnly,
        QStringLiteral("Error!"));
    if (QWidget* box = keyBox())
        box->setFocus(Qt::OtherFocusReason);
    return false;
}

bool VoucherEntryForm::voucherDateValid()
{
    return !m_dateBox || !objADO->DateIsInvalid(m_dateBox, QStringLiteral("Invalid Date"), true, true);
}

int VoucherEntryForm::currentVoucherNo() const { return int(vb::val(keyValue())); }

int VoucherEntryForm::enteredVoucherNo() const
{
    auto* box = qobject_cast<Nedo*>(keyBox());
    return box ? int(vb::val(box->text().remove(QLatin1Char(',')))) : 0;
}

void VoucherEntryForm::FindKeyFieldOfMaster(int lngValToBeSrchdFrmMstr)
{
    MasterEntryForm::FindKeyFieldOfMaster(QString::number(lngValToBeSrchdFrmMstr));
}

namespace {
// A number given as text: thousands commas dropped, its leading number rounded to a whole number
// (a text without a number reads as 0).
double wholeNumberOf(QString text)
{
    text.remove(QLatin1Char(','));
    return vb::roundHalfEven(vb::val(text));
}
}

// Every number is looked for, 0 too: a caller's key without a number is told as not found.
void VoucherEntryForm::FindKeyFieldOfMaster(const QString& strValToBeSrchdFrmMstr)
{
    MasterEntryForm::FindKeyFieldOfMaster(QString::number(wholeNumberOf(strValToBeSrchdFrmMstr), 'f', 0));
}

void VoucherEntryForm::findTypedKey(const QString& answer)
{
    if (const double number = wholeNumberOf(answer); number != 0)
        MasterEntryForm::FindKeyFieldOfMaster(QString::number(number, 'f', 0));
}
