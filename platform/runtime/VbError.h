#pragma once
// The run-time error the VB functions raise (Err.Number, Err.Source, Err.Description).

#include <QByteArray>
#include <QString>
#include <exception>

namespace vb {

struct Error : std::exception {
    // An empty description takes the standard text for the number (6 "Overflow", 13 "Type mismatch" …).
    explicit Error(int number, const QString& source = {}, const QString& description = {});

    int number = 0;
    QString source;
    QString description;

    const char* what() const noexcept override;

private:
    QByteArray m_what;
};

// The standard description of a run-time error number ("" when unknown).
QString errorDescription(int number);

// vbObjectError + code, as the signed 32-bit number Err.Number shows (objectError(513) == -2147220991).
int objectError(int code);

} // namespace vb
