/*
 * Holds at most one modeless progress dialog in a function-local static pointer: the first request
 * builds it and unloading destroys it. A raw pointer from instance() dangles after unload(), so
 * callers fetch it anew for each use.
 */
#include "core/frmPBar.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>
#include <memory>

namespace {
std::unique_ptr<frmPBar>& slot()
{
    static std::unique_ptr<frmPBar> form;
    return form;
}
}

frmPBar::frmPBar(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPBar"));
    setWindowTitle(QStringLiteral("Progress Indicator"));
    setModal(false);
    resize(312, 108); // about 4680 by 1620 twips
    auto* layout = new QVBoxLayout(this);
    lblProgress = new QLabel(QStringLiteral("Progress"), this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    pBar = new QProgressBar(this);
    pBar->setObjectName(QStringLiteral("pBar"));
    pBar->setRange(0, 100);
    pBar->setValue(0);
    layout->addWidget(lblProgress);
    layout->addWidget(pBar);
}

frmPBar* frmPBar::instance()
{
    auto& form = slot();
    if (!form)
        form.reset(new frmPBar);
    return form.get();
}

// Only looks at the slot, so asking does not create the window as instance() would.
bool frmPBar::isLoaded() { return slot() != nullptr; }

void frmPBar::unload()
{
    auto& form = slot();
    if (form) {
        // Hidden before it is destroyed; the emptied slot makes a second unload() do nothing.
        form->hide();
        form.reset();
    }
}
