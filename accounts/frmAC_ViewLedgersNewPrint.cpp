// The ledger view's printing: Windows mode, the ledger's text page, the cash book, the grid as
// shown, and the series of every ledger of the list.
#include "accounts/frmAC_ViewLedgersNew.h"

#include "accounts/clsAccounts.h"
#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/CompanyHeading.h"
#include "core/ReportWidgets.h"
#include "core/TextPage.h"
#include "core/clsZarelsReporting.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "core/rptCommon.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/PropertyBag.h"
#include "platform/ui/Screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <cmath>

using reportui::px;

namespace {

const QString CR = QStringLiteral("\r");

// The page setup of the text pages, with the usual sizes where none is set.
void pageSetup(clsZarelsReporting& rpt) { SetUpTextPage(rpt, TextPageMargins::SetOrUsual); }

bool pageFull(const clsZarelsReporting& rpt) { return rpt.LineCounter >= rpt.PageLength - rpt.BottomMargin() - 2; }

QString addressWithDistrict()
{
    const CompanyHeading c = CurrentCompanyHeading();
    return c.strAddress.trimmed() + QStringLiteral(", Distt. ") + c.strDistrict.trimmed();
}

// "dd/MM/yy" of a date text; any other text as it stands.
QString shortDate(const QString& text)
{
    const auto d = vb::parseDate(text);
    // A row without a date, such as a total, yields no date here, so its empty cell is passed on
    // empty.
    return d ? d->date().toString(QStringLiteral("dd/MM/yy")) : text;
}

QString amountText(const QString& cell)
{
    // 1250.5 becomes "1250.50" and a zero becomes a single blank. A cell that is not a number,
    // such as a heading or an empty cell, passes through unchanged, so callers may hand over any
    // cell.
    return vb::isNumeric(cell) ? vb::format(vb::val(cell), QStringLiteral("#0.00;; ")) : cell;
}

// A separator is known only by "====" in column 0, the date column. Whatever fills the grid must
// put the mark there, or the text layouts take the row for an ordinary entry.
bool isSeparator(const FlexGrid& g, int r) { return g.textMatrix(r, 0).contains(QLatin1String("====")); }

}

// ---------------------------------------------------------------- controls

void frmAC_ViewLedgersNew::buildPrintControls()
{
    // These controls are children of the filter frame, so the frame must already hold them under
    // exactly these object names. findChild gives null for an unknown name, and the pointers are
    // used below without a test.
    chkPrintAll = frameFilter->findChild<QCheckBox*>(QStringLiteral("chkPrintAll"));
    chkPrintNarations = frameFilter->findChild<QCheckBox*>(QStringLiteral("chkPrintNarations"));
    chkPrintAsShown = frameFilter->findChild<QCheckBox*>(QStringLiteral("chkPrintAsShown"));
    lblSelect0 = frameFilter->findChild<QLabel*>(QStringLiteral("lblSelect(0)"));
    numStartPageNo = frameFilter->findChild<Nedo*>(QStringLiteral("numStartPageNo"));
    cmdStartPrinting = frameFilter->findChild<QPushButton*>(QStringLiteral("cmdStartPrinting"));

    // This button belongs to the view and not to the filter frame. It stays hidden until a series
    // starts, and cmdStartPrinting_Click then places it and raises it above the other controls.
    cmdCancelPrinting
        = reportui::button(this, QStringLiteral("cmdCancelPrinting"), QStringLiteral("Cancel Printing"), 1800, 600);
    cmdCancelPrinting->setStyleSheet(QStringLiteral("background-color: #FFFFC0"));
    cmdCancelPrinting->hide();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One tick handles one ledger, so a series takes up a ledger every five seconds at most, and
    // the first one five seconds after the start. The pause leaves time to press Cancel Printing.
    Timer1->setInterval(5000);

    runGuarded([this] {
        // The saved ticks are set before the connections below are made. An empty option reads as
        // 0 and leaves the box unticked.
        chkPrintAsShown->setChecked(vb::val(GetOption(QStringLiteral("LGR_chkPrintAsShown"))) != 0);
        chkPrintNarations->setChecked(vb::val(GetOption(QStringLiteral("AcchkPrintNarations"))) != 0);
    });
    // Only the user's own clicks are kept.
    connect(chkPrintAsShown, &QCheckBox::clicked, this, [this](bool on) {
        runGuarded(
            [&] { SaveOption(QStringLiteral("LGR_chkPrintAsShown"), on ? QStringLiteral("1") : QStringLiteral("0")); });
    });
    connect(chkPrintNarations, &QCheckBox::clicked, this, [this](bool on) {
        runGuarded(
            [&] { SaveOption(QStringLiteral("AcchkPrintNarations"), on ? QStringLiteral("1") : QStringLiteral("0")); });
    });
    // Unlike the two boxes above, this one listens to toggled, so a tick set from code also shows
    // or hides the series controls.
    connect(chkPrintAll, &QCheckBox::toggled, this, [this] { chkPrintAll_Click(); });
    chkPrintAll->installEventFilter(this);
    chkPrintNarations->installEventFilter(this);
    connect(numStartPageNo, &Nedo::lostFocus, this, [this] { takeStartPage(); });
    connect(
        cmdStartPrinting, &QPushButton::clicked, this, [this] { runGuarded([this] { cmdStartPrinting_Click(); }); });
    connect(cmdCancelPrinting, &QPushButton::clicked, this, [this] { cmdCancelPrinting_Click(); });
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // The toggled signal comes only with a change, so the hidden state that goes with an unticked
    // box has to be set once here.
    for (QWidget* w : std::initializer_list<QWidget*> { lblSelect0, numStartPageNo, cmdStartPrinting })
        w->hide();
}

