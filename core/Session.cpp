/*
 * Holds the process's one Session and binds the usual global names to its parts as references, so
 * a write through either side is seen by the other. ResetSession takes that state down by scope:
 * first the parts held here, then the steps registered by other layers. Rights are read from the
 * logged-in user's row, and a window's form name is turned into the field to test by a source
 * installed at run time. The financial year's dates are kept with the name of the database they
 * came from, which decides whether they still count as known.
 */
#include "core/Session.h"

#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/ui/MsgBox.h"

#include <vector>

namespace {

// Defined before the names below, which are bound to its parts when the program loads.
Session session;

struct ResetStep {
    SessionScope scope;
    std::function<void()> step;
};

std::vector<ResetStep>& resetSteps()
{
    // Built on the first call, so a step can be registered while another file's static objects are
    // still being set up, whatever the order in which files are initialised.
    static std::vector<ResetStep> steps;
    return steps;
}

// A full reset runs every step. Otherwise the scopes must be equal: a Company step is passed over
// by a User reset, and a step registered for All runs in a full reset only.
bool applies(SessionScope step, SessionScope reset) { return reset == SessionScope::All || step == reset; }

bool userRowReadable()
{
    // A value can be read only from an open recordset standing on a record, so a row that is
    // missing, empty or moved past either end counts as nobody logged in.
    const auto& row = session.currentUserRow;
    return row && row->isOpen() && row->recordCount() > 0 && !row->eof() && !row->bof();
}

}

SharedADO& objADO = session.objADO;

QDate& datFinYearStart = session.finYearStart;
QDate& datFinYearEnd = session.finYearEnd;
QDate& datWorkingDate = session.workingDate;

QString& strApplicationPath = session.applicationPath;
QString& strCurrentUser = session.currentUser;
std::unique_ptr<db::Recordset>& rstCurrentUser = session.currentUserRow;

std::unique_ptr<db::Recordset>& rstDefs = session.defs;

bool& blnAskForBackup = session.options.askForBackup;
QString& strBackupAfterTime = session.options.backupAfterTime;
QString& strOperatingSystem = session.options.operatingSystem;
qint16& intPrnTopMargin = session.options.prnTopMargin;
qint16& intPrnBottomMargin = session.options.prnBottomMargin;
qint16& intPrnLeftMargin = session.options.prnLeftMargin;
qint16& intPrnRightMargin = session.options.prnRightMargin;
qint16& intPrnPaperLength = session.options.prnPaperLength;
qint16& intPrnPaperWidth = session.options.prnPaperWidth;
bool& blnUseChakka = session.options.useChakka;
qint16& intKeepCustomMenuOpened = session.options.keepCustomMenuOpened;
qint16& intPikroListHeight = session.options.pikroListHeight;
qint16& intPikroFontSize = session.options.pikroFontSize;

SharedADO::SharedADO() = default;
SharedADO::~SharedADO() = default;

clsADO* SharedADO::get()
{
    // A pointer taken from here is good only until reset(); going through objADO each time picks
    // up the fresh instance.
    if (!instance)
        instance = std::make_unique<clsADO>();
    return instance.get();
}

void SharedADO::reset() { instance.reset(); }

Session& CurrentSession() { return session; }

void ResetOptionGlobals()
{
    session.workingDate = QDate();
    // Assigned into the existing object, not replaced by another one, so the references bound to
    // its fields above stay valid.
    session.options = SessionOptions();
}

void ResetSession(SessionScope scope)
{
    if (applies(SessionScope::User, scope)) {
        session.currentUserRow.reset();
        session.currentUser.clear();
    }
    if (applies(SessionScope::Company, scope)) {
        // The Defs cache reads through the connection: it goes first.
        session.defs.reset();
        session.objADO.reset();
        // This drops only the name of the database the year was read from; the dates themselves
        // are cleared separately below.
        ForgetFinancialYear();
        session.finYearStart = QDate();
        session.finYearEnd = QDate();
        ResetOptionGlobals();
    }
    // Registered steps run in the order they were added, after the parts above are cleared. A
    // Company step that used objADO here would bring a new database object into being.
    for (const ResetStep& step : resetSteps()) {
        if (applies(step.scope, scope))
            step.step();
    }
    if (scope == SessionScope::All) {
        session.applicationPath.clear();
        ClearProgramEndRequest();
    }
}

bool AddSessionResetStep(SessionScope scope, std::function<void()> step)
{
    // Steps are neither compared nor removed: one added twice runs twice in each matching reset.
    resetSteps().push_back({ scope, std::move(step) });
    return true;
}

bool UserHasRight(const char* field)
{
    if (!userRowReadable())
        return false;
    const QString name = QString::fromLatin1(field);
    // The field is looked up before it is read, so a row without that column gives no right.
    if (session.currentUserRow->fieldIndex(name) < 0)
        return false;
    const QVariant v = session.currentUserRow->value(name);
    // Any number but 0 grants the right, so both 1 and -1 count as set; a null does not.
    return !v.isNull() && v.toInt() != 0;
}

namespace {
std::function<QString(const QString&)>& windowWriteRightSource()
{
    static std::function<QString(const QString&)> source;
    return source;
}
}

void SetWindowWriteRightSource(std::function<QString(const QString& formName)> source)
{
    windowWriteRightSource() = std::move(source);
}

QString WindowWriteRight(const QString& formName)
{
    const auto& source = windowWriteRightSource();
    return source && !formName.isEmpty() ? source(formName) : QString();
}

bool MayWriteThrough(const QString& formName)
{
    const QString right = WindowWriteRight(formName);
    // An empty right lets the write pass without looking at the user's row, so it passes even with
    // nobody logged in.
    if (right.isEmpty() || UserHasRight(right.toLatin1().constData()))
        return true;
    ui::MsgBox::show(strCurrentUser + QStringLiteral(" is not authorized to use this option."), vbInformation);
    return false;
}

QString CurrentUserRowName()
{
    if (!userRowReadable() || session.currentUserRow->fieldIndex(QStringLiteral("strUserName")) < 0)
        return QString();
    return session.currentUserRow->value(QStringLiteral("strUserName")).toString();
}

bool FinancialYearKnownFor(const QString& database)
{
    // The empty test comes first because a forgotten year has an empty name, which would otherwise
    // match an empty database name.
    return !session.finYearReadFrom.isEmpty() && session.finYearReadFrom == database;
}

void SetFinancialYear(const QDate& start, const QDate& end, const QString& readFrom)
{
    session.finYearStart = start;
    session.finYearEnd = end;
    session.finYearReadFrom = readFrom;
}

void ForgetFinancialYear() { session.finYearReadFrom.clear(); }
