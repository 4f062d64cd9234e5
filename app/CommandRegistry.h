#pragma once
// Every menu command by its name ("mnuPathai"). The menus, the custom menu, the dashboard and
// the shortcut bar all run a command through here, so each command checks the user's right
// itself, whichever road reached it.
//
// The areas' window tables (core/WindowTable.h) enable their commands at start-up
// (app/AreaWindows); a command whose window is not registered stays greyed.
//
// An exception out of a command never reaches the event loop: run() shows it as an error
// message and reports Failed (ProgramEnd, the program ending, passes on).

#include "core/WindowTable.h"
#include "platform/ui/FormRegistry.h"

#include <QDialog>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QKeySequence;
class QMdiArea;
class QMdiSubWindow;
class QShortcut;

// The logged-in user's rights, read by UserHasRight (all False when nobody is logged in).
struct UserRights {
    bool MakeEntries = false;
    bool ModifyEntries = false;
    bool DeleteEntries = false;
    bool AddModiDelMasters = false;
    bool ViewReports = false;
    bool Admin = false;
    QString UserName;

    static UserRights current();
};

class CommandRegistry : public QObject {
    Q_OBJECT
public:
    enum class Right { None, Masters, ViewReports, Admin };
    // How a window command shows its window: A with the hourglass, B without, C shown only.
    enum class Kind { A, B, C };
    enum class Result { Ran, Refused, NotBuilt, Unknown, Failed };

    struct Command {
        QString name;
        Right right = Right::None;
        Kind kind = Kind::A;
        QString formName; // the window a plain command opens; empty for commands of their own
        std::function<void()> action; // a command of its own; runs after the rights check
        std::function<void(QWidget*)> prepare; // presets of the window before it shows
        bool modal = false;
        bool child = true; // shown inside the main window
        QString refusal; // the refusal text when not the usual "<user> is not authorized…"
        QString alias; // runs that command instead (same check, same window)
    };

    static CommandRegistry& instance();

    // The one call a window makes to enable its menu command(s).
    // An empty factory takes the window back (the command greys again).
    static void registerWindow(const QString& commandName, ui::FormRegistry::Factory factory);
    // A row of an area's window table: its factory (if any) under its command, the form it
    // opens, and its presets, applied after the command's own each time the command opens it.
    static void registerRow(const WindowRow& row);

    void add(Command command);
    // Sets the code of a command that opens no plain window (the main window gives its own).
    void setAction(const QString& name, std::function<void()> action);
    bool contains(const QString& name) const;
    QStringList names() const;
    Right rightOf(const QString& name) const;
    // True when the command can run now: its own code or its window's factory exists.
    bool isBuilt(const QString& name) const;

    // Runs a command by name, "_Click" suffix allowed (the custom menu stores it so).
    // A refusal shows "<user> is not authorized to use this option." and does nothing else.
    Result run(const QString& name);
    static bool hasRight(Right right, const UserRights& rights);
    // The user-row right that writing through the window of that form name needs: "chkAdmin"
    // when an administrators' command opens it, "chkAddModiDelMasters" when a masters' one does,
    // else "" (the window's entry rights suffice).
    QString writeRightOf(const QString& formName) const;
    // Where a plain command's window goes before it shows (the main window's MDI area).
    void setWindowHost(std::function<void(QWidget*)> host) { m_host = std::move(host); }
    void host(QWidget* w) const
    {
        if (m_host && w && !qobject_cast<QDialog*>(w))
            m_host(w);
    }
    // Puts a window into the main window's work area at its own size and place: a window whose
    // "workAreaPlacement" property is "fill" covers the area, "top" sits centred at its top, any
    // other is centred. A window whose "workAreaFrame" property is "fixed" gets a frame with a
    // fixed border and only the close button (no minimise, no maximise); any other a sizable one
    // with all three. The frame goes when the window closes, so no empty frame stays behind.
    static void hostInWorkArea(QMdiArea* area, QWidget* w);
    // The window's own close (Return, Esc and Yes, Unload) takes its work-area frame with it.
    static void closeFrameWithWindow(QWidget* w, QMdiSubWindow* sub);
    // Brings a work-area window into view: restored if minimised, moved back into the visible
    // area if it lies outside, then active, in front and focused.
    static void bringIntoView(QMdiSubWindow* sub);
    // Scrolls the work area until the control, inside one of its windows, lies in sight with its
    // caption: a window larger than the area is reached control by control as the focus moves.
    static void scrollIntoView(QMdiArea* area, QWidget* control);
    // The factory a window registered under the command's name (empty when none).
    ui::FormRegistry::Factory factory(const QString& name) const;
    // A key on the window that runs the command through run() (its rights check included),
    // for a menu item Qt would not give the key to, e.g. a hidden one.
    QShortcut* bindKey(QWidget* window, const QKeySequence& key, const QString& name);
    // The window a plain command opened last (nullptr when none).
    QWidget* lastOpened() const { return m_lastOpened; }

signals:
    void commandsChanged();

private:
    CommandRegistry() = default;
    QHash<QString, Command> m_commands;
    Result runChecked(const QString& key);

    QHash<QString, ui::FormRegistry::Factory> m_factories;
    QHash<QString, QString> m_rowForms; // command -> form name of its window-table row
    QHash<QString, std::function<void(QWidget*)>> m_presets;
    QPointer<QWidget> m_lastOpened; // cleared when the window goes
    std::function<void(QWidget*)> m_host;
};
