/*
 * Describes the vehicle reports as ReportViewConfig values: query, headings, filter, totals and
 * the window a row opens, tied together by column numbers counted from 0. Two of them also fill
 * their grid in code. The round report reads the vehicles first, uses that list both for the
 * filter's criteria and for the SQL columns, and keeps the loaded headings for the grid's format;
 * the average report compares each fill with the one before it. Reports lead on to each other: the
 * profit and loss summary to its detail, the average to the work register.
 */
#include "purchases/VehicleViews.h"

#include "core/ReportFilterCondition.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/grid/FlexGrid.h"
#include "platform/runtime/vb.h"

#include <QDate>
#include <optional>

ReportViewConfig frmViewMittiTransaction::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewMittiTransaction"), QStringLiteral("Mitti Transaction"));
    c.query = QStringLiteral("View_Mitti_Transaction");
    // The second text of each criterion is a column of the view named in source, so a column
    // renamed there must be renamed here. The plain entries give only a caption and a column; the
    // feet entry spells out its kind as well.
    c.setUserFilter(ConditionFilter::factory({ .criteria = {
                                              { QStringLiteral("Voucher No"), QStringLiteral("numVoucherNo") },
                                              { QStringLiteral("Date"), QStringLiteral("datDate") },
                                              { QStringLiteral("Location From"), QStringLiteral("strLocationFrom") },
                                              { QStringLiteral("Vehicle No"), QStringLiteral("strVehicleNo") },
                                              { QStringLiteral("Material Type"), QStringLiteral("strMaterialType") },
                                              { QStringLiteral("Time"), QStringLiteral("strTime") },
                                              // The feet are typed as text but compared as figures ("9" below "10");
                                              // Like still finds the text as written.
                                              { QStringLiteral("Material Feet"), QStringLiteral("strMaterialFeet"),
                                                  reportcondition::Kind::Number, {}, true },
                                              { QStringLiteral("Unloaded Location"),
                                                  QStringLiteral("strUnloadedLocation") },
                                              { QStringLiteral("Loaded Vehicle"), QStringLiteral("strloadedby") },
                                              { QStringLiteral("Remarks"), QStringLiteral("strRemarks") },
                                          },
        .source = QStringLiteral("View_Mitti_Transaction") }));
    c.filterSize = conditionFrameSize();
    c.filterDrawing = conditionFrameDrawing();
    c.formatString = QStringLiteral("> Voucher No |< Date |< Location From |< Vehicle No |< Challan No |< Material "
                                    "Type |< Time |> Material Feet |< Unloaded Location |< loadedby |< Remarks");
    // Without kept widths the columns fit their texts; kept widths apply at every format.
    c.autoFitWithoutSetting = true;
    c.totalRows = true;
    // Columns count from 0 in the heading string: Voucher No is 0, Material Feet is 7. A heading
    // inserted before it moves this number too.
    c.addSumAndRangeTotal(7, QStringLiteral("#0.00"), QStringLiteral("Material Feet"));
    c.dialogsOnRoseGrey();
    // A voucher's loads are one block: painted together, the arrows step from voucher to voucher.
    c.blockKeyColumn = 0;
    c.blockStepsRowByRow = true;
    // Column 0 hands the voucher number to the entry form.
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmMitti_Master"), 0);
    return c;
}

ReportViewConfig frmViewVehicleInsuranceReminder::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewVehicleInsuranceReminder"), QStringLiteral("Vehicle Insurance Reminder"));
    c.query = QStringLiteral("VehicleInsuranceReminder");
    c.filter = OneDateFilter::boundFactory(QStringLiteral("datStartDate"), QStringLiteral(" for "));
    c.filterShownAtLoad = true;
    // The second generation's row with "Fil&ter", which opens the date box again.
    c.buttons = ReportViewConfig::secondGenerationButtons(true);
    c.formatString = QStringLiteral("< Vehicle No |< Type |< Driver Name |< Insurance Date |< Service Date");
    // 1680, 1530, 1965, 2355 and 2010 twips of a 14674 twip grid: about two thirds of the width.
    c.widthFactors = { 1680.0 / 14674, 1530.0 / 14674, 1965.0 / 14674, 2355.0 / 14674, 2010.0 / 14674 };
    c.dialogsOnRoseGrey();
    return c;
}

