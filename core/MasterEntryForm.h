#pragma once
// The master-entry form: data controls bound by name to one row of one table, two rows of
// command buttons, a floating filter frame, and three modes (new, view, modify). A master form
// is a configuration of this class plus the few methods it overrides:
//
//     class frmCreateUnits : public MasterEntryForm {
//     public:
//         frmCreateUnits() : MasterEntryForm(config())
//         {
//             strUoM = addNedoField(0, "Unit", "strUoM", "Unit", 100, true);
//             addNedoField(1, "Other Information", "strOtherInformation", "Other Information", 100);
//             Form_Load();                        // last: the hooks below are in place now
//         }
//     };
//
// Configuration (MasterEntryConfig): the table's SELECT, the key field and its caption, the
// filter list, the list window's title and SELECT, the required controls, and the variant's
// switches (rights on activation, the save lock and its key, Page Up/Down,
// the prefixes Clear empties and the working date it puts back, boxes Enter leaves only when
// filled, lists without tips while a record is shown, frames Esc hides first, and a list of the
// stored records on the form, fGrid). Later vouchers add switches here, never copies.
//
// Hooks a form overrides, each called by the template at the named step:
//   FillLookupLists()            every activation (refreshes look-up lists)
//   afterRecordsetsOpened()      Form_Load, after the master recordset opened (open detail groups)
//   DisplayRecord()              showing the current row (fields, groups and declared grids); call
//                                the base
//   ClearEntryFields()           Clear/New/after an add; call the base
//   LockDataControls(bool)       modes; call the base (locks the declared grids too)
//   beforeLinesChecked()         first step of ValidateRecord, before the grids drop their empty
//                                lines (lines the form sets itself)
//   validateBeforeKeyCheck()     first step of ValidateRecord, after the grids dropped their empty
//                                lines (the form's own line checks)
//   validateFields()             required fields and the form's own checks (default: the
//                                configured required controls through the binder)
//   deleteAllowed()              Delete, before its confirmation (a record the form keeps says
//                                why and returns false)
//   beforeDuplicateCheck()       under the save lock, before the key is tested for a duplicate
//   claimKeys(mode)              first step inside the save transaction: a numbered form makes
//                                sure its number is free (claimNumber)
//   writeDetails(mode)           inside the save transaction: after the master row and the grids'
//                                lines are written (Add, Modify), before they are deleted (Delete)
//   beforeWriteMaster(mode)      inside the save transaction, before the master row is written
//   afterCommit(mode)            once the save's transaction committed (never after a rollback)
//   loadStep() / unloadStep()    the form's own step of Form_Load (before the recordsets open)
//                                and of Form_Unload (settings kept between openings)
//   clearStep()                  the end of Clear (after the fields were emptied)
//   keyFocusTarget()             where "focus to the key box" goes
//   handleKey(keyCode, shift)    a key before the template's key table; true when taken
//   applyRights()                enabling Save/Modify/Delete on activation
//
// A form with lines declares each grid once with addDetailGrid (see core/DetailGrid.h): the
// template formats, loads, locks, checks and writes it in the save's one transaction, stops a
// save that would overwrite lines another user changed since they were shown, and keeps Enter
// and Esc over the grid to its editor. Further control groups (addGroup with the tag
// "OtherControls") are shown, written and deleted with the master row; groups with another tag
// (a purchase voucher's "Grid") are only filtered to the shown key. A numeric key (voucher
// number) sets MasterEntryConfig::numericKey: the find then matches the number exactly.
//
// All values reach the recordsets as bound values or filter expressions built in code: a key
// holding an apostrophe is data, and filter columns come from the form's own list.

#include "core/DetailGrid.h"
#include "core/KeyFieldHost.h"
#include "core/RecordButtons.h"
#include "core/saveEditProcessor.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/db/FilterExpression.h"

class FlexGrid;
class Nedo;
class Pikro;
class QComboBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class SaveLock;

namespace db {
class Recordset;
}

