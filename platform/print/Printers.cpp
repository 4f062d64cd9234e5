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
    return !name.isEmpty() && names().contains(name);
}
