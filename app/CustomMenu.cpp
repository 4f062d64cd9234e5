/*
 * Fills the custom menu from rows of Defs and runs the command behind a clicked item.
 * CustomMenuOnActivate calls LoadCustomMenu, which keeps each row's key as a tag in the action's
 * data and shows its value as the caption. A click hands the tag to mnuCusomMenu_Click, which cuts
 * it back to a command name, checks the user's rights and runs it through CommandRegistry. The
 * raw-bricks stock command goes through StartTimer1 instead.
 */
#include "app/CustomMenu.h"

#include "app/CommandRegistry.h"
#include "app/mdiMain.h"
#include "core/clsADO.h"
#include "core/mdlVariables.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/MsgBox.h"
#include "platform/ui/Screen.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMetaObject>
#include <QPointer>
#include <QTimer>

namespace {

void unable()
{
    ui::MsgBox::show(QStringLiteral("Unable to run the selected command."), vbCritical, QStringLiteral("Error!"));
}

// Looked up by object name among main's children, so the first call makes the timer and later ones
// get the same one; interval counts only when it is made. main owns it.
QTimer* timerOf(mdiMain& main, const char* name, int interval)
{
    auto* t = main.findChild<QTimer*>(QString::fromLatin1(name));
    if (!t) {
        t = new QTimer(&main);
        t->setObjectName(QString::fromLatin1(name));
        t->setSingleShot(true);
        t->setInterval(interval);
    }
    return t;
}

}

QList<CustomMenuRow> ReadCustomMenuRows()
{
    QList<CustomMenuRow> rows;
    // Unescaped, the "_" would match any single character, and a key such as "Menus1" would be
    // read too.
    const QString pattern = db::Connection::escapeLike(QStringLiteral("Menu_")) + QLatin1Char('%');
    objADO->OpenConnection();
    for (const QVariantList& r : objADO->CmnConection().rows(
             QStringLiteral("SELECT strOptionName, strValue FROM Defs WHERE strOptionName LIKE ? ESCAPE '\\' "
                            "ORDER BY rowid"),
             { pattern }))
        rows.append({ r.value(0).toString(), r.value(1).toString() });
    return rows;
}

QString CustomMenuCaption(const QString& value)
{
    QString caption = value;
    // "&2     Pathai" with five blanks becomes "&2Pathai" here; mid(2) below then cuts the "&" and
    // the one character after it, and trimmed() takes the blanks of shorter runs.
    caption.replace(QStringLiteral("     "), QString());
    if (caption.startsWith(QLatin1Char('&')))
        caption = caption.mid(2).trimmed();
    return caption;
}

QString CustomMenuTag(const QString& key)
{
    return QString(key).remove(QStringLiteral("Menu_"), Qt::CaseInsensitive) + QStringLiteral("_Click");
}

void LoadCustomMenu(mdiMain& main)
{
    QMenu* custom = main.menu(QStringLiteral("mnuMainCustom"));
    if (!custom)
        return;
    QList<QAction*> items;
    for (QAction* a : custom->actions())
        if (a->objectName().startsWith(QLatin1String("mnuCusomMenu(")))
            items.append(a);
    // A single item does not count as built: it is reused below for row 0, so with one row the
    // menu is read and filled again at the next activation.
    if (items.size() > 1)
        return; // built once per run
    const QList<CustomMenuRow> rows = ReadCustomMenuRows();
    if (rows.isEmpty()) {
        intKeepCustomMenuOpened = 0;
        return;
    }
    custom->setTitle(QStringLiteral("Custom Menu"));
    custom->menuAction()->setVisible(true);
    QPointer<mdiMain> self(&main);
    for (int i = 0; i < rows.size(); ++i) {
        QAction* item = i < items.size() ? items[i] : nullptr;
        if (!item) {
            item = custom->addAction(QString());
            item->setObjectName(QStringLiteral("mnuCusomMenu(%1)").arg(i));
        }
        item->setVisible(true);
        item->setText(CustomMenuCaption(rows[i].value));
        item->setData(CustomMenuTag(rows[i].key));
        // A reused item may still be connected from an earlier pass; without this, one click would
        // run the command twice.
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        QObject::connect(item, &QAction::triggered, &main,
            [self, item] { mnuCusomMenu_Click(self.data(), item->data().toString()); });
    }
}

bool mnuCusomMenu_Click(mdiMain* main, const QString& tag)
{
    if (!tag.endsWith(QLatin1String("_Click"))) {
        unable();
        return false;
    }
    const QString name = tag.chopped(6);
    // The main window's raw-bricks stock procedure, which no menu item bears: the right to view
    // reports, then its submenu once the click is over.
    if (name == QLatin1String("mnuKachaStock") && main) {
        const UserRights rights = UserRights::current();
        if (!rights.ViewReports) {
            ui::MsgBox::show(rights.UserName + QStringLiteral(" is not authorized to use this option."), vbInformation,
                QStringLiteral("Information!"));
            return false;
        }
        // The true that follows means the popup has been scheduled, not that it was shown.
        StartTimer1(*main);
        return true;
    }
    CommandRegistry& registry = CommandRegistry::instance();
    if (!registry.contains(name)) {
        unable();
        return false;
    }
    if (main) {
        // The entry or a menu above it greyed by the user's rights refuses the command; a hidden
        // entry still runs it.
        bool enabled = true;
        // Climbs from the entry through its parents and stops at the first disabled one; a name
        // without a menu item leaves enabled true.
        for (QAction* a = main->menuItem(name); a && enabled;) {
            enabled = main->itemEnabled(a->objectName());
            QString parent;
            for (const mdiMain::MenuRow& r : mdiMain::menuTree())
                if (a->objectName() == QLatin1String(r.name))
                    parent = QString::fromLatin1(r.parent);
            a = parent.isEmpty() ? nullptr : main->menuItem(parent);
        }
        if (!enabled && registry.isBuilt(name)) {
            ui::MsgBox::show(UserRights::current().UserName + QStringLiteral(" is not authorized to use this option."),
                vbInformation, QStringLiteral("Information!"));
            return false;
        }
    }
    try {
        switch (registry.run(name)) {
        case CommandRegistry::Result::Ran:
            return true;
        case CommandRegistry::Result::Refused:
            return false;
        default:
            unable();
            return false;
        }
    } catch (const ProgramEnd&) {
        // ProgramEnd has to get past the catch-all below, or a request to end the program would
        // become an error message.
        throw;
    } catch (...) {
        unable();
        return false;
    }
}

void CustomMenuOnActivate(mdiMain& main)
{
    if (objADO.exists() && !objADO->DBPath.isEmpty()) {
        try {
            LoadCustomMenu(main);
        } catch (const ProgramEnd&) {
            throw;
        } catch (...) {
            // A company without its settings table shows no custom menu.
        }
    }
}

void StartTimer1(mdiMain& main)
{
    QTimer* timer1 = timerOf(main, "Timer1", 200);
    // The timer outlives the call, so this property keeps it to one connection; a second would pop
    // the menu up twice per timeout.
    if (!timer1->property("wired").toBool()) {
        timer1->setProperty("wired", true);
        QPointer<mdiMain> self(&main);
        QObject::connect(timer1, &QTimer::timeout, &main, [self] {
            if (self)
                if (QMenu* stock = self->menu(QStringLiteral("mnuStockKacha")))
                    ui::popupMenu(stock, QCursor::pos());
        });
    }
    // Starting a timer that is still running begins its 200 ms again, so quick repeated requests
    // give one popup.
    timer1->start();
}