void frmAC_ViewLedgersNew::takeStartPage()
{
    // An empty box or one without a number reads as 0 and is shown as 1 from then on.
    if (vb::val(numStartPageNo->text()) == 0)
        numStartPageNo->setText(QStringLiteral("1"));
    // The text is cut to a whole number, so 7.9 starts at page 7, and qMax keeps a negative entry
    // from giving a start page below 1.
    intStartPageNo = qMax(1, int(vb::val(numStartPageNo->text())));
}

void frmAC_ViewLedgersNew::chkPrintAll_Click()
{
    const bool on = chkPrintAll->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*> { lblSelect0, numStartPageNo, cmdStartPrinting })
        w->setVisible(on);
    if (!on) {
        // Without the timer no further tick comes, so unticking the box also keeps a running
        // series from taking up its next ledger.
        Timer1->stop();
        return;
    }
    takeStartPage();
}

// ---------------------------------------------------------------- dispatcher

void frmAC_ViewLedgersNew::printAsText(bool Preview, int Output)
{
    // The cash book is always shown first, from Print too.
    if (isCashLayout())
        PrintPreviewCashFormatToDos(true, Output);
    else
        PrintPreviewToDos(Preview, Output);
}

// Builds a separate grid so that the amounts can be reformatted without touching the one on
// screen. The caller owns the copy.
std::unique_ptr<FlexGrid> frmAC_ViewLedgersNew::printGrid() const
{
    auto copy = std::make_unique<FlexGrid>();
    copy->setCols(fGrid->cols());
    copy->setRows(fGrid->rows());
    copy->setFixedRows(fGrid->fixedRows());
    copy->setFixedCols(fGrid->fixedCols());
    QStringList cells;
    const int cols = fGrid->cols();
    QList<bool> amounts;
    for (int c = 0; c < cols; ++c) {
        // The headings carry blanks around the words.
        const QString heading = fGrid->textMatrix(0, c).trimmed();
        // Amount columns are found by their heading and not by the Col numbers, so a column under
        // any other heading keeps its cells as they are.
        amounts << (heading == QLatin1String("Debit") || heading == QLatin1String("Credit")
            || heading == QLatin1String("Balance"));
        copy->setColWidth(c, fGrid->colWidth(c));
        copy->setColAlignment(c, fGrid->colAlignment(c));
    }
    for (int r = 0; r < fGrid->rows(); ++r) {
        copy->setRowHeight(r, fGrid->rowHeight(r));
        for (int c = 0; c < cols; ++c) {
            const QString cell = fGrid->textMatrix(r, c);
            // Cells are gathered row by row from left to right, the order in which
            // setTextArrayRange fills the grid from index 0. With 11 columns the cell in row 2,
            // column 3 is entry 2 * 11 + 3 = 25. Leaving out a cell would shift all that follow.
            // Fixed rows are copied unformatted.
            cells << (r >= fGrid->fixedRows() && amounts.at(c) ? amountText(cell) : cell);
        }
    }
    copy->setTextArrayRange(0, std::move(cells));
    return copy;
}

