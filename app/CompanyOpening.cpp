#include "app/CompanyOpening.h"

#include "accounts/LedgerBuffer.h"
#include "accounts/mdlAccount.h"
#include "app/DatabaseCheck.h"
#include "app/FolderLock.h"
#include "app/Startup.h"
#include "app/TemplateDatabase.h"
#include "app/YearEnd.h"
#include "app/frmBackupAndRestore.h"
#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/frmPBar.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/vb.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <optional>
#include <sqlite3.h>

namespace {

QString describe(std::exception_ptr error, int& number)
{
    const ErrorDescription e = DescribeError(error);
    number = e.number;
    return e.description.isEmpty() ? QStringLiteral("Unknown error") : e.description;
}

// The company database refused by its check, before anything was written to it.
struct Damaged {
    QString path;
    QString found;
};

// Work that has the company or the data folder to itself runs elsewhere.
struct Refused {
    QString text;
};

// Damage the opening met in a page it read before the check had its word: refused the same way.
std::optional<Damaged> damageMet(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const db::DbError& e) {
        if ((e.sqliteCode & 0xff) == SQLITE_CORRUPT)
            return Damaged { objADO->GetDB_Path_Name(), e.message };
    } catch (...) {
    }
    return std::nullopt;
}

// The refusal of a damaged company; an administrator is offered the restore at once (the main
// window, whose menu holds it, stays closed without a company).
void refuseDamaged(const Damaged& d)
{
    QString text = DatabaseCheck::refusal(QStringLiteral("company database"), d.path, d.found)
        + QStringLiteral(" The company was not opened.\r\r");
    if (!CurrentUserIsAdmin()) {
        ui::MsgBox::show(
            text + QStringLiteral("Ask an administrator to restore it from a backup (Backup and Restore, Restore)."),
            vbOKOnly | vbCritical, QStringLiteral("Error!"));
        return;
    }
    text += QStringLiteral("Restore it from a backup (Backup and Restore, Restore). Do you want to choose the "
                           "backup to restore now?");
    if (ui::MsgBox::show(text, vbYesNo | vbCritical, QStringLiteral("Error!")) != vbYes)
        return;
    auto* form = ui::FormRegistry::instance<frmBackupAndRestore>();
    form->lstActions->setCurrentIndex(1);
    form->show();
    form->raise();
    form->activateWindow();
}
}

CompanyOpening::CompanyOpening(QObject* parent)
    : QObject(parent)
{
}

CompanyOpening::~CompanyOpening() = default;

