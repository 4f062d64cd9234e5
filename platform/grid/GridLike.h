#pragma once
// The members a recordset fill needs from a grid. FlexGrid implements it; a control that
// embeds a FlexGrid (the drop-down list) implements it by forwarding, so one fill routine
// serves both.

#include <QString>
#include <QStringList>

class GridLike
{
public:
    virtual ~GridLike() = default;

    virtual void clear() = 0;
    virtual bool redraw() const = 0;
    virtual void setRedraw(bool on) = 0;
    virtual int rows() const = 0;
    virtual void setRows(int n) = 0;
    virtual int cols() const = 0;
    virtual void setCols(int n) = 0;
    virtual int fixedRows() const = 0;
    virtual void setFixedRows(int n) = 0;
    virtual int fixedCols() const = 0;
    virtual void setFixedCols(int n) = 0;
    virtual QString textArray(int index) const = 0;
    virtual void setTextArray(int index, const QString &text) = 0;
    // Writes texts to consecutive cells from `first` (index r * cols() + c) without per-cell signals.
    virtual void setTextArrayRange(int first, const QStringList &texts) = 0;
    // The same, taking the texts over instead of copying them.
    virtual void setTextArrayRange(int first, QStringList&& texts)
    {
        setTextArrayRange(first, static_cast<const QStringList&>(texts));
    }
    virtual QString formatString() const = 0;
    virtual void setFormatString(const QString &format) = 0;
};
