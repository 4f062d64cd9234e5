/*
 * Reads a period's vouchers into a two-level set, one parent row per voucher with its lines as a
 * child set, and prints it either through the data report or as a fixed-width text page.
 * OpenDayBook builds the set; PrintDayBook asks for the mode and hands the same set to one of the
 * two printers. The report binds its text boxes to parent or child fields, while the text printer
 * walks both levels itself, adding up totals and breaking pages between vouchers. The report
 * leaves the set with the caller, whereas the text printer closes and empties it.
 */
#include "accounts/mdlDayBook.h"

#include "accounts/rptAc_DayBookNew.h"
#include "core/CompanyHeading.h"
#include "core/clsADO.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/vb.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <QCoreApplication>

namespace {

// Name under which groupBy files the lines of a voucher; the report bindings and the text page
// find them by it, so all must use this one constant.
const QString Grouped = QStringLiteral("rstGrouped");
// The third section serves zero: 1250.5 prints as "1250.50", 0 as a blank, so the unused side of a
// line stays empty.
const QString AmountFormat = QStringLiteral("#0.00;; ");

// Widths of the text columns: particulars, bar, type, bar, debit, bar, credit.
constexpr int ColumnWidths[] = { 41, 1, 4, 1, 14, 1, 14 };

QString amountText(const QVariant& v) { return v.isNull() ? QString() : vb::format(v, AmountFormat); }

// The number behind an amount, for the totals; a null adds nothing, and an amount delivered as
// text is converted by vb::val.
double amountValue(const QVariant& v)
{
    if (v.isNull())
        return 0;
    return v.typeId() == QMetaType::QString ? vb::val(v.toString()) : v.toDouble();
}

void writeHeadings(clsZarelsReporting& rpt)
{
    // One heading per entry of ColumnWidths, bars included; the report counts columns from 1, the
    // array from 0.
    const char* const headings[] = { "PARTICULARS", "|", "TYPE", "|", "DEBIT", "|", "CREDIT" };
    for (int c = 0; c < 7; ++c)
        rpt.WriteColumns(qint16(c + 1), QLatin1String(headings[c]), 2);
    rpt.NewLine();
}

void writeLine(
    clsZarelsReporting& rpt, const QString& particulars, const QString& type, const QString& dr, const QString& cr)
{
    rpt.WriteColumns(1, particulars, 0);
    rpt.WriteColumns(2, QStringLiteral("|"), 0);
    rpt.WriteColumns(3, type, 0);
    rpt.WriteColumns(4, QStringLiteral("|"), 0);
    rpt.WriteColumns(5, dr, 1);
    rpt.WriteColumns(6, QStringLiteral("|"), 0);
    rpt.WriteColumns(7, cr, 1);
    rpt.NewLine();
}

}

QString DayBookTextPath() { return clsZarelsReporting::DefaultReportPath(QStringLiteral("LGR.001")); }