void frmAC_ViewLedgersNew::PrintGridToCommonReport(bool Preview)
{
    const std::unique_ptr<FlexGrid> grid = printGrid();
    CommonReportPrint job;
    job.title = strReportTitle;
    job.landscape = chkOrientation->isChecked();
    job.preview = Preview;
    job.footerRuleToWidth = true;
    // The address line reads "<address>, Distt. <district>".
    CompanyHeading c = CurrentCompanyHeading();
    // Only the local copy of the heading gets the "Distt. " prefix. The text layouts add theirs
    // through addressWithDistrict.
    c.strDistrict = QStringLiteral("Distt. ") + c.strDistrict.trimmed();
    job.company = c;
    // A failure is shown by the report itself; a series goes on with its next ledger.
    rptCommon::PrintGridToCommonReport(*grid, job, this);
}

QString frmAC_ViewLedgersNew::ShortVoucherType(const QString& type)
{
    // The short names fit the four-character type column of the ledger page. The match is exact,
    // including case, and a type that is not listed comes back unchanged.
    static const QHash<QString, QString> shortTypes = {
        { QStringLiteral("Payment"), QStringLiteral("Pymt") },
        { QStringLiteral("Receipts"), QStringLiteral("Rcpt") },
        { QStringLiteral("Journal"), QStringLiteral("Jrnl") },
        { QStringLiteral("Contra"), QStringLiteral("Ctra") },
    };
    return shortTypes.value(type, type);
}

// ---------------------------------------------------------------- ledger text page

