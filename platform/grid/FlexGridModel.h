#pragma once
// The cell store of FlexGrid: every text, fixed cells included, in one flat array indexed
// r * columnCount() + c. Shape changes keep the texts of the cells that remain.

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

class FlexGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit FlexGridModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    int rows() const { return m_rows; }
    int cols() const { return m_cols; }
    int cellCount() const { return m_rows * m_cols; }
    void resize(int rows, int cols);

    const QString &text(int index) const { return m_cells[index]; }
    const QString &text(int r, int c) const { return m_cells[r * m_cols + c]; }
    void setText(int index, const QString &text);
    // Consecutive cells from `first`; one change notice for the lot.
    void setTextRange(int first, const QStringList &texts);
    void setTextRange(int first, QStringList&& texts);
    void clearTexts();

    void insertRowAt(int r, const QStringList &cells);
    void removeRowAt(int r);
    void moveRow(int from, int to);
    void moveColumn(int from, int to);
    // New row i is old row order[i - first], for rows first .. first + order.size() - 1.
    void permuteRows(int first, const QVector<int> &order);

private:
    int m_rows = 0;
    int m_cols = 0;
    QVector<QString> m_cells;
};
