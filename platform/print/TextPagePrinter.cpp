/*
 * Sends text pages to a printer by one of two routes, chosen on each call by whether lpProgram()
 * finds a program. With it, the bytes go to lp unchanged, as a file name or on standard input.
 * Without it, pages() cuts the bytes into cleaned lines and drawPages() paints them through a
 * QPrinter. Both routes block the caller and report through TextPrintResult, whose default value
 * means success.
 */
#include "platform/print/TextPagePrinter.h"

#include "platform/print/Printers.h"
#include "platform/runtime/vb.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

namespace {

// One switch for the whole process, kept in a function so that setUseCups() writes and lpProgram()
// reads the same static.
bool &useCups()
{
    static bool use = true;
    return use;
}

constexpr char ShiftOut = 14;
constexpr char FormFeed = 12;
constexpr char Escape = 27;

QString cleanLine(const QByteArray &raw)
{
    QByteArray kept;
    kept.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char ch = raw.at(i);
        if (ch == Escape) {
            // The loop's own step passes the ESC and this one its two parameters. A sequence cut
            // short at the end of the line just ends the loop.
            i += 2; // ESC and its two parameter bytes (the reverse feed "j3")
            continue;
        }
        // The cast keeps bytes from 128 up, which are negative where char is signed and would
        // otherwise be dropped as control codes.
        if (ch == ShiftOut || static_cast<unsigned char>(ch) >= 32)
            kept.append(ch);
    }
    return vb::fromAnsi(kept);
}

}

void TextPagePrinter::setUseCups(bool use) { useCups() = use; }

// An empty result, whether lp is not on the PATH or the switch is off, is what sends the callers
// to the drawn route.
QString TextPagePrinter::lpProgram()
{
    return useCups() ? QStandardPaths::findExecutable(QStringLiteral("lp")) : QString();
}

TextPrintResult TextPagePrinter::runLp(const QStringList& arguments, const QByteArray* input)
{
    QProcess lp;
    lp.setProgram(lpProgram());
    lp.setArguments(arguments);
    // Standard error stays apart from the output, so that below it can be quoted alone as the
    // reason for a failure.
    lp.setProcessChannelMode(QProcess::SeparateChannels);
    lp.start();
    if (!lp.waitForStarted(10000))
        return { false, 482,
            QStringLiteral("Printer error: the print command could not be started (") + lp.errorString()
                + QStringLiteral("). ") + Printers::pdfHint(true) };
    if (input)
        lp.write(*input);
    // Closing the channel marks the end of the input; an lp that reads its standard input would
    // otherwise wait for more until the time limit.
    lp.closeWriteChannel();
    // lp only hands the job to the scheduler; a minute is far more than that takes.
    if (!lp.waitForFinished(60000)) {
        lp.kill();
        // Gives the killed process time to end before the QProcess object goes out of scope.
        lp.waitForFinished(2000);
        return { false, 482,
            QStringLiteral("Printer error: the print command did not finish. ") + Printers::pdfHint(true) };
    }
    // A crash counts as a failure as well as a nonzero exit code. The message is lp's own error
    // text, or the exit code if it wrote none.
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        QString why = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        if (why.isEmpty())
            why = QStringLiteral("the print command ended with code %1.").arg(lp.exitCode());
        return { false, 482, QStringLiteral("Printer error: ") + why + QLatin1Char(' ') + Printers::pdfHint(true) };
    }
    return {};
}

TextPrintResult TextPagePrinter::drawn(const QList<QStringList>& content, const QString& name, const QString& what)
{
    // Under a test script nothing leaves the machine: the drawn job is only recorded.
    if (ui::TestScript* script = ui::TestScript::current()) {
        script->recordProgram(QStringLiteral("TextPagePrinter"), { name, what });
        return {};
    }
    QPrinter device(QPrinter::HighResolution);
    device.setPrinterName(name);
    device.setPageSize(QPageSize(QPageSize::A4));
    // Full page makes the device's width and height those of the whole sheet, so the margin in
    // drawPages() counts from the paper's edge.
    device.setFullPage(true);
    if (!drawPages(content, &device))
        return { false, 482, Printers::failureText(name, true) };
    return {};
}

// Cuts the bytes in one pass: a line feed ends a line, a form feed ends a line still open and then
// the page, and carriage returns are dropped. So "ab", form feed, "cd" gives two pages of one line
// each. The result holds at least one page, an empty one for empty input.
QList<QStringList> TextPagePrinter::pages(const QByteArray &bytes)
{
    QList<QStringList> result;
    QStringList page;
    QByteArray line;
    bool pageHasContent = false;
    auto endLine = [&] {
        page.append(cleanLine(line));
        line.clear();
        pageHasContent = true;
    };
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char ch = bytes.at(i);
        if (ch == '\r')
            continue;
        if (ch == '\n') {
            endLine();
        } else if (ch == FormFeed) {
            if (!line.isEmpty())
                endLine();
            result.append(page);
            page.clear();
            pageHasContent = false;
        } else {
            line.append(ch);
        }
    }
    if (!line.isEmpty())
        endLine();
    // After a closing form feed there is no content left, so no blank last page is added.
    if (pageHasContent || result.isEmpty())
        result.append(page);
    return result;
}