void frmAC_ViewLedgersNew::PrintPreviewToDos(bool Preview, int Output)
{
    // The "as shown" choice goes before this layout. The cash book makes the same test, so the box
    // works for both kinds of ledger.
    if (chkPrintAsShown->isChecked()) {
        PrintPreviewToDosAsShown(Preview, Output);
        return;
    }
    const FlexGrid& g = *fGrid;
    bool narrations = chkPrintNarations->isChecked();
    int particulars = cParticulars;
    // A column of width 30 or less counts as hidden. When the narration is visible and the
    // particulars are not, the narration takes the particulars' place, and the extra narration
    // lines are switched off because they would repeat the same text.
    if (g.colWidth(cNaration) > 30 && g.colWidth(cParticulars) <= 30) {
        particulars = cNaration;
        narrations = false;
    }

    clsZarelsReporting rpt;
    pageSetup(rpt);
    rpt.setColumns(13);
    // Six text columns with five one-character bars between them, 79 characters in all. The 8
    // holds a "dd/MM/yy" date and the 4 a short voucher type, so a change to either text needs a
    // change here.
    const int widths[] = { 8, 1, 24, 1, 4, 1, 12, 1, 12, 1, 14 };
    for (int k = 0; k < 11; ++k)
        rpt.setColWidth(qint16(k + 1), widths[k]);
    auto headerLine = [&rpt] {
        const char* titles[] = { "Date", "|", "Particulars", "|", "Type", "|", "Debit", "|", "Credit", "|", "Balance" };
        for (int k = 0; k < 11; ++k)
            rpt.WriteColumns(qint16(k + 1), QLatin1String(titles[k]), 2, false);
        rpt.NewLine();
        rpt.DrawLine(QStringLiteral("-"));
    };
    // One line of the five texts, in their columns from left to right, bars between them.
    auto line = [&rpt](const QString& date, const QString& text, const QString& type, const QString& debit,
                    const QString& credit, const QString& balance) {
        const QString cells[] = { date, text, type, debit, credit, balance };
        const int align[] = { 0, 0, 0, 1, 1, 1 };
        for (int k = 0; k < 6; ++k) {
            // Text k goes to column 2k + 1 and the bar after it to 2k + 2. The debit, k = 3, lands
            // in column 7 with its bar in column 8, and the balance, k = 5, closes the line in
            // column 11 without a bar.
            rpt.WriteColumns(qint16(2 * k + 1), cells[k], align[k], false);
            if (k < 5)
                rpt.WriteColumns(qint16(2 * k + 2), QStringLiteral("|"), 2, false);
        }
        rpt.NewLine();
    };

    rpt.WriteLine(CurrentCompanyHeading().nameLine(), true, 2);
    rpt.WriteLine(addressWithDistrict(), false, 2);
    rpt.NewLine();
    rpt.NewLine();
    rpt.WriteParagraph(strReportTitle, 0, 0);
    rpt.DrawLine(QStringLiteral("-"));
    headerLine();

    // A series numbers its pages on from its start page; any other print from page 1.
    int page = m_seriesPrint ? m_nextPage : 1;
    {
        ui::MousePointer::Busy busy;
        for (int r = g.fixedRows(); r < g.rows(); ++r) {
            if (isSeparator(g, r)) {
                // A separator's rule ends no page: the row after it is tested.
                rpt.DrawLine(QStringLiteral("-"));
                continue;
            }
            line(shortDate(g.textMatrix(r, cDate)), g.textMatrix(r, particulars),
                ShortVoucherType(g.textMatrix(r, cVchrType)), g.textMatrix(r, cDebit), g.textMatrix(r, cCredit),
                g.textMatrix(r, cBalance));
            const QString naration = g.textMatrix(r, cNaration);
            if (narrations && !naration.isEmpty())
                line({}, QLatin1Char('(') + naration + QLatin1Char(')'), {}, {}, {}, {});
            // Tested only after the narration is written, so an entry and its narration stay on
            // the same page.
            if (pageFull(rpt)) {
                rpt.DrawLine(QStringLiteral("-"));
                rpt.WriteLine(QStringLiteral("Page ") + QString::number(page), false, 0);
                rpt.EjectPage(true);
                // If a series enters with m_nextPage at 5 and two pages fill up, their footers
                // read 5 and 6, page ends at 7, and the next ledger begins at 8.
                ++page;
                // After the last row no title and headings are written, since no entry would
                // follow them.
                if (r < g.rows() - 1) {
                    rpt.WriteParagraph(strReportTitle, 0, 0);
                    rpt.NewLine();
                    rpt.DrawLine(QStringLiteral("-"));
                    headerLine();
                }
            }
        }
        rpt.DrawLine(QStringLiteral("-"));
        rpt.EjectPage(true);
    }
    // The last page takes a number too, though it does not print it.
    m_nextPage = page + 1;
    rpt.ShowReport(Preview ? 1 : 2, Output, QString());
}

// ---------------------------------------------------------------- cash book

