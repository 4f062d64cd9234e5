/*
 * Lets the user tick menu commands and give them captions, and stores the ticked ones as settings.
 * FillLists lays the menu tree out as an indented list and puts each menu name at the same row of
 * the hidden list lstNames. cmdSave_Click joins the two lists again by row number, so they must be
 * filled together and neither may be sorted or shortened alone. m_filling is set while code
 * changes items, because itemChanged fires for those changes too and would run the click handler.
 */
#include "app/frmManageCustomMenu.h"

#include "app/Startup.h"
#include "app/mdiMain.h"
#include "core/Session.h"
#include "core/clsADO.h"
#include "core/mdlLocal.h"
#include "core/mdlMessages.h"
#include "core/mdlShaper.h"
#include "core/mdlVariables.h"
#include "platform/db/Recordset.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MsgBox.h"

#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The kind is stored with each item and read again in lstAvailableMenuItems_Click, which lets the
// user tick Command rows but no others.
enum Kind { TopMenu = 0, Heading = 1, Command = 2 };
constexpr int KindRole = Qt::UserRole + 1;

// Takes away a leading ampersand together with the character after it, then the blanks around the
// rest: "&1 Stock" becomes "Stock". Text without a leading ampersand is returned as it is.
QString offeredText(const QString& text)
{
    QString t = text;
    if (t.startsWith(QLatin1Char('&')))
        t = t.mid(2).trimmed();
    return t;
}

}

frmManageCustomMenu::frmManageCustomMenu(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("frmManageCustomMenu"));
    setWindowTitle(QStringLiteral("Manage Custom Menu"));
    buildUi();
    Form_Load();
}