struct MasterEntryConfig {
    QString formName; // objectName of the form, the list window's FormName and the save lock's name
    QString caption; // window title
    QString recordSource; // "Select * from UoM order by strUoM"
    QString keyField; // "strUoM"
    QString keyCaption; // "Unit": "Enter Unit", "Duplicate Unit.", "Find Unit" …
    // The duplicate key's and the apostrophe's messages name this instead; empty: keyCaption.
    QString duplicateCaption;
    bool numericKey = false; // voucher numbers: find by equality
    QList<QPair<QString, int>> filterFields; // "Search On" entries: caption, field position
    QString listTitle; // "List Of Cities"; empty: no List button
    QString listQuery; // the list window's SELECT, first column "'' AS strSrNo"
    QStringList requiredFields; // control names, in the order they are checked
    bool checkRights = true; // rights from the user's row on activation, again in save and delete
    // When set, adding, modifying and deleting all need this one right of the user's row (the
    // masters' "chkAddModiDelMasters", the administrators' "chkAdmin") instead of the three
    // entry rights: for a window also reached by ways the menu's rights do not guard.
    QString saveRight;
    // Activation enables the buttons by the rights before it refills the look-up lists (what the
    // lists' refill changes then has the last word); else after.
    bool rightsBeforeLookupLists = false;
    bool saveLock = false; // the save lock around each save
    bool deleteTakesLock = false; // a deletion waits for the save lock and holds it while it runs
    QString saveLockKey; // its Defs key; empty: "IN_SESSION_" + formName
    // Without a save lock: the key is only set to "No" when a save ends and when the form
    // closes, never taken or read (other stations' programs look at it).
    bool lockKeyOnlyFreed = false;
    // A save the database refused keeps the lock and the "Saving..." notice until the notice is
    // clicked (or the form closes), as the clerk's own sign that no save went through; false:
    // both end with the refusal.
    bool refusedSaveKeepsLock = false;
    // A save the database refused frees the lock but leaves the "Saving..." notice on show, until
    // it is clicked or the form is cleared; false: the notice goes with the refusal.
    bool refusedSaveKeepsNotice = false;
    // With the notice kept: "Duplicate Key Value." hides it first all the same.
    bool duplicateKeyHidesNotice = false;
    // Closing the form and a committed deletion set the lock free whoever holds it (the way out
    // of a lock a stopped program left behind); false: only a lock this form holds. A live saver
    // elsewhere holds "Yes" only inside its open transaction, so freeing waits for its commit.
    bool freesAnyLock = false;
    // An unexpected error while the key is looked up under the lock keeps the lock taken and the
    // notice on show, until the notice is clicked or the form closes; false: both end with the
    // error's message.
    bool searchErrorKeepsLock = false;
    // Documents whose saves move ledger balances: the balance buffer's name of them (the table
    // of their amount lines); empty: none.
    QString movementSource;
    // Controls (by name) that Enter leaves only when they hold text (a number box: not 0).
    QStringList enterOnlyWhenFilled;
    // Enter on a focused command button presses it (the form's keys leave Enter to its
    // controls); else Enter moves on from a button as from a box.
    bool enterPressesButtons = false;
    // Look-up lists (by name) whose search tip stays off while a stored record is shown.
    QStringList noTipWhileDisplaying;
    bool pageKeys = false; // Page Down / Page Up show the next / previous record
    // The arrow keys in a locked box ask for Modify first, as a typed key does; false: they pass.
    bool lockedBoxArrowsAsk = false;
    // F without Ctrl in a locked box asks for Modify first, as any other letter does; false: it
    // passes, as Ctrl+F's key does.
    bool lockedBoxPlainFAsks = false;
    // The control (by name) Modify and Delete put the focus in when no record is shown; empty:
    // the key box.
    QString nothingShownFocus;
    bool clearChecksAndDates = false; // clearing empties check and date boxes too
    // Name prefixes (exact, lower case) clearing empties; empty: str, num, txt, ato (and chk,
    // dat with clearChecksAndDates).
    QStringList clearPrefixes;
    bool clearResetsDate = false; // clearing puts the working date back into datDate
    bool requeryBeforeDuplicateCheck = false; // the duplicate test reads the table again first
    bool keyCheckedByForm = false; // the form's own checks look the key up in the table: no walk of the records
    // A new voucher is saved under the highest stored number plus one, read inside the save's
    // transaction, whatever number the clerk typed into its box (a stored one keeps its number).
    bool renumberNewAtSave = false;
    // A voucher whose date box comes after other checks checks it itself (VoucherEntryForm::
    // voucherDateValid); else the voucher base checks it after the number.
    bool dateCheckedByForm = false;
    // A number the clerk typed that another user took meanwhile is told as the database's key
    // refusal, "Duplicate Key Value."; false: in words naming the number.
    bool typedNumberTakenAsDuplicateKey = false;
    // Frames (by name) Esc hides first, before an open grid editor and the filter frame.
    QStringList escHidesFirst;
    // A list of the stored records on the form (a FlexGrid named fGrid): its SELECT, the key in
    // the first column. Empty: none.
    QString recordListQuery;
    // Its headings (a FlexGrid format string) and its column widths as parts of the grid's width;
    // with them an empty list keeps one blank row under its headings. Empty: the query's field
    // names at the grid's own widths.
    QString recordListFormat;
    QList<double> recordListWidths;
    // Filling the list at load, after a filter and at a clear that lifts one walks the records
    // to their end and leaves them there: Next and Previous then both show the last record.
    // false: the records stay where they stood.
    bool listFillLeavesRecordsAtEnd = false;
    // Added to the message of a save that failed on a duplicate key or another database error
    // ("Nothing was saved."); empty: the message alone.
    QString saveFailedNote;
    // A master whose names other tables store (core/NameReferences): a rename reaches them in the
    // save's transaction and a delete is refused while one names the record. Empty: none.
    QString namedMaster;
    // The window's frame has a fixed border with the close button only, no minimise and no
    // maximise (the master forms of the units form's pattern); false: the sizable frame.
    bool fixedFrame = false;
    // The base colour of the filter frame's dialog dress (its face and shaded edges; the caption
    // strip is blue with white text).
    std::array<int, 3> filterDialogBase { 225, 225, 225 };
    // The screen the form is laid out for, as the scaling's design code (1: 800 by 600, 2: 1024 by
    // 768); its load scales it from there to the actual screen.
    int designCode = 1;

