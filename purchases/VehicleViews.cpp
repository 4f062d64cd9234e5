#include "purchases/VehicleViews.h"

#include "core/ReportFilterCondition.h"

ReportViewConfig frmViewMittiTransaction::config()
{
    ReportViewConfig c = ReportViewConfig::secondGeneration(
        QStringLiteral("frmViewMittiTransaction"), QStringLiteral("Mitti Transaction"));
    c.query = QStringLiteral("View_Mitti_Transaction");
    c.filter = ConditionFilter::factory({ .criteria = {
                                              { QStringLiteral("Voucher No"), QStringLiteral("numVoucherNo") },
                                              { QStringLiteral("Date"), QStringLiteral("datDate") },
                                              { QStringLiteral("Location From"), QStringLiteral("strLocationFrom") },
                                              { QStringLiteral("Vehicle No"), QStringLiteral("strVehicleNo") },
                                              { QStringLiteral("Material Type"), QStringLiteral("strMaterialType") },
                                              { QStringLiteral("Time"), QStringLiteral("strTime") },
                                              { QStringLiteral("Material Feet"), QStringLiteral("numMaterialFeet") },
                                              { QStringLiteral("Unloaded Location"),
                                                  QStringLiteral("strUnloadedLocation") },
                                              { QStringLiteral("Loaded Vehicle"), QStringLiteral("strloadedby") },
                                              { QStringLiteral("Remarks"), QStringLiteral("strRemarks") },
                                          },
        .source = QStringLiteral("View_Mitti_Transaction") });
    c.filterShownAtLoad = true;
    c.buttons = ReportViewConfig::secondGenerationButtons(true);
    c.formatString = QStringLiteral("> Voucher No |< Date |< Location From |< Vehicle No |< Challan No |< Material "
                                    "Type |< Time |> Material Feet |< Unloaded Location |< loadedby |< Remarks");
    c.fitWidths = true;
    c.totalRows = true;
    c.sumColumns = { { 7, QStringLiteral("#0.00") } };
    c.rangeTotals = { { 7, QStringLiteral("txtMaterialFeet"), QStringLiteral("Material Feet") } };
    // A voucher's loads are one block: painted together, the arrows step from voucher to voucher.
    c.blockKeyColumn = 0;
    c.drillDown.fixed = DrillTarget::entryForm(QStringLiteral("frmMitti_Master"), 0);
    return c;
}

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
    c.filter = PeriodNameFilter::factory(vehicles);
    c.filterShownAtLoad = true;
    c.buttons = ReportViewConfig::secondGenerationButtons(true);
    c.formatString = QStringLiteral("< Date |> Old Reading |> New Reading |> Total Hr |< Remarks");
    c.widthFactors = { 0.0940438871473354, 0.148221343873518, 0.156399073190677, 0.112443778110945,
        0.104266048793785 };
    c.totalRows = true;
    c.sumColumns = { { 3, QStringLiteral("#0.00") } };
    c.rangeTotals = { { 3, QStringLiteral("txtTotalHr"), QStringLiteral("Total Hr") } };
    return c;
}
