#pragma once
// A control placed in a report section: position and size in twips relative to the section,
// visibility, and the text attributes the text-bearing kinds use.

#include <QFont>
#include <QString>
#include <memory>

class ReportControl
{
public:
    enum class Kind { Label, TextBox, Function, Line, Shape, Image };
    // Alignment of text in its box (the data report's justification numbers).
    enum Alignment { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };

    ReportControl(Kind kind, const QString &name);
    virtual ~ReportControl();
    virtual std::unique_ptr<ReportControl> clone() const = 0;

    Kind kind() const { return m_kind; }
    QString name() const { return m_name; }

    int left() const { return m_left; }
    void setLeft(int twips) { m_left = twips; }
    int top() const { return m_top; }
    void setTop(int twips) { m_top = twips; }
    int width() const { return m_width; }
    void setWidth(int twips) { m_width = twips; }
    int height() const { return m_height; }
    void setHeight(int twips) { m_height = twips; }
    void setGeometry(int left, int top, int width, int height);
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }

    int alignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }
    // Face and point size as designed; faces map to the installed metric-compatible fonts.
    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    quint32 foreColor() const { return m_foreColor; }
    void setForeColor(quint32 colour) { m_foreColor = colour; }
    // 0 transparent, 1 opaque (filled with backColor()).
    int backStyle() const { return m_backStyle; }
    void setBackStyle(int style) { m_backStyle = style; }
    quint32 backColor() const { return m_backColor; }
    void setBackColor(quint32 colour) { m_backColor = colour; }
    // Text that does not fit the width wraps and makes its section taller.
    bool canGrow() const { return m_canGrow; }
    void setCanGrow(bool on) { m_canGrow = on; }

private:
    Kind m_kind;
    QString m_name;
    int m_left = 0;
    int m_top = 0;
    int m_width = 1000;
    int m_height = 255;
    bool m_visible = true;
    int m_alignment = AlignLeft;
    QFont m_font;
    quint32 m_foreColor = 0;
    int m_backStyle = 0;
    quint32 m_backColor = 0xFFFFFF;
    bool m_canGrow = false;
};
