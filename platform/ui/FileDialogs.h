#pragma once
// The common dialogs: open, save, folder, colour and printer choices. Scripted in tests.

#include <QString>
#include <optional>

namespace ui {

class FileDialogs {
public:
    // Filters use the VB form "Text (*.txt)|*.txt|All Files|*.*". Each returns the chosen
    // path, or "" when the user cancels.
    static QString open(const QString& title, const QString& filter, const QString& name = {});
    static QString save(
        const QString& title, const QString& filter, bool askOverwrite = true, const QString& name = {});
    static QString folder(const QString& title, const QString& start = {});
    // A VB colour number (0x00BBGGRR); nothing when the user cancels.
    static std::optional<int> colour(int initial = 0);
    // The chosen printer's name, "" when cancelled.
    static QString printer(const QString& current = {});
    // The print dialog's choice where printing to a PDF file is taken too: a printer's name or
    // the PDF file (a scripted answer ending in ".pdf" stands for a file); nothing when cancelled.
    struct PrintTarget {
        QString printer;
        QString pdfFile;
    };
    static std::optional<PrintTarget> printTarget(const QString& current = {});

    // "Text (*.txt)|*.txt|All|*.*" → "Text (*.txt);;All (*.*)".
    static QString qtFilter(const QString& vbFilter);
};

}
