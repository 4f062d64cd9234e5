#pragma once
// The windows an area offers, as one table per area: each row names a window by its form name,
// the menu command that opens it (none for a window reached only by name, e.g. by drill-down),
// how it is made and, for a report view, its configuration. The program walks the tables at
// start-up (app/AreaWindows): every row with a factory can be opened by name, and every row with
// a command enables that menu command.
//
//     const QList<WindowRow>& productionWindows()
//     {
//         static const QList<WindowRow> rows = {
//             WindowRow::form<frmRecordPathai>("mnuPathai"),
//             WindowRow::view<frmViewDtWiseRepOfPathai>("mnuDtWiseReportingOfPathai"),
//             WindowRow::configuredView("mnuSomeRegister", &frmViewSomeRegister::config),
//         };
//         return rows;
//     }
//
// A row without a factory only presets a window another area makes (the party commands preset
// the ledger master): its command works once a row or form of that name is registered.

#include "core/ReportView.h"
#include "platform/ui/FormRegistry.h"

#include <QList>
#include <QString>
#include <functional>

struct WindowRow {
    QString command; // menu command ("mnuPathai"); empty for a window opened only by name
    QString formName; // objectName of the window, also its name for opening by name
    ui::FormRegistry::Factory create; // the window's single instance; empty: made elsewhere
    std::function<ReportViewConfig()> viewConfig; // report views: where their drill-down leads
    std::function<void(QWidget*)> prepare; // presets applied each time the command opens it
    // What the command opens when it is not the single instance (a further window each time);
    // opening by name still gives the single instance. Empty: the command opens create's window.
    ui::FormRegistry::Factory commandCreate;

    // A form class with its single instance.
    template <class T> static WindowRow form(const char* command = "")
    {
        WindowRow row;
        row.command = QString::fromLatin1(command);
        row.formName = QString::fromLatin1(T::staticMetaObject.className());
        row.create = [] { return ui::FormRegistry::instance<T>(); };
        return row;
    }

    // A report view class that overrides steps of the view; T::config() is its configuration.
    template <class T> static WindowRow view(const char* command = "")
    {
        WindowRow row = form<T>(command);
        row.viewConfig = [] { return T::config(); };
        return row;
    }

    // A window class whose command opens a further window of it on every use, while fewer than
    // maxWindows of it are loaded (0: no limit; the single instance counted when loaded), and
    // other windows reaching it by name get its single instance (the main window). With
    // defaultFirst the command opens the single instance while that is not loaded.
    template <class T> static WindowRow furtherWindows(WindowRow row, int maxWindows = 0, bool defaultFirst = false)
    {
        row.commandCreate
            = [maxWindows, defaultFirst]() -> QWidget* { return furtherWindow<T>(maxWindows, defaultFirst); };
        return row;
    }

    template <class T> static QWidget* furtherWindow(int maxWindows, bool defaultFirst)
    {
        const QString name = QString::fromLatin1(T::staticMetaObject.className());
        if (defaultFirst && !ui::FormRegistry::isLoaded(name))
            return ui::FormRegistry::instance<T>();
        if (maxWindows > 0) {
            int loaded = 0;
            for (QWidget* w : ui::FormRegistry::loadedForms())
                if (w->objectName().compare(name, Qt::CaseInsensitive) == 0)
                    ++loaded;
            if (loaded >= maxWindows)
                return nullptr;
        }
        auto* w = new T();
        ui::FormRegistry::add(w, name, false);
        return w;
    }

    // A report view that only configures: a plain ReportView under its configuration's form name.
    static WindowRow configuredView(const char* command, ReportViewConfig (*config)())
    {
        WindowRow row;
        row.command = QString::fromLatin1(command);
        row.formName = config().formName;
        row.viewConfig = config;
        row.create = ReportView::factory(config);
        return row;
    }

    // Presets for a window made elsewhere (no factory of its own).
    static WindowRow preset(const char* command, const char* formName, std::function<void(QWidget*)> prepare)
    {
        WindowRow row;
        row.command = QString::fromLatin1(command);
        row.formName = QString::fromLatin1(formName);
        row.prepare = std::move(prepare);
        return row;
    }

    // Makes every row's window openable by its form name (drill-down, the list window).
    static void registerForms(const QList<WindowRow>& rows)
    {
        for (const WindowRow& row : rows)
            if (row.create && !row.formName.isEmpty())
                ui::FormRegistry::registerForm(row.formName, row.create);
    }
};