    // A form over `table`, its records read in `key` order.
    static MasterEntryConfig forTable(const QString& formName, const QString& caption, const QString& table,
        const QString& key, const QString& keyCaption)
    {
        MasterEntryConfig c;
        c.formName = formName;
        c.caption = caption;
        c.recordSource = QStringLiteral("Select * from ") + table + QStringLiteral(" order by ") + key;
        c.keyField = key;
        c.keyCaption = keyCaption;
        return c;
    }
};

class MasterEntryForm : public QWidget, public KeyFieldHost, public RecordButtons {
    Q_OBJECT
public:
    // What a save does to the shown record.
    enum class SaveMode { Add = 0, Modify = 1, Delete = 2 };
    // View: a stored record shown, locked; Modify: that record open for changes; New: empty boxes
    // for a new record.
    enum class EntryMode { View, Modify, New };
    enum class Move { First, Next, Previous, Last, Current };

    explicit MasterEntryForm(MasterEntryConfig config, QWidget* parent = nullptr);
    ~MasterEntryForm() override;

    const MasterEntryConfig& config() const { return m_config; }

    // Drill-down entry: the first record whose key begins with the value (numeric keys: equals).
    void FindKeyFieldOfMaster(const QString& strValToBeSrchdFrmMstr) override;

    // Form events and handlers (public so that the main window and tests can drive them).
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void cmdSave_Click();
    void cmdModify_Click();
    void cmdDelete_Click();
    void cmdFilter_Click();
    void cmdClear_Click();
    void cmdReturn_Click();
    void cmdFirst_Click() { MoveToRecord(Move::First); }
    void cmdNext_Click() { MoveToRecord(Move::Next); }
    void cmdPrevious_Click() { MoveToRecord(Move::Previous); }
    void cmdLast_Click() { MoveToRecord(Move::Last); }
    void cmdFindKeyFieldOfMaster_Click();
    void cmdApplyFilter_Click();
    void cmdHideFrameSearch_Click();
    void cmdList_Click();
    void cmdMessage_Click();

    void SetEntryMode(EntryMode mode);
    bool recordShown() const { return blnRecordShown; }
    QString keyValue() const { return strKeyValue; }
    db::Recordset* masterRecordset() const;
    // The declared grids, in the order they were added.
    const QList<DetailGrid*>& detailGrids() const { return m_grids; }
    DetailGrid* detailGrid(int index = 0) const { return m_grids.value(index); }
    QWidget* keyBox() const;
    // Caption label of a data row: lblCaptions(index).
    QLabel* lblCaption(int index) const;

