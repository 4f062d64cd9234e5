#include "core/GridFill.h"

#include "platform/db/Recordset.h"
#include "platform/grid/GridLike.h"
#include "platform/runtime/VbError.h"
#include "platform/ui/MsgBox.h"

#include <QDate>
#include <QHash>
#include <QVector>
#include <bit>
#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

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

// The text of one field of the current row, as the field itself would give it. Texts are
// shared, not copied; numbers and dates are converted once per distinct value of a column
// (a register repeats its dates, rates and amounts), as long as the column's distinct values
// stay few enough to remember.
class ColumnText {
public:
    QString read(db::Recordset& rst, int ordinal)
    {
        const QVariant v = rst.value(ordinal);
        if (v.isNull())
            return {};
        const int type = v.typeId();
        if (type == QMetaType::QString)
            return v.toString();
        quint64 key = 0;
        switch (type) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            key = quint64(v.toLongLong());
            break;
        case QMetaType::Double:
            key = std::bit_cast<quint64>(v.toDouble()); // the sign of a zero counts, as in the text
            break;
        case QMetaType::QDate:
            key = quint64(v.toDate().toJulianDay());
            break;
        default:
            return rst.fieldText(ordinal);
        }
        // One kind of value per column is remembered; a column of mixed kinds converts the rest.
        if (m_type == QMetaType::UnknownType)
            m_type = type;
        if (type != m_type)
            return convert(v, rst, ordinal);
        if (m_hasLast && key == m_lastKey)
            return m_lastText;
        m_lastKey = key;
        m_hasLast = true;
        if (!m_full) {
            const auto found = m_texts.constFind(key);
            if (found != m_texts.constEnd())
                return m_lastText = *found;
        }
        m_lastText = convert(v, rst, ordinal);
        if (!m_full) {
            m_texts.insert(key, m_lastText);
            m_full = m_texts.size() >= MaxRemembered;
        }
        return m_lastText;
    }

private:
    static constexpr qsizetype MaxRemembered = 8192;

    static QString convert(const QVariant& v, db::Recordset& rst, int ordinal)
    {
        if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int)
            return QString::number(v.toLongLong());
        if (v.typeId() == QMetaType::Double) {
            const double d = v.toDouble();
            if (std::isfinite(d))
                return numberText(d);
        }
        return rst.fieldText(ordinal);
    }

    // A finite number as the runtime's CStr writes it (15 significant digits, no trailing
    // zeros, E notation beyond 1E+15 and below 1E-4), built in one go: a grid of amounts
    // converts hundreds of thousands of them.
    static QString numberText(double x)
    {
        if (x == 0)
            return QStringLiteral("0");
        if (std::fabs(x) < 1e15 && x == std::trunc(x))
            return QString::number(static_cast<qint64>(x));
        char sci[32];
        const char* end = std::to_chars(sci, sci + sizeof sci, std::fabs(x), std::chars_format::scientific, 14).ptr;
        // "d.dddddddddddddde±XX": the digits, then the exponent.
        char digits[16];
        int count = 0;
        digits[count++] = sci[0];
        for (int i = 2; i < 16; ++i)
            digits[count++] = sci[i];
        while (count > 1 && digits[count - 1] == '0')
            --count;
        int e10 = 0;
        std::from_chars(sci + 17 + (sci[17] == '+' ? 1 : 0), end, e10);
        const int exponent = e10 + 1; // digits before the point
        char16_t out[48];
        int n = 0;
        if (x < 0)
            out[n++] = u'-';
        if (e10 >= 15 || e10 < -4) {
            out[n++] = char16_t(digits[0]);
            if (count > 1) {
                out[n++] = u'.';
                for (int i = 1; i < count; ++i)
                    out[n++] = char16_t(digits[i]);
            }
            out[n++] = u'E';
            out[n++] = e10 < 0 ? u'-' : u'+';
            const int a = std::abs(e10);
            if (a >= 100)
                out[n++] = char16_t(u'0' + a / 100);
            out[n++] = char16_t(u'0' + a / 10 % 10);
            out[n++] = char16_t(u'0' + a % 10);
        } else if (exponent <= 0) {
            out[n++] = u'0';
            out[n++] = u'.';
            for (int i = 0; i < -exponent; ++i)
                out[n++] = u'0';
            for (int i = 0; i < count; ++i)
                out[n++] = char16_t(digits[i]);
        } else if (exponent >= count) {
            for (int i = 0; i < count; ++i)
                out[n++] = char16_t(digits[i]);
            for (int i = count; i < exponent; ++i)
                out[n++] = u'0';
        } else {
            for (int i = 0; i < count; ++i) {
                if (i == exponent)
                    out[n++] = u'.';
                out[n++] = char16_t(digits[i]);
            }
        }
        return QString(reinterpret_cast<const QChar*>(out), n);
    }

    int m_type = QMetaType::UnknownType;
    bool m_full = false;
    bool m_hasLast = false;
    quint64 m_lastKey = 0;
    QString m_lastText;
    QHash<quint64, QString> m_texts;
};

// Writes the rows of rst into the grid from row `firstRow`, column `firstCol`, taking the
// fields `ordinals` in order; one bulk write instead of a call per cell.
void fillRows(db::Recordset &rst, GridLike &grid, int firstRow, int firstCol, const QVector<int> &ordinals,
    const std::function<void(db::Recordset &)> &onFirstRow = {})
{
    const int cols = grid.cols();
    const int count = rst.recordCount();
    QStringList texts;
    texts.resize(qsizetype(count) * cols);
    std::vector<ColumnText> columns(ordinals.size());

    qsizetype base = 0;
    bool first = true;
    while (!rst.eof()) {
        if (first && onFirstRow) {
            onFirstRow(rst);
            first = false;
        }
        // A Null value reads as "", which leaves its cell empty.
        for (int k = 0; k < ordinals.size(); ++k)
            texts[base + firstCol + k] = columns[size_t(k)].read(rst, ordinals[k]);
        base += cols;
        rst.moveNext();
        if (base >= texts.size() && !rst.eof())
            texts.resize(base + cols);
    }
    texts.resize(std::min<qsizetype>(base, qsizetype(grid.rows() - firstRow) * cols));
    grid.setTextArrayRange(firstRow * cols, std::move(texts));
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
