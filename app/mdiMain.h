#pragma once
// The main window: the MDI frame that holds every entry form and report view, the menu bar of
// named commands, the shortcut bar on its right and the summary pane below.

#include "app/CommandRegistry.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QSet>
#include <QTime>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMdiArea;
class QMenu;
class QShortcut;
class CompanyOpening;

// Globals of the main window that other windows read.
extern bool blnMainWindowLoaded;
extern bool blnShowReminders;
extern bool blnCloseWithoutAsking;
extern bool blnMakeEntries;
extern bool blnModifyEntries;
extern bool blnDeleteEntries;
extern quint32 lngButtonBackColor;
extern int intDialogRed;
extern int intDialogGreen;
extern int intDialogBlue;

class mdiMain : public QMainWindow {
    Q_OBJECT
public:
    explicit mdiMain(QWidget *parent = nullptr);
    ~mdiMain() override;

    // Lets the start-up open the main window by name ("mdiMain") through ui::FormRegistry.
    static void RegisterForm();

    // One row of the menu tree: kind 'M' menu, 'I' item, 'S' separator.
    struct MenuRow {
        const char *parent;
        const char *name;
        const char *caption;
        const char *shortcut;
        bool visible;
        char kind;
        const char *form;
        char command; // 'A', 'B', 'C' plain window kinds, 'R' report, 'P' party, 'L' ledger, 0 own
    };
    static const QList<MenuRow> &menuTree();
    // The row of that name (an empty row when none).
    static const MenuRow& menuRow(const QString& name);

    QString frmCaption;
    bool REFRESH_BUFFERS = false;
    int CurrentShortcut = 0;

    QMdiArea *mdiArea = nullptr;
    QFrame *pictShortcuts = nullptr;
    QList<QLabel *> lblShortCut;
    QLabel *lblCurrrentDate = nullptr;
    QFrame *pictSummary = nullptr;

    QAction *menuItem(const QString &name) const { return m_actions.value(name); }
    // The key bound on the window for an item with a shortcut, live while the item is hidden.
    QShortcut* hiddenItemKey(const QString& name) const { return m_hiddenKeys.value(name); }
    // True when the item or a menu above it is hidden.
    bool itemHidden(const QString& name) const;
    QMenu *menu(const QString &name) const { return m_menus.value(name); }

    void MDIForm_Load();
    void MDIForm_Activate();
    // The closing: true when the backup dialog was offered (the program then goes on with it).
    bool MDIForm_Unload(const QTime &now);
    // Whether a close at this time of day reaches the backup time "06:30 PM" (same day).
    static bool BackupDueAt(const QTime &now, const QString &strBackupTime);
    // The user's rights into the menus and the entry flags.
    void ApplyRights(const UserRights &rights);
    // The command F1 runs for a field, "" for none, "*Masters" for the Masters pop-up,
    // "*IssuedTo" for the ledger master with its information frame.
    static QString ContextCommand(const QString &windowName, const QString &controlName);

    void HighlightShortcut(int index);
    void lblShortCut_Click(int index);
    // The menu commands the shortcut bar runs, by label index.
    static QStringList shortcutCommands();
    static constexpr int ShortcutOpenWidth = 1680;
    static constexpr int ShortcutClosedWidth = 15;
    // The open bar's width in pixels: the designed width, or more when a caption needs it.
    int shortcutOpenWidth() const { return m_shortcutOpenWidth; }

public slots:
    void OpenNeccessaryAccounts();
    void mnuContextSensitiveAccess_Click();
    void mnuCloseAllOpenWindows_Click();
    void mnuCascade_Click();
    void mnuTileHorizontly_Click();
    void mnuTileVertically_Click();
    void mnuQuit_Click();
    void mnuShowToolbar_Click();
    void RefreshCommandStates();

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void buildUi();
    void buildMenus();
    void registerCommands();
    void pictShortcuts_KeyDown(int KeyCode);
    void popupAtShortcutBar(QMenu *menu, int extraTwips);

    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QShortcut*> m_hiddenKeys;
    QSet<QString> m_rightsDisabled;
    bool m_activating = false;
    int m_shortcutOpenWidth = 0;
    std::unique_ptr<CompanyOpening> m_opening;
};
