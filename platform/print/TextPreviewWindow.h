#pragma once
// Read-only preview of a text page file in a fixed-pitch font, page breaks shown as rules,
// with a Print button that prints what the window shows: the file as it was read, whatever
// has been written to that file since (the next report rewrites the same page file).

#include <QByteArray>
#include <QString>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TextPreviewWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TextPreviewWindow(QWidget *parent = nullptr);

    // Opens a new preview window for the file (modeless, in front); it deletes itself on close.
    // Returns nullptr when the file cannot be read.
    static TextPreviewWindow *show(const QString &file, const QString &title = QString());

    bool load(const QString &file);
    QString file() const { return m_file; }
    QString displayedText() const;
    int pageCount() const { return m_pageCount; }

    // The text standing between two pages in the preview.
    static QString pageBreakMarker(int nextPage);

public slots:
    void printFile();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Scrolls the page for a key as a viewer does; false for a key that is not one of its own.
    bool scrollByKey(int key, Qt::KeyboardModifiers modifiers);

    QString m_file;
    QByteArray m_bytes; // the file as shown
    int m_pageCount = 0;
    QPlainTextEdit *m_text = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_print = nullptr;
    QPushButton *m_close = nullptr;
};