// Also opened by a double click in frmViewVehicleAverage, which sets this filter's period and
// vehicle and loads the report.
ReportViewConfig frmViewVehicleWiseWork::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewVehicleWiseWork"), QStringLiteral("Vehicle Wise Work"));
    c.query = QStringLiteral("VehicleWiseWork");
    PeriodNameFilter::NameList vehicles { QStringLiteral("strVehicleNo"), QStringLiteral("Vehicle"),
        QStringLiteral("Enter Vehicle No"),
        QStringLiteral("SELECT DISTINCT strVehicleNo FROM VehicleMaster ORDER BY strVehicleNo"),
        QStringLiteral(" Vehicle ") };
    vehicles.nameAfterPeriod = true;
    vehicles.periodFirst = true;
    c.setUserFilter(PeriodNameFilter::factory(vehicles));
    c.formatString = QStringLiteral("< Date |> Old Reading |> New Reading |> Total Hr |< Remarks");
    // The shares add up to about 0.615 of the grid's width; a new column needs a share of its own
    // here.
    c.widthFactors = { 0.0940438871473354, 0.148221343873518, 0.156399073190677, 0.112443778110945, 0.104266048793785 };
    c.totalRows = true;
    // Only the hours are summed: the readings are meter positions, and their sum would mean
    // nothing.
    c.addSumAndRangeTotal(3, QStringLiteral("#0.00"), QStringLiteral("Total Hr"));
    c.dialogsOnRoseGrey();
    return c;
}

// ---------------------------------------------------------------- vehicle profit and loss

ReportViewConfig frmViewVehicleWisePLSmry::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewVehicleWisePLSmry"), QStringLiteral("Vehicle Wise Profit and Loss Summary"));
    c.query = QStringLiteral("VehicleWise_PL_Final");
    c.columnChooser = ReportViewConfig::ColumnChooser::WidthsOnly;
    c.formatString = QStringLiteral("< Vehicle Number |> Income |> Expenses |> Profit or Loss");
    // 131, 42, 37 and 53 make 263 of 271 parts, so the four columns nearly fill the width.
    c.widthFactors = { 131.0 / 271, 42.0 / 271, 37.0 / 271, 53.0 / 271 };
    c.addSumsAndRangeTotals(QStringLiteral("#0.00"),
        { { 1, QStringLiteral("Incomes") }, { 2, QStringLiteral("Expenses"), QStringLiteral("txtExp") },
            { 3, QStringLiteral("Profit/Loss"), QStringLiteral("txtPL") } });
    // Column 0 holds the vehicle number, which is what the detail report filters by.
    c.drillDown.fixed = DrillTarget::reportView(QStringLiteral("frmViewVehicleWisePLDetail"), 0);
    return c;
}

