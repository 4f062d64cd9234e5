#pragma once
// Globals shared by every form: the shared database object, the current financial year, the
// working date, the logged-in user, and the option globals that LoadOptions fills. They all
// live in the session (core/Session.h); ResetSession puts them back to their start values.

#include "core/Session.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <memory>

// The names below are the session's parts (core/Session.h) under the names the forms use.

// The one shared database object, made when first referenced: objADO->MakeRecordSet(...).
extern SharedADO& objADO;

// First and last day of the current financial year (Initialize_fYearVars).
extern QDate& datFinYearStart;
extern QDate& datFinYearEnd;
// Preset of the entry forms' date fields (LoadOptions, "Change Date").
extern QDate& datWorkingDate;

// Data folder with its trailing separator, from the Path row of LData.mdb.
extern QString& strApplicationPath;
extern QString& strCurrentUser;
// The logged-in user's row of Users (with the six rights), kept while logged in.
extern std::unique_ptr<db::Recordset>& rstCurrentUser;

// Option globals, loaded from Defs at each company opening and set again by the options dialog.
extern bool& blnAskForBackup;
extern QString& strBackupAfterTime;
extern QString& strOperatingSystem;
extern qint16& intPrnTopMargin;
extern qint16& intPrnBottomMargin;
extern qint16& intPrnLeftMargin;
extern qint16& intPrnRightMargin;
extern qint16& intPrnPaperLength;
extern qint16& intPrnPaperWidth;
extern bool& blnUseChakka;
extern qint16& intKeepCustomMenuOpened;
extern qint16& intPikroListHeight;
extern qint16& intPikroFontSize;

// Puts every option global back to its value at the start of a run (part of ResetSession).
void ResetOptionGlobals();

// Ending the program after a fatal message (a company database without a current year).
// EndProgram asks the application to quit and throws ProgramEnd so that the work in hand stops
// at once; main() and the event-level handlers let ProgramEnd pass (or catch it and return).
// Before the event loop runs, main() checks ProgramEndRequested() instead of entering it.
struct ProgramEnd {
    int exitCode = 1;
};
[[noreturn]] void EndProgram(int exitCode = 1);
bool ProgramEndRequested();
// Forgets a request (tests that take the fatal path and go on).
void ClearProgramEndRequest();
