#pragma once
// A small host form for Nedo tests: controls made from property bags as the program's forms
// make them, a closing button, and helpers to type into a box and to move the focus.

#include "controls/nedo/Nedo.h"
#include "platform/ui/PropertyBag.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

class NedoTestForm : public QWidget {
public:
    NedoTestForm()
    {
        setObjectName(QStringLiteral("frmNedoTest"));
        new QVBoxLayout(this);
        // First in tab order, so that the window's first focus lands on no box.
        addButton(QStringLiteral("cmdFirst"));
    }

    // A control read from the bag (every form runs this step), added in tab order.
    Nedo* addNedo(const QString& name, const ui::PropertyBag& bag = {})
    {
        auto* nedo = new Nedo(this);
        nedo->setObjectName(name);
        nedo->readProperties(bag);
        layout()->addWidget(nedo);
        return nedo;
    }

    QPushButton* addButton(const QString& name)
    {
        auto* button = new QPushButton(name, this);
        button->setObjectName(name);
        layout()->addWidget(button);
        return button;
    }

    // A caption naming the control, as the program's forms place them.
    QLabel* addLabel(const QString& caption, QWidget* buddy)
    {
        auto* label = new QLabel(caption, this);
        label->setBuddy(buddy);
        layout()->addWidget(label);
        return label;
    }

    Nedo* nedo(const QString& name) const { return findChild<Nedo*>(name); }

    static QLineEdit* box(Nedo* nedo) { return nedo->findChild<QLineEdit*>(QStringLiteral("txtTextBox")); }

    bool showActive()
    {
        show();
        activateWindow();
        return QTest::qWaitForWindowActive(this);
    }

    // Gives the box the focus as Tab would.
    static void enter(Nedo* nedo) { box(nedo)->setFocus(Qt::TabFocusReason); }
    static void type(Nedo* nedo, const QString& keys) { QTest::keyClicks(box(nedo), keys); }
    // Moves the focus to another widget of the form (the box's leave-time work runs).
    static void leaveTo(QWidget* other) { other->setFocus(Qt::TabFocusReason); }

    static ui::PropertyBag bag(std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        ui::PropertyBag b;
        for (const auto& [key, value] : values)
            b.set(QString::fromLatin1(key), value);
        return b;
    }
};
