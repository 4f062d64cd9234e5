#include "accounts/frmViewLedgerList.h"

#include "core/ReportFilter.h"

ReportViewConfig frmViewLedgerList::config()
{
    ReportViewConfig c
        = ReportViewConfig::firstGeneration(QStringLiteral("frmViewLedgerList"), QStringLiteral("Ledger List"));
    c.query = QStringLiteral("GroupWiseLedgerList");
    c.filter = NameFilter::factory({ QStringLiteral("strGroupName"), QStringLiteral("Group Name"),
        QStringLiteral("Enter Group Name"),
        QStringLiteral("SELECT DISTINCT strSecondaryGroupName FROM Ac_SecondaryGroups ORDER BY strSecondaryGroupName"),
        QStringLiteral(" For ") });
    c.columnChooser = ReportViewConfig::ColumnChooser::VariantB;
    QList<ReportButton> buttons = ReportViewConfig::standardButtons(true);
    buttons.insert(buttons.size() - 3,
        ReportButton { QStringLiteral("cmdShowSelected"), QStringLiteral("&Highlighted"), 1185,
            QStringLiteral("Shows highlighted rows only") });
    c.buttons = buttons;
    c.formatString = QStringLiteral("< Ledger Name |< Nick Name |< Opening Balance |< Misc Info |< Contact Person |< "
                                    "Address |< City |< Village |< Phone |< V R N No |< T I N Sale Tax No |< State |< "
                                    "P I N Code |< P A N No");
    // The list is wider than the grid and scrolls sideways; the last column keeps the grid's own width.
    c.widthFactors = { 0.136922503725782, 0.124347988077496, 0.187220566318927, 0.107581967213115, 0.16067436661699,
        0.16067436661699, 0.107581967213115, 0.0922131147540984, 0.110376304023845, 0.164865871833085,
        0.164865871833085, 0.11177347242921, 0.11177347242921, -1 };
    c.totalRows = false;
    c.print = { 11000, 16000, true };
    c.print.addressNamesDistrict = true;
    c.print.secondGenerationText = true;
    c.print.choiceSignDigitsPoint = true;
    return c;
}