void frmManageCustomMenu::buildUi()
{
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(QStringLiteral("Available Menu Items"), this));
    lstAvailableMenuItems = new QListWidget(this);
    lstAvailableMenuItems->setObjectName(QStringLiteral("lstAvailableMenuItems"));
    // Mouse events of an item view arrive at its viewport, so a filter on the list itself would
    // not see the right button.
    lstAvailableMenuItems->viewport()->installEventFilter(this);
    QFont mono = lstAvailableMenuItems->font();
    lstAvailableMenuItems->setFont(mono);
    v->addWidget(lstAvailableMenuItems, 1);
    lstNames = new QListWidget(this);
    lstNames->setObjectName(QStringLiteral("lstNames"));
    lstNames->setVisible(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdReturn = new QPushButton(QStringLiteral("&Return"), this);
    cmdReturn->setObjectName(QStringLiteral("cmdReturn"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdReturn);
    v->addLayout(buttons);
    resize(520, 560);

    // Given the focus, the window hands it to its list.
    setFocusProxy(lstAvailableMenuItems);

    connect(cmdSave, &QPushButton::clicked, this, &frmManageCustomMenu::cmdSave_Click);
    connect(cmdReturn, &QPushButton::clicked, this, &frmManageCustomMenu::cmdReturn_Click);
    // itemChanged covers ticking by mouse and by the space bar alike; it also fires when the text
    // of an item changes.
    connect(lstAvailableMenuItems, &QListWidget::itemChanged, this, &frmManageCustomMenu::lstAvailableMenuItems_Click);
    connect(lstAvailableMenuItems, &QListWidget::currentRowChanged, lstNames,
        [this](int row) { lstNames->setCurrentRow(row); });
}

// Runs from the constructor, so an error while reading the settings is shown here and does not
// pass out of it.
void frmManageCustomMenu::Form_Load()
{
    ScaleFormToScreen(1, this, 0, 0, true, {});
    try {
        FillLists();
    } catch (...) {
        ShowErrorMessage();
    }
}

// Reads the stored choices into a hash first, then walks the tree from each of the four top menus,
// so that entries stand right below their heading in menu order.
void frmManageCustomMenu::FillLists()
{
    m_filling = true;
    lstAvailableMenuItems->clear();
    lstNames->clear();
    QHash<QString, QString> stored;
    objADO->OpenConnection();
    // The underscore is a wildcard in LIKE and is therefore escaped; otherwise names such as MenuX
    // would match too. mid(5) removes the five characters of "Menu_", and the rest is kept in
    // lower case: Menu_mnuStock becomes mnustock.
    for (const QVariantList& r : objADO->CmnConection().rows(
             QStringLiteral("SELECT strOptionName, strValue FROM Defs WHERE strOptionName LIKE ? ESCAPE '\\'"),
             { db::Connection::escapeLike(QStringLiteral("Menu_")) + QLatin1Char('%') }))
        stored.insert(r.value(0).toString().mid(5).toLower(), r.value(1).toString());

    // Entries grouped by the name of their parent, in the order of menuTree. The pointers refer to
    // the entries of that table; nothing is copied.
    QHash<QString, QList<const mdiMain::MenuRow*>> children;
    for (const mdiMain::MenuRow& r : mdiMain::menuTree())
        children[QString::fromLatin1(r.parent)].append(&r);
    // A std::function, since the lambda has to call itself. Depth 0 is a top menu without indent;
    // below it a heading gets 5 blanks and a command 10, however deep they lie.
    std::function<void(const QString&, int)> walk = [&](const QString& parent, int depth) {
        for (const mdiMain::MenuRow* r : children.value(parent)) {
            const QString name = QString::fromLatin1(r->name);
            const QString value = stored.value(name.toLower());
            const Kind kind = depth == 0 ? TopMenu : (r->kind == 'M' ? Heading : Command);
            QString text;
            // A top menu keeps its built-in caption. Below it a stored caption wins over the
            // built-in one; it was saved with its indent, so it is trimmed before the indent is
            // put in front again.
            if (kind == TopMenu)
                text = QString::fromUtf8(r->caption);
            else
                text = QString(kind == Heading ? 5 : 10, QLatin1Char(' '))
                    + offeredText(value.isEmpty() ? QString::fromUtf8(r->caption) : value.trimmed());
            auto* item = new QListWidgetItem(text, lstAvailableMenuItems);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(!value.isEmpty() ? Qt::Checked : Qt::Unchecked);
            item->setData(KindRole, int(kind));
            lstNames->addItem(name);
            if (r->kind == 'M')
                walk(name, depth + 1);
        }
    };
    for (const char* top : { "mnuMasters", "mnuProcess", "mnuTransactions", "mnuReports" }) {
        for (const mdiMain::MenuRow& r : mdiMain::menuTree())
            if (QLatin1String(r.name) == QLatin1String(top)) {
                // The walk takes the children of a parent, so each top menu is put alone under a
                // made-up parent to get a row of its own at depth 0.
                children[QStringLiteral("<top>")] = { &r };
                walk(QStringLiteral("<top>"), 0);
            }
    }
    // No entry is current until the clerk picks one: the focus arriving does not make the first
    // row current, so a right click before that renames nothing.
    lstAvailableMenuItems->setCurrentIndex(QModelIndex());
    m_filling = false;
}

// Runs when a tick or a text changes, not on a mere click. A ticked heading is reported and
// unticked again; the flag keeps that correction from calling this method a second time.
void frmManageCustomMenu::lstAvailableMenuItems_Click(QListWidgetItem* item)
{
    if (m_filling || !item)
        return;
    lstNames->setCurrentRow(lstAvailableMenuItems->row(item));
    if (item->checkState() == Qt::Checked && item->data(KindRole).toInt() != Command) {
        ui::MsgBox::show(
            QStringLiteral("Menu Heading cannot be selected. Only Menu Items can be added in the Custom Menu."),
            vbInformation, QStringLiteral("Information!"));
        m_filling = true;
        item->setCheckState(Qt::Unchecked);
        m_filling = false;
    }
}

// Changes the caption in the list alone. It reaches the database with cmdSave_Click, and there for
// ticked entries only. Without a current entry, or with an empty answer, nothing changes.
void frmManageCustomMenu::Rename()
{
    QListWidgetItem* item = lstAvailableMenuItems->currentItem();
    if (!item)
        return;
    const QString old = item->text();
    const QString answer
        = ui::InputBox::ask(QStringLiteral("Enter New Caption"), QStringLiteral("Rename ") + old.trimmed(), QString());
    if (answer.isEmpty())
        return;
    QString indent;
    // Ten blanks are tested first, since a text with ten also contains five. The answer "Stock
    // List" for a command row becomes ten blanks followed by Stock List.
    if (old.contains(QString(10, QLatin1Char(' '))))
        indent = QString(10, QLatin1Char(' '));
    else if (old.contains(QString(5, QLatin1Char(' '))))
        indent = QString(5, QLatin1Char(' '));
    m_filling = true;
    item->setText(indent + answer);
    m_filling = false;
    lstAvailableMenuItems->setCurrentItem(item);
    // Called by hand, because the flag held the handler back during setText.
    lstAvailableMenuItems_Click(item);
}

bool frmManageCustomMenu::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lstAvailableMenuItems->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        Rename();
        return true;
    }
    if (watched == lstAvailableMenuItems->viewport() && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        return true; // the right button renames the current entry and does not move it
    return QWidget::eventFilter(watched, event);
}

