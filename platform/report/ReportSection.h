#pragma once
// A band of a report: report header/footer, page header/footer, group header/footer or the
// detail, holding its controls in twips relative to the band's top left corner.

#include "platform/report/ReportControl.h"

#include <QString>
#include <memory>
#include <vector>

class ReportFunction;
class ReportImage;
class ReportLabel;
class ReportLine;
class ReportShape;
class ReportTextBox;

class ReportSection
{
public:
    ReportSection(const QString &key, const QString &name);
    ReportSection(const ReportSection &other);
    ReportSection &operator=(const ReportSection &other);

    // The standard key ("RH", "PH", "GH", "Det", "GF", "PF", "RF").
    QString key() const { return m_key; }
    // The name a layout gives the section ("Section1" …); found by Report::section() too.
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    int height() const { return m_height; }
    void setHeight(int twips) { m_height = twips; }
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // A group header printed again at the top of a page on which its group goes on.
    bool repeatOnNewPage() const { return m_repeat; }
    void setRepeatOnNewPage(bool repeat) { m_repeat = repeat; }

    ReportLabel *addLabel(const QString &name, int left, int top, int width, int height,
                          const QString &caption = QString());
    ReportTextBox *addTextBox(const QString &name, int left, int top, int width, int height,
                              const QString &dataField = QString(), const QString &dataFormat = QString());
    ReportFunction *addFunction(const QString &name, int left, int top, int width, int height,
                                const QString &dataField, const QString &dataFormat = QString());
    ReportLine *addLine(const QString &name, int left, int top, int width, int height);
    ReportShape *addShape(const QString &name, int left, int top, int width, int height, int shape = 0);
    ReportImage *addImage(const QString &name, int left, int top, int width, int height);

    const std::vector<std::unique_ptr<ReportControl>> &controls() const { return m_controls; }
    ReportControl *control(const QString &name) const;

private:
    template <class T> T *add(const QString &name, int left, int top, int width, int height);

    QString m_key;
    QString m_name;
    int m_height = 0;
    bool m_visible = true;
    bool m_repeat = false;
    std::vector<std::unique_ptr<ReportControl>> m_controls;
};
