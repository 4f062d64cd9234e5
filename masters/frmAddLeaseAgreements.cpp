/*
 * Builds the form for land lease agreements on VoucherEntryForm, with leaseConfig supplying the
 * table, searches, required boxes and save behaviour. buildUi makes the boxes, then Form_Load runs
 * on them. While the duration is typed, a label repeats it; when its box is left on a new
 * agreement, the start date and the duration go through LeaseEndDate, and a valid result is
 * written into the end date box. The date boxes and that calculation share the pattern dd-MM-yyyy.
 */
#include "masters/frmAddLeaseAgreements.h"

#include "controls/nedo/Nedo.h"
#include "core/mdlVariables.h"
#include "platform/runtime/vb.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <cmath>

namespace {

MasterEntryConfig leaseConfig()
{
    MasterEntryConfig c
        = MasterEntryConfig::forTable(QStringLiteral("frmAddLeaseAgreements"), QStringLiteral("Add Lease Agreements"),
            QStringLiteral("Lease"), QStringLiteral("numVoucherNo"), QStringLiteral("Voucher No"));
    // The numbers do not follow the order here: each is the column's position in listQuery after
    // strSrNo. numVoucherNo is 0, datEntryDate 1, strLocation 2 and strLocationShortName 3, so
    // Owner Name is 4. A column put into the middle of the SELECT shifts the numbers behind it.
    c.filterFields = { { QStringLiteral("Water Charges"), 14 }, { QStringLiteral("Remarks"), 15 },
        { QStringLiteral("Promised Depth"), 9 }, { QStringLiteral("Owner Name"), 4 },
        { QStringLiteral("Owner Address"), 5 }, { QStringLiteral("Location Short Name"), 3 },
        { QStringLiteral("Location"), 2 }, { QStringLiteral("Lease Conditions"), 6 },
        { QStringLiteral("Land Area"), 8 }, { QStringLiteral("Khasra Number"), 7 }, { QStringLiteral("Voucher No"), 0 },
        { QStringLiteral("Total Lease Amount"), 13 }, { QStringLiteral("Lease Duration"), 11 },
        { QStringLiteral("Lease Start Date"), 10 }, { QStringLiteral("Lease End Date"), 12 },
        { QStringLiteral("Entry Date"), 1 } };
    c.listTitle = QStringLiteral("List Of Lease Agreements");
    c.listQuery = QStringLiteral(
        "SELECT '' AS strSrNo, Lease.numVoucherNo, Lease.datEntryDate, Lease.strLocation, "
        "Lease.strLocationShortName, Lease.strOwnerName, Lease.strOwnerAddress, Lease.strLeaseConditions, "
        "Lease.strKhasraNumber, Lease.strLandArea, Lease.strPromisedDepth, Lease.datLeaseStartDate, "
        "Lease.numLeaseDuration, Lease.datLeaseEndDate, Lease.numTotalLeaseAmount, Lease.strWaterCharges, "
        "Lease.strRemarks FROM Lease ORDER BY Lease.numVoucherNo");
    c.requiredFields = { QStringLiteral("numVoucherNo"), QStringLiteral("datEntryDate"), QStringLiteral("strLocation"),
        QStringLiteral("strOwnerName"), QStringLiteral("strOwnerAddress"), QStringLiteral("datLeaseStartDate"),
        QStringLiteral("numLeaseDuration"), QStringLiteral("datLeaseEndDate"), QStringLiteral("numTotalLeaseAmount"),
        QStringLiteral("strWaterCharges") };
    c.checkRights = true;
    c.saveLock = true;
    c.refusedSaveKeepsLock = true;
    c.freesAnyLock = true;
    c.searchErrorKeepsLock = true;
    c.requeryBeforeDuplicateCheck = true;
    // A new agreement is saved under the next free number, whatever was typed into its box.
    c.renumberNewAtSave = true;
    c.fixedFrame = true;
    c.lockedBoxPlainFAsks = true;
    return c;
}

}

frmAddLeaseAgreements::frmAddLeaseAgreements(QWidget* parent)
    : VoucherEntryForm(leaseConfig(), QStringLiteral("Lease"), parent)
{
    // buildUi has to come first, as lblDuration is null until it has run; the label is cleared
    // last, so that nothing written to it during Form_Load stays.
    buildUi();
    Form_Load();
    lblDuration->clear();
}

