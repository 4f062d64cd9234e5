#include "accounts/KeptBalances.h"

#include "accounts/mdlAccount.h"
#include "accounts/mdlMovements.h"
#include "core/InstallationSettings.h"
#include "core/SchemaManager.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryCatalog.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/ReplacingFile.h"
#include "platform/runtime/vb.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QPointer>
#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <sqlite3.h>
#include <unistd.h>

namespace {

constexpr quint32 kMagic = 0x54424b31; // "TBK1"

// What a kept copy is only good for: this program's statement of the balances over this schema.
QByteArray statementKey()
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(db::QueryCatalog::expand(QStringLiteral("SELECT * FROM Ac_TB_NoDates_Final")).sql.toUtf8());
    h.addData(QByteArray::number(SchemaManager::currentChecksum()));
    return h.result();
}

// The plain file an earlier program kept the buffer in; removed wherever it is found.
QString plainKeptFile(const QString& canonical)
{
    const QByteArray name = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return InstallationSettings::programFolder() + QStringLiteral("/kept/") + QString::fromLatin1(name)
        + QStringLiteral(".balances");
}

void removePlainKeptFile(const QString& canonical)
{
    const QString file = plainKeptFile(canonical);
    if (QFile::remove(file))
        QDir().rmdir(QFileInfo(file).absolutePath()); // only when nothing else is left in it
}

// The local settings database, opened with the installation's key once and kept open: a keyed
// file costs its key derivation at each opening. Opened again when the file, its key or the
// program folder changed (a re-key writes a new file in its place); none when the installation
// has no local settings database or it lacks the table.
db::Connection* localSettings()
{
    static std::unique_ptr<db::Connection> cn;
    static QString openPath, openKey;
    static dev_t openDev = 0;
    static ino_t openIno = 0;
    const QString path = InstallationSettings::programFolder() + QStringLiteral("/LData.mdb");
    const QString password = InstallationSettings::databasePassword();
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        cn.reset();
        return nullptr;
    }
    if (cn && cn->isOpen() && path == openPath && password == openKey && st.st_dev == openDev && st.st_ino == openIno)
        return cn.get();
    cn.reset();
    auto opened = std::make_unique<db::Connection>();
    opened->open(path, password);
    if (!opened->tableExists(QStringLiteral("KeptBalances")))
        return nullptr;
    cn = std::move(opened);
    openPath = path;
    openKey = password;
    openDev = st.st_dev;
    openIno = st.st_ino;
    return cn.get();
}

std::optional<QByteArray> readKept(const QString& canonical)
{
    db::Connection* local = localSettings();
    if (!local)
        return std::nullopt;
    const QList<QVariantList> rows
        = local->rows(QStringLiteral("SELECT binBalances FROM KeptBalances WHERE strDatabase = ?"), { canonical });
    if (rows.isEmpty() || rows.first().isEmpty())
        return std::nullopt;
    return rows.first().first().toByteArray();
}

bool writeKept(const QString& canonical, const QByteArray& payload)
{
    db::Connection* local = localSettings();
    if (!local)
        return false;
    local->beginTrans();
    try {
        local->execute(QStringLiteral("DELETE FROM KeptBalances WHERE strDatabase = ?"), { canonical });
        local->execute(
            QStringLiteral("INSERT INTO KeptBalances (strDatabase, binBalances) VALUES (?, ?)"), { canonical, payload });
        local->commitTrans();
    } catch (...) {
        local->rollbackIfOpenQuietly();
        throw;
    }
    removePlainKeptFile(canonical);
    return true;
}

// The state of the database file as objADO's connection sees it now: a fingerprint of its first
// page and the connection's data version, both taken under the engine's read lock, so that no
// commit falls between them. Nothing inside a transaction or when the file cannot be read.
struct FileState {
    QByteArray fingerprint;
    qint64 version = -1;
};

