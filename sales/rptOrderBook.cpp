/*
 * Prints or previews one order as a ruled form with the party, item lines, totals, advance and
 * remarks. The constructor lays out the sections once on an instance that later calls share. For
 * each order, load() copies the stored rows into memory, pads them to a minimum count, groups them
 * under the order's header fields and binds the report to the result. ShowOrderBook() runs the
 * steps in their required order, load, refresh, then preview or print, and turns failures into a
 * message box.
 */
#include "sales/rptOrderBook.h"

#include "core/CompanyHeading.h"
#include "core/clsADO.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/QueryParameter.h"
#include "platform/db/Recordset.h"
#include "platform/report/ReportParts.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <QWidget>

namespace {

// Fields that belong to the whole order. They are also the grouping key in load(), so rows that
// differ in even one of them fall into separate groups.
const QStringList kHeader = { QStringLiteral("numOrderNo"), QStringLiteral("datDate"), QStringLiteral("strLedgerName"),
    QStringLiteral("numAdvance"), QStringLiteral("strRemarks") };
// Fields that differ from line to line; padding rows leave them unset. The prefix matters in both
// lists, because load() picks the column type from it.
const QStringList kLine = { QStringLiteral("numSrNo"), QStringLiteral("strItemName"), QStringLiteral("numQuantity"),
    QStringLiteral("numCommittedRate"), QStringLiteral("numAmount") };

// Adds one zero-width line per entry of lefts, numbered from 0 after the prefix: "VLineDet" with
// six positions gives VLineDet0 to VLineDet5.
void vRules(ReportSection* s, const char* prefix, std::initializer_list<int> lefts, int top, int height)
{
    int i = 0;
    for (int left : lefts)
        s->addLine(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i++), left, top, 0, height);
}

}

