#pragma once
// The helper program cut_child (child/cut_child.cpp): one operation on a whole folder run in a
// process of its own, killed or paused right after a step, with TEJORA_HOME set to the program
// folder given.
#include "core/InstallationSettings.h"
#include "tests/support/TestPaths.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace testsupport {

struct CutChild {
    QProcess process;
    QString said; // what it printed so far

    // relative: where cut_child is built, seen from the test program's folder.
    void start(const QString& home, const QStringList& arguments, const QString& relative = QStringLiteral("cut_child"))
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(InstallationSettings::HomeVariable), home);
        env.remove(QString::fromLatin1(InstallationSettings::DatabasePasswordVariable));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(besideProgram(relative), arguments);
    }

    // True once it was killed at its step.
    bool killed()
    {
        const bool ended = process.waitForFinished(120000);
        said += QString::fromLocal8Bit(process.readAll());
        return ended && process.exitStatus() == QProcess::CrashExit;
    }

    // True once it waits at its step.
    bool paused()
    {
        while (!said.contains(QStringLiteral("\npaused\n")) && process.waitForReadyRead(120000))
            said += QString::fromLocal8Bit(process.readAll());
        return said.contains(QStringLiteral("\npaused\n"));
    }

    // Lets it go on from its step; true when it then ran to its end.
    bool finishes()
    {
        process.write("\n");
        process.closeWriteChannel();
        const bool ended = process.waitForFinished(120000);
        said += QString::fromLocal8Bit(process.readAll());
        return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }
};

}