void frmAC_ViewLedgersNew::PrintPreviewCashFormatToDos(bool Preview, int Output)
{
    if (chkPrintAsShown->isChecked()) {
        PrintPreviewToDosAsShown(Preview, Output);
        return;
    }
    const QString answer = ui::InputBox::ask(
        QStringLiteral("1. Continuous") + CR + QStringLiteral("2. Page Break when date is changed."),
        QStringLiteral("Cash Book Print Setting"), QStringLiteral("1"));
    // Halves round to the even number, so both "1.5" and "2.5" select 2.
    int setting = int(vb::roundHalfEven(vb::leadingNumber(answer)));
    // Any answer other than 1 or 2 falls back to continuous printing, but only after the user
    // agrees. With No the method ends before a report is begun.
    if (setting != 1 && setting != 2) {
        setting = 1;
        if (!ConfirmYesNo(
                QStringLiteral("Continue printing is selected. Do you want to Continue"), QStringLiteral("Confirm!")))
            return;
    }
    const FlexGrid& g = *fGrid;
    const bool narrations = chkPrintNarations->isChecked();
    const QString start = datStartDate->text();
    const QString end = datEndDate->text();

    clsZarelsReporting rpt;
    pageSetup(rpt);
    rpt.setColumns(5);
    const int widths[] = { 9, 38, 10, 11, 11 };
    for (int k = 0; k < 5; ++k)
        rpt.setColWidth(qint16(k + 1), widths[k]);
    auto headerLine = [&rpt] {
        const char* titles[] = { "Date", "Particulars", "V Type", "Receipts", "Payments" };
        for (int k = 0; k < 5; ++k)
            rpt.WriteColumns(qint16(k + 1), QLatin1String(titles[k]), 2, false);
        rpt.NewLine();
        rpt.DrawLine(QStringLiteral("-"));
    };
    // The blank after the figure keeps a right-aligned amount off the edge of its column. This
    // form prints a zero as "0.00", while amountOrBlank below leaves it out.
    auto amount = [](double v) { return vb::format(v, QStringLiteral("#0.00")) + QLatin1Char(' '); };
    auto amountOrBlank = [&](double v) { return v > 0 ? amount(v) : QString(); };
    // One line of the five columns, written from left to right (the writer places each column
    // after the one before).
    auto line = [&rpt](const QString& date, const QString& text, const QString& type, const QString& receipts,
                    const QString& payments) {
        rpt.WriteColumns(1, date, 0, false);
        rpt.WriteColumns(2, text, 0, false);
        rpt.WriteColumns(3, type, 1, false);
        rpt.WriteColumns(4, receipts, 1, false);
        rpt.WriteColumns(5, payments, 1, false);
        rpt.NewLine();
    };
    // Debits of the cash ledger stand under Receipts and credits under Payments. The date column
    // stays empty because the date is already printed on the line that opens the day.
    auto rowLine = [&](int r) {
        line({}, g.textMatrix(r, cParticulars), ShortVoucherType(g.textMatrix(r, cVchrType)),
            amountText(g.textMatrix(r, cDebit)) + QLatin1Char(' '),
            amountText(g.textMatrix(r, cCredit)) + QLatin1Char(' '));
    };
    auto narrationLine = [&](int r) {
        // Rows without a voucher type, such as balance rows, are not vouchers and get no narration
        // line.
        if (narrations && !g.textMatrix(r, cVchrType).isEmpty())
            line({}, QStringLiteral("    ") + g.textMatrix(r, cNaration), {}, {}, {});
    };
    auto dashes = [&] {
        // The rule covers just the last three columns, each at its own width, and leaves the date
        // and particulars blank.
        line({}, {}, QString(rpt.ColWidth(3), QLatin1Char('-')), QString(rpt.ColWidth(4), QLatin1Char('-')),
            QString(rpt.ColWidth(5), QLatin1Char('-')));
    };
    const QString pageTitle
        = QStringLiteral("Cash Book (From ") + start + QStringLiteral(" To ") + end + QLatin1Char(')');

    rpt.WriteLine(CurrentCompanyHeading().nameLine(), true, 2);
    rpt.NewLine();
    rpt.WriteLine(QStringLiteral("CASH BOOK"), true, 2);
    rpt.NewLine();
    rpt.NewLine();
    int page = 1;
    if (setting == 2) {
        rpt.WriteLine(pageTitle + QStringLiteral(" Page: 1"), false, 0);
        rpt.DrawLine(QStringLiteral("-"));
    } else {
        rpt.WriteLine(QStringLiteral("From ") + start + QStringLiteral(" To ") + end, false, 2);
        rpt.NewLine();
    }
    headerLine();

    // The day's totals start from the balance the period opens with.
    double receipts = 0, payments = 0;
    // The conditional below selects the variable that is assigned. A debit opening of 500.00 goes
    // to receipts and a credit one to payments, while the other stays 0. The figures come from the
    // last load, so they must belong to the ledger now in the grid.
    const RunningBalance& opening = m_figures.opening;
    (opening.isDebit() ? receipts : payments) = opening.amount();
    // Holds the date of the row before and stays empty until a dated row has been handled. That is
    // how the loop tells the start of the grid from a change of day.
    QString previous;
    bool marker = false;
    bool afterSeparator = false;
    // Closes a day and carries its balance forward. With receipts of 1500.00 and payments of
    // 400.00 the closing balance is 1100.00 Dr. It is printed under Payments, where 400.00 +
    // 1100.00 matches the receipts, and receipts then restarts at 1100.00 with payments at 0.
    // Equal sides give a "Dr" line with no figure.
    auto dayEnd = [&] {
        dashes();
        line({}, QStringLiteral("Total"), {}, amount(receipts), amount(payments));
        const double closingDr = receipts > payments ? receipts - payments : 0;
        const double closingCr = receipts > payments ? 0 : payments - receipts;
        receipts = closingDr;
        payments = closingCr;
        rpt.NewLine();
        line({}, closingCr > 0 ? QStringLiteral("Closing Balance (Cr)") : QStringLiteral("Closing Balance (Dr)"), {},
            amountOrBlank(closingCr), amountOrBlank(closingDr));
        dashes();
    };
    // Prints the sums as dayEnd left them, so it must run after dayEnd and before the new day's
    // first row is added. The side that is 0 prints as a blank.
    auto openingLine = [&](const QString& date) {
        line(shortDate(date), QStringLiteral("Opening Balance"), {},
            amountText(QString::number(receipts, 'f', 2)) + QLatin1Char(' '),
            amountText(QString::number(payments, 'f', 2)) + QLatin1Char(' '));
        rpt.NewLine();
    };

    {
        ui::MousePointer::Busy busy;
        const int rows = g.rows();
        for (int r = g.fixedRows(); r < rows; ++r) {
            // The first separator ends the dates: the last date's balance is the closing row's.
            if (isSeparator(g, r)) {
                afterSeparator = true;
                rpt.DrawLine(QStringLiteral("-"));
                continue;
            }
            if (afterSeparator) {
                // Rows past the separator are printed without touching the sums, the date or the
                // page test.
                rowLine(r);
                continue;
            }
            const QString date = g.textMatrix(r, cDate);
            if (previous.isEmpty()) {
                // The grid's first rows: the opening row prints empty; the first date opens with
                // its lines, under its date, without an opening line of its own.
                if (r < rows - 3) {
                    // The opening row leaves just an empty line, because its balance is already in
                    // receipts or payments.
                    if (r == g.fixedRows()) {
                        rpt.NewLine();
                    } else {
                        // With one fixed row, row 1 is the opening row and row 2 the first entry,
                        // and the date is read from row 2.
                        line(shortDate(g.textMatrix(g.fixedRows() + 1, cDate)), g.textMatrix(r, cParticulars),
                            ShortVoucherType(g.textMatrix(r, cVchrType)),
                            amountText(g.textMatrix(r, cDebit)) + QLatin1Char(' '),
                            amountText(g.textMatrix(r, cCredit)) + QLatin1Char(' '));
                        narrationLine(r);
                    }
                }
            } else if (date != previous) {
                // A change of date within the last two rows closes no day. In a grid of 20 rows
                // the loop ends here from row 18 on, and a new day is opened only up to row 16.
                if (r >= rows - 2)
                    break;
                dayEnd();
                if (r < rows - 3) {
                    rpt.NewLine();
                    // The day's total and closing balance are already written, so they stay on the
                    // old page and the new page starts with the next day's opening balance.
                    if (marker && setting == 2) {
                        ++page;
                        rpt.EjectPage(true);
                        rpt.WriteLine(pageTitle + QString(22, QLatin1Char(' ')) + QStringLiteral("Page: ")
                                + QString::number(page),
                            false, 0);
                        rpt.DrawLine(QStringLiteral("-"));
                        rpt.NewLine();
                    }
                    if (setting == 2)
                        headerLine();
                    openingLine(date);
                    rowLine(r);
                    narrationLine(r);
                }
            } else {
                rowLine(r);
                narrationLine(r);
            }
            // A day that is longer than a page goes on under new headings with no subtotal, and
            // its sums run on unchanged.
            if (pageFull(rpt)) {
                rpt.DrawLine(QStringLiteral("-"));
                rpt.WriteLine(QStringLiteral("Page ") + QString::number(page), false, 0);
                ++page;
                rpt.EjectPage(true);
                rpt.WriteLine(pageTitle, false, 2);
                rpt.NewLine();
                rpt.DrawLine(QStringLiteral("-"));
                headerLine();
            }
            if (!date.isEmpty())
                marker = true;
            // The date and the sums are brought up to date only after the row is printed. When the
            // date changes, dayEnd therefore sees the finished day alone. Adding the amounts
            // earlier would count the new day's first entry in the old day's total.
            previous = date;
            receipts += vb::leadingNumber(g.textMatrix(r, cDebit));
            payments += vb::leadingNumber(g.textMatrix(r, cCredit));
        }
        rpt.DrawLine(QStringLiteral("-"));
        rpt.EjectPage(true);
    }
    rpt.ShowReport(Preview ? 1 : 2, Output, QString());
}

