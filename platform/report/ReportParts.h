#pragma once
// Pieces the printed layouts share: one instance of a layout for the whole program, the house
// font, the company's name and address, the "Page n Of m" footer.

#include "platform/report/Report.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportLine.h"
#include "platform/report/ReportPreviewWindow.h" // Report::previewWindow() needs the complete type
#include "platform/report/ReportSection.h"
#include "platform/report/ReportTextBox.h"

#include <QCoreApplication>
#include <QFont>
#include <QString>

#include <initializer_list>
#include <memory>
#include <utility>

namespace db {
class Recordset;
}

// One instance of a report layout for the whole program: made on first use, back to its design
// when a caller releases it, dropped when the application quits.
template <class T> class SharedReport {
public:
    static T& get()
    {
        std::unique_ptr<T>& instance = slot();
        if (!instance) {
            instance = std::make_unique<T>();
            if (QCoreApplication* app = QCoreApplication::instance())
                QObject::connect(app, &QCoreApplication::aboutToQuit, app, &SharedReport::release);
        }
        return *instance;
    }
    static void release() { slot().reset(); }

private:
    static std::unique_ptr<T>& slot()
    {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

// A layout with one shared instance that keeps the set it prints. The layout declares its
// destructor out of line, where the recordset is a complete type.
template <class T> class SharedBoundReport : public Report {
public:
    using Report::Report;

    // Made on first use and kept loaded between prints; an unloaded one is made afresh.
    static T& shared() { return SharedReport<T>::get(); }
    static void releaseShared() { SharedReport<T>::release(); }

    // Takes the set as the report's data (empty data member) and keeps it.
    void bind(std::unique_ptr<db::Recordset> source)
    {
        setDataMember(QString());
        setDataSource(source.get());
        m_boundSource = std::move(source);
    }

private:
    std::unique_ptr<db::Recordset> m_boundSource;
};

// The house font of printed layouts.
inline QFont arialFont(double points, bool bold = false, bool underline = false, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setUnderline(underline);
    font.setItalic(italic);
    return font;
}

// "Page n Of m" at the foot of every page, `top` twips down the page footer.
inline void addPageOfPagesFooter(ReportSection* pf, int top = 0)
{
    const struct {
        const char* name;
        int left;
        const char* caption;
        int alignment;
    } footer[] = { { "lblPage", 0, "Page", ReportControl::AlignLeft },
        { "lblCurPage", 30, "%p", ReportControl::AlignCenter }, { "lblOf", 420, "Of", ReportControl::AlignCenter },
        { "lblTotalPages", 840, "%P", ReportControl::AlignCenter } };
    for (const auto& f : footer) {
        ReportLabel* label = pf->addLabel(QLatin1String(f.name), f.left, top, 1230, 255, QLatin1String(f.caption));
        label->setFont(arialFont(8.25));
        label->setAlignment(f.alignment);
    }
}

// The company's name (12 pt, bold, underlined) and address (9 pt) centred across `width` twips.
inline void addCompanyBlock(ReportSection* rh, int left, int width)
{
    ReportLabel* company = rh->addLabel(QStringLiteral("lblCompanyName"), left, 44, width, 315);
    company->setFont(arialFont(12, true, true));
    company->setAlignment(ReportControl::AlignCenter);
    ReportLabel* address = rh->addLabel(QStringLiteral("lblAddress"), left, 419, width, 285);
    address->setFont(arialFont(9));
    address->setAlignment(ReportControl::AlignCenter);
}

// Name, title, layout width and margins (twips: left, right, top, bottom) of a layout.
inline void setUpLayout(Report& report, const QString& name, const QString& title, int width,
    std::initializer_list<int> margins = { 720, 720, 567, 567 })
{
    report.setObjectName(name);
    report.setTitle(title);
    report.setReportWidth(width);
    const int* m = margins.begin();
    report.setLeftMargin(m[0]);
    report.setRightMargin(m[1]);
    report.setTopMargin(m[2]);
    report.setBottomMargin(m[3]);
}

// A bold caption centred over its column in a page header.
struct ReportColumnHead {
    const char* name;
    const char* caption;
    int left, width;
};

// The page header of a ruled statement: its title (11.25 pt bold) centred at the top, the column
// heads in a row `headsTop` twips down between two rules `ruleWidth` long (the lower at the
// header's foot), and an upright rule at each of `uprights` (name, left) beside them.
inline ReportSection* addStatementPageHeader(Report& report, int height, int titleLeft, int headsTop,
    std::initializer_list<ReportColumnHead> heads, int ruleWidth, std::pair<const char*, const char*> rules,
    std::initializer_list<std::pair<QString, int>> uprights)
{
    ReportSection* ph = report.section(QStringLiteral("PH"));
    ph->setHeight(height);
    ReportLabel* title = ph->addLabel(QStringLiteral("lblReportTitle"), titleLeft, 0, 10397, 314);
    title->setFont(arialFont(11.25, true));
    title->setAlignment(ReportControl::AlignCenter);
    for (const ReportColumnHead& h : heads) {
        ReportLabel* l = ph->addLabel(QLatin1String(h.name), h.left, headsTop, h.width, 255, QLatin1String(h.caption));
        l->setFont(arialFont(9, true));
        l->setAlignment(ReportControl::AlignCenter);
    }
    ph->addLine(QLatin1String(rules.first), 0, headsTop, ruleWidth, 0);
    ph->addLine(QLatin1String(rules.second), 0, height - 5, ruleWidth, 0);
    for (const auto& [name, left] : uprights)
        ph->addLine(name, left, headsTop, 0, 255);
    return ph;
}

// A 9 pt box of a detail row showing `field` of the grouped records ("rstGrouped"): a name
// left-aligned, an amount (one with a format) right-aligned.
inline ReportTextBox* addGroupedDetailBox(ReportSection* det, const QString& name, int left, int width,
    const QString& field, const QString& amountFormat = {})
{
    ReportTextBox* box = det->addTextBox(name, left, 0, width, 240, field, amountFormat);
    box->setFont(arialFont(9));
    if (!amountFormat.isEmpty())
        box->setAlignment(ReportControl::AlignRight);
    box->setDataMember(QStringLiteral("rstGrouped"));
    return box;
}
