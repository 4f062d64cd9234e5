/*
 * Reads and writes records of one fixed length by number, or a whole file of them at once. An
 * object holds just its path and length until open() or openReadOnly() gives it a file; counting,
 * get and put throw 52 without one. Records are cut or padded on the way out so that they stay
 * aligned, and each get or put seeks for itself, so their order is free.
 */
#include "platform/runtime/FixedRecordFile.h"
#include "platform/runtime/ReplacingFile.h"
#include "platform/runtime/VbFiles.h"
#include "platform/runtime/vb.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace vb {

namespace {

    // For length 4, "ab" gets two blanks added and "abcdef" becomes "abcd".
    QByteArray fitted(const QByteArray& record, int length)
    {
        QByteArray r = record.left(length);
        if (r.size() < length)
            r.append(QByteArray(length - r.size(), ' '));
        return r;
    }

} // namespace

FixedRecordFile::FixedRecordFile(const QString& path, int recordLength)
    : m_path(path)
    , m_length(recordLength)
{
    // recordCount() divides by the length, so zero must never get in.
    if (recordLength <= 0)
        throw Error(5);
}

FixedRecordFile::~FixedRecordFile() = default;

void FixedRecordFile::open()
{
    close();
    const QString p = resolvePath(m_path);
    auto file = std::make_unique<QFile>(p);
    const int fd = openOwnFile(p, O_RDWR);
    if (fd < 0 || !file->open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        throw Error(QFileInfo(QFileInfo(p).absolutePath()).isDir() ? 75 : 76);
    }
    m_file = std::move(file);
}

void FixedRecordFile::openReadOnly()
{
    close();
    m_file = openToRead(m_path);
}

void FixedRecordFile::close()
{
    if (m_file)
        m_file->close();
    m_file.reset();
}

bool FixedRecordFile::isOpen() const { return m_file != nullptr; }

int FixedRecordFile::recordCount() const
{
    if (!m_file)
        throw Error(52);
    return int(m_file->size() / m_length);
}

// With length 10 and a file of 25 bytes, record 3 starts at 20 and gives the last 5 bytes and 5
// zero bytes, though recordCount() says 2; record 4 starts at 30 and is all zeros.
QByteArray FixedRecordFile::get(int n) const
{
    if (!m_file)
        throw Error(52);
    if (n < 1)
        throw Error(63);
    QByteArray record;
    // Widened before the product, which could overflow an int.
    const qint64 at = qint64(n - 1) * m_length;
    if (at < m_file->size()) {
        if (!m_file->seek(at))
            throw Error(57);
        record = m_file->read(m_length);
    }
    if (record.size() < m_length)
        record.append(QByteArray(m_length - record.size(), '\0'));
    return record;
}

void FixedRecordFile::put(int n, const QByteArray& record)
{
    if (!m_file)
        throw Error(52);
    if (n < 1)
        throw Error(63);
    if (!m_file->isWritable())
        throw Error(54);
    const QByteArray r = fitted(record, m_length);
    // The flush hands the bytes to the system now, so a failed write shows in this call.
    if (!m_file->seek(qint64(n - 1) * m_length) || m_file->write(r) != r.size() || !m_file->flush())
        throw Error(57);
}

void FixedRecordFile::writeAll(const QString& path, int recordLength, const QList<QByteArray>& records)
{
    if (recordLength <= 0)
        throw Error(5);
    const QString p = resolvePath(path);
    // When an error is thrown below, the destructor removes the temporary file and the old file
    // stays as it was.
    ReplacingFile file(p);
    if (!file.open())
        throw Error(QFileInfo(QFileInfo(p).absolutePath()).isDir() ? 75 : 76);
    for (const QByteArray& record : records) {
        if (!file.write(fitted(record, recordLength)))
            throw Error(61);
    }
    if (!file.commit())
        throw Error(75);
}

QList<QByteArray> FixedRecordFile::readAll(const QString& path, int recordLength)
{
    if (recordLength <= 0)
        throw Error(5);
    const QByteArray all = openToRead(path)->readAll();
    QList<QByteArray> records;
    for (qsizetype at = 0; at + recordLength <= all.size(); at += recordLength)
        records << all.mid(at, recordLength);
    return records;
}

} // namespace vb
