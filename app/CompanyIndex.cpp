/*
 * Keeps the list of companies as fixed-length records in one index file and matches them with the
 * company folders lying beside it. CompanyRecord turns one company into bytes and back, with
 * textFields() as the single description of the layout that both directions walk. CompanyIndex
 * holds just the folder path, so each lookup or change reads the disk afresh through records().
 * Changes take the whole list, alter it in memory and hand it to writeAllRecords(), which replaces
 * the file. Record numbers count from 1 and are positions in the file, distinct from the company
 * number stored inside the record.
 */
#include "app/CompanyIndex.h"

#include "core/Session.h"
#include "platform/runtime/FilePermissions.h"
#include "platform/runtime/ReplacingFile.h"
#include "platform/runtime/VbError.h"
#include "platform/runtime/VbFiles.h"
#include "platform/runtime/vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

CompanyRecord CurrentCompany;
// The open company's record is part of the session: a change of company starts from an empty one.
static const bool currentCompanyResets
    = AddSessionResetStep(SessionScope::Company, [] { CurrentCompany = CompanyRecord(); });

std::function<void()> CompanyIndex::beforeReplaceHook;

namespace {

const QString indexName = QStringLiteral("CMP_INFO.SYS");
const QString bufferName = QStringLiteral("BFR.TMP");

// The company number a key starts with ("3000.CMP" → 3000); a key not starting with a digit → -1.
qint64 leadingNumber(const QVariant &key)
{
    // A numeric key is taken as it stands, so a negative one stays negative and FindCompanyRecord
    // matches nothing with it.
    if (key.typeId() == QMetaType::Int || key.typeId() == QMetaType::LongLong || key.typeId() == QMetaType::UInt)
        return key.toLongLong();
    const QString text = key.toString().trimmed();
    // isDigit() also accepts digits of other scripts; the test against 127 leaves only 0 to 9.
    if (text.isEmpty() || !text.at(0).isDigit() || text.at(0).unicode() > 127)
        return -1;
    return qint64(vb::leadingNumber(text.left(10))); // ten digits at most, as numbers are stored
}

}

// The order and widths here are the file layout. The widths add up to 1620, which with the 4 bytes
// of the number makes RecordLength, 1624. The pointer lists in field() and setField() follow the
// same order by position, so a field added, moved or resized here must be changed there and in
// RecordLength too, and index files already written would no longer read correctly.
const QList<QPair<QString, int>> &CompanyRecord::textFields()
{
    static const QList<QPair<QString, int>> fields = {
        { QStringLiteral("strCompName"), 100 },
        { QStringLiteral("strNickName"), 100 },
        { QStringLiteral("strAddress"), 100 },
        { QStringLiteral("strDistrict"), 100 },
        { QStringLiteral("strState"), 100 },
        { QStringLiteral("strPINCode"), 10 },
        { QStringLiteral("strDealsIn"), 100 },
        { QStringLiteral("strPhoneOff"), 100 },
        { QStringLiteral("strPhoneResi"), 100 },
        { QStringLiteral("strFax"), 100 },
        { QStringLiteral("strEmail"), 100 },
        { QStringLiteral("strCompPassword"), 10 },
        { QStringLiteral("strLST"), 100 },
        { QStringLiteral("strCST"), 100 },
        { QStringLiteral("strIncomeTaxNo"), 100 },
        { QStringLiteral("strVAT"), 100 },
        { QStringLiteral("strWallPaperPath"), 200 },
    };
    return fields;
}

// Finds the name's position in textFields(), without regard to case, and returns the member at the
// same position of the pointer list. An unknown name gives an empty string.
QString CompanyRecord::field(const QString &name) const
{
    const CompanyRecord &r = *this;
    const QList<const QString *> values = { &r.strCompName, &r.strNickName, &r.strAddress, &r.strDistrict, &r.strState,
        &r.strPINCode, &r.strDealsIn, &r.strPhoneOff, &r.strPhoneResi, &r.strFax, &r.strEmail, &r.strCompPassword,
        &r.strLST, &r.strCST, &r.strIncomeTaxNo, &r.strVAT, &r.strWallPaperPath };
    const auto &fields = textFields();
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return *values[i];
    return {};
}

