#pragma once
// A file of fixed-length records (VB "Open … For Random … Len = n", Get, Put).
// Record n (from 1) lives at byte (n − 1) × length; only whole records are counted. A link found
// at the path of a file written is replaced by the file, never followed.

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class QFile;

namespace vb {

class FixedRecordFile {
public:
    FixedRecordFile(const QString& path, int recordLength);
    ~FixedRecordFile();
    FixedRecordFile(const FixedRecordFile&) = delete;
    FixedRecordFile& operator=(const FixedRecordFile&) = delete;

    void open(); // read/write, created when missing; failure → vb::Error 75
    void openReadOnly(); // missing → vb::Error 53
    void close();
    bool isOpen() const;

    int recordLength() const { return m_length; }
    int recordCount() const; // whole records in the file

    // Record n as bytes (always recordLength bytes; a record past the end reads as zero bytes).
    QByteArray get(int n) const;
    // Writes record n, padded with blanks or cut to recordLength; writing past the end extends the file.
    void put(int n, const QByteArray& record);

    // Replaces the whole file with these records through a temporary file renamed into place.
    static void writeAll(const QString& path, int recordLength, const QList<QByteArray>& records);
    // Every whole record of a file (missing → vb::Error 53).
    static QList<QByteArray> readAll(const QString& path, int recordLength);

private:
    QString m_path;
    int m_length;
    std::unique_ptr<QFile> m_file;
};

} // namespace vb
