/*
 * Passes calls for the summary pane on to steps held in function-local statics, which install and
 * installHide fill. A call whose step is empty does nothing, so views may call in before or
 * without an installation.
 */
#include "core/SummaryPane.h"

namespace {

std::function<void()>& showStep()
{
    static std::function<void()> step;
    return step;
}

std::function<void()>& hideStep()
{
    static std::function<void()> step;
    return step;
}

SummaryPane::Fill& fillStep()
{
    static SummaryPane::Fill step;
    return step;
}

SummaryPane::AddColumn& addColumnStep()
{
    static SummaryPane::AddColumn step;
    return step;
}

}

namespace SummaryPane {

void install(std::function<void()> show, Fill fill, AddColumn addColumn)
{
    // All three steps are replaced together: leaving out addColumn empties that step, and
    // TakesColumns then gives false. The hide step is untouched.
    showStep() = std::move(show);
    fillStep() = std::move(fill);
    addColumnStep() = std::move(addColumn);
}

void installHide(std::function<void()> hide) { hideStep() = std::move(hide); }

void Hide()
{
    if (hideStep())
        hideStep()();
}

void Show()
{
    if (showStep())
        showStep()();
}

void FillData(const QString& datStartDate, const QString& datEndDate, const QString& PartyName, const QString& Vehicle)
{
    if (fillStep())
        fillStep()(datStartDate, datEndDate, PartyName, Vehicle);
}

void AppendColumn(const QString& caption, const QString& text)
{
    if (addColumnStep())
        addColumnStep()(caption, text);
}

bool TakesColumns() { return bool(addColumnStep()); }

}