    // Controls, named as their objectName (the record commands come with RecordButtons).
    QPushButton* cmdList = nullptr; // only with a list title
    QPushButton* cmdMessage = nullptr; // the save lock's message button
    QFrame* FrameSearch = nullptr;
    QList<QLabel*> lblDialog;
    QLabel* lblListSearch = nullptr;
    QComboBox* lstSearch = nullptr;
    QLabel* lblCriteria = nullptr;
    Nedo* txtSearchCriteria = nullptr;
    QPushButton* cmdApplyFilter = nullptr;
    QPushButton* cmdHideFrameSearch = nullptr;
    FlexGrid* fGrid = nullptr; // the record list, with MasterEntryConfig::recordListQuery

    // The record list: filled again from the table, the shown record's row highlighted.
    void FillRecordList();
    void FillRecordListWalkingRecords();

protected:
    // The given buttons taken out of the window's button rows (a row left empty goes) and laid in
    // one new row, in their order, a stretch after them; the caller places the row.
    QHBoxLayout* takeButtonsIntoRow(const QList<QWidget*>& buttons);
    // The search frame's criteria: no quote and not "*" alone, a field chosen; else its message.
    bool searchCriteriaAccepted();
    // The recordset a search narrows once its criteria are accepted; nullptr: no search.
    db::Recordset* searchedRecordset();
    // Building the data area, in tab order.
    QGridLayout* fieldsLayout() const { return m_fields; }
    // A caption label "&<digit> <caption>[ *]" named lblCaptions(index) and a Nedo named name
    // (its Tag the caption without access key), on the next row of the data area.
    Nedo* addNedoField(int captionIndex, const QString& caption, const QString& name, const QString& tag,
        int maxLength = 0, bool required = false, int dataType = -1);
    // The same with a number box (makeNumberBox).
    Nedo* addNumberField(int captionIndex, const QString& caption, const QString& name, const QString& tag);
    // A fixed drop-down list (no typing) named name on the next row, holding items, none chosen.
    QComboBox* addListField(
        int captionIndex, const QString& caption, const QString& name, const QString& tag, const QStringList& items);
    // A control that takes part in the tab order after the data rows added so far.
    void addTabStop(QWidget* control) { m_tabFields.append(control); }
    // A further floating dialog of the form (options, labour, rates): its frame laid out by its own
    // layout, labels' element 0 on it outside the layout; dressed at load with the filter frame, in
    // the base colour with the caption strip in captionBack and white letters.
    void addFloatingDialog(QList<QLabel*>& labels, QFrame* frame, const QString& caption, std::array<int, 3> base,
        quint32 captionBack = 0xFF0000, bool draggable = true);
    // A caption label and any control on the next row; returns the label.
    QLabel* addFieldRow(int captionIndex, const QString& captionText, QWidget* control, int columnSpan = 1);
    // Controls side by side in one widget without margins, for one cell of a field row.
    QWidget* sideBySide(const QList<QWidget*>& controls);
    // A label named lblCaptions(index) without a row of its own.
    QLabel* makeCaption(int captionIndex, const QString& captionText);
    // A button of the window's own, in the tab order after Find and before List, in every mode.
    void addOwnButton(QWidget* button);
    // A Nedo named name inside parent, with the properties of a new box (and the data type given).
    static Nedo* newNedo(QWidget* parent, const QString& name, int dataType = -1);
    // A look-up list named name inside parent: new properties, blanks significant in its search,
    // its Tag the caption the binder's messages use.
    static Pikro* newPikro(QWidget* parent, const QString& name, const QString& tag = {});
    // A number box: dtNumberDecimal, "#,###.00", right-aligned.
    static void makeNumberBox(Nedo* box, const QString& format = QStringLiteral("#,###.00"));
    // Area under the data rows for grids and frames.
    QVBoxLayout* extraLayout() const { return m_extra; }
    // A further control group; returns its index.
    int addGroup(std::unique_ptr<db::Recordset> rst, const QString& tag);
    db::Recordset* group(int index) const;
    int groupCount() const { return int(rstGroups.size()); }
    // A grid of lines of a detail table; lay out its grid() in the data area.
    DetailGrid* addDetailGrid(DetailGridSetup setup);
    // The key of the stored record on show (as the lines hold it), and the key typed in the box.
    QVariant shownKey() const;
    QVariant enteredKey() const;
    // The value of a header control as a field of that prefix stores it (dat: a date).
    QVariant headerValue(const QString& field) const;

