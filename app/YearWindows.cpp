#include "app/YearWindows.h"

#include "app/CommandRegistry.h"
#include "app/frmSelectYear.h"
#include "app/frmSetFinancialYear.h"
#include "app/mdiMain.h"
#include "core/OpenSourceDocument.h"
#include "platform/ui/FormRegistry.h"

#include <QAction>
#include <QBrush>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>

namespace {

// The main window as the previous-year switch sees it: its MDI area's background is the
// window's colour and picture, the menu item carries the mode.
class MainWindowHost : public frmSelectYear::Host {
public:
    QWidget* window() const override { return main(); }
    bool OpenNeccessaryAccounts() override
    {
        mdiMain* m = main();
        return m && m->OpenNeccessaryAccounts();
    }
    void giveUp() override
    {
        // Neither year is open now: back to the company window once the caller has finished.
        if (mdiMain* m = main())
            QTimer::singleShot(0, m, [p = QPointer<mdiMain>(m)] {
                if (p)
                    p->ReturnToCompanySelection();
            });
    }
    QColor backColor() const override
    {
        mdiMain* m = main();
        return m && m->mdiArea ? m->mdiArea->background().color() : QColor();
    }
    void setBackColor(const QColor& colour) override
    {
        if (mdiMain* m = main(); m && m->mdiArea && colour.isValid())
            m->mdiArea->setBackground(QBrush(colour));
    }
    void clearPicture() override
    {
        // A plain brush of the same colour drops any picture.
        if (mdiMain* m = main(); m && m->mdiArea)
            m->mdiArea->setBackground(QBrush(m->mdiArea->background().color()));
    }
    QString menuCaption() const override
    {
        QAction* item = menuItem();
        return item ? item->text() : QString();
    }
    void setMenuCaption(const QString& caption) override
    {
        if (QAction* item = menuItem())
            item->setText(caption);
    }

private:
    static mdiMain* main() { return qobject_cast<mdiMain*>(ui::FormRegistry::find(QStringLiteral("mdiMain"))); }
    static QAction* menuItem()
    {
        mdiMain* m = main();
        return m ? m->menuItem(QStringLiteral("mnuVewPreviousYears")) : nullptr;
    }
};

}

const QList<WindowRow>& yearWindows()
{
    static const QList<WindowRow> rows = [] {
        QList<WindowRow> list
            = { WindowRow::form<frmSetFinancialYear>("mnuSetFinancialYear"), WindowRow::form<frmSelectYear>() };
        // A window factory rather than an action: the main window's own command table (and its
        // rights check) stays as it is. The registry shows the dialog modeless; a return to the
        // current year opens nothing.
        WindowRow previousYears;
        previousYears.command = QStringLiteral("mnuVewPreviousYears");
        previousYears.create = []() -> QWidget* { return frmSelectYear::mnuVewPreviousYears_Click(); };
        list.append(previousYears);
        return list;
    }();
    return rows;
}

void registerYearWindows()
{
    WindowRow::registerForms(yearWindows());
    for (const WindowRow& row : yearWindows())
        CommandRegistry::registerRow(row);
    frmSelectYear::setHost(std::make_unique<MainWindowHost>());
    // Entries opened from a ledger row go into the main window like menu-opened ones.
    SourceDocuments::setWindowHost([](QWidget* w) { CommandRegistry::instance().host(w); });
}
