#pragma once
// A small period dialog its caller sets up: a caption, a task and a layout. The main window sets
// it up as the day book (caption "Day Book", task 0, layout 5): a named period or two dates and
// the voucher types to include, then Preview or Print hands the day book of the period, grouped
// by voucher, to PrintDayBook. It writes nothing and keeps no settings.
//
//     dlg->setProperty("Caption", "Day Book");
//     dlg->setProperty("Task", 0);
//     dlg->Settings(5); // Preview, Print, Return; the period list shown and filled

#include <QStringList>
#include <QWidget>

class Nedo;
class Pikro;
class QLabel;
class QListWidget;
class QPushButton;

class frmDatesCommon : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ caption WRITE setCaption)
    Q_PROPERTY(int Task READ task WRITE setTask)
public:
    explicit frmDatesCommon(QWidget* parent = nullptr);

    // What Print and Preview do: 0 the day book; -1 not set yet.
    int Task = -1;

    QLabel* lblPeriod = nullptr;
    Pikro* pikroPeriods = nullptr;
    QLabel* lblStartDate = nullptr;
    Nedo* datStartDate = nullptr;
    QLabel* lblEndDate = nullptr;
    Nedo* datEndDate = nullptr;
    QLabel* lblSelVTypes = nullptr;
    QListWidget* lstTypes = nullptr;
    QPushButton* cmdPreview = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdReturn = nullptr;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& text) { setWindowTitle(text); }
    int task() const { return Task; }
    void setTask(int value) { Task = value; }

    // Lays the dialog out: 1 OK and Return, 2 Preview, Print and Return, 4 and 5 the same with
    // the period list; any other value Return alone. Task 0 fills the voucher types afresh.
    Q_INVOKABLE void Settings(int Setting);
    // The back colour of the dialog and its four buttons (a colour value as the forms store it).
    Q_INVOKABLE void color(quint32 value);

    // The types the list offers besides the company's own: the sale and purchase books.
    static const QStringList& BookTypes();
    // The entries chosen, in list order.
    QStringList chosenTypes() const;

    // True when the period may be used; otherwise the refusal is shown and the focus placed.
    bool ValidateDates();
    void PrintOrPreview(bool Preview);
    void cmdPreview_Click() { PrintOrPreview(true); }
    void cmdPrint_Click() { PrintOrPreview(false); }
    // Return pressed: the dialog closes at once.
    void cmdReturn_Click();
    // Esc: asks first, and a No leaves the focus where it was.
    void escapePressed();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    void pikroPeriods_Change();
    void fillTypes();
    void ShowSettingControls(int Setting);
    void BuildDayBook(bool Preview);

    bool m_placed = false;
};
