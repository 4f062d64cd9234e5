#pragma once
// The installed printers, as the program's printer collection saw them.

#include <QString>
#include <QStringList>

class Printers
{
public:
    // Name of the system's default printer, "" when none is installed.
    static QString defaultPrinter();
    static QStringList names();
    static bool exists(const QString &name);
};