// The query turns both amounts into text for display: an income of 1500 without expenses reads
// 1500.00, a blank and a profit of 1500. The sort by date, type and number keeps a day's lines of
// one type together.
ReportViewConfig frmViewVehicleWisePLDetail::config()
{
    ReportViewConfig c = ReportViewConfig::firstGeneration(
        QStringLiteral("frmViewVehicleWisePLDetail"), QStringLiteral("Profit or Loss Detail"));
    // A zero amount shows one blank; the profit or loss is the plain difference.
    c.query
        = QStringLiteral("SELECT D.datDate AS datDate, D.numSaleVoucherNo AS numSaleVoucherNo, D.strType AS strType, "
                         "trim(D.strParticulars) AS strParticular, "
                         "CASE WHEN D.numIncome <> 0 THEN printf('%.2f', D.numIncome) ELSE ' ' END AS numIncomes, "
                         "CASE WHEN D.numExpenses <> 0 THEN printf('%.2f', D.numExpenses) ELSE ' ' END AS numExpens, "
                         "round(D.numIncome - D.numExpenses, 2) AS numProfitLoss "
                         "FROM VehicleWise_PL_Det_Final AS D ORDER BY D.datDate, D.strType, D.numSaleVoucherNo");
    c.filter = PeriodNameFilter::factory(
        { QStringLiteral("strVehicle"), QStringLiteral("Vehicle No"), QStringLiteral("Enter Vehicle"),
            QStringLiteral("SELECT strNickName, strVehicleNo FROM Src_Vehicles ORDER BY strNickName"),
            QStringLiteral(" of Vehicle No. ") });
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    c.formatString
        = QStringLiteral("< Date |< Voucher No |< Voucher Type |< Particular |> Incomes |> Expenses |> Profit or Loss");
    c.widthFactors = { 16.5 / 271, 19.0 / 271, 28.0 / 271, 102.0 / 271, 25.5 / 271, 28.5 / 271, 38.5 / 271 };
    // Columns 4 and 5 arrive as text with a blank for zero, so whatever sums them has to accept a
    // blank; column 6 is a rounded number.
    c.addSumsAndRangeTotals(QStringLiteral("#0.00"),
        { { 4, QStringLiteral("Incomes") }, { 5, QStringLiteral("Expenses"), QStringLiteral("txtExpens") },
            { 6, QStringLiteral("Profit Loss") } });
    // The line's source by its type as written, trailing blanks and case included; any other
    // type is a general voucher's.
    c.drillDown.kindColumn = 2;
    c.drillDown.exactKind = true;
    // Each target takes the voucher number from column 1; the type in column 2 only decides which
    // form opens. "Sale" opens frmSaleVoucher, while "sale" matches no choice and goes to the
    // fixed target.
    c.drillDown.choices = { { QStringLiteral("Sale"), DrillTarget::entryForm(QStringLiteral("frmSaleVoucher"), 1) },
        { QStringLiteral("Payment "), DrillTarget::entryForm(QStringLiteral("frmPaymentVoucher"), 1) },
        { QStringLiteral("Receipts "), DrillTarget::entryForm(QStringLiteral("frmReceiptVoucher"), 1) } };
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmAc_Voucher"), 1);
    c.filterSize = { 5970, 2280 };
    return c;
}

// ---------------------------------------------------------------- date-wise vehicle rounds

namespace {

// The fixed criteria, shared by config and FillFilterList. Their column names are the aliases of
// the inner SELECT in LoadRows, so a change in one place needs the same change in the other.
const QList<reportcondition::Criterion>& roundCriteria()
{
    static const QList<reportcondition::Criterion> list = {
        { QStringLiteral("Date"), QStringLiteral("datDate") },
        { QStringLiteral("Total Material"), QStringLiteral("numTotalMaterial") },
        { QStringLiteral("Unloaded Location"), QStringLiteral("strUnloadedLocation") },
    };
    return list;
}

// The columns before the vehicles'.
constexpr int kFirstVehicleColumn = 3;

}

ReportViewConfig frmViewDateWiseVehicleRound::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewDateWiseVehicleRound"), QStringLiteral("Date Wise Vehicle Round"));
    c.query = QStringLiteral("DateWiseVehicleWiseRawMtrl");
    PeriodNameFilter::NameList locations { QStringLiteral("strLocation"), QStringLiteral("Location"),
        QStringLiteral("Enter Location"),
        QStringLiteral("SELECT DISTINCT strLocationName FROM Mitti_Location ORDER BY strLocationName"),
        QStringLiteral(" For ") };
    locations.nameAfterPeriod = true;
    locations.periodFirst = true;
    // Starts with the fixed criteria only; FillFilterList replaces them with a longer list once it
    // has read the vehicles.
    c.setUserFilter(ConditionFilter::factory({ .criteria = roundCriteria(),
        .source = QStringLiteral("DateWiseVehicleWiseRawMtrl"),
        .nameList = locations,
        .nameAfterPeriod = true }));
    // The location's list on a line of its own above the period.
    c.filterSize = conditionFrameSize(true);
    c.filterDrawing = conditionFrameDrawing(true);
    // The columns depend on the vehicles, so no heading string can be written here;
    // gridFormatString builds it from the last load.
    c.headingsFromQuery = true;
    // Without kept widths the date, total and location columns take their shares of the grid and
    // each vehicle column the width of its heading; kept widths apply at every format.
    c.widthFactors = { 0.106310481123075, 0.158443505519967, 0.185021125800736 };
    c.totalRows = true;
    // Only the range box is set here. The total row comes from AddTotalRows, which can count the
    // vehicle columns once the grid is filled.
    c.rangeTotals = { { 1, QStringLiteral("txtTotalMaterial"), QStringLiteral("Total Material") } };
    return c;
}