rptOrderBook::rptOrderBook(QObject* parent)
    : Report(parent)
{
    setObjectName(QStringLiteral("rptOrderBook"));
    setTitle(QStringLiteral("Order Book"));
    setReportWidth(10400);

    ReportSection* rh = section(QStringLiteral("RH"));
    rh->setHeight(705);
    auto* name = rh->addLabel(QStringLiteral("lblCompanyName"), 112, 44, 10216, 300);
    name->setFont(arialFont(12, true, true));
    name->setAlignment(2);
    auto* address = rh->addLabel(QStringLiteral("lblAddress"), 112, 419, 10216, 240);
    address->setFont(arialFont(9));
    address->setAlignment(2);

    ReportSection* ph = section(QStringLiteral("PH"));
    ph->setHeight(315);
    auto* title = ph->addLabel(QStringLiteral("lblReportTitle"), 0, 0, 10397, 280, QStringLiteral("Order Book"));
    title->setFont(arialFont(11, true));
    title->setAlignment(2);

    ReportSection* gh = section(QStringLiteral("GH"));
    gh->setHeight(1141);
    auto caption = [](ReportSection* s, const char* n, int l, int t, int w, const QString& text, int align = 0) {
        auto* c = s->addLabel(QLatin1String(n), l, t, w, 240, text);
        c->setFont(arialFont(9, true));
        c->setAlignment(align);
        return c;
    };
    // Returns the text box so that the caller can go on to set its data member; boxes left without
    // one read the order's own fields.
    auto value = [](ReportSection* s, const QString& n, int l, int t, int w, const QString& field,
                     const QString& format = {}, int align = 0) {
        auto* v = s->addTextBox(n, l, t, w, 240, field, format);
        v->setFont(arialFont(9));
        v->setAlignment(align);
        return v;
    };
    caption(gh, "Label1", 50, 0, 1250, QStringLiteral("Order No"));
    value(gh, QStringLiteral("txtGH_numOrderNo"), 1344, 7, 1230, QStringLiteral("numOrderNo"));
    caption(gh, "Label2", 8489, 10, 600, QStringLiteral("Date"));
    value(gh, QStringLiteral("txtGH_datDate"), 9145, 17, 1230, QStringLiteral("datDate"), QStringLiteral("dd/MM/yyyy"));
    caption(gh, "Label3", 50, 310, 1250, QStringLiteral("Party Name :"));
    value(gh, QStringLiteral("txtGH_strLedgerName"), 1344, 317, 8995, QStringLiteral("strLedgerName"));
    caption(gh, "Label4", 50, 600, 1250, QStringLiteral("Address :"));
    gh->addLabel(QStringLiteral("lblPartyAddress"), 1344, 600, 8973, 240)->setFont(arialFont(9));
    caption(gh, "Label5", 50, 894, 621, QStringLiteral("Sr No"), 2);
    caption(gh, "Label6", 704, 894, 5406, QStringLiteral("Item Name"), 2);
    caption(gh, "Label7", 6143, 894, 1230, QStringLiteral("Quantity"), 2);
    caption(gh, "Label8", 7435, 894, 1462, QStringLiteral("Committed Rate"), 2);
    caption(gh, "Label9", 8959, 894, 1375, QStringLiteral("Amount"), 2);
    gh->addLine(QStringLiteral("HLineGH0"), 0, 884, 10400, 0);
    gh->addLine(QStringLiteral("HLineGH1"), 0, 1139, 10400, 0);
    // The rules start at the line at 884 and, being 255 high, end at 1139 on the line below the
    // captions. The detail section repeats the same left positions over its full height of 255, so
    // the columns run on unbroken from row to row.
    vRules(gh, "VLineGH", { 0, 670, 6151, 7414, 8938, 10400 }, 884, 255);

    ReportSection* det = section(QStringLiteral("Det"));
    det->setHeight(255);
    // The third part of the format, a single space, applies to zero, so a zero amount or advance
    // prints blank. The totals use plain "#0.00" and do show 0.00.
    const QString money = QStringLiteral("#0.00;; ");
    // Must equal the name load() passes to groupBy(), or the detail boxes and totals would not
    // find the line rows.
    const QString member = QStringLiteral("rstGrouped");
    value(det, QStringLiteral("txtDet_numSrNo"), 50, 0, 592, QStringLiteral("numSrNo"), {}, 2)->setDataMember(member);
    value(det, QStringLiteral("txtDet_strItemName"), 733, 0, 5348, QStringLiteral("strItemName"))
        ->setDataMember(member);
    value(det, QStringLiteral("txtDet_numQuantity"), 6143, 0, 1201, QStringLiteral("numQuantity"), money, 1)
        ->setDataMember(member);
    value(det, QStringLiteral("txtDet_numCommittedRate"), 7464, 0, 1404, QStringLiteral("numCommittedRate"), money, 1)
        ->setDataMember(member);
    value(det, QStringLiteral("txtDet_numAmount"), 8988, 0, 1317, QStringLiteral("numAmount"), money, 1)
        ->setDataMember(member);
    vRules(det, "VLineDet", { 0, 670, 6151, 7414, 8938, 10400 }, 0, 255);

    ReportSection* gf = section(QStringLiteral("GF"));
    gf->setHeight(1215);
    caption(gf, "Label10", 5462, 0, 650, QStringLiteral("Total"));
    for (const auto& [n, l, f] : { std::tuple { "funGF_numQuantity", 6143, "numQuantity" },
             std::tuple { "funGF_numAmount", 8988, "numAmount" } }) {
        auto* fn = gf->addFunction(QLatin1String(n), l, 0, 1250, 240, QLatin1String(f), QStringLiteral("#0.00"));
        fn->setDataMember(member);
        fn->setFont(arialFont(9, true));
        fn->setAlignment(1);
    }
    gf->addLine(QStringLiteral("HLineGF0"), 0, 0, 10400, 0);
    gf->addLine(QStringLiteral("HLineGF1"), 0, 255, 10400, 0);
    // The position 670 is left out here, so the serial number and item name columns merge into one
    // cell for the Total caption.
    vRules(gf, "VLineGF", { 0, 6151, 7414, 8938, 10400 }, 0, 255);
    caption(gf, "Label11", 8086, 406, 850, QStringLiteral("Advance"));
    value(gf, QStringLiteral("txtGF_numAdvance"), 8988, 413, 1317, QStringLiteral("numAdvance"), money, 1);
    caption(gf, "Label12", 50, 764, 900, QStringLiteral("Remarks"));
    value(gf, QStringLiteral("txtGF_strRemarks"), 967, 771, 9315, QStringLiteral("strRemarks"));
    gf->addLine(QStringLiteral("HLineGF2"), 0, 1212, 10400, 0);

    section(QStringLiteral("PF"))->setHeight(0);
    section(QStringLiteral("RF"))->setHeight(0);
    markDesigned();
}

rptOrderBook::~rptOrderBook() = default;

// Creates the report on first use and keeps it until the program ends, so captions and recordsets
// from one order stay in place until a later load() replaces them.
rptOrderBook& rptOrderBook::shared()
{
    static std::unique_ptr<rptOrderBook> instance;
    if (!instance)
        instance = std::make_unique<rptOrderBook>();
    return *instance;
}

