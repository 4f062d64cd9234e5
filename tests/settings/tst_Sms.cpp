// SMS sending against a gateway on 127.0.0.1, the account form and its protected password.
#include "SettingsEnv.h"
#include "app/frmUserDetail.h"
#include "core/InstallationSettings.h"
#include "core/mdlLocal.h"
#include "core/mdlSms.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/TestScript.h"
#include "tests/support/SilentServer.h"
#include "tests/support/TestMain.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Answers every GET with the given status and body and keeps the request targets.
class Gateway : public QObject {
public:
    // Status and body are read when a request is answered, so a test sets them before it sends.
    // Left alone, they make a successful reply.
    int status = 200;
    QByteArray body = "Sent Successfully";
    // Holds one entry for each complete request, in order of arrival, such as "/send?m=kept". Its
    // size tells a test how many messages really went out.
    QStringList targets;

    // The gateway lives in the test's own thread and answers only while events are processed.
    // SendSms() therefore has to keep events running while it waits, or no reply could arrive
    // before it returns.
    Gateway()
    {
        // No port is given, so the system picks a free one; base() reads it back.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket* s = server.nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    // A request may arrive in pieces. They are collected until the blank line that
                    // ends the headers; a GET has no body after it.
                    buffer[s] += s->readAll();
                    if (!buffer[s].contains("\r\n\r\n"))
                        return;
                    // From "GET /send?m=kept HTTP/1.1" the second word, "/send?m=kept", is kept.
                    // value(1) gives an empty text for a malformed line where an index would fail.
                    const QByteArray line = buffer[s].left(buffer[s].indexOf("\r\n"));
                    targets << QString::fromLatin1(line.split(' ').value(1));
                    // Content-Length counts the bytes of the body, so it stays right when a test
                    // sets another reply. The reason word is a fixed "X", so the number alone
                    // carries the status.
                    s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/plain\r\n"
                        + "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n"
                        + body);
                    // Closes after the written bytes have gone out, so the reply is not cut off.
                    s->disconnectFromHost();
                });
            }
        });
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1/send").arg(server.serverPort()); }
    // Needs at least one recorded request, since last() may not be called on an empty list; tests
    // check or wait for the size first. An "&" sent as %26 inside a value does not split the pair
    // here.
    QUrlQuery lastQuery() const { return QUrlQuery(QUrl(targets.last()).query()); }

private:
    QTcpServer server;
    // Kept per connection, so the pieces of two requests cannot mix.
    QHash<QTcpSocket*, QByteArray> buffer;
};

}

// Tests call SendSms() directly or work through frmUserDetail. They then compare four things: the
// status box, the messages caught by TestScript, the requests the gateway recorded and the stored
// options. Settings and gateway are new for each test, so request counts start at zero.
class tst_Sms : public QObject {
    Q_OBJECT

    std::unique_ptr<SettingsEnv> env;
    std::unique_ptr<Gateway> gateway;

    // Stores a complete account with the given address. The password contains "&", "=" and a space
    // on purpose: sent without encoding, it would break the query apart. Tests that need another
    // value overwrite it after this call.
    void account(const QString& api)
    {
        env->company.setOption(QStringLiteral("un"), QStringLiteral("kiln user"));
        env->company.setOption(QStringLiteral("ps"), sms::ProtectPassword(QStringLiteral("p&ss=word 1")));
        env->company.setOption(QStringLiteral("si"), QStringLiteral("KILNCO"));
        env->company.setOption(QStringLiteral("txtAPI"), api);
    }

private slots:
    void init()
    {
        env = std::make_unique<SettingsEnv>();
        gateway = std::make_unique<Gateway>();
    }
    void cleanup()
    {
        gateway.reset();
        env.reset();
    }