std::optional<FileState> fileState(db::Connection& cn, const QString& file)
{
    sqlite3* h = cn.handle();
    if (!h || cn.inTransaction() || !sqlite3_get_autocommit(h))
        return std::nullopt;
    // Straight on the handle: a read of its own, never a save the change counter would count.
    if (sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return std::nullopt;
    std::optional<FileState> state;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_exec(h, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(h, "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW) {
        const qint64 version = sqlite3_column_int64(st, 0);
        const int fd = ::open(QFile::encodeName(file).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            // Page 1 is within the first 64 KiB whatever the page size; more read counts too.
            QByteArray head(65536, '\0');
            const ssize_t n = ::pread(fd, head.data(), head.size(), 0);
            const off_t size = ::lseek(fd, 0, SEEK_END);
            ::close(fd);
            if (n > 0) {
                head.truncate(int(n));
                QCryptographicHash fp(QCryptographicHash::Sha256);
                fp.addData(head);
                fp.addData(QByteArray::number(qlonglong(size)));
                state = FileState { fp.result(), version };
            }
        }
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    return state;
}

// SQLite's NOCASE order, which a fresh build's rows come in: the engine's own comparison, then
// the shorter first, as the collation does.
bool nocaseLess(const QByteArray& a, const QByteArray& b)
{
    const int c = sqlite3_strnicmp(a.constData(), b.constData(), int(std::min(a.size(), b.size())));
    return c != 0 ? c < 0 : a.size() < b.size();
}

QByteArray lastKept; // the fingerprint this program wrote or read last, for the copy it names
QString lastKeptFile;

QString keptWhere(const QString& canonical) { return InstallationSettings::programFolder() + QLatin1Char('|') + canonical; }

}

void KeepBalanceBufferAtClosing()
{
    // objADO may be made anew (a fresh session): each instance is watched once.
    static QPointer<clsADO> watched;
    if (watched == objADO.get())
        return;
    watched = objADO.get();
    QObject::connect(watched, &clsADO::connectionClosing, watched, [] { KeepBalanceBuffer(); });
}

bool TakeKeptBalanceBuffer()
{
    KeepBalanceBufferAtClosing();
    if (!objADO->OpenConnection())
        return false;
    db::Connection& cn = objADO->CmnConection();
    const QString database = objADO->GetDB_Path_Name();
    const QString path = QFileInfo(database).canonicalFilePath();
    removePlainKeptFile(path);
    std::optional<QByteArray> bytes;
    try {
        bytes = readKept(path);
    } catch (...) {
    }
    if (!bytes || bytes->size() < 32)
        return false;
    const QByteArray payload = bytes->left(bytes->size() - 32);
    if (QCryptographicHash::hash(payload, QCryptographicHash::Sha256) != bytes->right(32))
        return false;
    QDataStream in(payload);
    quint32 magic = 0;
    QString keptFor;
    QByteArray fingerprint, statement;
    QStringList names;
    QList<int> types;
    qint32 rows = 0;
    in >> magic >> keptFor >> fingerprint >> statement >> names >> types >> rows;
    if (in.status() != QDataStream::Ok || magic != kMagic || names.size() != types.size() || rows < 0
        || keptFor != QFileInfo(database).canonicalFilePath() || statement != statementKey())
        return false;
    const std::optional<FileState> now = fileState(cn, database);
    if (!now || now->fingerprint != fingerprint)
        return false;
    auto rst = std::make_unique<db::Recordset>(db::Recordset::inMemory());
    for (int i = 0; i < names.size(); ++i)
        rst->appendField(names.at(i), db::FieldType(types.at(i)));
    rst->open();
    const int fields = int(names.size());
    QVariantList values;
    for (qint32 r = 0; r < rows; ++r) {
        in >> values;
        if (in.status() != QDataStream::Ok || values.size() != fields)
            return false;
        rst->addNew();
        for (int i = 0; i < fields; ++i)
            rst->setValue(i, values.at(i));
        rst->update();
    }
    if (rows > 0)
        rst->moveFirst();
    rst->setOptimized(QStringLiteral("strLedgerName"));
    rstBFR_TB = std::move(rst);
    BalanceBufferBuilt(rstBFR_TB.get(), now->version);
    WatchBalanceWrites();
    lastKept = fingerprint;
    lastKeptFile = keptWhere(path);
    return true;
}

void KeepBalanceBuffer()
{
    // A copy not kept costs the next opening its reading of the movements, nothing else: no
    // failure here reaches the clerk.
    try {
        if (!objADO.exists() || !objADO->CmnConection().isOpen() || !BalanceBufferCurrent())
            return;
        db::Connection& cn = objADO->CmnConection();
        const QString database = objADO->GetDB_Path_Name();
        const std::optional<FileState> now = fileState(cn, database);
        // Known current at the data version the buffer was checked against: a commit of another
        // connection slipping in before the read lock shows as a moved version.
        if (!now || !BalanceBufferCurrent())
            return;
        const QString path = QFileInfo(database).canonicalFilePath();
        if (now->fingerprint == lastKept && keptWhere(path) == lastKeptFile)
            return;
        db::Recordset& b = *rstBFR_TB;
        const int fields = b.fieldCount();
        const int nameField = b.fieldIndex(QStringLiteral("strLedgerName"));
        const int closing = b.fieldIndex(QStringLiteral("ClosingBalance"));
        const int cbal = b.fieldIndex(QStringLiteral("Cbal"));
        const int exact = b.fieldIndex(QStringLiteral("numBalance"));
        const int newCbal = b.fieldIndex(QStringLiteral("NewCbal"));
        if (nameField < 0 || closing < 0 || newCbal < 0)
            return;
        QStringList names;
        QList<int> types;
        for (int i = 0; i < fields; ++i) {
            names << b.fieldName(i);
            types << int(b.fieldType(i));
        }
        // Each row as a fresh build gives it: the balance now in every figure of it.
        QList<std::pair<QByteArray, QVariantList>> rows;
        if (b.recordCount() > 0) {
            for (b.moveFirst(); !b.eof(); b.moveNext()) {
                QVariantList values;
                for (int i = 0; i < fields; ++i)
                    values << b.value(i);
                const QVariant kept = exact >= 0 ? b.value(exact) : QVariant();
                const double balance = kept.isNull() ? BalanceValue(b.value(newCbal).toString()) : kept.toDouble();
                const QString text = BalanceText(balance);
                values[closing] = text;
                values[newCbal] = text;
                if (cbal >= 0)
                    values[cbal] = vb::roundPaise(balance) + 0.0;
                if (exact >= 0 && kept.isNull())
                    values[exact] = balance;
                rows.append({ b.value(nameField).toString().toUtf8(), values });
            }
            b.moveFirst();
        }
        std::stable_sort(
            rows.begin(), rows.end(), [](const auto& x, const auto& y) { return nocaseLess(x.first, y.first); });
        QByteArray payload;
        QDataStream out(&payload, QIODevice::WriteOnly);
        out << kMagic << QFileInfo(database).canonicalFilePath() << now->fingerprint << statementKey() << names << types
            << qint32(rows.size());
        for (const auto& row : std::as_const(rows))
            out << row.second;
        payload += QCryptographicHash::hash(payload, QCryptographicHash::Sha256);
        if (writeKept(path, payload)) {
            lastKept = now->fingerprint;
            lastKeptFile = keptWhere(path);
        }
    } catch (...) {
    }
}
