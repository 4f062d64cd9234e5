#include "platform/runtime/AnsiTextFile.h"
#include "platform/runtime/FilePermissions.h"
#include "platform/runtime/VbFiles.h"
#include "platform/runtime/vb.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vb {

namespace {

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
    auto file = std::make_unique<QSaveFile>(p);
    file->setDirectWriteFallback(true); // a folder we may write files in but not create them
    if (!file->open(QIODevice::WriteOnly))
        throwOpenError(p);
    restrictDataFile(*file, p); // text pages hold ledger names and balances
    m_file = std::move(file);
    m_reading = false;
}

void AnsiTextFile::openForAppending(const QString& path)
{
    close();
    const QString p = resolvePath(path);
    auto file = std::make_unique<QFile>(p);
    if (!prepareDataFile(p) || !file->open(QIODevice::WriteOnly | QIODevice::Append))
        throwOpenError(p);
    m_file = std::move(file);
    m_reading = false;
}

void AnsiTextFile::openForReading(const QString& path)
{
    close();
    auto file = openToRead(path);
    m_buffer = file->readAll();
    m_pos = 0;
    m_file = std::move(file);
    m_reading = true;
}

bool AnsiTextFile::isOpen() const { return m_file != nullptr; }

void AnsiTextFile::write(const QString& text)
{
    if (!m_file)
        throw Error(52);
    if (m_reading)
        throw Error(54);
    const QByteArray bytes = toAnsi(text);
    if (m_file->write(bytes) != bytes.size())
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
    if (!m_file)
        throw Error(52);
    if (!m_reading)
        throw Error(54);
    if (atEndOfStream())
        throw Error(62);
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
    if (!m_file)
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
    if (!m_file)
        return;
    std::unique_ptr<QFileDevice> file = std::move(m_file);
    m_buffer.clear();
    m_pos = 0;
    m_reading = false;
    if (auto* save = qobject_cast<QSaveFile*>(file.get())) {
        if (!save->commit())
            throw Error(75);
        return;
    }
    file->close();
}

} // namespace vb
