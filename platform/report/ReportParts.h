#pragma once
// Pieces the printed layouts share: one instance of a layout for the whole program, the house
// font, the company's name and address, the "Page n Of m" footer.

#include "platform/report/ReportControl.h"
#include "platform/report/ReportLabel.h"
#include "platform/report/ReportSection.h"

#include <QCoreApplication>
#include <QFont>
#include <QString>

#include <memory>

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
