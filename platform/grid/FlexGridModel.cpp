/*
 * Serves cell texts to Qt views and keeps m_rows, m_cols and the flat m_cells in step, so that
 * m_cells holds m_rows * m_cols strings between calls. Every change of shape or order runs inside
 * a begin/end pair, while text writes end in dataChanged. Resizing, clearing, moving and permuting
 * reset the model, which drops the views' selection and persistent indexes; inserting or removing
 * a row keeps them. The row and column arguments of the insert, remove, move and permute methods
 * must already be in range.
 */
#include "platform/grid/FlexGridModel.h"

#include <algorithm>

FlexGridModel::FlexGridModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

int FlexGridModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and table cells have no children.
    return parent.isValid() ? 0 : m_rows;
}

int FlexGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_cols;
}

QVariant FlexGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows || index.column() >= m_cols)
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return text(index.row(), index.column());
    return {};
}

bool FlexGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= m_rows || index.column() >= m_cols)
        return false;
    setText(index.row() * m_cols + index.column(), value.toString());
    return true;
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void FlexGridModel::resize(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (rows == m_rows && cols == m_cols)
        return;
    beginResetModel();
    // With the same column count each cell keeps its flat index, so rows are only added or cut at
    // the end. Otherwise the texts are laid out anew: going from 3 columns to 2, cell (1, 0) moves
    // from index 3 to 2.
    if (cols == m_cols) {
        m_cells.resize(qsizetype(rows) * cols);
    } else {
        QVector<QString> cells(qsizetype(rows) * cols);
        const int keepRows = std::min(rows, m_rows);
        const int keepCols = std::min(cols, m_cols);
        for (int r = 0; r < keepRows; ++r)
            for (int c = 0; c < keepCols; ++c)
                cells[r * cols + c] = std::move(m_cells[r * m_cols + c]);
        m_cells = std::move(cells);
    }
    m_rows = rows;
    m_cols = cols;
    endResetModel();
}

void FlexGridModel::setText(int index, const QString &text)
{
    m_cells[index] = text;
    const QModelIndex i = createIndex(index / m_cols, index % m_cols);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

void FlexGridModel::setTextRange(int first, const QStringList &texts)
{
    // Texts beyond the last cell are dropped: in a 3 by 3 grid, 7 texts from index 4 write 5. An
    // empty grid gives n <= 0 and returns before the divisions by m_cols.
    const int n = std::min<int>(texts.size(), cellCount() - first);
    if (first < 0 || n <= 0)
        return;
    std::copy(texts.cbegin(), texts.cbegin() + n, m_cells.begin() + first);
    const int last = first + n - 1;
    // A range may wrap across rows, so the notice covers whole rows: indexes 4 to 6 in 3 columns
    // report rows 1 and 2 in full.
    emit dataChanged(createIndex(first / m_cols, 0), createIndex(last / m_cols, m_cols - 1), { Qt::DisplayRole });
}

void FlexGridModel::setTextRange(int first, QStringList&& texts)
{
    const int n = std::min<int>(texts.size(), cellCount() - first);
    if (first < 0 || n <= 0)
        return;
    std::move(texts.begin(), texts.begin() + n, m_cells.begin() + first);
    const int last = first + n - 1;
    emit dataChanged(createIndex(first / m_cols, 0), createIndex(last / m_cols, m_cols - 1), {Qt::DisplayRole});
}

void FlexGridModel::clearTexts()
{
    beginResetModel();
    for (QString &s : m_cells)
        s.clear();
    endResetModel();
}

void FlexGridModel::insertRowAt(int r, const QStringList &cells)
{
    beginInsertRows({}, r, r);
    // A short list leaves the remaining cells empty, and surplus texts are ignored.
    QVector<QString> row(m_cols);
    for (int c = 0; c < m_cols && c < cells.size(); ++c)
        row[c] = cells[c];
    m_cells.insert(qsizetype(r) * m_cols, m_cols, QString());
    std::move(row.begin(), row.end(), m_cells.begin() + qsizetype(r) * m_cols);
    ++m_rows;
    endInsertRows();
}

void FlexGridModel::removeRowAt(int r)
{
    beginRemoveRows({}, r, r);
    m_cells.remove(qsizetype(r) * m_cols, m_cols);
    --m_rows;
    endRemoveRows();
}

void FlexGridModel::moveRow(int from, int to)
{
    if (from == to)
        return;
    beginResetModel();
    auto b = m_cells.begin();
    // Rotating shifts the rows between by one: moving row 0 to 2 turns A B C D into B C A D.
    if (from < to)
        std::rotate(b + from * m_cols, b + (from + 1) * m_cols, b + (to + 1) * m_cols);
    else
        std::rotate(b + to * m_cols, b + from * m_cols, b + (from + 1) * m_cols);
    endResetModel();
}

void FlexGridModel::moveColumn(int from, int to)
{
    if (from == to)
        return;
    beginResetModel();
    for (int r = 0; r < m_rows; ++r) {
        auto b = m_cells.begin() + qsizetype(r) * m_cols;
        if (from < to)
            std::rotate(b + from, b + from + 1, b + to + 1);
        else
            std::rotate(b + to, b + from, b + from + 1);
    }
    endResetModel();
}

void FlexGridModel::permuteRows(int first, const QVector<int> &order)
{
    beginResetModel();
    // Rows are gathered in a separate block first, as writing in place would overwrite rows still
    // to be read. The order must name each row of the range once, because its texts are moved out:
    // first 2 with order 4, 2, 3 puts old row 4 at row 2.
    QVector<QString> block(qsizetype(order.size()) * m_cols);
    for (int i = 0; i < order.size(); ++i)
        for (int c = 0; c < m_cols; ++c)
            block[qsizetype(i) * m_cols + c] = std::move(m_cells[qsizetype(order[i]) * m_cols + c]);
    std::move(block.begin(), block.end(), m_cells.begin() + qsizetype(first) * m_cols);
    endResetModel();
}
