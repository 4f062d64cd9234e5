// A clerk on another machine: the program started in a program folder of its own (TEJORA_HOME),
// through its own start, login and company window onto a company of the shared data folder, then
// saving through the real forms when told, one line on its standard input a time:
//     unit <name>          the unit typed into Create Units and saved with its button
//     receipt <amount>     a cash receipt from the party "RT" typed into Receipts and saved
//     bill <quantity>      a sale bill to the party "RT" of the item "BA" typed by keys and saved
//     voucher <amount>     a general voucher of the type Receipts from the party "RT" typed by keys
//                          and saved
//     quit
//     clerk_child <user> <company number>
// It prints "ready <pid>" once the main window is up, every message box as "box: <title>|<text>",
// a wait for another user's lock as "waiting: <text>", and "done <command>" after each command
// ("ended" when the start or the login refused to go on). Line breaks of a text are printed as
// "\n". No box is left for a clerk: each is answered with its default button. Under the disk
// stand-in (tests/durability) each save that showed no box is marked in its record as
// "saved <command>" the moment the form has done with it.

#include "accounts/mdlMovements.h"
#include "app/AreaWindows.h"
#include "app/CommandRegistry.h"
#include "app/GuardedApplication.h"
#include "app/Startup.h"
#include "app/frmCreateSelectCompany.h"
#include "app/frmLogin.h"
#include "app/mdiMain.h"
#include "controls/pikro/Pikro.h"
#include "core/mdlVariables.h"
#include "platform/db/Connection.h"
#include "platform/ui/FormRegistry.h"
#include "platform/ui/TestScript.h"
#include "tests/clerk/ClerkSteps.h"
#include "tests/support/FormDriving.h"
#include "platform/ui/DesignFaces.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTest>
#include <QTextStream>

#include <cstdio>
#include <dlfcn.h>
#include <unistd.h>

