/*
 * Shows a text page file in a read-only window and prints it from there. load() reads the file
 * once and keeps the raw bytes beside the cleaned text on screen. printFile() works from those
 * bytes, either through TextPagePrinter::printData() to a printer or through drawPages() into a
 * PDF, so control codes missing from the view still take effect in print. Key presses on the text
 * pass through eventFilter() first, which turns the viewer keys into scroll bar actions.
 */
#include "platform/print/TextPreviewWindow.h"

#include "platform/print/Printers.h"
#include "platform/print/TextPagePrinter.h"
#include "platform/runtime/FilePermissions.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/MsgBox.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

TextPreviewWindow::TextPreviewWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("TextPreviewWindow"));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtPreview"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont mono(QStringLiteral("Liberation Mono"), 10);
    mono.setStyleHint(QFont::Monospace);
    m_text->setFont(mono);
    // The page is read by keys as in a viewer: the text takes the focus when the window opens
    // and Tab goes on to the buttons; the arrows, the page keys, Home and End scroll it.
    m_text->setFocusPolicy(Qt::StrongFocus);
    m_text->setTabChangesFocus(true);
    // The filter sees the keys before the text widget does; without it they would go to the
    // widget's own key handling.
    m_text->installEventFilter(this);

    m_print = new QPushButton(tr("&Print"), this);
    m_print->setObjectName(QStringLiteral("cmdPrint"));
    m_close = new QPushButton(tr("&Close"), this);
    m_close->setObjectName(QStringLiteral("cmdClose"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblPages"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addWidget(m_print);
    buttons->addWidget(m_close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addLayout(buttons);

    connect(m_print, &QPushButton::clicked, this, &TextPreviewWindow::printFile);
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    // Esc closes the preview as its Close button does.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, m_close, &QPushButton::click);
    // Never taller or wider than the screen's free area, so the buttons stay reachable.
    QSize wanted(800, 700);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - QSize(16, 40); // the window frame
        // The lower bound of 200 by 200 keeps a usable window even where the screen reports little
        // or no free area. On a free area of 1024 by 600 the room is 1008 by 560, so the window
        // opens at 800 by 560.
        wanted = wanted.boundedTo(room.expandedTo(QSize(200, 200)));
    }
    resize(wanted);
    m_text->setFocus();
}

// Returning true consumes the key, so the text widget does not act on it as well. Keys that
// scrollByKey() turns down go on to the widget, which keeps its other shortcuts working.
bool TextPreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_text && event->type() == QEvent::KeyPress
        && scrollByKey(static_cast<QKeyEvent*>(event)->key(), static_cast<QKeyEvent*>(event)->modifiers()))
        return true;
    return QWidget::eventFilter(watched, event);
}

bool TextPreviewWindow::scrollByKey(int key, Qt::KeyboardModifiers modifiers)
{
    QScrollBar* down = m_text->verticalScrollBar();
    QScrollBar* across = m_text->horizontalScrollBar();
    // Ctrl goes with Home and End alone.
    const bool ctrl = modifiers == Qt::ControlModifier;
    // Any other combination, such as Shift with an arrow, is left to the text widget.
    if (modifiers != Qt::NoModifier && !(ctrl && (key == Qt::Key_Home || key == Qt::Key_End)))
        return false;
    switch (key) {
    case Qt::Key_Up:
        // Triggered actions use the scroll bar's own step sizes and stay within its range, so a
        // key at either end does nothing.
        down->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        down->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        down->triggerAction(QAbstractSlider::SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        down->triggerAction(QAbstractSlider::SliderPageStepAdd);
        break;
    case Qt::Key_Left:
        across->triggerAction(QAbstractSlider::SliderSingleStepSub);
        break;
    case Qt::Key_Right:
        across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        break;
    case Qt::Key_Home:
        // Home: the lines' starts; Ctrl+Home: the top of the first page as well.
        across->triggerAction(QAbstractSlider::SliderToMinimum);
        if (ctrl)
            down->triggerAction(QAbstractSlider::SliderToMinimum);
        break;
    case Qt::Key_End:
        // End: the ends of the longest lines; Ctrl+End: the end of the last page.
        if (ctrl)
            down->triggerAction(QAbstractSlider::SliderToMaximum);
        else
            across->triggerAction(QAbstractSlider::SliderToMaximum);
        break;
    default:
        return false;
    }
    return true;
}

QString TextPreviewWindow::pageBreakMarker(int nextPage)
{
    return QStringLiteral("---------------- page break: page %1 ----------------").arg(nextPage);
}

// Fills the window from the file and may be called again for another one. The fields change only
// after the file has opened, so a failed load returns false and leaves the former text, bytes and
// page count in place.
bool TextPreviewWindow::load(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = f.readAll();
    const QList<QStringList> pages = TextPagePrinter::pages(bytes);
    m_file = file;
    m_bytes = bytes;
    m_pageCount = pages.size();
    QStringList shown;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // The marker goes before every page but the first and names the page that follows: at
        // index 1 it reads page 2.
        if (p > 0)
            shown.append(pageBreakMarker(static_cast<int>(p) + 1));
        for (QString line : pages.at(p))
            shown.append(line.remove(QChar(14)));
    }
    m_text->setPlainText(shown.join(QLatin1Char('\n')));
    m_status->setText(tr("%n page(s)", nullptr, m_pageCount));
    return true;
}

QString TextPreviewWindow::displayedText() const
{
    return m_text->toPlainText();
}

TextPreviewWindow *TextPreviewWindow::show(const QString &file, const QString &title)
{
    auto *window = new TextPreviewWindow;
    // The window has no parent to delete it, so closing must do so. The caller's pointer is no
    // longer valid after that.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->load(file)) {
        // A window that was not shown will not be closed either, so the delete-on-close attribute
        // cannot free it.
        window->deleteLater();
        return nullptr;
    }
    window->setWindowTitle(title.isEmpty() ? QFileInfo(file).fileName() : title);
    // The qualified name is needed because the static show() of this class hides the one inherited
    // from QWidget.
    window->QWidget::show();
    window->raise();
    window->activateWindow();
    return window;
}

// Asks for a target and returns silently when none comes back. A printer name wins; without one
// the PDF file name decides, and with neither the user is told to choose.
void TextPreviewWindow::printFile()
{
    const auto target = ui::FileDialogs::printTarget(Printers::defaultPrinter());
    if (!target)
        return;
    if (target->printer.isEmpty()) {
        // Print to a PDF file: the pages drawn into the file chosen, or why not.
        if (target->pdfFile.isEmpty()) {
            ui::MsgBox::show(tr("Choose a printer, or a file name for the PDF."), vbExclamation, tr("Print"));
            return;
        }
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(target->pdfFile);
        // The file is prepared before the painter opens it, and drawing is skipped when that
        // fails; both failures give the one message.
        if (!vb::prepareDataFile(target->pdfFile) || !TextPagePrinter::drawPages(TextPagePrinter::pages(m_bytes), &pdf))
            ui::MsgBox::show(tr("The PDF file %1 could not be written.").arg(target->pdfFile), vbCritical,
                ui::MsgBox::errorTitle(482));
        return;
    }
    // The raw bytes go out, not the displayed text, which has lost its control codes and gained
    // the page break markers.
    const TextPrintResult result = TextPagePrinter::printData(m_bytes, target->printer);
    if (!result.ok)
        ui::MsgBox::show(result.description, vbCritical, ui::MsgBox::errorTitle(result.number));
}
