#include "core/GridFill.h"

#include "platform/db/Recordset.h"
#include "platform/grid/GridLike.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/MsgBox.h"

#include <QVector>
#include <functional>

namespace {

// Ordinals of UseFields, checked against the recordset before any cell is written.
QVector<int> parseFieldList(const QString &useFields, int fieldCount)
{
    QVector<int> ordinals;
    const QStringList parts = useFields.split(QLatin1Char(','));
    ordinals.reserve(parts.size());
    for (const QString &part : parts) {
        bool ok = false;
        const int ordinal = part.trimmed().toInt(&ok);
        if (!ok)
            throw vb::Error(13, QStringLiteral("PopulateGrid_1"));
        if (ordinal < 0 || ordinal >= fieldCount)
            throw vb::Error(3265, QStringLiteral("PopulateGrid_1"),
                QStringLiteral("Item cannot be found in the collection corresponding to the requested name or ordinal."));
        ordinals.append(ordinal);
    }
    return ordinals;
}

// Writes the rows of rst into the grid from row `firstRow`, column `firstCol`, taking the
// fields `ordinals` in order; one bulk write instead of a call per cell.
void fillRows(db::Recordset &rst, GridLike &grid, int firstRow, int firstCol, const QVector<int> &ordinals,
    const std::function<void(db::Recordset &)> &onFirstRow = {})
{
    const int cols = grid.cols();
    const int count = rst.recordCount();
    QStringList texts;
    texts.resize(qsizetype(count) * cols);
    qsizetype base = 0;
    bool first = true;
    while (!rst.eof()) {
        if (first && onFirstRow) {
            onFirstRow(rst);
            first = false;
        }
        // A Null value reads as "", which leaves its cell empty.
        for (int k = 0; k < ordinals.size(); ++k)
            texts[base + firstCol + k] = rst.field(ordinals[k]).text();
        base += cols;
        rst.moveNext();
        if (base >= texts.size() && !rst.eof())
            texts.resize(base + cols);
    }
    texts.resize(std::min<qsizetype>(base, qsizetype(grid.rows() - firstRow) * cols));
    grid.setTextArrayRange(firstRow * cols, texts);
}

QVector<int> allFields(int fieldCount)
{
    QVector<int> ordinals(fieldCount);
    for (int i = 0; i < fieldCount; ++i)
        ordinals[i] = i;
    return ordinals;
}

}

bool PopulateGrid(db::Recordset &rst, GridLike &GridName, bool MakeFormatString, bool blnSkipFixedCols)
{
    GridName.clear();
    if (rst.state() != 1)
        return true;

    QString header;
    bool headerBuilt = false;
    const int fixedRows = GridName.fixedRows();
    const int count = rst.recordCount();
    if (count > 0) {
        rst.moveFirst();
        GridName.setRedraw(false);
        const int cols = rst.fieldCount() + (blnSkipFixedCols ? GridName.fixedCols() : 0);
        GridName.setCols(cols);
        const qint64 cells = qint64(cols) * (fixedRows + qint64(count)) + (cols - 1);
        if (cells > GridFillCellLimit) {
            ui::MsgBox::show(QStringLiteral("Sufficient memory not available to display data."), vbInformation,
                QStringLiteral("Information!"));
            GridName.setRedraw(true);
            return false;
        }
        GridName.setRows(fixedRows + count);
        const int firstCol = blnSkipFixedCols ? GridName.fixedCols() : 0;
        fillRows(rst, GridName, fixedRows, firstCol, allFields(rst.fieldCount()), [&](db::Recordset &r) {
            if (!MakeFormatString)
                return;
            QStringList names;
            for (int i = 0; i < r.fieldCount(); ++i)
                names << r.field(i).name();
            header = names.join(QStringLiteral(" | "));
            headerBuilt = true;
        });
        GridName.setRedraw(true);
    } else {
        GridName.setRows(fixedRows + count);
        GridName.setCols(rst.fieldCount());
    }
    if (headerBuilt && fixedRows > 0)
        GridName.setFormatString(header);
    return true;
}

bool PopulateGrid(db::Recordset *rst, GridLike &GridName, bool MakeFormatString, bool blnSkipFixedCols)
{
    if (!rst) {
        GridName.clear();
        return true;
    }
    return PopulateGrid(*rst, GridName, MakeFormatString, blnSkipFixedCols);
}

void PopulateGrid_1(db::Recordset &rst, GridLike &GridName, const QString &UseFields)
{
    GridName.clear();
    if (rst.state() != 1)
        return;
    const int fixedRows = GridName.fixedRows();
    const int count = rst.recordCount();
    const bool listed = !UseFields.isEmpty();
    const int n = listed ? UseFields.count(QLatin1Char(',')) + 1 : rst.fieldCount();
    if (count < 1) {
        GridName.setRows(fixedRows + count);
        GridName.setCols(GridName.fixedCols() + n);
        return;
    }
    const QVector<int> ordinals = listed ? parseFieldList(UseFields, rst.fieldCount()) : allFields(rst.fieldCount());
    rst.moveFirst();
    GridName.setRedraw(false);
    GridName.setRows(fixedRows + 1);
    GridName.setRows(fixedRows + count);
    GridName.setCols(GridName.fixedCols() + n);
    fillRows(rst, GridName, fixedRows, 0, ordinals);
    GridName.setRedraw(true);
}

void PopulateGrid_1(db::Recordset *rst, GridLike &GridName, const QString &UseFields)
{
    if (!rst) {
        GridName.clear();
        return;
    }
    PopulateGrid_1(*rst, GridName, UseFields);
}
