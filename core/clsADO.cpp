/*
 * Opens one connection on first need and hands out recordsets over it, while tying three things to
 * that connection: the path it was opened from, the current financial year and a count of commits.
 * OpenConnection works out the path, opens the file, remembers its identity and installs
 * CheckUnchanged as the begin check. Date checks reread the year through MakeRecordSet, and
 * CheckUnchanged compares the stored year with the dates in use. Work handed to RunAfterCommit
 * waits in a queue that the commit slot runs and the rollback slot empties.
 */
#include "core/clsADO.h"

#include "core/ControlText.h"
#include "core/GridFill.h"
#include "core/InstallationSettings.h"
#include "core/LongOperation.h"
#include "core/Session.h"
#include "core/mdlMessages.h"
#include "core/mdlVariables.h"
#include "platform/db/Command.h"
#include "platform/runtime/vb.h"
#include "platform/ui/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QWidget>

#include <sys/stat.h>

namespace {

const QString defaultDatabaseName = QStringLiteral("Data.mdb");

QString shortDate(const QDate& date) { return date.toString(QStringLiteral("dd/MM/yyyy")); }

// Device and inode together tell one file from another under the same path: a file moved into its
// place has a different pair, while writing into the existing file keeps it. On failure the two
// outputs are left untouched.
bool identify(const QString& path, quint64& device, quint64& inode)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    device = quint64(st.st_dev);
    inode = quint64(st.st_ino);
    return true;
}

}

clsADO::clsADO() = default;

clsADO::~clsADO()
{
    // The year recordset was opened on the connection, so it is closed and released first. The
    // connection is closed directly here, so connectionClosing is not emitted.
    if (m_fYear && m_fYear->isOpen())
        m_fYear->close();
    m_fYear.reset();
    if (m_connection && m_connection->isOpen())
        m_connection->close();
    m_parameters.reset();
}

db::Connection& clsADO::CmnConection()
{
    if (!m_connection)
        m_connection = std::make_unique<db::Connection>();
    return *m_connection;
}

// The location argument is ignored. Unknown is settled from the text: "Ac_FinancialYear" holds no
// "select" and opens as a table.
std::unique_ptr<db::Recordset> clsADO::MakeRecordSet(const QString& TableNameOrSqlQuery, CursorType TypeOfCursor,
    LockType TypeOfLock, CommandType TypeOfCommand, CursorLocation /*Location*/)
{
    if (!OpenConnection())
        return nullptr;
    if (TypeOfCommand == db::Command::Unknown)
        TypeOfCommand = GetCommandType(TableNameOrSqlQuery);
    const db::Command command(&CmnConection(), TableNameOrSqlQuery, TypeOfCommand);
    auto rst = std::make_unique<db::Recordset>();
    rst->open(command, int(TypeOfCursor), int(TypeOfLock));
    return rst;
}

void clsADO::SetQueryParameters(const QList<QueryParameter>& list) { m_parameters = list; }

// Parameters are bound by position, so their order in the list matters. A list of three records
// binds records 0 and 1; the size is signed, so an empty list gives a limit of -1 and binds
// nothing.
std::unique_ptr<db::Recordset> clsADO::MakeRstFromParamQry(
    const QString& QryNameOrSelectStmnt, CursorType TypeOfCursor, LockType TypeOfLock)
{
    OpenConnection();
    if (!m_parameters)
        throw vb::Error(9, QStringLiteral("clsADO"));
    db::Command command(&CmnConection(), QryNameOrSelectStmnt, ParamQueryCommandType(QryNameOrSelectStmnt));
    // The list always ends with a spare record that is never bound.
    for (qsizetype i = 0; i < m_parameters->size() - 1; ++i)
        command.appendParameter(m_parameters->at(i));
    auto rst = std::make_unique<db::Recordset>();
    rst->open(command, int(TypeOfCursor), int(TypeOfLock));
    // Reached only when the open succeeded. If it throws, the list stays for another try; after
    // success the next call needs a new SetQueryParameters.
    m_parameters.reset();
    return rst;
}

bool clsADO::OpenConnection()
{
    SetPath();
    // Saves wait for another user's long work rather than fail.
    LongOperation::installWaiting();
    db::Connection& connection = CmnConection();
    // Only a closed connection is opened, so a changed DBName or DBPath reaches the connection
    // only after CloseConnection.
    if (connection.state() == 0) {
        connection.open(m_fullPath, DbPassword);
        // Another connection's data version starts afresh: the first look compares with this one.
        m_seenDataVersion = connection.scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
        // Named as opened, whatever the working folder becomes (the previous years change it).
        m_openedPath = QFileInfo(m_fullPath).absoluteFilePath();
        // Zero in both marks the identity as unknown, and CheckUnchanged then skips its file
        // comparison.
        if (!identify(m_openedPath, m_openedDevice, m_openedInode))
            m_openedDevice = m_openedInode = 0;
        connection.setBeginCheck([this](db::Connection& c) { CheckUnchanged(c); });
    }
    // The connection object is made once and kept through closing and reopening, so this connects
    // the slots a single time. Connecting at each opening would count every commit more than once.
    if (LocalConnection != &connection) {
        LocalConnection = &connection;
        connect(LocalConnection, &db::Connection::commitComplete, this, &clsADO::LocalConnection_CommitTransComplete);
        connect(LocalConnection, &db::Connection::rolledBack, this, &clsADO::LocalConnection_RolledBack);
    }
    return connection.state() == 1;
}

