/*
 * Checks that ui::FormRegistry keeps one main window for a form class, finds it by name whatever
 * the case, and forgets it once it is unloaded, closed or destroyed. Two small widgets play the
 * forms. The registry outlives a single test, so cleanup() empties it after each one. A form
 * leaves the registry at once but is deleted later, so tests that look for the object's end call
 * flushDeletes() first.
 */
#include "platform/ui/FormRegistry.h"
#include "tests/support/TestMain.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>

// Names itself in its constructor, so the registry has an object name to go by.
class frmSample : public QWidget {
    Q_OBJECT
public:
    frmSample() { setObjectName(QStringLiteral("frmSample")); }
    // While true the form vetoes its own closing; a test that sets it must clear it again.
    bool refuseClose = false;

protected:
    // An ignored event makes close() return false and leaves the form open, which is how a refusal
    // reaches the registry.
    void closeEvent(QCloseEvent* event) override
    {
        if (refuseClose)
            event->ignore();
        else
            event->accept();
    }
};

// Sets no object name, so the registry must supply one. Q_OBJECT is needed: without it the class
// name would read QWidget.
class frmOther : public QWidget {
    Q_OBJECT
};

class tst_FormRegistry : public QObject {
    Q_OBJECT

private:
    // Deferred deletes wait for an event loop, and the tests run none; this carries them out on
    // the spot.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

private slots:
    // Qt Test calls this after each test, failed ones included.
    void cleanup()
    {
        for (QWidget* form : ui::FormRegistry::loadedForms())
            ui::FormRegistry::unload(form);
        flushDeletes();
    }

    void oneInstancePerClass()
    {
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmSample")));
        frmSample* a = ui::FormRegistry::instance<frmSample>();
        frmSample* b = ui::FormRegistry::instance<frmSample>();
        QVERIFY(a);
        QCOMPARE(a, b);
        QVERIFY(ui::FormRegistry::isLoaded(QStringLiteral("frmSample")));
        QVERIFY(ui::FormRegistry::isLoaded(QStringLiteral("FRMSAMPLE"))); // names without case
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmsample")), a);
        QCOMPARE(ui::FormRegistry::loadedForms(), QList<QWidget*> { a });
    }

    void formWithoutObjectNameTakesItsClassName()
    {
        frmOther* form = ui::FormRegistry::instance<frmOther>();
        QCOMPARE(form->objectName(), QStringLiteral("frmOther"));
        QVERIFY(ui::FormRegistry::isLoaded(QStringLiteral("frmOther")));
    }

    // Unloading has two stages: the name is gone at once, the object only after the flush, which
    // the QPointer shows by turning null. A name that was never loaded returns false.
    void unloadForgetsAndDeletesTheForm()
    {
        QPointer<frmSample> form = ui::FormRegistry::instance<frmSample>();
        QVERIFY(ui::FormRegistry::unload(QStringLiteral("frmSample")));
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmSample")));
        flushDeletes();
        QVERIFY(form.isNull());
        // The next use makes a fresh one.
        QVERIFY(ui::FormRegistry::instance<frmSample>());
        QVERIFY(!ui::FormRegistry::unload(QStringLiteral("frmNeverLoaded")));
    }

    void aFormMayRefuseToUnload()
    {
        frmSample* form = ui::FormRegistry::instance<frmSample>();
        form->refuseClose = true;
        QVERIFY(!ui::FormRegistry::unload(QStringLiteral("frmSample")));
        QVERIFY(ui::FormRegistry::isLoaded(QStringLiteral("frmSample")));
        // Otherwise cleanup() would be refused too and the form would still be loaded in the next
        // test.
        form->refuseClose = false;
    }

    // Hiding sends no close event, so the form stays loaded; close() sends one and the form
    // accepts it.
    void closingUnloadsHidingDoesNot()
    {
        frmSample* form = ui::FormRegistry::instance<frmSample>();
        form->show();
        form->hide();
        QVERIFY(ui::FormRegistry::isLoaded(QStringLiteral("frmSample")));
        form->show();
        QVERIFY(form->close());
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmSample")));
        QVERIFY(ui::FormRegistry::instance<frmSample>() != nullptr);
    }

    // deleteLater() passes by closeEvent(), so the registry has to notice the destruction itself
    // and keep no dangling pointer.
    void destroyedFormLeavesTheRegistry()
    {
        QPointer<frmSample> form = ui::FormRegistry::instance<frmSample>();
        form->deleteLater();
        flushDeletes();
        QVERIFY(form.isNull());
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmSample")));
        QVERIFY(ui::FormRegistry::loadedForms().isEmpty());
    }

    // The area wraps the form in a frame. Unloading the form must take the frame along, or an
    // empty window would stay in the area.
    void mdiChildUnloadsWithItsFrame()
    {
        QMdiArea area;
        frmSample* form = ui::FormRegistry::instance<frmSample>();
        QPointer<QMdiSubWindow> frame = area.addSubWindow(form);
        area.show();
        QVERIFY(ui::FormRegistry::unload(QStringLiteral("frmSample")));
        flushDeletes();
        QVERIFY(frame.isNull());
        QVERIFY(area.subWindowList().isEmpty());

        // Closing the frame from its close box unloads the form too.
        frmSample* again = ui::FormRegistry::instance<frmSample>();
        QPointer<QMdiSubWindow> frame2 = area.addSubWindow(again);
        frame2->show();
        QVERIFY(frame2->close());
        QVERIFY(!ui::FormRegistry::isLoaded(QStringLiteral("frmSample")));
        flushDeletes();
        QVERIFY(frame2.isNull());
    }

    // A registered class can be opened by name alone. Opening gives the same single instance as
    // instance(), and an unknown name gives null.
    void formsOpenByRegisteredName()
    {
        ui::FormRegistry::registerForm<frmSample>();
        QVERIFY(ui::FormRegistry::isRegistered(QStringLiteral("FRMSAMPLE")));
        QVERIFY(ui::FormRegistry::registeredNames().contains(QStringLiteral("frmSample")));
        QWidget* opened = ui::FormRegistry::open(QStringLiteral("frmsample"));
        QVERIFY(opened);
        QCOMPARE(opened, ui::FormRegistry::instance<frmSample>());
        QCOMPARE(ui::FormRegistry::open(QStringLiteral("frmSample")), opened);
        QCOMPARE(ui::FormRegistry::open(QStringLiteral("frmUnknown")), nullptr);
    }

    void furtherWindowsAreListedButNotFound()
    {
        frmSample* main = ui::FormRegistry::instance<frmSample>();
        auto* second = new frmSample;
        // The false adds the form as a further window: it is listed after the main one, but its
        // name still leads to the main one.
        ui::FormRegistry::add(second, {}, false);
        QCOMPARE(ui::FormRegistry::find(QStringLiteral("frmSample")), main);
        QCOMPARE(ui::FormRegistry::loadedForms(), (QList<QWidget*> { main, second }));
        // Unloaded by pointer, since the name would pick the main form.
        QVERIFY(ui::FormRegistry::unload(second));
        QCOMPARE(ui::FormRegistry::loadedForms(), QList<QWidget*> { main });
    }
};

TEJORA_TEST(tst_FormRegistry)
#include "tst_FormRegistry.moc"