namespace {

void say(const QString& line)
{
    QString text = line;
    text.replace(QLatin1Char('\r'), QStringLiteral("\\n")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    std::fputs(qPrintable(text + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QWidget* run(const QString& command)
{
    if (CommandRegistry::instance().run(command) != CommandRegistry::Result::Ran)
        return nullptr;
    testsupport::settle();
    return CommandRegistry::instance().lastOpened();
}

QWidget* control(QWidget* form, const char* name) { return form->findChild<QWidget*>(QLatin1String(name)); }

// A key where the focus is, and what it started run out.
void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {})
{
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClick(w, k, modifiers);
    testsupport::settle();
}

void type(const QString& text)
{
    if (QWidget* w = QApplication::focusWidget())
        QTest::keyClicks(w, text);
    testsupport::settle();
}

using clerksteps::focusName;

// The disk stand-in's mark, when the program runs under it.
void mark(const QString& text)
{
    using Mark = void (*)(const char*);
    static const auto marked = reinterpret_cast<Mark>(dlsym(RTLD_DEFAULT, "tejora_standin_mark"));
    if (marked)
        marked(text.toUtf8().constData());
}

void press(QWidget* form, const char* button)
{
    if (auto* b = form->findChild<QPushButton*>(QLatin1String(button)))
        QTest::mouseClick(b, Qt::LeftButton);
    testsupport::settle();
}

// Login with the user's empty password, then the company chosen in the company window.
bool openCompany(const QString& user, int number)
{
    auto* login = ui::FormRegistry::instance<frmLogin>();
    if (!login->Form_Load() || ProgramEndRequested())
        return false;
    login->show();
    testsupport::settle();
    login->strUserName->setText(user);
    login->txtPassword->clear();
    QTest::mouseClick(login->cmdLogin, Qt::LeftButton);
    testsupport::settle();
    auto* companies
        = qobject_cast<frmCreateSelectCompany*>(ui::FormRegistry::find(QStringLiteral("frmCreateSelectCompany")));
    if (!companies)
        return false;
    for (int i = 0; i < companies->listSelectCompany->count(); ++i)
        if (companies->listSelectCompany->item(i)->data(Qt::UserRole).toInt() == number)
            companies->listSelectCompany->setCurrentRow(i);
    QTest::mouseClick(companies->cmdSelect, Qt::LeftButton);
    QTest::mouseClick(companies->cmdEnterPasswordOK, Qt::LeftButton);
    testsupport::settle();
    auto* main = qobject_cast<mdiMain*>(ui::FormRegistry::find(QStringLiteral("mdiMain")));
    return main && main->isVisible();
}

QPointer<QWidget> units;

void saveUnit(const QString& name)
{
    if (!units)
        units = run(QStringLiteral("mnuDefineUnits"));
    if (!units) {
        say(QStringLiteral("box: |Create Units did not open"));
        return;
    }
    testsupport::typeInto(control(units, "strUoM"), name, Qt::Key_Tab);
    press(units, "cmdSave");
}

void saveReceipt(const QString& amount)
{
    QPointer<QWidget> form = run(QStringLiteral("mnuReceipts"));
    if (!form) {
        say(QStringLiteral("box: |Receipts did not open"));
        return;
    }
    testsupport::typeInto(control(form, "strCrSideLgrID"), QStringLiteral("RT"));
    testsupport::typeInto(control(form, "numAmount"), amount);
    testsupport::typeInto(control(form, "strDrSideLgrID"), QStringLiteral("Cash"));
    press(form, "cmdSave");
    if (form)
        press(form, "cmdReturn");
}

// The party by its nick name, one line of the item by keys, saved with Alt+S.
void saveBill(const QString& quantity)
{
    QPointer<QWidget> form = run(QStringLiteral("mnuSaleVoucher"));
    if (!form) {
        say(QStringLiteral("box: |Sale did not open"));
        return;
    }
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    if (focusName() != QLatin1String("strLedgerName")) {
        say(QStringLiteral("box: |not at the party but at ") + focusName());
        return;
    }
    type(QStringLiteral("RT"));
    for (int i = 0; i < 16 && focusName() != QLatin1String("fGrid_DSFOE"); ++i)
        key(Qt::Key_Tab);
    key(Qt::Key_Return);
    type(QStringLiteral("BA"));
    key(Qt::Key_Return);
    type(quantity);
    for (int i = 0; i < 5 && focusName() != QLatin1String("fGrid_DSFOE"); ++i)
        key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_S, Qt::AltModifier);
    QString held;
    if (!testsupport::waitForClicks(&held))
        say(QStringLiteral("box: |still held down: ") + held);
    if (form)
        ui::FormRegistry::unload(form);
    testsupport::settle();
}

// Receipts from the party, Enter from box to box and from line to line, the cash named on the
// second line (the party has no default opposite ledger), saved with its button.
void saveVoucher(const QString& amount)
{
    QPointer<QWidget> form = run(QStringLiteral("mnuVoucher"));
    if (!form) {
        say(QStringLiteral("box: |Voucher did not open"));
        return;
    }
    if (QWidget* type = control(form, "strVoucherTypeID"))
        type->setFocus(Qt::OtherFocusReason);
    testsupport::settle();
    type(QStringLiteral("Receipts"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    type(QStringLiteral("Ram Traders"));
    key(Qt::Key_Return);
    type(amount);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    type(QStringLiteral("Cash"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    press(form, "cmdSave");
    if (form)
        ui::FormRegistry::unload(form);
    testsupport::settle();
}
}

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tejora"));
    ui::registerFontSubstitutions();
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    // A lock held past a moment shows the wait at once (the wait itself is the program's own).
    db::Connection::setBusyTimeoutMs(50);

    ui::TestScript script;
    script.setWaitLimitMs(600000);
    script.setBoxResponder([](const ui::TestScript::Box& box) {
        say(QStringLiteral("box: %1|%2").arg(box.title, box.text));
        return 0;
    });
    QString waitedFor;
    script.setWaitResponder([&](const ui::TestScript::Wait& wait) {
        const QString text = wait.texts.value(0);
        if (wait.polls == 1 || text != waitedFor)
            say(QStringLiteral("waiting: ") + text);
        waitedFor = text;
        return false;
    });

    try {
        testsupport::registerAsTheStart();
        if (!Startup::prepare() || !openCompany(args.at(1), args.at(2).toInt())) {
            say(QStringLiteral("ended"));
            return 3;
        }
    } catch (const ProgramEnd&) {
        say(QStringLiteral("ended"));
        return 3;
    }
    say(QStringLiteral("ready %1").arg(qint64(::getpid())));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[4096];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            input.setEnabled(false);
            QCoreApplication::exit(0);
            return;
        }
        pending.append(buffer, int(n));
        // One command at a time: the next waits until this one has ended.
        input.setEnabled(false);
        while (pending.contains('\n')) {
            const int at = int(pending.indexOf('\n'));
            const QString line = QString::fromUtf8(pending.left(at)).trimmed();
            pending.remove(0, at + 1);
            const QString word = line.section(QLatin1Char(' '), 0, 0);
            const QString rest = line.section(QLatin1Char(' '), 1);
            const int boxes = int(script.shown().size());
            try {
                if (word == QLatin1String("unit"))
                    saveUnit(rest);
                else if (word == QLatin1String("receipt"))
                    saveReceipt(rest);
                else if (word == QLatin1String("bill"))
                    saveBill(rest);
                else if (word == QLatin1String("voucher"))
                    saveVoucher(rest);
                else if (word == QLatin1String("quit")) {
                    QCoreApplication::exit(0);
                    return;
                }
            } catch (const ProgramEnd&) {
                say(QStringLiteral("ended"));
                QCoreApplication::exit(0);
                return;
            }
            if (script.shown().size() == boxes && word != QLatin1String("quit"))
                mark(QStringLiteral("saved ") + line);
            say(QStringLiteral("done ") + line);
        }
        input.setEnabled(true);
    });
    const int rc = QApplication::exec();
    testsupport::unloadForms();
    return rc;
}
