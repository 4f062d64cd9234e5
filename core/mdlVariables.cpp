#include "core/mdlVariables.h"

#include "core/clsADO.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>

SharedADO objADO;

QDate datFinYearStart;
QDate datFinYearEnd;
QDate datWorkingDate;

QString strApplicationPath;
QString strCurrentUser;
std::unique_ptr<db::Recordset> rstCurrentUser;

bool blnAskForBackup = false;
QString strBackupAfterTime;
QString strOperatingSystem;
qint16 intPrnTopMargin = 0;
qint16 intPrnBottomMargin = 0;
qint16 intPrnLeftMargin = 0;
qint16 intPrnRightMargin = 0;
qint16 intPrnPaperLength = 0;
qint16 intPrnPaperWidth = 0;
bool blnUseChakka = false;
qint16 intKeepCustomMenuOpened = 0;
qint16 intPikroListHeight = 0;
qint16 intPikroFontSize = 0;

namespace {
bool programEndRequested = false;
}

SharedADO::SharedADO() = default;
SharedADO::~SharedADO() = default;

clsADO* SharedADO::get()
{
    if (!instance)
        instance = std::make_unique<clsADO>();
    return instance.get();
}

void SharedADO::reset() { instance.reset(); }

void ResetOptionGlobals()
{
    datWorkingDate = QDate();
    blnAskForBackup = false;
    strBackupAfterTime.clear();
    strOperatingSystem.clear();
    intPrnTopMargin = 0;
    intPrnBottomMargin = 0;
    intPrnLeftMargin = 0;
    intPrnRightMargin = 0;
    intPrnPaperLength = 0;
    intPrnPaperWidth = 0;
    blnUseChakka = false;
    intKeepCustomMenuOpened = 0;
    intPikroListHeight = 0;
    intPikroFontSize = 0;
}

void EndProgram(int exitCode)
{
    programEndRequested = true;
    if (QCoreApplication::instance())
        QCoreApplication::exit(exitCode);
    throw ProgramEnd { exitCode };
}

bool ProgramEndRequested() { return programEndRequested; }

void ClearProgramEndRequest() { programEndRequested = false; }