QList<QStringList> TextPagePrinter::pagesOfFile(const QString &file, bool *ok)
{
    QFile f(file);
    const bool opened = f.open(QIODevice::ReadOnly);
    if (ok)
        *ok = opened;
    if (!opened)
        return {};
    return pages(f.readAll());
}

bool TextPagePrinter::drawPages(const QList<QStringList> &pages, QPagedPaintDevice *device)
{
    QPainter painter;
    if (!painter.begin(device))
        return false;
    // Work in twips so the font sizes do not depend on the device's resolution.
    const double twipsPerPixel = 1440.0 / device->logicalDpiX();
    // From here one painter unit is one twip; the device's size is converted to match.
    painter.scale(1.0 / twipsPerPixel, 1.0 / twipsPerPixel);
    const double pageWidth = device->width() * twipsPerPixel;
    const double pageHeight = device->height() * twipsPerPixel;
    const double margin = 360; // a quarter inch on every side

    int columns = 80;
    int lines = 66;
    for (const QStringList &page : pages) {
        lines = std::max<int>(lines, page.size());
        for (const QString &text : page) {
            const qsizetype so = text.indexOf(QChar(ShiftOut));
            // Characters after code 14 take two columns and the code itself none: "AB", code 14,
            // "CD" has size 5 and so 2, giving 2 + 2 * 2 = 6 columns.
            const qsizetype width = so < 0 ? text.size() : so + 2 * (text.size() - so - 1);
            columns = std::max<int>(columns, width);
        }
    }
    // Liberation Mono's advance is 0.6 em; lines stand 1.15 em apart.
    const double byWidth = (pageWidth - 2 * margin) / (0.6 * columns);
    const double byHeight = (pageHeight - 2 * margin) / (1.15 * lines);
    // One size serves all pages, the largest at which the longest line and the fullest page both
    // fit, between 20 and 240 twips. A full A4 sheet of 11906 by 16838 twips with 80 columns and
    // 66 lines allows 233 by width and 212 by height, so 212 is used.
    const int em = std::max(20, static_cast<int>(std::min({ byWidth, byHeight, 240.0 })));

    QFont normal(QStringLiteral("Liberation Mono"));
    normal.setStyleHint(QFont::Monospace);
    // In the scaled painter a pixel size counts twips, which a point size would not.
    normal.setPixelSize(em);
    QFont wide = normal;
    wide.setStretch(200);
    const QFontMetricsF metrics(normal, device);
    const double advance = metrics.horizontalAdvance(QLatin1Char('M'));
    const double lineStep = em * 1.15;

    for (qsizetype p = 0; p < pages.size(); ++p) {
        // The first page is already open once the painter has begun, so only later ones ask for a
        // new sheet.
        if (p > 0 && !device->newPage())
            return false;
        double y = margin + metrics.ascent();
        for (const QString &text : pages.at(p)) {
            const qsizetype so = text.indexOf(QChar(ShiftOut));
            painter.setFont(normal);
            painter.drawText(QPointF(margin, y), so < 0 ? text : text.left(so));
            if (so >= 0) {
                painter.setFont(wide);
                QString rest = text.mid(so + 1);
                rest.remove(QChar(ShiftOut));
                // The wide part starts where the normal columns before code 14 end. Further codes
                // 14 in the line are removed, as the rest is wide already.
                painter.drawText(QPointF(margin + so * advance, y), rest);
            }
            y += lineStep;
        }
    }
    return painter.end();
}

TextPrintResult TextPagePrinter::print(const QString &file, const QString &printer)
{
    if (!QFileInfo::exists(file))
        return { false, 53, QStringLiteral("File not found") };
    const QString name = printer.isEmpty() ? Printers::defaultPrinter() : printer;
    if (!lpProgram().isEmpty()) {
        // The name goes as an argument of its own: nothing here passes through a shell.
        QStringList arguments;
        // With no name the option is left out, and lp picks its own default destination.
        if (!name.isEmpty())
            arguments << QStringLiteral("-d") << name;
        // The "--" ends the options, so a file name that begins with a dash is still read as a
        // file.
        arguments << QStringLiteral("-o") << QStringLiteral("raw") << QStringLiteral("--") << file;
        return runLp(arguments, nullptr);
    }
    if (name.isEmpty())
        return { false, 482, Printers::failureText(QString(), true) };
    bool read = false;
    const QList<QStringList> content = pagesOfFile(file, &read);
    // A file that exists but cannot be opened gets the same error 53 as a missing one.
    if (!read)
        return { false, 53, QStringLiteral("File not found") };
    return drawn(content, name, file);
}

TextPrintResult TextPagePrinter::printData(const QByteArray& bytes, const QString& printer)
{
    const QString name = printer.isEmpty() ? Printers::defaultPrinter() : printer;
    if (!lpProgram().isEmpty()) {
        QStringList arguments;
        if (!name.isEmpty())
            arguments << QStringLiteral("-d") << name;
        // No file is named here, which makes lp take the job from its standard input.
        arguments << QStringLiteral("-o") << QStringLiteral("raw");
        return runLp(arguments, &bytes);
    }
    if (name.isEmpty())
        return { false, 482, Printers::failureText(QString(), true) };
    return drawn(pages(bytes), name, QStringLiteral("-"));
}