// Captions 0 to 15 belong to the boxes in row order; 16 and 17 are the two loose captions beside
// the duration.
void frmAddLeaseAgreements::buildUi()
{
    numVoucherNo = addVoucherNoField(0);
    auto dateBox = [&](int index, const QString& caption, const QString& name, const QString& tag) {
        Nedo* box = addNedoField(index, caption, name, tag, 10, true, Nedo::dtDate);
        // numLeaseDuration_LostFocus parses and writes this same pattern, so a change here must be
        // made there too.
        box->setDataFormat(QStringLiteral("dd-MM-yyyy"));
        return box;
    };
    auto textBox = [&](int index, const QString& caption, const QString& name, const QString& tag, int size = 255) {
        return addNedoField(index, caption, name, tag, size);
    };
    datEntryDate
        = dateBox(1, QStringLiteral("&1 Entry Date *"), QStringLiteral("datEntryDate"), QStringLiteral("Entry Date"));
    strLocation
        = textBox(2, QStringLiteral("&2 Location *"), QStringLiteral("strLocation"), QStringLiteral("Location"));
    strLocationShortName = textBox(3, QStringLiteral("&3 Location Short Name *"),
        QStringLiteral("strLocationShortName"), QStringLiteral("Location Short Name"), 100);
    strOwnerName
        = textBox(4, QStringLiteral("&4 Owner Name *"), QStringLiteral("strOwnerName"), QStringLiteral("Owner Name"));
    strOwnerAddress = textBox(
        5, QStringLiteral("&5 Owner Address *"), QStringLiteral("strOwnerAddress"), QStringLiteral("Owner Address"));
    strLeaseConditions = textBox(6, QStringLiteral("&6 Lease Conditions *"), QStringLiteral("strLeaseConditions"),
        QStringLiteral("Lease Conditions"));
    strKhasraNumber = textBox(
        7, QStringLiteral("&7 Khasra Number *"), QStringLiteral("strKhasraNumber"), QStringLiteral("Khasra Number"));
    strLandArea
        = textBox(8, QStringLiteral("&8 Land Area *"), QStringLiteral("strLandArea"), QStringLiteral("Land Area"));
    strPromisedDepth = textBox(
        9, QStringLiteral("&9 Promised Depth *"), QStringLiteral("strPromisedDepth"), QStringLiteral("Promised Depth"));
    datLeaseStartDate = dateBox(10, QStringLiteral("&A Lease Start Date *"), QStringLiteral("datLeaseStartDate"),
        QStringLiteral("Lease Start Date"));

    // The duration with "(In Years)" and the caption that repeats it.
    numLeaseDuration = newNedo(this, QStringLiteral("numLeaseDuration"));
    makeNumberBox(numLeaseDuration);
    numLeaseDuration->setProperty("Tag", QStringLiteral("Lease Duration"));
    auto* durationRow = new QWidget(this);
    auto* row = new QHBoxLayout(durationRow);
    row->setContentsMargins(0, 0, 0, 0);
    numLeaseDuration->setParent(durationRow);
    row->addWidget(numLeaseDuration, 1);
    row->addWidget(makeCaption(16, QStringLiteral("(In Years)")));
    lblDuration = makeCaption(17, QString());
    row->addWidget(lblDuration, 1);
    // The row is a container widget, so the caption is tied by hand to the number box inside it;
    // this is what makes Alt+B reach the box.
    QLabel* durationCaption = addFieldRow(11, QStringLiteral("&B Lease Duration *"), durationRow);
    durationCaption->setBuddy(numLeaseDuration);
    addTabStop(numLeaseDuration);
    connect(numLeaseDuration, &Nedo::change, this, &frmAddLeaseAgreements::numLeaseDuration_Change);
    // The end date waits until the box is left; proposed on each change, typing 12 would first
    // give the end for 1 year.
    connect(numLeaseDuration, &Nedo::lostFocus, this, &frmAddLeaseAgreements::numLeaseDuration_LostFocus);

    datLeaseEndDate = dateBox(
        12, QStringLiteral("&E Lease End Date *"), QStringLiteral("datLeaseEndDate"), QStringLiteral("Lease End Date"));
    numTotalLeaseAmount = addNumberField(13, QStringLiteral("&G Total Lease Amount *"),
        QStringLiteral("numTotalLeaseAmount"), QStringLiteral("Total Lease Amount"));
    strWaterCharges = addListField(14, QStringLiteral("&H Water Charges *"), QStringLiteral("strWaterCharges"),
        QStringLiteral("Water Charges"),
        { QStringLiteral("Not Applicable"), QStringLiteral("Included"), QStringLiteral("Per Month"),
            QStringLiteral("Other") });
    strRemarks = textBox(15, QStringLiteral("&J Remarks"), QStringLiteral("strRemarks"), QStringLiteral("Remarks"));
}

// The date box rather than the voucher number, which the form proposes itself.
QWidget* frmAddLeaseAgreements::keyFocusTarget() const { return datEntryDate; }

// For example, 31-08-2024 with 2.5 years is 30 months on, in February 2027, and ends on its last
// day, 28-02-2027.
QDate frmAddLeaseAgreements::LeaseEndDate(const QDate& start, double years)
{
    // The test !(years > 0) also turns away NaN, and the upper limit keeps years * 12 at 119988 or
    // less, well inside an int.
    if (!start.isValid() || !(years > 0) || years > 9999)
        return {};
    // 1.3 years is 15.6 months and becomes 16; 0.04 years is 0.48 and becomes 0, so the end is
    // then the start day itself.
    const int months = int(std::lround(years * 12));
    const QDate end = start.addMonths(months);
    // A start in 9990 with 20 years would end in 10010, which no longer fits a four-digit year.
    if (!end.isValid() || end.year() > 9999)
        return {};
    return end;
}

void frmAddLeaseAgreements::numLeaseDuration_Change()
{
    lblDuration->setText(QStringLiteral("(For ") + numLeaseDuration->text() + QStringLiteral(" Years)"));
}

// Only a new agreement gets its end date proposed; a stored one keeps the end it was given.
void frmAddLeaseAgreements::numLeaseDuration_LostFocus()
{
    if (recordShown())
        return;
    // Text that does not match the pattern gives an invalid date; LeaseEndDate then returns a null
    // one and the end date box keeps its text.
    const QDate start = QDate::fromString(datLeaseStartDate->text(), QStringLiteral("dd-MM-yyyy"));
    // Commas go first, so that 1,000 reaches vb::val as 1000.
    const QDate end = LeaseEndDate(start, vb::val(numLeaseDuration->text().remove(QLatin1Char(','))));
    if (end.isValid())
        datLeaseEndDate->setText(end.toString(QStringLiteral("dd-MM-yyyy")));
}

// The dates and the water charges stay for the next agreement.
void frmAddLeaseAgreements::ClearEntryFields()
{
    VoucherEntryForm::ClearEntryFields();
    lblDuration->clear();
}
