#pragma once
// Script mode for tests: while a TestScript is alive no message box, input box, common
// dialog or pop-up menu is shown and no process or document is started. Each is recorded
// and answered from the script's queues (or by default: the default button, the proposed
// text, a cancelled dialog, no menu choice).
//
//     ui::TestScript script;
//     script.answer(vbYes);
//     form->cmdDelete->click();
//     QCOMPARE(script.shown().last().text, "Are you sure?");
//
// Script objects nest: the newest one answers, and the previous one is back when it dies.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ui {

class TestScript {
public:
    struct Box {
        QString text;
        QString title; // as shown ("Tejora" for an empty title)
        int flags = 0; // as passed
        int buttons = 0; // vbOKOnly, vbYesNo …
        int icon = 0; // 0, vbCritical, vbQuestion, vbExclamation, vbInformation
        int defaultButton = 0; // the result of the default button (vbOK, vbNo …)
        int answer = 0; // what MsgBox::show returned
    };
    struct Input {
        QString prompt;
        QString title;
        QString proposed;
        QString answer;
    };
    enum class DialogKind { Open, Save, Folder, Colour, Printer };
    struct Dialog {
        DialogKind kind = DialogKind::Open;
        QString title;
        QString filter; // as passed (VB form)
        QString name; // proposed file name, start folder or current printer
        QString answer; // path or printer name; colour as a decimal number; "" = cancelled
    };
    struct Menu {
        QStringList entries; // texts of the visible, enabled actions, "&" removed
        QString chosen; // "" when nothing was chosen
    };
    struct Program {
        QString program;
        QStringList arguments;
    };
    struct Wait {
        QString title;
        QStringList texts; // the message as first shown and each change of it
        int polls = 0; // times the wait was looked at
        bool cancelled = false; // Cancel pressed (by the responder or at the time limit)
    };

    TestScript();
    ~TestScript();
    TestScript(const TestScript&) = delete;
    TestScript& operator=(const TestScript&) = delete;

    // The script now in force, nullptr in the program.
    static TestScript* current();

    // Queued answers, used in order. A MsgBox answer that its box does not offer fails
    // loudly (qFatal would hide the test: it is recorded as the default and warned).
    TestScript& answer(int msgBoxResult);
    TestScript& answerInput(const QString& text); // "" = Cancel
    TestScript& answerFile(const QString& path); // open/save/folder; "" = Cancel
    TestScript& answerColour(std::optional<int> colour);
    TestScript& answerPrinter(const QString& name);
    TestScript& chooseMenu(const QString& entry);

    // A responder sees each box before the queue and may answer it (return a result) or
    // leave it to the queue (return 0). Lets a test look at the form while a box is up.
    void setBoxResponder(std::function<int(const Box&)> responder);
    // A wait responder sees a wait (ui::WaitDialog) after each poll that did not end it and
    // returns true to press Cancel. Without one a wait goes on until it ends, or is cancelled
    // after waitLimitMs (and warned) so that a test never hangs.
    void setWaitResponder(std::function<bool(const Wait&)> responder);
    void setWaitLimitMs(int ms) { m_waitLimitMs = ms; }

    const QList<Box>& shown() const { return m_boxes; }
    const QList<Input>& inputs() const { return m_inputs; }
    const QList<Dialog>& dialogs() const { return m_dialogs; }
    const QList<Menu>& menus() const { return m_menus; }
    const QList<Program>& programsRun() const { return m_programs; }
    // Waits shown, the one going on included (last).
    const QList<Wait>& waits() const { return m_waits; }
    const QStringList& documentsOpened() const { return m_documents; }
    // Texts of every box shown, in order (handy for QCOMPARE against a list).
    QStringList shownTexts() const;
    // Answers queued but not used yet.
    int pendingAnswers() const;
    // Forgets the records (the queues stay).
    void clearRecords();

    // Used by the platform's dialogs.
    int takeBoxAnswer(Box box);
    QString takeInputAnswer(Input input);
    QString takeFileAnswer(Dialog dialog);
    std::optional<int> takeColourAnswer(Dialog dialog, int initial);
    QString takePrinterAnswer(Dialog dialog);
    QString takeMenuChoice(Menu menu);
    bool takeWait(const QString& title, QString text, const std::function<bool(QString&)>& poll, int intervalMs);
    void recordProgram(const QString& program, const QStringList& arguments);
    void recordDocument(const QString& path);

private:
    TestScript* m_previous = nullptr;
    QList<int> m_boxAnswers;
    QStringList m_inputAnswers;
    QStringList m_fileAnswers;
    QList<std::optional<int>> m_colourAnswers;
    QStringList m_printerAnswers;
    QStringList m_menuChoices;
    std::function<int(const Box&)> m_responder;
    std::function<bool(const Wait&)> m_waitResponder;
    int m_waitLimitMs = 30000;

    QList<Box> m_boxes;
    QList<Input> m_inputs;
    QList<Dialog> m_dialogs;
    QList<Menu> m_menus;
    QList<Program> m_programs;
    QList<Wait> m_waits;
    QStringList m_documents;
};

}