// The writing twin of field(), with the same pairing by position; an unknown name changes nothing.
// The text is stored uncut, as the width applies only in toBytes().
void CompanyRecord::setField(const QString &name, const QString &value)
{
    CompanyRecord &r = *this;
    const QList<QString *> values = { &r.strCompName, &r.strNickName, &r.strAddress, &r.strDistrict, &r.strState,
        &r.strPINCode, &r.strDealsIn, &r.strPhoneOff, &r.strPhoneResi, &r.strFax, &r.strEmail, &r.strCompPassword,
        &r.strLST, &r.strCST, &r.strIncomeTaxNo, &r.strVAT, &r.strWallPaperPath };
    const auto &fields = textFields();
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i].first.compare(name, Qt::CaseInsensitive) == 0)
            *values[i] = value;
}

QByteArray CompanyRecord::toBytes() const
{
    QByteArray out(4, '\0');
    qToLittleEndian<qint32>(numCompNo, out.data());
    for (const auto &[name, width] : textFields()) {
        // Converted before it is cut, so that the width counts bytes of the file and the fields
        // after it keep their offsets.
        QByteArray text = vb::toAnsi(field(name)).left(width);
        text.append(QByteArray(width - text.size(), ' '));
        out.append(text);
    }
    return out;
}

CompanyRecord CompanyRecord::fromBytes(const QByteArray &bytes)
{
    QByteArray b = bytes.left(RecordLength);
    b.append(QByteArray(RecordLength - b.size(), ' '));
    CompanyRecord r;
    r.numCompNo = qFromLittleEndian<qint32>(b.constData());
    // Texts start after the 4-byte number: strCompName lies at 4, strNickName at 104, and
    // strPINCode, after five fields of 100, at 504.
    int at = 4;
    for (const auto &[name, width] : textFields()) {
        r.setField(name, vb::fromAnsi(b.mid(at, width)).trimmed());
        at += width;
    }
    return r;
}

