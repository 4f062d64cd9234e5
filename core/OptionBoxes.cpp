/*
 * Ties check boxes and lists to saved options through their object names, so a box needs its final
 * name before it is restored, changed or written. Lists must also be filled before restore, which
 * checks the saved index against their entries.
 */
#include "core/OptionBoxes.h"

#include "core/mdlLocal.h"
#include "platform/runtime/vb.h"

#include <QCheckBox>
#include <QComboBox>
#include <algorithm>

OptionBoxes::OptionBoxes(QObject* parent)
    : QObject(parent)
{
}

void OptionBoxes::addCheckBox(QCheckBox* box, std::function<void(bool)> onClick)
{
    m_checks.append({ box, onClick });
    // clicked comes from the mouse or the keyboard only, never from setChecked.
    connect(box, &QCheckBox::clicked, this, [box, onClick](bool on) {
        SaveOption(box->objectName(), on ? QStringLiteral("1") : QStringLiteral("0"));
        if (onClick)
            onClick(true);
    });
}

void OptionBoxes::addList(QComboBox* box, std::function<void()> onChange)
{
    m_lists.append({ box, onChange });
    // This signal also comes when code sets the index, so m_restoring mutes it and restore calls
    // the handler itself, once, even if the index did not change.
    connect(box, &QComboBox::currentIndexChanged, this, [this, onChange] {
        if (!m_restoring && onChange)
            onChange();
    });
}

void OptionBoxes::restore()
{
    m_restoring = true;
    for (const Check& c : std::as_const(m_checks)) {
        c.box->setChecked(vb::val(GetOption(c.box->objectName())) != 0);
        if (c.onClick)
            c.onClick(false);
    }
    for (const List& l : std::as_const(m_lists)) {
        const int index = int(vb::val(GetOption(l.box->objectName())));
        // With five entries, a saved 7 or -1 selects entry 0.
        l.box->setCurrentIndex(index >= 0 && index < l.box->count() ? index : 0);
        if (l.onChange)
            l.onChange();
    }
    m_restoring = false;
}

void OptionBoxes::writeList(QComboBox* box)
{
    // A list with nothing selected has index -1 and is saved as 0.
    SaveOption(box->objectName(), QString::number(std::max(0, box->currentIndex())));
}
