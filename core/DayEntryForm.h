#pragma once
// The date-wise entry form: everything entered on one day in one screen, loaded when the date
// box is left and saved back as a whole. A form on it builds its grids and hooks; the base owns
// the date box, the day the grids hold, Clear, Return, Esc and the save skeleton:
//
//     class frmSomeDay : public DayEntryForm {
//     public:
//         frmSomeDay() : DayEntryForm({ .formName = "frmSomeDay", .caption = "Some Day" })
//         {
//             ... grids into dayLayout() ...
//             Form_Load();
//         }
//     protected:
//         bool loadDay(const QDate& day) override;           // false: the day has no entries
//         void clearDay() override;                          // grids emptied
//         QList<DayLines> dayLines() override;               // grids the save checks for gaps
//         QList<QVariantList> storedDay(const QDate& day) const override; // what writeDay replaces
//         void writeDay(const QDate& day) override;          // inside the save's transaction
//     };
//
// The grids hold the day they were loaded for (loadedDate()); the date box may show another
// date (an activation puts the working date there, unless presetDateOnce): a save then stops
// instead of writing the rows under the box's date. Leaving the box loads its day, except that
// edits in the grids stay until another date is typed into the box (unless leaveReloads), and a
// line partly filled since the day was loaded
// is asked about first (No keeps it, with the grids' day back in the box); a grid entered while
// Clear or a save left the grids empty, nothing typed since, loads the box's day as leaving the
// box does. The save: the date,
// the day's rows, the user's rights, a line partly filled asked about ("Row N is incomplete …"),
// even with no complete line beside it, a grid then left without the complete line it needs refused,
// the form's checks, then the save lock "IN_SESSION_<formName>" and one transaction around
// writeDay; any error rolls the whole day back and leaves the grids as typed. The stored day is read when the day is loaded and again
// under the lock before writeDay: when another user changed it meanwhile (rows added, changed,
// removed, rates applied) nothing is written, the user is told and the day is loaded afresh.

#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>
#include <functional>

class FlexGrid;
class Nedo;
class QLabel;
class QMdiArea;
class QPushButton;
class QVBoxLayout;
class clsGridInputs;

struct DayEntryConfig {
    QString formName; // objectName, registry name and save lock name
    QString caption;
    // Sources of ledger movements (their member's strSource) whose key is the day as ISO text;
    // the save refreshes the balance buffer for their ledgers.
    QStringList movementSources;
    // Saves wait for the form's save lock; without it two machines' saves of a day meet only in
    // the database's write lock (the later one then replaces the day).
    bool saveLock = true;
    // The save asks the user's entry rights (make, modify, delete); off for a day whose window
    // is open to every user.
    bool checkRights = true;
    // The grids (objectNames) whose open cell Esc hides before it asks to close; an open cell of
    // any other grid does not stop the question. Empty: every grid's.
    QStringList escHidesCellOf;
    // Leaving the date box loads its day again even when the date was not changed, dropping the
    // complete lines typed since (a partly filled one is still asked about).
    bool leaveReloads = false;
    // The working date goes into the box at the first activation only: later ones leave the box
    // on the day the grids hold.
    bool presetDateOnce = false;
};

// A grid whose lines the save checks: wholly empty lines are passed over, partly filled ones
// asked about.
struct DayLines {
    FlexGrid* grid = nullptr;
    clsGridInputs* inputs = nullptr;
    std::function<bool(int row)> empty; // nothing typed in the line
    std::function<int(int row)> firstGap; // column of the first missing cell; -1: complete
    bool needsOne = false; // the day is saved only with at least one complete line here
};

class DayEntryForm : public QWidget {
    Q_OBJECT
public:
    explicit DayEntryForm(DayEntryConfig config, QWidget* parent = nullptr);
    ~DayEntryForm() override;

    const DayEntryConfig& config() const { return m_config; }

    Nedo* datDate = nullptr;
    QLabel* lblDate = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdReturn = nullptr;

    // Loads the day the date box shows (the box's leave; the drill-down calls it by name).
    Q_INVOKABLE void datDate_LostFocus();
    void datDate_Change();
    void cmdSave_Click();
    void cmdClear_Click();
    void cmdReturn_Click();
    void Form_Activate();

