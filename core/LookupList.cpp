#include "core/LookupList.h"

#include "controls/pikro/Pikro.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/ui/Twips.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int defaultListHeight = 2000;
constexpr int defaultFontSize = 12;

bool rowCarries(Pikro* list, int row, int col, const QString& text)
{
    return row >= list->fixedRows() && row < list->rows() && col < list->cols()
        && list->textMatrix(row, col).compare(text, Qt::CaseInsensitive) == 0;
}

void clearMissingText(Pikro* list, const LookupListOptions& options)
{
    list->setText(QString());
    if (options.focusWhenCleared && list->isEnabled() && list->isVisible())
        list->setFocus(Qt::OtherFocusReason);
}

}

int lookupListHeight() { return intPikroListHeight > 0 ? intPikroListHeight : defaultListHeight; }

int lookupListFontSize() { return intPikroFontSize > 0 ? intPikroFontSize : defaultFontSize; }

void DressLookupList(Pikro* list, int dataCol, int listWidth, int columnRoom)
{
    if (list->rows() < 1)
        list->setRows(1);
    // Typing searches column 0 (a nick name) alone; completing an entry takes the data column.
    if (dataCol > 0 && dataCol < list->cols())
        list->setDataCol(dataCol);
    const int width = listWidth > 0 ? listWidth : int(ui::twips::fromPixels(list->width()));
    list->setListWidth(std::max(1, width));
    list->setColAlignment(0, 1);
    // The list may be wider than asked (its own least width): column 0 fills what it is.
    list->setColWidth(0, std::max(0, list->listWidth() - columnRoom));
    for (int c = 1; c < list->cols(); ++c)
        list->setColWidth(c, 0);
    list->setListHeight(lookupListHeight());
    // A list of one entry keeps its one row.
    list->setFontSize(lookupListFontSize());
}

void FillLookupList(Pikro* list, const QString& source, const LookupListOptions& options)
{
    const QString kept = list->text();
    // A value shown from a record stays shown whether or not the list still holds it.
    const bool stored = list->showsStoredText();
    auto rst = objADO->MakeRecordSet(source, clsADO::CursorType::ForwardOnly);
    objADO->PopulateGrid(rst.get(), *list, false, true);
    DressLookupList(list, options.dataCol, options.listWidth, options.columnRoom);

    const bool limited = list->limitToList() && options.clearMissing;
    if (options.dataCol > 0) {
        // A chosen entry shows its data column, not the searched column 0: the choice stands
        // while some row still carries that value.
        if (kept.isEmpty())
            return;
        for (int r = list->fixedRows(); r < list->rows(); ++r) {
            if (rowCarries(list, r, options.dataCol, kept)) {
                list->setRow(r);
                return;
            }
        }
        if (limited && (!stored || options.clearStored))
            clearMissingText(list, options);
        return;
    }
    if (stored) {
        // Where the window says so, a stored name gone from the list goes from the box too.
        bool listed = false;
        for (int r = list->fixedRows(); r < list->rows() && !listed; ++r)
            listed = rowCarries(list, r, 0, kept);
        if (limited && options.clearStored && !listed && !kept.isEmpty()) {
            clearMissingText(list, options);
            return;
        }
        list->showStoredText(kept);
        return;
    }
    // Searching the kept text again puts the list's row on it, without dropping the list down.
    const bool showList = list->showList();
    list->setShowList(false);
    list->setShowTip(false);
    list->setText(QString());
    list->setText(kept);
    list->setShowTip(true);
    list->setShowList(showList);
    if (limited && !kept.isEmpty() && !rowCarries(list, list->row(), 0, kept))
        clearMissingText(list, options);
}

void FollowBoxWidth(Pikro* list)
{
    auto dropping = std::make_shared<bool>(false);
    QObject::connect(list, &Pikro::listOpen, list, [dropping](int) { *dropping = true; });
    QObject::connect(list, &Pikro::listClose, list, [dropping](int) { *dropping = false; });
    QObject::connect(list, &Pikro::resized, list, [list, dropping](int, int width) {
        if (*dropping || width == list->listWidth())
            return;
        const int room = list->listWidth() - list->colWidth(0);
        list->setListWidth(std::max(1, width));
        list->setColWidth(0, std::max(0, list->listWidth() - room));
    });
}
