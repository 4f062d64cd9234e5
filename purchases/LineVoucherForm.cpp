/*
 * Common ground for voucher forms with a grid of lines: two free functions prepare settings, and
 * the class ties the grid to the entry fields. addLines must run before the other line methods,
 * since it sets the lines, fGrid_DSFOE and GI they work on.
 */
#include "purchases/LineVoucherForm.h"

#include "controls/nedo/Nedo.h"
#include "controls/pikro/Pikro.h"
#include "core/DetailGrid.h"
#include "core/clsGridInputs.h"
#include "core/mdlVariables.h"
#include "platform/grid/FlexGrid.h"
#include "platform/ui/MsgBox.h"

#include <QLabel>

MasterEntryConfig lineVoucherConfig(const QString& form, const QString& caption, const QString& table,
    const QString& key, const QString& keyCaption, const QString& listTitle, const QString& listFields)
{
    MasterEntryConfig c = MasterEntryConfig::forTable(form, caption, table, key, keyCaption);
    c.listTitle = listTitle;
    // The pieces join into SQL as they are: fields "a, b", table "T" and key "a" give SELECT '' AS
    // strSrNo, a, b FROM T ORDER BY a.
    c.listQuery = QStringLiteral("SELECT '' AS strSrNo, ") + listFields + QStringLiteral(" FROM ") + table
        + QStringLiteral(" ORDER BY ") + key;
    c.saveLock = true;
    c.requeryBeforeDuplicateCheck = true;
    return c;
}

DetailGridSetup lineGridSetup(DetailGridSetup setup)
{
    setup.name = QStringLiteral("fGrid_DSFOE");
    setup.emptyKeyEnter = DetailGridSetup::EnterLeavesBelowFirstLine;
    return setup;
}

void LineVoucherForm::addLines(const DetailGridSetup& setup, QSize minimum, int row, const QString& caption)
{
    lines = addDetailGrid(setup);
    fGrid_DSFOE = lines->grid();
    fGrid_DSFOE->setMinimumSize(minimum);
    GI = lines->inputs();
    addFieldRow(row, caption, fGrid_DSFOE)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void LineVoucherForm::setWorkingDayBox(Nedo* box) { m_workingDayBox = box; }

void LineVoucherForm::ClearEntryFields()
{
    // The base clears first; the other way round it could wipe the date just set.
    VoucherEntryForm::ClearEntryFields();
    if (m_workingDayBox)
        m_workingDayBox->setText(datWorkingDate.toString(QStringLiteral("dd-MM-yyyy")));
}

bool LineVoucherForm::firstLineTyped(const QString& message)
{
    const int first = fGrid_DSFOE->fixedRows();
    // Only the first line counts: a blank one is refused even if the second is filled.
    if (fGrid_DSFOE->rows() > first && !lines->lineEmpty(first))
        return true;
    lines->ensureLine();
    ui::MsgBox::show(message, vbOKOnly, QStringLiteral("Error!"));
    fGrid_DSFOE->setFocus(Qt::OtherFocusReason);
    return false;
}

void LineVoucherForm::unitFromItem(int KeyAscii, Pikro* items, const QString& unitField)
{
    // A list left empty stands for no item: its current row is only the first.
    if (KeyAscii != 13 || !items->isVisible() || items->text().isEmpty())
        return;
    const int r = fGrid_DSFOE->row();
    // A row with no empty cell keeps its unit.
    if (!GI->RowHasEmptyCells(r))
        return;
    fGrid_DSFOE->setTextMatrix(r, lines->col(unitField), items->textMatrix(items->row(), 2));
}

void LineVoucherForm::remarksOrNA(int row, const QString& field)
{
    // Blanks alone count as empty; other text stays untrimmed.
    if (lines->cellText(row, field).trimmed().isEmpty())
        fGrid_DSFOE->setTextMatrix(row, lines->col(field), QStringLiteral("NA"));
}
