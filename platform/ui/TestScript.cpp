/*
 * Answers message boxes, inputs, dialogs and menus from queues filled beforehand and keeps a
 * record of each. g_current points to the newest living script and m_previous to the one before
 * it, so scripts nest and the newest answers. Apart from takeWait, the take methods follow one
 * order: choose the answer, write it into the record, append the record. An empty queue is no
 * error; each kind then has its own fallback.
 */
#include "platform/ui/TestScript.h"

#include "platform/ui/MsgBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QtDebug>

namespace ui {

namespace {
    TestScript* g_current = nullptr;
}

TestScript::TestScript()
    : m_previous(g_current)
{
    g_current = this;
}

TestScript::~TestScript()
{
    // Scripts die in reverse order of creation; anything else would leave a dangling one.
    if (g_current == this)
        g_current = m_previous;
}

TestScript* TestScript::current() { return g_current; }

// Answers are used in the order queued, and returning *this allows chaining:
// answer(vbYes).answer(vbNo) replies Yes to the first box and No to the second if they offer those
// buttons.
TestScript& TestScript::answer(int msgBoxResult)
{
    m_boxAnswers.append(msgBoxResult);
    return *this;
}

TestScript& TestScript::answerInput(const QString& text)
{
    m_inputAnswers.append(text);
    return *this;
}

TestScript& TestScript::answerFile(const QString& path)
{
    m_fileAnswers.append(path);
    return *this;
}

TestScript& TestScript::answerColour(std::optional<int> colour)
{
    m_colourAnswers.append(colour);
    return *this;
}

TestScript& TestScript::answerPrinter(const QString& name)
{
    m_printerAnswers.append(name);
    return *this;
}

TestScript& TestScript::chooseMenu(const QString& entry)
{
    m_menuChoices.append(entry);
    return *this;
}

void TestScript::setBoxResponder(std::function<int(const Box&)> responder) { m_responder = std::move(responder); }

void TestScript::setWaitResponder(std::function<bool(const Wait&)> responder)
{
    m_waitResponder = std::move(responder);
}

// Returns true once poll reports the end, and false when the responder cancels or m_waitLimitMs
// has passed. The responder is asked before each poll, so it can cancel before poll has run at
// all.
bool TestScript::takeWait(const QString& title, QString text, const std::function<bool(QString&)>& poll, int intervalMs)
{
    m_waits.append({ title, { text }, 0, false });
    // The record is reached by index and not by reference: the responder, poll or an event handler
    // may start another wait, and appending to m_waits can move its elements.
    const qsizetype index = m_waits.size() - 1;
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        if (m_waitResponder && m_waitResponder(m_waits[index])) {
            m_waits[index].cancelled = true;
            return false;
        }
        if (waited.elapsed() > m_waitLimitMs) {
            qWarning("TestScript: the wait \"%s\" did not end; cancelled", qPrintable(text));
            m_waits[index].cancelled = true;
            return false;
        }
        // Events are handled so that work the poll is waiting for can go on. The sleep lasts at
        // least 1 ms, which keeps the loop from spinning when intervalMs is 0 or negative.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(static_cast<unsigned long>(qMax(1, intervalMs)));
        const bool done = poll(text);
        ++m_waits[index].polls;
        // Only changes are kept: a starting text "a" followed by polls giving "a", "a", "b" leaves
        // the texts "a", "b" and a poll count of 3.
        if (text != m_waits[index].texts.last())
            m_waits[index].texts.append(text);
        if (done)
            return true;
    }
}

QStringList TestScript::shownTexts() const
{
    QStringList texts;
    for (const Box& box : m_boxes)
        texts.append(box.text);
    return texts;
}

// A test can check for 0 at its end to see that no queued answer was left over.
int TestScript::pendingAnswers() const
{
    return int(m_boxAnswers.size() + m_inputAnswers.size() + m_fileAnswers.size() + m_colourAnswers.size()
        + m_printerAnswers.size() + m_menuChoices.size());
}

// Clears only what was recorded; queued answers and responders stay in force.
void TestScript::clearRecords()
{
    m_boxes.clear();
    m_inputs.clear();
    m_dialogs.clear();
    m_menus.clear();
    m_programs.clear();
    m_documents.clear();
    m_waits.clear();
}

int TestScript::takeBoxAnswer(Box box)
{
    const QList<int> offered = MsgBox::resultsOf(box.flags);
    int result = 0;
    // The responder comes first, and 0 from it means it leaves the box to the queue, so a queued
    // answer is used up only then. If the queue is empty as well, 0 remains and the default button
    // answers.
    if (m_responder)
        result = m_responder(box);
    if (result == 0 && !m_boxAnswers.isEmpty())
        result = m_boxAnswers.takeFirst();
    if (result == 0) {
        result = box.defaultButton;
    } else if (!offered.contains(result)) {
        // An answer the box does not offer, such as vbYes where there is only OK, is not passed to
        // the caller. If it came from the queue, it is used up all the same.
        qWarning("TestScript: answer %d is not offered by the box \"%s\"; the default button answers", result,
            qPrintable(box.text));
        result = box.defaultButton;
    }
    box.answer = result;
    m_boxes.append(box);
    return result;
}

QString TestScript::takeInputAnswer(Input input)
{
    // Without a queued text the proposed one is accepted, unlike files, printers and menus, which
    // fall back to empty text.
    input.answer = m_inputAnswers.isEmpty() ? input.proposed : m_inputAnswers.takeFirst();
    m_inputs.append(input);
    return input.answer;
}

QString TestScript::takeFileAnswer(Dialog dialog)
{
    dialog.answer = m_fileAnswers.isEmpty() ? QString() : m_fileAnswers.takeFirst();
    m_dialogs.append(dialog);
    return dialog.answer;
}

// nullopt stands for an empty queue as well as a queued cancel, and both are recorded as empty
// text; colour 0 is a real answer, recorded as "0". The initial colour has no effect.
std::optional<int> TestScript::takeColourAnswer(Dialog dialog, int initial)
{
    Q_UNUSED(initial);
    const std::optional<int> colour = m_colourAnswers.isEmpty() ? std::nullopt : m_colourAnswers.takeFirst();
    dialog.answer = colour ? QString::number(*colour) : QString();
    m_dialogs.append(dialog);
    return colour;
}

QString TestScript::takePrinterAnswer(Dialog dialog)
{
    dialog.answer = m_printerAnswers.isEmpty() ? QString() : m_printerAnswers.takeFirst();
    m_dialogs.append(dialog);
    return dialog.answer;
}

// Empty text means nothing was chosen, and popupMenu then returns nullptr.
QString TestScript::takeMenuChoice(Menu menu)
{
    menu.chosen = m_menuChoices.isEmpty() ? QString() : m_menuChoices.takeFirst();
    m_menus.append(menu);
    return menu.chosen;
}

void TestScript::recordProgram(const QString& program, const QStringList& arguments)
{
    m_programs.append({ program, arguments });
}

void TestScript::recordDocument(const QString& path) { m_documents.append(path); }

}