void clsADO::CloseConnection()
{
    // Closing comes before pointing the object at another database or year: the year read from
    // this one is read again by the next date check.
    if (FinancialYearKnownFor(m_fullPath))
        ForgetFinancialYear();
    if (m_connection && m_connection->state() == 1) {
        emit connectionClosing();
        m_connection->close();
    }
}

// Fills the blanks in the public members themselves, then joins them: folder "/data/co1" with an
// empty name gives "/data/co1/Data.mdb". Safe to repeat, as the slash is added only when missing.
void clsADO::SetPath()
{
    if (DBName.isEmpty())
        DBName = defaultDatabaseName;
    if (DBPath.isEmpty())
        DBPath = InstallationSettings::programFolder();
    if (!DBPath.endsWith(QLatin1Char('/')))
        DBPath += QLatin1Char('/');
    m_fullPath = DBPath + DBName;
}

void clsADO::DeleteRecordSet(db::Recordset& rst)
{
    if (rst.bof() && rst.eof())
        return;
    rst.moveFirst();
    // Read once before the loop, so the number of passes does not depend on how deletions affect
    // the count.
    const int count = rst.recordCount();
    for (int i = 0; i < count; ++i) {
        rst.deleteCurrent();
        rst.moveNext();
    }
}

void clsADO::Initialize_fYearVars()
{
    // A recordset already open is requeried, which picks up a year changed since the last check.
    if (m_fYear && m_fYear->isOpen())
        m_fYear->requery();
    else
        m_fYear = MakeRecordSet(QStringLiteral("Ac_FinancialYear"));
    // Without a connection the year dates in use stay as they were.
    if (!m_fYear)
        return;

    if (m_fYear->recordCount() < 1) {
        ui::MsgBox::show(QStringLiteral("No fincancial year is specified in Ac_FinancialYear table"), vbOKOnly);
        EndProgram();
    }
    m_fYear->moveFirst();
    if (!m_fYear->findFirst(QStringLiteral("CurrentYear"), QStringLiteral("="), 1)) {
        ui::MsgBox::show(QStringLiteral("No Current Year is set in Ac_FinancialYear table"), vbOKOnly);
        EndProgram();
    }
    // Start and end are taken by position, so they must remain the first two columns of the table.
    SetFinancialYear(StoredDate(m_fYear->value(0)), StoredDate(m_fYear->value(1)), m_fullPath);
}

bool clsADO::PopulateGrid(db::Recordset& rst, GridLike& GridName, bool MakeFormatString, bool blnSkipFixedCols)
{
    return ::PopulateGrid(rst, GridName, MakeFormatString, blnSkipFixedCols);
}

bool clsADO::PopulateGrid(db::Recordset* rst, GridLike& GridName, bool MakeFormatString, bool blnSkipFixedCols)
{
    return ::PopulateGrid(rst, GridName, MakeFormatString, blnSkipFixedCols);
}

void clsADO::PopulateGrid_1(db::Recordset& rst, GridLike& GridName, const QString& UseFields)
{
    ::PopulateGrid_1(rst, GridName, UseFields);
}

void clsADO::PopulateGrid_1(db::Recordset* rst, GridLike& GridName, const QString& UseFields)
{
    ::PopulateGrid_1(rst, GridName, UseFields);
}

bool clsADO::DateIsInvalid(QWidget* Obj, const QString& Msg, bool CheckWhetherDateFallsInCurFinYear, bool Alert)
{
    const auto date = vb::parseDate(controlText(Obj));
    if (!date) {
        ui::MsgBox::show(Msg, vbOKOnly, QStringLiteral("Error!"));
        return true;
    }
    if (!CheckWhetherDateFallsInCurFinYear)
        return false;

    // Read at each check: another machine may have changed the year since.
    Initialize_fYearVars();
    // The time is dropped and both ends count as inside: with a year ending 31/03/2024, an entry
    // of 31/03/2024 18:30 is accepted.
    const QDate day = date->date();
    if (datFinYearStart <= day && day <= datFinYearEnd)
        return false;
    // Alert silences only this range message; text that is no date is reported regardless, and the
    // focus still moves below.
    if (Alert) {
        ui::MsgBox::show(Msg + QStringLiteral("\nDate must be between ") + shortDate(datFinYearStart)
                + QStringLiteral(" and ") + shortDate(datFinYearEnd),
            vbOKOnly, QStringLiteral("Error!"));
    }
    if (Obj->isVisible() && Obj->isEnabled())
        Obj->setFocus();
    return true;
}