void frmManageCustomMenu::cmdSave_Click()
{
    // The right of the command that opens the window, however the window came up.
    if (!MayWriteThrough(objectName()))
        return;
    db::Connection& cn = objADO->CmnConection();
    try {
        objADO->OpenConnection();
        // One transaction: a failure keeps the earlier choice whole.
        cn.beginTrans();
        // The earlier choices go first, so an entry that is no longer ticked keeps no row. The
        // escaped prefix leaves the other settings in Defs alone.
        cn.execute(QStringLiteral("DELETE FROM Defs WHERE strOptionName LIKE ? ESCAPE '\\'"),
            { db::Connection::escapeLike(QStringLiteral("Menu_")) + QLatin1Char('%') });
        GetOption(QString(), true); // the cached settings read again
        // Row i of one list belongs to row i of the other: the hidden list gives the setting its
        // name, the visible one its caption, indent included.
        for (int i = 0; i < lstAvailableMenuItems->count(); ++i) {
            QListWidgetItem* item = lstAvailableMenuItems->item(i);
            if (item->checkState() == Qt::Checked)
                SaveOption(QStringLiteral("Menu_") + lstNames->item(i)->text(), item->text());
        }
        cn.commitTrans();
    } catch (...) {
        // The rollback comes before the settings are read again, so that the cache holds the
        // restored rows and not the half-written choice.
        cn.rollbackIfOpen();
        GetOption(QString(), true);
        ShowErrorMessage();
        return;
    }
    const int answer = ui::MsgBox::show(QStringLiteral("You must restart the Software to make new settings effective.\n"
                                                       "Do you want to Close ")
            + Startup::productName() + QStringLiteral(" now?"),
        vbInformation | vbYesNo, QStringLiteral("Saved Successfully!"));
    if (answer == vbYes) {
        // EndProgram can leave by throwing ProgramEnd, which must not escape from a slot called by
        // Qt.
        try {
            EndProgram(0);
        } catch (const ProgramEnd&) {
            // The quit is requested; the event loop ends the program.
        }
    }
}

void frmManageCustomMenu::closeAsked(bool viaEscape)
{
    if (viaEscape
        && ui::MsgBox::show(QStringLiteral("Do you want to Close this Form?"), vbYesNo, QStringLiteral("Confirm!"))
            != vbYes)
        return;
    close();
}

void frmManageCustomMenu::cmdReturn_Click() { close(); }

void frmManageCustomMenu::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // With the focus on the Return button, Escape acts like that button and closes without a
        // question; from elsewhere it asks first.
        closeAsked(!cmdReturn->hasFocus());
        return;
    }
    QWidget::keyPressEvent(event);
}