frmViewDateWiseVehicleRound::frmViewDateWiseVehicleRound(QWidget* parent)
    : ReportView(config(), parent)
{
}

// Reads the vehicles into m_vehicles, whose order fixes the order of the vehicle columns in
// LoadRows, and offers each one as a condition.
void frmViewDateWiseVehicleRound::FillFilterList()
{
    ReportView::FillFilterList();
    // Every vehicle that has carried a load is a column and a criterion, whatever the period.
    objADO->SetQueryParameters({ db::QueryParameter {} });
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(QStringLiteral(
        "SELECT DISTINCT strVehicleNo FROM Mitti_Detail WHERE ifnull(strVehicleNo, '') <> '' ORDER BY strVehicleNo"));
    // Emptied first, or a second run would list each vehicle twice and LoadRows would build its
    // column twice.
    m_vehicles.clear();
    for (; !rst->eof(); rst->moveNext())
        m_vehicles << rst->value(0).toString();
    // A copy: the vehicles are added to it while the shared static list keeps its three entries.
    QList<reportcondition::Criterion> criteria = roundCriteria();
    // A vehicle's trips compare as figures ("3" is below "10"); Like finds the trips as written.
    for (const QString& v : std::as_const(m_vehicles))
        criteria << reportcondition::Criterion { v, v, reportcondition::Kind::Number, {}, true };
    // With no filter, or one of another kind, the cast gives null and only m_vehicles is updated.
    if (auto* conditions = dynamic_cast<ConditionFilter*>(filter()))
        conditions->setCriteria(criteria);
}

// Builds one statement with a counting column per vehicle, runs it and keeps the headings. With
// vehicles A1 and B2 the grid has date, total and location in columns 0 to 2, A1 in 3 and B2 in 4,
// which is why kFirstVehicleColumn is 3.
void frmViewDateWiseVehicleRound::LoadRows(const QList<db::QueryParameter>& params)
{
    // Must come before the parameters are set below, because FillFilterList sets its own on the
    // same objADO. If no vehicle has carried a load, the list stays empty and the query has just
    // its three leading columns.
    if (m_vehicles.isEmpty())
        FillFilterList();
    // A column per vehicle counting its trips; the names are bound, the columns quoted.
    QString columns;
    QList<db::QueryParameter> vehicles;
    for (int i = 0; i < m_vehicles.size(); ++i) {
        const QString name = QStringLiteral("vehicle%1").arg(i);
        // One arg call fills both markers, so a vehicle number that itself contains %1 or %2 is
        // not expanded again. Without an ELSE the sum is NULL, not 0, where the vehicle made no
        // trip.
        columns += QStringLiteral(", sum(CASE WHEN R.strVehicleNo = :%1 THEN 1 END) AS %2")
                       .arg(name, reportcondition::quotedIdentifier(m_vehicles.at(i)));
        vehicles << db::QueryParameter { name, 8, 255, m_vehicles.at(i) };
    }
    // The grouping sits in an inner SELECT so that the conditions, applied outside it, can name
    // the total and the vehicle columns by alias; a WHERE inside the grouping query could not test
    // its sums.
    QString sql = QStringLiteral("SELECT * FROM (SELECT R.datDate AS datDate, sum(R.numMaterialFeet) AS "
                                 "numTotalMaterial, R.strUnloadedLocation AS strUnloadedLocation")
        + columns
        + QStringLiteral(" FROM DateWiseVehicleWiseRawMtrl AS R GROUP BY R.datDate, R.strUnloadedLocation) AS T");
    const QString condition = filter()->condition();
    if (!condition.isEmpty())
        sql += QStringLiteral(" WHERE ") + condition;
    // Sorted in the outer SELECT, since SQL does not promise to keep the order of a subquery's
    // rows.
    sql += QStringLiteral(" ORDER BY datDate, strUnloadedLocation");
    // Named values first (the period, the location, then the vehicles), the conditions' after.
    constexpr int named = 3;
    // With two vehicles and one condition value this makes 3 + 2 + 1 entries.
    QList<db::QueryParameter> all = params.mid(0, named) + vehicles + params.mid(named);
    // Ends with an empty entry, as the other parameter lists here do; anything added goes before
    // it.
    all << db::QueryParameter {};
    objADO->SetQueryParameters(all);
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(sql);
    // The column names head the grid only above a first row: an empty period shows blank headings.
    objADO->PopulateGrid(*rst, *fGrid, true, true);
    // Taken from the filled grid rather than the recordset, so gridFormatString repeats just what
    // the grid shows, blank headings included.
    m_headings.clear();
    for (int c = 0; c < fGrid->cols(); ++c)
        m_headings << fGrid->textMatrix(0, c).trimmed();
}

