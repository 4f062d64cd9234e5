/*
 * Refills a drop-down list from a query, sizes it, and then tests whether the text it held still
 * matches an entry.
 */
#include "masters/mdlMasterLists.h"

#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/ui/Twips.h"

#include <algorithm>

void FillMasterList(Pikro* list, const QString& query)
{
    auto rst = objADO->MakeRecordSet(query, 0, 3, 0, 2);
    objADO->PopulateGrid(rst.get(), *list, false, true);
    if (list->rows() < 1)
        list->setRows(1);
    list->setListHeight(intPikroListHeight > 0 ? intPikroListHeight : 2000);
    QFont font = list->font();
    font.setPointSize(intPikroFontSize > 0 ? intPikroFontSize : 12);
    list->setFont(font);
    const int width = int(ui::twips::fromPixels(list->width()));
    list->setListWidth(width);
    list->setColAlignment(0, 1);
    // Never negative: a width of 200 gives 0, one of 3000 gives 2700.
    list->setColWidth(0, std::max(0, width - 300));
    if (!list->limitToList())
        return;
    const QString kept = list->text();
    list->setShowTip(false);
    // Emptied and set again after the refill, so that row() below is read against the new rows,
    // with the tip off meanwhile.
    list->setText(QString());
    list->setText(kept);
    list->setShowTip(true);
    if (kept.isEmpty())
        return;
    const int row = list->row();
    // The row must lie within the data rows and its column 0 must equal the text, ignoring case.
    const bool inList = row >= list->fixedRows() && row < list->rows()
        && list->textMatrix(row, 0).compare(list->text(), Qt::CaseInsensitive) == 0 && !list->text().isEmpty();
    if (!inList) {
        list->setText(QString());
        if (list->isEnabled() && list->isVisible())
            list->setFocus(Qt::OtherFocusReason);
    }
}
