/*
 * Polls until a wait is over or cancelled. A first poll runs before anything is shown; after that
 * either the current TestScript takes over, or a modal dialog polls from a timer inside its own
 * event loop.
 */
#include "platform/ui/WaitDialog.h"

#include "platform/ui/MsgBox.h"
#include "platform/ui/TestScript.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

bool WaitDialog::run(const QString& title, QString text, const std::function<bool(QString&)>& poll, int intervalMs)
{
    // A wait that is already over shows no dialog and leaves no record in a script.
    if (poll(text))
        return true;
    if (TestScript* script = TestScript::current())
        return script->takeWait(MsgBox::caption(title), text, poll, intervalMs);

    QDialog dialog(QApplication::activeWindow());
    dialog.setObjectName(QStringLiteral("frmWaitForLock"));
    dialog.setWindowTitle(MsgBox::caption(title));
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowFlag(Qt::WindowCloseButtonHint, false);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(text, &dialog);
    label->setObjectName(QStringLiteral("lblWaiting"));
    // Keeps characters such as "<" in a message from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setMinimumWidth(360);
    layout->addWidget(label);
    auto* bar = new QProgressBar(&dialog);
    bar->setRange(0, 0); // busy: the end is not known
    bar->setTextVisible(false);
    layout->addWidget(bar);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    layout->addWidget(cancel, 0, Qt::AlignRight);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &dialog, [&] {
        // Stopped while poll runs, so a poll that handles events cannot be entered again by the
        // timer. The interval thus counts from the end of one poll to the start of the next.
        timer.stop();
        const bool done = poll(text);
        // poll changes text through its reference, so the label is refreshed after each call.
        label->setText(text);
        if (done)
            dialog.accept();
        else if (dialog.isVisible())
            timer.start(intervalMs);
    });
    timer.start(intervalMs);
    return dialog.exec() == QDialog::Accepted;
}

}
