/*
 * Asks Qt for the installed printers and words the message for pages that could not be printed.
 * Nothing is cached here: the name lookups ask Qt again on each call.
 */
#include "platform/print/Printers.h"

#include <QPrinterInfo>

QString Printers::defaultPrinter()
{
    return QPrinterInfo::defaultPrinterName();
}

QStringList Printers::names()
{
    return QPrinterInfo::availablePrinterNames();
}

bool Printers::exists(const QString &name)
{
    // The empty name stands for no printer, so it is turned down before the list is asked.
    return !name.isEmpty() && names().contains(name);
}

QString Printers::failureText(const QString &printer, bool textPage)
{
    const QString why = printer.isEmpty()
        ? QStringLiteral("Printer error: no printer is installed on this computer.")
        : QStringLiteral("Printer error: the printer \"%1\" did not take the pages.").arg(printer);
    return why + QLatin1Char(' ') + pdfHint(textPage);
}

QString Printers::pdfHint(bool textPage)
{
    return textPage ? QStringLiteral("To keep the pages as a file, print with page print (1), then Preview and Export PDF.")
                    : QStringLiteral("To keep the pages as a file, open them with Preview and use Export PDF there.");
}
