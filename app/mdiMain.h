#pragma once
// The main window: the MDI frame that holds every entry form and report view, the menu bar of
// named commands, the shortcut bar on its right and the summary pane below.

#include "app/CommandRegistry.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QTime>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QShortcut;
class QTimer;
class FlexGrid;
class frmBackPicture;
class Report;
class CompanyOpening;

// Globals of the main window that other windows read.
extern bool blnMainWindowLoaded;
extern bool blnCloseWithoutAsking;
extern bool blnMakeEntries;
extern bool blnModifyEntries;
extern bool blnDeleteEntries;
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
    FlexGrid* fGrid = nullptr; // the summary pane's grid; row 0 is its header

    // How the letter pad prints (the default printer, all pages, no dialog); false when it
    // could not. Tests print to a file.
    std::function<bool(const Report&)> printLetterPad;
    Report* letterPad() const { return m_letterPad.get(); }
    // The query whose rows the profit and loss statement adds up as its closing stock.
    static QString ClosingStockQuery();

    QAction *menuItem(const QString &name) const { return m_actions.value(name); }
    // The key bound on the window for an item with a shortcut, live while the item is hidden.
    QShortcut* hiddenItemKey(const QString& name) const { return m_hiddenKeys.value(name); }
    // True when the item or a menu above it is hidden.
    bool itemHidden(const QString& name) const;
    // True when the user's rights and the built commands leave the entry itself enabled, shown
    // or not (the toolkit greys every hidden entry).
    bool itemEnabled(const QString& name) const;
    QMenu *menu(const QString &name) const { return m_menus.value(name); }

    void MDIForm_Load();
    void MDIForm_Activate();
    // The start-up reminders while they are pending, then the dashboard fitted to the work
    // area. Runs on every resize and activation; never throws.
    Q_INVOKABLE void MDIForm_Resize();
    // True while a company (or an archived year) is open and ready in this window.
    bool companyOpen() const { return m_companyOpen; }
    // After an opening failed: the window is hidden with no company in it, every other window
    // closes and the company window comes up, so the user chooses again.
    void ReturnToCompanySelection();
    // The salary posting at activation: run when the stored day of the last posting is before
    // today (an empty setting counts as long ago). True when it posted.
    static bool PostSalariesWhenDue(const QDate& today);

    // The dashboard behind every other child window (nullptr while no company is open).
    frmBackPicture* backPicture() const;
    // The one-second timer started by every activation: it draws the dashboard's graphs.
    QTimer* Timer2 = nullptr;
    // The reminder pass of this window: set once a payment or next-order reminder has shown.
    bool blnRemindersShown = false;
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
    // False when the opening failed (its message already shown); the window then holds no
    // company.
    bool OpenNeccessaryAccounts();
    void mnuContextSensitiveAccess_Click();
    void mnuCloseAllOpenWindows_Click();
    void mnuCascade_Click();
    void mnuTileHorizontly_Click();
    void mnuTileVertically_Click();
    void mnuQuit_Click();
    void mnuShowToolbar_Click();
    void RefreshCommandStates();
    // Working date, help and letter pad.
    void mnuChangeDate_Click();
    void mnuShowHelp_Click();
    void mnuLetterPad_Click();
    // The summary pane's grid for a period: the item summary of the sales (of one party or one
    // vehicle when given), the cash received and the sale before freight. Empty dates stand for
    // the financial year's ends.
    void FillData(
        const QString& datStartDate, const QString& datEndDate, const QString& PartyName, const QString& Vehicle);
    // A column a view adds at the summary's right: the caption in the header, the text in the
    // first data row (made when the summary has none).
    void AddSummaryColumn(const QString& caption, const QString& text);
    // The financial period's year-end commands (administrators): the closing of the current year
    // into its archive, and the openings of the current year from the previous year's archive.
    void mnuCloseCurFinYear_Click();
    void mnuUpdateOpeningBalances_Click();

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    static void setItemEnabled(QAction* item, bool enabled);
    void buildUi();
    void buildMenus();
    void registerCommands();
    void registerAccountsCommands();
    void pictShortcuts_KeyDown(int KeyCode);
    bool openMenuByKey(QObject* receiver, QKeyEvent* k);
    void popupAtShortcutBar(QMenu *menu, int extraTwips);

    QHash<QString, QAction *> m_actions;
    QHash<QString, QMenu *> m_menus;
    QHash<QString, QShortcut*> m_hiddenKeys;
    QSet<QString> m_rightsDisabled;
    bool m_activating = false;
    bool m_companyOpen = false;
    bool m_resizing = false;
    void Timer2_Timer();
    int m_shortcutOpenWidth = 0;
    std::unique_ptr<CompanyOpening> m_opening;
    std::unique_ptr<Report> m_letterPad;
    QPointer<QWidget> m_backPicture; // the dashboard, taken at each opening
    void loadBackPicture();
    QPointer<QMdiSubWindow> m_lastActive;
    void rememberFocus(QWidget* old, QWidget* now);
    void restoreFocus(QMdiSubWindow* sub);
    void unloadBackPicture();
    void fitFillWindows();
    QRect m_workRect; // the work area as fitFillWindows last saw it
    void fitBackPicture();
    template <class F> void arrangeWithoutDashboard(F arrange);
};
