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
    // Why pages sent to a printer were not printed, for the clerk: no printer at all, or the named
    // one that refused them; with where the pages can go instead (a PDF from the preview).
    static QString failureText(const QString &printer, bool textPage = false);
    // Where pages that could not be printed can go instead.
    static QString pdfHint(bool textPage = false);
};