void clsADO::CheckUnchanged(db::Connection& connection)
{
    // The engine keeps writing to the file it opened, wherever that went: a file put in its
    // place by a restore or a key change would never see this save.
    quint64 device = 0, inode = 0;
    if ((m_openedDevice || m_openedInode)
        && (!identify(m_openedPath, device, inode) || device != m_openedDevice || inode != m_openedInode))
        throw db::DbError(db::DbError::CompanyChanged, 0,
            QStringLiteral("The database %1 was replaced on another machine while it was open here (restored from "
                           "a backup, or put under a new database key). Nothing was saved.\n\nClose Tejora and start "
                           "it again, then enter this again.")
                .arg(QDir::toNativeSeparators(m_fullPath)));
    if (!FinancialYearKnownFor(m_fullPath))
        return;
    QList<QVariantList> years;
    try {
        years = connection.rows(QStringLiteral(
            "SELECT datStartDate, datEndDate FROM Ac_FinancialYear WHERE CurrentYear = 1 ORDER BY rowid LIMIT 1"));
    } catch (const db::DbError&) {
        return; // a database without the table has no year to move
    }
    if (years.isEmpty())
        return; // the opening's own check ends the program over a company without one
    const QDate start = StoredDate(years.first().value(0));
    const QDate end = StoredDate(years.first().value(1));
    if (start == datFinYearStart && end == datFinYearEnd)
        return;
    // Worded before SetFinancialYear replaces the old dates.
    const QString was = shortDate(datFinYearStart) + QStringLiteral(" to ") + shortDate(datFinYearEnd);
    // The new year is taken before throwing, so a second attempt to save finds equal dates here
    // and passes on to the date check, instead of failing the same way each time.
    SetFinancialYear(start, end, m_fullPath);
    throw db::DbError(db::DbError::CompanyChanged, 0,
        QStringLiteral("The financial year of this company was changed on another machine while this was waiting to "
                       "be saved: it is now %1 to %2 (it was %3). Nothing was saved.\n\nCheck the date and save "
                       "again. After a year-end closing on another machine, open the company again first "
                       "(Create/Select Company).")
            .arg(shortDate(start), shortDate(end), was));
}

QString clsADO::GetDB_Path_Name()
{
    if (m_fullPath.isEmpty())
        SetPath();
    return m_fullPath;
}

QString clsADO::DB_Path_Name() const { return m_fullPath; }

clsADO::CommandType clsADO::GetCommandType(const QString& text)
{
    return text.contains(QLatin1String("select"), Qt::CaseInsensitive) ? db::Command::Text : db::Command::Table;
}

// Compares exactly the first six characters, so a statement must begin with SELECT, without a
// leading blank, to go as text.
clsADO::CommandType clsADO::ParamQueryCommandType(const QString& text)
{
    return text.left(6).toUpper() == QLatin1String("SELECT") ? db::Command::Text : db::Command::StoredQuery;
}

void clsADO::RunAfterCommit(std::function<void()> work)
{
    // Calling an empty function would throw, so it is dropped before it can enter the queue.
    if (!work)
        return;
    if (m_connection && m_connection->isOpen() && m_connection->inTransaction()) {
        m_afterCommit.push_back(std::move(work));
        return;
    }
    work();
}

int clsADO::CurrentTransactionNo()
{
    if (!m_connection || !m_connection->isOpen())
        return TRANSACTION_NO;
    try {
        // Moves only with other connections' commits; this connection's are counted as they end.
        const qint64 version = m_connection->scalar(QStringLiteral("PRAGMA data_version")).toLongLong();
        // A move from 7 to 9 raises the count by one, not two: callers compare for a difference,
        // not an amount. The initial -1 means no look yet and raises nothing.
        if (m_seenDataVersion >= 0 && version != m_seenDataVersion)
            ++TRANSACTION_NO;
        m_seenDataVersion = version;
    } catch (const db::DbError&) {
        // A database that cannot be asked now is asked again at the next look.
    }
    return TRANSACTION_NO;
}

void clsADO::LocalConnection_CommitTransComplete()
{
    ++TRANSACTION_NO;
    // Work queued by the committed transaction; work it queues itself runs at once. The data
    // is saved by now, so a failing step is reported and the others still run.
    std::vector<std::function<void()>> queued;
    // Swapping empties the member before anything runs, so work that calls RunAfterCommit cannot
    // disturb this loop, and nothing is repeated at the next commit.
    queued.swap(m_afterCommit);
    for (auto& work : queued) {
        try {
            work();
        } catch (...) {
            ShowErrorMessage(std::current_exception());
        }
    }
}

// Otherwise the next commit would run work queued for writes that were undone.
void clsADO::LocalConnection_RolledBack() { m_afterCommit.clear(); }

QDate StoredDate(const QVariant& value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    if (value.isNull())
        return QDate();
    if (const auto parsed = vb::parseDate(value.toString()))
        return parsed->date();
    // The first ten characters drop a time part: "2024-04-05T10:30:00" is read as "2024-04-05".
    // Text that does not fit gives a null date.
    return QDate::fromString(value.toString().left(10), Qt::ISODate);
}
