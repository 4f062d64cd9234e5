#pragma once
// The state of the running session in one place: the shared database object, the financial
// year, the working date, the logged-in user with the six rights, and the options loaded from the
// open company. mdlVariables.h and mdlLocal.h give its parts their usual names (objADO,
// datFinYearStart, strCurrentUser, rstCurrentUser, rstDefs, blnUseChakka …) as references into it.
//
// Only declarations of clsADO and db::Recordset are needed here, so the database object can use
// the session without the two headers including each other.

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class clsADO;
namespace db {
class Recordset;
}

// The one shared database object, made when first referenced: objADO->MakeRecordSet(...).
class SharedADO {
public:
    SharedADO();
    ~SharedADO();
    SharedADO(const SharedADO&) = delete;
    SharedADO& operator=(const SharedADO&) = delete;

    clsADO* operator->() { return get(); }
    clsADO& operator*() { return *get(); }
    clsADO* get();
    bool exists() const { return instance != nullptr; }
    // Ends the instance (its connection closes); the next reference makes a fresh one.
    void reset();

private:
    std::unique_ptr<clsADO> instance;
};

// The options LoadOptions copies from the company's Defs (and the options dialog sets again).
// The values here are those of a run before any company is opened.
struct SessionOptions {
    bool askForBackup = false;
    QString backupAfterTime;
    QString operatingSystem;
    qint16 prnTopMargin = 0;
    qint16 prnBottomMargin = 0;
    qint16 prnLeftMargin = 0;
    qint16 prnRightMargin = 0;
    qint16 prnPaperLength = 0;
    qint16 prnPaperWidth = 0;
    bool useChakka = false;
    qint16 keepCustomMenuOpened = 0;
    qint16 pikroListHeight = 0;
    qint16 pikroFontSize = 0;
};

struct Session {
    SharedADO objADO;

    // The current financial year, and the database it was read from.
    QDate finYearStart;
    QDate finYearEnd;
    QString finYearReadFrom;

    QDate workingDate;
    QString applicationPath; // the data folder, with its trailing separator

    QString currentUser;
    std::unique_ptr<db::Recordset> currentUserRow; // the user's row of Users, with the six rights

    std::unique_ptr<db::Recordset> defs; // the open company's Defs, cached by GetOption/SaveOption
    SessionOptions options;
};

Session& CurrentSession();

// What a reset ends. Company: the database object (a fresh instance next time), the year, the
// Defs cache, the options and the company record; what a change of company leaves behind.
// User: the logged-in user's row and name; what a change of user leaves behind. All: both, the
// data folder and a pending request to end the program: the state at the start of a run.
enum class SessionScope { User, Company, All };
void ResetSession(SessionScope scope = SessionScope::All);

// Layers above core keep a little session state of their own (the company record, the
// configuration database); they hand a step to ResetSession once, when they start.
bool AddSessionResetStep(SessionScope scope, std::function<void()> step);

// The one reader of the logged-in user's rights: true when the user's row has the field set
// (chkAdmin, chkMakeEntries, chkModifyEntries, chkDeleteEntries, chkViewReports,
// chkAddModiDelMasters). Nobody logged in, or a field the row lacks, grants nothing.
bool UserHasRight(const char* field);
// The logged-in user's name as stored in the row ("" when nobody is logged in).
QString CurrentUserRowName();

// The right of the user's row that writing through a window needs, by the window's form name:
// the strictest right of the menu commands that open it ("chkAdmin", the masters'
// "chkAddModiDelMasters"), "" when none asks more than the entry rights. The command registry
// answers it; each window asks it in its own save, whichever way it was opened.
QString WindowWriteRight(const QString& formName);
void SetWindowWriteRightSource(std::function<QString(const QString& formName)> source);
// True when the logged-in user holds the window's write right; otherwise shows
// "<user> is not authorized to use this option." and gives false.
bool MayWriteThrough(const QString& formName);

// The financial year as last read from the given database (clsADO's full path); false when it
// has not been read from it since the last change.
bool FinancialYearKnownFor(const QString& database);
// Sets the current year's dates, read from (or just written to) the given database.
void SetFinancialYear(const QDate& start, const QDate& end, const QString& readFrom);
// The next date check reads the year again.
void ForgetFinancialYear();
