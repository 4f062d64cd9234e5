#pragma once
// Message boxes with the VB button/icon numbers. In the program a QMessageBox is shown;
// while a ui::TestScript is alive nothing is shown, the box is recorded and answered
// from the script.

#include <QEvent>
#include <QString>

// Buttons (low 3 bits of the flags).
inline constexpr int vbOKOnly = 0;
inline constexpr int vbOKCancel = 1;
inline constexpr int vbAbortRetryIgnore = 2;
inline constexpr int vbYesNoCancel = 3;
inline constexpr int vbYesNo = 4;
inline constexpr int vbRetryCancel = 5;
// Icons.
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
// Default button.
inline constexpr int vbDefaultButton1 = 0;
inline constexpr int vbDefaultButton2 = 256;
inline constexpr int vbDefaultButton3 = 512;
inline constexpr int vbDefaultButton4 = 768;
// Modality and extras.
inline constexpr int vbApplicationModal = 0;
inline constexpr int vbSystemModal = 4096;
inline constexpr int vbMsgBoxSetForeground = 65536;
inline constexpr int vbMsgBoxRight = 524288;
// Results.
inline constexpr int vbOK = 1;
inline constexpr int vbCancel = 2;
inline constexpr int vbAbort = 3;
inline constexpr int vbRetry = 4;
inline constexpr int vbIgnore = 5;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

namespace ui {

class MsgBox {
public:
    // Shows text with the buttons, icon and default button packed in flags; returns the
    // VB result of the button pressed (closing the box counts as Cancel where there is one).
    static int show(const QString& text, int flags = vbOKOnly, const QString& title = {});

    // Sent, once a message is answered and the step that showed it is over, to the widget that
    // held the keyboard focus while it was up, then to the one the step gave the keyboard back to
    // (its window's focus, whether the window manager has handed the window the keyboard again
    // yet or not): a box the clerk is kept in or put back in after a refusal takes it as the
    // focus given back to it; one left meanwhile does its leaving.
    static QEvent::Type answeredEvent();

    // The caption actually shown: an empty title gives the program's name.
    static QString caption(const QString& title);

    // The title of a box reporting a runtime error: its number (482 for a print that failed).
    static QString errorTitle(int number);

    // Helpers over the flags, also used by the test record.
    static int buttonsOf(int flags) { return flags & 7; }
    static int iconOf(int flags) { return flags & 0x70; }
    // Result of the default button for these flags (vbDefaultButton2 on vbYesNo gives vbNo).
    static int defaultButtonOf(int flags);
    // Results offered by a button set, in the order shown.
    static QList<int> resultsOf(int flags);
};

}
