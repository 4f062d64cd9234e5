// Runs one operation on a whole folder in a process of its own (a change of the database key, a
// backup, a restore) and stops it right after the given step: killed (SIGKILL: no clean-up of
// any kind), as a power cut or a killed program would stop it, or paused until a line arrives on
// its standard input, as a change still running. TEJORA_HOME names the program folder. A closing
// holds the company as the menu's closing does, settles what an earlier one left, and closes the
// company's current year into the year after it.
//     cut_child key <data folder> <old key> <new key> <step> [pause]
//     cut_child backup <data folder> <backup root> <skipped name> <d-m-yyyy> <key> <step>
//     cut_child restore <data folder> <backup folder> <kept name> <key> <backup key> <step>
//     cut_child close <company folder> <key> <step>        (the year-end closing, into the next year)
//     cut_child files <data folder> <step>     (the files of fixed names: a company added to the
//                                               index with its folder and database, a setting of
//                                               tejora.ini, the backup folder kept, a text page)
// The step is its number (1-based; 0 = run to the end) or its name. Prints each step as it is
// done, and "paused" when it waits. Under the disk stand-in (tests/durability) each step is marked
// in its record too.

#include "app/BackupRestore.h"
#include "app/CompanyIndex.h"
#include "app/DatabaseRekey.h"
#include "app/FolderLock.h"
#include "app/YearEnd.h"
#include "core/InstallationSettings.h"
#include "core/clsADO.h"
#include "platform/db/Connection.h"
#include "platform/runtime/AnsiTextFile.h"
#include "platform/runtime/VbFiles.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>
#include <dlfcn.h>
#include <iostream>
#include <stdexcept>
#include <string>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString operation = args.value(1);
    const int stepArg = operation == QLatin1String("key") ? 5
        : operation == QLatin1String("close")             ? 4
        : operation == QLatin1String("files")             ? 3
                                                          : 7;
    if (args.size() <= stepArg)
        return 2;
    bool numbered = false;
    const int stopAt = args.at(stepArg).toInt(&numbered);
    const QString stopName = numbered ? QString() : args.at(stepArg);
    const bool pause = args.value(stepArg + 1) == QLatin1String("pause");
    int done = 0;
    QTextStream out(stdout);
    using Mark = void (*)(const char*);
    const auto mark = reinterpret_cast<Mark>(dlsym(RTLD_DEFAULT, "tejora_standin_mark"));
    const auto step = [&](const QString& name) {
        out << name << Qt::endl;
        if (mark)
            mark(name.toUtf8().constData());
        if (++done != stopAt && name != stopName)
            return;
        if (!pause)
            std::raise(SIGKILL);
        out << "paused" << Qt::endl;
        std::string line;
        std::getline(std::cin, line);
    };
    try {
        if (operation == QLatin1String("key"))
            DatabaseRekey::changeKey(args.at(2), args.at(3), args.at(4), {}, step);
        else if (operation == QLatin1String("backup"))
            backup::BackupDataFolder(args.at(2), args.at(3), args.at(4),
                QDate::fromString(args.at(5), QStringLiteral("d-M-yyyy")), args.at(6), {}, step);
        else if (operation == QLatin1String("restore"))
            backup::RestoreDataFolder(args.at(2), args.at(3), args.at(4), args.at(5), args.at(6), {}, step);
        else if (operation == QLatin1String("close")) {
            const QString folder = QDir::cleanPath(args.at(2));
            db::Connection company;
            company.open(folder + QStringLiteral("/Data.mdb"), args.at(3));
            const QList<QVariantList> year = company.rows(QStringLiteral(
                "SELECT datStartDate, datEndDate FROM Ac_FinancialYear WHERE CurrentYear = 1 ORDER BY rowid LIMIT 1"));
            yearend::Closing closing;
            closing.company = &company;
            closing.companyFile = folder + QStringLiteral("/Data.mdb");
            closing.key = args.at(3);
            closing.closedStart = StoredDate(year.value(0).value(0));
            closing.closedEnd = StoredDate(year.value(0).value(1));
            closing.newStart = closing.closedEnd.addDays(1);
            closing.newEnd = closing.closedEnd.addYears(1);
            const QString name = yearend::ArchiveFolderName(closing.closedStart, closing.closedEnd);
            closing.archiveFolder = folder + QLatin1Char('/') + name;
            closing.carryStockHeads = yearend::CanCarryStockHeads();
            closing.carryFinishedStock = yearend::CanCarryFinishedStock();
            closing.step = step;
            FolderLock alone;
            QString refusal;
            if (!yearend::LockCompanyForClosing(alone, folder, name, &refusal)) {
                out << "failed: " << refusal << Qt::endl;
                return 1;
            }
            for (const QString& said :
                yearend::SettleInterruptedClosings(folder, closing.key, closing.closedStart, closing.closedEnd))
                out << "settled: " << said << Qt::endl;
            if (QFileInfo::exists(closing.archiveFolder)) {
                out << "failed: Folder " << name << " already exists." << Qt::endl;
                return 1;
            }
            yearend::CloseFinancialYear(closing);
        } else if (operation == QLatin1String("files")) {
            const QString data = QDir::cleanPath(args.at(2)) + QLatin1Char('/');
            CompanyRecord record;
            record.numCompNo = 5000;
            record.strCompName = QStringLiteral("Nayi Bricks");
            const CompanyIndex index(data);
            index.append(record);
            step(QStringLiteral("company indexed"));
            vb::makeFolder(index.companyFolder(record.numCompNo));
            vb::copyFile(data + QStringLiteral("Data.mdb"),
                index.companyFolder(record.numCompNo) + QStringLiteral("Data.mdb"), false);
            step(QStringLiteral("company made"));
            if (!InstallationSettings::setValue(QStringLiteral("LastUser"), QStringLiteral("Clerk")))
                throw std::runtime_error("tejora.ini cannot be written");
            step(QStringLiteral("setting written"));
            const QString home = InstallationSettings::programFolder() + QLatin1Char('/');
            backup::SaveDefaultBackupFolder(home + QStringLiteral("DefBackPath.001"), data + QStringLiteral("Backup"));
            step(QStringLiteral("backup folder kept"));
            vb::AnsiTextFile page;
            page.create(home + QStringLiteral("LGR.TXT"));
            page.writeLine(QStringLiteral("Ledger of Ram Traders"));
            page.close();
            step(QStringLiteral("text page written"));
        } else
            return 2;
    } catch (const backup::Failure& e) {
        out << "failed: " << e.text << Qt::endl;
        return 1;
    } catch (const std::exception& e) {
        out << "failed: " << e.what() << Qt::endl;
        return 1;
    }
    return 0;
}
