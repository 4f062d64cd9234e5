// The kiln's loading, chakkar and unloading views on the season company (figures from the table
// in SeasonFixture.h).

#include "../ReportsFixture.h"
#include "../ViewRows.h"

#include "core/WindowTable.h"
#include "production/ProductionWindows.h"

using viewrows::Rows;

TEJORA_VIEW_ROWS(kilnRows)
{
    // The kiln views open by name; the voucher forms they lead to stand in as stubs that record
    // the voucher asked for.
    WindowRow::registerForms(productionWindows());
    for (const char* name : { "frmBharai", "frmNikasi" }) {
        const QString n = QLatin1String(name);
        ui::FormRegistry::registerForm(n, [n]() -> QWidget* {
            if (QWidget* w = ui::FormRegistry::find(n))
                return w;
            auto* w = new VoucherFormStub(n);
            ui::FormRegistry::add(w, n);
            return w;
        });
    }

    // Loadings: 26-04 Shed One 2500 bricks into chakkar 1 (voucher 1), 12-05 Shed Two 1500 into 2.
    viewrows::row("loading register, season", "frmViewBharaiRegister", "season", { "01-04-2024", "31-05-2024" },
        "Bharai Register From 01-04-2024 To 31-05-2024",
        { " Date ", " Voucher No ", " Lifted From ", " Total Briks ", " Total Tiles ", " Total Large Pawe ",
            " Total Small Pawe ", " Chakkar No ", " Remarks" },
        Rows { { "26/04/2024", "1", "Shed One", "2500", "0", "0", "0", "1", "" },
            { "12/05/2024", "2", "Shed Two", "1500", "0", "0", "0", "2", "" } },
        { "Total", "", "", "4000", "0", "0", "0", "", "" }, { 1 }, {}, { "2", "frmBharai", "2" });

    viewrows::row("chakkar-wise loading register, season", "frmViewChakkarWiseBharai", "season",
        { "01-04-2024", "31-05-2024", "1" }, "Chakkar Wise Bharai of Chakar No.: 1 From 01-04-2024 To 31-05-2024",
        { " Date ", " Voucher No ", " Lifted From ", " Total Briks Filled ", " Total Tiles Filled ",
            " Total Large Pawe ", " Total Small Pawe" },
        Rows { { "26/04/2024", "1", "Shed One", "2500", "0", "0", "0" } }, { "Total", "", "", "2500", "0", "0", "0" },
        { 1 }, {}, { "1", "frmBharai", "1" });
}
