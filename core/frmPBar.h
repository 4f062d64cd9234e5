#pragma once
// The one shared progress window: long operations show it modeless, drive its label and bar,
// and unload it when they end.
#include <QDialog>

class QLabel;
class QProgressBar;

class frmPBar : public QDialog {
    Q_OBJECT
public:
    // The instance, loaded on first use.
    static frmPBar* instance();
    static bool isLoaded();
    // Closes and destroys the instance; the next use loads a fresh one.
    static void unload();

    QLabel* lblProgress = nullptr;
    QProgressBar* pBar = nullptr;

private:
    explicit frmPBar(QWidget* parent = nullptr);
};
