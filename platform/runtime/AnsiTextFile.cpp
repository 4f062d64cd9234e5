/*
 * Reads or writes one text file at a time, in one of three modes. Each open call first closes what
 * was open, then sets up a replacing file, a file to append to, or a buffer with the whole file to
 * read. Writing and reading check the mode and throw a numbered error when it is wrong. A created
 * file reaches its path only when close() commits it.
 */
#include "platform/runtime/AnsiTextFile.h"
#include "platform/runtime/ReplacingFile.h"
#include "platform/runtime/VbFiles.h"
#include "platform/runtime/vb.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace vb {

namespace {

    // Tells a missing folder (76) from every other failure to open (70).
    [[noreturn]] void throwOpenError(const QString& path)
    {
        if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
            throw Error(76);
        throw Error(70);
    }

} // namespace

AnsiTextFile::AnsiTextFile() = default;

AnsiTextFile::~AnsiTextFile()
{
    try {
        close();
    } catch (const Error&) {
        // A destructor cannot report; callers who care call close() themselves.
    }
}

void AnsiTextFile::create(const QString& path)
{
    close();
    const QString p = resolvePath(path);
    // Text pages hold ledger names and balances: the file gets its folder's rule before it
    // holds any of them.
    auto file = std::make_unique<ReplacingFile>(p);
    if (!file->open())
        throwOpenError(p);
    m_created = std::move(file);
    m_reading = false;
}

void AnsiTextFile::openForAppending(const QString& path)
{
    close();
    const QString p = resolvePath(path);
    const int fd = openOwnFile(p, O_WRONLY | O_APPEND);
    auto file = std::make_unique<QFile>(p);
    if (fd < 0)
        throwOpenError(p);
    // The QFile takes over the descriptor only when this succeeds, so on failure it is closed by
    // hand.
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throwOpenError(p);
    }
    m_file = std::move(file);
    m_reading = false;
}

void AnsiTextFile::openForReading(const QString& path)
{
    close();
    auto file = openToRead(path);
    // Reading works on this copy from here on; later changes to the file are not seen.
    m_buffer = file->readAll();
    m_pos = 0;
    m_file = std::move(file);
    m_reading = true;
}

bool AnsiTextFile::isOpen() const { return m_file != nullptr || m_created != nullptr; }

void AnsiTextFile::write(const QString& text)
{
    if (!isOpen())
        throw Error(52);
    if (m_reading)
        throw Error(54);
    const QByteArray bytes = toAnsi(text);
    if (m_created ? !m_created->write(bytes) : m_file->write(bytes) != bytes.size())
        throw Error(61);
}

void AnsiTextFile::writeLine(const QString& text) { write(text + QStringLiteral("\r\n")); }

void AnsiTextFile::writeBlankLines(int count)
{
    for (int i = 0; i < count; ++i)
        writeLine();
}

QString AnsiTextFile::readLine()
{
    if (!isOpen())
        throw Error(52);
    if (!m_reading)
        throw Error(54);
    if (atEndOfStream())
        throw Error(62);
    // With "ab", CR, LF, "cd" the first call finds end 3 and next 4 and gives "ab"; the second
    // finds no LF, sets both to 6 and gives "cd".
    qsizetype end = m_buffer.indexOf('\n', m_pos);
    qsizetype next = end + 1;
    if (end < 0)
        end = next = m_buffer.size();
    QByteArray line = m_buffer.mid(m_pos, end - m_pos);
    if (line.endsWith('\r'))
        line.chop(1);
    m_pos = next;
    return fromAnsi(line);
}

QString AnsiTextFile::readAll()
{
    if (!isOpen())
        throw Error(52);
    if (!m_reading)
        throw Error(54);
    const QString text = fromAnsi(m_buffer.mid(m_pos));
    m_pos = m_buffer.size();
    return text;
}

bool AnsiTextFile::atEndOfStream() const { return !m_reading || m_pos >= m_buffer.size(); }

void AnsiTextFile::close()
{
    // Both files leave the members before the commit can throw, so the object is closed either way
    // and a second close does nothing.
    std::unique_ptr<ReplacingFile> created = std::move(m_created);
    std::unique_ptr<QFileDevice> file = std::move(m_file);
    m_buffer.clear();
    m_pos = 0;
    m_reading = false;
    if (created && !created->commit())
        throw Error(75);
    if (file)
        file->close();
}

} // namespace vb