// Returns false when the query gives no rows, before any member or caption is changed.
bool rptOrderBook::load(int orderNo, const QString& partyAddress)
{
    objADO->SetQueryParameters({ db::QueryParameter { QStringLiteral("numOrderNum"), 5, 0, double(orderNo) }, {} });
    std::unique_ptr<db::Recordset> stored = objADO->MakeRstFromParamQry(QStringLiteral("OrderBookPrint"));
    if (stored->recordCount() == 0)
        return false;
    // An in-memory copy, padded with empty line rows (the header repeated so that they stay in
    // the order's group): nothing is written to the database.
    auto lines = std::make_unique<db::Recordset>(db::Recordset::inMemory());
    // Any field that starts with neither "str" nor "dat" becomes a Double, numSrNo included.
    for (const QString& f : kHeader + kLine)
        lines->appendField(f,
            f.startsWith(QLatin1String("str"))       ? db::FieldType::Text
                : f.startsWith(QLatin1String("dat")) ? db::FieldType::Date
                                                     : db::FieldType::Double);
    lines->open();
    int count = 0;
    QVariantList header;
    for (stored->moveFirst(); !stored->eof(); stored->moveNext()) {
        lines->addNew();
        for (const QString& f : kHeader + kLine)
            lines->setValue(f, stored->value(f));
        lines->update();
        // Rebuilt on each row, so the padding below repeats the header of the last stored row. The
        // early return for an empty result guarantees that it is filled by then.
        header.clear();
        for (const QString& f : kHeader)
            header << stored->value(f);
        ++count;
    }
    // With 3 stored lines, count starts at 3 and MinimumRows - 3 blank rows follow; an order
    // already at or above the minimum gets none.
    for (; count < MinimumRows; ++count) {
        lines->addNew();
        for (int i = 0; i < kHeader.size(); ++i)
            lines->setValue(kHeader.at(i), header.at(i));
        lines->update();
    }
    // Counts the padding rows as well as the stored ones.
    m_lineRows = count;
    m_grouped = std::make_unique<db::Recordset>(lines->groupBy(kHeader, QStringLiteral("rstGrouped")));
    // Moving the pointer hands over ownership without changing the recordset's address; the member
    // keeps the rows alive after this function returns.
    m_lines = std::move(lines);
    m_grouped->moveFirst();

    setDataMember(QString());
    // The report gets a raw pointer while m_grouped keeps ownership, so it has to be set again on
    // every load, each of which makes a new grouped recordset.
    setDataSource(m_grouped.get());
    const CompanyHeading company = CurrentCompanyHeading();
    // These labels are bound to no field and are found by the names given in the constructor;
    // renaming one there means renaming it here.
    label(QStringLiteral("lblCompanyName"))->setCaption(company.nameLine());
    label(QStringLiteral("lblAddress"))
        ->setCaption(company.strAddress.trimmed() + QStringLiteral(", Distt. ") + company.strDistrict.trimmed());
    label(QStringLiteral("lblPartyAddress"))->setCaption(partyAddress);
    return true;
}

// An order without rows ends in a message and a plain return; exceptions from loading, refreshing,
// previewing or printing all reach the one handler below. focusBack may be null and gets the focus
// only after an error.
void ShowOrderBook(int orderNo, const QString& partyAddress, bool preview, QWidget* focusBack)
{
    ui::MousePointer::Busy busy;
    rptOrderBook& rpt = rptOrderBook::shared();
    try {
        if (!rpt.load(orderNo, partyAddress)) {
            ui::MsgBox::show(QStringLiteral("Invalid Order No."), vbInformation, QStringLiteral("Information!"));
            return;
        }
        rpt.refresh();
        if (preview) {
            rpt.showPreview();
        } else if (!rpt.printReport()) {
            // A print failure comes back as false, so it is thrown here to share the handler's
            // cleanup and message.
            throw vb::Error(482, {}, rpt.printFailure());
        }
    } catch (...) {
        // The error's description under its number, as every print of the program tells it.
        const ErrorDescription e = DescribeError(std::current_exception());
        rpt.unload();
        // The Busy object lives outside the try block and is still in force here, so the pointer
        // is reset by hand before the message box waits for the user.
        ui::MousePointer::set(vbDefault);
        ui::MsgBox::show(e.description, vbOKOnly, ui::MsgBox::errorTitle(e.number));
        if (focusBack)
            focusBack->setFocus();
    }
}