    // Template roles a form may extend (call the base).
    virtual void FillLookupLists() { }
    virtual void afterRecordsetsOpened() { }
    virtual void DisplayRecord();
    virtual void ClearEntryFields();
    virtual void LockDataControls(bool locked);
    virtual bool beforeLinesChecked() { return true; }
    virtual bool validateBeforeKeyCheck() { return true; }
    virtual bool validateFields();
    // Before Delete asks for confirmation: a record the form keeps whatever the user's rights
    // says why and returns false.
    virtual bool deleteAllowed() { return true; }
    virtual void beforeDuplicateCheck() { }
    // A new record's key the form proposed itself (a voucher's next number), not one the user
    // typed: the duplicate test leaves it to claimKeys, which moves it on when it is taken.
    virtual bool keyProposed() const { return false; }
    // Inside the save's transaction (the database's write lock held, so what is free stays free),
    // before anything is written: the numbers the record is saved under, each through claimNumber.
    virtual void claimKeys(SaveMode /*mode*/) { }
    // A number inside the save's transaction: a free one is kept; a taken one the form proposed
    // moves on to nextFree() and the user is told after the commit ("Saved as No. N (No. M was
    // taken by another user meanwhile)."; series: "Payment " before "No. N"); a taken one the
    // user typed stops the save with a message naming it (what: "Voucher No"), or as the
    // database's key refusal ("Duplicate Key Value.") with typedNumberTakenAsDuplicateKey.
    // Returns the number to save under.
    qint64 claimNumber(qint64 number, bool proposed, const QString& what, const std::function<bool(qint64)>& taken,
        const std::function<qint64()>& nextFree, const QString& series = {});
    // Tells the user after the commit that the save took `saved` as `taken` was gone.
    void noteMovedOn(qint64 saved, qint64 taken, const QString& series = {});
    // What the form shows its records from besides its groups, read again after another user's
    // change stopped a save (default: the external record source).
    virtual void rereadRecords();
    // Whether the key is stored, asked of the table by query; none: the records are walked.
    virtual std::optional<bool> keyStoredByQuery(const QString& /*key*/) { return std::nullopt; }
    // What the Find button does with the answer to its input box (default: a non-empty answer is
    // looked for).
    virtual void findTypedKey(const QString& answer);
    // The master records read again, the form's filter kept.
    void requeryMaster();
    // Whether anything was saved (by this program or another user) since the records were read.
    bool recordsChangedSinceRead();
    // The form's records read again (the master or external source and the further groups), the
    // search frame's filter kept, and noted as read now.
    void readRecordsAgain();
    // readRecordsAgain when something was saved since they were read; true when it read them.
    bool readRecordsIfChanged();
    // The commit stamp (clsADO::CurrentTransactionNo) as of which the records were read; -1 when
    // not known. A form whose records another part keeps answers for that part.
    virtual int recordsReadAt() const { return m_recordsReadAt; }
    virtual void setRecordsReadAt(int stamp) { m_recordsReadAt = stamp; }
    virtual void beforeWriteMaster(SaveMode /*mode*/) { }
    virtual void writeDetails(SaveMode /*mode*/) { }
    // After every write of a save or delete, inside its transaction (values derived from the table).
    virtual void afterWrites(SaveMode /*mode*/) { }
    virtual void afterCommit(SaveMode /*mode*/) { }
    virtual void loadStep() { }
    virtual void unloadStep() { }
    virtual void clearStep() { }
    virtual QWidget* keyFocusTarget() const;
    // A box a refusal names is made visible first (one inside a closed floating dialog).
    virtual void revealControl(QWidget* /*box*/) { }
    virtual bool handleKey(int& /*keyCode*/, int /*shift*/) { return false; }
    virtual void applyRights();
    virtual void afterModifyStarted() { }
    // Something was saved since the records were read while the shown record is being modified:
    // a form may carry into it what others renamed, keeping what the clerk typed.
    virtual void savedElsewhereWhileModifying() { }

