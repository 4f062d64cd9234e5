// The main window's year-end commands: closing the current financial year into an archive, and
// updating the openings of the current year from the previous year's archive.

#include "app/mdiMain.h"

#include "app/FolderLock.h"
#include "app/YearEnd.h"
#include "app/frmSelectYear.h"
#include "app/frmSetFinancialYear.h"
#include "core/LongOperation.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/frmPBar.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

namespace {

const QString confirmTitle = QStringLiteral("Confirm!");
const QString informationTitle = QStringLiteral("Information!");

QString companyFolder()
{
    QString folder = objADO->DBPath;
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

// Both commands work on the current year: while an archive is open objADO points at it.
bool refusedInPreviousYear(const QString& what)
{
    if (!IsPreviousYearOpen())
        return false;
    ui::MsgBox::show(QStringLiteral("A previous year is open. %1 only in the current year: choose \"%2\" "
                                    "first.")
                         .arg(what, frmSelectYear::ResumeCaption),
        vbInformation, informationTitle);
    return true;
}

// Repaints only: no click may start other work on the connection mid-transaction.
void letPaint() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

}

void mdiMain::mnuCloseCurFinYear_Click()
{
    if (refusedInPreviousYear(QStringLiteral("The financial year can be closed")))
        return;
    if (ui::MsgBox::show(QStringLiteral("This action will close current financial year. Do you want to continue?"),
            vbYesNo, confirmTitle)
        != vbYes)
        return;
    const QDate closedStart = datFinYearStart;
    const QDate closedEnd = datFinYearEnd;
    const QString name = yearend::ArchiveFolderName(closedStart, closedEnd);
    const QString folder = companyFolder() + name;
    // The company to itself before anything is looked at or changed: no other Tejora has it
    // open (its saves would miss the archive or land in the new year), nor opens it meanwhile.
    FolderLock alone;
    if (QString refusal; !yearend::LockCompanyForClosing(alone, companyFolder(), name, &refusal)) {
        ui::MsgBox::show(refusal, vbOKOnly | vbExclamation, QStringLiteral("Error!"));
        return;
    }
    // What an earlier closing cut short left is settled first: an archive it never finished does
    // not refuse this one.
    if (const QStringList said
        = yearend::SettleInterruptedClosings(companyFolder(), objADO->DbPassword, closedStart, closedEnd);
        !said.isEmpty())
        ui::MsgBox::show(said.join(QStringLiteral("\n\n")), vbInformation, informationTitle);
    if (QFileInfo::exists(folder)) {
        ui::MsgBox::show(QStringLiteral("Folder %1 already exists. Delete or move this folder mannualy before closing "
                                        "current session.")
                             .arg(name),
            vbOKOnly);
        return;
    }
    const bool stockHeads = yearend::CanCarryStockHeads();
    const bool finishedStock = yearend::CanCarryFinishedStock();
    const QString question = yearend::MissingOpeningsQuestion(!stockHeads, !finishedStock);
    if (!question.isEmpty()
        && ui::MsgBox::show(question, vbYesNo | vbQuestion | vbDefaultButton2, confirmTitle) != vbYes)
        return;

    // The new year is chosen before anything changes; without OK nothing does. The dialog is
    // the closing's own (not the menu's window), so it outlives its exec and is read after it.
    QDate newStart, newEnd;
    {
        frmSetFinancialYear dialog;
        dialog.POPULATE_DATES_TABLE = true;
        dialog.SAVE_YEAR = false;
        dialog.PresetNewYear(closedEnd);
        if (dialog.exec() != QDialog::Accepted || !dialog.ChosenStart.isValid())
            return;
        newStart = dialog.ChosenStart;
        newEnd = dialog.ChosenEnd;
    }

    try {
        ui::MousePointer::Busy busy;
        objADO->OpenConnection();
        yearend::Closing closing;
        closing.company = &objADO->CmnConection();
        closing.companyFile = objADO->GetDB_Path_Name();
        closing.key = objADO->DbPassword;
        closing.archiveFolder = folder;
        closing.closedStart = closedStart;
        closing.closedEnd = closedEnd;
        closing.newStart = newStart;
        closing.newEnd = newEnd;
        closing.carryStockHeads = stockHeads;
        closing.carryFinishedStock = finishedStock;
        yearend::CloseFinancialYear(closing);
    } catch (const ProgramEnd&) {
        throw;
    } catch (...) {
        ShowErrorMessage();
        return;
    }
    SetFinancialYear(newStart, newEnd, objADO->GetDB_Path_Name());
    alone.release();
    // The company opens again in the new year, its balances built from the carried openings.
    if (!OpenNeccessaryAccounts())
        return;
    ui::MsgBox::show(QStringLiteral("Current Financial year has successfuly been closed."), vbOKOnly, informationTitle);
}

void mdiMain::mnuUpdateOpeningBalances_Click()
{
    if (refusedInPreviousYear(QStringLiteral("Opening balances can be updated")))
        return;
    if (ui::MsgBox::show(QStringLiteral("This action will update opening balances after re-calculating closing "
                                        "balances of previous year. Do you want to continue?"),
            vbYesNo | vbQuestion, confirmTitle)
        != vbYes)
        return;
    const QString folder
        = companyFolder() + yearend::ArchiveFolderName(datFinYearStart.addYears(-1), datFinYearEnd.addYears(-1));
    if (!QFileInfo(folder).isDir()) {
        ui::MsgBox::show(
            QDir::toNativeSeparators(folder) + QStringLiteral(" not found. Unable to update opening balances."),
            vbInformation, informationTitle);
        return;
    }
    const bool stockHeads = yearend::CanCarryStockHeads();
    const QString question = yearend::MissingOpeningsQuestion(!stockHeads, false);
    if (!question.isEmpty()
        && ui::MsgBox::show(question, vbYesNo | vbQuestion | vbDefaultButton2, confirmTitle) != vbYes)
        return;

    frmPBar* progress = frmPBar::instance();
    progress->lblProgress->setText(QStringLiteral("Updating Balances..."));
    progress->show();
    progress->activateWindow();
    letPaint();
    ui::MousePointer::set(vbHourglass);
    try {
        objADO->OpenConnection();
        db::Connection& company = objADO->CmnConection();
        const bool hasLedgers = company.scalar(QStringLiteral("SELECT count(*) FROM Ac_LedgerMaster")).toInt() > 0;
        const std::unique_ptr<db::Connection> archive
            = yearend::OpenArchive(QDir(folder).filePath(QStringLiteral("Data.mdb")), objADO->DbPassword);
        if (hasLedgers && archive->scalar(QStringLiteral("SELECT count(*) FROM Ac_FinancialYear")).toInt() == 0) {
            frmPBar::unload();
            ui::MousePointer::set(vbDefault);
            ui::MsgBox::show(
                QStringLiteral("No Financial Year found for the selected year."), vbCritical, QStringLiteral("Error!"));
            return;
        }
        LongOperation running(QStringLiteral("Update Opening Balances"), &company);
        // One transaction: a failure half-way leaves every opening as it was.
        company.beginTrans();
        try {
            yearend::CarryForwardOpenings(*archive, company, stockHeads, [](int done, int total) {
                if (!frmPBar::isLoaded())
                    return;
                QProgressBar* bar = frmPBar::instance()->pBar;
                bar->setMaximum(total + 10);
                bar->setValue(done);
                letPaint();
            });
            // Nominal ledgers the archive does not list start at zero too; their side stays.
            if (hasLedgers)
                company.execute(QStringLiteral(
                    "UPDATE Ac_LedgerMaster SET numOpeningBalance = 0 WHERE strSecondaryGroupName IN "
                    "('Direct Expenses','Direct Income','Indirect Expenses','Indirect Income','Purchase Accounts',"
                    "'Sale Accounts','Duties and Taxes')"));
            company.commitTrans();
        } catch (...) {
            yearend::RollBackKeepingFirstError(company);
            throw;
        }
    } catch (const ProgramEnd&) {
        throw;
    } catch (...) {
        frmPBar::unload();
        ui::MousePointer::set(vbDefault);
        const ErrorDescription error = DescribeError(std::current_exception());
        ui::MsgBox::show(QStringLiteral("Update Failed\nReason: ") + error.description, vbExclamation,
            QString::number(error.number));
        return;
    }
    ui::MousePointer::set(vbDefault);
    // Reopened, so that balances shown from now on start from the new openings.
    const bool reopened = OpenNeccessaryAccounts();
    frmPBar::unload();
    if (reopened)
        ui::MsgBox::show(QStringLiteral("Opening Balances has been updated successfully."), vbOKOnly, informationTitle);
}