// ---------------------------------------------------------------- as shown

void frmAC_ViewLedgersNew::PrintPreviewToDosAsShown(bool Preview, int Output)
{
    const FlexGrid& g = *fGrid;
    clsZarelsReporting rpt;
    SetUpTextPage(rpt, TextPageMargins::None);
    // A landscape page holds wider lines but fewer of them, so both limits change together. They
    // must be set before the column widths are worked out from ReportWidth.
    if (chkOrientation->isChecked()) {
        rpt.setReportWidth(120);
        rpt.PageLength = 35;
    }

    const QList<int> printable = PrintableColumns(g);
    // With no column to print there is no report, and the division by the total width below is
    // never reached with an empty sum.
    if (printable.isEmpty())
        return;
    double total = 0;
    for (int c : printable)
        total += g.colWidth(c);
    const double text = rpt.ReportWidth() - rpt.LeftMargin() - rpt.RightMargin();
    QList<int> widths;
    // Each column gets its share of the text width, rounded down and less one character. With 80
    // characters and grid widths of 1000 and 3000 the shares are 20 and 60, which gives 19 and 59.
    // Rounding down keeps the sum within the line, and qMax stops a very narrow column from
    // becoming -1.
    for (int c : printable)
        widths << qMax(0, int(std::floor(g.colWidth(c) / total * text)) - 1);
    SetTextColumns(rpt, widths);
    rpt.WriteLine(CurrentCompanyHeading().nameLine(), false, 2);
    rpt.WriteLine(addressWithDistrict(), false, 2);
    rpt.NewLine();
    rpt.NewLine();
    rpt.WriteParagraph(strReportTitle, 0, 0);
    rpt.DrawLine(QStringLiteral("-"));
    WriteReportHeaderLine(rpt);
    int page = 1;
    {
        ui::MousePointer::Busy busy;
        for (int r = g.fixedRows(); r < g.rows(); ++r) {
            // Separator rows get no test of their own here and go through the shared row writer
            // like the rest.
            WriteGridTextRow(
                rpt, g, r, printable, [&g](int row, int c) { return g.textMatrix(row, c); },
                [](const QString& cell) { return amountText(cell); });
            breakTextPageWhenFull(rpt, page);
        }
        rpt.DrawLine(QStringLiteral("-"));
    }
    rpt.ShowReport(Preview ? 1 : 2, Output, QString());
}

