#pragma once
// One instance per form class, made on first use and kept until the form is closed or
// unloaded (VB's implicit form instances, Forms, Load and Unload). A form is a QWidget
// whose objectName is its class name; names are matched without regard to case.
//
//     auto *form = ui::FormRegistry::instance<frmLogin>();
//     ui::FormRegistry::registerForm<frmLogin>();          // for opening by name
//     QWidget *w = ui::FormRegistry::open("frmLogin");
//
// Forms kept here get Qt::WA_DeleteOnClose: closing a form unloads it, hiding does not.
// A form that must outlive a close ignores the close event and hides itself; it must not
// clear the attribute, which is how a closed form awaiting deletion is told apart.

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

namespace ui {

class FormRegistry {
public:
    using Factory = std::function<QWidget*()>;

    template <class T> static T* instance()
    {
        const QString name = QString::fromLatin1(T::staticMetaObject.className());
        if (auto* existing = qobject_cast<T*>(find(name)))
            return existing;
        T* form = new T();
        add(form, name);
        return form;
    }

    // The loaded form of that name, or nullptr.
    static QWidget* find(const QString& name);
    static bool isLoaded(const QString& name);
    // Every loaded form, in the order they were loaded (further windows included).
    static QList<QWidget*> loadedForms();
    // Closes the form (it may refuse through its close event) and forgets it; returns
    // false when the form refused or was not loaded. Deletion follows through deleteLater.
    static bool unload(const QString& name);
    static bool unload(QWidget* form);

    // Keeps a form in the registry; name defaults to the objectName, else the class name.
    // With singleInstance false the form is a further window: listed, never found by name.
    static void add(QWidget* form, const QString& name = {}, bool singleInstance = true);

    // Opening by name (menus, drill-down): the registered factory makes the single instance.
    static void registerForm(const QString& name, Factory factory);
    template <class T> static void registerForm()
    {
        registerForm(QString::fromLatin1(T::staticMetaObject.className()), [] { return instance<T>(); });
    }
    static bool isRegistered(const QString& name);
    static QStringList registeredNames();
    // The loaded form or a new one from its factory; nullptr for an unknown name.
    static QWidget* open(const QString& name);
};

// Gives a form the focus as a form takes it: the control inside it that holds the focus keeps it,
// so no box is left (and no leave handler runs) on the way; otherwise the form itself takes it.
void focusForm(QWidget* form);

}
