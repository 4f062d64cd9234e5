// The main window's own commands beyond the menu table: the working date, help, the letter
// pad, the accounts menu's windows and the summary pane.

#include "app/mdiMain.h"

#include "app/CompanyIndex.h"
#include "app/rptLetterPad.h"
#include "core/InstallationSettings.h"
#include "core/clsADO.h"
#include "core/clsGridFunctions.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/print/Printers.h"
#include "platform/report/Report.h"
#include "platform/report/ReportPreviewWindow.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <limits>

namespace {

// Day first with two-digit day and month, so 5 March 2024 is written 05/03/2024. The date labels,
// the stored working date and the default ends of the summary period share this pattern.
const QString kDate = QStringLiteral("dd/MM/yyyy");

// Only a document is opened as help: whatever the user typed, a program is never started.
bool isHelpDocument(const QString& path)
{
    // A blank path, a missing file, a folder and a file the system counts as executable are all
    // refused before the suffix is looked at.
    const QFileInfo info(path);
    if (path.trimmed().isEmpty() || !info.isFile() || info.isExecutable())
        return false;
    static const QStringList documents = { QStringLiteral("chm"), QStringLiteral("pdf"), QStringLiteral("htm"),
        QStringLiteral("html"), QStringLiteral("txt") };
    // QFileInfo::suffix gives only the part after the last dot, so guide.chm.exe is judged as exe
    // and refused. Lower-casing lets GUIDE.PDF match pdf.
    return documents.contains(info.suffix().toLower());
}

}

// Asks until the answer is a date or is empty. An empty answer leaves the working date, the labels
// and the stored option untouched.
void mdiMain::mnuChangeDate_Click()
{
    for (;;) {
        // The box proposes today's date, not the working date now in force, so accepting it
        // unchanged moves the working date back to today.
        const QString answer = ui::InputBox::ask(
            QStringLiteral("Enter Date:"), QStringLiteral("Change Date"), QDate::currentDate().toString(kDate));
        if (answer.isEmpty())
            return;
        const std::optional<QDateTime> date = vb::parseDate(answer);
        if (!date) {
            ui::MsgBox::show(QStringLiteral("Invalid Date."), vbCritical, QStringLiteral("Error!"));
            continue;
        }
        const QString text = date->date().toString(kDate);
        // Only the date part is kept; a time typed with it is dropped. The global, this window's
        // label, the stored option and the dashboard's label must change together, or the windows
        // would show different dates.
        datWorkingDate = date->date();
        lblCurrrentDate->setText(QStringLiteral("Current Date\n") + text);
        SaveOption(QStringLiteral("datDefDate"), text, true);
        // The dashboard may not be there, so both the window and its label are looked up by name
        // and skipped when not found.
        if (QWidget* back = ui::FormRegistry::find(QStringLiteral("frmBackPicture")))
            if (auto* label = back->findChild<QLabel*>(QStringLiteral("lblCurrentDate")))
                label->setText(QStringLiteral("Selected Date : ") + text);
        return;
    }
}

void mdiMain::mnuShowHelp_Click()
{
    // A copy in the program folder wins: the stored path is then neither read nor asked for.
    const QString beside = QDir(InstallationSettings::programFolder()).filePath(QStringLiteral("brick.chm"));
    if (QFileInfo(beside).isFile()) {
        ui::openDocument(beside);
        return;
    }
    QString path = GetOption(QStringLiteral("strHelpPath"), false);
    if (path.isEmpty()) {
        path = ui::InputBox::ask(
            QStringLiteral("Help file not found. Enter path of brick.chm file"), QStringLiteral("Help"));
        // The answer is stored before it is checked. A cancelled box stores an empty path, which
        // fails the check below and leads to the question again next time.
        SaveOption(QStringLiteral("strHelpPath"), path, false);
    }
    if (isHelpDocument(path)) {
        ui::openDocument(path);
        return;
    }
    // A wrong path is forgotten, so the next Help asks again.
    SaveOption(QStringLiteral("strHelpPath"), QString(), false);
}

