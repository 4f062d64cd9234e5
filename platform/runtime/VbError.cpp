/*
 * Turns a run-time error number into the exception that the VB functions throw. The constructor
 * takes the standard text from errorDescription when the caller gives none and composes the what()
 * message at once, so reading it later neither allocates nor fails. objectError only computes a
 * number; the caller passes it on.
 */
#include "platform/runtime/VbError.h"

namespace vb {

QString errorDescription(int number)
{
    switch (number) {
    case 3:
        return QStringLiteral("Return without GoSub");
    case 5:
        return QStringLiteral("Invalid procedure call or argument");
    case 6:
        return QStringLiteral("Overflow");
    case 7:
        return QStringLiteral("Out of memory");
    case 9:
        return QStringLiteral("Subscript out of range");
    case 11:
        return QStringLiteral("Division by zero");
    case 13:
        return QStringLiteral("Type mismatch");
    case 52:
        return QStringLiteral("Bad file name or number");
    case 53:
        return QStringLiteral("File not found");
    case 54:
        return QStringLiteral("Bad file mode");
    case 55:
        return QStringLiteral("File already open");
    case 57:
        return QStringLiteral("Device I/O error");
    case 58:
        return QStringLiteral("File already exists");
    case 61:
        return QStringLiteral("Disk full");
    case 62:
        return QStringLiteral("Input past end of file");
    case 63:
        return QStringLiteral("Bad record number");
    case 67:
        return QStringLiteral("Too many files");
    case 68:
        return QStringLiteral("Device unavailable");
    case 70:
        return QStringLiteral("Permission denied");
    case 71:
        return QStringLiteral("Disk not ready");
    case 75:
        return QStringLiteral("Path/File access error");
    case 76:
        return QStringLiteral("Path not found");
    case 91:
        return QStringLiteral("Object variable or With block variable not set");
    case 93:
        return QStringLiteral("Invalid pattern string");
    case 94:
        return QStringLiteral("Invalid use of Null");
    case 380:
        return QStringLiteral("Invalid property value");
    case 3021:
        return QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                              "Requested operation requires a current record.");
    // An unknown number is not an error here: Error(1000) without a description has an empty one,
    // and its message is just the number in parentheses.
    default:
        return {};
    }
}

Error::Error(int number, const QString& source, const QString& description)
    : number(number)
    , source(source)
    , description(description.isEmpty() ? errorDescription(number) : description)
{
    // The parameter hides the member of the same name, so this-> is needed to get the text after
    // the default was filled in: Error(6) gives "Overflow (6)". The bytes stay in the object
    // because what() returns a pointer into them.
    m_what = QStringLiteral("%1 (%2)").arg(this->description).arg(number).toUtf8();
}

const char* Error::what() const noexcept { return m_what.constData(); }

// Unsigned arithmetic keeps the sum defined: 0x80040000 + 513 is 0x80040201, beyond the signed
// range, and the cast makes it negative.
int objectError(int code) { return static_cast<int>(static_cast<quint32>(0x80040000u) + static_cast<quint32>(code)); }

} // namespace vb