bool CompanyOpening::OpenNeccessaryAccounts(const QString& strWallPaperPath)
{
    m_failedStep.clear();
    // Each step names itself first, so a failure says which part of the opening it was.
    auto at = [this](const char* step) { m_failedStep = QString::fromLatin1(step); };
    try {
        // Held for as long as the company is open here: no year-end closing, restore or change of
        // the key begins elsewhere meanwhile, and none running elsewhere is walked into.
        at("taking the lock of the company");
        QString refusal;
        QString warning;
        if (!SessionLocks::holdOpenCompany(&refusal, &warning))
            throw Refused { refusal };
        if (!warning.isEmpty())
            ui::MsgBox::show(warning, vbOKOnly | vbExclamation, QStringLiteral("Warning!"));

        at("building the template database");
        RecreateTemplateDatabase();

        at("bringing the company database up to date");
        // An empty file, or a link in the database's place, is not opened at all: the engine would
        // write a new, empty company into the one and a file elsewhere through the other.
        objADO->SetPath();
        const QString file = objADO->GetDB_Path_Name();
        if (const QString unfit = DatabaseCheck::unfitFile(file); !unfit.isEmpty())
            throw Damaged { file, unfit };
        if (!objADO->OpenConnection())
            throw vb::Error(3704, {}, QStringLiteral("The company database cannot be opened."));
        db::Connection& cn = objADO->CmnConection();

        // The engine's check of every page, so that damage this opening would not read yet is found
        // too, and of the company's own tables: it runs beside the steps that only read, and each
        // step that may write waits for it.
        DatabaseCheck::Background check(file, objADO->DbPassword, DatabaseCheck::companyTables());
        bool checked = false;
        const auto beforeWriting = [&] {
            if (checked)
                return;
            checked = true;
            if (const QString found = check.result(); !found.isEmpty())
                throw Damaged { file, found };
        };

        if (SchemaManager::databaseVersion(cn) != SchemaManager::currentVersion()
            || cn.scalar(QStringLiteral("PRAGMA application_id")).toInt() != SchemaManager::currentChecksum()) {
            beforeWriting();
            SchemaManager::upgrade(cn);
        }

        at("reading the settings");
        rstDefs = objADO->MakeRecordSet(QStringLiteral("SELECT * from Defs order by strOptionName"));

        at("reading the financial year");
        objADO->Initialize_fYearVars();

        at("settling an interrupted year-end closing");
        yearend::SettleInterruptedClosingsAtOpening(objADO->DBPath, objADO->DbPassword, datFinYearStart, datFinYearEnd);

        at("repairing the carrying entries");
        if (GetOption(QStringLiteral("strKachiDhuhaiRepaired")).isEmpty()) {
            beforeWriting();
            repairKachiDhuhai();
        }

        at("storing the moulding link method");
        if (vb::val(GetOption(QStringLiteral("PATHAI_LINK_METHOD"))) == 0) {
            beforeWriting();
            SaveOption(QStringLiteral("PATHAI_LINK_METHOD"), QStringLiteral("0"));
        }

        at("building the balance buffers");
        CreateBuffers(QStringLiteral("All"), /*opening*/ true);

        // Every later step may write.
        at("checking the company database");
        beforeWriting();

        at("loading the options");
        LoadOptions(m_hooks.lblCurrentDate);
        if (m_hooks.setChakkaMenusVisible)
            m_hooks.setChakkaMenusVisible(blnUseChakka);
        if (m_hooks.takeBackPictureReference)
            m_hooks.takeBackPictureReference();

        at("laying out the main window");
        const QString wallPaper = strWallPaperPath.trimmed();
        if (!wallPaper.isEmpty() && QFileInfo::exists(wallPaper) && m_hooks.MDIForm_Resize)
            m_hooks.MDIForm_Resize();

        at("linking new ledgers");
        LinkNewLedgers();

        at("making sure of the vehicle \"Self\"");
        ensureSelfVehicle();

        at("making sure of the items \"Deisel\" and \"Coal\"");
        ensureReservedItems();

        at("opening the reserved ledgers");
        openReservedLedgers();

        // Ledgers opened just now get their link rows in this opening, not only in the next.
        at("linking new ledgers");
        LinkNewLedgers();
    } catch (const ProgramEnd&) {
        frmPBar::unload();
        throw;
    } catch (const Refused& r) {
        frmPBar::unload();
        ui::MsgBox::show(r.text + QStringLiteral(" Open the company again once it has ended."), vbOKOnly | vbExclamation,
            QStringLiteral("Error!"));
        return false;
    } catch (const Damaged& d) {
        frmPBar::unload();
        objADO->CloseConnection();
        refuseDamaged(d);
        return false;
    } catch (...) {
        frmPBar::unload();
        if (const std::optional<Damaged> d = damageMet(std::current_exception())) {
            objADO->CloseConnection();
            refuseDamaged(*d);
            return false;
        }
        int number = 0;
        const QString description = describe(std::current_exception(), number);
        ui::MsgBox::show(QStringLiteral("The company could not be opened while %1.").arg(m_failedStep)
                + QLatin1Char('\r') + QString::number(number) + QLatin1Char('\r') + description,
            vbOKOnly | vbCritical, QStringLiteral("Error!"));
        return false;
    }
    m_failedStep.clear();
    return true;
}

void CompanyOpening::LinkNewLedgers()
{
    objADO->CmnConection().execute(QStringLiteral(
        "INSERT INTO Ac_LedgerMaster_Link (strLinkToLedger) SELECT L.strLedgerName FROM Ac_LedgerMaster AS L "
        "LEFT JOIN Ac_LedgerMaster_Link AS K ON L.strLedgerName = K.strLinkToLedger WHERE K.strLinkToLedger IS NULL"));
}

void CompanyOpening::repairKachiDhuhai()
{
    if (!GetOption(QStringLiteral("strKachiDhuhaiRepaired")).isEmpty())
        return;
    db::Connection& cn = objADO->CmnConection();
    cn.execute(QStringLiteral(
        "UPDATE KachiDhuhai SET numTotalBriksBeforeKat = numTotalBriks WHERE numTotalBriksBeforeKat IS NULL"));
    cn.execute(QStringLiteral(
        "UPDATE KachiDhuhai SET numTotalTilesBeforeKat = numTotalTiles WHERE numTotalTilesBeforeKat IS NULL"));
    SaveOption(QStringLiteral("strKachiDhuhaiRepaired"), QStringLiteral("Yes"));
}

