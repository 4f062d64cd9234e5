#include "accounts/frmReceivables.h"

#include "accounts/clsAccounts.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"

namespace {

MasterEntryConfig receivablesConfig()
{
    MasterEntryConfig c = MasterEntryConfig::forTable(QStringLiteral("frmReceivables"), QStringLiteral("Receivables"),
        QStringLiteral("Ac_Receivables"), QStringLiteral("numRecvblVoucherNo"), {});
    c.filterFields = { { QStringLiteral("Voucher No"), 0 }, { QStringLiteral("Date"), 1 },
        { QStringLiteral("Receivable From (Debit)"), 2 }, { QStringLiteral("Amount Receivable"), 3 },
        { QStringLiteral("Credit (On Account of)"), 4 }, { QStringLiteral("Naration"), 5 } };
    c.listTitle = QStringLiteral("List Of Receivable Vouchers");
    c.listQuery = QStringLiteral(
        "SELECT '' AS strSrNo, numRecvblVoucherNo AS numVoucherNo, datDate, strDrSideLgrID, numAmount, "
        "strCrSideLgrID, strNaration FROM Ac_Receivables");
    c.requiredFields = { QStringLiteral("numRecvblVoucherNo"), QStringLiteral("datDate"),
        QStringLiteral("strDrSideLgrID"), QStringLiteral("numAmount"), QStringLiteral("strCrSideLgrID") };
    c.enterOnlyWhenFilled = { QStringLiteral("datDate"), QStringLiteral("strCrSideLgrID"),
        QStringLiteral("strDrSideLgrID"), QStringLiteral("numAmount") };
    c.clearResetsDate = true;
    return c;
}

// The standard group's name as the company has it now, or its usual name.
QString groupName(int index, const char* fallback)
{
    try {
        const QString name = clsAccounts::GetGroupName(index);
        if (!name.isEmpty())
            return name;
    } catch (const std::exception&) {
    }
    return QString::fromLatin1(fallback);
}

QString quoted(const QString& text)
{
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

}

frmReceivables::frmReceivables(QWidget* parent)
    : CashVoucherForm(receivablesConfig(), QStringLiteral("Ac_Receivables"), parent)
{
    numRecvblVoucherNo = addVoucherNoField(0);
    datDate = addVoucherDateField(1);
    strDrSideLgrID = addLedgerList(2, QStringLiteral("&2 Receivable From (Debit) *"), QStringLiteral("strDrSideLgrID"),
        QStringLiteral("Receivable From (Debit)"));
    numAmount = addNumberField(
        3, QStringLiteral("&3 Amount Receivable *"), QStringLiteral("numAmount"), QStringLiteral("Amount Receivable"));
    numAmount->setAllowNegativeNumbers(false);
    strCrSideLgrID = addLedgerList(4, QStringLiteral("&4 On Account of (Credit) *"), QStringLiteral("strCrSideLgrID"),
        QStringLiteral("Credit (On Account of)"));
    strNaration
        = addNedoField(5, QStringLiteral("&5 Naration"), QStringLiteral("strNaration"), QStringLiteral("Naration"), 50);
    connect(strCrSideLgrID, &Pikro::gotFocus, this, &frmReceivables::strCrSideLgrID_GotFocus);
    Form_Load();
}

frmReceivables::~frmReceivables() = default;

void frmReceivables::FillLookupLists()
{
    // Group names are the company's (a renamed standard group keeps its number); they reach
    // the SELECT quoted as data.
    const QString direct = quoted(groupName(6, "Direct Income"));
    const QString indirect = quoted(groupName(10, "Indirect Income"));
    const QString sale = quoted(groupName(15, "Sale Accounts"));
    const QString purchase = quoted(groupName(13, "Purchase Accounts"));
    fillLedgers(strDrSideLgrID,
        QStringLiteral("ifnull(strSecondaryGroupName, '') NOT IN (%1, %2, %3, %4)")
            .arg(direct, indirect, sale, purchase));
    fillLedgers(strCrSideLgrID, QStringLiteral("strSecondaryGroupName IN (%1, %2)").arg(direct, indirect));
}

void frmReceivables::strCrSideLgrID_GotFocus()
{
    if (!strCrSideLgrID->text().isEmpty() || strCrSideLgrID->locked())
        return;
    // Taken as typed: the list seeks it among the nick names and completes it on leaving.
    strCrSideLgrID->setText(QStringLiteral("Extra Charge"));
}
