// The moulding registers on the season company (figures from the table in SeasonFixture.h).

#include "../ViewRows.h"

using viewrows::Rows;

TEJORA_VIEW_ROWS(mouldingRows)
{
    viewrows::row("date-wise moulding register, season", "frmViewDtWiseRepOfPathai", "season",
        { "01-04-2024", "30-04-2024" }, "Date Wise Reporting of Pathai From 01-04-2024 To 30-04-2024",
        { "Date ", " ID ", " Location Name ", " Briks ", " Tiles ", " Total" },
        Rows { { "02/04/2024", "1", "Field North", "1800", "200", "2000" },
            { "20/04/2024", "2", "Field South", "1200", "300", "1500" } },
        { "Total", "", "", "3000", "500", "3500" }, { 1 }, {}, { "2", "frmRecordPathai", "2" });
}