    // Forms whose records another part keeps (the general voucher writes through the accounting
    // engine's voucher buffers). externalRecordSource: the recordset shown, navigated, searched
    // and tested for duplicates instead of one opened from recordSource (asked afresh each time:
    // its owner may rebuild it). writeRecord: inside the save's one transaction, writes (Add,
    // Modify) or deletes the record and returns true; the template then writes no master row,
    // group or grid, and maps its errors as its own.
    virtual db::Recordset* externalRecordSource() const { return nullptr; }
    // Whether there is a record source at all, without reading one that is read on first use.
    virtual bool hasRecordSource() const { return masterRecordset() != nullptr; }
    virtual bool writeRecord(SaveMode /*mode*/) { return false; }

    // The other template roles.
    void MoveToRecord(Move move);
    void ClearAllFilters();
    void IndexKeyField();
    bool ValidateRecord();
    bool commitOpenEditors();
    void SaveRecord(SaveMode mode);
    void WriteMasterRecord(SaveMode mode);
    void focusKeyBox();
    // Where Modify and Delete leave the focus after saying no record is shown.
    void focusNothingShown();
    // The user's right by field name of the user's row ("chkDeleteEntries"); true without a user row
    // when rights are not checked.
    bool userHas(const char* right) const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

    // Key preview: every key of the form's controls comes here first. keyCode 0 swallows it.
    void Form_KeyDown(int& keyCode, int shift);

    std::vector<std::unique_ptr<db::Recordset>> rstGroups;
    QStringList strGroupTags;
    saveEditProcessor binder;
    QString strKeyValue;
    bool blnRecordShown = false;
    int bytKeptGroup = 0;
    int lngRetryCounter = 0;

private:
    void buildUi();
    void showMessageButton(const QString& caption);
    void hideMessageButton();
    void chainTabOrder(bool modifyMode);
    bool takeSaveLock();
    void releaseSaveLock(bool force = false);
    void freeLockKeyOnly();
    void keepSaveLockAfterRefusal(const QString& caption = QStringLiteral("Saving..."));
    void searchFailedUnderLock();
    bool refusalKeepsNotice() const;
    void refusedAsDuplicateKey();
    void dressFilterFrame();
    struct FloatingDialog {
        QList<QLabel*>* labels;
        QFrame* frame;
        QString caption;
        std::array<int, 3> base;
        quint32 captionBack;
        bool draggable;
    };
    std::vector<FloatingDialog> m_floatingDialogs;
    QList<QWidget*> dataControls() const;
    bool rowKeyEquals(const QVariant& value, const QString& text) const;
    QVariant keyFromText(const QString& text) const;
    void writeGroups(SaveMode mode);
    void showStoredRecord(const QString& key);
    // Whether the master records read hold this key; the records then stand on it.
    bool recordStored(const QString& key);
    void keepTypedLinesAsShown();
    bool seekKey(db::Recordset* rs, const QVariant& key);
    bool gridKey(int& keyCode, QWidget* focus);
    bool numbersFit();
    void highlightListedRecord();
    void formatRecordList();
    void sizeRecordList();
    void openListedRecord(int row);
    int listedRowOf(const QString& key) const;
    void followSaveInList(SaveMode mode, int listedRow);
    bool focusPastDisabledBuddy(QObject* watched, QEvent* event);

    MasterEntryConfig m_config;
    QGridLayout* m_fields = nullptr;
    QVBoxLayout* m_extra = nullptr;
    int m_fieldRow = 0;
    QList<QWidget*> m_tabFields;
    QList<QWidget*> m_ownButtons;
    QStringList m_listFields; // the record list's columns: the boxes a saved row is made of
    bool m_listScrollPending = false; // the current row to scroll into view once the list is laid out
    db::FilterExpression m_masterFilter; // the filter frame's filter, kept to put it back
    bool m_masterFiltered = false;
    // The record list shows only the records of the filter applied last, until the form is
    // cleared (a find takes the filter off the records, not off the list).
    db::FilterExpression m_listFilter;
    bool m_listFiltered = false;
    std::shared_ptr<SaveLock> m_lock;
    bool m_waitingForLock = false;
    bool m_lockWaitCancelled = false;
    bool m_listsFilled = false; // the look-up lists were filled since the load
    bool m_unloaded = false;
    const QEvent* m_seenKeyEvent = nullptr;
    QPointer<QObject> m_seenKeyReceiver;
    QPointer<QWidget> m_keyTarget;
    QList<DetailGrid*> m_grids;
    QStringList m_movedOn; // numbers this save moved on, told once it committed
    EntryMode m_entryMode = EntryMode::New;
    int m_recordsReadAt = -1;
};
