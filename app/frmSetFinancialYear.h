#pragma once
// "Set Financial Year": the first and last day of the open company's current year. OK writes
// them into Ac_FinancialYear (the row written is the current year), puts them into
// datFinYearStart/datFinYearEnd at once and, when asked, rebuilds tblDates with one row per
// day of the year. Shown modally by the menu and by the year-end closing.

#include <QDate>
#include <QDialog>
#include <QList>
#include <memory>

class Nedo;
class QLabel;
class QProgressBar;
class QPushButton;
namespace db {
class Recordset;
}

class frmSetFinancialYear : public QDialog {
    Q_OBJECT
    // The opener's switches, set between loading and showing.
    Q_PROPERTY(bool POPULATE_DATES_TABLE MEMBER POPULATE_DATES_TABLE)
    Q_PROPERTY(bool ALLOW_MORE_THAN_12_MONTHS MEMBER ALLOW_MORE_THAN_12_MONTHS)
    Q_PROPERTY(bool SAVE_YEAR MEMBER SAVE_YEAR)
public:
    explicit frmSetFinancialYear(QWidget* parent = nullptr);
    ~frmSetFinancialYear() override;

    bool POPULATE_DATES_TABLE = true;
    bool ALLOW_MORE_THAN_12_MONTHS = false;
    // False: OK only checks the dates and keeps them in ChosenStart/ChosenEnd; nothing is
    // written and the globals stay (the year-end closing writes the year in its own transaction).
    bool SAVE_YEAR = true;
    QDate ChosenStart;
    QDate ChosenEnd;

    QList<QLabel*> Label1;
    Nedo* datStartDate = nullptr;
    Nedo* datEndDate = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblPbarCaption = nullptr;
    QProgressBar* pBar = nullptr;

    // The year-end closing's preset: the day after the old year's end to the old end one year
    // on (a 29 February end moves to 28 February), and no Cancel.
    void PresetNewYear(const QDate& oldYearEnd);
    static QDate NextYearEnd(const QDate& oldYearEnd);

public slots:
    void Form_Load();
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    // Escape and the window's close box cancel, unless Cancel is hidden.
    void reject() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    void placeOnScreen();
    bool ValidateYearDates();
    void RefillDatesTable(const QDate& start, const QDate& end);
    void Form_Unload();

    std::unique_ptr<db::Recordset> m_years;
    bool m_closing = false;
    bool m_placed = false; // placed at its first showing by the size it shows at
    QDate m_closedYearEnd; // the year being closed, when the dialog chooses the next one
};
