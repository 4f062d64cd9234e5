/*
 * Fills and copies a band that owns the controls of a report. The add functions share one template
 * that makes the control, places it and hands it to the list; they then set what is particular to
 * its kind and return a plain pointer for further settings. Copying clones the controls, so two
 * sections never share one. Controls keep the order they were added in, and lookup by name walks
 * that order.
 */
#include "platform/report/ReportSection.h"

#include "platform/report/ReportFunction.h"
#include "platform/report/ReportImage.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "platform/report/ReportShape.h"
#include "platform/report/ReportTextBox.h"

ReportSection::ReportSection(const QString &key, const QString &name)
    : m_key(key)
    , m_name(name)
{
}

// The assignment does all the copying, so a new field has to be added only there.
ReportSection::ReportSection(const ReportSection &other)
{
    *this = other;
}

ReportSection &ReportSection::operator=(const ReportSection &other)
{
    // Without this, a self-assignment would clear the controls before they could be cloned.
    if (this == &other)
        return *this;
    m_key = other.m_key;
    m_name = other.m_name;
    m_height = other.m_height;
    m_visible = other.m_visible;
    m_repeat = other.m_repeat;
    // Pointers handed out earlier to this section's controls dangle from here on.
    m_controls.clear();
    for (const auto &c : other.m_controls)
        m_controls.push_back(c->clone());
    return *this;
}

// The returned pointer stays good while the list grows: the list moves its owning pointers, not
// the controls.
template <class T> T *ReportSection::add(const QString &name, int left, int top, int width, int height)
{
    auto control = std::make_unique<T>(name);
    control->setGeometry(left, top, width, height);
    T *raw = control.get();
    m_controls.push_back(std::move(control));
    return raw;
}

ReportLabel *ReportSection::addLabel(const QString &name, int left, int top, int width, int height,
                                     const QString &caption)
{
    ReportLabel *label = add<ReportLabel>(name, left, top, width, height);
    label->setCaption(caption);
    return label;
}

ReportTextBox *ReportSection::addTextBox(const QString &name, int left, int top, int width, int height,
                                         const QString &dataField, const QString &dataFormat)
{
    ReportTextBox *box = add<ReportTextBox>(name, left, top, width, height);
    box->setDataField(dataField);
    box->setDataFormat(dataFormat);
    return box;
}

ReportFunction *ReportSection::addFunction(const QString &name, int left, int top, int width, int height,
                                           const QString &dataField, const QString &dataFormat)
{
    ReportFunction *function = add<ReportFunction>(name, left, top, width, height);
    function->setDataField(dataField);
    function->setDataFormat(dataFormat);
    return function;
}

ReportLine *ReportSection::addLine(const QString &name, int left, int top, int width, int height)
{
    return add<ReportLine>(name, left, top, width, height);
}

ReportShape *ReportSection::addShape(const QString &name, int left, int top, int width, int height, int shape)
{
    ReportShape *box = add<ReportShape>(name, left, top, width, height);
    box->setShape(shape);
    return box;
}

ReportImage *ReportSection::addImage(const QString &name, int left, int top, int width, int height)
{
    return add<ReportImage>(name, left, top, width, height);
}

// Gives the first match in any case: after adding "Total" and then "TOTAL", both spellings find
// the first one. Null when no name matches.
ReportControl *ReportSection::control(const QString &name) const
{
    for (const auto &c : m_controls) {
        if (c->name().compare(name, Qt::CaseInsensitive) == 0)
            return c.get();
    }
    return nullptr;
}
