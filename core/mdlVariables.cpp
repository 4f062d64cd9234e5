/*
 * Ends the program by recording the request, telling the application object, if there is one, to
 * exit, then throwing ProgramEnd.
 */
#include "core/mdlVariables.h"

#include <QCoreApplication>

namespace {
bool programEndRequested = false;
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
