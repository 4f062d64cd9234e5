/*
 * Shows the common dialogs, or takes the answer from the current test script when there is one, in
 * which case no dialog is opened here. Each chooser asks the script first and hands it any title
 * and filter as the caller wrote them, before the default caption and the Qt filter form are
 * applied. Without a script a modal dialog runs over the active window, and a cancel comes back as
 * an empty string or as nullopt.
 */
#include "platform/ui/FileDialogs.h"

#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/VbColor.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace ui {

// Splits at the bars and takes the parts in pairs. With "Text|*.txt;*.csv|All (*.*)|*.*" the first
// pair gives "Text (*.txt *.csv)"; the second loses its own parentheses before the patterns are
// added, so it stays "All (*.*)".
QString FileDialogs::qtFilter(const QString& vbFilter)
{
    const QStringList parts = vbFilter.split(QLatin1Char('|'));
    QStringList filters;
    // A last description without patterns is dropped: "A|*.a|B" yields only the entry for A.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        QString patterns = parts.at(i + 1).trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the last parentheses of each entry.
        if (description.endsWith(QLatin1Char(')')) && description.contains(QLatin1Char('(')))
            filters.append(description.left(description.lastIndexOf(QLatin1Char('('))).trimmed() + QStringLiteral(" (")
                + patterns + QLatin1Char(')'));
        else
            filters.append(description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    // Text without a bar makes no pair, so a bare "*.txt" is passed on as it stands.
    if (filters.isEmpty() && !vbFilter.trimmed().isEmpty())
        filters.append(vbFilter.trimmed());
    return filters.join(QStringLiteral(";;"));
}

QString FileDialogs::open(const QString& title, const QString& filter, const QString& name)
{
    if (TestScript* script = TestScript::current())
        return script->takeFileAnswer({ TestScript::DialogKind::Open, title, filter, name, {} });
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), MsgBox::caption(title), name, qtFilter(filter));
}

QString FileDialogs::save(const QString& title, const QString& filter, bool askOverwrite, const QString& name)
{
    if (TestScript* script = TestScript::current())
        return script->takeFileAnswer({ TestScript::DialogKind::Save, title, filter, name, {} });
    const QFileDialog::Options options = askOverwrite ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
    return QFileDialog::getSaveFileName(
        QApplication::activeWindow(), MsgBox::caption(title), name, qtFilter(filter), nullptr, options);
}

QString FileDialogs::folder(const QString& title, const QString& start)
{
    if (TestScript* script = TestScript::current())
        return script->takeFileAnswer({ TestScript::DialogKind::Folder, title, {}, start, {} });
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), MsgBox::caption(title), start);
}

std::optional<int> FileDialogs::colour(int initial)
{
    if (TestScript* script = TestScript::current())
        return script->takeColourAnswer(
            { TestScript::DialogKind::Colour, {}, {}, QString::number(initial), {} }, initial);
    const QColor chosen = QColorDialog::getColor(vbColor(quint32(initial)), QApplication::activeWindow());
    // An invalid colour is how Qt reports a cancel; 0 could not serve, being black.
    if (!chosen.isValid())
        return std::nullopt;
    return int(toVbColor(chosen));
}

QString FileDialogs::printer(const QString& current)
{
    if (TestScript* script = TestScript::current())
        return script->takePrinterAnswer({ TestScript::DialogKind::Printer, {}, {}, current, {} });
    // Without a current name the printer is left as constructed, since setting an empty name would
    // switch it to PDF output.
    QPrinter printer;
    if (!current.isEmpty())
        printer.setPrinterName(current);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return printer.printerName();
}

// Fills at most one field of the result: the caller tells a printer from a file by which one is
// set.
std::optional<FileDialogs::PrintTarget> FileDialogs::printTarget(const QString& current)
{
    if (TestScript* script = TestScript::current()) {
        const QString answer = script->takePrinterAnswer({ TestScript::DialogKind::Printer, {}, {}, current, {} });
        if (answer.isEmpty())
            return std::nullopt;
        // The case of the ending does not matter: "list.PDF" goes to pdfFile, "Office" to printer.
        if (answer.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
            return PrintTarget { {}, answer };
        return PrintTarget { answer, {} };
    }
    QPrinter printer;
    if (!current.isEmpty())
        printer.setPrinterName(current);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Printing to a file names no printer: the dialog's file is the target.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return PrintTarget { {}, printer.outputFileName() };
    return PrintTarget { printer.printerName(), {} };
}

}
