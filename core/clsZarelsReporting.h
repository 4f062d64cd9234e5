#pragma once
// Writer of fixed-width text pages for a dot-matrix printer (LGR.TXT and the like): margins and
// paper width in characters, a table of fixed-width columns, aligned and double-width lines,
// word-wrapped paragraphs, rules and page ejects. It never breaks pages itself: the caller
// watches LineCounter and calls EjectPage. ShowReport closes the file and previews or prints it.

#include "platform/runtime/AnsiTextFile.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

class clsZarelsReporting
{
public:
    clsZarelsReporting();
    ~clsZarelsReporting();
    clsZarelsReporting(const clsZarelsReporting &) = delete;
    clsZarelsReporting &operator=(const clsZarelsReporting &) = delete;

    // Kept for the message shown when the viewer or printer cannot be reached.
    QString OperatingSystem = QStringLiteral("Win98Me");
    int PageLength = 70;
    int LineCounter = 1;
    int LineSpace = 1;
    // Printer for Action "print"; empty = the system's default printer.
    QString PrinterName;

    QString ReportNameAndPath() const { return m_path; }
    // Starts a new, empty file at the path, kept open for writing.
    void setReportNameAndPath(const QString &path);

    int ReportWidth() const { return m_reportWidth; }
    void setReportWidth(int width) { m_reportWidth = width; }
    int RightMargin() const { return m_rightMargin; }
    void setRightMargin(int margin) { m_rightMargin = margin; }
    int LeftMargin() const { return m_leftMargin; }
    void setLeftMargin(int margin) { m_leftMargin = margin; }
    int TopMargin() const { return m_topMargin; }
    void setTopMargin(int margin) { m_topMargin = margin; }
    int BottomMargin() const { return m_bottomMargin; }
    void setBottomMargin(int margin) { m_bottomMargin = margin; }

    // Number of columns; assigning starts a new column layout with every width 0.
    qint16 Columns() const { return m_columns ? static_cast<qint16>(*m_columns) : 0; }
    void setColumns(qint16 n);
    int ColWidth(qint16 colNo) const;
    void setColWidth(qint16 colNo, int width);

    qint16 ScaleWidth() const;
    qint16 ScaleHeight() const;

    void NewLine();
    void BlankLines(qint16 intLines);
    void EjectPage(bool UseWindowsPaperSize);
    void WriteLine(const QString &strText, bool Bold = false, int Alignment = 0);
    void WriteColumns(qint16 ColumnNo, const QString &ColText, int TextAlignment = 0, bool FontBold = false);
    void WriteParagraph(const QString &ParaText, qint16 FirstLineIndent = 0, qint16 LeftIndent = 0);
    void DrawLine(const QString &Character);
    void ReverseLineFeed();

    // Hands out ColText piece by piece, each shorter than TextAreaWidth (a longer single word whole);
    // Null (a null QVariant) when all of it has been handed out. -1 = width not given.
    QVariant GetFit2WidthText(const QString &ColText, qint16 TextAreaWidth, QString &GetBuffer,
                              const std::optional<QString> &SetBuffer = std::nullopt);

    // Closes the file, then Action 1 previews and any other prints; osSettings 0, 1 or 2
    // (2 always previews). Failures are shown to the user, never raised.
    void ShowReport(int Action, int osSettings, const QString &FilePath = QString());

    // The callers' page file in the program folder (created when missing): <folder>/LGR.TXT.
    static QString DefaultReportPath(const QString &fileName = QStringLiteral("LGR.TXT"));

private:
    void write(const QString &text);
    void makeStarts();
    int widthEntry(int colNo) const;

    QString m_path;
    std::unique_ptr<vb::AnsiTextFile> m_file;
    int m_reportWidth = 80;
    int m_rightMargin = 0;
    int m_leftMargin = 0;
    int m_topMargin = 0;
    int m_bottomMargin = 0;
    std::optional<int> m_columns;
    std::vector<int> m_widths;
    std::vector<int> m_starts;
    bool m_startsMade = false;
    QString m_fitBuffer;
};
