#pragma once
// "Select Period": the archived years of the open company (folders of the company folder
// named after the closed year, 2023-2024, each holding that year's Data.mdb). OK points objADO
// at the chosen archive and lets the main window reload everything from it; the main window
// then shows the old year in yellow until "Resume Current Year" brings the current year back.

#include <QColor>
#include <QDialog>
#include <QString>
#include <memory>

class QListWidget;
class QPushButton;

// True while an archived year is open in the main window (its menu item reads "Resume
// Current Year"). Company selection resumes the current year first; the year-end closing and
// the opening-balance update consult it too.
bool IsPreviousYearOpen();

class frmSelectYear : public QDialog {
    Q_OBJECT
public:
    // What the switch needs of the main window.
    class Host {
    public:
        virtual ~Host() = default;
        virtual QWidget* window() const = 0; // placement; may be nullptr
        // False when the opening failed; the host has then taken the user back to the company
        // window.
        virtual bool OpenNeccessaryAccounts() = 0;
        virtual QColor backColor() const = 0;
        virtual void setBackColor(const QColor& colour) = 0;
        virtual void clearPicture() = 0;
        virtual QString menuCaption() const = 0; // of mnuVewPreviousYears
        virtual void setMenuCaption(const QString& caption) = 0;
        // Neither year could be opened: the host takes the user back to the company window.
        virtual void giveUp() { }
    };
    static void setHost(std::unique_ptr<Host> host);
    static Host* host();

    static const QString ViewCaption; // "View Previous Years"
    static const QString ResumeCaption; // "Resume Current Year"
    static const QColor PreviousYearColour; // yellow

    explicit frmSelectYear(QWidget* parent = nullptr);

    QListWidget* listPrevYears = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    // The menu item: in the current year it keeps what the way back needs and returns the
    // dialog for the caller to show; in an old year it returns to the current one (nullptr).
    static frmSelectYear* mnuVewPreviousYears_Click();
    // Keeps the main window's colour and the current year's folder for the way back.
    static void SaveCurrentYear();
    // Back to the current year; false when it could not be opened (the previous year then
    // stays open and the user is told).
    static bool ResumeCurrentYear();
    // The mode dropped without opening anything (the company is being closed).
    static void ForgetPreviousYear();
    static QString savedDBPath() { return s_savedDBPath; }

public slots:
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();
    void listPrevYears_DblClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    void Form_Unload();
    void placeOnScreen();

    bool m_placed = false; // placed at its first showing by the size it shows at

    static QString s_savedDBPath;
    static QColor s_savedBackColor;
};