// Needs a load first: until then m_headings is empty and so is the result. The headings datDate
// and numTotalMaterial give "<datDate|<numTotalMaterial".
QString frmViewDateWiseVehicleRound::gridFormatString() const
{
    QStringList parts;
    for (const QString& h : m_headings)
        parts << QLatin1Char('<') + h;
    return parts.join(QLatin1Char('|'));
}

// Adds up the texts shown in the grid, not the database values, so it must run after the rows are
// in. Column 2, the location, gets no total.
void frmViewDateWiseVehicleRound::AddTotalRows()
{
    FlexGrid& g = *fGrid;
    const int cols = g.cols();
    // Kept as a number and rounded once when written, unlike the vehicles' totals.
    double material = 0;
    // Running totals held as text, one entry per grid column so that a column number indexes it
    // directly; the first three entries stay unused.
    QStringList vehicles(cols, QString());
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        material += vb::leadingNumber(g.textMatrix(r, 1));
        // Each vehicle's total is rounded as it goes, as its figures are shown.
        for (int c = kFirstVehicleColumn; c < cols; ++c)
            vehicles[c] = vb::format(
                vb::leadingNumber(vehicles.at(c)) + vb::leadingNumber(g.textMatrix(r, c)), QStringLiteral("#0.00"));
    }
    // Added after the loop, so that neither the separator nor the total row is summed itself.
    appendSeparatorRow();
    g.addItem(QString());
    // Read after addItem, so it points at the row just added.
    const int tot = g.rows() - 1;
    g.setTextMatrix(tot, 0, QStringLiteral("Total"));
    g.setTextMatrix(tot, 1, vb::format(material, QStringLiteral("#0.00")));
    for (int c = kFirstVehicleColumn; c < cols; ++c)
        g.setTextMatrix(tot, c, vehicles.at(c)); // empty without a data row
}

// ---------------------------------------------------------------- diesel average

namespace {

// The order must match the headings in config, since cells are written by these numbers. avColumns
// stands last and so equals the column count, 7; a new column goes before it.
enum AverageColumn { avVehicle, avDate, avDiesel, avReading, avHours, avHoursPerLitre, avLitresPerHour, avColumns };

// Tries the value as a date, then its first ten characters as an ISO date, and at last gives the
// text back unchanged. fGrid_DblClick passes these texts on as a period, so their format matters
// beyond display.
QString shortDate(const QVariant& v)
{
    QDate d = v.toDate();
    if (!d.isValid())
        d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : v.toString();
}

QString generalNumber(double x) { return vb::format(x, QStringLiteral("General Number")); }

}

ReportViewConfig frmViewVehicleAverage::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewVehicleAverage"), QStringLiteral("Vehicle Average"));
    c.query = QStringLiteral("VehicleDeiselAverage");
    c.setUserFilter(PeriodFilter::factory());
    c.formatString
        = QStringLiteral("< Vehicle No |< Date |> Deisel (L) |> Meter Reading |> Hr Work |> Hr / L |> L / Hr");
    c.autoFitWithoutSetting = true;
    c.totalRows = false;
    c.dialogsOnRoseGrey();
    return c;
}

