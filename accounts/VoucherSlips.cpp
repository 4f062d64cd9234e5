/*
 * Fills and outputs two report layouts, a cash receipt and a debit or credit note, and can also
 * write the receipt as a plain text page. Each layout is built once, with named labels, in its
 * constructor and kept as a shared instance. The Show functions unload that instance, call fill()
 * to put the slip's values into the captions, and pass it to show(), which previews or prints it.
 * Label names are the only link between constructor and fill(), so a rename must be made in both.
 * The text page bypasses the layouts and is written line by line through clsZarelsReporting.
 */
#include "accounts/VoucherSlips.h"

#include "core/CompanyHeading.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlAmountInWords.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <memory>

namespace {

QString amountText(const QString& cell)
{
    return vb::format(vb::val(QString(cell).remove(QLatin1Char(','))), QStringLiteral("#0.00"));
}

// The locale is fixed to English so that day and month names do not follow the machine's settings.
// The day is padded to two digits, as in 05 - March, and an invalid date gives an empty caption.
QString longDate(const QDate& date)
{
    const QLocale english(QLocale::English);
    return date.isValid() ? english.toString(date, QStringLiteral("dddd, dd - MMMM - yyyy")) : QString();
}

// Both the (O) and (R) marks are printed even when one of the numbers is empty.
QString phones(const CompanyHeading& company)
{
    return QStringLiteral("Phone: (O) ") + company.strPhoneOff.trimmed() + QStringLiteral(", (R) ")
        + company.strPhoneResi.trimmed();
}

QFont font(const QString& family, int size, bool bold = false, bool underline = false)
{
    QFont f(family, size);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

// Every label starts as Arial 9; a label that needs another font has it replaced afterwards, as
// the company name does. Headings pass alignment 2; the long date, the note's amount and the
// authorized signatory pass 1.
ReportLabel* addSlipLabel(ReportSection* s, const char* name, int left, int top, int width, int height,
    const QString& caption, int alignment = 0, bool bold = false)
{
    ReportLabel* l = s->addLabel(QLatin1String(name), left, top, width, height, caption);
    l->setFont(font(QStringLiteral("Arial"), 9, bold));
    l->setAlignment(alignment);
    return l;
}

// The one-row feed of a slip: every value is in the labels.
db::Recordset& oneRow()
{
    // Built on the first call and then shared by both layouts. It is static because
    // setDataSource() is given its address, which must stay valid after fill() returns. The single
    // field is never given a value; the row exists only so that the detail section has one record
    // to print.
    static db::Recordset rst = [] {
        db::Recordset r = db::Recordset::inMemory();
        r.appendField(QStringLiteral("Zarel"));
        r.open();
        r.addNew();
        r.update();
        return r;
    }();
    return rst;
}

// Call this before setting any of these heights in a constructor, since it overwrites them. The
// page header ends at 7 rather than 0 because the last statement overrides the loop.
void emptyHeaderSections(Report& rpt)
{
    for (const char* key : { "RH", "PH", "PF", "RF" })
        rpt.section(QLatin1String(key))->setHeight(0);
    rpt.section(QStringLiteral("PH"))->setHeight(7);
}

// Expects a report that fill() has already prepared. A previewed or successfully printed report is
// left loaded; only a failed print unloads it here, which is why the Show functions unload before
// refilling.
void show(Report& rpt, bool Preview)
{
    rpt.refresh();
    if (Preview) {
        rpt.showPreview();
    } else if (!rpt.printReport()) {
        // A slip that could not be printed is told as every print of the program tells it: the
        // reason, under the error's number.
        const QString why = rpt.printFailure();
        // The reason has been copied out before the unload, and the unload comes before the
        // message, so the report is no longer loaded while the box waits for the user.
        rpt.unload();
        ui::MsgBox::show(why, vbOKOnly, ui::MsgBox::errorTitle(482));
    }
}

}

// ---------------------------------------------------------------------------------------------

rptAC_CashReceipt::rptAC_CashReceipt(QObject* parent)
    : Report(parent)
{
    setObjectName(QStringLiteral("rptAC_CashReceipt"));
    setTitle(QStringLiteral("Cash Receipt"));
    setReportWidth(8280);
    emptyHeaderSections(*this);
    // The whole slip sits in the detail section, positioned absolutely. Moving one item does not
    // move the others.
    ReportSection* d = section(QStringLiteral("Det"));
    d->setHeight(6773);
    d->addShape(QStringLiteral("Shape3"), 16, 0, 8187, 1800);
    ReportLabel* name = addSlipLabel(d, "lblCompanyName", 81, 79, 8069, 315, QString(), 2);
    // Replaces the Arial 9 that addSlipLabel() has just set, so it has to come after that call.
    name->setFont(font(QStringLiteral("Courier New"), 12, true, true));
    name->setCanGrow(true);
    addSlipLabel(d, "lblAddress", 82, 476, 8070, 285, QString(), 2)->setCanGrow(true);
    addSlipLabel(d, "lblPhones", 82, 795, 8070, 285, QString(), 2)->setCanGrow(true);
    addSlipLabel(d, "lblVoucherType", 82, 1114, 8070, 285, QStringLiteral("Cash Receipt"), 2, true)->setCanGrow(true);
    // This frame runs from 1860 to 5835 (1860 + 3975), so the signature line, which ends at 5695,
    // stays inside it. Content added below that needs a taller frame, and the section height of
    // 6773 is the next limit.
    d->addShape(QStringLiteral("Shape2"), 15, 1860, 8175, 3975);
    addSlipLabel(d, "lblReceipt", 111, 2058, 1873, 244, QStringLiteral("Receipt Number:"));
    addSlipLabel(d, "lblRcptNo", 2025, 2058, 1737, 255, QString());
    addSlipLabel(d, "lblLongDate", 3810, 2058, 4288, 240, QString(), 1);
    addSlipLabel(d, "Label8", 111, 2419, 1860, 240, QStringLiteral("Party's Name:"));
    addSlipLabel(d, "lblCustName", 2025, 2419, 6065, 240, QString());
    addSlipLabel(d, "Label2", 111, 2754, 1873, 244, QStringLiteral("Payment Mode:"));
    addSlipLabel(d, "lblPaymentMode", 2025, 2754, 1873, 244, QString());
    addSlipLabel(d, "Label3", 111, 3102, 1873, 244, QStringLiteral("Received Sum of Rs.:"));
    addSlipLabel(d, "lblAmount", 2025, 3102, 6078, 244, QString());
    addSlipLabel(d, "Label4", 111, 3450, 1873, 244, QStringLiteral("Amount in Words:"));
    addSlipLabel(d, "lblAmtInWords", 2025, 3450, 6078, 244, QString())->setCanGrow(true);
    addSlipLabel(d, "Label5", 111, 3798, 1873, 244, QStringLiteral("Payment Towards"));
    // Several lines of narration fit in the fixed height: the box ends at 5057, clear of the
    // signatures at 5451. Unlike the amount in words, it is not set to grow.
    addSlipLabel(d, "lblNaration", 2025, 3798, 6078, 1259, QString());
    // This label and the next one overlap, both ending at 7900. Their texts stay apart because
    // this one starts from the left and the other is aligned to the right.
    addSlipLabel(d, "lblPartySignature", 256, 5451, 7644, 244, QStringLiteral("Received By"));
    addSlipLabel(d, "lblAuthorizedSignatory", 5215, 5451, 2685, 244, QStringLiteral("Authorized Signatory"), 1);
    markDesigned();
}

// Created on the first call and reused for every later receipt, so captions and loaded state carry
// over between slips.
rptAC_CashReceipt& rptAC_CashReceipt::shared()
{
    static std::unique_ptr<rptAC_CashReceipt> instance;
    if (!instance)
        instance = std::make_unique<rptAC_CashReceipt>();
    return *instance;
}

void rptAC_CashReceipt::fill(const SlipData& slip)
{
    setDataMember(QString());
    setDataSource(&oneRow());
    const CompanyHeading company = CurrentCompanyHeading();
    label(QStringLiteral("lblCompanyName"))->setCaption(company.nameLine());
    label(QStringLiteral("lblAddress"))->setCaption(company.addressLine());
    label(QStringLiteral("lblPhones"))->setCaption(phones(company));
    label(QStringLiteral("lblRcptNo"))->setCaption(slip.voucherNo);
    // The number and its caption are hidden or shown together. Both are set on each fill because
    // the shared instance may still have them hidden from an earlier slip.
    label(QStringLiteral("lblRcptNo"))->setVisible(slip.showNumber);
    label(QStringLiteral("lblReceipt"))->setVisible(slip.showNumber);
    label(QStringLiteral("lblLongDate"))->setCaption(longDate(slip.date));
    label(QStringLiteral("lblNaration"))->setCaption(slip.naration);
    // The slip is one party and one payment: only the first two lines are read, a later line of
    // either side replacing an earlier one.
    for (const SlipLine& line : slip.lines.mid(0, 2)) {
        // Any side other than exactly "Dr" is taken as the party here, whereas the text page looks
        // for "Cr" explicitly.
        if (line.side != QLatin1String("Dr")) {
            label(QStringLiteral("lblCustName"))->setCaption(line.ledger);
        } else {
            label(QStringLiteral("lblPaymentMode"))->setCaption(line.ledger);
            label(QStringLiteral("lblAmount"))->setCaption(amountText(line.debit));
            // The words are made from the raw cell text, not from the formatted figure above.
            label(QStringLiteral("lblAmtInWords"))->setCaption(SlipAmountInWords(line.debit));
        }
    }
    refresh();
}

// ---------------------------------------------------------------------------------------------

rptAC_DrCrNote::rptAC_DrCrNote(QObject* parent)
    : Report(parent)
{
    setObjectName(QStringLiteral("rptAC_DrCrNote"));
    setTitle(QStringLiteral("Note"));
    setReportWidth(9750);
    setLeftMargin(800);
    setTopMargin(800);
    setRightMargin(800);
    setBottomMargin(800);
    emptyHeaderSections(*this);
    // Has to follow emptyHeaderSections(), which has just set this height to 0.
    section(QStringLiteral("RF"))->setHeight(360);
    ReportSection* d = section(QStringLiteral("Det"));
    d->setHeight(8003);
    ReportLabel* name = addSlipLabel(d, "lblCompanyName", 371, 108, 9113, 315, QString(), 2);
    name->setFont(font(QStringLiteral("Courier New"), 12, true, true));
    name->setCanGrow(true);
    addSlipLabel(d, "lblAddress", 372, 476, 9114, 285, QString(), 2)->setCanGrow(true);
    addSlipLabel(d, "lblPhones", 372, 795, 9114, 285, QString(), 2)->setCanGrow(true);
    addSlipLabel(d, "lblReportTitle", 372, 1462, 9114, 285, QString(), 2, true)->setCanGrow(true);
    addSlipLabel(d, "lblReceipt", 401, 2261, 452, 244, QStringLiteral("No. :"));
    addSlipLabel(d, "lblRcptNo", 898, 2261, 1650, 255, QString(), 0, true);
    addSlipLabel(d, "lblLongDate", 4129, 2261, 5187, 240, QString(), 1, true);
    addSlipLabel(d, "Label8", 405, 2593, 1860, 240, QStringLiteral("Party's Name:"));
    addSlipLabel(d, "lblPartyName", 2319, 2593, 6993, 240, QString(), 0, true);
    addSlipLabel(d, "Label2", 401, 2928, 1873, 244, QStringLiteral("Party's Address"));
    addSlipLabel(d, "lblPartyAddress", 2319, 2928, 7012, 244, QString(), 0, true);
    d->addLine(QStringLiteral("Line1"), 334, 3236, 9056, 0);
    addSlipLabel(d, "Label3", 345, 3276, 7170, 244, QStringLiteral("Particulars"), 2);
    addSlipLabel(d, "Label1", 7650, 3271, 1672, 255, QStringLiteral("Amount"), 2);
    // The vertical rule between the two columns: it runs from 3241 to 6196 and so meets the
    // closing line at 6194. The narration ends at 7547 and the amount starts at 7605, one on each
    // side of the rule at 7581.
    d->addLine(QStringLiteral("Line3"), 7581, 3241, 0, 2955);
    d->addLine(QStringLiteral("Line2"), 334, 3555, 9056, 0);
    addSlipLabel(d, "lblNaration", 328, 3770, 7219, 240, QString());
    addSlipLabel(d, "lblAmount", 7605, 3770, 1720, 240, QString(), 1);
    addSlipLabel(d, "Label4", 401, 5553, 1875, 240, QStringLiteral("Amount in Words:"));
    addSlipLabel(d, "lblAmtInWords", 401, 5913, 6900, 240, QString())->setCanGrow(true);
    d->addLine(QStringLiteral("Line4"), 334, 6194, 9056, 0);
    addSlipLabel(d, "Label6", 6705, 6408, 2685, 244, QStringLiteral("Authorised Signatory"), 1);
    markDesigned();
}

rptAC_DrCrNote& rptAC_DrCrNote::shared()
{
    static std::unique_ptr<rptAC_DrCrNote> instance;
    if (!instance)
        instance = std::make_unique<rptAC_DrCrNote>();
    return *instance;
}

void rptAC_DrCrNote::fill(const SlipData& slip)
{
    setDataMember(QString());
    setDataSource(&oneRow());
    const CompanyHeading company = CurrentCompanyHeading();
    label(QStringLiteral("lblReportTitle"))->setCaption(slip.title);
    label(QStringLiteral("lblCompanyName"))->setCaption(company.nameLine());
    label(QStringLiteral("lblAddress"))->setCaption(company.addressLine());
    label(QStringLiteral("lblPhones"))->setCaption(phones(company));
    label(QStringLiteral("lblRcptNo"))->setCaption(slip.voucherNo);
    label(QStringLiteral("lblLongDate"))->setCaption(longDate(slip.date));
    label(QStringLiteral("lblNaration"))->setCaption(slip.naration);
    // Chooses which side of the voucher names the party. A "Debit Note" reads the debit side
    // whatever the flag says; under any other title partyOnDebit decides, so a "Credit Note" with
    // the flag set also reads the debit side.
    const bool debit = slip.title == QLatin1String("Debit Note") || slip.partyOnDebit;
    for (const SlipLine& line : slip.lines) {
        if (line.side != (debit ? QLatin1String("Dr") : QLatin1String("Cr")))
            continue;
        const QString cell = debit ? line.debit : line.credit;
        label(QStringLiteral("lblPartyName"))->setCaption(line.ledger);
        label(QStringLiteral("lblPartyAddress"))->setCaption(slip.partyAddress);
        label(QStringLiteral("lblAmount"))->setCaption(amountText(cell));
        label(QStringLiteral("lblAmtInWords"))->setCaption(SlipAmountInWords(cell));
        // Only the first line on the party's side is used. With a Cr line of 500 followed by Dr
        // lines of 300 and 200, a debit note skips the first, prints 300.00 and never reaches the
        // last.
        break;
    }
    refresh();
}

void ShowCashReceipt(const SlipData& slip, bool Preview)
{
    rptAC_CashReceipt& rpt = rptAC_CashReceipt::shared();
    // The shared instance may still be loaded from an earlier preview, so it is unloaded before
    // its captions change.
    rpt.unload();
    rpt.fill(slip);
    show(rpt, Preview);
}

void ShowDrCrNote(const SlipData& slip, bool Preview)
{
    rptAC_DrCrNote& rpt = rptAC_DrCrNote::shared();
    rpt.unload();
    rpt.fill(slip);
    show(rpt, Preview);
}

void PrintCashReceiptTextPage(const SlipData& slip, const QString& path, bool Preview)
{
    // An earlier page at this path is deleted before the report object is pointed at it.
    QFile::remove(path);
    clsZarelsReporting rpt;
    rpt.setReportNameAndPath(path);
    const CompanyHeading company = CurrentCompanyHeading();
    rpt.BlankLines(4);
    rpt.WriteLine(company.nameLine(), true, 2);
    rpt.WriteLine(company.addressLine(), false, 2);
    rpt.WriteLine(QStringLiteral("Phones: ") + company.strPhoneOff.trimmed() + QStringLiteral(" (O)"), false, 2);
    rpt.DrawLine(QStringLiteral("-"));
    rpt.NewLine();
    rpt.WriteLine(QStringLiteral("Cash Receipt"), false, 2);
    rpt.BlankLines(2);
    // With a number, the line is split into two columns of 35 characters, number left and date
    // right. Without one, the date is written alone as an ordinary line.
    if (slip.showNumber) {
        rpt.setColumns(2);
        rpt.setColWidth(1, 35);
        rpt.setColWidth(2, 35);
        rpt.WriteColumns(1, QStringLiteral("Receipt No.: ") + slip.voucherNo, 0);
        rpt.WriteColumns(2, QStringLiteral("Dated: ") + slip.dateText, 1);
        rpt.NewLine();
    } else {
        rpt.WriteLine(QStringLiteral("Dated: ") + slip.dateText);
    }
    rpt.NewLine();
    for (const SlipLine& line : slip.lines)
        if (line.side == QLatin1String("Cr")) {
            rpt.WriteLine(QStringLiteral("Party's Name: ") + line.ledger);
            rpt.NewLine();
            // Stops at the first credit line, wherever it stands, so the party is printed once
            // even if several accounts are credited.
            break;
        }
    // A block for each payment among the first two lines.
    for (const SlipLine& line : slip.lines.mid(0, 2)) {
        if (line.side != QLatin1String("Dr"))
            continue;
        rpt.WriteLine(QStringLiteral("Payment Mode: ") + line.ledger);
        rpt.NewLine();
        rpt.WriteLine(QStringLiteral("Amount Received: ") + amountText(line.debit));
        rpt.NewLine();
        rpt.WriteLine(
            QString(13, QLatin1Char(' ')) + QLatin1Char('(') + SlipAmountInWords(line.debit) + QLatin1Char(')'));
        rpt.NewLine();
    }
    rpt.BlankLines(3);
    rpt.WriteLine(QStringLiteral("Authorised Signatory"));
    rpt.BlankLines(2);
    rpt.WriteLine(QStringLiteral("Date:"));
    // Set before ShowReport(), the call that previews (1) or prints (2) the page.
    rpt.OperatingSystem = strOperatingSystem;
    rpt.ShowReport(Preview ? 1 : 2, 1);
}
