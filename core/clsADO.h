#pragma once
// The program's road to a database file: one connection, recordsets on tables, SQL texts and
// stored queries, parameter queries bound by position, the current financial year, date checks
// against it, and a counter of the transactions committed through the connection.
// objADO (mdlVariables.h) is the shared instance; other databases get short-lived instances.

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryParameter.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class GridLike;
class QWidget;

using db::QueryParameter;

class clsADO : public QObject {
    Q_OBJECT
public:
    // How MakeRecordSet and MakeRstFromParamQry open their recordsets. Every recordset reads its
    // rows when it opens, so these name what the caller means rather than change the reading.
    enum class CursorType { ForwardOnly = 0, Keyset = 1, Dynamic = 2, Static = 3 };
    enum class LockType { ReadOnly = 1, Pessimistic = 2, Optimistic = 3, BatchOptimistic = 4 };
    enum class CursorLocation { Server = 2, Client = 3 };
    // MakeRecordSet's command types are db::Command::Type: Text, Table, or Unknown to decide by
    // the text (GetCommandType).
    using CommandType = db::Command::Type;

    clsADO();
    ~clsADO() override; // closes the year recordset and the connection, erases the parameter list

    // Public members, in this order.
    QString DBName; // file name; empty stands for "Data.mdb"
    QString DbPassword; // the installation's database password; empty = none
    int TRANSACTION_NO = 0; // raised by each commit on the connection; views with Auto Refresh compare it
    QString DBPath; // folder; empty stands for the program folder
    db::Connection& CmnConection(); // made when first referenced

    // Opens a table (Table) or a SELECT text (Text); Unknown decides by the text.
    // Null when the connection is not open afterwards. Provider errors pass to the caller.
    std::unique_ptr<db::Recordset> MakeRecordSet(const QString& TableNameOrSqlQuery,
        CursorType TypeOfCursor = CursorType::Keyset, LockType TypeOfLock = LockType::Optimistic,
        CommandType TypeOfCommand = db::Command::Unknown, CursorLocation Location = CursorLocation::Server);

    // Hands over the parameter list for the next MakeRstFromParamQry: n parameters in n + 1
    // records, the last one never bound.
    void SetQueryParameters(const QList<QueryParameter>& list);
    // Runs a stored query (or a text starting with SELECT) with the list handed over; the list
    // is erased after a successful open. With no list handed over: vb::Error 9, nothing runs.
    std::unique_ptr<db::Recordset> MakeRstFromParamQry(const QString& QryNameOrSelectStmnt,
        CursorType TypeOfCursor = CursorType::ForwardOnly, LockType TypeOfLock = LockType::Optimistic);

    // Runs work once the transaction open on the connection commits (balance refreshes,
    // messages that must follow a successful save), in the order given; a rollback drops it.
    // Outside a transaction the work runs at once.
    void RunAfterCommit(std::function<void()> work);

    // TRANSACTION_NO with the commits of every other connection to the database counted too
    // (another user, another machine): raised once when the database's data version moved since
    // the last look. What views and forms compare to learn whether anything was saved since
    // they read their rows.
    int CurrentTransactionNo();

    bool OpenConnection();
    void CloseConnection();
    void SetPath();

    // Deletes every row of the recordset (not used by the program's forms).
    void DeleteRecordSet(db::Recordset& rst);

    // Reads the current financial year into datFinYearStart and datFinYearEnd. With no year, or
    // none flagged current, it shows its message and ends the program (EndProgram: throws ProgramEnd).
    // The date checks then use these dates until the year or the database changes.
    void Initialize_fYearVars();

    // Grid filling from a recordset (GridFill.h); PopulateGrid is false when the result was refused as too large.
    bool PopulateGrid(db::Recordset& rst, GridLike& GridName, bool MakeFormatString, bool blnSkipFixedCols);
    bool PopulateGrid(db::Recordset* rst, GridLike& GridName, bool MakeFormatString, bool blnSkipFixedCols);
    void PopulateGrid_1(db::Recordset& rst, GridLike& GridName, const QString& UseFields);
    void PopulateGrid_1(db::Recordset* rst, GridLike& GridName, const QString& UseFields);

    // True when Obj's text is no date, or (when asked) falls outside the current financial year,
    // read from the database at each check (Initialize_fYearVars).
    bool DateIsInvalid(
        QWidget* Obj, const QString& Msg, bool CheckWhetherDateFallsInCurFinYear = true, bool Alert = true);

    QString GetDB_Path_Name(); // the full path; SetPath first when still empty
    QString DB_Path_Name() const; // the full path as last worked out by SetPath

    // The command the text of MakeRecordSet goes as: Text when it contains "select" (any case), else Table.
    static CommandType GetCommandType(const QString& text);
    // The command type of MakeRstFromParamQry: Text when the first six characters read SELECT, else StoredQuery.
    static CommandType ParamQueryCommandType(const QString& text);

    // Inside each write transaction of the connection, after any wait for it: throws
    // db::DbError CompanyChanged (nothing written) when the database file is no longer the one
    // opened (another machine restored the data folder or changed its key meanwhile), or when
    // its current financial year is no longer the one this session checks dates against
    // (another machine closed the year or changed its dates); the session then takes the
    // stored year, so that the entry's date is checked against it when saved again.
    void CheckUnchanged(db::Connection& connection);

signals:
    // CloseConnection is about to close the open connection: what is kept of it may be kept now.
    void connectionClosing();

private slots:
    void LocalConnection_CommitTransComplete();
    void LocalConnection_RolledBack();

private:
    QString m_fullPath;
    std::unique_ptr<db::Recordset> m_fYear;
    std::optional<QList<QueryParameter>> m_parameters;
    std::vector<std::function<void()>> m_afterCommit;
    std::unique_ptr<db::Connection> m_connection;
    db::Connection* LocalConnection = nullptr;
    qint64 m_seenDataVersion = -1; // the connection's data version at the last look
    QString m_openedPath; // the file opened, to tell when another one took its place
    quint64 m_openedDevice = 0;
    quint64 m_openedInode = 0;
};

// A date field as stored: a date column reads as a date; text written by older code reads day
// first, else as an ISO date; anything else is a null date.
QDate StoredDate(const QVariant& value);
