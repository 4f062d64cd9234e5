#pragma once
// The day book: the general vouchers, sales and purchases of a period, voucher by voucher with
// their lines and narration. PrintDayBook asks for the mode and prints the grouped set either
// through the data report rptAc_DayBookNew or as the text page LGR.001 in the program folder.
//
//     auto book = OpenDayBook(start, end, { "Journal", "Sale" });
//     PrintDayBook(book, "Day Book From " + startText + " To " + endText, /*preview*/ true);

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class clsZarelsReporting;
namespace db {
class Recordset;
}

// One parent row per voucher (datVoucherDate, numVoucherID, strVoucherTypeID, strNaration) with
// its lines in the child "rstGrouped" (Side, Particulars, DrAmount, CrAmount, …). No types: all.
std::unique_ptr<db::Recordset> OpenDayBook(const QDate& start, const QDate& end, const QStringList& types = {});

// Asks for the mode: "1" the text page, any other answer the data report, an empty one nothing.
// The answer is kept as typed, the next proposal.
void PrintDayBook(std::unique_ptr<db::Recordset>& rst, const QString& title, bool preview);
// Failures are shown (their description, titled with their number) and the report unloaded.
void PrintDayBookReport(std::unique_ptr<db::Recordset>& rst, const QString& title, bool preview);
// Writes LGR.001, then previews or prints it; the set is closed and the caller's variable emptied.
void PrintDayBookText(std::unique_ptr<db::Recordset>& rst, const QString& title, bool preview);
// The heading of every text page after the first.
void PrintDayBookPageHeader(clsZarelsReporting& rpt, qint16 pageNo, const QString& title);

// The file the text day book is written to.
QString DayBookTextPath();
