#pragma once
// The way into the program: local settings (LData.mdb), the shared configuration database
// (Config.mdb), the login, the company window, then the main window.

#include <QString>

class clsADO;
class QApplication;

namespace Startup {

// <program folder>/LData.mdb
QString localDatabasePath();
// Creates a database file from the program's own schema of that kind (LData.mdb, Config.mdb), or
// brings an existing one up to it (SchemaManager).
void createLocalDatabase(const QString &path, const QString &password);
void prepareConfigDatabase(const QString &path, const QString &password);

// The program's Config.mdb instance (the data folder strApplicationPath); it lives for the whole
// run, since the logged-in user's row rstCurrentUser is read through it. Re-pointed when the
// data folder changed since it was opened.
clsADO &configDatabase();

// A first run: when the program folder has no LData.mdb, it is made with a data folder
// <program folder>/Data holding Config.mdb, the template Data.mdb and an empty company index.
// Returns true when it set up a new installation.
bool prepareNewInstallation();

// Everything before the login: an interrupted change of the database key finished or undone,
// the first start, the program folder prepared, the installation's key checked (and asked for
// when it does not open the databases). False when the program is to end.
bool prepare();

// Runs the login; returns the exit code of the event loop (or of an early end).
int run(QApplication &app);

// Ends the program from inside an event handler: the event loops are asked to quit and
// ProgramEndRequested() turns true; nothing is thrown.
void requestProgramEnd(int exitCode = 0);

// The product name shown in captions.
QString productName();

} // namespace Startup

// Configures the company window before it is shown (the main window to open, the files a new
// company needs, the procedure run after a company is opened).
void PrepareCompanySelection();

// True when the logged-in user's row has chkAdmin set.
bool CurrentUserIsAdmin();
// The refusal of a command the user's rights forbid: "<name> is not authorized to use this option."
void ShowNotAuthorized();
