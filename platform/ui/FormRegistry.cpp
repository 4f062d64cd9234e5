/*
 * Keeps the loaded forms in one process-wide list and makes missing ones by name through
 * registered factories. The list does not own the forms: entries hold guarded pointers, and prune
 * drops the closed and deleted ones before a lookup or an add and whenever a listed form is
 * destroyed. Opening by name tries the list first, then the factory.
 */
#include "platform/ui/FormRegistry.h"

#include <QApplication>
#include <QMap>
#include <QMdiSubWindow>
#include <QPointer>

namespace ui {

namespace {

    struct Entry {
        QPointer<QWidget> form;
        QString key; // lower-case name, empty for a further window
    };

    // The map's key serves the lookup without case; the pair keeps the name as it was registered.
    struct Registry {
        QList<Entry> entries;
        QMap<QString, QPair<QString, FormRegistry::Factory>> factories; // lower-case name → (name, factory)
    };

    // Built on first use, so forms can be registered even while other static objects are still
    // being initialised.
    Registry& registry()
    {
        static Registry r;
        return r;
    }

    // A form that was closed keeps living until its deferred deletion; Qt clears
    // WA_DeleteOnClose when it schedules that, which tells a closed form from a hidden one.
    bool isGone(const Entry& entry) { return entry.form.isNull() || !entry.form->testAttribute(Qt::WA_DeleteOnClose); }

    // Keeps a closed form that still awaits deletion from being found, so opening it again at once
    // makes a new one.
    void prune()
    {
        auto& entries = registry().entries;
        entries.removeIf([](const Entry& entry) { return isGone(entry); });
    }

}

QWidget* FormRegistry::find(const QString& name)
{
    prune();
    const QString key = name.toLower();
    for (const Entry& entry : std::as_const(registry().entries))
        if (!entry.key.isEmpty() && entry.key == key)
            return entry.form;
    return nullptr;
}

bool FormRegistry::isLoaded(const QString& name) { return find(name) != nullptr; }

QList<QWidget*> FormRegistry::loadedForms()
{
    prune();
    QList<QWidget*> forms;
    for (const Entry& entry : std::as_const(registry().entries))
        forms.append(entry.form);
    return forms;
}

void FormRegistry::add(QWidget* form, const QString& name, bool singleInstance)
{
    if (!form)
        return;
    prune();
    QString formName = name;
    if (formName.isEmpty())
        formName = form->objectName();
    if (formName.isEmpty())
        formName = QString::fromLatin1(form->metaObject()->className());
    if (form->objectName().isEmpty())
        form->setObjectName(formName);
    // Without this attribute isGone would take the new form for a closed one and the next prune
    // would drop it.
    form->setAttribute(Qt::WA_DeleteOnClose);
    auto& entries = registry().entries;
    for (const Entry& entry : std::as_const(entries))
        if (entry.form == form)
            return;
    entries.append({ form, singleInstance ? formName.toLower() : QString() });
    // Qt clears the guarded pointers before it emits destroyed, so prune finds this entry null.
    QObject::connect(form, &QObject::destroyed, [] { prune(); });
}

bool FormRegistry::unload(const QString& name) { return unload(find(name)); }

bool FormRegistry::unload(QWidget* form)
{
    if (!form)
        return false;
    // Closing can run handlers that delete the form; the guard then turns null and deleteLater is
    // skipped.
    QPointer<QWidget> guard(form);
    // An MDI child closes through its frame, which then goes too.
    bool closed;
    if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        closed = frame->close();
    else
        closed = form->close();
    // A form that refused to close stays registered.
    if (!closed)
        return false;
    registry().entries.removeIf([form](const Entry& entry) { return entry.form == form; });
    if (guard)
        guard->deleteLater();
    return true;
}

// A second registration under the same name, in whatever case, replaces the first.
void FormRegistry::registerForm(const QString& name, Factory factory)
{
    registry().factories.insert(name.toLower(), { name, std::move(factory) });
}

bool FormRegistry::isRegistered(const QString& name) { return registry().factories.contains(name.toLower()); }

// The names come in the order of their lower-case keys, not in the order of registration.
QStringList FormRegistry::registeredNames()
{
    QStringList names;
    for (const auto& named : std::as_const(registry().factories))
        names.append(named.first);
    return names;
}

QWidget* FormRegistry::open(const QString& name)
{
    if (QWidget* loaded = find(name))
        return loaded;
    const auto it = registry().factories.constFind(name.toLower());
    if (it == registry().factories.constEnd())
        return nullptr;
    // A factory from the registerForm template has already added the form through instance; the
    // form of a plain factory is added here.
    QWidget* form = it->second();
    if (form && !find(name))
        add(form, it->first);
    return form;
}

void focusForm(QWidget* form)
{
    if (!form)
        return;
    const QWidget* focus = QApplication::focusWidget();
    if (focus && focus != form && form->isAncestorOf(focus))
        return;
    form->setFocus();
}

}