// The types are bound as parameters, not written into the SQL: { "Journal", "Sale" } gives "IN
// (:strType0, :strType1)" with the two names as values. With an empty list the WHERE clause is
// left out.
std::unique_ptr<db::Recordset> OpenDayBook(const QDate& start, const QDate& end, const QStringList& types)
{
    QList<QueryParameter> params;
    params << QueryParameter { QStringLiteral("datStartDate"), 7, 0, start.toString(QStringLiteral("dd/MM/yyyy")) };
    params << QueryParameter { QStringLiteral("datEndDate"), 7, 0, end.toString(QStringLiteral("dd/MM/yyyy")) };
    QString sql = QStringLiteral("SELECT * FROM Ac_qryDayBookParam");
    if (!types.isEmpty()) {
        QStringList marks;
        for (int i = 0; i < types.size(); ++i) {
            const QString name = QStringLiteral("strType%1").arg(i);
            marks << QLatin1Char(':') + name;
            params << QueryParameter { name, 8, 0, types.at(i) };
        }
        sql += QStringLiteral(" WHERE strVoucherTypeID IN (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
    }
    params << QueryParameter();
    // MakeRstFromParamQry is handed only the SQL, so the values must be set on objADO before it
    // runs.
    objADO->SetQueryParameters(params);
    auto lines = objADO->MakeRstFromParamQry(sql, clsADO::CursorType::Static, clsADO::LockType::BatchOptimistic);
    // A voucher is also told by the table it comes from: a cash receipt and a general receipt of
    // the same day, number and narration are two vouchers.
    return std::make_unique<db::Recordset>(
        lines->groupBy({ QStringLiteral("datVoucherDate"), QStringLiteral("numVoucherID"),
                           QStringLiteral("strVoucherTypeID"), QStringLiteral("strNaration"),
                           QStringLiteral("strSource") },
            Grouped));
}

void PrintDayBook(std::unique_ptr<db::Recordset>& rst, const QString& title, bool preview)
{
    // The option both supplies the proposed answer and receives the new one; an empty answer
    // returns before printing and leaves it unchanged.
    const QString setting = QStringLiteral("DB_PRN_SETTING");
    const QString answer = ui::InputBox::ask(QStringLiteral("Enter 1 for DOS based printing and 2 for Window Based"),
        QStringLiteral("Print Setting"), GetOption(setting));
    if (answer.isEmpty())
        return;
    // Only "1" itself is the text page; any other answer, blanks around a 1 too, is the report.
    if (answer == QLatin1String("1"))
        PrintDayBookText(rst, title, preview);
    else
        PrintDayBookReport(rst, title, preview);
    // Reached once the printer has returned: the report shows its own failures and still gets
    // here, but an exception leaving the text page skips the save.
    SaveOption(setting, answer);
}

void PrintDayBookReport(std::unique_ptr<db::Recordset>& rst, const QString& title, bool preview)
{
    // Releasing the shared report after a failure means the next run does not go on with a
    // half-bound one.
    const auto fail = [](int number, const QString& description) {
        ui::MsgBox::show(description, vbOKOnly, ui::MsgBox::errorTitle(number));
        rptAc_DayBookNew::releaseShared();
    };
    try {
        rptAc_DayBookNew& rpt = rptAc_DayBookNew::shared();
        rpt.setDataMember(QString());
        rpt.setDataSource(rst.get());
        const CompanyHeading company = CurrentCompanyHeading();
        rpt.label(QStringLiteral("lblCompanyName"))->setCaption(vb::trim(company.strCompName));
        rpt.label(QStringLiteral("lblAddress"))
            ->setCaption(vb::trim(company.strAddress) + QLatin1Char(',') + vb::trim(company.strDistrict));
        rpt.label(QStringLiteral("lblReportTitle"))->setCaption(title);
        // line tells the level a box reads from: false the voucher row itself (empty data member),
        // true its child lines. The two funRF_ boxes also take the line amounts.
        const struct {
            const char* control;
            bool line;
            const char* field;
        } bindings[] = {
            { "txtGH_numVoucherID", false, "numVoucherID" },
            { "txtGH_strVoucherTypeID", false, "strVoucherTypeID" },
            { "txtGH_datVoucherDate", false, "datVoucherDate" },
            { "txtGH_strNaration", false, "strNaration" },
            { "txtDet_Side", true, "Side" },
            { "txtDet_Particulars", true, "Particulars" },
            { "txtDet_DrAmount", true, "DrAmount" },
            { "txtDet_CrAmount", true, "CrAmount" },
            { "funRF_DrAmount", true, "DrAmount" },
            { "funRF_CrAmount", true, "CrAmount" },
        };
        for (const auto& b : bindings) {
            ReportTextBox* box = rpt.textBox(QLatin1String(b.control));
            box->setDataMember(b.line ? Grouped : QString());
            box->setDataField(QLatin1String(b.field));
        }
        rpt.refresh();
        // The pages hold what they show; the set may go once they are laid out.
        rpt.setDataSource(nullptr);
        if (preview) {
            rpt.showPreview();
        } else if (!rpt.printReport()) {
            // Thrown so that a failed print ends in the handler below, with the message and the
            // release, like any other failure.
            throw vb::Error(482, QString(), rpt.printFailure());
        }
    } catch (const vb::Error& e) {
        fail(e.number, e.description);
    } catch (const db::DbError& e) {
        fail(e.sqliteCode, e.message);
    } catch (const std::exception& e) {
        fail(-1, QString::fromLocal8Bit(e.what()));
    }
    ui::MousePointer::set(vbDefault);
}

void PrintDayBookText(std::unique_ptr<db::Recordset>& rst, const QString& title, bool preview)
{
    // Puts the pointer back on every way out, exceptions included.
    struct PointerBack {
        ~PointerBack() { ui::MousePointer::set(vbDefault); }
    } pointerBack;
    ui::MousePointer::set(vbHourglass);
    QCoreApplication::processEvents();

    clsZarelsReporting rpt;
    rpt.setReportWidth(intPrnPaperWidth);
    rpt.PageLength = intPrnPaperLength;
    rpt.setLeftMargin(intPrnLeftMargin);
    rpt.setBottomMargin(intPrnBottomMargin);
    rpt.setTopMargin(intPrnTopMargin);
    rpt.setReportNameAndPath(DayBookTextPath());

    const CompanyHeading company = CurrentCompanyHeading();
    rpt.WriteLine(vb::trim(company.strCompName), true, 2);
    rpt.WriteLine(vb::trim(company.strAddress) + QStringLiteral(", ") + vb::trim(company.strDistrict), false, 2);
    rpt.setColumns(7);
    for (int c = 0; c < 7; ++c)
        rpt.setColWidth(qint16(c + 1), ColumnWidths[c]);

    // The option holds the first page number of the last run, not its last page: with 5 stored, 6
    // is proposed.
    const QString lastStart = GetOption(QStringLiteral("DB_START_PAGE"));
    const QString answer = ui::InputBox::ask(
        QStringLiteral("Enter Start Page no."), QStringLiteral("Day Book"), vb::cstr(vb::val(lastStart) + 1));
    int pageNo = vb::cint(vb::val(answer));
    SaveOption(QStringLiteral("DB_START_PAGE"), QString::number(pageNo));

    rpt.WriteLine(QStringLiteral("Page No: ") + QString::number(pageNo) + QStringLiteral("   "), false, 1);
    // From here on pageNo is the number of the next page, which pageBreak prints and then raises.
    ++pageNo;
    rpt.WriteLine(title, false, 2);
    rpt.DrawLine(QStringLiteral("-"));
    writeHeadings(rpt);
    rpt.DrawLine(QStringLiteral("-"));

    double totalDr = 0;
    double totalCr = 0;
    // Tested only after a voucher is closed, never between its lines. With a ScaleHeight of 60 and
    // 10 lines to come, it breaks at LineCounter 48 (12 >= 12) but not at 47 (12 < 13). The second
    // test breaks at the bottom margin however short the next voucher is.
    const auto pageBreak = [&](int nextLines) {
        if (nextLines + 2 >= rpt.ScaleHeight() - rpt.LineCounter
            || rpt.LineCounter >= rpt.PageLength - rpt.BottomMargin()) {
            PrintDayBookPageHeader(rpt, qint16(pageNo), title);
            ++pageNo;
        }
    };
    const auto closeVoucher = [&](const QString& naration) {
        rpt.NewLine();
        rpt.WriteLine(naration, false, 0);
        rpt.DrawLine(QStringLiteral("-"));
    };

    // A null or closed set is accepted too and prints like an empty one.
    if (!rst || !rst->isOpen() || rst->recordCount() == 0) {
        // A period without vouchers still shows one empty voucher.
        writeLine(rpt, QStringLiteral(" "), QString(), QString(), QString());
        closeVoucher(QString());
        pageBreak(0);
    } else {
        rst->moveFirst();
        while (!rst->eof()) {
            // Cut to the four characters of the type column: "Journal" prints as "Jour".
            const QString type = rst->value(QStringLiteral("strVoucherTypeID")).toString().left(4);
            const QString naration = rst->value(QStringLiteral("strNaration")).toString();
            // The child set belongs to the current voucher row, so its lines are walked before rst
            // moves on.
            db::Recordset& lines = rst->child(Grouped);
            if (lines.recordCount() == 0) {
                writeLine(rpt, QStringLiteral(" "), type, QString(), QString());
            } else {
                bool first = true;
                for (lines.moveFirst(); !lines.eof(); lines.moveNext()) {
                    const QVariant dr = lines.value(QStringLiteral("DrAmount"));
                    const QVariant cr = lines.value(QStringLiteral("CrAmount"));
                    writeLine(rpt,
                        lines.value(QStringLiteral("Side")).toString() + QLatin1Char(' ')
                            + lines.value(QStringLiteral("Particulars")).toString(),
                        first ? type : QString(), amountText(dr), amountText(cr));
                    // Totals add the stored amounts, not the formatted text.
                    totalDr += amountValue(dr);
                    totalCr += amountValue(cr);
                    first = false;
                }
            }
            closeVoucher(naration);
            // Moving first makes the child count below that of the coming voucher, which pageBreak
            // needs; past the last row there is no child to ask, so 0 is passed.
            rst->moveNext();
            pageBreak(rst->eof() ? 0 : rst->child(Grouped).recordCount());
        }
    }

    // Written out column by column because writeLine would give "Total" the alignment of the
    // particulars.
    rpt.WriteColumns(1, QStringLiteral("Total"), 2);
    rpt.WriteColumns(2, QStringLiteral("|"), 0);
    rpt.WriteColumns(3, QString(), 0);
    rpt.WriteColumns(4, QStringLiteral("|"), 0);
    rpt.WriteColumns(5, vb::format(totalDr, AmountFormat), 1);
    rpt.WriteColumns(6, QStringLiteral("|"), 0);
    rpt.WriteColumns(7, vb::format(totalCr, AmountFormat), 1);
    rpt.NewLine();
    rpt.DrawLine(QStringLiteral("-"));
    rpt.EjectPage(true);

    // Reset before ShowReport, as the guard above acts only when the function returns.
    ui::MousePointer::set(vbDefault);
    rpt.OperatingSystem = strOperatingSystem;
    if (preview)
        rpt.ShowReport(1, 0);
    else
        rpt.ShowReport(2, 1);

    // The caller's pointer is null afterwards, so printing again needs a new OpenDayBook.
    if (rst) {
        rst->close();
        rst.reset();
    }
}

void PrintDayBookPageHeader(clsZarelsReporting& rpt, qint16 pageNo, const QString& title)
{
    // The page in progress must be ejected before the new heading is written. Company name and
    // address are not repeated here, and raising the page number is left to the caller.
    rpt.EjectPage(true);
    rpt.WriteLine(QStringLiteral("Page No: ") + QString::number(pageNo) + QStringLiteral("   "), false, 1);
    rpt.WriteLine(title, false, 2);
    rpt.DrawLine(QStringLiteral("-"));
    writeHeadings(rpt);
    rpt.DrawLine(QStringLiteral("-"));
}