    // The day the grids hold (null before a day was loaded, or after a date that is no date).
    QDate loadedDate() const { return m_loadedDate; }
    bool dayEdited() const { return m_dayEdited; }
    // A date was typed or put into the box (not by an activation) since the day was loaded.
    bool boxTyped() const { return m_boxTyped; }
    bool boxShowsAnotherDay() const;
    // Clear or a save emptied the grids since the day was loaded: they no longer show it.
    bool dayCleared() const { return m_dayCleared; }
    // The bounds of day for "datDate >= ? AND datDate < ?": stored dates may carry a time.
    static QVariantList dayRange(const QDate& day);
    void setDayEdited(bool on) { m_dayEdited = on; }
    // The rows of a grid the running save writes: its complete lines.
    QList<int> rowsToSave(const FlexGrid* grid) const;

protected:
    // Builds the frame; a form calls it last in its constructor.
    void Form_Load();
    // Where the form lays out its grids (between the date and the buttons).
    QVBoxLayout* dayLayout() const { return m_dayLayout; }

    virtual void FillLookupLists() { }
    // Every activation, after the lists were filled (e.g. rate tables read again).
    virtual void activated() { }
    // Shows the stored entries of day; false when it has none (the form is then cleared).
    virtual bool loadDay(const QDate& day) = 0;
    // Empties the grids and working values; the date box keeps its text.
    virtual void clearDay() = 0;
    virtual QList<DayLines> dayLines() = 0;
    // Every stored row of day that a save of it may replace, in a fixed order.
    virtual QList<QVariantList> storedDay(const QDate& day) const = 0;
    // The rows of table where condition holds, every column, in rowid order, each led by the
    // table's name (for storedDay).
    static QList<QVariantList> storedRows(const QString& table, const QString& condition, const QVariantList& values);

    // The form's checks after the lines; false stops the save (the check showed its message).
    virtual bool validateDay() { return true; }
    // Whether the save rewrites entries already stored, or removes some (rights).
    virtual bool rewritesStored() const { return false; }
    virtual bool removesStored() const { return false; }
    // Writes the day inside the save's transaction, under the save lock. Throw to roll back.
    virtual void writeDay(const QDate& day) = 0;
    // After the form wrote the loaded day itself (outside the save): the day as stored now is
    // the one the next save checks against.
    void takeStoredDayAsShown();
    // The loaded day's rows as storedDay gave them when it was shown: read just before loadDay,
    // which may show them from here; inside writeDay also as stored now (the save has checked
    // that under its lock). Neither need read them again.
    const QList<QVariantList>& storedWhenShown() const { return m_storedWhenShown; }
    // Before writeDay moves entries of another day into this one: their ledgers are refreshed.
    void ledgersMovingFrom(const QDate& otherDay);
    // A key the form takes itself (Esc is the base's); true when taken.
    virtual bool handleKey(int /*key*/) { return false; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    // Cuts the controls' signals to the form and takes the focus off them; a form's destructor
    // calls it first.
    void disconnectControls();

private:
    // Whether this activation brings the form to the front (its first, or back from another
    // window), as against the activation a closing message box hands back.
    bool comesToFront();
    bool askAboutIncompleteLines(const QList<DayLines>& lines);
    // Before a load replaces lines typed since the day was loaded: a partly filled one is asked
    // about; false keeps the grids (the line's empty cell opened).
    bool mayDropIncompleteLines();
    void saveDay(const QDate& day);
    bool escapePressed();
    // One of the grids the save writes.
    bool isDayGrid(const QObject* watched);
    QStringList dayLedgers(const QDate& day) const;
    // Loads day into the grids, noting it as stored now.
    void showDay(const QDate& day);

    DayEntryConfig m_config;
    QVBoxLayout* m_dayLayout = nullptr;
    QDate m_loadedDate;
    bool m_dayEdited = false;
    bool m_boxTyped = false;
    bool m_linesTyped = false; // a cell of the day's grids committed since the day was loaded
    bool m_dayCleared = false;
    bool m_activating = false;
    bool m_activatedBefore = false;
    bool m_atFront = false; // the form's frame is the work area's current one since its activation
    bool m_leftForDialog = false; // a window of its own left for a modal dialog
    QPointer<QMdiArea> m_watchedArea;
    bool m_loading = false;
    bool m_saving = false;
    QHash<const FlexGrid*, QList<int>> m_rowsToSave;
    QList<QVariantList> m_storedWhenShown; // the loaded day as it was stored
    QStringList m_movingLedgers;
};