void mdiMain::mnuLetterPad_Click()
{
    const QString answer = ui::InputBox::ask(
        QStringLiteral("Enter 1 to Print and 2 to Preview"), QStringLiteral("Letter Pad"), QStringLiteral("1"));
    // Half-way values round to the even neighbour: 1.5 and 2.5 both become 2 and preview, while
    // 0.5 becomes 0 and ends here, as does an empty or non-numeric answer.
    const double number = vb::roundHalfEven(vb::val(answer));
    // A number beyond a small whole number is no choice.
    if (number == 0 || number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        return;

    // The report object is kept between calls and laid out only once. Later calls unload its
    // previous run and fill the same layout again.
    if (m_letterPad)
        m_letterPad->unload();
    else {
        m_letterPad = std::make_unique<Report>();
        rptLetterPad::LayOut(*m_letterPad);
    }
    // An in-memory source with one blank record stands in for a query, as the pad has no rows of
    // its own to read. The company's details come in through Fill, which must run before refresh
    // lays out the pages.
    db::Recordset source = db::Recordset::inMemory();
    source.appendField(QStringLiteral("Zarel"));
    source.open();
    source.addNew();
    source.update();
    m_letterPad->setDataMember(QString());
    m_letterPad->setDataSource(&source);
    rptLetterPad::Fill(*m_letterPad, CurrentCompany);
    m_letterPad->refresh();
    m_letterPad->setDataSource(nullptr); // the pages are laid out; the source goes with this call
    if (number == 2) {
        m_letterPad->showPreview();
        return;
    }
    // The replaceable printing function goes first when it is set; otherwise the report prints
    // itself. Any accepted number other than 2 arrives here.
    const bool printed = printLetterPad ? printLetterPad(*m_letterPad) : m_letterPad->printReport();
    if (!printed) {
        // The reason under the error's number, as every print of the program tells it.
        const QString why = m_letterPad->printFailure().isEmpty() ? Printers::failureText(Printers::defaultPrinter())
                                                                  : m_letterPad->printFailure();
        // The reason has been copied into a string by now, so the report can be unloaded before
        // the message box waits for the user.
        m_letterPad->unload();
        ui::MsgBox::show(why, vbOKOnly, ui::MsgBox::errorTitle(482));
    }
}

void mdiMain::registerAccountsCommands()
{
    CommandRegistry& reg = CommandRegistry::instance();
    using Right = CommandRegistry::Right;
    using Kind = CommandRegistry::Kind;
    // Registers one command under its menu name, with the form taken from the menu table. The
    // defaults are the report right and kind A, and the change function runs last so that it can
    // override them: the day book becomes kind C but keeps the report right.
    auto set = [&reg](const QString& name, auto change) {
        CommandRegistry::Command c;
        c.name = name;
        c.formName = QString::fromLatin1(menuRow(name).form);
        c.right = Right::ViewReports;
        c.kind = Kind::A;
        change(c);
        reg.add(c);
    };

    // The accounting voucher: an entry, no report right needed.
    set(QStringLiteral("mnuVoucher"), [](auto& c) { c.right = Right::None; });

    // The day book is the period dialog set for it; shown, not given the focus.
    set(QStringLiteral("mnuDayBookGeneral"), [](auto& c) {
        c.kind = Kind::C;
        c.prepare = [](QWidget* w) {
            w->setWindowTitle(QStringLiteral("Day Book"));
            w->setProperty("Caption", QStringLiteral("Day Book"));
            w->setProperty("Task", 0);
            // Settings is looked up by its exact signature first, so a window without it is still
            // prepared with the caption and task alone. The caption and Task are set before the
            // call.
            if (w->metaObject()->indexOfMethod("Settings(int)") >= 0)
                QMetaObject::invokeMethod(w, "Settings", Q_ARG(int, 5));
        };
    });

    // The statement works out its closing stock itself, from what is set here.
    set(QStringLiteral("mnuPLStatement"), [](auto& c) {
        c.prepare = [](QWidget* w) {
            // A stored value of 1 means the user's own closing balance is used; any other value,
            // including an empty setting, leaves the calculation to the statement.
            const bool typed = vb::val(GetOption(QStringLiteral("DoNotCalStkClsBalAuto"))) == 1;
            if (typed) {
                const QString stock = vb::cstr(vb::val(GetOption(QStringLiteral("Stock_Closing_Balance"))));
                // Qt property names are case-sensitive, and writing an undeclared one only creates
                // a dynamic property. The box is therefore asked which spelling it declares before
                // the amount is written.
                if (QWidget* box = w->findChild<QWidget*>(QStringLiteral("numClosingStock")))
                    box->setProperty(box->metaObject()->indexOfProperty("Text") >= 0 ? "Text" : "text", stock);
                // Both branches set the same four properties, so nothing from the other mode
                // remains if the window is prepared again.
                w->setProperty("CLOSING_STOCK_AUTO_CALCULATE", false);
                w->setProperty("CLOSING_STOCK_FIELD_NAME", QString());
                w->setProperty("CLOSING_STOCK_QUERY_STRING", QString());
                w->setProperty("CLOSING_ADDITIONAL_PARAMETERS", QString());
            } else {
                w->setProperty("CLOSING_STOCK_AUTO_CALCULATE", true);
                w->setProperty("CLOSING_STOCK_FIELD_NAME", QStringLiteral("numVal"));
                w->setProperty("CLOSING_STOCK_QUERY_STRING", ClosingStockQuery());
                w->setProperty("CLOSING_ADDITIONAL_PARAMETERS", QString());
            }
            QApplication::processEvents();
        };
    });
}

// UNION ALL keeps both totals even when they are equal: 500 and 500 add up to 1000, whereas a
// plain UNION would merge them into one row and give 500. The column name must match the
// CLOSING_STOCK_FIELD_NAME set for the statement.
QString mdiMain::ClosingStockQuery()
{
    // The finished stock's value and the stock heads' value (an empty one counting as 0), each
    // in the column numVal.
    return QStringLiteral("SELECT Sum(numValue) AS numVal FROM PakkaStkSmry_Final UNION ALL "
                          "SELECT Sum(CAST(IFNULL(numStockValue, '') AS REAL)) AS numVal FROM StkSmry");
}

// Summary pane.
void mdiMain::FillData(
    const QString& datStartDate, const QString& datEndDate, const QString& PartyName, const QString& Vehicle)
{
    // Each end of the period falls back on its own, so a start date alone runs to the end of the
    // financial year.
    const QString start = datStartDate.isEmpty() ? datFinYearStart.toString(kDate) : datStartDate;
    const QString end = datEndDate.isEmpty() ? datFinYearEnd.toString(kDate) : datEndDate;
    auto dates = [&] {
        return QList<QueryParameter> { { QStringLiteral("datStartDate"), 7, 0, start },
            { QStringLiteral("datEndDate"), 7, 0, end } };
    };
    // The list is taken by value, so the empty closing entry added here never reaches the caller's
    // list, which the party branch uses for a second query. Parameters are set on the shared
    // objADO just before each query, replacing those of the previous one.
    auto open = [](const QString& query, QList<QueryParameter> params) {
        params << QueryParameter {};
        objADO->SetQueryParameters(params);
        return objADO->MakeRstFromParamQry(query, clsADO::CursorType::Keyset, clsADO::LockType::Optimistic);
    };
    FlexGrid& grid = *fGrid;
    clsGridFunctions functions;

    // The receipt column: the second column of the query's first row, or an empty column.
    auto receiptColumn = [&](const QString& query, const QList<QueryParameter>& params) {
        // The column is added before the query runs, so it stays, with a blank header, when there
        // is no row. A null amount is shown as 0.00.
        grid.setCols(grid.cols() + 1);
        const int c = grid.cols() - 1;
        auto rst = open(query, params);
        if (rst && rst->recordCount() > 0) {
            rst->moveFirst();
            const QVariant v = rst->fieldCount() > 1 ? rst->value(1) : QVariant();
            const double amount = v.isNull() ? 0 : vb::val(v.toString());
            grid.setTextMatrix(1, c, vb::format(amount, QStringLiteral("#0.00")));
            grid.setTextMatrix(0, c, QStringLiteral("Receipt"));
        }
    };

    // A party takes precedence: when both names are given, the vehicle is ignored.
    if (!PartyName.isEmpty()) {
        QList<QueryParameter> params = dates();
        params << QueryParameter { QStringLiteral("strPartyName"), 8, 255, PartyName };
        auto rst = open(QStringLiteral("itemSummaryPwise_Cmbnd"), params);
        // Cleared even when the query gave nothing, so figures of an earlier period don't stay on
        // view.
        grid.clear();
        if (rst)
            objADO->PopulateGrid(*rst, grid, true, true);
        // The amount goes into row 1, so it needs at least one data row under the header.
        if (grid.rows() > 1)
            receiptColumn(QStringLiteral("TotalCashReceivedPartyWise"), params);
        functions.SizeColumnsToLargestString(grid, QString());
        return;
    }
    if (!Vehicle.isEmpty()) {
        QList<QueryParameter> params = dates();
        params << QueryParameter { QStringLiteral("strVehicle"), 8, 255, Vehicle };
        auto rst = open(QStringLiteral("itemSummaryVwise_Cmbnd"), params);
        grid.clear();
        if (rst)
            objADO->PopulateGrid(*rst, grid, true, true);
        functions.SizeColumnsToLargestString(grid, QString());
        return;
    }

    auto rst = open(QStringLiteral("itemSummary_Cmbnd"), dates());
    grid.clear();
    if (rst)
        objADO->PopulateGrid(*rst, grid, true, true);
    // Painting waits until the pane is complete.
    grid.setRedraw(false);
    // Painting is switched back on by the destructor, which also covers the early return below and
    // an exception.
    struct Resume {
        FlexGrid& g;
        ~Resume() { g.setRedraw(true); }
    } resume { grid };
    if (grid.rows() > 1)
        receiptColumn(QStringLiteral("TotalCashReceipt"), dates());
    auto freight = open(QStringLiteral("SaleB4Freight"), dates());
    if (!freight || freight->recordCount() == 0) {
        functions.SizeColumnsToLargestString(grid, QString());
        return;
    }
    freight->moveFirst();
    // Adds an empty column as a divider and a row for the freight figures. From 5 columns and 3
    // rows, the divider becomes column 5, the new row is row 3, and the freight fields start at
    // column 6.
    grid.setCols(grid.cols() + 1);
    const int separator = grid.cols() - 1;
    grid.setRows(grid.rows() + 1);
    const int last = grid.rows() - 1;
    grid.setTextMatrix(last, 0, QStringLiteral("Sale Before Freight"));
    if (grid.cols() > 1)
        grid.setTextMatrix(last, 1,
            vb::cstr(freight->value(QStringLiteral("numTotal")).isNull() ? QVariant(QString())
                                                                         : freight->value(QStringLiteral("numTotal"))));
    // Selects the divider from row 1 to the last row, so that with FillRepeat one colour setting
    // paints the whole block. FillSingle is put back before the cells below are written.
    grid.setRow(1);
    grid.setCol(separator);
    grid.setRowSel(last);
    grid.setColSel(separator);
    grid.setFillStyle(FlexGrid::FillRepeat);
    grid.setCellBackColor(0xFF00FF); // magenta
    grid.setFillStyle(FlexGrid::FillSingle);
    // Fields from the third on each get a column, with the field name as header and the value in
    // the freight row; a null becomes blank.
    for (int f = 2; f < freight->fieldCount(); ++f) {
        grid.setCols(grid.cols() + 1);
        const int c = grid.cols() - 1;
        grid.setTextMatrix(0, c, freight->fieldNames().at(f));
        const QVariant v = freight->value(f);
        grid.setTextMatrix(last, c, v.isNull() ? QString() : vb::cstr(v));
    }
    functions.SizeColumnsToLargestString(grid, QString());
    // Set after the sizing, which works on all columns and would otherwise decide the divider's
    // width.
    grid.setColWidth(separator, 100);
}

void mdiMain::AddSummaryColumn(const QString& caption, const QString& text)
{
    FlexGrid& grid = *fGrid;
    grid.setRedraw(false);
    grid.setCols(grid.cols() + 1);
    const int c = grid.cols() - 1;
    grid.setTextMatrix(0, c, caption);
    // With just a header, rows and fixedRows are both 1; the added row makes row 1 exist before
    // the text is written there.
    if (grid.rows() == grid.fixedRows())
        grid.addItem(QString());
    grid.setTextMatrix(1, c, text);
    clsGridFunctions().SizeColumnsToLargestString(grid, QString());
    grid.setRedraw(true);
}
