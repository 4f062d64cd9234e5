#pragma once
// Files a test reads or starts, found from the test program's own folder. The paths compiled in
// are relative to it, so that a build in another folder compiles the tests to the same objects.

#include <QCoreApplication>
#include <QDir>
#include <QString>

namespace testsupport {

// A path relative to the folder the test program runs from (its helper programs are built there).
inline QString besideProgram(const QString& relative)
{
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(relative));
}

#ifdef TEJORA_SOURCE_FROM_PROGRAM
// A path in the source tree.
inline QString sourcePath(const QString& relative)
{
    return besideProgram(QStringLiteral(TEJORA_SOURCE_FROM_PROGRAM "/") + relative);
}
#endif

} // namespace testsupport