CompanyIndex::CompanyIndex(const QString &dataFolder)
    : m_folder(QDir::fromNativeSeparators(dataFolder))
{
    // The other methods append names directly to m_folder and rely on this closing slash.
    if (!m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
}

QString CompanyIndex::indexPath() const
{
    return vb::resolvePath(m_folder + indexName);
}

QString CompanyIndex::companyFolder(qint32 number) const
{
    return m_folder + QString::number(number) + QStringLiteral(".CMP/");
}

void CompanyIndex::ensureExists() const
{
    const QString path = indexPath();
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    // lstat looks at the entry itself, where stat would follow a link and report its target. A
    // regular file is left untouched, even an empty one.
    if (::lstat(name.constData(), &st) == 0) {
        if (S_ISREG(st.st_mode))
            return;
        // A link is no index of this folder's: it goes, and an empty index takes its place.
        if (S_ISLNK(st.st_mode))
            ::unlink(name.constData());
    }
    if (!vb::prepareDataFile(path))
        throw vb::Error(75, QStringLiteral("CompanyIndex"), QStringLiteral("The company index cannot be created."));
}

int CompanyIndex::recordCount() const
{
    struct stat st;
    if (::lstat(QFile::encodeName(indexPath()).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    // Whole records only: 4000 bytes count as 2, and the remaining 752 are ignored, as in
    // records().
    return int(st.st_size / CompanyRecord::RecordLength);
}

QList<CompanyRecord> CompanyIndex::records() const
{
    QList<CompanyRecord> out;
    // The index itself, never a file a link put in its place points to: that file's bytes would
    // go into the next index written.
    int error = 0;
    const std::optional<QByteArray> read = vb::readOwnFile(indexPath(), &error);
    if (!read) {
        if (error == ENOENT || error == ELOOP || error == EISDIR || error == EINVAL)
            return out; // no index of its own there
        // Any other failure must not pass for an empty index: append() would then write a new
        // index holding nothing but its own record.
        throw vb::Error(70, QStringLiteral("CompanyIndex"), QStringLiteral("The company index cannot be read."));
    }
    const QByteArray& all = *read;
    for (qsizetype at = 0; at + CompanyRecord::RecordLength <= all.size(); at += CompanyRecord::RecordLength)
        out.append(CompanyRecord::fromBytes(all.mid(at, CompanyRecord::RecordLength)));
    return out;
}

// Goes by the folder's entries and not by the index, so a number stays taken while its folder
// exists, even after RemoveCompanyRecord. Gaps are filled: with 1000.CMP and 3000.CMP present the
// result is 2000.
qint32 CompanyIndex::NextCompanyNumber() const
{
    for (qint64 k = 1;; ++k) {
        const qint64 n = 1000 * k;
        if (vb::dir(m_folder, QString::number(n) + QStringLiteral("*.CMP")).isEmpty())
            return qint32(n);
    }
}

int CompanyIndex::FindCompanyRecord(const QVariant &key, bool byNumber, CompanyRecord *buffer) const
{
    const QList<CompanyRecord> all = records();
    const qint64 number = byNumber ? leadingNumber(key) : -1;
    const QString name = key.toString().trimmed();
    for (qsizetype i = 0; i < all.size(); ++i) {
        // Filled before the comparison, so after a miss the buffer holds the last record of the
        // index; with an empty index it is left as it was. The return value, not the buffer, tells
        // whether there was a match.
        if (buffer)
            *buffer = all[i];
        // A key without a leading digit gives -1 and is refused here, so it cannot match a record
        // whose stored number is negative.
        const bool hit = byNumber ? (number >= 0 && all[i].numCompNo == number)
                                  : all[i].strCompName.trimmed().compare(name, Qt::CaseInsensitive) == 0;
        if (hit)
            return int(i + 1);
    }
    return -1;
}

void CompanyIndex::writeAllRecords(const QList<CompanyRecord> &records) const
{
    // Checked before the buffer is opened, so a list that is too long leaves the files as they
    // are.
    if (records.size() > 32767)
        throw vb::Error(63, QStringLiteral("CompanyIndex"), QStringLiteral("The company index is full."));
    // Written whole into the buffer BFR.TMP, which then takes the index's name in one step:
    // readers see the old index or the new one, and a link at either name is replaced, not followed.
    vb::ReplacingFile file(indexPath());
    file.setTemporaryName(bufferName);
    if (!file.open())
        throw vb::Error(75, QStringLiteral("CompanyIndex"), QStringLiteral("The company index cannot be written."));
    for (const CompanyRecord& r : records) {
        if (!file.write(r.toBytes()))
            throw vb::Error(61, QStringLiteral("CompanyIndex"), QStringLiteral("The company index cannot be written."));
    }
    if (beforeReplaceHook) {
        try {
            beforeReplaceHook();
        } catch (...) {
            file.abandon(); // as a write cut short leaves it
            throw;
        }
    }
    if (!file.commit())
        throw vb::Error(75, QStringLiteral("CompanyIndex"), QStringLiteral("The company index cannot be replaced."));
}

int CompanyIndex::append(const CompanyRecord &record) const
{
    QList<CompanyRecord> all = records();
    all.append(record);
    writeAllRecords(all);
    return int(all.size());
}

void CompanyIndex::rewrite(int recordNumber, const CompanyRecord &record) const
{
    QList<CompanyRecord> all = records();
    // Record numbers start at 1, so 0 is refused as well; nothing is written then.
    if (recordNumber < 1 || recordNumber > all.size())
        throw vb::Error(63, QStringLiteral("CompanyIndex"), QStringLiteral("Bad record number."));
    all[recordNumber - 1] = record;
    writeAllRecords(all);
}

// Records behind a removed one move up, so a record number obtained earlier from FindCompanyRecord
// must be looked up again before rewrite(). A number with no record writes the same list back.
void CompanyIndex::RemoveCompanyRecord(qint32 number) const
{
    QList<CompanyRecord> kept;
    for (const CompanyRecord &r : records())
        if (r.numCompNo != number)
            kept.append(r);
    writeAllRecords(kept);
}

QList<QPair<QString, qint32>> CompanyIndex::listCompanies() const
{
    QList<QPair<QString, qint32>> out;
    const QList<CompanyRecord> all = records();
    for (const QString &entry : vb::dir(m_folder, QStringLiteral("*.CMP"))) {
        if (!entry.toUpper().endsWith(QLatin1String("CMP")))
            continue;
        // Drops the four characters of ".CMP", so "3000.CMP" gives 3000; an entry not starting
        // with a digit is passed over.
        const qint64 number = leadingNumber(entry.left(entry.size() - 4));
        if (number < 0)
            continue;
        for (const CompanyRecord &r : all) {
            if (r.numCompNo == number) {
                out.append({ r.strCompName.trimmed(), r.numCompNo });
                // The first record of that number wins, so duplicates in the index do not list one
                // folder twice.
                break;
            }
        }
    }
    return out;
}