// ---------------------------------------------------------------- many ledgers

void frmAC_ViewLedgersNew::cmdStartPrinting_Click()
{
    if (!chkPrintAll->isChecked())
        return;
    if (ui::MsgBox::show(QStringLiteral("1. Click Yes to start from first Ledger") + CR
                + QStringLiteral("2. Click No to start printing from selected ledger."),
            vbYesNo, QStringLiteral("Confirm!"))
        == vbYes) {
        // Yes moves the list to its first row below the fixed ones. No leaves the row alone, and
        // since the ticks work from the list's current row, the series then starts at the selected
        // ledger.
        paramLedgerID->setRow(paramLedgerID->fixedRows());
        paramLedgerID->setText(paramLedgerID->textMatrix(paramLedgerID->row(), 0));
    }
    for (;;) {
        const QString answer = ui::InputBox::ask(QStringLiteral("1. Windows Mode") + CR + QStringLiteral("2. DOS mode")
                + CR + QStringLiteral("3. Cancel") + CR + CR + QStringLiteral("Enter Choice:"),
            QStringLiteral("Print Settings"), GetOption(QStringLiteral("PRINTER_SETTING"), true));
        const double number = vb::roundHalfEven(vb::leadingNumber(answer));
        // The range is checked before the conversion, because turning a double that is too large
        // into an int is undefined. An answer of 40000 becomes -1 and is treated as an invalid
        // choice.
        intPrintAllMode = number >= -32768 && number <= 32767 ? int(number) : -1;
        // A 0 ends the series just as 3 does, and the retry question is not asked.
        if (intPrintAllMode == 0 || intPrintAllMode == 3)
            return;
        if (intPrintAllMode == 1 || intPrintAllMode == 2)
            break;
        if (ui::MsgBox::show(QStringLiteral("Invalid Choice. Click Yes to retry and No to cancel printing."), vbYesNo,
                QStringLiteral("Error!"))
            != vbYes)
            return;
    }
    // A list without a ledger has nothing to print.
    if (lngLedgerCount == 0)
        return;
    takeStartPage();
    // From here on each ledger's text page picks up the numbering where the one before left it.
    m_nextPage = intStartPageNo;
    // Cleared at the start so that the list covers this series alone.
    printedInSeries.clear();
    m_seriesRunning = true;
    cmdCancelPrinting->setText(
        QStringLiteral("Preparing...") + QLatin1Char('\n') + QStringLiteral("Click here to Cancel"));
    cmdCancelPrinting->move(width() - cmdCancelPrinting->width() - px(100), px(450));
    cmdCancelPrinting->raise();
    cmdCancelPrinting->show();
    // Nothing is printed in this method. The work begins with the first tick, which is why the
    // button first reads "Preparing...".
    Timer1->start();
}