frmViewVehicleAverage::frmViewVehicleAverage(QWidget* parent)
    : ReportView(config(), parent)
{
}

// Works out a fill's hours from the reading of the fill before it, so the query must deliver rows
// grouped by vehicle and in the order of the fills; nothing here sorts them. Readings of 100 and
// then 150 with 20 litres give 50 hours, 2.50 hours a litre and 0.40 litres an hour.
void frmViewVehicleAverage::LoadRows(const QList<db::QueryParameter>& params)
{
    QList<db::QueryParameter> all = params;
    all << db::QueryParameter {};
    objADO->SetQueryParameters(all);
    std::unique_ptr<db::Recordset> rst = objADO->MakeRstFromParamQry(QStringLiteral("SELECT * FROM ") + config().query);
    FlexGrid& g = *fGrid;
    // Drops the rows of the last load but keeps the heading rows.
    g.setRows(g.fixedRows());
    g.setCols(avColumns);
    QString vehicle;
    bool first = true;
    // Empty means the vehicle has no earlier reading, which a 0 could not express because 0 counts
    // as a reading.
    std::optional<double> previous;
    for (; !rst->eof(); rst->moveNext()) {
        const QString v = rst->value(QStringLiteral("strVehicleNo")).toString();
        // The flag singles out the very first row: no separator may precede it, and an empty
        // vehicle number there would equal the starting value of vehicle.
        if (first || v != vehicle) {
            // A blank row between two vehicles' fills; each vehicle starts without a reading.
            if (!first)
                g.addItem(QString());
            first = false;
            vehicle = v;
            previous.reset();
        }
        const double litres = rst->value(QStringLiteral("numActualSaleQuantity")).toDouble();
        const double reading = rst->value(QStringLiteral("numMeterReading")).toDouble();
        g.addItem(QString());
        const int r = g.rows() - 1;
        g.setTextMatrix(r, avVehicle, v);
        g.setTextMatrix(r, avDate, shortDate(rst->value(QStringLiteral("datDate"))));
        g.setTextMatrix(r, avDiesel, generalNumber(litres));
        g.setTextMatrix(r, avReading, generalNumber(reading));
        // Only a positive divisor divides: no litres or no hours leave the figure blank.
        if (previous && *previous >= 0) {
            // A reading below the one before gives negative hours; these are shown, while L / Hr
            // stays blank.
            const double hours = reading - *previous;
            g.setTextMatrix(r, avHours, generalNumber(hours));
            if (litres > 0)
                g.setTextMatrix(r, avHoursPerLitre, vb::format(hours / litres, QStringLiteral("0.00")));
            if (hours > 0)
                g.setTextMatrix(r, avLitresPerHour, vb::format(litres / hours, QStringLiteral("0.00")));
        }
        // Kept for every fill, even one without litres, so the next interval starts from the
        // latest reading.
        previous = reading;
    }
}

// Relies on LoadRows writing Hr / L only when the row above is an earlier fill of the same
// vehicle. A row that passes the test below therefore has neither a heading nor a separator above
// it, and the date there can start the period.
void frmViewVehicleAverage::fGrid_DblClick()
{
    const int row = fGrid->row();
    // A vehicle's first fill, a blank row or a fill without litres has no interval to open.
    if (row <= fGrid->fixedRows() || row >= fGrid->rows()
        || fGrid->textMatrix(row, avHoursPerLitre).trimmed().isEmpty())
        return;
    const QString from = fGrid->textMatrix(row - 1, avDate);
    const QString to = fGrid->textMatrix(row, avDate);
    const QString vehicle = fGrid->textMatrix(row, avVehicle);
    ReportView* work = ReportView::instance<frmViewVehicleWiseWork>();
    if (!work)
        return;
    ReportView::showForm(work);
    work->setFilterAndLoad(from, to, vehicle);
}