void CompanyOpening::ensureSelfVehicle()
{
    auto rst = objADO->MakeRecordSet(QStringLiteral("VehicleMaster"));
    if (!rst)
        throw vb::Error(3704, {}, QStringLiteral("The company database is not open."));
    if (rst->recordCount() == 0
        || !rst->findFirst(QStringLiteral("strVehicleNo"), QStringLiteral("="), QStringLiteral("Self")))
        rst->addNew();
    rst->setValue(QStringLiteral("strVehicleNo"), QStringLiteral("Self"));
    rst->setValue(QStringLiteral("strType"), QStringLiteral("Other"));
    rst->update();
}

void CompanyOpening::ensureReservedItems()
{
    auto rst = objADO->MakeRecordSet(QStringLiteral("ItemMaster"));
    if (!rst)
        throw vb::Error(3704, {}, QStringLiteral("The company database is not open."));
    const std::pair<QString, QString> items[] = {
        { QStringLiteral("Deisel"), QStringLiteral("Ltr") },
        { QStringLiteral("Coal"), QStringLiteral("Ton") },
    };
    for (const auto& [name, unit] : items) {
        if (rst->recordCount() > 0 && rst->findFirst(QStringLiteral("strItemNameOther"), QStringLiteral("="), name))
            continue;
        rst->addNew();
        rst->setValue(QStringLiteral("strItemNameOther"), name);
        rst->setValue(QStringLiteral("strUOM"), unit);
        rst->setValue(QStringLiteral("chkReserve"), true);
        rst->update();
    }
}

void CompanyOpening::openReservedLedgers()
{
    m_clsAcLocal = std::make_unique<clsAccounts>();
    connect(m_clsAcLocal.get(), &clsAccounts::AccountOpened, this, &CompanyOpening::clsAcLocal_AccountOpened);

    frmPBar* pb = frmPBar::instance();
    pb->show();
    pb->lblProgress->setText(QStringLiteral("Opening Neccassary Account..."));
    QCoreApplication::processEvents();
    pb->pBar->setMaximum(25);
    pb->pBar->setValue(0);

    m_added.clear();
    LedgerRecord rec;
    for (const ReservedLedger& l : reservedLedgers()) {
        rec.datDate = datFinYearStart;
        rec.strLedgerName = l.name;
        rec.numGroupIndex = l.groupIndex;
        rec.numOpeningBalance = 0;
        rec.strDrCr = QStringLiteral("Dr");
        rec.chkAutoOpened = true;
        const int reportsBefore = m_reports;
        try {
            m_clsAcLocal->OpenAccount(rec);
        } catch (const ProgramEnd&) {
            throw;
        } catch (...) {
            // One ledger that cannot be opened is reported and the others still open. A refused
            // record raises no event of the engine: report it here the same way.
            if (m_reports == reportsBefore) {
                int number = 0;
                const QString description = describe(std::current_exception(), number);
                clsAcLocal_AccountOpened(clsAccounts::OpenFailed, rec.strLedgerName, number, description);
            }
        }
        pb->pBar->setValue(pb->pBar->value() + 1);
        QCoreApplication::processEvents();
    }

    // The buffer was built before these ledgers existed: each one added gets its row now, with
    // its opening balance of nothing, as a fresh build would give it.
    for (const QString& name : std::as_const(m_added))
        BufferLedgerSaved(QString(), name, 0);
    m_added.clear();

    if (strResvAcsStatus.isEmpty())
        strResvAcsStatus = QStringLiteral("Yes");
    SaveOption(QStringLiteral("mdi_Resv_Acs_Status"), strResvAcsStatus, true);
    frmPBar::unload();
}

void CompanyOpening::clsAcLocal_AccountOpened(int Status, const QString& LedgerID, int ErrNum, const QString& ErrDesc)
{
    ++m_reports;
    if (Status == clsAccounts::Added)
        m_added.append(LedgerID);
    if (Status != clsAccounts::OpenFailed)
        return;
    ui::MsgBox::show(LedgerID + QStringLiteral(" account cannot be opened due to following error:") + QChar(13)
            + QString::number(ErrNum) + QChar(13) + ErrDesc,
        vbOKOnly, QStringLiteral("Error!"));
    strResvAcsStatus = QStringLiteral("No");
}