void frmAC_ViewLedgersNew::cmdCancelPrinting_Click()
{
    // The timer stops before events are handled, so no new tick can begin during doEvents. A tick
    // that is itself waiting in doEvents still prints the ledger it has taken up.
    Timer1->stop();
    m_seriesRunning = false;
    ui::doEvents();
    cmdCancelPrinting->hide();
}

// Loads and prints the ledger on the list's current row, then leaves the list on the next one. The
// row is the only record of how far the series has come, so selecting another ledger between ticks
// changes where it goes on.
void frmAC_ViewLedgersNew::Timer1_Timer()
{
    auto stop = [this] {
        Timer1->stop();
        m_seriesRunning = false;
        cmdCancelPrinting->hide();
    };
    const int row = paramLedgerID->row();
    // With a count of 12 this holds from row 11 on. The timer is stopped before the work starts,
    // yet the ledger is still loaded and printed below. The stopped timer also keeps the list from
    // moving past its end.
    const bool last = row >= lngLedgerCount - 1;
    if (last) {
        intStartPageNo = 1;
        Timer1->stop();
        m_seriesRunning = false;
        cmdCancelPrinting->hide();
    }
    // Checked before the ledger is taken up: refused, the list and the grid stay as they were, the
    // filter's own message has spoken and Cancel Printing stays as it was.
    if (!ValidateFilter()) {
        Timer1->stop();
        m_seriesRunning = false;
        return;
    }
    // Both texts are read before the filter and the grid change. Column 0 is what the list shows,
    // and column 1 is the name recorded for the series.
    const QString shown = paramLedgerID->textMatrix(row, 0);
    const QString name = paramLedgerID->textMatrix(row, 1);
    paramLedgerID->setText(shown);
    // Setting the text may select a different row with the same text, so the row is set again
    // afterwards.
    paramLedgerID->setRow(row);
    cmdOK_Click();
    // The timer is inactive for the last ledger, or when Cancel Printing was handled during the
    // load, and the list then stays on this row.
    if (Timer1->isActive())
        paramLedgerID->setRow(row + 1);
    ui::doEvents();
    cmdCancelPrinting->setText(QStringLiteral("Cancel Printing"));
    // Recorded before printing, so a ledger whose print fails is in the list as well.
    printedInSeries << name;
    // A print the printer refused has been told and the series goes on; an error before the
    // page is made (the ledger's rows, the layout) ends it.
    m_seriesPrint = true;
    const bool printed = runGuarded([this] {
        // PrintPreviewToDos is called directly and not through printAsText. A cash ledger in a
        // series therefore gets the ordinary ledger page, and the cash book's question and forced
        // preview do not hold up the run.
        if (intPrintAllMode == 1)
            PrintGridToCommonReport(false);
        else
            PrintPreviewToDos(false, 1);
    });
    m_seriesPrint = false;
    if (!printed)
        stop();
    ui::doEvents();
}