    void placeholdersFilledEncoded()
    {
        // The placeholders are written in mixed case (PASSWORD, Recipient, username), so they must
        // be found whatever their case.
        account(gateway->base()
            + QStringLiteral("?username=username&PASS=PASSWORD&sender=senderid&to=Recipient&text=message"));
        ui::TestScript script;
        QPlainTextEdit log;
        SendSms(&log, QStringLiteral("Bill 12 & 13: Rs 500 = paid"), QStringLiteral("98140 11111"));
        // The answer is in the box when the call returns.
        QCOMPARE(log.toPlainText(), QStringLiteral("Sending Text...\nSent Successfully To: 98140 11111"));
        QVERIFY2(script.shown().isEmpty(), qPrintable(script.shown().value(0).text));
        // Proves there is exactly one request, which lastQuery() below also relies on.
        QCOMPARE(gateway->targets.size(), 1);
        QCOMPARE(ui::MousePointer::current(), vbDefault);
        const QUrlQuery q = gateway->lastQuery();
        // Only the value after "=" is a placeholder; the parameter named username stays.
        QVERIFY(gateway->targets.last().contains(QStringLiteral("?username=kiln%20user&")));
        // FullyDecoded turns the percent codes back, so the comparison is with the text as the
        // user typed it.
        QCOMPARE(q.queryItemValue(QStringLiteral("PASS"), QUrl::FullyDecoded), QStringLiteral("p&ss=word 1"));
        QCOMPARE(q.queryItemValue(QStringLiteral("sender"), QUrl::FullyDecoded), QStringLiteral("KILNCO"));
        QCOMPARE(q.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded), QStringLiteral("98140 11111"));
        QCOMPARE(q.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded),
            QStringLiteral("Bill 12 & 13: Rs 500 = paid"));
        // Five parameters went in and five must come out. An unencoded "&" in the password or in
        // "12 & 13" would add a sixth.
        QCOMPARE(q.queryItems().size(), 5);
        QCOMPARE(log.toPlainText(), QStringLiteral("Sending Text...\nSent Successfully To: 98140 11111"));
    }

    // A value that begins with a placeholder's word goes to the gateway as typed.
    void valuesFillNoLaterPlaceholder()
    {
        account(
            gateway->base() + QStringLiteral("?user=username&pass=password&sender=senderid&to=recipient&text=Message"));
        // Each value here begins with the word of a later placeholder. Filling them one after
        // another over the whole address would turn "senderid office" into "KILNCO office" and
        // "Message1" into "Bill 121", so a filled value must not be searched again.
        env->company.setOption(QStringLiteral("un"), QStringLiteral("senderid office"));
        env->company.setOption(QStringLiteral("ps"), sms::ProtectPassword(QStringLiteral("Message1")));
        ui::TestScript script;
        QPlainTextEdit log;
        SendSms(&log, QStringLiteral("Bill 12"), QStringLiteral("recipient 98140"));
        QTRY_COMPARE(gateway->targets.size(), 1);
        const QUrlQuery q = gateway->lastQuery();
        QCOMPARE(q.queryItemValue(QStringLiteral("user"), QUrl::FullyDecoded), QStringLiteral("senderid office"));
        QCOMPARE(q.queryItemValue(QStringLiteral("pass"), QUrl::FullyDecoded), QStringLiteral("Message1"));
        QCOMPARE(q.queryItemValue(QStringLiteral("sender"), QUrl::FullyDecoded), QStringLiteral("KILNCO"));
        QCOMPARE(q.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded), QStringLiteral("recipient 98140"));
        QCOMPARE(q.queryItemValue(QStringLiteral("text"), QUrl::FullyDecoded), QStringLiteral("Bill 12"));
    }

    void replies_data()
    {
        // Each row gives the gateway's status and reply, and the lines expected in the status box
        // after "Sending Text...".
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QStringList>("lines");
        const QString failed = QStringLiteral("Message sending failed!");
        const QString sent = QStringLiteral("Sent Successfully To: 9814011111");
        // The success words are accepted in any case and inside a longer sentence. The box then
        // shows its own line with the number, not the gateway's wording.
        QTest::newRow("sent") << 200 << "Your message was SENT successfully" << QStringList { sent };
        QTest::newRow("lf bb") << 200 << "\nbbX" << QStringList { sent };
        // Some refusals are reworded, as here and for "Invalid Senderid!!", while others such as
        // "Message is blank" are shown as received. Both kinds are followed by the general failure
        // line.
        QTest::newRow("login") << 200 << "Please enter Username or Password."
                               << QStringList { "Incorrect Username or Password.", failed };
        QTest::newRow("sender!!") << 200 << "Invalid Senderid!!" << QStringList { "Invalid Sender ID.", failed };
        // This refusal differs from the others sent with status 200: "Sending failed...." comes
        // first, then the reply, and the general failure line is left out.
        QTest::newRow("mobile") << 200 << "INVALID MOBILE NUMBER 12"
                                << QStringList { "Sending failed....", "INVALID MOBILE NUMBER 12" };
        QTest::newRow("blank") << 200 << "Message is blank" << QStringList { "Message is blank", failed };
        QTest::newRow("user") << 200 << "Invalid Username and Password"
                              << QStringList { "Invalid Username and Password", failed };
        QTest::newRow("expired") << 200 << "Account is Expire" << QStringList { "Account is Expire", failed };
        QTest::newRow("limit") << 200 << "You have Exceeded your SMS Limit"
                               << QStringList { "You have Exceeded your SMS Limit", failed };
        QTest::newRow("senderid") << 200 << "Invalid SenderID" << QStringList { "Invalid SenderID", failed };
        // A reply with status 200 that matches no known refusal counts as sent.
        QTest::newRow("other 2xx") << 200 << "queued 77" << QStringList { sent };
        QTest::newRow("500 other") << 500 << "Internal error"
                                   << QStringList { "Sending failed....", "The gateway answered with status 500.",
                                          failed };
        // The status outranks the text: success words under status 500 are still a failure, and
        // the reply itself is not shown.
        QTest::newRow("500 sent text") << 500 << "Sent Successfully"
                                       << QStringList { "Sending failed....", "The gateway answered with status 500.",
                                              failed };
    }
    void replies()
    {
        QFETCH(int, status);
        QFETCH(QString, reply);
        QFETCH(QStringList, lines);
        // The address need not use every placeholder; password, sender and recipient are missing
        // here and the message still goes out.
        account(gateway->base() + QStringLiteral("?u=username&m=message"));
        gateway->status = status;
        gateway->body = reply.toUtf8();
        ui::TestScript script;
        QPlainTextEdit log;
        SendSms(&log, QStringLiteral("hi"), QStringLiteral("9814011111"));
        QCOMPARE(
            log.toPlainText(), (QStringList { QStringLiteral("Sending Text...") } + lines).join(QLatin1Char('\n')));
        // What the gateway answers is reported in the status box alone. Message boxes are for a
        // missing account or a request that could not be made, as in failures().
        QVERIFY(script.shown().isEmpty());
        QCOMPARE(ui::MousePointer::current(), vbDefault);
    }

    void failures()
    {
        ui::TestScript script;
        QPlainTextEdit log;
        // The same box serves all the cases below, so its text shows how far each got: "earlier"
        // stays when sending never starts and is replaced once it does.
        log.setPlainText(QStringLiteral("earlier"));
        // No sender ID: nothing is sent, the box keeps its text.
        account(gateway->base() + QStringLiteral("?u=username"));
        env->company.setOption(QStringLiteral("si"), QString());
        SendSms(&log, QStringLiteral("hi"), QStringLiteral("1"));
        QCOMPARE(script.shown().last().text, QStringLiteral("User Detail not found. Message sending failed."));
        QCOMPARE(script.shown().last().title, QStringLiteral("Error!"));
        QCOMPARE(script.shown().last().icon, vbCritical);
        QCOMPARE(ui::MousePointer::current(), vbDefault);
        QCOMPARE(log.toPlainText(), QStringLiteral("earlier"));
        QVERIFY(gateway->targets.isEmpty());

        // An unreachable gateway: "Send Failed" without the address (it holds the password).
        env->company.setOption(QStringLiteral("si"), QStringLiteral("KILNCO"));
        // Listening and closing again yields a port that was free a moment ago and has no
        // listener, so the connection is refused at once and the test need not wait for the time
        // limit.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        const quint16 port = closed.serverPort();
        closed.close();
        env->company.setOption(QStringLiteral("txtAPI"), QStringLiteral("http://127.0.0.1:%1/?p=password").arg(port));
        // Stands between the changed option and the next send, because SendSms() has already run
        // once with the earlier values. The later cases do the same.
        GetOption(QString(), true);
        SendSms(&log, QStringLiteral("hi"), QStringLiteral("1"));
        QCOMPARE(script.shown().last().title, QStringLiteral("Send Failed"));
        QCOMPARE(script.shown().last().icon, vbCritical);
        QCOMPARE(ui::MousePointer::current(), vbDefault);
        QVERIFY(!script.shown().last().text.contains(QStringLiteral("127.0.0.1")));
        // The piece "word" is looked for because it survives encoding: "p&ss=word 1" becomes
        // "p%26ss%3Dword%201", so both the plain and the encoded password would be caught.
        QVERIFY(!script.shown().last().text.contains(QStringLiteral("word")));
        QCOMPARE(log.toPlainText(), QStringLiteral("Sending Text..."));

        // Only http and https are requested.
        env->company.setOption(QStringLiteral("txtAPI"), QStringLiteral("file:///etc/passwd?p=password"));
        GetOption(QString(), true);
        // Messages from the earlier cases are still in the list, so the count is compared with
        // this starting point.
        const int before = int(script.shown().size());
        SendSms(&log, QStringLiteral("hi"), QStringLiteral("1"));
        QCOMPARE(script.shown().size(), before + 1);
        QCOMPARE(script.shown().last().title, QStringLiteral("Send Failed"));
    }

    void sentOnlyAfterCommit()
    {
        account(gateway->base() + QStringLiteral("?m=message"));
        ui::TestScript script;
        QPlainTextEdit log;
        // The connection has to be open before its transaction can be started. The message waits
        // on the outcome of that transaction.
        QVERIFY(objADO->OpenConnection());
        db::Connection& cn = objADO->CmnConection();
        cn.beginTrans();
        // The rollback must drop this message for good. If it were merely delayed, it would turn
        // up in the later count or in place of "kept".
        SendSmsAfterCommit(&log, QStringLiteral("rolled"), QStringLiteral("1"));
        cn.rollbackTrans();
        QVERIFY(gateway->targets.isEmpty());
        cn.beginTrans();
        SendSmsAfterCommit(&log, QStringLiteral("kept"), QStringLiteral("1"));
        // Calling the function is not enough: nothing goes out until the commit.
        QVERIFY(gateway->targets.isEmpty());
        cn.commitTrans();
        QTRY_COMPARE(gateway->targets.size(), 1);
        QCOMPARE(gateway->lastQuery().queryItemValue(QStringLiteral("m")), QStringLiteral("kept"));
        // An empty second transaction shows that the waiting message was removed after sending;
        // otherwise this commit would send "kept" again. The short wait gives a stray request time
        // to arrive.
        cn.beginTrans();
        cn.commitTrans();
        QTest::qWait(50);
        QCOMPARE(gateway->targets.size(), 1);
    }

    void passwordProtected()
    {
        const QString stored = sms::ProtectPassword(QStringLiteral("secret"));
        QVERIFY(sms::IsProtected(stored));
        QVERIFY(!stored.contains(QStringLiteral("secret")));
        QCOMPARE(sms::UnprotectPassword(stored), QStringLiteral("secret"));
        // Because of this, two protected texts cannot be compared to see whether the passwords are
        // equal; unprotect both first.
        QVERIFY(sms::ProtectPassword(QStringLiteral("secret")) != stored); // a fresh nonce each time
        // Text without protection comes back unchanged, so passwords stored in plain form still
        // work.
        QCOMPARE(sms::UnprotectPassword(QStringLiteral("plain old")), QStringLiteral("plain old"));
        // A character inside the data: the last ones before the padding may carry unused bits.
        QString damaged = stored;
        const qsizetype at = damaged.size() / 2;
        // Picks a letter that is sure to differ: "A" becomes "B" and everything else becomes "A".
        // Damaged data must give an empty text, not a wrong password.
        damaged[at] = damaged.at(at) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');
        QCOMPARE(sms::UnprotectPassword(damaged), QString());
    }

    // A gateway that never answers, whether it takes the connection or never completes it, is
    // given up at the time limit: the call returns with the failure said once and the status box
    // showing only "Sending Text...".
    void hangingGatewayFailsAtTheLimit_data()
    {
        QTest::addColumn<bool>("connects");
        QTest::newRow("taken, never answered") << true;
        QTest::newRow("connection never made") << false;
    }
    void hangingGatewayFailsAtTheLimit()
    {
        QFETCH(bool, connects);
        testsupport::SilentServer silent;
        testsupport::UnreachableServer unreachable;
        // Both servers must be ready, or the failure below could have another cause than the time
        // limit.
        QVERIFY(silent.listening() && unreachable.listening());
        const QString path = QStringLiteral("/send?m=message");
        account(connects ? silent.url(path) : unreachable.url(path));
        // Checks the normal limit of ten seconds before shortening it, and so also confirms the
        // number that the guard puts back.
        QCOMPARE(sms::TimeoutMs(), 10000);
        sms::SetTimeoutMs(300);
        // A failing QCOMPARE returns from the function at once; the guard restores the limit on
        // that path too, so later tests are not left with 300 ms.
        auto restore = qScopeGuard([] { sms::SetTimeoutMs(10000); });
        ui::TestScript script;
        QPlainTextEdit log;
        SendSms(&log, QStringLiteral("hi"), QStringLiteral("1"));
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().first().title, QStringLiteral("Send Failed"));
        // The code does not fit a positive int, so the cast makes it negative and the message
        // starts with "-2147012894".
        QCOMPARE(script.shown().first().text,
            QString::number(int(0x80072EE2)) + QStringLiteral(": The server did not answer in time."));
        QCOMPARE(log.toPlainText(), QStringLiteral("Sending Text..."));
        QCOMPARE(ui::MousePointer::current(), vbDefault);
        // Exactly one connection shows that the request is not tried again after the limit.
        if (connects)
            QCOMPARE(silent.connections(), 1);
        QTest::qWait(100); // nothing more comes once the request is given up
        QCOMPARE(script.shown().size(), 1);
    }

    // Every machine of an installation holds its database key, not the other machines' own
    // files: the password is kept under that key.
    void passwordReadOnEveryMachine()
    {
        // Kept apart from the value because qgetenv() gives an empty result both for a variable
        // that is unset and for one set to nothing. The guard needs the difference to restore the
        // right state.
        const bool hadKey = qEnvironmentVariableIsSet(InstallationSettings::DatabasePasswordVariable);
        const QByteArray previous = qgetenv(InstallationSettings::DatabasePasswordVariable);
        auto restore = qScopeGuard([&] {
            if (hadKey)
                qputenv(InstallationSettings::DatabasePasswordVariable, previous);
            else
                qunsetenv(InstallationSettings::DatabasePasswordVariable);
        });
        qputenv(InstallationSettings::DatabasePasswordVariable, "kiln key 7");
        QString stored;
        {
            // Each TempProgramFolder plays one machine with its own files. The block ends its
            // life, so the next machine cannot lean on anything the first one left there.
            testsupport::TempProgramFolder first;
            stored = sms::ProtectPassword(QStringLiteral("top secret"));
        }
        QVERIFY(sms::IsProtected(stored));
        {
            testsupport::TempProgramFolder second;
            QCOMPARE(sms::UnprotectPassword(stored), QStringLiteral("top secret"));
            QVERIFY(!sms::IsUnreadable(stored));
        }
        // Another installation's key reads nothing.
        qputenv(InstallationSettings::DatabasePasswordVariable, "other key");
        {
            testsupport::TempProgramFolder third;
            // An unreadable password comes back empty, just as damaged data does; IsUnreadable()
            // is what tells callers that it has to be entered again.
            QCOMPARE(sms::UnprotectPassword(stored), QString());
            QVERIFY(sms::IsUnreadable(stored));
        }
        // A password kept under one machine's own key before: that machine reads it and puts it
        // under the installation's key; another machine cannot read it.
        qunsetenv(InstallationSettings::DatabasePasswordVariable);
        // This folder has to live until Reprotected() has run, since the machine's own key is
        // needed to read the old text.
        testsupport::TempProgramFolder older;
        const QString machineOnly = sms::ProtectPassword(QStringLiteral("old secret"));
        QCOMPARE(sms::UnprotectPassword(machineOnly), QStringLiteral("old secret"));
        qputenv(InstallationSettings::DatabasePasswordVariable, "kiln key 7");
        // The shared key is already set, yet the text was protected without it. Reprotected() must
        // still read it with the machine's key and then protect it with the shared one, which is
        // why the result differs.
        const QString shared = sms::Reprotected(machineOnly);
        QVERIFY(shared != machineOnly);
        {
            testsupport::TempProgramFolder other;
            QVERIFY(sms::IsUnreadable(machineOnly));
            QCOMPARE(sms::UnprotectPassword(shared), QStringLiteral("old secret"));
        }
    }

    // A password this machine cannot read is asked for again, in words the clerk can act on.
    void unreadablePasswordAskedAgain()
    {
        QString stored;
        {
            // The folder disappears at the end of the block, which leaves a password that the
            // machine in the rest of the test cannot read.
            testsupport::TempProgramFolder elsewhere;
            stored = sms::ProtectPassword(QStringLiteral("secret"));
        }
        account(gateway->base() + QStringLiteral("?p=password"));
        env->company.setOption(QStringLiteral("ps"), stored);
        GetOption(QString(), true);
        ui::TestScript script;
        QPlainTextEdit log;
        SendSms(&log, QStringLiteral("hi"), QStringLiteral("1"));
        // One message and no request: the send stops before the gateway is contacted and does not
        // go out with an empty password.
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().last().text,
            QStringLiteral("The SMS password was saved under another key and cannot be read on this machine. Enter it "
                           "again in User Detail. Message sending failed."));
        QTest::qWait(50);
        QVERIFY(gateway->targets.isEmpty());
        // The account window asks for it again.
        env->logIn(QStringLiteral("Admin"), true, true, true);
        auto* form = ui::FormRegistry::instance<frmUserDetail>();
        QCOMPARE(form->strPassword->placeholderText(), QStringLiteral("(saved under another key: enter it again)"));
        // Saving with the box still empty is refused, and the stored text stays as it was.
        form->cmdSave->click();
        QCOMPARE(script.shown().last().text, QStringLiteral("Enter Password."));
        QCOMPARE(env->option(QStringLiteral("ps")), stored);
        QTest::keyClicks(form->strPassword, QStringLiteral("secret"));
        form->cmdSave->click();
        QCOMPARE(sms::UnprotectPassword(env->option(QStringLiteral("ps"))), QStringLiteral("secret"));
    }

    void formSavesAccount()
    {
        env->logIn(QStringLiteral("Admin"), true, true, true);
        ui::TestScript script;
        auto* form = ui::FormRegistry::instance<frmUserDetail>();
        form->show();
        QVERIFY(!form->txtAPI->isEnabled());
        // isHidden() fits here, as it tells the button's own state whatever its parents are.
        QVERIFY(form->cmdTemplates->isHidden());
        form->strUserName->setText(QStringLiteral("kiln user"));
        form->cmdSave->click();
        QCOMPARE(script.shown().last().text, QStringLiteral("Enter Password."));
        QCOMPARE(form->strPortal->text(), QStringLiteral("Portal Detail is embedded in APIs"));
        // The user name was filled in, yet it is not stored: the missing password stops the save
        // before anything is written.
        QVERIFY(!env->hasOption(QStringLiteral("un")));

        QTest::keyClicks(form->strPassword, QStringLiteral("top secret"));
        QTest::keyClicks(form->strSenderID, QStringLiteral("KILNCO"));
        // Only the "Sender ID" label unlocks the addresses.
        QTest::mouseDClick(form->Label1[1], Qt::LeftButton);
        QVERIFY(!form->txtAPI->isEnabled());
        QTest::mouseDClick(form->Label1[2], Qt::LeftButton);
        QVERIFY(form->txtAPI->isEnabled());
        form->txtAPI->setPlainText(gateway->base() + QStringLiteral("?p=password"));
        form->cmdSave->click();
        QCOMPARE(env->option(QStringLiteral("portal")), QStringLiteral("Portal Detail is embedded in APIs"));
        QCOMPARE(env->option(QStringLiteral("un")), QStringLiteral("kiln user"));
        QCOMPARE(env->option(QStringLiteral("chkTemplateBasedMessaging")), QStringLiteral("0"));
        const QString ps = env->option(QStringLiteral("ps"));
        // Checks the stored text in two ways: it is not the password itself, and it does not
        // contain a readable part of it.
        QVERIFY(!ps.isEmpty() && ps != QStringLiteral("top secret") && !ps.contains(QStringLiteral("secret")));
        QCOMPARE(sms::UnprotectPassword(ps), QStringLiteral("top secret"));

        // Opened again, the password box holds the password, masked; saved again it is kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form = ui::FormRegistry::instance<frmUserDetail>();
        QCOMPARE(form->strPassword->text(), QStringLiteral("top secret"));
        QCOMPARE(form->strPassword->echoMode(), QLineEdit::Password);
        form->cmdSave->click();
        // Compared after unprotecting, since saving the same password again may store a different
        // text.
        QCOMPARE(sms::UnprotectPassword(env->option(QStringLiteral("ps"))), QStringLiteral("top secret"));
    }

    // A stored template flag of "1" shows "Templates..." (which does nothing) and greys "Sender ID";
    // the flag, whose box is never shown, is saved as it was.
    void templateFlagKept()
    {
        env->logIn(QStringLiteral("Admin"), true, true, true);
        account(QStringLiteral("http://gateway.example/send"));
        env->company.setOption(QStringLiteral("chkTemplateBasedMessaging"), QStringLiteral("1"));
        ui::TestScript script;
        auto* form = ui::FormRegistry::instance<frmUserDetail>();
        form->show();
        // isVisible() is true only when the parents are shown as well, hence the show() above.
        QVERIFY(form->cmdTemplates->isVisible());
        QVERIFY(!form->Label1[2]->isEnabled());
        QVERIFY(!form->chkTemplateBasedMessaging->isVisible());
        // No message and a window that stays open are the evidence that the click does nothing.
        form->cmdTemplates->click();
        QVERIFY(script.shown().isEmpty());
        QVERIFY(form->isVisible());
        form->cmdSave->click();
        QCOMPARE(env->option(QStringLiteral("chkTemplateBasedMessaging")), QStringLiteral("1"));
    }

    void olderPlainPasswordEncryptedAtSave()
    {
        env->logIn(QStringLiteral("Admin"), true, true, true);
        env->company.setOption(QStringLiteral("un"), QStringLiteral("u"));
        // Stored directly without ProtectPassword(), as a plain password. Saving the form
        // untouched has to convert it without asking for it again.
        env->company.setOption(QStringLiteral("ps"), QStringLiteral("plain"));
        env->company.setOption(QStringLiteral("si"), QStringLiteral("S"));
        ui::TestScript script;
        auto* form = ui::FormRegistry::instance<frmUserDetail>();
        form->cmdSave->click();
        QVERIFY(sms::IsProtected(env->option(QStringLiteral("ps"))));
        QCOMPARE(sms::UnprotectPassword(env->option(QStringLiteral("ps"))), QStringLiteral("plain"));
    }

    // The compose address receives the password: a clerk who is no administrator may not point
    // it elsewhere while the stored password stays; the balance-check address receives nothing.
    void reportsUserMayNotRedirectThePassword_data()
    {
        // The box column serves twice: as the object name of the text box to change and as the key
        // under which its address is stored.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<bool>("saved");
        QTest::newRow("compose address, password kept") << "txtAPI"
                                                        << "" << false;
        QTest::newRow("compose address, new password") << "txtAPI"
                                                       << "new secret" << true;
        QTest::newRow("balance check address") << "txtBalanceCheck"
                                               << "" << true;
    }
    void reportsUserMayNotRedirectThePassword()
    {
        QFETCH(QString, box);
        QFETCH(QString, newPassword);
        QFETCH(bool, saved);
        account(QStringLiteral("http://gateway.example/send?p=password"));
        // The first flag is false, so this user is no administrator.
        env->logIn(QStringLiteral("Clerk"), false, false, true);
        ui::TestScript script;
        auto* form = ui::FormRegistry::instance<frmUserDetail>();
        // The account itself may be saved.
        form->strSenderID->setText(QStringLiteral("NEWID"));
        // The address is unchanged in this first save, so it passes without a message, although it
        // contains the password placeholder.
        form->cmdSave->click();
        QCOMPARE(env->option(QStringLiteral("si")), QStringLiteral("NEWID"));
        QVERIFY(script.shown().isEmpty());

        // The second attempt needs a newly built form that starts from the account just saved.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form = ui::FormRegistry::instance<frmUserDetail>();
        QTest::mouseDClick(form->Label1[2], Qt::LeftButton);
        const QString elsewhere = QStringLiteral("http://elsewhere.example/?p=password");
        form->findChild<QPlainTextEdit*>(box)->setPlainText(elsewhere);
        // With an empty entry the box is left alone and the stored password stays, which is the
        // case that must be refused for the compose address.
        if (!newPassword.isEmpty())
            form->strPassword->setText(newPassword);
        form->cmdSave->click();
        if (saved) {
            // Prints the caught messages on failure, so an unexpected refusal can be read in the
            // test log.
            QVERIFY2(script.shown().isEmpty(), qPrintable(script.shownTexts().join(QLatin1Char('|'))));
            QCOMPARE(env->option(box), elsewhere);
            if (!newPassword.isEmpty())
                QCOMPARE(sms::UnprotectPassword(env->option(QStringLiteral("ps"))), newPassword);
            return;
        }
        QCOMPARE(script.shown().size(), 1);
        QCOMPARE(script.shown().last().text,
            QStringLiteral("Only Administrator is authorized to change the API (Compose SMS) address."));
        QCOMPARE(script.shown().last().title, QStringLiteral("Information!"));
        // The refused save must leave the old address in the store; the message alone would not
        // prove that.
        QCOMPARE(env->option(QStringLiteral("txtAPI")), QStringLiteral("http://gateway.example/send?p=password"));
    }
};

TEJORA_TEST(tst_Sms)
#include "tst_Sms.moc"
