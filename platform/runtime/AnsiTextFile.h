#pragma once
// A text file in single-byte Windows-1252 with CR LF line ends (the scripting TextStream).
// create() writes to a temporary file that replaces the old one only on close(), so a crash never
// leaves a half-written file; appending and reading work on the file itself. A link found at the
// path of a file written is replaced by the file, never followed.

#include <QByteArray>
#include <QString>
#include <memory>

class QFileDevice;

namespace vb {

class ReplacingFile;

class AnsiTextFile {
public:
    AnsiTextFile();
    ~AnsiTextFile(); // closes (committing a created file)
    AnsiTextFile(const AnsiTextFile&) = delete;
    AnsiTextFile& operator=(const AnsiTextFile&) = delete;

    void create(const QString& path); // CreateTextFile(path, True): replaces any old file
    void openForAppending(const QString& path); // OpenTextFile(path, ForAppending, True): created if missing
    void openForReading(const QString& path); // missing → vb::Error 53

    bool isOpen() const;
    void write(const QString& text);
    void writeLine(const QString& text = {}); // text + CR LF
    void writeBlankLines(int count);

    QString readLine(); // without its CR LF (a lone LF also ends a line); past the end → vb::Error 62
    QString readAll();
    bool atEndOfStream() const;

    void close(); // a second close is harmless

private:
    std::unique_ptr<ReplacingFile> m_created; // create(): committed on close()
    std::unique_ptr<QFileDevice> m_file; // appending and reading
    QByteArray m_buffer; // read mode: whole file
    qsizetype m_pos = 0;
    bool m_reading = false;
};

} // namespace vb
