#pragma once
// Prints a text page file as a dot-matrix printer would take it: the bytes go raw to the
// printer through the CUPS client (`lp`, found on PATH, started without a shell and waited
// for; its failure is reported), so the printer acts on its own control codes. Where the CUPS
// client is missing, the pages are drawn in a fixed-pitch font: a form feed starts a sheet,
// code 14 prints the rest of its line double width, other control codes are dropped.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QPagedPaintDevice;

struct TextPrintResult {
    bool ok = true;
    int number = 0; // error number as the runtime would raise it (53 file not found, 482 printer error)
    QString description;
};

class TextPagePrinter
{
public:
    // An empty printer name takes the default printer.
    static TextPrintResult print(const QString &file, const QString &printer = QString());
    // The same for text already read (a preview prints what it shows): `lp` reads it from
    // its standard input.
    static TextPrintResult printData(const QByteArray& bytes, const QString& printer = QString());

    // Pages of a text file, lines without line ends; code 14 is kept, other control codes and
    // the reverse-feed sequence (ESC j n) are removed. A form feed at the very end opens no page.
    static QList<QStringList> pages(const QByteArray &bytes);
    static QList<QStringList> pagesOfFile(const QString &file, bool *ok = nullptr);

    // Draws the pages one sheet each; the device's page size decides the font size.
    static bool drawPages(const QList<QStringList> &pages, QPagedPaintDevice *device);

    // Tests may pretend the CUPS client is missing to reach the drawn fallback.
    static void setUseCups(bool use);

private:
    static QString lpProgram();
    // Runs lp with the arguments, `input` on its standard input when not null.
    static TextPrintResult runLp(const QStringList& arguments, const QByteArray* input);
    static TextPrintResult drawn(const QList<QStringList>& pages, const QString& printer, const QString& what);
};
