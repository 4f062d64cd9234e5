#pragma once
// The dashboard: a borderless child window covering the main window's work area, behind every
// other child window. It greets the user, names the company, shows the working date, today,
// the financial year, the cash in hand and a clock, draws the coal and finished-stock charts,
// and offers twelve icons and four image buttons that run the main window's own commands
// while their menu is enabled.

#include <QList>
#include <QPixmap>
#include <QTime>
#include <QWidget>

class QFrame;
class QLabel;
class QTimer;
class mdiMain;

class frmBackPicture : public QWidget {
    Q_OBJECT
public:
    explicit frmBackPicture(QWidget* parent = nullptr);

    QFrame* PicLeft = nullptr;
    QLabel* lblTime = nullptr;
    QLabel* pictCoal = nullptr;
    QLabel* pictRawStock = nullptr;
    QLabel* pictFinished = nullptr;
    QFrame* FrameRight = nullptr;
    QLabel* lblWelcome = nullptr;
    QLabel* ImgLogout1 = nullptr;
    QLabel* lblCompany = nullptr;
    QLabel* ImgSwitch = nullptr;
    QLabel* lblCurrentDate = nullptr;
    QLabel* lblToday = nullptr;
    QLabel* ImgCngDate = nullptr;
    QLabel* lblFinancialYear = nullptr;
    QLabel* ImgFinYr = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblCashInHand = nullptr;
    QFrame* FrameIcons = nullptr;
    QList<QLabel*> PivMainIcon;
    QFrame* frameFooter = nullptr;
    QLabel* imgLogo = nullptr;
    QFrame* frameStatus = nullptr;
    QTimer* timerTime = nullptr;
    QTimer* timerShowNegativeCash = nullptr;

    // The change counter of the database as the dashboard last stored it.
    int lngLastTransactionNo = 0;
    // Set once the closing question was asked (or passed over) in this dashboard's life.
    bool blnCloseQuestionDone = false;

    // The commands the icons run, by index ("*Reports" and "*Custom" pop a menu up), and the
    // menu that must be enabled for each.
    static QString iconCommand(int index);
    static QString iconMenu(int index);
    // "hh:mm AM" with the colon, "hh mm AM" without.
    static QString ClockText(const QTime& time, bool colon);

    void timerTime_Timer(const QTime& now);
    // The cash ledger's balance text from the balance buffer; unchanged when there is none.
    void CashDisplay();
    // "… Cr" starts the blinking of the cash figure, anything else stops it.
    void ApplyNegativeCashRule();
    // The cash figure brought up to date once a save was committed since the dashboard last
    // looked (here or on another machine): the dashboard stays behind the windows saving.
    void ShowCashAfterSaves();
    void PivMainIcon_MouseDown(int index);
    void PivMainIcon_MouseUp(int index);
    void ImageButton_Click(QLabel* button);
    // The closing question, once per dashboard: false when the user keeps the program open.
    bool QueryClose();

public slots:
    void Form_Activate();
    // The two charts, each drawn only when the company has its tables and queries.
    void DrawGraphs();
    // The balance buffer rebuilt when a save was committed since the dashboard last looked.
    void RefreshTB();
    void timerTime_Timer();

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void buildUi();
    void Form_Load();
    void Form_Resize();
    mdiMain* main() const;
    bool menuEnabled(const QString& name) const;
    void popUp(const QString& menuName, const QPoint& globalPos);
    struct Slice {
        double value;
        QString name;
        quint32 colour;
    };
    void drawChart(QLabel* box, const QString& title, const QList<Slice>& segments);

    QList<QPixmap> m_imgList; // released and pressed looks of the image buttons (1-based pairs)
    bool m_cashBlinkOn = false;
    // The engine's count of other connections' commits when the buffer was last read whole.
    qint64 m_bufferDataVersion = -1;
    // The buffer is being read (its builder lets events through): a tick then waits.
    bool m_readingBuffer = false;
    // A chart's failure was shown and the chart has not been drawn since.
    bool m_coalFailureShown = false;
    bool m_finishedFailureShown = false;
    qint64 dataVersion() const;
};
